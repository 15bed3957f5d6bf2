// The defender's lead after the touching-honour group, in a heart contract
// by South (North the dummy), through the lead dispatcher: trump leads
// against the dummy's ruffs.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/state.h"
#include "tests/support/defender_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct RuffRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // the last trick, in the order played
    const char* Want;
    i32 TrickNo = 2;
    std::pair<i32, const char*> Opening = {0, ""};
};

void Check(const RuffRow& r)
{
    SCOPED_TRACE(r.Name);
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    EXPECT_EQ(DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, "4h"},
                             r.WestDealt, r.Opening),
              r.Want);
}

} // namespace

// West led a trump; the dummy is void in West's K-J fifth of clubs and
// holds four trumps. A low trump cuts its ruffs, but when the dummy holds
// every trump left West cashes the master of the suit it won instead.
TEST(DefenderLeadRuffAndTrump, TrumpAgainstDummysRuffs)
{
    const Trick last{{kSouth, "D5"}, {kWest, "DA"}, {kNorth, "D3"}, {kEast, "D2"}};
    const RuffRow rows[] = {
        {"a trump still with South: the low trump", "AKQJT.K843..Q4", "9876..AQT9.JT9", "543.5.7642.876",
         "2.QJT9.KJ853.K", "2.QJT92.KJ853.AK", ".A762..A532", last, "H9", 3, {kWest, "H2"}},
        {"the dummy holds every trump left: the king of diamonds", "AKQJT.K843..Q4", "9876..AQT9.JT9",
         "5432..7642.876", ".QJT95.KJ853.K", ".QJT952.KJ853.AK", ".A762..A532", last, "DK", 3, {kWest, "H2"}},
    };
    for (const RuffRow& r : rows) Check(r);
}
