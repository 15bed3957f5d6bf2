#include "play/predicates/lead_state.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/suit_lead_services.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The leader's first K-Q-x suit (or, when it has none, partner's, which the
// leader also holds) is the short weak suit and its ace is out: ChosenSuit
// keeps that suit; otherwise ChosenSuit as it was.
bool ShortWeakSuitIsKQxAceOut()
{
    const i32 saved = ChosenSuit;
    bool found = FindKQxSuit();
    if (!found) found = FindPartnerKQxSuit() && HoldsAtLeast(CurSeat, ChosenSuit, 1);
    const i32 s = ChosenSuit;
    if (found && IsSuit(ShortWeakSuit) && s == ShortWeakSuit && PlayedRankOf(s, 1) != kAce && OwnTop(s, 1) != kAce
        && RankOf(CurPartner(), s, 1) != kAce)
        return true;
    ChosenSuit = saved;
    return false;
}

} // namespace kestrix
