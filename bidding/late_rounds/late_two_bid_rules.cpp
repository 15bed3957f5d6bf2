// The late calls of the side's two-bid auctions: the slam try and the pass
// after a weak two, and in a strong-two auction the ace asks, passes and
// the grand slam force reply before the strong-two decider takes over.
#include "bidding/late_rounds/late_call_rules.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/two_bids/entries.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

using Rule = void (*)(LateAuctionFrame&);


// A weak two in diamonds, partner's 3NT over a new suit: diamonds with a
// void and a strong hand.
void DiamondSlamTryOverThreeNotrump(LateAuctionFrame& f)
{
    if (f.Round != 5 || !StageBlank(f) || !SideWeakTwoOn() || SideFirstBidStrongTwo()) return;
    if (f.OwnFirstBid.Strain != 'd' || f.AgreedSuit != 'b') return;
    if (f.OwnLastCall.By != f.OwnFirstBid.By || !CallIs(f.OwnLastCall, '3', 't')) return;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.FirstSuitLen < 3 || AdjPts < 19 || !HasVoid()) return;
    f.BidKept('d');
    SetSideAgreedSuit('d');
    SetSideCallFlag();
}

// After a weak two (not a strong 2C or Benjamin 2D) the seat passes, except
// with the one slam-try hand that the later groups take up.
void PassAfterWeakTwo(LateAuctionFrame& f)
{
    if (!StageBlank(f) || !SideWeakTwoOn()) return;
    const WideChar fs = f.OwnFirstBid.Strain;
    if (fs == 'c' || (fs == 'd' && IsConvOn("BenjF"))) return;
    const bool slamTry = f.FirstSuitLen == 1 && CurSuit == f.LongSuit && AdjPts >= 22 && CountAces() >= 2 &&
                         f.OwnLastCall.Strain != 'c' && LastSuitTopCard() == kKing;
    if (!slamTry) f.ChoosePass();
}

// ---- Strong-two auctions ----

void AceAskOverBenjaminTwoClubs(LateAuctionFrame& f)
{
    if (!IsConvOn("BlackWoodF") || f.Round != 5 || f.AgreedSuit == 'b') return;
    if (f.OwnThirdBid.Strain == f.OwnLastCall.Strain || HCP < 11 || f.OwnLastCall.Strain == 't') return;
    if (!MadeByPartner(f.OwnFirstBid) || !IsConvOn("BenjF") || f.OwnSecondBid.Strain != 't') return;
    if (!CallIs(f.OwnFirstBid, '2', 'c')) return;
    const i32 aces = CountAces();
    if (!(aces >= 3 || (aces == 2 && f.OwnLastCall.Strain != 'c')) || AceAskUnsuitable()) return;
    AskForAces(f);
}

// Our 3NT rebid doubled and partner's rescue: pass.
void PassOfRescueAfterPenaltyDouble(LateAuctionFrame& f)
{
    if (f.Round != 5 || !MadeByBidder(f.OwnFirstBid) || !CallIs(f.OwnThirdBid, '3', 't')) return;
    if (!StrainIsBlank(f.OwnSecondBid) || f.OwnFourthBid.By != 'D' || !HasPenaltyDoubled()) return;
    if (!PartnerHoldsContract()) return;
    f.ChoosePass();
}

// A long, good suit of our own after the transfer over partner's strong two.
void AceAskWithLongSuitAfterTransfer(LateAuctionFrame& f)
{
    if (f.Round != 5 || !TransferDoneF || ContractLevelChar() >= '4' || !MadeByPartner(f.OwnFirstBid)) return;
    if (HCP < 4 || AdjPts < 9 || f.LongSuitLen < 7 || RankAt(f.LongSuit, 1) < kKing) return;
    if (f.AgreedSuit != f.LongSuitLetter || !CallIs(f.OwnThirdBid, '2', 't') || !PartnerHoldsContract()) return;
    const bool benj = IsConvOn("BenjF");
    const WideChar fs = f.OwnFirstBid.Strain;
    if (!SideOpenedWeakTwo() || !((fs == 'c' && !benj) || (fs == 'd' && benj)) || HasVoid()) return;
    AskForAces(f);
}

void GrandSlamForceAnswer(LateAuctionFrame& f)
{
    if (f.Round != 5 || Prefs.Basic || GrandSlamForceBidder != PartnerLetter()) return;
    if (!CallIs(f.OwnLastCall, '5', 't') || !StageBlank(f)) return;
    GrandSlamForceReply(f.BidStrain, f.Decided);
}

// Our small slam doubled after our own ace ask: pass.
void PassOfDoubledSlam(LateAuctionFrame& f)
{
    if (f.Round != 5 || !MadeByBidder(f.OwnFirstBid) || BlackwoodAsker != BidLetter) return;
    const TCallRec& c = CurrentContract();
    if (c.By != 'D' || c.Level != '6' || c.Strain != f.AgreedSuit || !OppPenaltyDoubled()) return;
    f.ChoosePass();
}

void StrongTwoAuction(LateAuctionFrame& f)
{
    if (!SideWeakTwoOn() || !SideFirstBidStrongTwo()) return;
    if (!StageBlank(f) && f.OwnLastCall.Strain != 'b') return;
    static constexpr Rule kRules[] = {
        AceAskOverBenjaminTwoClubs, PassOfRescueAfterPenaltyDouble, AceAskWithLongSuitAfterTransfer,
        GrandSlamForceAnswer,       PassOfDoubledSlam,
    };
    RunWhileOpen(f, FrameOpen, kRules);
    if (!FrameOpen(f)) return;
    // Every other strong-two auction: the strong-two decider makes the call
    // (or leaves the pass to the common exit).
    f.Decided = true;
    LateStrongTwoCall();
}

} // namespace

void LateTwoBidRules(LateAuctionFrame& f)
{
    static constexpr Rule kGroups[] = {DiamondSlamTryOverThreeNotrump, PassAfterWeakTwo, StrongTwoAuction};
    RunWhileOpen(f, FrameOpen, kGroups);
}

} // namespace kestrix::late_rounds
