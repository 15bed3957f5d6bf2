// The opening lead when partner has not bid, its later blocks: a lead
// already chosen adjusted (a singleton two, the ace of a long suit), and,
// while undecided, solid trumps, singletons, the long suit, the unbid
// suits and the short doubletons, on fixed deals. East leads against
// North-South, North declaring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "play/predicates/predicates.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string LeadOf(const char* contract, const char* east, const std::vector<std::string>& opp,
                   const std::vector<i32>& bid, i32 totalPoints = 10)
{
    EastLeads(contract, east, opp, bid);
    TotalPts = totalPoints;
    bool done = false;
    OpeningLdPartnerNotBid(done);
    return done ? CardOf(CurSuit, CurCardIdx) : "none";
}

} // namespace

TEST(PartnerNotBidLaterLeads, TableOfLeads)
{
    const std::vector<std::string> quiet = {"1S N", "4S S"};
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;
        i32 TotalPoints;
        const char* Want;
    } cases[] = {
        // J-10-9 of diamonds is chosen first; the singleton two replaces it.
        {"a singleton two replaces the sequence", "4s", "92.2.KQ7.JT98765", quiet, {kSpades}, 8, "H2"},
        {"a singleton three does not: the sequence stays", "4s", "92.3.KQ7.JT98765", quiet, {kSpades}, 8, "DJ"},
        {"six cards to the ace alone: the ace", "4s", "32.A98765.432.32", quiet, {kSpades}, 8, "HA"},
        {"exactly three solid trumps: the top", "4s", "QJT.8765.5432.32", quiet, {kSpades}, 8, "SQ"},
        {"an unbid singleton with few points", "4s", "5432.7.KJ32.Q432", quiet, {kSpades}, 6, "H7"},
        {"K-Q-x unbid below game: the king from the card choice", "3s", "5432.KQ2.8765.32", {"1S N", "3S S"},
         {kSpades}, 8, "HK"},
        {"four touching small cards in the long suit: the top", "4s", "A2.K2.5432.65432", quiet, {kSpades}, 8,
         "D6"},
        {"a short doubleton when nothing better", "4s", "832.K543.5432.32", quiet, {kSpades}, 8, "D3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LeadOf(c.Contract, c.East, c.Opp, c.Bid, c.TotalPoints), c.Want);
    }
}

TEST(PartnerNotBidLaterLeads, SingletonTwoIsNotedAsTheLeadersSuit)
{
    EastLeads("4s", "92.2.KQ7.JT98765", {"1S N", "4S S"}, {kSpades});
    TotalPts = 8;
    bool done = false;
    OpeningLdPartnerNotBid(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kHearts) << "played at once from the singleton";
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(PartnerNotBidLaterLeads, TheLeadIsAlwaysACardTheLeaderHolds)
{
    // Hands with voids, singletons and long suits against varied auctions:
    // whatever decides, the card exists.
    const char* hands[] = {"AKQJT98.2.32.432", ".AQ2.KJ8765.T432", "5.K5.AJT9876.Q32", "T9.J8.KQ98.AJ432",
                           "QJ2.QJ2.QJ2.QJ32", "2.3.KQJT98765.A"};
    const std::vector<std::vector<std::string>> auctions = {
        {"1S N", "4S S"}, {"1H N", "2C S", "2H N", "4H S"}, {"1T N", "2C S", "2S N", "4S S"}, {"2C N", "2D S", "2T N"}};
    for (const char* hand : hands)
        for (const auto& opp : auctions) {
            SCOPED_TRACE(std::string(hand) + " after " + opp.front());
            EastLeads("4s", hand, opp, {kSpades, kHearts});
            bool done = false;
            OpeningLdPartnerNotBid(done);
            if (done) {
                EXPECT_NE(CardOf(CurSuit, CurCardIdx), "none");
            }
        }
}
