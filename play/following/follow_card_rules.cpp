// The card of a seat that follows suit: one ordered list of rules over the
// seat's holding in the suit led, partner's and the dummy's holdings, the
// cards played and the card now winning the trick. The first rule that
// fits names a slot of the suit led and commits it; the last always does.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/winner_memo.h"

namespace kestrix {

namespace {

// What every rule reads, fixed on entry.
struct Follow {
    bool CA = false;    // the contract is already made
    i32 Partner = 0;
    bool Def = false;   // the seat to play defends
    i32 Led = 0;        // the suit led
    bool TAA = false;   // every trump accounted for
    i32 N = 0;          // cards this seat has played
    i32 Dummy = 0;
    i32 Trump = 0;

    i32 C(i32 k) const { return RankOf(CurSeat, Led, k); }
    i32 P(i32 k) const { return RankOf(Partner, Led, k); }
    i32 D(i32 k) const { return RankOf(Dummy, Led, k); }
    i32 L(i32 k) const { return PlayedRankOf(Led, k); }
    i32 W() const { return WinningCard.Rank; }
    bool WinnerOfLedSuit() const { return WinningCard.Suit == Led; }
    bool LedIsTrump() const { return SuitContract && Led == Trump; }
    i32 PlayedOrSide() const { return PlayedCountOf(Led) + SideSuitLenOf(Led); }
    // The seat's lowest card of the suit led. Read from the seat's own
    // cards: while the dummy plays, the held counters hold the declarer's
    // lengths, and the slot they name may be empty or another card.
    i32 Len() const { return HeldCount(CurSeat, Led); }
    // One rank above or below the winning card.
    bool Touches(i32 r) const { return r != 0 && (r == W() + 1 || r == W() - 1); }
};

Follow F;

void Slot(i32 k)
{
    CurSuit = F.Led;
    CurCardIdx = k;
}

void SlotLowest() { Slot(F.Len()); }

void Commit(bool& Done)
{
    CurSuit = F.Led;
    UpdateWinnerDone(Done);
}

bool OppsHoldOneCardInSuit() { return F.PlayedOrSide() == 12; }

bool OppHonourBelowAceWinning()
{
    if (PartnerWinningIn(F)) return false;
    return F.W() == kKing || (F.L(1) == kKing && F.L(1) == F.W() + 1);
}

i32 SideKingsAndAcesOnTop()
{
    i32 n = 0;
    for (i32 r : {F.C(1), F.C(2), F.P(1), F.P(2)})
        if (r >= kKing) ++n;
    return n;
}

bool LhoOutCanBeatWinner()
{
    CurSuit = F.Led;
    return LhoShowedOutOfSuit() && LowestCdBeatingWinnerOfItsSuit();
}

// Partner's card wins and CurSeat's second card touches it: duck. Else the
// master when the opponents hold one card of the suit. True when a card was
// chosen (and committed).
bool DuckToPartnerOrCashMaster(bool& Done)
{
    CurSuit = F.Led;
    if (F.P(1) != 0 && F.Touches(F.C(2)) && PartnerWinningIn(F)) {
        PlayLowInLedSuit(Done);
        CurSuit = F.Led;
        return true;
    }
    CurSuit = F.Led;
    if (HasMasterCard() && OppsHoldOneCardInSuit()) {
        Slot(1);
        Commit(Done);
        return true;
    }
    return false;
}

bool PartnerHoldsTrumps() { return HeldCount(F.Partner, F.Trump) > 0; }
i32 PartnerTrumps() { return HeldCount(F.Partner, F.Trump); }

// ---- The declaring side in a suit whose top cards were compared ----

bool TopComparedSeatTest()
{
    const i32 flag = TopCdOutranksPartner() ? 1 : 0;
    const bool declarer = CurSeat == Auction.DeclarerSeat;
    return (flag != CurSeat && !declarer) || (flag == CurSeat && declarer);
}

void TopComparedRules(bool& Done)
{
    CurSuit = F.Led;
    if (!F.CA && TopComparedSeatTest() && F.C(2) != 0 && (F.C(1) == kAce || F.P(1) == kAce)) return Slot(2), Commit(Done);
    if (FinesseSuit == F.Led &&
        ((PartnerWinningIn(F) && F.Touches(F.C(2))) || (LdToPartnerF && HasTrumpsAndOneSideSuit(false)))) {
        PlayLowInLedSuit(Done);
        return Commit(Done);
    }
    if (FinesseSuit == F.Led && F.C(2) > F.W()) return Slot(2), Commit(Done);
    CurSuit = F.Led;
    const bool oppsIn = NotrumpPlay() || !OppOutOfCurSuit();
    if (oppsIn && F.C(1) == kKing && F.C(2) == kJack && !RankAccountedFor(kQueen) && F.C(4) == kNine &&
        CombinedSuitLen() > 5)
        return Slot(2), Commit(Done);
    if (TrickMargin > 0 && oppsIn && F.C(1) == kKing && F.C(2) == kTen && !RankAccountedFor(kQueen) &&
        !RankAccountedFor(kNine) && F.P(1) == kJack && F.P(2) != 0 && CombinedSuitLen() > 5)
        return Slot(2), Commit(Done);
    Slot(1);
    Commit(Done);
}

// ---- Rules for every seat before the main list ----

bool ReturnLowUnderPartnersTrumpWin(bool& Done)
{
    CurSuit = F.Led;
    if (TrickPos >= 3 && PartnerWinningIn(F) && !F.TAA && F.LedIsTrump() && TrickMargin < 2 && F.C(1) == kAce &&
        !RankAccountedFor(kKing) && AreRanksEquivalent(kQueen, F.W()) &&
        (ContractLevel() >= 6 || SideTrumpLen < 9 || !OppFirstBidByRHO())) {
        SlotLowest();
        Commit(Done);
        return true;
    }
    return false;
}

bool UnblockUnderSideHonours(bool& Done)
{
    CurSuit = F.Led;
    if (TrickPos >= 3 && SkipLongFitF && !F.TAA && !F.LedIsTrump() && TrickMargin < 2 && F.C(1) == kAce &&
        SideDealtTopHonours(F.Led, false) && AreRanksEquivalent(kAce, kTen) && (F.W() < kNine || PartnerWinningIn(F))) {
        Slot(F.C(3) >= kTen ? 3 : 2);
        Commit(Done);
        return true;
    }
    return false;
}

bool TakeTheTrickWhileItDefeats(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def) return false;
    if (!(SuitContract || FinesseSuit != F.Led || ContractLevel() <= 5 || AllHonoursSeenCanTop())) return false;
    CurSuit = F.Led;
    if (F.N > 9 || !OppsDefeatWith(1, true) || LdToPartnerF) return false;
    CurSuit = F.Led;
    const bool second = SuitContract && !F.LedIsTrump() && WinnerMemo.Suit == F.Trump &&
                        WinnerMemo.Seat == F.Partner && !WinnerMemo.Flag && !F.TAA && HasTwoTopWinners() &&
                        F.P(1) != 0 && F.C(1) > RankOf(F.Partner, F.Led, HeldCount(F.Partner, F.Led));
    Slot(second ? 2 : 1);
    Commit(Done);
    return true;
}

bool UnderPartnersAQTenace(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || ContractLevel() > 5 || F.CA || !NotrumpPlay() || !PartnerAQTenace() || F.C(1) != kAce || F.C(3) != kTen)
        return false;
    CurSuit = F.Led;
    const bool any = F.W() != kKing || PartnerWinningIn(F) || !RankAccountedFor(kQueen) ||
                     (!RankAccountedFor(kJack) && F.P(1) == 0 && FindSuitToCash(F.Led) != 0);
    if (!any) return false;
    Slot(F.C(4) == kNine ? 4 : 3);
    Commit(Done);
    return true;
}

bool AceOverPartnersAQTenace(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || !NotrumpPlay() || !PartnerAQTenace() || F.C(1) != kAce || OppHonourBelowAceWinning() || F.N >= 8 ||
        F.C(2) < kJack)
        return false;
    if (DevSuitRunDefeats()) return false;
    CurSuit = F.Led;
    if ((F.W() == kTen && PartnerWinningIn(F) && F.C(3) == kJack) || (F.Touches(F.C(2)) && PartnerWinningIn(F)))
        PlayLowInLedSuit(Done);
    else
        Slot(F.C(3) == kJack ? 3 : 2);
    Commit(Done);
    return true;
}

bool TrumpTopForRuff()
{
    const i32 t = F.Trump;
    const i32 top = DealtRankOf(t, 1);
    return !F.TAA && !F.LedIsTrump() && HasMasterCard() && !SolidTrumps && RhoOutOfTrumps() && PlayedCountOf(t) < 5 &&
           top != 0 && top < kJack && SideDealtTopHonours(t, true);
}

bool AceWithQueenOrJackAndTen(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || SideSuitLen() > 7 || OppsDefeatWith(1, false) || F.CA) return false;
    CurSuit = F.Led;
    if (!(F.TAA || !OppOutOfCurSuit()) || !SuitContract || TrickPos != 3 || F.W() >= kTen || F.C(1) != kAce ||
        !(F.C(2) == kQueen || F.C(2) == kJack) || F.C(3) != kTen || F.P(1) >= kTen || F.L(1) >= kTen ||
        TrickMargin <= 0)
        return false;
    if (OppsDefeatWith(2, false) && SharedSuitWithoutMaster()) return Slot(1), Commit(Done), true;
    if (ContractLevel() >= 6 && FindFinesseTowardPartner(false) && BidLetter == DummyLetter)
        return Slot(1), Commit(Done), true;
    CurSuit = F.Led;
    if (F.TAA && !F.LedIsTrump() && F.P(1) == 0 && PartnerTrumps() >= 2 && HasMasterCard())
        return Slot(1), Commit(Done), true;
    if (DuckToPartnerOrCashMaster(Done)) return true;
    CurSuit = F.Led;
    Slot(CombinedSuitLen() < 6 || TrumpTopForRuff() ? 1 : 3);
    Commit(Done);
    return true;
}

// The trump finesse toward the dummy's long suit early in the play.
bool TrumpFinesseTowardDummy()
{
    CurSuit = F.Led;
    const i32 w = F.W();
    if (F.N >= 5 || !F.LedIsTrump() || F.P(1) == 0 || F.Partner != F.Dummy || PlayedCountOf(F.Trump) >= 7 ||
        PartnerWinningIn(F) || F.C(3) <= w || !HasTwoTopWinners() || F.C(2) != F.C(3) + 2 ||
        RankAccountedFor(F.C(3) + 1))
        return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == F.Trump) return false;
    CurSuit = F.Led;
    if (FindSuitToCash(F.Trump) <= 0) return false;
    const i32 dummyLong = DummyShape.LongSuit;
    return dummyLong != 0 && LongestSideLongSuit(true) == dummyLong &&
           MakesContractWith(DummySuitLenOf(dummyLong) + BidSeatTrumpLen());
}

// A side suit partner is void in where CurSeat holds the master and two top
// winners, with no other entry between the hands.
bool CashSideSuitPartnerVoid()
{
    CurSuit = F.Led;
    if (F.LedIsTrump() || F.P(2) != 0) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == F.Led) return false;
    CurSuit = F.Led;
    return (!OppOutOfSuitOf(ChosenSuit) || F.TAA) && HasMasterIn(ChosenSuit) && HasTwoTopWinnersInChosenSuit() &&
           !HasEntrySuitOutside(false);
}

bool AceQueenThirdHand(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || F.CA || !(F.TAA || !OppOutOfCurSuit()) || !SuitContract || TrickPos != 3 || F.W() == kKing ||
        F.C(1) != kAce)
        return false;
    if (!((F.C(2) == kJack && F.P(1) == kQueen) || F.C(2) == kQueen || (F.L(1) >= kQueen && F.L(1) == F.C(2) + 1)))
        return false;
    const bool sideWins = IsSeat(WinningCard.Seat) && SameSide(WinningCard.Seat, CurSeat);
    CurSuit = F.Led;
    const bool k = !OppsDefeatWith(1, false) || sideWins || (SuitContract && !F.TAA && !HoldsOnlyOneSuit()) ||
                   F.W() < kJack ||
                   ((!HasTwoTopWinners() || !HasMasterCard()) && !SideTopsAreWinners(false) &&
                    (!HasMasterCard() || !PartnerTopIsWinner(false)));
    if (!k) return Slot(1), Commit(Done), true;
    CurSuit = F.Led;
    const bool m = (!OppsDefeatWith(1, false) || LdToPartnerCashSuit() || F.P(2) != 0 || !PartnerHoldsTrumps() ||
                    SideTrumpLen < 9) &&
                   (!F.TAA || !FindMasterTenSuit()) && (F.P(1) != 0 || PartnerTrumps() <= 1);
    if (!m) return Slot(1), Commit(Done), true;
    if (LdToPartnerF && TrickMargin <= 1 && HasTrumpsAndOneSideSuit(false)) return Slot(2), Commit(Done), true;

    bool r = DuckToPartnerOrCashMaster(Done);
    CurSuit = F.Led;
    const i32 w = F.W();
    if (!r && (F.C(3) == kNine || F.C(3) == kTen) && !PartnerWinningIn(F) && w < kNine &&
        !SideDealtTopHonours(F.Led, false)) {
        Slot(3);
    } else if (!PartnerWinningIn(F) && (F.LedIsTrump() || F.TAA || PlayedCountOf(F.Led) < 8) && F.C(1) > w && w > F.C(2)) {
        Slot(1);
    } else if (!PartnerWinningIn(F) && F.C(1) > w && F.C(3) == 0 && F.P(1) == F.C(2) + 1 && F.P(2) == F.P(1) - 2 &&
               PartnerMatchesLength()) {
        Slot(1);
    } else if (TrumpFinesseTowardDummy()) {
        Slot(3);
    } else if (CashSideSuitPartnerVoid()) {
        Slot(1);
    } else {
        r = DuckToPartnerOrCashMaster(Done);
        CurSuit = F.Led;
        if (!r && F.LedIsTrump() && SideTrumpHonourCount() == 5 && PartnerTrumpCount() > BidSeatTrumpLen() &&
            F.C(3) >= kNine && RankOf(F.Partner, F.Trump, HeldCount(F.Partner, F.Trump)) < F.C(3)) {
            Slot(3);
        } else {
            r = DuckToPartnerOrCashMaster(Done);
            if (!r) Slot(2);
        }
    }
    Commit(Done);
    return true;
}

bool AceQueenInNotrump(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || MakesContractWith(1) || F.CA || !NotrumpPlay() || !F.WinnerOfLedSuit() || F.W() == kKing ||
        F.C(1) != kAce)
        return false;
    if (!(F.C(2) == kQueen || (F.L(1) >= kQueen && F.L(1) == F.C(2) + 1)) || F.C(2) == F.C(3) + 1 || TrickMargin <= 0)
        return false;
    const bool r = DuckToPartnerOrCashMaster(Done);
    Slot(!r && F.W() < F.C(2) ? 2 : 1);
    Commit(Done);
    return true;
}

bool BeatWinnerOverLhoVoid(bool& Done)
{
    if (CurrentTrick[2].Rank == 0 || CurrentTrick[3].Rank != 0) return false;
    if (!LhoOutCanBeatWinner() || !(NotrumpPlay() || F.TAA)) return false;
    Slot(ChosenCardIdx);
    Commit(Done);
    return true;
}

// ---- The main list ----

enum class Go { Next, Ended, NotDecided };

Go TwoTopWinners(bool& Done)
{
    CurSuit = F.Led;
    if (F.Def || !HasTwoTopWinners() || F.CA || !(PartnerWinningIn(F) || F.W() < F.C(2))) return Go::Next;
    CurSuit = F.Led;
    if ((NotrumpPlay() || F.TAA || (PlayedCountOf(F.Led) < 8 && !LhoShowedOutOfSuit())) && PartnerWinningIn(F) &&
        WinnerMemo.Seat == F.Partner && WinnerMemo.Suit == F.Led && !WinnerMemo.Flag && F.W() >= kTen &&
        HasMasterCard() && (F.C(3) != 0 || FindSuitToCash(F.Led) != 0)) {
        PlayLowInLedSuit(Done);
        ClearWinnerMemo();
        return Go::Ended;
    }
    CurSuit = F.Led;
    if (F.P(1) == 0 || F.C(1) == F.C(2) + 1 || (F.P(3) != 0 && F.P(1) == F.P(3) + 2 && F.C(2) != 0 && F.C(3) == 0))
        return Slot(1), Commit(Done), Go::Ended;
    if (F.C(1) == kKing && !RankAccountedFor(kAce) && CombinedSuitLen() > 7 &&
        (PartnerMatchesLength() || PartnerSameLenInSuit()))
        return Slot(1), Commit(Done), Go::Ended;
    const i32 s = FindSuitToCash(F.Led);
    CurSuit = F.Led;
    if (IsSuit(s) && !HoldsAtLeast(F.Partner, s, 1) && FindSuitToCash(s) == 0) return Slot(1), Commit(Done), Go::Ended;
    CurSuit = F.Led;
    if (NotrumpPlay() || F.TAA) {
        if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
        CurSuit = F.Led;
        if (F.C(3) == 0 && PartnerTopIsWinner(false) && HasMasterCard() && PartnerTopTwoAreWinners())
            return Slot(1), Commit(Done), Go::Ended;
    }
    if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
    Slot(2);
    Commit(Done);
    return Go::Ended;
}

Go AceOverKingCoveringQueen(bool& Done)
{
    if (TrickPos >= 3 && !PartnerWinningIn(F) && CurrentTrick[1].Suit == F.Led && CurrentTrick[1].Rank == kQueen &&
        F.W() == kKing && F.C(1) == kAce)
        return Slot(1), Commit(Done), Go::Ended;
    return Go::Next;
}

Go FinesseOverOpponent(bool& Done)
{
    if (Prefs.Basic || F.Def || F.CA || TrickPos < 3 || FinesseSuit != F.Led || PartnerWinningIn(F)) return Go::Next;
    if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
    CurSuit = F.Led;
    const i32 w = F.W();
    if (F.C(2) == kTen && F.C(1) >= kKing && F.L(1) >= kKing && F.L(2) < kTen && (NotrumpPlay() || F.TAA)) {
        Slot(1);
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = F.Led;
    } else if (!AllFiveHonoursSeen() && (!SideTopsAreWinners(false) || LdToPartnerF) &&
               (NotrumpPlay() || F.P(1) != 0 || HeldCount(CurSeat, F.Trump) > 0 || PartnerTrumps() <= 2)) {
        CurSuit = F.Led;
        const bool lhoOut = LhoShowedOutOfSuit();
        i32 longest = 0;
        if (HasMasterCard() && F.C(1) == w + 1 && (F.C(1) == F.C(2) + 2 || F.C(1) == F.P(1) + 2)) {
            Slot(1);
        } else if (TrickPos == 3 && w == kQueen && F.C(1) == kKing) {
            Slot(1);
        } else if (F.N < 4 && NotrumpPlay() && TrickPos == 3 && w >= kTen && F.C(1) >= kKing && F.P(1) >= kKing &&
                   PlayedCountOf(F.Led) < 3 && (longest = CountedLongestSuitForSeat()) != 0 && longest != F.Led &&
                   HeldCount(CurSeat, longest) > 0 && CombinedSuitLen() > 6 && IsOneTopHonourOut(true, false)) {
            Slot(1);
        } else if (F.C(1) == kJack && F.P(1) >= kKing && F.L(1) >= kKing && !RankAccountedFor(kQueen) &&
                   ((!lhoOut && (NotrumpPlay() || PlayedCountOf(F.Led) < 8)) || (lhoOut && (NotrumpPlay() || F.TAA)))) {
            Slot(1);
        } else {
            Slot(2);
        }
    } else {
        Slot(1);
    }
    Commit(Done);
    FinesseSuit = 0;
    return Go::Ended;
}

i32 FinesseUnderPartnerSlot()
{
    CurSuit = F.Led;
    const i32 w = F.W();
    const bool ntOrTaa = NotrumpPlay() || F.TAA;
    if (!(F.PlayedOrSide() < 12 && (w >= kTen || !PartnerTopIsWinner(false)) &&
          (NotrumpPlay() || !F.TAA || !PartnerCanRuffSuit())))
        return 1;
    CurSuit = F.Led;
    if (w >= kNine && KingHeldAceQueenOut()) return 0;
    if (SuitContract && F.TAA && HoldsOnlyTrumps(true)) return 1;
    CurSuit = F.Led;
    if (ntOrTaa && HasMasterCard() &&
        (PartnerTrumpCount() == 12 - F.N || (LedSuitFinesseSpot() && RhoOutOfSuit())))
        return 1;
    CurSuit = F.Led;
    if (SuitContract && F.TAA && HasMasterCard() && F.P(1) == 0 && F.C(2) != 0 && PartnerHoldsTrumps() &&
        !HasTwoTopWinners())
        return 1;
    CurSuit = F.Led;
    if (ntOrTaa && HasMasterCard() && F.C(2) != 0 && !HasTwoTopWinners() && OppsDefeatWith(1, false) &&
        RhoOutOfSuit() && !PartnerTopIsWinner(false))
        return 1;
    CurSuit = F.Led;
    if (ntOrTaa && HasMasterCard() && F.C(2) != 0 && !HasTwoTopWinners() && !PartnerTopIsWinner(false) &&
        RhoOutOfSuit() && !RankAccountedFor(F.C(1) - 1) && F.P(1) == F.C(1) - 2 && FindPartnerEntry(false))
        return 1;
    CurSuit = F.Led;
    if (ntOrTaa && HasMasterCard() && F.PlayedOrSide() > 9 && F.C(2) != 0 && (F.P(2) != 0 || !PartnerHoldsTrumps()) &&
        !OppsOutOfLedSuit() && !HasTwoTopWinners() && OppsDefeatWith(1, false) && !PartnerTopIsWinner(false))
        return 1;
    if (w < kTen) return 2;
    CurSuit = F.Led;
    if (SuitContract && !F.LedIsTrump() && F.C(1) == kAce && DealtCountOf(F.Led) <= 2 && F.P(2) >= kTen &&
        RankAccountedFor(kQueen) && !RankAccountedFor(kKing) && RankAccountedFor(kJack) && w >= kTen &&
        F.WinnerOfLedSuit() && PlayedCountOf(F.Led) < 4 && CombinedSuitLen() == 5) {
        const bool lacks = (PartnerLacksMasterOutside(F.Led, true) || !PartnerLacksMasterOutside(ChosenSuit, true)) &&
                           (!HoldsTopTrump(true) || !PartnerLacksMasterOutside(F.Trump, false));
        if (!lacks) return 1;
    }
    CurSuit = F.Led;
    if (ntOrTaa && HasMasterCard() && F.C(2) != 0 && !HasTwoTopWinners() && PartnerTopIsWinner(false) &&
        RhoOutOfSuit() && RankAccountedFor(F.C(1) - 1) && F.P(1) == F.C(1) - 2 && FindPartnerEntry(false)) {
        CurSuit = F.Led;
        if (CombinedSuitLen() > 8 && SideDealtTopHonours(F.Led, false)) return 1;
    }
    return 0;
}

Go FinesseUnderPartner(bool& Done)
{
    if (Prefs.Basic || MakesContractWith(1) || F.Def || TrickPos < 3 || F.CA || FinesseSuit != F.Led ||
        !PartnerWinningIn(F))
        return Go::Next;
    const i32 slot = FinesseUnderPartnerSlot();
    if (slot == 0) TakeLowestInLedSuit();
    else Slot(slot);
    FinesseSuit = 0;
    Commit(Done);
    return Go::Ended;
}

Go KingNineUnderAce(bool& Done)
{
    CurSuit = F.Led;
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || CurrentTrick[2].Rank == 0 || TrickMargin <= 0 || F.CA ||
        F.W() >= kNine || F.Def || F.L(1) != kAce || F.C(1) != kKing || F.C(2) != kNine || F.P(1) < kJack ||
        F.P(2) >= kJack)
        return Go::Next;
    CurSuit = F.Led;
    if (HasMasterCard() && F.PlayedOrSide() > 10 && (HasTwoTopWinners() || PartnerTopIsWinner(false)))
        return Go::Next;
    CurSuit = F.Led;
    if ((SuitContract && (!F.TAA || F.LedIsTrump())) || ContractLevel() < 6 || F.C(2) == 0 || !PartnerTopIsWinner(false)) {
        if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
        FinesseSuit = 0;
        Slot(2);
        Commit(Done);
        return Go::Ended;
    }
    return Go::Next;
}

Go SecondOverSecondCard(bool& Done)
{
    if (!Prefs.Advanced || CurrentTrick[2].Rank == 0 || TrickMargin <= 0 || F.CA || CurrentTrick[2].Rank >= F.C(2) ||
        F.C(1) == 0 || !NotrumpPlay() || F.Def || WinnerMemo.Seat != F.Partner || WinnerMemo.Suit != F.Led)
        return Go::Next;
    if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
    Slot(2);
    Commit(Done);
    return Go::Ended;
}

Go LateAceWithJackOrQueen(bool& Done)
{
    if (!Prefs.Advanced || !(F.TAA || NotrumpPlay()) || F.CA || F.N <= 9 || MakesContractWith(1) || !MakesContractWith(2) ||
        F.W() >= kJack || F.P(1) >= kJack || F.C(1) != kAce || F.C(2) < kJack || F.C(2) == kKing)
        return Go::Next;
    if (DuckToPartnerOrCashMaster(Done)) return Go::Ended;
    Slot(2);
    Commit(Done);
    return Go::Ended;
}

Go ShortAceQueen(bool& Done)
{
    if (!Prefs.Advanced || F.Def || F.C(1) != kAce || F.C(2) != kQueen || F.P(1) >= kTen || F.Len() > 3 ||
        SideSuitLenOf(F.Led) >= 7 || PlayedCountOf(F.Led) >= 4 || F.L(1) == kKing)
        return Go::Next;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && (SuitMarkedLong(a) || SuitMarkedLong(b))) return Go::Next;
    CurSuit = F.Led;
    if (SuitContract && SideTrumpLen >= 10 && CombinedSuitLen() <= 4) Slot(1);
    else if (SuitContract && F.C(3) != 0 && PartnerShorterInSuit() && F.N <= 4) Slot(3);
    else if ((NotrumpPlay() || F.TAA) && MakesContractWith(1)) Slot(1);
    else Slot(2);
    Commit(Done);
    return Go::Ended;
}

Go SecondWhenOneCardOut(bool& Done)
{
    CurSuit = F.Led;
    if (!F.Def && OppsHoldOneCardInSuit() && F.W() < F.C(2) && (NotrumpPlay() || F.TAA || !F.LedIsTrump()) &&
        !LhoShowedOutOfSuit() && PartnerWinsTrick())
        return Slot(2), Commit(Done), Go::Ended;
    return Go::Next;
}

Go AceQueenBehindOpener(bool& Done)
{
    CurSuit = F.Led;
    if (!Prefs.Advanced || F.Def || F.C(1) != kAce || F.C(2) != kQueen || RankAccountedFor(kKing) ||
        OppFirstBidSuit() != F.Led || !OppFirstBidByRHO())
        return Go::Next;
    CurSuit = F.Led;
    Slot(F.C(3) == kTen && !RankAccountedFor(kJack) ? 3 : 2);
    Commit(Done);
    return Go::Ended;
}

Go SequenceAndShapeRules(bool& Done)
{
    CurSuit = F.Led;
    const i32 w = F.W();
    if (PartnerWinningIn(F) && TopSequenceLowRank() == w + 1 && F.P(1) != 0) {
        TakeLowestInLedSuit();
        return Commit(Done), Go::Ended;
    }
    if (F.Def && F.C(3) != 0 && F.C(1) == F.C(3) + 2 && !F.CA) {
        const i32 len = F.Len();
        if (PlayedCountOf(F.Led) < 3 && F.C(4) != 0 && NotrumpPlay() && F.C(len) + len - 3 == F.C(3)) SlotLowest();
        else Slot(3);
        return Commit(Done), Go::Ended;
    }
    CurSuit = F.Led;
    if (!F.Def && F.C(2) != 0 && F.C(1) == kQueen && F.C(2) == kTen && !RankAccountedFor(kKing) &&
        !RankAccountedFor(kJack) && F.P(1) == kAce && PlayedCountOf(F.Led) < 4 && ContractLevel() < 6)
        return Slot(2), Commit(Done), Go::Ended;
    if (!F.Def && F.C(3) != 0 && F.C(2) == F.P(1) + 1 && F.C(3) == F.P(1) - 1 && F.C(1) == F.C(2) + 1 && !F.CA)
        return Slot(3), Commit(Done), Go::Ended;
    CurSuit = F.Led;
    if (F.Def && SuitContract && F.C(3) != 0 && F.WinnerOfLedSuit() && F.C(1) == F.C(2) + 1 &&
        F.D(2) == F.C(2) - 1 && !F.CA && PartnerWinningIn(F) && !HasMasterCard())
        return SlotLowest(), Commit(Done), Go::Ended;
    if (F.C(2) != 0 && (F.N > 0 || !PartnerWinningIn(F)) && F.C(1) == F.C(2) + 1 && !F.CA)
        return Slot(2), Commit(Done), Go::Ended;
    CurSuit = F.Led;
    if (F.Def && TrickPos >= 3 && (NotrumpPlay() || F.TAA) && F.WinnerOfLedSuit() && HasMasterCard() && F.D(2) == 0 &&
        (CurrentTrick[2].Suit != F.Led || CurrentTrick[2].Rank < F.C(1)) && PlayedCountOf(F.Led) + F.Len() == 12)
        return Slot(1), Commit(Done), Go::Ended;
    CurSuit = F.Led;
    if (F.Def && TrickPos >= 3 && w < F.C(1) && F.WinnerOfLedSuit() && HasMasterCard() && F.D(1) == F.C(1) - 1 &&
        F.C(2) == F.D(1) - 1 && (F.D(2) != 0 || PlayedCountOf(F.Led) >= 4))
        return Slot(2), Commit(Done), Go::Ended;
    CurSuit = F.Led;
    const bool dummySecond = TrickPos == 3 && CurrentTrick[2].Seat == F.Dummy;
    if (F.Def && F.C(2) != 0 && (TrickPos == 4 || dummySecond) && PartnerWinningIn(F) && F.WinnerOfLedSuit() &&
        F.D(1) == F.C(1) + 1 && F.D(2) == F.D(1) - 2 && AreRanksEquivalentWithDummy(w, F.D(2))) {
        const bool slamCount = F.N == 0 && SuitContract && ContractLevel() >= 6 && WinningCard.Suit != F.Trump &&
                               CountedSuitLen(true) + F.Len() + 2 >= 11;
        if (!slamCount) return SlotLowest(), Commit(Done), Go::Ended;
    }
    return Go::Next;
}

void ClosingRule(bool& Done)
{
    CurSuit = F.Led;
    const i32 w = F.W(), l = ContractLevel();
    bool second = false;
    if (!F.Def && F.LedIsTrump() && TrickPos >= 3 && !F.TAA && HasMasterCard() && SideTrumpLen >= 9 &&
        !PartnerWinningIn(F) && w < F.C(2)) {
        CurSuit = F.Led;
        second = (l >= 6 || F.N >= 3 || !OppsHoldTrumpCount(2) || !HoldsTopTrump(false) || HasTwoTopWinners() ||
                  !HoldsTopTrump(true)) &&
                 (l >= 6 || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || HasTwoTopWinners() ||
                  OppsDefeatWith(1, false));
    }
    CurSuit = F.Led;
    if (!second && !F.Def && SuitContract && !F.LedIsTrump() && TrickPos >= 3 && F.TAA && HasMasterCard() &&
        w < F.C(2) && l >= 6 && OppsDefeatWith(1, false) && !HasTwoTopWinners() && F.P(1) == 0 &&
        !PartnerHoldsTrumps() && F.C(2) == F.C(1) - 2)
        second = true;
    Slot(second ? 2 : 1);
    Commit(Done);
}

void MainRules(bool& Done)
{
    using Rule = Go (*)(bool&);
    static constexpr Rule before[] = {TwoTopWinners,       AceOverKingCoveringQueen, FinesseOverOpponent,
                                      FinesseUnderPartner, KingNineUnderAce,         SecondOverSecondCard,
                                      LateAceWithJackOrQueen, ShortAceQueen,         SecondWhenOneCardOut,
                                      AceQueenBehindOpener};
    for (Rule r : before) {
        CurSuit = F.Led;
        if (r(Done) == Go::Ended) return;
    }
    // A trump wins a trick in another suit: the ruff and discard rules
    // decide.
    if (SuitContract && WinningCard.Suit == F.Trump && F.Led != F.Trump) return;
    if (SequenceAndShapeRules(Done) == Go::Ended) return;
    ClosingRule(Done);
}

// ---- The declaring side's long suit in notrump ----

bool OppsShowedLongSuitStrength()
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return !OppFirstBidByRHO() || LevelOf(first) != 1 || (SideHCPOfCurSeat() < 26 && IsGameReached()) ||
           IsBlankCallLetter(SideOvercaller());
}

bool SlamNineEightUnderAceJack()
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return ContractLevel() == 6 && SideKingsAndAcesOnTop() == 1 && PlayedCountOf(F.Led) < 3 && F.C(1) == kAce && F.C(2) == kJack &&
           F.Len() >= 5 && F.P(1) == kNine && F.P(2) == kEight && F.P(3) >= kSix && CurrentTrick[1].Rank == kFive &&
           F.W() != kTen && F.WinnerOfLedSuit() && !(OppFirstBidByRHO() && first.Strain == 't');
}

i32 LongSuitCloseSlot()
{
    CurSuit = F.Led;
    if (F.PlayedOrSide() >= 11 && F.C(1) >= kQueen && PartnerTopIsWinner(false)) return 1;
    CurSuit = F.Led;
    const bool kingJack = F.C(1) == kKing && F.C(2) == kJack && F.C(4) != 0 && PlayedCountOf(F.Led) < 3 && !RankAccountedFor(kAce);
    const bool lowTops = F.P(1) < kJack || F.P(3) == 0 || F.C(1) < kKing || TrickMargin != 0;
    CurSuit = F.Led;
    const bool jackAlone = F.C(1) == kJack && F.C(2) != 0 && F.C(3) == 0 && PlayedCountOf(F.Led) < 4 &&
                           DummyShape.LongSuit == F.Led && CombinedSuitLen() >= 8 && !RankAccountedFor(kAce);
    CurSuit = F.Led;
    if (SideKingsAndAcesOnTop() == 1 && !OppsOutOfLedSuit() && F.L(1) != kAce && F.C(1) != F.P(1) + 1 &&
        F.C(1) != F.P(1) - 1 && !F.CA && F.C(2) != 0 && (F.C(1) != kAce || !OppHonourBelowAceWinning()) && !kingJack &&
        lowTops && !jackAlone)
        return 2;
    return 1;
}

void LongSuitNTRules(bool& Done)
{
    CurSuit = F.Led;
    const i32 w = F.W();
    const bool after = TrickPos >= 3 && !PartnerWinningIn(F);
    if (MakesContractWith(CountSideSureTricks()) || OppsHoldOneCardInSuit()) return Slot(1), Commit(Done);
    CurSuit = F.Led;
    if (F.C(1) == kKing && !RankAccountedFor(kAce) && !F.CA && F.C(3) == 0) return Slot(1), Commit(Done);
    CurSuit = F.Led;
    if (SideKingsAndAcesOnTop() == 1 && after && HasMasterCard() &&
        (F.C(3) >= kTen || (F.C(2) >= kTen && (F.P(1) >= kTen || CurrentTrick[1].Rank >= kTen))) &&
        !FindPartnerEntry(false) && FindSuitToCash(F.Led) == 0) {
        Slot(1);
        PlanSuits[0] = F.Led;
        PlanActiveF = true;
        return Commit(Done);
    }
    if (SideKingsAndAcesOnTop() == 1 && F.N == 1 && w == kQueen && F.C(1) == kKing && after &&
        DummyShape.LongSuit == F.Led && DealtCountOf(F.Led) >= 6)
        return Slot(1), Commit(Done);
    CurSuit = F.Led;
    if (SideKingsAndAcesOnTop() == 1 && F.C(2) < w && w < F.C(1) && after && CombinedSuitLen() > 7 &&
        RankAccountedFor(kQueen) && RankAccountedFor(kJack) && RankAccountedFor(kTen))
        return Slot(1), Commit(Done);
    CurSuit = F.Led;
    if (SideKingsAndAcesOnTop() == 1 && F.C(2) < w && after && F.PlayedOrSide() != 13 && OppsShowedLongSuitStrength()) {
        CurSuit = F.Led;
        const bool onToSlam = HasTwoTopWinners() && F.PlayedOrSide() > 10 && !LhoOutOfSuit();
        if (!onToSlam && (F.P(1) < kJack || F.P(3) == 0 || F.C(1) < kKing || TrickMargin != 0)) {
            PlayLowInLedSuit(Done);
            return Commit(Done);
        }
    }
    CurSuit = F.Led;
    if (SlamNineEightUnderAceJack()) return Slot(1), Commit(Done);
    Slot(LongSuitCloseSlot());
    Commit(Done);
}

} // namespace

void FollowCardRules(bool& Done)
{
    F = Follow{};
    F.CA = MakesContractWith(0);
    F.Partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    F.Def = BidSeatIsDefender();
    F.Led = CurrentTrick[1].Suit;
    CurSuit = F.Led;
    Done = false;
    F.TAA = SuitContract && TrumpsAllAccounted();
    F.N = CardsPlayedByCurSeat();
    F.Dummy = DummySeat();
    F.Trump = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(F.Led)) return;

    const i32 len = F.Len();
    if (len == 0) return;
    if (len == 1) return Slot(1), Commit(Done);

    if (!F.Def && TopCdComparedSuit() == F.Led && F.Led != 0) return TopComparedRules(Done);

    using Rule = RuleFn<>;
    static constexpr Rule early[] = {ReturnLowUnderPartnersTrumpWin, UnblockUnderSideHonours,
                                     TakeTheTrickWhileItDefeats,     UnderPartnersAQTenace,
                                     AceOverPartnersAQTenace,        AceWithQueenOrJackAndTen,
                                     AceQueenThirdHand,              AceQueenInNotrump,
                                     BeatWinnerOverLhoVoid};
    for (Rule r : early) {
        CurSuit = F.Led;
        if (r(Done)) return;
    }
    CurSuit = F.Led;
    if (!F.Def && Prefs.Advanced && NotrumpPlay() && F.Led == LongSuitNT && !LongSuitNTMarkedOrQJ()) return LongSuitNTRules(Done);
    MainRules(Done);
}

} // namespace kestrix
