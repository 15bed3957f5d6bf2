// Shared set-up of the competitive deciders' tests: a hand dealt to the
// seat that acts after a scripted auction, loaded as a decider loads it,
// and the call a decider's outcome stands for.
#pragma once

#include <string>
#include <vector>

#include "core/auction_record.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"

namespace kestrix::test {

// Deals `hand` to the seat after `calls` (made in turn from `dealer`), runs
// the calls and loads the hand for that seat. Returns the seat.
inline i32 SeatWith(const std::string& hand, i32 dealer, const std::vector<std::string>& calls, bool vulNS = false,
                    bool vulEW = false)
{
    const i32 seat = SeatAfter(dealer, calls.size());
    FreshDeal(dealer, vulNS, vulEW);
    SetDealtHandSHCD(seat, hand);
    BuildPointTable();
    ScriptAuction(calls);
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    PassChosenF = false;
    CallFlags = {};
    return seat;
}

// The call a decider leaves for its caller: the bid it built (made through
// the call maker), "P" for a pass it asks for, the double it made itself
// ("X"), or "" for no decision.
inline std::string CallFromOutcome(bool decided, WideChar strain, i32 callsBefore)
{
    if (RecordedCallCount() > callsBefore) return LastCallText();
    if (PassChosenF) return "P";
    if (!decided || strain == 'b') return "";
    MakeBid(strain);
    return RecordedCallCount() > callsBefore ? LastCallText() : "";
}

} // namespace kestrix::test
