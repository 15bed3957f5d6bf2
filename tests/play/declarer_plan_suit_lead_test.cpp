// The declaring side's planned-suit rules, first group, called directly
// after the entry values are taken as the routine takes them. North
// declares spades and is on lead after winning every trick so far; South is
// the dummy; the declaring plan names hearts.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/decl_plan_suit_frame.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Contract;
    const char* North;
    const char* South;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    bool Marked;     // the declaring plan's mark
    void (*Adjust)();
    const char* Want;  // North's card, "none" when nothing was decided
    bool PlanKept;     // the declaring plan still names hearts afterwards
};

// Hearts played so far, by rank, each by West.
void PlayHearts(std::initializer_list<i32> ranks)
{
    i32 k = 0;
    for (i32 r : ranks) {
        PlayedCards[kHearts][++k] = TCardRec{r, kHearts};
        PlayedCards[kHearts][k].Seat = kWest;
    }
}

struct Outcome {
    bool Fired = false;
    std::string Card;
    bool PlanKept = false;
    i32 CurSuitAfter = 0;
};

Outcome RunFirstRules(const Row& r)
{
    NorthToLeadAfterAce(r.Contract, 2, r.North, r.South, "..AQJ.KJT", r.TrumpsGone, kClubs, false);
    LeadPlan.DeclSeat = kNorth;
    LeadPlan.DeclSuit = kHearts;
    LeadPlan.DeclMark = r.Marked;
    WinnerMemo = TWinnerMemoRec{};
    ResetLeadChainDepth();
    if (r.Adjust) r.Adjust();
    TDeclPlanFacts f = DeclPlanEntryValues();
    bool done = false;
    Outcome o;
    o.Fired = DeclPlanSuitFirstRules(done, f);
    o.Card = NorthChoice(done);
    o.PlanKept = LeadPlan.DeclSuit == kHearts;
    o.CurSuitAfter = CurSuit;
    return o;
}

template <std::size_t N>
void RunRows(const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const Outcome o = RunFirstRules(r);
        EXPECT_EQ(o.Card, r.Want);
        EXPECT_EQ(o.PlanKept, r.PlanKept);
    }
}

} // namespace

TEST(DeclarerPlanSuitLeads, EntryLeavesCurSuitOnThePlanSuit)
{
    const Row r{"", "4s", "AKQ2.K32.432.32", "J543.A54.765.54", 4, false, nullptr, "", true};
    const Outcome o = RunFirstRules(r);
    EXPECT_FALSE(o.Fired);
    EXPECT_EQ(o.CurSuitAfter, kHearts);
}

TEST(DeclarerPlanSuitLeads, LowFromTheAceTowardPartnersJackThird)
{
    // Partner's trumps from the nine up keep the marked suit's continuation out.
    const char* north = "AKQ2.A432.32.32";
    const Row rows[] = {
        {"ace fourth opposite Q-J-x, the king out: low, plan dropped", "4s", north, "JT9.QJ5.765.5432", 4, true,
         nullptr, "H2", false},
        {"the plan not marked: not this rule", "4s", north, "JT9.QJ5.765.5432", 4, false, nullptr, "none", true},
        {"the king already played: not this rule", "4s", north, "JT9.QJ5.765.5432", 4, true,
         [] { PlayHearts({kKing}); }, "none", true},
        {"the jack third, not second: not this rule", "4s", north, "JT9.Q95.765.5432", 4, true, nullptr, "none",
         true},
    };
    RunRows(rows);
}

TEST(DeclarerPlanSuitLeads, ContinueTheMarkedPlanSuit)
{
    const char* north = "AKQ2.KQ32.32.32";
    auto slamPlan = [] {
        PlanSuits[0] = kHearts;
        PlanActiveF = PlanHoldF = true;
    };
    const Row rows[] = {
        {"partner's low trumps, North's low heart: continued, plan dropped", "4s", north, "8543.A54.765.54", 4, true,
         nullptr, "H2", false},
        {"in a small slam with the plan active and held: plan kept", "6s", north, "8543.A54.765.54", 4, true, slamPlan,
         "H2", true},
        {"a small slam but the plan not held: plan dropped", "6s", north, "8543.A54.765.54", 4, true,
         [] { PlanSuits[0] = kHearts; PlanActiveF = true; }, "H2", false},
        {"partner's lowest trump the nine: not this rule", "4s", north, "J9.A54.765.5432", 4, true, nullptr, "none",
         true},
        {"partner out of trumps: not this rule", "4s", north, ".A54.7653.55432", 4, true, nullptr, "none", true},
    };
    RunRows(rows);
}

TEST(DeclarerPlanSuitLeads, MasterOfThePlanSuitAndPartnersRuffs)
{
    const char* north = "AKQ2.AK32.32.32";
    const char* south = "8543..7654.5432";
    const Row rows[] = {
        {"partner void with trumps, North's master: the top heart", "4s", north, south, 3, false, nullptr, "HA",
         true},
        {"five hearts gone, trumps still out: low for partner to ruff, plan dropped", "4s", north, south, 3, false,
         [] { PlayHearts({kQueen, kJack, kTen, kNine, kEight}); }, "H2", false},
        {"the plan active on another suit and ten trumps: low, plan kept", "4s", north, south, 3, false,
         [] {
             PlayHearts({kQueen, kJack, kTen, kNine, kEight});
             PlanSuits[0] = kClubs;
             PlanActiveF = true;
             SideTrumpLen = 10;
         },
         "H2", true},
        {"the plan active on hearts with the master, unmarked: the top heart", "4s", north, south, 3, false,
         [] {
             PlayHearts({kQueen, kJack, kTen, kNine, kEight});
             PlanSuits[0] = kHearts;
             PlanActiveF = true;
         },
         "HA", true},
        {"partner out of trumps: neither rule", "4s", north, "..76543.5432", 3, false, nullptr, "none", true},
    };
    RunRows(rows);
}

TEST(DeclarerPlanSuitLeads, ContinueTheSuitOfTheLeadersNotedWin)
{
    const char* north = "AKQ2.KJ32.32.32";
    auto noted = [] { WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false}; };
    const Row rows[] = {
        {"North's noted heart win, trumps drawn: hearts continued", "4s", north, "J543.T54.765.54", 4, false, noted,
         "H2", true},
        {"North's own queen won the suit's best trick, partner below the jack: the top heart", "4s", north,
         "J543.T54.765.54", 4, false,
         [] {
             WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false};
             PlayedCards[kHearts][1] = TCardRec{kQueen, kHearts};
             PlayedCards[kHearts][1].Seat = kNorth;
         },
         "HK", true},
        {"the win noted for partner: not this rule", "4s", north, "J543.T54.765.54", 4, false,
         [] { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }, "none", true},
        {"trumps out and an opponent shown out: not this rule", "4s", north, "J543.T54.765.54", 2, false,
         [] {
             WinnerMemo = TWinnerMemoRec{kNorth, kHearts, false};
             ShowedOutOf(kEast, kHearts) = true;
         },
         "none", true},
    };
    RunRows(rows);
}

TEST(DeclarerPlanSuitLeads, SingletonUnderPartnersHonour)
{
    const char* north = "AKQ32.T.5432.32";
    // The eight trumps are the side's long suit, as the start of play marks them.
    auto aceAndJackGone = [] {
        PlayHearts({kAce, kJack});
        LongSuitMarksNS.Suits[kSpades].Marked = true;
    };
    const Row rows[] = {
        {"North's singleton ten, partner's Q-8-5, the ace and jack gone: the ten, plan dropped", "4s", north,
         "J54.Q85.765.5432", 4, false, aceAndJackGone, "HT", false},
        {"the second card played below the jack: not this rule", "4s", north, "J54.Q85.765.5432", 4, false,
         [] {
             PlayHearts({kAce, kNine});
             LongSuitMarksNS.Suits[kSpades].Marked = true;
         },
         "none", true},
        {"trumps not the side's long suit: not this rule", "4s", north, "J54.Q85.765.5432", 4, false,
         [] { PlayHearts({kAce, kJack}); }, "none", true},
        {"partner with only Q-8: not this rule", "4s", north, "J54.Q8.765.5432", 4, false, aceAndJackGone,
         "none", true},
        {"a small slam: not this rule", "6s", north, "J54.Q85.765.5432", 4, false, aceAndJackGone, "none", true},
    };
    RunRows(rows);
}

TEST(DeclarerPlanSuitLeads, TurnToTrumpsInASmallSlam)
{
    // North down to trumps and the master hearts, partner to trumps and
    // clubs; five hearts gone, the trump ace still out; the eight trumps are
    // the side's long suit.
    auto fiveHeartsGone = [] {
        PlayHearts({kQueen, kJack, kTen, kNine, kEight});
        LongSuitMarksNS.Suits[kSpades].Marked = true;
    };
    const Row turn{"", "6s", "KQ2.AK32..", "J9876..AKQ2.", 0, false, fiveHeartsGone, "S2", false};
    EXPECT_EQ(RunFirstRules(turn).Card, "S2");
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanHoldF);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(CurSuit, kSpades);

    // With the trump ace the side's, the master heart is cashed instead.
    const Row cash{"", "6s", "KQ2.AK32..", "AJ987..AKQ2.", 0, false, fiveHeartsGone, "HA", true};
    EXPECT_EQ(RunFirstRules(cash).Card, "HA");
    EXPECT_EQ(PlanSuits[0], 0);
}
