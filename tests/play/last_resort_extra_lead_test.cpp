// The declaring side's extra last-resort leads in a suit contract, called
// directly: South declares and is on lead at trick 4, North the dummy, the
// side's long fit derived as the lead dispatcher derives it. Hands read
// spades, hearts, clubs, diamonds.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Case {
    const char* Name;
    const char* Contract;
    const char* South;
    const char* North;
    i32 LongNT;  // the side's notrump long suit
    const char* Want;
};

std::string ExtraLead(const Case& c, i32& curSuitAfter, i32 savedSeat = kSouth)
{
    SouthLeadsAsDeclarer(c.Contract, c.South, c.North, "", 2);
    for (i32 seat = 1; seat <= 4; ++seat) CardsPlayedBy(seat) = 3;
    PlayCounts.TricksNS = 3;
    SavedSeat = savedSeat;
    PlanSuits = {};
    LeadPlan = TLeadPlanRec{};
    TrickMargin = 0;
    LeadCard.Suit = kClubs;
    LongFitSuit = LongestCountedFitSuit();
    LongSuitNT = c.LongNT;
    CurSuit = kClubs;
    bool done = false;
    LastResortLeadExtraRules(done);
    curSuitAfter = CurSuit;
    return ChosenLeadOf(kSouth, done);
}

} // namespace

TEST(LastResortExtraLeads, RulesInOrder)
{
    const Case cases[] = {
        {"the long fit in hearts, not the notrump long suit: its top card", "4s", "A2.KJ432.432.432",
         "K543.Q765.765.65", 0, "HK"},
        {"the long fit is trumps and the notrump long suit: not led from the top", "4s", "AJ432.K2.432.432",
         "KQ765.543.765.65", kSpades, "!SA"},
        {"the longest suit over partner's small cards, the long fit in partner's hand: its top", "4s",
         "A2..KJ5432.65432", "K5.QJT98765.76.", 0, "CK"},
        {"nothing else fits: the card of the discard choice", "4s", "..65432.65432", "KQJ5432.QJT987..", 0, "D2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        i32 after = 0;
        const std::string got = ExtraLead(c, after);
        if (c.Want[0] == '!')
            EXPECT_NE(got, std::string(c.Want + 1));
        else
            EXPECT_EQ(got, c.Want);
        EXPECT_EQ(after, kClubs) << "CurSuit as on entry";
    }
}

// A seat left in SavedSeat by an earlier routine: the highest-top chooser
// plays for that seat, so its choice is not taken, and the lead stays South's.
TEST(LastResortExtraLeads, SavedSeatOfAnotherSeat)
{
    const Case c{"nothing else fits", "4s", "..65432.65432", "KQJ5432.QJT987..", 0, "D2"};
    i32 after = 0;
    EXPECT_EQ(ExtraLead(c, after, kNorth), "D2");
    EXPECT_EQ(CurSeat, kSouth);
}
