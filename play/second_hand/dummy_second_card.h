// The dummy's card when it plays second to a defender's lead: the frame,
// the facts its rules share, its holding tests and its rule stages.
#pragma once

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/second_hand/second_rule_table.h"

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

// The dummy's (D, CurSeat) and the declarer's (P) cards of the suit led and
// their lengths there, read through the facts of one decision.
struct DummySecondLedCards {
    const TDummySecondFacts& f;
    i32 D(i32 k) const { return RankOf(CurSeat, f.LedSuit, k); }
    i32 P(i32 k) const { return RankOf(f.Partner, f.LedSuit, k); }
    i32 DLen() const { return HeldCount(CurSeat, f.LedSuit); }
    i32 PLen() const { return HeldCount(f.Partner, f.LedSuit); }
};

// The dummy's k-th card of the suit led played by a rule itself: the
// cursors set, the trick's winner brought up to date, the answer Done.
SecondAct PlayLedCard(bool& Decided, const TDummySecondFacts& f, i32 k);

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
