// The development-suit rules of the declaring side's notrump leads and the
// small finders they use, on fixed positions. Three notrump by South, North
// the dummy; the opponents' cards are only those played.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/counting.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/trick_one_tests.h"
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
    i32 Dev = 0;                  // the development suit
    const char* Contract = "3t";
    i32 Trick = 2;
};

void SetPosition(const Position& p)
{
    NTDefencePos d{{p.Hands[0], p.Hands[1], p.Hands[2], p.Hands[3]}, p.Played, p.LastTrick, p.Leader, p.Trick};
    d.Contract = p.Contract;
    SetNTDefence(d);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s : p.MarkedLong) {
        LongSuitMarksNS.Suits[s].Marked = true;
        LongSuitMarksNS.Suits[s].LongSeat = p.Leader;
    }
    SuitPlanSet = false;
    PlanLeadF = false;
    DevSuit = p.Dev;
    NTLdSuitNote = 0;
    TrickMargin = 0;
    LongFitSuit = 0;
    SuitMemo = 0;
    WinnerMemo = TWinnerMemoRec{};
    ChosenSuit = 0;
    ChosenCardIdx = 0;
}

std::string BlockLead(const Position& p, bool* done = nullptr)
{
    SetPosition(p);
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    bool Done = false;
    NTDeclDevSuitBlockRules(Done, f);
    if (done) *done = Done;
    return ChosenLeadOf(p.Leader, Done);
}

const Trick1 kDiamondTrick{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};

} // namespace

// The finders the block uses: the suit each names, 0 when none qualifies.
TEST(NTDeclDevSuitBlock, Finders)
{
    struct Case {
        const char* Name;
        Position Pos;
        bool (*Find)();
        i32 Want;
    } cases[] = {
        {"partner's A-x over CurSeat's Q-J-T-x, the king out",
         {{"A3.Q65.7654.654", "", "QJT2.K32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}},
         FindPartnerAceTenThirdSuit,
         kSpades},
        {"the ten second, not third: none",
         {{"A3.Q65.7654.654", "", "QT32.K32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}},
         FindPartnerAceTenThirdSuit,
         0},
        {"the king played: none",
         {{"A3.Q65.7654.654", "", "QJT2.K32.32.K32", ""}, "K...A875", kDiamondTrick, 3, {}},
         FindPartnerAceTenThirdSuit,
         0},
        {"partner's king heads a suit and partner holds no ace",
         {{"Q3.K65.7654.654", "", "A542.Q32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}},
         FindPartnerKingSuitNoAces,
         kHearts},
        {"partner holds an ace: none",
         {{"Q3.K65.7654.A54", "", "A542.Q32.32.632", ""}, "...A875", kDiamondTrick, 3, {}},
         FindPartnerKingSuitNoAces,
         0},
        {"nine hearts between the hands with the ace and king dealt",
         {{"32.K6543.765.65", "", "A54.AQ32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}},
         FindNineCardSuitWithTops,
         kHearts},
        {"eight hearts only: none",
         {{"32.K654.7654.65", "", "A54.AQ32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}},
         FindNineCardSuitWithTops,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetPosition(c.Pos);
        CurSuit = kDiamonds;
        const bool found = c.Find();
        EXPECT_EQ(found, c.Want != 0);
        if (c.Want != 0) {
            EXPECT_EQ(ChosenSuit, c.Want);
        }
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// The suit CurSeat holds as the side's marked long suit; none when it holds
// a suit that is not so marked.
TEST(NTDeclDevSuitBlock, LongSuitBySeatMarks)
{
    struct Case {
        const char* Name;
        const char* South;
        std::vector<i32> Marked;
        i32 Want;
    } cases[] = {
        {"clubs only, marked long", "..AKJT932.", {kClubs}, kClubs},
        {"diamonds held and unmarked: none", "..AKJT932.K", {kClubs}, 0},
        {"two marked suits without the master: the lower-numbered", "..J98.KQ9", {kDiamonds, kClubs}, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Position p{{"A3.Q65.7654.65", "", c.South, ""}, "...A875", kDiamondTrick, 3, c.Marked};
        SetPosition(p);
        CurSuit = kDiamonds;
        EXPECT_EQ(PickLongSuitBySeatMarks(), c.Want);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

// The block's rules, each case decided by the rule it names.
TEST(NTDeclDevSuitBlock, Rules)
{
    struct Case {
        const char* Name;
        Position Pos;
        const char* Want;
    } cases[] = {
        {"partner's A-x over CurSeat's Q-J-T-x: CurSeat's top card",
         {{"A3.765.7654.654", "", "QJT2.K32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}, kHearts},
         "SQ"},
        {"the queen third under partner's K-J-x in the untouched development suit",
         {{"76.KJ2.7654.6543", "", "A54.Q43.32.KQ32", ""}, "...A875", kDiamondTrick, 3, {}, kHearts},
         "HQ"},
        {"no development suit: the development rules stay silent",
         {{"76.KJ2.7654.6543", "", "A54.Q43.32.KQ32", ""}, "...A875", kDiamondTrick, 3, {}, 0},
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockLead(c.Pos), c.Want);
    }
}

// A hand-over past this block leaves it silent.
TEST(NTDeclDevSuitBlock, HandOverPassesOver)
{
    const Position p{{"A3.765.7654.654", "", "QJT2.K32.32.K32", ""}, "...A875", kDiamondTrick, 3, {}, kHearts};
    SetPosition(p);
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    f.Resume = TNTDeclResume::TenaceBlock;
    bool Done = false;
    NTDeclDevSuitBlockRules(Done, f);
    EXPECT_FALSE(Done);
}
