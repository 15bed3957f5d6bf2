// The inline cascade's block for the opponents still holding trumps while
// the side has a short weak suit: with a strong side suit and a short trump
// fit, or late in the play with the longer trumps. The first rule whose
// guard holds ends the block (some pass on when their picker finds no
// card); with nothing else the block hands a trump plan to the later lead
// rules. The rules only choose.
#include "core/play_state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;

i32 DummyTrumps(const TLeadFacts& f) { return Held(f.Dummy, f.Trumps); }

// Each rule answers true when its guard held and the block ends there.

bool SlamPlanTheShortWeakSuit(bool& Done, const TLeadFacts&)
{
    if (!Slam() || OwnHeld(ShortWeakSuit) == 0 || !OppOutOfCurSuit()) return false;
    PlanSuits[0] = ShortWeakSuit;
    LaterLeadRules(Done);
    return true;
}

bool SmallSlamTopTrumpBeforeReachingPartner(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelLetter() != '6' || OneMoreTrickDefeats() || f.CardsPlayed < 6 || !f.MoreTrumps || !RhoOutOfTrumps() ||
        !OppsHoldTrumpCount(2) || PHeld(f, t) < 2 || Pard(f, t, 1) <= OwnTop(t, 1) || !OppsHoldTopTrump() ||
        !CanReachPartnerWhileVoid())
        return false;
    PlanHoldF = true;
    LeadTopIn(t, Done);
    return true;
}

bool SlamCrossThroughAVoidSuit(bool& Done, const TLeadFacts& f)
{
    if (!Slam() || OneMoreTrickDefeats() || f.CardsPlayed < 6 || !CanReachPartnerWhileVoid()) return false;
    CurSuit = ChosenSuit;
    LowestOfCurSuit(Done);
    return true;
}

bool SlamLeadForPartnersRuff(bool& Done, const TLeadFacts& f)
{
    if (!Slam() || OneMoreTrickDefeats() || f.CardsPlayed < 6 || !LdForPartnerRuff() || ChosenSuit == f.Trumps) return false;
    if (HasTrumpsAndOneSideSuit(false) && LdForPartnerRuff()) {
        CurSuit = ChosenSuit;
        if (HasMasterCard()) TopOfCurSuit(Done);
        else LeadLow(CurSuit, Done);
        return true;
    }
    // The last side suit the leader holds, as the two-suit test left it.
    LeadLow(ChosenSuit, Done);
    return true;
}

bool OnlyTrumpsLeftDummyOutOfTrumps(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (LongFitSuit != t || !HoldsOnlyTrumps(false) || DummyTrumps(f) != 0 || ContractLevelLetter() > '5' || OneMoreTrickDefeats() ||
        f.CardsPlayed < 6 || !OppsHoldTopTrump() || !f.MoreTrumps)
        return false;
    LeadTopIn(t, Done);
    return true;
}

bool DummyShortInTrumpsPlayTheLongFit(bool& Done, const TLeadFacts& f)
{
    const i32 l = LongFitSuit;
    if (l == 0 || DummyTrumps(f) > 1 || ContractLevelLetter() > '5' || OneMoreTrickDefeats() || f.CardsPlayed < 6 || !OppsHoldTopTrump() ||
        !f.MoreTrumps || (PlayedOf(l) < 8 && !OppOutOfSuitOf(l)))
        return false;
    CurSuit = l;
    LowestOfCurSuit(Done);
    return true;
}

// ---- trumps and one side suit X with the top trump ours ----

bool FollowUpThePlanPartnerToRuff(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (SideHasMasterCard() || PlanHoldF || FollowUpLead.Seat != f.Leader || FollowUpLead.Suit != p ||
        !f.MoreTrumps || !OppsHoldTrumpCount(3) || OppOutOfSuitOf(t) || OwnHeld(p) != 0 || OwnTop(t, 1) < kQueen ||
        Pard(f, t, 1) < kQueen || Played(t, 6) != 0 || PHeld(f, t) < 2 || MyLowest(t) >= Pard(f, t, 1) ||
        !PartnerHasMasterIn(p))
        return false;
    PlanHoldF = true;
    RuffPlanF = true;
    TrumpLeadRules(Done);
    return true;
}

bool LowToPartnerOrTopFromATen(bool& Done, i32 x)
{
    if (SideHasMasterCard()) return false;
    if (OppsDefeatWith(2, false) && (OppsDefeatWith(1, true) || !IsOneTopHonourOut(false, false))) return false;
    // The picker names only the slot when it leads the top card: the suit
    // is X's.
    ChosenSuit = x;
    CurSuit = x;
    if (!LeadLowToPartnerOrTopTen()) return false;
    Done = true;
    return true;
}

bool LowInXTowardPartnersTrumps(bool& Done, const TLeadFacts& f, i32 x)
{
    if (HasMasterIn(x) || PHeld(f, f.Trumps) == 0 || PHeld(f, x) != 0 || (OppOutOfSuitOf(x) && !HoldsTopTrump(true)))
        return false;
    return LeadLow(x, Done);
}

bool TrumpsAndOneSideSuitWithTheTopTrumpOurs(bool& Done, const TLeadFacts& f)
{
    if (f.CardsPlayed < 6 || OppsHoldTopTrump() || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    CurSuit = x;
    if (FollowUpThePlanPartnerToRuff(Done, f) || LowToPartnerOrTopFromATen(Done, x) ||
        LowInXTowardPartnersTrumps(Done, f, x))
        return true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

// ---- rules that pass on when their picker finds no card ----

bool LowToPartnersWinnerThroughTheSingletonSuit(bool& Done, const TLeadFacts& f)
{
    return f.CardsPlayed >= 5 && OwnHeld(f.Trumps) > 0 && LastPartnerSideSingleton(f.Leader) &&
           OwnHeld(ChosenSuit) == 0 && FindLeadToPartnerWinner() && LeadLow(ChosenSuit, Done);
}

bool TopOfTheLedSuitTheyAreOutOf(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (c == t || OwnHeld(c) == 0 || PHeld(f, c) != 0 || !OppsOutOfLedSuit() || Pard(f, t, 1) < kNine ||
        Dealt(t, 5) < kNine || LhoOutOfTrumps() || !OppOutOfSuitOf(t))
        return false;
    LeadTopIn(c, Done);
    return true;
}

bool DeclarerCashesTheTopTrumpForDummysLongSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0], d = DummyShape.LongSuit;
    if (ContractLevelLetter() > '5' || !f.IsDecl || PlanHoldF || p <= 0 || p == t || f.CardsPlayed < 5 || CurSuit == t ||
        !SolidTrumps || Pard(f, t, 1) < kQueen || Pard(f, t, 2) == 0 || Pard(f, t, 2) > kEight ||
        OwnTop(t, 2) < kQueen || d <= 0 || d != p || d == t || OwnHeld(d) != 0 || OtherSingletonSuit(false) <= 0 ||
        HasMasterInOtherSideSuit(false, false) || !DummyTopIsMasterInSuit(p))
        return false;
    PlanHoldF = true;
    LeadTopIn(t, Done);
    return true;
}

bool LowInASuitPartnerIsVoidIn(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    return ContractLevelLetter() <= '5' && !PlanHoldF && p > 0 && p != t && f.CardsPlayed >= 5 && CurSuit != t && SolidTrumps &&
           FindSideSuitPartnerVoid() && OwnHeld(ChosenSuit) > 0 && !OppOutOfSuitOf(ChosenSuit) && OwnHeld(t) > 0 &&
           LeadLow(ChosenSuit, Done);
}

bool TopOfCurSuitWithTheWeakSuitGone(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, c = CurSuit, w = ShortWeakSuit;
    if (ContractLevelLetter() > '5' || PHeld(f, c) == 0 || PlayedOf(c) >= 8 || Played(t, 7) == 0 || c == t || f.StrongSuit != 0 ||
        OwnHeld(w) != 0 || PHeld(f, w) != 0 || PlayedOf(w) >= 13 || !OppsHoldTrumpCount(2) || Dealt(c, 3) < kJack ||
        OwnTop(c, 1) < kJack || SideHasMasterCard() || OppsHoldTopTrump() || !TopOfCurSuit(Done))
        return false;
    PlanSuits[0] = c;
    return true;
}

bool RuffLeadForPartnerWithoutAStrongSuit(bool& Done, const TLeadFacts& f)
{
    return !OneMoreTrickDefeats() && f.CardsPlayed >= 6 && LdForPartnerRuff() && ChosenSuit != f.Trumps && f.StrongSuit == 0 &&
           OwnHeld(ShortWeakSuit) == 0 && !OppOutOfSuitOf(ChosenSuit) &&
           (PlayedOf(ChosenSuit) < 8 || CombinedChosenSuitLen() <= 6) && LeadLow(ChosenSuit, Done);
}

bool GrandSlamBareHighTrumpLeadForPartnersRuff(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    return ContractLevelLetter() == '7' && FindSuitToCash(t) <= 0 && OwnHeld(t) == 1 && OwnTop(t, 1) >= kJack && SolidTrumps &&
           f.CardsPlayed >= 6 && f.StrongSuit == 0 && FindRuffLeadForPartner() && LeadLow(ChosenSuit, Done);
}

bool SevenTrumpsPlanTheStrongSuit(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (ContractLevelLetter() > '5' || PlanHoldF || s == 0 || SideTrumpLen != 7 || Played(t, 2) != kKing || Played(t, 8) == 0 ||
        RankAccountedForInSuit(t, kQueen) || !RankAccountedForInSuit(t, kJack) || SideTrumpHonourCount() != 1 ||
        !FindSolidSevenFitSuit() || ChosenSuit != s || CombinedSuitLenOf(s) < 8 || PartnerLacksMasterOutside(s, true) ||
        !PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    PlanSuits[0] = s;
    LaterLeadRules(Done);
    return true;
}

bool PartnersTrumpsAndOneSuitLeadTheSingleton(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    i32 p = 0;
    if (f.StrongSuit != 0 || PlanHoldF || OneMoreTrickDefeats() || !PartnerTrumpsAndOneSuit(p)) return false;
    ChosenSuit = p;
    const i32 theirTrumps = 13 - SideSuitLenOf(t) - PlayedCount(true);
    return PlayedOf(t) == 4 && SideTrumpLen == 8 && PlanSuits[0] == p && PlanActiveF && OwnHeld(p) == 0 &&
           LongFitSuit == t && !HasMasterIn(p) && !OppsHoldTopTrump() && FindSuitToCash(CurSuit) <= 0 &&
           !OppOutOfSuitOf(p) && theirTrumps == BidSeatTrumpLen() && (ChosenSuit = p, IsOneTopHonourOut(true, true)) &&
           FindSideSingleton() && LeadLow(ChosenSuit, Done);
}

bool StrongSuitTopTrumpPartnerVoidInTrumps(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (f.StrongSuit == 0 || PlanHoldF || SideTrumpLen > 7 || f.CardsPlayed >= 3 || PHeld(f, t) != 0 ||
        Dealt(t, 3) < kJack)
        return false;
    PlanHoldF = true;
    LeadTopIn(t, Done);
    return true;
}

bool GrandSlamLowInTheSingletonTowardPartnersWinner(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit, l = LongFitSuit;
    if (f.StrongSuit != 0 || PlanHoldF || ContractLevelLetter() != '7' || f.CardsPlayed < 6 || OwnHeld(w) != 0 || PHeld(f, w) != 0 ||
        !f.MoreTrumps || l <= 0 || l == t || !OppsHoldTrumpCount(2) || !SkipLongFitF || SideTrumpLen != 8 ||
        !f.IsDecl || !LhoOutOfTrumps() || !SecondCardBeatsOpps(false, t) || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (s == t || s == l || !PartnerHasTwoSuitsNoTrump()) return false;
    ChosenSuit = s;
    return !HasMasterIn(s) && PartnerTopIsWinner(true) && LeadLow(s, Done);
}

void TrumpPlanByDefault(bool& Done, const TLeadFacts& f)
{
    if (SuitMemo == f.Trumps) return;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
}

bool BlockGate(const TLeadFacts& f)
{
    return AdvancedLevel() &&
           ((f.StrongSuit != 0 && SideTrumpLen <= 7) || (f.CardsPlayed >= 6 && f.MoreTrumps && SideTrumpLen <= 8)) &&
           !f.TrumpsGone && OwnHeld(f.Trumps) > 0 && ShortWeakSuit != 0;
}

using Rule = RuleFn<const TLeadFacts>;

// In order; the first that answers true ends the block.
constexpr Rule kRules[] = {
    SlamPlanTheShortWeakSuit,
    SmallSlamTopTrumpBeforeReachingPartner,
    SlamCrossThroughAVoidSuit,
    SlamLeadForPartnersRuff,
    OnlyTrumpsLeftDummyOutOfTrumps,
    DummyShortInTrumpsPlayTheLongFit,
    TrumpsAndOneSideSuitWithTheTopTrumpOurs,
    LowToPartnersWinnerThroughTheSingletonSuit,
    TopOfTheLedSuitTheyAreOutOf,
    DeclarerCashesTheTopTrumpForDummysLongSuit,
    LowInASuitPartnerIsVoidIn,
    TopOfCurSuitWithTheWeakSuitGone,
    RuffLeadForPartnerWithoutAStrongSuit,
    GrandSlamBareHighTrumpLeadForPartnersRuff,
    SevenTrumpsPlanTheStrongSuit,
    PartnersTrumpsAndOneSuitLeadTheSingleton,
    StrongSuitTopTrumpPartnerVoidInTrumps,
    GrandSlamLowInTheSingletonTowardPartnersWinner,
};

} // namespace

CascadeStep OppsStillHoldTrumpsLeads(bool& Decided, TLeadFacts& f)
{
    if (Decided || !BlockGate(f)) return CascadeStep::Next;
    for (Rule rule : kRules)
        if (rule(Decided, f)) return CascadeStep::Next;
    TrumpPlanByDefault(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
