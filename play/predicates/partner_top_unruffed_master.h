// Partner's top card of CurSuit will win its trick: the master with no ruff
// to fear, or the last card of the suit once trumps are drawn.
#pragma once

namespace kestrix {

bool PartnerTopIsUnruffedMaster();

} // namespace kestrix
