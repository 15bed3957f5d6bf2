// The key-card asker's decision after partner's answer in clubs or
// diamonds, counted with the key cards partner's answer showed: the
// six-club force, the grand and small slams, the king ask, the long-suit
// sign-off, the pass in game and the five-level sign-off that ends the
// rules. Each row scripts a real auction up to partner's answer, sets the
// agreed strain and the asker, loads the decider's working values as its
// entry reads them and runs the rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/bidding_markers.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    bool Decided = false;  // the rules ended the decider
    std::string Call;      // level cell and strain ("6S", "5N"), "P" for a pass
    bool Done = false;
    WideChar Stage = ' ';  // the side's slam stage afterwards
    bool Used = false;     // SlamConvUsedF afterwards
};

// Marks of the auction the scripted calls do not make themselves.
using Marks = void (*)();
void NoMarks() {}
void TwoOverOne() { MarkSideTwoOverOne(); }
void JumpRaise() { MarkSideJumpBid(); }
void StaymanAsked()
{
    MarkStaymanUsed();
    StaymanClubsF = true;
}
void PartnerSplinters(WideChar strain)
{
    SplinterBid.Bidder = PartnerLetter();
    SplinterBid.Strain = strain;
}
void PartnerSplintersInDiamonds() { PartnerSplinters('d'); }
void PartnerSplintersInClubs() { PartnerSplinters('c'); }

std::string CallText(WideChar level, WideChar strain)
{
    const char s = strain == 't' ? 'N' : static_cast<char>(strain - 'a' + 'A');
    return std::string(1, static_cast<char>(level)) + s;
}

// The seat after `calls` (dealt from North) holds `hand`; the side agreed
// `agreed` and `asker` asked. The decider's entry reads its working values,
// partner's answer is read as the routing reads it, and the rules run.
Outcome Decide(const char* hand, const Calls& calls, WideChar agreed, WideChar asker,
               const std::vector<ConvSetting>& convs, Marks marks)
{
    SetConvs(convs);
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = asker;
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    MalowanBidder = ' ';
    marks();

    bool done = false;
    bool passNow = false;
    WideChar strain = 'b';
    keycard::KeycardFrame f{done, passNow, strain};
    f.T = SideAgreedSuit();
    f.TNum = SideAgreedSuitNum();
    SideLastCall(f.L);
    f.KC = CountAces() + (HasTrumpKing() ? 1 : 0);
    f.M = LongestSuit();
    f.N = LongestSuitLen();
    f.m = f.M == 0 ? 't' : SuitToLetter(f.M);
    SideFirstBid(f.F);
    SideSecondBid(f.S2);
    f.TOO = SideTwoOverOne();
    ReadKeycardAnswer();

    Outcome o;
    o.Decided = keycard::KeycardByPartnerKeyCardsRules(f);
    o.Call = passNow ? "P" : CallText(Auction.NewLevel, strain);
    o.Done = done;
    o.Stage = SideSlamStage();
    o.Used = SlamConvUsedF;
    return o;
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    Calls Auction;     // from North
    WideChar Agreed;
    WideChar Asker;
    std::vector<ConvSetting> Convs;
    Marks Extra;
    const char* Expected;
    WideChar Stage;  // the side's stage afterwards
    bool Used;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

const std::vector<ConvSetting> kRkc = {{"RKCF", 1}, {"GerberF", 0}};
const std::vector<ConvSetting> kJacoby = {{"RKCF", 1}, {"GerberF", 0}, {"Jacoby2NT", 1}};
const std::vector<ConvSetting> kStrongTwos = {{"RKCF", 1}, {"GerberF", 0}, {"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}};

// Opener North asks after a raise; partner's 5C shows three key cards
// with two here.
const Calls kRaisedSpadesFiveClubs = {"1S", "P", "3S", "P", "4N", "P", "5C", "P"};
// Responder South asks after opener's two-over-one rebid; 5C from North.
const Calls kTwoOverOneFiveClubs = {"1H", "P", "2C", "P", "2H", "P", "4N", "P", "5C", "P"};
// Responder South asks after opener's splinter in support of spades.
const Calls kSplinterClubOpening = {"1C", "P", "1S", "P", "4D", "P", "4N", "P", "5C", "P"};
const Calls kSplinterDiamondOpening = {"1D", "P", "1S", "P", "4C", "P", "4N", "P", "5C", "P"};
// Responder South asks after opener's jump raise of its spades.
const Calls kJumpRaisedResponse = {"1C", "P", "1S", "P", "3S", "P", "4N", "P", "5C", "P"};
// Responder South asks after partner's 1NT opening and a raise.
const Calls kOverOneNotrump = {"1N", "P", "3S", "P", "4S", "P", "4N", "P", "5C", "P"};
// North opened a strong 2C and asks in spades.
const Calls kStrongTwoClubs = {"2C", "P", "2D", "P", "2S", "P", "3S", "P", "4N", "P", "5C", "P"};
// Clubs raised; North asks and South's 5C is the contract in the agreed suit.
const Calls kRaisedClubs = {"1C", "P", "3C", "P", "4N", "P", "5C", "P"};
// East overcalled hearts; North asks after the raise.
const Calls kOverTheirHearts = {"1S", "2H", "3S", "P", "4N", "P", "5C", "P"};
// Responder South asks with hearts agreed; North's 5C or 5D answers.
const Calls kHeartsRaisedFiveDiamonds = {"1H", "P", "1S", "P", "3H", "P", "4N", "P", "5D", "P"};
// Opener North asks after its own rebid of spades over a two-over-one.
const Calls kTwoOverOneRebidFiveClubs = {"1S", "P", "2C", "P", "2S", "P", "3S", "P", "4N", "P", "5C", "P"};
// Responder South asks after opener's jump raise of its two-over-one.
const Calls kOpenerJumpRaisedFiveClubs = {"1S", "P", "2C", "P", "3S", "P", "4N", "P", "5C", "P"};
// Clubs raised; North asks and South's 5D answer stands above the agreed suit.
const Calls kRaisedClubsFiveDiamonds = {"1C", "P", "3C", "P", "4N", "P", "5D", "P"};
// South used Stayman over partner's 1NT and asks in spades.
const Calls kAfterStayman = {"1N", "P", "2C", "P", "2S", "P", "3S", "P", "4S", "P", "4N", "P", "5C", "P"};
// Opener North asks after partner's forcing 2NT raise.
const Calls kAfterJacobyRaise = {"1S", "P", "2N", "P", "3S", "P", "4S", "P", "4N", "P", "5C", "P"};
// Opener North jump-raised hearts and asks after partner's 4C cue.
const Calls kJumpRaiseAndCue = {"1C", "P", "1H", "P", "3H", "P", "4C", "P", "4N", "P", "5C", "P"};
const Calls kDiamondsRaisedFiveClubs = {"1D", "P", "1S", "P", "2D", "P", "4N", "P", "5C", "P"};

class ByPartnerKeyCards : public ::testing::TestWithParam<Row> {};

TEST_P(ByPartnerKeyCards, ChoosesTheCall)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Outcome o = Decide(r.Hand, r.Auction, r.Agreed, r.Asker, r.Convs, r.Extra);
    EXPECT_TRUE(o.Decided);
    EXPECT_EQ(o.Call, r.Expected);
    EXPECT_EQ(o.Stage, r.Stage);
    EXPECT_EQ(o.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ByPartnerKeyCards,
    ::testing::Values(
        // All five key cards.
        Row{"KingAskAfterJumpRaiseAndPartnersCueInOpenedSuit", "A32.QJ32.AKQ32.2", kJumpRaiseAndCue, 'h', 'N', kRkc,
            JumpRaise, "5N", '1', false},
        Row{"GrandInSpadesWithShortnessAndTrumpQueen", "AQJ32.A.KQJ2.KQ2", kJumpRaisedResponse, 's', 'S', kRkc,
            NoMarks, "7S", '1', true},
        Row{"KingAskWithShortnessWithoutTrumpQueen", "AJ832.A.KQ32.Q32", kJumpRaisedResponse, 's', 'S', kRkc,
            NoMarks, "5N", '1', false},
        Row{"SixClubForceAfterPartnersSplinterOverClubOpening", "Q8765.AK2.KQJ2.A", kSplinterClubOpening, 's', 'S',
            kRkc, PartnerSplintersInDiamonds, "6D", '1', false},
        Row{"SixClubForceAfterPartnersSplinterOverDiamondOpening", "Q8765.AK2.A.KQJ2", kSplinterDiamondOpening, 's',
            'S', kRkc, PartnerSplintersInClubs, "6C", '1', false},
        Row{"SmallSlamOverPartnersSplinterWithModestValues", "AQ873.K32.A32.32", kSplinterClubOpening, 's', 'S', kRkc,
            PartnerSplintersInDiamonds, "6S", '1', true},
        Row{"SmallSlamOverPartnersNotrumpOpening", "KQ98732.A32.32.2", kOverOneNotrump, 's', 'S', kRkc, NoMarks, "6S",
            '1', true},
        Row{"GrandNotrumpBalancedWithTwentyTwoAndNoJack", "KQ2.KQ.AKQ3.KQ32", kTwoOverOneFiveClubs, 'h', 'S', kRkc,
            TwoOverOne, "7N", '1', false},
        Row{"SmallSlamNotrumpBalancedHoldingAJack", "KJ2.KQ.AKQ3.KQ32", kTwoOverOneFiveClubs, 'h', 'S', kRkc,
            TwoOverOne, "6N", '1', false},
        Row{"StrongTwoOpenerGrandWithTopTrumpsAndTwoSingletons", "KQJ8732.A.2.KQ32", kStrongTwoClubs, 's', 'N',
            kStrongTwos, NoMarks, "7S", '1', true},
        Row{"StrongTwoOpenerSmallSlamWithoutTrumpQueen", "AJ8732.A.KQJ.KQ2", kStrongTwoClubs, 's', 'N', kStrongTwos,
            NoMarks, "6S", '1', true},
        Row{"StrongTwoOpenerKingAskWithTrumpQueen", "AQJ732.A.KQJ.K32", kStrongTwoClubs, 's', 'N', kStrongTwos,
            NoMarks, "5N", '1', false},
        Row{"KingAskAfterTwoOverOneWithSingleton", "AQJ32.A.Q32.5432", kTwoOverOneRebidFiveClubs, 's', 'N', kRkc,
            TwoOverOne, "5N", '1', false},
        Row{"GrandWithVoidAndTrumpQueenOverPartnersOpening", "Q432.AK32.AKQ32.", kOpenerJumpRaisedFiveClubs, 's', 'S',
            kRkc, NoMarks, "7S", ' ', true},
        Row{"KingAskOverPartnersOpeningWithoutTwoOverOne", "KQ2.KQ.AKQ3.KQ32", kTwoOverOneFiveClubs, 'h', 'S', kRkc,
            NoMarks, "5N", '1', false},
        Row{"CueInNextUnshownSuitOverPartnersFiveDiamonds", "A32.Q32.QJ432.K2", kRaisedClubsFiveDiamonds, 'c', 'N',
            kRkc, NoMarks, "1H", '1', false},
        Row{"QueenAskAfterStaymanWithThreeKingsWithoutTrumpQueen", "J8732.AK2.AK2.K2", kAfterStayman, 's', 'S', kRkc,
            StaymanAsked, "1D", '1', false},
        Row{"SixAfterStaymanWithThreeKingsAndTrumpQueen", "Q8732.AK2.AK2.K2", kAfterStayman, 's', 'S', kRkc,
            StaymanAsked, "6S", ' ', true},
        Row{"GrandAfterForcingRaiseWithSmallSingletonAndAceDoubleton", "AQJ32.A2.KQ32.2", kAfterJacobyRaise, 's', 'N',
            kJacoby, NoMarks, "7S", ' ', true},
        Row{"KingAskAfterForcingRaiseWithoutAceDoubleton", "AQJ32.K2.AQ32.2", kAfterJacobyRaise, 's', 'N', kJacoby,
            NoMarks, "5N", '1', false},
        // Short of key cards.
        Row{"OwnSolidSpadesAfterDiamondsAgreed", "AQJT932.A32.A32.", kDiamondsRaisedFiveClubs, 'd', 'S', kRkc,
            NoMarks, "5S", ' ', true},
        Row{"SixOfOwnLongSuitWithShortTrumps", "AKQJT32.A3.32.2", kHeartsRaisedFiveDiamonds, 'h', 'S', kRkc,
            NoMarks, "6S", '1', true},
        // Nothing else fits: the five-level sign-off.
        Row{"SignOffInFiveOfAgreedMajor", "AQJ32.A32.K32.32", kRaisedSpadesFiveClubs, 's', 'N', kRkc, NoMarks, "5S",
            '1', true},
        Row{"SignOffInNotrumpWithNoAgreedStrain", "AQJ32.A32.K32.32", kRaisedSpadesFiveClubs, 'b', 'N', kRkc,
            NoMarks, "5N", '1', true}));

TEST(ByPartnerKeyCardsSixClubForce, RecordsTheSeatThatForced)
{
    PrefsRestore keep;
    Decide("Q8765.AK2.KQJ2.A", kSplinterClubOpening, 's', 'S', kRkc, PartnerSplintersInDiamonds);
    EXPECT_EQ(MalowanBidder, 'S');
}

TEST(ByPartnerKeyCardsPass, MissingTwoKeyCardsStopsInFiveOfAgreedClubs)
{
    PrefsRestore keep;
    const Outcome o = Decide("AQ32.Q32.QJ432.2", kRaisedClubs, 'c', 'N', kRkc, NoMarks);
    EXPECT_TRUE(o.Decided);
    EXPECT_EQ(o.Call, "P");
    EXPECT_FALSE(o.Done);
    EXPECT_EQ(o.Stage, '0');
}

TEST(ByPartnerKeyCardsDoneOnly, SlamWithThreeAcesAndSingletonInTheirSuitLeavesTheStage)
{
    PrefsRestore keep;
    const Outcome o = Decide("AQJ32.2.AQ32.AK2", kOverTheirHearts, 's', 'N', kRkc, NoMarks);
    EXPECT_TRUE(o.Decided);
    EXPECT_EQ(o.Call, "6S");
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Stage, '0');
    EXPECT_FALSE(o.Used);
}

} // namespace
