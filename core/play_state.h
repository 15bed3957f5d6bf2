// The play-state queries every card-play rule shares: held and counted suit
// lengths, showed-out and ruffed tests, long-suit marks, singletons, the
// cross-ruff shape, whether all trumps are accounted for, and the small
// per-seat and per-side accessors of the deal memory.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// ---- Play memory kept for the whole deal (cleared per deal) ----
extern Arr<Arr<bool, 1, 4>, 0, 3> Ruffed;     // rows N, S, E, W; [suit]
extern Arr<bool, 0, 3> SuitLedMarks;          // spades, hearts, diamonds, clubs
inline bool& RuffedBy(i32 seat, i32 suit) { return Ruffed[RowNSEW(seat)][suit]; }
inline bool& SuitLedMark(i32 suit) { return SuitLedMarks[RowSHDC(suit)]; }
extern bool LongSuitMarkedN, LongSuitMarkedE, LongSuitMarkedS, LongSuitMarkedW;
extern Arr<bool, 1, 4> LongSuitMarked;        // [suit]: marked long for either side
extern Arr<i32, 0, 1> SideSuitMemo;           // [0] North-South, [1] East-West
extern Arr<Arr<i32, 1, 4>, 0, 3> AQTenaces;   // rows N, S, E, W; [suit]
inline i32& AQTenaceOf(i32 seat, i32 suit) { return AQTenaces[RowNSEW(seat)][suit]; }
extern i32 NTLdSuitNote;                      // a suit noted by the notrump lead rules
// A lead some rules choose for a later rule to follow up (a suit and the
// seat to lead it); cleared per deal.
struct TFollowUpLeadRec {
    i32 Suit = 0;
    i32 Seat = 0;
};
extern TFollowUpLeadRec FollowUpLead;
// The cards the table shows apart from the hands: the penalty pile, and
// the display copies of North's and South's hands.
extern TCardRec PenaltyCard;                                 // Rank 0 = the pile is empty
extern Arr<SuitHand, 1, 2> TableCards;                       // display copies of North (1) and South (2)
extern bool FirstCallMarkNS, FirstCallMarkEW;
// [0] the declaring side's plan suit, [1] the defenders' (a lead-directing
// double of the auction may set it).
extern Arr<i32, 0, 1> PlanSuits;
// The suit a play rule chose to set up or ruff (0 none), and whether one was
// recorded; the bidding's help-suit try reads both.
extern i32 DevSuit;
extern bool DevSuitFound;
// The side's trumps are solid enough to draw (the play rules set it, the
// per-deal reset clears it); the splinter reply reads it too.
extern bool SolidTrumps;

// Cards a seat still holds in a suit (slots filled from the top).
i32 HeldCount(i32 seat, i32 suit);
// The held-length counter of a suit (BidSeat's holding), by suit number.
i32& HeldLenRef(i32 suit);
i32& CountedLenRef(i32 suit);

// ---- Counting and lengths ----
void CountBidSeatSuits();
void RecountHeldSuits();
i32 BidSeatCurSuitLen();
i32 BidSeatChosenSuitLen();
i32 BidSeatTrumpLen();
i32 DummyChosenSuitLen();
i32 DummyTrumpLen();
i32 CurSeatSuitLenOf(i32 suit);
i32 DummySuitLenOf(i32 suit);
i32 DummyLedSuitLen(bool useCurSuit);
i32 PartnerTrumpCount();

// ---- Showed-out and ruffed tests ----
bool OppOutOfSuitOf(i32 suit);
bool OppOutOfCurSuit();
i32 OppOutOfSideSuit();
i32 BothOppsOutOfSomeSuit();
i32 OppRuffedSuit();
i32 PartnerRuffedSuit();
bool HasVoidInCountedHands();
bool DummyPlayedToTrick();

// ---- Dummy marks ----
void MarkDummyRuffSuits();
void MarkDummyMasterSuits();
bool AllSuitsLedMarked();

// ---- Long-suit marks ----
void MarkLongSuit(i32 suit);
bool SuitMarkedLong(i32 suit);
bool CurSeatLongSuitMarked();
bool SideAnyLongSuitMark();
i32 LongSeatOfCurSuit();
i32 LongestSideLongSuit(bool skipTrump);
i32 LongerHolderOfSuit(i32 suit);
void RememberSuitForOpponents();

// ---- Shared play-state predicates ----
bool PartnerOutOfCurSuit();
bool PairedOppOutOfTrumps();
i32 SecondLeadLowerInSuit();
bool IsCurSuitSideLong();
bool IsChosenSuitSideLong();
void UnmarkSideLongSuit();
bool ChosenSuitTopFourMark();
bool HasAQTenaceInCurSuit();
bool NTLdSuitLongForSide();
bool LastPartnerSideSingleton(i32 seat);
i32 FirstSingletonSuit();
i32 OtherSingletonSuit(bool usePartner);
bool CrossRuffShape();
bool TrumpAndChosenCrossRuff();
bool TrumpsAllAccounted();

// ---- Small accessors of the deal memory ----
i32 CardsPlayedByCurSeat();
bool OppMadeTakeoutDbl();
i32 RememberedSuitForSide();
bool SideFirstCallMark();
void SetSideFirstCallMark();
extern i32 SaveHdSlot;
void SavedHandSection(std::string& name);

// Clears the play memory of this file (part of the per-deal reset).
void ClearPlayStateMemory();

} // namespace kestrix
