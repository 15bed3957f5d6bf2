// The card to lead in the suit a rule of the inline cascade chose: the
// lowest card or the one above it, the top toward partner's length, or a
// trump lead when the side should draw trumps first; a ruffing plan when an
// opponent has shown out of the chosen suit while trumps are out.
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/draw_trumps/entries.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

// The leader's two suits, one of them trumps (Suit1, Suit2 noted).
bool TwoSuitsOneTrumps(Facts& f) { return FindTwoSuitsHeld(f.Suit1, f.Suit2) && EitherIsTrump(f.Suit1, f.Suit2); }

// The suit led to trick n (0 when none was).
i32 SuitLedToTrick(i32 n) { return n >= 1 && n <= 13 ? AllTricks.Tricks[n][1].Suit : 0; }

// The side should draw trumps first: the plan held, trumps drawn by the
// trump-drawing chain.
bool DrawTrumpsFirst(bool& Done)
{
    PlanHoldF = true;
    DrawTrumpRules(Done);
    return true;
}

// --- Decided with the lowest card: refinements, the first that holds.

bool FinesseTowardPartnersAceTen(bool&, Facts& f)
{
    const i32 c = ChosenSuit;
    if (f.CardsPlayed <= 5 || !f.TrumpsGone || PlayedAtLeast(CurSuit, 1) || !TwoSuitsOneTrumps(f)) return false;
    if (FindSuitToCash(f.Trumps) != 0 || !PartnerLacksMasterOutside(c, false)) return false;
    if (!PardHolds(f, c, 3) || Pard(f, c, 1) != kAce || Pard(f, c, 2) < kTen || !IHold(c, 3) || Mine(c, 1) < kTen) return false;
    if (RankAccountedForInSuit(c, kKing) || RankAccountedForInSuit(c, kQueen) || OppsDefeatWith(1, false)) return false;
    ChosenCardIdx = 1;
    FinesseSuit = c;
    return true;
}

// The partner-singleton finder moves ChosenSuit; when the rule then fails,
// the lowest trump already chosen stands, in its own suit.
bool LowOrTopTrumpAfterOvercall(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !f.TrumpsGone || ChosenSuit != t) return false;
    if (Mine(t, OwnLowestSlot(t)) >= Pard(f, t, 1) || IsBlankCallLetter(SideOvercaller()) || !OppsFirstBidThreePlus())
        return false;
    const i32 chosen = ChosenSuit;
    if (!LastPartnerSideSingleton(CurSeat) || ChosenSuit != OppFirstBidSuit() || PartnerTopIsWinner(true)) {
        ChosenSuit = chosen;
        return false;
    }
    if (ChooseLowOrTopCd() == 0) {
        ChosenSuit = chosen;
        return true;
    }
    Done = true;
    PlanRecFlag = true;
    return true;
}

bool NextHigherThanTheLowest(bool&, Facts& f)
{
    if (DrawTrumpsChosenF || ChosenCardIdx == 1) return false;
    const bool declarerShorter = f.IsDecl && PartnerSuitLenCounted(false) >= CountedSuitLen(true);
    const bool dummyLonger = !f.IsDecl && CountedSuitLen(true) >= BidSeatCurSuitLen();
    if (!declarerShorter && !dummyLonger) return false;
    if (IHold(CurSuit, 3) && AreRanksEquivalent(Mine(CurSuit, 1), Mine(CurSuit, 2))) return true;
    --ChosenCardIdx;
    return true;
}

constexpr RuleFn<Facts> kLowestCardRules[] = {
    FinesseTowardPartnersAceTen,
    LowOrTopTrumpAfterOvercall,
    NextHigherThanTheLowest,
};

// --- Otherwise, the first that holds.

bool TopFromShortHonoursOppositeLength(bool& Done, Facts& f)
{
    const i32 c = ChosenSuit;
    if (IHold(c, 3) || !PardHolds(f, c, 3) || Mine(c, 1) < kQueen || Pard(f, c, 2) < kQueen) return false;
    return LeadTopOf(c, Done);
}

bool DrawTrumpsBeforeTwoSuiter(bool& Done, Facts& f)
{
    if (PlanHoldF || f.TrumpsGone || SideTrumpLen < 9 || PlayedAtLeast(f.Trumps, 4) || !TwoSuitsOneTrumps(f)) return false;
    return DrawTrumpsFirst(Done);
}

bool DrawTrumpsBeforeAKJackTenSuit(bool& Done, Facts& f)
{
    if (PlanHoldF || f.TrumpsGone || SideTrumpLen < 9 || PlayedAtLeast(f.Trumps, 4) || SolidTrumps) return false;
    if (!IsTrumpSideLongSuit() || !HasAKNoQSuitJackTenHeld()) return false;
    return DrawTrumpsFirst(Done);
}

// Partner holds the suit nearly all gone, the leader is void in it: the
// top trump before partner ruffs it.
bool PartnerRuffsNearlyGoneSuit(const Facts& f, i32 s)
{
    return IsSuit(s) && PlayedAtLeast(s, 11) && PardHolds(f, s, 1) && !IHold(s, 1);
}

bool FourthTrickTopTrumpForPartnersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed != 3 || ContractLevelChar() >= '6' || f.TrumpsGone || SideTrumpLen < 9 || PlayedAtLeast(t, 2)) return false;
    if (SolidTrumps || DealtRankOf(t, 2) != kKing || !PartnerRuffsNearlyGoneSuit(f, LastTrick[1].Suit)) return false;
    return LeadTopOf(t, Done);
}

bool FifthTrickTopTrumpForPartnersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed != 4 || ContractLevelChar() >= '6' || f.TrumpsGone || SideTrumpLen < 9 || PlayedAtLeast(t, 5)) return false;
    if (SolidTrumps || DealtRankOf(t, 2) != kKing || Mine(t, 1) < kKing) return false;
    if (!PartnerRuffsNearlyGoneSuit(f, SuitLedToTrick(3)) || !LhoOutOfTrumps()) return false;
    return LeadTopOf(t, Done);
}

bool LateSingletonUnderPartnersKingQueen(bool& Done, Facts& f)
{
    if (f.CardsPlayed <= 7 || !f.TrumpsGone || ContractLevelChar() >= '6' || FindSideSuitToCash(CurSuit) != 0) return false;
    if (!PartnerLacksMasterOutside(CurSuit, false) || !FindPartnerKQxSuit()) return false;
    const i32 s = ChosenSuit;
    if (!HoldsExactly(CurSeat, s, 1) || RankAccountedForInSuit(s, kAce) || OppsDefeatWith(1, false)) return false;
    return LeadTopOf(s, Done);
}

bool LowTowardPartnersVoidTenCardFit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || f.TrumpsGone || SolidTrumps || ContractLevelChar() >= '6' || !AdvancedLevel()) return false;
    if (!IHold(t, 2) || Mine(t, 2) < kJack || SideTrumpLen < 10 || !TwoTopTrumpsF) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return LeadLowInChosen(Done);
}

bool DrawTrumpsBeforeDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (f.CardsPlayed >= 5 || !NoTrumpPlayed(f) || SolidTrumps || ContractLevelChar() >= '6' || !AdvancedLevel()) return false;
    if (Mine(t, 1) < kKing || Pard(f, t, 1) < kKing || Mine(t, 2) >= kJack || SideTrumpLen != 8) return false;
    if (!IsSuit(l) || l == t || l != LongFitSuit || !HoldsAtLeast(f.Dummy, l, 5)) return false;
    if (RankOf(f.Dummy, l, 1) < kQueen || RankOf(f.Dummy, l, 2) >= kQueen || PlayedAtLeast(l, 1)) return false;
    if (!SideDealtTopHonours(l, false)) return false;
    return DrawTrumpsFirst(Done);
}

bool FinesseTowardPartnerFromShortHolding(bool& Done, Facts& f)
{
    if (f.CardsPlayed >= 5 || TrickMargin <= 0 || !IHold(CurSuit, 1) || DealtCountOf(CurSuit) > 2) return false;
    if (OppsDefeatWith(1, false) || !FindFinesseTowardPartner(true)) return false;
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

bool SwitchToKingSecondSuitWithTrickToSpare(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (f.CardsPlayed >= 6 || f.TrumpsGone || !OppOutOfSuitOf(t) || !OppTopTrumpJackPlus() || !PlayedAtLeast(t, 8))
        return false;
    if (SideTrumpHonourCount() < 1 || ContractLevelChar() >= '6' || TrickMargin <= 0) return false;
    if (!IHold(c, 1) || c == t || !IsCurSuitSideLong() || !PlayedAtLeast(c, 4) || SideSuitLen() < 6) return false;
    if (OppsDefeatWith(1, false) || SolidTrumps || SideTrumpLen != 8 || PlayedRankOf(c, 2) < kQueen) return false;
    if (DummyLongSuit() != 0 || LongFitSuit != 0) return false;
    const i32 s = FindSideSuitToCash(c);
    if (!IsSuit(s) || Mine(s, 2) != kKing || PardHolds(f, s, 3) || CombinedSuitLenOf(s) < 6 || !PardHolds(f, t, 2)) return false;
    LeadTopOf(s, Done);
    PlanSuits[0] = s;
    return true;
}

bool MasterDoubletonForPartnersRuff(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (!f.TrumpsGone || !HasMasterCard() || !HoldsExactly(CurSeat, c, 2) || HasTwoTopWinners()) return false;
    if (PardHolds(f, c, 2) || !PardHolds(f, f.Trumps, 1) || PartnerTopIsWinner(false)) return false;
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

bool LowestCardOfTheSuit(bool& Done, Facts& f)
{
    if (f.TrumpsGone && CurSuit == f.Trumps) return false;
    if (ChooseLowestCard(true) != 0) Done = true;
    return true;
}

constexpr RuleFn<Facts> kCardRules[] = {
    TopFromShortHonoursOppositeLength,
    DrawTrumpsBeforeTwoSuiter,
    DrawTrumpsBeforeAKJackTenSuit,
    FourthTrickTopTrumpForPartnersRuff,
    FifthTrickTopTrumpForPartnersRuff,
    LateSingletonUnderPartnersKingQueen,
    LowTowardPartnersVoidTenCardFit,
    DrawTrumpsBeforeDummysLongSuit,
    FinesseTowardPartnerFromShortHolding,
    SwitchToKingSecondSuitWithTrickToSpare,
    MasterDoubletonForPartnersRuff,
    LowestCardOfTheSuit,
};

// An opponent has shown out of the chosen suit while trumps are out.
void OpponentShowedOutOfChosenSuit(bool& Decided, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 && SideTrumpLen >= 9 && IsTrumpSideLongSuit() && OppsHoldTrumpCount(1) &&
        FindAKSuitPartnerShortWithTrumps() && !PardHolds(f, t, 2)) {
        LeadTopOf(ChosenSuit, Decided);
        return;
    }
    if (SideTrumpLen >= 9 && IsTrumpSideLongSuit()) {
        PlanHoldF = true;
        PlanSuits[0] = t;
        PlanActiveF = true;
        RuffPlanF = true;
        LaterLeadRules(Decided);
        if (!Decided) {
            PlanHoldF = false;
            PlanSuits[0] = 0;
            RuffPlanF = false;
        }
        return;
    }
    CurSuit = f.LedSuit;
}

} // namespace

void ChosenSuitCardRules(bool& Decided, TLeadFacts& f)
{
    if (!f.TrumpsGone && OppOutOfSuitOf(ChosenSuit)) {
        OpponentShowedOutOfChosenSuit(Decided, f);
        return;
    }
    CurSuit = ChosenSuit;
    if (LeadTrumpForPlanKeep()) {
        CurSuit = f.LedSuit;
        return;
    }
    if (f.SideFirst.Level >= '3' && f.SideFirst.Level <= '7' && ChooseLowestCard(true) != 0) {
        // Undecided, although the lowest card is chosen.
        if (PartnerShortHighTrumpAce()) return;
        Decided = true;
        FirstThatFires(kLowestCardRules, Decided, f);
        return;
    }
    FirstThatFires(kCardRules, Decided, f);
}

} // namespace kestrix
