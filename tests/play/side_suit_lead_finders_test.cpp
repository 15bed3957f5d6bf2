#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// What a case sets beyond the hands: spades marked as the side's long suit,
// or every trump accounted for (the opponents' trumps gone).
enum class Extra { None, SpadesMarkedLong, TrumpsAllOut };

// South declares four hearts and is on lead, North the dummy; the plan
// records start clear.
void Deal(const char* south, const char* north, const char* played = "", Extra extra = Extra::None)
{
    SouthLeadsAsDeclarer("4h", south, north, played);
    if (extra == Extra::SpadesMarkedLong) LongSuitMarksNS.Suits[kSpades].Marked = LongSuitMarksNS.Any = true;
    if (extra == Extra::TrumpsAllOut)
        TrumpsPlayedEW = 13 - HeldCount(kSouth, kHearts) - HeldCount(kNorth, kHearts);
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    PlanActiveF = false;
    PlanHoldF = true;
}

struct FinderCase {
    const char* Name;
    bool (*Find)();
    const char* South;
    const char* North;
    const char* Played;
    Extra With;
    i32 Want;  // ChosenSuit on yes, 0 for no
};

void RunFinderCases(const FinderCase* begin, const FinderCase* end)
{
    for (const FinderCase* c = begin; c != end; ++c) {
        Deal(c->South, c->North, c->Played, c->With);
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        EXPECT_EQ(c->Find() ? ChosenSuit : 0, c->Want) << c->Name;
        EXPECT_EQ(CurSuit, kDiamonds) << c->Name;
    }
}

} // namespace

TEST(SideSuitLeadFinders, SevenCardSuitDealtAceKingWithoutQueen)
{
    const FinderCase cases[] = {
        {"A-x-x opposite K-x-x-x", FindSevenCardAKNoQSuit, "A43.AKQJ2.32.32", "K765.543.54.54", "", Extra::None, 1},
        {"the queen dealt to the side", FindSevenCardAKNoQSuit, "AQ3.AKQJ2.32.32", "K765.543.54.54", "", Extra::None, 0},
        {"partner holds three", FindSevenCardAKNoQSuit, "A432.AKQJ2.32.32", "K76.543.54.54", "", Extra::None, 0},
        {"two in the dealt hand", FindSevenCardAKNoQSuit, "A4.AKQJ2.32.32", "K7654.543.54.54", "", Extra::None, 0},
        {"a card of it gone", FindSevenCardAKNoQSuit, "A43.AKQJ2.32.32", "K765.543.54.54", "Q", Extra::None, 0},
        {"marked long while trumps are out", FindSevenCardAKNoQSuit, "A43.AKQJ2.32.32", "K765.543.54.54", "",
         Extra::SpadesMarkedLong, 0},
        {"marked long, trumps all in", FindSevenCardAKNoQSuit, "A43.AKQJ2.32.32", "K765.543.54.54", "",
         Extra::TrumpsAllOut, 1},
        {"the trumps while they are out", FindSevenCardAKNoQSuit, "32.A43.32.32", "5.K765.54.54", "", Extra::None, 2},
        {"the trumps once all are in", FindSevenCardAKNoQSuit, "32.A43.32.32", "5.K765.54.54", "", Extra::TrumpsAllOut,
         0},
    };
    RunFinderCases(std::begin(cases), std::end(cases));
}

TEST(SideSuitLeadFinders, HonourPatterns)
{
    const FinderCase cases[] = {
        {"K-J-9-x opposite A-x-x", FindHonourJackNineSuit, "KJ92.A432.32.32", "A53.K65.54.54", "", Extra::None, 1},
        {"partner's second the nine", FindHonourJackNineSuit, "KJ92.A432.32.32", "A93.K65.54.54", "", Extra::None, 0},
        {"Q-J-9-x", FindHonourJackNineSuit, "QJ92.A432.32.32", "A53.K65.54.54", "", Extra::None, 0},
        {"K-J-9 only three", FindHonourJackNineSuit, "KJ9.A432.32.32", "A53.K65.54.54", "", Extra::None, 0},
        {"a card of it gone", FindHonourJackNineSuit, "KJ92.A432.32.32", "A53.K65.54.54", "T", Extra::None, 0},
        {"A-K-8-x opposite T-x-x", FindAKxxTenxxSuit, "AK82.AQJ2.32.32", "T43.K65.54.54", "", Extra::None, 1},
        {"the third card a seven", FindAKxxTenxxSuit, "AK72.AQJ2.32.32", "T43.K65.54.54", "", Extra::None, 0},
        {"partner's top the jack", FindAKxxTenxxSuit, "AK82.AQJ2.32.32", "J43.K65.54.54", "", Extra::None, 0},
        {"eight together", FindAKxxTenxxSuit, "AK82.AQJ2.32.32", "T432.K65.54.54", "", Extra::None, 0},
        {"the queen gone", FindAKxxTenxxSuit, "AK82.AQJ2.32.32", "T43.K65.54.54", "Q", Extra::None, 0},
        {"only in trumps", FindAKxxTenxxSuit, "32.AK82.32.32", "54.T43.54.54", "", Extra::None, 0},
    };
    RunFinderCases(std::begin(cases), std::end(cases));
}

TEST(SideSuitLeadFinders, PartnerRuffsOrOneCardOut)
{
    const FinderCase cases[] = {
        {"A-K-Q-x-x, partner void with trumps", FindMasterLongSuitPartnerRuffs, "AKQ32.A2.32.32", ".K543.5432.54", "",
         Extra::None, 1},
        {"partner without trumps", FindMasterLongSuitPartnerRuffs, "AKQ32.A2.32.32", "..5432.5432", "", Extra::None, 0},
        {"four cards only", FindMasterLongSuitPartnerRuffs, "AKQ3.A2.32.32", ".K543.5432.54", "", Extra::None, 0},
        {"the ace out", FindMasterLongSuitPartnerRuffs, "KQJ32.A2.32.32", ".K543.5432.54", "", Extra::None, 0},
        {"Q-x to partner, the ace the last out, two trumps", FindPartnerSuitOneCardOut, "32.AQJ4..5432", ".K5.Q3.",
         "..KJT9876542.", Extra::None, 3},
        {"one trump and no entry", FindPartnerSuitOneCardOut, "32.AQJ4..5432", ".5.Q3.", "..KJT9876542.", Extra::None,
         0},
        {"one trump and the ace of spades as entry", FindPartnerSuitOneCardOut, "32.AQJ4..5432", "A.5.Q3.",
         "..KJT9876542.", Extra::None, 3},
        {"partner's queen already the master", FindPartnerSuitOneCardOut, "32.AQJ4..5432", ".K5.Q3.", "..AKJT987654.",
         Extra::None, 0},
        {"two cards still out", FindPartnerSuitOneCardOut, "32.AQJ4..5432", ".K5.Q3.", "..KJT987654.", Extra::None, 0},
        {"CurSeat holds the suit", FindPartnerSuitOneCardOut, "32.AQJ4.2.543", ".K5.Q3.", "..KJT987654.", Extra::None,
         0},
    };
    RunFinderCases(std::begin(cases), std::end(cases));
}

TEST(SideSuitLeadFinders, TwoMidAceKingSuitsRecordTheFirst)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"spades and clubs", "A43.QJT2.A432.5", "K5.A543.K5.432", true},
        {"clubs with the queen: one suit", "A43.QJT2.A432.5", "K5.A543.KQ.432", false},
        {"partner as long in spades: one suit", "A43.QJT2.A432.5", "K65.A543.K5.43", false},
        {"eight clubs together: one suit", "A43.QJT2.A432.5", "K5.A54.K765.43", false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        PlanSuits[0] = kDiamonds;
        ChosenSuit = 0;
        EXPECT_EQ(FindTwoMidAKNoQSuits(), c.Want) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : kDiamonds) << c.Name;
        EXPECT_EQ(PlanHoldF, !c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, 0) << c.Name;
    }
}

TEST(SideSuitLeadFinders, AceKingQueenFourthSixTogetherBecomesThePlan)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"A-K-Q-x opposite x-x", "AKQ4.AKJ2.32.32", "32.543.54.54", kSpades},
        {"A-K-Q-J: the jack is ours", "AKQJ.AK32.32.32", "32.543.54.54", 0},
        {"seven together", "AKQ4.AKJ2.32.32", "532.543.54.54", 0},
        {"A-K-Q-x-x", "AKQ42.AKJ2.32.32", "3.543.54.54", 0},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        ChosenSuit = 0;
        EXPECT_EQ(PlanAKQxSixCardSuit() ? ChosenSuit : 0, c.Want) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? kSouth : 0) << c.Name;
        EXPECT_EQ(PlanActiveF, c.Want != 0) << c.Name;
        EXPECT_EQ(PlanHoldF, c.Want == 0) << c.Name;
    }
}

TEST(SideSuitLeadFinders, OtherAceKingQueenTripletonOfSix)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Skip;  // CurSuit on entry
        bool Want;
    } cases[] = {
        {"K-x-x opposite A-Q-x", "K43.AJ2.32.32", "AQ5.K43.54.54", kDiamonds, true},
        {"the suit on entry is passed over", "K43.AJ2.32.32", "AQ5.K43.54.54", kSpades, false},
        {"seven together", "K43.AJ2.32.32", "AQ54.K43.54.54", kDiamonds, false},
        {"partner's second the jack", "KQ4.AJ2.32.32", "AJ5.K43.54.54", kDiamonds, false},
        {"four in the dealt hand", "K432.AJ2.32.32", "AQ.K43.54.54", kDiamonds, false},
    };
    for (const Case& c : cases) {
        Deal(c.South, c.North);
        CurSuit = c.Skip;
        ChosenSuit = 0;
        EXPECT_EQ(OtherAKQTripletonSix(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, c.Skip) << c.Name;
        EXPECT_EQ(ChosenSuit, 0) << c.Name;
    }
}
