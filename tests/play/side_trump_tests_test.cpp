#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/side_trump_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Spades are trumps; South declares and is on lead, North is the dummy; the
// opponents' hands are empty. `lhoOut`: West has shown out of trumps.
void Side(const char* south, const char* north, const char* played, bool lhoOut)
{
    SouthLeadsAsDeclarer("4s", south, north, played, 2);
    ShowedOutOf(LhoOf(3), 1) = lhoOut;
}

} // namespace

TEST(SideTrumpTests, EachTestAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        const char* Played;
        bool LhoOut;
        bool Want;
    } cases[] = {
        {"partner's K-Q doubleton over J-9-8-7-6-5", PartnerShortHighTrumpAce, "J98765.A2.43.2", "KQ.54.65.3", "", false, true},
        {"partner's ten is below the leader's jack", PartnerShortHighTrumpAce, "J98765.A2.43.2", "T4.54.65.3", "", false, false},
        {"A-K-10 and the jack: four", SideFourTrumpsTenUp, "AKT2.2.43.2", "J54.54.65.3", "", false, true},
        {"A-K-10 only: three", SideFourTrumpsTenUp, "AKT2.2.43.2", "654.54.65.3", "", false, false},
        {"eight trumps with A-K-Q-J on top", SideTrumpTopsForFit, "AK32.2.43.2", "QJ54.54.65.3", "", false, true},
        {"eight trumps without the jack", SideTrumpTopsForFit, "AK32.2.43.2", "Q654.54.65.3", "", false, false},
        {"ten trumps with A-K-Q", SideTrumpTopsForFit, "AK432.2.43.2", "Q7654.54.65.3", "", false, true},
        {"eleven trumps with A-K", SideTrumpTopsForFit, "A5432.2.43.2", "K76543.54.6.3", "", false, true},
        {"seven trumps", SideTrumpTopsForFit, "AKQ.2.43.2", "J654.54.65.3", "", false, false},
        {"the jack out, West void, partner's ace of diamonds", TrumpJackOutLhoVoid, "AQ32.A2.43.2", "K654.3.65.A3", "T9...", true, true},
        {"nobody has shown out", TrumpJackOutLhoVoid, "AQ32.A2.43.2", "K654.3.65.A3", "T9...", false, false},
        {"the seven and eight held, queen and ten out", TrumpQueenTenOutSpotsEquivalent, "AKJ85.2.43.2", "7432.54.65.3", "", false, true},
        {"the seven out", TrumpQueenTenOutSpotsEquivalent, "AKJ85.2.43.2", "6432.54.65.3", "", false, false},
        {"the queen held", TrumpQueenTenOutSpotsEquivalent, "AKQ85.2.43.2", "7432.54.65.3", "", false, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Played, c.LhoOut);
        CurSuit = 4;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 4) << c.Name;
    }
}

TEST(SideTrumpTests, TrumpsAsTheSidesLongSuitStopPartnersShortHighTrumps)
{
    Side("J98765.A2.43.2", "KQ.54.65.3", "", false);
    EXPECT_TRUE(PartnerShortHighTrumpAce());
    LongSuitMarksNS.Suits[1].Marked = true;
    EXPECT_FALSE(PartnerShortHighTrumpAce());
}
