// Test fixture for the defenders' leads against notrump: three notrump by
// South (North the dummy), East or West on lead at a later trick after the
// last trick given, with the opening lead and the play memos set.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/state.h"

namespace kestrix::test {

struct NTDefencePos {
    const char* Hands[4];   // held now: N, E, S, W
    const char* Played;     // every card gone, the last trick's among them
    std::vector<std::pair<i32, const char*>> LastTrick;  // in the order played
    i32 Leader;             // the seat on lead (won the last trick)
    i32 Trick = 2;          // the trick about to be led
    const char* Contract = "3t";
};

// Sets the position up: the table (hands, played cards, the start of play
// derived), the last trick with LeadCard its winner, the opening lead (the
// first card of the last trick at trick 2, else `opening`), the cards each
// seat has played, partner's first plays from the last trick, and the lead
// memos cleared.
void SetNTDefence(const NTDefencePos& p, std::pair<i32, const char*> opening = {0, ""});

} // namespace kestrix::test
