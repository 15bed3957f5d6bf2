// Responder's answer when the opponents come in over partner's 1NT with a
// conventional call: first the suit their call really showed under the
// defence on their card, then a Lebensohl-style answer (a double, 2NT as a
// relay, a new suit at the two or three level, or 3NT). The bid is left in
// Strain and the level for the caller; the doubles are made here.
#include "bidding/notrump/nt_interference_answer.h"

#include "bidding/notrump/nt_services.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// At least a, or b with a 15-17 notrump, or c with a 16-18 notrump.
// Only the range key that is on counts; with none the test fails.
bool RangeAtLeast(i32 x, i32 a, i32 b, i32 c)
{
    return (IsConvOn("T12_14") && x >= a) || (RangeIs15To17() && x >= b) || (RangeIs16To18() && x >= c);
}
bool RangeBelow(i32 x, i32 a, i32 b, i32 c)
{
    return (IsConvOn("T12_14") && x < a) || (RangeIs15To17() && x < b) || (RangeIs16To18() && x < c);
}
bool RangeWithin(i32 x, i32 lo12, i32 lo15, i32 lo16, i32 width)
{
    return (IsConvOn("T12_14") && x >= lo12 && x <= lo12 + width) || (RangeIs15To17() && x >= lo15 && x <= lo15 + width) ||
           (RangeIs16To18() && x >= lo16 && x <= lo16 + width);
}

// A bid of theirs that stands undoubled: the only contract a double can meet.
bool TheirBidStands()
{
    const WideChar by = Auction.Contract.By;
    return ContractLevel() > 0 && by != BidLetter && by != PartnerLetter() && by != 'D' && by != 'Z';
}

struct TAnswer {
    i32 Long = 0, LongLen = 0;
    WideChar LongLetter = 't';
    WideChar OppSuit = 'b';
    WideChar Shown = 'b';
    WideChar TheirFirst = 'b';
};

// The suit their transfer showed, as a letter ('b' when their first bid was
// no suit bid).
WideChar TransferShown()
{
    const i32 suit = OppFirstBidTransferSuit();
    return IsSuit(suit) ? SuitToLetter(suit) : 'b';
}

bool StopsTransferShown()
{
    const i32 suit = OppFirstBidTransferSuit();
    return IsSuit(suit) && HasStopper(suit);
}

// Their suit held: their last suit, or the suit their transfer showed.
bool StopsTheirSuit() { return IsEnemyConvOn("Transf_overF") ? StopsTransferShown() : StopsOppSuit(false); }

bool OtherFiveCardMajor(const TAnswer& a)
{
    return (SpadeLen >= 5 && a.Shown != 's') || (HeartLen >= 5 && a.Shown != 'h');
}

// Hearts when they showed spades or the spades are short, else spades.
WideChar MajorToName(const TAnswer& a) { return a.Shown == 's' || SpadeLen < 5 ? 'h' : 's'; }

void Choose(bool& done, WideChar& strain, WideChar level, WideChar pick)
{
    Auction.NewLevel = level;
    strain = pick;
    done = true;
}

void TakeoutDouble(bool& done)
{
    MakeDoubleCall();
    SideDblF = true;
    RecordSideTakeoutDbl();
    done = true;
}

WideChar ShownByTheirCall(const TAnswer& a)
{
    const WideChar o = a.OppSuit;
    if (IsEnemyConvOn("AstroF") && (o == 'c' || o == 'd')) return o == 'c' ? 'h' : 's';
    if (IsEnemyConvOn("LandyF") && o == 'c') return 'h';
    if (IsEnemyConvOn("RpstraF") && (o == 'c' || o == 'd')) return 'h';
    if (IsEnemyConvOn("BeckerF") && (o == 'c' || o == 'd')) return o == 'c' ? 'c' : 'h';
    if (IsEnemyConvOn("BrozelF")) return o == 'c' || o == 'd' || o == 'h' ? 'h' : o == 's' ? 's' : 'c';
    if (IsEnemyConvOn("CappellettiF") && o == 'd') return 'h';
    if (IsEnemyConvOn("Transf_overF")) {
        // Their first bid read as a transfer; with no suit there, their suit.
        const WideChar t = TransferShown();
        return t != 'b' ? t : o;
    }
    return o;
}

// A long major against their Becker call in the other major.
bool LongMajorAgainstBecker(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool otherMajor = (a.OppSuit == 'h' && a.Long == kSpades) || (a.OppSuit == 's' && a.Long == kHearts);
    if (!IsEnemyConvOn("BeckerF") || !otherMajor || a.LongLen < 6 || !AtLeastByRange(AdjPts, 10, 7, 6)) return false;
    strain = a.LongLetter;
    if (AtLeastByRange(AdjPts, 13, 10, 9)) Auction.NewLevel = '4';
    done = true;
    SetSideCallFlag();
    return true;
}

bool Game(i32 hcp) { return AtLeastByRange(hcp, 13, 10, 9); }

bool DoubleAtThreeLevel(const TAnswer& a, bool& done)
{
    if (!Game(HCP) || ContractLevel() != 3 || !IsBalanced() || LengthOfStrain(a.TheirFirst) > 2 || !TheirBidStands())
        return false;
    TakeoutDouble(done);
    return true;
}

bool ThreeNTWithSingleton(bool& done, WideChar& strain, const TAnswer& a)
{
    if (!Game(HCP) || ContractLevel() >= 4 || SpadeLen >= 4 || HeartLen >= 4 || a.LongLen >= 7 || !StopsTheirSuit() ||
        HasVoid() || !HasSingleton())
        return false;
    Choose(done, strain, '3', 't');
    return true;
}

bool ThreeNTOverCappellettiDiamonds(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!Game(HCP) || !IsEnemyConvOn("CappellettiF") || ContractLevel() >= 4 || a.OppSuit != 'd' || !IsBalanced() ||
        !(a.Long == 0 || IsMajorSuit(a.Long)) || !HasStopper(kSpades) || !HasStopper(kHearts))
        return false;
    Choose(done, strain, '3', 't');
    return true;
}

bool ThreeLevelMajor(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool five = OtherFiveCardMajor(a) && IsBalanced();
    const bool six = ((SpadeLen >= 6 && a.Shown != 's') || (HeartLen >= 6 && a.Shown != 'h')) && ContractLevel() >= 2 &&
                     AtLeastByRange(HCP, 15, 12, 11);
    if (!Game(HCP) || ContractLevel() >= 4 || !(five || six)) return false;
    const WideChar s = MajorToName(a);
    Choose(done, strain, '3', s);
    if (s > a.Shown && ContractLevel() < 3) MarkJumpShift(s);
    SetSideCallFlag();
    return true;
}

bool ThreeNTOverTransfer(bool& done, WideChar& strain)
{
    const bool majors = (HasStopper(kSpades) && HasStopperOrJxxx(kHearts)) ||
                        (HasStopperOrJxxx(kSpades) && HasStopper(kHearts));
    if (ContractLevel() >= 3 || !Game(HCP) || !IsBalanced() || !IsEnemyConvOn("Transf_overF") ||
        CountStoppedSuits(true) < 3 || !majors)
        return false;
    Choose(done, strain, '3', 't');
    MarkSideJumpBid();
    return true;
}

bool RelayWithoutStopper(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!Game(HCP) || ContractLevel() >= 4 || !IsBalanced()) return false;
    bool fits;
    if (!IsEnemyConvOn("Transf_overF")) {
        fits = !StopsOppSuit(false) && ((SpadeLen >= 4 && a.Shown != 's') || (HeartLen >= 4 && a.Shown != 'h'));
    } else {
        fits = !StopsTransferShown() && ((SpadeLen >= 4 && a.Shown != 'h') || (HeartLen >= 4 && a.Shown != 's'));
    }
    if (!fits) return false;
    Choose(done, strain, '1', 't');
    SetSideCallFlag();
    return true;
}

bool GoodLongMinorJump(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!AtLeastByRange(HCP, 12, 9, 8) || ContractLevel() >= 3 || a.LongLen < 6 || !IsMinorSuit(a.Long) ||
        RankAt(a.Long, 1) < kQueen || RankAt(a.Long, 2) < kTen)
        return false;
    Choose(done, strain, '3', a.LongLetter);
    MarkJumpShift(a.LongLetter);
    SetSideCallFlag();
    return true;
}

bool RelayWithFiveCardMajor(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!AtLeastByRange(HCP, 12, 9, 8) || ContractLevel() >= 3 || a.LongLen != 5 || !IsMajorSuit(a.Long) ||
        RankAt(a.Long, 1) < kQueen || RankAt(a.Long, 2) < kTen)
        return false;
    Choose(done, strain, '1', 't');
    SetSideCallFlag();
    return true;
}

// A weak hand with a five-card major they did not show.
bool WeakMajor(const TAnswer& a, bool& done, bool& noBid, WideChar& strain)
{
    const bool major = (SpadeLen >= 5 && a.Shown != 's') || (HeartLen >= 5 && IsMinorStrain(a.Shown));
    if (!RangeBelow(HCP, 13, 10, 9) || ContractLevel() >= 3 || !major) return false;
    WideChar s;
    if (!AtLeastByRange(AdjPts, 12, 9, 8) || !OtherFiveCardMajor(a)) {
        s = a.LongLen < 6 && AtLeastByRange(AdjPts, 13, 10, 9) ? 't' : MajorToName(a);
    } else {
        s = MajorToName(a);
    }
    if (ContractLevel() < 3 && s != 't' && a.LongLen >= 6 && (RankAt(a.Long, 3) >= kTen || RankAt(a.Long, 2) >= kJack)) {
        Auction.NewLevel = '3';
        MarkJumpShift(s);
    } else if (s > Auction.Contract.Strain) {
        Auction.NewLevel = '1';
    } else {
        noBid = true;
    }
    if (s == 't' && a.LongLen >= 5 && !StopsOppSuit(true)) LebensohlAlert = true;
    strain = s;
    done = true;
    return true;
}

bool DoubleAtTwoLevel(bool& done)
{
    const bool stops = ((IsEnemyConvOn("BrozelF") || IsEnemyConvOn("CappellettiF")) && StopsOppSuit(true)) ||
                       (IsEnemyConvOn("Transf_overF") && StopsOppSuit(false));
    if (ContractLevel() != 2 || !AtLeastByRange(HCP, 10, 7, 6) || !IsBalanced() || !stops || !TheirBidStands()) return false;
    TakeoutDouble(done);
    return true;
}

bool RelayWithLongMinor(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool minor = IsMinorSuit(a.Long) && ((a.LongLen >= 6 && RankAt(a.Long, 1) >= kQueen && RankAt(a.Long, 2) >= kTen) ||
                                               (a.LongLen >= 5 && RankAt(a.Long, 2) >= kQueen));
    if (!AtLeastByRange(HCP, 11, 8, 7) || ContractLevel() >= 3 || !minor) return false;
    Choose(done, strain, '1', 't');
    SetSideCallFlag();
    return true;
}

bool RelayWithStopper(bool& done, WideChar& strain)
{
    if (!Game(HCP) || ContractLevel() >= 3 || !IsBalanced() || !StopsTheirSuit()) return false;
    Choose(done, strain, '1', 't');
    SetSideCallFlag();
    return true;
}

bool RelayWithSixCardMinor(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!RangeAtLeast(HCP, 8, 5, 4) || ContractLevel() >= 3 || a.LongLen < 6 || !IsMinorSuit(a.Long)) return false;
    Choose(done, strain, '1', 't');
    SetSideCallFlag();
    return true;
}

bool GoodDiamonds(const TAnswer& a) { return a.Long == kDiamonds && a.LongLen >= 5 && RankAt(kDiamonds, 2) >= kJack; }

bool DiamondsOverTheirClubs(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!(IsEnemyConvOn("AstroF") || IsEnemyConvOn("BrozelF")) || a.OppSuit != 'c' || !RangeWithin(HCP, 7, 4, 3, 3) ||
        ContractLevel() >= 3 || !GoodDiamonds(a))
        return false;
    Choose(done, strain, '1', 'd');
    return true;
}

bool RelayWithDiamondsOverTheirClubs(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!(IsEnemyConvOn("AstroF") || IsEnemyConvOn("BrozelF")) || a.OppSuit != 'c' || !RangeAtLeast(HCP, 11, 8, 7) ||
        ContractLevel() >= 3 || !GoodDiamonds(a))
        return false;
    Choose(done, strain, '1', 't');
    return true;
}

bool DiamondJumpOverNaturalClubs(const TAnswer& a, bool& done, WideChar& strain)
{
    if (!(IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("NaturalF")) || a.Shown != 'c' || !RangeAtLeast(HCP, 11, 8, 7) ||
        ContractLevel() >= 3 || !GoodDiamonds(a))
        return false;
    Choose(done, strain, '3', 'd');
    MarkJumpShift('d');
    return true;
}

bool FlatThreeNT(const TAnswer& a, bool hcpOk)
{
    return hcpOk && !ContractRedoubled() && ContractLevel() < 3 && a.LongLen < 5 && IsBalanced();
}

bool ThreeNTAgainstTwoSuiter(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool defence = (IsEnemyConvOn("BeckerF") && IsMajorStrain(a.Shown)) || (IsEnemyConvOn("LandyF") && a.Shown > 'c');
    // The lower bounds are read on their card, as the other side's range.
    const bool points = HCP >= 14 || (IsEnemyConvOn("T15_17") && HCP >= 10) || (IsEnemyConvOn("T16_18") && HCP >= 9);
    if (!defence || !FlatThreeNT(a, points) || StopsOppSuit(true)) return false;
    Choose(done, strain, '3', 't');
    return true;
}

bool ThreeNTWithoutStopper(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool situation = (IsEnemyConvOn("BeckerF") && IsMajorStrain(a.Shown)) ||
                           (IsEnemyConvOn("LandyF") && a.Shown >= 'd' && !StopsOppSuit(true)) ||
                           (IsEnemyConvOn("RpstraF") && (!HasStopper(kSpades) || !HasStopper(kHearts))) ||
                           (IsEnemyConvOn("Transf_overF") && !StopsTransferShown());
    if (!situation || !FlatThreeNT(a, AtLeastByRange(HCP, 11, 8, 7))) return false;
    Choose(done, strain, '3', 't');
    return true;
}

// The last rule: a double with a flat hand, or game in a very long suit.
// Returns whether the common exit follows.
bool LastDoubleOrLongSuit(const TAnswer& a, bool& done, WideChar& strain)
{
    const bool points = (IsEnemyConvOn("T12_14") && HCP >= 11) || (IsEnemyConvOn("T15_17") && HCP >= 8) ||
                        (IsEnemyConvOn("T16_18") && HCP >= 7);
    if (points && !ContractRedoubled() && ContractLevel() <= 2 && a.LongLen < 5 && IsBalanced() && TheirBidStands()) {
        MakeDoubleCall();
        done = true;
        return true;
    }
    if (a.LongLen >= 8 && a.LongLen + LongSuitQuality() >= 10) Choose(done, strain, '4', a.LongLetter);
    return false;
}

} // namespace

void AnswerNTInterference(bool& done, bool& noBid, WideChar& strain)
{
    TAnswer a;
    a.LongLen = LongestSuitLen();
    a.OppSuit = OppLastSuit();
    a.Long = LongestSuit();
    a.LongLetter = SuitToLetter(a.Long);
    TCallRec first;
    OppFirstBid(first);
    a.TheirFirst = first.Strain;
    if (LongMajorAgainstBecker(a, done, strain)) return;
    a.Shown = ShownByTheirCall(a);
    const bool exit =
        DoubleAtThreeLevel(a, done) || ThreeNTWithSingleton(done, strain, a) ||
        ThreeNTOverCappellettiDiamonds(a, done, strain) || ThreeLevelMajor(a, done, strain) ||
        ThreeNTOverTransfer(done, strain) || RelayWithoutStopper(a, done, strain) ||
        GoodLongMinorJump(a, done, strain) || RelayWithFiveCardMajor(a, done, strain);
    if (!exit) {
        if (WeakMajor(a, done, noBid, strain)) return;
        const bool later = DoubleAtTwoLevel(done) || RelayWithLongMinor(a, done, strain) ||
                           RelayWithStopper(done, strain) || RelayWithSixCardMinor(a, done, strain) ||
                           DiamondsOverTheirClubs(a, done, strain) || RelayWithDiamondsOverTheirClubs(a, done, strain) ||
                           DiamondJumpOverNaturalClubs(a, done, strain) || ThreeNTAgainstTwoSuiter(a, done, strain) ||
                           ThreeNTWithoutStopper(a, done, strain) || LastDoubleOrLongSuit(a, done, strain);
        if (!later) return;
    }
    LebensohlAlert = true;
}

} // namespace kestrix
