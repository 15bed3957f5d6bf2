// Convention tests: a convention is asked for by its key name on the card of
// the side now acting (IsConvOn) or of the other side (IsEnemyConvOn). The
// own card (North-South) holds the bytes named as the keys, the opponents'
// card the same names prefixed with Enemy.
#pragma once

#include <string_view>

namespace kestrix {

bool IsConvOn(std::string_view key);
bool IsEnemyConvOn(std::string_view key);
bool OwnCardConvOn(std::string_view key);
bool EnemyCardConvOn(std::string_view key);

// Switches the acting side's slam conventions to Gerber, saving the old
// bytes; RestoreSlamConvs puts back what a switch saved.
void SwitchSideToGerber();
void RestoreSlamConvs();

} // namespace kestrix
