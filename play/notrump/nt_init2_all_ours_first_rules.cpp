// The honour-suit branch of the declaring side's first notrump lead cascade
// with a suit whose remaining cards are all the side's (OursSuit): first
// dummy's untouched long suit or the recorded lead plan, then cashing,
// unblocking and reaching partner. A rule that acts ends the main block;
// one ends the whole cascade; the group's last rule hands on to the
// all-ours block's later rules when it leads nothing.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/find_dealt_honour_pair_short_suit.h"
#include "play/notrump/find_dealt_queen_third_long_suit.h"
#include "play/notrump/find_partner_bare_ace_over_queen.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_init2_branch_a_terms.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/find_solid_fit_suit_ten_held.h"
#include "play/predicates/lead_to_partner_winner_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace init2;

// ---- Dummy's untouched long suit or the recorded plan ----

// Dummy's untouched long suit of five or more beside OursSuit, the side's
// top honours dealt and CurSeat holding a card: that suit, else 0.
i32 DummyFreshLongSuit(const F& f)
{
    const i32 d = DummyLongSuit();
    if (d <= 0 || d == f.OursSuit || !HoldsAtLeast(f.Dummy, d, 5) || !OwnHolds(d)) return 0;
    return NothingPlayedInSuit(d) && SideDealtTopHonours(d, false) ? d : 0;
}

// Declarer's own six-card suit the opponents bid, a singleton of dummy's
// suit under partner's Q third, partner with no master elsewhere: the last
// card of the last trick's suit goes first. Otherwise dummy's suit becomes
// the plan. True when the card is chosen.
bool LastCardBeforeDummysSuit(bool& Done, F& f, i32 d)
{
    const i32 h = f.HandLongSuit, l = f.LastLedSuit;
    const bool fires = Level() < '6' && h > 0 && h == OppFirstBidSuit() && PlanActiveF && PlanSuits[0] != d &&
                       PlanSuits[0] == l && f.IsDecl && f.Played < 5 && DealtLen(d) == 1 && PartHolds(f, d, 6) &&
                       Part(f, d, 3) == kQueen && OppsHold(d, kJack) && DealtLen(h) >= 6 && Dealt(h, 2) < kKing &&
                       PartnerLacksMasterOutside(d, false) && DealtLen(l) == 3 && OwnExactly(l, 1);
    if (fires) return LeadTopOf(l, Done);
    PlanSuit(d);
    return false;
}

// CurSeat's honour doubleton (or singleton) of dummy's suit with the jack
// out: the second card, kept for the finesse when six sit with partner and
// jack and ten are out; the top card from K-x or A-x under partner's king or
// ace; else the second card; a singleton goes.
bool HonourDoubletonOfDummysSuit(bool& Done, F& f, i32 d)
{
    if (DealtLen(d) > 2 || Dealt(d, 1) < kQueen || !OppsHold(d, kJack)) return false;
    ChosenSuit = d;
    if (f.IsDecl && NothingPlayedInSuit(d) && SideDealtTopHonours(d, false) && DealtLen(d) == 2 &&
        Dealt(d, 2) < kQueen && OppsHold(d, kTen) && PartExactly(f, d, 6) && FindSuitToCash(d) > 0) {
        if (DecideHeldSlot(d, 2, Done)) PlanLeadF = true;
        return true;
    }
    if (OwnHolds(d, 2)) {
        const bool topFirst = Dealt(d, 1) >= kKing && Dealt(d, 2) < kTen && Part(f, d, 1) >= kKing;
        DecideHeldSlot(d, topFirst ? 1 : 2, Done);
        return true;
    }
    DecideHeldSlot(d, 1, Done);
    return true;
}

// As two rules before, with a long A-K suit lacking the queen (seven or
// more, partner four, CurSeat three) ready to cash: its top card, planned.
bool TopOfAceKingSuitBesideDummys(bool& Done, F& f, i32 d)
{
    const i32 h = f.HandLongSuit;
    if (Level() >= '6' || !f.IsDecl || f.Played >= 4 || DealtLen(d) != 1 || !PartHolds(f, d, 6)) return false;
    if (Part(f, d, 3) != kQueen || !OppsHold(d, kJack) || !PartnerLacksMasterOutside(d, false)) return false;
    if (h <= 0 || h != OppFirstBidSuit() || DealtLen(h) < 6 || Dealt(h, 2) >= kKing) return false;
    if (!FindLongSuitSideAKNoQ() || !PartHolds(f, ChosenSuit, 4) || !OwnHolds(ChosenSuit, 3)) return false;
    if (SideSuitLenOf(ChosenSuit) < 7 || FindSuitToCash(ChosenSuit) <= 0) return false;
    LeadTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    return true;
}

// Dummy's suit: the rules above, else the later lead rules with it planned.
void DummysLongSuitGroup(bool& Done, F& f, i32 d)
{
    if (LastCardBeforeDummysSuit(Done, f, d)) return;
    if (HonourDoubletonOfDummysSuit(Done, f, d)) return;
    if (TopOfAceKingSuitBesideDummys(Done, f, d)) return;
    LaterLeadRules(Done);
}

// CurSeat's own marked plan suit where partner's singleton master and
// CurSeat's top two are equal: low or top there, the plan kept unmarked.
bool ContinueMarkedPlanToPartner(bool& Done, F& f)
{
    const i32 d = LeadPlan.DeclSuit;
    if (!PartHolds(f, CurSuit) || d <= 0 || d == CurSuit || LeadPlan.DeclSeat != CurSeat) return false;
    if (PartHolds(f, d, 2) || !PartnerHasMasterIn(d) || !AreRanksEquivalentIn(Part(f, d, 1), Own(d, 1), d)) return false;
    if (Own(d, 2) == 0 || Own(d, 2) != Own(d, 1) - 1) return false;
    CurSuit = d;
    if (ChooseLowOrTopCd() != 0) Done = true;
    PlanSuit(d);
    LeadPlan.DeclMark = false;
    return true;
}

// Partner shorter, CurSeat's master and a dealt honour pair elsewhere: that
// honour first. Otherwise ChosenSuit goes back to CurSuit.
void HonourPairBesideMaster(bool& Done)
{
    if (PartnerShorterInSuit() && HasMasterCard() && !PartnerTopIsWinner(true) && FindDealtHonourPairShortSuit() &&
        OwnHolds(ChosenSuit)) {
        LeadTopCd(Done);
        return;
    }
    ChosenSuit = CurSuit;
}

// The first group; true when it chose a card (the main block ends).
bool FirstGroup(bool& Done, F& f)
{
    const i32 d = DummyFreshLongSuit(f);
    if (d > 0) DummysLongSuitGroup(Done, f, d);
    else if (!ContinueMarkedPlanToPartner(Done, f)) HonourPairBesideMaster(Done);
    return Done;
}

// ---- Cashing, unblocking and reaching partner in OursSuit ----

// Partner's singleton winner beside CurSeat's two top winners and no other
// entry: the top card.
bool CashOverPartnersSingleton(bool& Done, F& f)
{
    if (!PartnerTopIsWinner(true) || PartHolds(f, ChosenSuit, 2) || !HasMasterCard() || !HasTwoTopWinners()) return false;
    if (HasEntrySuitOutside(true)) return false;
    return LeadTopCd(Done);
}

// Partner shorter with a winner: low to it, unless CurSeat's own cards are
// better cashed first or at most two cards are out.
bool LowToPartnersShortWinner(bool& Done, F& f)
{
    if (!PartnerTopIsWinner(true) || !PartnerShorterInSuit() || !HasMasterCard()) return false;
    const bool single = !PartHolds(f, CurSuit, 2);
    if (single && (HasTwoTopWinners() || AreRanksEquivalent(Part(f, CurSuit, 1), Own(CurSuit, 2)))) return false;
    if (!(single && PartnerLacksMasterOutside(CurSuit, false)) && PlayedPlusSideLen() >= 11) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Partner as long or longer with a winner and a bare ace under CurSeat's
// queen second elsewhere: low, that suit noted as partner's lead plan.
bool LowWithPartnersBareAceNoted(bool& Done, F& f)
{
    if (!PartnerTopIsWinner(true) || !(PartnerLongerInSuit() || PartnerSameLenInSuit()) || !HasMasterCard()) return false;
    const i32 s = FindPartnerBareAceOverQueen();
    if (s <= 0 || !ChooseLowestCd()) return false;
    Done = true;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// CurSeat's six-card plan suit with the master, the left-hand opponent out:
// low to partner's entry, the plan suit noted for partner.
bool LowToEntryInLongPlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || p != CurSuit || !PlanActiveF || !OwnHolds(p, 6) || Own(p, 2) < kQueen || !PartHolds(f, p)) return false;
    if (!HasMasterCard() || !LhoOutOfSuit() || !FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    LeadPlan.DeclSuit = p;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// A grand slam whose plan suit has lost its master and partner's cards:
// the plan is dropped and the cascade ends here.
bool DropLostGrandSlamPlan(bool&, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || f.Played >= 5 || !PlanActiveF || !OwnHolds(p) || Level() != '7' || HasMasterIn(p) || PartHolds(f, p))
        return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    f.Ended = true;
    return true;
}

// Below game in the suits, a planned suit beside a long A-K suit without the
// queen where CurSeat holds the king second, the queen out and jack and ten
// accounted for: its top card.
bool TopOfAceKingSuitBesidePlan(bool& Done, F&)
{
    const i32 p = PlanSuits[0];
    if (Level() >= '4' || p <= 0 || !PlanActiveF || !FindLongestSuitSideAKNoQ() || ChosenSuit == p) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 2) != kKing || !OppsHold(c, kQueen) || !RankAccountedForInChosen(kJack) || !RankAccountedForInChosen(kTen))
        return false;
    if (SideSuitLenOf(c) < 7) return false;
    return LeadTopCd(Done);
}

// The plan suit's queen-third tops CurSeat's holding and the suit is a
// solid fit of its own: the side's long suit becomes the plan.
bool QueenThirdPlanSuit(i32 p)
{
    return Dealt(p, 3) == kQueen && Own(p, 1) == kQueen && OppOutOfSuitOf(p) && CombinedSuitLenOf(p) <= 8 &&
           FindSolidFitSuitTenHeld();
}

// The plan moves to the side's long suit and the later lead rules go on;
// the top card when they choose nothing.
bool PlanMovesToLongSuit(bool& Done, F&)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || !PlanActiveF || !OwnHolds(p) || !QueenThirdPlanSuit(p) || ChosenSuit != p) return false;
    PlanSuits[0] = LongestSideLongSuit(true);
    LaterLeadRules(Done);
    if (!Done) LeadTopCd(Done);
    return true;
}

// At trick 2 the opening suit in CurSeat's right-hand opponent's lead, both
// hands' king or ace there and queen and jack out: the plan is dropped (or
// moved to dummy's development suit) and the top card goes.
bool TopOfOpeningSuitDropPlan(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], c = CurSuit;
    if (f.Played != 1 || Level() >= '4' || p <= 0 || !PlanActiveF || ChosenSuit == p || OpeningLd.Suit != c) return false;
    if (Own(c, 1) < kKing || Part(f, c, 1) < kKing || Part(f, c, 2) != kTen || !OppsHold(c, kQueen) || !OppsHold(c, kJack))
        return false;
    if (OpeningLd.Leader != RhoLetter() || LeadCard.Rank >= kJack) return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    if (DevSuit != 0 && DevSuit != ChosenSuit && DevSuit == DummyLongSuit()) {
        SetDeclarerLeadPlan(CurSeat, DevSuit, true);
        PlanSuit(DevSuit);
    }
    return LeadTopCd(Done);
}

// The left-hand opponent out of CurSeat's master plan suit of nine or more,
// nothing ready to cash: low in a long A-K suit without the queen.
bool LowInAceKingSuitLhoOut(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || !LhoOutOfSuitOf(p) || !PlanActiveF || !PartHolds(f, p) || !HasMasterIn(p)) return false;
    if (!AreRanksEquivalentIn(Own(p, 1), Own(p, 2), p) || CombinedSuitLenOf(p) < 9) return false;
    if (PlayedAtLeast(p, 4) || PlayedRankOf(p, 1) < kQueen || FindSuitToCash(p) != 0) return false;
    if (!FindLongSuitSideAKNoQ() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Below game in the suits and early, CurSeat's singleton ten or better of
// the plan suit under partner's honours, a suit to cash that partner is
// void in: the singleton.
bool SingletonOfPlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || Level() >= '4' || f.Played >= 4 || !PlanActiveF || DummyLongSuit() != 0) return false;
    if (!OwnExactly(p, 1) || Own(p, 1) < kTen || !SideDealtTopHonours(p, false) || Part(f, p, 2) < kJack) return false;
    if (PlayedRankOf(p, 2) < kJack) return false;
    const i32 s = FindSuitToCash(p);
    if (s <= 0 || PartHolds(f, s)) return false;
    DecideHeldSlot(p, 1, Done);
    return true;
}

// CurSeat lacks the plan suit's master: cash the suit partner is void in.
bool CashWherePartnerVoid(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || !PlanActiveF || !OwnHolds(p) || HasMasterIn(p)) return false;
    const i32 s = FindSuitToCash(p);
    if (s <= 0 || PartHolds(f, s)) return false;
    return LeadTopOf(s, Done);
}

// Early in a slam, CurSeat's singleton honour below partner's in a plan suit
// headed by the side's nines and better: the plan is dropped, no card here.
bool DropSlamPlanUnderPartnersHonour(bool&, F& f)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || !PlanActiveF || f.Played >= 5 || !SlamContract() || !OwnExactly(p, 1)) return false;
    if (Own(p, 1) < kQueen || Own(p, 1) >= Part(f, p, 1) || CombinedSuitLenOf(p) < 7 || PlayedAtLeast(p, 5)) return false;
    if (PartnerLacksMasterOutside(CurSuit, false) || FindSuitToCash(p) <= 0 || CountSideNinesUp(p) != 4) return false;
    if (PlayedRankOf(p, 1) < kQueen) return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

// The plan suit in hand: the later lead rules carry it, its top card when
// they choose nothing; a queen-third plan suit that is a solid fit of its own
// is left to the next rule.
bool CarryPlanSuit(bool& Done, F&)
{
    const i32 p = PlanSuits[0];
    if (p <= 0 || !PlanActiveF || !OwnHolds(p) || QueenThirdPlanSuit(p)) return false;
    CurSuit = p;
    LaterLeadRules(Done);
    if (!Done) LeadTopCd(Done);
    return true;
}

// CurSeat's own six-card suit headed to the queen third, planned: the top
// card of ChosenSuit.
bool QueenThirdLongSuitPlanned(bool& Done, F&)
{
    if (!FindDealtQueenThirdLongSuit() || ChosenSuit == CurSuit) return false;
    return LeadTopCd(Done);
}

// At trick 2 of a small slam, K second of four or more over partner's short
// jack, the queen out: low in OursSuit toward partner's winner elsewhere.
bool SlamLowInOursSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (TrickMargin <= 0 || Level() != '6' || f.Played != 1 || Own(c, 2) != kKing || !OwnHolds(c, 4)) return false;
    if (Part(f, c, 1) != kJack || PartHolds(f, c, 3) || CombinedSuitLen() > 6 || !OppsHold(c, kQueen)) return false;
    if (!LeadToPartnerWinnerSuit() || !FindSecondTouchSuit()) return false;
    ChosenSuit = f.OursSuit;
    if (ChooseLowestCd()) Done = true;
    return true;
}

// One trick short with the king out in the side's long suit: low to
// partner's entry.
bool LowToEntryKingOut(bool& Done, F&)
{
    if (!HasMasterCard() || MakesContractWith(1) || !OppsHold(CurSuit, kKing) || !IsCurSuitSideLong()) return false;
    if (!FindSecondTouchSuit() || !FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Early below game in the suits, CurSeat's lone master in a short fit and
// one trick short: the last trick's suit is marked as the side's bid suit
// and the main block ends with no card.
bool MarkLastLedSuitForSide(bool& Done, F& f)
{
    if (f.Played >= 5 || Level() >= '4' || !HasMasterCard() || HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    if (MakesContractWith(1) || CombinedSuitLen() > 5) return false;
    Done = false;
    CurSuit = f.LastLedSuit;
    MarkSideBidSuit();
    return true;
}

// CurSeat's lone master with partner's entry in a third suit: low in
// OursSuit, unless CurSeat is down to two suits with a long master suit of
// the side's top honours in the last trick's suit; leading nothing hands on
// to the later all-ours rules.
bool LowBesidePartnersOtherEntry(bool& Done, F& f)
{
    const i32 l = f.LastLedSuit;
    if (!HasMasterCard() || HasTwoTopWinners() || !OwnHolds(CurSuit, 2) || !PartHolds(f, CurSuit)) return false;
    if (PartnerTopIsWinner(false) || !OtherHeldSuitPartnerEntry(f.Partner)) return false;
    if (CurSuit != l && HasMasterIn(l) && SideDealtTopHonours(l, false) && CombinedSuitLenOf(l) >= 7 &&
        !PlayedAtLeast(l, 5) && !OppOutOfSuitOf(l) && FindTwoSuitsHeld(f.SuitA, f.SuitB))
        return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

constexpr Rule kRules[] = {
    CashOverPartnersSingleton,   LowToPartnersShortWinner,   LowWithPartnersBareAceNoted,
    LowToEntryInLongPlanSuit,    DropLostGrandSlamPlan,      TopOfAceKingSuitBesidePlan,
    PlanMovesToLongSuit,         TopOfOpeningSuitDropPlan,   LowInAceKingSuitLhoOut,
    SingletonOfPlanSuit,         CashWherePartnerVoid,       DropSlamPlanUnderPartnersHonour,
    CarryPlanSuit,               QueenThirdLongSuitPlanned,  SlamLowInOursSuit,
    LowToEntryKingOut,           MarkLastLedSuitForSide,     LowBesidePartnersOtherEntry,
};

} // namespace

void NTInit2AllOursFirstRules(bool& Done, TNTInit2Frame& f)
{
    // The suit found all the side's own (also stored by the main block's
    // test; storing it again changes nothing).
    CurSuit = ChosenSuit;
    f.OursSuit = CurSuit;
    if (FirstGroup(Done, f)) {
        f.MainEnded = true;
        return;
    }
    RunBranchRules(kRules, Done, f);
}

} // namespace kestrix
