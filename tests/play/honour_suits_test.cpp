#include <gtest/gtest.h>

#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "play/predicates/side_counts.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// West defends South's contract; North is the dummy.
void West(const char* call, const char* west, const char* north = "")
{
    SetContract(call, 3);
    PutHandInPlay(4, west);
    PutHandInPlay(1, north);
    PlayedCards = {};
    FirstPlays = {};
    SuitLedMarks = {};
    DefSuitSlots = {};
    SeatToPlay(4);
    WinningCard = TCardRec{};
    SetTrick({});
    SkipLongFitF = false;
    LongFitSuit = 0;
}

} // namespace

TEST(HonourSuits, TopHonourFinders)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* Hand;
        bool Want;
        i32 Suit;
    } cases[] = {
        {"A-K", FindAKSuit, "A3.AK2.K.", true, 2},
        {"A-K-Q", FindAKQSuit, "AK3.AKQ.K.", true, 2},
        {"an unled ace", FindUnledAceSuit, "K3.2.AJ.", true, 3},
        {"A-x outside trumps", FindAxSideSuit, "AQ.A9.K.A42", true, 2},
        {"A-K or A-Q", FindAKOrAQSuit, "AJ3.K2.AQ.", true, 3},
        {"none", FindAKOrAQSuit, "KQ3.K2.AJ.", false, 0},
    };
    for (const Case& c : cases) {
        West("4s", c.Hand);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, c.Suit) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
    // A-K in the long fit is passed over while SkipLongFitF is set.
    West("4s", "AK3.AK2.K.");
    LongFitSuit = 1;
    SkipLongFitF = true;
    EXPECT_TRUE(FindAKSuit());
    EXPECT_EQ(ChosenSuit, 2);
    West("4s", "AK3.Q2.K.");
    LongFitSuit = 1;
    SkipLongFitF = true;
    ChosenSuit = 0;
    EXPECT_FALSE(FindAKSuit());
    // Partner's K-Q-J.
    West("4s", "2.2.2.2");
    PutHandInPlay(2, "..KQJ.");
    EXPECT_TRUE(FindKQJSuit(true));
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(CurSeat, 4);
}

TEST(HonourSuits, AGuardedKingWaitsForTheAceToBeInAnEarlierTrick)
{
    West("3t", "2.K4.2.2", ".85..");
    SetPlayed(".A..");
    WinningCard = TCardRec{kAce, 2, false, 0, 0, 0, 0, 0, 3};
    ChosenSuit = 0;
    EXPECT_FALSE(FindGuardedKingSuit());  // the ace is winning this trick
    WinningCard = TCardRec{};
    EXPECT_TRUE(FindGuardedKingSuit());
    EXPECT_EQ(ChosenSuit, 2);
    West("3t", "2.K4.2.2", ".A5..");
    SetPlayed("...");
    EXPECT_FALSE(FindGuardedKingSuit());  // the dummy holds the ace
}

TEST(HonourSuits, SuitPreferenceSignal)
{
    // West shows spades (A-K) with hearts trumps: a diamond is the high
    // signal (the signal card), a club is not (the low card).
    West("4h", "AK2..9762.T875");
    CurSuit = 4;
    bool done = false;
    SignalSuitPreference(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CurCardIdx, 1);  // the ten: highest from six to jack
    EXPECT_EQ(DefSuitSlotOf(4), 1);  // spades noted as West's suit
    West("4h", "AK2..9762.T875");
    CurSuit = 3;
    done = false;
    SignalSuitPreference(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenCardIdx, 4);  // the two: low
    // In notrump the signal card is never asked for.
    West("3t", "AK2..9762.T875");
    CurSuit = 4;
    ChosenCardIdx = 0;
    done = false;
    SignalSuitPreference(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenCardIdx, 4);
    // Nothing to show.
    West("3t", "32..9762.T875");
    CurSuit = 4;
    done = true;
    SignalSuitPreference(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, 4);
}

TEST(HonourSuits, LeadSuitsFromTheAuction)
{
    West("4s", "AK2.QJ3.976.T87");
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    Auction.FirstBidNS = TCallRec{'1', 's', 'S'};
    EXPECT_TRUE(FindUnbidLeadSuit());
    EXPECT_EQ(ChosenSuit, 2);  // never spades against a spade contract
    AuctionSuit1 = 2;
    EXPECT_TRUE(FindUnbidLeadSuit());
    EXPECT_EQ(ChosenSuit, 3);
    Auction.FirstBidNS = TCallRec{'1', 'c', 'S'};
    EXPECT_TRUE(FindUnbidLeadSuit());
    EXPECT_EQ(ChosenSuit, 4);  // the opponents opened clubs
    Auction.FirstBidNS = TCallRec{'1', 'd', 'S'};
    AuctionSuit2 = 3;
    EXPECT_FALSE(FindUnbidLeadSuit());

    // The side's bids: East answered West's spades with hearts.
    West("4s", "AK2.QJ3.976.T87");
    Auction.FirstBidEW = TCallRec{'1', 's', 'W'};
    DealState.SecondBidEW = TCallRec{'2', 'h', 'E'};
    MichaelsBidder = ' ';
    DbledCall = TCallRec{'0', '0', '0'};
    CurSuit = 0;
    PartnerBidLeadSuit();
    EXPECT_EQ(CurSuit, 2);
    DealState.SecondBidEW = kEmptyCall;
    Auction.FirstBidEW = TCallRec{'1', 'd', 'E'};
    CurSuit = 0;
    PartnerBidLeadSuit();
    EXPECT_EQ(CurSuit, 4);  // partner's suit
}
