// A defender's lead tests against dummy's holding and the auction, on fixed
// deals with West (a defender) on lead and South declaring spades.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/play_state.h"
#include "core/vocabulary.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LeadTestCase {
    const char* Name;
    Table T;
    std::function<bool()> Test;
    bool Want;
    i32 WantChosen;  // -1: not checked
    i32 WantCurSuit = 0;  // 0: CurSuit put back
    std::function<void()> Setup = nullptr;
};

void RunCases(const std::vector<LeadTestCase>& cases)
{
    for (const LeadTestCase& c : cases) {
        SetTable(c.T);
        AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
        CurSuit = kHearts;
        ChosenSuit = 0;
        OpeningLd = TOpeningLdRec{};
        LeadCard = TCardRec{};
        SideShownSuits = {};
        LeadPlan = TLeadPlanRec{};
        PlanSuits = {};
        AvoidSuit = 0;
        if (c.Setup) c.Setup();
        const i32 seat = CurSeat;
        EXPECT_EQ(c.Test(), c.Want) << c.Name;
        if (c.WantChosen >= 0) {
            EXPECT_EQ(ChosenSuit, c.WantChosen) << c.Name;
        }
        EXPECT_EQ(CurSuit, c.WantCurSuit != 0 ? c.WantCurSuit : kHearts) << c.Name;
        EXPECT_EQ(CurSeat, seat) << c.Name;
    }
}

} // namespace

TEST(DefenderLeadTestsVsDummy, HoldingsAgainstDummy)
{
    const char* clubsGone = "..AJT9876543";
    RunCases({
        {"the king over dummy's queen, nobody else holds clubs",
         {"4s", 3, {"AK2.Q43.Q.AK432", "543.KJ92..QJT9", "QJT976.A5..876", "8.T876.K2.5"}, clubsGone, {}, 4},
         OutrankDummyTwoHandSuit, true, kClubs},
        {"dummy's king over the leader's queen",
         {"4s", 3, {"AK2.Q43.K.AK432", "543.KJ92..QJT9", "QJT976.A5..876", "8.T876.Q2.5"}, clubsGone, {}, 4},
         OutrankDummyTwoHandSuit, false, 0},
        {"every trump left is dummy's",
         {"4s", 3, {"AK2.Q43.Q.AK432", ".KJ92..QJT9", ".A5.K2.876", ".T876.J3.5"}, "QJT9876543", {}, 4},
         DummyHoldsAllTrumpsLeft, true, -1},
        {"declarer still holds trumps",
         {"4s", 3, {"AK2.Q43.Q.AK432", ".KJ92..QJT9", "3.A5.K2.876", ".T876.J3.5"}, "QJT987654", {}, 4},
         DummyHoldsAllTrumpsLeft, false, -1},
        {"an unbid heart suit through dummy's A-x-x to the leader's jack",
         {"4s", 3, {"AK2.A43.KQ3.A432", "543.KQ92.A98.T98", "QJT976.765.54.K6", "8.JT8.JT762.QJ75"}, "", {}, 4},
         UnbidSuitThroughDummyAce, true, kHearts},
        {"not through dummy's A-T-x",
         {"4s", 3, {"AK2.AT3.KQ3.A432", "543.KQ92.A98.T98", "QJT976.765.54.K6", "8.J84.JT762.QJ75"}, "", {}, 4},
         UnbidSuitThroughDummyAce, false, 0},
    });
}

TEST(DefenderLeadTestsVsDummy, TrumpLeadAndDummyRuff)
{
    RunCases({
        {"a trump lead when the leader holds A-K-T-x of the suit bid",
         {"4s", 3, {"AK2.Q43.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AKT85.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, true, kSpades, 0, [] { AuctionSuit1 = kHearts; }},
        {"no trump lead when the third card is below the ten",
         {"4s", 3, {"AK2.QT3.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AK854.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, false, 0, 0, [] { AuctionSuit1 = kHearts; }},
        {"no trump lead when the suit was never bid",
         {"4s", 3, {"AK2.Q43.KQ3.A432", "543.92.A98.KT98", "QJT976.76.54.Q6", "8.AKT85.JT762.J"}, "", {}, 4},
         TrumpLeadOverStrongAuctionSuit, false, 0},
        {"dummy void in clubs with one trump: force it to ruff",
         {"4s", 3, {"2.Q43..AKQ5432", "543.KJ92.A98.T9", "AKQJT9.A5.KQ5.J", "876.T876.JT7643."}, "", {}, 4},
         ForceDummyRuffSuit, true, kClubs, kClubs},
        {"no force while dummy holds two trumps",
         {"4s", 3, {"32.Q43..AKQ542", "54.KJ92.A98.T93", "AKQJT9.A5.KQ5.J", "876.T876.JT7643."}, "", {}, 4},
         ForceDummyRuffSuit, false, 0},
    });
}

TEST(DefenderLeadTestsVsDummy, LowCardsAndTheOpeningLeadsCover)
{
    const char* north = "AK2.T43.KQ3.A432";
    const char* east = "543.KQ2.A98.KT98";
    const char* south = "QJT976.65.54.Q6";
    // West opened the five of clubs.
    auto clubFive = [] { OpeningLd = TOpeningLdRec{kWest, kFive, kClubs, 'W'}; };
    RunCases({
        {"dummy's ten and the leader's nine in hearts", {"4s", 3, {north, east, south, "8.987.JT762.J75"}, "", {}, 4},
         LowCardsBothInCurSuit, true, kHearts},
        {"the leader's jack of hearts", {"4s", 3, {north, east, south, "8.J87.JT762.J75"}, "", {}, 4},
         LowCardsBothInCurSuit, false, 0},
        {"the six covered the opening five", {"3t", 3, {north, east, south, "8.987.JT762.J75"}, "..K65.", {}, 4},
         CardAboveOpeningLeadPlayed, true, -1, 0, clubFive},
        {"the seven is the lowest card above the five", {"3t", 3, {north, east, south, "8.987.JT762.J75"}, "..K75.", {}, 4},
         CardAboveOpeningLeadPlayed, false, -1, 0, clubFive},
        // Only the five highest cards played are looked at.
        {"the six is the seventh card played", {"3t", 3, {north, east, south, "8.987.JT762.J75"}, "..AKQJT65.", {}, 4},
         CardAboveOpeningLeadPlayed, false, -1, 0, clubFive},
    });
}

TEST(DefenderLeadTestsVsDummy, UnbidSuitsAndHonoursAgainstDummy)
{
    const char* east = "543.Q76.A98.KT98";
    const char* south = "QJT976.65.54.Q6";
    RunCases({
        {"the king doubleton behind dummy's A-x-x",
         {"3t", 3, {"K32.A32.Q32.Q32", east, south, "54.K5.J5432.J54"}, "", {}, 4}, UnbidSuitBehindDummyAce, true, kHearts},
        {"the queen third needs dummy's ace fourth",
         {"3t", 3, {"K32.A32.Q32.Q32", east, south, "54.Q54.J5432.J5"}, "", {}, 4}, UnbidSuitBehindDummyAce, false, 0},
        {"the queen third behind dummy's A-x-x-x",
         {"3t", 3, {"K3.A432.Q32.Q32", east, south, "54.Q54.J5432.J5"}, "", {}, 4}, UnbidSuitBehindDummyAce, true, kHearts},
        {"hearts were shown in the bidding",
         {"3t", 3, {"K32.A32.Q32.Q32", east, south, "54.K5.J5432.J54"}, "", {}, 4}, UnbidSuitBehindDummyAce, false, 0, 0,
         [] { SideShownSuit(kHearts) = true; }},
        {"K-J-x over dummy's Q-T-x in hearts declarer bid",
         {"3t", 3, {"K32.QT4.Q32.Q32", east, south, "54.KJ5.J5432.J5"}, "", {}, 4}, MajorKingJackOverDummyQueenTen, true,
         kHearts, 0, [] { Auction.FirstBidNS = TCallRec{'1', 'h', 'S'}; }},
        {"hearts never bid by declarer's side",
         {"3t", 3, {"K32.QT4.Q32.Q32", east, south, "54.KJ5.J5432.J5"}, "", {}, 4}, MajorKingJackOverDummyQueenTen, false, 0},
        {"the ace of hearts already played",
         {"3t", 3, {"K32.QT4.Q32.Q32", east, south, "54.KJ5.J5432.J5"}, ".A..", {}, 4}, MajorKingJackOverDummyQueenTen,
         false, 0, 0, [] { Auction.FirstBidNS = TCallRec{'1', 'h', 'S'}; }},
        {"the same holding in clubs: majors only",
         {"3t", 3, {"K32.432.QT4.Q32", east, south, "54.J5.KJ5.J543"}, "", {}, 4}, MajorKingJackOverDummyQueenTen, false, 0,
         0, [] { Auction.FirstBidNS = TCallRec{'1', 'c', 'S'}; }},
        {"an unbid club suit, K-x-x over dummy's jack",
         {"3t", 3, {"K32.432.J32.Q32", east, south, "54.J5.K54.J543"}, "", {}, 4}, UnbidFreshHonourSuit, true, kClubs},
        {"dummy's queen of clubs",
         {"3t", 3, {"K32.432.Q32.Q32", east, south, "54.J5.K54.J543"}, "", {}, 4}, UnbidFreshHonourSuit, false, 0},
        {"a club already played",
         {"3t", 3, {"K32.432.J32.Q32", east, south, "54.J5.K54.J543"}, "..2.", {}, 4}, UnbidFreshHonourSuit, false, 0},
        {"Q-10-9 of clubs against dummy's small three",
         {"3t", 3, {"K32.432.765.Q32", east, south, "54.5432.QT9.J5"}, "", {}, 4}, UnbidThreeCardIntermediateSuit, true,
         kClubs},
        {"clubs named in the auction",
         {"3t", 3, {"K32.432.765.Q32", east, south, "54.5432.QT9.J5"}, "", {}, 4}, UnbidThreeCardIntermediateSuit, false, 0,
         0, [] { AuctionSuit1 = kClubs; }},
        {"Q-9-8: the third club, the eight, is below the nine",
         {"3t", 3, {"K32.432.765.Q32", east, south, "54.5432.Q98.J5"}, "", {}, 4}, UnbidThreeCardIntermediateSuit, false,
         0},
    });
}

TEST(DefenderLeadTestsVsDummy, PartnersKingUnderTheAce)
{
    const char* east = "543.Q76.98.KT98";
    const char* south = "QJT976.65.54.Q6";
    // South's ace of clubs took East's king; spades were led first.
    auto aceOverKing = [](i32 kingSeat, i32 openingSuit) {
        return [kingSeat, openingSuit] {
            PlayedCards[kClubs][1].Seat = kSouth;
            PlayedCards[kClubs][2].Seat = kingSeat;
            OpeningLd = TOpeningLdRec{kWest, kTwo, openingSuit, 'W'};
        };
    };
    RunCases({
        {"partner's king fell under the ace",
         {"3t", 3, {"K32.432.T32.Q32", east, south, "54.J5.8765.J54"}, "..AK.", {}, 4}, PartnerKingFellUnderAceSuit, true,
         kClubs, 0, aceOverKing(kEast, kSpades)},
        {"declarer dropped the king",
         {"3t", 3, {"K32.432.T32.Q32", east, south, "54.J5.8765.J54"}, "..AK.", {}, 4}, PartnerKingFellUnderAceSuit, false,
         0, 0, aceOverKing(kSouth, kSpades)},
        {"clubs were the opening lead's suit",
         {"3t", 3, {"K32.432.T32.Q32", east, south, "54.J5.8765.J54"}, "..AK.", {}, 4}, PartnerKingFellUnderAceSuit, false,
         0, 0, aceOverKing(kEast, kClubs)},
        {"dummy's jack of clubs",
         {"3t", 3, {"K32.432.J32.Q32", east, south, "54.J5.8765.J54"}, "..AK.", {}, 4}, PartnerKingFellUnderAceSuit, false,
         0, 0, aceOverKing(kEast, kSpades)},
    });
}

TEST(DefenderLeadTestsVsDummy, MajorsThatSetTheDefendersPlan)
{
    const char* east = "543.Q76.98.KT98";
    const char* south = "QJT976.65.54.Q6";
    RunCases({
        {"K-Q-x-x of hearts dealt, dummy short without the ace",
         {"3t", 3, {"K32.J32.T32.Q32", east, south, "54.KQ54.8765.J"}, "", {}, 4}, KingQueenFourMajorPlan, true, kHearts},
        {"five hearts to the K-Q",
         {"3t", 3, {"K32.J32.T32.Q32", east, south, "5.KQ543.8765.J"}, "", {}, 4}, KingQueenFourMajorPlan, false, 0},
        {"dummy's ace of hearts",
         {"3t", 3, {"K32.A32.T32.Q32", east, south, "54.KQ54.8765.J"}, "", {}, 4}, KingQueenFourMajorPlan, false, 0},
        {"hearts were the opening lead's suit",
         {"3t", 3, {"K32.J32.T32.Q32", east, south, "54.KQ54.8765.J"}, "", {}, 4}, KingQueenFourMajorPlan, false, 0, 0,
         [] { OpeningLd = TOpeningLdRec{kWest, kTwo, kHearts, 'W'}; }},
        {"Q-x-x of hearts under dummy's K-8-x after a spade trick",
         {"3t", 3, {"K32.K82.T32.Q32", east, south, "54.Q54.8765.J"}, "", {}, 4}, MajorHonourVsDummyThree, true, kHearts, 0,
         [] { LeadCard = TCardRec{kFive, kSpades}; }},
        {"dummy's nine second",
         {"3t", 3, {"K32.K92.T32.Q32", east, south, "54.Q54.8765.J"}, "", {}, 4}, MajorHonourVsDummyThree, false, 0, 0,
         [] { LeadCard = TCardRec{kFive, kSpades}; }},
        {"after a heart trick spades are examined",
         {"3t", 3, {"K32.K82.T32.Q32", east, south, "54.Q54.8765.J"}, "", {}, 4}, MajorHonourVsDummyThree, false, 0, 0,
         [] { LeadCard = TCardRec{kFive, kHearts}; }},
    });
    // The plans the two tests record.
    SetTable({"3t", 3, {"K32.J32.T32.Q32", east, south, "54.KQ54.8765.J"}, "", {}, 4});
    LeadPlan = TLeadPlanRec{};
    OpeningLd = TOpeningLdRec{};
    ASSERT_TRUE(KingQueenFourMajorPlan());
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kEast);
    SetTable({"3t", 3, {"K32.K82.T32.Q32", east, south, "54.Q54.8765.J"}, "", {}, 4});
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    LeadCard = TCardRec{kFive, kSpades};
    CurSuit = kClubs;
    ASSERT_TRUE(MajorHonourVsDummyThree());
    EXPECT_EQ(PlanSuits[1], kHearts);
    EXPECT_EQ(LeadPlan.DefSuit, kHearts);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_TRUE(LeadPlan.DefMark);
    EXPECT_EQ(CurSuit, kClubs);
    SetTable({"3t", 3, {"K32.432.765.Q32", east, south, "54.5432.QT9.J5"}, "", {}, 4});
    PlanSuits = {};
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    ASSERT_TRUE(UnbidThreeCardIntermediateSuit());
    EXPECT_EQ(PlanSuits[1], kClubs);
}
