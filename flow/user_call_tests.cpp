#include "flow/user_call_tests.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool Blank(WideChar c) { return c == ' ' || c == 0; }
WideChar Up(WideChar c, int n = 1) { return static_cast<WideChar>(c + n); }
bool IsSuitLetter(WideChar c) { return c == 'c' || c == 'd' || c == 'h' || c == 's'; }
bool Is(const TCallRec& bid, WideChar level, WideChar strain) { return bid.Level == level && bid.Strain == strain; }
void Agree(WideChar strain) { SetSideAgreedSuit(strain); }

// The side's bids, read once for a routine.
struct SideBids {
    TCallRec F, S, T, Fo, Fi, L, O;
    SideBids()
    {
        SideFirstBid(F);
        SideSecondBid(S);
        SideThirdBid(T);
        SideFourthBid(Fo);
        SideFifthBid(Fi);
        SideLastCall(L);
        OppFirstBid(O);
    }
};

bool SideSwitchedToGerber() { return (BidSeat == kNorth || BidSeat == kSouth) ? SlamConvSave.SwitchedNS : SlamConvSave.SwitchedEW; }

// The general path of the agreed-strain interpreter.
void AgreeGeneral(const SideBids& b, WideChar fS, WideChar stage, i32 r)
{
    const TCallRec& h = HumanBid;
    if (r == 6 && Blank(stage) && IsConvOn("GerberF") && b.T.Level == '1' && SideJumpBid() && SideSwitchedToGerber() &&
        Is(b.Fi, '3', 't')) {
        Agree(b.Fo.Strain);
        return;
    }
    if (!Blank(stage)) return;
    if (h.Strain == fS) {
        Agree(h.Strain);
        return;
    }
    if (b.O.Strain != h.Strain && h.Strain == b.T.Strain && h.Level != b.T.Level) {
        const bool forcingNTClubs = r == 4 && IsConvOn("Forcing1NTF") && Is(b.S, '1', 't') && b.L.Strain == 'c' &&
                                    h.Strain == 'c';
        if (!forcingNTClubs) {
            Agree(h.Strain);
            return;
        }
    }
    if (b.L.By != BidLetter && b.L.Strain != b.S.Strain && h.Strain == b.L.Strain) Agree(h.Strain);
}

// The ace-ask path.
void AgreeAfterAsk(const SideBids& b, WideChar fS, i32 r)
{
    const TCallRec& h = HumanBid;
    if (r == 2 && b.S.Strain == 't' && TransferDoneF && Is(b.T, '3', 'd') && IsConvOn("BlackWoodF") &&
        Is(h, '4', 't') && !IsConvOn("MajOnly")) {
        Agree('d');
        return;
    }
    if (r == 3 && b.T.By != b.F.By && fS != 't' && BlackwoodAsker == BidLetter && fS != '0') Agree(fS);
}

} // namespace

void SetNTLevelFromFirstBid()
{
    TCallRec first;
    SideFirstBid(first);
    if (first.Level >= '1' && first.Level <= '3') NTLevel = first.Level - '0';
}

bool OppMadeLastBid()
{
    const WideChar by = Auction.LastBid.By;
    return by != BidLetter && by != PartnerLetter();
}

bool GerberOverPartnerNT()
{
    return IsConvOn("GerberF") && Auction.LastBid.Strain == 't' && Auction.LastBid.By == PartnerLetter();
}

bool IsJumpOverLastBid()
{
    const TCallRec& h = HumanBid;
    const TCallRec& a = Auction.LastBid;
    if (!OppMadeLastBid()) return !(h.Level == Up(a.Level) && h.Strain <= a.Strain);
    return h.Level == Up(a.Level, 2) || (h.Level == Up(a.Level) && h.Strain > a.Strain);
}

bool PartnerCompetedOverWeakTwo()
{
    TCallRec opp;
    OppFirstBid(opp);
    const WideChar partner = PartnerLetter();
    return IsEnemyConvOn("TwoWeakBidF") && opp.Level == '2' && opp.Strain != 'c' &&
           (SideOvercaller() == partner || MichaelsBidder == partner);
}

bool IsHumanTwoOverOne()
{
    TCallRec first;
    SideFirstBid(first);
    const TCallRec& h = HumanBid;
    if (first.Strain != 't' && first.Strain != h.Strain && first.Strain > h.Strain && h.Level == '2') {
        MarkSideTwoOverOne();
        return true;
    }
    return false;
}

void NoteHumanTransfer()
{
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    if (TransferDoneF) return;
    if (Prefs.ATranfb) TransferAlert = true;
    TransferPendingF = true;
    StoreSideSecondBid(Auction.Contract);
    Auction.LastBid = Auction.Contract;
    if (OppPenaltyDoubled() && Prefs.AConsultMF) ConsultManualAlert = true;
}

void NoteHumanBid()
{
    TCallRec first;
    SideFirstBid(first);
    ClearSideNTAuction();
    HumanBid.By = BidLetter;
    if (Is(HumanBid, '4', 't')) {
        SetSideFlag(true);
        ClearSideNTAuction();
        if (TransferDoneF && Prefs.ABlackwF) BlackwoodAlert = true;
        if (IsConvOn("BlackWoodF")) BlackwoodAsker = BidLetter;
    }
    if (Is(HumanBid, '4', 'c') && IsConvOn("GerberF")) GerberAsker = BidLetter;
    if (first.By != BidLetter) AgreeStrainFromHumanBid();
    SaveLastBid();
    LastBidderLetter = BidLetter;
}

void NoteHumanGerberAsk()
{
    SwitchSideToGerber();
    SetSideFlag(true);
    NoteHumanBid();
}

void NoteHumanSecondBid()
{
    SaveLastBid();
    StoreSideSecondBid(Auction.Contract);
    LastBidderLetter = BidLetter;
    AgreeStrainFromHumanBid();
}

void AgreeStrainFromHumanBid()
{
    const SideBids b;
    const TCallRec& h = HumanBid;
    const WideChar stage = SideSlamStage();
    const WideChar agreed = SideAgreedSuit();
    const i32 r = SideRound();
    if (!(agreed == 'b' && OppLastSuit() != h.Strain)) return;
    if (r == 4 && b.F.By == b.S.By) {
        if (b.L.Strain != 't' && h.Strain == b.T.Strain) Agree(h.Strain);
        return;
    }
    // An artificial two clubs names no suit.
    const WideChar fS = Is(b.F, '2', 'c') ? '0' : b.F.Strain;

    if (BidLetter == b.F.By && !Blank(h.Strain)) {
        if (r == 5 && Blank(stage) && fS == 'd' && FourthSuitBidder == PartnerLetter() && b.Fo.Strain == h.Strain &&
            h.Strain >= 'h' && h.Strain == b.L.Strain && b.S.Level == '1' && b.S.Strain >= 'h')
            return;
        if (!Blank(stage)) return;
        const bool secondBidSuit = h.Strain == b.S.Strain && b.S.By != b.F.By && b.S.By != 'Z' && b.S.By != 'D';
        const bool fourthBidSuit = b.Fo.Strain == h.Strain;
        const bool partnersSuit = b.L.By != BidLetter && b.L.Strain != fS && h.Strain == b.L.Strain;
        if (!secondBidSuit && !fourthBidSuit && !partnersSuit) return;
        const bool strongTwo = SideOpenedWeakTwo() && SideFirstBidStrongTwo() && SideStrongTwoAuction();
        if (IsConvOn("BenjF") && strongTwo && Is(b.S, '2', 'h') && h.Strain == 'h') return;
        if (!IsConvOn("BenjF") && strongTwo && Is(b.S, '2', 'd') && h.Strain == 'd') return;
        Agree(h.Strain);
        return;
    }

    bool general;
    if (IsConvOn("BlackWoodF")) {
        general = IsSuitLetter(h.Strain) || IsConvOn("GerberF");
    } else if (IsConvOn("GerberF")) {
        general = !(Is(h, '4', 'c') && GerberOverPartnerNT());
    } else {
        general = false;
    }
    if (general) AgreeGeneral(b, fS, stage, r);
    else AgreeAfterAsk(b, fS, r);
}

bool IsHumanJumpShift(int ref)
{
    const TCallRec& h = HumanBid;
    const TCallRec& a = Auction.LastBid;
    if (a.Strain == h.Strain) return false;
    bool k = OppMadeLastBid();
    const SideBids b;
    TCallRec ref_;
    switch (ref) {
    case 1:
    case 2: ref_ = b.F; break;
    case 3: ref_ = b.S; break;
    case 4: ref_ = b.T; break;
    case 5: ref_ = b.Fo; break;
    default: ref_ = a; break;
    }
    if (Blank(ref_.Level) ||
        (SideMadeTakeoutDbl() && Blank(b.S.Strain) && a.By != PartnerLetter() && a.By != BidLetter)) {
        ref_ = a;
        k = false;
    }
    const WideChar bl = ref_.Level, bs = ref_.Strain;
    const WideChar hl = h.Level, hs = h.Strain, al = a.Level, as = a.Strain;

    bool j = false;
    auto rule3Excepted = [&] {
        if (LeadDirDblBid.Suit > 0 && SuitToLetter(LeadDirDblBid.Suit) > as && TransferDoneF) return true;
        if (TransferDoneF && Is(a, '3', 't') && hl == '4' && b.S.Level == '3' && b.S.Strain != 't') return true;
        if (TransferDoneF && as > hs && al == '2' && hl == '3' && b.S.Level == '2') return true;
        return false;
    };
    if (!k && hs == 't' && bl == '3' && ref == 4) j = false;
    else if (!k && bs < hs && ref == 5 && bl == al && bl == Up(b.T.Level) && hs == b.T.Strain && hl == Up(b.T.Level, 2))
        j = false;
    else if (!k && bs < 's' && bs != hs && hs >= 'h' && hl == Up(bl) && !rule3Excepted()) j = true;
    else if (k && bs < 's' && bs != hs && hs > as && hl == Up(al)) j = true;
    else if (k && bs > as && bs != hs && hs > as && hl == Up(al)) j = true;
    else if ((bs == 'h' || bs == 's' || bs == 'd') && hs == 'c' && bl == al && hl == Up(bl, 2)) j = true;
    else if (bl == al && (bs == 'h' || bs == 's') && (hs == 'c' || hs == 'd') && hl == Up(bl, 2)) j = true;
    else if (bs == 's' && bl == al && hs == 'h' && hl == Up(bl, 2)) j = true;
    else if (bs == 't' && bl == al && ref == 5 && hs == b.T.Strain && hl == Up(bl, 2)) j = false;
    else if (bs == 't' && bl == al && !(bl == '1' && hs == b.F.Strain) && IsSuitLetter(hs) && hl == Up(bl, 2)) j = true;
    else if (bs == 'c' && hs == 'd' && bs >= as && bl == al && hl == Up(bl)) j = true;
    else if (bs > hs && bs < as && bl == al && hl == Up(bl, 2)) j = true;
    else if (!k && bs < hs && bs > as && al == Up(bl) && hl == Up(bl)) j = true;
    else if (bs != 't' && hs == 't' && hl == Up(bl) && al != hl) j = true;
    else if (ref == 2 && k && bs != 't' && hs < as && as != 't' && hl == Up(al, 2) && !(hs == b.F.Strain && al == '1'))
        j = true;

    if (j && IsConvOn("weak_OvercallF") && TotalPts <= 11 && LongestSuitLen() >= 6 && !Blank(SideOvercaller()) &&
        !SideMadeTakeoutDbl()) {
        const bool drury = IsConvOn("DruryF") && Is(h, '3', 'd') && IsPassedHand() && !PartnerIsPassedHand() &&
                           (RhoIsPassedHand() || LhoIsPassedHand());
        if (!drury) WeakJumpOvercaller = BidLetter;
    }
    if (!j && bs == 't' && bl == al && al == '1' && hs == b.F.Strain && hs < 't' && hl == '3') MarkSideJumpBid();
    return j;
}

} // namespace kestrix
