// Singletons, voids and suit-switch tests: partner's singletons, suits the
// dummy or CurSeat is void in, the only other suit a seat still holds, the
// long suit of one hand with honours in the other. The follow and discard
// rules use them to switch from the suit under consideration to another.
// (LastPartnerSideSingleton, the last side suit partner holds one card of,
// is in core/play_state.h and takes the seat whose partner it looks at.)
#pragma once

#include "core/state.h"

namespace kestrix {

// The last side suit CurSeat is void in and partner holds one card of.
bool LastVoidPartnerSingleton();
// The first suit long enough (6 - n cards) in the hand whose lengths are
// read (BidSeat's when the dummy plays, else the dummy's) where the other
// hand's third card is the jack (the ten with the flag) or higher: CurSuit
// left on it, LongHonourSuit := it.
bool FindLongSuitFourthHonour(i32 n, bool allowTen);
// The one suit the dummy is void in that CurSeat holds, when the dummy can
// no longer ruff: ChosenSuit.
bool FindOnlySuitDummyVoid();
// With two suits left, one of them ChosenSuit (the trump suit with the
// flag): ChosenSuit := the other.
bool SwitchToOtherHeldSuit(bool useTrump);
// CurSeat's only other suit, long for the side, with a low card below its
// top card of CurSuit: ChosenSuit and CurSuit := it; `origSuit` := CurSuit
// as it was on entry.
bool SwitchToSingleOtherSuit(i32& origSuit);
bool LongAKQSuitCurSeatHigh(i32 suitA, i32 suitB);
// The last suit other than CurSuit CurSeat holds; `defaultSuit` when none.
i32 LastOtherHeldSuit(i32 defaultSuit);
i32 FirstSuitThirdNotQueen();
// The exclusion value of `suit` (s, h, c, d for suits 1..4) names a suit;
// otherwise CurSuit := `entrySuit`, unless CurSeat is discarding a card it
// named in another suit.
bool IsSuitExcludedElseRestore(i32 entrySuit, i32 suit, i32 s, i32 h, i32 c, i32 d);
// Both defenders' noted suit, its ace or king the one card played, and
// CurSeat's fourth card the nine or higher.
bool KeepNotedDefenceSuit();

} // namespace kestrix
