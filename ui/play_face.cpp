#include "ui/play_face.h"

#include <cctype>

#include "ui/card_glyphs.h"
#include "platform/data_files.h"
#include "ui/card_faces.h"

namespace kestrix {

GlyphSpots ParseSpots(std::string_view text)
{
    GlyphSpots out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto readInt = [&](int& v) {
        while (i < n && text[i] == ' ') ++i;
        bool neg = false;
        if (i < n && text[i] == '-') neg = true, ++i;
        if (i >= n || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) v = v * 10 + (text[i++] - '0');
        if (neg) v = -v;
        return true;
    };
    while (i < n) {
        const char ch = text[i];
        if (ch == ' ' || ch == ';' || ch == ',') {
            ++i;
            continue;
        }
        GlyphSpot s;
        if (ch == 'u' || ch == 'U') s.Upright = true, ++i;
        else if (ch == 'i' || ch == 'I' || ch == 'd' || ch == 'D') s.Upright = false, ++i;
        else if (ch != '-' && !std::isdigit(static_cast<unsigned char>(ch))) {
            ++i;
            continue;
        }
        if (!readInt(s.X)) continue;
        while (i < n && text[i] == ' ') ++i;
        if (i >= n || text[i] != ',') continue;
        ++i;
        if (!readInt(s.Y)) continue;
        out.push_back(s);
    }
    return out;
}

char RankGlyph(i32 rank, bool upright)
{
    static const char up[13] = {'2', '3', '4', '5', '6', '7', '8', '9', ']', 'J', 'Q', 'K', 'A'};
    static const char turned[13] = {'@', '#', '$', '%', '^', '&', '*', '(', '[', 'j', 'q', 'k', 'a'};
    if (rank < 1 || rank > 13) return ' ';
    return upright ? up[rank - 1] : turned[rank - 1];
}

FontSpec CardGlyphFont(int size, bool bold, i32 suit)
{
    FontSpec f;
    f.Face = "QeltorF";
    f.Size = size;
    f.Bold = bold;
    f.Colour = (suit == 2 || suit == 4) ? kCardRed : kCardBlack;
    return f;
}

bool HasPicture(const TCardRec& card) { return !PictureResName(card).empty(); }

void DrawFaceGlyphs(Canvas& c, const TCardRec& card, int ox, int oy, const GlyphSpots& index,
                    const GlyphSpots& pips, const FaceSizes& sizes)
{
    if (card.Rank < 1 || card.Rank > 13 || index.size() < 4 || !c.Shows()) return;
    const bool rankBold = card.Rank != 9;  // the ten's index is regular
    auto glyph = [&](char ch, const GlyphSpot& s) { c.TextOut(ox + s.X, oy + s.Y, std::string_view(&ch, 1)); };
    c.SetBrushClear(true);
    c.SetFont(CardGlyphFont(sizes.Index, rankBold, card.Suit));
    glyph(RankGlyph(card.Rank, true), index[0]);
    c.SetFont(CardGlyphFont(sizes.Index, false, card.Suit));
    glyph(SuitGlyph(card.Suit, true), index[1]);
    c.SetFont(CardGlyphFont(sizes.Index, rankBold, card.Suit));
    glyph(RankGlyph(card.Rank, false), index[2]);
    c.SetFont(CardGlyphFont(sizes.Index, false, card.Suit));
    glyph(SuitGlyph(card.Suit, false), index[3]);
    if (!HasPicture(card)) {
        c.SetFont(CardGlyphFont(card.Rank == 13 ? sizes.Centre : sizes.Pip, false, card.Suit));
        for (const GlyphSpot& p : pips) glyph(SuitGlyph(card.Suit, p.Upright), p);
    }
    c.SetBrushClear(false);
}

bool PictureSize(const std::string& name, int& w, int& h)
{
    w = h = 0;
    if (name.empty() || !DataBitmapSize(name + ".bmp", w, h)) return false;
    return w > 0 && h > 0;
}

void DrawFramedPicture(Canvas& c, const std::string& name, const Rect& frame, int inset, bool scaled)
{
    c.SetBrushPattern("");
    c.SetBrushColor(kCardBlack);
    c.FillRect(frame);
    const Rect inner{frame.Left + inset, frame.Top + inset, frame.Right - inset, frame.Bottom - inset};
    c.DrawPicture(name + (scaled ? ".svg" : ".bmp"), inner);
    c.SetBrushColor(0xFFFFFF);
}

void DrawCardOutline(Canvas& c, const Rect& r, int corner, Color fill)
{
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetPenWidth(1);
    c.SetPenColor(kCardBlack);
    c.SetBrushColor(fill);
    c.RoundRect(r, corner, corner);
}

void DrawCardBackInside(Canvas& c, const Rect& r, int bandX, int bandY, int inner)
{
    Rect band{r.Left + bandX, r.Top + bandY, r.Right - bandX, r.Bottom - bandY};
    c.SetBrushPattern("");
    c.SetBrushColor(kCardBlack);
    c.FillRect(band);
    Rect pattern{band.Left + inner, band.Top + inner, band.Right - inner, band.Bottom - inner};
    c.SetBrushPattern("CDBACK.bmp");
    c.FillRect(pattern);
    c.SetBrushPattern("");
    c.SetBrushColor(0xFFFFFF);
}

} // namespace kestrix
