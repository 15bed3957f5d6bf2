// A row of North's fifth call reached through the round dispatcher once the
// round-four decider leaves it to the continuation: the hand, the auction,
// the side's agreed strain and reverse mark as the earlier call makers left
// them, the switches and the player level, and the call expected.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

struct ContinuationCase {
    const char* Name;
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North's deal; "2SJ" is a jump shift
    WideChar Agreed = 'b';
    std::vector<ConvSetting> Convs = {};
    bool Reverse = false;   // a reverse has been bid in the auction
    bool Advanced = true;   // the Advanced player level (the default)
    bool TwoOverOne = false;  // the side's two-over-one response, as its responder marks it
    const char* Expected = "";
};

inline void PrintTo(const ContinuationCase& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// North's call for the row, checking that the turn made exactly one.
inline std::string ContinuationCall(const ContinuationCase& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, marks);
    ReverseMade = row.Reverse;
    Prefs.Advanced = row.Advanced ? 1 : 0;
    if (row.TwoOverOne) MarkSideTwoOverOne();
    EXPECT_EQ(SideRound(), 4) << "North makes the side's fifth call";
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

} // namespace kestrix::test
