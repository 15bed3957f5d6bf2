// Holding tests on the side's own hands (guarded honours, sequences, the
// suits the side controls, honours the opponents still hold) and the tests
// and counts of trump control and the tricks a suit run brings. Each
// restores CurSuit when it scans suits.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Holding tests ----
bool DevSuitLedNoHighCards();
i32 PartnerSequenceLow();
bool TopHonourGuarded();
bool SideAQSuitKingOut();
bool PartnerAKJTrumpsQueenOut();
bool PartnerAKSuitQueenOut();
bool PartnerLacksOuterHonours();
bool LongSuitPartnerNoOuterHonours();
bool PartnerVoidSuitShortOfTrumps();
bool MasterInSuitPartnerHolds();
bool SideMasterPartnerWeakPartScore();
bool MasterAndSecondWinsInSuit(i32 suit);
bool SideAKQSuitsJackOut();
bool HasTwoGoodSideSuits();
bool AceSuitBesideShortWeakSuit();
bool BidHandNoTenPlus();
bool PartnerShortWeakInSuit();
i32 SideAceCount();
// Running CurSuit reaches the tricks the side still needs.
bool SuitRunReachesTarget();

// ---- Trump control and trick counts ----
bool HoldsHalfRemainingTrumps();
bool OwnTrumpsAllHigh();
bool TrumpsLongestSuit();
i32 CountTenPlusTrumps();
bool TrumpJ109Accounted();
i32 PartnerTenPlusTrumps();
i32 PlayedTenPlusTrumps();
bool TopTrumpsNotAllPartnerOrPlayed();
bool SingleMasterTrumpNotSetting();
bool FewMasterCrossings();
bool PartnerTopNextMasterWithTrumps();
bool SuitRunMakesContract();

} // namespace kestrix
