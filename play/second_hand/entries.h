// What the rules of the second hand's play of the dummy, the defenders and
// the declarer offer the other rule families and the dispatchers: the
// entries they call and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/plan_memory.h"

namespace kestrix {

// The card of a computer seat that plays second to a trick.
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

// The lowest card played of CurSuit is below the lower of the side's lowest cards there.
bool LowestPlayedBelowSideLow();

// The first side suit CurSeat holds and the dummy is void in: ChosenSuit.
bool FindSideSuitDummyVoid();

// The defenders' plan in the first side suit of CurSeat's four to the ten where the dummy holds `slot` to four cards
// below the nine.
bool PlanSuitAgainstDummyShort(i32 slot);

// The defenders' plan against a dummy doubleton below the nine where CurSeat
// holds three or more headed by the queen or better.
bool PlanSuitAgainstDummyDoubleton();

// The first side suit where CurSeat holds two or three cards headed by the
// king or ace and the dummy at most two headed below the queen: recorded in
// the defenders' plan with its mark.
bool PlanHonourSuitOverDummyShort();

// Records as the plan a side long suit with the master that runs without blocking opposite partner.
bool PlanRunUnblockedSuit();

// A ruff with a trump of ten or better in a side suit CurSeat is void in under partner's next-to-master top:
// CurCardIdx, CurSeat leads the plan.
bool PlanRuffWithTenPlusTrump();

// The seat's shortest suit, its ace gone and neither hand holding the next card of the run, becomes DevSuit.
bool NoteShortSuitAsDevSuit();

// True when one of the situations holds; in most of them the card is
// already in the cursors (CurSuit = the suit led) and WinningCard is up to
// date, in two of them no card is taken and the caller commits.
bool RuleOfElevenCardChoice();

// Partner's signal in the suit was high.
bool PartnerSignalledHigh();

// Partner's signal in the suit was low.
bool PartnerSignalledLow();

// The number CurSeat noted for CurSuit; -1 for no suit.
i32 SignalValue();

// Notes for CurSuit the declarer's length as guessed, less `offset`.
void NoteSignalValue(i32 offset);

// A count signal in the suit led: high from an even number, low from an odd one.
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

// CurSeat's singleton in ChosenSuit, a side suit, will not win a trick.
bool IsChosenSuitLosingSingleton();

// The card led to the last trick, a four to a seven, leaves partner the
// higher cards of its suit by the Rule of Eleven.
bool RuleOfElevenPlacesCards();

// The first doubleton of the seat to play (the dummy's counted lengths when
// the dummy plays, else the held ones); 0 when none.
i32 FirstCountedDoubletonSuit();

// Partner's card wins the trick and is the master of the suit.
bool PartnerWinsWithMaster();

bool TopOrWinnerIsMaster();          // CurSuit := suit led, CurCardIdx (both kept)

// CurSeat holds every card above the winning card of the suit but one.
bool HoldsAllButOneAboveWinner();

// The dummy's top card of CurSuit is below the winning card.
bool DummyTopBelowWinner();

bool LedSuitNearlyExhausted();       // CurSuit := suit led (kept)

// The suit led cannot be ruffed yet: notrump, the trumps drawn, or three cards of it played at most.
bool LedSuitSafeFromRuff();

// CurSeat and partner hold every card of CurSuit above the winning card.
bool SideHoldsAllAboveWinner();

// An opponent of CurSeat can still play a higher card of `card`'s suit.
bool OppCanBeatCard(const TCardRec& card);

// (PartnerOfTrickWinner is declared with the following play's choices.)
// CurSeat's card at CurCardIdx of CurSuit is a winner.
bool CurCardIsWinner();

// The first suit of three or more in each hand with the side's king and the queen out: ChosenSuit.
bool FindSuitSideKingsQueenOut();

// The first suit where CurSeat holds a small doubleton under partner's ace-fourth with the king and queen out:
// ChosenSuit.
bool FindDoubletonUnderPartnerAce();

// Seven trumps with five honours between the hands, and two side suits missing the jack.
bool StrongTrumpsTwoHonourSuits();

bool FindMasterSuitToPlan();  // ChosenSuit and the defenders' lead plan

// The suit of CurSeat's card in the last trick (ChosenSuit); 0 when it
// played none there.
i32 SuitPlayedToLastTrick();

// A trump of CurSeat's would win the trick now.
bool TrumpWouldWinTrick();

// CurSeat's second trump is above one opponent's top trump.
bool SecondTrumpOverOppTop();

// CurSeat's whole holding of CurSuit is one sequence, gaps of played cards allowed.
bool WholeHoldingIsSequence();

// The honours above `rank` (the jack to the king) not yet accounted for.
i32 CountOppHonoursAbove(i32 rank);

// (EitherHandTrumpsAndOneSideSuit is declared with the declaring side's lead
// finders.)
bool FindSideSuitWithoutWinner();

// A side long suit to unblock toward partner while only the left-hand opponent is out of trumps.
bool FindLongSuitToUnblock();

// CurSeat, void in the suit led, can ruff a trick no trump has won yet.
bool CanRuffUnruffedTrick();


// CurSeat is void in a side suit (ChosenSuit) where partner's top card is a
// sure winner, and partner's top two cards win in another side suit (not
// the suit CurSuit names on entry). The lead rules of the suit contracts
// read it too.
bool PartnerWinsVoidSuitAndAnother();

} // namespace kestrix
