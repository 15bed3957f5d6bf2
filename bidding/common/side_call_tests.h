// Small readings of the side's and the opponents' calls: the other major
// of a call and the suits left to show over a Michaels cue bid or a minor.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'h' when the side's last call was in spades, else 's'.
WideChar OtherMajorOfSideLastCall();

// The first suit (S, H, C, D) named neither by the side's first bid nor by
// the opponents' first bid or last suit that holds five cards, or four
// headed by the jack or better, or four in a major; 'b' when none.
WideChar UnbidSuitOverMichaels();

// 'h' when the opponents' first bid is in spades, else 's'.
WideChar MajorOtherThanOppFirst();

// A four-card suit over the opponents' minor (a major, hearts first, then
// the other minor; not their second suit); ' ' with found clear when none.
WideChar FourCardSuitOverOppMinor(bool& found);

} // namespace kestrix
