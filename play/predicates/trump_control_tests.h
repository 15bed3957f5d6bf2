// Tests of trump control and ruffing for suit contracts: whether the side's
// trumps are solid enough to draw, whether partner is longer in a suit with
// the top trumps split, and the dealt-honour counts the slam and crossruff
// tests share. Each is a test; SolidTrumpsForContract leaves CurSuit on the
// trump suit (and ChosenSuit and SolidTrumps as SolidTrumpsAKQ sets them).
#pragma once

#include "core/state.h"

namespace kestrix {

// The side's trumps can be drawn without loss for its length, and the side
// then has winners enough for the contract. CurSuit := trumps on return.
bool SolidTrumpsForContract();

// The cards of `suit` ranked queen or higher dealt to BidSeat and to
// CurSeat's partner number exactly two (two) or exactly three (!two).
bool SideDealtQueenPlusCount(i32 suit, bool two);

// The side holds fewer than six cards of `suit` together.
bool CombinedLenUnderSix(i32 suit);

// Partner holds two or more cards of `suit` more than CurSeat, CurSeat's top
// trump is over partner's and both are the king or higher.
bool PartnerLongerWithSplitTopTrumps(i32 suit);

// The side's trump length less the dealt trump length of the hand counted
// last is under three.
bool PartnerTrumpsUnderThree();

// With nine or more trumps together, trumps all accounted for and two or
// more trumps in each hand: beside CurSeat's first singleton (NotedSuit),
// a side suit other than CurSuit that is safe to lead (ChosenSuit).
bool FindSideSuitBesideSingleton();

// CurSeat holds A-Q on top in trumps, the opponents the king and the jack,
// and partner has an entry (FindPartnerEntry leaves it in ChosenSuit).
bool TrumpAQWithEntry();

// CurSeat's first side singleton (ChosenSuit, kept on success) is not the
// master, partner holds six or more of it headed by a winner, and partner is
// void in some side suit CurSeat holds.
bool SingletonToPartnerSixCardSuit();

// In the opening lead's suit CurSeat's top card is the master and partner
// holds at most one card, or partner is void there, CurSeat holds it and
// partner holds trumps.
bool OpeningLdSuitMasterOrRuff();

// With both hands weak in ShortWeakSuit (partner holding it, and trumps):
// in some suit other than trumps and ShortWeakSuit CurSeat's top card is the
// master and partner is void.
bool MasterWherePartnerVoidWithWeakSuit();

} // namespace kestrix
