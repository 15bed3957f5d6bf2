// The rebid of an opener with at most 15 total points: the hand-backs and
// the six-card and second-suit rebids, the rebids in partner's suit with a
// fit and without one, and the rebids after partner's notrump or pass.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace {

struct MinimumValues {
    bool SideMark = false;
    TCallRec OwnFirst{}, OwnLast{}, OppFirst{}, OppSecond{};
    WideChar AgreedStrain = 'b', OppLastStrain = ' ', LongLetter = 't';
    i32 FirstSuitLen = 0, LongSuit = 0, LastSuitLen = 0, LongLen = 0;
};

struct MinimumState {
    bool& Decided;
    bool& MinPassF;
    bool& CallMadeF;
    WideChar& Strain;
    bool FirmRebidF = false;
    i32 PartnerSuit = 0;
    MinimumValues V{};

    void Choose(WideChar s)
    {
        Strain = s;
        Decided = true;
    }
    void Agree(WideChar s)
    {
        Choose(s);
        SetSideAgreedSuit(s);
    }
};

WideChar CLevel() { return Auction.Contract.Level; }
WideChar CStrain() { return Auction.Contract.Strain; }
WideChar LevelPlus(i32 n) { return static_cast<WideChar>(Auction.Contract.Level + n); }
bool IsOvercaller() { return SideOvercaller() == BidLetter; }
bool PartnerMadeLast(const MinimumValues& v) { return v.OwnLast.By == PartnerLetter(); }

void Load(MinimumValues& v)
{
    GetSideFlag(v.SideMark);
    SideFirstBid(v.OwnFirst);
    v.AgreedStrain = SideAgreedSuit();
    v.OppLastStrain = OppLastSuit();
    SideLastCall(v.OwnLast);
    v.FirstSuitLen = LenInSideFirstBidSuit();
    v.LongSuit = LongestSuit();
    OppFirstBid(v.OppFirst);
    OppSecondBid(v.OppSecond);
    LenInSideLastCallSuit(v.LastSuitLen);
    v.LongLen = LongestSuitLen();
    v.LongLetter = v.LongSuit > 0 ? SuitToLetter(v.LongSuit) : 't';
}

bool HasThreeInLastMajor()
{
    TCallRec last;
    SideLastCall(last);
    return (last.Strain == 'h' && HeartLen >= 3) || (last.Strain == 's' && SpadeLen >= 3);
}

WideChar CheapestFourCardSuitAbove()
{
    TCallRec first;
    SideFirstBid(first);
    for (WideChar s : {'c', 'd', 'h', 's'})
        if (s != first.Strain && s > CStrain() && LenIn(s) >= 4) return s;
    return 'b';
}

// ---- Hand-backs, the overcaller's double, six-card suits and second suits.
bool OvercallerDoubles(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (m.Decided || TotalPts < 12 || v.SideMark || !IsOvercaller() || v.AgreedStrain != 'b' || !PartnerMadeLast(v))
        return false;
    if (CLevel() < '3' || !(v.LongSuit == 0 || v.LongLen < 6) || !StopsOppSuit(true) || PartnerBidContract()) return false;
    if (!OppFirstBidByRHO() || !LhoIsPassedHand() || TopOfEqualLongSuits() != '0') return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (CallFlags[0]) FinishCall();
    m.CallMadeF = true;
    return true;
}

void FirstSection(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (v.LongLen < 6 && IsOvercaller() && v.OwnLast.Level == '1' && v.OwnLast.Strain == 't') {
        m.MinPassF = true;
        return;
    }
    if (OvercallerDoubles(m)) return;
    const bool oppJump = (OppJumpBid() || (OppJumpShifted() && (WeakJumpOvercaller == ' ' ||
                                                                WeakJumpOvercaller == PartnerLetter() ||
                                                                WeakJumpOvercaller == BidLetter))) &&
                         CLevel() >= '3';
    const bool overcallerThree = IsOvercaller() && CLevel() == '3' && v.AgreedStrain == 'b' && !PartnerJumpShifted() &&
                                 (v.LastSuitLen < 3 || PartnerBidContract() || ContractDoubled() ||
                                  !PartnerIsPassedHand() || AdjPts < 14);
    if (!v.SideMark && ((IsOvercaller() && CLevel() >= '4') || overcallerThree || oppJump)) {
        m.MinPassF = true;
        return;
    }
    if (v.FirstSuitLen == 6 && CLevel() <= '2' && IsMinorSuit(v.LongSuit) && !IsOvercaller() && v.OppFirst.Level != ' ' &&
        v.OwnLast.Strain >= 'h' && (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankOf(m.PartnerSuit, 1) >= kJack))) {
        m.Agree(v.OwnLast.Strain);
        return;
    }
    if (OppOpenedWeakTwo() && v.OppFirst.Strain != 'c' && !IsGameReached() && PartnerBidContract() &&
        IsMajorStrain(v.AgreedStrain) && v.LongLen >= 6 && AdjPts >= 13) {
        m.Choose(v.AgreedStrain);
        return;
    }
    if (OppOpenedWeakTwo() && CLevel() >= '3' && PartnerBidContract() && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    const WideChar otherFive = OtherFiveCardSuit();
    if (TopOfEqualLongSuits() != '0' && IsMinorStrain(v.AgreedStrain) && AdjPts >= 19 && !IsGameReached() &&
        PartnerBidContract() && (v.OppLastStrain == ' ' || (OppOvercaller() != ' ' && v.OppFirst.Level <= '2')) &&
        otherFive >= 'h') {
        m.Choose(otherFive);
        return;
    }
    const WideChar second = SecondSuitChar();
    if (CLevel() == '1' && v.OppLastStrain == ' ' && !HasThreeInLastMajor() && second != 'b' && second > v.OwnFirst.Strain &&
        (v.OwnLast.Level != '1' || second <= v.OwnLast.Strain) &&
        !(HCP < 12 && v.OwnFirst.Strain <= 'd' && IsMajorStrain(v.OwnLast.Strain) && (HasVoid() || HasSingleton()))) {
        m.Choose('t');
        return;
    }
    const i32 firstSuit = SideFirstBidSuit();
    if ((v.FirstSuitLen >= 6 && !IsOvercaller() && v.OppFirst.Level != ' ') ||
        (IsMinorSuit(firstSuit) && !HasThreeInLastMajor() && RankOf(firstSuit, 3) == kQueen) ||
        (IsMajorSuit(firstSuit) && v.FirstSuitLen >= 5 && RankOf(firstSuit, 3) == kQueen)) {
        m.Choose(v.OwnFirst.Strain);
        return;
    }
    if (v.LastSuitLen < 4 && v.AgreedStrain == 'b' && v.LongLen == 6 && v.FirstSuitLen == 5 && v.LongSuit != firstSuit &&
        IsOvercaller()) {
        m.Choose(v.LongLetter);
        return;
    }
    if (TotalPts >= 15 && v.FirstSuitLen >= 6 && CLevel() <= '2' && IsMinorSuit(v.LongSuit) && IsOvercaller() &&
        v.OppFirst.Level != ' ' && v.OwnLast.Strain >= 'h' && v.LastSuitLen < 2)
        m.Choose(v.OwnFirst.Strain);
}

// ---- Partner's last call is a suit, with a four-card fit.
void FitRules(MinimumState& m)
{
    const MinimumValues& v = m.V;
    const WideChar own = v.OwnLast.Strain;
    const bool noOvercall = SideOvercaller() == ' ';
    if (v.AgreedStrain != 'b' && SideJumpBid() && noOvercall) {
        m.Agree(own);
        return;
    }
    if (!LhoHasPassed() && SideJumpBid() && CLevel() <= '3' && AdjPts >= 13) {
        m.Agree(own);
        m.FirmRebidF = true;
        return;
    }
    if (!RhoHasPassed() && v.AgreedStrain != 'b' && CLevel() == '3' && AdjPts >= 14 && IsOvercaller()) {
        m.Agree(own);
        m.FirmRebidF = true;
        return;
    }
    if (!LhoHasPassed() && CLevel() > '2' && AdjPts < 17) {
        m.MinPassF = true;
        return;
    }
    if (own <= 'd' && CLevel() == '1' && CStrain() != 't' && v.OwnLast.Level == '1' && IsBalanced()) {
        m.Choose('t');
        return;
    }
    if (v.FirstSuitLen >= 7 && CLevel() <= '2' && IsOvercaller() && RankOf(SideFirstBidSuit(), 2) >= kJack) {
        m.Choose(v.OwnFirst.Strain);
        return;
    }
    if (AdjPts < 16 && v.OppFirst.Level == ' ' && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    if (v.OppFirst.Strain != ' ' && RhoHasPassed() && v.AgreedStrain != 'b' && AdjPts < 17) {
        m.MinPassF = true;
        return;
    }
    const WideChar newFour = NewFourCardSuit();
    if (!RhoHasPassed() && CLevel() < '4' && IsMinorStrain(v.AgreedStrain) && newFour >= 'h' && newFour != 'b') {
        m.Choose(newFour);
        return;
    }
    if (AdjPts < 16 && CLevel() > '2' && v.OppSecond.Level != ' ' && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    if (AdjPts < 15 && CLevel() >= '2' && IsOvercaller() && v.OppSecond.Level != ' ' && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    m.Agree(own);
    if (AdjPts >= 16 && (CLevel() < '2' || (CLevel() == '2' && m.Strain > CStrain()))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    if (CLevel() < '4' && !RhoHasPassed() && m.Strain > CStrain()) m.FirmRebidF = true;
}

// ---- Partner's suit without a four-card fit.
bool NoFitFirstRules(MinimumState& m)
{
    const MinimumValues& v = m.V;
    const WideChar own = v.OwnLast.Strain;
    const bool overcaller = IsOvercaller() && !v.SideMark;
    const bool longOk = v.LongSuit == 0 || v.LongLen < 6;
    const bool rhoOpenedLhoPassed = OppFirstBidByRHO() && LhoIsPassedHand() && TopOfEqualLongSuits() == '0';
    if (overcaller && own >= 'h' && v.OwnFirst.Strain <= 'd' && AdjPts >= 13 && v.LastSuitLen >= 3) {
        if (CLevel() < '4' && AdjPts >= 16) Auction.NewLevel = '4';
        m.Agree(own);
        m.FirmRebidF = true;
        return true;
    }
    if (TotalPts >= 14 && overcaller && v.AgreedStrain == 'b' && PartnerMadeLast(v) && CLevel() <= '2' && longOk &&
        StopsOppSuit(true) && PartnerBidContract() && rhoOpenedLhoPassed) {
        m.Choose('t');
        return true;
    }
    if (AdjPts >= 14 && (v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankOf(m.PartnerSuit, 1) >= kQueen)) && overcaller &&
        v.AgreedStrain == 'b' && PartnerMadeLast(v) && CLevel() <= '2' && longOk && PartnerBidContract() &&
        rhoOpenedLhoPassed) {
        Auction.NewLevel = '1';
        m.Choose(own);
        return true;
    }
    if (overcaller && PartnerBidContract() && v.AgreedStrain == 'b' && v.LastSuitLen == 0 && v.LongLen >= 6) {
        Auction.NewLevel = '1';
        m.Choose(v.LongLetter);
        return true;
    }
    const WideChar by = Auction.Contract.By;
    if (AdjPts >= 12 && v.LastSuitLen >= 3 && overcaller && v.AgreedStrain == 'b' && PartnerMadeLast(v) && own != 't' &&
        v.OwnLast.Level == '2' && CLevel() == '2' && !PartnerBidContract() && by != BidLetter && by != 'D' &&
        v.LongLen < 6 && TopOfEqualLongSuits() == '0') {
        Auction.NewLevel = '1';
        m.Choose(own);
        return true;
    }
    if (overcaller && !PartnerJumpShifted()) {
        const bool goOn = v.OwnLast.Level > '1' && v.AgreedStrain == 'b' && PartnerMadeLast(v) && by != BidLetter &&
                          CLevel() == '2' && by != 'D' && v.LongLen >= 6 && CStrain() < v.LongLetter &&
                          StopsOppSuit(false) && LongSuitQuality() + v.LongLen >= 8 && !HoldsCard(OppFirstBidSuit(), 3);
        if (!goOn) {
            m.MinPassF = true;
            return true;
        }
    }
    const i32 theirSuit = OppFirstBidSuit();
    if (TotalPts >= 13 && !PartnerBidContract() && v.OwnLast.Level == '1' && by != BidLetter && HoldsCard(theirSuit, 4) &&
        RankOf(theirSuit, 1) >= kJack && v.LongLen <= 6) {
        const WideChar cheap = CheapestFourCardSuitAbove();
        const bool goOn = v.LongSuit == 0 && CLevel() == '1' && LhoIsPassedHand() && RhoIsPassedHand() &&
                          v.OppSecond.By == ' ' && StopsOppSuit(true) && IsMajorStrain(cheap);
        if (!goOn) {
            m.MinPassF = true;
            return true;
        }
    }
    if (TotalPts >= 13 && !RhoHasPassed() && own >= 'h' &&
        ((v.LastSuitLen >= 3 && v.OwnLast.Level > '1') || (v.LastSuitLen == 3 && RankOf(m.PartnerSuit, 1) >= kJack)) &&
        v.LongLen <= 6) {
        m.Choose(own);
        return true;
    }
    if (!PartnerBidContract() && by != BidLetter && CLevel() == '1' && CStrain() < 's' &&
        PickUnbidSuit(v.OwnFirst.Strain, m.Strain) && m.Strain > CStrain()) {
        m.Decided = true;
        return true;
    }
    if (TotalPts >= 15 && !RhoHasPassed() && StopsOppSuit(false) && v.OppSecond.Strain == ' ' && CLevel() <= '2' &&
        IsBalanced()) {
        m.Choose('t');
        return true;
    }
    if (HCP >= 13 && v.OppLastStrain != ' ' && (v.OppSecond.Strain == ' ' || v.OppSecond.Strain == v.OppFirst.Strain) &&
        HasFirmStopper(true) && CLevel() <= '2' && IsBalanced() && FirstUnshownSuitStopped()) {
        m.Choose('t');
        return true;
    }
    if (!RhoHasPassed() && v.LastSuitLen < 3 && v.LongSuit == 0 && TopOfEqualLongSuits() == '0') {
        m.MinPassF = true;
        return true;
    }
    return false;
}

void ChooseSuitWithoutFit(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (CLevel() == '1' && v.AgreedStrain == 'b' && v.OwnLast.Strain != 's' && CStrain() != 's' &&
        v.OwnFirst.Strain != 's' && v.OwnLast.Strain != 't' && SpadeLen >= 4 && !IsNot4441()) {
        m.Choose('s');
    } else if (PickUnbidSuit(v.OwnFirst.Strain, m.Strain)) {
        m.Decided = true;
    } else {
        CurSuit = m.PartnerSuit;
    }
}

void CorrectTheChoice(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (!m.Decided) return;
    if (IsOvercaller() && PartnerJumpShifted()) {
        LevelFixedF = true;
        return;
    }
    if (m.Strain > v.OwnFirst.Strain && m.Strain > CStrain() && CLevel() == '1' && m.Strain <= 's') return;
    const i32 chosen = LetterToSuit(m.Strain);
    if (v.OppLastStrain == ' ' && m.Strain < v.OwnFirst.Strain && CLevel() == '1' && m.Strain < CStrain() && !HasVoid() &&
        !HasSingleton() && RankOf(chosen, 1) < kJack && !HoldsCard(chosen, 5)) {
        m.Strain = 't';
        return;
    }
    const bool above = m.Strain > v.OwnFirst.Strain && (CStrain() < m.Strain || CStrain() == 's' || CStrain() == 't');
    const bool levelOk = CLevel() == '1' ||
                         (CLevel() == '2' && !PartnerBidContract() && m.Strain > CStrain() && CStrain() < 's');
    if (!above || !levelOk) return;
    m.Decided = false;
    if (v.OppSecond.Strain != ' ' && (TotalPts >= 15 || (TotalPts >= 13 && CLevel() == '2')) && v.LastSuitLen < 3 &&
        v.AgreedStrain == 'b' && v.OwnFirst.Strain < 'h' && v.OwnLast.Strain < 'h' && CStrain() != 't' &&
        v.OwnLast.Level >= '2' && v.OwnLast.Strain != 't' && HasFirmStopper(false) && (IsBalanced() || !IsNot5422()) &&
        CountStoppedSuits(false) >= 2) {
        m.Choose('t');
        if (CLevel() == '2' && TotalPts >= 15) {
            MarkJumpShift('t');
            Auction.NewLevel = '3';
        }
        return;
    }
    if (HCP >= 13 && CLevel() == '2' && StopsOppSuit(true) && IsBalanced()) {
        m.Choose('t');
        return;
    }
    if (v.OppFirst.Strain == ' ' && CLevel() == '1' && v.OwnFirst.Strain < 'h' && CStrain() != 't' &&
        v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && v.FirstSuitLen < 6) {
        m.Choose(v.OwnFirst.Strain <= 'd' && v.LongSuit > 0 && v.LongLen >= 5 ? v.OwnFirst.Strain : 't');
    }
}

// The rebids tried when the choice of a suit leaves nothing decided; true
// when one of them fires.
bool LaterNoFitRules(MinimumState& m)
{
    const MinimumValues& v = m.V;
    const bool quietOne = v.OppFirst.Strain == ' ' && CLevel() == '1' && CStrain() != 't' && v.OwnLast.Level == '1';
    const bool weakLong = v.LongSuit == 0 || RankOf(v.LongSuit, 2) < kJack;
    auto firm = [&m](WideChar s) {
        m.Choose(s);
        m.FirmRebidF = true;
        return true;
    };
    if (!m.Decided && v.OppFirst.Strain == ' ' && IsFiveFour() && CLevel() == '1' && v.OwnFirst.Strain < 'h' &&
        CStrain() != 't' && v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' &&
        ((v.FirstSuitLen >= 5 && v.OwnFirst.Strain == 'c') || (v.FirstSuitLen >= 4 && v.OwnFirst.Strain == 'd')))
        firm(v.OwnFirst.Strain);
    if (!m.Decided && Prefs.Advanced && quietOne && v.OwnFirst.Strain <= 'h' && m.Strain != 'b' &&
        m.Strain < v.OwnLast.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen < 6 &&
        (weakLong || !IsNot4333() || !IsNot4432()))
        firm('t');
    if (m.Decided) return false;
    if (v.FirstSuitLen >= 6 && OppOpenedWeakTwo() && v.OwnLast.Strain != v.OwnFirst.Strain) return firm(v.OwnFirst.Strain);
    if (!v.SideMark && !LhoHasPassed() && CLevel() >= '2' && m.Strain > CStrain()) {
        m.MinPassF = true;
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OwnFirst.Strain < 'h' && v.LastSuitLen >= 4 && CLevel() <= '2' &&
        v.OwnLast.Strain > v.OppLastStrain)
        return firm(v.OwnLast.Strain);
    const bool acolOk = !IsConvOn("ACOLF") || HCP >= 15;
    if (quietOne && v.OwnFirst.Strain == 'h' && v.OwnLast.Strain == 's' && v.FirstSuitLen < 6 &&
        (weakLong || IsBalanced()) && acolOk)
        return firm('t');
    if (v.OwnLast.Strain == 'd' && v.OwnFirst.Strain <= 'c' && quietOne && IsBalanced()) return firm('t');
    if (v.OwnLast.Strain > v.OwnFirst.Strain && quietOne && IsBalanced() && acolOk) return firm('t');
    if (HCP < 13 && CLevel() < '2' && !PartnerBidContract() && !ContractDoubled() && !IsOvercaller() &&
        v.OppFirst.Strain != ' ' && v.LastSuitLen < 3) {
        m.MinPassF = true;
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 3 && RankOf(m.PartnerSuit, 1) >= kJack &&
        AdjPts >= 16 && IsShortInOppSuit())
        return firm(v.OwnLast.Strain);
    if (v.OwnFirst.Strain <= 'd' && v.OwnLast.Level == '2' && v.OwnLast.Strain <= 'd' && CLevel() <= '2' &&
        IsBalanced() && v.OppLastStrain != ' ' && StopsOppSuit(false))
        return firm('t');
    if (v.LongSuit > 0 && RankOf(v.LongSuit, 2) >= kJack) return firm(v.OwnFirst.Strain);
    if (v.SideMark && !IsGameReached() && v.LongLen <= 6) return firm('t');
    return false;
}

void NoFitRules(MinimumState& m)
{
    if (NoFitFirstRules(m)) return;
    ChooseSuitWithoutFit(m);
    CorrectTheChoice(m);
    if (LaterNoFitRules(m)) return;
    const MinimumValues& v = m.V;
    if (CLevel() <= '2' && v.OwnLast.Strain >= 'h' && v.LongLen >= 6 && m.Strain > v.OwnFirst.Strain &&
        v.OppFirst.Strain == ' ') {
        m.Choose(v.OwnFirst.Strain);
        m.FirmRebidF = true;
        return;
    }
    if (CLevel() <= '1' && !(m.Strain >= 'h' && v.OwnLast.Strain < 'h') && v.LongLen >= 6 && v.OppFirst.Strain == ' ') {
        m.Choose(v.OwnFirst.Strain);
        m.FirmRebidF = true;
    }
}

// The closing step of the partner's-suit rules.
void CloseSuitSection(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (!m.FirmRebidF && !RhoHasPassed() &&
        (CLevel() > '2' || (CLevel() == '2' && m.Strain < CStrain() && PartnerBidContract()))) {
        m.MinPassF = true;
        if (m.Decided && m.Strain == v.OwnLast.Strain) SetSideAgreedSuit('b');
        return;
    }
    if (m.Strain == v.OwnLast.Strain) {
        SetSideAgreedSuit(m.Strain);
    } else if (OppMadeTakeoutDbl() && Doubler == BidLetter && IsEnemyConvOn("ModernTkOutResponseF") &&
               m.Strain == DbledCall.Strain) {
        SetSideAgreedSuit(m.Strain);
    }
}

void PartnersSuitSection(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (v.FirstSuitLen <= 3 && v.OwnLast.Strain == v.OwnFirst.Strain) {
        m.MinPassF = true;
        CloseSuitSection(m);
        return;
    }
    const i32 partner = m.PartnerSuit;
    const bool goodThree = v.LastSuitLen == 3 &&
                           ((v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF")) ||
                            (v.OwnLast.Strain <= 'd' && RankOf(partner, 1) >= kJack));
    if (PartnerIsPassedHand() && TotalPts == 12 && v.OwnLast.Strain == v.OwnFirst.Strain && !PartnerPassFlag() &&
        (v.LastSuitLen >= 4 || goodThree)) {
        m.MinPassF = true;
        CloseSuitSection(m);
        return;
    }
    if (!PartnerPassFlag() && v.LastSuitLen >= 4)
        FitRules(m);
    else
        NoFitRules(m);
    CloseSuitSection(m);
}

// ---- Partner's last call names no suit.
void TwoLevelRebidAfterPass(MinimumState& m)
{
    const MinimumValues& v = m.V;
    TCallRec second;
    SideSecondBid(second);
    if (Prefs.Advanced && AdjPts >= 16) {
        Auction.NewLevel = '1';
        if (IsSuitStrain(second.Strain) && LenIn(second.Strain) >= 5 && second.Strain != v.OppLastStrain) {
            m.Choose(second.Strain);
        } else {
            m.Strain = FourCardSuitToBid(true, m.Decided);
        }
        if (!m.Decided || (m.Strain == second.Strain && LenIn(second.Strain) < 5))
            m.Strain = PickThreeCardSuit(m.Decided);
    }
    if (!m.Decided && v.AgreedStrain == 'b') {
        m.Agree(v.OwnFirst.Strain);
        if (AdjPts >= 16) {
            Auction.NewLevel = LevelPlus(2);
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
    }
    if (!m.Decided) m.MinPassF = true;
}

void NoSuitSection(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (Prefs.Advanced && v.AgreedStrain == 'b' && CLevel() <= '2' && TotalPts >= 10 && v.LongLen >= 6 &&
        OppOvercaller() != ' ') {
        m.Choose(v.LongLetter);
        TCallRec second;
        SideSecondBid(second);
        if (v.OwnLast.Strain == 'b' && TotalPts >= 13 && second.Level == '1') {
            Auction.NewLevel = LevelPlus(CStrain() < m.Strain ? 1 : 2);
            MarkSideJumpBid();
        }
        return;
    }
    if (v.OwnLast.Strain == 'b' && v.OppFirst.Level == ' ' && v.OppSecond.By == 'D') {
        m.MinPassF = true;
        return;
    }
    if (v.OwnLast.Strain == 'b' && !LhoHasPassed() && CLevel() == '2') {
        if (!IsOvercaller() && (RhoHasPassed() || TotalPts < 12) && TotalPts < 14 && SideOvercaller() != PartnerLetter() &&
            (v.OppFirst.Strain != ' ' || OppMadeTakeoutDbl())) {
            m.MinPassF = true;
        } else if ((v.OwnFirst.Strain == 'd' && v.FirstSuitLen >= 4) || (v.OwnFirst.Strain == 'c' && v.FirstSuitLen >= 5)) {
            TwoLevelRebidAfterPass(m);
        } else if (v.LongSuit < 3 && v.LongLen >= 5) {
            m.Choose(v.LongLetter);
            if (TotalPts >= 11 && !SideJumpBid() && PartnerBidContract()) {
                Auction.NewLevel = '3';
                MarkSideJumpBid();
            } else {
                Auction.NewLevel = '1';
            }
        } else {
            m.MinPassF = true;
        }
        return;
    }
    const WideChar newFour = NewFourCardSuit();
    if (v.OwnLast.Strain == 't' && HCP >= 13 && v.OppLastStrain != ' ' && CLevel() == '1' && RhoHasPassed() &&
        newFour != 'b') {
        m.Choose(newFour);
        return;
    }
    if (v.OwnLast.Strain == 't' && v.OppLastStrain == ' ' && CLevel() == '1' && v.LongLen >= 6 &&
        v.LongLen + LongSuitQuality() >= 8) {
        m.Choose(v.LongLetter);
        return;
    }
    m.MinPassF = true;
}

} // namespace

void MinimumHandRebid(bool& decided, bool& minPassF, bool& callMadeF, WideChar& strain)
{
    MinimumState m{decided, minPassF, callMadeF, strain};
    Load(m.V);
    m.PartnerSuit = PartnerLastCallSuit();
    FirstSection(m);
    if (m.CallMadeF || m.Decided || m.MinPassF) return;
    CurSuit = m.PartnerSuit;
    Auction.NewLevel = '1';
    if (!IsSuit(m.PartnerSuit) || !PartnerMadeLast(m.V)) {
        NoSuitSection(m);
        return;
    }
    PartnersSuitSection(m);
}

} // namespace kestrix
