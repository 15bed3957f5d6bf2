// The one place where a computer card is played, as SettleTurn is for a
// call. The rules only choose: they leave the card in the cursors (CurSeat,
// CurSuit, CurCardIdx) and say whether they chose one. The commit point
// guards it (a card the seat holds that follows suit when it can; otherwise
// a plain legal card, and the guard's count goes up), makes it the trick's
// winning card when it leads or works the winner out afresh when it follows,
// plays it (the card leaves the hand for the trick, the cards played and the
// play memory) and draws it.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cards the closing steps of a lead (FinishLead) and of a following
// card (RuffOrDiscardFallback) chose themselves because no rule had decided.
struct TCardFallbackCounts {
    long Follow = 0;
    // The computer's leads at tricks 2 to 12 that the closing steps chose,
    // by the leader's side (declarer or dummy, else a defender) and the
    // contract (a trump suit or notrump).
    long LeadDeclSuit = 0, LeadDeclNT = 0, LeadDefSuit = 0, LeadDefNT = 0;
    // All of them: every lead the closing steps chose falls in one bucket.
    long Lead() const { return LeadDeclSuit + LeadDeclNT + LeadDefSuit + LeadDefNT; }
};
extern TCardFallbackCounts CardFallbacks;

// False, with nothing played, only when the seat holds no card at all.
bool CommitComputerCard(i32 seat, bool chosen, bool leading);

// The whole turn of a computer card for the seat made the seat to play at
// TrickPos `pos`: the opening lead, a later lead or a following card,
// chosen by its rules, committed, and the notes the rules make once it is
// played.
void PlayComputerCard(i32 pos);

} // namespace kestrix
