// The continuation when the side's last call was a pass and the right-hand
// opponent has just bid again, the bidder being responder or advancer: the
// sacrifice, the penalty doubles, the long suits, the raises of partner's
// suit, the new major, notrump, and at the end a pass.
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Undoubled() { return ContractByLetter() != 'D'; }

// Every rule that bids ends the block: the routine returns with a decision.
void EndContinuation(ContinuationState& c) { c.Ended = true; }
void BidAndReturn(ContinuationState& c, WideChar strain, WideChar level)
{
    c.Bid(strain, level);
    EndContinuation(c);
}
void BidNoLevelAndReturn(ContinuationState& c, WideChar strain)
{
    c.BidNoLevel(strain);
    EndContinuation(c);
}
void AgreeAndReturn(ContinuationState& c, WideChar strain, WideChar level)
{
    c.Bid(strain, level);
    SetSideAgreedSuit(strain);
    EndContinuation(c);
}

bool SacrificesAndDoubles(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (ContractLevelChar() >= '5' && BidderDoesNotHoldContract() && OppOvercaller() != ' ' && SideOpenedWeakTwo() && v.OwnFirst.Strain != 'c' &&
        !IsSideVul() && IsOppVul()) {
        if (v.FirstSuitLen >= 4 && ContractLevelChar() == '5' && ContractStrain() < v.OwnFirst.Strain) {
            c.BidNoLevel(v.OwnFirst.Strain);
            SetSideAgreedSuit(v.OwnFirst.Strain);
            LevelFixedF = true;
            EndContinuation(c);
        } else {
            c.PassNow();
        }
        return true;
    }
    if (ContractLevelChar() == '5' && BidderDoesNotHoldContract() && !PartnerHoldsContract() && !SideMadeTakeoutDbl() && AdjPts >= 17 &&
        ContractStrain() < v.LongLetter && v.LongLen >= 8 && LongScore(v) >= 11 && v.OwnFirst.By == PartnerLetter() &&
        OppSlamStage() == ' ' && SuitOfLength(0) == v.OppLastStrain) {
        BidNoLevelAndReturn(c, v.LongLetter);
        return true;
    }
    if (ContractLevelChar() >= '5' && !SideMadeTakeoutDbl() && OppSlamStage() == ' ') {
        ConsiderPenaltyDouble(c.Decided);
        if (!c.Decided && ContractLevelChar() == '5' && AdjPts >= 16 && v.OwnFirst.By == PartnerLetter() && v.LongLen >= 7 &&
            ContractStrain() < v.LongLetter && v.AgreedStrain == 'b' && BidderDoesNotHoldContract() && !PartnerHoldsContract() && RhoIsPassedHand() &&
            SuitOfLength(0) == ContractStrain()) {
            BidNoLevelAndReturn(c, v.LongLetter);
            return true;
        }
        if (!c.Decided && TotalPts >= 13 && v.OwnFirst.By == PartnerLetter()) {
            c.Decided = true;
            MarkPenaltyDbl();
            MakeDoubleCall();
        }
        if (c.Decided) {
            // A double the call maker could not make leaves the turn open.
            if (CallFlags[0]) {
                FinishCall();
                c.Made();
                return true;
            }
            c.Decided = false;
        }
    }
    return false;
}

bool LongSuitAndRaise(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if (v.LongLen >= 6 && TotalPts >= 10 && NegDoubler != BidLetter &&
        (ContractLevelChar() == '2' || (v.LongLetter == v.AgreedStrain && ContractLevelChar() <= '3')) && BidderDoesNotHoldContract()) {
        c.CallStrain = second.Strain;
        if (Prefs.Advanced && v.LongLen >= 7 && RankAt(v.LongSuit, 2) == kKing && v.LongLetter == v.AgreedStrain &&
            ContractLevelChar() <= '3' && AdjPts >= 19) {
            Auction.NewLevel = '6';
        } else if (Prefs.Advanced && v.LongLen >= 7 && RankAt(v.LongSuit, 1) >= kKing &&
                   ((ContractLevelChar() == '2' && !OppJumpShifted()) ||
                    (v.LongLetter == v.AgreedStrain && ContractLevelChar() == '3' && IsMinorStrain(v.AgreedStrain) && AdjPts >= 16))) {
            Auction.NewLevel = ContractLevelPlus(2);
            if (ContractLevelChar() == '2') MarkSideJumpBid();
        } else if (v.OwnFirst.Strain >= 'h' && (v.LongLen < 8 || !IsMajorSuit(v.LongSuit)) && v.FirstSuitLen >= 3) {
            c.CallStrain = v.OwnFirst.Strain;
            SetSideAgreedSuit(c.CallStrain);
        } else if (OppOvercaller() != ' ' && v.SecondBidder == BidLetter && !IsSideVul() &&
                   second.Strain == v.OppFirst.Strain && second.Level > v.OppFirst.Level && ContractLevelChar() < '4' &&
                   IsMinorStrain(v.OwnFirst.Strain) && v.FirstSuitLen >= 6 && v.OwnFirst.By == PartnerLetter() &&
                   AdjPts >= 13) {
            c.CallStrain = v.OwnFirst.Strain;
            SetSideAgreedSuit(c.CallStrain);
        } else {
            Auction.NewLevel = '1';
        }
        c.Decided = true;
        EndContinuation(c);
        return true;
    }
    const WideChar secondSuit = SecondSuitChar();
    if (!Prefs.Basic && !IsEnemyConvOn("NegDblF") && second.Strain == 't' && ContractLevelChar() == '2' && BidderDoesNotHoldContract() &&
        secondSuit > ContractStrain() && secondSuit != v.OppFirst.Strain && secondSuit != v.OppSecond.Strain) {
        BidAndReturn(c, secondSuit, '1');
        return true;
    }
    if (AdjPts >= 12 && BidderDoesNotHoldContract() && ContractLevelChar() <= '3' && ContractStrain() < v.AgreedStrain &&
        !(ContractLevelChar() == '3' && AdjPts < 16 && SideOvercaller() == PartnerLetter())) {
        BidAndReturn(c, v.AgreedStrain, '1');
        return true;
    }
    if (v.SecondBidder == 'D' && ContractByLetter() != 'Z' && second.Strain == v.OppLastStrain && HasPenaltyDoubled()) {
        c.Double();
        if (c.Ended) return true;
    }
    return false;
}

bool NoNewMajor(const RebidValues& v)
{
    const WideChar top = TopOfEqualLongSuits();
    const bool partnerOvercalled = SideOvercaller() == PartnerLetter();
    if (ContractLevelChar() == '4' && v.AgreedStrain != 'b' && ContractStrain() > v.LongLetter && v.LongLetter != v.AgreedStrain &&
        partnerOvercalled && top == '0')
        return true;
    if (ContractLevelChar() == '4' && v.AgreedStrain == 'b' && partnerOvercalled && top == '0' && HCP < 12) return true;
    if (v.AgreedStrain == 'b' && v.LongLetter == v.OppSecond.Strain && partnerOvercalled && top == '0') return true;
    return v.AgreedStrain != 'b' && partnerOvercalled && ContractStrain() > v.AgreedStrain;
}

bool NewMajorAndDoubles(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool leadDirected = LeadDirDbl && v.OwnFirst.By == 'D' && SideFirstBidSuit() == LeadDirDblBid.Suit &&
                              OppsFirstBidStrongTwo();
    const bool longMajor = (IsMajorSuit(v.LongSuit) && v.LongLen >= 5) || TopOfEqualLongSuits() >= 'h';
    if (v.OwnFirst.Strain <= 'd' && !leadDirected && v.OppFirst.Strain <= 'd' && ContractLevelChar() <= '4' && BidderDoesNotHoldContract() &&
        AdjPts >= 12 && longMajor && !NoNewMajor(v)) {
        const WideChar major = HeartLen >= 5 ? 'h' : 's';
        if (major == v.OppLastStrain || major == v.OppFirst.Strain || major == v.OppSecond.Strain) {
            c.PassNow();
        } else {
            BidAndReturn(c, major, '1');
        }
        return true;
    }
    if (SideMadeTakeoutDbl() && BidderDoesNotHoldContract() && (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < v.LongLetter)) &&
        v.OppFirst.Strain <= 'd' && AdjPts >= 6 && v.LongLen >= 6 && RankAt(v.LongSuit, 1) >= kQueen) {
        BidAndReturn(c, v.LongLetter, '1');
        return true;
    }
    if (SplinterBid.Bidder == BidLetter && v.OppFirst.By == 'D') {
        c.Double();
        if (c.Ended) return true;
    }
    if (HCP >= 12 && BidderDoesNotHoldContract() && ContractLevelChar() >= '4' && OppOvercaller() != ' ' &&
        !(HCP == 12 && ContractLevelChar() == '4' && IsMinorStrain(v.OppSecond.Strain))) {
        c.Double();
        if (c.Ended) return true;
    }
    return false;
}

bool AfterPenaltyDoubleOfOneNotrump(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (OppOvercaller() == ' ' || !BidderDoesNotHoldContract() || ContractByLetter() == 'D' || ContractByLetter() == 'Z' || v.OppFirst.Level != '1' ||
        v.OppFirst.Strain != 't' || !HasPenaltyDoubled())
        return false;
    // The side's last call was a pass: the suit tested is the one the
    // routines before left in the cursor.
    if (CurSuit > 0 && HoldsCard(CurSuit, 4) && HasGoodHoldingInBidSuit()) {
        c.Double();
        if (c.Ended) return true;
    }
    if (ContractLevelChar() < '3' && v.FirstSuitLen < 5 && IsMinorStrain(v.OwnFirst.Strain) && v.LongLen >= 5 &&
        IsMajorSuit(v.LongSuit) && RankAt(v.LongSuit, 2) >= kQueen) {
        if (HCP < 12)
            c.PassNow();
        else
            BidNoLevelAndReturn(c, v.LongLetter);
        return true;
    }
    if ((ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnFirst.Strain)) &&
        (v.FirstSuitLen >= 4 || (v.FirstSuitLen == 3 && v.OwnFirst.Strain >= 'h'))) {
        AgreeAndReturn(c, v.OwnFirst.Strain, '1');
        return true;
    }
    if (ContractLevelChar() <= '2') {
        BidAndReturn(c, 't', '1');
        return true;
    }
    c.PassNow();
    return true;
}

bool FirstSuitAndSupport(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const i32 firstSuit = SideFirstBidSuit();
    if (AdjPts >= 13 && ContractLevelChar() <= '4' && OppOvercaller() != ' ' && v.OppSecond.Strain == v.OppFirst.Strain &&
        v.OwnFirst.Strain != 'c' && v.FirstSuitLen >= 5 && RankAt(firstSuit, 2) >= kJack) {
        c.Bid(v.OwnFirst.Strain, '1');
        SetSideAgreedSuit(v.OwnFirst.Strain);
        if (AdjPts >= 14 && ContractLevelChar() == '4' && v.FirstSuitLen >= 6) LevelFixedF = true;
        EndContinuation(c);
        return true;
    }
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (!PartnerHoldsContract() && BidderDoesNotHoldContract() && ContractLevelChar() == '2' && v.AgreedStrain != 'b' && SideOvercaller() != ' ' &&
        !OppOpenedWeakTwo() && IsEnemyConvOn("SupportDbF") && OppAgreedSuit() != 'b' && !SideMadeTakeoutDbl() &&
        !OppMadeTakeoutDbl() && oppThird.By == 'D') {
        c.Bid(v.AgreedStrain, '1');
        LevelFixedF = true;
        EndContinuation(c);
        return true;
    }
    const TCallRec second = SideSecondBidNow();
    const auto minorSupport = [&](WideChar strain, i32 len, i32 suit) {
        return v.OwnFirst.Strain == strain && (len >= 4 || (len == 3 && RankAt(suit, 2) >= kTen));
    };
    if (Prefs.Advanced && !PartnerHoldsContract() && BidderDoesNotHoldContract() && ContractLevelChar() == '2' && ContractStrain() >= 'h' &&
        v.AgreedStrain == 'b' && AdjPts >= 9 && SideOvercaller() == ' ' && !OppOpenedWeakTwo() &&
        (OppAgreedSuit() == 'h' || OppAgreedSuit() == 's') && !OppMadeTakeoutDbl() && v.SecondBidder == BidLetter &&
        (second.Strain == 'h' || second.Strain == 's') && LenIn(second.Strain) == 5 && SpadeLen == 3 &&
        (minorSupport('c', ClubLen, kClubs) || minorSupport('d', DiamondLen, kDiamonds))) {
        c.Bid(v.OwnFirst.Strain, '1');
        LevelFixedF = true;
        EndContinuation(c);
        return true;
    }
    if (SideMadeTakeoutDbl() && BidderDoesNotHoldContract() && ContractLevelChar() <= '3' && AdjPts >= 10 && v.LongLen >= 6 &&
        RankAt(v.LongSuit, 2) >= kJack) {
        BidAndReturn(c, v.LongLetter, '1');
        return true;
    }
    if (AdjPts >= 16 && ContractLevelChar() <= '4' && OppOvercaller() != ' ' && v.OppSecond.Strain == v.OppFirst.Strain &&
        ((v.OwnFirst.Strain > 'c' && v.FirstSuitLen >= 5) || (v.OwnFirst.Strain == 'c' && v.FirstSuitLen >= 6)) &&
        RankAt(firstSuit, 1) >= kQueen) {
        AgreeAndReturn(c, v.OwnFirst.Strain, '1');
        return true;
    }
    if (v.LongLen >= 7 && LongScore(v) >= 10 && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter))) {
        BidAndReturn(c, v.LongLetter, '1');
        return true;
    }
    const WideChar unbid = UnbidBiddableSuit();
    if (IsMinorStrain(v.OwnFirst.Strain) && ContractLevelChar() <= '2' && v.OppSecond.Strain == v.OppFirst.Strain && HCP >= 13 &&
        unbid != 'b' && !IsConvOn("SupportDbF")) {
        BidAndReturn(c, unbid, '1');
        return true;
    }
    return false;
}

bool MajorPreferencesAndNotrump(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool strainNotrumpTheirs = ContractStrain() == 't' && !PartnerHoldsContract() && ContractByLetter() != 'D' && BidderDoesNotHoldContract() &&
                                     ContractByLetter() != 'Z' && v.OwnLast.Strain == 'b' && v.OwnFirst.By == PartnerLetter() &&
                                     v.SecondBidder != v.OwnFirst.By && v.AgreedStrain != 'b';
    if (v.OwnFirst.Strain >= 'h' && ContractLevelChar() <= '2' && v.OppSecond.Strain != v.OppFirst.Strain && AdjPts >= 10 &&
        v.FirstSuitLen >= 3 && !strainNotrumpTheirs) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.CallStrain);
        EndContinuation(c);
        return true;
    }
    if (v.OwnFirst.Strain >= 'h' && ContractLevelChar() == '3' && ContractStrain() < v.OwnFirst.Strain &&
        v.OppSecond.Strain == v.OppFirst.Strain && AdjPts >= 14 &&
        (v.FirstSuitLen >= 3 || (v.FirstSuitLen == 2 && RankAt(SideFirstBidSuit(), 1) >= kQueen))) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.CallStrain);
        EndContinuation(c);
        return true;
    }
    if (v.OwnFirst.Strain >= 'h' && v.OwnFirst.Strain == v.AgreedStrain && BidderDoesNotHoldContract() && Undoubled() && ContractLevelChar() == '3' &&
        ContractStrain() < v.AgreedStrain && v.OppSecond.Strain != v.OppFirst.Strain && AdjPts >= 11 && v.FirstSuitLen >= 4 &&
        SideOvercaller() == PartnerLetter()) {
        BidNoLevelAndReturn(c, v.AgreedStrain);
        return true;
    }
    const bool twoTheirs = ContractLevelChar() == '2' && BidderDoesNotHoldContract() && Undoubled() && v.OppSecond.Strain != ' ';
    if (twoTheirs && v.AgreedStrain == 'b' && v.OppSecond.Strain != v.OppFirst.Strain && v.OppFirst.Strain == 'c' &&
        HCP >= 10 && RhoIsPassedHand() && SideOvercaller() == PartnerLetter() && StopsOppSuit(false) &&
        !IsConvOn("ACOLF")) {
        BidAndReturn(c, 't', '1');
        return true;
    }
    if (twoTheirs && v.AgreedStrain != 'b' && v.OppSecond.Strain == v.OppFirst.Strain && AdjPts >= 10 &&
        SideOvercaller() == ' ') {
        BidAndReturn(c, v.AgreedStrain, '1');
        return true;
    }
    return false;
}

bool LastDoublesAndMoves(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if (ContractLevelChar() >= '4' && BidderDoesNotHoldContract() && !PartnerHoldsContract() && Undoubled() && v.OwnFirst.By == PartnerLetter() &&
        v.AgreedStrain == 'b' && v.OppSecond.Strain != ' ' && v.OppSecond.Strain == v.OppFirst.Strain &&
        second.Level >= '2' && second.Level > v.OppFirst.Level && v.SecondBidder == BidLetter &&
        OppOvercaller() != ' ' && StopsOppSuit(false)) {
        c.Double();
        if (c.Ended) return true;
    }
    if (ContractLevelChar() == '3' && BidderDoesNotHoldContract() && v.OwnFirst.By == PartnerLetter() && AdjPts >= 13 && v.AgreedStrain == 'b' &&
        second.Level < v.OppSecond.Level && second.Strain == v.OppSecond.Strain && v.FirstSuitLen >= 5 &&
        OppOvercaller() != ' ') {
        AgreeAndReturn(c, v.OwnFirst.Strain, '1');
        return true;
    }
    if (ContractLevelChar() == '7' && BidderDoesNotHoldContract() && ContractStrain() < v.AgreedStrain && v.OwnFirst.By == PartnerLetter() &&
        v.OwnFirst.Level >= '3' && v.AgreedStrain != 'b' && v.FirstSuitLen >= 4 && SideOvercaller() == PartnerLetter() &&
        !IsSideVul() && !IsOppVul()) {
        BidNoLevelAndReturn(c, v.AgreedStrain);
        return true;
    }
    const bool threeTheirs = !c.PassNowF && !v.SideMark && OppOvercaller() != ' ' && ContractLevelChar() == '3' &&
                             !PartnerHoldsContract() && Undoubled() && OppAgreedSuit() != 'b';
    if (threeTheirs && IsMinorStrain(v.AgreedStrain) && (CountAces() >= 2 || RankAt(SideAgreedSuitNum(), 1) != kAce) &&
        IsMinorStrain(v.OwnFirst.Strain) && second.Level == '2' && AdjPts >= 18 && !HoldsCard(OppFirstBidSuit(), 2) &&
        IsConvOn("VelInvMinorR")) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            c.CallStrain = v.AgreedStrain;
        } else {
            c.CallStrain = cue;
            MarkSideCueBid();
        }
        c.Decided = true;
        EndContinuation(c);
        return true;
    }
    if (threeTheirs && v.AgreedStrain == 'b' && second.Level == '1' && second.Strain == 't' && AdjPts >= 15 &&
        v.LongLen >= 6 && LongScore(v) >= 10 && IsConvOn("Forcing1NTF")) {
        BidNoLevelAndReturn(c, v.LongLetter);
        return true;
    }
    const WideChar otherMajor = OtherMajor();
    if (ContractLevelChar() == '2' && BidderDoesNotHoldContract() && Undoubled() && !PartnerHoldsContract() && v.OwnFirst.By == PartnerLetter() &&
        v.AgreedStrain == 'b' && SideMadeTakeoutDbl() && second.Strain < 'h' && OppAgreedSuit() >= 'h' &&
        otherMajor > ContractStrain() && LenIn(otherMajor) >= 3) {
        BidNoLevelAndReturn(c, otherMajor);
        return true;
    }
    c.PassNow();
    return true;
}

} // namespace

void ContinuationAfterPassTheyBidAgain(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || OppMadeTakeoutDbl() || ContractByLetter() == 'D' || v.OwnFirst.By == BidLetter || v.OppSecond.Strain == ' ' ||
        v.OwnLast.Strain != 'b' || RhoHasPassed())
        return;
    if (SacrificesAndDoubles(c) || LongSuitAndRaise(c) || NewMajorAndDoubles(c) || AfterPenaltyDoubleOfOneNotrump(c) ||
        FirstSuitAndSupport(c) || MajorPreferencesAndNotrump(c))
        return;
    LastDoublesAndMoves(c);
}

} // namespace kestrix
