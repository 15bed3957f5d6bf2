// The safety-play unit's suit choosers and tests, second group: the suit
// partner can run, the suits where our top beats a weak dummy, partner's
// top suit without a tenace, and the single tests. South declares and
// North is the dummy unless a row says otherwise; the opponents hold every
// card not shown.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/partner_top_suit_no_tenace.h"
#include "play/predicates/predicates.h"
#include "play/predicates/safety_tests.h"
#include "play/predicates/side_trumps_strong_with_top_out.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Deal(const char* call, const char* south, const char* north, const char* played = "")
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    SideSuitMemo = {};
    PlanHoldF = false;
}

} // namespace

TEST(RunAndDummyChoosers, SuitPartnerCanRun)
{
    // Spades are trumps; dummy's A-K of trumps stand over our low ones.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
        i32 WantSuit;
    } cases[] = {
        {"partner's master hearts over our singleton", "32.5.5432.5432", "AK54.AKQ32.76.76", true, kHearts},
        {"our low doubleton under partner's top stays in the way", "32.54.543.5432", "AK54.AKQ32.76.76", false, 0},
        {"no trump of ours under dummy's top", ".5.65432.65432", "AK54.AKQ32.76.76", false, 0},
        {"dummy's ace of clubs blocks the run", "32.5.5432.5432", "AK54.AKQ32.A6.76", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("4s", c.South, c.North);
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(FindSuitPartnerCanRun(), c.Want);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(CurSuit, kDiamonds);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, c.WantSuit);
        }
    }
    // A defender's lengths are not weighed: East's Q-J-x-x beside West's
    // A-K-x leaves hearts for West to run.
    Deal("4s", "32.6.5432.5432", "AK54.5.76.76");
    PutHandInPlay(kEast, "Q.QJ32.8.8");
    PutHandInPlay(kWest, "7.AK4.9.9");
    SeatToPlay(kEast);
    ChosenSuit = 0;
    EXPECT_TRUE(FindSuitPartnerCanRun());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSeat, kEast);
    // In notrump there is no trump to cross with.
    Deal("3t", "32.5.5432.5432", "AK54.AKQ32.76.76");
    EXPECT_FALSE(FindSuitPartnerCanRun());
}

TEST(RunAndDummyChoosers, TopAboveWeakDummy)
{
    using Finder = bool (*)();
    struct Case {
        const char* Name;
        const char* SouthSpades;
        const char* NorthSpades;
        Finder Find;
        i32 ChosenOnEntry;
        bool Want;
    } cases[] = {
        {"our king over dummy's queen", "K54", "Q32", FindSuitTopAboveDummy, kHearts, true},
        {"dummy's ace", "K54", "A32", FindSuitTopAboveDummy, kHearts, false},
        {"dummy's second card the ten", "A54", "KT2", FindSuitTopAboveDummy, kHearts, false},
        {"our top below dummy's", "J54", "Q32", FindSuitTopAboveDummy, kHearts, false},
        {"we are void", "", "Q32", FindSuitTopAboveDummy, kHearts, false},
        {"dummy's doubleton queen", "K54", "Q3", FindSuitTopAboveShortDummy, kHearts, true},
        {"dummy holds three", "K54", "Q32", FindSuitTopAboveShortDummy, kHearts, false},
        {"the suit chosen on entry is passed over", "K54", "Q3", FindSuitTopAboveShortDummy, kSpades, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Dummy holds the ace of every other suit, so only spades can qualify.
        const std::string s = std::string(c.SouthSpades) + ".32.32.32";
        const std::string n = std::string(c.NorthSpades) + ".A4.A4.A4";
        Deal("3t", s.c_str(), n.c_str());
        ChosenSuit = c.ChosenOnEntry;
        CurSuit = kClubs;
        EXPECT_EQ(c.Find(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : c.ChosenOnEntry);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RunAndDummyChoosers, ShorterDummySuitTopAbove)
{
    // Diamonds are ChosenSuit with dummy holding three; clubs is the suit on
    // entry, whose played cards and our length make N.
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
        bool DummyShowedOutOfSpades = false;
    } cases[] = {
        {"spades: dummy no longer than in diamonds, our king over its queen", "K54.32.5432.2", "Q32.A4.6.876", "",
         true},
        {"dummy longer in spades than in diamonds", "K54.32.5432.2", "Q432.A4.6.876", "", false},
        {"too few clubs known: N not above dummy's diamonds", "K54.32.32.2", "Q32.A4.6.876", "", false},
        {"clubs played make up N", "K54.32.32.2", "Q32.A4.6.876", "..AK..", true},
        {"dummy void in spades", "K54.32.5432.2", ".A4.6.876", "", true},
        {"dummy shown out of spades: all thirteen known, more than N", "K54.32.5432.2", ".A4.6.876", "", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North, c.Played);
        ShowedOutOf(kNorth, kSpades) = c.DummyShowedOutOfSpades;
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindShorterDummySuitTopAbove(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RunAndDummyChoosers, PartnerTopSuitWithoutTenace)
{
    struct Case {
        const char* Name;
        const char* SouthSpades;
        const char* NorthSpades;
        const char* Played;
        i32 Remembered;
        bool Want;
    } cases[] = {
        {"partner's ace over our small cards", "54", "A32", "", 0, true},
        {"partner's A-Q: a split tenace", "54", "AQ2", "", 0, false},
        {"our queen under partner's ace", "Q4", "A32", "", 0, false},
        {"our K-x opposite partner's ace", "K4", "A32", "", 0, false},
        {"partner's king the master, we hold the suit", "54", "K32", "A", 0, true},
        {"partner's master king, we are void", "", "K32", "A", 0, false},
        {"the side's remembered suit", "54", "A32", "", kSpades, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.SouthSpades) + ".A2.A2.A2";
        const std::string n = std::string(c.NorthSpades) + ".43.43.43";
        const std::string played = std::string(c.Played) + "...";
        Deal("3t", s.c_str(), n.c_str(), played.c_str());
        SideSuitMemo[0] = c.Remembered;
        ChosenSuit = kHearts;
        CurSuit = kClubs;
        EXPECT_EQ(FindPartnerTopSuitNoTenace(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kHearts);
        EXPECT_EQ(CurSeat, kSouth);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RunAndDummyChoosers, SingletonToPartnersOnlyWinner)
{
    struct Case {
        const char* Name;
        const char* North;
        bool Want;
    } cases[] = {
        {"partner's ace over our singleton, nothing else", "A32.765.765.76", true},
        {"partner's ace of hearts as well", "A32.A65.765.76", false},
        {"partner's king under the ace out", "K32.765.765.76", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", "5.432.432.5432", c.North);
        CurSuit = kClubs;
        EXPECT_EQ(SingletonToPartnerOnlyWinner(), c.Want);
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kSpades);
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RunAndDummyChoosers, BlockedHonourSuit)
{
    struct Case {
        const char* Name;
        const char* SouthSpades;
        const char* NorthSpades;
        i32 ToPlay;
        bool Want;
    } cases[] = {
        {"our singleton ace, partner's K-x six: seven together", "A", "K65432", kSouth, true},
        {"six together", "A", "K5432", kSouth, false},
        {"our A-Q doubleton, partner's K-x-x-x-x", "AQ", "K5432", kSouth, true},
        {"our A-x: no hand short with honours", "A2", "K5432", kSouth, false},
        {"partner's top below the king", "A", "Q65432", kSouth, false},
        {"the dummy to play: declarer's counted and dummy's lengths", "A", "K65432", kNorth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.SouthSpades) + ".432.432.32";
        const std::string n = std::string(c.NorthSpades) + ".76.76.7";
        Deal("3t", s.c_str(), n.c_str());
        if (c.ToPlay == kNorth) SeatToPlay(kNorth);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindBlockedHonourSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(RunAndDummyChoosers, QueenTowardPartnersAce)
{
    struct Case {
        const char* Name;
        const char* SouthSpades;
        const char* NorthSpades;
        const char* Played;
        i32 ToPlay;
        i32 WantIdx;
    } cases[] = {
        {"Q-x-x toward A-x-x", "Q32", "A54", "", kSouth, 1},
        {"nine together: left alone", "Q432", "A5432", "", kSouth, 3},
        {"partner holds the king too", "Q32", "AK4", "", kSouth, 3},
        {"the king seen played", "Q32", "A54", "K", kSouth, 3},
        {"the dummy's queen toward declarer's ace", "A54", "Q32", "", kNorth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.SouthSpades) + ".32.32.32";
        const std::string n = std::string(c.NorthSpades) + ".54.54.54";
        const std::string played = std::string(c.Played) + "...";
        Deal("3t", s.c_str(), n.c_str(), played.c_str());
        if (c.ToPlay == kNorth) SeatToPlay(kNorth);
        CurSuit = kSpades;
        ChosenCardIdx = 3;
        PlayQueenTowardAce();
        EXPECT_EQ(ChosenCardIdx, c.WantIdx);
    }
}

TEST(RunAndDummyChoosers, TrumpsStrongWithATopHonourOut)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"Q-J-9 with the ace gone, nine trumps", "QJ9.", "876543.", "A", true},
        {"both the ace and king gone", "QJ9.", "876543.", "AK", false},
        {"neither gone", "QJ9.", "876543.", "", false},
        {"Q-J-8 and no second jack", "QJ8.", "976543.", "A", false},
        {"the jack or better in both hands, a nine second", "J32.", "Q96543.", "A", true},
        {"seven trumps", "QJ9.", "8765.", "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("4s", c.South, c.North, c.Played);
        EXPECT_EQ(SideTrumpsStrongWithTopOut(), c.Want);
    }
}

TEST(RunAndDummyChoosers, TopHonoursAndTheSidesSuit)
{
    // A-K-Q-J counts three: the fourth slot is not looked at.
    Deal("3t", "AKQJ.KQ2.J2.2", "5.5.5.5");
    EXPECT_EQ(CountTopHonours(), 5);
    CurSeat = kSouth;
    CurSuit = kHearts;
    RememberSuitForSide();
    EXPECT_EQ(SideSuitMemo[0], kHearts);
    EXPECT_EQ(SideSuitMemo[1], 0);
    CurSeat = kWest;
    CurSuit = kClubs;
    RememberSuitForSide();
    EXPECT_EQ(SideSuitMemo[1], kClubs);
    EXPECT_EQ(SideSuitMemo[0], kHearts);
}
