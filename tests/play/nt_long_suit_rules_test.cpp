// The declaring side's long-suit rules in notrump: South declares three
// notrump and is on lead, North the dummy; the last trick was won in hearts.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string RunLongSuit(const char* south, const char* north, i32 longSuit, bool acted)
{
    SouthLeadsAsDeclarer("3t", south, north);
    LeadCard.Suit = kHearts;
    LongSuitNT = longSuit;
    NTAddSuitF = acted;
    PlanSuits = {};
    ChosenCardIdx = 0;
    bool done = false;
    NTLongSuitRules(done);
    return ChosenLeadOf(kSouth, done);
}

} // namespace

TEST(NTLongSuitRules, SideAceStage)
{
    // Partner's ace over CurSeat's king: low toward it, and the stage is
    // remembered as having acted.
    EXPECT_EQ(RunLongSuit("K32.A32.5432.432", "A54.765.876.7654", kSpades, true), "S2");
    EXPECT_TRUE(NTAddSuitF);
    // CurSeat void in the suit: no card, the last trick's suit looked at next.
    EXPECT_EQ(RunLongSuit(".A432.65432.5432", "A54.765.987.7654", kSpades, true), "none");
    EXPECT_EQ(CurSuit, kHearts);
    EXPECT_TRUE(NTAddSuitF);
}

TEST(NTLongSuitRules, NoLongSuitEndsOnTheLastTricksSuit)
{
    EXPECT_EQ(RunLongSuit("432.432.5432.432", "765.765.876.765", 0, false), "none");
    EXPECT_EQ(CurSuit, kHearts);
    EXPECT_FALSE(NTAddSuitF);
}

TEST(NTLongSuitRules, MasterInTheLongSuit)
{
    // A-J-x-x with the king out, partner short and weak with no way over:
    // duck with the jack, keeping the ace over the king.
    EXPECT_EQ(RunLongSuit("AJ32.432.5432.43", "54.765.876.76543", kSpades, false), "SJ");
    // With the ten third the third card goes instead.
    EXPECT_EQ(RunLongSuit("AJT2.432.5432.43", "54.765.876.76543", kSpades, false), "ST");
    // No master and nothing to lead toward: no card, the last trick's suit
    // looked at next.
    EXPECT_EQ(RunLongSuit("432.432.5432.432", "765.765.876.765", kSpades, false), "none");
    EXPECT_EQ(CurSuit, kHearts);
}
