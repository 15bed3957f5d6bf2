// The notrump responder's transfer rules: the Jacoby-transfer block, the
// transfer into a major and with a major second suit, and for a side that
// plays no transfers the game jump in a six-card major, the rebids of a
// six-card suit and the invitational jump in a five-card major.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

void TransferResponse() { NTTransferResponse(R.Strain); }

// The first item of the block that holds acts.
void TransferBlockItems()
{
    const bool jtbf = IsConvOn("JTBF"), majOnly = IsConvOn("MajOnly");
    if (jtbf && !majOnly && !IsGameReached() && SpadeLen < 4 && HeartLen < 4 && (ClubLen >= 6 || DiamondLen >= 6) &&
        OppRound() < 2) {
        TransferResponse();
        return;
    }
    const bool minorWindow = RangeIs12To14() ? (HCP >= 13 && HCP <= 15) : (HCP >= 10 && HCP <= 12);
    if (jtbf && !majOnly && LongSuitIsMinor() && minorWindow && R.LongLen < 7 && CountStoppedSuits(true) >= 3 &&
        !HasVoid()) {
        SetStrain('3', 't');
        return;
    }
    const bool weak = HCP < 7 || (RangeIs15To17() && HCP < 8) || (RangeIs12To14() && HCP < 11);
    if (jtbf && !IsGameReached() && SpadeLen >= 4 && HeartLen >= 4 && (SpadeLen >= 6 || HeartLen >= 6) && weak &&
        !(IsPassedHand() && ContractLevelChar() > '2' && !PartnerHoldsContract())) {
        TransferResponse();
        return;
    }
    if (!IsGameReached() && jtbf && HeartLen > SpadeLen && HeartLen >= 5 && OppRound() < 2) {
        TransferResponse();
        return;
    }
    if (jtbf && SpadeLen >= 4 && SpadeLen <= 6 && HeartLen >= 4 && HeartLen <= 6 && ContractLevelChar() < '3' &&
        AtLeastByRange(TotalPts, 11, 8, 7) && !(SpadeLen >= 5 && HeartLen == 4) && !(HeartLen >= 5 && SpadeLen == 4)) {
        BidStayman();
        return;
    }
    if (!PartnerHoldsContract() && ContractLevelChar() >= '3') return;
    if (Prefs.Advanced && R.LongLen == 6 && LongSuitIsMinor() && RankAt(R.LongSuit, 1) == kAce &&
        RankAt(R.LongSuit, 2) == kQueen && RankAt(R.LongSuit, 5) == kNine && ExactlyForTheRange(HCP, 10, 7, 6) &&
        NoShortSuit()) {
        SetStrain('3', 't');
        return;
    }
    if (AtLeastForTheRange(HCP, 20, 17, 16) && IsBalanced() && CountStoppedSuits(true) == 4) {
        const bool grand = (RangeIs12To14() && HCP == 23) || (RangeIs15To17() && HCP >= 20) || (RangeIs16To18() && HCP == 19);
        SetStrain(grand ? '7' : '6', 't');
        return;
    }
    const bool below = (RangeIs12To14() && TotalPts < 11) || (RangeIs15To17() && HCP < 8) || (RangeIs16To18() && HCP < 7);
    if (Prefs.Advanced && (!IsNot4441() || IsFiveFour()) && ClubLen == 1 && below) {
        BidStayman();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return;
    }
    if (!R.PassFlag) TransferResponse();
}

// The seat may still use a transfer after passing: the opponents have
// bid at most twice and the side's auction allows it.
bool PassedHandLimitsHold()
{
    if (!IsPassedHand()) return true;
    return OppRound() <= 2 &&
           (!PartnerMadeSideFirstBid() || OppRound() < 2 || SideRound() != 1 || PartnerHoldsContract());
}

bool MajorTransfer()
{
    const WideChar second = SecondFiveCardSuit();
    const WideChar top = TopOfEqualLongSuits();
    const bool shape = ((IsConvOn("MajOnly") || second != '0') && R.LongSuit < 3) ||
                       (top >= 'h' && top != '0' && (ClubLen == 5 || DiamondLen == 5));
    if (!(IsConvOn("JTBF") && (SpadeLen >= 5 || HeartLen >= 5) && shape && !TransferDoneF && RhoHasPassed() &&
          PassedHandLimitsHold() && ContractLevelChar() < '3'))
        return false;
    TransferResponse();
    if (R.Strain != 'b') R.Decided = true;
    return true;
}

bool TransferWithMajorSecondSuit()
{
    const WideChar second = SecondFiveCardSuit();
    if (!(IsConvOn("JTBF") && (SpadeLen >= 5 || HeartLen >= 5) && IsConvOn("MajOnly") && LongSuitIsMinor() &&
          (second == 'h' || second == 's') && !TransferDoneF && RhoHasPassed() && PassedHandLimitsHold() &&
          ContractLevelChar() < '3'))
        return false;
    R.Strain = second == 'h' ? 'd' : 'h';
    TransferPendingF = true;
    Auction.NewLevel = '1';
    if (Prefs.ATranfb) TransferAlert = true;
    R.Decided = true;
    return true;
}

bool MajorGameWithoutTransfers()
{
    const bool window = (RangeIs12To14() && TotalPts >= 11 && TotalPts <= 12) ||
                        (RangeIs15To17() && TotalPts >= 8 && TotalPts <= 9) || (RangeIs16To18() && TotalPts >= 7);
    if (!(!IsConvOn("JTBF") && (SpadeLen >= 6 || HeartLen >= 6) && window)) return false;
    SetStrain('4', R.LongSuit == kSpades ? 's' : 'h');
    return true;
}

bool SixCardSuitApplies()
{
    const bool six = SpadeLen >= 6 || HeartLen >= 6 || ClubLen >= 6 || DiamondLen >= 6;
    TCallRec third;
    OppThirdBid(third);
    const bool opp = (R.OppLast == R.OppFirst.Strain && OppRound() <= 3) || R.LongLetter != third.Strain;
    return R.TopEqLong == '0' && !IsConvOn("JTBF") && six && TotalPts >= 10 && opp;
}

// The level of the six-card suit without transfers, first that holds.
void SixCardSuitLevel()
{
    const i32 aces = CountAces();
    const bool notTheirs = R.LongLetter != R.OppFirst.Strain;
    R.Strain = R.LongLetter;
    R.Decided = true;
    if (ContractLevelChar() <= '4' && R.LongLen >= 6 && notTheirs && aces >= 1 && LongSuitTopTwo() &&
        AtLeastForTheRange(AdjPts, 19, 16, 15) && HasVoid()) {
        Auction.NewLevel = '6';
    } else if (((DiamondLen == 7 && R.Strain == 'd') || (ClubLen == 7 && R.Strain == 'c')) &&
               AtLeastByRange(AdjPts, 16, 13, 12) && BelowForTheRange(AdjPts, 21, 18, 17)) {
        Auction.NewLevel = '5';
    } else if (ContractLevelChar() <= '4' && R.LongLen >= 6 && notTheirs && aces >= 3 && LongSuitTopTwo() &&
               AtLeastByRange(AdjPts, 21, 18, 17) && HasSingletonKQJ() && !IsConvOn("SplinterF")) {
        const bool grand = RankAt(R.LongSuit, 3) == kQueen &&
                           (AdjPts >= 24 || (RangeIs15To17() && AdjPts >= 21) || (RangeIs16To18() && AdjPts >= 20));
        Auction.NewLevel = grand ? '7' : '6';
    } else if (AtLeastByRange(HCP, 14, 11, 10)) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    } else if (Prefs.Advanced && LongSuitIsMinor() && AtLeastByRange(AdjPts, 16, 13, 12) && (HasVoid() || HasSingleton()) &&
               (aces >= 2 || (aces == 1 && RankAt(R.LongSuit, 2) == kKing))) {
        GerberAsk();
        R.Decided = true;
    } else if (R.LongSuit == kDiamonds && BelowForTheRange(HCP, 14, 11, 10)) {
        Auction.NewLevel = '1';
    } else if (R.LongLen == 6 && LongSuitIsMinor() && RankAt(R.LongSuit, 2) >= kQueen && AtLeastForTheRange(HCP, 10, 7, 6) &&
               NoShortSuit()) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    } else if (R.LongSuit == kClubs && BelowForTheRange(HCP, 14, 11, 10)) {
        if (R.LongLen < 7 && AtLeastByRange(HCP, 11, 8, 7)) {
            R.Strain = 't';
            if (HCP >= 13 || (RangeIs15To17() && HCP >= 10) || (RangeIs16To18() && HCP >= 9)) {
                Auction.NewLevel = '3';
                MarkSideJumpBid();
            } else {
                Auction.NewLevel = '1';
            }
        } else {
            R.PassFlag = true;
        }
    } else if (LongSuitIsMinor()) {
        Auction.NewLevel = '3';
        R.Strain = 't';
    } else if (!IsConvOn("JTBF") && R.LongLen >= 6 && LongSuitIsMajor() &&
               (TotalPts >= 13 || (RangeIs16To18() && TotalPts >= 9) || (RangeIs15To17() && TotalPts >= 10))) {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
    } else {
        Auction.NewLevel = '4';
    }
}

void InvitationalMajorJump()
{
    const bool values = TotalPts >= 13 || (RangeIs16To18() && TotalPts >= 9) || (RangeIs15To17() && TotalPts >= 10);
    const bool suit = RankAt(R.LongSuit, 2) >= kTen ||
                      (RankAt(R.LongSuit, 1) >= kQueen && RankAt(R.LongSuit, 2) == kNine && RankAt(R.LongSuit, 4) == kSeven);
    if (!(values && LongSuitIsMajor() && R.LongLen >= 5 && suit && SecondMajorLength() < 4)) return;
    const bool low = ContractLevelChar() <= '2';
    SetStrain('3', R.LongLetter);
    if (low) MarkJumpShift(R.Strain);
    SetSideCallFlag();
}

} // namespace

At TransferBlock()
{
    if (!R.Decided) {
        TransferBlockItems();
        if (R.Strain != 'b' && !R.PassFlag) R.Decided = true;
    }
    return At::MajorTransfer;
}

At MajorTransferRules()
{
    if (!R.Decided) MajorTransfer();
    if (!R.Decided) TransferWithMajorSecondSuit();
    // The game jump settles the call, so the six-card rules are passed over.
    if (!R.Decided) MajorGameWithoutTransfers();
    if (!R.Decided && SixCardSuitApplies()) SixCardSuitLevel();
    if (!R.Decided && !IsConvOn("JTBF")) InvitationalMajorJump();
    return At::MinorOvercall;
}

} // namespace kestrix::ntr
