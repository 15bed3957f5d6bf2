// Fixture for one rule group of the declaring side's first notrump lead
// cascade, called directly with its loaded frame: South declares, North is
// the dummy; the leader is South or North after the tricks given, the
// opponents' cards being those neither held nor played and the side having
// won every trick so far. Each row sets the memos its rule reads.
#pragma once

#include <string>

#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"

namespace kestrix::test {

struct Init2Row {
    const char* Name;
    const char* Call;      // the contract, "3t", "6t", ...
    const char* South;     // the declarer's hand
    const char* North;     // the dummy's hand
    const char* Played;    // the cards gone
    i32 Led;               // the suit of the last trick
    i32 Tricks;            // the tricks played so far
    bool DummyLeads;       // North is on lead (else South)
    i32 Margin;            // TrickMargin
    void (*Memos)();       // the memos the rule reads; null for none
    const char* Want;      // the lead, "none" when nothing is decided
};

using Init2Group = void (*)(bool&, TNTInit2Frame&);

// Sets the position of the row and loads the frame, as the cascade does on
// entry; CurSuit and ChosenSuit start at the last trick's suit (the row's
// memos may move them).
void SetInit2Row(const Init2Row& r, TNTInit2Frame& f);

// Runs the group on the row's position: the leader's card, "none" when
// nothing is decided. `f` keeps the frame as the group left it.
std::string RunInit2Group(Init2Group group, const Init2Row& r, TNTInit2Frame& f, bool& done);

} // namespace kestrix::test
