// The holding tests and suit finders the defenders' closing lead rules
// ask about the leader (CurSeat), the dummy and the auction. A finder tries
// spades, hearts, clubs, diamonds, takes the first suit that qualifies into
// ChosenSuit and answers true; when none qualifies it leaves ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Suit finders ----
// An untouched side suit the opponents did not bid where the dummy holds
// K-x or longer and the leader Q-x-x or J-x-x-x with the nine or lower second.
bool FindHonourUnderDummyKingSuit();
// An unbid suit (trumps too) where the leader and the dummy each hold
// exactly four cards headed by the jack or lower.
bool FindUnbidWeakFourFourSuit();
// A side suit the leader was dealt exactly A-Q-10 in while the dummy now
// holds exactly four headed by the king and jack.
bool HeldAQTenOverDummyKJxx();
// A suit other than CurSuit and trumps headed by the dummy's ace.
bool FindDummyAceNonTrumpSuit();
// With two suits (other than CurSuit) headed by the dummy's ace, a third
// suit where the dummy holds exactly three without the ace.
bool FindSuitBesideDummyTwoAces();
// An untouched, unbid side suit where the leader was dealt Q-x and the
// dummy holds A-J on top with at most three cards.
bool FindQueenDoubletonUnderDummyAJ();
// A side suit (not the dummy's long suit nor the side's first bid suit)
// with four cards played and no ace: the top one an opponent's, the next
// partner's, and the dummy's top one rank below partner's card.
bool FindSuitPartnerSecondHighOverDummy();
// An untouched side suit, not the dummy's long suit, where the leader holds
// exactly three over the dummy's top (nine or higher): the second card just
// above it, the top not touching the second, the third the nine or higher.
bool FindTenaceTripleOverDummyTop();
// An untouched suit dealt as a doubleton (ten high or lower) and still held,
// where the dummy holds three or more headed by the queen or lower.
bool FindUntouchedSmallDoubleton();
// A suit other than trumps, CurSuit and AvoidSuit where the dummy holds
// A-K-Q-J on top and the leader exactly two cards.
bool FindDoubletonUnderDummyAKQJ();
// A side suit with at most one card played, dealt to the leader as two or
// fewer, where the leader's top beats the dummy's top.
bool FindShortSuitOverDummyTop();
// A side suit with at most one card played, neither the opponents' first
// bid suit nor their agreed suit, the leader's ten high or lower, the
// dummy's second card the ten or lower.
bool FindLowSuitOutsideOppSuits();
// An untouched side suit: the leader K-x-x-x, the dummy exactly Q-J-10.
bool FindKxxxUnderDummyQJT();

// ---- Tests ----
// The suits where the leader's top card is the master and can be cashed
// (the dummy cannot ruff it, fewer than eight played, no opponent out of
// it); with the trumps all accounted for every master counts.
i32 CountCashableMasterSuits();
// CurSuit won the last trick as a side suit with fewer than eight played,
// and the seat after the present leader in that trick played the queen or
// higher (the fourth card too when the present leader led it).
bool LhoHonourOnLastTrick();
// The opponents' third bid names a side suit whose nine cards are all
// counted: the dummy's, the leader's and the played ones.
bool OppThirdBidSuitFourUnseen();
// Two or more suits (not CurSuit nor trumps) headed by the dummy's ace.
// ChosenSuit is the last one found; with two or more and the leader holding
// trumps, the trumps.
bool DummyHoldsTwoSideAces();
// The dummy controls two or more side suits: its ace heads one (CurSuit
// aside), or it holds one card or none there with two or more trumps.
bool DummyControlsTwoSideSuits();
// The last trick was won by a trump, the leader made the opening lead in a
// side suit and ChosenSuit is that suit.
bool TrumpTrickAfterOwnOpeningLead();
// The leader is void in a side suit that was led to trick 2 (ChosenSuit kept).
bool VoidSideSuitLedAtTrick2();

// The opponents pre-empted: with an overcaller among them, their first bid
// at the three level or higher, or at the two level when it was a weak two
// not in clubs or a weak jump overcall was made.
bool OppsPreempted();

} // namespace kestrix
