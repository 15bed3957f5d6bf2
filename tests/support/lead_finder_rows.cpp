#include "tests/support/lead_finder_rows.h"

#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/last_resort_fixture.h"

namespace kestrix::test {

namespace {

void ClearMarks()
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarksEW = TLongSuitMarkRec{};
    ShortWeakSuit = FinesseSuit = 0;
}

} // namespace

void MarkSideLong(i32 suit) { LongSuitMarksNS.Suits[suit].Marked = true; }

void RunFinderRows(const FinderRow* begin, const FinderRow* end, const char* call)
{
    for (const FinderRow* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->Name);
        LastResortPosition(r->South, r->North, r->Played, 2, call);
        ClearMarks();
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        if (r->Adjust) r->Adjust();
        EXPECT_EQ(r->Test(), r->Want);
        EXPECT_EQ(ChosenSuit, r->Chosen);
        EXPECT_EQ(CurSuit, r->Cur);
        if (r->Also) {
            EXPECT_TRUE(r->Also());
        }
    }
    ClearMarks();
}

} // namespace kestrix::test
