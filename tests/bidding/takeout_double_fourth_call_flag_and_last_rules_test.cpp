// The fourth call after a takeout-double auction: the rules under the side's
// call flag and their answer-suit tail, and the last rules (West opens,
// North doubles, South answers, North bids again; South's hand).
#include <gtest/gtest.h>

#include "core/sides.h"
#include "core/state.h"
#include "tests/support/takeout_double_fourth_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void CallFlagUp() { SetSideCallFlag(); }
void TheirContractRedoubled() { Auction.Contract.By = 'Z'; }
void TheyAgreedHearts()
{
    ActAs(kEast);
    SetSideAgreedSuit('h');
    ActAs(kSouth);
    ClearSideCallFlag();
}

TEST(TakeoutDoubleFourthCallFlagRules, RaiseOfPartnersMajorUnderTheFlagOnly)
{
    ExpectFourthCalls({
        {"flag up: three cards in partner's major", "854.5.98643.9752", {"1H", "X", "P", "1S", "P", "2S", "P"}, "3S",
         CallFlagUp},
        {"flag down: the last rules pass", "854.5.98643.9752", {"1H", "X", "P", "1S", "P", "2S", "P"}, "P"},
    });
}

TEST(TakeoutDoubleFourthCallFlagRules, TheFlagIsClearedOnEntry)
{
    PrefsRestore keep;
    SetUpFourthTurn({"flag up", "854.5.98643.9752", {"1H", "X", "P", "1S", "P", "2S", "P"}, "3S"});
    SetSideCallFlag();
    TkOutDblFourthCall();
    EXPECT_FALSE(SideCallFlag());
}

TEST(TakeoutDoubleFourthLastRules, PenaltyDoubleAfterPartnersJumpShift)
{
    ExpectFourthCalls({
        {"five trumps with the ace over their 3H", "5.AK987.432.8654", {"1H", "X", "P", "1S", "P", "3DJ", "3H"}, "X"},
        // A redoubled contract cannot be doubled again: the turn passes.
        {"their contract redoubled", "5.AK987.432.8654", {"1H", "X", "P", "1S", "P", "3DJ", "3H"}, "P",
         TheirContractRedoubled},
    });
}

// Their penalty double of partner's 3C after they agreed their hearts: run
// to a three-card suit; with none the turn still ends in one call, a pass.
TEST(TakeoutDoubleFourthLastRules, RunFromTheirPenaltyDouble)
{
    const std::vector<std::string> calls = {"1H", "X", "2H", "2S", "P", "3C", "X"};
    ExpectFourthCalls({
        {"no three-card suit", "Q98765.J4.5432.2", calls, "P", TheyAgreedHearts},
    });
}

} // namespace
