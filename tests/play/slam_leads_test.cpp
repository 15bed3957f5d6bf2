// The opening lead against a notrump slam and after partner doubled a
// slam, on fixed hands: East leads against North's contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/opening_lead/opening_lead.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadSlams, AgainstANotrumpSlam)
{
    struct Case {
        const char* Name;
        const char* East;
        const char* Want;
    } cases[] = {
        {"A-K-x: diamonds are scanned first", "5432.432.AK2.AK2", "DA"},
        {"K-Q-J at the top", "5432.KQJ.5432.32", "HK"},
        {"a doubleton three-two counts as touching", "8642.32.9742.852", "H3"},
        {"nine-high suits: the second of touching cards", "98542.6.J73.T862", "S8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("6t", c.East);
        SuitContract = false;
        bool done = false;
        OpeningLdSlamNT(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}

TEST(OpeningLeadSlams, AfterPartnerDoubledTheSlam)
{
    struct Case {
        const char* Name;
        const char* East;
        const char* Want;
    } cases[] = {
        {"no longest suit: the top of the dummy's suit", "5432.32.5432.432", "D4"},
        {"the fourth card of the longest suit", "5432.2.65432.432", "C3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // North (declarer) opened 1H, South (dummy) bid 2D; they play 6S.
        EastLeads("6s", c.East, {"1H N", "2D S"}, {kHearts, kDiamonds});
        bool done = false;
        OpeningLdVsDoubledSlam(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}

TEST(OpeningLeadSpecialLeads, SequenceShortSuitAndFirstAce)
{
    EastLeads("4s", "432.KQ32.5432.32", {"1S N", "2C S", "2D N", "4S S"});
    bool done = false;
    LeadTopOfLongSequence(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CardOf(CurSuit, CurCardIdx), "HK") << "K-Q with four cards";

    EastLeads("4s", "QJ2.K432.5432.32", {"1S N", "2C S", "2D N", "4S S"});
    done = false;
    LeadTopOfLongSequence(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CardOf(CurSuit, CurCardIdx), "SQ") << "no long sequence, the trump raised last: the top of Q-J";

    EastLeads("3t", "5432.K32.A432.32");
    done = false;
    LeadFirstAce(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CardOf(CurSuit, CurCardIdx), "CA");

    // Partner bid hearts: spades and clubs are longer than diamonds.
    EastLeads("3t", "5432.32.5432.432", {}, {}, "1H W");
    ASSERT_TRUE(ShortestOtherSuitLowLead());
    EXPECT_EQ(CardOf(CurSuit, ChosenCardIdx), "D2");
    EastLeads("3t", "5432.32.5432.432");
    EXPECT_FALSE(ShortestOtherSuitLowLead()) << "partner bid no suit";
}
