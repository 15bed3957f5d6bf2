#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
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
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    WinningCard = TCardRec{};
    SeatToPlay(seat);
    DeriveStartOfPlay();
    TrickPos = 1;
}

} // namespace

TEST(LowestPickers, LowestCardsAndHonours)
{
    Side("3t", "J83.872.A..", "");
    ChosenSuit = 0;
    ChosenCardIdx = 9;
    EXPECT_FALSE(ChooseLowestCd());
    EXPECT_EQ(CurSuit, 0);
    ChosenSuit = 4;  // a void
    EXPECT_FALSE(ChooseLowestCd());
    EXPECT_EQ(ChosenCardIdx, 9);
    EXPECT_EQ(CurSuit, 4);
    ChosenSuit = 3;
    EXPECT_TRUE(ChooseLowestCd());
    EXPECT_EQ(ChosenCardIdx, 1);  // a singleton
    ChosenSuit = 1;
    EXPECT_TRUE(ChooseLowestHonourCd());
    EXPECT_EQ(ChosenCardIdx, 1);  // J-8-3: the jack
    ChosenSuit = 2;
    ChosenCardIdx = 9;
    EXPECT_FALSE(ChooseLowestHonourCd());  // 8-7-2
    EXPECT_EQ(ChosenCardIdx, 9);
    Side("3t", "AKQJT98765432...", "");
    ChosenSuit = 1;
    EXPECT_TRUE(ChooseLowestCd());
    EXPECT_EQ(ChosenCardIdx, 13);

    LongFitSuit = 0;
    CurCardIdx = 5;
    EXPECT_EQ(ChooseTopOfLongFitSuit(), 0);
    EXPECT_EQ(CurSuit, 0);
    EXPECT_EQ(CurCardIdx, 5);
    LongFitSuit = 1;
    EXPECT_EQ(ChooseTopOfLongFitSuit(), 1);
    EXPECT_EQ(ChosenCardIdx, 1);
}

TEST(LowestPickers, ALowCardOfAnotherSuitInsteadOfAnHonourDoubleton)
{
    // K-x of hearts, no master, partner short: the lowest of the others,
    // clubs before diamonds on equal ranks.
    Side("3t", "7.K4.3.3", "A.5..");
    ChosenSuit = 2;
    CurSuit = 1;
    EXPECT_TRUE(ChooseLowestOtherSuitCd());
    EXPECT_EQ(ChosenSuit, 3);
    EXPECT_EQ(CurCardIdx, 1);
    EXPECT_EQ(CurSuit, 1);
    ChosenSuit = 2;
    PutHandInPlay(3, "7.K43.3.3");  // not a doubleton
    CountBidSeatSuits();
    EXPECT_FALSE(ChooseLowestOtherSuitCd());
    Side("4s", "7.K4.3.3", "A.5..");
    ChosenSuit = 2;
    EXPECT_FALSE(ChooseLowestOtherSuitCd());  // trumps still out
}

TEST(LowestPickers, RunsOfTouchingCards)
{
    struct Seq {
        const char* Hand;
        i32 Want;
    } seqs[] = {{"KQJ5...", kJack}, {"AQJ...", 0}, {"K...", kKing}, {"", 0}, {"A...", kAce}};
    for (const Seq& s : seqs) {
        Side("3t", s.Hand, "");
        CurSuit = 1;
        EXPECT_EQ(TopSequenceLowRank(), s.Want) << s.Hand;
    }
    struct Run {
        const char* Played;
        i32 Want;
    } runs[] = {{"AQ...", 13}, {"", 0}, {"AK...", kKing}, {"AKQ...", kQueen}, {"K...", 0}, {"AKQJT98765432...", 1}};
    for (const Run& r : runs) {
        Side("3t", "", "");
        SetPlayed(r.Played);
        CurSuit = 1;
        EXPECT_EQ(PlayedRunFromAceEnd(), r.Want) << r.Played;
    }
    // The dummy's top sequence against CurSeat's top card (East plays, the
    // dummy North holds K-Q-J-5).
    Side("3t", "", "KQJ5...", 2);
    PutHandInPlay(2, "T2...");
    CurSuit = 1;
    i32 next = -1;
    EXPECT_TRUE(BelowDummyTopSequence(next));
    EXPECT_EQ(next, kFive);
    PutHandInPlay(1, "AJ...");
    EXPECT_FALSE(BelowDummyTopSequence(next));
    EXPECT_EQ(next, 0);
}

TEST(LowestPickers, ThroughAWeakDummyAndTheSlamSuit)
{
    // West defends South's 3NT; the dummy (North) holds 9-5-3 of hearts and
    // West was dealt Q-J-4 there.
    Side("3t", "", "AK.953.AK32.A432", 4);
    PutHandInPlay(4, "32.QJ4.54.7654");
    SeatToPlay(4);
    OpeningLd = TOpeningLdRec{4, 2, 1, 'W'};
    ChosenSuit = 0;
    LeadPlan = TLeadPlanRec{};
    EXPECT_TRUE(LeadHonourThroughWeakDummy());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 1);  // the queen, the plan noted
    EXPECT_EQ(LeadPlan.DefSuit, 2);
    EXPECT_EQ(LeadPlan.DefSeat, 4);
    PlayCounts.TricksNS = 0;
    CardsPlayedBy(4) = 3;  // East-West have three tricks: two more beat 3NT
    EXPECT_TRUE(LeadHonourThroughWeakDummy());
    EXPECT_EQ(ChosenCardIdx, 3);  // the four

    // The notrump slam suit: a low card below the queen without a master.
    Side("6t", "32.J54.32.2", "A4.A32.A54.A3");
    NTSlamSuitMarks = {};
    NTSlamSuitMark(2) = true;
    EXPECT_TRUE(FindSlamSuitLowCard());
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 3);
    LeadLowInSlamSuit();  // South: three hearts to the dummy's three
    EXPECT_EQ(ChosenSuit, 2);
    EXPECT_EQ(ChosenCardIdx, 0);  // the dummy holds as many: no low lead
    PutHandInPlay(1, "A4.A3.A54.A3");
    CountDummySuits();
    LeadLowInSlamSuit();
    EXPECT_EQ(ChosenCardIdx, 3);
}
