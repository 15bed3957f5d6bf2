// The notrump lead routine through the lead dispatcher: its trick-2 note of
// a suit to avoid for both sides, the declaring side handed on, and the
// defenders' first rules (lead-directing doubles, trick 2, partner's
// opening lead) on fixed positions. Three notrump by South, North the dummy.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr const char* kDummyHand = "QJ9.AK2.AK32.K3";  // dummy after trick 1, clubs its long suit
constexpr const char* kDeclarerHand = "K83.QJ3.QJ5.AQJ";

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

} // namespace

// East won West's opening spade with the ace; the rule named decides.
TEST(NTLeadDispatch, DefendersAtTrickTwo)
{
    struct Case {
        const char* Name;
        const char* Opening;  // West's lead
        const char* East;     // after trick 1
        bool LeadDirected;    // partner's lead-directing double of hearts
        const char* Want;
    } cases[] = {
        {"partner's honour lead: the top of a doubleton", "SK", "T4.8765.876.543", false, "ST"},
        {"partner's honour lead: low from three below the jack", "SK", "T54.876.876.432", false, "S4"},
        {"partner's honour lead: the top of a higher holding", "SK", "Q54.876.876.432", false, "SQ"},
        {"the suit of partner's lead-directing double", "S5", "4.K876.876.5432", true, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{kDummyHand, c.East, kDeclarerHand, "T762.T94.T94.T9"}, "A532", {{4, c.Opening}, {1, "S2"}, {2, "SA"}, {3, "S3"}}, 2});
        if (c.LeadDirected) {
            LeadDirDbl = true;
            LeadDirDblBid.Suit = kHearts;
            PlanSuits[1] = kHearts;
        }
        const Lead l = LeadOf(2);
        EXPECT_FALSE(l.Closing);
        EXPECT_EQ(l.Card, c.Want);
    }
}

// After a jack lead won by the ace at trick 1, the seat on lead notes the
// suit to avoid unless it is a defender holding the king on top there.
TEST(NTLeadDispatch, AvoidSuitNoteAfterJackLead)
{
    struct Case {
        const char* Name;
        i32 Leader;
        const char* East;
        const char* South;
        i32 WantAvoid;
    } cases[] = {
        {"a defender without the king notes it", 2, "Q54.876.876.432", kDeclarerHand, kSpades},
        {"a defender with the king on top does not", 2, "K54.876.876.432", "Q83.QJ3.QJ5.AQJ", 0},
        {"the declarer notes it", 3, "Q54.876.876.432", "K83.QJ3.QJ5.AQJ", kSpades},
        // Won by the dummy's ace: the dummy on lead never notes it.
        {"the dummy does not", 1, "Q54.876.876.432", "K83.QJ3.QJ5.AQJ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{kDummyHand, c.East, c.South, "T762.T94.T94.T9"},
                      "AJ32",
                      c.Leader == 1   ? std::vector<std::pair<i32, const char*>>{{4, "SJ"}, {1, "SA"}, {2, "S2"}, {3, "S3"}}
                      : c.Leader == 2 ? std::vector<std::pair<i32, const char*>>{{4, "SJ"}, {1, "S2"}, {2, "SA"}, {3, "S3"}}
                                      : std::vector<std::pair<i32, const char*>>{{4, "SJ"}, {1, "S2"}, {2, "S3"}, {3, "SA"}},
                      c.Leader});
        LeadOf(c.Leader);
        EXPECT_EQ(AvoidSuit, c.WantAvoid);
    }
}

// The declaring side goes to its own rules, not the defenders': nothing of
// the defenders' decides for South. Its own rules now decide here: low from
// Q-J-5 toward dummy's A-K-3-2, the fresh seven-card fit it sets up.
TEST(NTLeadDispatch, DeclaringSideSkipsTheDefendersRules)
{
    SetNTDefence({{kDummyHand, "T54.876.876.432", "4.QJ3.QJ5.AQJT9", "T762.T94.T94.T9"},
                  "AK32",
                  {{4, "SK"}, {1, "S2"}, {2, "S3"}, {3, "SA"}},
                  3});
    const Lead l = LeadOf(3);
    EXPECT_FALSE(l.Closing);
    EXPECT_EQ(l.Card, "C5");
}

// Rules that look at the whole table at trick 2: the king under dummy's
// bare side-suit ace at a slam (it replaces whatever came before), and a
// low card of the leader's long suit after partner's jack lead drew
// declarer's king under dummy's ace.
TEST(NTLeadDispatch, TrickTwoAgainstDummysHonours)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* Hands[4];
        const char* Played;
        std::vector<std::pair<i32, const char*>> Trick1;
        const char* Want;
    } cases[] = {
        {"the king under dummy's bare heart ace at a slam",
         "6t",
         {"KQJ2.A32.5432.3", "T9.K54.QJT.Q987", "A87.QJ9.AK.AKJT", "654.T876.976.654"},
         "A532",
         {{4, "D5"}, {1, "D2"}, {2, "DA"}, {3, "D3"}},
         "HK"},
        {"partner's jack drew declarer's king: low in the long suit",
         "3t",
         {"A97.A32.K32.KJ32", "Q4.T98.8765.Q98", "83.KQJ.AQJ4.AT54", "T652.7654.T9.76"},
         "KJ32",
         {{4, "SJ"}, {1, "S2"}, {2, "SK"}, {3, "S3"}},
         "C5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NTDefencePos p{{c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, c.Trick1, 2};
        p.Contract = c.Contract;
        SetNTDefence(p);
        const Lead l = LeadOf(2);
        EXPECT_FALSE(l.Closing);
        EXPECT_EQ(l.Card, c.Want);
    }
}
