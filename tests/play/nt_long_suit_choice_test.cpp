// The declaring side's long suit in notrump: the tens and nines counts, the
// choice between two equally long suits, the six-nines finder and the plan
// that hands the lead to partner. South declares three notrump, North is
// the dummy.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_long_suit_choice.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South on lead as declarer with the suits in `marked` marked long for the
// side.
void Side(const char* south, const char* north, std::initializer_list<i32> marked, const char* played = "")
{
    SouthLeadsAsDeclarer("3t", south, north, played, kEast);
    for (i32 s : marked) MarkLongSuit(s);
    BidSuits = {};
    LeadPlan = {};
    PlanSuits = {};
}

} // namespace

TEST(NTLongSuitChoice, TheSideCountsOfTensAndNinesUp)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Suit;  // 0: CurSuit (hearts)
        i32 Tens, Nines;
    } cases[] = {
        {"every card from the nine up split", "AKQ2.32.32.32", "JT9.54.54.54", kSpades, 5, 6},
        {"suit 0 counts CurSuit", "32.AKT2.32.32", "54.Q9.54.54", 0, 4, 5},
        {"suit 3 counts clubs whatever CurSuit", "32.AK2.AKQJT.32", "54.Q9.9.54", kClubs, 5, 6},
        {"small cards count nothing", "5432.32.32.32", "876.54.54.54", kSpades, 0, 0},
        {"the nine is the window's seventh card", "AKQJT2.2.2.2", "987.5.5.5", kSpades, 5, 6},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, {});
        CurSuit = kHearts;
        EXPECT_EQ(CountSideTensUp(c.Suit), c.Tens) << c.Name;
        EXPECT_EQ(CountSideNinesUp(c.Suit), c.Nines) << c.Name;
        EXPECT_EQ(CurSuit, kHearts) << c.Name;
    }
}

TEST(NTLongSuitChoice, TwoEquallyLongSuitsAreDecidedByTheirTens)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        bool Want;
        i32 Suit;  // LongSuitNT afterwards (it starts at diamonds)
    } cases[] = {
        {"spades and hearts tie on tens: spades", "AK32.KQ32.432.32", "Q54.A54.876.7654", {kSpades, kHearts}, true, kSpades},
        {"hearts hold more tens", "AK32.KQJ2.432.32", "654.A54.876.7654", {kSpades, kHearts}, true, kHearts},
        {"hearts and clubs: clubs hold more tens", "32.KQ32.AKQ2.432", "6543.A54.J54.765", {kHearts, kClubs}, true, kClubs},
        {"an unmarked suit leaves the pair undecided", "AK32.KQJ2.432.32", "654.A54.876.7654", {kSpades}, false, kDiamonds},
        {"three suits tied: no pair", "AK32.KQ32.AK32.2", "654.A54.654.7654", {kSpades, kHearts, kClubs}, false, kDiamonds},
        {"one longest suit: no pair", "AK432.KQ3.432.32", "Q5.A54.876.76543", {kSpades, kHearts}, false, kDiamonds},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Marked);
        LongSuitNT = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(ChooseLongSuitNT(), c.Want) << c.Name;
        EXPECT_EQ(LongSuitNT, c.Suit) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.Want ? c.Suit : 0) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
        EXPECT_EQ(BidSeat, kSouth) << c.Name;
    }
}

TEST(NTLongSuitChoice, TheDummyOnLeadCountsDeclarersCardsAndGetsItsCountersBack)
{
    Side("AK32.KQJ2.432.32", "654.A54.876.7654", {kSpades, kHearts});
    SeatToPlay(kNorth);
    ASSERT_EQ(BidLetter, DummyLetter);
    LongSuitNT = 0;
    EXPECT_TRUE(ChooseLongSuitNT());
    EXPECT_EQ(LongSuitNT, kHearts);
    EXPECT_EQ(CurSeat, kNorth);
    EXPECT_EQ(BidSeat, kNorth);
    EXPECT_EQ(HeldLenRef(kDiamonds), 4);  // North's own diamonds again
}

TEST(NTLongSuitChoice, TheSixNinesSuitAndTheSwitchToPartner)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        std::initializer_list<i32> Marked;
        const char* Played;
        i32 Led;
        bool Want;
    } cases[] = {
        {"all conditions hold", "AKQ2.AK32.32.Q32", "JT9.54.54.J76543", {kSpades}, "", kClubs, true},
        {"spades not marked long", "AKQ2.AK32.32.Q32", "JT9.54.54.J76543", {}, "", kClubs, false},
        {"the nine missing", "AKQ2.AK32.32.Q32", "JT8.54.54.J76543", {kSpades}, "", kClubs, false},
        {"partner's long suit headed by the king", "AKQ2.AK32.32.Q32", "JT9.54.54.K76543", {kSpades}, "", kClubs, false},
        {"declarer's ace of the long suit", "AKQ2.AK32.32.A32", "JT9.54.54.J76543", {kSpades}, "", kClubs, false},
        {"a card of the long suit played", "AKQ2.AK32.32.Q32", "JT9.54.54.J76543", {kSpades}, "...2", kClubs, false},
        {"the last trick in the long suit", "AKQ2.AK32.32.Q32", "JT9.54.54.J76543", {kSpades}, "", kDiamonds, false},
        {"declarer was dealt three of the suit led", "AKQ.AK32.432.Q32", "JT9.54.54.J76543", {kSpades}, "", kClubs, false},
    };
    for (const Case& c : cases) {
        Side(c.South, c.North, c.Marked, c.Played);
        LeadCard = {};
        LeadCard.Suit = c.Led;
        ChosenSuit = kHearts;
        CurSuit = kClubs;
        EXPECT_EQ(PlanDummyLongSuitSwitch(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kClubs) << c.Name;
        if (!c.Want) {
            EXPECT_EQ(ChosenSuit, kHearts) << c.Name;
            EXPECT_EQ(LeadPlan.DeclSeat, 0) << c.Name;
            continue;
        }
        EXPECT_EQ(ChosenSuit, kSpades) << c.Name;
        EXPECT_EQ(PlanSuits[0], kSpades) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSuit, kHearts) << c.Name;
        EXPECT_EQ(LeadPlan.DeclSeat, kNorth) << c.Name;
        EXPECT_TRUE(LeadPlan.DeclMark) << c.Name;
        for (i32 s : {kHearts, kDiamonds}) {
            EXPECT_EQ(BidSuitOf(kNorth, s), 'N') << c.Name;
            EXPECT_EQ(BidSuitOf(kSouth, s), 'S') << c.Name;
        }
        EXPECT_EQ(BidSuitOf(kSouth, kSpades), 0) << c.Name;
    }
}

TEST(NTLongSuitChoice, TheSixNinesFinderTakesTheFirstMarkedSuit)
{
    Side("AKQ2.AKQ2.2.32", "JT9.JT9.54.7654", {kSpades, kHearts});
    CurSuit = kClubs;
    ASSERT_TRUE(FindSideLongSuitSixNines());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CurSuit, kClubs);
}
