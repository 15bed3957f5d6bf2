// The middle block's master and entry rules: top trumps while dummy keeps its
// long suit, leads below partner's higher honours, singletons toward
// partner's void, ruffing plans and the long suit late in the hand. A rule
// that fires ends the middle block.
#include "core/auction_position.h"
#include "core/sides.h"
#include "play/draw_trumps/middle_block_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using namespace middle_terms;

bool TopTrumpWhileDummyKeepsLongSuit(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!BelowSix() || PlanKeepF || !IHold(CurSuit, 1) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps || !f.IsDecl) return false;
    if (!IsSuit(l) || !OwnHoldsExactly(l, 3) || Mine(l, 3) != kQueen || PlayedRankOf(l, 1) != 0) return false;
    if (!HoldsTopTrump(true) || !HoldsTopTrump(false) || FindPartnerEntry(true) || !DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

bool DummyCashesWeakSingletonPlanningLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (PlanKeepF || f.CardsPlayed >= 5 || !BelowSix() || !IHold(t, 1) || !SolidTrumps || SideTrumpLen != 8 || !f.MoreTrumps) return false;
    if (f.IsDecl || OppsHoldTopTrump() || !FindSideSingleton() || ChosenSuit != ShortWeakSuit || HeHolds(f, ChosenSuit, 1)) return false;
    if (!FindPartnerEntry(false) || !HoldsTopTrump(true) || !HoldsTopTrump(false)) return false;
    if (!IsSuit(l) || l == t || PlayedRankOf(l, 1) != 0 || CombinedSuitLenOf(l) != 7 || Mine(l, 1) < kKing) return false;
    if (!HeHoldsExactly(f, l, 3) || !SideDealtTopHonours(l, true) || !PartnerLacksMasterOutside(l, false)) return false;
    ChosenSuit = ShortWeakSuit;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    FollowUpLead.Seat = f.Partner;
    FollowUpLead.Suit = l;
    return true;
}

bool LowOrTopTopsTouchingSuitToCash(bool& Done, Fact& f)
{
    if (PlanKeepF || !IHold(CurSuit, 1) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps || !TopsTouch(f)) return false;
    if (!IsSuit(FindSuitToCash(f.Trumps))) return false;
    const i32 mine = BidSeatTrumpLen();
    if (mine < PartnerTrumpCount() && HasMasterCard()) return false;
    return DecideLowOrTop(Done);
}

bool LowInSingletonPartnerVoidOneTrumpOut(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || f.TrumpsGone || !f.MoreTrumps || !HoldsTopTrump(false) || !PartnerTopIsWinner(false)) return false;
    if (TrumpsCounted() != 12 || !FirstSingletonPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

bool LowTowardPartnersLongSuitAfterLhoBid(bool& Done, Fact& f)
{
    if (!OppFirstBidByLHO() || IsSuit(FindSuitToCash(CurSuit)) || !MyTopBelowHis(f) || !SideHasMasterCard()) return false;
    if (f.TrumpsGone || !f.MoreTrumps || TrumpsCounted() < 11) return false;
    i32 x = 0;
    if (!PartnerTrumpsAndOneSuit(x) || !IsSuit(x)) return false;
    ChosenSuit = x;
    const i32 top = His(f, x, 1);
    if (!HeHolds(f, x, 4) || His(f, x, 2) != top - 2 || Mine(x, 1) >= kJack || !IHold(x, 2)) return false;
    if (RankAccountedForInChosen(top - 1) || !PartnerTopIsWinner(true) || !IsChosenSuitSideLong() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = x;
    PlanActiveF = true;
    return true;
}

// The lead goes to partner's entry; the plan names the leader's void suit.
// The card stays in the entry suit however the finders run again.
bool SmallSlamLowToEntryPlanningRuff(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '6' || !IHold(CurSuit, 1) || !MyTopBelowHis(f) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!RhoOutOfTrumps() || TrumpsCounted() < 11 || WinnerMemoBarsLead()) return false;
    if (!FindSideAKQSuitUnder(6) || PlayedRankOf(ChosenSuit, 1) != 0 || HeHolds(f, ChosenSuit, 1)) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 1) || PartnerTopIsWinner(true) || !HeHolds(f, f.Trumps, 1)) return false;
    if (!FindPartnerEntry(false) || !DecideLowestCard(Done)) return false;
    const i32 entry = ChosenSuit;
    if (FindVoidSideSuit()) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = f.Partner;
    }
    if (FindPartnerEntry(false)) PlanHoldF = false;
    ChosenSuit = entry;
    return true;
}

bool CashLedSuitOnlySuitToCash(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit;
    if (!IsSuit(led) || led == f.Trumps || f.CardsPlayed < 4 || SolidTrumps || SideTrumpLen >= 9) return false;
    if (IsSuit(FindSuitToCash(led)) || FindSuitToCash(f.Trumps) != led || OppOutOfSuitOf(led)) return false;
    if (!HeHolds(f, led, 2) && IHold(led, 2) && OppsOutOfLedSuit() && OppsHoldTrumpCount(1) && HoldsTopTrump(false)) return false;
    ChosenSuit = led;
    if (HasTwoTopWinnersInChosenSuit()) {
        PlanHoldF = false;
        PlanSuits[0] = led;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, led, false);
    }
    return DecideHeldTop(Done);
}

bool WeakSingletonTowardPartnersVoidOneTrumpOut(bool& Done, Fact& f)
{
    if (!BelowSix() || !IHold(CurSuit, 1) || !MyTopBelowHis(f) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!OppsHoldTrumpCount(1) || WinnerMemo.Suit != 0 || !FindSideSingleton() || ChosenSuit != ShortWeakSuit) return false;
    if (HeHolds(f, ChosenSuit, 1) || !HeHolds(f, f.Trumps, 1)) return false;
    return DecideHeldTop(Done);
}

bool DummyTopOfOpeningSuitTowardDeclarersVoid(bool& Done, Fact& f)
{
    const i32 o = OpeningLd.Suit;
    if (!PlanKeepF || f.LedSuit != f.Trumps || !MyTopBelowHis(f) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps || f.IsDecl) return false;
    if (PartnerTrumpCount() != DummyTrumpLen() || ContractLevelChar() > '4' || SideAgreedSuitNum() == LongFitSuit) return false;
    if (OppOvercaller() != OpeningLd.Leader || !SolidTrumps || DummyShape.LongSuit != 0 || !IsSuit(o) || HeHolds(f, o, 1)) return false;
    if (!HoldsTopTrump(true) || !IHold(o, 1) || HasMasterIn(o)) return false;
    ChosenSuit = o;
    return DecideHeldTop(Done);
}

bool LowOrTopBelowPartnersHigherHonour(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || !MyTopBelowHis(f) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (TrumpsCounted() < 11 || WinnerMemoBarsLead()) return false;
    return DecideLowOrTop(Done);
}

bool LowWhenTrumpJackLastHonourOut(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps || !TrumpJackOutLhoVoid()) return false;
    return DecideLowestCard(Done);
}

bool LowOrTopInPlayedOutSuitLongHonourSuitToCome(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!IHold(c, 1) || PlayedRankOf(c, 8) == 0 || !HeHolds(f, c, 1) || !SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!FindSharedSuitLackingMaster(false) || OppsDefeatWith(1, false) || HisLowestTrump(f) >= Mine(f.Trumps, 1)) return false;
    if (!FindLongSuitWithTopHonours()) return false;
    return DecideLowOrTop(Done);
}

// The group of rules where the leader holds the master of the current suit
// and an opponent has shown out of it.
bool MasterSuitOppOutGuard(const Fact& f)
{
    return HasMasterCard() && OppOutOfCurSuit() && PartnerTopIsWinner(false) && !f.TrumpsGone && f.MoreTrumps;
}

bool LowInPartnersVoidAfterOppShowedOut(bool& Done, Fact& f)
{
    if (!HasMasterCard() || !OppOutOfCurSuit() || PairedOppOutOfTrumps() || !PartnerTopIsWinner(false)) return false;
    if (f.TrumpsGone || !f.MoreTrumps || PartnerTopExtendsSequence()) return false;
    if (!FindSideSuitPartnerVoid() || Mine(ChosenSuit, 1) >= kJack) return false;
    return DecideLowestCard(Done);
}

bool LateTwoTrumpsEachPlanLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed < 5 || !MasterSuitOppOutGuard(f) || PartnerTopExtendsSequence() || !OppsHoldTrumpCount(2)) return false;
    if (!OwnHoldsExactly(t, 2) || !HeHoldsExactly(f, t, 2) || !OppsDefeatWith(2, false) || !FindVoidSideSuit()) return false;
    if (!PlanLongSuitAndTenace()) return false;
    if (PartnerTopIsWinner(true) && DecideLowestCard(Done)) return true;
    return DecideHeldTop(Done);
}

bool OppsNotShortLowInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (!BelowSix() || f.CardsPlayed < 5 || SideTrumpLen != 8 || DealtCountOf(t) != 4 || PlanKeepF || !SolidTrumps) return false;
    if (!IHold(c, 1) || !HeHolds(f, c, 1) || !SideHasMasterCard() || !PartnerTopIsWinner(false) || f.TrumpsGone || f.MoreTrumps) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 1)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// Ends the block once its guard holds, whether or not the leader holds a
// card of partner's void suit to lead.
bool SmallSlamLowIntoPartnersVoid(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '6' || f.CardsPlayed >= 4 || SideTrumpLen >= 10 || SolidTrumps || PlanHoldF || !HeHolds(f, CurSuit, 1)) return false;
    const i32 v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || v == f.Trumps || !FindVoidSideSuit() || ChosenSuit == v) return false;
    if (!IHold(v, 1) || HasMasterIn(v) || LongestSideLongSuit(true) == 0) return false;
    ChosenSuit = v;
    DecideLowestCard(Done);
    return true;
}

bool NineFitLowFromUncontrolledSingleton(bool& Done, Fact& f)
{
    if (!BelowSix() || SideTrumpLen != 9 || SolidTrumps || SideTrumpHonourCount() != 3 || !IHold(CurSuit, 1) || !NoTrumpPlayed(f)) return false;
    if (!SideHasMasterCard() || !PartnerTopIsWinner(false) || f.TrumpsGone || !f.MoreTrumps || PartnerTopExtendsSequence()) return false;
    if (!FindSharedSuitLackingMaster(true) || !OwnHoldsExactly(ChosenSuit, 1) || PartnerTopIsWinner(true)) return false;
    if (OppsDefeatWith(1, false)) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kMasterEntryRules[] = {
    TopTrumpWhileDummyKeepsLongSuit,
    DummyCashesWeakSingletonPlanningLongSuit,
    LowOrTopTopsTouchingSuitToCash,
    LowInSingletonPartnerVoidOneTrumpOut,
    LowTowardPartnersLongSuitAfterLhoBid,
    SmallSlamLowToEntryPlanningRuff,
    CashLedSuitOnlySuitToCash,
    WeakSingletonTowardPartnersVoidOneTrumpOut,
    DummyTopOfOpeningSuitTowardDeclarersVoid,
    LowOrTopBelowPartnersHigherHonour,
    LowWhenTrumpJackLastHonourOut,
    LowOrTopInPlayedOutSuitLongHonourSuitToCome,
    LowInPartnersVoidAfterOppShowedOut,
    LateTwoTrumpsEachPlanLongSuit,
    OppsNotShortLowInPartnersVoid,
    SmallSlamLowIntoPartnersVoid,
    NineFitLowFromUncontrolledSingleton,
};

} // namespace

DrawStep MiddleBlockMastersEntries(bool& Decided, TDrawTrumpFacts& f)
{
    if (!MiddleBlockOpen(Decided, f)) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    RunMiddleRules(kMasterEntryRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
