#include "ui/review_bid_window.h"

#include <string>

#include "core/state.h"
#include "platform/platform.h"
#include "ui/auction_panel.h"
#include "ui/table_layout.h"

namespace kestrix {

int ReviewBidX = 391, ReviewBidY = 276;

namespace {
int B() { return static_cast<int>(LayoutBand()); }
} // namespace

void ReviewBidWindowSize(int& w, int& h)
{
    w = 233, h = 173;
    if (LayoutBand() != Band::Small) {
        const int sh = Plat().ScreenHeight();
        w = w * sh / 600;
        h = h * sh / 600;
    }
}

void PaintReviewBidWindow(Canvas& c, const CallList& calls)
{
    const int b = B();
    c.SetBrushPattern("");
    c.SetBrushColor(0x9FD1FE);
    c.FillRect(Rect{0, 0, c.Width(), c.Height()});
    static const int e[3] = {0, 20, 38}, hs[3] = {12, 16, 18};
    const int eastX = b == 0 ? 173 : b == 1 ? 168 + 3 * e[1] : 180 + 3 * e[2];
    const int hx[4] = {18, 73 + e[b], 119 + 2 * e[b], eastX};
    static const char* names[4] = {"South", "West", "North", "East"};
    for (int i = 0; i < 4; ++i) DrawLabel(c, "Arial", hs[b], true, true, 0xFF0000, hx[i], 8, names[i]);

    static const int levelSize[3] = {12, 18, 22}, secondSize[3] = {12, 16, 20};
    static const int spadeSize[3] = {14, 18, 24}, clubSize[3] = {14, 22, 24}, redSize[3] = {12, 16, 22};
    static const int colX[3][4] = {{32, 82, 130, 178}, {32, 112, 190, 238}, {32, 123, 216, 299}};
    static const int glyphGap[3] = {8, 13, 18};
    static const int s[3] = {0, 7, 10};
    const int c0 = AuctionDealerColumn();
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const RecordedCall* n = &calls[k];
        const int i = static_cast<int>(k) + 1 + c0 - 1;
        const int col = (i - 1) % 4;
        int row = (i - 1) / 4;
        int shift = 0;
        if (row > 8) shift = (row - 8) * (colX[b][3] - colX[b][0] + 50), row = 8;
        int x = colX[b][col] + shift;
        int passX = x + 5;
        if (b == 1 && col == 2) x -= 10, passX = colX[b][col] - 5;
        if (b == 1 && col == 3) x -= 6, passX = colX[b][col] - 1;
        const int y = 30 + s[b] + row * (17 + s[b]);
        const bool red = n->Strain == 'd' || n->Strain == 'h' || n->Level == 'D' || n->Level == 'R';
        const Color colour = red ? 0x0000AA : 0x000000;
        const int gx = x + glyphGap[b];
        if (n->Level == 'P') {
            DrawLabel(c, "Times New Roman", levelSize[b], true, false, colour, passX, y, "P");
        } else if (n->Level == 'D' || n->Level == 'R') {
            DrawLabel(c, "Times New Roman", levelSize[b], true, false, colour, x, y, std::string(1, n->Level));
            DrawLabel(c, "Times New Roman", secondSize[b], true, false, colour, gx + 2, y, n->Level == 'D' ? "b" : "D");
        } else {
            DrawLabel(c, "Times New Roman", levelSize[b], true, false, colour, x, y, std::string(1, n->Level));
            switch (n->Strain) {
            case 's': DrawLabel(c, "QeltorF", spadeSize[b], false, false, colour, gx, y - 2, "z"); break;
            case 'c': DrawLabel(c, "QeltorF", clubSize[b], false, false, colour, gx, y - 2, "v"); break;
            case 'h': DrawLabel(c, "QeltorF", redSize[b], false, false, colour, gx, y, "X"); break;
            case 'd': DrawLabel(c, "QeltorF", redSize[b], false, false, colour, gx, y, "/"); break;
            case 't': DrawLabel(c, "Times New Roman", levelSize[b], true, false, colour, gx, y, "N"); break;
            default: break;
            }
        }
    }
}

} // namespace kestrix
