// Services of the play vocabulary that these chains call and that come with
// the vocabulary's other plan and suit services; each is an empty function
// in a pending_ file until then.
#pragma once

namespace kestrix {

// A side suit (not ChosenSuit) partner is void in where CurSeat holds two
// cards or more without the master and the opponents hold at most one:
// ChosenSuit, the plan suit and the declaring plan. CurSuit restored.
bool PlanPartnerVoidSuit();
// The declaring plan's suit is the plan suit, CurSeat's doubleton and the
// suit of the last trick: ChosenSuit, with CurSeat to lead it. CurSuit
// restored.
bool PlanDoubletonLedLast();
// The first side suit where CurSeat's top card is the king or better
// (LongFitSuit passed over early in the play): ChosenSuit.
bool FindKingOrAceSuit();
// Exactly two of the side's top four trumps are the jack or better.
bool TwoTopTrumpsJackPlus();

// The first side suit CurSeat is void in while holding two trumps or more,
// where partner's top card is the jack or better, below the highest card
// played and not just below the second highest: ChosenSuit.
bool FindPartnerHonourOverMyVoid();

// The first side suit where the two hands hold two or more cards from the
// jack up among their top four and no such card has gone: ChosenSuit.
bool FindSideSuitTwoHonours();
// In a suit contract, CurSeat holds trumps and ChosenSuit, and the hands'
// counted lengths make a singleton-and-ruff pair of the two suits.
bool SingletonRuffPairTest();

// Partner's one side suit (ChosenSuit) can be set up.
bool PartnerSideSuitEstablishable();
// A fresh side suit of CurSeat's bare A-K opposite partner's four or more
// headed by the queen: ChosenSuit, and the declaring plan on it.
bool FindAKDoubletonOppositeQxxx();

} // namespace kestrix
