#include "scoring/rubber.h"

#include <cstdlib>

#include "core/play_state.h"
#include "core/seats.h"
#include "core/deal_flags.h"
#include "scoring/chicago.h"
#include "core/score_sheet.h"
#include "core/prefs.h"

namespace kestrix {

namespace {

bool ChicagoPlay() { return Prefs.Chicago != 0; }

i32 SideOfSeat(i32 seat)
{
    if (seat == 1 || seat == 3) return 1;
    if (seat == 2 || seat == 4) return 2;
    return 0;
}

bool SideVul(i32 side) { return side == 1 ? Auction.VulNS : Auction.VulEW; }

// The side's three game rows: North-South 1..3, East-West 4..6.
i32 GameRow(i32 side, i32 game) { return (side == 1 ? 0 : 3) + game; }

i32 GamesWon(i32 side)
{
    i32 n = 0;
    for (i32 g = 1; g <= 3; ++g)
        if (RowTotal(GameRow(side, g)) >= 100) ++n;
    return n;
}

// The line base of a second-game entry: the sheet moves the entry down when
// the other side's row beside it already holds a game.
i32 SecondGameBase(i32 side)
{
    if (side == 1) return RowTotal(5) >= 100 ? 50 : 0;
    return (RowTotal(3) != 0 || RowTotal(2) >= 100) ? 50 : 0;
}

} // namespace

i32 DeclaringSide()
{
    // The declarer, once known, so that every step agrees with the scoring
    // side; before that the contract cell (its bidder, or the doubled
    // contract's bidder when it is doubled or redoubled).
    if (i32 side = SideOfSeat(Auction.DeclarerSeat)) return side;
    WideChar by = Auction.Contract.By;
    if (by == 'D' || by == 'Z') by = DoubledContract.By;
    return SideOfSeat(LetterToSeat(by));
}

WideChar ScoringSideLetter()
{
    if (Auction.DeclarerSeat == 0) {
        WideChar by = Auction.Contract.By;
        if (by == 'D' || by == 'Z') by = Auction.LastBid.By;
        Auction.DeclarerSeat = LetterToSeat(by);
    }
    const i32 declSide = DeclaringSide();
    const i32 need = ContractLevel() + 6;
    if (declSide == 1) return PlayCounts.TricksNS >= need ? 'N' : 'E';
    return 13 - PlayCounts.TricksNS >= need ? 'E' : 'N';
}

i32 TricksOverContract()
{
    const i32 level = ContractLevel();
    if (DeclaringSide() == 1) return PlayCounts.TricksNS - level - 6;
    return 13 - PlayCounts.TricksNS - level - 6;
}

i32 TrickValue(i32 n)
{
    n = std::abs(n);
    const bool vul = SideVul(DeclaringSide());
    if (Auction.DblFactor >= 4) return (vul ? 400 : 200) * n;
    if (Auction.DblFactor == 2) return (vul ? 200 : 100) * n;
    const i32 suit = DealState.TrumpSuit;
    return (suit == 3 || suit == 4 ? 20 : 30) * n;
}

i32 UndertrickPenalty(i32 n)
{
    if (n <= 0) return 0;
    const bool vul = SideVul(DeclaringSide());
    if (Auction.DblFactor < 2) return (vul ? 100 : 50) * n;
    i32 doubled = 0;
    if (vul)
        doubled = 200 + 300 * (n - 1);
    else if (n <= 3)
        doubled = n == 1 ? 100 : (n == 2 ? 300 : 500);
    else
        doubled = 500 + 300 * (n - 3);
    return Auction.DblFactor >= 4 ? 2 * doubled : doubled;
}

void InsultBonus(i32& Count)
{
    EnterSideBonus(ScoreSide, Auction.DblFactor >= 4 ? 100 : 50, Count);
}

void SlamBonus(i32& Count)
{
    const bool vul = SideVul(ScoreSide);
    const i32 level = ContractLevel();
    if (level == 6) EnterSideBonus(ScoreSide, vul ? 750 : 500, Count);
    if (level == 7) EnterSideBonus(ScoreSide, vul ? 1500 : 1000, Count);
}

void PostRubberEntry(i32 Row, i32 P, i32 B)
{
    ScoreLineDueF = true;
    for (i32 k = 1; k <= 5; ++k) {
        if (SlotPoints(Row, k) != 0) continue;
        SlotPoints(Row, k) = P;
        if (B == 50)
            SlotLineY(Row, k) = B;
        else if (B > 50)
            SlotLineY(Row, k) = B + 10 * (k - 1);
        ScoreUndo.Row = Row;
        break;
    }
    // A sixth entry in one game row is not recorded.
    RecomputeRowTotal(Row);
    if ((RowTotal(1) >= 100 && RowTotal(2) >= 100) || (RowTotal(4) >= 100 && RowTotal(5) >= 100) ||
        RowTotal(3) >= 100 || RowTotal(6) >= 100)
        RubberDoneF = true;
}

void PostBelowLine()
{
    const i32 P = TrickScore;
    const i32 side = ScoreSide;
    if (side != 1 && side != 2) return;
    BidSeat = side;

    if (ChicagoPlay()) {
        // The tally step has already added P to the side's running score.
        const i32 tally = side == 1 ? ChicagoState.PartScoreNS : ChicagoState.PartScoreEW;
        GameWonF = P > 0 && tally >= 100;
        PostChicagoEntry(side == 1 ? 3 : 6, P);
        return;
    }

    GameBidF = true;
    const bool G = IsGameMade();
    const i32 g1 = GameRow(side, 1), g2 = GameRow(side, 2), g3 = GameRow(side, 3);
    const i32 o1 = GameRow(3 - side, 1);

    if (Game1F && !Game2F && !G)
        PostRubberEntry(SlotPoints(o1, 1) >= 100 ? g2 : g1, P, 0);
    else if (Game2F && G)
        PostRubberEntry(g1, P, 0);
    else if (RubberDoneF || (Game3F && !G)) {
        Game3F = true;
        PostRubberEntry(g3, P, 138);
    } else if (Game2F && !G)
        PostRubberEntry(g2, P, SecondGameBase(side));
    else if (Game3F && G)
        PostRubberEntry(g2, P, SecondGameBase(side));
}

void ScoreDeal(i32& Count)
{
    if (ReplayBoardF || ContractLevel() == 0) return;

    SaveScoreUndo();
    ScoreUndo.RubberOver = IsRubberOver();

    ContractDefeatedF = false;
    ScoreSide = ScoringSideLetter() == 'N' ? 1 : 2;
    BidSeat = ScoreSide;
    const i32 D = TricksOverContract();
    const i32 overtricks = D > 0 ? TrickValue(D) : 0;
    if (ChicagoPlay()) ChicagoTally();
    const i32 penalty = D < 0 ? UndertrickPenalty(-D) : 0;

    BidSeat = ScoreSide;
    GetSideBonusCount(Count);
    if (D >= 0) {
        // BidSeat is on the declaring side: the defenders' take-out double.
        if (Auction.DblFactor >= 2 &&
            (CallFlags[3] || OppMadeTakeoutDbl() || Auction.Contract.By == 'Z'))
            InsultBonus(Count);
        if (Auction.Contract.Level == '6' || Auction.Contract.Level == '7') SlamBonus(Count);
        PostBelowLine();
        if (D > 0 && overtricks > 0) EnterSideBonus(ScoreSide, overtricks, Count);
    } else {
        ContractDefeatedF = true;
        EnterSideBonus(ScoreSide, penalty, Count);
    }
    BidSeat = ScoreSide;
    SetSideBonusCount(Count);
    if (ChicagoPlay()) ChicagoDealScoredF = true;
}

void RubberBonus(i32& Count)
{
    BidSeat = ScoreSide;
    // The bonus belongs to the side with two games (the side that scored the
    // deal that ended the rubber).
    i32 winner = ScoreSide;
    if (GamesWon(1) >= 2) winner = 1;
    else if (GamesWon(2) >= 2) winner = 2;
    const i32 amount = (GamesWon(1) >= 1 && GamesWon(2) >= 1) ? 500 : 700;
    EnterSideBonus(winner, amount, Count);
}

bool IsRubberOver()
{
    if (ChicagoPlay()) return ChicagoState.DealNo == 4 && ChicagoDealScoredF;
    return GamesWon(1) >= 2 || GamesWon(2) >= 2;
}

void SetVulFromScore(bool /*Flag*/)
{
    const bool ns = RowTotal(1) >= 100 || RowTotal(2) >= 100;
    const bool ew = RowTotal(4) >= 100 || RowTotal(5) >= 100;
    Auction.VulNS = ns || (ReplayBoardF && Auction.VulNS);
    Auction.VulEW = ew || (ReplayBoardF && Auction.VulEW);
}

} // namespace kestrix
