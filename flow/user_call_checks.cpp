#include "flow/user_call_checks.h"

#include "bidding/common/entry_calls.h"
#include "bidding/slam/slam_marks.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/slam_answers.h"
#include "flow/user_call_process.h"

namespace kestrix {

namespace {

const UserCallView& V() { return CurrentUserCallView(); }
const TCallRec& U() { return HumanBid; }
const TCallRec& P() { return Auction.LastBid; }
const TCallRec& C() { return Auction.Contract; }

bool Blank(WideChar c) { return c == ' ' || c == 0; }
bool IsMinor(WideChar s) { return s == 'c' || s == 'd'; }
bool IsMajor(WideChar s) { return s == 'h' || s == 's'; }
bool IsSuitLetter(WideChar s) { return IsMinor(s) || IsMajor(s); }
// The strain letters the side's agreed strain and the user's strain are
// read against.
bool IsStrainLetter(WideChar s) { return IsSuitLetter(s) || s == 't' || s == 'p'; }
bool Is(const TCallRec& c, WideChar level, WideChar strain) { return c.Level == level && c.Strain == strain; }
bool HasLevel(const TCallRec& c) { return c.Level >= '1' && c.Level <= '7'; }
WideChar Up(WideChar c, int n) { return static_cast<WideChar>(c + n); }
bool PartnerMadeP() { return P().By == PartnerLetter(); }
bool MalowanOnSide() { return MalowanBidder == 'N' || MalowanBidder == 'S'; }
bool GerberBeforeClubAsk(const UserCallView& v)
{
    return IsConvOn("GerberF") && ((v.B3.Strain == 't' && Is(v.B4, '4', 'c')) || (v.B2.Strain == 't' && Is(v.B3, '4', 'c')));
}

void Raise(bool& flag, std::uint8_t TPrefsRec::*pref)
{
    if (Prefs.*pref) flag = true;
}

bool SouthHoldsKingOf(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    if (!IsSuit(s)) return false;
    return BidHand[s][1].Rank == kKing || BidHand[s][2].Rank == kKing;
}

} // namespace

bool IsTwoStepsAbove()
{
    const WideChar p = P().Strain, u = U().Strain;
    return (p == 'c' && u == 'h') || (p == 'd' && u == 's') || (p == 'h' && u == 't') || (p == 's' && u == 'c');
}

bool IsMinorThenMajorAuction()
{
    const UserCallView& v = V();
    if (IsMinor(v.B1.Strain) && v.B3.Strain == v.B1.Strain && IsMajor(v.B2.Strain) && v.Agreed == v.B1.Strain)
        return true;
    return v.B1.Level == '1' && IsMinor(v.B1.Strain) && v.B3.Strain != v.B1.Strain && IsMajor(v.B2.Strain) &&
           IsStrainLetter(v.Agreed) && v.Agreed < v.B2.Strain && U().Strain == v.B2.Strain && C().Level < '4' &&
           Blank(SideOvercaller()) && SideRound() == 5;
}

bool IsOneNTSecondBid() { return Is(V().B2, '1', 't') && !HasJumpShifted(); }

bool IsSlamTryNewSuit()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    if (MalowanOnSide() || !Blank(SideSlamStage())) return false;
    if (GerberBeforeClubAsk(v)) return false;
    const WideChar a = v.Agreed;
    if (SideOpenedStrongTwo() && a != v.B1.Strain && a == v.B3.Strain && a < v.B1.Strain && a < u.Strain &&
        u.Strain == v.B1.Strain)
        return false;
    if (a == 'b' || C().Level < '3' || u.Level == Up(P().Level, 2) || u.Strain == a || u.Strain == 't' ||
        LastDoubler == 'S')
        return false;
    return u.Strain <= a || a != P().Strain || u.Strain != v.B1.Strain || C().Level > '4';
}

bool IsFourthSuitCall()
{
    const UserCallView& v = V();
    const WideChar s[4] = {v.B1.Strain, v.B2.Strain, v.B3.Strain, U().Strain};
    for (int i = 0; i < 4; ++i) {
        if (s[i] == 't' || Blank(s[i])) return false;
        for (int j = i + 1; j < 4; ++j)
            if (s[i] == s[j]) return false;
    }
    return true;
}

bool IsMinimumOverOpponent()
{
    const TCallRec& p = P();
    const bool byOpponent = !Blank(p.By) && p.By != 'S' && p.By != PartnerLetter();
    return byOpponent && U().Strain < p.Strain && U().Level == Up(p.Level, 1);
}

bool IsUserReverse()
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar b1 = v.B1.Strain, o = OppLastSuit();
    const bool bid = !Blank(u.Level);
    const bool partnerP = PartnerMadeP();
    // A bid in the opponents' suit: a call to read in the manual.
    if (bid && u.Strain == o) {
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        SetSideFlag(true);
    } else if (bid && b1 < u.Strain && C().Level == '2' && (b1 < p.Strain || (p.Level == '2' && Blank(o))) &&
               !Blank(b1) && b1 != 't' && u.Strain != b1 && (o != p.Strain || p.Level == '1')) {
        const bool afterPartnersJumpShift = partnerP && p.Strain > b1 && JumpShiftedBy(kNorth);
        const bool overOwnJumpShift = partnerP && p.Level == '1' && HasJumpShifted();
        if (!afterPartnersJumpShift && !SideTwoOverOne() && !overOwnJumpShift) {
            Raise(ReverseBidAlert, &TPrefsRec::AReverseF);
            return true;
        }
    }
    if (bid && partnerP && p.Strain < u.Strain && b1 < p.Strain && !Blank(o) && p.Level == '2') {
        if (Prefs.AReverseF) ReverseBidAlert = false;
        return false;
    }
    if (bid && partnerP && p.Strain < u.Strain && Blank(o) && p.Level == '1' && b1 < u.Strain && u.Strain != 's' &&
        HasJumpShifted()) {
        ReverseBidAlert = false;
        return false;
    }
    const bool byOpponent = !Blank(p.By) && !partnerP && p.By != 'S' && p.By != 'D' && p.By != 'Z';
    if (bid && byOpponent && p.Strain < u.Strain && !Blank(o) && p.Level == '2' && b1 < u.Strain &&
        (p.Strain <= b1 || u.Strain <= p.Strain)) {
        Raise(ReverseBidAlert, &TPrefsRec::AReverseF);
        return true;
    }
    return false;
}

bool IsCueBidCall()
{
    TCallRec b1, b2, b3, b4;
    SideFirstBid(b1);
    SideSecondBid(b2);
    SideThirdBid(b3);
    SideFourthBid(b4);
    const TCallRec& u = U();
    if (IsConvOn("GerberF") && ((b3.Strain == 't' && Is(b4, '4', 'c')) || (b2.Strain == 't' && Is(b3, '4', 'c'))))
        return false;
    if (SideRound() == 6 && b4.Strain == u.Strain && u.Strain == b2.Strain && b2.By == 'S') return false;
    if (MalowanOnSide() || !Blank(SideSlamStage())) return false;
    if (u.Strain == b2.Strain && P().Strain != 't' && !SideTwoOverOne() && b2.Strain != b1.Strain &&
        u.Level == Up(b2.Level, 2) && FourthSuitBidder != 'S')
        return true;
    const bool jumpRaise = (b2.Strain == b1.Strain && HasLevel(b1) && b2.Level == Up(b1.Level, 2)) ||
                           (b3.Strain == b2.Strain && HasLevel(b2) && b3.Level == Up(b2.Level, 2));
    if (u.Strain != b2.Strain && u.Strain != 'b' && jumpRaise) return true;
    const WideChar a = V().Agreed;
    if (u.Strain == 'b' ||
        ((b4.Strain == u.Strain || b4.Strain != b3.Strain) && (a == 'b' || b1.Strain <= u.Strain || IsConvOn("HelpSuitGF"))))
        return !Blank(u.Strain) && u.Strain == OppLastSuit();
    const i32 s = LetterToSuit(u.Strain);
    return IsSuit(s) && !UncuedSuit(s);
}

bool IsJumpAfterThreeNT()
{
    const UserCallView& v = V();
    return Is(v.B1, '3', 't') && HasLevel(v.B2) && v.B2.Strain != 't' && v.B2.Level == P().Level &&
           U().Level == Up(v.B2.Level, 2);
}

bool IsMinorKeycardAsk()
{
    const UserCallView& v = V();
    const bool b3Fits = Is(v.B3, '4', v.Agreed) || (v.B3.Level == '2' && v.B3.Strain != v.Agreed);
    return IsConvOn("RKCF") && IsConvOn("VelInvMinorR") && Blank(v.O1.Level) && v.B2.Level == '2' &&
           IsMinor(v.B1.Strain) && IsMinor(v.Agreed) && b3Fits && SideJumpBid();
}

void RecordUserSplinter()
{
    SetSideFlag(true);
    SplinterBid = TSplinterRec{BidLetter, U().Strain};
    Raise(SplinterAlert, &TPrefsRec::ASplintB);
    SetSideAgreedSuit(V().B1.Strain);
}

void RecordUserKingAnswer()
{
    const WideChar s = U().Strain;
    if (IsConvOn("BlackWoodF")) {
        const i32 kings = s == 'c' ? 0 : s == 'd' ? 1 : s == 'h' ? 2 : s == 's' ? 3 : -1;
        if (kings >= 0) SetSideKingsShown(kings);
    } else {
        const i32 aces = s == 'd' ? 0 : s == 'h' ? 1 : s == 's' ? 2 : s == 't' ? 3 : -1;
        if (aces >= 0) SetSideAcesShown(aces);
    }
}

void AdvanceUserSlamStage()
{
    switch (SideSlamStage()) {
    case '0': SetSideSlamStage('1'); break;
    case '1':
        RecordUserKingAnswer();
        SetSideSlamStage('2');
        break;
    case '2': SetSideSlamStage('3'); break;
    case '3': SetSideSlamStage('4'); break;
    default: break;
    }
}

void RecordUserKeycardAnswer()
{
    if (!IsConvOn("RKCF")) return;
    const UserCallView& v = V();
    const TCallRec& u = U();
    const TCallRec& p = P();
    const WideChar a = v.Agreed, s = v.Stage;
    const bool clubAsk = (BlackwoodAsker == v.B2.By && v.B2.Strain == 'c') ||
                         (BlackwoodAsker == v.B1.By && v.B3.Strain == 'c');
    const bool pMinor = p.Strain == 'c' || p.Strain == 'd';
    if (s == '1' && u.Strain == a) {
        SlamConvUsedF = true;
    } else if (MalowanBidder == ' ' && a != 'b' && C().Strain != 't' && KeycardAnswer.Seat == 0 && s == '1' &&
               pMinor && !Blank(u.Strain) && !clubAsk) {
        KeycardAnswer = TKeycardAnswerRec{u.Strain, UserAnswerStep(-1), kSouth};
        SetSideSlamStage('1');
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    } else if (MalowanBidder == ' ' && a != 'b' && C().Strain != 't' && p.Strain != 't' && AskAnswer.Seat == 0 &&
               s == '1' && IsSuitLetter(u.Strain) && PartnerMadeP() && !SouthHoldsKingOf(p.Strain) &&
               v.LC.Strain != a && AboveKeycardStrain(u.Strain)) {
        AskAnswer = TAskAnswerRec{u.Strain, kSouth};
        SetSideSlamStage('1');
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        return;
    }
    if (s == '3') {
        const i32 count = CountAndShowHonours(kAce) + (HasTrumpKing() ? 1 : 0);
        if (KeycardAnswer.Seat == 0 && IsConvOn("BlackWoodF") && IsConvOn("RKCF") && pMinor && !Blank(u.Strain))
            KeycardAnswer = TKeycardAnswerRec{count == 3 ? 'c' : 'd', UserAnswerStep(-1), kSouth};
    }
}

void RecordUserAceAsk(WideChar strain)
{
    const UserCallView& v = V();
    const TCallRec& u = U();
    const bool blackwood = IsConvOn("BlackWoodF"), gerber = IsConvOn("GerberF");
    if (!IsStrainLetter(strain) || u.Level != '4' || !((blackwood && u.Strain == 't') || (gerber && u.Strain == 'c')))
        return;
    if (blackwood && Prefs.ABlackwF && strain != 't' && !SideNTAuction() && Is(u, '4', 't'))
        BlackwoodAlert = true;
    else if (gerber && Prefs.AGerbF && Is(v.LC, '4', 'c') && PartnerMadeP())
        GerberAlert = true;
    if (!blackwood || v.B2.Strain == 't') {
        GerberAsker = 'S';
        if (blackwood) SwitchSideToGerber();
    } else {
        BlackwoodAsker = 'S';
    }
    if (GerberAsker == 'S' || BlackwoodAsker == 'S') {
        SetSideFlag(true);
        SetSideCallFlag();
        WideChar agreed = strain;
        if (OppMadeMichaels() && (strain == 'h' || strain == 's' || strain == 't') && IsMinor(v.O1.Strain))
            agreed = strain == 's' ? 'd' : 'c';
        SetSideAgreedSuit(agreed);
    }
}

} // namespace kestrix
