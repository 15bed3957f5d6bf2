// A suit of three dealt cards headed by two honours below the ace, opposite
// partner's single honour.
#pragma once

namespace kestrix {

// The first suit in which the dealt hand (BidHand) held exactly three cards,
// the second the jack or higher and the top not the ace, partner holds
// exactly one card (the jack, queen or king) and the ace has not been
// played: ChosenSuit := it, true. CurSuit unchanged.
bool FindPartnerSingleHonourUnderThreeCards();

} // namespace kestrix
