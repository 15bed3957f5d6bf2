// The user's bid in the late auction (the side's sixth round and beyond):
// answers to key-card, queen and ace asks, Blackwood, the grand slam force,
// control cue bids and a late splinter; the bid is stored as the side's
// sixth in its sixth round. A pass, double or redouble records nothing.
#include "bidding/slam/ace_ask_answers.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"
#include "core/holdings.h"
#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "flow/user_call_checks.h"
#include "flow/user_call_rounds.h"
#include "flow/user_call_terms.h"
#include "flow/user_call_tests.h"

namespace kestrix {

using namespace usercall;

namespace {

WideChar S = ' ';  // the slam stage the rules compare with
i32 R = 0;         // the side's round counter

void MinorKeyCards()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool rkc = IsConvOn("RKCF");
    if (rkc && IsConvOn("VelInvMinorR") && S == '0' && !OppsHaveBid() && v.B2.Level == '2' && IsMinor(v.B1.Strain) &&
        IsMinor(a) && Is(v.B3, '4', a) && SideJumpBid() && R == 6) {
        if (PartnerMadeP() &&
            ((a == 'd' && Is(p, '4', 't') && Is(u, '6', 'c')) || (a == 'c' && Is(p, '4', 's') && Is(u, '5', 's'))))
            AskAnswer = TAskAnswerRec{u.Strain, kSouth};
    } else if (rkc && S == '0' && u.Strain != 't' && (PartnerMadeP() || p.By == 'D')) {
        RecordUserKeycardStep();
    }
}

void CueOfOpponentsSuitAndGerber()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (S == ' ' && !v.CueBid && u.Strain == OppLastSuit() && !IsGameReached()) {
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        ForcingRecord();
    }
    if (!Prefs.Basic && Is(u, '4', 'c') &&
        ((IsNotrumpBid(v.B5) && v.B5.Level < '4') ||
         (PartnerMadeP() && IsNotrumpBid(p) && p.Level < '4' && v.B1.Strain != 'c')))
        NoteHumanGerberAsk();
}

bool KingOfClubsAndDiamonds()
{
    const auto topKing = [](i32 suit) { return BidHand[suit][1].Rank == kKing; };
    return topKing(kClubs) && topKing(kDiamonds);
}

// The grand slam force, the ace asks and the cue marks; true when the
// reading ends here.
bool AsksAndCueMarks()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool cb = v.CueBid;
    const bool gsfBase = !Prefs.Basic && S == ' ' && p.Strain != 't' && Is(u, '5', 't');
    if (gsfBase && a >= 'h' && cb && AllSuitsCueBid()) {
        GrandSlamForceBidder = 'S';
        ClearSideCueBid();
        Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
        return false;
    }
    if (gsfBase && v.B1.Strain != 't' && !IsConvOn("RKCF")) {
        GrandSlamForceBidder = 'S';
        if (a == 'b') SetSideAgreedSuit(v.B5.Strain);
        Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
        if (cb) ClearSideCueBid();
        return false;
    }
    const bool blackwood = IsConvOn("BlackWoodF");
    if (!cb || AllSuitsCueBid() || S != ' ') {
        if (!cb || S != ' ' || (Is(u, '4', 't') && blackwood)) {
            const bool strain = IsStrainLetter(a) || (PartnerMadeP() && IsSuitLetter(p.Strain));
            if (strain && blackwood && !SideNTAuction() && Is(u, '4', 't')) {
                if (a == 'b') SetSideAgreedSuit(p.Strain);
                BlackwoodRecord();
                ClearSideCueBid();
                ForcingRecord();
                return false;
            }
            TCallRec sixth;
            SideSixthBid(sixth);
            if (PartnerMadeP() && !cb && Is(sixth, '3', 't') && Is(u, '4', 'c')) NoteHumanGerberAsk();
            else AdvanceUserSlamStage();
        } else {
            KingMarkUS();
            if (Prefs.Advanced && u.Strain == 'd' && KingOfClubsAndDiamonds() && a >= 'h') MarkKingCueBid('c');
        }
        return false;
    }
    if (Is(u, '4', 't') && p.Level < '5' && IsStrainLetter(a) && blackwood) {
        Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        BlackwoodAsker = 'S';
        ClearSideCueBid();
        ForcingRecord();
        NoteUserLastBid();
        return true;
    }
    if (CountAces() >= 2 && IsStrainLetter(a) && TopIsAce(a)) {
        MarkSuitCueBid(a);
    } else if (ReverseMade && CountAces() >= 1 && IsMinor(a) && C().Level <= '4' && !HasTrumpKing() &&
               v.LC.Strain != a && AceControlCueBid() == v.B2.Strain && CountKings() >= 1 &&
               KingControlCueBid() != '0') {
        KingMarkUS();
    } else {
        MarkUS();
    }
    if (PartnerMadeP() && u.Strain == p.Strain && CountCueBidSuits() == 2) ExtraCallMade = true;
    return false;
}

void AnswerToFourLevelAsk()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const bool gerber = IsConvOn("GerberF");
    const bool clubAsk = p.Strain == 'c' && gerber &&
                         (!IsConvOn("SplinterF") || (IsNotrumpBid(v.B4) && v.B4.Level < '4' && R == 6) ||
                          (IsNotrumpBid(v.B5) && v.B5.Level < '4' && R == 7));
    const bool answerFits = u.Strain != 't' || (Is(u, '4', 't') && gerber) || (Is(u, '5', 't') && !gerber);
    if (p.Level == '4' && !v.CueBid && (clubAsk || answerFits) && (u.Level < '6' || !NoAsker())) RecordUserAceAnswer();
}

void ControlBidPatterns()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const TCallRec &b1 = v.B1, &b2 = v.B2, &b3 = v.B3, &b4 = v.B4, &b5 = v.B5;
    if (IsConvOn("BlackWoodF") && S == ' ' && !Blank(u.Strain) && u.Strain != 't' && PartnerMadeP() &&
        Is(p, '4', 't') && IsStrainLetter(a) && IsStrainLetter(u.Strain)) {
        StartSlamStage();
        return;
    }
    if (S == ' ' && IsStrainLetter(a) && !Blank(u.Strain) && p.Strain != 't' && IsCueBidCall()) {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    const bool fifthShape = !IsConvOn("BlackWoodF") || (b5.Level == '4' && IsSuitLetter(b5.Strain)) ||
                            (IsSuitBid(b5) && b5.Level != '4');
    if (S == ' ' && p.Strain != 't' && b5.Level > '3' && fifthShape && (BlackwoodAsker != 'N' || C().Level < '6') &&
        IsSlamTryNewSuit()) {
        MarkSideCueBid();
        if (b5.Strain == a) MarkSuitCueBid(a);
        MarkUS();
        return;
    }
    const bool strainA = IsStrainLetter(a);
    if (FourthSuitBidder == 'S' && b5.Level < '4' && R == 6 && strainA && p.Strain == a && u.Strain > a &&
        b2.Level == '1' && b2.Strain != a && p.Level == '3' && b1.Strain != a && u.Strain == b3.Strain) {
        SetSideAgreedSuit(u.Strain);
        return;
    }
    const bool free = !MalowanOnSide() && S == ' ';
    const auto marks = [&] {
        MarkSideCueBid();
        MarkUS();
        AceMark(a);
    };
    if (!(IsStrainLetter(u.Strain) && u.Strain != 't' && u.Strain != a)) {
        // Only the last pattern reads a call in the agreed strain.
    } else if (free && b5.Level == '3' && R == 6 && strainA && p.Strain == a && !(u.Strain == b1.Strain && b1.By == 'N') &&
               !(u.Strain == b4.Strain && b2.Level == '1' && b2.Strain == a && p.Level < '4' && b1.Strain != a &&
                 SideJumpBid())) {
        marks();
        return;
    } else if (free && R == 7 && strainA && (PartnerJumpShifted() || (b1.Strain == b3.Strain && b4.Level == '3')) &&
               p.Strain == a && IsMinor(b1.Strain) && b1.Strain == a && Is(b5, '3', 't')) {
        marks();
        return;
    } else if (free && R == 7 && strainA && b4.Strain == 't' && b2.Strain == 't' && b3.Strain != b1.Strain &&
               b3.Strain != a && p.Strain == a && a != b1.Strain) {
        marks();
        return;
    } else if (free && R == 7 && strainA && b4.Strain != b2.Strain && b1.Strain < b3.Strain && b1.Strain == a &&
               b5.Strain == b3.Strain && p.Strain == a) {
        marks();
        return;
    } else if (free && R == 7 && strainA && b1.Level == '2' && SideFirstBidStrongTwo() && b3.Strain != b1.Strain &&
               p.Strain == a && a != b1.Strain) {
        marks();
        return;
    } else if (free && R == 7 && FourthSuitBidder == 'N' && IsMinor(a) && a < u.Strain && b4.Strain != b2.Strain &&
               ((b3.Strain < b1.Strain && b1.Strain != a && b3.Strain == b5.Strain) ||
                (b1.Strain < b3.Strain && b1.Strain == a && b3.Strain != b5.Strain)) &&
               Is(p, '4', a)) {
        marks();
        return;
    } else if (R == 7 && strainA && b1.Level == '1' && b3.Strain == b1.Strain && b1.Strain == a && p.Strain == a &&
               MalowanBidder == ' ' && S == ' ' && p.Level == '3' && u.Level == p.Level) {
        marks();
        return;
    } else if (free && R == 6 && FourthSuitBidder == 'S' && IsMinor(a) && a < u.Strain && b4.Strain != b2.Strain &&
               b3.Strain < b1.Strain && b1.Strain != a && b5.Strain == b2.Strain && Is(p, '4', a)) {
        marks();
        return;
    } else if (free && p.Level < '5' && R == 7 && strainA && b2.Strain == b4.Strain && b1.Strain == a &&
               b5.Strain == b3.Strain && p.Strain == a && v.SideFlag && SideTwoOverOne() && !Is(b2, '2', 't')) {
        marks();
        return;
    }
    if (R == 6 && !SideTwoOverOne() && a == 'b' && !v.SideFlag && p.Level == '3' && p.Strain == b1.Strain &&
        p.By == b1.By && b1.Level == '1' && IsSuitLetter(b1.Strain) && b3.Strain == b1.Strain &&
        b5.Strain == b1.Strain && !OppsHaveCalled() && u.Strain != b2.Strain && b2.Strain != 't') {
        SetSideAgreedSuit(p.Strain);
        AceMark(b2.Strain);
        AceMark(b4.Strain);
        AceMark(u.Strain);
        MarkSideCueBid();
    }
}

void AgreeAndJump()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const bool switched = SlamConvSave.SwitchedNS;  // North-South's own byte
    if ((p.Strain != 't' && !switched) || (switched && v.B1.By == 'S')) AgreeStrainFromHumanBid();
    if (v.LC.Level == Up(p.Level, 2) && v.LC.Strain == p.Strain && PartnerMadeP()) {
        MarkSideJumpBid();
        if (IsConvOn("RKCF") && Is(u, '5', 't') && Is(p, '3', 't')) SetSideCallFlag();
    }
    if (S == '0' && v.B5.Level == '4' && AnswersFourLevelAsk(v.B5)) RecordUserAceAnswer();
    if (!v.CueBid && Blank(SideSlamStage()) && IsStrainLetter(v.Agreed) && v.Agreed < u.Strain) SetSideCallFlag();
}

void LateJumpShiftAndSplinter()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (S != ' ' || !IsHumanJumpShift(0)) return;
    MarkJumpShift(u.Strain);
    SetSideCallFlag();
    if (R == 6 && IsStrainLetter(v.Agreed) && IsConvOn("NwMinorF") && IsConvOn("SplinterF") && !OppsHaveCalled() &&
        u.Strain != v.B1.Strain && v.B2.Level == '1' && IsMajor(v.B2.Strain) &&
        (IsMinor(v.B1.Strain) || (v.B1.Strain == 'h' && v.B2.Strain == 's')) && PartnerMadeP() && p.Level < '3' &&
        u.Level < '5' && u.Strain != 't') {
        SetSideFlag(true);
        SplinterBid = TSplinterRec{'S', u.Strain};
        Raise(SplinterAlert, &TPrefsRec::ASplintB);
    }
}

void QueenAskAndKeycardAnswers()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool partnersAsk = IsStrainLetter(a) && IsConvOn("RKCF") && PartnerMadeP() && p.Strain == a &&
                             BlackwoodAsker == PartnerLetter();
    if (S == '2' && partnersAsk && u.Strain != a && (u.Level < '6' || Is(u, '6', 'c')) && IsTwoStepsAbove()) {
        SlamConvUsedF = false;
        KeycardResponder = 'S';
        SetSideSlamStage('4');
    } else if (S >= '1' && S <= '4' && partnersAsk && Is(u, '6', a)) {
        SlamConvUsedF = true;
    } else {
        RecordUserKeycardAnswer();
    }
}

} // namespace

bool InterpretLateUserCall()
{
    if (!UserBid()) return false;
    S = V().Stage;
    R = SideRound();
    MinorKeyCards();
    CueOfOpponentsSuitAndGerber();
    if (AsksAndCueMarks()) return true;
    AnswerToFourLevelAsk();
    S = SideSlamStage();
    ControlBidPatterns();
    AgreeAndJump();
    LateJumpShiftAndSplinter();
    QueenAskAndKeycardAnswers();
    NoteUserLastBid();
    if (R == 6) StoreSideSixthBid();
    return false;
}

} // namespace kestrix
