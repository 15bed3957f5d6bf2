// The asker's call after partner's answer when the partnership holds all
// four aces: the rules are reached as the step-0 cascade reaches them, with
// its working values read from the scripted auction, and the call, the
// side's slam stage and the marks they leave are checked.
//
// Six (and seven) in the agreed strain come from the cascade's shared
// action; the rows read them as "6=" ("7=") whether that action has
// written its level and strain or left the cells as they were.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    std::string Call;  // "6S", "5N"; "6=" six in the agreed strain; "P" a pass made; "PF" a pass asked of the call maker
    WideChar Stage;    // the side's slam stage afterwards
    bool Used;         // the convention marked used up
    WideChar Agreed;   // the strain the rules left as the call's agreed strain
};

char StrainLetter(WideChar s) { return s == 't' ? 'N' : static_cast<char>(s - 'a' + 'A'); }

// The frame's call as text; a call the shared six action made (the level
// cell untouched, or six in the agreed strain) reads "6=", seven "7=".
std::string CallText(const step0::Step0Frame& f, WideChar agreedAtEntry)
{
    if (f.Returned) return "P";
    if (PassChosenF && f.Strain == 'b') return "PF";
    const WideChar level = Auction.NewLevel == '-' ? '6' : Auction.NewLevel;
    const WideChar strain = f.Strain == 'b' ? f.T : f.Strain;
    if ((level == '6' || level == '7') && strain == f.T && f.T == agreedAtEntry && f.T != 'b')
        return std::string(1, static_cast<char>(level)) + "=";
    return std::string(1, static_cast<char>(level)) + StrainLetter(strain);
}

// The turn of South after `calls` (dealt from `dealer`), with `agreed` as
// the side's strain and `blackwood`/`gerber` the askers; partner's answer
// showed the aces the hand lacks. The working values are filled as the
// cascade's prologue fills them.
Outcome Decide(const char* hand, i32 dealer, const Calls& calls, WideChar agreed, WideChar blackwood,
               WideChar gerber, const std::vector<ConvSetting>& convs, void (*mark)())
{
    SetConvs(convs);
    SetUpTurn(hand, dealer, calls);
    EXPECT_EQ(BidLetter, 'S');
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = blackwood;
    GerberAsker = gerber;
    if (mark) mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    PassChosenF = false;
    MalowanBidder = ' ';
    Auction.NewLevel = '-';  // stands for the level the last built call left

    bool done = false;
    step0::Step0Frame f{done};
    step0::ReadStep0Values(f);
    f.AS = 4 - CountAces();
    EXPECT_EQ(f.TA(), 4);

    EXPECT_TRUE(step0::Step0AllAcesRules(f));
    // Every call is decided; the shared six action marks its own.
    const bool sharedSix = !f.Returned && !PassChosenF && (Auction.NewLevel == '-' || f.Strain == 'b');
    EXPECT_TRUE(done || sharedSix);
    return {CallText(f, agreed), SideSlamStage(), SlamConvUsedF, f.T};
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    Calls Auction;
    WideChar Agreed;
    const char* Expected;
    WideChar Stage;  // '?' when the shared six action sets it
    std::vector<ConvSetting> Convs = {};
    WideChar Blackwood = 'S';
    WideChar Gerber = 'b';
    void (*Mark)() = nullptr;
    int Used = -1;  // 1 or 0 when the row checks the used mark
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

const std::vector<ConvSetting> kBlackwoodOff = {{"BlackWoodF", 0}};
const std::vector<ConvSetting> kGerberOnly = {{"BlackWoodF", 0}, {"GerberF", 1}};

// North passed first; South opened in spades, North raised and South asked.
const Calls kPassedPartnerRaised = {"P", "P", "1S", "P", "3S", "P", "4N", "P", "5D", "P"};
// South opened in spades, North raised and South asked.
const Calls kOpenerAsks = {"1S", "P", "3S", "P", "4N", "P", "5D", "P"};
// North opened in spades, South raised and asked; North's answer is at the
// six level.
const Calls kSixLevelAnswer = {"1S", "P", "3S", "P", "4S", "P", "4N", "P", "6S", "P"};
// North opened in clubs, South bid spades, North splintered in diamonds,
// South asked.
const Calls kOverSplinter = {"1C", "P", "1S", "P", "4D", "P", "4N", "P", "5D", "P"};
// North opened 1NT and South asked; North answered at the five or six
// level.
const Calls kNotrumpFiveAnswer = {"1N", "P", "4N", "P", "5D", "P"};
const Calls kNotrumpSixAnswer = {"1N", "P", "4N", "P", "6C", "P"};
// North opened 1NT or 2NT, South asked with 4C, North answered 4D.
const Calls kOneNotrumpGerber = {"1N", "P", "4C", "P", "4D", "P"};
const Calls kTwoNotrumpGerber = {"2N", "P", "4C", "P", "4D", "P"};
// South opened in hearts, North raised, South asked with 4C.
const Calls kHeartsGerber = {"1H", "P", "3H", "P", "4C", "P", "4S", "P"};
const Calls kClubsGerber = {"1C", "P", "3C", "P", "4C", "P", "4S", "P"};
// South opened in hearts, North answered 3NT and South asked.
const Calls kOverThreeNotrump = {"1H", "P", "3N", "P", "4N", "P", "5D", "P"};
// North opened in diamonds, South raised and asked.
const Calls kDiamondsRaised = {"1D", "P", "3D", "P", "4D", "P", "4N", "P", "5S", "P"};
// North opened in diamonds and South asked at once.
const Calls kDirectAskOverDiamonds = {"1D", "P", "4N", "P", "5H", "P"};
// North opened in hearts, South raised and asked.
const Calls kHeartsRaised = {"1H", "P", "3H", "P", "4H", "P", "4N", "P", "5D", "P"};
// South opened in hearts, North jump-shifted to 3NT and South asked with 4C.
const Calls kGerberOverJumpShift = {"1H", "P", "3NJ", "P", "4C", "P", "4D", "P"};

class AllFourAces : public ::testing::TestWithParam<Row> {};

TEST_P(AllFourAces, ChoosesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome got = Decide(r.Hand, r.Dealer, r.Auction, r.Agreed, r.Blackwood, r.Gerber, r.Convs, r.Mark);
    EXPECT_EQ(got.Call, r.Expected);
    if (r.Stage != '?') {
        EXPECT_EQ(got.Stage, r.Stage);
    }
    if (r.Used >= 0) {
        EXPECT_EQ(got.Used, r.Used == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AllFourAces,
    ::testing::Values(
        // Partner passed first: without four kings and a big hand, six.
        Row{"PassedPartnerWithoutFourKingsBidsSix", "AQJ752.A43.A2.52", kNorth, kPassedPartnerRaised, 's', "6=",
            '?'},
        // The same without Blackwood: no trump king second, so pass.
        Row{"PassedPartnerWithoutTrumpKingPasses", "AQJ752.A43.A2.52", kNorth, kPassedPartnerRaised, 's', "P", ' ',
            kBlackwoodOff},
        // A big hand opposite the passed partner asks for kings.
        Row{"BigHandOppositePassedPartnerAsksForKings", "AKQJ75.AQ.AKJ2.K", kNorth, kPassedPartnerRaised, 's',
            "5N", '1', kBlackwoodOff},
        // Partner's six-level answer: seven with three kings, else pass.
        Row{"ThreeKingsOverSixLevelAnswerBidSeven", "A752.K43.K52.K52", kNorth, kSixLevelAnswer, 's', "7=", '?'},
        Row{"SixLevelAnswerInAgreedSuitIsPassed", "A752.A43.K52.A52", kNorth, kSixLevelAnswer, 's', "P", ' '},
        // A major agreed, a void and a small singleton, two kings and the
        // trump queen: seven.
        Row{"TwoShortSuitsAndKingsBidSevenInSpades", "KQJ752.KJ4322.5.", kSouth, kOpenerAsks, 's', "7=", '?'},
        // Blackwood and nothing special: the king ask.
        Row{"NothingSpecialAsksForKings", "AKJ75.K43.Q52.A2", kSouth, kOpenerAsks, 's', "5N", '1'},
        // Opposite partner's splinter, the trump ace without the king: the
        // Malowan six-club force, in diamonds over a club opening.
        Row{"OneTopTrumpOppositeSplinterForcesWithSixDiamonds", "AJ87532.KQ.KQ2.A", kNorth, kOverSplinter, 's',
            "6D", '1', {}, 'S', 'b', [] { SplinterBid = {'N', 'd'}; }},
        // Partner opened 1NT and answered at the six level: the pass comes
        // from the call maker's pass flag.
        Row{"SixLevelAnswerToNotrumpOpeningIsPassed", "AK52.A432.K52.52", kNorth, kNotrumpSixAnswer, 'b', "PF", ' '},
        // Opposite 1NT a modest hand with a long major: six in it.
        Row{"ModestLongMajorOppositeNotrumpBidsSix", "AJ752.A43.Q52.5", kNorth, kNotrumpFiveAnswer, 'b', "6S", '1',
            kBlackwoodOff},
        // Gerber chain: the king ask 5C, or 6C with clubs agreed.
        Row{"GerberAskerAsksForKingsWithFiveClubs", "A52.KQ752.Q2.A43", kSouth, kHeartsGerber, 'h', "5C", '1',
            kGerberOnly, 'b', 'S'},
        Row{"GerberAskerWithClubsAgreedBidsSixClubs", "A52.Q43.KQ752.A4", kSouth, kClubsGerber, 'c', "6=", '1',
            kGerberOnly, 'b', 'S'},
        // After partner's notrump opening and a four-level answer: 6NT with
        // a flat modest hand, six in a long major with the king second,
        // otherwise the king ask 5C.
        Row{"FlatModestHandOppositeNotrumpBidsSixNotrump", "AJ52.A432.Q52.52", kNorth, kOneNotrumpGerber, 'b', "6N",
            ' ', kGerberOnly, 'b', 'S'},
        Row{"LongMajorWithKingOppositeNotrumpBidsSixInIt", "AK8752.A43.K2.Q2", kNorth, kOneNotrumpGerber, 'b', "6S",
            ' ', kGerberOnly, 'b', 'S'},
        Row{"FiveCardMajorWithoutKingSecondAsksWithFiveClubs", "AQ752.A43.K2.KQ2", kNorth, kOneNotrumpGerber, 'b',
            "5C", '1', kGerberOnly, 'b', 'S'},
        // Opposite 2NT a big balanced hand with four kings and a queen: 7NT.
        Row{"FourKingsAndQueenOppositeTwoNotrumpBidSevenNotrump", "AKQJ2.K43.KQ.KQ2", kNorth, kTwoNotrumpGerber,
            'b', "7N", ' ', kGerberOnly, 'b', 'S'},
        // Opposite 1NT, a long suit with two short suits and no singleton
        // king: that suit becomes the strain, seven.
        Row{"LongSuitWithShortnessOppositeNotrumpBidsSevenInIt", "KQJ87542.A.K32.", kNorth, kNotrumpFiveAnswer, 'b',
            "7S", '?'},
        // The seat opened, partner bid 3NT: without the long-suit queen,
        // six in the opening suit.
        Row{"OpeningSuitOverThreeNotrumpBidsSix", "A52.AJ752.A2.K43", kSouth, kOverThreeNotrump, 'b', "6H", '?'},
        // Diamonds agreed, two kings and no trump queen: six.
        Row{"DiamondsWithTwoKingsAndNoQueenBidSix", "A52.K43.K2.AJ752", kNorth, kDiamondsRaised, 'd', "6=", '?'},
        // After partner's minor opening a big hand without a void and with
        // a queen: 7NT, the stage left as it stands.
        Row{"BigHandWithoutVoidAfterMinorOpeningBidsSevenNotrump", "AKQ2.AK3.KQ2.A32", kNorth,
            kDirectAskOverDiamonds, 'd', "7N", '0'},
        // The hand's own long spades with the ten fifth over short agreed
        // hearts: six spades, the convention used up.
        Row{"LongSpadesOverShortHeartsBidSixInThem", "AKQJT87.Q43.A2.2", kNorth, kHeartsRaised, 'h', "6S", '1', {},
            'S', 'b', nullptr, 1},
        // No agreed strain and a long suit headed to the nine fifth: six in
        // it, the convention used up.
        Row{"LongSuitWithoutAgreementBidsSixInIt", "AKQJ98.K43.A2.32", kNorth, kDirectAskOverDiamonds, 'b', "6S",
            '1', {}, 'S', 'b', nullptr, 1},
        // Gerber over partner's 3NT jump shift with no long suit to
        // play: 6NT.
        Row{"GerberOverPartnersJumpShiftToThreeNotrumpBidsSixNotrump", "AK52.KQJ52.A2.K2", kSouth,
            kGerberOverJumpShift, 'b', "6N", '1', kGerberOnly, 'b', 'S'},
        // Opposite 1NT a long major with the king second, a void, three
        // kings and a queen: seven in the major, the sequence over.
        Row{"LongMajorWithVoidAndKingsOppositeNotrumpBidsSevenInIt", "AK87532.KQJ.K32.", kNorth, kOneNotrumpGerber,
            'b', "7S", ' ', kGerberOnly, 'b', 'S', nullptr, 1}));

} // namespace
