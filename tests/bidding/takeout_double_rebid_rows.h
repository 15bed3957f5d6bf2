// Rows of the takeout-double rebid's later rule groups: South's hand, the
// auction scripted from the dealer, the side's cells and marks as the
// earlier turns would have left them, and the call expected of the
// decider's entry.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

// A cell the row leaves as the scripted auction booked it.
inline constexpr TCallRec kKeepCell{0, 0, 0};

struct TkOutRebidRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds, South's
    i32 Dealer;
    std::vector<std::string> Calls;
    bool SouthDoubledFirst;  // the side's first-bid cell holds South's double
    TCallRec SecondBid;      // the side's second-bid cell, or kKeepCell
    WideChar Agreed;         // the side's agreed strain, 'b' none
    bool SideFlag;           // the side's game-force mark
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    TCallRec ThirdBid = kKeepCell;  // the side's third-bid cell
    bool SouthIntervened = false;  // South is the recorded intervener
};

inline void PrintTo(const TkOutRebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

inline const auto TkOutRebidRowName = RowNameOf<TkOutRebidRow>;

// South to act after the row's auction, with the side's cells booked.
inline void SetUpTkOutRebidRow(const TkOutRebidRow& row)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.SouthDoubledFirst) Auction.FirstBidNS = TCallRec{' ', ' ', BidLetter};
    if (row.SouthIntervened) Intervener = BidLetter;
    if (row.SecondBid != kKeepCell) DealState.SecondBidNS = row.SecondBid;
    if (row.ThirdBid != kKeepCell) Auction.SavedCallANS = row.ThirdBid;
    SetSideAgreedSuit(row.Agreed);
    SetSideFlag(row.SideFlag);
}

// Runs the decider's entry and checks that it made exactly one call.
inline std::string TkOutRebidCallOf(const TkOutRebidRow& row)
{
    const i32 before = RecordedCallCount();
    TkOutDblRebidCall();
    EXPECT_EQ(RecordedCallCount(), before + 1) << row.Name;
    return LastCallText();
}

} // namespace kestrix::test
