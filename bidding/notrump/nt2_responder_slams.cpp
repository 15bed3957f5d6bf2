// The responder over partner's 2NT, later rules: major-suit calls without
// transfers, transfers and Stayman over interference, Gerber with a long
// minor, Stayman by range, the notrump slams, slams in a long suit, the
// minor-suit block, the stronger rebids after a completed transfer, the
// quiet notrump raises and the last competitive double.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/nt2_responder.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix::nt2 {

using namespace ntr;

namespace {

// ---- Majors, interference and notrump slams ----

bool MajorsWithoutTransfers()
{
    if (!(!IsConvOn("JTBF") && (SpadeLen >= 5 || HeartLen >= 5))) return false;
    if (SpadeLen >= 5 && HeartLen >= 5 && ContractLevelChar() < '3') {
        MarkStaymanUsed();
        Bid('3', 'c');
    } else {
        BidStrain(SpadeLen >= 5 && SpadeLen >= HeartLen ? 's' : 'h');
    }
    const i32 major = std::max(SpadeLen, HeartLen);
    if (AdjPts <= 8 && ((major >= 6 && AdjPts >= 6) || (major >= 7 && AdjPts >= 3))) Auction.NewLevel = '4';
    else PickLongSuitAtThree(N.Strain);
    return true;
}

bool TransfersOverInterference()
{
    if (!(Prefs.Advanced && !TransferDoneF && IsConvOn("JTBF") && !SideDblF && !OppLevelBlank() && SpadeLen != HeartLen &&
          !OppPenaltyDoubled() && PartnerHoldsContract()))
        return false;
    if (ContractLevelChar() == '2' && FourFourMajors()) {
        MarkStaymanUsed();
        Bid('3', 'c');
    } else if (SpadeLen >= 5 && N.OppFirst.Strain != 's') {
        Bid('1', 'h');
        TransferMarks();
    } else if (HeartLen >= 5 && N.OppFirst.Strain != 'h') {
        Bid('1', 'd');
        TransferMarks();
    } else {
        return false;
    }
    return true;
}

bool TransferWithFiveFiveMajors()
{
    if (!(OppNoBid() && !TransferDoneF && IsConvOn("JTBF") && SpadeLen >= 5 && HeartLen >= 5 && SpadeLen != HeartLen))
        return false;
    Bid('1', 'h');
    TransferMarks();
    return true;
}

bool ShortInTheirSuit()
{
    const WideChar theirs = N.OppFirst.Strain;
    return SuitOfLength(1) == theirs || SuitOfLength(0) == theirs;
}

bool GerberWithLongMinor()
{
    if (!((DiamondLen >= 7 || ClubLen >= 7) && LongSuitQuality() + N.LongestLen >= 11 &&
          (HasSingleton() || HasVoid()) && (OppNoBid() || ShortInTheirSuit()) &&
          ((StrongTwos() && AdjPts >= 10) ||
           (WeakTwos() && ((LowRange() && !BenjaminTwosOn() && AdjPts >= 12) || ((RangeIs16To18() || BenjaminTwosOn()) && AdjPts >= 11))))))
        return false;
    AskWithGerber();
    return true;
}

bool StaymanByRange()
{
    const bool flat = !IsNot4333();
    const bool points = flat ? ((LowRange() && TotalPts >= 6) || (RangeIs16To18() && TotalPts >= 5))
                             : ((LowRange() && TotalPts >= 5) || (RangeIs16To18() && TotalPts >= 4));
    if (!(ContractLevelChar() < '3' && Intervener != PartnerLetter() && points && (SpadeLen == 4 || HeartLen == 4))) return false;
    MarkStaymanUsed();
    Bid('3', 'c');
    return true;
}

bool NotrumpSlamByHCP()
{
    const bool shape = N.Longest > 0 && ((N.LongestLen < 5 && IsBalanced()) ||
                                         (N.LongestLen == 5 && (RankAt(N.Longest, 2) < kQueen || IsMinorSuit(N.Longest))));
    const bool values = (HCP >= 12 && LowRange() && !StrongTwos()) || (HCP >= 10 && (RangeIs16To18() || StrongTwos()));
    if (!(!TransferDoneF && shape && values)) return false;
    if ((StrongTwos() && HCP >= 14) || (LowRange() && HCP >= 16) || (RangeIs16To18() && HCP >= 15)) {
        Bid('7', 't');
    } else if ((StrongTwos() && HCP >= 11) || (LowRange() && HCP >= 13) || (RangeIs16To18() && HCP >= 12)) {
        Bid('6', 't');
    } else {
        BidStrain('t');
        SetJumpLevel();
    }
    return true;
}

// True when the slam block is over for this call, decided or not.
bool SlamAfterJumpShift()
{
    const WideChar agreed = SideAgreedSuit();
    const bool points = (StrongTwos() && TotalPts >= 8) || (RangeIs15To17() && TotalPts >= 11) ||
                        ((RangeIs12To14() || RangeIs16To18()) && TotalPts >= 10);
    if (!(TransferDoneF && PartnerJumpShifted() && points && agreed >= 'h' && agreed != 't')) return false;
    const i32 s = LetterToSuit(agreed);
    if (!AceAskUnsuitable()) {
        AskForAces();
        ClearSideNTAuction();
    } else if (ContractLevelChar() < '6' && HandSuitLen(s) >= 4 && RankAt(s, 1) >= kJack && HasVoid()) {
        Bid('6', agreed);
        SetSideAgreedSuit(agreed);
    }
    return true;
}

bool GrandSlamByHCP()
{
    if (!((StrongTwos() && HCP >= 14) || (LowRange() && HCP >= 16) || (RangeIs16To18() && HCP >= 15))) return false;
    Bid('7', 't');
    return true;
}

bool SmallSlamByHCP()
{
    if (!(((StrongTwos() && HCP >= 11) || (LowRange() && HCP >= 13) || (RangeIs16To18() && HCP >= 12)) && !FourFourMajors()))
        return false;
    Bid('6', 't');
    return true;
}

bool SixNTOnThirteenOrFourteen()
{
    if (!((IsMinorSuit(N.Longest) || IsBalanced()) && (TotalPts == 13 || TotalPts == 14))) return false;
    Bid('6', 't');
    return true;
}

bool LongSuitOnThirteenOrFourteen()
{
    if (!((N.Longest == kSpades || N.Longest == kHearts || N.Longest == kDiamonds) &&
          (TotalPts == 13 || TotalPts == 14)))
        return false;
    PickLongSuitAtThree(N.Strain);
    if (IsConvOn("JTBF")) Auction.NewLevel = '4';
    N.Decided = true;
    return true;
}

bool GerberWithClubs()
{
    if (!(N.Longest == kClubs && (TotalPts == 13 || TotalPts == 14))) return false;
    AskWithGerber();
    return true;
}

// ---- Long suits, minor slams and the closing rules ----

bool TwoBidPoints(i32 strongLo, i32 strongHi, i32 low, i32 high)
{
    return (StrongTwos() && !RangeIs12To14() && TotalPts >= strongLo && TotalPts <= strongHi) ||
           (LowRange() && TotalPts >= low) || (RangeIs16To18() && TotalPts >= high);
}

bool SlamInLongSuitWithVoid()
{
    const bool points = (StrongTwos() && TotalPts >= 8) || (LowRange() && TotalPts >= 10) ||
                        (RangeIs16To18() && TotalPts >= 9);
    if (!(!TransferDoneF && ContractLevelChar() < '6' && N.LongestLen >= 7 && RankAt(N.Longest, 2) >= kQueen && points && HasVoid()))
        return false;
    Bid('6', LongestLetter());
    return true;
}

bool NotrumpWithFlatMinor()
{
    if (!(!TransferDoneF && ContractLevelChar() == '2' && TwoBidPoints(4, 8, 4, 3) && IsMinorSuit(N.Longest) && !IsNot4333()))
        return false;
    Bid('1', 't');
    return true;
}

bool MinorValues(i32 x)
{
    return x >= 13 || ((RangeIs16To18() || StrongTwos()) && !BenjaminTwosOn() && x >= 10) || (RangeIs15To17() && !BenjaminTwosOn() && x >= 12);
}

bool SlamDiamondsPoints()
{
    return (StrongTwos() && AdjPts >= 11) ||
           (WeakTwos() && ((RangeIs12To14() && !BenjaminTwosOn() && AdjPts >= 12) || (RangeIs15To17() && !BenjaminTwosOn() && AdjPts >= 13) ||
                           ((RangeIs16To18() || BenjaminTwosOn()) && AdjPts >= 12)));
}

bool MinorBlock()
{
    if (!(!TransferDoneF && ContractLevelChar() <= '3' && TwoBidPoints(3, 8, 5, 4))) return false;
    N.Strain = 't';
    N.Decided = true;
    const bool minorsNoMajor = DiamondLen >= 4 && ClubLen >= 4 && SpadeLen < 4 && HeartLen < 4;
    const bool longSecondQ = N.Longest > 0 && RankAt(N.Longest, 2) >= kQueen;
    const bool fivePoints = AdjPts >= 8 || (AdjPts >= 7 && RangeIs16To18());
    if (MinorValues(TotalPts) && minorsNoMajor) {
        Auction.NewLevel = '4';
    } else if (MinorValues(HCP) && !FourFourMajors()) {
        Auction.NewLevel = '4';
    } else if (ContractLevelChar() == '2' && Intervener == PartnerLetter() && TotalPts < 6 && !IsNot4333()) {
        PassAtOnce();
    } else if (ContractLevelChar() == '3' && !PartnerHoldsContract() && FourFourMajors()) {
        N.Strain = SpadeLen > HeartLen ? 's' : 'h';
    } else if (DiamondLen >= 6 && longSecondQ && HasVoid() && SlamDiamondsPoints()) {
        Bid('6', 'd');
    } else if (DiamondLen >= 6 && longSecondQ && !HasVoid() && CountAces() >= 1 && SlamDiamondsPoints()) {
        AskWithGerber();
    } else if ((DiamondLen >= 7 || ClubLen >= 7) && fivePoints) {
        Bid('5', DiamondLen >= 7 ? 'd' : 'c');
    } else if (ClubLen >= 5 && DiamondLen >= 5 && (RankAt(kClubs, 1) >= kJack || RankAt(kDiamonds, 1) >= kJack) &&
               fivePoints) {
        Bid('5', RankAt(kClubs, 1) >= kJack ? 'c' : 'd');
    } else if (ContractLevelChar() < '3' && (SpadeLen >= 4 || HeartLen >= 4) && OppNoBid() && !HasVoid() &&
               AtLeastByRange(TotalPts, 9, 5, 4)) {
        MarkStaymanUsed();
        Bid('3', 'c');
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool StrongRebidAfterTransfer()
{
    if (!(TransferDoneF && ContractLevelChar() <= '3' && AtLeastByRange(AdjPts, 16, 13, 12))) return false;
    const WideChar other = OtherFourCardSuitJackUp();
    const bool sixGood = N.LongestLen >= 6 && RankAt(N.Longest, 2) >= kTen;
    if ((N.LongestLen < 6 || HasVoid()) && other != 'b' && NoSavedCall()) {
        Bid('1', other);
        SetSideCallFlag();
    } else if (sixGood && !AceAskUnsuitable()) {
        SetSideAgreedSuit(N.Last.Strain);
        AskForAces();
        ClearSideNTAuction();
    } else if (sixGood && HasVoid()) {
        SetSideAgreedSuit(N.Last.Strain);
        ClearSideNTAuction();
        const WideChar cue = ChooseCueBid(false, true);
        if (cue == '0' || cue == N.Last.Strain) Bid('6', N.Last.Strain);
        else BidStrain(cue);
    } else if (N.LongestLen >= 6) {
        const WideChar major = SpadeLen >= 6 ? 's' : 'h';
        Bid('1', major);
        SetSideAgreedSuit(major);
    } else if (SavedCall.Strain == 's' && SpadeLen >= 3 && ContractLevelChar() == '3') {
        BidStrain('s');
        SetSideAgreedSuit('s');
    } else {
        Bid('1', 't');
    }
    return true;
}

bool PointsAboveByBenjamin(i32 x, i32 low, i32 high)
{
    return (LowRange() && !BenjaminTwosOn() && x > low) || ((RangeIs16To18() || BenjaminTwosOn()) && x > high);
}

bool SixCardMajorRaise()
{
    if (!(N.LongestLen >= 6 && TransferDoneF && ContractLevelChar() <= '3' && PointsAboveByBenjamin(AdjPts, 4, 3))) return false;
    const WideChar major = SpadeLen >= 6 ? 's' : 'h';
    Bid('1', major);
    SetSideAgreedSuit(major);
    return true;
}

bool SlamAfterPartnersJump()
{
    const bool points = (LowRange() && !BenjaminTwosOn() && AdjPts >= 13) || ((RangeIs16To18() || BenjaminTwosOn()) && AdjPts >= 12);
    if (!(TransferDoneF && N.Longest > 0 && PartnerHoldsContract() && ContractLevelChar() == '4' && RankAt(N.Longest, 2) >= kJack &&
          PartnerJumpShifted() && points))
        return false;
    Bid('6', LongestLetter());
    SetSideAgreedSuit(LongestLetter());
    MarkSideJumpBid();
    return true;
}

bool NotrumpOverThreeLevelSuit()
{
    const WideChar other = OtherFourCardSuitJackUp();
    if (!(TransferDoneF && ContractLevelChar() == '3' && IsSuitStrain(ContractStrain()) && N.LongestLen < 6 && NoSavedCall() && other != 'b' &&
          N.Longest > 0 && LongestLetter() > other && TotalPts >= 5 && !HasVoid() && IsMajorSuit(N.Longest) &&
          PartnerHoldsContract()))
        return false;
    BidStrain('t');
    return true;
}

bool RaiseTwoNTFlat()
{
    if (!(!TransferDoneF && ContractLevelChar() == '2' && ContractStrain() == 't' && N.Longest == 0 && NoSavedCall() && PartnerHoldsContract() &&
          HCP >= 4 && IsBalanced()))
        return false;
    BidStrain('t');
    return true;
}

bool RaiseTwoNTWithLongMinor()
{
    if (!(!TransferDoneF && ContractLevelChar() == '2' && ContractStrain() == 't' && TwoBidPoints(4, 8, 4, 3) && IsMinorSuit(N.Longest) &&
          N.LongestLen >= 6 && !HasVoid()))
        return false;
    Bid('1', 't');
    return true;
}

bool NotrumpWithBalancedMajor()
{
    const bool hcp = (StrongTwos() && !RangeIs12To14() && HCP >= 4) || (LowRange() && HCP >= 5) || (RangeIs16To18() && HCP >= 4);
    if (!(TransferDoneF && ContractLevelChar() == '3' && IsSuitStrain(ContractStrain()) && IsBalanced() && NoSavedCall() &&
          IsMajorSuit(N.Longest) && OtherFourCardSuitJackUp() == 'b' && TotalPts >= 5 && !HasVoid() &&
          PartnerHoldsContract() && hcp))
        return false;
    BidStrain('t');
    return true;
}

bool SlamInSevenCardMajor()
{
    if (!(TransferDoneF && ContractLevelChar() == '4' && IsMajorStrain(ContractStrain()) && N.LongestLen >= 7 && NoSavedCall() &&
          IsMajorSuit(N.Longest) && AdjPts >= 10 && PartnerHoldsContract()))
        return false;
    N.Strain = LongestLetter();
    SetSideAgreedSuit(N.Strain);
    if (!AceAskUnsuitable()) {
        AskForAces();
        ClearSideNTAuction();
    } else {
        Auction.NewLevel = '6';
        MarkSideJumpBid();
        N.Decided = true;
    }
    return true;
}

bool EqualMajorsOverTwoNT()
{
    const WideChar eq = TopOfEqualLongSuits();
    if (!(IsConvOn("JTBF") && !TransferDoneF && PartnerHoldsContract() && ContractLevelChar() == '2' && ContractStrain() == 't' && (eq == 'h' || eq == 's') &&
          PointsAboveByBenjamin(AdjPts, 4, 3)))
        return false;
    Bid('1', eq);
    return true;
}

bool AceAskWithVoidInTransferSuit()
{
    const i32 aces = CountAces();
    const bool control = aces >= 2 || (aces == 1 && (RankAt(N.Longest, 1) == kKing || RankAt(N.Longest, 2) == kKing));
    if (!(TransferDoneF && ContractLevelChar() == '4' && IsMajorStrain(ContractStrain()) && OppNoBid() && N.LongestLen >= 5 && NoSavedCall() &&
          IsMajorSuit(N.Longest) && AdjPts >= 13 && !IsFiveFour() && PartnerHoldsContract() &&
          ContractStrain() == SideTransferStrain() && control && HasVoid()))
        return false;
    SetSideAgreedSuit(ContractStrain());
    AskForAces();
    ClearSideNTAuction();
    return true;
}

} // namespace

void MajorAndSlamRules()
{
    bool (*const first[])() = {MajorsWithoutTransfers, TransfersOverInterference, TransferWithFiveFiveMajors,
                               GerberWithLongMinor,    StaymanByRange,            NotrumpSlamByHCP};
    for (auto rule : first)
        if (N.Decided || rule()) break;
    if (N.Decided || SlamAfterJumpShift()) return;
    bool (*const slams[])() = {GrandSlamByHCP, SmallSlamByHCP, SixNTOnThirteenOrFourteen,
                               LongSuitOnThirteenOrFourteen, GerberWithClubs};
    for (auto rule : slams)
        if (N.Decided || rule()) return;
}

void LongSuitAndClosingRules()
{
    bool (*const rules[])() = {
        SlamInLongSuitWithVoid, NotrumpWithFlatMinor,    MinorBlock,           StrongRebidAfterTransfer,
        SixCardMajorRaise,      SlamAfterPartnersJump,   NotrumpOverThreeLevelSuit, RaiseTwoNTFlat,
        RaiseTwoNTWithLongMinor, NotrumpWithBalancedMajor, SlamInSevenCardMajor, EqualMajorsOverTwoNT,
        AceAskWithVoidInTransferSuit,
    };
    for (auto rule : rules)
        if (N.Decided || rule()) break;
    if (!N.Decided && !N.Ended) ConsiderCompetitiveDouble(N.Case, N.Decided);
}

} // namespace kestrix::nt2
