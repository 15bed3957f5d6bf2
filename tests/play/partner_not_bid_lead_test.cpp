// The opening lead when the leader's partner has not bid: the suit finders
// and the questions about the hand and the auction, and the first rules of
// the lead, on fixed deals. East leads against North-South, North
// declaring; the opponents' bids are North-South's.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/opening_lead/opening_lead.h"
#include "play/opening_lead/partner_not_bid_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;


TEST(OpeningLeadSuitFinders, FindTheSuitAndItsCard)
{
    struct Case {
        const char* Name;
        const char* East;
        std::vector<i32> Bid;  // the opponents' suits
        i32 ChosenOnEntry;
        std::function<bool()> Find;
        const char* Want;  // the card, "none" when nothing is found
    } cases[] = {
        {"J-10-x unbid: the jack", "JT5.K432.Q32.432", {}, 0, FindUnbidJTx, "SJ"},
        {"J-10-x in a bid suit does not count", "JT5.K432.Q32.432", {kSpades}, 0, FindUnbidJTx, "none"},
        {"J-10-x of four cards does not count", "JT54.K43.Q32.432", {}, 0, FindUnbidJTx, "none"},
        {"10-9-x major: the ten", "T95.JT4.Q32.5432", {}, 0, FindUnbidMajorTenSeq, "ST"},
        {"first of three small in the dealt hand: the middle", "952.Q432.873.K32", {}, 0, FindUnbidThreeSmall, "S5"},
        {"last of three small: clubs after spades", "952.Q432.873.K32", {}, 0, FindLastUnbidThreeSmall, "C7"},
        {"touching majors: the last one wins", "KQ5.QJ4.5432.432", {}, 0, FindMajorTouchingTop, "HQ"},
        {"touching majors: the suit chosen on entry is skipped", "KQ5.QJ4.5432.432", {}, kHearts,
         FindMajorTouchingTop, "SK"},
        {"last top sequence", "QJT.KQJ2.432.432", {}, 0, FindLastTopSequence, "HK"},
        {"a top sequence needs three touching cards", "QJ9.KQT2.432.432", {}, 0, FindLastTopSequence, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("4s", c.East, {}, c.Bid);
        ChosenSuit = c.ChosenOnEntry;
        CurCardIdx = 0;
        const bool found = c.Find();
        EXPECT_EQ(found ? ChosenCard() : "none", c.Want);
        if (!found) {
            EXPECT_EQ(ChosenSuit, c.ChosenOnEntry) << "a finder that finds nothing leaves the suit alone";
        }
    }
}

TEST(OpeningLeadSuitFinders, SuitsByLengthAndAuction)
{
    EastLeads("4s", "Q432.K432.32.432", {}, {kHearts});
    EXPECT_EQ(SoleUnbidFourCardSuit(), kSpades) << "hearts are bid, the minors short";
    EastLeads("4s", "Q432.K432.32.432");
    EXPECT_EQ(SoleUnbidFourCardSuit(), 0) << "two unbid four-card suits";

    EastLeads("4s", "KQ8765.J432.Q2.2");
    EXPECT_EQ(SecondLongestSuit(), kHearts);
    EastLeads("4s", "KQ8765.J43.Q32.2");
    EXPECT_EQ(SecondLongestSuit(), 0) << "hearts and clubs are equally long";
    EastLeads("4s", "KQ87.J432.Q32.T2");
    EXPECT_EQ(SecondLongestSuit(), 0) << "no strictly longest suit";

    EastLeads("4h", "AKQ76.T32.Q32.93");
    EXPECT_EQ(LowThreeCardSideSuit(), kHearts) << "diamonds are too short; hearts come before clubs";
    EastLeads("4h", "AKQ76.T32.Q2.932");
    EXPECT_EQ(LowThreeCardSideSuit(), kDiamonds) << "diamonds are scanned first";
}

TEST(OpeningLeadSuitFinders, LowCardInAnotherSuitAndTheSecondSuitBeforeNotrump)
{
    // The opponents bid 1C, 1D; hearts are chosen: a suit above diamonds.
    EastLeads("3t", "9432.KQJ2.Q32.32", {"1C N", "1D S"}, {kClubs, kDiamonds});
    ChosenSuit = kHearts;
    ASSERT_TRUE(FindLowCardOtherSuit('d'));
    EXPECT_EQ(ChosenCard(), "S2") << "not hearts, clubs or diamonds: the lowest spade";
    ChosenSuit = kClubs;
    EXPECT_FALSE(FindLowCardOtherSuit('d')) << "clubs rank below diamonds";

    // 1H - 2C - 2H - 2S(?) - 2NT: hearts agreed, clubs their second suit.
    EastLeads("3t", "9432.KQJ2.Q32.32", {"1H N", "2C S", "2H N", "3H S", "3T N"});
    AgreedStrainNS = 'h';
    EXPECT_TRUE(OppSecondSuitBeforeNT());
    EXPECT_EQ(ChosenSuit, kClubs);
    EastLeads("3t", "9432.KQJ2.Q32.32", {"1H N", "2C S", "2H N", "3H S", "4T N"});
    AgreedStrainNS = 'h';
    ChosenSuit = 0;
    EXPECT_FALSE(OppSecondSuitBeforeNT()) << "notrump at the four level";
    EXPECT_EQ(ChosenSuit, 0);
}

TEST(PartnerNotBidLeadTests, CardInTheChosenSuit)
{
    struct Case {
        const char* Name;
        const char* East;  // the suit chosen is hearts
        const char* Contract;
        const char* Want;
    } cases[] = {
        {"Q-J-x-x-x: the queen, touching", "432.QJ432.432.32", "4s", "HQ"},
        {"J-x: the jack", "5432.J2.5432.432", "4s", "HJ"},
        {"Q-x: the low one", "5432.Q2.5432.432", "4s", "H2"},
        {"K-x: the low one", "5432.K2.5432.432", "4s", "H2"},
        {"9-7-5-3-2: the fourth", "432.97532.432.32", "4s", "H3"},
        {"9-7-5: the lowest", "5432.975.5432.32", "4s", "H5"},
        {"A-x-x against a suit: the ace", "5432.A75.5432.32", "4s", "HA"},
        {"A-x-x against notrump: the lowest", "5432.A75.5432.32", "3t", "H5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East);
        ChosenSuit = kHearts;
        LeadCardInChosenSuit();
        EXPECT_EQ(CurSuit, kHearts);
        EXPECT_EQ(CardOf(CurSuit, CurCardIdx), c.Want);
    }
}

TEST(PartnerNotBidLeadTests, TrumpLeads)
{
    struct Case {
        const char* Name;
        const char* East;  // trumps are spades
        const char* TopOrLow;
        const char* SecondOrFourth;
    } cases[] = {
        {"9-6-2: the middle one", "962.K432.5432.32", "S6", "S6"},
        {"J-10-4: the top of touching trumps", "JT4.K432.5432.32", "SJ", "ST"},
        {"five trumps: the fourth", "98643.K43.543.32", "S9", "S4"},
        {"8-6-4-2: the lowest", "8642.K43.543.432", "S2", "S2"},
        // A seeded deal once sent this lead to the card guard: slot 2 of a
        // singleton trump.
        {"a lone trump is led as it is", "9.KJT8.A987.K964", "S9", "S9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("4s", c.East);
        TNotBidValues v;
        FixNotBidValues(v);
        bool done = false;
        LeadTrumpTopOrLow(v, done);
        EXPECT_TRUE(done);
        EXPECT_EQ(ChosenCard(), c.TopOrLow);
        done = false;
        LeadTrumpSecondOrFourth(v, done);
        EXPECT_TRUE(done);
        EXPECT_EQ(ChosenCard(), c.SecondOrFourth);
    }
}

TEST(PartnerNotBidLeadTests, NoTrumpToLeadLeavesTheChoice)
{
    EastLeads("4s", ".KJT8.A9876.K964");
    TNotBidValues v;
    FixNotBidValues(v);
    ChosenSuit = kHearts;
    CurCardIdx = 2;
    bool done = false;
    LeadTrumpSecondOrFourth(v, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenCard(), "HJ") << "the second heart stays chosen";
}

TEST(PartnerNotBidLeadTests, ShortUnbidSuits)
{
    struct Case {
        const char* Name;
        const char* East;
        bool AllowQueen;
        i32 Mode;
        i32 Want;  // the suit found, 0 for none
    } cases[] = {
        {"Q-x with the queen allowed", "5432.Q2.K5432.32", true, 2, kHearts},
        {"K-x is too high", "5432.K2.Q5432.32", true, 2, kDiamonds},
        {"10-x without the queen", "5432.T2.K5432.32", false, 2, kHearts},
        {"J-x without the queen is too high", "5432.J2.K5432.Q2", false, 2, 0},
        {"a singleton jack", "5432.J.K5432.432", false, 1, kHearts},
        {"a singleton queen is too high", "5432.Q.K5432.432", false, 1, 0},
        {"trumps never count", "52.Q5432.K5432.2", false, 1, kDiamonds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("4s", c.East);
        TNotBidValues v;
        FixNotBidValues(v);
        bool done = false;
        CurSuit = kClubs;
        const bool found = FindUnbidShortSuit(v, c.AllowQueen, c.Mode, done);
        EXPECT_EQ(found ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(done, found);
        EXPECT_EQ(CurSuit, kClubs) << "the suit cursor comes back";
        if (found) {
            EXPECT_EQ(LeadRanksOf(kEast, c.Want)[0], Hands[kEast][c.Want][1].Rank) << "the top card is noted as led";
        }
    }
}

TEST(PartnerNotBidLeadTests, SwitchToTheWeakerEqualSuit)
{
    struct Case {
        const char* Name;
        const char* East;
        i32 Chosen;
        std::vector<i32> Bid;
        i32 Want;  // ChosenSuit afterwards
    } cases[] = {
        {"hearts to spades topped by the nine", "9432.Q432.AK2.32", kHearts, {}, kSpades},
        {"not to spades topped by the queen", "Q432.9432.AK2.32", kHearts, {}, kHearts},
        {"not to a bid suit", "9432.Q432.AK2.32", kHearts, {kSpades}, kHearts},
        {"clubs with spades: no such row", "9432.AK2.Q432.32", kClubs, {}, kClubs},
        {"spades to clubs", "Q432.AK2.9432.32", kSpades, {}, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("4d", c.East, {}, c.Bid);
        ChosenSuit = c.Chosen;
        EXPECT_EQ(SwitchToWeakerEqualSuit(), c.Want != c.Chosen);
        EXPECT_EQ(ChosenSuit, c.Want);
    }
}

TEST(PartnerNotBidLeadTests, WhatTheDummyAndTheDeclarerBid)
{
    // North (declarer) opened 1C, South (dummy) 1H, North 1S, South 4S.
    EastLeads("4s", "432.K432.Q32.432", {"1C N", "1H S", "1S N", "4S S"}, {kClubs, kHearts, kSpades});
    EXPECT_FALSE(DummyNeverBidTrumps()) << "the dummy raised spades with its fourth bid";
    EXPECT_TRUE(IsDeclarerSuit('c'));
    EXPECT_TRUE(IsDeclarerSuit('s'));
    EXPECT_FALSE(IsDeclarerSuit('h')) << "hearts were the dummy's";
    EXPECT_FALSE(IsDeclarerSuit('d'));
    EastLeads("4s", "432.K432.Q32.432", {"1C N", "1H S", "1S N", "4S N"}, {kClubs, kHearts, kSpades});
    EXPECT_TRUE(DummyNeverBidTrumps());
}

TEST(PartnerNotBidLeadTests, UncuedSuitsTheDeclarerDidNotBid)
{
    // 1C by North, 1H by South, 4H by North: hearts trumps. Spades and
    // diamonds both qualify; spades are scanned last and win.
    EastLeads("4h", "Q432.K4.Q32.9432", {"1C N", "1H S", "4H N"}, {kClubs, kHearts});
    bool done = false;
    LeadUncuedOrDummySuit(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CardOf(CurSuit, CurCardIdx), "S2");
    // With every side suit cue-bid, the dummy's suit is chosen, undecided.
    EastLeads("4h", "Q432.K4.Q32.9432", {"1C S", "1H N", "4H S"}, {kClubs, kHearts});
    DummyLetter = 'S';
    UncuedSuit(kSpades) = UncuedSuit(kDiamonds) = UncuedSuit(kClubs) = false;
    done = false;
    LeadUncuedOrDummySuit(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(ChosenSuit, kClubs) << "the dummy opened clubs";
}

TEST(PartnerNotBidLeadTests, VoidSuitForPartnersReturn)
{
    struct Case {
        const char* Name;
        const char* East;
        std::vector<std::string> Opp;
        i32 Want;
    } cases[] = {
        {"long spades, void in clubs", "KQJ8765.T432..32", {"1H N", "2D S"}, kClubs},
        {"clubs bid second: no first choice", "KQJ8765.T432..32", {"1H N", "2C S"}, 0},
        {"long clubs, void in diamonds", "32.T432.KQJ8765.", {"1H N", "2S S"}, kDiamonds},
        {"no strictly longest suit", "KQJ876.T43265..2", {"1H N"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads("4h", c.East, c.Opp);
        EXPECT_EQ(PreferredVoidSuit(), c.Want);
    }
}

TEST(PartnerNotBidOpeningLead, ConventionalAndTrumpLeads)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::string Side;           // East-West's first bid
        WideChar Agreed;            // the opponents' agreed strain
        bool Splinter;              // North splintered in clubs, partner doubled
        bool OppVul;
        const char* Want;           // the card led, "none" when undecided
        i32 DefSuit;                // the defenders' noted suit afterwards
        bool DefMark;
    } cases[] = {
        {"splinter doubled: the top diamond", "4s", "432.9432.32.KQ32", {"1S S", "3C N"}, "", 's', true, false,
         "DK", kDiamonds, true},
        {"splinter doubled: the lowest diamond", "4s", "432.9432.32.J932", {"1S S", "3C N"}, "", 's', true, false,
         "D2", kDiamonds, true},
        {"splinter doubled, unfavourable: the short doubleton instead", "4s", "432.9432.32.J932", {"1S S", "3C N"},
         "", 's', true, true, "C3", 0, false},
        {"A-x of trumps against five of the preempt suit", "5s", "A2.K5432.5432.32", {"3S N"}, "4H W", 's', false,
         false, "S2", kSpades, true},
        {"three small trumps after the raise to four", "4s", "832.K543.5432.32", {"1S N", "4S S"}, "2H E", 's',
         false, false, "S2", kSpades, false},
        {"the side silent: no trump lead, the short doubleton", "4s", "832.K543.5432.32", {"1S N", "4S S"}, "", 's',
         false, false, "D3", 0, false},
        {"low in the third suit: the lowest trump", "2d", "432.QJ2.5432.T92", {"1C N", "1H S", "2D N"}, "", 'b',
         false, false, "D2", 0, false},
        {"low in the third suit: the top of three touching", "2d", "432.Q32.5432.JT9", {"1C N", "1H S", "2D N"}, "",
         'b', false, false, "DJ", 0, false},
        {"a singleton ace in an unbid suit", "4s", "432.A.Q5432.5432", {"2S N", "4S S"}, "", 's', false, false, "HA",
         0, false},
        {"a singleton with an honour in trumps: led later, with few points", "4s", "T32.A.Q5432.5432",
         {"2S N", "4S S"}, "", 's', false, false, "HA", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East, c.Opp, {}, c.Side);
        AgreedStrainNS = c.Agreed;
        if (c.Splinter) {
            SplinterBid = TSplinterRec{'N', 'c'};
            LeadDirDblBid = TLeadDirDblBid{3, kClubs};
        }
        Auction.VulNS = c.OppVul;
        bool done = false;
        OpeningLdPartnerNotBid(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
        if (done) {
            EXPECT_EQ(CurSuit, ChosenSuit) << "the card is played from the chosen suit";
        }
        EXPECT_EQ(LeadPlan.DefSuit, c.DefSuit);
        EXPECT_EQ(LeadPlan.DefMark, c.DefMark);
        if (c.DefSuit != 0 && !c.Splinter) {
            EXPECT_EQ(PlanSuits[1], c.DefSuit);
        }
    }
}

TEST(PartnerNotBidOpeningLead, HonourSequencesAndSwitches)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::vector<std::string> Opp;
        std::vector<i32> Bid;  // the auction suits
        WideChar Agreed;       // the opponents' agreed strain
        bool Advanced;
        i32 TotalPoints;
        const char* Want;  // the card led, "none" when undecided
    } cases[] = {
        {"A-K-x-x: the ace", "4s", "432.AK32.5432.32", {"1S N", "4S S"}, {kSpades}, 'b', true, 10, "HA"},
        {"bare A-K at the Advanced level: the king", "4s", "5432.AK.5432.432", {"1S N", "4S S"}, {kSpades}, 'b',
         true, 10, "HK"},
        {"bare A-K otherwise: the ace", "4s", "5432.AK.5432.432", {"1S N", "4S S"}, {kSpades}, 'b', false, 10, "HA"},
        {"A-K-x gives way to an unbid K-Q-J", "4h", "AK3.432.KQJ2.432", {"1H N", "4H S"}, {kHearts}, 'b', true, 10,
         "CK"},
        {"K-Q-J with two good trumps at four: the higher trump", "4s", "Q2.KQJ3.5432.432",
         {"1C N", "1S S", "2D N", "4S S"}, {kClubs, kSpades, kDiamonds}, 's', true, 10, "SQ"},
        {"Q-J-10 gives way to a K-Q-x-x suit", "4s", "432.QJT2.KQ32.32", {"1S N", "4S S"}, {kSpades}, 'b', true, 10,
         "CK"},
        {"K-Q-x unbid at four: the king", "4s", "432.KQ3.KQ2.5432", {"1S N", "4S S"}, {kSpades}, 'b', true, 10, "HK"},
        {"K-Q-x bid: the scan stops there; the top of four small", "4s", "432.KQ3.KQ2.5432",
         {"1S N", "2H S", "4S N"}, {kSpades, kHearts}, 'b', true, 10, "D5"},
        {"king doubleton with the bare trump ace", "4s", "A2.K2.5432.65432", {"1S N", "4S S"}, {kSpades}, 'b', true,
         10, "HK"},
        {"king doubleton, too few points: four touching in the long suit", "4s", "A2.K2.5432.65432",
         {"1S N", "4S S"}, {kSpades}, 'b', true, 9, "D6"},
        {"K-Q-J unbid against a slam", "6s", "432.KQJ2.5432.32", {"1H N", "6S S"}, {kSpades}, 'b', true, 10, "HK"},
        {"K-Q-J in their suit against a slam: undone for the short doubleton", "6s", "432.KQJ2.5432.32",
         {"1H N", "6S S"}, {kHearts, kSpades}, 'b', true, 10, "D3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East, c.Opp, c.Bid);
        AgreedStrainNS = c.Agreed;
        Prefs.Advanced = c.Advanced;
        TotalPts = c.TotalPoints;
        PlanSuits[1] = 0;
        bool done = false;
        OpeningLdPartnerNotBid(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}

TEST(PartnerNotBidOpeningLead, HigherTrumpIsPlayedAtOnce)
{
    // K-Q-J of hearts is chosen first; the trump lead replaces it and the
    // defenders plan on trumps.
    EastLeads("4s", "Q2.KQJ3.5432.432", {"1C N", "1S S", "2D N", "4S S"}, {kClubs, kSpades, kDiamonds});
    AgreedStrainNS = 's';
    PlanSuits[1] = 0;
    bool done = false;
    OpeningLdPartnerNotBid(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kSpades);
    EXPECT_EQ(ChosenSuit, kHearts) << "the sequence suit stays chosen";
    EXPECT_EQ(PlanSuits[1], kSpades);

    // Three trumps: the sequence is led.
    EastLeads("4s", "Q32.KQJ3.5432.43", {"1C N", "1S S", "2D N", "4S S"}, {kClubs, kSpades, kDiamonds});
    AgreedStrainNS = 's';
    done = false;
    OpeningLdPartnerNotBid(done);
    EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", "HK");
}
