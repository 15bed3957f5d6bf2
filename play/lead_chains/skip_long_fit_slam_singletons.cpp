// The inline cascade's rules for a declaring side that leaves its long fit
// suit alone (when none applies the lead goes to the closing rules), then
// the finesse toward partner's ace-queen, the early trump lead with partner
// out of trumps, and the slam leads built on singletons: the leader's bare
// honours that block a suit, partner's singleton opposite the leader's
// ace-king, and the suits marked for the leader earlier. The rules only
// choose.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

// ---- the long-fit-skip group; each answers true when it fired ----

bool LateCashTheSingletonPartnerOutOfTrumps(bool& Done, TLeadFacts& f)
{
    const i32 s = FirstSingletonSuit();
    if (!SkipLongFitF || f.CardsPlayed < 10 || OneMoreTrickDefeats() || PHeld(f, f.Trumps) != 0 || s == 0) return false;
    ChosenSuit = s;
    return LeadTopIn(s, Done);
}

bool TheLongSuitMissingItsAce(bool& Done, TLeadFacts& f)
{
    if (!SkipLongFitF || OneMoreTrickDefeats() || !LongSideSuitMissingAce()) return false;
    const i32 l = ChosenSuit;
    // Low toward partner's ten or better is chosen but not decided: a later
    // rule may still choose another card.
    if (Pard(f, l, 1) >= kTen) ChooseLowestCd();
    else LeadTopIn(l, Done);
    return true;
}

bool QueenThirdOfSevenTrumpsToAnEntryOrAnEstablishingSuit(bool& Done, TLeadFacts& f)
{
    if (!f.IsDecl || f.TrumpsGone || Dealt(f.Trumps, 3) != kQueen || !SkipLongFitTrumpTest() || OneMoreTrickDefeats() ||
        SideTrumpLen != 7 || !FindVoidSideSuit())
        return false;
    const i32 v = ChosenSuit;
    if (PHeld(f, v) == 0) return false;
    const bool found = (FindPartnerEntry(true) && ChosenSuit != v) || FindEstablishSuitPartnerSecond() ||
                       (f.CardsPlayed >= 7 && FindEstablishSuitPartnerTop());
    return found && LeadLow(ChosenSuit, Done);
}

bool SlamTrumpsAndOneSuitLowTowardPartnersEntry(bool& Done, TLeadFacts& f)
{
    i32 a = 0, b = 0;
    if (!Slam() || !f.IsDecl || f.TrumpsGone || !SkipLongFitF || OwnHeld(f.Trumps) < 2 || !FindTwoSuitsHeld(a, b) ||
        !EitherIsTrump(a, b))
        return false;
    f.Suit2 = b;
    if (OneMoreTrickDefeats() || !LastVoidPartnerSingleton() || !PartnerSideSuitEntry() || OppOutOfSuitOf(ChosenSuit) ||
        !LeadLow(ChosenSuit, Done))
        return false;
    if (OwnHeld(ChosenSuit) >= 2) {
        PlanHoldF = false;
        SetLeadPlan(f.Leader, ChosenSuit, true);
    }
    return true;
}

bool DummyAtSlamPlanPartnersSuitLeadTheSecondSingleton(bool& Done, TLeadFacts& f)
{
    i32 p = 0;
    if (f.CardsPlayed < 8 || PlanHoldF || LeadPlan.DeclSeat != 0 || !f.MoreTrumps || !Slam() || f.IsDecl ||
        f.TrumpsGone || !SkipLongFitF || PHeld(f, f.Trumps) < 2 || !PartnerTrumpsAndOneSuit(p))
        return false;
    ChosenSuit = p;
    if (OwnHeld(p) > 1 || OneMoreTrickDefeats() || !FindSideSuitBothSingleton()) return false;
    const i32 b = ChosenSuit, other = OtherSingletonSuit(false);
    if (!((other != 0 && other != b) || (FindSideSingleton() && PHeld(f, ChosenSuit) == 0))) return false;
    SetLeadPlan(f.Partner, ChosenSuit, true);
    RecordPlan(ChosenSuit);
    const i32 second = OtherSingletonSuit(false);
    if (second != 0 && second != ChosenSuit) ChosenSuit = second;
    LeadLow(ChosenSuit, Done);
    return true;
}

bool StrongDeclarerCashesTheAceOfADealtAceKingDoubleton(bool& Done, TLeadFacts& f)
{
    if (!SkipLongFitF || f.CardsPlayed >= 4 || HCP < 19 || !f.IsDecl || DummyShape.HCP >= 2 || OneMoreTrickDefeats() ||
        Dealt(f.Trumps, 6) == 0 || !FindVoidSideSuit() || PHeld(f, ChosenSuit) != 0 || !OppFirstBidByLHO() ||
        f.OppFirst.Level < '4' || !FindLongSuitSideAKNoQ())
        return false;
    const i32 l = ChosenSuit;
    return Dealt(l, 2) == kKing && Dealt(l, 3) == 0 && LeadTopIn(l, Done);
}

bool LateTheSingletonInTheSuitLhoIsOutOf(bool& Done, TLeadFacts& f)
{
    const i32 led = f.LedSuit, s = FirstSingletonSuit();
    if (!SkipLongFitF || !f.MoreTrumps || f.TrumpsGone || SolidTrumps || f.CardsPlayed < 8 || OneMoreTrickDefeats() ||
        PlayedOf(f.Trumps) < 5 || !HoldsTopTrump(true) || led == f.Trumps || !IsSuit(led) || led != s ||
        !LhoOutOfSuitOf(led) || !LhoOutOfTrumps())
        return false;
    ChosenSuit = s;
    return LeadTopIn(s, Done);
}

using SkipRule = bool (*)(bool&, TLeadFacts&);

constexpr SkipRule kSkipRules[] = {
    LateCashTheSingletonPartnerOutOfTrumps,
    TheLongSuitMissingItsAce,
    QueenThirdOfSevenTrumpsToAnEntryOrAnEstablishingSuit,
    SlamTrumpsAndOneSuitLowTowardPartnersEntry,
    DummyAtSlamPlanPartnersSuitLeadTheSecondSingleton,
    StrongDeclarerCashesTheAceOfADealtAceKingDoubleton,
    LateTheSingletonInTheSuitLhoIsOutOf,
};

// True when the cascade goes straight to the closing rules.
bool LongFitSkipGroup(bool& Done, TLeadFacts& f)
{
    if (Done) return false;
    for (SkipRule rule : kSkipRules)
        if (rule(Done, f)) return false;
    return !Done && SkipLongFitF;
}

// ---- finesses and the early trump lead ----

void FinesseTowardPartnersAceQueen(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || !FindAQOppositeTenSuit() || !ChooseLowestCd()) return;
    if (ChosenSuit == f.Trumps && f.MoreTrumps && FindLongRunningSuitPartnerVoid()) LeadTopIn(ChosenSuit, Done);
    else Done = true;
}

void EarlyTrumpWithPartnerOutOfTrumps(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || f.MoreTrumps || OwnTop(t, 1) < kJack || PHeld(f, t) != 0 || f.CardsPlayed >= 5 ||
        !IsGameReached())
        return;
    LeadTopIn(t, Done);
}

void SmallSlamTrickTwoLowTowardPartnersSingletonAce(bool& Done, const TLeadFacts& f)
{
    if (Done || TrickMargin <= 1 || !AdvancedLevel() || f.TrumpsGone || ContractLevelLetter() != '6' || LongFitSuit != f.Trumps ||
        SideTrumpHonourCount() != 4 || f.CardsPlayed != 1 || PlanHoldF || !FindSideSingleton())
        return;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 1) < kKing || !SideDealtTopHonours(s, true) || PHeld(f, s) < 3 || Pard(f, s, 2) >= kJack ||
        !LastPartnerSideSingleton(f.Leader))
        return;
    const i32 p = ChosenSuit;
    if (Pard(f, p, 1) != kAce || OwnHeld(p) < 3 || OwnTop(p, 1) >= kJack || !ChooseLowestCd()) return;
    const i32 slot = ChosenCardIdx;
    if (FindSideSingleton()) SetLeadPlan(f.Leader, ChosenSuit, true);
    ChosenSuit = p;
    ChosenCardIdx = slot;
    RecordPlan(p);
    Done = true;
}

// ---- the blocking singleton while trumps are the side's long suit ----

// The trumps under way at slam: solid, the jack gone, declarer's second
// trump and partner's top the queen or better, partner's second below the
// ten, early in the play.
bool SlamTrumpsUnderWay(const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    return Slam() && !f.TrumpsGone && SolidTrumps && RankAccountedForInSuit(t, kJack) && Dealt(t, 2) >= kQueen &&
           Pard(f, t, 1) >= kQueen && Pard(f, t, 2) < kTen && f.CardsPlayed < 4;
}

bool SlamLowTowardPartnersWinningSingleton(bool& Done, const TLeadFacts& f, i32 u)
{
    if (!SlamTrumpsUnderWay(f) || PlayedOf(f.Trumps) < 4 || !LastPartnerSideSingleton(f.Leader) ||
        !PartnerTopIsWinner(true))
        return false;
    const i32 p = ChosenSuit;
    if (SideSuitLenOf(p) >= SideSuitLenOf(u) || !LeadLow(p, Done)) return false;
    SetLeadPlan(f.Partner, f.Trumps, true);
    PlanSuits[0] = u;
    return true;
}

bool SlamNoTrumpPlayedHandOverWithARuffPlan(bool& Done, const TLeadFacts& f, i32 u)
{
    if (!SlamTrumpsUnderWay(f) || Played(f.Trumps, 1) != 0 || !PartnerTopIsWinner(true) ||
        PartnerLacksMasterOutside(u, true) || OwnHeld(ChosenSuit) != 0)
        return false;
    PlanSuits[0] = f.Trumps;
    RuffPlanF = true;
    LaterLeadRules(Done);
    return true;
}

void BlockingSingletonGroup(bool& Done, TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || !IsTrumpSideLongSuit() || !FindUnblockSingletonSuit()) return;
    const i32 u = ChosenSuit;
    if (f.CardsPlayed >= 5 || (OneMoreTrickDefeats() && TrumpJackOutLhoVoid())) return;
    f.Suit2 = u;
    if (SlamLowTowardPartnersWinningSingleton(Done, f, u) || SlamNoTrumpPlayedHandOverWithARuffPlan(Done, f, u)) return;
    ChosenSuit = u;
    LeadTopIn(u, Done);
}

// ---- slam leads on partner's singletons ----

void SlamLowInPartnersSingletonJackSuit(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || SideTrumpLen < 9 || !Slam() || !f.TrumpsGone || !FindAKxOppositePartnerSingleton())
        return;
    const i32 s = ChosenSuit;
    if (Pard(f, s, 1) != kJack || !TrumpIsOnlyLongMarkedSuit() || !HasVoidInCountedHands()) return;
    LeadLow(s, Done);
}

void SlamBareTrumpTowardPartnersAceQueen(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !Slam() || f.CardsPlayed >= 3 || IsTrumpSideLongSuit() || OwnHeld(t) != 1 || OwnTop(t, 1) >= kQueen ||
        Pard(f, t, 1) != kAce || Pard(f, t, 2) != kQueen || Played(t, 1) >= kQueen)
        return;
    LeadTopIn(t, Done);
}

// True when it decided: the next two rules are passed.
bool DummyTrickTwoLowerOfTwoTrumpsPlanningItsLongSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (Done || !AdvancedLevel() || ContractLevelLetter() != '6' || !FindAKxOppositePartnerSingleton() || f.CardsPlayed != 1 ||
        f.IsDecl || SideTrumpLen < 9 || d <= 0 || PHeld(f, d) != 1 || Pard(f, d, 1) < kKing || SolidTrumps ||
        OwnHeld(t) != 2)
        return false;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    Done = true;
    PlanSuits[0] = d;
    return true;
}

bool SlamLowestTrumpForPartnersPlannedRunningSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !Slam() || OwnHeld(t) == 0 || FirstPartnerVoidSuit() <= 0 || SideTrumpLen != 8 ||
        !FindSuitPartnerCanRun())
        return false;
    const i32 r = ChosenSuit;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != r || LeadPlan.DeclMark || PlanHoldF ||
        PlanSuits[0] != r || !PlanActiveF || !SolidTrumps || !PartnerTopIsWinner(true) || MyLowest(t) >= Pard(f, t, 1))
        return false;
    return LowestTrumpBySlot(f, Done);
}

// True when its guard held: the next rule is passed.
bool SlamTrickTwoSingletonTowardPartnersAce(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || !Slam() || Played(CurSuit, 1) < kJack || f.TrumpsGone || f.CardsPlayed != 1 ||
        SolidTrumps || SideTrumpLen >= 9 || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (Pard(f, s, 1) != kAce || OwnTop(s, 1) >= kQueen || PartnerHasTwoTopWinnersInChosenSuit() ||
        !FindAKxOppositePartnerSingleton())
        return false;
    SuitMemo = ChosenSuit;
    if (FindSideSingleton()) LeadLow(ChosenSuit, Done);
    return true;
}

void SlamCashTheAceKingOppositePartnersSingleton(bool& Done, const TLeadFacts& f)
{
    if (Done) return;
    if (AdvancedLevel() && Slam() && FindAKxOppositePartnerSingleton() && SuitMemo != ChosenSuit) {
        LeadTopIn(ChosenSuit, Done);
        return;
    }
    CurSuit = f.LedSuit;
}

void SlamSingletonLeads(bool& Done, const TLeadFacts& f)
{
    SlamLowInPartnersSingletonJackSuit(Done, f);
    SlamBareTrumpTowardPartnersAceQueen(Done, f);
    if (DummyTrickTwoLowerOfTwoTrumpsPlanningItsLongSuit(Done, f) ||
        SlamLowestTrumpForPartnersPlannedRunningSuit(Done, f) || SlamTrickTwoSingletonTowardPartnersAce(Done, f))
        return;
    SlamCashTheAceKingOppositePartnersSingleton(Done, f);
}

void SlamContinueInASuitMarkedForTheLeader(bool& Done, const TLeadFacts& f)
{
    const i32 m = MarkedSuitStillHeld();
    if (Done || !Slam() || !AdvancedLevel() || f.CardsPlayed >= 5 || m == 0) return;
    CurSuit = m;
    if (OwnTop(m, 2) == kJack && TrickMargin > 0 && Played(m, 1) >= kKing && PHeld(f, m) == 1 && SolidTrumps &&
        PartnerTopTrumpIsWinner() && PartnerLacksMasterOutside(m, false)) {
        // A finesse through partner's singleton: the plan only, the card
        // comes later.
        FinesseSuit = m;
        PlanHoldF = false;
        PlanSuits[0] = m;
        SetLeadPlan(f.Partner, m, true);
        CurSuit = f.LedSuit;
        return;
    }
    if (f.TrumpsGone) LeadTopIn(m, Done);
    else CurSuit = f.LedSuit;
}

} // namespace

CascadeStep SkipLongFitSlamSingletons(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    if (LongFitSkipGroup(Decided, f)) return CascadeStep::ToClosing;
    FinesseTowardPartnersAceQueen(Decided, f);
    EarlyTrumpWithPartnerOutOfTrumps(Decided, f);
    SmallSlamTrickTwoLowTowardPartnersSingletonAce(Decided, f);
    BlockingSingletonGroup(Decided, f);
    SlamSingletonLeads(Decided, f);
    SlamContinueInASuitMarkedForTheLeader(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
