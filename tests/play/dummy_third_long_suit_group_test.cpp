// Dummy's third hand after the declarer's lead: the long-suit group that
// follows the discards and ruffs under the declarer's winner, the run-out
// position that sends dummy's long suit to its own closing rules, and the
// side tests the group asks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/partner_sole_suit_with_entry.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_run_tests.h"
#include "play/third_hand/partner_trump_k_ten_nine.h"
#include "play/third_hand/trump_king_finesse_for_partner.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/dummy_third_long_suit.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using MemorySetup = std::function<void(DummyThirdFacts&)>;

void ClearMemory()
{
    PlanSuits = {};
    PlanActiveF = false;
    FollowUpLead = TFollowUpLeadRec{};
    LeadPlan = TLeadPlanRec{};
    DummyShape = {};
    LongHonourSuit = 0;
}

// The table set, the memory cleared, the chain's working values filled in
// for dummy (North) with the declarer South, the winner of the suit led
// searched for as the dispatch does.
DummyThirdFacts Prepare(const Table& t, const MemorySetup& setup)
{
    SetTable(t);
    ClearMemory();
    DummyThirdFacts f;
    f.LedSuit = CurrentTrick[1].Suit;
    f.Trump = DealState.TrumpSuit;
    f.Partner = PartnerOf(CurSeat);
    if (setup) setup(f);
    CurSuit = f.LedSuit;
    FindLowestWinningCd(false);
    CurCardIdx = 0;
    return f;
}

struct GroupCase {
    const char* Name;
    Table T;
    MemorySetup Memory;
    const char* Want;  // the card dummy plays
};

void RunGroup(const std::vector<GroupCase>& cases)
{
    for (const GroupCase& c : cases) {
        const DummyThirdFacts f = Prepare(c.T, c.Memory);
        bool done = false, skip = false;
        const bool ends = DummyThirdLongSuitGroup(done, skip, f);
        EXPECT_TRUE(ends) << c.Name;
        EXPECT_FALSE(skip) << c.Name;
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
    }
}

void SpadesLongForDummy(DummyThirdFacts&)
{
    LongSuitNT = kSpades;
    DummyShape.LongSuit = kSpades;
}

// Three notrump by South; South leads its singleton king of spades, West
// follows low, and dummy's ace can beat it.
const char* const kRunOutEast = "QJT98.T98.JT9.JT";
const char* const kRunOutWest = ".7632.8765.9876";
const Trick kSpadeKing{{3, "SK"}, {4, "S2"}};
Table RunOutTable(const char* north, const char* south = ".QJ54.AKQ4.AKQ5")
{
    return {"3n", 3, {north, kRunOutEast, south, kRunOutWest}, "", kSpadeKing, 1};
}

} // namespace

TEST(DummyThirdLongSuitGroup, RunOutPosition)
{
    struct Case {
        const char* Name;
        Table T;
        MemorySetup Memory;
        bool Want;
    };
    const Case cases[] = {
        {"dummy's long suit over the declarer's void, winners outside", RunOutTable("A76543.AK.32.432"),
         SpadesLongForDummy, true},
        {"the declarer keeps a spade", RunOutTable("A76543.AK.32.432", "9.QJ54.AKQ.AKQ5"), SpadesLongForDummy, false},
        {"spades are not dummy's notrump long suit", RunOutTable("A76543.AK.32.432"),
         [](DummyThirdFacts& f) {
             SpadesLongForDummy(f);
             LongSuitNT = kHearts;
         },
         false},
        {"spades are not dummy's longest dealt suit", RunOutTable("A76543.AK.32.432"),
         [](DummyThirdFacts&) { LongSuitNT = kSpades; }, false},
        {"dummy's spades are its only winners", RunOutTable("A76543.32.32.543"), SpadesLongForDummy, false},
        {"a singleton ace cannot run the suit", RunOutTable("A.AK7654.32.5432"), SpadesLongForDummy, false},
    };
    for (const Case& c : cases) {
        const DummyThirdFacts f = Prepare(c.T, c.Memory);
        EXPECT_EQ(DummyHoldsRunOutPosition(f), c.Want) << c.Name;
    }
}

TEST(DummyThirdLongSuitGroup, DummysLongSuitOverTheDeclarersVoid)
{
    auto notrumpLongSuit = [](DummyThirdFacts&) {
        LongSuitNT = kSpades;
        DummyShape.LongSuit = kHearts;
    };
    auto longestDealtOnly = [](DummyThirdFacts&) { DummyShape.LongSuit = kHearts; };
    RunGroup({
        {"notrump long suit with winners outside: the follow rules take the ace", RunOutTable("A76543.AK.32.432"),
         notrumpLongSuit, "SA"},
        {"notrump long suit with nothing to cash anywhere: overtake cheaply",
         RunOutTable("A76543.32.32.543", ".QJ54.Q654.Q765"), notrumpLongSuit, "S3"},
        {"dummy's longest suit, not its notrump long suit: the follow rules",
         RunOutTable("A76543.32.32.543", ".QJ54.Q654.Q765"), longestDealtOnly, "SA"},
    });
}

TEST(DummyThirdLongSuitGroup, DummyVoidInTheSuitLed)
{
    // South cashes the ace of spades; dummy has none.
    const Trick spadeAce{{3, "SA"}, {4, "S2"}};
    const char* east = "QJT98.T98.QJT9.T";
    const char* south = ".Q32.8764.AK987";
    const char* west = "7654.AJ.AK32.76";
    RunGroup({
        {"a club singleton the side cannot win is thrown",
         {"3n", 3, {".KJ7654.5.QJ543", east, south, west}, "", spadeAce, 1}, nullptr, "C5"},
    });
    // Four hearts: South's queen of spades may lose to East's king; dummy
    // sheds its low club singleton rather than ruff.
    RunGroup({
        {"the declarer's queen may not hold: a low side singleton goes",
         {"4h", 3, {".65432.5.AKQ5432", "KJT98.987.AKQJ.T", ".AKQJT.8764.J6", "765432..T932.987"}, "",
          Trick{{3, "SQ"}, {4, "S3"}}, 1},
         [](DummyThirdFacts& f) { f.LedSuitSideLong = true; }, "C5"},
    });
    // No losing singleton: the group ends without a card and hands the
    // discard to the closing fallback.
    const DummyThirdFacts f = Prepare({"3n", 3, {".KJ7654.54.QJ543", east, south, west}, "", spadeAce, 1}, nullptr);
    bool done = false, skip = false;
    EXPECT_TRUE(DummyThirdLongSuitGroup(done, skip, f));
    EXPECT_FALSE(done);
    EXPECT_TRUE(skip);
}

TEST(DummyThirdLongSuitGroup, OvertakingTheDeclarersHonour)
{
    struct Case {
        const char* Name;
        Table T;
        MemorySetup Memory;
        const char* Want;
        i32 WantPlan;
        bool WantActive;
    };
    // Three notrump: South leads its singleton queen of spades into East's
    // king; dummy holds four spades to the ace-jack-ten.
    const Table queenLed{"3n", 3, {"AJT9.5432.432.43", "K8765.KQJ.KQJ.KQ", ".876.8765.98765", "42.AT9.AT9.AJT2"},
                         "", Trick{{3, "SQ"}, {4, "S3"}}, 1};
    // Four hearts, trumps all counted, the third round of spades: South's
    // singleton queen, dummy's ace-king and the follow-up lead planned from
    // dummy in spades.
    const Table thirdRound{"4h",
                           3,
                           {"AK65.432.6543.43", "JT982..AKQJ.AKQJ", ".AKQJT98765.2.2", "7..T987.T98765"},
                           "4",
                           Trick{{3, "SQ"}, {4, "S3"}},
                           1};
    auto trumpsCountedSideLong = [](DummyThirdFacts& f) {
        f.TrumpsCounted = true;
        f.LedSuitSideLong = true;
    };
    const Case cases[] = {
        {"the ace over the queen, spades planned", queenLed, nullptr, "SA", kSpades, false},
        {"the ace over the queen in dummy's long suit: the plan runs", queenLed,
         [](DummyThirdFacts&) { DummyShape.LongSuit = kSpades; }, "SA", kSpades, true},
        {"third round, follow-up lead from dummy: its low card", thirdRound,
         [trumpsCountedSideLong](DummyThirdFacts& f) {
             trumpsCountedSideLong(f);
             FollowUpLead = TFollowUpLeadRec{kSpades, kNorth};
         },
         "S5", 0, false},
        {"third round without the follow-up lead: the ace", thirdRound, trumpsCountedSideLong, "SA", kSpades, false},
    };
    for (const Case& c : cases) {
        const DummyThirdFacts f = Prepare(c.T, c.Memory);
        bool done = false, skip = false;
        EXPECT_TRUE(DummyThirdLongSuitGroup(done, skip, f)) << c.Name;
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        EXPECT_EQ(PlanSuits[0], c.WantPlan) << c.Name;
        EXPECT_EQ(PlanActiveF, c.WantActive) << c.Name;
        if (c.WantPlan != 0) {
            EXPECT_EQ(WinningCard.Seat, kNorth) << c.Name;
        }
    }
}

TEST(DummyThirdLongSuitGroup, AceUnderTheDeclarersKingInTheSideLongSuit)
{
    // The follow rules choose, and spades become the side's planned suit.
    const DummyThirdFacts f = Prepare({"3n", 3, {"A54.5432.432.432", "QJT9.KQJ.KQJ.KQJ", ".876.8765.98765",
                                                 "8762.AT9.AT9.AT9"},
                                       "", Trick{{3, "SK"}, {4, "S3"}}, 1},
                                      [](DummyThirdFacts& f) {
                                          f.LedSuitSideLong = true;
                                          DummyShape.LongSuit = kHearts;
                                      });
    bool done = false, skip = false;
    EXPECT_TRUE(DummyThirdLongSuitGroup(done, skip, f));
    EXPECT_TRUE(done);
    EXPECT_EQ(PlanSuits[0], kSpades);
}

TEST(DummyThirdLongSuitGroup, SecondCardFromTouchingHonours)
{
    const char* north = "AQ654.432.432.43";
    const char* east = "KJT.KQJ.KQJ.KQJ5";
    const char* south = "7.8765.8765.9876";
    const char* west = "83.AT9.AT9.AT2";
    auto markedForDeclarer = [](DummyThirdFacts& f) {
        f.TrumpsCounted = true;
        f.LedSuitSideLong = true;
        TrickMargin = 1;
        WinnerMemo = TWinnerMemoRec{kSouth, kSpades, false};
        DummyShape.LongSuit = kHearts;
    };
    RunGroup({
        {"the queen below the ace wins the trick", {"3n", 3, {north, east, south, west}, "", Trick{{3, "S9"}, {4, "S2"}}, 1},
         markedForDeclarer, "SQ"},
    });
    EXPECT_EQ(WinningCard.Seat, kNorth);
    // West ruffs the spade: no spade of dummy's is set up as the winner over
    // the ruff.
    const DummyThirdFacts f = Prepare({"4h", 3, {north, east, south, west}, "", Trick{{3, "S9"}, {4, "H2"}}, 1},
                                      markedForDeclarer);
    bool done = false, skip = false;
    DummyThirdLongSuitGroup(done, skip, f);
    EXPECT_EQ(WinningCard.Seat, kWest);
    EXPECT_EQ(WinningCard.Suit, kHearts);
}

TEST(DummyThirdLongSuitGroup, SlamPlanInTheOpeningLeadSuit)
{
    // Six spades: South's singleton queen of hearts under dummy's ace-king;
    // clubs, the suit of the opening lead, have gone king, queen, jack with
    // the ace still out.
    const DummyThirdFacts f = Prepare({"6s", 3, {"5432.AK5.T9.5432", "876.JT976.A.T987", "AKQJT9..8.AKQJ", ".843.765432.6"},
                                       "..KQJ.", Trick{{3, "HQ"}, {4, "H3"}}, 1},
                                      [](DummyThirdFacts& f) {
                                          f.TrumpsCounted = true;
                                          OpeningLd.Suit = kClubs;
                                      });
    bool done = false, skip = false;
    EXPECT_TRUE(DummyThirdLongSuitGroup(done, skip, f));
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "H5");
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_TRUE(LeadPlan.DeclMark);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);
}
