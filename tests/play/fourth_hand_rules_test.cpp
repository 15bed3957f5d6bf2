// The fourth hand's chain on tricks in progress: a named case per rule, the
// trick set up at a table of four hands and the card the chain chooses.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_fourth/third_fourth.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FourthCase {
    const char* Name;
    Table T;
    const char* Want;  // the card chosen, "-" when the chain leaves it undecided
    i32 Winner = 0;    // the trick's winner afterwards, 0 when not checked
};

void RunCases(const std::vector<FourthCase>& cases)
{
    for (const FourthCase& c : cases) {
        SetTable(c.T);
        bool done = false;
        FourthHandRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
            continue;
        }
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        if (c.Winner != 0) {
            EXPECT_EQ(WinningCard.Seat, c.Winner) << c.Name;
        }
    }
}

} // namespace

TEST(FourthHandRules, RuffOverruffOrDiscardWhenVoid)
{
    // South declares four spades; West leads a diamond, East ruffs it and
    // South, void in diamonds, plays last.
    const char* north = "KQ2.K43.QJ2.KQ3";
    const char* east = "J9.QJ52.K9876.";
    const Trick ruffed{{4, "D5"}, {1, "D9"}, {2, "S5"}};
    RunCases({
        {"over-ruffs with the lowest trump above the ruff",
         {"4s", 3, {north, east, "A764.A987.A543.", "T83.T6.T.AJT8764"}, "", ruffed, 3}, "S6", 3},
        {"keeps back the ace of trumps while trumps are out and discards",
         {"4s", 3, {north, east, "A32.A987.A5432.", "T8764.T6.T.AJT87"}, "", ruffed, 3}, "C2"},
        {"passes over the void rules when holding the suit led",
         {"4s", 3, {north, east, "A764.A987.A54.4", "T83.T6.T.AJT876"}, "", ruffed, 3}, "-"},
        {"no void rule in notrump",
         {"3t", 3, {north, "J9.QJ52.K9876.5", "A764.A987.A543.", "T83.T6.T.AJT876"}, "",
          {{4, "D5"}, {1, "D9"}, {2, "DK"}}, 3},
         "-"},
    });
}
