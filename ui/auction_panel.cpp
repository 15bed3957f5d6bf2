#include "ui/auction_panel.h"

#include <string>

#include "platform/platform.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {
int B() { return static_cast<int>(LayoutBand()); }
} // namespace

void DrawLabel(Canvas& c, const char* face, int size, bool bold, bool underline, Color colour, int x, int y,
               const std::string& s)
{
    FontSpec f;
    f.Face = face;
    f.Size = size;
    f.Bold = bold;
    f.Underline = underline;
    f.Colour = colour;
    c.SetFont(f);
    c.TextOut(x, y, s);
}

int AuctionDealerColumn()
{
    switch (Auction.Dealer) {
    case 4: return 2;
    case 1: return 3;
    case 2: return 4;
    default: return 1;
    }
}

void DrawAuctionPanel()
{
    Canvas& c = Plat().BackBuffer();
    const int b = B();
    static const Rect panel[3] = {{398, 50, 610, 370}, {615, 50, 950, 550}, {795, 50, 1230, 830}};
    static const int margin[3] = {3, 6, 8}, size[3] = {12, 18, 28};
    static const int hx[3][4] = {{405, 463, 510, 565}, {635, 725, 793, 875}, {810, 925, 1023, 1130}};
    static const int hy[3] = {62, 62, 65};
    const Rect& p = panel[b];
    c.SetBrushPattern("");
    c.SetBrushColor(0x00FFFF);
    c.FillRect(p);
    c.SetBrushColor(0x9FD1FE);
    c.FillRect(Rect{p.Left + margin[b], p.Top + margin[b], p.Right - margin[b], p.Bottom - margin[b]});
    static const char* names[4] = {"South", "West", "North", "East"};
    for (int i = 0; i < 4; ++i) DrawLabel(c, "Arial", size[b], true, true, 0xFF0000, hx[b][i], hy[b], names[i]);
}

void DrawAuctionCalls(const CallList& calls)
{
    Canvas& c = Plat().BackBuffer();
    const int b = B();
    static const Rect panel[3] = {{399, 86, 609, 369}, {625, 95, 940, 540}, {800, 108, 1220, 820}};
    const Rect& p = panel[b];
    c.SetBrushPattern("");
    c.SetBrushColor(0x9FD1FE);
    c.FillRect(Rect{p.Left + 3, p.Top + 3, p.Right - 3, p.Bottom - 3});

    static const int colX[3][4] = {{415, 470, 517, 566}, {650, 734, 810, 879}, {830, 936, 1035, 1139}};
    static const int rowY[3][9] = {{92, 122, 149, 176, 203, 230, 257, 284, 311},
                                   {92, 132, 169, 206, 243, 280, 317, 354, 391},
                                   {112, 162, 222, 282, 342, 402, 452, 512, 572}};
    static const int glyphX[3][4] = {{429, 487, 535, 583}, {672, 760, 838, 907}, {860, 971, 1073, 1173}};
    static const int levelSize[3] = {18, 28, 36};
    static const int spadeSize[3] = {22, 32, 42}, diamondSize[3] = {18, 24, 32};
    static const int ntGap[3] = {18, 23, 26}, dblGap[3] = {18, 28, 36}, rdblGap[3] = {14, 27, 35};
    static const int dblSize[3] = {18, 24, 32};
    const int c0 = AuctionDealerColumn();
    const int rowWidth = colX[b][3] - colX[b][0] + (colX[b][1] - colX[b][0]);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const RecordedCall* n = &calls[k];
        const int i = static_cast<int>(k) + 1 + c0 - 1;
        const int col = (i - 1) % 4;
        int row = (i - 1) / 4;
        int shift = 0;
        if (row > 8) {
            // Past nine rows the calls go on along row nine, right of East.
            shift = (row - 8) * rowWidth;
            row = 8;
        }
        const int x = colX[b][col] + shift, y = rowY[b][row];
        const bool red = n->Strain == 'd' || n->Strain == 'h' || n->Level == 'D' || n->Level == 'R';
        const Color colour = red ? 0x0000AA : 0x000000;
        if (n->Level == 'P') {
            DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x + 10, y, "P");
        } else if (n->Level == 'D') {
            DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x, y, "D");
            DrawLabel(c, "Times New Roman", dblSize[b], true, false, colour, x + dblGap[b], y, "b");
        } else if (n->Level == 'R') {
            DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x, y, "R");
            DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x + rdblGap[b], y, "D");
        } else if (n->Level >= '1' && n->Level <= '7') {
            DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x, y, std::string(1, n->Level));
            const int gx = glyphX[b][col] + shift;
            switch (n->Strain) {
            case 's': DrawLabel(c, "QeltorF", spadeSize[b], false, false, colour, gx, y - 5, "z"); break;
            case 'h': DrawLabel(c, "QeltorF", levelSize[b], false, false, colour, gx, y, "X"); break;
            case 'd': DrawLabel(c, "QeltorF", diamondSize[b], false, false, colour, gx, y + 1, "/"); break;
            case 'c': DrawLabel(c, "QeltorF", levelSize[b], false, false, colour, gx, y, "v"); break;
            case 't': DrawLabel(c, "QeltorF", levelSize[b], true, false, colour, x + ntGap[b], y, "N"); break;
            default: break;
            }
        }
    }
}

void DrawTableAuction() { DrawAuctionCalls(AuctionCalls); }

namespace {
void (*ReviewWindowRefresh)() = nullptr;

void ReviewChanged()
{
    DrawTableAuction();
    if (ReviewWindowRefresh) ReviewWindowRefresh();
}
} // namespace

void SetReviewWindowRefresh(void (*refresh)()) { ReviewWindowRefresh = refresh; }

void InstallAuctionPanel() { SetReviewChangedHandler(&ReviewChanged); }

} // namespace kestrix
