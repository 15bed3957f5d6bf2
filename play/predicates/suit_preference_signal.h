// The defender's suit-preference signal: the suit it wants partner to lead
// next, and the card of the signal suit (AvoidSuit) that asks for it. A
// high card asks for the higher-ranking of the two suits that are neither
// trumps nor the signal suit, a low card for the other.
#pragma once

namespace kestrix {

// The suit the defender wants (ChosenSuit), tried among its voids, its
// top honour suits, a long suit under the dummy's king and its side
// singletons, each under tests on the dummy's holding; the first suit the
// card can ask for ends the search. CurSuit names the suit the caller deals
// with on entry and is put back unless a card was chosen. With TestOnly no
// card is chosen: Done says a signal is possible and Signalled that it
// would be the high card. True when a signal was made (or would be).
bool SuitPreferenceSignal(bool TestOnly, bool& Done, bool& Signalled);

// The card of AvoidSuit that asks for ChosenSuit: the signal card when a
// high card asks for it, the lowest card when a low card does; false at
// once, Done untouched, where the signal suit and trumps leave no card that
// could ask for it. Otherwise the result is Done.
bool PlaySuitPreferenceCard(bool TestOnly, bool& Done, bool& Signalled);

// The first suit but trumps where CurSeat holds four or more cards with
// the jack second: ChosenSuit.
bool FindJackSecondLongSuit();

} // namespace kestrix
