// A table for one later group of the defender's third card after the
// dummy's card: South declares, West leads, the dummy (North) plays second
// and East, third, runs the group's entry as the routine does (the
// following facts, then the routine's working values). West holds every
// card the other hands, the cards gone and the trick leave.
#pragma once

#include <string>

#include "core/state.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix::test {

using AfterDummyGroupFn = bool (*)(bool&, DefAfterDummyFacts&);

struct AfterDummyGroupRow {
    const char* Name;
    const char* Call;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    const char* Lead;   // West's
    const char* DummyCard;
    const char* Want;   // the card, "undecided" when a rule fired without one, "no rule" when none fired
    const char* Played = "";  // cards of earlier tricks, "S.H.C.D"
    i32 CardsPlayed = 0;      // East's cards played before this trick
    const char* EastDealt = nullptr;  // East's dealt hand when not the one it holds
};

// What a row sets after the table and before the facts: the auction, the
// opening lead of a later trick, the notes of the defence.
using AfterDummyNotes = void (*)();

// Runs the group for East and names its card.
std::string AfterDummyGroupCard(AfterDummyGroupFn group, const AfterDummyGroupRow& r, AfterDummyNotes notes = nullptr);

} // namespace kestrix::test
