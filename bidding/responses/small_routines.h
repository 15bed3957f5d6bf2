// Small routines of the response rules: suit finders and hand tests, call
// choosers that leave the call to their caller, and three that make the
// call themselves.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Tests and suit finders.
// A suit other than the longest and the opponents' last suit headed A-K-Q.
bool HasSideSuitAKQ();
// The first suit, other than the suit partner doubled for take-out and the
// opponents' last suit, with five cards or four headed by the jack or better;
// 'b' when none.
WideChar UnbidFiveOrGoodFourSuit();
// Exactly three cards in the opponents' last suit, headed by the king or ace
// with the jack second.
bool HasTopJackThreeInOppSuit();
// A suit to jump-shift in (its level, the marks and the side flags set);
// 'b' when none, with nothing written.
WideChar FindJumpShiftSuit();
// The six-card suit's preemptive jump when the hand has few controls: the
// strain when the preempt builder chose one at the four level or lower,
// else 'b'. The preempt builder writes NewLevel on the way.
WideChar StrongSixCardJumpStrain();
// The major other than the opponents' first suit (2 hearts, else 1 spades);
// minorNo: clubs when the opponents' last suit is clubs, else diamonds.
i32 OtherMajorAndMinorNo(i32& minorNo);
// A control-showing suit for the later rounds; 'b' when none.
WideChar PickControlBidSuit();

// ---- Choosers (the caller makes the call).
// Advancing partner's take-out double: a new suit, notrump or the cue bid.
void NewSuitNTOrCueStrain(bool& done, WideChar& strain);
// A major at the one level (special, level fixed).
void BidMajorAtOneLevel(bool& done, WideChar& strain);
// The answer to partner's jump shift.
void AnswerPartnersJumpShift(bool& done, WideChar& strain);
// A six-card major, a penalty double, or a request to pass over the
// opponents' 3NT opening.
void SixCardMajorOrPassResponse(bool& passWanted, bool& done, WideChar& strain);

// ---- Routines that make the call.
// The side's agreed suit, or notrump without length in it.
void BidAgreedSuitOrNT();
// The cue bid, a raise of partner's suit, or a penalty double.
void PenaltyDoubleOrBidOverOpp(i32 lenInSideLastSuit);
// A raise of partner's suit, or 2NT over the opponents' take-out double.
void RaiseOrNTOverTakeoutDouble(WideChar& strain);

} // namespace kestrix
