// The later sections of the opener's rebid after a response that is not
// two-over-one, each run on its own from a fixed hand and auction: the row
// gives the section, the hand of the seat to act, the calls before it and
// the switches changed, and what the section leaves: a call it built (its
// level as written, '1' the cheapest, and its strain), the call it made at
// once, or "-" when it leaves the call open.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/unbid_stoppers.h"
#include "bidding/opener_rebid/help_suit_tries.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Section = void (*)(RebidState&);

struct SectionRow {
    const char* Name;
    Section Run;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    const char* Expected;  // "4H" built, "=P" made at once, "-" open
    WideChar Agreed = 'b';  // the side's agreed strain before the turn
    bool CallFlag = false;  // the side's call flag is set before the turn
};

void PrintTo(const SectionRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SectionRow>;

char StrainText(WideChar strain)
{
    return strain == 't' ? 'N' : static_cast<char>(std::toupper(static_cast<unsigned char>(strain)));
}

std::string Facts;  // the hand's values, shown when a row fails

// The turn as the third-call decider prepares it, then the one section.
std::string RunSection(const SectionRow& row)
{
    ResetDoubleState();
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.CallFlag) SetSideCallFlag();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    PassChosenF = false;
    i32 toStop = 0, held = 0;
    CountUnbidStoppers(false, toStop, held);
    bool decided = false, callMade = false;
    WideChar strain = 'b';
    RebidState r(toStop, held, decided, callMade, strain);
    LoadRebidValues(r.V);
    Auction.NewLevel = '1';
    row.Run(r);
    Facts = "HCP " + std::to_string(HCP) + ", total " + std::to_string(TotalPts) + ", adjusted " +
            std::to_string(AdjPts) + ", half losers " + std::to_string(r.V.LosersX2);
    if (callMade) return "=" + LastCallText();
    if (!decided) return "-";
    return std::string{static_cast<char>(Auction.NewLevel), StrainText(strain)};
}

class RebidSections : public ::testing::TestWithParam<SectionRow> {};

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"HelpSuitGF", 1}};

TEST_P(RebidSections, LeaveTheCallTheRulesSay)
{
    const SectionRow& row = GetParam();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    EXPECT_EQ(RunSection(row), row.Expected) << row.Name << ": " << row.Hand << " (" << Facts << ")";
}

// ---- Game tries, long fits and competitive rebids.
const std::vector<std::string> kOneHeartTwoHearts = {"1H", "P", "2H", "P"};

const SectionRow kGameTries[] = {
    {"spade try after a heart fit with a six-card suit and 11", GameTriesAndCompetitiveRebids, "J4.AQJ874.K54.32", 1,
     kOneHeartTwoHearts, {}, "1S", 'h'},
    {"no spade try when the convention is off", GameTriesAndCompetitiveRebids, "J4.AQJ874.K54.32", 1,
     kOneHeartTwoHearts, {{"HelpSuitGF", 0}}, "-", 'h'},
    {"no spade try with three small spades", GameTriesAndCompetitiveRebids, "J43.AQJ874.K5.32", 1,
     kOneHeartTwoHearts, {}, "-", 'h'},
    {"five spades facing partner's spades with 17: a jump raise", GameTriesAndCompetitiveRebids, "KJ854.A4.AK54.32",
     1, {"1C", "P", "1S", "P"}, {}, "3S"},
    {"the long fit over their two-level overcall stays cheap", GameTriesAndCompetitiveRebids, "KJ854.A4.AK54.32", 1,
     {"1C", "2D", "2S", "P"}, {}, "1S"},
    {"five hearts facing partner's hearts with 21 adjusted go to game", GameTriesAndCompetitiveRebids,
     ".AKJ43.KQJ654.54", 1, {"1C", "1D", "1H", "2D"}, {}, "4H"},
    {"over their three-level raise the five-card fit is bid cheaply", GameTriesAndCompetitiveRebids,
     ".AKJ43.KQJ654.54", 1, {"1C", "1D", "1H", "3D"}, {}, "1H"},
    {"partner's suit too weak for the competitive long-suit rules", GameTriesAndCompetitiveRebids, "54.QJ3.AKQJ54.K4",
     1, {"1C", "1D", "1H", "2D"}, {}, "-"},
    {"too many quick tricks for the competitive long-suit rules", GameTriesAndCompetitiveRebids, "A4.K3.AKQJ54.K54", 1,
     {"1C", "1D", "1H", "2D"}, {}, "-"},
    {"reverse after partner's 1NT with 19", GameTriesAndCompetitiveRebids, "AK54.A4.AKJ54.32", 1,
     {"1C", "P", "1N", "P"}, {}, "2S"},
    {"the overcaller with a weak long suit passes a passed partner's raise", GameTriesAndCompetitiveRebids,
     "Q98543.K54.A4.K4", 2, {"P", "1C", "1S", "P", "2S", "P"}, {}, "=P", 's'},
};
INSTANTIATE_TEST_SUITE_P(GameTries, RebidSections, ::testing::ValuesIn(kGameTries), RowName);

// ---- Four-card support with 16 to 18, and three short rules after it.
const SectionRow kSupport[] = {
    {"partner's single raise with five losers and 19 adjusted goes to game", SupportWithSixteenToEighteen,
     "AKQ54.KQJ.4.5432", 1, {"1S", "P", "2S", "P"}, {}, "4S", 's'},
    {"partner's single raise with six losers is left to later rules", SupportWithSixteenToEighteen,
     "AKJ54.K54.A4.Q32", 1, {"1S", "P", "2S", "P"}, {}, "-", 's'},
    {"a four-card major over partner's minor becomes a jump shift", SupportWithSixteenToEighteen, "AQ54.K4.AJ4.QJ54", 1,
     {"1C", "P", "1D", "P"}, {}, "2S"},
    {"a splinter in hearts with a singleton and 19 adjusted", SupportWithSixteenToEighteen, "KJ54.4.AQJ654.K4", 1,
     {"1C", "P", "1S", "P"}, {}, "4H"},
    {"four of the opened minor with a fit for partner's major", SupportWithSixteenToEighteen, "KJ54.4.AQJ654.K4", 1,
     {"1C", "P", "1S", "P"}, {{"SplinterF", 0}}, "4C"},
    {"no support for partner's major: nothing here", SupportWithSixteenToEighteen, "K4.KJ4.AQJ54.K54", 1,
     {"1C", "P", "1S", "P"}, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(Support, RebidSections, ::testing::ValuesIn(kSupport), RowName);

// ---- Sixteen to eighteen: particular auctions, the new-suit block, and
// the rules when no new suit is found.
const SectionRow kSixteenToEighteen[] = {
    {"four-card raise of partner's major goes to game", SixteenToEighteenRebids, "KQ54.A4.Q4.AJ654", 1,
     {"1D", "P", "1S", "P"}, {}, "4S"},
    {"above 19 adjusted the raise is a jump to three", SixteenToEighteenRebids, "KQ54.A4.K4.AJ654", 1,
     {"1D", "P", "1S", "P"}, {}, "3S"},
    {"notrump over the agreed minor with all suits stopped", SixteenToEighteenRebids, "AQ4.KJ4.AQ54.Q54", 1,
     {"1C", "P", "2C", "P"}, {}, "1N", 'c'},
    {"a new four-card suit with 18 is a jump shift", SixteenToEighteenRebids, "AQ54.K4.AKJ4.J54", 1,
     {"1C", "P", "1H", "P"}, {}, "2S"},
    {"a balanced 4-4-3-2 hand doubles their overcall for take-out", SixteenToEighteenRebids, "KJ54.A4.K54.AQ54", 1,
     {"1D", "P", "1H", "1S"}, {}, "=X"},
    {"six diamonds and no new suit jump in diamonds", SixteenToEighteenRebids, "A4.Q54.K5.AQJ854", 1,
     {"1D", "P", "1S", "P"}, {}, "3D"},
    {"fifteen points are not this section's", SixteenToEighteenRebids, "A4.K54.Q54.QJ854", 1, {"1D", "P", "1S", "P"},
     {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(SixteenToEighteen, RebidSections, ::testing::ValuesIn(kSixteenToEighteen), RowName);

// ---- Game moves, and the rebids below 19 total points.
const SectionRow kGameMoves[] = {
    {"2NT with a balanced 16 after partner's 1NT", GameMovesAndMinimumNewSuit, "AQ4.KJ4.Q54.KJ54", 1,
     {"1D", "P", "1N", "P"}, {}, "1N"},
    {"3NT with a balanced 19 after partner's 1NT", GameMovesAndMinimumNewSuit, "AQ4.KQ4.A54.KJ54", 1,
     {"1D", "P", "1N", "P"}, {}, "3N"},
    {"game in the agreed major with 19", GameMovesAndMinimumNewSuit, "AKJ54.KQ4.A4.Q32", 1, {"1S", "P", "2S", "P"},
     {}, "4S", 's'},
    {"below 17 adjusted the minimum-range block is not entered", GameMovesAndMinimumNewSuit, "4.AJ54.54.AQ8654", 1,
     {"1D", "P", "1H", "P"}, {{"SplinterF", 0}}, "-"},
    {"a shapely minimum jump-raises partner's hearts", GameMovesAndMinimumNewSuit, "4.AJ54.K4.AQ8654", 1,
     {"1D", "P", "1H", "P"}, {{"SplinterF", 0}}, "3H"},
    {"a minimum with a new suit above the first", GameMovesAndMinimumNewSuit, "4.AJ54.K4.AQ8654", 1,
     {"1D", "P", "1S", "P"}, {}, "1H"},
};
INSTANTIATE_TEST_SUITE_P(GameMoves, RebidSections, ::testing::ValuesIn(kGameMoves), RowName);

// ---- The last sections: long suits after notrump, the unbalanced minimum
// after 1NT, competitive raises, and the raise after the side's pre-empt.
const SectionRow kLastSections[] = {
    {"six clubs and 17 after partner's 1NT rebid the clubs", LastSectionsOfRebid, "A4.K54.AKJ854.54", 1,
     {"1C", "P", "1N", "P"}, {}, "1C"},
    {"an unbalanced minimum rebids its six-card suit over 1NT", LastSectionsOfRebid, "KQJ854.4.K54.Q54", 1,
     {"1S", "P", "1N", "P"}, {}, "1S"},
    {"an unbalanced minimum does not reverse over 1NT", LastSectionsOfRebid, "4.AK54.AQ854.654", 1,
     {"1C", "P", "1N", "P"}, {}, "=P"},
    {"the pre-empter raises partner's major with support", LastSectionsOfRebid, "4.K54.KQJ8654.54", 1,
     {"3C", "P", "3H", "P"}, {}, "1H"},
};
INSTANTIATE_TEST_SUITE_P(LastSections, RebidSections, ::testing::ValuesIn(kLastSections), RowName);

// ---- The completion's notrump and long-suit rebids after partner's
// forcing new suit.
const SectionRow kCompletionRebids[] = {
    {"1NT over partner's forcing new suit with a balanced minimum", CompletionCueBidsNotrumpAndLongSuits,
     "K54.Q4.AJ54.K654", 1, {"1D", "P", "1H", "P"}, {}, "1N", 'b', true},
    {"without the side's call flag the notrump rebid is not made", CompletionCueBidsNotrumpAndLongSuits,
     "K54.Q4.AJ54.K654", 1, {"1D", "P", "1H", "P"}, {}, "-"},
    {"2NT jump with a balanced 18", CompletionCueBidsNotrumpAndLongSuits, "K54.AQ4.AJ54.KJ5", 1, {"1D", "P", "1H", "P"},
     {}, "2N", 'b', true},
    {"the six-card first suit is rebid", CompletionCueBidsNotrumpAndLongSuits, "4.K54.Q54.AKJ854", 1,
     {"1D", "P", "1S", "P"}, {}, "1D", 'b', true},
};
INSTANTIATE_TEST_SUITE_P(CompletionRebids, RebidSections, ::testing::ValuesIn(kCompletionRebids), RowName);

// ---- The completion's agreed suits, strong rebids and raises.
const SectionRow kCompletionAgreedSuits[] = {
    {"partner's cue bid with strength: game in the agreed major", CompletionAgreedSuitsAndRaises, "4.AKJ54.KQ54.A54",
     1, {"1H", "1S", "2S", "P"}, {}, "4H", 'h'},
    {"a passed partner's cue bid with a minimum: the agreed major cheaply", CompletionAgreedSuitsAndRaises,
     "54.AQJ54.K654.Q5", 3, {"P", "P", "1H", "1S", "2S", "P"}, {}, "1H", 'h'},
    {"partner's suit raised over their four-level bid with 19", CompletionAgreedSuitsAndRaises, "A5.KQ4.AKQJ54.K4", 1,
     {"1C", "3D", "3H", "4D"}, {}, "1H"},
    {"a strong hand without their suit stopped doubles for penalty", CompletionAgreedSuitsAndRaises,
     "54.AK4.AKQ54.AQ4", 1, {"1C", "P", "1H", "2S"}, {}, "=X"},
    {"2NT jump with 18 in the range above the notrump opening", CompletionAgreedSuitsAndRaises, "K54.AQ4.AJ54.KJ5",
     1, {"1D", "P", "1H", "P"}, {}, "2N"},
    {"with 17, below the jump range, three of partner's hearts are raised", CompletionAgreedSuitsAndRaises,
     "K54.AQ4.AJ54.QJ5", 1, {"1D", "P", "1H", "P"}, {}, "1H"},
    {"the jump range follows a weak notrump opening", CompletionAgreedSuitsAndRaises, "K54.AQ4.AJ54.QJ5", 1,
     {"1D", "P", "1H", "P"}, {{"T12_14", 1}, {"T15_17", 0}}, "2N"},
    {"preference to partner's major after their bid and partner's pass", CompletionAgreedSuitsAndRaises,
     "A54.K54.AQ54.K54", 1, {"1C", "P", "1H", "1S", "P", "2D", "P", "P"}, {}, "1H"},
    {"no preference with two cards in partner's major", CompletionAgreedSuitsAndRaises, "A54.K5.AQ654.K54", 1,
     {"1C", "P", "1H", "1S", "P", "2D", "P", "P"}, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(CompletionAgreedSuits, RebidSections, ::testing::ValuesIn(kCompletionAgreedSuits), RowName);

// ---- The completion's preferences and raises in competition.
const SectionRow kCompletionPreferences[] = {
    {"back to partner's spades with three after their 2D and partner's pass", CompletionPreferencesAndRaises,
     "K54.A4.KQJ54.Q54", 3, {"1S", "P", "2C", "2D", "P", "P"}, {}, "1S"},
    {"no preference with two spades", CompletionPreferencesAndRaises, "K5.A54.KQJ54.Q54", 3,
     {"1S", "P", "2C", "2D", "P", "P"}, {}, "-"},
    {"notrump over partner's new suit with their spades stopped", CompletionPreferencesAndRaises, "KQ4.A54.Q5.AJ654", 1,
     {"1D", "1S", "2C", "P"}, {}, "1N"},
    {"the overcaller cue-bids their suit with 17 after partner's raise", CompletionPreferencesAndRaises,
     "AKJ54.A4.K54.Q54", 4, {"1D", "1S", "P", "2S", "P"}, {}, "1D", 's'},
    {"with a minimum the overcaller makes no cue bid", CompletionPreferencesAndRaises, "AQJ54.54.K54.Q54", 4,
     {"1D", "1S", "P", "2S", "P"}, {}, "-", 's'},
};
INSTANTIATE_TEST_SUITE_P(CompletionPreferences, RebidSections, ::testing::ValuesIn(kCompletionPreferences), RowName);

// ---- The completion after the opponents' overcall.
const std::vector<std::string> kPartnerPassedTheirRaise = {"1C", "1H", "1S", "2H", "P", "P"};

const SectionRow kCompletionAfterOvercall[] = {
    {"the responder names an unbid suit after opener's pass", CompletionAfterTheirOvercall, "AQ54.43.32.KQJ54", 1,
     kPartnerPassedTheirRaise, {{"SupportDbF", 0}}, "1D"},
    {"not with support doubles on", CompletionAfterTheirOvercall, "AQ54.43.32.KQJ54", 1, kPartnerPassedTheirRaise,
     {{"SupportDbF", 1}}, "-"},
    {"not with fewer than ten points", CompletionAfterTheirOvercall, "Q654.43.32.KJ654", 1, kPartnerPassedTheirRaise,
     {{"SupportDbF", 0}}, "-"},
};
INSTANTIATE_TEST_SUITE_P(CompletionAfterOvercall, RebidSections, ::testing::ValuesIn(kCompletionAfterOvercall),
                         RowName);

// ---- The completion's major-suit showing, slam moves and strong hands.
const SectionRow kCompletionMajors[] = {
    {"four hearts over partner's one-level minor", CompletionMajorsAndSlamMoves, "K4.AQ54.KJ54.432", 1,
     {"1C", "P", "1D", "P"}, {}, "1H"},
    {"with both majors hearts come first", CompletionMajorsAndSlamMoves, "AQ54.KJ54.K54.32", 1, {"1C", "P", "1D", "P"},
     {}, "1H"},
    {"no four-card major: nothing here", CompletionMajorsAndSlamMoves, "K4.Q54.AKJ54.432", 1, {"1C", "P", "1D", "P"},
     {}, "-"},
    {"a balanced 18 with both unbid suits stopped jumps in notrump over their overcall",
     CompletionMajorsAndSlamMoves, "KQ4.AJ4.AQ54.Q32", 1, {"1C", "P", "1D", "1S"}, {}, "2N"},
};
INSTANTIATE_TEST_SUITE_P(CompletionMajors, RebidSections, ::testing::ValuesIn(kCompletionMajors), RowName);

// ---- The help-suit services.
TEST(HelpSuitTries, FindHelpSuitNeedsHeartsAgreedAndAWeakSpadeHolding)
{
    struct Row {
        const char* Hand;
        WideChar Agreed;
        bool Found;
    } rows[] = {
        {"J4.AQJ874.K54.32", 'h', true},   // two spades below the king
        {"K4.AQJ874.Q54.32", 'h', false},  // the king on top
        {"A54.AQJ74.K54.32", 'h', true},   // ace and two small
        {"AJ4.AQJ74.K54.32", 'h', false},  // the jack second
        {"J4.AQJ874.K54.32", 's', false},  // hearts not agreed
    };
    for (const Row& row : rows) {
        SetUpTurn(row.Hand, 1, {"1H", "P", "2H", "P"});
        SetSideAgreedSuit(row.Agreed);
        EXPECT_EQ(FindHelpSuit(), row.Found) << row.Hand;
    }
}

TEST(HelpSuitTries, PickHelpSuitTrySkipsTheAgreedSuitAndTakesASmallSuit)
{
    SetUpTurn("AKJ54.A54.Q32.K4", 1, {"1S", "P", "2S", "P"});
    SetSideAgreedSuit('s');
    WideChar strain = 'b';
    EXPECT_TRUE(PickHelpSuitTry(strain));
    EXPECT_EQ(strain, 'h');  // ace and two small: the second card is below the queen
    SetUpTurn("AKJ54.AK5.AK.432", 1, {"1S", "P", "2S", "P"});
    SetSideAgreedSuit('s');
    strain = 'b';
    EXPECT_TRUE(PickHelpSuitTry(strain));
    EXPECT_EQ(strain, 'd');  // three small diamonds come first
}

TEST(HelpSuitTries, ShortnessPointsCountOnlyTheRecordedSuit)
{
    SetUpTurn("AKJ54.A5432.K4.2", 1, {"1S", "P", "2S", "P"});
    TotalPts = 14;
    DevSuit = 0;
    EXPECT_EQ(HelpSuitShortnessPoints(), 0);
    EXPECT_FALSE(GameTryValues());
    DevSuit = kDiamonds;  // a singleton two
    EXPECT_EQ(HelpSuitShortnessPoints(), 3);
    EXPECT_TRUE(GameTryValues());
    DevSuit = kClubs;  // a doubleton headed by the king
    EXPECT_EQ(HelpSuitShortnessPoints(), 0);
    DevSuit = 0;
}

} // namespace

// Partner's one-level answer overcalled, their 1NT on the right: the new-suit
// block of a 16-point opener has decided its 2S before the defence against
// their notrump is asked, which then makes no call. The seat still calls:
// the block's bid, not a pass put in by the auction's guard.
TEST(RebidOverTheirNotrump, TheDecidedCallIsMadeWhenTheDefenceMakesNone)
{
    EXPECT_EQ(CallAfter("T982.A.KQJ862.AT", 1, {"P", "1C", "1D", "1H", "1N"}, false, true), "2S");
}
