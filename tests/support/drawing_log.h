// A canvas that keeps every drawing operation with its place, pen, brush and
// font, so tests can ask what was drawn where.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/headless_platform.h"

namespace kestrix::testing {

struct DrawnText {
    int X = 0, Y = 0;
    std::string Text;
    FontSpec Font;
};

struct DrawnLine {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int PenWidth = 1;
    Color Pen = 0;
};

struct DrawnShape {
    enum class Kind { Fill, Rectangle, Round } Type = Kind::Fill;
    Rect R;
    int Rx = 0, Ry = 0;
    Color Brush = 0;
    bool Clear = false;
};

class DrawingLog : public Canvas {
public:
    DrawingLog(int w = 1280, int h = 1024) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void SetFont(const FontSpec& f) override { font_ = f; }
    void SetPenColor(Color c) override { pen_ = c; }
    void SetPenWidth(int w) override { penWidth_ = w; }
    void SetBrushColor(Color c) override { brush_ = c; }
    void SetBrushClear(bool clear) override { clear_ = clear; }
    void SetBrushPattern(std::string_view) override {}
    void FillRect(const Rect& r) override { shapes.push_back({DrawnShape::Kind::Fill, r, 0, 0, brush_, false}); }
    void Rectangle(const Rect& r) override
    {
        shapes.push_back({DrawnShape::Kind::Rectangle, r, 0, 0, brush_, clear_});
    }
    void RoundRect(const Rect& r, int rx, int ry) override
    {
        shapes.push_back({DrawnShape::Kind::Round, r, rx, ry, brush_, clear_});
    }
    void Line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, penWidth_, pen_}); }
    void TextOut(int x, int y, std::string_view s) override { texts.push_back({x, y, std::string(s), font_}); }
    int TextWidth(std::string_view s) override { return static_cast<int>(s.size()) * font_.Size * 2 / 3; }
    int TextHeight(std::string_view) override { return font_.Size * 4 / 3; }
    void DrawPicture(std::string_view, const Rect&) override {}
    void CopyRect(const Rect&, Canvas&, const Rect&) override {}

    void Clear()
    {
        texts.clear();
        lines.clear();
        shapes.clear();
    }
    // The texts equal to s, in drawing order.
    std::vector<DrawnText> TextsOf(const std::string& s) const
    {
        std::vector<DrawnText> out;
        for (const auto& t : texts)
            if (t.Text == s) out.push_back(t);
        return out;
    }
    std::optional<DrawnText> FindText(const std::string& s) const
    {
        for (const auto& t : texts)
            if (t.Text == s) return t;
        return std::nullopt;
    }
    // A horizontal line at y, if one was drawn.
    std::optional<DrawnLine> HorizontalAt(int y) const
    {
        for (const auto& l : lines)
            if (l.Y1 == y && l.Y2 == y) return l;
        return std::nullopt;
    }
    std::vector<std::string> Strings() const
    {
        std::vector<std::string> out;
        for (const auto& t : texts) out.push_back(t.Text);
        return out;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnShape> shapes;

private:
    int w_, h_;
    FontSpec font_;
    Color pen_ = 0, brush_ = 0xFFFFFF;
    int penWidth_ = 1;
    bool clear_ = false;
};

// A headless platform whose back buffer and window canvas keep their
// drawing. Install it with UseDrawingPlatform.
class DrawingPlatform : public HeadlessPlatform {
public:
    DrawingPlatform(int w, int h) : HeadlessPlatform(1, w, h), back(w, h), window(w, h) {}
    Canvas& BackBuffer() override { return back; }
    Canvas& WindowCanvas() override { return window; }
    DrawingLog back, window;
};

inline DrawingPlatform& UseDrawingPlatform(int w = 1024, int h = 768)
{
    auto p = std::make_unique<DrawingPlatform>(w, h);
    DrawingPlatform& ref = *p;
    SetPlatform(std::move(p));
    return ref;
}

} // namespace kestrix::testing
