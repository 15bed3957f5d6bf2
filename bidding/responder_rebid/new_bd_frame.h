// The values the rebid after opener's new suit works on: the six values its
// caller hands over (the decider's own copies) and what it reads once at its
// entry. Every stage of RespondNewBdDecider reads and writes this frame.
#pragma once

#include <cstdint>

#include "bidding/common/rebid_tools.h"
#include "core/hand_shape.h"
#include "core/state.h"

namespace kestrix::responder_rebid {

struct NewBdFrame {
    // The caller's values, copied.
    bool Done = false;            // a call has been decided
    std::uint8_t SideFlag = 0;    // the side's flag byte; 0 clear
    WideChar OppLastSuit = ' ';   // the opponents' last suit; ' ' none
    WideChar Agreed = 'b';        // the agreed strain as the caller holds it; 'b' none
    char SlamStage = ' ';         // ' ' none, '0'..'4'
    WideChar Strain = 'b';        // the strain of the call being built; 'b' none

    // Read once at entry, in this order.
    TCallRec First = kEmptyCall;   // the side's first bid
    TCallRec Last = kEmptyCall;    // the side's last call, passes included
    i32 LongSuit = 0;              // the strictly longest suit, 0 when shared
    i32 LongLen = 0;               // its length, 0 when LongSuit is 0
    WideChar LongStrain = 't';     // its letter, 't' when LongSuit is 0
    i32 LastLen = -1;              // cards in Last's suit: -1 pass or none, 0 notrump
    TCallRec Third = kEmptyCall;   // the side's third bid
    i32 FirstLen = 0;              // cards in First's suit, 0 notrump or none
    TCallRec Second = kEmptyCall;  // the side's second bid
    bool TwoOverOne = false;       // the side's two-over-one mark
    TCallRec OppFirst = kEmptyCall;  // the opponents' first bid; By ' ' none
    bool JumpShifted = false;      // the seat to act's jump-shift mark at entry

    // A stage has made the seat's call (a double, a direct bid, a pass):
    // the decider ends without another.
    bool CallMade = false;
};
// No call decided yet.
inline bool NewBdOpen(const NewBdFrame& f) { return !f.Done; }

// The level of a jump in `strain` over the contract.
inline WideChar JumpLevelIn(WideChar strain)
{
    return static_cast<WideChar>(Auction.Contract.Level + (Auction.Contract.Strain < strain ? 1 : 2));
}

// The second-highest card of the longest suit (0 when there is none).
inline i32 LongSuitSecondCard(const NewBdFrame& f) { return IsSuit(f.LongSuit) ? HandRank(f.LongSuit, 2) : 0; }

// Reads the entry values into `f` (the caller's six are set beforehand).
// Leaves CurSuit on the suit of the side's last call.
void LoadNewBdValues(NewBdFrame& f);

// Stage 1, its first rules: partner's cue bid, raises, the first suit and
// the fourth suit.
void NewBdCueRaiseFourthSuitRules(NewBdFrame& f);
// Its parts: the fourth-suit group with the take-back of its jump-shift mark,
// then the notrump, slam and fourth-suit rows that follow it.
void NewBdFourthSuitGroup(NewBdFrame& f);
void NewBdNotrumpSlamFourthSuitRows(NewBdFrame& f);
// Stage 1, its middle rules: misfit passes, long suits, preferences, notrump.
void NewBdPreferenceLongSuitRules(NewBdFrame& f);
// Stage 1, its last rules: the general rebid, doubles, agreed suits; a
// double made here sets CallMade.
void NewBdGeneralDoubleAgreedRules(NewBdFrame& f);
// Stage 2: slam moves and direct calls; a row that applies makes its call
// and sets CallMade.
void NewBdSlamAndDirectCalls(NewBdFrame& f);
// Stage 3A's rules; a row that applies makes its call and sets CallMade.
void NewBdStageThreeARules(NewBdFrame& f);
// Stage 3B's rule tree (Strain starts at 't'): a pass row passes and sets
// CallMade; any other row leaves a strain and a level to enter.
void NewBdClosingChoice(NewBdFrame& f);

// The weak-hand check that turns a decided call of stage 3A into a pass.
bool NewBdWeakHandPasses(const NewBdFrame& f);

} // namespace kestrix::responder_rebid
