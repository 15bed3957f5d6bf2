// The declaring side's play of its long notrump suit (LongSuitNT): cash or
// unblock it when the side holds its ace, cross to partner for it, set it up,
// or lead another suit first (a suit to cash, a finesse toward partner, the
// long fit, the development suit), or hand over to another rule chain. The
// stages run in order and the first rule that decides ends the routine.
// Finders inside a rule move ChosenSuit or CurSuit as soon as they find a
// suit, even when a later test of the rule fails; the rules after see it.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/lead_card_suit_finders.h"
#include "play/notrump/long_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/good_suit_six_or_seven.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/safety_tests.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_counts.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// Fixed when the routine starts; CS is CurSuit as the rules leave it.
struct LongSuitFacts {
    i32 P = 0;   // partner
    i32 L = 0;   // the suit of the card that won the last trick
    i32 N = 0;   // tricks CurSeat has played
};

i32 His(i32 k) { return PartnerTop(CurSuit, k); }
bool Holds() { return OwnHoldsAtLeast(CurSuit, 1); }
bool OwnTopOfCurSuit(bool& Done) { return DecideOwnTopOfCurSuit(Done); }
bool LevelFiveOrLower() { return ContractLevelBelow('6'); }
bool PartnerWins() { return PartnerTopIsWinner(false); }
// Partner's top sits two ranks above CurSeat's (K over J, A over Q ...).
bool LhoTargetWithPartnerKingFive()
{
    return LhoLetter() == TargetOpponent && His(2) == kKing && OwnRankInCurSuit(1) <= kTen && PartnerHoldsAtLeast(CurSuit, 5);
}

// ---- Stage A: the side holds the ace of its long suit.

bool CrossToPartnerMasterForGame(bool& Done, LongSuitFacts&)
{
    if (OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(3) == kQueen || !PartnerHoldsAtLeast(CurSuit, 1) || HandSuitLenOf(CurSuit) >= 6) return false;
    if (!FindPartnerMasterSuit() || !ChooseLowestCd() || !IsGameReached() || OppFirstBidByLHO()) return false;
    Done = true;
    return true;
}

bool QueenThirdTop(bool& Done, LongSuitFacts&) { return OwnRankInCurSuit(3) == kQueen && OwnTopOfCurSuit(Done); }

bool TenUnderPartnersAceHonour(bool& Done, LongSuitFacts&)
{
    return His(1) == kAce && His(2) >= kJack && OwnRankInCurSuit(1) == kTen && DecideHeldTop(Done);
}

bool UnblockUnderPartnersLongSuit(bool& Done, LongSuitFacts&)
{
    if (His(1) < kKing || !PartnerHoldsAtLeast(CurSuit, 6) || OwnRankInCurSuit(1) < kKing || OwnRankInCurSuit(2) >= kJack) return false;
    return FindPartnerEntry(false) && OwnTopOfCurSuit(Done);
}

bool DoubletonUnderLongHand(bool& Done, LongSuitFacts&)
{
    if (His(3) < kTen || OwnRankInCurSuit(1) < kTen || !OwnHoldsExactly(CurSuit, 2) || HandSuitLenOf(CurSuit) < 6) return false;
    return DecideHeldTop(Done);
}

bool LowToPartnersAce(bool& Done, LongSuitFacts&) { return His(1) == kAce && DecideLowestCard(Done); }

bool JackThirdTop(bool& Done, LongSuitFacts&) { return OwnRankInCurSuit(3) >= kJack && OwnTopOfCurSuit(Done); }

// Void: no card here, the last trick's suit is looked at next; else the top.
bool TopOrLastTricksSuit(bool& Done, LongSuitFacts& f)
{
    if (!Holds()) {
        CurSuit = f.L;
        return true;
    }
    DecideHeldTop(Done);
    return true;
}

// ---- Stage B: the long suit without the side's ace.

bool JackUnderPartnersTopAfterHonours(bool& Done, LongSuitFacts&)
{
    if (LongSuitNT == 0 || His(1) < kKing || !PartnerHoldsAtLeast(CurSuit, 2) || PlayedRankOf(CurSuit, 1) < kKing) return false;
    return OwnRankInCurSuit(1) == kJack && His(2) != kQueen && DecideHeldTop(Done);
}

bool TopUnderPartnersWinnerCardOut(bool& Done, LongSuitFacts&)
{
    if (LongSuitNT == 0 || !Holds() || OneMoreTrickDefeats() || !PartnerWins() || His(1) != OwnRankInCurSuit(1) + 2) return false;
    return RankStillOutIn(CurSuit, OwnRankInCurSuit(1) + 1) && CombinedSuitLen() < 9 && DecideHeldTop(Done);
}

bool FinesseTowardPartnerFirst(bool& Done, LongSuitFacts&)
{
    if (LongSuitNT == 0 || !FindFinesseTowardPartner(false) || CrossruffPlan(false)) return false;
    if (OwnRankInCurSuit(1) != His(2) - 1 || !PartnerMatchesLength()) return false;
    ChosenSuit = CurSuit;
    LdToPartnerF = true;
    return DecideHeldTop(Done);
}

// ---- Stage C: a suit to cash, or the development suit's entry.

bool CashingSuitTop(bool& Done, LongSuitFacts&) { return CurSuit != 0 && ChooseCashingSuit(false) && DecideHeldTop(Done); }

bool SingletonBesideDevSuitKing(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (cs == 0 || SideDealtTopHonours(cs, false) || !HasMasterIn(cs) || !FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit)) return false;
    if (!IsSuit(DevSuit) || OwnRank(DevSuit, 1) != kKing || PartnerHeldCount(DevSuit) > 1 || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!SideDealtTopHonours(s, false) || PartnerTop(s, 3) < kJack || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = s;
    KeepSuit = DevSuit;
    return true;
}

// ---- Stage D: the long suit itself (CurSuit set).

bool LaterRulesRunLongMaster(bool& Done, LongSuitFacts& f)
{
    const i32 cs = CurSuit;
    if (f.N < 5 || DealtCountOf(cs) < 4 || !HasMasterCard()) return false;
    if (!HasTwoTopWinners() && !(PartnerHoldsAtLeast(cs, 2) && PartnerWins() && FindSuitToCash(cs) == 0)) return false;
    PlanSuits[0] = cs;
    LaterLeadRules(Done);
    return true;
}

bool FinesseTowardPartnerNoEntry(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (Holds() && CombinedSuitLen() >= 9 && SideDealtTopHonours(cs, false)) return false;
    if (FindSuitToCash(cs) != 0 || HasEntrySuitOutside(false) || !FindFinesseTowardPartner(false)) return false;
    ChosenSuit = CurSuit;
    LdToPartnerF = true;
    return DecideHeldTop(Done);
}

bool ShortHonourUnblockMarkedSuit(bool& Done, LongSuitFacts&)
{
    return Holds() && OwnHeld(CurSuit) <= 2 && OwnRankInCurSuit(1) >= kJack && IsCurSuitSideLong() && PartnerWins() && DecideHeldTop(Done);
}

bool TouchingTopsUnderLongerPartner(bool& Done, LongSuitFacts&)
{
    if (!Holds() || OwnRankInCurSuit(2) >= kTen || !PartnerWins() || !PartnerMatchesLength()) return false;
    const bool touch = RanksTouch(OwnRankInCurSuit(1), His(1)) || (OwnRankInCurSuit(1) == His(2) - 1 && His(1) == His(2) + 1);
    return touch && DecideHeldTop(Done);
}

bool TenSecondMarkedSuitTop(bool& Done, LongSuitFacts&)
{
    return Holds() && OwnRankInCurSuit(2) >= kTen && PartnerWins() && PartnerMatchesLength() && IsCurSuitSideLong() && DecideHeldTop(Done);
}

bool MasterNearlyRunOutTop(bool& Done, LongSuitFacts&)
{
    if (!Holds() || !PartnerShorterInSuit() || !HasMasterCard() || PlayedPlusSideLen() < 12) return false;
    return !MasterPlusOtherWinner() && DecideHeldTop(Done);
}

bool TenUnderPartnersTouchingTops(bool& Done, LongSuitFacts&)
{
    if (!Holds() || !PartnerWins() || !PartnerMatchesLength() || His(1) != His(2) + 1 || His(2) == OwnRankInCurSuit(1) + 1) return false;
    return OwnRankInCurSuit(1) >= kTen && PlayedRankOf(CurSuit, 2) >= kTen && IsCurSuitSideLong() && DecideHeldTop(Done);
}

bool UnmarkedSuitBesidePartnerTops(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (IsCurSuitSideLong() || PlayedRankOf(cs, 2) < kJack || PlayedAtLeast(cs, 5) || DealtRankOf(cs, 3) < kEight || His(2) < kEight) return false;
    if (!PartnerWins() || !RankStillOutIn(cs, His(1) - 1) || !PartnerMatchesLength() || !FindUnmarkedSuitToLead()) return false;
    return DecideLowestCard(Done);
}

bool TouchingPartnersSecondTop(bool& Done, LongSuitFacts&)
{
    return RanksTouch(OwnRankInCurSuit(1), His(2)) && PartnerWins() && PartnerMatchesLength() && DecideHeldTop(Done);
}

bool KingDoubletonPlanBesideLongSuit(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!LevelFiveOrLower() || !Holds() || His(3) != kQueen || !PartnerWins() || LhoTargetWithPartnerKingFive()) return false;
    if (!IsSuit(DevSuit) || HasMasterIn(DevSuit) || PartnerTop(DevSuit, 1) >= kQueen || !NothingPlayedInSuit(DevSuit)) return false;
    const i32 x = FindKingDoubletonShortFit();
    if (x <= 0 || x == cs || x == DevSuit || PartnerTop(x, 2) != kTen || CombinedSuitLenOf(x) < 6) return false;
    ChosenSuit = x;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = x;
    SetDeclarerLeadPlan(CurSeat, x, false);
    return true;
}

bool NineFourUnderPartnersQueenThird(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!Prefs.Advanced || !OwnHoldsExactly(cs, 4) || OwnRankInCurSuit(1) != kNine || His(3) != kQueen || !NothingPlayedInSuit(cs)) return false;
    if (!RankStillOutIn(cs, kJack) || !RankStillOutIn(cs, kTen) || !PartnerLacksMasterOutside(ChosenSuit, false) || !PartnerMatchesLength())
        return false;
    if (FindSuitToCash(ChosenSuit) != 0 && !MakesContractWith(PartnerSuitLen(false))) return false;
    return PartnerTop(ChosenSuit, PartnerSuitLen(false)) < DealtRankOf(ChosenSuit, 4) && DecideHeldTop(Done);
}

bool OpeningSuitFirstAtTrickTwo(bool& Done, LongSuitFacts& f)
{
    const i32 cs = CurSuit, o = OpeningLd.Suit;
    if (!Prefs.Advanced || f.N != 1 || His(1) < kKing || His(2) != kEight || !PartnerHoldsAtLeast(cs, 7)) return false;
    if (OwnRankInCurSuit(1) < kKing || OwnRankInCurSuit(2) != kTen || !OwnHoldsAtLeast(cs, 3)) return false;
    if (OpeningLd.Rank < kThree || OpeningLd.Rank > kFive || !IsMajorSuit(o) || CombinedSuitLenOf(o) < 5 || OwnRank(o, 1) < kJack) return false;
    if (!PartnerLacksMasterOutside(LongFitSuit, false)) return false;
    PlanSuits[0] = cs;
    SetDeclarerLeadPlan(CurSeat, cs, false);
    ChosenSuit = o;
    return DecideHeldTop(Done);
}

bool LowTowardPartnersWinner(bool& Done, LongSuitFacts&)
{
    return Holds() && PartnerWins() && !LhoTargetWithPartnerKingFive() && DecideLowestCard(Done);
}

bool SingletonToPartnersOnlyWinner(bool& Done, LongSuitFacts& f)
{
    if (!Prefs.Advanced || !PartnerIsTheDummy() || f.N < 8 || !Holds() || !PartnerHoldsAtLeast(CurSuit, 1)) return false;
    return SingletonToPartnerOnlyWinner() && DecideHeldTop(Done);
}

// A one-level contract, both hands void in the development suit: cash what
// is all the side's, or cross to partner; else the last trick's suit next.
// Ends the rules.
bool OneLevelBothVoidInDevSuit(bool& Done, LongSuitFacts& f)
{
    TCallRec fourth;
    SideFourthBid(fourth);
    if (!ContractLevelIs('1') || fourth.Level != '1' || !IsSuit(DevSuit) || PlayedAtLeast(DevSuit, 9)) return false;
    if (OwnHoldsAtLeast(DevSuit, 1) || !PartnerVoidIn(DevSuit)) return false;
    if (FindSuitAllOursToCash() && DecideHeldTop(Done)) return true;
    if (FindPartnerEntry(false) && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    CurSuit = f.L;
    return true;
}

bool CashingSuitWhileHolding(bool& Done, LongSuitFacts&) { return Holds() && ChooseCashingSuit(false) && DecideHeldTop(Done); }

bool AceThirdUnderPartnersQueen(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!Prefs.Advanced || !OwnHoldsAtLeast(cs, 3) || OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(3) >= kTen || PlayedAtLeast(cs, 4)) return false;
    const i32 n = CombinedSuitLen();
    if (His(1) != kQueen || His(2) < kTen || !RankStillOutIn(cs, kKing) || !PartnerMatchesLength() || n < 8 || n > 11) return false;
    return DecideLowestCard(Done);
}

// ---- Stage E: no master in the long suit. Ends the routine.

bool DevSuitSecondCardLate(bool& Done, LongSuitFacts& f)
{
    if (!Prefs.Advanced || f.N < 10 || !FindUnledAceSuit() || !DevSuitOneStopperOut()) return false;
    // Guards against naming an empty slot: the second card must be there.
    if (OwnRank(DevSuit, 2) == 0) return false;
    CurSuit = DevSuit;
    ChosenSuit = DevSuit;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

bool LongFitWithEntryLowOrTop(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (cs == 0 || IsCurSuitSideLong() || PlayedAtLeast(cs, 4) || CombinedSuitLen() < 8 || His(1) < kTen || OwnRankInCurSuit(1) < kTen) return false;
    if (PartnerMatchesLength() || !HasEntrySuitOutside(false) || !LowOrTopInCurSuit(Done)) return false;
    PlanSuits[0] = cs;
    return true;
}

bool KnockOutLastMaster(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (cs == 0 || !OwnHoldsAtLeast(cs, 2) || !PartnerVoidIn(cs) || CombinedSuitLen() < 8 || OneMoreTrickDefeats()) return false;
    if (PlayedPlusSideLen() != 12 || SideHasMasterCard() || !HasEntrySuitOutside(false)) return false;
    ChosenSuit = cs;
    return DecideHeldTop(Done);
}

// The dummy's long suit headed by its king: with a short honour doubleton
// the top after the low-card check; otherwise decided with the lowest card
// (the rule leaves the card open: the lowest keeps the dummy's suit alive).
bool DummyKingLongSuit(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!Holds() || cs != DummyShape.LongSuit || !PartnerIsTheDummy() || CombinedSuitLen() < 7 || His(1) != kKing) return false;
    if (!(His(4) == kEight || (His(4) == kSeven && DealtRankOf(cs, 2) >= kEight))) return false;
    if (DealtCountOf(cs) <= 2 && DealtRankOf(cs, 1) >= kTen && ChooseLowestCd()) {
        ChosenSuit = cs;
        return DecideHeldTop(Done);
    }
    ChosenSuit = cs;
    ChosenCardIdx = OwnHeld(cs);
    Done = true;
    return true;
}

bool MarkedSuitAfterQueenGone(bool& Done, LongSuitFacts& f)
{
    const i32 cs = CurSuit;
    if (!LevelFiveOrLower() || f.N >= 6 || !IsCurSuitSideLong() || !SideDealtTopHonours(cs, false) || !OwnHoldsAtLeast(cs, 3)) return false;
    if (PlayedRankOf(cs, 3) != kQueen || !IsOneOfTopFiveOut(0)) return false;
    if (!(FindSuitToCash(cs) > 0 || FindSuitBesideKingSuit())) return false;
    return LowOrTopInCurSuit(Done);
}

bool CrossToPartnersRunningSuit(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (cs == 0 || Holds() || !PartnerWins() || !PartnerHoldsAtLeast(cs, 2) || PlayedPlusSideLen() < 12) return false;
    if (!FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    const i32 c = ChosenSuit;
    if (OwnHoldsExactly(c, 2) && !HasTwoTopWinnersInChosenSuit() && PartnerHasTwoTopWinnersInChosenSuit() && PartnerHoldsAtLeast(c, 3) &&
        AreRanksEquivalentIn(PartnerTop(c, 2), PartnerTop(c, 3), c))
        ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool LastTricksSuitNext(bool&, LongSuitFacts& f)
{
    CurSuit = f.L;
    return true;
}

// ---- Stage F: CurSeat's top in the long suit is the master.

bool DuckSecondHonourKingOut(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (CombinedSuitLen() >= 9 || His(1) >= kTen || !RankStillOutIn(cs, kKing) || FindPartnerEntry(false) || OwnRankInCurSuit(2) < kJack) return false;
    ChosenCardIdx = OwnRankInCurSuit(3) < kTen ? 2 : 3;
    ChosenSuit = cs;
    Done = true;
    return true;
}

bool RhoOutEarlyNoLead(bool&, LongSuitFacts&)
{
    return RhoOutOfSuit() && !PlayedAtLeast(CurSuit, 4) && !MakesContractWith(1);
}

bool SixCardKingSecondLowOrTop(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!NothingPlayedInSuit(cs) || !OwnHoldsAtLeast(cs, 6) || OwnRankInCurSuit(2) != kKing || CombinedSuitLen() != 8) return false;
    if (!RankStillOutIn(cs, kQueen) || !RankStillOutIn(cs, kJack) || !RankStillOutIn(cs, kTen) || FindSuitToCash(cs) != 0) return false;
    return LowOrTopInCurSuit(Done);
}

bool MarkedSuitOfPartnersTwoSuiter(bool& Done, LongSuitFacts&)
{
    if (!PartnerHasTwoSuitsNoTrump() || !IsSuit(DevSuit) || PartnerHeldCount(DevSuit) != BidSeatCurSuitLen()) return false;
    if (!FindOtherMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 m = ChosenSuit;
    if (!OwnHoldsAtLeast(m, 2) || OwnRank(m, 1) < kKing || DealtCountOf(m) > 2 || !PartnerHoldsAtLeast(m, 4)) return false;
    if (PartnerTop(m, 1) < kKing || PartnerTop(m, 2) != kJack || FindPartnerEntry(true)) return false;
    return DecideHeldTop(Done);
}

bool WinnerMemoSuitEightFit(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != cs || !WinnerMemo.Flag || CombinedSuitLen() != 8) return false;
    if (!PartnerHoldsAtLeast(cs, 2) || His(1) >= kTen || !PlayedExactly(cs, 4) || !HasMasterInOtherSideSuit(true, false)) return false;
    return LowOrTopInCurSuit(Done);
}

bool AceQueenSixFreshSuit(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (!NothingPlayedInSuit(cs) || !OwnHoldsAtLeast(cs, 6) || OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(2) != kQueen) return false;
    if (PartnerHeldCount(cs) > 2 || His(1) >= kJack || OppFirstBidByLHO()) return false;
    return LowOrTopInCurSuit(Done);
}

// The long fit elsewhere, untouched and strong, partner void in it: plan it
// and let the later lead rules decide. Ends the rules.
bool LaterRulesForLongFit(bool& Done, LongSuitFacts&)
{
    const i32 lf = LongFitSuit;
    if (!IsSuit(lf) || lf == CurSuit || !NothingPlayedInSuit(lf) || !SideDealtTopHonours(lf, false) || !PartnerVoidIn(lf)) return false;
    if (!PartnerLacksMasterOutside(lf, false)) return false;
    PlanSuits[0] = lf;
    LaterLeadRules(Done);
    return true;
}

bool PartnerLeadsLongFitThroughTarget(bool& Done, LongSuitFacts& f)
{
    const i32 cs = CurSuit;
    if (LongFitSuit != cs || cs <= 0 || !NothingPlayedInSuit(cs) || OwnRankInCurSuit(2) != kKing || OwnRankInCurSuit(3) >= kJack || His(1) >= kTen) return false;
    if (RhoLetter() != TargetOpponent || !FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    PlanSuits[0] = LongFitSuit;
    SetDeclarerLeadPlan(f.P, LongFitSuit, true);
    return true;
}

bool LongFitNoTargetLowOrTop(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    if (LongFitSuit != cs || cs <= 0 || LongestSuitLen() < 6 || !NothingPlayedInSuit(cs) || OwnRankInCurSuit(3) >= kJack || His(1) >= kQueen) return false;
    if (TargetOpponent != 'b' || !LowOrTopInCurSuit(Done)) return false;
    PlanSuits[0] = LongFitSuit;
    return true;
}

bool PartnerEntrySuitBeforeDevSuit(bool& Done, LongSuitFacts& f)
{
    const i32 cs = CurSuit;
    if (LongFitSuit != 0 || IsGameReached() || !IsSuit(DevSuit) || DevSuit == cs || PlayedAtLeast(DevSuit, 2)) return false;
    if (OppOutOfSuitOf(DevSuit) || OneMoreTrickDefeats() || f.N != 2 || !HasMasterIn(cs) || HasTwoTopWinners() || PartnerWins()) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 c = ChosenSuit;
    if (c == cs || c == DevSuit || HasTwoTopWinnersInChosenSuit() || PartnerHasTwoTopWinnersInChosenSuit()) return false;
    if (OwnRank(c, 1) < kJack || !NothingPlayedInSuit(c)) return false;
    SuitMemo = cs;
    return DecideHeldTop(Done);
}

bool CashLongSuitTop(bool& Done, LongSuitFacts&)
{
    const i32 cs = CurSuit;
    ChosenSuit = LongSuitNT;
    if (!DecideHeldTop(Done)) return false;
    if (OwnRankInCurSuit(2) >= kNine && PartnerHeldCount(cs) <= 1 && PlayedAtLeast(cs, 7) && PlayedRankOf(cs, 3) >= kTen && RhoOutOfSuit() &&
        SideDealtTopHonours(cs, false)) {
        PlanSuits[0] = cs;
        LeadPlan.DeclSuit = cs;
        LeadPlan.DeclSeat = CurSeat;
    }
    return true;
}

const RuleFn<LongSuitFacts> kStageA[] = {
    CrossToPartnerMasterForGame, QueenThirdTop, TenUnderPartnersAceHonour, UnblockUnderPartnersLongSuit,
    DoubletonUnderLongHand,      LowToPartnersAce, JackThirdTop,           TopOrLastTricksSuit,
};
const RuleFn<LongSuitFacts> kStageB[] = {JackUnderPartnersTopAfterHonours, TopUnderPartnersWinnerCardOut};
const RuleFn<LongSuitFacts> kStageC[] = {CashingSuitTop, SingletonBesideDevSuitKing};
const RuleFn<LongSuitFacts> kStageD[] = {
    LaterRulesRunLongMaster,        FinesseTowardPartnerNoEntry,   ShortHonourUnblockMarkedSuit,  TouchingTopsUnderLongerPartner,
    TenSecondMarkedSuitTop,         MasterNearlyRunOutTop,         TenUnderPartnersTouchingTops,  UnmarkedSuitBesidePartnerTops,
    TouchingPartnersSecondTop,      KingDoubletonPlanBesideLongSuit, NineFourUnderPartnersQueenThird, OpeningSuitFirstAtTrickTwo,
    LowTowardPartnersWinner,        SingletonToPartnersOnlyWinner, OneLevelBothVoidInDevSuit,     CashingSuitWhileHolding,
    AceThirdUnderPartnersQueen,
};
const RuleFn<LongSuitFacts> kStageE[] = {
    DevSuitSecondCardLate, LongFitWithEntryLowOrTop, KnockOutLastMaster,          DummyKingLongSuit,
    MarkedSuitAfterQueenGone, CrossToPartnersRunningSuit, LastTricksSuitNext,
};
const RuleFn<LongSuitFacts> kStageF[] = {
    DuckSecondHonourKingOut,      RhoOutEarlyNoLead,        SixCardKingSecondLowOrTop,     MarkedSuitOfPartnersTwoSuiter,
    WinnerMemoSuitEightFit,       AceQueenSixFreshSuit,     LaterRulesForLongFit,          PartnerLeadsLongFitThroughTarget,
    LongFitNoTargetLowOrTop,      PartnerEntrySuitBeforeDevSuit, CashLongSuitTop,
};

// Stage A's entry: the long suit is good and six or seven long in the dummy,
// or the rules have acted on it before, and one hand holds its ace.
bool SideAceInLongSuit()
{
    const i32 ls = LongSuitNT;
    if (!IsSuit(ls)) return false;
    if (!GoodSuitSixOrSevenLong() && !NTAddSuitF) return false;
    return OwnRank(ls, 1) == kAce || PartnerTop(ls, 1) == kAce;
}

} // namespace

void NTLongSuitRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    LongSuitFacts f;
    f.P = PartnerOf(CurSeat);
    f.L = LeadCard.Suit;
    f.N = CardsPlayedByCurSeat();
    CurSuit = LongSuitNT;
    ChosenSuit = LongSuitNT;

    if (SideAceInLongSuit()) {
        FirstThatFires(kStageA, Done, f);
        NTAddSuitF = true;
        return;
    }
    if (!FirstThatFires(kStageB, Done, f) && !FinesseTowardPartnerFirst(Done, f)) CurSuit = LongSuitNT;
    if (Done) return;

    if (!FirstThatFires(kStageC, Done, f)) ChosenSuit = CurSuit;
    if (Done) return;

    if (CurSuit != 0 && FirstThatFires(kStageD, Done, f)) return;
    if (Done) return;

    if (CurSuit == 0 || !Holds() || !HasMasterIn(CurSuit)) {
        FirstThatFires(kStageE, Done, f);
        return;
    }
    FirstThatFires(kStageF, Done, f);
}

} // namespace kestrix
