// Rows of the answer to partner's double: a hand, the auction up to the
// seat to act (partner's double among the calls), the conventions and the
// vulnerability, and the call the answer must make.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/state.h"
#include "tests/support/bidding_fixture.h"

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
};

inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// Sets the row up, runs the answer to partner's double, checks that it made
// exactly one call and returns that call ("P", "2H", "X", ...).
std::string AnswerOf(const AnswerRow& row);

} // namespace kestrix::test
