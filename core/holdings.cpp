#include "core/holdings.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"

#include <initializer_list>

namespace kestrix {

namespace {


bool Filled(i32 suit, i32 slot) { return HandRank(suit, slot) != 0; }

i32 SuitOfCall(const TCallRec& c) { return LetterToSuit(c.Strain); }

} // namespace

bool HasStopper(i32 suit)
{
    if (suit < 1 || suit > 4) return false;
    const i32 r1 = HandRank(suit, 1), r2 = HandRank(suit, 2), r3 = HandRank(suit, 3);
    if (r1 == kAce) return true;
    if ((r1 == kKing || r2 == kKing) && Filled(suit, 2)) return true;
    if ((r1 == kQueen || r2 == kQueen || r3 == kQueen) && Filled(suit, 3)) return true;
    return false;
}

bool HasStopperOrJxxx(i32 suit)
{
    if (HasStopper(suit)) return true;
    if (suit < 1 || suit > 4 || !Filled(suit, 4)) return false;
    for (i32 k = 1; k <= 4; ++k)
        if (HandRank(suit, k) == kJack) return true;
    return false;
}

bool CurSuitStopped() { return HasStopperOrJxxx(CurSuit); }

i32 CountStoppedSuits(bool allSuits)
{
    CursorScope keep(CurSuit);
    const i32 skip = allSuits ? -1 : SideLastCallSuit();
    i32 n = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        if (CurSuit != skip && CurSuitStopped()) ++n;
    return n;
}

i32 CountStoppedUnshownSuits()
{
    const i32 saved = CurSuit;
    i32 n = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        if (!SideShownSuit(CurSuit) && CurSuitStopped()) ++n;
    CurSuit = saved;
    return n;
}

i32 UnshownSuitNum()
{
    i32 unshown = 0, count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (SideShownSuit(s)) ++count;
        else unshown = s;
    }
    return count == 3 ? unshown : 0;
}

bool HasFirmStopper(bool useFirstBid)
{
    i32 suit = LetterToSuit(OppLastSuit());
    if (useFirstBid) {
        TCallRec first;
        OppFirstBid(first);
        suit = SuitOfCall(first);
        if (IsEnemyConvOn("JTBF") && first.Strain == 't' && SideRound() == 1)
            suit = LetterToSuit(OppLastSuitTransfer());
    }
    if (!IsSuit(suit)) return false;
    const i32 r1 = HandRank(suit, 1), r2 = HandRank(suit, 2), r3 = HandRank(suit, 3);
    const i32 len = HandSuitLen(suit);
    return (r1 == kAce && r2 == kKing) || (r1 == kAce && r2 == kQueen && len >= 3) ||
           (r1 == kAce && r2 == kJack && len >= 4) || (r1 == kKing && r2 == kQueen && len >= 3) ||
           (r1 == kKing && r2 == kJack && r3 == kTen && len >= 4) || (r1 == kKing && r2 == kJack && len >= 5) ||
           (r1 == kQueen && r2 == kJack && len >= 4) || (r1 == kJack && r2 == kTen && len >= 5) ||
           (r1 >= kQueen && r2 >= kTen && len >= 4);
}

bool StopsOppSuit(bool useFirstBid)
{
    TCallRec oppFirst, oppSecond, sideFirst, sideSecond;
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    SideFirstBid(sideFirst);
    SideSecondBid(sideSecond);
    const bool sideOneNT = sideFirst.Level == '1' && sideFirst.Strain == 't';
    WideChar strain;
    if (useFirstBid) {
        strain = oppFirst.Strain;
        if (IsEnemyConvOn("BrozelF") && sideOneNT && sideSecond.By == 'Z' &&
            (oppSecond.Strain == 'c' || oppSecond.By == ' ' || oppSecond.By == 0))
            strain = 'c';
    } else if ((IsEnemyConvOn("JTBF") && oppFirst.Strain == 't') || (IsEnemyConvOn("Transf_overF") && sideOneNT)) {
        // A Brozel double of their notrump leaves their last suit natural.
        const bool brozelDoubled = IsEnemyConvOn("BrozelF") && oppFirst.By == 'D';
        strain = SideRound() == 1 && !brozelDoubled ? OppLastSuitTransfer() : OppLastSuit();
    } else {
        strain = OppLastSuit();
    }
    if (strain == '0' || strain == 't' || !IsSuitStrain(strain)) return true;
    return HasStopperOrJxxx(LetterToSuit(strain));
}

bool HasSideSuitStopper()
{
    const i32 ls = LongestSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != ls && HasStopperOrJxxx(s)) return true;
    return false;
}

WideChar SuitOfLength(i32 len)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == len) return SuitToLetter(s);
    return 'b';
}

bool HasWeakDoubleton()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && HandRank(s, 1) <= kJack) return true;
    return false;
}

bool HasSingletonKQJ()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    if (s < 1) return false;
    const i32 r = HandRank(s, 1);
    return r == kJack || r == kQueen || r == kKing;
}

namespace {
bool IsKQJ(i32 rank) { return rank == kJack || rank == kQueen || rank == kKing; }

// A suit other than `except` that is a singleton jack, queen or king.
bool OtherSingletonKQJ(i32 except)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != except && HandSuitLen(s) == 1 && IsKQJ(HandRank(s, 1))) return true;
    return false;
}
} // namespace

bool HasLowSingletonInOppSuit(bool aceAllowed)
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    if (!IsSuit(s) || s != OppFirstBidSuit()) return false;
    const i32 r = HandRank(s, 1);
    return r < kJack || (aceAllowed && r == kAce);
}

bool HasTwoSingletonKQJ()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    return IsSuit(s) && IsKQJ(HandRank(s, 1)) && OtherSingletonKQJ(s);
}

bool HasOtherSingletonHonour()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    if (!IsSuit(s)) return false;
    const i32 r = HandRank(s, 1);
    return (r == kAce || r <= kJack) && OtherSingletonKQJ(s);
}

bool IsFiveFourFourVoid() { return IsFiveFour() && HasVoid(); }

bool HasThreeSuitSupport()
{
    const i32 ol = LetterToSuit(OppLastSuit());
    int n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != ol && HandSuitLen(s) >= 3) ++n;
    return n >= 3 || (TotalPts >= 22 && IsBalanced());
}

bool HasThreeInOtherMajor()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (first.Strain == 's') return HeartLen >= 3 && second.Strain != 'h';
    if (first.Strain == 'h') return SpadeLen >= 3 && second.Strain != 's';
    return false;
}

WideChar LongMinorShortOther()
{
    if (ClubLen >= 5 && DiamondLen <= 2) return 'c';
    if (DiamondLen >= 5 && ClubLen <= 2) return 'd';
    return 'b';
}

void OtherTwoOfFour(i32 a, i32 b, i32& c, i32& d)
{
    c = d = 0;
    if (!IsSuit(a) || !IsSuit(b) || a == b) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == a || s == b) continue;
        if (c == 0) c = s;
        else d = s;
    }
}

namespace {
int CountLen(i32 len)
{
    int n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == len) ++n;
    return n;
}
} // namespace

bool HasTwoSingletons() { return CountLen(1) >= 2; }
bool HasWeakDoubletonSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HandSuitLen(s) == 2 && HandRank(s, 1) < kQueen) return true;
    return false;
}
bool HasAceSmallSideSuit()
{
    const i32 agreed = SideAgreedSuitNum();
    for (i32 s = 1; s <= 4; ++s)
        if (s != agreed && HandSuitLen(s) >= 3 && HandRank(s, 1) == kAce && HandRank(s, 2) <= kJack) return true;
    return false;
}
bool HasTwoVoids() { return CountLen(0) >= 2; }
bool HasDoubleton() { return CountLen(2) >= 1; }

bool HasTwoOutsideControls()
{
    const i32 ls = LongestSuit();
    const bool noKings = Auction.Contract.Level == ' ' || Auction.Contract.Level == '0';
    const bool kingsOff = noKings && IsThirdSeatAfterTwoPasses() && PartnerIsPassedHand() && RhoIsPassedHand();
    i32 controls = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ls) continue;
        if (HandRank(s, 1) == kAce) ++controls;
        if (!kingsOff && (HandRank(s, 1) == kKing || HandRank(s, 2) == kKing)) ++controls;
    }
    return controls >= 2;
}

bool HasTwoSuiter()
{
    if (TwoSuiterLongSuit() != '0') return true;
    const i32 ls = LongestSuit();
    if (ls == 0 || LongestSuitLen() < 5) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s != ls && Filled(s, 4) && HandRank(s, 1) >= kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 EightPlusSuitLen(WideChar& strain)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) >= 8) {
            strain = SuitToLetter(s);
            return HandSuitLen(s);
        }
    }
    return 0;
}

WideChar NewBiddableSuit()
{
    i32 m = LetterToSuit(TopOfEqualLongSuits());
    if (m < 1) m = SideFirstBidSuit();
    const i32 ol = LetterToSuit(OppLastSuit());
    const i32 of = OppFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || s == ol || s == of) continue;
        if (Filled(s, 5) || (Filled(s, 4) && HandRank(s, 1) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

WideChar StrongFourCardSideSuit()
{
    const i32 ls = LongestSuit();
    const i32 of = OppFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ls || s == of) continue;
        if (Filled(s, 4) && HandRank(s, 1) >= kQueen && HandRank(s, 2) >= kJack - 1) return SuitToLetter(s);
    }
    return 'b';
}

WideChar OtherFiveCardSuit()
{
    TCallRec sideFirst, oppFirst, oppSecond, oppThird;
    SideFirstBid(sideFirst);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    OppThirdBid(oppThird);
    const bool sideHasFirst = sideFirst.By != ' ' && sideFirst.By != 0;
    const i32 ol = LetterToSuit(OppLastSuit());
    const i32 of = SuitOfCall(oppFirst);
    i32 m = -1;
    i32 extra1 = -1, extra2 = -1;
    bool excludeOppSuits = true;
    if (OppMadeTakeoutDbl() && sideFirst.Strain == 'h') {
        m = 2;
    } else if (OppMadeTakeoutDbl() && (sideFirst.Strain == 's' || sideFirst.Strain == 't')) {
        m = 1;
    } else if (OppMadeTakeoutDbl() && (oppFirst.Strain == ' ' || oppFirst.Strain == 0)) {
        m = 1;
        excludeOppSuits = false;
        extra1 = 2;
        if (sideFirst.Strain == 'd') extra2 = 3;
        else if (sideFirst.Strain == 'c') extra2 = 4;
    } else if (!sideHasFirst && of >= 1) {
        m = LetterToSuit(TwoSuiterLongSuit());
        if (m == of) m = -1;
        if (m < 1) {
            m = LetterToSuit(TopOfEqualLongSuits());
            if (m == of) m = -1;
        }
        if (m < 1) m = SuitOfCall(sideFirst);
    } else if (!sideHasFirst && of < 0 && LongestSuitLen() >= 6) {
        m = LongestSuit();
    } else {
        m = SuitOfCall(sideFirst);
    }
    if (m < 1) return 'b';
    const bool thirdToo = sideFirst.By == BidLetter && SideRound() == 1;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || s == extra1 || s == extra2) continue;
        if (excludeOppSuits) {
            if (s == ol || s == of || s == SuitOfCall(oppSecond)) continue;
            if (thirdToo && s == SuitOfCall(oppThird)) continue;
        }
        if (Filled(s, 5)) return SuitToLetter(s);
    }
    return 'b';
}

namespace {

bool FourHeadedJack(i32 s) { return Filled(s, 4) && HandRank(s, 1) >= kJack; }

// The first suit (S, H, C, D) outside `excluded` that `fits`; 'b' none.
template <typename Fits>
WideChar FirstSuitOutside(std::initializer_list<i32> excluded, Fits fits)
{
    for (i32 s = 1; s <= 4; ++s) {
        bool skip = false;
        for (i32 e : excluded) skip = skip || s == e;
        if (!skip && fits(s)) return SuitToLetter(s);
    }
    return 'b';
}

i32 SideSecondBidSuit()
{
    TCallRec second;
    SideSecondBid(second);
    return SuitOfCall(second);
}

i32 OppSecondBidSuit()
{
    TCallRec second;
    OppSecondBid(second);
    return SuitOfCall(second);
}

} // namespace

WideChar NewFourCardSuit()
{
    return FirstSuitOutside({SideFirstBidSuit(), LetterToSuit(OppLastSuit()), OppFirstBidSuit()}, FourHeadedJack);
}

WideChar UnbidFiveCardSuit()
{
    return FirstSuitOutside(
        {SideSecondBidSuit(), SideFirstBidSuit(), LetterToSuit(OppLastSuit()), OppFirstBidSuit()},
        [](i32 s) { return Filled(s, 5); });
}

WideChar UnbidBiddableSuit()
{
    return FirstSuitOutside({SideSecondBidSuit(), SideFirstBidSuit(), OppSecondBidSuit(),
                             LetterToSuit(OppLastSuit()), OppFirstBidSuit()},
                            [](i32 s) { return Filled(s, 5) || FourHeadedJack(s); });
}

WideChar NewSuitMajorFour()
{
    i32 m = LetterToSuit(TopOfEqualLongSuits());
    if (!IsSuit(m)) m = SideSecondBidSuit();
    return FirstSuitOutside({m, LetterToSuit(OppLastSuit()), OppFirstBidSuit()},
                            [](i32 s) { return Filled(s, 5) || (IsMajorSuit(s) && FourHeadedJack(s)); });
}

WideChar FourCardSuitJackSecond()
{
    // Only a 4-4-3-2 or 4-4-4-1 hand picks a suit here.
    if (IsNot4432() && IsNot4441()) return 'b';
    return FirstSuitOutside({kDiamonds},
                            [](i32 s) { return HandSuitLen(s) == 4 && HandRank(s, 2) >= kJack; });
}

WideChar UncontrolledSideSuit()
{
    return FirstSuitOutside({SideAgreedSuitNum()},
                            [](i32 s) { return Filled(s, 2) && HandRank(s, 1) < kKing; });
}

namespace {

// Honour count of a suit outside the gambling minor: ace or guarded king,
// king second, and queen third or K-Q-x each count one.
i32 OutsideHonours(i32 s)
{
    const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
    i32 n = 0;
    if (r1 == kAce || (r1 == kKing && r2 != 0)) ++n;
    if (r2 == kKing) ++n;
    if (r3 == kQueen || (r1 == kKing && r2 == kQueen && r3 != 0)) ++n;
    return n;
}

// Any stopper-like holding outside the minor: an ace, a guarded king (a bare
// one too with eight or more cards in the long suit), Q-x-x or J-x-x-x.
bool StopperOutside(i32 minor, i32 ll)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == minor) continue;
        const i32 len = HandSuitLen(s);
        bool king = false, queen = false, jack = false;
        for (i32 k = 1; k <= len; ++k) {
            king = king || HandRank(s, k) == kKing;
            queen = queen || HandRank(s, k) == kQueen;
            jack = jack || HandRank(s, k) == kJack;
        }
        if (HandRank(s, 1) == kAce || (king && (len >= 2 || ll >= 8)) || (queen && len >= 3) || (jack && len >= 4))
            return true;
    }
    return false;
}

} // namespace

bool FindGambling3NTMinor()
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const bool oppsSilent = LevelNum(oppFirst.Level) == 0;
    const bool oppsOpenedSuit = IsSuitStrain(oppFirst.Strain) && OppOvercaller() == ' ';
    const i32 ll = LongestSuitLen();
    bool found = false;
    for (i32 minor : {kClubs, kDiamonds}) {
        if (HandSuitLen(minor) < 7 || HandRank(minor, 1) != kAce || HandRank(minor, 2) != kKing ||
            HandRank(minor, 3) != kQueen)
            continue;
        i32 honours = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != minor) honours += OutsideHonours(s);
        const bool fits = (oppsSilent && !StopperOutside(minor, ll)) || (oppsOpenedSuit && honours + ll >= 9);
        if (!fits) continue;
        found = true;
        Gambling3NTBidder = BidLetter;
        if (Prefs.AGambl3NT) Gambling3NTAlert = BidLetter;
    }
    return found;
}

bool HasTrumpKing()
{
    const i32 t = SideAgreedSuitNum();
    return IsSuit(t) && (HandRank(t, 1) == kKing || HandRank(t, 2) == kKing);
}

bool HasTrumpQueen()
{
    const i32 t = SideAgreedSuitNum();
    return IsSuit(t) && (HandRank(t, 1) == kQueen || HandRank(t, 2) == kQueen || HandRank(t, 3) == kQueen);
}

bool HasSolidLongSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HandSuitLen(s);
        if (len >= 5 && HandRank(s, 1) == kAce && HandRank(s, 2) == kKing && HandRank(s, 3) >= kJack) return true;
        if (len >= 6 && HandRank(s, 1) == kKing && HandRank(s, 2) == kQueen && HandRank(s, 3) == kJack) return true;
    }
    return false;
}

bool CurSuitTopTwoHonours()
{
    return IsSuit(CurSuit) && HandRank(CurSuit, 1) >= kKing && HandRank(CurSuit, 2) >= kJack;
}

bool HasWeakDoubletonOutside(i32 suit)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == suit || HandSuitLen(s) != 2) continue;
        const i32 top = HandRank(s, 1);
        if ((top >= kKing && HandRank(s, 2) < kJack) || top < kJack) return true;
    }
    return false;
}

WideChar FirstUnbidStoppedSuit()
{
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (CurSuitStopped()) return SuitToLetter(s);
    }
    CurSuit = 4;
    return '0';
}

} // namespace kestrix
