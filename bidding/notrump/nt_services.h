// Small services of the notrump auctions that the responder's rules, the
// competitive rules and the round dispatch share: the suit a completed or
// opposing transfer shows, the long-suit pickers, the answers to a
// conventional overcall and to a double of partner's 1NT, the rescue after
// a penalty double of a transfer, and the rating of a two-suiter.
#pragma once

#include "bidding/notrump/entries.h"  // OppFirstBidTransferSuit
#include "core/state.h"
#include "core/transfers.h"  // SideTransferStrain

namespace kestrix {

// The first suit (S, H, C, D) other than the main long suit (the higher of
// two equal long suits, else the strictly longest suit) holding four or
// more cards headed by the jack or better; 'b' when none or no main suit.
WideChar OtherFourCardSuitJackUp();

// NewLevel '3' and the long suit's strain (Strain unchanged when no suit
// is strictly longest and there are no equal long suits with "JTBF").
void PickLongSuitAtThree(WideChar& strain);

// Responder's answer to a conventional overcall of partner's 1NT; may
// leave Decided clear.
void AnswerConvOvercall(bool& decided, bool& passFlag, WideChar& strain);

// Responder's rescue after a penalty double of the side's completed
// transfer: a bid (Strain, NewLevel) or a pass (PassFlag).
void RescueAfterPenaltyDouble(bool& passFlag, WideChar& strain);

// Responder's action after a natural double of partner's 1NT: a run-out
// bid, a pass, or a redouble it makes itself (Made).
void RunOutOverNTDouble(bool& decided, bool& passFlag, bool& made, WideChar& strain);

} // namespace kestrix
