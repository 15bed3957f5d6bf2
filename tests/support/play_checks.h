// Checks of a deal played to its end: every card played once by the seat
// whose turn it was, from its hand, no revoke, thirteen tricks of four, the
// right leaders and winners, and the trick count.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"

namespace kestrix::test {

struct PlayedDealFacts {
    i32 Declarer = 0;
    i32 TricksNS = 0;         // counted from the tricks themselves
    std::vector<TCardRec> Cards;  // the 52 cards in the order played
};

// The winner of four cards led by cards[0] with trump suit `trump` (0 = notrump).
i32 WinnerOfTrick(const Arr<TCardRec, 1, 4>& trick, i32 trump);

// The trump suit of a contract (0 for notrump), from its strain letter.
i32 ContractTrump(const TCallRec& contract);

// Checks AllTricks against DealtHands and the contract the recorded calls
// give: its declarer (Auction.DeclarerSeat must be the same) and its strain
// (not the trump suit the play read, which is what is checked). Empty
// result when all is well, else what is wrong.
std::string CheckPlayedDeal(PlayedDealFacts& facts);

// Installs the headless platform with a wait hook that calls and plays the
// user's cards as the Hint command does, and prepares a run of deals.
void PrepareHeadlessRun(std::uint64_t seed);

// Puts a hand written as text ("AKQ2.K432.Q432.5": spades.hearts.clubs.
// diamonds, high first) into DealtHands and, suit by suit, into Hands.
void PutHandInPlay(i32 seat, const std::string& text);

// Sets the trick in progress: cards as (seat, "SA"-style text), in order.
void SetTrick(const std::vector<std::pair<i32, const char*>>& cards);

} // namespace kestrix::test
