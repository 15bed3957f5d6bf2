// The defender's third card after the dummy's card while partner's card
// wins, and a void East showing its long suit. Each row reaches the rule
// it names through the group's entry.
#include <gtest/gtest.h>

#include "core/conventions.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Card(const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr)
{
    return AfterDummyGroupCard(AfterDummyPartnerWinningRules, r, notes);
}

} // namespace

TEST(ThirdAfterDummyPartnerWinning, PartnersCardWins)
{
    const AfterDummyGroupRow rows[] = {
        {"notrump, partner's queen over a void dummy and East's king as good: the cheapest", "3n",
         ".AK72.KQ42.K432", "K73.QJ3.A953.JT9", "AJT98.T98.JT8.AQ", "SQ", "H4", "S3"},
        {"Q-10-3 under partner's four and the dummy's A-J: the ten", "3n", "AJ.AK2.KQ42.K43", "QT3.QJ3.A953.JT9",
         "K876.T987.JT8.AQ", "S4", "S2", "ST"},
        {"four hearts, partner's nine over a void dummy and East dealt K-10-4: the cheapest", "4h",
         ".AK42.KQ42.K432", "KT4.QJ3.A953.JT9", "AQJ876.T98.JT.AQ", "S9", "D6", "S4"},
        {"K-Q-10 running past the dummy's jack: the ten", "3n", "J3.AK2.KQ42.K43", "KQT.QJ3.A953.JT9",
         "A987.T987.JT8.AQ", "S4", "S2", "ST"},
        {"K-Q-10-9 running past the dummy's jack: the nine", "3n", "J3.AK2.KQ42.K43", "KQT9.QJ3.A95.JT9",
         "A876.T987.JT8.AQ", "S4", "S2", "S9"},
    };
    for (const AfterDummyGroupRow& r : rows) EXPECT_EQ(Card(r), r.Want) << r.Name;
}

// Every other case of partner's low card winning goes to the following
// rules, which play a spade.
TEST(ThirdAfterDummyPartnerWinning, OtherLowWinnersFollowSuit)
{
    const AfterDummyGroupRow r{"A-6-3 under partner's four and the dummy's K-5", "3n", "K5.AK2.KQ42.K43",
                          "A63.QJ3.A953.JT9", "QJ87.T987.JT8.AQ", "S4", "S2", ""};
    const std::string card = Card(r);
    ASSERT_EQ(card.size(), 2u) << card;
    EXPECT_EQ(card[0], 'S');
}

// Notrump, East void in spades with six untouched clubs to cash: the
// lowest club, noted as East's own suit with reverse signals; a club signal
// without them.
TEST(ThirdAfterDummyPartnerWinning, VoidShowsLongSuit)
{
    const AfterDummyGroupRow r{"void under the dummy's king", "3n", "Q3.AK2.T43.K432", ".QJ3.AKQJ52.JT98",
                          "AJT98.T987.97.AQ", "S4", "SK", "C2"};
    EXPECT_EQ(Card(r, [] { ConvCards.EnemyRevSignF = 1; }), r.Want);
    EXPECT_EQ(OwnSuitSlot(), kClubs);

    const std::string signal = Card(r);
    ASSERT_EQ(signal.size(), 2u) << signal;
    EXPECT_EQ(signal[0], 'C');
    EXPECT_EQ(OwnSuitSlot(), 0);
}

// Three notrump bid by the opener after the right-hand opponent's diamond,
// partner's ten winning trick 1 and East's K-Q-8-5-3 with the heart A-K
// beside: the cash-or-return rule leads the way and the third spade goes,
// never a card of another suit while East can follow.
TEST(ThirdAfterDummyPartnerWinning, ThirdCardAgainstThreeNotrump)
{
    const AfterDummyGroupRow r{"K-Q-8-5-3", "3n", "A4.QJ2.KQ42.K43", "KQ853.AK3.953.J9", "J976.T987.AJT.AQ", "ST", "S2",
                          "S8"};
    EXPECT_EQ(Card(r, [] {
                  Auction.FirstBidNS = TCallRec{'1', 'd', 'N'};
                  DealState.SecondBidNS = TCallRec{'3', 't', 'S'};
              }),
              r.Want);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kEast);
}
