// The faces of the dealt-hand cards: corner indices and pips in the card
// font, centre pips of the aces, and the pictures of the court cards and the
// ace of spades. Each painter draws DealtHands[EvalSeat][DealCardIdx] on the
// back buffer from the glyph origin once the outline is drawn.
#pragma once

#include "core/state.h"

namespace kestrix {

void DrawDealtTwo();
void DrawDealtThree();
void DrawDealtFour();
void DrawDealtFive();
void DrawDealtSix();
void DrawDealtSeven();
void DrawDealtEight();
void DrawDealtNine();
void DrawDealtTen();
void DrawDealtJack(TCardRec& scratch);
void DrawDealtQueen(TCardRec& scratch);
void DrawDealtKing(TCardRec& scratch);
void DrawDealtAce(TCardRec& scratch);

// The picture of the current dealt card, in the frame of `scratch`: a
// bitmap at its own size in the small layout, the drawing stretched in the
// others.
void DrawDealtPicture(TCardRec& scratch);
void DrawDealtPictureScaled(TCardRec& scratch);

// Card colours: hearts and diamonds dark red, spades and clubs black.
inline constexpr std::uint32_t kCardRed = 0x0000AA;
inline constexpr std::uint32_t kCardBlack = 0x000000;

} // namespace kestrix
