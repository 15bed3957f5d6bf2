// The chains of the call over an opposing two-bid that bid suits: over a
// strong two (preempts, the unusual 2NT, good suits and two-suiters, the
// lead-directing penalty double) and the suit actions over a weak two
// (simple and jump overcalls, games, balancing notrump, doubles, a slam).
#include "bidding/common/auction_predicates.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/competitive/over_two_bid.h"
#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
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
#include "bidding/common/reads.h"

namespace kestrix::twobid {

namespace {

i32 TheirLen() { return LengthOf(W.Their); }
bool Done() { return *W.Done; }

void LongSuitOvercall() { Decide('1', W.LS); }

void UnusualTwoNT()
{
    Decide('2', 't');
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

bool MinorTwoSuiter()
{
    return TopOfEqualLongSuits() == 'd' || (W.N >= 5 && W.L == kDiamonds && ClubLen >= 5) ||
           (W.L == kClubs && DiamondLen >= 5);
}

void Preempt()
{
    bool scratch = false;
    PreemptiveBid(false, *W.Strain, *W.Done, scratch);
}

// Non-vulnerable hands of quality 8 or more. The chain ends after
// it, decided or not.
void NotVulnerableQualityHands()
{
    const i32 halfTricks = HalfPlayingTricks(true);
    if (W.Q >= 9 && halfTricks >= 6) {
        const WideChar by = Auction.Contract.By;
        const bool oppTwoNT = ContractLevelChar() == '2' && ContractStrain() == 't' && by != PartnerLetter() && by != BidLetter;
        if (oppTwoNT && W.N >= 8 && RankAt(W.L, 3) == kQueen && IsEnemyConvOn("TwoWeakBidF") && halfTricks >= 10)
            Decide('4', W.LS);
        else
            Decide('1', W.LS);
        return;
    }
    if (!Prefs.Basic && ContractLevelChar() < '3' && TwoSuiterHonoursInside(true) && MinorTwoSuiter()) {
        UnusualTwoNT();
        return;
    }
    if (W.N >= 5 && W.L != kClubs && SecondSuitNum() != 0 &&
        ((TotalPts >= 12 && RankAt(W.L, 4) >= kTen) || (RankAt(W.L, 2) >= kNine && ContractStrain() < W.LS))) {
        LongSuitOvercall();
        return;
    }
    if (W.N >= 6 && W.L != kClubs && RankAt(W.L, 2) >= kJack && RankAt(W.L, 1) == kAce && SecondSuitNum() != 0 &&
        ContractStrain() < W.LS) {
        LongSuitOvercall();
        return;
    }
    if (W.T == '0' || W.LTC > 9) return;
    if (TwoSuiterHonoursInside(false) && HasVoid() && (HasSingleton() || TwoOrMoreVoids())) Decide('1', W.T);
}

} // namespace

void OverStrongTwo()
{
    if (W.T != '0') W.Q = TwoSuiterSuitQuality(*W.Strain);
    if (W.N >= 7 && W.NoSecond) Preempt();
    if (!Done() && W.N >= 7 && W.Q >= 11 && ContractLevelChar() <= '3' && HasVoid())
        Decide(W.N >= 8 && IsMinorSuit(W.L) && ContractLevelChar() < '5' ? '5' : '4', W.LS);
    if (!Done() && W.N >= 7 && W.Q >= 10 && ContractLevelChar() == '2' && HasShortSuit() && W.NoSecond)
        Decide(W.N >= 8 && W.Q >= 11 && IsMinorSuit(W.L) && ContractLevelChar() < '5' ? '5' : '4', W.LS);
    if (Done()) return;
    if (!W.V && SpadeLen >= 4 && HeartLen >= 4 && DiamondLen >= 4) {
        const WideChar top = SuitWithFourTopCards();
        if (top != '0') {
            Decide('1', top);
            return;
        }
    }
    if (W.Q >= 8 && !W.V) {
        NotVulnerableQualityHands();
        return;
    }
    if (W.Q >= 9 && HalfPlayingTricks(true) >= 6 && W.NoSecond) {
        LongSuitOvercall();
        return;
    }
    const bool longSuit = SpadeLen >= 8 || HeartLen >= 8 || ClubLen >= 9 || DiamondLen >= 9;
    if (!HasTwoOutsideControls() && longSuit && CountAces() <= 1 && TotalPts >= 4 && TotalPts <= 15) {
        Preempt();
        if (Done() && Auction.NewLevel == '3') Auction.NewLevel = '4';
        return;
    }
    if (Prefs.Advanced && W.Q >= 9 && ContractLevelChar() < '3' && TwoSuiterHonoursInside(true) && MinorTwoSuiter()) {
        UnusualTwoNT();
        return;
    }
    if (ContractLevelChar() <= '2' && !W.V && ((TwoSuiterHonoursInside(true) && W.Q >= 6) || (DiamondLen >= 6 && ClubLen >= 6)) &&
        MinorTwoSuiter()) {
        UnusualTwoNT();
        return;
    }
    if (W.L == 0) return;
    if (W.N >= 6 && ContractLevelChar() == '2' && ContractStrain() == W.LS && RankAt(W.L, 1) >= kKing && RankAt(W.L, 2) >= kJack) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        *W.Done = true;
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDblBid.Suit = LetterToSuit(ContractStrain());
        LeadDirDbl = true;
        return;
    }
    TCallRec second;
    OppSecondBid(second);
    if (W.N >= 6 && HCP >= 10 && ContractLevelChar() == '2' && RankAt(W.L, 2) == kKing && PartnerIsPassedHand() && second.Strain == 'd' &&
        !W.V)
        Decide(0, W.LS);
}

void WeakTwoSuitActions()
{
    const WideChar s = *W.Strain;
    if (s == 'b' || (ContractLevelChar() >= '3' && W.Q < 8)) return;
    const i32 quality = LongSuitQuality() + W.N;
    const i32 sp = HCPWithShortPts();
    const bool oMajor = W.O == 'h' || W.O == 's';
    const WideChar top = TopOfEqualLongSuits();
    if (oMajor && ContractLevelChar() <= '3' && W.LTC <= 10 && HCP >= 19 && HCP <= 20 && HasFourOfOppsOtherMajor() &&
        !SideShownThreeSuits() && (top == 'h' || top == 's' || (IsFiveFour() && IsMajorSuit(W.L))) && sp >= 20 &&
        TheirLen() <= 3) {
        TakeoutDouble();
        return;
    }
    if (W.O == 'h' && s == 's') {
        const WideChar doubleton = FirstDoubletonSuit();
        const bool entered = W.LTC <= 14 || (W.LTC == 15 && IsMajorSuit(W.L) && quality >= 9 && doubleton != '0' &&
                                             HasWeakDoubletonOutside(LetterToSuit(doubleton)));
        if (entered) {
            const bool strong = (W.LTC <= 12 && W.Q >= 9) || (W.LTC <= 10 && W.Q >= 8);
            if (ContractLevelChar() >= '3' || (!strong && (W.N < 6 || quality < 10))) {
                Decide('1', s);
            } else {
                Decide('3', s);
                Jump();
            }
            return;
        }
    }
    if (W.O == 's' && s == 'h' && ContractLevelChar() < '4' &&
        ((W.Q >= 8 && W.LTC < 13) || (W.Q >= 10 && W.LTC < 14) || (W.Q >= 7 && W.LTC <= 10))) {
        if (ContractLevelChar() >= '3' || W.LTC > 10 || W.Q < 8) {
            Decide('1', s);
        } else {
            Decide('4', s);
            Jump();
        }
        return;
    }
    if ((oMajor || W.O == 't') && ContractLevelChar() <= '3' && (s == 'c' || s == 'd') &&
        ((W.Q >= 8 && W.LTC < 13) || (W.Q >= 10 && W.LTC <= 13))) {
        if (W.LTC <= 10 && W.Q >= 9 && HCP >= 18 && HCP <= 19 && StopsOppSuit(true) && IsBalancingSeat() &&
            ContractLevelChar() == '2' && !HasShortSuit()) {
            Decide('3', 't');
            Jump();
        } else if (W.LTC <= 10 && W.Q >= 10 && (ClubLen < 2 || DiamondLen < 2) && ContractLevelChar() >= '3' &&
                   !(ContractLevelChar() == '3' && ContractStrain() < s)) {
            Decide('4', s);
        } else if (W.N >= 7 && IsMinorSuit(W.L) && quality >= 11 && W.LTC <= 10 && W.Q >= 11 && TheirLen() <= 2) {
            Decide('5', s);
        } else {
            Decide(0, s);
        }
        return;
    }
    if (W.O == 'd' && W.O < s && W.LTC <= 10 && W.Q >= 8) {
        Decide(W.N >= 7 && W.Q >= 10 && AdjPts >= 22 ? '4' : '3', s);
        return;
    }
    const bool oShort = W.O == SuitOfLength(1) || W.O == SuitOfLength(0);
    if ((s == 'h' || s == 's') && TotalPts >= 12 && ContractLevelChar() <= '2' && W.Q >= 9 && W.O < 'h' && W.N >= 5 && oShort) {
        Decide('3', s);
        return;
    }
    if ((W.O < s && W.O < 's' && ((W.LTC <= 12 && ContractLevelChar() <= '3') || (W.LTC <= 14 && ContractLevelChar() <= '2'))) ||
        (ContractLevelChar() < '5' && W.N >= 8 && CountAces() >= 2) ||
        (s == 'c' && W.Q >= 8 && W.LTC <= 12 && ContractLevelChar() <= '3' && W.O == 'd') ||
        ((s == 'h' || s == 's') && W.Q >= 8 && W.LTC <= 15 && ContractLevelChar() <= '3' && W.O == 'd')) {
        Decide('1', s);
        return;
    }
    if (ContractLevelChar() == '2' && W.O != 'c' && s > ContractStrain() && HCP >= 9 && W.N >= 5 && PartnerIsPassedHand() && RhoIsPassedHand() &&
        !IsPassedHand()) {
        if (AdjPts >= 16) {
            Decide('3', s);
            Jump();
        } else {
            Decide('1', s);
        }
        Intervener = BidLetter;
        return;
    }
    if (s == 'h' && W.N >= 5 && W.Q >= 9 && W.LTC <= 15 && ContractLevelChar() <= '2' && W.O == 's') {
        Decide('1', s);
        return;
    }
    const WideChar agreed = OppAgreedSuit();
    if (s != 'b' && W.N >= 7 && IsMajorSuit(W.L) && W.Q >= 10 && W.LTC <= 8 && ContractLevelChar() == '4' && HasVoid() &&
        SuitOfLength(0) == agreed && !IsPassedHand()) {
        Decide('1', s);
        return;
    }
    if (HCP >= 16 && W.NoSecond && StopsOppSuit(true) && !HasShortSuit()) {
        Decide('1', 't');
        return;
    }
    if (HCP >= 19 && HCP <= 20 && W.NoSecond) {
        TakeoutDouble();
        return;
    }
    if (s < ContractStrain() && W.N >= 5 && IsMinorSuit(W.L) && HCP >= 13 && W.Q >= 8 && W.NoSecond && ContractLevelChar() <= '2' &&
        W.LTC <= 12) {
        Decide('1', s);
        return;
    }
    const bool noOvercaller = OppOvercaller() == ' ';
    if (OppFirstBidByLHO() && PartnerIsPassedHand() && noOvercaller && HCP >= 26 && TheirLen() <= 2 && W.N >= 6 &&
        RankAt(W.L, 3) == kQueen && agreed != 'b' && CountAces() == 4) {
        Decide('6', W.LS);
        return;
    }
    if (W.N >= 6 && ContractLevelChar() <= '4' && RankAt(W.L, 3) >= kJack && PartnerIsPassedHand() && noOvercaller && AdjPts >= 25 &&
        agreed != 'b')
        Decide('1', W.LS);
}

} // namespace kestrix::twobid
