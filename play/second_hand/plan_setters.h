// Plan setters of the following play: each finds a suit by a fixed test and
// records it in the lead plans (LeadPlan, PlanSuits) or a note that later
// tricks read. True when it recorded something. (The king-suit note of the
// defenders is made by the following-play dispatch, NoteKingSuit.)
#pragma once

#include "core/state.h"
#include "play/predicates/plan_memory.h"
#include "play/second_hand/entries.h"

namespace kestrix {

// ---- The defenders' plans ----
bool PlanPartnerSuitVsDummyMaster();
bool PlanSuitPartnerShortWeak();
bool PlanSwitchAwayFromDummyStrength();
bool PlanAceOverDummyQueenLong();
bool PlanHonourSuitVsDummySmall();
bool PlanShortSuitVsDummyWeak();

// ---- The declaring side's plans ----
bool PlanTrumpFinesseForPartner();
bool PlanShortSuitTowardJack();
bool PlanAKSuitShortHand();
bool PlanPartnerKQLongSuit();
bool PlanDummyLongSuitSingleton();
bool PlanKingLongSuitOppsFollow();

// ---- Notes ----
bool NoteAQEightFitSuit();

} // namespace kestrix
