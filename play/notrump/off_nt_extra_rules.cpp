// The declaring side's extra notrump lead rules: the five-card suit planned
// at a low level, the suits whose ace the opponents hold, the side's
// ace-marked long suit, and the closing rules that finesse toward partner or
// keep the winner memo. They choose the card, hand the lead to the later
// lead rules or the card-in-suit rules, or tell the caller to stop (a tenace
// suit noted for the side) or to skip part of its own rules.
#include <cstddef>

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/notrump/is_strong_side_long_suit.h"
#include "play/notrump/kqx_opposite_nine_five.h"
#include "play/notrump/move_to_longer_ace_marked_suit.h"
#include "play/predicates/safety_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/clear_ace_suit_mark.h"
#include "play/predicates/count_own_winning_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/find_long_suit_partner_wins_matching.h"
#include "play/predicates/find_seven_card_suit_with_winners.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_aj_ten_split_finesse.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/winner_memo.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// Where the lead goes after a rule of these blocks has acted: on to the next
// rule, to the closing rules, or out of the routine.
enum class Next { On, Closing, End };

struct ExtraFacts {
    i32 Partner = 0;
    bool MarkedAny = false;  // some ace-headed long suit of the side is marked
    i32 PrevSuit = 0;        // the suit of the card that won the last trick
    i32 MarkedSuit = 0;      // the side's longest marked suit (third block on)
    i32 BidHonourSuit = -1;  // a suit the side bid with the jack or better in the bidder's hand
    bool* StopF = nullptr;
    bool* SkipF = nullptr;
};

using ExtraRule = Next (*)(bool& Done, ExtraFacts& f);

// Runs the rules in order while nothing is decided; a rule that acts says
// where the lead goes next, `after` when none did or one decided.
template <std::size_t N>
Next RunRules(const ExtraRule (&rules)[N], bool& Done, ExtraFacts& f, Next after)
{
    for (ExtraRule rule : rules) {
        if (Done) return after;
        const Next n = rule(Done, f);
        if (n != Next::On) return n;
    }
    return after;
}

bool LowLevelOrMargin() { return TrickMargin > 0 || ContractLevel() <= 3; }
bool OppsHoldAceOf(i32 s) { return !RankAccountedForInSuit(s, kAce); }
bool OwnTopTwoEquivalent(i32 s) { return OwnHoldsAtLeast(s, 2) && AreRanksEquivalentIn(OwnRank(s, 1), OwnRank(s, 2), s); }
bool SideLacksMasterOfCurSuit() { return !SideHasMasterCard(); }
bool MakesWithWinningSuits() { return MakesContractWith(CountPartnerWinningSuits() + CountOwnWinningSuits()); }

// The top card of CurSuit through the top-card picker, which takes its
// seat from SavedSeat: here the leader.
bool TopOfCurSuit(bool& Done)
{
    CursorScope keepSaved(SavedSeat);
    SavedSeat = CurSeat;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// ---- The five-card suit planned at the one or two level ----

Next PlanFiveCardSuitLowLevel(bool& Done, ExtraFacts& f)
{
    const i32 five = FiveCdSuit, fit = LongFitSuit;
    if (!(!PlayedAtLeast(five, 2) || (PartnerHasTwoSuitsNoTrump() && HoldsAtLeast(f.Partner, five, 1)))) return Next::On;
    if (!OwnHoldsAtLeast(five, 1) || CardsPlayedByCurSeat() < 6 || LoneMasterWithoutEntry()) return Next::On;
    const bool fitFirst = !f.MarkedAny && IsSuit(fit) && fit != five && SideDealtTopHonours(fit, false) &&
                          PlayedRankOf(fit, 2) < kQueen && PlayedAtLeast(five, 2) && OwnHoldsAtLeast(fit, 1) &&
                          (MakesContractWith(2) || (MakesContractWith(3) && RankAccountedForInSuit(fit, kJack)));
    PlanSuits[0] = fitFirst ? fit : five;
    LaterLeadRules(Done);
    return Next::End;
}

// ---- A suit whose ace the opponents hold ----

Next ShortHonoursUnderOutAce(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (OwnRank(s, 1) == kAce || RankOf(f.Partner, s, 1) == kAce || RankPlayedIn(s, kAce)) return Next::On;
    if (PlayedAtLeast(s, 4) || OwnRank(s, 1) < kTen || OwnHoldsAtLeast(s, 3)) return Next::On;
    return DecideHeldTop(Done) ? Next::End : Next::On;
}

Next FinesseTowardPartnerBesideMemoSuit(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (RankOf(f.Partner, s, 1) < kQueen || ContractLevel() >= 6 || SuitContract || !WinnerMemoNamesLeaderIn(s)) return Next::On;
    if (RankOf(f.Partner, s, 1) >= OwnRank(s, 1) || !OwnHoldsAtLeast(s, 2) || PartnerLongerInSuitOf(s)) return Next::On;
    if (!FindSuitMissingOnlyAce() || PartnerSuitLenCounted(true) >= CurSeatSuitLenOf(ChosenSuit)) return Next::On;
    if (FindSuitToCash(ChosenSuit) != 0 || !FindFinesseTowardPartner(false) || CurSuit == ChosenSuit) return Next::On;
    return LowOrTopInCurSuit(Done) ? Next::End : Next::On;
}

Next PlanDummyLongFiveCardSuit(bool& Done, ExtraFacts& f)
{
    const i32 five = FiveCdSuit, prev = f.PrevSuit;
    if (LongFitSuit != five || PlayedAtLeast(five, 1) || SuitContract || DummyShape.LongSuit != five) return Next::On;
    if (!SideDealtTopHonours(five, false) || !IsSuit(prev) || prev == ChosenSuit) return Next::On;
    if (OwnHoldsAtLeast(prev, 1) || HoldsAtLeast(f.Partner, prev, 1)) return Next::On;
    if (HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) return Next::On;
    if (!OppsDefeatWith(14 - PlayedCountOf(prev), false)) return Next::On;
    PlanSuits[0] = five;
    LaterLeadRules(Done);
    return Next::End;
}

Next LowTowardPartnerTen(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (RankOf(f.Partner, s, 1) < kTen) return Next::On;
    if (WinnerMemoNamesLeaderIn(s) && RankOf(f.Partner, s, 1) > OwnRank(s, 1) && OwnHoldsAtLeast(s, 2) &&
        PartnerLongerInSuitOf(s))
        return Next::On;
    if (FindSuitMissingOnlyAce() && PartnerSuitLenCounted(true) > CurSeatSuitLenOf(ChosenSuit)) return Next::On;
    return DecideLowestCard(Done) ? Next::End : Next::On;
}

Next LowWhenNearlyRunOut(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (!PlayedAtLeast(s, 8) || HoldsAtLeast(f.Partner, s, 1) || OwnRank(s, 1) < kTen) return Next::On;
    if (!OwnHoldsAtLeast(s, 2) || OwnRank(s, 2) >= kTen || !IsOneTopHonourOut(false, true)) return Next::On;
    return DecideLowestCard(Done) ? Next::End : Next::On;
}

Next LowTowardDummyLongFiveCardSuit(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (ContractLevel() >= 6 || PlayedAtLeast(s, 1) || !PartnerIsTheDummy() || s != DummyShape.LongSuit) return Next::On;
    if (!HoldsAtLeast(f.Partner, s, 5) || OwnRank(s, 2) != kTen || s != FiveCdSuit || RankAccountedForInChosen(kAce)) return Next::On;
    if (DealtRankOf(s, 2) < kNine || !PartnerLacksMasterOutside(s, false)) return Next::On;
    return DecideLowestCard(Done) ? Next::End : Next::On;
}

Next FinesseWhenRhoShowedOut(bool& Done, ExtraFacts&)
{
    const i32 s = ChosenSuit;
    if (FindSuitToCash(s) != 0 || !PlayedAtLeast(s, 1) || LhoOutOfChosenSuit() || !OppOutOfSuitOf(s)) return Next::On;
    if (!FindFinesseTowardPartner(false)) return Next::On;
    LeadCdInSuitRules(Done);
    return Next::End;
}

Next SingletonAceToPartnersLongSuit(bool& Done, ExtraFacts& f)
{
    if (ContractLevel() > 2 || HasMasterIn(ChosenSuit) || !FindSingletonAce(true)) return Next::On;
    const i32 s = ChosenSuit;
    if (!HoldsAtLeast(f.Partner, s, 4) || RankOf(f.Partner, s, 1) < kKing || PartnerHasTwoTopWinnersInChosenSuit()) return Next::On;
    return DecideHeldTop(Done) ? Next::End : Next::On;
}

Next TopOfSuitMissingAce(bool& Done, ExtraFacts&)
{
    if (FindOtherMarkedSuitOppsHoldAce() || FindSuitMissingOnlyAce()) DecideHeldTop(Done);
    return Next::End;
}

// ---- The side's marked long suit, before the level and margin split ----

Next RunFiveCardSuitAfterMarkedSuit(bool& Done, ExtraFacts& f)
{
    const i32 five = FiveCdSuit;
    if (CardsPlayedByCurSeat() < 4 || !IsSuit(five)) return Next::On;
    if (CombinedSuitLenOf(f.MarkedSuit) != SideSuitLenOf(f.MarkedSuit) || !PartnerLacksMasterOutside(five, false)) return Next::On;
    if (!FindSharedSuitLackingMaster(false) || !FindSharedSuitNoMaster() || !FindMasterSuitBeforeLoser()) return Next::On;
    CurSuit = five;
    PlanSuits[0] = five;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return Next::Closing;
}

Next NoteTenaceAfterLowOpeningLead(bool&, ExtraFacts& f)
{
    CurSuit = f.MarkedSuit;
    if (IsCurSuitSideLong() || CardsPlayedByCurSeat() != 1 || OppsDefeatWith(1, false) || !LowLevelOrMargin()) return Next::On;
    if (FindAQTenaceSuit(0) == 0) return Next::On;
    const i32 t = ChosenSuit;
    if (t == OpeningLd.Suit || !IsSuit(OpeningLd.Suit) || OpeningLd.Leader != LhoLetter() || OpeningLd.Rank > kFive || !OppsHoldAceOf(OpeningLd.Suit)) return Next::On;
    CurSuit = t;
    RememberSuitForSide();
    ClearWinnerMemo();
    CurSuit = f.PrevSuit;
    *f.StopF = true;
    return Next::End;
}

Next MarkedSuitLongForSide(bool&, ExtraFacts& f)
{
    CurSuit = f.MarkedSuit;
    return IsCurSuitSideLong() ? Next::Closing : Next::On;
}

Next SkipWithTenaceSuit(bool&, ExtraFacts& f)
{
    if (OppsDefeatWith(1, false) || !LowLevelOrMargin() || FindAQTenaceSuit(0) == 0) return Next::On;
    *f.SkipF = true;
    return Next::Closing;
}

// ---- Advanced play at an exact margin: the marked suit whose ace is out ----

Next EnterPartnerBesideHonours(bool& Done, ExtraFacts& f)
{
    const i32 c = CurSuit;
    if (OwnRank(c, 1) < kQueen || RankOf(f.Partner, c, 1) < kQueen || !HoldsAtLeast(f.Partner, c, 2)) return Next::On;
    if (!OppFirstBidByRHO() || !FindPartnerEntry(false) || f.BidHonourSuit == ChosenSuit) return Next::On;
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclSeat = f.Partner;
    CurSuit = ChosenSuit;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return Next::On;
}

Next DropShortMarkUnderKing(bool&, ExtraFacts& f)
{
    const i32 c = CurSuit;
    if (!OppsHoldAceOf(c) || !RankAccountedFor(kKing) || PlayedRankOf(c, 1) == kKing || CombinedSuitLen() > 6) return Next::On;
    const bool weak = (OwnRank(c, 1) < kQueen && RankOf(f.Partner, c, 2) < kQueen) ||
                      (OwnRank(c, 2) < kQueen && RankOf(f.Partner, c, 1) < kQueen);
    if (!weak) return Next::On;
    ClearAceSuitMark();
    CurSuit = f.PrevSuit;
    return Next::End;
}

bool BothTopsQueenUp(i32 s, i32 partner) { return OwnRank(s, 1) >= kQueen && RankOf(partner, s, 1) >= kQueen; }

Next LowOrTopAfterLhoBid(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (!BothTopsQueenUp(s, f.Partner) || !OwnHoldsAtLeast(s, 2) || OwnRank(s, 2) >= kJack || !PartnerLongerInSuit()) return Next::On;
    if (!OppsHoldAceOf(CurSuit) || !OppFirstBidByLHO() || SideHCPOfCurSeat() < 27) return Next::On;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return Next::On;
}

Next TopTowardLongerPartner(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (!BothTopsQueenUp(s, f.Partner) || !OwnHoldsAtLeast(s, 2) || !PartnerLongerInSuit() || !OppsHoldAceOf(CurSuit)) return Next::On;
    TopOfCurSuit(Done);
    return Next::On;
}

Next LowTowardPartnersHigherTop(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (OwnRank(s, 1) >= RankOf(f.Partner, s, 1) || f.BidHonourSuit == s) return Next::On;
    return DecideLowestCard(Done) ? Next::Closing : Next::On;
}

Next LowUnderPartnersTouchingSingleton(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    const i32 own = OwnRank(s, 1), his = RankOf(f.Partner, s, 1);
    if (own == 0 || his == 0 || (own - his != 1 && his - own != 1)) return Next::On;
    if (!HoldsExactly(f.Partner, s, 1) || !OwnHoldsAtLeast(s, 2)) return Next::On;
    DecideLowestCard(Done);
    return Next::On;
}

Next LowToPartnersEntryForQueenSecond(bool& Done, ExtraFacts& f)
{
    if (!KQxOppositeNineFive() || !FindPartnerEntry(true) || !DecideLowestCard(Done)) return Next::On;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = ChosenSuit;
    PlanSuits[0] = f.MarkedSuit;
    return Next::On;
}

Next LowInBlockedFiveCardSuit(bool& Done, ExtraFacts&)
{
    if (FindBlockedFiveCardSuit()) DecideLowestCard(Done);
    return Next::On;
}

Next PlanSevenCardSuitAtThreeLevel(bool& Done, ExtraFacts& f)
{
    const i32 c = CurSuit;
    if (ContractLevel() != 3 || CombinedSuitLen() >= 6 || DealtRankOf(c, 2) != kQueen || !OppsHoldAceOf(c)) return Next::On;
    if (OpeningLd.Suit != c || OpeningLd.Rank < kSix || OpeningLd.Rank > kNine) return Next::On;
    if (PlayedAtLeast(c, 6) || PlayedRankOf(c, 2) < kTen || RankOf(f.Partner, ChosenSuit, 1) >= kTen) return Next::On;
    if (!FindSevenCardSuitWithWinners()) return Next::On;
    const i32 s = ChosenSuit;
    if (RankAccountedForInChosen(kJack) || RankOf(f.Partner, s, 1) != kNine || DealtCountOf(s) > 3) return Next::On;
    ChooseTopCd(Done);
    PlanSuits[0] = s;
    PlanActiveF = true;
    MarkSuitForSide();
    RememberSuitForSide();
    return Next::On;
}

Next SkipAgainstLowOpeningLead(bool&, ExtraFacts& f)
{
    const i32 s = ChosenSuit, o = OpeningLd.Suit;
    if (f.BidHonourSuit == s || !OppsHoldAceOf(s) || RankAccountedForInChosen(kKing)) return Next::On;
    if (OpeningLd.Rank > kSix || !IsSuit(o) || SideSuitLenOf(o) >= 4) return Next::On;
    *f.SkipF = true;
    return Next::Closing;
}

Next TopOfFoundSuit(bool& Done, ExtraFacts& f)
{
    if (f.BidHonourSuit != ChosenSuit) DecideHeldTop(Done);
    return Next::On;
}

// ---- The marked suit otherwise ----

bool MarkedSuitOpen() { return ChosenSuit != 0 && SideLacksMasterOfCurSuit(); }
bool FiveCardSuitElsewhere() { return IsSuit(FiveCdSuit) && FiveCdSuit != ChosenSuit; }

Next LowToPartnerForFiveCardFinesse(bool& Done, ExtraFacts& f)
{
    if (!MarkedSuitOpen() || f.PrevSuit != CurSuit || MakesWithWinningSuits() || !FiveCardSuitElsewhere()) return Next::On;
    if (!PartnerFiveCdSuitFinesse() || !FindPartnerEntry(false) || !DecideLowestCard(Done)) return Next::On;
    return Next::Closing;
}

Next TopOfTouchingDoubleton(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (!MarkedSuitOpen() || FiveCdSuit == s || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) < kJack || !HoldsAtLeast(f.Partner, s, 3)) return Next::On;
    // The two top cards: the leader's and partner's, one rank apart.
    const i32 own = OwnRank(s, 1), his = RankOf(f.Partner, s, 1);
    if (own - his != 1 && his - own != 1) return Next::On;
    DecideHeldTop(Done);
    return Next::Closing;
}

bool KingDoubletonSafe(i32 partner)
{
    const bool noKing = OwnRank(CurSuit, 1) != kKing && RankOf(partner, CurSuit, 1) != kKing;
    return noKing || !SideKingDoubletonUnsupported();
}

bool RunsFiveCardSuitAlone(i32 partner)
{
    const i32 five = FiveCdSuit;
    return IsSuit(five) && HasMasterIn(five) && !HoldsAtLeast(partner, five, 1) &&
           CurSeatSuitLenOf(five) + PlayedCountOf(five) >= 9 && OwnTopTwoEquivalent(five) && !OppOutOfSuitOf(five);
}

Next CashFiveCardSuitPartnerVoid(bool& Done, ExtraFacts& f)
{
    const i32 five = FiveCdSuit;
    if (!MarkedSuitOpen() || FiveCdSuit == ChosenSuit || RankOf(f.Partner, ChosenSuit, 1) < kTen || SideKingDoubletonUnsupported()) return Next::On;
    if (!RunsFiveCardSuitAlone(f.Partner) || FindSuitToCash(five) == 0) return Next::On;
    ChosenSuit = five;
    DecideHeldTop(Done);
    PlanSuits[0] = ChosenSuit;
    return Next::Closing;
}

Next TopWherePartnerRunsLongSuit(bool& Done, ExtraFacts& f)
{
    if (!MarkedSuitOpen() || FiveCdSuit == ChosenSuit || RankOf(f.Partner, ChosenSuit, 1) < kTen || !KingDoubletonSafe(f.Partner)) return Next::On;
    const i32 x = FindSuitToCash(CurSuit);
    if (!IsSuit(x) || FindSuitToCash(x) != 0 || PartnerLacksMasterOutside(x, false) || !FindLongSuitPartnerWinsMatching()) return Next::On;
    DecideHeldTop(Done);
    return Next::Closing;
}

Next LowUnlessFiveCardSuitRuns(bool& Done, ExtraFacts& f)
{
    if (!MarkedSuitOpen() || FiveCdSuit == ChosenSuit || RankOf(f.Partner, ChosenSuit, 1) < kTen || !KingDoubletonSafe(f.Partner)) return Next::On;
    const i32 c = CurSuit;
    if (OwnRank(c, 1) == kKing && RankOf(f.Partner, c, 1) == kQueen && !OwnHoldsAtLeast(c, 3) && !HoldsAtLeast(f.Partner, c, 3) &&
        CurSeat == DummySeat())
        return Next::On;
    const i32 five = FiveCdSuit;
    const bool sideRuns = IsSuit(five) && HasMasterIn(five) && SideSuitLenOf(five) + PlayedCountOf(five) >= 11 && !OppOutOfSuitOf(five);
    if (sideRuns || RunsFiveCardSuitAlone(f.Partner)) return Next::On;  // on to the finesse rule at once
    return DecideLowestCard(Done) ? Next::Closing : Next::On;
}

Next FinesseInFiveCardSuit(bool& Done, ExtraFacts&)
{
    if (!MarkedSuitOpen() || MakesWithWinningSuits() || !FiveCardSuitElsewhere() || !FiveCdSuitFinesse()) return Next::On;
    CurSuit = ChosenSuit;
    if (PartnerAJTenSplitFinesse())
        DecideHeldTop(Done);
    else
        LeadCdInSuitRules(Done);
    return Next::Closing;
}

Next FinesseTowardPartnersAJT(bool& Done, ExtraFacts&)
{
    if (!AdvancedLevel() || TrickMargin <= 0 || !FindPartnerAJTSuit()) return Next::On;
    CurSuit = ChosenSuit;
    LeadCdInSuitRules(Done);
    return Next::Closing;
}

Next KnockOutAceOfLongSuit(bool& Done, ExtraFacts&)
{
    if (!FindLongSuitToKnockOutAce() || PlayedAtLeast(ChosenSuit, 1) || !DecideLowestCard(Done)) return Next::On;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return Next::Closing;
}

// Partner's top card of ChosenSuit the ten or better, then the touching-tops
// suit and partner's entry (ChosenSuit) found afresh.
bool PartnerEntryTestsHold(i32 partner)
{
    return ChosenSuit != 0 && RankOf(partner, ChosenSuit, 1) >= kTen && FindTouchingTopsSuit() && FindPartnerEntry(false);
}

bool PartnerKingSecondLong(i32 partner)
{
    const i32 s = ChosenSuit;
    return DealtCountOf(s) <= 1 && RankOf(partner, s, 2) == kKing && HoldsAtLeast(partner, s, 6);
}

Next RememberPartnersKingSuit(bool&, ExtraFacts& f)
{
    if (!PartnerEntryTestsHold(f.Partner) || !PartnerKingSecondLong(f.Partner)) return Next::On;
    RememberSuitForSide();
    CurSuit = f.PrevSuit;
    return Next::End;
}

Next LeadToPartnersEntryWithPlan(bool& Done, ExtraFacts& f)
{
    if (!PartnerEntryTestsHold(f.Partner)) {
        CurSuit = f.MarkedSuit;
        return Next::Closing;
    }
    const i32 s = ChosenSuit, p = f.Partner;
    const bool jackDoubleton = HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) >= kJack && HoldsAtLeast(p, s, 4) &&
                               RankOf(p, s, 3) >= kJack && !HoldsAtLeast(p, CurSuit, 2);
    if (PartnerKingSecondLong(p) || jackDoubleton) return Next::Closing;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = p;
    CurSuit = s;
    FinesseSuit = CurSuit;
    const bool topsKingUp = OwnRank(s, 1) >= kKing && RankOf(p, s, 1) >= kKing && !OwnHoldsAtLeast(s, 3) && HoldsAtLeast(p, s, 3);
    if (!(topsKingUp && TopOfCurSuit(Done)) && ChooseLowOrTopCd() != 0) Done = true;
    return Next::Closing;
}

// ---- Closing rules ----

// What a closing rule did: nothing, chose the card (the queen check
// follows), or ended the routine at once.
enum class Closed { Pass, Chose, Ends };

using ClosingRule = Closed (*)(bool& Done, ExtraFacts& f);

Closed EndWhenDecidedOrSkipped(bool& Done, ExtraFacts& f)
{
    if (!Done && !*f.SkipF) return Closed::Pass;
    CurSuit = f.PrevSuit;
    return Closed::Ends;
}

Closed EndWhenPartnerVoidNoMaster(bool&, ExtraFacts& f)
{
    if (ChosenSuit == 0 || HoldsAtLeast(f.Partner, ChosenSuit, 1) || HasMasterCard()) return Closed::Pass;
    CurSuit = f.PrevSuit;
    return Closed::Ends;
}

Closed TopWherePartnerVoid(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit;
    if (s == 0 || s == FiveCdSuit || HoldsAtLeast(f.Partner, s, 1) || MasterAfterPlayedRunInChosen()) return Closed::Pass;
    return TopOfCurSuit(Done) ? Closed::Chose : Closed::Pass;
}

Closed TopAgainAfterWinnerMemo(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit, p = f.Partner;
    if (Prefs.Basic || s == 0 || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != s || !WinnerMemo.Flag) return Closed::Pass;
    if (OwnRank(s, 1) < kJack || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kQueen || RankOf(p, s, 3) < kNine) return Closed::Pass;
    if (TrickMargin <= 0 || LeadCard.Rank < kNine || LeadCard.Suit != s || IsStrongSideLongSuit(s) || FindSuitToCash(s) != 0)
        return Closed::Pass;
    ChosenCardIdx = 1;
    Done = true;
    return Closed::Chose;
}

Closed LowTowardPartnersAceTen(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit, p = f.Partner;
    if (Prefs.Basic || s == 0 || FiveCdSuit != -1 || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) < kTen || TrickMargin <= 0)
        return Closed::Pass;
    if (!(RankOf(p, s, 3) < kNine || OwnRank(s, 3) < kNine) || IsStrongSideLongSuit(s) || !DecideLowestCard(Done)) return Closed::Pass;
    WinnerMemo.Seat = CurSeat;
    WinnerMemo.Suit = s;
    WinnerMemo.Flag = true;
    // With equal top cards the second one leads in place of the low card.
    if (OwnTopTwoEquivalent(s)) {
        ChosenCardIdx = 2;
        return Closed::Ends;
    }
    return Closed::Chose;
}

Closed FinesseInRunningFiveCardSuit(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit, p = f.Partner;
    if (!IsSuit(s) || s != FiveCdSuit || FindSuitToCash(s) == 0 || !PlayedExactly(s, 4) || !OwnHoldsAtLeast(s, 1)) return Closed::Pass;
    if (OwnRank(s, 1) >= RankOf(p, s, 1) || OppOutOfSuitOf(s) || HasMasterCard() || PartnerTopIsWinner(true)) return Closed::Pass;
    if (!FindFinesseTowardPartner(false) || PartnerLacksMasterOutside(s, false) || !DecideLowestCard(Done)) return Closed::Pass;
    PlanRecFlag = true;
    return Closed::Chose;
}

// Partner holds more cards of `s` than the leader's held length there.
bool PartnerLongerThanHeld(i32 s, i32 partner)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    return HeldByRanks(partner, s) > BidSeatCurSuitLen();
}

Closed FinesseTowardLongerPartner(bool& Done, ExtraFacts& f)
{
    const i32 s = ChosenSuit, p = f.Partner;
    if (!IsSuit(s) || s != FiveCdSuit || !OwnHoldsAtLeast(s, 1) || !PartnerLongerThanHeld(s, p) || HasMasterIn(s)) return Closed::Pass;
    if (PartnerTopIsWinner(true) || !PartnerLacksMasterOutside(s, false) || !FindFinesseTowardPartner(false)) return Closed::Pass;
    if (ChooseLowOrTopCd() == 0) return Closed::Pass;
    Done = true;
    return Closed::Chose;
}

// The closing rules: the first that applies.
void ClosingRules(bool& Done, ExtraFacts& f)
{
    static constexpr ClosingRule kClosingRules[] = {
        EndWhenDecidedOrSkipped,  EndWhenPartnerVoidNoMaster,   TopWherePartnerVoid,        TopAgainAfterWinnerMemo,
        LowTowardPartnersAceTen,  FinesseInRunningFiveCardSuit, FinesseTowardLongerPartner,
    };
    for (ClosingRule rule : kClosingRules) {
        const Closed c = rule(Done, f);
        if (c == Closed::Ends) return;
        if (c == Closed::Chose) {
            // A low card toward partner's honours may become the queen.
            PlayQueenTowardAce();
            return;
        }
    }
    CurSuit = f.PrevSuit;
}

} // namespace

void OffNTExtraRules(bool& Done, bool& StopF, bool& SkipF)
{
    if (!IsSeat(CurSeat)) return;
    ExtraFacts f;
    f.Partner = PartnerOf(CurSeat);
    f.MarkedAny = AnyLongSuitMarked();
    f.PrevSuit = LeadCard.Suit;
    f.StopF = &StopF;
    f.SkipF = &SkipF;
    TCallRec call{'0', '0', '0'};
    FindSideBidSuitWithHonour(call);
    f.BidHonourSuit = LetterToSuit(call.Strain);

    const bool playing = !Done && !Prefs.Basic && IsSuit(FiveCdSuit);
    if (playing && ContractLevel() <= 2 && PlanFiveCardSuitLowLevel(Done, f) == Next::End) return;

    if (playing && (FindOtherMarkedSuitOppsHoldAce() || FindSuitMissingOnlyAce()) && OwnHoldsAtLeast(ChosenSuit, 1)) {
        static constexpr ExtraRule kOutAceRules[] = {
            ShortHonoursUnderOutAce,    FinesseTowardPartnerBesideMemoSuit, PlanDummyLongFiveCardSuit,
            LowTowardPartnerTen,        LowWhenNearlyRunOut,                LowTowardDummyLongFiveCardSuit,
            FinesseWhenRhoShowedOut,    SingletonAceToPartnersLongSuit,     TopOfSuitMissingAce,
        };
        RunRules(kOutAceRules, Done, f, Next::End);
        return;
    }

    if (Done || !f.MarkedAny || ContractLevel() >= 6) return;
    ChosenSuit = LongestMarkedSuit();
    CurSuit = ChosenSuit;
    f.MarkedSuit = CurSuit;

    static constexpr ExtraRule kMarkedSuitRules[] = {
        RunFiveCardSuitAfterMarkedSuit, NoteTenaceAfterLowOpeningLead, MarkedSuitLongForSide, SkipWithTenaceSuit,
    };
    Next next = RunRules(kMarkedSuitRules, Done, f, Next::On);
    if (next == Next::End) return;
    if (next == Next::On) {
        if (CardsPlayedByCurSeat() <= 3 && AdvancedLevel() && TrickMargin == 0 && FindMarkedSuitAceOut()) {
            MoveToLongerAceMarkedSuit();
            CurSuit = f.MarkedSuit;
            static constexpr ExtraRule kAceOutRules[] = {
                EnterPartnerBesideHonours,        DropShortMarkUnderKing,    LowOrTopAfterLhoBid,
                TopTowardLongerPartner,           LowTowardPartnersHigherTop, LowUnderPartnersTouchingSingleton,
                LowToPartnersEntryForQueenSecond, LowInBlockedFiveCardSuit,  PlanSevenCardSuitAtThreeLevel,
                SkipAgainstLowOpeningLead,        TopOfFoundSuit,
            };
            next = RunRules(kAceOutRules, Done, f, Next::Closing);
        } else {
            CurSuit = f.MarkedSuit;
            static constexpr ExtraRule kMarkedOtherRules[] = {
                LowToPartnerForFiveCardFinesse, TopOfTouchingDoubleton,      CashFiveCardSuitPartnerVoid,
                TopWherePartnerRunsLongSuit,    LowUnlessFiveCardSuitRuns,   FinesseInFiveCardSuit,
                FinesseTowardPartnersAJT,       KnockOutAceOfLongSuit,       RememberPartnersKingSuit,
                LeadToPartnersEntryWithPlan,
            };
            next = RunRules(kMarkedOtherRules, Done, f, Next::Closing);
        }
        if (next == Next::End) return;
    }

    ClosingRules(Done, f);
}

} // namespace kestrix
