// Two small tests the declaring side's late lead rules ask of the hands.
#pragma once

namespace kestrix {

// Among CurSeat's four highest trumps and partner's four highest, three or
// more are the jack or higher.
bool SideHoldsThreeTrumpsJackUp();

// CurSeat's top card in the suit led to the trick just completed is the
// master; CurSuit is left as it was.
bool HoldsMasterInLedSuit();

} // namespace kestrix
