// The declarer's third-hand card to the dummy's lead, last stage, at the
// Advanced level when the dummy's jack or better is winning and the
// declarer holds a card above it: overtake (the cheapest winner or a set
// card), let the dummy's card hold, or plan a finesse elsewhere. Every path
// ends the stage, the last with the general following rules.
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/predicates/trump_fit_six_or_seven.h"

namespace kestrix {

namespace {

using namespace declthird;

// Two ranks of CurSuit are of equal value, whichever is named first.
bool Equal(i32 a, i32 b) { return AreRanksEquivalent(a, b) || AreRanksEquivalent(b, a); }

// No ruff or defeat to fear in suit u: notrump (with the further test
// given), the trumps drawn, the suit young with the contract safe, or short
// trumps led with the further test given.
bool Safe(const F& f, i32 u, bool notrumpTest, bool shortTrumpsTest)
{
    if (NotrumpPlay() && notrumpTest) return true;
    if (f.TrumpsCounted) return true;
    if (!Defeats() && Played(u, 8) == 0) return true;
    return SuitContract && f.LedSuit == f.Trump && SideTrumpLen < 9 && shortTrumpsTest;
}

bool SlamAceAndFinesseTowardDummy(bool& D, F& f)
{
    if (!SuitContract || Own(CurSuit, 1) != kAce || f.PlayedByMe > 3 || OppFirstBidByLHO() || ContractLevelChar() != '6') return false;
    if (SideTrumpLen < 10 || PartnerWinsTrick() || SideTrumpHonourCount() != 5 || !FindLoserSuitLowCard()) return false;
    if (Defeats() || !FindFinesseTowardPartner(false)) return false;
    const i32 fin = CurSuit;
    if (Own(fin, 2) != 0) return false;
    LeadPlan.DeclSuit = fin;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanHoldF = false;
    PlanSuits[0] = fin;
    PlanActiveF = true;
    CurSuit = f.LedSuit;
    SlotSet(D, 1);
    return true;
}

bool CashOut(bool& D, F& f)
{
    if (!HasMasterCard() || !(NotrumpPlay() || f.TrumpsCounted) || FindSuitToCash(CurSuit) < 1 || !MakesContractWith(2))
        return false;
    FollowCardRules(D);
    return true;
}

bool AceOverDummysHonour(bool& D, F& f)
{
    if (Own(1) != kAce || OppFirstBidByLHO()) return false;
    if (HasWinnersForContract(1) && !PartnerWinsTrick() && PartnerLacksMasterOutside(CurSuit, false)) return false;
    if ((RankAccountedFor(kKing) && RankAccountedFor(kQueen)) || !HonourCountByLength()) return false;
    if (!Safe(f, f.LedSuit, f.CombinedLen < 9, !MakesContractWith(1))) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool KingAfterTheAce(bool& D, F& f)
{
    if (Own(1) != kKing || Played(1) != kAce || W() == kAce || W() == kQueen || RankAccountedFor(kQueen)) return false;
    if (!Safe(f, CurSuit, true, true)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool LongSuitDummyOut(bool& D, F& f)
{
    if (f.PlayedByMe >= 5 || HasMasterCard() || !f.LedSuitSideLong || Dum(f, 1) != 0 || PartnerWinsTrick()) return false;
    if (NoWinnersOutsideLedSuit(false) &&
        !(CurSuit == f.Trump && CountedSuitLen(true) + 1 < BidSeatCurSuitLen()))
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AceOverQueenContractInDanger(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || Own(1) != kAce || W() != kQueen || Own(2) == 0 || RankAccountedFor(kKing)) return false;
    if (!SuitContract || !f.TrumpsCounted || !FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit)) return false;
    if (CountedSuitLen(true) > PartnerTrumpCount() || !Defeats()) return false;
    FollowCardRules(D);
    return true;
}

bool TrumpAceOverQueen(bool& D, F& f)
{
    if (CurSuit != f.Trump || Own(1) != kAce || W() != kQueen || RankAccountedFor(kKing)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool LongSuitAceOut(bool& D, F& f)
{
    if (!f.LedSuitSideLong || RankAccountedFor(kAce)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool KingWithAceAndQueenOut(bool& D, F& f)
{
    if (Own(1) != kKing || Own(3) == 0 || Own(2) <= kEight || Dum(f, 1) <= kEight) return false;
    if (RankAccountedFor(kAce) || RankAccountedFor(kQueen)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool ShortTrumpsDangerousTrumpOut(bool& D, F& f)
{
    if (!SuitContract || CurSuit != f.Trump || SideTrumpLen >= 8 || OppsHoldTopTrump() || !OppTopTrumpJackPlus())
        return false;
    if (TrumpCount() >= 12 || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || Own(f.Trump, 1) == 0)
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool KingSecondOverDummysJack(bool& D, F& f)
{
    if (!SuitContract || Own(2) != kKing || RankAccountedFor(kQueen) || !DummyWins(f) || W() != kJack) return false;
    if (WinningCard.Suit != f.LedSuit || Played(3) != 0 || Own(Lowest()) > kNine || ContractLevelChar() > '5') return false;
    if (!TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TopEqualToDummys(bool& D, F&)
{
    if (!Equal(W(), Own(1)) || HasTwoTopWinners() || (PartnerTopIsWinner(false) && Own(2) != 0)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool MinorAgainstMichaels(bool& D, F& f)
{
    if (!SuitContract || CurSuit == f.Trump || !f.TrumpsCounted || CurSuit <= kHearts) return false;
    if (IsBlankCallLetter(f.OppBid.By) || f.OppBid.By != LhoLetter() || f.OppBid.Strain >= 'h') return false;
    if (!IsEnemyConvOn("MichaelsCueBF") || SideOvercaller() != ' ' || OppFirstBidSuit() != SideFirstBidSuit()) return false;
    if (Own(2) != kKing || RankAccountedFor(kQueen) || W() != kJack || WinningCard.Suit != f.LedSuit || Played(4) != 0)
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AceOverJackSilentOpponents(bool& D, F& f)
{
    if (!SuitContract || CurSuit == f.Trump || !f.TrumpsCounted || !IsBlankCallLetter(f.OppBid.By)) return false;
    if (Own(1) != kAce || Dealt(CurSuit, 4) == 0 || Dum(f, 1) == 0 || RankAccountedFor(kQueen) ||
        RankAccountedFor(kKing))
        return false;
    if (W() != kJack || WinningCard.Suit != f.LedSuit || Played(4) != 0 || f.CombinedLen != 7 || Own(f.Trump, 2) != 0)
        return false;
    if (!PartnerLacksMasterOutside(f.Trump, false) || MakesContractWith(1)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AceOverJackByPointsShown(bool& D, F& f)
{
    if (!IsBlankCallLetter(f.OppBid.By) || Own(1) != kAce || Dealt(CurSuit, 2) != kQueen || RankAccountedFor(kKing))
        return false;
    if (W() != kJack || WinningCard.Suit != f.LedSuit || Played(4) != 0 || !LhoIsPassedHand()) return false;
    if (OppsPointsShown() - LhoPointsShown() <= 8) return false;
    SlotSet(D, 1);
    return true;
}

bool TrumpAceAgainstRightOvercaller(bool& D, F& f)
{
    const i32 t = f.Trump, l = f.LedSuit;
    if (ContractLevelChar() >= '6' || !SuitContract || CurSuit != t || f.TrumpsCounted || SideTrumpLen >= 10) return false;
    if (Dum(f, 2) != 0 || Own(4) == 0 || f.OppBid.Level <= '1' || OppOvercaller() != RhoLetter() || Own(1) != kAce)
        return false;
    const i32 d = Dum(f, l, 1);
    if (!(W() == kQueen || (d != 0 && AreRanksEquivalent(d, W()) && AreRanksEquivalent(Own(t, 1), Dum(f, t, 1) + 1))))
        return false;
    if (RankAccountedFor(kKing) || WinningCard.Suit != l || Played(8) != 0 || !LhoIsPassedHand()) return false;
    PlayLowInLedSuit(D);
    return true;
}

// Notrump after the right-hand opponent's one-level opening that the
// declaring side overcalled, with the points for game between the hands.
bool OvercalledRightHandOpening(const F& f)
{
    return ContractLevelChar() < '6' && NotrumpPlay() && HasMasterCard() && OppFirstBidByRHO() && SideOvercaller() != ' ' &&
           f.OppBid.Level == '1' && SideHCPOfCurSeat() > 26;
}

bool NotrumpHandOverTheLead(bool& D, F& f)
{
    if (!OvercalledRightHandOpening(f) || !DummyWins(f) || W() <= kNine || !SureTricksShortOfContract() ||
        !LedSuitFinesseSpot())
        return false;
    PlayLowInLedSuit(D);
    if (Dum(f, 1) > kNine && IsOneTopHonourOut(true, false)) {
        PlanSuits[0] = CurSuit;
        LeadPlan.DeclSuit = CurSuit;
        LeadPlan.DeclSeat = f.Partner;
        LeadPlan.DeclMark = false;
    }
    return true;
}

bool NotrumpDummysSuitNoted(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !NotrumpPlay() || !HasMasterCard() || !IsOneTopHonourOut(true, false) || !OppFirstBidByRHO()) return false;
    if (SideOvercaller() == ' ' || f.OppBid.Level != '1' || SideHCPOfCurSeat() <= 26) return false;
    if (!DummyWins(f) || W() <= kEight || !SureTricksShortOfContract() || !Memo(f.Partner, CurSuit, false)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool NotrumpStrongSide(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !NotrumpPlay() || !HasMasterCard() || SideHCPOfCurSeat() <= 25 || !DummyWins(f)) return false;
    if (!SureTricksShortOfContract() || WinnerMemo.Suit == CurSuit || !LedSuitFinesseSpot()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool FinesseWithTricksToSpare(bool& D, F& f)
{
    if (!HasMasterCard() || !(NotrumpPlay() || f.TrumpsCounted) || TrickMargin < 1 || !LedSuitFinesseSpot()) return false;
    if (Dum(f, 1) == 0 || Defeats()) return false;
    PlayLowInLedSuit(D);
    return true;
}

// The dummy's jack or better winning under CurSeat's second card, one top
// honour missing, with a trick to spare.
bool DummysHonourUnderSecondCard(const F& f)
{
    return TrickMargin >= 1 && DummyWins(f) && Own(2) > W() && W() >= kJack;
}

bool TrumpsOutOneTopHonourMissing(bool& D, F& f)
{
    if (!HasMasterCard() || !SuitContract || f.TrumpsCounted || LhoShowedOutOfSuit()) return false;
    if (TrickMargin < 1 || !IsOneTopHonourOut(true, false) || !DummysHonourUnderSecondCard(f) || Defeats()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TrumpsDrawnFinesseSuitAtStake(bool& D, F& f)
{
    if (!HasMasterCard() || !SuitContract || !f.TrumpsCounted || !IsOneTopHonourOut(true, false)) return false;
    if (LhoShowedOutOfSuit() || !DummysHonourUnderSecondCard(f) || !Defeats() || FinesseSuit != CurSuit) return false;
    if (!LdToPartnerF || !SureTricksShortOfContract()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool LongGoodSuitSecondCard(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() > '5' || f.TrumpsCounted || !LowWinnerFoundF || !HasMasterCard()) return false;
    if (Own(2) < kNine || LongGoodSuit == 0) return false;
    const i32 top = Played(LongGoodSuit, 1);
    if (!((top == kAce && FinesseSuit == f.Trump) || (top == kKing && FinesseSuit == 0))) return false;
    SlotRecorded(D, 2);
    return true;
}

bool SlamFinesseSuitEqualCards(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() < '6' || !f.TrumpsCounted || !LowWinnerFoundF || !HasMasterCard()) return false;
    if (TrickMargin < 1 || !IsOneTopHonourOut(true, false) || !DummyWins(f) || FinesseSuit != CurSuit) return false;
    if (!SureTricksShortOfContract() || !Equal(Own(2), W())) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TrumpsDrawnPartScoreOrGame(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() > '5' || !f.TrumpsCounted || !LowWinnerFoundF || !DummyWins(f) || !HasMasterCard())
        return false;
    const bool finesse = FinesseSuit == CurSuit && Played(3) == 0;
    if (!finesse && !(Memo(f.Partner, CurSuit, false) && !RhoOutOfSuit())) return false;
    if (CombinedSuitLen() < 7) return false;
    PlayLowInLedSuit(D);
    return true;
}

constexpr Rule kRules[] = {
    CashOut,
    AceOverDummysHonour,
    KingAfterTheAce,
    LongSuitDummyOut,
    AceOverQueenContractInDanger,
    TrumpAceOverQueen,
    LongSuitAceOut,
    KingWithAceAndQueenOut,
    ShortTrumpsDangerousTrumpOut,
    KingSecondOverDummysJack,
    TopEqualToDummys,
    MinorAgainstMichaels,
    AceOverJackSilentOpponents,
    AceOverJackByPointsShown,
    TrumpAceAgainstRightOvercaller,
    NotrumpHandOverTheLead,
    NotrumpDummysSuitNoted,
    NotrumpStrongSide,
    FinesseWithTricksToSpare,
    TrumpsOutOneTopHonourMissing,
    TrumpsDrawnFinesseSuitAtStake,
    LongGoodSuitSecondCard,
    SlamFinesseSuitEqualCards,
    TrumpsDrawnPartScoreOrGame,
};

} // namespace

bool DummysHonourWinsWithCardAbove(const TFollowFacts& f)
{
    return Prefs.Advanced && LowWinnerFoundF && DummyWins(f) && W() >= kJack;
}

void DeclarerThirdDummysHonourWinning(bool& Decided, TFollowFacts& f)
{
    if (SlamAceAndFinesseTowardDummy(Decided, f)) return;
    CurSuit = CurrentTrick[1].Suit;
    if (RunRules(std::begin(kRules), std::end(kRules), Decided, f)) return;
    FollowCardRules(Decided);
}

} // namespace kestrix
