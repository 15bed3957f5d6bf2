// The working record of the take-out-double decider: the facts it loads
// once at entry, the call under construction, and the marks that steer its
// rule groups. Its rule files read and write only this record and the
// game state the rules name.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

struct TkOutDblFrame {
    // Loaded at entry, in this order.
    i32 Longest = 0;           // strictly longest suit, 0 when shared
    i32 LongLen = 0;           // its length, 0 when shared
    WideChar LongStrain = 't'; // its strain; 't' when shared
    i32 PartnerLen = -1;       // length in the side's last-call strain; -1 when that was no bid
    WideChar PartnerStrain = 'b';
    TCallRec FirstBid;         // the side's first bid
    i32 Losers = 0;            // losing tricks, in half losers
    WideChar Agreed = 'b';     // the side's agreed strain

    // The call under construction.
    bool Decided = false;
    WideChar Strain = 'b';     // stays 'b' for a double
    bool PreemptDone = false;

    bool Ended = false;        // the call is made and the run ends without the epilogue
    bool ToSecondBlock = false; // the modern answer's first block goes on to its second
    bool DoubleRecorded = false; // this run recorded the side's take-out double itself
};

// The run stays open while nothing is decided and the run has not ended.
inline bool TkOutDblOpen(const TkOutDblFrame& f) { return !f.Decided && !f.Ended; }

// The pass of this decider: marks a passed hand where it applies, passes
// and counts the pass; the run then ends.
void TkOutDblPass(TkOutDblFrame& f);
// The level of a raise of partner's last-bid suit; decides in that strain.
void RaisePartnerSuit(TkOutDblFrame& f);
// Sets the call maker's double or redouble mark as the auction allows;
// false when neither is legal.
bool MarkDoubleOrRedouble();
// A double by a rule of this decider: decides only when the double is made.
bool TkOutDblDouble(TkOutDblFrame& f);

// Rule groups, in the order the decider tries them.
void TkOutDblOpeningRules(TkOutDblFrame& f);      // groups A and B
void ModernTkOutAnswerFirstBlock(TkOutDblFrame& f); // group C, first block
void ModernTkOutAnswerSecondBlock(TkOutDblFrame& f); // group C, second block
void TraditionalTkOutAnswers(TkOutDblFrame& f);    // group D
void GeneralTkOutAnswers(TkOutDblFrame& f);        // group E

} // namespace kestrix
