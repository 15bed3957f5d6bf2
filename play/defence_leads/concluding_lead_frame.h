// What the last rules of the defender's lead share: the facts fixed once
// on entry and the rule groups in their order.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix {

struct ConcludeFacts {
    i32 Played = 0;          // cards the leader has played: the lead is to trick Played + 1
    i32 Dummy = 0;
    i32 Trumps = 0;
    i32 Remembered = 0;      // the suit remembered for the side
    i32 LastWin = 0;         // the suit of the card that won the last trick
    bool TrumpsDone = false; // the opponents' trumps are all accounted for
    i32 OwnLongest = 0;      // the leader's strictly longest suit, 0 on a tie
    i32 Partner = 0;
    TCallRec OppFirst = kEmptyCall;
    i32 PartnerRuff = 0;     // the last trick's suit when partner can ruff it
    TCallRec OwnFirst = kEmptyCall;
    i32 StartLong = 0;       // the leader's long suit marked at the start, still held
    i32 DummyWeak = 0;
    // The suit the caller keeps out; a rule may keep one more suit out for
    // the rest of the call.
    mutable i32 Avoided = 0;

    bool Trick(i32 n) const { return Played == n - 1; }
    // A rule handed the lead to another routine: no later rule runs, decided or not.
    mutable bool Ended = false;
};

// The leader's marked long suit: continue it, or lead through it.
void ConcludeLongSuitRules(const ConcludeFacts& f, bool& Done);
// The opening-lead suit in the first tricks and the continuation loop.
void ConcludeOpeningLeadRules(const ConcludeFacts& f, bool& Done);
// Switches to the dummy's short suits and partner's opening-lead suit.
void ConcludeDummyShortRules(const ConcludeFacts& f, bool& Done);
// A strong hand's switches and the leads while the dummy can ruff.
void ConcludeStrongHandRules(const ConcludeFacts& f, bool& Done);
// Attacking leads and the lead through the dummy.
void ConcludeAttackingRules(const ConcludeFacts& f, bool& Done);
// The leads while the dummy holds trumps and the closing exits.
void ConcludeClosingRules(const ConcludeFacts& f, bool& Done);

} // namespace kestrix
