// Tests with which a defender on lead (CurSeat) measures its holding against
// dummy's and the auction. A finder takes the first suit that qualifies
// (spades, hearts, clubs, diamonds) into ChosenSuit; the caller picks the
// card. CurSeat and CurSuit are put back unless a line says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit dummy still holds where CurSeat's top card beats
// dummy's and the two hands hold all the cards not yet played.
bool OutrankDummyTwoHandSuit();
// CurSeat has no trump and every trump not played is dummy's (none left at
// all counts).
bool DummyHoldsAllTrumpsLeft();
// Some auction suit, not trumps and not bid by the declaring side, where
// CurSeat was dealt four or more headed by the king or ace with the ten or
// better third: ChosenSuit := the trump suit.
bool TrumpLeadOverStrongAuctionSuit();
// Dummy's long suit has the queen third and dummy at most one trump; a suit
// dummy is void in, that CurSeat and the opponents still hold, makes dummy
// ruff: ChosenSuit, and CurSuit left on it.
bool ForceDummyRuffSuit();
// An unbid, untouched side suit where dummy holds A-x-x or longer with the
// second card the nine or lower and CurSeat at most three headed by the ten
// or the jack.
bool UnbidSuitThroughDummyAce();

// The first suit other than `exceptSuit` (0 excepts none) in which dummy holds
// cards, all of them the nine or lower.
bool FindDummyLowSuit(i32 exceptSuit);
// FindDummyLowSuit, passing over the suit of the defenders' own first bid.
bool FindDummyLowSuitNotBid();
// The first untouched suit other than `exceptSuit` where dummy's cards are
// headed by the ten or lower and CurSeat holds four or more under the ace
// with the jack or higher second.
bool FindLongSuitOverDummyLow(i32 exceptSuit);
// The first suit other than `exceptSuit`, at most one card of it played,
// where dummy's cards are headed by the ten or lower, CurSeat was not dealt
// the ace and holds three or more.
bool FindLengthOverDummyLowSuit(i32 exceptSuit);
// ChosenSuit := the major other than the last trick's suit (hearts after
// spades, spades otherwise), whatever the answer; true when CurSeat's top
// card there is the king or ace over dummy's queen.
bool MajorTopOverDummyQueen();
// In the major other than the last trick's suit CurSeat holds exactly three
// headed by the queen or better over a card below the queen, under dummy's
// top card, and dummy exactly three with the eight or lower second: the suit
// becomes ChosenSuit, the defenders' planned suit and their marked lead plan.
bool MajorHonourVsDummyThree();
// Dummy's long suit runs with the queen second (six or more, or five with the
// jack third) and CurSeat was dealt the ace and three or more there: the
// first suit where dummy's single card is the master while dummy has no other
// master.
bool DummySingletonEntrySuit();
// The first major, not the opening lead's and untouched, where CurSeat was
// dealt exactly K-Q-x-x and dummy holds at most four without the ace: the
// defenders' lead plan gives the suit to partner.
bool KingQueenFourMajorPlan();
// The first suit but the opening lead's, fewer than five played, whose ace an
// opponent played and whose king (the next card played) partner dropped,
// dummy's top the ten or lower and dummy's and CurSeat's counted lengths
// five or more together.
bool PartnerKingFellUnderAceSuit();
// The first suit the auction never named where CurSeat holds exactly three
// headed below the king with the nine or higher third, fewer than four
// played and dummy at most three below the jack; also the defenders' planned
// suit.
bool UnbidThreeCardIntermediateSuit();
// The first suit the auction never named where dummy holds at most two below
// the jack and CurSeat was dealt four or more under the ace with the ten or
// higher second; the defenders' lead plan names CurSeat there.
bool UnbidLongSuitVsDummyShort();
// The first untouched suit the auction never named where CurSeat holds three
// or more headed by the queen or king and dummy's top is below the queen.
bool UnbidFreshHonourSuit();
// Dummy's and CurSeat's top cards of CurSuit are both the ten or lower (an
// empty holding counts as low): ChosenSuit := CurSuit.
bool LowCardsBothInCurSuit();
// In dummy's strictly shortest side suit, unbid, CurSeat holds two or more
// headed by the jack or better over dummy's second card, dummy's top is the
// ace, and the opening lead was beaten by the next card up only. No
// ChosenSuit.
bool DummyShortestSuitAceOverHonour();
// Among the (at most five) highest cards played in the opening lead's suit,
// the lowest one above the opening lead is just one rank above it.
bool CardAboveOpeningLeadPlayed();
// After refreshing the suits shown in the bidding: the first unbid suit where
// dummy's ace heads three or more over CurSeat's king or better (two or
// more), or heads four or more over CurSeat's queen or better (three or
// more).
bool UnbidSuitBehindDummyAce();
// The first major, fewer than four played and the ace still out, where
// CurSeat holds K-J-x or longer over dummy's Q-10-x or longer and declarer's
// side bid the suit.
bool MajorKingJackOverDummyQueenTen();

} // namespace kestrix
