#include "bidding/common/reads.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"

namespace kestrix::fourth_call {

namespace {

bool Open(const FourthCallSubFrame& f) { return !f.Decided && !f.PassWanted; }

// Partner's double of their three-level raise after our support double
// agreement: the negative doubler short of slam values leaves it in.
void NegDoublerLeavesPartnersDouble(FourthCallSubFrame& f)
{
    if (!Open(f) || ContractLevelChar() < '4' || AdjPts >= 19 || NegDoubler != BidLetter || f.Last.By != 'D' ||
        f.Last.Level != '3' || !IsConvOn("SupportDbF") || PartnerPenaltyDoubled())
        return;
    f.PassWanted = true;
}

// The negative doubler's own rules make the call.
void HandOverToNegDoubler(FourthCallSubFrame& f)
{
    if (!Open(f) || NegDoubler != BidLetter) return;
    NegDoublerRebid();
    StoreSideFourthBid();
    f.StopNow = true;
}

} // namespace

// Run 2 tries its rows one after another while nothing is decided or asked;
// so far it holds the negative doubler's rows.
void FourthCallSubDeciderRun2(FourthCallSubFrame& f)
{
    NegDoublerLeavesPartnersDouble(f);
    HandOverToNegDoubler(f);
}

} // namespace kestrix::fourth_call
