// The first major where dummy holds a singleton that is neither the ace nor the master, fewer than four cards have gone and CurSeat holds a card below it: ChosenSuit.
#pragma once

namespace kestrix {

bool FindMajorUnderDummySingleton();

} // namespace kestrix
