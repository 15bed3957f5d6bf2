// Tests of the suit-contract lead rules that other play rules share.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat holds trumps, the dummy's top trump outranks CurSeat's lowest
// trump, and the trumps are all accounted for, solid, or the dummy's top
// trump is the master.
bool DummyTopTrumpOverLowTrump();
// Declarer bid the dummy's long suit, the opponents' first bid was in it and
// it is not trumps; CurSeat holds at most two cards of it and, third to the
// last trick led with the queen or better, played a king or an ace of
// another suit.
bool DummyLongSuitOppsOpening();
// CurSeat holds the master of some suit (the trump suit skipped with the
// flag). CurSuit restored.
bool HasMasterInAnySuit(bool skipTrumps);
// The first suit (trumps included) where CurSeat's single card is the
// master and partner is void: ChosenSuit. CurSuit restored.
bool FindMasterSingletonPartnerVoid();
// The first suit, none of it played, of seven or more together where the
// dealt hand holds three or more and partner four or more, and the side was
// dealt the ace and king without the queen; not trumps once they are all
// accounted for, not the side's long suit while they are not: ChosenSuit.
bool FindFreshAKNoQFitSuit();
// The first suit (trumps included) where CurSeat holds the king and queen
// on top and a third card: ChosenSuit.
bool FindKQxSuit();
// The first suit, not trumps nor the opening lead's suit, where CurSeat's
// top card is the ace and the suit is not marked as led: ChosenSuit.
bool UnmarkedSideAceSuit();
// Partner's winner in a suit CurSeat is void in (ChosenSuit), and no other
// entry to partner.
bool PartnerWinnerNoOtherEntry();
// Dummy's top card of `suit` is the master.
bool DummyTopIsMasterInSuit(i32 suit);
// The first suit (S, H, C, D; trumps skipped when asked) in which CurSeat's
// top card is the master: ChosenSuit := it.
bool FindMasterInAnySuit(bool skipTrumps);
// The dummy's counted trumps when BidSeat is the declarer, else BidSeat's
// held trumps.
i32 DeclSideTrumpLen();
// The first (the longest) suit CurSeat holds, six or more cards together,
// in which the side was dealt the ace and king but not the queen; trumps
// skipped once every trump is accounted for, the side's long-marked suits
// skipped before. ChosenSuit; CurSuit restored.
bool FindLongSuitSideAKNoQ();
bool FindLongestSuitSideAKNoQ();
// The side's strong side suit (also kept in StrongSideSuit); 0 when none.
extern i32 StrongSideSuit;
i32 FindStrongSideSuit();
// CurSeat's singleton side suit, not the master, in which partner is void:
// ChosenSuit.
bool FirstSingletonPartnerVoid();
// One opponent of CurSeat, and not the other, has shown out of trumps.
bool OnlyLhoOutOfTrumps();
bool OnlyRhoOutOfTrumps();
// An opponent's top trump is the jack or higher.
bool OppTopTrumpJackPlus();

// A suit for CurSeat to show partner: the side's marked long suit, or an
// ace-king or king-queen-and-more suit the dummy follows to or can ruff;
// 0 when none.
i32 FindSuitToShow();
// The first side suit other than ChosenSuit headed by CurSeat's ace and not
// yet led, the dummy following or able to ruff; else the first headed by a
// guarded king; 0 when none.
i32 FindAceOrKingSuitToShow();
// The pre-empter's other suit to show on the opening lead; 0 when none.
i32 OtherSuitAfterPreempt();

} // namespace kestrix
