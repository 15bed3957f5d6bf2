// Small tests of the competitive rules kept beside the Stayman and weak-two
// markers: the singleton ace, the weak Stayman shape, the step response to
// a two-bid, the other major of the opponents' opening and the next suit
// the side has not shown.
#pragma once

#include "core/state.h"

namespace kestrix {

bool HasSingletonAce();
// The strictly longest suit is a major of exactly six cards and the other
// major has four or more.
bool SixCardMajorWithOtherMajor();
// The strictly longest suit is headed by the queen or better, with the ten
// or better second (the jack or better when vulnerable).
bool GoodLongSuitTop();
// A 4-4-4-1 or 5-4 hand with a singleton club, below invitational values
// for the side's notrump range.
bool WeakStaymanShape();
// The side's first bid at the two level and its second the next step up:
// 2C-2D, 2D-2H, 2H-2S or 2S-3C.
bool IsStepResponseToTwoBid();
// 'h' when the opponents' first bid is in spades, else 's'.
WideChar OtherMajorThanOppFirst();
// Diamonds over a club last call, else hearts or spades above it, when the
// side has not shown them; '0' when none.
WideChar NextUnshownSuitUp();

// The side's Stayman-used byte, and the Stayman alert when it is switched on.
void MarkStaymanUsed();

} // namespace kestrix
