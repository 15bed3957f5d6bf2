// The level rule of the overcall decider: the level at which the chosen
// strain would have to be bid, whether the hand is good enough there, and
// the simple, weak-jump or preemptive overcall, or the pass, that follows.
#include "bidding/first_call/overcall_frame.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool WeakOvercalls() { return IsConvOn("weak_OvercallF"); }
bool Vul() { return OV.SideVul; }
bool EqTopSet() { return OV.EqTop != '0'; }
bool StrainIsSuit() { return IsSuitStrain(OV.Strain); }
bool IsLastSuit(WideChar s) { return s == OppLastSuit(); }
bool SideLastPass() { return OV.SideLast.Level == '0' && OV.SideLast.Strain == 'b'; }
bool MajorLong() { return IsMajorSuit(OV.LongSuit); }
bool OB1One() { return OV.OB1.Level == '1'; }
bool OB1TwoClubs() { return OV.OB1.Level == '2' && OV.OB1.Strain == 'c'; }
bool Ended() { return OvCallMade(); }

// The cheapest jump in the strain: one level up when it ranks above the
// contract's strain, two otherwise.
WideChar JumpLevel() { return Auction.Contract.Strain < OV.Strain ? ContractLevelPlus(1) : ContractLevelPlus(2); }

void WeakJump()
{
    Auction.NewLevel = JumpLevel();
    WeakJumpMarks();
    MakeOvercallBid(false);
}

bool QualifiesAtOne()
{
    const bool strength =
        (HCP >= 8 && (OV.LongLen >= 5 || EqTopSet())) ||
        (HCP == 7 && (NoSecondBid() || (OV.OB2.Strain < OV.Strain && Auction.Contract.Level == '1')) &&
         ((OV.LongLen >= 5 && OV.Quality >= 8 && (MajorLong() || (OV.OB1.Strain == 'c' && OV.Strain != 'c'))) ||
          (OV.LongLen >= 6 && MajorLong()) || IsMajorStrain(OV.EqTop)));
    const bool tops = IsMajorStrain(OV.EqTop) || LongSuitRankAt(1) >= kKing ||
                      (LongSuitRankAt(1) == kQueen && LongSuitRankAt(3) == kTen);
    return OV.Quality >= 7 && strength && tops;
}

bool MajorShape()
{
    return (OV.LongLen >= 6 && MajorLong()) || IsMajorStrain(OV.EqTop) || IsMajorStrain(OV.TwoSuitTop);
}

bool QualifiesAtTwo()
{
    const bool shortHonour = HasShortHonour();
    const i32 tp = TotalPts, q = OV.Quality, len = OV.LongLen;
    const bool longOrEq5 = len >= 5 || EqTopSet();
    const bool longOrEq6 = len >= 6 || EqTopSet();
    if (q >= 9 && shortHonour && ((tp >= 12 && longOrEq6) || (tp == 11 && NoSecondBid() && MajorShape()))) return true;
    if (q >= 8 && !shortHonour && ((tp >= 10 && longOrEq5) || (tp == 9 && NoSecondBid() && MajorShape())) &&
        (!Vul() || IsOppVul()))
        return true;
    if (q >= 7 && tp >= 12 && len >= 5 && !shortHonour &&
        (NoSecondBid() || (OV.OB2.Level == '1' && OV.OB2.Strain != OV.Strain)))
        return true;
    if (q >= 7 && !shortHonour && tp >= 10 && (len >= 6 || (len == 5 && LongSuitRankAt(2) == kKing)) &&
        OV.Strain > OV.OB1.Strain && LevelNum(OV.OB2.Level) <= 2 && OppAgreedSuit() != 'b')
        return true;
    if (q >= 7 && !shortHonour && HCP >= 10 && (len >= 6 || (len == 5 && LongSuitRankAt(2) >= kJack)) && NoSecondBid())
        return true;
    if (HCP >= 10 && !shortHonour && (NoSecondBid() || OV.Strain > OV.OB2.Strain) && OV.OB3.Strain != OV.EqTop &&
        IsMajorStrain(OV.EqTop) && Auction.Contract.Level == '1')
        return true;
    if (q >= 8 && HCP >= 12 && !shortHonour && IsMajorStrain(OV.EqTop) && !IsOppStrain(OV.EqTop) &&
        Auction.Contract.Level == '1')
        return true;
    if (q >= 8 && tp >= 10 && len >= 5 && OV.OB2.Strain == OV.OB1.Strain && OV.LongLetter > OV.OB2.Strain &&
        OppSuitLen() <= 2 && Vul() && IsOppVul() && IsPassedHand() && PartnerIsPassedHand() && RhoIsPassedHand())
        return true;
    if (q >= 8 && tp >= 10 && len >= 5 && OV.OB2.Strain == 't' && !Vul() && !IsOppVul() && PartnerIsPassedHand())
        return true;
    if (q >= 8 && HCP >= 10 && len >= 5 && NoSecondBid() && !IsOppVul() && !PartnerIsPassedHand()) return true;
    return q >= 8 && HCP >= 10 && len >= 6 && NoSecondBid() && Auction.Contract.Level == '1' && OppSuitLen() <= 1 &&
           LongSuitRankAt(2) == kKing;
}

bool QualifiesAtThree()
{
    const i32 firstVoid = LetterToSuit(SuitOfLength(0));
    const bool voidInAgreed = IsSuit(firstVoid) && SuitToLetter(firstVoid) == OppAgreedSuit();
    return (OV.Quality >= 9 && TotalPts >= 12) ||
           (OV.Quality >= 8 && OV.LongLen >= 6 && voidInAgreed && TotalPts >= 12) ||
           (IsMinorStrain(OV.Strain) && OV.Quality >= 11 && OV.LongLen >= 6 && TotalPts >= 8 && WeakOvercalls());
}

bool LtcFits(WideChar l)
{
    if (!Vul()) return true;
    const i32 limit = l == '1' ? 16 : l == '2' ? 14 : l == '3' ? 12 : -1;
    return OV.LTCadj <= limit;
}

// The weak-overcall choices; false when they do not run.
bool WeakOvercallChoices(WideChar l, bool& qualified)
{
    const bool notOpening = OV.Strain != OV.OB1.Strain || (OV.Strain == 'c' && OB1TwoClubs());
    if (!(WeakOvercalls() && !OV.DoneF && StrainIsSuit() && !IsLastSuit(OV.Strain) && notOpening && LtcFits(l)))
        return false;
    const i32 len = OV.LongLen;
    const bool lengthOk = len >= 7 ||
                          (len == 6 && (MajorLong() || (OV.LongSuit == kDiamonds && OV.OB1.Strain == 'c')) &&
                           LongSuitRankAt(2) >= kTen) ||
                          (len == 6 && (LongSuitRankAt(4) >= kTen || LongSuitRankAt(3) >= kJack)) ||
                          (len == 6 && !Vul() && LongSuitRankAt(2) == kKing);
    if ((!Vul() || HCP >= 9) && HCP <= 11 && NoSecondBid() && lengthOk) {
        if (TotalPts >= 13 && LongSuitRankAt(1) >= kQueen && LongSuitRankAt(2) >= kTen) MakeOvercallBid(true);
        else if (len >= 6 && OV.OB1.Level == '2' && NoSecondBid() && OV.Quality >= 9 && OppOpenedStrongTwo())
            MakeOvercallBid(false);
        else WeakJump();
        return true;
    }
    const bool sixGood = len >= 7 || (len == 6 && MajorLong() && LongSuitRankAt(2) >= kTen) || (len == 6 && LongSuitRankAt(4) >= kTen);
    if (OV.Quality >= 9 && TotalPts >= 12 && OV.Strain > Auction.Contract.Strain && SideLastPass() && OB2IsStrain() &&
        OB1One() && OV.OB2.Level == '2' && sixGood && HCP < 12) {
        Auction.NewLevel = ContractLevelPlus(1);
        WeakJumpMarks();
        MakeOvercallBid(false);
        return true;
    }
    if (OV.Quality >= 9 && TotalPts >= 11 && Auction.Contract.Strain < 'd' && SideLastPass() && OB1One() &&
        len == 6 && (LongSuitRankAt(3) >= kJack || LongSuitRankAt(4) >= kTen) && HCP <= 11) {
        Auction.NewLevel = ContractLevelPlus(1);
        WeakJumpMarks();
        MakeOvercallBid(false);
        return true;
    }
    if (IsOppStrain(OV.Strain)) {
        const bool exception = Auction.Contract.Level == '2' && ContractByOpponentUndoubled() &&
                               OV.Strain >= Auction.Contract.Strain && !IsLastSuit(OV.Strain) && HCP >= 12 &&
                               OV.Strain == OV.OB2.Strain && OV.Strain != OV.OB1.Strain && HasShortSuit() &&
                               IsPassedHand() && PartnerIsPassedHand();
        if (!exception) {
            PassAndMark();
            return true;
        }
    }
    const bool sixTen = len >= 6 && LongSuitRankAt(2) >= kTen;
    const bool weakOk = !Vul() || HCP >= 9;
    if (OV.OB2.Level == '2' && !OV.DoneF && OV.Strain < Auction.Contract.Strain && sixTen && !IsLastSuit(OV.Strain) &&
        weakOk && HCP < 12 && !IsOppStrain(OV.Strain)) {
        MakeOvercallBid(true);
        return true;
    }
    if (OV.OB2.Level == '1' && !OV.DoneF && sixTen && OB2IsStrain() && !IsLastSuit(OV.Strain) && weakOk && HCP < 12 &&
        !IsOppStrain(OV.Strain) && (!PartnerIsPassedHand() || NoSecondBid())) {
        Auction.NewLevel = JumpLevel();
        if (Auction.NewLevel >= '3' && Vul()) {
            Auction.NewLevel = '1';
            if (l > '3') PassAndMark();
            else MakeOvercallBid(true);
        } else {
            WeakJumpMarks();
            qualified = true;
            MakeOvercallBid(false);
        }
        return true;
    }
    if (!IsOppStrain(OV.Strain) && OV.Quality >= 10 && TotalPts >= 16 && ContractLevel() < 3 && SideLastPass() &&
        OB1One() && OB2IsStrain() && OV.OB2.Strain != OV.OB1.Strain && len >= 7) {
        qualified = true;
        Auction.NewLevel = '4';
        MakeOvercallBid(false);
        return true;
    }
    if (l == '2' && OV.Strain != OV.OB1.Strain && NoSecondBid() && Auction.Contract.Level == '1' && SideLastPass() &&
        OB1One() && len == 5 && LongSuitRankAt(3) < kTen && SolidFourCardSuit()) {
        if (OV.Strain < Auction.Contract.Strain) OV.Strain = OV.LongLetter;
        MakeOvercallBid(true);
        return true;
    }
    if (OV.Quality >= 9 && Auction.Contract.By == Intervener && TotalPts >= 16 && SideLastPass() && OB1One() &&
        len == 6) {
        if (LongSuitRankAt(3) < kJack && LongSuitRankAt(4) < kTen) {
            MakeOvercallBid(true);
        } else {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
            MakeOvercallBid(false);
        }
        return true;
    }
    MakeOvercallBid(true);
    return true;
}

// Not vulnerable, or few enough losers: twelve, or fourteen when the suit
// ranks above the contract's.
bool FewEnoughLosersWhenVulnerable()
{
    return !Vul() || OV.LTCadj <= 12 || (OV.LTCadj <= 14 && OV.Strain > Auction.Contract.Strain);
}

// The hands the weak-overcall choices did not decide.
void LaterChoices(WideChar l, bool& qualified)
{
    const bool weakOpen = WeakOvercalls() && !OV.DoneF && StrainIsSuit();
    const i32 len = OV.LongLen;
    auto jumpOverOpening = [&] {
        Auction.NewLevel = OV.Strain < OV.OB1.Strain ? ContractLevelPlus(2) : ContractLevelPlus(1);
        WeakJumpMarks();
        qualified = true;
        MakeOvercallBid(false);
    };
    if (!qualified && weakOpen && ((len >= 7 && LongSuitRankAt(2) >= kTen) || (len >= 6 && LongSuitRankAt(3) >= kTen)) &&
        NoSecondBid() && !IsLastSuit(OV.Strain) && FewEnoughLosersWhenVulnerable() && HCP < 12 &&
        OV.Strain != OV.OB1.Strain && OB1One() && OV.LTCadj < 15) {
        jumpOverOpening();
        return;
    }
    if (!qualified && WeakOvercalls() && !OV.DoneF && OV.Strain == 's' && OV.EqTop == 's' && HeartLen == 6 &&
        NoSecondBid() && !IsLastSuit(OV.Strain) && OV.Strain > Auction.Contract.Strain && HCP >= 6 && OB1One() &&
        IsMinorStrain(OV.OB1.Strain)) {
        Auction.NewLevel = ContractLevelPlus(1);
        WeakJumpMarks();
        qualified = true;
        MakeOvercallBid(false);
        return;
    }
    if (!qualified && weakOpen && len >= 6 && LongSuitRankAt(3) >= kTen && NoSecondBid() && !IsLastSuit(OV.Strain) &&
        FewEnoughLosersWhenVulnerable() && HCP < 12 && OV.Strain != OV.OB1.Strain && OB1One() && OV.LTCadj < 16) {
        jumpOverOpening();
        return;
    }
    if (!qualified && l == '1' && weakOpen && len >= 5 && LongSuitRankAt(1) >= kJack && NoSecondBid() &&
        OV.Strain > Auction.Contract.Strain && !IsLastSuit(OV.Strain) && OV.LTCadj < 15 && TotalPts >= 12 && OB1One()) {
        qualified = true;
        Auction.NewLevel = '1';
        MakeOvercallBid(false);
        return;
    }
    if (qualified && IsOppStrain(OV.Strain)) {
        PassAndMark();
        return;
    }
    const bool sixGood = len >= 7 || (len == 6 && MajorLong() && LongSuitRankAt(2) >= kJack) || (len == 6 && LongSuitRankAt(4) >= kTen);
    if (!qualified && OV.Quality >= 9 && Auction.Contract.Level == '1' && TotalPts >= 8 &&
        OV.Strain > Auction.Contract.Strain && SideLastPass() && OB1One() && NoSecondBid() && sixGood && HCP < 12) {
        MakeOvercallBid(true);
        qualified = true;
        return;
    }
    if (qualified) {
        MakeOvercallBid(true);
        return;
    }
    const bool passedPair = IsPassedHand() && PartnerIsPassedHand();
    const bool balancingRho = RhoHasPassed() && !LhoHasPassed();
    if (Prefs.Advanced && !OV.DoneF && OppAgreedSuit() != 'b' && OppAgreedSuit() != OV.OB1.Strain && passedPair &&
        Auction.Contract.Level == '2' && TotalPts >= 10 && balancingRho) {
        WideChar unbid = OV.Strain;
        if (PickUnbidSuit('0', unbid) && unbid > Auction.Contract.Strain) {
            OV.Strain = unbid;
            Intervener = BidLetter;
            MakeOvercallBid(true);
            OV.DoneF = true;
            return;
        }
    }
    if (!Vul() && Prefs.Advanced && !OV.DoneF && OppAgreedSuit() != 'b' && OV.OB2.Strain == OV.OB1.Strain &&
        passedPair && Auction.Contract.Level == '2' && TotalPts >= 10 && balancingRho && len >= 6 &&
        LongSuitRankAt(1) >= kJack) {
        Intervener = BidLetter;
        MakeOvercallBid(true);
        OV.DoneF = true;
        return;
    }
    if (!HasPassed()) MarkPassedHand();
    if (!OV.DoneF) PassAndMark();
}

} // namespace

WideChar OvercallLevelNeeded()
{
    const WideChar cl = Auction.Contract.Level;
    const WideChar cs = Auction.Contract.Strain;
    if (OV.Strain > cs) return cl;
    if (IsMinorStrain(OV.Strain) && (IsMajorStrain(cs) || cs == 't') && HCP < 11) {
        if (cl == '1' && HCP >= 9 && OV.LongLen >= 6) return ContractLevelPlus(1);
        if (WeakOvercalls()) return ContractLevelPlus(2);
    }
    return ContractLevelPlus(1);
}

bool HasShortHonour()
{
    if (HCP >= 12) return false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HandSuitLen(s), r = HandRank(s, 1);
        if (len == 1 && (r == kJack || r == kQueen || r == kKing)) return true;
        if (len == 2 && r == kQueen) return true;
    }
    return false;
}

bool SolidFourCardSuit()
{
    if (OV.LongLen >= 6 && HCP >= 13 && OV.Quality >= 9) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) == 4 && HandRank(s, 3) >= kQueen) {
            OV.Strain = SuitToLetter(s);
            return true;
        }
    }
    return false;
}

bool LongSuitHasTopHonours()
{
    const i32 ls = LongestSuit();
    if (ls != 0 && HandRank(ls, 1) >= kQueen && HandRank(ls, 2) >= kTen) return true;
    if (SolidFourCardSuit()) return true;
    return ls != 0 && HandRank(ls, 2) == kJack && HandRank(ls, 4) == kTen - 1;
}

void OvercallByLevel(bool& qualified)
{
    Auction.NewLevel = '1';
    const WideChar l = OvercallLevelNeeded();
    if (l == '1') {
        if (OV.Quality >= 10 && OV.LongLen >= 7 && IsMajorStrain(OV.Strain) && HCP >= 6 && HCP <= 15 && !Vul() &&
            !HasTwoOutsideControls()) {
            Auction.NewLevel = '4';
            PreemptBidder = BidLetter;
            if (Prefs.APreEmpt) PreemptAlert = true;
            qualified = true;
            MakeOvercallBid(false);
        } else if (QualifiesAtOne()) {
            qualified = true;
        }
    } else if (l == '2') {
        if (QualifiesAtTwo()) qualified = true;
    } else if (l == '3') {
        if (QualifiesAtThree()) qualified = true;
        else PassAndMark();
    }
    if (!Ended() && qualified) {
        if (OB1TwoClubs() && OV.Strain == 'c') PassAndMark();
        else WeakOvercallChoices(l, qualified);
    }
    if (!Ended()) LaterChoices(l, qualified);
    if (OV.DoneF) PassChosenF = true;
}

} // namespace kestrix
