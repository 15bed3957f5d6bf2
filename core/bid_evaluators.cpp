#include "core/bid_evaluators.h"

#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/double_predicates.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

i32 R(i32 suit, i32 slot) { return HandRank(suit, slot); }
bool Filled(i32 suit, i32 slot) { return HandRank(suit, slot) != 0; }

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

i32 ShortnessPoints()
{
    const i32 agreed = SideAgreedSuitNum();
    i32 points = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        switch (HandSuitLen(s)) {
        case 0: points += 5; break;
        case 1: points += (r1 >= kJack && r1 <= kKing) ? 2 : 3; break;
        case 2: {
            const bool honoursBelowAce = r1 < kAce && IsHonourRank(r1) && IsHonourRank(r2);
            const bool queenOrJackTop = r1 == kQueen || r1 == kJack;
            const bool aceQueenOrJack = r1 == kAce && (r2 == kQueen || r2 == kJack);
            if (!honoursBelowAce && !queenOrJackTop && !aceQueenOrJack) points += 1;
            break;
        }
        default: break;
        }
    }
    return points;
}

i32 SeatSuitHCP(WideChar seatLetter, i32 suit)
{
    const i32 seat = LetterToSeat(seatLetter);
    i32 pts = 0;
    if (!IsSeat(seat)) {
        AddSuitHonourPoints(suit, pts);
        return pts;
    }
    const i32 savedEval = EvalSeat, savedCurSuit = CurSuit;
    const SuitHand savedHand = BidHand;
    EvalSeat = seat;
    LoadHandBySuit();
    AddSuitHonourPoints(suit, pts);
    EvalSeat = savedEval;
    BidHand = savedHand;
    CurSuit = savedCurSuit;
    return pts;
}

i32 SideHCPOfCurSeat()
{
    if (!IsSeat(CurSeat)) return 0;
    return PointsOf(PointKind::HCP, CurSeat) + PointsOf(PointKind::HCP, PartnerOf(CurSeat));
}

i32 CountQueens()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (R(s, 1) == kQueen || R(s, 2) == kQueen || R(s, 3) == kQueen) ++n;
    return n;
}

i32 CountJacks()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 4; ++k)
            if (R(s, k) == kJack) ++n;
    return n;
}

bool HoldsQueen() { return CountQueens() > 0; }

i32 DefensiveTricks()
{
    const i32 ol = LetterToSuit(OppLastSuit());
    i32 h = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 r1 = R(s, 1), r2 = R(s, 2), r3 = R(s, 3);
        if (r1 == kAce) h += 2;
        if (r1 == kAce && r2 == kQueen && r3 != 0) h += 1;
        if (r1 == kKing && r2 != 0) h += 2;
        if (r3 == kQueen || r2 == kKing) h += 2;
        if (r1 == kQueen && r3 != 0 && s != ol) h += 2;
    }
    if (h % 2 != 0) --h;
    return h / 2;
}

bool LongSuitStrongEnough()
{
    const i32 ls = LongestSuit();
    if (ls == 0) return false;
    const TCallRec& c = Auction.Contract;
    const WideChar strain = SuitToLetter(ls);
    const i32 level = LevelNum(c.Level) + (strain > c.Strain ? 0 : 1);
    const i32 sum = LongestSuitLen() + LongSuitQuality();
    switch (level) {
    case 1: return sum >= 7;
    case 2: return sum >= 8;
    case 3: return sum >= 9;
    default: return false;
    }
}

i32 ShortHonourDoubletonPts()
{
    i32 p = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || HandSuitLen(s) != 2) continue;
        const i32 r1 = R(s, 1), r2 = R(s, 2);
        if (r1 == kQueen && r2 == kJack) p += 3;
        else if (r1 == kQueen) p += 2;
        else if (r1 == kJack) p += 1;
    }
    return p;
}

i32 ShortHonourDeduction(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    const i32 len = HandSuitLen(suit), r1 = R(suit, 1), r2 = R(suit, 2);
    if (len == 1) {
        if (r1 == kKing) return -6;
        if (r1 == kQueen) return -5;
        if (r1 == kJack) return -4;
    }
    if (len == 2) {
        if (r1 == kQueen && r2 == kJack) return -3;
        if (r1 == kJack) return -2;
    }
    return 0;
}

namespace {

i32 ShortnessValue(i32 len) { return len == 0 ? 5 : len == 1 ? 3 : len == 2 ? 1 : 0; }

} // namespace

bool HasTakeoutDblPoints()
{
    WideChar strain = OppLastSuit();
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    bool afterNT = false;
    if (second.Strain == 't' && first.Strain != 't') {
        strain = first.Strain;
        afterNT = true;
    }
    const i32 s = LetterToSuit(strain);
    i32 d = 0;
    if (s == kClubs || s == kDiamonds) {
        d = ShortnessValue(HandSuitLen(s)) + ShortHonourDeduction(s);
        if (SpadeLen < 4 && HeartLen < 4) d -= 1;
    } else if (s == kHearts) {
        d = ShortnessValue(HeartLen) + ShortHonourDeduction(s) - (SpadeLen == 3 ? 1 : 0);
    } else if (s == kSpades) {
        d = ShortnessValue(SpadeLen) + ShortHonourDeduction(s) - (HeartLen == 3 ? 1 : 0);
    }
    i32 t = d + TotalPts;
    if (IsSideVul() && !IsOppVul()) t -= 1;
    else if (!IsSideVul() && IsOppVul()) t += 1;
    const WideChar cl = Auction.Contract.Level;
    const bool lowSuit = s == kClubs || s == kDiamonds || s == kHearts;
    const bool highSuit = s == kSpades || strain == 't';
    const bool flat = !IsNot4333() || !IsNot4432();
    if (!afterNT && lowSuit && cl == '1' && t >= 11) return true;
    if (((lowSuit && (cl == '1' || cl == '2')) || (highSuit && cl == '1')) && (t >= 13 || (t == 12 && flat)))
        return true;
    if (((lowSuit && cl == '3') || (highSuit && cl == '2')) && t >= 15) return true;
    return highSuit && cl == '3' && t >= 17;
}

bool HasGoodHoldingInBidSuit()
{
    const i32 s = LetterToSuit(Auction.Contract.Strain);
    if (!IsSuit(s)) return false;
    const i32 r1 = R(s, 1), r2 = R(s, 2), r3 = R(s, 3), r4 = R(s, 4);
    const bool has4 = Filled(s, 4), has5 = Filled(s, 5), has6 = Filled(s, 6), has3 = Filled(s, 3);
    const WideChar cl = Auction.Contract.Level;
    i32 v = 0;
    if (r4 == kJack) v += 4;
    else if (r1 == kAce && r3 == kTen && has5) v += 3;
    else if (r3 == kQueen) v += 3;
    else if (r1 == kAce && r2 == kQueen && has3) v += 2;
    else if (r1 == kAce && r2 == kJack && has4) v += 2;
    else if (r2 >= kTen && has6) v += 2;
    else if (r2 == kTen && r3 == kTen - 1 && has5) v += 2;
    else if (r2 == kKing) v += 2;
    else if (r1 == kAce) v += 1;

    if (r1 != kAce && r3 >= kJack) v += 3;
    else if (r1 == kJack && r2 == kTen && has5) v += 2;
    else if (r1 != kAce && r2 >= kJack && has4) v += 2;
    else if (TkOutDblMade && (r1 == kKing || r1 == kAce) && r2 >= kTen && has5 && cl < '3') v += 2;
    else if (r1 == kKing && r2 < kJack) v += 1;
    else if (r1 != kAce && r2 >= kJack && has3) v += 1;
    else if (r1 == kQueen && r2 < kJack && has3) v += 1;
    else if (r1 == kJack && r2 < kJack && has4) v += 1;
    else if (r1 == kAce && r2 >= kTen && has5 && cl < '3' && IsSeat(BidSeat) &&
             NegDoubler == SeatToLetter(PartnerOf(BidSeat)))
        v += 4;

    switch (cl) {
    case '1': return v >= 3;
    case '2': return v >= 2;
    case '3': return v >= 1;
    default: return true;
    }
}

bool StrongLongSuitBid(WideChar& strain)
{
    i32 tp = 0;
    GetTotalPoints(BidSeat, tp);
    const i32 ls = LongestSuit();
    const i32 ll = LongestSuitLen();
    const TCallRec& c = Auction.Contract;
    if (tp < 16 || ll < 6 || ls == OppFirstBidSuit() || SuitToLetter(ls) == c.Strain) return false;
    strain = SuitToLetter(ls);
    const i32 t = HalfPlayingTricks(true);
    const bool v = IsSideVul();
    const bool major = IsMajorSuit(ls), minor = IsMinorSuit(ls);
    const WideChar cl = c.Level, cs = c.Strain;
    if (cl < '3' || (cl == '3' && strain > cs)) {
        if ((t == 5 && !v) || (t == 5 && v && !HasSideSuitStopper()) || (t == 6 && v)) return true;
    }
    if (cl < '4' || (cl == '4' && strain > cs)) {
        if ((t == 6 && !v) || (t == 7 && major && !v)) return true;
    }
    if (cl < '5' || (cl == '5' && strain > cs)) {
        if ((t == 7 && minor && !v) || (t >= 8 && minor)) return true;
    }
    if (cl >= '4') {
        if (!(cl == '4' && strain > cs)) return false;
        if (t >= 8 && major) return true;
        return t == 7 && v;
    }
    return false;
}

i32 PartnerPreemptTricks()
{
    TCallRec fb;
    SideFirstBid(fb);
    if (LevelNum(fb.Level) < 3 || !IsSeat(BidSeat) || fb.By != SeatToLetter(PartnerOf(BidSeat))) return 0;
    const bool v = IsSideVul();
    const bool major = IsMajorStrain(fb.Strain), minor = IsMinorStrain(fb.Strain);
    if ((major && fb.Level == '4') || (minor && fb.Level == '5')) return v ? 9 : 8;
    if (fb.Level == '3') return v ? 7 : 6;
    if (minor && fb.Level == '4') return v ? 6 : 7;
    return 0;
}

i32 AgreedSuitLen()
{
    const i32 s = SideAgreedSuitNum();
    return IsSuit(s) ? HandSuitLen(s) : 0;
}

i32 LenInSideSecondBidSuit()
{
    TCallRec second;
    SideSecondBid(second);
    const i32 s = LetterToSuit(second.Strain);
    return IsSuit(s) ? HandSuitLen(s) : 0;
}

i32 LenInOppLastSuit()
{
    const i32 s = LetterToSuit(OppLastSuit());
    return s == kClubs || s == kDiamonds || s == kHearts ? HandSuitLen(s) : 0;
}

} // namespace kestrix
