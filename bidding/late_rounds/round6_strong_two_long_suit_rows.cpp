// The round-six decider's strong two-club block, second part: the long
// suit without a fit (a block of its own), the slam moves with shortness,
// the transfer and notrump sequences of the strong two, and the closing
// pass that ends every hand the block has not placed.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/round6_slam_rows.h"
#include "bidding/notrump/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/conventions.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;

bool Agreed(const Round6Frame& f) { return f.Agreed != 'b'; }
bool ThirdNotFifth(const Round6Frame& f) { return f.Third.Strain != f.Fifth.Strain; }
bool LastAtFourInSuit(const Round6Frame& f) { return f.Last.Level == '4' && f.Last.Strain != 't'; }
bool ThreeAcesOrTwoWithVoid() { return CountAces() >= 3 || (CountAces() == 2 && HasVoid()); }
// The top of two equally long suits, when it holds six or more cards ('0'
// none).
WideChar EqualLongSuitOfSix()
{
    const WideChar top = TopOfEqualLongSuits();
    return top != '0' && LengthOfStrain(top) >= 6 ? top : '0';
}
// The hand's high-card points in a suit; the suit cursor stays on it.
i32 PointsInStrain(WideChar strain)
{
    if (!IsSuitStrain(strain)) return 0;
    CurSuit = LetterToSuit(strain);
    return CurSuitHCP();
}

// ---- A long suit without a fit for partner's suit: one of the block's
// steps always applies, and the call is made at its end.

bool LongSuitBlockOpen(const Round6Frame& f)
{
    if (Agreed(f) || f.SecondNo <= 0 || HandSuitLen(f.SecondNo) > 1 || f.LastLen >= 2) return false;
    if (f.Second.Strain == 'd' && f.Second.Level < '3') return false;
    return ContractLevelChar() <= '4' && (f.LongLen >= 6 || EqualLongSuitOfSix() != '0');
}

// The strain the long-suit block bids (its level already set), or a pass
// ('p').
WideChar LongSuitBlockStrain(Round6Frame& f)
{
    const bool threeNotrump = CallIs(f.Last, '3', 't') && ContractLevelChar() == '3';
    if (f.LongLen == 6 && ThirdNotFifth(f) && HCP < 19 && threeNotrump && !HasVoid() && f.Second.Strain != f.Last.Strain) return 'p';
    const bool goodLongSuit = f.LongLen >= 6 && CardOfStrain(f.LongLetter, 3) >= kTen;
    if (goodLongSuit && threeNotrump && f.LongSuit >= 3 && HCP >= 19 && !SideStrongTwoAuction() && CountAces() >= 2 && ShortInStrain(f.Second.Strain)) {
        SwitchSideToGerber();
        f.AskForAces();
        return f.Strain;
    }
    const bool majorRepeated = IsMajorStrain(f.Last.Strain) && f.Second.Strain == f.Fourth.Strain && f.Fourth.Strain == f.Last.Strain;
    if (f.LongLen < 8 && f.LongSuit >= 3 && majorRepeated && LengthOfStrain(f.Last.Strain) == 0 && ContractLevelChar() == '4' &&
        AdjPts < 29)
        return 'p';
    if (goodLongSuit) {
        // The nine or better fifth: the card nine itself counts.
        const bool slam = CountAces() >= 2 && ((AdjPts >= 28 && CardOfStrain(f.LongLetter, 5) >= kNine) ||
                                               (AdjPts >= 25 && CardOfStrain(f.LongLetter, 4) == kJack && !SideStrongTwoAuction() && ShortInStrain(f.Second.Strain)));
        if (slam) {
            Auction.NewLevel = '6';
            MarkJumpShift(f.LongLetter);
        }
        return f.LongLetter;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0') {
        const i32 fifthPoints = PointsInStrain(f.Fifth.Strain);
        return fifthPoints > PointsInStrain(top) ? f.Fifth.Strain : top;
    }
    const bool secondRepeated = f.Second.Strain == f.Fourth.Strain && f.Fourth.Strain == f.Last.Strain && f.Last.Strain != 't';
    if (AdjPts >= 24 && secondRepeated && HasVoid() && CountAces() >= 2 && FindNewSuitToBid() != 'b') {
        SetSideAgreedSuit(f.Second.Strain);
        Auction.NewLevel = '6';
        return f.Second.Strain;
    }
    return 'p';
}

bool LongSuitWithoutSupport(Round6Frame& f)
{
    if (!LongSuitBlockOpen(f)) return false;
    const WideChar strain = LongSuitBlockStrain(f);
    if (!f.Decided) {
        if (strain == 'p')
            f.PassAndSetDecided();
        else
            BidKept(f, strain);
    }
    f.Decided = true;
    return true;
}

bool PartnersRepeatedMinorPreference(Round6Frame& f)
{
    if (SideStrongTwoAuction() || ContractLevelChar() <= '3' || Agreed(f) || !ThirdNotFifth(f) || f.Second.Strain != f.Fourth.Strain) return false;
    if (f.Last.Strain == f.Second.Strain || f.Second.Strain >= 'h' || TopOfEqualLongSuits() == '0' || LenInSideSecondBidSuit() < 1) return false;
    if (LengthOfStrain(f.Third.Strain) >= 6 || ContractLevelChar() >= '6') return false;
    SetSideAgreedSuit(f.Second.Strain);
    BidKept(f, f.Second.Strain);
    return true;
}

bool StaymanLongSuitSlamTry(Round6Frame& f)
{
    if (Agreed(f) || !f.StaymanUsed || f.Second.Strain != 't' || f.Last.Strain >= 'h' || ContractLevelChar() > '4') return false;
    if (f.LastLen >= 4 || f.LongLen < 6 || IsGameReached()) return false;
    if (HCP >= 20 && AdjPts >= 25 && CountAces() >= 2 && VoidOrSmallSingleton() &&
        (StrainCardBelow(f.Last.Strain, 1, kAce) || CountAces() == 3))
        Auction.NewLevel = '6';
    BidKept(f, f.LongLetter);
    return true;
}

bool FiveLevelRaiseWithVoidAndKing(Round6Frame& f)
{
    if (f.SideCue || !NoAceAskUnderWay() || SideStrongTwoAuction() || !Agreed(f) || !ContractIs('5', f.Agreed) || !HasVoid()) return false;
    if (!(HasSingleton() || HasTwoVoids()) || AdjPts < 24 || CardOfStrain(f.Last.Strain, 2) != kKing || CountAces() < 2) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool FiveLevelRaiseWithSingletonAce(Round6Frame& f)
{
    if (f.SideCue || !Agreed(f) || SideStrongTwoAuction() || !ContractIs('5', f.Agreed) || !NoAceAskUnderWay() || AdjPts < 25) return false;
    if (CountAces() < 3 || f.LongLetter != f.Agreed || f.LongLen < 6 || CardOfStrain(f.LongLetter, 3) != kQueen) return false;
    if (!HasSingleton() || CardOfStrain(SuitOfLength(1), 1) != kAce) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool FifthSuitMajorWithVoid(Round6Frame& f)
{
    if (f.SideCue || Agreed(f) || f.Third.Strain >= 'h' || !IsMajorStrain(f.Fifth.Strain)) return false;
    if (LengthOfStrain(f.Fifth.Strain) < 5 || CardOfStrain(f.Fifth.Strain, 3) != kQueen || !SideStrongTwoAuction() || ContractLevelChar() != '3') return false;
    if (!NoAceAskUnderWay() || f.LongLen < 6 || !CallIs(f.Last, '3', 't') || !HasVoid()) return false;
    BidKept(f, f.Fifth.Strain);
    return true;
}

bool JumpSlamWithVoidAndTrumpKing(Round6Frame& f)
{
    if (f.SideCue || !Agreed(f) || f.Third.Strain != f.Agreed || !ThirdNotFifth(f) || SideStrongTwoAuction() || ContractLevelChar() != '4') return false;
    if (!NoAceAskUnderWay() || !CallIs(f.Last, '4', f.Agreed) || AdjPts < 25) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Second.Strain == f.Agreed || f.Fourth.Strain == f.Agreed) return false;
    if (!HasVoid() || CountAces() < 2 || !HasTrumpKing()) return false;
    MarkSideJumpBid();
    BidAt(f, '6', f.Agreed);
    return true;
}

bool OwnGrandSlamForceGoesOn(Round6Frame& f)
{
    if (BlackwoodAsker != 'b' || GrandSlamForceBidder != BidLetter || TransferDoneF || BidderHoldsContract()) return false;
    if (!Agreed(f) || ContractStrain() == f.Agreed) return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

bool CueBidderSlamWithThreeAcesAndVoid(Round6Frame& f)
{
    if (!f.SideCue || AdjPts < 20 || !Agreed(f) || !LastIsAgreed(f) || ContractLevelChar() >= '6' || CountAces() != 3) return false;
    if (!HasVoid() || SideStrongTwoAuction()) return false;
    BidAt(f, AdjPts >= 25 && CountKings() == 3 && HasTrumpQueen() ? '7' : '6', f.Agreed);
    return true;
}

bool AceAskWithThreeAces(Round6Frame& f)
{
    if (!Agreed(f) || SideStrongTwoAuction() || CountAces() < 3 || !(AdjPts >= 25 || (AdjPts >= 21 && HasSingletonNotHonour()))) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool TransferMajorChoice(Round6Frame& f)
{
    if (Agreed(f) || !SideStrongTwoAuction() || IsGameReached() || AdjPts < 23 || !TransferDoneF) return false;
    if (!IsMajorStrain(f.Last.Strain) || !IsMajorStrain(f.Fifth.Strain)) return false;
    const WideChar strain = f.LastLen == 0 || LengthOfStrain(f.Fifth.Strain) >= f.LastLen ? f.Fifth.Strain : f.Last.Strain;
    SetSideAgreedSuit(strain);
    BidKept(f, strain);
    return true;
}

bool RaiseOfPartnersSuitBelowGame(Round6Frame& f)
{
    if (Agreed(f) || !SideStrongTwoAuction() || IsGameReached() || AdjPts < 25 || TransferDoneF || f.LastLen < 2) return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (AdjPts >= 27 && CardOfStrain(f.Last.Strain, 2) == kKing && CountAces() == 4) Auction.NewLevel = '6';
    BidKept(f, f.Last.Strain);
    return true;
}

bool MajorSixOverTwoNotrumpResponse(Round6Frame& f)
{
    if (f.SideCue || f.Agreed < 'h' || !NoAceAskUnderWay() || SideStrongTwoAuction() || !CallIs(f.Second, '2', 't')) return false;
    if (!CallIs(f.Last, '5', f.Agreed) || AdjPts < 25 || TransferDoneF || !ThirdNotFifth(f) || CountAces() < 3 || !HasTrumpKing())
        return false;
    BidKept(f, f.Last.Strain);
    return true;
}

// Partner's notrump after a transfer in the strong two auction.
bool StrongTwoTransferNotrump(const Round6Frame& f, WideChar level)
{
    return !f.SideCue && !Agreed(f) && NoAceAskUnderWay() && SideStrongTwoAuction() && CallIs(f.Last, level, 't') && TransferDoneF && ThirdNotFifth(f);
}

bool FifthSuitFitOverThreeNotrump(Round6Frame& f)
{
    if (!StrongTwoTransferNotrump(f, '3') || AdjPts < 22 || LengthOfStrain(f.Fifth.Strain) < 4) return false;
    SetSideAgreedSuit(f.Fifth.Strain);
    BidKept(f, f.Fifth.Strain);
    return true;
}

bool BalancedNotrumpOverFiveNotrump(Round6Frame& f)
{
    if (!StrongTwoTransferNotrump(f, '5') || AdjPts >= 24 || LengthOfStrain(f.Fifth.Strain) >= 4) return false;
    if (CountStoppedSuits(true) != 4 || IsNot4333()) return false;
    BidKept(f, 't');
    return true;
}

bool SuitOverFiveNotrump(Round6Frame& f)
{
    if (!StrongTwoTransferNotrump(f, '5') || AdjPts < 23) return false;
    const bool fifthFit = LengthOfStrain(f.Fifth.Strain) >= 3;
    if (!fifthFit && f.LongSuit <= 0) return false;
    if (fifthFit) SetSideAgreedSuit(f.Fifth.Strain);
    BidKept(f, fifthFit ? f.Fifth.Strain : f.LongLetter);
    return true;
}

bool FiveLevelRaiseWithShape(Round6Frame& f)
{
    if (SideStrongTwoAuction() || AdjPts < 24 || !ContractByPartnerIs('5', f.Agreed) || !Agreed(f) || !ThirdNotFifth(f)) return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Last.Strain == f.Second.Strain || f.LongLetter != f.Agreed) return false;
    if (CardOfStrain(f.LongLetter, 4) != kJack || CountAces() < 2 || !TwoShortSuits()) return false;
    BidKept(f, f.Agreed);
    return true;
}

// A fit for the transfer suit: four cards, or three headed by the queen.
bool FifthSuitFit(const Round6Frame& f)
{
    const i32 len = LengthOfStrain(f.Fifth.Strain);
    return len >= 4 || (len == 3 && CardOfStrain(f.Fifth.Strain, 1) >= kQueen);
}

bool SlamInTransferSuitOverFiveNotrump(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || !TransferDoneF || f.LongLen >= 5 || !ContractByPartnerIs('5', 't') || Agreed(f)) return false;
    if (f.Third.Strain != 't' || f.Fifth.Strain == 't' || !FifthSuitFit(f) || CountAces() < 2) return false;
    SetSideAgreedSuit(f.Fifth.Strain);
    BidAt(f, '6', f.Fifth.Strain);
    return true;
}

bool TransferSuitOverThreeNotrump(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || !TransferDoneF || !ContractByPartnerIs('3', 't') || Agreed(f) || f.Third.Strain != 't' || f.Fifth.Strain == 't')
        return false;
    if (!(LengthOfStrain(f.Fifth.Strain) >= 4 || (f.Fifth.Strain >= 'h' && FifthSuitFit(f)))) return false;
    SetSideAgreedSuit(f.Fifth.Strain);
    BidKept(f, f.Fifth.Strain);
    return true;
}

// Slam in the agreed suit; a jump from the four level is marked.
void AgreedSlamMarkingJump(Round6Frame& f)
{
    if (ContractLevelChar() == '4') MarkSideJumpBid();
    BidAt(f, '6', f.Agreed);
}

bool LongTrumpsSlamWithVoid(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || !Agreed(f) || TransferDoneF || AdjPts < 25 || f.Fourth.Strain == 't' || ContractStrain() != f.Agreed) return false;
    if (f.LongLen < 8 || LongSuitScore(f.LongLen) < 12 || CountAces() < 2 || !HasVoid()) return false;
    AgreedSlamMarkingJump(f);
    return true;
}

bool SlamWithShapeOverNotrumpResponse(Round6Frame& f)
{
    if (SideStrongTwoAuction() || !Agreed(f) || f.Second.Strain != 't' || TransferDoneF || AdjPts < 20 || f.Fourth.Strain == 't') return false;
    if (ContractStrain() != f.Agreed || CountAces() < 2 || !StrainCardBelow(f.Fourth.Strain, 1, kAce)) return false;
    if (!((HasVoid() && HasSingleton()) || TwoOrMoreVoids() || (TwoOrMoreSingletons() && CountAces() >= 3))) return false;
    AgreedSlamMarkingJump(f);
    return true;
}

bool TransferFitOverPartnersFour(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || HCP >= 25 || AdjPts < 25 || CurrentContract().Level != '4' || !PartnerHoldsContract() || Agreed(f)) return false;
    if (f.Third.Strain != 't' || f.Fourth.Strain == 't' || f.LastLen < 3 || CountAces() < 3 || !TransferDoneF) return false;
    if (CountAces() == 4 && LengthOfStrain(f.Fifth.Strain) + 1 == f.LastLen) {
        MarkJumpShift('t');
        SetSideCallFlag();
        ConsultManualIfOn();
        BidAt(f, '5', 't');
        f.ReturnNow = true;
        return true;
    }
    if (f.Last.Strain >= 'h') {
        f.PassAndReturn();
        return true;
    }
    SetSideAgreedSuit(f.Last.Strain);
    BidKept(f, f.Last.Strain);
    return true;
}

bool LongSuitSlamOverRepeatedSuit(Round6Frame& f)
{
    if (SideStrongTwoAuction() || Agreed(f) || f.Second.Strain == 't' || f.Last.Strain != f.Fourth.Strain || f.Fourth.Strain != f.Second.Strain) return false;
    if (f.LongLen < 7 || LongSuitScore(f.LongLen) < 11) return false;
    BidAt(f, '6', f.LongLetter);
    return true;
}

bool LongSuitWithVoidInPartnersSuit(Round6Frame& f)
{
    if (SideStrongTwoAuction() || Agreed(f) || f.Second.Strain == 't' || f.Last.Strain != f.Fourth.Strain || f.Fourth.Strain == f.Second.Strain) return false;
    if (f.LastLen != 0 || f.LongLen < 7 || LongSuitScore(f.LongLen) < 10) return false;
    if (CardOfStrain(f.LongLetter, 4) == kJack && AdjPts >= 24) Auction.NewLevel = '6';
    BidKept(f, f.LongLetter);
    return true;
}

bool NotrumpWithUnshownStoppers(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || Agreed(f) || f.Second.Strain == 't' || f.Last.Strain != f.Fourth.Strain || f.Fourth.Strain == f.Second.Strain) return false;
    if (f.LastLen >= 3 || f.LongLen >= 8 || f.LastLen > 1 || ContractLevelChar() > '3' || CountStoppedUnshownSuits() < 2) return false;
    BidKept(f, 't');
    return true;
}

bool LongSuitSlamWithAllKings(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || !Agreed(f) || f.LastLen < 5 || !LastIsAgreed(f) || ContractLevelChar() > '5' || AdjPts < 33) return false;
    if (CountStoppedUnshownSuits() < 2 || CountAces() < 3 || CountKings() != 4 || CountQueens() < 3) return false;
    BidAt(f, '6', f.LongLetter);
    return true;
}

// Partner repeated the suit of the side's second bid; the hand raised it.
bool RaisedRepeatedSuit(const Round6Frame& f)
{
    return !SideStrongTwoAuction() && Agreed(f) && f.Second.Strain != 't' && LastIsAgreed(f) && f.Fourth.Strain == f.Second.Strain;
}

bool SlamWithLongTrumps(Round6Frame& f)
{
    if (!RaisedRepeatedSuit(f) || f.LastLen < 7 || f.LongLen < 7 || LongSuitScore(f.LongLen) < 10 || AdjPts < 25) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && StrainCardBelow(f.Last.Strain, 1, kAce) && HasTrumpQueen()))) return false;
    if (!HasTrumpKing() || (ContractByPartnerIs('6', f.Agreed) && AdjPts < 28)) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool SlamWithShortnessAtFive(Round6Frame& f)
{
    if (!RaisedRepeatedSuit(f) || f.LastLen < 5 || f.LongLen >= 7 || AdjPts < 22) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.Agreed > 'c')) || ContractLevelChar() != '5' || !TwoShortSuits()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool MinorRaiseAtFive(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || !IsMinorStrain(f.Agreed) || f.Second.Strain != f.Agreed || !LastIsAgreed(f) || f.Fourth.Strain == f.Second.Strain) return false;
    if (f.LastLen < 5 || AdjPts < 26 || !ThreeAcesOrTwoWithVoid() || ContractLevelChar() != '5') return false;
    BidKept(f, f.Agreed);
    return true;
}

bool LongMajorOverThreeNotrump(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || Agreed(f) || f.LongSuit <= 0 || !CallIs(f.Last, '3', 't') || f.Fourth.Strain != 'c') return false;
    if (!IsMajorStrain(f.LongLetter) || AdjPts >= 28 || !ThreeAcesOrTwoWithVoid()) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool ClubRaiseAtSix(Round6Frame& f)
{
    if (SideStrongTwoAuction() || !Agreed(f) || f.Second.Strain != 'c' || !LastIsAgreed(f) || f.Fourth.Strain != f.Second.Strain) return false;
    if (f.LastLen < 5 || AdjPts < 25) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && HasVoid() && StrainCardBelow(f.Last.Strain, 1, kAce)))) return false;
    if (ContractLevelChar() != '6' || !HasTrumpQueen() || CountKings() != 3) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool HigherOfTwoLongSuitsOverFour(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || Agreed(f) || !LastAtFourInSuit(f) || AdjPts >= 28 || f.Fourth.Strain != f.Last.Strain) return false;
    if (EqualLongSuitOfSix() == '0' || !ThreeAcesOrTwoWithVoid()) return false;
    BidKept(f, f.Second.Strain > f.Last.Strain ? f.Second.Strain : f.First.Strain);
    return true;
}

bool LongMinorOverFour(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || Agreed(f) || !LastAtFourInSuit(f) || TotalPts >= 25 || f.LastLen >= 2 || f.Fourth.Strain != f.Last.Strain) return false;
    if (f.LongSuit < 3 || f.LongLen < 8 || LongSuitScore(f.LongLen) < 11) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool MajorRaiseWithVoidAndSecondSuit(Round6Frame& f)
{
    if (f.Agreed < 'h' || SideStrongTwoAuction() || !LastIsAgreed(f) || AdjPts < 23 || ContractLevelChar() != '5' || f.SideCue) return false;
    if (!NoAceAskUnderWay() || CountAces() < 2 || !HasVoid()) return false;
    const WideChar twoSuiter = TwoSuiterLongSuit();
    if (twoSuiter == '0' || twoSuiter == f.Agreed || f.Fourth.Strain != f.Second.Strain || f.Second.Strain >= 'h') return false;
    BidKept(f, f.Agreed);
    return true;
}

bool TransferSuitOverPartnersFour(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || Agreed(f) || !LastAtFourInSuit(f) || f.Third.Strain != 't' || !TransferDoneF || AdjPts < 22) return false;
    if (f.Fourth.Strain == f.Last.Strain) return false;
    const WideChar strain = LengthOfStrain(f.Fifth.Strain) >= f.LastLen ? f.Fifth.Strain : f.Last.Strain;
    SetSideAgreedSuit(strain);
    if (strain < 'h' && AdjPts >= 25) Auction.NewLevel = '5';
    BidKept(f, strain);
    return true;
}

bool StrongTwoBlockPass(Round6Frame& f)
{
    f.PassAndSetDecided();
    return true;
}

constexpr Row kRows[] = {
    LongSuitWithoutSupport, PartnersRepeatedMinorPreference, StaymanLongSuitSlamTry,
    FiveLevelRaiseWithVoidAndKing, FiveLevelRaiseWithSingletonAce, FifthSuitMajorWithVoid,
    JumpSlamWithVoidAndTrumpKing, OwnGrandSlamForceGoesOn, CueBidderSlamWithThreeAcesAndVoid,
    AceAskWithThreeAces, TransferMajorChoice, RaiseOfPartnersSuitBelowGame,
    MajorSixOverTwoNotrumpResponse, FifthSuitFitOverThreeNotrump, BalancedNotrumpOverFiveNotrump,
    SuitOverFiveNotrump, FiveLevelRaiseWithShape, SlamInTransferSuitOverFiveNotrump,
    TransferSuitOverThreeNotrump, LongTrumpsSlamWithVoid, SlamWithShapeOverNotrumpResponse,
    TransferFitOverPartnersFour, LongSuitSlamOverRepeatedSuit, LongSuitWithVoidInPartnersSuit,
    NotrumpWithUnshownStoppers, LongSuitSlamWithAllKings, SlamWithLongTrumps,
    SlamWithShortnessAtFive, MinorRaiseAtFive, LongMajorOverThreeNotrump,
    ClubRaiseAtSix, HigherOfTwoLongSuitsOverFour, LongMinorOverFour,
    MajorRaiseWithVoidAndSecondSuit, TransferSuitOverPartnersFour, StrongTwoBlockPass,
};
static_assert(std::size(kRows) == 36);

} // namespace

bool Round6StrongTwoLongSuitRows(Round6Frame& f)
{
    for (const Row row : kRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
