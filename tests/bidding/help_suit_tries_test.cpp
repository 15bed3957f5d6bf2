// The help-suit try's suit finder: which side suit it names after a major
// fit, the suits it never names, and the alert it raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/opener_rebid/help_suit_tries.h"
#include "core/alert_flags.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

TEST(HelpSuitTryFinder, NamesASmallSideSuitButNeverTheirsTheAgreedOneOrALongOne)
{
    struct Row {
        const char* Why;
        const char* Hand;  // spades, hearts, clubs, diamonds
        std::vector<std::string> Calls;
        WideChar Expected;  // '0': no try suit
    } rows[] = {
        {"three small diamonds are the first small suit", "AKJ54.A54.K4.432", {"1S", "P", "3S", "P"}, 'd'},
        {"their diamonds are skipped: the hearts with a low second card", "AKJ54.A54.K4.432", {"1S", "2D", "3S", "P"},
         'h'},
        {"five small hearts are no try suit", "AKJ54.65432.AK.2", {"1S", "P", "3S", "P"}, '0'},
        {"four small hearts are", "AKJ54.6543.AK.32", {"1S", "P", "3S", "P"}, 'h'},
    };
    const std::uint8_t alertBefore = Prefs.AHelpSuitGF;
    Prefs.AHelpSuitGF = 1;
    for (const Row& row : rows) {
        SetUpTurn(row.Hand, 1, row.Calls);
        SetSideAgreedSuit('s');
        HelpSuitAlert = false;
        WideChar strain = '0';
        const bool found = PickHelpSuitTry(strain);
        EXPECT_EQ(found, row.Expected != '0') << row.Why;
        EXPECT_EQ(strain, row.Expected) << row.Why;
        EXPECT_EQ(HelpSuitAlert, found) << row.Why << ": the alert comes with the suit";
    }
    Prefs.AHelpSuitGF = alertBefore;
    HelpSuitAlert = false;
}

} // namespace
