#include "play/predicates/winner_memo_suit_to_partner.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

// Also asked as WinnerMemoSuitPartnerOneWinner.
bool WinnerMemoSuitToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    for (const TWinnerMemoRec* m : {&WinnerMemo, &PrevWinnerMemo}) {
        if (m->Seat != CurSeat || !m->Flag || !IsSuit(m->Suit) || !OwnHoldsAtLeast(m->Suit, 1)) continue;
        ChosenSuit = m->Suit;
        return PartnerTopIsWinner(true) && !PartnerHasTwoTopWinnersInChosenSuit();
    }
    return false;
}

} // namespace kestrix
