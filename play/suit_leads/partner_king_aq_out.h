// Partner's king over the leader's length with the ace and the queen out.
#pragma once

namespace kestrix {

// Partner's top card of CurSuit is the king, the ace and the queen are not
// accounted for, and both hands' second cards there are the nine or higher.
bool PartnerKingAQOut();

} // namespace kestrix
