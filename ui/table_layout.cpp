#include "ui/table_layout.h"

#include "core/deal_flags.h"
#include "platform/platform.h"

namespace kestrix {

bool MediumScreen = false;
bool LargeScreen = false;

i32 GlyphX = 0, GlyphY = 0;
bool HandsShown = false;
bool NormalHandView = false;

Band LayoutBand()
{
    int h = Plat().ScreenHeight();
    if (h < 768) return Band::Small;
    if (MediumScreen || h <= 864) return Band::Medium;
    return Band::Large;
}

int CardCorner() { return (LargeScreen || Plat().ScreenHeight() >= 1024) ? 18 : 14; }

int DealtCardWidth()
{
    switch (LayoutBand()) {
    case Band::Small: return 58;
    case Band::Medium: return 97;
    default: return 152;
    }
}

int DealtCardHeight()
{
    switch (LayoutBand()) {
    case Band::Small: return 94;
    case Band::Medium: return 160;
    default: return 256;
    }
}

namespace {
enum class Row { Top, Bottom, Middle };

bool CurrentRow(Row& row)
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return false;
    if (EvalSeat <= 2) row = Row::Top;
    else row = NormalHandView ? Row::Bottom : Row::Middle;
    return true;
}
} // namespace

void PlaceDealtCard()
{
    Row row;
    if (!CurrentRow(row)) return;
    const int i = DealCardIdx - 1;
    const Band b = LayoutBand();
    int left = 0, top = 0, gx = 0, gy = 0;
    switch (row) {
    case Row::Top:
        left = b == Band::Small ? 50 + 20 * i : b == Band::Medium ? 80 + 30 * i : 90 + 40 * i;
        top = !HandsShown ? 75 : b == Band::Small ? 18 : b == Band::Medium ? 21 : 29;
        gx = left - 50, gy = 0;
        break;
    case Row::Bottom:
        left = b == Band::Small ? 50 + 20 * i : b == Band::Medium ? 80 + 30 * i : 90 + 40 * i;
        top = b == Band::Small ? 263 : b == Band::Medium ? 403 : 553;
        gx = left - 50, gy = top - 33;
        break;
    case Row::Middle:
        if (b == Band::Small) left = 50 + 20 * i, top = 125, gx = left - 50, gy = 100;
        else if (b == Band::Medium) left = 80 + 30 * i, top = 225, gx = left - 50, gy = 198;
        else left = 89 + 40 * i, top = 375, gx = left - 53, gy = 338;
        break;
    }
    MoveCardRect(DealtHands[EvalSeat][DealCardIdx], left, top);
    GlyphX = gx, GlyphY = gy;
}

void PlaceDealtPicture(TCardRec& card)
{
    Row row;
    if (!CurrentRow(row)) return;
    const int i = DealCardIdx - 1;
    const Band b = LayoutBand();
    static const int step[3] = {20, 30, 40};
    // Offsets by row (top, bottom, middle) and layout (small, medium, large).
    static const int base[3][3][2] = {
        {{60, 34}, {95, 179}, {110, 50}},
        {{61, 275}, {96, 420}, {115, 580}},
        {{60, 134}, {95, 279}, {110, 386}},
    };
    const int r = static_cast<int>(row), l = static_cast<int>(b);
    MoveCardRect(card, base[r][l][0] + step[l] * i, base[r][l][1]);
}

} // namespace kestrix
