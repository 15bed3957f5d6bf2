// The fourth-suit bidder's first rules: a few passes and slam tries, the
// agreed suit below game (always a call: game when nothing better fits),
// and partner's notrump with no suit agreed (always a call: the level by
// strength, then the long-suit and slam replacements).
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/cue_bid_reads.h"
#include "bidding/late_rounds/fourth_suit_steps.h"
#include "core/auction_tests.h"

namespace kestrix::late_rounds {

namespace {

using Frame = LateAuctionFrame;

// ---- Before the agreed-suit rules.

bool WeakAfterClubDiamondHeart(Frame& f)
{
    if (f.OwnFourthBid.Strain != 's' || f.AgreedSuit == 'b' || AdjPts >= 12) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !IsClubDiamondHeartSequence()) return false;
    f.ChoosePass();
    return true;
}

bool BalancedAcesOverRepeatedMinor(Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.AgreedSuit != 'b' || last != f.OwnFirstBid.Strain || !IsMinorStrain(last)) return false;
    if (f.LongSuitLen >= 5 || TotalPts < 20 || !IsBalanced()) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && last == 'd'))) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool WeakBelowGameWithFit(Frame& f)
{
    if (f.AgreedSuit == 'b' || IsGameReached() || AdjPts >= 12) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || f.PartnerJumpShiftF || f.JumpBidF) return false;
    f.ChoosePass();
    return true;
}

// A strong hand with a solid first suit shows it again before raising.
bool SolidFirstSuitAgain(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.AgreedSuit == 'b' || !ContractBelow('3') || first == f.OwnLastCall.Strain) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.LastCallSuitLen >= 5 || CardOfStrain(f.AgreedSuit, 2) >= kJack) return false;
    if (HCP < 16 || CardOfStrain(first, 3) != kQueen || !FirstFourOrMajorFour(f)) return false;
    FourthSuitBidCheapest(f, first);
    return true;
}

const FourthSuitRule kOpeningRules[] = {WeakAfterClubDiamondHeart, BalancedAcesOverRepeatedMinor,
                                        WeakBelowGameWithFit, SolidFirstSuitAgain};

// ---- The agreed suit below game.

bool AcolMinimumFourCardRaise(Frame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.TwoOverOneF || f.LastCallSuitLen >= 5 || AdjPts >= 13) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.PartnerJumpShiftF || f.JumpBidF || f.LastCallSuitLen != 4 || !IsConvOn("ACOLF")) return false;
    f.ChoosePass();
    return true;
}

bool TwoOverOneMinimumRaise(Frame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || !f.TwoOverOneF || f.LastCallSuitLen >= 5 || AdjPts >= 16) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    f.ChoosePass();
    return true;
}

bool SlamInFirstMajorAfterJumpShift(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar third = f.OwnThirdBid.Strain;
    const WideChar fourth = f.OwnFourthBid.Strain;
    if (!IsMajorStrain(first) || AdjPts < 15 || !f.PartnerJumpShiftF || f.AgreedSuit == first) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit != second || f.LastCallSuitLen >= 5) return false;
    if (first == third || second == fourth || first == fourth || fourth == third || second == 't') return false;
    if (f.FirstSuitLen < 3 || IsConvOn("ACOLF")) return false;
    ReplaceAgreedSuit(first);
    FourthSuitBidAt(f, '6', first);
    return true;
}

bool SlamAfterPartnersJumpShift(Frame& f)
{
    if (TotalPts < 13 || !f.PartnerJumpShiftF) return false;
    FourthSuitBidAt(f, '6', f.AgreedSuit);
    MarkSideJumpBid();
    return true;
}

bool SmallSlamAfterJump(Frame& f)
{
    if (TotalPts < 16 || !f.JumpBidF || AdjPts > 18) return false;
    FourthSuitBidAt(f, '6', f.AgreedSuit);
    MarkSideJumpBid();
    return true;
}

bool AceAskAfterJump(Frame& f)
{
    if (TotalPts < 16 || !f.JumpBidF || AdjPts <= 18 || !ContractBelow('4')) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing() && f.AgreedSuit != 'c'))) return false;
    if (AceAskUnsuitable()) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool GrandSlamAfterJump(Frame& f)
{
    if (TotalPts < 16 || !f.JumpBidF || AdjPts <= 18) return false;
    FourthSuitBidAt(f, '7', f.AgreedSuit);
    MarkSideJumpBid();
    return true;
}

bool NotrumpWithAllSuitsStopped(Frame& f)
{
    if (!ContractAtOrBelow('3') || f.AgreedSuit != f.OwnLastCall.Strain || HCP < 13) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || LengthOfStrain(f.AgreedSuit) > 4) return false;
    if (!StrengthAtLeast(19, 15) || !AcesForAgreedSlam(f) || HasVoid() || HCP >= 18) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || CountStoppedSuits(true) != 4) return false;
    if (ContractAt('2')) {
        FourthSuitBidAt(f, '3', 't');
        MarkJumpShift('t');
    } else {
        FourthSuitBidCheapest(f, 't');
    }
    return true;
}

bool AceAskWithGoodTrumps(Frame& f)
{
    if (!PartnerMadeFirstBid(f) || CardOfStrain(f.AgreedSuit, 2) < kQueen) return false;
    if (!StrengthAtLeast(19, 15) || !AcesForAgreedSlam(f) || AceAskUnsuitable()) return false;
    FourthSuitAceAsk(f);
    return true;
}

// The agreed suit is the hand's own long suit, none of the side's first or
// third bids, and the third bid is a suit.
bool OwnLongAgreedSuit(const Frame& f, i32 minLen)
{
    return f.LongSuitLen >= minLen && f.AgreedSuit == f.LongSuitLetter && f.AgreedSuit != f.OwnThirdBid.Strain &&
           f.OwnThirdBid.Strain != 't' && f.AgreedSuit != f.OwnFirstBid.Strain;
}

bool TwoOverOneLongTrumpsAceAsk(Frame& f)
{
    if (!PartnerMadeFirstBid(f) || !f.TwoOverOneF || !ContractAtOrBelow('4')) return false;
    if (CardOfStrain(f.AgreedSuit, 2) < kQueen || !OwnLongAgreedSuit(f, 6) || HasVoid()) return false;
    if (!StrengthAtLeast(20, 17) || !AcesForSlamAskTwo(f) || !HasTrumpQueen() || !IsConvOn("BlackWoodF")) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool TwoOverOneMinorNotrump(Frame& f)
{
    if (!PartnerMadeFirstBid(f) || !IsMinorStrain(f.AgreedSuit) || !f.TwoOverOneF || !ContractAtOrBelow('3')) return false;
    if (f.LongSuitLen >= 6 || f.AgreedSuit != f.LongSuitLetter || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    if (f.OwnThirdBid.Strain == 't' || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (HCP < 13 || !NoShortSuit()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool NotrumpUnderPartnersMajor(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.Round != 5 || !IsMajorStrain(third) || f.OwnSecondBid.Strain == 't' || third <= last) return false;
    if (HCP >= 19 || f.LastCallSuitLen >= 4 || f.TwoOverOneF) return false;
    if (f.OwnFirstBid.Strain == last || third == last || last == 't' || !ContractBelow('4')) return false;
    if (!NoShortSuit()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool TwoOverOneBigHandAceAsk(Frame& f)
{
    if (!PartnerMadeFirstBid(f) || !f.TwoOverOneF || !ContractAtOrBelow('4')) return false;
    if (CardOfStrain(f.AgreedSuit, 2) < kJack || !OwnLongAgreedSuit(f, 6) || HasVoid()) return false;
    if (AdjPts < 23 || !AcesForSlamAskTwo(f) || !IsConvOn("BlackWoodF")) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool RaiseOfPartnersSecondSuit(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    if (!PartnerMadeFirstBid(f) || f.TwoOverOneF || !ContractAtOrBelow('3') || f.LastCallSuitLen >= 3) return false;
    if (f.Round != 5 || third == f.OwnFirstBid.Strain || third <= f.AgreedSuit) return false;
    if (!IsSuitStrain(third) || LengthOfStrain(third) < 4 || third == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain == 't') return false;
    BidAndAgree(f, third);
    return true;
}

bool NotrumpAfterDiamondsHeartsClubsSpades(Frame& f)
{
    if (f.Round != 5 || f.OwnFirstBid.Strain != 'd' || f.OwnSecondBid.Strain != 'h' || f.AgreedSuit != 's') return false;
    if (f.OwnThirdBid.Strain != 'c' || f.OwnLastCall.Strain != 's' || HCP < 11) return false;
    if (!PartnerSuitStopped() || !ContractAt('3') || !NoShortSuit()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool FirstMajorOverMinorFit(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.Round != 5 || !IsMajorStrain(first) || f.FirstSuitLen < 3 || !f.TwoOverOneF || second >= 'h') return false;
    if (f.LastCallSuitLen >= 5 || second != f.AgreedSuit || second != f.OwnLastCall.Strain) return false;
    if (second == f.OwnThirdBid.Strain || first == f.OwnThirdBid.Strain || AdjPts < 16) return false;
    if (!PartnerSuitStopped() || !ContractAt('4') || !NoShortSuit()) return false;
    BidAndAgree(f, first);
    return true;
}

bool FourAcesAndSingletonAceAsk(Frame& f)
{
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || !ContractBelow('4') || CardOfStrain(f.AgreedSuit, 2) < kJack) return false;
    if (!OwnLongAgreedSuit(f, 6) || HasVoid() || AdjPts < 22 || !HasSingleton() || CountAces() != 4) return false;
    if (!IsConvOn("BlackWoodF")) return false;
    FourthSuitAceAsk(f);
    return true;
}

bool StrongRaiseOfPartnersMajor(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || !ContractBelow('4') || !IsMinorStrain(f.AgreedSuit)) return false;
    if (f.AgreedSuit == third || !IsMajorStrain(third) || f.LastCallSuitLen > 4 || LengthOfStrain(third) < 4) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || AdjPts < 19) return false;
    BidAndAgree(f, third);
    return true;
}

bool SolidLongSuitAceAsk(Frame& f)
{
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || !ContractBelow('4') || f.LongSuitLen < 6) return false;
    if (f.LongSuitLetter <= f.AgreedSuit || f.AgreedSuit == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain == 't') return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || HasVoid() || AdjPts < 19 || LongSuitCard(f, 4) != kJack) return false;
    if (!IsSuitStrain(f.OwnLastCall.Strain) || LengthOfStrain(f.OwnLastCall.Strain) > 1) return false;
    if (CountAces() < 2 || !IsConvOn("BlackWoodF") || AceAskUnsuitable()) return false;
    // The long suit is agreed once the ask is started, before its bid.
    StartAceAsk(f.Decided, f.BidStrain);
    SetSideAgreedSuit(f.LongSuitLetter);
    MakeBid(f.BidStrain);
    return true;
}

bool BalancedNotrumpOverMinorFit(Frame& f)
{
    if (!ContractAt('3') || f.AgreedSuit != f.OwnLastCall.Strain || !IsMinorStrain(f.AgreedSuit) || HCP < 13) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain) return false;
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || f.LastCallSuitLen >= 5 || !IsBalanced()) return false;
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool AceCueWithLongMinorAndVoid(Frame& f)
{
    if (f.Round != 5 || !PartnerMadeFirstBid(f) || !ContractAt('4') || !IsMinorStrain(f.AgreedSuit)) return false;
    if (!OwnLongAgreedSuit(f, 6) || !HasVoid() || !f.TwoOverOneF || AdjPts < 16) return false;
    if (LongSuitCard(f, 2) < kJack || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        FourthSuitBidCheapest(f, f.AgreedSuit);
        return true;
    }
    FourthSuitBidCheapest(f, cue);
    MarkSideCueBid();
    return true;
}

bool ThreeNotrumpOverMajorFit(Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.Round != 5 || !IsMinorStrain(f.OwnFirstBid.Strain) || !(IsMajorStrain(second) || second == 't')) return false;
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnThirdBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (HCP < 13 || !PartnerSuitStopped() || !ContractBelow('3') || f.TwoOverOneF) return false;
    if (!IsBalanced() || f.LongSuitLen >= 5) return false;
    FourthSuitBidAt(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool GameInAgreedSuit(Frame& f)
{
    GameLevelForStrain(f.AgreedSuit);
    FourthSuitBidKept(f, f.AgreedSuit);
    return true;
}

const FourthSuitRule kAgreedSuitRules[] = {
    AcolMinimumFourCardRaise,   TwoOverOneMinimumRaise,      SlamInFirstMajorAfterJumpShift,
    SlamAfterPartnersJumpShift, SmallSlamAfterJump,          AceAskAfterJump,
    GrandSlamAfterJump,         NotrumpWithAllSuitsStopped,  AceAskWithGoodTrumps,
    TwoOverOneLongTrumpsAceAsk, TwoOverOneMinorNotrump,      NotrumpUnderPartnersMajor,
    TwoOverOneBigHandAceAsk,    RaiseOfPartnersSecondSuit,   NotrumpAfterDiamondsHeartsClubsSpades,
    FirstMajorOverMinorFit,     FourAcesAndSingletonAceAsk,  StrongRaiseOfPartnersMajor,
    SolidLongSuitAceAsk,        BalancedNotrumpOverMinorFit, AceCueWithLongMinorAndVoid,
    ThreeNotrumpOverMajorFit,   GameInAgreedSuit};

// ---- No agreed suit, partner's last call in notrump.

bool GameInFirstMajor(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.AgreedSuit != 'b' || !ContractAtOrBelow('4') || f.OwnLastCall.Strain != 't' || !IsMajorStrain(first)) return false;
    if (LengthOfStrain(first) < 3 || CardOfStrain(first, 1) < kJack) return false;
    FourthSuitBidAt(f, '4', first);
    SetSideAgreedSuit(first);
    return true;
}

bool WeakPassOfNotrump(Frame& f)
{
    if (f.AgreedSuit != 'b' || f.OwnLastCall.Strain != 't' || f.PartnerJumpShiftF || TotalPts >= 12) return false;
    f.ChoosePass();
    return true;
}

bool NotrumpOverTwoNotrumpWithMinorFit(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.AgreedSuit != 'b' || HCP < 13 || !IsTwoNotrump(f.OwnLastCall) || !IsMinorStrain(first)) return false;
    if (LengthOfStrain(first) > 4 || CardOfStrain(first, 1) < kJack) return false;
    if (!((f.LongSuit == 0 && IsBalanced()) || Shape4441())) return false;
    if (HCP >= 19) {
        const i32 stopped = CountStoppedSuits(false);
        const bool thirdUnstopped = IsSuitStrain(f.OwnThirdBid.Strain) && !StopsStrain(f.OwnThirdBid.Strain);
        if (stopped == 4 || (stopped == 3 && thirdUnstopped)) {
            FourthSuitBidAt(f, HCP == 19 ? '4' : '6', 't');
            return true;
        }
    }
    FourthSuitBidCheapest(f, 't');
    return true;
}

bool FirstSuitOverTwoNotrump(Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.AgreedSuit != 'b' || !IsTwoNotrump(f.OwnLastCall) || !IsSuitStrain(first)) return false;
    if (LengthOfStrain(first) < 4 || CardOfStrain(first, 1) < kJack || AdjPts < 16) return false;
    const WideChar unbid = UnbidBiddableSuit();
    const bool balancedMinorHand = HCP >= 13 && !HasVoid() && f.LongSuit == 0 && IsMinorStrain(first) &&
                                   (unbid == 'c' || unbid == 'd' || unbid == 'b');
    if (balancedMinorHand) return false;
    BidAndAgree(f, first);
    return true;
}

const FourthSuitRule kNotrumpRules[] = {GameInFirstMajor, WeakPassOfNotrump, NotrumpOverTwoNotrumpWithMinorFit,
                                        FirstSuitOverTwoNotrump};

// ---- The notrump continuation: a level by strength, two passes, then the
// replacements of the call.

// The level steps: the first that applies writes its level, or starts the
// ace ask.
void ChooseNotrumpLevel(Frame& f)
{
    const bool oneLevel = f.OwnLastCall.Level == '1';
    if (TotalPts >= 21 && (oneLevel || (ContractAtOrBelow('4') && f.PartnerJumpShiftF))) {
        SetCallLevel('7');
    } else if (TotalPts >= 19 && CountAces() >= 3 &&
               (oneLevel || (ContractAtOrBelow('3') && f.PartnerJumpShiftF) || HasSingleton())) {
        SetCallLevel('6');
    } else if (HCP >= 20 && CountAces() >= 2 && NoShortSuit()) {
        SwitchSideToGerber();
        StartAceAsk(f.Decided, f.BidStrain);
    } else if (TotalPts >= 13 && (oneLevel || (ContractAtOrBelow('3') && f.PartnerJumpShiftF)) &&
               (IsBalanced() || (!HasVoid() && HCP >= 14 && (f.LongSuit == 0 || f.LongSuit == kClubs ||
                                                              f.LongSuit == kDiamonds)))) {
        SetCallLevel('3');
    }
}

bool LongSuitAtChosenLevel(Frame& f)
{
    if (!ContractAt('2') || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || HCP < 16) return false;
    if (!VoidOrSmallSingleton()) return false;
    FourthSuitBidKept(f, f.LongSuitLetter);
    return true;
}

bool LongSuitGameWithVoid(Frame& f)
{
    if (f.LongSuitLen < 7 || !PartnerHoldsContract() || !HasVoid()) return false;
    FourthSuitBidAt(f, '4', f.LongSuitLetter);
    return true;
}

bool SixNotrumpWithClubVoid(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (!CallIs(c, '2', 't') || !MadeByPartner(c) || f.LongSuitLen < 6) return false;
    if (!(f.LongSuit == kClubs || f.LongSuit == kDiamonds) || HCP < 19 || CountAces() < 3) return false;
    if (f.OwnFirstBid.Strain != 'c' || !HasVoid() || SuitOfLength(0) != 'c') return false;
    FourthSuitBidAt(f, '6', 't');
    return true;
}

bool SecondSuitAside(const Frame& f)
{
    return f.OwnSecondBid.Strain != f.OwnFourthBid.Strain && f.OwnSecondBid.Strain != 't';
}

bool StrongLongSuitWithVoid(Frame& f)
{
    if (!ContractAt('2') || !SecondSuitAside(f) || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 8) return false;
    if (AdjPts < 21 || !HasVoid() || CountAces() < 3) return false;
    FourthSuitBidKept(f, f.LongSuitLetter);
    return true;
}

bool FourthSuitAgainWithVoid(Frame& f)
{
    const WideChar fourth = f.OwnFourthBid.Strain;
    if (!ContractAt('2') || !SecondSuitAside(f) || fourth == 't' || AdjPts < 16 || !HasVoid()) return false;
    if (UnbidFiveCardSuit() != fourth) return false;
    FourthSuitBidKept(f, fourth);
    return true;
}

bool QuantitativeFourNotrump(Frame& f)
{
    if (TotalPts < 17 || !IsTwoNotrump(f.OwnLastCall) || !PartnerHoldsContract() || f.LongSuit != 0) return false;
    if (CountAces() < 1 || HasVoid()) return false;
    FourthSuitBidAt(f, '4', 't');
    MarkSideJumpBid();
    return true;
}

bool WeakFourCardMajorOfPartner(Frame& f)
{
    const WideChar third = f.OwnThirdBid.Strain;
    if (AdjPts < 15 || IsGameReached() || !IsMajorStrain(third) || !NoShortSuit()) return false;
    if (StrainLength(third, 0) != 4 || CardOfStrain(third, 2) >= kJack) return false;
    FourthSuitBidKept(f, third);
    SetSideAgreedSuit(third);
    return true;
}

bool ClubsWithSingletonInFourthSuit(Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (!CallIs(CurrentContract(), '2', 't') || f.OwnFirstBid.Strain != 'd' || f.OwnThirdBid.Strain != 'c') return false;
    if (!(IsMajorStrain(second) || second == 't') || HCP < 17 || HasVoid() || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.OwnFourthBid.Strain) return false;
    FourthSuitBidKept(f, f.OwnThirdBid.Strain);
    SetSideAgreedSuit(f.OwnThirdBid.Strain);
    return true;
}

bool GerberWithSingletonInThirdSuit(Frame& f)
{
    if (!CallIs(CurrentContract(), '2', 't') || HCP < 19 || HasVoid() || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.OwnThirdBid.Strain || CountAces() < 2) return false;
    SwitchSideToGerber();
    FourthSuitAceAsk(f);
    return true;
}

const FourthSuitRule kNotrumpReplacements[] = {
    LongSuitAtChosenLevel,   LongSuitGameWithVoid,    SixNotrumpWithClubVoid,     StrongLongSuitWithVoid,
    FourthSuitAgainWithVoid, QuantitativeFourNotrump, WeakFourCardMajorOfPartner, ClubsWithSingletonInFourthSuit,
    GerberWithSingletonInThirdSuit};

void NotrumpContinuation(Frame& f)
{
    if (f.Decided || f.AgreedSuit != 'b' || f.OwnLastCall.Strain != 't') return;
    if (f.OwnLastCall.Level != '1' && f.OwnLastCall.Level != '2') return;
    SetCallLevel('1');
    f.BidStrain = 't';
    ChooseNotrumpLevel(f);
    if (ContractAt('3') && Auction.NewLevel == '1') {
        f.ChoosePass();
        return;
    }
    if (HCP < 12 && f.OwnSecondBid.Level == '1' && !(PartnerHoldsContract() && HasVoid())) {
        f.ChoosePass();
        return;
    }
    // The replacements run even after the ace ask was started there.
    for (const FourthSuitRule rule : kNotrumpReplacements)
        if (rule(f)) return;
    FourthSuitBidKept(f, f.BidStrain);
}

} // namespace

void FourthSuitAgreedAndNotrumpRules(LateAuctionFrame& f)
{
    if (TryFourthSuitRules(f, kOpeningRules)) return;
    if (f.AgreedSuit != 'b' && !IsGameReached()) {
        f.BidStrain = f.AgreedSuit;
        TryFourthSuitRules(f, kAgreedSuitRules);
        return;
    }
    if (TryFourthSuitRules(f, kNotrumpRules)) return;
    NotrumpContinuation(f);
}

} // namespace kestrix::late_rounds
