// The overcall decider's answer when the opponents opened
// 1NT or bid 1NT, and when they opened 2NT or higher. The conventional
// defences are chosen by DefendAgainst1NT; this section decides when they
// are consulted and makes the natural calls and the doubles.
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool StrainIsSuitOrNotrump() { return IsSuitStrain(OV.Strain) || OV.Strain == 't'; }
bool AnyDefenceKeyOn()
{
    static constexpr ConvName kKeys[] = {"Transf_overF", "RpstraF", "LandyF",       "BeckerF", "AstroF",
                                         "NaturalF",     "BrozelF", "CappellettiF", "D_O_N_TF"};
    for (ConvName key : kKeys)
        if (IsConvOn(key)) return true;
    return false;
}

void BidRecorded()
{
    RecordSideOvercaller();
    MakeBid(OV.Strain);
}

bool BlockEntered()
{
    const TCallRec& c = Auction.Contract;
    const bool entered = CallIs(OV.OB1, '1', 't') || (CallIs(c, '1', 't') && ContractByOpponentUndoubled() && !CallIs(OV.OB2, '1', 't'));
    const bool doubledTheirNT = OV.SideLast.By == 'D' && OppLastCallSaved == DoubledContract &&
                                OppLastCallSaved.By == Intervener;
    return entered && !doubledTheirNT;
}

// ---- F1: their 2C over the notrump ----
void OverTwoClubs()
{
    const i32 cl = ContractLevel();
    const bool clubsGood = (ClubLen >= 6 && RankAt(kClubs, 2) >= kTen) || (ClubLen == 5 && RankAt(kClubs, 3) >= kTen) ||
                           (ClubLen == 5 && RankAt(kClubs, 2) == kKing && HeartLen <= 3 && SpadeLen <= 3);
    if (OV.LongSuit == kClubs && !LeadDirDbl && clubsGood) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        OV.Made = true;
        RecordSideOvercaller();
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        LeadDirDblBid.Suit = kClubs;
        return;
    }
    if (OV.EqTop == 'd' && StrainIsSuitOrNotrump() && LongSuitQuality() != 0 && OV.Quality >= 8 &&
        (TotalPts >= 10 || (OV.LongLen >= 6 && TotalPts == 9))) {
        OV.Strain = 't';
        MakeOvercallBid(true);
        return;
    }
    if (cl == 2 && OppUsedStayman() && Auction.Contract.Strain < OV.Strain && OV.LongLen >= 7 && OV.Quality >= 9) {
        MakeOvercallBid(true);
        return;
    }
    if (cl < 3 && StrainIsSuitOrNotrump() && (IsConvOn("CappellettiF") || IsConvOn("D_O_N_TF") || IsConvOn("BrozelF"))) {
        DefendAgainst1NT(OV.Made, OV.Strain);
        if (OvCallMade()) return;
        if (OppUsedStayman() && HCP >= 9 && HCP <= 14 && OV.LongLen >= 6 && OV.Quality >= 9) {
            if (OV.LongLen >= 7 && OV.Quality >= 10 && !OV.SideVul) {
                Auction.NewLevel = '4';
            } else {
                Auction.NewLevel = '3';
                if (Auction.Contract.Strain < OV.Strain) MarkJumpShift(OV.Strain);
            }
            MakeOvercallBid(false);
            return;
        }
        PassAndMarkHandNow();
        return;
    }
    if (StrainIsSuitOrNotrump() && OV.Strain != 'c' && LongSuitQuality() != 0 && OV.Quality >= 8 &&
        (TotalPts >= 10 || (OV.LongLen >= 6 && TotalPts >= 9 && !OV.SideVul) || OV.LongLen >= 7)) {
        MakeOvercallBid(true);
        return;
    }
    PassAndMarkHandNow();
}

// ---- F2: another two-level response ----
void OverTwoLevelResponse()
{
    const i32 len = OV.LongLen;
    const bool natural = len >= 9 || (len >= 8 && LongSuitRankAt(2) >= kTen) || (len >= 7 && LongSuitRankAt(3) >= kTen) ||
                         (len >= 6 && LongSuitRankAt(4) >= kTen) || (len >= 5 && LongSuitRankAt(4) == kJack);
    if (OV.LongLetter != OV.OB2.Strain && natural) {
        if (!IsConvOn("JTBF") && ((TotalPts >= 16 && ContractLevel() <= 2) || !OV.SideVul)) {
            Auction.NewLevel = '3';
            if (Auction.Contract.Strain < OV.Strain) MarkJumpShift(OV.Strain);
            MakeOvercallBid(false);
        } else {
            MakeOvercallBid(true);
        }
        return;
    }
    // The length in the suit the cursor names, kept within the four suits.
    if (!IsConvOn("JTBF") && Auction.Contract.Level == '2' && IsSuitStrain(Auction.Contract.Strain) &&
        PartnerIsPassedHand() && HCP >= 16 && IsBalanced() && LengthOf(CurSuit) <= 2) {
        TakeoutDoubleOvercall();
        return;
    }
    if (OV.OB1.Strain == 't' && ContractLevel() == 2 && PartnerIsPassedHand() && HCP >= 16 &&
        (IsConvOn("AstroF") || IsConvOn("BrozelF"))) {
        if (IsConvOn("AstroF")) MakeAstroOvercall(OV.Quality, OV.Made, OV.LevelCallF, OV.Strain);
        else MakeBrozelOvercall(OV.Quality, OV.Made, OV.Strain);
        if (!OvCallMade()) PassAndMarkHandNow();
        return;
    }
    const WideChar s2 = OV.OB2.Strain;
    const i32 s2Suit = LetterToSuit(s2);
    if ((s2 == 'd' || s2 == 'h' || s2 == 's') && LengthOf(s2Suit) <= 1 && (!IsNot4441() || IsFiveFourFourVoid())) {
        if (!AnyDefenceKeyOn()) {
            TakeoutDoubleOvercall();
            OV.Made = true;
            return;
        }
        bool noBid = false;
        if (IsConvOn("BeckerF")) MakeBeckerOvercall(OV.Quality, OV.Made, noBid, OV.Strain);
        else if (IsConvOn("BrozelF")) MakeBrozelOvercall(OV.Quality, OV.Made, OV.Strain);
        else if (IsConvOn("D_O_N_TF")) MakeDONTOvercall(OV.Quality, OV.Made, OV.Strain);
        else MakeCappellettiOvercall(OV.Quality, OV.Made, OV.Strain);
        if (!OvCallMade()) PassAndMarkHandNow();
        return;
    }
    if (HCP >= 12 && s2 != 't' && LengthOf(s2Suit) <= 2 && (IsBalanced() || !IsNot4441() || IsFiveFourFourVoid())) {
        TakeoutDoubleOvercall();
        OV.Made = true;
        return;
    }
    const i32 transfer = OppTransferSuit();
    const WideChar transferLetter = IsSuit(transfer) ? SuitToLetter(transfer) : 'b';
    const bool transferPending = !TransferDoneF && TransferPendingF && OV.TwoSuitTop != '0';
    if ((HCP >= 15 || ((IsConvOn("NaturalF") || IsConvOn("RpstraF")) && OV.LongLen >= 7 &&
                       Auction.Contract.Strain == OV.TwoSuitTop && OV.Quality >= 10)) &&
        transferPending && transferLetter != OV.TwoSuitTop && LengthOf(transfer) <= 1 && IsEnemyConvOn("T12_14")) {
        Auction.NewLevel = '1';
        OV.Strain = OV.TwoSuitTop;
        BidRecorded();
        return;
    }
    const bool defenceOn = IsConvOn("BrozelF") || IsConvOn("AstroF") || IsConvOn("CappellettiF") || IsConvOn("D_O_N_TF") ||
                           IsConvOn("NaturalF") || IsConvOn("RpstraF");
    if (defenceOn && OV.Quality >= 8 && transferPending && transferLetter != OV.TwoSuitTop &&
        (transfer == kSpades || transfer == kHearts) && LengthOf(transfer) == 0 && (DiamondLen >= 5 || ClubLen >= 5) &&
        IsEnemyConvOn("T12_14")) {
        if (IsConvOn("NaturalF") || IsConvOn("RpstraF")) {
            OV.Strain = OV.TwoSuitTop;
        } else {
            bool spare = false;
            Def1NTContinuation(spare, OV.Strain);
            // The continuation makes its call itself; a second one this turn
            // would be illegal.
            if (OvCallMade()) return;
            if (spare) {
                PassAndMarkHandNow();
                return;
            }
        }
        BidRecorded();
        return;
    }
    PassAndMarkHandNow();
}

// ---- F3: no second bid, or one at another level ----
void OverNotrumpOtherwise()
{
    const TCallRec& c = Auction.Contract;
    if (ContractLevel() > 1) {
        PassAndMarkHandNow();
        return;
    }
    const WideChar second = SecondSuitChar();
    const bool opening = c.Strain == 't' && c.By != PartnerLetter() && IsSideFirstBidder() && Intervener != '0' &&
                         IsSuitStrain(second);
    if (opening && (second < OV.SB1.Strain || TotalPts >= 16)) {
        Auction.NewLevel = '1';
        OV.Strain = second;
        BidRecorded();
        return;
    }
    if (opening && second > OV.SB1.Strain && TotalPts < 16) {
        PassAndMarkHandNow();
        return;
    }
    const bool majorDefence = IsMajorStrain(OV.Strain) && (IsConvOn("AstroF") || IsConvOn("BeckerF") || IsConvOn("LandyF") ||
                                                           IsConvOn("Transf_overF") || IsConvOn("RpstraF"));
    if (CallIs(c, '1', 't') && NoSecondBid() && StrainIsSuitOrNotrump() && AdjPts >= 10 && OV.LongLen >= 6 &&
        (LongSuitRankAt(2) >= kJack || LongSuitRankAt(3) >= kTen - 1) && PartnerIsPassedHand() && OppFirstBidByLHO() &&
        (IsConvOn("NaturalF") || majorDefence)) {
        if (IsConvOn("Transf_overF")) OV.Strain = OV.Strain == 'h' ? 'd' : 'h';
        else OV.Strain = OV.LongLetter;
        RecordSideOvercaller();
        Intervener = BidLetter;
        MakeBid(OV.Strain);
        return;
    }
    if (OV.OB1.Strain == 't') {
        DefendAgainst1NT(OV.Made, OV.Strain);
        if (!OvCallMade()) PassAndMarkHandNow();
        return;
    }
    const i32 len = OV.LongLen;
    const bool ownSuit = (len == 6 && LongSuitRankAt(2) == kKing && IsMinorSuit(OV.LongSuit)) ||
                         (len == 7 && LongSuitRankAt(1) >= kQueen && LongSuitRankAt(2) >= kTen) || (len == 8 && LongSuitRankAt(1) >= kQueen);
    if (IsPassedHand() && OV.LongLetter == OV.OB1.Strain && OV.OB2.Strain != 't' && OV.OB1.Strain != 't' && ownSuit) {
        OV.Strain = OV.LongLetter;
        BidRecorded();
        return;
    }
    PassAndMarkHandNow();
}

// ---- F4: enemy 2NT and higher notrump openings ----
bool OverHigherNotrump()
{
    const TCallRec& ob1 = OV.OB1;
    const bool twoNT = CallIs(ob1, '2', 't');
    const bool noOvercaller = OppOvercaller() == ' ';
    if (twoNT && TotalPts >= 16 && !noOvercaller && PartnerPenaltyDoubled()) {
        PassAndMarkHandNow();
        return true;
    }
    if (twoNT && NoSecondBid() && TotalPts >= 16 && noOvercaller) {
        MakeTakeoutDouble();
        IncSideRound();
        return true;
    }
    if (twoNT && HCP >= 10 && noOvercaller && SpadeLen >= 4 && HeartLen >= 4 && IsFiveFourFourVoid() &&
        IsEnemyConvOn("T12_14") && LongSuitRankAt(1) >= kQueen && LongSuitRankAt(2) >= kTen) {
        OV.Strain = OV.LongLetter;
        BidRecorded();
        return true;
    }
    if (ob1.Strain == 't' && LevelNum(ob1.Level) >= 2 && TotalPts < 16 && noOvercaller && OV.LongLen < 7 &&
        OV.EqTop == '0' && OV.TwoSuitTop == '0') {
        PassAndMarkHandNow();
        return true;
    }
    return false;
}

} // namespace

bool EnemyNotrumpSection()
{
    if (!BlockEntered()) return OverHigherNotrump();
    const bool noThird = !HasThirdBid();
    if (CallIs(OV.OB2, '2', 'c') && noThird) OverTwoClubs();
    else if (OB2IsStrain() && OV.OB2.Level == '2' && noThird) OverTwoLevelResponse();
    else OverNotrumpOtherwise();
    return true;
}

} // namespace kestrix
