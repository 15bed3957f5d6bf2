// The suit finders and tests of the declaring side's first notrump lead
// cascade: South declares three notrump and is on lead, North the dummy;
// spades (or the suit a row names) decide each row, the other suits hold
// small cards that qualify for nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/top_winners.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void MarkSideLong(i32 bits)
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    for (i32 s = 1; s <= 4; ++s) LongSuitMarksNS.Suits[s].Marked = (bits >> s & 1) != 0;
}

struct Row {
    const char* Name;
    const char* South;  // spades; the rest is added
    const char* North;
    const char* Played;
    std::function<bool()> Test;
    bool Want;
    bool SetsChosen = true;  // a finder: ChosenSuit spades when found
    i32 Marks = 0;
};

void RunSpadeRows(const Row* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Row& c = rows[i];
        SCOPED_TRACE(c.Name);
        const std::string s = std::string(c.South) + ".432.432.32";
        const std::string nh = std::string(c.North) + ".765.765.54";
        SouthLeadsAsDeclarer("3t", s.c_str(), nh.c_str(), c.Played, 2);
        MarkSideLong(c.Marks);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want && c.SetsChosen ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, 3);
    }
}

} // namespace

TEST(FirstCascadeFinders, HonourPatternFinders)
{
    auto mid = [] { return FindMidHonoursSuitBothHands(false); };
    auto midShort = [] { return FindMidHonoursSuitBothHands(true); };
    const Row rows[] = {
        {"K-x-x opposite Q-J-x: six together, the ace out", "K32", "QJ4", "", FindSixFitSuitAceOut, true},
        {"partner's second the queen", "K32", "KQ4", "", FindSixFitSuitAceOut, false},
        {"four dealt to us", "K432", "QJ", "", FindSixFitSuitAceOut, false},
        {"our ace", "A32", "QJ4", "", FindSixFitSuitAceOut, false},
        {"K-x opposite Q-x: four together, the ace out", "K2", "Q3", "", FindFourFitHonoursAceOut, true},
        {"five together", "K2", "Q32", "", FindFourFitHonoursAceOut, false},
        {"a card played", "K2", "Q3", "7...", FindFourFitHonoursAceOut, false},
        {"partner's A-Q-10 over our nine", "92", "AQT", "", FindPartnerAQTenOverNineSuit, true},
        {"partner's A-Q-9", "T2", "AQ9", "", FindPartnerAQTenOverNineSuit, true},
        {"our top below the nine", "82", "AQT", "", FindPartnerAQTenOverNineSuit, false},
        {"partner's third the eight", "92", "AQ8", "", FindPartnerAQTenOverNineSuit, false},
        {"Q-J-x-x opposite 10-x-x", "QJ32", "T54", "", mid, true},
        {"our king on top", "KJ32", "T54", "", mid, false},
        {"three of ours, no flag", "QJ3", "T54", "", mid, false},
        {"three of ours with the flag", "QJ3", "T54", "", midShort, true},
        {"partner's doubleton with the flag", "QJ32", "T5", "", midShort, true},
        {"partner's doubleton, no flag", "QJ32", "T5", "", mid, false},
        {"A-K-J opposite 10-x-x", "AKJ", "T32", "", FindAKJTripleSuit, true},
        {"partner's queen", "AKJ", "Q32", "", FindAKJTripleSuit, false},
        {"four of ours", "AKJ2", "T32", "", FindAKJTripleSuit, false},
        {"partner's A-K-J over our 10-x-x", "T32", "AKJ", "", FindPartnerAKJTripleSuit, true},
        {"our queen", "Q32", "AKJ", "", FindPartnerAKJTripleSuit, false},
        {"partner four cards", "T32", "AKJ2", "", FindPartnerAKJTripleSuit, false},
        {"A-10-x-x opposite K-x-x", "AT32", "K54", "", FindTopTenNoQueenSuit, true},
        {"our queen second", "AQ32", "K54", "", FindTopTenNoQueenSuit, false},
        {"partner's queen second", "AT32", "KQ4", "", FindTopTenNoQueenSuit, false},
        {"three of ours", "AT3", "K54", "", FindTopTenNoQueenSuit, false},
    };
    RunSpadeRows(rows, std::size(rows));
}

TEST(FirstCascadeFinders, TenSecondEightCardFit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"A-10 six with the six fifth opposite the king doubleton", "AT8762.32.32.32", "K2.54.54.54", true},
        {"partner's second the ten", "AJ8762.32.32.32", "KT.54.54.54", false},
        {"the fifth card the five", "AT8752.32.32.32", "K2.54.54.54", false},
        {"seven together", "AT876.32.32.32", "K2.54.54.54", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindTenSecondEightFitSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(FirstCascadeFinders, SideLongSuitFinders)
{
    auto longWin = [] { return FindLongSuitPartnerWinner(false); };
    auto longWinSkip = [] {
        ChosenSuit = kSpades;
        const bool r = FindLongSuitPartnerWinner(true);
        if (!r) ChosenSuit = kDiamonds;  // the row reads ChosenSuit as left by the finder
        return r;
    };
    const Row rows[] = {
        {"K-Q doubleton opposite the ace, jack and ten out", "KQ", "A32", "", FindDoubletonHonoursLongSuit, true, true,
         0b0010},
        {"not the side's long suit", "KQ", "A32", "", FindDoubletonHonoursLongSuit, false, true, 0},
        {"partner's jack on top", "KQ", "J32", "", FindDoubletonHonoursLongSuit, false, true, 0b0010},
        {"three of ours", "KQ2", "A32", "", FindDoubletonHonoursLongSuit, false, true, 0b0010},
        {"A-K-Q-x opposite J-10-x, the long suit", "AKQ2", "JT3", "", FindOtherSolidLongSuit, true, true, 0b0010},
        {"not marked long", "AKQ2", "JT3", "", FindOtherSolidLongSuit, false, true, 0},
        {"two small opposite the ace, the long suit", "32", "A54", "", longWin, true, true, 0b0010},
        {"one card of ours", "3", "A54", "", longWin, false, true, 0b0010},
        {"partner's king with the ace out", "32", "K54", "", longWin, false, true, 0b0010},
        {"ChosenSuit skipped", "32", "A54", "", longWinSkip, false, true, 0b0010},
    };
    RunSpadeRows(rows, std::size(rows));
}

TEST(FirstCascadeFinders, TestsThatSetNoSuit)
{
    auto cur = [](bool (*t)()) {
        return [t] {
            CurSuit = kSpades;
            const bool r = t();
            EXPECT_EQ(CurSuit, kSpades);
            CurSuit = kClubs;
            return r;
        };
    };
    const Row rows[] = {
        {"A-10 doubleton opposite K-J-9-x", "AT", "KJ93", "", SideTopsWithoutQueenSuit, true, false},
        {"our queen second", "AQ", "KJ93", "", SideTopsWithoutQueenSuit, false, false},
        {"partner's queen second", "AT", "KQ93", "", SideTopsWithoutQueenSuit, false, false},
        {"partner's third the eight", "AT", "KJ83", "", SideTopsWithoutQueenSuit, false, false},
        {"partner three cards", "AT", "KJ9", "", SideTopsWithoutQueenSuit, false, false},
        {"partner three to our K-x, low card under our king", "K2", "543", "", cur(PartnerAtLeastAsLongBelowTop), true,
         false},
        {"partner shorter", "K2", "5", "", cur(PartnerAtLeastAsLongBelowTop), false, false},
        {"partner's low card above our top", "32", "A54", "", cur(PartnerAtLeastAsLongBelowTop), false, false},
        {"we are void", "", "A54", "", cur(PartnerAtLeastAsLongBelowTop), false, false},
    };
    RunSpadeRows(rows, std::size(rows));
}

TEST(FirstCascadeFinders, CardAndLeadPlan)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 WantIdx;
        i32 WantSeat;
        bool WantMark;
    } cases[] = {
        {"A-x-x: the low card, partner to win, marked", "A32", 3, 1, true},
        {"A-K-x: the king, partner to win", "AK2", 2, 1, false},
        {"A-Q-x: the queen, partner to win", "AQ2", 2, 1, false},
        {"K-Q-x: the top, ours to win", "KQ2", 1, 3, false},
        {"K-x-x: the top, partner to win", "K32", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", (std::string(c.South) + ".432.432.32").c_str(), "654.765.765.54");
        LeadPlan = TLeadPlanRec{};
        ChosenSuit = kSpades;
        ChosenCardIdx = 0;
        ChooseCdWithLeadPlan();
        EXPECT_EQ(ChosenCardIdx, c.WantIdx);
        EXPECT_EQ(LeadPlan.DeclSeat, c.WantSeat);
        EXPECT_EQ(LeadPlan.DeclMark, c.WantMark);
        EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    }

    // The A-K-J triple leads its top card for partner's marked plan.
    SouthLeadsAsDeclarer("3t", "AKJ.432.432.32", "T32.765.765.54");
    LeadPlan = TLeadPlanRec{};
    ChosenCardIdx = 0;
    ASSERT_TRUE(FindAKJTripleSuit());
    EXPECT_EQ(ChosenCardIdx, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_TRUE(LeadPlan.DeclMark);
}

TEST(FirstCascadeFinders, PlanSuitSwitch)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Plan;
        i32 Suit;
        bool Want;
    } cases[] = {
        {"partner's fourth spade the eight", "AKT8", kSpades, kHearts, true},
        {"the suit already the plan", "AKT8", kHearts, kHearts, false},
        {"no plan suit", "AKT8", 0, kHearts, false},
        {"no suit", "AKT8", kSpades, 0, false},
        {"partner's fourth the seven", "AKT7", kSpades, kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "32.432.432.32", (std::string(c.North) + ".765.765.54").c_str());
        PlanSuits[0] = c.Plan;
        LeadPlan = TLeadPlanRec{};
        ChosenSuit = kSpades;
        EXPECT_EQ(SwitchPlanSuit(c.Suit), c.Want);
        EXPECT_EQ(PlanSuits[0], c.Want ? c.Suit : c.Plan);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? c.Suit : 0);
    }
    PlanSuits[0] = 0;
}

TEST(FirstCascadeFinders, PartnerVoidSuitWithMaster)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"partner void in spades, our ace; partner's heart doubleton", "A2.32.2.2", ".54.543.543", true},
        {"partner's A-K-Q of hearts: the lower two touching", "A2.32.2.2", ".AKQ.54.543", true},
        {"partner's three hearts, a gap under the second", "A2.32.2.2", ".Q53.54.543", false},
        {"no spade master of ours", "K2.32.2.2", ".54.543.543", false},
        {"partner holds spades", "A2.32.2.2", "3.54.54.543", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        ChosenSuit = kHearts;
        EXPECT_EQ(PartnerVoidSuitWithMaster(), c.Want);
        // True leaves the void suit, not the suit the test was asked for.
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kHearts);
    }
}

TEST(FirstCascadeFinders, OpeningLeadSuitAndDummyLongSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } kj[] = {
        {"partner's K-J alone, our two small, a low card gone", "72.2.2.2", "KJ.3.3.3", "9...", true},
        {"the queen gone", "72.2.2.2", "KJ.3.3.3", "Q...", false},
        {"our jack", "J2.2.2.2", "KJ.3.3.3", "9...", false},
        {"partner's third card", "72.2.2.2", "KJ3.3.3.3", "9...", false},
        {"five cards gone", "72.2.2.2", "KJ.3.3.3", "T9654...", false},
    };
    for (const Case& c : kj) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, c.Played, 2);
        OpeningLd.Suit = kSpades;
        EXPECT_EQ(PartnerKJInOpeningLdSuit(), c.Want);
    }
    OpeningLd = TOpeningLdRec{};

    Case toDummy[] = {
        {"partner's two suits, the long one headed by its master", "K7.2.2.2", "AQ543.K2..", "", true},
        {"partner holds three suits", "K7.2.2.2", "AQ543.K2.2.", "", false},
        {"our top under partner's low card", "2.2.2.2", "AQ543.K2..", "", false},
        {"partner's top not the master", "Q7.2.2.2", "KJ543.K2..", "", false},
    };
    for (const Case& c : toDummy) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, c.Played, 2);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(FindDummyLongSuitToPartner(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(FirstCascadeFinders, AKQSuitJackOutWritesChosenSuitAsItScans)
{
    // Our A-K-Q-9 of spades with jack and ten out, and partner's A-K-Q of
    // hearts beside it.
    SouthLeadsAsDeclarer("3t", "AKQ9.2.2.2", "3.AKQ.3.3");
    ChosenSuit = kClubs;
    CurSuit = kClubs;
    EXPECT_TRUE(FindAKQSuitJackOut());
    EXPECT_EQ(ChosenSuit, kHearts);
    EXPECT_EQ(CurSuit, kClubs);

    // The nine out: nothing, and ChosenSuit left on the last suit scanned.
    SouthLeadsAsDeclarer("3t", "AKQ2.2.2.2", "3.AKQ.3.3");
    ChosenSuit = kClubs;
    EXPECT_FALSE(FindAKQSuitJackOut());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(FirstCascadeFinders, SingleHonourInPartnerLongSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Marks;
        bool Want;
    } cases[] = {
        {"our single king of hearts under partner's A-Q-10 long suit, the spade ace an entry", "2.K.A32.5432",
         "A.AQT32.K4.6", 0b0100, true},
        {"not the side's long suit", "2.K.A32.5432", "A.AQT32.K4.6", 0, false},
        {"two hearts of ours", "2.K2.A32.432", "A.AQT32.K4.6", 0b0100, false},
        {"the jack with partner", "2.K.A32.5432", "A.AQJ32.K4.6", 0b0100, false},
        {"partner's entry holds two top winners", "2.K.A32.5432", "AK.AQT32.4.6", 0b0100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        MarkSideLong(c.Marks);
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        const bool got = FindSingleHonourLongSuit();
        EXPECT_EQ(got, c.Want);
        if (got) {
            EXPECT_EQ(ChosenSuit, kHearts);
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(FirstCascadeFinders, NoCardFromAnEmptySlotOrNoSuit)
{
    // The held count says four spades where three are left: the low card
    // of A-x-x is still a card the seat holds.
    SouthLeadsAsDeclarer("3t", "A32.432.432.32", "654.765.765.54");
    HeldSpadeLen = 4;
    ChosenSuit = kSpades;
    ChosenCardIdx = 0;
    ChooseCdWithLeadPlan();
    EXPECT_EQ(ChosenCardIdx, 3);
    EXPECT_EQ(ChosenLeadOf(3, true), "S2");

    // Dummy has no strictly longest suit: no suit 0 is chosen, even with
    // partner's master in the suit under test.
    SouthLeadsAsDeclarer("3t", "K7.2.2.2", "AQ54.K765..");
    ASSERT_EQ(DummyShape.LongSuit, 0);
    ChosenSuit = kDiamonds;
    CurSuit = kSpades;
    EXPECT_FALSE(FindDummyLongSuitToPartner());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kSpades);
}
