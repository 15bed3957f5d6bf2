// What the declaring side's further card rules read once on entry, shared
// by their stages.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TFurtherCdFrame {
    i32 PrevSuit = 0;    // the suit led to the last trick
    i32 EntrySuit = 0;   // ChosenSuit as the caller left it
    i32 Partner = 0;
    bool IsDecl = false;  // CurSeat is the declarer, else the dummy
    i32 CardsPlayed = 0;  // CurSeat's cards played this deal
    i32 TenaceSuit = 0;   // the first ace-queen tenace suit both hands hold
    i32 SideBidSuit = -1;  // the side's first bid suit with the bidder's jack or better, -1 none
};

// The third stage's opening test and its first branch; true when the
// first branch was taken.
bool FurtherCdBranchA(bool& Done, TFurtherCdFrame& f);
// The third stage's second branch (when the first was not taken) and the
// closing stage.
void FurtherCdBranchBAndClosing(bool& Done, TFurtherCdFrame& f, bool branchA);

} // namespace kestrix
