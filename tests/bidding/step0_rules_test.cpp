// The asker's call after partner answered the side's ace ask: the turn goes
// through the slam dispatcher at stage '0', and the call made, the side's
// stage and the used mark are checked. The rows cover the hand-overs to the
// DOPI, void-answer and key-card deciders, the first slam bids after a
// lead-directing double or a six-level answer, and the opening rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/lead_directing_doubles.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
    std::string Call;  // the call recorded ("6S", "P"), "none" without one
    bool Done = false;
    WideChar Stage = ' ';
    bool Used = false;
};

struct Row {
    const char* Name;
    const char* Hand;  // North's: spades.hearts.clubs.diamonds
    Calls Auction;     // from North as dealer; North acts after them
    WideChar Agreed;   // the side's agreed strain, 'b' none
    i32 AcesShown;     // the aces partner's answer showed
    const char* Expected;
    WideChar Stage;    // the side's slam stage afterwards
    bool Used;         // the convention marked used up
    std::vector<ConvSetting> Convs = {};
    void (*Mark)() = nullptr;  // marks of the auction the scripted calls do not make
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

// North's turn after the row's calls, dealt and loaded as the deal's start
// loads a hand (lengths, points), the side at stage '0' with North the 4NT
// asker; the slam dispatcher takes the turn.
Outcome Turn(const Row& r)
{
    SetConvs({{"RKCF", 0}, {"GerberF", 0}, {"BlackWoodF", 1}, {"Advanced", 0}});
    SetConvs(r.Convs);
    FreshDeal(kNorth);
    SetDealtHandSHCD(kNorth, r.Hand);
    BuildPointTable();
    ScriptLongAuction(r.Auction);
    ActAs(kNorth);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(kNorth, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SetSideAgreedSuit('b');
    if (r.Agreed != 'b') SetSideAgreedSuit(r.Agreed);
    BlackwoodAsker = 'N';
    SetSideAcesShown(r.AcesShown);
    if (r.Mark) r.Mark();
    SetSideSlamStage('0');
    SlamConvUsedF = false;
    PassChosenF = false;

    const i32 before = RecordedCallCount();
    Outcome o;
    ContinueSlamConv(o.Done);
    EXPECT_LE(RecordedCallCount(), before + 1) << "at most one call a turn";
    o.Call = RecordedCallCount() > before ? LastCallText() : "none";
    o.Stage = SideSlamStage();
    o.Used = SlamConvUsedF;
    return o;
}

class Step0Rules : public ::testing::TestWithParam<Row> {
protected:
    PrefsRestore keep_;
};

TEST_P(Step0Rules, MakeTheRowsCall)
{
    const Row& r = GetParam();
    const Outcome o = Turn(r);
    EXPECT_EQ(o.Call, r.Expected);
    EXPECT_TRUE(o.Done);
    EXPECT_EQ(o.Stage, r.Stage);
    EXPECT_EQ(o.Used, r.Used);
}

// ---- Auctions ----

// North opened in spades, South raised, North asked and South answered.
Calls SpadesAsk(const char* answer) { return {"1S", "P", "3S", "P", "4N", "P", answer, "P"}; }
// South opened 1NT, North used Stayman, South showed hearts; North asked.
const Calls kStaymanHeartsAsk = {"P", "P", "1N", "P", "2C", "P", "2H", "P", "4N", "P", "5D", "P"};
// North opened 1NT, South transferred (the transfer completed).
const Calls kNotrumpTransfer = {"1N", "P", "2H", "P"};
// South opened in hearts and showed diamonds twice around North's clubs and
// heart preference; North asked and South answered 6NT.
const Calls kPartnersTwoSuitsSixNotrumpAnswer = {"P", "P", "1H", "P", "2C", "P", "2D", "P", "3H", "P",
                                                 "4D", "P", "4N", "P", "6N", "P"};
// South opened 1C, North bid hearts, South rebid 1NT; North asked.
const Calls kHeartsOverNotrumpRebid = {"P", "P", "1C", "P", "1H", "P", "1N", "P", "4N", "P", "5D", "P"};
// South opened 1H and North asked at once.
const Calls kDirectAskOverHearts = {"P", "P", "1H", "P", "4N", "P", "5D", "P"};
// South opened 1C, North bid spades and South jumped to 4S; North asked.
const Calls kSpadesRaisedToFour = {"P", "P", "1C", "P", "1S", "P", "4S", "P", "4N", "P", "5D", "P"};
// North opened 1S, South bid hearts; North asked.
const Calls kHeartsResponseAsk = {"1S", "P", "2H", "P", "4N", "P", "5C", "P"};

// North opened a strong 2C, South showed hearts, spades were agreed; North
// asked and South answered six spades.
const Calls kStrongTwoSixSpadesAnswer = {"2C", "P", "2H", "P", "3S", "P", "4S", "P", "4N", "P", "6S", "P"};

// North opened a strong 2C, South showed hearts, North asked.
const Calls kStrongTwoAskOverHearts = {"2C", "P", "2H", "P", "4N", "P", "5C", "P"};

// ---- Marks ----

void SouthAnsweredInDopi() { DOPIBidder = 'S'; }
void ClubLeadDoubled()
{
    LeadDirSuit = {kClubs, 0};
    LeadDirDbl = true;
}
void SouthSplinteredAfterTransfer()
{
    SplinterBid = {'S', 'c'};
    TransferDoneF = true;
    LeadDirDbl = true;
}
void SideUsedStaymanMark() { Auction.StaymanNS = true; }

INSTANTIATE_TEST_SUITE_P(
    HandOvers, Step0Rules,
    ::testing::Values(
        // Partner passed East's 5H in DOPI (one ace): two aces of North's
        // own and three in all bid six at once.
        Row{"DopiPassWithTwoAcesBidsSix", "AKQ652.A2.KJ3.32", {"1S", "P", "3S", "P", "4N", "5H", "P", "P"}, 's', 1,
            "6S", ' ', true, {}, SouthAnsweredInDopi},
        // 5NT shows a void: kings, a singleton and the trump king and queen
        // bid the grand slam.
        Row{"FiveNotrumpVoidAnswerKingsAndSingletonBidGrand", "AKQ65.K432.K32.2", SpadesAsk("5N"), 's', 0, "7S", ' ',
            true},
        // Partner's six spades stands for the void-answer decider, even with
        // all the aces counted, so that the answer is passed.
        Row{"SixSpadesVoidAnswerWithSevenTrumpsPassed", "AK76543.K32.K2.2", SpadesAsk("6S"), 's', 3, "P", ' ', true},
        // All four aces and the ace of the suit partner doubled for the lead:
        // six at once.
        Row{"AceOfLeadDoubledSuitBidsSix", "AKQ65.A2.A32.K32", SpadesAsk("5D"), 's', 1, "6S", ' ', true, {},
            ClubLeadDoubled},
        // 1NT opener, partner splintered after transferring to spades, the
        // opponents doubled for the lead: six spades with three aces.
        Row{"SplinterAfterTransferBidsSixSpades", "AK32.A32.KQ3.Q32", kNotrumpTransfer, 's', 1, "6S", ' ', true, {},
            SouthSplinteredAfterTransfer},
        // Partner opened in the agreed suit and showed a second suit twice;
        // a 6NT answer (no void) makes four aces: seven of the agreed suit,
        // kept as the side's seventh bid.
        Row{"SixNotrumpAnswerWithAllAcesBidsGrandInPartnersSuit", "A2.KQ32.AJ98.K32", kPartnersTwoSuitsSixNotrumpAnswer,
            'h', 2, "7H", ' ', true},
        // Roman Key Card: the key-card decider bids 7NT with four kings and
        // the trump queen.
        Row{"KeyCardDeciderBidsSevenNotrump", "AK2.KQ432.AK.AK2", {"1H", "P", "3H", "P", "4N", "P", "5D", "P"}, 'h', 1,
            "7N", '1', false, {{"RKCF", 1}}}),
    RowNameOf<Row>);

INSTANTIATE_TEST_SUITE_P(
    OpeningRules, Step0Rules,
    ::testing::Values(
        // After a 2C opening the void-answer decider leaves partner's six
        // spades to the cascade: with an ace missing it is passed.
        Row{"SixInAgreedSuitWithAceMissingPassed", "AK32.AQJ32.K2.K2", kStrongTwoSixSpadesAnswer, 's', 1, "P", ' ',
            true, {{"TwoStrongBidF", 1}, {"BenjF", 0}}},
        // Advanced: the fourth round, a singleton and three aces of one's own
        // with one missing: six in the agreed suit.
        Row{"SingletonAndThreeAcesBidSixInAgreedSuit", "AKQ65.A32.A432.2", SpadesAsk("5C"), 's', 0, "6S", ' ', true,
            {{"Advanced", 1}}},
        // The strong 2C opener with a singleton in the agreed suit and four
        // cards of partner's hearts: the six goes into hearts.
        Row{"StrongTwoOpenerShortInAgreedSuitBidsSixInPartnersSuit", "AKQ2.AKJ2.2.AKQ2", kStrongTwoAskOverHearts,
            'c', 0, "6H", ' ', true, {{"Advanced", 1}, {"TwoStrongBidF", 1}, {"BenjF", 0}}},
        // The same without an agreed suit: six in the suit of the second bid.
        Row{"SingletonAndThreeAcesBidSixInSecondBidSuit", "AKQ65.A432.A32.2", kHeartsResponseAsk, 'b', 0, "6H", ' ',
            true, {{"Advanced", 1}}},
        // A strong hand facing partner's 1NT after Stayman, hearts without
        // king and queen: 6NT, the side's next turn answering.
        Row{"StrongHandOverStaymanFitBidsSixNotrump", "AQ32.A432.AKQ.K2", kStaymanHeartsAsk, 'h', 1, "6N", '1', false,
            {}, SideUsedStaymanMark},
        // With the trump king and queen the strong hand does not bid 6NT;
        // its singleton and three aces bid six hearts.
        Row{"StrongHandWithTrumpKingQueenBidsSixInTheFit", "AKQ2.KQ32.AKQ2.2", kStaymanHeartsAsk, 'h', 1, "6H", ' ',
            true, {}, SideUsedStaymanMark},
        // A singleton beside the Stayman fit and three aces: six hearts.
        Row{"StaymanFitWithSingletonBidsSix", "A932.A832.K432.2", kStaymanHeartsAsk, 'h', 1, "6H", ' ', true, {},
            SideUsedStaymanMark},
        // Eight hearts over partner's 1NT rebid, a singleton, the spades
        // stopped and three aces: six hearts.
        Row{"EightTrumpsOverNotrumpRebidBidSix", "K2.AKQ65432.2.A2", kHeartsOverNotrumpRebid, 'h', 1, "6H", ' ', true},
        // Partner's one-level opening asked over at once: with three aces and
        // shortness, six.
        Row{"EarlyAskWithThreeAcesBidsSix", "A.KQJ2.A5432.K32", kDirectAskOverHearts, 'h', 1, "6H", ' ', true},
        // With all four aces, the trump queen and three kings: seven.
        Row{"EarlyAskWithAllAcesKingsAndTrumpQueenBidsSeven", "A.KQJ2.AK432.K32", kDirectAskOverHearts, 'h', 2, "7H",
            ' ', true},
        // Own spades raised to four over partner's clubs, the queen second
        // and three aces: six spades.
        Row{"OwnSuitRaisedToFourBidsSix", "KQ432.A32.K2.Q32", kSpadesRaisedToFour, 's', 2, "6S", ' ', true}),
    RowNameOf<Row>);

// The grand slam reached in the side's seventh round is kept as its
// seventh bid.
TEST(Step0ClosingStep, SeventhRoundContractStoredAsSeventhBid)
{
    PrefsRestore keep;
    const Row r{"", "A2.KQ32.AJ98.K32", kPartnersTwoSuitsSixNotrumpAnswer, 'h', 2, "7H", ' ', true};
    const Outcome o = Turn(r);
    ASSERT_EQ(o.Call, "7H");
    TCallRec seventh{};
    SideSeventhBid(seventh);
    EXPECT_EQ(seventh.Level, '7');
    EXPECT_EQ(seventh.Strain, 'h');
    EXPECT_EQ(seventh.By, 'N');
}

// Six in the second bid's suit without an agreed suit leaves the side's
// recorded agreed strain as it was.
TEST(Step0OpeningRules, SixInSecondBidSuitKeepsNoAgreedStrain)
{
    PrefsRestore keep;
    const Row r{"", "AKQ65.A432.A32.2", kHeartsResponseAsk, 'b', 0, "6H", ' ', true, {{"Advanced", 1}}};
    const Outcome o = Turn(r);
    ASSERT_EQ(o.Call, "6H");
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

// The fallback the later rules use: a weak hand bids five in the second
// bid's suit, a stronger one 6NT; a weak hand whose second bid partner
// repeated passes and ends the sequence.
class Step0Fallback : public ::testing::Test {
protected:
    PrefsRestore keep_;
    bool done_ = false;

    step0::Step0Frame Frame(const char* hand)
    {
        SetUpTurn(hand, kNorth, kHeartsResponseAsk);
        SetSideSlamStage('0');
        step0::Step0Frame f{done_};
        SideSecondBid(f.S2);
        SideLastCall(f.L);
        return f;
    }
};

TEST_F(Step0Fallback, WeakHandBidsFiveInSecondBidSuit)
{
    step0::Step0Frame f = Frame("Q8765.J432.Q32.2");
    ASSERT_LE(TotalPts, 12);
    step0::FiveOrSixFallback(f);
    EXPECT_EQ(Auction.NewLevel, '5');
    EXPECT_EQ(f.Strain, 'h');
    EXPECT_FALSE(done_);
    EXPECT_FALSE(f.Returned);
}

TEST_F(Step0Fallback, StrongerHandBidsSixNotrump)
{
    step0::Step0Frame f = Frame("AKQ65.A432.K32.2");
    ASSERT_GE(TotalPts, 13);
    step0::FiveOrSixFallback(f);
    EXPECT_EQ(Auction.NewLevel, '6');
    EXPECT_EQ(f.Strain, 't');
    EXPECT_FALSE(done_);
}

TEST_F(Step0Fallback, WeakHandPassesPartnersRepeatOfSecondBidSuit)
{
    step0::Step0Frame f = Frame("Q8765.J432.Q32.2");
    f.L.Strain = f.S2.Strain;
    const i32 before = RecordedCallCount();
    step0::FiveOrSixFallback(f);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(done_);
    EXPECT_TRUE(f.Returned);
    EXPECT_EQ(SideSlamStage(), ' ');
}

} // namespace
