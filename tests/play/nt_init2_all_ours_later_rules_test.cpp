// The all-ours block's later rules and the other branch of the main block
// of the declaring side's first notrump lead cascade, each group called
// with the cascade's loaded frame: South declares and is on lead after the
// tricks given, North the dummy; the opponents' cards are those neither
// held nor played.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Pos {
    const char* Name;
    const char* Call;
    const char* South;
    const char* North;
    i32 Led;          // the suit of the last trick
    i32 Tricks;       // the tricks played so far
    i32 Suit;         // the all-ours suit, or the suit of partner's single winner
    void (*Memos)();  // the memos the rule reads; null for none
    const char* Want; // South's lead, "none" when nothing is decided
};

TNTInit2Frame Frame;

void SetPos(const Pos& p)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    Prefs.Advanced = 0;
    SouthLeadsAsDeclarer(p.Call, p.South, p.North, "", 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = p.Tricks;
    PlayCounts.TricksNS = 0;
    LeadCard = TCardRec{};
    LeadCard.Suit = p.Led;
    LeadCard.Rank = kTwo;
    TrickMargin = 0;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    WinnerMemo = TWinnerMemoRec{};
    LeadPlan = TLeadPlanRec{};
    LoadNTInit2Frame(Frame);
    Frame.OursSuit = p.Suit;
    ChosenSuit = CurSuit = p.Suit;
    if (p.Memos) p.Memos();
}

using Group = void (*)(bool&, TNTInit2Frame&);

// South's lead; " (goes on)" when the group left the main block running.
std::string Lead(const Pos& p, Group g)
{
    SetPos(p);
    bool done = false;
    g(done, Frame);
    return ChosenLeadOf(kSouth, done) + (Frame.MainEnded ? "" : " (goes on)");
}

void RunRows(const Pos* rows, size_t n, Group g)
{
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(Lead(rows[i], g), rows[i].Want);
    }
}

void OneTrickToSpare() { TrickMargin = 1; }
void WonHeartsFlagged() { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, true}; }
void WonHeartsUnflagged() { WinnerMemo = TWinnerMemoRec{kSouth, kHearts, false}; }
void WonSpadesPartnersSpadePlan()
{
    WinnerMemo = TWinnerMemoRec{kSouth, kSpades, false};
    LeadPlan.DeclSeat = kNorth;
    LeadPlan.DeclSuit = kSpades;
}
void WonSpadesOwnSpadePlan()
{
    WonSpadesPartnersSpadePlan();
    LeadPlan.DeclSeat = kSouth;
}

} // namespace

namespace {

// The player level the rows set is put back for the tests after them.
class PrefsKept : public ::testing::Test {
protected:
    void TearDown() override { Prefs = Kept; }
    TPrefsRec Kept = Prefs;
};
class NTInit2AllOursLater : public PrefsKept {};
class NTInit2BranchB : public PrefsKept {};

} // namespace

TEST_F(NTInit2AllOursLater, RulesThatEndTheMainBlock)
{
    const Pos rows[] = {
        {"below three, the leader won a heart that partner tops: low back to partner's master", "2t",
         "KQ32.32.432.432", "54.AK.7654.7654", kClubs, 1, kSpades, WonHeartsFlagged, "H2"},
        {"the winner memo's flag not set: the all-ours suit's top card", "2t", "KQ32.32.432.432",
         "54.AK.7654.7654", kClubs, 1, kSpades, WonHeartsUnflagged, "SK"},
        {"at three the memo is not read", "3t", "KQ32.32.432.432", "54.AK.7654.7654", kClubs, 1, kSpades,
         WonHeartsFlagged, "SK"},
        {"a fresh suit without two top winners and a trick to spare: nothing chosen", "3t", "KQ32.432.32.32",
         "54.765.765.7654", kHearts, 1, kSpades, OneTrickToSpare, "none"},
        {"no trick to spare: the top card", "3t", "KQ32.432.32.32", "54.765.765.7654", kHearts, 1, kSpades, nullptr,
         "SK"},
        {"a seven-card suit missing the queen, its ace and king not both dealt to the side: nothing chosen", "3t",
         "KJ32.432.32.32", "654.765.765.765", kHearts, 1, kSpades, nullptr, "none"},
        {"the queen with partner", "3t", "KJ32.432.32.32", "Q54.765.765.765", kHearts, 1, kSpades, nullptr, "SK"},
    };
    RunRows(rows, std::size(rows), NTInit2AllOursLaterRules);
}

TEST_F(NTInit2AllOursLater, LongSuitPlans)
{
    // The leader's five hearts headed by the ace-king-queen, longer for the
    // side than the spades all the side's: hearts become the plan.
    const Pos p{"", "3t", "A2.AKQ32.32.32", "K3.54.7654.7654", kClubs, 1, kSpades, nullptr, ""};
    Lead(p, NTInit2AllOursLaterRules);
    EXPECT_TRUE(Frame.MainEnded);
    EXPECT_EQ(PlanSuits[0], kHearts);
    EXPECT_TRUE(PlanActiveF);

    // With the spades as long as the hearts the plan is not made and the
    // spades are cashed.
    const Pos q{"", "3t", "A2.AKQ32.32.32", "K7654.54.76.764", kClubs, 1, kSpades, nullptr, ""};
    EXPECT_EQ(Lead(q, NTInit2AllOursLaterRules), "SA");
    EXPECT_NE(PlanSuits[0], kHearts);

    // The top card from A-K-Q-x-x with partner's singleton: the suit, the
    // leader's long suit with the queen third, becomes the plan too.
    const Pos r{"", "3t", "AKQ32.32.32.32", "4.765.765.76543", kHearts, 1, kSpades, nullptr, ""};
    EXPECT_EQ(Lead(r, NTInit2AllOursLaterRules), "SA");
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);
    const Pos s{"", "3t", "AKQ32.32.32.32", "54.765.765.7654", kHearts, 1, kSpades, nullptr, ""};
    EXPECT_EQ(Lead(s, NTInit2AllOursLaterRules), "SA");
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);
}

TEST_F(NTInit2BranchB, PartnersSingleWinnerSuit)
{
    const Pos rows[] = {
        {"the jack dealt fourth: the top card", "3t", "AKQJ.432.432.32", "54.765.765.765", kHearts, 1, kSpades,
         nullptr, "SA"},
        {"the ten fourth, partner's two cards: low", "3t", "AKQT.432.432.32", "54.765.765.765", kHearts, 1, kSpades,
         nullptr, "ST"},
        {"the leader's master, nothing else to cash, partner's singleton: the top card", "3t", "A2.432.432.432",
         "3.765.765.7654", kHearts, 1, kSpades, nullptr, "SA"},
        {"partner holds two: low", "3t", "A2.432.432.432", "43.765.765.765", kHearts, 1, kSpades, nullptr, "S2"},
        {"low to partner's master", "3t", "K2.432.432.432", "A4.765.765.765", kHearts, 1, kSpades, nullptr, "S2"},
        {"void in the suit: nothing chosen, the main block ends", "3t", ".5432.5432.5432", "A4.765.765.765", kHearts,
         1, kSpades, nullptr, "none"},
    };
    RunRows(rows, std::size(rows), NTInit2BranchBRules);
}

TEST_F(NTInit2AllOursLater, PartnersEntriesAndTwoSuitedPartner)
{
    const Pos rows[] = {
        {"partner's plan in the suit the leader just won, the leader's honours over partner's low cards: low to "
         "partner's entry",
         "3t", "AJ3.432.5432.432", "54.A32.765.7654", kClubs, 1, kSpades, WonSpadesPartnersSpadePlan, "H2"},
        {"the plan is the leader's own", "3t", "AJ3.432.5432.432", "54.A32.765.7654", kClubs, 1, kSpades,
         WonSpadesOwnSpadePlan, "SA"},
    };
    RunRows(rows, std::size(rows), NTInit2AllOursLaterRules);

    // Partner holds only spades and hearts: the leader's A-K doubleton
    // would block its long hearts unless its lowest heart tops partner's.
    const Pos blocked{"", "3t", "AK.AKQ32.432.432", "Q54.J6..", kClubs, 1, kSpades, nullptr, ""};
    Lead(blocked, NTInit2AllOursLaterRules);
    EXPECT_TRUE(Frame.MainEnded);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);
    const Pos free{"", "3t", "AK.AKQT9.432.432", "Q54.65..", kClubs, 1, kSpades, nullptr, ""};
    Lead(free, NTInit2AllOursLaterRules);
    EXPECT_EQ(PlanSuits[0], kHearts);
}
