// The corrections of the general responder chooser's call for hands without
// a long suit: they put the call that suits a balanced or three-suited hand
// in place of the chooser's strain or level, add the forcing and alert
// marks, and in a few cases withdraw the decision or ask for a pass. Also
// the rules for the bidder's own first bid, where the chooser is not asked.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/responses/continuation.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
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

// A correction returns true when it leaves the group.
using Rule = RuleOf<ContinuationFrame>;

// The contract was bid by neither partner nor the seat.
bool TheirContract() { return !PartnersContract() && Auction.Contract.By != BidLetter; }
bool FourOrThreeOffAcol(const ContinuationFrame& f) { return f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")); }

bool BidAt(ContinuationFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    return true;
}

// ---- The first corrections.

bool DiamondOpeningAnsweredInClubs(ContinuationFrame& f)
{
    if (!f.Done || f.SideFirst.Strain != 'd' || !TheyMadeNoBid(f) || f.Len != 4 || f.Strain != 'c') return false;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    ClearSideTwoOverOne();
    if (f.SideFirst.Level == '1' && IsConvOn("VelInvMinorR")) {
        if (TotalPts < 10) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    }
    return false;
}

bool TwoNotrumpWithThreeStopped(ContinuationFrame& f)
{
    if (!f.Done || !IsConvOn("ACOLF") || IsNot4432() || CurSuit == 0 || Holds(CurSuit, 3) || ContractLevelChar() != '1' || TheyBidASuit(f)) return false;
    if (f.SideLast.Strain == 't' || HCP < 11 || HCP > 12 || CountStoppedSuits(false) != 3) return false;
    BidAt(f, 't', '2');
    MarkJumpShift('t');
    return true;
}

bool AfterPartnersDoubleAndJumpShift(ContinuationFrame& f)
{
    if (!f.Done || f.Strain >= 'h' || !IsBalanced() || ContractLevelChar() != '2' || f.SideLast.Strain != 't' || !PartnersContract()) return false;
    if (PartnerLetter() != Doubler || !PartnerJumpShifted()) return false;
    if (HCP < 13) {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    f.Strain = 't';
    return true;
}

bool BalancedTwoNotrump(ContinuationFrame& f)
{
    if (!f.Done || !IsBalanced() || ContractLevelChar() > '2' || TheyBidASuit(f) || f.SideLast.Strain <= 'd' || HCP < 13 || HCP >= 16) return false;
    if (f.Len >= 3 || IsConvOn("Jacoby2NT")) return false;
    BidAt(f, 't', '2');
    if (HCP >= 15 && IsConvOn("ACOLF")) {
        Auction.NewLevel = '3';
        return true;
    }
    if (ContractLevelChar() == '1' && ContractStrain() != 't') MarkJumpShift('t');
    return true;
}

bool WeakRaiseOfPartnersMajor(ContinuationFrame& f)
{
    if (!f.Done || !TheyMadeNoBid(f) || ContractLevelChar() != '1' || AdjPts < 5 || AdjPts >= 10 || f.Strain == f.SideFirst.Strain) return false;
    if (f.SideFirst.Strain < 'h' || !FourOrThreeOffAcol(f)) return false;
    Auction.NewLevel = '1';
    if (f.Strain == 't') {
        ClearSideCallFlag();
        if (IsConvOn("Forcing1NTF")) Forcing1NTAlert = false;
    }
    f.Strain = f.SideFirst.Strain;
    ClearSideTwoOverOne();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool SimpleRaiseInsteadOfMinor(ContinuationFrame& f)
{
    if (!f.Done || ContractLevelChar() != '1' || TheyBidASuit(f) || f.Len < 4 || f.Strain > 'd' || f.SideFirst.Strain < 'h' || HCP >= 10 ||
        AdjPts < 6)
        return false;
    BidAt(f, f.SideFirst.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool ReverseDrury(ContinuationFrame& f)
{
    if (f.Len < 3 || ContractLevelChar() != '1' || !IsConvOn("DruryF") || TheyBidASuit(f) || !IsMajorStrain(f.SideLast.Strain)) return false;
    if (HCP < 10 || HCP > 11 || !IsPassedHand() || PartnerIsPassedHand() || !(RhoIsPassedHand() || LhoIsPassedHand())) return false;
    if (!OpenedMajorHoldingPoor()) return false;
    BidAt(f, 'c', '1');
    DruryBidder = BidLetter;
    if (Prefs.ADrury) ReverseDruryAlert = true;
    return true;
}

bool PassedHandShowsSecondSuit(ContinuationFrame& f)
{
    if (!f.Done || f.Len != 4 || ContractLevelChar() != '1' || TheyBidASuit(f) || HCP < 10 || f.Strain != 't' || !IsPassedHand()) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b' || second <= f.SideLast.Strain) return false;
    BidAt(f, second, '1');
    ClearJumpShift();
    return true;
}

bool WeakPassedHandRaisesMinor(ContinuationFrame& f)
{
    if (!f.Done || f.Len != 4 || ContractLevelChar() != '1' || TheyBidASuit(f) || HCP >= 8 || f.SideLast.Strain > 'd' || !IsPassedHand() ||
        !IsConvOn("ACOLF"))
        return false;
    BidAt(f, f.SideFirst.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool PassedHandJumpRaiseOfMajor(ContinuationFrame& f)
{
    if (!f.Done || f.Len < 4 || f.SideLast.Strain < 'h' || ContractLevelChar() != '1' || TheyBidASuit(f) || HCP < 10 || !IsPassedHand()) return false;
    BidAt(f, f.SideFirst.Strain, '3');
    SetSideAgreedSuit(f.Strain);
    MarkSideJumpBid();
    ClearJumpShift();
    return true;
}

// The auction and hand of the three-card corrections.
bool ThreeCardSupportOfMajor(const ContinuationFrame& f)
{
    return f.Done && IsBalanced() && ContractLevelChar() == '1' && !TheyBidASuit(f) && f.Strain < 'h' && f.SideFirst.Strain >= 'h' && f.Len == 3;
}

bool ForcingNotrumpWithThreeCards(ContinuationFrame& f)
{
    if (!ThreeCardSupportOfMajor(f) || HCP < 11 || HCP > 12 || !IsConvOn("Forcing1NTF")) return false;
    f.Strain = 't';
    if (SideTwoOverOne()) ClearSideTwoOverOne();
    Auction.NewLevel = '1';
    MarkForcing1NT();
    return true;
}

bool ThreeCardLimitRaise(ContinuationFrame& f)
{
    if (!ThreeCardSupportOfMajor(f) || AdjPts < 10 || AdjPts >= 13 || IsConvOn("ACOLF")) return false;
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    if (SideTwoOverOne()) ClearSideTwoOverOne();
    Auction.NewLevel = '1';
    return true;
}

bool NotrumpInsteadOfShortMinor(ContinuationFrame& f)
{
    if (!f.Done || !IsBalanced() || ContractLevelChar() != '1' || TheyBidASuit(f) || f.Strain >= f.SideFirst.Strain) return false;
    if (!(f.Strain == 'c' || (f.Strain == 'd' && DiamondLen < 4)) || HCP < 6) return false;
    if (!(HCP < 11 || (IsConvOn("Forcing1NTF") && (HCP == 11 || HCP == 12)))) return false;
    if (f.SideFirst.Strain == 'd' && (SpadeLen >= 4 || HeartLen >= 4)) return false;
    if (f.SideFirst.Strain > 'd' && f.Len >= 4) return false;
    if (HCP == 10 && IsConvOn("ACOLF")) return false;
    f.Strain = 't';
    ClearSideTwoOverOne();
    if (IsPassedHand() && HCP >= 10 && CountStoppedSuits(true) >= 3) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
        return true;
    }
    Auction.NewLevel = '1';
    if (IsConvOn("Forcing1NTF")) MarkForcing1NT();
    return true;
}

bool ThreeNotrumpOverOneLevelOvercall(ContinuationFrame& f)
{
    if (!f.Done || ContractLevelChar() != '1' || !TheyBidASuit(f) || f.Strain >= 'h' || ContractStrain() == 't' || f.SideLast.Strain <= 'd') return false;
    if (HCP < 13 || HCP >= 16 || f.Len >= 3 || !StopsOppSuit(true)) return false;
    BidAt(f, 't', '3');
    MarkJumpShift('t');
    return true;
}

bool FourCardMajorBelowPartnersSuit(ContinuationFrame& f)
{
    if (!f.Done || f.Strain >= f.SideFirst.Strain || ContractLevelChar() != '1') return false;
    if (!(HCP >= 13 || (HCP <= 12 && !IsConvOn("Forcing1NTF") && TotalPts >= 11)) || TotalPts > 15) return false;
    const WideChar second = SecondSuitChar();
    if (!IsMajorStrain(second)) return false;
    Auction.NewLevel = '1';
    if (second == 's' && HeartLen == 4 && f.OppLastSuitCh != 'h' && f.SideFirst.Strain != 'h') {
        f.Strain = 'h';
    } else if (!(f.SideFirst.Strain == 's' && second == 'h')) {
        f.Strain = second;
    }
    if (f.Strain >= f.SideFirst.Strain) return true;
    if (!(IsConvOn("TwoStrongBidF") && f.SideLast.Level == '2')) MarkSideTwoOverOne();
    return true;
}

// ---- The later corrections.

bool HigherNewSuitInstead(ContinuationFrame& f)
{
    if (!f.Done || f.Strain >= f.SideFirst.Strain || ContractLevelChar() != '1' || TotalPts < 10) return false;
    const WideChar next = NextBiddableSuit();
    if (next == 'b' || next <= f.SideFirst.Strain || next == f.OppLastSuitCh) return false;
    BidAt(f, next, '1');
    SetSideAgreedSuit('b');
    return true;
}

bool DiamondsWithoutAMajor(const ContinuationFrame& f)
{
    return !TheyBidASuit(f) && f.SideLast.Strain == 'd' && f.Len >= 4 && ContractLevelChar() == '1' && NoFourCardMajor();
}

bool InvertedRaiseOfDiamonds(ContinuationFrame& f)
{
    if (!f.Done || !IsConvOn("VelInvMinorR") || !DiamondsWithoutAMajor(f) || TotalPts < 10) return false;
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    return true;
}

bool AceAskOverDiamonds(ContinuationFrame& f)
{
    if (!f.Done || IsConvOn("VelInvMinorR") || !DiamondsWithoutAMajor(f) || HCP < 17 || CountAces() < 3 || AceAskUnsuitable())
        return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool AfterOwnJumpShift(ContinuationFrame& f) { return f.Done && HasJumpShifted() && IsConvOn("ACOLF"); }

bool JacobyStyleThreeNotrump(ContinuationFrame& f)
{
    if (!f.Done || f.SideFirst.Strain < 'h' || TheyBidASuit(f) || f.Strain == 't' || ContractLevelChar() != '1' || HCP < 13 || HCP > 15) return false;
    if (!IsConvOn("Jacoby2NT") || !Prefs.Advanced || IsConvOn("ACOLF") || CountStoppedSuits(false) < 3 || !IsBalanced() ||
        Holds(CurSuit, 3))
        return false;
    BidAt(f, 't', '3');
    MarkJumpShift('t');
    return true;
}

bool TwoOverOneMark(ContinuationFrame& f)
{
    if (!f.Done || TheyBidASuit(f) || f.Strain == 't' || f.Strain >= f.SideFirst.Strain || ContractLevelChar() != '1') return false;
    const bool forcingOff = !IsConvOn("Forcing1NTF") && !IsConvOn("ACOLF");
    const bool passedForcing = IsConvOn("Forcing1NTF") && IsPassedHand();
    if (!(HCP >= 13 || (HCP <= 12 && TotalPts >= 10 && (forcingOff || passedForcing)))) return false;
    if (IsConvOn("TwoStrongBidF") && f.SideLast.Level == '2') return false;
    MarkSideTwoOverOne();
    if (Prefs.Advanced && f.SideFirst.Strain == 'h' && HeartLen >= 3 && f.Strain == 'c' && ClubLen == DiamondLen &&
        ClubHCPBelowDiamondHCP())
        f.Strain = 'd';
    return true;
}

bool SimpleRaiseWithWeakHand(ContinuationFrame& f)
{
    if (!f.Done || f.SideFirst.Strain < 'h' || f.Len < 3 || f.Strain >= f.SideFirst.Strain || ContractLevelChar() != '1' || TotalPts >= 10) return false;
    BidAt(f, f.SideFirst.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool WeakHandBelowPartnersSuit(ContinuationFrame& f)
{
    if (!f.Done || f.Strain >= f.SideFirst.Strain || ContractLevelChar() != '1' || TotalPts >= 10) return false;
    const WideChar next = NextBiddableSuit();
    if (TotalPts > 5 && next != 'b' && next > f.SideFirst.Strain) {
        BidAt(f, next, '1');
    } else {
        f.Done = false;
        ClearSideTwoOverOne();
    }
    SetSideAgreedSuit('b');
    return true;
}

bool MajorInsteadOfMinorRaise(ContinuationFrame& f)
{
    if (!f.Done || f.Strain != f.SideFirst.Strain || TotalPts <= 10 || !IsMinorStrain(f.SideFirst.Strain) ||
        SideAgreedSuit() != 'b')
        return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (!IsMajorStrain(unbid)) return false;
    BidAt(f, unbid, '1');
    f.Done = true;
    ClearSideJumpBid();
    SetSideAgreedSuit('b');
    InvMinorRaiseAlert = false;
    return true;
}

bool CueBidWithoutStopper(ContinuationFrame& f)
{
    if (!f.Done || f.Strain != f.SideFirst.Strain || !IsMinorStrain(f.Strain) || ContractLevelChar() != '1' || HCP < 13 || f.OppLastSuitNo <= 0 ||
        HasStopper(f.OppLastSuitNo))
        return false;
    BidAt(f, f.OppLastSuitCh, '1');
    f.Done = true;
    f.OwnLevel = true;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool TenPointsWithNewSuit(ContinuationFrame& f)
{
    if (!f.Done || HCP != 10 || f.Strain >= 'h' || !IsConvOn("ACOLF") || IsNot4432() || ContractLevelChar() != '1' || TheyBidASuit(f) ||
        f.SideLast.Strain == 't')
        return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (unbid == 'b') return false;
    BidAt(f, unbid, '1');
    SetSideCallFlag();
    return true;
}

bool JumpRaiseOfPartnersMinor(ContinuationFrame& f)
{
    if (!f.Done || f.SideFirst.Level != '1' || HCP < 10 || !(f.Strain == 'd' || IsConvOn("ACOLF")) || f.Strain != f.SideFirst.Strain ||
        IsConvOn("VelInvMinorR"))
        return false;
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool MinorRaiseWithFirmStopper(ContinuationFrame& f)
{
    if (!f.Done || ContractLevelChar() != '1' || !TheirContract() || Auction.Contract.By == 'D' || f.Strain != f.SideFirst.Strain || AdjPts < 10)
        return false;
    if (!IsMinorStrain(f.SideFirst.Strain) || !TheyBidASuit(f) || !HasFirmStopper(false)) return false;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    if (AdjPts >= 13) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    f.Done = true;
    return true;
}

bool FourCardMajorInsteadOfMinor(ContinuationFrame& f)
{
    if (!f.Done || f.Strain != f.SideFirst.Strain || !IsMinorStrain(f.Strain) || ContractLevelChar() != '1') return false;
    const WideChar unbid = UnbidBiddableSuit();
    const bool lengthInTheirs = TheyBidASuit(f) && Holds(f.OppLastSuitNo, 4);
    if (!(lengthInTheirs || (f.SideFirst.Strain == 'c' && unbid != 'b' && unbid > 'c'))) return false;
    const WideChar saved = Auction.NewLevel;
    Auction.NewLevel = '1';
    if (SpadeLen >= HeartLen && SpadeLen >= 4) {
        f.Strain = 's';
    } else if (HeartLen >= 4) {
        f.Strain = 'h';
    } else if (Prefs.Advanced && OppOvercaller() != ' ' && TotalPts >= 10 && TotalPts < 13 && IsPartnerLetter(f.SideFirst.By) &&
               f.Len >= 4 && IsConvOn("LmtRF")) {
        f.Strain = f.OppLastSuitCh;
        SetSideAgreedSuit(f.SideLast.Strain);
        if (Prefs.ALmtR) LimitRaiseAlert = true;
        f.OwnLevel = true;
        SetSideCallFlag();
        f.Ended = true;
        return true;
    } else if (f.SideFirst.Strain == 'c' && unbid != 'b') {
        f.Strain = unbid;
    } else {
        Auction.NewLevel = saved;
    }
    if (IsMajorStrain(f.Strain)) {
        InvMinorRaiseAlert = false;
        SetSideAgreedSuit('b');
        ClearSideJumpBid();
    }
    return true;
}

bool NotrumpOverOvercallOfMajor(ContinuationFrame& f)
{
    if (!f.Done || f.Strain >= 'h' || f.SideFirst.Strain < 'h' || OppOvercaller() == ' ' || !StopsOppSuit(true) || !IsBalanced() ||
        HCP < 10 || ContractLevelChar() > '2')
        return false;
    f.Strain = 't';
    f.Done = true;
    if (ContractLevelChar() == '1' && IsEnemyConvOn("weak_OvercallF") && HCP > 10) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool RaiseOfPartnersOpening(ContinuationFrame& f)
{
    if (!f.Done || f.Strain != f.SideFirst.Strain || !IsPartnerLetter(f.SideFirst.By)) return false;
    SetSideAgreedSuit(f.Strain);
    if (IsMinorStrain(f.Strain) && TheyMadeNoBid(f) && IsConvOn("VelInvMinorR")) {
        if (HCP < 10) {
            MarkSideJumpBid();
            Auction.NewLevel = '3';
        }
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    }
    return true;
}

bool PenaltyDoubleOfPreemptAfterOvercall(ContinuationFrame& f)
{
    if (!f.Done || !IsMajorStrain(f.Strain) || ContractStrain() != f.OppFirst.Strain || Auction.Contract.By != f.OppFirst.By || ContractLevelChar() < '3')
        return false;
    if (SideOvercaller() != PartnerLetter() || !IsPassedHand() || !StopsOppSuit(true)) return false;
    if (HCP < 14 || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) {
        f.PassWanted = true;
        f.Ended = true;
        return true;
    }
    MakePenaltyDouble(f.Done);
    return true;
}

bool CueLimitRaiseAfterOvercall(ContinuationFrame& f)
{
    if (!f.Done || f.SideLast.Strain <= 'c' || f.Len < 4 || ContractLevelChar() != '1' || !TheirContract() || OppOvercaller() == ' ') return false;
    if (f.Strain == f.OppFirst.Strain || HCP < 10 || HCP > 12 || !IsConvOn("LmtRF")) return false;
    BidAt(f, f.OppFirst.Strain, '1');
    SetSideCallFlag();
    f.OwnLevel = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    f.Ended = true;
    return true;
}

bool PassedHandAfterMichaels(ContinuationFrame& f)
{
    if (!f.Done || !OppMadeMichaels() || !IsMinorStrain(f.OppFirst.Strain) || !IsPassedHand()) return false;
    f.PassWanted = true;
    f.Ended = true;
    return true;
}

bool ThreeCardRaiseOfMajor(ContinuationFrame& f)
{
    if (!f.Done || f.SideLast.Strain < 'h' || ContractLevelChar() != '1' || !PartnersContract() || AdjPts < 6 || HCP >= 10 || f.Len != 3) return false;
    BidAt(f, f.SideLast.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool CueBidReplacedAfterOvercall(ContinuationFrame& f)
{
    if (!f.Done || !(f.Strain == f.OppFirst.Strain || f.Strain == f.OppLastSuitCh) || f.Len >= 4 || ContractLevelChar() != '1' || !TheirContract() ||
        OppOvercaller() == ' ')
        return false;
    f.Done = true;
    Auction.NewLevel = '1';
    const WideChar biddable = NewBiddableSuit();
    if (ContractLevelChar() == f.SideLast.Level && biddable != 'b' && biddable > ContractStrain() && biddable > f.SideLast.Strain && HCP > 8 &&
        StopsOppSuit(true))
        f.Strain = biddable;
    else
        f.Strain = 't';
    return true;
}

bool ClosingThreeNotrump(ContinuationFrame& f)
{
    if (f.Done && ContractLevelChar() == '1' && TheyMadeNoBid(f) && f.Strain < 'h' && TotalPts >= 12 && NoFourCardMajor() && HCP < 16 && IsBalanced())
        BidAt(f, 't', '3');
    return true;
}

} // namespace

void CorrectTheChoice(ContinuationFrame& f, bool fromTheFirst)
{
    if (fromTheFirst) DiamondOpeningAnsweredInClubs(f);
    static const Rule kCorrections[] = {
        TwoNotrumpWithThreeStopped,
        AfterPartnersDoubleAndJumpShift,
        BalancedTwoNotrump,
        WeakRaiseOfPartnersMajor,
        SimpleRaiseInsteadOfMinor,
        ReverseDrury,
        PassedHandShowsSecondSuit,
        WeakPassedHandRaisesMinor,
        PassedHandJumpRaiseOfMajor,
        ForcingNotrumpWithThreeCards,
        ThreeCardLimitRaise,
        NotrumpInsteadOfShortMinor,
        ThreeNotrumpOverOneLevelOvercall,
        FourCardMajorBelowPartnersSuit,
        HigherNewSuitInstead,
        InvertedRaiseOfDiamonds,
        AceAskOverDiamonds,
        AfterOwnJumpShift,
        JacobyStyleThreeNotrump,
        TwoOverOneMark,
        SimpleRaiseWithWeakHand,
        WeakHandBelowPartnersSuit,
        MajorInsteadOfMinorRaise,
        CueBidWithoutStopper,
        TenPointsWithNewSuit,
        JumpRaiseOfPartnersMinor,
        MinorRaiseWithFirmStopper,
        FourCardMajorInsteadOfMinor,
        NotrumpOverOvercallOfMajor,
        RaiseOfPartnersOpening,
        PenaltyDoubleOfPreemptAfterOvercall,
        CueLimitRaiseAfterOvercall,
        PassedHandAfterMichaels,
        ThreeCardRaiseOfMajor,
        CueBidReplacedAfterOvercall,
        ClosingThreeNotrump,
    };
    for (Rule rule : kCorrections)
        if (rule(f)) return;
}

// ---- The bidder's own first bid (the chooser is not asked).

namespace {

bool PartnersClubsAfterOvercall(ContinuationFrame& f)
{
    if (f.Strain != 'c' || !TheyBidASuit(f) || f.SideFirst.Strain != 'c' || ContractLevelChar() >= '3') return false;
    const WideChar biddable = NewBiddableSuit();
    if (HCP >= 10 && biddable != 'b') {
        f.Strain = biddable;
    } else if (!IsConvOn("ACOLF")) {
        f.PassWanted = true;
        f.Ended = true;
    } else {
        SetSideAgreedSuit('c');
    }
    return true;
}

void InvertedMinorRaises(ContinuationFrame& f)
{
    if (AdjPts >= 10 && f.SideLast.Strain == 'd' && f.Len >= 4 && NoFourCardMajor()) {
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        SetSideCallFlag();
        return;
    }
    if (AdjPts < 10 && f.Strain == 'd' && f.Len >= 4 && NoFourCardMajor()) {
        WeakInvertedMinorRaise(f.Done, f.ContF9, f.Strain);
        return;
    }
    if (IsConvOn("LmtRF") && (HCP > 12 || (!IsConvOn("Forcing1NTF") && TotalPts >= 10)) && AdjPts < 13) {
        if (f.SideLast.Strain != 'c') {
            f.Strain = 'c';
            MarkSideTwoOverOne();
        } else {
            f.Strain = 'd';
        }
        return;
    }
    if (AdjPts >= 10 && f.Strain == 'd' && f.Len >= 4 && NoFourCardMajor()) return;
    if (InvMinorRaiseAlert && HCP < 10 && Auction.NewLevel == '3' && IsConvOn("Forcing1NTF")) return;
    SetSideAgreedSuit('b');
    f.Strain = 't';
    if (!IsConvOn("Forcing1NTF") && !IsPassedHand() && PartnersContract() && NoFourCardMajor() && f.Len < 5 &&
        (TotalPts == 11 || TotalPts == 12) && f.OppFirst.Level == ' ') {
        MarkJumpShift('t');
        Auction.NewLevel = '2';
    }
    if (IsConvOn("Forcing1NTF") && f.SideFirst.Strain >= 'h' && TotalPts <= 11 && ContractLevelChar() <= '1' && !IsPassedHand()) MarkForcing1NT();
    if (IsConvOn("Forcing1NTF") && f.SideFirst.Strain < 'h' && TotalPts >= 9 && HCP <= 15 && !IsNot4432() && ContractLevelChar() <= '1' &&
        !IsPassedHand())
        Auction.NewLevel = HCP > 12 ? '3' : '2';
}

bool PartnersSuit(ContinuationFrame& f)
{
    if (f.Strain != f.SideFirst.Strain || ContractLevelChar() >= '3') return false;
    SetSideAgreedSuit(f.Strain);
    if (Doubler == BidLetter && !IsConvOn("LmtRF") && f.SideLast.Strain >= 'h' && f.SideLast.Strain == f.SideFirst.Strain && f.Len >= 4 &&
        AdjPts >= 12) {
        Auction.NewLevel = '4';
        return true;
    }
    if (IsConvOn("VelInvMinorR") && f.SideLast.Strain <= 'd' && !TheyBidASuit(f)) {
        InvertedMinorRaises(f);
        return true;
    }
    if (!IsConvOn("VelInvMinorR") && f.SideLast.Strain <= 'd' && f.SideLast.Strain == f.SideFirst.Strain && AdjPts >= 10 &&
        !TheyBidASuit(f) && (IsConvOn("ACOLF") || f.SideLast.Strain == 'd')) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
        SetSideCallFlag();
    }
    return true;
}

bool MajorOverPartnersSpades(ContinuationFrame& f)
{
    const WideChar biddable = NewBiddableSuit();
    if (f.Strain > 'd' || !TheyBidASuit(f) || f.SideFirst.Strain != 's' || ContractLevelChar() != '2' || ContractStrain() <= f.Strain) return false;
    if (biddable == 'b' || biddable < 'h' || !IsConvOn("ACOLF") || !IsPassedHand()) return false;
    f.Strain = biddable;
    return true;
}

} // namespace

void BiddersOwnFirstBidRules(ContinuationFrame& f)
{
    if (PartnersClubsAfterOvercall(f) || PartnersSuit(f)) return;
    MajorOverPartnersSpades(f);
}

} // namespace kestrix
