// When partner holds the ace of a suit the leader is void in: the first
// suit where partner holds the ace and the leader holds cards, or where
// partner's top and the leader's second card are the ten or better, that
// gives a card toward partner's honours; ChosenSuit and ChosenCardIdx name
// it. CurSuit comes back.
#pragma once

namespace kestrix {

bool LeadToPartnerHonourSuit();

} // namespace kestrix
