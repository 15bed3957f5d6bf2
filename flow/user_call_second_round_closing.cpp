// The later rules on the user's call in the side's second round: transfers,
// Stayman and the other responses to partner's notrump, then the closing
// rules every call of the round passes (cue bids of the opponents' suit,
// inverted minor raises, Lebensohl, forcing 1NT, reverse, pre-empt,
// Truscott and the agreed strain).
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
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

const Snapshot& Sn() { return Snap(); }
WideChar Partner() { return PartnerLetter(); }
bool Empty(const TCallRec& c) { return Blank(c.Level) && Blank(c.By); }
bool EnemyDontOrBrozel() { return IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF"); }
bool DiamondsOrHearts(WideChar s) { return s == 'd' || s == 'h'; }
bool RedOrSpades(WideChar s) { return s == 'd' || s == 'h' || s == 's'; }
bool NoOppSecondBid()
{
    TCallRec o2;
    OppSecondBid(o2);
    return Empty(o2);
}
bool NamedSuit(WideChar s) { return !Blank(s) && s != 'b' && s != 't'; }

// ---- Transfers over partner's notrump ----

bool TransferWithTwoNotrump()
{
    const Snapshot& s = Sn();
    if (s.F.Strain != 't' || !Is(s.X, '2', 't') || IsConvOn("MajOnly") || TransferDoneF || !Prefs.Advanced ||
        !IsConvOn("JTBF") || SideDblF || !Blank(s.O.Level))
        return false;
    NoteHumanTransfer();
    return true;
}

bool ThreeDiamondsOverWeakTwo()
{
    const Snapshot& s = Sn();
    if (!IsConvOn("JTBF") || !OppOpenedWeakTwo() || !Is(s.F, '2', 't') || !Is(s.X, '3', 'd')) return false;
    Raise(TransferAlert, &TPrefsRec::ATranfb);
    TransferPendingF = true;
    SetSideNTAuction();
    return true;
}

bool TransferOverDoubleOfDefence()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const bool call = (x.Level == '2' && RedOrSpades(x.Strain)) || (Is(x, '2', 't') && !IsConvOn("MajOnly"));
    if (s.F.Strain != 't' || !call || TransferDoneF || !IsConvOn("JTBF") || s.O.By != 'D' || !NoOppSecondBid() ||
        !EnemyDontOrBrozel())
        return false;
    NoteHumanTransfer();
    return true;
}

bool TransferAfterPartnersNotrumpOvercall(bool& tryNext)
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    tryNext = false;
    if (s.F.Strain != 't' || TransferDoneF || !IsConvOn("JTBF") || SideDblF || !PartnerMadeP() ||
        SideOvercaller() != Partner())
        return false;
    if (!(p.Level > '2' || p.Strain != 't' || Intervener != Partner())) return false;
    const bool majOnly = IsConvOn("MajOnly");
    const bool call = (x.Level == '2' && s.F.Level == '1' && x.Strain >= 'd' && !majOnly) ||
                      (Prefs.Basic && (Is(x, '2', 'd') || Is(x, '2', 'h')) && s.F.Level == '1' && majOnly) ||
                      ((Is(x, '3', 'd') || Is(x, '3', 'h')) && s.F.Level == '2');
    if (!call) return false;
    if (s.O.Level == '1' && s.O.Strain >= 'h' && p.Level == '2') {
        tryNext = true;
        return false;
    }
    NoteHumanTransfer();
    return true;
}

bool TransferOneLevelUp()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (s.F.Strain != 't' || (s.F.Level != '1' && s.F.Level != '2') || x.Level != Up(s.F.Level, 1) ||
        !RedOrSpades(x.Strain) || (IsConvOn("MajOnly") && !DiamondsOrHearts(x.Strain)) || TransferDoneF ||
        !Prefs.Advanced || !IsConvOn("JTBF") || SideDblF || !RhoIsPassedHand() ||
        !(SideOvercaller() != Partner() || NoOppSecondBid()))
        return false;
    const bool partnersOvercall = PartnerMadeP() && SideOvercaller() == Partner();
    const bool excepted = (s.F.Level == '2' && x.Strain == 's') ||
                          (s.O.Level == '1' && s.O.Strain >= 'h' && p.Level == '2' && partnersOvercall) ||
                          (!Prefs.Basic && partnersOvercall) ||
                          (!Blank(s.O.By) && s.O.By != 'D' && !PartnerMadeP() && s.L.By == s.F.By);
    if (!excepted) NoteHumanTransfer();
    return true;
}

bool TransferOverTwoNotrump()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    if (!Is(s.F, '2', 't') || !(Is(x, '3', 'd') || Is(x, '3', 'h')) || !PartnerMadeP() || TransferDoneF ||
        !IsConvOn("JTBF") || SideDblF || Intervener == Partner() || !NoOppSecondBid() ||
        !(Blank(s.O.By) || s.O.By == 'D'))
        return false;
    NoteHumanTransfer();
    return true;
}

void Transfers()
{
    if (TransferWithTwoNotrump() || ThreeDiamondsOverWeakTwo() || TransferOverDoubleOfDefence()) return;
    bool tryNext = false;
    if (TransferAfterPartnersNotrumpOvercall(tryNext)) return;
    if (TransferOneLevelUp()) return;
    if (!tryNext) TransferOverTwoNotrump();
}

void JumpInOwnSuit()
{
    const Snapshot& s = Sn();
    if (s.F.Level == '1' && IsSuitLetter(s.F.Strain) && s.X.Level == '3' && s.X.Strain == s.F.Strain && P().Level < '2')
        MarkSideJumpBid();
}

// ---- Stayman and the other notrump responses ----

bool StaymanOnFlatHand()
{
    const Snapshot& s = Sn();
    if (!Is(s.F, '1', 't') || TransferDoneF || !(Is(s.X, '2', 'c') || Is(s.X, '2', 'd')) ||
        !(DiamondLen == 4 || ClubLen == 4) || !(OppPenaltyDoubled() || OppOvercaller() == ' ') ||
        !IsConvOn("JTBF") || IsConvOn("MajOnly") || IsNot4333())
        return false;
    MarkStaymanUsed();
    StaymanClubsF = true;
    ClearSideNTAuction();
    NoteHumanSecondBid();
    return true;
}

bool Stayman()
{
    const Snapshot& s = Sn();
    if (!Is(s.F, '1', 't') || !Is(s.X, '2', 'c') || !(OppPenaltyDoubled() || OppOvercaller() == ' ')) return false;
    MarkStaymanUsed();
    NoteHumanSecondBid();
    if (Intervener == Partner() && DiamondLen < 5 && IsConvOn("JTBF") && !IsConvOn("MajOnly") &&
        !OppMadeTakeoutDbl() && OvercallerLetter != Partner()) {
        SetSideNTAuction();
        StaymanClubsF = true;
    }
    return true;
}

bool RedoubleAfterLeadDirectingDouble()
{
    const Snapshot& s = Sn();
    if (s.F.Strain != 't' || !LeadDirDbl || s.L.By != 'Z' || !TransferDoneF) return false;
    NoteHumanSecondBid();
    return true;
}

bool TransferOverPenaltyDouble()
{
    const Snapshot& s = Sn();
    if (!Is(s.F, '1', 't') || !IsConvOn("JTBF") || (IsConvOn("MajOnly") && !DiamondsOrHearts(s.X.Strain)) ||
        !OppPenaltyDoubled() || TransferDoneF)
        return false;
    NoteHumanTransfer();
    return true;
}

bool TransferAfterPartnersOvercall()
{
    const Snapshot& s = Sn();
    if (!Is(s.F, '1', 't') || !IsConvOn("JTBF") || TransferDoneF || SideOvercaller() != Partner() ||
        s.X.Level != '2' || (IsConvOn("MajOnly") && !DiamondsOrHearts(s.X.Strain)) || SideDblF || !NoOppSecondBid())
        return false;
    NoteHumanTransfer();
    return true;
}

bool StaymanInCompetition()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (s.F.Strain != 't') return false;
    const bool theirSuit = x.Strain == s.O.Strain && x.Strain != 't' && !TransferPendingF && !Empty(s.O) &&
                           x.Level == Up(p.Level, 1) &&
                           !(SideOvercaller() == Partner() && Is(p, '2', 't') && Is(x, '3', 'c'));
    const bool threeClubs = s.F.Level == '2' && Is(x, '3', 'c') && (!Prefs.Advanced || SideOvercaller() == ' ');
    if (!theirSuit && !threeClubs) return false;
    MarkStaymanUsed();
    if (SideOvercaller() == Partner() && OppOpenedWeakTwo() && s.O.Strain != 'c') SetSideFlag(true);
    SetSideNTAuction();
    NoteHumanSecondBid();
    return true;
}

void OtherNotrumpResponses()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (OppOpenedWeakTwo() && Is(s.F, '2', 't') && Is(x, '3', 'c')) {
        MarkStaymanUsed();
        NoteHumanSecondBid();
    } else if (TkOutDblMade && Doubler == Partner() && OppMadeTakeoutDbl()) {
        SaveLastBid();
        ResetSideRound();
        StoreSideFirstBid();
        LastBidderLetter = 'S';
    } else if (Is(s.F, '1', 't') && !TransferDoneF && x.Strain == p.Strain && IsMinor(p.Strain) &&
               p.By != Partner() && p.By != 'S' && p.By != 'D' && s.O.By == 'D' && x.Level == '3' &&
               IsPassedHand() && EnemyDontOrBrozel()) {
        MarkStaymanUsed();
        NoteHumanSecondBid();
    } else if ((HeartLen >= 6 || SpadeLen >= 6) && !TransferDoneF && !TransferPendingF && Is(s.F, '2', 't') &&
               IsConvOn("JTBF") && !SideDblF && Blank(s.O.By) && (Is(x, '4', 'd') || Is(x, '4', 'h'))) {
        TransferPendingF = true;
        Raise(TransferAlert, &TPrefsRec::ATranfb);
        NoteHumanSecondBid();
    } else if (x.Level > '0' && !TransferDoneF) {
        NoteHumanSecondBid();
    }
}

void NotrumpResponses()
{
    for (auto rule : {StaymanOnFlatHand, Stayman, RedoubleAfterLeadDirectingDouble, TransferOverPenaltyDouble,
                      TransferAfterPartnersOvercall, StaymanInCompetition})
        if (rule()) return;
    OtherNotrumpResponses();
}

// ---- Closing rules ----

void CueBidsOfOpponentsSuit()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const WideChar opp = OppLastSuit();
    if (Prefs.Advanced && !IsConvOn("MichaelsCueBF") && s.F.By == Partner() &&
        (s.O.Level >= '4' || (IsMajor(opp) && s.O.Strain != 't')) && OppOvercaller() != ' ' && x.Strain == opp) {
        SetSideFlag(true);
        SetSideAgreedSuit(s.F.Strain);
        SetSideCallFlag();
        if (C().Level < '3' && IsConvOn("SplinterF")) {
            MarkSideJumpBid();
            SplinterBid = TSplinterRec{'S', x.Strain};
            Raise(SplinterAlert, &TPrefsRec::ASplintB);
            Auction.NewLevel = Up(C().Level, 2);
        }
    }
    if (Prefs.Advanced && OppOpenedWeakTwo() && Is(s.F, '2', 't') && IsMajor(opp) && s.O.Strain != 't' &&
        OppOvercaller() == ' ' && ((x.Level == '4' && IsMinor(x.Strain)) || x.Strain == opp)) {
        SetSideFlag(true);
        SetSideCallFlag();
    }
    if (s.O.By != 'D' && x.Strain == s.O.Strain && SideOvercaller() == ' ' &&
        (!IsConvOn("LmtRF") || s.F.Strain == 't' || s.F.Strain < 'h' || s.F.Level != '1' || opp < 'h' ||
         s.O.Level > '2' || s.O.Strain == 't')) {
        SetSideFlag(true);
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        const i32 adj = PointsOf(PointKind::Adjusted, kSouth);
        if (s.O.Strain != 't' && ((adj > 12 && s.O.Level >= '3') || adj > 15) && IsMajor(s.F.Strain) &&
            Holds(4, s.F.Strain))
            SetSideAgreedSuit(s.F.Strain);
    }
}

void RaisesOfFirstSuit()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const bool benj = IsConvOn("BenjF");
    if (x.Strain == s.F.Strain && x.Strain != 't' && s.F.By != 'S' &&
        (!SideFirstBidStrongTwo() || ((benj || x.Strain != 'c') && (!benj || x.Strain != 'd'))) &&
        (!Is(s.O, '1', 't') || x.Strain != 'c' || s.L.Strain != 'c' ||
         (!IsConvOn("CappellettiF") && !IsConvOn("Transf_overF"))))
        SetSideAgreedSuit(x.Strain);
    const bool invertedRaise = IsConvOn("VelInvMinorR") && x.Level == '2' && x.Strain == s.F.Strain &&
                               IsMinor(s.F.Strain);
    if (invertedRaise && !IsConvOn("ACOLF") && s.F.By == Partner() && Blank(s.O.By)) {
        SetSideCallFlag();
        Raise(InvMinorRaiseAlert, &TPrefsRec::AVelkorIMR);
    }
    // The second reading needs no suit of theirs in the user's strain: a
    // major over their minor is read with the third bid still empty.
    const bool majorOverMinor = IsMinor(s.O.Strain) && IsMajor(x.Strain) && Empty(s.B3);
    if ((x.Strain == s.O.Strain && Empty(s.F)) || majorOverMinor || (invertedRaise && Empty(s.O))) {
        SetSideCallFlag();
        if (Prefs.Advanced && SideOvercaller() == Partner() && majorOverMinor) SetSideAgreedSuit(s.F.Strain);
    }
    if (Is(s.F, '2', 't') && TransferDoneF && Is(s.L, '4', 't') && IsMajor(s.B3.Strain) && SideOvercaller() == ' ') {
        SetSideAgreedSuit(s.B3.Strain);
        NoteHumanBid();
    }
}

void NotrumpLevels()
{
    const Snapshot& s = Sn();
    if (s.F.Strain == 't' && (s.F.Level == '1' || (Prefs.Advanced && SideOvercaller() == ' ') || !Prefs.Advanced))
        SetNTLevelFromFirstBid();
    if (s.F.By == 'S' && s.F.Level == '1' && IsSuitLetter(s.F.Strain) && s.X.Strain == 't' &&
        SideOvercaller() == ' ' && OppOvercaller() != ' ' && !IsPassedHand() && PartnerIsPassedHand() &&
        Intervener != '0' && Intervener != 'S' && IsConvOn("T12_14")) {
        SavedCall = s.F;
        NTLevel = 1;
        Auction.FirstBidNS.Strain = 't';
    }
}

void Lebensohl()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    if (s.F.Strain == 't' && (Is(x, '2', 'd') || Is(x, '2', 'h')) && !TransferDoneF && Prefs.Advanced &&
        IsConvOn("JTBF") && !SideDblF && Is(s.O, '2', 'c') && IsEnemyConvOn("D_O_N_TF")) {
        NoteHumanTransfer();
    } else if (Prefs.Advanced && x.Level == '2' && IsConvOn("LebensohlF") && s.O.Level < '3' && !Blank(s.O.By) &&
               !IsEnemyConvOn("CappellettiF") && Is(s.F, '1', 't') && (OppOvercaller() != ' ' || C().By == 'D') &&
               (!Is(s.O, '2', 'd') || !IsEnemyConvOn("D_O_N_TF")) &&
               (s.O.By == 'D' || PartnerMadeP() || s.L.By != s.F.By)) {
        LebensohlAlert = true;  // it has no switch of its own
    }
    if (Prefs.Advanced && IsConvOn("LebensohlF") && s.O.Level == '2' && s.O.Strain != 'c' && HasLevel(s.O) &&
        SideMadeTakeoutDbl() && OppOvercaller() == ' ' && Is(x, '2', 't'))
        LebensohlAlert = true;
}

void ForcingNotrumpReverseAndPreempt()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (IsConvOn("Forcing1NTF") && s.F.Level == '1' && IsMajor(s.F.Strain) && p.Level < '2' && s.F.By != 'S' &&
        Is(x, '1', 't') && !IsPassedHand() && SideOvercaller() != Partner()) {
        SetSideCallFlag();
        Raise(Forcing1NTAlert, &TPrefsRec::AForcing1NT);
    }
    if (s.F.By == 'S' && s.F.Strain < x.Strain && x.Strain != s.O.Strain && x.Strain != 't' && !ContSuitCheckF &&
        NoNegDoubler() && s.F.Strain < p.Strain && p.Level == '2') {
        ReverseMade = true;
        Raise(ReverseBidAlert, &TPrefsRec::AReverseF);
        SetSideCallFlag();
    }
    if (!IsPassedHand() && x.Strain != s.F.Strain && NamedSuit(x.Strain) && LastDoubler == '0' && s.F.Strain < 'h' &&
        OppOvercaller() != ' ' && C().Level == '3' && s.O.Level == '1' && IsMajor(s.O.Strain) && s.F.By != 'S') {
        ClearSideCallFlag();
        PreemptBidder = 'S';
        Raise(PreemptAlert, &TPrefsRec::APreEmpt);
    }
    if (Prefs.Advanced && IsPassedHand() && x.Strain != s.F.Strain && NamedSuit(x.Strain) && LastDoubler == '0' &&
        s.F.Level == '1' && Blank(s.O.By) && !IsConvOn("DruryF") && HasJumpShifted())
        SetSideAgreedSuit(s.F.Strain);
}

void TransferFollowUpsAndTruscott()
{
    const Snapshot& s = Sn();
    const TCallRec& x = s.X;
    const TCallRec& p = P();
    if (Is(s.F, '1', 't') && OppOvercaller() == ' ' && TransferDoneF && p.Level == '2' && x.Strain != s.B3.Strain &&
        x.Level < '4') {
        SetSideFlag(true);
        StoreSideFourthBid();
    }
    if (OppMadeTakeoutDbl() && s.F.Strain >= 'h' && Blank(OppLastSuit()) && (Is(x, '2', 't') || Is(x, '3', 't')) &&
        IsConvOn("ModernTkOutResponseF")) {
        SetSideAgreedSuit(s.F.Strain);
        SetSideCallFlag();
        Raise(TruscottAlert, &TPrefsRec::ATruscott);
    }
    if (Prefs.Advanced && IsMajor(s.F.Strain) && s.O.Strain == 't' && s.O.Level <= '2' && x.Level == '3' &&
        IsMinor(x.Strain) && OppOvercaller() != ' ' &&
        (C().Level == '3' || (C().Level == '2' && IsPassedHand() && PartnerIsPassedHand()))) {
        if (x.Strain == 'c' && s.F.Strain == 'h') SetSideAgreedSuit('h');
        else if (x.Strain == 'd' && s.F.Strain == 's') SetSideAgreedSuit('s');
    } else if (SideOvercaller() == Partner() && p.Level > '1' && p.Strain == s.O.Strain && s.O.Level == '1' &&
               IsSuitLetter(s.O.Strain) && Blank(s.B3.By) && x.Level > '1') {
        SetSideFlag(true);
        SetSideCallFlag();
        StoreSideFourthBid();
    }
}

} // namespace

void ReadNotrumpResponsesAndClose()
{
    Transfers();
    JumpInOwnSuit();
    NotrumpResponses();
    CueBidsOfOpponentsSuit();
    RaisesOfFirstSuit();
    NotrumpLevels();
    Lebensohl();
    ForcingNotrumpReverseAndPreempt();
    TransferFollowUpsAndTruscott();
}

} // namespace secondround

} // namespace kestrix
