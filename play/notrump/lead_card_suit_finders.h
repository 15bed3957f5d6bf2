// Suit finders and a plan recorder the notrump lead-card rules use: a short
// dummy suit CurSeat's top card beats, a middle-honour suit both hands hold,
// and the plan to reach partner while the dummy's long suit waits.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// The first suit other than ChosenSuit where the dummy holds at most two
// cards, no ace, its second below the ten and its top neither the master nor
// as high as CurSeat's top: ChosenSuit. CurSeat and CurSuit kept.
bool FindDummyShortSuitOverUs();
// The first untouched suit where the leader was dealt a top card below the
// king with the ten or higher second, CurSeat holds four or more (three with
// `twoCardsEnough`) and partner's top is the ten, jack or queen with three or
// more (two with the flag): ChosenSuit.
bool FindMidHonourSuitBothHands(bool twoCardsEnough);
// The leader was dealt at most two cards of the suit led to the last trick
// and partner holds at most two; the dummy's long suit is another, untouched
// suit whose ace and king neither the leader's dealt hand nor partner's
// holds: a marked lead plan from partner in ChosenSuit, the plan suit too.
bool PlanPartnerThroughDummyLongSuit();
// The first suit but trumps where CurSeat holds exactly two cards, the king
// second, and the side has fewer than seven together; 0 when none.
i32 FindKingDoubletonShortFit();

} // namespace kestrix
