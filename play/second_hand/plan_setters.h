// Plan setters of the following play: each finds a suit by a fixed test and
// records it in the lead plans (LeadPlan, PlanSuits) or a note that later
// tricks read. True when it recorded something. (The king-suit note of the
// defenders is made by the following-play dispatch, NoteKingSuit.)
#pragma once

#include "core/state.h"

namespace kestrix {

extern i32 LastRuleSuit;     // the suit of the rule that ran the side's long suit
extern i32 PlanLeaderSeat;   // the seat planned to ruff with a high trump

// ---- The defenders' plans ----
bool PlanPartnerSuitVsDummyMaster();
bool PlanSuitPartnerShortWeak();
bool PlanSwitchAwayFromDummyStrength();
bool PlanAceOverDummyQueenLong();
bool PlanHonourSuitVsDummySmall();
bool PlanSuitAgainstDummyDoubleton();
bool PlanShortSuitVsDummyWeak();
bool PlanSuitAgainstDummyShort(i32 slot);
// The first side suit where CurSeat holds two or three cards headed by the
// king or ace and the dummy at most two headed below the queen: recorded in
// the defenders' plan with its mark.
bool PlanHonourSuitOverDummyShort();

// ---- The declaring side's plans ----
bool PlanTrumpFinesseForPartner();
bool PlanShortSuitTowardJack();
bool PlanAKSuitShortHand();
bool PlanPartnerKQLongSuit();
bool PlanRunUnblockedSuit();
bool PlanDummyLongSuitSingleton();
bool PlanKingLongSuitOppsFollow();
bool PlanRuffWithTenPlusTrump();

// ---- Notes ----
bool NoteAQEightFitSuit();
bool NoteShortSuitAsDevSuit();

} // namespace kestrix
