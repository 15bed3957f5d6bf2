#include "core/two_suiter_tests.h"

#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// Cards ten or higher among the top five of a suit (0 for no suit).
i32 TopTens(i32 suit)
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (HandRank(suit, k) >= 9) ++n;
    return n;
}

bool IsSuitLetter(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's'; }

bool PlaysTwoSuitedDefence(bool withAstroVsWeak)
{
    if (IsConvOn("LandyF") || IsConvOn("CappellettiF") || IsConvOn("BeckerF") || IsConvOn("D_O_N_TF")) return true;
    return withAstroVsWeak && IsConvOn("AstroF") && IsEnemyConvOn("T12_14");
}

} // namespace

bool HasMichaelsTwoSuiter()
{
    const WideChar E = TopOfEqualLongSuits();
    WideChar T = TwoSuiterLongSuit();
    if (T != '0') T = SuitToLetter(LongestSuit());
    const WideChar N = NewBiddableSuit();
    TCallRec first;
    OppFirstBid(first);
    const WideChar F = first.Strain;
    const bool M = IsConvOn("Michaels2HigherF");
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    switch (OppLastSuit()) {
    case 'c':
    case 'd':
        if (M) return S >= 4 && (OppLastSuit() == 'c' ? D > S : C > S);
        return (E == 'h' && S >= 4) || (E == 's' && H >= 4) || (T == 'h' && S >= 5) || (T == 's' && H >= 5);
    case 'h':
        if (M) return S >= 4 && C > S;
        if (E == 's' || T == 's' || (N == 's' && S >= 5 && F != 's'))
            return (C >= 5 && F != 'c') || (D >= 5 && F != 'd');
        return false;
    case 's':
        if (M) return H >= 4 && C > H;
        if (E == 'h' || T == 'h' || (N == 'h' && H >= 5 && F != 'h'))
            return (C >= 5 && F != 'c') || (D >= 5 && F != 'd');
        return false;
    default:
        return false;
    }
}

bool TwoSuiterHonoursInside(bool twoSuitedBid)
{
    i32 total = 0;
    for (i32 s = 1; s <= 4; ++s) total += TopTens(s);
    const WideChar ol = OppLastSuit();
    const bool M = IsConvOn("Michaels2HigherF");
    i32 inside = 0;
    if (twoSuitedBid) {
        if (ol < 'h' && M) return true;  // top-and-bottom Michaels over a minor
        inside = TopTens(3) + TopTens(4);
        return total - inside <= inside;
    }
    const WideChar E = TopOfEqualLongSuits();
    const WideChar T = TwoSuiterLongSuit();
    const i32 other = LetterToSuit(OtherFourCardSuitOrNT());
    const i32 S = SpadeLen, H = HeartLen, C = ClubLen, D = DiamondLen;
    const bool fiveFourFourVoid = S == 4 && H == 4 && (C >= 5 || D >= 5) && IsFiveFour() && HasVoid();
    if (E != '0') {
        inside = TopTens(LetterToSuit(E)) + (other >= 1 ? TopTens(other) : 0);
    } else if (T != '0') {
        inside = TopTens(LetterToSuit(T)) + (other >= 1 ? TopTens(other) : 0);
    } else if (fiveFourFourVoid && IsEnemyConvOn("T12_14") &&
               (PlaysTwoSuitedDefence(false) || IsConvOn("AstroF") || IsConvOn("BrozelF") ||
                IsConvOn("Transf_overF"))) {
        inside = TopTens(1) + TopTens(2);
    } else if (IsSixFour() || IsFiveFour()) {
        inside = TopTens(LongestSuit()) + TopTens(FirstFourCardSuitNum());
    } else if (!IsNot4441() && PlaysTwoSuitedDefence(true)) {
        inside = TopTens(1) + TopTens(2);
    }
    return total - inside < inside;
}

bool HasBothUnbidSuits()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (!IsSuitLetter(first.Strain) || !IsSuitLetter(second.Strain) || first.Strain == second.Strain) return false;
    const i32 a = LetterToSuit(first.Strain), b = LetterToSuit(second.Strain);
    for (i32 s = 1; s <= 4; ++s)
        if (s != a && s != b && HandSuitLen(s) < 4) return false;
    return true;
}

bool IsShortInOppSuit()
{
    const i32 s = LetterToSuit(OppLastSuit());
    return s >= 1 && HandSuitLen(s) <= 1;
}

bool SideShownThreeSuits()
{
    int n = 0;
    for (long i = 0; i <= 3; ++i)
        if (SideShownSuits[i]) ++n;
    return n >= 3;
}

i32 OppTransferSuit()
{
    TCallRec second;
    OppSecondBid(second);
    switch (second.Strain) {
    case 'd': return 2;
    case 'h': return 1;
    case 's': return 3;
    case 'c': return OppUsedStayman() ? -1 : 4;
    default: return -1;
    }
}

} // namespace kestrix
