// Ruff and entry finders, signals and void marks: suits in which partner
// can ruff or be reached, plans to set up a long ace-headed suit, high-low
// signals, the opponents' known voids and the test that a discard would
// throw a winner. Finders scan spades, hearts, clubs, diamonds unless they
// say otherwise and restore CurSuit unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Plan finders: ChosenSuit, PlanSuits[0] and PlanActiveF ----
bool PlanEstablishLongAceSuit();
bool PlanPartnerLongAceSuit();

// ---- Suit finders ----
i32 FindDummyWeakSuit();         // diamonds first; 0 none
i32 FindPartnerEchoSuit();       // partner played high-low; 0 none
i32 LastSuitPartnerEntry();      // the last suit partner can be reached in; 0 none
bool AceOppPartnerSingleton();   // ChosenSuit
i32 LedSuitForPartnerRuff();     // 0 none
// A suit partner is void in to lead for a ruff: ChosenSuit and
// ChosenCardIdx (CurSeat's lowest card); ChosenSuit := CurSuit when none.
bool LdForPartnerRuff();
i32 FindSuitPartnerRuffs();      // 0 none
bool FindPromotedTopCdSuit();    // ChosenSuit
// A-Q-J-10 of CurSeat, then of partner, with the king placed; marks the
// suit long. Leaves CurSuit at the suit found (at diamonds when none).
bool FindAQJTenSuitKingPlaced();
bool KingPlacedInCurSuit();
bool FindUnmarkedSuitSecondHonour();  // ChosenSuit
bool NoteMarkedShortSuit();           // ChosenSuit and ChosenCardIdx; the last such suit
i32 AceHonourDoubletonOverDummy();    // ChosenSuit or 0
i32 OppLedSuitHeld();                 // 0 none
// CurSeat := SavedSeat (left so); its lowest card of CurSuit, not trumps:
// ChosenCardIdx and CurCardIdx; 0 when none.
i32 SavedSeatLowestNonTrump();

// ---- Predicates ----
bool LedTrumpTouchesTop();
bool PartnerShowedOutOfCurSuit();
// The left-hand (which 2) or right-hand (any other) opponent of CurSeat
// signalled high in `suit`.
bool OppSignalledHigh(i32 which, i32 suit);
bool DummyTopBelowPlayed();
bool DummyHasTrumps();
bool PartnerCardJustBelowChosen();
bool SomeSeatPlayedEight();
bool PartnerVoidInChosen();
// The seat to play plays just before the dummy.
bool SeatIsDummyRho();

// ---- Discard safety ----
// The card at the cursors (in ChosenSuit unless `useCurSuit`) is a winner
// a discard would throw; DiscardSuit notes it.
bool DiscardWouldLoseWinner(bool useCurSuit);
void NoteWinnerDiscardSuit(bool& found);

// ---- Known voids ----
void MarkKnownVoid(i32 suit);
// Marks the suits CurSeat holds that an opponent has shown out of (the lead
// rules for suit contracts call it RefreshKnownVoids as well); leaves
// CurSuit at diamonds.
void MarkOppsKnownVoids();

} // namespace kestrix
