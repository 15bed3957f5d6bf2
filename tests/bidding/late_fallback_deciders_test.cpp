// The fallback deciders of the fifth call and of the later constructive
// rounds, called as the slam conventions' dispatch calls them once no
// convention is under way: the row gives the hand of the seat to act
// (spades, hearts, clubs, diamonds), the auction from North's deal, the
// side's marks its earlier rules set, and the call made ("" none) with the
// strain the decider hands back.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/unbid_four_card_suit.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "core/evaluation.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FallbackRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;  // the call and the strain left: "5D d", "P d", "- b"
    WideChar Agreed = 'b';  // the side's agreed strain, as its rules marked it
    bool SideJumped = false;
    bool GameForce = false;
    bool WeakClubStayman = false;
    std::vector<ConvSetting> Convs{};  // set over the defaults
};

void PrintTo(const FallbackRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<FallbackRow>;

const std::vector<ConvSetting> kDefaults = {{"ACOLF", 0}, {"Forcing1NTF", 0}};

using Decider = void (*)(WideChar&);

std::string RunFallback(const FallbackRow& row, Decider decider)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    const TPrefsRec prefsBefore = Prefs;
    const auto cardsBefore = ConvCards;
    SetConvs(row.Convs);
    const i32 seat = SeatAfter(1, row.Calls.size());
    FreshDeal(1);
    SetDealtHandSHCD(seat, row.Hand);
    BuildPointTable();
    i32 s = 1;
    for (const std::string& c : row.Calls) {
        ActAs(s);
        const i32 round = SideRound();
        ScriptCall(s, c);
        if (c != "P" && round == 4) StoreSideFifthBid();
        s = s % 4 + 1;
    }
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.SideJumped) MarkSideJumpBid();
    if (row.GameForce) SetSideFlag(true);
    StaymanClubsF = row.WeakClubStayman;
    PassChosenF = false;
    const i32 before = RecordedCallCount();
    WideChar strain = 'b';
    decider(strain);
    StaymanClubsF = false;
    Prefs = prefsBefore;
    ConvCards = cardsBefore;
    EXPECT_LE(RecordedCallCount(), before + 1) << "one call a turn";
    const std::string call = RecordedCallCount() > before ? LastCallText() : "-";
    return call + " " + static_cast<char>(strain);
}

class FifthCallFallback : public ::testing::TestWithParam<FallbackRow> {};

TEST_P(FifthCallFallback, MakesTheCallItsRuleSays)
{
    const FallbackRow& row = GetParam();
    EXPECT_EQ(RunFallback(row, Round4FallbackDecider), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D, partner's jump shift 2S, 3D, partner's 3NT: North to act.
const std::vector<std::string> kDiamondsAfterJumpShift = {"1D", "P", "2SJ", "P", "3D", "P", "3N", "P"};

const FallbackRow kFifthCallRows[] = {
    {"a long minor with a singleton outbids their four-level game", "2.K3.32.AKQT5432",
     {"1D", "1S", "2D", "3S", "4D", "4S", "P", "P"}, "5D d", 'd'},
    {"a strong six-card minor without a void passes partner's 3NT", "A2.K32.K2.AKQT32", kDiamondsAfterJumpShift, "P d"},
    {"the same minor with a void goes to five", "A2.K5432..AKQT32", kDiamondsAfterJumpShift, "5D d"},
    {"a ten-fourth long suit is needed: without it nothing fires and the seat passes", "A2.K32.K2.AKQ932",
     kDiamondsAfterJumpShift, "P b"},
};
INSTANTIATE_TEST_SUITE_P(FirstRuns, FifthCallFallback, ::testing::ValuesIn(kFifthCallRows), RowName);

// The runs after the first two: partner's notrump, a long first suit, and
// partner's repeat of the side's second strain. Calls in the strain alone
// are made at the cheapest legal level.
const std::vector<std::string> kGerberAfterOneLevelSuits = {"1C", "P", "1D", "P", "1S", "P", "3N", "P"};
const std::vector<std::string> kThreeNotrumpOverOurMinors = {"1D", "P", "1H", "P", "2C", "P", "3N", "P"};
const std::vector<std::string> kPartnersThreeDiamonds = {"1H", "P", "2D", "P", "2S", "P", "3D", "P"};
const std::vector<std::string> kThreeNotrumpOverTwoClubs = {"1H", "P", "2C", "P", "2N", "P", "3N", "P"};
const std::vector<std::string> kFourNotrumpOverTwoClubs = {"1H", "P", "2C", "P", "2N", "P", "4N", "P"};
const std::vector<std::string> kTwoNotrumpOverTwoClubs = {"1H", "P", "2C", "P", "2D", "P", "2N", "P"};
const std::vector<std::string> kPartnersThreeHearts = {"1S", "P", "2H", "P", "2S", "P", "3H", "P"};
const std::vector<std::string> kPartnersTwoHearts = {"1D", "P", "1H", "P", "1S", "P", "2H", "P"};

const FallbackRow kLaterRunRows[] = {
    {"Gerber over 3NT with three aces and a long suit", "AK32.A.AKQ432.32", kGerberAfterOneLevelSuits, "4C c"},
    {"a six-card minor with a singleton goes on over the jump shifter's 3NT", "A.K432.K2.AKQ932",
     kDiamondsAfterJumpShift, "4D d"},
    {"partner's 3NT without a force is passed before four-card support is shown", "2.AQ32.KJ32.AQ32",
     kThreeNotrumpOverOurMinors, "P b", 'b', false, false, false, {{"SupportDbF", 0}}},
    {"partner's 3NT under a force is passed", "A32.AKJ32.K32.32", kThreeNotrumpOverTwoClubs, "P b", 'b', false, true},
    {"partner's 2NT under a force goes to 3NT", "A32.AKJ32.32.K32", kTwoNotrumpOverTwoClubs, "3N t", 'b', false,
     true},
    {"eight cards in the rebid suit go to game over partner's major", "AKQJ5432.32.2.32", kPartnersThreeHearts,
     "4S s", 'b', false, true},
    {"three-card support and sixteen raise partner's repeated major to game", "AK32.Q32.2.AKJ32", kPartnersTwoHearts,
     "4H h"},
    {"a minimum with a small singleton in partner's major passes", "KJ32.2.K32.Q5432", kPartnersTwoHearts, "P b"},
    {"three cards in partner's repeated minor and eighteen go to five", "AQ32.AKJ32.2.K32", kPartnersThreeDiamonds,
     "5D d"},
};
INSTANTIATE_TEST_SUITE_P(LaterRuns, FifthCallFallback, ::testing::ValuesIn(kLaterRunRows), RowName);

// Partner's suits once partner's last call is read: a preference to our
// second strain after the rebid first suit, our first strain repeated, and
// partner's spades after all four suits.
const std::vector<std::string> kPreferenceAfterRebidDiamonds = {"1D", "P", "1H", "P", "2D", "P", "2H", "P"};
const std::vector<std::string> kPartnerRepeatsOurClubs = {"1C", "P", "1H", "P", "1S", "P", "2C", "P"};
const std::vector<std::string> kPartnerRepeatsOurHearts = {"1H", "P", "1S", "P", "2C", "P", "2H", "P"};
const std::vector<std::string> kSpadesAfterFourSuits = {"1C", "P", "1D", "P", "1H", "P", "1S", "P"};

const FallbackRow kPartnersSuitRows[] = {
    {"three-card support for partner's major goes to game", "A2.KQ3.32.AKJ432", kPreferenceAfterRebidDiamonds, "4H h"},
    {"a minimum rebidder passes partner's preference", "Q2.K32.32.AQJ432", kPreferenceAfterRebidDiamonds, "P b"},
    {"partner's repeat of our major is raised to three", "K32.AKJ32.AQ32.2", kPartnerRepeatsOurHearts, "3H h"},
    {"partner's repeat of our minor below game goes to four", "AK32.32.AQ432.32", kPartnerRepeatsOurClubs, "4C c"},
    {"partner's spades after four suits, a minimum: the cheapest spades", "K432.A32.AQ32.32", kSpadesAfterFourSuits,
     "2S s"},
    {"partner's spades after four suits with sixteen: a jump", "KQ32.A32.AQ32.K2", kSpadesAfterFourSuits, "3S s"},
};
INSTANTIATE_TEST_SUITE_P(PartnersSuitRuns, FifthCallFallback, ::testing::ValuesIn(kPartnersSuitRows), RowName);

// Partner's new strain and the closing rules.
const std::vector<std::string> kNewHeartsAfterRebidDiamonds = {"1D", "P", "1S", "P", "2D", "P", "2H", "P"};
const std::vector<std::string> kNewHeartsAfterThreeSuits = {"1D", "P", "1S", "P", "2C", "P", "2H", "P"};
const std::vector<std::string> kTwoNotrumpAfterTwoClubs = {"1H", "P", "2C", "P", "2D", "P", "2N", "P"};

const FallbackRow kNewStrainRows[] = {
    {"short in both of partner's suits with the fifth suit stopped: notrump", "A2.K32.AQ32.AQJ2",
     kNewHeartsAfterRebidDiamonds, "2N t"},
    {"three cards in partner's first suit and sixteen: the unbid four-card suit", "A32.K2.AQ32.AQJ2",
     kNewHeartsAfterRebidDiamonds, "3C c"},
    {"an unforced minimum passes partner's new suit", "52.K32.KQ32.AJ32", kNewHeartsAfterThreeSuits, "P b"},
    {"a weak hand raises partner's new suit with four cards", "2.QJ32.KJ32.K432", kNewHeartsAfterThreeSuits, "3H h"},
    {"sixteen with the strain agreed goes to game over partner's 2NT", "A2.AKJ32.K32.Q32", kTwoNotrumpAfterTwoClubs,
     "4H h", 'h'},
};
INSTANTIATE_TEST_SUITE_P(NewStrainAndClosingRuns, FifthCallFallback, ::testing::ValuesIn(kNewStrainRows), RowName);


class LateRoundFallback : public ::testing::TestWithParam<FallbackRow> {};

TEST_P(LateRoundFallback, MakesTheCallItsRuleSays)
{
    const FallbackRow& row = GetParam();
    EXPECT_EQ(RunFallback(row, LateRoundFallbackDecider), row.Expected) << row.Name << ": " << row.Hand;
}

// 1D 1H 2C 2H 3H: the hearts agreed below game; South to act.
const std::vector<std::string> kHeartsBelowGame = {"1D", "P", "1H", "P", "2C", "P", "2H", "P", "3H", "P"};
// 1S 2C 2D 2N: North to act, no game yet.
const std::vector<std::string> kTwoNotrumpBelowGame = {"1S", "P", "2C", "P", "2D", "P", "2N", "P"};

// 1C 1H 2C, the fourth suit 2D, partner's 3NT: South to act at game.
const std::vector<std::string> kThreeNotrumpAfterFourthSuit = {"1C", "P", "1H", "P", "2C", "P", "2D", "P", "3N", "P"};

const FallbackRow kLateRoundRows[] = {
    {"weak club Stayman with 13 goes to five of partner's strain", "K32.Q32.AK32.Q32", kHeartsBelowGame, "5H h", 'b',
     false, false, true},
    {"weak club Stayman with less keeps the level, made above partner's contract", "K32.Q32.J432.Q32", kHeartsBelowGame,
     "4H h", 'b', false, false, true},
    {"the agreed major raised to game below it", "K32.KJ32.Q32.J32", kHeartsBelowGame, "4H h", 'h'},
    {"nothing fires: the seat passes, the strain untouched", "KJ532.Q2.K32.Q32", kTwoNotrumpBelowGame, "P b"},
    {"the same hand in a game-forcing sequence makes no call", "KJ532.Q2.K32.Q32", kTwoNotrumpBelowGame, "- b", 'b',
     false, true},
    {"short in partner's minor opposite 3NT: the turn is handed back", "KQ32.AJ5432.2.32", kThreeNotrumpAfterFourthSuit,
     "- b"},
    {"three cards in partner's minor: the game-reached chain's sub-decider finds nothing and hands the turn back",
     "KQ3.AJ543.432.32", kThreeNotrumpAfterFourthSuit, "- b"},
};
INSTANTIATE_TEST_SUITE_P(FirstSteps, LateRoundFallback, ::testing::ValuesIn(kLateRoundRows), RowName);

// 1C 1H 1S, the fourth suit 2D raised to 3D: the side has shown all four
// suits and the fourth and fifth bids share a strain; South to act.
const std::vector<std::string> kAllFourSuitsBelowGame = {"1C", "P", "1H", "P", "1S", "P", "2D", "P", "3D", "P"};
// 1D 1H 1S 2H 3H: partner's fifth bid raises the agreed hearts; South to act.
const std::vector<std::string> kHeartsRaisedAfterThreeSuits = {"1D", "P", "1H", "P", "1S", "P", "2H", "P", "3H", "P"};

// East's 1D, West's jump shift 2S: East to act, its fourth and fifth bid
// cells both blank.
const std::vector<std::string> kPartnersJumpShiftOverOneDiamond = {"P", "1D", "P", "2SJ", "P"};

// The nested sub-decider, reached from the first run's hand-over (the
// fourth and fifth bids in one strain): its call, the turn handed back
// without a call when none of its rules fits, or (a long suit opposite
// partner's jump shift in an unopposed auction) no decision, so the
// fallback's own chains go on.
const FallbackRow kSubDeciderRows[] = {
    {"all four suits shown, no agreed strain: 3NT", "K32.AJ32.32.AQ32", kAllFourSuitsBelowGame, "3N t"},
    {"all four suits shown with an agreed strain and 12: game in it", "K32.AJ32.32.AQ32", kAllFourSuitsBelowGame, "4H h",
     'h'},
    {"an agreed fit after the repeated second suit with 13: game in partner's strain", "K32.KJ432.Q32.A2",
     kHeartsRaisedAfterThreeSuits, "4H h", 'h'},
    {"the same auction with nine points: nothing fits and the turn is handed back", "832.KJ432.Q32.K2",
     kHeartsRaisedAfterThreeSuits, "- b", 'h'},
    {"a long suit opposite partner's jump shift, unopposed: left undecided, the opening-strength chain bids 3NT",
     "A2.K32.32.AKJ432", kPartnersJumpShiftOverOneDiamond, "3N t"},
};
INSTANTIATE_TEST_SUITE_P(SubDecider, LateRoundFallback, ::testing::ValuesIn(kSubDeciderRows), RowName);

// 1C 1D 1H 2C, partner's 2H: the last call repeats the side's third-bid
// strain; South to act.
const std::vector<std::string> kPartnerRepeatsHearts = {"1C", "P", "1D", "P", "1H", "P", "2C", "P", "2H", "P"};
// 1D 1H, partner's jump shift 3C, the fourth suit 3S, partner's 4C.
const std::vector<std::string> kPartnersJumpShiftRepeated = {"1D", "P", "1H", "P", "3CJ", "P", "3S", "P", "4C", "P"};

// Partner's repeat of the third-bid strain: game in the major with 13, a
// jump to it with three cards and a long minor, else 3NT; opposite a
// jump shift repeated at four, an ace ask, or six at once with a void.
const FallbackRow kRepeatChainRows[] = {
    {"thirteen and partner's major repeated: game in it", "K432.Q32.AQ3.K32", kPartnerRepeatsHearts, "4H h"},
    {"eleven with three hearts and a long minor: the jump to game", "832.Q32.AQ32.K32", kPartnerRepeatsHearts, "4H h"},
    {"eleven with two hearts: 3NT from the two level", "8432.Q2.AQ32.K32", kPartnerRepeatsHearts, "3N t"},
    {"partner's jump-shift clubs repeated at four, one ace and no void: the ace ask", "KQ2.KJ432.Q32.A2",
     kPartnersJumpShiftRepeated, "4N t"},
    {"the same with a void in diamonds: six clubs without asking", "AK32.KJ432.QJ32.", kPartnersJumpShiftRepeated,
     "6C c"},
};
INSTANTIATE_TEST_SUITE_P(RepeatChain, LateRoundFallback, ::testing::ValuesIn(kRepeatChainRows), RowName);

// 1C 1H 1S 2H, partner's 2NT: South's hearts repeated, partner in notrump.
const std::vector<std::string> kTwoNotrumpAfterRepeatedHearts = {"1C", "P", "1H", "P", "1S", "P", "2H", "P", "2N", "P"};

// The main chain's long suit opposite partner's notrump: a weak six-card
// suit hands the turn back, ten points with a good suit rebid it, and ten
// with a poor suit end the chain undecided, so the seat passes.
const FallbackRow kMainChainRows[] = {
    {"six hearts and six points under partner's 2NT: the turn is handed back", "32.KJ9432.Q32.32",
     kTwoNotrumpAfterRepeatedHearts, "- b"},
    {"six hearts headed A-J and ten points: the suit again", "Q2.AJ9432.K32.32", kTwoNotrumpAfterRepeatedHearts, "3H h"},
    {"six hearts with a small second card: nothing decided, the seat passes", "Q2.A87432.KJ2.32",
     kTwoNotrumpAfterRepeatedHearts, "P b"},
};
INSTANTIATE_TEST_SUITE_P(MainChain, LateRoundFallback, ::testing::ValuesIn(kMainChainRows), RowName);

// 1C 1D 1H 1S, partner's 1NT: every suit named at the one level; South to act.
const std::vector<std::string> kOneNotrumpAfterFourSuits = {"1C", "P", "1D", "P", "1H", "P", "1S", "P", "1N", "P"};

// The opening-strength chain's last row and the closing run's notrump:
// thirteen with no fit and nothing else to say bids 3NT over partner's
// 2NT; a flat eleven or twelve raises partner's 1NT, and ten passes it.
const FallbackRow kClosingRows[] = {
    {"thirteen with no fit opposite partner's 2NT: 3NT", "KJ532.A2.K32.Q32", kTwoNotrumpBelowGame, "3N t"},
    {"a flat twelve over partner's 1NT: notrump raised", "KJ32.Q32.J2.KQ32", kOneNotrumpAfterFourSuits, "2N t"},
    {"a flat ten over partner's 1NT: no rule fits and the seat passes", "KJ32.Q32.32.KJ32", kOneNotrumpAfterFourSuits,
     "P b"},
};
INSTANTIATE_TEST_SUITE_P(OpeningStrengthAndClosingRun, LateRoundFallback, ::testing::ValuesIn(kClosingRows), RowName);

// The suit the side has not named: the last of spades, hearts, clubs and
// diamonds holding four cards.
TEST(UnbidFourCardSuit, TakesTheLastUnnamedFourCardSuit)
{
    struct Case {
        const char* Hand;
        std::vector<std::string> Calls;
        WideChar Expected;
    };
    const Case cases[] = {
        {"AK32.KQ32.Q32.32", {"1C", "P", "1D", "P"}, 'h'},      // spades and hearts unnamed: hearts last
        {"AK32.KQ32.Q32.32", {"1C", "P", "1H", "P"}, 's'},      // hearts named
        {"AK32.KQ32.QJ32.2", {"1D", "P", "1S", "P"}, 'c'},      // clubs after hearts
        {"AK3.KQ3.QJ3.5432", {"1D", "P", "1S", "P"}, ' '},      // the only four-card suit is named
    };
    for (const Case& c : cases) {
        SetUpTurn(c.Hand, 1, c.Calls);
        CurSuit = 3;
        EXPECT_EQ(late_rounds::UnbidFourCardSuit(), c.Expected) << c.Hand;
        EXPECT_EQ(CurSuit, 3) << "the cursor is restored";
    }
}

} // namespace
