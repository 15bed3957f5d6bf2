// The safety-play unit's suit choosers and tests, first group: South
// declares and is on lead, North is the dummy, the opponents hold every
// card not shown. Each row names the routine that decides it.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_akj_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void MarkLong(i32 suit)
{
    LongSuitMarksNS.Any = true;
    LongSuitMarksNS.Suits[suit].Marked = true;
}

// South to lead in `call` with the suits marked long for the side.
void Deal(const char* call, const char* south, const char* north, const char* played = "",
          std::initializer_list<i32> marked = {})
{
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    FourHonourSuits = {};
    for (i32 s : marked) MarkLong(s);
    PlanSuits[0] = 0;
    SeatSuitMemo = {};
    CardsPlayedBy(3) = 0;
}

} // namespace

TEST(SafetyChoosers, HonourSuitToUnblock)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        bool Want;
        i32 WantSuit;
        const char* WantCard;
        i32 WantMemoSeat;
    } cases[] = {
        {"not marked, too short: nothing", "KQ.432.432.432", "A5.765.765.765", {}, false, 0, "", 0},
        {"our honour doubleton, partner longer: split pair leads its second", "AQ.432.432.432",
         "K5432.765.765.76", {kSpades}, true, kSpades, "SQ", kNorth},
        {"partner's honour doubleton, we are longer", "A5432.432.432.4", "KJ.765.765.765", {kSpades}, true,
         kSpades, "S2", 0},
        {"lengths equal: the short honour hand does not give way", "KQ.432.432.432", "A5.765.765.765",
         {kSpades}, false, 0, "", 0},
        {"our top below the queen, partner's split pair: our second card", "J432.432.432.4", "AQ5.765.765.765",
         {kSpades}, true, kSpades, "S4", kNorth},
        {"a singleton under partner's split pair stays the card led", "5.5432.5432.432", "AQ432.76.76.765",
         {kSpades}, true, kSpades, "S5", kNorth},
        {"king to ten between the hands, five together", "KJ.432.432.432", "QT32.765.765.76", {}, true, kSpades,
         "SJ", kNorth},
        {"two suits qualify: the later one's card stands", "AQ.432.AQ.5432", "K5432.76.K5432.6",
         {kSpades, kClubs}, true, kClubs, "CQ", kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North, "", c.Marked);
        ChosenSuit = kDiamonds;
        ChosenCardIdx = 1;
        CurSuit = kHearts;
        EXPECT_EQ(FindHonourSuitToUnblock(), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
        if (!c.Want) {
            EXPECT_EQ(ChosenSuit, kDiamonds);
            continue;
        }
        EXPECT_EQ(ChosenSuit, c.WantSuit);
        EXPECT_EQ(ChosenLeadOf(kSouth, true), c.WantCard);
        EXPECT_EQ(SeatSuitMemo.Seat, c.WantMemoSeat);
    }
}

TEST(SafetyChoosers, SuitsOpenToTheAce)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"every ace with the side", "A2.A2.A2.A2", "32.32.32.32", true},
        {"one weak suit", "K2.KQ3.A2.A2", "32.J2.32.32", true},
        {"two weak suits", "K2.K2.A2.A2", "32.32.32.32", false},
        {"a queen-second doubleton is weak", "K2.KQ.A2.A2", "32.J32.32.32", false},
        {"both tops high over a singleton is weak", "K2.K.A2.A2", "32.Q32.32.32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North);
        CurSuit = kClubs;
        EXPECT_EQ(FewSuitsOpenToAce(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(SafetyChoosers, ThreeSuitsLackingTheMaster)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        i32 OppTricks;
        bool Want;
    } cases[] = {
        {"three suits lack the master, the contract can spare four", "3t", "Q32.Q32.Q32.AK2", "J54.J54.J54.QJ3",
         {}, 0, false},
        {"one trick lost already: four more defeat", "3t", "Q32.Q32.Q32.AK2", "J54.J54.J54.QJ3", {}, 1, true},
        {"only two suits lack the master", "3t", "Q32.Q32.AK2.AK2", "J54.J54.QJ3.QJ3", {}, 1, false},
        {"trumps and one suit left, A-K-Q of the long suit: no", "4s", "32..AKQ2.", "5432.5432.543.2", {kClubs},
         1, false},
        {"the same without the long-suit mark", "4s", "32..AKQ2.", "5432.5432.543.2", {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.Call, c.South, c.North, "", c.Marked);
        CardsPlayedBy(3) = c.OppTricks;
        PlayCounts.TricksNS = 0;
        CurSuit = kHearts;
        EXPECT_EQ(ThreeSuitsLackMasterAtRisk(), c.Want);
        EXPECT_EQ(CurSuit, kHearts);
    }
}

TEST(SafetyChoosers, FinesseHoldings)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"A-Q over small, the king out", "AQ2", "543", true},
        {"A-Q with the king opposite", "AQ2", "K43", false},
        {"A-Q, eleven together", "AQ32", "K765432", false},
        {"A-J opposite Q-x, the king out", "AJ2", "Q3", true},
        {"A-K-J, the queen out, seven together", "AKJ2", "543", true},
        {"A-K-J, nine together", "AKJ2", "76543", false},
        {"A-Q-10, eleven together: the king and jack out", "AQT32", "765432", true},
        {"A-J opposite K-x, the queen out", "AJ2", "K3", true},
        {"the ace with partner void", "AQ2", "", false},
        {"K-10 under partner's Q-x, the jack and ace out", "KT2", "Q3", true},
        {"the jack with partner", "KT2", "QJ3", false},
        {"J-10-x under partner's A-K-x, the queen out", "JT2", "AK3", true},
        {"Q-x-x opposite K-10-x, the jack and ace out", "Q42", "KT3", true},
        {"Q-x-x opposite K-10, two cards", "Q42", "KT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.South) + ".2.2.2";
        const std::string n = std::string(c.North) + ".3.3.3";
        Deal("3t", s.c_str(), n.c_str());
        CurSuit = kSpades;
        EXPECT_EQ(IsFinesseHolding(), c.Want);
    }
}

TEST(SafetyChoosers, PartnerHoldingFinders)
{
    using Finder = bool (*)();
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        Finder Find;
        bool Want;
        bool WritesChosen;
    } cases[] = {
        {"partner's K-x, ace and queen out, seven together", "T5432", "K4", "", FindPartnerKxSuit, true, true},
        {"our top the jack", "J5432", "K4", "", FindPartnerKxSuit, false, true},
        {"the queen with partner", "T5432", "KQ", "", FindPartnerKxSuit, false, true},
        {"four cards played", "T5432", "K4", "9876", FindPartnerKxSuit, false, true},
        {"six together", "T543", "K4", "", FindPartnerKxSuit, false, true},
        {"partner's A-K-J three, the queen out", "32", "AKJ", "", FindPartnerAKJSuit, true, false},
        {"the queen ours", "Q2", "AKJ", "", FindPartnerAKJSuit, false, false},
        {"one card of ours", "2", "AKJ", "", FindPartnerAKJSuit, false, false},
        {"a card played", "32", "AKJ", "5", FindPartnerAKJSuit, false, false},
        {"A-K-J over our doubleton, eight together", "32", "AKJ432", "", FindPartnerAKJShortFit, true, true},
        {"nine together", "32", "AKJ5432", "", FindPartnerAKJShortFit, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.South) + ".2.2.2";
        const std::string n = std::string(c.North) + ".3.3.3";
        const std::string played = std::string(c.Played) + "...";
        Deal("3t", s.c_str(), n.c_str(), played.c_str());
        ChosenSuit = kDiamonds;
        CurSuit = kHearts;
        EXPECT_EQ(c.Find(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want && c.WritesChosen ? kSpades : kDiamonds);
        // FindPartnerAKJSuit leaves CurSuit on the suit it finds.
        EXPECT_EQ(CurSuit, c.Want && !c.WritesChosen ? kSpades : kHearts);
    }
}

TEST(SafetyChoosers, DummySingletonMasterEntryNeedsPartnersTrumps)
{
    // Notrump: partner can hold no trump, so the entry never stands.
    Deal("3t", "5.AK.5432.5432", "432.AKQ32.2.765");
    CurSuit = kClubs;
    EXPECT_FALSE(DummySingletonMasterEntry());
    EXPECT_EQ(CurSuit, kClubs);
    // A suit contract with dummy's singleton under our master, but we hold
    // a side winner there: the search is undone.
    Deal("4s", "5.AK.5432.5432", "432.AQJ32.2.765");
    CurSuit = kDiamonds;
    EXPECT_FALSE(DummySingletonMasterEntry());
    EXPECT_EQ(CurSuit, kDiamonds);
}

TEST(SafetyChoosers, PartnerWinnerElsewhere)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* Played;
        const char* Trick;
        bool Want;
    } cases[] = {
        {"partner's ace", "3t", "5.A32.432.432", "", "", true},
        {"partner's king with the ace gone", "3t", "5.K32.432.432", ".A..", "", true},
        {"partner's bare king with the ace gone", "3t", "5.K.432.432", ".A..", "", false},
        {"partner's queen, the king still out", "3t", "5.Q32.432.432", ".A..", "", false},
        {"partner's ten, all above it gone", "3t", "5.T32.432.432", ".AKQJ..", "", true},
        {"the ace only in the suit entered with", "3t", "A5.432.432.432", "", "", false},
        {"the ace only in the suit led", "3t", "5.432.A32.432", "", "C9", false},
        {"both opponents out while trumps are out", "4s", "5.A32.432.432", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.Call, "32.54.65.65", c.North, c.Played);
        if (std::string(c.Trick).size() > 0) SetTrick({{2, c.Trick}});
        if (std::string(c.Call) == "4s") ShowedOutOf(kEast, kHearts) = ShowedOutOf(kWest, kHearts) = true;
        CurSuit = kSpades;
        EXPECT_EQ(PartnerHasWinnerElsewhere(), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

TEST(SafetyChoosers, UnblockAKDoubletonPlan)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"A-K opposite Q-J-x, partner without another winner", "AK.432.432.432", "QJ3.765.765.765", true},
        {"partner's second card not the jack", "AK.432.432.432", "QT3.765.765.765", false},
        {"A-K-x: not a doubleton", "AK2.432.432.43", "QJ3.765.765.765", false},
        {"partner has the ace of hearts to come back to", "AK.432.432.432", "QJ3.A65.765.765", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North);
        CurSuit = kClubs;
        EXPECT_EQ(PlanUnblockAKDoubleton(), c.Want);
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(SafetyChoosers, PreferMarkedSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        bool Want;
        i32 WantChosen;
        i32 WantPlan;
    } cases[] = {
        {"no other marked suit: nothing changes", "KQ432.432.432.4", "JT9876.765.765.", {kSpades}, false,
         kSpades, 0},
        {"hearts marked with the king out: hearts chosen", "KQ432.QJ2.432.4", "JT98.T76.765.65",
         {kSpades, kHearts}, true, kHearts, 0},
        {"eleven spades, the ace out, a long dealt hand: spades kept as the plan", "KQ7654.QJ2.43.4",
         "JT98.T76.765.65", {kSpades, kHearts}, true, kSpades, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North, "", c.Marked);
        ChosenSuit = kSpades;
        CurSuit = kClubs;
        EXPECT_EQ(PreferMarkedSuitOppsHoldRank(kKing), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(PlanSuits[0], c.WantPlan);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(SafetyChoosers, BrokenSequenceInChosenSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        {"K-Q-10", "KQT2", true},
        {"Q-J-9", "QJ9", true},
        {"K-Q-J: unbroken", "KQJ", false},
        {"K-J-10", "KJT", false},
        {"K-Q doubleton", "KQ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.South) + ".432.432.432";
        Deal("3t", s.c_str(), "5.765.765.765");
        ChosenSuit = kSpades;
        EXPECT_EQ(HasBrokenSequenceInChosen(), c.Want);
    }
}

TEST(SafetyChoosers, PartnersSingleEntry)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"no entry to partner", "AK2.AK2.AK2.AK2", "543.543.543.543", false},
        {"partner's ace of spades, our other suits lose", "2.K432.K432.K432", "A43.J5.J5.J5", true},
        {"partner's second winner in hearts", "2.K432.K432.K432", "A43.A5.J5.J5", false},
        {"our void in hearts does not count against it", "2..K432.K432", "A43.A5.J5.J5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North);
        CurSuit = kClubs;
        EXPECT_EQ(PartnerHasSingleEntry(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(SafetyChoosers, OtherSuitsClearForDummysEntry)
{
    // The dummy is to play, void in spades; declarer's A-2 are the last two
    // spades, so spades lead to declarer whoever wins.
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
        i32 WantCurSuit;
    } cases[] = {
        {"no entry: the spades still out", "2.K432.K432.K432", "A.J5.J5.J5", false, kClubs},
        {"every other suit clear", ".K432.K432.K432", "A2.J5.J5.J5", true, kClubs},
        {"declarer's sure winner in hearts", ".Q432.K432.K432", "A2.A5.J5.J5", false, kClubs},
        {"touching tops in hearts stop the scan there", ".J432.K432.K432", "A2.Q5.J5.J5", false, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal("3t", c.South, c.North, "KQJT9876543...");
        SeatToPlay(kNorth);
        CurSuit = kClubs;
        EXPECT_EQ(OtherSuitsClearForEntry(), c.Want);
        EXPECT_EQ(CurSuit, c.WantCurSuit);
    }
}
