// The third call after the opponents' take-out double that partner
// redoubled, around the side's own take-out double, the overcaller's
// rebids, the strong rebid in a new suit and the long suit after the
// opponents' two-level second bid. A rule that decides sets the level and
// strain; the call is made at the decider's end.
#include "bidding/common/hand_tests.h"
#include "bidding/common/doubler_seats.h"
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
#include "core/double_predicates.h"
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

namespace kestrix {

namespace {

void DecideAt(ThirdCallState& s, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    BidNoLevel(s, strain);
}
void PassAndReset(ThirdCallState& s)
{
    PassBid();
    CountPass();
    ResetSideRound();
    ClearSideCallFlag();
    s.Ended = true;
}
void FinalPass(ThirdCallState& s)
{
    PassBid();
    CountPass();
    ClearSideCallFlag();
    if (s.V.OwnLast.Strain != 'b') ResetSideRound();
    s.Ended = true;
}
// A suit below `limit` whose second card is the jack or better.
bool GoodSuitBelow(WideChar suit, WideChar limit) { return IsSuitStrain(suit) && suit < limit && RankIn(suit, 2) >= kJack; }

// ---- Their take-out double, partner the recorded (re)doubler.
void AfterPartnersRedouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar by = ContractByLetter();
    if (by != 'D' && by != 'Z' && by != BidLetter && by != PartnerLetter() && ContractStrain() != 't' &&
        HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
        PenaltyDoubleCall(s);
        return;
    }
    const bool longHand = v.LongLen >= 6 || TwoSuiterLongSuit() != '0' || v.TopLongLetter != '0';
    if (longHand && v.LongLetter != v.OppLastStrain && !IsGameReached() && !RhoHasPassed()) {
        if (v.OwnLast.By == 'Z' && by != 'Z' && by != BidLetter && by != 'D' && v.LongLen >= 6 && ContractLevelChar() == '2' &&
            v.LongLetter > v.OppLastStrain) {
            BidNoLevel(s, v.LongLetter);
            return;
        }
        if (SecondSuitChar() == v.OppLastStrain || v.TopLongLetter == v.OppLastStrain) {
            PassAndReset(s);
            return;
        }
        const bool worthABid = AdjPts >= 19 ||
                               (v.LongLen >= 6 && ContractLevelChar() == '1' && AdjPts >= 16 &&
                                v.LongLetter != v.OppLastStrain && LongScore(v) >= 9) ||
                               (HasGoodHoldingInBidSuit() && HasLengthInContractStrain());
        if (!worthABid) {
            PassAndReset(s);
            return;
        }
        if (ContractLevelChar() == '1' && Doubler == PartnerLetter() && TkOutDblMade && v.OwnLast.By == 'Z' &&
            OppMadeTakeoutDbl() && AdjPts >= 16) {
            SetSideCallFlag();
            PassNow(s);
            return;
        }
        Auction.NewLevel = '1';
        const WideChar newSuit = NewBiddableSuit();
        if ((v.TopLongLetter != '0' || TwoSuiterLongSuit() != '0') && newSuit != 'b') {
            BidNoLevel(s, newSuit);
            return;
        }
        if ((AdjPts >= 19 && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < v.LongLetter))) ||
            (ContractLevelChar() == '1' && NegDoubler != ' ' && v.OwnFirst.Strain < 'h' && v.LongLen >= 6)) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        BidNoLevel(s, v.LongLetter);
        return;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (v.OwnFirst.Strain >= 'h' && HeartLen >= 4 && SpadeLen >= 4) {
        BidNoLevel(s, v.OwnFirst.Strain);
    } else if (NegDoubler == ' ' && !IsConvOn("ACOLF") && v.OwnFirst.Strain == 'c' && IsFiveFour() &&
               ContractLevelChar() == '1' && newSuit >= 'h' && IsSuitStrain(newSuit) && RankIn(newSuit, 2) >= kJack) {
        BidNoLevel(s, newSuit);
    } else if (NegDoubler == ' ' && v.OwnFirst.Strain < 'h' && v.LongLen >= 5 &&
               (v.LongSuit != kClubs || v.LongLen >= 6 || IsConvOn("ACOLF")) && ContractLevelChar() == '1') {
        if (v.OwnLast.By == 'Z' && HCP < 14 && v.LongLen < 6) {
            PassBid();
            CountPass();
            s.Ended = true;
            return;
        }
        if (v.OwnLast.Strain == 'b' && HCP < 14 && v.LongLen < 6 && GoodSuitBelow(newSuit, v.OwnFirst.Strain))
            BidNoLevel(s, newSuit);
        else
            BidNoLevel(s, v.OwnFirst.Strain);
    } else if (NegDoubler == ' ' && v.LongLen >= 5 && ContractLevelChar() == '1' && GoodSuitBelow(newSuit, v.OwnFirst.Strain)) {
        BidNoLevel(s, newSuit);
    } else if (v.OwnLast.Strain == 'b' && NegDoubler == ' ' && v.LongLen >= 7 && LongScore(v) >= 10 &&
               ContractLevelChar() <= '2' && v.OwnFirst.By == BidLetter && Doubler == PartnerLetter() && OppAgreedSuit() != 'b' &&
               !HasFirmStopper(false)) {
        BidNoLevel(s, v.LongLetter);
    } else {
        FinalPass(s);
    }
}

// ---- The side's own take-out double.
bool AroundOwnTakeoutDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.By != 'D' && ContractLevelChar() == '2' && !PartnerHoldsContract() && SideMadeTakeoutDbl() &&
        v.OwnFirst.By == PartnerLetter() && v.OwnFirst.Strain == ' ' && AdjPts >= 6 && !DoublerIsOwnNESeat() &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF")))) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        LevelFixedF = true;
        DecideAt(s, v.OwnLast.Strain, '1');
        return true;
    }
    if (!(TkOutDblMade && SideMadeTakeoutDbl() && v.OwnFirst.By == v.OwnLast.By)) return false;
    if (v.LastSuitLen >= 4 ||
        (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && RankAt(v.LastSuitNum, 1) >= kJack)) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        DecideAt(s, v.OwnLast.Strain, '1');
        return true;
    }
    if (v.OwnLast.Strain != v.OppFirst.Strain) {
        PassNow(s);
        return true;
    }
    return false;
}

// ---- Pre-empts, Blackwood and the overcaller's rebids.
WideChar OvercallerRaiseLevel(ThirdCallState& s, bool& passed)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const WideChar oppAgreed = OppAgreedSuit();
    const bool passedPartner = PartnerIsPassedHand();
    passed = false;
    if (AdjPts >= 20 && ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter && IsMinorStrain(agreed) && ContractLevelChar() >= '3' &&
        (oppAgreed >= 'h' || AdjPts >= 22))
        return '5';
    if (AdjPts >= 20 || (AdjPts >= 18 && agreed >= 'h' && v.OppSecond.By == ' ')) return '4';
    if (OppOpenedWeakTwo() && IsMinorStrain(agreed)) return '5';
    if (AdjPts == 16 && passedPartner && PartnerHoldsContract() &&
        (!StopsOppSuit(true) || oppAgreed == 'b' || oppAgreed == v.OppFirst.Strain || LenIn(oppAgreed) > 0)) {
        passed = true;
        return ' ';
    }
    if (AdjPts >= 19 && ContractLevelChar() == '2' && PartnerHoldsContract() && !passedPartner && IsMinorStrain(agreed)) {
        MarkSideJumpBid();
        return '4';
    }
    if (AdjPts < 18 && ContractLevelChar() >= '3' && PartnerHoldsContract() && passedPartner && IsConvOn("int_OvercallF")) {
        passed = true;
        return ' ';
    }
    if (AdjPts >= 19 && ContractByLetter() != 'D' && ContractLevelChar() == '3' && !passedPartner && v.OwnLast.By == PartnerLetter() &&
        agreed > ContractStrain()) {
        MarkSideJumpBid();
        return '4';
    }
    if (AdjPts >= 17 && agreed >= 'h' && agreed == ContractStrain() && ContractLevelChar() == '2' && PartnerHoldsContract() &&
        v.OwnLast.Strain >= 'h' && v.OwnLast.By == PartnerLetter() && !passedPartner && RankAt(CurSuit, 1) >= kJack &&
        IsSideVul() && oppAgreed == 'b') {
        MarkSideJumpBid();
        return '4';
    }
    if (AdjPts >= 18 && agreed >= 'h' && agreed > ContractStrain() && !PartnerHoldsContract() && ContractLevelChar() < '4' &&
        v.OwnLast.Strain >= 'h' && !passedPartner && v.LongLen >= 7 && LongScore(v) >= 10 && oppAgreed == 'b') {
        MarkSideJumpBid();
        return '4';
    }
    if (AdjPts >= 19 && ContractLevelChar() == '2' && PartnerHoldsContract() && ContractStrain() == agreed && !passedPartner &&
        IsOvercaller() && v.LongLen >= 7) {
        MarkSideJumpBid();
        return '4';
    }
    return '1';
}

bool PreemptsAndOvercallerRebids(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const bool game = IsGameReached();
    const bool lastMinorOrMajorFour = SpadeLen >= 4 || HeartLen >= 4;
    if (Prefs.Advanced && v.OppFirst.By == ' ' && v.OwnFirst.Level == '3' && v.OwnLast.Level == '5' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && v.OwnFirst.Strain >= 'h' && v.OwnFirst.Strain != 't' && IsSideVul() &&
        RankAt(v.LastSuitNum, 3) == kQueen && RankAt(v.LastSuitNum, 1) == kAce) {
        DecideAt(s, v.OwnLast.Strain, '6');
    } else if (!game && IsConvOn("weak_OvercallF") && IsOvercaller() && TotalPts >= 9 && HasJumpShifted() &&
               WeakJumpOvercaller == BidLetter) {
        DecideAt(s, v.OwnLast.Strain, '1');
    } else if (ContractLevelChar() <= '4' && v.OwnFirst.Level == '3' && v.OwnFirst.Strain != 't' && IsConvOn("BlackWoodF") &&
               v.OwnLast.Level == '4' && v.OwnLast.Strain == 't') {
        BlackwoodReply(s.CallStrain);
        s.Decided = true;
    } else if (v.OppFirst.Strain == ' ' && ContractLevelChar() == '1' && v.OwnLast.Strain == 'd' && lastMinorOrMajorFour &&
               !SideTwoOverOne() && !SideDblF && v.OwnFirst.Level != ' ' &&
               ((!SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF")) || IsConvOn("TwoStrongBidF")) && TotalPts <= 12 &&
               (!PartnerIsPassedHand() || HCP >= 13)) {
        const bool weakSpades = SpadeLen == 4 && RankAt(kSpades, 1) <= kTen && HeartLen <= 4;
        const bool weakHearts = HeartLen == 4 && RankAt(kHearts, 1) <= kTen && SpadeLen <= 4;
        WideChar strain = 'h';
        if (Prefs.Advanced && (HCP < 13 || (HCP == 13 && !IsNot4333())) && !HasVoid() && (weakSpades || weakHearts))
            strain = 't';
        else if (SpadeLen >= 4 && HeartLen < 4)
            strain = 's';
        DecideAt(s, strain, '1');
        if (ContractStrain() < s.CallStrain) ClearSideCallFlag();
    } else if (v.OppFirst.Strain == ' ' && ContractLevelChar() == '1' && v.OwnLast.Strain == 'd' && lastMinorOrMajorFour &&
               !SideTwoOverOne() && !SideDblF && v.OwnFirst.Level != ' ' && PartnerIsPassedHand() && HCP < 13 &&
               v.LastSuitLen >= 3) {
        PassNow(s);
    } else if (OppMadeTakeoutDbl() && LhoIsPassedHand() && IsOvercaller() && IsMinorStrain(agreed) && ContractLevelChar() < '4' &&
               NegDoubler != ' ' && PartnerIsPassedHand() && v.LastSuitLen < 7 && AdjPts < 19) {
        PassNow(s);
    } else if (v.OwnFirst.Level == '1' && OppMadeTakeoutDbl() && LhoIsPassedHand() && Prefs.Advanced &&
               IsOvercaller() && agreed != 'b' && ContractLevelChar() < '4' && v.LastSuitLen >= 6) {
        DecideAt(s, agreed, '1');
    } else if (NegDoubler == ' ' && v.OppSecond.By == ' ' && AdjPts < 18 && Prefs.Advanced && IsOvercaller() &&
               IsMinorStrain(agreed) && ContractLevelChar() < '4' && v.LastSuitLen >= 6 &&
               (HCP < 12 || !StopsOppSuit(true) || HasVoid() || HasSingleton())) {
        PassNow(s);
    } else if (v.OwnLast.Level <= '3' && AdjPts >= 15 && IsOvercaller() && Intervener == BidLetter && agreed >= 'h' &&
               ContractLevelChar() < '4' && v.LastSuitLen >= 6 && PartnerIsPassedHand() && RhoIsPassedHand() &&
               (v.OppSecond.By == ' ' || v.OppSecond.By == v.OppFirst.By) && IsSuitStrain(v.OppFirst.Strain) &&
               LenIn(v.OppFirst.Strain) < 3) {
        BidNoLevel(s, agreed);
    } else if (v.OwnLast.Level == '3' && AdjPts < 15 && IsOvercaller() && Intervener == BidLetter && agreed >= 'h' &&
               ContractLevelChar() < '4' && v.LastSuitLen >= 6 && PartnerIsPassedHand() && RhoIsPassedHand()) {
        PassNow(s);
    } else if (NegDoubler == ' ' && v.OppSecond.By == ' ' && IsOvercaller() && IsMinorStrain(agreed) &&
               agreed == v.LongLetter && ContractLevelChar() < '4' && v.LastSuitLen < 7 && v.LongLen >= 6 && HCP >= 12 &&
               StopsOppSuit(true) && !HasVoid() && !HasSingleton() && IsSuitStrain(v.OppFirst.Strain)) {
        // A cue bid needs a suit of theirs to name.
        BidNoLevel(s, v.OppFirst.Strain);
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (AdjPts >= 16 && Prefs.Advanced && IsOvercaller() && agreed != 'b' && ContractLevelChar() < '4' &&
               v.LastSuitLen >= 6) {
        bool passed = false;
        const WideChar level = OvercallerRaiseLevel(s, passed);
        if (passed) {
            PassNow(s);
            return true;
        }
        if ((v.OwnLast.Level == '3' && level == '5') || (v.OwnLast.Level == '2' && level == '4')) MarkSideJumpBid();
        DecideAt(s, agreed, level);
    } else if (v.OwnLast.Strain == 't' && v.OwnLast.Level == '2' && (TotalPts >= 15 || (TotalPts == 14 && !IsNot4333())) &&
               v.LongLen <= 6 && Prefs.Advanced && IsMinorStrain(v.LongLetter) && IsOvercaller() && agreed == 'b' &&
               ContractLevelChar() < '3' && !HasVoid()) {
        DecideAt(s, 't', '1');
    } else {
        return false;
    }
    return true;
}

// ---- The strong rebid in a new suit.
void JumpShiftTo(ThirdCallState& s, bool belowFirst)
{
    MarkJumpShift(s.CallStrain);
    SetSideFlag(true);
    SetSideCallFlag();
    const bool higherContract = ContractStrain() > s.CallStrain && !PartnerHoldsContract() && ContractByLetter() != 'D';
    Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + ((belowFirst || higherContract) ? 2 : 1));
}

void StrongNewSuitRebid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar newSuit = NewBiddableSuit();
    if (!(v.AgreedStrain == 'b' && !SideOpenedWeakTwo() && !SideOpenedStrongTwo() && NegDoubler != PartnerLetter() &&
          v.OwnLast.By == PartnerLetter() && !SideTwoOverOne() && !IsGameReached() && !SideDblF &&
          OppAgreedSuit() == 'b' && AdjPts >= 18 && TwoSuiterLongSuit() != '0' && newSuit != 'b' &&
          newSuit != v.OwnLast.Strain))
        return;
    DecideAt(s, newSuit, '1');
    const WideChar cs = s.CallStrain;
    const bool oneNotrump = v.OwnLast.Level == '1' && v.OwnLast.Strain == 't';
    const bool partnerOneLevel = ContractLevelChar() == '1' && PartnerHoldsContract();
    if (v.OppFirst.By == ' ' && HCP >= 13 &&
        (TwoOrMoreVoids() || (HasVoid() && HasSingleton() && !HasSingletonKQJ() && AdjPts >= 22))) {
        MarkJumpShift(cs);
        SetSideFlag(true);
        Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + (ContractStrain() > cs ? 2 : 1));
    } else if ((ContractLevelChar() == '2' || (ContractLevelChar() == '1' && ContractStrain() > cs)) && v.OwnFirst.Level == '1' &&
               cs > v.OwnFirst.Strain && TotalPts > 16) {
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
        if (ContractLevelChar() == '2') SetSideCallFlag();
    } else if (oneNotrump && AdjPts >= 19 && AdjPts <= 22 && v.LongLen >= 6 && RankAt(v.LongSuit, 4) >= kTen &&
               cs < 'h' && (v.LongSuit == kSpades || v.LongSuit == kHearts)) {
        DecideAt(s, v.LongLetter, '4');
    } else if ((HCP >= 19 || (HCP >= 16 && HasVoid() && AdjPts >= 19)) && ContractLevelChar() == '1' && cs < v.OwnFirst.Strain) {
        Auction.NewLevel = '3';
        MarkJumpShift(cs);
        SetSideFlag(true);
        SetSideCallFlag();
    } else if (ContractLevelChar() == '1' && ContractStrain() == 't' && AdjPts >= 24 && (TwoOrMoreVoids() || (HasVoid() && HasSingleton())) &&
               CountAces() >= 2 && v.LongLen >= 7 && (v.LongSuit == kSpades || v.LongSuit == kHearts) &&
               RankAt(v.LongSuit, 2) == kKing && v.OppFirst.By == ' ' && !IsConvOn("Forcing1NTF")) {
        Auction.NewLevel = '3';
        MarkJumpShift(cs);
        SetSideFlag(true);
        SetSideCallFlag();
    } else if (TotalPts >= 16 && v.LastSuitLen < 3 && newSuit > v.OwnFirst.Strain && newSuit < ContractStrain() &&
               partnerOneLevel && v.LongLen >= 6 && LongScore(v) >= 8) {
        MarkSideJumpBid();
        DecideAt(s, v.LongLetter, '3');
    } else if (TotalPts < 16 && v.LastSuitLen < 2 && newSuit > v.OwnFirst.Strain && partnerOneLevel &&
               v.LongLen >= 6 && LongScore(v) >= 8) {
        BidNoLevel(s, v.LongLetter);
    } else if (AdjPts >= 19 && newSuit > v.OwnFirst.Strain && !(ContractLevelChar() == '1' && newSuit > ContractStrain()) &&
               !(v.OwnLast.Strain == 't' && HasPenaltyDoubled() && IsConvOn("CappellettiF"))) {
        SetSideCallFlag();
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
    } else if (HCP > 18) {
        const bool stayLow = (ContractLevelChar() >= '2' && (ContractLevelChar() > '3' || ContractStrain() == 't')) || PartnerJumpShifted() ||
                             (v.OwnFirst.Strain < 's' && v.OwnLast.Level == '1' && v.OwnLast.Strain == 's');
        if (!stayLow) JumpShiftTo(s, cs < v.OwnFirst.Strain);
    }
}

// ---- A long suit after their two-level second bid.
void LongSuitOverTheirTwoLevelBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!(NegDoubler != PartnerLetter() && !SideDblF && v.LongLen >= 6 && OppAgreedSuit() == 'b' &&
          v.OppSecond.Level == '2' && ContractLevelChar() == '2' &&
          ((v.OwnFirst.Strain > v.OppSecond.Strain && SideOvercaller() == ' ') || TotalPts >= 16) &&
          v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppSecond.Strain && v.LongLetter != 't'))
        return;
    const bool partnerFirst = v.OwnFirst.By == PartnerLetter();
    WideChar level = '1';
    if (v.AgreedStrain == 'b' && partnerFirst && v.LongLen >= 7 && LongScore(v) >= 11) {
        level = '5';
    } else if ((AdjPts >= 19 && v.AgreedStrain != 'b') ||
               (v.AgreedStrain == 'b' && partnerFirst && v.LongLen >= 6 && LongScore(v) >= 10)) {
        level = '4';
        MarkSideJumpBid();
    } else if (AdjPts >= 19 && v.OwnLast.Level == '1' && v.OwnLast.Strain == 't' && v.AgreedStrain == 'b' &&
               v.OwnFirst.By == BidLetter && LongScore(v) >= 9) {
        level = '3';
        MarkSideJumpBid();
    }
    DecideAt(s, v.LongLetter, level);
}

} // namespace

void AfterDoublesAndOvercalls(ThirdCallState& s)
{
    if (s.Decided) return;
    if (!IsConvOn("ModernTkOutResponseF") && TkOutDblMade && Doubler == PartnerLetter() && OppMadeTakeoutDbl()) {
        AfterPartnersRedouble(s);
        return;
    }
    if (AroundOwnTakeoutDouble(s) || s.Ended) return;
    if (PreemptsAndOvercallerRebids(s) || s.Ended) return;
    StrongNewSuitRebid(s);
    if (!s.Decided) LongSuitOverTheirTwoLevelBid(s);
}

} // namespace kestrix
