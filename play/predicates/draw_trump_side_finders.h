// Finders the trump-drawing chain reads beside the trumps: an entry suit
// of the leader, the ace suit where partner is short, partner's long ace
// suit opposite a singleton honour, a queen-third suit toward partner's
// void, and the dummy's weak doubleton.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit other than the two given where the leader has an entry:
// its top card is the master, or (on the declaring side) both hands hold
// two or more, partner's top wins and the tops are equals; the suit counts
// when partner is void there or its lowest card is not above the leader's
// top. 0 when none. CurSuit restored.
i32 LeaderEntrySuitExcept(i32 exceptA, i32 exceptB);

// The first side suit where partner holds one or two cards and the leader
// the ace on top with the jack or lower second, while three or more cards
// of it are gone (partner's doubleton) or exactly four (partner's
// singleton): ChosenSuit := it and the leader's plan is noted there.
// CurSuit restored.
bool PlanAceSuitPartnerShort();

// The first unplayed side suit where the leader was dealt at most one card,
// holds the ten or jack, and partner holds five or more headed by the ace
// with the ten or jack second: ChosenSuit := it, PlanLeadF set.
bool FindSingletonHonourOppositeAceFive();

// The first side suit where the leader holds two or more, was dealt four
// or more with the queen third, partner is void, the leader lacks two top
// winners, the side holds six or fewer and no opponent has shown out:
// ChosenSuit := it. CurSuit restored.
bool FindQueenThirdSuitPartnerVoid();

// The first side suit where the dummy holds exactly two cards, the second
// below the jack; 0 when none.
i32 DummyWeakDoubletonSideSuit();

} // namespace kestrix
