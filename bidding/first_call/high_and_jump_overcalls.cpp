// The overcall decider's first choices: the answer to a three-level or
// higher opening, the preempt block for hands with a long suit, strong
// hands that cue-bid or double, and the intermediate and weak jump
// overcalls (with the gambling 3NT).
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool AnySuitOf(i32 len)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) >= len) return true;
    return false;
}
bool IsAnyOppStrain(WideChar s) { return s == OV.OB1.Strain || s == OV.OB2.Strain || s == OV.OB3.Strain; }

void BidAndRecord()
{
    MakeBid(OV.Strain);
    RecordSideOvercaller();
}

void ClearWeakJumpIfMine()
{
    if (WeakJumpOvercaller != BidLetter) return;
    WeakJumpOvercallAlert = false;
    WeakJumpOvercaller = ' ';
    ClearJumpShift();
}

void StoreFirstIfRoundOne()
{
    if (SideRound() != 1) return;
    StoreSideFirstBid();
    LastBidderLetter = BidLetter;
}

// ---- The preempt block ----

bool PreemptBlockEntered()
{
    if (!AnySuitOf(6) || HasTwoOutsideControls()) return false;
    const i32 tp = TotalPts;
    if (tp >= 4 && PartnerIsPassedHand() && (tp <= 15 || (tp <= 18 && (SpadeLen >= 7 || HeartLen >= 7)))) return true;
    if (OV.LongLen >= 8 && (OV.OB1.Strain == SuitOfLength(0) || OV.OB1.Strain == SuitOfLength(1))) return true;
    return tp >= 4 && ((IsConvOn("TwoWeakBidF") && OV.OB1.Level == '2' && OV.OB1.Strain == 'c') ||
                       (IsConvOn("TwoStrongBidF") && OV.OB1.Level == '2'));
}

bool SandwichNotrumpApplies()
{
    const TCallRec& ob1 = OV.OB1;
    const TCallRec& ob2 = OV.OB2;
    if (!(Prefs.Advanced && HCP >= 6 && HCP <= 11 && Auction.Contract.Level == '1' && !NoSecondBid() &&
          ob2.Strain != 't' && ob2.Strain != ob1.Strain && PartnerIsPassedHand() && QuickTricks == 0 && !IsPassedHand()))
        return false;
    if (OV.SideVul && !IsOppVul()) return false;
    const WideChar other = OtherFiveCardSuit();
    const bool minorAndMajor = (IsMinorStrain(ob1.Strain) && (IsMajorStrain(ob2.Strain) || ob2.Strain == 't')) ||
                               (IsMinorStrain(ob2.Strain) && (IsMajorStrain(ob1.Strain) || ob1.Strain == 't'));
    return ((OV.EqTop != '0' && !IsOppStrain(OV.EqTop)) || (OV.LongLen >= 6 && !IsOppStrain(OV.LongLetter))) &&
           IsSuitStrain(other) && !IsOppStrain(other) && TwoSuiterHonoursInside(true) && minorAndMajor;
}

bool TwoSuiterOfPassedPartner()
{
    const WideChar top = OV.TwoSuitTop;
    const WideChar second = SecondFiveCardSuit();
    const bool secondOk = IsSuitStrain(second) && second != OV.OB1.Strain && RankAt(LetterToSuit(second), 2) >= kTen;
    const WideChar cs = Auction.Contract.Strain;
    const WideChar cl = Auction.Contract.Level;
    const bool byLevel = (cl == '1' && HCP >= 6) || (cl == '2' && cs < top && HCP >= 9) ||
                         (cl == '3' && cs < top && HCP >= 11 && RankAt(LetterToSuit(top), 2) >= kTen);
    const bool first = PartnerIsPassedHand() && top != '0' && !NoSecondBid() && byLevel;
    const bool shortTop = cl == '1' && top == OV.OB2.Strain && secondOk && HCP >= 10;
    if (!first && !shortTop) return false;
    Auction.NewLevel = '1';
    if (shortTop) {
        OV.Strain = second;
    } else if (top == OV.OB2.Strain && HCP < 10) {
        PassAndMarkHandNow();
        return true;
    } else if (!(OV.OB1.Strain == top && IsSuitStrain(OV.Strain) && OV.Strain != OV.OB1.Strain)) {
        OV.Strain = top;
    }
    BidAndRecord();
    return true;
}

} // namespace

bool TrySandwichNotrump()
{
    if (!SandwichNotrumpApplies()) return false;
    Auction.NewLevel = '1';
    RecordSideOvercaller();
    OV.Strain = 't';
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    ConsultManualIfOn();
    return true;
}

// The opponents opened at the three level or higher.
bool HighOpeningSection()
{
    if (!(OV.OB1.Level == '3' && OppsFirstBidThreePlus())) return false;
    // The decided byte doubles as the routine's double request: it starts
    // clear so that an earlier call's mark is not read as one.
    CallFlags[0] = false;
    CallOverOppPreempt(OV.Made, OV.Strain);
    if (CallFlags[0]) {
        TakeoutDoubleOvercall();
        return true;
    }
    const bool unbidMajor = HasFourOfOppsOtherMajor() || HasFourInOtherMajorOfOppSecond();
    if (HCPWithShortPts() >= 16 && unbidMajor &&
        ((HasBothUnbidSuits() && OppSuitLen() <= 2) || (OppSuitLen() <= 1 && !IsNot4441()))) {
        TakeoutDoubleOvercall();
        return true;
    }
    if (!OV.Made) {
        PassAndMarkHandNow();
        return true;
    }
    RecordSideOvercaller();
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

// The preempt block.
bool PreemptBlockSection()
{
    if (!PreemptBlockEntered()) return false;
    bool spare = false;
    PreemptiveBid(false, OV.Strain, OV.Made, spare);
    const bool strainSet = OV.Strain != 'b';
    const i32 cl = ContractLevel();
    if (OV.Made && strainSet && cl < 3 && OppOvercaller() != ' ' && OV.LongLen <= 6) {
        ClearPreemptMarks();
        Auction.NewLevel = '1';
        BidAndRecord();
        return true;
    }
    if (OV.Made && strainSet && cl < 3 && OppOvercaller() != ' ' && OV.LongLen >= 7 && RhoHasPassed()) {
        if (Auction.NewLevel == '3') ClearPreemptMarks();
        BidAndRecord();
        return true;
    }
    if (AnySuitOf(7) && OV.Made && strainSet &&
        (LevelNum(OV.OB2.Level) < 2 ||
         (OV.OB2.Level == '2' && OV.Strain > OV.OB2.Strain && Auction.NewLevel > '3'))) {
        BidAndRecord();
        StoreFirstIfRoundOne();
        return true;
    }
    if (AnySuitOf(8) && strainSet && PartnerIsPassedHand() && !NoSecondBid() && !IsOppStrain(OV.Strain)) {
        Auction.NewLevel = LongSuitRankAt(2) == kKing ? '4' : '3';
        BidAndRecord();
        if (SideRound() == 1) {
            StoreSideFirstBid();
            LastBidderLetter = BidLetter;
            if (LevelNum(OV.OB2.Level) <= 2) {
                PreemptBidder = BidLetter;
                if (Prefs.APreEmpt) PreemptAlert = true;
            }
        }
        return true;
    }
    if (OV.Made && !IsOppStrain(OV.Strain) && OB2IsStrain() && Auction.NewLevel == '3' && HCP < 12) {
        ClearPreemptMarks();
        OV.Made = false;
        ClearWeakJumpIfMine();
        return false;
    }
    if (OV.Made && !IsAnyOppStrain(OV.Strain) && Auction.NewLevel == ContractLevelPlus(1)) {
        ClearPreemptMarks();
        BidAndRecord();
        return true;
    }
    if (OV.Made && IsAnyOppStrain(OV.Strain)) {
        ClearPreemptMarks();
        PassAndMark();
        ClearWeakJumpIfMine();
        return true;
    }
    if (AdjPts >= 18 && cl < 3 && OV.OB1.Strain == 's' && OV.OB2.Strain == 'h' && ClubLen >= 5 && DiamondLen >= 5 &&
        (OV.EqTop != '0' || OV.TwoSuitTop != '0') && Intervener != BidLetter && QuickTricks >= 2 && !OV.SideVul &&
        TwoSuiterHonoursInside(true)) {
        MakeUnusualNTOvercall();
        return true;
    }
    if (TrySandwichNotrump()) return true;
    if (TwoSuiterOfPassedPartner()) return true;
    if (OV.Made && IsSuitStrain(OV.Strain) && OppAgreedSuit() != 'b' && PartnerIsPassedHand() && !IsPassedHand() &&
        RankAt(LetterToSuit(OV.Strain), 1) != kAce) {
        ClearPreemptMarks();
        PassAndMark();
        ClearWeakJumpIfMine();
        return true;
    }
    if (OV.Made) {
        BidAndRecord();
        return true;
    }
    return false;
}

// Strong hands over a one-level bid.
bool StrongHandSection()
{
    if (!(IsSuitStrain(OV.Strain) && OV.LongLen >= 5 && Auction.Contract.Level == '1' &&
          (TotalPts >= 23 || OV.LTCadj < 6)))
        return false;
    if (!IsConvOn("MichaelsCueBF")) {
        OV.Strain = OppLastSuit();
        RecordSideOvercaller();
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        MakeBid(OV.Strain);
        StoreSideFirstBid();
        return true;
    }
    if (Auction.Contract.Strain == 't' && HasShortSuit()) {
        Auction.NewLevel = OV.LongLen >= 7 && (LongSuitRankAt(4) >= kTen || LongSuitRankAt(3) == kQueen) ? '4' : '3';
        OvercallNow(0);
        return true;
    }
    if (TotalPts >= 5 && ContractLevel() <= 2 && (NoSecondBid() || OV.OB2.Level == '1') &&
        (OV.EqTop != '0' || OV.TwoSuitTop != '0') && TwoSuiterHonoursInside(true)) {
        ChooseUnusualNT();
        if (!OvCallMade()) TakeoutDoubleOvercall();
        return true;
    }
    TakeoutDoubleOvercall();
    return true;
}

// Intermediate and weak jump overcalls, the gambling 3NT.
bool JumpOvercallSection()
{
    const TCallRec& ob1 = OV.OB1;
    const bool unbidLong = !IsOppStrain(OV.LongLetter);
    if (IsConvOn("int_OvercallF") && OV.LongLen >= 6 && unbidLong && Auction.Contract.Level == '1' &&
        OV.OB1Suit != OV.LongSuit && HCP >= 11 && HCP <= 15 && OV.EqTop == '0' && OV.TwoSuitTop == '0' &&
        ob1.Strain != 't' && !IsSideFirstBidder() && (!PartnerIsPassedHand() || NoSecondBid())) {
        OV.Strain = OV.LongLetter;
        Auction.NewLevel = Auction.Contract.Strain < OV.Strain ? '2' : '3';
        MarkJumpShift(OV.Strain);
        JumpShiftAlert = false;
        IntmJumpOvercallAlert = true;
        OvercallNow(0);
        return true;
    }
    const i32 len = OV.LongLen;
    const bool lengthOk = len >= 7 || (len == 6 && IsMajorSuit(OV.LongSuit) && LongSuitRankAt(2) >= kTen);
    const bool strengthOk = (!OV.SideVul && HCP >= 6) || (OV.SideVul && HCP >= 8) || (len >= 7 && HCP == 7) ||
                            LongSuitRankAt(4) >= kTen - 1;
    if (ob1.Strain != 't' && NoSecondBid() && Auction.Contract.Level == '1' && lengthOk && IsConvOn("weak_OvercallF") &&
        strengthOk && HCP <= 10 && OV.LongLetter != ob1.Strain && (OV.TwoSuitTop == '0' || OV.TwoSuitTop != ob1.Strain)) {
        if ((OV.EqTop != '0' || OV.TwoSuitTop != '0') && (TotalPts <= 12 || TotalPts >= 19) &&
            ContractLevel() <= 2 && (NoSecondBid() || OV.OB2.Level == '1')) {
            ChooseUnusualNT();
            if (OvCallMade()) return true;
        }
        if (((len == 6 && LongSuitRankAt(1) < kKing) || LongSuitRankAt(3) >= kJack) && (OV.LTCadj <= 15 || !OV.SideVul)) {
            OvercallNow('1');
            return true;
        }
        Auction.NewLevel = Auction.Contract.Strain < OV.Strain ? ContractLevelPlus(1) : ContractLevelPlus(2);
        const bool minor = IsMinorStrain(OV.Strain);
        const bool threeUp = Auction.NewLevel >= '3';
        if (threeUp && len <= 6 && TotalPts >= 6 && HCP <= 5 && minor) {
            Auction.NewLevel = '1';
        } else if (threeUp && len <= 6 && (OV.SideVul || OV.LTCadj >= 15) &&
                   !(Auction.Contract.Strain > OV.Strain && ContractByOpponentUndoubled())) {
            Auction.NewLevel = '1';
        } else if (Auction.NewLevel == '2' && NoSecondBid() && ob1.Level == '1' && len >= 7 && OV.Quality >= 11 &&
                   HCP >= 5 && HCP <= 10 && Auction.Contract.Strain < OV.Strain) {
            Auction.NewLevel = '3';
            PreemptBidder = BidLetter;
            if (Prefs.APreEmpt) PreemptAlert = true;
        } else if (threeUp && len <= 6 && HCP <= 5 && minor) {
            PassAndMark();
            return true;
        } else if (IsSuitStrain(OtherFiveCardSuit())) {
            Auction.NewLevel = '1';
        } else {
            WeakJumpMarks();
        }
        OvercallNow(0);
        return true;
    }
    if (Prefs.Advanced && ob1.Strain != 't' && OV.StopCount >= 2 && StopsOppSuit(false) && FindGambling3NTMinor()) {
        Auction.NewLevel = '3';
        OV.Strain = 't';
        RecordSideOvercaller();
        LevelFixedF = true;
        MakeBid(OV.Strain);
        StoreSideFirstBid();
        return true;
    }
    return false;
}

} // namespace kestrix
