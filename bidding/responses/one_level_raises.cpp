// The answer to partner's one-level opening, second part: notrump over an
// overcall, the ace ask and the forcing notrump raises, game and limit
// raises of partner's suit, and the corrections of a call already chosen.
#include "core/bid_memory.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/ace_asks.h"
#include "bidding/responses/competitive_response.h"
#include "bidding/responses/one_level_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Open(const OneLevelFrame& f) { return !f.Done && !PassChosenF; }

void DecideAt(OneLevelFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
}

void NotrumpOverOvercall(OneLevelFrame& f)
{
    if (f.Done || f.OppLastSuitNo < 1) return;
    const bool natural = !ForcingNotrumpOn() && TotalPts >= 10 && TotalPts <= 12;
    const bool forcing = ForcingNotrumpOn() && SideFirstBidStrain(f) >= 'h' && (TotalPts <= 11 || (TotalPts == 12 && Shape4333())) && !IsPassedHand() &&
                         f.Len < 3 && HeartLen < 4 && SpadeLen < 4;
    if (!(natural || forcing) || ContractLevelChar() >= '2' || !StopsOppSuit(false)) return;
    DecideAt(f, 't', '1');
    if (ForcingNotrumpOn()) MarkForcing1NT();
}

void LongSuitBesideMinorSupport(OneLevelFrame& f)
{
    if (!Open(f) || TotalPts < 13 || TotalPts > 15 || f.Len < 4 || !IsMinorStrain(SideLastCallStrain(f)) || f.LongSuitNo == 0) return;
    if (PartnerLastCallSuit() == f.LongSuitNo) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void AceAskWithMajorSupport(OneLevelFrame& f)
{
    if (!IsConvOn("LmtRF") || IsConvOn("SplinterF") || IsConvOn("Jacoby2NT") || SideFirstBidStrain(f) < 'h' || f.Len < 4 || f.Done) return;
    if (ContractLevelChar() != '1' || AdjPts < 15 || !OppsQuiet(f) || !(HasSingleton() || AdjPts >= 19) || AceAskUnsuitable()) return;
    StartAceAsk(f.ContF9, f.Strain);
    SetSideAgreedSuit(SideFirstBidStrain(f));
    f.Done = true;
}

void ThreeNotrumpRaise(OneLevelFrame& f)
{
    if (!IsConvOn("LmtRF") || SideFirstBidStrain(f) < 'h' || f.Len < 4 || f.Done || IsConvOn("Jacoby2NT") || IsConvOn("ACOLF")) return;
    if (ContractLevelChar() != '1' || AdjPts < 13 || AdjPts > 18 || !OppsQuiet(f)) return;
    DecideAt(f, 't', '3');
    SetSideCallFlag();
    SetSideAgreedSuit(SideFirstBidStrain(f));
    if (Prefs.AConsultMF) ConsultManualAlert = true;
}

void NotrumpOverMinorWithStoppers(OneLevelFrame& f)
{
    if (!IsConvOn("LmtRF") || SideFirstBidStrain(f) > 'd' || f.Done || ContractLevelChar() != '1' || HCP < 10 || !OppsQuiet(f)) return;
    if (CountStoppedSuits(false) != 3 || HasVoid() || HasSingleton() || f.LongSuitLen >= 5) return;
    f.Strain = 't';
    f.Done = true;
    if (HCP >= 19 && CountAces() >= 2 && IsBalanced())
        Auction.NewLevel = '6';
    else if (HCP >= 16 && HCP <= 18 && SpadeLen < 4 && HeartLen < 4 && !IsConvOn("ACOLF") && IsBalanced())
        Auction.NewLevel = '3';
    else if (HCP >= 13 && HCP <= 15 && IsConvOn("ACOLF") && Shape4333())
        Auction.NewLevel = '3';
}

void SpadeRaiseWhenQuiet(OneLevelFrame& f)
{
    if (f.Done || SideLastCallStrain(f) != 's' || f.Len < 4 || HandRank(kSpades, 1) < kJack || AdjPts < 13 || f.OppFirst.Level != ' ') return;
    if (OppMadeTakeoutDbl() || OthersPassedNoIntervener()) return;
    f.Strain = 's';
    f.Done = true;
    if (!IsConvOn("LmtRF")) {
        if (AdjPts >= 16) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '4';
        }
    } else {
        Auction.NewLevel = '4';
    }
    SetSideAgreedSuit(f.Strain);
}

// ---- The raise block (11 or 12 adjusted points with support).

bool RaiseBlockApplies(const OneLevelFrame& f)
{
    if (!IsSuit(CurSuit) || f.Done || AdjPts < 11 || AdjPts > 12) return false;
    const bool oneClub = f.SideLast.Level == '1' && SideLastCallStrain(f) == 'c';
    return f.Len >= 5 || (f.Len >= 4 && !oneClub) || (f.Len == 3 && SideLastCallStrain(f) >= 'h' && !IsConvOn("ACOLF"));
}

// The raise or the new suit (two of its rules go straight on to the
// correction, skipping the last one here).
void ChooseRaiseOrNewSuit(OneLevelFrame& f)
{
    if (SideLastCallStrain(f) >= 'h') {
        if (f.OppLast.Level == '3' && !Prefs.Basic && f.Len >= 5) DecideAt(f, SideLastCallStrain(f), '4');
        else if (!(f.OppLast.Level != '3' && TotalPts >= 10) && !IsConvOn("LmtRF") && TotalPts < 10) DecideAt(f, SideLastCallStrain(f), '1');
    }
    bool skipNewSuit = false;
    if (!f.Done && f.Len >= 5 && SideLastCallStrain(f) >= 'h' && TotalPts < 10) {
        DecideAt(f, SideLastCallStrain(f), '4');
        LevelFixedF = true;
        skipNewSuit = true;
    }
    if (!skipNewSuit && !f.Done && PickUnbidSuit('0', f.Strain)) f.Done = true;
    if (f.Done && SideFirstBidStrain(f) < 'h' && f.LongSuitLen >= 7 && f.LongSuitCh > SideFirstBidStrain(f) && HandRank(f.LongSuitNo, 1) >= kJack &&
        ContractLevelChar() == '1' &&
        ((f.Len < 5 && (CurSuit == kDiamonds || IsConvOn("ACOLF"))) || (f.Len < 6 && SideFirstBidStrain(f) == 'c' && !IsConvOn("ACOLF")))) {
        f.Strain = f.LongSuitCh;
        Auction.NewLevel = '3';
    }
    if (f.Done && f.Strain != 'b' && ForcingNotrumpOn() && HCP >= 13 && f.Strain < SideLastCallStrain(f) && HandSuitLen(CurSuit) >= 5 &&
        (ContractByLetter() == PartnerLetter() || f.Strain >= ContractStrain())) {
        MarkSideTwoOverOne();
        return;
    }
    const bool shortInTheirs = (HasVoid() && SuitOfLength(0) == f.OppLastSuitCh) ||
                               (HasSingleton() && SuitOfLength(1) == f.OppLastSuitCh);
    if (f.Done && WeakJumpOvercaller != ' ' && SideOvercaller() == ' ' && ContractLevelChar() < '4' &&
        (ContractLevelChar() == '2' || f.OppLastSuitCh < SideLastCallStrain(f)) && f.Strain < SideLastCallStrain(f) && HandSuitLen(CurSuit) < 5 && shortInTheirs) {
        DecideAt(f, SideLastCallStrain(f), '1');
        LevelFixedF = true;
        return;
    }
    if (f.Done && f.Strain < SideLastCallStrain(f) && HandSuitLen(CurSuit) < 5) f.Done = false;
}

// The correction of the raise (two of its rules end it early, going on with
// the rules after it).
void CorrectTheRaise(OneLevelFrame& f)
{
    if (f.Done && OppsQuiet(f) && f.Strain == SideFirstBidStrain(f) && f.Strain < 'h') MinorOpeningRaise(f.Done, f.ContF9, f.Strain);
    if (f.Done && Prefs.AVelkorIMR && f.Strain == SideFirstBidStrain(f) && IsConvOn("VelInvMinorR") && OppsQuiet(f) &&
        ((f.Len >= 4 && SideLastCallStrain(f) == 'd') || (f.Len >= 5 && SideLastCallStrain(f) == 'c')) && ContractLevelChar() == '1' && TotalPts >= 10 &&
        SpadeLen < 4 && HeartLen < 4)
        InvMinorRaiseAlert = true;
    if (f.Done && AdjPts >= 11 && !OppsQuiet(f) && f.Strain == SideFirstBidStrain(f) && f.Strain > ContractStrain() && f.OppFirst.Level == '3' &&
        f.OppFirst.By == ContractByLetter()) {
        SetSideAgreedSuit(f.Strain);
        SpecialCallF = true;
        LevelFixedF = true;
    }
    if (f.Done && OppsQuiet(f) && f.Strain == SideFirstBidStrain(f) && f.Strain < 'h') SetSideAgreedSuit(f.Strain);
    if (f.Done && OppsQuiet(f) && f.Strain < SideLastCallStrain(f) && SideLastCallStrain(f) >= 'h' && HCP < 10) {
        f.Strain = SideLastCallStrain(f);
        SetSideAgreedSuit(f.Strain);
        ClearSideTwoOverOne();
        return;
    }
    if (f.Done && f.Strain == SideFirstBidStrain(f) && f.Strain >= 'h') {
        SetSideAgreedSuit(f.Strain);
        const bool values = HCP >= 10 || (TotalPts == 10 && f.LongSuitLen >= 5) ||
                            (TotalPts == 9 && f.LongSuitLen >= 5 && HasSingleton());
        if (IsConvOn("LmtRF") && OppsQuiet(f) && values && HCP <= 12 && LenInSideFirstBidSuit() >= 4) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
            if (Prefs.ALmtR) LimitRaiseAlert = true;
        }
        return;
    }
    if (f.Done && !OppsQuiet(f) && ContractLevelChar() == '1' && ContractByLetter() != 'D' && f.Strain == SideFirstBidStrain(f) &&
        (f.Strain == 'd' || (f.Strain == 'c' && IsConvOn("ACOLF"))) && f.Len >= 6 && AdjPts >= 9 && AdjPts <= 12 &&
        (HasVoid() || HasSingleton())) {
        SetSideAgreedSuit(f.Strain);
        Auction.NewLevel = '4';
    }
}

void RaiseBlock(OneLevelFrame& f)
{
    CurSuit = LetterToSuit(SideLastCallStrain(f));
    if (!RaiseBlockApplies(f)) return;
    ChooseRaiseOrNewSuit(f);
    CorrectTheRaise(f);
    if (!f.Done && SideFirstBidStrain(f) == 'c' && f.Len <= 4 && OppsQuiet(f)) DecideAt(f, 'd', '1');
    if (!f.Done) {
        DecideAt(f, SideLastCallStrain(f), '1');
        SetSideAgreedSuit(f.Strain);
        if (OppsQuiet(f) && f.Strain == SideFirstBidStrain(f) && f.Strain < 'h') MinorOpeningRaise(f.Done, f.ContF9, f.Strain);
    }
    if (f.Done && f.Len >= 5 && f.SideLast.Level == '1' && SideLastCallStrain(f) == 'c' && f.Strain == SideLastCallStrain(f) &&
        f.SideLast.By == PartnerLetter())
        SetSideAgreedSuit(f.Strain);
}

// ---- After the raise block.

void AgainstOvercallInOwnSuit(OneLevelFrame& f)
{
    if (f.OppLastSuitCh != TopOfEqualLongSuits() || TotalPts < 10 || !Open(f)) return;
    if (!IsConvOn("NegDblF") && HandRank(f.OppLastSuitNo, 1) >= kJack && ContractByLetter() != 'Z') {
        MakePenaltyDouble(f.Done);
        return;
    }
    if (f.Len >= 3 && IsMajorStrain(SideLastCallStrain(f)) && f.SideLast.By == PartnerLetter() && f.SideLast.Level == '1' && ContractLevelChar() == '1' &&
        ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter && ContractByLetter() != 'D' && OppOvercaller() != ' ') {
        f.Strain = SideLastCallStrain(f);
        f.Done = true;
        if (!IsPassedHand() && AdjPts >= 13) {
            Auction.NewLevel = '4';
        } else if (IsConvOn("LmtRF") && HCP >= 10 && HCP <= 12) {
            Auction.NewLevel = '3';
            if (Prefs.ALmtR) LimitRaiseAlert = true;
        }
        SetSideAgreedSuit(f.Strain);
        return;
    }
    f.ResponsePass = true;
}

bool WeakRange(const OneLevelFrame& f) { return TotalPts >= 6 && TotalPts <= 9 && Open(f) && OppsQuiet(f); }

void ShapelyGameRaise(OneLevelFrame& f)
{
    if (!WeakRange(f) || f.Len < 5 || SideLastCallStrain(f) < 'h' || !(HasVoid() || HasSingleton())) return;
    DecideAt(f, SideLastCallStrain(f), '4');
    SetSideAgreedSuit(f.Strain);
}

void SpadesOverHearts(OneLevelFrame& f)
{
    if (!WeakRange(f) || AdjPts > 10 || SideLastCallStrain(f) != 'h' || SpadeLen < 5 || f.Len > 3) return;
    Auction.NewLevel = '1';
    if (SpadeLen == 5 && f.Len == 3 && !IsConvOn("ACOLF")) {
        f.Strain = 'h';
        SetSideAgreedSuit(f.Strain);
    } else {
        f.Strain = 's';
        SetSideCallFlag();
    }
    f.Done = true;
    if (HCP < 5 && f.Strain == 's' && HandRank(kSpades, 1) < kQueen) {
        f.Done = false;
        ClearSideCallFlag();
    }
}

void WeakMajorRaise(OneLevelFrame& f)
{
    if (!WeakRange(f) || AdjPts > 10 || SideLastCallStrain(f) < 'h' || !(f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")))) return;
    if (HCP < 5 && f.Len < 4 && ContractByLetter() == PartnerLetter()) return;
    if (IsConvOn("LmtRF") && HCP >= 10 && LosingTricksX2() < 18 && ContractLevelChar() == '1' && (f.Len >= 4 || HasVoid() || HasSingleton())) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (Prefs.ALmtR) LimitRaiseAlert = true;
    } else if (f.Len >= 5 && (!IsConvOn("ACOLF") || !IsBalanced())) {
        Auction.NewLevel = '4';
    } else {
        Auction.NewLevel = '1';
    }
    f.Strain = SideLastCallStrain(f);
    f.Done = true;
    SetSideAgreedSuit(f.Strain);
}

void OpenersSecondFiveCardSuit(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (f.SideFirst.By != BidLetter || !((!ForcingNotrumpOn() && TotalPts >= 10) || (HCP >= 9 && HasVoid())) || !Open(f)) return;
    if (!OppsQuiet(f) || top == '0' || StrainLen(top) < 6 || OppOvercaller() == ' ') return;
    DecideAt(f, SecondFiveCardSuit(), '1');
}

void HigherOfTwoLongSuits(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!((!ForcingNotrumpOn() && TotalPts >= 10) || HCP >= 13) || !Open(f) || !OppsQuiet(f) || top == '0') return;
    DecideAt(f, top, '1');
    if (top == SideFirstBidStrain(f)) {
        SetSideAgreedSuit(top);
        if (ContractLevelChar() == '1' && AdjPts >= 10 && ContractByLetter() == PartnerLetter() && top < 'h' && !IsConvOn("VelInvMinorR")) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    } else if (top < SideFirstBidStrain(f) && SideLastCallStrain(f) != 'b') {
        MarkSideTwoOverOne();
    }
}

void AcolLongSuit(OneLevelFrame& f)
{
    if (!Open(f) || TotalPts < 6 || !IsConvOn("ACOLF") || f.LongSuitLen < 4 || f.LongSuitCh <= SideFirstBidStrain(f) || !OppsQuiet(f)) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void MinorBesideFourCardMajor(OneLevelFrame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '1' || ForcingNotrumpOn() || !WeakRange(f) || f.LongSuitLen != 5 || f.LongSuitNo < 3) return;
    const WideChar major = FourCardMajorToShow();
    if (major < 'h' || major == 'b' || major <= SideLastCallStrain(f)) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void ForcingNotrumpWithThreeCards(OneLevelFrame& f)
{
    if (!Open(f) || !Prefs.Advanced || ContractLevelChar() != '1' || !ForcingNotrumpOn() || TotalPts < 5 || HCP >= 13 || !OppsQuiet(f)) return;
    if (f.Len != 3 || IsConvOn("ACOLF") || SideLastCallStrain(f) < 'h' || HandRank(CurSuit, 1) >= kTen || f.LongSuitLen < 5) return;
    if (HandRank(f.LongSuitNo, 2) < kQueen || HasVoid() || IsPassedHand()) return;
    DecideAt(f, 't', '1');
    MarkForcing1NT();
}

void SingleRaiseOfMajor(OneLevelFrame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '1' || TotalPts < 6 || !Open(f) || !OppsQuiet(f)) return;
    if (!(f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF"))) || SideLastCallStrain(f) < 'h') return;
    if (SideLastCallStrain(f) == 'h' && SpadeLen >= 4 && HandRank(kSpades, 2) >= kJack) return;
    if (HCP < 5 && f.Len < 4 && ContractByLetter() == PartnerLetter()) return;
    DecideAt(f, SideLastCallStrain(f), '1');
    SetSideAgreedSuit(f.Strain);
}

void TwoLongSuitsShortSupport(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (ContractLevelChar() != '1' || TotalPts < 6 || !Open(f) || !OppsQuiet(f) || f.Len >= 3 || top <= SideLastCallStrain(f)) return;
    DecideAt(f, top, '1');
    if (top < SideFirstBidStrain(f)) MarkSideTwoOverOne();
}

void CueBidWithSupport(OneLevelFrame& f)
{
    const i32 ofs = OppFirstBidSuit();
    if (HCP < 14 || SideFirstBidStrain(f) < 'h' || !Open(f) || f.ResponsePass || OppsQuiet(f) || TopOfEqualLongSuits() != '0') return;
    if (ofs <= 0 || !AtMost(ofs, 3) || f.LongSuitLen >= 5 || f.Len < 3) return;
    DecideAt(f, f.OppLastSuitCh, '1');
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideFlag(true);
    f.OwnLevel = true;
}

void PassWithWeakLongSuit(OneLevelFrame& f)
{
    if (HCP >= 6 || SideFirstBidStrain(f) < 'h' || !Open(f) || f.Len >= 3 || f.LongSuitLen < 5 || f.LongSuitLen > 7 ||
        HandRank(f.LongSuitNo, 1) >= kJack)
        return;
    if (HCP >= 5 && AdjPts >= 9 && f.LongSuitNo == kSpades && OppsQuiet(f) && ContractLevelChar() == '1') return;
    f.ResponsePass = true;
}

} // namespace

void OneLevelRaisesAndCorrections(OneLevelFrame& f)
{
    NotrumpOverOvercall(f);
    LongSuitBesideMinorSupport(f);
    AceAskWithMajorSupport(f);
    ThreeNotrumpRaise(f);
    NotrumpOverMinorWithStoppers(f);
    SpadeRaiseWhenQuiet(f);
    RaiseBlock(f);
    AgainstOvercallInOwnSuit(f);
    ShapelyGameRaise(f);
    SpadesOverHearts(f);
    WeakMajorRaise(f);
    OpenersSecondFiveCardSuit(f);
    HigherOfTwoLongSuits(f);
    AcolLongSuit(f);
    MinorBesideFourCardMajor(f);
    ForcingNotrumpWithThreeCards(f);
    SingleRaiseOfMajor(f);
    TwoLongSuitsShortSupport(f);
    CueBidWithSupport(f);
    PassWithWeakLongSuit(f);
}

} // namespace kestrix
