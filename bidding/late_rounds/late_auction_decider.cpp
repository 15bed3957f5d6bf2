#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_auction_frame.h"
#include "bidding/slam/entries.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"

namespace kestrix {

namespace late_rounds {

namespace {


} // namespace

void LoadLateAuctionFrame(LateAuctionFrame& f)
{
    f.TwoOverOneF = SideTwoOverOne();
    SideAcesShown(f.KeyCardAnswer);
    f.EnemyLastSuit = OppLastSuit();
    SideThirdBid(f.OwnThirdBid);
    SideLastCall(f.OwnLastCall);
    SideFirstBid(f.OwnFirstBid);
    f.StaymanUsedF = SideUsedStayman();
    f.PassWanted = false;

    PassChosenF = false;
    CallFlags[0] = false;
    f.Decided = false;

    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();

    SideSecondBid(f.OwnSecondBid);
    LenInSideLastCallSuit(f.LastCallSuitLen);  // leaves CurSuit on the last call's suit
    f.AgreedSuit = SideAgreedSuit();
    f.AgreedSuitNum = SideAgreedSuitNum();
    SideFourthBid(f.OwnFourthBid);
    MarkSuitsShownBySide();
    f.LongSuit = LongestSuit();
    f.LongSuitLen = LongestSuitLen();
    SideKingsShown(f.AceAnswer);
    f.Round = SideRound();
    f.BidStrain = 'b';
    f.PartnerJumpShiftF = PartnerJumpShifted();
    f.JumpBidF = SideJumpBid();
    GetSideFlag(f.SideFlag);
    // An unset stage cell reads as blank: no slam sequence under way.
    f.SlamStage = IsBlankLetter(SideSlamStage()) ? ' ' : SideSlamStage();
    f.LongSuitLetter = SuitToLetter(f.LongSuit);
    f.FirstSuitLen = LenInSideFirstBidSuit();
    OppFirstBid(f.EnemyFirstBid);
}

namespace {

// What K1 and K2 share: partner asked for key cards and signed off in five
// of the agreed suit, in round six, with nothing else under way.
bool PartnerSignedOffAfterKeyCards(const LateAuctionFrame& f)
{
    return IsConvOn("RKCF") && f.Round == 6 && BlackwoodAsker == PartnerLetter() && f.BidStrain == 'b' &&
           f.SlamStage == ' ' && SlamConvUsedF && ContractLevelChar() == '5' && ContractStrain() == f.AgreedSuit &&
           PartnerHoldsContract() && f.AgreedSuit != f.OwnSecondBid.Strain && CountAces() >= 2;
}

// The first singleton is outside the second-bid suit (K1) and is a card
// below the queen.
bool LowSingleton(const LateAuctionFrame& f, bool outsideSecondBid)
{
    if (!HasSingleton()) return false;
    const WideChar single = SuitOfLength(1);
    if (outsideSecondBid && single == f.OwnSecondBid.Strain) return false;
    return HandRank(LetterToSuit(single), 1) < kQueen;
}

// K1: a two-over-one hand with 19 points bids the slam over the sign-off.
bool KeyCardSlamAfterTwoOverOne(LateAuctionFrame& f)
{
    if (!PartnerSignedOffAfterKeyCards(f) || !f.TwoOverOneF || PartnerKeyCards() < 2 || AdjPts < 19 ||
        !LowSingleton(f, true))
        return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

// K2: without the two-over-one, 18 points and the trump king second.
bool KeyCardSlamWithTrumpKing(LateAuctionFrame& f)
{
    if (!PartnerSignedOffAfterKeyCards(f) || f.TwoOverOneF || PartnerKeyCards() != 0 || AdjPts < 18)
        return false;
    // The king is looked for second in the agreed suit: the suit the cursor
    // stands on at entry in every auction that reaches this rule (partner's
    // five of the agreed suit is the side's last call), which the groups
    // and the cascade run before may have moved.
    if (HandRank(f.AgreedSuitNum, 2) != kKing || !LowSingleton(f, false)) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

// The closing steps once every rule group has decided nothing.
void LateAuctionClosingSteps(LateAuctionFrame& f)
{
    if (f.Decided) return;
    if (f.SlamStage == ' ') LateResponseCascade(f.Decided, f.PassWanted);
    if (f.PassWanted) {
        f.ChoosePass();
        return;
    }
    if (f.Decided || PassChosenF) return;
    ContinueSlamConvEx(false, f.Decided);
    // A pass the slam dispatcher chose is a decision too: no key-card rule
    // bids over it.
    if (f.Decided || PassChosenF) return;
    if (!KeyCardSlamAfterTwoOverOne(f)) KeyCardSlamWithTrumpKing(f);
}

// The common exit: the seat's call made this turn stands, a bid is stored
// as the side's sixth, and a turn that made no call ends in a pass.
void LateAuctionExit(i32 callsAtStart)
{
    const RecordedCall* last = LastRecordedCall();
    if (last && last->By == BidLetter && (last->Level == 'P' || last->Level == 'R' || last->Level == 'D')) return;
    if (!PassChosenF && Auction.Contract.By == BidLetter) {
        StoreSideSixthBid();
        return;
    }
    // A seat calls once a turn: a call already made now (a bid followed by
    // a stray pass wish) is not followed by a pass.
    if (RecordedCallCount() > callsAtStart) return;
    PassBid();
    CountPass();
}

} // namespace

} // namespace late_rounds

void LateAuctionCall(bool& flag)
{
    using namespace late_rounds;
    const i32 callsAtStart = RecordedCallCount();
    LateAuctionFrame f(flag);
    LoadLateAuctionFrame(f);

    LateOpeningChain(f);
    if (f.ReturnNow) return;
    if (!f.Decided) LateSecondChain(f);
    if (f.ReturnNow) return;
    if (!f.Decided && SideCueBid()) {
        // The cue-bid group ends the decider: only the exit follows it.
        LateCueBidGroup(f);
        if (f.ReturnNow) return;
        LateAuctionExit(callsAtStart);
        return;
    }
    if (!f.Decided && FourthSuitBidder == BidLetter) FourthSuitBidderGroup(f);
    if (f.ReturnNow) return;
    if (!f.Decided) LateCallRules(f);
    if (f.ReturnNow) return;

    LateAuctionClosingSteps(f);
    LateAuctionExit(callsAtStart);
}

} // namespace kestrix
