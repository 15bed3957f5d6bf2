// The general opening lead against notrump on fixed hands: East leads
// against three notrump by North.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadNotrumpGeneral, StartAndEqualLongSuits)
{
    struct Case {
        const char* Name;
        const char* East;
        bool TwoOverOne;  // East-West answered two over one, 1NT forcing
        const char* Want;
    } cases[] = {
        {"a king doubleton from three points", "K2.5432.5432.432", false, "SK"},
        {"four points: not the king doubleton", "K2.5432.J432.432", false, "not SK"},
        {"equal majors: the fourth heart below the touching ten-nine", "5432.T932.K32.32", false, "H2"},
        {"equal majors after two over one: the ten of hearts", "5432.T932.K32.32", true, "HT"},
        {"A-K-x-x beside four small hearts: the fourth spade", "AK32.5432.Q32.32", false, "S2"},
        {"equal minors without honours: the top of three small spades", "432.32.T932.5432", false, "S4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("3t", c.East);
        TwoOverOneMade = {};
        ConvCards.EnemyForcing1NTF = c.TwoOverOne ? 1 : 0;  // East-West's card
        if (c.TwoOverOne) MarkSideTwoOverOne();
        bool done = false;
        OpeningLdNTGeneral(done);
        EXPECT_FALSE(SuitContract);
        const std::string led = done ? CardOf(CurSuit, CurCardIdx) : "none";
        const std::string want = c.Want;
        if (want.rfind("not ", 0) == 0) {
            EXPECT_NE(led, want.substr(4));
        } else {
            EXPECT_EQ(led, want);
        }
    }
}

TEST(OpeningLeadNotrumpGeneral, SequencesLongSuitAndMajors)
{
    struct Case {
        const char* Name;
        const char* East;
        std::vector<std::string> Opp;
        const char* Want;
    } cases[] = {
        {"exactly A-K-Q-10: the ace", "AKQT.5432.432.32", {}, "SA"},
        {"Q-J-10-x-x, the longest: the queen by its holding", "QJT32.432.432.32", {}, "SQ"},
        {"a weak hand's fourth club against 1NT-3NT: the lowest of the longer major", "32.5432.J8765.32",
         {"1T N", "3T S"}, "H2"},
        {"the longest suit by its holding: the top of 9-8-7", "5432.2.98765.432", {}, "C9"},
        {"short spades with J-10 at the top", "JT2.Q32.5432.432", {}, "SJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("3t", c.East, c.Opp);
        SuitContract = false;
        bool done = false;
        OpeningLdNTSequenceRules(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}

TEST(OpeningLeadNotrumpGeneral, ShortMajorsAndSmallCards)
{
    struct Case {
        const char* Name;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;
        const char* Want;
    } cases[] = {
        {"three spades 9-8-3, no longest suit: the nine", "983.Q432.K432.32", {}, {}, "S9"},
        {"three spades 9-6-3: the six", "963.Q432.K432.32", {}, {}, "S6"},
        {"a weak three-card major gives way to the unbid longest suit", "983.Q3.K5432.432", {}, {}, "C3"},
        {"a doubleton major below the king", "82.Q432.K432.432", {"1C N", "2T S"}, {kClubs}, "S8"},
        {"K-Q-J-10 with five", "2.Q43.KQJT2.5432", {"1H N", "2T S"}, {kHearts}, "CK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("3t", c.East, c.Opp, c.Bid);
        SuitContract = false;
        bool done = false;
        OpeningLdNTLastRules(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}
