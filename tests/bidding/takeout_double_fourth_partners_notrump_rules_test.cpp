// The fourth call after a takeout-double auction: the answers to partner's
// notrump and the rules over partner's suit that follow (West opens, North
// doubles, South answers, North bids again; South's hand).
#include <gtest/gtest.h>

#include "tests/support/takeout_double_fourth_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

TEST(TakeoutDoubleFourthPartnersNotrump, NotrumpBlock)
{
    ExpectFourthCalls({
        // Over 1NT still below the two level the notrump bid goes to three.
        {"six points opposite partner's 1NT", "K32.654.Q432.J54", {"1H", "X", "P", "1S", "P", "1N", "P"}, "3N"},
    });
}

TEST(TakeoutDoubleFourthPartnersNotrump, PartnersSuit)
{
    ExpectFourthCalls({
        {"raise after our notrump answer", "K32.Q54.J432.Q54", {"1H", "X", "P", "1N", "P", "2S", "P"}, "3S"},
        {"3NT stopping their bid of partner's suit", "K32.Q54.J43.AQ54", {"1H", "X", "P", "1S", "P", "2D", "3D"},
         "3N"},
    });
}

} // namespace
