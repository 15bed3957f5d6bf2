// The small tests dummy's extra third-hand rules ask: the side's top tricks,
// the one suit not held solid, honours the opponents played, dummy's
// king-jack and tenace holdings in the suit led, the trump finesse test and
// the contract trick in dummy's king suit.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_top_tricks.h"
#include "play/third_hand/led_suit_honour_tests.h"
#include "play/third_hand/one_honour_played_by_opps.h"
#include "play/third_hand/third_hand_extra.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const char* const kEastLow = "T98.T98.T98.T98";
const char* const kWestLow = "76543.7654.7654.";

} // namespace

TEST(ThirdHandExtraTests, CountSideAceKingTricks)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Want;
    };
    const Case cases[] = {
        {"ace-king in one hand", "AK2.32.32.65432", "QJ.QJ4.QJ4.QJ7", 2},
        {"king opposite partner's ace", "K32.32.32.65432", "AJ.QJ4.QJ4.QJ7", 2},
        {"ace opposite partner's king", "A32.32.32.65432", "KJ.QJ4.QJ4.QJ7", 2},
        {"a lone ace", "A32.32.32.65432", "QJ.QJ4.QJ4.QJ7", 1},
        {"two suits: ace-king and a lone ace", "AK2.A2.32.65432", "QJ.QJ4.QJ4.QJ7", 3},
        {"no ace", "K32.K2.32.65432", "QJ.QJ4.QJ4.QJ7", 0},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, kEastLow, c.South, kWestLow}, "", Trick{}, 1});
        EXPECT_EQ(CountSideAceKingTricks(), c.Want) << c.Name;
    }
}

TEST(ThirdHandExtraTests, SingleSuitWithoutAKQ)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
        i32 Suit;
    };
    const Case cases[] = {
        {"void in two, solid in one: the fourth", "AK..K2.", "Q2..A.3", true, kClubs},
        {"void in three: the fourth", "...K32", "A..Q.J", true, kDiamonds},
        {"two suits not solid", "AK..K2.2", "Q2..A.3", false, 0},
        {"every suit solid or void", "AK...", "Q..A.", false, 0},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, "", c.South, ""}, "", Trick{}, 1});
        CurSuit = kHearts;
        ChosenSuit = 0;
        EXPECT_EQ(SingleSuitWithoutAKQ(), c.Want) << c.Name;
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, c.Suit) << c.Name;
        }
        EXPECT_EQ(CurSuit, kHearts) << c.Name;
    }
}

TEST(ThirdHandExtraTests, OneHonourPlayedByOpps)
{
    struct Case {
        const char* Name;
        i32 Seats[3];  // who played the three highest hearts
        bool Want;
    };
    // Hearts played: ace, queen, ten.
    const Case cases[] = {
        {"the ace by an opponent", {kEast, kNorth, kSouth}, true},
        {"the queen by an opponent", {kNorth, kWest, kEast}, true},
        {"both honours by opponents", {kEast, kWest, kSouth}, false},
        {"no honour by an opponent", {kNorth, kSouth, kEast}, false},
    };
    for (const Case& c : cases) {
        SetTable({"4s", 3, {"", "", "", ""}, "", Trick{}, 1});
        SetPlayed(".AQT..");
        for (i32 k = 1; k <= 3; ++k) PlayedCards[kHearts][k].Seat = c.Seats[k - 1];
        ChosenSuit = kHearts;
        EXPECT_EQ(OneHonourPlayedByOpps(), c.Want) << c.Name;
    }
}

TEST(ThirdHandExtraTests, HoldingsInTheSuitLed)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* Played;
        bool KingJack;  // AKJOverMissingQueen
        bool Tenace;    // TenaceOneCardOut
    };
    // South leads the spade two, West follows with the three; East holds
    // what North and the played cards do not.
    const Case cases[] = {
        {"ace-king-jack, the queen out", "AKJ4.K32.K32.K32", "", true, false},
        {"ace-king-jack, the queen played", "AKJ4.K32.K32.K32", "Q...", false, false},
        {"ace-jack, the queen played and the king out", "AJ54.K32.K32.K32", "Q...", false, true},
        {"ace-jack, the king played and the queen out", "AJ54.K32.K32.K32", "K...", false, true},
        {"ace-jack with king and queen both out", "AJ54.K32.K32.K32", "", false, false},
        {"ace-ten: a gap of three cards", "AT54.K32.K32.K32", "Q...", false, false},
        {"king-ten, the ace and queen played and the jack out", "KT54.K32.K32.K32", "AQ...", false, true},
        {"king-ten with the ace out: not the master", "KT54.K32.K32.K32", "Q...", false, false},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, "", "765.A54.A54.A54", ""}, c.Played, {{3, "S2"}, {4, "S3"}}, 1});
        CurSuit = kHearts;
        EXPECT_EQ(AKJOverMissingQueen(), c.KingJack) << c.Name;
        EXPECT_EQ(CurSuit, kSpades) << c.Name;
        CurSuit = kHearts;
        EXPECT_EQ(TenaceOneCardOut(), c.Tenace) << c.Name;
    }
}

TEST(ThirdHandExtraTests, KingJackChoiceAceQueenOut)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        Trick Cards;
        bool Want;
        i32 Slot;
    };
    const Case cases[] = {
        {"king-jack-ten: the ten", "KJT4.K32.K32.K32", "65.A65.A65.A765", {{3, "S2"}, {4, "S3"}}, true, 3},
        {"king-jack over the second hand's card: the jack", "KJ54.K32.K32.K32", "T6.A65.A65.A765",
         {{3, "S2"}, {4, "S3"}}, true, 2},
        {"king-jack while the declarer's ten wins: the lowest", "KJ54.K32.K32.K32", "62.A65.A65.A765",
         {{3, "ST"}, {4, "S3"}}, true, 4},
        {"king-queen: not this holding", "KQ54.K32.K32.K32", "T6.A65.A65.A765", {{3, "S2"}, {4, "S3"}}, false, 0},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, "", c.South, ""}, "", c.Cards, 1});
        CurSuit = kSpades;
        CurCardIdx = 0;
        EXPECT_EQ(KingJackChoiceAceQueenOut(), c.Want) << c.Name;
        if (c.Want) {
            EXPECT_EQ(CurCardIdx, c.Slot) << c.Name;
        }
    }
}

TEST(ThirdHandExtraTests, FinesseTowardPartnerInTrumpPutsCurSuitBack)
{
    SetTable({"4s", 3, {"AQT2.K32.K32.K32", "", "986.A65.A65.A65", ""}, "", {{3, "S5"}, {4, "S4"}}, 1});
    CurSuit = kHearts;
    FinesseTowardPartnerInTrump();
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(ThirdHandExtraTests, ContractTrickInKingSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        i32 TricksWon;
        bool Want;
    };
    // Trick eleven of three notrump: South leads a club from two, West
    // follows low; the club ace is out.
    const Case cases[] = {
        {"one more trick makes it, dummy's king the only suit open", "..KT2.", "..A.32", 8, true},
        {"one more trick is not enough", "..KT2.", "..A.32", 7, false},
        {"the ace is dummy's, nothing to lose", "..AT2.", "..K.32", 8, false},
        {"dummy keeps a heart the side does not hold solid", ".2.KT.", "..A.32", 8, false},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, c.East, "..54.", "..Q.4"}, "", {{3, "C3"}, {4, "C6"}}, 1});
        PlayCounts.PlayedN = 10;
        PlayCounts.TricksNS = c.TricksWon;
        CurSuit = kClubs;
        EXPECT_EQ(ContractTrickInKingSuit(), c.Want) << c.Name;
    }
}

TEST(ThirdHandExtraTests, FindTwoMarkedSuitsHonourOut)
{
    struct Case {
        const char* Name;
        const char* South;
        bool HeartsMarked;
        bool Want;
        i32 Chosen;
        i32 Planned;
    };
    // Dummy North holds six spades and the heart king; the spade king and
    // the heart queen are out.
    const Case cases[] = {
        {"long spades missing the ace: planned", "JT98.AJ4.AK5.A54", true, true, kSpades, kSpades},
        {"spade ace held: the heart suit chosen", "AT98.AJ4.K65.A54", true, true, kHearts, 0},
        {"only one suit marked", "JT98.AJ4.AK5.A54", false, false, kDiamonds, 0},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {"765432.K32.32.32", "", c.South, ""}, "", Trick{}, 1});
        LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        LongSuitMarksNS.Suits[kHearts].Marked = c.HeartsMarked;
        PlanSuits = {};
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindTwoMarkedSuitsHonourOut(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Chosen) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Planned) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(ThirdHandExtraTests, PartnerFollowsOrCannotRuff)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* South;
        const char* Led;
        bool Want;
    };
    // The declarer South leads a heart, West follows with the three.
    const Case cases[] = {
        {"the declarer still holds the suit led", "4s", "K32.Q54.K32.K32", "T98.T6.A65.A65", "H7", true},
        {"the declarer out of the suit led with trumps left", "4s", "K32.Q54.K32.K32", "T98..A765.A765", "H7", false},
        {"the declarer out of the suit led and of trumps", "4s", "K32.Q54.K32.K32", "..A7654.A7654", "H7", true},
        {"notrump, the declarer out of the suit led", "3n", "K32.Q54.K32.K32", "T98..A765.A765", "H7", true},
        {"dummy's ace-king-jack after an honour played", "4s", "K32.AKJ4.K32.K32", "T98.T6.A65.A65", "HQ", false},
    };
    for (const Case& c : cases) {
        SetTable({c.Call, 3, {c.North, "", c.South, ""}, "", {{3, c.Led}, {4, "H3"}}, 1});
        const ThirdHandExtraFacts f = TakeThirdHandExtraFacts();
        CurSuit = f.LedSuit;
        EXPECT_EQ(PartnerFollowsOrCannotRuff(f), c.Want) << c.Name;
    }
}

TEST(ThirdHandExtraTests, ThirdCardCoverPartnerShort)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        Trick Cards;
        bool Want;
    };
    // The declarer's aces sit over the queen (a split tenace), so no other
    // suit is one the declarer's top card wins cleanly.
    const Case cases[] = {
        {"dummy's jack third over a low card, the declarer shorter", "AKJ4.K32.K32.K3", "72.AQ5.AQ5.AQ65",
         {{3, "S5"}, {4, "S6"}}, true},
        {"the declarer's clean ace in another suit: no cover", "AKJ4.K32.K32.K3", "72.A65.A65.A765",
         {{3, "S5"}, {4, "S6"}}, false},
        {"the declarer as long as dummy", "AKJ4.K32.K32.K3", "T872.A65.A65.A7", {{3, "S5"}, {4, "S6"}}, false},
        {"the declarer's ten winning, dummy's third card the ten or higher", "AKQ4.K32.K32.K3", "72.AQ5.AQ5.AQ65",
         {{3, "ST"}, {4, "S6"}}, true},
        {"the second hand's ten winning", "AKQ4.K32.K32.K3", "72.A65.A65.A765", {{3, "S5"}, {4, "ST"}}, false},
        {"the declarer out of the suit", "AKJ4.K32.K32.K3", ".A654.A654.A765", {{3, "S5"}, {4, "S6"}}, false},
    };
    for (const Case& c : cases) {
        SetTable({"3n", 3, {c.North, "", c.South, ""}, "", c.Cards, 1});
        CurSuit = kSpades;
        EXPECT_EQ(ThirdCardCoverPartnerShort(), c.Want) << c.Name;
    }
}
