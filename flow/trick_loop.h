// The trick loop: tricks 2 to 12 with computer and user cards, each led by
// the previous trick's winner, then the automatic last trick.
#pragma once

#include "core/state.h"

namespace kestrix {

// Plays tricks 2 to 13 (trick 1 is already on the table); returns when the
// hand is over or the deal is left.
void PlayTricks();
// The loop itself, from its head: each trick led by LeadCard.Seat.
void RunTrickLoop();
// Stores the trick just played into the history.
void StoreFinishedTrick();
// Ends a trick after its fourth card: its winner, worked out from the four
// cards, leads next.
void WinnerLeadsNextTrick();
// The loop's end test; also marks a finished game of the rubber.
bool TwelveTricksPlayed();
// Marks the first game of the rubber whose row total has reached 100.
void MarkFinishedGame();

// The seat setter of a seat number (SetBidSeatN .. SetBidSeatW).
void SetBidSeatBySeat(i32 seat);
// A computer seat made the seat to play.
void PrepareEastTurn();
void PrepareWestTurn();
void PrepareNorthTurn();
void PrepareSeatTurn(i32 seat);

// The play wait after a card: the user clicks or presses Enter to go on.
// Skipped with fast play unless `always`; returns at once when a quit,
// restart or hint flag is raised.
void PlayWait(bool always);

// The winner of the four cards of CurrentTrick (highest trump, else the
// highest card of the suit led), as the trick card itself.
TCardRec TrickWinnerCard();

// Adds one to the played count of a seat.
void CountCardPlayed(i32 seat);

// The last trick.
void PlayLastTrick();
void PlayOnlyCard();
void PrepareNorthLastCard();

// The logic-error count of the play: a seat whose turn ended without its
// card in the trick.
extern long MissingCardErrors;

} // namespace kestrix
