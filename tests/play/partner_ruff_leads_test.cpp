// The defender's lead in the suit partner has shown out of: South declares
// four spades, North is the dummy, West won the last trick in hearts and is
// on lead with East out of hearts. Each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct RuffRow {
    const char* Name;
    const char* North;
    const char* West;
    const char* Played;
    i32 WestPlayed;        // cards West has played: the lead is to the next trick
    WideChar OpeningLeader;
    std::string Lead;      // the card led, "none" undecided
    i32 Avoid;             // AvoidSuit after the call
};

TEST(PartnerRuffLeadRules, RowsReachTheirRule)
{
    const RuffRow rows[] = {
        {"out of trumps, cash the master", "5.3..", ".A2..", "", 2, 'W', "HA", 0},
        {"the dummy can neither follow nor ruff: cash", "..5.5", "2.A2..", "", 2, 'W', "HA", 0},
        {"trick 2 over the dummy's queen: hold off", "5.Q3..", "2.A2..", "", 1, 'E', "none", kHearts},
        {"the king once the ace is gone", "5.QJT9876543..", "2.K2..", ".A..", 2, 'W', "HK", 0},
        {"the master while the dummy follows", "5.3..", "2.A2..", "", 2, 'W', "HA", 0},
        {"give partner the ruff", "5.Q3..", "2.J2..", "", 2, 'W', "H2", 0},
        {"the dummy ruffs: nothing", "5...", "2.J2..", "", 2, 'W', "none", 0},
    };
    for (const RuffRow& r : rows) {
        SetTable({"4s", kSouth, {r.North, "...", "...", r.West}, r.Played, {}, kWest});
        SavedSeat = kWest;
        CardsPlayedBy(kWest) = r.WestPlayed;
        ShowedOutOf(kEast, kHearts) = true;
        LeadCard = TCardRec{};
        LeadCard.Suit = kHearts;
        LeadCard.Rank = kAce;
        LeadCard.Seat = kWest;
        OpeningLd = TOpeningLdRec{};
        OpeningLd.Leader = r.OpeningLeader;
        OpeningLd.Suit = kHearts;
        AvoidSuit = 0;
        ChosenSuit = 0;
        ChosenCardIdx = 0;
        bool done = false;
        PartnerRuffLeadRules(done);
        EXPECT_EQ(ChosenLeadOf(kWest, done), r.Lead) << r.Name;
        EXPECT_EQ(AvoidSuit, r.Avoid) << r.Name;
        EXPECT_EQ(CurSuit, kHearts) << r.Name;
    }
}

} // namespace
