// The user's call as the side's fourth bid: new minor forcing, key cards
// after an inverted minor raise, the grand slam force, splinters, jump
// rebids and jump shifts, ace asks, fourth suit forcing, cue bids,
// transfers after a strong two or a forcing notrump, and the bookkeeping
// that stores the call as the side's fourth (or sixth) bid.
#include <algorithm>

#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/slam/ace_ask_answers.h"
#include "bidding/slam/slam_marks.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "bidding/common/keycard_marks.h"
#include "core/play_state.h"
#include "bidding/common/slam_answers.h"
#include "core/transfers.h"
#include "flow/user_call_checks.h"
#include "flow/user_call_rounds.h"
#include "flow/user_call_terms.h"
#include "flow/user_call_tests.h"
#include "bidding/common/bidding_markers.h"

namespace kestrix {

using namespace usercall;

namespace {

bool J = false;        // a jump rule of this run fired
WideChar S = ' ';      // the slam stage the rules compare with

i32 LongestSuitLength()
{
    i32 longest = 0;
    for (i32 s = 1; s <= 4; ++s) {
        i32 n = 0;
        while (n < 13 && BidHand[s][n + 1].Rank != 0) ++n;
        longest = std::max(longest, n);
    }
    return longest;
}

void Splinter(WideChar agreed)
{
    SplinterBid = TSplinterRec{'S', U().Strain};
    Raise(SplinterAlert, &TPrefsRec::ASplintB);
    SetSideAgreedSuit(agreed);
}

void AceAskOverNewSuit()
{
    const UserCallView& v = V();
    if (v.B1.Strain != 't' && v.Agreed == 'b' && !PartnerMadeP() && v.B3.By != 'S') RecordUserAceAsk(v.B3.Strain);
}

void NewMinorForcing()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool base = IsMinor(u.Strain) && (IsMajor(v.B1.Strain) || u.Strain != v.B1.Strain);
    const bool classic = IsConvOn("NwMinorF") && u.Strain != v.O1.Strain && u.Strain != v.B1.Strain &&
                         v.B2.Level == '1' && v.B2.Strain >= 'h' &&
                         (IsMinor(v.B1.Strain) || (v.B1.Strain == 'h' && v.B2.Strain == 's')) && Is(p, '1', 't') &&
                         PartnerMadeP() && u.Level == '2';
    const bool afterJumpShift = IsSuitBid(p) && p.Level == '2' && u.Level == '3' &&
                                !(v.B1.Strain == 'h' && v.B2.Strain == 's') && OppNamedNoSuit() && PartnerJumpShifted();
    if (base && (classic || afterJumpShift)) {
        SetSideCallFlag();
        Raise(NwMinorForcingAlert, &TPrefsRec::ANwMinorF);
        return;
    }
    if (IsConvOn("RKCF") && IsConvOn("VelInvMinorR") && !OppsHaveBid() && v.B2.Level == '2' &&
        IsMinor(v.B1.Strain) && IsMinor(a) && PartnerMadeP() && Is(p, '4', a) && SideJumpBid())
        RecordUserMinorKeycardStep();
    else if (IsConvOn("RKCF") && S == '0' && u.Strain != 't' && (PartnerMadeP() || p.By == 'D'))
        RecordUserKeycardStep();
}

void GrandSlamForce()
{
    const UserCallView& v = V();
    if (Prefs.Basic || S != ' ' || P().Strain == 't' || !Is(U(), '5', 't') || v.B1.Strain == 't') return;
    GrandSlamForceBidder = 'S';
    if (v.Agreed == 'b') SetSideAgreedSuit(v.B3.Strain);
    Raise(GrandSlamForceAlert, &TPrefsRec::AGrandSlam);
}

void OverPartnersTwoLevelSuit()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const bool stayman = SideUsedStayman();
    if (!PartnerMadeP() || p.Level != '2' || !IsSuitLetter(p.Strain) || v.LC.Level != Up(v.B3.Level, 2) ||
        !IsConvOn("SplinterF"))
        return;
    if (!((SideOpenedWeakTwo() && SideFirstBidStrongTwo()) || (p.Strain != u.Strain && stayman))) return;
    if (IsConvOn("ACOLF") && !IsConvOn("BenjF")) return;
    if (Is(u, '4', 't') && stayman) return;
    if (!(Is(u, '4', 'c') && stayman)) {
        SetSideFlag(true);
        if (u.Strain == v.B2.Strain) {
            J = true;
            MarkSideJumpBid();
        }
        Splinter(p.Strain);
        return;
    }
    if (p.Strain == v.O1.Strain && u.Strain != p.Strain && u.Strain != v.B1.Strain) {
        Splinter(v.B2.Strain);
        return;
    }
    const bool jump = (v.LC.Strain == v.B3.Strain && v.LC.Level == Up(v.B3.Level, 2)) ||
                      (PartnerMadeP() && v.B3.By == v.B1.By && u.Strain == v.B2.Strain &&
                       u.Level == Up(v.B2.Level, 2) &&
                       (p.Strain < u.Strain || (u.Strain < p.Strain && p.Level == v.B2.Level)));
    if (jump && p.Level != v.LC.Level && !IsMinimumOverOpponent()) {
        J = true;
        MarkSideJumpBid();
        SetSideCallFlag();
        if (v.LC.Strain == v.B2.Strain && v.B2.Level == '1') ClearSideCallFlag();
    }
}

void EarlyJumps()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    if (Is(u, '4', v.B1.Strain) && IsMinor(v.B1.Strain) && v.B2.Strain == v.O1.Strain && p.Level == '2') {
        J = true;
        MarkSideJumpBid();
    }
    const WideChar a = v.Agreed;
    if (u.Strain == v.B2.Strain && v.B2.Strain == a && IsMajor(a) && u.Level == '3' && v.B1.Strain != 't' &&
        IsConvOn("SupportDbF") && v.B3.By == 'D' && OppOvercaller() != ' ' && OppFirstBidByLHO() &&
        (p.Level == '1' || (p.Level == '2' && p.Strain < a))) {
        J = true;
        MarkSideJumpBid();
    }
}

void ClubsOverThreeNotrump()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (Is(v.B3, '3', 't') && Is(u, '4', 'c') && SideOpenedWeakTwo() && !IsConvOn("ACOLF") &&
        SideFirstBidStrongTwo() && SideStrongTwoAuction()) {
        MarkStaymanUsed();
        return;
    }
    if (Prefs.Basic || v.B3.Strain != 't' || v.B3.Level >= '4' || !Is(u, '4', 'c')) return;
    if (Holds(4, v.B1.Strain) || (IsMajor(v.B1.Strain) && SideTwoOverOne() && Holds(3, v.B1.Strain)))
        SetSideAgreedSuit(v.B1.Strain);
    if (J) ClearSideJumpBid();
    NoteHumanGerberAsk();
}

// The ace asks and the jumps of the call; true when the reading ends here.
bool SlamAsksAndJumps()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    if (TotalPts < 20 && S == '1' && TransferDoneF && Is(v.B1, '1', 't')) {
        SlamConvUsedF = true;
        ClearSideLevel();
        return false;
    }
    const bool blackwood = IsConvOn("BlackWoodF"), gerber = IsConvOn("GerberF"), splinter = IsConvOn("SplinterF");
    const bool t = IsStrainLetter(a) || (p.Strain != 't' && v.LC.Strain == 't' && p.Level <= '3');
    const bool gerberAsk = !splinter && gerber && Is(v.LC, '4', 'c');
    const bool blackwoodAsk = blackwood && !SideNTAuction() && Is(u, '4', 't');
    if (t && (gerberAsk || blackwoodAsk)) {
        const bool agreedOrNorthsStrain =
            IsStrainLetter(a) || (IsStrainLetter(v.B3.Strain) && v.B3.Strain != 't' && v.B3.By == 'N');
        if (blackwood && Prefs.ABlackwF && agreedOrNorthsStrain && blackwoodAsk) BlackwoodAlert = true;
        else if (!splinter && gerber && Prefs.AGerbF && u.Level == '4' && v.LC.Strain == 'c') GerberAlert = true;
        if (!blackwood || (p.Strain == 't' && Is(u, '4', 'c'))) {
            GerberAsker = 'S';
            GerberSwitchWhenBlackwood();
        } else {
            BlackwoodAsker = 'S';
        }
        ForcingRecord();
        if (v.B1.Strain != 't' && a == 'b' && p.Strain != 't' && PartnerMadeP()) SetSideAgreedSuit(p.Strain);
        return false;
    }
    if (p.Strain != 't' && Is(v.LC, '4', 'c') && SideUsedStayman()) {
        Raise(GerberAlert, &TPrefsRec::AGerbF);
        GerberAsker = 'S';
        GerberSwitchWhenBlackwood();
        SetSideAgreedSuit(v.B3.Strain);
        ClearSideNTAuction();
        StaymanClubsF = true;
        ForcingRecord();
        return false;
    }
    if (blackwood && Is(u, '4', 't') && p.Strain != 't' && !SideNTAuction() &&
        !(v.B3.By == 'S' && v.B3.Strain == 't' && ByOpponent(p))) {
        BlackwoodRecord();
        if (a == 'b' && PartnerMadeP()) SetSideAgreedSuit(p.Strain);
        ForcingRecord();
        return false;
    }
    if (Is(u, '4', 'c') && (gerber || (blackwood && p.Strain == 't' && v.B3.Strain != 't'))) {
        Raise(GerberAlert, &TPrefsRec::AGerbF);
        if (!blackwood || p.Strain == 't') {
            GerberAsker = 'S';
            GerberSwitchWhenBlackwood();
        } else {
            BlackwoodAsker = 'S';
        }
        ForcingRecord();
        return false;
    }
    const bool benj = IsConvOn("BenjF");
    if (IsConvOn("TwoWeakBidF") && SideFirstBidStrongTwo() &&
        ((Is(v.B2, '2', 'd') && !benj) || (Is(v.B2, '2', 'h') && benj) || v.B2.Strain == 'b' || OppsHaveCalled()) &&
        SideOvercaller() == ' ' && splinter && PartnerMadeP() && Is(p, '3', 'd') && IsHumanJumpShift(4) &&
        u.Strain != 't' && a == 'b' && u.Level == '4' && u.Strain != v.B1.Strain) {
        Splinter('d');
        MarkJumpShift(u.Strain);
        return false;
    }
    const bool noSuit = OppNamedNoSuit(), notBid = !OppsHaveBid();
    const TCallRec& b1 = v.B1;
    const TCallRec& b2 = v.B2;
    const TCallRec& b3 = v.B3;
    const bool jumpRebid =
        (u.Strain == b2.Strain && b2.Level == '1' && u.Level == '3' && b1.Strain != 't' && noSuit &&
         (p.Level == '1' || (p.Level == '2' && p.Strain < u.Strain))) ||
        (u.Strain == b1.Strain && IsMinor(b1.Strain) && u.Level == '3' && notBid && p.Level == '1') ||
        (b1.By == 'N' && Is(u, '4', b2.Strain) && b2.Level == '2' && b1.Strain != 't' && notBid && p.Level == '2') ||
        (Is(u, '4', b2.Strain) && b2.Strain == a && b1.Strain != 't' && p.Level == '2') ||
        (b1.By == 'N' && b2.Level == '1' && Is(u, '4', b3.Strain) && b3.Strain != b2.Strain && IsMinor(b1.Strain) &&
         p.Level == '2' && OppMadeTakeoutDbl()) ||
        (b1.By == 'N' && b2.Level == '1' && u.Level == '3' && u.Strain == b1.Strain && u.Strain != b2.Strain &&
         u.Strain != b3.Strain && p.Level < '3' && p.Strain < u.Strain) ||
        (b2.By == 'S' && u.Strain == b2.Strain && u.Level == Up(b2.Level, 2) && u.Strain != b3.Strain &&
         b3.Level < u.Level && p.Level < u.Level && p.Strain < u.Strain) ||
        (b2.By == 'S' && b2.Level == '1' && u.Strain == b1.Strain && u.Strain != b2.Strain && u.Strain != b3.Strain &&
         u.Level > p.Level && p.Level == '1' && !(p.Strain == 't' && u.Level == '2'));
    if (jumpRebid) {
        J = true;
        MarkSideJumpBid();
        return false;
    }
    if (J || !IsHumanJumpShift(4)) return false;
    SetSideCallFlag();
    MarkSuitsShownBySide();
    if (u.Strain == 't' && (u.Level < '3' || (u.Level == '3' && IsMinor(b1.Strain) && IsMajor(a)))) {
        ClearSideCallFlag();
    } else if (splinter && u.Strain != 't' &&
               (SideTwoOverOne() || (u.Level > '2' && (u.Strain <= p.Strain || p.Level < '2') && notBid))) {
        Splinter(p.Strain);
        MarkJumpShift(u.Strain);
        return true;
    } else if (Is(u, '2', 's') && SideShownSuit(kHearts) && SideShownSuit(kDiamonds) && SideShownSuit(kClubs) &&
               !SideShownSuit(kSpades)) {
        FourthSuitBidder = 'S';
        Raise(FourthSuitForcingAlert, &TPrefsRec::A4thSuitF);
    } else if (NegDoubler == 'N' && IsMinor(b1.Strain) && p.Level == '2' && IsMinor(p.Strain) && RhoIsPassedHand() &&
               PartnerIsPassedHand()) {
        ClearSideCallFlag();
    } else if (p.Level == '3' && v.O1.Strain >= 'h' && b2.Strain >= 'h' && b2.By == 'D' && p.Strain != b1.Strain &&
               v.LC.Level == Up(b3.Level, 1) && splinter && PartnerMadeP() && p.Strain != u.Strain &&
               u.Strain != b1.Strain && OppMadeMichaels()) {
        Splinter(p.Strain);
        SetSideFlag(true);
        return true;
    } else if ((IsMinor(u.Strain) && u.Level < '5') || (IsMajor(u.Strain) && u.Level < '4')) {
        SetSideFlag(true);
    }
    MarkJumpShift(u.Strain);
    if (u.Strain == b1.Strain && u.Strain != 't') SetSideAgreedSuit(u.Strain);
    if (p.Strain == 't') JumpShiftAlert = false;
    return false;
}

void FourthSuitForcing()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const bool js = v.JumpShifted;
    if (!Prefs.Advanced || !IsStrainLetter(u.Strain) || SideJumpBid() || !IsFourthSuitCall() || !OppNamedNoSuit() ||
        IsPassedHand() || PartnerIsPassedHand())
        return;
    bool fires = false;
    if (C().Level <= '3') {
        const bool cdh = IsClubDiamondHeartSequence();
        const bool blocked = (u.Strain == 's' && cdh) || js;
        fires = (!blocked || (Is(u, '2', 's') && js && cdh)) && FourthSuitStrain(js) != 'b';
    } else if (C().Level == '4') {
        fires = u.Strain < 's' && PartnerJumpShifted() && !js && FourthSuitStrain(js) == u.Strain;
    }
    if (!fires) return;
    FourthSuitBidder = 'S';
    SetSideCallFlag();
    Raise(FourthSuitForcingAlert, &TPrefsRec::A4thSuitF);
}

// ---- Rules for a bid ----

// The answer to partner's four-level ace ask (B3); startStage for the first
// reading, which also wants no notrump second bid under Blackwood.
bool AnswerPartnersFourLevelAsk(bool startStage)
{
    const UserCallView& v = V();
    const TCallRec& b3 = v.B3;
    const bool ask = (Is(b3, '4', 't') && IsConvOn("BlackWoodF") && (!startStage || v.B2.Strain != 't')) ||
                     (Is(b3, '4', 'c') && !IsConvOn("SplinterF") && IsConvOn("GerberF"));
    if (!ask || !AnswersFourLevelAsk(b3)) return false;
    RecordUserAceAnswer();
    if (startStage) StartSlamStage();
    return true;
}

void HelpSuitTry()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (IsConvOn("HelpSuitGF") && Prefs.AHelpSuitGF && u.Level == '3' && u.Strain != 't' && u.Strain != a &&
        u.Strain != v.B1.Strain && v.B1.Strain != a && IsMajor(a) && P().Level == '2' && !OppsHaveBid() &&
        !OppMadeTakeoutDbl() && SideOvercaller() == ' ')
        HelpSuitAlert = true;
}

// True when it applied.
bool BlackwoodAfterTransfer()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (!TransferDoneF || v.CueBid || S != ' ' || !IsStrainLetter(a) || a == u.Strain) return false;
    const bool fourNT = Is(u, '4', 't') && !(SplinterBy('S') && Doubler == 'N' && OppPenaltyDoubled());
    const bool fiveOfP = u.Level == '5' && IsSuitLetter(u.Strain) && u.Strain == P().Strain;
    if (!fourNT && !fiveOfP) return false;
    SetSideAgreedSuit('b');
    if (Is(u, '4', 't')) {
        ClearSideNTAuction();
        SetSideAgreedSuit(P().Strain);
        BlackwoodAsker = 'S';
        // Raised whatever the switch says: the ask after a transfer is
        // always shown.
        BlackwoodAlert = true;
    }
    return true;
}

void CueBidFamily()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool base = IsStrainLetter(a) && !MalowanOnSide() && S == ' ' && u.Strain != a && u.Strain != 't';
    if (base && OppNamedNoSuit() && Is(p, '4', 't') && IsAsker(BlackwoodAsker)) {
        RecordUserAceAnswer();
        return;
    }
    if (base && ((OppNamedNoSuit() && v.B1.Strain != a && IsMajor(a) &&
                  (p.Level == '4' || (p.Level == '3' && v.JumpShifted))) ||
                 (Is(v.B1, '1', 't') && v.B2.Level == '3'))) {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    if (v.CueBid) {
        if (AllSuitsCueBid()) KingMarkUS();
        else MarkUS();
        return;
    }
    const WideChar live = SideSlamStage();
    if (live != '0' && !Blank(live) && !Blank(u.Strain) && IsCueBidCall()) {
        MarkSideCueBid();
        MarkUS();
        return;
    }
    if (S == ' ' && IsConvOn("SplinterF") && !IsConvOn("MichaelsCueBF") && u.Strain == v.B3.Strain &&
        v.B3.Strain == v.O1.Strain && v.B2.Strain == a && v.B1.Level == '1' && v.B1.Strain != a &&
        v.B1.Strain != 't' && SideJumpBid() && p.Level < '4' && PartnerMadeP() && !OppMadeTakeoutDbl() &&
        u.Strain != v.B1.Strain && u.Strain != 't' && RhoIsPassedHand()) {
        RecordUserSplinter();
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(v.B2.Strain);
        return;
    }
    if (S == ' ' && IsMajor(a) && a != u.Strain && v.B1.Strain < a && SideJumpBid() && p.Level < '4' &&
        !OppMadeTakeoutDbl() && (OppsHaveCalled() || PartnerMadeP())) {
        MarkSideCueBid();
        MarkUS();
    }
}

void AgreeNorthsThirdStrain()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (((Is(u, '5', 't') && v.B3.By == 'N' && S == ' ' && !Is(v.B5, '3', 't')) ||
         (u.Level == '4' && SideTwoOverOne())) &&
        (!SplinterBy('N') || v.Agreed == v.B3.Strain))
        SetSideAgreedSuit(v.B3.Strain);
}

void TransfersAfterStrongTwoOrForcingNotrump()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const bool majOnlyFits = !IsConvOn("MajOnly") || u.Strain == 'd' || u.Strain == 'h';
    const bool free = !TransferDoneF && IsConvOn("JTBF") && !SideDblF && !OppsHaveBid();
    if (Is(v.B1, '2', 'c') && majOnlyFits && IsSuitBid(u) && free &&
        ((Is(v.B3, '2', 't') && u.Level < '4') ||
         (SideOpenedWeakTwo() && Is(v.B3, '3', 't') && u.Level == '4' && GerberAsker != 'S' && !SideUsedStayman())))
        NoteHumanTransfer();
    if (v.B1.Level == '1' && IsMajor(v.B1.Strain) && C().Level < '3' && !Is(u, '4', 'c') && Is(v.B3, '2', 't') &&
        IsConvOn("Forcing1NTF") && free && !J && !SideUsedStayman()) {
        SavedCall = v.B1;
        Auction.FirstBidNS = TCallRec{'2', 't', v.B1.By};
        SetSideNTAuction();
        NoteHumanTransfer();
    }
}

void StaymanAndCueMarks()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (Prefs.Advanced && (Is(v.B1, '2', 'c') || (v.B1.Level == '1' && IsMinor(v.B1.Strain))) &&
        Is(v.B3, '2', 't') && Is(v.LC, '3', 'c')) {
        MarkStaymanUsed();
        ForcingRecord();
    }
    if (SideOvercaller() == ' ' && Is(v.B1, '2', 'c') && IsStrainLetter(a) && u.Strain != 't' &&
        u.Strain != v.B3.Strain && u.Strain != v.B2.Strain && !Is(v.B3, '4', 't') && !MalowanOnSide() && S == ' ') {
        MarkSideCueBid();
        MarkUS();
    } else if (Prefs.Advanced && IsMajor(a) && OppNamedNoSuit() && !OppMadeTakeoutDbl() && v.LC.Level == '3' &&
               v.LC.Strain != a && !(Is(u, '3', 't') && IsMinor(v.B1.Strain) && IsMajor(a))) {
        if (!IsConvOn("HelpSuitGF")) {
            MarkSideCueBid();
            MarkUS();
        } else {
            DevSuit = LetterToSuit(v.LC.Strain);
        }
    }
    if (v.B1.Strain == 't' && IsStrainLetter(a) && Is(u, '4', 't')) ClearSideNTAuction();
}

void AgreeFirstSuitForAceAsk()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar b1 = v.B1.Strain;
    const bool forcingNTTransfer =
        Is(v.B2, '1', 't') && Is(v.B3, '2', 't') && IsConvOn("Forcing1NTF") && TransferPendingF;
    if (v.Agreed != 'b' || forcingNTTransfer || !Is(u, '4', 't')) return;
    if (IsSuitLetter(b1) && (Holds(4, b1) || (IsMajor(b1) && Holds(3, b1))) && v.JumpShifted &&
        LongestSuitLength() < 7 && C().Level < '5') {
        SetSideAgreedSuit(b1);
        return;
    }
    if (IsSuitBid(v.B1) && b1 != 'c' && !(IsConvOn("BenjF") && b1 == 'd') && Holds(3, b1) && C().Level == '4' &&
        SideOpenedWeakTwo() && P().Strain != v.B3.Strain && Is(v.B2, '2', 't'))
        SetSideAgreedSuit(b1);
}

void LateAgreements()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar a = v.Agreed;
    if (v.B1.Strain == 't' && a == 'b' && Is(u, '3', 'd') && SideUsedStayman()) SetSideAgreedSuit(v.B3.Strain);
    TCallRec third;
    SideThirdBid(third);
    if (a == 'b' && IsConvOn("SplinterF") && !SideUsedStayman() && TransferDoneF && LeadDirDbl &&
        v.B1.Strain == 't' && P().Level < '4' && Blank(third.Level) && v.JumpShifted) {
        RecordUserSplinter();
        SetSideAgreedSuit(SideTransferStrain());
    }
    if (SideMadeTakeoutDbl() && v.B1.By == 'N' && a == 'b' && u.Strain == OtherMajorThanOppFirst())
        SetSideAgreedSuit(u.Strain);
}

void Splinters()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool splinter = IsConvOn("SplinterF"), gerber = IsConvOn("GerberF");
    // A weak-two opening of the side bars these splinters.
    const bool common = !J && splinter && !gerber && v.B3.Strain != 't' && SideAgreedSuit() == 'b' &&
                        !SideOpenedWeakTwo() && v.B3.Level == '1' && v.B3.By != 'D' && v.B1.Strain != 't';
    if (common && v.O1.Level < '2' && u.Level < '5' && u.Level > '2' && u.Strain == v.B1.Strain &&
        u.Level != Up(p.Level, 1))
        RecordUserSplinter();
    if (Prefs.Advanced && splinter && OppNamedNoSuit() && v.B3.Strain != v.B2.Strain && v.B2.Strain == a &&
        v.B1.Level == '1' && IsMajor(v.B1.Strain) && u.Level == '4' && u.Strain != v.B1.Strain && u.Strain != 't' &&
        !v.CueBid)
        RecordUserSplinter();
    if (C().Level == '4' && IsStrainLetter(a) && v.B1.By == 'N' && a == OtherMajorThanOppFirst() && v.B3.By == 'Z' &&
        OppMadeTakeoutDbl() && u.Level == '4' && u.Strain != a && splinter && IsConvOn("SupportDbF")) {
        SetSideFlag(true);
        SplinterBid = TSplinterRec{'S', u.Strain};
        Raise(SplinterAlert, &TPrefsRec::ASplintB);
    }
    if (common && !OppsHaveBid() && u.Level == '4' && u.Strain < v.B2.Strain && v.B2.Level == '1' &&
        u.Strain != v.B1.Strain) {
        SetSideFlag(true);
        Splinter(v.B3.Strain);
    }
}

void LebensohlAndOpponentsSuit()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const WideChar opp = OppLastSuit();
    if (S != ' ' || v.CueBid || Blank(u.Strain) || u.Strain != opp) return;
    if (IsConvOn("LebensohlF") && Is(v.B2, '2', 't') && Is(v.B1, '1', 't') && PartnerMadeP() && v.B3.Strain == 'c' &&
        !IsGameReached()) {
        MarkStaymanUsed();
        ForcingRecord();
        return;
    }
    const bool gerberClubs = u.Strain == 'c' && IsConvOn("GerberF");
    if ((C().Level == '4' && !IsAsker(GerberAsker) && IsSuitLetter(u.Strain) && !gerberClubs) || !IsGameReached()) {
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        ForcingRecord();
    }
}

void StrongTwoAnswers()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const bool twoClubs = Is(v.B1, '2', 'c') && v.B3.Strain != 't' && p.By == v.B1.By;
    if (twoClubs && IsConvOn("TwoWeakBidF") && Prefs.ATwoClubForce && Is(v.B2, '2', 'd') && v.Agreed == 'b' &&
        Is(u, '2', 't'))
        DoubleNegativeAlert = true;
    if (twoClubs && v.O1.Level > '3' && IsConvOn("TwoWeakBidF") && v.B2.By == 'D' && v.Agreed == 'b' &&
        u.Strain != 't' && !MalowanOnSide() && S == ' ') {
        SetSideAgreedSuit(p.Strain);
        MarkUS();
        MarkSideCueBid();
    }
}

void CueBidsBesideAgreedStrain()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    const bool balancedAbove = IsMinor(a) && u.Strain > a && IsBalanced();
    const bool otherThanA = u.Strain != 't' && u.Strain != a;
    const auto mark = [] {
        MarkUS();
        MarkSideCueBid();
    };
    if (!balancedAbove && v.B1.Level == '1' && (OppsHaveCalled() || !IsConvOn("HelpSuitGF")) && a == v.B3.Strain &&
        v.B3.By == 'N' && p.By == v.B1.By && Is(p, '3', a) && otherThanA && NoAsker())
        mark();
    if (v.B1.Level == '1' && IsMinor(a) && !IsConvOn("VelInvMinorR") && SideJumpBid() && p.By == v.B1.By &&
        p.Strain == a && (p.Level == '3' || (p.Level == '4' && u.Strain < a)) && otherThanA && NoAsker())
        mark();
    // The agreed strain is a strain other than the user's and than notrump.
    const bool aOther = IsStrainLetter(a) && a != u.Strain && a != 't' && !MalowanOnSide() && S == ' ' &&
                        u.Strain != v.B1.Strain;
    const bool threeOrFourAbove = p.Level == '3' || (p.Level == '4' && u.Strain > a);
    if (!balancedAbove && aOther && p.Level == '3' && v.B2.Strain == a && SideTwoOverOne()) mark();
    if (!balancedAbove && aOther && threeOrFourAbove && v.B2.Strain == a) mark();
    if (aOther && threeOrFourAbove && IsMinor(v.B2.Strain) && IsMajor(v.B1.Strain) && v.O1.Strain == 't' &&
        v.O1.Level < '3' && OppOvercaller() != ' ' &&
        (v.B2.Level == '3' || (v.B2.Level == '2' && IsPassedHand() && PartnerIsPassedHand())))
        mark();
}

void LateCompetitiveRules()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    if (OppsHaveCalled() && IsConvOn("BlackWoodF") && Is(u, '4', 't') && p.Strain != 't' && SideNTAuction() &&
        SideUsedStayman() && p.By == v.B1.By) {
        SetSideAgreedSuit(p.Strain);
        BlackwoodRecord();
        ForcingRecord();
    }
    if (TransferPendingF && v.B1.Level == '1' && C().Level < '5' && v.O1.Level == '3' && v.O1.By != 'D' &&
        v.O1.Strain < v.LC.Strain && PartnerMadeP() && p.Level < '4' && !TransferDoneF && a == 'b' &&
        SideTransferStrain() == v.B3.Strain) {
        SetSideAgreedSuit(u.Strain);
        TransferPendingF = false;
        TransferDoneF = true;
    }
    if (Prefs.Basic && !OppsHaveBid() && u.Strain != 't' &&
        ((u.Strain == v.B2.Strain && u.Level == Up(v.B2.Level, 2)) || (u.Strain == p.Strain && u.Level == Up(p.Level, 2))) &&
        NoAsker() && !v.CueBid && p.Level < '3')
        SetSideCallFlag();
    if (IsSuitLetter(v.B1.Strain) && IsStrainLetter(a) && a != u.Strain && u.Level > '2' && v.B2.Level == '1' &&
        IsSuitLetter(v.B2.Strain) && v.B2.Strain > v.B1.Strain && v.B3.By == 'D' && v.B3.Level == '2' &&
        IsConvOn("SupportDbF") && u.Strain == v.B1.Strain && Holds(3, v.B1.Strain) && C().Level < '5' &&
        p.Strain == v.B3.Strain) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(v.B1.Strain);
    }
}

void FourthBidBookkeeping()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed;
    SaveLastBid();
    TCallRec fourth;
    SideFourthBid(fourth);
    if (fourth.By == 'S' && TransferDoneF) StoreSideSixthBid();
    else StoreSideFourthBid();
    const bool keepStrain =
        (SideAgreedSuit() == 'b' && Is(u, '4', 'c') && TransferDoneF && GerberAsker == 'S' && !v.CueBid &&
         v.B5.Strain == 't') ||
        v.B3.By == 'S' ||
        (u.Strain == v.B1.Strain && a == 'b' && !TransferDoneF && IsConvOn("Forcing1NTF") && v.B1.By == 'N' &&
         !OppsHaveBid() && Is(v.B2, '1', 't') && p.Level <= '2') ||
        (u.Strain == v.B1.Strain && a == 'b' && !TransferDoneF && GerberAsker == 'S' && v.B1.By == 'N' &&
         !OppsHaveBid() && v.B2.Level == '1' && v.B1.Strain == 'c' && Is(p, '4', 'c'));
    if (!keepStrain) AgreeStrainFromHumanBid();
    LastBidderLetter = 'S';
}

void ReadFourthBid()
{
    if (!V().CueBid && V().B1.Strain != 't') AnswerPartnersFourLevelAsk(true);
    HelpSuitTry();
    if (!BlackwoodAfterTransfer()) CueBidFamily();
    AgreeNorthsThirdStrain();
    TransfersAfterStrongTwoOrForcingNotrump();
    StaymanAndCueMarks();
    AgreeFirstSuitForAceAsk();
    LateAgreements();
    Splinters();
    S = SideSlamStage();
    if (S == '0') AnswerPartnersFourLevelAsk(false);
    LebensohlAndOpponentsSuit();
    StrongTwoAnswers();
    CueBidsBesideAgreedStrain();
    LateCompetitiveRules();
    FourthBidBookkeeping();
}

// ---- Rules for any call ----

void KeyCards()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (IsConvOn("RKCF") && IsConvOn("VelInvMinorR") && IsMinor(v.B1.Strain) && Is(v.B2, '2', v.B1.Strain) &&
        v.B2.Strain == v.Agreed && SideJumpBid() &&
        ((Is(u, '6', 'c') && v.B1.Strain == 'd') || (Is(u, '5', 't') && v.B1.Strain == 'c'))) {
        RKCInUse = true;
        return;
    }
    // A pass (strain 'b') answers nothing: only a named strain is recorded.
    if (IsConvOn("BlackWoodF") && IsConvOn("RKCF") && S == '0' && u.Strain != 't' && !Blank(u.Strain) &&
        u.Strain != 'b')
        KeycardAnswer = TKeycardAnswerRec{u.Strain, UserAnswerStep(-1), kSouth};
}

void CallFlagFromFourthCell()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (v.B1.By == 'S') return;
    TCallRec f4;
    SideFourthBid(f4);
    if (Is(v.B3, '1', 't') && f4.Level == '2') return;
    if (Is(v.B3, '1', 't') && f4.Level == '3') {
        SetSideCallFlag();
        SetSideFlag(false);
        return;
    }
    if (u.Strain == v.B1.Strain && v.B3.Level == '2' && v.B3.Strain > v.B1.Strain && ReverseMade) {
        SetSideCallFlag();
        SetSideFlag(true);
        return;
    }
    const bool newStrain = f4.Strain != v.B2.Strain && f4.Strain != 't' && !Blank(f4.Strain);
    const WideChar live = SideAgreedSuit();
    if (IsMinor(v.B1.Strain) && newStrain && v.B2.Level == '1' && live == f4.Strain && v.LC.Level == '4' &&
        IsMinor(v.LC.Strain) && !Is(u, '1', 't') && OppMadeTakeoutDbl()) {
        SetSideCallFlag();
        return;
    }
    if (!newStrain || live == f4.Strain || (live == 'b' && IsOneNTSecondBid())) return;
    if (!Is(u, '1', 't')) SetSideCallFlag();
}

} // namespace

bool InterpretSideFourthBid()
{
    J = false;
    S = V().Stage;
    AceAskOverNewSuit();
    if (!Blank(U().Level)) ClearSideCallFlag();
    NewMinorForcing();
    GrandSlamForce();
    OverPartnersTwoLevelSuit();
    EarlyJumps();
    ClubsOverThreeNotrump();
    if (UserBid()) AdvanceUserSlamStage();
    if (SlamAsksAndJumps()) return true;
    FourthSuitForcing();
    if (UserBid()) ReadFourthBid();
    KeyCards();
    CallFlagFromFourthCell();
    return false;
}

} // namespace kestrix
