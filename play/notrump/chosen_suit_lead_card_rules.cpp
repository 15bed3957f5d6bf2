// The declaring side's lead once a chain has put its suit into ChosenSuit.
// Finders inside a rule write ChosenSuit as soon as they find a suit, even
// when a later test of the same rule fails, and the rules after see that
// suit; the first two rules' finders are undone, and the closing rule always
// goes back to the suit the routine was called with.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/honour_combination_finders.h"
#include "play/notrump/lead_card_suit_finders.h"
#include "play/notrump/long_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_winner_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// Fixed when the routine starts.
struct ChosenLeadFacts {
    i32 P = 0;       // partner
    bool Decl = false;  // CurSeat is declarer (partner is the dummy)
    i32 C0 = 0;      // the suit the routine was called with
    i32 L = 0;       // the suit of the card that won the last trick
    i32 N = 0;       // tricks CurSeat has played
    i32 DL = 0;      // the dummy's long suit at the start of play
};

bool LevelFiveOrLower() { return ContractLevelBelow('6'); }
bool PartnerAsLongIn(i32 c) { return PartnerMatchesLengthIn(c); }
bool NoOppOutOf(i32 c) { return !OppOutOfSuitOf(c); }

i32 OppFirstBidSuit(TCallRec& bid)
{
    OppFirstBid(bid);
    return SuitOfStrainLetter(bid.Strain);
}

// The leader's opening-lead suit was the opponents' one-level opening of
// the left-hand opponent, led from the top: a marked long suit with the
// queen out, eight together, CurSeat's K-second six: its top card, planned.
bool TopOfMarkedSuitAfterHonourLead(bool& Done, ChosenLeadFacts& f)
{
    TCallRec bid;
    const i32 os = OppFirstBidSuit(bid);
    if (!ContractLevelIs('3') || !OppFirstBidByLHO() || !IsSuit(os) || os != OpeningLd.Suit || OpeningLd.Rank < kKing) return false;
    if (DealtRankOf(os, 1) < kKing || !NoOppOvercaller() || SideHCPOfCurSeat() < 28 || bid.Level != '1') return false;
    if (!FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 2) || c == f.L || c == f.C0 || SideSuitLenOf(c) != 8) return false;
    if (OwnRank(c, 2) != kKing || OwnHeld(c) < 6 || !PartnerHoldsAtLeast(c, 2) || !RankAccountedForInChosen(kNine)) return false;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

// The last trick's suit, its ace out, the side opened no suit: a marked long
// suit with the queen out where CurSeat's K-ten and partner's ten cover it.
bool TopOfMarkedSuitKingTen(bool& Done, ChosenLeadFacts& f)
{
    ChosenSuit = f.C0;
    if (f.L != ChosenSuit || SideFirstBidSuit() > 0 || !RankStillOutIn(CurSuit, kAce)) return false;
    if (!FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 2) != kKing || OwnRank(c, 3) < kTen || !PartnerHoldsAtLeast(c, 2) || PartnerTop(c, 1) < kTen) return false;
    return DecideHeldTop(Done);
}

// Dummy, the last trick's suit played out with its ace out: the dummy's own
// long suit where it holds six headed by the queen third, planned.
bool DummyRunsItsLongSuit(bool& Done, ChosenLeadFacts& f)
{
    ChosenSuit = f.C0;
    if (f.L != ChosenSuit || !RankStillOutIn(CurSuit, kAce) || !PlayedAtLeast(f.L, 4) || f.Decl) return false;
    if (!IsSuit(f.DL) || OwnHeld(f.DL) < 6 || OwnRank(f.DL, 3) != kQueen) return false;
    PlanSuits[0] = f.DL;
    ChosenSuit = f.DL;
    return DecideHeldTop(Done);
}

bool OwnMarkedPlanLow(bool& Done, ChosenLeadFacts&)
{
    if (!NotrumpPlay() || !LeadPlan.DeclMark || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != ChosenSuit) return false;
    return DecideLowestCard(Done);
}

// Partner's marked plan in this suit: lead the planned suit instead while
// both hands hold it. Ends the rules either way.
bool PartnerPlanSuitFirst(bool& Done, ChosenLeadFacts& f)
{
    const i32 ps = PlanSuits[0];
    if (!NotrumpPlay() || !LeadPlan.DeclMark || LeadPlan.DeclSeat != f.P || LeadPlan.DeclSuit != ChosenSuit) return false;
    if (!IsSuit(ps) || ps == ChosenSuit || !OwnHoldsAtLeast(ps, 1) || !PartnerHoldsAtLeast(ps, 1)) return false;
    CurSuit = ps;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner longer, CurSeat's honour not the master but equal to partner's
// top, the left-hand opponent opened: low toward partner.
bool EqualHonoursUnderLhoLow(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!PartnerAsLongIn(c) || !OwnHoldsAtLeast(c, 2) || OwnRank(c, 1) < kJack || HasMasterIn(c) || !OppFirstBidByLHO()) return false;
    if (!AreRanksEquivalentIn(OwnRank(c, 1), PartnerTop(c, 1), c)) return false;
    return DecideLowestCard(Done);
}

bool HonourOppositeLongerPartnerTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!PartnerAsLongIn(c) || OwnRank(c, 1) < kJack) return false;
    return DecideHeldTop(Done);
}

// Declarer void in the dummy's strong long suit: the top of a suit where it
// is over partner's top with a card under it, the suit marked for the side.
bool TopOverPartnerBesideDummySuit(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (f.L == c || PartnerAsLongIn(c) || OwnRank(c, 1) <= PartnerTop(c, 1)) return false;
    if (OwnRank(c, BidSeatChosenSuitLen()) >= PartnerTop(c, 1) || !f.Decl) return false;
    if (!IsSuit(f.DL) || OwnHoldsAtLeast(f.DL, 1) || !SideDealtTopHonours(f.DL, false)) return false;
    if (!DecideHeldTop(Done)) return false;
    CurSuit = c;
    MarkSuitForSide();
    return true;
}

// The last trick's suit nearly played out, its ace out: partner's ace in the
// side's long suit with the king out is planned, led to from the top or low.
// Ends the rules either way.
bool PartnerAceLongSuitPlan(bool& Done, ChosenLeadFacts& f)
{
    if (f.L != ChosenSuit || !RankStillOutIn(CurSuit, kAce) || !PlayedAtLeast(ChosenSuit, 8)) return false;
    if (!PartnerAceOppKingInLongSuit()) return false;
    const i32 c = ChosenSuit;
    if (!PartnerHoldsAtLeast(c, 1) || !PartnerTopIsWinner(true)) return false;
    PlanSuits[0] = c;
    CurSuit = c;
    if (OwnRank(c, 1) >= kJack && OwnRank(c, 2) < kJack && PartnerMatchesLength())
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    return true;
}

bool VoidBesidePartnerDoubletonLow(bool& Done, ChosenLeadFacts& f)
{
    if (f.N != 1 || f.L == ChosenSuit || !RankStillOutIn(ChosenSuit, kAce) || !FindVoidAndPartnerAKDoubleton()) return false;
    return DecideLowestCard(Done);
}

bool PartnerJackThirdTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (PartnerTop(c, 3) != kJack || OwnRank(c, 2) < kEight || OwnRank(c, 2) > kTen || !PartnerMatchesLength()) return false;
    return DecideHeldTop(Done);
}

// A long suit of the leader's that an opponent has shown out of, with no
// way to partner outside and the opponents as long as partner: no lead.
bool BlockedLongSuitNoLead(bool&, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (f.L != c || PartnerTop(c, 1) >= OwnRank(c, 1) || !OppOutOfSuitOf(c) || PartnerAsLongIn(c)) return false;
    return DealtCountOf(c) >= 6 && !HasEntrySuitOutside(true) && OppsHoldAtLeastPartnerLen(true);
}

bool DealtJackThirdPlayedTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) != kJack || !PlayedAtLeast(c, 4) || !NoOppOutOf(c) || PartnerAsLongIn(c) || !HasEntrySuitOutside(false)) return false;
    return DecideHeldTop(Done);
}

bool DealtEightFifthTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 5) != kEight || !NothingPlayedInSuit(c) || !NoOppOutOf(c) || PartnerAsLongIn(c) || !HasEntrySuitOutside(false)) return false;
    return DecideHeldTop(Done);
}

// With tricks to spare after the left-hand opponent opened and the other
// overcalled, neither top the master: a finesse toward partner in a suit of
// eight or more together.
bool FinesseTowardPartnerAfterBothBid(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!LevelFiveOrLower() || TrickMargin < 1 || !NotrumpPlay() || !OppFirstBidByLHO() || NoOppOvercaller()) return false;
    if (HasMasterIn(c) || PartnerHasMasterIn(c) || !FindFinesseTowardPartner(false) || CombinedSuitLen() < 8) return false;
    ChosenSuit = CurSuit;
    LdToPartnerF = true;
    PlanSuits[0] = CurSuit;
    return DecideHeldTop(Done);
}

bool DealtHonourSecondAfterHonoursTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 2) < kJack || !PlayedAtLeast(c, 4) || PlayedRankOf(c, 1) < kJack || !NoOppOutOf(c) || PartnerAsLongIn(c)) return false;
    const i32 o = OwnRank(c, 1), p = PartnerTop(c, 1);
    if (!PartnerHoldsAtLeast(c, 2) && (AreRanksEquivalentIn(o, p, c) || AreRanksEquivalentIn(p, o, c))) return false;
    return DecideHeldTop(Done);
}

bool DealtHonourThirdNoEntryTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) < kJack || PlayedAtLeast(c, 4) || !NoOppOutOf(c) || PartnerAsLongIn(c) || HasEntrySuitOutside(false)) return false;
    return DecideHeldTop(Done);
}

bool PartnerThroughDummySuitLow(bool& Done, ChosenLeadFacts&)
{
    if (!NotrumpPlay() || !NothingPlayedInSuit(ChosenSuit) || !PlanPartnerThroughDummyLongSuit()) return false;
    return DecideLowestCard(Done);
}

bool PartnerAQJLow(bool& Done, ChosenLeadFacts&)
{
    if (!NotrumpPlay() || !PartnerAQJSuit(false)) return false;
    return DecideLowestCard(Done);
}

// The right-hand opponent opened: low toward partner's entry when both
// hands hold honours and partner is not longer.
bool LowToPartnerEntryAfterRhoBid(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!LevelFiveOrLower() || !NotrumpPlay() || !OppFirstBidByRHO() || PartnerTop(c, 2) < kJack || OwnRank(c, 1) < kJack) return false;
    if (PartnerAsLongIn(c) || !FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

bool LongDealtHonourSuitWithCashTop(bool& Done, ChosenLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!LevelFiveOrLower() || !NotrumpPlay() || DealtCountOf(c) < 6 || DealtRankOf(c, 1) < kQueen || PlayedAtLeast(c, 2)) return false;
    if (PartnerAsLongIn(c) || FindSuitToCash(c) <= 0) return false;
    return DecideHeldTop(Done);
}

// Both hands void in the last trick's suit, nearly played out, the left-hand
// opponent still in it: the side's other strong suit to cash becomes the plan
// and the later lead rules decide. Ends the rules.
bool CashSuitPlanAfterOppsSuit(bool& Done, ChosenLeadFacts& f)
{
    if (!LevelFiveOrLower() || !NotrumpPlay() || OwnHoldsAtLeast(f.L, 1) || !PartnerVoidIn(f.L) || !PlayedAtLeast(f.L, 10)) return false;
    if (!IsSuit(f.L) || LhoOutOfSuitOf(f.L)) return false;
    const i32 x = FindSuitToCash(ChosenSuit);
    if (x <= 0 || PlayedAtLeast(x, 2) || !SideDealtTopHonours(x, false) || SideSuitLenOf(x) < 6) return false;
    PlanSuits[0] = x;
    LaterLeadRules(Done);
    return true;
}

// Void in the last trick's suit with partner's master elsewhere as the only
// way over: the side's longest long suit. Ends the rules.
bool LongestSuitWhenPartnerOneEntry(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) != kJack || !NotrumpPlay() || !NothingPlayedInSuit(c) || f.N >= 5 || OwnHoldsAtLeast(f.L, 1)) return false;
    if (PartnerHasMasterIn(f.L) || PartnerLacksMasterOutside(c, true) || !OwnHoldsAtLeast(ChosenSuit, 1)) return false;
    if (FindPartnerEntry(true) || LongestSideLongSuit(true) == 0) return false;
    RunSideLongSuitRules(Done);
    return true;
}

// Trick 3 after the opponents' suit: partner's low cards, the right-hand
// opponent's high lead at trick 2 and a finesse toward partner hand the lead
// to the extra lead rules. Ends the rules.
bool ExtraRulesAfterOppsHighLead(bool& Done, ChosenLeadFacts& f)
{
    if (!LevelFiveOrLower() || !NotrumpPlay() || f.N != 2 || !IsSuit(f.L) || OwnHoldsAtLeast(f.L, 1) || DealtRankOf(f.L, 2) > kSix) return false;
    if (LastTrick[4].Seat != f.P || LastTrick[4].Rank > kSix || AllTricks.Tricks[1][2].Rank > kSix) return false;
    if (PartnerHeldCount(f.L) > 1 || !PlayedAtLeast(f.L, 8) || PartnerHasMasterIn(f.L) || OpeningLd.Leader != LhoLetter()) return false;
    if (LastTrick[1].Seat != RhoOf(CurSeat) || LastTrick[1].Rank < kJack || !FindFinesseTowardPartner(false)) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Advanced, strong: the dummy's long suit with the left-hand opponent out of
// it: the leader's own longest suit is planned and led from the top.
bool OwnLongSuitWhenDummySuitBreaksBadly(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (!Prefs.Advanced || HCP < 20 || PlayedAtLeast(c, 4) || PlayedRankOf(c, 1) == kAce || !LevelFiveOrLower() || f.N >= 4) return false;
    if (!f.Decl || c != f.DL || PartnerTop(c, 2) < kJack || CombinedSuitLenOf(c) < 9 || !PartnerLacksMasterOutside(c, false)) return false;
    const i32 ls = LongestSuit();
    if (!LhoOutOfChosenSuit() || !IsSuit(ls) || DealtCountOf(ls) < 5 || OwnRank(ls, 3) < kTen) return false;
    PlanSuits[0] = ls;
    ChosenSuit = ls;
    PlanActiveF = true;
    return DecideHeldTop(Done);
}

// Advanced, trick 2, the right-hand opponent opened at the two level or
// higher and the left-hand opponent led: a finesse toward partner in another
// suit of eight together goes to the extra lead rules. Ends the rules.
bool ExtraRulesForFinesseAfterRhoOpening(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (!Prefs.Advanced || HCP < 16 || !IsSuit(f.L) || DealtRankOf(f.L, 2) != kKing || OwnHeld(f.L) > 1 || PartnerHeldCount(f.L) > 1) return false;
    if (!NothingPlayedInSuit(c) || !LevelFiveOrLower() || f.N != 1 || !f.Decl || f.DL != 0 || PartnerTop(c, 2) >= kJack) return false;
    if (CombinedSuitLenOf(c) >= 8 || PartnerLacksMasterOutside(c, false) || !OppFirstBidByRHO() || LhoLetter() != OpeningLd.Leader) return false;
    if (!FindFinesseTowardPartner(false)) return false;
    TCallRec bid;
    const i32 os = OppFirstBidSuit(bid);
    if (CurSuit == os || bid.Level < '2' || CombinedSuitLen() < 8) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Advanced, dummy weak with partner's A-Q over the right-hand opponent's
// lead: the finesse suit's card toward partner.
bool DummyFinesseTowardDeclarer(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (!Prefs.Advanced || f.Decl || HCP >= 10 || !IsSuit(f.L) || OwnHoldsAtLeast(f.L, 1)) return false;
    if (PartnerHeldCount(f.L) != 2 || PartnerTop(f.L, 1) != kAce || PartnerTop(f.L, 2) != kQueen || !RankAccountedForInSuit(f.L, kQueen)) return false;
    if (!LevelFiveOrLower() || f.N != 1 || f.C0 != f.DL || PartnerTop(c, 2) >= kJack || CombinedSuitLenOf(c) < 9) return false;
    if (PartnerLacksMasterOutside(c, false) || OpeningLd.Leader != RhoLetter()) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit == f.C0) return false;
    TCallRec bid;
    OppFirstBid(bid);
    if (bid.By != ' ') return false;
    const i32 s = CurSuit;
    if (CombinedSuitLen() < 6 || PartnerHeldCount(s) > 2 || PartnerTop(s, 2) < kJack || OwnRank(s, 1) < kJack || FindSuitToCash(s) != 0) return false;
    if (OwnRank(f.C0, 3) < kEight || PartnerTop(f.C0, 1) != kKing || PartnerTop(f.C0, 3) < kEight) return false;
    return LowOrTopInCurSuit(Done);
}

// Strong and balanced, both hands void in the last trick's suit: reach
// partner and run the side's longest long suit by the later lead rules.
// Ends the rules.
bool LongSuitPlanViaPartnerEntry(bool& Done, ChosenLeadFacts& f)
{
    const i32 c = ChosenSuit;
    if (!LevelFiveOrLower() || !NotrumpPlay() || HCP < 18 || !IsBalanced() || OwnHoldsAtLeast(f.L, 1) || !PartnerVoidIn(f.L)) return false;
    if (!NothingPlayedInSuit(c) || f.N >= 4 || PartnerHasMasterIn(f.L) || PartnerLacksMasterOutside(c, true)) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 1) || !FindPartnerEntry(true)) return false;
    const i32 s = LongestSideLongSuit(true);
    if (s == 0) return false;
    PlanSuits[0] = s;
    ChosenSuit = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool LowestOfCalledSuit(bool& Done, ChosenLeadFacts& f)
{
    ChosenSuit = f.C0;
    return DecideLowestCard(Done);
}

} // namespace

void ChosenSuitLeadCardRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return;
    ChosenLeadFacts f;
    f.P = PartnerOf(CurSeat);
    f.Decl = IsDeclarer();
    f.C0 = ChosenSuit;
    f.L = LeadCard.Suit;
    f.N = CardsPlayedByCurSeat();
    f.DL = DummyShape.LongSuit;
    static const RuleFn<ChosenLeadFacts> rules[] = {
        TopOfMarkedSuitAfterHonourLead,
        TopOfMarkedSuitKingTen,
        DummyRunsItsLongSuit,
        OwnMarkedPlanLow,
        PartnerPlanSuitFirst,
        EqualHonoursUnderLhoLow,
        HonourOppositeLongerPartnerTop,
        TopOverPartnerBesideDummySuit,
        PartnerAceLongSuitPlan,
        VoidBesidePartnerDoubletonLow,
        PartnerJackThirdTop,
        BlockedLongSuitNoLead,
        DealtJackThirdPlayedTop,
        DealtEightFifthTop,
        FinesseTowardPartnerAfterBothBid,
        DealtHonourSecondAfterHonoursTop,
        DealtHonourThirdNoEntryTop,
        PartnerThroughDummySuitLow,
        PartnerAQJLow,
        LowToPartnerEntryAfterRhoBid,
        LongDealtHonourSuitWithCashTop,
        CashSuitPlanAfterOppsSuit,
        LongestSuitWhenPartnerOneEntry,
        ExtraRulesAfterOppsHighLead,
        OwnLongSuitWhenDummySuitBreaksBadly,
        ExtraRulesForFinesseAfterRhoOpening,
        DummyFinesseTowardDeclarer,
        LongSuitPlanViaPartnerEntry,
        LowestOfCalledSuit,
    };
    FirstThatFires(rules, Done, f);
}

} // namespace kestrix
