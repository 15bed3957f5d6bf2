// The low card toward partner's winner in the suit marked for the notrump
// slam.
#pragma once

namespace kestrix {

// ChosenSuit := CurSuit := FirstNTSlamMarkedSuit, ChosenCardIdx := 0; when
// declarer holds more cards of it than dummy (or dummy, on lead, holds any)
// and partner's top card there wins, the lowest card (ChooseLowestCd);
// else false.
bool LowToPartnerInSlamSuit();

} // namespace kestrix
