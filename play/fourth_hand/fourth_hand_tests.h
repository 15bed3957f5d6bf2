// Small tests and suit finders of the fourth hand, and the trump a seat
// playing fourth ruffs with. Suit scans restore CurSuit unless they say
// otherwise.
#pragma once

#include "core/state.h"
#include "play/fourth_hand/entries.h"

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
i32 UnseenAboveLedCd();

} // namespace kestrix
