#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Partner's top card of ChosenSuit is a sure winner of ten or higher, the two
// cards just below it are still out, and the leader's top card is equivalent
// to the card three below partner's top, or partner's third card three lower
// is equivalent to the leader's top (the equivalence judged in CurSuit).
bool PartnerWinnerTwoBelowOut()
{
    if (!IsSuit(ChosenSuit)) return false;
    const i32 p = CurPartner();
    const i32 top = RankOf(p, ChosenSuit, 1);
    if (top < kTen || !PartnerTopIsWinner(true)) return false;
    if (RankAccountedForInChosen(top - 1) || RankAccountedForInChosen(top - 2)) return false;
    const i32 mine = OwnTop(ChosenSuit, 1);
    return AreRanksEquivalent(top - 3, mine) || AreRanksEquivalent(mine, RankOf(p, ChosenSuit, 3) - 3);
}

} // namespace kestrix
