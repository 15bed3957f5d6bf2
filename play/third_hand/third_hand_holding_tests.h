// The small questions the defenders' third-hand rules ask about CurSeat's
// holding in the suit led (CurSuit), dummy's holding, the opening lead and
// the side suits. Each reads the game through CurSeat and CurSuit and leaves
// both as it found them; a finder leaves its suit in ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- The trick, the auction and the count of the suit led ----
// The second card of the trick followed suit, and dummy's counted length
// plus CurSeat's is 9 or more (8 or more under a led two).
bool LongFitCountOrDeuceLead();
// Declarer (dummy's partner) is a passed hand.
bool DeclarerIsPassedHand();
// CurSeat was dealt at most one ace and holds 6 points or less, and dummy
// holds no ace.
bool WeakHandDummyNoAce();
// CurSeat was dealt two aces or more, or stops dummy's long suit (Qxx or
// better, or Kx / Ax or better).
bool TwoAcesOrStopsDummyLongSuit();
// CurSeat's top trump is the master, and so is its top card of some side suit.
bool HasMasterTrumpAndSideMaster();

// ---- The holdings in CurSuit ----
// Four or more cards of CurSeat's and dummy's top four together are the ten
// or higher: exactly four.
bool FourTensPlusWithDummy();
// Dummy's top card is the master and CurSeat's top card sits just below it
// (or two below with the card between played).
bool OwnTopNextBelowDummyMaster();
bool AceOverDummyKing();
// A strong hand (16+) with a six-card or longer strictly longest suit, the
// suit led, whose tenace over dummy's top card partner has not bid over.
bool StrongLongSuitTenaceOverDummy();

// ---- Other suits ----
// K-T-x dealt opposite dummy's A-J-x-x: ChosenSuit.
bool FindKTxVsDummyAJxx();
bool HasAQVsDummyKJ();
bool HasAQTVsDummyKJx();
// Dummy's ace doubleton in a side suit: ChosenSuit.
bool FindDummyAxSuit();
// Dummy's bare A-K-J facing CurSeat's four or more with the ten second:
// ChosenSuit.
bool FindTenFourVsDummyAKJ();
// Dummy's long side suit of five or more headed A-K, its third below the jack.
bool DummyLongSuitAKSmall();
// Dummy's ace or king, at most doubleton, in ShortWeakSuit.
bool DummyShortHonourInShortWeakSuit();
// The strictly shortest side suit CurSeat still holds, by BidSeat's held
// lengths; 0 when shared, none or in notrump.
i32 ShortestHeldSideSuit();

// ---- Plans for a later lead (true when one was recorded) ----
bool PlanAceHonourSuitVsDummy();
// Dummy's ace or third card jack or better in a side suit other than CurSuit
// and `suit`.
bool DummyHasOtherStrongSuit(i32 suit);
bool PlanQTxUnbidSuit();
bool PlanFourCardSuitOtherThanLed();

// ---- A card ----
// A suit-preference card in the suit led for an ace suit not yet led, else
// the low or top card of the suit led.
void SuitPreferenceForUnledAce(bool& Done);

} // namespace kestrix
