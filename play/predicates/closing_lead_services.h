// Tests and finders the declaring side's closing leads use: honours in the
// current suit, a three-card suit the side can cash, and a 3-3 fit headed
// by honours with the top cards out.
#pragma once

#include "core/state.h"

namespace kestrix {

// Two or more of CurSeat's top four cards of CurSuit are the jack or
// higher, no honour of the suit is played yet and partner holds two or
// more (or one more loser does not defeat the contract); not with exactly
// two such honours opposite partner's doubleton with the ten or better
// second while CurSeat holds three or more.
bool HoldsTwoHonoursInCurSuit();
// The first suit where the side holds three cards together and the
// opponents two, the side holds the master and no opponent has shown out:
// ChosenSuit.
bool FindThreeCardMasterSuit();
// The first side suit where both hands hold three cards headed by the jack
// or better, the ace, king, ten and nine all out: ChosenSuit.
bool FindThreeThreeJackHighSuit();

} // namespace kestrix
