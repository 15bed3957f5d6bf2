// The competitive fourth call's main chain, from fixed hands after fixed
// auctions (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct MainChainRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    i32 Dealer;
    char Kind;        // 'B' a bid, 'P' the pass, 'M' a call made, '-' none
    WideChar Strain;  // for a bid
    WideChar Level;   // Auction.NewLevel for a bid, 0 unchecked
    WideChar AgreedAfter = 0;  // the side's agreed strain after, 0 unchecked
};

void PrintTo(const MainChainRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class CompetitiveMainChain : public ::testing::TestWithParam<MainChainRow> {};

TEST_P(CompetitiveMainChain, DecidesByTheRuleNamed)
{
    const MainChainRow& row = GetParam();
    PrefsRestore restore;
    Prefs.Advanced = 1;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetSideFlag(false);
    CallFlags[1] = false;
    const i32 before = RecordedCallCount();
    Auction.NewLevel = '9';
    bool bidReady = false, passWanted = false, callMade = false;
    WideChar strain = 'b';
    CompetitiveFourthCallDecider(bidReady, passWanted, callMade, strain);
    char kind = '-';
    if (passWanted) kind = 'P';
    else if (callMade) kind = 'M';
    else if (bidReady) kind = 'B';
    EXPECT_EQ(kind, row.Kind);
    if (row.Kind == 'B') {
        EXPECT_EQ(strain, row.Strain);
        if (row.Level != 0) {
            EXPECT_EQ(Auction.NewLevel, row.Level);
        }
    }
    if (row.AgreedAfter != 0) {
        EXPECT_EQ(SideAgreedSuit(), row.AgreedAfter);
    }
    EXPECT_EQ(RecordedCallCount() - before, kind == 'M' ? 1 : 0);
}

// South (a passed hand) deals; North opens 1S, East overcalls 2C, North
// bids 2D, South a new suit at the three level and West 4C.
const std::vector<std::string> kTheirFourOverPartnersNewSuit = {"P", "P", "1S", "2C", "P", "P", "2D", "P", "3H", "4C"};
// North opens 1S, South responds 2C, North rebids 2D and South bids 3H.
const std::vector<std::string> kPartnersThreeLevelNewSuit = {"1S", "P", "2C", "P", "2D", "P", "3H", "P"};
// North opens 1D, East overcalls 1S, South bids 2C, North 2D, South 2NT.
const std::vector<std::string> kPartnersTwoNotrump = {"1D", "1S", "2C", "P", "2D", "P", "2N", "P"};

const MainChainRow kRows[] = {
    // The passed partner's new suit over their four-level bid: the pass
    // stands; no penalty double replaces it.
    {"PassedPartnersNewSuitStandsHigh", "AKJ32.32.KQJT.32", kTheirFourOverPartnersNewSuit, 3, 'P', 'b', 0},
    // Partner's new three-level suit: the preference to partner's first
    // suit, agreed, or notrump with more cards in the last suit.
    {"PreferenceToPartnersFirstSuit", "AKJ32.32.Q32.KQ2", kPartnersThreeLevelNewSuit, 1, 'B', 'c', 0, 'c'},
    {"NotrumpWithMoreCardsInTheLastSuit", "AKJ3.Q32.32.KQ32", kPartnersThreeLevelNewSuit, 1, 'B', 't', 0, 'b'},
    // Partner's 2NT with their suit stopped: 3NT; without the stopper the
    // closing step passes.
    {"ThreeNotrumpWithTheirSuitStopped", "KJ2.A32.32.AQ432", kPartnersTwoNotrump, 1, 'B', 't', '3'},
    {"NoStopperLeavesTwoNotrump", "432.AQ2.K2.AQ432", kPartnersTwoNotrump, 1, 'P', 'b', 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveMainChain, ::testing::ValuesIn(kRows), RowNameOf<MainChainRow>);

} // namespace
