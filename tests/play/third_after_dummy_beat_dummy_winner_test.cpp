// The defender's third card after the dummy's card when the dummy's card
// wins in the suit led and East can beat it. Each row reaches the rule it
// names through the group's entry.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyBeatDummyWinnerRules, r, notes);
}

} // namespace

// Three notrump, partner's four of spades beaten by the dummy.
TEST(ThirdAfterDummyBeatDummyWinner, NotrumpTrickOne)
{
    const AfterDummyGroupRow rows[] = {
        {"A-K-3 over the dummy's jack: the king, as good as the ace", "3n", "Q2.AK2.KQ42.K43", "AK3.QJ3.A953.JT9",
         "T987.T987.JT8.AQ", "S4", "SJ", "SK"},
        {"A-J-3 over the dummy's ten, the king left in the dummy: the jack", "3n", "K2.AK2.KQ42.K43",
         "AJ3.QJ3.A953.JT9", "Q987.T987.JT8.AQ", "S4", "ST", "SJ"},
        {"A-5-3 over the dummy's jack, Q-2 left: the cheapest winner", "3n", "Q2.AK2.KQ42.K43", "A53.QJ3.A976.JT9",
         "KT98.T987.JT8.AQ", "S4", "SJ", "S3"},
        {"K-Q-3 over the dummy's ten, J-2 left: the queen", "3n", "J2.AK2.KQ42.K43", "KQ3.QJ3.A953.JT9",
         "A987.T987.JT8.AQ", "S4", "ST", "SQ"},
        {"K-Q-J over the dummy's nine, T-2 left: the second card goes in and the jack is played", "3n",
         "T2.AK2.KQ42.K43", "KQJ.QJ3.A953.JT9", "A876.T987.JT8.AQ", "S4", "S9", "SJ"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;

    // The jack under the dummy's king keeps the suit off the next lead.
    Card(rows[1]);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// Four hearts, partner's eight beaten by the dummy's nine with the queen
// behind: East's A-J-3 plays the jack, and spades stay open for later
// leads (the jack under the dummy's top card after a low lead would close
// them).
TEST(ThirdAfterDummyBeatDummyWinner, JackFromAceJackOverDummysQueen)
{
    const AfterDummyGroupRow r{"A-J-3", "4h", "Q2.AK2.KQ42.K43", "AJ3.QJ3.A953.JT9", "KT76.T987.JT8.AQ", "S8", "S9", "SJ"};
    EXPECT_EQ(Card(r), r.Want);
    EXPECT_EQ(AvoidSuit, 0);
}

// Three notrump, the dummy's queen winning with only the jack behind it:
// East's K-7-3 takes it cheaply later, so the cheapest card now, and
// spades stay East's to lead again, without the mark.
TEST(ThirdAfterDummyBeatDummyWinner, CheapestUnderDummysBareHonour)
{
    const AfterDummyGroupRow r{"K-7-3", "3n", "J.AK2.KQ42.K432", "K73.QJ3.A953.JT9", "AT98.T987.JT8.AQ", "S4", "SQ", "S3"};
    EXPECT_EQ(Card(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_FALSE(LeadPlan.DefMark);
}
