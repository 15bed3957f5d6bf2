// Responder's long-suit calls after partner's notrump: Jacoby and
// minor-suit transfers, natural minor jumps and the long-minor answers.
// NTTransferResponse itself is declared with the other competitive
// deciders (later_deciders.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// The long-minor answers: true with Decided set when a call is built; the
// two not-decided outcomes of the diamond rules give false; with no rule
// the value Decided had on entry, unchanged. Strain may be left 'd'.
bool NTLongMinorResponse(bool& decided, WideChar& strain);

} // namespace kestrix
