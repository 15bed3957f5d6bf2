// The trump lead rules after the first ones, called directly with the
// values the chain takes on entry. North declares four spades and leads
// after winning the last trick with the ace of clubs; South is the dummy
// and holds the top trump, so North has no trump over the dummy's.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/trump_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

TTrumpLeadFacts TrumpLeadFactsNow()
{
    TTrumpLeadFacts f;
    f.Partner = PartnerSeat();
    f.Trumps = DealState.TrumpSuit;
    CurSuit = f.Trumps;
    f.IsDecl = IsDeclarer();
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.Played = CardsPlayedByCurSeat();
    return f;
}

} // namespace

// The declarer's three touching low trumps under split top trumps lead the
// highest of the three, two slots above the lowest; without the run, eight
// trumps under partner's higher honour bring the top trump; with nine, the
// declarer's fallback leads the lowest.
TEST(TrumpLeadLaterRules, DeclarersLowSequenceAndFallbacks)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"K-10-9-8: the ten", "KT98.432.5432.32", "AQ32.765.876.654", "ST"},
        {"K-J-9-8, eight trumps: the king", "KJ98.432.5432.32", "AQ32.765.876.654", "SK"},
        {"K-J-9-8, nine trumps: the eight", "KJ98.432.5432.32", "AQ765.76.876.654", "S8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 3, c.North, c.South, "...", 0, kClubs, false);
        TTrumpLeadFacts f = TrumpLeadFactsNow();
        bool done = false;
        EXPECT_TRUE(TrumpLeadLaterRules(done, f));
        EXPECT_EQ(NorthChoice(done), c.Want);
    }
}

// Nine trumps, partner's ace, the leader's queen, the king out: with the
// jack ours the queen leads as a finesse for the king; with the jack out the
// declarer's low trump leads instead.
TEST(TrumpLeadLaterRules, QueenFinesseForTheKing)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Want;
        i32 Finesse;
    } cases[] = {
        {"the jack in partner's hand", "AJ9876.76.87.654", "SQ", kSpades},
        {"the jack out", "AT9876.76.87.654", "S2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLeadAfterAce("4s", 3, "Q32.5432.5432.32", c.South, "...", 0, kClubs, false);
        TTrumpLeadFacts f = TrumpLeadFactsNow();
        bool done = false;
        EXPECT_TRUE(TrumpLeadLaterRules(done, f));
        EXPECT_EQ(NorthChoice(done), c.Want);
        EXPECT_EQ(FinesseSuit, c.Finesse);
    }
}
