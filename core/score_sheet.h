// The score sheet's data: the trick scores below the line (BelowLine), the
// two above-the-line entry lists with their per-side counters and totals,
// the game flags of the rubber in progress, and the routines that add,
// remove and take back entries. The scoring (rubber.h, chicago.h) writes
// it; the painters, the result dialogs and the bidding's part-score rules
// read it.
#pragma once

#include <memory>

#include "core/state.h"

namespace kestrix {

// ---- Below the line ----
// Rows 1..3: North-South's games 1..3; rows 4..6: East-West's. In each row,
// entry k (1..5) keeps its Points in column 2(k-1) (0 = empty) and the
// sheet's vertical offset for it (LineY) in column 2(k-1)+1; column 10 is
// the row total (100 or more: a game). In Chicago play only rows 3 and 6
// are used (the Chicago lines).
using TBelowRow = Arr<i32, 0, 10>;
extern Arr<TBelowRow, 1, 6> BelowLine;

inline constexpr long kRowTotal = 10;
inline i32& SlotPoints(i32 row, i32 slot) { return BelowLine[row][2 * (slot - 1)]; }
inline i32& SlotLineY(i32 row, i32 slot) { return BelowLine[row][2 * (slot - 1) + 1]; }
inline i32 RowTotal(i32 row) { return BelowLine[row][kRowTotal]; }
// Sum of the row's five entries into its total column.
void RecomputeRowTotal(i32 row);

// ---- Above the line ----
// One entry. Key is the entry's number for its side (1, 2, 3, ... in the
// order made); a list is kept in ascending Key, so list order is the order
// the entries were made. The list owns its nodes.
struct TScoreNode {
    i32 Key = 0;
    i32 Points = 0;
    i32 Side = 0;  // 1 North-South, 2 East-West
    std::unique_ptr<TScoreNode> Next;

    TScoreNode() = default;
    TScoreNode(const TScoreNode&) = delete;
    TScoreNode& operator=(const TScoreNode&) = delete;
    ~TScoreNode();  // frees the rest of the list without deep recursion
};
using TScoreList = std::unique_ptr<TScoreNode>;

// List heads: an empty node (Key 0) that holds no entry; the entries follow.
// Both exist from the start; assigning a new head frees the old list.
extern TScoreList AboveLineNS, AboveLineEW;
extern i32 AboveLineCountNS, AboveLineCountEW;  // the side's last key given
extern Arr<i32, 0, 1> AboveLineTotals;          // [0] North-South, [1] East-West
extern Arr<i32, 0, 1> ScoreListCounts;          // [0] East-West, [1] North-South: entries since last cleared

extern i32 ScoreRow;        // the BelowLine row being edited or drawn
extern bool ScoreLineDueF;  // a below-the-line entry was made for the hand just scored

// ---- Game state of the rubber in progress and the result of a deal ----
extern bool Game1F, Game2F, Game3F;  // the game in progress
extern bool RubberDoneF;             // a side has its games
extern bool GameWonF;                // the deal just scored completed a game
extern bool GameBidF;                // set: the game test records the game it finds
extern bool ContractDefeatedF;
extern bool ScoreChangedF;           // set between the end of a hand and its result dialog
extern bool HonoursScoredF;          // honours were credited this hand
extern i32 ScoreSide;                // 1 North-South (WE), 2 East-West (THEY)
extern i32 TrickScore;               // below-the-line value of the contract
extern i32 ScoreSheetX;              // x origin of the sheet being painted

// ---- Chicago ----
// The Chicago cycle in progress.
struct TChicagoStateRec {
    i32 DealNo = 0;       // deal 1..4 of the current cycle; 0 before the first
    i32 FirstDealer = 0;  // seat that dealt the cycle's first deal
    i32 PartScoreNS = 0;  // running trick score toward a game
    i32 PartScoreEW = 0;
};
extern TChicagoStateRec ChicagoState;

// Set when the current deal of the cycle has been scored; the fourth deal's
// scoring ends the cycle (IsRubberOver).
extern bool ChicagoDealScoredF;

extern bool NewRubberF;  // a new rubber has just started its sheet
extern i32 CurrWeWins, CurrTheyWins;  // rubbers won in this run

// Does TrickScore complete a game for the side of BidSeat? With GameBidF set
// the game found is recorded (game flags, GameWonF). Always false during a
// replayed board. In Chicago play the side's part-score tally counts. The
// scoring's game test and the bidding's alike.
bool IsGameMade();

// ---- Lists ----
// New empty head nodes for the per-rubber reset.
TScoreList NewNSBonusList();
TScoreList NewEWBonusList();

// Per-side counter and total of the side of BidSeat (1/3 North-South,
// 2/4 East-West); any other seat leaves Count alone / reads 0.
void GetSideBonusCount(i32& Count);
void SetSideBonusCount(i32 Count);
i32 SideBonusTotal();
void SetSideTotalScore(i32 Total);

// The list walk: Prev ends at the last node whose key is below Key, Cur at
// the first whose key is not (nullptr at the end); Found when Cur has Key.
void FindNSBonusSlot(i32 Key, TScoreNode*& Prev, TScoreNode*& Cur, bool& Found);
void FindEWBonusSlot(i32 Key, TScoreNode*& Prev, TScoreNode*& Cur, bool& Found);

// Inserts {Key, Points} in key order when Key >= 1 and no entry has that
// key yet; adds one to the list's ScoreListCounts value and Points to the
// list's side total (Total receives the new total). Count is not used.
void AddNSBonusEntry(i32 Key, i32 Points, TScoreNode* Head, i32& Count, i32& Total);
void AddEWBonusEntry(i32 Key, i32 Points, TScoreNode* Head, i32& Count, i32& Total);

// Removes the side's newest entry (key = the side's counter) and steps the
// counter back.
void RemoveNSBonusEntry(TScoreNode* Head);
void RemoveEWBonusEntry(TScoreNode* Head);

// One entry for a side (1 North-South, 2 East-West), as the scoring steps
// and the honours make it: Count := the side's counter + 1, the entry with
// that key, the counter stored back.
void EnterSideBonus(i32 Side, i32 Points, i32& Count);

// ---- Taking a hand's score back (rebid, replay) ----
// The state a deal's scoring changes besides the entries, saved by ScoreDeal
// before it writes anything, so that UndoHandScore can put it back exactly.
struct TScoreUndoRec {
    bool Valid = false;
    bool Game1F = false, Game2F = false, Game3F = false, RubberDoneF = false, GameWonF = false;
    bool VulNS = false, VulEW = false;
    i32 PartScoreNS = 0, PartScoreEW = 0;
    bool RubberOver = false;  // the rubber was already over before the deal
    i32 Row = 0;              // the BelowLine row the deal's entry went to (0: none)
};
extern TScoreUndoRec ScoreUndo;
void SaveScoreUndo();

// Removes the entries the last scored hand made below and above the line
// and puts the game state, the Chicago tallies and the vulnerability back
// as they were before that hand was scored.
void UndoHandScore();
// Removes the last entry of row ScoreRow (once per undo: only while Changed
// is false) and recomputes the row total.
void ClearLastBelowLineScore(bool& Changed);

// ---- Resets ----
// Every row empty, LineY of entries 1..5 = 137, 147, 157, 167, 177.
void ClearBelowLine();
// A new rubber's score: rows, counters, totals, game flags (first game in
// progress), vulnerability and auction-over flags. The caller gives the
// lists new heads (NewNSBonusList, NewEWBonusList).
void ResetRubberScore();

} // namespace kestrix
