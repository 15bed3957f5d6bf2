// The plan suit's lead by the honours the two hands hold there and the
// cards of it already gone: the top or a low card in the suit, a finesse
// toward partner, a lead to partner's master elsewhere, or a ruffing plan
// with trumps. The first branch whose tests hold is taken.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

// How a branch of the tree ends: not taken, taken, or taken and the
// cascade ends at once.
enum class Branch { NotTaken, Taken, EndNow };

bool PlanIsTrumps(const F& f) { return IsSuit(PlanSuits[0]) && PlanSuits[0] == f.TrumpSuit; }

// A leader with long trumps and two suits: a ruffing plan with partner's
// king-second trumps.
bool TwoSuiterRuffingPlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || f.TricksPlayed > 4 || !IsSuit(t) || BidHand[t][6].Rank == 0) return false;
    if (!HeHolds(t, 3) || His(t, 2) != kKing || !HoldsTwoSuitsWithTrumps()) return false;
    return TwoSuiterRuffPlan() && DecideLowestCard(Done);
}

// Trumps the plan while the long fit is passed over: cash a suit first.
bool CashWithTrumpPlan(bool& Done, F& f)
{
    if (!Prefs.Advanced || !SkipLongFitF || !PlanIsTrumps(f) || !ChooseCashingSuit(false)) return false;
    if (!f.TrumpsAccounted && PlayedCountChosen() >= 8) return false;
    return DecideHeldTop(Done);
}

// Notrump: low from a doubleton honour toward dummy's long suit headed by
// the ace with the nine fourth, the jack not with the ace.
bool NotrumpFinesseTowardDummysLongSuit(bool& Done, F& f, i32 p)
{
    if (SuitContract || TrickMargin <= 0 || PlayedCount(false) != 0 || Mine(p, 1) < kQueen || His(p, 1) != kAce) return false;
    if (!f.LeaderIsDeclarer || DummyShape.LongSuit != p || !HeHolds(p, 6) || !SideDealtTopHonours(p, false)) return false;
    if (!OwnHoldsExactly(p, 2) || Mine(p, 2) >= kTen || FindDummyMasterSuit(p) != 0) return false;
    if (AreRanksEquivalentIn(kAce, kJack, p) || His(p, 4) != kNine || !ChooseLowestCd()) return false;
    FinesseSuit = p;
    LdToPartnerF = true;
    Done = true;
    return true;
}

// A doubleton honour opposite partner's longer honour holding: the honour.
bool DoubletonHonourOppositeLength(bool& Done, i32 p)
{
    if (Mine(p, 1) < kKing || His(p, 1) < kKing || !HeHolds(p, 3) || His(p, 2) < kTen) return false;
    if (!OwnHoldsExactly(p, 2) || Mine(p, 2) > kNine) return false;
    return DecideHeldTop(Done);
}

bool SlamCashOtherLongSuitFirst(bool& Done)
{
    return SlamContract() && SideLongSuitCashFirstTest() && DecideLowestCard(Done);
}

// Notrump, the ace gone and the king out: the king, or low while the
// queen stays out.
Branch NotrumpAfterTheAce(bool& Done, i32 p)
{
    if (SuitContract || !RankAccountedFor(kKing) || PlayedRankOf(p, 1) != kAce || LeadPlan.DeclSuit != p) return Branch::NotTaken;
    if (RankAccountedFor(kQueen) || PlayedCountOf(p) >= 8 || !IsCurSuitSideLong() || !SideDealtTopHonours(p, true))
        return Branch::NotTaken;
    if (!IsRankAt(true, 1, kEight) && !IsRankAt(false, 1, kEight) && !RankAccountedFor(kEight)) return Branch::NotTaken;
    if (Mine(p, 1) == kKing &&
        (Level() <= '5' || RankAccountedFor(kTen) || RankAccountedFor(kQueen) || His(CurSuit, 1) != kJack)) {
        DecideHeldTop(Done);
    } else {
        DecideLowestCard(Done);
    }
    return Branch::Taken;
}

// Partner's jack under the leader's king or ace, the king or ace gone and
// the queen out: lead to partner's master elsewhere, then the plan goes.
bool PartnersMasterElsewhereApplies(i32 p)
{
    if (Mine(p, 1) < kKing || His(p, 1) != kJack || !IHold(p, 2) || PlayedRankOf(p, 1) < kKing) return false;
    if (RankAccountedFor(kQueen) || PlayedCountOf(p) >= 8) return false;
    if (LhoOutOfTrumps() && PlayedCountOf(p) < 4 && SideTrumpLen < 10 && Level() <= '5') return false;
    return FindPartnerMasterSuit();
}

Branch PartnersMasterElsewhere(bool& Done, F& f, i32 p)
{
    if (FindFinesseTowardPartner(false) && CurSuit == ChosenSuit) {
        LeadCdInSuitRules(Done);
    } else if (!SuitContract && PlayedCountOf(p) >= 4 && FindFinesseTowardPartner(false) && !RankAccountedFor(kKing)) {
        LeadCdInSuitRules(Done);
    } else {
        // The right-hand opponent is out of the suit: the plan goes and the
        // cascade ends here, the suit where it stands.
        if (RhoOutOfSuit()) {
            PlanSuits[0] = 0;
            return Branch::EndNow;
        }
        if (!SuitContract && CurSuit == f.SavedCurSuit && TrickMargin > 0 && f.TricksPlayed < 5 && HasMasterCard() &&
            CombinedSuitLen() >= 8 && PlayedCount(false) < 5 && f.LeaderIsDeclarer && !PartnerShorterInSuit() &&
            PlayedRankOf(CurSuit, 2) <= kEight && ChooseTopCard(true) != 0) {
            Done = true;
        } else {
            CurSuit = ChosenSuit;
            if (ChooseLowestCard(true) != 0) Done = true;
        }
    }
    PlanSuits[0] = 0;
    return Branch::Taken;
}

// ---- The rest of the tree ----

// Trumps 2-2 or better at the five level or lower with the ace of the plan
// suit gone: a singleton side suit opposite partner's loser, led low or
// high in the working suit.
bool SingletonOppositePartnersLoser(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || !IHold(t, 2) || !HeHolds(t, 2) || Level() > '5' || !OppsHoldTopTrump() || !OppsHoldTrumpCount(1))
        return false;
    if (Mine(p, 1) < kQueen || IHold(p, 3) || PlayedRankOf(p, 1) != kAce || His(p, 1) < kQueen || PartnerShorterInSuit())
        return false;
    if (!FindSideSingleton() || !HeHolds(ChosenSuit, 1) || PartnerTopIsWinner(true) || HasMasterIn(ChosenSuit)) return false;
    if (OppsDefeatWith(1, false) || FindSuitToCash(t) != 0) return false;
    return LowOrTopInCurSuit(Done);
}

bool HonourAfterTheAceWent(bool& Done, i32 p)
{
    if (Mine(p, 1) < kQueen || IHold(p, 3) || PlayedRankOf(p, 1) != kAce || His(p, 1) < kQueen || PartnerShorterInSuit())
        return false;
    return DecideHeldTop(Done);
}

// The suit partner's winner took last: continue it from the top.
bool ContinueAfterPartnersWinner(bool& Done, i32 p)
{
    if (Mine(p, 1) < kJack || p != CurSuit || p != WinnerMemo.Suit || !PartnerTopIsWinner(false)) return false;
    if (!LhoOutOfSuit() && !(WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag)) return false;
    return DecideHeldTop(Done);
}

// A slam in dummy's long suit: the leader's singleton under partner's
// king-second goes to partner's entry, and partner runs the suit.
bool SlamHandPlanToPartner(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!SlamContract() || OppsDefeatWith(1, false) || !SideHasMasterCard() || !f.MoreTrumpsThanOpps) return false;
    if (!OppsHoldTrumpCount(1) || !f.LeaderIsDeclarer || Mine(t, 1) > kJack || His(t, 1) < kQueen || PlayedRankOf(t, 2) < kQueen)
        return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || LeadPlan.DeclMark || p == t || p != DummyShape.LongSuit)
        return false;
    if (His(CurSuit, 2) != kKing || !OwnHoldsExactly(CurSuit, 1) || !FindPartnerEntry(false) || !LowOrTopInCurSuit(Done))
        return false;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;
    return true;
}

// Ten trumps without the top, the opponents' last trump above ours and a
// side suit both hands are void in: the plan suit's lone top card, and
// trumps become the plan with a ruffing plan.
bool LoneTopThenRuffingPlan(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || Level() > '5' || !IHold(t, 1) || SideTrumpLen != 10 || SolidTrumps || !OppLastTrumpBeatsOurs())
        return false;
    if (!LhoOutOfTrumps() || !FindSideSuitBothVoid(false)) return false;
    if (!(Mine(p, 1) == kAce || (Mine(p, 1) == kKing && PlayedRankOf(p, 1) == kAce)) || HeHolds(p, 2) || !OwnHoldsExactly(p, 1))
        return false;
    if (SideSuitLenOf(p) + PlayedCountOf(p) >= 13 || (OppOutOfSuitOf(p) && !LhoOutOfSuitOf(p))) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || LeadPlan.DeclMark || OppsDefeatWith(1, false)) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanSuits[0] = t;
    ClearPlanRec(1);
    FinesseSuit = 0;
    RuffPlanF = true;
    PlanHoldF = true;
    RuffPlanSuit = t;
    return true;
}

bool FinesseTowardPartnerWithOneTrumpOut(bool& Done, F& f)
{
    if (Level() > '5' || !IHold(CurSuit, 1) || OppsDefeatWith(1, false) || !SideHasMasterCard() || !f.MoreTrumpsThanOpps) return false;
    if (!OppsHoldTrumpCount(1) || !FindFinesseTowardPartner(false) || CurSuit == f.TrumpSuit) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool LowTowardPartnersHigherHonour(bool& Done, i32 p)
{
    if (Mine(p, 1) < kJack || !PartnerShorterInSuit() || His(p, 1) <= Mine(p, 1)) return false;
    return DecideLowestCard(Done);
}

bool JackUnderPartnersKing(bool& Done, i32 p)
{
    if (IHold(p, 3) || Mine(p, 1) != kJack || His(p, 2) != kKing || !PartnerMatchesLength()) return false;
    return DecideHeldTop(Done);
}

bool JackUnderPartnersAceKingQueenGone(bool& Done, i32 p)
{
    if (Mine(p, 1) != kJack || His(p, 1) != kAce || !IsRankPlayed(kKing) || !IsRankPlayed(kQueen)) return false;
    return DecideHeldTop(Done);
}

// Trumps the plan at the second trick with nine trumps and partner's five:
// low in a side suit partner is void in, unless it is the suit the
// opening leader asked for with a two.
bool LowToPartnersVoidEarly(bool& Done, F& f, i32 p)
{
    if (p != f.TrumpSuit || f.TricksPlayed != 1 || SideTrumpLen != 9 || !HeHolds(f.TrumpSuit, 5)) return false;
    if (!FindSharedSuitNoMaster() || !FindSideSuitPartnerVoid()) return false;
    const bool openedWithTwo = AllTricks.Tricks[1][1].Rank == kTwo;
    if (!(p == ChosenSuit || SuitMemo != ChosenSuit || f.TrumpsAccounted || !openedWithTwo)) return false;
    return DecideLowestCard(Done);
}

void RestOfTheTree(bool& Done, F& f, i32 p)
{
    // The master with a long fit well under way: the top.
    if (HasMasterCard() && CombinedSuitLen() >= 9 && PlayedCount(false) >= 4 &&
        !(Mine(p, 1) >= kKing && His(p, 1) >= kKing && PartnerShorterInSuit())) {
        DecideHeldTop(Done);
        return;
    }
    // The king toward partner's shorter honour holding: low.
    if (Mine(p, 1) == kKing && PartnerShorterInSuit() && His(p, 1) >= kJack && IHold(p, 2) &&
        (!HasMasterCard() || HeHolds(p, 2) || !HasTwoTopWinners()) && DecideLowestCard(Done))
        return;
    // The jack (or the ten with the jack gone) under partner's queen-third.
    const bool jackOrTenWithJackGone =
        Mine(p, 1) == kJack || (Mine(p, 1) == kTen && (PlayedRankOf(p, 1) == kJack || PlayedRankOf(p, 2) == kJack));
    if (His(p, 3) == kQueen && HeHolds(p, 4) && jackOrTenWithJackGone && !PartnerShorterInSuit()) {
        DecideHeldTop(Done);
        return;
    }
    if (SingletonOppositePartnersLoser(Done, f, p)) return;
    if (HonourAfterTheAceWent(Done, p) || ContinueAfterPartnersWinner(Done, p) || SlamHandPlanToPartner(Done, f, p)) return;
    if (LoneTopThenRuffingPlan(Done, f, p)) return;
    if (Done || FinesseTowardPartnerWithOneTrumpOut(Done, f) || LowTowardPartnersHigherHonour(Done, p)) return;
    if (JackUnderPartnersKing(Done, p) || JackUnderPartnersAceKingQueenGone(Done, p)) return;
    LowToPartnersVoidEarly(Done, f, p);
}

} // namespace

LaterStep LaterPlanSuitHonourTree(bool& Done, TLaterLeadFacts& f)
{
    const i32 p = PlanSuits[0];
    if (Done || !IsSuit(p)) return LaterStep::Next;
    if (TwoSuiterRuffingPlan(Done, f) || CashWithTrumpPlan(Done, f) || NotrumpFinesseTowardDummysLongSuit(Done, f, p))
        return LaterStep::Next;
    if (DoubletonHonourOppositeLength(Done, p) || SlamCashOtherLongSuitFirst(Done)) return LaterStep::Next;
    if (NotrumpAfterTheAce(Done, p) == Branch::Taken) return LaterStep::Next;
    if (PartnersMasterElsewhereApplies(p))
        return PartnersMasterElsewhere(Done, f, p) == Branch::EndNow ? LaterStep::EndNow : LaterStep::Next;
    RestOfTheTree(Done, f, p);
    return LaterStep::Next;
}

} // namespace kestrix
