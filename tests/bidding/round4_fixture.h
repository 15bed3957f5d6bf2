// North's fifth call of the partnership through the round dispatcher: the
// hand (spades, hearts, clubs, diamonds), the auction from North's deal,
// the switches changed, the dealer (North unless given), and the marks the side's earlier call makers left.
#pragma once

#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

namespace kestrix::test {

struct Round4Marks {
    WideChar Agreed = 'b';
    WideChar FourthSuit = ' ';  // the fourth-suit bidder's letter
    WideChar Gerber = 'b';      // the Gerber asker's letter
    bool SideDouble = false;    // the side's take-out double as its first action
};

inline const std::vector<ConvSetting>& Round4Defaults()
{
    static const std::vector<ConvSetting> d = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"ACOLF", 0},
                                               {"GerberF", 1}};
    return d;
}

// Sets the deal up to North's turn; returns the number of calls recorded.
inline i32 SetUpNorthsFifthCall(const char* hand, const std::vector<std::string>& calls,
                                const std::vector<ConvSetting>& convs, const Round4Marks& marks, i32 dealer = 1)
{
    ResetDoubleState();
    SetConvs(Round4Defaults());
    SetConvs(convs);
    FreshDeal(dealer);
    SetDealtHandSHCD(1, hand);
    BuildPointTable();
    ScriptLongAuction(calls);
    ActAs(1);
    if (marks.Agreed != 'b') SetSideAgreedSuit(marks.Agreed);
    if (marks.FourthSuit != ' ') FourthSuitBidder = marks.FourthSuit;
    GerberAsker = marks.Gerber;
    if (marks.SideDouble) SideDblF = true;
    return RecordedCallCount();
}

// North's call ("" none), checking that the turn made exactly one.
inline std::string NorthsFifthCall(const char* hand, const std::vector<std::string>& calls,
                                   const std::vector<ConvSetting>& convs = {}, const Round4Marks& marks = {},
                                   i32 dealer = 1)
{
    const i32 before = SetUpNorthsFifthCall(hand, calls, convs, marks, dealer);
    EXPECT_EQ(SideRound(), 4) << "North makes the side's fifth call";
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

} // namespace kestrix::test
