// The seat that made the side's fourth-suit-forcing call: its rule groups
// run in order and always end the call (a pass when none fits), so the
// later late-round groups do not run for this seat.
#include "bidding/late_rounds/fourth_suit_steps.h"

namespace kestrix::late_rounds {

void FourthSuitBidderGroup(LateAuctionFrame& f)
{
    if (f.Decided || FourthSuitBidder != BidLetter) return;
    FourthSuitAgreedAndNotrumpRules(f);
    if (!f.Decided) FourthSuitPartnerSuitRules(f);
    if (!f.Decided) FourthSuitPreferenceRules(f);
    if (!f.Decided) FourthSuitSlamTriesAndClose(f);
}

} // namespace kestrix::late_rounds
