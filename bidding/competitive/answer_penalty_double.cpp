#include "bidding/competitive/answer_penalty_double.h"

#include "bidding/common/doubles.h"
#include "bidding/common/penalty_double_now.h"

namespace kestrix {

namespace {

// The double stands as the side's second bid.
bool BookAnswerDouble(AnswerDoubleFrame& f)
{
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.State = AnswerState::CallMade;
    return true;
}

} // namespace

// Only an undoubled contract of the opponents can be doubled: the call
// maker would otherwise turn the double into a redouble of partner's double
// or double the side's own contract.
bool AnswerPenaltyDouble(AnswerDoubleFrame& f)
{
    if (!OpponentsHoldUndoubled() || !PenaltyDoubleNow()) return false;
    return BookAnswerDouble(f);
}

bool AnswerResponsiveDouble(AnswerDoubleFrame& f)
{
    if (!OpponentsHoldUndoubled()) return false;
    MakeDoubleCall();
    if (!CallFlags[0]) return false;
    ResponsiveDblAlert = true;
    FinishCall();
    return BookAnswerDouble(f);
}

} // namespace kestrix
