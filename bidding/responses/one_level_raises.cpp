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

namespace kestrix {

namespace {

bool Conv(const char* key) { return IsConvOn(key); }
bool F1NT() { return Conv("Forcing1NTF"); }
WideChar CL() { return Auction.Contract.Level; }
WideChar CS() { return Auction.Contract.Strain; }
WideChar CB() { return Auction.Contract.By; }
WideChar SL(const OneLevelFrame& f) { return f.SideLast.Strain; }
WideChar SF(const OneLevelFrame& f) { return f.SideFirst.Strain; }
bool Quiet(const OneLevelFrame& f) { return f.OppLastSuitCh == ' '; }
bool Open(const OneLevelFrame& f) { return !f.Done && !PassChosenF; }

void DecideAt(OneLevelFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
}

void Forcing1NTMarks()
{
    SetSideCallFlag();
    if (Prefs.AForcing1NT) Forcing1NTAlert = true;
}

void NotrumpOverOvercall(OneLevelFrame& f)
{
    if (f.Done || f.OppLastSuitNo < 1) return;
    const bool natural = !F1NT() && TotalPts >= 10 && TotalPts <= 12;
    const bool forcing = F1NT() && SF(f) >= 'h' && (TotalPts <= 11 || (TotalPts == 12 && Is4333())) && !IsPassedHand() &&
                         f.Len < 3 && HeartLen < 4 && SpadeLen < 4;
    if (!(natural || forcing) || CL() >= '2' || !StopsOppSuit(false)) return;
    DecideAt(f, 't', '1');
    if (F1NT()) Forcing1NTMarks();
}

void LongSuitBesideMinorSupport(OneLevelFrame& f)
{
    if (!Open(f) || TotalPts < 13 || TotalPts > 15 || f.Len < 4 || !IsMinorStrain(SL(f)) || f.LongSuitNo == 0) return;
    if (PartnerLastCallSuit() == f.LongSuitNo) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void AceAskWithMajorSupport(OneLevelFrame& f)
{
    if (!Conv("LmtRF") || Conv("SplinterF") || Conv("Jacoby2NT") || SF(f) < 'h' || f.Len < 4 || f.Done) return;
    if (CL() != '1' || AdjPts < 15 || !Quiet(f) || !(HasSingleton() || AdjPts >= 19) || AceAskUnsuitable()) return;
    StartAceAsk(f.ContF9, f.Strain);
    SetSideAgreedSuit(SF(f));
    f.Done = true;
}

void ThreeNotrumpRaise(OneLevelFrame& f)
{
    if (!Conv("LmtRF") || SF(f) < 'h' || f.Len < 4 || f.Done || Conv("Jacoby2NT") || Conv("ACOLF")) return;
    if (CL() != '1' || AdjPts < 13 || AdjPts > 18 || !Quiet(f)) return;
    DecideAt(f, 't', '3');
    SetSideCallFlag();
    SetSideAgreedSuit(SF(f));
    if (Prefs.AConsultMF) ConsultManualAlert = true;
}

void NotrumpOverMinorWithStoppers(OneLevelFrame& f)
{
    if (!Conv("LmtRF") || SF(f) > 'd' || f.Done || CL() != '1' || HCP < 10 || !Quiet(f)) return;
    if (CountStoppedSuits(false) != 3 || HasVoid() || HasSingleton() || f.LongSuitLen >= 5) return;
    f.Strain = 't';
    f.Done = true;
    if (HCP >= 19 && CountAces() >= 2 && IsBalanced())
        Auction.NewLevel = '6';
    else if (HCP >= 16 && HCP <= 18 && SpadeLen < 4 && HeartLen < 4 && !Conv("ACOLF") && IsBalanced())
        Auction.NewLevel = '3';
    else if (HCP >= 13 && HCP <= 15 && Conv("ACOLF") && Is4333())
        Auction.NewLevel = '3';
}

void SpadeRaiseWhenQuiet(OneLevelFrame& f)
{
    if (f.Done || SL(f) != 's' || f.Len < 4 || Card(kSpades, 1) < kJack || AdjPts < 13 || f.OppFirst.Level != ' ') return;
    if (OppMadeTakeoutDbl() || OthersPassedNoIntervener()) return;
    f.Strain = 's';
    f.Done = true;
    if (!Conv("LmtRF")) {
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
    const bool oneClub = f.SideLast.Level == '1' && SL(f) == 'c';
    return f.Len >= 5 || (f.Len >= 4 && !oneClub) || (f.Len == 3 && SL(f) >= 'h' && !Conv("ACOLF"));
}

// The raise or the new suit (two of its rules go straight on to the
// correction, skipping the last one here).
void ChooseRaiseOrNewSuit(OneLevelFrame& f)
{
    if (SL(f) >= 'h') {
        if (f.OppLast.Level == '3' && !Prefs.Basic && f.Len >= 5) DecideAt(f, SL(f), '4');
        else if (!(f.OppLast.Level != '3' && TotalPts >= 10) && !Conv("LmtRF") && TotalPts < 10) DecideAt(f, SL(f), '1');
    }
    bool skipNewSuit = false;
    if (!f.Done && f.Len >= 5 && SL(f) >= 'h' && TotalPts < 10) {
        DecideAt(f, SL(f), '4');
        LevelFixedF = true;
        skipNewSuit = true;
    }
    if (!skipNewSuit && !f.Done && PickUnbidSuit('0', f.Strain)) f.Done = true;
    if (f.Done && SF(f) < 'h' && f.LongSuitLen >= 7 && f.LongSuitCh > SF(f) && Card(f.LongSuitNo, 1) >= kJack &&
        CL() == '1' &&
        ((f.Len < 5 && (CurSuit == kDiamonds || Conv("ACOLF"))) || (f.Len < 6 && SF(f) == 'c' && !Conv("ACOLF")))) {
        f.Strain = f.LongSuitCh;
        Auction.NewLevel = '3';
    }
    if (f.Done && f.Strain != 'b' && F1NT() && HCP >= 13 && f.Strain < SL(f) && HandSuitLen(CurSuit) >= 5 &&
        (CB() == PartnerLetter() || f.Strain >= CS())) {
        MarkSideTwoOverOne();
        return;
    }
    const bool shortInTheirs = (HasVoid() && SuitOfLength(0) == f.OppLastSuitCh) ||
                               (HasSingleton() && SuitOfLength(1) == f.OppLastSuitCh);
    if (f.Done && WeakJumpOvercaller != ' ' && SideOvercaller() == ' ' && CL() < '4' &&
        (CL() == '2' || f.OppLastSuitCh < SL(f)) && f.Strain < SL(f) && HandSuitLen(CurSuit) < 5 && shortInTheirs) {
        DecideAt(f, SL(f), '1');
        LevelFixedF = true;
        return;
    }
    if (f.Done && f.Strain < SL(f) && HandSuitLen(CurSuit) < 5) f.Done = false;
}

// The correction of the raise (two of its rules end it early, going on with
// the rules after it).
void CorrectTheRaise(OneLevelFrame& f)
{
    if (f.Done && Quiet(f) && f.Strain == SF(f) && f.Strain < 'h') MinorOpeningRaise(f.Done, f.ContF9, f.Strain);
    if (f.Done && Prefs.AVelkorIMR && f.Strain == SF(f) && Conv("VelInvMinorR") && Quiet(f) &&
        ((f.Len >= 4 && SL(f) == 'd') || (f.Len >= 5 && SL(f) == 'c')) && CL() == '1' && TotalPts >= 10 &&
        SpadeLen < 4 && HeartLen < 4)
        InvMinorRaiseAlert = true;
    if (f.Done && AdjPts >= 11 && !Quiet(f) && f.Strain == SF(f) && f.Strain > CS() && f.OppFirst.Level == '3' &&
        f.OppFirst.By == CB()) {
        SetSideAgreedSuit(f.Strain);
        SpecialCallF = true;
        LevelFixedF = true;
    }
    if (f.Done && Quiet(f) && f.Strain == SF(f) && f.Strain < 'h') SetSideAgreedSuit(f.Strain);
    if (f.Done && Quiet(f) && f.Strain < SL(f) && SL(f) >= 'h' && HCP < 10) {
        f.Strain = SL(f);
        SetSideAgreedSuit(f.Strain);
        ClearSideTwoOverOne();
        return;
    }
    if (f.Done && f.Strain == SF(f) && f.Strain >= 'h') {
        SetSideAgreedSuit(f.Strain);
        const bool values = HCP >= 10 || (TotalPts == 10 && f.LongSuitLen >= 5) ||
                            (TotalPts == 9 && f.LongSuitLen >= 5 && HasSingleton());
        if (Conv("LmtRF") && Quiet(f) && values && HCP <= 12 && LenInSideFirstBidSuit() >= 4) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
            if (Prefs.ALmtR) LimitRaiseAlert = true;
        }
        return;
    }
    if (f.Done && !Quiet(f) && CL() == '1' && CB() != 'D' && f.Strain == SF(f) &&
        (f.Strain == 'd' || (f.Strain == 'c' && Conv("ACOLF"))) && f.Len >= 6 && AdjPts >= 9 && AdjPts <= 12 &&
        (HasVoid() || HasSingleton())) {
        SetSideAgreedSuit(f.Strain);
        Auction.NewLevel = '4';
    }
}

void RaiseBlock(OneLevelFrame& f)
{
    CurSuit = LetterToSuit(SL(f));
    if (!RaiseBlockApplies(f)) return;
    ChooseRaiseOrNewSuit(f);
    CorrectTheRaise(f);
    if (!f.Done && SF(f) == 'c' && f.Len <= 4 && Quiet(f)) DecideAt(f, 'd', '1');
    if (!f.Done) {
        DecideAt(f, SL(f), '1');
        SetSideAgreedSuit(f.Strain);
        if (Quiet(f) && f.Strain == SF(f) && f.Strain < 'h') MinorOpeningRaise(f.Done, f.ContF9, f.Strain);
    }
    if (f.Done && f.Len >= 5 && f.SideLast.Level == '1' && SL(f) == 'c' && f.Strain == SL(f) &&
        f.SideLast.By == PartnerLetter())
        SetSideAgreedSuit(f.Strain);
}

// ---- After the raise block.

void AgainstOvercallInOwnSuit(OneLevelFrame& f)
{
    if (f.OppLastSuitCh != TopOfEqualLongSuits() || TotalPts < 10 || !Open(f)) return;
    if (!Conv("NegDblF") && Card(f.OppLastSuitNo, 1) >= kJack && CB() != 'Z') {
        MakePenaltyDouble(f.Done);
        return;
    }
    if (f.Len >= 3 && IsMajorStrain(SL(f)) && f.SideLast.By == PartnerLetter() && f.SideLast.Level == '1' && CL() == '1' &&
        CB() != PartnerLetter() && CB() != BidLetter && CB() != 'D' && OppOvercaller() != ' ') {
        f.Strain = SL(f);
        f.Done = true;
        if (!IsPassedHand() && AdjPts >= 13) {
            Auction.NewLevel = '4';
        } else if (Conv("LmtRF") && HCP >= 10 && HCP <= 12) {
            Auction.NewLevel = '3';
            if (Prefs.ALmtR) LimitRaiseAlert = true;
        }
        SetSideAgreedSuit(f.Strain);
        return;
    }
    f.ResponsePass = true;
}

bool WeakRange(const OneLevelFrame& f) { return TotalPts >= 6 && TotalPts <= 9 && Open(f) && Quiet(f); }

void ShapelyGameRaise(OneLevelFrame& f)
{
    if (!WeakRange(f) || f.Len < 5 || SL(f) < 'h' || !(HasVoid() || HasSingleton())) return;
    DecideAt(f, SL(f), '4');
    SetSideAgreedSuit(f.Strain);
}

void SpadesOverHearts(OneLevelFrame& f)
{
    if (!WeakRange(f) || AdjPts > 10 || SL(f) != 'h' || SpadeLen < 5 || f.Len > 3) return;
    Auction.NewLevel = '1';
    if (SpadeLen == 5 && f.Len == 3 && !Conv("ACOLF")) {
        f.Strain = 'h';
        SetSideAgreedSuit(f.Strain);
    } else {
        f.Strain = 's';
        SetSideCallFlag();
    }
    f.Done = true;
    if (HCP < 5 && f.Strain == 's' && Card(kSpades, 1) < kQueen) {
        f.Done = false;
        ClearSideCallFlag();
    }
}

void WeakMajorRaise(OneLevelFrame& f)
{
    if (!WeakRange(f) || AdjPts > 10 || SL(f) < 'h' || !(f.Len >= 4 || (f.Len == 3 && !Conv("ACOLF")))) return;
    if (HCP < 5 && f.Len < 4 && CB() == PartnerLetter()) return;
    if (Conv("LmtRF") && HCP >= 10 && LosingTricksX2() < 18 && CL() == '1' && (f.Len >= 4 || HasVoid() || HasSingleton())) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (Prefs.ALmtR) LimitRaiseAlert = true;
    } else if (f.Len >= 5 && (!Conv("ACOLF") || !IsBalanced())) {
        Auction.NewLevel = '4';
    } else {
        Auction.NewLevel = '1';
    }
    f.Strain = SL(f);
    f.Done = true;
    SetSideAgreedSuit(f.Strain);
}

void OpenersSecondFiveCardSuit(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (f.SideFirst.By != BidLetter || !((!F1NT() && TotalPts >= 10) || (HCP >= 9 && HasVoid())) || !Open(f)) return;
    if (!Quiet(f) || top == '0' || StrainLen(top) < 6 || OppOvercaller() == ' ') return;
    DecideAt(f, SecondFiveCardSuit(), '1');
}

void HigherOfTwoLongSuits(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!((!F1NT() && TotalPts >= 10) || HCP >= 13) || !Open(f) || !Quiet(f) || top == '0') return;
    DecideAt(f, top, '1');
    if (top == SF(f)) {
        SetSideAgreedSuit(top);
        if (CL() == '1' && AdjPts >= 10 && CB() == PartnerLetter() && top < 'h' && !Conv("VelInvMinorR")) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    } else if (top < SF(f) && SL(f) != 'b') {
        MarkSideTwoOverOne();
    }
}

void AcolLongSuit(OneLevelFrame& f)
{
    if (!Open(f) || TotalPts < 6 || !Conv("ACOLF") || f.LongSuitLen < 4 || f.LongSuitCh <= SF(f) || !Quiet(f)) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void MinorBesideFourCardMajor(OneLevelFrame& f)
{
    if (!Prefs.Advanced || CL() != '1' || F1NT() || !WeakRange(f) || f.LongSuitLen != 5 || f.LongSuitNo < 3) return;
    const WideChar major = FourCardMajorToShow();
    if (major < 'h' || major == 'b' || major <= SL(f)) return;
    DecideAt(f, f.LongSuitCh, '1');
}

void ForcingNotrumpWithThreeCards(OneLevelFrame& f)
{
    if (!Open(f) || !Prefs.Advanced || CL() != '1' || !F1NT() || TotalPts < 5 || HCP >= 13 || !Quiet(f)) return;
    if (f.Len != 3 || Conv("ACOLF") || SL(f) < 'h' || Card(CurSuit, 1) >= kTen || f.LongSuitLen < 5) return;
    if (Card(f.LongSuitNo, 2) < kQueen || HasVoid() || IsPassedHand()) return;
    DecideAt(f, 't', '1');
    Forcing1NTMarks();
}

void SingleRaiseOfMajor(OneLevelFrame& f)
{
    if (!Prefs.Advanced || CL() != '1' || TotalPts < 6 || !Open(f) || !Quiet(f)) return;
    if (!(f.Len >= 4 || (f.Len == 3 && !Conv("ACOLF"))) || SL(f) < 'h') return;
    if (SL(f) == 'h' && SpadeLen >= 4 && Card(kSpades, 2) >= kJack) return;
    if (HCP < 5 && f.Len < 4 && CB() == PartnerLetter()) return;
    DecideAt(f, SL(f), '1');
    SetSideAgreedSuit(f.Strain);
}

void TwoLongSuitsShortSupport(OneLevelFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (CL() != '1' || TotalPts < 6 || !Open(f) || !Quiet(f) || f.Len >= 3 || top <= SL(f)) return;
    DecideAt(f, top, '1');
    if (top < SF(f)) MarkSideTwoOverOne();
}

void CueBidWithSupport(OneLevelFrame& f)
{
    const i32 ofs = OppFirstBidSuit();
    if (HCP < 14 || SF(f) < 'h' || !Open(f) || f.ResponsePass || Quiet(f) || TopOfEqualLongSuits() != '0') return;
    if (ofs <= 0 || !AtMost(ofs, 3) || f.LongSuitLen >= 5 || f.Len < 3) return;
    DecideAt(f, f.OppLastSuitCh, '1');
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideFlag(true);
    f.OwnLevel = true;
}

void PassWithWeakLongSuit(OneLevelFrame& f)
{
    if (HCP >= 6 || SF(f) < 'h' || !Open(f) || f.Len >= 3 || f.LongSuitLen < 5 || f.LongSuitLen > 7 ||
        Card(f.LongSuitNo, 1) >= kJack)
        return;
    if (HCP >= 5 && AdjPts >= 9 && f.LongSuitNo == kSpades && Quiet(f) && CL() == '1') return;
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
