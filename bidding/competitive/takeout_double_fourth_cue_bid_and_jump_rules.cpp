// The fourth call after a takeout-double auction: the answers after the
// side's cue bid of their suit (one of them always decides), the raises
// and passes after it, and the auctions after the side's jump bid or
// partner's jump shift.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_fourth_call_frame.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblFourthFrame>;


bool PartnerMajorOrNotrump(const TkOutDblFourthFrame& f)
{
    return IsMajorStrain(f.PartnerStrain()) || f.PartnerStrain() == 't';
}
// Three cards in partner's suit, or two headed by the jack or better.
bool SupportOrJackDoubleton(const TkOutDblFourthFrame& f)
{
    return f.PartnerSuitLen >= 3 || (f.PartnerSuitLen == 2 && CardOfStrain(f.PartnerStrain(), 1) >= kJack);
}
bool TheyBidTwoStrains(const TkOutDblFourthFrame& f)
{
    return !f.TheyHaveNoSecondBid() && f.OppSecond.Strain != f.OppFirst.Strain;
}
bool SideJumped() { return SideJumpBid() || PartnerJumpShifted(); }
i32 ShortAndHighCardPoints() { return ShortSuitPoints() + HCP; }

// ---- After the side's cue bid of their first-bid strain.
bool AceAskWithThreeAces(TkOutDblFourthFrame& f)
{
    if (!f.SideFlag || f.NoAgreedSuit() || f.AgreedSuit != ContractStrain() || !LetterIsNone(OppAgreedSuit()) ||
        f.PartnerSuitLen < 4 || AdjPts < 18 || f.PartnerStrain() == f.OppFirst.Strain ||
        !OppOpenedWeakNotStrongTwo() || CountAces() < 3 || CardOfStrain(f.PartnerStrain(), 1) != kAce || HasVoid())
        return false;
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool PassAfterTheirRedouble(TkOutDblFourthFrame& f)
{
    TCallRec fifth = kEmptyCall;
    OppFifthBid(fifth);
    if (f.PartnerSuitLen >= 6 || AdjPts >= 13 || fifth.By != 'Z' || StopsOppSuit(false) ||
        !PartnerMajorOrNotrump(f) || !f.PartnerDoubledFirst() || NegDoubler != ' ' ||
        !IsMinorStrain(OppAgreedSuit()))
        return false;
    return f.Pass();
}

bool PassWithoutStoppersAtTwo(TkOutDblFourthFrame& f)
{
    if (!ContractAt('2') || f.SideFlag || f.PartnerSuitLen >= 6 || !TheyBidTwoStrains(f) || AdjPts >= 9 ||
        !PartnerMajorOrNotrump(f) || !f.PartnerDoubledFirst() || NegDoubler != ' ' ||
        !LetterIsNone(OppAgreedSuit()) || StopsOppSuit(false) || StopsOppSuit(true))
        return false;
    return f.Pass();
}

bool SpadesOverPartnersHearts(TkOutDblFourthFrame& f)
{
    if (f.PartnerStrain() != 'h' || SpadeLen < 4 || CardOfStrain('s', 1) < kQueen || HeartLen >= 4 ||
        f.OppFirst.Strain == 's')
        return false;
    return f.BidAt('1', 's');
}

bool NotrumpOverPartnersNotrump(TkOutDblFourthFrame& f)
{
    if (f.PartnerStrain() != 't' || f.LongestLen > 6) return false;
    return f.BidAt('1', 't');
}

bool PassFourCardMinorWhenTheyFit(TkOutDblFourthFrame& f)
{
    const WideChar theirFit = OppAgreedSuit();
    if (f.PartnerSuitLen != 4 || !IsMinorStrain(f.PartnerStrain()) || AdjPts >= 13 || LetterIsNone(theirFit) ||
        LengthOfStrain(theirFit) < 2 || StopsOppSuit(false))
        return false;
    return f.Pass();
}

bool PassedHandPassesLateAuction(TkOutDblFourthFrame& f)
{
    if (HCP >= 6 || f.NoAgreedSuit() || !IsPassedHand() || OppRound() <= 4) return false;
    return f.Pass();
}

bool PassPartnersThreeLevelAfterBothDoubles(TkOutDblFourthFrame& f)
{
    if (!ContractAt('3') || !PartnerHoldsContract() || f.PartnerSuitLen >= 5 || LetterIsNone(OppAgreedSuit()) ||
        !SideMadeTakeoutDbl() || AdjPts >= 13 || !f.SecondBidMarkedDoubled() || NegDoubler != ' ' ||
        !f.PartnerDoubledFirst() || !StopsOppSuit(false))
        return false;
    return f.Pass();
}

bool RaiseWithFourCards(TkOutDblFourthFrame& f)
{
    if (f.PartnerSuitLen < 4) return false;
    if (AdjPts >= 17 && f.PartnerSuitLen >= 5 && IsMinorStrain(f.PartnerStrain())) {
        if (ContractAt('3')) MarkSideJumpBid();
        return f.AgreeAndBidAt('5');
    }
    return f.AgreeAndBidAt('1');
}

bool NotrumpWithStoppersOverPartnersMinor(TkOutDblFourthFrame& f)
{
    if (!IsMinorSuit(f.Longest) || f.LongestLen >= 8 || f.PartnerStrain() >= 'h' || HCP < 13 || !IsBalanced() ||
        !FirstUnshownSuitStopped() || !StopsOppSuit(false))
        return false;
    if (!ContractAt('2')) return f.BidAt('1', 't');
    MarkJumpShift('t');
    return f.BidAt('3', 't');
}

// The strictly longest suit is neither the side's second-bid strain nor
// the strain of their second bid.
bool LongestIsANewSuit(const TkOutDblFourthFrame& f)
{
    return f.Longest != 0 && f.LongestLetter != f.SideSecond.Strain && f.LongestLetter != f.OppSecond.Strain;
}

bool PassNewSuitOverTheirNotrump(TkOutDblFourthFrame& f)
{
    if (!LongestIsANewSuit(f) || ContractStrain() != 't' || ContractBelow('2') || PartnerHoldsContract() ||
        AdjPts >= 10)
        return false;
    return f.Pass();
}

bool BidNewLongSuit(TkOutDblFourthFrame& f)
{
    if (!LongestIsANewSuit(f)) return false;
    return f.BidAt('1', f.LongestLetter);
}

bool PassOverTheirWeakNotrumpOppositeIntervener(TkOutDblFourthFrame& f)
{
    if (!EnemyRangeIs12To14() || !PartnerIsIntervener() || HCP >= 13 || !f.NoAgreedSuit() || f.PartnerSuitLen < 1)
        return false;
    return f.Pass();
}

bool PassMajorOverTheirMinorInNotrump(TkOutDblFourthFrame& f)
{
    if (!IsMinorStrain(f.OppFirst.Strain) || AdjPts >= 9 || ContractStrain() != 't' || RhoHasPassed() ||
        !HasFourCardMajor())
        return false;
    return f.Pass();
}

bool FourCardMajorBesideTheirSuit(TkOutDblFourthFrame& f)
{
    const WideChar other = OtherMajorThanOppFirst();
    const WideChar theirs = f.OppFirst.Strain;
    if (LengthOfStrain(other) < 4 && !(IsMinorStrain(theirs) && HeartLen >= 4)) return false;
    WideChar strain = other;
    if (!(IsMajorStrain(theirs) || theirs == 't')) strain = f.PartnerStrain() == 's' ? 'h' : 's';
    SetSideAgreedSuit(strain);
    if (AdjPts >= 14 && ContractStrain() < strain && ContractAtMost('3')) {
        MarkJumpShift(strain);
        return f.BidAt('4', strain);
    }
    return f.BidAt('1', strain);
}

bool PassWhenPartnerMadeOurFourthBid(TkOutDblFourthFrame& f)
{
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (!f.PartnerMadeFirstCall() || fourth.By != PartnerLetter()) return false;
    return f.Pass();
}

bool NotrumpWithAllStoppedOverPartnersMinor(TkOutDblFourthFrame& f)
{
    if (HCP < 14 || !IsMinorStrain(f.PartnerStrain()) || f.PartnerSuitLen >= 4 || !f.TheyHaveNoSecondBid() ||
        !f.PartnerMadeFirstCall() || !HasFirmStopper(true) || CountStoppedSuits(true) != 4 || !IsBalanced())
        return false;
    return f.BidAt('1', 't');
}

bool NotrumpWithAllStopped(TkOutDblFourthFrame& f)
{
    if (HCP < 14 || f.PartnerSuitLen >= 4 || !f.TheyHaveNoSecondBid() || !f.PartnerMadeFirstCall() ||
        !StopsOppSuit(true) || CountStoppedSuits(true) != 4 || f.LongestLen >= 5 || !IsBalanced())
        return false;
    return f.BidAt('1', 't');
}

bool NotrumpOverTheirWeakTwo(TkOutDblFourthFrame& f)
{
    if (!IsBetween(HCP, 13, 18) || f.PartnerSuitLen >= 3 || f.Longest != 0 || !IsBalanced() ||
        !FirstUnshownSuitStopped() || !OppOpenedWeakNotStrongTwo())
        return false;
    return f.BidAt('1', 't');
}

// The closing cue bid of their last suit; with no suit of theirs to cue
// the turn still ends in one call, a pass.
bool CueOrPass(TkOutDblFourthFrame& f, bool markSideFlag)
{
    if (f.CueTheirLastSuit(markSideFlag)) return true;
    return f.Pass();
}

bool CueBidTheirLastSuit(TkOutDblFourthFrame& f) { return CueOrPass(f, false); }

constexpr Rule kCueBidBlock[] = {
    AceAskWithThreeAces,          PassAfterTheirRedouble,       PassWithoutStoppersAtTwo,
    SpadesOverPartnersHearts,     NotrumpOverPartnersNotrump,   PassFourCardMinorWhenTheyFit,
    PassedHandPassesLateAuction,  PassPartnersThreeLevelAfterBothDoubles, RaiseWithFourCards,
    NotrumpWithStoppersOverPartnersMinor, PassNewSuitOverTheirNotrump,    BidNewLongSuit,
    PassOverTheirWeakNotrumpOppositeIntervener, PassMajorOverTheirMinorInNotrump, FourCardMajorBesideTheirSuit,
    PassWhenPartnerMadeOurFourthBid, NotrumpWithAllStoppedOverPartnersMinor, NotrumpWithAllStopped,
    NotrumpOverTheirWeakTwo,      CueBidTheirLastSuit,
};

// ---- After the cue-bid block's entry fails.
bool PassPassedPartnerOverTheirThreeLevel(TkOutDblFourthFrame& f)
{
    if (!PartnerIsPassedHand() || PartnerHoldsContract() || ContractBelow('3')) return false;
    return f.Pass();
}

bool GameRaiseOfJumpShiftWithThree(TkOutDblFourthFrame& f)
{
    if (!f.NoAgreedSuit() || !ContractAtMost('3') || !PartnerJumpShifted() || f.SecondBidInTheirFirstStrain() ||
        !IsMajorStrain(f.PartnerStrain()) || HCP >= 8 || AdjPts < 6 || f.PartnerSuitLen != 3)
        return false;
    return f.AgreeAndBidAt('4');
}

bool RaiseMajorOverPassedRho(TkOutDblFourthFrame& f)
{
    const WideChar theirs = f.OppFirst.Strain;
    if (!f.NoAgreedSuit() || f.LosersX2 > 20 || f.SideSecond.Strain == theirs || f.PartnerStrain() == theirs ||
        ContractBelow('2') || !IsMajorStrain(f.PartnerStrain()) || AdjPts >= 10 || !RhoIsPassedHand() ||
        !SupportOrJackDoubleton(f) || PartnerJumpShifted())
        return false;
    if (!ContractAt('2') || AdjPts < 7) return f.Pass();
    SetSideAgreedSuit(f.PartnerStrain());
    ClearSideCallFlag();
    return f.BidAt('1', f.PartnerStrain());
}

// Their first bid in notrump names no suit to hold: the hand holds none of
// it, which counts as short there.
bool ShortOrGuardedInTheirFirstSuit(const TkOutDblFourthFrame& f)
{
    const WideChar theirs = f.OppFirst.Strain;
    const i32 len = LengthOfStrain(theirs);
    return len <= 2 || CardOfStrain(theirs, 1) >= kJack;
}

bool GameInPartnersMajor(TkOutDblFourthFrame& f)
{
    if (f.LosersX2 >= 20 || f.SecondBidInTheirFirstStrain() || ContractLevelChar() > '4' ||
        !IsMajorStrain(f.PartnerStrain()) || f.PartnerStrain() == f.OppFirst.Strain || ShortAndHighCardPoints() <= 8 ||
        !SupportOrJackDoubleton(f))
        return false;
    const bool passedMinimum = f.TheyHaveNoSecondBid() && StopsOppSuit(true) && PartnerJumpShifted() &&
                               f.PartnerSuitLen < 3 && AdjPts < 12 && IsPassedHand() && f.AgreedSuit < 'h';
    if (passedMinimum || !(AdjPts >= 12 || ShortOrGuardedInTheirFirstSuit(f))) return false;
    return f.AgreeAndBidAt('4');
}

bool RaiseJumpShiftMajor(TkOutDblFourthFrame& f)
{
    if (!PartnerJumpShifted() || !IsMajorStrain(f.PartnerStrain()) || !ContractAtMost('3') || f.PartnerSuitLen < 3 ||
        !f.NoAgreedSuit() || f.LosersX2 > 22)
        return false;
    return f.AgreeAndBidKept();
}

bool PassWeakAfterJump(TkOutDblFourthFrame& f)
{
    if (!SideJumped() || f.PartnerSuitLen > 4 || AdjPts >= 6 || f.AgreedSuit >= 'h') return false;
    return f.Pass();
}

constexpr Rule kAfterCueBidRules[] = {
    PassPassedPartnerOverTheirThreeLevel, GameRaiseOfJumpShiftWithThree, RaiseMajorOverPassedRho,
    GameInPartnersMajor,                  RaiseJumpShiftMajor,           PassWeakAfterJump,
};

// ---- The jump auctions.
bool JumpBlockApplies(const TkOutDblFourthFrame& f)
{
    const bool fewLosers = f.LosersX2 < 22 || (f.LosersX2 == 22 && (f.PartnerSuitLen >= 3 ||
                                                                    CardOfStrain(f.PartnerStrain(), 1) >= kJack));
    const bool enoughBelowFour = f.PartnerLast.Level != '4' || ShortAndHighCardPoints() >= 9;
    // A notrump contract has no suit to hold: the penalty holding fails.
    const WideChar strain = ContractStrain();
    const bool penaltyHolding = OpponentsHoldUndoubledOrRedoubled() && AdjPts < 12 && IsSuitStrain(strain) &&
                                LengthOfStrain(strain) >= 4 && HasStopper(LetterToSuit(strain));
    return SideJumped() && fewLosers && enoughBelowFour && !penaltyHolding;
}

bool PassWeakInPartnersMinor(TkOutDblFourthFrame& f)
{
    if (AdjPts >= 5 || !f.NoAgreedSuit() || !IsMinorStrain(f.PartnerStrain()) || f.PartnerSuitLen < 3 ||
        ContractBelow('3'))
        return false;
    return f.Pass();
}

bool RaisePartnersSuit(TkOutDblFourthFrame& f)
{
    if (f.PartnerSuitLen < 4 && !(f.PartnerSuitLen >= 3 && IsMajorStrain(f.PartnerStrain()))) return false;
    const bool minorGame = IsMinorStrain(f.PartnerStrain()) &&
                           (f.LosersX2 <= 18 || (PartnerJumpShifted() && AdjPts >= 10));
    return f.AgreeAndBidAt(minorGame ? '5' : '1');
}

bool PassShortInTheirSuitJumpShift(TkOutDblFourthFrame& f)
{
    if (!PartnerJumpShifted() || f.PartnerStrain() != f.OppFirst.Strain || f.PartnerSuitLen >= 2 || AdjPts > 8)
        return false;
    return f.Pass();
}

bool PassPartnersMinorAtFour(TkOutDblFourthFrame& f)
{
    if (!PartnerJumpShifted() || ContractBelow('4') || !PartnerHoldsContract() ||
        !IsMinorStrain(f.PartnerStrain()) || OppLastSuit() <= f.PartnerStrain() || AdjPts > 8)
        return false;
    return f.Pass();
}

bool PassedHandPassesTheirSecondSuit(TkOutDblFourthFrame& f)
{
    if (!IsPassedHand() || AdjPts >= 9 || f.TheirSecondStrainBlank() || ContractBelow('3')) return false;
    return f.Pass();
}

bool NotrumpOverJumpShiftMinor(TkOutDblFourthFrame& f)
{
    if (!PartnerJumpShifted() || !ContractAtMost('3') || !PartnerHoldsContract() || !StopsOppSuit(false) ||
        !IsMinorStrain(f.PartnerStrain()) || !IsBalanced())
        return false;
    return f.BidAt('1', 't');
}

bool PassAfterOurDoubledCueBid(TkOutDblFourthFrame& f)
{
    if (AdjPts >= 13 || !f.SecondBidMarkedDoubled() || !f.PartnerDoubledFirst() || f.LongestLen >= 7) return false;
    return f.Pass();
}

bool NotrumpWithThreeStoppers(TkOutDblFourthFrame& f)
{
    if (!PartnerJumpShifted() || !ContractAtMost('3') || HCP >= 10 || !f.SecondBidMarkedDoubled() ||
        !f.PartnerDoubledFirst() || !BalancedOr5422() || CountStoppedSuits(false) < 3)
        return false;
    return f.BidAt('1', 't');
}

bool NotrumpAfterOurOneNotrump(TkOutDblFourthFrame& f)
{
    const WideChar theirs = f.OppFirst.Strain;
    if (!PartnerJumpShifted() || !f.TheirSecondStrainBlank() || !(IsMajorStrain(theirs) || theirs == 't') ||
        !ContractAt('3') || HCP >= 10 || !IsOneNotrump(f.SideSecond) || !f.PartnerDoubledFirst() ||
        !BalancedOr5422() || CountStoppedSuits(false) < 2 || !StopsOppSuit(false))
        return false;
    return f.BidAt('1', 't');
}

bool RaiseJumpShiftMinorAtFour(TkOutDblFourthFrame& f)
{
    const WideChar ps = f.PartnerStrain();
    const bool support = f.PartnerSuitLen >= 3 || (f.PartnerSuitLen == 2 && CardOfStrain(ps, 2) >= kJack);
    if (AdjPts < 10 || !f.NoAgreedSuit() || !TheyBidTwoStrains(f) || !PartnerJumpShifted() || !ContractAt('4') ||
        !IsMinorStrain(ps) || ps == f.OppFirst.Strain || ps == f.OppSecond.Strain || !f.PartnerMadeFirstCall() ||
        f.SideSecond.Strain == 't' || !support || f.LosersX2 > 20)
        return false;
    return f.AgreeAndBidAt('1');
}

bool MajorOverTheirMinorAfterOurSecondBid(TkOutDblFourthFrame& f)
{
    if (AdjPts >= 13 || f.SideSecond.By != BidLetter || !f.TheyHaveNoSecondBid() || !f.PartnerDoubledFirst() ||
        f.LongestLen >= 6 || IsBalanced() || !IsMinorStrain(f.OppFirst.Strain))
        return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsMajorStrain(suit)) return false;
    f.BidAt('1', suit);
    SetSideCallFlag();
    return true;
}

bool CueTheirLastSuitAfterJump(TkOutDblFourthFrame& f) { return CueOrPass(f, true); }

constexpr Rule kJumpBlock[] = {
    PassWeakInPartnersMinor,        RaisePartnersSuit,          PassShortInTheirSuitJumpShift,
    PassPartnersMinorAtFour,        PassedHandPassesTheirSecondSuit, NotrumpOverJumpShiftMinor,
    PassAfterOurDoubledCueBid,      NotrumpWithThreeStoppers,   NotrumpAfterOurOneNotrump,
    RaiseJumpShiftMinorAtFour,      MajorOverTheirMinorAfterOurSecondBid, CueTheirLastSuitAfterJump,
};

bool RaiseWithoutJump(TkOutDblFourthFrame& f)
{
    const WideChar ps = f.PartnerStrain();
    const bool room = ContractAtMost('2') || (ContractAt('3') && ContractStrain() < ps);
    if (AdjPts < 5 || !f.NoAgreedSuit() || f.PartnerSuitLen < 3 || ps == f.OppFirst.Strain || !room) return false;
    return f.AgreeAndBidAt(ps == 's' && f.SideSecond.Strain == 'h' ? '4' : '1');
}

} // namespace

void FourthCallCueBidBlock(TkOutDblFourthFrame& f)
{
    Auction.NewLevel = '1';
    RunWhileOpen(f, FrameOpen, kCueBidBlock);
}

void FourthCallJumpRules(TkOutDblFourthFrame& f)
{
    RunWhileOpen(f, FrameOpen, kAfterCueBidRules);
    if (!f.Open()) return;
    if (JumpBlockApplies(f)) {
        Auction.NewLevel = '1';
        RunWhileOpen(f, FrameOpen, kJumpBlock);
        return;
    }
    RaiseWithoutJump(f);
}

} // namespace kestrix::competitive
