// Notes the play rules keep for the deal besides the cards: the suits and
// flags one rule sets and a later one reads. All start each deal cleared
// (ClearRuleMemory, part of the per-deal reset) and come back with an undo
// of the trick.
#pragma once

#include "core/play_state.h"
#include "core/state.h"

namespace kestrix {

// A plan to give up rounds of a suit safely: its suit, the seat to lead
// it, the rounds, and the letters of two cards ('b' none).
struct TSafePlayPlanRec {
    i32 Suit = 0, Seat = 0, Rounds = 0;
    WideChar CardA = 'b', CardB = 'b';
};
extern TSafePlayPlanRec SafePlayPlan;
// The seat and suit of an alternative plan.
struct TAltPlanRec {
    i32 Seat = 0, Suit = 0;
};
extern TAltPlanRec AltPlanSeatSuit;
// The suit and seat of the last discard a defender's discard rules chose.
struct TLastDiscardRec {
    i32 Suit = 0, Seat = 0;
};
extern TLastDiscardRec LastDiscard;
// Clears the follow-up lead (core/play_state.h) a rule chose for later rules.
void ClearFollowUpLead();

extern bool NineFitTopTrumpsF;     // nine trumps or more with three honours
extern bool PlanLeadF;             // a lead plan is pending
extern bool SecondCdLdF;           // the next lead is the second card of the plan suit
extern bool ThreeHighTrumpsF;      // three high trumps were left to the side
extern bool SkipLongFitF;          // the finders pass over LongFitSuit
extern bool TrumpLedF;             // a trump has been led to the dummy's second-hand card
extern bool NTSlamLdMadeF;         // the notrump slam's planned lead has been made
extern bool NTAddSuitF;            // the long-suit rules have acted on LongSuitNT with the side's ace
extern i32 EightFitSuit;           // a suit of eight or more missing the ace
extern i32 TopCardScore;           // the side's top-card score
extern bool SuitPlanSet;           // ChosenSuit was recorded as the declaring side's plan suit
extern bool DummyTopCdPlayed;      // dummy cashed its top card in a planned entry suit
extern i32 TrickMargin;            // |estimated tricks - tricks needed|, fixed at the start of play
extern i32 SuitMemo;               // a suit remembered by the lead rules
extern i32 NotedSuit;              // a suit noted for a later plan
extern i32 KeepSuit;               // the suit the discards keep
extern i32 SecondHandCount;        // the declarer's notrump hold-up count in the opening-lead suit; -1 when over
extern i32 LongGoodSuit, LongHonourSuit, HonourScanSuit, NoMasterSuit;
// Suits where the side has a loser and neither hand holds the ace.
extern Arr<bool, 0, 3> NoAceLoserSuits;  // spades, hearts, diamonds, clubs
inline bool& NoAceLoserSuit(i32 suit) { return NoAceLoserSuits[RowSHDC(suit)]; }

void ClearPlannedPlay();
// The alternative plan forgotten: AltPlanSeatSuit := (0, 0).
void ClearAltPlan();
void ClearRuleMemory();

} // namespace kestrix
