#include <cstdio>
#include <cstdlib>

#include "shell/qt/main_window.h"

int main(int argc, char** argv)
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !qpa) {
        std::fprintf(stderr, "kestrix: no display found (set DISPLAY or run under a desktop session)\n");
        return 1;
    }
    return kestrix::RunDesktop(argc, argv);
}
