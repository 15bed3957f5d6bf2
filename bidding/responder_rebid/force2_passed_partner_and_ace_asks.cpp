// The forcing-response rules' first groups: a pass facing a passed partner,
// the ace asks with a major at the four level, the passes and notrump after
// a cue bid, and the continuation after a completed transfer.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

bool StrongTwosOff() { return !IsConvOn("TwoStrongBidF"); }

// Partner holds the contract in their first suit, not ours, and we have no
// overcaller: the pass is not forced on us.
bool PartnerPlaysInTheirSuit(const Force2Frame& f)
{
    return PartnerHoldsContract() && ContractStrain() == f.OppFirst.Strain && f.OppFirst.Strain != f.First.Strain &&
           SideHasNoOvercaller();
}

// Replaces any call chosen so far: it is tried whatever Done holds.
void PassFacingPassedPartner(Force2Frame& f)
{
    if (PartnerIsPassedHand() && f.Second.Strain != f.OppLastSuit && !PartnerPlaysInTheirSuit(f))
        DecidePass(f.Done);
}

// Partner's four-level major after our repeated second suit, with the
// values for slam.
bool FourLevelMajorForSlam(const Force2Frame& f)
{
    return f.Last.Strain == f.Second.Strain && ContractLevelChar() == '4' && ContractStrain() >= 'h';
}

void MajorAceAsk(Force2Frame& f)
{
    if (AdjPts >= 20 && StrongTwosOff() && f.Last.Strain == f.Second.Strain &&
        (IsMajorStrain(f.Agreed) || SideCueBid()) && ContractLevelChar() == '4' && ContractStrain() >= 'h' &&
        !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        ClearSideCueBid();
    }
}

// After a jump bid: an ace ask, six with three aces, else the cheapest
// level at the Advanced level; otherwise the group ends without a call.
void AfterJumpBidStrongHand(Force2Frame& f)
{
    if (!(SideJumpBid() && StrongTwosOff() && IsMajorStrain(f.Agreed) && FourLevelMajorForSlam(f) && AdjPts >= 20))
        return;
    if (!AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
    } else if (CountAces() >= 3 && f.TwoOverOne) {
        Auction.NewLevel = '6';
        f.Strain = f.Agreed;
        f.Done = true;
    } else if (Prefs.Advanced) {
        Auction.NewLevel = '1';
        f.Strain = f.Agreed;
        f.Done = true;
    }
}

bool PassAtGameAfterCueBid(const Force2Frame& f)
{
    const bool ownSplinterInLast =
        AdjPts >= 18 && SplinterBid.Bidder == BidLetter && SplinterBid.Strain == f.Last.Strain;
    return StrongTwosOff() && IsMajorStrain(f.Agreed) && SideCueBid() && FourLevelMajorForSlam(f) &&
           !ownSplinterInLast && (f.Last.Strain == f.Agreed || !PartnerHoldsContract());
}

bool AfterTransferAndCueBid(const Force2Frame& f)
{
    return TransferDoneF && f.Agreed != 'b' && f.Last.Strain == f.Second.Strain && SideCueBid() &&
           f.Last.Level == '3' && f.Last.Strain != f.Third.Strain && f.Last.Strain != f.Agreed &&
           f.Third.Strain != f.Agreed;
}

// The level of the agreed strain after a transfer and a cue bid: six with
// two aces, the values for the range and shortness; a minor at the cheapest
// level when short of them, else at five; a major at the level already held.
void AgreedAfterTransfer(Force2Frame& f)
{
    f.Strain = f.Agreed;
    f.Done = true;
    LevelFixedF = true;
    if (CountAces() >= 2 && AtLeastForTheRange(AdjPts, 15, 12, 11) && VoidOrSmallSingleton())
        Auction.NewLevel = '6';
    else if (f.Agreed < 'h' && BelowForTheRange(AdjPts, 15, 12, 11))
        Auction.NewLevel = '1';
    else if (f.Agreed < 'h')
        Auction.NewLevel = '5';
}

void AfterCueBidRules(Force2Frame& f)
{
    if (PassAtGameAfterCueBid(f)) {
        DecidePass(f.Done);
    } else if (AfterTransferAndCueBid(f)) {
        AgreedAfterTransfer(f);
    } else if (ContractLevelChar() < '4' && f.Last.Strain == f.Second.Strain && SideCueBid()) {
        Auction.NewLevel = '3';
        f.Strain = 't';
        f.Done = true;
    }
}

} // namespace

void Force2PassedPartnerAndAceAsks(Force2Frame& f)
{
    PassFacingPassedPartner(f);
    if (!f.Done) MajorAceAsk(f);
    if (!f.Done) AfterJumpBidStrongHand(f);
    if (!f.Done) AfterCueBidRules(f);
}

} // namespace kestrix::force2
