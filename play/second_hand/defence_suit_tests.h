// The suit tests of the defender's second hand and of the third and fourth
// hands: the led suit's split, short weak suits, king guards, masters in
// short suits, cross-ruffs, switches after the opening lead. Each restores
// CurSuit unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool SideAKQSuitF;  // the side holds a side suit's ace, king and queen

// ---- Second-hand defence suit tests ----
bool LedFitSplitEvenly();          // leaves CurSuit at the suit led
bool ShortWeakSuitPartnerRuffs();  // leaves CurSuit at trumps
bool KingGuardOrPartnerVoid();
bool SecondUnderWinnerNoKingGuard();
bool AceOverDummyLongSuit();
bool PartnerHoldsTwoPlus();
bool HeldEqualsCountedLen3Plus();
bool RuffToReachPartnerMaster();   // CurCardIdx
bool FindMasterInShortSuit();
bool MarkAKQSuitPlan();
bool FindShortSuitToCrossRuff();
bool LowestPlayedBelowSideLow();
bool OppsOutOrLowCardsRun();

// ---- Third- and fourth-hand tests ----
i32 OtherMajorSuit(i32 suit);
bool FindSideSuitDummyVoid();
bool FindSwitchHonourSuit();
bool PlanShortHonourSwitch();

} // namespace kestrix
