// The second-hand card of every seat: the frame shared by its rule groups
// (the seat's facts, computed once per card) and the groups themselves.
// Each group takes the decided flag and tries its rules while it is clear.
#pragma once

#include "core/state.h"

namespace kestrix {

// What the second-hand rules read about the seat to play and the trick.
struct TSecondFacts {
    i32 Partner = 0;
    i32 Dummy = 0;
    TCallRec SideBid{' ', ' ', ' '};
    i32 LedSuit = 0;
    WideChar SideBidder = '0';
    i32 SideBidSuit = -1;  // -1: the side bid no suit with a jack or better
    bool TrumpsCounted = false;
    i32 PlayedByMe = 0;
    i32 Trump = 0;
    i32 LongSuit = 0;
};

// The seat's own tests, read by the rule groups.
// The first non-trump suit CurSeat holds that partner is void in and whose
// cards, played and held by CurSeat, make the whole suit: ChosenSuit.
bool HoldsRestOfSuitPartnerVoid(const TSecondFacts& f);
// Partner's top card of CurSuit touches CurSeat's (see the definition).
bool PartnerTopTouchesMine(const TSecondFacts& f);
// CurSeat holds trumps and one short side suit partner tops with the
// master, and nothing else: ChosenSuit.
bool TrumpsAndDoubletonToPartner(const TSecondFacts& f);
// Plans a finesse in the long suit partner holds the ace of and the
// opponents the king: LeadPlan and FinesseSuit.
bool PlanFinesseInPartnerAceSuit(const TSecondFacts& f);
// The left-hand opponent's cards of CurSuit read as an echo.
bool LhoEchoedInSuit(const TSecondFacts& f);

// The rule groups, in the order SecondHandCd runs them.
void SecondHandOpeningRules(bool& Decided, TSecondFacts& f);
void SecondHandMasterReview(bool& Decided, TSecondFacts& f);
// The declarer's own second-hand chain; true when a rule ended the routine.
bool DeclarerSecondFirstRules(bool& Decided, TSecondFacts& f);
bool DeclarerSecondWinningRules(bool& Decided, TSecondFacts& f);
bool DeclarerSecondHonourRules(bool& Decided, TSecondFacts& f);
void DeclarerSecondClosingRules(bool& Decided, TSecondFacts& f);
// The closing cascade's later rows, choosing mostly between the top card
// and a finesse card.
void DeclarerSecondTopCardRules(bool& Decided, TSecondFacts& f);

} // namespace kestrix
