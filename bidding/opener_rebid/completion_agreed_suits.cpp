// The completion's rules for an agreed suit after partner's call in the
// opponents' suit, long suits after partner's pass, the answer to a weak
// jump overcall, rebids after partner's 1NT, the penalty doubles, raises in
// competition, strong notrump rebids, the overcaller's rebids, preference
// after partner's pass, game moves in the agreed suit and simple raises.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/four_card_suit.h"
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

bool HasQJDoubleton()
{
    for (i32 suit : {kSpades, kHearts, kClubs, kDiamonds})
        if (RankAt(suit, 1) == kQueen && RankAt(suit, 2) == kJack && !HoldsCard(suit, 3)) return true;
    return false;
}

namespace {

bool PartnerMade(const TCallRec& call) { return call.By == PartnerLetter(); }
bool BidderMade(const TCallRec& call) { return call.By == BidLetter; }
bool PartnerBid(const TCallRec& call) { return call.Level >= '1' && call.Level <= '7'; }
bool ContractByOpponent() { return OpponentsHoldUndoubledOrRedoubled() && Auction.Contract.By != 'Z'; }
// Partner's double of a notrump opening is not a bid of a suit to answer.
bool PartnerDoubledTheirNotrump(const RebidValues& v) { return v.OwnLast.By == 'D' && v.OppFirst.Strain == 't'; }
// Game in the agreed strain is still to be bid.
bool GameStillToBid(WideChar agreed)
{
    const WideChar game = IsMajorStrain(agreed) ? '4' : '5';
    return ContractLevelChar() < game || (ContractLevelChar() == game && agreed > ContractStrain());
}
// The contract is below `level`, or at it in a strain below `strain`.
bool BelowOrAbove(WideChar level, WideChar strain) { return ContractLevelChar() < level || (ContractLevelChar() == level && strain > ContractStrain()); }

// ---- An agreed suit after partner's call in the opponents' suit.
void AgreedSuitAfterPartnersCue(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || v.AgreedStrain == 'b' || v.OwnLast.Strain != v.OppLastStrain || !GameStillToBid(v.AgreedStrain)) return;
    const bool major = IsMajorStrain(v.AgreedStrain);
    if (PartnerIsPassedHand() && AdjPts < 15) {
        if (PartnerHoldsContract())
            Auction.NewLevel = '1';
        else
            PassChosenF = true;
    } else if (Prefs.Advanced && ((major && AdjPts < 15) || (!major && AdjPts < 18))) {
        Auction.NewLevel = '1';
    } else if (major && ContractLevelChar() < '4' && HCP < 13 && AdjPts < 16 && PartnerIsPassedHand()) {
        Auction.NewLevel = '1';
    } else if (major && ContractLevelChar() < '4') {
        Auction.NewLevel = '4';
    } else if (!major && ContractLevelChar() < '5') {
        Auction.NewLevel = '5';
    } else {
        Auction.NewLevel = '1';
    }
    DecideStrain(c, v.AgreedStrain);
}

// ---- Long suits after partner's pass.
void LongSuitsAfterPartnersPass(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && PartnerMade(v.OwnFirst) && v.AgreedStrain == 'b' && v.OppLastStrain != ' ' && v.LongSuit < 3 &&
        v.OwnLast.Strain == 'b' && TotalPts >= 16 && v.LongLen >= 6 && ContractLevelChar() < '3' && Auction.Contract.By != BidLetter &&
        !PartnerHoldsContract()) {
        Auction.NewLevel = '1';
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        SetSideFlag(true);
        DecideStrain(c, v.OppLastStrain);
    }
    if (StillUndecided(c) && v.AgreedStrain == 'b' && v.LongSuit < 3 && v.OwnLast.Strain <= 'd' && TotalPts >= 16 && v.LongLen >= 6 &&
        ContractLevelChar() < '4') {
        Auction.NewLevel = '1';
        if (HCP >= 15 && ContractLevelChar() == '2' && RankAt(v.LongSuit, 4) == kJack && IsOvercaller()) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        DecideStrain(c, v.LongLetter);
    }
}

// ---- After an opponent's weak jump overcall.
void AfterTheirWeakJumpOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || v.OwnLast.Level != '3' || v.OppLastStrain == ' ' || v.AgreedStrain == 'b') return;
    if (WeakJumpOvercaller == PartnerLetter() || WeakJumpOvercaller == BidLetter || WeakJumpOvercaller == ' ') return;
    if (!BelowOrAbove('4', v.AgreedStrain)) return;
    Auction.NewLevel = '1';
    if (HCP >= 13 && IsMinorStrain(v.AgreedStrain) && c.SuitsToStop == 3 && c.StoppersHeld == 4 && IsBalanced() && v.LongLen < 5 &&
        HasFirmStopper(true))
        DecideStrain(c, 't');
    else if (PartnerHoldsContract() && v.LastSuitLen < 5 && AdjPts < 15)
        c.ChoosePass();
    else if (ContractLevelChar() < '3')
        DecideStrain(c, v.AgreedStrain);
    else if (PartnerHoldsContract() && v.LastSuitLen >= 5 && AdjPts >= 16 && !HoldsCard(OppFirstBidSuit(), 2))
        DecideStrain(c, v.AgreedStrain);
    else
        c.ChoosePass();
}

// ---- Rebids after partner's 1NT; strong long suits.
bool PartnerBidOneNotrump(const RebidValues& v) { return v.OwnLast.Level == '1' && v.OwnLast.Strain == 't'; }

void AfterPartnersNotrumpAndStrongLongSuits(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar second = StillUndecided(c) ? SecondSuitChar() : 'b';
    if (StillUndecided(c) && ContractLevelChar() < '3' && PartnerBidOneNotrump(v) && v.OppLastStrain != ' ' && TotalPts >= 16 && second != 'b' &&
        second != v.OppLastStrain && second != v.OppFirst.Strain && second < v.OwnFirst.Strain)
        c.Bid(second, '1');
    if (StillUndecided(c) && ContractLevelChar() < '3' && v.OppFirst.By != ' ' && v.OppFirst.By != 'D' && PartnerBidOneNotrump(v) &&
        v.OppLastStrain != ' ' && TotalPts >= 16 && c.SuitsToStop == 3 && c.StoppersHeld >= 3 && StopsOppSuit(true) &&
        StopsOppSuit(false) && !HasVoid()) {
        DecideStrain(c, 't');
        if (ContractLevelChar() == '1' && TotalPts >= 19) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    }
    if (StillUndecided(c) && v.LongLen >= 6 && TotalPts >= 16 && RankAt(v.LongSuit, 2) >= kTen && RankAt(v.LongSuit, 1) >= kKing &&
        BelowOrAbove('3', v.LongLetter) && PartnerMade(v.OwnLast) && !PartnerHoldsContract() &&
        Auction.Contract.By != BidLetter && !StopsOppSuit(true))
        c.Bid(v.LongLetter, '1');
}

// ---- Penalty double after partner's pass.
void PenaltyDoubleAfterPartnersPass(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || v.AgreedStrain != 'b' || v.OwnLast.Strain != 'b' || TotalPts < 15) return;
    const TCallRec second = SideSecondBidNow();
    if (second.Strain == 't' || second.Strain == ' ' || BidderMade(second)) return;
    if (HasLengthInContractStrain() && HasGoodHoldingInBidSuit() && LenIn(second.Strain) < 3) PenaltyDoubleSequence(c);
}

// ---- Raises of partner's suit in competition.
void RaisesInCompetition(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && v.AgreedStrain == 'b' &&
        ((v.LastSuitLen >= 3 && v.OwnLast.Strain >= 'h') || (v.LastSuitLen >= 4 && v.OwnLast.Strain < 'h')) &&
        PartnerMade(v.OwnLast) && !PartnerHoldsContract() &&
        ((ContractLevelChar() == '3' && AdjPts >= 16) || (ContractLevelChar() == '4' && AdjPts >= 19) ||
         (ContractLevelChar() == '5' && AdjPts >= 22 && ContractStrain() < v.OwnLast.Strain))) {
        TCallRec oppFirst = kEmptyCall;
        OppFirstBid(oppFirst);
        if (oppFirst.Level >= '3') {
            c.Bid(v.OwnLast.Strain, '1');
            SetSideAgreedSuit(c.Strain);
        }
    }
    if (StillUndecided(c) && IsMajorStrain(v.AgreedStrain) && PartnerMade(v.OwnLast) && ContractLevelChar() <= '3' && Auction.Contract.By == 'D' &&
        OppMadeTakeoutDbl() && (AdjPts >= 18 || (AdjPts >= 16 && !HasQJDoubleton())))
        c.Bid(v.OwnLast.Strain, '1');
}

// ---- Strong notrump rebids.
// The hand's notrump range one above the side's notrump opening.
bool InJumpRangeOfNotrumpCard()
{
    if (IsConvOn("T12_14")) return HCP == 17 || HCP == 18;
    if (IsConvOn("T16_18")) return HCP == 19 || HCP == 20;
    if (IsConvOn("T15_17")) return HCP == 18 || HCP == 19;
    return false;
}

bool NoShortnessForJump(const RebidValues& v, i32 maxLong)
{
    return v.LastSuitLen < 4 && !HasVoid() && v.LongLen < maxLong && TopOfEqualLongSuits() == '0' && v.OwnLast.Level == '1';
}

void NotrumpLevelForStrongHand(const RebidValues& v)
{
    if (HCP >= 19 && NoShortnessForJump(v, 7) && CountStoppedSuits(true) == 3 && ContractLevelChar() == '1') {
        Auction.NewLevel = '3';
    } else if (HCP >= 20 && NoShortnessForJump(v, 6) && CountStoppedSuits(true) == 3 && ContractLevelChar() == '2' && OppsOvercalled() &&
               SuitOfLength(1) == v.OwnLast.Strain) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else if (HCP >= 19 && v.OppLastStrain != ' ' && NoShortnessForJump(v, 7) && CountStoppedSuits(true) >= 3 &&
               ContractLevelChar() == '1' && StopsOppSuit(true) && !HasSingleton()) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (HCP >= 18 && v.OppLastStrain == ' ' && NoShortnessForJump(v, 7) && CountStoppedSuits(true) >= 3 &&
               ContractLevelChar() == '1' && !HasSingleton()) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
}

void StrongNotrumpRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && v.AgreedStrain == 'b' && PartnerMade(v.OwnLast) && TotalPts >= 19) {
        if (StopsOppSuit(false) && v.LongLen <= 6 && (v.LongSuit == 0 || v.LongSuit == kClubs || v.LongSuit == kDiamonds) &&
            ContractLevelChar() <= '3') {
            DecideStrain(c, 't');
            NotrumpLevelForStrongHand(v);
        } else if (ContractLevelChar() >= '2' && !PartnerHoldsContract() && Auction.Contract.By != BidLetter) {
            PenaltyDoubleSequence(c);
            return;
        }
    }
    if (StillUndecided(c) && v.OppLastStrain == ' ' && v.AgreedStrain == 'b' && v.OwnFirst.Strain <= 'd' && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Level == '1' && PartnerMade(v.OwnLast) && InJumpRangeOfNotrumpCard()) {
        c.Bid('t', '2');
        MarkJumpShift('t');
    }
}

// ---- Partner's call in the opponents' suit, and the overcaller's rebids.
void AnswerToPartnersCueAndOvercallerRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && v.LongLetter == v.OppLastStrain && v.OwnLast.Strain == v.OppLastStrain && v.AgreedStrain == 'b' &&
        PartnerMade(v.OwnLast) && PartnerHoldsContract()) {
        c.Strain = FourCardSuitToBid(true, c.Decided);
        if (!c.Decided) c.Strain = PickThreeCardSuit(c.Decided);
    }
    if (StillUndecided(c) &&
        ((v.OppLastStrain == ' ' && v.OwnLast.Level == '1') || (v.OwnLast.Strain == v.OppLastStrain && PartnerHoldsContract())) &&
        v.AgreedStrain == 'b' && v.LongLen >= 6 && PartnerMade(v.OwnLast)) {
        if (TotalPts >= 16) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        DecideStrain(c, v.LongLetter);
    }
    const bool overcallerBase = ContractLevelChar() <= '2' && IsOvercaller() && v.AgreedStrain == 'b' && !PartnerDoubledTheirNotrump(v);
    if (StillUndecided(c) && overcallerBase && HCP >= 12 && PartnerBidOneNotrump(v) && IsBalanced()) DecideStrain(c, 't');
    if (StillUndecided(c) && overcallerBase && v.LastSuitLen < 3 && PartnerBid(v.OwnLast) && HCP >= 16 && StopsOppSuit(true) &&
        v.LongLen < 6) {
        DecideStrain(c, 't');
        if (ContractLevelChar() == '1') {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
    }
    if (v.LongLen < 6 && StillUndecided(c) && overcallerBase && AdjPts >= 16 && PartnerBid(v.OwnLast) && v.OwnLast.Strain >= 'h' &&
        v.LastSuitLen >= 3) {
        c.Strain = v.OwnLast.Strain;
        if (ContractLevelChar() == '1') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        DecideAgreedStrain(c, c.Strain);
    }
    if (StillUndecided(c) && overcallerBase && v.LongLetter != v.OppLastStrain && HCP >= 13 && PartnerBid(v.OwnLast)) {
        if (v.LongLen >= 6 && v.LongSuit < 3 && HCP >= 16 && RankAt(v.LongSuit, 2) >= kTen && v.OwnLast.Strain < v.LongLetter &&
            PartnerHoldsContract()) {
            MarkSideJumpBid();
            Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + 1);
        } else {
            Auction.NewLevel = '1';
        }
        DecideStrain(c, v.LongLetter);
    }
}

// ---- Preference after partner's pass.
void PreferenceAfterPartnersPass(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || v.OwnLast.Strain != 'b' || !BidderMade(v.OwnFirst)) return;
    const TCallRec second = SideSecondBidNow();
    if (!BelowOrAbove('2', second.Strain) || Auction.Contract.By == BidLetter || PartnerHoldsContract() || ContractDoubledOrRedoubled())
        return;
    if (IsMajorStrain(second.Strain) && LenIn(second.Strain) >= 3) {
        c.Bid(second.Strain, '1');
        SetSideAgreedSuit(c.Strain);
    }
}

// ---- Game and slam moves in the agreed suit.
bool OvercallerGoesToFiveOfMinor(const RebidValues& v)
{
    if (AdjPts >= 18 && StopsOppSuit(true)) return true;
    return AdjPts >= 14 && v.LongLen >= 6 && RankAt(v.LongSuit, 1) >= kQueen && RankAt(OppFirstBidSuit(), 2) == kKing &&
           HasSingleton();
}

void GameMovesInAgreedSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && ContractLevelChar() < '5' && IsMinorStrain(v.AgreedStrain) && IsOvercaller() && OvercallerGoesToFiveOfMinor(v) &&
        SideJumpBid())
        c.Bid(v.AgreedStrain, '5');
    if (StillUndecided(c) && v.OwnLast.Level == '2' && ContractLevelChar() <= '3' && v.AgreedStrain == 'b' && OppsOvercalled() && HCP >= 16 &&
        HasFirmStopper(true) && OppAgreedSuit() != 'b' && CountStoppedSuits(false) >= 3 && !HasVoid() && !HasSingleton()) {
        if (ContractLevelChar() == '2') MarkJumpShift('t');
        c.Bid('t', '3');
    }
    // Each reading of the control cue bid marks the suit it finds, as the
    // later conditions may still fail.
    if (StillUndecided(c) && v.LongLen >= 6 && HCP >= 12 && v.OwnLast.Level == '2' && v.OppFirst.By == ' ' && AdjPts >= 16 &&
        IsMajorStrain(v.AgreedStrain) && AceControlCueBid() != '0' && AceControlCueBid() < v.AgreedStrain && !IsConvOn("HelpSuitGF") &&
        (HasVoid() || HasSingleton())) {
        c.Bid(AceControlCueBid(), '1');
        MarkSideCueBid();
    }
    if (StillUndecided(c) && v.OwnLast.Strain == v.OppLastStrain && BidderMade(v.OwnFirst) && AdjPts >= 16 && v.AgreedStrain != 'b' &&
        BelowOrAbove('5', v.AgreedStrain) && !ContractDoubledOrRedoubled() && ContractByOpponent())
        c.Bid(v.AgreedStrain, '1');
    const bool ownSuitBids = SideHasNoOvercaller() && v.OwnFirst.Strain != 't' && v.OwnLast.Strain != 't' &&
                             v.OwnLast.Level >= '2' && v.OwnLast.Strain != v.OppLastStrain && BidderMade(v.OwnFirst) &&
                             !ContractDoubledOrRedoubled();
    if (StillUndecided(c) && ownSuitBids && v.AgreedStrain == 'b' && PartnerHoldsContract() && v.LastSuitLen < 4 &&
        HoldsCard(LetterToSuit(v.OwnFirst.Strain), 5) && (HCP >= 14 || !PartnerIsPassedHand()) &&
        !(PreemptBidder == PartnerLetter() && OppMadeTakeoutDbl()))
        c.Bid(v.OwnFirst.Strain, '1');
    if (StillUndecided(c) && AdjPts >= 18 && ownSuitBids && v.AgreedStrain != 'b' && v.LastSuitLen >= 7 &&
        BelowOrAbove('4', v.AgreedStrain) &&
        (SuitOfLength(0) == v.OppLastStrain || (SuitOfLength(1) == v.OppLastStrain && !HasSingletonKQJ()))) {
        if (ContractLevelChar() < '4') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        DecideStrain(c, v.AgreedStrain);
    }
    if (StillUndecided(c) && AdjPts >= 19 && SideHasNoOvercaller() && IsMajorStrain(v.AgreedStrain) && v.OwnLast.Level == '3' &&
        BidderMade(v.OwnFirst) && ContractLevelChar() < '4' && v.OppFirst.Level == '3' && RankAt(SideFirstBidSuit(), 2) >= kTen)
        c.Bid(v.AgreedStrain, '1');
    if (StillUndecided(c) && AdjPts >= 16 && IsOvercaller() && IsMajorStrain(v.AgreedStrain) && v.OwnLast.Level == '2' && BidderMade(v.OwnFirst) &&
        ContractLevelChar() < '3' && OppAgreedSuit() != 'b') {
        if (ContractLevelChar() == '2' && !HoldsCard(OppFirstBidSuit(), 3) && RankAt(CurSuit, 3) >= kTen) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        DecideStrain(c, v.AgreedStrain);
    }
    if (StillUndecided(c) && v.OppFirst.Level == '3' && AdjPts >= 16 && SideHasNoOvercaller() && IsMajorStrain(v.AgreedStrain) &&
        v.OwnLast.Level == '3' && BidderMade(v.OwnFirst) && ContractLevelChar() <= '3' && OppAgreedSuit() == 'b' &&
        PartnerIsPassedHand() && RhoIsPassedHand())
        c.Bid(v.AgreedStrain, '1');
    if (StillUndecided(c) && NegDoubler == ' ' && IsOvercaller() && IsMajorStrain(v.AgreedStrain) && v.OwnLast.Level == '2' &&
        BidderMade(v.OwnFirst) && (PartnerHoldsContract() || v.AgreedStrain > ContractStrain()) && ContractLevelChar() == '2' && AdjPts >= 17 &&
        v.AgreedStrain == v.OwnFirst.Strain) {
        TCallRec oppSecond = kEmptyCall;
        OppSecondBid(oppSecond);
        if (oppSecond.By == ' ' && HasFirmStopper(true)) {
            MarkSideJumpBid();
            c.Bid(v.AgreedStrain, '4');
        }
    }
}

// ---- After the opponents' take-out double, and simple raises.
void AfterTakeoutDoubleAndSimpleRaises(RebidState& c)
{
    const RebidValues& v = c.V;
    if (StillUndecided(c) && v.OwnFirst.Strain < 'h' && AdjPts >= 13 && SideHasNoOvercaller() && v.OwnLast.Strain == 'b' &&
        PartnerMade(v.OwnFirst) && ContractLevelChar() == '1' && v.LongLen >= 6 && RankAt(v.LongSuit, 2) >= kTen && v.OppLastStrain != ' ' &&
        OpponentsHoldUndoubledOrRedoubled() && OppMadeTakeoutDbl() && ContractStrain() != 't' && LenIn(ContractStrain()) <= 1)
        c.Bid(v.LongLetter, '1');
    if (StillUndecided(c) && OppAgreedSuit() != 'b' && v.OwnFirst.Strain != v.OwnLast.Strain && AdjPts >= 16 && SideHasNoOvercaller() &&
        !PartnerMade(v.OwnFirst) && ContractLevelChar() <= '2' && v.LongLen == 5 && v.OppLastStrain != ' ' && OpponentsHoldUndoubledOrRedoubled() &&
        ContractStrain() != 't' && v.LastSuitLen >= 3 && RankAt(CurSuit, 1) >= kQueen && ContractStrain() > v.OwnLast.Strain) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.Strain);
    }
    if (StillUndecided(c) && v.AgreedStrain == 'b' && ContractLevelChar() == '1' && PartnerHoldsContract() && ContractStrain() != v.OppLastStrain &&
        ContractStrain() != v.OppFirst.Strain && IsMajorStrain(v.OwnLast.Strain) && v.LastSuitLen >= 3 &&
        (v.LongSuit == kClubs || v.LongSuit == kDiamonds) && v.LongLen < 6) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.Strain);
    }
    if (StillUndecided(c) && IsMajorStrain(v.AgreedStrain) && ContractLevelChar() == '2' && PartnerHoldsContract() && v.OppFirst.By == ' ' &&
        v.AgreedStrain == v.OwnLast.Strain && v.LastSuitLen >= 6 && RankAt(CurSuit, 4) == kJack && HCP >= 11 && AdjPts >= 13 &&
        !IsConvOn("ACOLF")) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.Strain);
    }
    if (StillUndecided(c) && v.AgreedStrain != 'b' && v.OwnLast.Strain == v.OppFirst.Strain && !PartnerHoldsContract() && AdjPts >= 15 &&
        ContractLevelChar() < '5')
        DecideStrain(c, v.AgreedStrain);
    if (StillUndecided(c) && v.AgreedStrain == 'b' && v.LongSuit == 0 && v.LastSuitLen < 4 && PartnerHoldsContract() && ContractLevelChar() == '1' &&
        HCP < 15 && IsConvOn("ACOLF"))
        DecideStrain(c, v.OwnFirst.Strain);
}

} // namespace

void CompletionAgreedSuitsAndRaises(RebidState& c)
{
    AgreedSuitAfterPartnersCue(c);
    LongSuitsAfterPartnersPass(c);
    AfterTheirWeakJumpOvercall(c);
    AfterPartnersNotrumpAndStrongLongSuits(c);
    PenaltyDoubleAfterPartnersPass(c);
    if (c.Ended) return;
    RaisesInCompetition(c);
    StrongNotrumpRebids(c);
    if (c.Ended) return;
    AnswerToPartnersCueAndOvercallerRebids(c);
    PreferenceAfterPartnersPass(c);
    GameMovesInAgreedSuit(c);
    AfterTakeoutDoubleAndSimpleRaises(c);
}

} // namespace kestrix
