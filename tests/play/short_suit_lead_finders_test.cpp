#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy; the
// opponents' hands are empty.
void Side(const char* south, const char* north, const char* played = "")
{
    ChosenSuitMarks = {};
    SouthLeadsAsDeclarer("4s", south, north, played, 2);
}

TCardRec Card(i32 suit, i32 rank)
{
    TCardRec c;
    c.Suit = suit;
    c.Rank = rank;
    return c;
}

} // namespace

TEST(ShortSuitLeadFinders, EachFinderAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Find)();
        const char* South;
        const char* North;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"a doubleton opposite J-x-x-x", FindDoubletonOppositeLongSuit, "32.52.432.2", "54.J643.65.3", "", 2},
        {"partner's K-Q on top", FindDoubletonOppositeLongSuit, "32.52.432.2", "54.KQ43.65.3", "", 0},
        {"a singleton to partner's ace", FindSingletonToPartnerWinner, "32.5.4322.", "54.A43.65.3", "", 2},
        {"to partner's queen after the ace and king fell", FindSingletonToPartnerWinner, "32.5.4322.", "54.Q43.65.3", ".AK..", 2},
        {"partner's A-K both win", FindSingletonToPartnerWinner, "32.5.4322.", "54.AK3.65.3", "", 0},
        {"a bare ace", FindUnblockSingletonSuit, "32.A.4322.", "54.Q43.65.3", "", 2},
        {"a bare king under partner's queen after the ace", FindUnblockSingletonSuit, "32.K.4322.", "54.Q43.65.3", ".A..", 2},
        {"a bare jack", FindUnblockSingletonSuit, "32.J.4322.", "54.Q43.65.3", "", 0},
        {"the leader's trumps and hearts, partner void in hearts", FindTwoSuiterRuffSuit, "AK32.5432..", "54..65.3", "", 2},
        {"the leader holds the heart master", FindTwoSuiterRuffSuit, "AK32.A432..", "54..65.3", "", 0},
        {"a club beside the two suits", FindTwoSuiterRuffSuit, "AK32.5432.2.", "54..65.3", "", 0},
        {"the only master, partner void there", SoleMasterSuitPartnerVoid, "32.A2.432.32", "AK54..765.54", "", 2},
        {"partner holds a heart", SoleMasterSuitPartnerVoid, "32.A2.432.32", "AK54.3.765.5", "", 0},
        {"singletons facing each other, no master", FindBothSingletonNoMasterSuit, "5432.5.4.", "76.4.3.AKQJ", "", 2},
        {"the leader holds the heart ace", FindBothSingletonNoMasterSuit, "5432.A.4.", "76.4.3.AKQJ", "", 0},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played);
        ChosenSuit = 0;
        CurSuit = 4;
        EXPECT_EQ(c.Find() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(ShortSuitLeadFinders, Stoppers)
{
    struct Case {
        const char* Hearts;
        bool Want;
    } cases[] = {{"A", true}, {"K2", true}, {"K", false}, {"Q2", true}, {"JT32", true}, {"JT3", false}, {"", false}};
    for (const Case& c : cases) {
        Side((std::string("32.") + c.Hearts + ".432.2").c_str(), "54.7.65.3");
        CurSuit = 2;
        EXPECT_EQ(HoldsStopper(), c.Want) << c.Hearts;
    }
}

TEST(ShortSuitLeadFinders, LastLeadAndRunsAndMarks)
{
    Side("J32.KQJ5.432.2", "54.7.65.3");
    LeadCard = Card(2, kFive);
    EXPECT_TRUE(LastLeadOffTrumpOrTouching());  // a heart
    LeadCard = Card(1, kQueen);
    EXPECT_TRUE(LastLeadOffTrumpOrTouching());  // the trump queen over the jack
    LeadCard = Card(1, kAce);
    EXPECT_FALSE(LastLeadOffTrumpOrTouching());

    CurSuit = 4;
    EXPECT_TRUE(ThreeCardRunFourPlus(2));  // K-Q-J-x with the ace out
    EXPECT_EQ(CurSuit, 2);                 // left on the suit tested
    Side("J32.KQT5.432.2", "54.7.65.3");
    EXPECT_FALSE(ThreeCardRunFourPlus(2));

    EXPECT_EQ(MarkedSuitStillHeld(), 0);
    ChosenSuitMarkOf(3, 4) = true;
    ChosenSuitMarkOf(3, 3) = true;
    EXPECT_EQ(MarkedSuitStillHeld(), 3);
    Side("J32.KQT5.432.", "54.7.65.3");
    ChosenSuitMarkOf(3, 4) = true;
    EXPECT_EQ(MarkedSuitStillHeld(), 0);  // marked but no longer held
}
