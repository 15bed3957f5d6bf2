// The end of a hand: the last trick stored, honours credited, the hand
// scored, the dealt hands put back, and the hand-result or end-of-rubber
// window.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

extern bool HandWonByNSF;
extern bool BoardVulNS, BoardVulEW;
extern i32 RubberPointsNS, RubberPointsEW;


// The score of the hand just ended: the side that scored it (1 North-South,
// 2 East-West, 0 none) and the points it got for it below and above the
// line, honours and the rubber bonus apart.
extern i32 LastDealScoreSide, LastDealScorePoints;

void EndOfHand();
void ScoreHonours();
bool HasFiveTrumpHonours(i32 seat);
bool HasFourTrumpHonours(i32 seat);
bool HasFourAces(i32 seat);

// The seat's dealt hand put back into Hands (and the display copy for North
// and South); the seat becomes the seat to act.
void RestoreDealtHand(i32 seat);
void RestoreNorthHand();
void RestoreEastHand();
void RestoreSouthHand();
void RestoreWestHand();
void CopyBidHandToHands();
void CopyBidHandToTableCards();

// The result windows (their buttons set the flags that end or repeat the
// deal).
void ShowHandResultWindow();
void ShowRubberResultWindow();
// The texts the hand-result window shows: the main line and the second line.
void HandResultTexts(std::string& main, std::string& second);

} // namespace kestrix
