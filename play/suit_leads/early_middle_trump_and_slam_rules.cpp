// The early lead rules' middle group for trumps, planned suits and slams:
// the master trump or a singleton toward partner's winner, a six-card
// ace-king-nine suit or the planned suit in a small slam, a trump toward
// partner's long suit, a singleton in partner's void suit, the hand-over to
// the dispatcher's void-suit rules for the leader's plan, and at the slam
// level a cashing suit, a lead toward partner's entry, the trump chain, the
// plan record of a fresh honour suit, a solid side suit in a grand slam and
// dummy's long suit.
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

bool Level(char c) { return ContractLevelChar() == c; }
bool AboveFive() { return ContractLevelChar() > '5'; }

// Nine or more trumps, the last trick a trump in the side's long trump
// suit, a singleton (ChosenSuit) toward partner's winner.
bool SingletonTowardWinnerAfterTrump(const Facts& f)
{
    return Prefs.Advanced && SideTrumpLen >= 9 && CurSuit == f.Trumps && TrickMargin > 0 && IsCurSuitSideLong() &&
           !OppHighBidSixCardLeadSuit() && FindSingletonToPartnerWinnerWithTrumps();
}

bool MasterTrumpWhenPartnerWinsTheSingletonSuit(bool& Done, Facts& f)
{
    if (!SingletonTowardWinnerAfterTrump(f) || !PlayedAtLeast(ChosenSuit, 8)) return false;
    if (!HasMasterCard() || !OppsHoldTrumpCount(1) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// The singleton toward partner's winner, or the master singleton after its
// ace when there is nothing else to cash.
bool SingletonTowardPartnersWinner(bool& Done, Facts& f)
{
    if (!SingletonTowardWinnerAfterTrump(f)) return false;
    if (FindSingletonMasterAfterAce() && FindSuitToCash(ChosenSuit) != 0) return false;
    ChooseTopCd(Done);
    return true;
}

bool SmallSlamTenTrumps(const Facts&)
{
    return Prefs.Advanced && Level('6') && SideTrumpLen == 10 && TrickMargin > 0;
}

bool SixCardAceKingNineSuitInSmallSlam(bool& Done, Facts& f)
{
    if (!SmallSlamTenTrumps(f) || CurSuit != f.Trumps || !IsCurSuitSideLong() || !FindSixCardAK9Suit()) return false;
    ChooseTopCd(Done);
    return true;
}

bool ContinuePlannedSuitFromTheTop(bool& Done, Facts& f)
{
    const i32 s = f.PrevWinSuit;
    if (!SmallSlamTenTrumps(f) || PlanSuits[0] != s || OwnRankChecked(s, 1) < kKing) return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

bool ContinuePlannedSuitFromANine(bool& Done, Facts& f)
{
    const i32 s = f.PrevWinSuit;
    if (!SmallSlamTenTrumps(f) || PlanSuits[0] != s || OwnRankChecked(s, 1) != kNine) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// One trump out below the side's top: the lowest trump, so that partner's
// long suit with two top winners runs and makes the contract.
bool TrumpTowardPartnersLongSuit(bool& Done, Facts& f)
{
    if (!f.DeclarerF || OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !FindSuitPartnerCanRun()) return false;
    if (!TwoTopWinnersWithLength(true) || DummyShape.LongSuit != ChosenSuit || !LongSuitPlusTrumpsMakeContract())
        return false;
    ChosenSuit = f.Trumps;
    if (ChooseLowestCd()) Done = true;
    return true;
}

bool SingletonInPartnersVoidSuit(bool& Done, Facts& f)
{
    if (CurSuit == f.Trumps || !Prefs.Advanced || !HoldsExactly(f.Partner, f.Trumps, 1)) return false;
    if (!SingletonIsPartnerVoidSuit()) return false;
    ChooseTopCd(Done);
    return true;
}

// The leader's own plan: the dispatcher resumes at its void-suit rules, the
// closing rules still run first.
bool HandOverToVoidSuitRules(bool&, Facts& f)
{
    if (LeadPlan.DeclSuit == 0 || LeadPlan.DeclSeat != CurSeat) return false;
    f.ToVoidSuit = true;
    return true;
}

// At the slam level, the opponents down to one low trump, the leader void
// in trumps.
bool SlamOneLowTrumpOutLeaderVoid(const Facts& f)
{
    return AboveFive() && !OppsHoldTopTrump() && OppsHoldTrumpCount(1) && OwnRank(f.Trumps, 1) == 0;
}

bool CashMasterAtSlamLevel(bool& Done, Facts& f)
{
    if (!SlamOneLowTrumpOutLeaderVoid(f) || !ChooseCashingSuit(false) || PlayedAtLeast(ChosenSuit, 1)) return false;
    ChooseTopCd(Done);
    if (HasTwoTopWinnersInChosenSuit()) {
        PlanSuits[0] = ChosenSuit;
        PlanHoldF = false;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    return true;
}

// A side suit to ruff low in partner's hand, early with two trumps there.
bool SuitForPartnersLowRuff(bool& Done, const Facts& f)
{
    if (!Prefs.Advanced || f.CardsPlayed >= 6 || !IsTrumpSideLongSuit() || !HoldsAtLeast(f.Partner, f.Trumps, 2))
        return false;
    if (!FindLongSuitWithTopHonours() || PlayedAtLeast(ChosenSuit, 1) || !FindSuitForPartnerLowRuff()) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = 0;
    return true;
}

// Low from a fresh suit the side was dealt the top honours in, toward
// partner's winner, while partner's trump is the master and the leader's
// is not.
bool LowTowardPartnersFreshWinner(bool& Done, i32 s)
{
    ChosenSuit = s;
    if (PlayedAtLeast(s, 1) || !AboveFive() || !SideDealtTopHonours(s, false) || !OppsHoldTrumpCount(1)) return false;
    if (!HoldsTopTrump(true) || HoldsTopTrump(false) || !HoldsAtLeast(CurSeat, s, 2)) return false;
    if (!PartnerTopIsWinner(true) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// At the slam level with the leader out of trumps: toward partner's entry,
// the lowest card of it unless a low ruff, a fresh winner or a finesse
// (the top card of the entry suit) serves better. Decided whenever the
// test holds.
bool LowTowardPartnersEntryAtSlamLevel(bool& Done, Facts& f)
{
    if (!SlamOneLowTrumpOutLeaderVoid(f) || LoneMasterWithoutEntry() || !FindPartnerEntry(true)) return false;
    if (!ChooseLowestCd()) return false;
    const i32 s = ChosenSuit;
    if (!SuitForPartnersLowRuff(Done, f) && !LowTowardPartnersFreshWinner(Done, s)) {
        // The finder leaves CurSuit on its own suit; the entry suit's top
        // card is led.
        if (FindFinesseTowardPartner(false)) ChosenCardIdx = 1;
        ChosenSuit = s;
    }
    Done = true;
    return true;
}

bool TrumpChainAtSlamLevel(bool& Done, Facts&)
{
    if (!AboveFive() || SideTrumpLen != 8 || !SolidTrumps || !IsTrumpSideLongSuit()) return false;
    if (OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !FindTwoAKSuitsPlan()) return false;
    TrumpLeadRules(Done);
    return true;
}

// An ace-king suit where partner is short with trumps becomes partner's
// plan suit; when the side was dealt it with three top honours and five
// cards, untouched, the record is cleared again. No lead.
bool FreshHonourSuitPlanRecord(bool&, Facts& f)
{
    if (!AboveFive() || (SideTrumpLen != 8 && SideTrumpLen != 9) || !IsTrumpSideLongSuit()) return false;
    if (!FindAKSuitPartnerShortWithTrumps()) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    const i32 plan = PlanSuits[0];
    if (PlanActiveF && !(plan > 0 && OwnRankChecked(plan, 1) == 0)) return false;
    return ChosenSuitFreshFiveHonours();
}

// A grand slam with a solid five-card side suit dealt with the top
// honours, eight solid trumps and nothing to lose: that suit becomes the
// plan; declarer leads dummy's long suit from the top when it is the
// side's other solid long suit, else the later lead rules decide.
bool RunSolidSideSuitInGrandSlam(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 c = CurSuit;
    if (!Level('7') || c == t || !SideDealtTopHonours(c, false) || BidHand[c][5].Rank < kNine) return false;
    if (LosingTricksX2() != 0 || SideTrumpLen != 8 || !IsTrumpSideLongSuit() || !SolidTrumps) return false;
    if (PlayedRankOf(t, 1) < kNine || RankOf(f.Partner, t, 1) < kNine || LhoOutOfTrumps() || !OppOutOfSuitOf(t))
        return false;
    PlanHoldF = false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    const i32 l = DummyShape.LongSuit;
    const bool dummyLong = f.DeclarerF && l != 0 && LongestSideLongSuit(true) == l && SideDealtTopHonours(l, false) &&
                           !HoldsAtLeast(CurSeat, l, 4) && RankOf(f.Partner, l, 1) < kJack && !PlayedAtLeast(l, 1) &&
                           DummyStartSuitLenOf(l) >= SuitLenOfCurSuit();
    if (dummyLong) {
        ChosenSuit = l;
        // A leader void in dummy's long suit has no top card there to lead.
        if (DecideHeldTop(Done)) return true;
    }
    LaterLeadRules(Done);
    return true;
}

// Partner void in the last trick's suit with trumps: CurSeat's singleton
// honour of a short side suit dealt A-K-Q, partner's honours above low
// cards beside it.
bool SingletonHonourInSmallSlamNineTrumps(bool& Done, Facts& f)
{
    const i32 p = f.Partner;
    if (!Prefs.Advanced || !Level('6') || SideTrumpLen != 9 || !IsTrumpSideLongSuit()) return false;
    if (RankOf(p, CurSuit, 1) != 0 || RankOf(p, f.Trumps, 1) == 0 || IsCurSuitSideLong()) return false;
    if (!FindSideAKQSuitUnder(6)) return false;
    const i32 c = ChosenSuit;
    if (BidHand[c][1].Rank < kQueen || BidHand[c][2].Rank != 0) return false;
    if (RankOf(p, c, 2) < kQueen || !HoldsAtLeast(p, c, 4) || RankOf(p, c, 3) >= kTen) return false;
    // The dealt singleton may have gone: only a card still held is led.
    return DecideHeldTop(Done);
}

bool TopOfDummysLongSuitInSmallSlam(bool& Done, Facts& f)
{
    const i32 p = f.Partner;
    if (!Level('6') || HasMasterCard() || !SolidTrumps || RankOf(p, CurSuit, 1) != 0 || !f.DeclarerF) return false;
    const i32 l = DummyShape.LongSuit;
    if (l <= 0 || !HoldsTopTrump(true) || !OppsHoldTrumpCount(1) || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    const i32 c = ChosenSuit;
    if (c != l || !SideDealtTopHonours(c, false) || RankOf(p, c, 2) < kQueen || OwnRank(c, 1) < kQueen) return false;
    if (!HoldsAtLeast(p, c, 2) || BidHand[c][3].Rank != 0) return false;
    ChooseTopCd(Done);
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    MasterTrumpWhenPartnerWinsTheSingletonSuit,
    SingletonTowardPartnersWinner,
    SixCardAceKingNineSuitInSmallSlam,
    ContinuePlannedSuitFromTheTop,
    ContinuePlannedSuitFromANine,
    TrumpTowardPartnersLongSuit,
    SingletonInPartnersVoidSuit,
    HandOverToVoidSuitRules,
    CashMasterAtSlamLevel,
    LowTowardPartnersEntryAtSlamLevel,
    TrumpChainAtSlamLevel,
    FreshHonourSuitPlanRecord,
    RunSolidSideSuitInGrandSlam,
    SingletonHonourInSmallSlamNineTrumps,
    TopOfDummysLongSuitInSmallSlam,
};

} // namespace

bool EarlyMiddleTrumpAndSlamRules(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kRules, Done, f); }

} // namespace kestrix
