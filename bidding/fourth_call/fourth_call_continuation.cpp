// The continuation of the fourth call, tried inside the weak-hand run: its
// entry values, the order of its runs and blocks, its first run (slam moves
// once a suit is agreed, limit raises to game, competing over the
// opponents' bids and new-suit rebids) and its final rule after the side's
// 2NT rebid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_tests.h"

namespace kestrix::fourth_call {

namespace {

using Frame = FourthCallContinuationFrame;

bool HeldByNeitherPartnerNorSelf() { return !PartnerHoldsContract() && !BidderHoldsContract(); }
bool NotDoubleOrRedouble(const TCallRec& c) { return c.By != 'Z' && c.By != 'D'; }

// A rule's call: level (0 keeps the level under construction) and strain.
void Name(Frame& f, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    f.Strain = strain;
    f.Decided = true;
}

void Ask(Frame& f) { StartAceAsk(f.Decided, f.Strain); }

// A long solid suit, two aces and a short suit outside theirs: Gerber.
void GerberWithSolidSuit(Frame& f)
{
    const bool shortOutsideTheirs = (HasSingleton() && !HasSingletonKQJ() && SuitOfLength(1) != f.OppSuit) ||
                                    (HasVoid() && SuitOfLength(0) != f.OppSuit);
    if (f.Decided || f.OppSuit == ' ' || !PartnerHoldsContract() || f.LongLen < 7 ||
        RankAt(f.LongSuit, 3) != kQueen || CountAces() < 2 || ContractLevelChar() >= '4' || !CallIs(f.Last, '2', 't') ||
        AdjPts < 19 || !shortOutsideTheirs)
        return;
    SetSideAgreedSuit(f.Second.Strain);
    SwitchSideToGerber();
    Ask(f);
}

// Partner's limit raise over the side's cue bid, with first-round control of
// their suit: ace ask.
void AceAskOverLimitRaise(Frame& f)
{
    const WideChar theirs = f.OppFirst.Strain;
    const bool controlsTheirs = (HasSingleton() && SuitOfLength(1) == theirs && CardOfStrain(theirs, 1) == kAce) ||
                                (HasVoid() && SuitOfLength(0) == theirs);
    if (f.Decided || f.TwoOverOne || !IsConvOn("LmtRF") || f.OppSuit == ' ' || !PartnerHoldsContract() ||
        f.Agreed < 'h' || f.Second.Strain != theirs || f.Second.Level <= f.OppFirst.Level || CountAces() < 2 ||
        ContractLevelChar() >= '4' || f.Agreed != f.Last.Strain || AdjPts < 16 || !controlsTheirs ||
        AceAskUnsuitable())
        return;
    Ask(f);
}

// A passed hand's three-card major raise with a short suit: pass.
void PassedHandStopsBelowGame(Frame& f)
{
    if (f.Decided || f.TwoOverOne || ContractLevelChar() >= '4' ||
        !(IsConvOn("LmtRF") || f.Second.Strain == f.OppFirst.Strain) || f.First.Strain < 'h' || AdjPts >= 15 ||
        f.OppSuit == ' ' || f.OppFirst.Level >= '3' || f.FirstLen != 3 || IsConvOn("ACOLF") || !HasShortSuit() ||
        f.Agreed != f.Last.Strain || !IsPassedHand())
        return;
    f.PassWanted = true;
}

void GameInFirstMajor(Frame& f)
{
    const TCallRec& c = CurrentContract();
    const bool support = f.FirstLen >= 4 || (f.FirstLen == 3 && f.OppSuit != ' ' && f.OppFirst.Level < '3' &&
                                             !IsConvOn("ACOLF") && HasShortSuit());
    if (f.Decided || f.TwoOverOne || !(c.Level < '4' || (c.Level == '4' && c.Strain < f.First.Strain)) ||
        !IsConvOn("LmtRF") || f.First.Strain < 'h' || AdjPts < 13 || !support)
        return;
    Name(f, '4', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    if (c.Level == '3' && c.Strain < f.First.Strain) MarkJumpShift(f.First.Strain);
    LevelFixedF = true;
}

// Over their bid at game after partner's notrump: the seven-card suit,
// whatever an earlier rule chose.
void SevenCardSuitOverNotrumpGame(Frame& f)
{
    if (!IsCallStrainLetter(f.OppSuit) || f.SevenSuit == '0' || !IsGameReached() || f.Last.Strain != 't' ||
        f.LongSuit >= 3)
        return;
    Name(f, '1', f.SevenSuit);
    LevelFixedF = true;
}

void NewBidOverTheirContract(Frame& f)
{
    TCallRec oppSecond = kEmptyCall;
    OppSecondBid(oppSecond);
    const bool twoSuitedOverTheirs = SecondFiveCardSuit() != '0' && f.Last.Strain == f.OppFirst.Strain &&
                                     OppOvercaller() != ' ' && oppSecond.Strain == f.OppFirst.Strain;
    if (f.Decided || f.Last.Strain == f.First.Strain || f.Last.Strain == 't' || f.Last.Level < '3' ||
        !NotDoubleOrRedouble(f.Last) || ContractLevelChar() > '4' || !HeldByNeitherPartnerNorSelf() ||
        !IsCallStrainLetter(f.OppSuit) || AdjPts < 13 || f.LongLen >= 7 || IsSideVul() || twoSuitedOverTheirs)
        return;
    RespondNewBdGeneral(f.Decided, f.Strain);
}

void LongSuitOverTheirGame(Frame& f)
{
    const WideChar theirAgreed = OppAgreedSuit();
    const bool notOurs = f.Agreed == 'b' || f.Agreed != f.Last.Strain || theirAgreed == 'b';
    const bool lowerUnagreedRebid = f.Agreed == 'b' && f.LongLetter < ContractStrain() &&
                                    f.Last.Strain == f.First.Strain && theirAgreed != 'b';
    if (!Prefs.Advanced || !NotDoubleOrRedouble(f.Last) || !IsGameReached() || !HeldByNeitherPartnerNorSelf() ||
        !IsCallStrainLetter(f.OppSuit) || AdjPts < 13 || f.LongLen < 6 || IsSideVul() || !notOurs ||
        lowerUnagreedRebid || f.Decided)
        return;
    Name(f, '1', f.LongLetter);
}

void SacrificeInAgreedSuit(Frame& f)
{
    const bool longSuit = (f.SevenSuit != '0' && RankAt(f.LongSuit, 3) >= kTen) ||
                          (f.LongLen >= 6 && RankAt(f.LongSuit, 4) >= kTen);
    if (f.Decided || !Prefs.Advanced || AdjPts < 8 || !IsGameReached() || ContractLevelChar() > '4' ||
        f.First.Strain > 'd' || f.OppFirst.Strain > 'd' || !HeldByNeitherPartnerNorSelf() || f.Agreed == 'b' ||
        f.Agreed <= ContractStrain() || !IsOppVul() || !longSuit)
        return;
    Name(f, '1', f.Agreed);
    LevelFixedF = true;
}

bool CheapUndisturbedContract(const Frame& f, WideChar maxLevel)
{
    return f.Agreed == 'b' && AdjPts >= 11 && ContractLevelChar() <= maxLevel && !OppJumpBid() &&
           !OppJumpShifted() && ContractStrain() <= 'h' && !PartnerHoldsContract() && f.First.Strain == f.Third.Strain;
}

// Over their notrump, the second five-card suit of a two-suiter.
void SecondSuitOverTheirNotrump(Frame& f)
{
    const WideChar second = SecondFiveCardSuit();
    // A hand with no second five-card suit has no strain to name.
    if (f.Decided || !CheapUndisturbedContract(f, '2') || f.OppFirst.Strain != 't' || f.LastLen >= 3 ||
        !(TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0') || second == f.OppSuit || !IsSuitStrain(second))
        return;
    Name(f, 0, second);
    LevelFixedF = true;
}

void RaisePartnersLastSuit(Frame& f)
{
    const TCallRec& c = CurrentContract();
    const bool roomAtThree = c.Level == '3' && c.Strain < f.Last.Strain &&
                             (HCP >= 10 || f.OppSuit == ' ' || f.OppFirst.Strain == f.OppSuit);
    if (f.Decided || !Prefs.Advanced || !CheapUndisturbedContract(f, '3') || f.LastLen < 2 ||
        !(c.Level <= '2' || roomAtThree))
        return;
    if (AdjPts >= 14 && f.Last.Strain >= 'h') {
        Name(f, '4', f.Last.Strain);
        if (f.Last.Level == '2') MarkSideJumpBid();
    } else {
        Name(f, '1', f.Last.Strain);
    }
    SetSideAgreedSuit(f.Last.Strain);
    LevelFixedF = true;
}

using Rule = void (*)(Frame&);
constexpr Rule kRunA[] = {
    GerberWithSolidSuit,   AceAskOverLimitRaise,    PassedHandStopsBelowGame, GameInFirstMajor,
    SevenCardSuitOverNotrumpGame, NewBidOverTheirContract, LongSuitOverTheirGame, SacrificeInAgreedSuit,
    SecondSuitOverTheirNotrump, RaisePartnersLastSuit,
};

bool TwoNotrumpBlockApplies(const Frame& f)
{
    return !f.Decided && !f.PassWanted && f.Second.Strain != 't' && CallIs(f.Third, '2', 't') &&
           f.First.Strain < 't' && TotalPts >= 9 && AdjPts < 19;
}

bool RunDApplies(const Frame& f)
{
    const bool nineWithTwoLevelThird = f.Third.Level == '2' && f.First.Strain < f.Third.Strain && TotalPts == 9 &&
                                       f.Third.Strain != 't';
    return !f.Decided && !f.PassWanted && f.Second.Strain != 't' && (TotalPts > 9 || nineWithTwoLevelThird);
}

} // namespace

void LoadContinuationValues(Frame& f)
{
    SideFirstBid(f.First);
    f.SevenSuit = SevenCardSuit();
    f.OppSuit = OppLastSuit();
    SideLastCall(f.Last);
    f.FirstLen = LenInSideFirstBidSuit();
    f.LongLen = LongestSuitLen();
    OppFirstBid(f.OppFirst);
    f.Agreed = SideAgreedSuit();
    f.LongSuit = LongestSuit();
    SideThirdBid(f.Third);
    LenInSideLastCallSuit(f.LastLen);
    SideSecondBid(f.Second);
    f.LastSuit = SideLastCallSuit();
    f.Losers = LosingTricksX2();
    f.TwoOverOne = SideTwoOverOne();
    f.SuitDone = false;
    f.LongLetter = SuitToLetter(f.LongSuit);
}

void FourthCallContinuationRunA(Frame& f)
{
    for (Rule rule : kRunA) rule(f);
}

void FourthCallContinuationFinalRule(Frame& f)
{
    if (f.Decided || !CallIs(f.Last, '2', 't') || !LhoHasPassed()) return;
    const WideChar second = f.Second.Strain;
    CurSuit = LetterToSuit(second);
    if (SuitLenOfCurSuit() >= 6) {
        const bool minor = second <= 'd';
        WideChar level = '3';
        if (minor) level = TotalPts >= 9 ? '5' : '4';
        else level = TotalPts >= 6 ? '4' : '3';
        Name(f, level, second);
        LevelFixedF = true;
        return;
    }
    // The chooser's strain is taken only when it found one.
    WideChar unbid = f.Strain;
    if (PickUnbidSuit(second, unbid)) {
        Name(f, 0, unbid);
        LevelFixedF = true;
    }
}

void FourthCallContinuation(bool& decided, bool& passWanted, bool& stopNow, WideChar& strain)
{
    Frame f{decided, passWanted, stopNow, strain};
    LoadContinuationValues(f);
    FourthCallContinuationRunA(f);
    FourthCallContinuationRunB(f);
    FourthCallContinuationRunC(f);
    if (TwoNotrumpBlockApplies(f)) FourthCallContinuation2NTBlock(f);
    else if (RunDApplies(f)) FourthCallContinuationRunD(f);
    FourthCallContinuationFinalRule(f);
}

} // namespace kestrix::fourth_call
