// The face of a card drawn during play (hand, trick, last trick, penalty
// pile): the corner indices in the card font, the pips or the centre pip,
// and the picture frames of the court cards and the ace of spades. Each
// painter gives its own glyph places as short text tables ("52,235" for an
// index cell, "U 73,243" or "u23,6" for an upright pip, "D .." or "i.." for
// a turned one), read by ParseSpots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

struct GlyphSpot {
    bool Upright = true;
    int X = 0, Y = 0;
};

// Reads the spots of a table text; a malformed entry is skipped.
std::vector<GlyphSpot> ParseSpots(std::string_view text);

// The card-font index of a rank (1 two .. 13 ace), upright or turned.
char RankGlyph(i32 rank, bool upright);

// Font of the card font in a size, bold or not, coloured by the suit
// (hearts and diamonds dark red, spades and clubs black).
FontSpec CardGlyphFont(int size, bool bold, i32 suit);

// The layout's three card-font sizes of one painter family.
struct FaceSizes {
    int Index, Pip, Centre;
};

// Draws the four corner glyphs (`index`: upright rank, upright suit sign,
// turned rank, turned suit sign) and then the pips (or, for an ace, the
// one centre pip) of `card`, each at (ox + x, oy + y). The ten's index is
// regular, every other rank's rank glyphs bold; suit signs and pips are
// regular. Court cards and the ace of spades get no pips: their picture is
// the caller's.
void DrawFaceGlyphs(Canvas& c, const TCardRec& card, int ox, int oy, const std::vector<GlyphSpot>& index,
                    const std::vector<GlyphSpot>& pips, const FaceSizes& sizes);

// True for the cards that show a picture (jacks, queens, kings, ace of
// spades).
bool HasPicture(const TCardRec& card);

// Size of a picture's bitmap, false when it is missing or empty.
bool PictureSize(const std::string& name, int& w, int& h);

// Fills r black, then draws the picture `name` stretched into r inset by
// `inset` pixels (the drawing in the medium and large layouts, the bitmap
// at its own size in the small one).
void DrawFramedPicture(Canvas& c, const std::string& name, const Rect& frame, int inset, bool scaled);

// The white card outline with its corner ellipse.
void DrawCardOutline(Canvas& c, const Rect& r, int corner, Color fill = 0xFFFFFF);

// A card back: a black band inset (bandX, bandY) from r and the back
// pattern inset a further `inner` inside it.
void DrawCardBackInside(Canvas& c, const Rect& r, int bandX, int bandY, int inner);

} // namespace kestrix
