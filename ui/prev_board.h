// The Previous Board window's picture: the board played before the current
// one, its four hands in compass order, its vulnerability and its auction
// in four columns, painted from the state handed in at every paint.
#pragma once

#include "core/auction_record.h"
#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

// What the window shows of the board.
struct PrevBoardView {
    const Arr<Arr<TCardRec, 1, 13>, 1, 4>* Hands = nullptr;  // [seat][card], rank and suit used
    i32 Dealer = 0;
    bool VulNS = false, VulEW = false;
    const CallList* Calls = nullptr;
};

// The window's colour, a light apricot.
inline constexpr Color kPrevBoardColour = 0x9FD1FE;

// Client size: 440 x 474, scaled by the screen height over 600 unless the
// screen has fewer than 768 lines and neither layout flag is set.
void PrevBoardWindowSize(int& w, int& h);

// The whole picture: column headers, auction, hands, suit symbols and,
// when either side was vulnerable, the vulnerability mark.
void PaintPrevBoardWindow(Canvas& c, const PrevBoardView& board);
void DrawPrevBoardAuction(Canvas& c, const PrevBoardView& board);
void DrawPrevBoardHands(Canvas& c, const PrevBoardView& board);
void DrawPrevBoardSuitSymbols(Canvas& c);
void DrawPrevBoardVul(Canvas& c, const PrevBoardView& board);

} // namespace kestrix
