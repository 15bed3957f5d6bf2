// A small writer of deals in the Portable Bridge Notation: the tags of one
// board and its Auction section.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "flow/auction_loop.h"
#include "flow/deck.h"

namespace kestrix {

// One finished board as the driver records it. Later steps (the play and
// the score) add their fields here.
struct DealRecord {
    int Board = 0;
    i32 Dealer = 0;                    // 1..4 = N, E, S, W
    bool VulNS = false, VulEW = false;
    bool Chicago = false;
    HandTable Hands;                   // the dealt hands, [seat][slot]
    std::vector<RecordedCall> Calls;   // the auction from the dealer on
    bool PassedOut = false;
    bool Completed = false;            // the auction reached its end
    TCallRec Contract;                 // level, strain, By ' ' / 'D' doubled / 'Z' redoubled
    i32 DeclarerSeat = 0;              // 0 when passed out
    int DeclarerTricks = -1;           // -1 while no play is recorded
    std::vector<TCardRec> Play;        // the cards in the order played (Seat set)
    std::string Score;                 // "NS 420", "EW 100"; empty when not scored
};

// "SA", "HT", "C2".
std::string PbnCard(const TCardRec& card);

// "AKJ5.T9.Q87.6432": spades, hearts, diamonds, clubs, each high to low.
std::string PbnHand(const Arr<TCardRec, 1, 13>& hand);
// "N:..." with the hands clockwise from `first`.
std::string PbnDeal(const HandTable& hands, i32 first);
// "1S", "3NT", "Pass", "X", "XX".
std::string PbnCall(const RecordedCall& call);
// "4S", "3NTX", "2HXX", "Pass".
std::string PbnContract(const DealRecord& rec);
// "None", "NS", "EW", "All".
std::string PbnVulnerable(bool ns, bool ew);

// The final contract and its declarer from a finished auction: the last
// bid, doubled or redoubled after it, declared by the first of the
// declaring side to name its strain.
void ContractFromCalls(const std::vector<RecordedCall>& calls, TCallRec& contract, i32& declarer);

// Writes one board: the tags, then the Auction and Play sections.
void WritePbnDeal(std::ostream& out, const DealRecord& rec);

} // namespace kestrix
