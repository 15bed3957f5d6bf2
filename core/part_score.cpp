#include "core/part_score.h"

#include "core/first_bid_tests.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/score_sheet.h"
#include "core/alert_flags.h"
#include "core/prefs.h"

namespace kestrix {

namespace {

bool IsMajorOrNT(WideChar s) { return s >= 'h'; }

bool PartnerMadeLastBid() { return Auction.LastBid.By == PartnerLetter(); }

i32 Total(i32 row) { return RowTotal(row); }

bool InPartScoreRange(i32 v) { return v >= 20 && v <= 99; }

// The member of the cascade: the side and the game of the rubber.
struct Member {
    bool ns = true;
    int game = 0;  // 1..3; 0 = no part score to guard
};

Member FindMember(i32& p)
{
    Member m;
    m.ns = BidSeat == 1 || BidSeat == 3;
    p = 0;
    if (m.ns) {
        if (Total(4) < 100 && Total(2) == 0 && InPartScoreRange(Total(1))) m.game = 1, p = Total(1);
        else if (Total(5) < 100 && Total(3) == 0 && InPartScoreRange(Total(2))) m.game = 2, p = Total(2);
        else if (InPartScoreRange(Total(3))) m.game = 3, p = Total(3);
    } else {
        if (Total(1) < 100 && InPartScoreRange(Total(4))) m.game = 1, p = Total(4);
        else if (Total(6) == 0 && Total(2) < 100 && InPartScoreRange(Total(5))) m.game = 2, p = Total(5);
        else if (InPartScoreRange(Total(6))) m.game = 3, p = Total(6);
    }
    return m;
}

// A strain that is neither notrump nor the agreed one is left alone unless
// it raises partner's last bid.
bool NewStrainLeftAlone()
{
    const TCallRec& c = Auction.Contract;
    if (c.Strain == 't' || c.Strain == SideAgreedSuit()) return false;
    return !(PartnerMadeLastBid() && Auction.LastBid.Strain == Auction.NewStrain);
}

bool GatePasses()
{
    const TCallRec& c = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    TCallRec oppFirst;
    OppFirstBid(oppFirst);

    const bool entry = (c.Level <= '4' && oppFirst.Level < '3') ||
                       (c.Level == '5' && lb.Level >= '3' && PartnerMadeLastBid() && SideRound() >= 3) ||
                       CompetitiveRaiseCase();
    if (!entry) return false;
    if (BlackwoodAsker != 'b' || GerberAsker != 'b' || SideCueBid()) return false;
    if (NewStrainLeftAlone()) return false;
    if (SideRound() == 0) return false;
    if (OppRound() >= 2) {
        TCallRec third;
        OppThirdBid(third);
        if (!(OppRound() == 3 && third.By == 'Z')) return false;
    }
    if (NewStrainLeftAlone()) return false;
    if (OppRound() >= 2 && lb.Level > '2') return false;
    if (c.Strain == 't' && c.Level >= '2' && lb.Level == '1' && IsSuitStrain(lb.Strain) && PartnerMadeLastBid()) return false;
    return true;
}

// A strong hand after partner's first bid and an enemy overcall is not held
// back over 2NT (North-South in game 2, East-West in game 3).
bool StrongHandAfterPartnersBidAndOvercall()
{
    TCallRec fb;
    SideFirstBid(fb);
    return HCP >= 13 && OppOvercaller() != ' ' && fb.By == PartnerLetter() && !PartnerIsPassedHand();
}

void ClearTrimAlerts()
{
    if (JumpShiftAlert) JumpShiftAlert = false;
    else if (JumpBidAlert) JumpBidAlert = false;
    if (Prefs.ALmtR) LimitRaiseAlert = false;
}

void RunCascade(const Member& m, i32 p)
{
    TCallRec& c = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    const WideChar nl = Auction.NewLevel;
    const WideChar ns = Auction.NewStrain;
    const WideChar x = SideAgreedSuit();
    bool sf = false;
    GetSideFlag(sf);
    const WideChar partner = PartnerLetter();
    const bool nsG1 = m.ns && m.game == 1;
    const bool ewG1 = !m.ns && m.game == 1;

    if (nl == '2' || nl == '3') {
        if (p >= 70 && lb.Level == '1' && IsMajorOrNT(c.Strain)) return TrimBidForPartScore();
        if (p >= 60 && lb.Level <= '1' && c.Strain == 't' && ns == 't') return TrimBidForPartScore();
        if (p >= 30 && lb.Level == '2' && lb.Strain == 't' && ns == 't' &&
            !(SideOpenedWeakTwo() && SideFirstBidStrongTwo())) {
            const bool exception = ((m.ns && m.game == 2) || (!m.ns && m.game == 3)) && StrongHandAfterPartnersBidAndOvercall();
            if (!exception) return PassAtPartnersBid();
        }
        if (p >= 40 && lb.Level == '2' && c.Strain != 't' && IsMajorStrain(ns) && PartnerMadeLastBid() &&
            (lb.Strain == x || lb.Strain == c.Strain) && (!SideOpenedWeakTwo() || c.By != partner))
            return PassAtPartnersBid();
        return;
    }
    if (nl != '4' && nl != '5') return;

    if (p >= 30 && lb.Level <= '4' && !TransferDoneF && !SideUsedStayman()) {
        const i32 fbSuit = SideFirstBidSuit();
        if ((fbSuit == 0 || fbSuit == -1) &&
            ((IsSuitStrain(ns) && BidHandCurSuitLen() >= 3) || (ns == 't' && !HasVoid())))
            return PassAtPartnersBid();
    }
    if (p >= 80 && (ewG1 ? c.Level : lb.Level) <= '4' && ns != 't') return TrimBidForPartScore();
    if (p >= 70 && lb.Level <= '4' && IsMajorOrNT(c.Strain)) return TrimBidForPartScore();
    if (p >= 70 && lb.Level <= '2' && IsMajorStrain(ns)) return TrimBidForPartScore();
    if (p >= 40 && lb.Level == '1' && IsMajorOrNT(c.Strain) && ns != 't') {
        c.Level = '2';
        return;
    }
    if (p >= 20 && lb.Level == '1' && IsMajorOrNT(c.Strain) && ns != 't') {
        c.Level = '3';
        return;
    }
    if (p >= 20 && lb.Level == '3' && IsMajorStrain(ns)) {
        const bool weakTwoException = nsG1 && SideOpenedWeakTwo() && SideFirstBidStrongTwo();
        const bool flagException = (nsG1 || ewG1) && x != 'b' && sf && !IsGameReached();
        if (!weakTwoException && !flagException) return PassAtPartnersBid();
    }
    if (p >= 40 && (m.ns && m.game == 2 ? lb.Level == '3' : lb.Level >= '3') && IsMinorStrain(ns) && OppRound() == 0)
        return PassAtPartnersBid();
    if (p >= 40 && lb.Level == '2' && IsMajorStrain(ns)) {
        const bool drury = nsG1 && lb.Strain == 'c' && PartnerMadeLastBid() && partner == DruryBidder &&
                           IsConvOn("DruryF");
        if (!drury) return PassAtPartnersBid();
    }
    if (p >= 60 && lb.Level >= '3' && IsMinorStrain(ns)) {
        const bool exception = nsG1 && sf && ns == x;
        if (!exception) return PassAtPartnersBid();
    }
}

} // namespace

bool CompetitiveRaiseCase()
{
    const TCallRec& c = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    return c.Level <= '5' && lb.Level >= '3' && oppFirst.Level >= '3' && PartnerMadeLastBid() &&
           lb.Strain == Auction.NewStrain && OppRound() < 2;
}

void PassAtPartnersBid()
{
    const WideChar x = SideAgreedSuit();
    if (PartnerMadeLastBid() && Auction.Contract.By != 'D' && (x == 'b' || Auction.LastBid.Strain == x)) {
        PassChosenF = true;
        Auction.Contract = Auction.LastBid;
        JumpBidAlert = false;
    }
}

void TrimBidForPartScore()
{
    TCallRec& c = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    const WideChar x = SideAgreedSuit();
    const WideChar partner = PartnerLetter();
    const bool raise = lb.Strain == c.Strain && PartnerMadeLastBid() && c.By != 'D';

    if (raise && lb.Level == '2' && lb.Strain == 't' && c.Level == '4') return;
    if (raise && c.Level == '3' && c.Strain == 't' && SideJumpBid()) {
        TCallRec oppFirst;
        OppFirstBid(oppFirst);
        if (oppFirst.By == ' ') return;
    }

    bool lower = true;  // go on to the level changes below
    if (raise && c.Level > '2') {
        bool sf = false;
        GetSideFlag(sf);
        TCallRec fb;
        SideFirstBid(fb);
        if (SideJumpBid() && IsConvOn("LmtRF") && SideRound() == 1) {
            lower = true;
        } else if (!IsGameReached() && AdjPts >= 13 && x != 'b' && SideOvercaller() == BidLetter &&
                   fb.Level > '1' && fb.Strain != c.Strain) {
            lower = true;
        } else if (IsGameReached() || !sf) {
            PassAtPartnersBid();
            lower = false;
        }
    }

    if (lower) {
        if (lb.Strain >= c.Strain) {
            c.Level = static_cast<WideChar>(lb.Level + 1);
        } else {
            const bool oneMore =
                (c.Level == '2' && c.Strain == 't' && c.By == partner && SideRound() == 1 && IsConvOn("Jacoby2NT")) ||
                (c.Strain == x && c.Level == '4' && c.By == partner && SideRound() == 2 && IsConvOn("DruryF") &&
                 PartnerIsPassedHand() && lb.Level == '2' && lb.Strain == 'c') ||
                (c.Level == '2' && c.Strain == 't' && HasJumpShifted());
            c.Level = oneMore ? static_cast<WideChar>(lb.Level + 1) : lb.Level;
        }
    }
    ClearTrimAlerts();
}

void ApplyPartScoreLimits()
{
    if (!GatePasses()) return;
    i32 p = 0;
    const Member m = FindMember(p);
    if (m.game == 0) return;
    RunCascade(m, p);
}

} // namespace kestrix
