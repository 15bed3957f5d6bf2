// A side suit partner can ruff with its low trumps.
#pragma once

namespace kestrix {

// The first side suit where CurSeat holds two or more cards and partner is
// void with trumps left; while trumps are out, a suit is passed over when
// partner's next-to-lowest trump is the ten or better or an opponent has
// shown out of it. The suit must keep the master once its top is covered.
// ChosenSuit := it, true. CurSuit comes back.
bool FindRuffSuitPartnerLowTrumps();

} // namespace kestrix
