#include "ui/hand_view.h"

#include <string>

#include "core/deal_flags.h"
#include "core/prefs.h"
#include "platform/platform.h"
#include "ui/card_glyphs.h"
#include "ui/dealt_hand.h"
#include "ui/play_face.h"
#include "ui/play_prompts.h"
#include "ui/table_layout.h"
#include "ui/user_call_state.h"

namespace kestrix {

namespace {

int B() { return static_cast<int>(LayoutBand()); }

bool ValidCard() { return EvalSeat >= 1 && EvalSeat <= 4 && DealCardIdx >= 1 && DealCardIdx <= 13; }

TCardRec& Current() { return DealtHands[EvalSeat][DealCardIdx]; }

// Index cells (upright rank, upright suit sign, turned rank, turned suit
// sign) and pips from the face origin, by layout and rank (two .. ace).
const char* const kViewIndex[3][13] = {
    {"3,3 3,17 46,70 46,52", "3,3 3,17 46,70 46,56", "3,3 3,17 47,70 47,56", "3,3 3,17 47,70 47,56",
     "2,3 2,17 47,70 47,56", "2,3 2,17 47,70 47,56", "2,3 2,17 47,70 47,56", "2,3 2,17 47,70 47,56",
     "0,3 3,17 44,70 47,56", "3,3 1,17 48,70 48,56", "0,3 2,17 46,70 49,56", "1,3 1,17 44,70 48,56",
     "1,3 3,17 44,72 46,56"},
    {"3,3 3,22 81,140 81,112", "3,3 3,22 81,135 81,116", "3,3 3,22 82,140 82,116", "3,3 3,22 82,135 82,116",
     "2,3 2,20 82,138 82,118", "2,3 2,20 82,138 82,118", "2,3 2,20 82,138 82,118", "2,3 2,20 82,138 82,118",
     "0,3 3,20 79,138 82,120", "3,3 1,23 83,138 83,118", "0,3 2,23 81,138 84,120", "1,3 1,23 79,138 86,115",
     "1,3 3,22 79,142 81,121"},
    {"3,3 3,29 141,242 141,200", "3,3 3,29 141,230 141,204", "3,3 3,29 142,242 142,204",
     "3,3 3,29 142,230 142,204", "2,3 2,29 142,242 142,204", "2,3 2,29 142,242 142,204",
     "2,3 2,29 142,242 142,204", "2,3 2,29 142,242 142,204", "0,3 3,31 137,244 140,209",
     "3,3 1,29 143,236 143,210", "0,3 2,29 136,236 139,213", "1,3 1,29 138,236 148,204",
     "1,3 3,29 139,244 141,216"},
};

const char* const kViewPips[3][13] = {
    {"u23,9 i23,64", "u23,9 u23,37 i23,64", "u12,9 u35,9 i12,64 i35,64", "u12,9 u35,9 u24,37 i12,64 i35,64",
     "u12,9 u35,9 u12,37 u35,37 i12,64 i35,64", "u12,9 u35,9 u12,37 u35,37 u23,50 i12,64 i35,64",
     "u12,5 u35,5 u12,27 u35,27 i12,46 i35,46 i12,65 i35,65",
     "u12,5 u35,5 i23,17 u12,27 u35,27 i12,46 i35,46 i12,65 i35,65",
     "u13,6 u36,6 u24,17 u13,28 u36,28 i13,45 i36,45 i24,54 i13,65 i36,65", "", "", "", "u20,31"},
    {"u40,19 i40,96", "u40,19 u40,58 i40,96", "u17,19 u57,19 i17,96 i57,96", "u17,19 u57,19 u35,58 i17,96 i57,96",
     "u17,19 u55,19 u17,58 u55,58 i17,96 i55,96", "u17,19 u52,19 u20,58 u52,58 u37,74 i20,96 i52,96",
     "u17,13 u52,13 u17,48 u52,48 i17,81 i52,81 i17,111 i52,111",
     "u17,13 u52,13 i34,33 u17,48 u52,48 i17,81 i52,81 i17,111 i52,111",
     "u18,14 u53,14 u35,33 u18,49 u53,49 i18,81 i53,81 i35,89 i18,110 i53,110", "", "", "", "u37,52"},
    {"u70,35 i70,174", "u70,35 i70,105 i70,174", "u27,35 u94,35 i27,174 i94,174",
     "u27,35 u104,35 u66,105 i27,174 i104,174", "u27,35 u104,35 u29,105 u104,105 i27,174 i104,174",
     "u27,35 u104,35 u66,70 u29,105 u104,105 i27,174 i104,174",
     "u27,25 u94,25 u27,80 u94,80 i27,135 i94,135 i27,194 i94,194",
     "u27,25 u94,25 i60,57 u27,80 u94,80 i27,135 i94,135 i27,194 i94,194",
     "u28,26 u95,25 u60,57 u27,80 u95,80 i27,135 i95,135 i60,164 i27,192 i95,192", "", "", "", "u67,84"},
};

const FaceSizes kViewSizes[3] = {{12, 16, 24}, {16, 28, 48}, {24, 42, 72}};

// The face of the current card from its table row, with the few cards that
// differ from the tables.
void DrawViewFace(i32 rank)
{
    if (!ValidCard()) return;
    const TCardRec& card = Current();
    const int b = B();
    GlyphSpots index = ParseSpots(kViewIndex[b][rank - 1]);
    GlyphSpots pips = ParseSpots(kViewPips[b][rank - 1]);
    if (rank == 13 && card.Suit == kDiamonds) {
        static const GlyphSpot centre[3] = {{true, 20, 29}, {true, 32, 45}, {true, 55, 70}};
        pips = {centre[b]};
    }
    if (rank == 12 && card.Suit == kDiamonds) index[1].X = 3;
    if (rank == 11 && b == 2 && (EvalSeat == kSouth || EvalSeat == kWest)) {
        index[2] = {true, 141, 236};
        index[3] = {false, 144, 213};
    }
    TCardRec face = card;
    face.Rank = rank;
    DrawFaceGlyphs(Plat().WindowCanvas(), face, GlyphX + 50, GlyphY + 33, index, pips, kViewSizes[b]);
    if (HasPicture(face)) DrawViewPicture();
}

// The picture frame of the current card at the origin, moved to its place.
Rect ViewPictureFrame(const std::string& name, int w, int h)
{
    const bool ace = name == "AS";
    TCardRec frame;
    SetCardRect(frame, 0, 0, w + (ace ? 4 : 2), h + (ace ? 4 : 2));
    PlaceDealtPicture(frame);
    const int b = B();
    MoveCardRect(frame, 1, -3);
    if (EvalSeat == kNorth) MoveCardRect(frame, 1, -3);
    if (b == 1) {
        if (EvalSeat == kEast) MoveCardRect(frame, 2, -4);
        if (EvalSeat == kNorth || EvalSeat == kEast) MoveCardRect(frame, -2, -135);
        else MoveCardRect(frame, 0, -35);
    } else if (EvalSeat == kSouth || EvalSeat == kWest) {
        MoveCardRect(frame, 0, 6);
    }
    if (ace) MoveCardRect(frame, 1, 0);
    else if (name == "JC") MoveCardRect(frame, 0, -2);
    return CardRect(frame);
}

} // namespace

void DrawViewTwo() { DrawViewFace(1); }
void DrawViewThree() { DrawViewFace(2); }
void DrawViewFour() { DrawViewFace(3); }
void DrawViewFive() { DrawViewFace(4); }
void DrawViewSix() { DrawViewFace(5); }
void DrawViewSeven() { DrawViewFace(6); }
void DrawViewEight() { DrawViewFace(7); }
void DrawViewNine() { DrawViewFace(8); }
void DrawViewTen() { DrawViewFace(9); }
void DrawViewJack() { DrawViewFace(10); }
void DrawViewQueen() { DrawViewFace(11); }
void DrawViewKing() { DrawViewFace(12); }
void DrawViewAce() { DrawViewFace(13); }

void DrawViewPicture()
{
    if (!ValidCard()) return;
    if (LayoutBand() != Band::Small) {
        DrawViewPictureScaled();
        return;
    }
    const std::string name = PictureResName(Current());
    int w = 0, h = 0;
    if (!PictureSize(name, w, h)) return;
    DrawFramedPicture(Plat().WindowCanvas(), name, ViewPictureFrame(name, w, h), name == "AS" ? 2 : 1, false);
}

void DrawViewPictureScaled()
{
    if (!ValidCard()) return;
    const std::string name = PictureResName(Current());
    int w = 0, h = 0;
    // A picture without a size leaves the card without picture and frame.
    if (!PictureSize(name, w, h)) return;
    Rect frame = ViewPictureFrame(name, w, h);
    const bool medium = LayoutBand() == Band::Medium;
    frame.Right += medium ? 30 : 80;
    frame.Bottom += medium ? 58 : 158;
    if (name == "AS") {
        DrawFramedPicture(Plat().WindowCanvas(), name, frame, 4, true);
    } else {
        frame.Left -= 2, frame.Top -= 2;
        DrawFramedPicture(Plat().WindowCanvas(), name, frame, 2, true);
    }
}

void DrawViewCard()
{
    if (!ValidCard()) return;
    Canvas& c = Plat().WindowCanvas();
    TCardRec& card = Current();
    static const Rect outline[3] = {{0, 0, 58, 94}, {-2, -4, 100, 165}, {-4, -14, 162, 270}};
    const Rect& o = outline[B()];
    SetCardRect(card, o.Left, o.Top, o.Right, o.Bottom);
    PlaceDealtCard();
    DrawCardOutline(c, CardRect(card), CardCorner());
    GlyphY -= 15;
    if (EvalSeat == kSouth || EvalSeat == kWest) GlyphY += 7;
    if (!card.DrawnF) {
        DrawDealtCardBack();
        return;
    }
    switch (card.Rank) {
    case 1: DrawViewTwo(); break;
    case 2: DrawViewThree(); break;
    case 3: DrawViewFour(); break;
    case 4: DrawViewFive(); break;
    case 5: DrawViewSix(); break;
    case 6: DrawViewSeven(); break;
    case 7: DrawViewEight(); break;
    case 8: DrawViewNine(); break;
    case 9: DrawViewTen(); break;
    case 10: DrawViewJack(); break;
    case 11: DrawViewQueen(); break;
    case 12: DrawViewKing(); break;
    case 13: DrawViewAce(); break;
    default: break;
    }
}

void DrawViewHand(int faceUp)
{
    if (EvalSeat < 1 || EvalSeat > 4) return;
    for (DealCardIdx = 1; DealCardIdx <= 13; ++DealCardIdx) {
        if (faceUp == 0) DealtHands[EvalSeat][DealCardIdx].DrawnF = false;
        else if (faceUp == 1) DealtHands[EvalSeat][DealCardIdx].DrawnF = true;
        DrawViewCard();
    }
    DealCardIdx = 13;
}

Rect HandViewPanel(int view)
{
    switch (LayoutBand()) {
    case Band::Small: return view == 2 ? Rect{10, 5, 377, 242} : Rect{10, 5, 370, 242};
    case Band::Medium: return Rect{10, 2, 570, 442};
    default: return Rect{10, 2, 760, 702};
    }
}

namespace {

// Each shown seat's high-card points on a lime-green box left of its row,
// in bold Tahoma, the colour of the text drawn last (the red prompt).
void DrawViewPoints(int view)
{
    struct Box {
        int Size;
        Rect First, Second;
        int X1, X2, Y1, Y2, X1Wide, X2Wide;  // text places: one digit / two digits
    };
    static const Box opp[3] = {
        {14, {13, 10, 38, 34}, {13, 215, 38, 239}, 20, 20, 10, 215, 15, 15},
        {16, {13, 6, 42, 33}, {13, 385, 42, 412}, 20, 20, 8, 387, 15, 15},
        {22, {18, 6, 58, 43}, {18, 605, 58, 642}, 30, 30, 7, 605, 20, 20},
    };
    static const Box partner[3] = {
        {14, {13, 9, 40, 33}, {13, 213, 40, 237}, 20, 20, 9, 213, 15, 14},
        {16, {13, 5, 42, 33}, {13, 385, 42, 412}, 20, 20, 8, 386, 15, 15},
        {22, {18, 6, 58, 43}, {18, 605, 58, 642}, 30, 30, 7, 605, 20, 20},
    };
    const Box& box = (view == 2 ? opp : partner)[B()];
    const i32 first = view == 2 ? kEast : kNorth, second = view == 2 ? kWest : kSouth;
    Canvas& c = Plat().WindowCanvas();
    FontSpec f;
    f.Face = "Tahoma";
    f.Bold = true;
    f.Size = box.Size;
    f.Colour = 0x0000FF;
    auto one = [&](const Rect& r, i32 seat, int x, int xWide, int y) {
        c.SetBrushPattern("");
        c.SetBrushClear(false);
        c.SetBrushColor(0x00FF00);
        c.FillRect(r);
        const int hcp = PointsOf(PointKind::HCP, seat);
        c.SetFont(f);
        c.SetBrushClear(true);
        c.TextOut(hcp >= 10 ? xWide : x, y, std::to_string(hcp));
        c.SetBrushClear(false);
    };
    one(box.First, first, box.X1, box.X1Wide, box.Y1);
    one(box.Second, second, box.X2, box.X2Wide, box.Y2);
}

} // namespace

void ShowHandView(int view)
{
    if (view != 1 && view != 2) return;
    HandsMenuUsed = true;
    HandsShown = true;
    Canvas& c = Plat().WindowCanvas();
    c.SetBrushPattern("");
    c.SetBrushClear(false);
    c.SetBrushColor(0x00FFFF);
    c.FillRect(HandViewPanel(view));
    DrawHandViewSeatLabels(view);
    EvalSeat = view == 2 ? kEast : kNorth;
    DrawViewHand(1);
    EvalSeat = view == 2 ? kWest : kSouth;
    NormalHandView = false;
    DrawViewHand(1);
    DrawContinuePrompt(false);
    InputErrCount = 0;
    if (Prefs.ShowHCP) DrawViewPoints(view);
}

} // namespace kestrix
