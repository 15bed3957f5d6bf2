#include "ui/window_scale.h"

#include "platform/platform.h"
#include "ui/table_layout.h"

namespace kestrix {

double ScaleByHeight()
{
    const int h = Plat().ScreenHeight();
    if (h <= 0) return 1.0;
    if (MediumScreen || LargeScreen || (h >= 768 && h < 1200)) return h / 600.0;
    if (h >= 1200) return h / 480.0;
    return 1.0;
}

double ScaleByHeight600()
{
    const int h = Plat().ScreenHeight();
    if (h > 0 && (MediumScreen || LargeScreen || h >= 768)) return h / 600.0;
    return 1.0;
}

double ScaleByWidth()
{
    const int w = Plat().ScreenWidth();
    if (w >= 1600) return w / 640.0;
    if (w >= 1024) return w / 800.0;
    return 1.0;
}

} // namespace kestrix
