// The partnership's fifth and later calls: opener's third call, the
// sixth call and the rounds after it.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

void Round6Decider();

// The fallback deciders of the fifth call and of the later constructive
// rounds: each makes its call when it decides and leaves its strain in
// `strain` ('b' when it made none).
void Round4FallbackDecider(WideChar& strain);
void LateRoundFallbackDecider(WideChar& strain);

// The answer to partner's splinter: the strain (and NewLevel where a level
// is chosen) for the caller to bid, or passNowF for a pass; a penalty
// double is made here (the strain then comes back 'b'). `decided` is set on
// every return.
void SplinterReply(bool& decided, bool& passNowF, WideChar& strain);
// The side's second bid in spades with a first void in hearts or a first
// singleton in hearts or spades; or in hearts with a first void or first
// singleton in spades.
bool OtherMajorShortness();
// Opener's third call after partner's forcing 1NT answer: decided with the
// strain (and NewLevel where a rule names one), or a pass asked for, or
// neither. The caller makes the call.
void ForcingNTThirdCall(bool& decided, bool& passWanted, WideChar& strain);
// Opener's next call after partner's Jacoby 2NT raise; the caller bids
// bidStrain unless passWanted is set. After partner's notrump it may decide
// nothing.
void JacobyRaiseSlamRules(bool& decided, bool& passWanted, WideChar& bidStrain);
// With two aces or more and partner's last strain cue-bid: the suit (1..4)
// of the one ace the pair of aces held and that strain leave missing, when
// the hand holds exactly two cards of it; else 0.
i32 MissingAceDoubleton();
// After a reverse with a minor agreed and raised: a control bid in an
// unnamed suit or a singleton, else a pass; the call is made here.
void ReverseControlBid();

void Round4Decider();
// The last rules of the fifth call when the round-four decider's own groups
// decided nothing; it makes the call or passes.
void Round4Continuation(bool& decided);
// The answer to partner's help-suit game try: writes the level and returns
// the strain ('b' none).
WideChar HelpSuitTryAnswer();

// The sixth call (round 5); the flag is the decider's own, set before use.
void LateAuctionCall(bool& flag);

// The responder's next call after partner's reverse: chooses the call and
// writes its level, and leaves `strain` 'b' when it chooses none (its
// callers make the call).
void NewSuitResponseSubDecider(WideChar& strain);
// The last-resort cascade of the sixth call: a call (decided set), a pass
// asked for (passWanted set, no call made), or neither.
void LateResponseCascade(bool& decided, bool& passWanted);
// Responder's third call after new minor forcing: the strain ('b' none),
// and the level in the call under construction.
void NewMinorRebid(WideChar& strain);
// Responder's third call after a forcing 1NT response.
void Forcing1NTRebid(bool& decided, bool& passWanted, WideChar& strain);
// Opener's third call: the round-four decider's extra rules first, then
// (for the auctions it hands over) the middle decider and the completion
// decider.
void Round4ExtraDecider(bool& decided, bool& passWanted, bool& turnDone, WideChar& bidStrain);
void Open3MidDecider(bool& decided, bool& passWanted);
void CompleteOpen3(bool& decided);
// A preference among the side's suits, notrump, a jump or a pass; with
// useFourthBid the side's fourth bid is the reference call.
void ChoosePreferenceOrNT(bool useFourthBid, bool& decided, WideChar& strain);
// The hand's long suit is a minor while partner's last call repeats the
// side's second-bid major, and the hand holds two or more cards of it.
bool MinorHandPartnerMajorRebid();
// The first of spades, hearts, diamonds and clubs that none of the side's
// first three bids names; 'b' when all four are named.
WideChar SideUnbidSuit();
// A suit other than the side's first suit and the agreed one, bid at the
// level in hand; with none, a pass of a three-level contract by the
// opener short of slam values who does not stop the opponents' suits,
// or no call at all.
void OtherSuitOrPass();
// The side's Drury auctions (partner opened one of a major and the passed
// hand answered). Each chooses only: it writes NewLevel and the strain, or
// asks for a pass, and the caller makes the call.
// False when the side's first bid is in a major headed by the king or ace
// with the nine or better second, or the eight and the seven second and
// third; true otherwise.
bool OpenedMajorHoldingPoor();
// The passed hand's conventional answer (2C Drury, 2NT, the under jump
// shift, the jump to 3C) with its marks; decided when it chose.
void DruryResponse(bool& decided, WideChar& strain);
// Opener's rebid after partner's Drury answer; passWanted: the caller stops
// without a call of its own.
void DruryOpenerRebid(bool& decided, bool& passWanted, WideChar& strain);
// The Drury bidder's rebid; `strain` also carries the caller's strain in.
void DruryResponderRebid(bool& decided, bool& passWanted, WideChar& strain);
// Opener's third call: the caller bids `strain` unless passWanted is set.
void DruryOpenerThirdCall(bool& passWanted, WideChar& strain);
// The Drury bidder's third call: the caller passes when passWanted is set,
// otherwise bids `strain`.
void DruryContinuation(bool& decided, bool& passWanted, WideChar& strain);

void Round7Decider();
void Round8Decider();
void Round9Decider();
void Round10PlusDecider();

} // namespace kestrix
