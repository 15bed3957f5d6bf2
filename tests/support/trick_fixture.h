// Test fixture for the following play: a trick in progress at a table of
// four hands, with the winning card worked out from the trick.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/state.h"

namespace kestrix::test {

using Trick = std::vector<std::pair<i32, const char*>>;

// The contract played by `Declarer`, the four hands now held (N, E, S,
// W), the cards played before this trick, the trick so far and the seat to
// play.
struct Table {
    const char* Call;
    i32 Declarer;
    const char* Hands[4];
    const char* Played;
    Trick Cards;
    i32 Seat;
};

// Sets the table up: hands, played cards (the trick's cards among them),
// the trick, WinningCard, TrickPos, what the start of play derives from
// the hands (the dummy's shape, the declaring side's combined lengths), the
// seat to play with its counted lengths, the plan records cleared, no
// auction, the Advanced level.
void SetTable(const Table& t);

// The card named by the cursors as "H5"; "none" or "empty" when they name
// no card.
std::string CursorCardText();

// Whether an "S.H.C.D" holding ("AK.2..Q") holds the card of `suit` and
// `rank` ('A', 'K', ... '2').
bool HoldingHasCard(const std::string& holding, i32 suit, char rank);

// The "S.H.C.D" holding of every card none of `holdings` (each "S.H.C.D")
// nor `cards` (each "SK", "H5") has: the fourth hand of a table.
std::string CardsLeftOver(const std::vector<std::string>& holdings, const std::vector<std::string>& cards);

// A card of a finished trick, played by `seat`.
TCardRec TrickCard(i32 rank, i32 suit, i32 seat);

} // namespace kestrix::test
