// The user's card turn: the seat to play is set up, the prompts drawn, and
// the play wait runs until the user's card is in the trick (a click, or the
// Hint command), the deal is left, or an undo restarts the trick.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool HumanCdPlayed;     // the user's card is in the trick
extern bool DummyCardPlayedF;  // it came from the dummy
extern bool DeclCardPlayedF;   // it came from another hand than the dummy
extern bool PlayStartWait;     // the North-declarer announcement is waiting

// The four steps of the trick loop.
void UserNorthDeclarerTurn();
void UserSouthDummyTurn();
void UserSouthBottomTurn();
void UserNorthDummyTurn();
// The two waits (the start of play calls them for trick 1).
void TopHandCardWait();
void BottomHandCardWait();
// After the user's card: the hint follow-up and the Hint command disabled.
void AfterUserCard();
// The revoke test of the card Hands[CurSeat][CurSuit][CurCardIdx].
bool IsRevokeCard();
// The card at CurSeat, CurSuit, CurCardIdx as a signal in the suit led (a
// six to a jack high, any other low), then among the seat's first cards of
// its suit.
void RecordSignalCard();
// Turn setters.
void SetSouthTurn();
void SetNorthTurn();

// The seat whose card the user is to play now (the hand at the bottom or
// the dummy at the top, by the declarer), 0 when no user card is due. It
// is not read from BidSeat: a window painted inside the wait (the score
// sheet) moves BidSeat, and the turn's seat must not move with it.
i32 UserSeatToPlay();
// While a user card is due: BidSeat and CurSeat put back on the seat to
// play, should a command or window run inside the wait have moved them.
void ReseatUserTurn();

// The user's card Hands[seat][suit][slot] of the seat to play put into the
// trick, as the click handlers do; a card not held, a revoke or a card out of turn is
// refused with a message and false.
bool TakeUserCard(i32 suit, i32 slot);

// The card-play part of the Hint command: while the user is to play, the
// penalty card the seat owes and may play now, or else the computer's choice
// for the user's seat (the opening lead, a lead or a following card), is
// played and HintF is raised. False, with nothing done, when no user card
// is due.
bool PlayHintCard();

} // namespace kestrix
