// Whole deals held to the Laws: boards of seeded runs once given up
// unfinished, reached directly; and auctions played through the deal flow,
// with the declarer, the trump suit of the play and the score the Laws give.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/sides.h"
#include "core/deal_flags.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/deck.h"
#include "flow/pbn.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/deal_scoring.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::testing::DealResult;

namespace {

// Earlier results of the rubber, scored as the end of the hand scores them:
// the part scores and games (and so the vulnerability) the board starts with.
void ScoreEarlierDeals(const std::vector<DealResult>& earlier)
{
    kestrix::testing::FreshRubber();
    for (const DealResult& r : earlier) kestrix::testing::ScoreResult(r);
}

// The board of a seeded run, dealt as the driver deals it without playing
// the boards before it: the counter the shuffles read is moved on past
// their reads, and the rubber's state and the dealer are set.
DealRecord PlayBoard(std::uint64_t seed, int board, i32 dealer, const std::vector<DealResult>& earlier)
{
    PrepareHeadlessRun(seed);
    ScoreEarlierDeals(earlier);
    for (long k = 0; k < static_cast<long>(kShufflesPerDeal) * (board - 1); ++k) Plat().HighResCounter();
    JustStartedF = false;
    Auction.Dealer = dealer;
    return RunOneDeal(board);
}

std::string AuctionText(const std::vector<RecordedCall>& calls)
{
    std::string out;
    for (const RecordedCall& c : calls) out += (out.empty() ? "" : " ") + PbnCall(c);
    return out;
}

// What the Laws say of a played deal: the declarer named, the play legal
// with the contract's strain as trumps (every trick to its real winner),
// the play's own trump suit the contract's, and the score from the table.
void ExpectPlayedByTheLaws(const DealRecord& rec, const std::string& contract, char declarer, const char* name)
{
    EXPECT_TRUE(rec.Completed) << name;
    EXPECT_EQ(PbnContract(rec), contract) << name;
    EXPECT_EQ(rec.DeclarerSeat, LetterToSeat(declarer)) << name;
    EXPECT_EQ(Auction.DeclarerSeat, LetterToSeat(declarer)) << name;
    ASSERT_EQ(rec.Play.size(), 52u) << name;
    PlayedDealFacts facts;
    EXPECT_EQ(CheckPlayedDeal(facts), "") << name;
    EXPECT_EQ(DealState.TrumpSuit, ContractTrump(rec.Contract)) << name;
    const int dbl = rec.Contract.By == 'Z' ? 4 : rec.Contract.By == 'D' ? 2 : 1;
    const bool vul = declarer == 'N' || declarer == 'S' ? rec.VulNS : rec.VulEW;
    EXPECT_EQ(rec.Score, kestrix::testing::ReferenceDealScore(declarer, rec.Contract.Level - '0', rec.Contract.Strain, dbl,
                                                     rec.DeclarerTricks, vul))
        << name;
}

// ---- Scripted auctions ----

// One token per turn, from the dealer on: a call as a computer seat makes
// it ("P", "1S", "2N"; "X" a penalty double, "XX"), a bid whose cell the
// side does not book ("3S-", as a rule that makes a call without recording
// it), or two calls in one turn ("XX+P", which the loop takes back). South's
// turns are made in the waits for the user, as the Hint makes them.
std::vector<std::string> Script;
std::size_t ScriptPos = 0;

void UnbookedBid(i32 seat, const std::string& bid)
{
    ActAs(seat);
    Auction.NewLevel = bid[0];
    WideChar strain = bid[1] == 'N' ? 't' : static_cast<WideChar>(std::tolower(bid[1]));
    LevelFixedF = true;
    MakeBid(strain);
    LevelFixedF = false;
}

// A double or redouble left as the deciders leave it: the call decided,
// its request and, for a double, the penalty mark.
void DoubleCall(i32 seat, bool redouble)
{
    ActAs(seat);
    CallFlags = {};
    CallFlags[redouble ? 2 : 1] = true;
    if (!redouble) MarkPenaltyDbl();
    NoteOpponentLetters();
    MakeDoubleCall();
    FinishCall();
}

void ScriptedTurn()
{
    const i32 seat = BidSeat;
    std::string turn = ScriptPos < Script.size() ? Script[ScriptPos++] : "P";
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t plus = turn.find('+', at);
        const std::string call = turn.substr(at, plus == std::string::npos ? std::string::npos : plus - at);
        if (call.size() == 3 && call[2] == '-') UnbookedBid(seat, call);
        else if (call == "X" || call == "XX") DoubleCall(seat, call == "XX");
        else ScriptCall(seat, call);
        at = plus == std::string::npos ? plus : plus + 1;
    }
}

DealRecord PlayScripted(i32 dealer, const std::vector<DealResult>& earlier, std::vector<std::string> calls)
{
    PrepareHeadlessRun(23);
    auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
    hp.SetWaitHook([](WaitKind kind) {
        if (kind != WaitKind::Call) {
            AutoWaitHook(kind);  // South's cards as the Hint plays them
            return;
        }
        if (!SouthCallDue()) return;
        SetBidSeatS();
        ScriptedTurn();
        HumanCallDoneF = true;
    });
    ComputerCallOverride = ScriptedTurn;
    Script = std::move(calls);
    ScriptPos = 0;
    ScoreEarlierDeals(earlier);
    JustStartedF = false;
    Auction.Dealer = dealer;
    DealRecord rec = RunOneDeal(1);
    ComputerCallOverride = nullptr;
    return rec;
}

// Games that make both sides, or one side, vulnerable.
const DealResult kNorthGame{'N', 4, 's', 1, 10};
const DealResult kEastGame{'E', 4, 's', 1, 10};

} // namespace

// Two boards that ended unfinished (the driver's exit 1): one in the play,
// where the discard rules found no suit and gave the deal up; one in the
// auction, where after a pass the guard made for West the doubling mark of
// South's redouble stayed, North's bid was booked as completing a double
// and the auction could not go on.
TEST(DealLaws, SeededBoardsOnceUnfinishedArePlayedToTheEnd)
{
    struct Row {
        const char* name;
        std::uint64_t seed;
        int board;
        i32 dealer;
        std::vector<DealResult> earlier;
        const char* deal;
        const char* auction;
        const char* contract;
        char declarer;
    };
    const Row rows[] = {
        {"seed 1001 board 104716", 1001, 104716, 2,
         {kEastGame, {'N', 2, 's', 1, 8}, {'E', 2, 't', 1, 8}},
         "E:Q742.J.A3.KQT432 KT96.K8.KQT9862. 8.AT9764.J5.AJ86 AJ53.Q532.74.975",
         "1C 1D 1H Pass 1S Pass 3H Pass Pass Pass", "3H", 'W'},
        {"seed 1003 board 105362", 1003, 105362, 4, {{'N', 2, 's', 1, 8}},
         "W:KQT4.AQ73.AQ73.9 A8.KJ862.KJT.A32 932.9.96542.8654 J765.T54.8.KQJT7",
         // East now takes West's double of Stayman out to three clubs, and
         // South competes in three spades.
         "1D 1NT Pass 2C X Pass 3C 3S Pass Pass Pass", "3S", 'S'},
    };
    for (const Row& r : rows) {
        const DealRecord rec = PlayBoard(r.seed, r.board, r.dealer, r.earlier);
        auto& hp = dynamic_cast<HeadlessPlatform&>(Plat());
        ASSERT_EQ(PbnDeal(rec.Hands, rec.Dealer), r.deal) << r.name << ": not the driver's board";
        EXPECT_EQ(hp.ultimatums, 0) << r.name;
        EXPECT_EQ(AuctionText(rec.Calls), r.auction) << r.name;
        ExpectPlayedByTheLaws(rec, r.contract, r.declarer, r.name);
    }
}

// Auctions played through the deal flow, the play and the score by the
// computer: a South turn taken back by the loop leaves nothing of itself
// (no double, redouble or contract of its own), and the declarer is the
// first of the side to name the strain in the calls, also where a rule made
// a call without booking it.
TEST(DealLaws, AuctionsGiveTheLawsDeclarerTrumpsAndScore)
{
    struct Row {
        const char* name;
        i32 dealer;
        std::vector<DealResult> earlier;
        std::vector<std::string> calls;
        const char* auction;
        const char* contract;
        char declarer;
    };
    const Row rows[] = {
        {"a doubled contract is not scored as redoubled", 2, {kNorthGame, kEastGame},
         {"P", "1N", "X", "2H", "P", "3H", "X", "P", "P", "XX+P"}, "Pass 1NT X 2H Pass 3H X Pass Pass Pass", "3HX",
         'N'},
        {"notrump is played without trumps", 4, {kEastGame}, {"1N", "P", "P", "X+4S"}, "1NT Pass Pass Pass", "1NT",
         'W'},
        {"responder's spades, the rebid not booked", 1, {},
         {"1N", "P", "2D", "P", "2H", "P", "3S-", "P", "4S", "P", "P", "P"},
         "1NT Pass 2D Pass 2H Pass 3S Pass 4S Pass Pass Pass", "4S", 'S'},
        {"the overcaller's partner's clubs, not booked", 3, {},
         {"P", "P", "2S", "2N", "P", "3D", "P", "3H", "P", "4C-", "P", "5C", "P", "P", "P"},
         "Pass Pass 2S 2NT Pass 3D Pass 3H Pass 4C Pass 5C Pass Pass Pass", "5C", 'W'},
    };
    for (const Row& r : rows) {
        const DealRecord rec = PlayScripted(r.dealer, r.earlier, r.calls);
        EXPECT_EQ(AuctionText(rec.Calls), r.auction) << r.name;
        ExpectPlayedByTheLaws(rec, r.contract, r.declarer, r.name);
    }
}
