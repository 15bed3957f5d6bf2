#include <gtest/gtest.h>

#include <sstream>

#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/pbn.h"
#include "flow/trick_loop.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/predicates.h"
#include "tests/support/pbn_parse.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct DealRun {
    bool Played = false;
    std::string Problem;
    PlayedDealFacts Facts;
    i32 TricksNSCounted = 0;
    DealRecord Record;
};

DealRun PlayOne(int board)
{
    DealRun r;
    r.Record = RunOneDeal(board);
    if (r.Record.PassedOut) return r;
    r.Played = AllTricks.Winner[13] != 0;
    r.TricksNSCounted = PlayCounts.TricksNS;
    if (r.Played) r.Problem = CheckPlayedDeal(r.Facts);
    return r;
}

std::vector<TCardRec> PlaySequence(std::uint64_t seed, int boards)
{
    PrepareHeadlessRun(seed);
    std::vector<TCardRec> all;
    for (int b = 1; b <= boards; ++b) {
        DealRecord rec = RunOneDeal(b);
        all.insert(all.end(), rec.Play.begin(), rec.Play.end());
    }
    return all;
}

// The Play section back into cards in the order played: each line holds a
// trick in seat order from the opening leader; the winner of each trick
// leads the next.
bool ParsePlaySection(const std::string& text, i32 trump, std::vector<TCardRec>& played)
{
    std::istringstream in(text);
    std::string line;
    i32 first = 0;
    while (std::getline(in, line))
        if (line.rfind("[Play \"", 0) == 0) {
            first = std::string("NESW").find(line[7]) + 1;
            break;
        }
    if (first < 1 || first > 4) return false;
    i32 leader = first;
    for (int t = 0; t < 13; ++t) {
        if (!std::getline(in, line)) return false;
        std::istringstream words(line);
        Arr<TCardRec, 1, 4> bySeat;
        for (i32 k = 0; k < 4; ++k) {
            std::string w;
            if (!(words >> w) || w.size() != 2) return false;
            i32 seat = (first - 1 + k) % 4 + 1;
            TCardRec c;
            c.Suit = static_cast<i32>(std::string(" SHCD").find(w[0]));
            c.Rank = static_cast<i32>(std::string(" 23456789TJQKA").find(w[1]));
            c.Seat = seat;
            if (c.Suit < 1 || c.Suit > 4 || c.Rank < 1 || c.Rank > 13) return false;
            bySeat[seat] = c;
        }
        Arr<TCardRec, 1, 4> trick;
        for (i32 p = 1; p <= 4; ++p) trick[p] = bySeat[(leader + p - 2) % 4 + 1];
        for (i32 p = 1; p <= 4; ++p) played.push_back(trick[p]);
        leader = WinnerOfTrick(trick, trump);
    }
    return std::getline(in, line) && line == "*";
}

} // namespace

TEST(WholeDeal, FiveHundredSeededDealsArePlayedLegallyToTheEnd)
{
    PrepareHeadlessRun(7);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    int played = 0, contracts = 0;
    for (int board = 1; board <= 500; ++board) {
        DealRun r = PlayOne(board);
        if (Auction.Contract.Level >= '1' && Auction.Contract.Level <= '7') ++contracts;
        if (!r.Played) continue;
        ++played;
        ASSERT_EQ(r.Problem, "") << "board " << board;
        ASSERT_EQ(r.Facts.Cards.size(), 52u) << "board " << board;
        // The tricks counted for North-South during the play agree with the
        // tricks themselves, and both sides' tricks make thirteen.
        EXPECT_EQ(r.Facts.TricksNS, r.TricksNSCounted) << "board " << board;
        const bool nsDeclare = r.Facts.Declarer == 1 || r.Facts.Declarer == 3;
        EXPECT_EQ(r.Record.DeclarerTricks + (nsDeclare ? 13 - r.Facts.TricksNS : r.Facts.TricksNS), 13);
        EXPECT_EQ(PlayCounts.PlayedN, 13);
        EXPECT_EQ(PlayCounts.PlayedE, 13);
        EXPECT_EQ(PlayCounts.PlayedS, 13);
        EXPECT_EQ(PlayCounts.PlayedW, 13);
        EXPECT_FALSE(r.Record.Score.empty()) << "board " << board;
    }
    EXPECT_EQ(hp.ultimatums, 0);
    EXPECT_EQ(MissingCardErrors, 0);
    EXPECT_EQ(played, contracts);
    EXPECT_GT(played, 400);
}

TEST(WholeDeal, TheSameSeedGivesTheSamePlay)
{
    std::vector<TCardRec> a = PlaySequence(31, 40);
    std::vector<TCardRec> b = PlaySequence(31, 40);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Rank, b[i].Rank) << i;
        EXPECT_EQ(a[i].Suit, b[i].Suit) << i;
        EXPECT_EQ(a[i].Seat, b[i].Seat) << i;
    }
}

TEST(WholeDeal, PbnRoundTripsTheDealAndThePlay)
{
    PrepareHeadlessRun(12);
    int checked = 0;
    for (int board = 1; board <= 30; ++board) {
        DealRecord rec = RunOneDeal(board);
        if (rec.Play.empty()) continue;
        std::ostringstream out;
        WritePbnDeal(out, rec);
        const std::string text = out.str();
        std::vector<PbnBoard> boards = ParsePbn(text);
        ASSERT_EQ(boards.size(), 1u);
        HandTable hands;
        ASSERT_TRUE(ParsePbnDeal(boards[0].Tags.at("Deal"), hands));
        for (i32 seat = 1; seat <= 4; ++seat)
            for (i32 k = 1; k <= 13; ++k) {
                EXPECT_EQ(hands[seat][k].Rank, rec.Hands[seat][k].Rank);
                EXPECT_EQ(hands[seat][k].Suit, rec.Hands[seat][k].Suit);
            }
        std::vector<TCardRec> played;
        ASSERT_TRUE(ParsePlaySection(text, ContractTrump(rec.Contract), played)) << text;
        ASSERT_EQ(played.size(), rec.Play.size());
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_EQ(played[i].Rank, rec.Play[i].Rank) << i;
            EXPECT_EQ(played[i].Suit, rec.Play[i].Suit) << i;
            EXPECT_EQ(played[i].Seat, rec.Play[i].Seat) << i;
        }
        // The opening leader is declarer's left-hand opponent.
        EXPECT_EQ(played.front().Seat, rec.DeclarerSeat % 4 + 1);
        const std::string& score = boards[0].Tags.at("Score");
        EXPECT_TRUE(score.rfind("NS ", 0) == 0 || score.rfind("EW ", 0) == 0) << score;
        EXPECT_EQ(boards[0].Tags.at("Result"), std::to_string(rec.DeclarerTricks));
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST(WholeDeal, DriverSummaryCountsTricksAndGuardActivations)
{
    AutoOptions opts;
    opts.Seed = 5;
    opts.Deals = 10;
    std::ostringstream out;
    AutoSummary s = RunAutoDeals(opts, out);
    EXPECT_EQ(s.DealsCompleted, 10);
    EXPECT_EQ(s.Ultimatums, 0);
    // The tricks and the passed-out deals are those of the deals written:
    // thirteen tricks for every deal with a contract, none for the others.
    int contracts = 0, passedOut = 0;
    for (const PbnBoard& b : ParsePbn(out.str())) {
        if (b.Tags.at("Contract") == "Pass") ++passedOut;
        else ++contracts;
    }
    EXPECT_EQ(contracts + passedOut, 10);
    EXPECT_EQ(s.AllPassed, passedOut);
    EXPECT_EQ(s.Tricks, 13L * contracts);

    // The guard counts are the run's own: the counters behind them run on
    // through the process, and a second run of the same deals, however high
    // they stand, reports the same counts and writes the same deals.
    CallGuardCount += 1000;
    CardGuardActivations += 1000;
    std::ostringstream again;
    AutoSummary t = RunAutoDeals(opts, again);
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(t.CallGuardActivations, s.CallGuardActivations);
    EXPECT_EQ(t.CardGuardActivations, s.CardGuardActivations);
    EXPECT_EQ(t.Tricks, s.Tricks);
    EXPECT_EQ(t.AllPassed, s.AllPassed);
}
