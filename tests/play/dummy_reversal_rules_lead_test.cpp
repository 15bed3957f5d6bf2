// The declaring side's ruffing and trump-control leads in suit contracts.
// South declares and is on lead after two tricks, North is the dummy, the
// opponents' cards are the ones neither played nor held; each row sets the
// plan it needs and names the rule that decides it.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    void (*Adjust)();
    const char* Want; // the card led, "none" when nothing is decided
    bool (*Also)();
};

void KeepHeartPlan()
{
    PlanKeepF = true;
    PlanSuits[0] = kHearts;
}

void RunRows(const Row* begin, const Row* end)
{
    for (const Row* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->Name);
        LastResortPosition(r->South, r->North, r->Played, 2, r->Call);
        if (r->Adjust) r->Adjust();
        bool done = false;
        DummyRevRules(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), std::string(r->Want));
        if (r->Also) {
            EXPECT_TRUE(r->Also());
        }
    }
    ShowedOut = {};
}

} // namespace

TEST(DummyReversalRules, ThePlannedSuitBeforeTheTrumps)
{
    const Row rows[] = {
        // East is out of trumps below a slam: the kept plan goes.
        {"an opponent out of trumps", "4s", "AKQ32.K2.5432.32", "J54.A765.A76.876", "",
         [] {
             KeepHeartPlan();
             ShowedOutOf(kEast, kSpades) = true;
         },
         "none", [] { return !PlanKeepF; }},
        {"a singleton opposite partner's length", "4s", "AKQ32.2.5432.432", "J54.A765.A76.876", "", KeepHeartPlan, "H2",
         nullptr},
        {"the master where partner is void", "4s", "AKQ32.A2.5432.32", "J54..A7654.8765", "", KeepHeartPlan, "HA",
         nullptr},
        {"low where partner is void", "4s", "AKQ32.K2.5432.32", "J54..A7654.8765", "", KeepHeartPlan, "H2", nullptr},
        // A slam with nine solid trumps and five dealt hearts partner is
        // void in: the ruffing plan goes to the later lead rules.
        {"a slam's ruffing plan handed on", "6s", "AKQJ3.65432.A2.2", "T987..KQ76543.A3", "",
         [] {
             KeepHeartPlan();
             SolidTrumps = true;
         },
         nullptr, [] { return !PlanKeepF && RuffPlanF && PlanHoldF && PlanSuits[0] == kSpades; }},
    };
    for (const Row& r : rows) {
        if (r.Want != nullptr) {
            RunRows(&r, &r + 1);
            continue;
        }
        SCOPED_TRACE(r.Name);
        LastResortPosition(r.South, r.North, r.Played, 2, r.Call);
        r.Adjust();
        ASSERT_GE(SideTrumpLen, 9);
        bool done = false;
        DummyRevRules(done);
        EXPECT_TRUE(r.Also());
    }
}

TEST(DummyReversalRules, TheTrumpBlock)
{
    const Row rows[] = {
        // Partner's jack of trumps under South's A-K-Q: low to partner's
        // heart ace.
        {"low to partner's entry under the trump sequence", "4s", "AKQ32.K2.5432.32", "J54.A765.A76.876", "",
         KeepHeartPlan, "H2", nullptr},
        {"no entry: a trump", "4s", "AKQ32.K2.5432.32", "J54.7654.876.876", "", KeepHeartPlan, "S2", nullptr},
        // Partner's ten is not under the sequence: the entry with its low
        // card, nothing taking its place.
        {"the entry's low card", "4s", "AKQ32.K2.5432.32", "T54.A765.876.876", "", KeepHeartPlan, "H2", nullptr},
        // Partner's high trump, South's jack third and a club void where
        // partner keeps three losers: the top trump.
        {"the top trump before the void", "4s", "KQJ32.K32..65432", "A54.A765.8765.87", "", KeepHeartPlan, "SK",
         nullptr},
        {"the queen under partner's ace in a further entry", "4s", "AKQ32.K2.Q2.6543", "T54.A765.A5.8765", "",
         KeepHeartPlan, "CQ", nullptr},
        // Eight trumps with three honours and the king out: the king of the
        // entry, and the plan to come back to it.
        {"the entry's top card planned", "4s", "QJ2.K2.6543.5432", "A7543.A765.87.87", "", KeepHeartPlan, "HK",
         [] { return LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth && PlanSuits[0] == kHearts && PlanHoldF; }},
        // South's second card of the deal, partner the dummy without a sure
        // trump, the eight trumps' king, queen and jack all out: the ace.
        {"the trump ace before the ruffing plan", "4s", "A5432.K2.5432.32", "T76.A765.A76.876", "",
         [] {
             KeepHeartPlan();
             PlanActiveF = true;
             CardsPlayedBy(kSouth) = 1;
         },
         "SA", nullptr},
        // A grand slam with all five trump honours and two aces: low where
        // partner is void, the suit becomes the plan and partner's trumps
        // are noted.
        {"a grand slam's low card where partner is void", "7s", "JT432.A2.A2.5432", "AKQ.K76543.KQ76.", "",
         [] { PlanKeepF = true; }, "D2",
         [] { return PlanSuits[0] == kDiamonds && SeatSuitMemo.Seat == kNorth && SeatSuitMemo.Suit == kSpades; }},
        // No kept plan: trumps remembered and all five honours the side's,
        // the heart singleton for partner to ruff.
        {"a singleton for partner to ruff", "4s", "AKQ.2.6543.65432", "JT5432..AKQ7.987", "",
         [] { SuitMemo = kSpades; }, "H2", nullptr},
        {"the singleton is South's master", "4s", "AKQ.A.6543.65432", "JT5432..AKQ7.987", "",
         [] { SuitMemo = kSpades; }, "none", nullptr},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalRules, AfterTheTrumpsAreOut)
{
    const Row rows[] = {
        // Eight trumps gone: the block is passed over for the planned suit
        // partner is void in.
        {"the planned suit partner is void in", "4s", "AK.K2.5432.3", "43..AKQ76.8765", "QJT98765...", KeepHeartPlan,
         "H2", nullptr},
        // South is void in the planned hearts partner holds: low to
        // partner's club entry.
        {"low to partner's entry for the planned suit", "4s", "AK..5432.32", "43.A765.A76.8", "QJT98765...",
         KeepHeartPlan, "C2", nullptr},
        {"the planned master once trumps are all out", "4s", "AK.A2.5432.5432", "Q.K543.AKQ6.876", "JT98765432...",
         [] { PlanSuits[0] = kHearts; }, "HA", nullptr},
        {"the plan dropped without the master", "4s", "AK.Q2.5432.5432", "Q.K543.AK76.876", "JT98765432...",
         [] { PlanSuits[0] = kHearts; }, "none", [] { return PlanSuits[0] == 0; }},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(DummyReversalRules, ARuffingPlanFromTheSuitLedLast)
{
    const auto advanced = Prefs.Advanced;
    // East opened and West doubled for takeout; South was dealt A-K-Q of
    // clubs, the suit led last (its queen gone), partner holds J-T-9-8 and
    // is void in diamonds.
    const auto setUp = [] {
        SolidTrumps = true;
        Prefs.Advanced = 1;
        Auction.FirstBidEW = {'1', 'h', 'E'};
        Auction.DblFlagEW = true;
        BidHand[kClubs][1].Rank = kAce;
        BidHand[kClubs][2].Rank = kKing;
        BidHand[kClubs][3].Rank = kQueen;
        DealtHands[kSouth][13] = TCardRec{kQueen, kClubs}; // in place of a low diamond
    };
    const Row rows[] = {
        {"the top club starts the plan", "4s", "AKQ.432.AK.65432", "J5432.765.JT98.", "..Q.", setUp, "CA",
         [] { return PlanHoldF && RuffPlanF && PlanSuits[0] == kSpades; }},
        {"no takeout double", "4s", "AKQ.432.AK.65432", "J5432.765.JT98.", "..Q.",
         [] {
             SolidTrumps = true;
             Prefs.Advanced = 1;
             Auction.FirstBidEW = {'1', 'h', 'E'};
             Auction.DblFlagEW = false;
         },
         "none", [] { return !RuffPlanF; }},
    };
    RunRows(std::begin(rows), std::end(rows));
    Prefs.Advanced = advanced;
    Auction.DblFlagEW = false;
}
