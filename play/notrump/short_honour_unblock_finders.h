// Finders for short honours the declaring side unblocks in notrump.
#pragma once

namespace kestrix {

// The first suit whose highest card played is the ace, where CurSeat holds
// exactly two cards with the jack or higher second and partner three or
// more topped by the jack or higher: ChosenSuit := it.
bool FindAceGoneHonourDoubletonSuit();
// The first suit where partner holds exactly four cards headed by the ace
// with the ten or jack second and CurSeat at most two topped by the ten or
// jack: ChosenSuit := it.
bool FindPartnerAceTJFourSuit();

} // namespace kestrix
