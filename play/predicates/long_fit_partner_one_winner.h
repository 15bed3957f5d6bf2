// A fresh suit of eight or more between the hands (or one whose only card
// gone is partner's), three or more on each side, where partner's top is
// a sure winner but not its top two and the leader's top is below the
// queen: ChosenSuit := it. CurSuit comes back.
#pragma once

namespace kestrix {

bool LongFitPartnerOneWinner();

} // namespace kestrix
