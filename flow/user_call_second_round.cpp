// The user's call in the side's second round (typically the response to
// partner's opening or overcall): ace asks and the grand slam force,
// intervention records, passes and doubles (each of which ends the
// reading), splinters and Drury, the raises and responses to the opening,
// the competitive follow-ups, the calls after partner's notrump and the
// negative and take-out doubles. The notrump responses and the closing
// rules follow in their own file.
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/doubler_seats.h"
#include "bidding/notrump/restart_side_nt_auction.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "bidding/common/response_marks.h"
#include "flow/user_call_second_round.h"
#include "flow/user_call_terms.h"
#include "flow/user_call_tests.h"
#include "bidding/common/bidding_markers.h"

namespace kestrix {

using namespace usercall;

namespace secondround {

namespace {

Snapshot snap;

bool IsPass(const TCallRec& c) { return c.Level == '0' && c.Strain == 'b'; }
bool Empty(const TCallRec& c) { return Blank(c.Level) && Blank(c.By); }
WideChar Partner() { return PartnerLetter(); }
bool HcpIn(i32 lo, i32 hi) { return snap.Hcp >= lo && snap.Hcp <= hi; }
bool EnemyDontOrBrozel() { return IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF"); }

// ---- Ace asks and the grand slam force ----

void AceAsksAndGrandSlamForce()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (IsPass(x) && TkOutDblMade && Doubler == Partner() && OppMadeTakeoutDbl()) {
        ClearSideCallFlag();
        if (C().Level == '1' && p.By != Partner() && p.By != 'D' && p.By != 'Z') SetSideCallFlag();
        else ResetSideRound();
        if (Intervener == Partner()) DbledCall = s.F;
    }
    if (!Prefs.Basic && Blank(s.St) && p.Strain != 't' && Is(x, '5', 't') && s.F.Strain != 't') {
        GrandSlamForceBidder = 'S';
        if (s.A == 'b') SetSideAgreedSuit(s.F.Strain);
        Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
    }
    const bool blackwood = IsConvOn("BlackWoodF");
    TCallRec o2;
    OppSecondBid(o2);
    if (blackwood && !SideNTAuction() && Is(x, '4', 't') && s.F.Strain >= 'h' && MichaelsBidder == Partner() &&
        (PartnerMadeP() || (!Empty(o2) && o2.By != 'D')) && !PartnerCompetedOverWeakTwo()) {
        Raise(UnusualNTAlert, &TPrefsRec::AUnusual2);
        return;
    }
    if (blackwood && SideNTAuction() && TransferDoneF && p.Level == '3' && IsMinor(p.Strain) && PartnerMadeP() &&
        Is(x, '4', 't') && !PartnerCompetedOverWeakTwo() && s.F.By != 'S') {
        SetSideFlag(true);
        SetSideCallFlag();
        SetSideAgreedSuit(p.Strain);
        Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        BlackwoodAsker = 'S';
        ClearSideNTAuction();
        return;
    }
    if ((!IsConvOn("SplinterF") && IsConvOn("GerberF") && Is(x, '4', 'c')) ||
        (blackwood && !SideNTAuction() && Is(x, '4', 't') && !PartnerCompetedOverWeakTwo() && s.F.By != 'S')) {
        SetSideFlag(true);
        SetSideCallFlag();
        if (blackwood) {
            BlackwoodAsker = 'S';
            Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
        } else {
            GerberAsker = 'S';
            Raise(GerberAlert, &TPrefsRec::AGerbF);
        }
    }
}

// ---- Intervention records ----

void InterventionRecords()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (Intervener == 'S' && OppOvercaller() == ' ' && !Blank(x.Strain) && SideMadeTakeoutDbl() &&
        !OppMadeTakeoutDbl() && x.Level != '0')
        ContSuitCheckF = true;
    if (s.F.By == 'S' && !Prefs.Basic && C().Level < '3' && IsBalancingSeat() &&
        (HasLevel(x) || (Blank(x.Level) && LastDoubler == 'S' && CallFlags[1])))
        Intervener = 'S';
    const TCallRec& p = P();
    if (p.Level == '1' && p.By == 'W' && OppOvercaller() == 'W' && RhoIsPassedHand() && PartnerIsPassedHand() &&
        s.F.By == 'S')
        Intervener = 'S';
}

// ---- Passes and doubles: every path ends the reading ----

void PassesAndDoubles()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (Blank(x.Level) && OppMadeTakeoutDbl() && !IsConvOn("ModernTkOutResponseF") && C().By == 'Z' &&
        C().Strain == s.F.Strain && s.F.By == Partner()) {
        Doubler = 'S';
        TkOutDblMade = true;
        DbledCall = s.F;
    } else if (IsConvOn("SupportDbF") && x.Strain == 'b' && s.L.Strain == 'b' && SideOvercaller() == ' ' &&
               OppMadeTakeoutDbl() && LhoIsPassedHand() && !IsPassedHand() && IsMajor(s.B2.Strain) &&
               s.B2.By != s.F.By && !SideMadeTakeoutDbl()) {
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    }
    if (IsConvOn("JTBF") && Is(s.F, '1', 't') && Doubler == 'S' && EnemyDontOrBrozel()) {
        Raise(TransferAlert, &TPrefsRec::ATranfb);
        TransferPendingF = true;
        return;
    }
    if (x.Level > '0' || s.L.By == 'D' || s.L.By == 'Z') {
        NoteHumanSecondBid();
        return;
    }
    if (SideDblF && s.L.By == 'Z') {
        ResetSideRound();
        return;
    }
    if (TransferPendingF && !Blank(x.Level) && (x.Strain != 'b' || PartnerMadeP() || p.By == 'D')) {
        TransferPendingF = false;
        TransferDoneF = true;
        if (LeadDirDblBid.Suit > 0 || (LeadDirDbl && OppPenaltyDoubled())) PenaltyDblFlag = true;
        RestartSideNTAuction();
        return;
    }
    if (IsConvOn("JTBF") && s.F.Strain == 't' && s.F.Level <= '1' && Doubler == Partner() && EnemyDontOrBrozel() &&
        !IsConvOn("MajOnly")) {
        TransferPendingF = false;
        TransferDoneF = true;
        CountPass();
        RestartSideNTAuction();
    }
}

// ---- Bids: Stayman over 2NT, splinters and Drury ----

void SplinterRecordOf()
{
    SetSideFlag(true);
    SplinterBid = TSplinterRec{'S', snap.X.Strain};
    Raise(SplinterAlert, &TPrefsRec::ASplintB);
    SetSideAgreedSuit(snap.F.Strain);
}

bool SplinterOverUnopposedOpening()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (!Prefs.Advanced || !IsConvOn("SplinterF") || !Empty(s.O) || x.Level != '4' || !IsSuitLetter(x.Strain) ||
        x.Strain == s.F.Strain || (Is(x, '4', 's') && Is(s.F, '1', 'h')) || s.F.Strain == 't')
        return false;
    if (!((s.F.Level == '1' && s.F.Strain != 'd') || (SideOpenedWeakTwo() && IsMinor(x.Strain)) ||
          (Is(s.F, '1', 'd') && Is(x, '4', 'c'))))
        return false;
    SplinterRecordOf();
    return true;
}

bool SplinterOverTwoSpades()
{
    const Snapshot& s = snap;
    if (!Prefs.Advanced || !IsConvOn("SplinterF") || !Is(s.F, '1', 'h') || !Is(s.O, '2', 's') || P().Level != '2' ||
        !Is(s.X, '4', 's'))
        return false;
    SplinterRecordOf();
    MarkSideJumpBid();
    JumpBidAlert = false;
    return true;
}

bool SplinterInOpponentsSuit()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (s.F.Level != '1' || !IsMajor(s.F.Strain) || s.O.Level != '2' || !IsMinor(s.O.Strain) ||
        !IsConvOn("SplinterF") || x.Level != '4' || x.Strain != P().Strain || x.Strain == s.F.Strain ||
        P().Level != '2')
        return false;
    SplinterRecordOf();
    MarkSideJumpBid();
    JumpBidAlert = false;
    return true;
}

bool Drury()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (!IsConvOn("DruryF") || x.Level != '2' || s.F.Level != '1' || !IsMajor(s.F.Strain) || !IsPassedHand() ||
        PartnerIsPassedHand())
        return false;
    const bool notPartnersOvercall = SideOvercaller() != Partner();
    const bool anOppPassed = RhoIsPassedHand() || LhoIsPassedHand();
    const bool a = Is(x, '2', 'c') && (s.O.Level == '1' || Empty(s.O)) && s.O.Strain != 'c' && notPartnersOvercall &&
                   HcpIn(10, 11) && anOppPassed;
    const bool b = Is(x, '2', 'd') && Is(s.O, '2', 'c') && notPartnersOvercall && HcpIn(10, 11) && anOppPassed;
    const bool c = Is(x, '2', 'c') && Empty(s.O) && HcpIn(10, 12) && RhoIsPassedHand() && LhoIsPassedHand();
    if (!a && !b && !c) return false;
    Raise(ReverseDruryAlert, &TPrefsRec::ADrury);
    DruryBidder = 'S';
    SetSideAgreedSuit(s.F.Strain);
    return true;
}

void NewSuit()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (!HasLevel(x) || x.Strain == s.F.Strain || x.Strain == 'b' || IsPassedHand() || s.F.By == 'S' ||
        LastDoubler != '0' || Is(x, '1', 't'))
        return;
    const bool unopposed = Empty(s.O) && !OppMadeTakeoutDbl();
    if (unopposed && IsHumanTwoOverOne()) return;
    if (!(RhoIsPassedHand() || unopposed || x.Strain != s.B2.Strain)) return;
    if (SideOvercaller() != Partner()) SetSideCallFlag();
}

void StaymanSplintersAndDrury()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (Is(s.F, '1', 't') && p.Level == '2' && !PartnerMadeP() && p.By != 'D' && x.Level == '3' &&
        IsMinor(x.Strain) && !TransferDoneF && OppOvercaller() != ' ' && Is(s.O, '2', 't')) {
        MarkStaymanUsed();
        NoteHumanSecondBid();
        return;
    }
    if (s.F.Strain == 't' && x.Strain == 'c' && x.Level == Up(p.Level, 1) && !TransferDoneF) return;
    for (auto rule : {SplinterOverUnopposedOpening, SplinterOverTwoSpades, SplinterInOpponentsSuit, Drury})
        if (rule()) return;
    NewSuit();
}

// ---- Raises and responses to the opening: the first that applies ----

void LimitRaiseRecord()
{
    Raise(LimitRaiseAlert, &TPrefsRec::ALmtR);
    SetSideAgreedSuit(snap.F.Strain);
    SetSideCallFlag();
}

bool TwoNotrumpOverTakeout()
{
    const Snapshot& s = snap;
    if (!IsConvOn("LmtRF") || !OppMadeTakeoutDbl() || Doubler == Partner() || s.F.Strain < 'h' || !HcpIn(10, 12) ||
        !Is(s.X, '2', 't'))
        return false;
    SetSideAgreedSuit(s.F.Strain);
    return true;
}

bool Jacoby2NT()
{
    const Snapshot& s = snap;
    if (!IsConvOn("Jacoby2NT") || !Empty(s.O) || s.F.Level != '1' || !IsMajor(s.F.Strain) || IsPassedHand() ||
        !Is(s.X, '2', 't'))
        return false;
    SetSideAgreedSuit(s.F.Strain);
    SetSideFlag(true);
    MarkJumpShift('t');
    Raise(Jacoby2NTAlert, &TPrefsRec::AJacoby2NT);
    return true;
}

bool CueRaiseOfOvercall()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (!IsConvOn("LmtRF") || C().Level > '2' || x.Strain != s.O.Strain || x.Level != Up(s.O.Level, 1) ||
        OppOvercaller() == ' ' || s.F.By != Partner() || s.F.Strain == 't' || x.Strain == 't' ||
        SideOvercaller() != ' ')
        return false;
    if (!(IsMajor(s.F.Strain) || (Prefs.Advanced && IsConvOn("LmtRF") && IsConvOn("Forcing1NTF")))) return false;
    SetSideAgreedSuit(s.F.Strain);
    SetSideCallFlag();
    Raise(LimitRaiseAlert, &TPrefsRec::ALmtR);
    return true;
}

bool LimitRaiseOverMichaels()
{
    const Snapshot& s = snap;
    if (!IsEnemyConvOn("MichaelsCueBF") || SideOvercaller() != ' ' || s.O.Strain != s.F.Strain || s.O.By == 'D' ||
        !IsMajor(s.L.Strain))
        return false;
    const bool major = IsMajor(s.F.Strain) && C().Level == '3' && s.L.Strain != s.O.Strain;
    const bool minor = !IsEnemyConvOn("Michaels2HigherF") && IsMinor(s.F.Strain) && C().Level == '2';
    if (!major && !minor) return false;
    LimitRaiseRecord();
    return true;
}

bool JumpRaise()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (x.Strain != s.F.Strain || x.Strain == 't' || s.F.By != Partner() || !IsJumpOverLastBid()) return false;
    if (!(x.Level == Up(p.Level, 2) || (x.Level == '3' && s.O.Level == '2' && s.O.Strain < s.F.Strain) ||
          (x.Level == '3' && s.O.Level == '1')))
        return false;
    const bool lmt = IsConvOn("LmtRF"), oBlank = Empty(s.O);
    if (lmt && !IsPassedHand() && SideOvercaller() == ' ' && s.F.Level == '1' && IsMajor(s.F.Strain) &&
        (oBlank || s.O.Level == '1' || (s.O.Level == '2' && s.O.Strain < s.F.Strain && x.Level == '3')))
        Raise(LimitRaiseAlert, &TPrefsRec::ALmtR);
    MarkSideJumpBid();
    const bool minorOpening = s.F.Level == '1' && IsMinor(s.F.Strain) && oBlank;
    if (!lmt && !IsPassedHand()) {
        SetSideCallFlag();
        SetSideFlag(true);
    } else if (lmt && Prefs.ALmtR && !IsConvOn("VelInvMinorR") && SideOvercaller() == ' ' && minorOpening &&
               x.Level == '3') {
        LimitRaiseAlert = true;
    } else if (Prefs.AVelkorIMR && IsConvOn("VelInvMinorR") && minorOpening) {
        InvMinorRaiseAlert = true;
    }
    return true;
}

bool ThreeNotrumpRaise()
{
    const Snapshot& s = snap;
    if (!IsConvOn("LmtRF") || IsConvOn("Jacoby2NT") || !IsMajor(s.F.Strain) || !Empty(s.O) || !Is(s.X, '3', 't'))
        return false;
    SetSideAgreedSuit(s.F.Strain);
    SetSideCallFlag();
    return true;
}

bool ThreeLevelCueOfOvercall()
{
    const Snapshot& s = snap;
    if (!IsConvOn("LmtRF") || s.F.By != Partner() || !IsMajor(s.F.Strain) || Empty(s.O) || s.X.Level != '3' ||
        s.X.Strain != s.O.Strain)
        return false;
    SetSideAgreedSuit(s.F.Strain);
    SetSideCallFlag();
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    return true;
}

bool OverNotrumpOvercall()
{
    const Snapshot& s = snap;
    const bool higher = IsEnemyConvOn("Michaels2HigherF");
    if (!IsConvOn("LmtRF") || P().Level > '2' || s.O.Strain != 't' || !IsMinor(s.X.Strain) ||
        OppOvercaller() == ' ' || !Prefs.Advanced || s.F.Strain == 't' || s.F.By != Partner())
        return false;
    if (!((IsMajor(s.F.Strain) && !higher) || (s.F.Strain == 's' && higher))) return false;
    LimitRaiseRecord();
    return true;
}

bool BlackwoodOverPartnersSuit()
{
    const Snapshot& s = snap;
    if (s.F.Strain == 't' || s.F.By != Partner() || !IsConvOn("BlackWoodF") || !Is(s.X, '4', 't')) return false;
    BlackwoodAsker = 'S';
    return true;
}

void JumpShift()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (s.F.Level == '1' && IsSuitLetter(s.F.Strain) && s.F.By == Partner() && x.Level == '2' &&
        IsHumanJumpShift(2) && OppMadeTakeoutDbl()) {
        ClearSideCallFlag();
        MarkJumpShift(x.Strain);
        return;
    }
    if (!IsHumanJumpShift(2)) return;
    MarkJumpShift(x.Strain);
    TCallRec o2;
    OppSecondBid(o2);
    if (IsConvOn("ModernTkOutResponseF") && NoNegDoubler() && LastDoubler != 'S' && OppMadeTakeoutDbl() && Empty(o2))
        Raise(TruscottAlert, &TPrefsRec::ATruscott);
    const bool excepted = Is(s.F, '1', 't') && Empty(s.O) && x.Level == '3' && IsMinor(x.Strain);
    if (!IsPassedHand() && !excepted) SetSideCallFlag();
    if (!IsPassedHand() && s.F.By == Partner() && WeakJumpOvercaller != 'S' && SideOvercaller() != Partner() &&
        !excepted && !(IsConvOn("Forcing1NTF") && Is(s.F, '1', 'd') && Empty(s.O) && Is(x, '3', 'c')))
        SetSideFlag(true);
    if (!IsEnemyConvOn("ModernTkOutResponseF") && NoNegDoubler() && LastDoubler != 'S' && OppMadeTakeoutDbl() &&
        IsConvOn("LmtRF") && s.F.By != 'S') {
        SetSideAgreedSuit(s.F.Strain);
        ClearSideCallFlag();
        SetSideFlag(false);
        return;
    }
    const bool drury = IsConvOn("DruryF") && SideOvercaller() != Partner();
    if (drury && ((s.F.Strain == 's' && x.Strain == 'h') || (s.F.Strain == 'h' && x.Strain == 'd')) &&
        HcpIn(10, 11) && IsPassedHand() && s.O.Level < '2' && p.By != 'S' && !PartnerIsPassedHand() &&
        (LhoIsPassedHand() || RhoIsPassedHand())) {
        DruryBidder = 'S';
        Raise(ReverseDruryAlert, &TPrefsRec::ADrury);
        UnderJumpShiftAlert = true;
        SetSideFlag(false);
        return;
    }
    if (drury && s.F.Strain >= 'h' && Is(x, '3', 'c') && IsPassedHand() && p.By != 'S' && !PartnerIsPassedHand() &&
        LhoIsPassedHand() && RhoIsPassedHand()) {
        SetSideFlag(false);
        return;
    }
    if (s.F.Level == '1' && IsPassedHand() && p.Level == '1') {
        if (SideOvercaller() == ' ') {
            SetSideAgreedSuit(s.F.Strain);
        } else {
            SetSideAgreedSuit('b');
            ClearSideCallFlag();
            SetSideFlag(false);
        }
    }
}

void RaisesAndResponses()
{
    const Snapshot& s = snap;
    if (!Blank(SplinterBid.Bidder) && C().Level <= '5' && OppLastSuit() == s.L.Strain && s.L.Strain != s.O.Strain) {
        SplinterAnswerer = 'S';
        return;
    }
    for (auto rule : {TwoNotrumpOverTakeout, Jacoby2NT, CueRaiseOfOvercall, LimitRaiseOverMichaels, JumpRaise,
                      ThreeNotrumpRaise, ThreeLevelCueOfOvercall, OverNotrumpOvercall, BlackwoodOverPartnersSuit})
        if (rule()) return;
    JumpShift();
}

// ---- Competitive follow-ups ----

void CompetitiveFollowUps()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    if (Prefs.AHerbF && IsConvOn("HerbF") && SideOvercaller() == ' ' && s.F.Level == '2' &&
        ((Is(x, '3', 'c') && s.F.Strain == 's') || (Is(x, '2', 's') && s.F.Strain == 'h') ||
         (Is(x, '2', 'h') && s.F.Strain == 'd')))
        HerbertNegativeAlert = true;
    const bool partnersTakeout = Doubler != 'S' && SideMadeTakeoutDbl() && !SideCueBid();
    const bool fiveHeld = IsSuitLetter(x.Strain) && Holds(5, x.Strain);
    if (partnersTakeout) {
        if (fiveHeld && LhoHasPassed()) ContSuitCheckF = true;
        if (s.F.By == 'S') ContSuitCheckF = true;
        if (x.Strain == s.O.Strain && (!IsPassedHand() || OppRound() < 4)) {
            SetSideFlag(true);
            SetSideCallFlag();
            Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        }
        StoreSideSecondBid(C());
        Auction.LastBid = C();
    }
    if (partnersTakeout && ((HasJumpShifted() && fiveHeld && !LhoHasPassed() && PartnerHasPassed()) ||
                            (x.Strain == 't' && LosingTricksX2() < 9 && StopsOppSuit(false) && IsBalanced())))
        ContSuitCheckF = true;
    if (!DoublerIsOwnNESeat() && !HasJumpShifted() && (Empty(s.O) || s.O.Strain < x.Strain) && x.Level > P().Level &&
        HasLevel(s.L) && s.F.By == 'S' && x.Strain == s.F.Strain && x.Level == Up(s.F.Level, 2)) {
        SaveLastBid();
        HumanBid.By = 'S';
        StoreSideSecondBid(HumanBid);
        MarkSideJumpBid();
        LastBidderLetter = 'S';
    }
}

// ---- After partner's notrump; true when the Gerber ask sends the reading
// on to the doubles ----

void AfterPartnersNotrump()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    const WideChar a = s.A;
    const bool splinterNoGerber = IsConvOn("SplinterF") && !IsConvOn("GerberF");
    if (Is(s.F, '1', 't') && x.Strain == a && p.Strain == a && Is(x, '4', a) && x.Level == Up(p.Level, 2) &&
        TransferDoneF && splinterNoGerber && p.Level < '3' && PartnerMadeP()) {
        MarkSideJumpBid();
        return;
    }
    if (Is(s.F, '1', 't') && Is(x, '4', 'h') && a == 'b' && Is(p, '2', 's') && PartnerMadeP() && TransferDoneF &&
        s.B2.Strain == 'h') {
        MarkSideJumpBid();
        return;
    }
    if (Is(s.F, '1', 't') && a != 'b' && Empty(s.O) && x.Level == '4' && IsSuitLetter(x.Strain) && x.Strain != a &&
        TransferDoneF && splinterNoGerber && p.Level < '3' && PartnerMadeP()) {
        SetSideFlag(true);
        SplinterBid = TSplinterRec{'S', x.Strain};
        Raise(SplinterAlert, &TPrefsRec::ASplintB);
        ClearSideNTAuction();
        StoreSideFourthBid();
        return;
    }
    const bool notrumpFirst = s.F.Strain == 't' && s.F.Level < '4';
    if (!Prefs.Basic && notrumpFirst && Is(x, '4', 'c') && TransferDoneF && s.B2.Strain == 's' &&
        !IsConvOn("MajOnly") && p.Level == '3' && s.L.Strain == 'c') {
        SetSideAgreedSuit(s.L.Strain);
        return;
    }
    if (!Prefs.Basic && notrumpFirst && s.F.By != 'S' && Is(x, '4', 'c') && p.Level < '4' &&
        (SplinterBid.Bidder != 'S' || !TransferDoneF) &&
        (!Prefs.Advanced || !(Is(p, '3', 't') && PartnerMadeP()) || PartnerIsPassedHand() || Intervener == Partner()) &&
        (SideOvercaller() != Partner() || s.O.Strain != 't' || s.O.By == 'D') &&
        (s.F.Level != '2' || !Empty(s.O) || !TransferDoneF || a != 'b' || s.L.Strain == s.B3.Strain ||
         s.L.Level != '4' || !NoAsker()) &&
        IsConvOn("JTBF")) {
        if (Blank(SplinterBid.Bidder) && TransferDoneF && s.B3.Strain != 't') SetSideAgreedSuit(s.B3.Strain);
        NoteHumanGerberAsk();
        if (!TransferDoneF) StoreSideSecondBid(HumanBid);
        return;
    }
    if (!Prefs.Basic && Is(s.F, '1', 't') && Is(x, '4', 'c') &&
        ((p.Level < '3' && !TransferDoneF) ||
         (p.Level == '3' && IsSuitLetter(p.Strain) && PartnerMadeP() && TransferDoneF && !IsConvOn("MajOnly")))) {
        NoteHumanBid();
        if (!TransferDoneF) StoreSideSecondBid(HumanBid);
    }
}

// ---- Negative and take-out doubles ----
// (A double has already ended the reading among the passes and doubles;
// these two are kept for a call that reaches them.)

void NegativeAndTakeoutDoubles()
{
    const Snapshot& s = snap;
    const TCallRec& x = s.X;
    const WideChar f = s.F.Strain;
    if (Blank(x.Level) && !HasLevel(s.L) && !OppMadeTakeoutDbl() && IsConvOn("NegDblF") && f != 't' &&
        s.F.By != 'S' && (IsSuitLetter(f) || f == 'p') && C().Level < '3') {
        SideDblF = true;
        RecordSideTakeoutDbl();
        NegDoubler = 'S';
        CallFlags[3] = false;  // a negative double is not for penalty
    }
    if (Blank(x.Level) && OppMadeTakeoutDbl() && !IsEnemyConvOn("ModernTkOutResponseF") && Doubler == 'S') {
        TkOutDblMade = true;
        DbledCall = s.F;
    }
}

} // namespace

const Snapshot& Snap() { return snap; }

void ReadSecondRound()
{
    snap = Snapshot{};
    snap.X = HumanBid;
    SideFirstBid(snap.F);
    OppFirstBid(snap.O);
    SideSecondBid(snap.B2);
    SideThirdBid(snap.B3);
    SideLastCall(snap.L);
    snap.A = SideAgreedSuit();
    snap.St = SideSlamStage();
    snap.Hcp = PointsOf(PointKind::HCP, kSouth);
    LoadHandBySuit();
    CountSuitLengths();

    AceAsksAndGrandSlamForce();
    InterventionRecords();
    if (snap.X.Level == '0' || Blank(snap.X.Strain)) {
        PassesAndDoubles();
        return;
    }
    StaymanSplintersAndDrury();
    RaisesAndResponses();
    CompetitiveFollowUps();
    AfterPartnersNotrump();
    NegativeAndTakeoutDoubles();
    ReadNotrumpResponsesAndClose();
}

} // namespace secondround

void InterpretHumanCall2() { secondround::ReadSecondRound(); }

} // namespace kestrix
