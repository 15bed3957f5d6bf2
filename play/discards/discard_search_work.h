// The discard search of the low-card rules: the steps its three rule files
// share. Every step reads and writes the decision's working record
// (LowCardWork) and the cursors.
#pragma once

#include "play/discards/low_card_work.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// What a group of the search's rules decided: go on with the next rules,
// search again, or end the decision (a card committed or the search given
// up).
enum class SearchStep { Next, Again, End };

namespace discard_search {

// ---- Terms ----
i32 C(i32 suit, i32 k);   // CurSeat's k-th card
i32 P(i32 suit, i32 k);   // partner's k-th card
i32 Dm(i32 suit, i32 k);  // the dummy's k-th card
bool Holds(i32 suit);
i32 Len(i32 suit);
i32 Played(i32 suit);
bool CardLed();
i32 LedSuit();
bool VoidInLed();         // a card is led and CurSeat holds none of its suit
bool TrumpsOut();
bool LiveTrumps();
bool Master(i32 suit);    // CurSeat holds the master of the suit
bool HeldAtCursor();      // CurSuit and CurCardIdx name a card CurSeat holds
void LowSlot();           // CurCardIdx := CurSeat's lowest card of CurSuit
void LowByLength();       // the same, by the held length of the seat to play
void Commit(bool& Done);
void CommitRestored(bool& Done);

// ---- Marks ----
bool Excluded(i32 suit);
void ResetExclusions();
void ExcludeDiscard();
void ClearLongMarks();
void ClearSolidMarks();
void ClearNTKeepFlags();
bool OnlyLongMarkHeld();
i32 FirstSolidMarkedSuitHeld();
void ClearLongMarkOfDummyVoid();
void ReleaseLastKeepFlag();
bool NoteRemainingSuit();
bool TwoOtherSuits();
bool QueenThirdUnguarded();
bool SwitchWhenAboveOpponents(i32 a, i32 b);
bool LowSideSuitLongerThanDummy(i32 suit);
bool PickSuitBesideKeptPair(i32 firstKept, i32 secondKept);
bool PlayFromRunningSuit();
bool LowCardInUnhonouredSuit(i32 suit);

// ---- The rule groups ----
// The candidate rules after the first ones, on to the final card setting.
SearchStep CandidateRulesContinued(bool& Done);
// The final card setting with the showed-out mark and the discard signals.
SearchStep FinalCardSetting(bool& Done);
// The final adjustments and the closing rule set.
SearchStep FinalAdjustments(bool& Done);
// Confirms the discard suit or replaces it.
SearchStep ConfirmDiscard(bool flag, bool& Done);

} // namespace discard_search

} // namespace kestrix
