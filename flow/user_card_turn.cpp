#include "flow/user_card_turn.h"

#include "platform/platform.h"

namespace kestrix {

// The trick handling of the user's card comes with the play; with no trick
// in progress only the Hint command is disabled.
void AfterUserCard() { Plat().SetMenuEnabled("Hint6", false); }

} // namespace kestrix
