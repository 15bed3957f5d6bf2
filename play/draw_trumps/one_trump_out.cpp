// The trump-drawing chain while the opponents hold one trump and partner has
// an entry: the group first picks the lowest card toward that entry, then
// its rules replace it by an unblocking play, a top trump, a plan in the
// side's long suit or a safety plan; when none applies the picked card goes.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/notrump/entries.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/trump_safety_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;
using namespace draw_terms;

bool EitherHoldsTopTrump() { return HoldsTopTrump(true) || HoldsTopTrump(false); }

// The side's long suit L still headed by the side's dealt top honours, fewer
// than `played` cards of it gone; 0 when none.
i32 LongSuitWithTops(i32 played)
{
    const i32 l = LongestSideLongSuit(true);
    return IsSuit(l) && PlayedCountOf(l) < played && SideDealtTopHonours(l, false) ? l : 0;
}

bool PartnerWonLastIn(const TWinnerMemoRec& memo, i32 s, const Fact& f)
{
    return memo.Suit == s && memo.Seat == f.Partner && memo.Flag;
}

// --- The unblocking sub-chain: the first that fires skips the others.

bool UnblockUnderPartnerAceKingGone(bool& Done, Fact&)
{
    const i32 e = CurSuit;
    if (OwnRank(e, 1) < kJack || PlayedRankOf(e, 1) != kAce || PlayedRankOf(e, 2) != kKing || OwnHoldsAtLeast(e, 3) || PlayedCountOf(e) >= 6) return false;
    if (PartnerRankOf(e, 1) <= OwnRank(e, 1) || !PartnerMatchesLength()) return false;
    ChosenSuit = e;
    DecideHeldTop(Done);
    return true;
}

bool UnblockDoubletonQueenPlus(bool& Done, Fact&)
{
    const i32 e = CurSuit;
    if (OwnRank(e, 1) < kQueen || OwnHoldsAtLeast(e, 3) || PlayedCountOf(e) >= 4) return false;
    const i32 theirs = PartnerRankOf(e, 1);
    const bool under = OwnRank(e, 2) >= kQueen && theirs > OwnRank(e, 2) && theirs >= kQueen && PartnerMatchesLength();
    if (!IsCurSuitSideLong() && !under) return false;
    ChosenSuit = e;
    DecideHeldTop(Done);
    return true;
}

bool LongSuitFromTopPartnerStranded(bool& Done, Fact&)
{
    if (ContractLevelChar() >= '6' || !FindSharedSuitNoMaster() || !PartnerStrandedSingletonWinner()) return false;
    if (!LongSuitTopsRankOut(kQueen)) return false;
    const i32 l = ChosenSuit;
    if (PlayedCountOf(l) != 0 || PartnerRankOf(l, 3) != kNine || !OwnHoldsAtLeast(l, 2)) return false;
    DecideHeldTop(Done);
    PlanHoldF = false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, l, true);
    return true;
}

bool TopTrumpTowardStrandedWinner(bool& Done, Fact& f)
{
    if (!OwnHoldsAtLeast(f.Trumps, 1) || !PartnerStrandedSingletonWinner()) return false;
    CashTopTrump(Done, f);
    return true;
}

constexpr RuleFn<Fact> kUnblocking[] = {
    UnblockUnderPartnerAceKingGone,
    UnblockDoubletonQueenPlus,
    LongSuitFromTopPartnerStranded,
    TopTrumpTowardStrandedWinner,
};

// Below the small slam: a trump lead planning partner's ruff of the shared
// short suit; the chain is left at once when it leads. Its guard failing
// lets the safety-play rules record a plan: they may choose a card, but the
// lead is not taken here (the chain goes on at the convergence point).
enum class PlanOutcome { Led, SafetyPlan, None };

PlanOutcome TrumpLeadPlanningShortSuit(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6') return PlanOutcome::None;
    const i32 l = LongestSideLongSuit(true);
    const bool guard = OwnRank(f.Trumps, 2) < PartnerRankOf(f.Trumps, 1) && HoldsTopTrump(true) && IsSuit(l)
                       && PlayedCountOf(l) < 5 && SideDealtTopHonours(l, false) && !RankAccountedForInSuit(l, kJack)
                       && FindSharedSuitNoMaster() && HoldsExactly(CurSeat, ChosenSuit, 1)
                       && PartnerRankOf(ChosenSuit, 1) >= kQueen && !OppsDefeatWith(1, false);
    if (!guard) {
        SafePlayRules(Done);
        if (!Done) return PlanOutcome::None;
        Done = false;
        return PlanOutcome::SafetyPlan;
    }
    const i32 s = ChosenSuit;
    CurSuit = f.Trumps;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LeadPlan.DeclSuit = s;
    if (ChooseLowOrTopCd() == 0) return PlanOutcome::None;
    Done = true;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;
    return PlanOutcome::Led;
}

bool LowTowardPartnersAKQLongSuit(bool& Done, Fact& f)
{
    if (Done || ContractLevelChar() >= '6' || !HoldsTopTrump(false) || !OppsHoldTrumpCount(1) || !FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (PlayedCountOf(s) != 0 || DealtRankOf(s, 3) == 0 || DealtRankOf(s, 1) >= kQueen) return false;
    if (!PartnerHoldsAtLeast(s, 3) || PartnerRankOf(s, 1) >= kQueen) return false;
    const i32 l = LongSuitWithTops(1);
    if (l == 0 || PartnerRankOf(l, 3) != kQueen || !PartnerHoldsAtLeast(l, 4) || PartnerRankOf(l, 4) >= kTen) return false;
    if (DealtRankOf(l, 1) >= kTen) return false;
    CurSuit = l;
    PlanHoldF = false;
    if (ChooseLowOrTopCd() != 0) Done = true;
    SetDeclarerLeadPlan(f.Partner, l, false);
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

bool TopTrumpLongSuitKeepsTops(bool& Done, Fact& f)
{
    if (Done || !HoldsTopTrump(false) || LongSuitWithTops(5) == 0) return false;
    CashTopTrump(Done, f);
    return true;
}

// --- Toward partner's entry E (ChosenSuit and CurSuit on E). Inside this
// stretch a rule fires when it decides; the default leads the card picked.

bool CashTowardPartnerWhoWonE(bool& Done, Fact& f)
{
    const i32 e = ChosenSuit;
    if (PlayedCountOf(e) >= 8 || OppOutOfSuitOf(e) || OwnRank(e, 1) < kTen) return false;
    if (!PartnerTopIsWinner(true) || PartnerRankOf(e, 1) <= OwnRank(e, 1)) return false;
    if (!PartnerWonLastIn(WinnerMemo, e, f) && !PartnerWonLastIn(PrevWinnerMemo, e, f)) return false;
    return DecideHeldTop(Done) && Done;
}

bool UnblockDoubletonTouchingPartner(bool& Done, Fact&)
{
    const i32 e = ChosenSuit;
    if (!HoldsExactly(CurSeat, e, 2) || PartnerRankOf(e, 1) != OwnRank(e, 1) + 1 || OwnRank(e, 2) >= kTen) return false;
    if (PlayedCountOf(e) >= 8 || OppOutOfSuitOf(e) || OwnRank(e, 1) < kTen || !PartnerTopIsWinner(true)) return false;
    if (!PartnerMatchesLengthIn(e)) return false;
    return DecideHeldTop(Done) && Done;
}

bool UnblockMasterOppositeLength(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!(HasMasterCard() || (OwnRank(c, 1) != 0 && OwnRank(c, 1) + 1 == PartnerRankOf(c, 1)))) return false;
    if (OwnHoldsAtLeast(c, 3) || !PartnerHoldsAtLeast(c, 3) || !OwnHoldsAtLeast(f.Trumps, 1)) return false;
    return DecideHeldTop(Done) && Done;
}

bool LowInPartnersShortHonourSuit(bool& Done, Fact&)
{
    if (!SolidTrumps || ContractLevelChar() >= '6' || SideTrumpLen < 9 || OppsHoldTopTrump()) return false;
    if (!FindHonourSuitPartnerShortAnySuit()) return false;
    return DecideLowestCard(Done);
}

bool KQxWeakSuitAceOut(bool& Done, Fact&)
{
    if (OppsDefeatWith(1, false) || !ShortWeakSuitIsKQxAceOut()) return false;
    return DecideHeldTop(Done) && Done;
}

bool TopTrumpBeforeKnockingOutAce(bool& Done, Fact& f)
{
    if (!OwnHoldsAtLeast(f.Trumps, 1) || OppsDefeatWith(2, false)) return false;
    if (!PartnerHonourSuitAceOut() && !FindLongSuitMissingAK()) return false;
    CashTopTrump(Done, f);
    return Done;
}

bool TopTrumpPartnerTrumplessWinnerWhereVoid(bool& Done, Fact& f)
{
    if (PartnerHoldsAtLeast(f.Trumps, 1) || !OwnHoldsAtLeast(f.Trumps, 2) || !OppsHoldTrumpCount(1)) return false;
    if (!HoldsTopTrump(false) || !PartnerWinnerWhereVoid()) return false;
    CashTopTrump(Done, f);
    return Done;
}

bool LowTrumpToPartnersMaster(bool& Done, Fact& f)
{
    if (!HoldsTopTrump(true) || HoldsTopTrump(false) || !OwnHoldsAtLeast(f.Trumps, 1) || !OppsHoldTrumpCount(1)) return false;
    return DecideLowestOf(f.Trumps, Done);
}

bool TopTrumpWhileTrumpsArePlan(bool& Done, Fact& f)
{
    if (!PlanHoldF || PlanSuits[0] != f.Trumps || !HoldsTopTrump(false) || !OppsHoldTrumpCount(1)) return false;
    CashTopTrump(Done, f);
    return Done;
}

bool MutualSingletonPlan(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6' || !OppsHoldTrumpCount(1) || !EitherHoldsTopTrump() || OppsDefeatWith(1, false)) return false;
    if (!FindSideSuitBothSingleton()) return false;
    SetDeclarerLeadPlan(HoldsTopTrump(false) ? CurSeat : f.Partner, ChosenSuit, true);
    TrumpLeadRules(Done);
    return Done;
}

// The last trump from the hand holding the top trump.
bool LastTrumpFromTopTrumpHand(bool& Done, const Fact& f)
{
    if (HoldsTopTrump(false)) CashTopTrump(Done, f);
    else DecideLowestOf(f.Trumps, Done);
    return Done;
}

bool HeldTrumpsDrawLastBelowSlam(bool& Done, Fact& f)
{
    if (!PlanHoldF || ContractLevelChar() >= '6' || !OppsHoldTrumpCount(1) || !EitherHoldsTopTrump()) return false;
    return LastTrumpFromTopTrumpHand(Done, f);
}

bool HeldTrumpsDrawLastSlamAfterNotrump(bool& Done, Fact& f)
{
    if (!PlanHoldF || !SlamContract() || f.SideFirstBid.Strain != 't' || !IsSuit(f.OppSuit) || !EitherHoldsTopTrump()) return false;
    return LastTrumpFromTopTrumpHand(Done, f);
}

bool TopTrumpFinesseTowardPartnerWaits(bool& Done, Fact& f)
{
    if (!OwnHoldsAtLeast(CurSuit, 1) || !HoldsTopTrump(false)) return false;
    if (!HasEntrySuitOutside(false) && !PartnerLengthUnderLeaderTop()) return false;
    if (OppsDefeatWith(1, false) || !f.MoreTrumps || !OppsHoldTrumpCount(1) || !FindFinesseTowardPartner(false)) return false;
    CashTopTrump(Done, f);
    return Done;
}

constexpr RuleFn<Fact> kTowardEntry[] = {
    CashTowardPartnerWhoWonE,
    UnblockDoubletonTouchingPartner,
    UnblockMasterOppositeLength,
    LowInPartnersShortHonourSuit,
    KQxWeakSuitAceOut,
    TopTrumpBeforeKnockingOutAce,
    TopTrumpPartnerTrumplessWinnerWhereVoid,
    LowTrumpToPartnersMaster,
    TopTrumpWhileTrumpsArePlan,
    MutualSingletonPlan,
    HeldTrumpsDrawLastBelowSlam,
    HeldTrumpsDrawLastSlamAfterNotrump,
    TopTrumpFinesseTowardPartnerWaits,
};

// The default: the card the group picked toward the entry. A card is named
// only from a slot the leader still fills in ChosenSuit; otherwise its
// lowest card there.
void LeadTowardEntry(bool& Done)
{
    if (IsSuit(ChosenSuit) && ChosenCardIdx >= 1 && OwnRank(ChosenSuit, ChosenCardIdx) != 0) Done = true;
    else DecideLowestCard(Done);
}

bool GroupGuard(const Fact& f)
{
    if (!NoSafetyPlan() || !AdvancedLevel() || !IsTrumpSideLongSuit() || !f.MoreTrumps || !OppsHoldInCurSuit(1)) return false;
    if (SideSuitLen() < 2 || FirstSharedSuitLackingMaster(false) == 0 || !FindPartnerEntry(false)) return false;
    // ChooseLowestCd puts CurSuit on the entry suit with ChosenSuit.
    return OwnHoldsAtLeast(ChosenSuit, 2) && ChooseLowestCd();
}

} // namespace

DrawStep OneTrumpOutTowardEntry(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided || !GroupGuard(f)) return DrawStep::Next;

    for (RuleFn<Fact> rule : kUnblocking)
        if (rule(Decided, f)) break;
    if (Decided) return DrawStep::Convergence;

    switch (TrumpLeadPlanningShortSuit(Decided, f)) {
    case PlanOutcome::Led: return DrawStep::Return;
    case PlanOutcome::SafetyPlan: return DrawStep::Convergence;
    case PlanOutcome::None: break;
    }
    if (LowTowardPartnersAKQLongSuit(Decided, f) || TopTrumpLongSuitKeepsTops(Decided, f)) return DrawStep::Convergence;

    if (!FindPartnerEntry(false)) return DrawStep::Convergence;
    CurSuit = ChosenSuit;
    bool fired = false;
    for (RuleFn<Fact> rule : kTowardEntry)
        if ((fired = rule(Decided, f))) break;
    if (!fired) LeadTowardEntry(Decided);
    return DrawStep::Convergence;
}

} // namespace kestrix
