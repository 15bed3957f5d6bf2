// The inline cascade's block for a declaring side whose partner (of the
// leader) holds trumps and is void in a side suit: a finesse in the
// previous trick's suit, cashing masters, leads for partner's ruffs, the
// hand-over to the rules for leaving the long fit suit alone, and the jump
// ahead to the partner-singleton block. The cascade also starts here when
// the early suit rules ask it to. The rules only choose.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cascade_lead_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

// What a rule does to the block: pass on to the next rule, end it, or
// continue the cascade in the partner-singleton block.
enum class Then { Pass, End, ToPartnerSingleton };

Then EndIf(bool decided) { return decided ? Then::End : Then::Pass; }

Then FinesseInTheLedSuitWhenItIsTheSidesLongSuit(bool& Done, TLeadFacts& f)
{
    if (OneMoreTrickDefeats() || f.CardsPlayed >= 5 || TrickMargin <= 0 || SideTrumpLen >= 8 ||
        PHeld(f, f.Trumps) == 0 || !IsCurSuitSideLong() || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps ||
        CurSuit != f.LedSuit || ChooseLowestCard(false) == 0)
        return Then::Pass;
    Done = true;
    return Then::End;
}

Then PartnersSingletonGoesToTheLateTrumpRules(bool&, TLeadFacts& f)
{
    if (!AdvancedLevel() || OneMoreTrickDefeats() || f.CardsPlayed >= 5 || PHeld(f, f.Trumps) == 0) return Then::Pass;
    const i32 s = FindPartnerSingleton();
    return s != 0 && s != f.Trumps ? Then::ToPartnerSingleton : Then::Pass;
}

Then OutOfTrumpsCashAMaster(bool& Done, TLeadFacts& f)
{
    if (OwnHeld(f.Trumps) != 0 || !ChooseCashingSuit(false)) return Then::Pass;
    return EndIf(LeadTopIn(ChosenSuit, Done));
}

Then LateCashASideSuitBeforePartnersLastTrump(bool& Done, TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || f.CardsPlayed < 8 || SkipLongFitF || SideTrumpLen != 8 || SolidTrumps || Played(t, 2) >= kJack ||
        PlayedOf(t) >= 8 || PHeld(f, t) != 1 || Pard(f, t, 1) >= kJack || !SkipLongFitTrumpTest() || OwnHeld(t) != 1 ||
        !HasMasterIn(t) || !FindVoidSideSuit())
        return Then::Pass;
    const i32 c = FindSuitToCash(t);
    if (c <= 0 || OppOutOfSuitOf(c) || !LhoOutOfTrumps() || FindPartnerEntry(false)) return Then::Pass;
    ChosenSuit = c;
    return EndIf(LeadTopIn(c, Done));
}

Then SkipTheLongFitSuit(bool& Done, TLeadFacts&)
{
    if (!SkipLongFitTrumpTest() && !SkipLongFitF) return Then::Pass;
    // The rules for a side that leaves its long fit suit alone.
    OutstandingTrumpsLeadRules(Done);
    return Then::End;
}

Then EarlyLowInPartnersVoidSuitTheirTrumpsVoidToo(bool& Done, TLeadFacts& f)
{
    if (Prefs.Basic != 0 || f.CardsPlayed >= 5 || f.TrumpsGone || !FindSideSingleton()) return Then::Pass;
    const i32 s = ChosenSuit, v = FirstPartnerVoidSuit();
    if ((v != s && v != FirstSingletonSuit()) || !OppOutOfCurSuit() || !OppWithTrumpsVoidInPartnerVoidSuit())
        return Then::Pass;
    ChosenSuit = v;
    LeadLow(v, Done);
    return Then::End;
}

Then LowWithTwoTrumpsOutButNotTheTop(bool& Done, TLeadFacts&)
{
    if (OppsHoldTopTrump() || SideTrumpLen >= 9 || IsTrumpSideLongSuit() || !OppsHoldTrumpCount(2) ||
        OneMoreTrickDefeats())
        return Then::Pass;
    // Low in whatever suit the tests above last wrote into ChosenSuit.
    return EndIf(LeadLow(ChosenSuit, Done));
}

Then SlamInDangerCashAnAceAfterAShortSuitPlan(bool& Done, TLeadFacts&)
{
    const i32 c = ChosenSuit;
    if (!Slam() || !IsSuit(c) || OwnTop(c, 1) != kAce || !OneMoreTrickDefeats() || SideTrumpLen < 9 || !SolidTrumps ||
        !PlanShortSuitOneWinner())
        return Then::Pass;
    return EndIf(LeadTopIn(ChosenSuit, Done));
}

Then CashTheLedSuitsMasterPartnerVoid(bool& Done, TLeadFacts& f)
{
    if (!HasMasterCard() || PHeld(f, CurSuit) != 0 || (!f.TrumpsGone && PlayedOf(f.LedSuit) >= 8) || OppOutOfCurSuit() ||
        !FindSharedSuitNoMaster() || Played(ChosenSuit, 1) != 0)
        return Then::Pass;
    // The master is tested in CurSuit while the card goes in the suit led:
    // when the leader holds none of that suit nothing is named there.
    return EndIf(LeadTopIn(f.LedSuit, Done));
}

Then TrumpsDrawnLowTowardPartnersSingletonSuit(bool& Done, TLeadFacts& f)
{
    const i32 t = f.Trumps;
    i32 a = 0, b = 0;
    if (!f.TrumpsGone || OwnHeld(t) == 0 || PHeld(f, t) < 2 || OneMoreTrickDefeats() || !FindTwoSuitsHeld(a, b) ||
        !EitherIsTrump(a, b))
        return Then::Pass;
    f.Suit2 = b;
    if (!FindPartnerSuitOneOppCardLeft() || !LastPartnerSideSingleton(f.Leader)) return Then::Pass;
    const i32 p = ChosenSuit;
    if (OwnHeld(p) == 0 || HasMasterIn(p) || PartnerTopIsWinner(true)) return Then::Pass;
    return EndIf(LeadLow(p, Done));
}

Then TrumpsDrawnFinesseTowardPartnersAceQueen(bool& Done, TLeadFacts& f)
{
    if (!f.TrumpsGone || OwnHeld(f.Trumps) == 0 || OwnHeld(FirstPartnerVoidSuit()) != 0 || !FindAQTenaceSevenFitSuit())
        return Then::Pass;
    return EndIf(LeadLow(ChosenSuit, Done));
}

Then EarlyCashTheBareMasterOfTheOpeningSuit(bool& Done, TLeadFacts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!f.TrumpsGone || f.CardsPlayed >= 5 || !IsSuit(o) || PHeld(f, o) != 0 || OwnHeld(o) != 1 || !HasMasterIn(o) ||
        PlayedOf(o) >= 5)
        return Then::Pass;
    return EndIf(LeadTopIn(o, Done));
}

Then TrumpPlanLowInTheSingletonPartnerIsVoidIn(bool& Done, TLeadFacts& f)
{
    if (f.TrumpsGone || f.CardsPlayed < 6 || !AdvancedLevel() || SuitMemo != f.Trumps || ContractLevelLetter() >= '6' ||
        SideTrumpLen != 8 || !PartnerLacksMasterOutside(0, false) || !FindSideSingleton())
        return Then::Pass;
    const i32 s = ChosenSuit;
    if (PHeld(f, s) != 0 || !PartnerHoldsMasterIn(f.Trumps)) return Then::Pass;
    return EndIf(LeadLow(s, Done));
}

Then SmallSlamLowCardOfTheAceDoubletonInDummysLongSuit(bool& Done, TLeadFacts& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (f.TrumpsGone || f.CardsPlayed >= 4 || !AdvancedLevel() || ContractLevelLetter() != '6' || SideTrumpLen != 9 || !SolidTrumps ||
        !f.IsDecl || d <= 0 || d == t || Pard(f, d, 1) != kNine || OwnHeld(d) != 2 || OwnTop(d, 1) != kAce ||
        OwnTop(d, 2) >= kTen || PlayedOf(d) >= 2 || OwnHeld(FirstPartnerVoidSuit()) != 0 || Played(t, 1) != 0 ||
        SideTrumpHonourCount() != 3 || PartnerLacksMasterOutside(t, false) || !HoldsTopTrump(false) ||
        !HoldsTopTrump(true))
        return Then::Pass;
    ChosenSuit = d;
    const i32 slot = BidSeatChosenSuitLen();
    if (slot < 1 || OwnTop(d, slot) == 0) return Then::Pass;
    ChosenCardIdx = slot;
    Done = true;
    return Then::End;
}

Then LateLowInTheSingletonTowardPartnersMasterTrump(bool& Done, TLeadFacts& f)
{
    if (f.TrumpsGone || f.CardsPlayed < 6 || !AdvancedLevel() || SuitMemo != 0 || OppsHoldTopTrump() || ContractLevelLetter() >= '6' ||
        SideTrumpLen != 8 || !SolidTrumps || !FindSharedSuitNoMaster() || !FindVoidSideSuit())
        return Then::Pass;
    const i32 v = ChosenSuit;
    if (PHeld(f, v) != 0 || PlayedOf(v) < 8 || !PartnerLacksMasterOutside(0, false) || !FindSideSingleton())
        return Then::Pass;
    const i32 s = ChosenSuit;
    if (PHeld(f, s) == 0 || PartnerHoldsMasterIn(s) || !PartnerHoldsMasterIn(f.Trumps)) return Then::Pass;
    LeadLow(s, Done);
    return Then::End;
}

using Rule = Then (*)(bool&, TLeadFacts&);

constexpr Rule kRules[] = {
    FinesseInTheLedSuitWhenItIsTheSidesLongSuit,
    PartnersSingletonGoesToTheLateTrumpRules,
    OutOfTrumpsCashAMaster,
    LateCashASideSuitBeforePartnersLastTrump,
    SkipTheLongFitSuit,
    EarlyLowInPartnersVoidSuitTheirTrumpsVoidToo,
    LowWithTwoTrumpsOutButNotTheTop,
    SlamInDangerCashAnAceAfterAShortSuitPlan,
    CashTheLedSuitsMasterPartnerVoid,
    TrumpsDrawnLowTowardPartnersSingletonSuit,
    TrumpsDrawnFinesseTowardPartnersAceQueen,
    EarlyCashTheBareMasterOfTheOpeningSuit,
    TrumpPlanLowInTheSingletonPartnerIsVoidIn,
    SmallSlamLowCardOfTheAceDoubletonInDummysLongSuit,
    LateLowInTheSingletonTowardPartnersMasterTrump,
};

} // namespace

CascadeStep PartnerVoidHoldsTrumps(bool& Decided, TLeadFacts& f)
{
    const i32 v = FirstPartnerVoidSuit();
    if (Decided || PHeld(f, f.Trumps) == 0 || v == 0 || v == f.Trumps) return CascadeStep::Next;
    for (Rule rule : kRules) {
        switch (rule(Decided, f)) {
        case Then::Pass: continue;
        case Then::End: return CascadeStep::Next;
        case Then::ToPartnerSingleton: return CascadeStep::ToPartnerSingleton;
        }
    }
    return CascadeStep::Next;
}

} // namespace kestrix
