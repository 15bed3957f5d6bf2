#include "core/sides.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// At a small slam, the leader's singleton (dealt below the jack) in the suit
// its right-hand opponent overcalled and the opponents bid only once, under
// partner's K-J, with fewer than two cards of it played. ChosenSuit :=
// trumps on return, whatever the result.
bool SlamSingletonOvercallSuit()
{
    bool found = ContractLevelChar() == '6' && OppOvercaller() == RhoLetter() && FindSideSingleton();
    if (found) {
        const i32 s = ChosenSuit;
        TCallRec second;
        OppSecondBid(second);
        const i32 p = CurPartner();
        found = s == OppFirstBidSuit() && IsBlankCallLetter(second.By) && DealtRankOf(s, 1) < kJack
                && RankOf(p, s, 1) == kKing && RankOf(p, s, 2) == kJack && PlayedRankOf(s, 2) == 0;
    }
    ChosenSuit = DealState.TrumpSuit;
    return found;
}

} // namespace kestrix
