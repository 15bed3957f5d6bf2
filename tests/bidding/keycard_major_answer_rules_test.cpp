// The key-card asker's call after partner's five-level answer in hearts or
// spades: the two halves of the decider's rules run in order with the
// decider's working values filled as its entry reads them, and the call,
// the pass, or the end with nothing decided checked with the side's stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

// What the two halves left: the call ("6S", "5N"; the level '-' when the
// level cell was left as it stood, "P" for the pass, "" for no decision),
// whether a half ended the decider, and the side's slam stage.
struct Outcome {
    std::string Call;
    bool Ended = false;
    WideChar Stage = '0';
    bool Used = false;
};

// Extra state a row's auction leaves that the scripted calls do not mark.
using Marks = void (*)();

// The asker's turn after `calls` (dealt from North; the seat to act holds
// `hand`), with `agreed` as the side's strain and `asker` the 4NT asker, at
// stage '0' with partner's answer read.
Outcome AskerCall(const char* hand, const Calls& calls, WideChar agreed, WideChar asker, Marks marks = nullptr)
{
    SetConvs({{"RKCF", 1}});
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = asker;
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    if (marks) marks();
    ReadKeycardAnswer();
    Auction.NewLevel = '-';

    bool done = false, passNow = false;
    WideChar strain = 'b';
    keycard::KeycardFrame f{done, passNow, strain};
    f.T = SideAgreedSuit();
    f.TNum = SideAgreedSuitNum();
    SideLastCall(f.L);
    f.KC = CountAces() + (HasTrumpKing() ? 1 : 0);
    f.M = LongestSuit();
    f.N = LongestSuitLen();
    f.m = SuitToLetter(f.M);
    SideFirstBid(f.F);
    SideSecondBid(f.S2);
    f.TOO = SideTwoOverOne();

    Outcome o;
    o.Ended = keycard::KeycardMajorAnswerFirstRules(f) || keycard::KeycardMajorAnswerSecondRules(f);
    if (passNow) o.Call = "P";
    else if (done) {
        const char s = strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
        o.Call = std::string(1, Auction.NewLevel) + s;
    }
    o.Stage = SideSlamStage();
    o.Used = SlamConvUsedF;
    return o;
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // dealt from North; the asker acts next
    WideChar Agreed;
    WideChar Asker;
    const char* Expected;
    WideChar Stage;  // ' ' the sequence closed, '1' partner answers next
    Marks Extra = nullptr;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

// North opened, South raised, North asked and South showed two key cards
// without (5H) or with (5S) the trump queen.
const Calls kSpadesRaised = {"1S", "P", "3S", "P", "4N", "P", "5H", "P"};
const Calls kSpadesRaisedQueen = {"1S", "P", "3S", "P", "4N", "P", "5S", "P"};
const Calls kHeartsRaised = {"1H", "P", "3H", "P", "4N", "P", "5H", "P"};
const Calls kHeartsRaisedSpadeAnswer = {"1H", "P", "3H", "P", "4N", "P", "5S", "P"};
const Calls kClubsRaised = {"1C", "P", "3C", "P", "4N", "P", "5H", "P"};
// South responded, North rebid, South asked.
const Calls kResponderAsksSpades = {"1S", "P", "2C", "P", "2S", "P", "4N", "P", "5S", "P"};
const Calls kResponderAsksHearts = {"1H", "P", "1S", "P", "2H", "P", "4N", "P", "5H", "P"};
const Calls kResponderAsksAfterTwoClubs = {"1H", "P", "2C", "P", "2H", "P", "4N", "P", "5H", "P"};
// North opened 1D, South responded 2C and asked over the raise.
const Calls kResponderAsksDiamonds = {"1D", "P", "2C", "P", "3D", "P", "4N", "P", "5H", "P"};
// North opened 1S, South responded 2H, North asked at once.
const Calls kOpenerAsksOverHeartResponse = {"1S", "P", "2H", "P", "4N", "P", "5S", "P"};
// North opened 1NT, South transferred to spades and asked.
const Calls kTransferToSpades = {"1N", "P", "2H", "P", "2S", "P", "4N", "P", "5S", "P"};
// East overcalled in clubs; South bid and raised diamonds, North asked.
const Calls kDiamondsOverTheirClubs = {"1S", "2C", "2D", "P", "3D", "P", "3H", "P", "4N", "P", "5H", "P"};

void PartnerSplinteredInClubs() { SplinterBid.Bidder = PartnerLetter(); SplinterBid.Strain = 'c'; }
void TwoOverOneWithJump()
{
    MarkSideTwoOverOne();
    MarkSideJumpBid();
}
void TwelveToFourteen() { SetConvs({{"T12_14", 1}, {"T15_17", 0}, {"T16_18", 0}}); }
void FifteenToSeventeen() { SetConvs({{"T15_17", 1}, {"T12_14", 0}, {"T16_18", 0}}); }
void SixteenToEighteen() { SetConvs({{"T16_18", 1}, {"T12_14", 0}, {"T15_17", 0}}); }

void ExpectOutcome(const Row& r)
{
    const Outcome o = AskerCall(r.Hand, r.Auction, r.Agreed, r.Asker, r.Extra);
    EXPECT_TRUE(o.Ended);
    EXPECT_EQ(o.Call, r.Expected);
    EXPECT_EQ(o.Stage, r.Stage);
    // Closing uses the convention up; continuing leaves it for the answer.
    EXPECT_EQ(o.Used, r.Stage == ' ');
}

class GrandsKingAsksAndSlams : public ::testing::TestWithParam<Row> {};

TEST_P(GrandsKingAsksAndSlams, FirstHalfDecides)
{
    PrefsRestore keep;
    ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GrandsKingAsksAndSlams,
    ::testing::Values(
        Row{"ThreeKeyCardsTrumpQueenAndFourKingsBidSeven", "KQ984.AK2.AK3.K2", kSpadesRaised, 's', 'N', "7S", ' '},
        Row{"ThreeKeyCardsTrumpQueenAndTwoKingsAskForKings", "KQ984.AK2.A32.32", kSpadesRaised, 's', 'N', "5N", '1'},
        Row{"ResponderWithTrumpKingAndThreeKingsOverQueenShownBidsSeven", "K93.AK2.KQJ42.A2", kResponderAsksSpades,
            's', 'S', "7S", ' '},
        Row{"ThreeAcesWithoutTrumpKingAskForKings", "A9842.A32.A32.32", kSpadesRaised, 's', 'N', "5N", '1'},
        Row{"TrumpKingWithoutQueenOverHeartAnswerBidsSix", "K9842.A32.A32.32", kSpadesRaised, 's', 'N', "6S", ' '},
        Row{"ResponderWithSixSpadesToTheJackBidsSixSpadesOverHearts", "AKQJ32.Q2.A32.32", kResponderAsksHearts, 'h',
            'S', "6S", '1'},
        Row{"ClubVoidAndThreeKeyCardsBidSixClubs", "A432.A432.KQJ82.", kClubsRaised, 'c', 'N', "6C", ' '},
        Row{"ClubVoidWithThreeKingsAndThreeQueensBidSevenClubs", "KQ32.KQ32.AKQ82.", kClubsRaised, 'c', 'N', "7C",
            ' '},
        Row{"HeartsWithTrumpKingOverSpadeAnswerAskForKings", "A32.K9842.A32.32", kHeartsRaisedSpadeAnswer, 'h', 'N',
            "5N", '1'},
        Row{"HeartsWithTrumpKingOverSpadeAnswerAndPartnersSplinterBidSix", "A32.K9842.A32.32",
            kHeartsRaisedSpadeAnswer, 'h', 'N', "6H", ' ', PartnerSplinteredInClubs},
        Row{"ThreeAcesInClubsWithoutTrumpHonoursBidSixClubs", "A32.A32.J9842.A2", kClubsRaised, 'c', 'N', "6C", ' '},
        Row{"MinorFitWithSingletonAndTwoLongSuitsBidSixNotrump", "AKQ82.2.32.AKJ82", kDiamondsOverTheirClubs, 'd',
            'N', "6N", ' '},
        Row{"TrumpQueenThreeKeyCardsLowSingletonAndQueensBidSevenNotrump", "KQJ9.AKQJ.AKQJ.2", kSpadesRaised, 's',
            'N', "7N", ' '},
        Row{"TrumpKingOverQueenShownWithUnguardedSideSuitPass", "KJ982.K32.A432.2", kSpadesRaisedQueen, 's', 'N', "P",
            '0'},
        // The level cell is left as it stood ('-'): the call maker bids the
        // agreed suit at the cheapest legal level.
        Row{"TwoOverOneJumpAndUnguardedSideSuitSignOffInAgreedSuit", "KQJ82.AQ2.AQJ.32", kSpadesRaisedQueen, 's',
            'N', "-S", ' ', TwoOverOneWithJump},
        Row{"TrumpQueenAndThreeKeyCardsWithoutShortnessAskForKings", "KQJ82.AQ2.AQJ.32", kSpadesRaisedQueen, 's',
            'N', "5N", '1'}));

class SmallSlamsSignOffAndPass : public ::testing::TestWithParam<Row> {};

TEST_P(SmallSlamsSignOffAndPass, SecondHalfDecides)
{
    PrefsRestore keep;
    ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SmallSlamsSignOffAndPass,
    ::testing::Values(
        Row{"TwoKeyCardsAndNothingMorePass", "A32.QJ984.A32.32", kHeartsRaised, 'h', 'N', "P", '0'},
        Row{"AnswerOutsideAgreedSuitSignsOffCheapest", "QJ984.A32.A32.32", kSpadesRaised, 's', 'N', "1S", ' '},
        Row{"ResponderWithLowSingletonOverPartnersOpeningBidsSix", "A.J932.AKQ82.K32", kResponderAsksAfterTwoClubs,
            'h', 'S', "6H", ' '},
        Row{"OwnSevenCardSuitOverAnswerInPartnersSuitBidsSixOfIt", "AKQJ982.Q2.A2.32", kOpenerAsksOverHeartResponse,
            'h', 'N', "6S", '1'},
        Row{"QueenShownAfterTwoOverOneAndJumpBidSix", "QJ984.AK2.AQ2.32", kSpadesRaisedQueen, 's', 'N', "6S", ' ',
            TwoOverOneWithJump},
        Row{"QueenShownWithoutTwoOverOneOrJumpPass", "QJ984.AK2.AQ2.32", kSpadesRaisedQueen, 's', 'N', "P", '0'},
        Row{"BalancedResponderWithTwentyOverMinorFitBidsSixNotrump", "AQ32.KQ2.AK2.Q32", kResponderAsksDiamonds,
            'd', 'S', "6N", '1'},
        Row{"OpenerWithAceDoubletonAndGoodTrumpsBidsSix", "AQJT92.A2.KQJ.Q2", kSpadesRaised, 's', 'N', "6S", ' '},
        Row{"OpenerWithAceDoubletonButTooFewPointsSignsOff", "AQJ982.A2.KQ2.32", kSpadesRaised, 's', 'N', "1S",
            ' '}));

// After partner's 1NT and a transfer the point threshold depends on the
// notrump range: this hand counts 17.
class SixAfterTransferByRange : public ::testing::TestWithParam<Row> {};

TEST_P(SixAfterTransferByRange, ThresholdOfTheRange)
{
    PrefsRestore keep;
    ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SixAfterTransferByRange,
    ::testing::Values(Row{"WeakRangePass", "KJT982.A2.K3.K32", kTransferToSpades, 's', 'S', "P", '0', TwelveToFourteen},
                      Row{"FifteenToSeventeenPass", "KJT982.A2.K3.K32", kTransferToSpades, 's', 'S', "P", '0',
                          FifteenToSeventeen},
                      Row{"SixteenToEighteenBidsSix", "KJT982.A2.K3.K32", kTransferToSpades, 's', 'S', "6S", ' ',
                          SixteenToEighteen}));

// With no strain agreed and no rule of the first half firing, the decider
// ends with nothing decided: no call, no pass, the stage left at '0', and
// the second half is not tried.
TEST(MajorAnswerWithoutAgreedStrain, EndsUndecided)
{
    PrefsRestore keep;
    const Outcome o = AskerCall("K9842.Q32.KQ2.Q2", kSpadesRaised, 'b', 'N');
    EXPECT_TRUE(o.Ended);
    EXPECT_EQ(o.Call, "");
    EXPECT_EQ(o.Stage, '0');
    EXPECT_FALSE(o.Used);
}

} // namespace
