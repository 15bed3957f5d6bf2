// The third lead chain's first late rules: the suit partner ruffs late in a
// small slam, the six-level and grand-slam plans around partner's singleton
// and the suit just led, and the low card from a master suit partner is void
// in while the contract has tricks to spare. The rules only choose.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/slam_ruff_and_plan_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// Slot k of s, decided only while the leader still holds k cards there.
void DecideSlot(i32 s, i32 k, bool& Done)
{
    ChosenSuit = s;
    if (k < 1 || Held(CurSeat, s) < k) return;
    ChosenCardIdx = k;
    Done = true;
}

// One trump out and both hands' top trumps beat it.
bool LastTrumpOutUnderBothTops(i32 t)
{
    return OppsHoldTrumpCount(1) && OwnTop(t, 1) != 0 && !OppsHoldTopTrump() && HoldsTopTrump(true) &&
           HoldsTopTrump(false);
}

bool SixLevelLateLeadTheSuitPartnerRuffs(const TChainCValues& v, bool& Done)
{
    if (ContractLevelLetter() != '6' || v.N <= 4 || SideTrumpLen <= 8 || !SolidTrumps) return false;
    const i32 r = FindSuitPartnerRuffs();
    if (r <= 0 || LastTrumpOutUnderBothTops(v.T)) return false;
    CurSuit = r;
    ChosenSuit = r;
    if (!HasMasterCard() && ChooseLowestCd()) Done = true;
    else LeadTop(r, Done);
    return true;
}

// The suit of partner's singleton ace: the other singleton's when that is
// the ace, else the last singleton's. 0 when neither is the ace.
i32 PartnersSingletonAceSuit(i32 p, i32 other)
{
    const bool last = LastPartnerSideSingleton(CurSeat) && Top(p, ChosenSuit, 1) == kAce;
    if (!last && Top(p, other, 1) != kAce) return 0;
    if (Top(p, other, 1) == kAce) ChosenSuit = other;
    return ChosenSuit;
}

bool SixLevelTenTrumpsLowToPartnersSingletonAce(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, e = LeadCard.Suit;
    if (ContractLevelLetter() != '6' || SolidTrumps || t != LongFitSuit || v.N >= 3 || Top(p, t, 2) <= kTen ||
        SideTrumpLen <= 9 || !SideHoldsThreeTrumpsJackUp() || Top(p, e, 2) != 0 || OwnTop(e, 2) == 0 ||
        HoldsMasterInLedSuit() || !PartnerHoldsMasterIn(e))
        return false;
    const i32 o = OtherSingletonSuit(true);
    if (o <= 0) return false;
    const i32 g = PartnersSingletonAceSuit(p, o);
    if (g == 0) return false;
    // The leader's lowest card by its length there; a void leader has no
    // such card and leaves the lead to the caller.
    DecideSlot(g, CurSeatSuitLenOf(g), Done);
    return true;
}

// The leader's next-to-lowest trump is under partner's top trump. With a
// single trump there is no such card and the test holds: that trump is the
// one the rule leads.
bool NextToLowestTrumpUnderPartnersTop(i32 t, i32 p) { return OwnTop(t, BidSeatTrumpLen() - 1) < Top(p, t, 1); }

bool GrandSlamLowestTrumpForThePlannedRuff(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 4 || ContractLevelLetter() != '7' || SideTrumpLen != 9 || OwnTop(t, 1) == 0 || Top(p, t, 1) == 0 ||
        !NextToLowestTrumpUnderPartnersTop(t, p) || t == LeadPlan.DeclSuit || LeadPlan.DeclSeat != p ||
        !LeadPlan.DeclMark || PlanHoldF || PlanSuits[0] != LeadPlan.DeclSuit || !PlanActiveF)
        return false;
    const i32 q = PlanSuits[0];
    if (!FindVoidSideSuit() || ChosenSuit != q || LhoOutOfChosenSuit() || !OppOutOfSuitOf(q) || d != q ||
        !PartnerHoldsMasterIn(d) || PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    DecideSlot(t, BidSeatTrumpLen(), Done);
    return true;
}

// The leader was dealt exactly two trumps: the queen or higher and one
// below the ten.
bool DealtTwoTrumpsHonourAndSmall(i32 t)
{
    return Dealt(t, 3) == 0 && Dealt(t, 1) > kJack && Dealt(t, 2) != 0 && Dealt(t, 2) < kTen;
}

bool LowerTrumpPlanPartnersSingletonAce(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.TrumpsDrawn || ContractLevelLetter() >= '6' || t != LongFitSuit || !SolidTrumps || v.N != 1 ||
        !DealtTwoTrumpsHonourAndSmall(t) || !PlanHoldF || FindSuitToCash(t) != 0 ||
        !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 g = ChosenSuit;
    if (Top(p, g, 1) != kAce || OwnTop(g, 2) != kQueen || CombinedChosenSuitLen() >= 6) return false;
    RecordPlan(g);
    SetLeadPlan(p, g);
    // The lower of the two trumps, while the leader still holds both.
    DecideSlot(t, 2, Done);
    PlanHoldF = false;
    return true;
}

// The opening of the two six-level plans at trick 2: an undrawn trump suit
// that is the long fit with all five top honours on the side, a held plan,
// and partner's last side singleton g (ChosenSuit) not yet touched.
bool TrickTwoSingletonPlanOpens(const TChainCValues& v)
{
    return !v.TrumpsDrawn && ContractLevelLetter() == '6' && v.T == LongFitSuit && SideTrumpHonourCount() == 5 && v.N == 1 &&
           PlanHoldF && LastPartnerSideSingleton(CurSeat);
}

// Low toward partner's singleton g; the suit just led becomes the plan.
bool LowTowardSingletonPlanLedSuit(i32 g, i32 e, bool& Done)
{
    if (!LeadLow(g, Done)) return false;
    RecordPlan(e);
    SetLeadPlan(CurSeat, g, true);
    PlanHoldF = false;
    return true;
}

bool SixLevelLowTowardPartnersSingleton(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, e = LeadCard.Suit;
    if (!TrickTwoSingletonPlanOpens(v)) return false;
    const i32 g = ChosenSuit;
    if (Top(p, g, 1) >= kKing || OwnTop(g, 1) >= kKing || CombinedChosenSuitLen() <= 6 || Played(g, 1) != 0 ||
        OwnTop(e, 1) != 0 || Top(p, e, 1) == 0 || PartnerHoldsMasterIn(e))
        return false;
    return LowTowardSingletonPlanLedSuit(g, e, Done);
}

bool SixLevelLowTowardPartnersSingletonAce(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, e = LeadCard.Suit;
    if (TrickMargin <= 1 || !TrickTwoSingletonPlanOpens(v)) return false;
    const i32 g = ChosenSuit;
    if (Top(p, g, 1) != kAce || OwnTop(g, 1) >= kKing || CombinedChosenSuitLen() <= 4 || Played(g, 1) != 0 ||
        OwnTop(e, 1) != 0 || Top(p, e, 1) == 0 || !PartnerHoldsMasterIn(e))
        return false;
    return LowTowardSingletonPlanLedSuit(g, e, Done);
}

// A side suit partner is void in (ChosenSuit := x) whose master the leader
// holds with its second card the ten or lower, partner's top trump the
// queen or higher, and five or more cards of x on the side.
bool MasterOverSmallCardsPartnerVoid(i32 t, i32 p)
{
    const i32 x = ChosenSuit;
    return HasMasterIn(x) && OwnTop(x, 2) < kJack && Top(p, t, 1) > kJack && CombinedChosenSuitLen() > 4;
}

bool SixLevelLowFromAMasterSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, q = PlanSuits[0];
    if (ContractLevelLetter() != '6' || !SuitContract || TrickMargin <= 1 || v.TrumpsDrawn || q <= 0 || !PlanActiveF ||
        OwnTop(q, 1) != 0 || !PartnerTopTrumpIsWinner() || !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    if (!MasterOverSmallCardsPartnerVoid(t, p) || !LeadLow(x, Done)) return false;
    SetLeadPlan(CurSeat, x, true);
    return true;
}

bool SixLevelFollowUpLowFromAMasterSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.TrumpsDrawn || ContractLevelLetter() != '6' || TrickMargin <= 1 || !SolidTrumps || !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    const i32 honours = SideTrumpHonourCount();
    const bool fresh = (honours == 5 && t == LongFitSuit && Played(x, 8) == 0) ||
                       (honours == 4 && Top(p, t, 2) == 0 && Played(x, 10) == 0);
    if (!fresh || !PlanHoldF || !MasterOverSmallCardsPartnerVoid(t, p) || FollowUpLead.Suit != x ||
        FollowUpLead.Seat != CurSeat)
        return false;
    return LeadLow(x, Done);
}

} // namespace

bool ChainCPartnerRuffsAndSingletonPlans(const TChainCValues& v, bool& Done)
{
    return SixLevelLateLeadTheSuitPartnerRuffs(v, Done) || SixLevelTenTrumpsLowToPartnersSingletonAce(v, Done) ||
           GrandSlamLowestTrumpForThePlannedRuff(v, Done) || LowerTrumpPlanPartnersSingletonAce(v, Done) ||
           SixLevelLowTowardPartnersSingleton(v, Done) || SixLevelLowTowardPartnersSingletonAce(v, Done) ||
           SixLevelLowFromAMasterSuitPartnerIsVoidIn(v, Done) ||
           SixLevelFollowUpLowFromAMasterSuitPartnerIsVoidIn(v, Done);
}

} // namespace kestrix
