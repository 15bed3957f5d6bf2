// The defenders' notrump leads after the long-suit rules (the side's top
// tricks, partner's honours and signals), through the lead dispatcher on
// fixed positions: each case is decided by the rule it names. South
// declares three notrump, North is the dummy, East on lead at trick 4.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct Case {
    const char* Name;
    const char* Hands[4];  // N, E, S, W now
    const char* Played;
    Trick Last;            // the last trick, in the order played
    std::pair<i32, const char*> Opening;
    const char* Want;
};

void RunCase(const Case& c)
{
    SCOPED_TRACE(c.Name);
    SetNTDefence({{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, 2, 4}, c.Opening);
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    EXPECT_FALSE(closing);
    EXPECT_EQ(ChosenLeadOf(2, decided), c.Want);
}

} // namespace

TEST(NTDefenceTopTrickRules, TheSidesTopTricks)
{
    const Case cases[] = {
        // Ace-king-queen of clubs: the top of it.
        {"the ace-king-queen suit", {"AKQ2.J65.J74.", "43.T9.AKQ3.T9", "JT9.KQ8.T9.AK", "8765.7..J8765"}, ".A432.8652.Q432",
         {{1, "D3"}, {2, "DQ"}, {3, "D2"}, {4, "D4"}}, {4, "C2"}, "CA"},
    };
    for (const Case& c : cases) RunCase(c);
}

// The side's top tricks (ace-king-queen, else ace-king) called directly in the group, the entry values
// loaded by hand, so that no other group can decide first.
TEST(NTDefenceTopTrickRules, TopTricksDecideInTheGroup)
{
    SetNTDefence({{"AKQ2.J65.J74.", "43.T9.AKQ3.T9", "JT9.KQ8.T9.AK", "8765.7..J8765"}, ".A432.8652.Q432",
                  {{1, "D3"}, {2, "DQ"}, {3, "D2"}, {4, "D4"}}, 2, 4},
                 {4, "C2"});
    CurSeat = BidSeat = SavedSeat = kEast;
    CurSuit = LeadCard.Suit;
    TNTLeadFrame f;
    f.PrevSuit = LeadCard.Suit;
    f.CardsPlayed = 3;
    f.Dummy = kNorth;
    f.Partner = kWest;
    f.IsDefender = true;
    f.DeclLetter = 'S';
    bool done = false;
    NTDefenceTopTrickRules(done, f);
    ASSERT_TRUE(done);
    EXPECT_EQ(ChosenLeadOf(kEast, done), "CA");
}
