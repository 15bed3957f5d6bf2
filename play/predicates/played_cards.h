// Played-card bookkeeping: the card leaves the hand and joins the cards
// played, the points each seat has shown, a defender's first plays, the
// penalty card, and the play memory the card-play routine notes after each
// card.
#pragma once

#include "core/play_state.h"
#include "core/state.h"

namespace kestrix {

extern Arr<i32, 0, 3> PointsShown;                           // N, S, E, W
inline i32& PointsShownOf(i32 seat) { return PointsShown[RowNSEW(seat)]; }
extern Arr<Arr<Arr<TCardRec, 1, 3>, 1, 4>, 1, 4> FirstPlays;  // [seat][suit][1..3]

struct TPlayMemoryRec {
    Arr<bool, 1, 4> SeatMarks{};                             // N, E, S, W
    Arr<bool, 1, 4> TrickAceNotes{};                         // by suit
    Arr<i32, 0, 3> SignalSuit{};                             // rows N, E, W, S
    i32 SideSuitEW = 0, SideSuitNS = 0;
    Arr<Arr<Arr<i32, 0, 1>, 0, 3>, 0, 3> LeadRanks{};        // blocks N, S, W, E; pairs S, H, D, C
    Arr<Arr<bool, 1, 4>, 1, 4> FollowFlags{};                // rows N, E, S, W; [suit]
    Arr<Arr<bool, 1, 4>, 0, 3> LedSuitFlags{};               // rows N, S, E, W; [suit]
    Arr<Arr<Arr<TCardRec, 1, 2>, 1, 4>, 1, 4> FirstTwoCards;  // [seat][suit][1..2]
    Arr<Arr<Arr<TCardRec, 1, 3>, 1, 4>, 1, 4> ThreePlays;     // [seat][suit][1..3]
    Arr<i32, 0, 3> TrickPoints{};                            // N, S, E, W: points shown in this trick
    TCardRec LedCard;                                        // copy of the card led to the trick
};
extern TPlayMemoryRec PlayMemory;
inline i32& SignalSuitOf(i32 seat) { return PlayMemory.SignalSuit[RowNEWS(seat)]; }
inline bool& LedSuitFlagOf(i32 seat, i32 suit) { return PlayMemory.LedSuitFlags[RowNSEW(seat)][suit]; }
inline i32& TrickPointsOf(i32 seat) { return PlayMemory.TrickPoints[RowNSEW(seat)]; }

// ---- Points shown ----
i32 PointsShownBy(WideChar seatLetter);
i32 PartnerPointsShown();
i32 LhoPointsShown();
i32 OppsPointsShown();
void AddPointsShown();
void ClearPointsShown();

// ---- Cards ----
void SortPlayedSuit();
void SortHandSuit();
void SortTableSuit();
void RemoveCardFromHand();
void AddToPlayedCards();
void RecordFirstPlay();
void PlayPenaltyCard();
void ClearPenaltyCard();
bool PenaltyCardPending();
void CountTrumpPlayed();
void SwapCards(TCardRec& a, TCardRec& b);
// Takes a card tried as played back out of PlayedCards (its slot emptied)
// and sorts the played cards of CurSuit again; nothing for a card
// that names no rank or suit.
void RemoveFromPlayed(const TCardRec& card);

// Rank and Suit of the card at the cursors into the first empty of two
// slots; nothing when both are filled or the cursors name no card.
void NoteCursorCardIn(Arr<TCardRec, 1, 2>& slots);

// ---- Play-memory notes ----
void ClearTrickPoints();
void MarkTrumpShowOut();
void NoteFollowedSuit();
void NoteFirstTwoCards();
void NoteLedSuit();
void NoteLedSuitForSecond();
void NoteLeadRanks(bool led);
void NoteSouthLeadRanks();
void NoteSideSuit();
void ClearTrickAceNotes();
void MarkSeatPlayed();
void NoteSignalSuit();
void NoteCurSuitSignal();
void NoteThreePlays();
void NoteThreePlaysIf();
void ClearPlayMemory();

} // namespace kestrix
