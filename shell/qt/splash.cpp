#include "shell/qt/splash.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "core/prefs.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "platform/qt/image_canvas.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

class SplashWindow : public QWidget {
public:
    SplashWindow(QWidget* owner, int w, int h, bool small)
        : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), small_(small)
    {
        setFixedSize(w, h);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setEnabled(false);  // takes no input
        if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        p.fillRect(r, small_ ? QColor(Qt::white) : QColor(22, 110, 45));
        p.setPen(QPen(small_ ? QColor(120, 120, 120) : QColor(232, 192, 32), 4));
        p.drawRect(r.adjusted(2, 2, -3, -3));
        QFont title(QStringLiteral("Liberation Serif"));
        title.setBold(true);
        title.setPixelSize(r.height() / 4);
        p.setFont(title);
        p.setPen(small_ ? QColor(0, 0, 128) : QColor(255, 255, 255));
        p.drawText(r.adjusted(0, 0, 0, -r.height() / 3), Qt::AlignCenter, QStringLiteral("Kestrix"));
        QFont suits(FamilyForFace("QeltorF"));
        suits.setPixelSize(r.height() / 6);
        p.setFont(suits);
        const QString signs[4] = {QStringLiteral("z"), QStringLiteral("X"), QStringLiteral("v"), QStringLiteral("/")};
        const QColor colours[4] = {Qt::black, QColor(170, 0, 0), Qt::black, QColor(170, 0, 0)};
        const int cell = r.width() / 6;
        for (int i = 0; i < 4; ++i) {
            p.setPen(small_ ? colours[i] : (i % 2 ? QColor(255, 120, 120) : QColor(255, 255, 255)));
            p.drawText(QRect(cell * (i + 1), r.height() * 11 / 20, cell, r.height() / 4), Qt::AlignCenter, signs[i]);
        }
        QFont line(QStringLiteral("DejaVu Sans"));
        line.setPixelSize(std::max(10, r.height() / 18));
        p.setFont(line);
        p.setPen(small_ ? QColor(60, 60, 60) : QColor(230, 230, 230));
        p.drawText(r.adjusted(0, 0, 0, -8), Qt::AlignBottom | Qt::AlignHCenter,
                   QStringLiteral("Rubber bridge: you sit South"));
    }

private:
    bool small_;
};

double SplashScale(int h)
{
    if (h >= 1200) return h / 480.0;
    if (h >= 1024) return h / 600.0;
    return 1.0;
}

void Finish(QWidget* w)
{
    w->close();
    delete w;
    QCoreApplication::processEvents();
}

} // namespace

void ShowSplash(QWidget* owner)
{
    const double k = SplashScale(Plat().ScreenHeight());
    auto* w = new SplashWindow(owner, static_cast<int>(486 * k), static_cast<int>(293 * k), false);
    w->show();
    w->repaint();
    const bool sound = Prefs.SoundF && JustStartedF;
    if (sound) Plat().PlaySoundFile("WAVE_1.WAV");
    Plat().Sleep(400);
    if (sound) Plat().PlaySoundFile("WAVE_2.WAV");
    Plat().Sleep(1400);
    Finish(w);
}

void ShowSmallSplash(QWidget* owner)
{
    const int h = Plat().ScreenHeight();
    const double k = (LargeScreen || h >= 769) ? h / 600.0 : 1.0;
    auto* w = new SplashWindow(owner, static_cast<int>(341 * k), static_cast<int>(137 * k), true);
    w->show();
    w->repaint();
    Plat().Sleep(3500);
    Finish(w);
}

} // namespace kestrix
