// Short steps the third-hand rule files share: a rule that hands the card
// to the following rules, to the low card of the suit led or to a chooser,
// and reports that it fired.
#pragma once

#include "play/following/entries.h"

namespace kestrix {

inline bool ChooseWith(bool& Done, void (*chooser)(bool&)) { chooser(Done); return true; }
inline bool FollowByRules(bool& Done) { FollowCardRules(Done); return true; }
inline bool PlayLowDone(bool& Done) { PlayLowInLedSuit(Done); return true; }

inline bool PlayChosenDone(bool& Done) { return ChooseWith(Done, PlayChosenCard); }

} // namespace kestrix
