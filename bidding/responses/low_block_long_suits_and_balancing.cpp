// The first bidder's rebid at a low level, later groups: long suits good
// enough for their level, the balancing seat, the hand-over to the overcall
// answer, the second-suit rules and the final pass.
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/response_choices.h"
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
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
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/responses/competitive_second_call.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

WideChar LhoLetter() { return SeatToLetter(LhoOf(BidSeat)); }

bool Decide(SecondCallFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool PassNow(SecondCallFrame& f)
{
    DecidePass(f);
    return true;
}

// ---- Long suits, the balancing seat and the overcall answer.

bool OvercallersNewFiveCardSuit(SecondCallFrame& f)
{
    const WideChar good = GoodUnbidFiveCardSuit();
    if (f.LongSuitLen < 6 || SideOvercaller() != BidLetter || !LongSuitStrongEnough() || IsGameReached() || good == 'b')
        return false;
    return Decide(f, good, '1');
}

bool LongSuitInCompetition(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || !LongSuitStrongEnough() || IsGameReached()) return false;
    const bool weak = TotalPts < 16 && !OppMadeTakeoutDbl() && AdjPts >= 16 && ContractStrain() <= f.LongSuitCh;
    const bool strong = TotalPts >= 16 && OppMadeTakeoutDbl() && !(IsEnemyConvOn("weak_OvercallF") && HasJumpShifted());
    if (!weak && !strong) return false;
    CompetitiveSuitResponse(f.Done, f.Strain);
    if (f.Done && OpenedBySelf(f) &&
        (f.Strain == 'b' || (f.Strain == f.SideFirst.Strain && f.LongSuitLen <= 6 &&
                             (OppPenaltyDoubled() || (SideOvercaller() == BidLetter && TotalPts < 16))))) {
        DecidePass(f);
    } else if (f.Done && IsEnemyConvOn("TwoWeakBidF") && SideOvercaller() != ' ' && ContractLevelChar() == '2' &&
               f.OppFirst.Strain == 'c' && f.OppFirst.Level == '2') {
        f.OwnLevelF = true;
        LevelFixedF = true;
    } else if (ContractLevelChar() <= '2' && ContractStrain() < f.LongSuitCh && SideOvercaller() == BidLetter &&
               f.OppFirst.Strain != f.OppSecond.Strain && OppAgreedSuit() == 'b' && OppRound() > 2) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

bool BalancingNotrump(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || !(f.LongSuitNo == 0 || IsMinorSuit(f.LongSuitNo)) || f.OppLastSuitCh == ' ' || HCP < 15) return false;
    if (!StopsOppSuit(true) || HasVoid() || HasSingleton() || !IsBalancingSeat()) return false;
    if (f.OppFirst.Strain != f.OppLastSuitCh && OpenedBySelf(f) && !HasStopper(f.OppLastSuitNo)) return false;
    f.Strain = 't';
    f.Done = true;
    Intervener = BidLetter;
    return true;
}

void TakeoutDoubleWithIntervener(SecondCallFrame& f)
{
    MakeTakeoutDoubleAsSecondBid();
    Intervener = BidLetter;
    f.Ended = true;
}

// The first choices of the balancing-seat group; true when one applied.
bool BalancingSeatChoice(SecondCallFrame& f)
{
    const bool jump = (!IsConvOn("LmtRF") && f.SideLast.Strain >= 'h') ||
                      (!IsConvOn("VelInvMinorR") && f.SideLast.Strain < 'h' && OpenedBySelf(f) && OppOvercaller() != ' ' &&
                       f.LongSuitLen >= 6 && TotalPts >= 19);
    if (jump) {
        f.Done = true;
        SetLevelAboveContract(ContractStrain() <= f.LongSuitCh ? 1 : 2);
        MarkSideJumpBid();
        SetSideCallFlag();
        return true;
    }
    if (!Prefs.Advanced && SideOvercaller() != BidLetter && f.OppFirst.Strain == f.SideFirst.Strain && TotalPts < 19)
        return PassNow(f);
    if (OpenedBySelf(f) && IsMinorStrain(f.SideFirst.Strain) && ContractLevelChar() <= '2' && f.OppLastSuitCh <= 'd' &&
        f.OppLastSuitCh != 'b' && TotalPts >= 16 && HeartLen >= 4 && HandRank(kHearts, 1) >= kJack && SpadeLen >= 4 &&
        HandRank(kSpades, 1) >= kJack) {
        SideDblF = true;
        RecordSideTakeoutDbl();
        MakeDoubleCall();
        f.Done = true;
        return true;
    }
    const WideChar ubs = UnbidBiddableSuit();
    if (ContractLevelChar() <= '2' && TotalPts >= 16 && ubs != 'b' &&
        !(OppMadeTakeoutDbl() && f.SideFirst.Strain >= 'h' && ubs == OtherMajor()))
        return Decide(f, ubs, '1');
    if (SideOvercaller() != BidLetter && OppRound() >= 5 && PartnerIsPassedHand() && OpenedBySelf(f)) return PassNow(f);
    if (SideOvercaller() != BidLetter && OpenedBySelf(f) && f.LongSuitLen >= 6 && HCP >= 16 && ContractLevelChar() == '2' &&
        ContractStrain() > f.LongSuitCh && PartnerIsPassedHand() && (HasVoid() || HasSingleton()))
        return Decide(f, f.LongSuitCh, '1');
    if (ContractLevelChar() <= '3' && OppOvercaller() != ' ' && f.LongSuitLen >= 8 && LongSuitQL(f) >= 10 &&
        !(ContractStrain() == 't' && OppRound() == 1 && OpenedBySelf(f)))
        return Decide(f, f.LongSuitCh, IsMajorStrain(f.LongSuitCh) ? '4' : '5');
    if (SideOvercaller() == BidLetter || (ContractStrain() == 't' && OppRound() == 1 && OpenedBySelf(f))) return true;
    ChooseOvercall(f.Done, f.Strain);
    return true;
}

// The last choice of the balancing seat when the side has not doubled for
// take-out: true when it applied.
bool BalancingSeatLastSteps(SecondCallFrame& f)
{
    const i32 oppFirstSuit = OppFirstBidSuit();
    if (!f.Done && PartnerIsPassedHand() && OppRound() == 4) {
        const i32 second = LetterToSuit(f.OppSecond.Strain);
        const bool goOn = ContractLevelChar() == '2' && f.LongSuitLen >= 6 && LongSuitQL(f) >= 9 && AtMost(oppFirstSuit, 1) &&
                          f.OppSecond.Strain < 't' && HasStopper(second);
        if (!goOn) return PassNow(f);
    }
    if (f.Done) return false;
    if (OpenedBySelf(f) && ContractByLetter() == 'D' && ContractStrain() == f.SideFirst.Strain) return PassNow(f);
    if ((ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.Strain)) && OpenedBySelf(f) && f.SideFirst.Strain == f.Strain &&
        f.LongSuitLen >= 6 && TotalPts >= 12) {
        const WideChar ubs = UnbidBiddableSuit();
        if (HCP >= 13 && ubs != 'b' && ubs > ContractStrain() && SideOvercaller() == BidLetter) f.Strain = ubs;
        else if ((f.OppSecond.Strain == 't' || HCP < 12) && f.OppSecond.Level >= '2') DecidePass(f);
        f.Done = true;
        Auction.NewLevel = '1';
        return true;
    }
    if (OpenedBySelf(f) && f.SideFirst.Strain == 't' && Intervener == BidLetter) return PassNow(f);
    if (f.OppLastSuitCh != ' ' && OpenedBySelf(f) && ContractLevelChar() <= '2' && ContractByLetter() == LhoLetter() && ContractByLetter() != f.OppFirst.By &&
        AtMost(f.OppLastSuitNo, 2) && HCP >= 12 && OppAgreedSuit() != 'b' && IsFiveFour() && PartnerIsPassedHand()) {
        TakeoutDoubleWithIntervener(f);
        return true;
    }
    if (f.OppLastSuitCh != ' ' && OpenedBySelf(f) && HCP >= 16 && f.SideFirst.Strain == f.Strain &&
        f.Strain > f.OppFirst.Strain && f.LongSuitLen == 5 && IsBalanced() && ContractByLetter() != f.OppFirst.By && ContractLevelChar() == '2' &&
        ContractStrain() < f.LongSuitCh && StopsOppSuit(true) && StopsOppSuit(false))
        return Decide(f, f.LongSuitCh, '1');
    if (OpenedBySelf(f) && f.SideFirst.Strain == f.Strain && f.LongSuitLen < 6) return PassNow(f);
    return false;
}

// The balancing-seat group; true when it applied (the later groups of this
// part are then skipped).
bool BalancingSeatGroup(SecondCallFrame& f)
{
    if (Prefs.Basic || ContractLevelChar() >= '3' || !IsBalancingSeat()) return false;
    f.Strain = f.LongSuitCh;
    BalancingSeatChoice(f);
    if (f.Ended) return true;
    if (!f.Done && !PartnerIsPassedHand() && OpenedBySelf(f) && f.SideFirst.Strain == f.Strain && f.LongSuitLen >= 6 &&
        TotalPts >= 16) {
        Auction.NewLevel = (!IsGameReached() && IsMajorStrain(f.SideFirst.Strain)) ? '4' : '5';
        return true;
    }
    // After the side's take-out double the call goes on to the later rules
    // and the completion rather than end here with no call entered.
    if (SideMadeTakeoutDbl()) return true;
    BalancingSeatLastSteps(f);
    if (f.Ended) return true;
    if (f.Done && OpenedBySelf(f) && f.SideFirst.Strain == f.Strain && f.LongSuitLen < 6 && OppOvercaller() != ' ' && HCP < 12)
        DecidePass(f);
    return true;
}

bool AnswerJumpedOverBid(SecondCallFrame& f)
{
    if (!OppJumpedOverSideBid() || (OpenedBySelf(f) && SideOvercaller() == ' ')) return false;
    AnswerOvercall(f.Strain);
    if (IsCallStrainLetter(f.Strain) && CallAlreadyMade()) {
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
        f.Ended = true;
    } else if (CallAlreadyMade()) {
        // A pass or a double made by the overcall answer is this turn's call.
        f.Ended = true;
    } else if (PassChosenF) {
        DecidePass(f);
    }
    return true;
}

bool DoubleOneNotrumpWith19(SecondCallFrame& f)
{
    if (!Prefs.Advanced || ContractByLetter() == PartnerLetter() || ContractByLetter() == BidLetter || ContractLevelChar() != '1' || ContractStrain() != 't' || TotalPts < 19)
        return false;
    MakeTakeoutDoubleAsSecondBid();
    f.Ended = true;
    return true;
}

void SecondTakeoutDoubleGate(SecondCallFrame& f)
{
    if (ContractLevelChar() >= '3' || f.OppFirst.Level == ' ' || SplinterBid.Bidder != ' ' || SideShownThreeSuits()) return;
    if (f.SideLast.Level != '0' || !IsCallStrainLetter(f.OppLastSuitCh) || f.SideLast.Strain != 'b' || HasPassed()) return;
    if (!(HCPWithShortPts() >= 16 || HasThreeSuitSupport()) || !HasTakeoutDblPoints() || !CanDoubleForTakeout() ||
        TotalPts < 16)
        return;
    EnemyTwoBidCompetition(f.StopperCount, f.Done, f.Strain);
}

// ---- The strong long suit and the second-suit rules.

bool RebidLongSuit(SecondCallFrame& f) { return Decide(f, f.LongSuitCh, '1'); }
bool RebidFirstSuit(SecondCallFrame& f) { return Decide(f, f.SideFirst.Strain, '1'); }
bool BidSecondSuit(SecondCallFrame& f) { return Decide(f, f.Strain, '1'); }

bool AceKingSixCardSuit(SecondCallFrame& f)
{
    if (!Prefs.Advanced || WeakJumpOvercaller == BidLetter || ContractLevelChar() >= '3' || !OppMadeTakeoutDbl() || NegDoubler != ' ')
        return false;
    if (!OpenedBySelf(f) || f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 2) != kKing) return false;
    if (!(HCP >= 13 || ContractLevelChar() != '2' || ContractStrain() < f.LongSuitCh)) return false;
    return RebidLongSuit(f);
}

bool LongSuitFallback(SecondCallFrame& f)
{
    if (f.LongSuitLen >= 7 && LongSuitQL(f) >= 10 && ContractLevelChar() == '2' && OpenedBySelf(f) && ContractStrain() != f.LongSuitCh)
        return RebidLongSuit(f);
    return PassNow(f);
}

// The later steps of the second-suit group; the last one always decides.
void SecondSuitSteps(SecondCallFrame& f, const TCallRec& third)
{
    const WideChar s = f.Strain;
    const WideChar sf = f.SideFirst.Strain;
    if ((s == f.OppLastSuitCh && f.OppLastSuitCh > 'd') || (s == f.OppFirst.Strain && f.OppFirst.Strain > 'd') ||
        (TransferDoneF && OpenedBySelf(f) && HCP < 16) || (SideOvercaller() != ' ' && third.Strain == s)) {
        LongSuitFallback(f);
        return;
    }
    if (IsMinorStrain(sf) && f.SideLast.Strain == 'b' && OpenedBySelf(f) && LenInSideFirstBidSuit() == 5 && s > sf &&
        ContractLevelChar() == '1' && ContractStrain() > s && HCP < 16 && OppMadeTakeoutDbl() && ContractStrain() >= 'h') {
        PassNow(f);
        return;
    }
    if (IsMinorStrain(sf) && LenInSideFirstBidSuit() >= 5 && s > sf && ContractLevelChar() == '1' && ContractStrain() > s && TotalPts < 17 &&
        !IsConvOn("LmtRF")) {
        RebidFirstSuit(f);
        return;
    }
    if (s > sf && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < s)) && AdjPts >= 19 && TwoSuiterLongSuit() != '0') {
        f.Done = true;
        return;
    }
    if (OpenedBySelf(f) && f.LongSuitLen >= 6 && ContractLevelChar() == '2' && ContractStrain() < f.LongSuitCh && AdjPts >= 16) {
        RebidFirstSuit(f);
        return;
    }
    const bool theyBidTwo = f.OppFirst.Strain != f.OppSecond.Strain && f.OppFirst.By != ' ' && f.OppFirst.Strain != 't' &&
                            f.OppFirst.Strain != ' ' && f.OppSecond.By != ' ';
    if (OpenedBySelf(f) && s > sf && ContractLevelChar() == '2' && ContractStrain() < s && AdjPts >= 17 && theyBidTwo &&
        (HasFirmStopper(false) || HasFirmStopper(true)) &&
        (AtMost(f.OppLastSuitNo, 1) || AtMost(OppFirstBidSuit(), 1))) {
        BidSecondSuit(f);
        return;
    }
    if (s > sf && ContractLevelChar() == '2' && ContractStrain() < s && OpenedBySelf(f) && f.SideFirst.Level == '1' && AdjPts >= 17 &&
        f.LongSuitLen >= 6) {
        BidSecondSuit(f);
        return;
    }
    if (s > sf && ((ContractLevelChar() == '2' && ContractStrain() < s) || (ContractLevelChar() == '1' && ContractStrain() > s)) && TotalPts < 17) {
        PassNow(f);
        return;
    }
    if ((!IsConvOn("LmtRF") && f.SideLast.Strain >= 'h') ||
        (!IsConvOn("VelInvMinorR") && f.SideLast.Strain < 'h' && s == f.OppLastSuitCh && f.LongSuitLen >= 6 &&
         TotalPts >= 19)) {
        if (!IsConvOn("VelInvMinorR") && !(IsConvOn("LmtRF") && f.SideLast.Strain >= 'h')) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        f.Done = true;
        f.Strain = sf;
        return;
    }
    if (f.OppLast.Level == '2' && f.LongSuitLen >= 6 && OpenedBySelf(f) && OppAgreedSuit() != 'b' && HCP >= 11 &&
        StrainLen(f.OppLast.Strain) == 0 && IsSuitStrain(f.OppLast.Strain)) {
        RebidLongSuit(f);
        return;
    }
    if (f.OppLast.Level >= '2' && s < f.OppLast.Strain && TotalPts < 16 && StrainLen(s) <= 4) {
        PassNow(f);
        return;
    }
    if (f.OppLast.Level >= '2' && f.OppFirst.Level == '1' && f.OppFirst.Strain == 't' && f.SideLast.Strain == 'b' &&
        HandRank(SideFirstBidSuit(), 3) < kQueen && SolidSuitOutsideSideSuit()) {
        const WideChar nb = NewBiddableSuit();
        if (ContractLevelChar() < '3' && nb != 'b' && StrainLen(nb) <= 5) {
            PassNow(f);
            return;
        }
        MakePenaltyDouble(f.Done);
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        LeadDirDbl = true;
        return;
    }
    if (s == f.OppSecond.Strain) {
        PassNow(f);
        return;
    }
    if (ContractLevelChar() < '3' && f.SideLast.Strain == 'b' && OpenedBySelf(f) && ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter &&
        TotalPts >= 16 && f.LongSuitLen >= 6 && f.OppFirst.Strain != f.LongSuitCh && f.LongSuitCh == sf &&
        sf != f.OppLastSuitCh && third.Strain != sf && SideOvercaller() != ' ' && IsMajorStrain(sf) && s < 'h') {
        Decide(f, sf, LongSuitQL(f) < 10 ? '1' : '4');
        return;
    }
    if (ContractLevelChar() == '1' && s < sf && f.SideFirst.By == PartnerLetter() && f.OppFirst.By == ' ') MarkSideTwoOverOne();
    BidSecondSuit(f);
}

// The second-suit group; true when the final rules follow.
bool SecondSuitGroup(SecondCallFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (NewBiddableSuit() == 'b' || second == 'b') return true;
    const bool twoNT = ContractLevelChar() == '2' && ContractStrain() == 't';
    if (twoNT || SideOvercaller() == BidLetter) {
        if (TotalPts < 16 || (twoNT && OpenedBySelf(f) && TotalPts < 19)) return true;
    }
    if (LastDoubler != '0' || (f.LongSuitLen >= 6 && LongSuitQL(f) >= 11)) return true;
    f.Strain = second;
    TCallRec third;
    OppThirdBid(third);
    f.CallBuf = f.CallBuf2 = third;
    if ((ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.Strain)) && ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter &&
        TotalPts >= 16 && f.LongSuitLen >= 6 && f.OppFirst.Strain != f.LongSuitCh && f.LongSuitCh == f.SideFirst.Strain &&
        f.SideFirst.Strain != f.OppLastSuitCh && third.Strain != f.SideFirst.Strain && SideOvercaller() != ' ' &&
        third.Strain == f.Strain) {
        RebidFirstSuit(f);
        return false;
    }
    SecondSuitSteps(f, third);
    return false;
}

// ---- The final rules.

bool DoubleAfterSidesDouble(SecondCallFrame& f)
{
    if (!Prefs.Advanced || CallFlags[2] || !SideMadeTakeoutDbl() || TotalPts < 19 || StopsOppSuit(false)) return false;
    MakeTakeoutDoubleAsSecondBid();
    f.Ended = true;
    return true;
}

bool LongSuitAfterSidesDouble(SecondCallFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (Prefs.Basic || !CallFlags[2] || !SideMadeTakeoutDbl()) return false;
    if (!(TotalPts >= 19 || (RhoHasPassed() && !LhoHasPassed() && ContractLevelChar() == '1'))) return false;
    if (!(f.LongSuitNo > 0 || top != '0')) return false;
    return Decide(f, top != '0' ? top : f.LongSuitCh, '1');
}

// True when the competitive long-suit rebid applied.
bool CompetitiveLongSuit(SecondCallFrame& f)
{
    if (ContractLevelChar() > '3' || f.LongSuitLen < 6 || SideOvercaller() != ' ' || !LongSuitStrongEnough()) return false;
    const bool fifteen = TotalPts == 15 && !IsSideVul() && IsCallStrainLetter(f.OppLast.Strain) && f.LongSuitNo >= 3 &&
                         ContractLevelChar() <= '2' && f.OppLast.Strain != f.OppFirst.Strain;
    if (!(TotalPts >= 16 || fifteen)) return false;
    CompetitiveSuitResponse(f.Done, f.Strain);
    return true;
}

bool NewFourCardSuitRebid(SecondCallFrame& f)
{
    const WideChar nfc = NewFourCardSuit();
    if (IsConvOn("NegDblF") || ContractByLetter() == PartnerLetter() || f.LongSuitLen < 5 || nfc == 'b') return false;
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && nfc > ContractStrain()))) return false;
    if (!(TotalPts >= 16 || (TotalPts >= 12 && ((HasVoid() && HasSingleton()) || HasTwoSingletons())))) return false;
    return Decide(f, nfc, '1');
}

bool SecondFiveCardSuitRebid(SecondCallFrame& f)
{
    const WideChar other = OtherFiveCardSuit();
    if (f.LongSuitLen < 6 || ContractByLetter() == PartnerLetter() || other == 'b') return false;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && other > ContractStrain())) || HCP < 10 || AdjPts < 17 || HasSingletonKQJ()) return false;
    const i32 opp = f.OppLastSuitNo;
    const i32 top = HandRank(opp, 1);
    if (f.OppLastSuitCh == ' ' || !AtMost(opp, 1) || top == kKing || top == kQueen) return false;
    return Decide(f, other, '1');
}

bool OverTheirSupportDouble(SecondCallFrame& f)
{
    if (!IsEnemyConvOn("SupportDbF") || ContractLevelChar() > '2' || f.OppFirst.Level != '1' || f.OppFirst.Strain == f.OppSecond.Strain)
        return false;
    if (f.LongSuitLen < 6 || AdjPts < 19 || HandRank(f.LongSuitNo, 1) < kKing || HandRank(f.LongSuitNo, 2) < kJack) return false;
    if (OppAgreedSuit() != f.OppSecond.Strain) return false;
    OppThirdBid(f.CallBuf);
    if (f.CallBuf.By != 'D') return false;
    f.Done = true;
    f.Strain = f.LongSuitCh;
    return true;
}

bool AceOfTheirSuit(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 2) < kTen || ContractByLetter() == PartnerLetter() || ContractByLetter() == 'D' || ContractLevelChar() != '2') return false;
    if (ContractStrain() >= f.LongSuitCh || HCP < 13 || HandRank(f.OppLastSuitNo, 1) != kAce) return false;
    return RebidFirstSuit(f);
}

bool StrongLongSuitRebid(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || ContractLevelChar() != '2' || AdjPts < 19 || LongSuitQL(f) < 9 || !OpenedBySelf(f) || f.SideLast.Strain != 'b')
        return false;
    if (ContractByLetter() == BidLetter || ContractByLetter() == PartnerLetter() || IsSideVul()) return false;
    RebidLongSuit(f);
    if (f.LongSuitLen >= 7 && ContractStrain() < f.LongSuitCh && LongSuitQL(f) >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

bool KingSecondOverRaisedSuit(SecondCallFrame& f)
{
    if (HCP < 13 || f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 2) != kKing || f.OppSecond.Strain != f.OppFirst.Strain)
        return false;
    return RebidLongSuit(f);
}

bool NewSuitWithGoodSixCardSuit(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (!OpenedBySelf(f) || HCP < 10 || f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 2) < kQueen || nb <= ContractStrain()) return false;
    if (HCP < 13 && f.OppFirst.Strain < 'h' && f.SideFirst.Strain >= 'h' && NegDoubler != ' ' &&
        SideOvercaller() == BidLetter && IsMajorStrain(nb))
        return false;
    return Decide(f, nb, '1');
}

bool OvercallerWithoutStopper(SecondCallFrame& f)
{
    if (HCP < 10 || f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 2) < kQueen || ContractLevelChar() != '2' || f.OppSecond.By == ' ') return false;
    if (SideOvercaller() != BidLetter || AdjPts < 16 || LongSuitQL(f) < 9 || OppAgreedSuit() == 'b' ||
        StopsOppSuit(false))
        return false;
    return RebidFirstSuit(f);
}

bool OvercallersRebid(const SecondCallFrame& f)
{
    return OpenedBySelf(f) && f.OppSecond.By != ' ' && SideOvercaller() == BidLetter;
}

bool GameWithEightCards(SecondCallFrame& f)
{
    if (f.LongSuitLen < 8 || HandRank(f.LongSuitNo, 2) < kQueen || ContractLevelChar() > '2' || !OvercallersRebid(f) || LongSuitQL(f) < 10)
        return false;
    return Decide(f, f.SideFirst.Strain, '4');
}

bool VoidInTheirNewSuit(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 1) != kAce || ContractLevelChar() > '2' || !OvercallersRebid(f)) return false;
    if (ContractByLetter() == 'D' || ContractByLetter() == BidLetter || AdjPts < 15 || f.OppFirst.Strain == f.OppSecond.Strain) return false;
    if (f.OppFirst.Strain != f.OppLastSuitCh || LongSuitQL(f) < 8 || SuitOfLength(0) != f.OppLastSuitCh) return false;
    return RebidLongSuit(f);
}

bool ShortnessInTheirRaisedSuit(SecondCallFrame& f)
{
    if (f.LongSuitLen < 7 || LongSuitQL(f) < 10 || ContractLevelChar() != '2' || !OpenedBySelf(f) || f.OppSecond.By == ' ') return false;
    if (f.OppFirst.Strain != f.OppSecond.Strain || ContractByLetter() == 'D' || ContractByLetter() == BidLetter || AdjPts < 15) return false;
    if (SuitOfLength(0) != f.OppLastSuitCh && SuitOfLength(1) != f.OppLastSuitCh) return false;
    return RebidLongSuit(f);
}

bool AcolSpadesOverClubs(SecondCallFrame& f)
{
    if (!OpenedBySelf(f) || !IsConvOn("ACOLF") || f.SideFirst.Strain != 'c' || TopOfEqualLongSuits() != 's' || ClubLen != 5) return false;
    if (ContractLevelChar() > '2' || f.OppSecond.By == ' ' || ContractByLetter() == 'D' || ContractStrain() >= 's' || AdjPts < 15) return false;
    return Decide(f, 's', '1');
}

bool AcolLongSuitOverTheirDouble(SecondCallFrame& f)
{
    if (!OpenedBySelf(f) || !IsConvOn("ACOLF") || ContractLevelChar() > '2' || f.OppSecond.By == ' ' || ContractByLetter() == 'D' || f.LongSuitLen < 6) return false;
    if (!OppMadeTakeoutDbl() || ContractStrain() >= f.LongSuitCh || AdjPts < 16) return false;
    if (SuitOfLength(0) != f.OppSecond.Strain && SuitOfLength(1) != f.OppSecond.Strain) return false;
    return RebidLongSuit(f);
}

bool OverTheirNotrumpWithAce(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 1) != kAce || ContractLevelChar() != '1' || f.SideLast.Strain != 'b' || ContractStrain() != 't')
        return false;
    if (!OvercallersRebid(f) || ContractByLetter() == 'D' || AdjPts < 15 || f.OppFirst.Strain == f.OppSecond.Strain ||
        ContractByLetter() == BidLetter)
        return false;
    if (LongSuitQL(f) < 8 || SuitOfLength(1) != f.OppLastSuitCh) return false;
    return RebidLongSuit(f);
}

bool SevenCardSuitAtTwoLevel(SecondCallFrame& f)
{
    if (f.LongSuitLen < 7 || LongSuitQL(f) < 10 || ContractLevelChar() != '2' || f.SideLast.Strain != 'b' || ContractStrain() == 't') return false;
    if (!OvercallersRebid(f) || ContractByLetter() == 'D' || AdjPts < 16 || f.OppFirst.Strain == f.OppSecond.Strain ||
        ContractByLetter() == BidLetter || IsConvOn("int_OvercallF"))
        return false;
    return RebidLongSuit(f);
}

bool HeartsBesideSpades(SecondCallFrame& f)
{
    if (!OpenedBySelf(f) || f.SideFirst.Strain != 's' || ContractLevelChar() > '2' || f.OppSecond.By == ' ' || ContractByLetter() == 'D' || ContractStrain() >= 'h')
        return false;
    if (AdjPts < 13 || SideOvercaller() != BidLetter || f.OppFirst.Strain != f.OppSecond.Strain || HeartLen < 4) return false;
    const i32 ofs = OppFirstBidSuit();
    if (HandRank(kSpades, 1) < kKing || HandRank(kHearts, 1) < kKing || !AtMost(ofs, 2) || HandRank(ofs, 1) != kAce) return false;
    if (IsSideVul() || IsOppVul()) return false;
    return Decide(f, 'h', '1');
}

bool GoodSuitAmongPassedHands(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 4) < kTen || ContractLevelChar() != '2' || !OpenedBySelf(f) || f.OppSecond.By == ' ') return false;
    if (OppOvercaller() == ' ' || ContractByLetter() == 'D' || ContractByLetter() == BidLetter || AdjPts < 16 ||
        f.OppFirst.Strain != f.OppSecond.Strain)
        return false;
    if (LongSuitQL(f) < 9 || !AtMost(OppFirstBidSuit(), 1) || !RhoIsPassedHand() || !LhoIsPassedHand() ||
        !PartnerIsPassedHand())
        return false;
    return RebidLongSuit(f);
}

bool OvercallersNewSuit(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (!OpenedBySelf(f) || ContractLevelChar() != '1' || SideOvercaller() != BidLetter || f.OppSecond.By == ' ' || !PartnerIsPassedHand())
        return false;
    if (AdjPts < 15 || nb == 'b') return false;
    return Decide(f, nb, '1');
}

} // namespace

void LowBlockBalancingSeat(SecondCallFrame& f)
{
    if (OvercallersNewFiveCardSuit(f) || LongSuitInCompetition(f) || BalancingNotrump(f)) return;
    if (BalancingSeatGroup(f) || f.Ended) return;
    if (AnswerJumpedOverBid(f) || f.Ended) return;
    if (f.Done || DoubleOneNotrumpWith19(f)) return;
    SecondTakeoutDoubleGate(f);
}

bool LowBlockSecondSuits(SecondCallFrame& f)
{
    if (f.Done) return false;
    if (AceKingSixCardSuit(f)) return false;
    return SecondSuitGroup(f);
}

void LowBlockFinalRules(SecondCallFrame& f)
{
    if (DoubleAfterSidesDouble(f) || LongSuitAfterSidesDouble(f) || CompetitiveLongSuit(f)) return;
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        NewFourCardSuitRebid, SecondFiveCardSuitRebid, OverTheirSupportDouble, AceOfTheirSuit,
        StrongLongSuitRebid, KingSecondOverRaisedSuit, NewSuitWithGoodSixCardSuit, OvercallerWithoutStopper,
        GameWithEightCards, VoidInTheirNewSuit, ShortnessInTheirRaisedSuit, AcolSpadesOverClubs,
        AcolLongSuitOverTheirDouble, OverTheirNotrumpWithAce, SevenCardSuitAtTwoLevel, HeartsBesideSpades,
        GoodSuitAmongPassedHands, OvercallersNewSuit,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    DecidePass(f);
}

} // namespace kestrix
