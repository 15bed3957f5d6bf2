// Placeholders: each test answers false and each decider decides nothing
// until the slam hand tests are written.
#include "bidding/slam/slam_hand_tests.h"

namespace kestrix {

void DecideAfterVoidAnswer(bool&, bool& passNow, WideChar&) { passNow = false; }
void DecideAfterDOPIAnswer(bool&, bool& passNow, WideChar&) { passNow = false; }
void VoidAnswerFallback(bool&, bool&, WideChar&) {}
bool FourDifferentSuitsBid() { return false; }
bool WeakUnshownSuit3() { return false; }
bool WeakUnshownSuit4() { return false; }
bool UnshownSuitWithoutAceOrKing() { return false; }
bool EnoughKingsForAgreedSuit() { return false; }
i32 AnswerStepAboveLastCall(WideChar) { return 0; }
bool WeakFourCardSideSuit() { return false; }
bool TwoKingQueenShortSuits() { return false; }
bool SideSuitWithoutAceKing3() { return false; }
bool HasThreeAcesOrEquivalent() { return false; }
bool HasUsefulSingleton() { return false; }
bool HasTrumpJack() { return false; }
bool SideMadeForcingRaise() { return false; }
bool HasStrongFiveCardSuit() { return false; }
void AskQueenOrBidSix(bool&, WideChar&, WideChar) {}

} // namespace kestrix
