#include <gtest/gtest.h>

#include <string>

#include "play/second_hand/second_hand_rules.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West leads and the dummy (North) plays second, the
// declarer fourth. Hands are North, East, South, West.
std::string DummyOpeningCard(const char* call, const char* north, const char* south, const char* lead,
                             bool solidTrumps, bool* decided = nullptr)
{
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    ClearPlayRuleMemory();
    SetCombinedLengths(1);
    OpeningLd = TOpeningLdRec{};
    SolidTrumps = solidTrumps;
    TSecondFacts f;
    f.Partner = kSouth;
    f.Dummy = kNorth;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.PlayedByMe = 1;
    CurSuit = f.LedSuit;
    bool done = false;
    SecondHandOpeningRules(done, f);
    if (decided) *decided = done;
    return done ? CursorCardText() : "undecided";
}

} // namespace

TEST(SecondHandOpeningRules, PartnersSingletonWinnerFourthToPlay)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* South;
        const char* Lead;
        bool Solid;
        const char* Want;
    } cases[] = {
        // Eleven solid trumps and a void: the dummy ruffs with its top trump.
        {"solid trumps ruff high", "4s", "AKQ5..8765.9876", "JT98763.A.432.32", "H3", true, "SA"},
        // Without solid trumps the dummy plays low under the declarer's ace.
        {"low under the declarer's singleton ace", "4s", "KQ5.765.8765.987", "AJT98.A.432.432", "H3", false,
         "H5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DummyOpeningCard(c.Call, c.North, c.South, c.Lead, c.Solid), c.Want) << c.Name;
}

TEST(SecondHandOpeningRules, NothingWithoutPartnersSingletonWinner)
{
    // The declarer holds two hearts: the declaring side's rules are not
    // tried and nothing is decided.
    EXPECT_EQ(DummyOpeningCard("4s", "KQ5.765.8765.987", "AJT98.A2.432.43", "H3", false), "undecided");
}

TEST(SecondHandOpeningRules, PartnerTenaceUnderTheAceOut)
{
    // The declarer (partner of the dummy) holds K-Q-x of diamonds, the ace
    // is out and the dummy holds nothing as high as the king.
    SetTable({"3n", 3, {"K5.765.8765.987", "", "AJT98.A2.432.KQ3", ""}, "", {{4, "H3"}}, 1});
    EXPECT_TRUE(PartnerTenaceUnderAceOut());
    // The dummy's own ace of diamonds: not under an ace that is out.
    SetTable({"3n", 3, {"K5.765.8765.A87", "", "AJT98.A2.432.KQ3", ""}, "", {{4, "H3"}}, 1});
    EXPECT_FALSE(PartnerTenaceUnderAceOut());
    // Q-J-x-x with the king and the ace out.
    SetTable({"3n", 3, {"K5.765.8765.987", "", "AJT.A2.432.QJ32", ""}, "", {{4, "H3"}}, 1});
    EXPECT_TRUE(PartnerTenaceUnderAceOut());
}
