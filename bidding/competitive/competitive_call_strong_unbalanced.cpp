// The competitive call with a strong unbalanced hand (competitive points 19
// or more): a fresh major, raises and jump raises of partner, ace asks,
// the long suit, notrump with their suits stopped, a penalty double of
// their jump to game, the passes with too little, and otherwise a cue bid
// in their last suit. After their jump shift only one rule speaks. The
// block always ends the turn.
#include "bidding/competitive/competitive_call_reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubler_seats.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/rule_module.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this block.
bool OpponentsHoldContract() { return !PartnerHoldsContract() && BidderDoesNotHoldContract(); }
bool FourLevelAfterPartnersFour(const Frame& f) { return f.PartnerMajor() && ContractAt('4') && SideLastLevel() == '4'; }
// A 4-4-4-1 hand whose singleton is the strain of partner's contract (a
// suit contract).
bool ShortInPartnersSuitContract()
{
    return PartnerHoldsContract() && ContractStrain() != 't' && Shape4441() && FirstSingletonStrain() == ContractStrain();
}
// A fresh minor over partner's major with support, above their contract.
bool FreshMinorWithSupport(const Frame& f)
{
    return f.CompPts >= 20 && IsMinorStrain(f.FreshSuit) && f.PartnerMajor() && SupportForSideSuit(f) &&
           f.FreshSuit > ContractStrain();
}

// ---- The rules, in the order tried.
bool FreshMajorOverPartnersMinor(Frame& f)
{
    if (!f.PartnerMinor() || !IsMajorStrain(f.FreshSuit) || !ContractBelow('4')) return false;
    if (!f.PartnersContract() && ContractStrain() == f.FreshSuit) return false;
    if (!NoJumpBySide()) return false;
    SetSideCallFlag();
    if (f.LongLen >= 6 && f.SideLen < 4 && ContractBelow('3')) {
        MarkJumpShift(f.LongStrain);
        return f.BidAt('3', f.LongStrain);
    }
    return f.BidLevelKept(f.FreshSuit);
}

bool AceAskWithKingDoubletonInTheirs(Frame& f)
{
    if (!f.PartnerMajor() || !ContractAt('4') || !IsBlankLetter(NegDoubler) || SideLastLevel() != '4') return false;
    if (f.SideLen < 3 || f.CompPts < 21 || f.TheyHaveSecondBid() || f.TheirFirst.Strain >= 'h') return false;
    if (CountAces() < 2 || KingDoubletonSuit() != f.TheirFirst.Strain) return false;
    return AgreeAndAskForAces(f);
}

bool PassPartnersGame(Frame& f)
{
    return f.SideLen < 6 && f.PartnersContract() && IsGameReached() && AdjPts < 22 && NoJumpBySide() && f.Pass();
}

bool PassAfterTheirDouble(Frame& f) { return f.SideLen < 5 && AdjPts < 22 && DoublerIsOppNESeat() && f.Pass(); }

bool CueBidWithTopControls(Frame& f)
{
    if (!f.PartnersContract() || CountAces() < 3 || CountKings() < 2 || f.SideLen < 5) return false;
    if (Frame::ExaminedRank(1) != kAce || Frame::ExaminedRank(2) != kKing || SideSecondBidNow().Level != '3')
        return false;
    if (!SameOpponentBidTwice(f) || f.TheirSecond.Strain != f.TheirFirst.Strain) return false;
    if (CardOfStrain(f.TheirFirst.Strain, 1) != kAce) return false;
    Auction.NewLevel = '1';
    return CueBidTheirStrain(f, f.TheirFirst.Strain);
}

bool PassTheirRedoubledTwoLevel(Frame& f)
{
    if (f.SideLen >= 6 || !ContractAt('2') || !OpponentsHoldContract() || f.TheirSecond.By != 'Z') return false;
    return f.CompPts < 22 && SideSecondBidNow().Level == '1' && f.Pass();
}

// Partner's strain is raised only when partner named one: after partner's
// pass or double there is no strain to raise, and the rule does not fire.
bool JumpRaiseWithFourTrumps(Frame& f)
{
    if (f.SideLen < 4 || !IsSuitStrain(f.PartnerStrain)) return false;
    const bool lowPartnerContract = f.PartnersContract() && f.TheirSecond.Level < '3' && SideLastLevel() < '3';
    if (!ContractBelow('3') && !lowPartnerContract) return false;
    JumpRaisePartner(f);
    // Over their lower-ranking strain one level up is already a jump.
    if (OpponentsHoldUndoubledOrRedoubled() && ContractStrain() < f.PartnerStrain) Auction.NewLevel = ContractLevelPlus(1);
    return true;
}

bool JumpInSixCardSuit(Frame& f)
{
    if (f.PartnerStrain == 'b' || f.LongLen < 6 || !RhoHasPassed() || SideFirstBidSuit() == f.LongSuit) return false;
    if (!ContractBelow('3') && !f.PartnersContract()) return false;
    JumpInLongestSuit(f);
    return true;
}

bool SixCardSuitOverTheirHigherStrain(Frame& f)
{
    if (f.PartnerStrain == 'b' || f.LongLen < 6 || f.SideLen >= 4 || RhoHasPassed()) return false;
    if (SideFirstBidSuit() == f.LongSuit || ContractStrain() <= f.LongStrain) return false;
    return f.BidLevelKept(f.LongStrain);
}

bool FreshSuitFacingNoBid(Frame& f)
{
    return f.PartnerStrain == 'b' && f.FreshSuit != '0' && f.BidLevelKept(f.FreshSuit);
}

bool RaisePartnersFreshSuit(Frame& f)
{
    if (f.FreshSuit != f.PartnerStrain) return false;
    const bool above = f.PartnerStrain > ContractStrain();
    const bool strong = AdjPts >= 22 && (ContractAtMost('3') || (ContractAt('4') && above));
    const bool medium = IsBetween(AdjPts, 19, 21) && (ContractAtMost('2') || (ContractAt('3') && above));
    if (!strong && !medium) return false;
    if (AdjPts < 22 && ContractBelow('3')) {
        JumpRaisePartner(f);
        SetSideAgreedSuit(f.PartnerStrain);
        return true;
    }
    if (AdjPts >= 22) return f.AgreeAt('4');
    return f.AgreeLevelKept();
}

bool FreshSuitOverTheirThreeLevel(Frame& f)
{
    if (!ContractAt('3') || f.PartnersContract() || f.CompPts < 20 || !SameOpponentBidTwice(f)) return false;
    if (f.FreshSuit == '0' || f.FreshSuit == f.PartnerStrain || f.SideLen < 4 || f.FreshSuit <= ContractStrain())
        return false;
    return f.BidLevelKept(f.FreshSuit);
}

bool PartnersMajorOverTheirMinorRebid(Frame& f)
{
    if (!ContractAt('3') || f.PartnersContract() || f.TheirFirst.Strain >= 'h' || !SameOpponentBidTwice(f)) return false;
    if (!FreshMinorWithSupport(f) || f.FreshSuit == f.TheirFirst.Strain) return false;
    return f.AgreeLevelKept();
}

bool PassTheirThreeLevelRebid(Frame& f)
{
    if (!ContractAt('3') || f.PartnersContract() || f.CompPts >= 22 || !SameOpponentBidTwice(f)) return false;
    if (FreshMinorWithSupport(f)) return false;
    return f.Pass();
}

bool HigherOfTwoEqualSuits(Frame& f)
{
    if (!ContractBelow('3') || !f.PartnersContract() || f.SideLen > 3) return false;
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return false;
    const WideChar strain = top == f.TheirFirst.Strain ? NewBiddableSuit() : top;
    // No biddable suit of its own leaves nothing to name.
    if (!NamesABidStrain(strain)) return false;
    return f.BidLevelKept(strain);
}

bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (f.TheyHaveSecondBid() && f.TheirSecond.Strain != f.TheirFirst.Strain) return false;
    if (!Frame::StopperInTheirFirst() || !ContractAtMost('3')) return false;
    if (f.CompPts >= 21 && ShortInPartnersSuitContract()) {
        if (ContractAt('2')) MarkJumpShift('t');
        return f.BidAt('3', 't');
    }
    if (f.CompPts >= 19 && ContractAtOneLevel() && ShortInPartnersSuitContract()) {
        MarkJumpShift('t');
        return f.BidAt('2', 't');
    }
    return f.BidLevelKept('t');
}

bool NotrumpWithBothTheirSuitsStopped(Frame& f)
{
    if (!f.TheyHaveSecondBid() || f.TheirSecond.Strain == f.TheirFirst.Strain) return false;
    if (!Frame::StopperInTheirFirst() || !Frame::StopperInTheirLast() || !ContractAtMost('3')) return false;
    return f.BidLevelKept('t');
}

bool PassHighFacingNoBid(Frame& f) { return f.PartnerStrain == 'b' && !ContractAtMost('3') && f.Pass(); }

bool PassPartnersGameWithHonourSingleton(Frame& f)
{
    if (!FourLevelAfterPartnersFour(f) || f.SideLen > 3 || ShortestInTheirFirstStrain(f, 1)) return false;
    return HCP <= 20 && HasSingletonKQJ() && f.Pass();
}

bool AceAskOverPartnersGame(Frame& f)
{
    if (!FourLevelAfterPartnersFour(f) || f.SideLen < 3) return false;
    if (OppJumpBid() && !ShortestInTheirFirstStrain(f, 1)) return false;
    if (AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f);
}

bool GameOverTheirThreeLevel(Frame& f)
{
    if (!f.PartnerMajor() || !ContractAt('3') || f.PartnersContract() || SideLastLevel() != '2') return false;
    if (PartnerJumpShifted() || f.SideLen < 4) return false;
    MarkSideJumpBid();
    return f.AgreeAt('4');
}

bool PassPartnersGameShort(Frame& f) { return FourLevelAfterPartnersFour(f) && f.SideLen < 3 && f.Pass(); }

// Only their undoubled contract can be doubled: over the seat's own
// contract, or one already doubled, the double is no legal call and the
// rule does not fire.
bool DoubleTheirJumpToGame(Frame& f)
{
    if (!FourLevelAfterPartnersFour(f) || f.PartnersContract() || f.SideLen < 3 || !OppJumpBid()) return false;
    if (!OpponentsHoldUndoubled()) return false;
    if (!PenaltyDoubleNow()) return false;
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.TurnEnded = true;
    return true;
}

bool PartnersMajorOverTheirGame(Frame& f)
{
    if (!f.PartnerMajor() || !ContractAt('4') || !OpponentsHoldContract() || f.SideLen < 4) return false;
    return f.AgreeAt('1');
}

bool GameOverTheirMajorWeakTwo(Frame& f)
{
    if (!f.PartnerMajor() || f.SideLen < 4 || !OppOpenedWeakTwo() || f.TheirFirst.Strain < 'h') return false;
    if (IsEnemyConvOn("BenjF") && IsOppVul()) return false;
    return f.AgreeAt('4');
}

bool PassPassedPartnersContractLate(Frame& f)
{
    if (!PartnerIsPassedHand() || HCP >= 19 || !SupportForSideSuit(f) || !f.PartnersContract()) return false;
    return OppRound() >= 2 && f.Pass();
}

bool PassPassedPartnersContract(Frame& f)
{
    if (!PartnerIsPassedHand() || AdjPts >= 22 || !SupportForSideSuit(f) || !f.PartnersContract()) return false;
    return f.Pass();
}

bool PassTheirGameFacingPassedPartner(Frame& f)
{
    if (!PartnerIsPassedHand() || StrainIsBlank(f.TheirSecond) || f.AgreedStrain != 'b' || f.PartnerStrain == 'b')
        return false;
    if (f.CompPts >= 20 || f.SideLen >= 4 || ContractBelow('4') || !OpponentsHoldUndoubled()) return false;
    return f.Pass();
}

bool PassTheirRebidGame(Frame& f)
{
    return AdjPts < 22 && !ContractBelow('4') && OpponentsHoldContract() && SameOpponentBidTwice(f) && f.Pass();
}

bool CueBidTheirLastSuit(Frame& f)
{
    Auction.NewLevel = '1';
    return CueBidTheirStrain(f, OppLastSuit(), !BothPassedHands());
}

// After their jump shift: partner's suit with four cards, else a pass, or
// the long suit over their own rebid at the three level. With four cards
// in the side's suit but no strain named by partner, the short-suit answer
// stands.
bool AfterTheirJumpShift(Frame& f)
{
    if (f.SideLen >= 4 && IsSuitStrain(f.PartnerStrain)) return f.BidLevelKept(f.PartnerStrain);
    if (f.SideLen < 3 && SameOpponentBidTwice(f) && f.TheirSecond.Level == '3' && f.CompPts >= 20)
        return f.BidLevelKept(f.LongStrain);
    return f.Pass();
}

const RuleOf<Frame> kRules[] = {
    FreshMajorOverPartnersMinor,
    AceAskWithKingDoubletonInTheirs,
    PassPartnersGame,
    PassAfterTheirDouble,
    CueBidWithTopControls,
    PassTheirRedoubledTwoLevel,
    JumpRaiseWithFourTrumps,
    JumpInSixCardSuit,
    SixCardSuitOverTheirHigherStrain,
    FreshSuitFacingNoBid,
    RaisePartnersFreshSuit,
    FreshSuitOverTheirThreeLevel,
    PartnersMajorOverTheirMinorRebid,
    PassTheirThreeLevelRebid,
    HigherOfTwoEqualSuits,
    NotrumpWithTheirSuitStopped,
    NotrumpWithBothTheirSuitsStopped,
    PassHighFacingNoBid,
    PassPartnersGameWithHonourSingleton,
    AceAskOverPartnersGame,
    GameOverTheirThreeLevel,
    PassPartnersGameShort,
    DoubleTheirJumpToGame,
    PartnersMajorOverTheirGame,
    GameOverTheirMajorWeakTwo,
    PassPassedPartnersContractLate,
    PassPassedPartnersContract,
    PassTheirGameFacingPassedPartner,
    PassTheirRebidGame,
    CueBidTheirLastSuit,
};

} // namespace

void CompetitiveStrongUnbalancedRules(CompetitiveTkOutDblFrame& f)
{
    if (!f.Open() || IsBalanced() || f.CompPts < 19) return;
    if (OppJumpShifted()) {
        AfterTheirJumpShift(f);
        return;
    }
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::competitive
