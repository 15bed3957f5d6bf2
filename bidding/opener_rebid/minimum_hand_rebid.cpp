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
#include "bidding/common/reads.h"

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
        if (s != first.Strain && s > ContractStrain() && LenIn(s) >= 4) return s;
    return 'b';
}

// ---- Hand-backs, the overcaller's double, six-card suits and second suits.
bool OvercallerDoubles(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (m.Decided || TotalPts < 12 || v.SideMark || !IsOvercaller() || v.AgreedStrain != 'b' || !PartnerMadeLast(v))
        return false;
    if (ContractLevelChar() < '3' || !(v.LongSuit == 0 || v.LongLen < 6) || !StopsOppSuit(true) || PartnerHoldsContract()) return false;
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
                         ContractLevelChar() >= '3';
    const bool overcallerThree = IsOvercaller() && ContractLevelChar() == '3' && v.AgreedStrain == 'b' && !PartnerJumpShifted() &&
                                 (v.LastSuitLen < 3 || PartnerHoldsContract() || ContractDoubled() ||
                                  !PartnerIsPassedHand() || AdjPts < 14);
    if (!v.SideMark && ((IsOvercaller() && ContractLevelChar() >= '4') || overcallerThree || oppJump)) {
        m.MinPassF = true;
        return;
    }
    if (v.FirstSuitLen == 6 && ContractLevelChar() <= '2' && IsMinorSuit(v.LongSuit) && !IsOvercaller() && v.OppFirst.Level != ' ' &&
        v.OwnLast.Strain >= 'h' && (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(m.PartnerSuit, 1) >= kJack))) {
        m.Agree(v.OwnLast.Strain);
        return;
    }
    if (OppOpenedWeakTwo() && v.OppFirst.Strain != 'c' && !IsGameReached() && PartnerHoldsContract() &&
        IsMajorStrain(v.AgreedStrain) && v.LongLen >= 6 && AdjPts >= 13) {
        m.Choose(v.AgreedStrain);
        return;
    }
    if (OppOpenedWeakTwo() && ContractLevelChar() >= '3' && PartnerHoldsContract() && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    const WideChar otherFive = OtherFiveCardSuit();
    if (TopOfEqualLongSuits() != '0' && IsMinorStrain(v.AgreedStrain) && AdjPts >= 19 && !IsGameReached() &&
        PartnerHoldsContract() && (v.OppLastStrain == ' ' || (OppOvercaller() != ' ' && v.OppFirst.Level <= '2')) &&
        otherFive >= 'h') {
        m.Choose(otherFive);
        return;
    }
    const WideChar second = SecondSuitChar();
    if (ContractLevelChar() == '1' && v.OppLastStrain == ' ' && !HasThreeInLastMajor() && second != 'b' && second > v.OwnFirst.Strain &&
        (v.OwnLast.Level != '1' || second <= v.OwnLast.Strain) &&
        !(HCP < 12 && v.OwnFirst.Strain <= 'd' && IsMajorStrain(v.OwnLast.Strain) && (HasVoid() || HasSingleton()))) {
        m.Choose('t');
        return;
    }
    const i32 firstSuit = SideFirstBidSuit();
    if ((v.FirstSuitLen >= 6 && !IsOvercaller() && v.OppFirst.Level != ' ') ||
        (IsMinorSuit(firstSuit) && !HasThreeInLastMajor() && RankAt(firstSuit, 3) == kQueen) ||
        (IsMajorSuit(firstSuit) && v.FirstSuitLen >= 5 && RankAt(firstSuit, 3) == kQueen)) {
        m.Choose(v.OwnFirst.Strain);
        return;
    }
    if (v.LastSuitLen < 4 && v.AgreedStrain == 'b' && v.LongLen == 6 && v.FirstSuitLen == 5 && v.LongSuit != firstSuit &&
        IsOvercaller()) {
        m.Choose(v.LongLetter);
        return;
    }
    if (TotalPts >= 15 && v.FirstSuitLen >= 6 && ContractLevelChar() <= '2' && IsMinorSuit(v.LongSuit) && IsOvercaller() &&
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
    if (!LhoHasPassed() && SideJumpBid() && ContractLevelChar() <= '3' && AdjPts >= 13) {
        m.Agree(own);
        m.FirmRebidF = true;
        return;
    }
    if (!RhoHasPassed() && v.AgreedStrain != 'b' && ContractLevelChar() == '3' && AdjPts >= 14 && IsOvercaller()) {
        m.Agree(own);
        m.FirmRebidF = true;
        return;
    }
    if (!LhoHasPassed() && ContractLevelChar() > '2' && AdjPts < 17) {
        m.MinPassF = true;
        return;
    }
    if (own <= 'd' && ContractLevelChar() == '1' && ContractStrain() != 't' && v.OwnLast.Level == '1' && IsBalanced()) {
        m.Choose('t');
        return;
    }
    if (v.FirstSuitLen >= 7 && ContractLevelChar() <= '2' && IsOvercaller() && RankAt(SideFirstBidSuit(), 2) >= kJack) {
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
    if (!RhoHasPassed() && ContractLevelChar() < '4' && IsMinorStrain(v.AgreedStrain) && newFour >= 'h' && newFour != 'b') {
        m.Choose(newFour);
        return;
    }
    if (AdjPts < 16 && ContractLevelChar() > '2' && v.OppSecond.Level != ' ' && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    if (AdjPts < 15 && ContractLevelChar() >= '2' && IsOvercaller() && v.OppSecond.Level != ' ' && v.AgreedStrain != 'b') {
        m.MinPassF = true;
        return;
    }
    m.Agree(own);
    if (AdjPts >= 16 && (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && m.Strain > ContractStrain()))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    if (ContractLevelChar() < '4' && !RhoHasPassed() && m.Strain > ContractStrain()) m.FirmRebidF = true;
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
        if (ContractLevelChar() < '4' && AdjPts >= 16) Auction.NewLevel = '4';
        m.Agree(own);
        m.FirmRebidF = true;
        return true;
    }
    if (TotalPts >= 14 && overcaller && v.AgreedStrain == 'b' && PartnerMadeLast(v) && ContractLevelChar() <= '2' && longOk &&
        StopsOppSuit(true) && PartnerHoldsContract() && rhoOpenedLhoPassed) {
        m.Choose('t');
        return true;
    }
    if (AdjPts >= 14 && (v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankAt(m.PartnerSuit, 1) >= kQueen)) && overcaller &&
        v.AgreedStrain == 'b' && PartnerMadeLast(v) && ContractLevelChar() <= '2' && longOk && PartnerHoldsContract() &&
        rhoOpenedLhoPassed) {
        Auction.NewLevel = '1';
        m.Choose(own);
        return true;
    }
    if (overcaller && PartnerHoldsContract() && v.AgreedStrain == 'b' && v.LastSuitLen == 0 && v.LongLen >= 6) {
        Auction.NewLevel = '1';
        m.Choose(v.LongLetter);
        return true;
    }
    const WideChar by = Auction.Contract.By;
    if (AdjPts >= 12 && v.LastSuitLen >= 3 && overcaller && v.AgreedStrain == 'b' && PartnerMadeLast(v) && own != 't' &&
        v.OwnLast.Level == '2' && ContractLevelChar() == '2' && !PartnerHoldsContract() && by != BidLetter && by != 'D' &&
        v.LongLen < 6 && TopOfEqualLongSuits() == '0') {
        Auction.NewLevel = '1';
        m.Choose(own);
        return true;
    }
    if (overcaller && !PartnerJumpShifted()) {
        const bool goOn = v.OwnLast.Level > '1' && v.AgreedStrain == 'b' && PartnerMadeLast(v) && by != BidLetter &&
                          ContractLevelChar() == '2' && by != 'D' && v.LongLen >= 6 && ContractStrain() < v.LongLetter &&
                          StopsOppSuit(false) && LongSuitQuality() + v.LongLen >= 8 && !HoldsCard(OppFirstBidSuit(), 3);
        if (!goOn) {
            m.MinPassF = true;
            return true;
        }
    }
    const i32 theirSuit = OppFirstBidSuit();
    if (TotalPts >= 13 && !PartnerHoldsContract() && v.OwnLast.Level == '1' && by != BidLetter && HoldsCard(theirSuit, 4) &&
        RankAt(theirSuit, 1) >= kJack && v.LongLen <= 6) {
        const WideChar cheap = CheapestFourCardSuitAbove();
        const bool goOn = v.LongSuit == 0 && ContractLevelChar() == '1' && LhoIsPassedHand() && RhoIsPassedHand() &&
                          v.OppSecond.By == ' ' && StopsOppSuit(true) && IsMajorStrain(cheap);
        if (!goOn) {
            m.MinPassF = true;
            return true;
        }
    }
    if (TotalPts >= 13 && !RhoHasPassed() && own >= 'h' &&
        ((v.LastSuitLen >= 3 && v.OwnLast.Level > '1') || (v.LastSuitLen == 3 && RankAt(m.PartnerSuit, 1) >= kJack)) &&
        v.LongLen <= 6) {
        m.Choose(own);
        return true;
    }
    if (!PartnerHoldsContract() && by != BidLetter && ContractLevelChar() == '1' && ContractStrain() < 's' &&
        PickUnbidSuit(v.OwnFirst.Strain, m.Strain) && m.Strain > ContractStrain()) {
        m.Decided = true;
        return true;
    }
    if (TotalPts >= 15 && !RhoHasPassed() && StopsOppSuit(false) && v.OppSecond.Strain == ' ' && ContractLevelChar() <= '2' &&
        IsBalanced()) {
        m.Choose('t');
        return true;
    }
    if (HCP >= 13 && v.OppLastStrain != ' ' && (v.OppSecond.Strain == ' ' || v.OppSecond.Strain == v.OppFirst.Strain) &&
        HasFirmStopper(true) && ContractLevelChar() <= '2' && IsBalanced() && FirstUnshownSuitStopped()) {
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
    if (ContractLevelChar() == '1' && v.AgreedStrain == 'b' && v.OwnLast.Strain != 's' && ContractStrain() != 's' &&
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
    if (m.Strain > v.OwnFirst.Strain && m.Strain > ContractStrain() && ContractLevelChar() == '1' && m.Strain <= 's') return;
    const i32 chosen = LetterToSuit(m.Strain);
    if (v.OppLastStrain == ' ' && m.Strain < v.OwnFirst.Strain && ContractLevelChar() == '1' && m.Strain < ContractStrain() && !HasVoid() &&
        !HasSingleton() && RankAt(chosen, 1) < kJack && !HoldsCard(chosen, 5)) {
        m.Strain = 't';
        return;
    }
    const bool above = m.Strain > v.OwnFirst.Strain && (ContractStrain() < m.Strain || ContractStrain() == 's' || ContractStrain() == 't');
    const bool levelOk = ContractLevelChar() == '1' ||
                         (ContractLevelChar() == '2' && !PartnerHoldsContract() && m.Strain > ContractStrain() && ContractStrain() < 's');
    if (!above || !levelOk) return;
    m.Decided = false;
    if (v.OppSecond.Strain != ' ' && (TotalPts >= 15 || (TotalPts >= 13 && ContractLevelChar() == '2')) && v.LastSuitLen < 3 &&
        v.AgreedStrain == 'b' && v.OwnFirst.Strain < 'h' && v.OwnLast.Strain < 'h' && ContractStrain() != 't' &&
        v.OwnLast.Level >= '2' && v.OwnLast.Strain != 't' && HasFirmStopper(false) && (IsBalanced() || !IsNot5422()) &&
        CountStoppedSuits(false) >= 2) {
        m.Choose('t');
        if (ContractLevelChar() == '2' && TotalPts >= 15) {
            MarkJumpShift('t');
            Auction.NewLevel = '3';
        }
        return;
    }
    if (HCP >= 13 && ContractLevelChar() == '2' && StopsOppSuit(true) && IsBalanced()) {
        m.Choose('t');
        return;
    }
    if (v.OppFirst.Strain == ' ' && ContractLevelChar() == '1' && v.OwnFirst.Strain < 'h' && ContractStrain() != 't' &&
        v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && v.FirstSuitLen < 6) {
        m.Choose(v.OwnFirst.Strain <= 'd' && v.LongSuit > 0 && v.LongLen >= 5 ? v.OwnFirst.Strain : 't');
    }
}

// The rebids tried when the choice of a suit leaves nothing decided; true
// when one of them fires.
bool LaterNoFitRules(MinimumState& m)
{
    const MinimumValues& v = m.V;
    const bool quietOne = v.OppFirst.Strain == ' ' && ContractLevelChar() == '1' && ContractStrain() != 't' && v.OwnLast.Level == '1';
    const bool weakLong = v.LongSuit == 0 || RankAt(v.LongSuit, 2) < kJack;
    auto firm = [&m](WideChar s) {
        m.Choose(s);
        m.FirmRebidF = true;
        return true;
    };
    if (!m.Decided && v.OppFirst.Strain == ' ' && IsFiveFour() && ContractLevelChar() == '1' && v.OwnFirst.Strain < 'h' &&
        ContractStrain() != 't' && v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' &&
        ((v.FirstSuitLen >= 5 && v.OwnFirst.Strain == 'c') || (v.FirstSuitLen >= 4 && v.OwnFirst.Strain == 'd')))
        firm(v.OwnFirst.Strain);
    if (!m.Decided && Prefs.Advanced && quietOne && v.OwnFirst.Strain <= 'h' && m.Strain != 'b' &&
        m.Strain < v.OwnLast.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen < 6 &&
        (weakLong || !IsNot4333() || !IsNot4432()))
        firm('t');
    if (m.Decided) return false;
    if (v.FirstSuitLen >= 6 && OppOpenedWeakTwo() && v.OwnLast.Strain != v.OwnFirst.Strain) return firm(v.OwnFirst.Strain);
    if (!v.SideMark && !LhoHasPassed() && ContractLevelChar() >= '2' && m.Strain > ContractStrain()) {
        m.MinPassF = true;
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OwnFirst.Strain < 'h' && v.LastSuitLen >= 4 && ContractLevelChar() <= '2' &&
        v.OwnLast.Strain > v.OppLastStrain)
        return firm(v.OwnLast.Strain);
    const bool acolOk = !IsConvOn("ACOLF") || HCP >= 15;
    if (quietOne && v.OwnFirst.Strain == 'h' && v.OwnLast.Strain == 's' && v.FirstSuitLen < 6 &&
        (weakLong || IsBalanced()) && acolOk)
        return firm('t');
    if (v.OwnLast.Strain == 'd' && v.OwnFirst.Strain <= 'c' && quietOne && IsBalanced()) return firm('t');
    if (v.OwnLast.Strain > v.OwnFirst.Strain && quietOne && IsBalanced() && acolOk) return firm('t');
    if (HCP < 13 && ContractLevelChar() < '2' && !PartnerHoldsContract() && !ContractDoubled() && !IsOvercaller() &&
        v.OppFirst.Strain != ' ' && v.LastSuitLen < 3) {
        m.MinPassF = true;
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 3 && RankAt(m.PartnerSuit, 1) >= kJack &&
        AdjPts >= 16 && IsShortInOppSuit())
        return firm(v.OwnLast.Strain);
    if (v.OwnFirst.Strain <= 'd' && v.OwnLast.Level == '2' && v.OwnLast.Strain <= 'd' && ContractLevelChar() <= '2' &&
        IsBalanced() && v.OppLastStrain != ' ' && StopsOppSuit(false))
        return firm('t');
    if (v.LongSuit > 0 && RankAt(v.LongSuit, 2) >= kJack) return firm(v.OwnFirst.Strain);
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
    if (ContractLevelChar() <= '2' && v.OwnLast.Strain >= 'h' && v.LongLen >= 6 && m.Strain > v.OwnFirst.Strain &&
        v.OppFirst.Strain == ' ') {
        m.Choose(v.OwnFirst.Strain);
        m.FirmRebidF = true;
        return;
    }
    if (ContractLevelChar() <= '1' && !(m.Strain >= 'h' && v.OwnLast.Strain < 'h') && v.LongLen >= 6 && v.OppFirst.Strain == ' ') {
        m.Choose(v.OwnFirst.Strain);
        m.FirmRebidF = true;
    }
}

// The closing step of the partner's-suit rules.
void CloseSuitSection(MinimumState& m)
{
    const MinimumValues& v = m.V;
    if (!m.FirmRebidF && !RhoHasPassed() &&
        (ContractLevelChar() > '2' || (ContractLevelChar() == '2' && m.Strain < ContractStrain() && PartnerHoldsContract()))) {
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
                            (v.OwnLast.Strain <= 'd' && RankAt(partner, 1) >= kJack));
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
            Auction.NewLevel = ContractLevelPlus(2);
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
    if (Prefs.Advanced && v.AgreedStrain == 'b' && ContractLevelChar() <= '2' && TotalPts >= 10 && v.LongLen >= 6 &&
        OppOvercaller() != ' ') {
        m.Choose(v.LongLetter);
        TCallRec second;
        SideSecondBid(second);
        if (v.OwnLast.Strain == 'b' && TotalPts >= 13 && second.Level == '1') {
            Auction.NewLevel = ContractLevelPlus(ContractStrain() < m.Strain ? 1 : 2);
            MarkSideJumpBid();
        }
        return;
    }
    if (v.OwnLast.Strain == 'b' && v.OppFirst.Level == ' ' && v.OppSecond.By == 'D') {
        m.MinPassF = true;
        return;
    }
    if (v.OwnLast.Strain == 'b' && !LhoHasPassed() && ContractLevelChar() == '2') {
        if (!IsOvercaller() && (RhoHasPassed() || TotalPts < 12) && TotalPts < 14 && SideOvercaller() != PartnerLetter() &&
            (v.OppFirst.Strain != ' ' || OppMadeTakeoutDbl())) {
            m.MinPassF = true;
        } else if ((v.OwnFirst.Strain == 'd' && v.FirstSuitLen >= 4) || (v.OwnFirst.Strain == 'c' && v.FirstSuitLen >= 5)) {
            TwoLevelRebidAfterPass(m);
        } else if (v.LongSuit < 3 && v.LongLen >= 5) {
            m.Choose(v.LongLetter);
            if (TotalPts >= 11 && !SideJumpBid() && PartnerHoldsContract()) {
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
    if (v.OwnLast.Strain == 't' && HCP >= 13 && v.OppLastStrain != ' ' && ContractLevelChar() == '1' && RhoHasPassed() &&
        newFour != 'b') {
        m.Choose(newFour);
        return;
    }
    if (v.OwnLast.Strain == 't' && v.OppLastStrain == ' ' && ContractLevelChar() == '1' && v.LongLen >= 6 &&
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
