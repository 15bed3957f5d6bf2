// Hand evaluation for bidding: the dealt hand of EvalSeat split by suit into
// BidHand, its suit lengths, high-card points, quick tricks, total and
// adjusted points, the losing-trick count, the opening-strength counts, the
// preempt level, vulnerability and small suit-quality tests on BidHand.
#pragma once

#include "core/state.h"

namespace kestrix {

void LoadHandBySuit();
void CountSuitLengths();
i32 DealtHandHCP();
i32 CountQuickTricks(bool flag);
// The honour tricks of the dealt hand in BidHand, counted in half tricks
// per suit and returned in whole tricks (an odd half dropped).
i32 CountHonourTricks();
i32 TotalPoints();
void BuildPointTable();
void LoadBidderHCP();
void GetBidderQuickTricks(i32& qt);
void GetTotalPoints(i32 seat, i32& pts);
void StoreAdjustedPoints();
void LoadAdjustedPoints();
// The prologue of a later-round decider: BidSeat's hand by suit, its
// lengths, HCP, total points, quick tricks and adjusted points.
void LoadBidderValues();
// The bidder's hand by suit, suit lengths, HCP, total and adjusted points
// (LoadBidderValues without the quick tricks).
void LoadBidderPoints();
i32 ComputeAdjustedPoints();
i32 LosingTricksX2();
i32 OpeningStrengthPoints();
i32 RuleOf20Points();
i32 SecondSuitLen();
WideChar PreemptLevelChar();
bool IsPreemptSuitGood();
bool IsSideVul();
bool IsOppVul();

// Small tests on BidHand (the suit CurSuit unless said otherwise).
bool HasFourInCurSuit();
bool IsCurSuitBiddable();
bool HasTopFourHonours();
bool HasKingJackTop();
bool HasSixCardSuit();
bool IsNot4441();

} // namespace kestrix
