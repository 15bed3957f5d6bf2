#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/defender_second.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/predicates/defence_services.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares and leads; West plays second with the dummy (North) to
// play third.
void SetDeclarerLed(const char* call, const char* north, const char* west, const char* lead, i32 longSuit = 0)
{
    SetTable({call, 3, {north, "", "", west}, "", {{3, lead}}, 4});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    DummyShape = TDummyShapeRec{};
    DummyShape.LongSuit = longSuit;
    OpeningLd = TOpeningLdRec{};
    AvoidSuit = 0;
    CurSuit = CurrentTrick[1].Suit;
}

} // namespace

TEST(DefenderSecondHand, ChoosesTheCardBehindTheDeclarersLead)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;  // the dummy, to play third
        const char* West;
        const char* Lead;
        i32 LongSuit;
        const char* Want;
    } cases[] = {
        {"low when the dummy is void and can ruff", "4h", ".Q76.K82.J432", "KQ5.J2.Q3.", "S4", 0, "S5"},
        {"low from a doubleton over the dummy's void", "3t", ".Q76.K82.J432", "K5.J2.Q3.", "S4", 0, "S5"},
        {"the second card of a master doubleton", "3t", "T3.Q76.K82.", "AK.J2.Q3.", "S2", 0, "SK"},
        {"the master over the dummy's single queen", "3t", "Q.Q76.K82.", "AK5.J2.Q3.", "S2", 2, "SA"},
        {"the small card from A-x behind K-x", "3t", "K3.AK7654..", "A5.Q7.J32.T98", "S2", 2, "S5"},
        {"low when the dummy's second card is covered", "4h", "Q32.K76.K82.", "A54.J2.Q3.", "S6", 0, "S4"},
    };
    for (const Case& c : cases) {
        SetDeclarerLed(c.Call, c.North, c.West, c.Lead, c.LongSuit);
        bool done = false;
        DefSecondCdRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

TEST(DefenderSecondHand, AceSecondBehindTheKingIsNotLedAgain)
{
    SetDeclarerLed("3t", "K3.AK7654..", "A5.Q7.J32.T98", "S2", 2);
    bool done = false;
    DefSecondCdRules(done);
    EXPECT_EQ(AvoidSuit, kSpades);
}

TEST(DefenderSecondHand, HandsTheDummysLeadToItsOwnRules)
{
    // North is the dummy and leads; East plays second.
    SetTable({"3t", 3, {"A.AK65432..", "K4.Q7..", "", ""}, "", {{1, "S3"}}, 2});
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    DummyShape = TDummyShapeRec{};
    DummyShape.LongSuit = kHearts;
    OpeningLd = TOpeningLdRec{};
    CurSuit = kSpades;
    bool done = false;
    DefSecondCdRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "SK");
}

TEST(DefenderSecondHand, TheDeclarersSeatIsLeftUndecided)
{
    // West declares and plays second after South's lead: the rules are
    // the defenders', so the declarer's seat is left to its own rules.
    SetTable({"3t", 4, {"K3.AK7654..", "", "", "A5.Q7.J32.T98"}, "", {{3, "S2"}}, 4});
    CurSuit = kSpades;
    bool done = false;
    DefSecondCdRules(done);
    EXPECT_FALSE(done);
}

TEST(DefenceLeadServices, PreferLowInLedSuit)
{
    struct Case {
        const char* Name;
        bool Done;
        i32 Slot;
        const char* Want;
        bool WantDone;
    } cases[] = {
        {"nothing chosen: the lowest card", false, 0, "S5", true},
        {"the master chosen: the lowest instead", true, 1, "S5", true},
        {"an empty slot: the lowest", true, 5, "S5", true},
        {"a middle card stands", true, 2, "SK", true},
    };
    for (const Case& c : cases) {
        SetDeclarerLed("3t", "Q3.Q76.K82.", "AK5.J2.Q3.", "S2");
        CurSuit = kHearts;
        CurCardIdx = c.Slot;
        bool done = c.Done;
        PreferLowInLedSuit(done);
        EXPECT_EQ(done, c.WantDone) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

TEST(DefenceLeadServices, PreferLowInLedSuitLeavesAVoidSeatUndecided)
{
    SetDeclarerLed("3t", "Q3.Q76.K82.", ".J2.Q3.", "S2");
    bool done = false;
    PreferLowInLedSuit(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(CurSuit, kSpades);
}

TEST(NotrumpServices, FindQxxMajorVsDummyKxx)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* West;
        i32 Want;  // 0: none
    } cases[] = {
        {"spades", "K73.A2..", "Q84.K3..", kSpades},
        {"hearts when spades fail", "KT3.K52..", "Q84.Q63..", kHearts},
        {"the dummy's second card too high", "KT3.KJ2..", "Q84.Q63..", 0},
        {"four cards dealt", "K73...", "Q842...", 0},
    };
    for (const Case& c : cases) {
        SetDeclarerLed("3t", c.North, c.West, "C2");
        ChosenSuit = 0;
        EXPECT_EQ(FindQxxMajorVsDummyKxx(), c.Want != 0) << c.Name;
        if (c.Want != 0) {
            EXPECT_EQ(ChosenSuit, c.Want) << c.Name;
        }
    }
}
