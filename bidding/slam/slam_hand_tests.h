// Hand and auction tests of the slam rules: the asker's decisions after a
// void or DOPI answer and the key-card deciders read them.
#pragma once

#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix {

// The asker's call after a void answer (a six-level suit or 5NT) and after a
// DOPI answer over interference. passNow := false at entry; done set with
// the level cell and strain, or passNow set, or neither.
void DecideAfterVoidAnswer(bool& done, bool& passNow, WideChar& strain);
void DecideAfterDOPIAnswer(bool& done, bool& passNow, WideChar& strain);
void VoidAnswerFallback(bool& done, bool& passNow, WideChar& strain);


bool FourDifferentSuitsBid();
bool WeakUnshownSuit3();
bool WeakUnshownSuit4();
bool UnshownSuitWithoutAceOrKing();
bool EnoughKingsForAgreedSuit();
// The step (0, 1, 2) of an answer in strain above the side's last call.
i32 AnswerStepAboveLastCall(WideChar strain);
bool WeakFourCardSideSuit();
bool TwoKingQueenShortSuits();
bool SideSuitWithoutAceKing3();
bool HasThreeAcesOrEquivalent();
bool HasUsefulSingleton();
bool HasTrumpJack();
bool SideMadeForcingRaise();
bool HasStrongFiveCardSuit();
// Without the trump queen the queen ask (the next step skipping the trump
// suit, stage '1'); with it six of the agreed strain, closing the sequence.
void AskQueenOrBidSix(bool& done, WideChar& strain, WideChar agreed);

} // namespace kestrix
