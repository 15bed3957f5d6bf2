// The dummy's card when it plays second to a defender's lead: the frame,
// the facts its rules share, its holding tests and its rule stages.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TDummySecondFacts {
    i32 Partner = 0;  // the declarer
    TCallRec SideBid{' ', ' ', ' '};
    TCallRec OppBid{' ', ' ', ' '};
    i32 LedSuit = 0;
    bool MoreTrumps = false;
    i32 HonourBidSuit = -1;  // -1: the side bid no suit with a jack or better
    bool TrumpsCounted = false;
    i32 PlayedByMe = 0;
    i32 Trump = 0;
};

void DeclSideSecondCd(bool& Decided);

// ---- Holding tests of the dummy (CurSeat) and the declarer ----
// Each scan stops at the first suit that qualifies.
bool FindPartnerAKxSuit();
bool FindAceLongOppositeQJx();
bool FindPartnerAxDoubletonKingOut();
bool FindPartnerKQLongSuit();
bool FindPartnerAQSuitDummyThree();
bool FindEightFitQueenOut();
bool FindPartnerAKDoubletonDummyQ();
bool FiveNinesUpInSuit();
bool FindShortPartnerSuitFiveNinesUp();
// With trumps still out and the left-hand opponent's first bid a suit the
// side can cash, the plan suit is dropped.
bool DropPlanWhenLhoBidCashable(const TDummySecondFacts& f);

// ---- The rule stages ----
// Stage one: true when a rule fired (the stage ends, decided or not).
bool DummySecondSlamTenaceRules(bool& Decided, TDummySecondFacts& f);
bool DummySecondAceRules(bool& Decided, TDummySecondFacts& f);
bool DummySecondMasterRules(bool& Decided, TDummySecondFacts& f);
// Stage two's opening rules: true when one fired (the routine returns).
bool DummySecondOpeningRules(bool& Decided, TDummySecondFacts& f);
// Stage two's list after the gate: true when one fired.
bool DummySecondRuffRules(bool& Decided, TDummySecondFacts& f);
// Stage three: replaces the lowest card by another one.
void DummySecondLowCardReview(TDummySecondFacts& f);

} // namespace kestrix
