// A singleton of the seat to play that it can throw to unblock a suit the
// partner runs.
#pragma once

namespace kestrix {

// Looks at every suit in which CurSeat holds one card and its partner at
// most one, lower, card that stands as a winner; each such suit becomes
// ChosenSuit and counts the other suits that make the unblock worth it
// (a long strong suit of nine or more between the hands outside the
// dummy's long suit, or CurSeat's queen third). True when that count
// reaches two. CurSuit is put back.
bool FindUnblockingSingleton();

} // namespace kestrix
