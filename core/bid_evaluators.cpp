#include "core/bid_evaluators.h"

#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {
} // namespace

void AddSuitHonourPoints(i32 suit, i32& pts)
{
    if (suit < 1 || suit > 4) return;
    if (HandRank(suit, 1) == kAce) pts += 4;
    if (HandRank(suit, 1) == kKing || HandRank(suit, 2) == kKing) pts += 3;
    for (i32 k = 1; k <= 3; ++k)
        if (HandRank(suit, k) == kQueen) pts += 2;
    for (i32 k = 1; k <= 4; ++k)
        if (HandRank(suit, k) == kJack) pts += 1;
}

i32 CurSuitHCP()
{
    i32 pts = 0;
    AddSuitHonourPoints(CurSuit, pts);
    return pts;
}

bool HonoursOutsideLongSuits()
{
    i32 h = 0;
    AddSuitHonourPoints(LongestSuit(), h);
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) == 4) {
            AddSuitHonourPoints(s, h);
            break;
        }
    }
    return TotalPts / 2 > h;
}

i32 CountAces()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kAce) ++n;
    return n;
}

i32 CountKings()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kKing || HandRank(s, 2) == kKing) ++n;
    return n;
}

i32 HalfPlayingTricks(bool useLongest)
{
    const i32 S = useLongest ? LongestSuit() : SideLastCallSuit();
    const i32 LL = LongestSuitLen();
    i32 h = 0;
    if (S >= 1 && S <= 4) {
        const i32 r1 = HandRank(S, 1), r2 = HandRank(S, 2), r3 = HandRank(S, 3);
        if (r1 == kAce) h += 2;
        if (r1 == kKing || r2 == kKing) h += 2;
        if (r2 == kQueen || r3 == kQueen) h += 2;
        if (r1 == kQueen) h += 2;
        if (r1 == kAce && r2 == kJack && r3 == kTen &&
            (((S == 1 || S == 2) && LL >= 7) || ((S == 3 || S == 4) && LL >= 8)))
            h += 1;
        if (useLongest) h += (LL - 3) * 2;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (s == S) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
        if (r1 == kAce && r2 == kQueen) h += 1;
        else if (r1 == kAce) h += 2;
        if (r1 == kKing && r2 != 0 && r2 != kQueen) h += 2;
        if (r1 == kKing && r2 == kQueen && r3 == 0) h += 2;
        if (r2 == kKing) h += 2;
        if ((r1 == kQueen && r2 == kJack && r3 != 0) || (r2 == kQueen && r3 != 0) ||
            (r1 == kQueen && r2 >= kTen && HandRank(s, 4) != 0) || (r1 == kQueen && HandRank(s, 5) != 0)) {
            h += 2;
        } else if (S >= 1 && S <= 4 && (S == 1 || S == 2) && HandRank(S, 3) >= kJack && HandSuitLen(s) == 1 &&
                   (HandSuitLen(S) >= 8 || (HandSuitLen(S) == 7 && !IsSideVul()))) {
            h += 2;
        }
    }
    if ((h % 2) != 0 && !IsSideVul() && IsOppVul()) h += 1;
    return h / 2;
}

i32 LongSuitTopCount()
{
    const i32 ls = LongestSuit();
    if (ls == 0 || HandRank(ls, 1) < kQueen) return 0;
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (HandRank(ls, k) >= kTen) ++n;
    return n;
}

bool PassesSuitQualityTest() { return LongestSuit() != 0 && LongestSuitLen() + LongSuitTopCount() >= 10; }

i32 LongSuitQuality()
{
    const i32 ls = LongestSuit();
    if (ls == 0) return 0;
    const i32 LL = LongestSuitLen();
    const i32 r1 = HandRank(ls, 1), r2 = HandRank(ls, 2);
    const bool counts = (LL == 5 && r1 >= kQueen && r2 >= kTen) ||
                        (LL == 6 && (r1 >= kKing || (r1 >= kQueen && r2 >= kTen))) || LL >= 7;
    if (!counts) return 0;
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) {
        const i32 r = HandRank(ls, k);
        if (r >= kTen) ++n;
        else if (LL >= 6 && r == kTen - 1 && HandRank(ls, k + 1) == kTen - 2) ++n;
    }
    return n;
}

i32 ShortPtsInOppSuits()
{
    TCallRec second;
    OppSecondBid(second);
    const i32 a = OppFirstBidSuit();
    i32 b = (second.Strain == 'c' || second.Strain == 'd' || second.Strain == 'h' || second.Strain == 's' ||
             second.Strain == 't')
                ? LetterToSuit(second.Strain)
                : LetterToSuit(OppLastSuit());
    const bool aSuit = a >= 1 && a <= 4;
    const bool bSuit = b >= 1 && b <= 4 && b != a;
    // A plain doubleton: one not headed by the jack, queen or king.
    auto plainDoubletonOutside = [](i32 excluded) {
        for (i32 s = 1; s <= 4; ++s) {
            if (s == excluded || HandSuitLen(s) != 2) continue;
            const i32 r1 = HandRank(s, 1);
            if (r1 != kJack && r1 != kQueen && r1 != kKing) return true;
        }
        return false;
    };
    i32 p = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const i32 s = pass == 0 ? a : b;
        if (!(pass == 0 ? aSuit : bSuit)) continue;
        const i32 len = HandSuitLen(s), r1 = HandRank(s, 1);
        if (len == 0) {
            p += 3;
        } else if (len == 1) {
            p += 2;
            if (r1 == kKing) p -= 3;
            else if (r1 == kQueen) p -= 2;
            else if (r1 == kJack) p -= 1;
        } else if (len == 2) {
            if (pass == 0) {
                if (r1 == kAce || r1 == kKing || r1 < kJack) p += 1;
                else if (HasThinDoubleton(a)) p += 1;
            } else {
                if (r1 == kAce || r1 == kKing || r1 < kJack) p += 1;
                else if (plainDoubletonOutside(b)) p += 1;
                if ((r1 == kJack || r1 == kQueen || r1 == kKing) && !plainDoubletonOutside(a))
                    p -= (r1 == kQueen) ? 2 : 1;
            }
        }
    }
    return p;
}

i32 HCPWithShortPts() { return HCP + ShortPtsInOppSuits(); }

} // namespace kestrix
