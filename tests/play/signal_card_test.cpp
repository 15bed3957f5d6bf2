#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/signal_card.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// West signals in hearts against South's contract; North is the dummy.
void WestSignals(const char* call, const char* hearts, const char* dummyHearts = "")
{
    SetContract(call, 3);
    PutHandInPlay(4, (std::string(".") + hearts + "..").c_str());
    PutHandInPlay(1, (std::string(".") + dummyHearts + "..").c_str());
    PlayedCards = {};
    FirstPlays = {};
    SeatToPlay(4);
    CountedHeartLen = HeldCount(1, 2);
    CurSuit = 2;
    CurCardIdx = 0;
    WinningCard = TCardRec{};
    LeadCard = TCardRec{4, 2};
    SetTrick({});
    PlayCounts = TPlayCountRec{};
    ConvCards.EnemyRevSignF = 0;
    LeadDirDbl = false;
}

} // namespace

TEST(SignalCard, HighCardsEncourageAndTheRulesAdjustThem)
{
    struct Case {
        const char* Name;
        const char* Hearts;
        i32 Played;       // cards West has played this deal
        i32 FirstRank;    // West's first heart played before (0 none)
        bool Done;
        i32 Slot;
    } cases[] = {
        {"no card from the six to the jack", "AK43", 0, 0, false, 0},
        {"K-Q-J: the jack, then the king of the touching three", "KQJ", 0, 0, true, 1},
        {"Q-J-T: the jack at slot 2 stands", "QJT", 0, 0, true, 2},
        {"J-8-7-6-5: the eight", "J8765", 0, 0, true, 2},
        {"9-6-3 after the eight in notrump: the three", "963", 1, kEight, true, 3},
        {"9-6-3 later on: the three at once", "963", 3, kEight, true, 3},
        {"9-7-2 first time, later in the deal", "972", 3, 0, true, 1},
    };
    for (const Case& c : cases) {
        WestSignals("3t", c.Hearts);
        CardsPlayedBy(4) = c.Played;
        if (c.FirstRank) FirstPlays[4][2][1] = TCardRec{c.FirstRank, 2};
        bool done = false;
        ChooseSignalCard(done);
        EXPECT_EQ(done, c.Done) << c.Name;
        EXPECT_EQ(CurCardIdx, c.Slot) << c.Name;
    }
}

TEST(SignalCard, TwoHeartsPlayedAlreadyEndTheChoice)
{
    WestSignals("4s", "T73");
    CardsPlayedBy(4) = 4;
    FirstPlays[4][2][1] = TCardRec{kNine, 2};
    FirstPlays[4][2][2] = TCardRec{kFour, 2};
    bool done = false;
    ChooseSignalCard(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurCardIdx, 1);  // the ten picked, nothing decided
}

TEST(SignalCard, ReverseSignalsPlayLowToEncourage)
{
    // 5-4-3-2 with reverse signals: no card from the six to the jack, and
    // a holding topped by a five signals with its top card; A-5-3-2 does
    // not.
    WestSignals("4s", "5432");
    ConvCards.EnemyRevSignF = 1;  // East-West's card
    bool done = false;
    ChooseSignalCard(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurCardIdx, 1);
    WestSignals("4s", "A532");
    ConvCards.EnemyRevSignF = 1;  // East-West's card
    done = false;
    ChooseSignalCard(done);
    EXPECT_FALSE(done);
    // In the trump suit nothing is signalled.
    WestSignals("4h", "5432");
    ConvCards.EnemyRevSignF = 1;  // East-West's card
    done = false;
    ChooseSignalCard(done);
    EXPECT_FALSE(done);
}

TEST(SignalCard, AboveTheDummysCards)
{
    // Q-9-8-2 over the dummy's 7-6-5: the eight (third card) signals.
    WestSignals("4s", "Q982", "765");
    bool done = false;
    ChooseSignalCard(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurCardIdx, 3);
}
