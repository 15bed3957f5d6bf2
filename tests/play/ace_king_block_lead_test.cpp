// The second half's entries to partner, suits for partner to ruff and the
// ace-king block, called directly with the entry facts the second half takes. South
// declares spades and is on lead; North is the dummy; the cards gone are
// East's.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/ace_king_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/second_half_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Plans = BlockPlans;

class AceKingBlockTest : public SecondHalfBlockTest {
protected:
    std::string BlockLead() { return LeadOf(PartnerEntriesRuffSuitsAceKing); }
};

} // namespace

TEST_F(AceKingBlockTest, EachRuleOnItsHolding)
{
    const Plans none{};
    struct Case {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        const char* Expected;
        DrawStep Step;
    } cases[] = {
        // A suit partner can ruff, the side lacking its master: the chain
        // ends with the lead.
        {"low heart for partner's ruffs", "4s", "8765.65432.A2.43", "5432..76543.7654", "", "H2", DrawStep::Return},
        {"partner's five trumps outnumber the hearts", "4s", "8765.65432.A2.43", "T5432..7654.7654", "", "none", DrawStep::Next},
        // The A-K-Q suit: its top, or nothing while partner's singleton
        // below it could ruff.
        {"A-K-Q of hearts: the ace", "4s", "8765.AKQ2.432.43", "432.543.765.7652", "", "HA", DrawStep::Next},
        {"partner's bare heart below, partner's trumps: kept", "4s", ".AKQ2.432.5432", "5432.5.765.7654", "AKQJT98", "none", DrawStep::Next},
        {"partner's two hearts: the ace", "4s", ".AKQ2.432.5432", "5432.54.765.765", "AKQJT98", "HA", DrawStep::Next},
        // The A-K suit in a game: the top, or low to partner's Q-x.
        {"A-K of hearts in game: the ace", "4s", "8765.AK32.432.43", "432.54.765.76532", "", "HA", DrawStep::Next},
        {"partner's Q-x: low heart", "4s", "8765.AK32.432.43", "432.Q4.765.76532", "", "H2", DrawStep::Next},
        // Ace-queen opposite the king.
        {"the king opposite A-Q-x: the king", "4s", "8765.K32.432.432", "432.AQ4.765.7652", "", "HK", DrawStep::Next},
        {"K-x-x opposite bare A-Q: nothing", "4s", "8765.K32.432.432", "432.AQ.765.76542", "", "none", DrawStep::Next},
        // Partner's A-Q after the king fell.
        {"low toward partner's A-Q, the king gone", "4s", "8765.432.432.432", "432.AQ4.765.7652", "..K", "none", DrawStep::Next},
        {"low toward partner's A-Q, the heart king gone", "4s", "8765.432.432.432", "432.AQ4.765.7652", ".K", "H2", DrawStep::Next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead(c.Call, c.South, c.North, c.Played, none);
        EXPECT_EQ(BlockLead(), c.Expected);
        EXPECT_EQ(step_, c.Step);
    }
}

TEST_F(AceKingBlockTest, SideSuitFinesseForgottenUnlessTheTrumpsAreTheTenace)
{
    // Partner's A-J-10-x of hearts: the side-suit finesse is dropped.
    SouthOnLead("4s", "8765.432.432.432", "432.AJT5.765.765", "", {});
    FinesseSuit = kHearts;
    BlockLead();
    EXPECT_EQ(FinesseSuit, 0);

    // Partner's A-J-10 of trumps: the low trump toward it keeps the plan.
    SouthOnLead("4s", "8765.432.432.432", "AJT2.765.765.765", "", {});
    EXPECT_EQ(BlockLead(), "S5");
    EXPECT_EQ(FinesseSuit, kSpades);
    EXPECT_EQ(step_, DrawStep::Return);
}

TEST_F(AceKingBlockTest, SuitForPartnersRuffs)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Want;
    } cases[] = {
        {"five low hearts, partner void with four trumps", "8765.65432.A2.43", "5432..76543.7654", kHearts},
        {"partner's five trumps", "8765.65432.A2.43", "T5432..7654.7654", 0},
        {"the leader holds the heart ace", "8765.A5432.A2.43", "5432..76543.7654", 0},
        {"partner's heart: six between the hands", "8765.65432.A2.43", "5432.7.7654.7654", 0},
        {"the leader's one trump, three short of partner's four", "8.65432.A2.432", "5432..76543.7654", 0},
        {"the leader's two trumps, two short of partner's four", "87.65432.A2.43", "5432..76543.7654", kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthOnLead("4s", c.South, c.North, "", {});
        CurSuit = kClubs;
        ChosenSuit = 0;
        EXPECT_EQ(FindSuitForPartnerRuffs() ? ChosenSuit : 0, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
