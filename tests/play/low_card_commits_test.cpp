#include <gtest/gtest.h>

#include "core/conventions.h"
#include "core/play_state.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Side(const char* call, const char* south, const char* north, i32 seat = 3)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    PlayedCards = {};
    FirstPlays = {};
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    WinningCard = TCardRec{};
    SetTrick({});
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
}

} // namespace

TEST(LowCardCommits, ASpotCardUnderAnHonour)
{
    struct Case {
        const char* Hand;
        i32 From, Want;
    } cases[] = {
        {"J532...", 4, 1},   // the second card below a six: the jack's slot
        {"J972...", 4, 1},   // not the master, the nine two below: the jack
        {"J872...", 4, 2},   // the eight three below the jack: the card after it
        {"9532...", 4, 4},   // no honour on top: unchanged
        {"J986...", 2, 2},   // the card at the cursor is no low card
    };
    for (const Case& c : cases) {
        Side("3t", c.Hand, "");
        ChosenSuit = 1;
        CurCardIdx = c.From;
        ChooseSpotCardUnderHonour();
        EXPECT_EQ(CurCardIdx, c.Want) << c.Hand;
    }
}

TEST(LowCardCommits, PartnersEncouragingCards)
{
    Side("3t", "32.K32.32.32", "54.A54.54.54", 4);
    PutHandInPlay(4, "Q6.Q6.Q6.Q6");
    PutHandInPlay(2, "A7.J7.J7.J7");
    SeatToPlay(4);
    CurSuit = 2;
    EXPECT_FALSE(PartnerSignalledEncourage());  // no card yet, standard signals
    ConvCards.EnemyRevSignF = 1;
    EXPECT_TRUE(PartnerSignalledEncourage());  // reverse: nothing played counts as low
    ConvCards.EnemyRevSignF = 0;
    FirstPlays[2][2][1] = TCardRec{kNine, 2};
    EXPECT_TRUE(PartnerSignalledEncourage());
    FirstPlays[2][2][2] = TCardRec{kFour, 2};
    EXPECT_TRUE(PartnerSignalledEncourage());  // high-low
    FirstPlays[2][2][1] = TCardRec{kThree, 2};
    EXPECT_FALSE(PartnerSignalledEncourage());
}

TEST(LowCardCommits, SuitsOfWinnersAndTheDummysCards)
{
    // Partner out of spades and of hearts; South's masters are all that is
    // left in both: the later suit, hearts, is the discard suit.
    Side("3t", "A.A.32.32", "..5432.5432");
    SetPlayed("KQJT9876543.KQJT9876543..");  // one card of each still out
    ShowedOutOf(1, 1) = true;
    ShowedOutOf(1, 2) = true;
    DiscardSuit = 0;
    MarkSuitAllWinnersPartnerOut();
    EXPECT_EQ(DiscardSuit, 2);

    // The dummy's top two above South's in spades and clubs: the last.
    Side("3t", "J3.2.J3.2", "KQ.3.KQ.3");
    CurSuit = 2;
    EXPECT_TRUE(FindSuitDummyTopTwoHigher(0));
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_TRUE(FindSuitDummyTopTwoHigher(3));
    EXPECT_EQ(ChosenSuit, 1);

    // The first other suit only.
    Side("3t", "J3.2.J3.2", "K.3.KQ.3");
    CurSuit = 2;
    ChosenSuit = 0;
    EXPECT_TRUE(FindOtherSuitPartnerTopHigher());
    EXPECT_EQ(ChosenSuit, 1);
    PutHandInPlay(1, "2.3.KQ.3");
    EXPECT_FALSE(FindOtherSuitPartnerTopHigher());
    EXPECT_EQ(ChosenSuit, 1);  // changed even so
}

TEST(LowCardCommits, ALongSuitWithoutTheMasterBesideWinners)
{
    // Notrump: clubs 4-2 without a master, spades and hearts solid for the
    // side: true, ChosenSuit clubs, CurSuit on the second suit of winners.
    Side("3t", "AK2.AK2.5432.", "QJ3.QJ3.76.J2");
    CurSuit = 4;
    ChosenSuit = 0;
    PlanLeadF = false;
    EXPECT_TRUE(LongSuitLacksMasterBesideWinners());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(CurSuit, 2);
    EXPECT_TRUE(PlanLeadF);
    // With a trump in hand: never.
    Side("4d", "AK2.AK2.5432.2", "QJ3.QJ3.76.J");
    CurSuit = 4;
    EXPECT_FALSE(LongSuitLacksMasterBesideWinners());
    EXPECT_EQ(CurSuit, 4);
}

TEST(LowCardCommits, EndingTheDecision)
{
    Side("3t", "A32.K2..", "54.AJ..");
    CurSuit = 1;
    CurCardIdx = 3;
    bool done = false;
    FinishDiscardWithSecondCard(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenSuit, 1);
    EXPECT_EQ(ChosenCardIdx, 3);
    // On the eleventh card, a suit partner's top card beats is preferred.
    CardsPlayedBy(3) = 11;
    done = false;
    FinishDiscardWithSecondCard(done);
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 3);

    SuitLedMarks = {};
    CurSuit = 1;
    CardsPlayedBy(3) = 2;
    RestoreLedMarksAndFinish(true, false, false, true, done);
    EXPECT_TRUE(SuitLedMark(kSpades));
    EXPECT_TRUE(SuitLedMark(kClubs));
    EXPECT_FALSE(SuitLedMark(kHearts));

    i32 s = 0, h = 0, c = 0, d = 0;
    DiscardSuit = 3;
    ExcludeDiscardSuitFlag(s, h, c, d);
    EXPECT_EQ(c, 3);
    s = 1, h = 2, d = 4;
    KeepSuit = 2;
    ClearExclusionsButKeepSuit(s, h, c, d);  // South declares: hearts kept
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(c, 0);
}
