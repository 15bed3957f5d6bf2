#include "ui/dealt_hand.h"

#include "platform/platform.h"
#include "ui/card_faces.h"
#include "ui/table_layout.h"

namespace kestrix {

void DrawDealtHand(int faceUp)
{
    for (DealCardIdx = 1; DealCardIdx <= 13; ++DealCardIdx) {
        if (faceUp == 0) DealtHands[EvalSeat][DealCardIdx].DrawnF = false;
        else if (faceUp == 1) DealtHands[EvalSeat][DealCardIdx].DrawnF = true;
        DrawDealtCard();
    }
    DealCardIdx = 13;
}

void DrawDealtCard()
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return;
    Canvas& c = Plat().BackBuffer();
    c.SetPenWidth(1);
    c.SetPenColor(0);
    c.SetBrushClear(false);
    c.SetBrushPattern("");
    TCardRec& card = DealtHands[EvalSeat][DealCardIdx];
    SetCardRect(card, 0, 0, DealtCardWidth(), DealtCardHeight());
    PlaceDealtCard();
    c.SetBrushColor(0xFFFFFF);
    c.RoundRect(CardRect(card), CardCorner(), CardCorner());
    if (!card.DrawnF) {
        DrawDealtCardBack();
        return;
    }
    if (!c.Shows()) return;  // the face and its picture would only be drawn
    TCardRec scratch;
    switch (card.Rank) {
    case 1: DrawDealtTwo(); break;
    case 2: DrawDealtThree(); break;
    case 3: DrawDealtFour(); break;
    case 4: DrawDealtFive(); break;
    case 5: DrawDealtSix(); break;
    case 6: DrawDealtSeven(); break;
    case 7: DrawDealtEight(); break;
    case 8: DrawDealtNine(); break;
    case 9: DrawDealtTen(); break;
    case 10: DrawDealtJack(scratch); break;
    case 11: DrawDealtQueen(scratch); break;
    case 12: DrawDealtKing(scratch); break;
    case 13: DrawDealtAce(scratch); break;
    default: break;  // an empty slot shows the blank card
    }
}

void DrawDealtCardBack()
{
    if (EvalSeat < 1 || EvalSeat > 4 || DealCardIdx < 1 || DealCardIdx > 13) return;
    TCardRec& card = DealtHands[EvalSeat][DealCardIdx];
    const Band b = LayoutBand();
    if (b == Band::Small) SetCardRect(card, 0, 0, 58, 94);
    else if (b == Band::Medium) SetCardRect(card, -2, -4, 100, 165);
    else SetCardRect(card, -10, -14, 162, 270);
    PlaceDealtCard();
    static const int bandX[3] = {5, 10, 20}, bandY[3] = {6, 12, 24}, inner[3] = {3, 6, 8};
    const int k = static_cast<int>(b);
    card.Left += bandX[k], card.Right -= bandX[k], card.Top += bandY[k], card.Bottom -= bandY[k];
    Canvas& c = Plat().BackBuffer();
    c.SetBrushColor(0);
    c.FillRect(CardRect(card));
    card.Left += inner[k], card.Right -= inner[k], card.Top += inner[k], card.Bottom -= inner[k];
    c.SetBrushPattern("CDBACK.bmp");
    c.FillRect(CardRect(card));
    c.SetBrushPattern("");
}

void ClearBidHand()
{
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= 13; ++i) {
            BidHand[s][i].Rank = 0;
            BidHand[s][i].Suit = 0;
        }
}

} // namespace kestrix
