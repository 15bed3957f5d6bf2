// The working values of the responder's strong rebid (16 total points or
// more): the caller's flag and strain, the side's calls and the hand facts
// read once at entry, and its two rule groups in the order they are tried.
#pragma once

#include <span>

#include "bidding/common/rule_module.h"

namespace kestrix::responder_rebid {

struct StrongHandFrame {
    bool& Done;
    WideChar& Strain;

    TCallRec Last{};
    i32 LastLen = -1;   // leaves CurSuit on the last call's suit
    i32 LastSuit = -1;  // 1..4, 0 notrump, -1 pass or none
    i32 LongSuit = 0;
    i32 LongLen = 0;
    TCallRec OppFirst{};
    WideChar Agreed = 'b';
    bool JumpShifted = false;
    TCallRec First{};
    i32 FirstLen = 0;
    WideChar LongStrain = 'b';  // 'b' when no suit is strictly longest

    // The side's first-bid suit is the suit the cursor holds (the last call's).
    bool FirstSuitIsCursorSuit() const { return SideFirstBidSuit() == CurSuit; }
    i32 CursorCard(i32 k) const { return RankAt(CurSuit, k); }
    bool OppsHaveNotBid() const { return OppFirst.By == ' '; }
    TCallRec Second() const { return SideSecondBidNow(); }
    bool LongSuitMajor() const { return LongSuit == 1 || LongSuit == 2; }
    bool LongSuitMinor() const { return LongSuit == 3 || LongSuit == 4; }
};

using StrongHandRule = RuleOf<StrongHandFrame>;

// Game in partner's minor, the notrump jumps and the agreed minor after a
// two-over-one; each row that applies ends the decider.
std::span<const StrongHandRule> StrongHandFirstRows();
// The chain: long suits, the fourth suit, ace asks, slams, cue bids and
// raises; the first row that applies ends the decider.
std::span<const StrongHandRule> StrongHandChainRows();

} // namespace kestrix::responder_rebid
