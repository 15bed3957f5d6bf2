// The user's card turn and what follows a card of the user's.
#pragma once

namespace kestrix {

// After a card of the user's: with no trick in progress it only disables
// the Hint command.
void AfterUserCard();

} // namespace kestrix
