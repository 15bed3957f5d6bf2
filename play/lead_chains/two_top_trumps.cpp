// The inline cascade's block for the side holding exactly two of the top
// trumps while the opponents still hold trumps (start or go on drawing, or
// lead toward a planned ruff), then the plans recorded on the trump suit,
// dummy's play after partner's trump win, a small slam's trump toward
// partner's ace-queen, and the slam block that leads the short weak suit
// toward partner's bare high honours. The rules only choose.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using namespace lead_terms;


// ---- the two-top-trumps block; each answers true when it ends the block ----

bool TrickTwoCashTheAceOppositePartnersSingleton(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelLetter() >= '6' || f.CardsPlayed != 1 || SideTrumpLen < 10 || Played(t, 1) != 0 ||
        RankAccountedForInSuit(t, kAce) || !PartnerSameLenInSuit() || !FindLongSuitSideAKNoQ() ||
        Dealt(ChosenSuit, 3) != 0 || !FindVoidSideSuit() || !LastPartnerSideSingleton(f.Leader))
        return false;
    const i32 p = ChosenSuit;
    if (OwnTop(p, 1) != kAce || HasTwoTopWinnersInChosenSuit() || PartnerTopIsWinner(true)) return false;
    PlanHoldF = false;
    RecordPlan(p);
    LeadTopIn(p, Done);
    return true;
}

bool SlamLowInTheLedSuitForPartnersRuff(bool& Done, const TLeadFacts& f)
{
    const i32 l = f.LedSuit;
    if (SideTrumpLen < 10 || f.CardsPlayed >= 3 || !Slam() || PlayedOf(l) >= 5 || OppOutOfSuitOf(l) ||
        OwnHeld(l) == 0 || HasMasterIn(l) || PHeld(f, l) != 0)
        return false;
    LeadLow(l, Done);
    return true;
}

bool TrickTwoTrumpQueenFromTheSecondSlot(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 10 || f.CardsPlayed != 1 || PlanHoldF || ContractLevelLetter() != '4' || SideTrumpHonourCount() != 3 ||
        !SideHasMasterCard() || OwnTop(t, 2) != kQueen || PHeld(f, t) == 0 || RankAccountedForInSuit(t, kKing) ||
        RankAccountedForInSuit(t, kJack) || ChosenSuit != t || !FindVoidSideSuit() || !OppTopTrumpJackPlus() ||
        !OppsFirstBidThreePlus())
        return false;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

// The leader is void in a side suit and a high trump is still out, in the
// positions where that holds the top trump back.
bool VoidHoldsTheTopTrumpBack(const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    const bool low = !PlanHoldF && ContractLevelLetter() < '6' && SideTrumpHonourCount() < 3 && !SideHasMasterCard();
    const bool slam = !low && !PlanHoldF && ContractLevelLetter() == '6' && OwnTop(t, 2) == kQueen && PHeld(f, t) > 0 &&
                      SideTrumpHonourCount() <= 3 && !RankAccountedForInSuit(t, kKing);
    if (!low && !slam) return false;
    CurSuit = t;
    const bool v = FindVoidSideSuit() && OppTopTrumpJackPlus();
    CurSuit = t;
    return v;
}

// Partner's bare high trump beside the side's master trump.
bool PartnersBareHighTrumpHoldsBack(const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    return !PlanHoldF && ContractLevelLetter() < '6' && SideTrumpHonourCount() <= 3 && SideHasMasterCard() && !SolidTrumps &&
           PHeld(f, t) == 1 && Pard(f, t, 1) >= kQueen && !OneMoreTrickDefeats();
}

bool TenTrumpsDrawWithTheTopTrump(bool& Done, const TLeadFacts& f)
{
    if (SideTrumpLen < 10 || VoidHoldsTheTopTrumpBack(f) || PartnersBareHighTrumpHoldsBack(f)) return false;
    ChosenSuit = f.Trumps;
    LeadTopIn(f.Trumps, Done);
    return true;
}

bool TenTrumpsLateLowInThePlanSuit(bool& Done, const TLeadFacts& f)
{
    const i32 p = PlanSuits[0];
    if (SideTrumpLen < 10 || PlanHoldF || f.CardsPlayed < 5 || SolidTrumps || p <= 0 || OwnHeld(p) == 0 ||
        PHeld(f, p) != 0 || PHeld(f, f.Trumps) == 0 || !OppsHoldTopTrump() || !f.MoreTrumps || !TwoTopTrumpsF ||
        LeadPlan.DeclSuit != 0 || HasMasterIn(p))
        return false;
    ChosenSuit = p;
    PlanActiveF = true;
    LeadLow(p, Done);
    return true;
}

bool LowTrumpTowardPartnersHighTrump(bool& Done, const TLeadFacts& f)
{
    if (Pard(f, f.Trumps, 1) < kJack) return false;
    CurSuit = f.Trumps;
    LowestOfCurSuit(Done);
    return true;
}

using Rule = RuleFn<const TLeadFacts>;

constexpr Rule kTwoTopTrumpsRules[] = {
    TrickTwoCashTheAceOppositePartnersSingleton,
    SlamLowInTheLedSuitForPartnersRuff,
    TrickTwoTrumpQueenFromTheSecondSlot,
    TenTrumpsDrawWithTheTopTrump,
    TenTrumpsLateLowInThePlanSuit,
    LowTrumpTowardPartnersHighTrump,
};

void TwoTopTrumpsBlock(bool& Done, const TLeadFacts& f)
{
    if (Done || !AdvancedLevel() || OwnHeld(f.Trumps) == 0 || !f.MoreTrumps || !TwoTopTrumpsF || f.TrumpsGone) return;
    ChosenSuit = f.Trumps;
    CurSuit = f.Trumps;
    for (Rule rule : kTwoTopTrumpsRules)
        if (rule(Done, f)) return;
    CurSuit = f.LedSuit;
}

// ---- plans on the trump suit and dummy after partner's trump win ----

void LowTowardPartnersKingAfterLhosLead(bool& Done)
{
    if (Done || ContractLevelLetter() >= '6' || !FindPartnerKingAfterLhoLead()) return;
    LeadLow(ChosenSuit, Done);
}

// A trump trick led last with the trump suit marked the side's long suit,
// the opponents holding the top trump and more trumps out, early below slam.
bool TrumpsMarkedLongAfterATrumpTrick(const TLeadFacts& f)
{
    return OwnHeld(f.Trumps) > 0 && SideAnyLongSuitMark() && IsTrumpSideLongSuit() && OppsHoldTopTrump() &&
           f.MoreTrumps && ContractLevelLetter() < '6' && f.CardsPlayed < 5 && LastLeadSuit() == f.Trumps;
}

void TrumpPlanCashAnAceKingOppositePartnersShortness(bool& Done, const TLeadFacts& f)
{
    const i32 p = PlanSuits[0];
    if (Done || SuitMemo != f.Trumps || PlanHoldF || SideTrumpLen != 8 || !FindVoidSideSuit() || p != LeadPlan.DeclSuit ||
        !TrumpsMarkedLongAfterATrumpTrick(f) || !FindAKSuitPartnerShortWithTrumps() || ChosenSuit == p)
        return;
    const i32 a = ChosenSuit;
    if (!LeadTopIn(a, Done)) return;
    PlanSuits[0] = a;
    SetLeadPlan(f.Leader, a, false);
}

void LongTrumpHandRules(bool& Done, const TLeadFacts& f)
{
    if (Done || !TrumpsMarkedLongAfterATrumpTrick(f)) return;
    LongTrumpHandLeadRules(Done);
}

bool PartnerWonWithATrump(const TLeadFacts& f)
{
    return (WinnerMemo.Seat == f.Partner && WinnerMemo.Suit == f.Trumps) ||
           (PrevWinnerMemo.Seat == f.Partner && PrevWinnerMemo.Suit == f.Trumps);
}

void DummyCashesAMasterPartnerIsVoidIn(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || f.IsDecl || f.CardsPlayed >= 8 || !PartnerWonWithATrump(f) || SideTrumpLen != 8 || Dealt(t, 4) != 0 ||
        PHeld(f, t) < 2 || Played(t, 2) != kJack || PlayedOf(t) != 7 || !OppsHoldTrumpCount(2) ||
        !FindMasterPartnerVoid())
        return;
    const i32 m = CurSuit;
    if (!TopOfCurSuit(Done) || !HasTwoTopWinners()) return;
    RecordPlan(m);
    SetLeadPlan(f.Leader, m);
}

void SmallSlamLowTrumpTowardPartnersAceQueen(bool& Done, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || ContractLevelLetter() != '6' || f.CardsPlayed != 1 || SideTrumpLen != 8 || ShortWeakSuit == 0 ||
        FirstPartnerVoidSuit() != CurSuit || Pard(f, t, 1) != kAce || Pard(f, t, 2) != kQueen ||
        RankAccountedForInSuit(t, kKing) || OwnTop(t, 1) >= kTen || PHeld(f, t) > 3)
        return;
    LowestTrumpBySlot(f, Done);
}

// ---- the slam block on the short weak suit ----

// The leader's cards of CurSuit run unbroken from its top card down
// through slot n.
bool UnbrokenSequence(i32 n) { return n > 0 && OwnTop(CurSuit, n) + (n - 1) == OwnTop(CurSuit, 1); }

bool SkipTheWeakSuitForDummysLongSuit(const TLeadFacts& f, i32 w)
{
    const i32 l = f.LedSuit;
    if (OwnHeld(w) == 0 || w == f.Trumps || FirstPartnerVoidSuit() != l || f.IsDecl || OwnTop(l, 1) < kJack ||
        DummyShape.LongSuit != l || FindSideSuitToCash(l) <= 0 || PHeld(f, f.Trumps) == 0 ||
        SideTrumpHonourCount() != 5)
        return false;
    if (PlayedOf(w) < 8) return !OppOutOfSuitOf(w) && !HasMasterIn(w);
    return f.TrumpsGone || !OneMoreTrickDefeats();
}

void LowInTheWeakSuitTowardPartnersBareHonours(bool& Done, const TLeadFacts& f, i32 w, i32 bidSeatLen, i32 dummyLen)
{
    // Partner's lowest card of the suit is the king or the ace, read from
    // the slot of the counted length.
    const i32 n = DummyIsToPlay() ? bidSeatLen : dummyLen;
    if (OwnHeld(CurSuit) > 0 && n > 0 && Pard(f, CurSuit, n) > kQueen && LowestOfCurSuit(Done)) {
        PlanSuits[0] = w;
        LaterLeadRules(Done);
        return;
    }
    CurSuit = f.LedSuit;
}

void SlamShortWeakSuitBlock(bool& Done, const TLeadFacts& f)
{
    const i32 w = ShortWeakSuit;
    if (Done || !AdvancedLevel() || !Slam() || f.CardsPlayed > 5 || SideTrumpLen > 8 || w == 0 ||
        FirstPartnerVoidSuit() != CurSuit || PHeld(f, f.Trumps) == 0)
        return;
    CurSuit = w;
    const i32 bidSeatLen = BidSeatCurSuitLen(), dummyLen = CountedSuitLen(true);
    if (SkipTheWeakSuitForDummysLongSuit(f, w)) CurSuit = f.LedSuit;
    else LowInTheWeakSuitTowardPartnersBareHonours(Done, f, w, bidSeatLen, dummyLen);
    if (Done) return;
    if (!DummyIsToPlay()) {
        if (UnbrokenSequence(BidSeatCurSuitLen())) TopOfCurSuit(Done);
    } else if (UnbrokenSequence(CountedSuitLen(true))) {
        TopOfCurSuit(Done);
    }
}

} // namespace

CascadeStep TwoTopTrumpsTrumpPlans(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    TwoTopTrumpsBlock(Decided, f);
    LowTowardPartnersKingAfterLhosLead(Decided);
    TrumpPlanCashAnAceKingOppositePartnersShortness(Decided, f);
    LongTrumpHandRules(Decided, f);
    DummyCashesAMasterPartnerIsVoidIn(Decided, f);
    SmallSlamLowTrumpTowardPartnersAceQueen(Decided, f);
    SlamShortWeakSuitBlock(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
