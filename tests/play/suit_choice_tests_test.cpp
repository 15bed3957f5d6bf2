// The declaring side's suit-choice tests on fixed hands: North on lead in
// a spade contract, partner South; East and West hold the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_state.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthOnLead(const std::string& north, const std::string& south, const std::string& east = "",
                 const std::string& west = "")
{
    SetContract("4s", kNorth);
    PlayedCards = {};
    for (i32 seat : {kEast, kWest}) PutHandInPlay(seat, "...");
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    if (!east.empty()) PutHandInPlay(kEast, east);
    if (!west.empty()) PutHandInPlay(kWest, west);
    SeatToPlay(kNorth);
    SetCombinedLengths(kNorth);
    CurSuit = kClubs;
    ChosenSuit = 0;
}

} // namespace

TEST(DeclarerSuitChoiceTests, SuitScansByHonourPattern)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        std::function<bool()> Test;
        i32 Want;  // the suit chosen, 0 for none
    } cases[] = {
        {"A-x opposite Q-10-x-x", "65.A5.6543.65432", "987.QT32.987.987", FindAceDoubletonPartnerQT, kHearts},
        {"A-x opposite Q-J-x-x is no Q-10", "65.A5.6543.65432", "987.QJ32.987.987", FindAceDoubletonPartnerQT, 0},
        {"A-K-x opposite three small", "65.6543.AK5.6543", "987.987.432.9872", FindAKxPartnerThreeSuit, kClubs},
        {"A-K-x opposite four small is no three", "65.6543.AK5.6543", "98.98.5432.98732", FindAKxPartnerThreeSuit,
         0},
        {"K-Q-J-10 between the hands: the last suit wins", "6543.KQ.KJ.65432", "98.JT32.QT32.987",
         FindKQJTSuitAceOut, kClubs},
        {"K-Q-J-10 in seven cards does not count", "654.KQ.KJ4.65432", "98.JT32.QT32.987", FindKQJTSuitAceOut,
         kHearts},
        {"a singleton honour opposite A-Q and five", "6543.K.65432.654", "98.AQ432.987.987",
         FindHonourSingletonPartnerLong, kHearts},
        {"a singleton honour opposite four", "6543.K.65432.654", "987.AQ43.987.987", FindHonourSingletonPartnerLong,
         0},
        {"dealt A-K-x-x opposite x-x", "65.AK65.6543.654", "987.32.9872.9873", FindDealtAKFourPartnerDoubleton,
         kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthOnLead(c.North, c.South);
        const bool found = c.Test();
        EXPECT_EQ(found, c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
        EXPECT_EQ(CurSeat, kNorth);
    }
}

TEST(DeclarerSuitChoiceTests, SecondCardAgainstTheOpponents)
{
    // North K-Q-x of hearts; East J-x, West a singleton.
    NorthOnLead("65.KQ5.6543.6543", "987.A32.987.987", "432.J4.5432.5432", "T.6.T.T");
    EXPECT_TRUE(SecondCardBeatsOpps(false, kHearts)) << "the queen beats the four";
    EXPECT_FALSE(SecondCardBeatsOpps(true, kHearts)) << "South's three is beaten by the four";
    // Neither opponent holds two cards: no, however high the second card.
    NorthOnLead("65.KQ5.6543.6543", "987.A32.987.987", "432.J.5432.65432", "T.6.T.T");
    EXPECT_FALSE(SecondCardBeatsOpps(false, kHearts));
    // A single card of its own has no second card.
    NorthOnLead("65.K.65432.65432", "987.A32.987.987", "432.J4.5432.5432", "T.6.T.T");
    EXPECT_FALSE(SecondCardBeatsOpps(false, kHearts));
}

TEST(DeclarerSuitChoiceTests, CountsAndVoids)
{
    NorthOnLead(".AKQJT98.65.6543", "AKQ.765432.987.7");
    EXPECT_TRUE(OppsHoldExactly(0, kHearts)) << "the side holds every heart";
    EXPECT_FALSE(OppsHoldExactly(1, kHearts));
    EXPECT_TRUE(OppsHoldExactly(8, kDiamonds)) << "five with the side, none played";
    EXPECT_FALSE(PartnerVoidInSideSuit());
    NorthOnLead("AKQJ.AKQ.65.6543", "9872.765432.987.");
    EXPECT_TRUE(PartnerVoidInSideSuit()) << "South holds no diamond";
    NorthOnLead("AKQJ.AKQ.65.6543", ".765432.987.9872");
    EXPECT_FALSE(PartnerVoidInSideSuit()) << "a void in trumps does not count";
}

TEST(DeclarerSuitChoiceTests, TwoSuitsDealtTheTopHonours)
{
    // Hearts A-K-Q with the jack and ten out, and clubs A-K-Q too.
    NorthOnLead("65.AK5.AQ5.65432", "987.Q32.K32.987");
    EXPECT_TRUE(TwoTopHonourSuitsJTOut());
    // Clubs without the queen: only one such suit.
    NorthOnLead("65.AK5.A54.65432", "987.Q32.K32.987");
    EXPECT_FALSE(TwoTopHonourSuitsJTOut());
}

TEST(DeclarerSuitChoiceTests, RhoOutScanPutsTheChosenSuitBack)
{
    NorthOnLead("65.AK5.AQ5.65432", "987.Q32.K32.987");
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(FindSuitRhoOutPartnerVoid());
    EXPECT_EQ(ChosenSuit, kDiamonds);
}
