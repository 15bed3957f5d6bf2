// The defender's third card after the dummy's card: the discard when the
// left-hand opponent pre-empted, first-trick plays from the honours East
// was dealt, and a card sandwiched between the dummy's top two. Each row
// reaches the rule it names through the group's entry.
#include <gtest/gtest.h>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyDiscardAndSequenceRules, r, notes);
}

} // namespace

// Three notrump at trick 1: the card East plays from honours it was dealt.
TEST(ThirdAfterDummyDiscardsAndSequences, FirstTrickHonourHoldings)
{
    const AfterDummyGroupRow rows[] = {
        {"K-Q-5-4 under partner's nine and the dummy's ten: the third card", "3n", "T2.AK2.KQ42.K32",
         "KQ54.QJ3.A95.JT9", "AJ.T987.JT8.AQ87", "S9", "S3", "S5"},
        {"K-Q-9-8-5-3, the longest suit, under partner's seven: the fourth card", "3n", "J4.AK2.KQ42.K32",
         "KQ9853.QJ3.A9.J9", "AT.T987.JT8.AQ87", "S7", "S2", "S8"},
        {"A-K-6 over the dummy's bare eight: the ace", "3n", "8.AK2.KQ42.K432", "AK6.QJ3.A953.JT9",
         "QJT9.T987.JT8.AQ", "S4", "S2", "SA"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;

    Card(rows[2]);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_TRUE(LeadPlan.DefMark);
}

// With reverse signals the low card under partner's nine is the lowest.
TEST(ThirdAfterDummyDiscardsAndSequences, ReverseSignalsUnderPartnersNine)
{
    const AfterDummyGroupRow r{"K-Q-5-4 with reverse signals", "3n", "T2.AK2.KQ42.K32", "KQ54.QJ3.A95.JT9",
                          "AJ.T987.JT8.AQ87", "S9", "S3", "S4"};
    EXPECT_EQ(Card(r, [] { ConvCards.EnemyRevSignF = 1; }), r.Want);
}

// Q-10-3 between the dummy's K-J: the cheapest card when East's queen is as
// good as partner's nine, else the ten.
TEST(ThirdAfterDummyDiscardsAndSequences, SandwichedBetweenDummysTopTwo)
{
    const AfterDummyGroupRow rows[] = {
        {"partner's nine, the ten and jack placed: the cheapest", "3n", "KJ.AK2.KQ42.K43", "QT3.QJ3.A953.JT9",
         "A876.T987.JT8.AQ", "S9", "S2", "S3"},
        {"partner's four: the ten", "3n", "KJ.AK2.KQ42.K43", "QT3.QJ3.A953.JT9", "A876.T987.JT8.AQ", "S4", "S2",
         "ST"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

// Four hearts, East void in spades with Q-5-3 of trumps over the dummy's
// J-10-2: a discard when South pre-empted, nothing from this group else.
TEST(ThirdAfterDummyDiscardsAndSequences, DiscardAfterLeftHandPreempt)
{
    const AfterDummyGroupRow r{"void in spades", "4h", "KJ.JT2.KQ4.AQ43", ".Q53.AJ9532.KJT9", "AQT9876.AK98.T.2", "S4",
                          "S2", ""};
    const std::string discard = Card(r, [] { PreemptBidder = 'S'; });
    ASSERT_EQ(discard.size(), 2u) << discard;
    EXPECT_TRUE(discard[0] == 'C' || discard[0] == 'D') << discard;
    EXPECT_EQ(Card(r), "no rule");
}
