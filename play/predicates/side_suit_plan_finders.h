// Finders and plans over the side suits that the trump-drawing chain and the
// trump leads around a planned suit read: suits to lead toward partner's
// honours, long suits to plan, and counts of the honours still out. Each
// scans the suits in order with CurSuit on the suit under test and puts
// CurSuit back; a finder writes ChosenSuit only when it finds a suit.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// A side suit where the leader holds 4+ cards with the king second, partner
// exactly three, the leader cannot cash three winners, partner has no entry
// and the side holds exactly seven cards.
bool FindAKFourCardSuitNoEntry();

// A suit (trumps included) the leader was dealt as a doubleton headed by the
// ace, where partner holds 4+ cards with the jack second, the king is still
// out and the side holds fewer than seven cards.
bool FindDealtAceDoubletonSuit();

// A side suit of eight or more cards between the two hands, headed by the
// queen or higher in the leader's hand, where partner holds one card, the
// queen or higher; at most one card of it played, three of the ace, king and
// queen dealt to the side, no opponent shown out.
bool FindLongSuitPartnerHonourSingleton();

// A side suit (not CurSuit when `notCurSuit`) where partner holds one card,
// the ace.
bool FindPartnerBareAceSuit(bool notCurSuit);

// A suit other than CurSuit, held by the leader, that the start of play
// marked as a solid mid-length fit.
bool FindSolidMidFitSuitHeld();

// Plans the first side suit of eight or more cards, not marked as the side's
// long suit, whose ace and king the side was dealt (ChosenSuit, the plan
// suit, the plan active); then true when a side suit holds the leader's
// master two above its second card with the card between still out, where
// partner holds two cards: that suit is marked for the seat that led the
// last trick. The plan stays written when it answers false.
bool PlanLongSuitAndTenace();

// Plans the first side suit of eight or more cards, not marked as the side's
// long suit, whose ace is still out, where either hand's second card is the
// queen or higher or both hands' top cards are (ChosenSuit and the plan suit).
bool PlanLongSuitAceOut();

// A side suit other than CurSuit, below the six level, where the leader's
// doubleton (second card the ten or lower) leads to partner's sure winner:
// partner holds 3+ with the ten or lower second, the side eight cards or
// fewer, fewer than eight cards played with the third played below the ten,
// no opponent shown out.
bool FindDoubletonToPartnerWinner();

// A side suit, none of it played and its ace still out, headed by the
// leader's king with the eight or higher fourth, where partner holds two
// cards, the lower the eight or higher, and the side six or more: noted as
// the long good suit and ChosenSuit.
bool FindKingLongSuitAceOut();

// The number of the jack, queen, king and ace of a suit still out, for the
// first suit (trumps included) where it reaches three, else for diamonds.
i32 HonoursOutCount();

// Partner matches the leader's length in CurSuit and its top card is a sure
// winner in no other side suit.
bool PartnerWinsOnlyInCurSuit();

// The same test on the side's strong suit (which the strong-suit finder
// notes as it runs).
bool PartnerWinsOnlyInStrongSuit();

} // namespace kestrix
