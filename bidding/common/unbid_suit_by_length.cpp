#include "bidding/common/unbid_suit_by_length.h"

#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool Named(WideChar letter, const TCallRec& a, const TCallRec& b, const TCallRec& c, const TCallRec& d)
{
    return letter == a.Strain || letter == b.Strain || letter == c.Strain || letter == d.Strain;
}

// Spades: biddable, or exactly four headed by the jack or better once the
// side is past its first two calls.
bool SpadesCount()
{
    const i32 saved = CurSuit;
    CurSuit = LetterToSuit('s');
    const bool biddable = IsCurSuitBiddable();
    CurSuit = saved;
    const i32 s = LetterToSuit('s');
    return biddable || (HandSuitLen(s) == 4 && HandRank(s, 1) >= kJack && SideRound() > 1);
}

} // namespace

void UnbidSuitByLength(bool& decided, WideChar& strain)
{
    TCallRec first, last, oppFirst, oppSecond;
    SideFirstBid(first);
    SideLastCall(last);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    WideChar best = 'b';
    i32 bestLen = 0;
    for (const WideChar letter : {'s', 'h', 'd', 'c'}) {
        if (Named(letter, first, last, oppFirst, oppSecond)) continue;
        const bool counts = letter == 's' ? SpadesCount() : (first.Strain > letter || TotalPts >= 19);
        const i32 len = HandSuitLen(LetterToSuit(letter));
        if (counts && len > bestLen) {
            best = letter;
            bestLen = len;
        }
    }
    decided = best != 'b';
    if (decided) strain = best;
}

} // namespace kestrix
