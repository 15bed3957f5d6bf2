// The responder's rebid after partner's major opening and this seat's
// forcing 1NT, from fixed hands after fixed auctions (hands are written
// spades.hearts.clubs.diamonds; North deals and opens, South answered 1NT
// and acts). The decider is called directly: it chooses, its caller calls.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/responder_rebid/entries.h"
#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct RebidRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    // "P" the pass wished, "C" the pass chosen for the caller's later rules,
    // "" nothing decided, else the level and strain chosen ("4s"); '?' for
    // the level when the rule keeps the one the call under construction holds.
    const char* Expected;
    WideChar Agreed = 0;             // the side's agreed strain after it, 0 unchecked
    bool JumpTransfers = true;       // the "JTBF" key
    bool Reverse = false;            // partner's rebid was a reverse
    WideChar OppAgreed = 0;          // the opponents' agreed strain, as their rules record it
    bool PartnerJumped = false;      // partner's rebid was a jump, marked as the opener's rules mark it
};

void PrintTo(const RebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string Outcome(bool done, bool passWanted, WideChar strain)
{
    if (passWanted) return "P";
    if (done) return std::string{Auction.NewLevel, strain};
    if (PassChosenF) return "C";
    return "";
}

class Forcing1NTRebid : public ::testing::TestWithParam<RebidRow> {
protected:
    void TearDown() override { SetConvs({{"JTBF", 1}}); }
};

TEST_P(Forcing1NTRebid, DecidesByTheRuleNamed)
{
    const RebidRow& row = GetParam();
    SetConvs({{"Forcing1NTF", 1}, {"JTBF", row.JumpTransfers ? 1 : 0}, {"MajOnly", 1}});
    const i32 seat = SetUpTurn(row.Hand, 1, row.Calls);
    ReverseMade = row.Reverse;
    if (row.PartnerJumped) MarkSideJumpBid();
    if (row.OppAgreed != 0) {
        ActAs(LhoOf(seat));
        SetSideAgreedSuit(row.OppAgreed);
        ActAs(seat);
    }
    PassChosenF = false;
    Auction.NewLevel = '?';
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    Forcing1NTRebidDecider(done, passWanted, strain);
    EXPECT_EQ(Outcome(done, passWanted, strain), row.Expected)
        << "HCP " << HCP << ", total " << TotalPts << ", adjusted " << AdjPts;
    if (row.Agreed != 0) {
        EXPECT_EQ(SideAgreedSuit(), row.Agreed);
    }
}

const std::vector<std::string> kGame = {"1S", "P", "1N", "P", "4S", "P"};
const std::vector<std::string> kThreeNotrump = {"1S", "P", "1N", "P", "3N", "P"};
const std::vector<std::string> kTwoNotrump = {"1S", "P", "1N", "P", "2N", "P"};
const std::vector<std::string> kJumpShift = {"1S", "P", "1N", "P", "3HJ", "P"};
const std::vector<std::string> kSpadesAgain = {"1S", "P", "1N", "P", "2S", "P"};
const std::vector<std::string> kHeartsReverse = {"1H", "P", "1N", "P", "2S", "P"};
const std::vector<std::string> kTwoHearts = {"1S", "P", "1N", "P", "2H", "P"};
const std::vector<std::string> kHeartsClubs = {"1H", "P", "1N", "P", "2C", "P"};
const std::vector<std::string> kSpadesClubs = {"1S", "P", "1N", "P", "2C", "P"};
const std::vector<std::string> kSpadesDiamonds = {"1S", "P", "1N", "P", "2D", "P"};
const std::vector<std::string> kThreeClubs = {"1S", "P", "1N", "P", "3C", "P"};
// Their diamonds after the forcing 1NT, partner's hearts at three, their
// raise to game.
const std::vector<std::string> kTheirRaise = {"1S", "P", "1N", "2D", "3H", "4D"};

const RebidRow kEarlyRows[] = {
    // Partner's game in the opening suit: an ace cue bid, or the pass.
    {"AceCueBidOverPartnersGame", "K2.A432.5432.432", kGame, "?h", 's'},
    {"NoAcePassesPartnersGame", "K2.Q432.5432.432", kGame, "P"},
    {"JumpShiftLeftToTheCaller", "K2.Q432.5432.432", kJumpShift, ""},
    {"ThreeNotrumpPassed", "K32.Q32.K432.432", kThreeNotrump, "P"},
    // Partner's 2NT without jump transfers.
    {"GameInTheMajorWithThreeCards", "K32.Q32.K432.432", kTwoNotrump, "4s", 's', false},
    {"ThreeNotrumpWithADoubleton", "K2.Q432.K432.432", kTwoNotrump, "1t", 0, false},
    {"LongMinorWithTheJack", "2.432.KJ5432.432", kTwoNotrump, "1c", 0, false},
    {"LongSuitWithAVoid", ".QT5432.5432.432", kTwoNotrump, "1h", 0, false},
    {"NothingPasses", "32.5432.5432.432", kTwoNotrump, "P", 0, false},
    // Partner's 2NT with jump transfers.
    {"NotrumpWithASecondMinor", "2.2.KQ432.Q65432", kTwoNotrump, "?t"},
    {"FourNotrumpWithALongMinor", "K32.A2.KQ432.Q32", kTwoNotrump, "4t"},
    {"GoodSixCardMinorOverTwoNotrump", "2.K32.KQJ432.432", kTwoNotrump, "?c"},
    // A reverse after a heart opening.
    {"GameInTheReverseSuitWithThreeHearts", "K2.Q32.KJ32.Q432", kHeartsReverse, "4s", 's', true, true},
    {"NotrumpWithBothMinorsStopped", "432.2.K432.Q5432", kHeartsReverse, "1t", 0, true, true},
    {"SpadesWithWeakMinors", "432.2.5432.65432", kHeartsReverse, "1s", 's', true, true},
    {"LongClubsAfterTheReverse", "432.32.KJ5432.32", kHeartsReverse, "1c", 0, true, true},
    {"HeartsAgainAfterTheReverse", "5432.32.5432.432", kHeartsReverse, "1h", 'h', true, true},
    // Partner's spades again.
    {"NotrumpWithASmallDoubleton", "T2.A32.K432.Q432", kSpadesAgain, "1t"},
    {"GameRaiseWithThreeSpades", "Q32.A32.K432.Q32", kSpadesAgain, "4s", 's'},
    {"SimpleRaiseWithTwoSpades", "Q2.A32.K432.Q432", kSpadesAgain, "1s", 's'},
    // Partner's jump to game: only the strong seven-card minor bids on.
    {"SevenClubsOverPartnersGame", ".432.KQJT432.432", kGame, "?c", 0, true, false, 0, true},
    {"SevenClubsOverTheRebidSuit", "2.32.KQJT432.432", kSpadesAgain, "?c"},
    {"WeakHandPassesTheRebidSuit", "32.5432.5432.432", kSpadesAgain, "P"},
};

INSTANTIATE_TEST_SUITE_P(Early, Forcing1NTRebid, ::testing::ValuesIn(kEarlyRows), RowNameOf<RebidRow>);

const RebidRow kHigherRows[] = {
    {"TransferWithFiveHearts", "32.KQ432.K32.Q32", kTwoNotrump, "1d"},
    {"RaiseOfTwoNotrump", "K32.Q32.K432.432", kTwoNotrump, "?t"},
    {"TooWeakForAnything", "432.5432.J432.32", kTwoNotrump, ""},
};

INSTANTIATE_TEST_SUITE_P(Higher, Forcing1NTRebid, ::testing::ValuesIn(kHigherRows), RowNameOf<RebidRow>);

const RebidRow kWeakRows[] = {
    {"NotrumpWithTheMinorsStopped", "2.32.K65432.A432", kTwoHearts, "?t"},
    // Short in both majors: the pass wished, ahead of the pass chosen in
    // their competition.
    {"ShortSpadesPassHearts", "2.32.J65432.J432", kTheirRaise, "P", 0, true, false, 'd'},
    {"RaiseHeartsWithFour", "2.K432.Q5432.Q32", kTwoHearts, "?h", 'h'},
    {"SpadesWithTwoAndThreeHearts", "32.432.K5432.Q32", kTheirRaise, "?s", 's', true, false, 'd'},
    {"HeartsWithAGoodDoubleton", "32.QT.K432.K5432", kHeartsClubs, "?h", 'h'},
    {"SpadesWithAStrongDoubleton", "Q2.K5432.K432.32", kSpadesClubs, "?s", 's'},
    {"RaiseDiamondsWithAVoid", ".65432.5432.AK32", kSpadesDiamonds, "?d", 'd'},
    {"PassChosenInTheirCompetition", "32.32.J65432.J43", kTheirRaise, "C", 0, true, false, 'd'},
    {"LongDiamondsOverClubs", "2.32.432.KQ5432", kSpadesClubs, "?d"},
    {"FourDiamondsAndASingletonPass", "2.5432.5432.AKJ2", kSpadesDiamonds, "P"},
    {"SpadesOverTwoClubs", "32.5432.432.5432", kSpadesClubs, "?s", 's'},
    {"FiveClubsAndASingletonPass", "2.5432.65432.432", kSpadesClubs, "P"},
    {"FiveDiamondsRaised", "2.5432.432.65432", kSpadesDiamonds, "?d", 'd'},
    {"SpadesOverTwoDiamondsAheadOfTheRaise", "32.432.J432.AK32", kSpadesDiamonds, "?s", 's'},
    {"ClubsRaisedWithValues", "32.432.KQ32.K432", kThreeClubs, "?c", 'c'},
    {"DoubletonSpadePreference", "32.32.65432.5432", kTwoHearts, "?s", 's'},
    {"NothingToSay", "2.5432.5432.5432", kTwoHearts, "P"},
};

INSTANTIATE_TEST_SUITE_P(Weak, Forcing1NTRebid, ::testing::ValuesIn(kWeakRows), RowNameOf<RebidRow>);

// Partner's rebid below the opening's strain with ten points or more.
const std::vector<std::string> kHeartsDiamonds = {"1H", "P", "1N", "P", "2D", "P"};
const std::vector<std::string> kJumpInClubs = {"1S", "P", "1N", "P", "3C", "P"};

const RebidRow kValueRows[] = {
    {"NotrumpWithThreeSmallSpades", "432.A2.KJT2.QJT2", kSpadesClubs, "?t"},
    {"ThreeNotrumpWithASingletonSpade", "2.AQ32.K432.K432", kSpadesDiamonds, "3t"},
    {"ClubGameWithSixClubs", "32.A2.KQ5432.432", kSpadesClubs, "4c", 'c'},
    {"HeartsJumpShiftWithFiveFive", "2.KQ432.A5432.32", kSpadesClubs, "3h"},
    {"SpadesWithASmallDoubleton", "32.A32.KJT2.QJT2", kSpadesDiamonds, "?s"},
    {"ThreeSpadesWithThreeCards", "K32.A32.Q432.K32", kSpadesClubs, "3s", 's'},
    {"GoodSixDiamondsOverClubs", "32.A32.2.KQJT32", kSpadesClubs, "?d"},
    {"JumpShiftIntoSixHearts", "32.KQJ432.A2.432", kSpadesClubs, "3h"},
    {"FourOfASevenCardMajor", "32.KQJT432.A2.32", kSpadesClubs, "4h"},
    {"HeartsRaisedWithFour", "32.KJ32.A432.K32", kTwoHearts, "?h", 'h'},
    {"SplinterInTheSecondSingleton", "2.KQ32.AKJ5432.2", kTwoHearts, "4d", 'h'},
    {"DiamondGameWithFourHearts", "2.KJ32.5432.AQ32", kSpadesDiamonds, "4d", 'd'},
    {"HeartsWithAStrongDoubleton", "T32.K2.Q432.AQ32", kHeartsClubs, "?h", 'h'},
    {"NotrumpWithTheDiamondsHeld", "A32.32.Q432.AJ32", kHeartsClubs, "?t"},
    {"SpadesWithTheOtherSuitsOpen", "432.32.AQ32.KJ32", kHeartsClubs, "?s"},
    {"ThreeClubsAgainWithSix", "32.A32.KT5432.K2", kJumpInClubs, "3c", 'c'},
    {"ThreeNotrumpWithThirteen", "A32.K2.Q32.KJ432", kSpadesClubs, "3t"},
    {"FiveDiamondsOverTwoClubs", "32.AK32.K2.T5432", kSpadesClubs, "1d", 'b'},
};

INSTANTIATE_TEST_SUITE_P(Values, Forcing1NTRebid, ::testing::ValuesIn(kValueRows), RowNameOf<RebidRow>);

// The transfer over partner's 2NT makes the side's auction a notrump one
// opened by 2NT, partner's opening kept aside; an East-West seat rewrites
// its own side's first-bid cell and leaves North-South's alone.
TEST(Forcing1NTTransfer, RewritesTheActingSidesFirstBid)
{
    SetConvs({{"Forcing1NTF", 1}, {"JTBF", 1}, {"MajOnly", 1}});
    const i32 seat = SetUpTurn("32.KQ432.K32.Q32", kEast, {"1S", "P", "1N", "P", "2N", "P"});
    ASSERT_EQ(seat, kWest);
    const TCallRec northSouthBefore = Auction.FirstBidNS;
    const TCallRec opening = Auction.FirstBidEW;
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    Forcing1NTRebidDecider(done, passWanted, strain);
    EXPECT_TRUE(done);
    EXPECT_FALSE(passWanted);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_EQ(SavedCall, opening);
    EXPECT_TRUE(SideNTAuction());
    EXPECT_EQ(Auction.FirstBidEW.Level, '2');
    EXPECT_EQ(Auction.FirstBidEW.Strain, 't');
    EXPECT_EQ(Auction.FirstBidEW.By, 'E');
    EXPECT_EQ(Auction.FirstBidNS, northSouthBefore);
}

// With transfers into the minors allowed and no transfer to make, the call
// under construction becomes notrump and is left undecided for the caller.
TEST(Forcing1NTTransfer, NoTransferLeavesNotrumpUndecided)
{
    SetConvs({{"Forcing1NTF", 1}, {"JTBF", 1}, {"MajOnly", 0}});
    SetUpTurn("32.K32.KQ432.Q32", kNorth, {"1S", "P", "1N", "P", "2N", "P"});
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    Forcing1NTRebidDecider(done, passWanted, strain);
    EXPECT_FALSE(done);
    EXPECT_FALSE(passWanted);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_TRUE(SideNTAuction());
    SetConvs({{"MajOnly", 1}});
}

// Through the dealer's partnership dispatcher: the forcing 1NT's rebid
// reaches these rules and the chosen call is made.
struct DispatchRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const DispatchRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class Forcing1NTRebidDispatch : public ::testing::TestWithParam<DispatchRow> {};

TEST_P(Forcing1NTRebidDispatch, MakesTheChosenCall)
{
    const DispatchRow& row = GetParam();
    SetConvs({{"Forcing1NTF", 1}, {"JTBF", 1}, {"MajOnly", 1}, {"DruryF", 0}});
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Expected);
}

const DispatchRow kDispatchRows[] = {
    {"SpadePreferenceWithTwoAndThreeHearts", "32.432.K5432.Q32", kTwoHearts, "2S"},
    {"ShortSpadesPassHearts", "2.32.J65432.J432", kTwoHearts, "P"},
    {"GameRaiseWithThreeSpades", "Q32.A32.K432.Q32", kSpadesAgain, "4S"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Forcing1NTRebidDispatch, ::testing::ValuesIn(kDispatchRows), RowNameOf<DispatchRow>);

} // namespace
