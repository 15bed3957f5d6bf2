// The auxiliary lead finders of one suit pattern each, and the trump lead
// toward the long trump hand. South declares and leads, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    bool (*Finder)();
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    void (*Adjust)();
    bool Want;
    i32 Chosen;  // ChosenSuit afterwards (0: untouched)
};

void ClearMarks()
{
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    DefSuitSlots = {};
    ShowedOut = {};
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{};
}

// The finders run with hearts as the current suit, and put it back.
void RunRows(const Row* begin, const Row* end, i32 entry = kDiamonds)
{
    for (const Row* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->Name);
        LastResortPosition(r->South, r->North, r->Played, 2, r->Call);
        ClearMarks();
        if (r->Adjust) r->Adjust();
        ChosenSuit = 0;
        CurSuit = entry;
        EXPECT_EQ(r->Finder(), r->Want);
        EXPECT_EQ(ChosenSuit, r->Chosen);
        EXPECT_EQ(CurSuit, entry);
    }
    ClearMarks();
}

void MarkLong(i32 suit) { LongSuitMarksNS.Suits[suit].Marked = true; }

constexpr i32 S = kSpades, H = kHearts, D = kDiamonds;

} // namespace

TEST(AuxiliaryLeadFinders, SuitToGiveUp)
{
    const Row rows[] = {
        {"J-x opposite 10-x beside the long A-K clubs", FindSuitToGiveUp, "4s", "AKQ32.J3.AK32.43",
         "JT98.T4.T9876.76", "", nullptr, true, H},
        {"partner's king: hearts passed, diamonds low on both sides", FindSuitToGiveUp, "4s", "AKQ32.J3.AK32.43",
         "JT98.K4.T9876.76", "", nullptr, true, D},
        {"partner's king in the suit noted for the right-hand opponent", FindSuitToGiveUp, "4s", "AKQ32.J3.AK32.43",
         "JT98.K4.T9876.76", "", [] { DefSuitSlotOf(kEast) = kHearts; }, true, H},
        {"the long A-K suit is trumps: no, and it stays chosen", FindSuitToGiveUp, "4s", "AK32.J3.AK32.Q43",
         "JT98.T4.T9876.76", "", nullptr, false, S},
        {"the heart ace gone: diamonds", FindSuitToGiveUp, "4s", "AKQ32.J3.AK32.43", "JT98.T4.T9876.76", ".A",
         nullptr, true, D},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(AuxiliaryLeadFinders, TouchingMasterAndSingletonSuits)
{
    const Row rows[] = {
        {"A-K of clubs, partner's singleton", FindTouchingMasterSuitPartnerShort, "4s", "AKQ2.32.AK2.5432",
         "JT98.T54.5.T9876", "", nullptr, true, kClubs},
        {"partner holds two clubs", FindTouchingMasterSuitPartnerShort, "4s", "AKQ2.32.AK2.5432",
         "JT98.T5.54.T9876", "", nullptr, false, 0},
        {"singleton heart toward partner's K-Q-J-10-9", FindSingletonTowardPartnerLength, "4s", "AKQ32.5.5432.432",
         "JT9.KQJT9.T76.T9", "", nullptr, true, H},
        {"partner's fourth card the eight", FindSingletonTowardPartnerLength, "4s", "AKQ32.5.5432.432",
         "JT9.KQJ87.T76.T9", "", nullptr, false, 0},
        {"seven trumps between the hands", FindSingletonTowardPartnerLength, "4s", "AKQ32.5.5432.432",
         "JT.KQJT9.T876.T9", "", nullptr, false, 0},
        {"the heart ace gone", FindSingletonTowardPartnerLength, "4s", "AKQ32.5.5432.432", "JT9.KQJT9.T76.T9", ".A",
         nullptr, false, 0},
        {"singleton king of the side's long hearts", FindUnblockHonourSuit, "4s", "AKQ32.K.5432.432",
         "JT9.A5432.T76.T9", "", [] { MarkLong(kHearts); }, true, H},
        {"hearts not marked long", FindUnblockHonourSuit, "4s", "AKQ32.K.5432.432", "JT9.A5432.T76.T9", "", nullptr,
         false, 0},
        {"a singleton ten does not block", FindUnblockHonourSuit, "4s", "AKQ32.T.5432.432", "JT9.A5432.K76.T9", "",
         [] { MarkLong(kHearts); }, false, 0},
        {"an opponent out of hearts", FindUnblockHonourSuit, "4s", "AKQ32.K.5432.432", "JT9.A5432.T76.T9", "",
         [] {
             MarkLong(kHearts);
             ShowedOutOf(kEast, kHearts) = true;
         },
         false, 0},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(AuxiliaryLeadFinders, SuitsThatBecomeThePlan)
{
    const Row rows[] = {
        {"K-x opposite A-J-10-x, partner's trump queen third", FindKingDoubletonPlanSuit, "4s", "J432.K5.5432.432",
         "AKQ5.AJT4.T76.T9", "", [] { MarkLong(kSpades); }, true, H},
        {"the heart queen gone", FindKingDoubletonPlanSuit, "4s", "J432.K5.5432.432", "AKQ5.AJT4.T76.T9", ".Q",
         [] { MarkLong(kSpades); }, false, 0},
        {"partner's third trump the jack", FindKingDoubletonPlanSuit, "4s", "T432.K5.5432.432", "AKJ5.AJT4.T76.T9",
         "", [] { MarkLong(kSpades); }, false, 0},
        {"trumps not the side's long suit", FindKingDoubletonPlanSuit, "4s", "J432.K5.5432.432", "AKQ5.AJT4.T76.T9",
         "", nullptr, false, 0},
        {"Q-9 opposite J-10-8, the ace and king out", FindSuitToForceOutAK, "4s", "AKQ2.Q9.5432.432",
         "JT98.JT8.T76.T98", "", nullptr, true, H},
        {"the heart king gone", FindSuitToForceOutAK, "4s", "AKQ2.Q9.5432.432", "JT98.JT8.T76.T98", ".K", nullptr,
         false, 0},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(AuxiliaryLeadFinders, PlanSuitsWriteTheDeclaringLeadPlan)
{
    LastResortPosition("J432.K5.5432.432", "AKQ5.AJT4.T76.T9", "", 2);
    ClearMarks();
    MarkLong(kSpades);
    LeadPlan.DeclMark = true;
    ASSERT_TRUE(FindKingDoubletonPlanSuit());
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_FALSE(LeadPlan.DeclMark);

    LastResortPosition("AKQ2.Q9.5432.432", "JT98.JT8.T76.T98", "", 2);
    ClearMarks();
    ASSERT_TRUE(FindSuitToForceOutAK());
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    // The suit the caller is on is not the one to force out.
    CurSuit = kHearts;
    EXPECT_FALSE(FindSuitToForceOutAK());
    ClearMarks();
}

TEST(AuxiliaryLeadFinders, PartnersKingAndTheMarkedLongSuit)
{
    const Row rows[] = {
        {"partner's K-10-9-8, the ace, queen and jack out", FindPartnerKingSuitOppsAQJ, "4s", "AKQ2.32.5432.432",
         "JT98.KT98.T76.T9", "", nullptr, true, H},
        {"the same suit when it is trumps", FindPartnerKingSuitOppsAQJ, "4h", "AKQ2.32.5432.432", "JT98.KT98.T76.T9",
         "", nullptr, true, H},
        {"the heart jack gone", FindPartnerKingSuitOppsAQJ, "4s", "AKQ2.32.5432.432", "JT98.KT98.T76.T9", ".J",
         nullptr, false, 0},
        {"kings of the marked hearts, partner longer, the queen out", [] { return LongMarkedSuitKingsOppsHoldRank(kQueen); }, "4s",
         "AKQ2.K32.5432.43", "JT98.A654.T7.T98", "", [] { MarkLong(kHearts); }, true, H},
        {"the queen gone", [] { return LongMarkedSuitKingsOppsHoldRank(kQueen); }, "4s", "AKQ2.K32.5432.43",
         "JT98.A654.T7.T98", ".Q", [] { MarkLong(kHearts); }, false, 0},
        {"only trumps marked: skipped", [] { return LongMarkedSuitKingsOppsHoldRank(kQueen); }, "4s",
         "AKQ2.K32.5432.43", "JT98.A654.T7.T98", "", [] { MarkLong(kSpades); }, false, 0},
        {"the marked hearts' ace over partner's jack, the king out",
         [] { return LongestMarkedSuitOppsHoldRank(kKing); }, "4s", "AKQ2.A32.5432.43", "JT87.J54.T76.T98", "",
         [] { MarkLong(kHearts); }, true, H},
        {"the king gone: no, and nothing chosen", [] { return LongestMarkedSuitOppsHoldRank(kKing); }, "4s",
         "AKQ2.A32.5432.43", "JT87.J54.T76.T98", ".K", [] { MarkLong(kHearts); }, false, 0},
        {"only trumps marked: the trump suit is not looked at", [] { return LongestMarkedSuitOppsHoldRank(kNine); },
         "4s", "AKQ2.A32.5432.43", "JT87.J54.T76.T98", "", [] { MarkLong(kSpades); }, false, 0},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(AuxiliaryLeadFinders, AuctionAndContractTests)
{
    const Row rows[] = {
        {"they opened 3h, we bid 4s, six hearts between us", OppHighBidSixCardLeadSuit, "4s", "AKQ2.432.5432.43",
         "JT98.765.T76.T98", "",
         [] {
             Auction.FirstBidNS = TCallRec{'4', 's', 'S'};
             Auction.FirstBidEW = TCallRec{'3', 'h', 'W'};
             OpeningLd.Suit = kHearts;
         },
         true, 0},
        {"they opened at the two level", OppHighBidSixCardLeadSuit, "4s", "AKQ2.432.5432.43", "JT98.765.T76.T98", "",
         [] {
             Auction.FirstBidNS = TCallRec{'4', 's', 'S'};
             Auction.FirstBidEW = TCallRec{'2', 'h', 'W'};
             OpeningLd.Suit = kHearts;
         },
         false, 0},
        {"our first bid below theirs", OppHighBidSixCardLeadSuit, "4s", "AKQ2.432.5432.43", "JT98.765.T76.T98", "",
         [] {
             Auction.FirstBidNS = TCallRec{'3', 'd', 'S'};
             Auction.FirstBidEW = TCallRec{'3', 'h', 'W'};
             OpeningLd.Suit = kHearts;
         },
         false, 0},
        {"the paired opponent out of trumps", OppHighBidSixCardLeadSuit, "4s", "AKQ2.432.5432.43",
         "JT98.765.T76.T98", "",
         [] {
             Auction.FirstBidNS = TCallRec{'4', 's', 'S'};
             Auction.FirstBidEW = TCallRec{'3', 'h', 'W'};
             OpeningLd.Suit = kHearts;
             ShowedOutOf(kWest, kSpades) = true;
         },
         false, 0},
        {"five clubs in dummy and five trumps make four spades", LongSuitPlusTrumpsMakeContract, "4s",
         "AKQ32.32.32.5432", "JT9.76.AKT98.T98", "", nullptr, true, 0},
        {"dummy's clubs longer than the trumps", LongSuitPlusTrumpsMakeContract, "4s", "AKQ2.432.32.5432",
         "JT9.76.AKT98.T98", "", nullptr, false, 0},
        {"not enough for a grand slam", LongSuitPlusTrumpsMakeContract, "7s", "AKQ32.32.32.5432", "JT9.76.AKT98.T98",
         "", nullptr, false, 0},
    };
    RunRows(std::begin(rows), std::end(rows));
    OpeningLd = TOpeningLdRec{};
}

TEST(AuxiliaryLeadFinders, TopTrumpTowardTheLongHand)
{
    const struct {
        const char* Name;
        const char* South;
        i32 LongSeat;
        const char* Want;
    } rows[] = {
        {"partner the long trump hand: the top trump", "AK2.5432.5432.43", kNorth, "SA"},
        {"the leader void in trumps: nothing named", ".5432.5432.T9843", kNorth, "none"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        LastResortPosition(r.South, "QJT9876.76.T76.2", "", 2);
        ClearMarks();
        LongSuitMarksNS.Suits[kSpades] = {r.LongSeat, true};
        CurSuit = kHearts;
        bool done = false;
        TopTrumpTowardLongHand(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), r.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
    ClearMarks();
}

TEST(AuxiliaryLeadFinders, LongAKSuitLead)
{
    const struct {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        i32 OpeningSuit, Entry;
        bool Want;
        const char* Card;
        i32 Plan;
    } rows[] = {
        {"void in the opening suit: the top of the long A-K hearts", "AKJT2.AK32.5432.", "Q98.654.T9.QJ876", "", D,
         kClubs, true, "HA", H},
        {"partner's shorter king: low toward it", "AKJT2.A532.5432.", "Q98.K64.T9.QJ876", "", D, kClubs, true, "H2",
         H},
        {"the trump jack out: no", "AKT32.AK32.5432.", "Q98.654.T9.QJ876", "", D, kClubs, false, "none", 0},
        {"the opening lead in another suit: no", "AKJT2.AK32.5432.", "Q98.654.T9.QJ876", "", kClubs, kClubs, false,
         "none", 0},
        {"singleton king under partner's ace, Q-J-x-x where partner is void", "AKJT987.K.QJ432.", "Q32.A5432..T9876",
         "..A", D, kClubs, true, "C2", 0},
        {"the same from another suit: the clubs become the plan, their top led", "AKJT987.K.QJ432.",
         "Q32.A5432..T9876", "..A", D, kHearts, true, "CQ", kClubs},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        LastResortPosition(r.South, r.North, r.Played, 2);
        ClearMarks();
        OpeningLd.Suit = r.OpeningSuit;
        CurSuit = r.Entry;
        bool done = false;
        EXPECT_EQ(LongAKSuitLeadRule(done), r.Want);
        EXPECT_EQ(done, r.Want);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), r.Card);
        EXPECT_EQ(PlanSuits[0], r.Plan);
        EXPECT_EQ(CurSuit, r.Entry);
    }
    OpeningLd = TOpeningLdRec{};
}
