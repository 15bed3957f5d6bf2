#include "ui/bidding_box.h"

#include <string>

#include "ui/prompts.h"
#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/play_state.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "ui/call_entry.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

namespace kestrix {

Rect LevelCell1, LevelCell2, LevelCell3, LevelCell4, LevelCell5, LevelCell6, LevelCell7;
Rect SpadeCell, HeartCell, DiamondCell, ClubCell, NTCell, DbCell, PassCell;

namespace {

constexpr Color kBlack = 0x000000, kYellow = 0x00FFFF, kRingRed = 0x0000DD, kLabelRed = 0x0000CC,
                kPeach = 0x9FD1FE, kSilver = 0xC0C0C0, kPink = 0xFFD1FE, kMaroon = 0x000080;

struct P {
    int x, y;
};

struct Label {
    const char* text;
    bool cardFont;  // the card font, else Times New Roman
    bool bold;
    int size[3];
    Color colour;
    P at[3];
};

// The box's labels in drawing order.
const Label kLabels[] = {
    {"1", true, true, {24, 48, 72}, kSilver, {{64, 84}, {64, 78}, {94, 85}}},
    {"2", true, true, {24, 48, 72}, kSilver, {{113, 85}, {136, 78}, {189, 85}}},
    {"3", true, true, {24, 48, 72}, kSilver, {{157, 85}, {210, 78}, {285, 85}}},
    {"4", true, true, {24, 48, 72}, kSilver, {{202, 85}, {282, 78}, {380, 85}}},
    {"5", true, true, {24, 48, 72}, kSilver, {{244, 85}, {356, 78}, {475, 85}}},
    {"6", true, true, {24, 48, 72}, kSilver, {{288, 85}, {430, 78}, {568, 85}}},
    {"7", true, true, {24, 48, 72}, kSilver, {{332, 85}, {504, 78}, {663, 85}}},
    {"Db", false, true, {14, 22, 32}, kLabelRed, {{196, 151}, {265, 213}, {364, 284}}},
    {"N", false, true, {18, 28, 42}, kPink, {{127, 136}, {162, 186}, {237, 245}}},
    {"T", false, true, {18, 28, 42}, kPink, {{127, 161}, {162, 229}, {237, 312}}},
    {"Pass", false, true, {18, 28, 42}, kBlack, {{274, 149}, {395, 207}, {531, 277}}},
    // The suit signs of the data folder's card font are as tall as its
    // capitals: in the small layout's 25-pixel cells they are drawn smaller
    // and centred, and the medium spade centred in its cell, so that each
    // stands inside its cell.
    {"z", true, false, {18, 36, 48}, kBlack, {{59, 137}, {51, 179}, {93, 225}}},
    {"v", true, false, {16, 36, 48}, kBlack, {{93, 168}, {107, 233}, {164, 320}}},
    {"X", true, false, {16, 28, 42}, kLabelRed, {{93, 138}, {111, 179}, {168, 232}}},
    {"/", true, false, {16, 28, 42}, kLabelRed, {{60, 168}, {59, 238}, {95, 323}}},
};

int BandIndex() { return static_cast<int>(LayoutBand()); }

void DrawText(Canvas& c, const char* text, bool cardFont, bool bold, int size, Color colour, int x, int y)
{
    FontSpec f;
    f.Face = cardFont ? "QeltorF" : "Times New Roman";
    f.Size = size;
    f.Bold = bold;
    f.Colour = colour;
    c.SetFont(f);
    c.TextOut(x, y, text);
}

void DrawLabels(Canvas& c, bool onWindow)
{
    const int b = BandIndex();
    for (const Label& l : kLabels) {
        P at = l.at[b];
        // Repainted on the window, the small box's "T" stands one line higher.
        if (onWindow && b == 0 && std::string(l.text) == "T") at.y = 160;
        DrawText(c, l.text, l.cardFont, l.bold, l.size[b], l.colour, at.x, at.y);
    }
}

Rect Shrink(const Rect& r, int d) { return Rect{r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

void RoundBox(Canvas& c, const Rect& outer, const Rect& inner, Color ring, int corner)
{
    c.SetPenColor(kBlack);
    c.SetPenWidth(1);
    c.SetBrushClear(false);
    c.SetBrushPattern("");
    c.SetBrushColor(ring);
    c.RoundRect(outer, corner, corner);
    c.SetBrushColor(kPeach);
    c.RoundRect(inner, corner, corner);
}

} // namespace

void PostClearKey()
{
    InputEvent e;
    e.Type = InputEvent::Kind::KeyUp;
    e.Key = vk::Clear;
    Plat().PostInput(e);
}

void PaintBiddingBox()
{
    Canvas& c = Plat().BackBuffer();
    const int b = BandIndex();
    static const Rect area[3] = {{0, 0, 370, 201}, {0, 0, 570, 301}, {0, 0, 743, 411}};
    static const Rect frame[3] = {{44, 70, 370, 201}, {34, 50, 570, 301}, {64, 50, 743, 411}};
    static const Rect inner[3] = {{46, 72, 368, 199}, {38, 54, 566, 297}, {68, 54, 739, 407}};
    EraseRectWithWallpaper(area[b]);
    c.SetBrushColor(kBlack);
    c.FillRect(frame[b]);
    EraseRectWithWallpaper(inner[b]);

    static const Rect cells[12][3] = {
        {{54, 80, 89, 125}, {46, 66, 110, 155}, {75, 65, 160, 210}},
        {{104, 80, 139, 125}, {120, 66, 184, 155}, {170, 65, 255, 210}},
        {{148, 80, 183, 125}, {194, 66, 258, 155}, {265, 65, 350, 210}},
        {{192, 80, 227, 125}, {268, 66, 332, 155}, {360, 65, 445, 210}},
        {{236, 80, 271, 125}, {342, 66, 406, 155}, {455, 65, 540, 210}},
        {{280, 80, 315, 125}, {416, 66, 480, 155}, {550, 65, 635, 210}},
        {{324, 80, 359, 125}, {490, 66, 554, 155}, {645, 65, 730, 210}},
        {{55, 135, 80, 160}, {46, 175, 90, 225}, {75, 220, 140, 305}},
        {{89, 135, 114, 160}, {100, 175, 144, 225}, {150, 220, 215, 305}},
        {{55, 165, 80, 190}, {46, 235, 90, 285}, {75, 315, 140, 400}},
        {{89, 165, 114, 190}, {100, 235, 144, 285}, {150, 315, 215, 400}},
        {{119, 134, 151, 190}, {154, 175, 195, 285}, {225, 220, 288, 400}},
    };
    Rect* targets[12] = {&LevelCell1, &LevelCell2, &LevelCell3, &LevelCell4, &LevelCell5, &LevelCell6,
                         &LevelCell7, &SpadeCell,  &HeartCell,  &DiamondCell, &ClubCell,  &NTCell};
    c.SetBrushClear(true);
    c.SetPenColor(kYellow);
    c.SetPenWidth(1);
    for (int i = 0; i < 12; ++i) {
        *targets[i] = cells[i][b];
        c.Rectangle(cells[i][b]);
    }
    c.SetBrushClear(false);

    static const Rect dbOuter[3] = {{181, 145, 235, 179}, {241, 195, 330, 264}, {332, 265, 450, 355}};
    static const Rect dbInner[3] = {{183, 147, 233, 177}, {246, 200, 324, 259}, {338, 271, 444, 349}};
    static const Rect passOuter[3] = {{257, 139, 338, 186}, {352, 185, 510, 275}, {480, 250, 690, 373}};
    static const Rect passInner[3] = {{259, 141, 336, 184}, {357, 189, 506, 271}, {486, 256, 684, 367}};
    int corner = b == 0 ? 14 : 28;
    if (LargeScreen || Plat().ScreenHeight() >= 1024) corner = b == 0 ? 18 : 36;
    RoundBox(c, dbOuter[b], dbInner[b], kRingRed, corner);
    DbCell = dbInner[b];
    RoundBox(c, passOuter[b], passInner[b], kBlack, corner);
    PassCell = passInner[b];
    DrawLabels(c, false);
}

namespace {

void PaintBidCell(const Rect& cell, int b)
{
    Canvas& c = Plat().WindowCanvas();
    const Rect levels[7] = {LevelCell1, LevelCell2, LevelCell3, LevelCell4, LevelCell5, LevelCell6, LevelCell7};
    for (int i = 0; i < 7; ++i)
        if (cell == levels[i]) {
            const Label& l = kLabels[i];
            DrawText(c, l.text, true, true, l.size[b], kMaroon, l.at[b].x, l.at[b].y);
            return;
        }
    static const int big[3] = {18, 28, 42};
    if (cell == DbCell) {
        static const P at[3] = {{168, 147}, {240, 207}, {313, 275}};
        DrawText(c, "Db", false, true, big[b], kMaroon, at[b].x, at[b].y);
    } else if (cell == PassCell) {
        static const P at[3] = {{274, 147}, {395, 207}, {531, 277}};
        DrawText(c, "Pass", false, true, big[b], kBlack, at[b].x, at[b].y);
    } else if (cell == NTCell) {
        static const P n[3] = {{129, 136}, {162, 186}, {237, 245}};
        static const P t[3] = {{129, 160}, {162, 229}, {237, 312}};
        DrawText(c, "N", false, true, big[b], kBlack, n[b].x, n[b].y);
        DrawText(c, "T", false, true, big[b], kBlack, t[b].x, t[b].y);
    } else {
        const Rect suits[4] = {SpadeCell, ClubCell, HeartCell, DiamondCell};
        for (int i = 0; i < 4; ++i)
            if (cell == suits[i]) {
                const Label& l = kLabels[11 + i];
                DrawText(c, l.text, true, false, l.size[b], l.colour, l.at[b].x, l.at[b].y);
                return;
            }
    }
}

void PaintBandCell(const Rect& cell)
{
    switch (LayoutBand()) {
    case Band::Small: PaintBidCellSmall(cell); break;
    case Band::Medium: PaintBidCellMedium(cell); break;
    case Band::Large: PaintBidCellLarge(cell); break;
    }
}

int Inset() { return LayoutBand() == Band::Small ? 2 : 4; }

// Press or release over a cell: highlight on the press, take it away on the
// release. Reports in hit whether a press fell in the cell.
void PressBidBoxCell(const Rect& cell, int x, int y, char phase, bool& hit)
{
    hit = false;
    Canvas& c = Plat().WindowCanvas();
    if (phase == 8) {
        ClearEntryErrorLine();
        if (cell.Contains(x, y)) {
            hit = true;
            c.SetBrushPattern("");
            c.SetBrushColor(kYellow);
            c.FillRect(Shrink(cell, Inset()));
            PaintBandCell(cell);
        }
        return;
    }
    if (PassCell.Contains(x, y)) {
        c.SetBrushPattern("");
        c.SetBrushColor(kPeach);
        c.FillRect(Shrink(PassCell, Inset()));
        PaintBandCell(PassCell);
        return;
    }
    if (!DbCell.Contains(x, y)) EraseFormRectWithWallpaper(Shrink(cell, 1));
    DrawLabels(c, true);
}

// The double test of the Db cell: true when the double must be refused.
bool DoubleRefused()
{
    TCallRec first;
    OppFirstBid(first);
    const bool oppBid = first.Strain == 'c' || first.Strain == 'd' || first.Strain == 'h' || first.Strain == 'p' ||
                        first.Strain == 's' || first.Strain == 't';
    if (!oppBid && !OppPenaltyDoubled() && !OppMadeTakeoutDbl()) return true;
    const WideChar by = Auction.Contract.By;
    if (by == PartnerLetter()) return true;
    if (by == BidLetter) return true;
    if ((by == 'D' || by == 'Z') && !DblRedblSeen) {
        TCallRec side;
        SideLastCall(side);
        if (side == Auction.Contract) return true;
    }
    return false;
}

void RefuseBoxEntry()
{
    if (!HumanDblF) BadBidEntryF = true;
    ++InputErrCount;
    HumanBid.Level = ' ', HumanBid.Strain = ' ';
    if (Prefs.WarningF) Plat().MessageBeep(0);
    if (InputErrCount > 0 && TurnMode == -1) {
        InputErrCount = 0;
        if (!IgnoreNextInput && !HandsMenuUsed && !Prefs.QuickBidF) {
            if (Prefs.CursorAlertF) ShowIncompleteBidNotice();
            else {
                Plat().MessageBeep(0);
                HumanBid.Level = ' ', HumanBid.Strain = ' ';
            }
        } else {
            HandsMenuUsed = false;
        }
    }
}

} // namespace

void PaintBidCellSmall(const Rect& cell) { PaintBidCell(cell, 0); }
void PaintBidCellMedium(const Rect& cell) { PaintBidCell(cell, 1); }
void PaintBidCellLarge(const Rect& cell) { PaintBidCell(cell, 2); }

void (*MakeUserDouble)() = nullptr;

void BidBoxClick(const InputEvent& ev, char phase, bool& done)
{
    done = false;
    bool hit = false;
    const int x = ev.X, y = ev.Y;  // window coordinates already
    const bool press = phase == 8, release = phase == 0;
    WideChar& level = HumanBid.Level;
    WideChar& strain = HumanBid.Strain;

    const Rect levels[7] = {LevelCell1, LevelCell2, LevelCell3, LevelCell4, LevelCell5, LevelCell6, LevelCell7};
    for (int i = 0; i < 7; ++i) {
        const WideChar n = static_cast<WideChar>('1' + i);
        if (((press && level == ' ') || (release && level == n && strain == ' ')) && strain != 'p' &&
            levels[i].Contains(x, y)) {
            PressBidBoxCell(levels[i], x, y, phase, hit);
            if (hit) level = n;
            if (hit) EchoPendingCall();
            return;
        }
    }
    const struct {
        const Rect* cell;
        WideChar letter;
    } strains[5] = {{&SpadeCell, 's'}, {&HeartCell, 'h'}, {&DiamondCell, 'd'}, {&ClubCell, 'c'}, {&NTCell, 't'}};
    for (const auto& s : strains) {
        if (((press && level != ' ') || (release && level != ' ' && strain == s.letter)) && strain != 'p' &&
            s.cell->Contains(x, y)) {
            PressBidBoxCell(*s.cell, x, y, phase, hit);
            if (hit) strain = s.letter;
            if (hit) EchoPendingCall();
            return;
        }
    }
    if (strain != 'p' && DbCell.Contains(x, y)) {
        if (DoubleRefused()) {
            RefuseBoxEntry();
            return;
        }
        PressBidBoxCell(DbCell, x, y, phase, hit);
        if (hit) {
            if (MakeUserDouble) MakeUserDouble();
            BadBidEntryF = false;
            done = true;
            DblRedblSeen = true;
        }
        return;
    }
    if ((release && level == ' ' && strain == 'p') || (press && level == ' ' && strain != 'p' && PassCell.Contains(x, y))) {
        PressBidBoxCell(PassCell, x, y, phase, hit);
        if (hit) {
            JustStartedF = false;
            strain = 'p';
            EchoPendingCall();
        } else if (!PassCell.Contains(x, y)) {
            PostClearKey();
        }
        return;
    }
    Plat().MessageBeep(0);
}

} // namespace kestrix
