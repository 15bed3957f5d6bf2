// The declaring side's notrump lead routine: its entry values, a recorded
// plan continued before anything else, the hand-over that passes over the
// first block, and the first block's rules on fixed positions. Three
// notrump by South, North the dummy; the opponents' cards are only those
// played.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/counting.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick1 = std::vector<std::pair<i32, const char*>>;

struct Position {
    const char* Hands[4];  // N, E, S, W held now
    const char* Played;
    Trick1 LastTrick;
    i32 Leader;
    std::vector<i32> MarkedLong;  // suits marked long for North-South
    const char* Contract = "3t";
    i32 Trick = 2;
    TCallRec OppFirst{' ', ' ', ' '};  // East-West's first bid
    void (*Memos)() = nullptr;          // play memos set after the table
};

// The table as the trick loop leaves it before the lead, with the play
// memos the first block reads cleared.
void SetPosition(const Position& p)
{
    NTDefencePos d{{p.Hands[0], p.Hands[1], p.Hands[2], p.Hands[3]}, p.Played, p.LastTrick, p.Leader, p.Trick};
    d.Contract = p.Contract;
    SetNTDefence(d);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s : p.MarkedLong) LongSuitMarksNS.Suits[s].Marked = true;
    Auction.FirstBidEW = p.OppFirst;
    SuitPlanSet = false;
    PlanLeadF = false;
    DevSuit = 0;
    HonourScanSuit = 0;
    TopCardScore = 0;
    TrickMargin = 0;
    SafePlayPlan = TSafePlayPlanRec{};
    SeatSuitMemo = TSeatSuitMemoRec{};
    LongFitSuit = 0;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    if (p.Memos) p.Memos();
}

// Declarer's safety play in spades, low first, recorded while the last
// card he chose to follow was winning a club.
void SafetyPlayInSpades()
{
    WinnerMemo = TWinnerMemoRec{3, kClubs, false};
    SafePlayPlan = TSafePlayPlanRec{};
    SafePlayPlan.Suit = kSpades;
    SafePlayPlan.Seat = 3;
    SafePlayPlan.CardA = 'L';
}

// The first block alone, after the entry values are loaded as the routine
// loads them.
std::string FirstBlockLead(const Position& p, bool* done = nullptr)
{
    SetPosition(p);
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    bool Done = false;
    NTDeclFirstBlockRules(Done, f);
    if (done) *done = Done;
    return ChosenLeadOf(p.Leader, Done);
}

// South won a diamond at trick 1 and runs his solid seven-card heart suit;
// nothing else of the side is a master.
const Position kSolidHearts{{"654.65.654.6543", "", "32.AKQJ987.32.2", ""},
                            "...A875",
                            {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
                            3,
                            {}};

} // namespace

// Dummy on lead: the held counters hold declarer's present lengths, the
// counted ones dummy's.
TEST(NTDeclLeadRules, DummyOnLeadReadsDeclarersHeldLengths)
{
    SetPosition({{"AK32.KQJ9.AJ9.5", "", "54.T87.Q2.A5432", ""},
                 "A876...",
                 {{4, "S7"}, {1, "SA"}, {2, "S6"}, {3, "S8"}},
                 1,
                 {}});
    bool Done = false;
    NTLeadDispatch(Done);
    EXPECT_EQ(CurSeat, 1);
    // The rules may recount the held lengths for the seat on lead on their
    // way (the partner-length read does); the entry itself fills them with
    // declarer's.
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    for (i32 s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        CurSuit = s;
        EXPECT_EQ(BidSeatCurSuitLen(), HeldCount(3, s));
        EXPECT_EQ(CountedSuitLen(true), HeldCount(1, s));
    }
}

// The strictly longest suit of the dealt hand, none when two share it.
TEST(NTDeclLeadRules, DealtLongSuitOnEntry)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Suit, Len;
    } cases[] = {
        {"seven hearts", "32.AKQJ987.32.2", kHearts, 7},
        {"four spades and four hearts", "AK32.AQJ9.432.2", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Position p = kSolidHearts;
        p.Hands[2] = c.South;
        SetPosition(p);
        CurSuit = LeadCard.Suit;
        TNTDeclLeadFrame f;
        LoadNTDeclLeadFrame(f);
        EXPECT_EQ(f.DealtLongSuit, c.Suit);
        EXPECT_EQ(f.DealtLongLen, c.Len);
        EXPECT_EQ(f.TricksDone, 1);
        EXPECT_TRUE(f.IsDecl);
        EXPECT_EQ(f.SuitLedLast, kDiamonds);
        EXPECT_EQ(f.Partner, 1);
    }
}

// A plan recorded at an earlier trick goes to the later lead rules before
// any other rule; without it the first block runs the solid hearts.
TEST(NTDeclLeadRules, RecordedPlanContinuesFirst)
{
    const Position p{{"654.65.A54.6543", "", "32.AKQJ987.32.2", ""},
                     "...A875",
                     {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
                     3,
                     {}};
    // What the later lead rules alone lead with clubs as the plan suit.
    SetPosition(p);
    CurSuit = LeadCard.Suit;
    PlanSuits[0] = kClubs;
    PlanActiveF = true;
    bool alone = false;
    LaterLeadRules(alone);
    const std::string planned = ChosenLeadOf(3, alone);
    ASSERT_TRUE(alone);
    ASSERT_NE(planned, "HA");

    SetPosition(p);
    SuitPlanSet = true;
    PlanSuits[0] = kClubs;
    PlanActiveF = true;
    LeadPlan.DeclSuit = kClubs;
    bool Done = false;
    NTLeadDispatch(Done);
    EXPECT_TRUE(Done);
    EXPECT_EQ(ChosenLeadOf(3, Done), planned);

    // The plan suit no longer the recorded one: the first block decides.
    SetPosition(p);
    SuitPlanSet = true;
    PlanSuits[0] = kClubs;
    LeadPlan.DeclSuit = kHearts;
    Done = false;
    NTLeadDispatch(Done);
    EXPECT_TRUE(Done);
    EXPECT_EQ(ChosenLeadOf(3, Done), "HA");
}

// The skip hand-over of the further lead rules passes over the first block
// even though nothing is decided yet.
TEST(NTDeclLeadRules, SkipHandOverPassesOverTheFirstBlock)
{
    SetPosition(kSolidHearts);
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    f.Resume = TNTDeclResume::TenaceBlock;
    bool Done = false;
    NTDeclFirstBlockRules(Done, f);
    EXPECT_FALSE(Done);

    EXPECT_EQ(FirstBlockLead(kSolidHearts), "HA");
}

// The first block's rules, each case decided by the rule it names.
TEST(NTDeclLeadRules, FirstBlock)
{
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"the bare ace unblocks under partner's Q-x once four spades went with the king on top",
         {{"Q4.765.765.5432", "", "A.Q.AK432.8765", ""},
          "KJ32.A432..",
          {{3, "HA"}, {4, "H2"}, {1, "H3"}, {2, "H4"}},
          3,
          {},
          "3t",
          3},
         "SA"},
        {"declarer's A-K doubleton cashed in dummy's six-card suit headed below the jack",
         {{"T98765.T987.6.2", "", "AK.KQJ.5432.765", ""},
          "...A543",
          {{4, "D4"}, {1, "D3"}, {2, "D5"}, {3, "DA"}},
          3,
          {kHearts}},
         "SA"},
        // The slot is dummy's lowest club, not declarer's club length read
        // from the held counters (which would name dummy's jack).
        {"dummy leads its lowest card of its long suit toward declarer's Q-x, the king out",
         {{"32.KQJ9.AJ987.5", "", "54.T876.Q2.A543", ""},
          "AQ87...",
          {{4, "SQ"}, {1, "SA"}, {2, "S7"}, {3, "S8"}},
          1,
          {kHearts},
          "3t",
          2,
          {'1', 's', 'W'}},
         "C7"},
        {"the long suit missing its ace goes to its own rules and the block ends",
         {{"QJ432.65.654.654", "", "AK.KQJT987.32.2", ""},
          "...A875",
          {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
          3,
          {kSpades, kHearts}},
         "none"},
        {"the ace of a short holding in a suit whose honours are all the side's",
         {{"QJ432.A5.654.654", "", "AK.KQJT987.32.2", ""},
          "...A875",
          {{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}},
          3,
          {kSpades}},
         "SA"},
        {"a seven-card suit of equal top cards runs when nothing else can be cashed", kSolidHearts, "HA"},
        {"the safety play recorded for declarer, low first",
         {{"A54.T87.543.5432", "", "K32.KQJ9.AQ2.32", ""},
          "..K765.",
          {{4, "C7"}, {1, "C5"}, {2, "C6"}, {3, "CK"}},
          3,
          {kHearts},
          "3t",
          2,
          {' ', ' ', ' '},
          SafetyPlayInSpades},
         "S2"},
        {"dummy cashes its long clubs once only low ones are out and declarer is void",
         {{"32.KQJ.9876.543", "", "AK54.T987..QJT9", ""},
          "..AKQJT543.A762",
          {{2, "D2"}, {3, "D6"}, {4, "D7"}, {1, "DA"}},
          1,
          {kHearts},
          "3t",
          4},
         "C9"},
        {"dummy's singleton king under declarer's five spades headed by the queen",
         {{"K.KQJ9.876.5432", "", "QJ432.T87.AK.76", ""},
          "...AJT9",
          {{4, "D9"}, {1, "DA"}, {2, "DT"}, {3, "DJ"}},
          1,
          {kHearts}},
         "SK"},
        {"the top of declarer's Q-T-x under partner's ace, the king out",
         {{"A43.J54.876.8765", "", "QT2.K32.543.543", ""},
          "..AK32.",
          {{4, "CK"}, {1, "C2"}, {2, "C3"}, {3, "CA"}},
          3,
          {}},
         "SQ"},
        {"an honour doubleton opposite partner's jack second unblocks first",
         {{"A43.AJ54.87.876", "", "QT2.KQ.543.5432", ""},
          "..AK32.",
          {{4, "CK"}, {1, "C2"}, {2, "C3"}, {3, "CA"}},
          3,
          {kHearts}},
         "HK"},
        {"low toward partner's K-Q-J, short together, while a long suit misses its king",
         {{"432.T987.KQJ.87", "", "765.AQJ.432.A54", ""},
          "...KQT9",
          {{4, "DQ"}, {1, "D9"}, {2, "DT"}, {3, "DK"}},
          3,
          {kHearts}},
         "C2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FirstBlockLead(c.Pos), c.Want);
    }
}

// The plan rules: the suit handed to the later lead rules and the plan
// records written.
TEST(NTDeclLeadRules, FirstBlockPlans)
{
    // Partner's K-Q-J: the low card leads toward it and the plan names
    // partner and clubs.
    bool done = false;
    FirstBlockLead({{"432.T987.KQJ.87", "", "765.AQJ.432.A54", ""},
                    "...KQT9",
                    {{4, "DQ"}, {1, "D9"}, {2, "DT"}, {3, "DK"}},
                    3,
                    {kHearts}},
                   &done);
    EXPECT_TRUE(done);
    EXPECT_EQ(LeadPlan.DeclSeat, 1);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(PlanSuits[0], kClubs);
    EXPECT_TRUE(PlanActiveF);

    // Void under partner's K-Q-J: no card is named from the empty suit (the
    // top card would be), while the plan for clubs is still recorded and
    // the block ends.
    EXPECT_EQ(FirstBlockLead({{"432.T987.KQJ.87", "", "7654.AQJ..A5432", ""},
                              "...KQT9",
                              {{4, "DQ"}, {1, "D9"}, {2, "DT"}, {3, "DK"}},
                              3,
                              {kHearts}},
                             &done),
              "none");
    EXPECT_FALSE(done);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);
    EXPECT_EQ(LeadPlan.DeclSuit, kClubs);
    EXPECT_EQ(PlanSuits[0], kClubs);

    // The safety play's low spade notes partner and spades for the later
    // leads.
    EXPECT_EQ(FirstBlockLead({{"A54.T87.543.5432", "", "K32.KQJ9.AQ2.32", ""},
                              "..K765.",
                              {{4, "C7"}, {1, "C5"}, {2, "C6"}, {3, "CK"}},
                              3,
                              {kHearts},
                              "3t",
                              2,
                              {' ', ' ', ' '},
                              SafetyPlayInSpades}),
              "S2");
    EXPECT_EQ(SeatSuitMemo.Seat, 1);
    EXPECT_EQ(SeatSuitMemo.Suit, kSpades);

    // Declarer's A-K doubleton in dummy's long spades: the plan is spades.
    FirstBlockLead({{"T98765.T987.6.2", "", "AK.KQJ.5432.765", ""},
                    "...A543",
                    {{4, "D4"}, {1, "D3"}, {2, "D5"}, {3, "DA"}},
                    3,
                    {kHearts}},
                   &done);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);

    // At trick 2, the opening suit's ace still out: the spades whose
    // honours are all the side's become the plan, while hearts miss the
    // king and declarer holds their ace.
    const Position solidSpades{{"QJ54.T987.876.7", "", "AK32.AQJ.432.52", ""},
                               "...K643",
                               {{4, "D6"}, {1, "D3"}, {2, "D4"}, {3, "DK"}},
                               3,
                               {kSpades, kHearts}};
    FirstBlockLead(solidSpades);
    EXPECT_EQ(PlanSuits[0], kSpades);
    EXPECT_TRUE(PlanActiveF);

    // The same at six notrump: every rule that asks for a contract below
    // the six level passes, and no plan is made.
    Position slam = solidSpades;
    slam.Contract = "6t";
    EXPECT_EQ(FirstBlockLead(slam), "none");
    EXPECT_EQ(PlanSuits[0], 0);
    EXPECT_FALSE(PlanActiveF);
}
