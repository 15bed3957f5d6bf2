// K-x over partner's J-x in a seven-card fit with the queen out.
#pragma once

namespace kestrix {

// The first suit where CurSeat holds two or more cards headed by the king
// and partner two or more headed by the jack, the queen is outstanding and
// the side holds seven cards together: ChosenSuit.
bool FindKingOverPartnerJackSuit();

} // namespace kestrix
