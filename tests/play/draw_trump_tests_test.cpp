// The small tests and holding tests the trump-drawing chain reads, on fixed
// holdings: North declares four spades and is on lead, South is the dummy.
// Each row sets the two hands (and what else the test reads), runs the test
// and checks its answer and the suit it leaves chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthLeads(const char* contract, const std::string& north, const std::string& south, const std::string& played)
{
    SetContract(contract, kNorth);
    PlayedCards = {};
    PlanSuits = {};
    PlanActiveF = PlanHoldF = false;
    LeadPlan = TLeadPlanRec{};
    ShortWeakSuit = 0;
    OpeningLd = TOpeningLdRec{};
    ShowedOut = {};
    DummyShape = {};
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kEast, "...");
    PutHandInPlay(kWest, "...");
    SetPlayed(played, kEast);
    LastTrick = {};
    LeadCard = TCardRec{};
    SeatToPlay(kNorth);
    DeriveStartOfPlay();
    CurSuit = kClubs;
    ChosenSuit = 0;
}

struct Row {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    const char* Played;
    std::function<void()> Also;  // what else the test reads, set after the hands
    std::function<i32()> Test;
    i32 Expected;
    i32 Chosen;  // ChosenSuit afterwards
};

void RunRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        NorthLeads(r.Contract, r.North, r.South, r.Played);
        if (r.Also) r.Also();
        EXPECT_EQ(r.Test(), r.Expected);
        EXPECT_EQ(ChosenSuit, r.Chosen);
    }
}

i32 B(bool b) { return b ? 1 : 0; }

} // namespace

TEST(DrawTrumpSmallTests, SideSuitFinders)
{
    const auto lowKingFive = [] { return B(FindLowSuitPartnerKingFive()); };
    const auto kxAceOut = [] { return FindKxDoubletonAceOut(); };
    const auto voidLow = [] { return B(FindVoidSuitPartnerLowLength()); };
    const auto sixFit = [] { return B(FindSixFitPartnerAKQ()); };
    const auto leaderAKQ = [] { return B(LeaderAKQShortFit()); };
    const auto partnerKx = [] { return B(FindPartnerKxShortSuit()); };
    const auto canRuff = [] { return FindSideSuitPartnerCanRuff(); };
    const auto qjx = [] { return B(FindQJxSuitPartnerVoid()); };
    const auto axQJ = [] { return B(FindAxOppositeQJSuit()); };
    const auto fourHonours = [] { return B(FindSideSuitFourHonours()); };
    RunRows({
        {"low hearts opposite partner's K-x-x-x-x", "4s", "AKQ2.8532.A2.432", "543.K7654.32.K65", "", {}, lowKingFive, 1, kHearts},
        {"the leader's hearts headed by the nine", "4s", "AKQ2.9532.A2.432", "543.K7654.32.K65", "", {}, lowKingFive, 0, 0},
        {"K-x of clubs, partner's clubs headed by the queen", "4s", "AKQ2.8532.K2.432", "543.A7654.Q43.65", "", {}, kxAceOut, kClubs, 0},
        {"partner holds the club ace", "4s", "AKQ2.8532.K2.432", "543.A7654.A43.65", "", {}, kxAceOut, 0, 0},
        {"the club ace already played", "4s", "AKQ2.8532.K2.432", "543.A7654.Q43.65", "..A.", {}, kxAceOut, 0, 0},
        {"void in diamonds, partner's 8-7-6-5, the ten out", "4s", "AKQ2.A8532.A32.", "543.K764.32.8765", "", {}, voidLow, 1, kDiamonds},
        {"the ten of diamonds played: ChosenSuit put back", "4s", "AKQ2.A8532.A32.", "543.K764.32.8765", "...T", {}, voidLow, 0, 0},
        {"six clubs, partner's A-K-Q", "4s", "AKQ2.8532.432.32", "543.K7654.AKQ.65", "", {}, sixFit, 1, kClubs},
        {"a club already played", "4s", "AKQ2.8532.432.32", "543.K7654.AKQ.65", "..5.", {}, sixFit, 0, 0},
        {"the leader's A-K-Q of clubs, six in all", "4s", "AKQ2.8532.AKQ.32", "543.K7654.432.65", "", {}, leaderAKQ, 1, 0},
        {"seven clubs in all", "4s", "AKQ2.8532.AKQ.32", "543.K764.5432.65", "", {}, leaderAKQ, 0, 0},
        {"partner's K-x of trumps opposite the A-x", "4s", "A2.AQ532.A32.432", "K5.K764.5432.65", "", {}, partnerKx, 1, kSpades},
        {"the leader holds three trumps", "4s", "AQ2.AQ532.A32.43", "K5.K764.5432.65", "", {}, partnerKx, 0, 0},
        {"partner void in diamonds with trumps", "4s", "AKQ2.A83.A3.Q432", "5432.K7654.5432.", "", {}, canRuff, kDiamonds, 0},
        {"the leader was dealt the diamond king", "4s", "AKQ2.A83.A3.K432", "5432.K7654.5432.", "", {}, canRuff, 0, 0},
        {"in notrump no suit is looked at", "3n", "AKQ2.A83.A3.Q432", "5432.K7654.5432.", "", {}, canRuff, 0, 0},
        {"Q-J-x of clubs, partner void, the ace and a low club played", "4s", "AKQ2.A83.QJ2.432", "5432.K7654..8765", "..A3.", {}, qjx, 1, kClubs},
        {"the ace and king of clubs both played", "4s", "AKQ2.A83.QJ2.432", "5432.K7654..8765", "..AK.", {}, qjx, 0, 0},
        {"A-x of hearts opposite Q-J-x", "4s", "AKQ2.A2.A832.432", "5432.QJ3.7654.65", "", {}, axQJ, 1, kHearts},
        {"partner's hearts five long", "4s", "AKQ2.A2.A832.432", "543.QJ532.765.65", "", {}, axQJ, 0, 0},
        {"A-K-J-x of hearts opposite Q-10-x", "4s", "AKQ2.AKJ2.832.43", "5432.QT3.7654.65", "", {}, fourHonours, 1, kHearts},
        {"the side was dealt only the ace and king", "4s", "AKQ2.AKJ2.832.43", "5432.T53.7654.65", "", {}, fourHonours, 0, 0},
    });
}

TEST(DrawTrumpSmallTests, PlanAndWinnerTests)
{
    const auto twoBelow = [] { return B(PartnerWinnerTwoBelowOut()); };
    const auto weakAce = [] { return B(PartnerAceWeakSuitPlanUnmarked()); };
    const auto slamSingleton = [] { return B(SlamSingletonOvercallSuit()); };
    const auto hearts = [] { ChosenSuit = kHearts; CurSuit = kHearts; };
    const auto plan = [](bool mark) {
        return [mark] {
            ShortWeakSuit = kClubs;
            ChosenSuit = kHearts;
            LeadPlan.DeclSuit = kHearts;
            LeadPlan.DeclSeat = kNorth;
            LeadPlan.DeclMark = mark;
        };
    };
    RunRows({
        {"partner's A-J, the king and queen out, the leader's ten", "4s", "AKQ2.T32.A832.43", "5432.AJ4.7654.65", "", hearts, twoBelow, 1, kHearts},
        {"the leader holds the king under partner's ace", "4s", "AKQ2.KT2.A832.43", "5432.AJ4.7654.65", "", hearts, twoBelow, 0, kHearts},
        {"partner's club ace beside the leader's unmarked heart plan", "4s", "AKQ2.A32.32.5432", "543.K54.A7654.65", "", plan(false), weakAce, 1, kHearts},
        {"the plan already marked", "4s", "AKQ2.A32.32.5432", "543.K54.A7654.65", "", plan(true), weakAce, 0, kHearts},
        {"not a slam: trumps chosen all the same", "4s", "AKQ2.A832.A32.4", "543.K54.7654.KJ5", "", {}, slamSingleton, 0, kSpades},
    });
}

TEST(DrawTrumpHoldingTests, HonourHoldings)
{
    const auto kqDoubleton = [] { return B(FindKQDoubletonSuit()); };
    const auto aces = [] { return CountAcesSideOrPlayed(); };
    const auto lowShared = [] { return B(HasLowSharedSuitNoMaster()); };
    const auto akxLong = [] { return B(FindAKxOppositeLongSuit()); };
    const auto missingAK = [] { return B(FindSuitMissingOnlyAK()); };
    const auto axQx = [] { return B(HasAxOppositeQxSuit()); };
    const auto kqx = [] { return B(ShortWeakSuitIsKQxAceOut()); };
    const auto honourShort = [] { return B(FindHonourSuitPartnerShortAnySuit()); };
    const auto curHearts = [] { CurSuit = kHearts; };
    const auto weakClubs = [] { ShortWeakSuit = kClubs; };
    RunRows({
        {"K-Q of hearts bare", "4s", "AJ32.KQ.A8532.43", "5432.A53.764.652", "", {}, kqDoubleton, 1, kHearts},
        {"the K-Q doubleton is the current suit", "4s", "AJ32.KQ.A8532.43", "5432.A53.764.652", "", curHearts, kqDoubleton, 0, 0},
        {"trump ace, partner's heart ace, a club ace played", "4s", "AJ32.KQ.8532.43", "5432.A53.764.652", "..A.", {}, aces, 3, 0},
        {"low hearts both sides, no master", "4s", "AKQJ.8532.A32.A4", "5432.K764.7654.", "", {}, lowShared, 1, 0},
        {"the leader holds the heart ace", "4s", "AKQJ.A532.A32.A4", "5432.K764.7654.", "", {}, lowShared, 0, 0},
        {"A-K-x of clubs opposite five low", "4s", "AKQJ.A532.AK2.43", "5432.K4.T8765.65", "", {}, akxLong, 1, kClubs},
        {"partner's clubs headed by the jack", "4s", "AKQJ.A532.AK2.43", "5432.K4.J8765.65", "", {}, akxLong, 0, 0},
        {"only the heart ace and king missing", "4s", "AKQJ.QJ65.A32.43", "5432.T987.654.6", "", {}, missingAK, 1, kHearts},
        {"no fourth card of six or higher", "4s", "AKQJ.QJ65.A3.432", "5432.T98.654.65", "", {}, missingAK, 0, 0},
        {"A-x of hearts opposite Q-x", "4s", "AKQJ.A2.A5432.43", "5432.Q3.7654.652", "", {}, axQx, 1, 0},
        {"the heart king already played", "4s", "AKQJ.A2.A5432.43", "5432.Q3.7654.652", ".K..", {}, axQx, 0, 0},
        {"K-Q-x of clubs is the short weak suit", "4s", "AJ32.A32.KQ2.432", "5432.K54.7654.65", "", weakClubs, kqx, 1, kClubs},
        {"no short weak suit: ChosenSuit put back", "4s", "AJ32.A32.KQ2.432", "5432.K54.7654.65", "", {}, kqx, 0, 0},
        {"K-J-x-x of trumps opposite partner's Q-x", "4s", "KJ32.A32.A32.432", "Q5.K654.7654.765", "", {}, honourShort, 1, kSpades},
        {"partner holds three trumps", "4s", "KJ32.A32.A32.432", "Q54.K654.7654.76", "", {}, honourShort, 0, 0},
    });
}

TEST(DrawTrumpHoldingTests, PlayedHonoursAndOpeningLead)
{
    const auto oneOpp = [] { return B(OneOppHonourAmongTopPlayed()); };
    const auto openingQK = [] { return B(OpeningLdQKInChosenSuit()); };
    const auto played = [](i32 first, i32 second) {
        return [first, second] {
            ChosenSuit = kHearts;
            PlayedCards[kHearts][1].Seat = first;
            PlayedCards[kHearts][2].Seat = second;
            PlayedCards[kHearts][3].Seat = kSouth;
        };
    };
    const auto opening = [](i32 rank) {
        return [rank] {
            ChosenSuit = kHearts;
            OpeningLd.Suit = kHearts;
            OpeningLd.Rank = rank;
            PlayedCards[kHearts][1].Seat = kNorth;
            PlayedCards[kHearts][2].Seat = kWest;
            PlayedCards[kHearts][3].Seat = kSouth;
        };
    };
    RunRows({
        {"the ace by East, the king by North", "4s", "AJ32.Q3.A32.432", "5432.754.7654.65", ".AK2.", played(kEast, kNorth), oneOpp, 1, kHearts},
        {"the ace by East, the king by West", "4s", "AJ32.Q3.A32.432", "5432.754.7654.65", ".AK2.", played(kEast, kWest), oneOpp, 0, kHearts},
        {"the king led into the leader's A-Q", "4s", "AJ32.Q3.A32.432", "5432.754.7654.65", ".AK2.", opening(kKing), openingQK, 1, kHearts},
        {"the jack led", "4s", "AJ32.Q3.A32.432", "5432.754.7654.65", ".AK2.", opening(kJack), openingQK, 0, kHearts},
    });
}

TEST(DrawTrumpHoldingTests, SingletonAceUnblockPlanKeepsTheLastPair)
{
    // Partner's singleton club ace under the leader's six clubs, partner's
    // A-Q-x in both hearts and diamonds opposite a low doubleton: the
    // diamond pair comes last and stands.
    NorthLeads("4s", "AKQ.32.QJT932.43", "5432.AQ4.A.AQ5", "");
    ShowedOutOf(kWest, kSpades) = true;
    EXPECT_FALSE(SingletonAceUnblockPlan()) << "only the right-hand opponent is out";
    EXPECT_EQ(PlanSuits[0], 0);
    ShowedOut = {};
    ShowedOutOf(kEast, kSpades) = true;
    ASSERT_TRUE(SingletonAceUnblockPlan());
    EXPECT_EQ(ChosenSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kDiamonds);
    EXPECT_EQ(PlanSuits[0], kDiamonds);
    EXPECT_TRUE(PlanActiveF);
}
