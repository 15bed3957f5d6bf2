// Test fixture for the opening lead: East leads against a contract North
// declares, with the opponents' (North-South's) bids, East-West's first
// bid and the auction suits given, and the play state reset for the lead.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"

namespace kestrix::test {

// "1S N": level, strain letter ("T" notrump), bidder.
TCallRec Call(const std::string& text);

// East to lead against `contract` by North. `opp` holds North-South's
// first to fifth bids, `side` East-West's first bid (empty for none);
// `auctionSuits` the suits collected as the opponents' bid suits. The
// Advanced level is on; no suit is cue-bid and no strain agreed.
void EastLeads(const char* contract, const std::string& east, const std::vector<std::string>& opp = {},
               std::vector<i32> auctionSuits = {}, const std::string& side = "");

// The card of the leader (CurSeat) at a suit and slot ("SK"), "none" for
// an empty slot.
std::string CardOf(i32 suit, i32 slot);
// The card at ChosenSuit and CurCardIdx.
std::string ChosenCard();

} // namespace kestrix::test
