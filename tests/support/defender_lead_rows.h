// Table rows for the defender's lead in four hearts by South (North the
// dummy), West on lead after winning the last trick: the position, West's
// dealt hand and the card it should lead, asked of the lead dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/defender_lead_fixture.h"

namespace kestrix::test {

struct WestLeadRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    std::vector<std::pair<i32, const char*>> Last;  // the last trick, in the order played
    const char* Want;                               // the card led
    i32 TrickNo = 2;
    std::pair<i32, const char*> Opening = {0, ""};
    void (*Prepare)() = nullptr;
};

inline void CheckWestLead(const WestLeadRow& r)
{
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, "4h"},
                             r.WestDealt, r.Opening, r.Prepare),
              r.Want);
}

} // namespace kestrix::test
