// The second-call continuation: its frame, the strong responses when the
// opponents have named no suit, the raises over a two-level bid in a lower
// suit, and the exit.
#include "bidding/responses/continuation.h"
#include "bidding/responses/continuation_frame.h"

#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/ace_asks.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/strong_raise_responses.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

// ---- Strong responses without a suit from the opponents.

bool JumpRaiseWithoutLimitRaises(ContinuationFrame& f)
{
    if (!Prefs.Advanced || IsConvOn("LmtRF") || f.SideLast.Strain < 'h' || f.OppLastSuitCh != ' ') return false;
    if (TotalPts < 16 || TotalPts > 18 || f.Len < 4 || IsConvOn("ACOLF")) return false;
    SetJumpLevel();
    MarkSideJumpBid();
    SetSideCallFlag();
    DecideContinuation(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool ThreeNotrumpFlat(ContinuationFrame& f)
{
    if (f.OppLastSuitCh != ' ' || !Shape4333() || TotalPts < 15 || TotalPts > 16 || f.Len < 2) return false;
    if (Prefs.Advanced && f.SideLast.Strain < 'h') return false;
    const bool minorShort = f.Len < 4 && (CurSuit == kClubs || CurSuit == kDiamonds);
    const bool majorLong = f.Len >= 4 && (CurSuit == kSpades || CurSuit == kHearts);
    if (!(minorShort || majorLong) || f.StopperCount < 3) return false;
    SetJumpLevel();
    return DecideContinuation(f, 't');
}

bool ThreeNotrumpWithSixCardMinor(ContinuationFrame& f)
{
    if (!((!IsConvOn("Forcing1NTF") && IsConvOn("T15_17")) || IsConvOn("ACOLF"))) return false;
    if (f.OppLastSuitCh != ' ' || ContractLevelChar() != '1' || SpadeLen >= 4 || HeartLen >= 4 || HCP < 13 || TotalPts > 15) return false;
    if (f.StopperCount < 3 || f.LongSuitNo < 3 || f.LongSuitCh == f.SideLast.Strain || f.LongSuitLen != 6) return false;
    if (SuitOfLength(1) != f.SideLast.Strain) return false;
    Auction.NewLevel = '3';
    return DecideContinuation(f, 't');
}

bool NewMinorSuit(ContinuationFrame& f)
{
    if (f.OppLastSuitCh != ' ' || ContractLevelChar() != '1' || HCP < 13 || TotalPts > 18 || f.StopperCount < 3) return false;
    if (f.LongSuitNo < 3 || f.LongSuitCh == f.SideLast.Strain || Shape4333()) return false;
    if (HandRank(f.LongSuitNo, 1) == kAce && HandRank(f.LongSuitNo, 2) >= kJack) return false;
    Auction.NewLevel = '1';
    DecideContinuation(f, f.LongSuitCh);
    if (f.LongSuitCh < f.SideLast.Strain) MarkSideTwoOverOne();
    return true;
}

bool AceAskWithMinorSupport(ContinuationFrame& f)
{
    if (f.OppLastSuitCh != ' ' || f.SideLast.Strain > 'd' || f.Len < 5 || TotalPts < 17 || f.StopperCount < 3) return false;
    if (SpadeLen >= 4 || HeartLen >= 4 || !IsBalanced()) return false;
    StartAceAsk(f.Done, f.Strain);
    SetSideAgreedSuit(f.SideLast.Strain);
    return true;
}

bool NotrumpSlam(ContinuationFrame& f)
{
    if (f.Len >= 4 || f.SideFirst.Strain > 'd' || !Prefs.Advanced || f.OppLastSuitCh != ' ' || TotalPts < 21) return false;
    if (f.LongSuitNo != 0 || TopOfEqualLongSuits() != '0' || HasVoid() || HasSingleton()) return false;
    Auction.NewLevel = TotalPts < 24 ? '6' : '7';
    return DecideContinuation(f, 't');
}

void StrongResponsesWithoutTheirSuit(ContinuationFrame& f)
{
    using Rule = RuleOf<ContinuationFrame>;
    static const Rule kRules[] = {
        JumpRaiseWithoutLimitRaises, ThreeNotrumpFlat, ThreeNotrumpWithSixCardMinor, NewMinorSuit,
        AceAskWithMinorSupport, NotrumpSlam,
    };
    for (Rule rule : kRules) {
        if (f.Done) return;
        if (rule(f)) return;
    }
    if (!f.Done)
        StrongHandAndRaiseResponses(f.StopperCount, f.Done, f.RaiseMade, f.NTOvercallAnswer, f.OwnLevel, f.Strain);
}

// ---- Raises over a two-level bid in a lower suit.

bool RaiseGate(const ContinuationFrame& f)
{
    if (f.Done || ContractLevelChar() != '2' || f.OppLastSuitCh == ' ' || f.OppLastSuitCh >= f.SideLast.Strain) return false;
    if (f.SideLast.Strain == 't' || AdjPts < 6) return false;
    const bool support = f.Len >= 4 || (f.Len == 3 && f.SideLast.Strain >= 'h' && !IsConvOn("ACOLF"));
    return support && TotalPts <= 15;
}

bool TrapPass(ContinuationFrame& f)
{
    if (!Prefs.Advanced || HCP >= 6 || f.Len > 3 || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    f.PassWanted = true;
    f.Ended = true;
    return true;
}

bool FourCardMajorOverMinor(ContinuationFrame& f)
{
    if (TotalPts < 10 || f.SideFirst.Strain > 'd') return false;
    if (HeartLen >= 4 && f.OppLastSuitCh < 'h') return DecideContinuation(f, 'h');
    if (SpadeLen >= 4 && f.OppLastSuitCh < 's') return DecideContinuation(f, 's');
    return false;
}

bool CueBidLimitRaise(ContinuationFrame& f)
{
    if (!IsConvOn("LmtRF") || HCP < 10 || HCP > 12 || f.Len < 3 || f.SideLast.Strain < 'h' || !StopsOppSuit(false)) return false;
    if (NewBiddableSuit() != 'b' && AdjPts >= 13) return false;
    Auction.NewLevel = '1';
    DecideContinuation(f, f.OppLastSuitCh);
    SetSideAgreedSuit(f.SideLast.Strain);
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    f.OwnLevel = true;
    SetSideCallFlag();
    return true;
}

bool SplinterOverTheirBid(ContinuationFrame& f)
{
    if (!IsConvOn("SplinterF") || AdjPts < 12 || f.SideLast.Strain < 'h' || SideOpenedWeakTwo() || f.Len < 4) return false;
    if (!HasVoid()) {
        const i32 singleton = LetterToSuit(SuitOfLength(1));
        if (!HasSingleton()) return false;
        const bool highSingleton = HandRank(singleton, 1) == kKing || HandRank(singleton, 1) == kAce;
        if (highSingleton && AdjPts < 16) return false;
    }
    if (IsPassedHand() || PartnerIsPassedHand() || SideAgreedSuit() != 'b') return false;
    TrySplinterBid(f.Done, f.Strain);
    return true;
}

bool NewSuitWithStrongHand(ContinuationFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (AdjPts < 13 || f.SideLast.Strain < 'h' || HasVoid() || HasSingleton() || nb == 'b' || nb <= ContractStrain()) return false;
    Auction.NewLevel = '1';
    return DecideContinuation(f, nb);
}

void RaiseOverTwoLevelBid(ContinuationFrame& f)
{
    Auction.NewLevel = '1';
    const WideChar sl = f.SideLast.Strain;
    if ((HCP >= 10 || (TotalPts == 10 && f.LongSuitLen >= 5)) && !(HCP > 12 && AdjPts > 12) &&
        ((f.Len >= 4 && sl >= 'h') || (f.Len >= 5 && sl >= 'd'))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (Prefs.ALmtR && IsConvOn("LmtRF")) LimitRaiseAlert = true;
    }
    f.Strain = sl;
    SetSideAgreedSuit(f.Strain);
    if (IsConvOn("LmtRF") && (HCP >= 10 || (TotalPts == 10 && f.Len >= 4 && f.LongSuitLen >= 5 &&
                                        f.LongSuitCh == f.OppLastSuitCh && HasFirmStopper(true)))) {
        f.Strain = f.OppLastSuitCh;
        SetSideCallFlag();
        LimitRaiseAlert = false;
        JumpBidMade.fill(false);
        JumpBidAlert = false;
        f.OwnLevel = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        f.Done = true;
        return;
    }
    if (sl >= 'h' && AdjPts <= 10 && (f.Len >= 6 || (f.Len >= 5 && !IsConvOn("ACOLF")))) {
        Auction.NewLevel = '4';
        f.Done = true;
        return;
    }
    if (((sl == 'c' && f.Len <= 5 && !IsConvOn("ACOLF")) || ((sl == 'c' || sl == 'd') && f.Len == 4)) &&
        (SpadeLen >= 5 || HeartLen >= 5)) {
        f.Strain = SpadeLen >= 5 ? 's' : 'h';
        SetSideAgreedSuit('b');
        f.Done = true;
        return;
    }
    if (f.Len >= 4 && sl >= 'h' && ContractStrain() < f.Strain &&
        ((IsConvOn("ACOLF") && AdjPts >= 10 && AdjPts <= 12) || (!IsConvOn("ACOLF") && HCP < 6))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    f.Done = true;
}

void SupportOverTheirFourLevelOpening(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '4' || f.OppFirst.Strain == 't' || f.OppLastSuitNo <= 0 || !AtMost(f.OppLastSuitNo, 1)) return;
    if (AdjPts < 15 || f.Len < 5 || HandRank(CurSuit, 2) < kTen) return;
    Auction.NewLevel = '1';
    DecideContinuation(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
}

void RaisesOverTwoLevelBid(ContinuationFrame& f)
{
    if (!RaiseGate(f)) {
        SupportOverTheirFourLevelOpening(f);
        return;
    }
    if (Doubler == PartnerLetter() && !IsConvOn("ModernTkOutResponseF")) {
        AdvanceTkOutDblOverBid(f);
        return;
    }
    if (TrapPass(f)) return;
    if (FourCardMajorOverMinor(f) || CueBidLimitRaise(f) || SplinterOverTheirBid(f) || NewSuitWithStrongHand(f)) return;
    RaiseOverTwoLevelBid(f);
}

// The later groups in their order; a group that made the call or asked to
// end the routine stops the run.
void ContinuationLaterGroups(ContinuationFrame& f)
{
    PassedHandsAndHighInterference(f);
    if (f.Ended) return;
    LimitRaisesAndRaisesOverPreempts(f);
    if (f.Ended) return;
    AnswersOverAnOvercall(f);
    if (f.Ended || CallAlreadyMade()) return;
    CompetitiveBlock(f);
    if (f.Ended || CallAlreadyMade()) return;
    BalancedAnswersToPartnersMinor(f);
    if (f.Ended || CallAlreadyMade()) return;
    FourCardHands(f);
    if (f.Ended || CallAlreadyMade()) return;
    NotrumpLeadDoubleAndNewSuits(f);
    if (f.Ended || CallAlreadyMade()) return;
    HandsWithTenOrMore(f);
    if (f.Ended || CallAlreadyMade()) return;
    ClosingRules(f);
}

} // namespace

// The nested answer to partner's take-out double over their bid.
void AdvanceTkOutDblOverBid(ContinuationFrame& f)
{
    if (f.LongSuitNo >= 3 && ContractLevelChar() < '3' && f.SideLast.Strain >= 'h' && f.Len >= 3 && AdjPts >= 13) {
        DecideContinuation(f, f.SideLast.Strain);
        SetSideAgreedSuit(f.Strain);
    } else if (IsBalanced() && ContractLevelChar() < '3' && HCP >= 13 && StopsOppSuit(true)) {
        DecideContinuation(f, 't');
    } else if (f.LongSuitLen >= 6 && HCP >= 13) {
        DecideContinuation(f, f.LongSuitCh);
    } else if (Auction.Contract.By == PartnerLetter() && f.Len < 3) {
        if (PickUnbidSuit(DbledCall.Strain, f.Strain) && f.Strain != f.OppLastSuitCh) f.Done = true;
    } else if (Auction.Contract.By != PartnerLetter()) {
        f.PassWanted = true;
    }
}

// The club honours are fewer than the diamond honours (read by the
// four-card-hand corrections).
bool ClubHCPBelowDiamondHCP()
{
    CursorScope keep(CurSuit);
    CurSuit = kClubs;
    const i32 clubs = CurSuitHCP();
    CurSuit = kDiamonds;
    return clubs < CurSuitHCP();
}

void SecondCallContinuation(i32 stopperCount, bool& done, bool& contF9, bool& ownLevel, bool& raiseMade,
                            bool& passWanted, bool& callMade, bool& ntOvercallAnswer, WideChar& strain)
{
    ContinuationFrame f{stopperCount, done, contF9, ownLevel, raiseMade, passWanted, callMade, ntOvercallAnswer,
                        strain};
    f.OppLastSuitCh = OppLastSuit();
    f.LongSuitLen = LongestSuitLen();
    f.LongSuitNo = LongestSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    SideFirstBid(f.SideFirst);
    LenInSideLastCallSuit(f.Len);
    SideLastCall(f.SideLast);
    OppFirstBid(f.OppFirst);
    f.OppLastSuitNo = LetterToSuit(f.OppLastSuitCh);

    StrongResponsesWithoutTheirSuit(f);
    RaisesOverTwoLevelBid(f);
    if (f.Ended || f.CallMade) return;
    ContinuationLaterGroups(f);
}

} // namespace kestrix
