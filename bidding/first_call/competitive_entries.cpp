// The first-call decider's special competitive situations, tried
// before the first call over an enemy opening. A pending penalty double,
// the enemy's Jacoby 2NT and transfer auctions, the Michaels cue bid, the
// enemy's gambling 3NT or splinter, balancing calls, the calls after the
// side's own take-out double, and the gambling 3NT opening.
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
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
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool OppsOneBid() { return CallIsBlank(FC.OppSecond); }
bool EnemyWeakTwoInClubs() { return OppOpenedWeakTwo() && FC.OppFirst.Strain == 'c'; }

void PenaltyDouble()
{
    FC.Decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

bool PendingPenaltyDouble()
{
    if (!CallFlags[3]) return !FCActive() || FC.CallMadeF;
    i32 scratch = 0;
    PenaltyDoubleDecision(scratch, FC.Decided);
    return !FCActive() || FC.CallMadeF;
}

bool OverEnemyJacoby2NT()
{
    const TCallRec& of = FC.OppFirst;
    const TCallRec& os = FC.OppSecond;
    if (!(IsEnemyConvOn("Jacoby2NT") && os.Level == '2' && os.Strain == 't' && of.Level == '1' &&
          IsMajorStrain(of.Strain) && PartnerIsPassedHand() && OppJumpShifted() && !LhoIsPassedHand() &&
          !RhoIsPassedHand()))
        return !FCActive() || FC.CallMadeF;
    TCallRec third, fourth;
    OppThirdBid(third);
    OppFourthBid(fourth);
    if (third.Level == '3' && CallIsBlank(fourth) && !IsGameReached() && third.Strain != of.Strain &&
        third.Strain != 't' && FC.L >= 6 && IsMajorSuit(FC.LS) && FC.LSL != third.Strain && IsPassedHand()) {
        PenaltyDouble();
        ConsultManualIfOn();
        return !FCActive() || FC.CallMadeF;
    }
    bool passF = false;
    AfterEnemyJacoby2NT(FC.Decided, passF, FC.Strain);
    if (passF) PassFirstCall();
    return !FCActive() || FC.CallMadeF;
}

bool OverEnemyTransfer()
{
    if (!((TransferDoneF || TransferPendingF) && IsCallStrainLetter(FC.OLS))) return !FCActive() || FC.CallMadeF;
    const WideChar cs = Auction.Contract.Strain;
    if (TransferDoneF && FC.L >= 5 && FC.LSL > cs && HCP >= 12 && ContractLevel() <= 2 && IsPassedHand() &&
        PartnerIsPassedHand() && SideRound() == 0 && OppRound() == 1 && IsEnemyConvOn("T12_14")) {
        DecideFirstCall('1', FC.LSL);
        RecordSideOvercaller();
        return !FCActive() || FC.CallMadeF;
    }
    CallOverOppTransfer(FC.Decided, FC.CallMadeF, FC.Strain);
    return !FCActive() || FC.CallMadeF;
}

bool MichaelsStrengthFits()
{
    const bool shapeOk = TotalPts <= 12 || QuickTricks <= 2 || (HCP >= 14 && QuickTricks >= 3 && HasVoid());
    const i32 topEq = LetterToSuit(FC.TopEq);
    const bool pointsOk = HCP >= 8 || (HCP >= 6 && !FC.Vul && IsSuit(topEq) && HandSuitLen(topEq) >= 6) ||
                          (TotalPts >= 6 && FC.L >= 6 && IsSuitStrain(SecondFiveCardSuit()));
    return shapeOk && pointsOk;
}

bool MichaelsSuitsFit()
{
    const WideChar second = SecondFiveCardSuit();
    const WideChar ols = FC.OLS;
    return IsMajorStrain(ols) || (IsMinorStrain(ols) && IsMajorStrain(second)) ||
           (ols == 'c' && ContractLevel() == 1 && DiamondLen >= 5 && IsConvOn("Michaels2HigherF"));
}

bool MichaelsOverWeakTwoFits()
{
    if (!IsEnemyConvOn("TwoWeakBidF") || !OppOpenedWeakTwo()) return true;
    return NoSplinterBid() && FC.MyLast.Level == '0' && FC.OppFirst.Level == '2' && FC.OppFirst.Strain != 'c' &&
           OppOvercaller() == ' ' && FC.LTC <= 10;
}

bool MichaelsCueBid()
{
    if (!(OppsOneBid() && FC.OLS != ' ' && IsConvOn("MichaelsCueBF") && ContractLevel() == 1)) return !FCActive() || FC.CallMadeF;
    if (!MichaelsStrengthFits() || IsPassedHand() || !HasMichaelsTwoSuiter()) return !FCActive() || FC.CallMadeF;
    if (Auction.Contract.Strain == 't' || TransferPendingF || TransferDoneF) return !FCActive() || FC.CallMadeF;
    if (!MichaelsSuitsFit() || !MichaelsOverWeakTwoFits()) return !FCActive() || FC.CallMadeF;
    if (FC.OppFirst.Strain <= 'h' && SpadeLen >= 6 && HandRank(kSpades, 4) >= kTen) return !FCActive() || FC.CallMadeF;
    const bool topEqOk = ContractLevel() != 1 || FC.TopEq == '0' || !(FC.TopEq > FC.OppFirst.Strain) ||
                         TotalPts <= 10 || TotalPts >= 15;
    if (!topEqOk) return !FCActive() || FC.CallMadeF;
    DecideFirstCall('2', Auction.Contract.Strain);
    MarkMichaelsBid();
    return !FCActive() || FC.CallMadeF;
}

bool OverEnemyGambling3NT()
{
    if (Prefs.Advanced && OppThreeNTBidder() != 'b') ActOverOpposing3NT(FC.Decided, FC.Strain);
    return !FCActive() || FC.CallMadeF;
}

bool OverEnemySplinter()
{
    const bool high = LevelNum(FC.OppSecond.Level) > 2 || LevelNum(Auction.LastBid.Level) > 2;
    if (!NoSplinterBid() && high && !SideCueBid()) ActionOverSplinter(FC.Decided, FC.Strain);
    return !FCActive() || FC.CallMadeF;
}

bool BalancingNotrump()
{
    const TCallRec& os = FC.OppSecond;
    const i32 osSuit = LetterToSuit(os.Strain);
    if (FC.OppFirst.Level != '2' && NoSplinterBid() && ContractLevel() < 3 && Doubler == BidLetter &&
        Auction.Contract.By == os.By && !CallIsBlank(os) && os.Strain != 't' && HCP >= 12 && StopsOppSuit(false) &&
        IsBalanced() && (!IsSuit(osSuit) || HandSuitLen(osSuit) <= 3) && IsBalancingSeat()) {
        if (ContractLevel() == 1) {
            DecideFirstCall('2', 't');
            MarkJumpShift('t');
        } else {
            DecideFirstCall('1', 't');
        }
    }
    return !FCActive() || FC.CallMadeF;
}

bool BalancingSuit()
{
    const WideChar cs = Auction.Contract.Strain;
    const bool ntOk = FC.OppFirst.Strain != 't' || cs != 't' || HCP >= 16;
    if (LevelNum(FC.OppFirst.Level) < 3 && NoSplinterBid() && !Prefs.Basic && PartnerIsPassedHand() && IsPassedHand() &&
        RhoIsPassedHand() && IsBalancingSeat() && FC.LSL != FC.OppFirst.Strain && FC.LSL != FC.OppSecond.Strain &&
        !EnemyWeakTwoInClubs() && ntOk && OppOvercaller() == ' ' && Intervener != '0' && AdjPts >= 13 &&
        FC.L >= 5 && cs != FC.LSL && (ContractLevel() == 1 || cs < FC.LSL) && StopsOppSuit(true) &&
        FC.L + LongSuitQuality() >= 7) {
        DecideFirstCall('1', FC.LSL);
        RecordSideOvercaller();
    }
    return !FCActive() || FC.CallMadeF;
}

bool BalancingCueBid()
{
    if (!(FC.OppFirst.Level == '1' && NoSplinterBid() && !Prefs.Basic && ContractLevel() == 1 &&
          PartnerIsPassedHand() && RhoIsPassedHand() && IsBalancingSeat() && FC.OppFirst.Strain != 't' &&
          OppsOneBid() && IsSuitStrain(FC.TopEq) && FC.TopEq != FC.OppFirst.Strain && HasMichaelsTwoSuiter()))
        return !FCActive() || FC.CallMadeF;
    if (IsConvOn("MichaelsCueBF") && !IsConvOn("Michaels2HigherF")) {
        DecideFirstCall('1', Auction.Contract.Strain);
        MarkMichaelsBid();
    } else {
        DecideFirstCall('1', FC.OppFirst.Strain);
        ConsultManualIfOn();
    }
    SetSideCallFlag();
    RecordSideOvercaller();
    return !FCActive() || FC.CallMadeF;
}

bool BalancingOvercall()
{
    const TCallRec& of = FC.OppFirst;
    const bool levelOk =
        ContractLevel() < 3 || (LevelNum(of.Level) > 2 && PartnerIsPassedHand() && RhoIsPassedHand());
    const bool oneNTAlone = of.Strain == 't' && of.Level == '1' && CallIsBlank(FC.OppSecond);
    if (of.Level != '2' && NoSplinterBid() && !Prefs.Basic && levelOk && IsBalancingSeat() && !EnemyWeakTwoInClubs() &&
        !oneNTAlone) {
        ChooseOvercall(FC.Decided, FC.Strain);
        if (FC.Decided && IsCallStrainLetter(of.Strain)) RecordSideOvercaller();
    }
    return !FCActive() || FC.CallMadeF;
}

bool PenaltyDoubleAfterSideDouble()
{
    TCallRec second;
    SideSecondBid(second);
    if (ContractLevel() > 1 && SideDblF && LaterRoundF && LhoIsPassedHand() && RhoIsPassedHand() &&
        OppMadeTakeoutDbl() && IsCallStrainLetter(second.Strain))
        PenaltyDouble();
    return !FCActive() || FC.CallMadeF;
}

bool NotrumpAfterSideDouble()
{
    const WideChar fs = FC.MyFirst.Strain;
    if (SideDblF && TkOutDblMade && Intervener == BidLetter && TotalPts <= 9 && !IsNot4333() &&
        (fs == 'b' || fs == 'c' || fs == 'd') && ContractLevel() == 1)
        DecideFirstCall('1', 't');
    return !FCActive() || FC.CallMadeF;
}

bool UnbidSuitAfterSideDouble()
{
    const bool gate = (SideDblF && LaterRoundF && !IsGameReached()) || (CallFlags[2] && !SideMadeTakeoutDbl());
    if (!gate || !PickUnbidSuit('0', FC.Strain)) return !FCActive() || FC.CallMadeF;
    Auction.NewLevel = '1';
    const WideChar partner = PartnerLetter();
    const i32 cl = ContractLevel();
    const TCallRec& c = Auction.Contract;
    const bool laterDouble = SideDblF && LaterRoundF;
    if (cl < 3 && laterDouble && HCP >= 13 && Intervener == BidLetter && DbledCall.By == partner) {
        FC.Strain = FC.OLS;
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
    } else if (cl < 3 && laterDouble && HCP >= 13) {
        const bool cheap = c.By == partner || c.By == 'D' || c.Strain <= FC.Strain;
        Auction.NewLevel = static_cast<WideChar>(c.Level + (cheap ? 1 : 2));
        MarkJumpShift(FC.Strain);
    } else if (DbledCall.Strain < 'h' && DbledCall.By == partner && cl < 4 && LevelNum(FC.OppSecond.Level) > 1 &&
               Doubler == BidLetter && laterDouble && HCP >= 13 && !HasVoid() && !HasSingleton() &&
               StopsOppSuit(false) && CountStoppedSuits(false) >= 3) {
        FC.Strain = 't';
    } else {
        const i32 ds = LetterToSuit(DbledCall.Strain);
        if (SideDblF && Doubler == BidLetter && cl == 2 && c.Strain < DbledCall.Strain && LaterRoundF &&
            AdjPts >= 10 && AdjPts <= 12 && FC.MyLast.Strain == 'b' && Intervener == BidLetter &&
            DbledCall.By == partner && IsSuit(ds) && HandSuitLen(ds) >= 4 && DbledCall.Strain < 'h' &&
            (FC.Strain == 'h' || FC.Strain == 's' || FC.Strain == 't') &&
            (DbledCall.Strain != 'c' || IsConvOn("ACOLF"))) {
            FC.Strain = DbledCall.Strain;
            SetSideAgreedSuit(FC.Strain);
        }
    }
    FC.Decided = true;
    return !FCActive() || FC.CallMadeF;
}

bool GamblingThreeNT()
{
    const bool system = (Prefs.Advanced && IsConvOn("TwoWeakBidF")) || IsConvOn("ACOLF");
    if (system && FC.LTC >= 7 && NoEnemyBid() && ContractLevel() < 4 &&
        (!IsFourthSeatOpening() || CountStoppedSuits(true) >= 3) && FC.L <= 8 && FindGambling3NTMinor()) {
        DecideFirstCall('3', 't');
        LevelFixedF = true;
        SetSideNTAuction();
    }
    return !FCActive() || FC.CallMadeF;
}

} // namespace

void CompetitiveEntriesStage()
{
    using Rule = RuleOf<>;
    static constexpr Rule kRules[] = {
        PendingPenaltyDouble,   OverEnemyJacoby2NT,       OverEnemyTransfer,       MichaelsCueBid,
        OverEnemyGambling3NT,   OverEnemySplinter,        BalancingNotrump,        BalancingSuit,
        BalancingCueBid,        BalancingOvercall,        PenaltyDoubleAfterSideDouble,
        NotrumpAfterSideDouble, UnbidSuitAfterSideDouble, GamblingThreeNT,
    };
    if (!FCActive() || FC.CallMadeF) return;
    for (Rule rule : kRules)
        if (rule()) return;
}

} // namespace kestrix
