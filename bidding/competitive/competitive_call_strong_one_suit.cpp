// The competitive call with a strong hand and one long suit (competitive
// points 19 or more, at most eight half losers): ace asks, raises of
// partner to game, cue bids in their suit, rebids of the long suit, notrump
// with their suit as the long one, and the passes over partner's game. The
// block always ends the turn: its last rule jumps in the long suit or
// passes.
#include "bidding/competitive/competitive_call_reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this block.
bool PartnersFourLevelContract(const Frame& f) { return f.PartnersContract() && ContractAt('4'); }

// ---- The rules, in the order tried.
bool AceAskOverPartnersGameInAMajor(Frame& f)
{
    if (f.CompPts < 21 || CountAces() < 2 || f.SideLen < 4 || !ExaminedSecondQueenOrBetter() || !HasSingleton())
        return false;
    if (f.TheirFirst.Strain < 'h' || !f.PartnerMajor() || !LetterIsNone(BlackwoodAsker)) return false;
    if (!ShortestInTheirFirstStrain(f, 1) && !Frame::StopperInTheirFirst()) return false;
    if (f.TheyHaveSecondBid() || SideLastLevel() != '4' || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f);
}

bool CueBidOverPartnersGameWithLongFit(Frame& f)
{
    if (!PartnersFourLevelContract(f) || f.SideLen < 6 || LongSuitScore(f.LongLen) < 8 || IsGameReached())
        return false;
    return CueBidTheirStrain(f, f.TheirFirst.Strain);
}

bool PassPartnersGameWithoutExtras(Frame& f)
{
    return PartnersFourLevelContract(f) && f.SideLen > 0 && f.CompPts < 22 && f.Pass();
}

bool GameInPassedPartnersMajorWithMinor(Frame& f)
{
    if (f.PartnersContract() || !OpponentsHoldUndoubled() || f.PartnerStrain <= f.LongStrain) return false;
    if (!IsMinorStrain(f.LongStrain) || f.SideLen < 4 || !f.PartnerMajor() || !PartnerIsPassedHand()) return false;
    if (ContractBelow('4') && SideSecondBidNow().Level == '2') MarkSideJumpBid();
    return f.AgreeAt('4');
}

bool LongSuitOverPartnersThreeLevel(Frame& f)
{
    if (!ContractAt('3') || f.TheyHaveSecondBid() || f.LongLen < 5 || ContractStrain() >= f.LongStrain) return false;
    if (!f.PartnersContract() || f.SideLen >= 4 || f.CompPts >= 25) return false;
    return f.BidLevelKept(f.LongStrain);
}

bool NotrumpWithTheirSuitLong(Frame& f)
{
    if (!ContractAtMost('3') || f.LongStrain != f.TheirFirst.Strain || HasVoid()) return false;
    return f.BidLevelKept('t');
}

bool LongSuitOverTheirFourLevel(Frame& f)
{
    if (!ContractAt('4') || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9 || !f.TheyHaveSecondBid()) return false;
    if (ContractStrain() >= f.LongStrain || f.PartnersContract() || ContractDoubledOrRedoubled()) return false;
    if (f.SideLen > 4 || f.CompPts >= 25 || f.PartnerStrain >= 'h' || !PartnerIsPassedHand()) return false;
    if (SideLastLevel() != '3') return false;
    return f.BidLevelKept(f.LongStrain);
}

bool AceAskWithLongFitAndShortTheirs(Frame& f)
{
    if (f.CompPts < 22 || CountAces() < 3 || f.SideLen < 6 || !ExaminedSecondQueenOrBetter() || !HasSingleton())
        return false;
    if (!ShortestInTheirFirstStrain(f, 1)) return false;
    if (f.TheyHaveSecondBid() && !Frame::StopperInTheirLast()) return false;
    if (SideLastLevel() != '3' || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

bool RaisePartnersMajorWithShortness(Frame& f)
{
    if (!f.PartnerMajor() || f.SideLen < 4 || !IsMinorStrain(f.LongStrain) || f.LongLen >= 7) return false;
    if (!ExaminedSecondQueenOrBetter() || !HasShortSuit()) return false;
    if (!f.TheyHaveSecondBid() || f.TheirSecond.By == 'D' || f.TheirSecond.Level != '1') return false;
    const WideChar lastLevel = SideLastLevel();
    if (lastLevel < '2' || !f.PartnersContract()) return false;
    const bool shortOrStopped = Frame::StopperInTheirFirst() || ShortestInTheirFirstStrain(f, 1) ||
                                ShortestInTheirFirstStrain(f, 0);
    if (lastLevel == '2' && shortOrStopped) {
        MarkSideJumpBid();
        return f.AgreeAt('4');
    }
    return f.AgreeLevelKept();
}

bool LongSuitOverTheirSacrifice(Frame& f)
{
    if (!ContractAt('4') || f.PartnersContract() || BidderHoldsContract()) return false;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || theirs == ContractStrain()) return false;
    return f.BidLevelKept(f.LongStrain);
}

bool GameInPartnersMajorWithVoidInTheirs(Frame& f)
{
    if (Prefs.Basic || !ContractAt('3') || !SameOpponentBidTwice(f) || f.SideLen < 4) return false;
    if (!IsMajorSuit(CurSuit) || !ExaminedSecondQueenOrBetter() || f.CompPts < 22) return false;
    if (!OpponentsHoldUndoubledOrRedoubled() || OppAgreedSuit() != 'b' || !HasVoid()) return false;
    if (!ShortestInTheirFirstStrain(f, 0) || !IsMinorStrain(f.LongStrain) || f.LongLen >= 6) return false;
    return f.AgreeAt('4');
}

bool AceAskWithFitAndControl(Frame& f)
{
    const i32 aces = CountAces();
    if (f.CompPts < 22 || !((f.PartnerStrain > 'c' && aces >= 2) || aces >= 3)) return false;
    if (f.SideLen < 4 || !ExaminedSecondQueenOrBetter() || !HasSingleton() || !LetterIsNone(BlackwoodAsker)) return false;
    if (!ShortestInTheirFirstStrain(f, 1) && !HasFirmStopper(true)) return false;
    if (SideLastLevel() != '4' || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f);
}

bool PartnersGameBelowTheirSuit(Frame& f)
{
    if (!PartnersFourLevelContract(f)) return false;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || theirs <= ContractStrain()) return false;
    if (f.CompPts < 22) return f.Pass();
    return f.AgreeLevelKept();
}

bool PartnersGameAboveTheirSuit(Frame& f)
{
    if (!PartnersFourLevelContract(f)) return false;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || theirs >= ContractStrain()) return false;
    if (f.AgreedStrain != 'b' || f.SideLen < 4 || Frame::StopperInTheirFirst()) return false;
    if (IsGameReached()) return f.Pass();
    return f.AgreeLevelKept();
}

bool PassPartnersMajorGameWithHonour(Frame& f)
{
    if (!PartnersFourLevelContract(f) || f.AgreedStrain != 'b' || f.SideLen < 2 || !ExaminedTopQueenOrBetter())
        return false;
    if (f.TheyHaveSecondBid() || f.TheirFirst.Strain >= 'h' || !f.PartnerMajor()) return false;
    return f.Pass();
}

bool GameInPassedPartnersMajorOverTheirNotrump(Frame& f)
{
    if (!ContractBelow('4') || f.CompPts >= 23 || HasShortSuit() || !f.PartnersContract()) return false;
    if (f.AgreedStrain != 'b' || f.SideLen < 4 || !ExaminedTopQueenOrBetter() || f.TheirSecond.Strain != 't')
        return false;
    if (f.TheirFirst.Strain < 'h' || f.TheirFirst.Strain == f.PartnerStrain || !f.PartnerMajor()) return false;
    if (!PartnerIsPassedHand()) return false;
    if (ContractAt('2')) MarkSideJumpBid();
    return f.AgreeAt('4');
}

bool JumpInLongSuitOrPass(Frame& f)
{
    const bool jump = ContractBelow('4') || f.PartnersContract() || f.AgreedStrain != 'b' || f.SideLen >= 8 ||
                      OppAgreedSuit() == 'b';
    if (!jump) return f.Pass();
    JumpInLongestSuit(f);
    return true;
}

const RuleOf<Frame> kRules[] = {
    AceAskOverPartnersGameInAMajor,
    CueBidOverPartnersGameWithLongFit,
    PassPartnersGameWithoutExtras,
    GameInPassedPartnersMajorWithMinor,
    LongSuitOverPartnersThreeLevel,
    NotrumpWithTheirSuitLong,
    LongSuitOverTheirFourLevel,
    AceAskWithLongFitAndShortTheirs,
    RaisePartnersMajorWithShortness,
    LongSuitOverTheirSacrifice,
    GameInPartnersMajorWithVoidInTheirs,
    AceAskWithFitAndControl,
    PartnersGameBelowTheirSuit,
    PartnersGameAboveTheirSuit,
    PassPartnersMajorGameWithHonour,
    GameInPassedPartnersMajorOverTheirNotrump,
    JumpInLongSuitOrPass,
};

} // namespace

void CompetitiveStrongOneSuitRules(CompetitiveTkOutDblFrame& f)
{
    if (!f.Open() || f.LongSuit == 0 || f.LosersX2 > 8 || f.CompPts < 19) return;
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::competitive
