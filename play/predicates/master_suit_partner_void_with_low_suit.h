// A side suit the leader holds the master of and partner is void in, and
// another side suit not marked long with two or more low cards in each
// hand that no opponent has shown out of: ChosenSuit := the first suit.
// CurSuit comes back.
#pragma once

namespace kestrix {

bool MasterSuitPartnerVoidWithLowSuit();

} // namespace kestrix
