// What the computer's later play reads about a card the user plays from the
// bottom hand: the signals it gives, the suit a defending user seems to ask
// partner for, and the side's lead plans. Three stages run around the trick
// winner's update; none of them changes the card that is then played.
#pragma once

#include "core/state.h"

namespace kestrix {

// Taken once as the click starts to play the card (CurSeat, CurSuit and
// CurCardIdx on the card).
struct UserCardFacts {
    i32 Partner = 0;
    bool Defender = false;
    i32 Played = 0;       // cards CurSeat played earlier this deal
    i32 Led = 0;          // the suit led, 0 when the card leads
    i32 Dummy = 0;
    TCallRec OppFirst, SideFirst;
    i32 Suit = 0, Rank = 0, Slot = 0;  // the card
};

// The click's own working values: the signal flag some rules pass to the
// suit-preference question, and the suit the last preference note was
// given with. Nothing of the click has set it at first; 0 then (no suit)
// lets the rules that except it except nothing.
struct UserCardClick {
    bool Signal = false;
    i32 Remembered = 0;
};

void TakeUserCardFacts(UserCardFacts& f);
// Before the winner is updated, for a defender's card.
void NoteUserCardFirstStage(const UserCardFacts& f, UserCardClick& c);
// After the winner is updated, for a defender's card.
void NoteUserCardSecondStage(const UserCardFacts& f, UserCardClick& c);
// After the second stage, each rule with its own conditions.
void NoteUserCardClosing(const UserCardFacts& f, UserCardClick& c);

} // namespace kestrix
