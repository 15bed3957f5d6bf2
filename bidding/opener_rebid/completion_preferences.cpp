// The completion's preferences and raises when the opponents compete: back
// to the side's first suit after partner's pass or new suit, the
// overcaller's game moves, rebids over their 1NT and after their take-out
// double, raises and rebids after a one-level first bid, notrump with their
// suit stopped, the bidder's own long or new suit facing partner's opening,
// and the rebids after their intermediate jump overcall.
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool Free(const RebidState& c) { return !c.Decided && !c.Ended; }
bool IsOvercaller() { return SideOvercaller() == BidLetter; }
bool SideDidNotOvercall() { return SideOvercaller() == ' '; }
bool Overcalled() { return OppOvercaller() != ' '; }
bool PartnerMade(const TCallRec& call) { return call.By == PartnerLetter(); }
bool BidderMade(const TCallRec& call) { return call.By == BidLetter; }
bool Major(WideChar s) { return s == 'h' || s == 's'; }
bool ByBidderOrDoubled() { return Auction.Contract.By == BidLetter || Auction.Contract.By == 'D'; }
bool ByOpponentsUndoubled()
{
    return Auction.Contract.By != BidLetter && !PartnerBidContract() && Auction.Contract.By != 'D' &&
           Auction.Contract.By != 'Z';
}
TCallRec OwnSecondNow()
{
    TCallRec r = kEmptyCall;
    SideSecondBid(r);
    return r;
}
TCallRec OppSecondNow()
{
    TCallRec r = kEmptyCall;
    OppSecondBid(r);
    return r;
}
bool NoOppSecond() { return OppSecondNow().By == ' '; }
void Decide(RebidState& c, WideChar strain)
{
    c.Strain = strain;
    c.Decided = true;
}
void DecideAgreed(RebidState& c, WideChar strain)
{
    Decide(c, strain);
    SetSideAgreedSuit(strain);
}
void DecideFixed(RebidState& c, WideChar strain)
{
    Decide(c, strain);
    LevelFixedF = true;
}

// ---- Preference to the side's first suit after partner's pass or new suit.
void PreferenceToFirstSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || v.OppLastStrain == ' ') return;
    const TCallRec second = OwnSecondNow();
    if (v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' && CStrain() < v.OwnFirst.Strain && second.Level == '2' &&
        PartnerMade(v.OwnFirst) && ByOpponentsUndoubled() && CLevel() == '2' && v.OwnLast.Strain == 'b' && AdjPts >= 13) {
        DecideAgreed(c, v.OwnFirst.Strain);
        return;
    }
    if (v.FirstSuitLen >= 2 && MichaelsBidder != ' ' && v.OwnFirst.Strain >= 'h' && CStrain() <= v.OwnFirst.Strain &&
        second.Level == '3' && PartnerMade(v.OwnFirst) && PartnerMade(v.OwnLast) &&
        (PartnerBidContract() || CStrain() < v.OwnLast.Strain) && CLevel() == '3' && v.OwnLast.Strain == v.OwnFirst.Strain &&
        AdjPts >= 13 && SideDidNotOvercall()) {
        DecideAgreed(c, v.OwnLast.Strain);
        return;
    }
    if (v.OwnFirst.Strain < 'h' && second.Level == '2' && BidderMade(v.OwnFirst) && v.OwnLast.By != v.OwnFirst.By &&
        PartnerBidContract() && CLevel() == '2' && v.OwnLast.Strain != v.OwnFirst.Strain && SideDidNotOvercall() &&
        v.LastSuitLen >= 3 &&
        ((IsConvOn("NegDblF") && v.OwnLast.Strain == 'h') ||
         (v.LongLen < 5 && (v.LongSuit == kClubs || v.LongSuit == kDiamonds))) &&
        !IsConvOn("LmtRF"))
        DecideAgreed(c, v.OwnLast.Strain);
}

void AgreedSuitWithExtrasAndFirstSuitBack(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.AgreedStrain != 'b' && v.OppLastStrain != ' ' && BidderMade(v.OwnFirst) && !PartnerBidContract() &&
        (CLevel() < '4' || (CLevel() == '4' && v.AgreedStrain > v.OppLastStrain && AdjPts >= 20)) && v.LongLen >= 5 &&
        RankOf(v.LongSuit, 2) >= kTen && AdjPts >= 18 && (v.OppFirst.Level == '3' || v.OppFirst.Level == '4') &&
        RhoIsPassedHand() && SideDidNotOvercall())
        Decide(c, v.AgreedStrain);
    if (Free(c) && v.AgreedStrain == 'b' && v.OppLastStrain != ' ' && !BidderMade(v.OwnFirst) &&
        v.OwnFirst.Strain > v.OwnLast.Strain && PartnerBidContract() && CLevel() < '4' && v.OppFirst.Level == '1' &&
        AdjPts >= 6 && SideDidNotOvercall() && v.LastSuitLen <= v.FirstSuitLen && !OppMadeTakeoutDbl())
        DecideAgreed(c, v.OwnFirst.Strain);
}

// ---- The overcaller's game and slam moves.
void OvercallersGameAndSlamMoves(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && AdjPts >= 16 && IsOvercaller() && Major(v.AgreedStrain) && v.OwnLast.Level == '3' &&
        BidderMade(v.OwnFirst) && CLevel() == '3' && SideJumpBid() && OppAgreedSuit() != 'b')
        Decide(c, v.AgreedStrain);
    // The control cue bid is read as the rule tests it and marks its suit
    // even when the rule does not fire.
    if (Free(c) && AdjPts >= 19 && v.OppFirst.Strain != 't' && IsOvercaller() && v.AgreedStrain != 'b' &&
        v.OwnLast.Level == '3' && BidderMade(v.OwnFirst) && CLevel() <= '4' && v.OppFirst.Level == '1' &&
        !HoldsCard(OppFirstBidSuit(), 1) && CountAces() >= 2 && !OppMadeTakeoutDbl() && AceControlCueBid() != '0') {
        c.Bid(AceControlCueBid(), '1');
        MarkSideCueBid();
    }
}

// ---- Over their 1NT and after their take-out double.
void OverTheirNotrumpAndTakeoutDouble(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && CLevel() == '1' && CStrain() == 't' && ByOpponentsUndoubled() && AdjPts >= 9 && v.OppFirst.By != ' ' &&
        SideDidNotOvercall() && v.AgreedStrain == 'b' && v.OwnLast.Strain == 'b' && !BidderMade(v.OwnFirst) &&
        v.FirstSuitLen >= 5 && OppMadeTakeoutDbl())
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && CLevel() == '2' && CStrain() != 't' && PartnerBidContract() && v.AgreedStrain == 'b' && HCP >= 15 &&
        v.OppFirst.Level == '1' && SideDidNotOvercall() && v.OwnLast.Strain < v.OppFirst.Strain && StopsOppSuit(true) &&
        !OppMadeTakeoutDbl() && IsBalanced())
        Decide(c, 't');
}

// ---- Preference after partner's pass over their two- or three-level bid.
void PreferenceOverTheirBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool shared = Free(c) && CLevel() == '2' && v.OwnLast.Strain == 'b' && CStrain() != 't' && !PartnerBidContract() &&
                        !ByBidderOrDoubled() && v.AgreedStrain == 'b' && v.OppFirst.Level == '1' &&
                        !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' &&
                        !OppMadeTakeoutDbl() && !IsConvOn("ACOLF");
    if (shared && AdjPts >= 13 && SideDidNotOvercall()) {
        DecideAgreed(c, v.OwnFirst.Strain);
    } else if (shared && AdjPts >= 14 && SideOvercaller() != ' ') {
        c.Strain = v.OwnFirst.Strain;
        if (v.OwnFirst.Strain > CStrain()) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        DecideAgreed(c, c.Strain);
    }
    if (Free(c) && CLevel() == '3' && v.OwnLast.Strain == 'b' && CStrain() != 't' && !PartnerBidContract() &&
        !ByBidderOrDoubled() && v.AgreedStrain != 'b' && AdjPts >= 10 && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 6 &&
        CStrain() < v.OwnFirst.Strain && (v.OwnFirst.Strain >= 'd' || (v.OwnFirst.Strain == 'c' && IsConvOn("ACOLF"))) &&
        SideDidNotOvercall() && !OppMadeTakeoutDbl())
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && CLevel() == '1' && v.OwnLast.Strain == 't' && PartnerBidContract() && v.AgreedStrain == 'b' &&
        AdjPts >= 17 && BidderMade(v.OwnFirst) && v.FirstSuitLen >= 5 && IsConvOn("ACOLF") && SideDidNotOvercall() &&
        !OppMadeTakeoutDbl())
        Decide(c, v.OwnFirst.Strain);
    if (Free(c) && CLevel() == '2' && v.OwnLast.Strain < v.OwnFirst.Strain && PartnerBidContract() && v.AgreedStrain == 'b' &&
        !BidderMade(v.OwnFirst) && v.FirstSuitLen >= v.LastSuitLen && OppMadeTakeoutDbl() &&
        OwnSecondNow().By == v.OwnFirst.By && v.OwnFirst.Strain > 'c')
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && v.LastSuitLen >= 3 && AdjPts >= 13 && v.OppFirst.Strain < 'h' && v.OppFirst.By != ' ' && CLevel() == '1' &&
        v.OwnLast.Strain == 'h' && PartnerBidContract() && v.AgreedStrain == 'b' && BidderMade(v.OwnFirst) &&
        !OppMadeTakeoutDbl() && IsConvOn("NegDblF") && SideDidNotOvercall())
        DecideAgreed(c, 'h');
    if (Free(c) && Major(v.AgreedStrain) &&
        ((v.LastSuitLen >= 6 && AdjPts >= 16) ||
         (v.LastSuitLen == 5 && AdjPts == 18 &&
          (HasVoid() || (HasSingleton() && RankOf(LetterToSuit(SuitOfLength(1)), 1) == kAce)))) &&
        v.OppFirst.By == ' ' && CLevel() == '2' && PartnerBidContract() && BidderMade(v.OwnFirst))
        DecideAgreed(c, v.OwnLast.Strain);
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && v.AgreedStrain == 'b' && AdjPts >= 6 && v.OwnFirst.Strain >= 'h' &&
        v.OwnLast.Strain < 'h' && CStrain() < v.OwnFirst.Strain && v.FirstSuitLen + 1 >= v.LastSuitLen &&
        SideDidNotOvercall() && !OppMadeTakeoutDbl())
        DecideAgreed(c, v.OwnFirst.Strain);
}

// ---- Raises and rebids after a one-level first bid.
void RaisesAfterOneLevelFirstBid(RebidState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnFirst.Level != '1') return;
    const bool notDoubledOurs = !PartnerBidContract() && Auction.Contract.By != 'D';
    if (Free(c) && IsOvercaller() && Major(v.AgreedStrain) && SideJumpBid() && AdjPts >= 15 && CLevel() <= '3' &&
        v.FirstSuitLen >= 5 && PartnerBidContract() && NoOppSecond())
        Decide(c, v.AgreedStrain);
    if (Free(c) && v.OwnLast.Strain == 'b' && v.FirstSuitLen >= 4 && SideDidNotOvercall() && Major(v.AgreedStrain) &&
        AdjPts >= 10 && CLevel() == '3' && v.AgreedStrain > CStrain() && notDoubledOurs && OppSecondNow().Level == '3' &&
        RhoHasPassed() && !IsConvOn("ACOLF")) {
        Decide(c, v.AgreedStrain);
        Intervener = BidLetter;
    }
    if (Free(c) && v.OwnLast.Strain == 'b' && v.FirstSuitLen >= 6 && SideDidNotOvercall() && v.AgreedStrain != 'b' &&
        AdjPts >= 10 && CLevel() == '2' && notDoubledOurs && !IsConvOn("ACOLF")) {
        DecideFixed(c, v.AgreedStrain);
        Intervener = BidLetter;
    }
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && SideDidNotOvercall() && AdjPts >= 9 && CLevel() == '2' && notDoubledOurs &&
        v.LastSuitLen >= 6 && !IsConvOn("ACOLF")) {
        DecideFixed(c, v.OwnLast.Strain);
        SetSideAgreedSuit(c.Strain);
    }
    if (Free(c) && v.AgreedStrain == 'b' && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' &&
        v.OwnLast.Strain == 'b' && SideDidNotOvercall() && AdjPts >= 10 && CLevel() == '3' && !PartnerBidContract() &&
        !ByBidderOrDoubled() && v.OppFirst.Level == '3' && !IsConvOn("ACOLF"))
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 4 && (v.OwnFirst.Strain > 'c' || IsConvOn("ACOLF")) &&
        v.OwnLast.Strain == 'b' && SideDidNotOvercall() && AdjPts >= 10 && CLevel() == '2' && !PartnerBidContract() &&
        !ByBidderOrDoubled())
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && BidderMade(v.OwnFirst) && v.FirstSuitLen >= 5 && IsConvOn("ACOLF") && SideDidNotOvercall() && AdjPts >= 10 &&
        CLevel() == '3' && PartnerBidContract() && v.LastSuitLen < 3)
        Decide(c, v.OwnFirst.Strain);
    if (Free(c) && PartnerMade(v.OwnFirst) && v.FirstSuitLen < 3 && SideDidNotOvercall() && AdjPts >= 10 && CLevel() == '3' &&
        PartnerBidContract() && v.LastSuitLen >= 5)
        DecideAgreed(c, v.OwnLast.Strain);
    if (Free(c) && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() && AdjPts == 19 && CLevel() < '3' &&
        NoOppSecond() && PartnerIsPassedHand()) {
        c.Bid(v.AgreedStrain, '4');
        MarkSideJumpBid();
    }
    if (Free(c) && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() && AdjPts >= 17 && CLevel() < '3' &&
        NoOppSecond()) {
        // A cue bid in their suit; the level is left as it stands.
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        Decide(c, v.OppFirst.Strain);
        SetSideCallFlag();
    }
    if (Free(c) && v.OppFirst.Level == '2' && PartnerMade(v.OwnFirst) && v.FirstSuitLen < 3 && v.AgreedStrain == 'b' &&
        AdjPts >= 10 && CLevel() == '3' && PartnerBidContract() && v.LastSuitLen >= 4 && RankOf(CurSuit, 1) >= kJack &&
        NoOppSecond())
        DecideAgreed(c, v.OwnLast.Strain);
}

void LaterRaisesAndRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && Major(v.AgreedStrain) && v.OwnLast.Level == '2' && v.OppFirst.By == ' ' && c.SuitsToStop == 3 &&
        c.StoppersHeld == 3 && TotalPts >= 16 && !IsNot5332() && !IsConvOn("Forcing1NTF") && !IsConvOn("ACOLF"))
        Decide(c, v.OwnLast.Strain);
    if (Free(c) && v.AgreedStrain == 'b' && v.OwnLast.Level == '1' && CLevel() == '1' && PartnerBidContract() &&
        v.LongLen >= 6 && RankOf(v.LongSuit, 2) >= kJack && TotalPts >= 16 && v.LastSuitLen < 4 && SideDidNotOvercall()) {
        c.Bid(v.LongLetter, '3');
        MarkSideJumpBid();
    }
    if (Free(c) && v.AgreedStrain != 'b' && v.OwnLast.Level == '3' && PartnerBidContract() && v.LongLen >= 5 && AdjPts >= 19 &&
        IsOvercaller()) {
        c.Strain = v.AgreedStrain;
        if ((v.AgreedStrain == 'c' || v.AgreedStrain == 'd') && v.LongLen >= 6 && AdjPts >= 22) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        Decide(c, c.Strain);
    }
    if (Free(c) && v.AgreedStrain != 'b' && v.OwnLast.Strain == 'b' && OppMadeTakeoutDbl() && CLevel() == '2' &&
        ByOpponentsUndoubled() && AdjPts >= 9 && SideDidNotOvercall() && !NoOppSecond() && StopsOppSuit(false))
        DecideFixed(c, v.AgreedStrain);
    if (Free(c) && v.OwnFirst.Level == '1' && v.OppFirst.Level == '3' && v.OwnLast.By == 'D' && Auction.Contract.By == 'D' &&
        v.OppFirst.Strain != 't' && v.LongLen > 0 && !BidderMade(v.OwnFirst) && v.LongLetter != v.OppFirst.Strain &&
        NoOppSecond() && !IsOppVul() && SideDidNotOvercall() && !PartnerPenaltyDoubled())
        DecideFixed(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && OwnSecondNow().By == v.OwnFirst.By && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Level == '3' && CLevel() == '3' && PartnerBidContract() && AdjPts >= 13 && Overcalled()) {
        const TCallRec oppSecond = OppSecondNow();
        if (oppSecond.By != ' ' && oppSecond.By != 'D' && SideJumpBid()) DecideAgreed(c, v.OwnLast.Strain);
    }
    if (Free(c) && v.OwnFirst.Level == '1' && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() &&
        AdjPts >= 19 && !NoOppSecond() && SideJumpBid() && !IsGameReached())
        Decide(c, v.AgreedStrain);
    if (Free(c) && v.AgreedStrain == 'b' && OwnSecondNow().By == v.OwnFirst.By && PartnerBidContract() &&
        v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain < 'h' && v.OwnLast.Level == '3' && CLevel() == '3' &&
        v.FirstSuitLen >= v.LastSuitLen && SideDidNotOvercall())
        DecideAgreed(c, v.OwnFirst.Strain);
}

// ---- Notrump with their suit stopped.
void NotrumpWithStoppers(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool notOurs = !PartnerBidContract() && Auction.Contract.By != 'D';
    if (Free(c) && v.AgreedStrain == 'b' && notOurs && BidderMade(v.OwnFirst) && v.OwnLast.Level == '1' && CLevel() == '2' &&
        LhoIsPassedHand() && Overcalled() && HCP >= 16 && StopsOppSuit(true))
        Decide(c, 't');
    if (Free(c) && v.AgreedStrain == 'b' && c.SuitsToStop >= 3 && c.StoppersHeld >= 3 && OwnSecondNow().By == v.OwnFirst.By &&
        PartnerBidContract() && !BidderMade(v.OwnFirst) && v.OwnLast.Level == '3' && v.OwnLast.Strain == v.OwnFirst.Strain &&
        CLevel() == '3' && LhoIsPassedHand() && Overcalled() && HCP >= 10 && StopsOppSuit(true) && !HasVoid() &&
        SideJumpBid())
        Decide(c, 't');
    if (Free(c) && CLevel() <= '2' && v.AgreedStrain == 'b' && c.SuitsToStop >= 3 && c.StoppersHeld == 4 &&
        Doubler == PartnerLetter() && !PartnerBidContract() && Auction.Contract.By != 'Z' && BidderMade(v.OwnFirst) &&
        v.OwnLast.By == 'Z' && OppMadeTakeoutDbl() && HCP >= 15 && StopsOppSuit(true) && !HasVoid() && IsConvOn("T12_14"))
        Decide(c, 't');
    if (Free(c) && CLevel() <= '2' && v.AgreedStrain == 'b' && v.LongLen == 0 && Auction.Contract.By != 'D' &&
        !BidderMade(v.OwnFirst) && SideOvercaller() == PartnerLetter() && AdjPts >= 13 && v.FirstSuitLen >= 4)
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && CLevel() <= '2' && v.AgreedStrain == 'b' && Auction.Contract.By != 'D' && !BidderMade(v.OwnFirst) &&
        SideDidNotOvercall() && HCP >= 10 && OppAgreedSuit() != 'b' && StopsOppSuit(true) && !HasVoid() && !HasSingleton())
        Decide(c, 't');
}

// ---- Partner opened: the bidder's own long suit or a new suit.
void OwnLongOrNewSuitFacingOpening(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!PartnerMade(v.OwnFirst)) return;
    if (Free(c) && v.AgreedStrain == 'b' && v.LongLen >= 6 && LongSuitQuality() + v.LongLen >= 10 &&
        (CLevel() < '4' || (CLevel() == '4' && CStrain() < v.LongLetter)) && OppsBidContract() &&
        SideDidNotOvercall() && HCP >= 12 && OppAgreedSuit() != 'b' && LenIn(OppAgreedSuit()) <= 1)
        c.Bid(v.LongLetter, '4');
    if (Free(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && CLevel() < '4' && OppsBidContract() &&
        SideDidNotOvercall() && HCP >= 13 && OppAgreedSuit() == 'b' && RhoIsPassedHand() && UnbidBiddableSuit() != 'b') {
        Decide(c, UnbidBiddableSuit());
        SetSideCallFlag();
    }
    if (Free(c) && PartnerMade(v.OwnLast) && v.OwnLast.Strain != 'b' && v.AgreedStrain == 'b' && CLevel() < '3' &&
        PartnerBidContract() && SideDidNotOvercall() && OppAgreedSuit() == 'b' && RhoIsPassedHand() &&
        v.OwnFirst.Strain != v.OwnLast.Strain && v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain &&
        v.OppLastStrain != v.OwnFirst.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen >= v.LastSuitLen &&
        IsPassedHand() && !StopsOppSuit(true)) {
        DecideAgreed(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
}

// ---- After their intermediate jump overcall.
bool TheirJumpOvercallSetting(const RebidValues& v)
{
    return SideDidNotOvercall() && OppAgreedSuit() == 'b' && v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain &&
           IsEnemyConvOn("int_OvercallF");
}

void AfterTheirIntermediateJumpOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && BidderMade(v.OwnFirst) && v.AgreedStrain == v.OwnLast.Strain && PartnerMade(v.OwnLast) && CLevel() == '3' &&
        PartnerBidContract() && SideDidNotOvercall() && OppAgreedSuit() == 'b' && RhoIsPassedHand() &&
        v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain && v.OppLastStrain != v.OwnFirst.Strain &&
        v.FirstSuitLen >= 5 && !IsPassedHand() && AdjPts >= 15 && v.OppFirst.Level == '2' &&
        v.OppFirst.Strain > v.OwnFirst.Strain && IsEnemyConvOn("int_OvercallF"))
        Decide(c, v.AgreedStrain);
    if (Free(c) && PartnerMade(v.OwnFirst) && v.OppFirst.Level == '2' && AdjPts >= 12 && v.OwnLast.Level == '3' &&
        PartnerMade(v.OwnLast) && v.AgreedStrain == 'b' && CLevel() == '3' && Auction.Contract.By != 'D' &&
        !PartnerBidContract() && TheirJumpOvercallSetting(v) && v.OwnFirst.Strain == v.OwnLast.Strain &&
        v.OwnLast.Strain != 't' && v.FirstSuitLen >= 4 && IsPassedHand()) {
        c.Strain = v.OwnFirst.Strain;
        if (v.OwnLast.Strain < v.OppFirst.Strain && (v.OwnFirst.Strain == 'c' || v.OwnFirst.Strain == 'd'))
            Auction.NewLevel = '5';
        DecideAgreed(c, c.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && PartnerMade(v.OwnFirst) && v.OppFirst.Level == '3' && v.OppFirst.Strain != 't' && AdjPts < 10 &&
        v.OwnLast.Level == '3' && PartnerMade(v.OwnLast) && v.AgreedStrain == 'b' && CLevel() == '3' && PartnerBidContract() &&
        TheirJumpOvercallSetting(v) && v.OwnFirst.Strain != v.OwnLast.Strain && v.OwnLast.Strain != 't' &&
        v.FirstSuitLen >= 4 && IsPassedHand() &&
        !((v.OwnFirst.Strain == 'c' || v.OwnFirst.Strain == 'd') && v.OwnLast.Strain >= 'h' &&
          v.FirstSuitLen == v.LastSuitLen)) {
        DecideAgreed(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && BidderMade(v.OwnFirst) && v.OwnFirst.Level == '2' && v.OppFirst.Level == '1' && AdjPts >= 13 &&
        v.OwnLast.Level == '3' && PartnerMade(v.OwnLast) && v.AgreedStrain != 'b' && CLevel() == '3' && PartnerBidContract() &&
        IsOvercaller() && OppAgreedSuit() == 'b' && v.OwnFirst.Strain == v.OwnLast.Strain && v.OppLastStrain != ' ' &&
        v.OppLastStrain != v.OwnLast.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen >= 5 && !IsPassedHand() &&
        !IsEnemyConvOn("ACOLF")) {
        TCallRec third = kEmptyCall;
        OppThirdBid(third);
        if (v.LongLen >= 6 || third.Strain != 't' || !PartnerIsPassedHand()) Decide(c, v.AgreedStrain);
    }
}

} // namespace

void CompletionPreferencesAndRaises(RebidState& c)
{
    PreferenceToFirstSuit(c);
    AgreedSuitWithExtrasAndFirstSuitBack(c);
    OvercallersGameAndSlamMoves(c);
    OverTheirNotrumpAndTakeoutDouble(c);
    PreferenceOverTheirBid(c);
    RaisesAfterOneLevelFirstBid(c);
    LaterRaisesAndRebids(c);
    NotrumpWithStoppers(c);
    OwnLongOrNewSuitFacingOpening(c);
    AfterTheirIntermediateJumpOvercall(c);
}

} // namespace kestrix
