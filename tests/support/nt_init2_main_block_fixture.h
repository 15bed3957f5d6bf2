// Test fixture for the main block of the declaring side's first notrump
// lead cascade: South declares and is on lead after the tricks given, North
// the dummy; the opponents' cards are those neither held nor played. The
// cascade runs up to the end of its main block, with its own gate, so that
// the closing rules after it do not decide the positions it leaves open.
#pragma once

#include <cstddef>
#include <string>

#include "core/state.h"

namespace kestrix::test {

struct NTInit2MainPos {
    const char* Name;
    const char* Call;   // the contract South declares
    const char* South;
    const char* North;
    const char* Played;
    i32 Led;            // the suit of the last trick
    i32 Tricks;         // the tricks played so far
    i32 Won;            // of them, North-South's
    void (*Memos)();    // the memos the rule reads; null for none
    const char* Want;   // South's lead, "none" when nothing is decided, "!X" when not X
    i32 WantPlan;       // the declaring side's plan suit after it; -1 when not asked
};

void SetNTInit2MainPos(const NTInit2MainPos& p);

// South's lead from the cascade up to the end of its main block.
std::string NTInit2MainBlockLead(const NTInit2MainPos& p);

// Checks each row's lead ("!X": the rule under test does not lead X, a
// later rule may lead another card) and, when asked, the plan suit.
void RunNTInit2MainRows(const NTInit2MainPos* rows, std::size_t n);

} // namespace kestrix::test
