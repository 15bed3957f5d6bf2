// The slam sequence of a partnership (ace or key-card ask, answer, the
// asker's next call, the answer to that, the final contract) is carried
// from turn to turn by the side's slam digit. The two dispatchers below
// hand a turn to the rule set of that digit; the later-round deciders call
// them on every turn of a side whose sequence is under way.
#pragma once

#include "core/state.h"

namespace kestrix {

// Both sides' digits, East-West first; done is set when a call was made.
void ContinueSlamConv(bool& done);
// The variant for the opener's third and later calls and rounds 5 and 6:
// as above, then the later rounds' own rules (standing or running from a
// penalty double, the Gerber answer, the later-round deciders). With
// SlamConvDoneF set it makes no call and sets PassChosenF.
void ContinueSlamConvEx(bool tryCompetitive, bool& done);

// The common ending of the key-card rules: the convention is used up, the
// side's digit is cleared and done is set.
void CloseSlamConv(bool& done);

// The inverted minor raise the key-card follow-ups and the king reply tell
// apart: the side opened a minor, raised it to two with a jump-bid mark, and
// agreed it.
bool MinorRaiseSequence();

// Whether a later round's stage-'0' turn uses the later-round asker's rules
// rather than the ordinary ones.
bool UseLateStep0Rules();
// The side's last call is a suit above every suit of its first four bids
// (a notrump bid at the four level or lower counts below every suit).
bool LastCallAboveEarlierSuits();

// The answer at stage '1' (the six-club force, the king asks), and its
// later-round twin with the dispatcher's decided flag.
void SlamStep1Answer(bool& done);
void SlamStep1AnswerEx(bool& decided);
// The asker's call at stage '0' in later rounds.
void SlamStep0RulesEx(bool& decided);

} // namespace kestrix
