#include "play/predicates/signal_or_win_cheaply.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"

namespace kestrix {

void SignalOrWinCheaply(bool& Done)
{
    const i32 n = OwnLowestSlot(CurSuit);
    if (n == 0) return;  // nothing to follow with: the caller's other rules decide
    bool signalled = false;
    ChooseSignalCard(signalled);
    if (!signalled) {
        // The lowest card that beats the trick's winner; the lowest card of
        // all when none does (a ruffed trick included).
        i32 k = n;
        for (i32 j = n; j >= 1; --j)
            if (WinningCard.Suit == CurSuit && OwnRank(CurSuit, j) > WinningRank()) {
                k = j;
                break;
            }
        CurCardIdx = k;
    }
    Done = true;
    UpdateTrickWinner();
}

} // namespace kestrix
