// The responder over partner's 2NT: the frame that loads the working
// values, the first rules (penalty doubles, notrump slams on a flat hand,
// Stayman and transfers), the rebids after a completed transfer, and the
// closing step that makes exactly one call.
#include "bidding/notrump/nt2_responder.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_helpers.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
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
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix::nt2 {

using namespace ntr;

TNT2 N;

bool StrongTwos() { return IsConvOn("TwoStrongBidF"); }
bool WeakTwos() { return IsConvOn("TwoWeakBidF"); }
bool LowRange() { return RangeIs12To14() || RangeIs15To17(); }
bool OppNoBid() { return N.OppFirst.By == ' ' || N.OppFirst.By == 0; }
bool OppLevelBlank() { return N.OppFirst.Level == ' ' || N.OppFirst.Level == 0; }
bool NoSavedCall() { return SavedCall.By == ' ' || SavedCall.By == 0; }
WideChar LongestLetter() { return SuitToLetter(N.Longest); }

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    N.Strain = strain;
    N.Decided = true;
}
void BidStrain(WideChar strain)
{
    N.Strain = strain;
    N.Decided = true;
}
void PassAtOnce()
{
    N.Decided = true;
    N.Ended = true;
    PassBid();
    CountPass();
}
void AskForAces() { StartAceAsk(N.Decided, N.Strain); }
void AskWithGerber()
{
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(N.Decided, N.Strain);
}
void TransferMarks()
{
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
}
bool ByTwoBids(i32 x, i32 strong, i32 low, i32 high)
{
    return (StrongTwos() && x >= strong) || (WeakTwos() && LowRange() && !BenjaminTwosOn() && x >= low) ||
           ((RangeIs16To18() || BenjaminTwosOn()) && x >= high);
}

namespace {

void LoadWorkingValues()
{
    CallFlags[0] = false;
    N = TNT2{};
    NTLevel = 2;
    LoadBidderPoints();
    N.LongestLen = LongestSuitLen();
    N.Longest = LongestSuit();
    SideLastCall(N.Last);
    N.AgreedNum = SideAgreedSuitNum();
    if (!IsSuit(N.AgreedNum)) N.AgreedNum = -1;
    if (!IsNot4333()) TotalPts += 1;
    if (N.Last.By == PartnerLetter() && N.LongestLen >= 6) TotalPts -= N.LongestLen - 5;
    OppFirstBid(N.OppFirst);
}

// ---- First rules ----

void PenaltyDoubleStep() { PenaltyDoubleOrTrapPass(N.OppFirst, N.Case, N.Decided, N.TrapPassed); }

bool MajorOverTheir3NT()
{
    if (!(Prefs.Advanced && N.OppFirst.Level == '3' && N.OppFirst.Strain == 't' && !OppNoBid())) return false;
    N.Decided = true;
    if (SpadeLen >= 4 || HeartLen >= 4) N.Strain = HeartLen >= SpadeLen ? 'h' : 's';
    else PassAtOnce();
    return true;
}

bool DoubleTheirSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    if (!(second.Level >= '3' && second.Level <= '7' && TotalPts >= 6)) return false;
    N.Decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    return true;
}

bool NotrumpSlamOnFlatHand()
{
    const bool values = (StrongTwos() && !IsConvOn("ACOLF") && HCP >= 11) || (LowRange() && HCP >= 13) ||
                        (RangeIs16To18() && HCP >= 12);
    if (!(!IsNot4333() && values)) return false;
    const bool grand = (StrongTwos() && HCP >= 14) || (LowRange() && !BenjaminTwosOn() && HCP >= 16) ||
                       ((RangeIs16To18() || BenjaminTwosOn()) && HCP >= 15);
    Bid(grand ? '7' : '6', 't');
    return true;
}

bool FiveFourMajorsStayman()
{
    if (!(Prefs.Advanced && !IsConvOn("JTBF") && !TransferDoneF && AtLeastByRange(TotalPts, 9, 5, 4) && !SideDblF &&
          (OppLevelBlank() || OppPenaltyDoubled()) && IsFiveFour() &&
          ((HeartLen >= 5 && SpadeLen >= 4) || (SpadeLen >= 5 && HeartLen >= 4))))
        return false;
    MarkStaymanUsed();
    Bid('3', 'c');
    return true;
}

bool TransferBesideLongMinor()
{
    const bool shape = (N.Longest == kClubs && (HeartLen >= 5 || SpadeLen >= 5)) ||
                       (N.Longest == kDiamonds && SpadeLen >= 5);
    if (!(Prefs.Advanced && !TransferDoneF && IsConvOn("JTBF") && !SideDblF && OppNoBid() && SpadeLen != HeartLen &&
          N.LongestLen >= 5 && shape && UnbidFiveCardSuit() != 'b'))
        return false;
    Bid('1', SpadeLen >= 5 ? 'h' : 'd');
    TransferMarks();
    return true;
}

bool GrandSlamOnNoShortness()
{
    if (!(!TransferDoneF && IsConvOn("JTBF") && ByTwoBids(HCP, 14, 15, 16) && NoShortSuit() && !HasTwoDoubletons()))
        return false;
    Bid('7', 't');
    return true;
}

bool AdvancedTransferGroup()
{
    if (!(Prefs.Advanced && !TransferDoneF && IsConvOn("JTBF") && !SideDblF && (OppLevelBlank() || OppPenaltyDoubled()) &&
          SpadeLen != HeartLen))
        return false;
    if (OppNoBid() && ByTwoBids(HCP, 10, 12, 13) && !(HasVoid() && HasSingleton()) && !HasTwoDoubletons()) {
        Bid(ByTwoBids(HCP, 14, 15, 16) ? '7' : '6', 't');
        return true;
    }
    if (OppNoBid() && SpadeLen == 4 && HeartLen == 4) {
        MarkStaymanUsed();
        Bid('3', 'c');
        return true;
    }
    const auto transfer = [](i32 len, WideChar strain) {
        if ((len >= 6 && HCP >= 12) || (HCP >= 8 && HasSingleton())) {
            Bid('4', strain);
            MarkJumpShift(strain);
        } else {
            Bid('1', strain);
        }
        TransferMarks();
    };
    if (SpadeLen >= 5) {
        transfer(SpadeLen, 'h');
        return true;
    }
    if (HeartLen >= 5) {
        transfer(HeartLen, 'd');
        return true;
    }
    return false;
}

// ---- Rebids after a completed transfer ----

bool SixCardMajorRebid()
{
    if (!((SpadeLen >= 6 || HeartLen >= 6) && AtLeastByRange(AdjPts, 6, 5, 4) && NoShortSuit())) return false;
    const WideChar major = SpadeLen >= 6 ? 's' : 'h';
    if (AtLeastByRange(AdjPts, 15, 12, 11)) {
        Bid(AtLeastByRange(AdjPts, 16, 13, 12) ? '6' : '5', major);
    } else if (IsSuit(N.AgreedNum) && OppNoBid() && NoSavedCall() && HandSuitLen(N.AgreedNum) >= 7 && AdjPts >= 9 &&
               ContractLevelChar() <= '4' && PartnerJumpShifted() && !HasVoid()) {
        AskForAces();
    } else if (N.AgreedNum == -1 && OppNoBid() && ContractLevelChar() <= '4' && N.LongestLen >= 6 && IsMajorSuit(N.Longest) &&
               NoSavedCall() && AtLeastByRange(AdjPts, 14, 11, 10)) {
        const WideChar other = OtherFourCardSuitJackUp();
        if (other != 'b') {
            BidStrain(other);
        } else if (RankAt(N.Longest, 2) >= kJack) {
            BidStrain(major);
            if (major == ContractStrain()) SetSideAgreedSuit(major);
        } else {
            BidStrain(SupportSuitAfterThirdBid());
        }
    } else if (ContractLevelChar() <= '3' && OppPenaltyDoubled() && !IsConvOn("ACOLF") && WeakTwos() && HCP < 4) {
        PassAtOnce();
    } else if (OppNoBid() && AdjPts < 8 && IsGameReached() && PartnerJumpShifted()) {
        PassAtOnce();
    } else {
        PickLongSuitAtThree(N.Strain);
        N.Decided = true;
        if (ContractStrain() == N.Strain) SetSideAgreedSuit(N.Strain);
    }
    return true;
}

bool SecondSuitBelowMajor()
{
    const WideChar other = OtherFourCardSuitJackUp();
    if (!(NoSavedCall() && other != 'b' && IsMajorSuit(N.Longest) && LongestLetter() > other && ContractLevelChar() < '4' &&
          (TotalPts >= 11 || (TotalPts >= 10 && RangeIs16To18())) && PartnerHoldsContract()))
        return false;
    Bid('1', other);
    return true;
}

bool TwoAcesOrAceAndTrumpKing()
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && HasTrumpKing());
}

bool AceAskAfterJumpShift()
{
    if (!(ContractLevelChar() <= '4' && ContractStrain() != 't' && N.Last.Strain >= 'h' && N.Last.Strain != 't' && PartnerJumpShifted() &&
          TwoAcesOrAceAndTrumpKing() && HasSlamPointsOpp2NT() && !HasVoid()))
        return false;
    AskForAces();
    ClearSideNTAuction();
    return true;
}

bool CueBidOrSlamTry()
{
    if (AceControlCueBid() == '0') return false;
    if (!(TwoAcesOrAceAndTrumpKing() && ContractLevelChar() <= '4' &&
          ((HasSlamPointsOpp2NT() && PartnerJumpShifted()) ||
           (HasSlamAdjPointsOpp2NT() && (HasVoid() || HasSingleton())))))
        return false;
    const WideChar fifth = NonTransferFiveCardSuit();
    if (OppNoBid() && NoSavedCall() && IsMajorStrain(ContractStrain()) && AdjPts >= 13 && HandSuitLen(LetterToSuit(ContractStrain())) >= 4 &&
        HasSingleton() && CountAces() >= 2 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(ContractStrain());
        AskForAces();
    } else if (N.LongestLen >= 6 && ContractLevelChar() < '4' && HasVoid() && fifth != 'b' && fifth != N.OppFirst.Strain) {
        BidStrain(fifth);
    } else if (ContractLevelChar() < '4' && !HasVoid()) {
        BidStrain('t');
    } else {
        SetSideAgreedSuit(ContractStrain());
        Bid('1', AceControlCueBid());
        MarkSideCueBid();
    }
    return true;
}

bool OverTheirWeakTwo()
{
    if (!(AtLeastByRange(TotalPts, 10, 9, 8) && TotalPts <= 12 && OppOpenedWeakTwo())) return false;
    const TCallRec& lb = Auction.LastBid;
    const i32 s = LetterToSuit(lb.Strain);
    if (lb.By == PartnerLetter() && IsMajorStrain(lb.Strain) && ContractLevelChar() == '3' &&
        (HandSuitLen(s) >= 4 || (HandSuitLen(s) == 3 && RankAt(s, 2) >= kJack))) {
        Bid('1', lb.Strain);
        SetSideAgreedSuit(lb.Strain);
    } else if (ContractLevelChar() == '3' && IsSuitStrain(ContractStrain())) {
        Bid('1', 't');
    } else {
        PassAtOnce();
    }
    return true;
}

bool LowWindow()
{
    return (LowRange() && TotalPts >= 4 && AdjPts <= 12) || (RangeIs16To18() && TotalPts >= 3 && AdjPts <= 11);
}

bool LongMinorOfModestHand()
{
    TCallRec third;
    SideThirdBid(third);
    if (!(ContractLevelChar() <= '3' && WithinByRange(TotalPts, 8, 15, 5, 12, 4, 11) && !OppOpenedWeakTwo() &&
          IsMinorSuit(N.Longest) && OppNoBid() && LongestLetter() != third.Strain))
        return false;
    Bid('1', LongestLetter());
    return true;
}

bool SevenCardSuit()
{
    const i32 need = IsMajorSuit(N.Longest) ? 10 : 11;
    if (!(ContractLevelChar() == '3' && N.LongestLen >= 7 && LongSuitQuality() + N.LongestLen >= need && LowWindow())) return false;
    Bid('1', LongestLetter());
    return true;
}

bool SideSuitWithVoid()
{
    const WideChar other = OtherFourCardSuitJackUp();
    if (!(ContractLevelChar() <= '3' && LowWindow() && HasVoid() && other != 'b')) return false;
    Bid('1', other);
    return true;
}

bool RunFromLeadDirectingDouble()
{
    TCallRec second;
    SideSecondBid(second);
    const bool window = (LowRange() && AdjPts >= 5 && AdjPts <= 12) || (RangeIs16To18() && AdjPts >= 4 && AdjPts <= 11);
    if (!(ContractLevelChar() == '3' && Auction.Contract.By == 'D' && OppPenaltyDoubled() && LeadDirDbl &&
          LeadDirDblBid.Suit == LetterToSuit(second.Strain) && Intervener == '0' && N.LongestLen >= 6 && window))
        return false;
    Bid('1', LongestLetter());
    return true;
}

bool PassWeakOrUnsuitable()
{
    if (!(ContractLevelChar() <= '3' && ((OppPenaltyDoubled() && !LeadDirDbl) || HCP <= 3 || (!IsConvOn("ACOLF") && !WeakTwos()) ||
                          StrongTwos())))
        return false;
    PassAtOnce();
    return true;
}

bool SecondFiveCardSuitRebid()
{
    const WideChar second = SecondFiveCardSuit();
    const bool window = (LowRange() && TotalPts >= 5 && TotalPts <= 12) || (RangeIs16To18() && TotalPts >= 4 && TotalPts <= 11);
    if (!(ContractLevelChar() <= '3' && window && !OppOpenedWeakTwo() && TopOfEqualLongSuits() != '0' && second != '0' &&
          (second >= 'h' || second >= ContractStrain() || HasVoid() || HCP >= 7)))
        return false;
    Bid('1', second);
    return true;
}

bool NotrumpGameAfterTransfer()
{
    if (!(ContractLevelChar() <= '3' && LowWindow())) return false;
    Bid('3', 't');
    return true;
}

} // namespace

void FirstRules()
{
    PenaltyDoubleStep();
    bool (*const rules[])() = {MajorOverTheir3NT,     DoubleTheirSecondBid,    NotrumpSlamOnFlatHand,
                               FiveFourMajorsStayman, TransferBesideLongMinor, GrandSlamOnNoShortness,
                               AdvancedTransferGroup};
    for (auto rule : rules)
        if (N.Decided || rule()) return;
}

void TransferRebidRules()
{
    if (N.Decided || !TransferDoneF) return;
    bool (*const rules[])() = {
        SixCardMajorRebid, SecondSuitBelowMajor,       AceAskAfterJumpShift,      CueBidOrSlamTry,
        OverTheirWeakTwo,  LongMinorOfModestHand,      SevenCardSuit,             SideSuitWithVoid,
        RunFromLeadDirectingDouble, PassWeakOrUnsuitable, SecondFiveCardSuitRebid, NotrumpGameAfterTransfer,
    };
    for (auto rule : rules)
        if (N.Decided || rule()) return;
}

} // namespace kestrix::nt2

namespace kestrix {

void NT2ResponderRules()
{
    using namespace nt2;
    LoadWorkingValues();
    FirstRules();
    TransferRebidRules();
    MajorAndSlamRules();
    LongSuitAndClosingRules();
    if (N.Ended) return;
    if (N.TrapPassed) {
        // The penalty step has passed already: no second call this turn.
    } else if (N.Decided || CallFlags[0]) {
        MakeBid(N.Strain);
    } else {
        PassBid();
        CountPass();
    }
    if (!TransferDoneF) StoreSideSecondBid(Auction.Contract);
    else StoreSideFourthBid();
}

} // namespace kestrix
