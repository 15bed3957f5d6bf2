// The user's bid as the side's fifth bid: by now mostly slam bidding, so
// key-card asks and answers, ace asks, control cue bids, the grand slam
// force, fourth suit forcing and late transfers; the bid is then stored as
// the side's fifth. A pass, double or redouble records nothing here.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/slam/ace_ask_answers.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "bidding/common/doubles.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "bidding/common/slam_answers.h"
#include "flow/user_call_checks.h"
#include "flow/user_call_rounds.h"
#include "flow/user_call_terms.h"
#include "flow/user_call_tests.h"

namespace kestrix {

using namespace usercall;

namespace {

bool J = false;     // a jump rule of this run fired
WideChar S = ' ';   // the slam stage the rules compare with

void MarkBoth()
{
    MarkUS();
    MarkSideCueBid();
}

void AceAskOverNewSuit()
{
    const UserCallView& v = V();
    if (v.B1.Strain != 't' && v.Agreed == 'b' && !PartnerMadeP() && v.B4.By != 'S') RecordUserAceAsk(v.B4.Strain);
}

void KeyCards()
{
    if (IsMinorKeycardAsk()) {
        RecordUserMinorKeycardStep();
        if (Is(U(), '5', V().Agreed)) {
            SlamConvUsedF = true;
            SetSideSlamStage('1');
        }
    } else if (IsConvOn("RKCF") && S == '0' && U().Strain != 't' && (PartnerMadeP() || P().By == 'D')) {
        RecordUserKeycardStep();
    }
}

void CueOfOpponentsSuit()
{
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (S != ' ' || V().CueBid || Blank(u.Strain) || u.Strain != OppLastSuit()) return;
    if (PartnerMadeP() && p.Strain == 't' && p.Level <= '3') return;
    if (IsGameReached()) return;
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    ForcingRecord();
}

void Jumps()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (p.Level == Up(v.B2.Level, 1) && p.Strain < u.Strain && u.Level == Up(v.B2.Level, 2)) {
        MarkSideJumpBid();
    } else if (S == ' ' && IsHumanJumpShift(5)) {
        MarkJumpShift(u.Strain);
        J = true;
        SetSideCallFlag();
    }
}

void GrandSlamForceAndGerber()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (!Prefs.Basic && S == ' ' && P().Strain != 't' && Is(u, '5', 't') && v.B1.Strain != 't' && !IsConvOn("RKCF")) {
        GrandSlamForceBidder = 'S';
        if (v.Agreed == 'b') SetSideAgreedSuit(v.B4.Strain);
        Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
    }
    if (!Prefs.Basic && v.B4.Strain == 't' && v.B4.Level < '4' && Is(u, '4', 'c')) NoteHumanGerberAsk();
}

void StageAndCueMarks()
{
    const UserCallView& v = V();
    if (!v.CueBid || S != ' ') {
        if (!IsMinorKeycardAsk()) AdvanceUserSlamStage();
    }
    if (v.CueBid && S == ' ') {
        if (AllSuitsCueBid()) {
            KingMarkUS();
        } else {
            MarkUS();
            if (IsStrainLetter(v.Agreed)) AceMark(v.Agreed);
            if (Is(U(), '4', 't')) ClearSideCueBid();
        }
    }
}

void AceAsksAndControlBids()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool blackwood = IsConvOn("BlackWoodF"), gerber = IsConvOn("GerberF"), splinter = IsConvOn("SplinterF");
    const bool blackwoodAsk = blackwood && !SideNTAuction() && Is(u, '4', 't');
    const bool gerberAsk = !splinter && gerber && Is(v.LC, '4', 'c');
    if (IsStrainLetter(a) && ((blackwoodAsk && v.B4.Strain != 't') || gerberAsk)) {
        if (blackwoodAsk && Prefs.ABlackwF) BlackwoodAlert = true;
        else if (gerberAsk && Prefs.AGerbF) GerberAlert = true;
        if (!blackwood || (p.Strain == 't' && Is(u, '4', 'c'))) {
            GerberAsker = 'S';
            GerberSwitchWhenBlackwood();
        } else {
            BlackwoodAsker = 'S';
        }
        ForcingRecord();
        return;
    }
    if (a == 'b' && IsConvOn("TwoStrongBidF") && v.B1.Level == '2' && blackwoodAsk && Is(v.B4, '3', 't')) {
        TCallRec third;
        SideThirdBid(third);
        SetSideAgreedSuit(third.Strain);
        ForcingRecord();
        return;
    }
    if (IsStrainLetter(a) && u.Strain != a && u.Strain != 't' && SideTwoOverOne() &&
        (p.Level == '3' || (p.Level == '4' && IsMinor(u.Strain) && a >= 'h')) && v.B2.Strain != a &&
        v.B4.Strain == a && !MalowanOnSide() && S == ' ' && u.Strain != v.B1.Strain) {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    if (v.CueBid && !IsConvOn("VelInvMinorR") && IsMinor(a) && Is(u, '5', a) && PartnerMadeP() && p.Strain == a &&
        v.B2.Strain == a) {
        CueBidNS = false;
        return;
    }
    const WideChar live = SideSlamStage();
    if (live != '1' && !Blank(live) && !Blank(u.Strain) && IsCueBidCall()) {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    if (a == 'b' && !MalowanOnSide() && S == ' ' && p.Strain != 't' && u.Strain != 't' && u.Strain != v.B1.Strain &&
        u.Strain != v.B2.Strain && u.Strain != v.B4.Strain && IsMinor(v.B1.Strain) && !OppsHaveCalled() &&
        v.B2.Level == '1' && Is(v.B3, '2', 't') && p.Level == '3' && v.JumpShifted) {
        MarkSideCueBid();
        SetSideAgreedSuit(v.B4.Strain);
        MarkUS();
        return;
    }
    const bool fourthShape = !blackwood || (v.B4.Level == '4' && IsSuitLetter(v.B4.Strain)) ||
                             (IsSuitBid(v.B4) && v.B4.Level != '4' && !J);
    const bool raiseOfSecondSuit = p.Strain == a && u.Strain == v.B2.Strain && v.B2.Strain > a && v.B1.Strain != a &&
                                   v.B2.Strain != a;
    if (!(gerber && SideUsedStayman() && Is(v.B5, '4', 'c')) && !ReverseMade && v.B1.Strain != 't' &&
        !SideTwoOverOne() && Doubler != 'N' && !IsMinorThenMajorAuction() && fourthShape && !IsMinorKeycardAsk() &&
        !raiseOfSecondSuit && IsSlamTryNewSuit()) {
        MarkSideCueBid();
        if (v.B4.Strain == a) MarkSuitCueBid(a);
        MarkUS();
    }
}

void ControlCueBids()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    if (v.CueBid || S != ' ' || !IsStrainLetter(a) || !(a < u.Strain)) return;
    if (SideOpenedStrongTwo() && v.B1.Strain != a && v.B4.Strain == a && Is(v.B2, '2', 't') && v.B1.Strain > a &&
        u.Strain == v.B1.Strain)
        return;
    SetSideCallFlag();
    const bool twoOverOneForcing = SideTwoOverOne() && IsConvOn("Forcing1NTF");
    if (IsMinor(a) && u.Strain == v.B2.Strain && IsMajor(u.Strain)) {
        const bool noFifth = Blank(v.B5.By);
        if (v.B2.Level == '1' && v.B1.Strain != 't' && v.B1.Strain != v.B3.Strain && v.B3.Level == '1' && noFifth &&
            TopIsAce(u.Strain)) {
            MarkBoth();
        } else if (v.B2.Level == '1' && v.B1.Strain == a && v.B1.Strain != 't' && v.B1.Strain != v.B3.Strain &&
                   v.B3.Level == '2' && noFifth && TopIsAce(u.Strain)) {
            MarkBoth();
        } else {
            const WideChar ace = (C().Level < '4' && KingDoubletonSuit() != '0') ? AceControlCueBid() : '0';
            if (C().Level < '4' && KingDoubletonSuit() != '0' && v.B4.Strain == v.B1.Strain && IsSuitBid(v.B2) &&
                v.B2.Level == '1' && v.B2.Strain > v.B3.Strain && !OppsHaveCalled() && !PartnerJumpShifted() &&
                !SideJumpBid() && (ace == v.B1.Strain || ace == v.B3.Strain || !(ace < v.B2.Strain))) {
                SetSideAgreedSuit(u.Strain);
            } else {
                KingMarkUS();
                MarkSideCueBid();
            }
        }
        return;
    }
    if (IsMinor(a) && u.Strain != a && u.Strain != 't' && IsMajor(v.B2.Strain)) {
        MarkBoth();
        return;
    }
    if (p.Level < '4' && twoOverOneForcing && u.Strain > a && u.Strain != 't' && v.B1.Strain != a &&
        v.B4.Strain == a && u.Strain == v.B1.Strain) {
        MarkBoth();
        return;
    }
    if (p.Level < '5' && twoOverOneForcing && IsMinor(a) && u.Strain != 't' && v.B1.Strain != a && v.B4.Strain == a)
        MarkBoth();
}

void FourthSuitForcing()
{
    const UserCallView& v = V();
    if (!Prefs.Advanced) return;
    if (!(v.B1.Strain == v.B3.Strain || (v.B4.Strain == v.B2.Strain && IsMinor(v.B4.Strain) && SideJumpBid()))) return;
    if (FourthSuitStrain(v.JumpShifted) != U().Strain || v.Agreed != 'b' || v.CueBid || !SideTwoOverOne() ||
        IsPassedHand() || PartnerIsPassedHand())
        return;
    SetSideCallFlag();
    FourthSuitBidder = 'S';
    Raise(FourthSuitForcingAlert, &TPrefsRec::A4thSuitF);
}

void BlackwoodAndAgreements()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool fourNT = Is(u, '4', 't');
    if (IsConvOn("BlackWoodF") && v.B4.Strain != 't' && fourNT &&
        !(a == 'b' && v.B1.By == 'S' && !v.CueBid && Is(v.B3, '2', 't') && !OppsHaveCalled() && v.SideFlag &&
          SideTwoOverOne())) {
        if (a == 'b') SetSideAgreedSuit(p.Strain);
        BlackwoodRecord();
        ForcingRecord();
    }
    if (Prefs.Advanced && !IsEnemyConvOn("MichaelsCueBF") && v.B1.Strain == v.O1.Strain && a == 'b' && fourNT)
        SetSideAgreedSuit(v.B4.Strain);
    if (Is(v.B1, '2', 'c') && Is(v.B2, '2', 't') && Is(v.B3, '3', 'c') && a == 'b' && fourNT)
        SetSideAgreedSuit(v.B4.Strain);
    if (v.LC.Level == Up(p.Level, 2) && v.LC.Strain == p.Strain && PartnerMadeP()) {
        MarkSideJumpBid();
        if (Is(u, '5', 't') && Is(v.B4, '3', 't')) SetSideCallFlag();
    }
}

void KeycardAnswers()
{
    const TCallRec& u = U();
    if (MalowanBidder != ' ') return;
    const bool rkc = IsConvOn("BlackWoodF") && IsConvOn("RKCF");
    if (rkc && S == '1' && u.Strain != 't' && !Blank(u.Strain) && !IsMinorKeycardAsk()) {
        KeycardAnswer = TKeycardAnswerRec{u.Strain, UserAnswerStep(-1), kSouth};
        return;
    }
    const i32 count = CountAndShowHonours(kAce) + (HasTrumpKing() ? 1 : 0);
    if (rkc && S == '3' && IsMinor(P().Strain) && !Blank(u.Strain))
        KeycardAnswer = TKeycardAnswerRec{count == 3 ? 'c' : 'd', UserAnswerStep(-1), kSouth};
}

void LateRaisesAndStages()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    if (IsStrainLetter(a) && v.B1.Strain == 't' && TransferDoneF && !v.CueBid && S == ' ' && PartnerMadeP() &&
        u.Strain == p.Strain && u.Strain != 't' && u.Level > p.Level &&
        ((IsMinor(p.Strain) && p.Level < '5') || (IsMajor(p.Strain) && p.Level < '4'))) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(u.Strain);
    }
    if (a == 'b' && !v.CueBid && u.Level == '4' && IsMinor(u.Strain) && S == ' ' && v.B1.Strain == 's' &&
        v.B3.Strain == 's' && v.B2.Strain == 'h' && v.B4.Strain == 'h' && SideTwoOverOne()) {
        MarkSideCueBid();
        MarkUS();
        SetSideAgreedSuit('h');
    }
    const bool overPartners4NT = v.B1.Strain == 't' && S == ' ' && IsStrainLetter(a) && PartnerMadeP() &&
                                 Is(p, '4', 't') && v.B4.By != 'S';
    if (overPartners4NT && ((!TransferDoneF && SideUsedStayman()) ||
                            (u.Level == '5' && IsSuitLetter(u.Strain) && BlackwoodAsker == 'N')))
        StartSlamStage();
    if (S == ' ' && TransferPendingF && !TransferDoneF && SideFirstBidStrongTwo() && v.B1.Level == '2' &&
        C().Level < '4' && !OppsHaveCalled() && PartnerMadeP() && p.Level < '4' && a == 'b' && v.B3.Strain == 't' &&
        !SideUsedStayman()) {
        SetSideAgreedSuit(u.Strain);
        TransferPendingF = false;
        TransferDoneF = true;
    }
}

void FifthBidBookkeeping()
{
    SaveLastBid();
    AgreeStrainFromHumanBid();
    if (!(V().B1.Strain == 't' && TransferDoneF)) StoreSideFifthBid();
    LastBidderLetter = 'S';
}

} // namespace

void InterpretSideFifthBid()
{
    if (!UserBid()) return;
    J = false;
    S = V().Stage;
    AceAskOverNewSuit();
    KeyCards();
    CueOfOpponentsSuit();
    Jumps();
    GrandSlamForceAndGerber();
    StageAndCueMarks();
    AnswerPartnersAceAskIn(V().B4);
    AceAsksAndControlBids();
    S = SideSlamStage();
    ControlCueBids();
    FourthSuitForcing();
    BlackwoodAndAgreements();
    KeycardAnswers();
    LateRaisesAndStages();
    RecordUserKeycardAnswer();
    FifthBidBookkeeping();
}

} // namespace kestrix
