// The opening lead's auction tests, card pickers, the 4-4-4-1 suit, the
// equal-suit choices, and the last rule set on fixed deals: contract,
// the opponents' bids, the leader's hand and the card it leads.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "flow/opening_lead_turn.h"
#include "platform/headless/headless_platform.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"
#include "play/opening_lead/entries.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East leads against a contract North-South play with North declarer;
// `bids` are the opponents' (North-South's) first to fifth bids, written
// "1S N" (level, strain letter, bidder; "T" notrump). The auction suits are given as they were
// collected.
void EastLeads(const char* contract, const std::string& east, const std::vector<std::string>& bids = {},
               std::vector<i32> auctionSuits = {})
{
    Auction = TAuctionRec{};
    DealState = TDealStateRec{};
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    SetContract(contract, kNorth);
    PutHandInPlay(kEast, east);
    TCallRec* cells[5] = {&Auction.FirstBidNS, &DealState.SecondBidNS, &Auction.SavedCallANS, &Auction.SavedCallBNS,
                          &Auction.SavedCallCNS};
    for (size_t k = 0; k < bids.size() && k < 5; ++k) *cells[k] = TCallRec{bids[k][0], static_cast<WideChar>(std::tolower(bids[k][1])), bids[k][3]};
    auctionSuits.resize(4, 0);
    AuctionSuit1 = auctionSuits[0];
    AuctionSuit2 = auctionSuits[1];
    AuctionSuit3 = auctionSuits[2];
    AuctionSuit4 = auctionSuits[3];
    SeatToPlay(kEast);
    CountSuitLengths();
    LoadBidderHCP();
    CurSuit = 0;
    CurCardIdx = 0;
}

std::string CardAtCursors()
{
    if (!IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return "none";
    const i32 r = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[CurSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(OpeningLeadAuctionTests, NaturalBidsOfDeclarerAndDummy)
{
    // North opened 1H, South answered 2C, North rebid 3D; they play 4H.
    EastLeads("4h", "T98.J765.A32.K54", {"1H N", "2C S", "3D N"});
    EXPECT_FALSE(DeclarerBidSideSuit(kHearts)) << "the contract strain never counts";
    EXPECT_TRUE(DeclarerBidSideSuit(kDiamonds));
    EXPECT_FALSE(DeclarerBidSideSuit(kClubs)) << "clubs were dummy's";
    EXPECT_TRUE(DummyBidSideSuit(kClubs));
    TransferDoneF = true;
    EXPECT_FALSE(DummyBidSideSuit(kClubs)) << "after a transfer the dummy's second bid does not count";
    TransferDoneF = false;
}

TEST(OpeningLeadAuctionTests, EditsOfTheAuctionSuits)
{
    EastLeads("4s", "T98.J765.A32.K54", {"1C N", "1H S", "1S N"}, {3, 2, 0, 3});
    DropClubsFromAuctionSuits();
    EXPECT_EQ(AuctionSuit1, 0);
    EXPECT_EQ(AuctionSuit2, 2);
    EXPECT_EQ(AuctionSuit4, 0);
    // The third bid in spades: hearts goes in slot 1 when it is empty...
    AddOtherMajorOfThirdBid();
    EXPECT_EQ(AuctionSuit1, 2);
    // ...and otherwise overwrites slot 2.
    AuctionSuit2 = 4;
    AddOtherMajorOfThirdBid();
    EXPECT_EQ(AuctionSuit2, 2);
}

TEST(OpeningLeadAuctionTests, SuitsTheLeadersSideShowed)
{
    EastLeads("4s", "T98.J7654.A3.K5");
    SideShownSuits = {};
    SideShownSuit(kSpades) = SideShownSuit(kClubs) = SideShownSuit(kDiamonds) = true;
    EXPECT_TRUE(LongestIsOnlyUnshownSuit()) << "hearts, the longest, is the one suit not shown";
    SideShownSuit(kHearts) = true;
    SideShownSuit(kClubs) = false;
    EXPECT_FALSE(LongestIsOnlyUnshownSuit());
    SideShownSuit(kDiamonds) = false;
    EXPECT_EQ(FirstUnshownSuitHeld(), kDiamonds) << "diamonds are scanned before clubs";
}

TEST(OpeningLeadPickers, CardFromAnHonourHolding)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;  // the suit examined is hearts
        const char* Want;
    } cases[] = {
        {"K-Q-J-x: the top", "3t", "5432.KQJ5.432.32", "HK"},
        {"K-Q-J-x-x: no row", "3t", "543.KQJ65.432.32", "none"},
        {"Q-10-x: the bottom", "3t", "5432.QT5.432.432", "H5"},
        {"A-Q-J-x against notrump: the queen", "3t", "5432.AQJ4.432.32", "HQ"},
        {"A-Q-J-x against a suit: the ace", "4s", "5432.AQJ4.432.32", "HA"},
        {"10-9-8: the top of the sequence", "3t", "5432.T98.432.432", "HT"},
        {"J-8-5: the bottom", "3t", "5432.J85.432.432", "H5"},
        {"A-7-5 against a suit: the ace", "4s", "AK2.A75.5432.432", "HA"},
        {"A-7-5 with three small trumps: kept", "4s", "5432.A75.432.432", "none"},
    };
    for (const Case& c : cases) {
        EastLeads(c.Contract, c.East);
        CurSuit = kHearts;
        bool done = false;
        LeadCardFromHonourHolding(done);
        EXPECT_EQ(done ? CardAtCursors() : std::string("none"), c.Want) << c.Name;
    }
}

TEST(OpeningLeadPickers, FourthBestTopOfShortAndClubLeads)
{
    EastLeads("3t", "J52.K8642.Q3.T95");
    CurSuit = kSpades;
    bool done = false;
    EXPECT_TRUE(ChooseFourthBestLead(done));
    EXPECT_EQ(ChosenCardIdx, 3) << "three cards headed by the jack: the bottom";
    CurSuit = kHearts;
    done = false;
    EXPECT_TRUE(ChooseFourthBestLead(done));
    EXPECT_EQ(ChosenCardIdx, 4);
    CurSuit = kClubs;
    done = false;
    EXPECT_TRUE(ChooseFourthBestLead(done));
    EXPECT_EQ(ChosenCardIdx, 1) << "the top of a doubleton";

    EastLeads("3t", "J52.K8642.72.T95");
    LeadClubCard(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CardAtCursors(), "C2") << "x-2 reads as touching at the bottom";
}

TEST(OpeningLeadPickers, TwoSuiterAndTrumpLeads)
{
    EastLeads("3t", "AQ732.KJ954.3.32");
    bool done = false;
    TwoSuiterLead(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenSuit, kHearts) << "the ace stays home; the honour suit without the ace is led";
    EXPECT_EQ(CurCardIdx, 4);

    // Exactly three trumps headed by the king and small: the bottom.
    EastLeads("4s", "K82.Q9543.J32.32");
    done = false;
    TrumpLeadFromShortHonours(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CardAtCursors(), "S2");
    // Three trumps with the king second: the king, and the defenders' plan
    // is the trump suit.
    EastLeads("4s", "AK2.Q9543.J32.32");
    done = false;
    TrumpLeadFromShortHonours(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CardAtCursors(), "SK");
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
}

TEST(OpeningLeadPickers, SuitOfAFourFourFourOneHand)
{
    struct Case {
        const char* Name;
        const char* East;
        bool Stayman;
        std::vector<std::string> Bids;
        i32 Want;
    } cases[] = {
        {"not 4-4-4-1", "KQJ2.83.A765.T93", false, {}, 0},
        {"no rule fits: the suit of most points", "KQJ2.8.A765.T932", false, {}, kSpades},
        {"Stayman answered in diamonds: the minor at once", "K842.Q953.7.AJ64", true, {"1T N", "2C S", "2D N"}, kDiamonds},
        {"three touching honours headed by the ace", "8642.T.AKQ9.7532", false, {}, kClubs},
    };
    for (const Case& c : cases) {
        EastLeads("3t", c.East, c.Bids);
        Auction.StaymanNS = c.Stayman;
        CurSuit = 2;
        EXPECT_EQ(ChooseSuitFromFourFourFourOne(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, 2) << c.Name;
    }
}

TEST(OpeningLeadSuitChoices, EqualLongSuits)
{
    EastLeads("3t", "A432.5.K432.Q432");
    std::string pair;
    EqualLongSuitPair(pair);
    EXPECT_EQ(pair, "sc") << "spades-clubs is tested before spades-diamonds";
    EastLeads("3t", "A432.5.432.K432");
    EqualLongSuitPair(pair);
    EXPECT_EQ(pair, "sd");
    EXPECT_EQ(ChooseBetweenEqualSuits(), kDiamonds) << "ace without the king: the other suit";
    EastLeads("3t", "5.QJT4.KQJ4.432");
    EqualLongSuitPair(pair);
    EXPECT_EQ(pair, "hc");
    EXPECT_EQ(ChooseBetweenEqualSuits(), kClubs) << "the top-three row tests clubs first";
    EastLeads("3t", "A432.K432.5.432");
    Auction.StaymanNS = true;
    EXPECT_EQ(ChooseBetweenEqualSuits(), 0) << "the majors after the opponents' Stayman";
}

TEST(OpeningLeadLastRules, FixedDeals)
{
    struct Case {
        const char* Name;
        const char* Contract;
        std::vector<std::string> Bids;
        std::vector<i32> AuctionSuits;
        const char* East;
        const char* Want;
    } cases[] = {
        {"a long major against notrump: second from A-Q-J", "3t", {}, {}, "AQJ765.43.872.93", "SQ"},
        {"a side singleton against a suit", "4s", {}, {}, "T98.J7654.A32.5", "D5"},
        {"through the opponents' twice-bid suit", "4s", {"1H N", "1S S", "2H N", "4S S"}, {2, 1, 2, 1},
         "T9.8765.KQ3.J742", "H8"},
        {"the bottom card when an ace waits in a lower suit", "4s", {"1H N", "1S S", "2H N", "4S S"}, {2, 1, 2, 1},
         "A9.8765.KQ3.7432", "H5"},
        {"A-x of trumps beside a four-card honour suit: the trump ace", "4s", {"1H N", "1S S", "2H N", "4S S"},
         {2, 1, 2, 1}, "A9.8765.KQ3.J742", "SA"},
        {"fourth best from Q-10-x-x", "4s", {}, {}, "84.QT72.K97.J863", "H2"},
        {"fourth best of a long minor against notrump", "3t", {}, {}, "J84.K53.9.AQ7652", "D6"},
    };
    for (const Case& c : cases) {
        EastLeads(c.Contract, c.East, c.Bids, c.AuctionSuits);
        bool done = false;
        OpeningLeadLastRules(done);
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CurSeat, kEast) << c.Name;
        EXPECT_EQ(CardAtCursors(), c.Want) << c.Name;
    }
}

TEST(OpeningLeadLastRules, TheTurnPlaysTheRulesCardWithoutTheGuard)
{
    UseHeadlessPlatform();
    Auction = TAuctionRec{};
    DealState = TDealStateRec{};
    SetContract("4s", kNorth);
    PutHandInPlay(kNorth, "AKQJ.A32.K32.432");
    PutHandInPlay(kEast, "T98.J7654.A32.5");
    PutHandInPlay(kSouth, "7654.KQ.QJ9.KQJT");
    PutHandInPlay(kWest, "32.T98.T87654.A9");
    SetBidSeatE();
    CurSeat = kEast;
    LoadHandBySuit();
    CountSuitLengths();
    CountBidSeatSuits();
    CurrentTrick = {};
    const long before = CardGuardByPosition.Opening;
    OpeningLeadTurn();
    EXPECT_EQ(CardGuardByPosition.Opening, before);
    EXPECT_EQ(CurrentTrick[1].Seat, kEast);
    EXPECT_EQ(CurrentTrick[1].Suit, kDiamonds);
    EXPECT_EQ(CurrentTrick[1].Rank, kFive);
}
