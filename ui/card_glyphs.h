// Characters of the card font for a card's suit sign, and the picture names
// of the court cards.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// The suit sign of suit 1..4 (spades "z"/"x", hearts "X"/"Z", clubs
// "v"/"b", diamonds "/" both ways), upright or turned; ' ' for another suit.
WideChar SuitGlyph(i32 suit, bool upright);
// The suit sign of DealtHands[EvalSeat][DealCardIdx].
WideChar DealtCardSuitGlyph(bool upright);
// Picture name of a card, rank letter then suit letter ("JS" .. "KD", "AS");
// empty for a card without a picture.
std::string PictureResName(const TCardRec& card);
std::string DealtPictureResName();

} // namespace kestrix
