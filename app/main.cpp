#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !qpa) {
        std::fprintf(stderr, "kestrix: no display found (set DISPLAY or run under a desktop session)\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrix");
    return 0;
}
