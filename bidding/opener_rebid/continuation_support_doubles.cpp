// The continuation after partner's limit raise over a take-out double, the
// opponents' 1NT passed round, the support-double block of the side that
// opened, the opponents' fit at the three level, the long-suit jump with
// three-card support, and the responder whose partner opened a minor and
// whose side's last call was a pass.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Theirs() { return !PartnerHoldsContract() && ContractByLetter() != BidLetter; }
i32 TheirSuitLen() { return LenIn(SuitToLetter(OppFirstBidSuit())); }
void MadeDouble(ContinuationState& c)
{
    MakeDoubleCall();
    if (!CallFlags[0]) return;
    c.Decided = true;
    FinishCall();
    c.Made();
}

void PassOverTakeoutAfterLimitRaise(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && v.AgreedStrain >= 'h' && IsConvOn("LmtRF") && v.OwnFirst.Strain >= 'h' && v.OwnLast.Level == '3' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && AdjPts < 15 && !HasVoid() && !HasSingleton() && v.LongLen <= 6 &&
        OppMadeTakeoutDbl() && PartnerIsPassedHand())
        c.PassNowF = true;
    if (c.Open() && Prefs.Advanced && v.OppFirst.Level == '1' && v.OppFirst.Strain == 't' && RhoIsPassedHand() &&
        LhoIsPassedHand() && ContractLevelChar() == '1') {
        CallAfterOppOvercall();
        c.Made();
    }
}

// The three rules a long suit can claim before the support double.
bool VoidInTheirSuitStrong(const RebidValues& v) { return AdjPts >= 19 && HasVoid() && SuitOfLength(0) == v.OppFirst.Strain; }
bool LongMinorStrong(const RebidValues& v)
{
    return v.LongLen >= 6 && IsMinorSuit(v.LongSuit) && AdjPts >= 18 && v.LastSuitLen <= 3;
}
bool SolidFiveCardSuit(const RebidValues& v)
{
    return v.LongLen >= 5 && HCP >= 16 && v.LongSuit != kClubs && v.LastSuitLen < 3 && RankAt(v.LongSuit, 3) == kQueen;
}

void SupportDoubleChoice(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const WideChar lastOpp = v.OppLastStrain;
    if (IsConvOn("SplinterF") && !IsConvOn("GerberF") && ContractLevelChar() <= '2' && v.OwnLast.Level <= '2' &&
        v.OwnLast.Strain >= 'h' && v.LosersX2 <= 11 && v.LastSuitLen >= 4 && AdjPts >= 19 && lastOpp != ' ' &&
        (SuitOfLength(0) == lastOpp || (SuitOfLength(1) == lastOpp && RankIn(lastOpp, 1) < kKing))) {
        TrySplinterBid(c.Decided, c.CallStrain);
        return;
    }
    if (v.OwnLast.Strain >= 'h' && (HCP == 18 || HCP == 19) && v.LongLen < 7 && IsMinorSuit(v.LongSuit) &&
        !PartnerHoldsContract() && ContractByLetter() != 'D' && ContractLevelChar() == '1' && StopsOppSuit(true) && !HasVoid()) {
        c.Bid('t', '2');
        MarkJumpShift('t');
        return;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (ContractLevelChar() < '3' && v.OwnLast.Strain >= 'h' && HCP >= 16 && AdjPts <= 19 && v.LongLen >= 5 &&
        IsMinorSuit(v.LongSuit) && v.LastSuitLen < 3 && newSuit != 'b') {
        c.BidNoLevel(newSuit);
        return;
    }
    const bool excluded = VoidInTheirSuitStrong(v) || LongMinorStrong(v);
    if (ContractLevelChar() < '3' && v.OwnLast.Strain >= 'h' && !excluded && SolidFiveCardSuit(v)) {
        c.Bid(v.LongLetter, '3');
        if (ContractLevelChar() == '1' || v.LongLetter > ContractStrain()) MarkSideJumpBid();
        return;
    }
    if (v.OwnLast.Strain >= 'h' && !excluded && !SolidFiveCardSuit(v) &&
        !(v.OppFirst.Level == '2' && TheirSuitLen() >= 2) && v.OppFirst.Strain != v.OppSecond.Strain)
        Complete5RulesC(c.Decided, c.PassNowF, c.CallMadeF, c.CallStrain);
}

void PassOverride(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.PassNowF || v.LongLen < 6 || v.LastSuitLen >= 3) return;
    const bool level = ContractLevelChar() == '1' || (LongScore(v) >= 9 && ContractLevelChar() == '2' && ContractStrain() < v.LongLetter &&
                                           !RhoHasPassed() && TheirSuitLen() <= 2);
    if (!level || (HCP < 13 && v.LongLen == 6 && !RhoHasPassed() && HasFirmStopper(true))) return;
    c.Decided = true;
    c.CallStrain = v.LongLetter;
    c.PassNowF = false;
    if (Prefs.AConsultMF) ConsultManualAlert = false;
}

void SupportDoubleBlock(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || ContractStrain() == 't' || !(v.LongLen < 6 || (v.LongLen == 6 && IsMinorSuit(v.LongSuit))) ||
        SideOpenedWeakTwo() || !Theirs() || !IsConvOn("SupportDbF") || v.AgreedStrain != 'b' || SideOvercaller() != ' ')
        return;
    if (!(ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < v.OwnLast.Strain) || (ContractLevelChar() == '3' && PartnerJumpShifted())))
        return;
    if (v.OppFirst.By == ' ' || v.OwnFirst.By != BidLetter || v.OwnLast.By != PartnerLetter() || v.OwnLast.Strain == 't')
        return;
    if (!(LhoIsPassedHand() || OppAgreedSuit() != 'b') || SideMadeTakeoutDbl() || OppMadeTakeoutDbl() ||
        (RhoIsPassedHand() && PartnerIsPassedHand()))
        return;
    SupportDoubleChoice(c);
    PassOverride(c);
    if (c.CallMadeF || c.PassNowF) c.Ended = true;
}

void TheirFitAtThree(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !Prefs.Advanced || OppAgreedSuit() == 'b' || !OpponentsHoldUndoubled() || ContractLevelChar() != '3' || AdjPts >= 19 ||
        SideOvercaller() != ' ')
        return;
    const auto underneath = [&](WideChar below) {
        return OppAgreedSuit() == below ||
               (v.OppLastStrain == below && LhoIsPassedHand() && OppRound() == 1 && SideRound() >= 2);
    };
    if (!((v.AgreedStrain == 'h' && underneath('d')) || (v.AgreedStrain == 's' && underneath('h')))) return;
    if (TotalPts >= 16 || (AdjPts > 16 && v.LosersX2 < 12)) {
        if (Prefs.AMaxDbF) MaxOvercallDblAlert = true;
        MadeDouble(c);
        if (c.Ended) return;
    }
    if ((v.OwnLast.Level == '2' && AdjPts < 15) || (v.OwnLast.Level == '0' && AdjPts < 15) ||
        (AdjPts < 17 && v.LongLetter == v.AgreedStrain && LongScore(v) < 9)) {
        c.PassNowF = true;
        return;
    }
    c.BidNoLevel(v.AgreedStrain);
}

bool ThreeCardSupportBase(const RebidValues& v)
{
    return HCP < 19 && v.LastSuitLen == 3 && !SideOpenedWeakTwo() && Theirs() && v.AgreedStrain == 'b' &&
           SideOvercaller() == ' ' && OppRound() < 4 &&
           (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < v.OwnLast.Strain)) && v.OppFirst.By != ' ' &&
           v.OwnFirst.By == BidLetter && v.OwnLast.By == PartnerLetter() &&
           (v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && LhoIsPassedHand() && !SideMadeTakeoutDbl();
}

void LongSuitWithThreeCardSupport(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !ThreeCardSupportBase(v)) return;
    if (v.LongLen >= 6 && LongScore(v) >= 9) {
        c.BidNoLevel(v.LongLetter);
        if ((HCP >= 16 || (HCP >= 15 && HasVoid())) &&
            (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < v.LongLetter && OppOvercaller() != ' '))) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return;
    }
    if (IsConvOn("SupportDbF")) {
        Complete5RulesC(c.Decided, c.PassNowF, c.CallMadeF, c.CallStrain);
        if (c.CallMadeF || c.PassNowF) c.Ended = true;
    }
}

// ---- Partner opened a minor; the side's last call was a pass.
bool CueBidOrAgree(ContinuationState& c, const RebidValues& v)
{
    if (HCP >= 12 && RhoHasPassed() && IsBalanced() && !StopsOppSuit(false)) {
        c.CallStrain = v.OppLastStrain;
        ConsultManualIfOn();
        SetSideCallFlag();
        return true;
    }
    return false;
}

void UnbidSuitAfterPass(ContinuationState& c, const TCallRec& second)
{
    const RebidValues& v = c.V;
    Auction.NewLevel = '1';
    if (TopOfEqualLongSuits() != '0') {
        c.CallStrain = OtherFourCardSuitOrNT();
        if (HCP >= 16 && ContractLevelChar() == '1') {
            Auction.NewLevel = second.Strain > c.CallStrain ? '3' : '2';
            MarkJumpShift(c.CallStrain);
        }
    } else if (CueBidOrAgree(c, v)) {
    } else if (c.CallStrain == v.OwnFirst.Strain && v.OppLastStrain != ' ') {
        if (HCP >= 12) {
            c.CallStrain = v.OppLastStrain;
            ConsultManualIfOn();
            SetSideCallFlag();
        } else {
            SetSideAgreedSuit(c.CallStrain);
        }
        if (ContractLevelChar() == '1' && c.CallStrain == v.OwnFirst.Strain && HCP >= 10) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    } else if (HCP >= 13 && v.LongLen < 7 && v.SecondBidder == BidLetter && !HasVoid() && OppOvercaller() != ' ' &&
               v.OppSecond.By == ' ' && v.OppFirst.Strain != v.OwnFirst.Strain &&
               (TheirSuitLen() <= 1 || StopsOppSuit(true)) && OtherTwoSuitsStopped()) {
        c.CallStrain = 't';
        Auction.NewLevel = '3';
    }
    c.Decided = true;
    if (ContractLevelChar() == '2' && AdjPts >= 10 && c.CallStrain == v.OwnFirst.Strain) LevelFixedF = true;
}

bool MinorOpeningFirstRules(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool notTheirs = v.LongLetter != v.OppLastStrain;
    if (v.LongLetter == v.OwnFirst.Strain && notTheirs && v.LongLen >= 6 && AdjPts >= 16) {
        c.Bid(v.LongLetter, '5');
        SetSideAgreedSuit(v.LongLetter);
        if (AdjPts >= 19 && (CountAces() >= 3 || (CountAces() == 2 && v.LongLetter == 'd')))
            StartAceAsk(c.Decided, c.CallStrain);
        return true;
    }
    const WideChar unbid5 = UnbidFiveCardSuit();
    if ((TwoSuiterLongSuit() != '0' || TopOfEqualLongSuits() != '0') && unbid5 != 'b' && unbid5 > ContractStrain() &&
        v.OppLastStrain != ' ' && ContractLevelChar() <= '2' && AdjPts >= 13) {
        c.Bid(unbid5, '1');
        return true;
    }
    if (v.LongLen >= 9 && notTheirs && ContractLevelChar() <= '2' && AdjPts >= 20 && LongScore(v) >= 12 && CountAces() >= 2 &&
        (RankAt(v.LongSuit, 1) == kKing || RankAt(v.LongSuit, 2) == kKing)) {
        StartAceAsk(c.Decided, c.CallStrain);
        return true;
    }
    if (v.AgreedStrain == 'b' && v.LongLen >= 6 && RankAt(v.LongSuit, 4) >= kTen && notTheirs && TotalPts >= 16 &&
        HasVoid() && SuitOfLength(0) == v.OppLastStrain && TwoSuiterLongSuit() != '0' && v.FirstSuitLen == 5 &&
        RankIn(v.OwnFirst.Strain, 1) >= kKing) {
        c.Bid(v.OwnFirst.Strain, '1');
        SetSideAgreedSuit(v.OwnFirst.Strain);
        return true;
    }
    if (v.LongLen >= 6 && notTheirs && ContractLevelChar() == '1' && AdjPts >= 16) {
        c.Bid(v.LongLetter, '3');
        MarkSideJumpBid();
        return true;
    }
    if (v.OppLastStrain != ' ' && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && OpponentsHoldUndoubled() && HCP >= 19 &&
        !StopsOppSuit(true)) {
        c.BidNoLevel(v.OppLastStrain);
        ConsultManualIfOn();
        SetSideFlag(true);
        return true;
    }
    if (ContractLevelChar() == '1' && ContractByLetter() != 'D' && HCP < 9 && v.OppLastStrain != ' ' && ContractStrain() > v.LongLetter) c.PassNowF = true;
    if (v.LongLen >= 6 && notTheirs && TotalPts >= 13) {
        c.Bid(v.LongLetter, LongScore(v) >= 10 && AdjPts >= 14 ? '4' : '1');
        return true;
    }
    if (notTheirs && HCP >= 13 && ContractLevelChar() <= '2' && StopsOppSuit(true) && (IsBalanced() || !IsNot5422()) &&
        IsBalancingSeat()) {
        MakeDoubleCall();
        if (CallFlags[0]) {
            c.Decided = true;
            FinishCall();
            Intervener = BidLetter;
            c.Made();
            return true;
        }
    }
    if (HCP >= 10 && ContractLevelChar() <= '2' && Doubler == ' ' && StopsOppSuit(true) && (IsBalanced() || !IsNot5422())) {
        if (ContractLevelChar() == '1') {
            c.Bid('t', '2');
            MarkJumpShift('t');
        } else {
            c.Bid('t', '1');
        }
        return true;
    }
    return false;
}

bool MinorOpeningLaterRules(ContinuationState& c)
{
    const RebidValues& v = c.V;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (second.Strain == v.OppLastStrain && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
        c.Double();
        if (c.Ended) return true;
    }
    if (second.By != v.OwnFirst.By && PickUnbidSuit(second.Strain, c.CallStrain) &&
        !(c.CallStrain == v.OwnFirst.Strain && ContractLevelChar() >= '3') && !(ContractLevelChar() >= '3' && HCP <= 9) &&
        (ContractStrain() != 't' || ContractByLetter() == 'D' || ContractByLetter() == 'Z')) {
        UnbidSuitAfterPass(c, second);
        return true;
    }
    const bool threeTheirs = ContractLevelChar() == '3' && Theirs();
    if (v.LongLen >= 6 && threeTheirs && ContractStrain() < v.LongLetter && TotalPts >= 11) {
        c.Bid(v.LongLetter, '1');
        return true;
    }
    if (HCP >= 13 && threeTheirs && IsBalanced() && HasFirmStopper(false)) {
        c.Bid('t', '1');
        return true;
    }
    const bool secondMine = v.SecondBidder == BidLetter;
    if (secondMine && HCP >= 16 && v.OppSecond.By == ' ' && threeTheirs &&
        ((!HasVoid() && HasFirmStopper(true)) || (IsBalanced() && StopsOppSuit(true)))) {
        c.Bid('t', '1');
        return true;
    }
    if (secondMine && OppAgreedSuit() != 'b') return true;
    const bool weakLong = secondMine && v.OppSecond.By == ' ' && !PartnerIsPassedHand() && Theirs() &&
                          ContractStrain() < v.LongLetter && OppOvercaller() != ' ';
    if (weakLong && ContractLevelChar() == '3' && IsEnemyConvOn("int_OvercallF") && v.LongLen >= 6 && LongScore(v) >= 8 &&
        AdjPts >= 10 && StopsOppSuit(true)) {
        c.Bid(v.LongLetter, '1');
        return true;
    }
    if (weakLong && ContractLevelChar() == '2' && IsEnemyConvOn("weak_OvercallF") && v.LongLen >= 7 && LongScore(v) >= 9 &&
        AdjPts >= 9 && (StopsOppSuit(true) || TheirSuitLen() <= 1)) {
        c.Bid(v.LongLetter, '1');
        return true;
    }
    c.PassNow();
    return true;
}

void AfterPartnersMinorOpening(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !IsConvOn("SupportDbF") || SideOvercaller() != ' ' || v.OwnFirst.Level != '1' ||
        (v.OwnFirst.Strain != 'c' && v.OwnFirst.Strain != 'd') || v.OwnFirst.By != PartnerLetter() ||
        v.OwnLast.Strain != 'b' || !RhoIsPassedHand() || OppRound() >= 4 ||
        !(v.AgreedStrain == 'b' || v.AgreedStrain == 'h' || v.AgreedStrain == 's') || IsGameReached())
        return;
    if (MinorOpeningFirstRules(c) || c.Ended) return;
    MinorOpeningLaterRules(c);
}

} // namespace

void ContinuationSupportDoubles(ContinuationState& c)
{
    PassOverTakeoutAfterLimitRaise(c);
    if (c.Ended) return;
    SupportDoubleBlock(c);
    if (c.Ended) return;
    TheirFitAtThree(c);
    if (c.Ended) return;
    LongSuitWithThreeCardSupport(c);
    if (c.Ended) return;
    AfterPartnersMinorOpening(c);
}

} // namespace kestrix
