// The leads around the suit the side bid with an honour. North declares
// spades with South as the dummy, leads after winning every trick so far
// (the last with the ace of clubs) and bid hearts itself unless a row says
// otherwise; the side has tricks to spare and the longer trumps.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    WideChar HeartBidder;  // 'N', 'S' or ' ' for nobody
    i32 Margin;
    const char* Want;
};

std::string BidSuitLead(const Row& r)
{
    NorthToLeadAfterAce("4s", 2, r.North, r.South, "6.AJT9.KJT9.KQJT", 2, 3, true);
    BidSuits = {};
    if (r.HeartBidder != ' ') BidSuitOf(r.HeartBidder == 'N' ? kNorth : kSouth, kHearts) = r.HeartBidder;
    TrickMargin = r.Margin;
    bool done = false;
    BidSuitLeadRules(done);
    return NorthChoice(done);
}

TEST(BidSuitLeads, OwnBidSuitAndPartnersSuit)
{
    const Row rows[] = {
        {"partner's queen touches our king: low", "AKQ2.K32.Q32.32", "JT98.Q.5432.54", 'N', 1, "H2"},
        {"no earlier rule: the top of the bid suit", "AKQ2.K32.Q32.32", "JT98.5.5432.54", 'N', 1, "HK"},
        {"partner bid the suit: the main rules are not reached", "AKQ2.K32.Q32.32", "JT98.Q.5432.54", 'S', 1,
         "none"},
        {"no trick to spare", "AKQ2.K32.Q32.32", "JT98.5.5432.54", 'N', 0, "none"},
        {"no bid suit", "AKQ2.K32.Q32.32", "JT98.5.5432.54", ' ', 1, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(BidSuitLead(r), r.Want);
        if (std::string(r.Want) == "none") {
            EXPECT_EQ(CurSuit, 3);  // back on the suit led
        }
    }
}

} // namespace
