// The start-of-play trick estimate, its suit marks and the declaring side's
// plans in a suit contract. The estimate runs once per deal for declarer
// (CurSeat and BidSeat the declarer, the counted hand the dummy) before the
// opening lead; its results are read for the rest of the deal.
#pragma once

#include "core/play_state.h"  // DevSuit, DevSuitFound
#include "core/state.h"

namespace kestrix {

// ---- Results of the estimate (cleared per deal) ----
extern Arr<i32, 1, 4> SuitLoserCounts;  // [suit]: the losers counted in the suit
extern i32 NSRemainder, EWRemainder;     // the side's estimated tricks
extern bool NTShortfallF;                // notrump with an estimate off the contract
extern bool TwoTopTrumpsF, TenFitTwoTopF;
// Per suit: CurSeat's top card outranks partner's ([0..3]) and the
// comparison was made ([4..7]); suits numbered spades, hearts, clubs,
// diamonds.
extern Arr<bool, 0, 7> TopCdVsPartner;
void ClearStartOfPlayMarks();

// ---- The estimate ----
// Declarer's estimate of the side's tricks: the remainder, TrickMargin and
// the suit marks; in a suit contract also the plans below.
void EstimateSideTricks();
i32 CountSideLosers();
i32 ComputeTrickMargin();
void MarkKinglessLoserSuits();
void MarkNoAceLoserSuits();
bool NoteFiveCardSuit();  // of CurSuit
void MarkAceSuit();
void UnmarkAceSuit();
void PickShortWeakSuit();
void PickNTDevSuit();
void SetDevSuitUnlessGuarded(i32 suit);
void MarkSideBidSuit();
bool TestTwoTopTrumps();
bool SideHasTwoTopTrumps();
void CompareTopCdInLoserSuits();
void CompareTopCdSpades();
void CompareTopCdHearts();
void CompareTopCdClubs();
void CompareTopCdDiamonds();
i32 TopCdComparedSuit();
bool TopCdOutranksPartner();

// ---- The declaring side's plans in a suit contract ----
// PlanKeepF (ruff in the short hand or crossruff before drawing trumps),
// sometimes the plan suit PlanSuits[0] or SuitMemo.
void PlanTrumpContract();
bool FindShortOppDummyFour();
bool FindShortOppDummyFourLow();
bool FindVoidOppDummyLength();
bool FindDummyShortOppFour();
bool TrumpsInterlockWithDummy();
bool CountedHandIs4333();
bool ControlsWithDummy(bool ownHonours);

} // namespace kestrix
