// Rows of North's fifth call after the side's two-over-one response,
// through the round dispatcher: the hand (spades.hearts.clubs.diamonds),
// the auction from the dealer, the agreed suit, the expected call, and the
// marks the side's earlier calls left.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/sides.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

struct TwoOverOneCallRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;  // 'b' none
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    bool GameForce = false;  // the side's game-force mark
    bool CallFlag = false;   // the side's call flag
    i32 Dealer = 1;          // North unless given
};

inline void PrintTo(const TwoOverOneCallRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The deal set up to North's turn with the side's two-over-one mark; North's
// one call.
inline std::string NorthsTwoOverOneCall(const TwoOverOneCallRow& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, marks, row.Dealer);
    // The scripted calls may leave the side's marks set: each row states its
    // own.
    MarkSideTwoOverOne();
    SetSideFlag(row.GameForce);
    if (row.CallFlag)
        SetSideCallFlag();
    else
        ClearSideCallFlag();
    EXPECT_EQ(SideRound(), 4) << "North makes the side's fifth call";
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

} // namespace kestrix::test
