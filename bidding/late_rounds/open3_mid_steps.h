// The short reads and call forms that the middle decider's later rule
// groups share: who opened, what is agreed, the opponents' silence, the
// hand's cards in a strain, and the ace ask, ace cue and penalty double the
// rules make.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_calls.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

// ---- Reads ----
inline bool BidderOpened(const Open3MidFrame& f) { return f.OwnFirstBid.By == BidLetter; }
inline bool PartnerOpened(const Open3MidFrame& f) { return f.OwnFirstBid.By == PartnerLetter(); }
inline bool MinorIsAgreed(const Open3MidFrame& f) { return IsMinorStrain(f.AgreedSuit); }
inline bool MajorIsAgreed(const Open3MidFrame& f) { return IsMajorStrain(f.AgreedSuit); }
// The agreed strain is that of the side's last call.
inline bool AgreedIsLast(const Open3MidFrame& f) { return f.AgreedSuit == f.OwnLastCall.Strain; }
// The opponents have made no call yet (no bid, no double).
inline bool OppsHaveNotCalled(const Open3MidFrame& f) { return CallIsBlank(f.EnemyFirstBid); }
// The hand's length in the opponents' first-bid suit; -1 when that bid
// names no suit.
inline i32 LenInOppFirstBidSuit(const Open3MidFrame& f)
{
    return IsSuitStrain(f.EnemyFirstBid.Strain) ? LengthOfStrain(f.EnemyFirstBid.Strain) : -1;
}
inline bool LongSuitGood(const Open3MidFrame& f, i32 minLen)
{
    return f.LongSuitLen >= minLen && LongSuitScore(f.LongSuitLen) >= 10;
}

// ---- Call forms ----
// The ace ask: the ask picks its strain and level, the bid follows.
inline bool AceAsk(Open3MidFrame& f)
{
    StartAceAsk(f.Decided, f.BidStrain);
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}
// The cue bid of the next ace, or the agreed suit when there is none to
// show; no level written.
inline bool AceCue(Open3MidFrame& f)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        f.BidKept(f.AgreedSuit);
        return true;
    }
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}
// The cue bid of an ace outside the agreed suit, with the side's cue, call
// and side marks; the agreed suit when there is none to show.
inline bool CueOrAgreedWithMarks(Open3MidFrame& f)
{
    WideChar cue = AceControlCueBid();
    if (IsSuitStrain(cue) && cue != f.AgreedSuit) {
        MarkSideCueBid();
        SetSideCallFlag();
        SetSideFlag(true);
    } else {
        cue = f.AgreedSuit;
    }
    f.BidKept(cue);
    return true;
}
// The ace ask when it suits the hand, else the ace cue.
inline bool AceAskOrCue(Open3MidFrame& f) { return AceAskUnsuitable() ? AceCue(f) : AceAsk(f); }
// A penalty double. Only an undoubled contract of the opponents can be
// doubled: over the side's own contract or a doubled one the double would
// be no legal call, and the rule does not fire.
inline bool PenaltyDouble(Open3MidFrame& f)
{
    if (!OpponentsHoldUndoubled()) return false;
    MakePenaltyDouble(f.Decided);
    FinishCall();
    return true;
}

} // namespace kestrix::late_rounds
