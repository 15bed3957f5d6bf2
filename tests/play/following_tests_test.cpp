// Tests about the trick in progress that the following play and the lead
// rules share: winners outside the suit led, masters, trumps left.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West has led `lead`, and South, second to play, holds
// `south` opposite the dummy North.
void SouthFollows(const char* call, const char* south, const char* north, const char* played, const char* lead)
{
    SetContract(call, kSouth);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kEast, "");
    PutHandInPlay(kWest, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    ClearRuleMemory();
    SetTrick({{kWest, lead}});
    LeadCard = WinningCard = CurrentTrick[1];
    TrickPos = 2;
    SeatToPlay(kSouth);
    SavedSeat = kSouth;
    DeriveStartOfPlay();
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(FollowingTests, WinnersOutsideTheSuitLed)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* South;
        const char* North;
        const char* Played;
        bool NoWinners;
    } cases[] = {
        // An ace counts only where partner holds the suit too.
        {"AceOppositePartnersVoid", "3t", "A32.32.432.", ".9854.765.32", "", true},
        {"AceOppositePartnersCards", "3t", "A32.32.432.", "4.854.765.32", "", false},
        // A queen after the ace and king fell is a winner.
        {"QueenAfterAceAndKing", "3t", "Q32.32.432.", "54.54.765.32", "AK...", false},
        // Partner's king over CurSeat's queen, touching.
        {"PartnersTouchingWinner", "3t", "2.Q32.432.", "54.K54.765.32", ".A..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthFollows(c.Contract, c.South, c.North, c.Played, "D9");
        EXPECT_EQ(NoWinnersOutsideLedSuit(true), c.NoWinners);
        EXPECT_EQ(CurSuit, kDiamonds) << "back at the suit led";
    }
}

TEST(FollowingTests, SideTrumpsDrawTheRest)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Draws;
    } cases[] = {
        // One trump out: drawn even without the master.
        {"OneTrumpOutNoMaster", "QJ32.32.432.2", "T98765.54.76.", "AK...", true},
        // Two out: the master draws them.
        {"TwoOutWithTheMaster", "AJ32.32.432.2", "T98765.54.76.", "4...", true},
        {"TwoOutWithoutTheMaster", "KJ32.32.432.2", "T98765.54.76.", "4...", false},
        // Three out: the master with the next card beside it.
        {"ThreeOutAceKing", "AK32.32.432.2", "T9876.54.765.", "4...", true},
        {"ThreeOutAceQueen", "AQ32.32.432.2", "T9876.54.765.", "4...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthFollows("4s", c.South, c.North, c.Played, "H9");
        CurSuit = kSpades;
        EXPECT_EQ(SideTrumpsDrawOppTrumps(), c.Draws) << OppsTrumpsLeft() << " trumps out";
    }
}

TEST(FollowingTests, MastersAndHigherCardsOut)
{
    SouthFollows("3t", "K32.32.432.2", "54.54.765.32", "A....", "HT");
    EXPECT_TRUE(TopIsMasterInSuit(kSpades)) << "the king after the ace fell";
    EXPECT_FALSE(TopIsMasterInSuit(kHearts));
    // After the ten led: jack, queen, king and ace of hearts, of which
    // South and North hold none and none is played: four are out.
    EXPECT_FALSE(ThreeHigherCardsOut());
    SouthFollows("3t", "K32.J2.432.2", "54.54.765.32", "", "HT");
    EXPECT_TRUE(ThreeHigherCardsOut());
}

// ---- Tests and card choices of a seat following to a trick ----

TEST(FollowingChoices, CardsOverTheWinner)
{
    // West leads the nine of diamonds; South holds K-J-3 there.
    SouthFollows("3t", "2.32.432.KJ3", "54.54.765.", "", "D9");
    ASSERT_TRUE(LowestCdAboveWinner());
    EXPECT_EQ(Hands[kSouth][kDiamonds][ChosenCardIdx].Rank, kJack);
    // Only the top card beats the winner: nothing is chosen.
    SouthFollows("3t", "2.32.432.K32", "54.54.765.", "", "D9");
    EXPECT_FALSE(LowestCdAboveWinner());
    // Before any card is winning there is no winner's partner.
    WinningCard = TCardRec{};
    EXPECT_EQ(PartnerOfTrickWinner(), 0);
}

TEST(FollowingChoices, TheAceOfTrumpsOnlyWhenTheTrumpsAreOut)
{
    // Spades trumps; West leads the king of hearts, South is void there.
    SouthFollows("4s", "A.2.5432.K5432", "KQJ98765.54.76.", "", "HK");
    EXPECT_FALSE(ChooseLowestOverTrump()) << "trumps still out";
    SouthFollows("4s", "A.2.5432.K5432", "KQJ98765.54.76.", "T432.....", "HK");
    TrumpsPlayedEW = 4;
    ASSERT_TRUE(ChooseLowestOverTrump());
    EXPECT_EQ(CurCardIdx, 1);
}

TEST(FollowingChoices, EntriesOutsideTheSuitLed)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* South;
        const char* North;
        bool Entry;
    } cases[] = {
        {"AceBesidePartnersCards", "3t", "A2.32.432.K32", "54.54.765.", true},
        {"AceOppositePartnersVoid", "3t", "A2.32.432.K32", ".54.765.", false},
        // The suit led never counts.
        {"OnlyTheLedSuit", "3t", "2.32.432.AK3", "54.54.765.Q", false},
        // Trumps not yet out: side suits give no entry by their holdings.
        {"SuitContractTrumpsOut", "4h", "A2.32.432.K32", "54.54.765.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthFollows(c.Contract, c.South, c.North, "", "D9");
        EXPECT_EQ(HasEntryOutsideLedSuit(), c.Entry);
        EXPECT_EQ(CurSuit, kDiamonds) << "cursor restored";
    }
}

TEST(FollowingChoices, BottomOfARunOverTheDummy)
{
    // The dummy's top diamond is the ten; South's A-J-10-9: the nine, the
    // bottom of the run over it, is played.
    SouthFollows("3t", "2.32.43.AJT93", "54.54.765.T2", "", "D4");
    ASSERT_TRUE(ChooseBottomOfRunOverDummy());
    EXPECT_EQ(CurCardIdx, 4);
    // A trump winning the trick: no such choice.
    WinningCard.Suit = kSpades;
    EXPECT_FALSE(ChooseBottomOfRunOverDummy());
}

TEST(FollowingChoices, SureTricksAgainstTheContract)
{
    // Notrump at the one level: four top spades and partner's two heart
    // winners make seven tricks with the diamond ace.
    SouthFollows("1t", "AKQJ.32.432.A32", "54.AK54.765.", "", "D9");
    CurSuit = kDiamonds;
    EXPECT_FALSE(SureTricksShortOfContract());
    SouthFollows("3t", "AKQJ.32.432.A32", "54.AK54.765.", "", "D9");
    CurSuit = kDiamonds;
    EXPECT_TRUE(SureTricksShortOfContract());
}

// ---- Suit finders and plans of the following play ----

TEST(FollowingPlans, LongestCountedSuitNeedsNoTie)
{
    SouthFollows("3t", "2.32.432.KJ3", "5432.5432.76.32", "", "D9");
    EXPECT_EQ(LongestCountedSuit(), 0) << "spades and hearts tie";
    SouthFollows("3t", "2.32.432.KJ3", "65432.5432.76.3", "", "D9");
    EXPECT_EQ(LongestCountedSuit(), kSpades);
}

TEST(FollowingPlans, SingletonToPartnersAceKingQueenRecordsTheLastSuit)
{
    SouthFollows("3t", "2.3.65432.KJ32", "AKQ98.AKQ87.7.", "", "D9");
    ASSERT_TRUE(PlanSingletonToPartnerAKQ());
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
}

TEST(FollowingPlans, DrawingTheLastTrumpsWithTheMaster)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Draws;
    } cases[] = {
        // One trump out: the ace and king draw it.
        {"OneOutTwoWinners", "AK32.2.432.K32", "QJ98765.54.7.", "T...", true},
        // Two out: three top winners.
        {"TwoOutThreeWinners", "AKQ2.2.432.K32", "J98765.54.7.", "T...", true},
        // Four out: no answer.
        {"FourOut", "AK32.2.432.K32", "QJ98.54.76.3", "T...", false},
        // The master with the opponents: no.
        {"NoMaster", "KQ32.2.432.K32", "J98765.54.7.", "T...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthFollows("4s", c.South, c.North, c.Played, "H9");
        EXPECT_EQ(CanDrawOppTrumpsWithMaster(), c.Draws);
        EXPECT_EQ(CurSuit, kHearts) << "cursor restored";
    }
}

TEST(FollowingPlans, LowLeadInAnAceSmallSuitAllowsTheJackOnlyInASlam)
{
    // South A-J-x of diamonds opposite partner's low cards.
    SouthFollows("3t", "2.32.5432.AJ3", "54.54.765.742", "", "H9");
    EXPECT_FALSE(LowLdInAceSmallSuit());
    SouthFollows("6t", "2.32.5432.AJ3", "54.54.765.742", "", "H9");
    ASSERT_TRUE(LowLdInAceSmallSuit());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(Hands[kSouth][kDiamonds][ChosenCardIdx].Rank, kThree);
}

// ---- Suit finders and tests for the declaring side's plans ----

TEST(PlanSuitTests, DrawingTheRemainingTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Draws;
    } cases[] = {
        {"OneOutPartnersWinner", "32.2.432.K32", "AKJ9876.54.7.", "QT...", true},
        {"TwoOutTwoTopWinners", "AK2.2.432.K32", "J987654.54.7.", "T...", true},
        {"NoneOut", "AK2.2.432.K32", "QJT98765.54.7.", "43...", false},
        {"FourOut", "AK2.2.432.K32", "J9876.54.7.3", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthFollows("4s", c.South, c.North, c.Played, "H9");
        EXPECT_EQ(CanDrawRemainingTrumps(), c.Draws);
        EXPECT_EQ(CurSuit, kHearts);
    }
}

TEST(PlanSuitTests, OpponentsHonoursCountStopsAtTheFirstSuitOfThree)
{
    // Spades: the opponents hold the king, queen and jack; diamonds all four.
    SouthFollows("3t", "A2.AK2.AK2.32", "3.QJ.QJ.54", "", "H9");
    EXPECT_EQ(CountOppHonoursInSuit(), 3);
}

TEST(PlanSuitTests, TwoSuiterKeepsTheOtherSuitChosen)
{
    // Spades trumps; South holds trumps and hearts only.
    SouthFollows("4s", "AK2.8765..", "QJ98.54.7.2", "", "D9");
    ChosenSuit = 0;
    EXPECT_FALSE(TwoSuiterTrumpsEstablish());
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(PlanSuitTests, PartnerRunsTheDummysLongSuitOnlyWhenThereIsOne)
{
    SouthFollows("4s", "AK2.8765..", "QJ98.54.7.2", "", "D9");
    DummyShape.LongSuit = 0;
    EXPECT_FALSE(PartnerRunsDummyLongSuit());
}
