// The key-card asker's call when partner's answer in clubs or diamonds
// leaves one key card missing: the rules are reached as the key-card
// decider reaches them, with its working values read from the auction and
// the answer read once, and the call, the side's slam stage and the used
// mark they leave are checked.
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
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    std::string Call;  // "6S"; "1N" the cheapest notrump; "-S" spades at the level last built; "P" a pass
    WideChar Stage;    // the side's slam stage afterwards
    bool Used;         // the convention marked used up
};

std::string CallText(bool done, bool passNow, WideChar strain)
{
    if (passNow) return "P";
    if (!done) return "";
    const char s = strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
    return std::string(1, static_cast<char>(Auction.NewLevel)) + s;
}

// The turn of the seat to act after `calls` (dealt from North), with
// `agreed` as the side's strain, `asker` the 4NT asker and `mark` setting
// the auction's marks the scripted calls do not make; the working values
// are filled as the decider's entry fills them.
Outcome Decide(const char* hand, const Calls& calls, WideChar agreed, WideChar asker,
               const std::vector<ConvSetting>& convs = {}, void (*mark)() = nullptr)
{
    std::vector<ConvSetting> all = {{"RKCF", 1}};
    all.insert(all.end(), convs.begin(), convs.end());
    SetConvs(all);
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = asker;
    if (mark) mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = '-';  // stands for the level the last built call left

    bool done = false;
    bool passNow = false;
    WideChar strain = 'b';
    keycard::KeycardFrame f{done, passNow, strain};
    f.T = SideAgreedSuit();
    f.TNum = SideAgreedSuitNum();
    SideLastCall(f.L);
    f.KC = CountAces() + (HasTrumpKing() ? 1 : 0);
    f.M = LongestSuit();
    f.m = SuitToLetter(f.M);
    f.N = LongestSuitLen();
    SideFirstBid(f.F);
    SideSecondBid(f.S2);
    f.TOO = SideTwoOverOne();
    // The routing reads the answer before it sends the turn here.
    EXPECT_EQ(ReadKeycardAnswer() + f.KC, 4) << "the hand does not leave one key card missing";

    EXPECT_TRUE(keycard::KeycardOneMissingRules(f));
    return {CallText(done, passNow, strain), SideSlamStage(), SlamConvUsedF};
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;
    WideChar Agreed;
    WideChar Asker;
    const char* Expected;
    WideChar Stage;
    bool Used;
    std::vector<ConvSetting> Convs = {};
    void (*Mark)() = nullptr;
};

// South's 4D was a splinter; South's 2C over the 1NT opening was Stayman.
void SouthSplinteredInDiamonds() { SplinterBid = {'S', 'd'}; }
void SideUsedStaymanMark() { Auction.StaymanNS = true; }

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

// North opened in spades and asked; South answered 5D (one or four key
// cards).
const Calls kOpenerAsksOverDiamonds = {"1S", "P", "3S", "P", "4N", "P", "5D", "P"};
// The same over 5C (none or three).
const Calls kOpenerAsksOverClubs = {"1S", "P", "3S", "P", "4N", "P", "5C", "P"};
// North opened in hearts, South raised and asked, North answered 5D (one or
// four) or 5C (none or three).
const Calls kResponderAsksOverDiamonds = {"1H", "P", "3H", "P", "4H", "P", "4N", "P", "5D", "P"};
const Calls kResponderAsksOverClubs = {"1H", "P", "3H", "P", "4H", "P", "4N", "P", "5C", "P"};
// North opened in clubs, South raised and asked: North's 5C answer is the
// contract in the agreed suit.
const Calls kClubsAnsweredInClubs = {"1C", "P", "3C", "P", "4C", "P", "4N", "P", "5C", "P"};
// North opened in clubs and raised South's hearts, then asked.
const Calls kHeartsAgreedOverClubAnswer = {"1C", "P", "1H", "P", "3H", "P", "4H", "P", "4N", "P", "5C", "P"};
// North opened in diamonds and raised South's spades; South asked.
const Calls kResponderSuitRaised = {"1D", "P", "1S", "P", "2S", "P", "4N", "P", "5D", "P"};
// North opened in clubs, South bid hearts twice, North asked.
const Calls kPartnersHeartsRebid = {"1C", "P", "1H", "P", "2D", "P", "3H", "P", "4N", "P", "5D", "P"};
// North opened in clubs, South raised and answered North's ask with 5D.
const Calls kClubsRaisedDiamondAnswer = {"1C", "P", "3C", "P", "4N", "P", "5D", "P"};
// North opened in diamonds, South raised and answered North's ask: 5D is
// the agreed suit at the five level.
const Calls kDiamondsAnsweredInDiamonds = {"1D", "P", "3D", "P", "4N", "P", "5D", "P"};
// North opened in spades, South splintered in diamonds, North asked.
const Calls kOverSplinter = {"1S", "P", "4D", "P", "4N", "P", "5D", "P"};
// North opened in spades, South raised diamonds, North asked.
const Calls kDiamondsAgreedOpenerAsks = {"1S", "P", "2D", "P", "3D", "P", "4D", "P", "4N", "P", "5D", "P"};
// North opened in spades, South raised clubs, North asked.
const Calls kClubsAgreedOpenerAsks = {"1S", "P", "2C", "P", "3C", "P", "4C", "P", "4N", "P", "5D", "P"};
// North opened 1NT, South used Stayman, found hearts and asked.
const Calls kAfterStayman = {"1N", "P", "2C", "P", "2H", "P", "4N", "P", "5D", "P"};
// North opened in spades, East jumped to 3D, South bid clubs and asked.
const Calls kOverTheirPreempt = {"1S", "3D", "4C", "P", "4S", "P", "4N", "P", "5D", "P"};

class OneKeyCardMissing : public ::testing::TestWithParam<Row> {};

TEST_P(OneKeyCardMissing, ChoosesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome got = Decide(r.Hand, r.Auction, r.Agreed, r.Asker, r.Convs, r.Mark);
    EXPECT_EQ(got.Call, r.Expected);
    EXPECT_EQ(got.Stage, r.Stage);
    EXPECT_EQ(got.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OneKeyCardMissing,
    ::testing::Values(
        // Nothing special: sign off at five of the agreed suit, the
        // convention used up.
        Row{"NothingExtraSignsOffAtFive", "AK8742.A43.K73.5", kOpenerAsksOverDiamonds, 's', 'N', "5S", '1', true},
        // A very strong hand with a small singleton asks for kings.
        Row{"VeryStrongHandWithSmallSingletonAsksForKings", "AKQJ5.AKQJ.AK3.5", kOpenerAsksOverClubs, 's', 'N', "5N",
            '1', false},
        // All four aces: six without the kings for a grand, else the king
        // ask.
        Row{"FourAcesWithoutKingsBidSix", "AJ874.A43.A3.A52", kOpenerAsksOverClubs, 's', 'N', "6S", ' ', true},
        Row{"FourAcesWithTwoKingsAskForKings", "AJ874.AK3.AK.A52", kOpenerAsksOverClubs, 's', 'N', "5N", '1', false},
        // The responder with the trump jack, three kings and a king
        // doubleton asks for the trump queen with the next step.
        Row{"TrumpJackAndThreeKingsAskForTheQueen", "AK42.KJ7.K5.A743", kResponderAsksOverDiamonds, 'h', 'S', "1S",
            '1', false},
        // The trump queen, eighteen points and no opposing suit: six.
        Row{"TrumpQueenAndValuesBidSix", "AKQ742.A43.KQ3.5", kOpenerAsksOverDiamonds, 's', 'N', "6S", ' ', true},
        // The responder asked and holds a small singleton: six.
        Row{"ResponderWithSmallSingletonBidsSix", "AQ4.K96.A7432.5", kResponderAsksOverDiamonds, 'h', 'S', "6H",
            ' ', true},
        // The responder asked with three aces and 23 points: six.
        Row{"StrongResponderWithThreeAcesBidsSix", "AK4.K96.AKQ3.A52", kResponderAsksOverClubs, 'h', 'S', "6H",
            ' ', true},
        // A void opposite partner's splinter: six.
        Row{"VoidOppositePartnersSplinterBidsSix", "AK8652.AQ3.KQ73.", kOverSplinter, 's', 'N', "6S", ' ', true,
            {}, SouthSplinteredInDiamonds},
        // The opener's own long spades are better than the agreed diamonds.
        Row{"OpenersStrongLongMajorOverAgreedMinorBidSix", "AKQJ842.5.A.KQ43", kDiamondsAgreedOpenerAsks, 'd', 'N',
            "6S", ' ', true},
        // A strong seven-card suit above the agreed clubs: bid it.
        Row{"StrongLongSuitAboveAgreedClubsIsBid", "AKQJT98.A4.K52.3", kClubsAgreedOpenerAsks, 'c', 'N', "-S", '1',
            false},
        // After Stayman a strong balanced hand settles in six notrump.
        Row{"StrongBalancedHandAfterStaymanBidsSixNotrump", "AK3.KJ42.AKQ.Q52", kAfterStayman, 'h', 'S', "6N", '1',
            false, {}, SideUsedStaymanMark},
        // A low singleton in the opponents' preempt suit: six.
        Row{"LowSingletonInTheirPreemptBidsSix", "KT42.A5.AKQJ63.4", kOverTheirPreempt, 's', 'S', "6S", ' ', true},
        // Partner's answer is five of the agreed diamonds: two singletons,
        // the ace among them, and long trumps still bid six.
        Row{"TwoSingletonsAndLongTrumpsRaiseFiveDiamondsToSix", "A.Q732.5.AKJ8765", kDiamondsAnsweredInDiamonds, 'd',
            'N', "6D", '1', false},
        // Partner's answer names the hand's own eight-card suit: six of it.
        Row{"EightCardSuitPartnerAnsweredInBidSix", "A.AK3.AKQ87654.2", kHeartsAgreedOverClubAnswer, 'h', 'N', "6C",
            '1', false},
        // The responder's own long suit, raised by the opener, with the
        // king singleton first among its short suits: six.
        Row{"ResponderOwnLongSuitRaisedBidsSix", "AKJ8765.A432.K.2", kResponderSuitRaised, 's', 'S', "6S", '1',
            false},
        // The trump ace, three aces and a singleton ace opposite partner's
        // rebid suit: the cheapest notrump.
        Row{"TrumpAceAndSingletonAceOppositeRebidSuitBidNotrump", "A.A32.KQJ54.AQ32", kPartnersHeartsRebid, 'h', 'N',
            "1N", '1', false},
        // Clubs agreed, two aces and partner's 5D above them: cue-bid the
        // next suit the side has not shown.
        Row{"TwoAcesInClubAuctionCueTheNextUnshownSuit", "A43.K52.AKJ54.32", kClubsRaisedDiamondAnswer, 'c', 'N',
            "-H", '1', false},
        // Partner's answer in the agreed clubs is the sign-off: pass.
        Row{"PartnersFiveClubsInTheAgreedSuitIsPassed", "A84.A73.K7432.A5", kClubsAnsweredInClubs, 'c', 'S', "P",
            '0', false},
        // No strain agreed: the sign-off goes to the hand's own long suit,
        // and with no single long suit the hand passes.
        Row{"NoAgreedStrainSignsOffInTheLongSuit", "A52.A3.A98743.54", kOpenerAsksOverDiamonds, 'b', 'N', "5C", '1',
            true},
        Row{"NoAgreedStrainNorLongSuitPasses", "A52.A432.A987.54", kOpenerAsksOverDiamonds, 'b', 'N', "P", '0',
            false}));

TEST(OneKeyCardMissing, QueenAskRecordsTheAgreedStrain)
{
    PrefsRestore keep;
    Decide("AK42.KJ7.K5.A743", kResponderAsksOverDiamonds, 'h', 'S');
    EXPECT_EQ(KeycardAnswer.Strain, 'h');
    EXPECT_EQ(KeycardAnswer.Step, 1);  // spades, one step above partner's 5D
    EXPECT_EQ(KeycardAnswer.Seat, kSouth);
}

} // namespace
