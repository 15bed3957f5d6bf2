#include "ui/seat_labels.h"

#include "core/state.h"
#include "platform/platform.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {
void Label(const char* letter, int x, int y, bool underline)
{
    Canvas& c = Plat().BackBuffer();
    static const int size[3] = {18, 24, 32};
    FontSpec f;
    f.Face = "Arial";
    f.Size = size[static_cast<int>(LayoutBand())];
    f.Bold = true;
    f.Underline = underline;
    f.Colour = 0x0000AA;
    c.SetFont(f);
    c.TextOut(x, y, letter);
}

void NorthLabel(bool underline) { Label("N", 25, 120, underline); }

void SouthLabel(bool underline, bool southDeals)
{
    switch (LayoutBand()) {
    case Band::Small: Label("S", 20, southDeals ? 300 : 295, underline); break;
    case Band::Medium: Label("S", 30, 460, underline); break;
    case Band::Large: Label("S", southDeals ? 30 : 40, 660, underline); break;
    }
}

void PlayLabel(const char* letter, bool underline)
{
    switch (LayoutBand()) {
    case Band::Small: Label(letter, 140, 425, underline); break;
    case Band::Medium: Label(letter, 215, 580, underline); break;
    case Band::Large: Label(letter, 220, 800, underline); break;
    }
}
} // namespace

void DrawSeatLabels(int code)
{
    FontSpec f;
    f.Face = "Arial";
    f.Size = 18;
    f.Bold = true;
    f.Colour = 0x0000AA;
    Plat().BackBuffer().SetFont(f);
    switch (code) {
    case 1: NorthLabel(false), SouthLabel(true, true); break;
    case 10: NorthLabel(true), SouthLabel(false, false); break;
    case 8: NorthLabel(false), SouthLabel(false, false); break;
    case 4: PlayLabel("S", true); break;
    case 5: PlayLabel("N", true); break;
    case 9: PlayLabel("S", false); break;
    default: break;  // 3 and unknown codes: the font only
    }
}

void DrawDealSeatLabels(int mode)
{
    if (mode != 1) return;
    DrawSeatLabels(Auction.Dealer == 3 ? 1 : Auction.Dealer == 1 ? 10 : 8);
}

void DrawCompass(int mode) { DrawDealSeatLabels(mode); }

} // namespace kestrix
