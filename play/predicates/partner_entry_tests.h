// Tests on partner's entries and partner's shape for the side on lead.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// The first side suit where partner's top is the ace over CurSeat's queen,
// the king is the highest card played and fewer than six cards have gone:
// ChosenSuit. CurSuit restored.
bool PartnerAceOverPlayedKingSuit();
// The last side suit where partner's singleton is a winner facing
// CurSeat's 2+ cards headed by the master (or touching partner's card),
// while CurSeat holds the master of some other suit: ChosenSuit. CurSuit
// restored.
bool PartnerSingletonWinnerWithMaster();
// Partner's top trump is the master and its two highest trumps are both
// winners. CurSeat and CurSuit restored.
bool PartnerTwoMasterTrumps();
// The first suit where partner's two highest cards are the king and the
// queen: ChosenSuit.
bool FindPartnerKingQueenSuit();
// Partner holds cards of two suits, one of them trumps, and CurSeat holds
// the other, which partner can set up: ChosenSuit := it. CurSeat and
// CurSuit restored.
bool PartnerOtherSuitToEstablish();

} // namespace kestrix
