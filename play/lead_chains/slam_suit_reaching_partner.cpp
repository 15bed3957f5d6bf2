// The inline cascade's block at slam once the opponents are out of trumps,
// when the leader is void in a suit partner holds and reaches partner's
// winner through another suit C: cash C, run the side's long suit, set up
// plans for partner, and a few positions of the contract (a weak jump
// overcall, silent opponents). With nothing else it leads the lowest card
// of CurSuit. The rules only choose.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

// A CurSuit test read in suit s, CurSuit kept.
bool In(i32 s, bool (*test)())
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    return test();
}
bool SideLong() { return IsCurSuitSideLong(); }
bool PartnerTopWins() { return PartnerTopIsWinner(false); }
bool SideMaster() { return SideHasMasterCard(); }

// The leader holds exactly two suits (the second is the dispatcher's
// scratch suit Suit2 when it does).
bool TwoSuitsHeld(TLeadFacts& f, i32& a, i32& b)
{
    if (!FindTwoSuitsHeld(a, b)) return false;
    f.Suit2 = b;
    return true;
}

// The side's long suit C run from the top: the leader's king or better,
// two of the ace and king dealt to the side, the queen still out.
bool LongSuitWithTheQueenOut(i32 c)
{
    return OwnTop(c, 1) >= kKing && In(c, SideLong) && SideDealtTopHonours(c, true) && !RankAccountedForInSuit(c, kQueen);
}

// Each rule answers true when the block ends there.

bool TouchingTopsWithPartnersTwoWinners(bool& Done, TLeadFacts& f, i32 c)
{
    const i32 gap = OwnTop(c, 1) - Pard(f, c, 1);
    if (OwnHeld(c) > 2 || (gap != 1 && gap != -1) || !PartnerMatchesLengthIn(c) || !In(c, PartnerTopTwoAreWinners))
        return false;
    LeadTopIn(c, Done);
    return true;
}

bool ThreeToAnHonourPartnerWithoutAnEntry(bool& Done, TLeadFacts& f, i32 c)
{
    if (OwnHeld(c) != 3 || OwnTop(c, 2) < kJack || OwnTop(c, 3) >= Pard(f, c, 1) || !PartnerMatchesLengthIn(c) ||
        !SideDealtTopHonours(c, false) || !RankAccountedForInSuit(c, kJack) || FindPartnerEntry(true))
        return false;
    LeadTopIn(c, Done);
    SetLeadPlan(f.Leader, c, false);
    return true;
}

bool GrandSlamKingJackOppositeAKingDoubleton(bool& Done, TLeadFacts& f, i32 c)
{
    i32 a = 0, b = 0;
    return TrickMargin > 1 && ContractLevelLetter() == '7' && PlayedOf(c) < 2 && OwnTop(c, 1) >= kKing && OwnTop(c, 2) == kJack &&
           Pard(f, c, 1) >= kKing && PHeld(f, c) == 2 && In(c, SideLong) && TwoSuitsHeld(f, a, b) &&
           EitherIsTrump(a, b) && SideDealtTopHonours(c, true) && !RankAccountedForInSuit(c, kQueen) &&
           CombinedSuitLenOf(c) >= 8 && LowOrTopInCurSuit(Done);
}

bool SmallSlamLowInTheSingletonOppositePartnersSingleton(bool& Done, TLeadFacts& f, i32 c)
{
    if (PlanActiveF || ContractLevelLetter() != '6' || Played(c, 1) != 0 || !LongSuitWithTheQueenOut(c) || c != DummyShape.LongSuit ||
        PHeld(f, c) < 4 || Pard(f, c, 4) < kEight || !LastPartnerSideSingleton(f.Leader) ||
        OtherSingletonSuit(true) <= 0 || !FindSideSingleton())
        return false;
    return PHeld(f, ChosenSuit) == 1 && LeadLow(ChosenSuit, Done);
}

bool RunTheLongSuitFromTheTop(bool& Done, TLeadFacts&, i32 c)
{
    if (PlayedOf(c) >= 4 || !LongSuitWithTheQueenOut(c) || CombinedSuitLenOf(c) >= 9) return false;
    ChosenSuit = c;
    LeadTopIn(c, Done);
    return true;
}

bool PlanTheLedSuitWithBothSideHonoursHere(bool&, TLeadFacts& f, i32 c)
{
    const i32 l = f.LedSuit, t = f.Trumps;
    i32 a = 0, b = 0;
    if (PlanActiveF || !In(c, PartnerTopWins) || c == l || c == t || l == t || !IsSuit(l) || OwnHeld(t) != 0 ||
        PHeld(f, t) == 0 || !TwoSuitsHeld(f, a, b) || !SideDealtTopHonours(l, false) || OwnTop(l, 1) < kQueen ||
        PHeld(f, l) != 0)
        return false;
    PlanSuits[0] = l;
    return true;
}

bool PartnerLedThePlannedSuitHandOver(bool& Done, TLeadFacts& f, i32 c)
{
    const i32 x = LastTrick[1].Suit;
    if (PlanActiveF || !In(c, PartnerTopWins) || c == f.LedSuit || c == f.Trumps || !IsSuit(x) || x != PlanSuits[0] ||
        x == f.Trumps || LastTrick[1].Seat != f.Partner || PHeld(f, x) == 0 || !PartnerHasTwoSuitsNoTrump() ||
        !SideDealtTopHonours(x, false) || Pard(f, x, 1) < kQueen)
        return false;
    PlanSuits[0] = c;
    LaterLeadRules(Done);
    return true;
}

bool TrickElevenCashCWithOneCardOut(bool& Done, TLeadFacts& f, i32 c)
{
    const bool ours = HasMasterIn(c) || (In(c, PartnerTopWins) && Pard(f, c, 1) == OwnTop(c, 1) + 1);
    if (f.CardsPlayed != 10 || !ours || PHeld(f, c) > 1 || PlayedOf(c) + SideSuitLenOf(c) != 12) return false;
    ChosenSuit = c;
    LeadTopIn(c, Done);
    return true;
}

bool TwoSideSuitsWithAnAceKingStopHere(bool&, TLeadFacts& f, i32)
{
    i32 a = 0, b = 0;
    if (!TwoSuitsHeld(f, a, b) || a == f.Trumps || b == f.Trumps) return false;
    return (OwnTop(a, 2) == kKing && PHeld(f, a) <= 1) || (OwnTop(b, 2) == kKing && PHeld(f, b) <= 1);
}

// A weak jump overcall by one of the opponents.
bool OpponentWeakJumped(const TLeadFacts& f)
{
    const WideChar w = WeakJumpOvercaller;
    return w != ' ' && w != 0 && w != SeatToLetter(f.Leader) && w != SeatToLetter(f.Partner);
}

bool AfterAWeakJumpLowInASharedSuitWhoseAceFell(bool& Done, TLeadFacts& f, i32 c)
{
    if (ContractLevelLetter() != '6' || !OpponentWeakJumped(f) || SideTrumpLen < 10 || !OppFirstBidByLHO() || !In(c, SideMaster) ||
        !RankAccountedForInSuit(c, kKing) || !RankAccountedForInSuit(c, kJack) || RankAccountedForInSuit(c, kQueen) ||
        SideSuitLenOf(c) != 6 || !FindVoidSideSuit() || PHeld(f, ChosenSuit) != 1 || CombinedChosenSuitLen() >= 5 ||
        !FindSharedSuitLackingMaster(true))
        return false;
    const i32 x = ChosenSuit;
    return PHeld(f, x) <= 1 && Played(x, 1) == kAce && Played(x, 2) != kKing && LeadLow(x, Done);
}

bool KingJackNineOppositePartnersHonour(bool& Done, TLeadFacts&, i32 c)
{
    if (!FindKJ9SuitOppositePartnerHonour() || ChosenSuit != c) return false;
    LeadTopIn(c, Done);
    return true;
}

bool TrumpsAndOneSideSuitLowTrumpTowardPartner(bool& Done, TLeadFacts& f, i32)
{
    const i32 t = f.Trumps;
    if (OwnHeld(t) == 0 || Pard(f, t, 1) <= kTwo || Pard(f, t, 1) <= MyLowest(t) || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 y = ChosenSuit;
    if (HasMasterIn(y) || OwnTop(y, 2) != kEight || Pard(f, y, 2) != kQueen || !PartnerTopIsWinner(true) ||
        RankAccountedForInSuit(y, kKing) || !LastPartnerSideSingleton(f.Leader))
        return false;
    if (OwnHeld(ChosenSuit) != 0 && !PartnerTopIsWinner(true)) return false;
    ChosenSuit = t;
    LeadLow(t, Done);
    return true;
}

bool TopOfCFromTheSidesAceKingQueen(bool& Done, TLeadFacts& f, i32 c)
{
    return SideDealtTopHonours(c, false) && OwnTop(c, 1) >= kQueen && Pard(f, c, 2) >= kQueen && Played(c, 1) == 0 &&
           PartnerMatchesLengthIn(c) && TopOfCurSuit(Done);
}

bool TopOfCBeforePartnersKingQueenJackSuit(bool& Done, TLeadFacts& f, i32 c)
{
    if (PlayedOf(c) >= 5 || PlayedOf(c) < 3 || Played(c, 3) < kNine || OwnTop(c, 1) < kNine ||
        OwnTop(c, 2) >= Pard(f, c, 2) || !In(c, PartnerTopWins) || !FindKQJSuit(true))
        return false;
    const i32 k = ChosenSuit;
    if (OwnHeld(k) != 0 || Played(k, 1) == kAce || !TopOfCurSuit(Done)) return false;
    PlanRecFlag = true;
    return true;
}

// At most one honour above partner's singleton in p is with the opponents.
bool FewHonoursOverPartnersSingleton(const TLeadFacts& f, i32 p)
{
    CursorScope keep(CurSuit);
    CurSuit = p;
    return CountOppHonoursAbove(Pard(f, p, 1)) <= 1;
}

bool SmallSlamCashCBeforeTheSecondTouchSuit(bool& Done, TLeadFacts& f, i32 c)
{
    if (ContractLevelLetter() != '6' || OwnTop(c, 2) < kQueen || !SideDealtTopHonours(c, false) || !LastPartnerSideSingleton(f.Leader))
        return false;
    const i32 p = ChosenSuit;
    if (!PartnerLacksMasterOutside(c, false) || Pard(f, p, 1) < kJack || !FewHonoursOverPartnersSingleton(f, p) ||
        !FindSecondTouchSuit())
        return false;
    // The finder leaves CurSuit on its suit, also when the rule then fails.
    const i32 t2 = CurSuit;
    if (t2 == f.Trumps || SideDealtTopHonours(t2, false) || PHeld(f, t2) < 3 || OwnHeld(t2) < 3) return false;
    ChosenSuit = c;
    LeadTopIn(c, Done);
    PlanSuits[0] = c;
    SetLeadPlan(f.Leader, c, false);
    return true;
}

bool LongSuitThreeToTwoHonoursAVoidElsewhere(bool& Done, TLeadFacts& f, i32)
{
    const i32 s = CurSuit;
    if (OwnTop(s, 2) < kQueen || OwnHeld(s) != 3 || Pard(f, s, 1) < kQueen || s == f.Trumps || !IsCurSuitSideLong() ||
        !FindVoidSideSuit() || !TopOfCurSuit(Done))
        return false;
    PlanSuits[0] = s;
    SetLeadPlan(f.Leader, s, false);
    return true;
}

bool SmallSlamLowTowardPartnersSingletonHonour(bool& Done, TLeadFacts& f, i32 c)
{
    const WideChar dealtVoid = SuitOfLength(0);
    const i32 v = dealtVoid == 'b' ? 0 : LetterToSuit(dealtVoid);
    if (ChosenSuit == f.Trumps || ContractLevelLetter() != '6' || !IsSuit(v) || PartnerHoldsMasterIn(v) || Played(ChosenSuit, 1) != 0 ||
        Pard(f, CurSuit, 1) < kKing || OwnTop(CurSuit, 1) < kKing || !FindHonoursOppositeSingletonHonour() ||
        OneMoreTrickDefeats() || !LeadLow(ChosenSuit, Done))
        return false;
    RecordPlan(c);
    SetLeadPlan(f.Partner, c, false);
    SuitMemo = v;
    return true;
}

bool SmallSlamLhoOvercalledCashTheTopTrump(bool& Done, TLeadFacts& f, i32)
{
    const i32 t = f.Trumps;
    i32 a = 0, b = 0;
    if (ContractLevelLetter() != '6' || TrickMargin <= 0 || OppOvercaller() != LhoLetter() || OwnHeld(t) == 0 || PHeld(f, t) != 0 ||
        !OneMoreTrickDefeats() || !TwoSuitsHeld(f, a, b) || !(HasMasterIn(a) || HasMasterIn(b)) ||
        !LastPartnerSideSingleton(f.Leader) || !PartnerLacksMasterOutside(CurSuit, false) ||
        !FindFinesseTowardPartner(false))
        return false;
    LeadTopIn(t, Done);
    return true;
}

bool SmallSlamNoTrickToSpareLowInASingleton(bool& Done, TLeadFacts& f, i32)
{
    if (ContractLevelLetter() != '6' || TrickMargin != 0 || OwnHeld(f.Trumps) == 0 || OppOvercaller() != ' ' || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    return !OneMoreTrickDefeats() && HasSingleton() && TwoOrMoreSingletons() && Pard(f, s, 1) >= kKing &&
           LeadLow(s, Done);
}

bool SmallSlamShortTrumpsRunDummysLongSuit(bool& Done, TLeadFacts& f, i32)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (ContractLevelLetter() != '6' || SideTrumpLen >= 8 || TrickMargin <= 1 || OwnHeld(t) == 0 || OppOvercaller() != ' ' ||
        !OneMoreTrickDefeats() || !HasSingleton() || !PartnerTopIsWinner(true) ||
        !PartnerLacksMasterOutside(ChosenSuit, false) || !f.IsDecl || PHeld(f, t) != 0 || d <= 0 || d == t ||
        PlayedOf(d) != 4 || Dealt(d, 3) != kQueen || Dealt(d, 4) != 0 || CombinedSuitLenOf(d) <= 8 || OwnHeld(d) == 0)
        return false;
    ChosenSuit = d;
    RecordPlan(d);
    SetLeadPlan(f.Leader, d, false);
    LeadTopIn(d, Done);
    return true;
}

bool SilentOpponentsLowWhereBothHoldASingleton(bool& Done, TLeadFacts& f, i32 c)
{
    return f.CardsPlayed >= 6 && ContractLevelLetter() == '6' && Played(c, 1) == 0 && SideTrumpLen < 10 && TrickMargin > 0 &&
           OwnHeld(f.Trumps) > 0 && PHeld(f, f.Trumps) > 0 && f.OppFirst.By == ' ' && !OneMoreTrickDefeats() &&
           FindAKNoQSevenFitSuit() == c && FindSideSuitBothSingleton() && LeadLow(ChosenSuit, Done);
}

bool HonourDoubletonBelowPartnersTop(bool& Done, TLeadFacts& f, i32)
{
    const i32 s = CurSuit;
    return ChosenSuit == s && OwnHeld(s) == 2 && OwnTop(s, 1) >= kQueen && Pard(f, s, 1) > OwnTop(s, 1) &&
           PartnerMatchesLength() && SideDealtTopHonours(s, false) && CombinedSuitLen() > 6 && TopOfCurSuit(Done);
}

using Rule = bool (*)(bool&, TLeadFacts&, i32);

constexpr Rule kRules[] = {
    TouchingTopsWithPartnersTwoWinners,
    ThreeToAnHonourPartnerWithoutAnEntry,
    GrandSlamKingJackOppositeAKingDoubleton,
    SmallSlamLowInTheSingletonOppositePartnersSingleton,
    RunTheLongSuitFromTheTop,
    PlanTheLedSuitWithBothSideHonoursHere,
    PartnerLedThePlannedSuitHandOver,
    TrickElevenCashCWithOneCardOut,
    TwoSideSuitsWithAnAceKingStopHere,
    AfterAWeakJumpLowInASharedSuitWhoseAceFell,
    KingJackNineOppositePartnersHonour,
    TrumpsAndOneSideSuitLowTrumpTowardPartner,
    TopOfCFromTheSidesAceKingQueen,
    TopOfCBeforePartnersKingQueenJackSuit,
    SmallSlamCashCBeforeTheSecondTouchSuit,
    LongSuitThreeToTwoHonoursAVoidElsewhere,
    SmallSlamLowTowardPartnersSingletonHonour,
    SmallSlamLhoOvercalledCashTheTopTrump,
    SmallSlamNoTrickToSpareLowInASingleton,
    SmallSlamShortTrumpsRunDummysLongSuit,
    SilentOpponentsLowWhereBothHoldASingleton,
    HonourDoubletonBelowPartnersTop,
};

} // namespace

CascadeStep SlamSuitReachingPartner(bool& Decided, TLeadFacts& f)
{
    const i32 p = PlanSuits[0];
    if (Decided || !Slam() || !f.TrumpsGone || !AdvancedLevel() || (PlanActiveF && p != 0 && p != f.Trumps) ||
        !CanReachPartnerWhileVoid())
        return CascadeStep::Next;
    const i32 c = ChosenSuit;
    CurSuit = c;
    for (Rule rule : kRules)
        if (rule(Decided, f, c)) return CascadeStep::Next;
    LowestOfCurSuit(Decided);
    return CascadeStep::Next;
}

} // namespace kestrix
