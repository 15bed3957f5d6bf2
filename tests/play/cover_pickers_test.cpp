#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; `seat` is to play with the hands given.
void Table(const char* call, const char* north, const char* east, const char* south, const char* west, i32 seat)
{
    SetContract(call, 3);
    PutHandInPlay(1, north);
    PutHandInPlay(2, east);
    PutHandInPlay(3, south);
    PutHandInPlay(4, west);
    PlayedCards = {};
    ShowedOut = {};
    SeatToPlay(seat);
    SetTrick({});
    TrickPos = 1;
    LongSuitNT = 0;
    LongFitSuit = 0;
}

} // namespace

TEST(CoverPickers, LowOrTopCardByTheHolding)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* East;
        const char* South;
        i32 Seat, Pos;
        i32 Result, Slot;
    } cases[] = {
        // West defends with A-x against the dummy's singleton heart.
        {"ace over the dummy's singleton", "4s", ".5..", "", "", 4, 2, -1, 1},
        {"master in notrump: the top", "3t", ".53..", "", "", 4, 2, -1, 1},
        {"the same ace in a suit contract: low", "4s", ".53..", "", "", 4, 2, 2, 2},
        {"K-Q-J-4 second hand: the king", "4s", "", "", "", 4, 2, -1, 1},
        {"K-Q-J-T keeps the ten", "4s", "", "", "", 4, 2, 4, 4},
        {"K-Q-J-4 on lead: the four", "4s", "", "", "", 4, 1, 4, 4},
        {"declarer's K-Q-J-4 opposite the ace: the four", "4s", ".A..", "", ".KQJ4..", 3, 2, 4, 4},
    };
    const char* west[] = {".A2..", ".A2..", ".A2..", ".KQJ4..", ".KQJT..", ".KQJ4..", "..."};
    int i = 0;
    for (const Case& c : cases) {
        Table(c.Call, c.North, c.East, c.South, west[i++], c.Seat);
        TrickPos = c.Pos;
        CurSuit = 2;
        ChosenSuit = 0;
        ChosenCardIdx = 0;
        EXPECT_EQ(ChooseLowOrTopCd(), c.Result) << c.Name;
        EXPECT_EQ(ChosenCardIdx, c.Slot) << c.Name;
        EXPECT_EQ(ChosenSuit, 2) << c.Name;
    }
    // A void: nothing chosen, ChosenSuit left alone.
    Table("4s", "", "", "", "K...", 4);
    CurSuit = 2;
    ChosenSuit = 3;
    EXPECT_EQ(ChooseLowOrTopCd(), 0);
    EXPECT_EQ(ChosenSuit, 3);
    // A doubleton headed by the three passes the three-in-sequence test.
    Table("4s", "", "", "", ".32..", 4);
    ChosenSuit = 2;
    ChosenCardIdx = 2;
    EXPECT_TRUE(TopThreeInSequence());
}

TEST(CoverPickers, CardsOverTheDummyAndOverTheLedCard)
{
    // East plays after the dummy's Q-5 of hearts; West led the nine.
    Table("3t", ".Q5..", ".KT82..", "", "", 2);
    LeadCard = TCardRec{kNine, 2, false, 0, 0, 0, 0, 0, 4};
    ChosenSuit = 0;
    EXPECT_TRUE(LowestCdOverDummyTop(false));
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 1);  // only the king beats the queen
    CurSuit = 1;
    EXPECT_TRUE(CoverLedCd(false));
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 3);  // the eight: one below the nine
    EXPECT_EQ(CurCardIdx, 3);
    LeadCard.Rank = kJack;
    EXPECT_TRUE(CoverLedCd(false));
    EXPECT_EQ(CurCardIdx, 2);  // the ten
    // The dummy's own cover is not asked for.
    SeatToPlay(1);
    EXPECT_FALSE(CoverLedCd(false));
    // West's partner East beats the led jack with the king.
    SeatToPlay(4);
    EXPECT_TRUE(PartnerCanBeatLedCd(false));
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(CurSeat, 4);
    LeadCard.Rank = kAce;
    EXPECT_FALSE(PartnerCanBeatLedCd(false));
    EXPECT_EQ(CurCardIdx, 1);
}

TEST(CoverPickers, SuitsOnlyCurSeatStillHolds)
{
    Table("3t", "", "", "AK.2.QJ.", "", 3);
    SetPlayed("QJT98765432.AKQJT9876543.AKT98765432.");
    CurSuit = 2;
    ChosenSuit = 0;
    EXPECT_TRUE(FindSuitAllOutstandingHeld());
    EXPECT_EQ(ChosenSuit, 3);  // spades and clubs qualify: the last, clubs
    EXPECT_EQ(CurCardIdx, 2);
    EXPECT_EQ(CurSuit, 2);
    CurSuit = 3;
    EXPECT_TRUE(FindSuitAllOutstandingHeld());
    EXPECT_EQ(ChosenSuit, 2);  // spades and hearts: the last, hearts
    // The first such suit when the other suits are weak.
    CurSuit = 4;
    ChosenSuit = 0;
    EXPECT_FALSE(FindSoleHolderSuitWeakSide());  // the queen-jack of clubs are no weak suit
    PutHandInPlay(3, "AK..32.");
    SetPlayed("QJT98765432.AKQJT98765432.AKQJT98765.");
    CountBidSeatSuits();
    EXPECT_TRUE(FindSoleHolderSuitWeakSide());  // one of South's two suits
    EXPECT_EQ(ChosenSuit, 1);
    CurSuit = 1;
    EXPECT_FALSE(OtherSuitsWeak());  // notrump: the voids do not count
    SetContract("4d", 1);
    EXPECT_TRUE(OtherSuitsWeak());  // no trumps left: the void counts
}

TEST(CoverPickers, TopCardsToShowOrReach)
{
    Table("4s", "A2.AQ3.K.J", "", "K3.2.A54.Q7", "", 3);
    ChosenSuit = 0;
    EXPECT_TRUE(PartnerAKOrAQSuitTop());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 1);
    ShowedOutOf(2, 3) = true;
    EXPECT_TRUE(TopCardInSuitOppShowedOut());
    EXPECT_EQ(ChosenSuit, 3);
    Auction.FirstBidEW = TCallRec{'1', 'd', 'E'};
    BidSeat = 3;
    EXPECT_TRUE(DiscardLowInOppBidSuit());
    EXPECT_EQ(ChosenSuit, 4);
    EXPECT_EQ(ChosenCardIdx, 2);  // the seven
    Auction.FirstBidEW = TCallRec{'1', 'c', 'E'};
    EXPECT_TRUE(DiscardLowInOppBidSuit());  // the four of clubs
    EXPECT_EQ(ChosenCardIdx, 3);
    // The highest top card outside trumps, from the dummy.
    SeatToPlay(1);
    SavedSeat = 1;
    CurSeat = 2;
    EXPECT_TRUE(ChooseHighestTopSuit());
    EXPECT_EQ(CurSeat, 1);
    EXPECT_EQ(ChosenSuit, 2);  // hearts' ace: spades are trumps
    EXPECT_EQ(CurSuit, 4);
}
