// Tests and pickers the discard search of the low-card rules asks about
// its candidate card: the suits a seat keeps, the signal it may give, the
// winners it holds beside the candidate. Each reads CurSeat (the seat to
// play) and restores the cursors it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat holds CurSuit and exactly one other suit, of which a single card:
// that suit; else 0.
i32 SingletonBesideCurSuit();
// From the second card of CurSuit (the long fit) with a lone card beside
// it; not when the second card goes beside two top winners and a lone card
// short of the master.
bool TwoSuitDiscardCheck();
// The declaring side's lone card beside CurSuit touches partner's top card
// there, unless one of the two hands already holds the suit's winner with
// length.
bool TouchingTopWithPartner();
// Unless `keepCurSuit`, CurSuit := ChosenSuit first. A defender whose card
// at the cursors is a winner in a suit the dummy holds (or is void in with
// trumps out): DiscardSuit := CurSuit, true. Otherwise DiscardSuit is
// dropped when it named CurSuit.
bool DiscardIsWinnerCheck(bool keepCurSuit);
// CurSeat holds two suits and in each the dummy holds cards below its top.
bool SecondCardSignalCheck();
// A suit contract with the dummy out of trumps: the dummy's singleton
// master suit among its two suits is the suit to keep (CurSuit left there),
// or the dummy's one suit is one of CurSeat's two and not CurSuit.
bool DummyVoidTrumpsTwoSuitPick();
// Of the pair, CurSuit holds a master without two top winners while the
// other holds the master with two.
bool OtherSuitHasTwoTopWinners(i32 a, i32 b);
// The candidate at CurCardIdx sits just below a run of top cards the side
// and the played cards make, so keeping it gains nothing.
bool KeepCandidateSuitCheck();
// CurSeat holds king and one more of CurSuit and the ace is still out.
bool KeepTopTrickSuit();
// With CurSuit and one other suit held, the other one is a side long suit
// whose lowest card ranks below CurSeat's top of CurSuit while partner
// holds CurSuit and its top there is no winner: CurSuit := the other suit
// (left there) and ChosenSuit, true. `suit` := CurSuit on entry.
bool AltSuitForSolid(i32& suit);
// The first suit other than trumps and `exceptSuit` with three or more
// cards under CurSeat's master, partner's top no sure winner, and a low
// card the seven or lower.
bool SideHoldsTwoTopTricks(i32 exceptSuit);
// The first side suit marked long for the side with a lowest card below
// the ten: ChosenSuit (and ChosenCardIdx). CurSuit and CurCardIdx restored.
bool KeepsSecondDiscard();
// Partner wins or will win the trick in the suit led and the side's tricks
// with one more make the contract.
bool PartnerWinsAndSideHasTricks();
// In the suit of the pair other than CurSuit, a long suit of the side with
// ace, king and queen, CurSeat's top sits above partner's shorter holding.
bool LongSuitUnblockedHigh(i32 a, i32 b);
// The suit (not CurSuit) whose lowest card is lowest: ChosenSuit, CurSuit
// and CurCardIdx set.
bool LowestCardOfOtherSuits();
// The first side suit other than CurSuit with CurSeat's master and two or
// more cards that the opponents still hold: ChosenSuit.
bool FindMasterSuitWithLength();
// A low signal card of ChosenSuit under the jack or higher moved up to a
// middle spot card (CurCardIdx).
void RaiseSignalSpot();
// The first suit not headed by the ace with the jack or higher second and
// not led: ChosenSuit.
bool FindUnledHonourSuit();
// The signal card of CurSuit; the cursors back when it does not decide.
void TryChooseSignalCard(bool& Done);
// One of CurSeat's top three cards of CurSuit is the ten, jack or queen.
bool HasTenToQueenInTopThree();
// CurSeat's fourth card of CurSuit under the jack, in the dummy's long suit
// headed by a queen or higher second card.
bool JackFourthUnderDummyLongSuit();
// A finesse toward partner in CurSuit and a cashing suit elsewhere.
bool FinesseAndCashElsewhere();
// Partner's long suit that can be set up or is headed by the master, where
// CurSeat is void.
bool PartnerLongSuitEntry();
// CurSeat's and partner's top cards of CurSuit touch and win.
bool SideTopsTouchAndWin();
// The side's ace-king suit decides between `suit` and DiscardSuit:
// ChosenSuit and the alternative plan set.
bool KeepReserveCheck(i32 suit);
// Another suit CurSeat holds that is all accounted for: ChosenSuit and
// CurCardIdx (the last such suit).
bool DefenderKeptSuitCheck();
// The defender's one suit held while the dummy is void in it: ChosenSuit.
bool DefenderKeepPairCheck();
// A suit (not trumps, not ChosenSuit) all accounted for where CurSeat's top
// beats the dummy's and its second card is below the dummy's: ChosenSuit.
bool DefenderPairTest();
// King or ace over the queen second, four or more cards and the third the
// nine or lower: ChosenSuit.
bool FindTopQueenSecondSuit();
// KeepsSecondDiscard holds and three suits are void or a master singleton.
bool ThreeSuitsVoidOrMasterSingleton();
// CurSeat's top beats the dummy's top in the dummy's only suit.
bool BeatDummyTopInOnlySuit();
// In the suit of the pair other than CurSuit, CurSeat's master with partner
// holding the suit, and a side long suit or a touching second card.
bool MasterTouchingInSuit(i32 a, i32 b);
// Cards of CurSuit still out and partner's top there no sure winner.
bool SuitOutstandingNoPartnerWinner();

} // namespace kestrix
