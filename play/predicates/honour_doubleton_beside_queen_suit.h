// An honour doubleton opposite partner's honour, beside a suit where
// partner's queen waits under the opponents' ace.
#pragma once

namespace kestrix {

// The first side suit where partner's top card is the jack or better and
// CurSeat holds exactly two cards, the second the jack or better, with not
// all of the ace, king and queen accounted for and partner the longer;
// and another side suit with partner's queen second, the ace out, three or
// more cards of CurSeat's, six or more between the hands and partner the
// longer: ChosenSuit := the first suit, true. CurSuit comes back.
bool FindHonourDoubletonBesideQueenSuit();

} // namespace kestrix
