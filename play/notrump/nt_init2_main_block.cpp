// The main block of the declaring side's first notrump lead cascade: a plan
// already made is carried on, a long or solid suit is set up, finesses are
// taken toward partner, and suit plans are handed to the later lead rules.
// A rule that acts ends the block (the closing rules follow); then the
// block's split chooses the honour-suit branch or partner's single-winner
// branch, and inside the first the finesse rules, the honour doubleton, the
// margin rules and the entry-suit or all-ours rules in turn. Each rule
// chooses only; a card is named only from a slot the leader fills.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/dummy_long_suit_one_out_no_master.h"
#include "play/predicates/find_aq_over_partner_king_five.h"
#include "play/predicates/find_dealt_honour_doubleton_suit.h"
#include "play/predicates/find_long_honour_suit_ten_out.h"
#include "play/predicates/find_long_suit_partner_single_winner.h"
#include "play/predicates/find_long_suit_queen_out.h"
#include "play/predicates/find_partner_ace_suit_kq_out.h"
#include "play/predicates/find_partner_honour_pair_seven_fit.h"
#include "play/predicates/find_second_solid_suit_jack_out.h"
#include "play/predicates/find_six_fit_suit_no_master.h"
#include "play/predicates/find_solid_suit_with_jack_out_fit.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/partner_bare_ace_suit_no_king.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_second_long_suit_with_master.h"
#include "play/predicates/partner_tenace_finesse_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_long_suit_finders.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

bool BelowThreeLevel() { return ContractLevelBelow('3'); }

// The top card of `s` as the lead, when the leader holds one.
void LeadTop(i32 s, bool& Done)
{
    ChosenSuit = s;
    DecideHeldTop(Done);
}
// The leader's lowest card of `s`, by its held length; a held length that
// names a slot the leader no longer fills falls back to its lowest card.
bool LeadLowestOf(i32 s, bool& Done)
{
    if (!OwnHolds(s)) return false;
    ChosenSuit = s;
    i32 k = BidSeatChosenSuitLen();
    if (k < 1 || k > 13 || OwnRank(s, k) == 0) k = OwnLowestSlot(s);
    return DecideHeldSlot(s, k, Done);
}
// The low or the top card of `s`; the block ends whether or not a card is
// chosen.
bool LowOrTopIn(i32 s, bool& Done)
{
    CurSuit = s;
    LowOrTopInCurSuit(Done);
    return true;
}
bool Later(bool& Done)
{
    LaterLeadRules(Done);
    return true;
}

// Early, one card of the last trick's suit out under the leader's master,
// two or more held and eight together: it becomes the plan suit.
bool PlanLastLedSuitOneOut(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (f.Played > 5 || !IsSuit(L) || ChosenSuitLateMaster() || PartnerSecondLongSuitWithMaster()) return false;
    if (!OppsHoldExactly(1, L) || !HasMasterIn(L) || !OwnHolds(L, 2) || CombinedSuitLen() < 8) return false;
    PlanSuits[0] = L;
    return Later(Done);
}

// Partner's ace over king and queen out: the top card, unless the plan
// switches back to the suit kept before the block.
bool PartnerAceKingQueenOut(bool& Done, F& f)
{
    if (!FindPartnerAceSuitKQOut() || SwitchPlanSuit(f.KeptPlan)) return false;
    DecideHeldTop(Done);
    return true;
}

// A-Q alone over partner's king-fifth: the ace first.
bool AceQueenOverPartnersKing(bool& Done, F&)
{
    if (!FindAQOverPartnerKingFive()) return false;
    DecideHeldTop(Done);
    return true;
}

// Early, the marked plan suit is still the suit led: low or top when
// partner's top card is higher, else the top card of the last trick's suit.
bool ContinueEarlyPlanSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!IsSuit(c) || LeadPlan.DeclSuit != c || f.Played >= 5 || !PlanActiveF || Plan() != c || !OwnHolds(c)) return false;
    if (Own(c, 1) <= Part(f, c, 1)) return LowOrTopIn(c, Done);
    LeadTop(f.LastLedSuit, Done);
    return true;
}

// Later, both hands out of the plan suit: a solid long suit of the side
// whose length makes the contract becomes the plan.
bool SolidSuitAfterPlanSuitRunsOut(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (LeadPlan.DeclSuit <= 0 || f.Played <= 4 || !PlanActiveF || !IsSuit(c) || Plan() != c) return false;
    if (OwnHolds(c) || PartHolds(f, c) || !FindSolidSideLongSuit()) return false;
    if (PlayedCountOf(ChosenSuit) >= 4 || !OwnHolds(ChosenSuit)) return false;
    if (!MakesContractWith(BidSeatChosenSuitLen()) && !MakesContractWith(PartnerSuitLenCounted(true))) return false;
    PlanSuits[0] = ChosenSuit;
    ClearPlanRec(1);
    return Later(Done);
}

// The leader's K-Q-J untouched: its top card toward partner's ace, or low
// to it when there is another suit to cash; a few holdings pass on to the
// cashing rule.
bool KingQueenJackSuit(bool& Done, F& f)
{
    if (!FindKQJSuit(false) || !SuitUntouched(ChosenSuit) || OppsDefeatWith(1, false)) return false;
    const i32 c = ChosenSuit;
    const bool bareAce = Part(f, c, 1) == kAce && !PartHolds(f, c, 2);
    if (bareAce && OwnHolds(c, 4) && Own(c, 4) < kTen) return false;
    const i32 plan = Plan();
    if (!RankAccountedForInChosen(kAce) && plan > 0 && plan != c && !PartHolds(f, c) && PartHolds(f, plan, 5) &&
        OwnHolds(plan) && LeadPlan.DeclSuit == plan && LeadPlan.DeclSeat == CurSeat && FindSuitToCash(c) == 0)
        return false;
    ChosenSuit = c;
    if (Part(f, c, 1) == kAce && PartExactlyTwo(f, c)) return false;
    auto topWithPlan = [&] {
        LeadTop(c, Done);
        ActivatePlan(c);
        return true;
    };
    if (Part(f, c, 1) != kAce) return topWithPlan();
    if (bareAce && FindSuitToCash(c) <= 0) return topWithPlan();
    ChosenSuit = c;
    if (!ChooseLowestCd()) return topWithPlan();
    Done = true;
    ActivatePlan(c);
    return true;
}

// A suit to cash: its top card.
bool CashingSuit(bool& Done, F&)
{
    if (!ChooseCashingSuit(false)) return false;
    DecideHeldTop(Done);
    return true;
}

// Dummy's long suit with one card out and no master, masters elsewhere:
// low or top in it (the finder plans it).
bool DummyLongSuitOneOut(bool& Done, F& f)
{
    const i32 ls = DummyShape.LongSuit;
    if (f.IsDecl || !IsSuit(ls) || !DummyLongSuitOneOutNoMaster()) return false;
    return LowOrTopIn(ls, Done);
}

// Late in a slam, the right-hand opponent led and is out: the second card
// of a second solid suit with the jack out, over partner's singleton.
bool SlamSecondSolidSuit(bool& Done, F& f)
{
    if (f.Played <= 7 || !SlamContract() || !FindSecondSolidSuitJackOut()) return false;
    if (OpeningLd.Leader != RhoLetter() || !RhoOutOfSuit() || OpeningLd.Suit == CurSuit) return false;
    const i32 plan = Plan();
    if (plan <= 0 || !PartExactlyOne(f, plan) || !OwnHolds(plan, 2) || !HasMasterCard() || !PartnerTopIsWinner(false))
        return false;
    DecideHeldSlot(ChosenSuit, 2, Done);
    return true;
}

// Early, partner's bare ace elsewhere: low in a six-card fit whose master
// is out, marked as the leader's plan. No card passes on.
bool SixFitBesidePartnersBareAce(bool& Done, F& f)
{
    if (f.Played >= 5 || !BelowSixLevel() || !PartnerBareAceSuitNoKing() || !FindSixFitSuitNoMaster()) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    ActivatePlan(ChosenSuit);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

// The same plan made earlier, partner three or more in it: low or top.
bool ContinueMarkedSixFitPlan(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (f.Played >= 5 || !BelowSixLevel() || !PlanActiveF || !PartnerBareAceSuitNoKing()) return false;
    if (LeadPlan.DeclSeat != CurSeat || !OwnHolds(d) || !LeadPlan.DeclMark || Plan() != d || !PartHolds(f, d, 3))
        return false;
    return LowOrTopIn(d, Done);
}

// Partner's tenace over the card out in the planned suit, the right-hand
// opponent out: low or top toward it (the finesse is marked).
bool TowardPartnersTenace(bool& Done, F&)
{
    const i32 d = LeadPlan.DeclSuit;
    if (d <= 0 || !PartnerTenaceFinesseSuit(d)) return false;
    return LowOrTopIn(d, Done);
}

// At trick 2, a six-card A-K-Q suit with the jack in and another solid suit
// of nine or more: plan the first and go on with the later rules.
bool TwoSolidSuitsAtTrickTwo(bool& Done, F& f)
{
    if (!BelowSixLevel() || f.Played != 1 || !FindAKQSuit() || !RankAccountedForInChosen(kJack)) return false;
    if (SideSuitLenOf(ChosenSuit) < 6 || !FindOtherSolidLongSuit() || SideSuitLenOf(ChosenSuit) < 9) return false;
    if (FindAKQSuit()) PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return Later(Done);
}

// The leader's single honour in partner's untouched six-card suit: low to
// partner, whose lead of it is planned.
bool LowToPartnersLongSuit(bool& Done, F& f)
{
    if (!BelowSixLevel() || !FindSingleHonourLongSuit()) return false;
    const i32 c = ChosenSuit;
    if (!SuitUntouched(c) || !PartHolds(f, c, 6) || !ChooseLowestCd()) return false;
    ActivatePlan(c);
    // With the leader's single card the master or level with partner's
    // top, partner runs the suit without the record.
    const bool level = OwnExactlyOne(c) && (HasMasterCard() || AreRanksEquivalent(Part(f, c, 1), Own(c, 1)));
    if (!level) PlanRecFlag = true;
    SetDeclarerLeadPlan(f.Partner, c, false);
    Done = true;
    return true;
}

// A solid suit with a second solid suit's jack out, and the leader's dealt
// honour doubleton leads to partner's winner: the top card of it.
bool HonourDoubletonBesideSolidSuits(bool& Done, F&)
{
    if (!BelowSixLevel() || !FindSolidSuitWithJackOutFit() || !FindDealtHonourDoubletonSuit()) return false;
    LeadTop(ChosenSuit, Done);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

// At the one or two level, the leader's short ace of a solid suit beside
// partner's honour pair in a seven-card fit: low to partner, who leads on.
bool LowToPartnersHonourPair(bool& Done, F& f)
{
    if (!BelowThreeLevel() || !FindSolidSuitWithJackOutFit()) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 1) != kAce || OwnHolds(c, 3) || !PartHolds(f, c, 3) || PlayedRankOf(c, 1) >= kQueen) return false;
    if (!FindPartnerHonourPairSevenFit() || !ChooseLowestCd()) return false;
    Done = true;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanRecFlag = true;
    return true;
}

// At the one or two level, partner's short ace in the solid suit and the
// leader's unmarked plan in the suit led, where it holds one honour: that
// honour.
bool LoneHonourOfUnmarkedPlan(bool& Done, F& f)
{
    if (!BelowThreeLevel() || !FindSolidSuitWithJackOutFit()) return false;
    const i32 c = ChosenSuit, cur = CurSuit;
    if (Part(f, c, 1) != kAce || PartHolds(f, c, 3) || Own(c, 2) < kQueen || !OwnHolds(c, 3) ||
        PlayedRankOf(c, 1) >= kQueen)
        return false;
    if (LeadPlan.DeclSuit != cur || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || cur == c ||
        cur != LeadCard.Suit)
        return false;
    if (!OwnExactlyOne(cur) || Own(cur, 1) < kQueen || Part(f, cur, 1) < kQueen || !PartHolds(f, cur, 3) ||
        PlayedRankOf(cur, 1) < kQueen)
        return false;
    return DecideHeldSlot(cur, 1, Done);
}

// After the side's weak two or three-level opening, early: the opener's
// lowest card of its long suit when the side's winners are counted and
// partner holds a master elsewhere that the leader does not.
bool LowFromPreemptSuit(bool& Done, F& f)
{
    const i32 L = f.LastLedSuit;
    if (!BelowSixLevel() || !IsSuit(L)) return false;
    const bool weakTwo = f.SideFirst.Level == '2' && SideOpenedWeakTwo() && !SideFirstBidStrongTwo();
    if (!weakTwo && f.SideFirst.Level != '3') return false;
    if (SideOvercaller() != ' ' || f.Played >= 3 || DealtCountOf(L) < 5 || DealtRankOf(L, 3) < kNine) return false;
    if (PartHolds(f, L, 2)) return false;
    // Partner's card below the nine with the second played card below the
    // nine: the rule is dropped.
    if (Part(f, L, 1) < kNine && PlayedRankOf(L, 2) < kNine) return false;
    if (PlayedCountOf(L) < 4 || !SideDealtTopHonours(L, false) || HalfPlayingTricks(true) != 8) return false;
    if (PartnerLacksMasterOutside(L, true) || !OwnHolds(ChosenSuit) || HasMasterIn(ChosenSuit)) return false;
    return LeadLowestOf(L, Done);
}

// Dummy's marked plan in the side's long fit, partner's queen or higher
// second and nothing played, another solid suit about: the lowest card of
// the long fit, its lead planned.
bool DummyLowInLongFitPlan(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (!BelowSixLevel() || f.IsDecl || Plan() == 0 || !PlanActiveF || d == 0) return false;
    if (LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || Part(f, d, 2) < kQueen || !SuitUntouched(d)) return false;
    if (LongFitSuit != d || !FindSolidSuitWithJackOutFit() || ChosenSuit == LongFitSuit) return false;
    if (!LeadLowestOf(LongFitSuit, Done)) return false;
    PlanSuits[0] = LongFitSuit;
    PlanLeadF = true;
    return true;
}

// Dummy's long suit led again, partner void, another suit to cash that is
// the solid suit: dummy's top card, its suit planned.
bool DummyLongSuitTopCard(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (f.IsDecl || !IsSuit(c) || DummyShape.LongSuit != c || Own(c, 1) < kQueen || !OwnHolds(c, 6)) return false;
    if (PlayedCountOf(c) < 3 || PartHolds(f, c) || !FindSolidSuitWithJackOutFit()) return false;
    const i32 solid = ChosenSuit;
    if (FindSuitToCash(c) != solid) return false;
    ChosenSuit = solid;
    if (HasTwoTopWinnersInChosenSuit()) return false;
    ActivatePlan(c);
    return DecideHeldSlot(c, 1, Done);
}

// The plan kept from before the block, the solid suit's master held or one
// card of it out: the top card of the kept plan suit.
bool TopOfKeptPlan(bool& Done, F& f)
{
    const i32 k = f.KeptPlan;
    if (!BelowSixLevel() || !IsSuit(k) || !FindSolidSuitWithJackOutFit()) return false;
    if (Plan() != ChosenSuit || !PlanActiveF || !OwnHolds(k)) return false;
    if (!HasMasterIn(ChosenSuit) && !OppsHoldExactly(1, ChosenSuit)) return false;
    PlanSuits[0] = k;
    return DecideHeldSlot(k, 1, Done);
}

// A solid suit with another's jack out: the later lead rules run it,
// unless the leader holds its master as the active plan.
bool SolidSuitToLaterRules(bool& Done, F&)
{
    if (!BelowSixLevel() || !FindSolidSuitWithJackOutFit()) return false;
    // Planned with the master in hand: nothing is done here, the block goes on.
    if (Plan() == ChosenSuit && PlanActiveF && HasMasterIn(ChosenSuit)) return false;
    return Later(Done);
}

// Partner's short honours in the side's long suit, jack and ten out, an
// entry outside: the later lead rules run it (the finder plans it).
bool LongHonourSuitTenOut(bool& Done, F&)
{
    if (!BelowSixLevel() || !FindLongHonourSuitTenOut()) return false;
    return Later(Done);
}

// Early, the long suit missing the ace is the suit led, the leader's K-x-x-10
// with the queen out, a master elsewhere and another suit to cash: plan it.
bool LongSuitMissingAceLed(bool& Done, F& f)
{
    if (!BelowSixLevel() || !LongSideSuitMissingAce()) return false;
    const i32 c = ChosenSuit;
    if (PlayedCountOf(c) >= 5 || c != CurSuit || f.Played >= 5 || !FindLongSuitQueenOut()) return false;
    const i32 q = ChosenSuit;
    if (Own(q, 2) != kKing || Own(q, 4) != kTen || !HasMasterInOtherSideSuit(true, false)) return false;
    if (FindSuitToCash(q) <= 0) return false;
    ChosenSuit = q;
    ActivatePlan(q);
    return Later(Done);
}

// The plan suit led again with both opponents out of it: the later rules.
bool PlanSuitOppsOut(bool& Done, F&)
{
    const i32 c = CurSuit;
    if (!IsSuit(c) || c != Plan() || !OppsOutOfLedSuit() || !OwnHolds(c)) return false;
    return Later(Done);
}

// The recorded plan suit's master with the side: its top card from the
// master, else the lowest card toward partner's.
bool PlanSuitMaster(bool& Done, F&)
{
    const i32 p = Plan();
    if (!BelowSixLevel() || p <= 0 || !PlanActiveF || LeadPlan.DeclSuit != p || !OwnHolds(p)) return false;
    if (HasMasterIn(p)) return DecideHeldSlot(p, 1, Done);
    if (!PartnerHoldsMasterIn(p)) return false;
    return LeadLowestOf(p, Done);
}

// The side's longest suit with its master and the length to make the
// contract: plan it for the later rules.
bool LongestSuitMakesContract(bool& Done, F&)
{
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || (!HasMasterIn(s) && !PartnerHoldsMasterIn(s)) || !MakesContractWith(CurSeatSuitLenOf(s))) return false;
    ActivatePlan(s);
    SuitPlanSet = true;
    return Later(Done);
}

// Another A-K-Q suit of the side, its top a winner, whose length makes
// the contract: plan it for the later rules.
bool OtherSolidSuitMakesContract(bool& Done, F&)
{
    if (!FindOtherSideAKQSuit()) return false;
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) && !PartnerTopIsWinner(true)) return false;
    if (!MakesContractWith(CurSeatSuitLenOf(c))) return false;
    ActivatePlan(c);
    SuitPlanSet = true;
    return Later(Done);
}

// Early, the right-hand opponent overcalled at the two level or higher in
// the development suit whose master is out: low to partner's entry, the
// seven-card suit missing the queen planned for partner's lead through.
bool ThroughOvercallersSuit(bool& Done, F& f)
{
    if (!BelowSixLevel() || f.Played >= 3 || OppOvercaller() != RhoLetter()) return false;
    OppFirstBid(f.OppFirst);
    if (f.OppFirst.Level < '2' || f.OppFirst.Level > '7' || !IsSuit(DevSuit) || OppFirstBidSuit() != DevSuit) return false;
    if (PartnerHoldsMasterIn(DevSuit) || HasMasterIn(DevSuit) || !FindMarkedSuitOppsHoldRank(kQueen)) return false;
    const i32 c = ChosenSuit;
    if (!SuitUntouched(c) || CombinedChosenSuitLen() != 7 || Own(c, 3) < kTen || !PartExactlyTwo(f, c) ||
        Part(f, c, 1) < kTen)
        return false;
    if (!FindPartnerEntry(true) || !ChooseLowestCd()) return false;
    const i32 entry = ChosenSuit;
    if (FindMarkedSuitOppsHoldRank(kQueen)) PlanSuits[0] = ChosenSuit;
    ChosenSuit = entry;
    Done = true;
    PlanActiveF = true;
    return true;
}

// Early, the leader's own plan suit stuck with partner's master: the later
// rules, when a void suit's winners with partner make up the tricks.
bool PartnersVoidSuitWinners(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!BelowSixLevel() || f.Played >= 5 || p <= 0 || !PlanActiveF || LeadPlan.DeclSuit != p) return false;
    if (LeadPlan.DeclSeat != CurSeat || !FindVoidSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (!PartnerHoldsMasterIn(c) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    if (FindSuitToCash(c) != p || FindSuitToCash(p) != 0) return false;
    ChosenSuit = c;
    if (PlayedRankOf(c, 2) < kQueen || !PartnerHoldsMasterIn(p) || !MakesContractWith(SideSuitLenOf(c) + 2)) return false;
    return Later(Done);
}

// Late, partner's plan suit: low in a side singleton toward partner's
// master over the ten when two more tricks make the contract.
bool LowToPartnersSingletonMaster(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!BelowSixLevel() || f.Played <= 5 || p <= 0 || !PlanActiveF || LeadPlan.DeclSuit != p) return false;
    if (LeadPlan.DeclSeat != f.Partner || !FindSideSingleton()) return false;
    const i32 c = ChosenSuit;
    if (!PartnerHoldsMasterIn(c) || Part(f, c, 2) < kTen || FindSuitToCash(c) != 0) return false;
    ChosenSuit = c;
    if (PlayedRankOf(c, 2) < kQueen || !MakesContractWith(2) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The side's longest suit, untouched with the leader's master, partner
// short with the nine or higher, the queen out: low in it, planned (the
// plan stands even without a card).
bool LowInLongestSuitQueenOut(bool& Done, F& f)
{
    const i32 s = LongestSideLongSuit(true);
    if (s <= 0 || !HasMasterIn(s) || !SuitUntouched(s) || Part(f, s, 1) < kNine || PartHolds(f, s, 3)) return false;
    if (RankAccountedForInSuit(s, kQueen)) return false;
    ChosenSuit = s;
    if (ChooseLowestCd()) Done = true;
    ActivatePlan(ChosenSuit);
    return true;
}

// Later, the plan suit mostly played and partner short in it: the later
// rules with the plan suit, or with a master suit elsewhere when that is
// enough.
bool PlanSuitMostlyPlayed(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!BelowSixLevel() || f.Played < 5 || p <= 0 || !PlanActiveF || PlayedCountOf(p) < 4 || PartHolds(f, p, 2))
        return false;
    const bool makes = MakesContractWith(CurSeatSuitLenOf(p)) ||
                       (FindSuitToCash(p) > 0 && MakesContractWith(CurSeatSuitLenOf(p) + 1));
    if (!makes) return false;
    if (HasMasterInOtherSideSuit(false, false) &&
        (MakesContractWith(1) || (PartnerTopIsWinner(true) && MakesContractWith(2)))) {
        if (IsSuit(ChosenSuit)) PlanSuits[0] = ChosenSuit;
    } else {
        ChosenSuit = p;
    }
    return Later(Done);
}

// Partner's seven-card entry suit with the queen third: plan it.
bool PartnersSevenCardEntrySuit(bool& Done, F& f)
{
    if (!FindPartnerEntry(false)) return false;
    const i32 c = ChosenSuit;
    if (!PartHolds(f, c, 7) || Part(f, c, 3) != kQueen || !BelowSixLevel()) return false;
    PlanSuits[0] = c;
    return Later(Done);
}

// The declarer opposite dummy's solid six-card suit with five nines and
// better between them, its length making the contract: plan it.
bool DummysSolidLongSuit(bool& Done, F& f)
{
    const i32 ls = DummyShape.LongSuit;
    if (!BelowSixLevel() || !IsSuit(ls) || !f.IsDecl || !PartHolds(f, ls, 6) || !OwnHolds(ls)) return false;
    if (!SideDealtTopHonours(ls, false) || CountSideNinesUp(ls) < 5) return false;
    if (!MakesContractWith(6) && !(FindSuitToCash(ls) > 0 && MakesContractWith(7))) return false;
    ActivatePlan(ls);
    SuitPlanSet = true;
    return Later(Done);
}

// The side's long suit missing the ace: its rules, unless it is the suit
// remembered or the plan suit is solid; with partner's queen second late,
// another solid suit and nothing else to cash, nothing is done.
bool LongSuitMissingAce(bool& Done, F& f)
{
    if (!BelowSixLevel() || !LongSideSuitMissingAce()) return false;
    if (Part(f, ChosenSuit, 2) == kQueen && f.Played >= 5 && FindOtherSolidLongSuit() &&
        HasMasterInOtherSideSuit(true, false) && FindSuitToCash(ChosenSuit) == 0)
        return false;
    if (SuitMemo == ChosenSuit || PlanSuitSolidUnequal()) return false;
    LongSuitMissingAceRules(Done);
    return true;
}

// A rule answers true when it acted: the main block then ends.
using Rule = RuleFn<F>;

constexpr Rule kMainRules[] = {
    PlanLastLedSuitOneOut,      PartnerAceKingQueenOut,       AceQueenOverPartnersKing,
    ContinueEarlyPlanSuit,      SolidSuitAfterPlanSuitRunsOut, KingQueenJackSuit,
    CashingSuit,                DummyLongSuitOneOut,          SlamSecondSolidSuit,
    SixFitBesidePartnersBareAce, ContinueMarkedSixFitPlan,    TowardPartnersTenace,
    TwoSolidSuitsAtTrickTwo,    LowToPartnersLongSuit,        HonourDoubletonBesideSolidSuits,
    LowToPartnersHonourPair,    LoneHonourOfUnmarkedPlan,     LowFromPreemptSuit,
    DummyLowInLongFitPlan,      DummyLongSuitTopCard,         TopOfKeptPlan,
    SolidSuitToLaterRules,      LongHonourSuitTenOut,         LongSuitMissingAceLed,
    PlanSuitOppsOut,            PlanSuitMaster,               LongestSuitMakesContract,
    OtherSolidSuitMakesContract, ThroughOvercallersSuit,      PartnersVoidSuitWinners,
    LowToPartnersSingletonMaster, LowInLongestSuitQueenOut,   PlanSuitMostlyPlayed,
    PartnersSevenCardEntrySuit, DummysSolidLongSuit,          LongSuitMissingAce,
};

bool BlockOver(const F& f) { return f.MainEnded || f.Ended; }

// The honour-suit branch: the finesse rules, partner's honour doubleton in
// the long suit, the margin rules, then the entry-suit rules or, with a
// suit all the side's own, the all-ours rules.
void HonourSuitBranch(bool& Done, F& f)
{
    NTInit2FinesseRules(Done, f);
    if (BlockOver(f)) return;
    if (FindDoubletonHonoursLongSuit()) {
        ActivatePlan(ChosenSuit);
        DecideHeldTop(Done);
        f.MainEnded = true;
        return;
    }
    NTInit2MarginRules(Done, f);
    if (BlockOver(f)) return;
    if (!FindSuitAllOursToCash()) {
        NTInit2EntrySuitRules(Done, f);
        return;
    }
    // The all-ours rules work in the suit found.
    CurSuit = ChosenSuit;
    f.OursSuit = CurSuit;
    NTInit2AllOursFirstRules(Done, f);
    if (BlockOver(f)) return;
    NTInit2AllOursLaterRules(Done, f);
}

} // namespace

void NTInit2MainBlock(bool& Done, TNTInit2Frame& f)
{
    for (const Rule rule : kMainRules) {
        if (rule(Done, f)) {
            f.MainEnded = true;
            return;
        }
    }
    if (FindLongSuitPartnerSingleWinner()) {
        NTInit2BranchBRules(Done, f);
        return;
    }
    HonourSuitBranch(Done, f);
}

} // namespace kestrix
