#include "core/picked_card.h"

#include "core/prefs.h"

namespace kestrix {

TPickedCd PickedCd;

bool IsPickedCard(const TCardRec& card)
{
    return Prefs.ClickedCdF && card.Rank != 0 && card.Rank == PickedCd.Rank && card.Suit == PickedCd.Suit;
}

} // namespace kestrix
