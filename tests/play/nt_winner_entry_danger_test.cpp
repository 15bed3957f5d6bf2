// The side's winner, entry, blocked-suit and danger tests: three notrump
// by South, North the dummy; each row sets a table, runs one test with
// CurSuit and ChosenSuit set to markers, and checks its answer, the suit it
// chose and that the cursors it must restore are restored.
#include <gtest/gtest.h>

#include <functional>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/cash_master_beside_honour_suit.h"
#include "play/notrump/find_suit_ours_alone_no_entry.h"
#include "play/predicates/notrump_winner_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    Table T;
    std::function<void()> Extra;  // state beyond the table
    std::function<i32()> Test;
    i32 Want;
    i32 WantChosen;   // kDiamonds (the marker) when the test must not choose
    i32 WantCurSuit;  // kDiamonds (the marker) when CurSuit must be restored
};

void RunRows(const Row* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.Name);
        SetTable(r.T);
        ChosenSuit = kDiamonds;
        CurSuit = kDiamonds;
        if (r.Extra) r.Extra();
        EXPECT_EQ(r.Test(), r.Want);
        EXPECT_EQ(ChosenSuit, r.WantChosen);
        EXPECT_EQ(CurSuit, r.WantCurSuit);
        EXPECT_EQ(CurSeat, r.T.Seat);
    }
}

// East-West have won `ew` of the `played` tricks so far (South's count).
void Tricks(i32 played, i32 ew)
{
    CardsPlayedBy(kSouth) = played;
    PlayCounts.TricksNS = played - ew;
}

} // namespace

TEST(NTDangerTests, OpponentsRunningASuit)
{
    const Row rows[] = {
        {"two spades out and two tricks won reach the set of 3NT",
         {"3t", 3, {".AK2.AK2.A32", "..QJ3.QJ54", ".Q43.54.K76", "32.JT.T9.T9"}, "AKQJT987654", {}, 3},
         [] { CurSuit = kSpades; Tricks(5, 2); }, [] { return i32(OppsReachSetWithSuit()); }, 1, kDiamonds, kSpades},
        {"one spade out falls a trick short",
         {"3t", 3, {".AK2.AK2.A32", "..QJ3.QJ54", ".Q43.54.K76", "3.JT.T9.T9"}, "AKQJT9876542", {}, 3},
         [] { CurSuit = kSpades; Tricks(5, 2); }, [] { return i32(OppsReachSetWithSuit()); }, 0, kDiamonds, kSpades},
        {"a suit the side lacks runs to the set",
         {"3t", 3, {".AK2.AK2.A32", "..QJ3.QJ54", ".Q43.54.K76", "32.JT.T9.T9"}, "AKQJT987654", {}, 3},
         [] { Tricks(5, 2); }, [] { return i32(OppsCanRunSuitWeLack()); }, 1, kDiamonds, kDiamonds},
        {"not once both opponents have shown out of it",
         {"3t", 3, {".AK2.AK2.A32", "..QJ3.QJ54", ".Q43.54.K76", "32.JT.T9.T9"}, "AKQJT987654", {}, 3},
         [] {
             Tricks(5, 2);
             ShowedOutOf(kEast, kSpades) = true;
             ShowedOutOf(kWest, kSpades) = true;
         },
         [] { return i32(OppsCanRunSuitWeLack()); }, 0, kDiamonds, kDiamonds},
        {"not when the side still holds the suit",
         {"3t", 3, {"2.AK2.AK2.A32", "..QJ3.QJ54", ".Q43.54.K76", "3.JT.T9.T9"}, "AKQJT987654", {}, 3},
         [] { Tricks(5, 2); }, [] { return i32(OppsCanRunSuitWeLack()); }, 0, kDiamonds, kDiamonds},
        {"the opponents' three spades match partner's three",
         {"3t", 3, {"432.A.A.A", "Q.K.K.K", "765.Q.Q.Q", "KJ.J.J.J"}, "AT98", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(OppsHoldAtLeastPartnerLen(false)); }, 1, kDiamonds, kSpades},
        {"ChosenSuit read with the flag, CurSuit put back",
         {"3t", 3, {"432.A.A.A", "Q.K.K.K", "765.Q.Q.Q", "KJ.J.J.J"}, "AT98", {}, 3},
         [] { ChosenSuit = kSpades; }, [] { return i32(OppsHoldAtLeastPartnerLen(true)); }, 1, kSpades, kDiamonds},
        {"two spades out against partner's three",
         {"3t", 3, {"432.A.A.A", "Q.K.K.K", "765.Q.Q.Q", "K.J.J.J"}, "AJT98", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(OppsHoldAtLeastPartnerLen(false)); }, 0, kDiamonds, kSpades},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTCashingTests, EstablishedAndRunningSuits)
{
    const Row rows[] = {
        {"every other heart gone, no way to partner: hearts run",
         {"3t", 3, {"432..5432.32", "QJT..QJT.QJT", "765.432..54", "AK98..AK9.AK"}, ".AKQJT98765", {}, 3},
         nullptr, [] { return i32(FindSuitOursAloneNoEntry()); }, 1, kHearts, kDiamonds},
        {"one heart out under South's master",
         {"3t", 3, {"432..5432.32", "QJT..QJT.QJT", "765.A32..54", "AK98.4.AK9.AK"}, ".KQJT98765", {}, 3},
         nullptr, [] { return i32(FindSuitOursAloneNoEntry()); }, 1, kHearts, kDiamonds},
        {"the run from A-K-Q ends at the queen",
         {"3t", 3, {"32.2.2.2", "J9.3.3.3", "AKQ5.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return AceRunBottomRank(); }, kQueen, kSpades, kSpades},
        {"a singleton ace",
         {"3t", 3, {"32.2.2.2", "J9.3.3.3", "A.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return AceRunBottomRank(); }, kAce, kSpades, kSpades},
        {"the king over partner's singleton ace",
         {"3t", 3, {"A.2.2.2", "J9.3.3.3", "K2.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return AceRunBottomRank(); }, kKing, kSpades, kSpades},
        {"the ace without the king",
         {"3t", 3, {"32.2.2.2", "J9.3.3.3", "AQ.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return AceRunBottomRank(); }, 0, kDiamonds, kSpades},
        {"the played run from the queen down to the nine",
         {"3t", 3, {"32.2.2.2", "8.3.3.3", "A.4.4.4", "7.5.5.5"}, "KQJT9", {}, 3},
         [] { CurSuit = kSpades; }, [] { return PlayedRunBelowRank(kAce); }, kNine, kDiamonds, kSpades},
        {"A-K run meets partner's shorter queen",
         {"3t", 3, {"Q2.2.2.2", "J9.3.3.3", "AK5.4.4.4", "T8.5.5.5"}, "", {}, 3},
         nullptr, [] { return i32(FindSuitRunMeetsPartner()); }, 1, kSpades, kDiamonds},
        {"no run from the ace: partner's deuce does not matter",
         {"3t", 3, {"2.2.2.2", "J9.3.3.3", "Q53.4.4.4", "T8.5.5.5"}, "", {}, 3},
         nullptr, [] { return i32(FindSuitRunMeetsPartner()); }, 0, kDiamonds, kDiamonds},
        {"the ace gone, partner's queen two below the king",
         {"3t", 3, {"Q2.2.2.2", "J9.3.3.3", "K5.4.4.4", "T8.5.5.5"}, "A", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(SideTopsTouchBelowAce()); }, 1, kDiamonds, kSpades},
        {"the ace out, partner's king over South's queen",
         {"3t", 3, {"K2.2.2.2", "A9.3.3.3", "Q5.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(SideTopsTouchBelowAce()); }, 1, kDiamonds, kSpades},
        {"partner's jack is too low",
         {"3t", 3, {"J2.2.2.2", "A9.3.3.3", "Q5.4.4.4", "KT.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(SideTopsTouchBelowAce()); }, 0, kDiamonds, kSpades},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTBlockedSuitTests, CashAwayFromASplitSuit)
{
    const Row rows[] = {
        {"K-Q here, nothing there: split",
         {"3t", 3, {"432.2.2.2", "A9.3.3.3", "KQ5.4.4.4", "JT.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(HonoursSplitInCurSuit()); }, 1, kDiamonds, kSpades},
        {"K-Q here and the jack there: not split",
         {"3t", 3, {"J32.2.2.2", "A9.3.3.3", "KQ5.4.4.4", "T8.5.5.5"}, "", {}, 3},
         [] { CurSuit = kSpades; }, [] { return i32(HonoursSplitInCurSuit()); }, 0, kDiamonds, kSpades},
    };
    RunRows(rows, std::size(rows));

    struct Cash {
        const char* Name;
        const char* Hands[4];
        bool Want, WantDone;
        i32 WantChosen, WantIdx;
    } cash[] = {
        {"the heart ace cashed away from split spades", {"432.2.2.2", "A9.3.3.3", "KQ5.A.4.4", "JT.5.5.5"}, true,
         true, kHearts, 1},
        {"the low heart to partner's heart ace", {"432.A.2.2", "A9.3.3.3", "KQ5.4.4.4", "JT.5.5.5"}, true, true,
         kHearts, 1},
        {"no master outside the split suit", {"432.2.2.2", "A9.3.3.3", "KQ5.4.4.4", "JT.A.5.5"}, false, false,
         kDiamonds, 0},
    };
    for (const Cash& c : cash) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", 3, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, "", {}, 3});
        SavedSeat = kSouth;
        ChosenSuit = kDiamonds;
        CurSuit = kDiamonds;
        ChosenCardIdx = 0;
        bool done = false;
        EXPECT_EQ(CashMasterBesideHonourSuit(done), c.Want);
        EXPECT_EQ(done, c.WantDone);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(ChosenCardIdx, c.WantIdx);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(NTCashingTests, PartnersLongSuitAndSingletonTops)
{
    const Row rows[] = {
        {"South void in partner's long hearts, partner's spade ace the way in",
         {"3t", 3, {"A2.AKQ32.2.2", "KQ.J.KQ.KQ", "543..543.543", "JT.T9.JT.JT"}, "", {}, 3},
         [] {
             MarkLongSuit(kHearts);
             PlanSuits[0] = 0;
         },
         [] { return i32(FindVoidLongSuitToPartner() && PlanSuits[0] == kHearts); }, 1, kSpades, kDiamonds},
        {"hearts not marked long: nothing planned",
         {"3t", 3, {"A2.AKQ32.2.2", "KQ.J.KQ.KQ", "543..543.543", "JT.T9.JT.JT"}, "", {}, 3},
         [] {
             CurSuit = kHearts;
             UnmarkSideLongSuit();
             CurSuit = kDiamonds;
             PlanSuits[0] = 0;
         },
         [] { return i32(FindVoidLongSuitToPartner() || PlanSuits[0] != 0); }, 0, kDiamonds,
         kDiamonds},
        {"no way to partner outside hearts",
         {"3t", 3, {"32.AKQ32.2.2", "KQ.J.KQ.KQ", "54..543.543", "AJ.T9.JT.JT"}, "", {}, 3},
         [] { MarkLongSuit(kHearts); }, [] { return i32(FindVoidLongSuitToPartner()); }, 0, kDiamonds, kDiamonds},
        {"one master out in dummy's long clubs, masters in three suits and a way across",
         {"3t", 3, {"32.32.KQ765.32", "KQ.KQ.A.KQ", "A4.A4.432.A4", "JT.JT..JT"}, "..JT98.", {}, 3},
         [] { PlanSuits[0] = 0; }, [] { return i32(DummyLongSuitOneMasterOut() && PlanSuits[0] == kClubs); }, 1,
         kDiamonds, kDiamonds},
        {"two clubs out: no plan",
         {"3t", 3, {"32.32.KQ765.32", "KQ.KQ.AJ.KQ", "A4.A4.432.A4", "JT.JT..JT"}, "..T98.", {}, 3},
         [] { PlanSuits[0] = 0; }, [] { return i32(DummyLongSuitOneMasterOut() || PlanSuits[0] != 0); }, 0,
         kDiamonds, kDiamonds},
        {"the heart ace alone here, partner's K-Q: the top three the side's",
         {"3t", 3, {"54.KQ2.A.A", "KQ.J4.KQ.KQ", "32.A.5432.5432", "JT.T9.JT.JT"}, "", {}, 3}, nullptr,
         [] { return i32(SideOwnsTopThreeInSingletonSuit()); }, 1, kDiamonds, kDiamonds},
        {"the heart queen with an opponent",
         {"3t", 3, {"54.K32.A.A", "KQ.QJ.KQ.KQ", "32.A.5432.5432", "JT.T9.JT.JT"}, "", {}, 3}, nullptr,
         [] { return i32(SideOwnsTopThreeInSingletonSuit()); }, 0, kDiamonds, kDiamonds},
    };
    RunRows(rows, std::size(rows));
}
