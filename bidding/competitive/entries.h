// Competitive bidding: overcalls and their answers, Michaels and unusual
// notrump, take-out, negative and penalty doubles, and the calls over the
// opponents' two-bids, preempts and transfers.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// The answer to partner's double of their 1NT after their second bid; makes
// the call itself.
void AnswerDoubleOfOneNT();

// The answer to partner's double (also at a later turn, and a passed hand
// competing after both opponents have bid); makes exactly one call.
void AnswerPartnerTkOutDbl();

// The first suit above the strict longest suit, the side's first bid and
// the contract, not their first suit, with four cards headed by the ten or
// better; 'b' when none.
WideChar HigherFourCardSuit();

// ---- Deciders of later competitive rounds; each makes its own call.
void TakeoutDblDecision();
void CompetitiveTkOutDblCall();
// The call after the side doubled their 1NT and they bid again; no call
// when they have not.
void AdvanceAfterDoubledNT();

void ChooseOvercall(bool& made, WideChar& strain);
void ChooseOvercallOrDouble(bool& decided, WideChar& strain);
void CompetitiveRebidDecision(bool& decided, bool& callMade, WideChar& strain);
void CallOverOppTwoBid(bool& done, WideChar& strain);
void CallOverOppPreempt(bool& done, WideChar& strain);
void CallOverOppTransfer(bool& decided, bool& made, WideChar& strain);
void PenaltyDoubleDecision(i32& caseNum, bool& decided);
void GrandSlamForceReply(WideChar& strain, bool& made);
void PickMajorOrNTCall(bool& decided, WideChar& strain);

// The major or 3NT game of the notrump opener after responder's second bid.
void PickMajorGameAfterResponse(bool& done, WideChar& strain);
void NTTransferResponse(WideChar& strain);
void RebidByPlayingTricks(bool& made, WideChar& strain);
void AnswerBenjaminRebid(bool& made);

// The advancer's call after partner's 3NT over their opening; a pass is
// asked through PassChosenF.
void AdvanceOverPartnerThreeNT(WideChar& strain, bool& done);

// Deciders that choose and leave the call to their caller.
void AnswerPartnerMichaels(i32 stopperCount, bool& done, bool& passWanted, WideChar& strain);
void AnswerOverMichaelsMajor(bool& done, bool& passWanted, WideChar& strain);
void AnswerOverMichaelsMinor(bool& done, bool& passWanted, WideChar& strain);
void RebidAfterOwnMichaels(bool& done, bool& passWanted, WideChar& strain);
// The advancer's later calls after answering partner's Michaels cue bid:
// a strain (decided), a pass asked for, or an ace ask started.
void ContinueAdvancingMichaels(bool& decided, bool& passWanted, WideChar& strain);

// The call over the opponents' four hearts or four spades: a bid (NewLevel
// and the strain) or a double made here, with `decided` set; nothing
// changed when no rule fits.
void CallOverOppFourMajor(bool& decided, WideChar& strain);

// The answer to partner's Acol strong two when the opponents are silent:
// sets the strain (and the level where it is not the cheapest) and `made`
// for the caller to make the call; `made` stays false when no rule fits.
void AnswerAcolStrongTwo(WideChar& strain, bool& made);

// The better of the two suits the opponents have not bid, or a pass.
void BidBetterUnbidSuit(WideChar& strain);

// Responder's call over the opponents' 1NT overcall of partner's opening;
// makes exactly one call.
void AnswerOverOppNTOvercall();

// The cue bid of the opponents' last suit at the cheapest level, fixed, with
// the side's call flag (and the agreed strain when partner's major or
// notrump faces their minor); the side's second bid is stored.
void CueBidOppSuit();

// The answer to partner's two-suited call (an unusual notrump, a Michaels or
// top-and-bottom cue bid): the longer of the suits the call shows, at the
// cheapest level, with the side's second bid stored; a pass (PassChosenF)
// when no such suit can be named.
void AnswerTwoSuitedOvercall(WideChar& strain);

// Raises partner's last strain (recorded as agreed) by strength: an ace ask
// with a major, a slam-going hand and shortness in the opening suit; five of
// a minor with 13; four with 10; the cheapest level with 7 over a two-level
// contract or a lower three-level one. Otherwise NoCall and no call.
void RaiseToGameOrPass(bool& noCall, WideChar& strain);

// A negative double made inside (Made), a penalty pass (Made and
// PassChosenF), or nothing: the responder's other rules decide.
void ConsiderNegativeDouble(bool& made);

// Makes the seat's call after the opponents overcalled or doubled the
// side's bid: raises, cue bids, new majors, penalty doubles, an ace ask,
// a preempt, or a pass.
void CallAfterOppOvercall();

// A competitive double of the opponents' contract.
void ConsiderCompetitiveDouble(i32& result, bool& decided);

// Doubles the opponents' part score, or passes as a trap, when the rules
// say so; Made is set then and never cleared here.
void ConsiderPenaltyDouble(bool& made);

void RebidOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain);
void RebidOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain);

// The long-minor answers: true with Decided set when a call is built; the
// two not-decided outcomes of the diamond rules give false; with no rule
// the value Decided had on entry, unchanged. Strain may be left 'd'.
bool NTLongMinorResponse(bool& decided, WideChar& strain);

// A later call of a seat whose side took part in a take-out-double auction:
// the doubler after partner's answer, the doubler's partner, the answerer.
void TkOutDblRebidCall();

// The call of a seat whose side's call the opponents doubled for take-out,
// and the other competitive branches the second and third calls hand over.
void TkOutDblDecider();

// The later calls after the side's takeout double: makes the seat's call.
void TkOutDblFourthCall();

// The last step of opener's later rule sets and of the side's later notrump
// calls: a penalty double, the next cue bid, 7NT or 4S in a few notrump
// sequences, else a pass. Makes one call.
void LateRoundFallbackCall();

// The natural suit call of the second call after the opponents doubled or
// overcalled: sets done, the strain (the second suit of a two-suiter, else
// the strictly longest suit, 't' when none) and Auction.NewLevel, with the
// side's jump mark for a jump; PassChosenF asks the caller to pass instead.
void CompetitiveSuitResponse(bool& done, WideChar& strain);

// The late call of a seat whose side doubled for take-out or negatively,
// when the late-auction decider's rules have not decided: makes exactly one
// call.
void LateTkOutDblCall();

// The later call of a player whose partner made a negative double: makes
// the call itself and sets decided when it decides; leaves decided clear
// otherwise.
void NegDoubleRebidCall(bool& decided);

} // namespace kestrix
