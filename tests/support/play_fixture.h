// Test fixture for the play rules: a contract with its declarer and dummy,
// the cards played so far, and the seat to play with its lengths counted
// as the deal flow counts them before a computer card.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix::test {

// The contract ("4s", "3t", ...) played by `declarer`: Auction.Contract
// and DeclarerSeat, the trump suit, SuitContract and the dummy's letter.
void SetContract(const char* call, i32 declarer);

// The cards played so far, written as a hand ("AK.2..Q": spades.hearts.
// clubs.diamonds, high first), into PlayedCards sorted high first; each
// card's seat is `seat`.
void SetPlayed(const std::string& text, i32 seat = 0);

// `seat` becomes the seat to play: CurSeat, BidSeat, BidLetter and
// EvalSeat; its dealt hand is loaded into BidHand and its suit lengths, its
// held lengths and the dummy's counted lengths are counted, as the trick
// loop prepares a seat's turn.
void SeatToPlay(i32 seat);

// What the start of play derives from the hands, through the routines it
// calls, with the hands in play taken as the dealt ones: the dummy's shape
// (its lengths, its strictly longest suit and its points) and the declaring
// side's combined lengths and trump length. The contract comes first
// (SetContract); the seat to play is set after (SeatToPlay).
void DeriveStartOfPlay();

// South declares `call` and is on lead, North is the dummy and the
// opponents' hands are empty; `played` holds the cards gone (SetPlayed,
// each credited to `playedSeat`). The trick, the play counts, the show-outs
// and the long-suit marks start clear; the start of play is derived and
// South is the seat to play, first in the trick.
void SouthLeadsAsDeclarer(const char* call, const char* south, const char* north, const char* played = "",
                          i32 playedSeat = 0);

// The card a lead rule chose for `seat`, as "SA", "H7": ChosenSuit at slot
// ChosenCardIdx of the seat's hand; "none" when nothing is decided or the
// slot holds no card.
std::string ChosenLeadOf(i32 seat, bool decided);

} // namespace kestrix::test
