// East third after the dummy's card in a suit contract: a small doubleton
// and the ruff or discard when void. Each row reaches the rule it names
// through the defender's third-hand routine.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

// Four spades, partner's diamond honour over the dummy's low card, East
// with 8-4 of diamonds and trumps.
TEST(ThirdAfterDummyRuffDiscard, SmallDoubleton)
{
    const char* north = "KQ74.85.KQ73.T5";
    const char* east = "852.A762.A986.84";
    const char* south = "AJT963.KJ94.J5.A";
    const AfterDummyRow lowUnderKing{"partner's king: the lower card asks for a switch", "4s", north, east, south,
                                     "DK", "D3", "D4"};
    EXPECT_EQ(EastAfterDummy(lowUnderKing), lowUnderKing.Want);

    const AfterDummyRow queen{"partner's queen: the top card", "4s", north, east, south, "DQ", "D3", "D8"};
    EXPECT_EQ(EastAfterDummy(queen), queen.Want);

    AfterDummyScene reverse;
    reverse.Notes = [] { SetDefendersReverseSignals(true); };
    const AfterDummyRow revKing{"partner's king with reverse signals: the top card", "4s", north, east, south, "DK",
                                "D3", "D8"};
    EXPECT_EQ(EastAfterDummy(revKing, reverse), revKing.Want);
}

// Five spades, partner's king of diamonds winning and East void with the
// heart ace to cash later: the ruffing rules ruff low, and hearts
// are kept in the plan.
TEST(ThirdAfterDummyRuffDiscard, RuffAgainstHighContract)
{
    const AfterDummyRow r{"void in diamonds with the heart ace", "5s", "KQ7.85.KQ73.Q54", "8652.A762.A9862.",
                          "AJT93.KJ94.J5.AJ", "DK", "D3", "S2"};
    EXPECT_EQ(EastAfterDummy(r), r.Want);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kEast);
}

// Four spades, partner's queen of diamonds with the ace still to play
// behind: East, void, discards rather than ruffs.
TEST(ThirdAfterDummyRuffDiscard, DiscardUnderPartnersHonour)
{
    const AfterDummyRow r{"void in diamonds", "4s", "KQ7.854.KQ73.T5", "852.A7632.A9862.", "AJT963.KJ9.J5.AK", "DQ",
                          "D4", "H7"};
    EXPECT_EQ(EastAfterDummy(r), r.Want);
}

// Trick 4 of four spades: eight diamonds and the top clubs are gone,
// partner leads the diamond two and the dummy, out of trumps and
// diamonds, throws a club. East ruffs with its top trump, the ten.
TEST(ThirdAfterDummyRuffDiscard, RuffHighLateInSuit)
{
    AfterDummyScene trickFour;
    trickFour.Played = "..AKQJ.AKQJT987";
    trickFour.CardsPlayed = 3;
    const AfterDummyRow r{"T-8-3 of trumps", "4s", ".AKQJ.T9876.", "T83.T987.543.", "AKQJ976542...", "D2", "C2",
                          "ST"};
    EXPECT_EQ(EastAfterDummy(r, trickFour), r.Want);
}
