#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/dummy_led_defence.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares, so the dummy (North) leads and East plays second.
void SetDummyLed(const char* call, const char* north, const char* east, const char* lead)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, east, "", ""}, "", {{1, lead}}, 2});
    OpeningLd = TOpeningLdRec{};
    CurSuit = CurrentTrick[1].Suit;  // the dispatch hands over on the suit led
}

} // namespace

TEST(DummyLedDefence, ChoosesTheCardOverTheDummy)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy, after its lead
        const char* East;
        const char* Lead;
        const char* Want;
    } cases[] = {
        {"king over the dummy's ace, low led", "3t", "A.AK65432..", "K4.Q7..", "S3", "SK"},
        {"the ten from A-Q-10 over K-J", "3t", "KJ.AK65432..", "AQT.Q7..", "S2", "ST"},
        {"the queen from A-Q-x over the king", "3t", "K.AK65432..", "AQ5.Q7..", "S2", "SQ"},
        {"the ace over the king led", "3t", "Q.AK65432..", "A5.Q7..", "SK", "SA"},
        {"the jack behind the dummy's A-Q", "4h", "AQ.AK6543..", "KJ4..Q7.", "S3", "SJ"},
        {"A-J-x kept over the dummy's Q-x", "3t", "Q5.AK65432..", "AJ4.Q7..", "S2", "S4"},
        {"low in the dummy's long suit", "3t", "AJ654.2..", "Q72.Q7..", "S3", "S2"},
    };
    for (const Case& c : cases) {
        SetDummyLed(c.Call, c.North, c.East, c.Lead);
        bool done = false;
        DefSecondCdDummyRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

TEST(DummyLedDefence, VoidUnderTheDummysTopHonourIsLeftToTheCaller)
{
    SetDummyLed("4h", "Q3.AK6543..", ".Q7.K8543.J9", "SK");
    bool done = false;
    DefSecondCdDummyRules(done);
    EXPECT_FALSE(done);
}

TEST(DummyLedDefence, UnblocksTheOpeningLeadSuitWhenVoid)
{
    SetDummyLed("3t", "AJ.AK6543.7.", ".Q7.KJ3.52", "S3");
    OpeningLd.Suit = kClubs;
    OpeningLd.Rank = kFour;
    LeadPlan.DefSeat = 2;
    LeadPlan.DefSuit = kClubs;
    bool done = false;
    DefSecondCdDummyRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "CK");
}

TEST(DummyLedDefence, DiscardsTheLowestOfTheFirstOtherSuit)
{
    struct Case {
        const char* Name;
        const char* Call;
        i32 Chosen;
        const char* Want;
    } cases[] = {
        {"spades first", "3t", kHearts, "S5"},
        {"never the suit found", "3t", kSpades, "H3"},
        {"never a trump", "4h", kSpades, "C2"},
    };
    for (const Case& c : cases) {
        SetDummyLed(c.Call, "", "T5.K3.82.", "D3");
        ChosenSuit = c.Chosen;
        bool done = false;
        DiscardLowestOtherSuit(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}
