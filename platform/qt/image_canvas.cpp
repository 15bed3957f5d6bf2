#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace kestrix {

QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString FamilyForFace(const std::string& face)
{
    QString f = QString::fromStdString(face).toLower();
    if (f == "qeltorf") {
        if (HasPlatform())
            if (auto* plat = dynamic_cast<QtPlatform*>(&Plat())) plat->EnsureCardFont();
        return QStringLiteral("QeltorF");
    }
    if (f == "arial") return QStringLiteral("Liberation Sans");
    if (f == "times new roman") return QStringLiteral("Liberation Serif");
    // Tahoma, MS Sans Serif and anything else.
    return QStringLiteral("DejaVu Sans");
}

ImageCanvas::ImageCanvas(int w, int h, DataFileFinder finder, double pixelRatio)
    : w_(w > 0 ? w : 1), h_(h > 0 ? h : 1), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0), finder_(std::move(finder))
{
}

QImage& ImageCanvas::Pixels() const
{
    // A screen-sized buffer nobody has drawn on yet costs no memory: the
    // second back buffer, say, is only drawn on by some animations.
    if (image_.isNull()) {
        const double r = pixelRatio_;
        image_ = QImage(static_cast<int>(std::ceil(w_ * r)), static_cast<int>(std::ceil(h_ * r)), QImage::Format_RGB32);
        image_.setDevicePixelRatio(r);
        image_.fill(Qt::white);
    }
    return image_;
}

void ImageCanvas::Changed()
{
    if (onChange_) onChange_();
}

void ImageCanvas::SetBrushPattern(std::string_view bitmapFile)
{
    pattern_ = QImage();
    if (bitmapFile.empty() || !finder_) return;
    QString path = finder_(std::string(bitmapFile));
    if (!path.isEmpty()) pattern_.load(path);
}

QFont ImageCanvas::CurrentFont() const
{
    QFont f(FamilyForFace(font_.Face));
    // Point sizes are for a 96-DPI screen.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font_.Size * 96.0 / 72.0))));
    f.setBold(font_.Bold);
    f.setItalic(font_.Italic);
    f.setUnderline(font_.Underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void ImageCanvas::SetupBrush(QPainter& p) const
{
    if (clear_) p.setBrush(Qt::NoBrush);
    else if (!pattern_.isNull()) p.setBrush(QBrush(pattern_));
    else p.setBrush(ToQColor(brush_));
}

static QRect ToQRect(const Rect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

void ImageCanvas::FillRect(const Rect& r)
{
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QPainter p(&Pixels());
    if (!pattern_.isNull()) p.fillRect(ToQRect(r), QBrush(pattern_));
    else p.fillRect(ToQRect(r), ToQColor(brush_));
    p.end();
    Changed();
}

void ImageCanvas::Rectangle(const Rect& r)
{
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QPainter p(&Pixels());
    SetupBrush(p);
    p.setPen(QPen(ToQColor(pen_), penWidth_));
    // The outline lies inside the rectangle, right and bottom exclusive.
    p.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    p.end();
    Changed();
}

void ImageCanvas::RoundRect(const Rect& r, int rx, int ry)
{
    if (r.Width() <= 0 || r.Height() <= 0) return;
    QPainter p(&Pixels());
    p.setRenderHint(QPainter::Antialiasing, true);
    SetupBrush(p);
    p.setPen(QPen(ToQColor(pen_), penWidth_));
    // rx, ry give the corner ellipse's width and height.
    p.drawRoundedRect(QRectF(r.Left + 0.5, r.Top + 0.5, r.Width() - 1.0, r.Height() - 1.0), rx / 2.0, ry / 2.0);
    p.end();
    Changed();
}

void ImageCanvas::Line(int x1, int y1, int x2, int y2)
{
    QPainter p(&Pixels());
    p.setPen(QPen(ToQColor(pen_), penWidth_));
    p.drawLine(x1, y1, x2, y2);
    p.end();
    Changed();
}

void ImageCanvas::TextOut(int x, int y, std::string_view utf8)
{
    QPainter p(&Pixels());
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f = CurrentFont();
    p.setFont(f);
    p.setPen(ToQColor(font_.Colour));
    QFontMetrics fm(f);
    // (x, y) is the top-left corner of the text's cell.
    p.drawText(QPoint(x, y + fm.ascent()), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    p.end();
    Changed();
}

int ImageCanvas::TextWidth(std::string_view utf8)
{
    return QFontMetrics(CurrentFont()).horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int ImageCanvas::TextHeight(std::string_view) { return QFontMetrics(CurrentFont()).height(); }

void ImageCanvas::DrawPicture(std::string_view file, const Rect& r)
{
    if (!finder_ || r.Width() <= 0 || r.Height() <= 0) return;
    QString path = finder_(std::string(file));
    if (path.isEmpty()) return;
    QPainter p(&Pixels());
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        if (svg.isValid()) svg.render(&p, QRectF(ToQRect(r)));
    } else {
        QImage img(path);
        if (!img.isNull()) p.drawImage(ToQRect(r), img);
    }
    p.end();
    Changed();
}

void ImageCanvas::CopyRect(const Rect& dst, Canvas& src, const Rect& srcRect)
{
    auto* other = dynamic_cast<ImageCanvas*>(&src);
    if (!other) return;
    QPainter p(&Pixels());
    // The source rectangle in the other picture's own pixels.
    const double r = other->Pixels().devicePixelRatio();
    const QRectF from(srcRect.Left * r, srcRect.Top * r, srcRect.Width() * r, srcRect.Height() * r);
    p.drawImage(QRectF(ToQRect(dst)), other->Pixels(), from);
    p.end();
    Changed();
}

} // namespace kestrix
