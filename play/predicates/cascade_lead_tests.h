// Small tests of the declaring side's inline lead cascade: partner's bare
// trump beside the leader's, the suits around partner's singletons and
// voids, and the test that decides to leave the long fit suit alone. The
// finders write ChosenSuit on success and leave CurSuit as it was.
#pragma once

#include "core/state.h"

namespace kestrix {

// Partner holds one trump, one rank above CurSeat's top trump or one below
// the low end of the sequence heading CurSeat's holding in CurSuit.
bool PartnerBareTrumpTouchesLeader();
// Partner's first singleton side suit where CurSeat's second card is the
// king and its third is there, below the queen; the suit is also marked
// for CurSeat in ChosenSuitMarks.
bool FindAKxOppositePartnerSingleton();
// The first side suit with fewer than six cards gone where CurSeat holds
// three or more headed by two cards of the queen or better, partner a bare
// queen or better; with trumps still out, a suit an opponent has shown out
// of is passed.
bool FindHonoursOppositeSingletonHonour();
// The first suit where CurSeat holds five or more, partner is void with
// trumps, and the opponents hold none, or one while CurSeat holds the master.
bool FindLongRunningSuitPartnerVoid();
// The first side suit where CurSeat is void, partner holds two or more
// topped by a card that is not the master, the opponents hold at most one
// card, and partner holds two trumps or one trump and an entry.
bool FindPartnerSuitOneOppCardLeft();
// The side leaves its long fit suit alone (SkipLongFitF set): trumps not
// all in, the opponent that showed out of trumps on the right side of the
// leader or no card played yet, a six- or seven-card trump fit with a high
// trump out and a weak dummy.
bool SkipLongFitTrumpTest();
// In partner's first void suit: one opponent is out of trumps and the
// other has shown out of that suit.
bool OppWithTrumpsVoidInPartnerVoidSuit();

} // namespace kestrix
