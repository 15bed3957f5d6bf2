// Deciders of the competitive rules that the first-call, overcall and
// two-bid rules hand a situation to. Their rules come with the competitive
// bidding; until then each decides nothing and leaves its flags clear.
#pragma once

#include "core/state.h"

namespace kestrix {

void ChooseOvercall(bool& made, WideChar& strain);
void ChooseOvercallOrDouble(bool& decided, WideChar& strain);
void CompetitiveRebidDecision(bool& decided, bool& callMade, WideChar& strain);
void CallOverOppTwoBid(bool& done, WideChar& strain);
void CallOverOppPreempt(bool& done, WideChar& strain);
void CallOverOppTransfer(bool& decided, bool& made, WideChar& strain);
void PenaltyDoubleDecision(i32& caseNum, bool& decided);
void GrandSlamForceReply(WideChar& strain, bool& made);
void TrySplinterBid(bool& done, WideChar& strain);
void PickMajorOrNTCall(bool& decided, WideChar& strain);
// The major or 3NT game of the notrump opener after responder's second bid.
void PickMajorGameAfterResponse(bool& done, WideChar& strain);
void NTTransferResponse(WideChar& strain);
void RebidByPlayingTricks(bool& made, WideChar& strain);
void AnswerBenjaminRebid(bool& made);
// The advancer's call after partner's 3NT over their opening; a pass is
// asked through PassChosenF.
void AdvanceOverPartnerThreeNT(WideChar& strain, bool& done);

} // namespace kestrix
