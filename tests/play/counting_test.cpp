#include <gtest/gtest.h>

#include "core/auction_record.h"
#include "core/play_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/counting.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares, North is the dummy.
void Declare(const char* call, const char* south, const char* north)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    SeatToPlay(3);
    SetCombinedLengths(3);
}

} // namespace

TEST(Counting, TopCardScoreOfTheSide)
{
    struct Case {
        const char* South;
        const char* North;
        i32 Score;
    } cases[] = {
        {"AKQJ...", "...", 4},            // one hand's four honours, no bonus
        {"A...", "K...", 3},              // the ace, and both tops king or better
        {"Q432...", "AK2...", 3},         // ace, king second, the queen facing the king (long suit)
        {"K32...", "AQ2...", 4},          // ace; the queen second with the king facing: one point
        {"...", "...", 0},
    };
    for (const Case& c : cases) {
        Declare("3t", c.South, c.North);
        ComputeTopCardScore();
        EXPECT_EQ(TopCardScore, c.Score) << c.South << " / " << c.North;
    }
}

TEST(Counting, SolidAndQueenJackTrumps)
{
    Declare("4h", "2.KQ32.A2.A2", "3.A54.K3.QJ3");
    SolidTrumps = false;
    ChosenSuit = 0;
    EXPECT_TRUE(SolidTrumpsAKQ());
    EXPECT_TRUE(SolidTrumps);
    EXPECT_EQ(ChosenSuit, 2);
    Declare("4h", "2.K32.A2.A2", "3.A54.K3.QJ3");  // six trumps
    SolidTrumps = false;
    ChosenSuit = 0;
    EXPECT_FALSE(SolidTrumpsAKQ());
    EXPECT_EQ(ChosenSuit, 2);  // written even so
    EXPECT_FALSE(SolidTrumps);

    Declare("4h", "2.QJ32.A2.A2", "3.A954.K3.QJ3");
    EXPECT_TRUE(TrumpQJOppositeAce());
    Declare("4h", "2.QJ32.A2.A2", "3.AT54.K3.QJ3");
    EXPECT_FALSE(TrumpQJOppositeAce());  // partner's second trump the ten
    Declare("4h", "2.QJ32.A2.A2", "3.A954.K3.QJ3");
    SetPlayed(".K...");
    EXPECT_FALSE(TrumpQJOppositeAce());  // the king has fallen
}

TEST(Counting, DummyOnlySuitAndADiscardBesideIt)
{
    Declare("3t", "2.432.A9.", "..K3.");
    SetPlayed("..A.");
    EXPECT_EQ(DummyOnlySuit(), 3);
    // West to play holds the queen-jack of clubs: its jack is above the
    // dummy's three while the dummy's king is the master.
    PutHandInPlay(4, "5.76.QJ.");
    SeatToPlay(4);
    CurSuit = 2;
    ChosenSuit = 0;
    EXPECT_TRUE(DiscardBesideDummyOnlySuit());
    EXPECT_EQ(ChosenSuit, 1);  // the low card of another suit: the spade
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(CurSuit, 2);
    EXPECT_EQ(CurSeat, 4);
    EXPECT_EQ(SavedSeat, 4);
    PutHandInPlay(4, "5.76.Q2.");  // the two is below the dummy's three
    EXPECT_FALSE(DiscardBesideDummyOnlySuit());
    PutHandInPlay(1, "..K3.4");
    EXPECT_EQ(DummyOnlySuit(), 0);
    EXPECT_FALSE(DiscardBesideDummyOnlySuit());
}

TEST(Counting, EarlyVoidsAndStartMarks)
{
    Declare("4h", "2.KQ32.A2.A2", ".A54.K3.QJ3");
    CardsPlayedBy(3) = 2;
    EXPECT_TRUE(EarlyVoidInSideHands());  // the dummy's spade void
    CardsPlayedBy(3) = 6;
    EXPECT_FALSE(EarlyVoidInSideHands());
    CardsPlayedBy(3) = 2;
    Auction.Contract.Level = '6';
    EXPECT_FALSE(EarlyVoidInSideHands());
    SetContract("4h", 1);  // South now defends
    SeatToPlay(3);
    EXPECT_FALSE(EarlyVoidInSideHands());

    // West, a defender, marked hearts and clubs at the start of play.
    Declare("4h", "2.KQ32.A2.A2", "3.A54.K3.QJ3");
    PutHandInPlay(4, "QJ4.JT9.Q72.");
    StartLongSuits = {};
    StartLongSuitOf(4, 2) = true;
    StartLongSuitOf(4, 3) = true;
    SeatToPlay(4);
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    EXPECT_EQ(FindStartMarkedLongSuit(), 2);
    StartLongSuitOf(4, 2) = false;
    EXPECT_EQ(FindStartMarkedLongSuit(), 3);
}

TEST(Counting, SuitsMissingTheAce)
{
    Declare("3t", "KQ2.K32.K2.J32", "J43.Q54.Q3.Q54");
    ChosenSuit = 0;
    EXPECT_TRUE(FindKQSuitMissingAce());
    EXPECT_EQ(ChosenSuit, 1);
    // The queen of spades has fallen as the highest spade played: spades
    // no longer count, hearts do.
    Declare("3t", "K52.K32.K2.J32", "J43.Q54.Q3.Q54");
    SetPlayed("Q...");
    ChosenSuit = 0;
    EXPECT_TRUE(FindKQSuitMissingAce());
    EXPECT_EQ(ChosenSuit, 2);
    // The ace of spades is gone: spades are not missing it.
    Declare("3t", "KQ2.K32.K2.J32", "J43.Q54.Q3.Q54");
    SetPlayed("A...");
    EXPECT_TRUE(FindKQSuitMissingAce());
    EXPECT_EQ(ChosenSuit, 2);

    Declare("3t", "AQ2.K32.K2.J32", "J43.Q54.Q3.Q54");
    NoAceLoserSuits = {};
    NoAceLoserSuit(4) = true;
    NoAceLoserSuit(1) = true;
    EXPECT_EQ(FindLoserSuitNoAce(), 1);
    PutHandInPlay(3, ".K32.K2.J32");
    EXPECT_EQ(FindLoserSuitNoAce(), 4);

    // An eight-card fit missing the ace with both tops the queen or better.
    Declare("4s", "2.KQ3.Q2.KJ8432", "3.A54.K3.Q5");
    SetCombinedLengths(3);
    AuctionCalls.clear();
    ChosenSuit = 0;
    EightFitSuit = 0;
    EXPECT_TRUE(FindEightFitSuitOppAce());
    EXPECT_EQ(ChosenSuit, 4);
    EXPECT_EQ(EightFitSuit, 4);
}

TEST(Counting, MarkedSuitsForTheNotrumpPlay)
{
    Declare("3t", "AQ2.K32.KT92.J3", "J4.Q54.Q3.AKQ54");
    AceSuitMarks = {};
    EXPECT_FALSE(AnyLongSuitMarked());
    EXPECT_EQ(LongestMarkedSuit(), 0);
    AceSuitMark(3) = true;
    AceSuitMark(4) = true;
    EXPECT_TRUE(AnyLongSuitMarked());
    // Held plus counted: clubs 4 + 2, diamonds 2 + 5: diamonds.
    EXPECT_EQ(LongestMarkedSuit(), 4);
    AceSuitMark(1) = true;
    PutHandInPlay(3, "AQ2.K32.KT92.J3");
    CountBidSeatSuits();
    CountedSpadeLen = 4;  // spades 3 + 4, as long as diamonds: spades win the tie
    EXPECT_EQ(LongestMarkedSuit(), 1);

    // Equal combined lengths: the suit with more cards from the nine up.
    SetCombinedLengths(3);
    CombinedLens[3] = CombinedLens[2] = 6;
    AceSuitMarks = {};
    AceSuitMark(3) = true;
    ChosenSuit = 0;
    EXPECT_TRUE(FindBetterMarkedSuit(2));  // clubs K-T-9 and Q over hearts K, Q
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_FALSE(FindBetterMarkedSuit(3));
    EXPECT_FALSE(FindBetterMarkedSuit(0));
}

TEST(NotrumpServices, NinesAndTheMastersAfterTopCards)
{
    Declare("3t", "AQ2.KQJ32.K2.J3", "J4.54.Q3.AKQ54");
    EXPECT_EQ(CountSideNinesUp(2), 3);
    CurSuit = 4;
    EXPECT_EQ(CountSideNinesUp(0), 4);
    // Hearts: with the king gone the queen is not the master (the ace is out).
    CurSuit = 2;
    WinningCard = TCardRec{};
    EXPECT_FALSE(SecondBecomesMasterAfterTop());
    SetPlayed(".A..");
    EXPECT_TRUE(SecondBecomesMasterAfterTop());
    WinningCard = TCardRec{13, 1, false, 0, 0, 0, 0, 0, 2};
    EXPECT_FALSE(SecondBecomesMasterAfterTop());  // an ace wins the trick
    WinningCard = TCardRec{};
    // K-Q-J with the ace played: after the king, the queen and North's
    // five, the jack is the master.
    EXPECT_TRUE(MasterAfterTwoTopsAndDummy());
    SetPlayed("...");
    EXPECT_FALSE(MasterAfterTwoTopsAndDummy());
    // Partner's winner outside the suit led.
    SetTrick({});
    TrickPos = 1;
    ChosenSuit = 2;
    EXPECT_TRUE(PartnerEntryOutsideSuit(true));
    EXPECT_EQ(ChosenSuit, 4);  // North's diamond ace
    EXPECT_EQ(CurSuit, 2);
}
