// The first suit the leader holds three or more of headed by the ace and
// queen, the king not the highest card played, that the dummy holds or is
// void in along with trumps: ChosenSuit := it.
#pragma once

namespace kestrix {

bool FindAQSuitForFinesse();

} // namespace kestrix
