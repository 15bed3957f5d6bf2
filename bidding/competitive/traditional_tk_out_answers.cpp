// The traditional answers after a take-out double: the answers after their
// double of partner's overcall, the 2NT limit raise, a new suit or the
// redouble after their double of partner's opening, the rebid after their
// double of the side's minor, the raises of the agreed suit over a double
// and the general raise of partner's major. Every rule that acts ends the
// group.
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"

namespace kestrix {

namespace {

bool PassHere(TkOutDblFrame& f)
{
    TkOutDblPass(f);
    return true;
}


bool SideLastCallByIntervener()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    return last.By == Intervener;
}

// Their take-out double of the side's bid, the side's second bid not doubled.
bool TheyDoubledTheSidesBid() { return SideBidTkOutDoubled() && !SideSecondBidDoubled(); }

// The traditional answers after their first call, a double of partner's opening.
bool TraditionalAfterTheirDouble()
{
    return !IsConvOn("ModernTkOutResponseF") && IsBlankLetter(NegDoubler) && !ContractRedoubled() &&
           TheyDoubledTheSidesBid() && OppRound() == 1;
}

bool LimitRaiseHand(const TkOutDblFrame& f) { return f.PartnerLen >= 4 && IsConvOn("LmtRF") && HCP <= 12; }

bool DoubledWithLhoPassed() { return IsBlankLetter(NegDoubler) && ContractDoubled() && LhoIsPassedHand(); }

bool AgreedSuitDoubled(const TkOutDblFrame& f) { return !LetterIsNone(f.Agreed) && ContractDoubled(); }

bool PreemptiveRaiseOfOvercall(TkOutDblFrame& f)
{
    if (!SideLastCallByIntervener() || !(f.PartnerLen >= 6 || (f.PartnerLen == 5 && f.PartnerStrain != 'c')) ||
        TotalPts > 15 || !TheyDoubledTheSidesBid())
        return false;
    if (!(ContractBelow('4') || (ContractAt('4') && OppLastSuit() < f.PartnerStrain))) return false;
    WideChar level = '1';
    if (ContractAtMost('2') && MajorOrNotrump(f.PartnerStrain)) {
        level = '4';
        if (ContractAt('2')) MarkSideJumpBid();
    } else if (ContractAtOneLevel() && Minor(f.PartnerStrain)) {
        level = '3';
        MarkSideJumpBid();
    }
    return Raise(f, level);
}

bool PassOverDoubledOvercall(TkOutDblFrame& f)
{
    if (!SideLastCallByIntervener() || !TheyDoubledTheSidesBid()) return false;
    const bool ten = TotalPts == 10 && ((f.PartnerLen < 4 && Minor(f.PartnerStrain)) ||
                                        (f.PartnerLen < 3 && MajorOrNotrump(f.PartnerStrain)));
    if (!IsBetween(TotalPts, 11, 15) && !ten) return false;
    return PassHere(f);
}

bool LimitRaiseTwoNotrump(TkOutDblFrame& f)
{
    if (!TraditionalAfterTheirDouble() || HCP < 10 || !LimitRaiseHand(f)) return false;
    BidLimitRaiseTwoNotrump(f);
    return true;
}

bool EqualLongSuitOverTheirDouble(TkOutDblFrame& f)
{
    if (!TraditionalAfterTheirDouble() || HCP < 11 || LimitRaiseHand(f)) return false;
    const WideChar equal = TopOfEqualLongSuits();
    if (equal == '0') return false;
    return BidAt(f, '1', equal);
}

// The double is complete when made: nothing is booked after it.
bool RedoubleTheirDouble(TkOutDblFrame& f)
{
    if (!TraditionalAfterTheirDouble() || HCP < 10 || LimitRaiseHand(f)) return false;
    if (!RecordTkOutDblOfFirstBid(f)) return false;
    f.Ended = true;
    return true;
}

bool NotrumpRebidOverTheirDouble(TkOutDblFrame& f)
{
    const WideChar mine = f.FirstBid.Strain;
    if (f.FirstBid.By != BidLetter || !LetterIsNone(f.Agreed) || !IsMinorStrain(mine)) return false;
    if (f.PartnerStrain == mine || !Minor(f.PartnerStrain)) return false;
    if (HCP < (RangeIs12To14() ? 15 : 12) || !DoubledWithLhoPassed() || !ContractAtOneLevel()) return false;
    if (f.LongLen >= 6 || NewFourCardSuit() != 'b' || !IsBalanced() || !HasStopper(kSpades) || !HasStopper(kHearts))
        return false;
    return BidAt(f, '1', 't');
}

bool GameRaiseNotVulnerable(TkOutDblFrame& f)
{
    if (TotalPts >= 15 || !DoubledWithLhoPassed() || IsSideVul()) return false;
    const i32 len = f.PartnerLen;
    const bool fit = len >= 7 || (len == 6 && (f.PartnerStrain >= 'd' || !AcolOff())) ||
                     ((len == 5 || len == 6) && f.PartnerStrain > 'd' && AcolOff());
    return fit && Raise(f, '4');
}

bool RaiseAfterPartnersJumpOvercall(TkOutDblFrame& f)
{
    if (!PartnerIsIntervener() || f.PartnerLen < 3 || !ContractAt('2') || !DoubledWithLhoPassed() ||
        f.LongLen >= 6 || SecondSuitChar() != 'b' || !MajorOrNotrump(f.PartnerStrain) || !PartnerJumpShifted())
        return false;
    if (AdjPts >= 6) {
        Raise(f, '4');
        MarkSideJumpBid();
        return true;
    }
    return Raise(f, '1');
}

bool PassedHandsOverDoubledOvercall(TkOutDblFrame& f)
{
    if (!PartnerIsIntervener() || !ContractAt('2') || !DoubledWithLhoPassed() || !IsPassedHand() ||
        f.PartnerLen < 4)
        return false;
    const WideChar theirs = OppFirstStrain();
    // Their first bid names the cue bid; without one there is nothing to cue.
    if (HCP >= 10 && NamesABidStrain(theirs)) {
        f.Strain = theirs;
        SetSideCallFlag();
        ConsultManualIfOn();
    } else {
        f.Strain = f.PartnerStrain;
    }
    SetSideAgreedSuit(f.PartnerStrain);
    f.Decided = true;
    Auction.NewLevel = '1';
    return true;
}

bool PassWithShortFitAsPassedHands(TkOutDblFrame& f)
{
    if (TotalPts >= 15 || !DoubledWithLhoPassed() || !IsPassedHand() || f.LongLen >= 6 || SecondSuitChar() != 'b')
        return false;
    const bool shortFit = (Minor(f.PartnerStrain) && f.PartnerLen < 5) || (MajorOrNotrump(f.PartnerStrain) && f.PartnerLen < 4);
    if (!shortFit) return false;
    if (IsBetween(HCP, 6, 9) && f.PartnerLen == 3 && CurSuitRank(1) >= kQueen && AcolOff()) return false;
    return PassHere(f);
}

bool LongAgreedSuitOverDouble(TkOutDblFrame& f)
{
    if (!AgreedSuitDoubled(f) || !ContractBelow('4') || !IsBlankLetter(OppOvercaller())) return false;
    if (!(f.PartnerLen >= 7 || (f.PartnerLen == 6 && Minor(f.Agreed)))) return false;
    return BidAt(f, Minor(f.Agreed) && f.PartnerLen >= 7 ? '5' : '4', f.Agreed);
}

bool StrongRebidOfAgreedSuit(TkOutDblFrame& f)
{
    if (!AgreedSuitDoubled(f) || !ContractAt('2') || AdjPts < 16 || f.LongLen < 6 || ContractStrain() > f.Agreed ||
        !LhoIsPassedHand())
        return false;
    return Bid(f, f.Agreed);
}

bool PassAgreedSuitDoubledAtTwo(TkOutDblFrame& f)
{
    if (!AgreedSuitDoubled(f) || !ContractAt('2') || AdjPts >= 19) return false;
    return PassHere(f);
}

bool PassAgreedSuitDoubledAtGame(TkOutDblFrame& f)
{
    if (!AgreedSuitDoubled(f) || ContractBelow('4') || AdjPts >= 19) return false;
    return PassHere(f);
}

// The level of the general raise: a jump with ten points over a negative
// double of partner's overcall, a preemptive jump with four trumps and no
// overcall, game for the strong intervener among passed hands, and no jump
// with a void under 13 points.
void AdjustGeneralRaise(const TkOutDblFrame& f)
{
    const bool neg = !IsBlankLetter(NegDoubler);
    if (AdjPts >= 10 && ContractAtOneLevel() && neg && PartnerOvercalled()) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (AdjPts < 10 && f.PartnerLen >= 4 && ContractAtOneLevel() && !neg && SideHasNoOvercaller()) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (AdjPts >= 15 && ContractAtOneLevel() && BidderIsIntervener() && f.PartnerLen >= 4 && !neg &&
               SideHasNoOvercaller() && PartnerIsPassedHand() && LhoIsPassedHand() && RhoIsPassedHand()) {
        Auction.NewLevel = '4';
        ClearSideJumpBid();
    } else if (HCP < 13 && SideJumpBid() && HasVoid()) {
        Auction.NewLevel = '1';
        ClearSideJumpBid();
    }
}

bool GeneralRaiseOfPartnersMajor(TkOutDblFrame& f)
{
    if (AdjPts < 6 || f.PartnerLen < 3 || !MajorOrNotrump(f.PartnerStrain) || !(AcolOff() || f.PartnerLen >= 4))
        return false;
    RaisePartnerSuit(f);
    AdjustGeneralRaise(f);
    return true;
}

const RuleOf<TkOutDblFrame> kRules[] = {
    PreemptiveRaiseOfOvercall,   PassOverDoubledOvercall,        LimitRaiseTwoNotrump,
    EqualLongSuitOverTheirDouble, RedoubleTheirDouble,           NotrumpRebidOverTheirDouble,
    GameRaiseNotVulnerable,      RaiseAfterPartnersJumpOvercall, PassedHandsOverDoubledOvercall,
    PassWithShortFitAsPassedHands, LongAgreedSuitOverDouble,     StrongRebidOfAgreedSuit,
    PassAgreedSuitDoubledAtTwo,  PassAgreedSuitDoubledAtGame,    GeneralRaiseOfPartnersMajor,
};

} // namespace

void TraditionalTkOutAnswers(TkOutDblFrame& f) { RunWhileOpen(f, TkOutDblOpen, kRules); }

} // namespace kestrix
