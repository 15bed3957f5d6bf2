// What the rules of the second hand's play of the dummy, the defenders and
// the declarer offer the other rule families and the dispatchers: the
// entries they call and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/plan_memory.h"

namespace kestrix {

void SecondHandCd(bool& Decided);

// CurSeat's cashing suit, or the first suit (not the suit led nor trumps)
// where CurSeat's top card is the master and partner's top card no sure
// winner, noted as a plan when CurSeat holds two or more: ChosenSuit.
// CurSuit restored.
bool PickCashingSuitPlan();

// CurSeat's top card of the suit led is two above the winning card and the
// card between has been played.
bool TopTwoAboveWinnerGapPlayed();

bool LedFitSplitEvenly();          // leaves CurSuit at the suit led

bool RuffToReachPartnerMaster();   // CurCardIdx

bool LowestPlayedBelowSideLow();

bool FindSideSuitDummyVoid();

bool PlanSuitAgainstDummyShort(i32 slot);

// The first side suit where CurSeat holds two or three cards headed by the
// king or ace and the dummy at most two headed below the queen: recorded in
// the defenders' plan with its mark.
bool PlanHonourSuitOverDummyShort();

bool PlanRunUnblockedSuit();

bool PlanRuffWithTenPlusTrump();

bool NoteShortSuitAsDevSuit();

// True when one of the situations holds; in most of them the card is
// already in the cursors (CurSuit = the suit led) and WinningCard is up to
// date, in two of them no card is taken and the caller commits.
bool RuleOfElevenCardChoice();

bool PartnerSignalledHigh();

bool PartnerSignalledLow();

// The number CurSeat noted for CurSuit; -1 for no suit.
i32 SignalValue();

void NoteSignalValue(i32 offset);

void GiveCountSignal(bool& Done);

// A side suit where the side has no winner: ChosenSuit, ChosenCardIdx (its
// lowest card).
bool FindLoserSuitLowCard();

// Exactly one side suit left in CurSeat's (or partner's) hand; ChosenSuit
// ends at the last such suit found, also when false.
bool OnlySideSuitLeft(bool usePartner);

// A suit where the opponents hold the ace and the jack and each of CurSeat
// and partner holds three or more headed by the queen or better with the
// nine or better second, the two together fewer than seven: ChosenSuit.
bool FindQueenHighSharedSuit();

bool PartnerFirstSuitNoMaster();     // CurSuit left on the suit when true

bool IsChosenSuitLosingSingleton();

// The card led to the last trick, a four to a seven, leaves partner the
// higher cards of its suit by the Rule of Eleven.
bool RuleOfElevenPlacesCards();

// The first doubleton of the seat to play (the dummy's counted lengths when
// the dummy plays, else the held ones); 0 when none.
i32 FirstCountedDoubletonSuit();

bool PartnerWinsWithMaster();

bool TopOrWinnerIsMaster();          // CurSuit := suit led, CurCardIdx (both kept)

bool HoldsAllButOneAboveWinner();

bool DummyTopBelowWinner();

bool LedSuitNearlyExhausted();       // CurSuit := suit led (kept)

bool LedSuitSafeFromRuff();

bool SideHoldsAllAboveWinner();

// An opponent of CurSeat can still play a higher card of `card`'s suit.
bool OppCanBeatCard(const TCardRec& card);

// (PartnerOfTrickWinner is declared with the following play's choices.)
// CurSeat's card at CurCardIdx of CurSuit is a winner.
bool CurCardIsWinner();

bool FindSuitSideKingsQueenOut();

bool FindDoubletonUnderPartnerAce();

bool StrongTrumpsTwoHonourSuits();

bool FindMasterSuitToPlan();  // ChosenSuit and the defenders' lead plan

// The suit of CurSeat's card in the last trick (ChosenSuit); 0 when it
// played none there.
i32 SuitPlayedToLastTrick();

bool TrumpWouldWinTrick();

bool SecondTrumpOverOppTop();

bool WholeHoldingIsSequence();

i32 CountOppHonoursAbove(i32 rank);

// (EitherHandTrumpsAndOneSideSuit is declared with the declaring side's lead
// finders.)
bool FindSideSuitWithoutWinner();

bool FindLongSuitToUnblock();

bool CanRuffUnruffedTrick();

bool SecondTrumpBeatsOpps();

} // namespace kestrix
