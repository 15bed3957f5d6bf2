#include "bidding/late_rounds/late_call_rules.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

bool NotTheDoubler() { return Doubler != BidLetter; }

void AskForAces(LateAuctionFrame& f)
{
    StartAceAsk(f.Decided, f.BidStrain);
    MakeBid(f.BidStrain);
}

i32 LastSuitTopCard() { return IsSuit(CurSuit) ? HandRank(CurSuit, 1) : 0; }

void LateCallRules(LateAuctionFrame& f)
{
    if (FrameOpen(f)) LateTwoBidRules(f);
    if (FrameOpen(f)) LateStaymanRules(f);
    if (FrameOpen(f)) LateSplinterAndJumpShiftRules(f);
}

} // namespace kestrix::late_rounds
