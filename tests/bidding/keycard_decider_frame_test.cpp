// The key-card slam decider's own rules: the answer to partner's notrump or
// six-club call, the long-suit slam and ask over a minor-suit answer, and
// the decisions with all five key cards. The decider has no caller yet, so
// each row sets up the auction and the slam state the sequence leaves and
// calls it directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/slam_answers.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    bool Done = false;
    bool PassNow = false;
    WideChar Level = ' ';
    WideChar Strain = ' ';
    WideChar Stage = ' ';
    bool Used = false;
};

// The seat to act after `calls` (from North) holds `hand`, its side has
// agreed `agreed`, `asker` asked, the side's stage is '0'; the decider runs.
Outcome Decide(const char* hand, const Calls& calls, WideChar agreed, WideChar asker,
               const std::vector<ConvSetting>& convs = {})
{
    std::vector<ConvSetting> all = {{"RKCF", 1}, {"GerberF", 0}};
    all.insert(all.end(), convs.begin(), convs.end());
    SetConvs(all);
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = asker;
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    Auction.NewLevel = ' ';
    Outcome o;
    WideChar strain = ' ';
    KeycardSlamDecider(o.Done, o.PassNow, strain);
    o.Level = Auction.NewLevel;
    o.Strain = strain;
    o.Stage = SideSlamStage();
    o.Used = SlamConvUsedF;
    return o;
}

// North opens 1H, South raises to 3H, North asks, South answers.
Calls HeartsAsk(const char* answer) { return {"1H", "P", "3H", "P", "4N", "P", answer, "P"}; }
Calls ClubsAsk(const char* answer) { return {"1C", "P", "3C", "P", "4N", "P", answer, "P"}; }

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    WideChar Agreed;
    const char* Answer;
    WideChar Level, Strain, Stage;
    bool Used;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

class AllFiveKeyCards : public ::testing::TestWithParam<Row> {};

TEST_P(AllFiveKeyCards, DecidesAndLeavesTheNextTurnOpen)
{
    PrefsRestore keep;
    const Row& r = GetParam();
    const Calls calls = r.Agreed == 'c' ? ClubsAsk(r.Answer) : HeartsAsk(r.Answer);
    const Outcome o = Decide(r.Hand, calls, r.Agreed, 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_FALSE(o.PassNow);
    EXPECT_EQ(o.Level, r.Level);
    EXPECT_EQ(o.Strain, r.Strain);
    EXPECT_EQ(o.Stage, r.Stage);
    EXPECT_EQ(o.Used, r.Used);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AllFiveKeyCards,
    ::testing::Values(
        // Three aces and the trump king here, one key card there.
        Row{"FourKingsAndTrumpQueenBidSevenNotrump", "AK2.KQ432.AK.AK2", 'h', "5D", '7', 't', '1', false},
        Row{"FourKingsWithoutTrumpQueenAskForIt", "AK2.KJ432.AK.AK2", 'h', "5D", '1', 's', '1', false},
        Row{"ThreeKingsAndSingletonAceAskForTrumpQueen", "A.KJ5432.AK2.AK2", 'h', "5D", '1', 's', '1', false},
        Row{"ClubsBalancedThreeKingsBidSixNotrump", "AK2.A32.KQ32.AK2", 'c', "5D", '6', 't', '1', false},
        Row{"ClubsTwoKingsSignOffInClubs", "AK2.A3.KQ32.A432", 'c', "5D", '1', 'c', '1', false},
        Row{"TwoKingsTrumpQueenTwoSingletonsBidGrand", "A.KQ5432.A.AK432", 'h', "5D", '7', 'h', '1', false},
        Row{"ThreeKingsTrumpQueenLowSingletonBidGrand", "AK3.AKQ432.AK2.2", 'h', "5D", '7', 'h', '1', false},
        Row{"OneKingModestHandSmallSlam", "A432.K5432.A32.A", 'h', "5D", '6', 'h', '1', false},
        // All five key cards in the hand opposite partner's 5C.
        Row{"NoSlamRuleFitsAskForKings", "AK32.AKJ432.A2.A", 'h', "5C", '5', 't', '1', false}));

TEST(KeycardDeciderFrame, AllFiveKeyCardsTrumpQueenAskRecordsTheStep)
{
    PrefsRestore keep;
    const Outcome o = Decide("AK2.KJ432.AK.AK2", HeartsAsk("5D"), 'h', 'N');
    ASSERT_TRUE(o.Done);
    EXPECT_EQ(KeycardAnswer.Strain, 's');
    EXPECT_EQ(KeycardAnswer.Seat, kNorth);
}

TEST(KeycardDeciderFrame, SixClubsWithThreeKingsBidsGrandAndCloses)
{
    PrefsRestore keep;
    const Outcome o = Decide("AK2.KQ432.K32.Q2", HeartsAsk("6C"), 'h', 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '7');
    EXPECT_EQ(o.Strain, 'h');
    EXPECT_EQ(o.Stage, ' ');
    EXPECT_TRUE(o.Used);
}

TEST(KeycardDeciderFrame, SixClubsWithTwoKingsGoesToTheContinuationAnswer)
{
    PrefsRestore keep;
    const Outcome o = Decide("AK2.KQ432.Q32.Q2", HeartsAsk("6C"), 'h', 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Stage, '1');
}

TEST(KeycardDeciderFrame, NotrumpAnswerGoesToTheContinuationAnswer)
{
    PrefsRestore keep;
    const Outcome o = Decide("AK2.KQ432.K32.K2", HeartsAsk("5N"), 'h', 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Stage, '1');
}

// South bid the side's second suit and asked; the answer leaves the long
// diamonds, queen third, above three hearts.
const Calls kSecondBidderAsks = {"1H", "P", "2D", "P", "3H", "P", "4N", "P", "5D", "P"};

TEST(KeycardDeciderFrame, AllKeyCardsLongSuitOverShortTrumpsBidsGrandInIt)
{
    PrefsRestore keep;
    const Outcome o = Decide("A.KQ2.A5.AKQ8765", kSecondBidderAsks, 'h', 'S');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '7');
    EXPECT_EQ(o.Strain, 'd');
    EXPECT_EQ(o.Stage, ' ');
    EXPECT_TRUE(o.Used);
    EXPECT_EQ(SideAgreedSuit(), 'd');
}

TEST(KeycardDeciderFrame, OneKeyCardMissingWithSingletonLongSuitSmallSlam)
{
    PrefsRestore keep;
    const Outcome o = Decide("A.Q32.A5.AKQ8765", kSecondBidderAsks, 'h', 'S');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '6');
    EXPECT_EQ(o.Strain, 'd');
    EXPECT_EQ(SideAgreedSuit(), 'd');
}

TEST(KeycardDeciderFrame, OpenerAsksLongSuitNotMovedWhenPartnerMadeSecondBid)
{
    // North opened and asked, South made the second bid: the long suit is
    // not made the strain.
    PrefsRestore keep;
    const Calls calls = {"1D", "P", "2H", "P", "4N", "P", "5D", "P"};
    const Outcome o = Decide("A.KQ2.A5.AKQ8765", calls, 'h', 'N');
    EXPECT_NE(o.Strain, 'd');
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

TEST(KeycardDeciderFrame, AllKeyCardsAceTenLongSuitAsksInIt)
{
    // Diamonds agreed, 5C answered: the next step is hearts, and the spades
    // stand above it.
    PrefsRestore keep;
    const Calls calls = {"1D", "P", "3D", "P", "4N", "P", "5C", "P"};
    const Outcome o = Decide("AQJT543.A.A.AK32", calls, 'd', 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '1');
    EXPECT_EQ(o.Strain, 's');
    EXPECT_EQ(o.Stage, '1');
    EXPECT_EQ(AskAnswer.Strain, 's');
    EXPECT_EQ(AskAnswer.Seat, kNorth);
}

TEST(KeycardDeciderFrame, SpadesOneKingTrumpKingAndQueenAskForKings)
{
    // South bid clubs second and asked over North's spade opening.
    PrefsRestore keep;
    const Calls calls = {"1S", "P", "2C", "P", "2S", "P", "4N", "P", "5D", "P"};
    const Outcome o = Decide("KQJ2.AQ.AQ32.A32", calls, 's', 'S');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '5');
    EXPECT_EQ(o.Strain, 't');
    EXPECT_EQ(o.Stage, '1');
}

TEST(KeycardDeciderFrame, OpenerLongSpadesOverFourDiamondsSixSpadesAndCloses)
{
    // North opened 1S and agreed South's diamonds; the seven spades with the
    // jack third and a singleton play in spades. The stage is left at '1'.
    PrefsRestore keep;
    const Calls calls = {"1S", "P", "2C", "P", "3D", "P", "4D", "P", "4N", "P", "5D", "P"};
    const Outcome o = Decide("AKJ5432.A.32.AK3", calls, 'd', 'N');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '6');
    EXPECT_EQ(o.Strain, 's');
    EXPECT_EQ(o.Stage, '1');
    EXPECT_TRUE(o.Used);
}

TEST(KeycardDeciderFrame, NoAgreedStrainFourAcesOverDiamondAnswerAsksKings)
{
    // Without an agreed strain the four aces and partner's one key card make
    // five; no slam in a strain that does not exist, the king ask instead.
    PrefsRestore keep;
    const Calls calls = {"1C", "P", "1H", "P", "2N", "P", "4N", "P", "5D", "P"};
    const Outcome o = Decide("A432.A432.A32.A2", calls, 'b', 'S');
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '5');
    EXPECT_EQ(o.Strain, 't');
    EXPECT_EQ(o.Stage, '1');
}

TEST(KeycardDeciderFrame, StrongTwoClubsBalancedOppositePositiveClubsSixNotrump)
{
    // North opened a strong 2C, South answered 3C, North asked and South
    // showed one key card; North has the other four and is balanced.
    PrefsRestore keep;
    const Calls calls = {"2C", "P", "3C", "P", "4N", "P", "5D", "P"};
    const Outcome o = Decide("AQ2.AQ2.K32.AKJ2", calls, 'c', 'N',
                             {{"TwoStrongBidF", 1}, {"TwoWeakBidF", 0}, {"BenjF", 0}});
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '6');
    EXPECT_EQ(o.Strain, 't');
    EXPECT_EQ(o.Stage, '1');
}

TEST(KeycardDeciderFrame, WithGerberOnTheGerberRulesDecideAfterAnyAnswer)
{
    // Without Gerber a diamond answer goes to the key-card count; with
    // Gerber on and nothing else fitting the sequence closes in the agreed
    // strain.
    PrefsRestore keep;
    const Outcome o = Decide("A32.Q5432.A32.32", HeartsAsk("5D"), 'h', 'N', {{"GerberF", 1}});
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Level, '1');
    EXPECT_EQ(o.Strain, 'h');
    EXPECT_EQ(o.Stage, ' ');
}

TEST(KeycardDeciderFrame, PassNowIsClearedAtEntry)
{
    PrefsRestore keep;
    SetConvs({{"RKCF", 1}, {"GerberF", 1}});
    SetUpTurn("A32.Q5432.A32.32", kNorth, HeartsAsk("5D"));
    SetSideAgreedSuit('h');
    bool done = false, passNow = true;
    WideChar strain = ' ';
    KeycardSlamDecider(done, passNow, strain);
    EXPECT_FALSE(passNow);
}

TEST(KeycardDeciderFrame, PartnerPassShowsNoKeyCards)
{
    // After partner's pass the hand's own four key cards are not all five:
    // the long suit is bid at the six level, not seven.
    PrefsRestore keep;
    const Calls calls = {"1H", "P", "2D", "P", "3H", "P", "4N", "P", "P", "P"};
    const Outcome o = Decide("A.KQ2.A5.AKQ8765", calls, 'h', 'S');
    EXPECT_EQ(o.Level, '6');
    EXPECT_EQ(o.Strain, 'd');
}

} // namespace
