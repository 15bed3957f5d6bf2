// The touching-honour group of the defender's lead in a heart contract by
// South (North the dummy), through the lead dispatcher: West won trick 1
// with its spade honour and still holds the card next to it, over the
// dummy's singleton; each row reaches the rule it names.
#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct TouchRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // trick 1, in the order played
    const char* Want;   // the card led; "!S" when the lead must not be a spade (any suit letter)
};

std::string LeadOfWest(const TouchRow& r)
{
    ConvCards.RevSignF = ConvCards.EnemyRevSignF = 0;
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, 2, "4h"}, r.WestDealt);
}

void Check(const TouchRow& r)
{
    SCOPED_TRACE(r.Name);
    const std::string got = LeadOfWest(r), want = r.Want;
    if (want[0] != '!') EXPECT_EQ(got, want);
    else EXPECT_TRUE(!got.empty() && got[0] != want[1]) << got;
}

} // namespace

// West's ace held; partner's card says whether to go on: the nine
// encourages and the king follows, the three discourages and spades are
// given up for the rest of the lead.
TEST(DefenderLeadTouchingHonour, PartnersAttitudeAfterAceHeld)
{
    const TouchRow on{"partner's nine: the king", "5.T76.KQJ65.A43", "QJT.43.743.KJT9", "73.AKQ98.A2.865",
                      "K86.J52.T98.Q72", "AK86.J52.T98.Q72", "A942...",
                      {{kWest, "SA"}, {kNorth, "S4"}, {kEast, "S9"}, {kSouth, "S2"}}, "SK"};
    Check(on);
    const TouchRow off{"partner's three: no spade", "5.T76.KQJ65.A43", "QJT.43.743.KJT9", "97.AKQ98.A2.865",
                       "K86.J52.T98.Q72", "AK86.J52.T98.Q72", "A432...",
                       {{kWest, "SA"}, {kNorth, "S4"}, {kEast, "S3"}, {kSouth, "S2"}}, "!S"};
    Check(off);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// West's king held, the queen now on top and partner discouraging: the
// low card of the dummy's weak diamonds.
TEST(DefenderLeadTouchingHonour, SwitchThroughDummysWeakSuitOnDiscouragement)
{
    const TouchRow r{"the dummy's ten-high diamonds", "5.T76.KQJ65.T43", "AJT.43.743.AKJ9", "97.AKQ98.A2.865",
                     "Q86.J52.T98.Q72", "KQ86.J52.T98.Q72", "K432...",
                     {{kWest, "SK"}, {kNorth, "S4"}, {kEast, "S3"}, {kSouth, "S2"}}, "D2"};
    Check(r);
}
