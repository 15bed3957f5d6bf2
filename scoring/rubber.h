// Rubber scoring: one finished deal becomes score-sheet entries (trick score
// below the line, games, insult, slam, overtricks and undertricks above it,
// the rubber bonus), plus the read-only tests the rest of the game asks:
// is a game made, is the rubber over, who scores this deal, and the
// vulnerability that follows from the score. Chicago play uses the same
// driver with the steps of chicago.h.
//
// Call order for a deal: the end of the hand credits honours, sets
// ScoreSide/BidSeat from ScoringSideLetter and TrickScore from the contract,
// sets ScoreChangedF and calls UpdateScoreSheet (score_pass.h), which runs
// ScoreDeal and the rubber or Chicago bonus; then it asks IsRubberOver and,
// when the rubber goes on, calls SetVulFromScore.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'N' when North-South score the deal (they made their contract or beat
// East-West's), 'E' otherwise. Fills Auction.DeclarerSeat first when it
// is still 0.
WideChar ScoringSideLetter();

// The per-deal driver. Count is the caller's entry-counter variable: filled
// from the scoring side's counter, stored back at the end.
void ScoreDeal(i32& Count);

// Enters the rubber bonus (700 for 2-0, 500 for 2-1) for the rubber winner.
void RubberBonus(i32& Count);

// Rubber play: a side has two games. Chicago play: the fourth deal of the
// cycle has been scored.
bool IsRubberOver();

// Rubber play: a side is vulnerable once it has a game (a replayed board
// keeps a vulnerability already set). Chicago play: the vulnerability of the
// deal number. Flag changes nothing here (the table marks read it).
void SetVulFromScore(bool Flag);

// Steps of ScoreDeal.
i32 TricksOverContract();        // + overtricks, 0 made exactly, - undertricks
i32 TrickValue(i32 n);           // value of n tricks over the contract
i32 UndertrickPenalty(i32 n);    // penalty for n undertricks (1..13)
void InsultBonus(i32& Count);
void SlamBonus(i32& Count);
void PostBelowLine();
// Writes P into the first empty entry of Row with line base B.
void PostRubberEntry(i32 Row, i32 P, i32 B);

// Which side declared (1 North-South, 2 East-West), from the contract cell.
i32 DeclaringSide();

} // namespace kestrix
