// The declaring side's long suit in notrump: which of two equally long
// suits to develop, the suit where the side holds every card from the nine
// up, and the plan that hands the lead to partner for it.
#pragma once

namespace kestrix {

// Of two suits tied for the side's greatest current length (declarer's plus
// dummy's cards), the one marked long with more cards of ten or higher (the
// lower suit on a tie) becomes LongSuitNT and PlanSuits[0]. False, with
// LongSuitNT unchanged, when no pair is decided. CurSeat, BidSeat, CurSuit
// and the held counters come back as they were.
bool ChooseLongSuitNT();
// The first suit marked long for CurSeat's side where the side holds every
// card from the nine to the ace: ChosenSuit. CurSuit restored.
bool FindSideLongSuitSixNines();
// Both hands short in the suit of the last trick, dummy's long suit without
// the ace or king in either hand and untouched, and a six-nines suit
// elsewhere: partner takes the declaring plan on the suit ChosenSuit held on
// entry, both suits are marked bid by the side and the six-nines suit
// becomes PlanSuits[0]. ChosenSuit is put back when it fails.
bool PlanDummyLongSuitSwitch();

} // namespace kestrix
