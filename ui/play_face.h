// The face of a card drawn during play (hand, trick, last trick, penalty
// pile): the corner indices in the card font, the pips or the centre pip,
// and the picture frames of the court cards and the ace of spades. Each
// painter gives its own glyph places as short text tables ("52,235" for an
// index cell, "U 73,243" or "u23,6" for an upright pip, "D .." or "i.." for
// a turned one), read by ParseSpots.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

struct GlyphSpot {
    bool Upright = true;
    int X = 0, Y = 0;
};

// The spots of one table text, held in place: a card face is laid out
// without allocating. No table has more than a ten's pips and its index,
// so the capacity is ample; spots past it are dropped.
class GlyphSpots {
public:
    static constexpr std::size_t kCapacity = 24;
    GlyphSpots() = default;
    GlyphSpots(std::initializer_list<GlyphSpot> spots)
    {
        for (const GlyphSpot& s : spots) push_back(s);
    }
    void push_back(const GlyphSpot& s)
    {
        if (n_ < kCapacity) spots_[n_++] = s;
    }
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    GlyphSpot& operator[](std::size_t i) { return spots_[i]; }
    const GlyphSpot& operator[](std::size_t i) const { return spots_[i]; }
    GlyphSpot* begin() { return spots_.data(); }
    GlyphSpot* end() { return spots_.data() + n_; }
    const GlyphSpot* begin() const { return spots_.data(); }
    const GlyphSpot* end() const { return spots_.data() + n_; }

private:
    std::array<GlyphSpot, kCapacity> spots_{};
    std::size_t n_ = 0;
};

// Reads the spots of a table text; a malformed entry is skipped.
GlyphSpots ParseSpots(std::string_view text);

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
void DrawFaceGlyphs(Canvas& c, const TCardRec& card, int ox, int oy, const GlyphSpots& index,
                    const GlyphSpots& pips, const FaceSizes& sizes);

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
