// The round-six decider's strong two-club block, first part: the rows with
// an agreed suit (control checks, ace asks, slams and passes at game), the
// cue-bid continuations, the Stayman and transfer sequences and the long
// side suits, tried in order while nothing is decided.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round6_slam_rows.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round6Frame>;

bool Agreed(const Round6Frame& f) { return f.Agreed != 'b'; }
// With partner's notrump over a transfer, at most two cards in the agreed
// suit.
bool ShortAgreedOverTransferNotrump(const Round6Frame& f)
{
    return !(ContractIs('3', 't') && TransferDoneF) || LengthOfStrain(f.Agreed) <= 2;
}
bool ThirdNotFifth(const Round6Frame& f) { return f.Third.Strain != f.Fifth.Strain; }
// Game is reached, few losers and every suit controlled for slam.
bool SlamControls(const Round6Frame& f)
{
    return IsGameReached() && f.Losers <= 4 && ClearControlledUncuedSuits() && KingOrVoidInEverySuit() && QueenOrVoidInThreeSuits();
}
WideChar SlamLevel(bool grand) { return grand ? '7' : '6'; }

bool NotrumpAskWithControls(Round6Frame& f)
{
    if (!Agreed(f) || f.SideCue || ContractLevelChar() > '5' || !SlamControls(f)) return false;
    BidAt(f, '5', 't');
    return true;
}

bool SlamAfterCueWithControls(Round6Frame& f)
{
    if (!LastIsAgreed(f) || !f.SideCue || ContractLevelChar() != '5' || !SlamControls(f)) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool PassWithVoidInFourthSuit(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || AdjPts >= 30 || CardOfStrain(f.Last.Strain, 3) != kQueen) return false;
    if (f.LongLen < 5 || f.LongLen >= 7 || !SideStrongTwoAuction() || !ThirdNotFifth(f) || SuitOfLength(0) != f.Fourth.Strain) return false;
    if (f.Fourth.Strain == 't' || CountAces() != 3 || f.Fourth.Strain == f.Agreed) return false;
    f.Round6Pass();
    return true;
}

bool AceAskWithThreeAcesAndTrumpQueen(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || !ShortAgreedOverTransferNotrump(f) || f.Losers > 6 || AdjPts < 25) return false;
    if (CardOfStrain(f.Last.Strain, 3) != kQueen || !SideStrongTwoAuction() || !ThirdNotFifth(f) || f.Fourth.Strain == f.Agreed || f.Fourth.Strain == 't')
        return false;
    if (CountAces() != 3 || !StrainCardBelow(f.Fourth.Strain, 1, kAce) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool SlamWithFourAcesAfterTransfer(Round6Frame& f)
{
    if (!Agreed(f) || !IsGameReached() || ContractLevelChar() >= '6' || !CallIs(f.Third, '3', 't') || !TransferDoneF) return false;
    if (LengthOfStrain(f.Agreed) < 3 || f.Losers > 8 || AdjPts < 27 || CountAces() != 4 || !SideStrongTwoAuction()) return false;
    if (f.Fifth.Strain != f.Agreed || f.Fourth.Strain == f.Agreed) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool JumpShifterSlamWithShortness(Round6Frame& f)
{
    if (!Agreed(f) || !IsGameReached() || !LastIsAgreed(f) || !SideStrongTwoAuction() || AdjPts < 24 || TransferDoneF) return false;
    if (CountAces() < 2 || !f.JumpShifted) return false;
    if (!(TwoOrMoreSingletons() || (HasVoid() && HasSingleton() && !HasSingletonKQJ()) || TwoOrMoreVoids())) return false;
    BidAt(f, '6', f.Agreed);
    MarkSideJumpBid();
    return true;
}

bool AcolMajorFiveLevelWithFourAces(Round6Frame& f)
{
    if (f.Agreed < 'h' || !ContractIs('5', f.Agreed) || AdjPts < 27 || CardOfStrain(f.Last.Strain, 4) < kTen) return false;
    if (CountAces() != 4 || !SideStrongTwoAuction() || !ThirdNotFifth(f) || f.Fourth.Strain == f.Agreed || !IsConvOn("ACOLF")) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool AceAskOverPartnersMajorGame(Round6Frame& f)
{
    if (!SideStrongTwoAuction() || HCP < 25 || !ContractByPartnerIs('4', f.Agreed) || f.Agreed < 'h' || f.Third.Strain != 't') return false;
    if (f.Second.Strain == f.Fourth.Strain || f.Last.Strain == f.Second.Strain || CountAces() < 2 || !TransferDoneF) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool MinorSlamTryOverPartnersFive(Round6Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || !SideStrongTwoAuction() || AdjPts < 25 || !ContractByPartnerIs('5', f.Agreed) || f.Third.Strain == 't') return false;
    if (f.Second.Strain == f.Fourth.Strain || !CallIs(f.Fourth, '3', 't') || CountAces() < 3 || TwoSuiterLongSuit() == '0') return false;
    BidKept(f, f.Agreed);
    return true;
}

bool SlamWithKingDoubletonInLastUncuedSuit(Round6Frame& f)
{
    if (!Agreed(f) || !SideStrongTwoAuction() || !ContractIs('5', f.Agreed) || AdjPts < 27 || CountAces() < 2) return false;
    if (CardOfStrain(f.Agreed, 3) != kQueen || !f.JumpShifted) return false;
    const WideChar kingDoubleton = KingDoubletonSuit();
    if (kingDoubleton == '0' || LetterToSuit(kingDoubleton) != SoleUncuedSuit()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool PassAtGameWithoutAllCues(Round6Frame& f)
{
    if (!Agreed(f) || ContractStrain() != f.Agreed || !IsGameReached() || (ContractIs('5', 't') && IsConvOn("RKCF"))) return false;
    if (!ShortAgreedOverTransferNotrump(f) || f.Losers < 2 || AdjPts >= 28 || AllSuitsCueBid() || !SideStrongTwoAuction()) return false;
    if (!ThirdNotFifth(f) || f.Fourth.Strain == f.Agreed) return false;
    f.Round6Pass();
    return true;
}

bool AceAskWithFewLosers(Round6Frame& f)
{
    if (!Agreed(f) || (CallIs(f.Fourth, '2', 't') && CountAces() != 4) || !IsGameReached() || f.Losers > 4) return false;
    if ((SideStrongTwoAuction() && AdjPts < 28) || AllSuitsCueBid() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool GrandSlamWithAllSuitsCued(Round6Frame& f)
{
    if (!Agreed(f) || !IsGameReached() || f.Losers > 4 || !AllSuitsCueBid() || !HasVoid() || CountKings() < 3) return false;
    if (f.LongLen < 7 || !HoldsQueen()) return false;
    BidAt(f, '7', f.Agreed);
    return true;
}

bool AceAskOverPartnersGameAfterNotrumpResponse(Round6Frame& f)
{
    if (f.Third.Strain != f.Agreed || !ThirdNotFifth(f) || !IsGameReached() || !SideStrongTwoAuction() || HCP < 25) return false;
    if (!ContractByPartnerIs('4', f.Agreed) || f.Agreed < 'h' || f.Third.Strain == 't' || !CallIs(f.Fourth, '2', 't')) return false;
    if (f.Last.Strain == f.Second.Strain || AdjPts < 30 || CountAces() != 4 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool PassOfPartnersGameAfterNotrumpResponse(Round6Frame& f)
{
    if (f.Third.Strain != f.Agreed || !ThirdNotFifth(f) || !IsGameReached() || f.Losers > 4 || !SideStrongTwoAuction()) return false;
    if (!LastIsAgreed(f) || !PartnerHoldsContract() || !CallIs(f.Fourth, '2', 't') || HCP >= 26 || f.LongLen >= 8) return false;
    f.Round6Pass();
    return true;
}

bool SlamWithControls(Round6Frame& f)
{
    if (!Agreed(f) || !IsGameReached() || f.Losers > 4) return false;
    if (!(AllSuitsCueBid() || (HasAceForCueBid() && HasVoid() && (!SideStrongTwoAuction() || (f.Losers <= 2 && f.Last.Strain != 't'))))) return false;
    WideChar strain = f.Agreed;
    const bool fourthLow = f.Fourth.Level == '2' || (CallIs(f.Fourth, '3', 'd') && !IsConvOn("BenjF"));
    if (SideStrongTwoAuction() && fourthLow && f.Fourth.Strain != 't' && f.Fourth.Strain != f.Agreed && CardOfStrain(f.Fourth.Strain, 2) == kKing &&
        f.LongLen < 7) {
        // Partner's suit with the king second becomes the agreed strain.
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(f.Fourth.Strain);
        strain = f.Fourth.Strain;
    }
    const bool grand = f.Losers == 0 || (!SideStrongTwoAuction() && AllSuitsCueBid() && AdjPts >= 32 && HasTrumpKing() && HasTrumpQueen()) ||
                       (f.LongLen >= 8 && !SideStrongTwoAuction() && AdjPts >= 24 && HasVoid() && (HasSingletonNotHonour() || TwoOrMoreVoids()) &&
                        CountAces() >= 2 && CardOfStrain(f.Agreed, 3) == kQueen);
    BidAt(f, SlamLevel(grand), strain);
    return true;
}

// Partner repeated a suit of the side's second bid over the agreed minor.
bool MinorAgreedOverRepeatedSuit(const Round6Frame& f)
{
    return IsMinorStrain(f.Agreed) && LastIsAgreed(f) && f.Second.Strain == f.Fourth.Strain && f.Second.Strain != 't' &&
           f.Second.Strain != f.Agreed && IsGameReached();
}

bool MinorPassWithVoidInPartnersSuit(Round6Frame& f)
{
    if (SideStrongTwoAuction() || AdjPts >= 28 || ContractLevelChar() != '5' || !MinorAgreedOverRepeatedSuit(f) || f.Losers < 6) return false;
    if (f.LongLen >= 8 || CountAces() != 3 || SuitOfLength(0) != f.Second.Strain || !(HasTrumpKing() || HasTrumpQueen())) return false;
    f.Round6Pass();
    return true;
}

bool MinorSlamWithAcesAndTrumpHonour(Round6Frame& f)
{
    if (ContractLevelChar() >= '6' || !MinorAgreedOverRepeatedSuit(f) || f.Losers > 6 || f.LongLen < 6) return false;
    if (!(CountAces() == 4 || (CountAces() == 3 && StrainCardBelow(f.Second.Strain, 1, kAce)))) return false;
    if (!(HasTrumpKing() || HasTrumpQueen())) return false;
    const bool grand = !SideStrongTwoAuction() && AdjPts >= 27 && HasTrumpKing() && HasTrumpQueen() && (HasVoid() || TwoOrMoreSingletons());
    BidAt(f, SlamLevel(grand), f.Agreed);
    return true;
}

bool StaymanPassOfThreeNotrump(Round6Frame& f)
{
    if (!f.StaymanUsed || !CallIs(f.Last, '3', 't') || f.Fifth.Strain != 's') return false;
    f.Round6Pass();
    return true;
}

bool TransferGameWithSupport(Round6Frame& f)
{
    if (!TransferDoneF || !CallIs(f.Last, '3', 't') || !Agreed(f) || ContractLevelChar() >= '4') return false;
    const i32 len = LengthOfStrain(f.Agreed);
    if (!(len >= 4 || (len == 3 && CardOfStrain(f.Agreed, 2) == kKing) || (len == 3 && IsMajorStrain(f.Agreed)))) return false;
    BidAt(f, '4', f.Agreed);
    return true;
}

bool LongSideSuitOverNotrump(Round6Frame& f)
{
    if (!Agreed(f) || ContractLevelChar() > '5' || f.LongLen < 6 || f.LongLetter == f.Agreed) return false;
    if (CardOfStrain(f.LongLetter, 3) != kQueen || SideStrongTwoAuction() || !(f.Second.Strain == 't' || f.Fourth.Strain == 't')) return false;
    BidAt(f, '1', f.LongLetter);
    return true;
}

bool GerberWithLongSuitAndVoid(Round6Frame& f)
{
    if (Agreed(f) || AdjPts < 28 || f.StaymanUsed || !SideStrongTwoAuction() || f.LongLen <= 6 || !CallIs(f.Last, '3', 't')) return false;
    if (f.Fourth.Strain == 't' || LongSuitScore(f.LongLen) < 10 || !HasVoid() || CountAces() != 3) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// The level allows the hand's second suit: below the four level for a
// major long suit, below five for a minor, or at that level when the second
// suit ranks above the contract's strain and below the third bid's.
bool SecondSuitRoom(const Round6Frame& f, WideChar limit)
{
    const WideChar level = ContractLevelChar();
    if (level < limit) return true;
    return level == limit && f.Third.Strain > f.HandSecondSuit && ContractStrain() < f.HandSecondSuit;
}

bool SecondSuitOfLongHand(Round6Frame& f)
{
    if (Agreed(f) || !SideStrongTwoAuction() || f.LongLen <= 6) return false;
    if (f.HandSecondSuit == 't' && ContractLevelChar() >= '4') return false;
    if (!SecondSuitRoom(f, f.LongSuit < 3 ? '4' : '5')) return false;
    BidAt(f, '1', f.HandSecondSuit);
    return true;
}

bool CueBidderPassWithWeakSuitWithoutAce(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue || !HasSingleton()) return false;
    if (!SideOpenedWeakTwo() || CountAces() != 3 || !SideStrongTwoAuction()) return false;
    const i32 suit = FirstSuitWithoutAce();
    if (suit == 0 || HandSuitLen(suit) < 3 || HandRank(suit, 2) >= kQueen) return false;
    f.Round6Pass();
    return true;
}

bool CueBidderSlamWithShortness(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue || !HasShortSuit()) return false;
    if (!SideOpenedWeakTwo() || CountAces() < 3 || !SideStrongTwoAuction()) return false;
    if (AdjPts < 24 ||
        (f.Agreed < 'h' && AdjPts <= 26 && CountAces() < 4 && !HasVoid() && IsGameReached() && HasAceSmallSideSuit())) {
        f.Round6Pass();
        return true;
    }
    BidAt(f, SlamLevel(AdjPts >= 29 && CountKings() >= 3 && HasTrumpQueen()), f.Agreed);
    return true;
}

bool CueBidderSlamWithUncuedControls(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue || !ControlsUncuedSuits()) return false;
    const bool doubled = f.Second.By == 'D';
    const i32 secondSingleton = SecondSingletonNum();
    if (!doubled && AdjPts < 27 && SideStrongTwoAuction() && HCP < 22 && HasSingletonKQJ() && TwoOrMoreSingletons() &&
        IsSuit(secondSingleton) && HandRank(secondSingleton, 1) < kQueen) {
        f.Round6Pass();
        return true;
    }
    if (doubled && AdjPts < 28) {
        f.Round6Pass();
        return true;
    }
    BidAt(f, SlamLevel(AdjPts >= 24 && !SideStrongTwoAuction() && (!doubled || AdjPts >= 29)), f.Agreed);
    return true;
}

bool CueBidderSlamWithSingleton(Round6Frame& f)
{
    if (!Agreed(f) || LastIsAgreed(f) || ContractLevelChar() >= '6' || !SideStrongTwoAuction() || AdjPts < 25 || AdjPts >= 30) return false;
    if (!f.SideCue || !HasSingleton() || !ClearControlledUncuedSuits()) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool CueBidderLongTrumpsAceAskOrSlam(Round6Frame& f)
{
    if (!Agreed(f) || SideStrongTwoAuction() || LastIsAgreed(f) || !f.SideCue || ContractLevelChar() >= '5' || HCP < 23) return false;
    if (f.LongLen < 6 || f.LongLetter != f.Agreed || f.Last.Strain == f.Second.Strain || f.Last.Strain == 't') return false;
    if (CountAces() < 2 || !IsSuitUncued(f.Second.Strain) || ShortHonourDoubletonPts() != 0) return false;
    const bool slam = IsConvOn("RKCF") ? CountKings() == 4 && HasTrumpQueen() : !(CountKings() < 4 && HasTrumpQueen());
    if (slam)
        BidAt(f, '6', f.Agreed);
    else
        f.AskForAces();
    return true;
}

bool CueBidderSlamWithKingDoubleton(Round6Frame& f)
{
    if (!Agreed(f) || SideStrongTwoAuction() || LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || CountCueBidSuits() < 2 || !HasVoid() || CardOfStrain(doubleton, 1) != kKing || TwoSuiterLongSuit() == '0')
        return false;
    const bool grand = AdjPts >= 26 && doubleton == f.Second.Strain && HasTrumpQueen() && CountAces() >= 2 && CountKings() >= 2;
    BidAt(f, SlamLevel(grand), f.Agreed);
    return true;
}

bool CueBidderGrandWithAceOfLastSuit(Round6Frame& f)
{
    if (AdjPts < 25 || SideStrongTwoAuction() || !Agreed(f) || LastIsAgreed(f) || ContractLevelChar() >= '6' || !HasVoid()) return false;
    if (CountAces() != 3 || CountKings() < 2 || CardOfStrain(f.Last.Strain, 1) != kAce) return false;
    if (!(HasTrumpQueen() || (f.Agreed < 'h' && f.Third.Strain == f.Agreed && f.Second.Strain != f.Agreed)) || !f.SideCue) return false;
    BidAt(f, '7', f.Agreed);
    return true;
}

bool CueBidderSlamWithKingsAndQueens(Round6Frame& f)
{
    if (AdjPts < 25 || SideStrongTwoAuction() || !Agreed(f) || LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue) return false;
    if (CountAces() < 2 || !HasVoid() || CountKings() != 3 || !HasTrumpQueen() || CountQueens() < 2) return false;
    BidAt(f, SlamLevel(CountAces() == 3), f.Agreed);
    return true;
}

bool CueBidOverPartnersCue(Round6Frame& f)
{
    if (!Agreed(f) || LastIsAgreed(f) || ContractLevelChar() >= '6' || !f.SideCue) return false;
    if (SplinterByPartner() && SplinterBid.Strain == f.Last.Strain && f.Last.Strain < f.Fifth.Strain &&
        ChooseCueBid(false, false) == SplinterBid.Strain) {
        BidKept(f, f.Agreed);
        return true;
    }
    const WideChar cue = ChooseCueBid(false, true);
    BidKept(f, IsCallStrainLetter(cue) ? cue : f.Agreed);
    return true;
}

bool CueBidderRaiseWithVoidAndKings(Round6Frame& f)
{
    if (!Agreed(f) || SideStrongTwoAuction() || !LastIsAgreed(f) || AdjPts < 22 || ContractLevelChar() >= '6' || !f.SideCue || !HasVoid()) return false;
    if (SoleUncuedSuit() <= 0 || KingsHeld() < 3) return false;
    BidAt(f, '1', f.Agreed);
    return true;
}

bool StaymanMajorGameAfterThreeNotrump(Round6Frame& f)
{
    if (!f.StaymanUsed || !CallIs(f.Last, '3', 't') || f.Fourth.Strain != 'c' || f.Third.Strain != 't') return false;
    const bool spadesOverHearts = f.Fifth.Strain == 'h' && SpadeLen >= 4;
    if (!((f.Fifth.Strain == 's' && HeartLen >= 4) || spadesOverHearts)) return false;
    BidAt(f, '4', spadesOverHearts ? 's' : 'h');
    return true;
}

bool TransferPreference(Round6Frame& f)
{
    if (f.Third.Strain != 't' || !TransferDoneF || !Agreed(f) || !SideStrongTwoAuction() || LastIsAgreed(f)) return false;
    BidAt(f, '1', AgreedSuitLen() >= f.LastLen ? f.Agreed : f.Last.Strain);
    return true;
}

bool AceAskWithSingletonAndControls(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || AdjPts < 25 || (f.Fourth.Strain == 't' && SideStrongTwoAuction() && AdjPts < 28)) return false;
    if (AdjPts == 25 && ContractStrain() == f.Agreed && IsGameReached() && f.Fourth.Strain != f.Agreed && SideStrongTwoAuction()) return false;
    if (f.SideCue || !HasSingleton() || CountAces() < 3 || CountKings() < 2 || CardOfStrain(SuitOfLength(1), 1) == kKing) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool RaiseWithShortnessInPartnersSuit(Round6Frame& f)
{
    if (!Agreed(f) || SideSlamStage() != ' ' || f.Losers > 2 || f.Second.Strain != f.Fourth.Strain || ContractLevelChar() != '5') return false;
    if (!LastIsAgreed(f) || !(AdjPts >= 28 || (AdjPts >= 22 && !SideStrongTwoAuction())) || f.SideCue) return false;
    const WideChar shortSuit = SuitOfLength(1) != 'b' ? SuitOfLength(1) : SuitOfLength(0);
    if (shortSuit != f.Second.Strain || CountKings() < 2 || CardOfStrain(f.Agreed, 3) != kQueen) return false;
    BidAt(f, '1', f.Agreed);
    return true;
}

bool CueBidderCheapestCue(Round6Frame& f)
{
    if (!f.SideCue || LastIsAgreed(f)) return false;
    Auction.NewLevel = '1';
    const WideChar cue = ChooseCueBid(false, true);
    BidKept(f, cue == '0' || (cue > f.Agreed && ContractLevelChar() >= '6') ? f.Agreed : cue);
    return true;
}

bool SlamWithVoidBelowGame(Round6Frame& f)
{
    if (f.SideCue || !Agreed(f) || !LastIsAgreed(f) || SideSlamStage() != ' ' || IsGameReached() || !ThirdNotFifth(f)) return false;
    if (!HasVoid() || !SideOpenedWeakTwo() || !AcesForSlamWithTrumpKing() || f.Second.Strain == f.Agreed || SideStrongTwoAuction()) return false;
    if (CardOfStrain(f.Agreed, 3) < kTen) return false;
    if (AdjPts < 24) {
        f.Round6Pass();
        return true;
    }
    BidAt(f, SlamLevel(AdjPts >= 29 && CountKings() >= 3 && HasTrumpQueen()), f.Agreed);
    return true;
}

bool MajorAceAskWithFourAces(Round6Frame& f)
{
    if (f.Agreed < 'h' || SideStrongTwoAuction() || CountAces() != 4 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool SlamWithTwoVoidsOverNotrump(Round6Frame& f)
{
    if (!Agreed(f) || AdjPts < 21 || !(f.Second.Strain == 't' || f.Fourth.Strain == 't') || SideStrongTwoAuction() || IsGameReached()) return false;
    if (CountAces() != 2 || !TwoOrMoreVoids()) return false;
    BidAt(f, SlamLevel(HasTrumpQueen() && CountKings() == 2), f.Agreed);
    return true;
}

bool MajorFiveLevelRaiseWithTrumpKing(Round6Frame& f)
{
    if (f.Agreed < 'h' || SideStrongTwoAuction() || !CallIs(f.Last, '5', f.Agreed) || CountAces() < 3 || !HasShortSuit() || !HasTrumpKing()) return false;
    BidKept(f, f.Agreed);
    return true;
}

bool LongSuitWithoutFit(Round6Frame& f)
{
    if (Agreed(f) || SideStrongTwoAuction() || f.LastLen >= 2 || f.Second.Strain == f.Last.Strain || f.Second.Strain == 't') return false;
    if (f.Last.Strain == 't' || f.LongLen < 8 || CardOfStrain(f.LongLetter, 3) != kQueen || ContractLevelChar() > '4') return false;
    if (!IsSuitStrain(f.Second.Strain) || CardOfStrain(f.Second.Strain, 2) > kTwo) return false;
    BidKept(f, f.LongLetter);
    return true;
}

bool SlamWithLongTrumpsAndShortness(Round6Frame& f)
{
    if (!Agreed(f) || ContractLevelChar() >= '6' || f.LongLetter == 't' || f.Agreed == f.LongLetter || f.LastLen < 4) return false;
    if (!LastIsAgreed(f) || HCP < 21 || !VoidOrSmallSingleton() || CountAces() < 2) return false;
    BidAt(f, '6', f.Agreed);
    return true;
}

bool StaymanMinorFitAceAsk(Round6Frame& f)
{
    if (Agreed(f) || !f.StaymanUsed || f.Second.Strain != 't' || f.Last.Strain >= 'h' || ContractLevelChar() > '4') return false;
    if (!(f.LastLen >= 4 || (f.LastLen == 3 && CardOfStrain(f.Last.Strain, 1) >= kJack))) return false;
    if (!(CountAces() >= 3 || (CountAces() >= 2 && f.Last.Strain != 'c'))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.AskForAces();
    return true;
}

bool AceAskWithTrumpQueenWithoutStrongTwoTrack(Round6Frame& f)
{
    if (!Agreed(f) || !LastIsAgreed(f) || !ShortAgreedOverTransferNotrump(f) || AdjPts < 25 || CardOfStrain(f.Last.Strain, 3) != kQueen) return false;
    if (SideStrongTwoAuction() || !ThirdNotFifth(f) || f.Fourth.Strain == f.Agreed || f.Fourth.Strain == 't') return false;
    if (!(CountAces() >= 3 || (CountAces() >= 2 && f.Agreed > 'c')) || !StrainCardBelow(f.Fourth.Strain, 1, kAce)) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

bool AgreedBelowGame(Round6Frame& f)
{
    if (!Agreed(f) || IsGameReached()) return false;
    Auction.NewLevel = '1';
    f.Strain = f.Agreed;
    if (AdjPts >= 24 && !SideStrongTwoAuction()) {
        if (!HasVoid() && ContractLevelChar() <= '4') {
            f.AskForAces();
            return true;
        }
        if (CountAces() == 2 && CountKings() == 2 && HasVoid()) Auction.NewLevel = '6';
    }
    MakeChosen(f);
    return true;
}

constexpr Row kRows[] = {
    NotrumpAskWithControls, SlamAfterCueWithControls, PassWithVoidInFourthSuit,
    AceAskWithThreeAcesAndTrumpQueen, SlamWithFourAcesAfterTransfer, JumpShifterSlamWithShortness,
    AcolMajorFiveLevelWithFourAces, AceAskOverPartnersMajorGame, MinorSlamTryOverPartnersFive,
    SlamWithKingDoubletonInLastUncuedSuit, PassAtGameWithoutAllCues, AceAskWithFewLosers,
    GrandSlamWithAllSuitsCued, AceAskOverPartnersGameAfterNotrumpResponse, PassOfPartnersGameAfterNotrumpResponse,
    SlamWithControls, MinorPassWithVoidInPartnersSuit, MinorSlamWithAcesAndTrumpHonour,
    StaymanPassOfThreeNotrump, TransferGameWithSupport, LongSideSuitOverNotrump,
    GerberWithLongSuitAndVoid, SecondSuitOfLongHand, CueBidderPassWithWeakSuitWithoutAce,
    CueBidderSlamWithShortness, CueBidderSlamWithUncuedControls, CueBidderSlamWithSingleton,
    CueBidderLongTrumpsAceAskOrSlam, CueBidderSlamWithKingDoubleton, CueBidderGrandWithAceOfLastSuit,
    CueBidderSlamWithKingsAndQueens, CueBidOverPartnersCue, CueBidderRaiseWithVoidAndKings,
    StaymanMajorGameAfterThreeNotrump, TransferPreference, AceAskWithSingletonAndControls,
    RaiseWithShortnessInPartnersSuit, CueBidderCheapestCue, SlamWithVoidBelowGame,
    MajorAceAskWithFourAces, SlamWithTwoVoidsOverNotrump, MajorFiveLevelRaiseWithTrumpKing,
    LongSuitWithoutFit, SlamWithLongTrumpsAndShortness, StaymanMinorFitAceAsk,
    AceAskWithTrumpQueenWithoutStrongTwoTrack, AgreedBelowGame,
};
static_assert(std::size(kRows) == 47);

} // namespace

bool Round6StrongTwoFitRows(Round6Frame& f)
{
    for (const Row row : kRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
