// The honour-suit branch's entry-suit rules in the declaring side's first
// notrump lead cascade (no suit left all the side's own), the group called
// with its loaded frame. Each row is decided by the rule it names.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "tests/support/nt_init2_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Expect {
    Init2Row Row;
    bool MainEnded;  // the group ended the main block
    i32 CashSuit;    // partner's entry suit as the group kept it
};

void Check(const Expect& e)
{
    SCOPED_TRACE(e.Row.Name);
    TNTInit2Frame f;
    bool done = false;
    EXPECT_EQ(RunInit2Group(NTInit2EntrySuitRules, e.Row, f, done), e.Row.Want);
    EXPECT_EQ(f.MainEnded, e.MainEnded);
    EXPECT_EQ(f.CashSuit, e.CashSuit);
}

} // namespace

TEST(NTInit2EntrySuitRules, PartnersEntrySuit)
{
    const Expect rows[] = {
        {{"no entry to partner: the main block ends with no card", "3t", "A32.A32.A32.A432", "432.654.654.765", "",
          kHearts, 3, false, 0, nullptr, "none"},
         true, 0},
        {{"partner's ace: low in the entry suit, the last resort", "3t", "32.A32.A32.A432", "A54.654.654.765", "",
         kHearts, 3, false, 0, nullptr, "S2"},
         true, kSpades},
        {{"king doubleton just below partner's ace, partner longer: the king to unblock", "3t", "K2.A32.A32.A432",
          "AQ3.654.654.765", "", kHearts, 3, false, 0, nullptr, "SK"},
         true, kSpades},
        {{"ace doubleton beside partner's K-Q-x: the ace to unblock", "3t", "A2.A32.A32.A432", "KQ3.654.654.765", "",
          kHearts, 3, false, 0, nullptr, "SA"},
         true, kSpades},
        {{"early in a part score with a short entry fit: no card", "2t", "32.A32.A32.A432", "A54.654.654.765", "",
          kHearts, 1, false, 0, nullptr, "none"},
         true, 0},
    };
    for (const Expect& e : rows) Check(e);
}
