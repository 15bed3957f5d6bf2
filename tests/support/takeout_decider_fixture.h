// Rows of the take-out-double decider's tests: a hand, the auction before
// it (from a dealer, with the vulnerability), the convention settings and
// an agreed suit and the entering seat where the auction's script books
// none, and the call the
// decider must make.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/bidding_fixture.h"

namespace kestrix::test {

struct TkOutDeciderRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    bool VulNS = false;
    bool VulEW = false;
    char Agreed = 0;   // the side's agreed strain, set after the auction; 0 leaves it
    char Entered = 0;  // the letter of the seat recorded as entering over their opening; 0 leaves it
};

inline void PrintTo(const TkOutDeciderRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// Sets the row's conventions, deals and scripts its auction, runs the
// decider and returns its call; `calls` receives the number of calls the
// decider made. The caller keeps a PrefsRestore alive around it.
std::string TkOutDeciderCall(const TkOutDeciderRow& row, i32& calls);

// Runs the row under its own settings and checks that the decider made
// exactly one call, the one the row expects.
void ExpectDeciderRow(const TkOutDeciderRow& row);

} // namespace kestrix::test
