// Tests about the trick in progress that the following play and the lead
// rules share: winners outside the suit led, masters, trumps left.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/following_tests.h"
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
    SetCombinedLengths(kSouth);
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
