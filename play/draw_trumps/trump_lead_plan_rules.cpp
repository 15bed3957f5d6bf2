// The trump leads around a planned suit: whether the leader leads a trump now
// (mostly the top trump), leads toward a side suit the side can run, or gives
// up the running plan. The first rule whose guard holds ends the routine.
#include "core/auction_tests.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

struct TPlanTrumpFacts {
    i32 Trumps = 0;
    i32 Partner = 0;
    bool IsDecl = false;
    bool TrumpsGone = false;
};

using Fact = TPlanTrumpFacts;

i32 His(const Fact& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }

// The top trump, only when the leader holds one; a leader void in trumps is
// given no card, and the caller's later rules choose.
void TopTrump(bool& Done, const Fact& f)
{
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
}

bool DummysSingletonTrumpPartnerCanRun(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || f.IsDecl || !FindSuitPartnerCanRun() || OwnHoldsAtLeast(f.Trumps, 2)) return false;
    TopTrump(Done, f);
    return true;
}

// The suit found stays the plan whether or not the leader holds a card of it.
bool PartScoreTopOfLongSuitAceOut(bool& Done, Fact&)
{
    if (!AdvancedLevel() || IsGameReached() || !PlanLongSuitAceOut()) return false;
    DecideHeldTop(Done);
    return true;
}

bool TopTrumpAfterBareAceOppositeLowSingleton(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!AdvancedLevel() || !OwnHoldsAtLeast(f.Trumps, 1) || SideTrumpLen < 8 || WinnerMemo.Seat != CurSeat || OppOutOfCurSuit()) return false;
    if (!IsTrumpSideLongSuit() || OwnTop(c, 1) != kAce || !HoldsExactly(f.Partner, c, 1) || His(f, c, 1) >= kJack) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    TopTrump(Done, f);
    return true;
}

bool LowOrTopTowardVoidSuitNearlyGone(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!AdvancedLevel() || SideTrumpLen < 8 || SideHasMasterCard() || OppOutOfCurSuit() || PlayedRankOf(c, 8) != 0) return false;
    if (!IsTrumpSideLongSuit() || !OwnHoldsAtLeast(c, 1) || HoldsAtLeast(f.Partner, c, 1)) return false;
    const i32 seen = PlayedCount(false) + SideSuitLen();
    if ((seen != 11 && seen != 12) || !HoldsAtLeast(f.Partner, f.Trumps, 1) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool GiveUpPlanThreeHonoursOut(bool&, Fact& f)
{
    if (!AdvancedLevel() || ContractLevelChar() >= '6' || CurSuit != f.Trumps || SideHasMasterCard() || SideTrumpLen < 9) return false;
    if (HonoursOutCount() < 3) return false;
    PlanHoldF = false;
    PlanSuits[0] = 0;
    return true;
}

// Declarer in a fit of eight or fewer, the trump jack out.
bool DeclarerTrumpsJackOut(const Fact& f)
{
    return AdvancedLevel() && !f.TrumpsGone && f.IsDecl && CurSuit == f.Trumps && SideTrumpLen <= 8 && !RankAccountedFor(kJack);
}

bool DeclarerTopTrumpQueenBelowPartnersKing(bool& Done, Fact& f)
{
    if (!DeclarerTrumpsJackOut(f) || OwnTop(CurSuit, 1) != kQueen || His(f, CurSuit, 1) != kKing) return false;
    if (!IsSuit(FindStrongSideSuit()) || !IsTrumpSideLongSuit() || !PartnerWinsOnlyInStrongSuit()) return false;
    TopTrump(Done, f);
    return true;
}

bool StrongSideSuitPartnerBareTrumpKing(bool& Done, Fact& f)
{
    if (!DeclarerTrumpsJackOut(f) || !HoldsExactly(f.Partner, CurSuit, 1) || His(f, CurSuit, 1) != kKing) return false;
    const i32 strong = FindStrongSideSuit();
    if (!IsSuit(strong) || !IsTrumpSideLongSuit() || !OnlyRhoOutOfTrumps() || PartnerWinsOnlyInCurSuit()) return false;
    ChosenSuit = strong;
    if (OwnTop(strong, 1) >= kJack)
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool SlamTopTrumpBeforeGivingPartnerPlannedSuit(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (f.TrumpsGone || !PlanHoldF || CurSuit != f.Trumps || !IsSuit(p) || p == f.Trumps || !SlamContract() || TrickMargin < 1) return false;
    if (!PlanActiveF || OwnHoldsAtLeast(p, 1) || !HoldsAtLeast(f.Partner, p, 1) || !OwnHoldsAtLeast(f.Trumps, 1) || !HasMasterCard()) return false;
    if (!IsTrumpSideLongSuit() || !SolidTrumps || !FindPartnerEntry(true)) return false;
    TopTrump(Done, f);
    return true;
}

bool TopTrumpFromAceKingJackTrumpPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || !PlanHoldF || CurSuit == t || PlanSuits[0] != t || ContractLevelChar() > '4' || !PlanActiveF) return false;
    if (OwnTop(t, 2) != kKing || OwnTop(t, 3) != kJack || !HoldsExactly(f.Partner, t, 2) || PlayedRankOf(t, 1) != 0) return false;
    if (SideTrumpLen != 8 || SolidTrumps || !FindPartnerEntry(false)) return false;
    TopTrump(Done, f);
    return true;
}

constexpr RuleFn<Fact> kTrumpLeadPlanRules[] = {
    DummysSingletonTrumpPartnerCanRun,
    PartScoreTopOfLongSuitAceOut,
    TopTrumpAfterBareAceOppositeLowSingleton,
    LowOrTopTowardVoidSuitNearlyGone,
    GiveUpPlanThreeHonoursOut,
    DeclarerTopTrumpQueenBelowPartnersKing,
    StrongSideSuitPartnerBareTrumpKing,
    SlamTopTrumpBeforeGivingPartnerPlannedSuit,
    TopTrumpFromAceKingJackTrumpPlan,
};

} // namespace

void TrumpLeadPlanRules(bool& Done)
{
    Fact f;
    f.Trumps = DealState.TrumpSuit;
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.TrumpsGone = TrumpsAllAccounted();
    for (RuleFn<Fact> rule : kTrumpLeadPlanRules)
        if (rule(Done, f)) return;
}

} // namespace kestrix
