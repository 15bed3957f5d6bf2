// The completion's minimum-hand block: the minimum-hand rebid, the review
// of a rebid of the opening minor, and the review of the other minimum
// rebids, ending in the block's closing step.
#include "bidding/common/hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool ByNone(std::initializer_list<WideChar> letters)
{
    for (WideChar l : letters)
        if (Auction.Contract.By == l) return false;
    return true;
}
TCallRec OppSecondBidNow()
{
    TCallRec r;
    OppSecondBid(r);
    return r;
}

void Agree(RebidState& c, WideChar s)
{
    c.Strain = s;
    SetSideAgreedSuit(s);
}

// ---- The review of a rebid of the opening minor: true when the chain is
// done, false to go on with the review of the other rebids.
bool MinorRebidReview(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar suit = v.OwnFirst.Strain;
    const bool notTheirs = suit != v.OppLastStrain;
    const i32 partnerSuit = LetterToSuit(v.OwnLast.Strain);
    if (v.OppLastStrain != ' ' && v.LongLen >= 6 && v.OwnLast.Level == '2' && TotalPts >= 15) return false;
    if (ContractDoubled() && ContractLevelChar() == '1' && MadeByPartner(v.OwnLast) && v.LastSuitLen < 2 && v.LongLen >= 5 &&
        LongScore(v) >= 7 && v.LongLetter == suit && OppPenaltyDoubled() && OppMadeTakeoutDbl())
        return false;
    if (v.LongLen <= 6 && IsMajorStrain(v.OwnLast.Strain) && v.OppFirst.By == ' ' && HCP < 15 && AdjPts >= 16 &&
        v.LastSuitLen >= 3 && RankAt(partnerSuit, 1) >= kJack && PartnerIsPassedHand()) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    const WideChar cheapest = CheapestNewSuit();
    if (ContractLevelChar() == '1' && MadeByPartner(v.OwnLast) && notTheirs &&
        ((suit == 'c' && ClubLen == 6) || (suit == 'd' && (ClubLen == 5 || ClubLen == 6))) && cheapest != 'b' &&
        cheapest > v.OppFirst.Strain) {
        c.Strain = cheapest;
        return true;
    }
    if (notTheirs && ContractLevelChar() >= '3' && ByNone({PartnerLetter(), BidLetter}) && OppAgreedSuit() != 'b' && ClubLen < 8 &&
        QuickTricks < 4) {
        c.ChoosePass();
        return true;
    }
    if (ContractLevelChar() >= '2' && ByNone({PartnerLetter(), 'D'}) && MadeByPartner(v.OwnLast) && notTheirs &&
        ((suit == 'c' && ClubLen >= 6) || (suit == 'd' && ClubLen >= 5)) && HCP < 13 && v.LastSuitLen >= 2 &&
        OppsOvercalled() && v.LongLen < 8 && StopsOppSuit(true) && !HasVoid()) {
        c.ChoosePass();
        return true;
    }
    if (suit < v.OwnLast.Strain && v.AgreedStrain == 'b' && IsMajorStrain(v.OwnLast.Strain) && v.LongLen < 7 &&
        v.LastSuitLen == 2 && RankAt(partnerSuit, 1) >= kQueen && OppsOvercalled() && HCP < 13 && ContractLevelChar() == '2' &&
        !StopsOppSuit(true)) {
        c.ChoosePass();
        return true;
    }
    if (ContractLevelChar() >= '4' && ContractDoubled() && OppPenaltyDoubled()) {
        c.ChoosePass();
        return true;
    }
    if (v.OppFirst.By == ' ' && suit == 'c' && v.OwnLast.Strain == 'd' && v.LongLen < 7 && v.LongLetter == 'c' &&
        RankAt(v.LongSuit, 1) < kKing && HCP >= 12 && HCP <= 14 && ContractLevelChar() == '1' && !HasVoid() && !HasSingleton() &&
        !IsConvOn("ACOLF")) {
        c.Strain = 't';
        return true;
    }
    if (notTheirs && ((suit == 'c' && ClubLen >= 6 && PreemptBidder != PartnerLetter()) || (suit == 'd' && ClubLen >= 5)))
        return true;
    const bool shortness = HasVoid() || HasSingleton();
    if (suit < v.OwnLast.Strain && v.AgreedStrain == 'b' && IsMajorStrain(v.OwnLast.Strain) && v.LongLen >= 5 &&
        v.LastSuitLen == 3 && RankAt(partnerSuit, 2) < kJack && v.OppFirst.By == ' ' && (HCP == 13 || HCP == 14) &&
        ContractLevelChar() == '1' && shortness)
        return true;
    if (v.AgreedStrain == 'b' && v.LongLen < 6 && v.LastSuitLen >= 3 && !OppMadeTakeoutDbl() && v.OppLastStrain == ' ' &&
        ContractLevelChar() == '1' && shortness && (!IsConvOn("ACOLF") || v.LastSuitLen >= 4)) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    if (v.AgreedStrain == 'b' && !OppMadeTakeoutDbl() && v.OppLastStrain == 'h' && v.OppLastStrain == v.OppFirst.Strain &&
        v.OppLastStrain != suit && ContractLevelChar() == '1' && v.OwnLast.Strain == 's' && v.LastSuitLen >= 3 &&
        IsConvOn("NegDblF")) {
        Agree(c, 's');
        return true;
    }
    const bool stopper = v.OppLastStrain == v.OppFirst.Strain ? StopsOppSuit(true) : StopsOppSuit(false);
    const TCallRec second = SideSecondBidNow();
    const bool weakAfterPass = ContractLevelChar() == '2' && HCP < 16 && ByNone({BidLetter, PartnerLetter()}) &&
                               v.OwnLast.Strain == 'b' && second.By == PartnerLetter() && second.Level == '1' &&
                               second.Strain != 't';
    const bool shortMajor = IsMajorStrain(v.OwnLast.Strain) && HCP < 12 && v.OppFirst.By == ' ' && HasSingleton();
    if (v.AgreedStrain == 'b' && !OppMadeTakeoutDbl() && stopper && ContractLevelChar() <= '2' && !HasVoid() && v.LongLen < 6 &&
        !weakAfterPass && !shortMajor) {
        if (AdjPts >= 16 && Auction.NewLevel == '4' && v.OwnLast.Strain == 'b' && v.OppLastStrain != v.OppFirst.Strain &&
            SideJumpBid() && StopsOppSuit(false) && SideAgreedSuit() == c.Strain) {
            Auction.NewLevel = '1';
            ClearSideJumpBid();
        } else if (IsConvOn("ACOLF") && v.OppLastStrain == v.OppFirst.Strain &&
                   ((HCP >= 16 && HCP <= 18 && !IsNot4333()) || HCP == 17) && ContractLevelChar() == '1' && OppsOvercalled() &&
                   IsBalanced()) {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        c.Strain = 't';
        return true;
    }
    if (IsMinorStrain(v.AgreedStrain) && IsConvOn("VelInvMinorR") && v.OwnLast.Level == '2' &&
        (v.LastSuitLen >= 5 || (v.LastSuitLen == 4 && RankIn(v.AgreedStrain, 2) >= kQueen)) && ContractLevelChar() == '2') {
        if (AdjPts >= 16) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else if (!PartnerHoldsContract() && AdjPts < 13) {
            c.ChoosePass();
        }
        return true;
    }
    const i32 partnersLast = PartnerLastCallSuit();
    if (v.AgreedStrain == 'b' && PartnerHoldsContract() && IsMajorStrain(v.OwnLast.Strain) && v.OwnFirst.Level == '1' &&
        suit == 'c' && !IsConvOn("ACOLF") && TotalPts < 17 && HoldsCard(partnersLast, 3) &&
        RankAt(partnersLast, 1) >= kJack && v.OppLastStrain != ' ' && !StopsOppSuit(true) && notTheirs &&
        SideCallFlag()) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    const bool partnerNotPreempter = PreemptBidder != PartnerLetter();
    if (v.AgreedStrain == 'b' && PartnerHoldsContract() && ContractLevelChar() == '1' && MadeByPartner(v.OwnLast) && notTheirs &&
        partnerNotPreempter && v.OwnLast.Strain < 's' && cheapest != 'b' && cheapest > ContractStrain() && OppMadeTakeoutDbl()) {
        c.Strain = cheapest;
        return true;
    }
    if (suit == 'd' && PartnerHoldsContract() && partnerNotPreempter && v.LongLen <= 6 && v.OwnLast.Strain == 'c' &&
        OppMadeTakeoutDbl() && HCP < 15 && AdjPts >= 16 && v.LastSuitLen >= 3 && RankAt(kClubs, 1) >= kJack) {
        Agree(c, 'c');
        return true;
    }
    if (v.AgreedStrain == 'b' && PartnerHoldsContract() && partnerNotPreempter && notTheirs &&
        (!PartnerIsPassedHand() || HCP >= 16))
        return true;
    const bool shapeForNotrump = IsBalanced() || (v.LongLen == 6 && IsMinorSuit(v.LongSuit) && !HasVoid()) ||
                                 (!IsNot5422() && (!HoldsCard(OppFirstBidSuit(), 4) || HasFirmStopper(false)));
    if (v.LastSuitLen < 3 && ContractLevelChar() == '1' && v.OwnLast.Strain != 'b' && OppsOvercalled() && StopsOppSuit(true) &&
        shapeForNotrump && !IsConvOn("SupportDbF")) {
        c.Strain = 't';
        return true;
    }
    if (ContractLevelChar() == '1' && ByNone({PartnerLetter(), 'D'}) && MadeByPartner(v.OwnLast) && v.LongLen >= 6 &&
        RankAt(v.LongSuit, 2) >= kJack && AdjPts >= 13 && RhoIsPassedHand() && LhoIsPassedHand())
        return true;
    const i32 theirSuit = OppFirstBidSuit();
    if (v.AgreedStrain == 'b' && v.LastSuitLen < 4 && ContractLevelChar() == '2' && ByNone({PartnerLetter(), 'D'}) &&
        MadeByPartner(v.OwnLast) && v.LongLen >= 6 && v.LongLetter == suit && LongScore(v) >= 9 && AdjPts >= 15 &&
        OppAgreedSuit() != 'b' && !HoldsCard(theirSuit, 2))
        return true;
    if (v.AgreedStrain == 'b' && v.LongLen >= 6 && v.LastSuitLen < 3 && LongScore(v) >= 9 && ContractLevelChar() == '2' &&
        ContractStrain() < v.LongLetter && AdjPts >= 13 && !RhoHasPassed() && !OppMadeTakeoutDbl() &&
        !HoldsCard(theirSuit, 3) && LhoIsPassedHand()) {
        c.Strain = v.LongLetter;
        return true;
    }
    if (v.AgreedStrain == 'b' && v.OwnLast.Strain != 'b' && AdjPts >= 15 && OppsOvercalled() && v.OppFirst.Level == '1' &&
        v.LongLen >= 6 && LongScore(v) >= 9 && Auction.Contract.By != v.OwnLast.By && !ContractDoubled() &&
        ContractLevelChar() == '2' && v.LastSuitLen < 4 && OppAgreedSuit() != 'b' && OppAgreedSuit() != v.LongLetter &&
        HasFirmStopper(true))
        return true;
    if (v.AgreedStrain == 'b' && !PartnerHoldsContract() && ContractLevelChar() < '3' && !ContractDoubled() &&
        v.OwnLast.Strain < 't' && v.OwnLast.Level == '2' && v.OwnFirst.Level == '1' && !IsConvOn("ACOLF") && AdjPts >= 16 &&
        HoldsCard(partnersLast, 4) && RankAt(partnersLast, 1) >= kJack && v.OppLastStrain != ' ' && StopsOppSuit(true) &&
        v.OwnLast.Strain != v.OppLastStrain && OppAgreedSuit() != 'b') {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    c.ChoosePass();
    if (v.OwnLast.Strain == 'b' && SideJumpBid()) {
        ClearSideJumpBid();
        SetSideAgreedSuit('b');
    }
    return true;
}

// ---- The review of the minimum-hand rebid: bids on a request to stop and
// the review of a decided call. True when done.
bool BidsOnRequestToStop(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec os = OppSecondBidNow();
    const TCallRec second = SideSecondBidNow();
    const i32 theirSuit = OppFirstBidSuit();
    auto settle = [&c](WideChar s) {
        c.Strain = s;
        c.Decided = true;
        c.MinPassF = false;
        return true;
    };
    if (HCP >= 12 && ContractLevelChar() <= '2' && ContractStrain() != 't' && PartnerHoldsContract() && v.LastSuitLen < 3 && IsOvercaller() &&
        v.AgreedStrain == 'b' && StopsOppSuit(true) && IsBalanced()) {
        c.Strain = 't';
        c.Decided = true;
        return true;
    }
    if (c.Strain != 'b' && c.Strain != 't' && v.OppLastStrain != ' ' && ContractLevelChar() <= '2' &&
        Auction.Contract.By != v.OwnLast.By && !ContractDoubled() && v.LongLen >= 6 && RankAt(v.LongSuit, 2) >= kJack &&
        ContractStrain() < v.LongLetter)
        return settle(v.LongLetter);
    if (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter && v.LastSuitLen < 2 && AdjPts >= 16 && PartnerHoldsContract() &&
        v.LongLen >= 6 && RankAt(v.LongSuit, 3) >= kTen && (v.OppFirst.Level == '2' || v.OppFirst.Level == '3') &&
        IsEnemyConvOn("int_OvercallF") && SideOvercaller() == ' ')
        return settle(v.LongLetter);
    if (ContractLevelChar() == '1' && ContractStrain() == 't' && v.LongLen >= 5 && v.OppLastStrain == ' ' && IsConvOn("ACOLF") &&
        SecondSuitChar() == 'b')
        return settle(v.LongLetter);
    if (v.AgreedStrain != 'b' && v.AgreedStrain == v.LongLetter && ContractLevelChar() == '2' &&
        ByNone({PartnerLetter(), BidLetter, 'D'}) && v.LongLen >= 5 && AdjPts >= 13 && OppAgreedSuit() != 'b' &&
        PartnerIsPassedHand() && LhoIsPassedHand() && (ContractStrain() != 't' || AdjPts >= 15))
        return settle(v.AgreedStrain);
    if (v.OwnFirst.Level == '2' && ContractLevelChar() == '3' && ContractStrain() != 't' && PartnerHoldsContract() && v.AgreedStrain == 'b' &&
        v.LastSuitLen >= 4 && StopsOppSuit(true) && AdjPts >= 13 && os.By == ' ' && !HoldsCard(theirSuit, 3) &&
        IsOvercaller()) {
        Agree(c, v.OwnLast.Strain);
        c.Decided = true;
        return true;
    }
    if (!v.SideMark && IsOvercaller() && ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain && ByNone({PartnerLetter(), 'D'}) &&
        v.LastSuitLen >= 6 && AdjPts >= 16 && !HoldsCard(theirSuit, 2)) {
        c.Strain = v.AgreedStrain;
        c.Decided = true;
        return true;
    }
    if (!v.SideMark && ContractLevelChar() == '3' && ByNone({PartnerLetter(), 'D', BidLetter}) && v.AgreedStrain >= 'h' &&
        v.OwnLast.Strain == 'b' && v.LongLen >= 5 && v.LongSuit == SideAgreedSuitNum() && AdjPts >= 15 &&
        RankAt(v.LongSuit, 3) >= kTen && second.Level == '3' && SideOvercaller() == ' ' && PartnerIsPassedHand() &&
        OppMadeTakeoutDbl() && os.Level == '3' && os.By == v.OppFirst.By)
        return settle(v.LongLetter);
    if (Prefs.Advanced && v.AgreedStrain == 'b' && HCP >= 13 && OppsOvercalled() && v.LongLen == 5 && v.OwnFirst.Strain < 'h' &&
        v.OwnLast.Level == '2' && v.OwnLast.Strain < 'h' && ContractLevelChar() < '4' && ContractStrain() != 't' &&
        ByNone({PartnerLetter(), 'D', BidLetter}) && !HoldsCard(theirSuit, 3) && !HasVoid() && !HasSingleton() &&
        os.Strain != ' ' && os.By != v.OppFirst.By && os.Strain != v.OppFirst.Strain && StopsOppSuit(false) &&
        !HoldsCard(LetterToSuit(os.Strain), 3))
        return settle('t');
    if (v.AgreedStrain == 'b' && AdjPts >= 17 && (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && c.Strain > ContractStrain())) &&
        OppsOvercalled() && c.Strain == v.OwnLast.Strain && c.Strain != v.OwnFirst.Strain && v.OwnLast.Level == '3' &&
        v.LastSuitLen >= 4 && StopsOppSuit(true)) {
        c.Decided = true;
        SetSideAgreedSuit(v.OwnLast.Strain);
        c.MinPassF = false;
        return true;
    }
    const i32 partnerSuit = LetterToSuit(v.OwnLast.Strain);
    if (v.AgreedStrain == 'b' && AdjPts >= 17 && ContractLevelChar() <= '4' && OppsOvercalled() && v.OwnFirst.Strain != v.OwnLast.Strain &&
        v.OwnLast.Level == '3' && v.LastSuitLen >= 4 && StopsOppSuit(true) && OppAgreedSuit() != 'b' && OppJumpBid() &&
        (HasVoid() || HasSingleton()) && RankAt(partnerSuit, 3) >= 8 && RankAt(SideFirstBidSuit(), 1) >= kQueen &&
        HoldsCard(theirSuit, 3)) {
        Auction.NewLevel = '6';
        c.Decided = true;
        Agree(c, v.OwnLast.Strain);
        c.MinPassF = false;
        return true;
    }
    if (v.AgreedStrain == 'b' && v.LongLen >= 6 && LongScore(v) >= 8 && v.LastSuitLen < 3 && Intervener == '0' &&
        ContractLevelChar() <= '2' && PartnerHoldsContract() && AdjPts >= 15 && IsOvercaller() && v.OwnLast.Strain < v.OwnFirst.Strain)
        return settle(v.LongLetter);
    if (v.AgreedStrain == 'b' && AdjPts >= 12 && IsOvercaller() &&
        (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain)) && v.OwnFirst.Strain != v.OwnLast.Strain &&
        v.OwnLast.Level >= '2' && v.LastSuitLen >= 3 && StopsOppSuit(true)) {
        settle(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        return true;
    }
    return false;
}

bool ReviewFirstPart(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided && ContractLevelChar() >= '2' && ByNone({PartnerLetter(), 'D'}) && v.LongLen < 6 && v.AgreedStrain == 'b' &&
        v.OppLastStrain != ' ' && AdjPts < 15 && PartnerIsPassedHand()) {
        c.ChoosePass();
        return true;
    }
    const bool oneSuitLevel = ContractLevelChar() == '1' && ContractStrain() != 't';
    if (c.Decided && c.Strain == 't' && oneSuitLevel && v.LongLen >= 6 && HasSingleton() &&
        SuitOfLength(1) == v.OwnLast.Strain && v.LongLen < 8 && IsMinorSuit(v.LongSuit) && !HasVoid()) {
        c.Strain = v.LongLetter;
        return true;
    }
    if (c.Decided && c.Strain == 't' && oneSuitLevel && v.LongLen >= 6 &&
        (HCP >= 13 || v.LongLen >= 8 || IsMajorSuit(v.LongSuit) || HasVoid())) {
        c.Strain = v.LongLetter;
        return true;
    }
    if (c.Decided && c.Strain != v.LongLetter && oneSuitLevel && v.LongLen == 5 && v.LongSuit == kClubs &&
        v.OwnFirst.Strain == 'd') {
        c.Strain = v.LongLetter;
        if (c.Strain != v.OwnLast.Strain) SetSideAgreedSuit('b');
        return true;
    }
    if (c.MinPassF && BidsOnRequestToStop(c)) return true;
    if (c.MinPassF || (c.Decided && c.Strain == 't' && ContractLevelChar() == '1' && ContractStrain() == 't' && v.LongLen < 6)) {
        c.ChoosePass();
        return true;
    }
    if (!c.Decided) return false;
    const i32 partnerSuit = LetterToSuit(v.OwnLast.Strain);
    if (v.AgreedStrain == 'b' && v.OppLastStrain != ' ' && c.Strain > v.OwnLast.Strain && ContractLevelChar() <= '2' &&
        Auction.Contract.By == v.OwnLast.By && v.OwnLast.Strain < v.OppLastStrain && BalancedOr5422() && StopsOppSuit(true)) {
        c.Strain = 't';
        return true;
    }
    const bool quietStoppers = v.OppLastStrain == ' ' && c.SuitsToStop == 2 && c.StoppersHeld == 2;
    const bool theirStopped = v.OppLastStrain != ' ' && c.Strain < 'h' && StopsOppSuit(true);
    if (v.AgreedStrain == 'b' && HCP >= 12 && HCP <= 14 && (quietStoppers || theirStopped) && c.Strain < v.OwnLast.Strain &&
        ContractLevelChar() == '1' && Auction.Contract.By == v.OwnLast.By && IsBalanced() && v.LongLen < 5) {
        c.Strain = 't';
        return true;
    }
    const TCallRec second = SideSecondBidNow();
    if (v.LongLen < 6 && c.Strain == v.OwnLast.Strain && v.OppLastStrain != ' ' && v.LastSuitLen >= 4 &&
        second.Level == '2' && ContractLevelChar() == '2' && OpponentsHoldUndoubled() && AdjPts >= 16) {
        SetSideAgreedSuit(c.Strain);
        return true;
    }
    if (OppMadeTakeoutDbl() && c.Strain < ContractStrain() && ContractLevelChar() >= '2') {
        c.ChoosePass();
        return true;
    }
    if (v.LongLen < 6 && c.Strain == 't' && HCP <= 14 && v.OppLastStrain != ' ' && HasFirmStopper(true) &&
        OppAgreedSuit() != 'b') {
        c.ChoosePass();
        return true;
    }
    if (ContractLevelChar() >= '4' && v.LongLen < 6 && c.Strain == v.AgreedStrain && v.AgreedStrain >= 'h' && v.OppLastStrain != ' ' &&
        AdjPts < 19 && SideJumpBid()) {
        c.ChoosePass();
        return true;
    }
    if (ContractLevelChar() >= '4' && ByNone({PartnerLetter(), 'D', 'Z'}) && v.LongLen < 6 && c.Strain == v.AgreedStrain &&
        v.AgreedStrain >= 'h' && v.OppLastStrain != ' ' && AdjPts < 19) {
        c.ChoosePass();
        return true;
    }
    const bool stopForNotrump = OppAgreedSuit() == 'b' ? StopsOppSuit(true) : HasFirmStopper(false);
    if (ContractLevelChar() == '2' && PartnerHoldsContract() && IsOvercaller() && c.Strain <= v.OwnLast.Strain && v.LastSuitLen < 3 &&
        stopForNotrump) {
        c.Strain = 't';
        return true;
    }
    if (ContractLevelChar() == '1' && c.Strain == 't' && v.LastSuitLen < 3 && OppMadeTakeoutDbl() && v.LongLen >= 6 &&
        RankAt(v.LongSuit, 2) >= kJack) {
        c.Strain = v.LongLetter;
        return true;
    }
    const WideChar doubleton = FirstDoubletonSuit();
    const bool weakDoubleton = doubleton != '0' ? RankIn(doubleton, 1) < kTen : HasSingleton();
    if (Prefs.Advanced && ContractLevelChar() == '1' && c.Strain == 't' && v.LastSuitLen == 3 && IsMajorSuit(CurSuit) &&
        RankAt(CurSuit, 1) >= kJack && weakDoubleton && !IsConvOn("ACOLF")) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    if (c.Strain == 'h' && HeartLen < 4 && v.OwnFirst.Strain < 'h' && ContractLevelChar() == '2' && ByNone({PartnerLetter(), 'D', 'Z'}) &&
        SpadeLen >= 4 && v.OppLastStrain != 's' && ContractStrain() >= v.OwnFirst.Strain) {
        c.Strain = 's';
        return true;
    }
    const bool shortInPartners = FirstDoubletonSuit() != '0' || SuitOfLength(1) == v.OwnLast.Strain;
    if (v.AgreedStrain == 'b' && ContractLevelChar() == '1' && Auction.Contract.By == v.OwnLast.By && v.OppLastStrain == ' ' &&
        c.Strain < v.OwnLast.Strain && IsMajorStrain(v.OwnLast.Strain) && IsFiveFour() && IsMajorSuit(v.LongSuit) &&
        v.LongLetter != v.OwnLast.Strain && c.StoppersHeld == 2 && c.SuitsToStop == 2 && !HasVoid() && shortInPartners &&
        RankAt(v.LongSuit, 2) < kJack && RankAt(v.LongSuit, 1) < kKing &&
        (!IsConvOn("ACOLF") || HCP == 15 || HCP == 16)) {
        c.Strain = 't';
        return true;
    }
    if (v.AgreedStrain == 'b' && PreemptBidder == PartnerLetter() && PartnerHoldsContract() && v.LastSuitLen >= 1 &&
        AdjPts < 17 && OppsOvercalled()) {
        c.ChoosePass();
        return true;
    }
    const bool heartStrength = ContractStrain() == 'h' && RankAt(kHearts, 2) >= kQueen && SpadeLen < 4;
    const bool spadeStrength = ContractStrain() == 's' && RankAt(kSpades, 2) >= kQueen && HeartLen < 4;
    if (Prefs.Advanced && v.AgreedStrain == 'b' && v.LastSuitLen == 3 && (heartStrength || spadeStrength) &&
        c.Strain <= 'd' && ContractLevelChar() == '1' && TotalPts < 17 && !IsBalanced() && !IsConvOn("ACOLF")) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    if (v.AgreedStrain == 'b' && HCP == 16 && v.OwnFirst.Strain < 'h' && v.OppLastStrain == ' ' && c.Strain == 't' &&
        IsMinorSuit(v.LongSuit) && !IsNot4333() && ContractLevelChar() == '1' && v.OwnLast.Strain < 'h' &&
        CountStoppedSuits(true) == 4 && IsConvOn("ACOLF")) {
        Auction.NewLevel = '2';
        MarkJumpShift(c.Strain);
        return true;
    }
    const bool newSuitAbove = v.AgreedStrain == 'b' && v.LastSuitLen < 4 && c.Strain > ContractStrain() &&
                              c.Strain > v.OwnFirst.Strain && ContractLevelChar() == '1' && ContractStrain() != 't';
    if (newSuitAbove && RankIn(c.Strain, 1) < kJack && HCP >= 12 && HCP <= 14 && v.LongLen < 5 && IsBalanced()) {
        c.Strain = 't';
        return true;
    }
    if (newSuitAbove && v.OwnFirst.Strain < 'h' && v.LongLen == 5 && RankAt(v.LongSuit, 3) >= kJack && TotalPts >= 15)
        return true;
    const bool openingFive = (v.OwnFirst.Strain == 'c' && ClubLen >= 5) || (v.OwnFirst.Strain == 'd' && DiamondLen >= 5);
    if (v.AgreedStrain == 'b' && v.LastSuitLen < 4 && openingFive && c.Strain > v.OwnFirst.Strain && ContractLevelChar() == '1' &&
        ContractStrain() != 't' && TotalPts < 17 && (IsNot5422() || HCP >= 14) &&
        !(v.OwnFirst.Strain == 'c' && v.OwnLast.Strain == 'd' && IsBalanced() && HCP < 15)) {
        c.Strain = v.OwnFirst.Strain;
        if (SideAgreedSuit() != 'b') SetSideAgreedSuit('b');
        return true;
    }
    if (v.AgreedStrain == 'b' && c.Strain > v.OwnFirst.Strain && c.Strain != v.OwnLast.Strain && ContractLevelChar() == '1' &&
        ContractStrain() != 't' && TotalPts < 17) {
        c.Decided = false;
        return true;
    }
    (void)partnerSuit;
    return false;
}

bool ReviewSecondPart(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec os = OppSecondBidNow();
    const i32 theirSuit = OppFirstBidSuit();
    const bool theirs = OpponentsHoldUndoubled();
    auto pass = [&c]() {
        c.ChoosePass();
        return true;
    };
    const bool minorLong = v.LongLen >= 5 && IsMinorSuit(v.LongSuit);
    if (v.AgreedStrain == 'b' && c.Strain == 't' && minorLong && ContractLevelChar() == '1' && ContractStrain() != 't' && HCP >= 12 &&
        HCP <= 15 && (v.LongSuit == kDiamonds || ClubLen >= 6 || IsConvOn("ACOLF")) &&
        !(HCP <= 14 && IsBalanced() && !IsConvOn("T12_14"))) {
        c.Strain = v.LongLetter;
        return true;
    }
    if (AdjPts < 13 && v.AgreedStrain < 'h' && v.LastSuitLen < 6 && theirs && PartnerIsPassedHand()) return pass();
    const bool ownOneTwo = v.OwnLast.Level == '2' && v.OwnFirst.Level == '1' && v.LastSuitLen < 6;
    if (ContractLevelChar() >= '3' && AdjPts < 15 && v.AgreedStrain != 'b' && ownOneTwo && theirs && PartnerIsPassedHand() &&
        IsOvercaller())
        return pass();
    if ((c.Strain == os.Strain || c.Strain == v.OppLastStrain) && AdjPts < 16 && v.AgreedStrain != 'b' && ownOneTwo &&
        theirs && IsOvercaller())
        return pass();
    const bool partnerDoubledOne = ContractLevelChar() == '1' && MadeByPartner(v.OwnLast) && v.LastSuitLen < 2 && v.LongLen >= 5 &&
                                   LongScore(v) >= 7 && v.LongLetter == v.OwnFirst.Strain && v.LongLetter < 'h' &&
                                   OppMadeTakeoutDbl();
    if (OppPenaltyDoubled() && ContractDoubled() && ContractStrain() == v.OwnLast.Strain && !partnerDoubledOne) return pass();
    if (v.AgreedStrain == 'b' && v.LongLen < 5 && c.Strain != v.OwnFirst.Strain && c.Strain < ContractStrain() && ContractLevelChar() == '2' &&
        theirs && AdjPts < 14 && v.OwnLast.Level == '2' && MadeByPartner(v.OwnLast) && v.OwnFirst.Level == '1' &&
        v.LastSuitLen >= 3 && SideOvercaller() == ' ' && OppAgreedSuit() > c.Strain && !HasVoid() && !HasSingleton()) {
        Agree(c, v.OwnLast.Strain);
        return true;
    }
    if (v.LongLen < 6 && IsMinorSuit(v.LongSuit) && v.OwnFirst.Strain < 'h' && v.LastSuitLen >= 3 && ContractLevelChar() <= '3' &&
        !ContractDoubled() && SideOvercaller() == ' ' && c.Strain >= 'h' && AdjPts >= 17 && AdjPts <= 21 &&
        v.OwnLast.Level == '2' && IsMajorStrain(v.OwnLast.Strain) && v.OwnLast.Strain != v.OppFirst.Strain &&
        !PartnerJumpShifted() && OppAgreedSuit() != 'b' && !HoldsCard(theirSuit, 2)) {
        Agree(c, v.OwnLast.Strain);
        Auction.NewLevel = '4';
        MarkSideJumpBid();
        return true;
    }
    const bool twoBelow = ContractLevelChar() == '2' && c.Strain < ContractStrain();
    if (c.Strain == v.LongLetter && v.LongLen >= 6 && twoBelow && theirs && AdjPts >= 15 && v.AgreedStrain == 'b' &&
        v.OwnLast.Level == '2' && v.OwnFirst.Level == '1' && v.LastSuitLen < 4 && OppsOvercalled() && OppAgreedSuit() != 'b') {
        if (HasFirmStopper(true)) return true;
        if (HandSuitLen(theirSuit) == 1 && RankAt(theirSuit, 1) == kAce) return true;
    }
    const bool partnersJackSecond = v.LastSuitLen == 3 && RankAt(CurSuit, 2) >= kJack;
    if ((ContractLevelChar() >= '3' || (twoBelow && !partnersJackSecond)) && AdjPts < 19 && v.AgreedStrain == 'b' &&
        v.OwnLast.Level == '2' && v.OwnFirst.Level == '1' && v.LastSuitLen < 4 && theirs && SideOvercaller() == ' ' &&
        OppAgreedSuit() > c.Strain)
        return pass();
    if (v.AgreedStrain != 'b' && v.OppLastStrain != ' ' && v.OwnLast.Level >= '3' && Auction.Contract.By != v.OwnLast.By &&
        v.OwnLast.Strain < v.OppLastStrain && AdjPts < 13 && PartnerIsPassedHand())
        return pass();
    if (v.AgreedStrain == 'b' && AdjPts >= 15 && v.OwnFirst.Strain < 'h' && v.OppLastStrain != ' ' &&
        c.Strain < v.OwnLast.Strain && minorLong && v.LongLetter != c.Strain && ContractLevelChar() == '1' &&
        Auction.Contract.By != v.OwnLast.By && !ContractDoubled() && OppsOvercalled() &&
        ((c.Strain == 'd' && DiamondLen < 5) || (c.Strain == 'c' && ClubLen < 5))) {
        c.Strain = v.LongLetter;
        return true;
    }
    if (v.AgreedStrain == 'b' && HCP < 14 && v.OppLastStrain != ' ' && c.Strain < v.OwnLast.Strain && ContractLevelChar() >= '2' &&
        !ContractDoubled() && minorLong && OppsOvercalled() && !HasVoid() && !StopsOppSuit(true))
        return pass();
    const bool quietOne = v.AgreedStrain == 'b' && ContractLevelChar() == '1' && Auction.Contract.By == v.OwnLast.By &&
                          v.OppLastStrain == ' ';
    if (quietOne && c.Strain < v.OwnLast.Strain && IsMajorStrain(v.OwnLast.Strain) && IsBalanced() && ClubLen == 4 &&
        DiamondLen == 4 && HCP < 15 && !PartnerIsPassedHand()) {
        c.Strain = 't';
        return true;
    }
    if (v.AgreedStrain == 'b' && HCP < 15 && c.Strain == v.OwnLast.Strain && c.Strain < ContractStrain() && v.OppLastStrain != ' ' &&
        v.LastSuitLen < 4 && ContractLevelChar() == '1' && !ContractDoubled() && ByNone({PartnerLetter(), BidLetter}) &&
        OppMadeTakeoutDbl() && PartnerIsPassedHand())
        return pass();
    if (quietOne && StrainLength(c.Strain, 0) <= v.FirstSuitLen && c.Strain < 'h' && IsMajorStrain(v.OwnLast.Strain) &&
        !IsNot5422() && IsMinorSuit(v.LongSuit) && v.LastSuitLen < 3 && HCP < 14 && !PartnerIsPassedHand()) {
        c.Strain = 't';
        return true;
    }
    if (v.AgreedStrain < 'h' && v.AgreedStrain < c.Strain && ContractLevelChar() == '2' && ContractStrain() != 't' &&
        Auction.Contract.By != v.OwnLast.By && !MadeByBidder(v.OwnLast) && v.OppLastStrain != ' ' &&
        v.OppLastStrain != v.OppFirst.Strain && v.LastSuitLen < 5 && HCP < 14 && !PartnerIsPassedHand() &&
        StopsOppSuit(true) && OppsOvercalled()) {
        c.Strain = 't';
        return true;
    }
    if (v.AgreedStrain == 'b' && HCP < 14 && v.OppLastStrain != ' ' && c.Strain < v.OwnLast.Strain && c.Strain < ContractStrain() &&
        ContractLevelChar() >= '2' && !ContractDoubled() && !PartnerHoldsContract() && minorLong && OppsOvercalled() && !HasVoid() &&
        StopsOppSuit(true))
        return pass();
    if (v.AgreedStrain == 'b' && HCP < 13 && v.OppLastStrain != ' ' && !MadeByBidder(v.OwnLast) && PartnerIsPassedHand() &&
        c.Strain > ContractStrain() && ContractLevelChar() >= '2' && PartnerHoldsContract() && OppsOvercalled() && v.LastSuitLen >= 3)
        return pass();
    if (v.AgreedStrain == 'b' && !MadeByBidder(v.OwnLast) && c.Strain == 't' && ContractLevelChar() >= '4') return pass();
    if (v.AgreedStrain != 'b' && !MadeByBidder(v.OwnLast) && c.Strain < 't' && ContractLevelChar() >= '3' && AdjPts < 15 && IsPassedHand() &&
        PartnerIsPassedHand() && IsOvercaller())
        return pass();
    if (v.AgreedStrain == 'b' && !MadeByBidder(v.OwnLast) && c.Strain < 't' && c.Strain < ContractStrain() && ContractLevelChar() >= '3' &&
        PartnerHoldsContract() && AdjPts < 15 && v.LastSuitLen >= 1 && v.OppFirst.By != ' ')
        return pass();
    if (v.AgreedStrain == 'b' && !MadeByBidder(v.OwnLast) && c.Strain < 't' && ContractLevelChar() >= '3' && !PartnerHoldsContract() &&
        AdjPts < 19 && v.LastSuitLen < 3 && OppAgreedSuit() != 'b' && HCP < 12)
        return pass();
    if (!MadeByBidder(v.OwnLast) && c.Strain < 't' && ContractLevelChar() == '2' && !PartnerHoldsContract() && ContractStrain() == OppAgreedSuit() &&
        AdjPts < 14 && v.LastSuitLen > 3 && OppAgreedSuit() != 'b' && v.AgreedStrain != 'b' &&
        v.AgreedStrain < OppAgreedSuit())
        return pass();
    if (!MadeByBidder(v.OwnLast) && c.Strain < 't' && ContractLevelChar() == '1' && ContractStrain() == 't' && PartnerHoldsContract() && HCP < 14 &&
        v.AgreedStrain == 'b' && PartnerIsPassedHand() && OppsOvercalled())
        return pass();
    if (!MadeByBidder(v.OwnLast) && c.Strain < 't' && ContractLevelChar() >= '2' && ContractStrain() < 't' && ByNone({PartnerLetter(), 'D'}) &&
        HCP < 13 && AdjPts < 16 && v.AgreedStrain == 'b' && !PartnerIsPassedHand() && OppsOvercalled() &&
        v.OwnLast.Level == '1' && !IsConvOn("NegDblF"))
        return pass();
    if (MadeByPartner(v.OwnLast) && c.Strain == v.OwnFirst.Strain && ContractLevelChar() == '2' && PartnerHoldsContract() && HCP < 12 &&
        AdjPts < 16 && v.AgreedStrain == 'b' && PartnerIsPassedHand() && OppsOvercalled() && v.LastSuitLen >= 3 &&
        v.FirstSuitLen < 6 && IsMajorSuit(CurSuit))
        return pass();
    return false;
}

} // namespace

void CompletionMinimumHandBlock(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided || !MadeByBidder(v.OwnFirst) || MadeByBidder(v.OwnLast) || TotalPts > 15) return;
    if (v.OwnLast.Strain == v.OppLastStrain || v.OwnLast.Strain == v.OppFirst.Strain) return;
    if (!(v.AgreedStrain == 'b' || !PartnerHoldsContract())) return;
    MinimumHandRebid(c.Decided, c.MinPassF, c.CallMadeF, c.Strain);
    if (c.CallMadeF) {
        c.Ended = true;
        return;
    }
    const bool minorRebid = c.Decided && c.Strain == v.OwnFirst.Strain && v.OwnFirst.Strain < 'h';
    if (!(minorRebid && MinorRebidReview(c))) {
        if (!ReviewFirstPart(c)) ReviewSecondPart(c);
    }
    if (PassChosenF && c.Decided && SideAgreedSuit() == c.Strain && c.Strain != v.OwnFirst.Strain) SetSideAgreedSuit('b');
}

} // namespace kestrix
