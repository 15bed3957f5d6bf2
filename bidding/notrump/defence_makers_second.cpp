// The Cappelletti, DONT, Landy, Ripstra and transfer calls over an opposing
// 1NT. Each maker starts at the cheapest level, tries its rules in order
// and makes the first call one of them chooses, with its alert unless the
// rule says otherwise.
#include "bidding/notrump/entries.h"
#include "bidding/notrump/defence_family.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace nt_defence;

namespace {

bool Tshi(bool flag) { return TwoSuiterHonoursInside(flag); }
bool FiveFourMajors() { return (SpadeLen >= 5 && HeartLen >= 4) || (SpadeLen >= 4 && HeartLen >= 5); }
bool StrongMajorVsAcol() { return LongLen() >= 5 && HCP >= 16 && IsMajorSuit(Long()) && LongSuitQuality() + LongLen() >= 10 && EnemyAcol(); }
bool MajorsWithVoidAndLongMinor()
{
    return SpadeLen >= 4 && HCP >= 13 && HeartLen >= 4 && Tshi(false) && HasVoid() && IsMinorSuit(Long()) && EnemyRangeIs12To14();
}
bool FiveSpadesAfterPassesVsWeak(i32 maxLosers)
{
    return ContractAtOneLevel() && SpadeLen >= 5 && RankAt(kSpades, 2) >= kTen && HasMinorHeadedOf(4, kJack) &&
           Losers() <= maxLosers && EnemyRangeIs12To14() && PartnerIsPassedHand() && LhoIsPassedHand();
}
// A minor of four or more headed by the queen with the ten or better second.
bool GoodFourCardMinor()
{
    const auto good = [](i32 s) { return LongHeaded(s, 4, kQueen) && RankAt(s, 2) >= kTen; };
    return good(kClubs) || good(kDiamonds);
}
// The jump to the three level in a strong major against an Acol notrump.
bool JumpInStrongMajor(WideChar& chosen)
{
    if (!StrongMajorVsAcol()) return false;
    Auction.NewLevel = '3';
    MarkJumpShift(LongL());
    chosen = LongL();
    return true;
}
// A major at the held level, or at the three level with a jump mark when
// the hand is strong with a six-card suit.
WideChar LongMajorWithJump()
{
    if (HCP >= 16 && LongLen() >= 6 && LongSuitQuality() + LongLen() >= 9) {
        Auction.NewLevel = '3';
        MarkJumpShift(LongL());
    }
    return LongL();
}
WideChar SolidMajorVsWeak()
{
    if (HasFourAces(kSpades)) return 's';
    if (HasFourAces(kHearts)) return 'h';
    return 'b';
}

// ---- Cappelletti ----

WideChar CappellettiTwoSuited(i32 points)
{
    const bool singletonOrVoid = HasVoid() || (HasSingleton() && !HasSingletonKQJ());
    if ((HeartLen >= 6 && SpadeLen >= 4) || (HeartLen >= 4 && SpadeLen >= 6) ||
        (FiveFourMajors() && EnemyRangeIs12To14() && Tshi(false) && HCP >= 16) ||
        (Shape4441() && SpadeLen == 4 && HeartLen == 4 && Tshi(false)))
        return 'd';
    if (EnemyRangeIs12To14() && Tshi(false) && singletonOrVoid &&
        ((SpadeLen >= 5 && HeartLen >= 4 && HCP >= 13) || (SpadeLen >= 5 && HeartLen >= 5 && HCP >= 10)))
        return 'd';
    if (MajorsWithVoidAndLongMinor()) return 'd';
    if ((HeartLen >= 5 && HasMinorOf(5)) || (HeartLen >= 5 && HasMinorOf(4) && Tshi(false))) return 'h';
    if ((SpadeLen >= 5 && HasMinorOf(5)) || (SpadeLen >= 5 && HasMinorOf(4) && Tshi(false))) return 's';
    if (points >= 8 && HeartLen >= 6 && GoodFourCardMinor()) return 'h';
    if (points >= 8 && SpadeLen >= 6 && GoodFourCardMinor()) return 's';
    if (ClubLen >= 5 && DiamondLen >= 5) return 't';
    return 'b';
}

// The one-suited 2C, unless the hand or the auction says to keep quiet.
WideChar CappellettiOneSuited(i32 points)
{
    const bool thin = (points == 8 || LongLen() == 5) && ContractLevel() > 1;
    const bool flatFive = LongLen() == 5 && IsBalanced() && HCP < 13 && PartnerIsPassedHand();
    const bool bothPassed = PartnerIsPassedHand() && IsPassedHand();
    if (thin || OppUsedStayman() || flatFive || bothPassed) return '0';
    return 'c';
}

// The Cappelletti calls of a hand without a one-suited 2C: the double and
// the few bids of the weak-notrump rules.
WideChar CappellettiWithoutLongSuit(bool& made)
{
    const bool strong = (HCP >= 16 || (HCP >= 15 && EnemyRangeIs12To14())) && Losers() <= 10;
    const bool strongVsWeak = EnemyRangeIs12To14() && ((Losers() <= 12 && HCP >= 17) || HCP >= 18) && (Long() != 0 || !IsBalanced());
    if (strong || strongVsWeak) {
        MakeDoubleCall();
        SideDblF = true;
        RecordSideTakeoutDbl();
        FinishCall();
        CappellettiAlert = true;
        made = true;
        return 'b';
    }
    if (SpadeLen >= 5 && HeartLen >= 4 && HCP >= 10 && Tshi(false) && RhoHasPassed() && EnemyRangeIs12To14()) return 'd';
    if (FiveSpadesAfterPassesVsWeak(13) ||
        (FiveSpadesAfterPassesVsWeak(16) && OppOvercaller() == ' ' && !IsOppVul()))
        return 's';
    if (ContractAtOneLevel() && HCP >= 13 && HasMinorOf(4) && Losers() <= 16 && EnemyRangeIs12To14() && OppOvercaller() == ' ') {
        const WideChar s = SolidMajorVsWeak();
        if (s != 'b') return s;
    }
    if (SpadeLen >= 5 && HCP >= 9 && HeartLen >= 5 && Tshi(false) && HasVoid() && EnemyRangeIs12To14()) return 'd';
    return 'b';
}

} // namespace

void MakeCappellettiOvercall(i32 points, bool& made, WideChar& strain)
{
    Auction.NewLevel = '1';
    WideChar chosen = 'b';
    if (!JumpInStrongMajor(chosen)) {
        if (LongLen() >= 7 && AdjPts >= 16 && Long() == kSpades && LongSuitQuality() + LongLen() >= 10 && EnemyAcol())
            chosen = 's';
        else
            chosen = CappellettiTwoSuited(points);
    }
    if (chosen == 'b') {
        if (points >= 8 && LongSuitQuality() > 0) {
            chosen = CappellettiOneSuited(points);
            if (chosen == '0') return;
        } else {
            chosen = CappellettiWithoutLongSuit(made);
        }
    }
    if (chosen != 'b') BidWithAlert(CappellettiAlert, strain, chosen, made);
}

// ---- DONT ----

namespace {

// A biddable suit beside the long one (five cards, or four headed by the
// jack). The shared new-suit picker counts the long suit itself before the
// side has bid, which would never let a one-suiter be shown by the double.
bool HasSecondBiddableSuit()
{
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (s != Long() && (Len(s) >= 5 || (Len(s) >= 4 && HeadedBy(s, kJack)))) return true;
    return false;
}

// The DONT double: a one-suiter (or a strong hand) shown by doubling.
void DONTDouble(bool& made, bool storeFirst)
{
    ConventionalDouble(made);
    DONTAlert = true;
    if (storeFirst) StoreSideFirstBid();
}

WideChar DONTTwoSuited(i32 points)
{
    if (points >= 8 && SpadeLen >= 5 && HeartLen < 5) return 's';
    const bool majorsHeaded = HeadedBy(kSpades, kQueen) && HeadedBy(kHearts, kQueen);
    if (Tshi(false) && majorsHeaded &&
        (FiveFourMajors() || Shape4441() || (IsFiveFourFourVoid() && SpadeLen == 4 && HeartLen == 4 && EnemyRangeIs12To14())))
        return 'h';
    if (Tshi(false) && LongHeaded(kHearts, 6, kJack) && LongHeaded(kSpades, 4, kQueen) && RankAt(kSpades, 2) >= kTen)
        return 'h';
    const bool fiveMajor = LongHeaded(kHearts, 5, kQueen) || LongHeaded(kSpades, 5, kQueen);
    const bool fourMajor = LongHeaded(kHearts, 4, kQueen) || LongHeaded(kSpades, 4, kQueen);
    if (Tshi(false) && LongHeaded(kDiamonds, 4, kQueen) && (fiveMajor || (DiamondLen >= 5 && fourMajor))) return 'd';
    if (Tshi(false) && LongHeaded(kClubs, 4, kQueen) &&
        (LongHeaded(kDiamonds, 5, kQueen) || fiveMajor || (ClubLen >= 5 && fourMajor)))
        return 'c';
    return 'b';
}

} // namespace

void MakeDONTOvercall(i32 points, bool& made, WideChar& strain)
{
    const WideChar entry = strain;
    Auction.NewLevel = '1';
    if (LongLen() >= 6 && RankAt(Long(), 2) >= kTen && (SpadeLen < 4 || HeartLen < 4) && !HasSecondBiddableSuit()) {
        DONTDouble(made, true);
        return;
    }
    WideChar chosen = 'b';
    if (!JumpInStrongMajor(chosen)) chosen = DONTTwoSuited(points);
    if (chosen == 'b' && points >= 10 && LongSuitQuality() > 0 && LongLen() >= 7) {
        DONTAlert = true;
        PreemptAtThree(strain, LongL(), made);
        return;
    }
    if (chosen == 'b' && points >= 8 && entry == 'h' && LongSuitQuality() > 0 && Tshi(false) && SpadeLen >= 4) chosen = 'h';
    if (chosen == 'b' && FiveSpadesAfterPassesVsWeak(13)) chosen = 's';
    if (chosen == 'b' && points >= 8 && LongSuitQuality() > 0) {
        DONTDouble(made, false);
        return;
    }
    if (chosen == 'b' && Long() == 0 && SpadeLen >= 4 && HeartLen >= 4 && RankAt(kSpades, 3) >= kJack &&
        RankAt(kHearts, 3) >= kJack && HCP >= 20) {
        DONTDouble(made, true);
        return;
    }
    if (chosen == 'b' && FiveSpadesAfterPassesVsWeak(16) && !IsOppVul()) chosen = 's';
    if (chosen != 'b') BidWithAlert(DONTAlert, strain, chosen, made);
}

// ---- Landy ----

void MakeLandyOvercall(i32 points, bool& made, bool& noBid, WideChar& strain)
{
    noBid = false;
    if (ContractLevel() > 1) {
        noBid = true;
        return;
    }
    Auction.NewLevel = '1';
    WideChar chosen = 'b';
    if (JumpInStrongMajor(chosen)) return BidWithAlert(LandyAlert, strain, chosen, made);
    const bool notStrong = (HCP < 16 && !EnemyRangeIs12To14()) || HCP < 15;
    if (notStrong && IsMajorSuit(Long()) && points >= 8 && LongSuitQuality() > 0)
        return BidWithAlert(LandyAlert, strain, Long() == kHearts ? 'h' : 's', made);
    if (Tshi(false) &&
        (FiveFourMajors() || (Shape4441() && SpadeLen == 4 && HeartLen == 4 && HeadedBy(kHearts, kQueen))))
        return BidWithAlert(LandyAlert, strain, 'c', made);
    if (EnemyRangeIs12To14() && HCP >= 15 && LongLen() < 7) {
        RecordSideOvercaller();
        if (IsBalancingSeat()) Intervener = BidLetter;
        TakeoutDouble(made, true);
        return;
    }
    if (points >= 8 && IsMajorSuit(Long()) && LongSuitQuality() > 0) return BidWithAlert(LandyAlert, strain, LongMajorWithJump(), made);
    const bool strongVsWeak = HCP >= 15 && !IsConvOn("BrozelF") && !IsConvOn("D_O_N_TF");
    const bool longVsWeak = LongLen() >= 7 && RankAt(Long(), 4) >= kTen && Losers() <= 12;
    if (EnemyRangeIs12To14() && (strongVsWeak || longVsWeak)) {
        RecordSideOvercaller();
        MarkPenaltyDbl();
        MakeDoubleCall();
        FinishCall();
        made = true;
        return;
    }
    if (MajorsWithVoidAndLongMinor()) return BidWithAlert(LandyAlert, strain, 'c', made);
    if (HCP >= 14 && EnemyRangeIs12To14()) {
        chosen = SolidMajorVsWeak();
        if (chosen != 'b') return BidWithAlert(LandyAlert, strain, chosen, made);
    }
    noBid = true;
}

// ---- Ripstra ----

void MakeRipstraOvercall(i32 points, bool& made, bool& noBid, WideChar& strain)
{
    noBid = false;
    if (ContractLevel() > 1) {
        noBid = true;
        return;
    }
    Auction.NewLevel = '1';
    WideChar chosen = 'b';
    if (JumpInStrongMajor(chosen)) return BidWithAlert(RipstraAlert, strain, chosen, made);
    if (LongLen() >= 7 && AdjPts >= 16 && IsMajorSuit(Long()) && LongSuitQuality() + LongLen() >= 10 && EnemyAcol())
        return BidWithAlert(RipstraAlert, strain, LongL(), made);
    // Both majors show the longer minor; equal minors go on.
    if (HeartLen >= 4 && SpadeLen >= 4 && ClubLen != DiamondLen)
        return BidWithAlert(RipstraAlert, strain, ClubLen > DiamondLen ? 'c' : 'd', made);
    if (points >= 8 && IsMajorSuit(Long()) && LongSuitQuality() > 0) return BidWithAlert(RipstraAlert, strain, LongMajorWithJump(), made);
    if (Long() == kHearts && LongHeaded(kSpades, 5, kQueen) && RankAt(kSpades, 2) >= kTen && Tshi(false))
        return BidWithAlert(RipstraAlert, strain, 'h', made);
    if (IsMajorSuit(Long()) && HCP >= 13 && EnemyRangeIs12To14()) {
        TakeoutDouble(made, true);
        return;
    }
    if (MajorsWithVoidAndLongMinor())
        return BidWithAlert(RipstraAlert, strain, Long() == kDiamonds ? 'd' : 'c', made);
    noBid = true;
}

// ---- Transfers ----

namespace {

WideChar TransferThreeSuiter(i32 points)
{
    if (!(!IsSideVul() || EnemyRangeIs12To14()) || !ThreeSuiterShowsShortSuit(points, false)) return 'b';
    const i32 shortSuit = ShortSuitOfThreeSuiter();
    if (!IsSuit(shortSuit)) return 'b';
    Auction.NewLevel = '3';
    return SuitToLetter(shortSuit);
}

bool GoodSuit(i32 suit, i32 len) { return LongHeaded(suit, len, kQueen) && RankAt(suit, 2) >= kTen; }

WideChar TransferSuitShown()
{
    const bool longMinors = LongHeaded(kClubs, 6, kJack) && LongHeaded(kDiamonds, 6, kJack);
    if ((GoodSuit(kClubs, 5) && GoodSuit(kDiamonds, 5) && Tshi(true)) || (longMinors && DiamondLen > ClubLen))
        return 'c';
    if (GoodSuit(kDiamonds, 6)) return 'c';
    if (RankAt(kHearts, 2) >= kTen && (LongHeaded(kHearts, 5, kQueen) || HeartLen >= 6)) return 'd';
    if (HasFourAces(kHearts) && HCP >= 14 && EnemyRangeIs12To14()) return 'd';
    if (RankAt(kSpades, 2) >= kTen && (LongHeaded(kSpades, 5, kQueen) || SpadeLen >= 6)) return 'h';
    if (HasFourAces(kSpades) && HCP >= 14 && EnemyRangeIs12To14()) return 'h';
    if (GoodSuit(kClubs, 6)) return 's';
    if (SpadeLen >= 4 && HCP >= 13 && HeartLen >= 4 && Tshi(false) && HasVoid() && EnemyRangeIs12To14()) return 'd';
    return 'b';
}

} // namespace

void MakeTransferOvercall(i32 points, bool& made, bool& noBid, WideChar& strain)
{
    noBid = false;
    if (ContractLevel() > 1) {
        noBid = true;
        return;
    }
    Auction.NewLevel = '1';
    WideChar chosen = TransferThreeSuiter(points);
    if (chosen != 'b') return BidWithAlert(TransferOvercallAlert, strain, chosen, made);
    const bool longMinors = LongHeaded(kClubs, 6, kJack) && LongHeaded(kDiamonds, 6, kJack);
    const bool clubsTransfer = (GoodSuit(kClubs, 5) && GoodSuit(kDiamonds, 5) && Tshi(true)) ||
                               (longMinors && DiamondLen > ClubLen);
    if (!clubsTransfer && longMinors) {
        // Both minors at notrump: made at once, without the transfer alert.
        if (Prefs.AUnusual2) UnusualNTAlert = true;
        BidPlain(strain, 't', made);
        return;
    }
    chosen = TransferSuitShown();
    if (chosen != 'b') return BidWithAlert(TransferOvercallAlert, strain, chosen, made);
    noBid = true;
}

} // namespace kestrix
