// Rows of the answer to partner's double: a hand, the auction up to the
// seat to act (partner's double among the calls), the conventions and the
// vulnerability, and the call the answer must make.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

// What the scripted calls cannot record by themselves.
enum class AnswerSeats {
    Plain,              // nobody marked as intervener or preempter
    PartnerIntervened,  // partner is the side's intervener
    OpenerPreempted,    // the opponent who bid first is the preempter
};

struct AnswerRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;
    bool VulNS = false;
    bool VulEW = false;
    AnswerSeats Seats = AnswerSeats::Plain;
    WideChar TheirAgreed = 0;  // the opponents' agreed suit, as their raise marks it
};

inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

inline std::string AnswerRowName(const ::testing::TestParamInfo<AnswerRow>& info) { return RowNameOf(info); }

// Sets the row up from the default convention cards and player level
// (whatever an earlier test left in them), runs the answer to partner's double, checks that it made
// exactly one call and returns that call ("P", "2H", "X", ...).
std::string AnswerOf(const AnswerRow& row);

} // namespace kestrix::test
