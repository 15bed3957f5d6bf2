#include "flow/deck.h"

#include <cstdint>
#include <utility>

#include "core/sides.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"

namespace kestrix {

Arr<TCardRec, 1, 52> Deck;
HandTable BoardHands;
HandTable PrevBoardHands;
std::uint32_t RandSeed = 0;

void FillDeck()
{
    for (i32 k = 1; k <= 52; ++k) {
        Deck[k] = TCardRec{};
        Deck[k].Rank = (k - 1) % 13 + 1;
        Deck[k].Suit = (k - 1) / 13 + 1;
    }
}

void SeedRandomCards()
{
    // Seeded once per shuffle and then advanced draw by draw: reseeding on
    // every draw would repeat a card for all draws within one clock tick.
    auto counter = static_cast<std::uint32_t>(Plat().HighResCounter() & 0xFFFFFFFFu);
    RandSeed = counter != 0 ? counter : Plat().TickCount();
}

i32 RandomCard()
{
    RandSeed = RandSeed * 134775813u + 1u;
    auto draw = static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandSeed) * 52u) >> 32);
    return static_cast<i32>(draw) + 1;
}

void ShuffleDeck(int times)
{
    // The exchanges are made on the records' places and the records moved
    // once at the end: a new deal shuffles 21 times, and moving whole
    // records on each of its 1,071 exchanges cost more than all the rest
    // of the deal's start.
    std::uint8_t from[53];
    for (int p = 1; p <= 52; ++p) from[p] = static_cast<std::uint8_t>(p);
    for (int t = 0; t < times; ++t) {
        SeedRandomCards();
        for (i32 p = 1; p <= 51; ++p) std::swap(from[p], from[RandomCard()]);
    }
    const Arr<TCardRec, 1, 52> before = Deck;
    for (i32 p = 1; p <= 52; ++p) Deck[p] = before[from[p]];
}

// The seats that receive cards 1..4 of each round, by the two view options.
static const i32* DealOrder()
{
    static const i32 kNormal[4] = {3, 4, 1, 2};    // S, W, N, E
    static const i32 kFlip[4] = {1, 2, 3, 4};      // N, E, S, W
    static const i32 kReverse[4] = {2, 3, 4, 1};   // E, S, W, N
    static const i32 kBoth[4] = {4, 1, 2, 3};      // W, N, E, S
    if (ReverseHandsMode == 1) return FlipPositionsF ? kBoth : kReverse;
    return FlipPositionsF ? kFlip : kNormal;
}

void DealDeck()
{
    const i32* order = DealOrder();
    for (DealCardIdx = 1; DealCardIdx <= 13; ++DealCardIdx) {
        for (i32 j = 1; j <= 4; ++j) {
            const TCardRec& c = Deck[4 * (DealCardIdx - 1) + j];
            TCardRec& slot = DealtHands[order[j - 1]][DealCardIdx];
            slot.Rank = c.Rank;
            slot.Suit = c.Suit;
        }
    }
}

// One exchange sort of a seat's thirteen cards: neighbours strictly out of
// order are swapped, so an earlier order survives among equal keys.
template <typename OutOfOrder>
static void ExchangeSort(Arr<TCardRec, 1, 13>& hand, OutOfOrder outOfOrder)
{
    for (i32 k = 1; k <= 12; ++k) {
        bool swapped = false;
        for (i32 j = 1; j <= 13 - k; ++j) {
            if (outOfOrder(hand[j], hand[j + 1])) {
                std::swap(hand[j], hand[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

static void SortByRank(i32 seat)
{
    ExchangeSort(DealtHands[seat], [](const TCardRec& a, const TCardRec& b) { return b.Rank > a.Rank; });
}

static void SortBySuit(i32 seat)
{
    ExchangeSort(DealtHands[seat], [](const TCardRec& a, const TCardRec& b) { return b.Suit < a.Suit; });
}

void SortHands()
{
    // North and South first, then East and West; each by rank, then by suit.
    EvalSeat = 1; SortByRank(1);
    EvalSeat = 3; SortByRank(3);
    EvalSeat = 1; SortBySuit(1);
    EvalSeat = 3; SortBySuit(3);
    EvalSeat = 2; SortByRank(2);
    EvalSeat = 4; SortByRank(4);
    EvalSeat = 2; SortBySuit(2);
    EvalSeat = 4; SortBySuit(4);
}

void DeckFromPrevBoard()
{
    static const i32 kSeats[4] = {3, 4, 1, 2};  // S, W, N, E: the normal deal order
    for (DealCardIdx = 1; DealCardIdx <= 13; ++DealCardIdx) {
        for (i32 j = 1; j <= 4; ++j) {
            TCardRec& c = Deck[4 * (DealCardIdx - 1) + j];
            const TCardRec& h = PrevBoardHands[kSeats[j - 1]][DealCardIdx];
            c.Rank = h.Rank;
            c.Suit = h.Suit;
            c.DrawnF = false;
        }
    }
}

void ClearSecondBids()
{
    DealState.SecondBidNS = kEmptyCall;
    DealState.SecondBidEW = kEmptyCall;
}

void ResetAuctionState()
{
    DealState.HumanPassF = false;
    DealState.TrumpSuit = 0;
    ClearSecondBids();
    DealState.NTAuctionEW = false;
    DealState.NTAuctionNS = false;
    DealState.RoundNS = 0;
    DealState.RoundEW = 0;
    DealState.PassCountN = 0;
    DealState.PassCountS = 0;
    DealState.PassCountW = 0;
    DealState.PassCountE = 0;
    ClearSlamStages();
    DealState.SideFlagNS = false;
    DealState.SideFlagEW = false;

    TrumpsPlayedNS = 0;
    TrumpsPlayedEW = 0;
    UncuedSuits.fill(true);
    NoKingCueSuits.fill(true);
}

} // namespace kestrix
