// A suit in which CurSeat holds the ace, queen, jack and ten on top while
// the king is the highest card played or partner's top card; failing that,
// a suit CurSeat holds where partner holds that top with the same king
// test. ChosenSuit := it, and the suit is marked long for the side.
#pragma once

namespace kestrix {

bool FindAQJTSuitKingPlaced();

} // namespace kestrix
