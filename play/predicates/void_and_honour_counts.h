// Two holding tests of the trump lead rules: the leader's voids outside
// trumps and ChosenSuit, and the two hands' adjacent tops with one and two
// honours.
#pragma once

namespace kestrix {

// CurSeat is void in exactly two suits that are neither trumps nor ChosenSuit.
bool TwoOtherVoidSuits();
// In CurSuit the two hands' top cards are adjacent in rank, partner holds
// exactly one card ten or higher among its top five and CurSeat exactly two.
bool AdjacentTopsOneAndTwoHonours();

} // namespace kestrix
