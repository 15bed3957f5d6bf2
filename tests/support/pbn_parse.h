// A small reader of the PBN the driver writes: the tags of each board, the
// Deal tag back into hands and the Auction section back into calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "flow/auction_loop.h"
#include "flow/deck.h"

namespace kestrix::test {

struct PbnBoard {
    std::map<std::string, std::string> Tags;
    std::vector<std::string> AuctionTokens;  // "1S", "Pass", "X", ...
};

// Splits a PBN text into boards (separated by blank lines).
std::vector<PbnBoard> ParsePbn(const std::string& text);

// "N:hand hand hand hand" into [seat][slot], each hand sorted spades,
// hearts, clubs, diamonds from the ace down; false on a malformed deal.
bool ParsePbnDeal(const std::string& deal, HandTable& hands);

// Auction tokens into calls, the first by `dealer` (1..4), then clockwise;
// false on an unknown token.
bool ParsePbnAuction(const std::vector<std::string>& tokens, i32 dealer, std::vector<RecordedCall>& calls);

} // namespace kestrix::test
