// The deck, its random source, the deal round the table, the sorting of the
// dealt hands, the deck rebuilt from the previous board and the per-deal
// reset of the auction counters.
#pragma once

#include <cstdint>

#include "core/state.h"

namespace kestrix {

using HandTable = Arr<Arr<TCardRec, 1, 13>, 1, 4>;  // [seat][slot], as DealtHands

extern Arr<TCardRec, 1, 52> Deck;   // only Rank, Suit and DrawnF are used
extern HandTable BoardHands;        // DealtHands as the last auction ended
extern HandTable PrevBoardHands;    // the previous board's hands
extern std::uint32_t RandSeed;      // state of the card generator

// The deck in its fixed order: card k holds rank ((k - 1) mod 13) + 1 and
// suit ((k - 1) div 13) + 1, so spades two to ace, then hearts, clubs, diamonds.
void FillDeck();
// Seeds the card generator from the platform's high-resolution counter (low
// 32 bits; the tick count when the counter reads 0).
void SeedRandomCards();
// One card number 1..52 drawn from the generator, which advances by one step.
i32 RandomCard();
// 51 exchanges of Deck records; seeds the generator once, first. Given a
// count, shuffles that many times in a row, each with its own seed.
void ShuffleDeck(int times = 1);
// The shuffles of every new deal, from the deck in its fixed order: each
// reads the platform's counter once, so the deals of a seeded run follow
// one another by this many reads.
inline constexpr int kShufflesPerDeal = 21;
// Rank and Suit of DealtHands from Deck, in the seat order that Reverse
// Hands and Flip Positions select.
void DealDeck();
// Each seat of DealtHands: spades, hearts, clubs, diamonds, ace first.
void SortHands();
// Deck rebuilt from PrevBoardHands so that dealing it (both view options
// off) gives every seat its previous hand back.
void DeckFromPrevBoard();
// Per-deal reset of the auction counters and flags in DealState.
void ResetAuctionState();
void ClearSecondBids();

} // namespace kestrix
