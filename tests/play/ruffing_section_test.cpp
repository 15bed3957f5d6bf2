#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_services.h"
#include "tests/support/trick_fixture.h"
#include "play/discards/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string RuffingSection(const Table& t)
{
    SetTable(t);
    Ruffed = {};
    CurSuit = CurrentTrick[1].Suit;
    bool done = false;
    RuffingSectionRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(RuffingSection, RuffsDiscardsOrLeavesTheCardOpen)
{
    // Four spades by South; West leads the diamond ace.
    const char* north = "432.5432.432.432";
    struct Case {
        const char* Name;
        Table T;
        const char* Want;  // a card, "trump", "no trump" (a discard) or "undecided"
    } cases[] = {
        {"the declarer fourth ruffs a short side suit",
         {"4s", 3, {north, "KJ.AKQJ.KQJT.KQ", "AQ876.T9876.AT9.", "JT5..8765.98765"}, "",
          {{4, "DA"}, {1, "D2"}, {2, "D5"}}, 3},
         "trump"},
        {"a defender leaves partner's winning ace and discards",
         {"4s", 3, {north, "KJ5.AKQJ5.KQJT.", "AQ76.T9876.AT9.6", "T98..8765.A9876"}, "",
          {{3, "D6"}, {4, "DA"}, {1, "D2"}}, 2},
         "no trump"},
        {"a seat without a trump reaches the closing steps and discards",
         {"4s", 3, {north, "KJ5.AKQJ5.KQJT.", ".AQT987.AT9876.", "T98..8765.A9876"}, "",
          {{4, "DA"}, {1, "D2"}, {2, "D5"}}, 3},
         "no trump"},
    };
    for (const Case& c : cases) {
        const std::string card = RuffingSection(c.T);
        const std::string want = c.Want;
        if (want == "trump") {
            EXPECT_EQ(card.substr(0, 1), "S") << c.Name;
            EXPECT_TRUE(RuffedBy(kSouth, kDiamonds)) << c.Name;
        } else if (want == "no trump") {
            EXPECT_NE(card, "undecided") << c.Name;
            EXPECT_NE(card.substr(0, 1), "S") << c.Name;
        } else {
            EXPECT_EQ(card, want) << c.Name;
        }
    }
}

TEST(RuffingSection, DrawingTheOpponentsTrumps)
{
    struct Case {
        const char* Name;
        const char* South;  // the seat examined, spades trumps
        const char* Played;
        bool Draws;
    } cases[] = {
        {"one trump out", "AKQ2...", "JT9876..", true},
        {"two out under the master", "A32...", "JT9876..", true},
        {"two out without the master", "K32...", "JT9876..", false},
        {"three out under a run of two", "AK2...", "T9876..", true},
        {"three out under the ace alone", "A52...", "T9876..", false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {"43...", "", c.South, ""}, c.Played, {}, 3});
        CurSuit = kSpades;
        EXPECT_EQ(SideTrumpsDrawOppTrumps(), c.Draws) << c.Name;
    }
}

namespace {

// West leads the diamond ace against four spades by South; the dummy
// (North) plays and East, void in diamonds, is to play.
std::string EastsRuff(const char* east, const char* north = "432.5432.2.543", Trick trick = {{4, "DA"}, {1, "D2"}})
{
    SetTable({"4s", 3, {north, east, "AKQ.QJT.543.KQJ", "T876.9876.A8.T98"}, "", trick, 2});
    Ruffed = {};
    LowWinnerFoundF = false;
    CurSuit = kSpades;
    bool done = false;
    LowestTrumpRuffRules(done);
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(LowestTrumpRuff, RuffsLowOrTakesTheRuffBack)
{
    EXPECT_EQ(EastsRuff("J952.AK.KQJT9."), "S2");
    EXPECT_TRUE(RuffedBy(kEast, kDiamonds));

    // The dummy has ruffed with the seven: East's two cannot beat it and
    // East discards instead; its ruff mark is taken back.
    const std::string card = EastsRuff("J952.AK.KQJT9.", ".5432.2.", {{4, "DA"}, {1, "S7"}});
    EXPECT_NE(card, "undecided");
    EXPECT_NE(card.substr(0, 1), "S");
    EXPECT_FALSE(RuffedBy(kEast, kDiamonds));

    // Holding nothing but trumps, East keeps the low ruff.
    EXPECT_EQ(EastsRuff("J952...", ".5432.2.", {{4, "DA"}, {1, "S7"}}), "S2");
}

TEST(LowestTrumpRuff, ClosingStepsWithOneSideSuitLeft)
{
    // The declarer, out of diamonds with trumps and hearts left, plays its
    // lowest heart.
    SetTable({"4s", 3, {"432.5432.2.5432", "", "Q2.T98..", ""}, "", {{4, "DA"}, {1, "D2"}, {2, "D5"}}, 3});
    LowWinnerFoundF = false;
    CurSuit = kDiamonds;
    bool done = false;
    TrumpTryClosingRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "H8");
}

TEST(RuffingSection, ARuffByChoicePlaysTheTrumpTheScanLeaves)
{
    // North, second to West's diamond ace with nothing but K-Q-J-2 of trumps
    // and East out of trumps, ruffs by choice: the chooser prefers the top of
    // the sequence, but the ruff is the trump its scan left in the cursor.
    SetTable({"4s", 3, {"KQJ2...", "..QJ9.AKQJ", "T9876.AKQ.K.", "A5.2.A765."}, "", {{4, "DA"}}, 1});
    ShowedOutOf(kEast, kSpades) = true;
    Ruffed = {};
    CurSuit = kDiamonds;
    bool done = false;
    RuffingSectionRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "S2");
    EXPECT_EQ(ChosenCardIdx, 1);
}
