// The user's call as the side's third bid: jump bids, splinters, ace asks
// and their answers, help-suit tries, cue bids, reverses, a transfer being
// completed and a few competitive actions. The rules run in order, each
// seeing what the earlier ones wrote; the side's calls are compared as they
// stood when the reading began.
#include "bidding/common/bidding_markers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/response_marks.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/restart_side_nt_auction.h"
#include "bidding/opener_rebid/inverted_raise_auction.h"
#include "bidding/slam/ace_ask_answers.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/transfers.h"
#include "flow/user_call_checks.h"
#include "flow/user_call_rounds.h"
#include "flow/user_call_terms.h"
#include "flow/user_call_tests.h"

namespace kestrix {

using namespace usercall;

namespace {

// The side's second bid, read again when the group starts.
TCallRec B2;

void ClearCallFlagForBid()
{
    if (!V().SideFlag && !Blank(U().Level)) ClearSideCallFlag();
}

void AceAskOverNewSuit()
{
    const UserCallView& v = V();
    if (v.B1.Strain != 't' && v.Agreed == 'b' && !PartnerMadeP() && B2.By != 'S') RecordUserAceAsk(B2.Strain);
}

void GrandSlamForce()
{
    const UserCallView& v = V();
    if (Prefs.Basic || v.Stage != ' ' || P().Strain == 't' || !Is(U(), '5', 't') || v.B1.Strain == 't') return;
    GrandSlamForceBidder = 'S';
    if (v.Agreed == 'b') SetSideAgreedSuit(P().Strain);
    Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
}

void JumpBids()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (Is(v.B1, '2', 'c') && SideJumpBid() && Is(B2, '2', 't')) {
        JumpBidMade[0] = false;  // North-South's entry
        return;
    }
    if (!HasLevel(v.LC)) return;
    const bool oppsLow = v.O1.Level < '2' || (v.O1.Level == '2' && v.O1.Strain < v.B1.Strain);
    const bool jump = (u.Strain < p.Strain && u.Level == Up(p.Level, 2)) ||
                      (u.Strain > p.Strain && v.LC.Level == Up(v.B1.Level, 2) && u.Level == Up(p.Level, 1));
    if (!oppsLow || v.LC.Strain != v.B1.Strain || v.B1.By == B2.By || B2.By == 'D' || !jump) return;
    MarkSideJumpBid();
    if (SideTwoOverOne() && v.B1.Strain >= 'h' && IsConvOn("Forcing1NTF")) {
        ForcingRecord();
        SetSideAgreedSuit(v.B1.Strain);
    } else {
        SetSideCallFlag();
    }
}

void SplinterOverRaisedWeakJump()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (!Prefs.Advanced || !IsConvOn("SplinterF") || B2.Strain == 't') return;
    if (!IsHumanJumpShift(3)) return;
    if (SideOvercaller() != 'S' || v.B1.Level != '2' || !IsMajor(v.B1.Strain) || u.Strain == 't') return;
    if (!PartnerMadeP() || P().Level != '3' || v.Agreed != 'b' || u.Level != '4' || u.Strain == v.B1.Strain ||
        OppNamedNoSuit())
        return;
    SplinterRecord(B2.Strain);
    MarkJumpShift(u.Strain);
}

// The jump-shift branch of the ace-ask rules: the first that applies.
void ReadJumpShiftCall()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    if (!Is(u, '2', 't')) ForcingRecord();
    if (Is(u, '4', 't') && IsConvOn("BlackWoodF") && p.Strain != 't') {
        BlackwoodRecord();
        return;
    }
    if (Is(u, '4', 'c') && v.B1.Strain != 'c' &&
        (IsConvOn("GerberF") || (IsConvOn("BlackWoodF") && B2.Strain == 't')) &&
        !(IsConvOn("Jacoby2NT") && v.B1.Level == '1' && IsMajor(v.B1.Strain))) {
        GerberSwitchWhenBlackwood();
        Raise(GerberAlert, &TPrefsRec::AGerbF);
        GerberAsker = 'S';
        return;
    }
    const bool splinterBase = IsConvOn("SplinterF") && B2.Strain != 't' && u.Strain != 't' && PartnerMadeP() &&
                              a == 'b' && u.Strain != v.B1.Strain;
    if (splinterBase && SideOpenedWeakTwo() && SideOvercaller() == ' ' && v.B1.Strain >= 'd' && p.Level == '3' &&
        v.B1.Level == '2' && u.Level == '4') {
        SplinterRecord(B2.Strain);
        MarkJumpShift(u.Strain);
        return;
    }
    if (splinterBase && SideOvercaller() == ' ' && u.Strain > v.B1.Strain && p.Level == '2' && v.B1.Level == '1' &&
        IsSuitLetter(v.B1.Strain) && u.Level == '3' && SideTwoOverOne()) {
        SplinterRecord(B2.Strain);
        MarkJumpShift(u.Strain);
        return;
    }
    if (u.Strain != p.Strain) MarkJumpShift(u.Strain);
    if (IsConvOn("SplinterF") && B2.Strain != 't' && PartnerMadeP() && p.Level == '2' && v.B1.Level == '1' &&
        IsSuitLetter(v.B1.Strain) && u.Strain != 't' && u.Level == '4' && u.Strain != v.B1.Strain &&
        (OppNamedNoSuit() || (a != 'b' && OppLastSuit() == u.Strain)))
        SplinterRecord(B2.Strain);
    if (Blank(v.O1.By) && SideOpenedWeakTwo() && u.Strain != 't' &&
        (v.B1.Strain == 'c' || (v.B1.Strain == 'd' && IsConvOn("BenjF"))))
        SetSideAgreedSuit(u.Strain);
    if (Blank(v.O1.By) && TransferPendingF) SetSideAgreedSuit(u.Strain);
    if (u.Strain != 't' && SideFirstBidStrongTwo()) SetSideAgreedSuit(u.Strain);
}

void AceAsks()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    const bool blackwood = IsConvOn("BlackWoodF"), gerber = IsConvOn("GerberF");
    const bool blackwoodAsk = blackwood && IsStrainLetter(a) && !SideNTAuction() && Is(u, '4', 't');
    const bool gerberAsk = !IsConvOn("SplinterF") && gerber && Is(v.LC, '4', 'c');
    if (IsJumpAfterThreeNT() || blackwoodAsk || gerberAsk) {
        if (blackwoodAsk) Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        else if (gerber && Is(v.LC, '4', 'c')) Raise(GerberAlert, &TPrefsRec::AGerbF);
        const bool jacobyMajor = IsMajor(a) && B2.Level == '2' && PartnerJumpShifted() && IsConvOn("Jacoby2NT");
        if (!blackwood || (B2.Strain == 't' && !jacobyMajor)) {
            GerberAsker = 'S';
            GerberSwitchWhenBlackwood();
        } else {
            BlackwoodAsker = 'S';
        }
        ForcingRecord();
        return;
    }
    if (u.Strain == v.B1.Strain || !IsHumanJumpShift(3) || u.Level == P().Level) {
        if (IsConvOn("RKCF") && IsInvertedRaiseAuction() && PartnerMadeP() && Is(u, '4', a)) {
            MarkSideJumpBid();
            BlackwoodRecord();
        }
        return;
    }
    ReadJumpShiftCall();
}

// ---- Rules for a bid ----

void SupportDoubleContext()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (!IsConvOn("SupportDbF") || SideOvercaller() != ' ' || SideMadeTakeoutDbl() || !PartnerMadeP()) return;
    const bool pFits = p.Level == '1' || (p.Level == '2' && p.Strain < B2.Strain) ||
                       (p.Level == '3' && PartnerJumpShifted());
    if (!pFits || Blank(v.O1.By) || v.B1.By != 'S' || B2.By != 'N' || !IsMajor(B2.Strain)) return;
    if (!LhoIsPassedHand() && !IsStrainLetter(OppAgreedSuit())) return;
    if (!(u.Level < '3' || u.Strain != p.Strain)) return;
    if (!(u.Strain == 't' || !Holds(4, u.Strain) || u.Level != '2')) return;
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
}

void HelpSuitTry()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (!IsConvOn("HelpSuitGF") || !Prefs.AHelpSuitGF) return;
    if (B2.Strain != 't' && DruryBidder != 'N' && !v.JumpShifted && v.B1.Strain == a && IsMajor(a) &&
        P().Level == '2' && u.Strain != a && u.Strain != 't' && Blank(v.O1.Level) && !OppMadeTakeoutDbl() &&
        SideOvercaller() == ' ' && (u.Level == '3' || (u.Level == '2' && a == 'h' && v.LC.Strain == 's'))) {
        HelpSuitAlert = true;
        return;
    }
    TCallRec o2;
    OppSecondBid(o2);
    if (u.Level == '3' && IsMinor(u.Strain) && u.Strain != v.B1.Strain && Is(B2, '2', 't') && v.B1.Strain == a &&
        IsMajor(a) && Is(P(), '2', 't') && Blank(v.O1.Level) && OppMadeTakeoutDbl() && SideOvercaller() == ' ' &&
        IsConvOn("ModernTkOutResponseF") && Blank(o2.Level))
        HelpSuitAlert = true;
}

void GerberOverPartnersTwoNotrump()
{
    const UserCallView& v = V();
    const bool michaels = IsConvOn("MichaelsCueBF") && v.B1.Strain == v.O1.Strain && IsMajor(v.B1.Strain) &&
                          B2.Strain == 't' && SideOvercaller() == 'S';
    if (michaels || Prefs.Basic || B2.Strain != 't' || !Is(U(), '4', 'c') || !PartnerMadeP()) return;
    if (!(IsConvOn("Jacoby2NT") && Is(B2, '2', 't') && v.B1.Level == '1' && IsMajor(v.B1.Strain)))
        SwitchSideToGerber();
    if (Is(v.B1, '2', 'c') && SideJumpBid() && Is(B2, '2', 't')) JumpBidAlert = false;
}

// The cue-bid family; the first case that applies records.
void CueBids()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed, s = v.Stage;
    const bool excepted = !Blank(u.Level) && !MalowanOnSide() && s == ' ' && Is(v.B1, '1', 't') && B2.Level == '3' &&
                          IsSuitLetter(B2.Strain) && B2.Strain != u.Strain && B2.Strain != v.O1.Strain &&
                          u.Strain != 't' && !SideUsedStayman() && OppsHaveCalled();
    if (excepted) {
        MarkSideCueBid();
        AceMark(B2.Strain);
        MarkUS();
        return;
    }
    if (v.CueBid) {
        if (AllSuitsCueBid()) KingMarkUS();
        else MarkUS();
        return;
    }
    if (!Blank(v.B1.Strain) && !Blank(u.Strain) && !Blank(SideSlamStage()) && v.LC.By != B2.By && u.Strain != 't' &&
        IsCueBidCall()) {
        MarkSideCueBid();
        if (a != 'b') AceMark(B2.Strain);
        MarkUS();
        return;
    }
    if (a == 'b' && Is(u, '1', 't')) {
        ClearSideCallFlag();
        return;
    }
    if (IsMinor(v.B1.Strain) && Is(u, '2', 't') && v.JumpShifted) {
        ClearSideCallFlag();
        return;
    }
    TCallRec o2;
    OppSecondBid(o2);
    const bool oppsRebidOrSilent = Blank(o2.Level) || o2.Strain == v.O1.Strain;
    if (Prefs.Advanced && v.B1.By == 'S' && v.B1.Level == '1' && SideOvercaller() == 'S' && DbledCall.By == '0' &&
        oppsRebidOrSilent && a == 'b' && NoNegDoubler() && B2.By == 'D' && p.Level <= '3' &&
        ByOpponent(DoubledContract) && !PartnerPenaltyDoubled()) {
        ClearSideCallFlag();
        return;
    }
    if (a == 'b' && DbledCall.By != '0' && DbledCall.By != 'S' && !Blank(u.Strain) && !Is(u, '1', 't') &&
        (!Is(u, '2', 't') || (v.O1.Strain <= B2.Strain && o2.Level != '2'))) {
        const bool ownTakeout = SideMadeTakeoutDbl();
        if ((!ownTakeout && v.LC.Strain != v.B1.Strain && v.LC.Strain != B2.Strain) ||
            (ownTakeout && v.LC.Strain != B2.Strain && v.LC.Strain != 't' && v.LC.Level > '2' && v.B1.By == 'S' &&
             Blank(v.B1.Strain))) {
            SetSideCallFlag();
            return;
        }
    }
    const bool limitCue = IsConvOn("LmtRF") && B2.Level == '3' && B2.Strain == v.O1.Strain && v.O1.Level >= '4';
    if (IsSuitLetter(u.Strain) && ((IsCueBidCall() && SideJumpBid()) || limitCue) && !SideMadeTakeoutDbl() &&
        SideOvercaller() == ' ') {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    if (a == 'b' || MalowanOnSide() || s != ' ') return;
    const bool otherStrain = IsStrainLetter(u.Strain) && u.Strain != a && u.Strain != 't';
    const auto marks = [&] {
        MarkSideCueBid();
        AceMark(a);
        MarkUS();
    };
    if (PartnerMadeP() && p.Strain == a && IsStrainLetter(u.Strain) && u.Strain < a && u.Strain != 't' &&
        (IsGameReached() || (!IsConvOn("HelpSuitGF") && !(B2.Strain == v.B1.Strain && B2.Level == '2'))) &&
        !(a == v.B1.Strain && v.B1.Strain == B2.Strain && SplinterBy('N') && v.JumpShifted)) {
        marks();
        return;
    }
    if (ByOpponent(p) && otherStrain && u.Level < '6' && !(u.Level < '4' && IsConvOn("HelpSuitGF"))) {
        MarkSideCueBid();
        AceMark(a);
        if (u.Strain == v.O1.Strain || u.Strain == o2.Strain || u.Strain == OppLastSuit()) ClearSideCueBid();
        else MarkUS();
        return;
    }
    const bool northSplinterElsewhere = SplinterBy('N') && SplinterBid.Strain != u.Strain;
    if (v.B1.Level == '1' && northSplinterElsewhere && p.Strain != a && PartnerMadeP() && otherStrain &&
        (!IsGameReached() || (u.Strain < a && C().Level < '6'))) {
        marks();
        return;
    }
    if (SideOpenedWeakTwo() && !SideOpenedStrongTwo() && northSplinterElsewhere && p.Strain != a &&
        (PartnerMadeP() || LeadDirDbl) && otherStrain && (!IsGameReached() || (u.Strain < a && C().Level < '5')))
        marks();
}

void JumpRaise()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const TCallRec& lc = v.LC;
    if (u.Strain == 't' || v.O1.Level >= '3') return;
    const bool shape = (lc.Strain == B2.Strain && ((lc.Level == Up(p.Level, 1) && p.Strain < lc.Strain) ||
                                                   (lc.Level == Up(B2.Level, 2) && Up(p.Level, 1) < lc.Level))) ||
                       (B2.By == 'D' && u.Strain == v.B1.Strain && u.Level == Up(v.B1.Level, 2));
    const bool by = PartnerMadeP() || (p.Level < '3' && !PartnerMadeP()) || B2.By == 'D' ||
                    (B2.Strain == lc.Strain && p.Strain < B2.Strain && !PartnerMadeP() && lc.Level == Up(B2.Level, 2));
    const bool guard = p.Level > '2' || PartnerMadeP() || B2.By != 'D' || p.By == 'D' || !(p.Strain > u.Strain);
    if (shape && by && guard) MarkSideJumpBid();
}

void Reverse()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (v.Agreed != 'b' || v.B1.By != 'S' || v.B1.Level != '1' || u.Strain == B2.Strain || u.Strain == 't' ||
        NegDoubler == 'N')
        return;
    if (!IsUserReverse()) return;
    if (B2.Level == '2') ForcingRecord();
    ReverseMade = true;
}

void GerberAnswerAfterOneNotrump()
{
    const UserCallView& v = V();
    if (B2.Strain == 'c' && IsConvOn("GerberF") && Is(v.B1, '1', 't') && v.Agreed == 'b' && B2.Level == '4' &&
        v.LC.Strain != 'b') {
        RecordUserPlainAnswer();
        StartSlamStage();
    }
}

// True when the reading ends here.
bool TransferCompleted()
{
    if (!TransferPendingF) return false;
    TransferPendingF = false;
    TransferDoneF = true;
    const TCallRec& p = P();
    if (Blank(V().B3.By) && p.By != 'D' && p.By != 'Z' && ByOpponent(p)) {
        StoreSideFourthBid();
        NoteUserLastBid();
        return true;
    }
    if (OppOpenedWeakTwo() && V().O1.Strain > 'c') {
        SetSideAgreedSuit(TransferSuitOf(true));
        StoreSideThirdBid();
        LastBidderLetter = 'S';
    }
    RestartSideNTAuction();
    return false;
}

void SplinterAfterOneLevelOpening()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (!Prefs.Advanced || p.Level >= '3' || !IsConvOn("SplinterF") || IsConvOn("GerberF") || B2.Strain == 't') return;
    const bool firstFits = v.B1.Level == '1' || (SideMadeTakeoutDbl() && Blank(v.B1.Level) && v.B1.By == 'S');
    if (!firstFits || v.B1.Strain == 't' || u.Strain == B2.Strain || u.Strain == v.B1.Strain || u.Strain == 't') return;
    const WideChar opp = OppLastSuit();
    if (!((Blank(opp) && !OppMadeTakeoutDbl()) || (opp == u.Strain && p.Level < '2'))) return;
    if (opp == u.Strain && p.Level == '2' && !PartnerMadeP() && p.By != 'S' && p.By != 'D') return;
    if (u.Level == '4' || (Is(u, '3', 's') && B2.Strain == 'h')) SplinterRecord(B2.Strain);
}

void CueOfOpponentsSuit()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed, opp = OppLastSuit();
    if (!Prefs.Advanced || Blank(opp) || u.Strain != opp || !(!OppMadeMichaels() || IsMinor(opp))) return;
    if (!(a == 'b' || P().Level != '2' || IsMajor(a) || !PartnerIsPassedHand() || !LhoIsPassedHand() ||
          !RhoIsPassedHand() || OppOvercaller() == ' ' || Holds(2, v.O1.Strain)))
        return;
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    ForcingRecord();
    if (a == 'b' && u.Level > '3' && IsSuitLetter(B2.Strain) && Holds(4, B2.Strain)) SetSideAgreedSuit(B2.Strain);
}

void AnswerToOpponentsMichaels()
{
    const UserCallView& v = V();
    if (Prefs.Advanced && IsMinor(v.B1.Strain) && Is(U(), '4', 's') && IsEnemyConvOn("MichaelsCueBF") &&
        OppMadeMichaels() && Is(P(), '4', 'h') && B2.Level > '2' && B2.Strain == 'h') {
        SetSideAgreedSuit(v.B1.Strain);
        MarkSuitCueBid('s');
        MarkSideCueBid();
    }
}

void ContinuationCheck()
{
    const UserCallView& v = V();
    if (!Prefs.Basic && v.B1.By == 'S' && IsStrainLetter(v.B1.Strain) && B2.By == 'D' && PartnerIsPassedHand() &&
        OppOvercaller() != ' ' && P().Level == '3' && ByOpponent(P()) && SideMadeTakeoutDbl())
        ContSuitCheckF = true;
}

void BlackwoodAfterPartnersCalls()
{
    const UserCallView& v = V();
    const TCallRec& p = P();
    if (IsAsker(BlackwoodAsker) || v.B1.Strain == 't' || !Is(U(), '4', 't') || !IsConvOn("BlackWoodF")) return;
    if (v.B1.By == 'N' && !PartnerMadeP() && p.Level < '3' && p.Strain != 't') {
        Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        BlackwoodAsker = 'S';
        return;
    }
    if (B2.By == 'N' && PartnerMadeP() && p.Level < '5' && p.Strain != 't') {
        Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        SetSideAgreedSuit(B2.Strain);
        BlackwoodAsker = 'S';
        return;
    }
    // 4NT over the opponents' four-level major opening: a take-out.
    if (v.B1.By == 'S' && ByOpponent(p) && p.Level == '4' && p.Strain != 't' && p.By == v.O1.By &&
        v.O1.Level == '4' && IsMajor(v.O1.Strain)) {
        SideDblF = true;
        if (PartnerIsPassedHand() && RhoHasPassed()) Intervener = 'S';
        RecordSideTakeoutDbl();
    }
}

void ThirdBidBookkeeping()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (TransferDoneF && SideRound() != 1) return;
    if (v.B1.By != 'S' && Blank(B2.Level) && Blank(B2.By) && SideMadeTakeoutDbl() && NegDoubler != 'N')
        StoreSideSecondBid(TCallRec{P().Level, P().Strain, 'D'});
    SaveLastBid();
    StoreSideThirdBid();
    if (!SideOpenedWeakTwo()) AgreeStrainFromHumanBid();
    const bool byWhom = v.B1.By != 'S' || (IsMinor(a) && IsConvOn("VelInvMinorR") && B2.Level == '2');
    const bool context = C().Level > '3' || IsMajor(a) || !PartnerIsPassedHand() || !LhoIsPassedHand() ||
                         !RhoIsPassedHand() || OppOvercaller() == ' ' || Holds(2, v.O1.Strain);
    if (u.Strain != 't' && a != 'b' && u.Strain != a && byWhom && context) {
        MarkUS();
        MarkSideCueBid();
    }
    LastBidderLetter = 'S';
}

// True when the reading ends here.
bool ReadThirdBid()
{
    AnswerPartnersAceAskIn(B2);
    SupportDoubleContext();
    HelpSuitTry();
    GerberOverPartnersTwoNotrump();
    CueBids();
    JumpRaise();
    Reverse();
    GerberAnswerAfterOneNotrump();
    if (TransferCompleted()) return true;
    SplinterAfterOneLevelOpening();
    CueOfOpponentsSuit();
    AnswerToOpponentsMichaels();
    ContinuationCheck();
    BlackwoodAfterPartnersCalls();
    ThirdBidBookkeeping();
    return false;
}

// ---- Rules for any call ----

void AnyCallRules()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (SplinterBy('N') && !MalowanOnSide() && v.Stage == ' ' && v.O1.By == 'D' && C().By == 'Z') {
        MarkSuitCueBid(v.B1.Strain);
        MarkSideCueBid();
        CueBidAlert = false;
    }
    const bool twoClubs = IsConvOn("TwoWeakBidF") && Is(v.B1, '2', 'c');
    if (twoClubs && B2.Strain == 't' && Is(u, '3', 'c') && SideOvercaller() != 'S') MarkStaymanUsed();
    if (twoClubs && SideOvercaller() == ' ' && IsMinor(u.Strain) && SideJumpBid()) SetSideAgreedSuit(u.Strain);
    if (TransferDoneF && v.Agreed == 'b') {
        // The suit the transfer showed is read from the last bid, as when
        // the transfer was completed.
        const WideChar shown = TransferSuitOf(true), side = SideTransferStrain();
        if (shown == u.Strain && u.Strain != B2.Strain) SetSideAgreedSuit(u.Strain);
        if (side == u.Strain && u.Strain != B2.Strain && B2.Strain != 't' && side != B2.Strain) {
            SetSideAgreedSuit(u.Strain);
            if (u.Level == '4' && p.Level == '2') MarkSideJumpBid();
        }
        if (!OppsHaveBid() && C().Level < '5' && shown != u.Strain && u.Strain == v.B4.Strain)
            SetSideAgreedSuit(u.Strain);
    }
    const bool transferLimit = TransferDoneF && SideTransferStrain() != B2.Strain && p.Strain != 't' && p.Level < '4';
    if (!IsAsker(BlackwoodAsker) && v.B1.By == 'S' && Is(v.B1, '1', 't') && Is(u, '4', 't') &&
        IsConvOn("BlackWoodF") && PartnerMadeP() && (p.Level < '3' || transferLimit)) {
        Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        SetSideAgreedSuit(p.Strain);
        BlackwoodAsker = 'S';
        ClearSideNTAuction();
    }
    if (StaymanClubsF) ClearSideNTAuction();
    if (Prefs.Advanced && IsMajor(v.Agreed) && !OppsHaveBid() && !OppMadeTakeoutDbl() && v.LC.Level == '3' &&
        v.LC.Strain != v.Agreed)
        DevSuit = LetterToSuit(v.LC.Strain);
}

} // namespace

bool InterpretSideThirdBid()
{
    SideSecondBid(B2);
    ClearCallFlagForBid();
    AceAskOverNewSuit();
    GrandSlamForce();
    JumpBids();
    SplinterOverRaisedWeakJump();
    AceAsks();
    if (HasLevel(V().LC) && ReadThirdBid()) return true;
    AnyCallRules();
    return false;
}

} // namespace kestrix
