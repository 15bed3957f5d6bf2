// The defenders' notrump leads around the side's long suit, through the
// lead dispatcher on fixed positions: each case is decided by the rule it
// names. South declares, North is the dummy, East or West on lead.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Lead {
    std::string Card;
    bool Closing = true;
};

Lead LeadOf(i32 seat)
{
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return {ChosenLeadOf(seat, decided), closing};
}

using Trick = std::vector<std::pair<i32, const char*>>;

struct Case {
    const char* Name;
    const char* Contract;
    const char* Hands[4];  // N, E, S, W now
    const char* Played;
    Trick Last;            // the last trick, in the order played
    i32 Leader;
    i32 TrickNo;
    std::pair<i32, const char*> Opening;
    const char* Want;
};

void RunCase(const Case& c)
{
    SCOPED_TRACE(c.Name);
    NTDefencePos p{{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, c.Leader, c.TrickNo};
    p.Contract = c.Contract;
    SetNTDefence(p, c.Opening);
    const Lead l = LeadOf(c.Leader);
    EXPECT_FALSE(l.Closing);
    EXPECT_EQ(l.Card, c.Want);
}

// Trick 4: East won the diamond queen; the heart ace has gone.
constexpr const char* kDummyAfter3 = "AKQ2.J65.QJ7.";
constexpr const char* kDeclAfter3 = "JT9.T8.T9.AKJ";
constexpr const char* kWestAfter3 = "8765.7.8.8765";
constexpr const char* kPlayed = ".A432.A652.Q432";
const Trick kDiamondQueen = {{1, "D3"}, {2, "DQ"}, {3, "D2"}, {4, "D4"}};

} // namespace

// The late rules after the long-suit block: the king of a suit whose ace is
// gone at a slam, and a master over dummy's singleton.
TEST(NTDefenceLongSuitRules, LateCashOuts)
{
    const Case cases[] = {
        {"a slam: the king-queen whose ace has gone", "6t", {kDummyAfter3, "43.KQ9.K43.T9", kDeclAfter3, kWestAfter3}, kPlayed, kDiamondQueen, 2, 4,
         {4, "C2"}, "HK"},
        {"dummy's singleton: the leader's master there", "3t", {"AKQ2.J.QJ7.65", "43.KQ9.K43.T9", kDeclAfter3, "8765.765.8.87"}, kPlayed,
         kDiamondQueen, 2, 4, {4, "C2"}, "HK"},
    };
    for (const Case& c : cases) RunCase(c);
}


// The same late rules called directly, with the entry values loaded by
// hand, so that no other group can decide first.
TEST(NTDefenceLongSuitRules, LateCashOutsDecideInTheGroup)
{
    const Case cases[] = {
        {"a slam: the king-queen whose ace has gone", "6t", {kDummyAfter3, "43.KQ9.K43.T9", kDeclAfter3, kWestAfter3}, kPlayed,
         kDiamondQueen, 2, 4, {4, "C2"}, "HK"},
        {"dummy's singleton: the leader's master there", "3t", {"AKQ2.J.QJ7.65", "43.KQ9.K43.T9", kDeclAfter3, "8765.765.8.87"},
         kPlayed, kDiamondQueen, 2, 4, {4, "C2"}, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NTDefencePos p{{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Last, c.Leader, c.TrickNo};
        p.Contract = c.Contract;
        SetNTDefence(p, c.Opening);
        CurSeat = BidSeat = SavedSeat = c.Leader;
        CurSuit = LeadCard.Suit;
        TNTLeadFrame f;
        f.PrevSuit = LeadCard.Suit;
        f.CardsPlayed = c.TrickNo - 1;
        f.Dummy = kNorth;
        f.Partner = kWest;
        f.IsDefender = true;
        f.DeclLetter = 'S';
        bool done = false;
        NTDefenceLongSuitRules(done, f);
        ASSERT_TRUE(done);
        EXPECT_EQ(ChosenLeadOf(c.Leader, done), c.Want);
    }
}
