// Rows of the fourth call after a takeout-double auction: a hand for the
// seat to act, the auction before it, marks the earlier calls would have
// left, and the call the decider makes through its real entry.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_record.h"
#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

namespace kestrix::test {

struct FourthCallRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;
    const char* Expected;  // "P", "3S", "X", ...
    void (*Marks)() = nullptr;  // run once the seat to act is set
    i32 Dealer = kWest;
};

// The row's deal and auction, its seat to act loaded as a decider loads it.
// A bid after a double ends that double's hold on the contract's bidder, as
// the call entry ends it in play: the doubler's own later bids then stand in
// its name.
inline i32 SetUpFourthTurn(const FourthCallRow& row)
{
    const i32 seat = SeatAfter(row.Dealer, row.Calls.size());
    FreshDeal(row.Dealer);
    SetDealtHandSHCD(seat, row.Hand);
    BuildPointTable();
    i32 caller = row.Dealer;
    for (const std::string& call : row.Calls) {
        if (call != "P" && call != "X" && call != "XX" && call != "XN") LastDoubler = '0';
        ScriptCall(caller, call);
        caller = caller % 4 + 1;
    }
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    return seat;
}

// The call the decider makes for the row's hand; exactly one call a turn.
inline std::string FourthCallOf(const FourthCallRow& row)
{
    PrefsRestore keep;
    SetUpFourthTurn(row);
    if (row.Marks) row.Marks();
    const i32 before = RecordedCallCount();
    TkOutDblFourthCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    return LastCallText();
}

inline void ExpectFourthCalls(const std::vector<FourthCallRow>& rows)
{
    for (const FourthCallRow& row : rows) EXPECT_EQ(FourthCallOf(row), row.Expected) << row.Name;
}

} // namespace kestrix::test
