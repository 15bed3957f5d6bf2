// The declarer's third-hand card to the dummy's lead, last stage: a slam
// ruff with the top trump, the side's long suit (unblock, keep it flowing,
// keep an entry), the finesse position over the dummy's last card, and the
// slam rules on trumps and a long side suit.
#include "play/following/entries.h"
#include "play/predicates/ace_jack_one_honour_out.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/safe_from_ruff_and_defeat.h"
#include "play/predicates/short_reads.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/third_hand/second_card_next_above_winner.h"
#include "play/predicates/trump_fit_six_or_seven.h"

namespace kestrix {

namespace {

using namespace declthird;

// The led suit is the side's long suit and the side has no way back in
// outside it.
bool LongSuitNoOtherEntry(const F& f) { return f.LedSuitSideLong && !HasEntryOutsideLedSuit(); }

bool SlamRuffWithTopTrump(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || Own(f.LedSuit, 1) != 0 || FinesseSuit != 0 || !SuitContract || ContractLevelChar() < '6') return false;
    if (f.PlayedByMe < 3 || !RuffOrDrawTrumps() || Own(t, 2) == 0 || Dum(f, t, 1) <= Own(t, BidSeatTrumpLen()))
        return false;
    if (FindStrongSideSuit() == 0) return false;
    PlayTopTrump(D);
    return true;
}

bool UnblockFromAceJack(bool& D, F& f)
{
    if (!Prefs.Advanced || f.LedSuit == f.Trump || !f.LedSuitSideLong || !IsTrumpSideLongSuit()) return false;
    if (Played(8) != 0 || !AceJackOneHonourOut()) return false;
    SlotRecorded(D, 2);
    return true;
}

bool KeepLongSuitFlowing(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!(NotrumpPlay() || f.TrumpsCounted) || ContractLevelChar() > '5' || !HasMasterCard() || l == f.Trump || !LowWinnerFoundF) return false;
    if (!DummyWins(f) || Own(l, 3) != 0 || !LongSuitNoOtherEntry(f) || !SideDealtTopHonours(CurSuit, false)) return false;
    if (!SecondCardNextAboveWinner() || !PartnerMatchesLength()) return false;
    FollowCardRules(D);
    return true;
}

bool NotrumpPlanSuitDummysWinners(bool& D, F& f)
{
    const i32 l = f.LedSuit, u = CurSuit;
    if (ContractLevelChar() >= '6' || !NotrumpPlay() || PlanSuits[0] != u || !PlanActiveF || LeadPlan.DeclSuit != u) return false;
    if (Dum(f, u, 2) <= kNine || Played(u, 6) == 0 || Played(u, 1) <= kNine || !HasMasterCard()) return false;
    if (HasTwoTopWinners() || !LowWinnerFoundF || Own(l, 2) == 0 || Own(l, 3) != 0 || !LongSuitNoOtherEntry(f))
        return false;
    if (Defeats() || Count() <= 9 || !PartnerTopIsWinner(false)) return false;
    FollowCardRules(D);
    return true;
}

bool EstablishDummysLongSuit(bool& D, F& f)
{
    const i32 l = f.LedSuit, t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || ContractLevelChar() > '5' || SideTrumpLen > 8 || !HasMasterCard() || l == t) return false;
    if (!LowWinnerFoundF || Own(l, 2) == 0 || Dealt(l, 3) != 0 || !LongSuitNoOtherEntry(f)) return false;
    if (!SecondCardNextAboveWinner() || !FindSideSuitPartnerVoid()) return false;
    if (DummyShape.LongSuit == 0 || DummyShape.LongSuit != CurSuit || Dum(f, t, 3) != kQueen) return false;
    if (Dum(f, CurSuit, 5) == 0 || RankAccountedFor(kKing) || !FindSharedSuitLackingMaster(false)) return false;
    FollowCardRules(D);
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = CurSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    return true;
}

bool WinCheaplyInLongSuit(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !HasMasterCard() || f.LedSuit == f.Trump || !LowWinnerFoundF || !DummyWins(f)) return false;
    if (Own(f.LedSuit, 2) == 0 || !LongSuitNoOtherEntry(f) || Defeats()) return false;
    if (RhoOutOfSuit() && Count() == 12) return false;
    if (!SecondCardNextAboveWinner()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool OvertakeToUnblock(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (l == f.Trump || !SafeFromRuffAndDefeat() || !HasMasterCard() || Own(l, 1) < kTen || Own(l, 2) == 0)
        return false;
    if (!LongSuitNoOtherEntry(f) || !DummyWins(f) || Own(CurSuit, 1) != W() + 2 || RankAccountedFor(W() + 1))
        return false;
    SlotRecorded(D, 2);
    return true;
}

// Which card of the long suit above the dummy's: cheap, the second or the top.
void LongSuitAboveDummyCard(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (Own(1) == kAce && DummyWins(f) && W() > kTen && Dum(f, 1) > kTen && !RankAccountedFor(kKing) &&
        Played(3) == 0) {
        PlayLowInLedSuit(D);
    } else if (DummyWins(f) && LhoOutOfSuit()) {
        PlayLowInLedSuit(D);
    } else if (SuitContract && FinesseSuit == CurSuit && Own(l, 2) >= kJack && HoldsTopTrump(false) &&
               HasMasterCard() && !Defeats() && !DummyWins(f) && Own(l, 1) > CurrentTrick[2].Rank &&
               (Played(l, 8) == 0 || LhoShowedOutOfSuit()) && PartnerShorterInSuit()) {
        CurCardIdx = 2;
    } else if (NotrumpPlay() && Own(2) > kJack && CurSuit == DummyShape.LongSuit && CombinedSuitLen() == 8 && Own(l, 3) != 0 &&
               Own(l, 4) == 0 && FindSideSingleton() && Dum(f, ChosenSuit, 1) == 0 && HasMasterIn(ChosenSuit) &&
               !HasEntryOutsideLedSuit() && Dum(f, 1) > kJack && Played(3) == 0) {
        PlayLowInLedSuit(D);
    } else if (f.PlayedByMe < 5 && SuitContract && LdToPartnerF && CurSuit == FinesseSuit && ContractLevelChar() < '6' &&
               Own(1) == kAce && Dum(f, 1) > kTen && Own(2) > kTen) {
        CurCardIdx = 2;
    } else {
        CurCardIdx = 1;
    }
    D = true;
    UpdateTrickWinner();
}

bool LongSuitAboveDummy(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || l == f.Trump || WinningCard.Suit != l || !LowWinnerFoundF || Own(l, 2) == 0) return false;
    if (!LongSuitNoOtherEntry(f) || Own(l, 1) <= Dum(f, l, 1) || (PartnerShorterInSuit() && PartnerWinsTrick()))
        return false;
    CurSuit = l;
    LongSuitAboveDummyCard(D, f);
    return true;
}

bool TrumpHonourAndNineTenPlayed(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!Prefs.Advanced || l != f.Trump || f.TrumpsCounted || !LowWinnerFoundF || Defeats() || W() > kEight) return false;
    if (IsTrumpSideLongSuit() || Own(l, 2) != kNine || Own(l, 1) < kKing || Played(l, 2) != kTen) return false;
    if (Played(l, 1) < kKing || Dum(f, l, 1) > kEight) return false;
    SlotRecorded(D, 2);
    return true;
}

// The finesse position found: win now, finesse, or follow by the rules.
void FinesseSpotCard(bool& D, F& f)
{
    const bool sure = HasWinnersForContract(0);
    if (HasMasterCard() &&
        ((sure && !PartnerWinsTrick()) || (SuitContract && f.TrumpsCounted && Dum(f, f.Trump, 1) != 0))) {
        CurSuit = f.LedSuit;
        if (FinesseSuit == CurSuit && W() < Own(CurSuit, 2) && f.TrumpsCounted && FindSharedSuitNoMaster() &&
            FindFreshLongSuitNoMaster()) {
            SlotSet(D, 2);
            PlanLeadF = false;
        } else {
            SlotSet(D, 1);
        }
        return;
    }
    const TCardRec& second = CurrentTrick[2];
    if (HasMasterCard() && Count() > 11 && second.Suit != f.LedSuit && (CurSuit != f.Trump || !IsTrumpCard(second, f))) {
        FollowCardRules(D);
    } else if (FinesseSuit == CurSuit) {
        if (AreRanksEquivalent(W(), Own(CurSuit, 2)) || AreRanksEquivalent(Own(CurSuit, 2), W())) PlayLowInLedSuit(D);
        else SlotRecorded(D, 2);
    } else if (HasMasterCard() && !PartnerWinsTrick() && MakesContractWith(1)) {
        SlotSet(D, 1);
    } else {
        PlayLowInLedSuit(D);
    }
}

bool FinesseOverDummysLastCard(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!(NotrumpPlay() || f.TrumpsCounted) || !DummyWins(f) || !LowWinnerFoundF || Dum(f, l, 1) != 0 || Own(l, 2) == 0)
        return false;
    if (TopTwoAboveWinnerGapPlayed() || Own(l, 1) == W() + 1 || !LedSuitFinesseSpot() || Own(l, 1) == W() - 1)
        return false;
    FinesseSpotCard(D, f);
    return true;
}

bool SmallSlamCashTopTrumpPlanLongSuit(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || ContractLevelChar() != '6' || f.TrumpsCounted || CurSuit != t || Played(t, 2) != 0) return false;
    if (IsTrumpCard(CurrentTrick[2], f) || OppsHoldTopTrump() || !FindSharedSuitLackingMaster(false) || Defeats())
        return false;
    if (!TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus() || !FindLongSuitWithTopHonours()) return false;
    SlotSet(D, 1);
    PlanHoldF = true;
    RuffPlanF = false;
    SkipLongFitF = true;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    return true;
}

bool SmallSlamAgainstWeakTwo(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (ContractLevelChar() != '6' || !SuitContract || DummyWins(f) || W() <= kTen || LhoLetter() != TargetOpponent) return false;
    if (f.TrumpsCounted || CurSuit != t || Dealt(t, 1) != kAce || Dealt(t, 2) <= kJack) return false;
    if (SideDealtTopHonours(t, false) || OppsHoldTopTrump() || !FindSharedSuitLackingMaster(false) || Defeats())
        return false;
    if (!FindLongSuitWithTopHonours() || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || OppAgreedSuit() != 'b')
        return false;
    if (!OppFirstBidByLHO()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamWithTopTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || ContractLevelChar() < '6' || f.TrumpsCounted || CurSuit != t || !SideDealtTopHonours(t, true)) return false;
    if (OppsHoldTopTrump() || !FindSharedSuitLackingMaster(false) || Defeats() || !FindLongSuitWithTopHonours())
        return false;
    SlotSet(D, 1);
    return true;
}

constexpr Rule kRules[] = {
    SlamRuffWithTopTrump,
    UnblockFromAceJack,
    KeepLongSuitFlowing,
    NotrumpPlanSuitDummysWinners,
    EstablishDummysLongSuit,
    WinCheaplyInLongSuit,
    OvertakeToUnblock,
    LongSuitAboveDummy,
    TrumpHonourAndNineTenPlayed,
    FinesseOverDummysLastCard,
    SmallSlamCashTopTrumpPlanLongSuit,
    SmallSlamAgainstWeakTwo,
    SlamWithTopTrumps,
};

} // namespace

bool DeclarerThirdLongSuitsAndEntries(bool& Decided, TFollowFacts& f)
{
    return RunRules(std::begin(kRules), std::end(kRules), Decided, f);
}

} // namespace kestrix
