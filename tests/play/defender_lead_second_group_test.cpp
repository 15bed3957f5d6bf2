// The second group of the defender's lead at trick 2 of four hearts by South
// (North the dummy), through the lead dispatcher: West led the ace of spades
// and won it while the dummy showed out, so a further spade would be ruffed.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct RuffedSuitRow {
    const char* Name;
    const char* East;     // held now
    const char* South;
    const char* Played;
    const char* PartnersCard;
    const char* Want;     // the card led; "!X" when the lead must not be of suit X
};

std::string LeadOfWest(const RuffedSuitRow& r)
{
    SetNTDefence({{".T764.AKQ95.K72", r.East, r.South, "9732.J5.843.T64"}, r.Played,
                  {{4, "SA"}, {1, "C2"}, {2, r.PartnersCard}, {3, "S4"}}, kWest, 2, "4h"});
    SetDealtHandSHCD(kWest, "A9732.J5.843.T64");
    // The dummy's club to trick 1 showed it out of spades.
    ShowedOutOf(kNorth, kSpades) = true;
    SeatToPlay(kWest);
    ClearDefenceSuitSlots();
    TransferDoneF = false;
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(kWest, decided);
}

} // namespace

TEST(DefenderLeadSecondGroup, SuitRuffedByDummy)
{
    const RuffedSuitRow rows[] = {
        {"partner's eight asks for more: a low spade for the ruff", "KQJ.32.JT7.J985", "T65.AKQ98.6.AQ3", "A84..2.", "S8", "S2"},
        {"partner's five does not: spades are avoided", "KQJ.32.JT7.J985", "T86.AKQ98.6.AQ3", "A54..2.", "S5", "!S"},
    };
    for (const RuffedSuitRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const std::string got = LeadOfWest(r);
        const std::string want = r.Want;
        if (want[0] != '!') EXPECT_EQ(got, want);
        else EXPECT_NE(got.substr(0, 1), want.substr(1));
    }
    EXPECT_EQ(AvoidSuit, kSpades);
}
