// Scoring a deal's result without playing it: sets the contract, the
// doubling and the tricks taken, then runs the end-of-hand scoring steps
// (scoring side, trick score, the score-sheet pass, the vulnerability from
// the score) as the deal flow does after the thirteenth trick.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"

namespace kestrix::testing {

struct DealResult {
    char Declarer = 'N';  // 'N', 'E', 'S', 'W'
    int Level = 1;        // 1..7
    char Strain = 's';    // 's', 'h', 'c', 'd', 't'
    int Dbl = 1;          // 1, 2 doubled, 4 redoubled
    int Tricks = 7;       // tricks taken by the declaring side
    bool PenaltyDbl = false;  // the double was a penalty double
    bool TakeoutLeftIn = false;  // the defenders' take-out double was passed for penalty
    int Honours = 0;      // honours credited to the declaring side before scoring
    bool Replay = false;  // a replayed board (saved deal or previous board)
};

// A fresh rubber: the score reset and new entry lists.
void FreshRubber();

// Scores one result. Vulnerability is whatever Auction holds (the score's in
// rubber play, the deal number's in Chicago play).
void ScoreResult(const DealResult& r);

// The Points of a side's above-the-line entries in list order (1 NS, 2 EW).
std::vector<int> AboveEntries(int side);
// The entries of a BelowLine row in slot order, empty slots left out.
std::vector<int> RowEntries(int row);
// A side's total: above the line plus its rows.
int SideTotal(int side);

// The penalty for n undertricks from the Laws' table (no scoring code
// involved): dbl 1, 2 doubled or 4 redoubled.
int ReferenceUndertricks(int n, bool vul, int dbl);

// The standard trick score of a contract (no scoring code involved).
int ContractScore(int level, char strain, int dbl);

// A deal's score from the Laws' table (no scoring code involved), as the
// driver writes it: "NS 420", "EW 200"; the trick score, overtricks, slam
// and insult bonuses of a made contract, or the penalty of a defeated one,
// without honours or a rubber bonus. `vul` is the declarer's.
std::string ReferenceDealScore(char declarer, int level, char strain, int dbl, int tricks, bool vul);

} // namespace kestrix::testing
