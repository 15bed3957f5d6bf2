// Small tests and suit finders of the fourth hand, and the trump a seat
// playing fourth ruffs with. Suit scans restore CurSuit unless they say
// otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

bool NoteDoubletonUnderPartnerAce();
bool PlanSingletonHonourSuit();
bool OtherSuitLacksHonours();
bool FindPartnerShorterJackSuit();
bool FindHonourFitSuitToPlan();
bool FindLongFitSuitSixPlus();
bool FindAceHonourDoubletonSuit();
bool PartnerAceInSeatVoidSuit();
i32 DummyQueenThirdSuit();
bool PlanSecondSideSuit();
bool TwoAceSuitsShort();
bool AceWithMidCards();
bool StrongDealtHonours(i32 suit);
bool MarkDummyLongSuitNoEntry();
bool KingThirdPartnerDiscouraged();
bool SecondWinsAfterTopPlayed();
bool PartnerOnlySideSuitLacksWinner();  // CurSuit left on the suit when true
i32 UnseenAboveLedCd();

// The trump of a seat void in the suit led that ruffs at fourth hand.
void FourthHandRuffRules(bool& Done);

} // namespace kestrix
