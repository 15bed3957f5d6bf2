// The long-suit rules of the continuation's competitive block: the long suit
// as the call, its level fixed or marked forcing, an ace ask with a solid
// suit, and the adjustments that withdraw the decision, turn it into a pass
// or hand it to the negative-double rules.
#include "bidding/competitive/entries.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace continuation;

bool IsNewSuit(const ContinuationFrame& f)
{
    return f.Strain != f.OppLastSuitCh && f.Strain != f.SideFirst.Strain && f.Strain != f.OppFirst.Strain;
}
bool ContractNotDoubled() { return Auction.Contract.By != 'D'; }

void FixLevel()
{
    SpecialCallF = true;
    LevelFixedF = true;
}

// Their last suit is the hand's first void or first singleton.
bool ShortInTheirLastSuit(const ContinuationFrame& f)
{
    return f.OppLastSuitCh != ' ' && (SuitOfLength(0) == f.OppLastSuitCh || SuitOfLength(1) == f.OppLastSuitCh);
}

// The long suit headed by the queen or better with the ten or better in the
// given slot.
bool LongSuitQueenTen(const ContinuationFrame& f, i32 slot)
{
    return HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, slot) >= kTen;
}

void SettleOn(ContinuationFrame& f)
{
    f.Done = true;
    f.Settled = true;
}

void ChooseTheLongSuit(ContinuationFrame& f)
{
    f.Strain = f.LongSuitCh;
    const i32 ls = f.LongSuitNo;
    const bool topSuit = LongSuitQuality() + f.LongSuitLen >= 12 && (CountAces() >= 2 || HandRank(ls, 3) == kQueen);
    const bool theirSuits = f.OppFirst.Strain == ' ' || (AtMost(f.OppLastSuitNo, 2) && StopsOppSuit(true));
    if (ContractLevelChar() <= '4' && f.LongSuitLen >= 7 && topSuit && theirSuits && !HasVoid()) {
        StartAceAsk(f.Done, f.Strain);
        return;
    }
    if (f.LongSuitLen < 5 || !IsNewSuit(f) || !(IsMajorStrain(f.Strain) || AdjPts < 13)) return;
    if (ContractLevelChar() == '2' && f.Strain < ContractStrain() &&
        ((IsMinorStrain(f.Strain) && TotalPts < 15) || (IsMajorStrain(f.Strain) && TotalPts < 12)))
        return;
    if (f.OppFirst.Strain == ' ' && f.OppLastSuitCh == ' ' && f.Strain < f.SideFirst.Strain &&
        !(IsConvOn("TwoStrongBidF") && f.SideLast.Level == '2'))
        MarkSideTwoOverOne();
    SettleOn(f);
    const bool shortness = HasVoid() || HasSingleton();
    if (ContractLevelChar() == '3' && f.Strain > ContractStrain() &&
        (TotalPts >= 16 || (TotalPts >= 13 && f.LongSuitLen >= 6 && HandRank(ls, 4) >= kTen) ||
         (TotalPts >= 13 && f.LongSuitLen >= 5 && HandRank(ls, 3) >= kTen && shortness))) {
        FixLevel();
    } else if (HCP >= 10 && HandRank(ls, 3) >= kNine && ShortInTheirLastSuit(f)) {
        FixLevel();
    }
}

bool StrongNewSuitAfterOneBid(ContinuationFrame& f)
{
    if (f.Done || f.SideFirst.Level != '1' || f.LongSuitLen < 5 || !IsNewSuit(f)) return false;
    const bool preempted = f.OppFirst.Level >= '3' || (!OppsOvercalled() && OppOpenedWeakTwo() && f.OppLastSuitCh != 'c');
    if (!preempted || AdjPts < 16 || ContractLevelChar() > '3' || f.Strain == 'b' || !ShortInTheirLastSuit(f)) return false;
    if (IsMinorStrain(f.Strain) && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 3) >= kTen &&
        HandRank(f.LongSuitNo, 2) == kKing && AdjPts >= 17)
        Auction.NewLevel = '5';
    SettleOn(f);
    return true;
}

bool ForcingOverPreempt(ContinuationFrame& f)
{
    if (!f.Done || TotalPts < 12 || !(OppsFirstBidThreePlus() || (f.SideFirst.Level == '1' && f.OppFirst.Level >= '3')))
        return false;
    if (f.LongSuitLen < 5 || !LongSuitQueenTen(f, 2) || IsPassedHand() || f.OppFirst.Level != '3') return false;
    if (f.Strain <= f.OppFirst.Strain || !IsMajorStrain(f.Strain) || f.SideFirst.Strain > 'd') return false;
    f.RaiseMade = true;
    return true;
}

bool ForcingOverWeakJumpOvercall(ContinuationFrame& f)
{
    if (!f.Done || !OppsOvercalled() || WeakJumpOvercaller == ' ') return false;
    if (!(AdjPts >= 15 || (AdjPts >= 12 && f.Strain > f.OppLastSuitCh)) || f.LongSuitLen < 6 || !LongSuitQueenTen(f, 2))
        return false;
    f.RaiseMade = true;
    return true;
}

bool LowerNewSuitAtThree(ContinuationFrame& f)
{
    if (f.Done || ContractLevelChar() != '3' || f.Strain == 'b' || f.Strain >= ContractStrain() || !OppsOvercalled() || !IsNewSuit(f)) return false;
    if (AdjPts < 16 || f.LongSuitLen < 5 || !LongSuitQueenTen(f, 3)) return false;
    FixLevel();
    SettleOn(f);
    return true;
}

bool HigherNewSuitAtThree(ContinuationFrame& f)
{
    if (!f.Done || ContractLevelChar() != '3' || f.Strain == 'b' || f.Strain <= ContractStrain() || !OppsOvercalled() || !IsNewSuit(f)) return false;
    const bool goodSuit = AdjPts >= 10 && f.LongSuitLen >= 6 && LongSuitQuality() + f.LongSuitLen >= 9;
    const bool overIntermediateJump = HCP >= 13 && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 1) == kAce &&
                                      f.OppLastSuitCh < 'h' && f.LongSuitNo < 3 && f.SideLast.Strain < 'h' &&
                                      OppJumpShifted() && IsEnemyConvOn("int_OvercallF");
    if (!goodSuit && !overIntermediateJump) return false;
    FixLevel();
    return true;
}

bool PartnersMinorAgainAtThree(ContinuationFrame& f)
{
    if (f.Done || ContractLevelChar() != '3' || f.SideFirst.Strain >= 'h' || f.Strain == 'b' || f.Strain >= ContractStrain() || !OppsOvercalled())
        return false;
    if (f.Strain == f.OppLastSuitCh || f.OppLastSuitCh >= 'h' || f.Strain != f.SideFirst.Strain ||
        f.Strain == f.OppFirst.Strain)
        return false;
    const i32 ls = f.LongSuitNo;
    if (AdjPts < 13 || f.LongSuitLen < 5 || HandRank(ls, 1) < kQueen || (HandRank(ls, 3) < kTen && HandRank(ls, 4) < kEight)) return false;
    if (SpadeLen >= 4 && HeartLen >= 4) return false;
    FixLevel();
    SettleOn(f);
    return true;
}

// Adjusts a decision taken above; returns true when the continuation ends.
bool AdjustTheDecision(ContinuationFrame& f)
{
    if (!f.Done) return false;
    const bool partnersContract = IsPartnerLetter(Auction.Contract.By);
    if (ContractLevelChar() >= '3' && AdjPts < 13 && SideOvercaller() == PartnerLetter() && !partnersContract && ContractNotDoubled() &&
        f.OppFirst.Level == '1') {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    if (IsConvOn("NegDblF") && ContractLevelChar() == '1' && HCP >= 6 && OppsOvercalled() && !partnersContract &&
        ContractNotDoubled() && f.OppFirst.Strain == 'h' && SpadeLen == 4 && !IsPassedHand() && !PartnerIsPassedHand())
        ConsiderNegativeDouble(f.Done);
    return false;
}

} // namespace

void CompetitiveLongSuitRules(ContinuationFrame& f)
{
    CurSuit = f.LongSuitNo;
    if (CurSuitHCP() >= 2) {
        ChooseTheLongSuit(f);
        const bool toUnbidSuits = StrongNewSuitAfterOneBid(f) || ForcingOverPreempt(f) ||
                                  ForcingOverWeakJumpOvercall(f) || LowerNewSuitAtThree(f) ||
                                  HigherNewSuitAtThree(f) || PartnersMinorAgainAtThree(f);
        if (!toUnbidSuits && AdjustTheDecision(f)) return;
    }
    CompetitiveUnbidSuitRules(f);
}

} // namespace kestrix
