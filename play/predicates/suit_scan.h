// The finders' suit scans. Each tries the suits 1..4 in order, with CurSuit on
// the suit under test (unless told to leave it), and puts CurSuit back when it
// is done; only ChooseFirstSuit writes ChosenSuit.
#pragma once

#include "core/cursor_scope.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Which suits a scan tries: all four, or the side suits only (the trump suit of
// a suit contract passed over).
enum class ScanSuits { All, SideOnly };

// Whether the scan moves CurSuit onto each suit it tries. Some finders' tests
// read the cursor as the caller left it and take the suit only as an argument.
enum class ScanCursor { OnSuit, Stays };

inline bool ScanPassesOver(ScanSuits which, i32 s) { return which == ScanSuits::SideOnly && TrumpSuitIs(s); }

// The first suit that passes `test`, 0 when none does.
template <typename Test>
i32 FirstSuitPassing(Test test, ScanSuits which = ScanSuits::All, ScanCursor cursor = ScanCursor::OnSuit)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (ScanPassesOver(which, s)) continue;
        if (cursor == ScanCursor::OnSuit) CurSuit = s;
        if (test(s)) return s;
    }
    return 0;
}

// The first suit that passes `test` becomes ChosenSuit; false when none does
// (ChosenSuit is then left as it was).
template <typename Test>
bool ChooseFirstSuit(Test test, ScanSuits which = ScanSuits::All, ScanCursor cursor = ScanCursor::OnSuit)
{
    const i32 s = FirstSuitPassing(test, which, cursor);
    if (s == 0) return false;
    ChosenSuit = s;
    return true;
}

// Whether some suit passes `test`.
template <typename Test>
bool AnySuitPasses(Test test, ScanSuits which = ScanSuits::All)
{
    return FirstSuitPassing(test, which) != 0;
}

} // namespace kestrix
