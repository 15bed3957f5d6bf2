#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/third_hand/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; East has led, South has played and West, third to play,
// chooses its card. Hands are North, East, South, West.
struct Case {
    const char* Name;
    const char* Call;
    const char* North;
    const char* West;
    const char* Lead;
    const char* SouthCard;
    i32 DummyLongSuit;
    const char* Expected;  // a card, or "undecided"
};

std::string WestCard(const Case& c)
{
    SetTable({c.Call, 3, {c.North, "Q76.QJ5.Q98.Q765", "AK2.A2.A32.AK432", c.West}, "",
              {{2, c.Lead}, {3, c.SouthCard}}, 4});
    ClearPlayRuleMemory();
    SetCombinedLengths(4);
    OpeningLd = TOpeningLdRec{};
    DummyShape = TDummyShapeRec{};
    DummyShape.LongSuit = c.DummyLongSuit;
    TFollowFacts f;
    ComputeFollowFacts(f);
    bool done = false;
    DefThirdCd(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(DefenderThirdFirstRules, RuffsDiscardsAndTheDummysLongSuit)
{
    const Case cases[] = {
        // The dummy's king would beat partner's queen: a low ruff.
        {"dummy would win: low ruff", "4s", "JT9.K3.KJ4.JT98", "85..T765.T9876", "HQ", "H2", 0, "S5"},
        // The dummy's jack of trumps over the ten and three trumps held: a
        // low ruff; with two trumps the ten ruffs over the dummy's lower ones.
        {"dummy holds the higher trump: low ruff", "4s", "J43..KJ4.JT982", "T52..T765.T987", "HQ", "HA", 0, "S2"},
        {"doubleton ten over the dummy's second trump", "4s", "J43..KJ4.JT982", "T5..T765.T9876", "HQ", "HA", 0,
         "ST"},
        // The dummy cannot over-ruff the ten and one trick beats the grand
        // slam: the ten.
        {"one trick beats the grand slam: top trump", "7s", "943..KJ4.JT982", "T5..T765.T987", "HQ", "HA", 0, "ST"},
        // Partner's ace is the master and the dummy cannot ruff high: the
        // discard is replaced by a ruff with the ten over the dummy's nine.
        {"partner's master, the dummy void: ruff high", "4s", "94..KJ43.JT982", "T5..T765.T9876", "HA", "H2", 0,
         "ST"},
        // In notrump a doubleton king in the dummy's long suit wins cheaply
        // when the dummy's top is lower; under the dummy's ace it holds back.
        {"notrump doubleton over the dummy's queen", "3n", "JT9.K3.QJT98.JT", "8543.T987.K5.T98", "C3", "C6", kClubs,
         "CK"},
        {"notrump doubleton under the dummy's ace", "3n", "JT9.K3.AJT98.JT", "8543.T987.K5.T98", "C3", "C6", kClubs,
         "C5"},
        // Void under partner's winning card in notrump: nothing decided.
        {"notrump void under partner's winner", "3n", "JT9.K3.QJT8.JT9", "8543.T987..T9876", "CQ", "C2", 0,
         "undecided"},
    };
    for (const Case& c : cases) EXPECT_EQ(WestCard(c), c.Expected) << c.Name;
}

TEST(DefenderThirdFirstRules, DiscardsUnderPartnersWinner)
{
    // Partner's king wins, the dummy's queen cannot beat it and the dummy
    // has trumps: West throws a card of a side suit.
    const Case c{"discard", "4s", "943.Q3.KJ4.JT98", "T5..T7654.T9876", "HK", "H2", 0, ""};
    const std::string card = WestCard(c);
    ASSERT_NE(card, "undecided");
    EXPECT_TRUE(card[0] == 'C' || card[0] == 'D') << card;
}

TEST(DefenderThirdFirstRules, HoldingTests)
{
    // Diamonds, the first suit tried, are unplayed, low in both hands and
    // unbid: found. With the dummy's diamonds headed by the jack clubs are
    // next.
    SetTable({"4s", 3, {"94.Q3.543.9432", "Q76.QJ5.Q98.Q765", "AK2.A2.A32.AK432", "T5.J4.8762.8765"}, "",
              {{2, "HK"}, {3, "H2"}}, 4});
    TDefThirdFacts f;
    f.Trump = kSpades;
    f.Dummy = 1;
    EXPECT_TRUE(FindUnbidSmallSuit(f));
    EXPECT_EQ(ChosenSuit, kDiamonds);
    Hands[1][kDiamonds][1].Rank = kJack;
    EXPECT_TRUE(FindUnbidSmallSuit(f));
    EXPECT_EQ(ChosenSuit, kClubs);
    AuctionSuit1 = kClubs;
    EXPECT_FALSE(FindUnbidSmallSuit(f));

    // The dummy's king over a jack-high card after a ten was led.
    OpeningLd = TOpeningLdRec{};
    Hands[1][kHearts][1].Rank = kKing;
    EXPECT_FALSE(DummyGuardedKingSuitAfterTenLead(f)) << "no ten led";
    OpeningLd.Rank = kTen;
    EXPECT_TRUE(DummyGuardedKingSuitAfterTenLead(f));
}
