// The continuation's run B: raises to game and slam once the side has a
// fit, ace asks and control cue bids with a major agreed, competing at the
// four and five level over the opponents' overcall; the game block closes
// the chain. The first rule that fires ends the run.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "core/auction_tests.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

bool Aces(i32 n) { return CountAces() >= n; }
bool TwoAcesOrOneWithTrumpKing() { return AcesForSlamWithTrumpKing(); }

bool SlamInRaisedMinor(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (f.Decided || !OppsOvercalled() || c.Level >= '5' || f.Agreed != 'b' || PartnerHoldsContract() ||
        f.Last.Strain > 'd' || f.Last.Strain != f.First.Strain || AdjPts < 13 || f.LastLen < 3 || f.Last.Level != '3')
        return false;
    const bool aces = CountAces() > 2 || (CountAces() == 2 && LastSuitCard(1) != kAce);
    const bool slam = !ContractDoubled() && aces && FirstVoidIsStrain(OppAgreedSuit()) && AdjPts >= 20;
    ChooseFixed(f, slam ? '6' : '5', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

// Partner's major at game after the side's other suit: the common ground
// of the three slam moves.
bool MajorGameAfterOurSuit(const Frame& f)
{
    return f.Agreed != f.First.Strain && f.Agreed >= 'h' && f.OppSuit == ' ' && IsGameReached() &&
           f.Last.Strain >= 'h' && f.Last.Level == '4' && Aces(1);
}

bool AceAskWithLongMajor(Frame& f)
{
    if (f.Decided || HCP < 13 || f.LastLen < 5 || !MajorGameAfterOurSuit(f) || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool ControlCueBidInMajorGame(Frame& f)
{
    if (f.Decided || HCP < 11 || !MajorGameAfterOurSuit(f) || (Intervener == PartnerLetter() && IsPassedHand()))
        return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    Choose(f, '1', cue);
    MarkSideCueBid();
    return true;
}

bool AceAskWithTopTrump(Frame& f)
{
    const bool aces = Aces(2) || (CountAces() == 1 && (HasTrumpKing() || HasTrumpQueen()));
    if (f.Decided || HCP < 15 || !MajorGameAfterOurSuit(f) || !aces || f.Agreed != f.Last.Strain ||
        f.Second.Level != '1' || LastSuitCard(1) != kAce || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool AgreedSuitWithNoAce(Frame& f)
{
    if (f.Decided || f.LastLen < 5 || CountAces() != 0 || !IsGameReached() || f.OppSuit != ' ' ||
        ContractLevelChar() != '4' || f.Last.Strain != f.Second.Strain || f.Agreed == 'b' || AdjPts < 13)
        return false;
    return ChooseFixed(f, '1', f.Agreed);
}

// One player's suit bid three times: the partner with a fit agrees it.
bool FitForThriceBidSuit(Frame& f)
{
    const bool room = !IsGameReached() || (ContractLevelChar() <= '4' && (f.Third.Strain <= 'd' || IsOppVul()));
    const bool fit = RankAt(f.LastSuit, 2) != 0 || RankAt(f.LastSuit, 1) >= kJack;
    if (f.Decided || f.LastSuit <= 0 || !room || !fit || f.Agreed != 'b' || f.Third.By != f.Second.By ||
        f.Second.By != f.First.By || f.Third.Strain != f.Second.Strain || f.Second.Strain != f.First.Strain)
        return false;
    ChooseFixed(f, '1', f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    return true;
}

bool PassPartnersNotrumpGame(Frame& f)
{
    if (f.Decided || f.OppSuit == ' ' || f.Agreed == 'b' || f.Agreed > 'd' || TotalPts >= 16 || !IsGameReached() ||
        !CallIs(CurrentContract(), '3', 't') || !PartnerHoldsContract())
        return false;
    return WantPass(f);
}

bool CompeteInAgreedSuit(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (f.Decided || !Prefs.Advanced || f.OppSuit == ' ' || f.Agreed == 'b' || AdjPts < 11 || !IsGameReached() ||
        !(level <= '3' || (level == '4' && f.Agreed > ContractStrain())) ||
        (level < '3' && IsPassedHand() && LhoIsPassedHand()))
        return false;
    Choose(f, '1', f.Agreed);
    if (f.First.Strain != f.Last.Strain && AdjPts >= 12 && AdjPts < 16 && level == '4' && f.LongLen >= 6 &&
        FirstVoidIsStrain(f.OppSuit))
        LevelFixedF = true;
    return true;
}

bool SecondSuitOverPartnersNotrump(Frame& f)
{
    const WideChar second = SecondFiveCardSuit();
    const bool threeNotrump = CallIs(CurrentContract(), '3', 't');
    // A hand with no second five-card suit has no strain to name.
    if (f.Decided || AdjPts < 12 || f.First.By != PartnerLetter() || f.Last.Strain != 't' || f.Last.Level > '3' ||
        f.Agreed != 'b' || f.OppSuit == ' ' || f.First.Strain > 'd' ||
        !(TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0') || second == f.OppSuit ||
        !IsSuitStrain(second) || (threeNotrump && second < 'h') || (threeNotrump && HCP < 12 && !HasVoid()))
        return false;
    return Choose(f, '1', second);
}

bool CompeteOverWeakJump(Frame& f)
{
    const bool values = AdjPts >= 16 || (f.Agreed != f.First.Strain && f.Agreed == f.Second.Strain &&
                                         RankAt(SideAgreedSuitNum(), 6) != 0);
    const WideChar jumper = WeakJumpOvercaller;
    if (f.Decided || !ContractNotByPartnerOrSelf() || f.Agreed == 'b' || f.First.By != PartnerLetter() || !values ||
        !LevelAtMostOrAboveIn('5', f.Agreed) || jumper == ' ' || jumper == PartnerLetter() || jumper == BidLetter)
        return false;
    return Choose(f, '1', f.Agreed);
}

bool CompeteShortInTheirSuit(Frame& f)
{
    if (f.Decided || AdjPts < 13 || f.Agreed == 'b' || !ContractNotByPartnerOrSelf() ||
        !LevelAtMostOrAboveIn('5', f.Agreed) || f.First.By != PartnerLetter() || f.LastLen < 5 ||
        !(SuitOfLength(1) == f.OppSuit || SuitOfLength(0) == f.OppSuit))
        return false;
    const WideChar second = SecondFiveCardSuit();
    const bool showSecond = (SideAgreedSuitNum() == f.LongSuit || f.Agreed == TopOfEqualLongSuits()) &&
                            second != f.OppSuit && second != '0' && CardOfStrain(second, 1) == kAce;
    const bool jump = f.Last.Level == '2' && ContractLevelChar() <= '3' && f.Agreed == f.Last.Strain && CurSuit < 3 &&
                      AdjPts >= 16 && LastSuitCard(2) >= kQueen && FirstVoidIsStrain(f.OppFirst.Strain);
    Choose(f, jump ? '4' : '1', showSecond ? second : f.Agreed);
    if (jump) MarkSideJumpBid();
    return true;
}

bool AceAskOverThreeLevelJump(Frame& f)
{
    if (f.Decided || !OppsOvercalled() || f.Agreed == 'b' || WeakJumpOvercaller == ' ' || f.OppFirst.Level != '3' ||
        !TwoAcesOrOneWithTrumpKing() || !IsGameReached() || f.Second.Level != '3' || f.Agreed < 'h' || AdjPts < 15 ||
        !HasShortSuit() || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool AceAskAfterGameRaise(Frame& f)
{
    const bool values = AdjPts >= 17 || (AdjPts >= 13 && HasSingleton());
    const bool controls = Aces(2) || (CountAces() == 1 && HasTrumpKing()) || (HasTrumpKing() && HasTrumpQueen());
    const bool strain = f.Agreed >= 'h' || (f.Agreed == 'd' && Aces(2)) || (f.Agreed == 'c' && Aces(3));
    if (f.Decided || f.OppSuit == ' ' || f.Last.Level != '4' || f.Second.Level >= '3' || f.Agreed != f.Last.Strain ||
        !values || !controls || (HasSingletonKQJ() && HCP < 18) || !strain || AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool BackToFirstMajor(Frame& f)
{
    if (f.Decided || !IsGameReached() || ContractLevelChar() > '5' || !OppsOvercalled() || AdjPts < 13 ||
        PartnerHoldsContract() || ContractDoubled() || f.Agreed == 'b' || f.Agreed >= f.First.Strain ||
        f.First.Strain < 'h' || f.FirstLen < 3 || f.First.Strain <= f.OppSuit)
        return false;
    Choose(f, '1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool SlamMoveWithSevenCards(Frame& f)
{
    if (f.Decided || f.Agreed == 'b' || f.SevenSuit == '0' || f.OppFirst.Level != '3' || f.Second.Level != '3' ||
        f.Second.Strain <= f.OppFirst.Strain || AdjPts < 16 || !Aces(2) || !VoidOrSmallSingleton() ||
        !OppsOvercalled())
        return false;
    if (!AceAskUnsuitable()) return AskForAces(f);
    const WideChar cue = AceControlCueBid();
    if (cue != '0') {
        Choose(f, 0, cue);
        MarkSideCueBid();
    } else {
        Choose(f, 0, f.Agreed);
    }
    return true;
}

// Competing in the side's suit at the four level over their agreed suit.
bool ChooseAndAgree(Frame& f, WideChar strain)
{
    Choose(f, 0, strain);
    SetSideAgreedSuit(strain);
    return true;
}

bool OutbidTheirGameWithFourCards(Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || !IsGameReached() || !OpponentsHoldUndoubled() || f.LastLen < 4 ||
        AdjPts < 13 || ContractStrain() >= f.Last.Strain || ContractLevelChar() > '4' || IsSideVul() ||
        OppAgreedSuit() == 'b' || RankAt(OppFirstBidSuit(), 2) != 0)
        return false;
    return ChooseAndAgree(f, f.Last.Strain);
}

bool OutbidTheirGameInRebidMajor(Frame& f)
{
    if (f.Decided || f.Agreed != 'b' || f.First.Strain != f.Last.Strain || f.Last.Level != '3' ||
        f.First.Strain < 'h' || f.LastLen < 3 || AdjPts < 13 || ContractStrain() >= f.Last.Strain ||
        !OpponentsHoldUndoubled() || ContractLevelChar() != '4')
        return false;
    return ChooseAndAgree(f, f.Last.Strain);
}

bool OutbidInLongAgreedSuit(Frame& f)
{
    if (f.Decided || ContractLevelChar() != '4' || PartnerHoldsContract() || !OppsOvercalled() ||
        f.Agreed <= ContractStrain() || f.Agreed != f.Last.Strain || f.Last.Strain != f.First.Strain ||
        f.LastLen < 5 || LastSuitCard(2) < kJack || IsSideVul())
        return false;
    return Choose(f, 0, f.Agreed);
}

bool OutbidAfterCueBid(Frame& f)
{
    const bool length = f.LastLen >= 6 || (f.LastLen == 5 && (f.First.Strain > 'c' || IsConvOn("ACOLF")));
    const bool theirFit = OppAgreedSuit() == f.Second.Strain || OppSecondBidNow().Strain == f.OppFirst.Strain;
    if (f.Decided || AdjPts < 13 || ContractLevelChar() != '4' || f.First.Strain != f.Last.Strain ||
        f.Second.Strain != f.OppSuit || PartnerHoldsContract() || !OppsOvercalled() || !length ||
        LastSuitCard(2) < kTen || (AdjPts < 16 && IsSideVul()) || !theirFit)
        return false;
    return ChooseAndAgree(f, f.Last.Strain);
}

bool OutbidTheirFourLevelRaise(Frame& f)
{
    const bool length = f.LastLen >= 4 || (f.LastLen == 3 && LastSuitCard(1) >= kQueen);
    if (f.Decided || !IsGameReached() || !OpponentsHoldUndoubled() || ContractLevelChar() != '4' || AdjPts < 14 ||
        OppSecondBidNow().Level != '4' || !length || (AdjPts < 16 && IsSideVul()) ||
        f.Last.Strain != f.First.Strain || ContractStrain() >= f.Last.Strain)
        return false;
    return ChooseAndAgree(f, f.Last.Strain);
}

bool LongSuitOverPartnersGame(Frame& f)
{
    if (f.Decided || !IsGameReached() || f.LongSuit <= 0 || f.LastLen != 0 || f.Last.Strain != f.First.Strain ||
        f.LongLetter <= f.First.Strain || ContractLevelChar() != '4' || AdjPts < 13 || !PartnerHoldsContract() ||
        LongSuitScore(f.LongLen) < 10)
        return false;
    return Choose(f, 0, f.LongLetter);
}

bool AceAskWithKingsAndQueens(Frame& f)
{
    if (f.Decided || ContractLevelChar() != '4' || f.OppFirst.By != ' ' || !PartnerHoldsContract() || AdjPts < 13 ||
        f.Second.Level != '1' || f.Agreed < 'h' || CountKings() < 3 || CountQueens() < 2 || IsConvOn("SplinterF") ||
        AceAskUnsuitable())
        return false;
    return AskForAces(f);
}

bool NotrumpSlamOverThreeNotrump(Frame& f)
{
    if (f.Decided || f.OppFirst.By != ' ' || !CallIs(f.Last, '3', 't') || f.Second.Level != '1' || HCP < 13 ||
        !PartnerHoldsContract() || !IsBalanced() || !IsConvOn("ACOLF"))
        return false;
    return Choose(f, HCP >= 16 ? '7' : '6', 't');
}

bool OutbidWithVoidInTheirSuit(Frame& f)
{
    if (f.Decided || ContractLevelChar() != '4' || PartnerHoldsContract() || ContractDoubled() ||
        BidderHoldsContract() || SideOvercaller() != PartnerLetter() || f.First.Level != '2' ||
        WeakJumpOvercaller != ' ' || f.LastLen < 3 || f.Last.Level != '4' || f.Agreed != f.Last.Strain ||
        OppAgreedSuit() == 'b' || !FirstVoidIsStrain(OppAgreedSuit()) || AdjPts < 12)
        return false;
    return ChooseFixed(f, 0, f.Agreed);
}

constexpr Rule kRunB[] = {
    SlamInRaisedMinor,        AceAskWithLongMajor,      ControlCueBidInMajorGame,    AceAskWithTopTrump,
    AgreedSuitWithNoAce,      FitForThriceBidSuit,      PassPartnersNotrumpGame,     CompeteInAgreedSuit,
    SecondSuitOverPartnersNotrump, CompeteOverWeakJump, CompeteShortInTheirSuit,     AceAskOverThreeLevelJump,
    AceAskAfterGameRaise,     BackToFirstMajor,         SlamMoveWithSevenCards,      OutbidTheirGameWithFourCards,
    OutbidTheirGameInRebidMajor, OutbidInLongAgreedSuit, OutbidAfterCueBid,          OutbidTheirFourLevelRaise,
    LongSuitOverPartnersGame, AceAskWithKingsAndQueens, NotrumpSlamOverThreeNotrump, OutbidWithVoidInTheirSuit,
};

} // namespace

void FourthCallContinuationRunB(FourthCallContinuationFrame& f)
{
    if (TryInOrder(f, kRunB)) return;
    ContinuationGameBlock(f);
}

} // namespace kestrix::fourth_call
