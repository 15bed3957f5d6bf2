// Side-suit finders for developing, cashing, entries and ruffs: a suit to
// set up, a suit partner can ruff, a suit the side lacks the master of, an
// entry to partner, and the tests the same lead and discard rules use.
// A finder scans spades, hearts, clubs, diamonds; the first suit passing
// every condition is written to ChosenSuit and the answer is true;
// otherwise ChosenSuit is left alone. CurSuit is restored unless a row
// says otherwise. "Not trumps": the trump suit is not tested.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Suits to develop ----
bool FindKingSecondSuit();            // not ChosenSuit: 3+ each, a king high
// A fresh side suit, combined under nine, where partner holds three or
// more with the king second and CurSeat three low ones: ChosenSuit.
// CurSuit restored.
bool FindPartnerAKxSuitLowOpposite();
// A side suit both hands hold twice or more, with a ten or better second
// (or both tops), one of the top five cards out and no master on the side:
// ChosenSuit. CurSuit restored.
bool FindSharedSuitToDevelop();
// A suit where BidHand holds the ace doubleton and partner four or more
// with the jack second, the king out and the fit under seven: ChosenSuit.
// CurSuit restored.
bool FindAxSuitPartnerJackFour();
bool FindSuitLackingMaster();         // not CurSuit: 3+ each, no master; NoMasterSuit := it
bool FindFreshMasterSuitThreePlus();
bool FindShortFitTopWinnerSuit();
bool FindThreeThreeSuitWithWinner(bool allowPlayed);
bool FindDoubletonPartnerLongWinner();
bool FindMasterSuitPartnerDoubleton();
bool FindKingSecondSuitPartnerThree();
bool FindMasterSuitPartnerSingleton();
bool FindTwoWinnersQueenOut();
bool FindSevenCardTwoWinnersSuit();
bool FindSevenCardPartnerHonourSuit();
bool FindShortSuitPartnerLongNoMaster();
bool FindAceDoubletonPartnerLong();
bool FindAceDoubletonPartnerFive();
// CurSuit is left on the suit found; ChosenSuit is not written.
bool FindMasterSuitToDevelop();
bool FindDoubletonPartnerFourSuit();
bool FindLongBidSuitPartnerVoid();

// ---- Suits to ruff or with partner void ----
bool MasterSuitPartnerCanRuff();
bool FindWeakSuitPartnerVoid();
bool FindLowSuitPartnerVoid();
bool FindPartnerSingleWinnerSuitVoid();
bool FindSingletonLacksMaster();
bool FindBothDoubletonsNoMaster();

// ---- Entries and winners ----
// A suit other than ChosenSuit (CurSuit without the flag) is an entry: the
// master where partner holds the suit, or partner's winner just above
// CurSeat's top card.
bool HasEntrySuitOutside(bool useChosen);
bool FindEntrySuitBesideChosen();
bool FindHonourSuitPartnerShort();   // answers only
bool PartnerSuitWeAreVoidNoMaster();  // answers only
bool FindLoneMasterSuit();
// CurSeat's first master suit, when another suit holds a winner too:
// ChosenSuit := the master suit.
bool MasterPlusOtherWinner();
// CurSeat's other suit of two: the dummy and partner out of it, cards
// still out, CurSeat's master: ChosenSuit := CurSuit as it was on entry.
bool OtherSuitMasterSafe();
bool FindLowCardSuitDummyShorter(i32 excluded);
bool FindTwoSuitSequenceSuit();
bool TwoSuiterMasterDoubleton();
bool TwoSuitsAboveDummy();
bool WeakSuitOutnumbersRuffs();
bool ChooseBetweenDoubletons();
bool DummyTrumpVoidSuitChoice();
bool DoubletonTopFiveShortFitWinner();
bool DefTrumpVoidPartnerOut();
// Between `suit` and DiscardSuit, the one where the side was not dealt
// the ace and king: ChosenSuit, noted as the alternative plan.
bool ChooseHonourSuitVsDiscardSuit(i32 suit);
bool QueenDoubletonDummyVoidSuit();
bool DefUnbidAceSuitAfterPreempt();
// A side suit of A-Q-x or longer, the third card below the ten, opposite
// partner's doubleton below the ten, the king and jack both out: ChosenSuit.
// CurSuit restored.
bool FindAQxSuitPartnerDoubleton();

} // namespace kestrix
