// Counting the side's sure winners for the contract: do CurSeat and its
// partner hold enough sure winners, with a number of extra tricks, to make
// the contract? The winners are counted suit by suit, once with partner in
// focus and once with CurSeat, by holding patterns.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side's sure winners with `extra` more tricks make the contract.
// CurSeat, CurSuit and BidSeat restored (the held lengths recounted);
// ChosenSuit may be left as the cashing choice set it.
bool HasWinnersForContract(i32 extra);
// Partner's touching cards below its top card of CurSuit (gaps passed over
// when at most two cards of the suit are out).
i32 PartnerTopRunCount();
// On lead; or partner's winning card holds and the side's winners fall one
// short of the contract.
bool PartnerHoldsTrickShortOfContract();
// Partner's card (or partner's top card to come) wins the trick, and the
// side's winners with it make the contract. CurSuit restored.
bool SideHoldsTrickForContract();

} // namespace kestrix
