// The small finders and tests of the low-card and discard rules (and of
// the lead, follow and trump-drawing cascades that share them): which suit
// is safe or useful to discard from, which long suit the side should keep
// or plan, whether a master in a suit the dummy cannot follow brings the
// defeating tricks. A finder scans spades, hearts, clubs, diamonds
// (skipping the trump suit where it says "not trumps"), writes ChosenSuit
// on the first suit that passes and restores CurSuit; differences are
// stated per routine.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindLongGoodSuit();                  // not trumps; LongGoodSuit := it
bool DummyQueenThirdInSideSuit();         // answers only
// A long-marked suit of seven or more with the four top honours accounted
// for; ChosenSuit is also written for each accounted honour met on the
// way, so a false answer can leave it changed.
bool FindSolidLongSuit();
bool CurSuitNoTopsPartnerTrumpsEnough();
bool FindDoubletonPartnerVoid();
// A weak doubleton beside a side suit CurSeat is void in where partner's
// top and the highest card played are the king or ace: PlanSuits[0] := the
// void suit. ChosenSuit put back on failure.
bool FindWeakDoubletonBesideVoid();
// A suit the dummy started short in that BidHand holds long and weak:
// ChosenSuit := CurSuit as it was (marked for CurSeat), CurSuit := the suit
// found (left so), CurCardIdx := its lowest card.
bool FindSuitDummyShortBidLong();
// CurSeat's queen left on top after the opponents' jack (and ace) fell:
// noted as CurSeat's own suit; CurSuit left on it.
bool FindQueenAfterJackPlayed();
bool ChosenSuitLongForLevel();
// CurSeat's master in the first suit the dummy is void in (as counted),
// with the next cards after it, beats the contract. CurSuit restored.
bool CashInDummyVoidDefeats();
bool FindDummyLongSuitKingSecond();
bool FindMasterSuitOutstanding();
// A suit of three or more topped by CurSeat's master whose lowest card
// (ChooseLowestCard) is below the eight; ChosenSuit, ChosenCardIdx and
// CurCardIdx as that picker leaves them.
bool FindMasterSuitLowCard(i32 exceptSuit);
bool TopThreeHoldTenToQueen();
bool JackTopDummyHonourSecond();
bool PartnerSecondTouchesWinner();
bool PickSuitDummyNotVoid();
bool ChosenSuitTopWins();
bool ChosenSuitTrumpOrSingle();
bool OtherTwoSuitsSolidLong();
bool LongSuitMissingHonour();             // the last passing suit
bool FindLongSuitToPlanWithEntry();       // PlanSuits[0], PlanActiveF set
bool PartnerAceOppKingInLongSuit();       // LdToPartnerF set
bool LongSuitMissingQueen();
bool LongSideSuitMissingAce();
bool LongSuitMissingOnlyAce();
bool PartnerHonourGuardedByLength();
bool TrumpsReachContract();
// CurSeat (partner with the flag) holds trumps and one other suit;
// ChosenSuit keeps the last side suit held whatever the answer.
bool HasTrumpsAndOneSideSuit(bool usePartner);
// CurSeat's marked suits of the side: S := 1, H := 2, C := 3, D := 4; an
// unmarked suit's output is left as it was.
void GetSideMarkedSuits(i32& s, i32& h, i32& d, i32& c);
bool FindSuitBidSeatHoldsRest();
// A two-suited BidSeat's suit the dummy is void in: ChosenSuit and
// ChosenCardIdx := its lowest card.
bool PickDummyVoidSuitLowCard();
// Of the other suits BidSeat holds, the one whose lowest card (a trump's
// top card) is lowest, ties to clubs, diamonds, hearts: ChosenSuit and
// CurSuit := it, CurCardIdx := its lowest card.
bool LowestCardOutsideSuit();
bool PartnerMasterOnlyInShortWeakSuit();

} // namespace kestrix
