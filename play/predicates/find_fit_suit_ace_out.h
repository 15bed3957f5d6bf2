#pragma once

namespace kestrix {

// The first suit of eight or more for the side, not marked long, whose ace
// the opponents hold, with the queen or better on top in both hands and
// partner holding two or more (partner short, or the left-hand opponent
// bid first): ChosenSuit and EightFitSuit := it; CurSuit restored.
bool FindFitSuitAceOut();

} // namespace kestrix
