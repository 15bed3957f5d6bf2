// The common last step of the declaring side's lead chains: the card in
// the suit the caller chose. North declares four spades and is on lead
// after winning every trick so far; South is the dummy; the opponents
// still hold trumps.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    i32 Suit;  // the suit the caller chose
    const char* Want;
    i32 Finesse;  // FinesseSuit after the lead
};

std::string Lead(const Row& r, bool& done)
{
    NorthToLeadAfterAce("4s", 2, r.North, r.South, "JT9.KJT.KQJ.KQJ", 0, 4, true);
    SkipLongFitF = false;
    LongFitSuit = 0;
    FinesseSuit = 0;
    CurSuit = ChosenSuit = r.Suit;
    done = false;
    MoreExtraLdRules(done);
    return NorthChoice(done);
}

} // namespace

TEST(MoreExtraLeadCard, TheCardInTheCallersSuit)
{
    const Row rows[] = {
        {"nothing special: the top card", "AK32.K73.32.432", "654.854.54.5432", 2, "HK", 0},
        {"two equal top cards: the second", "AK32.KQ3.32.432", "654.854.54.5432", 2, "HQ", 2},
        {"toward partner's ace-queen: a low card, the finesse noted", "AK32.73.32.5432", "654.AQ4.54.5432", 2, "H3", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        bool done = false;
        EXPECT_EQ(Lead(r, done), r.Want);
        EXPECT_TRUE(done);
        EXPECT_EQ(FinesseSuit, r.Finesse);
    }
}

TEST(MoreExtraLeadCard, NoCardOfTheSuitLeadsNothing)
{
    bool done = false;
    EXPECT_EQ(Lead({"", "AK32..K32.5432", "654.AQ4.54.5432", 2, "", 0}, done), "none");
    EXPECT_FALSE(done);
}
