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

namespace kestrix::nt2 {

using namespace ntr;

TNT2 N;

bool On(const char* key) { return IsConvOn(key); }
bool StrongTwos() { return On("TwoStrongBidF"); }
bool WeakTwos() { return On("TwoWeakBidF"); }
bool Benjamin() { return On("BenjF"); }
bool LowRange() { return Range12() || Range15(); }
bool OppNoBid() { return N.OppFirst.By == ' ' || N.OppFirst.By == 0; }
bool OppLevelBlank() { return N.OppFirst.Level == ' ' || N.OppFirst.Level == 0; }
bool NoSavedCall() { return SavedCall.By == ' ' || SavedCall.By == 0; }
bool PartnersContract() { return Auction.Contract.By == PartnerLetter(); }
WideChar CL() { return Auction.Contract.Level; }
WideChar CS() { return Auction.Contract.Strain; }
WideChar LongestLetter() { return SuitToLetter(N.Longest); }
i32 Rank(i32 suit, i32 slot) { return IsSuit(suit) ? HandRank(suit, slot) : 0; }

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
    return (StrongTwos() && x >= strong) || (WeakTwos() && LowRange() && !Benjamin() && x >= low) ||
           ((Range16() || Benjamin()) && x >= high);
}

namespace {

bool NoShortSuit() { return !HasVoid() && !HasSingleton(); }

void LoadWorkingValues()
{
    CallFlags[0] = false;
    N = TNT2{};
    NTLevel = 2;
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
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
    const bool values = (StrongTwos() && !On("ACOLF") && HCP >= 11) || (LowRange() && HCP >= 13) ||
                        (Range16() && HCP >= 12);
    if (!(!IsNot4333() && values)) return false;
    const bool grand = (StrongTwos() && HCP >= 14) || (LowRange() && !Benjamin() && HCP >= 16) ||
                       ((Range16() || Benjamin()) && HCP >= 15);
    Bid(grand ? '7' : '6', 't');
    return true;
}

bool FiveFourMajorsStayman()
{
    if (!(Prefs.Advanced && !On("JTBF") && !TransferDoneF && AtLeast(TotalPts, 9, 5, 4) && !SideDblF &&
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
    if (!(Prefs.Advanced && !TransferDoneF && On("JTBF") && !SideDblF && OppNoBid() && SpadeLen != HeartLen &&
          N.LongestLen >= 5 && shape && UnbidFiveCardSuit() != 'b'))
        return false;
    Bid('1', SpadeLen >= 5 ? 'h' : 'd');
    TransferMarks();
    return true;
}

bool GrandSlamOnNoShortness()
{
    if (!(!TransferDoneF && On("JTBF") && ByTwoBids(HCP, 14, 15, 16) && NoShortSuit() && !HasTwoDoubletons()))
        return false;
    Bid('7', 't');
    return true;
}

bool AdvancedTransferGroup()
{
    if (!(Prefs.Advanced && !TransferDoneF && On("JTBF") && !SideDblF && (OppLevelBlank() || OppPenaltyDoubled()) &&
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
    if (!((SpadeLen >= 6 || HeartLen >= 6) && AtLeast(AdjPts, 6, 5, 4) && NoShortSuit())) return false;
    const WideChar major = SpadeLen >= 6 ? 's' : 'h';
    if (AtLeast(AdjPts, 15, 12, 11)) {
        Bid(AtLeast(AdjPts, 16, 13, 12) ? '6' : '5', major);
    } else if (IsSuit(N.AgreedNum) && OppNoBid() && NoSavedCall() && HandSuitLen(N.AgreedNum) >= 7 && AdjPts >= 9 &&
               CL() <= '4' && PartnerJumpShifted() && !HasVoid()) {
        AskForAces();
    } else if (N.AgreedNum == -1 && OppNoBid() && CL() <= '4' && N.LongestLen >= 6 && IsMajorSuit(N.Longest) &&
               NoSavedCall() && AtLeast(AdjPts, 14, 11, 10)) {
        const WideChar other = OtherFourCardSuitJackUp();
        if (other != 'b') {
            BidStrain(other);
        } else if (Rank(N.Longest, 2) >= kJack) {
            BidStrain(major);
            if (major == CS()) SetSideAgreedSuit(major);
        } else {
            BidStrain(SupportSuitAfterThirdBid());
        }
    } else if (CL() <= '3' && OppPenaltyDoubled() && !On("ACOLF") && WeakTwos() && HCP < 4) {
        PassAtOnce();
    } else if (OppNoBid() && AdjPts < 8 && IsGameReached() && PartnerJumpShifted()) {
        PassAtOnce();
    } else {
        PickLongSuitAtThree(N.Strain);
        N.Decided = true;
        if (CS() == N.Strain) SetSideAgreedSuit(N.Strain);
    }
    return true;
}

bool SecondSuitBelowMajor()
{
    const WideChar other = OtherFourCardSuitJackUp();
    if (!(NoSavedCall() && other != 'b' && IsMajorSuit(N.Longest) && LongestLetter() > other && CL() < '4' &&
          (TotalPts >= 11 || (TotalPts >= 10 && Range16())) && PartnersContract()))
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
    if (!(CL() <= '4' && CS() != 't' && N.Last.Strain >= 'h' && N.Last.Strain != 't' && PartnerJumpShifted() &&
          TwoAcesOrAceAndTrumpKing() && HasSlamPointsOpp2NT() && !HasVoid()))
        return false;
    AskForAces();
    ClearSideNTAuction();
    return true;
}

bool CueBidOrSlamTry()
{
    if (AceControlCueBid() == '0') return false;
    if (!(TwoAcesOrAceAndTrumpKing() && CL() <= '4' &&
          ((HasSlamPointsOpp2NT() && PartnerJumpShifted()) ||
           (HasSlamAdjPointsOpp2NT() && (HasVoid() || HasSingleton())))))
        return false;
    const WideChar fifth = NonTransferFiveCardSuit();
    if (OppNoBid() && NoSavedCall() && IsMajorStrain(CS()) && AdjPts >= 13 && HandSuitLen(LetterToSuit(CS())) >= 4 &&
        HasSingleton() && CountAces() >= 2 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(CS());
        AskForAces();
    } else if (N.LongestLen >= 6 && CL() < '4' && HasVoid() && fifth != 'b' && fifth != N.OppFirst.Strain) {
        BidStrain(fifth);
    } else if (CL() < '4' && !HasVoid()) {
        BidStrain('t');
    } else {
        SetSideAgreedSuit(CS());
        Bid('1', AceControlCueBid());
        MarkSideCueBid();
    }
    return true;
}

bool OverTheirWeakTwo()
{
    if (!(AtLeast(TotalPts, 10, 9, 8) && TotalPts <= 12 && OppOpenedWeakTwo())) return false;
    const TCallRec& lb = Auction.LastBid;
    const i32 s = LetterToSuit(lb.Strain);
    if (lb.By == PartnerLetter() && IsMajorStrain(lb.Strain) && CL() == '3' &&
        (HandSuitLen(s) >= 4 || (HandSuitLen(s) == 3 && Rank(s, 2) >= kJack))) {
        Bid('1', lb.Strain);
        SetSideAgreedSuit(lb.Strain);
    } else if (CL() == '3' && IsSuitStrain(CS())) {
        Bid('1', 't');
    } else {
        PassAtOnce();
    }
    return true;
}

bool LowWindow()
{
    return (LowRange() && TotalPts >= 4 && AdjPts <= 12) || (Range16() && TotalPts >= 3 && AdjPts <= 11);
}

bool LongMinorOfModestHand()
{
    TCallRec third;
    SideThirdBid(third);
    if (!(CL() <= '3' && WithinByRange(TotalPts, 8, 15, 5, 12, 4, 11) && !OppOpenedWeakTwo() &&
          IsMinorSuit(N.Longest) && OppNoBid() && LongestLetter() != third.Strain))
        return false;
    Bid('1', LongestLetter());
    return true;
}

bool SevenCardSuit()
{
    const i32 need = IsMajorSuit(N.Longest) ? 10 : 11;
    if (!(CL() == '3' && N.LongestLen >= 7 && LongSuitQuality() + N.LongestLen >= need && LowWindow())) return false;
    Bid('1', LongestLetter());
    return true;
}

bool SideSuitWithVoid()
{
    const WideChar other = OtherFourCardSuitJackUp();
    if (!(CL() <= '3' && LowWindow() && HasVoid() && other != 'b')) return false;
    Bid('1', other);
    return true;
}

bool RunFromLeadDirectingDouble()
{
    TCallRec second;
    SideSecondBid(second);
    const bool window = (LowRange() && AdjPts >= 5 && AdjPts <= 12) || (Range16() && AdjPts >= 4 && AdjPts <= 11);
    if (!(CL() == '3' && Auction.Contract.By == 'D' && OppPenaltyDoubled() && LeadDirDbl &&
          LeadDirDblBid.Suit == LetterToSuit(second.Strain) && Intervener == '0' && N.LongestLen >= 6 && window))
        return false;
    Bid('1', LongestLetter());
    return true;
}

bool PassWeakOrUnsuitable()
{
    if (!(CL() <= '3' && ((OppPenaltyDoubled() && !LeadDirDbl) || HCP <= 3 || (!On("ACOLF") && !WeakTwos()) ||
                          StrongTwos())))
        return false;
    PassAtOnce();
    return true;
}

bool SecondFiveCardSuitRebid()
{
    const WideChar second = SecondFiveCardSuit();
    const bool window = (LowRange() && TotalPts >= 5 && TotalPts <= 12) || (Range16() && TotalPts >= 4 && TotalPts <= 11);
    if (!(CL() <= '3' && window && !OppOpenedWeakTwo() && TopOfEqualLongSuits() != '0' && second != '0' &&
          (second >= 'h' || second >= CS() || HasVoid() || HCP >= 7)))
        return false;
    Bid('1', second);
    return true;
}

bool NotrumpGameAfterTransfer()
{
    if (!(CL() <= '3' && LowWindow())) return false;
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
