// The defender's lead at trick 2 of four hearts by South (North the dummy),
// through the lead dispatcher: West made the opening lead in spades and won
// it, and each row reaches the first rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct RoutineRow {
    const char* Name;
    const char* North;       // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;              // trick 1, West first
    const char* Want;        // the card led; "!XY" when the lead must not be XY, "!X" not of suit X
    bool Reverse = false;    // reverse signals
    bool Basic = false;      // the Basic level in place of the Advanced
};

void SetReverseSignals(bool on) { ConvCards.RevSignF = ConvCards.EnemyRevSignF = on ? 1 : 0; }

std::string LeadOfWest(const RoutineRow& r)
{
    SetNTDefence({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, 2, "4h"});
    // The leader's dealt hand holds the card it led to trick 1.
    SetDealtHandSHCD(kWest, r.WestDealt);
    SeatToPlay(kWest);
    ClearDefenceSuitSlots();
    SetReverseSignals(r.Reverse);
    TransferDoneF = false;
    Prefs.Basic = r.Basic ? 1 : 0;
    Prefs.Advanced = r.Basic ? 0 : 1;
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(kWest, decided);
}

void Check(const RoutineRow& r)
{
    SCOPED_TRACE(r.Name);
    const std::string got = LeadOfWest(r);
    const std::string want = r.Want;
    if (want[0] != '!') EXPECT_EQ(got, want);
    else if (want.size() == 2) EXPECT_NE(got.substr(0, 1), want.substr(1));
    else EXPECT_NE(got, want.substr(1));
    SetReverseSignals(false);
}

// West led the king of spades from K-Q-7-3; partner's nine encourages.
constexpr const char* kKingLeadPlayed = "K964...";
const Trick kKingLead = {{4, "SK"}, {1, "S4"}, {2, "S9"}, {3, "S6"}};

} // namespace

TEST(DefenderLeadRoutine, KingLeadHeld)
{
    const RoutineRow rows[] = {
        {"the dummy's long clubs and a trump over its ten: the jack of trumps", "85.T7.AKQ95.K72",
         "JT2.43.JT7.J985", "A.AKQ986.62.AQ3", "Q73.J52.843.T64", "KQ73.J52.843.T64", kKingLeadPlayed, kKingLead,
         "HJ"},
        {"no trump over the dummy's: partner's nine encourages, the low spade", "85.T7.AKQ95.K72",
         "JT2.43.JT7.J985", "A.AKQJ86.62.AQ3", "Q73.952.843.T64", "KQ73.952.843.T64", kKingLeadPlayed, kKingLead,
         "S3"},
        {"at the Basic level the trump switch is not tried: the low spade", "85.T7.AKQ95.K72",
         "JT2.43.JT7.J985", "A.AKQ986.62.AQ3", "Q73.J52.843.T64", "KQ73.J52.843.T64", kKingLeadPlayed, kKingLead,
         "S3", false, true},
        {"with reverse signals the nine discourages: the spade only from the last rules, low through the dummy's "
         "small spades",
         "85.T7.AKQ95.K72", "JT2.43.JT7.J985", "A.AKQJ86.62.AQ3", "Q73.952.843.T64", "KQ73.952.843.T64",
         kKingLeadPlayed, kKingLead, "S3", true},
    };
    for (const RoutineRow& r : rows) Check(r);
}

// West's jack lead held under the dummy's queen: go on with the ten.
TEST(DefenderLeadRoutine, HonourLeadUnderDummy)
{
    const RoutineRow rows[] = {
        {"jack held under the dummy's queen: the ten", "Q8.T7.AKQ95.K72", "75.43.JT76.J985", "AK.AKQJ86.2.AQ3",
         "T96.952.843.T64", "JT96.952.843.T64", "J432...", {{4, "SJ"}, {1, "S3"}, {2, "S2"}, {3, "S4"}}, "ST"},
    };
    for (const RoutineRow& r : rows) Check(r);
}

// West's ace lead, partner's two discouraging, K-8-4 left over the dummy's 9-5.
TEST(DefenderLeadRoutine, AceLeadDiscouraged)
{
    const Trick aceLead = {{4, "SA"}, {1, "S3"}, {2, "S2"}, {3, "S6"}};
    const RoutineRow rows[] = {
        {"a strong dummy: cash the king", "95.T7.AKQ95.AK7", "QJ7.43.JT7.J985", "T.AKQJ86.62.Q32",
         "K84.952.843.T64", "AK84.952.843.T64", "A632...", aceLead, "SK"},
        {"both hands weak: the king is kept and spades left alone", "95.T7.AKQ95.K72", "QJ7.43.JT7.J985",
         "T.AKQJ86.62.AQ3", "K84.952.843.T64", "AK84.952.843.T64", "A632...", aceLead, "!S"},
    };
    for (const RoutineRow& r : rows) Check(r);
}

// Partner's two of diamonds, won by West's king: the return is provisional,
// its card the lowest or, on West's unmarked plan in the suit, the top one;
// later groups of the routine then decide that same card.
TEST(DefenderLeadRoutine, PartnersLowLeadReturned)
{
    struct Case {
        const char* Name;
        bool Plan;  // West's unmarked plan in diamonds
        i32 WantSlot;
        bool WantDone;
    } cases[] = {
        {"no plan: the lowest diamond", false, 3, true},
        {"West's unmarked plan in diamonds: the top one", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetNTDefence({{"K85.T7.AKQ95.J7", "JT2.43.JT76.Q95", "A64.AKQ986.2.A3", "Q73.J52.843.864"}, "...K532",
                      {{2, "D2"}, {3, "D5"}, {4, "DK"}, {1, "D3"}}, kWest, 2, "4h"});
        SetDealtHandSHCD(kWest, "Q73.J52.843.K864");
        SeatToPlay(kWest);
        ClearDefenceSuitSlots();
        TransferDoneF = false;
        if (c.Plan) {
            LeadPlan.DefSeat = kWest;
            LeadPlan.DefSuit = kDiamonds;
            LeadPlan.DefMark = false;
        }
        CurSuit = LeadCard.Suit;
        bool done = true;
        DefenderLeadRules(done);
        EXPECT_EQ(done, c.WantDone);
        EXPECT_EQ(ChosenSuit, kDiamonds);
        EXPECT_EQ(ChosenCardIdx, c.WantSlot);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}
