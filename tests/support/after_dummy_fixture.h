// The defender's third card after the dummy's card, played through the
// defender's third-hand routine: South declares, West leads, the dummy
// (North) plays second and East chooses third. West holds every card the
// other hands, the cards gone and the trick leave.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix::test {

struct AfterDummyRow {
    const char* Name;
    const char* Call;
    const char* North;  // after its card to this trick
    const char* East;
    const char* South;
    const char* Lead;   // West's
    const char* DummyCard;
    const char* Want;
};

// What a row sets beyond the table: notes set after the table (the
// auction, the dealt hand, the signals and levels), the cards gone before
// this trick and the number East has played, and the defenders' reverse
// signals.
struct AfterDummyScene {
    void (*Notes)() = nullptr;
    const char* Played = "";
    i32 CardsPlayed = 0;
    bool Reverse = false;
};

// East's card ("HK"), or "undecided".
std::string EastAfterDummy(const AfterDummyRow& r, const AfterDummyScene& scene = {});

// The defenders' reverse signals on or off (East's side reads the enemy
// card).
void SetDefendersReverseSignals(bool on);

} // namespace kestrix::test
