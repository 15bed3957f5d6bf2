// Dummy's third hand after the declarer's lead, in the inner block: dummy
// holds no card of the suit led and the declarer's card is winning.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/long_suit_among_two_held.h"
#include "play/predicates/predicates.h"
#include "play/predicates/play_analyses.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "tests/support/dummy_third_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void RunDiscards(const std::vector<DummyThirdCase>& cases)
{
    RunDummyThirdCases(cases, DummyThirdInnerBlockDiscards);
}

// Four spades: the declarer cashes the ace of trumps, dummy is out of them.
const Trick kTrumpAce{{3, "SA"}, {4, "S4"}};
const char* const kEast = "Q6.QJ4.QJ94.KJ6";
const char* const kWest = "3.T965.T765.T98";

void TrumpsCounted(DummyThirdFacts& f) { f.TrumpsCounted = true; }

Table TrumpAceTable(const char* north) { return Table{"4s", 3, {north, kEast, "KJ9.A87.A8.AQ7", kWest}, "", kTrumpAce, 1}; }

} // namespace

TEST(DummyThirdInnerBlockDiscards, FollowUpSuit)
{
    RunDiscards({
        {"dummy's follow-up lead in clubs: its low club", TrumpAceTable(".K32.K32.76543"),
         [](DummyThirdFacts&) { FollowUpLead = TFollowUpLeadRec{kClubs, kNorth}; }, "C2"},
        {"the follow-up lead is the declarer's: nothing here", TrumpAceTable(".K32.K32.76543"),
         [](DummyThirdFacts&) { FollowUpLead = TFollowUpLeadRec{kClubs, kSouth}; }, "-"},
        {"dummy holds no club: nothing here", TrumpAceTable(".K432..876543"),
         [](DummyThirdFacts&) { FollowUpLead = TFollowUpLeadRec{kClubs, kNorth}; }, "-"},
    });
}

TEST(DummyThirdInnerBlockDiscards, DiscardLeftToTheCaller)
{
    struct Case {
        const char* Name;
        const char* North;
        bool WantEnds;
    } cases[] = {
        {"a small heart alone and the diamond ace: the caller discards", ".5.K32.A765432", true},
        {"a small heart alone, no master anywhere: the rules go on", ".5.K32.Q765432", false},
    };
    for (const Case& c : cases) {
        SetTable(TrumpAceTable(c.North));
        FollowUpLead = TFollowUpLeadRec{};
        DummyThirdFacts f;
        f.LedSuit = kSpades;
        f.Trump = kSpades;
        f.Partner = kSouth;
        CurSuit = kSpades;
        FindLowestWinningCd(false);
        bool done = false;
        EXPECT_EQ(DummyThirdInnerBlockDiscards(done, f), c.WantEnds) << c.Name;
        EXPECT_FALSE(done) << c.Name;
        EXPECT_EQ(ChosenSuit, kHearts) << c.Name;
    }
}

TEST(DummyThirdInnerBlockDiscards, ShedALosingSingleton)
{
    // Four spades with every trump accounted for; the declarer cashes the
    // heart ace and dummy, out of hearts, holds a small club alone.
    const Trick heartAce{{3, "HA"}, {4, "H2"}};
    RunDiscards({
        {"declarer void in clubs with trumps left: the club",
         {"4s", 3, {"Q32..5.765432", ".QJ4.QJ9842.KJ6", "AKJ.87..AQ98", ".T965.AKT76.T"}, "T987654...", heartAce, 1},
         TrumpsCounted, "C5"},
        {"declarer holds a club: nothing here",
         {"4s", 3, {"Q32..5.765432", ".QJ4.QJ984.KJ6", "AKJ.87.2.AQ98", ".T965.AKT76.T"}, "T987654...", heartAce, 1},
         TrumpsCounted, "-"},
    });
}

TEST(DummyThirdInnerBlockDiscards, UnblockAMasterSingleton)
{
    // Three notrump: the spade ace has gone, dummy's king is alone and the
    // declarer's queen-jack take over; the declarer cashes the club ace.
    const Table t{"3t", 3, {"K.5432..98765", "T98.JT9.KQJ.T4", "QJ.AKQ.2.AKQJ", "76.876.T98.32"}, "A...",
                  Trick{{3, "CA"}, {4, "C3"}}, 1};
    RunDiscards({
        {"the king and the declarer's two spades make the contract: the king", t,
         [](DummyThirdFacts&) { PlayCounts.TricksNS = 6; }, "SK"},
        {"the contract still out of reach: nothing here", t, [](DummyThirdFacts&) { PlayCounts.TricksNS = 2; }, "-"},
    });
}

TEST(DummyThirdInnerBlockDiscards, DiscardBesideTheSingletonForTheRuffingPlan)
{
    // Four spades: the declarer leads his last trump, the opponents are out
    // of trumps; dummy holds a small heart alone and three clubs, the
    // declarer the king-queen of hearts and the ace-king of clubs.
    const Trick lastTrump{{3, "SA"}, {4, "H2"}};
    auto ruffingPlan = [](DummyThirdFacts& f) {
        f.TrumpsCounted = true;
        RuffPlanSuit = kSpades;
        RuffPlanF = true;
        PlanActiveF = true;
        PlanSuits[0] = kSpades;
    };
    RunDiscards({
        {"twelve hearts seen: a club, the heart kept",
         {"4s", 3, {".5.Q32.", "..JT9.KQJ", ".KQ.AK.", ".3.87.A"}, ".AJT98764..", lastTrump, 1}, ruffingPlan, "C2"},
    });
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    RunDiscards({
        {"eleven hearts seen: nothing here",
         {"4s", 3, {".5.Q32.", "..JT9.KQJ4", ".KQ.AK.", ".3.87.A"}, ".AJT9876..", lastTrump, 1}, ruffingPlan, "-"},
    });
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
}

TEST(DummyThirdInnerBlockDiscards, LongSuitAmongTwoHeld)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Marked;  // the suit marked long for North-South, 0 for none
        bool Want;
    } cases[] = {
        {"spades marked, the declarer holds one, dummy's ace", "AK5.432..", "Q2.AK.AK.AK", kSpades, true},
        {"spades marked, the declarer holds none", "AK5.432..", ".AKQ.AK.AK", kSpades, false},
        {"no suit marked", "AK5.432..", "Q2.AK.AK.AK", 0, false},
        {"dummy holds three suits", "AK5.432.2.", "Q2.AK.AK.AK", kSpades, false},
    };
    for (const Case& c : cases) {
        SetTable({"3t", 3, {c.North, "QJT9.QJT.QJT.QJT", c.South, "8764.987.987.987"}, "", Trick{}, 1});
        if (c.Marked != 0) MarkLongSuit(c.Marked);
        CurSuit = kClubs;
        EXPECT_EQ(LongSuitAmongTwoHeld(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
        if (c.Marked != 0) {
            CurSuit = c.Marked;
            UnmarkSideLongSuit();
        }
    }
}

TEST(DummyThirdInnerBlockDiscards, KeepLengthAgainstDeclarersSideSuit)
{
    // Four spades with the trumps drawn: the declarer cashes his last heart
    // and holds only trumps and ace-king fourth of clubs, the queen out.
    const Trick heartAce{{3, "HA"}, {4, "H5"}};
    RunDiscards({
        {"declarer's clubs and trumps only: dummy's low club",
         {"4s", 3, {"Q32..J32.76543", ".QJT9.QT9.KQJ9", "AKJ..AK54.", ".876.876.AT82"}, "T987654...", heartAce, 1},
         TrumpsCounted, "C2"},
        {"declarer keeps a diamond too: nothing here",
         {"4s", 3, {"Q32..J32.76543", ".QJT9.QT9.KQJ9", "AKJ..AK54.2", ".876.876.AT8"}, "T987654...", heartAce, 1},
         TrumpsCounted, "-"},
    });
}
