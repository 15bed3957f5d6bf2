// The card the user has raised with a first click while the Highlight Card
// option is on; a second click on it plays it. Rank 0 = none.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TPickedCd {
    i32 Rank = 0;
    i32 Suit = 0;
};
extern TPickedCd PickedCd;

// True when the option is on and `card` is the raised card.
bool IsPickedCard(const TCardRec& card);

} // namespace kestrix
