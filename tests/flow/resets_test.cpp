// The resets between deals and between rubbers, judged by what they are for:
// a deal played late in a long run is played exactly as the same deal at the
// start of a fresh run, and a rubber that follows earlier rubbers is scored
// exactly as the first rubber of a fresh run. Every deal is played by the
// headless driver from start to end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/score_sheet.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/pbn.h"
#include "tests/support/deal_scoring.h"
#include "tests/support/decks.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr std::uint64_t kSeed = 3;

// The sheet as the user reads it: each side's entries above the line, the
// six game rows below it, and the vulnerability it gives.
struct Sheet {
    std::vector<int> Above[2];
    std::vector<int> Rows[6];
    bool VulNS = false, VulEW = false;

    bool Empty() const
    {
        for (const auto& a : Above)
            if (!a.empty()) return false;
        for (const auto& r : Rows)
            if (!r.empty()) return false;
        return true;
    }
    bool operator==(const Sheet&) const = default;
};

Sheet ReadSheet()
{
    Sheet s;
    for (int side = 1; side <= 2; ++side) s.Above[side - 1] = kestrix::testing::AboveEntries(side);
    for (int row = 1; row <= 6; ++row) s.Rows[row - 1] = kestrix::testing::RowEntries(row);
    s.VulNS = Auction.VulNS;
    s.VulEW = Auction.VulEW;
    return s;
}

std::string Describe(const Sheet& s)
{
    std::ostringstream out;
    for (int side = 0; side < 2; ++side) {
        out << (side == 0 ? "above NS:" : "; above EW:");
        for (int p : s.Above[side]) out << ' ' << p;
    }
    for (int row = 0; row < 6; ++row) {
        out << "; row " << row + 1 << ':';
        for (int p : s.Rows[row]) out << ' ' << p;
    }
    out << "; vulnerable NS " << s.VulNS << " EW " << s.VulEW;
    return out.str();
}

// One deal as the PBN writes it (dealer, vulnerability, cards, calls,
// contract, play, result and score) and the sheet it leaves.
struct Outcome {
    std::string Pbn;
    bool PassedOut = false;
    Sheet After;
};

// New Hand with `pack` as its cards and `dealer` dealing, played to its
// end; numbered `board` in the PBN.
Outcome PlayPack(const std::vector<TCardRec>& pack, i32 dealer, int board)
{
    SetUpNewDeal();
    LoadDeck(pack);
    SameDealerF = true;              // deal this deck as it stands
    Auction.Dealer = LhoOf(dealer);  // the redeal steps back one seat
    const DealRecord rec = RunOneDeal(board);
    Outcome o;
    std::ostringstream pbn;
    WritePbnDeal(pbn, rec);
    o.Pbn = pbn.str();
    o.PassedOut = rec.PassedOut;
    o.After = ReadSheet();
    return o;
}

// Plays seeded deals until one ends a rubber (a played deal that leaves the
// sheet empty); `board` counts them.
void PlayToTheEndOfARubber(int& board)
{
    for (int n = 0; n < 100; ++n) {
        const DealRecord rec = RunOneDeal(++board);
        if (!rec.Play.empty() && ReadSheet().Empty()) return;
    }
    FAIL() << "no rubber ended in 100 deals";
}

std::vector<std::vector<TCardRec>> Packs(unsigned first, int n)
{
    std::vector<std::vector<TCardRec>> packs;
    for (int i = 0; i < n; ++i) packs.push_back(MakeDeck(first + static_cast<unsigned>(i)));
    return packs;
}

// The dealers in turn from South.
i32 DealerOf(int k) { return (kSouth - 1 + k) % 4 + 1; }

} // namespace

TEST(Resets, ADealLateInALongRunIsPlayedAsAtTheStartOfAFreshRun)
{
    const auto packs = Packs(101, 200);
    std::vector<Outcome> fresh;
    int passedOut = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        PrepareHeadlessRun(kSeed);
        fresh.push_back(PlayPack(packs[i], DealerOf(static_cast<int>(i)), 1));
        if (fresh.back().PassedOut) ++passedOut;
    }
    // Among them a passed-out deal, which must not take on the tricks or
    // the declarer of the deal before it.
    ASSERT_GE(passedOut, 1) << "the packs hold no passed-out deal";

    // The same deals, each after a run long enough to have written every
    // record a deal writes, and at the start of a new rubber (so that the
    // score and the vulnerability are those of a fresh run).
    PrepareHeadlessRun(kSeed);
    int board = 0;
    while (board < 40) RunOneDeal(++board);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        PlayToTheEndOfARubber(board);
        ASSERT_TRUE(ReadSheet().Empty());
        const Outcome late = PlayPack(packs[i], DealerOf(static_cast<int>(i)), 1);
        ++board;
        EXPECT_EQ(late.Pbn, fresh[i].Pbn) << "pack " << i << ", after " << board - 1 << " deals";
        EXPECT_EQ(late.After, fresh[i].After)
            << "pack " << i << ": " << Describe(late.After) << "\n fresh run: " << Describe(fresh[i].After);
    }
}

TEST(Resets, ARubberAfterEarlierRubbersIsScoredAsTheFirstRubberOfAFreshRun)
{
    // The packs must make a whole rubber of several deals: part scores,
    // games, vulnerability and the rubber bonus all come into it. The first
    // pack seed whose first rubber lasts three deals or more is taken, so
    // the test does not hang on what the present rules happen to bid.
    std::vector<std::vector<TCardRec>> packs;
    std::vector<Outcome> fresh;
    int rubberEnd = -1;
    i32 freshPointsNS = 0, freshPointsEW = 0;
    for (unsigned seed = 201; seed < 241 && rubberEnd < 2; ++seed) {
        packs = Packs(seed, 16);
        PrepareHeadlessRun(kSeed);
        fresh.clear();
        rubberEnd = -1;
        for (int k = 0; k < static_cast<int>(packs.size()) && rubberEnd < 0; ++k) {
            fresh.push_back(PlayPack(packs[k], DealerOf(k), k + 1));
            if (!fresh.back().PassedOut && fresh.back().After.Empty()) {
                rubberEnd = k;
                freshPointsNS = RubberPointsNS;
                freshPointsEW = RubberPointsEW;
            }
        }
    }
    ASSERT_GE(rubberEnd, 2) << "no rubber of three deals or more within the packs";

    PrepareHeadlessRun(kSeed);
    int board = 0;
    while (board < 30) RunOneDeal(++board);
    PlayToTheEndOfARubber(board);
    for (int k = 0; k <= rubberEnd; ++k) {
        const Outcome late = PlayPack(packs[k], DealerOf(k), k + 1);
        EXPECT_EQ(late.Pbn, fresh[k].Pbn) << "deal " << k + 1 << " of the rubber";
        EXPECT_EQ(late.After, fresh[k].After)
            << "deal " << k + 1 << ": " << Describe(late.After) << "\n fresh run: " << Describe(fresh[k].After);
    }
    EXPECT_TRUE(ReadSheet().Empty());
    EXPECT_EQ(RubberPointsNS, freshPointsNS);
    EXPECT_EQ(RubberPointsEW, freshPointsEW);
}
