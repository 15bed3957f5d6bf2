#include "play/predicates/two_suits_long_fit_lead_test.h"

#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The strictly longest suit of CurSeat's dealt hand; 0 when shared.
i32 DealtLongestSuit()
{
    i32 best = 0, len = 0;
    bool shared = false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = DealtCountOf(s);
        if (n > len) {
            best = s;
            len = n;
            shared = false;
        } else if (n == len) {
            shared = true;
        }
    }
    return shared ? 0 : best;
}

} // namespace

bool TwoSuitsLongFitLeadTest(i32 a, i32 b)
{
    if (!IsSeat(CurSeat) || !IsSuit(a) || !IsSuit(b)) return false;
    const i32 f = LongFitSuit;
    if (f != a && f != b) return false;
    const i32 other = f == a ? b : a;
    if (!HasMasterIn(other)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (DealtLongestSuit() != f || DealtCountOf(f) < 6 || HoldsAtLeast(p, f, 2)) return false;
    const i32 mine = RankOf(CurSeat, f, 1), his = RankOf(p, f, 1);
    if (mine != 0 && his != 0 && (mine - his == 1 || his - mine == 1)) return false;
    ChosenSuit = f;
    return true;
}

} // namespace kestrix
