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
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/not_two_over_one.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool PartnerMade(const TCallRec& call) { return call.By == PartnerLetter(); }
bool BidderMade(const TCallRec& call) { return call.By == BidLetter; }
bool ByBidderOrDoubled() { return Auction.Contract.By == BidLetter || Auction.Contract.By == 'D'; }
bool ByOpponentsUndoubled()
{
    return Auction.Contract.By != BidLetter && !PartnerHoldsContract() && Auction.Contract.By != 'D' &&
           Auction.Contract.By != 'Z';
}
void DecideFixed(RebidState& c, WideChar strain)
{
    DecideStrain(c, strain);
    LevelFixedF = true;
}

// ---- Preference to the side's first suit after partner's pass or new suit.
void PreferenceToFirstSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || v.AgreedStrain != 'b' || v.OppLastStrain == ' ') return;
    const TCallRec second = SideSecondBidNow();
    if (v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' && ContractStrain() < v.OwnFirst.Strain && second.Level == '2' &&
        PartnerMade(v.OwnFirst) && ByOpponentsUndoubled() && ContractLevelChar() == '2' && v.OwnLast.Strain == 'b' && AdjPts >= 13) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        return;
    }
    if (v.FirstSuitLen >= 2 && MichaelsBidder != ' ' && v.OwnFirst.Strain >= 'h' && ContractStrain() <= v.OwnFirst.Strain &&
        second.Level == '3' && PartnerMade(v.OwnFirst) && PartnerMade(v.OwnLast) &&
        (PartnerHoldsContract() || ContractStrain() < v.OwnLast.Strain) && ContractLevelChar() == '3' && v.OwnLast.Strain == v.OwnFirst.Strain &&
        AdjPts >= 13 && SideHasNoOvercaller()) {
        DecideAgreedStrain(c, v.OwnLast.Strain);
        return;
    }
    if (v.OwnFirst.Strain < 'h' && second.Level == '2' && BidderMade(v.OwnFirst) && v.OwnLast.By != v.OwnFirst.By &&
        PartnerHoldsContract() && ContractLevelChar() == '2' && v.OwnLast.Strain != v.OwnFirst.Strain && SideHasNoOvercaller() &&
        v.LastSuitLen >= 3 &&
        ((IsConvOn("NegDblF") && v.OwnLast.Strain == 'h') ||
         (v.LongLen < 5 && (v.LongSuit == kClubs || v.LongSuit == kDiamonds))) &&
        !IsConvOn("LmtRF"))
        DecideAgreedStrain(c, v.OwnLast.Strain);
}

void AgreedSuitWithExtrasAndFirstSuitBack(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && v.AgreedStrain != 'b' && v.OppLastStrain != ' ' && BidderMade(v.OwnFirst) && !PartnerHoldsContract() &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && v.AgreedStrain > v.OppLastStrain && AdjPts >= 20)) && v.LongLen >= 5 &&
        RankAt(v.LongSuit, 2) >= kTen && AdjPts >= 18 && (v.OppFirst.Level == '3' || v.OppFirst.Level == '4') &&
        RhoIsPassedHand() && SideHasNoOvercaller())
        DecideStrain(c, v.AgreedStrain);
    if (StillUndecided(c) && v.AgreedStrain == 'b' && v.OppLastStrain != ' ' && !BidderMade(v.OwnFirst) &&
        v.OwnFirst.Strain > v.OwnLast.Strain && PartnerHoldsContract() && ContractLevelChar() < '4' && v.OppFirst.Level == '1' &&
        AdjPts >= 6 && SideHasNoOvercaller() && v.LastSuitLen <= v.FirstSuitLen && !OppMadeTakeoutDbl())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
}

// ---- The overcaller's game and slam moves.
void OvercallersGameAndSlamMoves(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && AdjPts >= 16 && IsOvercaller() && IsMajorStrain(v.AgreedStrain) && v.OwnLast.Level == '3' &&
        BidderMade(v.OwnFirst) && ContractLevelChar() == '3' && SideJumpBid() && OppAgreedSuit() != 'b')
        DecideStrain(c, v.AgreedStrain);
    // The control cue bid is read as the rule tests it and marks its suit
    // even when the rule does not fire.
    if (StillUndecided(c) && AdjPts >= 19 && v.OppFirst.Strain != 't' && IsOvercaller() && v.AgreedStrain != 'b' &&
        v.OwnLast.Level == '3' && BidderMade(v.OwnFirst) && ContractLevelChar() <= '4' && v.OppFirst.Level == '1' &&
        !HoldsCard(OppFirstBidSuit(), 1) && CountAces() >= 2 && !OppMadeTakeoutDbl() && AceControlCueBid() != '0') {
        c.Bid(AceControlCueBid(), '1');
        MarkSideCueBid();
    }
}

// ---- Over their 1NT and after their take-out double.
void OverTheirNotrumpAndTakeoutDouble(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && ContractLevelChar() == '1' && ContractStrain() == 't' && ByOpponentsUndoubled() && AdjPts >= 9 && v.OppFirst.By != ' ' &&
        SideHasNoOvercaller() && v.AgreedStrain == 'b' && v.OwnLast.Strain == 'b' && !BidderMade(v.OwnFirst) &&
        v.FirstSuitLen >= 5 && OppMadeTakeoutDbl())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && ContractLevelChar() == '2' && ContractStrain() != 't' && PartnerHoldsContract() && v.AgreedStrain == 'b' && HCP >= 15 &&
        v.OppFirst.Level == '1' && SideHasNoOvercaller() && v.OwnLast.Strain < v.OppFirst.Strain && StopsOppSuit(true) &&
        !OppMadeTakeoutDbl() && IsBalanced())
        DecideStrain(c, 't');
}

// ---- Preference after partner's pass over their two- or three-level bid.
void PreferenceOverTheirBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool shared = StillUndecided(c) && ContractLevelChar() == '2' && v.OwnLast.Strain == 'b' && ContractStrain() != 't' && !PartnerHoldsContract() &&
                        !ByBidderOrDoubled() && v.AgreedStrain == 'b' && v.OppFirst.Level == '1' &&
                        !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' &&
                        !OppMadeTakeoutDbl() && !IsConvOn("ACOLF");
    if (shared && AdjPts >= 13 && SideHasNoOvercaller()) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    } else if (shared && AdjPts >= 14 && SideOvercaller() != ' ') {
        c.Strain = v.OwnFirst.Strain;
        if (v.OwnFirst.Strain > ContractStrain()) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        DecideAgreedStrain(c, c.Strain);
    }
    if (StillUndecided(c) && ContractLevelChar() == '3' && v.OwnLast.Strain == 'b' && ContractStrain() != 't' && !PartnerHoldsContract() &&
        !ByBidderOrDoubled() && v.AgreedStrain != 'b' && AdjPts >= 10 && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 6 &&
        ContractStrain() < v.OwnFirst.Strain && (v.OwnFirst.Strain >= 'd' || (v.OwnFirst.Strain == 'c' && IsConvOn("ACOLF"))) &&
        SideHasNoOvercaller() && !OppMadeTakeoutDbl())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && PartnerHoldsContract() && v.AgreedStrain == 'b' &&
        AdjPts >= 17 && BidderMade(v.OwnFirst) && v.FirstSuitLen >= 5 && IsConvOn("ACOLF") && SideHasNoOvercaller() &&
        !OppMadeTakeoutDbl())
        DecideStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && ContractLevelChar() == '2' && v.OwnLast.Strain < v.OwnFirst.Strain && PartnerHoldsContract() && v.AgreedStrain == 'b' &&
        !BidderMade(v.OwnFirst) && v.FirstSuitLen >= v.LastSuitLen && OppMadeTakeoutDbl() &&
        SideSecondBidNow().By == v.OwnFirst.By && v.OwnFirst.Strain > 'c')
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && v.LastSuitLen >= 3 && AdjPts >= 13 && v.OppFirst.Strain < 'h' && v.OppFirst.By != ' ' && ContractLevelChar() == '1' &&
        v.OwnLast.Strain == 'h' && PartnerHoldsContract() && v.AgreedStrain == 'b' && BidderMade(v.OwnFirst) &&
        !OppMadeTakeoutDbl() && IsConvOn("NegDblF") && SideHasNoOvercaller())
        DecideAgreedStrain(c, 'h');
    if (StillUndecided(c) && IsMajorStrain(v.AgreedStrain) &&
        ((v.LastSuitLen >= 6 && AdjPts >= 16) ||
         (v.LastSuitLen == 5 && AdjPts == 18 &&
          (HasVoid() || (HasSingleton() && RankAt(LetterToSuit(SuitOfLength(1)), 1) == kAce)))) &&
        v.OppFirst.By == ' ' && ContractLevelChar() == '2' && PartnerHoldsContract() && BidderMade(v.OwnFirst))
        DecideAgreedStrain(c, v.OwnLast.Strain);
    if (StillUndecided(c) && v.OwnLast.By == v.OwnFirst.By && v.AgreedStrain == 'b' && AdjPts >= 6 && v.OwnFirst.Strain >= 'h' &&
        v.OwnLast.Strain < 'h' && ContractStrain() < v.OwnFirst.Strain && v.FirstSuitLen + 1 >= v.LastSuitLen &&
        SideHasNoOvercaller() && !OppMadeTakeoutDbl())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
}

// ---- Raises and rebids after a one-level first bid.
void RaisesAfterOneLevelFirstBid(RebidState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnFirst.Level != '1') return;
    const bool notDoubledOurs = !PartnerHoldsContract() && Auction.Contract.By != 'D';
    if (StillUndecided(c) && IsOvercaller() && IsMajorStrain(v.AgreedStrain) && SideJumpBid() && AdjPts >= 15 && ContractLevelChar() <= '3' &&
        v.FirstSuitLen >= 5 && PartnerHoldsContract() && OppHasNoSecondBid())
        DecideStrain(c, v.AgreedStrain);
    if (StillUndecided(c) && v.OwnLast.Strain == 'b' && v.FirstSuitLen >= 4 && SideHasNoOvercaller() && IsMajorStrain(v.AgreedStrain) &&
        AdjPts >= 10 && ContractLevelChar() == '3' && v.AgreedStrain > ContractStrain() && notDoubledOurs && OppSecondBidNow().Level == '3' &&
        RhoHasPassed() && !IsConvOn("ACOLF")) {
        DecideStrain(c, v.AgreedStrain);
        Intervener = BidLetter;
    }
    if (StillUndecided(c) && v.OwnLast.Strain == 'b' && v.FirstSuitLen >= 6 && SideHasNoOvercaller() && v.AgreedStrain != 'b' &&
        AdjPts >= 10 && ContractLevelChar() == '2' && notDoubledOurs && !IsConvOn("ACOLF")) {
        DecideFixed(c, v.AgreedStrain);
        Intervener = BidLetter;
    }
    if (StillUndecided(c) && v.OwnLast.By == v.OwnFirst.By && SideHasNoOvercaller() && AdjPts >= 9 && ContractLevelChar() == '2' && notDoubledOurs &&
        v.LastSuitLen >= 6 && !IsConvOn("ACOLF")) {
        DecideFixed(c, v.OwnLast.Strain);
        SetSideAgreedSuit(c.Strain);
    }
    if (StillUndecided(c) && v.AgreedStrain == 'b' && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' &&
        v.OwnLast.Strain == 'b' && SideHasNoOvercaller() && AdjPts >= 10 && ContractLevelChar() == '3' && !PartnerHoldsContract() &&
        !ByBidderOrDoubled() && v.OppFirst.Level == '3' && !IsConvOn("ACOLF"))
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && !BidderMade(v.OwnFirst) && v.FirstSuitLen >= 4 && (v.OwnFirst.Strain > 'c' || IsConvOn("ACOLF")) &&
        v.OwnLast.Strain == 'b' && SideHasNoOvercaller() && AdjPts >= 10 && ContractLevelChar() == '2' && !PartnerHoldsContract() &&
        !ByBidderOrDoubled())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && BidderMade(v.OwnFirst) && v.FirstSuitLen >= 5 && IsConvOn("ACOLF") && SideHasNoOvercaller() && AdjPts >= 10 &&
        ContractLevelChar() == '3' && PartnerHoldsContract() && v.LastSuitLen < 3)
        DecideStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && PartnerMade(v.OwnFirst) && v.FirstSuitLen < 3 && SideHasNoOvercaller() && AdjPts >= 10 && ContractLevelChar() == '3' &&
        PartnerHoldsContract() && v.LastSuitLen >= 5)
        DecideAgreedStrain(c, v.OwnLast.Strain);
    if (StillUndecided(c) && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() && AdjPts == 19 && ContractLevelChar() < '3' &&
        OppHasNoSecondBid() && PartnerIsPassedHand()) {
        c.Bid(v.AgreedStrain, '4');
        MarkSideJumpBid();
    }
    if (StillUndecided(c) && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() && AdjPts >= 17 && ContractLevelChar() < '3' &&
        OppHasNoSecondBid()) {
        // A cue bid in their suit; the level is left as it stands.
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        DecideStrain(c, v.OppFirst.Strain);
        SetSideCallFlag();
    }
    if (StillUndecided(c) && v.OppFirst.Level == '2' && PartnerMade(v.OwnFirst) && v.FirstSuitLen < 3 && v.AgreedStrain == 'b' &&
        AdjPts >= 10 && ContractLevelChar() == '3' && PartnerHoldsContract() && v.LastSuitLen >= 4 && RankAt(CurSuit, 1) >= kJack &&
        OppHasNoSecondBid())
        DecideAgreedStrain(c, v.OwnLast.Strain);
}

void LaterRaisesAndRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && IsMajorStrain(v.AgreedStrain) && v.OwnLast.Level == '2' && v.OppFirst.By == ' ' && c.SuitsToStop == 3 &&
        c.StoppersHeld == 3 && TotalPts >= 16 && !IsNot5332() && !IsConvOn("Forcing1NTF") && !IsConvOn("ACOLF"))
        DecideStrain(c, v.OwnLast.Strain);
    if (StillUndecided(c) && v.AgreedStrain == 'b' && v.OwnLast.Level == '1' && ContractLevelChar() == '1' && PartnerHoldsContract() &&
        v.LongLen >= 6 && RankAt(v.LongSuit, 2) >= kJack && TotalPts >= 16 && v.LastSuitLen < 4 && SideHasNoOvercaller()) {
        c.Bid(v.LongLetter, '3');
        MarkSideJumpBid();
    }
    if (StillUndecided(c) && v.AgreedStrain != 'b' && v.OwnLast.Level == '3' && PartnerHoldsContract() && v.LongLen >= 5 && AdjPts >= 19 &&
        IsOvercaller()) {
        c.Strain = v.AgreedStrain;
        if ((v.AgreedStrain == 'c' || v.AgreedStrain == 'd') && v.LongLen >= 6 && AdjPts >= 22) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        DecideStrain(c, c.Strain);
    }
    if (StillUndecided(c) && v.AgreedStrain != 'b' && v.OwnLast.Strain == 'b' && OppMadeTakeoutDbl() && ContractLevelChar() == '2' &&
        ByOpponentsUndoubled() && AdjPts >= 9 && SideHasNoOvercaller() && !OppHasNoSecondBid() && StopsOppSuit(false))
        DecideFixed(c, v.AgreedStrain);
    if (StillUndecided(c) && v.OwnFirst.Level == '1' && v.OppFirst.Level == '3' && v.OwnLast.By == 'D' && Auction.Contract.By == 'D' &&
        v.OppFirst.Strain != 't' && v.LongLen > 0 && !BidderMade(v.OwnFirst) && v.LongLetter != v.OppFirst.Strain &&
        OppHasNoSecondBid() && !IsOppVul() && SideHasNoOvercaller() && !PartnerPenaltyDoubled())
        DecideFixed(c, v.LongLetter);
    if (StillUndecided(c) && v.AgreedStrain == 'b' && SideSecondBidNow().By == v.OwnFirst.By && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Level == '3' && ContractLevelChar() == '3' && PartnerHoldsContract() && AdjPts >= 13 && OppsOvercalled()) {
        const TCallRec oppSecond = OppSecondBidNow();
        if (oppSecond.By != ' ' && oppSecond.By != 'D' && SideJumpBid()) DecideAgreedStrain(c, v.OwnLast.Strain);
    }
    if (StillUndecided(c) && v.OwnFirst.Level == '1' && !PartnerMade(v.OwnFirst) && v.AgreedStrain != 'b' && IsOvercaller() &&
        AdjPts >= 19 && !OppHasNoSecondBid() && SideJumpBid() && !IsGameReached())
        DecideStrain(c, v.AgreedStrain);
    if (StillUndecided(c) && v.AgreedStrain == 'b' && SideSecondBidNow().By == v.OwnFirst.By && PartnerHoldsContract() &&
        v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain < 'h' && v.OwnLast.Level == '3' && ContractLevelChar() == '3' &&
        v.FirstSuitLen >= v.LastSuitLen && SideHasNoOvercaller())
        DecideAgreedStrain(c, v.OwnFirst.Strain);
}

// ---- Notrump with their suit stopped.
void NotrumpWithStoppers(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool notOurs = !PartnerHoldsContract() && Auction.Contract.By != 'D';
    if (StillUndecided(c) && v.AgreedStrain == 'b' && notOurs && BidderMade(v.OwnFirst) && v.OwnLast.Level == '1' && ContractLevelChar() == '2' &&
        LhoIsPassedHand() && OppsOvercalled() && HCP >= 16 && StopsOppSuit(true))
        DecideStrain(c, 't');
    if (StillUndecided(c) && v.AgreedStrain == 'b' && c.SuitsToStop >= 3 && c.StoppersHeld >= 3 && SideSecondBidNow().By == v.OwnFirst.By &&
        PartnerHoldsContract() && !BidderMade(v.OwnFirst) && v.OwnLast.Level == '3' && v.OwnLast.Strain == v.OwnFirst.Strain &&
        ContractLevelChar() == '3' && LhoIsPassedHand() && OppsOvercalled() && HCP >= 10 && StopsOppSuit(true) && !HasVoid() &&
        SideJumpBid())
        DecideStrain(c, 't');
    if (StillUndecided(c) && ContractLevelChar() <= '2' && v.AgreedStrain == 'b' && c.SuitsToStop >= 3 && c.StoppersHeld == 4 &&
        Doubler == PartnerLetter() && !PartnerHoldsContract() && Auction.Contract.By != 'Z' && BidderMade(v.OwnFirst) &&
        v.OwnLast.By == 'Z' && OppMadeTakeoutDbl() && HCP >= 15 && StopsOppSuit(true) && !HasVoid() && IsConvOn("T12_14"))
        DecideStrain(c, 't');
    if (StillUndecided(c) && ContractLevelChar() <= '2' && v.AgreedStrain == 'b' && v.LongLen == 0 && Auction.Contract.By != 'D' &&
        !BidderMade(v.OwnFirst) && SideOvercaller() == PartnerLetter() && AdjPts >= 13 && v.FirstSuitLen >= 4)
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && ContractLevelChar() <= '2' && v.AgreedStrain == 'b' && Auction.Contract.By != 'D' && !BidderMade(v.OwnFirst) &&
        SideHasNoOvercaller() && HCP >= 10 && OppAgreedSuit() != 'b' && StopsOppSuit(true) && !HasVoid() && !HasSingleton())
        DecideStrain(c, 't');
}

// ---- Partner opened: the bidder's own long suit or a new suit.
void OwnLongOrNewSuitFacingOpening(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!PartnerMade(v.OwnFirst)) return;
    if (StillUndecided(c) && v.AgreedStrain == 'b' && v.LongLen >= 6 && LongSuitQuality() + v.LongLen >= 10 &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.LongLetter)) && OpponentsHoldUndoubledOrRedoubled() &&
        SideHasNoOvercaller() && HCP >= 12 && OppAgreedSuit() != 'b' && LenIn(OppAgreedSuit()) <= 1)
        c.Bid(v.LongLetter, '4');
    if (StillUndecided(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && ContractLevelChar() < '4' && OpponentsHoldUndoubledOrRedoubled() &&
        SideHasNoOvercaller() && HCP >= 13 && OppAgreedSuit() == 'b' && RhoIsPassedHand() && UnbidBiddableSuit() != 'b') {
        DecideStrain(c, UnbidBiddableSuit());
        SetSideCallFlag();
    }
    if (StillUndecided(c) && PartnerMade(v.OwnLast) && v.OwnLast.Strain != 'b' && v.AgreedStrain == 'b' && ContractLevelChar() < '3' &&
        PartnerHoldsContract() && SideHasNoOvercaller() && OppAgreedSuit() == 'b' && RhoIsPassedHand() &&
        v.OwnFirst.Strain != v.OwnLast.Strain && v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain &&
        v.OppLastStrain != v.OwnFirst.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen >= v.LastSuitLen &&
        IsPassedHand() && !StopsOppSuit(true)) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
}

// ---- After their intermediate jump overcall.
bool TheirJumpOvercallSetting(const RebidValues& v)
{
    return SideHasNoOvercaller() && OppAgreedSuit() == 'b' && v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain &&
           IsEnemyConvOn("int_OvercallF");
}

void AfterTheirIntermediateJumpOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && BidderMade(v.OwnFirst) && v.AgreedStrain == v.OwnLast.Strain && PartnerMade(v.OwnLast) && ContractLevelChar() == '3' &&
        PartnerHoldsContract() && SideHasNoOvercaller() && OppAgreedSuit() == 'b' && RhoIsPassedHand() &&
        v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain && v.OppLastStrain != v.OwnFirst.Strain &&
        v.FirstSuitLen >= 5 && !IsPassedHand() && AdjPts >= 15 && v.OppFirst.Level == '2' &&
        v.OppFirst.Strain > v.OwnFirst.Strain && IsEnemyConvOn("int_OvercallF"))
        DecideStrain(c, v.AgreedStrain);
    if (StillUndecided(c) && PartnerMade(v.OwnFirst) && v.OppFirst.Level == '2' && AdjPts >= 12 && v.OwnLast.Level == '3' &&
        PartnerMade(v.OwnLast) && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && Auction.Contract.By != 'D' &&
        !PartnerHoldsContract() && TheirJumpOvercallSetting(v) && v.OwnFirst.Strain == v.OwnLast.Strain &&
        v.OwnLast.Strain != 't' && v.FirstSuitLen >= 4 && IsPassedHand()) {
        c.Strain = v.OwnFirst.Strain;
        if (v.OwnLast.Strain < v.OppFirst.Strain && (v.OwnFirst.Strain == 'c' || v.OwnFirst.Strain == 'd'))
            Auction.NewLevel = '5';
        DecideAgreedStrain(c, c.Strain);
        LevelFixedF = true;
    }
    if (StillUndecided(c) && PartnerMade(v.OwnFirst) && v.OppFirst.Level == '3' && v.OppFirst.Strain != 't' && AdjPts < 10 &&
        v.OwnLast.Level == '3' && PartnerMade(v.OwnLast) && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && PartnerHoldsContract() &&
        TheirJumpOvercallSetting(v) && v.OwnFirst.Strain != v.OwnLast.Strain && v.OwnLast.Strain != 't' &&
        v.FirstSuitLen >= 4 && IsPassedHand() &&
        !((v.OwnFirst.Strain == 'c' || v.OwnFirst.Strain == 'd') && v.OwnLast.Strain >= 'h' &&
          v.FirstSuitLen == v.LastSuitLen)) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (StillUndecided(c) && BidderMade(v.OwnFirst) && v.OwnFirst.Level == '2' && v.OppFirst.Level == '1' && AdjPts >= 13 &&
        v.OwnLast.Level == '3' && PartnerMade(v.OwnLast) && v.AgreedStrain != 'b' && ContractLevelChar() == '3' && PartnerHoldsContract() &&
        IsOvercaller() && OppAgreedSuit() == 'b' && v.OwnFirst.Strain == v.OwnLast.Strain && v.OppLastStrain != ' ' &&
        v.OppLastStrain != v.OwnLast.Strain && v.OwnLast.Strain != 't' && v.FirstSuitLen >= 5 && !IsPassedHand() &&
        !IsEnemyConvOn("ACOLF")) {
        TCallRec third = kEmptyCall;
        OppThirdBid(third);
        if (v.LongLen >= 6 || third.Strain != 't' || !PartnerIsPassedHand()) DecideStrain(c, v.AgreedStrain);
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
