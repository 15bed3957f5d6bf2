// The first group's later rules of the defender's lead at trick 2 of four
// hearts by South (North the dummy), through the lead dispatcher: West made
// the opening lead in spades and won it; each row reaches the rule it names.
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

using Trick = std::vector<std::pair<i32, const char*>>;

struct LaterRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // trick 1, West first
    const char* Want;   // the card led; "!XY" when the lead must not be XY
    bool Reverse = false;
};

void SetReverseSignals(bool on) { ConvCards.RevSignF = ConvCards.EnemyRevSignF = on ? 1 : 0; }

std::string LeadOfWest(const LaterRow& r)
{
    SetNTDefence({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, 2, "4h"});
    SetDealtHandSHCD(kWest, r.WestDealt);
    SeatToPlay(kWest);
    ClearDefenceSuitSlots();
    SetReverseSignals(r.Reverse);
    TransferDoneF = false;
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    SetReverseSignals(false);
    return ChosenLeadOf(kWest, decided);
}

void Check(const LaterRow& r)
{
    SCOPED_TRACE(r.Name);
    const std::string got = LeadOfWest(r);
    const std::string want = r.Want;
    if (want[0] != '!') EXPECT_EQ(got, want);
    else EXPECT_NE(got, want.substr(1));
}

// The dummy's 8-5 of spades and its singleton diamond; the trumps with South.
constexpr const char* kDummyNow = "85.T76.AKQ952.K";
constexpr const char* kDeclarerNow = "Q.AKQ98.6.AQ732";

} // namespace

// West's ace lead from A-K-7-3 with partner's card to trick 1 deciding
// between going on with the king and the low card.
TEST(DefenderLeadFirstGroupLater, AceLeadContinued)
{
    const LaterRow rows[] = {
        {"partner's six, the second card seen below the seven: cash the king", kDummyNow, "JT9.43.JT7.J985", kDeclarerNow,
         "K73.J52.843.T64", "AK73.J52.843.T64", "A642...", {{4, "SA"}, {1, "S4"}, {2, "S6"}, {3, "S2"}}, "SK"},
        {"partner's nine over the dummy's low spades: the low card", kDummyNow, "JT6.43.JT7.J985", kDeclarerNow,
         "K73.J52.843.T64", "AK73.J52.843.T64", "A942...", {{4, "SA"}, {1, "S4"}, {2, "S9"}, {3, "S2"}}, "S3"},
        {"with reverse signals neither continuation is read: no king", kDummyNow, "JT9.43.JT7.J985", kDeclarerNow,
         "K73.J52.843.T64", "AK73.J52.843.T64", "A642...", {{4, "SA"}, {1, "S4"}, {2, "S6"}, {3, "S2"}}, "!SK",
         true},
    };
    for (const LaterRow& r : rows) Check(r);
}

// West's ace lead from A-K-Q-J: the king, and spades kept as West's unmarked plan.
TEST(DefenderLeadFirstGroupLater, JackThirdKeptAsPlan)
{
    const LaterRow r{"the jack third left: the king, spades planned", kDummyNow, "T92.43.JT7.J985",
                     "7.AKQ98.6.AQ732", "KQJ.J52.843.T64", "AKQJ.J52.843.T64", "A643...",
                     {{4, "SA"}, {1, "S4"}, {2, "S6"}, {3, "S3"}}, "SK"};
    Check(r);
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
    EXPECT_FALSE(LeadPlan.DefMark);
}
