#include <gtest/gtest.h>

#include "play/predicates/predicates.h"
#include "play/predicates/top_sequences.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 A = 13, K = 12, Q = 11, J = 10, T = 9;

// West (CurSeat) and East defend South's spade contract; North is dummy.
void Defence(const char* west, const char* east, const char* north, const char* played)
{
    SetContract("4s", 3);
    PutHandInPlay(4, west);
    PutHandInPlay(2, east);
    PutHandInPlay(1, north);
    PutHandInPlay(3, "");
    SetPlayed(played);
    SeatToPlay(4);
    CurSuit = 2;  // hearts
    TrickPos = 1;
}

} // namespace

TEST(EquivalentRanks, WalksTheRanksBetweenOverSideAndPlayedCards)
{
    struct Case {
        const char* Name;
        const char* West;
        const char* East;
        const char* Played;
        i32 High, Low;
        bool Want;
    } cases[] = {
        {"ace and queen, the king played", ".AQ4..", ".53..", ".K..", A, Q, true},
        {"ace and queen, the king out", ".AQ4..", ".53..", "", A, Q, false},
        {"adjacent ranks held by the side", ".A4..", ".K3..", "", A, K, true},
        {"ace and ten over partner's king-queen-jack", ".AT4..", ".KQJ..", "", A, T, true},
        {"a gap partner does not fill", ".AT4..", ".KQ..", "", A, T, false},
        // Every lower card held: the walk stops at 0 below the deuce.
        {"a run down to the deuce", ".5432..", ".A..", "", 4, 1, true},
    };
    for (const Case& c : cases) {
        Defence(c.West, c.East, "", c.Played);
        EXPECT_EQ(AreRanksEquivalent(c.High, c.Low), c.Want) << c.Name;
    }
}

TEST(EquivalentRanks, OnLeadTheWalkStepsOverAPlayedCardOntoPartnersCard)
{
    // West K-J, East the nine; the queen and the ten played: on lead the
    // king and the nine are equivalent, in second position not.
    Defence(".KJ2..", ".983..", "", ".QT..");
    TrickPos = 1;
    EXPECT_TRUE(AreRanksEquivalentIn(K, 8, 2));
    EXPECT_EQ(CurSuit, 2);
    CurSuit = 1;
    EXPECT_TRUE(AreRanksEquivalentIn(K, 8, 2));
    EXPECT_EQ(CurSuit, 1);  // put back
    TrickPos = 2;
    EXPECT_FALSE(AreRanksEquivalentIn(K, 8, 2));
}

TEST(EquivalentRanks, WithTheDummyInPlaceOfPartner)
{
    // North (dummy) K-Q; West the ace and the jack.
    Defence(".AJ3..", ".9..", ".KQ5..", "");
    EXPECT_TRUE(AreRanksEquivalentWithDummy(A, J));
    EXPECT_TRUE(AreRanksEquivalentWithDummy(A, T));   // every card between is gone
    EXPECT_FALSE(AreRanksEquivalentWithDummy(A, 8));  // the ten is out
    // Past the deuce the walk ends at -1: only adjacent ranks answer True.
    Defence(".5432..", "", "", "");
    EXPECT_FALSE(AreRanksEquivalentWithDummy(4, 1));
    EXPECT_TRUE(AreRanksEquivalentWithDummy(2, 1));
}

TEST(EquivalentRanks, TopSequencesAndThePlayedRun)
{
    struct Case {
        const char* West;
        i32 SeqLow, Top, Low;
    } holdings[] = {
        {".KQJ7..", J, K, J}, {".Q..", Q, Q, 0}, {".K7..", K, K, 0}, {".432..", 0, 3, 0}, {"", 0, 0, 0},
    };
    for (const Case& c : holdings) {
        Defence(c.West, "", "", "");
        i32 low = -5;
        EXPECT_EQ(TopSequenceLow(), c.SeqLow) << c.West;
        EXPECT_EQ(TopCardAndSequenceLow(low), c.Top) << c.West;
        EXPECT_EQ(low, c.Low) << c.West;
    }
    struct Run {
        const char* Played;
        i32 Want;
    } runs[] = {{".AKQ..", Q}, {".A..", 13}, {".KQ..", Q}, {".K..", 0}, {"", 0}, {".A9..", 13}, {".32..", 0}};
    for (const Run& r : runs) {
        Defence("", "", "", r.Played);
        EXPECT_EQ(PlayedTopRunLow(), r.Want) << r.Played;
    }
}

TEST(EquivalentRanks, PartnersSequenceJustAboveOurTopCard)
{
    Defence(".J3..", ".KQ2..", "", "");
    EXPECT_TRUE(TopJoinsPartnerSequence());  // K-Q ends just above the jack
    Defence(".J3..", ".AK..", "", "");
    EXPECT_FALSE(TopJoinsPartnerSequence());
    Defence(".J3..", ".Q..", "", "");
    EXPECT_FALSE(TopJoinsPartnerSequence());  // one card is no sequence
}
