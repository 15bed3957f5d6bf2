// The tests and suit finders of the defenders' notrump leads on fixed
// positions: three notrump by South, North the dummy, a defender on lead.
#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/state.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "tests/support/nt_defence_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East on lead at trick 2 after winning West's low spade with the ace.
void EastAfterSpadeAce(const char* north, const char* east, const char* played = "A52")
{
    SetNTDefence({{north, east, "Q8.AK2.AK2.AK432", "KJ9.432.J43.J765"},
                  played,
                  {{4, "S5"}, {1, "S2"}, {2, "SA"}, {3, "S3"}},
                  2});
}

} // namespace

TEST(NTLeadTests, DummyShortestSuitPastVoid)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Want;
    } cases[] = {
        {"a doubleton strictly shortest", "AK7.QJ4.T9876.32", kDiamonds},
        {"one void: the void is passed over", "AK74.QJ4.T98765.", kHearts},
        {"two voids: the second void", "AK7654.QJT984..", kDiamonds},
        {"voids in hearts and diamonds: diamonds", "AKQJ987..T9876.", kDiamonds},
        {"three voids", "AKQJ98765432...", 0},
        {"a tie for the shortest", "AK76.QJ4.T98.432", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastAfterSpadeAce(c.North, "T7.QJT9.QT9.QT98");
        const i32 spadesBefore = CountedSpadeLen, diamondsBefore = CountedDiamondLen;
        EXPECT_EQ(DummyShortestSuitPastVoid(), c.Want);
        EXPECT_EQ(CountedSpadeLen, spadesBefore);
        EXPECT_EQ(CountedDiamondLen, diamondsBefore);
    }
}

TEST(NTLeadTests, PartnerSignals)
{
    struct Case {
        const char* Name;
        bool Reverse;
        i32 First, Second;  // West's first two clubs (0: none)
        const char* Played; // cards gone (clubs matter)
        bool Want;
    } cases[] = {
        {"standard high-low encourages", false, kEight, kThree, "A52..83.", true},
        {"standard low-high does not", false, kThree, kEight, "A52..83.", false},
        {"reverse low-high encourages", true, kThree, kEight, "A52..83.", true},
        {"reverse high-low does not", true, kEight, kThree, "A52..83.", false},
        {"reverse, no club from partner, five clubs gone", true, 0, 0, "A52..AKQJ9.", true},
        {"reverse, no club from partner, four clubs gone", true, 0, 0, "A52..AKQJ.", false},
        {"standard, no club from partner, five gone", false, 0, 0, "A52..AKQJ9.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastAfterSpadeAce("K764.Q76.76.QJ32", "T7.QJT9.QT9.QT98", c.Played);
        ConvCards.RevSignF = ConvCards.EnemyRevSignF = c.Reverse ? 1 : 0;
        FirstPlays[4][kClubs][1].Rank = c.First;
        FirstPlays[4][kClubs][2].Rank = c.Second;
        EXPECT_EQ(PartnerEncouragedSuit(kClubs), c.Want);
    }
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
}

// Finders and choosers: the suit found (0: none, ChosenSuit left as it was).
TEST(NTLeadTests, FindersOverDummy)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        bool (*Finder)();
        i32 Want;
    } cases[] = {
        {"switch: diamonds under dummy's club king", "K764.Q76.K76.J32", "T7.QJT9.QT9.K987", PickSwitchSuitVsDummyHonours, kDiamonds},
        {"switch: clubs under dummy's diamond king", "K764.Q76.J76.K32", "T7.QJT9.K98.QT98", PickSwitchSuitVsDummyHonours, kClubs},
        {"switch: neither pattern", "K764.Q76.K76.K32", "T7.QJT9.K98.QT98", PickSwitchSuitVsDummyHonours, 0},
        {"a major with the nine fourth, not headed by the ace", "K764.Q76.76.QJ32", "T.KJT9.QT98.QT9", FindMajorEightFourthNoAce, kHearts},
        {"never a minor", "K764.Q76.76.QJ32", "T.AJT9.QT98.QT9", FindMajorEightFourthNoAce, 0},
        {"K-x with dummy ten-high", "K764.Q76.T6.QJ32", "T7.QJT9.K3.QT98", FindKxSuitDummyLow, kClubs},
        {"K-Q-9-x over dummy's J-x-x", "K764.J76.76.QJ32", "T.KQ98.QT98.QT9", FindKQ9xMajorVsDummyJxx, kHearts},
        {"one below dummy's top, not its long suit", "K7643.Q76.K6.QJ3", "T7.T982.Q98.QT98", FindSuitJustUnderDummyTop, kClubs},
        {"K-Q-x under a weak dummy", "A764.Q76.76.9832", "T7.QJT9.T98.KQ8", FindKQxSuitVsWeakDummy, kDiamonds},
        {"switch: dummy's master king passed over", "K764.Q76.76.QJ32", "T7.QJT9.QT9.QT98", ChooseSwitchSuit, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastAfterSpadeAce(c.North, c.East);
        // The opening lead was a heart for the switch table's pair.
        OpeningLd.Suit = kHearts;
        ChosenSuit = 0;
        CurSuit = kSpades;
        EXPECT_EQ(c.Finder() ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(CurSuit, kSpades);
        EXPECT_EQ(CurSeat, 2);
    }
}

TEST(NTLeadTests, SuitsOnlyTheLeaderHolds)
{
    // East holds the last spade and the last two diamonds; dummy is void in
    // both, and the last suit found wins.
    SetNTDefence({{"..AKQJT98765.", "2.32.2.32", "..432.", "..."},
                  "AKQJT9876543.AKQJT987654.A.AKQJT987654",
                  {{4, "S3"}, {1, "C5"}, {2, "SA"}, {3, "C4"}},
                  2,
                  12});
    ChosenSuit = 0;
    ASSERT_TRUE(FindSuitRestMineDummyVoid());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    ChosenSuit = 0;
    ASSERT_TRUE(FindSuitRestAllMine());
    EXPECT_EQ(ChosenSuit, kSpades);
}

TEST(NTLeadTests, AceOverLeftHandDummy)
{
    struct Case {
        const char* Name;
        const char* NorthClubs;
        bool Want;
    } cases[] = {
        {"K-Q-10 qualifies", "KQT", true},
        {"Q-J-10, three in a row, does not", "QJT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string north = std::string("K764.Q76.") + c.NorthClubs + ".J32";
        SetNTDefence({{north.c_str(), "T7.QJT9.765.QT98", "Q8.AK2.98.AK432", "J32.8543.A4.K765"},
                      "A95",
                      {{2, "S9"}, {3, "S5"}, {4, "SA"}, {1, "S4"}},
                      4});
        ChosenSuit = 0;
        EXPECT_EQ(FindAxSuitVsLhoDummy(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kClubs);
        }
        // East sits under the dummy: never.
        CurSeat = 2;
        EXPECT_FALSE(FindAxSuitVsLhoDummy());
    }
}

TEST(NTLeadTests, SmallSeatAndHoldingTests)
{
    EastAfterSpadeAce("K764.Q76.76.QJ32", "K7.QJT9.Q9.QT98");
    EXPECT_TRUE(HonourDoubletonInFreshSuit(kClubs));    // nothing played there
    EXPECT_FALSE(HonourDoubletonInFreshSuit(kSpades));  // the ace is gone
    EXPECT_FALSE(HonourDoubletonInFreshSuit(kHearts));  // four cards
    LeadCard.Seat = 1;
    EXPECT_EQ(LastWinnerPartnerSeat(), 3);
    LeadCard.Seat = 2;
    EXPECT_EQ(LastWinnerPartnerSeat(), 4);
    CurSuit = kDiamonds;
    EXPECT_FALSE(TopIsSecondBest());  // the queen with the ace and king out
    EastAfterSpadeAce("K764.Q76.76.QJ32", ".QJT9.QT9.KQT98");
    CurSuit = kSpades;
    EXPECT_FALSE(TopIsSecondBest());  // void
    // Partner's card outranks both its neighbours only when strictly higher.
    EastAfterSpadeAce("K764.Q76.76.QJ32", "K7.QJT9.QT9.QT98");
    // West led: its five against dummy's two and South's three, not East's ace.
    EXPECT_TRUE(PartnerTopInLastTrick());
    LastTrick[4].Rank = kFive;  // equal: no
    EXPECT_FALSE(PartnerTopInLastTrick());
    LastTrick[4] = TCardRec{kSix, kHearts};  // a higher discard in another suit beats it
    LastTrick[4].Seat = 3;
    EXPECT_FALSE(PartnerTopInLastTrick());
}
