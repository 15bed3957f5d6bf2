// Finders, tests and small rule chains of the suit-contract leads that the declaring side's chains call.
// The finders write ChosenSuit on yes and leave CurSuit as it was;
// LeadSingletonToPartnerSuit and LongTrumpHandLeadRules leave CurSuit where
// they looked. LongFitRuffTest, when it finds a long-suit plan suit, records
// it in LeadPlan and ChosenSuit and says no. FindKTxOppositeJxFinesse and
// LongSuitUnblockRules are not built yet: they say no or decide nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAQOppositeTenSuit();
bool FindKJ9SuitOppositePartnerHonour();
bool FindKTxOppositeJxFinesse();
bool FindMasterSuitToRun();
void LeadSingletonToPartnerSuit(bool& Done);
bool MasterTrumpOneShort();
bool PartnerShortBesideLongSuit();
bool ChosenSuitPartnersOnlyOtherWinner();
bool LongFitRuffTest();
void LongSuitUnblockRules(bool& Decided);
void LongTrumpHandLeadRules(bool& Decided);
void RunSuitRulesWithPlan(bool& Done);

} // namespace kestrix
