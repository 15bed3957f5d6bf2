#include "bidding/notrump/defence_suit_pickers.h"

#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"

namespace kestrix {

WideChar OtherUnbidFourCardSuit()
{
    const bool transfer = TransferPendingF || TransferDoneF;
    const i32 shown = OppTransferSuit();
    const WideChar excluded = transfer && IsSuit(shown) ? SuitToLetter(shown) : OppLastSuit();
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (HandSuitLen(s) >= 4 && SuitToLetter(s) != excluded) return SuitToLetter(s);
    return 'b';
}

WideChar EqualLongSuitAboveOpp()
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return 'b';
    const WideChar opp = OppLastSuit();
    const i32 equalLen = HandSuitLen(LetterToSuit(top));
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        const WideChar letter = SuitToLetter(s);
        if (HandSuitLen(s) == equalLen) continue;  // one of the equal pair
        if (HandSuitLen(s) >= 5 && HandRank(s, 1) >= kJack && letter > opp) return letter;
    }
    if (top > opp && HandRank(LetterToSuit(top), 1) >= kJack) return top;
    return 'b';
}

} // namespace kestrix
