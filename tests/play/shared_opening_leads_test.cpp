// The card the opening lead takes from a chosen suit, and the lead in the
// suit partner showed, on fixed hands. East leads; North declares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/opening_lead/shared_leads.h"
#include "tests/support/opening_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(OpeningLeadCardInSuit, CardByHoldingAndContract)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;  // the suit led is hearts
        std::vector<std::string> Opp;
        bool Basic;
        const char* Want;  // "none" when no holding fits
    } cases[] = {
        {"A-K-J-10 against a suit: the king", "4s", "432.AKJT.5432.32", {}, false, "HK"},
        {"A-K-J-10 against notrump: the ace", "3t", "432.AKJT.5432.32", {}, false, "HA"},
        {"A-K-J-8 against notrump: the ace", "3t", "432.AKJ8.5432.32", {}, false, "HA"},
        {"K-Q-8-5-3 against notrump: the fourth", "3t", "432.KQ853.432.32", {}, false, "H5"},
        {"K-Q-10-5-3 against notrump: the king", "3t", "432.KQT53.432.32", {}, false, "HK"},
        {"K-Q-10-9-3 against notrump: the queen", "3t", "432.KQT93.432.32", {"1D N"}, false, "HQ"},
        {"K-Q-10-9-3 at the Basic level: the king", "3t", "432.KQT93.432.32", {"1D N"}, true, "HK"},
        {"K-Q-10-9-3 after their notrump opening: the king", "3t", "432.KQT93.432.32", {"1T N"}, false, "HK"},
        {"Q-J-7-4-2 against a suit: the four", "4s", "432.QJ742.432.32", {}, false, "H4"},
        {"Q-J-7-4-2 against notrump: the four", "3t", "432.QJ742.432.32", {}, false, "H4"},
        {"J-10-7-4-2 not agreed: the four", "4s", "432.JT742.432.32", {}, false, "H4"},
        {"J-10-8-7-3 against notrump: the jack", "3t", "432.JT873.432.32", {}, false, "HJ"},
        {"J-10-8-6-3 against notrump: the six", "3t", "432.JT863.432.32", {}, false, "H6"},
        {"a singleton against a suit", "4s", "5432.7.65432.432", {}, false, "H7"},
        {"three small: no holding fits", "4s", "5432.752.5432.32", {}, false, "none"},
        {"J-x-x-x longest against notrump: none", "3t", "432.J752.K32.432", {}, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East, c.Opp);
        Prefs.Basic = c.Basic ? 1 : 0;
        CurSuit = kHearts;
        CurCardIdx = 0;
        bool done = false;
        ChooseLeadCardInSuit(done);
        EXPECT_EQ(CurSuit, kHearts) << "the suit is never changed";
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
    }
}

TEST(OpeningLeadCardInSuit, JackTenFromTheAgreedSuit)
{
    EastLeads("4s", "432.JT742.432.32");
    AgreedStrainEW = 'h';
    CurSuit = kHearts;
    bool done = false;
    ChooseLeadCardInSuit(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CardOf(CurSuit, CurCardIdx), "HJ");
}

TEST(OpeningLeadInPartnersSuit, PartnersSuitOrABetterLead)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* East;
        std::string Side;  // East-West's first bid
        const char* Want;
    } cases[] = {
        {"touching honours in partner's suit", "4s", "432.KQ2.5432.432", "1H W", "HK"},
        {"four small in partner's suit", "4s", "Q2.8642.QT32.543", "1H W", "H6"},
        {"K-J-x gives way to an unbid doubleton", "4s", "5432.KJ2.5432.32", "1H W", "D3"},
        {"no suit from partner: a side Q-J-10", "4s", "432.QJT2.5432.32", "", "HQ"},
        {"no suit from partner: Q-J-10 of trumps does not count", "4s", "QJT2.432.5432.32", "", "none"},
        {"no suit from partner, nothing headed: undecided", "4s", "5432.432.5432.32", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EastLeads(c.Contract, c.East, {"1S N", "4S S"}, {kSpades}, c.Side);
        bool done = false;
        LeadPartnersSuit(done);
        EXPECT_EQ(done ? CardOf(CurSuit, CurCardIdx) : "none", c.Want);
        EXPECT_EQ(ChosenCardIdx, CurCardIdx) << "the slot is copied on the way out";
    }
}

TEST(OpeningLeadSharedTests, PartnersDoubletonTouchingFourAndCueBids)
{
    EastLeads("4s", "432.T2.K5432.432", {"1S N"}, {kSpades}, "1C W");
    Auction.SavedCallAEW = Call("2H W");  // partner's second bid: hearts
    DealState.SecondBidEW = Call("2H W");
    ChosenSuit = 0;
    EXPECT_TRUE(PartnerSecondSuitDoubleton());
    EXPECT_EQ(ChosenSuit, kHearts);

    EastLeads("4s", "KQ32.2.A5432.432", {"1S N"}, {kSpades});
    EXPECT_EQ(FindUnbidTouchingFour(), 0) << "spades are bid";
    EastLeads("4h", "KQ32.2.A5432.432", {"1H N"}, {kHearts});
    EXPECT_EQ(FindUnbidTouchingFour(), kSpades);

    EastLeads("6s", "432.T2.K5432.432");
    EXPECT_FALSE(OppsAskedOrAllSuitsCued());
    DealState.SlamStageNS = '2';
    EXPECT_TRUE(OppsAskedOrAllSuitsCued()) << "the opponents asked for aces";
    DealState.SlamStageNS = 0;
    UncuedSuits = {false, false, false, false};
    EXPECT_TRUE(OppsAskedOrAllSuitsCued()) << "every suit cue-bid";
}
