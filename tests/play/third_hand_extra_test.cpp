// Dummy's extra third-hand rules after the declarer's lead: the card each
// position chooses through the chain's entry, and the positions that leave
// the card to the later rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/third_hand/third_hand_extra.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"
#include "play/predicates/played_cards.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ExtraCase {
    const char* Name;
    Table T;
    std::function<void()> Memory;
    const char* Want;  // "-" when the rules leave the card undecided
};

void ClearPlayMemory()
{
    PlanSuits = {};
    PlanActiveF = PlanKeepF = PlanHoldF = PlanLeadF = false;
    LeadPlan = TLeadPlanRec{};
    PrevWinnerMemo = TWinnerMemoRec{};
    SafePlayPlan = TSafePlayPlanRec{};
    DummyShape = TDummyShapeRec{};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    SolidTrumps = false;
    ShortWeakSuit = 0;
    SideTrumpLen = 0;
    OpeningLd = TOpeningLdRec{};
    LastTrick = {};
    LeadCard = TCardRec{};
}

void RunCases(const std::vector<ExtraCase>& cases)
{
    for (const ExtraCase& c : cases) {
        SetTable(c.T);
        ClearPlayMemory();
        if (c.Memory) c.Memory();
        CurSuit = CurrentTrick[1].Suit;
        FindLowestWinningCd(false);
        // These cases are about the chain's first two groups: "-" means none
        // of their rules chose, whatever the later groups then do.
        bool done = false;
        const ThirdHandExtraFacts f = TakeThirdHandExtraFacts();
        CurSuit = f.LedSuit;
        if (!ThirdHandExtraFirstRules(done, f) && !ThirdHandExtraMiddleRules(done, f))
            ThirdHandExtraSecondRules(done, f);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
        } else {
            EXPECT_TRUE(done) << c.Name;
            EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        }
    }
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

// The declaring side's trumps, its margin of tricks and the tricks played
// so far (all won by the declarer).
std::function<void()> TrumpFit(i32 sideTrumps, i32 margin, i32 tricksDone = 0)
{
    return [=] {
        SideTrumpLen = sideTrumps;
        TrickMargin = margin;
        PlayCounts.PlayedN = tricksDone;
        PlayCounts.TricksNS = tricksDone;
    };
}

} // namespace

TEST(ThirdHandExtra, TrumpFinesseFromAceQueen)
{
    RunCases({
        {"ace-queen-ten with the jack out, early: the ten",
         {"4s", 3, {"AQT2.K32.K32.K32", "KJ73.QJ4.QJ4.QJ4", "986.A65.A65.A65", ".T987.T987.T987"}, "",
          {{3, "S5"}, {4, "S4"}}, 1},
         TrumpFit(8, 1), "ST"},
        {"ace-queen-ten after four tricks: the queen",
         {"4s", 3, {"AQT2.K32.K32.K32", "KJ73.QJ4.QJ4.QJ4", "986.A65.A65.A65", ".T987.T987.T987"}, "",
          {{3, "S5"}, {4, "S4"}}, 1},
         TrumpFit(8, 1, 4), "SQ"},
        {"ace-queen-ten with the jack in the declarer's hand: the queen",
         {"4s", 3, {"AQT2.K32.K32.K32", "K973.QJ4.QJ4.QJ4", "J86.A65.A65.A65", ".T987.T987.T987"}, "",
          {{3, "S5"}, {4, "S4"}}, 1},
         TrumpFit(8, 1), "SQ"},
        {"nine trumps between the hands: no finesse here",
         {"4s", 3, {"AQT2.K32.K32.K32", "KJ73.QJ4.QJ4.QJ4", "986.A65.A65.A65", ".T987.T987.T987"}, "",
          {{3, "S5"}, {4, "S4"}}, 1},
         TrumpFit(9, 1), "-"},
    });
}

TEST(ThirdHandExtra, WinWithTheNineFromAceTenNine)
{
    RunCases({
        {"dealt ace-ten-nine of trumps over the declarer's low lead: the nine wins",
         {"4s", 3, {"AT9.K32.K432.K32", "KQJ.QJ4.QJ5.QJ54", "8764.A65.A6.A76", "5.T987.T987.T98"}, "",
          {{3, "S3"}, {4, "S2"}}, 1},
         TrumpFit(7, 0), "S9"},
        {"a fourth trump dealt to dummy: left to the later rules",
         {"4s", 3, {"AT94.K32.K32.K32", "KQJ.QJ4.QJ54.QJ4", "8765.A65.A6.A76", ".T987.T987.T985"}, "",
          {{3, "S3"}, {4, "S2"}}, 1},
         TrumpFit(8, 0), "-"},
    });
}

TEST(ThirdHandExtra, NotrumpHoldingsInTheSuitLed)
{
    RunCases({
        {"queen over the declarer's ace-jack with the king out: the queen",
         {"3n", 3, {"Q42.K32.K432.K32", "K976.QJ4.QJ5.QJ4", "AJ.A86.A76.A765", "T8.T975.T98.T98"}, "",
          {{3, "S5"}, {4, "S3"}}, 1},
         nullptr, "SQ"},
        {"long king-queen-ten with the jack and ace out: the ten",
         {"3n", 3, {"KQT543.K32.K3.K3", "AJ9.QJ4.QJ54.QJ4", "6.A65.A762.A765", "8.T987.T98.T982"}, "",
          {{3, "S2"}, {4, "S7"}}, 1},
         nullptr, "ST"},
        {"king-jack-ten with the ace and queen out: the ten",
         {"3n", 3, {"KJT4.K32.K32.K32", "AQ98.QJ4.QJ4.QJ4", "65.A65.A65.A765", "7.T987.T987.T98"}, "",
          {{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "ST"},
        {"king-jack-small with the ace and queen out: the jack",
         {"3n", 3, {"KJ54.K32.K32.K32", "AQ98.QJ4.QJ4.QJ4", "T6.A65.A65.A765", "7.T987.T987.T98"}, "",
          {{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "SJ"},
    });
}

TEST(ThirdHandExtra, EqualTopCardGroup)
{
    RunCases({
        {"dummy's queen as good as the jack led: the cheapest card",
         {"3n", 3, {"Q32.K32.K432.K32", "K976.QJ4.QJ5.QJ4", "T5.A86.A76.A765", "A8.T975.T98.T98"}, "",
          {{3, "SJ"}, {4, "S4"}}, 1},
         nullptr, "S2"},
        {"dummy's king above a gap over the nine led: no card here",
         {"3n", 3, {"K32.K32.K432.K32", "AQ76.QJ4.QJ5.QJ4", "T5.A86.A76.A765", "J8.T975.T98.T98"}, "",
          {{3, "S9"}, {4, "S4"}}, 1},
         nullptr, "-"},
    });
}

TEST(ThirdHandExtra, GapBelowDummysMaster)
{
    RunCases({
        {"ace-queen over the declarer's winning jack: the cheapest card",
         {"3n", 3, {"AQ54.K32.K32.K32", "K876.QJ4.QJ4.QJ4", "T9.A65.A65.A765", "2.T987.T987.T98"}, "",
          {{3, "SJ"}, {4, "S3"}}, 1},
         nullptr, "S4"},
        {"ace-queen over the second hand's card: the queen",
         {"3n", 3, {"AQ54.K32.K32.K32", "K876.QJ4.QJ4.QJ4", "JT.A65.A65.A765", "9.T987.T987.T98"}, "",
          {{3, "S2"}, {4, "S3"}}, 1},
         nullptr, "SQ"},
    });
}

TEST(ThirdHandExtra, TopCardOfPlannedSolidSuit)
{
    const Table t{"3n", 3, {"AK9.K432.K32.K32", "8654.QJ5.QJ5.QJ4", "JT3.A76.A76.A65", "7.T98.T984.T987"}, "",
                  {{3, "SQ"}, {4, "S2"}}, 1};
    RunCases({
        {"the planned suit, five cards of the nine or higher: dummy's top card", t,
         [] { PlanSuits[0] = kSpades; }, "SA"},
        {"no plan: the equal top card group plays the cheapest", t, nullptr, "S9"},
    });
}

TEST(ThirdHandExtra, KingOfTheSuitDummyRuns)
{
    RunCases({
        // The jack second in the ruffing suit would name dummy's second
        // card of the suit led, which it does not hold.
        {"dummy's bare king after the second hand ruffs: no empty card",
         {"4s", 3, {"AJ32.K.K5432.K32", "KQT.AQJT984.QJ.4", "8765.7653.A7.A7", "4..T986.QJT9865"}, "",
          {{3, "H2"}, {4, "S9"}}, 1},
         [] { WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false}; }, "-"},
        {"dummy's king-jack-ten with the ace and queen out: the ten",
         {"4s", 3, {"AJ32.KJT.K54.K32", "KQT.AQ984.QJ.QJ4", "8765.765.A7.A76", "94..T98632.T985"}, "",
          {{3, "H2"}, {4, "H3"}}, 1},
         [] { WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false}; }, "HT"},
    });
}
