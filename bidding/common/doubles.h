// Doubles and redoubles of the computer seats: a rule marks the kind of
// double (CallFlags, MarkPenaltyDbl, SideDblF with RecordSideTakeoutDbl) and
// then calls MakeDoubleCall, which settles double or redouble, records the
// call and keeps the bookkeeping.
#pragma once

#include "bidding/common/reads.h"
#include "core/doubler.h"
#include "core/state.h"

namespace kestrix {

extern WideChar OppLetterA;  // with OppLetterB: the opponents of the seat to act

void MakeDoubleCall();
void SettleDoubleOrRedouble();
void NoteOpponentLetters();
void DoubleTheFactor();
bool CanDoubleForTakeout();

// The recorded take-out doubler is set and is not partner.
inline bool DoublerIsAnOpponent() { return !IsBlankLetter(Doubler) && Doubler != PartnerLetter(); }

} // namespace kestrix
