// The defenders' tests on dummy's suits, the auction and the opening lead's
// suit: West (a defender) on lead against South's contract, North the dummy.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/play_state.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    Table T;
    std::function<bool()> Test;
    bool Want;
    i32 WantChosen;       // -1: not checked
    i32 WantCurSuit = 0;  // 0: CurSuit put back
    std::function<void()> Setup = nullptr;
};

// Each row starts with CurSuit on hearts, no suit chosen, no opening lead,
// no auction suits or shown suits, no lead plan and no suit to avoid.
void RunRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        SetTable(r.T);
        AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
        CurSuit = kHearts;
        ChosenSuit = 0;
        OpeningLd = TOpeningLdRec{};
        SideShownSuits = {};
        LeadPlan = TLeadPlanRec{};
        PlanSuits = {};
        AvoidSuit = 0;
        if (r.Setup) r.Setup();
        const i32 entrySuit = CurSuit;
        EXPECT_EQ(r.Test(), r.Want);
        if (r.WantChosen >= 0) {
            EXPECT_EQ(ChosenSuit, r.WantChosen);
        }
        EXPECT_EQ(CurSuit, r.WantCurSuit != 0 ? r.WantCurSuit : entrySuit);
        EXPECT_EQ(CurSeat, kWest);
    }
}

Table WestLeads(const char* call, const char* north, const char* west, const char* played = "")
{
    return {call, kSouth, {north, "543.Q76.98.KT98", "QJT976.65.54.Q6", west}, played, {}, kWest};
}

} // namespace

TEST(DummyAndOpeningSuitTests, OpeningLeader)
{
    const Table t = WestLeads("3t", "K32.J32.T32.Q32", "54.KQ54.8765.J");
    RunRows({
        {"dummy North, West's left-hand opponent, led first", t, LhoMadeOpeningLead, true, -1, 0,
         [] { OpeningLd = TOpeningLdRec{kNorth, kTwo, kHearts, 'N'}; }},
        {"South led first", t, LhoMadeOpeningLead, false, -1, 0,
         [] { OpeningLd = TOpeningLdRec{kSouth, kTwo, kHearts, 'S'}; }},
        {"North opened in CurSuit", t, LhoOpenedInCurSuit, true, -1, 0,
         [] { OpeningLd = TOpeningLdRec{kNorth, kTwo, kHearts, 'N'}; }},
        {"North opened another suit", t, LhoOpenedInCurSuit, false, -1, 0,
         [] { OpeningLd = TOpeningLdRec{kNorth, kTwo, kClubs, 'N'}; }},
    });
}

TEST(DummyAndOpeningSuitTests, DummysSuits)
{
    RunRows({
        {"ChosenSuit is dummy's long suit with the queen second",
         WestLeads("3t", "AQ5432.32.32.32", "8.KQ54.8765.J"), DummyLongSuitHasQueenSecond, true, kSpades, 0,
         [] { ChosenSuit = kSpades; }},
        {"dummy's jack second", WestLeads("3t", "AJ5432.32.32.32", "8.KQ54.8765.J"), DummyLongSuitHasQueenSecond, false,
         kSpades, 0, [] { ChosenSuit = kSpades; }},
        {"ChosenSuit is not dummy's long suit", WestLeads("3t", "AQ5432.Q2.32.32", "8.KQ54.8765.J"),
         DummyLongSuitHasQueenSecond, false, kHearts, 0, [] { ChosenSuit = kHearts; }},
        // Spades are trumps and passed over.
        {"Q-T-x of hearts over dummy's A-J", WestLeads("4s", "AJ3.AJ3.32.Q32", "QT5.QT5.8765.J"),
         FindQueenTenOverDummyAceJack, true, kHearts},
        {"only the trump suit has it", WestLeads("4s", "AJ3.K32.32.Q32", "QT5.J54.8765.J"), FindQueenTenOverDummyAceJack,
         false, 0},
        {"Q-T doubleton", WestLeads("4s", "K32.AJ3.32.Q32", "543.QT.8765.J"), FindQueenTenOverDummyAceJack, false, 0},
        // Dummy's king is not the master with the ace out, and beats
        // West's top heart.
        {"dummy's single king over West's queen", WestLeads("3t", "K32.K.5432.Q32", "54.Q54.8765.J"),
         FindDummySingletonOverUsInMajor, true, kHearts},
        {"West holds the ace over dummy's king", WestLeads("3t", "K32.K.5432.Q32", "54.A54.8765.J"),
         FindDummySingletonOverUsInMajor, false, 0},
        {"dummy's king is the master", WestLeads("3t", "K32.K.5432.Q32", "54.Q54.8765.J", ".A.."),
         FindDummySingletonOverUsInMajor, false, 0},
        {"dummy's single diamond: majors only", WestLeads("3t", "K32.K32.5432.K", "54.Q54.876.Q5"),
         FindDummySingletonOverUsInMajor, false, 0},
    });
}

TEST(DummyAndOpeningSuitTests, SecondMasterBehindDummy)
{
    // Dummy's A-x of hearts, West's K-T: the queen and jack lie between.
    RunRows({
        {"the queen and jack both gone", WestLeads("3t", "K32.A3.5432.Q32", "54.KT5.8765.J", ".QJ.."),
         FindSecondMasterBehindDummy, true, kHearts, kHearts, [] { CurSuit = kClubs; }},
        {"the jack still out", WestLeads("3t", "K32.A3.5432.Q32", "54.KT5.8765.J", ".Q.."), FindSecondMasterBehindDummy,
         false, 0, kClubs, [] { CurSuit = kClubs; }},
        {"West's top is not next below dummy's ace", WestLeads("3t", "K32.A3.5432.Q32", "54.QT5.8765.J", ".KJ.."),
         FindSecondMasterBehindDummy, false, 0, kClubs, [] { CurSuit = kClubs; }},
    });
}

TEST(DummyAndOpeningSuitTests, ShortHonours)
{
    RunRows({
        {"an unbid club Q-x", WestLeads("3t", "K32.K32.5432.Q3", "54.8765.Q5.J54"), FindUnbidShortHonourSuit, true, kClubs},
        // The dealt hand held the jack second; it has been played since.
        {"the dealt second club was the jack", WestLeads("3t", "K32.K32.5432.Q3", "54.8765.Q.J543"),
         FindUnbidShortHonourSuit, false, 0, 0, [] { BidHand[kClubs][2] = TCardRec{kJack, kClubs}; }},
        {"clubs named in the auction", WestLeads("3t", "K32.K32.5432.Q3", "54.8765.Q5.J54"), FindUnbidShortHonourSuit,
         false, 0, 0, [] { AuctionSuit2 = kClubs; }},
        {"CurSuit is passed over", WestLeads("3t", "K32.K32.5432.Q3", "54.8765.Q5.J54"), FindUnbidShortHonourSuit, false, 0,
         kClubs, [] { CurSuit = kClubs; }},
        {"a spade Q-x", WestLeads("3t", "K32.K32.5432.Q3", "Q5.8765.54.J54"), FindMajorShortHonourSuit, true, kSpades},
        {"spades bid", WestLeads("3t", "K32.K32.5432.Q3", "Q5.8765.54.J54"), FindMajorShortHonourSuit, false, 0, 0,
         [] { AuctionSuit1 = kSpades; }},
        {"spades bid while hearts are to be avoided", WestLeads("3t", "K32.K32.5432.Q3", "Q5.8765.54.J54"),
         FindMajorShortHonourSuit, true, kSpades, 0, [] {
             AuctionSuit1 = kSpades;
             AvoidSuit = kHearts;
         }},
        {"a club Q-x: majors only", WestLeads("3t", "K32.K32.5432.Q3", "54.8765.Q5.J54"), FindMajorShortHonourSuit, false,
         0},
        {"an unbid heart king over dummy's low hearts", WestLeads("3t", "K32.932.5432.Q3", "54.K54.8765.J5"),
         [] { return FindUnbidSuitHeadedBy(kKing); }, true, kHearts},
        {"hearts shown in the bidding", WestLeads("3t", "K32.932.5432.Q3", "54.K54.8765.J5"),
         [] { return FindUnbidSuitHeadedBy(kKing); }, false, 0, 0, [] { SideShownSuit(kHearts) = true; }},
    });
    // The major found becomes the defenders' planned suit.
    SetTable(WestLeads("3t", "K32.K32.5432.Q3", "Q5.8765.54.J54"));
    PlanSuits = {};
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    AvoidSuit = 0;
    CurSuit = kHearts;
    ASSERT_TRUE(FindMajorShortHonourSuit());
    EXPECT_EQ(PlanSuits[1], kSpades);
}

TEST(DummyAndOpeningSuitTests, LongHoldingsOverDummy)
{
    RunRows({
        {"J-T-9-x-x of clubs over dummy's eight high", WestLeads("3t", "K32.K32.862.Q32", "54.54.JT954.J5"),
         FindJackTenNineLongSuit, true, kClubs},
        {"dummy's nine of clubs", WestLeads("3t", "K32.K32.962.Q32", "54.54.JT954.J5"), FindJackTenNineLongSuit, false, 0},
        {"the eight third", WestLeads("3t", "K32.K32.762.Q32", "54.54.JT854.J5"), FindJackTenNineLongSuit, false, 0},
        // West's A-J-9-x around dummy's T-x-x: the jack is led.
        {"A-J-9-x of hearts over dummy's ten third", WestLeads("3t", "K32.T43.762.Q32", "54.AJ95.J85.J5"),
         LeadFromTenaceOverDummyMajor, true, kHearts},
        {"K-Q-9-x: the top cards touch", WestLeads("3t", "K32.J43.762.Q32", "54.KQ95.J85.J5"), LeadFromTenaceOverDummyMajor,
         false, 0},
    });
    SetTable(WestLeads("3t", "K32.K32.862.Q32", "54.54.JT954.J5"));
    LeadPlan = TLeadPlanRec{};
    ASSERT_TRUE(FindJackTenNineLongSuit());
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_FALSE(LeadPlan.DefMark);
    SetTable(WestLeads("3t", "K32.T43.762.Q32", "54.AJ95.J85.J5"));
    LeadPlan = TLeadPlanRec{};
    ChosenCardIdx = 0;
    ASSERT_TRUE(LeadFromTenaceOverDummyMajor());
    EXPECT_EQ(ChosenCardIdx, 2);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}
