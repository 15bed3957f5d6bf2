// The declaring side's extra notrump lead rules: South declares and is on
// lead at a later trick, North the dummy, the opponents' cards all out.
// Each table sets the side's marks, five-card suit and trick margin that
// reach the rule its rows name.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ExtraPos {
    const char* Call;
    const char* North;
    const char* South;
    i32 Five = -1;        // the side's five-card suit
    i32 AceMarked = 0;    // the suit marked in the side's ace-suit marks
    i32 SideLong = 0;     // the suit marked long for the side
    i32 Margin = 1;       // the trick margin
    i32 SouthPlayed = 5;  // cards South has played
};

struct Outcome {
    std::string Card;
    bool Stop = false;
    bool Skip = false;
};

void RunExtra(const ExtraPos& p)
{
    SetTable({p.Call, kSouth, {p.North, "...", p.South, "..."}, "", {}, kSouth});
    AceSuitMarks = {};
    if (p.AceMarked != 0) AceSuitMark(p.AceMarked) = true;
    LongSuitMarksNS = TLongSuitMarkRec{};
    if (p.SideLong != 0) {
        LongSuitMarksNS.Any = true;
        LongSuitMarksNS.Suits[p.SideLong].Marked = true;
    }
    FiveCdSuit = p.Five;
    LongFitSuit = 0;
    TrickMargin = p.Margin;
    CardsPlayedBy(kSouth) = p.SouthPlayed;
    LeadCard = TCardRec{};
    LeadCard.Suit = kDiamonds;
    LeadCard.Rank = kTwo;
    LeadCard.Seat = kSouth;
    OpeningLd = TOpeningLdRec{};
    AQTenaces = {};
    BidSuits = {};
    PlanSuits = {};
    PlanActiveF = false;
    LeadPlan = TLeadPlanRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    PlanRecFlag = false;
    SavedSeat = kSouth;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

Outcome Decide()
{
    bool done = false, stop = false, skip = false;
    OffNTExtraRules(done, stop, skip);
    return {ChosenLeadOf(kSouth, done), stop, skip};
}

} // namespace

// Spades marked and long for the side: the marked suit goes straight to the
// closing rules.
TEST(OffNTExtraRules, ClosingRules)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Margin;
        const char* Want;
        bool MemoKept;  // the winner memo names South and spades
    } cases[] = {
        {"partner's A-T-x, South's Q-J-5: the jack, second of equals", "AT4.432.432.432", "QJ5.765.765.765", 1, "SJ", true},
        {"partner's A-T-x, South's Q-6-5: the five chosen, then the queen toward the ace", "AT4.432.432.432",
         "Q65.765.765.765", 1, "SQ", true},
        {"both third cards the nine or higher", "AT9.432.432.432", "QJ9.765.765.765", 1, "none", false},
        {"no trick to spare", "AT4.432.432.432", "QJ5.765.765.765", 0, "none", false},
        {"partner void, South's top not the master", ".5432.5432.432", "QJ5.765.765.765", 1, "none", false},
        {"partner void, South's ace the master", ".5432.5432.432", "AJ5.765.765.765", 1, "SA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunExtra({"3t", c.North, c.South, -1, kSpades, kSpades, c.Margin});
        WinnerMemo = TWinnerMemoRec{};
        const Outcome o = Decide();
        EXPECT_EQ(o.Card, c.Want);
        EXPECT_FALSE(o.Stop);
        EXPECT_FALSE(o.Skip);
        EXPECT_EQ(WinnerMemo.Seat == kSouth && WinnerMemo.Suit == kSpades && WinnerMemo.Flag, c.MemoKept);
        if (c.Want == std::string("none")) {
            EXPECT_EQ(CurSuit, kDiamonds);  // back on the last trick's suit
        }
    }
}

// Spades marked but not long for the side, South's A-Q of hearts noted as a
// tenace: the rules stop the caller's chain or skip part of it.
TEST(OffNTExtraRules, StopAndSkip)
{
    struct Case {
        const char* Name;
        i32 SouthPlayed;
        i32 OpeningRank;
        WideChar OpeningLeader;
        bool Tenace;
        bool Stop;
        bool Skip;
    } cases[] = {
        {"first card played, low opening lead from the left: stop", 1, kFour, 'W', true, true, false},
        {"the opening lead from the right: skip", 1, kFour, 'E', true, false, true},
        {"the opening lead the six: skip", 1, kSix, 'W', true, false, true},
        {"three cards played: skip", 3, kFour, 'W', true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunExtra({"3t", "J54.J32.432.432", "K32.AQ4.765.765", -1, kSpades, 0, 1, c.SouthPlayed});
        OpeningLd.Suit = kClubs;
        OpeningLd.Rank = c.OpeningRank;
        OpeningLd.Leader = c.OpeningLeader;
        if (c.Tenace) AQTenaceOf(kSouth, kHearts) = kHearts;
        const Outcome o = Decide();
        EXPECT_EQ(o.Card, "none");
        EXPECT_EQ(o.Stop, c.Stop);
        EXPECT_EQ(o.Skip, c.Skip);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// Spades the side's five-card suit; hearts lack only the ace.
TEST(OffNTExtraRules, SuitMissingOnlyTheAce)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"South's K-Q doubleton: the king", "3t", "5.JT32.5432.5432", "AK432.KQ.76.76", "HK"},
        {"the K-Q doubleton before the bare ace at two notrump", "2t", "5.JT32.K432.432", "AK432.KQ.A.765", "HK"},
        {"South's K-Q-x opposite J-T-x: the low card", "3t", "5.JT2.5432.5432", "AK432.KQ3.76.76", "H3"},
        {"K-Q-x at two notrump: the bare ace toward partner's king", "2t", "5.JT32.K432.432", "AK432.KQ3.A.765", "CA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunExtra({c.Call, c.North, c.South, kSpades});
        EXPECT_EQ(Decide().Card, c.Want);
    }
}

// At the one or two level the five-card suit becomes the plan suit.
TEST(OffNTExtraRules, FiveCardSuitPlannedLow)
{
    struct Case {
        const char* Name;
        const char* Call;
        i32 SouthPlayed;
        i32 WantPlan;
    } cases[] = {
        {"two notrump, six cards played", "2t", 6, kSpades},
        {"five cards played", "2t", 5, 0},
        {"three notrump", "3t", 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunExtra({c.Call, "5.432.5432.5432", "AK432.765.76.76", kSpades, 0, 0, 1, c.SouthPlayed});
        Decide();
        EXPECT_EQ(PlanSuits[0], c.WantPlan);
    }
}

// Spades ace-marked, not long for the side, the ace out and the king
// South's: with no trick to spare the mark is dropped where neither hand
// holds a second honour beside the other's top.
TEST(OffNTExtraRules, MarkDroppedOverShortHonours)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Margin;
        bool MarkKept;
    } cases[] = {
        {"K-x-x opposite J-x-x, six together: dropped", "J54.432.432.54", 0, false},
        {"K-x-x opposite Q-x-x: kept", "Q54.432.432.54", 0, true},
        {"a trick to spare: kept", "J54.432.432.54", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunExtra({"3t", c.North, "K32.765.765.32", -1, kSpades, 0, c.Margin, 2});
        const Outcome o = Decide();
        EXPECT_EQ(AceSuitMark(kSpades), c.MarkKept);
        if (!c.MarkKept) {
            EXPECT_EQ(o.Card, "none");
            EXPECT_EQ(CurSuit, kDiamonds);
        }
    }
}
