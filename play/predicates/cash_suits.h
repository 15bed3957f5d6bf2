// Suits to cash and ways to partner's winners: a suit where CurSeat's top
// card is the master, one where partner's top card wins without blocking,
// one whose cards still out all belong to the side, one that leads to a
// winner in partner's hand, and the whole-hand tests built on them. A
// routine returning a suit gives 0 for none and writes no ChosenSuit; a
// Find... returning true writes ChosenSuit. CurSuit is restored unless a
// row says it is left changed.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit other than `exceptSuit` where the dummy holds the master.
i32 FindDummyMasterSuit(i32 exceptSuit);
// The first suit (other than the exceptions, and the trump suit for the
// side-suit form) whose master CurSeat holds, or whose tops stand together
// for the declaring side, without blocking partner.
i32 FindSuitToCash(i32 exceptSuit);
i32 FindSideSuitToCash(i32 exceptSuit);
i32 FindSuitToCashExcept2(i32 exceptA, i32 exceptB);
// The first suit other than both exceptions where partner's top card wins.
i32 FindPartnerWinnerSuitExcept(i32 exceptA, i32 exceptB);
// Diamonds first: a suit where partner holds the master and CurSeat a card.
bool FindPartnerMasterSuit();
// A suit all of whose cards still out are the side's (or the defenders'
// suit the declaring side is out of), else a master suit to cash.
bool FindSuitAllOursToCash();
// ChosenSuit := 0; a suit all ours (Advanced level), else for the declaring
// side a master suit with touching tops.
bool FindAllOursOrTouchingSuit();
bool TouchingTopsBothLong();
// A side suit that leads to a winner at the top of partner's hand.
bool FindSuitToPartnerWinner();
bool CanReachPartnerWhileVoid();
// Partner's top card wins in exactly one side suit, one CurSeat is void in.
bool PartnerSoleWinnerSuitVoid();
// A suit (not trumps in a suit contract) of one card in the dummy where
// CurSeat holds the master: CurSuit left on it.
bool FindDummySingletonMaster();
// A suit partner is void in where CurSeat holds the master: CurSuit left
// on it.
bool FindMasterPartnerVoid();
bool SingletonMasterNotBothOut(i32 suit);
// Partner's master or ace in a side suit as the declaring side's plan;
// SavedSeat := CurSeat; CurSuit left on the last suit tried.
bool PlanPartnerMasterLead();
// A side suit, not the side's bid suit, to reach partner's master or ace;
// CurSuit left on the last suit tried.
bool FindPartnerEntrySuit();
// CurSeat holds exactly K-x of CurSuit and partner the ace with a guard.
bool KingDoubletonUnderPartnerAce();
bool FindSingletonWinnerSuit();
bool FindSingletonUnderPlayedAce();
bool FindEquivalentWinnerSuit(bool singletonOnly);
// CurSeat has no winner outside trumps (and its trumps do not beat
// partner's while partner can ruff).
bool HasNoSideWinners();
bool NoSuitBlocksPartner();
// The trumps make the contract once drawn: PlanHoldF set.
bool TrumpsCarryContract();
bool PartnerLongSuitWeAreVoid();
// The suit the dummy still holds at the end (by the held-pattern choice or
// its only suit), where CurSeat holds the master.
bool DummyLastSuitMaster();

} // namespace kestrix
