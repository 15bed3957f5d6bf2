#include "scoring/chicago.h"

#include "scoring/rubber.h"
#include "core/score_sheet.h"
#include "core/prefs.h"

namespace kestrix {


void ChicagoVulnerability(i32 DealNo, i32 Dealer, bool& VulNS, bool& VulEW)
{
    VulNS = false;
    VulEW = false;
    if (DealNo == 4) {
        VulNS = VulEW = true;
    } else if (DealNo == 2 || DealNo == 3) {
        const bool dealerNS = Dealer == 1 || Dealer == 3;
        const bool nsVul = Prefs.NY ? !dealerNS : dealerNS;
        VulNS = nsVul;
        VulEW = !nsVul;
    }
}

void StartChicagoDeal(bool FreshDeal)
{
    if (FreshDeal || ChicagoState.DealNo < 1 || ChicagoState.DealNo > 4) {
        const i32 n = ChicagoState.DealNo;
        ChicagoState.DealNo = (n >= 1 && n < 4) ? n + 1 : 1;
        if (ChicagoState.DealNo == 1) {
            ChicagoState.FirstDealer = Auction.Dealer;
            ChicagoState.PartScoreNS = 0;
            ChicagoState.PartScoreEW = 0;
        }
    }
    // The deal's own entries are counted from here, so that taking its
    // score back never touches an earlier deal's entries.
    ChicagoDealScoredF = false;
    ScoreListCounts[0] = 0;
    ScoreListCounts[1] = 0;
    ScoreLineDueF = false;
    ScoreUndo.Valid = false;
    ChicagoVulnerability(ChicagoState.DealNo, Auction.Dealer, Auction.VulNS, Auction.VulEW);
}

void ChicagoTally()
{
    const i32 W = ScoreSide;
    if (W != DeclaringSide()) {
        TrickScore = 0;  // the contract went down
        return;
    }
    const i32 P = TrickScore;
    if (P <= 0) return;
    if (W == 1)
        ChicagoState.PartScoreNS += P;
    else
        ChicagoState.PartScoreEW += P;
}

void PostChicagoEntry(i32 Row, i32 P)
{
    ScoreLineDueF = true;
    // Entries of both lines stand level: the next one goes after the last
    // entry of either line.
    i32 last = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (SlotPoints(3, k) != 0 || SlotPoints(6, k) != 0) last = k;
    const i32 k = last + 1;
    if (k <= 4) {
        SlotPoints(Row, k) = P;
        SlotLineY(Row, k) = 138 + 10 * (k - 1);
        ScoreUndo.Row = Row;
    }
    RecomputeRowTotal(Row);
}

void ChicagoBonus(i32& Count)
{
    const i32 S = ScoreSide;
    if ((S != 1 && S != 2) || TrickScore <= 0) return;
    BidSeat = S;
    const i32 T = S == 1 ? ChicagoState.PartScoreNS : ChicagoState.PartScoreEW;
    const bool vul = S == 1 ? Auction.VulNS : Auction.VulEW;
    if (T >= 100) {
        EnterSideBonus(S, vul ? 500 : 300, Count);
        ChicagoState.PartScoreNS = 0;
        ChicagoState.PartScoreEW = 0;
    } else if (ChicagoState.DealNo == 4) {
        EnterSideBonus(S, 100, Count);
    }
}

} // namespace kestrix
