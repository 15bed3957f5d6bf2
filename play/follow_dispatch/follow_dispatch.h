// The choice of card for a computer seat that is not on lead (and for the
// Hint command while the user follows): the shared locals, the preliminary
// rules, the hand-over by position and role, and the closing steps.
#pragma once

#include "core/state.h"

namespace kestrix {

// The locals every following rule reads, computed once per card.
struct TFollowFacts {
    i32 Trump = 0;
    bool IsDefender = false;
    i32 LedSuit = 0;
    i32 CombinedLen = 0;
    i32 Partner = 0;
    i32 PlayedByMe = 0;
    bool TrumpsCounted = false;
    bool LedSuitSideLong = false;
    TCallRec OppBid{' ', ' ', ' '};
    i32 HeldSuitA = 0, HeldSuitB = 0;
    i32 CallNote = 0;
    bool DummyStopF = false;
    // Set by a declarer's third-hand rule that leaves the card to the last
    // fallback alone: the later stages and the other closing steps are skipped.
    bool DeclarerStopF = false;
};

// The following card of the seat made the seat to play: chosen by the rules
// and left in the cursors for `seat`; true when the rules chose one. With
// `closingChose`, it is told whether the closing steps chose it themselves.
bool ChooseFollowingCd(i32& seat, bool* closingChose = nullptr);
// The seat whose card ChooseFollowingCd is choosing.
extern i32 FollowingSeat;

// The facts of the seat to play and the trick, computed before the rules
// (for the dummy, its hand loaded and the declarer's lengths counted).
void ComputeFollowFacts(TFollowFacts& f);

// Rule chains of the following play.
void FollowPreliminaryRules(bool& Decided, TFollowFacts& facts);
void ThirdHandCommonRules(bool& Decided, TFollowFacts& facts);
void DeclarerThirdHandChain(bool& Decided, TFollowFacts& facts);
// The declarer's third-hand stages after the first and DeclThirdHandRules.
void DeclarerThirdLaterStages(bool& Decided, TFollowFacts& facts);
void SecondHandCd(bool& Decided);
void DefThirdCd(bool& Decided);

// Dummy's longest suit by its counted lengths, 0 on a tie.
i32 CountedLongestSuit();
// The defender's king or queen guard in the dummy's longest suit.
void NoteKingSuit();
// Marks as long for the side every suit in which CurSeat holds a solid head.
void MarkSolidSuitsLong();

} // namespace kestrix
