// A row of North's fifth call after partner's jump shift: the hand
// (spades.hearts.clubs.diamonds), the auction, the agreed suit marked, the
// call expected, the switches changed, the dealer and the player level.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/prefs.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

struct JumpShiftRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;  // 'b' none
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    i32 Dealer = 1;
    bool Advanced = false;  // the computer bids at the Advanced level
};

inline void PrintTo(const JumpShiftRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

inline std::string NorthsCall(const JumpShiftRow& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const auto advanced = Prefs.Advanced;
    Prefs.Advanced = row.Advanced ? 1 : 0;
    const std::string call = NorthsFifthCall(row.Hand, row.Calls, row.Convs, marks, row.Dealer);
    Prefs.Advanced = advanced;
    return call;
}

} // namespace kestrix::test
