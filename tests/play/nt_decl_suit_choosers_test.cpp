// The declaring side's notrump suit choosers, on fixed holdings: South
// declares and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/decl_suit_choosers.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* south, const char* north, const char* played = "")
{
    SouthLeadsAsDeclarer("3t", south, north, played, kEast);
    LongFitSuit = 0;
    ChosenSuit = kDiamonds;
    ChosenCardIdx = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(NtDeclSuitChoosers, LongFitWithTouchingPartnerWinner)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 SuitA, SuitB;
        bool Want;
    } cases[] = {
        {"long fit first, the master of the other", "KQ5432.A.432.432", "A.5432.9876.T98", kSpades, kHearts, true},
        {"long fit second", "KQ5432.A.432.432", "A.5432.9876.T98", kHearts, kSpades, true},
        {"no master of the other suit", "KQ5432.K.432.432", "A.5432.9876.T98", kSpades, kHearts, false},
        {"partner holds two cards", "KQ5432.A.432.432", "A6.5432.9876.T98", kSpades, kHearts, false},
        {"partner's card not next to CurSeat's top", "QJ5432.A.432.432", "A.5432.9876.T98", kSpades, kHearts, false},
        {"five cards: not six or more", "KQ543.A.432.432", "A.5432.9876.T98", kSpades, kHearts, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        LongFitSuit = kSpades;
        EXPECT_EQ(LongFitSuitWithTouchingPartnerWinner(c.SuitA, c.SuitB), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtDeclSuitChoosers, PartnersSingletonHonourOverAShortFit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool AceFit;    // PartnerSingletonAceShortFit
        bool HonourFit; // PartnerSingletonHonourShortFit finds spades
    } cases[] = {
        {"bare ace over 5-3-2", "532.32.32.32", "A.54.54.54", true, false},
        {"bare ace over K-3-2: ace and king dealt", "K32.32.32.32", "A.54.54.54", false, true},
        {"bare king over A-3-2", "A32.32.32.32", "K.54.54.54", false, true},
        {"bare ace over Q-J-2", "QJ2.32.32.32", "A.54.54.54", false, false},
        {"partner two cards", "532.32.32.32", "A4.54.54.54", false, false},
        {"bare queen over A-3-2", "A32.32.32.32", "Q.54.54.54", false, false},
        {"seven together", "976532.32.32.32", "A.54.54.54", false, false},
        {"bare ace over K-x-x-x-x, six together", "K7632.32.32.32", "A.54.54.54", false, true},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(PartnerSingletonAceShortFit(), c.AceFit) << c.Name;
        EXPECT_EQ(ChosenSuit, kDiamonds) << c.Name;
        EXPECT_EQ(PartnerSingletonHonourShortFit(), c.HonourFit) << c.Name;
        EXPECT_EQ(ChosenSuit, c.HonourFit ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtDeclSuitChoosers, ThreeCardSuitOpponentsHoldingTwo)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool SouthShowOut; // an opponent has shown out of spades
        bool Want;
    } cases[] = {
        {"CurSeat void, partner's A-K-x", ".32.32.32", "AK2.54.54.54", "QJT98765", false, true},
        {"CurSeat's ace, partner's K-x", "A.32.32.32", "K2.54.54.54", "QJT98765", false, true},
        {"an opponent out while CurSeat holds the suit", "A.32.32.32", "K2.54.54.54", "QJT98765", true, false},
        {"an opponent out while CurSeat is void", ".32.32.32", "AK2.54.54.54", "QJT98765", true, true},
        {"the opponents hold three", ".32.32.32", "AK2.54.54.54", "QJT9876", false, false},
        {"the master out", ".32.32.32", "KQ2.54.54.54", "JT987654", false, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        if (c.SouthShowOut) ShowedOut[2][kSpades] = true; // East
        EXPECT_EQ(ThreeCardSuitOppsTwoWithMaster(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
    }
}

TEST(NtDeclSuitChoosers, MasterSevenFitWithMiddleCards)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"A-9 opposite 8-x-x-x-x", "A9.32.32.32", "86543.54.54.54", true},
        {"CurSeat's second card the ten", "AT.32.32.32", "86543.54.54.54", false},
        {"partner's top the ten", "A9.32.32.32", "T6543.54.54.54", false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, "KQ2");
        EXPECT_EQ(FindMasterSevenFitMidSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds) << c.Name;
    }
}

TEST(NtDeclSuitChoosers, WinnerMemoSuitWithPartnersWinner)
{
    struct Case {
        const char* Name;
        TWinnerMemoRec Memo, Prev;
        bool Want;
        i32 Chosen;
    } cases[] = {
        // Partner's hearts are headed by the ace, its clubs by the jack.
        {"the last memo", {kSouth, kHearts, true}, {kSouth, kClubs, true}, true, kHearts},
        {"the last memo not flagged: the one before", {kSouth, kHearts, false}, {kSouth, kClubs, true}, false, kClubs},
        {"the last memo partner's: the one before", {kNorth, kClubs, true}, {kSouth, kHearts, true}, true, kHearts},
        {"neither applies", {kNorth, kHearts, true}, {kSouth, kHearts, false}, false, kDiamonds},
        {"partner with two top winners", {kSouth, kSpades, true}, {}, false, kSpades},
    };
    for (const Case& c : cases) {
        Side("32.32.32.32", "AK.A4.J4.54");
        WinnerMemo = c.Memo;
        PrevWinnerMemo = c.Prev;
        EXPECT_EQ(WinnerMemoSuitToPartner(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Chosen) << c.Name;
    }
    WinnerMemo = PrevWinnerMemo = {};
}

TEST(NtDeclSuitChoosers, SideNinesAndTheLongFitToRun)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Four, Three;
    } cases[] = {
        {"four cards nine or higher", "AK2.32.32.32", "QJ.54.54.54", true, false},
        {"three", "AK2.32.32.32", "Q5.54.54.54", false, true},
        {"five: exactly four is asked", "AKT.32.32.32", "QJ.54.54.54", false, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North);
        EXPECT_EQ(SideNinesInTopFour(kSpades, false), c.Four) << c.Name;
        EXPECT_EQ(SideNinesInTopFour(kSpades, true), c.Three) << c.Name;
    }

    // CurSeat's A-x in the long fit, partner's K-J six long with the ace of
    // hearts as its entry, the queen the one honour out: run from partner.
    Side("A2.32.32.32", "KJ9876.A4.54.54", "T53");
    LongFitSuit = kSpades;
    EXPECT_TRUE(LongFitSuitReadyToRun());
    EXPECT_EQ(ChosenSuit, kSpades);
    // No long fit suit: nothing to run.
    Side("A2.32.32.32", "KJ9876.A4.54.54", "T53");
    EXPECT_FALSE(LongFitSuitReadyToRun());
    EXPECT_EQ(ChosenSuit, kDiamonds);
}

TEST(NtDeclSuitChoosers, PartnersFreshKingSuitNotBidOnTheLeft)
{
    struct Case {
        const char* Name;
        TCallRec OppFirst;
        bool Want;
    } cases[] = {
        {"no opponents' bid", kEmptyCall, true},
        {"the right-hand opponent bid hearts", {'1', 'h', 'E'}, true},
        {"the left-hand opponent bid hearts", {'1', 'h', 'W'}, false},
        {"the left-hand opponent bid spades", {'1', 's', 'W'}, true},
    };
    for (const Case& c : cases) {
        // Hearts: partner's K-5 over CurSeat's 3-2.
        Side("A2.32.32.32", "54.K5.54.54");
        Auction.FirstBidEW = c.OppFirst;
        EXPECT_EQ(FindPartnerKxxLowOppSuit(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Want ? kHearts : kDiamonds) << c.Name;
    }
    Auction.FirstBidEW = kEmptyCall;
}
