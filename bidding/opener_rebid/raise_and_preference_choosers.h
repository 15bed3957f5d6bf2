// Small choosers that settle one kind of call for the rebid rule sets: a
// raise of partner's last suit, a return to the side's first suit, the choice
// between them by the lengths held, a rebid when no suit is agreed, a raise
// whose level follows the strain order, and a jump shift. Each works on the
// caller's decided flag and strain and on Auction.NewLevel; only
// RaiseOrRebidFirstSuit can make a call itself (its penalty double).
#pragma once

#include "core/state.h"

namespace kestrix {

// Always decides: partner's last strain, agreed, at the cheapest level, or
// two above the contract with a jump mark for a strong minor raise of
// partner's jump shift.
void RaisePartnerLastSuit(bool& decided, WideChar& strain);

// Partner's suit or the side's first suit by the lengths held: a raise, a
// return to the first suit, a penalty double (a call made here: see
// FinishChooserCall) or a pass request (PassChosenF, which may stand beside
// a decided raise). The chosen strain is agreed on leaving.
void RaiseOrRebidFirstSuit(bool& decided, WideChar& strain);

// A rebid when the side has agreed no suit: the side's second or third
// strain, the long suit or notrump (strain and decided, no level written),
// or `stop` (the caller goes straight to its closing rules).
void RebidWithoutAgreedSuit(bool& decided, bool& stop, WideChar& strain);

// A raise of partner's last strain (the caller's strain when partner made
// the negative double) with a jump, or at the cheapest level once the
// auction is high; agrees the strain and decides.
void RaiseWithLevelByStrain(bool& decided, WideChar& strain);

// A jump shift into `strain`: one level above the cheapest; decides.
void MakeJumpShiftCall(bool& decided, bool& flag, WideChar& strain);

// After a chooser ran: whether it entered a call since `callsBefore` (the
// review's count before it); a double entered is finished here, so the
// caller only stores the turn as made.
bool FinishChooserCall(i32 callsBefore);

} // namespace kestrix
