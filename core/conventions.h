// The deal's working convention cards and the convention tests.
//
// The user's choices stay in Prefs, exactly as the preferences file holds
// them. At the start of each deal they are copied into ConvCards, and the
// bidding and play rules read and write only that copy: the game's own
// switches (a side switched to Gerber for an ace ask, the Acol notrump
// range by vulnerability) last for the deal and never reach the user's
// preferences.
//
// A convention is asked for by its key name on the card of the side now
// acting (IsConvOn) or of the other side (IsEnemyConvOn). The own card
// (North-South) holds the bytes named as the keys, the opponents' card the
// same names prefixed with Enemy. A key that names no convention is a
// programming error: it stops the program with a message.
#pragma once

#include <string_view>

#include "core/prefs.h"

namespace kestrix {

extern TPrefsRec ConvCards;

// Copies the user's preferences into the working cards (each deal's start).
void StartDealConventions();

bool IsConvOn(std::string_view key);
bool IsEnemyConvOn(std::string_view key);
bool OwnCardConvOn(std::string_view key);
bool EnemyCardConvOn(std::string_view key);

// Switches the acting side's slam conventions to Gerber, saving the old
// bytes; RestoreSlamConvs puts back what a switch saved.
void SwitchSideToGerber();
void RestoreSlamConvs();

} // namespace kestrix
