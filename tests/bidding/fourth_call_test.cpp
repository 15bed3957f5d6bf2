// The partnership's fourth call in a suit auction: the values read at its
// entry, its exit block and tail, and its first three runs, from fixed hands
// after fixed auctions (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::fourth_call;
using namespace kestrix::test;

namespace {

TEST(FourthCallEntry, ReadsTheHandAndTheSidesCalls)
{
    // North opens 1S, South answers 2C, North rebids 2H: South's fourth call.
    SetUpTurn("32.K4.AKQJ732.Q2", 1, {"1S", "P", "2C", "P", "2H", "P"});
    LevelFixedF = true;
    PassChosenF = true;
    CallFlags[0] = true;
    HCP = 0;
    FourthCallFrame f;
    f.Decided = true;
    LoadFourthCallValues(f);
    EXPECT_FALSE(f.Decided);
    EXPECT_FALSE(LevelFixedF);
    EXPECT_FALSE(PassChosenF);
    EXPECT_FALSE(CallFlags[0]);
    EXPECT_EQ(HCP, 15);                  // the hand is loaded afresh
    EXPECT_EQ(f.SevenSuit, 'c');
    EXPECT_EQ(f.LongSuit, kClubs);
    EXPECT_EQ(f.LongLen, 7);
    EXPECT_EQ(f.LongLetter, 'c');
    EXPECT_EQ(f.First.Strain, 's');
    EXPECT_EQ(f.First.By, 'N');
    EXPECT_EQ(f.Second.Strain, 'c');
    EXPECT_EQ(f.Second.By, 'S');
    EXPECT_EQ(f.Third.Strain, 'h');
    EXPECT_EQ(f.Last.Level, '2');
    EXPECT_EQ(f.Last.Strain, 'h');
    EXPECT_EQ(f.LastLen, 2);
    EXPECT_EQ(CurSuit, kHearts);         // the cursor is on partner's last suit
    EXPECT_EQ(f.FirstLen, 2);
    EXPECT_EQ(f.OppSuit, ' ');
    EXPECT_EQ(f.OppFirst.By, ' ');
    EXPECT_EQ(f.Agreed, SideAgreedSuit());
}

TEST(FourthCallEntry, NoStrictlyLongestSuitReadsAsNotrump)
{
    SetUpTurn("AK32.KQ32.32.432", 1, {"1C", "P", "1H", "P", "2C", "P"});
    FourthCallFrame f;
    LoadFourthCallValues(f);
    EXPECT_EQ(f.LongSuit, 0);
    EXPECT_EQ(f.LongLen, 0);
    EXPECT_EQ(f.LongLetter, 't');
    EXPECT_EQ(f.SevenSuit, '0');
    EXPECT_EQ(f.FirstLen, 2);
}

} // namespace
