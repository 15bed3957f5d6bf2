// The continuation's limit-raise structure (a jump shift with a void and
// three aces, the cue bid of a one-level overcall, the raise routine), the
// passed hand's raise under Drury, and the raises, cue bids, notrump and long
// suits over an opposing three- or four-level bid or weak jump overcall.
// Most rules make the call themselves and end the continuation.
#include "bidding/common/preemptive_bid.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "core/alert_flags.h"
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

using namespace continuation;

using Rule = RuleOf<ContinuationFrame>;

bool WeakJumpOvercallMade() { return WeakJumpOvercaller != ' '; }

// The call chosen is entered now and the continuation ends.
bool MakeAndEnd(ContinuationFrame& f, bool saveLastBid)
{
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    if (saveLastBid) SaveLastBid();
    f.Done = true;
    f.CallMade = true;
    f.Ended = true;
    return true;
}

// Their first bid at three, or at four below the strain given.
bool ThreeOrFourBelow(const ContinuationFrame& f, WideChar strain)
{
    return f.OppFirst.Level == '3' || (f.OppFirst.Level == '4' && strain > f.OppFirst.Strain);
}

bool LimitRaiseHand(const ContinuationFrame& f)
{
    if (!IsConvOn("LmtRF") || IsPassedHand() || f.SideLast.Strain < 'h' || f.OppFirst.Level >= '3' || ContractLevelChar() >= '3') return false;
    if (!(HCP >= 10 || (TotalPts == 10 && f.LongSuitLen >= 5)) || HCP > 12) return false;
    if (f.Len >= 4) return true;
    return f.OppLastSuitCh != ' ' && HandRank(CurSuit, 1) >= kJack && f.Len == 3 && !IsConvOn("ACOLF") &&
           (HasSingleton() || HasVoid());
}

bool LimitRaiseStructure(ContinuationFrame& f)
{
    if (!LimitRaiseHand(f)) return false;
    const WideChar biddable = NewBiddableSuit();
    if (HasVoid() && CountAces() >= 3 && f.Len >= 5 && HandRank(CurSuit, 1) == kAce && HandRank(CurSuit, 2) >= kTen &&
        !IsConvOn("SplinterF") && !IsConvOn("Jacoby2NT") && biddable != 'b') {
        f.Strain = biddable;
        SetLevelAboveContract(f.Strain >= f.SideLast.Strain ? 1 : 2);
        MarkJumpShift(f.Strain);
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
    } else if (f.OppLastSuitCh != ' ' && f.OppFirst.Level == '1' && !(!IsConvOn("TwoWeakBidF") && Prefs.Basic) &&
               (f.Len >= 4 || (f.Len == 3 && HandRank(CurSuit, 1) >= kQueen))) {
        f.Strain = f.OppLastSuitCh;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideAgreedSuit(f.SideLast.Strain);
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
        if (Prefs.ALmtR) LimitRaiseAlert = true;
    } else if (LosingTricksX2() < 18) {
        RaiseOrNTOverTakeoutDouble(f.Strain);
    }
    // A strain left by an earlier rule that made no call is no call: the
    // continuation ends only when this rule entered one.
    if (f.Strain == 'b' || !CallAlreadyMade()) return false;
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool PassedHandDruryRaise(ContinuationFrame& f)
{
    if (!IsConvOn("LmtRF") || HCP >= 10 || f.Len < 5 || ContractLevelChar() != '1' || f.SideLast.Strain < 'h' || f.OppFirst.By != ' ')
        return false;
    if (!IsConvOn("DruryF") || LetterToSeat(f.SideFirst.By) == Auction.Dealer || !RhoIsPassedHand() || !LhoIsPassedHand())
        return false;
    if (!IsPassedHand() || PartnerIsPassedHand()) return false;
    RaiseOrNTOverTakeoutDouble(f.Strain);
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool SevenCardSuitSecondTry(ContinuationFrame& f)
{
    if (TotalPts < 10 || !IsBidLevel(f.SideLast.Level) || f.OppFirst.Level < '3' || f.OppFirst.Strain == 't' ||
        f.LongSuitLen < 7)
        return false;
    const i32 ls = f.LongSuitNo;
    if (!(HandRank(ls, 2) >= kJack || (HandRank(ls, 1) >= kJack && HandRank(ls, 2) == kTen && HandRank(ls, 3) == kNine))) return false;
    bool preempted = false;
    PreemptiveBid(false, f.Strain, f.Done, preempted);
    if (!f.Done) return false;
    if (Auction.LastBid.Level >= '3') {
        Auction.NewLevel = '1';
        PreemptBidder = ' ';
    }
    return MakeAndEnd(f, true);
}

bool RaiseAgainstIntermediateJumps(ContinuationFrame& f)
{
    if (f.SideLast.Strain < 'h' || OppOvercaller() == ' ' || AdjPts < 16 || f.Len < 3 || f.OppFirst.Level < '3') return false;
    if (!IsEnemyConvOn("int_OvercallF") || f.LongSuitLen >= 7 || f.LongSuitNo < 3) return false;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    Auction.NewLevel = '1';
    f.Done = true;
    return true;
}

bool NewSuitOrCueOverThreeLevel(ContinuationFrame& f)
{
    if (f.SideLast.Strain < 'h' || f.OppFirst.Level != '3' || AdjPts < 16 || f.Len < 3) return false;
    const bool goodLongSuit = f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 1) >= kJack;
    if (!((goodLongSuit && f.LongSuitCh > f.OppFirst.Strain) || NewBiddableSuit() > f.OppFirst.Strain)) return false;
    Auction.NewLevel = '1';
    if (f.Len < 5) {
        f.Strain = goodLongSuit ? f.LongSuitCh : NewBiddableSuit();
    } else {
        f.Strain = f.OppFirst.Strain;
        SetSideCallFlag();
        SetSideFlag(true);
        SetSideAgreedSuit(f.SideLast.Strain);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    f.Done = true;
    if (f.Strain == f.SideFirst.Strain) SetSideAgreedSuit(f.Strain);
    return MakeAndEnd(f, true);
}

bool RaiseOverThreeOrFourLevel(ContinuationFrame& f)
{
    if (f.SideLast.Strain < 'h' || WeakJumpOvercallMade() || (f.OppFirst.Level != '3' && f.OppFirst.Level != '4') ||
        AdjPts < 10)
        return false;
    if (!(f.Len >= 4 || (f.Len == 3 && TotalPts >= 10))) return false;
    const bool toGame = ContractLevelChar() == '3' && !IsPartnerLetter(Auction.Contract.By) &&
                        (f.Len >= 4 || (ContractStrain() < f.SideLast.Strain && AdjPts >= 13)) &&
                        !(OppJumpShifted() && IsEnemyConvOn("int_OvercallF"));
    Auction.NewLevel = toGame ? '4' : '1';
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    return MakeAndEnd(f, true);
}

bool CueOverWeakJumpOvercall(ContinuationFrame& f)
{
    if (IsSideVul() || IsOppVul() || !LhoIsPassedHand() || f.SideLast.Strain < 'h' || !WeakJumpOvercallMade()) return false;
    if (!ThreeOrFourBelow(f, f.SideLast.Strain) || AdjPts < 13 || f.Len < 3 || HasFirmStopper(true)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.OppLastSuitCh;
    SetSideAgreedSuit(f.SideLast.Strain);
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SaveLastBid();
    SetSideCallFlag();
    SetSideFlag(true);
    f.Done = true;
    f.CallMade = true;
    f.Ended = true;
    return true;
}

bool RaiseOverWeakJumpOvercall(ContinuationFrame& f)
{
    if (f.SideLast.Strain < 'h' || !WeakJumpOvercallMade() || !ThreeOrFourBelow(f, f.SideLast.Strain)) return false;
    if (AdjPts < 10 || AdjPts >= 19 || f.Len < 3) return false;
    const bool toGame = (AdjPts >= 13 && ContractLevelChar() < '4') || (HCP >= 5 && HCP < 10 && f.Len >= 4 && HasSingleton());
    Auction.NewLevel = toGame ? '4' : '1';
    f.Strain = f.SideLast.Strain;
    f.Done = true;
    SetSideAgreedSuit(f.Strain);
    if (AdjPts < 13 && ContractLevelChar() < '4') {
        SpecialCallF = true;
        LevelFixedF = true;
    }
    return true;
}

bool NotrumpOverWeakJumpOvercall(ContinuationFrame& f)
{
    if (!WeakJumpOvercallMade() || f.OppFirst.Level != '3' || HCP < 12 || ContractLevelChar() != '3' || !HasFirmStopper(true) ||
        CountStoppedSuits(false) < 2)
        return false;
    Auction.NewLevel = '1';
    f.Strain = 't';
    f.Done = true;
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool LongSuitOverWeakJumpOvercall(ContinuationFrame& f)
{
    if (!WeakJumpOvercallMade() || !ThreeOrFourBelow(f, f.LongSuitCh) || f.Len >= 3 || HCP < 15 || f.LongSuitLen < 6)
        return false;
    if (HandRank(f.LongSuitNo, 1) < kQueen || HandRank(f.LongSuitNo, 2) < kTen || !StopsOppSuit(true)) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

} // namespace

void LimitRaisesAndRaisesOverPreempts(ContinuationFrame& f)
{
    static const Rule kRules[] = {
        LimitRaiseStructure,        PassedHandDruryRaise,      SevenCardSuitSecondTry,
        RaiseAgainstIntermediateJumps, NewSuitOrCueOverThreeLevel, RaiseOverThreeOrFourLevel,
        CueOverWeakJumpOvercall,    RaiseOverWeakJumpOvercall,  NotrumpOverWeakJumpOvercall,
        LongSuitOverWeakJumpOvercall,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix
