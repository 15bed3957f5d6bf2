// The declaring side's notrump lead tests and finders: South declares three
// notrump and is on lead, North the dummy; spades decide each row, the other
// suits are small cards that qualify for nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_declarer_lead_tests.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(NTDeclarerLeadTests, SpadeFinders)
{
    struct Case {
        const char* Name;
        const char* SouthSpades;
        const char* NorthSpades;
        bool (*Finder)();
        bool Want;
    } cases[] = {
        {"A-Q out, a doubleton here over J-9-3", "K9", "J93", FindAQOutSuitDoubletonHere, true},
        {"the doubleton form needs a doubleton", "KT3", "J92", FindAQOutSuitDoubletonHere, false},
        {"A-Q out, three in each hand, low thirds", "KT3", "J92", FindAQOutSuitBothThree, true},
        {"a third card of nine or higher fails", "KT9", "J92", FindAQOutSuitBothThree, false},
        {"only the ace out, five together", "KQ2", "J3", FindAceOnlyOutShortSuit, true},
        {"the ace and the jack out", "KQ2", "T3", FindAceOnlyOutShortSuit, false},
        {"the queen second over partner's jack", "KQ2", "J43", FindQueenSecondOverPartnerJack, true},
        {"not under the ace", "AQ2", "J43", FindQueenSecondOverPartnerJack, false},
        {"kings over nines, the queen out", "K93", "A94", FindKingsNineFinesseSuit, true},
        {"the queen with the side", "K93", "AQ9", FindKingsNineFinesseSuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string south = std::string(c.SouthSpades) + ".432.432.5432";
        const std::string north = std::string(c.NorthSpades) + ".765.765.7654";
        SouthLeadsAsDeclarer("3t", south.c_str(), north.c_str());
        FinesseSuit = 0;
        LdToPartnerF = false;
        ChosenSuit = kDiamonds;
        CurSuit = kClubs;
        EXPECT_EQ(c.Finder(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
        if (c.Finder == FindKingsNineFinesseSuit) {
            EXPECT_EQ(FinesseSuit, c.Want ? kSpades : 0);
            EXPECT_EQ(LdToPartnerF, c.Want);
        }
    }
}
