// The answer to partner's one-level opening, third part: weak-to-medium
// hands answered by partner's suit (most often a new suit found by the
// unbid-suit picker, then kept, withdrawn, raised in level or turned into
// notrump), the finishing corrections, and the closing raise of partner's
// major and answers to partner's 1C.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/strain_length.h"
#include "bidding/responses/one_level_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/suit_hcp.h"

namespace kestrix {

namespace {

void NotrumpInstead(OneLevelFrame& f) { f.Strain = 't'; }
void Accept(OneLevelFrame& f)
{
    f.Done = true;
    SpecialCallF = true;
}

// ---- Partner's suit is clubs.

// The later rules of a kept call (clubs and their diamond twins; the long
// higher suit only with withLongSuit); false when the routine returns.
bool KeptCallLevels(OneLevelFrame& f, bool withLongSuit)
{
    if (f.LongSuitLen >= 8 && LongSuitScore(f.LongSuitLen) >= 12 && f.LongSuitNo >= 3 && f.SideFirstSuitNo != f.LongSuitNo) {
        Auction.NewLevel = '5';
        LevelFixedF = true;
        return false;
    }
    if (f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10) {
        LevelFixedF = true;
    } else if (f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 2) >= kQueen && f.LongSuitNo < 3 && MadeByPartner(f.SideFirst) &&
               f.OppLast.By != ' ' && f.OppLast.Strain != f.LongSuitCh && ContractLevelChar() == '2' && ContractByLetter() != PartnerLetter() &&
               OppOvercaller() != ' ' && HCP >= 10 && f.Len < 4 && SideLastCallStrain(f) < 'h' && !PartnerIsPassedHand() &&
               LhoIsPassedHand()) {
        LevelFixedF = true;
    } else if (withLongSuit && f.LongSuitLen >= 6 && LongSuitScore(f.LongSuitLen) >= 9 && ContractLevelChar() == '1' && f.LongSuitCh > SideLastCallStrain(f)) {
        f.Strain = f.LongSuitCh;
    }
    return true;
}

// False when the routine returns.
bool PartnersClubs(OneLevelFrame& f)
{
    if (!PickUnbidSuit('0', f.Strain)) return true;
    const i32 clubs = kClubs;
    if (f.LongSuitNo == clubs && !(AdjPts < 13 && ClubLen >= 5)) return true;
    Accept(f);
    if ((IsConvOn("VelInvMinorR") || Prefs.Advanced) && f.Strain == 'd' && OppsQuiet(f) && HCP < 6 && HeartLen < 4 && f.Len >= 5) {
        f.Strain = 'c';
        Auction.NewLevel = '3';
        SetSideAgreedSuit(f.Strain);
        MarkSideJumpBid();
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        LevelFixedF = true;
        return false;
    }
    if (f.Strain == 'd' && OppsQuiet(f) && TotalPts <= 10 && NoFourCardMajor()) {
        const bool keep = DiamondLen >= 5 || (DiamondLen == 4 && HandRank(kDiamonds, 1) >= kJack);
        if (!keep) NotrumpInstead(f);
    }
    if (Prefs.Advanced && f.Strain != 'c' && OppsQuiet(f) && HCP < 9 && Shape4333() && HandRank(f.LongSuitNo, 1) < kTen &&
        !IsConvOn("ACOLF"))
        NotrumpInstead(f);
    bool keep;
    if (f.Strain == 'd' && f.Len >= 4) keep = false;
    else if (f.LongSuitLen < 5 && (ContractLevelChar() == '3' || f.Strain == 'c')) keep = false;
    else if (ContractLevelChar() != '2' && (f.OppLastSuitCh <= f.Strain || f.OppLastSuitCh <= SideLastCallStrain(f))) keep = true;
    else keep = f.Strain <= 'c' || TotalPts > 10;
    if (!keep) {
        ClearDoneAndSpecial(f);
        return true;
    }
    return KeptCallLevels(f, true);
}

// ---- Partner's suit is diamonds.

bool PartnersDiamonds(OneLevelFrame& f)
{
    if (IsConvOn("VelInvMinorR") && ContractLevelChar() == '1' && ContractStrain() == 'd' && f.Len >= 5 && MadeByPartner(f.SideFirst) && f.OppFirst.By == ' ' &&
        f.LongSuitLen < 7) {
        f.Strain = 'd';
        f.Done = true;
        return true;
    }
    if (!PickUnbidSuit('0', f.Strain)) return true;
    if (f.LongSuitNo == kDiamonds) {
        if (AdjPts >= 13) return true;
    }
    Accept(f);
    if (f.LongSuitLen < 5) {
        const bool cheap = ContractLevelChar() != '2' && (f.OppLastSuitCh <= f.Strain || f.OppLastSuitCh <= SideLastCallStrain(f));
        // A withdrawn answer goes straight to the finishing section: the
        // later steps would only set levels and marks for a call not made.
        if (ContractLevelChar() == '3' || f.Strain == 'd' || (!cheap && f.Strain > 'd' && TotalPts <= 10)) {
            ClearDoneAndSpecial(f);
            return true;
        }
    }
    if (Prefs.Advanced && f.Strain != 'd' && OppsQuiet(f) && HCP < 9 && Shape4333() && HandRank(f.LongSuitNo, 1) < kTen &&
        !IsConvOn("ACOLF"))
        NotrumpInstead(f);
    if (f.Strain == 'c' && ContractLevelChar() == '1' && ContractStrain() == 'd' && f.Len >= 4 && MadeByPartner(f.SideFirst) && f.OppFirst.By == ' ' &&
        f.LongSuitLen < 7) {
        SetSideAgreedSuit('d');
        f.Strain = 'd';
        if (IsConvOn("VelInvMinorR")) {
            if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
            if (HCP < 10) {
                Auction.NewLevel = '3';
                MarkSideJumpBid();
                SpecialCallF = false;
                LevelFixedF = true;
            }
        }
    }
    if (f.Strain == 'c' && HCP < 10 && f.LongSuitLen < 7 &&
        !(ContractLevelChar() == '1' && TotalPts >= 10 && f.LongSuitLen >= 6 && ContractStrain() == 'd' && f.Len < 3 && MadeByPartner(f.SideFirst) &&
          IsPassedHand()))
        NotrumpInstead(f);
    if (f.LongSuitLen >= 8 && LongSuitScore(f.LongSuitLen) >= 12 && f.LongSuitNo >= 3 && f.SideFirstSuitNo != f.LongSuitNo) {
        Auction.NewLevel = '5';
        LevelFixedF = true;
        return false;
    }
    if (f.LongSuitLen >= 8 && LongSuitScore(f.LongSuitLen) >= 10 && AdjPts >= 11 && f.LongSuitNo < 3 && f.SideFirstSuitNo != f.LongSuitNo) {
        Auction.NewLevel = '4';
        LevelFixedF = true;
        return false;
    }
    return KeptCallLevels(f, false);
}

// ---- Partner's suit is hearts.

bool DruryPassedHandOverClubs(const OneLevelFrame& f)
{
    return IsConvOn("DruryF") && IsPassedHand() && IsMajorStrain(SideLastCallStrain(f)) && OppLastSuit() == 'c';
}

bool PartnersHearts(OneLevelFrame& f)
{
    if (PickUnbidSuit('0', f.Strain) && DruryPassedHandOverClubs(f) && f.Strain == 'd') return false;
    if (PickUnbidSuit('0', f.Strain) && !(DruryPassedHandOverClubs(f) && f.LongSuitNo == kDiamonds)) f.Done = true;
    SpecialCallF = true;
    // With no answer decided the corrections are skipped: with nothing
    // found the empty strain would be turned into notrump for a call not made.
    if (!f.Done) return true;
    if (TotalPts < 10 && IsMinorStrain(f.Strain)) {
        ClearDoneAndSpecial(f);
        return true;
    }
    if (f.LongSuitLen < 5) {
        const bool cheap = ContractLevelChar() != '2' && (f.OppLastSuitCh <= f.Strain || f.OppLastSuitCh <= SideLastCallStrain(f));
        if (ContractLevelChar() == '3' || f.Strain == 'h' || (!cheap && f.Strain > 'h' && TotalPts <= 10)) {
            ClearDoneAndSpecial(f);
            return true;
        }
    }
    if (ContractLevelChar() == '1' && f.Strain <= 'd' && SideFirstBidStrain(f) >= 'h' &&
        ((HCP >= 10 && TotalPts < 12 && ForcingNotrumpOn() && f.LongSuitLen <= 7) || (HCP < 10 && f.LongSuitLen <= 7)))
        NotrumpInstead(f);
    if (f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10) LevelFixedF = true;
    return true;
}

// ---- Partner's suit is spades. False when the routine returns.

void NotrumpAnswer(OneLevelFrame& f, bool& returns)
{
    Auction.NewLevel = '1';
    SpecialCallF = false;
    f.Strain = 't';
    const bool shortMajors = !ForcingNotrumpOn() || (SpadeLen < 3 && HeartLen < 3);
    if (OppsQuiet(f) && HCP < 6 && !IsPassedHand() && SideFirstBidStrain(f) >= 'h' && SideOvercaller() == ' ' && !IsConvOn("ACOLF") &&
        shortMajors) {
        f.ResponsePass = true;
        returns = true;
        return;
    }
    if (OppsQuiet(f) && ForcingNotrumpOn() && !IsPassedHand() && SideFirstBidStrain(f) >= 'h' && SideOvercaller() == ' ' && !IsConvOn("ACOLF") &&
        (TotalPts <= 11 || (TotalPts == 12 && Shape4333())) && ContractLevelChar() == '1' && f.Len < 3) {
        SetSideCallFlag();
        if (Prefs.AForcing1NT) Forcing1NTAlert = true;
    }
    f.Done = true;
    f.ContF9 = true;
    if (ContractLevelChar() > '2') return;
    LevelFixedF = true;
    if (Prefs.Advanced && f.OppLast.Strain != 'b' && IsConvOn("NegDblF") && HeartLen >= 4) {
        SideDblF = true;
        RecordSideTakeoutDbl();
        MakeDoubleCall();
        f.Done = true;
        NegDoubler = BidLetter;
        if (Prefs.ANgDb) NegativeDblAlert = true;
        f.Strain = 'b';
        ClearSideCallFlag();
        Forcing1NTAlert = false;
        return;
    }
    const WideChar two = TwoSuiterLongSuit();
    if (OppsQuiet(f) && HCP >= 8 && two != '0' && TwoOrMoreVoids()) {
        f.Strain = two;
        if (two < SideLastCallStrain(f)) MarkSideTwoOverOne();
        else SetSideCallFlag();
    }
}

bool PartnersSpades(OneLevelFrame& f)
{
    if (f.OppLast.Strain == 't') {
        f.ResponsePass = true;
        return true;
    }
    if (ContractLevelChar() <= '2' && (f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")))) {
        Auction.NewLevel = '1';
        f.Strain = 's';
        f.Done = true;
        SpecialCallF = false;
        SetSideAgreedSuit(f.Strain);
        f.ContF9 = true;
        return true;
    }
    if (HCP < 6 && f.Len < 3 && IsPassedHand() && LhoIsPassedHand() && SideOvercaller() == ' ') {
        f.ResponsePass = true;
        return true;
    }
    if (RhoHasPassed() && ContractLevelChar() == '1' && ContractByLetter() == PartnerLetter() && HCP >= 10 && f.Len < 2 && f.LongSuitLen >= 6 &&
        !ForcingNotrumpOn()) {
        Auction.NewLevel = '1';
        f.Strain = f.LongSuitCh;
        f.Done = true;
        f.ContF9 = true;
        if (f.LongSuitCh < SideLastCallStrain(f)) MarkSideTwoOverOne();
        return true;
    }
    if (!RhoHasPassed() &&
        !((ContractLevelChar() == '1' || TotalPts >= 13) && StopsOppSuit(true) && TotalPts >= 10 && IsBalanced()))
        return true;
    bool returns = false;
    NotrumpAnswer(f, returns);
    return !returns;
}

// ---- The finishing section (its last four rules exclude each other).

void JumpOfTheRaise()
{
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    SpecialCallF = false;
}

bool FinishTheRaise(OneLevelFrame& f)
{
    if (!f.Done || f.Strain != SideLastCallStrain(f)) return false;
    SetSideAgreedSuit(f.Strain);
    if (IsConvOn("VelInvMinorR") && f.Strain <= 'd' && OppOvercaller() == ' ' && !OppMadeTakeoutDbl()) {
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        if (HCP < 10) JumpOfTheRaise();
    } else if (f.OppFirst.Level >= '4' && OppOvercaller() != ' ' && SpecialCallF &&
               (f.Len >= 6 || (f.Len == 5 && !IsConvOn("ACOLF"))) && f.Strain > ContractStrain()) {
        LevelFixedF = true;
    } else if (f.Strain <= 'd' && ContractLevelChar() == '1' && ContractByLetter() == PartnerLetter() && HCP >= 10 && !IsConvOn("VelInvMinorR")) {
        JumpOfTheRaise();
    }
    return true;
}

bool FinishTwoLevelNewSuit(OneLevelFrame& f)
{
    if (!f.Done || f.SideLast.Level != '1' || ContractByLetter() != PartnerLetter() || f.Strain >= SideLastCallStrain(f)) return false;
    const bool weakPassed = HCP < 10 && IsPassedHand() && LhoIsPassedHand() &&
                            (SideFirstBidStrain(f) >= 'h' || f.LongSuitLen < 6 || SideFirstBidStrain(f) == f.LongSuitCh);
    if (TotalPts < 10 || (TotalPts == 10 && HCP < 9) || weakPassed) {
        ClearDoneAndSpecial(f);
        return true;
    }
    if (HCP <= 9 && (f.LongSuitLen == 6 || f.LongSuitLen == 7) && HandRank(f.LongSuitNo, 3) < kQueen && HasSingleton() &&
        SuitOfLength(1) == SideLastCallStrain(f)) {
        NotrumpInstead(f);
        if (f.LongSuitNo < 3 && ForcingNotrumpOn()) {
            SetSideCallFlag();
            if (Prefs.AForcing1NT) Forcing1NTAlert = true;
        }
    } else if (HCP < 13 && TotalPts >= 9 && f.LongSuitLen == 6 && SideFirstBidStrain(f) == 'd' && ContractLevelChar() == '1' && f.Strain == 'c' &&
               ForcingNotrumpOn()) {
        Auction.NewLevel = '3';
        MarkJumpShift(f.Strain);
        SpecialCallF = false;
        SetSideCallFlag();
    } else if (HCP < 13 && ForcingNotrumpOn()) {
        NotrumpInstead(f);
    } else if (HCP < 10) {
        NotrumpInstead(f);
    } else {
        MarkSideTwoOverOne();
    }
    return true;
}

bool FinishPassedHandNewSuit(OneLevelFrame& f)
{
    if (!f.Done || f.Strain == SideLastCallStrain(f) || f.Strain == 'b' || ContractByLetter() != PartnerLetter() || f.SideLast.Level != '1' ||
        !IsPassedHand() || HCP < 10)
        return false;
    const i32 suit = LetterToSuit(f.Strain);
    const i32 len = StrainLength(f.Strain, 0);
    if (len < 5 || (len == 5 && HandRank(suit, 2) < kQueen && SuitHCP(suit) < 4)) {
        Auction.NewLevel = '1';
    } else {
        MarkJumpShift(f.Strain);
        Auction.NewLevel = f.Strain > SideLastCallStrain(f) ? '2' : '3';
    }
    LevelFixedF = true;
    return true;
}

bool FinishMarks(OneLevelFrame& f)
{
    if (f.Done && f.Strain != 't' && f.Strain != SideFirstBidStrain(f) && OppsQuiet(f) && !IsPassedHand()) {
        SetSideCallFlag();
        return true;
    }
    const bool strong = TotalPts >= 16 ||
                        (TotalPts >= 13 && TotalPts <= 15 && f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 4) >= kTen) ||
                        (TotalPts >= 13 && TotalPts <= 15 && f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 3) >= kTen &&
                         (HasVoid() || HasSingleton()));
    if (f.Done && ContractLevelChar() == '3' && f.Strain > ContractStrain() && f.OppFirst.Level == '3' && strong) {
        LevelFixedF = true;
        SpecialCallF = true;
        return true;
    }
    if (f.Done && SideFirstBidStrain(f) >= 'h' && ContractLevelChar() == '1' && ContractByLetter() == PartnerLetter() && Auction.NewLevel == '1' && f.Strain == 't' &&
        !IsPassedHand() && ForcingNotrumpOn()) {
        SetSideCallFlag();
        if (Prefs.AForcing1NT) Forcing1NTAlert = true;
    }
    return true;
}

void FinishingSection(OneLevelFrame& f)
{
    if (f.Strain == 'b') {
        f.Done = false;
        SpecialCallF = false;
        return;
    }
    if (FinishTheRaise(f) || FinishTwoLevelNewSuit(f) || FinishPassedHandNewSuit(f)) return;
    FinishMarks(f);
}

// ---- The closing groups.

void RaiseOfPartnersMajor(OneLevelFrame& f)
{
    if (CurSuit != kSpades && CurSuit != kHearts) return;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < SideLastCallStrain(f) && AdjPts >= 9 && !BidderDealtAndPassed()))) return;
    if (f.Done || AdjPts < 6 || AdjPts > 10) return;
    if (!(f.Len >= 4 || (f.Len == 3 && HCP >= 5 && SideLastCallStrain(f) >= 'h' && ContractLevelChar() == '1' && !IsConvOn("ACOLF")))) return;
    if (Prefs.Advanced && f.Len == 3 && ContractLevelChar() == '1' && HandRank(CurSuit, 1) < kJack && HCP >= 9 && Shape4333() &&
        StopsOppSuit(true)) {
        f.Strain = 't';
        f.Done = true;
        return;
    }
    if (Prefs.Advanced && f.Len >= 5 && SideLastCallStrain(f) >= 'h' && ContractLevelChar() < '4' &&
        ((!IsConvOn("ACOLF") && LosingTricksX2() < 20) || f.Len >= 6)) {
        Auction.NewLevel = '4';
        f.OwnLevel = true;
    } else if (Prefs.Advanced && f.Len >= 4 && ContractLevelChar() == '1' && ContractByLetter() != 'D' && OppOvercaller() != ' ' && !IsConvOn("ACOLF")) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    f.Strain = SideLastCallStrain(f);
    f.Done = true;
    SetSideAgreedSuit(f.Strain);
    SpecialCallF = true;
    LevelFixedF = true;
}

bool PartnersOneClub(const OneLevelFrame& f) { return f.SideLast.Level == '1' && SideLastCallStrain(f) == 'c'; }

void AnswerPartnersOneClubInCompetition(OneLevelFrame& f)
{
    if (f.Done || !PartnersOneClub(f) || f.OppLast.Strain == 'b' || ContractLevelChar() != '1' || TotalPts < 9 || TotalPts > 12) return;
    if ((f.LongSuitLen >= 7 || (f.LongSuitLen == 6 && IsConvOn("ACOLF"))) && f.LongSuitCh == 'c') {
        Auction.NewLevel = '3';
        f.Strain = 'c';
        f.Done = true;
        MarkSideJumpBid();
        SetSideAgreedSuit(f.Strain);
        return;
    }
    if (f.LongSuitNo > 0 && f.LongSuitCh > f.OppLast.Strain && f.LongSuitCh >= SideFirstBidStrain(f)) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
        f.ContF9 = true;
        return;
    }
    Auction.NewLevel = '1';
    for (i32 s : {kSpades, kHearts, kDiamonds}) {
        const WideChar letter = SuitToLetter(s);
        if (HandSuitLen(s) >= 4 && letter > f.OppLast.Strain) {
            f.Strain = letter;
            f.Done = true;
            f.ContF9 = true;
            return;
        }
    }
}

void NotrumpOverOneClub(OneLevelFrame& f)
{
    if (f.Done || !PartnersOneClub(f) || TotalPts < 9 || TotalPts > 12) return;
    const bool shortSuit = SpadeLen < 4 || HeartLen < 4 || DiamondLen < 4;
    const i32 ofs = OppFirstBidSuit();
    if (!shortSuit || !IsBalanced() || !(OppsQuiet(f) || (AtMost(ofs, 4) && StopsOppSuit(true)))) return;
    f.Strain = 't';
    f.Done = true;
    if (ContractLevelChar() == '1' && (TotalPts >= 11 || (TotalPts == 10 && Shape4333()))) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    f.ContF9 = true;
}

void ClosingGroups(OneLevelFrame& f)
{
    RaiseOfPartnersMajor(f);
    AnswerPartnersOneClubInCompetition(f);
    NotrumpOverOneClub(f);
}

bool GateOpen(const OneLevelFrame& f)
{
    if (TotalPts < 6 || HCP < 5 || f.Done || f.ResponsePass || PassChosenF) return false;
    const i32 ofs = OppFirstBidSuit();
    return OppsQuiet(f) || (TotalPts >= 10 && ofs >= 1 && AtMost(ofs, 4));
}

} // namespace

void OneLevelAnswersBySuit(OneLevelFrame& f)
{
    if (GateOpen(f)) {
        bool goOn = true;
        switch (SideLastCallStrain(f)) {
        case 'c': goOn = PartnersClubs(f); break;
        case 'd': goOn = PartnersDiamonds(f); break;
        case 'h': goOn = PartnersHearts(f); break;
        case 's': goOn = PartnersSpades(f); break;
        default: break;
        }
        if (!goOn) {
            f.Returned = true;
            return;
        }
        FinishingSection(f);
    }
    ClosingGroups(f);
}

} // namespace kestrix
