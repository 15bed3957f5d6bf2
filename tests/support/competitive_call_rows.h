// Rows of the competitive call after a take-out double: a hand, the dealer,
// the calls before the turn, an optional set-up of marks the script cannot
// make (the intervener, a convention), and the expected call. The turn runs
// through the decider itself, which must make exactly one call.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "tests/support/bidding_fixture.h"

namespace kestrix::test {

struct CompetitiveRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
    void (*Setup)() = nullptr;  // run after the auction, before the turn
};

inline void PrintTo(const CompetitiveRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The call the decider makes for the seat after the row's calls.
inline std::string CompetitiveCallOf(const CompetitiveRow& row)
{
    PrefsRestore keep;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.Setup) row.Setup();
    const i32 before = RecordedCallCount();
    CompetitiveTkOutDblCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

} // namespace kestrix::test
