// The closing rules of the trump-drawing chain's first half: low toward
// partner's higher cards, the leader's single high trump, partner's void
// suit while partner keeps the trumps, and dummy's planned side suit. Each
// runs only while nothing is decided; the hand-over follows.
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_honour_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;
using namespace draw_terms;

// The guard the finesse rules share.
bool FinesseGuard(const Fact& f)
{
    return AdvancedLevel() && IsTrumpSideLongSuit() && !OppsDefeatWith(1, false) && f.MoreTrumps;
}

// --- With ChosenSuit on trumps.

bool LowTowardPartnersHigherMaster(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (Done || !OwnHoldsAtLeast(c, 1) || !SideHasMasterCard() || !f.MoreTrumps || !PartnerShorterInSuit()) return false;
    if (PartnerRankOf(c, 1) <= OwnRank(c, 1)) return false;
    return DecideLowestOf(c, Done);
}

bool QueenJackTowardPartnersVoid(bool& Done, Fact& f)
{
    if (Done || !FinesseGuard(f) || !SolidTrumps || !HoldsExactly(CurSeat, f.Trumps, 1) || OwnRank(f.Trumps, 1) < kQueen) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !FindFinesseTowardPartner(false) || !FindQJxSuitPartnerVoid()) return false;
    return DecideHeldTop(Done) && Done;
}

bool TopOfFinesseSuitRecordingShared(bool& Done, Fact& f)
{
    if (Done || !FinesseGuard(f) || !HasTrumpsAndOneSideSuit(true) || !FindFinesseTowardPartner(false)) return false;
    ChosenSuit = CurSuit;
    if (!DecideHeldTop(Done) || !Done) return false;
    RecordSharedSuit();
    return true;
}

bool SingletonTopTrumpBeforePartnersVoid(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed > 5 || ContractLevelChar() >= '6' || !HoldsExactly(CurSeat, f.Trumps, 1)) return false;
    if (!FindMasterPartnerVoid() || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() || OppOutOfCurSuit()) return false;
    SkipLongFitF = true;
    CashTopTrump(Done, f);
    return Done;
}

bool LowIntoPartnersVoidPartnerKeepsTrumps(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed > 5 || ContractLevelChar() >= '6' || OwnHoldsAtLeast(f.Trumps, 1) || !PartnerHoldsAtLeast(f.Trumps, 3)) return false;
    if (!FindMasterPartnerVoid() || !SkipLongFitF || !OppTopTrumpJackPlus() || !RhoOutOfTrumps()) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kBlockC[] = {
    LowTowardPartnersHigherMaster,
    QueenJackTowardPartnersVoid,
    TopOfFinesseSuitRecordingShared,
    SingletonTopTrumpBeforePartnersVoid,
    LowIntoPartnersVoidPartnerKeepsTrumps,
};

// --- With CurSuit and ChosenSuit on trumps.

bool LowTowardPartnersAceKingGone(bool& Done, Fact&)
{
    if (Done || !AdvancedLevel() || ContractLevelChar() >= '6' || !FindAQSuitKingPlayed()) return false;
    return DecideLowestCard(Done);
}

// As its finder's tests stand no suit passes them (partner's card above the
// king is the side's own ace), so this rule does not fire; kept in its place.
bool LowDoubletonTowardPartnersAceKing(bool& Done, Fact& f)
{
    if (Done || !FinesseGuard(f) || f.CardsPlayed >= 5) return false;
    if (OppsDefeatWith(2, false) && FindSharedSuitNoMaster()) return false;
    if (!FindLowDoubletonPartnerAK()) return false;
    return DecideLowestCard(Done);
}

bool DummyContinuesPlannedSuit(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (Done || f.IsDecl || SideTrumpLen < 9 || BidSeatTrumpLen() <= DummyTrumpLen() || !PlanActiveF) return false;
    if (!IsSuit(p) || p == f.Trumps || !OwnHoldsAtLeast(p, 1)) return false;
    return DecideLowestOf(p, Done);
}

} // namespace

DrawStep LowTowardPartnerLastBlocks(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : kBlockC)
        if (rule(Decided, f)) return DrawStep::Next;

    CurSuit = ChosenSuit = f.Trumps;
    if (LowTowardPartnersAceKingGone(Decided, f) || LowDoubletonTowardPartnersAceKing(Decided, f)) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    DummyContinuesPlannedSuit(Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
