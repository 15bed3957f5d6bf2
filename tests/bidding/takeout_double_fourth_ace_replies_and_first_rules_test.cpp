// The fourth call after a takeout-double auction: the replies to partner's
// ace ask, the pass when partner did not bid last, and the Lebensohl
// answers to partner's 3C (West opens, North doubles, South answers, North
// bids again; South's hand).
#include <gtest/gtest.h>

#include "core/auction_position.h"
#include "core/seats.h"
#include "core/state.h"
#include "tests/support/takeout_double_fourth_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void BlackwoodAsked()
{
    SetConvs({{"BlackWoodF", 1}});
    BlackwoodAsker = PartnerLetter();
}
void BlackwoodAskedKeyOff()
{
    SetConvs({{"BlackWoodF", 0}});
    BlackwoodAsker = PartnerLetter();
}
void GerberAsked()
{
    SetConvs({{"GerberF", 1}});
    GerberAsker = PartnerLetter();
}
void LebensohlOn() { SetConvs({{"LebensohlF", 1}}); }
void PartnerIntervened() { Intervener = PartnerLetter(); }

TEST(TakeoutDoubleFourthFirstRules, AceAskRepliesNeedTheKeyAndTheAsker)
{
    ExpectFourthCalls({
        {"Blackwood: one ace", "A5432.54.432.Q54", {"1H", "X", "P", "2S", "P", "4N", "P"}, "5D", BlackwoodAsked},
        {"Blackwood key off: their game is passed", "A5432.54.432.Q54", {"1H", "X", "P", "2S", "P", "4N", "P"}, "P",
         BlackwoodAskedKeyOff},
        {"Gerber: one ace", "A5432.54.432.Q54", {"1H", "X", "P", "2S", "P", "4C", "P"}, "4H", GerberAsked},
    });
}

TEST(TakeoutDoubleFourthFirstRules, PassWhenPartnerDoubledLast)
{
    ExpectFourthCalls({
        {"partner's penalty double", "AK32.54.KQ32.Q54", {"1H", "X", "P", "1S", "2H", "X", "P"}, "P"},
    });
}

// Partner, who entered over their opening, bids their suit: notrump with a
// stopper, else the answer suit, which moves off the side's own spades to
// the unbid clubs.
TEST(TakeoutDoubleFourthFirstRules, PartnerCueBidsTheirSuit)
{
    const std::vector<std::string> calls = {"1H", "X", "P", "1S", "P", "2H", "P"};
    ExpectFourthCalls({
        {"a heart stopper", "KJ32.K54.Q432.54", calls, "2N", PartnerIntervened},
        {"no heart stopper", "KJ32.543.Q432.K4", calls, "3C", PartnerIntervened},
    });
}

TEST(TakeoutDoubleFourthFirstRules, LebensohlAfterPartnersThreeClubs)
{
    const std::vector<std::string> calls = {"2H", "X", "P", "2N", "P", "3C", "P"};
    ExpectFourthCalls({
        {"a longest suit other than clubs", "J32.54.32.KJ9876", calls, "3D", LebensohlOn},
        {"clubs the longest", "J32.54.KJ9876.32", calls, "P", LebensohlOn},
        {"no longest suit, four clubs", "J432.5.K432.J98", calls, "P", LebensohlOn},
        {"no longest suit, short clubs", "J432.54.32.KJ98", calls, "4C", LebensohlOn},
    });
}

} // namespace
