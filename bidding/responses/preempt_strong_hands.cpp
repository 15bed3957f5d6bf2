#include "bidding/responses/preempt_strong_hands.h"

#include "bidding/common/auction_readings.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

struct PreemptFrame {
    bool& Done;
    bool& PreemptAlt;
    WideChar& Strain;
    i32 LongSuitNo = 0, LongSuitLen = 0;
    WideChar LongSuitCh = 't';
    WideChar OppLastSuitCh = ' ';
    TCallRec OppFirst{}, OppSecond{}, SideLast{};
};

bool Balanced() { return Shape5332() || Is4432() || Shape4333(); }

bool Decide(PreemptFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

// The doubles of these rules: never a second call of the turn, and never of
// a contract the side holds.
bool MayDouble() { return !CallAlreadyMade() && NotOurSidesContract(); }

bool PenaltyDouble(PreemptFrame& f)
{
    if (!MayDouble()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Done = true;
    return true;
}

bool TakeoutDouble(PreemptFrame& f)
{
    if (!MayDouble()) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    f.Done = true;
    return true;
}

bool MajorOverWeakDiamonds(PreemptFrame& f)
{
    if (f.Done || ContractLevelChar() < '3' || HCP < 19 || !NotOurSidesContract() || !OppOpenedWeakTwo() || f.OppFirst.Strain != 'd') return false;
    if (!(SpadeLen >= 5 || HeartLen >= 5)) return false;
    const i32 ofs = OppFirstBidSuit();
    if (!(HandSuitLen(ofs) == 0 || (HandSuitLen(ofs) == 1 && !HasSingletonKQJ()))) return false;
    return Decide(f, SpadeLen >= 5 ? 's' : 'h');
}

bool DoubleAtFourLevel(PreemptFrame& f)
{
    if (f.Done || ContractLevelChar() < '4' || HCP < 19 || !NotOurSidesContract() || ContractByLetter() == 'Z' || !StopsOppSuit(false)) return false;
    if (!(TotalPts < 19 || f.LongSuitLen < 6)) return false;
    return PenaltyDouble(f);
}

bool TakeoutDoubleOfPreempt(PreemptFrame& f)
{
    if (ContractLevelChar() > '3' || !OppsFirstBidThreePlus() || !StopsOppSuit(false) || PartnerLastCallStrain() != 'b') return false;
    if (LhoHasPassed() || TotalPts < 19) return false;
    return TakeoutDouble(f);
}

bool NotrumpWith22(PreemptFrame& f)
{
    if (CallAlreadyMade() || !StopsOppSuit(false)) return false;
    if (!((TotalPts >= 22 && Balanced()) || (TotalPts == 21 && Shape4333()))) return false;
    Decide(f, 't');
    if (ContractLevelChar() < '3' && PartnerLastCallStrain() == 'b') {
        SetLevelAboveContract(1);
        MarkJumpShift('t');
    }
    return true;
}

bool CueBidWithVoid(PreemptFrame& f)
{
    if (f.Done || HCP < 23 || f.LongSuitNo == 0 || !HasVoid()) return false;
    Decide(f, f.OppLastSuitCh);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    LevelFixedF = true;
    return true;
}

bool LongSuitWith19(PreemptFrame& f)
{
    if (f.Done || TotalPts < 19 || f.LongSuitNo == 0 || LhoHasPassed()) return false;
    Decide(f, f.LongSuitCh);
    const bool voidInTheirs = StrainLen(f.OppLastSuitCh) == 0 && IsSuitStrain(f.OppLastSuitCh);
    const bool major = IsMajorStrain(f.Strain);
    if (ContractLevelChar() < '4' && AdjPts >= 22 && major && f.OppFirst.Strain > 'c' && OppOpenedWeakTwo() && voidInTheirs) {
        Auction.NewLevel = '4';
    } else if (ContractLevelChar() < '4' && AdjPts >= 25 && major && f.LongSuitLen >= 7 &&
               LongSuitQuality() + f.LongSuitLen >= 10 && !OppOpenedWeakTwo()) {
        Auction.NewLevel = '4';
    } else if (ContractLevelChar() == '3' && ContractStrain() == 's' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && AdjPts < 21 &&
               PartnerIsPassedHand()) {
        f.Strain = 'b';
        PassChosenF = true;
    } else if (ContractLevelChar() <= '5' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && AdjPts >= 28 && !OppsFirstBidStrongTwo() &&
               OppOpenedWeakTwo() && voidInTheirs && CountAces() == 3) {
        Auction.NewLevel = '6';
    } else if (ContractLevelChar() < '4' && HCP >= 19 && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() &&
               (StrainLen(f.OppLastSuitCh) <= 1 && IsSuitStrain(f.OppLastSuitCh)) &&
               HandRank(OppFirstBidSuit(), 1) == kAce && MayDouble()) {
        f.Strain = 'b';
        TakeoutDouble(f);
    } else if (ContractLevelChar() >= '4' && HCP >= 20 && NotOurSidesContract() && ContractByLetter() != 'D' && ContractByLetter() != 'Z' && MayDouble()) {
        f.Strain = 'b';
        PenaltyDouble(f);
    } else if (ContractLevelChar() >= '4' && f.LongSuitNo > 0 && LongSuitQuality() + f.LongSuitLen < 11) {
        f.Strain = 'b';
        PassChosenF = true;
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool DoubleWithBalancedTwenty(PreemptFrame& f)
{
    if (ContractLevelChar() < '3' || !StopsOppSuit(false) || !StopsOppSuit(true) || HCP < 20 || HCP > 24 || !IsBalanced()) return false;
    if (ContractByLetter() == 'D' || ContractByLetter() == 'Z' || !NotOurSidesContract()) return false;
    return PenaltyDouble(f);
}

bool NotrumpWith19(PreemptFrame& f)
{
    if (CallAlreadyMade() || !StopsOppSuit(false) || !StopsOppSuit(true)) return false;
    if (!((TotalPts >= 19 && Balanced()) || (TotalPts == 18 && Shape4333()))) return false;
    Auction.NewLevel = '1';
    return Decide(f, 't');
}

bool GoodSuitAfterLhoPassed(PreemptFrame& f)
{
    if (f.Done || TotalPts < 16 || LosingTricksX2() > 10 || f.LongSuitNo == 0 || !LhoHasPassed()) return false;
    Auction.NewLevel = '1';
    return Decide(f, f.LongSuitCh);
}

bool GoodSuitWith21(PreemptFrame& f)
{
    if (f.Done || TotalPts < 21 || LosingTricksX2() > 10 || f.LongSuitNo == 0 || LhoHasPassed()) return false;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && f.LongSuitCh > ContractStrain()))) return false;
    Auction.NewLevel = '1';
    return Decide(f, f.LongSuitCh);
}

bool PreemptWithSevenCards(PreemptFrame& f)
{
    if (f.Done || f.LongSuitLen < 7 || HandRank(f.LongSuitNo, 2) < kJack) return false;
    PreemptiveBid(false, f.Strain, f.Done, f.PreemptAlt);
    return f.Done;
}

bool FiveCardSuitAtLowLevel(PreemptFrame& f)
{
    if (f.Done || !NotOurSidesContract() || ContractLevelChar() > '2' || f.LongSuitNo == 0 || HandSuitLen(f.LongSuitNo) < 5 ||
        f.OppSecond.Strain == f.LongSuitCh)
        return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    if (TotalPts >= 19) {
        SetJumpShiftLevel(f.Strain);
        f.Done = true;
    } else if (f.Strain > f.OppLastSuitCh && f.Strain != f.OppFirst.Strain) {
        f.Done = true;
    }
    return f.Done;
}

bool BothMajorsAndVoid(PreemptFrame& f, i32 shortPoints)
{
    if (f.Done || f.OppLastSuitCh > 'd' || SpadeLen < 4 || HeartLen < 4 || ContractLevelChar() > '3' || ContractByLetter() == BidLetter) return false;
    if (HCPWithShortPts() < shortPoints || SideOpenedWeakTwo() || CountStoppedSuits(true) < 3) return false;
    return TakeoutDouble(f);
}

bool TakeoutDoubleWithMajors(PreemptFrame& f)
{
    if (f.LongSuitLen >= 6 || StrainLen(f.OppLastSuitCh) != 0 || !IsSuitStrain(f.OppLastSuitCh)) return false;
    return BothMajorsAndVoid(f, 18);
}

bool LongSuitWith16(PreemptFrame& f)
{
    if (f.Done || f.LongSuitNo <= 0 || TotalPts < 16 || !(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && f.LongSuitCh > ContractStrain())) ||
        ContractByLetter() == BidLetter)
        return false;
    Auction.NewLevel = '1';
    return Decide(f, f.LongSuitCh);
}

bool TakeoutDoubleWithUnpassedPartner(PreemptFrame& f)
{
    if (!Prefs.Advanced || f.Done || PartnerIsPassedHand() || OppAgreedSuit() == 'b' || TotalPts < 16 || ContractLevelChar() > '3' ||
        ContractByLetter() == BidLetter)
        return false;
    return TakeoutDouble(f);
}

bool PenaltyDoubleWithPassedPartner(PreemptFrame& f)
{
    if (f.Done || !PartnerIsPassedHand() || ContractLevelChar() < '4' || OppAgreedSuit() == 'b' || ContractByLetter() == BidLetter) return false;
    if (!(HCP >= 19 || (HCP >= 16 && HCP <= 18 && f.SideLast.By == PartnerLetter()))) return false;
    return PenaltyDouble(f);
}

bool TakeoutDoubleWith22(PreemptFrame& f) { return BothMajorsAndVoid(f, 22); }

} // namespace

void StrongHandOverOppPreempt(bool& done, bool& preemptAlt, WideChar& strain)
{
    PreemptFrame f{done, preemptAlt, strain};
    f.LongSuitNo = LongestSuit();
    f.LongSuitLen = LongestSuitLen();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    f.OppLastSuitCh = OppLastSuit();
    OppFirstBid(f.OppFirst);
    OppSecondBid(f.OppSecond);
    SideLastCall(f.SideLast);
    using Rule = RuleOf<PreemptFrame>;
    static const Rule kRules[] = {
        MajorOverWeakDiamonds, DoubleAtFourLevel, TakeoutDoubleOfPreempt, NotrumpWith22, CueBidWithVoid,
        LongSuitWith19, DoubleWithBalancedTwenty, NotrumpWith19, GoodSuitAfterLhoPassed, GoodSuitWith21,
        PreemptWithSevenCards, FiveCardSuitAtLowLevel, TakeoutDoubleWithMajors, LongSuitWith16,
        TakeoutDoubleWithUnpassedPartner, PenaltyDoubleWithPassedPartner, TakeoutDoubleWith22,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
}

} // namespace kestrix
