// Hand tests shared by the Michaels deciders and the competitive rules:
// the other major of the side's call, an unbid suit to show, a strong long
// minor, the better of two equal majors, length and holding in the other
// major, the minor cue strain, the majors stopped, and the choice between
// a strong minor and notrump.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'h' when the side's last call is in spades, otherwise 's'.
WideChar SideCallOtherMajor();
// The first suit (S, H, C, D) outside the side's first-bid suit and the
// opponents' last and first-bid suits with five cards, four headed by the
// jack or better, or four in a major; 'b' when none.
WideChar FindUnbidSuitToShow();
// The strictly longest suit is a minor of five or more headed by the king
// or ace with the ten or better third.
bool HasStrongLongMinor();
// Of two equal majors the one with more cards ten or better in its top five
// ('h' only when hearts have more).
WideChar ChooseBetterMajor();
// Enough cards in OtherMajor for the contract's level (five at the one
// level down to one at the five level; never at six or seven).
bool HasLengthInOtherMajor();
// The honour score of the OtherMajor holding reaches what the contract's
// level asks (3, 2, 1 at the one, two, three level; always higher).
bool HasGoodHoldingInOtherMajor();
// 'h' for five or more good clubs, else 's' for such diamonds, else 'b'.
WideChar GoodMinorCueStrain();
bool BothMajorsStopped();
// The other major of the side's last major call is stopped (ace, K-x, Q-x-x).
bool StopsOtherMajorOfSideCall();
// A strong long minor to bid (its letter), or 't'.
WideChar StrongMinorOrNotrump();

} // namespace kestrix
