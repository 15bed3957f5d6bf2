#include "play/predicates/rule_memory.h"

namespace kestrix {

TSafePlayPlanRec SafePlayPlan;
TAltPlanRec AltPlanSeatSuit;
TLastDiscardRec LastDiscard;
bool SuitPlanSet = false;
bool DummyTopCdPlayed = false;
bool NineFitTopTrumpsF = false;
bool PlanLeadF = false;
bool SecondCdLdF = false;
bool ThreeHighTrumpsF = false;
bool SkipLongFitF = false;
bool TrumpLedF = false;
bool NTSlamLdMadeF = false;
bool NTAddSuitF = false;
i32 EightFitSuit = 0;
i32 TopCardScore = 0;
i32 TrickMargin = 0;
i32 SuitMemo = 0;
i32 NotedSuit = 0;
i32 KeepSuit = 0;
i32 SecondHandCount = -1;
i32 LongGoodSuit = 0, LongHonourSuit = 0, HonourScanSuit = 0, NoMasterSuit = 0;
Arr<bool, 0, 3> NoAceLoserSuits{};

void ClearPlannedPlay() { SafePlayPlan = TSafePlayPlanRec{}; }
void ClearFollowUpLead() { FollowUpLead = TFollowUpLeadRec{}; }

void ClearAltPlan() { AltPlanSeatSuit = TAltPlanRec{}; }

void ClearRuleMemory()
{
    ClearPlannedPlay();
    AltPlanSeatSuit = TAltPlanRec{};
    LastDiscard = TLastDiscardRec{};
    ClearFollowUpLead();
    SuitPlanSet = DummyTopCdPlayed = false;
    SolidTrumps = NineFitTopTrumpsF = PlanLeadF = SkipLongFitF = SecondCdLdF = ThreeHighTrumpsF = false;
    TrumpLedF = SuitPlanSet = NTSlamLdMadeF = NTAddSuitF = false;
    EightFitSuit = TopCardScore = TrickMargin = SuitMemo = KeepSuit = NotedSuit = 0;
    LongGoodSuit = LongHonourSuit = HonourScanSuit = NoMasterSuit = 0;
    NoAceLoserSuits = {};
    SecondHandCount = -1;
}

} // namespace kestrix
