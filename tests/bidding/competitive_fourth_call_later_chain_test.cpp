// The competitive fourth call's later main-chain rules, from fixed hands
// after fixed auctions (hands are written spades.hearts.clubs.diamonds):
// rows through the decider with what the earlier rounds left (an agreed
// strain, a splinter), and rows through the seat's real dispatcher.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LaterChainRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    char Kind;        // 'B' a bid, 'P' the pass, 'M' a call made, '-' none
    WideChar Strain;  // for a bid
    WideChar Level;   // Auction.NewLevel for a bid ('9' when no rule wrote one), 0 unchecked
    WideChar AgreedBefore = 'b';  // the side's agreed strain the earlier rounds left
    WideChar AgreedAfter = 0;     // the side's agreed strain after, 0 unchecked
    const char* MadeCall = "";    // the call recorded for 'M'
    void (*Setup)() = nullptr;    // further marks the earlier rounds left
};

void PrintTo(const LaterChainRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class CompetitiveLaterChain : public ::testing::TestWithParam<LaterChainRow> {};

TEST_P(CompetitiveLaterChain, DecidesByTheRuleNamed)
{
    const LaterChainRow& row = GetParam();
    PrefsRestore restore;
    Prefs.Advanced = 0;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    SetSideFlag(false);
    CallFlags[1] = false;
    if (row.AgreedBefore != 'b') SetSideAgreedSuit(row.AgreedBefore);
    if (row.Setup) row.Setup();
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
    // Only a call the decider says it made is in the auction.
    EXPECT_EQ(RecordedCallCount() - before, kind == 'M' ? 1 : 0);
    if (row.Kind == 'M') {
        EXPECT_EQ(LastCallText(), row.MadeCall);
    }
}

void NorthSplintered() { SplinterBid.Bidder = 'N'; }
void SupportDoublesOff() { SetConvs({{"SupportDbF", 0}}); }
void TheyAgreedClubs() { AgreedStrainEW = 'c'; }
// North's negative double booked as the side's second call, as the call
// maker books a double: the doubled contract with the double's mark.
void NegativeDoubleBookedSecond() { DealState.SecondBidNS = TCallRec{'1', 'd', 'D'}; }

// South opened 1S, West overcalled 2C; South bid 2H and North raised.
const std::vector<std::string> kPartnerRaisedSecondSuit = {"1S", "2C", "P", "P", "2H", "P", "3H", "P"};
// South opened 1D over North's pass, West overcalled 1H, South cue-bid it
// and North, a passed hand, bid 2NT.
const std::vector<std::string> kPassedPartnersTwoNotrump = {"P", "P", "1D", "1H", "P", "P", "2H", "P", "2N", "P"};
// South opened 1S, West overcalled 2C, North bid 2H; after two passes
// North cue-bid their clubs.
const std::vector<std::string> kPartnersCueBidOfTheirSuit = {"1S", "2C", "2H", "P", "P", "P", "3C", "P"};
// South opened 1C, West overcalled 1S, North bid 2H over it, East raised,
// and North went on to 4D.
const std::vector<std::string> kPartnersFourDiamonds = {"1C", "1S", "2H", "2S", "P", "P", "4D", "P"};
// South opened 1S, North splintered with 4D (dealer South).
const std::vector<std::string> kTheyBidFiveOverTheSplinter = {"1S", "P", "4D", "P", "4S", "5D"};

const LaterChainRow kRows[] = {
    // South doubled their 1C, North made a negative double of 1D and then
    // doubled 2D: three spades, as long as the hearts, are bid, else three
    // hearts.
    {"MajorOverTheirDoubledMinor", "K432.Q32.32.A432", 2, {"1C", "X", "1D", "XN", "1H", "P", "2D", "X", "P"}, 'B',
     's', '9', 'b', 0, "", NegativeDoubleBookedSecond},
    {"HeartsOverTheirDoubledMinor", "32.K432.Q32.A432", 2, {"1C", "X", "1D", "XN", "1H", "P", "2D", "X", "P"}, 'B',
     'h', '9', 'b', 0, "", NegativeDoubleBookedSecond},
    // North opened and bid hearts twice: the raise at the cheapest level.
    {"RaisePartnersRepeatedMajor", "KJ2.Q3.A432.KQ32", 1, {"1C", "P", "P", "1S", "2H", "2S", "P", "P", "3H", "P"},
     'B', 'h', '1', 'b', 'h'},
    // The passed partner's 2NT over their suit: a minimum passes (the
    // notrump raise of the values would follow otherwise).
    {"PassPassedPartnersTwoNotrump", "AQ2.A2.KJ2.KQ432", 3, kPassedPartnersTwoNotrump, 'P', 'b', 0},
    // West, a passed hand, overcalled and East bid too; the passed partner's
    // preference at the two level: the pass, not the raise.
    {"PassPassedPartnersTwoLevelPreference", "A2.K2.KJ32.AQ432", 4,
     {"P", "P", "P", "1D", "1H", "P", "1S", "2C", "P", "2D", "P"}, 'P', 'b', 0},
    // The passed partner's two-level major: the raise at the cheapest level.
    {"RaisePassedPartnersMajor", ".AQ32.KQ32.AK432", 1, {"P", "P", "1D", "1S", "P", "P", "2C", "P", "2H", "P"}, 'B',
     'h', '1', 'b', 'h'},
    // Seven spades, five hearts and the aces: six of the agreed spades.
    {"SixWithSevenFiveAndAces", "AKQ5432.AQ432..", 3, {"1S", "2C", "2S", "3C", "P", "P", "3S", "P"}, 'B', 's', '6',
     's'},
    // Partner raised the second suit; a singleton in their clubs and three
    // aces: the ace ask. With one ace and no trump king: the agreed strain.
    {"AceAskWithSingletonInTheirSuit", "AKJ32.AKQ32.2.A2", 3, kPartnerRaisedSecondSuit, 'B', 't', '4', 'h'},
    {"AgreedStrainWithValues", "AKJ32.QJ432.2.K2", 3, kPartnerRaisedSecondSuit, 'B', 'h', '9', 'h'},
    // Partner's preference to the agreed diamonds at the two level, their
    // spades held: 3NT.
    {"ThreeNotrumpOverRaisedMinor", "AQ2.A2.KQ32.KJ32", 3, {"1D", "1S", "P", "P", "2C", "P", "2D", "P"}, 'B', 't', '3',
     'd'},
    // Partner's cue bid of their suit: notrump with it stopped, else back
    // to partner's hearts, agreed.
    {"NotrumpOverPartnersCueBid", "AKJ32.Q32.K32.32", 3, kPartnersCueBidOfTheirSuit, 'B', 't', 0, 'b', 'b', "",
     SupportDoublesOff},
    {"PartnersSuitOverPartnersCueBid", "AKJ32.Q32.32.K32", 3, kPartnersCueBidOfTheirSuit, 'B', 'h', 0, 'b', 'h', "",
     SupportDoublesOff},
    // The passed partner's 3NT facing six spades and a void: the spades.
    {"LongSuitOverPassedPartnersThreeNotrump", "AKQJ32..32.AKQ32", 1,
     {"P", "P", "1S", "2C", "P", "P", "2D", "P", "3N", "P"}, 'B', 's', '9'},
    // Partner's three-level raise of the agreed hearts and 21 points: game.
    {"GameInAgreedMajor", "A2.AKJ32.KQ2.A32", 3, {"1H", "1S", "2H", "2S", "P", "P", "3H", "P"}, 'B', 'h', '4', 'h'},
    // Partner's five hearts over their preempt; the ace of hearts with
    // small ones and the ace of their clubs: the cue bid of their suit.
    {"CueBidOfTheirSuitWithBothAces", "KQ32.A32.A32.K32", 4, {"3C", "P", "P", "3H", "4C", "4H", "5C", "5H", "P"}, 'B',
     'c', '9', 'h'},
    // Partner's notrump over their suit, the other major and the minor held.
    {"NotrumpOverPartnersTwoNotrump", "AQ2.32.AQ32.AKJ2", 3, {"1D", "1H", "P", "P", "2C", "P", "2N", "P"}, 'B', 't',
     '9'},
    {"ThreeNotrumpOverPartnersOneNotrump", "AQ2.AKJ2.AQ32.32", 3, {"1C", "1D", "P", "P", "1H", "P", "1N", "P"}, 'B',
     't', '3'},
    // Partner's new three-level minor over their raised overcall: back to
    // partner's hearts with three to the queen.
    {"SecondMajorOverPartnersThreeLevelMinor", "32.Q32.AKJ32.K32", 3, {"1C", "1S", "2H", "2S", "P", "P", "3D", "P"},
     'B', 'h', 0, 'b', 'h'},
    // North doubled their weak two, raised South's spades and they went on
    // to game: the agreed spades.
    {"AgreedStrainOverTheirWeakTwoGame", "KQ32.2.AKJ2.AQ32", 4, {"2H", "X", "P", "2S", "3H", "3S", "4H"}, 'B', 's',
     '9', 's'},
    // Partner rebid diamonds at three after their raise; their clubs firmly
    // held: 3NT.
    {"NotrumpOverPartnersRebidMinor", "AKJ32.32.AQ2.432", 3, {"1S", "2C", "2D", "3C", "P", "P", "3D", "P"}, 'B', 't',
     '9', 'b', 0, "", TheyAgreedClubs},
    // The same with a good six-card spade suit and fewer points: the spades.
    {"GoodLongSuitAbovePartners", "AKQJ32.32.32.432", 3, {"1S", "2C", "2D", "2H", "P", "P", "3D", "P"}, 'B', 's',
     '9'},
    // Partner's 2H back in the agreed hearts, five of them here.
    {"RaiseAgreedTwoLevelContract", "A2.KQ432.AKJ2.32", 1, {"1H", "1S", "2C", "P", "2H", "P"}, 'B', 'h', '9', 'h'},
    // The passed partner's second suit, hearts, at the two level: the raise
    // with four and 13 points.
    {"RaisePassedPartnersNewMajor", "Q32.AQ32.AJ32.32", 1, {"P", "P", "1C", "P", "1D", "1S", "P", "P", "2H", "P"}, 'B',
     'h', '9', 'b', 'h'},
    // Partner's four diamonds over their raised overcall, hearts A-Q-x:
    // six hearts. With the other major and the clubs held: back to the
    // opener's clubs, or to partner's hearts with three of them.
    {"SlamInPartnersSecondSuit", "432.AQ2.AKJ32.32", 3, kPartnersFourDiamonds, 'B', 'h', '6', 'b', 'h'},
    {"OpenersSuitOverPartnersFourLevelSuit", "K32.32.AKJ32.Q32", 3, kPartnersFourDiamonds, 'B', 'c', '9', 'b', 'c'},
    {"PartnersMajorOverPartnersFourLevelSuit", "K32.Q32.AKJ32.32", 3, kPartnersFourDiamonds, 'B', 'h', '9', 'b',
     'h'},
    // Partner's cue bid of their suit after their overcall: the long suit
    // (with their suit longest the turn is left to the caller).
    {"LongSuitOverPartnersCueBid", "AKJ32.Q2.32.J432", 1, {"1S", "2C", "3C", "P"}, 'B', 's', '9'},
    // This seat splintered and they bid five over game: the penalty double.
    {"DoubleTheirContractAfterSplinter", "KQ32.A32.AK32.2", 3, kTheyBidFiveOverTheSplinter, 'M', 'b', 0, 's', 0, "X",
     NorthSplintered},
    // Partner's own five-level contract is never doubled: the turn passes.
    {"PartnersContractAfterSplinterNotDoubled", "KQ32.A32.AK32.2", 3, {"1S", "P", "4D", "P", "5S", "P"}, 'P', 'b', 0,
     's', 0, "", NorthSplintered},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveLaterChain, ::testing::ValuesIn(kRows), RowNameOf<LaterChainRow>);

// Rows through the seat's partnership dispatcher: four cards in partner's
// last suit and the values, the contract below the three level: the raise.
struct DispatchRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const DispatchRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class CompetitiveLaterChainDispatch : public ::testing::TestWithParam<DispatchRow> {};

TEST_P(CompetitiveLaterChainDispatch, MakesTheCall)
{
    const DispatchRow& row = GetParam();
    PrefsRestore restore;
    EXPECT_EQ(CallAfter(row.Hand, row.Dealer, row.Calls), row.Expected);
}

const DispatchRow kDispatchRows[] = {
    // Partner's preference to the opener's spades over their clubs.
    {"RaisePreferenceWithFive", "97654.AK.K9.AK93", 3, {"1S", "2C", "P", "P", "2D", "P", "2S", "P"}, "3S"},
    // This seat overcalled 1S and bid clubs over their negative double and
    // 1NT; partner's 2S preference.
    {"RaiseOverTheirNotrump", "AQ986.J62.K7532.", 4, {"1D", "1S", "XN", "P", "1N", "2C", "P", "2S", "P"}, "3S"},
    // This seat opened 1D; partner bid 1S, doubled, and then 2H.
    {"RaiseHeartsAfterTheirDouble", "KQT6.AJ97.T.Q764", 2, {"P", "P", "1D", "P", "1S", "X", "P", "P", "2H", "P"},
     "3H"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompetitiveLaterChainDispatch, ::testing::ValuesIn(kDispatchRows),
                         RowNameOf<DispatchRow>);

} // namespace
