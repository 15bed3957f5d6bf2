// The first suit, other than trumps and the suit the side bid with an
// honour, in which CurSeat holds cards under partner's master or partner
// holds the ace; a king doubleton here opposite partner's ace-headed suit
// is passed over (it would block). ChosenSuit := it. CurSuit is left on the
// last suit examined, where the caller picks its card.
#pragma once

namespace kestrix {

bool FindPartnerMasterSuitNotBid();

} // namespace kestrix
