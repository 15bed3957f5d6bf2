// The defender's lead from its longest suit, called directly: four hearts
// by South (North the dummy), West on lead at trick 2 after its king of
// spades held, West's five diamonds its longest suit against the dummy's
// three. Each row is decided by the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* NorthDiamonds;  // the dummy's three diamonds
    const char* EastDiamonds;
    const char* WestDiamonds;   // five, as dealt and held
    const char* Want;           // "" when undecided
    i32 Avoid = 0;
};

void Check(const Row& r)
{
    SCOPED_TRACE(r.Name);
    const std::string n = std::string("Q8.K876.AKQ.") + r.NorthDiamonds, e = std::string("AJ9.32.JT98.") + r.EastDiamonds,
                      w = std::string("32.54.432.") + r.WestDiamonds, wd = std::string("K32.54.432.") + r.WestDiamonds;
    SetDefenderLead({{n.c_str(), e.c_str(), "T6.AQJT9.765.92", w.c_str()}, "K754...",
                     {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S7"}, {kSouth, "S5"}}, kWest, 2, "4h"},
                    wd.c_str());
    AvoidSuit = r.Avoid;
    bool Done = false;
    LongestSuitLeadRules(Done);
    EXPECT_EQ(Done ? ChosenLeadOf(kWest, true) : "", r.Want);
}

} // namespace

TEST(LongestSuitLead, RulesAgainstTheDummysHolding)
{
    const Row rows[] = {
        {"A-Q-10-x-x against the dummy's J-x-x: the queen", "J74", "K86", "AQT53", "DQ"},
        {"A-K-10 against the dummy's Q-x-x: the master ace", "Q74", "J86", "AKT53", "DA"},
        {"the ace just over the dummy's king: kept back", "K74", "J86", "AQT53", ""},
        {"the dummy's ace over West's Q-10-8 dealt: the low card", "A74", "KJ6", "QT853", "D3"},
        {"diamonds avoided: no lead from the longest suit", "J74", "K86", "AQT53", "", kDiamonds},
    };
    for (const Row& r : rows) Check(r);
}

// The dummy's bare ace high over West's ten-high suit, untouched: the low
// card is only proposed, the rules go on and end undecided with CurSuit
// back on the last trick's suit.
TEST(LongestSuitLead, LowCardProposedUnderDummysAce)
{
    Check({"T-8-6-5-3 under the dummy's A-x-x", "A74", "KQJ", "T8653", ""});
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(ChosenLeadOf(kWest, true), "D3");
    EXPECT_EQ(CurSuit, kSpades);
}

// The entry test: the longest suit is neither trumps, nor avoided, nor bid
// by the opponents.
TEST(LongestSuitLead, UnbidByOpponents)
{
    Check({"", "J74", "K86", "AQT53", "DQ"});
    EXPECT_TRUE(LongestSuitUnbidByOpps());
    AvoidSuit = kDiamonds;
    EXPECT_FALSE(LongestSuitUnbidByOpps());
}
