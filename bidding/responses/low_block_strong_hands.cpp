// The first bidder's rebid with a strong hand fit for a take-out double:
// good long suits, new suits and jump shifts, notrump by range and take-out
// doubles; and the two-suiter rebid.
#include "core/auction_position.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/responses/competitive_second_call.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<SecondCallFrame>;

bool Decide(SecondCallFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool DecideAtCheapest(SecondCallFrame& f, WideChar strain)
{
    Auction.NewLevel = '1';
    return Decide(f, strain);
}

// The double is made; the completion finishes its bookkeeping.
bool TakeoutDoubleAndClose(SecondCallFrame& f)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    f.Done = true;
    return true;
}

void JumpLevelFor(WideChar strain) { SetLevelAboveContract(ContractStrain() >= strain ? 2 : 1); }
// One level up when the contract's strain ranks at or below the strain.
void RaiseLevelFor(WideChar strain) { SetLevelAboveContract(ContractStrain() <= strain ? 1 : 2); }

bool GoodLongSuit(const SecondCallFrame& f)
{
    return f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 2) >= kTen;
}
bool WeakJumpOvercallByOther() { return WeakJumpOvercaller != ' ' && WeakJumpOvercaller != BidLetter; }
bool LevelFitsLongSuit(const SecondCallFrame& f)
{
    return ContractLevelChar() == '1' || (ContractLevelChar() == '2' && (ContractStrain() < f.LongSuitCh || WeakJumpOvercallByOther()));
}
bool Range17To19() { return HCP == 18 || (HCP == 17 && IsConvOn("ACOLF")) || (HCP == 19 && !IsConvOn("ACOLF")); }
bool OpenerFacingPassedPartner() { return PartnerIsPassedHand() && RhoHasPassed() && OppOvercaller() != ' '; }

// ---- Long suits, new suits and jump shifts.

bool LongSuitOverWeakJumpOvercall(SecondCallFrame& f)
{
    if (HCPWithShortPts() < 16 || !GoodLongSuit(f) || ContractLevelChar() != '2' || !WeakJumpOvercallByOther()) return false;
    if (ContractStrain() <= f.LongSuitCh) return false;
    return Decide(f, f.LongSuitCh);
}

bool StrongDoubleOverTheirDouble(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || !OpenedBySelf(f) || HCP < 19 || HCPWithShortPts() < 22 || !PartnerIsPassedHand() || RhoHasPassed())
        return false;
    if (!OppMadeTakeoutDbl() || f.OppLast.Strain == f.SideFirst.Strain) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool JumpInSecondFiveCardSuit(SecondCallFrame& f)
{
    const WideChar other = OtherFiveCardSuit();
    if (HCPWithShortPts() < 16 || f.LongSuitLen < 6 || other == 'b' || !GoodLongSuit(f) || !LevelFitsLongSuit(f))
        return false;
    f.Strain = other;
    JumpLevelFor(f.Strain);
    MarkJumpShift(f.Strain);
    return Decide(f, other);
}

bool JumpRebidOfGoodSuit(SecondCallFrame& f)
{
    if (HCPWithShortPts() < 16 || !GoodLongSuit(f) || !LevelFitsLongSuit(f) || OpenedBySelf(f)) return false;
    RaiseLevelFor(f.LongSuitCh);
    MarkSideJumpBid();
    return Decide(f, f.LongSuitCh);
}

bool JumpShiftWith19(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (ContractLevelChar() != '1' || !OpenedBySelf(f) || HCP < 19 || !OpenerFacingPassedPartner() || nb == 'b' || !StopsOppSuit(true))
        return false;
    RaiseLevelFor(nb);
    MarkJumpShift(nb);
    return Decide(f, nb);
}

bool DoubleWith19(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || !OpenedBySelf(f) || HCP < 19 || !OpenerFacingPassedPartner()) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool NotrumpAfterMinorOpening(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || !OpenedBySelf(f) || !PartnerIsPassedHand() || !RhoHasPassed() || f.SideFirst.Strain >= 'h') return false;
    const bool range = (HCP == 17 && IsConvOn("ACOLF")) || HCP == 18 || ((HCP == 19 || TotalPts == 20) && !IsConvOn("ACOLF"));
    if (!range || !StopsOppSuit(true) || !IsBalanced()) return false;
    DecideAtCheapest(f, 't');
    Intervener = BidLetter;
    return true;
}

bool JumpToTwoNotrumpByRange(SecondCallFrame& f)
{
    if (ContractLevelChar() > '2' || !IsBalanced()) return false;
    const bool range = (IsConvOn("T15_17") && (HCP == 18 || HCP == 19)) ||
                       ((IsConvOn("ACOLF") || IsConvOn("T16_18")) && (HCP == 19 || HCP == 20)) ||
                       (IsConvOn("T12_14") && (HCP == 22 || HCP == 23));
    if (!range || !HasFirmStopper(false)) return false;
    Auction.NewLevel = '2';
    if (ContractLevelChar() == '1') MarkJumpShift('t');
    Decide(f, 't');
    Intervener = BidLetter;
    return true;
}

bool SolidSuit(SecondCallFrame& f)
{
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < f.LongSuitCh)) || f.LongSuitNo <= 0 || f.SideLast.Strain != 'b') return false;
    if (HandRank(f.LongSuitNo, 4) != kJack) return false;
    const WideChar nb = NewBiddableSuit();
    if (!(nb == 'b' || (IsMinorStrain(nb) && IsMajorSuit(f.LongSuitNo)))) return false;
    if (f.LongSuitLen >= 6 && HCP >= 16) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return Decide(f, f.LongSuitCh);
}

bool BalancedDoubleWith15To18(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || f.SideLast.Strain != 'b' || ContractStrain() == 't' || HCP < 15 || HCP > 18) return false;
    if (!StopsOppSuit(true) || !IsBalanced()) return false;
    return TakeoutDoubleAndClose(f);
}

bool NotrumpOverTwoLevelOvercall(SecondCallFrame& f)
{
    if (ContractLevelChar() != '2' || f.SideFirst.Strain >= 'h' || !Range17To19() || !StopsOppSuit(true) || !IsBalanced()) return false;
    if (!IsEnemyConvOn("int_OvercallF")) return false;
    return DecideAtCheapest(f, 't');
}

bool DoubleAtTwoLevel(SecondCallFrame& f)
{
    if (ShortPtsInOppSuits() + TotalPts < 16 || ContractLevelChar() != '2' || ContractStrain() == 't' || f.SideLast.Strain != 'b') return false;
    if (ContractByLetter() == 'D' || !OpenedBySelf(f) || f.LongSuitLen >= 6 || TopOfEqualLongSuits() != '0' || OppOvercaller() == ' ')
        return false;
    if (!AtMost(f.OppLastSuitNo, 1)) return false;
    return TakeoutDoubleAndClose(f);
}

void MarkReverse()
{
    ReverseMade = true;
    if (Prefs.AReverseF) ReverseBidAlert = true;
    SetSideCallFlag();
}

bool NewSuitAtTwoLevel(SecondCallFrame& f)
{
    const WideChar cheapest = CheapestNewSuit();
    if (TotalPts < 16 || ContractLevelChar() != '2' || cheapest <= ContractStrain() || cheapest == f.OppFirst.Strain ||
        cheapest == f.OppSecond.Strain || !OpenedBySelf(f))
        return false;
    Auction.NewLevel = '1';
    if (cheapest > f.SideFirst.Strain) MarkReverse();
    return Decide(f, cheapest);
}

bool FiveCardSuitWithLessThan16(SecondCallFrame& f)
{
    if (HCP >= 16 || ContractLevelChar() != '1' || !OpenedBySelf(f) || !PartnerIsPassedHand() || !RhoIsPassedHand()) return false;
    if (OppOvercaller() == ' ' || f.SideLast.Strain != 'b' || !RhoHasPassed() || f.LongSuitLen != 5 ||
        LongSuitQL(f) < 8)
        return false;
    return DecideAtCheapest(f, f.LongSuitCh);
}

bool DoubleWith17To19BeforeRho(SecondCallFrame& f)
{
    if (ContractLevelChar() != '1' || !OpenedBySelf(f) || !Range17To19() || !PartnerIsPassedHand() || RhoHasPassed() ||
        OppOvercaller() == ' ')
        return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool NotrumpWith18Or19(SecondCallFrame& f)
{
    if (HCP < 18 || HCP > 19 || ContractLevelChar() != '1' || !OpenedBySelf(f) || NewBiddableSuit() >= 'h' || !StopsOppSuit(true)) return false;
    if (f.SideLast.Strain != 'b' || !RhoHasPassed()) return false;
    return DecideAtCheapest(f, 't');
}

bool UnbidSuit(SecondCallFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (TotalPts < 16 || !(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ubs > ContractStrain())) || !OpenedBySelf(f) || ubs == 'b') return false;
    if (PartnerIsPassedHand() && LhoIsPassedHand() && SideOvercaller() == BidLetter && f.SideLast.Strain == 'b' &&
        RhoHasPassed())
        return false;
    if (OppMadeTakeoutDbl() && f.SideFirst.Strain < 'h' && HCP < 16 && IsMajorStrain(ubs)) return false;
    if (PartnerIsPassedHand() && OppOvercaller() != ' ' && f.SideLast.Strain == 'b' && RhoHasPassed()) return false;
    if (HCP >= 19) {
        JumpLevelFor(ubs);
        MarkJumpShift(ubs);
    }
    return Decide(f, ubs);
}

// ---- Notrump, more new suits, take-out doubles and the two-suiter rebid.

bool NoDoublePending() { return NegDoubler == ' ' && !CallFlags[2]; }
bool TheirsOrPartnerless() { return ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D'; }

bool NotrumpWith20BelowAdvanced(SecondCallFrame& f)
{
    if (Prefs.Advanced || TotalPts < 20 || ContractLevelChar() != '2' || !OpenedBySelf(f) || NewBiddableSuit() >= 'h') return false;
    if (!StopsOppSuit(true) || !IsBalanced() || f.SideLast.Strain != 'b' || RhoHasPassed()) return false;
    return DecideAtCheapest(f, 't');
}

bool NewSuitWith18(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (TotalPts < 18 || ContractLevelChar() > '2' || !OpenedBySelf(f) || f.LongSuitLen >= 6 || nb == 'b' || OppAgreedSuit() == 'b')
        return false;
    return Decide(f, nb);
}

bool AllStoppedOrNearly(bool firmSecond)
{
    const i32 stopped = CountStoppedSuits(true);
    return stopped == 4 || (stopped == 3 && (firmSecond ? HasFirmStopper(false) : !StopsOppSuit(true)));
}

bool IntervenersDoubleWithQuickTricks(SecondCallFrame& f)
{
    if (!TheirsOrPartnerless() || Intervener != BidLetter || !OpenedBySelf(f) || QuickTricks < 3) return false;
    if (!AtMost(OppFirstBidSuit(), 2) || !IsConvOn("NegDblF") || !AllStoppedOrNearly(false) || OppOvercaller() == ' ')
        return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    f.Done = true;
    return true;
}

bool ThreeNotrumpWithMinor(SecondCallFrame& f)
{
    if (HCP < 20 || f.SideLast.Strain != 'b' || f.OppSecond.By != ' ' || f.LongSuitLen > 7 || f.LongSuitNo < 3) return false;
    if (HandRank(f.LongSuitNo, 1) < kQueen || HandRank(f.LongSuitNo, 2) < kTen || ContractLevelChar() != '1' || !OpenedBySelf(f)) return false;
    if (ContractByLetter() != f.OppFirst.By || OppOvercaller() == ' ' || CountStoppedSuits(true) != 4 || HasVoid() || HasSingleton())
        return false;
    Auction.NewLevel = '3';
    return Decide(f, 't');
}

bool JumpRebidOfOwnGoodSuit(SecondCallFrame& f)
{
    if (HCPWithShortPts() < 16 || f.SideLast.Strain != 'b' || !GoodLongSuit(f) || !LevelFitsLongSuit(f)) return false;
    if (!OpenedBySelf(f) || ContractByLetter() != f.OppFirst.By) return false;
    RaiseLevelFor(f.LongSuitCh);
    MarkSideJumpBid();
    return Decide(f, f.LongSuitCh);
}

bool NotrumpWithQuickTricks(SecondCallFrame& f)
{
    if (!NoDoublePending() || f.SideLast.Strain != 'b' || f.LongSuitLen >= 6 || !OpenedBySelf(f) || ContractLevelChar() != '2') return false;
    if (ContractByLetter() == 'D' || OppOvercaller() == ' ' || HasVoid() || HCP < 16 || Intervener != BidLetter || QuickTricks < 3)
        return false;
    if (!AllStoppedOrNearly(true)) return false;
    return DecideAtCheapest(f, 't');
}

bool DoubleWith17To19AtTwoLevel(SecondCallFrame& f)
{
    if (!NoDoublePending() || ContractLevelChar() != '2' || !OpenedBySelf(f) || !Range17To19() || !OpenerFacingPassedPartner()) return false;
    return TakeoutDoubleAndClose(f);
}

bool DoubleWithFiveCardSuit(SecondCallFrame& f)
{
    if (!NoDoublePending() || f.LongSuitLen != 5 || ContractLevelChar() != '2' || !OpenedBySelf(f) || ContractByLetter() == 'D') return false;
    if (OppOvercaller() == ' ' || OppAgreedSuit() == 'b') return false;
    const bool range = TotalPts == 17 || (TotalPts == 16 && IsConvOn("ACOLF")) || (TotalPts == 18 && !IsConvOn("ACOLF"));
    if (!range || !PartnerIsPassedHand() || RhoHasPassed() || !StopsOppSuit(true) || f.OppLastSuitCh == f.LongSuitCh)
        return false;
    return TakeoutDoubleAndClose(f);
}

bool PassWithoutExtraValues(SecondCallFrame& f)
{
    if (!NoDoublePending() || HCPWithShortPts() >= 19 || f.SideLast.Strain != 'b' || f.LongSuitLen >= 6) return false;
    if (!OpenedBySelf(f) || ContractLevelChar() < '2' || ContractByLetter() == 'D' || OppOvercaller() == ' ') return false;
    DecidePass(f);
    return true;
}

bool RebidOverTheirTakeoutDouble(SecondCallFrame& f)
{
    if (!NoDoublePending() || HCPWithShortPts() >= 19 || f.SideLast.Strain != 'b' || f.LongSuitLen < 6) return false;
    if (LongSuitQL(f) < 9 || !OpenedBySelf(f) || ContractLevelChar() != '2' || ContractByLetter() == 'D' || !OppMadeTakeoutDbl() || !PartnerIsPassedHand())
        return false;
    f.Strain = f.SideFirst.Strain;
    if (ContractStrain() < f.Strain) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return Decide(f, f.Strain);
}

bool DoubleWithLongMajorAdvanced(SecondCallFrame& f)
{
    if (!Prefs.Advanced || TotalPts < 18 || ContractLevelChar() != '2' || !TheirsOrPartnerless() || OppAgreedSuit() == 'b') return false;
    if (!OpenedBySelf(f) || f.LongSuitLen < 6 || LongSuitQL(f) < 8 || OppMadeTakeoutDbl() || !IsMajorSuit(f.LongSuitNo))
        return false;
    if (NewBiddableSuit() >= 'h') return false;
    MakeDoubleCall();
    f.Done = true;
    return true;
}

bool DoubleWithLongMajorOverTheirDouble(SecondCallFrame& f)
{
    if (HCP < 19 || ContractLevelChar() != '2' || !TheirsOrPartnerless() || !OpenedBySelf(f) || f.LongSuitLen < 6 || LongSuitQL(f) < 8)
        return false;
    if (!OppMadeTakeoutDbl() || !IsMajorSuit(f.LongSuitNo) || !(StopsOppSuit(false) || AtMost(f.OppLastSuitNo, 1)))
        return false;
    return TakeoutDoubleAndClose(f);
}

bool NewSuitWithoutStopper(SecondCallFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (!NoDoublePending() || ContractLevelChar() > '2' || HCPWithShortPts() < 16 || !TheirsOrPartnerless() || StopsOppSuit(true))
        return false;
    if (f.LongSuitLen != 5 || !OpenedBySelf(f) || OppOvercaller() == ' ' || !PartnerIsPassedHand() || nb == 'b') return false;
    return Decide(f, nb);
}

bool PassUnderRaisedEnemySuit(SecondCallFrame& f)
{
    if (!OpenedBySelf(f) || f.LongSuitNo <= 0 || (HCP >= 16 && f.LongSuitLen >= 6) || ContractByLetter() == PartnerLetter()) return false;
    if (StopsOppSuit(true) || !PartnerIsPassedHand() || f.LongSuitCh >= f.OppFirst.Strain ||
        f.OppFirst.Strain != f.OppSecond.Strain)
        return false;
    DecidePass(f);
    return true;
}

bool DoubleWithSevenCardSuitOverMinor(SecondCallFrame& f)
{
    if (ShortPtsInOppSuits() + TotalPts < 19 || f.LongSuitLen < 7 || ContractLevelChar() != '2' || ContractStrain() >= 'h') return false;
    if (f.SideLast.Strain != 'b' || ContractByLetter() == 'D' ||
        (f.OppFirst.Strain != f.OppSecond.Strain && f.OppSecond.By != ' '))
        return false;
    if (!OpenedBySelf(f) || TopOfEqualLongSuits() != '0' || SideOvercaller() != BidLetter || !AtMost(f.OppLastSuitNo, 1))
        return false;
    if (LongSuitQL(f) < 10 || !PartnerIsPassedHand() || !LhoHasPassed()) return false;
    return TakeoutDoubleAndClose(f);
}

} // namespace

void LowBlockStrongHandsOne(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        LongSuitOverWeakJumpOvercall, StrongDoubleOverTheirDouble, JumpInSecondFiveCardSuit, JumpRebidOfGoodSuit,
        JumpShiftWith19, DoubleWith19, NotrumpAfterMinorOpening, JumpToTwoNotrumpByRange, SolidSuit,
        BalancedDoubleWith15To18, NotrumpOverTwoLevelOvercall, DoubleAtTwoLevel, NewSuitAtTwoLevel,
        FiveCardSuitWithLessThan16, DoubleWith17To19BeforeRho, NotrumpWith18Or19, UnbidSuit,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
}

void LowBlockStrongHandsTwo(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        NotrumpWith20BelowAdvanced, NewSuitWith18, IntervenersDoubleWithQuickTricks, ThreeNotrumpWithMinor,
        JumpRebidOfOwnGoodSuit, NotrumpWithQuickTricks, DoubleWith17To19AtTwoLevel, DoubleWithFiveCardSuit,
        PassWithoutExtraValues, RebidOverTheirTakeoutDouble, DoubleWithLongMajorAdvanced,
        DoubleWithLongMajorOverTheirDouble, NewSuitWithoutStopper, PassUnderRaisedEnemySuit,
        DoubleWithSevenCardSuitOverMinor,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    EnemyTwoBidCompetition(f.StopperCount, f.Done, f.Strain);
}

void LowBlockTwoSuiterRebid(SecondCallFrame& f)
{
    const WideChar second = OtherFourCardSuitOrNT();
    const bool majorPair = (f.SideFirst.Strain == 'h' && second == 's') || (f.SideFirst.Strain == 's' && second == 'h');
    if ((TotalPts < 15 && HasSingletonKQJ() && second < ContractStrain()) ||
        (TotalPts < 16 && OpenedBySelf(f) && OppMadeTakeoutDbl() && majorPair) ||
        (TotalPts < 16 && OpenedBySelf(f) && OppOvercaller() != ' ' && f.OppFirst.Level >= '2' && f.OppSecond.Strain == 't')) {
        DecidePass(f);
        return;
    }
    f.Strain = second;
    if (TotalPts >= 19 && (ContractLevelChar() == '1' || (ContractLevelChar() <= '2' && ContractStrain() < f.Strain))) {
        RaiseLevelFor(f.Strain);
        MarkJumpShift(f.Strain);
    } else if (f.OppSecond.Strain == f.Strain && TotalPts >= 16 && StopsOppSuit(true) && OpenedBySelf(f) &&
               f.SideLast.Strain == 'b' && !HasVoid()) {
        f.Strain = f.SideFirst.Strain;
    } else if (f.Strain != f.OppLast.Strain && f.Strain != f.OppFirst.Strain) {
        Auction.NewLevel = '1';
    } else {
        f.Strain = f.SideFirst.Strain;
    }
    f.Done = true;
}

} // namespace kestrix
