// Suits found by their honour holdings: a king under dummy's cards, a
// singleton honour, honours in both hands, dummy's long suit with a gap
// under its top, the touching tops to cash, and the small honour counts of a
// suit. Finders try suits 1 to 4, write ChosenSuit only when they find one
// and restore the cursors, unless their comment says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's K-x (x nine or lower) as dealt opposite partner's J-x(-x), the
// second card eight or lower, in an untouched side suit.
bool FindKxOppositeJxx();
// The first side suit where dummy's Q-x(...) sits over CurSeat's cards; 0
// for none. Writes nothing.
i32 FindDummyQxSuit();
// A suit dummy holds where CurSeat's top card, not the master, beats
// dummy's, with two or more cards, or in a suit contract over dummy's
// singleton while dummy holds trumps.
bool FindSuitTopOverDummyNotMaster();
// CurSeat's singleton jack or higher in a side suit whose master the side
// lacks.
bool FindSingletonHonourNoMaster();
// A marked long suit of the side with king or ace on top in both hands,
// both second cards ten or better, the queen with the opponents.
bool FindTwoHonoursEachSuit();
// A side suit headed by CurSeat's king, not AvoidSuit nor led, dummy's top
// not the ace and the ace still out.
bool FindKingSuitAceOut();
// Dummy's master-headed long suit (five or more, king or ace on top) whose
// second card is not the next one down, that card still out, and CurSeat
// low there.
bool FindDummyLongSuitBrokenTops();
// A side suit partner is void in with trumps, the ace gone, king and queen
// out, CurSeat's jack on top: ChosenSuit and CurSuit := it.
bool FindJackTopAfterAce();
// The first suit not the trumps, not one of the opponents' bid suits, not
// AvoidSuit and not `exceptSuit`. (The bidding's unbid-suit finder is a
// different test; this is the lead rules' own.)
bool FindUnbidLeadSuitExcept(i32 exceptSuit);
// A side suit, not the strong side suit (found afresh, which writes
// StrongSideSuit), that CurSeat's left-hand opponent showed out of and
// whose master the side lacks.
bool FindLhoVoidSuitNoMaster();
// The left-hand opponent opened their side's bidding and CurSeat's side
// singleton (ChosenSuit, written even when this fails) is an untouched king
// over partner's lower cards: CurSuit := it.
bool FindSingletonKingUnderLho();
// The first suit where one hand holds exactly one card more than the
// other, two honours to the jack in CurSeat's hand, partner ten-high, and
// the longer hand the one with fewer trumps.
bool FindOneLongerHonourSuit();
// The suit to lead for its honours: the side's longest long suit when
// CurSeat's mark is set, else an A-K, K-Q-J or K-Q-x suit dummy can
// follow (or dummy void without trumps). 0 for none; the finders write
// ChosenSuit.
i32 PickHonourSuitToLead();
// The dealt hand's strictly longest side suit, untouched, CurSeat's queen
// or better under dummy's top with its second card over dummy's second:
// ChosenSuit := it and ChosenCardIdx := 2.
bool LeadSecondFromLongSuit();
// In DevSuit, with a ten or better on top in either hand, the ace is the
// only honour to the ten still out and fewer than three of them are gone:
// ChosenSuit := DevSuit.
bool DevSuitOnlyAceOut();
// CurSeat's top card of `suit` is next below the master: the only higher
// card still out lies with an opponent.
bool TopIsNextBelowMaster(i32 suit);
// The K-Q-J-10 of CurSuit lie in the side's top four cards of each hand.
bool SideHasFourTenToKing();
// Partner's ace without the king over CurSeat's second-card jack, CurSeat's
// top not the king, and the king not gone.
bool AceOppositeJackKingOut();

} // namespace kestrix
