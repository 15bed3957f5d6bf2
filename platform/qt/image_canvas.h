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
QString FamilyForFace(const std::string& face);

class ImageCanvas : public Canvas {
public:
    // A canvas of w x h (logical pixels) kept at `pixelRatio` device pixels
    // per logical pixel, so that it shows sharp on a scaled screen.
    ImageCanvas(int w, int h, DataFileFinder finder, double pixelRatio = 1.0);

    // The picture, at the device's pixels (its devicePixelRatio says how many
    // per logical pixel).
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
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
    void Changed();
    void SetupBrush(QPainter& p) const;
    QFont CurrentFont() const;

    int w_, h_;
    QImage image_;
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
