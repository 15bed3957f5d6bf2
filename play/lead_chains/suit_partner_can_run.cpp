// The inline cascade's block for declarer when dummy holds a suit whose two
// top cards are winners (draw trumps, enter partner's hand, or lead toward
// the running suit), and the early low lead in the suit partner is void in
// so that partner can ruff, with the positions in which the leader keeps
// that suit. The rules only choose.
#include "core/play_state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

// Partner's lowest trump, read from the slot of dummy's counted trumps.
i32 PartnersLowestTrump(const TLeadFacts& f) { return Pard(f, f.Trumps, DummyTrumpLen()); }

// The running suit's holding as the rules above left ChosenSuit: partner
// four or more with the queen or better second, the leader at most one.
bool PartnersLongSuitOverTheLeadersShortness(const TLeadFacts& f, i32 c)
{
    return c != f.Trumps && Pard(f, c, 2) >= kQueen && PHeld(f, c) >= 4 && OwnHeld(c) <= 1;
}

// Each rule answers true when the block ends there.

bool NineTrumpsLowInAFiveCardSuitOppositeASingleton(bool& Done, const TLeadFacts& f)
{
    if (SideTrumpLen != 9 || SolidTrumps || !SideDealtTopHonours(f.Trumps, true) ||
        RankAccountedForInSuit(f.Trumps, kJack) || !FindMirrorLongSuits() || !LeadLow(ChosenSuit, Done))
        return false;
    PlanHoldF = false;
    return true;
}

bool EightTrumpsRuffOrDraw(bool& Done, TLeadFacts& f)
{
    if (SolidTrumps || SideTrumpLen != 8 || OneMoreTrickDefeats() || !RuffOrDrawTrumps()) return false;
    ChosenSuitCardRules(Done, f);
    return true;
}

bool SolidTrumpsLowInPartnersVoidSuitLowTrumps(bool& Done, const TLeadFacts& f)
{
    return SolidTrumps && FindSideSuitPartnerVoid() && PlayedOf(ChosenSuit) < 5 && CombinedChosenSuitLen() < 6 &&
           OwnHeld(ChosenSuit) >= 2 && !HasTwoTopWinnersInChosenSuit() && PHeld(f, f.Trumps) > 0 &&
           PartnersLowestTrump(f) < kTen && LeadLow(ChosenSuit, Done);
}

bool SolidTrumpsLowInPartnersVoidSuitWithoutItsMaster(bool& Done, const TLeadFacts& f)
{
    return SolidTrumps && FindSideSuitPartnerVoid() && PlayedOf(ChosenSuit) < 5 && OwnHeld(ChosenSuit) >= 2 &&
           !HasMasterIn(ChosenSuit) && PHeld(f, f.Trumps) > 0 && PartnersLowestTrump(f) < kTen &&
           LeadLow(ChosenSuit, Done);
}

bool TrickTwoTopOfTheRunningSuitOppositeASingleton(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, c = ChosenSuit;
    if (SideTrumpLen != 8 || SolidTrumps || f.CardsPlayed != 1 || ContractLevelLetter() >= '6' || OwnHeld(t) == 0 ||
        !PartnersLongSuitOverTheLeadersShortness(f, c) || Dealt(t, 1) < kQueen || Pard(f, t, 1) >= kTen ||
        !PartnerLacksMasterOutside(c, false) || !LastPartnerSideSingleton(f.Leader))
        return false;
    const i32 p = ChosenSuit;
    if (Played(p, 1) != 0 || Dealt(p, 1) >= kKing || Pard(f, p, 1) >= kKing || SideSuitLenOf(p) < 4 ||
        !FindSuitPartnerCanRun())
        return false;
    // The suit found last may be one the leader no longer holds: then no
    // card is named there and the block goes on to a suit the leader holds.
    return LeadTopIn(ChosenSuit, Done);
}

bool TrickThreeLowInAFreshLongSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, c = ChosenSuit;
    return SideTrumpLen == 8 && !SolidTrumps && f.CardsPlayed == 2 && ContractLevelLetter() < '6' && Played(t, 2) >= kQueen &&
           OwnHeld(t) > 0 && PartnersLongSuitOverTheLeadersShortness(f, c) && Dealt(t, 1) >= kQueen &&
           Pard(f, t, 1) < kTen && PartnerLacksMasterOutside(c, false) && FindFreshLongSuitNoMaster() &&
           LeadLow(ChosenSuit, Done);
}

bool FlaggedSuitCashTheTopTrump(bool& Done, const TLeadFacts& f)
{
    return !f.TrumpsGone && OppFlaggedChosenSuit() && (HasMasterCard() || SideTopsAreWinners(false)) &&
           TopOfCurSuit(Done);
}

bool DrawWithTheMasterTrump(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    ChosenSuit = t;
    if (PlayedOf(t) >= 4 || !(HasMasterIn(t) || SideTopsAreWinners(false)) ||
        (PartnerTopIsWinner(true) && PHeld(f, t) < 2))
        return false;
    LeadTopIn(t, Done);
    return true;
}

// Partner's running suit R (ChosenSuit) where the leader holds at most one
// card, below the queen.
bool RunningSuitLeaderShort()
{
    return !SoleMasterSuitPartnerVoid() && FindSuitPartnerCanRun() && OwnHeld(ChosenSuit) <= 1 &&
           OwnTop(ChosenSuit, 1) < kQueen;
}

bool SmallSlamLowTrumpFirstWithTheTenFifth(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || !RunningSuitLeaderShort() ||
        Pard(f, ChosenSuit, 5) != kTen || Pard(f, t, 2) < kJack || OwnTop(t, 1) < kJack || OwnTop(t, 2) >= kJack)
        return false;
    CurSuit = t;
    return LowOrTopInCurSuit(Done);
}

bool LowTowardTheRunningSuit(bool& Done) { return RunningSuitLeaderShort() && LeadLow(ChosenSuit, Done); }

bool PartnersSingleHighTrumpLeadTrumps(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (!FindSuitPartnerCanRun() || !PartnerHasTwoTopWinnersInChosenSuit() || MyLowest(t) >= Pard(f, t, 1) ||
        PHeld(f, t) != 1)
        return false;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

bool TrumpsDrawnCashTheHonourDoubleton(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, n = BidSeatTrumpLen();
    if (!f.TrumpsGone || !FindSuitPartnerCanRun() || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    const i32 r = ChosenSuit;
    if (OwnHeld(r) != 2 || OwnTop(r, 2) < kJack || !SideDealtTopHonours(r, false) || !IsChosenSuitSideLong() || n < 2 ||
        OwnTop(t, n) >= Pard(f, t, 1) || OwnTop(t, n - 1) >= Pard(f, t, 2))
        return false;
    LeadTopIn(r, Done);
    PlanSuits[0] = r;
    return true;
}

void DefaultOfTheBlock(bool& Done, const TLeadFacts& f)
{
    if (!LowOrTopInCurSuit(Done)) {
        CurSuit = f.LedSuit;
        return;
    }
    const i32 t = f.Trumps;
    if (!(HoldsTopTrump(false) && HoldsTopTrump(true) && OwnHeld(t) == 1 && PHeld(f, t) >= 2)) PlanRecFlag = true;
}

void RunningSuitBlock(bool& Done, TLeadFacts& f)
{
    if (Done || !f.IsDecl || !AdvancedLevel() || SideTrumpLen < 8 || !FindSuitPartnerCanRun() ||
        !TwoTopWinnersWithLength(true))
        return;
    CurSuit = f.Trumps;
    if (NineTrumpsLowInAFiveCardSuitOppositeASingleton(Done, f) || EightTrumpsRuffOrDraw(Done, f) ||
        SolidTrumpsLowInPartnersVoidSuitLowTrumps(Done, f) || SolidTrumpsLowInPartnersVoidSuitWithoutItsMaster(Done, f) ||
        TrickTwoTopOfTheRunningSuitOppositeASingleton(Done, f) || TrickThreeLowInAFreshLongSuit(Done, f) ||
        FlaggedSuitCashTheTopTrump(Done, f) || DrawWithTheMasterTrump(Done, f) ||
        SmallSlamLowTrumpFirstWithTheTenFifth(Done, f) || LowTowardTheRunningSuit(Done) ||
        PartnersSingleHighTrumpLeadTrumps(Done, f) || TrumpsDrawnCashTheHonourDoubleton(Done, f))
        return;
    DefaultOfTheBlock(Done, f);
}

// ---- early: low in partner's void suit for a ruff ----

bool SlamTrumpKingFirstPlanningPartnersEntry(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (!Slam() || SolidTrumps || f.TrumpsGone || DefeatThreatWithTopTrump() || PlanKeepF || Pard(f, t, 1) != kAce ||
        OwnTop(t, 1) != kKing || OwnTop(t, 2) != kJack || Played(t, 1) >= kQueen || !PartnerSideSuitEntry())
        return false;
    SetLeadPlan(f.Leader, ChosenSuit, true);
    return LeadTopIn(t, Done);
}

// Partner's long trumps and a suit to cash make the contract without it.
bool PartnersLongTrumpsAndACashingSuitMakeIt(const TLeadFacts& f, i32 c)
{
    const i32 t = f.Trumps;
    if (PlayedOf(c) < 8 || f.TrumpsGone || PHeld(f, t) < 6 || Pard(f, t, 3) != kQueen || OwnHeld(t) == 0 ||
        PHeld(f, c) != 0)
        return false;
    const i32 cash = FindSuitToCash(c);
    return cash > 0 && PHeld(f, cash) > 0 && MakesContractWith(PHeld(f, t) + 2);
}

void EarlyLowInPartnersVoidSuit(bool& Done, const TLeadFacts& f)
{
    const i32 c = CurSuit;
    if (Done || !AdvancedLevel() || c == f.Trumps || !IsSuit(c) || f.CardsPlayed > 5 || SideTrumpLen > 8 ||
        ShortWeakSuit == 0 || FirstPartnerVoidSuit() != c || PHeld(f, f.Trumps) == 0)
        return;
    const bool fresh = PlayedOf(c) < 8 && !OppOutOfSuitOf(c) && !HasMasterIn(c);
    const bool late = PlayedOf(c) >= 8 && (f.TrumpsGone || !OneMoreTrickDefeats());
    if (!(fresh || late) || ChooseLowestCard(true) == 0) return;
    // The low card is chosen first; it stays chosen while a rule below keeps
    // the suit, with nothing decided.
    const i32 lowSuit = ChosenSuit, lowSlot = ChosenCardIdx;
    if (SlamTrumpKingFirstPlanningPartnersEntry(Done, f)) return;
    const bool keep = FindFinesseTowardPartner(false) ||
                      (PlayedOf(c) >= 8 && !f.TrumpsGone && OwnHeld(c) == 1 && HasMasterIn(c)) ||
                      PartnersLongTrumpsAndACashingSuitMakeIt(f, c);
    ChosenSuit = lowSuit;
    ChosenCardIdx = lowSlot;
    if (keep) CurSuit = f.LedSuit;
    else Done = true;
}

} // namespace

CascadeStep SuitPartnerCanRunVoidAtStart(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    RunningSuitBlock(Decided, f);
    EarlyLowInPartnersVoidSuit(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
