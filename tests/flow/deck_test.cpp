#include <gtest/gtest.h>

#include <set>

#include "core/state.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "platform/headless/headless_platform.h"

using namespace kestrix;

namespace {

// The deck in its fixed order: spades two to ace, then hearts, clubs, diamonds.
void OrderedDeck()
{
    for (i32 k = 1; k <= 52; ++k) {
        Deck[k] = TCardRec{};
        Deck[k].Rank = (k - 1) % 13 + 1;
        Deck[k].Suit = (k - 1) / 13 + 1;
    }
}

void FreshDeal(std::uint64_t seed)
{
    ReverseHandsMode = 0;
    FlipPositionsF = false;
    UseHeadlessPlatform(seed);
    OrderedDeck();
    for (int i = 0; i < 21; ++i) ShuffleDeck();
    DealDeck();
    SortHands();
}

int CardId(const TCardRec& c) { return (c.Suit - 1) * 13 + c.Rank; }

} // namespace

TEST(Deck, FreshDealGivesThirteenDistinctSortedCardsToEverySeat)
{
    for (std::uint64_t seed : {1ull, 2ull, 77ull, 123456789ull, 0xFFFFFFFFull}) {
        FreshDeal(seed);
        std::set<int> seen;
        for (i32 seat = 1; seat <= 4; ++seat) {
            for (i32 slot = 1; slot <= 13; ++slot) {
                const TCardRec& c = DealtHands[seat][slot];
                ASSERT_GE(c.Rank, 1);
                ASSERT_LE(c.Rank, 13);
                ASSERT_GE(c.Suit, 1);
                ASSERT_LE(c.Suit, 4);
                seen.insert(CardId(c));
                if (slot > 1) {
                    const TCardRec& p = DealtHands[seat][slot - 1];
                    // Suits in order spades, hearts, clubs, diamonds; ace first within a suit.
                    EXPECT_TRUE(p.Suit < c.Suit || (p.Suit == c.Suit && p.Rank > c.Rank))
                        << "seed " << seed << " seat " << seat << " slot " << slot;
                }
            }
        }
        EXPECT_EQ(seen.size(), 52u) << "seed " << seed;
        EXPECT_EQ(EvalSeat, 4);
        EXPECT_EQ(DealCardIdx, 14);
    }
}

TEST(Deck, ShuffleKeepsEveryCardOnce)
{
    UseHeadlessPlatform(5);
    OrderedDeck();
    for (int i = 0; i < 21; ++i) ShuffleDeck();
    std::set<int> seen;
    for (i32 k = 1; k <= 52; ++k) seen.insert(CardId(Deck[k]));
    EXPECT_EQ(seen.size(), 52u);
}

TEST(Deck, RandomCardCoversAllCardsWithoutLongRepeats)
{
    UseHeadlessPlatform(9);
    SeedRandomCards();
    std::set<i32> values;
    int repeats = 0;
    i32 last = 0;
    for (int i = 0; i < 5000; ++i) {
        i32 r = RandomCard();
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 52);
        if (r == last) ++repeats;
        last = r;
        values.insert(r);
    }
    EXPECT_EQ(values.size(), 52u);
    EXPECT_LT(repeats, 400);  // about 1 in 52 expected; reseeding per draw would repeat every time
}

TEST(Deck, SameSeedSameDealDifferentSeedsDiffer)
{
    FreshDeal(42);
    HandTable first = DealtHands;
    FreshDeal(42);
    EXPECT_TRUE(first == DealtHands);
    int differing = 0;
    for (std::uint64_t seed = 43; seed < 53; ++seed) {
        FreshDeal(seed);
        if (!(first == DealtHands)) ++differing;
    }
    EXPECT_EQ(differing, 10);
}

TEST(Deck, ViewOptionsChooseTheSeatOrderOfEachRound)
{
    // With the deck in order, round 1 deals the spade two, three, four and five.
    struct Case {
        i32 reverse;
        bool flip;
        i32 seats[4];  // receivers of cards 1..4
    };
    const Case cases[] = {
        {0, false, {3, 4, 1, 2}},  // S W N E
        {0, true, {1, 2, 3, 4}},   // N E S W
        {1, false, {2, 3, 4, 1}},  // E S W N
        {1, true, {4, 1, 2, 3}},   // W N E S
    };
    for (const Case& c : cases) {
        ReverseHandsMode = c.reverse;
        FlipPositionsF = c.flip;
        OrderedDeck();
        DealDeck();
        for (i32 j = 1; j <= 4; ++j) {
            EXPECT_EQ(DealtHands[c.seats[j - 1]][1].Rank, j) << "reverse " << c.reverse << " flip " << c.flip;
            EXPECT_EQ(DealtHands[c.seats[j - 1]][1].Suit, 1);
            // Round 13 deals the four diamonds jack, queen, king and ace.
            EXPECT_EQ(DealtHands[c.seats[j - 1]][13].Rank, 9 + j);
            EXPECT_EQ(DealtHands[c.seats[j - 1]][13].Suit, 4);
        }
    }
}

TEST(Deck, FlipAndReverseMoveWholeHandsBetweenSeats)
{
    ReverseHandsMode = 0;
    FlipPositionsF = false;
    UseHeadlessPlatform(3);
    OrderedDeck();
    for (int i = 0; i < 21; ++i) ShuffleDeck();
    auto saved = Deck;
    DealDeck();
    SortHands();
    HandTable normal = DealtHands;

    FlipPositionsF = true;
    Deck = saved;
    DealDeck();
    SortHands();
    EXPECT_TRUE(DealtHands[1] == normal[3]);  // North holds South's cards
    EXPECT_TRUE(DealtHands[2] == normal[4]);  // East holds West's
    EXPECT_TRUE(DealtHands[3] == normal[1]);
    EXPECT_TRUE(DealtHands[4] == normal[2]);

    FlipPositionsF = false;
    ReverseHandsMode = 1;
    DealDeck();
    SortHands();
    EXPECT_TRUE(DealtHands[2] == normal[3]);  // East holds South's cards
    EXPECT_TRUE(DealtHands[3] == normal[4]);  // South holds West's
    EXPECT_TRUE(DealtHands[4] == normal[1]);  // West holds North's
    EXPECT_TRUE(DealtHands[1] == normal[2]);  // North holds East's
}

TEST(Deck, ReplayPreviousBoardGivesEverySeatItsHandBack)
{
    FreshDeal(11);
    PrevBoardHands = DealtHands;
    // A different deal in between.
    FreshDeal(12);
    ASSERT_FALSE(PrevBoardHands == DealtHands);
    DeckFromPrevBoard();
    DealDeck();
    SortHands();
    EXPECT_TRUE(PrevBoardHands == DealtHands);
    for (i32 k = 1; k <= 52; ++k) EXPECT_FALSE(Deck[k].DrawnF);
}

TEST(Deck, SortKeepsRankOrderOfASingleSuitHand)
{
    for (i32 slot = 1; slot <= 13; ++slot) DealtHands[3][slot] = TCardRec{slot, 2};
    SortHands();
    for (i32 slot = 1; slot <= 13; ++slot) {
        EXPECT_EQ(DealtHands[3][slot].Rank, 14 - slot);
        EXPECT_EQ(DealtHands[3][slot].Suit, 2);
    }
}

TEST(Deck, ResetAuctionStateClearsCountersAndMarks)
{
    DealState.PassCountN = 2;
    DealState.PassCountE = 1;
    DealState.RoundNS = 3;
    DealState.RoundEW = 5;
    DealState.TrumpSuit = 2;
    DealState.SideFlagNS = true;
    DealState.HumanBidF = true;
    DealState.AuctionOver[2] = true;
    ResetAuctionState();
    EXPECT_EQ(DealState.PassCountN + DealState.PassCountE + DealState.PassCountS + DealState.PassCountW, 0);
    EXPECT_EQ(DealState.RoundNS, 0);
    EXPECT_EQ(DealState.RoundEW, 0);
    EXPECT_EQ(DealState.TrumpSuit, 0);
    EXPECT_FALSE(DealState.SideFlagNS);
    EXPECT_EQ(DealState.SlamStageNS, ' ');
    EXPECT_EQ(DealState.SecondBidEW, kEmptyCall);
    EXPECT_TRUE(UncuedSuits[0] && UncuedSuits[3] && NoKingCueSuits[2]);
    // Left alone: the user's bid flag and the auction-over flags.
    EXPECT_TRUE(DealState.HumanBidF);
    EXPECT_TRUE(DealState.AuctionOver[2]);
}
