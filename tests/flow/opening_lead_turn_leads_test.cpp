// Opening leads through the deal flow's opening-lead turn on fixed deals
// and auctions: East leads against North's contract, the card played to
// the trick is the one checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/lead_directing_doubles.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "flow/opening_lead_turn.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/predicates.h"
#include "tests/support/opening_lead_fixture.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadTurnLeads, TheCardLedByAuction)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;
        std::string Side;
        const char* Want;  // the card led, or its suit
    } cases[] = {
        {"partner silent: a singleton ace", "4s", "432.A.Q5432.5432", {"2S N", "4S S"}, {kSpades}, "", "HA"},
        {"partner's suit: the top of touching honours", "4s", "432.KQ2.5432.432", {"1S N", "4S S"}, {kSpades},
         "1H W", "HK"},
        {"partner's suit doubled: the lower trump", "4s", "52.432.KQ32.5432", {"1S N", "4S S"}, {kSpades}, "1H W",
         "S2"},
        {"trump ace against their repeated suit: a heart", "4s", "A2.QJ54.AK32.432", {"1S N", "2H S", "3H N"},
         {kSpades, kHearts}, "", "H"},
        {"partner silent: the top of K-Q-J", "4s", "432.KQJ2.5432.32", {"1S N", "4S S"}, {kSpades}, "", "HK"},
        {"notrump: the fourth best of the long suit", "3t", "K9752.Q43.J42.32", {"1T N", "3T S"}, {}, "", "S5"},
        {"against a small slam: the ace of A-K", "6s", "432.AK32.5432.32", {"1S N", "6S S"}, {kSpades}, "", "HA"},
        {"against a grand slam: K-Q-J", "7s", "432.KQJ2.5432.32", {"1S N", "7S S"}, {kSpades}, "", "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseHeadlessPlatform();
        EastLeads(c.Contract, c.East, c.Opp, c.Bid, c.Side);
        if (std::string(c.Name).find("doubled") != std::string::npos) PenaltyDoubledBy(kWest) = true;
        CurrentTrick = {};
        OpeningLeadTurn();
        ASSERT_EQ(CurrentTrick[1].Seat, kEast);
        const TCardRec& card = CurrentTrick[1];
        const std::string led = std::string(1, "SHCD"[card.Suit - 1]) + "23456789TJQKA"[card.Rank - 1];
        // A one-letter want names the suit only.
        EXPECT_EQ(led.substr(0, std::string(c.Want).size()), c.Want);
    }
}

TEST(OpeningLeadTurnLeads, PartnersLeadDirectingDoubleAndTheirThreeNotrump)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        i32 AskedSuit;  // the suit West's lead-directing double asked for, 0 none
        bool WeakTwos;  // North-South play weak two-bids
        const char* Want;
    } cases[] = {
        {"lead-directing double: the top of K-Q", "4s", "432.432.KQ52.432", {"1S N", "2C S", "4S N"}, kClubs, true,
         "CK"},
        {"lead-directing double: low from K-x-x-x", "4s", "432.432.K752.432", {"1S N", "2C S", "4S N"}, kClubs, true,
         "C2"},
        {"their 3NT, weak twos on their card: the first ace", "3t", "432.A32.K9752.32", {"3T N"}, 0, true, "HA"},
        {"their 3NT without weak twos: the fourth best", "3t", "432.A32.K9752.32", {"3T N"}, 0, false, "C5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseHeadlessPlatform();
        EastLeads(c.Contract, c.East, c.Opp, {}, "");
        ConvCards.TwoWeakBidF = c.WeakTwos ? 1 : 0;  // North-South's card
        TkOutDblMade = false;
        LeadDirDbl = c.AskedSuit != 0;
        LeadDirSuit = TLeadDirSuit{c.AskedSuit, 0};
        PenaltyDoubledBy(kWest) = c.AskedSuit != 0;
        CurrentTrick = {};
        OpeningLeadTurn();
        ASSERT_EQ(CurrentTrick[1].Seat, kEast);
        const TCardRec& card = CurrentTrick[1];
        EXPECT_EQ(std::string(1, "SHCD"[card.Suit - 1]) + "23456789TJQKA"[card.Rank - 1], c.Want);
    }
    LeadDirDbl = false;
    LeadDirSuit = TLeadDirSuit{};
    PenaltyDoubledBy(kWest) = false;
    ConvCards.TwoWeakBidF = 1;
}

// Against a part-score doubled below the three level, the leader who made
// the side's first bid, or who made the negative double over partner's
// bid, leads a trump; a redoubled contract is not doubled and leaves the
// lead to the later rules.
TEST(OpeningLeadTurnLeads, ALowTrumpAgainstALowDoubledContractOnly)
{
    struct Case {
        const char* Name;
        const char* Side;     // East-West's first bid
        WideChar NegDoubler;  // the seat that made the negative double, ' ' none
        WideChar By;          // the contract's mark: 'D' doubled, 'Z' redoubled
        const char* Want;
    } cases[] = {
        {"own opening, doubled: the lowest trump", "1H E", ' ', 'D', "S2"},
        {"own opening, redoubled: the top of the bid suit", "1H E", ' ', 'Z', "HK"},
        {"negative double, doubled: the lowest trump", "1H W", 'E', 'D', "S2"},
        {"negative double, redoubled: no trump", "1H W", 'E', 'Z', "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseHeadlessPlatform();
        EastLeads("2s", "532.KQJ2.432.432", {"1S N", "2S N"}, {kSpades, kHearts}, c.Side);
        NegDoubler = c.NegDoubler;
        Auction.Contract.By = c.By;
        DealState.FinalContract = Auction.Contract;
        CurrentTrick = {};
        OpeningLeadTurn();
        ASSERT_EQ(CurrentTrick[1].Seat, kEast);
        const TCardRec& card = CurrentTrick[1];
        const std::string led = std::string(1, "SHCD"[card.Suit - 1]) + "23456789TJQKA"[card.Rank - 1];
        EXPECT_EQ(led.substr(0, std::string(c.Want).size()), c.Want);
    }
    NegDoubler = ' ';
}
