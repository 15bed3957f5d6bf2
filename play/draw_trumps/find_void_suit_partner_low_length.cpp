#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The leader's void side suit in which partner holds two or more low cards
// (headed below the ten) and the card two above partner's top has not been
// played: ChosenSuit := that suit; otherwise ChosenSuit as it was.
bool FindVoidSuitPartnerLowLength()
{
    const i32 saved = ChosenSuit;
    if (FindVoidSideSuit()) {
        const i32 p = CurPartner();
        const i32 top = RankOf(p, ChosenSuit, 1);
        if (HoldsAtLeast(p, ChosenSuit, 2) && top < kTen && !IsRankAtInChosen(false, 2, top + 2)) return true;
    }
    ChosenSuit = saved;
    return false;
}

} // namespace kestrix
