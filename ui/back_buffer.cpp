#include "ui/back_buffer.h"

#include "platform/platform.h"

namespace kestrix {

int ReadAppliedDPI()
{
    return HasPlatform() ? Plat().AppliedDPI() : 0;
}

void LoadWallpaper()
{
    Canvas& c = Plat().BackBuffer();
    c.SetBrushPattern("Wallpaper.bmp");
    c.FillRect(Rect{0, 0, c.Width(), c.Height()});
    c.SetBrushPattern("");
}

void RepaintFromBackBuffer()
{
    Plat().RepaintFromBackBuffer();
}

} // namespace kestrix
