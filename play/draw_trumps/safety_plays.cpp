// The trump-drawing chain after its opening rules: a safety play in a long
// suit split A-K against J-9, the plays while the opponents hold two trumps
// (whose default cashes the top trump), then the plays once they hold one.
// A rule that fires sends the chain to the convergence point.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/trump_safety_tests.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;
using namespace draw_terms;

// Only the left-hand opponent has shown out of trumps.
bool OnlyLhoOut() { return !OnlyRhoOutOfTrumps() && OnlyLhoOutOfTrumps(); }

// The guard the two-trumps-out rules share, less the plays' own tests.
bool TwoTrumpsOutBase(const Fact& f)
{
    return NoSafetyPlan() && OwnHoldsAtLeast(CurSuit, 1) && IsTrumpSideLongSuit() && OnlyLhoOut() && f.MoreTrumps
           && OppsHoldInCurSuit(2);
}

// --- Before the two-trumps-out group.

bool SafetyPlayAKOppositeJ9(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !OnlyLhoOutOfTrumps() || !f.MoreTrumps || !FindAKOppositeJ9Suit()) return false;
    if (PartnerRankOf(ChosenSuit, 1) == kAce && ChooseLowestCd()) {
        SafePlayPlan.CardA = 'L';
        SafePlayPlan.Rounds = 2;
        SafePlayPlan.CardB = 'L';
        Done = true;
    } else {
        DecideHeldTop(Done);
    }
    SafePlayPlan.Seat = CurSeat;
    SafePlayPlan.Suit = ChosenSuit;
    return true;
}

bool DeclarerUnblocksDummysLongSuit(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !f.IsDecl || !TwoTrumpsOutBase(f)) return false;
    const i32 shared = FirstSharedSuitLackingMaster(false);
    if (shared == 0 || !WeakSuitPartnerCanRuff() || shared == ChosenSuit || ContractLevelChar() >= '6') return false;
    const i32 w = ChosenSuit;
    if (!OppFirstBidByLHO() || w != f.OppSuit || PlayedCountOf(w) < 4) return false;
    if (OpeningLd.Suit != w || OpeningLd.Leader != LhoLetter() || AllTricks.Tricks[2][1].Suit == w) return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.Level < '2' || first.Level > '7') return false;
    const i32 d = DummyLongSuit();
    if (!IsSuit(d) || d == f.Trumps || !PartnerHoldsAtLeast(d, 5) || OppTopTrumpJackPlus() || !SolidTrumps) return false;
    if (OtherSingletonSuit(false) == 0 || PartnerRankOf(d, 3) < kJack) return false;
    if (PlayedCountOf(d) < 4 || PlayedRankOf(d, 1) < kJack || !HoldsExactly(CurSeat, d, 1)) return false;
    const i32 mine = OwnHeld(CurSuit);
    if (13 - PlayedCountOf(f.Trumps) - mine - DeclSideTrumpLen() >= mine) return false;
    ChosenSuit = d;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool PartnerRuffsWhileLhoOut(bool& Done, Fact& f)
{
    if (Done || !TwoTrumpsOutBase(f) || SideSuitLen() < 4 || FirstSharedSuitLackingMaster(false) == 0) return false;
    if (!WeakSuitPartnerCanRuff()) return false;
    DecideLowestCard(Done);
    return true;
}

bool TowardPartnersJackDummyTrumpless(bool& Done, Fact& f)
{
    if (Done || !f.IsDecl || !NoSafetyPlan()) return false;
    const i32 d = DummyLongSuit();
    if (!IsSuit(d) || d == f.Trumps || !AdvancedLevel() || !IsTrumpSideLongSuit() || !f.MoreTrumps) return false;
    if (SideSuitLen() < 4 || FirstSharedSuitLackingMaster(true) != d || PartnerRankOf(d, 3) != kJack) return false;
    if (!HoldsExactly(CurSeat, d, 1) || OwnRank(d, 1) >= kQueen || PlayedRankOf(d, 1) == kAce) return false;
    if (PartnerHoldsAtLeast(f.Trumps, 1) || DummyStartSuitLenOf(f.Trumps) >= 3) return false;
    DecideLowestOf(d, Done);
    return true;
}

constexpr RuleFn<Fact> kBeforeGroup[] = {
    SafetyPlayAKOppositeJ9,
    DeclarerUnblocksDummysLongSuit,
    PartnerRuffsWhileLhoOut,
    TowardPartnersJackDummyTrumpless,
};

// --- The opponents hold two trumps. Inside the group a rule fires when it
// decides, so that a position meeting the group's guard always ends with a
// card (the default's top trump).

bool TwoTrumpsOutGroupGuard(const Fact& f)
{
    return AdvancedLevel() && TwoTrumpsOutBase(f) && SideSuitLen() >= 4 && FirstSharedSuitLackingMaster(false) != 0;
}

bool TopTrumpKeepsPartnersEntry(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!HasMasterCard() || !OwnHoldsAtLeast(c, 2) || !PartnerHoldsAtLeast(c, 2)) return false;
    const i32 slot = CurSeatSuitLenOf(f.Trumps);
    if (slot < 1 || OwnRank(c, slot) == 0 || OwnRank(c, slot) >= PartnerRankOf(c, 1)) return false;
    if (!PartnerTopIsWinner(false) || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!PartnerHoldsAtLeast(s, 1) || HasMasterIn(s) || PartnerTopIsWinner(true)) return false;
    if (!HasMasterInOtherSideSuit(true, false)) return false;
    // The top of CurSuit, picked for the seat on lead itself.
    ChosenSuit = c;
    return DecideHeldTop(Done) && Done;
}

bool CashSideMasterBeforePartnersRuff(bool& Done, Fact& f)
{
    if (!f.MoreTrumps || SolidTrumps || SideTrumpLen != 8 || !FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit;
    if (!OwnHoldsAtLeast(v, 2) || !PartnerHoldsAtLeast(f.Trumps, 1) || !HasMasterIn(v) || PlayedCountOf(v) >= 5) return false;
    if (HasTwoTopWinnersInChosenSuit() || OppsHoldTopTrump()) return false;
    return DecideHeldTop(Done) && Done;
}

bool LowTowardPartnersWinner(bool& Done, Fact&)
{
    if (!PartnerTopIsWinner(false)) return false;
    return DecideLowestCard(Done);
}

bool CrossToPartnersAKQSuit(bool& Done, Fact&)
{
    if (!PartnerHoldsAtLeast(CurSuit, 1) || !TrumpsOutrankLhoSecond() || !FindPartnerEntry(true)) return false;
    const i32 e = ChosenSuit;
    if (PlayedCountOf(e) != 0 || !IsChosenSuitSideLong() || !SideDealtTopHonours(e, false) || DealtRankOf(e, 4) != 0) return false;
    if (!RankAccountedForInChosen(kJack) || RankAccountedForInChosen(kTen) || RankAccountedForInChosen(kNine)) return false;
    if (HasMasterInOtherSideSuit(false, false) || FindPartnerEntry(true)) return false;
    ChosenSuit = e;
    if (!DecideHeldTop(Done) || !Done) return false;
    PlanRecFlag = true;
    return true;
}

bool LowToPartnersEntry(bool& Done, Fact&)
{
    if (!PartnerHoldsAtLeast(CurSuit, 1) || !TrumpsOutrankLhoSecond() || !FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

bool LowToPartnersEntryBothLong(bool& Done, Fact&)
{
    const i32 c = CurSuit;
    if (!HasMasterCard() || !OwnHoldsAtLeast(c, 2) || !PartnerHoldsAtLeast(c, 2)) return false;
    if (!TrumpsOutrankLhoSecond() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool RunFourCardSuitForContract(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6' || !HasMasterCard() || !f.MoreTrumps || !SolidTrumps || FindPartnerEntry(true)) return false;
    const i32 mine = OwnRank(CurSuit, 1), theirs = PartnerRankOf(CurSuit, 1);
    if (!(mine >= theirs ? AreRanksEquivalent(mine, theirs) : AreRanksEquivalent(theirs, mine))) return false;
    const i32 c = FindSuitToCash(CurSuit);
    if (c <= 0 || OwnRank(c, 1) < kTen || CombinedSuitLenOf(c) != 7) return false;
    if (RankAccountedForInSuit(c, OwnRank(c, 1) - 1) || PlayedCountOf(c) >= 2 || !HoldsExactly(CurSeat, c, 4)) return false;
    if (!MakesContractWith(BidSeatTrumpLen() + 2)) return false;
    ChosenSuit = c;
    if (!DecideHeldTop(Done) || !Done) return false;
    PlanHoldF = false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

bool EarlyCrossForPartnersRuff(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 5 || LastLeadSuit() != f.Trumps || ContractLevelChar() >= '6' || PartnerHoldsAtLeast(f.Trumps, 1)) return false;
    if (!HasMasterCard() || !FindMasterPartnerVoid() || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus()) return false;
    if (!FindVoidSideSuit() || !PartnerHoldsAtLeast(ChosenSuit, 1) || !LhoOutOfTrumps() || !FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    if (FindVoidSideSuit()) SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    ChosenSuit = e;
    return true;
}

constexpr RuleFn<Fact> kTwoTrumpsOut[] = {
    TopTrumpKeepsPartnersEntry,
    CashSideMasterBeforePartnersRuff,
    LowTowardPartnersWinner,
    CrossToPartnersAKQSuit,
    LowToPartnersEntry,
    LowToPartnersEntryBothLong,
    RunFourCardSuitForContract,
    EarlyCrossForPartnersRuff,
};

// --- After the group.

// Its guard holding sends the chain on undecided, with ChosenSuit on trumps.
bool DrawTrumpsForLongSuit(bool& Done, Fact& f)
{
    if (Done || !NoSafetyPlan() || !AdvancedLevel() || !IsTrumpSideLongSuit() || !f.MoreTrumps) return false;
    return OppsHoldInCurSuit(1) && SkipLongFitF && CanDrawTrumpsForLongSuit();
}

// The declarer's plan guard of the next two rules.
bool DeclarerLongerTrumpsPlan(const Fact& f)
{
    return BothTopsAboveOpps() && f.IsDecl && SideTrumpLen >= 9 && BidSeatTrumpLen() > DummyTrumpLen() && PlanActiveF
           && IsSuit(PlanSuits[0]) && PlanSuits[0] != f.Trumps && PlanHoldF;
}

// Tried also when an earlier rule decided: it replaces that choice.
bool LowInPlanSuitElseTopTrump(bool& Done, Fact& f)
{
    const i32 theirs = PartnerRankOf(f.Trumps, 1);
    const i32 lowest = OwnHeld(f.Trumps) > 0 ? OwnRank(f.Trumps, OwnHeld(f.Trumps)) : 0;
    if (theirs < kQueen || lowest == 0 || lowest >= theirs || !DeclarerLongerTrumpsPlan(f)) return false;
    if (!HoldsExactly(f.Partner, PlanSuits[0], 1) || !PartnerHoldsAtLeast(f.Trumps, 2)) return false;
    if (OppsHoldTrumpCount(1) && DecideLowestCard(Done)) return true;
    CashTopTrump(Done, f);
    return true;
}

// Tried also when an earlier rule decided: it replaces that choice.
bool LowWhileThePlanHolds(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6' || !DeclarerLongerTrumpsPlan(f)) return false;
    DecideLowestCard(Done);
    return true;
}

bool LowTrumpPlanningTenaceFinesse(bool& Done, Fact& f)
{
    if (Done || !OwnHoldsAtLeast(f.Trumps, 1) || f.CardsPlayed >= 3 || !NoSafetyPlan() || !IsTrumpSideLongSuit()) return false;
    if (!f.MoreTrumps || !OppsHoldInCurSuit(1) || SideSuitLen() < 2 || OppsHoldTopTrump() || !OppsDefeatWith(1, false)) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (!PartnerTopTrumpIsWinner() || !LeaderTenaceInChosenSuit()) return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = f.Partner;
    PlanSuits[0] = s;
    PlanActiveF = true;
    DecideLowestOf(f.Trumps, Done);
    return true;
}

bool OneTrumpOutCashTopTrump(bool& Done, Fact& f)
{
    if (Done || !NoSafetyPlan() || !AdvancedLevel() || !IsTrumpSideLongSuit() || !f.MoreTrumps) return false;
    if (!OppsHoldInCurSuit(1) || SideSuitLen() < 2 || OppsHoldTopTrump() || !HasTrumpsAndOneSideSuit(false)) return false;
    if (PartnerTopTrumpIsWinner() && !PartnerLacksMasterOutside(f.Trumps, false)) return false;
    CashTopTrump(Done, f);
    return true;
}

bool TopTrumpBeforePartnersHigherEntry(bool& Done, Fact& f)
{
    if (Done || !NoSafetyPlan() || !IsTrumpSideLongSuit() || !f.MoreTrumps || !OppsHoldInCurSuit(1)) return false;
    if (!FindPartnerEntry(false) || ChosenSuit <= 0) return false;
    const i32 e = ChosenSuit;
    if (OwnRank(e, 1) == 0 || OwnRank(e, 1) >= PartnerRankOf(e, 1) || OppsDefeatWith(1, false)) return false;
    if (!FindSuitOppsLoneWinner(true)) return false;
    CashTopTrump(Done, f);
    return true;
}

constexpr RuleFn<Fact> kAfterGroup[] = {
    LowInPlanSuitElseTopTrump,
    LowWhileThePlanHolds,
    LowTrumpPlanningTenaceFinesse,
    OneTrumpOutCashTopTrump,
    TopTrumpBeforePartnersHigherEntry,
};

} // namespace

DrawStep SafetyPlaysTwoTrumpsOut(bool& Decided, TDrawTrumpFacts& f)
{
    for (RuleFn<Fact> rule : kBeforeGroup)
        if (rule(Decided, f)) return DrawStep::Convergence;

    if (!Decided && TwoTrumpsOutGroupGuard(f)) {
        bool fired = false;
        for (RuleFn<Fact> rule : kTwoTrumpsOut)
            if ((fired = rule(Decided, f))) break;
        if (!fired) CashTopTrump(Decided, f);
        return DrawStep::Convergence;
    }

    if (DrawTrumpsForLongSuit(Decided, f)) return DrawStep::Convergence;
    for (RuleFn<Fact> rule : kAfterGroup)
        if (rule(Decided, f)) return DrawStep::Convergence;
    return DrawStep::Next;
}

} // namespace kestrix
