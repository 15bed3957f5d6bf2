// Shape and honour-combination suit finders: a singleton to ruff,
// partner's bare ace, a suit partner can ruff, A-K with five cards between
// the hands, A-Q over a king that has fallen, a long suit missing only its
// ace; and the few that also record a plan (PlanSuits, PlanActiveF,
// LeadPlan, SafePlayPlan) so that the next lead continues the suit. A
// finder scans spades, hearts, clubs, diamonds, writes the first hit to
// ChosenSuit and restores CurSuit unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Single-hand and shape finders ----
bool LastSingletonPartnerVoid();            // the last such suit
bool FindSmallSingletonSuit();
bool FindSingletonAce(bool skipCurSuit);
bool FindPartnerSingletonAce(bool skipCurSuit);
bool FindRuffingSuit();
bool FindSingletonDummyHolds();
bool FindPartnerSingletonWinner();
bool FindPartnerSingletonAceOut();          // may answer with the trump suit
bool FindQueenSecondLongPartnerVoid();
bool BothVoidSuitNoMaster();                // answers only
bool FindSingletonPairNoMaster();
bool SingletonSuitForRuffs();
bool FindLongSuitAceOut();
bool FindHighHonourSuit();
bool FindTopHonourSuitLate();

// ---- Honour combinations and plan setters ----
bool FindSharedSuitNoMaster();
bool FindAceKingFiveCardSuit();
// The first side suit other than `exceptSuit` where the side was dealt the
// ace and king and both hands hold two cards; 0 none. Writes nothing.
i32 FindAceKingSuitBothHold(i32 exceptSuit);
bool AceKingSuitBesideSolidTrumps();
bool FindLongSuitWithTopHonours();
bool FindAKTenSuitQueenOut();
bool FindPartnerAQOverKing();
bool FindAQKSplitSuit();
bool FindKingDoubletonPartnerAce();
// A-K-x opposite partner's first doubleton: ChosenSuit, marked for CurSeat.
bool FindAKxOppositeDoubleton();
// ChosenSuit := 0, then the first suit of CurSeat's A-x over partner's jack
// after the king fell.
void NoteAceJackOverKing();
bool PartnerQueenInDummyLongSuit();
bool LongSuitNTHasQJOrLong();
bool FindTopHonourThirdSuit();
bool PlanAceTenUnderKing();
bool PlanKxxOppJackSuit();
bool PlanAKLongSuitTenFourth();
// Records partner's honour suit as the declaring side's plan (no
// ChosenSuit).
bool PlanPartnerHonourSuit();
bool PlanSuitDoubletonHeld();
bool PlanPartnerSingletonSuit();

} // namespace kestrix
