// The suit tests of the defender's second hand and of the third and fourth
// hands: the led suit's split, short weak suits, king guards, masters in
// short suits, cross-ruffs, switches after the opening lead. Each restores
// CurSuit unless it says otherwise.
#pragma once

#include "core/state.h"
#include "play/predicates/plan_memory.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// ---- Second-hand defence suit tests ----
bool ShortWeakSuitPartnerRuffs();  // leaves CurSuit at trumps
bool KingGuardOrPartnerVoid();
bool SecondUnderWinnerNoKingGuard();
bool AceOverDummyLongSuit();
bool PartnerHoldsTwoPlus();
bool HeldEqualsCountedLen3Plus();
bool FindMasterInShortSuit();
bool MarkAKQSuitPlan();
bool FindShortSuitToCrossRuff();
bool OppsOutOrLowCardsRun();

// ---- Third- and fourth-hand tests ----
i32 OtherMajorSuit(i32 suit);
bool FindSwitchHonourSuit();
bool PlanShortHonourSwitch();

} // namespace kestrix
