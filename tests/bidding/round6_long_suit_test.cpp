// The round-6 call on a long suit, on fixed hands and auctions: North
// deals, North-South bid, East-West pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/late_rounds/round6_long_suit.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(Round6LongSuitBid, NamedCases)
{
    const std::vector<std::string> toTwoHearts = {"1C", "P", "1H", "P", "2C", "P", "2H", "P"};
    const std::vector<std::string> toThreeNotrump = {"1H", "P", "2C", "P", "2H", "P", "3N", "P"};
    const std::vector<std::string> toFourNotrump = {"1H", "P", "2C", "P", "2N", "P", "4N", "P"};
    struct Case {
        const char* Name;
        const char* North;
        std::vector<std::string> Calls;
        const char* Want;  // "" when nothing is decided
        bool PassChosen;
    } cases[] = {
        {"eight clubs to A-K-Q: the five level", "2.32.AKQJ9876.32", toTwoHearts, "5C", false},
        {"seven clubs to A-K-Q: the cheapest level", "32.32.AKQJ987.32", toTwoHearts, "3C", false},
        {"seven clubs to A-K below the contract's strain: no club bid, the preference choice goes on",
         "32.32.AK98765.32", toTwoHearts, "2N", false},
        {"six clubs and three of partner's rebid hearts: the preference raises hearts", "K2.Q32.AKJ987.32", toTwoHearts,
         "3H", false},
        {"balanced 14 points with three quick tricks over 4NT: 6NT", "AK2.KQ32.A32.432", toFourNotrump, "6N", false},
        {"no long suit, a void, two quick tricks over 3NT: pass", "AK432.Q5432.J43.", toThreeNotrump, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const i32 seat = SetUpTurn(c.North, kNorth, c.Calls);
        ASSERT_EQ(seat, kNorth);
        BlackwoodAsker = 'b';
        PassChosenF = false;
        const std::string before = LastCallText();
        bool decided = false;
        Round6LongSuitBid(decided);
        EXPECT_EQ(decided ? LastCallText() : "", c.Want);
        EXPECT_EQ(PassChosenF, c.PassChosen);
        if (!decided) {
            EXPECT_EQ(LastCallText(), before) << "no call is made";
        }
    }
}
