// Suit finders, card pickers and the routines that end a decision of the
// low-card and discard rules: the cascade of a seat that does not try to
// win the trick, and the discard choice. The routines that end a decision
// leave the card in the cursors and in ChosenSuit / ChosenCardIdx; the
// commit point of the deal flow works out the trick's winner as it plays
// the card.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Finders and tests ----
// The dummy's singleton master of FindDummySingletonMaster, not AvoidSuit,
// where CurSeat's second card does not become master and the dummy has no
// other master: CurSuit is left on it.
bool DummyLoneSingletonMaster();
bool FindTwoTopHonoursSuit();         // CurSuit not touched
bool FindOppsVoidSuitNoMaster();
bool FindAceQueenJackSuitKingOut();
// The last suit (not the suit led, `excludeSuit` or CurSuit) where the
// dummy, as long as BidSeat, holds the higher top two cards.
bool FindSuitDummyTopTwoHigher(i32 excludeSuit);
bool FindSuitDummySecondHigher();
bool FindSharedSuitOneMaster();
// Partner's first cards of CurSuit encouraged (high-low, or low with
// reverse signals).
bool PartnerSignalledEncourage();
// The first side suit (S, H, D, C) BidSeat holds two or more longer than
// the dummy; 0 when none.
i32 SuitLongerThanDummy();
// A fresh side suit of six cards at most where the side's top cards are the
// ace and the king over low cards.
bool FindFreshSuitPartnerAceKing();
// A long suit without the master beside two suits of winners: true with
// ChosenSuit on the long suit and CurSuit on the winners' suit, and a lead
// plan noted unless the defence is already beaten.
bool LongSuitLacksMasterBesideWinners();
// The first other suit CurSeat holds becomes ChosenSuit; true when
// partner's top card there is higher.
bool FindOtherSuitPartnerTopHigher();

// ---- Pickers and markers ----
// A low card of ChosenSuit under a jack or higher is exchanged for a spot
// from the six up (CurCardIdx).
void ChooseSpotCardUnderHonour();
// DiscardSuit := the last suit partner showed out of where CurSeat's
// masters are all the cards still out.
void MarkSuitAllWinnersPartnerOut();
// With two suits left, the second card of the suit whose master CurSeat can
// cash while the other suit makes the contract: CurSuit, CurCardIdx := 2.
bool ChooseTwoSuitEndingCard();
// The suits the discards must keep guarded: the opponents' suit after their
// strong opening, and CurSeat's honours still counted down.
void MarkSuitsToGuard(bool& guardS, bool& guardH, bool& guardD, bool& guardC);

// ---- Commit routines ----
// Ends the decision with the card at the cursors (on the declaring side's
// eleventh card, a suit partner's top card beats is preferred): Done set,
// ChosenSuit and ChosenCardIdx from the cursors.
void FinishDiscardWithSecondCard(bool& Done);
void RestoreLedMarksAndFinish(bool markS, bool markH, bool markD, bool markC, bool& Done);
void CommitTwoSuitDiscard(i32 savedSuit, bool markS, bool markH, bool markD, bool markC, bool& Done, bool& topCardF);
// By DiscardSuit: 1 sets s := 1, 2 h := 2, 3 c := 3, 4 d := 4.
void ExcludeDiscardSuitFlag(i32& s, i32& h, i32& c, i32& d);
// A defender clears all four; the declaring side all but KeepSuit's.
void ClearExclusionsButKeepSuit(i32& s, i32& h, i32& c, i32& d);

} // namespace kestrix
