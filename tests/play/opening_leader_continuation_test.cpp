// The opening leader's side after trick 1, called directly the way the
// defender's lead routine calls it: four hearts by South (North the dummy),
// West on lead at trick 2. Each row is decided by the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void SetReverseSignals(bool on) { ConvCards.RevSignF = ConvCards.EnemyRevSignF = on ? 1 : 0; }

std::string Continuation()
{
    bool Done = false;
    OpeningLeaderContinuationRules(Done);
    return Done ? ChosenLeadOf(kWest, true) : "";
}

// West led the ace of spades, partner played the three; the dummy holds
// A-2 of clubs.
void SetAfterOwnAce()
{
    SetDefenderLead({{"QT.KJ5.A2.KJT84", "862.76.KQT7.952", "KJ.AQT98.543.A6", "54.432.J986.Q73"}, "A973...",
                     {{kWest, "SA"}, {kNorth, "S9"}, {kEast, "S3"}, {kSouth, "S7"}}, kWest, 2, "4h"},
                    "A54.432.J986.Q73");
}

// Partner led the two of spades and West's king won; West keeps the ace.
void SetAfterPartnersTwo()
{
    SetDefenderLead({{"QT.KJ5.A62.KJT8", "87.76.KQT7.9654", "J6.AT984.543.A2", "A54.Q32.J98.Q73"}, "K932...",
                     {{kEast, "S2"}, {kSouth, "S3"}, {kWest, "SK"}, {kNorth, "S9"}}, kWest, 2, "4h"},
                    "AK54.Q32.J98.Q73");
}

} // namespace

// Partner's three on West's ace discourages without reverse signals: West
// leads low to the dummy's ace doubleton; with reverse signals the three
// encourages and nothing is decided here.
TEST(OpeningLeaderContinuation, DiscouragedAceLeadSwitchesUnderDummysAce)
{
    SetReverseSignals(false);
    SetAfterOwnAce();
    EXPECT_EQ(Continuation(), "C6");
    SetReverseSignals(true);
    SetAfterOwnAce();
    EXPECT_EQ(Continuation(), "");
    SetReverseSignals(false);
}

// After partner's two: West's master of spades is cashed, unless spades are
// the suit to avoid, when the group ends undecided.
TEST(OpeningLeaderContinuation, MasterAfterPartnersTwo)
{
    SetAfterPartnersTwo();
    EXPECT_EQ(Continuation(), "SA");
    SetAfterPartnersTwo();
    AvoidSuit = kSpades;
    EXPECT_EQ(Continuation(), "");
}
