// The opening lead's auction tests, card and suit pickers, the suit of a
// 4-4-4-1 hand, and the last rule set that ends every computer opening
// lead. The leader is CurSeat (and BidSeat, BidLetter); at the opening lead
// BidHand and Hands[CurSeat] hold the same cards. The pickers only choose:
// they leave the card in CurSuit and CurCardIdx (or ChosenSuit and
// ChosenCardIdx where they say so) and set Done; the deal flow plays it.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// ---- Auction tests ----
// Declarer (dummy) made one of the opponents' first four recorded bids
// naturally in `suit` (not in the contract's strain; the artificial 2C and
// 2D of weak-two players, and the dummy's transfer answer, do not count).
bool DeclarerBidSideSuit(i32 suit);
bool DummyBidSideSuit(i32 suit);
// The side's second bid is Brozel's artificial 2C.
bool SideBrozelClubsArtificial();
// The opponents' first call was a strong opening by the leader's right.
bool OppStrongOpeningByRho();
// The opponents opened a minor and repeated their third-bid suit.
bool OppsMinorThenRepeatedSuit();
// Edits of AuctionSuit1..4.
void DropClubsFromAuctionSuits();
void AddOtherMajorOfThirdBid();
void DropSplinterSuitIfHonoured();
// The leader's right-hand opponent made the opponents' first call, and
// naturally: not an artificial two-level opening of weak-two players, nor
// an opening that went straight to a slam.
bool RhoMadeNaturalFirstBid();
// An unbid suit topped by the ten or higher with the next card touching.
bool HasUnbidTouchingFromTen();
// The unbid suit to lead by the contract's strain (spades, hearts, clubs,
// diamonds in turn): ChosenSuit; false with nothing written when none.
bool FindUnbidSuitForContract();
// The leader's strictly longest suit is the one suit its side did not show.
bool LongestIsOnlyUnshownSuit();
// The first suit (spades, hearts, diamonds, clubs) the side did not show
// and CurSeat holds; 0 when none.
i32 FirstUnshownSuitHeld();
// The dealt hand's top trump is the ace with another trump, or the king.
bool HoldsTrumpAceOrKing();

// ---- Card and suit pickers ----
// Fourth best, or the top of one or two cards: ChosenCardIdx (and
// CurCardIdx) the slot; true when it chose.
bool ChooseFourthBestLead(bool& Done);
// The lead from an honour holding of CurSuit: CurCardIdx and Done.
void LeadCardFromHonourHolding(bool& Done);
bool OtherSuitTenHighShort();
void LeadFromFourSmall(bool& Done);
// ChosenSuit := trumps and CurCardIdx the trump to lead.
void TrumpLeadCardIdx();
void TrumpLeadFromShortHonours(bool& Done);
// ChosenSuit := trumps; CurCardIdx := 1 from exactly 10-9 or J-10, else 2.
void LeadTrumpFromTouchingDoubleton();
// A club lead: CurSuit (and ChosenSuit) clubs and CurCardIdx.
void LeadClubCard(bool& Done);
// The lead of a hand with two five- or six-card suits: ChosenSuit and
// CurCardIdx.
void TwoSuiterLead(bool& Done);
bool UnbidSuitTouchingHonours();
bool UnbidSuitTouchingTop();
bool FindUnbidInteriorSequence();
// Fourth best in a long side suit after the opponents repeated a suit;
// records the defenders' plan.
bool LeadFourthInSideSuit();

// ---- The suit of a 4-4-4-1 hand ----
// "shd", "shc", "sdc" or "hdc": the three four-card suits of BidSeat's held
// lengths; two blanks for any other shape.
void FourFourFourOneSuits(std::string& key);
bool SuitHonourLeadOk(i32 suit);
// One of the three long suits of a 4-4-4-1 hand, 0 for any other shape.
// CurSuit is the same before and after.
i32 ChooseSuitFromFourFourFourOne();

// ---- The last rule set ----

} // namespace kestrix
