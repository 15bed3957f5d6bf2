// The dummy's card to the opening lead. The dummy is always second to play
// at trick one; these rules look at the dummy's and the declarer's cards of
// the suit led, the card led and the auction, follow or duck, and note the
// plans the declaring side's later leads read. When none decides the
// dummy's second-hand rules go on.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_fit_tests.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/pending_following_rules.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/rule_of_eleven.h"

namespace kestrix {

namespace {

// What the rules read, taken once on entry.
struct TrickOne {
    i32 L = 0;      // the suit led
    i32 T = 0;      // trumps, 0 in notrump
    i32 Decl = 0;   // the declarer
    i32 LS = 0;     // the dummy's long suit, 0 when none
    i32 Their = -1; // the suit of the opponents' first bid
    i32 W = 0;      // the rank of the card led
};

TrickOne G;

i32 D(i32 k) { return RankOf(CurSeat, G.L, k); }
i32 P(i32 k) { return RankOf(G.Decl, G.L, k); }
i32 P(i32 s, i32 k) { return RankOf(G.Decl, s, k); }
i32 Plow() { return P(LowestSlotOf(G.Decl, G.L)); }
i32 W() { return G.W; }
i32 Comb() { return CombinedSuitLenOf(G.L); }
i32 Comb(i32 s) { return CombinedSuitLenOf(s); }
i32 Dlen() { return LowestSlotOf(CurSeat, G.L); }
i32 Plen() { return LowestSlotOf(G.Decl, G.L); }
i32 PlenOf(i32 s) { return LowestSlotOf(G.Decl, s); }
bool HasLS() { return IsSuit(G.LS); }
bool Out(i32 rank) { return !RankAccountedForInSuit(G.L, rank); }
bool Touching() { return P(1) != 0 && D(1) != 0 && (P(1) == D(1) + 1 || P(1) + 1 == D(1)); }
bool TheirSuit() { return G.L == G.Their; }
bool KingOrQueen(i32 r) { return r == kKing || r == kQueen; }
bool InLed(auto test)
{
    CursorScope keep(CurSuit);
    CurSuit = G.L;
    return test();
}
bool Master() { return InLed([] { return HasMasterCard(); }); }
bool MasterOrKingOverAce() { return Master() || (D(1) == kKing && P(1) == kAce); }
bool SideLong() { return InLed([] { return IsCurSuitSideLong(); }); }

// ---- Actions ----
bool Fcr(bool& Done)
{
    CurSuit = G.L;
    FollowCardRules(Done);
    return true;
}
bool Pls(bool& Done)
{
    CurSuit = G.L;
    PlayLowInLedSuit(Done);
    return true;
}
bool Slot(bool& Done, i32 k)
{
    CurSuit = G.L;
    CurCardIdx = k;
    UpdateTrickWinner();
    Done = true;
    return true;
}
void NoteSuitSeat(i32 suit, i32 seat)
{
    SuitSeatNote.Suit = suit;
    SuitSeatNote.Seat = seat;
}

// ---- The private tests on the two hands ----

bool FindSuitToKnockOutAce()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.T || s == G.L || RankAccountedForInSuit(s, kAce)) continue;
        if (OwnRank(s, 2) < kJack || OwnRank(s, 3) == 0 || !HoldsExactly(G.Decl, s, 1) || P(s, 1) < kJack) continue;
        SetDeclarerLeadPlan(CurSeat, s, true);
        return true;
    }
    return false;
}

bool LongSuitAceSingletonTwoLosers()
{
    if (G.LS == G.T || OwnRank(G.LS, 3) != kJack || !HoldsExactly(G.Decl, G.LS, 1) || P(G.LS, 1) != kAce) return false;
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.L) continue;
        CurSuit = s;
        if (HasMasterCard()) continue;
        const bool covered = HoldsAtLeast(CurSeat, s, 2) && OwnRank(s, 1) + 1 == P(s, 1) && PartnerTopIsWinner(false);
        if (!covered) ++n;
    }
    return n == 2;
}

bool FindTwoExposedSideSuits()
{
    CursorScope keep(CurSuit);
    ChosenSuit = 0;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.T || s == G.L || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (!RankAccountedFor(kAce) && HoldsAtLeast(CurSeat, s, 2) && HoldsAtLeast(G.Decl, s, 2)) {
            ++n;
        } else if (RankAccountedFor(kAce) && !RankAccountedFor(kKing) && HoldsAtLeast(CurSeat, s, 3) &&
                   HoldsAtLeast(G.Decl, s, 3)) {
            ++n;
            ChosenSuit = s;
        }
    }
    return n == 2 && ChosenSuit != 0;
}

bool PlanFiveCardSideSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.L || s == G.T || Comb(s) != 5) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || !HoldsAtLeast(G.Decl, s, 2)) continue;
        if (OwnRank(s, 2) >= kQueen || P(s, 2) >= kQueen || P(s, 1) < kKing) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool DummyLongSuitAQorAJ()
{
    return OwnRank(G.LS, 6) != 0 && OwnRank(G.LS, 1) == kAce && (OwnRank(G.LS, 2) == kJack || OwnRank(G.LS, 2) == kQueen) &&
           PlenOf(G.LS) <= 1;
}

bool FindDummyKingOppVoid()
{
    CursorScope keep(CurSuit, CurCardIdx);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.T || OwnRank(s, 1) != kKing) continue;
        CurSuit = s;
        if (HasMasterCardWithTrick(true) || HoldsAtLeast(G.Decl, s, 1)) continue;
        if (!LastPartnerSideSingleton(CurSeat)) continue;
        CurSuit = ChosenSuit;
        if (HasMasterCardWithTrick(true)) continue;
        SetDeclarerLeadPlan(CurSeat, s, false);
        return true;
    }
    return false;
}

bool DummyKingBlocksLongSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || OwnRank(s, 1) != kKing) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || !SeatHoldsRank(G.Decl, s, kAce)) continue;
        ChosenSuit = s;
        if (!FindPartnerEntry(true)) return true;
    }
    return false;
}

bool FindAKJFourThreeFit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) > 1 || !HoldsExactly(CurSeat, s, 4) || !HoldsExactly(G.Decl, s, 3)) continue;
        if (!IsAceOrKing(OwnRank(s, 1)) || OwnRank(s, 2) != kJack || !IsAceOrKing(P(s, 1)) || P(s, 2) > kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindDummyAceDoubletonOppKJ()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == G.T || PlayedCountOf(s) != 0 || !HoldsExactly(CurSeat, s, 2)) continue;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) > kEight || P(s, 1) != kKing || P(s, 2) != kJack || P(s, 4) != kNine) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasShortCombinedSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != G.T && s != G.L && Comb(s) < 5) return true;
    return false;
}

// ---- Notrump openers ----

bool AceWithLongSuitAndSideAce(bool& Done)
{
    if (!(D(1) == kAce && OppFirstBidByLHO() && HasLS() && OwnRank(G.LS, 6) != 0 && SideDealtTopHonours(G.LS, true) &&
          P(G.LS, 3) != 0 && FindDummyAceSuit(G.LS, false)))
        return false;
    return Fcr(Done);
}

// The Rule-of-Eleven card, changed where the two hands call for another.
bool ElevenCardAdjusted(bool& Done)
{
    if (!RuleOfElevenCardChoice()) return false;
    Done = true;
    NoteSuitSeat(G.L, CurSeat);
    const i32 ls = G.LS;
    if (D(4) != 0 && D(2) >= kJack && D(4) > W() && W() >= kEight) {
        CurCardIdx = 4;
    } else if (D(4) == 0 && P(1) == kAce && D(2) >= kJack && InLed([] { return PartnerSameLenInSuit(); }) &&
               HasLS() && OwnRank(ls, 5) != 0 && G.L != ls && (P(ls, 1) == kJack || P(ls, 1) == kQueen) &&
               PlenOf(ls) <= 2 && FindSuitToCash(G.L) == 0 && OwnRank(ls, 4) == kSeven && P(ls, 2) >= kEight &&
               InLed([] { return ChooseLowOrTopCd() != 0; })) {
        PlanRecFlag = true;
        PlanSuits[0] = ls;
    } else if (HasLS() && SideDealtTopHonours(ls, false) && HoldsExactly(G.Decl, ls, 2) && P(ls, 1) == kAce &&
               P(ls, 2) == kKing && LongFitSuit == ls && FindSuitToCash(ls) == 0 && P(1) >= kQueen && P(2) != 0 &&
               P(2) <= kJack) {
        PlanRecFlag = true;
        PlanSuits[0] = ls;
        PlanActiveF = true;
        CurCardIdx = Dlen();
    } else if (HasLS() && SideDealtTopHonours(ls, false) && OwnRank(ls, 2) == kQueen && HoldsExactly(G.Decl, ls, 3) &&
               LongFitSuit == ls && FindSuitToCash(ls) == 0 && P(1) >= kQueen && P(2) != 0 && P(2) <= kJack &&
               Plow() >= kNine && InLed([] { return IsOneTopHonourOut(true, false); })) {
        CurCardIdx = Dlen();
    } else if (HasLS() && SideDealtTopHonours(ls, false) && HoldsExactly(G.Decl, ls, 2) && P(ls, 1) == kAce &&
               P(ls, 2) == kKing && LongFitSuit == ls && FindSuitToCash(ls) == 0 && P(2) == kKing &&
               D(1) == kJack && D(2) == kTen && D(4) == 0 && Out(kQueen) && FindSuitToCash(G.L) == 0) {
        CurCardIdx = Dlen();
        PlanSuits[0] = ls;
        PlanActiveF = true;
        SetDeclarerLeadPlan(G.Decl, G.L, true);
    } else if (ContractLevel() == 3 && HasLS() && ls != G.L && Comb() == 6 && HoldsExactly(G.Decl, G.L, 3) &&
               P(1) >= kQueen && LongFitSuit == ls && !RankAccountedForInSuit(ls, kAce) && OwnRank(ls, 4) >= kEight &&
               Out(kAce) && OppFirstBidByLHO() && !IsBlankCallLetter(OppOvercaller())) {
        const i32 s1 = FindAceKingSuitBothHold(G.L);
        if (s1 != 0 && FindAceKingSuitBothHold(s1) != 0 && OppFirstBidSuit() == G.L) CurCardIdx = 1;
    }
    CurSuit = G.L;
    UpdateTrickWinner();
    return true;
}

// ---- Both strains ----

bool ElevenCardShortSideSuit(bool& Done)
{
    if (!SuitContract || G.L == G.T || D(2) <= W() || D(3) != 0 || !RuleOfElevenCardChoice()) return false;
    if (!(D(1) <= kJack || P(2) <= kJack || Comb() >= 6)) return false;
    if (!(D(1) != kAce || (P(2) != 0 && ShortWeakSuit != G.L))) return false;
    Done = true;
    return true;
}

bool ElevenThirdCardOfFour(bool& Done)
{
    if (Prefs.Basic || SuitContract || D(3) <= W() || !HoldsExactly(CurSeat, G.L, 4) || P(3) == 0 || D(2) < kTen ||
        P(2) < kTen || FindSuitToCash(G.L) == 0 || !RuleOfElevenCardChoice())
        return false;
    Done = true;
    CurCardIdx = 3;
    ClearSecondHandMemo();
    return true;
}

// ---- Advanced: honour combinations in the suit led ----

bool FollowToKnockOutSideAce(bool& Done)
{
    if (!SuitContract || !(SideTrumpLen >= 9 || SolidTrumps) || DummyTrumpLen() > PlenOf(G.T)) return false;
    if (!(SideTrumpLen >= 9 || ContractLevel() < 6) || !FindSuitToKnockOutAce()) return false;
    return Fcr(Done);
}

bool TheirSuitCombinations(bool& Done)
{
    if (!TheirSuit()) return false;
    const i32 w = W();
    if ((w == kNine && D(1) == kKing && D(2) == kTen && D(3) != 0 && P(1) == kQueen && P(2) <= kNine && P(3) != 0) ||
        (w == kJack && D(1) == kAce && D(2) <= kNine && D(3) != 0 && P(1) == kKing && P(2) == kTen && P(3) != 0) ||
        (w == kNine && D(1) == kJack && D(2) <= kNine && P(1) == kAce && P(2) == kKing && P(3) != 0) ||
        ((w == kTen || w == kJack) && D(1) == kQueen && D(2) <= kNine && D(3) == 0 && P(1) == kKing &&
         P(2) == kNine && P(3) != 0))
        return Fcr(Done);
    return false;
}

bool HonourLeadCombinations(bool& Done)
{
    const i32 w = W();
    if (w == kJack && D(1) == kQueen && D(2) <= kNine && D(3) == 0 && P(1) == kAce && P(2) == kNine && P(3) == kEight)
        return Fcr(Done);
    if (w == kJack && D(1) == kQueen && D(2) == kNine && D(3) != 0 && P(1) == kAce && P(2) <= kNine && P(3) != 0)
        return Fcr(Done);
    if ((w == kQueen || w == kJack) && D(1) == kKing && D(2) != 0 && D(2) <= kNine && P(1) == kTen && P(2) == kNine &&
        P(3) != 0)
        return Fcr(Done);
    if (w == kQueen && D(1) == kKing && D(2) == kTen && D(3) != 0 && P(1) == kAce && P(2) != 0 && P(2) <= kNine)
        return Pls(Done);
    if (w == kKing && D(1) == kAce && D(2) <= kNine && D(3) == 0 && P(1) == kJack && P(2) == kTen && P(3) != 0)
        return Fcr(Done);
    return false;
}

bool AceBlockingLongSuitEntry(bool& Done)
{
    if (NotrumpPlay() && W() <= kNine && D(1) == kAce && D(3) != 0 && P(2) == kJack && P(3) != 0 && DummyKingBlocksLongSuit())
        return Fcr(Done);
    return false;
}

bool SmallLeadAceOverQueen(bool& Done)
{
    if (W() <= kNine && D(1) == kAce && D(2) <= kNine && P(1) == kQueen && P(2) <= kTen && P(3) != 0)
        return Pls(Done);
    return false;
}

bool KingQueenDoubletonOverTen(bool& Done)
{
    if (W() <= kNine && KingOrQueen(D(1)) && KingOrQueen(P(1)) && HoldsExactly(CurSeat, G.L, 2) && P(2) == kTen &&
        P(4) != 0)
        return Fcr(Done);
    return false;
}

bool DuckToKeepLongSuitPlan(bool& Done)
{
    const i32 ls = G.LS;
    if (!(D(1) >= kJack && P(1) == kAce && HoldsExactly(CurSeat, G.L, 2) && D(2) < Plow() && Plow() < D(1)))
        return false;
    if (!InLed([] { return AreRanksEquivalent(P(1), D(1)); })) return false;
    if (!HasLS() || OwnRank(ls, 6) == 0 || FindSuitToCash(G.L) != 0 || G.L == ls || P(ls, 1) != kAce ||
        SideSuitLenOf(ls) < 8 || SideDealtTopHonours(ls, true))
        return false;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    CurSuit = ls;
    MarkSuitForSide();
    KeepSuit = ls;
    SetDeclarerLeadPlan(G.Decl, ls, false);
    CurSuit = G.L;
    return Pls(Done);
}

bool QueenDoubletonOppositeAce(bool& Done)
{
    if (D(1) != kQueen || !HoldsExactly(CurSeat, G.L, 2) || P(1) != kAce) return false;
    if (W() <= kSix && P(3) == 0 && OppFirstBidByLHO()) return Pls(Done);
    if (W() <= kNine && P(2) != 0 && (P(2) != kTen || P(3) == 0)) return Fcr(Done);
    if (NotrumpPlay() && W() <= kNine && P(2) <= kTen && P(3) == kNine) {
        Fcr(Done);
        RememberSuitForSide();
        return true;
    }
    return false;
}

bool DuckTouchingHonourInTheirSuit(bool& Done)
{
    if (W() <= kNine && (D(1) == kJack || D(1) == kQueen) && D(2) != 0 && Touching() && P(2) <= kTen && Comb() >= 6 &&
        TheirSuit() && !OppFirstBidByLHO())
        return Pls(Done);
    return false;
}

bool KingDoubletonOverJackTen(bool& Done)
{
    if (NotrumpPlay() && W() <= kNine && D(1) == kKing && D(2) != 0 && D(2) <= kEight && D(3) == 0 && P(1) == kJack &&
        P(2) == kTen && Comb() == 5)
        return Fcr(Done);
    return false;
}

bool ShortHonourOppositeHonours(bool& Done)
{
    if (!(W() <= kNine && D(1) >= kJack && D(1) <= kKing && D(3) == 0 && P(1) >= kJack && P(1) != kAce &&
          !(D(1) == kKing && P(1) == kQueen) && P(2) >= kNine && P(3) != 0))
        return false;
    if ((D(1) == kJack || D(1) == kQueen) && P(1) >= kJack && P(1) <= kKing && P(4) != 0) Fcr(Done);
    else Pls(Done);
    RememberSuitForSide();
    return true;
}

bool QueenOppositeAceWithSingletonPlan(bool& Done)
{
    if (D(1) == kQueen && D(2) != 0 && P(1) == kAce && PlanDummySingletonInLongSuit()) return Fcr(Done);
    return false;
}

bool KingOppositeKingJackSixFit(bool& Done)
{
    if (NotrumpPlay() && W() <= kEight && D(1) >= kKing && D(2) <= kNine && D(3) != 0 && P(1) >= kKing && P(2) == kJack &&
        P(3) != 0 && Comb() == 6 && HasLS() && SideSuitLenOf(G.LS) >= 9 && P(G.LS, 1) != kAce)
        return Fcr(Done);
    return false;
}

bool HonoursInTheirSuitWithMarkedSuit(bool& Done)
{
    if (!(NotrumpPlay() && W() <= kNine && TheirSuit() && D(1) >= kQueen && D(2) <= kNine && D(3) != 0 && P(1) >= kQueen &&
          P(2) <= kNine && P(3) != 0 && Out(kAce) && OppFirstBidByLHO() && FindMarkedSuitOppsHoldRank(kKing)))
        return false;
    const i32 c = ChosenSuit;
    if (P(c, 1) == kAce && OwnRank(c, 1) >= kJack && PartnerMatchesLengthIn(c)) return Fcr(Done);
    return false;
}

bool KingOverDeclarersHonourQueenOut(bool& Done)
{
    if ((NotrumpPlay() || G.L == G.T) && W() <= kSix && D(1) == kKing && D(2) <= kNine && D(3) != 0 && P(1) >= kTen &&
        P(1) <= kKing && P(3) != 0 && Out(kQueen))
        return Fcr(Done);
    return false;
}

bool QueenOverAceWithMargin(bool& Done)
{
    if (TrickMargin >= 1 && W() <= kSix && D(1) == kQueen && D(2) <= kNine && D(3) != 0 && P(1) == kAce &&
        P(3) != 0 && (ContractLevel() >= 6 || !HasLS() || OwnRank(G.LS, 6) == 0))
        return Fcr(Done);
    return false;
}

bool ThreeNotrumpPlanLongSuit(bool& Done)
{
    const i32 ls = G.LS;
    if (!(NotrumpPlay() && ContractLevel() == 3 && W() <= kNine && KingOrQueen(D(1)) && D(2) <= kNine && D(3) != 0 && P(1) >= kTen &&
          HoldsExactly(G.Decl, G.L, 3) && InLed([] { return PartnerSameLenInSuit(); }) && HasLS() &&
          SideSuitLenOf(ls) >= 8 && OwnRank(ls, 3) == kQueen && FindSuitToCash(ls) != 0))
        return false;
    Fcr(Done);
    PlanSuits[0] = ls;
    PlanActiveF = true;
    return true;
}

bool KingWithDummyVoidSuit(bool& Done)
{
    if (!(NotrumpPlay() && W() <= kNine && D(1) >= kKing && P(1) >= kKing && Out(kQueen) && Out(kJack) && Comb() >= 7 &&
          InLed([] { return PartnerShorterInSuit(); }) && FindVoidSideSuit()))
        return false;
    const i32 c = ChosenSuit;
    if (P(c, 2) == kKing && HasLS() && G.LS != G.L && OwnRank(G.LS, 3) == kQueen) return Fcr(Done);
    return false;
}

bool DuckHonourOppositeTenUp(bool& Done)
{
    if (W() <= kNine && KingOrQueen(D(1)) && D(2) <= kNine && D(3) != 0 && P(1) >= kTen && P(3) != 0 &&
        !(P(2) == kKing && InLed([] { return PartnerMatchesLength(); })))
        return Pls(Done);
    return false;
}

bool JackNineDoubleton(bool& Done)
{
    if (W() <= kNine && D(1) == kJack && D(2) == kNine && D(3) == 0 && P(1) == kAce && P(2) <= kNine && P(3) != 0)
        return Fcr(Done);
    return false;
}

bool DuckKingJackBelowDeclarersHonour(bool& Done)
{
    if (!(W() <= kNine && D(1) == kKing && D(2) >= kJack && D(3) != 0 && P(1) >= kTen && P(1) != kAce && P(3) != 0))
        return false;
    Pls(Done);
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool DuckQueenJackKeepingLongSuit(bool& Done)
{
    const i32 ls = G.LS;
    if (NotrumpPlay() && W() <= kNine && D(1) == kQueen && D(2) == kJack && D(3) != 0 && P(1) == kAce && P(2) <= kTen &&
        HasLS() && OwnRank(ls, 6) != 0 && HoldsExactly(G.Decl, ls, 1) && P(ls, 1) >= kKing && OwnRank(ls, 1) >= kKing &&
        OwnRank(ls, 5) >= kEight)
        return Pls(Done);
    return false;
}

// ---- Advanced: the dummy can beat the card led ----

bool QueenTenOverEightUp(bool& Done)
{
    if (LowWinnerFound() && D(1) > W() && D(1) == kQueen && D(2) == kTen && D(3) != 0 && W() >= kEight && P(1) == kKing &&
        P(2) != 0 && P(2) <= kNine)
        return Fcr(Done);
    return false;
}

bool QueenSequenceOppositeKing(bool& Done)
{
    if (!(W() <= kNine && D(1) == kQueen && D(2) >= kTen && D(3) != 0 && P(1) == kKing && P(2) <= kNine && P(3) != 0))
        return false;
    if (D(3) == kTen || (D(3) == kNine && D(2) == kTen)) return Slot(Done, 3);
    SuitMemo = G.L;
    return Slot(Done, 2);
}

bool TrumpMasterWithKingPlan(bool& Done)
{
    if (!(LowWinnerFound() && SuitContract && G.L == G.T && Master() && SolidTrumps && IsTrumpSideLongSuit() &&
          SideTrumpLen >= 9 && FindDummyKingOppVoid()))
        return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 2) != kQueen) return false;
    Fcr(Done);
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool TouchingMasterWithKingPlan(bool& Done)
{
    if (LowWinnerFound() && SuitContract && IsTrumpSideLongSuit() && SideTrumpLen >= 9 && FindDummyKingOppVoid() && Touching() &&
        MasterOrKingOverAce())
        return Fcr(Done);
    return false;
}

bool TouchingMasterPlanLongSuit(bool& Done)
{
    const i32 ls = G.LS;
    if (!(LowWinnerFound() && Touching() && Dlen() >= 2 && Plen() >= 4 && MasterOrKingOverAce() && HasLS() &&
          !HoldsAtLeast(G.Decl, ls, 1) && OwnRank(ls, 4) == kTen && OwnRank(ls, 1) != kAce))
        return false;
    Fcr(Done);
    LeadPlan.DeclSuit = ls;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = ls;
    return true;
}

bool MasterOverDeclarersAceJackTen(bool& Done)
{
    const i32 t = G.T;
    if (SuitContract && !IsTrumpSideLongSuit() && G.L != t && LowWinnerFound() && HoldsExactly(G.Decl, t, 3) &&
        P(t, 1) == kAce && P(t, 2) == kJack && P(t, 3) == kTen && OwnRank(t, 1) <= kNine && Dlen() >= 2 && Plen() >= 4 &&
        Master() && FewMasterCrossings())
        return Fcr(Done);
    return false;
}

bool SlamDuckTouchingMaster(bool& Done)
{
    if (SuitContract && ContractLevel() >= 6 && LowWinnerFound() && Touching() && Dlen() >= 2 && Plen() >= 4 && MasterOrKingOverAce() &&
        !SideDealtTopHonours(G.L, false) && FewMasterCrossings())
        return Pls(Done);
    return false;
}

bool DuckWithSolidTrumpsAndLongSuit(bool& Done)
{
    if (!(LowWinnerFound() && SuitContract && IsTrumpSideLongSuit() && SideDealtTopHonours(G.T, false) && ShortWeakSuit != 0 &&
          D(1) >= kKing && D(3) == 0 && P(1) >= kKing && HasLS() && G.LS != G.T && DummyLongSuitAQorAJ()))
        return false;
    Pls(Done);
    TrumpLedF = false;
    return true;
}

bool DuckShortTouchingInTheirSuit(bool& Done)
{
    if (NotrumpPlay() && LowWinnerFound() && Touching() && Dlen() <= 2 && Plen() >= 4 && TheirSuit() && W() <= kEight && D(1) >= kQueen &&
        Out(kAce) && OppFirstBidByLHO() && FindSuitToCash(G.L) != 0)
        return Pls(Done);
    return false;
}

bool DuckPlanningPartnersAceSuit(bool& Done)
{
    if (!(LowWinnerFound() && Touching() && Dlen() == 2 && Plen() == 4 && FewMasterCrossings() && FindPartnerAceSuitKingOut()))
        return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 4) != kNine) return false;
    PlanRecFlag = true;
    SetDeclarerLeadPlan(G.Decl, c, false);
    PlanSuits[0] = c;
    PlanActiveF = true;
    return Pls(Done);
}

bool ShortTouchingOppositeLength(bool& Done)
{
    if (!(LowWinnerFound() && Touching() && Dlen() <= 2 && Plen() >= 4)) return false;
    Fcr(Done);
    if (NotrumpPlay() && D(2) != 0 && D(2) == D(1) - 1 && D(3) == 0 &&
        InLed([] { return IsCurSuitSideLong() || IsSolidMidFitSuit(); })) {
        LeadPlan.DeclSuit = G.L;
        LeadPlan.DeclSeat = CurSeat;
    } else if (Done && NotrumpPlay() && FindEightCardFitTenSecond()) {
        PlanSuits[0] = ChosenSuit;
    } else if (Done && NotrumpPlay() && !SideDealtTopHonours(G.L, false) && Comb() >= 6) {
        Pls(Done);
    } else if (Done && SuitContract && G.L != G.T && D(3) == 0 && D(2) > W() && Out(kAce) && CountTopHonours() == 6 &&
               Comb() >= 7 && FewMasterCrossings() && SolidTrumps && P(G.T, 1) >= kQueen && P(G.T, 2) <= kNine &&
               FindSuitToCash(G.L) == G.T) {
        PlanSuits[0] = G.L;
        Pls(Done);
    }
    return true;
}

bool JackDoubletonOppositeKing(bool& Done)
{
    if (LowWinnerFound() && W() <= kNine && P(1) >= kKing && P(2) <= kNine && Comb() <= 5 && D(1) == kJack && D(3) == 0)
        return Fcr(Done);
    return false;
}

bool QueenOppositeAceJack(bool& Done)
{
    if (LowWinnerFound() && W() <= kNine && D(1) == kQueen && P(1) == kAce && P(2) >= kJack && P(2) != kKing && Comb() <= 5)
        return Fcr(Done);
    return false;
}

bool QueenTenSecondCard(bool& Done)
{
    if (LowWinnerFound() && D(1) == kQueen && D(2) == kTen && D(3) != 0 && D(1) > W() && P(1) >= kKing && P(2) != 0 &&
        P(2) <= kNine)
        return Slot(Done, 2);
    return false;
}

bool SlamQueenOppositeAce(bool& Done)
{
    if (LowWinnerFound() && ContractLevel() == 6 && D(1) == kQueen && D(1) > W() && D(2) != kJack && D(3) != 0 && P(1) == kAce &&
        P(2) != 0 && P(2) <= kNine && OtherSuitWithAceOppKing())
        return Fcr(Done);
    return false;
}

bool DuckQueenOppositeTopHonour(bool& Done)
{
    if (!(LowWinnerFound() && D(1) == kQueen && D(1) > W() && D(2) != kJack && D(3) != 0 && P(1) >= kKing && P(2) != 0 &&
          P(2) <= kNine))
        return false;
    if (P(1) == kAce && OppFirstBidByRHO() && TheirSuit() && W() <= kFive) return false;
    if (P(1) == kAce && W() == kJack && Comb() <= 5) return false;
    return Pls(Done);
}

bool DuckQueenOppositeAceDoubleton(bool& Done)
{
    if (LowWinnerFound() && D(1) == kQueen && D(2) != kJack && D(3) != 0 && P(1) == kAce && P(2) <= kNine && P(3) == 0 &&
        Comb() == 5)
        return Pls(Done);
    return false;
}

bool QueenOppositeAceShortFit(bool& Done)
{
    if (LowWinnerFound() && D(1) == kQueen && D(1) > W() && P(1) == kAce && P(2) != 0 && P(2) <= kNine && Comb() <= 5)
        return Fcr(Done);
    return false;
}

bool QueenSecondOppositeVoid(bool& Done)
{
    if (SuitContract && LowWinnerFound() && D(1) != kAce && D(2) == kQueen && Plen() == 0 && HoldsAtLeast(G.Decl, G.T, 1) &&
        SideTrumpLen >= 9)
        return Fcr(Done);
    return false;
}

bool SlamAceBesideShortWeakSuit(bool& Done)
{
    if (!(SuitContract && ContractLevel() >= 6 && LowWinnerFound() && AceSuitBesideShortWeakSuit())) return false;
    Fcr(Done);
    if (W() == kTwo && CurCardIdx != 1 && !PartnerHoldsMasterIn(G.L)) CurCardIdx = 1;
    return true;
}

bool PlanShortSuitTowardJackRule(bool& Done)
{
    if (SuitContract && ContractLevel() < 6 && LowWinnerFound() && PlanShortSuitTowardJack()) return Fcr(Done);
    return false;
}

bool AceOppositeShortWithRuffingSuit(bool& Done)
{
    if (SuitContract && LowWinnerFound() && D(1) == kAce && D(2) <= kQueen && P(1) <= kNine && P(2) != 0 && P(3) == 0 &&
        Comb() <= 5 && FindMasterPartnerVoid())
        return Fcr(Done);
    return false;
}

bool AceWithLongSuitSource(bool& Done)
{
    if (SuitContract && D(1) == kAce && D(2) != kKing && !InLed([] { return PartnerTopIsWinner(false); }) &&
        !SideLong() && InLed([] { return HasLongSuitSource(); }))
        return Fcr(Done);
    return false;
}

bool NineFromJackNineEight(bool& Done)
{
    if (D(1) == kJack && D(2) == kNine && D(3) == kEight && D(2) > W() && P(2) == kKing && P(3) != 0 &&
        P(3) <= kTen && Comb() >= 7)
        return Slot(Done, 2);
    return false;
}

bool JackUnderKingOppositeSingleton(bool& Done)
{
    if (SuitContract && D(1) == kKing && D(2) == kJack && D(3) != 0 && HoldsExactly(G.Decl, G.L, 1) && P(1) != kAce)
        return Slot(Done, 2);
    return false;
}

bool DuckQueenSecondAgainstJack(bool& Done)
{
    if (SuitContract && Plen() <= 1 && D(2) == kQueen && D(3) != 0 && W() == kJack && Out(kAce) && Comb() <= 4)
        return Pls(Done);
    return false;
}

bool DuckAfterLeadDirectingDouble(bool& Done)
{
    if (LeadDirDbl && LowWinnerFound() && Plen() <= 1 && ContractLevel() == 6 && G.L == G.LS && (NotrumpPlay() || SideTrumpHonourCount() == 5))
        return Pls(Done);
    return false;
}

bool DuckKingInShortWeakSuit(bool& Done)
{
    if (LowWinnerFound() && SuitContract && ShortWeakSuit == G.L && D(1) == kKing && D(3) == 0 && P(1) <= kTen && P(2) != 0 &&
        HasShortCombinedSideSuit())
        return Pls(Done);
    return false;
}

bool KingInShortWeakSuitMarked(bool& Done)
{
    if (!(LowWinnerFound() && SuitContract && IsTrumpSideLongSuit() && SideDealtTopHonours(G.T, false) && ShortWeakSuit == G.L &&
          D(1) >= kKing && D(3) == 0 && P(1) <= kTen && FindAKDoubletonOppLongJack()))
        return false;
    Fcr(Done);
    MarkCurSuitForSeat();
    return true;
}

// ---- Advanced, notrump: the declarer holds the higher honour ----

bool DummyCardUnderDeclarersHonour(bool& Done)
{
    if (!(LowWinnerFound() && NotrumpPlay() && P(1) >= kKing && P(1) > D(1) && D(2) >= kNine && P(2) != 0 && P(2) <= kNine)) return false;
    bool akq = false;
    if (InLed([&akq] { return SideHoldsAKQ(false, akq); }) && SideLong()) return false;
    Done = true;
    const i32 ls = G.LS;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    const i32 s1 = FindSuitToCash(G.L);
    if (Out(kAce) && D(2) == D(1) - 1 && D(3) != 0 && s1 != 0 && FindSuitToCash(s1) == 0) {
        CurCardIdx = 3;
    } else if (P(1) == kAce && P(3) != 0 && D(2) == kJack && D(3) != 0 && Comb() == 6 && HasLS() &&
               P(ls, 2) >= kTen && P(ls, 3) == 0 && OwnRank(ls, 5) != 0 && s1 == 0 && HoldsNoAce()) {
        CurCardIdx = 3;
        SetDeclarerLeadPlan(CurSeat, ls, false);
    } else if (W() == kTen && D(2) == kJack && G.L == ls && D(5) != 0 && Out(kQueen) && Out(kNine) &&
               SuitToLetter(G.L) == second.Strain && !SideUsedStayman()) {
        Pls(Done);
    } else if (ContractLevel() < 4 && PointsOf(PointKind::HCP, CurSeat) >= 19 && !Out(kAce) && W() == kQueen &&
               D(1) >= kKing && InLed([] { return PartnerTopIsWinner(false); }) && FindDummyAceDoubletonOppKJ() &&
               OwnRank(ChosenSuit, 1) == kAce && OwnRank(ChosenSuit, 2) != 0 && P(ChosenSuit, 4) >= kNine) {
        const i32 c = ChosenSuit;
        Fcr(Done);
        PlanSuits[0] = c;
        PlanActiveF = true;
    } else if (HoldsExactly(G.Decl, G.L, 2) && P(2) <= kNine && D(3) >= kTen && D(4) != 0 && D(4) <= kEight) {
        CurCardIdx = 4;
    } else if (ContractLevel() == 6 && FindAKJFourThreeFit() && ChosenSuit == G.L && !IsNot4333() &&
               FindThreeThreeSuitWithWinner(false) && CountedLongestSuitForSeat() != 0 &&
               P(CountedLongestSuitForSeat(), 5) == 0) {
        Fcr(Done);
    } else if (P(3) != 0 && D(1) >= kKing && D(2) == kJack && D(3) != 0) {
        CurCardIdx = 3;
    } else if (P(1) == kAce && P(3) != 0 && D(2) >= kJack && D(3) != 0 && HasLS() && ls != G.L && OwnRank(ls, 4) >= kTen &&
               OwnRank(ls, 5) != 0 && P(ls, 2) != 0 && OwnRank(ls, 1) != kAce && P(ls, 1) != kAce) {
        Pls(Done);
    } else {
        CurCardIdx = 2;
    }
    CurSuit = G.L;
    UpdateTrickWinner();
    return true;
}

// ---- Advanced: remaining rules, the dummy void among them ----

bool AceFromLongSuitWithEntry(bool& Done)
{
    if (!(SuitContract && D(1) == kAce && D(4) == kNine && D(6) != 0 && IsTrumpSideLongSuit() && P(1) <= kEight &&
          Comb() >= 9 && InLed([] { return HasEntryOutsideLedSuit(); })))
        return false;
    Fcr(Done);
    SetDeclarerLeadPlan(CurSeat, G.L, true);
    return true;
}

bool AceWithFiveCardSidePlan(bool& Done)
{
    if (SuitContract && D(1) == kAce && D(2) <= kJack && D(3) != 0 && P(3) != 0 && P(3) <= kJack &&
        SideTrumpLen >= 9 && TrumpsSolidLongSuitNoMaster() && PlanFiveCardSideSuit())
        return Fcr(Done);
    return false;
}

bool DiscardFromExposedSideSuit(bool& Done)
{
    if (!(SuitContract && Dlen() == 0 && SolidTrumps && W() <= kJack && Out(kAce) && !Out(kKing) && P(3) != 0 &&
          SideTrumpLen >= 10 && FindTwoExposedSideSuits()))
        return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) != kAce) return false;
    LeadPlan.DeclSuit = G.L;
    LeadPlan.DeclSeat = G.Decl;
    CurSuit = c;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = c;
    NoteSuitSeat(c, CurSeat);
    Done = true;
    CurCardIdx = OwnLowestSlot(c);
    return true;
}

bool DuckAceWithTwoSideLosers(bool& Done)
{
    const i32 t = G.T;
    if (SuitContract && D(1) == kAce && D(2) != 0 && D(2) <= kTen && !SolidTrumps && P(1) <= kJack && P(2) != 0 &&
        SideTrumpLen >= 9 && P(t, LowestSlotOf(G.Decl, t)) < OwnRank(t, 1) && HasLS() && LongSuitAceSingletonTwoLosers())
        return Pls(Done);
    return false;
}

bool SlamRuffWhenVoid(bool& Done)
{
    if (!(SuitContract && Dlen() == 0 && ContractLevel() >= 6 && SolidTrumps && SideTrumpLen >= 10 && P(1) == kAce &&
          P(3) != 0 && P(3) <= kJack && HasKQFiveCardSuitAceOut(false)))
        return false;
    CurSuit = G.L;
    ChooseRuffRules(Done);
    return true;
}

bool JackFromAceJackDoubleton(bool& Done)
{
    if (G.L != G.T && D(1) == kAce && D(2) == kJack && D(3) == 0 && P(1) >= kJack && P(2) <= kTen && P(3) != 0 &&
        W() >= kFour && W() <= kSeven)
        return Slot(Done, 2);
    return false;
}

bool ThirdCardForAceNineTripleton(bool& Done)
{
    if (!(NotrumpPlay() && W() <= kSix && P(1) == kAce && P(3) == kNine && P(4) == 0 && D(2) >= kTen && Comb() == 7 &&
          Out(kKing) && HasLS() && G.LS != G.L && FindSuitToCash(G.L) == 0 && LongSideSuitMissingAce() &&
          ChosenSuit == G.LS))
        return false;
    Slot(Done, Plen());
    SeatSuitMemo.Seat = G.Decl;
    SeatSuitMemo.Suit = G.L;
    return true;
}

bool SlamDuckPlanningTrumpLead(bool& Done)
{
    const i32 t = G.T, ls = G.LS;
    if (!(SuitContract && ContractLevel() == 6 && G.L != t && SideTrumpHonourCount() == 5 && P(t, 3) == kJack &&
          OwnRank(t, 3) != 0 && HasLS() && ls != t && ls != G.L && SideTrumpLen <= 9 && FindMasterSuitPartnerSingleton() &&
          ChosenSuit == G.L && DummyStartSuitLenOf(ls) == 4 && P(ls, 3) == kQueen && OwnRank(ls, 2) == kTen &&
          FindSixCardFitPartnerWinner()))
        return false;
    Pls(Done);
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = G.L;
    NoMasterSuit = ls;
    SetDeclarerLeadPlan(CurSeat, t, true);
    PlanLeaderSeat = CurSeat;
    return true;
}

bool FollowAfterDeclarersOvercall(bool& Done)
{
    const i32 ls = G.LS;
    if (!(SuitContract && G.L != G.T && SideTrumpHonourCount() == 5 && Plen() == 0 && PlenOf(G.T) >= 8 &&
          D(1) >= kKing && W() == kQueen && OppFirstBidByLHO() && SideOvercaller() == PartnerLetter() && HasLS() &&
          ls != G.L && OwnRank(ls, 1) <= kTen && HoldsExactly(G.Decl, ls, 2) && P(ls, 1) == kAce && P(ls, 2) < kJack))
        return false;
    const i32 d = DummyDoubletonSuit();
    if (d == 0 || OwnRank(d, 1) != kKing || P(d, 2) == 0 || P(d, 1) > kTen) return false;
    Fcr(Done);
    AltPlanSeatSuit.Seat = G.Decl;
    AltPlanSeatSuit.Suit = ls;
    PlanLeadF = true;
    return true;
}

bool DuckAceAgainstKingLead(bool& Done)
{
    if (!(SuitContract && G.L != G.T && SolidTrumps && SideTrumpLen >= 10 && SideTrumpHonourCount() >= 4 &&
          Plen() <= 1 && PlenOf(G.T) >= 7 && D(1) == kAce && D(2) <= kTen && D(4) != 0 && W() == kKing &&
          OppFirstBidByRHO() && IsBlankCallLetter(SideOvercaller()) && !HasLS()))
        return false;
    const i32 d = DummyDoubletonSuit();
    if (d == 0 || OwnRank(d, 2) < kNine || P(d, 3) < kNine || RankAccountedForInSuit(d, kKing)) return false;
    Pls(Done);
    NoteSuitSeat(G.L, CurSeat);
    return true;
}

using Rule = RuleFn<>;

constexpr Rule kAdvancedRules[] = {
    FollowToKnockOutSideAce,
    TheirSuitCombinations,
    HonourLeadCombinations,
    AceBlockingLongSuitEntry,
    SmallLeadAceOverQueen,
    KingQueenDoubletonOverTen,
    DuckToKeepLongSuitPlan,
    QueenDoubletonOppositeAce,
    DuckTouchingHonourInTheirSuit,
    KingDoubletonOverJackTen,
    ShortHonourOppositeHonours,
    QueenOppositeAceWithSingletonPlan,
    KingOppositeKingJackSixFit,
    HonoursInTheirSuitWithMarkedSuit,
    KingOverDeclarersHonourQueenOut,
    QueenOverAceWithMargin,
    ThreeNotrumpPlanLongSuit,
    KingWithDummyVoidSuit,
    DuckHonourOppositeTenUp,
    JackNineDoubleton,
    DuckKingJackBelowDeclarersHonour,
    DuckQueenJackKeepingLongSuit,
    QueenTenOverEightUp,
    QueenSequenceOppositeKing,
    TrumpMasterWithKingPlan,
    TouchingMasterWithKingPlan,
    TouchingMasterPlanLongSuit,
    MasterOverDeclarersAceJackTen,
    SlamDuckTouchingMaster,
    DuckWithSolidTrumpsAndLongSuit,
    DuckShortTouchingInTheirSuit,
    DuckPlanningPartnersAceSuit,
    ShortTouchingOppositeLength,
    JackDoubletonOppositeKing,
    QueenOppositeAceJack,
    QueenTenSecondCard,
    SlamQueenOppositeAce,
    DuckQueenOppositeTopHonour,
    DuckQueenOppositeAceDoubleton,
    QueenOppositeAceShortFit,
    QueenSecondOppositeVoid,
    SlamAceBesideShortWeakSuit,
    PlanShortSuitTowardJackRule,
    AceOppositeShortWithRuffingSuit,
    AceWithLongSuitSource,
    NineFromJackNineEight,
    JackUnderKingOppositeSingleton,
    DuckQueenSecondAgainstJack,
    DuckAfterLeadDirectingDouble,
    DuckKingInShortWeakSuit,
    KingInShortWeakSuitMarked,
    DummyCardUnderDeclarersHonour,
    AceFromLongSuitWithEntry,
    AceWithFiveCardSidePlan,
    DiscardFromExposedSideSuit,
    DuckAceWithTwoSideLosers,
    SlamRuffWhenVoid,
    JackFromAceJackDoubleton,
    ThirdCardForAceNineTripleton,
    SlamDuckPlanningTrumpLead,
    FollowAfterDeclarersOvercall,
    DuckAceAgainstKingLead,
};

// With long trumps and a weak short suit to ruff, the dummy's king goes
// under the declarer's ace so the suit does not block.
void UnblockKingOverDeclarersAce(bool& Done)
{
    if (Done || !SuitContract || ContractLevel() >= 6 || W() < kTen) return;
    const i32 ws = FindWeakShortSideSuit();
    if (!IsSuit(ws) || SideTrumpLen < 9 || DummyTrumpLen() > 3) return;
    const bool voidInWeak = G.L == ShortWeakSuit && !HoldsAtLeast(G.Decl, ws, 1);
    const bool voidInShort = IsSuit(ShortWeakSuit) && !HoldsAtLeast(G.Decl, ShortWeakSuit, 1);
    if (!voidInWeak && !voidInShort) return;
    CurSuit = G.L;
    if (D(1) == kKing && P(1) == kAce) PlayTopCardDone(Done);
}

} // namespace

void DummyTrickOneRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    // The refresh reloads the two seats after the dummy from their dealt
    // cards; the user's hand, as the table shows it and the clicks read it,
    // is kept as it stands (at trick one it holds the same cards).
    const auto userHand = Hands[kSouth];
    const auto userTable = TableCards[2];
    RefreshFollowingSeatsTables();
    Hands[kSouth] = userHand;
    TableCards[2] = userTable;
    G = TrickOne{};
    G.L = CurSuit;
    G.T = SuitContract ? DealState.TrumpSuit : 0;
    G.Decl = PartnerSeat();
    G.LS = IsSuit(DummyShape.LongSuit) ? DummyShape.LongSuit : 0;
    G.W = WinningCard.Rank;

    if (NotrumpPlay() && !AceWithLongSuitAndSideAce(Done)) ElevenCardAdjusted(Done);
    ElevenCardShortSideSuit(Done);
    ElevenThirdCardOfFour(Done);

    if (!Done && Prefs.Advanced) {
        G.Their = OppFirstBidSuit();
        for (Rule rule : kAdvancedRules)
            if (rule(Done)) break;
    }
    UnblockKingOverDeclarersAce(Done);
}

} // namespace kestrix
