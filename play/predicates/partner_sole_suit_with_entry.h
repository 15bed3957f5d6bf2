// A suit only partner holds, that the side cannot yet win, with an entry to
// partner elsewhere.
#pragma once

namespace kestrix {

// Spades, hearts, clubs, diamonds: the first side suit CurSeat is out of and
// partner holds, where the side lacks the master card, another suit is an
// entry, and either every trump is accounted for or fewer than eight cards of
// the suit are gone with no opponent out of it. CurSuit comes back.
bool PartnerSoleSuitWithEntry();

} // namespace kestrix
