// The takeout-double rebid while the side's call flag is up: game contracts
// and preferences, new suits and notrump below game, long suits and slam
// tries, and the calls after partner made the side's first call. Each row
// runs the decider's entry for South with the flag set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calls.h"
#include "tests/bidding/takeout_double_rebid_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// East opened 1H, South doubled, North answered in diamonds, South cue-bid
// hearts and North repeated his diamonds.
const std::vector<std::string> kDiamondsRepeated = {"1H", "X", "P", "2D", "P", "2H", "P", "3D", "P"};
// The same with North's jump to game in diamonds.
const std::vector<std::string> kDiamondGame = {"1H", "X", "P", "2D", "P", "2H", "P", "5D", "P"};
// North answered 2D and, after South's cue bid, bid spades.
const std::vector<std::string> kPartnerSpades = {"1H", "X", "P", "2D", "P", "2H", "P", "2S", "P"};
// North answered 1S and repeated it over South's cue bid.
const std::vector<std::string> kSpadesRepeated = {"1H", "X", "P", "1S", "P", "2H", "P", "2S", "P"};
// East opened 1D; North answered 1H and went to 3NT over South's cue bid.
const std::vector<std::string> kThreeNotrumpOverCue = {"1D", "X", "P", "1H", "P", "2D", "P", "3N", "P"};
// North answered the double with 1NT.
const std::vector<std::string> kPartnersNotrump = {"1H", "X", "P", "1N", "P"};
// North opened 1D, East overcalled 1H, South bid 1NT and North rebid 2D;
// East then passes or raises to 3H.
const std::vector<std::string> kPartnerOpened = {"1D", "1H", "1N", "P", "2D", "P"};
const std::vector<std::string> kPartnerOpenedThreeHearts = {"1D", "1H", "1N", "P", "2D", "3H"};
// North jumped to 4D.
const std::vector<std::string> kPartnerOpenedFourDiamonds = {"1D", "1H", "1N", "P", "4D", "P"};

// South's cue bid as the side's third bid.
constexpr TCallRec kSouthsCue{'2', 'h', 'S'};

const std::vector<ConvSetting> kEnemyAcol = {{"EnemyACOLF", 1}};

class TakeoutDoubleRebidCallFlag : public ::testing::TestWithParam<TkOutRebidRow> {};

TEST_P(TakeoutDoubleRebidCallFlag, CallsAsTheRulesSay)
{
    const TkOutRebidRow& row = GetParam();
    PrefsRestore keep;
    SetUpTkOutRebidRow(row);
    SetSideCallFlag();
    EXPECT_EQ(TkOutRebidCallOf(row), row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_FALSE(SideCallFlag()) << row.Name;
}

const TkOutRebidRow kRows[] = {
    // Game contracts.
    {"three aces, long fit headed A-K, strain agreed: small slam", "A.A2.A.AKQJ5432", 2, kDiamondGame, true,
     kKeepCell, 'd', false, "6D"},
    {"same hand, no agreed strain: partner's game passed", "A.A2.A.AKQJ5432", 2, kDiamondGame, true, kKeepCell, 'b',
     false, "P", {}, kSouthsCue},
    {"five hearts of the side's second bid over partner's 3NT: hearts", "K2.KQJ32.A32.Q32", 2, kThreeNotrumpOverCue,
     true, kKeepCell, 'b', false, "4H"},
    // New suits and notrump below game.
    {"four cards of the side's second-bid diamonds: repeated", "A32.32.AK32.KQ32", 2, kPartnerSpades, true,
     kKeepCell, 'b', false, "3D"},
    {"balanced with their hearts stopped: diamonds repeated", "A32.KQ2.K32.QJ32", 2, kPartnerSpades, true,
     kKeepCell, 'b', false, "3D"},
    {"same hand against Acol: 3NT in place of diamonds", "A32.KQ2.K32.QJ32", 2, kPartnerSpades, true, kKeepCell,
     'b', false, "3N", kEnemyAcol},
    {"their hearts stopped, 15 HCP: 3NT", "A32.KQ2.KQ2.J432", 2, kSpadesRepeated, true, kKeepCell, 'b', false, "3N",
     {}, kKeepCell, true},
    {"the intervener with 16 HCP facing a one-level answer: no 3NT", "A32.KQ2.KQ2.Q432", 2, kSpadesRepeated, true,
     kKeepCell, 'b', false, "P", {}, kKeepCell, true},
    // Long suits.
    {"six clubs, any strength: clubs at the cheapest level", "32.32.KQJ432.A32", 2, kDiamondsRepeated, true,
     kKeepCell, 'b', false, "4C"},
    {"side flag, a strictly longest suit of five: bid it", "AKJ32.32.K32.Q32", 2, kDiamondsRepeated, true,
     kKeepCell, 'b', true, "3S"},
    {"same hand without the side flag: nothing fits, pass", "AKJ32.32.K32.Q32", 2, kDiamondsRepeated, true,
     kKeepCell, 'b', false, "P"},
    // Partner made the side's first call.
    {"partner opened: the longest suit at the cheapest level", "AKJ32.32.K32.Q32", 1, kPartnerOpened, false,
     kKeepCell, 'b', false, "2S"},
    {"their raise to 3H, void in hearts: the jump to four", "AKJ32..K432.Q432", 1, kPartnerOpenedThreeHearts, false,
     kKeepCell, 'b', false, "4S"},
    // The intervener's notrump over partner's notrump.
    {"balanced 21 without a heart stopper: notrump raised", "AKQ2.32.AKQ2.K32", 2, kPartnersNotrump, true,
     kKeepCell, 'b', false, "2N", {}, kKeepCell, true},
    {"same hand, not the intervener: pass", "AKQ2.32.AKQ2.K32", 2, kPartnersNotrump, true, kKeepCell, 'b', false,
     "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TakeoutDoubleRebidCallFlag, ::testing::ValuesIn(kRows), TkOutRebidRowName);

// With no strictly longest suit, no agreed suit and the contract at the four
// level below game, the seat passes after partner's opening and the side's
// fifth bid is not stored.
TEST(TakeoutDoubleRebidCallFlagPass, PassWithoutTheFifthBid)
{
    PrefsRestore keep;
    const TkOutRebidRow row{"no longest suit over 4D", "AK32.32.KQ32.Q32", 1, kPartnerOpenedFourDiamonds, false,
                            kKeepCell, 'b', false, "P"};
    SetUpTkOutRebidRow(row);
    SetSideCallFlag();
    EXPECT_EQ(TkOutRebidCallOf(row), "P");
    TCallRec fifth = kEmptyCall;
    SideFifthBid(fifth);
    EXPECT_NE(fifth, Auction.Contract);
    EXPECT_FALSE(SideCallFlag());
}

// The negative doubler whose side has no second bid, at the side's fourth
// round, is handed to the competitive call: one call is made and the side's
// fifth bid is stored after it.
TEST(TakeoutDoubleRebidCallFlagHandOver, NegativeDoublerCompetes)
{
    PrefsRestore keep;
    const TkOutRebidRow row{"negative doubler", "K32.KQ32.A32.432", 1, {"1C", "1S", "XN", "2S", "P", "P"}, false,
                            kEmptyCall, 'b', false, ""};
    SetUpTkOutRebidRow(row);
    SetSideCallFlag();
    while (SideRound() < 4) IncSideRound();
    const i32 before = RecordedCallCount();
    TkOutDblRebidCall();
    EXPECT_EQ(RecordedCallCount(), before + 1);
    TCallRec fifth = kEmptyCall;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth, Auction.Contract);
}

} // namespace
