// Calls around an overcall and the notrump opener's later strain.
#include "bidding/competitive/overcall_side_calls.h"
#include "bidding/competitive/entries.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool QualifiesBelow(WideChar s) { return (LengthOfStrain(s) >= 3 && ContractLevelChar() < '3') || (LengthOfStrain(s) >= 4 && ContractLevelChar() < '4'); }
bool QualifiesAtOrBelow(WideChar s) { return (LengthOfStrain(s) >= 3 && ContractLevelChar() <= '3') || (LengthOfStrain(s) >= 4 && ContractLevelChar() <= '4'); }

} // namespace

void BidBetterUnbidSuit(WideChar& strain)
{
    strain = 'b';
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    struct Pair {
        WideChar A, B, X, Y;
        bool XAtOrBelow, YAtOrBelow;
    };
    static constexpr Pair kPairs[] = {
        {'h', 's', 'd', 'c', false, false}, {'c', 's', 'h', 'd', false, false}, {'d', 's', 'h', 'c', false, false},
        {'d', 'h', 's', 'c', true, false},  {'c', 'd', 's', 'h', true, true},   {'c', 'h', 's', 'd', true, false},
    };
    for (const Pair& p : kPairs) {
        if (first.Strain != p.A || second.Strain != p.B) continue;
        const bool useX = LengthOfStrain(p.X) >= LengthOfStrain(p.Y);
        const WideChar s = useX ? p.X : p.Y;
        const bool atOrBelow = useX ? p.XAtOrBelow : p.YAtOrBelow;
        if (atOrBelow ? QualifiesAtOrBelow(s) : QualifiesBelow(s)) {
            strain = s;
            MakeBid(strain);
            StoreSideSecondBid(Auction.Contract);
            return;
        }
        break;
    }
    PassAndCount();
    PassChosenF = true;
}

void AdvancerCueBid()
{
    Auction.NewLevel = '1';
    WideChar strain = OppLastSuit();
    TCallRec last;
    SideLastCall(last);
    if ((last.Strain == 'h' || last.Strain == 's' || last.Strain == 't') && IsMinorStrain(strain))
        SetSideAgreedSuit(last.Strain);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    LevelFixedF = true;
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

void RaisePartnersOvercall(bool& noBid, WideChar& strain)
{
    TCallRec last;
    SideLastCall(last);
    strain = last.Strain;
    SetSideAgreedSuit(strain);
    const i32 theirs = OppFirstBidSuit();
    const bool shortTheirs = IsSuit(theirs) && (HandSuitLen(theirs) == 0 ||
                                                (HandSuitLen(theirs) == 1 && HandRank(theirs, 1) < kJack) ||
                                                (HandSuitLen(theirs) == 1 && HandRank(theirs, 1) == kAce));
    if (ContractLevelChar() <= '4' && (strain == 'h' || strain == 's' || strain == 't') && AdjPts >= 19 && shortTheirs) {
        bool done = false;
        StartAceAsk(done, strain);
    } else if (IsMinorStrain(strain) && (ContractLevelChar() <= '4' || (ContractLevelChar() == '5' && ContractStrain() < strain)) && AdjPts >= 13) {
        Auction.NewLevel = '5';
    } else if ((ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < strain)) && AdjPts >= 10) {
        Auction.NewLevel = '4';
    } else if ((ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < strain)) && AdjPts >= 7) {
        Auction.NewLevel = '1';
    } else {
        noBid = true;
        return;
    }
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

void CountStopsOutsideSideSuits(bool skip, i32& needed, i32& stopped)
{
    stopped = 0;
    if (skip) return;
    TCallRec last;
    SideLastCall(last);
    i32 support = 0;
    {
        CursorScope keep(CurSuit);
        LenInSideLastCallSuit(support);
    }
    i32 a = 0, b = 0;
    OtherTwoOfFour(SideLastCallSuit(), SideFirstBidSuit(), a, b);
    if (a == 0 || b == 0 || support == -1) {
        needed = 3;
        stopped = CountStoppedSuits(true);
        return;
    }
    needed = 2;
    for (i32 s : {a, b}) {
        CurSuit = s;
        if (CurSuitStopped()) ++stopped;
    }
}

void AnswerOverOppNTOvercall()
{
    TCallRec p;
    SideLastCall(p);
    const WideChar ps = p.Strain;
    i32 len = 0;
    LenInSideLastCallSuit(len);
    const i32 l = LongestSuit();
    const WideChar ls = SuitToLetter(l);
    const i32 n = LongestSuitLen();
    const WideChar t = TopOfEqualLongSuits();
    const i32 ltc = LosingTricksX2();
    WideChar strain = 'b';
    const bool majorP = ps == 'h' || ps == 's';
    const auto raise = [&] {
        strain = ps;
        SetSideAgreedSuit(ps);
        Auction.NewLevel = '1';
        MakeBid(strain);
    };
    const auto bidAt = [&](WideChar level, WideChar s) {
        Auction.NewLevel = level;
        strain = s;
        MakeBid(strain);
    };
    const auto penalty = [&] {
        MarkPenaltyDbl();
        MakeDoubleCall();
        FinishCall();
    };
    bool counted = true;
    if (TotalPts >= 9) {
        if (t != '0') {
            CurSuit = LetterToSuit(t);
            if (LengthOfStrain(t) >= 6) {
                if (ps != 'b') {
                    strain = t;
                    Auction.NewLevel = '3';
                    MarkJumpShift(t);
                    SetSideCallFlag();
                } else {
                    Auction.NewLevel = '1';
                    strain = NewBiddableSuit();
                }
                if (strain == 'b') PassAndCount();
                else MakeBid(strain);
            } else if (ltc <= 6) {
                bidAt('1', 't');
            } else if (ltc <= 14 && HCP >= 10 && len < 2 && (t == 'h' || t == 's') && t > ps &&
                       CountStoppedSuits(false) >= 3) {
                bidAt('1', t);
            } else {
                PassAndCount();
            }
        } else if (Prefs.Advanced && n >= 7 && LongestSuitLen() + LongSuitQuality() >= 10 && IsMajorSuit(l) &&
                   AdjPts >= 15 && HasVoid()) {
            bidAt('4', ls);
        } else if (majorP && p.By == PartnerLetter() && len >= 4 && IsMinorSuit(l) && AdjPts >= 6) {
            SetSideAgreedSuit(ps);
            const i32 single = LetterToSuit(SuitOfLength(1)), voidSuit = LetterToSuit(SuitOfLength(0));
            const bool shortBelow = (IsSuit(voidSuit) && SuitToLetter(voidSuit) < ps) ||
                                    (IsSuit(single) && SuitToLetter(single) < ps);
            if (CountAces() >= 2 && AdjPts >= 16 && ((HasSingleton() && !HasSingletonKQJ()) || AdjPts >= 18) &&
                !AceAskUnsuitable()) {
                bool done = false;
                StartAceAsk(done, strain);
                MakeBid(strain);
            } else if (IsConvOn("SplinterF") && AdjPts >= 13 && shortBelow) {
                strain = IsSuit(voidSuit) ? SuitToLetter(voidSuit) : SuitToLetter(single);
                Auction.NewLevel = '4';
                SplinterBid.Bidder = BidLetter;
                SplinterBid.Strain = strain;
                if (Prefs.ASplintB) SplinterAlert = true;
                SetSideFlag(true);
                MakeBid(strain);
            } else if (len >= 5 && AdjPts >= 13) {
                bidAt('4', ps);
            } else {
                // No level named: the cheapest legal level.
                bidAt('1', ps);
            }
        } else if (n >= 6 && ((LongSuitQuality() >= 3 && HCP >= 9) || (LongSuitQuality() >= 4 && HCP >= 8))) {
            strain = ls;
            if (LongSuitQuality() >= 3 && HCP >= 9) {
                Auction.NewLevel = '3';
                MarkJumpShift(ls);
                SetSideCallFlag();
            } else {
                Auction.NewLevel = '1';
            }
            MakeBid(strain);
        } else if (ps <= 'd' && HCP < 9 &&
                   ((HeartLen >= 4 && HandRank(kHearts, 1) >= kJack) || (SpadeLen >= 4 && HandRank(kSpades, 1) >= kJack) ||
                    SpadeLen >= 5 || HeartLen >= 5) &&
                   !(IsPassedHand() && LhoIsPassedHand())) {
            WideChar s = 's';
            if (SpadeLen > HeartLen) s = 's';
            else if (HeartLen >= 5 || (HeartLen >= 4 && HandRank(kHearts, 1) >= kJack)) s = 'h';
            bidAt('1', s);
        } else if (len >= 3 && majorP && (len >= 4 || !IsConvOn("ACOLF")) && !IsConvOn("Transf_overF")) {
            raise();
        } else if (HCP >= 9) {
            penalty();
        } else if (n >= 6 && HCP >= 6) {
            bidAt('1', ls);
        } else if (len >= 4 || (len == 3 && majorP && !IsConvOn("ACOLF"))) {
            raise();
        } else {
            PassAndCount();
        }
    } else if (TotalPts >= 5) {
        if (majorP && (len >= 4 || (len == 3 && !IsConvOn("ACOLF")))) {
            raise();
        } else if (n >= 6) {
            strain = ls;
            if (ls == ps) {
                if ((!IsSideVul() && ps != 'c') || IsConvOn("ACOLF")) {
                    Auction.NewLevel = '4';
                } else {
                    Auction.NewLevel = '3';
                    MarkSideJumpBid();
                }
                SetSideAgreedSuit(ls);
            } else {
                Auction.NewLevel = '1';
            }
            MakeBid(strain);
        } else if (HCP >= 9) {
            MarkPenaltyDbl();
            MakeDoubleCall();
            MakeBid(strain);
        } else {
            PassAndCount();
            counted = false;
        }
    } else {
        const i32 ps1 = LetterToSuit(ps);
        if (AdjPts >= 6 &&
            ((len >= 4 && (ps > 'c' || IsConvOn("ACOLF"))) ||
             (len == 3 && majorP && IsSuit(ps1) && HandRank(ps1, 1) >= kJack && !IsConvOn("ACOLF"))) &&
            (HCP >= 5 || majorP || len >= 5))
            raise();
        else
            PassAndCount();
    }
    if (counted && (strain != 'b' || CallFlags[3])) {
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
    }
}

bool StopsOtherMajorAndMinor()
{
    CursorScope keep(CurSuit);
    TCallRec third, last;
    SideThirdBid(third);
    SideLastCall(last);
    CurSuit = third.Strain == 's' ? kHearts : kSpades;
    const bool major = CurSuitStopped();
    CurSuit = last.Strain == 'c' ? kDiamonds : kClubs;
    return major && CurSuitStopped();
}

WideChar ChooseNTOpenerStrain()
{
    const i32 savedCur = CurSuit;
    const i32 t = std::max<i32>(0, LenInSideThirdBidSuit());
    TCallRec third, last;
    SideThirdBid(third);
    SideLastCall(last);
    i32 k = 0;
    LenInSideLastCallSuit(k);
    if (k < 0) k = 0;
    const WideChar ts = third.Strain, ls = last.Strain;
    const bool lastMinorOrNone = IsMinorStrain(ls) || !IsSuitStrain(ls);
    const bool range12 = IsConvOn("T12_14"), range15 = IsConvOn("T15_17"), range16 = IsConvOn("T16_18");
    const WideChar agreed = SideAgreedSuit();
    const i32 thirdSuit = LetterToSuit(ts);
    WideChar r = 'b';
    const auto agreeOn = [&](WideChar s) {
        if (IsSuitStrain(s)) {
            SetSideAgreedSuit('b');
            SetSideAgreedSuit(s);
        }
    };
    if ((ts == 'h' || ts == 's' || ts == 't') && t >= k - 1 && lastMinorOrNone) {
        r = ts;
        agreeOn(r);
    } else if ((t >= 4 || (IsMajorStrain(ts) && IsSuit(thirdSuit) && HandRank(thirdSuit, 1) >= kJack &&
                            (t >= 3 || (t == k && k < 3)))) &&
               ((IsMinorStrain(ls) && k < 5) || t >= k)) {
        r = ts;
    } else if (ls != 't' && agreed == 'b' && ContractLevelChar() == '3' && ts != ls && t >= k && !HasVoid() && !HasSingleton() &&
               range12) {
        r = ts;
    } else if (ls != 't' && ls != agreed && ContractLevelChar() == '3' && IsMinorStrain(ls) && k < 5 && t < 3 && !HasVoid() &&
               !HasSingleton() && StopsOtherMajorAndMinor()) {
        r = 't';
    } else {
        const WideChar cue = AceControlCueBid();
        const WideChar eq = TopOfEqualLongSuits();
        if (ls != 't' && ls != agreed && k >= 4 && t < 3 && CountAces() >= 1 && cue != '0' &&
            ((eq != '0' && eq != cue) || (!IsNot4432() && UnbidBiddableSuit() == cue))) {
            SetSideAgreedSuit('b');
            SetSideAgreedSuit(ls);
            MarkSideCueBid();
            ClearSideNTAuction();
            const i32 lsSuit = LetterToSuit(ls);
            if (IsSuit(lsSuit) && HandRank(lsSuit, 1) == kAce) MarkSuitCueBid(ls);
            return cue;
        }
        const bool exactMinimum = (range12 && HCP == 12) || (range15 && HCP == 15) || (range16 && HCP == 16);
        if (IsMajorStrain(ts) && t == 3 && ContractLevelChar() == '3' && ts > ls && last.Level != '3' && exactMinimum) {
            Auction.NewLevel = '4';
            r = ts;
            MarkSideJumpBid();
        } else if (ContractLevelChar() <= '3' && IsMinorStrain(ls) && k < 5) {
            r = 't';
        } else if (t < k && IsMajorStrain(ts) && t >= 3 && IsMinorStrain(ls) && k <= 5 &&
                   ((range16 && AdjPts >= 18) || (range15 && AdjPts >= 17) || (range12 && AdjPts >= 14))) {
            r = ts;
        } else if (t < k && ((k >= 4 && IsMajorStrain(ls)) ||
                             (IsMinorStrain(ls) && k >= 5 &&
                              ((range16 && TotalPts >= 17) || (range15 && HCP >= 16) || (range12 && HCP >= 13))))) {
            r = ls;
        } else if (ContractLevelChar() <= '3') {
            r = 't';
        }
    }
    if (IsSuitStrain(r)) agreeOn(r);
    CurSuit = savedCur;
    return r;
}

} // namespace kestrix
