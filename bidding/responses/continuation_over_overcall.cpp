// The continuation's answers to partner's opening after an opposing low
// overcall: the penalty double of a notrump overcall, notrump after a weak
// jump overcall, a negative double with both majors, a new long suit, the
// trap pass, the game raise with six trumps, notrump with a stopper, the
// negative-double rules, 3NT with a flat hand, the pre-empt, and the penalty
// double when they compete at four after their unusual 2NT.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/slam_calls.h"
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
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using namespace continuation;

using Rule = RuleOf<ContinuationFrame>;

// Their low suit contract: level two at most, strain spades at most.
bool LowSuitContract() { return ContractLevelChar() <= '2' && ContractStrain() <= 's'; }

bool PenaltyDoubleOfNotrumpOvercall(ContinuationFrame& f)
{
    if (PartnerIsPassedHand() || Auction.Contract.By == 'Z' || SideOvercaller() != ' ' || IsPassedHand()) return false;
    if (TotalPts < 9 || f.OppFirst.Strain != 't' || MadeByBidder(f.SideFirst) || TransferDoneF || OppRound() >= 2)
        return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool NotrumpAfterWeakJumpOvercall(ContinuationFrame& f)
{
    if (!IsConvOn("NegDblF") || !IsEnemyConvOn("weak_OvercallF") || OppOvercaller() == ' ' || !OppJumpShifted()) return false;
    if (ContractLevelChar() != '2' || TotalPts < 10 || TotalPts > 13 || f.Len >= 3 || !StopsOppSuit(true)) return false;
    if (IsNot5422() && !IsBalanced()) return false;
    if (HCP >= 12) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    return DecideContinuation(f, 't');
}

bool NegativeDoubleWithBothMajors(ContinuationFrame& f)
{
    if (f.OppLastSuitCh == ' ' || !IsConvOn("NegDblF") || f.OppFirst.Strain >= 'h' || MadeByBidder(f.SideFirst)) return false;
    if (OppOvercaller() == ' ' || PartnersContract() || ContractLevelChar() > '2' || ContractStrain() > 'd') return false;
    if (TotalPts < 17 || AdjPts < 20 || OppRound() != 1 || f.SideLast.Strain >= 'h') return false;
    if (SpadeLen < 4 || HeartLen < 4 || f.LongSuitLen >= 7 || !AtMost(OppFirstBidSuit(), 1)) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    NegDoubler = BidLetter;
    if (Prefs.ANgDb) NegativeDblAlert = true;
    f.Done = true;
    return true;
}

bool NewLongSuit(ContinuationFrame& f)
{
    if (f.OppLastSuitCh == ' ' || !LowSuitContract() || HCP < 13 || !ShortInPartnersSuit()) return false;
    if (f.LongSuitCh <= f.OppLastSuitCh || f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) < kTen) return false;
    Auction.NewLevel = '1';
    return DecideContinuation(f, f.LongSuitCh);
}

bool TrapPassOfVulnerableOvercall(ContinuationFrame& f)
{
    if (!IsConvOn("NegDblF") || f.OppLastSuitCh == ' ' || !LowSuitContract() || HCP < 8 || f.LongSuitLen < 6 || f.Len <= 0)
        return false;
    if (!IsOppVul() || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain() || !ShortInPartnersSuit()) return false;
    PassChosenF = true;
    return DecideContinuation(f, 'b');
}

bool GameRaiseWithSixTrumps(ContinuationFrame& f)
{
    if (f.Len < 6 || AdjPts < 13 || f.OppLastSuitCh == ' ' || ContractLevelChar() >= '3' || f.OppLastSuitCh == f.SideLast.Strain) return false;
    if (!(f.SideLast.Strain > 'c' || IsConvOn("ACOLF")) || OppOvercaller() == ' ') return false;
    const WideChar first = TwoSuiterLongSuit();
    if (f.SideLast.Strain == 'd' && first != '0' && first < SecondFiveCardSuit()) return false;
    Auction.NewLevel = f.SideLast.Strain == 'd' ? '5' : '4';
    DecideContinuation(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    return true;
}

bool NotrumpOverMajorOvercall(ContinuationFrame& f)
{
    if (f.OppLastSuitCh == ' ' || f.OppFirst.Strain == 't' || MadeByBidder(f.SideFirst) || OppOvercaller() == ' ') return false;
    if (PartnersContract() || ContractLevelChar() > '2' || (ContractStrain() != 'h' && ContractStrain() != 's') || HCP < 6 || OppRound() != 1) return false;
    if (f.SideLast.Strain >= 'h' || !StopsOppSuit(true) || !IsBalanced()) return false;
    if (f.OppFirst.Strain >= 'h' && StrainLen(OtherMajor()) >= 4) return false;
    if (HCP >= 13) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    }
    return DecideContinuation(f, 't');
}

bool NegativeDoubleRules(ContinuationFrame& f)
{
    if (!IsConvOn("NegDblF") || f.OppLastSuitCh == ' ' || f.OppFirst.Strain == 't' || MadeByBidder(f.SideFirst)) return false;
    if (OppOvercaller() == ' ' || PartnersContract() || !LowSuitContract() || HCP < 6 || OppRound() >= 4 ||
        f.SideLast.Strain == 'b')
        return false;
    if (f.OppLastSuitCh == 's' && ContractLevelChar() == '2' && AdjPts < 10 && IsPassedHand() && LhoIsPassedHand()) return false;
    if (ContractLevelChar() == '1' && f.LongSuitLen >= 5) return false;
    if (ContractLevelChar() > '1' && HCP < 9 && f.SideFirst.Strain < 'h' && StrainLen(OtherMajor()) < 5) return false;
    ConsiderNegativeDouble(f.Done);
    return f.Done;
}

bool ThreeNotrumpFlatOverLowOvercall(ContinuationFrame& f)
{
    if (!Prefs.Advanced || f.OppLastSuitCh == ' ' || f.SideFirst.Strain > 'd' || !LowSuitContract()) return false;
    if (f.StopperCount < 2 || !StopsOppSuit(false) || HCP >= 15) return false;
    if (!((Shape4333() && TotalPts >= 12) || (Is4432() && TotalPts >= 13))) return false;
    Auction.NewLevel = '3';
    return DecideContinuation(f, 't');
}

bool PreemptOverPartnersMinor(ContinuationFrame& f)
{
    if (f.SideFirst.Strain >= 'h' || TotalPts < 8 || TotalPts > 12 || f.OppLastSuitCh == ' ' || ContractLevelChar() > '3') return false;
    if (f.LongSuitLen < 7 || HandRank(f.LongSuitNo, 2) < kJack) return false;
    bool preempted = false;
    PreemptiveBid(false, f.Strain, f.Done, preempted);
    return f.Done;
}

bool PenaltyDoubleAfterUnusualNotrump(ContinuationFrame& f)
{
    if (Auction.Contract.By == 'Z' || f.OppFirst.Level != '2' || f.OppFirst.Strain != 't' || OppOvercaller() == ' ') return false;
    if (f.SideFirst.Strain >= 'h' || ContractLevelChar() < '4' || IsPassedHand()) return false;
    const bool values = (HCP >= 7 && IsPartnerLetter(f.SideFirst.By)) || (HCP >= 19 && MadeByBidder(f.SideFirst));
    if (!values || RhoHasPassed() || IsGameReached()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Done = true;
    return true;
}

} // namespace

void AnswersOverAnOvercall(ContinuationFrame& f)
{
    static const Rule kRules[] = {
        PenaltyDoubleOfNotrumpOvercall, NotrumpAfterWeakJumpOvercall, NegativeDoubleWithBothMajors,
        NewLongSuit,                    TrapPassOfVulnerableOvercall, GameRaiseWithSixTrumps,
        NotrumpOverMajorOvercall,       NegativeDoubleRules,          ThreeNotrumpFlatOverLowOvercall,
        PreemptOverPartnersMinor,       PenaltyDoubleAfterUnusualNotrump,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix
