#include "bidding/common/key_card_follow_up.h"

#include "bidding/common/reads.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "core/auction_tests.h"

namespace kestrix {

void KeyCardFollowUp(bool& decided, bool& passWanted, WideChar& strain)
{
    passWanted = false;
    const WideChar agreed = SideAgreedSuit();
    if (!IsSuitStrain(agreed)) return;
    const i32 partners = PartnerKeyCards();
    if (partners < 0) return;
    const i32 total = partners + CountAces() + (HasTrumpKing() ? 1 : 0);
    if (total >= 5) {
        Auction.NewLevel = '7';
    } else if (total == 4) {
        Auction.NewLevel = '6';
    } else if (ContractStrain() == agreed && IsGameReached()) {
        passWanted = true;
        return;
    } else {
        // A sign-off: the cheapest level of the agreed strain.
        Auction.NewLevel = '1';
    }
    strain = agreed;
    decided = true;
}

} // namespace kestrix
