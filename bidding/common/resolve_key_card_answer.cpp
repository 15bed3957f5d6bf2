#include "bidding/common/resolve_key_card_answer.h"

#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"

namespace kestrix {

i32 PartnerKeyCards()
{
    const i32 aces = CountAces();
    const i32 keyCards = aces + (HasTrumpKing() ? 1 : 0);
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    const bool partnerOpenedNotrump = MadeByPartner(first) && first.Strain == 't';
    switch (KeycardStep) {
    case 0:
        if (partnerOpenedNotrump && aces <= 1) return 3;
        return keyCards >= 3 ? 0 : 3;
    case 1:
        if (partnerOpenedNotrump && aces <= 2) return 4;
        return keyCards == 4 ? 1 : 4;
    case 2: return 2;
    case 5: return 5;
    default: return -1;
    }
}

} // namespace kestrix
