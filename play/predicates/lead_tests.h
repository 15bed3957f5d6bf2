// Tests and counts the lead rules ask that are not suit finders: the high
// trumps still out and who holds them, a run of top trumps to lead, the
// suit the right-hand opponent showed, whether the last lead encourages.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Trump holdings and counts ----
bool ThreeHighTrumpsLeft();  // sets ThreeHighTrumpsF when true
i32 OppTopTrumpsCount();
bool SideFourTrumpHonours();
bool SevenTrumpsJackFourthTenFifth();
bool TopTrumpRunFromPlayed();  // ChosenCardIdx
bool RhoHoldsLastThreeTrumps();
bool SolidTrumpsMasterDoubletonContract();
bool CrossruffSuitsFitTrumps();
i32 ChosenSuitLenForSeat();
bool DefeatThreatWithTopTrump();
bool TrumpIsOnlyLongMarkedSuit();
bool TrumpsAccountedWinnerMemoSuit();

// ---- Suits of the two hands ----
bool PartnerTopExtendsSequence();
i32 FirstSharedSuitLackingMaster(bool excludeTrumps);  // 0 none
i32 FirstSharedSuitNoMasterExcept(i32 except);  // 0 none
i32 FindAceSmallDoubleton();  // 0 none
bool TwoTopWinnersWithLength(bool useChosen);

// ---- Seats, the auction and the last trick ----
i32 RhoDefSuitSlot();
void MarkSuitForLastLeader();
// The opponents' first bid was made by CurSeat's left-hand opponent.
bool OppBidderIsLho();
bool LastLeadEncourages();

} // namespace kestrix
