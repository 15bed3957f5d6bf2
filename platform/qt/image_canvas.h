// A Canvas drawn into a QImage: the back buffers and the window's own
// surface of the desktop program.
#pragma once

#include <QImage>
#include <functional>

#include "platform/canvas.h"

class QPainter;

namespace kestrix {

// Finds a file of the data folder by name, without regard to case; an empty
// string when it is not there.
using DataFileFinder = std::function<QString(const std::string&)>;

// The Qt font family that stands for a face name the table painters use.
// Asking for the card font's face adds the card font to the application's
// fonts first, when the installed platform has not done so yet.
QString FamilyForFace(const std::string& face);

class ImageCanvas : public Canvas {
public:
    // A canvas of w x h (logical pixels) kept at `pixelRatio` device pixels
    // per logical pixel, so that it shows sharp on a scaled screen. Its
    // pixels (white) are made when first drawn or read, not before.
    ImageCanvas(int w, int h, DataFileFinder finder, double pixelRatio = 1.0);

    // The picture, at the device's pixels (its devicePixelRatio says how many
    // per logical pixel).
    QImage& Image() { return Pixels(); }
    const QImage& Image() const { return Pixels(); }
    // Whether the pixels have been made yet.
    bool HasPixels() const { return !image_.isNull(); }
    // Shows what `other` shows: its pixels are shared until either canvas
    // is drawn on, which then copies them (as a copy taken now would be).
    void ShareFrom(const ImageCanvas& other) { image_ = other.Pixels(); }
    // Called after every drawing operation (the window surface repaints).
    void SetOnChange(std::function<void()> f) { onChange_ = std::move(f); }

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void SetFont(const FontSpec& f) override { font_ = f; }
    void SetPenColor(Color c) override { pen_ = c; }
    void SetPenWidth(int w) override { penWidth_ = w < 1 ? 1 : w; }
    void SetBrushColor(Color c) override
    {
        brush_ = c;
        pattern_ = QImage();
    }
    void SetBrushClear(bool clear) override { clear_ = clear; }
    void SetBrushPattern(std::string_view bitmapFile) override;

    void FillRect(const Rect& r) override;
    void Rectangle(const Rect& r) override;
    void RoundRect(const Rect& r, int rx, int ry) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) override;
    int TextHeight(std::string_view utf8) override;
    void DrawPicture(std::string_view file, const Rect& r) override;
    void CopyRect(const Rect& dst, Canvas& src, const Rect& srcRect) override;

private:
    QImage& Pixels() const;
    void Changed();
    void SetupBrush(QPainter& p) const;
    QFont CurrentFont() const;

    int w_, h_;
    double pixelRatio_;
    mutable QImage image_;  // null until first needed
    DataFileFinder finder_;
    std::function<void()> onChange_;
    FontSpec font_;
    Color pen_ = 0;
    int penWidth_ = 1;
    Color brush_ = 0xFFFFFF;
    bool clear_ = false;
    QImage pattern_;
};

QColor ToQColor(Color c);

} // namespace kestrix
