#include "tests/support/takeout_decider_fixture.h"

#include <gtest/gtest.h>

#include "bidding/competitive/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/sides.h"

namespace kestrix::test {

std::string TkOutDeciderCall(const TkOutDeciderRow& row, i32& calls)
{
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls, row.VulNS, row.VulEW);
    if (row.Agreed != 0) SetSideAgreedSuit(static_cast<WideChar>(row.Agreed));
    if (row.Entered != 0) Intervener = static_cast<WideChar>(row.Entered);
    const i32 before = RecordedCallCount();
    TkOutDblDecider();
    calls = RecordedCallCount() - before;
    return LastCallText();
}

void ExpectDeciderRow(const TkOutDeciderRow& row)
{
    PrefsRestore restore;
    i32 calls = 0;
    EXPECT_EQ(TkOutDeciderCall(row, calls), row.Expected) << row.Name;
    EXPECT_EQ(calls, 1) << row.Name << ": exactly one call";
}

} // namespace kestrix::test
