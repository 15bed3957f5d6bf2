// The advancer's strong hands over a suit opening: the passes of passed
// hands, cue bids, 3NT, the own suit with or without a jump, the raises of
// partner's minor to game or the five level, the responsive double, and the
// cue bid that ends the group when nothing else fits.
#include "bidding/competitive/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

bool MadeTheDoubledCall() { return DbledCall.By == BidLetter; }
// A single longest suit the opponents have not bid.
bool UnbidLongSuit(const AdvanceFrame& f)
{
    return f.LongSuitNo != 0 && f.LongSuitCh != OppLastSuit() && f.LongSuitNo != OppFirstBidSuit();
}
// Partner intervened, they raised their suit with the left-hand opponent
// passed, and the bidder holds their suit long with a firm stopper.
bool NotrumpTrapOfPassedPartner(const AdvanceFrame& f)
{
    return Intervener == PartnerLetter() && ContractLevelChar() <= '2' && f.OppSecond.Strain == f.OppFirst.Strain && LhoIsPassedHand() &&
           OppLastSuit() == f.LongSuitCh && HasFirmStopper(false) && !HasVoid();
}

bool PassOfTwoPassedHands(AdvanceFrame& f)
{
    if (!BothPassedHands() || NotrumpTrapOfPassedPartner(f)) return false;
    return Pass();
}

bool CueBidWithLongMinor(AdvanceFrame& f)
{
    if (!(f.LongSuitNo >= 3) || !Prefs.Advanced || f.LongSuitLen > 6 || ContractLevelChar() != '2' || f.SideLast.Strain < 'h' ||
        OppLastSuit() == f.LongSuitCh || IsGameReached())
        return false;
    CueBidOppSuit();
    return true;
}

bool ThreeNotrumpWithLongMinor(AdvanceFrame& f)
{
    if (!(f.LongSuitNo >= 3) || TotalPts >= 22 || f.Len >= 4 || f.SideLast.Strain > 'd' || !IsBalanced() || OppLastSuit() == f.LongSuitCh ||
        f.LongSuitNo == OppFirstBidSuit() || ContractLevelChar() > '3' || !(HasFirmStopper(true) || CountStoppedSuits(false) >= 3))
        return false;
    return Bid(f, 't', '3', false);
}

bool ThreeNotrumpAfterOwnTakeoutDouble(AdvanceFrame& f)
{
    if (!MadeTheDoubledCall() || TotalPts < 15 || DbledCall.Strain > 'd' || f.LongSuitLen > 6 || !(f.LongSuitNo >= 3) || IsGameReached() ||
        !(f.Len <= 3 || f.SideLast.Strain == 't') || CountStoppedSuits(true) != 4)
        return false;
    return Bid(f, 't', '3', false);
}

bool OwnSuitAtThreeLevel(AdvanceFrame& f)
{
    const bool suit = (f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 4) >= kTen) || (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 3) >= kTen) ||
                      f.LongSuitLen >= 7;
    if (ContractLevelChar() < '3' || f.Len >= 3 || PartnerHolds() || MadeTheDoubledCall() || !UnbidLongSuit(f) || IsGameReached() || !suit)
        return false;
    return BidAtLevelLeft(f, f.LongSuitCh, false);
}

bool ResponsiveDouble(AdvanceFrame& f)
{
    const bool theirs = AtMost(f.OppLastSuitNo, 1) || (HandRank(f.OppLastSuitNo, 1) == kAce && HandRank(f.OppLastSuitNo, 2) == kKing);
    if (!Prefs.Advanced || !theirs || f.Len < 2 || ContractLevelChar() <= '1' || ContractLevelChar() > '3' || f.SideFirst.Level > '2' || f.OppFirst.Strain > 'd' ||
        OppAgreedSuit() == 'b' || !IsFiveFour() || SpadeLen < 4 || HeartLen < 4)
        return false;
    return ResponsiveDoubleOfTheirs(f);
}

bool JumpShiftInOwnSuit(AdvanceFrame& f)
{
    if (ContractLevelChar() >= '3' || MadeTheDoubledCall() || !UnbidLongSuit(f) || IsGameReached()) return false;
    SetJumpShiftIn(f, f.LongSuitCh);
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool PartnersMinorByStrength(AdvanceFrame& f)
{
    if (f.LongSuitNo != 0 || f.Len < 3 || f.SideLast.Strain >= 'h') return false;
    f.Strain = f.SideLast.Strain;
    const bool five = ContractLevelChar() < '5' && (AdjPts >= 20 || (f.SideLast.Level >= '2' && AdjPts >= 18) ||
                                     (f.SideLast.Level >= '3' && AdjPts >= 16));
    WideChar level = '5';
    if (!five) {
        level = ContractLevelChar() >= '3' ? '1' : '4';
        if (level == '4') MarkSideJumpBid();
    }
    SetSideAgreedSuit(f.Strain);
    return Bid(f, f.Strain, level, false);
}

bool NotrumpOppositePassedIntervener(AdvanceFrame& f)
{
    if (!PartnerIsPassedHand() || !NotrumpTrapOfPassedPartner(f)) return false;
    return Bid(f, 't', '1', false);
}

bool PassOppositePassedIntervener(AdvanceFrame&)
{
    if (Intervener != PartnerLetter() || !PartnerIsPassedHand()) return false;
    return Pass();
}

// After partner's pre-empt over their one-level or high opening, with no
// splinter on record, the answer ends without a call.
bool NoCallOppositePreempt(AdvanceFrame& f)
{
    if (SplinterBid.Bidder != ' ' || !(f.OppFirst.Level == '1' || OppsFirstBidThreePlus()) || f.SideFirst.Level < '3') return false;
    return true;
}

bool FiveLevelRaiseOverTheirFourLevel(AdvanceFrame& f)
{
    if (f.OppSecond.Level != '4' || f.SideLast.Strain >= f.OppSecond.Strain || f.Len < 5 || ContractLevelChar() != '4' || AdjPts >= 19) return false;
    f.FiveLevelRaise = true;
    return BidPartnerStrain(f);
}

bool PassOverFiveLevelAfterPartnersFour(AdvanceFrame& f)
{
    if (f.SideFirst.Level != '4' || !IsPartnerLetter(f.SideFirst.By) || ContractLevelChar() != '5' || AdjPts >= 22) return false;
    return Pass();
}

bool ThreeNotrumpWithBalancedFifteen(AdvanceFrame& f)
{
    const bool acol = IsConvOn("ACOLF");
    if (f.SideFirst.Level != '1' || f.OppSecond.By != ' ' || HCP < 15 || !(f.OppFirst.Strain < 'h' || acol) || !StopsOppSuit(true) ||
        !IsBalanced() || !(HCP < 17 || acol))
        return false;
    return Bid(f, 't', '3', false);
}

bool PassOfTheirPenaltyDouble(AdvanceFrame& f)
{
    if (f.SideFirst.Level != '1' || f.SideFirst.Strain != 't' || !IsBidLevel(f.OppSecond.Level) || Auction.Contract.By != 'D' ||
        !OppPenaltyDoubled() || !IsPassedHand())
        return false;
    return Pass();
}

} // namespace

void StrongHandGroup(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        PassOfTwoPassedHands,
        CueBidWithLongMinor,
        ThreeNotrumpWithLongMinor,
        ThreeNotrumpAfterOwnTakeoutDouble,
        OwnSuitAtThreeLevel,
        ResponsiveDouble,
        JumpShiftInOwnSuit,
        PartnersMinorByStrength,
        NotrumpOppositePassedIntervener,
        PassOppositePassedIntervener,
        NoCallOppositePreempt,
        FiveLevelRaiseOverTheirFourLevel,
        PassOverFiveLevelAfterPartnersFour,
        ThreeNotrumpWithBalancedFifteen,
        PassOfTheirPenaltyDouble,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    CueBidOppSuit();
}

} // namespace kestrix::advance
