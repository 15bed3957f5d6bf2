#include "bidding/late_rounds/entries.h"

#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/sides.h"

namespace kestrix {

// The least answer: a pass once game is reached or over their doubled
// contract with a lead-directing double and a minimum, else the agreed
// strain at the cheapest level. The slam moves come with the late rounds.
void SplinterReply(bool& decided, bool& passNowF, WideChar& strain)
{
    passNowF = false;
    decided = true;
    const WideChar agreed = SideAgreedSuit();
    const bool doubledLead = Auction.Contract.By == 'D' && LeadDirDbl && AdjPts < 15;
    if (IsGameReached() || doubledLead || agreed == 'b') {
        passNowF = true;
        return;
    }
    Auction.NewLevel = '1';
    strain = agreed;
}

} // namespace kestrix
