// Reads and call makers that several rule blocks of the competitive call
// share: the level of partner's latest call, the examined suit's top cards,
// support for partner, their two bids by one opponent, the ace ask in
// partner's strain, and the cue bid in their strain with the side's
// forcing marks.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

namespace kestrix::competitive {

// The level of the side's last call, read fresh.
inline WideChar SideLastLevel()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    return last.Level;
}
// The examined suit's top or second card is the queen or higher.
inline bool ExaminedTopQueenOrBetter() { return CompetitiveTkOutDblFrame::ExaminedRank(1) >= kQueen; }
inline bool ExaminedSecondQueenOrBetter() { return CompetitiveTkOutDblFrame::ExaminedRank(2) >= kQueen; }
// Four cards in the side's suit, or three headed by the queen or better.
inline bool SupportForSideSuit(const CompetitiveTkOutDblFrame& f)
{
    return f.SideLen >= 4 || (f.SideLen == 3 && ExaminedTopQueenOrBetter());
}
// Both of their bids were made by the same opponent.
inline bool SameOpponentBidTwice(const CompetitiveTkOutDblFrame& f)
{
    return f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By;
}
// The first suit of the given length (0 void, 1 singleton) is their first
// bid's strain.
inline bool ShortestInTheirFirstStrain(const CompetitiveTkOutDblFrame& f, i32 len)
{
    return SuitOfLength(len) == f.TheirFirst.Strain;
}

// Partner's strain agreed, then the ace ask (the epilogue makes it).
inline bool AgreeAndAskForAces(CompetitiveTkOutDblFrame& f)
{
    SetSideAgreedSuit(f.PartnerStrain);
    return f.AskForAces();
}

// The cue bid in their strain is chosen (the epilogue makes it) at the
// level the rule has set, with the side's call flag, the side flag (left
// alone when markSideFlag is false) and the manual alert. A strain that
// names no bid gives no cue bid, and the rule does not fire.
inline bool CueBidTheirStrain(CompetitiveTkOutDblFrame& f, WideChar strain, bool markSideFlag = true)
{
    if (!NamesABidStrain(strain)) return false;
    if (markSideFlag) SetSideFlag(true);
    SetSideCallFlag();
    ConsultManualIfOn();
    return f.BidLevelKept(strain);
}

} // namespace kestrix::competitive
