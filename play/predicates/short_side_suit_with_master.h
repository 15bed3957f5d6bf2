// When both hands are void in a suit and partner holds trumps: the first
// side suit where one hand holds one or two cards, the other holds it too,
// and the side holds the master; ChosenSuit := it. CurSuit comes back.
#pragma once

namespace kestrix {

bool ShortSideSuitWithMaster();

} // namespace kestrix
