// Tests on the side's sure winners, entries, blocked suits and the opponents' running suits in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// ---- Danger: can the opponents run a suit ----

// The opponents' tricks so far plus every card of CurSuit still out reach
// seven less the contract level.
bool OppsReachSetWithSuit();
// Both opponents of CurSeat have shown out of CurSuit.
bool BothOppsShowedOut();
// Some suit that CurSeat and partner are both void in still has cards out,
// not both opponents have shown out of it, and running it would reach the
// opponents' set. ChosenSuit untouched; CurSuit restored.
bool OppsCanRunSuitWeLack();
// The opponents hold at least as many cards of CurSuit (ChosenSuit with
// the flag) as partner does. CurSuit restored.
bool OppsHoldAtLeastPartnerLen(bool useChosen);

// ---- Cashing and running ----

// The dummy's long suit, CurSeat 3+, one card out and that card the master,
// the side holding masters in three suits and an entry outside:
// PlanSuits[0] := it. CurSuit restored.
bool DummyLongSuitOneMasterOut();
// The first non-trump suit marked long for the side that CurSeat is void
// in and partner heads with a sure winner, with an entry to partner in
// another suit: PlanSuits[0] := it, ChosenSuit := the entry suit.
// CurSuit restored.
bool FindVoidLongSuitToPartner();
// The ace, king and queen of the hand's first singleton suit are all the
// side's, held or played by it.
bool SideOwnsTopThreeInSingletonSuit();

// ---- Blocked suits and unblocking ----

// The side's cards jack or higher of CurSuit stand split (two or more in
// one hand and none in the other, or one in each) with at most one such
// card played.
bool HonoursSplitInCurSuit();
// For CurSuit: 13 for a singleton ace, the bottom of the run from the ace
// over the king, 12 for the king over partner's singleton ace, else 0; a
// non-zero answer sets ChosenSuit := CurSuit.
i32 AceRunBottomRank();
// When the highest played card of CurSuit is one rank below `rank`: the
// bottom of the played run that starts with it; else 0.
i32 PlayedRunBelowRank(i32 rank);
// The first suit where CurSeat's run from the ace meets partner's top card
// (touching and partner shorter, or joined through the played run with
// partner holding 2+): ChosenSuit. CurSuit restored.
bool FindSuitRunMeetsPartner();
// CurSuit: partner's top card joins the side's top cards once the ace has
// gone (or touches CurSeat's top card with the ace still out).
bool SideTopsTouchBelowAce();

} // namespace kestrix
