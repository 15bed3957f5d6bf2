// A turn of the partnership's sixth call for the late rules: a fresh deal
// with the hand dealt to the seat that acts after the calls, the calls
// booked as the computer's call makers book them, the seat made the seat
// to act and its hand and points loaded as the late-auction decider loads
// them at entry; and that decider's working values loaded the same way.
#pragma once

#include <string>
#include <vector>

#include "bidding/late_rounds/late_auction_frame.h"
#include "tests/support/bidding_fixture.h"

namespace kestrix::test {

struct LateTurn {
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North, the dealer
    std::vector<ConvSetting> Convs{};  // on top of the defaults below
    WideChar Agreed = 'b';           // the side's agreed strain before the turn
    i32 AdjustedPoints = -1;         // -1: as the hand counts them
};

// Forcing 1NT, new minor forcing, Drury, Blackwood and Gerber on; Acol off;
// the 15-17 notrump range.
extern const std::vector<ConvSetting> kLateTurnDefaults;

// Sets the turn up; returns the seat to act.
i32 SetUpLateTurn(const LateTurn& turn);

// Loads the late-auction decider's working values for the seat to act.
void LoadLateFrame(late_rounds::LateAuctionFrame& f);

} // namespace kestrix::test
