#include "bidding/notrump/nt_pickers.h"

#include "core/hand_shape.h"

namespace kestrix {

WideChar OtherJackUpFourCardSuit()
{
    const WideChar top = TopOfEqualLongSuits();
    const i32 main = top != '0' ? LetterToSuit(top) : LongestSuit();
    if (!IsSuit(main)) return 'b';
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (s != main && HandSuitLen(s) >= 4 && HandRank(s, 1) >= kJack) return SuitToLetter(s);
    return 'b';
}

} // namespace kestrix
