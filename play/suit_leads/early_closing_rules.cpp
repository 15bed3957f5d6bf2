// The early lead rules' closing group: trump leads around the long fit
// suit while the plan is held, partner's ruffs in the last trick's suit,
// setting up a long suit that misses an honour, ruff plans handed to the
// trump-lead rules, weak-suit continuations, the crossruff set-up, trump
// leads toward the higher trump, the small-slam plans after trumps have
// gone, holding back the long fit at the five level and two game plans.
// When none of them holds, the dispatcher goes to its closing stage.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

// The last trick a trump, the plan held, one trump out and it the master.
bool HeldPlanOneMasterTrumpOut(const Facts& f)
{
    return CurSuit == f.Trumps && PlanHoldF && OppsHoldTopTrump() && OppsHoldTrumpCount(1);
}

bool LowInCurSuit(bool& Done)
{
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool LowTrumpMarkingLongFit(bool& Done, Facts& f)
{
    if (CurSuit != f.Trumps || !PlanHoldF || !HoldsAtLeast(CurSeat, f.Trumps, 2)) return false;
    if (!OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !HasTrumpsAndOneSideSuit(false)) return false;
    if (LongFitSuit == f.Trumps || !FindHonourJackNineSuit() || LongFitSuit != ChosenSuit) return false;
    if (!PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    CurSuit = LongFitSuit;
    MarkSuitForSide();
    CurSuit = f.Trumps;
    return LowInCurSuit(Done);
}

bool TrumpBeforeLongFitKingSecond(bool& Done, Facts& f)
{
    const i32 l = LongFitSuit;
    if (!HeldPlanOneMasterTrumpOut(f) || l <= 0 || OwnRank(l, 2) != kKing || RankAccountedForInSuit(l, kQueen)) return false;
    if (SideTrumpLen >= 9 || SideSuitLenOf(l) < 7 || !OppsDefeatWith(2, false)) return false;
    CurSuit = f.Trumps;
    return LowInCurSuit(Done);
}

bool TrumpWithSolidLongFit(bool& Done, Facts& f)
{
    const i32 l = LongFitSuit;
    if (!HeldPlanOneMasterTrumpOut(f) || OwnRank(f.Trumps, 1) == 0 || l <= 0 || OwnRank(l, 1) == 0) return false;
    if (!SideDealtTopHonours(l, false) || PlayedAtLeast(l, 1) || CombinedSuitLenOf(l) < 8) return false;
    if (OppsDefeatWith(1, false) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool LongFitRules(bool& Done, Facts& f)
{
    if (!HeldPlanOneMasterTrumpOut(f) || LongFitSuit <= 0 || OwnRank(LongFitSuit, 1) == 0) return false;
    LongFitSuitRules(Done);
    return true;
}

bool LowForPartnersRuff(bool& Done, Facts& f)
{
    if (CurSuit == f.Trumps || f.CardsPlayed >= 6 || !PlanHoldF || !SolidTrumps || SideTrumpLen < 9) return false;
    if (OppsHoldTopTrump() || RankOf(f.Partner, CurSuit, 1) != 0 || !HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (HasMasterInAnySuit(true) || FindSuitToPartnerWinner() || ChooseLowOrTopCd() == 0) return false;
    if (HoldsAtLeast(CurSeat, CurSuit, 2) && HoldsAtLeast(f.Partner, f.Trumps, 3)) PlanSuits[0] = CurSuit;
    PlanHoldF = false;
    Done = true;
    return true;
}

// The long suit missing an honour, not the ace: five or more in the
// leader's hand under partner's honour, or in partner's under the leader's.
bool LongSuitToSetUp(const Facts& f, i32 c)
{
    const i32 p = f.Partner;
    const bool mine = HoldsAtLeast(CurSeat, c, 5) && RankOf(p, c, 1) >= kJack && !HoldsAtLeast(p, c, 3) &&
                      !HasMasterInAnySuit(true) && HoldsTopTrump(false);
    return mine || (HoldsAtLeast(p, c, 5) && OwnRank(c, 1) >= kJack && !HoldsAtLeast(CurSeat, c, 3) &&
                    PartnerTopTrumpIsWinner() && !FindSuitToPartnerWinner());
}

bool SetUpLongSuitMissingHonour(bool& Done, Facts& f)
{
    if (!CanDrawTrumpsForLongSuit() || !LongSuitMissingHonour()) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || !PlayedAtLeast(f.Trumps, 4) || RankOf(f.Partner, c, 1) == kAce || OwnRank(c, 1) == kAce)
        return false;
    if (!LongSuitToSetUp(f, c)) return false;
    ChosenSuit = c;
    if (HoldsAtLeast(f.Partner, c, 5) && OwnRank(c, 1) >= kJack) ChooseTopCd(Done);
    else if (ChooseLowestCd()) Done = true;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool SlamRuffPlanTrumpRules(bool& Done, Facts& f)
{
    if (ContractLevelChar() <= '5' || OwnRank(f.Trumps, 1) == 0 || !RuffPlanF || OppsHoldTopTrump() || !OppsHoldTrumpCount(1)) return false;
    if (!OppsDefeatWith(1, false)) return false;
    TrumpLeadRules(Done);
    return true;
}

bool SwitchPlannedSuitToRuffPlan(bool& Done, Facts& f)
{
    const i32 ps = PlanSuits[0];
    if (ps <= 0 || ps == f.Trumps || ps != CurSuit || !HoldsExactly(CurSeat, ps, 1) || !HoldsAtLeast(f.Partner, ps, 2))
        return false;
    if (OwnRank(f.Trumps, 3) != kQueen || !PlanActiveF || !PlayedAtLeast(CurSuit, 8) || !PartnerTopIsWinner(false)) return false;
    if (!FindVoidSideSuit()) return false;
    PlanActiveF = false;
    RuffPlanF = true;
    TrumpLeadRules(Done);
    return true;
}

bool LowAgainstLeftHandOpener(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || SideTrumpLen >= 8 || !OppFirstBidByLHO() || !OppsHoldTopTrump()) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1) || RankOf(f.Partner, CurSuit, 1) != 0 || PlayedAtLeast(f.Trumps, 4)) return false;
    if (PlayedAtLeast(CurSuit, 9) || CombinedSuitLen() >= 7 || OppOutOfSuitOf(CurSuit) || !FindRuffingSuit()) return false;
    if (PartnerTopIsWinner(true) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool LowInWeakLastTricksSuit(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    const i32 p = f.Partner;
    if (ContractLevelChar() >= '6' || SideTrumpLen > 8 || OppsHoldTopTrump() || c == f.Trumps) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1) || OwnRank(f.Trumps, 1) == 0 || HoldsAtLeast(p, c, 2)) return false;
    if (!HoldsAtLeast(CurSeat, c, 3) || OwnRank(c, 1) >= kJack || PlayedAtLeast(c, 5) || CombinedSuitLen() > 7) return false;
    if (OppOutOfSuitOf(c) || PartnerTopIsWinner(false) || !FindVoidSideSuit()) return false;
    if (!HoldsAtLeast(p, ChosenSuit, 2) || RankOf(p, ChosenSuit, 1) >= kTen || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool TopOfSixCardHonourSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '7' && !OppsDefeatWith(1, false)) return false;
    if (CurSuit != t || SideTrumpLen > 8 || OppsHoldTopTrump() || !HoldsAtLeast(f.Partner, f.Trumps, 1) || OwnRank(t, 1) == 0) return false;
    if (!PlayedExactly(t, 7) || !OppOutOfSuitOf(CurSuit) || !PlanAKQxSixCardSuit()) return false;
    ChooseTopCd(Done);
    return true;
}

bool CrossruffSetUpOrFinesse(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || OppsDefeatWith(1, false) || SideTrumpLen < 8) return false;
    if (OwnRank(f.Trumps, 2) < kJack || RankOf(f.Partner, f.Trumps, 2) < kJack || !FindCrossRuffSuits()) return false;
    const i32 c = ChosenSuit;
    if (FindFinesseTowardPartner(false) && !PlayedAtLeast(CurSuit, 1) && !HoldsAtLeast(f.Partner, CurSuit, 3) &&
        ChooseLowOrTopCd() != 0) {
        Done = true;
        PlanHoldF = false;
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        LeadPlan.DeclSuit = CurSuit;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    ChosenSuit = c;
    if (ChooseLowestCd()) Done = true;
    return true;
}

bool MasterForPartnersRuffPlanMarked(bool& Done, Facts& f)
{
    if (f.PrevWinSuit == f.Trumps || ContractLevelChar() != '6' || SideTrumpLen != 8 || !PartnerWinnerWhereVoid()) return false;
    const i32 mine = BidSeatTrumpLen();
    if (mine <= PartnerTrumpCount()) return false;
    if (RankOf(f.Partner, f.Trumps, 2) >= kTen || !HoldsAtLeast(f.Partner, f.Trumps, 3)) return false;
    if (!PartnerTopTrumpIsWinner() || !MasterSuitPartnerCanRuff()) return false;
    ChooseTopCd(Done);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool TrumpTowardTheHigherTrump(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.PrevWinSuit == t || ContractLevelChar() >= '6' || SideTrumpLen != 8 || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    if (!PartnerHasMasterIn(ChosenSuit) || !PartnerHasTwoTopWinnersInChosenSuit() || OppsTrumpHonoursLeft() != 1)
        return false;
    const i32 mine = OwnRank(t, 1);
    const i32 his = RankOf(f.Partner, t, 1);
    if (!OppsHoldTopTrump() || mine == 0 || (mine < kTen && his < kTen) || !OppsDefeatWith(2, false)) return false;
    ChosenSuit = t;
    if (mine > his) ChooseTopCd(Done);
    else if (ChooseLowestCd()) Done = true;
    return true;
}

// A small slam with eight solid trumps.
bool SlamEightSolidTrumpsAfterTrump(const Facts& f)
{
    return f.PrevWinSuit == f.Trumps && ContractLevelChar() >= '6' && SideTrumpLen == 8 && SolidTrumps;
}

bool SmallSlamThreeTrumpsGone(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 3 || !SlamEightSolidTrumpsAfterTrump(f) || !PlayedExactly(t, 3) || PlayedRankOf(t, 1) < kQueen)
        return false;
    if (SideTrumpHonourCount() != 4 || !RankAccountedFor(kNine) || !PartnerSameLenInSuit() || !FindTwoMidAKNoQSuits())
        return false;
    if (!FindSideAKQSuitUnder(7)) return false;
    const i32 c = ChosenSuit;
    SuitMemo = t;
    if (OwnRank(c, 1) >= kQueen) {
        ChooseTopCd(Done);
        return true;
    }
    // The counted length names the slot; a slot the leader no longer fills
    // gives way to its own last card there, and a void leads nothing.
    const i32 k = BidSeatChosenSuitLen();
    ChosenCardIdx = HoldsAtLeast(CurSeat, c, k) ? k : OwnLowestSlot(c);
    Done = ChosenCardIdx > 0;
    return true;
}

bool SmallSlamFourTrumpsGone(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed > 5 || !SlamEightSolidTrumpsAfterTrump(f) || !PlayedExactly(t, 4) || PlayedRankOf(t, 2) < kJack)
        return false;
    if (SideTrumpHonourCount() != 3 || !RankAccountedFor(kNine) || !PartnerShorterInSuit() || !FindTwoMidAKNoQSuits())
        return false;
    if (!FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit)) return false;
    SuitMemo = t;
    ChooseTopCd(Done);
    return true;
}

bool HoldBackLongFitAtFive(bool&, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || f.PrevWinSuit == t || ContractLevelChar() != '5' || SideTrumpLen != 8 || SolidTrumps) return false;
    if (PlayedAtLeast(t, 1) || SideTrumpHonourCount() != 3 || !FindTwoMidAKNoQSuits() || !FindSideSuitPartnerVoid())
        return false;
    if (!HasMasterIn(ChosenSuit) || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() || OppOutOfSuitOf(t)) return false;
    SkipLongFitF = true;
    return true;
}

bool MajorGameEightTrumpsGone(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || f.PrevWinSuit != t || ContractLevelChar() != '4' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (!PlayedAtLeast(t, 8) || SideTrumpHonourCount() != 2 || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit))
        return false;
    if (!PartnerMatchesLength() || OppTopTrumpJackPlus() || OppOutOfSuitOf(t) || !OppsDefeatWith(3, false)) return false;
    if (!OppFirstBidByRHO() || PointsShownBy(LhoLetter()) < 4 || !FindPartnerKingSuitOppsAQJ()) return false;
    ChooseTopCd(Done);
    return true;
}

// Game at four after winning the first trick in the short weak suit
// opposite partner's honour.
bool GameAfterWinningFirstTrick(const Facts& f)
{
    const i32 t = f.Trumps;
    const i32 w = ShortWeakSuit;
    if (!Prefs.Advanced || f.CardsPlayed != 2 || f.PrevWinSuit != t || ContractLevelChar() != '4' || SideTrumpLen != 8) return false;
    if (BidHand[t][3].Rank != kQueen || !PartnerSameLenInSuit() || PlayedAtLeast(t, 4) || SideTrumpHonourCount() != 3)
        return false;
    if (!IsSuit(w) || OpeningLd.Suit != w || OwnRank(w, 1) == 0 || RankOf(f.Partner, w, 1) < kKing) return false;
    if (AllTricks.Winner[1] != CurSeat || !OppOutOfSuitOf(t) || !OppsDefeatWith(4, false)) return false;
    if (!FindSideAKQSuitUnder(8) || BidHand[ChosenSuit][3].Rank != kQueen) return false;
    return FindFreshQJTSuit(true) && ChooseLowestCd();
}

bool LowTowardPartnersQJTAtGame(bool& Done, Facts& f)
{
    if (!GameAfterWinningFirstTrick(f)) return false;
    PlanHoldF = false;
    SuitMemo = f.Trumps;
    if (FindSideAKQSuitUnder(8)) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    }
    if (FindFreshQJTSuit(true) && ChooseLowestCd()) Done = true;
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    LowTrumpMarkingLongFit,
    TrumpBeforeLongFitKingSecond,
    TrumpWithSolidLongFit,
    LongFitRules,
    LowForPartnersRuff,
    SetUpLongSuitMissingHonour,
    SlamRuffPlanTrumpRules,
    SwitchPlannedSuitToRuffPlan,
    LowAgainstLeftHandOpener,
    LowInWeakLastTricksSuit,
    TopOfSixCardHonourSuit,
    CrossruffSetUpOrFinesse,
    MasterForPartnersRuffPlanMarked,
    TrumpTowardTheHigherTrump,
    SmallSlamThreeTrumpsGone,
    SmallSlamFourTrumpsGone,
    HoldBackLongFitAtFive,
    MajorGameEightTrumpsGone,
    LowTowardPartnersQJTAtGame,
};

} // namespace

void EarlyClosingRules(bool& Done, TEarlyLeadFacts& f)
{
    if (!FirstThatFires(kRules, Done, f)) f.ToClosing = true;
}

} // namespace kestrix
