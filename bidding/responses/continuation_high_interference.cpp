// The continuation's rules for a passed hand with a good hand, for the
// opponents' three- and four-level bids (new suits, penalty doubles, four
// spades, pre-emptive jumps), for partner's opening doubled for take-out,
// and for weak raises to game. Several rules make the call themselves.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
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

using Rule = RuleOf<ContinuationFrame>;

// Neither partner nor the seat overcalled for the side.
bool NoSideOvercaller() { return SideOvercaller() != PartnerLetter() && SideOvercaller() != BidLetter; }

bool Decide(ContinuationFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool PassedHandWithThirteen(ContinuationFrame& f)
{
    if (!IsPassedHand() || TotalPts < 13) return false;
    const i32 sideSuit = SideFirstBidSuit();
    const bool goodSupport = (f.Len >= 4 && HandRank(CurSuit, 1) >= kKing && HandRank(CurSuit, 2) >= kQueen) ||
                             (f.Len >= 5 && HandRank(CurSuit, 1) >= kKing);
    if (!goodSupport && !(f.LongSuitNo != sideSuit && f.LongSuitLen >= 6 && ContractLevelChar() < '3')) return true;
    if (f.LongSuitNo > 0 && f.LongSuitNo != sideSuit && f.LongSuitLen >= 6 && ContractLevelChar() == '2' && ContractStrain() > f.LongSuitCh &&
        TotalPts < 15)
        return Decide(f, '1', f.LongSuitCh);
    BidLongSuitJumpOrNew(f.Done, f.Strain);
    if (f.Done) SetSideCallFlag();
    return true;
}

bool NewSuitOverThreeLevelPreempt(ContinuationFrame& f)
{
    if (IsConvOn("NegDblF") || f.OppFirst.Level != '3' || ContractLevelChar() != '3' || f.OppLastSuitCh == ' ' || !NoSideOvercaller() ||
        TotalPts < 16)
        return false;
    if (f.SideFirst.Strain >= 'h' && AdjPts >= 19 && (f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")))) return true;
    if (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 2) >= kJack && !IsConvOn("ACOLF")) return Decide(f, '1', f.LongSuitCh);
    return false;
}

bool OpenersPenaltyDoubleAtFour(ContinuationFrame& f)
{
    const WideChar by = Auction.Contract.By;
    if (!((f.OppFirst.Level == '3' && TotalPts >= 16) || (f.OppFirst.Level == '4' && TotalPts >= 19))) return false;
    if (f.SideFirst.By != BidLetter || ContractLevelChar() != '4' || by == BidLetter || IsPartnerLetter(by) || !NoSideOvercaller()) return false;
    if (DefensiveTricks() < 4 || !(OppAgreedSuit() == 'b' || StopsOppSuit(true))) return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool FourSpadesOverFourLevelOpening(ContinuationFrame& f)
{
    if (!Prefs.Advanced || !IsPartnerLetter(f.SideFirst.By) || f.OppFirst.Level != '4' || f.OppLastSuitCh == ' ') return false;
    const bool controlled =
        (StopsOppSuit(true) && !Holds(f.OppLastSuitNo, 3)) || (IsSuit(f.OppLastSuitNo) && !Holds(f.OppLastSuitNo, 1));
    if (!controlled || !NoSideOvercaller() || AdjPts < 10) return false;
    const bool overHearts = f.OppLastSuitCh == 'h' && (SpadeLen >= 4 || (SpadeLen == 3 && HandRank(kSpades, 1) >= kJack));
    const bool overMinor = (f.OppLastSuitCh == 'c' || f.OppLastSuitCh == 'd') && SpadeLen >= 4 && HeartLen >= 4;
    if (!overHearts && !overMinor) return false;
    Decide(f, '1', 's');
    if (f.SideFirst.Strain == 's') SetSideAgreedSuit('s');
    return true;
}

bool PenaltyDoubleOfThreeLevelPreempt(ContinuationFrame& f)
{
    if (!Prefs.Advanced || IsConvOn("NegDblF") || f.Len >= 4 || Auction.Contract.By == 'Z' || f.OppFirst.Level != '3') return false;
    if (f.OppLastSuitCh == ' ' || !NoSideOvercaller() || HCP < 8 || TotalPts > 12) return false;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool NegativeDoubleAfterPartnersOpening(ContinuationFrame& f)
{
    if (!IsConvOn("NegDblF") || !Prefs.Advanced || ContractLevelChar() >= '3' || !IsPartnerLetter(f.SideFirst.By) || f.OppLastSuitCh == ' ')
        return false;
    if (OppOvercaller() == ' ' || IsGameReached() || TotalPts < 12 || TotalPts > 15) return false;
    if (f.LongSuitNo == 0 && TopOfEqualLongSuits() == '0') return false;
    ConsiderNegativeDouble(f.Done);
    return true;
}

bool RaiseAfterTakeoutDoubleOfPartner(ContinuationFrame& f)
{
    if (!IsPartnerLetter(DbledCall.By) || DbledCall.Strain != f.SideFirst.Strain) return false;
    if (!(f.Len >= 3 || (f.Len == 2 && f.SideFirst.Strain >= 'h'))) return false;
    Decide(f, '1', f.SideLast.Strain);
    if (AdjPts >= 13 && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && f.Strain > ContractStrain()))) {
        MarkSideJumpBid();
        Auction.NewLevel = '4';
    }
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool JumpRaiseWithoutLimitRaises(ContinuationFrame& f)
{
    if (IsConvOn("LmtRF") || f.Len < 4 || f.OppLastSuitCh == ' ' || TotalPts < 13 || TotalPts > 15 ||
        f.SideLast.Strain <= 'd')
        return false;
    Decide(f, '3', f.SideLast.Strain);
    if (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < f.Strain)) MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool OverTheirFourLevelMajor(ContinuationFrame& f)
{
    if (f.SideLast.Strain < 'h' || SideOvercaller() != ' ' || f.SideLast.Level != '1' || TotalPts < 9) return false;
    if (f.OppFirst.Level != '4' || f.OppFirst.Strain <= 'd') return false;
    PenaltyDoubleOrBidOverOpp(f.Len);
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool SevenCardSuitOverPreempt(ContinuationFrame& f)
{
    if (TotalPts < 10 || !IsBidLevel(f.SideLast.Level) || f.OppFirst.Level < '3' || !IsBidLevel(f.OppFirst.Level) ||
        f.OppFirst.Strain == 't' || f.LongSuitLen < 7)
        return false;
    const i32 ls = f.LongSuitNo;
    if (HandRank(ls, 2) >= kJack || (HandRank(ls, 1) >= kJack && HandRank(ls, 2) == kTen && HandRank(ls, 3) == kNine)) {
        bool preempted = false;
        PreemptiveBid(false, f.Strain, f.Done, preempted);
    }
    if (!f.Done && Auction.LastBid.Level == '3' && HandRank(ls, 2) >= kJack && OppOvercaller() != ' ' &&
        (HCP >= 10 || LosingTricksX2() <= 18)) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
    }
    if (!f.Done) return false;
    if (Auction.LastBid.Level >= '3') {
        Auction.NewLevel = '1';
        PreemptBidder = ' ';
    }
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool WeakRaiseToGame(ContinuationFrame& f)
{
    if (!Prefs.Advanced || IsPassedHand() || (f.SideLast.Strain != 'h' && f.SideLast.Strain != 's')) return false;
    const bool goodSuit = HandRank(CurSuit, 2) >= kTen || (HandRank(CurSuit, 1) >= kJack && HandRank(CurSuit, 4) >= kSeven);
    if (!goodSuit || HCP >= 11 || f.OppFirst.Level >= '3' || ContractLevelChar() >= '3' || TotalPts < 12) return false;
    if (!(f.Len >= 7 || (f.Len == 6 && !IsConvOn("ACOLF"))) || HasSingleton() || HasVoid()) return false;
    Decide(f, '4', f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

} // namespace

void PassedHandsAndHighInterference(ContinuationFrame& f)
{
    static const Rule kRules[] = {
        PassedHandWithThirteen,         NewSuitOverThreeLevelPreempt,     OpenersPenaltyDoubleAtFour,
        FourSpadesOverFourLevelOpening, PenaltyDoubleOfThreeLevelPreempt, NegativeDoubleAfterPartnersOpening,
        RaiseAfterTakeoutDoubleOfPartner, JumpRaiseWithoutLimitRaises,    OverTheirFourLevelMajor,
        SevenCardSuitOverPreempt,       WeakRaiseToGame,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix
