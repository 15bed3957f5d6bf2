#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "core/prefs.h"
#include "tests/support/play_checks.h"
#include "play/following/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Seat `seat` plays to a trick led by `led` (winning), as the dispatch sets it up.
bool LowInLedSuit(i32 seat, const char* hand, std::vector<std::pair<i32, const char*>> trick)
{
    PutHandInPlay(seat, hand);
    SetTrick(trick);
    TrickPos = static_cast<i32>(trick.size()) + 1;
    WinningCard = CurrentTrick[1];
    for (i32 p = 2; p < TrickPos; ++p)
        if (CurrentTrick[p].Suit == WinningCard.Suit && CurrentTrick[p].Rank > WinningCard.Rank) WinningCard = CurrentTrick[p];
    CurSeat = BidSeat = seat;
    BidLetter = "0NESW"[seat];
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    PlayLowInLedSuit(done);
    return done;
}

} // namespace

TEST(PlayLowInLedSuit, PlaysLowWithItsThreeExceptions)
{
    Prefs.Advanced = 0;
    DealState.TrumpSuit = 0;
    SuitContract = false;
    DummyLetter = 'N';  // South declares
    struct Case {
        const char* Name;
        i32 Seat;
        const char* Hand;
        std::vector<std::pair<i32, const char*>> Trick;
        i32 WantRank;
    } cases[] = {
        {"K-7-3 under an opponent's queen", 2, "K73...", {{1, "SQ"}}, 2},
        {"declarer's Q-J-10 plays the queen", 3, "QJT...", {{2, "S2"}}, 11},
        {"the dummy's Q-J-10 plays the ten", 1, "QJT...", {{4, "S2"}}, 9},
        {"a defender's Q-J-10 plays the ten", 2, "QJT...", {{1, "S2"}}, 9},
        {"declarer's 4-3-2 is one sequence: the four", 3, "432...", {{2, "SA"}}, 3},
        {"K-J around an opponent's queen: the king", 2, "KJ...", {{1, "SQ"}}, 12},
        {"K-J-5 around the queen: the five", 2, "KJ5...", {{1, "SQ"}}, 4},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LowInLedSuit(c.Seat, c.Hand, c.Trick)) << c.Name;
        EXPECT_EQ(Hands[c.Seat][CurSuit][CurCardIdx].Rank, c.WantRank) << c.Name;
    }
}

TEST(PlayLowInLedSuit, AVoidSeatDecidesNothingAndAWinnerIsRecorded)
{
    Prefs.Advanced = 0;
    DealState.TrumpSuit = 0;
    SuitContract = false;
    DummyLetter = 'N';
    EXPECT_FALSE(LowInLedSuit(2, ".AK..", {{1, "S2"}}));
    ASSERT_TRUE(LowInLedSuit(2, "A...", {{1, "SK"}}));
    EXPECT_EQ(WinningCard.Seat, 2);
    EXPECT_EQ(WinningCard.Rank, 13);
}

TEST(RuffWithSecondOrThird, RuffsLowButHighEnough)
{
    DealState.TrumpSuit = 2;
    SuitContract = true;
    struct Case {
        const char* Trumps;
        const char* Winning;
        bool Ruffs;
        i32 Slot;
    } cases[] = {{".964..", "S8", true, 2}, {".QJT..", "S8", true, 3}, {".QJT..", "SJ", false, 0}, {".9..", "S8", false, 0}};
    for (const Case& c : cases) {
        PutHandInPlay(2, c.Trumps);
        SetTrick({{1, c.Winning}});
        TrickPos = 2;
        WinningCard = CurrentTrick[1];
        CurSeat = 2;
        CurSuit = 2;
        CurCardIdx = 0;
        EXPECT_EQ(RuffWithSecondOrThird(), c.Ruffs) << c.Trumps << " over " << c.Winning;
        if (c.Ruffs) {
            EXPECT_EQ(CurCardIdx, c.Slot);
            EXPECT_EQ(WinningCard.Seat, 2);
        }
    }
}

TEST(Masters, TheHighestCardNotYetPlayed)
{
    PutHandInPlay(2, "K...");
    CurSeat = 2;
    CurSuit = 1;
    PlayedCards = {};
    EXPECT_FALSE(HasMasterCard());
    PlayedCards[1][1].Rank = 13;  // the ace is gone
    EXPECT_TRUE(HasMasterCard());
    PutHandInPlay(2, "J...");
    PlayedCards[1][2].Rank = 11;  // ace and queen gone, the king is out
    EXPECT_FALSE(HasMasterCard());
    PutHandInPlay(2, "T...");
    PutHandInPlay(4, "J...");
    PlayedCards[1][2].Rank = 12;
    PlayedCards[1][3].Rank = 11;  // ace, king, queen gone; partner has the jack
    EXPECT_FALSE(HasMasterCard());
    EXPECT_TRUE(SideHasMasterCard());
}
