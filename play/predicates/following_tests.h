// Tests the following play and the lead rules share about the trick in
// progress: masters and the side's winners outside the suit led, the
// trumps the opponents have left, and a group of honour and entry tests.
// Finders write ChosenSuit; every routine puts CurSuit back unless it says
// otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

bool NoWinnersOutsideLedSuit(bool skipLedSuit);
// Non-trump suits where CurSeat holds the master, or a master once a
// trick is given up.
i32 CountSideSuitWinners();
bool PartnerTopIsMasterInChosenSuit();
bool TopIsMasterInSuit(i32 suit);
bool KingOverOppsAceQueen();
bool BlockedSingletonsWithLongSuits();
bool FindLongSuitPartnerWinner();
// The card winning the trick is the ten or better, CurSeat has played no
// card yet this deal, and partner's top card of CurSuit beats it.
bool PartnerBeatsHighLead();
bool SideSuitsMasterOrVoid();
bool OppsRunDevSuit();
bool PartnerCanRuffAllOfSuit();
// 1 or 2: the slot of the trump to play.
i32 ChooseTopOrSecondTrump();
// Drops partner's one-round safety play not yet begun.
bool DropPartnerSafePlayPlan();
bool PartnerOnlySideSuitIsCurSuit();
bool PartnerTrumpAboveOwnTop();
i32 OppsTrumpsLeft();
bool SideTrumpsDrawOppTrumps();
bool ThreeHigherCardsOut();
bool OtherSuitBothHoldNoMaster();
bool FiveHonoursAccounted();
bool TrumpHonourExactlyGuarded();
bool TopHonoursAccountedCanOvertake();
// Leaves CurSuit at the suit of the winning card; on true notes it as the
// defenders' plan suit.
bool SecondCdBelowPlayedRun();
bool MasterWithSecondBelowRun();

} // namespace kestrix
