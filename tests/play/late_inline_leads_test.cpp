// The last stretch of the declaring side's inline lead cascade, block by
// block on fixed positions: South declares and is on lead, North is the
// dummy, the opponents' cards are those not in the two hands nor played.
// Each block is called directly with the facts the lead dispatcher gathers,
// so that a row is decided by the block's own rule.
#include <gtest/gtest.h>

#include <string>

#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/cascade_lead_services.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "tests/support/opening_lead_fixture.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The cards of each suit in neither hand nor played, dealt in turn to East
// and West, high cards first, up to thirteen each.
void DealTheRestToTheOpponents(const std::string& south, const std::string& north, const std::string& played)
{
    static const std::string ranks = "AKQJT98765432";
    const auto suitOf = [](const std::string& hand, i32 suit) {
        i32 at = 1;
        std::string out;
        for (char ch : hand) {
            if (ch == '.') ++at;
            else if (at == suit) out += ch;
        }
        return out;
    };
    std::string east, west;
    i32 inEast = 0, inWest = 0;
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (suit > 1) east += '.', west += '.';
        bool toEast = true;
        for (char r : ranks) {
            if (suitOf(south, suit).find(r) != std::string::npos || suitOf(north, suit).find(r) != std::string::npos ||
                suitOf(played, suit).find(r) != std::string::npos)
                continue;
            if (inEast == 13) toEast = false;
            if (!toEast && inWest == 13) toEast = inEast < 13;
            if (inEast == 13 && inWest == 13) break;
            (toEast ? east : west) += r;
            ++(toEast ? inEast : inWest);
            toEast = !toEast;
        }
    }
    PutHandInPlay(kEast, east);
    PutHandInPlay(kWest, west);
}

// South leads in `call`; the cards in `played` went to East, the rest are
// the opponents'. The plans and notes the earlier tricks would have left
// start clear; the facts are gathered as the lead dispatcher gathers them.
TLeadFacts SouthToLead(const char* call, const char* south, const char* north, const char* played = "")
{
    // Plans and memos start clear, as each deal starts.
    ClearPlayRuleMemory();
    ClearPlayStateMemory();
    SouthLeadsAsDeclarer(call, south, north, played, kEast);
    DealTheRestToTheOpponents(south, north, played);
    SeatToPlay(kSouth);
    SavedSeat = CurSeat;
    // The trumps gone are counted as the trick loop counts them.
    TrumpsPlayedEW = 0;
    for (i32 k = 1; k <= 13 && IsSuit(DealState.TrumpSuit); ++k)
        if (PlayedCards[DealState.TrumpSuit][k].Rank != 0) ++TrumpsPlayedEW;
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
    PlanSuits = {};
    PlanActiveF = PlanHoldF = PlanKeepF = RuffPlanF = PlanLeadF = false;
    LeadPlan = TLeadPlanRec{};
    SolidTrumps = SideAKQSuitF = SkipLongFitF = LdToPartnerF = false;
    TrickMargin = 1;
    ShortWeakSuit = SuitMemo = FinesseSuit = StrongSideSuit = 0;
    OpeningLd = TOpeningLdRec{};
    WinnerMemo = TWinnerMemoRec{};
    StartHonourSuits = {};
    ChosenSuit = ChosenCardIdx = 0;
    TLeadFacts f;
    f.Leader = CurSeat;
    f.Partner = PartnerSeat();
    f.Trumps = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.IsDecl = IsDeclarer();
    f.TrumpsGone = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.LedSuit = LeadCard.Suit;
    f.LongestSuit = LongestSuit();
    f.MoreTrumps = SideHasMoreTrumps();
    OppFirstBid(f.OppFirst);
    SideFirstBid(f.SideFirst);
    LongFitSuit = LongestCountedFitSuit();
    return f;
}

// The declaring side's long-suit mark on `suit`, as the start of play sets it.
void MarkSideLong(i32 suit)
{
    LongSuitMarksNS.Suits[suit].Marked = true;
    LongSuitMarksNS.Any = true;
}

using Block = CascadeStep (*)(bool&, TLeadFacts&);
using Adjuster = void (*)(TLeadFacts&);

struct Row {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    Adjuster Adjust;
    const char* Want;  // the card led, "none" when nothing is decided
};

// Runs `block` on each row and checks the card it leads.
void RunRows(Block block, const Row* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.Name);
        TLeadFacts f = SouthToLead(r.Call, r.South, r.North, r.Played);
        if (r.Adjust) r.Adjust(f);
        bool done = false;
        block(done, f);
        EXPECT_EQ(done ? CardOf(ChosenSuit, ChosenCardIdx) : std::string("none"), r.Want);
    }
}

template <std::size_t N>
void RunRows(Block block, const Row (&rows)[N])
{
    RunRows(block, rows, N);
}

} // namespace

TEST(LateInlineLeads, StrongSuitBlockAfterTheTrumpsAreDrawn)
{
    // The slam and plan rules after the block wait: no margin, the plan kept.
    const Row rows[] = {
        {"J-x-x toward partner's ace after a three-level bid: the lowest card", "4s", "2.KJ5.432.5432", "3.A2.765.876",
         "AKQJT987654",
         [](TLeadFacts& f) {
             f.StrongSuit = kHearts;
             f.OppFirst = TCallRec{'3', 'c', 'E'};
         },
         "H5"},
        {"the same after a two-level bid: the block's last rules decide nothing", "4s", "2.KJ5.432.5432", "3.A2.765.876",
         "AKQJT987654",
         [](TLeadFacts& f) {
             f.StrongSuit = kHearts;
             f.OppFirst = TCallRec{'2', 'c', 'E'};
         },
         "none"},
        {"A-Q-10-x, the king out, partner with no master outside: a low trump toward partner", "4s",
         "52.AQT5.432.543", "3.J432.765.876", "AKQJT9876" "4",
         [](TLeadFacts& f) {
             f.StrongSuit = kHearts;
             SolidTrumps = true;
         },
         "S2"},
        {"the same with the trumps not solid", "4s", "52.AQT5.432.543", "3.J432.765.876", "AKQJT98764",
         [](TLeadFacts& f) { f.StrongSuit = kHearts; }, "none"},
        {"no strong suit: the block is passed", "4s", "2.KJ5.432.5432", "3.A2.765.876", "AKQJT987654",
         [](TLeadFacts& f) { f.OppFirst = TCallRec{'3', 'c', 'E'}; }, "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TLeadFacts f = SouthToLead(r.Call, r.South, r.North, r.Played);
        r.Adjust(f);
        TrickMargin = 0;
        PlanKeepF = true;
        bool done = false;
        SlamTrumpsDrawnStrongSuit(done, f);
        EXPECT_EQ(done ? CardOf(ChosenSuit, ChosenCardIdx) : std::string("none"), r.Want);
        if (std::string(r.Want) != "none") {
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_EQ(PlanSuits[0], kHearts);
        }
    }
}

TEST(LateInlineLeads, OpeningSuitBlockAtSlam)
{
    // Clubs were led first; the trumps are drawn.
    const Row rows[] = {
        {"the top of the opening suit", "7s", "5.32.AK4.5432", "3.A54.7.87654", "AKQJT987642",
         [](TLeadFacts&) { OpeningLd.Suit = kClubs; }, "CA"},
        {"partner void there, no master, one more trick beats the grand slam: low", "7s", "5.32.Q43.5432",
         "3.A54..8765", "AKQJT987642",
         [](TLeadFacts&) {
             OpeningLd.Suit = kClubs;
             TrickMargin = 0;
         },
         "C3"},
        {"A-x opposite partner's king: the block is passed", "7s", "5.32.A4.5432", "3.A54.K.87654", "AKQJT987642",
         [](TLeadFacts&) { OpeningLd.Suit = kClubs; }, "none"},
        {"below slam the block is passed", "4s", "5.32.AK4.5432", "3.A54.7.87654", "AKQJT987642",
         [](TLeadFacts&) { OpeningLd.Suit = kClubs; }, "none"},
    };
    RunRows(SlamOpeningLeadSuitPartnerWinners, rows);
}

TEST(LateInlineLeads, SlamsLeaveTheCascadeBeforeTheSureTricks)
{
    struct Case {
        const char* Name;
        const char* Call;
        bool KeepPlan;
        CascadeStep Want;
    } cases[] = {
        {"a small slam", "6s", false, CascadeStep::ToClosing},
        {"a grand slam", "7s", false, CascadeStep::ToClosing},
        {"a slam with the plan kept", "6s", true, CascadeStep::Next},
        {"a game", "4s", false, CascadeStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead(c.Call, "AKT5.32.432.543", "QJ94.A54.765.87");
        PlanKeepF = c.KeepPlan;
        // A lead already decided goes to the closing rules as it stands.
        bool done = true;
        ChosenSuit = kHearts;
        ChosenCardIdx = 1;
        EXPECT_EQ(SureTricksRuffOrDraw(done, f), c.Want);
        EXPECT_TRUE(done);
    }
}

TEST(LateInlineLeads, LongSuitContinuedWhileItsAceIsOut)
{
    // Hearts carry the side's long-suit mark and were led last.
    const Row rows[] = {
        {"K-10 high: the lowest card", "4s", "AK5.KT32.432.54", "QJ4.Q54.765.876", "",
         [](TLeadFacts& f) {
             MarkSideLong(kHearts);
             CurSuit = f.LedSuit = kHearts;
         },
         "H2"},
        {"K-Q-J, four gone, nobody out: the top card", "4s", "AK5.KQJ3.432.54", "QJ4.T54.765.876", ".9876",
         [](TLeadFacts& f) {
             MarkSideLong(kHearts);
             CurSuit = f.LedSuit = kHearts;
         },
         "HK"},
        {"the ace accounted for: nothing", "4s", "AK5.KT32.432.54", "QJ4.A54.765.876", "",
         [](TLeadFacts& f) {
             MarkSideLong(kHearts);
             CurSuit = f.LedSuit = kHearts;
         },
         "none"},
        {"no long-suit mark: nothing", "4s", "AK5.KT32.432.54", "QJ4.Q54.765.876", "",
         [](TLeadFacts& f) { CurSuit = f.LedSuit = kHearts; }, "none"},
    };
    RunRows(SureTricksRuffOrDraw, rows);
}

TEST(LateInlineLeads, RuffOrDrawBlock)
{
    // Nine trumps with a low doubleton opposite: the trumps can be drawn
    // (the leader's lowest under partner's); partner is void in hearts.
    const Row rows[] = {
        {"a low heart for partner to ruff", "4s", "AKQJ432.32.432.", "65..76.8765432", "", nullptr, "H2"},
        {"solid trumps: no ruff lead, the suit led last is left to its card rules", "4s", "AKQJ432.32.432.",
         "65..76.8765432", "", [](TLeadFacts&) { SolidTrumps = true; }, "none"},
        {"partner's trumps three: no ruff lead", "4s", "AKQJ32.32.432.", "654..76.8765432", "", nullptr, "none"},
    };
    RunRows(SureTricksRuffOrDraw, rows);
}

TEST(LateInlineLeads, MarkedHonourSuitAndTheSkipPastTheTrumpBlock)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        Adjuster Adjust;
        const char* Want;
        CascadeStep Step;
    } cases[] = {
        {"the top of the marked suit", "4s", "AK5.KQ2.432.543", "QJ4.A54.765.876", "",
         [](TLeadFacts&) { StartHonourSuitOf(kSouth, kHearts) = true; }, "HK", CascadeStep::Next},
        {"no mark: nothing", "4s", "AK5.KQ2.432.543", "QJ4.A54.765.876", "", nullptr, "none", CascadeStep::Next},
        {"a slam with trumps out: the marked suit waits", "6s", "AK5.KQ2.432.543", "QJ4.A54.765.876", "",
         [](TLeadFacts&) { StartHonourSuitOf(kSouth, kHearts) = true; }, "none", CascadeStep::Next},
        {"trumps toward partner's A-Q from J-x-x", "4s", "J32.K54.432.543", "AQ4.A32.765.876", "",
         [](TLeadFacts&) { StartHonourSuitOf(kSouth, kHearts) = true; }, "S2", CascadeStep::Next},
        {"the same with the trump king gone: the marked suit instead", "4s", "J32.K54.432.543", "AQ4.A32.765.876",
         "K", [](TLeadFacts&) { StartHonourSuitOf(kSouth, kHearts) = true; }, "HK", CascadeStep::Next},
        {"a game with the side's long trumps and their top three: to the closing rules", "4s", "AKT54.5.432.543",
         "Q32.KJT96.765.8", "",
         [](TLeadFacts& f) {
             MarkSideLong(kSpades);
             f.CardsPlayed = 3;
         },
         "none", CascadeStep::ToClosing},
        {"the same in a part score: early, the singleton toward partner's length", "3s", "AKT54.5.432.543",
         "Q32.KJT96.765.8", "", [](TLeadFacts&) { MarkSideLong(kSpades); }, "H5", CascadeStep::Next},
        {"the same past trick three: nothing", "3s", "AKT54.5.432.543", "Q32.KJT96.765.8", "",
         [](TLeadFacts& f) {
             MarkSideLong(kSpades);
             f.CardsPlayed = 3;
         },
         "none", CascadeStep::Next},
        {"partner's planned suit waits for a ruff: past the trump block", "4s", "5.432.AK432.", "KQJ9843.A5.76.8",
         "",
         [](TLeadFacts& f) {
             SolidTrumps = true;
             LeadPlan.DeclSuit = kDiamonds;
             LeadPlan.DeclSeat = f.Partner;
             LeadPlan.DeclMark = true;
             // The early singleton lead waits.
             f.CardsPlayed = 3;
         },
         "none", CascadeStep::PastTrumpBlock},
        {"the same plan unmarked: no skip", "4s", "5.432.AK432.", "KQJ9843.A5.76.8", "",
         [](TLeadFacts& f) {
             SolidTrumps = true;
             LeadPlan.DeclSuit = kDiamonds;
             LeadPlan.DeclSeat = f.Partner;
             f.CardsPlayed = 3;
         },
         "none", CascadeStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead(c.Call, c.South, c.North, c.Played);
        if (c.Adjust) c.Adjust(f);
        bool done = false;
        EXPECT_EQ(MarkedHonourSuitEarlySingletons(done, f), c.Step);
        EXPECT_EQ(done ? CardOf(ChosenSuit, ChosenCardIdx) : std::string("none"), c.Want);
    }
}

TEST(LateInlineLeads, TrumpBlockBelowSlam)
{
    // Spades carry the side's long-suit mark.
    const Row rows[] = {
        {"a lone king against the opponents' ace: it is led", "4s", "K.432.5432.5432", "Q32.A54.765.876", "",
         [](TLeadFacts&) { MarkSideLong(kSpades); }, "SK"},
        {"a lone nine: nothing", "4s", "9.432.5432.5432", "Q32.A54.765.876", "",
         [](TLeadFacts&) { MarkSideLong(kSpades); }, "none"},
        {"trumps the noted suit: the block is passed", "4s", "K.432.5432.5432", "Q32.A54.765.876", "",
         [](TLeadFacts&) {
             MarkSideLong(kSpades);
             SuitMemo = kSpades;
         },
         "none"},
    };
    RunRows(TrumpBlockBelowSlam, rows);

    // A-K of trumps opposite partner's winning queen: the top trump is
    // cashed, and with five trumps opposite and eight together the trumps
    // become the plan.
    struct Case {
        const char* Name;
        const char* North;
        bool Planned;
    } cases[] = {
        {"partner's queen fifth", "Q5432.A54.765.8", true},
        {"partner's queen fourth", "Q543.A542.765.8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead("4s", "AK6.32.432.5432", c.North);
        MarkSideLong(kSpades);
        bool done = false;
        TrumpBlockBelowSlam(done, f);
        EXPECT_EQ(done ? CardOf(ChosenSuit, ChosenCardIdx) : std::string("none"), "SA");
        EXPECT_EQ(PlanActiveF, c.Planned);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kSpades : 0);
    }
}

TEST(LateInlineLeads, BelowGameTheTopTrumpsDrawByPlan)
{
    // A-Q opposite K-J and five more: below game, when seven tricks make the
    // contract, the trumps are drawn from the top by plan; otherwise a low
    // trump goes toward partner's winning king.
    struct Case {
        const char* Name;
        const char* Call;
        const char* Want;
        bool Planned;
    } cases[] = {
        {"one spade: seven tricks make it", "1s", "SA", true},
        {"two spades: toward partner's king", "2s", "SQ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead(c.Call, "AQ.5432.5432.543", "KJT9876.A5.76.8");
        bool done = false;
        TrumpBlockBelowSlam(done, f);
        EXPECT_EQ(done ? CardOf(ChosenSuit, ChosenCardIdx) : std::string("none"), c.Want);
        EXPECT_EQ(PlanHoldF, c.Planned);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kSpades : 0);
    }
}

TEST(LateInlineLeads, PartScoreWithNineTrumpsGoesToTheClosingRules)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* Played;
        CascadeStep Want;
    } cases[] = {
        {"three spades, nine trumps", "3s", "", CascadeStep::ToClosing},
        {"four spades is no part score", "4s", "", CascadeStep::Next},
        {"the trumps drawn", "3s", "AKQJ", CascadeStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead(c.Call, "T9876.32.432.54", "5432.A54.765.87", c.Played);
        bool done = false;
        EXPECT_EQ(PartScoreTrumpHandOvers(done, f), c.Want);
        EXPECT_FALSE(done);
        EXPECT_EQ(PlanHoldF, c.Want == CascadeStep::ToClosing);
    }
}

TEST(LateInlineLeads, PartnerSingletonGateAndTheLeadsAfterTrumpsAreDrawn)
{
    struct Case {
        const char* Name;
        const char* North;
        CascadeStep Want;
    } cases[] = {
        {"partner with trumps and a singleton heart", "AK5.4.765.8765", CascadeStep::Next},
        {"partner without a singleton", "AK5.43.765.876", CascadeStep::PastPartnerSingleton},
        {"partner out of trumps", ".4.765.8765432", CascadeStep::PastPartnerSingleton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead("4s", "432.AK32.432.54", c.North);
        bool done = false;
        EXPECT_EQ(PartnerSingletonBlockGate(done, f), c.Want);
    }

    const Row rows[] = {
        {"partner with trumps and hearts only: the singleton to partner's winners", "4s", "32.5.432.32", "AK54.AK..",
         "QJT9876", nullptr, "H5"},
        {"the trumps not drawn: nothing", "4s", "32.5.432.32", "AK54.AK..", "QJT", nullptr, "none"},
        {"a part score, nothing to cash: the top of J-10-9-8 over partner's low cards", "3s", "32.JT98.432.54",
         "54.76.765.876", "AKQJT9876", nullptr, "HJ"},
        {"the same in a game: nothing", "4s", "32.JT98.432.54", "54.76.765.876", "AKQJT9876", nullptr, "none"},
    };
    RunRows(LeadsAfterTrumpsDrawn, rows);
}

TEST(LateInlineLeads, LastTrumpsAndTheRuffPlanOfTheLongSuit)
{
    const Row rows[] = {
        {"late, nine trumps, the leader's top trump higher: it is cashed", "4s", "AK5.32.432.5432", "QJ8432.A54.765.8",
         "T9",
         [](TLeadFacts& f) { f.CardsPlayed = 5; }, "SA"},
        {"the same before trick six: nothing", "4s", "AK5.32.432.5432", "QJ8432.A54.765.8", "T9",
         [](TLeadFacts& f) { f.CardsPlayed = 4; }, "none"},
        {"the trump king gone: a trump toward partner's A-Q-10", "4s", "5432.32.432.543", "AQT.A54.765.876", "KJ98",
         nullptr, "S2"},
        {"partner's Q-9 under the ace: nothing", "4s", "5432.32.432.543", "AQ9.A54.765.876", "KJT8", nullptr, "none"},
    };
    RunRows(PartnerRuffLastTrumps, rows);

    // The contract exactly on: low from A-x toward partner's jack after the
    // king fell.
    const Row unblock[] = {
        {"no trick to spare", "4s", "AK5.A32.432.543", "QJ4.J54.765.876", ".K", [](TLeadFacts&) { TrickMargin = 0; },
         "H2"},
        {"a trick to spare: nothing", "4s", "AK5.A32.432.543", "QJ4.J54.765.876", ".K", nullptr, "none"},
        {"partner's ten: nothing", "4s", "AK5.A32.432.543", "QJ4.T54.765.876", ".K", [](TLeadFacts&) { TrickMargin = 0; },
         "none"},
    };
    RunRows(LongSuitRuleSets, unblock);

    struct Case {
        const char* Name;
        const char* South;
        bool Planned;
    } cases[] = {
        {"the side holds the top trump: the ruff is planned", "A2.KQJ54..", true},
        {"the opponents hold the top trump: no plan", "Q2.KQJ54..", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead("4s", c.South, "K43.A2.432.5432");
        MarkSideLong(kSpades);
        MarkSideLong(kHearts);
        bool done = false;
        LongSuitRuleSets(done, f);
        EXPECT_EQ(RuffPlanF, c.Planned);
        EXPECT_EQ(PlanHoldF, c.Planned);
        EXPECT_EQ(PlanSuits[0], c.Planned ? kSpades : 0);
    }
}

TEST(LateInlineLeadServices, EachTestAndTheConditionThatStopsIt)
{
    struct Case {
        const char* Name;
        bool (*Test)();
        const char* South;
        const char* North;
        Adjuster Adjust;
        bool Want;
        i32 WantSuit;  // ChosenSuit when the test passes and names a suit
    } cases[] = {
        {"A, K and Q of trumps at the top of the two hands", SideHoldsTopThreeTrumps, "AKT54.5.432.543",
         "Q32.KJ976.765.8", nullptr, true, 0},
        {"the queen fourth: not among the top three", SideHoldsTopThreeTrumps, "AKT54.5.432.543", "J932.KJ976.765.8",
         nullptr, false, 0},
        {"a singleton heart opposite K-J-10-9-6", FindSingletonToPartnerLength, "AKT54.5.432.543", "Q32.KJT96.765.8",
         nullptr, true, kHearts},
        {"partner's fourth heart the eight", FindSingletonToPartnerLength, "AKT54.5.432.543", "Q32.KJT86.765.8",
         nullptr, false, 0},
        {"the heart ace partner's", FindSingletonToPartnerLength, "AKT54.5.432.543", "Q32.AJT96.765.8", nullptr,
         false, 0},
        {"the trumps as long in partner's hand", FindSingletonToPartnerLength, "AKT5.5.432.5432", "Q932.KJT96.765.8",
         nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead("4s", c.South, c.North);
        if (c.Adjust) c.Adjust(f);
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(c.Test(), c.Want);
        if (c.Want && c.WantSuit) {
            EXPECT_EQ(ChosenSuit, c.WantSuit);
        }
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(LateInlineLeads, ThroughTheLeadDispatcher)
{
    // The whole decision of a later lead: the earlier chains leave these
    // positions to the last stretch of the inline cascade.
    const Row rows[] = {
        {"a lone king of trumps against the opponents' ace", "4s", "K.432.5432.5432", "Q32.A54.765.876", "",
         [](TLeadFacts&) { MarkSideLong(kSpades); }, "SK"},
        {"the long suit led last, its ace out: the lowest card", "4s", "AK5.KT32.432.54", "QJ4.Q54.765.876", "",
         [](TLeadFacts&) {
             MarkSideLong(kHearts);
             LeadCard.Suit = kHearts;
             LeadCard.Rank = kFive;
         },
         "H2"},
        {"the top of the marked honour suit", "4s", "AK5.KQ2.432.543", "QJ4.A54.765.876", "",
         [](TLeadFacts&) { StartHonourSuitOf(kSouth, kHearts) = true; }, "HK"},
        // Partner's trumps are high and partner is void in clubs: a club for
        // partner to ruff comes first.
        {"trumps drawn, partner with trumps and hearts: a club to ruff", "4s", "32.5.432.32", "AKQT.AK..",
         "J987654", nullptr, "C2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TLeadFacts f = SouthToLead(r.Call, r.South, r.North, r.Played);
        if (r.Adjust) r.Adjust(f);
        bool closing = true;
        ASSERT_TRUE(ChooseLeadCd(&closing));
        EXPECT_FALSE(closing);
        EXPECT_EQ(CardOf(CurSuit, CurCardIdx), r.Want);
    }
}

TEST(LateInlineLeadServices, OpponentsSuitToRuffAndTheLongSuitsTricks)
{
    // East opened two hearts; South is void there with trumps.
    struct Case {
        const char* Name;
        const char* North;
        bool Want;
    } ruff[] = {
        {"partner's low hearts", "Q32.765.765.876", true},
        {"partner's heart ace: the side holds the master", "Q32.A65.765.876", false},
        {"partner void too", "Q32..765.876543", false},
    };
    for (const Case& c : ruff) {
        SCOPED_TRACE(c.Name);
        SouthToLead("4s", "AK54..432.5432", c.North);
        Auction.FirstBidEW = TCallRec{'2', 'h', 'E'};
        DealState.SecondBidEW = kEmptyCall;
        CurSuit = kClubs;
        EXPECT_EQ(FindOppSuitLeaderCanRuff(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        if (c.Want) {
            EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
            EXPECT_EQ(LeadPlan.DeclSeat, kNorth);
            EXPECT_TRUE(LeadPlan.DeclMark);
        }
    }

    // Six marked hearts dealt A-K-Q, and the spade and club aces: eight
    // tricks.
    struct Tricks {
        const char* Call;
        bool Marked;
        bool Want;
    } tricks[] = {
        {"2s", true, true},
        {"3s", true, false},
        {"2s", false, false},
    };
    for (const Tricks& c : tricks) {
        SCOPED_TRACE(c.Call);
        SouthToLead(c.Call, "A5.AKQ432.A2.54", "432.65.543.8762");
        if (c.Marked) MarkSideLong(kHearts);
        EXPECT_EQ(LongSuitTricksMakeContract(), c.Want);
    }
}

TEST(LateInlineLeads, SlamLongSuitMissingItsAceHoldsThePlanToDrawTrumps)
{
    // Ten hearts with the ace out beside nine trumps still out against us:
    // with solid trumps the plan is held while the trump-drawing rules lead.
    struct Case {
        const char* Name;
        const char* Call;
        bool Solid;
        bool Held;
    } cases[] = {
        {"a small slam, solid trumps", "6s", true, true},
        {"a grand slam, solid trumps", "7s", true, true},
        {"trumps not solid", "6s", false, false},
        {"a game", "4s", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeadFacts f = SouthToLead(c.Call, "AKQ.KQJ5432.2.2", "JT9876.876.43.3");
        MarkSideLong(kSpades);
        MarkSideLong(kHearts);
        SolidTrumps = c.Solid;
        bool done = false;
        SlamOpeningLeadSuitPartnerWinners(done, f);
        EXPECT_EQ(PlanHoldF, c.Held);
    }
}
