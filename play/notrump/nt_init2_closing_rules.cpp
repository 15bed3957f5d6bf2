// The first closing rules of the declaring side's first notrump lead
// cascade: every exit of the main block comes here. A suit only the
// leader holds, the answer to a Michaels cue bid or a strong two clubs,
// cash-outs that make the contract, partner's entries, the side's plans
// and safety plans, and the plan suit run on. Each rule is tried only
// while nothing is decided.
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/declarer_small_leads.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_partner_kj_four_card_suit.h"
#include "play/notrump/nt_cur_suit_lead_rules.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_all_ours_or_touching_master_suit.h"
#include "play/predicates/find_fit_suit_ace_out.h"
#include "play/predicates/find_king_or_ace_suit_with_second.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/late_trick_no_master.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/nt_slam_suit_marked.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_tricks_just_make_contract.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

bool IsStrain(WideChar st, const char* letters)
{
    for (const char* p = letters; *p; ++p)
        if (st == static_cast<WideChar>(*p)) return true;
    return false;
}
// The lowest card of s by the seat's counted length; a slot it no longer
// fills gives way to its lowest card.
bool LowestByCount(i32 s, bool& Done)
{
    if (!OwnHolds(s)) return false;
    ChosenSuit = s;
    ChosenCardIdx = BidSeatChosenSuitLen();
    if (ChosenCardIdx < 1 || Own(s, ChosenCardIdx) == 0) ChosenCardIdx = OwnLowestSlot(s);
    Done = true;
    return true;
}

// A suit only the leader holds and no entry to partner outside it: its
// top card.
void ExclusiveSuitNoEntry(bool& Done, F&)
{
    if (FindExclusiveSuit() && !HasEntrySuitOutside(false) && OwnHolds(ChosenSuit) && Own(ChosenSuit, ChosenCardIdx) != 0)
        Done = true;
}

// At trick 2 after the left-hand opponent's Michaels cue bid over the
// side's one-level opening: low in the unbid major where the leader holds
// four headed by the queen second and partner three.
void MajorAfterMichaelsCueBid(bool& Done, F& f)
{
    if (f.Played != 1 || OppOvercaller() != ' ' || LhoLetter() != MichaelsBidder) return;
    OppFirstBid(f.OppFirst);
    const WideChar st = f.SideFirst.Strain;
    if (f.OppFirst.Strain != st || f.SideFirst.Level != '1' || f.OppFirst.Level != '2') return;
    if (IsStrain(st, "cdh") && DealtCountOf(kSpades) >= 4 && Own(kSpades, 2) >= kQueen && PartHolds(f, kSpades, 3)) {
        LowestByCount(kSpades, Done);
        return;
    }
    if (IsStrain(st, "cds") && DealtCountOf(kHearts) >= 4 && Own(kHearts, 2) >= kQueen && PartHolds(f, kHearts, 3))
        LowestByCount(kHearts, Done);
}

// Over the opponents' strong two clubs: the side's long suit as the plan,
// else a suit all the side's, else to partner's entry, an honour from the
// top only when it neither touches partner's top card nor the leader's
// own second.
void AfterStrongTwoClubs(bool& Done, F& f)
{
    if (!IsEnemyConvOn("TwoWeakBidF") || OppOvercaller() != ' ') return;
    OppFirstBid(f.OppFirst);
    if (f.OppFirst.Strain != 'c' || f.OppFirst.Level != '2') return;
    const i32 s = LongestSideLongSuit(false);
    if (IsSuit(s)) {
        PlanSuits[0] = s;
        LaterLeadRules(Done);
        return;
    }
    if (FindSuitAllOursToCash()) {
        DecideHeldTop(Done);
        return;
    }
    if (!FindPartnerEntry(false)) return;
    CurSuit = ChosenSuit;
    const i32 c = CurSuit, t = Own(c, 1);
    // The leader's own top card of the entry suit: taken from its own hand
    // here, as the seat a top-card pick restores may be one of an earlier
    // turn.
    if (t >= kQueen && t != Part(f, c, 1) - 1 && t != Own(c, 2) + 1 && DecideHeldSlot(c, 1, Done)) return;
    LowestOfCurSuit(Done);
}

// One more trick makes the contract: cash a suit all the side's.
void CashAllOursForLastTrick(bool& Done, F&)
{
    if (MakesContractWith(1) && FindSuitAllOursToCash()) DecideHeldTop(Done);
}

// One more trick makes the contract: low to partner's entry, the top card
// from a doubleton touching partner's top when partner is longer.
void ToPartnersEntryForLastTrick(bool& Done, F& f)
{
    if (!MakesContractWith(1) || !FindPartnerEntry(false) || !ChooseLowestCd()) return;
    CurSuit = ChosenSuit;
    const i32 c = CurSuit, gap = Own(c, 1) - Part(f, c, 1);
    if ((gap == 1 || gap == -1) && OwnHolds(c, 2) && !OwnHolds(c, 3) && PartnerLongerInSuit()) {
        ChooseTopCd(Done);
        return;
    }
    Done = true;
}

// Two more tricks make it: cash a suit all the side's or with touching
// masters, and plan it for the leader.
void CashTouchingMastersForContract(bool& Done, F&)
{
    if (!MakesContractWith(2) || !FindAllOursOrTouchingMasterSuit() || !DecideHeldTop(Done)) return;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
}

// Late below a slam: the top card of a suit for partner to establish,
// planned for the leader.
void SuitForPartnerToEstablish(bool& Done, F& f)
{
    if (!ContractLevelBelow('6') || f.Played <= 6 || !FindSuitForPartnerToEstablish() || !DecideHeldTop(Done)) return;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
}

// The suit to cash is not the side's long or marked suit: low in a short
// suit whose ace the opponents hold, so they win it before the long suit
// is run.
void LowInMarkedSuitAceOut(bool& Done, F& f)
{
    if (f.Played >= 5 || !ChooseCashingSuit(false) || MasterPlusOtherWinner() || SuitContract) return;
    if (IsChosenSuitSideLong() || ChosenSuitTopFourMark() || ChosenSuitTopPromoted()) return;
    if (!FindMarkedSuitOppsHoldRank(kAce) || OwnHolds(ChosenSuit, 2) || !PreferMarkedSuitOppsHoldRank(kAce)) return;
    if (OwnHolds(ChosenSuit, 3)) return;
    DecideLowestCard(Done);
}

// A suit to cash without a second winner elsewhere: leave the side's long
// suit for later; low or top to partner's single winner; low to partner's
// master in the side's long suit; else cash, planning the suit when the
// leader holds its two top winners.
void CashingSuitGroup(bool& Done, F& f)
{
    if (!ChooseCashingSuit(false) || MasterPlusOtherWinner()) return;
    if (!SuitContract && (IsChosenSuitSideLong() || ChosenSuitTopFourMark() || ChosenSuitTopPromoted())) return;
    if (FindTwoSuitsHeld(f.SuitA, f.SuitB) && PartnerSingleWinnerInCurSuit() && IsSuit(FindSuitToCash(CurSuit)) &&
        PartnerLacksMasterOutside(CurSuit, false)) {
        DecideHeldTop(Done);
        return;
    }
    if (f.Played < 11 && PartnerSingleWinnerInCurSuit() && PartnerLacksMasterOutside(CurSuit, false) &&
        LowestOfCurSuit(Done))
        return;
    if (TrickMargin > 0) {
        // The touching suit the finder moves to is read by the next test
        // only; the cursor comes back when the step decides nothing.
        const i32 keptCur = CurSuit, keptChosen = ChosenSuit;
        if (FindSecondTouchSuit() && FindPartnerMasterSuit() && ChosenSuit != CurSuit && IsChosenSuitSideLong() &&
            !OwnHolds(ChosenSuit, 2) && PartHolds(f, ChosenSuit, 3) && DecideLowestCard(Done))
            return;
        CurSuit = keptCur;
        ChosenSuit = keptChosen;
    }
    if (!HasTwoTopWinnersInChosenSuit()) {
        PlanSuits[0] = f.LastLedSuit;
    } else {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
        PlanSuits[0] = ChosenSuit;
    }
    DecideHeldTop(Done);
}

// The plan suit is gone from the leader's hand: low in the noted suit.
void LowInNotedSuit(bool& Done, F&)
{
    if (!PlanIsSuit() || OwnHolds(Plan()) || !IsSuit(NotedSuit) || !OwnHolds(NotedSuit)) return;
    CurSuit = NotedSuit;
    LowestOfCurSuit(Done);
}

// The side holds a side suit's ace, king and queen and a long suit is
// marked: run the plan suit, unblock toward partner's long suit, or lead
// in the long suit. A lead that leaves the leader a singleton of the
// opening suit that partner lacks, with few honours, is withdrawn.
void SideAKQLongSuit(bool& Done, F& f)
{
    if (!SideAKQSuitF || !SideAnyLongSuitMark()) return;
    CurSuit = LongestSideLongSuit(false);
    if (NTPlanSuitRules(Done)) {
        LaterLeadRules(Done);
        DummyTopCdPlayed = true;
        return;
    }
    if (IsSuit(CurSuit) && OwnHolds(CurSuit) && LongSeatOfCurSuit() == f.Partner && !NTSlamSuitMarked()) {
        // The top card of ChosenSuit; when the leader no longer holds that
        // suit, the top card of the long suit, so no card is named from an
        // empty slot.
        if (!OwnHolds(ChosenSuit)) ChosenSuit = CurSuit;
        ChosenCardIdx = 1;
        Done = true;
    } else if (IsSuit(CurSuit) && !LateTrickNoMaster()) {
        NTCurSuitLeadRules(Done);
    } else {
        CurSuit = f.LastLedSuit;
    }
    const i32 o = OpeningLd.Suit;
    if (Done && OwnHolds(o) && !OwnHolds(o, 2) && !PartHolds(f, o) && CountTopHonours() < 2) Done = false;
}

// Low in the opening-lead suit.
void LowInOpeningSuit(bool& Done, F& f)
{
    if (!SideAKQSuitF) return;
    CurSuit = OpeningLd.Suit;
    if (IsSuit(CurSuit) && LowestOfCurSuit(Done)) return;
    CurSuit = f.LastLedSuit;
}

// The top tricks just make the contract: cash a suit all the side's.
void CashWhenTopTricksMake(bool& Done, F&)
{
    if (TopTricksJustMakeContract() && FindSuitAllOursToCash()) DecideHeldTop(Done);
}

// Declarer's singleton in dummy's long suit, all the cards out the
// side's, nothing else to cash: unblock it.
void UnblockSingletonInDummysLongSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!f.IsDecl || !IsSuit(c) || PlayedPlusSideLen() != 13 || !OwnExactlyOne(c) || c != DummyShape.LongSuit) return;
    if (!PartHolds(f, c, 3) || ChooseCashingSuit(false)) return;
    ChosenSuit = c;
    DecideHeldTop(Done);
}

// The lead plan's suit lacks its master: cash a long suit partner is void
// in while the leader's lone master has no entry, and plan it.
void CashBeforeLoneMaster(bool& Done, F& f)
{
    const i32 p = LeadPlan.DeclSuit;
    if (!IsSuit(p) || HasMasterIn(p)) return;
    const i32 s = FindSuitToCash(p);
    if (!IsSuit(s) || PartHolds(f, s) || !OwnHolds(s, 2) || CurSeatSuitLenOf(s) + PlayedCount(false) < 12) return;
    if (!LoneMasterWithoutEntry()) return;
    ChosenSuit = s;
    DecideHeldTop(Done);
    PlanSuits[0] = ChosenSuit;
}

// A safety plan recorded: not at a doomed slam; at three notrump the
// leader's own marked plan first; else partner's safety plan low.
void SafetyPlanGroup(bool& Done, F& f)
{
    if (!AdvancedLevel() || SafePlayPlan.Seat == 0) return;
    if (OppsDefeatWith(1, false) && !ContractLevelBelow('6')) return;
    const i32 p = LeadPlan.DeclSuit;
    if (f.Played < 6 && ContractLevelChar() == '3' && IsSuit(p) && p != SafePlayPlan.Suit && LeadPlan.DeclSeat == CurSeat &&
        LeadPlan.DeclMark) {
        ChosenSuit = p;
        DecideLowestCard(Done);
        return;
    }
    SafePlayLowToPartner(Done);
}

// Partner's safety plan starting high: the leader's top card of its suit.
void PartnersSafetyPlanHigh(bool& Done, F& f)
{
    const i32 s = SafePlayPlan.Suit;
    if (SafePlayPlan.Seat != f.Partner || s == CurSuit || SafePlayPlan.CardA != 'H' || !OwnHolds(s)) return;
    ChosenSuit = s;
    DecideHeldTop(Done);
}

// The last trick won with a king and the leader's own low-low safety plan
// in this suit under partner's ace: low again.
void OwnSafetyPlanLowAfterKing(bool& Done, F& f)
{
    const i32 s = SafePlayPlan.Suit;
    if (LeadCard.Rank != kKing || SafePlayPlan.Seat != CurSeat || s != CurSuit || SafePlayPlan.CardA != 'L' ||
        SafePlayPlan.CardB != 'L')
        return;
    if (!OwnHolds(s) || Part(f, s, 1) != kAce) return;
    ChosenSuit = s;
    DecideLowestCard(Done);
}

// No opposing overcaller: low in an eight-card fit whose ace is out.
void LowInFitAceOut(bool& Done, F&)
{
    if (OppOvercaller() == ' ' && FindFitSuitAceOut()) DecideLowestCard(Done);
}

// Below five, partner's K-J four-card suit: its top card. The finder's
// test on partner's third card asks for the jack and for an empty slot at
// once, so this rule stands for completeness and never acts.
void PartnersKJFourCardSuit(bool& Done, F&)
{
    if (ContractLevelBelow('5') && FindPartnerKJFourCardSuit()) DecideHeldTop(Done);
}

// The plan-suit rules, run on the closing rules' own flag, start a plan:
// the later lead rules carry it out.
void StartPlanSuit(bool& Done, F& f)
{
    if (!NTPlanSuitRules(f.ClosingFlag)) return;
    LaterLeadRules(Done);
    DummyTopCdPlayed = true;
}

// Dummy's top card gone in the planned entry suit: run the plan suit, the
// five-card suit when no long suit misses an honour, or a king or ace
// with a second card.
void AfterDummyTopCard(bool& Done, F&)
{
    if (!DummyTopCdPlayed) return;
    if (PlanIsSuit()) LaterLeadRules(Done);
    if (Done || PlanIsSuit()) return;
    if (!LongSuitMissingHonour()) {
        // No five-card suit (-1) leaves no plan suit: stored as 0, which
        // every reader of the plan suit takes as none.
        PlanSuits[0] = FiveCdSuit > 0 ? FiveCdSuit : 0;
        LaterLeadRules(Done);
        return;
    }
    if (FindKingOrAceSuitWithSecond()) {
        PlanSuits[0] = ChosenSuit;
        DecideHeldTop(Done);
    }
}

using Rule = void (*)(bool&, F&);

constexpr Rule kRules[] = {
    ExclusiveSuitNoEntry,     MajorAfterMichaelsCueBid,    AfterStrongTwoClubs,
    CashAllOursForLastTrick,  ToPartnersEntryForLastTrick, CashTouchingMastersForContract,
    SuitForPartnerToEstablish, LowInMarkedSuitAceOut,      CashingSuitGroup,
    LowInNotedSuit,           SideAKQLongSuit,             LowInOpeningSuit,
    CashWhenTopTricksMake,    UnblockSingletonInDummysLongSuit, CashBeforeLoneMaster,
    SafetyPlanGroup,          PartnersSafetyPlanHigh,      OwnSafetyPlanLowAfterKing,
    LowInFitAceOut,           PartnersKJFourCardSuit,      StartPlanSuit,
    AfterDummyTopCard,
};

} // namespace

void NTInit2ClosingRules(bool& Done, TNTInit2Frame& f)
{
    if (!IsSeat(CurSeat)) return;
    for (const Rule rule : kRules) {
        if (Done) return;
        rule(Done, f);
    }
}

} // namespace kestrix
