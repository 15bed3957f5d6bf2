// Conditions the following rules ask about CurSeat's holding of CurSuit
// against the dummy, partner and the played cards. Each restores what it
// moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's second card lies just below the run the dummy's cards make with
// the played cards.
bool SecondBelowDummyRun();
// The first side suit, not ShortWeakSuit, where the side holds fewer than
// four jacks or better among its top four cards each and BidSeat's held
// plus the dummy's counted length is below six; -1 when none.
i32 FindWeakShortSideSuit();
// A low side singleton to shed: CurSuit on it, CurCardIdx := 1 (kept).
bool FindLowSingletonToShed();
bool RunAboveWinner();
bool KingDoubletonAceOut();
bool FindShortSuitInLongFit();  // ChosenSuit
bool PartnerLacksMastersNTLongSuit();
bool ThirdPlayedOverSecond();
// CurSeat's lowest card lies below the run of the side's touching cards.
bool LowCardBelowSideRun();
bool BothQueenPlusInShortWeakSuit();
bool EitherOppShowedOut();
void MarkOppsShowedOut();
// The opponents hold no card of CurSuit by the counts: both marked out.
bool OppsOutOfSuitByCount();
// (PartnerOfMemoWinner is declared with the shared second-hand tests.)
i32 PartnerOfPrevMemoWinner();
// A suit where each hand of the side holds one or two cards topped by the
// ten at most: ChosenSuit, ChosenCardIdx.
bool FindShortLowSuitBothHands();
bool RankPlayedInCurSuit(i32 rank);
bool PartnerHoldsTopOrNextTop();
bool QueenWinsWithAceOut();
bool AceQueenOverDummyKing();
bool AceJackOverDummyKingQueen();
// The last side singleton, not the suit led and not an ace, that the side
// cannot win: ChosenSuit.
bool FindLosingSingletonSuit();
bool TopRunEndsOverPartner();

} // namespace kestrix
