// The opening lead against a suit slam, on fixed hands: East leads against
// North's grand or small slam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string SlamLead(const char* contract, const char* east, const std::vector<std::string>& opp = {},
                     const std::vector<i32>& bid = {})
{
    EastLeads(contract, east, opp, bid);
    bool done = false;
    OpeningLdSlamSuit(done);
    return done ? CardOf(CurSuit, CurCardIdx) : "none";
}

} // namespace

TEST(SuitSlamLeads, GrandSlam)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        const char* Want;
    } cases[] = {
        {"A-K-x before K-Q-J", "7s", "432.AK2.KQJ2.432", "HA"},
        {"A-K doubleton does not count: K-Q-J", "7s", "432.AK.KQJ2.5432", "CK"},
        {"K-Q-J of the longest suit by the scan, spades first", "7h", "KQJ54.32.KQJ.432", "SK"},
        {"a doubleton three-two counts as touching", "7s", "5432.32.9742.852", "H3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SlamLead(c.Contract, c.East), c.Want);
    }
}

TEST(SuitSlamLeads, SmallSlam)
{
    const std::vector<std::string> opened = {"1H N", "3S S", "6S N"};
    const std::vector<i32> bid = {kHearts, kSpades};
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;
        const char* Want;
    } cases[] = {
        {"A-K at the top", "6s", "432.32.AK32.5432", {}, {}, "CA"},
        {"unbid A-Q-x with trumps J-x: the lowest trump", "6s", "J2.AQ3.8765.5432", {}, {}, "S2"},
        {"an unbid ace gives way to K-Q of another unbid suit", "6h", "5432.32.A32.KQ32", {}, {}, "DK"},
        {"K-J-x through the opener with trumps 9-5: the lower trump", "6s", "95.5432.KJ3.8765", opened, bid, "S5"},
        {"K-J-x through the opener with a single trump: the king", "6s", "9.5432.KJ3.87654", opened, bid, "CK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SlamLead(c.Contract, c.East, c.Opp, c.Bid), c.Want);
    }
}
