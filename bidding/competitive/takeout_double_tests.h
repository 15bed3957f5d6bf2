// Hand and auction tests shared by the take-out-double deciders and by the
// responder's and opener's rules that meet a take-out double. Each reads the
// acting hand as its caller loaded it; only PassAndCount (pass_and_mark.h),
// CancelResponderCall and PreferMajorResponse change state.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// A major of five cards, or four headed by the jack or better, that is
// neither the hand's reference suit (the top of two equal five-card suits,
// else the side's first-bid suit) nor one the opponents have bid.
bool HasUnbidGoodMajor();
// The opponents' last call doubled the strain of the side's second bid and
// the left-hand opponent is a passed hand.
bool SideSecondBidDoubled();
// The opponents' last call doubled the side's last call (same level and
// strain) and neither opponent has made a penalty double.
bool SideBidTkOutDoubled();
// The suit the side has not shown that the hand would show next:
// 's', 'h', 'd', 'c', or 'b' when none.
WideChar BestUnshownSuit();
// Clears the special-call mark and the caller's decided flag so that the
// caller's later rules decide again.
void CancelResponderCall(bool& decided);
// A one-level minor response with a four-card major at least as long
// becomes the major (hearts first); see the .cpp.
void PreferMajorResponse(bool decided, WideChar& strain, WideChar sideFirstStrain);

// The three-card suit headed by two honours is GoodThreeCardSuit and the
// test that the three other seats are passed hands is
// OthersPassedNoIntervener, both in bidding/common/response_choices.h.

} // namespace kestrix
