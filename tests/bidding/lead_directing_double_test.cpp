// The lead-directing double's two services: the search for a void in a suit
// the dummy-to-be bid, and the double that records the suit asked for
// (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/entry_calls.h"
#include "bidding/common/lead_directing_doubles.h"
#include "core/bid_memory.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East opens 1H and bids 2D over North's double; West competes in clubs.
// North acts with the contract at 3C.
const std::vector<std::string> kEastBidTwoSuits = {"1H", "P", "P", "X", "2D", "2S", "3C"};

struct VoidRow {
    const char* Name;
    const char* Hand;
    WideChar Dummy;
    bool Found;
    i32 Suit;  // the suit recorded; the previous value (kClubs) when none is found
};

void PrintTo(const VoidRow& row, std::ostream* os) { *os << row.Name; }

class VoidForLeadDirDbl : public ::testing::TestWithParam<VoidRow> {};

TEST_P(VoidForLeadDirDbl, TakesTheFirstQualifyingVoid)
{
    const VoidRow& row = GetParam();
    SetUpTurn(row.Hand, kEast, kEastBidTwoSuits);
    DummyLetter = row.Dummy;
    LeadDirSuit = {kClubs, 1};
    EXPECT_EQ(FindVoidForLeadDirDbl(), row.Found) << row.Name;
    EXPECT_EQ(LeadDirSuit.Suit, row.Suit) << row.Name;
    EXPECT_EQ(LeadDirSuit.Kind, 0) << row.Name;
}

const VoidRow kVoidRows[] = {
    {"void in both of dummy's suits: hearts comes before diamonds", "AKQ5432..AKQJ32.", 'E', true, kHearts},
    {"void in dummy's diamonds only", "AKQ54.A2.AKQJ32.", 'E', true, kDiamonds},
    {"void in dummy's hearts only", "AKQ543..AKQJ32.A", 'E', true, kHearts},
    {"the suits were bid by the other opponent: nothing, the suit is kept", "AKQ5432..AKQJ32.", 'W', false,
     kClubs},
    {"no void in a suit of theirs: nothing", "AKQ543.2.AKQJ3.2", 'E', false, kClubs},
};

INSTANTIATE_TEST_SUITE_P(LeadDirectingDouble, VoidForLeadDirDbl, ::testing::ValuesIn(kVoidRows));

TEST(LeadDirectingDouble, AVoidInTheContractStrainDoesNotCount)
{
    // East's diamonds are now the contract: only hearts qualifies.
    SetUpTurn("AKQ5432..AKQJ32.", kEast, {"1H", "P", "P", "X", "2D"});
    DummyLetter = 'E';
    EXPECT_TRUE(FindVoidForLeadDirDbl());
    EXPECT_EQ(LeadDirSuit.Suit, kHearts);

    SetUpTurn("AKQJ5432.2.AKQJ.", kEast, {"1H", "P", "P", "X", "2D"});
    DummyLetter = 'E';
    EXPECT_FALSE(FindVoidForLeadDirDbl());
}

TEST(LeadDirectingDouble, DoublesAndRecordsTheSidesLastCall)
{
    SetUpTurn("AKQ5432..AKQJ32.", kEast, kEastBidTwoSuits);
    LeadDirDbl = false;
    bool done = false;
    MakeLeadDirectingDouble(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_TRUE(LeadDirDbl);
    EXPECT_EQ(LeadDirDblBid.Level, 2);
    EXPECT_EQ(LeadDirDblBid.Suit, kSpades);
}

TEST(LeadDirectingDouble, AfterPartnersPassTheRecordedSuitIsNone)
{
    // South passed East's 1H; West raised. The side's last call is a pass.
    SetUpTurn("AKQ5432..AKQJ32.", kEast, {"1H", "P", "2H"});
    bool done = false;
    MakeLeadDirectingDouble(done);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_EQ(LeadDirDblBid.Level, 0);
    EXPECT_EQ(LeadDirDblBid.Suit, -1);
}

} // namespace
