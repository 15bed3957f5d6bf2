// The first fresh side suit where partner holds exactly queen-jack-small
// and CurSeat exactly two cards headed by the ten or lower: ChosenSuit.
#pragma once

namespace kestrix {

bool PartnerQJxLeaderDoubleton();

} // namespace kestrix
