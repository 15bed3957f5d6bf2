// The declaring side's second lead chain, the long-trump section's rules
// around a side suit the leader is void in while partner holds it: a slam
// trump or a lead in the side's long suit, the long suit opposite partner's
// singleton, a touching ace, a low card for partner's ruff, the trump card
// itself, or a suit partner is void in. The rules only choose.
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/first_ruffable_suit_for_partner.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/short_suit_with_master_plan.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/king_second_lead_to_doubleton.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/only_trumps_marked_long.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// The leader's top card of the suit when it is the master, else its lowest.
void MasterOrLow(i32 s, bool& Done)
{
    ChosenSuit = s;
    if (HasMasterIn(s)) {
        ChooseTopCd(Done);
        return;
    }
    if (ChooseLowestCd()) Done = true;
}

// ---- the side's long suit ----

bool SlamAceOfTrumps(const TChainBValues& v, i32 l, bool& Done)
{
    if (v.TrumpsDrawn || !Slam() || !SideDealtTopHonours(l, false) || SideDealtTopHonours(v.Tr, false) ||
        OwnTop(v.Tr, 1) != kAce || Top(v.Pd, v.Tr, 1) != kKing || Top(v.Pd, v.Tr, 2) != kJack)
        return false;
    ChosenSuit = v.Tr;
    ChooseTopCd(Done);
    return true;
}

bool GrandSlamPlanInTheLongSuit(const TChainBValues& v, i32 l, bool& Done)
{
    if (Top(v.Pd, v.Tr, 1) < kJack || v.TrumpsDrawn || ContractLevelLetter() != '7' || PlanSuits[0] != l || !PlanActiveF ||
        PlanHoldF || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != l || LeadPlan.DeclMark ||
        !HasTrumpsAndOneSideSuit(false))
        return false;
    ChooseTopCd(Done);
    return true;
}

bool DummysLongSuitAtTrickTwoOfASmallSlam(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (!v.IsDecl || v.TrumpsDrawn || ContractLevelLetter() != '6' || v.NPlayed != 1 || !IsSuit(d) || d == v.Tr ||
        Top(v.Pd, d, 1) != kKing || Top(v.Pd, d, 3) != kTen || OwnHeld(d) != 1 || OwnTop(d, 1) == kAce ||
        SideTrumpHonourCount() != 5 || OwnHeld(v.Tr) < 8)
        return false;
    if (LastPartnerSideSingleton(CurSeat) && OwnHeld(ChosenSuit) != 0 && !HasMasterIn(ChosenSuit)) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = v.Pd;
    }
    ChosenSuit = d;
    ChooseTopCd(Done);
    return true;
}

void LeadsInTheSidesLongSuit(const TChainBValues& v, bool& Done)
{
    const i32 l = LongestSideLongSuit(true);
    if (l == 0) return;
    CurSuit = l;
    if (SlamAceOfTrumps(v, l, Done) || GrandSlamPlanInTheLongSuit(v, l, Done)) return;
    DummysLongSuitAtTrickTwoOfASmallSlam(v, Done);
}

// ---- partner's top card of the void suit is no sure winner ----

bool TrickThreeTrumpForPartnersAceKingDoubleton(const TChainBValues& v, bool& Done)
{
    const i32 s = ChosenSuit;
    if (v.NPlayed != 2 || ContractLevelLetter() != '6' || SideTrumpLen < 10 || !HoldsExactly(v.Pd, s, 2) ||
        Top(v.Pd, s, 2) != kKing || SideTrumpHonourCount() != 4 || OwnTop(v.Tr, 1) < kTen || Played(v.Tr, 4) == 0 ||
        Played(v.Tr, 1) < kTen)
        return false;
    if (PartnerLowestIn(v, v.Tr) >= OwnTop(v.Tr, 1) || !HasKQFiveCardSuitAceOut(true) || DealtCountOf(ChosenSuit) < 3)
        return false;
    SetLeadPlan(CurSeat, ChosenSuit, true);
    ChosenSuit = v.Tr;
    ChooseTopCd(Done);
    return true;
}

// A plan is active in a side suit partner is void in, other than the plan
// suit; ChosenSuit is left on that suit when the finder ran.
bool PlanActiveInAnotherSuit(const TChainBValues& v)
{
    return PlanSuits[0] != 0 && PlanActiveF && FindSideSuitPartnerVoid() && ChosenSuit != PlanSuits[0] &&
           Top(v.Pd, v.Tr, 1) != 0;
}

bool LongWithTheFifthANine(i32 s) { return OwnHeld(s) >= 6 && OwnTop(s, 5) >= kNine; }

bool LongSuitOppositePartnersSingleton(const TChainBValues& v, bool& Done)
{
    i32 s = 0;
    if (LastPartnerSideSingleton(CurSeat)) s = ChosenSuit;
    const bool viaS = s != 0 && Played(s, 1) == 0 && LongWithTheFifthANine(s) && s != v.Tr && FindSuitToCash(s) != 0;
    bool viaO = false;
    i32 o = 0;
    if (!viaS) {
        o = OtherSingletonSuit(true);
        viaO = o != 0 && Played(o, 1) == 0 && o != v.Tr && OwnHeld(o) >= 5 && OwnTop(o, 4) >= kNine && FindSuitToCash(o) != 0;
    }
    if (!viaS && !viaO) return false;
    const i32 x = s != 0 && Held(v.Pd, s) == 1 && s != v.Tr && LongWithTheFifthANine(s) ? s : o;
    ChosenSuit = x;
    if (OwnTop(x, 1) > Top(v.Pd, x, 1))
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
    return true;
}

// True when it decided: the section's block then ends.
bool SlamAceOfATouchingSuit(const TChainBValues& v, bool& Done)
{
    if (ContractLevelLetter() != '6' || SideTrumpHonourCount() != 5 || Held(v.Pd, v.Tr) < 5 || Top(v.Pd, v.Tr, 2) < kJack) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || OwnTop(l, 4) < kTen || l == ChosenSuit || !FindTouchingTopsSuit()) return false;
    const i32 s = CurSuit;
    if (OwnTop(s, 1) != kAce || Held(v.Pd, s) > 2 || DealtCountOf(s) > 3 || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool OppsSecondBidAtTheThreeLevel()
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    return second.By != ' ' && second.Level >= '3';
}

// The holdings the two leads in partner's void share: the leader void in
// CurSuit opposite partner's cards, partner's top there no sure winner,
// and a suit W the leader holds without the master for partner to ruff.
bool RuffingSuitOppositeTheVoid(i32& w)
{
    const i32 v = CurSuit;
    if (OwnHeld(v) != 0 || Held(PartnerOf(CurSeat), v) == 0 || PartnerTopIsWinner(false)) return false;
    if (!FindVoidSideSuit() || Held(PartnerOf(CurSeat), ChosenSuit) == 0) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    w = ChosenSuit;
    return FirstRuffableSuitForPartner() != 0;
}

bool LowForPartnersRuff(const TChainBValues& v, i32 w, bool& Done)
{
    SetLeadPlan(v.Pd, CurSuit, true);
    ChosenSuit = w;
    ChosenCardIdx = OwnHeld(w);
    Done = true;
    return true;
}

bool LowForARuffAfterTheirHighSecondBid(const TChainBValues& v, bool& Done)
{
    i32 w = 0;
    if (ContractLevelLetter() != '6' || !OppsSecondBidAtTheThreeLevel() || v.NPlayed >= 5 || SideTrumpLen < 11 ||
        SideTrumpHonourCount() < 4 || Held(v.Pd, v.Tr) < 5 || Top(v.Pd, v.Tr, 2) < kJack || !RuffingSuitOppositeTheVoid(w))
        return false;
    return LowForPartnersRuff(v, w, Done);
}

bool LowForTheRuffAlreadyPlanned(const TChainBValues& v, bool& Done)
{
    i32 w = 0;
    if (ContractLevelLetter() != '6' || !OppsSecondBidAtTheThreeLevel() || v.NPlayed < 2 || v.NPlayed > 4 || SideTrumpLen < 11 ||
        SideTrumpHonourCount() < 4 || !RuffingSuitOppositeTheVoid(w) || LeadPlan.DeclSuit != w ||
        LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark)
        return false;
    return LowForPartnersRuff(v, w, Done);
}

bool BothTopTrumpsHigh(const TChainBValues& v) { return OwnTop(v.Tr, 1) >= kKing && Top(v.Pd, v.Tr, 1) >= kKing; }

bool TopTrumpWithoutSolidTrumps(const TChainBValues& v, bool& Done)
{
    if (SolidTrumps || !BothTopTrumpsHigh(v) || OwnHeld(v.Tr) < 2 || SideTrumpLen >= 12 || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool TopTrumpBeforeAKingSecondSuit(const TChainBValues& v, bool& Done)
{
    if (!SolidTrumps || !Prefs.Advanced || ContractLevelLetter() != '6' || !KingSecondLeadToDoubleton() ||
        Top(v.Pd, ChosenSuit, 1) != kJack || ChosenSuit == v.Tr || !OnlyTrumpsMarkedLong() || !HasVoidInCountedHands() ||
        ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool AceOfTrumpsWithAllFourAces(const TChainBValues& v, bool& Done)
{
    if (v.NPlayed != 1 || !SolidTrumps || !Prefs.Advanced || ContractLevelLetter() != '6' || Top(v.Pd, v.Tr, 1) < kJack ||
        OwnTop(v.Tr, 3) < kJack || CountAces() != 4 || !PartnerLacksMasterOutside(v.Tr, false) || !FindLoneMasterSuit() ||
        CountKings() != 1 || !OnlyTrumpsMarkedLong() || !FindAceDoubletonPartnerQT())
        return false;
    ChosenSuit = v.Tr;
    ChooseTopCd(Done);
    return true;
}

bool NotedCardIsTheLeadersTrumpAt(i32 slot, i32 suit)
{
    return NotedCd.Seat == CurSeat && NotedCd.Suit == suit && slot >= 1 && NotedCd.Rank == OwnTop(suit, slot);
}

// True when it ran: the block then ends without a decision.
bool NotedTrumpLeavesTheChoiceOpen(const TChainBValues& v)
{
    if (v.NPlayed >= 5 || !SolidTrumps || !Prefs.Advanced || ContractLevelLetter() >= '6' || !BothTopTrumpsHigh(v) ||
        DealtCountOf(v.Tr) < 7 || !PartnerLacksMasterOutside(v.Tr, false) || LastTrick[1].Suit == v.Tr ||
        LeadCard.Suit != v.Tr || !NotedCardIsTheLeadersTrumpAt(OwnHeld(v.Tr), v.Tr) || !FindLoneMasterSuit() ||
        CountKings() != 1)
        return false;
    const i32 c = FindSuitToCash(v.Tr);
    return c > 0 && Played(c, 1) == 0 && ChooseLowOrTopCd() != 0;
}

void TrumpCardOrSecondLowest(const TChainBValues& v, bool& Done)
{
    if (ChooseLowOrTopCd() == 0) return;
    Done = true;
    if (NotedCardIsTheLeadersTrumpAt(CurCardIdx, CurSuit) && FindSuitToCash(CurSuit) == 0 &&
        PartnerLacksMasterOutside(CurSuit, false) && OwnHeld(v.Tr) >= 2)
        ChosenCardIdx = OwnHeld(v.Tr) - 1;
}

// True when the block ends.
bool TheTrumpCard(const TChainBValues& v, bool& Done)
{
    CurSuit = v.Tr;
    if (TopTrumpWithoutSolidTrumps(v, Done) || TopTrumpBeforeAKingSecondSuit(v, Done) ||
        AceOfTrumpsWithAllFourAces(v, Done))
        return false;
    if (NotedTrumpLeavesTheChoiceOpen(v)) return true;
    TrumpCardOrSecondLowest(v, Done);
    return false;
}

// True when the block ends.
bool PartnersTopIsNoSureWinner(const TChainBValues& v, bool& Done)
{
    if (!PlanActiveInAnotherSuit(v) && (Slam() || !ShortSuitWithMasterPlan())) {
        if (LongSuitOppositePartnersSingleton(v, Done)) return false;
        if (SlamAceOfATouchingSuit(v, Done)) return true;
        if (LowForARuffAfterTheirHighSecondBid(v, Done) || LowForTheRuffAlreadyPlanned(v, Done)) return false;
        return TheTrumpCard(v, Done);
    }
    const i32 s = ChosenSuit;
    CurSuit = s;
    MasterOrLow(s, Done);
    if (OwnHeld(s) >= 2) SetLeadPlan(CurSeat, s);
    return false;
}

// ---- partner's top card of the void suit is a sure winner ----

bool SlamMasterOfTheOpeningLeadSuit(i32 w)
{
    return Slam() && DealtCountOf(w) >= 3 && !HasTwoTopWinners() && w == OpeningLd.Suit && Played(w, 5) == 0 &&
           !OppOutOfSuitOf(w) && HasMasterIn(w);
}

void PartnersTopIsASureWinner(const TChainBValues& v, bool& Done)
{
    if (!FindSideSuitPartnerVoid()) {
        TrumpLeadRules(Done);
        return;
    }
    const i32 w = ChosenSuit;
    CurSuit = w;
    if (!v.TrumpsDrawn && (OppOutOfSuitOf(w) || LastLeadEncourages())) {
        if (SlamMasterOfTheOpeningLeadSuit(w)) {
            ChosenSuit = w;
            ChooseTopCd(Done);
        } else {
            TrumpLeadRules(Done);
        }
        return;
    }
    MasterOrLow(w, Done);
    if (OwnHeld(w) >= 2) SetLeadPlan(CurSeat, w);
}

} // namespace

bool ChainBLeaderVoidLeads(const TChainBValues& v, bool& Done)
{
    if (Done || !FindVoidSideSuit()) return false;
    const i32 vs = ChosenSuit;
    if (Held(v.Pd, vs) == 0 || !(v.TrumpsDrawn || Played(vs, 8) == 0) || !PartnerTopTrumpIsWinner() ||
        OwnHeld(v.Tr) < 2)
        return false;
    LeadsInTheSidesLongSuit(v, Done);
    if (!Done && FindVoidSideSuit()) CurSuit = ChosenSuit;
    if (Done) return true;
    if (TrickThreeTrumpForPartnersAceKingDoubleton(v, Done)) return true;
    if (!PartnerTopIsWinner(false))
        PartnersTopIsNoSureWinner(v, Done);
    else
        PartnersTopIsASureWinner(v, Done);
    return true;
}

} // namespace kestrix
