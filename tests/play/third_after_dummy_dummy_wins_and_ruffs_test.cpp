// The defender's third card after the dummy's card: ruffing the dummy's
// winning side card high or low, small holdings, and the ten from A-10-x
// against a 1NT opening. Each row reaches the rule it names through the
// group's entry.
#include <gtest/gtest.h>

#include "core/state.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyDummyWinsAndRuffRules, r, notes);
}

} // namespace

// Four hearts, partner's low spade taken by the dummy's king and East void.
TEST(ThirdAfterDummyDummyWinsAndRuffs, RuffTheDummysSideCard)
{
    const AfterDummyGroupRow rows[] = {
        {"K-5 of trumps over the dummy's 10-9: ruff with the king", "4h", "Q3.T9.AKQ4.K543", ".K5.J98765.AQJT2",
         "AJT98.AQJ87.T3.9", "S4", "SK", "HK"},
        {"K-5 over the dummy's J-9: ruff low", "4h", "Q3.J9.AKQ4.K543", ".K5.J98765.AQJT2", "AJT98.AQT87.T3.9",
         "S4", "SK", "H5"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

TEST(ThirdAfterDummyDummyWinsAndRuffs, SmallHoldings)
{
    const AfterDummyGroupRow rows[] = {
        {"four hearts, partner's king winning trick 1 over East's 8-5-3: the cheapest", "4h", "Q4.AK2.KQ42.K43",
         "853.QJ3.A953.JT9", "AJT9.T987.JT8.AQ", "SK", "S2", "S3"},
        {"three notrump, the dummy's queen winning over East's 8-7-5: the middle card", "3n", "K3.AK2.KQ42.K43",
         "875.QJ3.A953.JT9", "AJT9.T987.JT8.AQ", "S4", "SQ", "S7"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

// Three notrump after South's 1NT opening without Stayman: A-10-6 over the
// dummy's bare queen plays the ten; after another opening no rule here.
TEST(ThirdAfterDummyDummyWinsAndRuffs, TenFromAceTenAgainstOneNotrump)
{
    const AfterDummyGroupRow r{"A-10-6", "3n", "Q.AK2.KQ42.K543", "AT6.QJ3.A953.JT9", "KJ98.T987.JT8.AQ", "S4", "S2",
                          "ST"};
    EXPECT_EQ(Card(r, [] { Auction.FirstBidNS = TCallRec{'1', 't', 'S'}; }), r.Want);
    EXPECT_EQ(Card(r, [] { Auction.FirstBidNS = TCallRec{'1', 'd', 'S'}; }), "no rule");
}

// Four hearts, the dummy ruffs partner's spade: East's A-J-x-x-x of trumps
// waits over the dummy's three, with its long A-K diamonds to come, and
// sheds the lowest card of its shortest side suit, clubs.
TEST(ThirdAfterDummyDummyWinsAndRuffs, NoOverruffWithHighTrumps)
{
    const AfterDummyGroupRow r{"A-J-9-7-6 of trumps", "4h", ".543.Q765.AK432", ".AJ976.KJ9.QJT98", "AKQJT9.KQT8.A2.7",
                          "S4", "H2", "C9"};
    EXPECT_EQ(Card(r), r.Want);
}

// Four hearts, the dummy ruffs partner's spade with the two and keeps
// A-J-10: East's Q-9-5 over-ruffs with the nine.
TEST(ThirdAfterDummyDummyWinsAndRuffs, OverruffWithTheNine)
{
    const AfterDummyGroupRow r{"Q-9-5 of trumps", "4h", ".AJT.KQ42.K5432", ".Q95.AJ9853.QJT9", "AKQJT9.K876.T.A8", "S4",
                          "H2", "H9"};
    EXPECT_EQ(Card(r), r.Want);
}
