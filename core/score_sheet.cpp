#include "core/score_sheet.h"

#include "core/deal_flags.h"
#include "core/prefs.h"

namespace kestrix {

Arr<TBelowRow, 1, 6> BelowLine;

TScoreList AboveLineNS = NewNSBonusList();
TScoreList AboveLineEW = NewEWBonusList();
i32 AboveLineCountNS = 0, AboveLineCountEW = 0;
Arr<i32, 0, 1> AboveLineTotals{};
Arr<i32, 0, 1> ScoreListCounts{};

i32 ScoreRow = 0;
bool ScoreLineDueF = false;

bool Game1F = false, Game2F = false, Game3F = false;
bool RubberDoneF = false;
bool GameWonF = false;
bool GameBidF = false;
bool ContractDefeatedF = false;
bool ScoreChangedF = false;
bool HonoursScoredF = false;
i32 ScoreSide = 0;
i32 TrickScore = 0;
i32 ScoreSheetX = 0;

TScoreUndoRec ScoreUndo;
TChicagoStateRec ChicagoState;
bool ChicagoDealScoredF = false;
bool NewRubberF = false;
i32 CurrWeWins = 0, CurrTheyWins = 0;

TScoreNode::~TScoreNode()
{
    // Unlink the tail node by node so a long list is not freed recursively.
    std::unique_ptr<TScoreNode> rest = std::move(Next);
    while (rest) rest = std::move(rest->Next);
}

void RecomputeRowTotal(i32 row)
{
    i32 sum = 0;
    for (i32 k = 1; k <= 5; ++k) sum += SlotPoints(row, k);
    BelowLine[row][kRowTotal] = sum;
}

// ---- Per-side fields ----

namespace {

// 1 North-South, 2 East-West for the seat to act; 0 for no seat.
i32 SideOfBidSeat()
{
    if (BidSeat == 1 || BidSeat == 3) return 1;
    if (BidSeat == 2 || BidSeat == 4) return 2;
    return 0;
}

i32& SideCounter(i32 side) { return side == 1 ? AboveLineCountNS : AboveLineCountEW; }
i32& SideTotal(i32 side) { return AboveLineTotals[side == 1 ? 0 : 1]; }
i32& SideListCount(i32 side) { return ScoreListCounts[side == 1 ? 1 : 0]; }
TScoreNode* SideHead(i32 side) { return side == 1 ? AboveLineNS.get() : AboveLineEW.get(); }

void FindSlot(TScoreNode* head, i32 Key, TScoreNode*& Prev, TScoreNode*& Cur, bool& Found)
{
    Prev = head;
    Cur = head;
    Found = false;
    while (Cur) {
        if (Key > Cur->Key) {
            Prev = Cur;
            Cur = Cur->Next.get();
        } else {
            Found = Key >= 1 && Key == Cur->Key;
            break;
        }
    }
}

void AddEntry(i32 side, i32 Key, i32 Points, TScoreNode* Head, i32& Total)
{
    if (Key < 1 || !Head) return;
    TScoreNode *prev = nullptr, *cur = nullptr;
    bool found = false;
    FindSlot(Head, Key, prev, cur, found);
    if (found) return;
    auto node = std::make_unique<TScoreNode>();
    node->Key = Key;
    node->Points = Points;
    node->Side = side;
    node->Next = std::move(prev->Next);
    prev->Next = std::move(node);
    ++SideListCount(side);
    Total = SideTotal(side) + Points;
    SideTotal(side) = Total;
}

void RemoveNewest(i32 side, TScoreNode* Head)
{
    i32 count = SideCounter(side);
    if (Head) {
        TScoreNode *prev = nullptr, *cur = nullptr;
        bool found = false;
        FindSlot(Head, count, prev, cur, found);
        if (found) {
            SideTotal(side) -= cur->Points;
            prev->Next = std::move(cur->Next);  // frees the entry
        }
    }
    --count;
    if (count < 1) {
        count = 0;
        SideListCount(side) = 0;
    }
    SideCounter(side) = count;
}

} // namespace

TScoreList NewNSBonusList() { return std::make_unique<TScoreNode>(); }
TScoreList NewEWBonusList() { return std::make_unique<TScoreNode>(); }

void GetSideBonusCount(i32& Count)
{
    if (i32 side = SideOfBidSeat()) Count = SideCounter(side);
}

void SetSideBonusCount(i32 Count)
{
    if (i32 side = SideOfBidSeat()) SideCounter(side) = Count;
}

i32 SideBonusTotal()
{
    i32 side = SideOfBidSeat();
    return side ? SideTotal(side) : 0;
}

void SetSideTotalScore(i32 Total)
{
    if (i32 side = SideOfBidSeat()) SideTotal(side) = Total;
}

void FindNSBonusSlot(i32 Key, TScoreNode*& Prev, TScoreNode*& Cur, bool& Found)
{
    FindSlot(AboveLineNS.get(), Key, Prev, Cur, Found);
}

void FindEWBonusSlot(i32 Key, TScoreNode*& Prev, TScoreNode*& Cur, bool& Found)
{
    FindSlot(AboveLineEW.get(), Key, Prev, Cur, Found);
}

void AddNSBonusEntry(i32 Key, i32 Points, TScoreNode* Head, i32& /*Count*/, i32& Total)
{
    AddEntry(1, Key, Points, Head, Total);
}

void AddEWBonusEntry(i32 Key, i32 Points, TScoreNode* Head, i32& /*Count*/, i32& Total)
{
    AddEntry(2, Key, Points, Head, Total);
}

void RemoveNSBonusEntry(TScoreNode* Head) { RemoveNewest(1, Head); }
void RemoveEWBonusEntry(TScoreNode* Head) { RemoveNewest(2, Head); }

void EnterSideBonus(i32 Side, i32 Points, i32& Count)
{
    if (Side != 1 && Side != 2) return;
    Count = SideCounter(Side) + 1;
    i32 total = 0;
    AddEntry(Side, Count, Points, SideHead(Side), total);
    SideCounter(Side) = Count;
}

// ---- Undo ----

void SaveScoreUndo()
{
    ScoreUndo.Valid = true;
    ScoreUndo.Game1F = Game1F;
    ScoreUndo.Game2F = Game2F;
    ScoreUndo.Game3F = Game3F;
    ScoreUndo.RubberDoneF = RubberDoneF;
    ScoreUndo.GameWonF = GameWonF;
    ScoreUndo.VulNS = Auction.VulNS;
    ScoreUndo.VulEW = Auction.VulEW;
    ScoreUndo.PartScoreNS = ChicagoState.PartScoreNS;
    ScoreUndo.PartScoreEW = ChicagoState.PartScoreEW;
    ScoreUndo.Row = 0;
}

void ClearLastBelowLineScore(bool& Changed)
{
    const i32 row = ScoreRow;
    if (!Changed) {
        for (i32 k = 5; k >= 1; --k) {
            if (SlotPoints(row, k) != 0) {
                SlotPoints(row, k) = 0;
                Changed = true;
                break;
            }
        }
    }
    RecomputeRowTotal(row);
}

void UndoHandScore()
{
    bool changed = false;

    // The vulnerability the deal was played with (a replay of its cards is
    // scored with it again).
    if (ScoreUndo.Valid && (ScoreLineDueF || ContractDefeatedF)) {
        Auction.VulNS = ScoreUndo.VulNS;
        Auction.VulEW = ScoreUndo.VulEW;
    }

    // Below the line, and the state the deal's trick score moved.
    if (ScoreLineDueF) {
        if (ScoreUndo.Valid) {
            if (ScoreUndo.Row != 0) {
                ScoreRow = ScoreUndo.Row;
                ClearLastBelowLineScore(changed);
            }
            Game1F = ScoreUndo.Game1F;
            Game2F = ScoreUndo.Game2F;
            Game3F = ScoreUndo.Game3F;
            RubberDoneF = ScoreUndo.RubberDoneF;
            GameWonF = ScoreUndo.GameWonF;
            ChicagoState.PartScoreNS = ScoreUndo.PartScoreNS;
            ChicagoState.PartScoreEW = ScoreUndo.PartScoreEW;
        } else if (ScoreSide == 1 || ScoreSide == 2) {
            // No record of the deal's entry: the scoring side's latest one.
            const i32 first = ScoreSide == 1 ? 3 : 6;
            for (i32 row = first; row > first - 3; --row) {
                ScoreRow = row;
                ClearLastBelowLineScore(changed);
            }
        }
    }
    ScoreUndo.Valid = false;

    // Above the line: the deal's entries are each side's newest.
    const i32 ns = ScoreListCounts[1];
    for (i32 i = 0; i < ns; ++i)
        if (AboveLineTotals[0] > 0) RemoveNSBonusEntry(AboveLineNS.get());
    const i32 ew = ScoreListCounts[0];
    for (i32 i = 0; i < ew; ++i)
        if (AboveLineTotals[1] > 0) RemoveEWBonusEntry(AboveLineEW.get());

    ScoreLineDueF = false;
    ScoreListCounts[0] = 0;
    ScoreListCounts[1] = 0;
    ChicagoDealScoredF = false;
}

// ---- Resets ----

void ClearBelowLine()
{
    for (i32 row = 1; row <= 6; ++row) {
        for (i32 k = 1; k <= 5; ++k) {
            SlotPoints(row, k) = 0;
            SlotLineY(row, k) = 137 + 10 * (k - 1);
        }
        BelowLine[row][kRowTotal] = 0;
    }
}

void ResetRubberScore()
{
    NewRubberF = false;
    ScoreSheetX = 0;
    for (long s = 1; s <= 4; ++s) DealState.AuctionOver[s] = false;
    Game1F = true;
    Game2F = false;
    Game3F = false;
    AboveLineCountNS = 0;
    AboveLineCountEW = 0;
    ScoreListCounts[0] = 0;
    ScoreListCounts[1] = 0;
    AboveLineTotals[0] = 0;
    AboveLineTotals[1] = 0;
    Auction.VulNS = false;
    Auction.VulEW = false;
    ClearBelowLine();
    GameWonF = false;
    RubberDoneF = false;
    ScoreLineDueF = false;
    ScoreUndo = TScoreUndoRec{};
    ChicagoDealScoredF = false;
    for (TCardRec& card : LastTrick) card.DrawnF = false;
}

namespace {

i32 SideOfSeat(i32 seat) { return IsNorthSouth(seat) ? 1 : IsEastWest(seat) ? 2 : 0; }
// The side's three game rows: North-South 1..3, East-West 4..6.
i32 GameRow(i32 side, i32 game) { return (side == 1 ? 0 : 3) + game; }

} // namespace

bool IsGameMade()
{
    GameWonF = false;
    if (ReplayBoardF) return false;
    const i32 side = SideOfSeat(BidSeat);
    if (side == 0) return false;
    const i32 T = TrickScore;

    if (Prefs.Chicago != 0) {
        // The part scores of the cycle that still count toward a game.
        const i32 tally = side == 1 ? ChicagoState.PartScoreNS : ChicagoState.PartScoreEW;
        return T + tally >= 100;
    }

    // Does T complete the side's game in progress? With GameBidF the game is
    // recorded by moving only the flags of the games involved: first game to
    // second, second to third, third to the rubber's end. Game1F is cleared
    // only by the first game: the twelfth-trick mark of the next deal sets it
    // again, and clearing it at a later game made the deal after it score as
    // the first game, losing its trick score.
    const auto reaches = [&](i32 game) { return T + RowTotal(GameRow(side, game)) >= 100; };
    if (Game1F && !Game2F) {
        if (RowTotal(GameRow(3 - side, 1)) >= 100 || !reaches(1)) return false;
        if (GameBidF) {
            GameWonF = true;
            Game1F = false;
            Game2F = true;
        }
        return true;
    }
    if (Game2F && !Game3F) {
        if (!reaches(2)) return false;
        if (GameBidF) {
            GameWonF = true;
            Game2F = false;
            Game3F = true;
        }
        return true;
    }
    if (Game3F && !RubberDoneF) {
        if (!reaches(3)) return false;
        if (GameBidF) {
            GameWonF = true;
            Game3F = false;
            Game2F = false;
            RubberDoneF = true;
        }
        return true;
    }
    return false;
}

} // namespace kestrix
