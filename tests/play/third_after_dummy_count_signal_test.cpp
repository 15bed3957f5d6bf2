// The count signals and plays under an ace of the defender's third card
// after the dummy's card, each row through the defender's third-hand
// routine.
#include "tests/play/third_after_dummy_fixture.h"

using namespace kestrix;
using namespace kestrix::test::after_dummy;

// Notrump, partner's ace wins and East holds nothing above the ten: four
// cards show an even count with the second card.
TEST(AfterDummyCountSignalUnderAce, CountInNotrump)
{
    const Row r{"9-7-6-4 under partner's ace", "3n", "KQ7.852.AQJ.K53", "JT5.9764.T986.J7", "A864.KQ.K73.AQ96",
                "HA", "H3", "H7"};
    EXPECT_EQ(EastCard(r), r.Want);
}
