// The answer to partner's double (the advancer, the negative doubler's
// partner, a passed hand competing): its working record, the small helpers
// only it uses, and its rule groups in the order they are tried.
#pragma once

#include "bidding/common/rule_module.h"
#include "bidding/common/doubles.h"
#include "core/doubler.h"

namespace kestrix {

// How far the answer has come: still open, a bid chosen (made by the
// closing step), a call already made (pass or double), or sent on to the
// weak-hand group.
enum class AnswerState { Open, BidChosen, CallMade, GoToWeak };

struct AnswerDoubleFrame {
    WideChar EnemySuit = ' ';  // the opponents' last suit, blank when none
    i32 EnemySuitNum = -1;     // the same as a suit number, -1 when none
    TCallRec TheirFirst = kEmptyCall;
    TCallRec TheirSecond = kEmptyCall;
    i32 LongSuit = 0;          // strictly longest suit, maybe moved to a four-card major
    i32 LongLen = 0;           // its length before the move, 0 when shared
    WideChar LongLetter = 't';
    TCallRec OurFirst = kEmptyCall;
    TCallRec OurLast = kEmptyCall;
    WideChar OtherMaj = 's';
    i32 Strength = 0;          // total points plus shortness in their suits
    i32 Losers = 0;            // in half losers
    bool JumpFlag = false;
    WideChar Strain = ' ';
    AnswerState State = AnswerState::Open;
};

inline bool AnswerOpen(const AnswerDoubleFrame& f) { return f.State == AnswerState::Open; }

// Chooses a bid for the closing step to make.
inline void ChooseAnswerBid(AnswerDoubleFrame& f, WideChar strain, WideChar level)
{
    f.Strain = strain;
    Auction.NewLevel = level;
    f.State = AnswerState::BidChosen;
}

// The answer's one way of passing: a seat that has not passed since its
// last bid becomes a passed hand, and the seat is recorded as the one whose
// pass answered the double.
void ModernResponderPass();
inline void AnswerPass(AnswerDoubleFrame& f)
{
    ModernResponderPass();
    f.State = AnswerState::CallMade;
}

// Holding tests in a suit that may be none (-1 or 0): no cards there.
inline i32 LenIn(i32 suit) { return IsSuit(suit) ? HandSuitLen(suit) : 0; }
inline i32 TopIn(i32 suit) { return IsSuit(suit) ? HandRank(suit, 1) : 0; }


WideChar CheapestUnshownSuit();
bool HoldsBothOtherSuits();
WideChar UnbidFourCardSuit(const AnswerDoubleFrame& f);
void BidNotrumpAnswer(AnswerDoubleFrame& f);
bool LongestNotTheirSuit(const AnswerDoubleFrame& f);
WideChar MajorOrMinorChoice(const AnswerDoubleFrame& f);
bool TwoSuitedShape(const AnswerDoubleFrame& f);

// The rule groups, in the order the answer tries them.
void AnswerDoubleOpeningRules(AnswerDoubleFrame& f);
// True when the passed-hand block applies; its rules then end the answer.
bool PassedHandBlockApplies(const AnswerDoubleFrame& f);
void AnswerDoublePassedHandRules(AnswerDoubleFrame& f);
void AnswerDoublePassedHandNewSuit(AnswerDoubleFrame& f);
void AnswerDoubleRhoBidGameAndStrong(AnswerDoubleFrame& f);
void AnswerDoubleRhoBidCompetitive(AnswerDoubleFrame& f);
void AnswerDoubleRhoBidStrongHands(AnswerDoubleFrame& f);
void AnswerDoubleRhoPassed(AnswerDoubleFrame& f);
bool AnswerDoubleWantsWeakGroup(const AnswerDoubleFrame& f);
void AnswerDoubleWeakHandGroup(AnswerDoubleFrame& f);
void AnswerOvercallersPartner(AnswerDoubleFrame& f);
void AnswerDoubleClosingRules(AnswerDoubleFrame& f);
void AnswerDoubleFourthSuitRule(AnswerDoubleFrame& f);

} // namespace kestrix
