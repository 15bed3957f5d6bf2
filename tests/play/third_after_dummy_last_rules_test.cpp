// The last rules of the defender's third card after the dummy's card and
// its closing fallback. Each row reaches the rule it names through the
// group's entry.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyLastRulesAndFallback, r, notes);
}

void OwnSpades()
{
    SuitToNote = kSpades;
    NoteOwnSuitSlot();
}

std::string SuitOf(const std::string& card) { return card.size() == 2 ? card.substr(0, 1) : card; }

} // namespace

TEST(ThirdAfterDummyLastRules, DummyWinsOrNothingWins)
{
    const AfterDummyGroupRow rows[] = {
        {"three notrump, K-J-3 round the dummy's queen after its ten: the jack", "3n", "Q2.AK2.KQ42.K43",
         "KJ3.QJ3.A953.JT9", "A987.T987.JT8.AQ", "S4", "ST", "SJ"},
        {"three notrump, 8-7-5-2 under the dummy's queen: the second card starts a count", "3n", "K3.AK2.KQ42.K43",
         "8752.QJ3.A95.JT9", "AJT9.T987.JT8.AQ", "S4", "SQ", "S7"},
        {"three notrump, 8-7-5 under the dummy's queen: the lowest shows the count", "3n", "K3.AK2.KQ42.K43",
         "875.QJ3.A953.JT9", "AJT9.T987.JT8.AQ", "S4", "SQ", "S5"},
        {"four hearts, 8-7-5 under the dummy's queen: the cheapest", "4h", "K3.AK2.KQ42.K43", "875.QJ3.A953.JT9",
         "AJT9.T987.JT8.AQ", "S4", "SQ", "S5"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

// Four hearts, K-7-3 over the dummy's queen: the following rules choose a
// spade.
TEST(ThirdAfterDummyLastRules, FollowOverTheDummysCard)
{
    const AfterDummyGroupRow r{"K-7-3", "4h", "52.AK2.KQ42.K43", "K73.QJ3.A953.JT9", "AJT9.T987.JT8.AQ", "S4", "SQ", "S"};
    EXPECT_EQ(SuitOf(Card(r)), r.Want);
}

// Spades noted as East's own suit: the ace, and spades stay East's to lead;
// without the note the defender's closing third-hand rules choose.
TEST(ThirdAfterDummyLastRules, OwnDefenceSuitThenFallback)
{
    const AfterDummyGroupRow r{"A-6-3 over the dummy's jack", "3n", "Q2.AK2.KQ42.K43", "A63.QJ3.A975.JT9",
                          "KT98.T987.JT3.AQ", "S4", "SJ", "SA"};
    EXPECT_EQ(Card(r, OwnSpades), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);

    const std::string fallback = Card(r);
    EXPECT_NE(fallback, "no rule");
    EXPECT_EQ(SuitOf(fallback), "S");
}

// Spades noted as East's own suit but partner's king out of reach: no card
// beats it, nothing is decided and the closing rules are not tried.
TEST(ThirdAfterDummyLastRules, OwnDefenceSuitWithoutAWinner)
{
    const AfterDummyGroupRow r{"Q-7-3 under partner's king", "3n", "J4.AK2.KQ42.K43", "Q73.QJ3.A953.JT9",
                          "AT98.T987.JT8.AQ", "SK", "S2", "undecided"};
    EXPECT_EQ(Card(r, OwnSpades), r.Want);
    EXPECT_EQ(LeadPlan.DefSeat, 0);
}

// Three notrump, the dummy's five winning with K-J-10 behind: East's
// A-Q-3 plays the queen and keeps spades to lead again, without the mark.
TEST(ThirdAfterDummyLastRules, QueenUnderDummysKingJackTen)
{
    const AfterDummyGroupRow r{"A-Q-3", "3n", "KJT.AK2.KQ4.K43", "AQ3.QJ3.A953.JT9", "9876.T987.JT8.AQ", "S4", "S5",
                          "SQ"};
    EXPECT_EQ(Card(r), r.Want);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    EXPECT_FALSE(LeadPlan.DefMark);
}
