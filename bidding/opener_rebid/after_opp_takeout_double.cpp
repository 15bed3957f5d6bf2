// The third call around take-out doubles: three notrump on a long minor,
// the side's rebid after the opponents doubled its raise, the hand-over to
// the take-out rule set once a take-out double is on record, the answers
// when the opponents doubled the side's last call for take-out, and the
// doubler's rebid after partner answered the side's take-out double.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opp_doubled_our_last_call.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool IsCalledStrain(WideChar s)
{
    return s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't' || s == 'p';
}

// A double, or over their double a redouble, when legal; otherwise the
// seat passes rather than make no call. True when the double was made.
bool DoubleOrPass(ThirdCallState& s)
{
    MakeDoubleCall();
    s.Ended = true;
    if (!CallFlags[0]) {
        PassAndCount();
        return false;
    }
    s.Decided = true;
    FinishCall();
    return true;
}
void DoubleNow(ThirdCallState& s)
{
    MarkPenaltyDbl();
    DoubleOrPass(s);
}

// ---- Before the take-out groups.
void ThreeNotrumpOnLongMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || ContractLevelChar() > '3' || !Prefs.Advanced || v.OppSecond.By == ' ' || v.OwnFirst.Strain >= 'h') return;
    if (v.LongLen < 7 || RankAt(v.LongSuit, 3) != kQueen || v.OwnLast.Strain != 't') return;
    if (!(ContractDoubled() || StopsOppSuit(false)) || OppOvercaller() == ' ') return;
    BidAt(s, 't', '3');
    LevelFixedF = true;
}

void RaiseDoubledForTakeout(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || v.OppSecond.By != ' ' || v.AgreedStrain == 'b' || !OppMadeTakeoutDbl() || AdjPts >= 16) return;
    if (RhoHasPassed() || (v.LongSuit != 0 && v.LongLen > 6) || InvertedMinorRaiseAgreed()) return;
    if (v.OppFirst.Strain == ' ' && v.OppSecond.By == 'D' && !OppPenaltyDoubled()) return;
    const WideChar agreed = v.AgreedStrain;
    const bool noNeg = NegDoubler == ' ';
    if (!noNeg && IsMajorStrain(agreed) && AdjPts >= 14 && v.LastSuitLen >= 5 && ContractDoubled() && ContractLevelChar() == '2' &&
        SideOvercaller() == BidLetter) {
        BidNoLevel(s, agreed);
    } else if (noNeg && v.OwnLast.Level == '2' && ContractDoubled() && v.LastSuitLen >= 6 && LhoIsPassedHand()) {
        BidNoLevel(s, agreed);
    } else if (noNeg && AdjPts >= 13 && IsMinorStrain(agreed) && v.OwnLast.Level == '3' && ContractDoubled() &&
               v.LastSuitLen >= 4 && LhoIsPassedHand()) {
        BidNoLevel(s, agreed);
    } else if (noNeg && AdjPts >= 15 && IsMinorStrain(agreed) && v.OwnLast.Level == '2' && ContractDoubled() &&
               v.LastSuitLen >= 5 && LhoIsPassedHand() && IsConvOn("ACOLF")) {
        BidNoLevel(s, agreed);
    } else {
        PassNow(s);
    }
}

void PassPassedIntervener(ThirdCallState& s)
{
    if (!s.Decided && Intervener == PartnerLetter() && PartnerIsPassedHand()) PassNow(s);
}

// Once a take-out double is on record its rule set may still pass or
// change the strain; an answered ace ask goes to the slam steps.
void TakeoutDoubleOnRecord(ThirdCallState& s)
{
    if (DbledCall.Strain == '0') return;
    OpenRad5RulesA(s.Decided, s.PassNowF, s.CallStrain);
    if (s.PassNowF) {
        PassNow(s);
        return;
    }
    if (!s.Decided && BlackwoodAsker == BidLetter && SideSlamStage() == '0') {
        SlamConvStep0Rules(s.Decided);
        s.Ended = true;
    }
}

// ---- They doubled the side's last call for take-out.
bool TheirDoubleGroupOpen(const ThirdCallState& s)
{
    return !PassChosenF && !s.Decided && BidLetter != LastDoubler && OppMadeTakeoutDbl() && OppDoubledOurLastCall() &&
           CallFlags[1] && !InvertedMinorRaiseAgreed();
}

bool OvercallerDoublesBack(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnFirst.Level != '1' || v.AgreedStrain == 'b' || !ContractDoubled() || ContractLevelChar() != '2') return false;
    if (SideOvercaller() != BidLetter || v.OwnFirst.By != BidLetter || AdjPts < 16 || AdjPts > 18) return false;
    if (NegDoubler != ' ' || v.SecondBidder == BidLetter || HCP < 10) return false;
    MakeDoubleCall();
    s.Ended = true;
    if (!CallFlags[0]) {
        PassAndCount();
        return true;
    }
    s.Decided = true;
    Doubler = BidLetter;
    DbledCall = v.OwnLast;
    FinishCall();
    return true;
}

bool PassOverTheirSuitBid(const RebidValues& v)
{
    if (!IsCalledStrain(v.OppFirst.Strain) || v.OppFirst.By == 'D' || !LhoIsPassedHand()) return false;
    return !(v.OppSecond.By == 'D' && v.OwnLast.Strain == 't' && SideOvercaller() == BidLetter);
}

bool PassMinimumRaise(const RebidValues& v)
{
    if (AdjPts >= 19 || NegDoubler != ' ' || v.LongLen >= 7 || v.OwnLast.Level != '2' || v.OppSecond.By != ' ')
        return false;
    if (v.AgreedStrain == 'b' || !LhoIsPassedHand()) return false;
    return v.AgreedStrain < 'h' || v.LongLen < 6 || AdjPts < 18;
}

bool SecondSuitAfterTheirDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar second = SecondFiveCardSuit();
    if (v.LongLen < 6 || second == '0') return false;
    s.CallStrain = second;
    if (ContractLevelChar() == '1' &&
        (TotalPts >= 16 || (AdjPts >= 16 && SideOvercaller() == BidLetter && v.OwnLast.Strain == 't'))) {
        MarkJumpShift(s.CallStrain);
        Auction.NewLevel = '3';
    }
    s.Decided = true;
    return true;
}

bool TwoNotrumpWithLongMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '1' || v.OwnFirst.Strain > 'd' || !IsMajorStrain(v.OwnLast.Strain) || v.LastSuitLen >= 4)
        return false;
    if (v.LongLen != 6 || RankAt(v.LongSuit, 2) < kTen || HasVoid() || HasSingleton() || HCP < 18) return false;
    if (!HasStopper(kSpades) || !HasStopper(kHearts)) return false;
    BidAt(s, 't', '2');
    MarkJumpShift('t');
    return true;
}

bool RedoubleWithMajors(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '1' || v.LastSuitLen >= 4 || v.LongLen > 6 || NegDoubler != ' ') return false;
    if (v.OwnFirst.Strain != 'c' || v.OwnLast.Strain != 'd' || (SpadeLen < 4 && HeartLen < 4) || AdjPts < 19)
        return false;
    if (!PartnerIsPassedHand() || !RhoIsPassedHand() || !LhoIsPassedHand()) return false;
    DoubleOrPass(s);
    StoreSideFifthBid();
    return true;
}

bool OwnLongSuitAfterTheirDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen >= 4 || v.LongLen < 6 || RankAt(v.LongSuit, 2) < kTen) return false;
    const bool jump = ContractLevelChar() == '1' && (HCP >= 16 || (HCP == 15 && v.LongLen >= 7) ||
                                          (v.LongLen >= 7 && AdjPts >= 16 && LongScore(v) >= 10));
    if (jump) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    BidNoLevel(s, v.LongLetter);
    return true;
}

bool StrongNewSuitOrRedouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (HCP < 16 || v.LastSuitLen >= 4 || v.OwnLast.By != PartnerLetter()) return false;
    const WideChar newSuit = NewBiddableSuit();
    if (newSuit != 'b') {
        BidNoLevel(s, newSuit);
        return true;
    }
    DoubleOrPass(s);
    StoreSideThirdBid();
    return true;
}

bool PassAfterTheirSupportDouble(const RebidValues& v)
{
    if (IsMinorStrain(v.AgreedStrain) && v.OppFirst.By != ' ' && v.OppFirst.Strain == ' ' && v.OppSecond.By == 'D' &&
        v.OppSecond.Level == '3' && SideJumpBid() && AdjPts < 16)
        return true;
    return v.OwnLast.Strain != 'b' && v.OppFirst.By != 'D' && v.OppSecond.By == 'D' && v.AgreedStrain != 'b' &&
           NegDoubler != ' ' && ContractDoubled() && ContractLevelChar() == '3' && !OppPenaltyDoubled() && IsEnemyConvOn("SupportDbF");
}

bool PassWeakAfterTheirWeakJump(const RebidValues& v)
{
    if (v.OwnLast.Strain == 'b' && TotalPts < 16) return true;
    return AdjPts < 15 && v.OwnLast.Level == '3' && IsMinorStrain(v.AgreedStrain) && NegDoubler == ' ' &&
           v.OppSecond.By == 'D' && v.AgreedStrain == v.OppSecond.Strain && OppJumpShifted() &&
           OppOvercaller() != ' ' && WeakJumpOvercaller != ' ';
}

void TheyDoubledOurLastCall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OvercallerDoublesBack(s)) return;
    if (PassOverTheirSuitBid(v) || PassMinimumRaise(v)) {
        PassNow(s);
        return;
    }
    // A suit chosen here goes on to the group for partner's answer, decided.
    if (SecondSuitAfterTheirDouble(s) || TwoNotrumpWithLongMinor(s)) return;
    if (RedoubleWithMajors(s)) return;
    if (OwnLongSuitAfterTheirDouble(s) || StrongNewSuitOrRedouble(s)) return;
    if (PassAfterTheirSupportDouble(v) || PassWeakAfterTheirWeakJump(v)) {
        PassNow(s);
        return;
    }
    TkOutDblDecider();
    s.Ended = true;
}

// ---- Partner answered the side's take-out double.
bool PartnerPassedSince(const RebidValues& v) { return PartnerMadeFirstBid(v) && v.OwnLast.Strain == 'b'; }

bool BackToPartnersSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !PartnerMadeFirstBid(v) || ContractLevelChar() > '3' || !OppMadeTakeoutDbl() || v.OwnLast.Strain != 'b') return s.Ended;
    if (!SideTwoOverOne() || !(v.FirstSuitLen >= 4 || (v.FirstSuitLen == 3 && v.OwnFirst.Strain >= 'h'))) return s.Ended;
    BidAt(s, v.OwnFirst.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return s.Ended;
}

bool CueAfterNotrumpOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !Prefs.Advanced || v.OwnFirst.Strain != 't' || !SideCueBid()) return s.Ended;
    WideChar strain = ChooseCueBid(false, true);
    if (strain == '0') strain = v.AgreedStrain;
    // No cue and no agreed strain: nothing to bid here.
    if (strain == 'b') return s.Ended;
    BidAt(s, strain, '1');
    return s.Ended;
}

bool ModernAnswerSetting(const RebidValues& v)
{
    return !BidderHoldsContract() && ContractLevelChar() <= '2' && Doubler == BidLetter && IsConvOn("ModernTkOutResponseF") &&
           OppMadeTakeoutDbl() && PartnerPassedSince(v);
}

bool NotrumpWithoutFit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !ModernAnswerSetting(v) || v.OwnFirst.Level != '1' || !IsMajorStrain(v.OwnFirst.Strain)) return s.Ended;
    if (LenIn(v.OwnFirst.Strain) >= 3 || !IsBalanced() || v.OppSecond.Strain >= 'h' || !StopsOppSuit(false) ||
        HCP < 10)
        return s.Ended;
    BidNoLevel(s, 't');
    return s.Ended;
}

bool RaisePartnersMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !ModernAnswerSetting(v) || v.OwnFirst.Level != '1' || v.OwnFirst.Strain < 'h' || AdjPts < 10)
        return s.Ended;
    s.CallStrain = v.OwnFirst.Strain;
    SetSideAgreedSuit(s.CallStrain);
    if (AdjPts > 12) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        SetSideCallFlag();
        SetSideFlag(true);
    }
    s.Decided = true;
    return s.Ended;
}

bool TwoLevelSuitContract(const RebidValues& v)
{
    return PartnerPassedSince(v) && ContractLevelChar() == '2' && !BidderHoldsContract() && ContractStrain() != 't';
}

bool CueBidBalancedStrong(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !TwoLevelSuitContract(v) || HCP < 16) return s.Ended;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || HasFirmStopper(false) || !IsBalanced()) return s.Ended;
    s.CallStrain = theirs;
    SetSideCallFlag();
    SetSideFlag(true);
    s.Decided = true;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return s.Ended;
}

bool PassBalancedWithStopper(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !TwoLevelSuitContract(v) || v.OppFirst.By == ' ' || v.OppFirst.By == 'D' || HCP >= 16) return s.Ended;
    if (OppAgreedSuit() != 'b' || !HasFirmStopper(false) || !IsBalanced()) return s.Ended;
    PassNow(s);
    return s.Ended;
}

bool PassBalancedMinimum(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || s.Ended || !PartnerPassedSince(v) || SideOvercaller() != PartnerLetter()) return s.Ended;
    if (ContractLevelChar() < '2' || BidderHoldsContract() || ContractStrain() == 't' || ContractDoubled() || HCP >= 13) return s.Ended;
    if (OppAgreedSuit() == 'b' || HasFirmStopper(false) || !IsBalanced()) return s.Ended;
    PassNow(s);
    return s.Ended;
}

bool RebidPartnersLongSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !PartnerPassedSince(v) || BidderHoldsContract() || ContractLevelChar() > '2' || OppAgreedSuit() == 'b') return s.Ended;
    if (AdjPts < 12 || HasFirmStopper(true) || v.LongLen < 5 || v.LongLetter != v.OwnFirst.Strain) return s.Ended;
    if (v.LongSuit == kClubs && !IsConvOn("ACOLF")) return s.Ended;
    BidNoLevel(s, v.OwnFirst.Strain);
    SetSideAgreedSuit(s.CallStrain);
    return s.Ended;
}

bool NotrumpByStrength(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !PartnerPassedSince(v) || BidderHoldsContract()) return s.Ended;
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() != 't'))) return s.Ended;
    if (HCP < 11 || !StopsOppSuit(false) || !IsBalanced()) return s.Ended;
    s.CallStrain = 't';
    if (HCP >= 17 || (HCP >= 14 && HCP <= 16 && (OppAgreedSuit() == 'b' || HasFirmStopper(false)))) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else if (OppAgreedSuit() == 'b' && RhoIsPassedHand() && SideOvercaller() == PartnerLetter() &&
               v.FirstSuitLen >= 3 && ContractStrain() < v.OwnFirst.Strain && AdjPts >= 10) {
        s.CallStrain = v.OwnFirst.Strain;
    } else {
        Auction.NewLevel = '2';
    }
    if (ContractLevelChar() == '1') MarkJumpShift(s.CallStrain);
    s.Decided = true;
    return s.Ended;
}

bool OverFourLevelOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Prefs.Basic || v.AgreedStrain != 'b' || s.Decided || v.OppFirst.Level != '4' || !PartnerPassedSince(v)) return s.Ended;
    if (ContractLevelChar() != '4' || BidderHoldsContract() || TotalPts < 12) return s.Ended;
    const WideChar first = v.OwnFirst.Strain;
    if (ContractStrain() < first && ((first >= 'd' && v.FirstSuitLen >= 3) || (first == 'c' && v.FirstSuitLen >= 4))) {
        BidAt(s, first, '1');
        SetSideAgreedSuit(s.CallStrain);
        return s.Ended;
    }
    if (v.LongLen >= 7 && LongScore(v) >= 12 && RankAt(v.LongSuit, 4) >= kTen && RankAt(v.LongSuit, 1) != kAce &&
        first < 'h' && ContractLevelChar() < '5' && !PartnerHoldsContract() && !ContractDoubled() && AdjPts >= 22 && CountAces() >= 1 &&
        HasVoid() && v.OppLastStrain != ' ' && SuitOfLength(0) == v.OppLastStrain) {
        BidAt(s, v.LongLetter, '6');
        return s.Ended;
    }
    if (ContractStrain() >= 'h') {
        DoubleNow(s);
        return s.Ended;
    }
    if (Prefs.Advanced && OppMadeTakeoutDbl() && !HoldsCard(OppFirstBidSuit(), 3) && v.OppLastStrain <= 'd') {
        AnswerPartnerTkOutDbl();
        StoreSideSecondBid(v.OwnLast);
        StoreSideThirdBid();
        s.Ended = true;
    }
    return s.Ended;
}

} // namespace

void AfterOppTakeoutDouble(ThirdCallState& s)
{
    ThreeNotrumpOnLongMinor(s);
    RaiseDoubledForTakeout(s);
    if (s.Ended) return;
    PassPassedIntervener(s);
    if (s.Ended) return;
    TakeoutDoubleOnRecord(s);
    if (s.Ended) return;
    if (TheirDoubleGroupOpen(s)) {
        TheyDoubledOurLastCall(s);
        if (s.Ended) return;
    }
    using Rule = RuleOf<ThirdCallState>;
    static constexpr Rule kAnswered[] = {
        BackToPartnersSuit,   CueAfterNotrumpOpening,  NotrumpWithoutFit,     RaisePartnersMajor,
        CueBidBalancedStrong, PassBalancedWithStopper, PassBalancedMinimum,   RebidPartnersLongSuit,
        NotrumpByStrength,    OverFourLevelOpening,
    };
    for (Rule rule : kAnswered)
        if (rule(s)) return;
}

} // namespace kestrix
