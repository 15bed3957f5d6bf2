// The advancer's answer to partner's Michaels cue bid: one rule tree split
// on whether the opponents passed or doubled after the cue bid or bid
// again, and, when they were silent, on whether the cue bid was of a minor
// (both majors shown) or of a major (the other major and a minor).
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TAdvance {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    i32 Stopped = 0;
    WideChar Cue = 'b';
    TCallRec OppFirst, OppSecond;
    i32 Long = 0;
    i32 LongLen = 0;
    bool EarlyPass = false;
};
TAdvance V;

bool CueMinor() { return IsMinorStrain(V.Cue); }
bool CueMajor() { return IsMajorStrain(V.Cue); }
WideChar TheirOpening() { return V.OppFirst.Strain; }

void Decide(WideChar strain, bool fixed = true)
{
    *V.Strain = strain;
    *V.Decided = true;
    if (fixed) LevelFixedF = true;
}

// ---- The opponents were silent, partner cue-bid a minor ----

// The suit of the weak jump's shortness test: the cue suit, their suit.
bool WeakJumpAllowed()
{
    const i32 cue = LetterToSuit(V.Cue);
    const i32 held = IsSuit(cue) ? HandSuitLen(cue) : 0;
    if (held < 3) return true;
    return AdjPts >= 7 && !TopAndBottomCueBids() && IsMinorStrain(TheirOpening()) && (SpadeLen >= 5 || HeartLen >= 5);
}

void MajorLevelOfFirstAnswer()
{
    const bool fourMajor = SpadeLen >= 4 || HeartLen >= 4;
    if (HCP <= 9 && fourMajor && WeakJumpAllowed()) {
        Auction.NewLevel = '3';
        MarkJumpShift(*V.Strain);
    } else if (AdjPts >= 11 && fourMajor) {
        if (AdjPts >= 15) {
            Auction.NewLevel = '4';
        } else if (AdjPts >= 13 && ContractDoubled() && ContractLevelChar() < '3') {
            Auction.NewLevel = '3';
            MarkJumpShift(*V.Strain);
        }
    }
}

bool FirstAnswerOverMinorCue()
{
    if (!(ContractLevelChar() < '3' && (AdjPts < 16 || SpadeLen >= 3 || HeartLen >= 3))) return false;
    Auction.NewLevel = '1';
    if (IsBalanced() && HCP >= 15 && StopsOppSuit(true)) {
        Decide('t');
        if (HCP >= 19 || (HCP == 18 && HasFirmStopper(true))) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
        return true;
    }
    if (TopAndBottomCueBids() && TheirOpening() == 'c' && SpadeLen < 4 && DiamondLen >= 5) {
        Decide('d');
        if (AdjPts >= 13 && ContractLevelChar() == '2' && ContractStrain() == 'c') {
            Auction.NewLevel = '3';
            MarkJumpShift('d');
        }
        return true;
    }
    WideChar s;
    if (SpadeLen < 3 && HeartLen < 3 && V.LongLen >= 6 && RankAt(V.Long, 1) >= kQueen && RankAt(V.Long, 2) >= kTen)
        s = SuitToLetter(V.Long);
    else if (HeartLen < SpadeLen)
        s = 's';
    else if (TopAndBottomCueBids() && TheirOpening() == 'c' && SpadeLen >= 3 && V.LongLen <= 6)
        s = 's';
    else if (SpadeLen < HeartLen)
        s = 'h';
    else
        s = ChooseBetterMajor();
    Decide(s);
    MajorLevelOfFirstAnswer();
    return true;
}

bool HighLevelOverMinorCue()
{
    if (AdjPts >= 16) return false;
    if (TopAndBottomCueBids() && (TheirOpening() == 'd' || TheirOpening() == 'h') && SpadeLen >= ClubLen &&
        SpadeLen >= DiamondLen)
        Decide('s');
    else if (PartnerHoldsContract())
        Decide(HeartLen < SpadeLen ? 's' : 'h');
    else
        *V.PassWanted = true;
    return true;
}

bool StrongHandOverMinorCue()
{
    const i32 aces = CountAces();
    const auto minorShort = [] {
        return IsMinorStrain(SuitOfLength(0)) || IsMinorStrain(SuitOfLength(1));
    };
    return HCP >= 16 && AdjPts >= 19 && ContractLevelChar() <= '2' && (aces >= 2 || (aces == 1 && minorShort()));
}

void AnswerMinorCue()
{
    if (FirstAnswerOverMinorCue() || HighLevelOverMinorCue()) return;
    if (V.Cue == 'c' && DiamondLen >= 3 && DiamondLen > ClubLen) {
        Auction.NewLevel = '1';
        Decide('d', false);
        SetSideCallFlag();
        return;
    }
    if (V.Cue == 'd' && ClubLen >= 3 && ClubLen > DiamondLen) {
        Auction.NewLevel = '1';
        Decide('c', false);
        SetSideCallFlag();
        return;
    }
    if (!StrongHandOverMinorCue()) {
        if (ContractLevelChar() < '3') {
            if (HCP < 19 || HasVoid() || !StopsOppSuit(true)) {
                Auction.NewLevel = '1';
                SetSideCallFlag();
            } else {
                Auction.NewLevel = '3';
            }
            Decide('t', false);
        }
        return;
    }
    Auction.NewLevel = '1';
    Decide(V.Cue, false);
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
}

// ---- The opponents were silent, partner cue-bid a major ----

WideChar OtherMajorOfCue() { return SideCallOtherMajor(); }

bool SupportOtherMajor()
{
    const i32 om = LetterToSuit(OtherMajorOfCue());
    const i32 len = HandSuitLen(om);
    if (!(len >= 3 && AdjPts >= 6)) return false;
    if (PartnerHoldsContract() && ContractLevelChar() < '4' && AdjPts >= 12 && len >= 4 && RankAt(om, 3) >= kNine)
        Auction.NewLevel = '4';
    else if (AdjPts < 16 && !(PartnerHoldsContract() && len >= 5 && RankAt(om, 3) >= kNine))
        Auction.NewLevel = '1';
    else
        Auction.NewLevel = '4';
    Decide(TopAndBottomCueBids() && V.Long == kClubs ? 'c' : OtherMajor());
    return true;
}

void AnswerMajorCue()
{
    if (SupportOtherMajor()) return;
    if (TotalPts >= 16 && !HasStopper(PartnerLastCallSuit()) && V.Stopped == 3 && ContractLevelChar() < '4' && IsBalanced()) {
        Auction.NewLevel = '1';
        Decide(V.Cue, false);
        return;
    }
    if (ContractLevelChar() <= '3' && (TotalPts >= 19 || (TotalPts == 18 && HasFirmStopper(true))) && V.Stopped == 3 &&
        ContractLevelChar() < '4' && IsBalanced()) {
        const bool atTwo = ContractLevelChar() == '2';
        Auction.NewLevel = '3';
        Decide('t', false);
        if (atTwo) MarkJumpShift('t');
        return;
    }
    if (ContractLevelChar() < '3' && DiamondLen >= 3 && ClubLen >= 3 && DiamondLen < 5 && ClubLen < 5 && !TopAndBottomCueBids() &&
        SpadeLen < 3 && HCP >= 6 && StopsOppSuit(true)) {
        Auction.NewLevel = '1';
        Decide('t', false);
        return;
    }
    const bool shortTheirs = LengthOfStrain(TheirOpening()) < 3;
    if (ContractLevelChar() < '4' && AdjPts >= 16 && ClubLen >= 5 && DiamondLen >= 5 && shortTheirs && TwoSuiterHonoursInside(true) &&
        !TopAndBottomCueBids()) {
        Auction.NewLevel = '4';
        Decide('t', false);
        if (Prefs.AUnusual2) UnusualNTAlert = true;
        return;
    }
    if (ContractLevelChar() < '3' && DiamondLen < 5 && ClubLen < 5 && !TopAndBottomCueBids() && HCP < 6 && !StopsOppSuit(true)) {
        *V.PassWanted = true;
        return;
    }
    if (ContractDoubled() && AdjPts < 16 && OppPenaltyDoubled()) {
        *V.PassWanted = true;
        return;
    }
    if (ContractLevelChar() < '3' && (DiamondLen < 5 || ClubLen < 5) && !TopAndBottomCueBids() &&
        ((TheirOpening() == 'h' && HeartLen < 4) || (TheirOpening() == 's' && SpadeLen < 4)) && HCP >= 6 &&
        StopsOppSuit(true)) {
        Auction.NewLevel = '1';
        Decide('t', false);
        return;
    }
    if (ContractLevelChar() < '3') {
        if (TopAndBottomCueBids() && TheirOpening() == 'h' && ((ClubLen < 2 && SpadeLen >= 3) || (ClubLen == 3 && SpadeLen >= 4))) {
            Auction.NewLevel = '1';
            Decide('s');
        } else {
            Auction.NewLevel = '3';
            Decide('c');
        }
        return;
    }
    if (PartnerHoldsContract() && ContractLevelChar() == '3' && LengthOfStrain(OtherMajorOfCue()) < 3) {
        const i32 partnersMinor = V.Cue == 'h' ? ClubLen : DiamondLen;
        WideChar s;
        if ((TopAndBottomCueBids() && partnersMinor <= 1) || (!TopAndBottomCueBids() && ClubLen <= 1 && DiamondLen <= 1))
            s = V.LongLen >= 7 && RankAt(V.Long, 1) >= kJack ? SuitToLetter(V.Long) : StopsOppSuit(true) ? 't' : 'c';
        else
            s = !TopAndBottomCueBids() && ClubLen >= 5 ? 'c' : 'd';
        Decide(s);
    }
}

// ---- The opponents bid again ----

bool RaiseOverTheirRebid()
{
    const bool shape = (AdjPts >= 6 && V.Cue == 'h' && SpadeLen >= 3) || (V.Cue == 's' && HeartLen >= 3);
    if (!((ContractLevelChar() < '4' || AdjPts >= 16) && shape)) return false;
    const WideChar agreed = OppAgreedSuit();
    if (AdjPts < 16) {
        const bool theirFit = agreed == TheirOpening() &&
                              ((agreed == 's' && V.Cue == 's' && HeartLen == 3 && V.OppSecond.Strain == 's') ||
                               (agreed == 'h' && V.Cue == 'h' && SpadeLen == 3 && V.OppSecond.Strain == 'h'));
        if (AdjPts < 7 && theirFit) {
            *V.PassWanted = true;
            V.EarlyPass = true;
            return true;
        }
        Auction.NewLevel = '1';
    } else {
        Auction.NewLevel = '4';
    }
    WideChar s;
    if (IsPassedHand()) {
        s = OtherMajorOfCue();
    } else if (TopAndBottomCueBids() &&
               ((TheirOpening() == 's' && HeartLen < 4) || (TheirOpening() == 'h' && SpadeLen < 4)) && ClubLen >= 5) {
        s = 'c';
    } else {
        s = OtherMajorOfCue();
        SetSideAgreedSuit(s);
    }
    Decide(s);
    if (LengthOfStrain(s) >= 5) Auction.NewLevel = TopAndBottomCueBids() && (ContractLevelChar() >= '4' || s == 'c') ? '5' : '4';
    return true;
}

WideChar MajorOverMinorCue()
{
    if ((SpadeLen >= 3 && SpadeLen > HeartLen && ContractStrain() != 's') || (SpadeLen == 4 && HeartLen == 4)) return 's';
    if (TopAndBottomCueBids() && TheirOpening() == 'c') {
        if ((SpadeLen >= 3 && SpadeLen > DiamondLen && ContractStrain() != 's') || (SpadeLen == 4 && DiamondLen == 4)) return 's';
        if (SpadeLen <= DiamondLen) return 'd';
    }
    if (TopAndBottomCueBids() && TheirOpening() == 'd') {
        if ((SpadeLen >= 3 && SpadeLen > ClubLen && ContractStrain() != 's') || (SpadeLen == 4 && ClubLen == 4)) return 's';
        if (SpadeLen <= ClubLen) return 'c';
    }
    return 'h';
}

bool CompeteOverMinorCue()
{
    const bool shape = (SpadeLen >= 3 && ContractStrain() != 's') || (HeartLen >= 3 && ContractStrain() != 'h');
    const bool their3NT = V.OppSecond.Level == '3' && V.OppSecond.Strain == 't';
    if (!(ContractLevelChar() < '5' && CueMinor() && shape && (AdjPts >= 10 || IsOppVul()) && !(their3NT && HCP < 10))) return false;
    const WideChar s = MajorOverMinorCue();
    Decide(s);
    const i32 len = LengthOfStrain(s);
    const WideChar by = Auction.Contract.By;
    if (len >= 5) {
        Auction.NewLevel = '4';
    } else if (ContractLevelChar() < '2' || ContractStrain() != s || by == PartnerLetter() || by == BidLetter || by == 'D') {
        if ((ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < s)) && len >= 4) {
            Auction.NewLevel = '3';
            if (ContractLevelChar() < '3' && ContractStrain() != s) MarkJumpShift(s);
        } else if (ContractLevelChar() == '3' && IsMajorStrain(s) && AdjPts >= 16 && CountAces() >= 2 && SpadeLen >= 3 &&
                   HeartLen >= 3 && RankAt(kSpades, 2) >= kJack && RankAt(kHearts, 2) >= kJack &&
                   (RankAt(kSpades, 1) == kAce || RankAt(kHearts, 1) == kAce) && OppAgreedSuit() == 'd') {
            Auction.NewLevel = '4';
        }
    } else if (ContractLevelChar() == '2' && ContractStrain() == s) {
        MarkSideJumpBid();
        Auction.NewLevel = '4';
    }
    if (ContractStrain() == s && ContractLevelChar() >= '2' && by != PartnerLetter() && by != BidLetter && by != 'D' && by != 'Z') *V.PassWanted = true;
    return true;
}

bool MajorAfterTheirRebid()
{
    if (!(CueMinor() && (SpadeLen >= 4 || HeartLen >= 4) && !IsGameReached() && !TopAndBottomCueBids())) return false;
    const WideChar s = SpadeLen > HeartLen ? 's' : 'h';
    Auction.NewLevel = '1';
    if ((AdjPts >= 12 && s == 'h' && HeartLen >= 5) || (s == 's' && SpadeLen >= 5)) {
        Auction.NewLevel = '4';
    } else if (AdjPts >= 8 && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < s)) && LengthOfStrain(s) >= 4) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() < '3') MarkJumpShift(s);
    } else if (V.LongLen >= 6 && IsMinorSuit(V.Long) && TheirOpening() == V.Cue && ContractLevelChar() <= '2' &&
               SuitToLetter(V.Long) != TheirOpening()) {
        Decide(SuitToLetter(V.Long));
        return true;
    } else {
        *V.PassWanted = true;
        return true;
    }
    Decide(s);
    return true;
}

void AnswerAfterTheirRebid()
{
    const WideChar agreed = OppAgreedSuit();
    if (AdjPts < 10 && agreed != TheirOpening() && agreed == 's' && V.Cue == 's' && HeartLen == 3 &&
        V.OppSecond.Strain == 's') {
        *V.PassWanted = true;
        return;
    }
    if (RaiseOverTheirRebid()) return;
    const bool shortTheirs = LengthOfStrain(TheirOpening()) < 3;
    if (!TopAndBottomCueBids() && ContractLevelChar() <= '4' && CueMajor() && ClubLen >= 5 && DiamondLen >= 5 && shortTheirs &&
        TwoSuiterHonoursInside(true)) {
        Auction.NewLevel = '4';
        Decide('t');
        if (Prefs.AUnusual2) UnusualNTAlert = true;
        return;
    }
    if (TotalPts >= 10 && TopAndBottomCueBids() && (ContractLevelChar() == '3' || ContractLevelChar() == '4') && CueMajor() && ClubLen >= 5 &&
        shortTheirs && ((ClubLen > HeartLen && ClubLen > SpadeLen) || !TwoSuiterHonoursInside(false))) {
        Decide('c');
        return;
    }
    if (V.Cue == 'b') {
        *V.PassWanted = true;
        return;
    }
    if (ContractLevelChar() < '3' && CueMinor() && V.Cue == TheirOpening() && AdjPts >= 9 && SpadeLen >= 4 && SpadeLen == HeartLen &&
        !TopAndBottomCueBids()) {
        Decide(TheirOpening());
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return;
    }
    if (CompeteOverMinorCue()) return;
    if (CueMinor() && ContractLevelChar() == '2' && SpadeLen < 3 && HeartLen < 3 && AdjPts >= 13) {
        Auction.NewLevel = '1';
        Decide('t', false);
        return;
    }
    if (CueMinor() && SpadeLen >= 4 && HeartLen >= 4 && RankAt(kDiamonds, 1) < kJack && RankAt(kClubs, 1) < kJack &&
        ContractLevelChar() < '6' && IsGameReached() && AdjPts >= 11) {
        Auction.NewLevel = '1';
        Decide('h', false);
        return;
    }
    const i32 theirSecond = LetterToSuit(V.OppSecond.Strain);
    const WideChar by = Auction.Contract.By;
    if (CueMinor() && TotalPts >= 10 && IsSuit(theirSecond) && HandSuitLen(theirSecond) < 3 &&
        HasLengthInContractStrain() && HasGoodHoldingInBidSuit() && by != 'D' && by != 'Z' && by != PartnerLetter() &&
        by != BidLetter) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        *V.Decided = true;
        return;
    }
    if (CallFlags[3] && LastDoubler != '0' && (V.Long > 0 || TopOfEqualLongSuits() != '0') && by == 'D') {
        CallFlags[3] = false;
        CallFlags[2] = true;
        MakeDoubleCall();
        *V.Decided = true;
        return;
    }
    if (MajorAfterTheirRebid()) return;
    if (PartnerHoldsContract() && ContractLevelChar() < '3' && !TopAndBottomCueBids()) {
        Auction.NewLevel = '1';
        Decide('t');
        SetSideCallFlag();
        return;
    }
    if (PartnerHoldsContract() && IsMajorStrain(TheirOpening()) && ClubLen >= 3 && ContractLevelChar() < '3' && TopAndBottomCueBids()) {
        Auction.NewLevel = '1';
        Decide('c');
        SetSideAgreedSuit('c');
        return;
    }
    const WideChar om = OtherMajorOfCue();
    if (CueMajor() && AdjPts >= 10 && LengthOfStrain(V.OppSecond.Strain) < 3 && LengthOfStrain(om) >= 5 && !IsEnemyConvOn("SplinterF")) {
        Auction.NewLevel = '1';
        Decide(om, false);
        SetSideAgreedSuit(om);
    } else if (CueMajor() && PartnerHoldsContract() && LengthOfStrain(om) >= 4 && ContractDoubled() && OppPenaltyDoubled()) {
        Auction.NewLevel = '1';
        Decide(om, false);
        SetSideAgreedSuit(om);
    } else if (V.LongLen >= 8 && SuitToLetter(V.Long) != TheirOpening()) {
        const bool overCue = ContractLevelChar() == '2' && ContractStrain() == V.Cue;
        Auction.NewLevel = '4';
        Decide(SuitToLetter(V.Long), false);
        if (overCue) MarkSideJumpBid();
    } else if (V.LongLen >= 7 && LongSuitQuality() >= 3 && ContractLevelChar() <= '4' && V.OppFirst.Level == '2' &&
               IsEnemyConvOn("TwoWeakBidF") && SuitToLetter(V.Long) != TheirOpening()) {
        Auction.NewLevel = '1';
        Decide(SuitToLetter(V.Long), false);
    } else if (CueMajor() && ContractLevelChar() <= '4' && LengthOfStrain(om) >= 5 && RankAt(LetterToSuit(om), 3) >= kNine) {
        Auction.NewLevel = '4';
        Decide(om);
    } else if (DiamondLen >= 5 && ContractLevelChar() <= '2' && V.OppFirst.Level == '1' && TheirOpening() == 'c' && ContractStrain() != 'd' &&
               IsEnemyConvOn("TwoWeakBidF") && V.Long == kDiamonds && TopAndBottomCueBids()) {
        Auction.NewLevel = '1';
        Decide('d');
    } else {
        *V.PassWanted = true;
    }
}

} // namespace

void AnswerPartnerMichaels(i32 stopped, bool& decided, bool& passWanted, WideChar& strain)
{
    V = TAdvance{};
    V.Decided = &decided;
    V.PassWanted = &passWanted;
    V.Strain = &strain;
    V.Stopped = stopped;
    passWanted = false;
    TCallRec last;
    SideLastCall(last);
    V.Cue = last.Strain;
    OppFirstBid(V.OppFirst);
    OppSecondBid(V.OppSecond);
    V.Long = LongestSuit();
    V.LongLen = LongestSuitLen();

    const bool theySilent = V.OppSecond.Strain == ' ' || V.OppSecond.Strain == 0 || V.OppSecond.By == 'D';
    if (theySilent && CueMinor()) AnswerMinorCue();
    else if (theySilent) AnswerMajorCue();
    else AnswerAfterTheirRebid();
    if (V.EarlyPass || decided || !ContractDoubled()) return;
    // Partner's cue bid doubled and nothing said: show a major or clubs.
    WideChar s = 'c';
    if (V.Cue == 'h' && SpadeLen >= 4) s = 's';
    else if (V.Cue == 's' && HeartLen >= 4) s = 'h';
    Decide(s);
}

} // namespace kestrix
