// Finesse and tenace finders: a suit in which partner holds a tenace over
// an opponent's missing honour, or CurSeat touching cards just below
// partner's, so that a lead toward partner wins a trick by finesse. The
// suit is noted in FinesseSuit for the later rules (and LdToPartnerF or
// the lead plan, where a row says so).
#pragma once

#include "core/state.h"

namespace kestrix {

// Partner's ace-queen over the missing king: ChosenSuit, FinesseSuit and
// ChosenCardIdx (the lowest card when CurSeat's card touches partner's
// queen, else the top; CurSuit then left on the suit).
bool FindKingFinesseLd();
// Partner's A-J-10 with the king and queen out (outside trumps / trumps
// included): ChosenSuit, FinesseSuit.
bool FindPartnerAJTSideSuit();
bool FindPartnerAJTSuit();
// Partner's A-J(10)-x with CurSeat's 10 (J) in CurSuit, king and queen out.
bool SplitJackTenFinesse();
// The finesse combinations of CurSuit toward partner, in order.
bool FinesseComboToPartner();
// A slam finesse against the queen under partner's K-x-x.
bool SlamKingSecondFinesse();
// A suit where CurSeat's top cards have a gap partner's card fills from
// below: CurSuit left on it (HonourScanSuit noted after the right-hand
// opponent's opening).
bool FindSecondTouchSuit();
bool TrumpKingSecondOverJack();
bool TopTenaceGapOut();
// One or two suits of a finesse toward partner: CurSuit left on the one
// taken (the second when its fit is longer).
bool FindFinesseTowardPartner(bool skipTrumps);
bool KingQueenSplit();

} // namespace kestrix
