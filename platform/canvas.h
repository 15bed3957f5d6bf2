// A drawing surface in the manner of a bitmap canvas: a pen, a brush (solid
// or a pattern bitmap), a font, and the few operations the table painters use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrix {

// Colours are 0x00BBGGRR, the layout of the colour constants in the
// painters' tables (0x00FFFF is yellow).
using Color = std::uint32_t;

struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct FontSpec {
    std::string Face = "Tahoma";
    int Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    Color Colour = 0;
};

// A font by face, size in points, weight, colour and underline.
inline FontSpec MakeFont(const char* face, int size, bool bold, Color colour, bool underline = false)
{
    FontSpec f;
    f.Face = face;
    f.Size = size;
    f.Bold = bold;
    f.Underline = underline;
    f.Colour = colour;
    return f;
}

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetFont(const FontSpec& f) = 0;
    virtual void SetPenColor(Color c) = 0;
    virtual void SetPenWidth(int w) = 0;
    virtual void SetBrushColor(Color c) = 0;
    virtual void SetBrushClear(bool clear) = 0;  // text and shapes leave the background
    // Pattern brush from a bitmap of the data folder; empty name clears it.
    virtual void SetBrushPattern(std::string_view bitmapFile) = 0;

    virtual void FillRect(const Rect& r) = 0;
    virtual void Rectangle(const Rect& r) = 0;  // pen outline, brush fill
    virtual void RoundRect(const Rect& r, int rx, int ry) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Texts and file names are views: a painter passes its literals as they
    // are, and a canvas that keeps nothing copies nothing.
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
    virtual int TextWidth(std::string_view utf8) = 0;
    virtual int TextHeight(std::string_view utf8) = 0;
    // Draws a picture of the data folder (by file name) stretched into r.
    virtual void DrawPicture(std::string_view file, const Rect& r) = 0;
    virtual void CopyRect(const Rect& dst, Canvas& src, const Rect& srcRect) = 0;

    // False when nothing drawn here is seen or read (a headless run that
    // records nothing): painters then leave out the faces, pictures and
    // texts they would only have drawn. What a painter places for the game
    // (card rectangles, drawn flags) is placed either way.
    virtual bool Shows() const { return true; }
};

} // namespace kestrix
