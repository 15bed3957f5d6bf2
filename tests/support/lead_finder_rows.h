// Table rows for the lead rules' suit finders: one position each (South
// declares and is on lead after two tricks, North is the dummy), the
// finder's answer, and ChosenSuit and CurSuit after it.
#pragma once

#include "core/state.h"

namespace kestrix::test {

// ChosenSuit 0 and CurSuit diamonds before the row's own settings
// (Adjust); `Also`, when given, checks what else the finder wrote.
struct FinderRow {
    const char* Name;
    bool (*Test)();
    const char* South;
    const char* North;
    const char* Played;
    void (*Adjust)();
    bool Want;
    i32 Chosen;
    i32 Cur;
    bool (*Also)();
};

// Runs each row with the long-suit marks, the short weak suit and the
// finesse suit clear, and clears them again after.
void RunFinderRows(const FinderRow* begin, const FinderRow* end, const char* call = "4s");

// Marks `suit` as North-South's long suit.
void MarkSideLong(i32 suit);

} // namespace kestrix::test
