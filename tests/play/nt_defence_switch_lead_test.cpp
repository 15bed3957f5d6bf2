// The defenders' last notrump lead rules, reached through the lead
// dispatcher when the notrump lead routine's earlier rules decide nothing.
// Three notrump by South, North the dummy, East on lead after winning the
// last trick; the cards not in the four hands have been played.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/state.h"
#include "core/seats.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/predicates.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* Hands[4];  // N, E, S, W now (spades.hearts.clubs.diamonds)
    std::vector<std::pair<i32, const char*>> Last;  // the last trick, East winning
    i32 TrickNo;
    std::pair<i32, const char*> Opening;  // the opening lead after trick 2
    const char* Want;                     // East's lead
    i32 Avoid = 0;                        // the suit East means to avoid
    i32 WantAvoid = -1;                   // AvoidSuit after the call, when checked
    i32 WantPlan = -1;                    // the defenders' planned suit after the call, when checked
    i32 WantDefSuit = -1;                 // the defenders' lead plan suit (partner to return it), when checked
    i32 LhoOut = 0;                       // a suit South has shown out of
};

// The row's position: "W" for West gives it every card not in the other
// hands nor the last trick; the cards in no hand have been played.
void SetPosition(const Row& r)
{
    std::vector<std::string> trick;
    for (const auto& c : r.Last) trick.push_back(c.second);
    const std::string west = std::string(r.Hands[3]) == "W" ? CardsLeftOver({r.Hands[0], r.Hands[1], r.Hands[2]}, trick)
                                                             : std::string(r.Hands[3]);
    const std::string played = CardsLeftOver({r.Hands[0], r.Hands[1], r.Hands[2], west}, {});
    SetNTDefence({{r.Hands[0], r.Hands[1], r.Hands[2], west.c_str()}, played.c_str(), r.Last, kEast, r.TrickNo},
                 r.Opening);
}

std::string Lead(const Row& r)
{
    SetPosition(r);
    AvoidSuit = r.Avoid;
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(kEast, decided);
}

// The group on its own, with the entry values the lead routine loads:
// East on lead, the dummy's present lengths counted, CurSuit on the last
// trick's suit.
std::string GroupLead(const Row& r, bool& decided)
{
    SetPosition(r);
    CurSeat = BidSeat = SavedSeat = kEast;
    BidLetter = SeatToLetter(kEast);
    for (i32 s = 1; s <= 4; ++s) CountedLenRef(s) = HeldCount(kNorth, s);
    AvoidSuit = r.Avoid;
    if (r.LhoOut != 0) ShowedOutOf(kSouth, r.LhoOut) = true;
    CurSuit = LeadCard.Suit;
    decided = false;
    DefNTLeadExtraRules(decided);
    return ChosenLeadOf(kEast, decided);
}

} // namespace

TEST(NTDefenceSwitchLeads, ThroughDummy)
{
    const Row rows[] = {
        {"two suits left, hearts avoided: low in the spades dummy tops", {"K2.4..", "5.76..", "A3.A..", "Q..3.3"},
         {{kWest, "D4"}, {kNorth, "D5"}, {kEast, "DA"}, {kSouth, "D6"}}, 11, {kWest, "C4"}, "S5", kHearts},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(Lead(r), r.Want);
    }
}

// Each row is decided by the rule its name gives, the earlier rules kept
// out of the way (the suit to avoid, no dummy suit strictly shortest).
TEST(NTDefenceSwitchLeads, GroupRules)
{
    using T = std::vector<std::pair<i32, const char*>>;
    const T diamondTrick = {{kWest, "D3"}, {kNorth, "D4"}, {kEast, "DQ"}, {kSouth, "D5"}};
    const Row rows[] = {
        {"J-10-9 over dummy's low spades: the jack", {"876.AK2.AK2.AK", "JT932.54.54.54", "A.QJT9.QJT9.QJ", "Q54.876.87.986"},
         {{kWest, "D7"}, {kNorth, "D3"}, {kEast, "DT"}, {kSouth, "D2"}}, 3, {kWest, "D7"}, "SJ"},
        {"dummy's shortest diamonds, the king of clubs played second: low club",
         {"K32.K32.75.4", "T54.T54.J93.T", "AQJ.AQJ.QT.AK", "9876.9876.84.QJ"},
         {{kWest, "C2"}, {kNorth, "C6"}, {kEast, "CA"}, {kSouth, "CK"}}, 4, {kWest, "H9"}, "C3"},
        {"dummy's shortest diamonds otherwise: the diamond", {"K32.K32.75.4", "T54.T54.J93.T", "AQJ.AQJ.KQ.AK",
         "9876.9876.T8.QJ"}, {{kWest, "C2"}, {kNorth, "C6"}, {kEast, "CA"}, {kSouth, "C4"}}, 4, {kWest, "H9"}, "DT"},
        {"an honour over dummy's low hearts: low", {"K2.43.K2.K2", "98.T65.98.98", "AQ.AK.AQ.AQ", "JT.QJ.JT.JT"},
         diamondTrick, 8, {kWest, "D3"}, "H5"},
        {"low into dummy's low hearts", {"K2.43.K2.K2", "98.765.98.98", "AQ.AK.AQ.AQ", "JT.QJ.JT.JT"}, diamondTrick, 8,
         {kWest, "D3"}, "H5"},
        {"a singleton master into dummy's low hearts", {"K2.43.K2.K2", "98.7.98.98", "AQ..AQ.AQ", "JT..JT.JT"},
         diamondTrick, 8, {kWest, "D3"}, "H7"},
        {"not a low singleton when dummy and the leader hold the rest", {"K2.84.K2.K2", "98.7.98.98", "AQ..AQ.AQ",
         "JT..JT.JT"}, diamondTrick, 8, {kWest, "D3"}, "none"},
        {"after the opening king, low in dummy's other low suit", {"65.AK2.AKQ2.876", "QJT9.543.543.54",
         "A7.QJT9.JT9.AKQ", "W"}, {{kEast, "SK"}, {kSouth, "S3"}, {kWest, "S2"}, {kNorth, "S4"}}, 2, {0, ""}, "D4",
         kSpades, 0, kSpades, kSpades},
        {"after an opening queen no switch", {"65.AK2.AKQ2.876", "KJT9.543.543.54", "A7.QJT9.JT9.AKQ", "W"},
         {{kEast, "SQ"}, {kSouth, "S3"}, {kWest, "S2"}, {kNorth, "S4"}}, 2, {0, ""}, "none", kSpades, kSpades, 0, 0},
        {"through dummy's singleton club", {"KQ2.KQ2.4.K932", "543.543.32.QJT", "A7.A7.AKQJT.A4", "JT.JT.98765.87"},
         {{kWest, "S6"}, {kNorth, "S8"}, {kEast, "S9"}, {kSouth, "H6"}}, 3, {kWest, "H9"}, "C2", kClubs},
        {"two suits, low in A when B is all seen", {"K2.4..", "5.76..", ".AQ.A.", "..K.KQ"},
         {{kWest, "D3"}, {kNorth, "D4"}, {kEast, "DA"}, {kSouth, "D5"}}, 11, {kWest, "C4"}, "H6", kHearts},
        {"a short unbid honour: its top", {"K2.K2.K2.K2", "543.Q5.543.5", "A6.A6.A6.A6", "QJT.JT9.QJT.QJT"},
         diamondTrick, 6, {kWest, "C4"}, "HQ"},
        {"back to partner's king lead where dummy is void", {".KQ2.KQ32.KQ32", "T53.543.65.654", "QJ.AJT.AJT9.AJ",
         "98764.9876.87."}, {{kSouth, "D9"}, {kWest, "D7"}, {kNorth, "D8"}, {kEast, "DT"}}, 3, {kWest, "SK"}, "S3",
         kSpades},
        {"the last suit's master over dummy's low cards: the top", {"K2.54..", ".A7..", "A3.K..", "Q..K.K"},
         diamondTrick, 11, {kWest, "C4"}, "HA"},
        {"the second card under dummy's master", {"A2.K2.K2.K2", "K98.543.54.5", "76.AQ.AQ.AQ", "543.JT9.JT9.JT9"},
         diamondTrick, 6, {kWest, "C4"}, "S9"},
        {"low behind dummy's club ace, the suit planned", {"K2.K2.A32.KQ32", "Q54.Q54.K54.54", "A76.A76.QJT.AJ",
         "JT98.JT98.9876.T"}, {{kWest, "D6"}, {kNorth, "D7"}, {kEast, "D9"}, {kSouth, "D8"}}, 3, {kWest, "H3"}, "C4", 0,
         -1, kClubs},
        {"through dummy's K-J after partner's low lead, South out", {"KJ6.KQ2.KQ3.K32", "Q53.543.654.654",
         ".AJT9.AJT9.AQJT", "A987.76.872.987"}, {{kWest, "S4"}, {kNorth, "S2"}, {kEast, "ST"}, {kSouth, "H8"}}, 2,
         {0, ""}, "S3", 0, -1, -1, -1, kSpades},
        {"two suits won low, neither topped: nothing", {"5.4.2.2", "QJ.KQ..", "A.A.A.A", "K.J.K.K"},
         {{kWest, "D3"}, {kNorth, "D4"}, {kEast, "DQ"}, {kSouth, "D5"}}, 10, {kWest, "C4"}, "none", kSpades},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        bool decided = false;
        const std::string got = GroupLead(r, decided);
        EXPECT_EQ(got, r.Want);
        if (!decided) {
            EXPECT_EQ(CurSuit, LeadCard.Suit);
        }
        if (r.WantAvoid >= 0) {
            EXPECT_EQ(AvoidSuit, r.WantAvoid);
        }
        if (r.WantPlan >= 0) {
            EXPECT_EQ(PlanSuits[1], r.WantPlan);
        }
        if (r.WantDefSuit >= 0) {
            EXPECT_EQ(LeadPlan.DefSuit, r.WantDefSuit);
            EXPECT_EQ(LeadPlan.DefSeat, r.WantDefSuit != 0 ? kWest : 0);
        }
    }
}
