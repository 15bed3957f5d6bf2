// The completion of the rebid after a response that is not two-over-one:
// its entry, and the first sections: the opponents' weak jump overcall, the
// overcalling side, partner's second suit after his overcall, and the
// notrump and suit rebids after a response or an overcall.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace completion_terms;

namespace {

// ---- An opponent's weak jump overcall.
bool WeakJumpOvercallRules(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar own = v.OwnLast.Strain;
    if (own >= 'h' && own != v.OppFirst.Strain && v.LastSuitLen >= 3 && !PartnerPenaltyDoubled() &&
        (ContractLevelChar() < '4' || AdjPts >= 10)) {
        c.Bid(own, '1');
        SetSideAgreedSuit(c.Strain);
        return true;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (!IsGameReached() && own != 'b' && IsMajorStrain(newSuit) && newSuit != v.OwnFirst.Strain &&
        newSuit != v.OppLastStrain && MadeByBidder(v.OwnFirst)) {
        c.Bid(newSuit, '1');
        return true;
    }
    if (ContractLevelChar() <= '3' && c.StoppersHeld == 2 && c.SuitsToStop == 2 && own != 'b' && IsBalanced() &&
        StopsOppSuit(true) && (ContractLevelChar() < '3' || HCP >= 15)) {
        c.Bid('t', '1');
        return true;
    }
    if (own == v.OppLastStrain && !IsGameReached() && v.OwnLast.By == v.OwnFirst.By && v.FirstSuitLen >= 4 &&
        IsConvOn("ACOLF")) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        LevelFixedF = true;
        return true;
    }
    const bool strength = own == v.OppLastStrain || HCP >= 15 ||
                          (TotalPts >= 15 && v.OwnLast.Level >= '3' && SideOvercaller() == ' ');
    if (strength && !PartnerPenaltyDoubled() && !IsGameReached() && newSuit != 'b') {
        c.Bid(TopOfEqualLongSuits() != '0' ? OtherFiveCardSuit() : newSuit, '1');
        if (own == v.OppLastStrain && PartnerHoldsContract()) LevelFixedF = true;
        return true;
    }
    if (v.OppLastStrain != ' ' &&
        (v.FirstSuitLen >= 5 || (v.FirstSuitLen == 4 && v.OwnFirst.Strain > 'c') ||
         (v.FirstSuitLen == 4 && IsConvOn("ACOLF"))) &&
        ContractStrain() > v.OwnFirst.Strain && MadeByPartner(v.OwnFirst) && PartnerHoldsContract() && ContractLevelChar() == '2' &&
        AdjPts >= 10) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        LevelFixedF = true;
        return true;
    }
    const bool passedLongSuit = v.OppLastStrain != ' ' && !IsGameReached() && v.LongSuit != 0 &&
                                v.LongLetter != v.OppLastStrain && own == 'b' && MadeByPartner(v.OwnFirst);
    if (passedLongSuit && v.OwnFirst.Strain >= 'h' && v.LongLetter < v.OwnFirst.Strain && v.FirstSuitLen >= 4 &&
        LongScore(v) < 10) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        return true;
    }
    if (passedLongSuit && (v.FirstSuitLen < 4 || HCP < 16)) {
        c.ChoosePass();
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OppFirst.Level >= '2' && OppOvercaller() != ' ' && !IsGameReached() &&
        v.LongSuit != 0 && v.LongLen <= 6 && ContractLevelChar() <= '3' && v.LongLetter != v.OppLastStrain && own != 'b' &&
        own < v.OppLastStrain && v.LastSuitLen < 3 && MadeByBidder(v.OwnFirst) && HCP < 14) {
        c.ChoosePass();
        return true;
    }
    if (v.LongLen <= 6 && !HasVoid() && HCP >= 13 && OppOvercaller() != ' ' && v.OppSecond.By == ' ' &&
        !HasSingleton() && own < 'h' && v.OwnFirst.Strain < 'h' && ContractLevelChar() == '3' && PartnerHoldsContract() &&
        StopsOppSuit(true)) {
        c.Bid('t', '1');
        return true;
    }
    if (v.LongLen <= 6 && ContractLevelChar() <= '3' && StopsOppSuit(true) && (ContractLevelChar() < '3' || HCP >= 15)) {
        c.Bid('t', '1');
        return true;
    }
    return false;
}

void AfterWeakJumpOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar wj = WeakJumpOvercaller;
    if (v.AgreedStrain != 'b' || c.Decided || ContractLevelChar() > '4' || !IsEnemyConvOn("weak_OvercallF")) return;
    if (wj == ' ' || wj == BidLetter || wj == PartnerLetter()) return;
    WeakJumpOvercallRules(c);
}

// ---- The overcalling side and the answer to an overcall.
void OvercallingSideRules(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar own = v.OwnLast.Strain;
    if (!c.Decided && OppOpenedWeakTwo() && SideOvercaller() == BidLetter && v.LastSuitLen < 4 &&
        v.FirstSuitLen >= 6 && (v.LastSuitLen <= 0 || (v.LongLen >= 7 && LongScore(v) >= 10)))
        c.Bid(v.OwnFirst.Strain, '1');
    if (!c.Decided && v.OwnLast.By != 'D' && !IsGameReached() && v.AgreedStrain == 'b' && OppOvercaller() != ' ' &&
        v.OppFirst.Level >= '2' && v.OwnLast.Level >= '2' && own >= 'h' && AdjPts >= 15) {
        Auction.NewLevel = '1';
        if (TotalPts >= 14 && BalancedOr5422() && v.LastSuitLen < 3 && ContractLevelChar() <= '3' && StopsOppSuit(false) &&
            CountStoppedSuits(false) >= 3) {
            c.BidNoLevel('t');
        } else if (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && IsMajorStrain(own) && !IsConvOn("ACOLF"))) {
            if ((ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < own)) && OppAgreedSuit() != 'b') {
                Auction.NewLevel = '4';
                MarkSideJumpBid();
            }
            c.BidNoLevel(own);
            SetSideAgreedSuit(c.Strain);
        }
    }
    if (!c.Decided && SideOvercaller() == BidLetter && v.LastSuitLen >= 4 && v.OwnLast.Level == '3' && own >= 'h' &&
        v.AgreedStrain == 'b' && AdjPts >= 16 && !MadeByBidder(v.OwnLast) &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < own))) {
        c.Bid(own, '1');
        SetSideAgreedSuit(c.Strain);
    }
    if (!c.Decided && TotalPts <= 15 && !MadeByBidder(v.OwnLast) && v.OppFirst.Strain == 't' && OppPenaltyDoubled() &&
        own != v.OppLastStrain)
        c.ChoosePass();
    if (!c.Decided && v.LastSuitLen >= 4 && v.OwnFirst.Level == '1' && own >= 'h' && v.AgreedStrain == 'b' &&
        AdjPts >= 15 && !PartnerHoldsContract() && ContractStrain() < own && v.OppFirst.Level == '3') {
        c.Bid(own, '1');
        SetSideAgreedSuit(c.Strain);
    }
}

// ---- Partner overcalled and bid a second suit.
bool PreferenceAfterTheirBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar by = Auction.Contract.By;
    const bool theirs = by != PartnerLetter() && by != BidLetter;
    if (ContractLevelChar() <= '3' && v.AgreedStrain == 'b' && AdjPts >= 6 && v.LastSuitLen >= 4 && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Strain > ContractStrain() && theirs && by != 'D') {
        c.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(c.Strain);
        LevelFixedF = true;
        return true;
    }
    if (ContractLevelChar() <= '3' && v.AgreedStrain == 'b' && AdjPts >= 6 && v.OwnLast.Strain < v.OwnFirst.Strain &&
        ContractStrain() < v.OwnFirst.Strain && theirs && by != 'Z' && MadeByPartner(v.OwnFirst) &&
        v.FirstSuitLen >= v.LastSuitLen) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        LevelFixedF = true;
        return true;
    }
    c.ChoosePass();
    return true;
}

bool StopperForNotrump(const RebidValues& v)
{
    if (StopsOppSuit(true)) {
        const i32 suit = OppFirstBidSuit();
        if ((RankAt(suit, 2) >= kJack && HoldsCard(suit, 3)) || OppAgreedSuit() == 'b') return true;
    }
    (void)v;
    return HasFirmStopper(true);
}

bool PreferenceAfterTheirPass(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool otherSuit = v.OwnFirst.Strain != v.OppFirst.Strain;
    if (otherSuit && v.FirstSuitLen >= v.LastSuitLen && !(ContractLevelChar() >= '3' && ContractDoubled() && OppPenaltyDoubled())) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        return true;
    }
    if (otherSuit && v.FirstSuitLen + 1 >= v.LastSuitLen && ContractLevelChar() <= '3' && !ContractDoubled() &&
        v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain < 'h') {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        return true;
    }
    if (otherSuit && ContractLevelChar() == '3' && v.OwnFirst.Strain >= 'h' && v.FirstSuitLen < 3 && v.LastSuitLen >= 5 &&
        AdjPts >= 13 && OppAgreedSuit() >= 'h' && HasFirmStopper(true) && !HasVoid() && !HasSingleton() &&
        !IsConvOn("MichaelsCueBF")) {
        c.BidNoLevel('t');
        return true;
    }
    c.ChoosePass();
    return true;
}

void PartnersSecondSuitAfterOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided || MadeByBidder(v.OwnLast) || v.OwnLast.By != v.OwnFirst.By || SideOvercaller() != PartnerLetter())
        return;
    if (v.OwnLast.Strain == v.OppLastStrain || v.OwnLast.Strain == v.OwnFirst.Strain) return;
    const i32 partnersSuit = LetterToSuit(v.OwnFirst.Strain);
    const bool goodThree = RankAt(partnersSuit, 1) >= kQueen ||
                           (RankAt(partnersSuit, 1) == kJack && RankAt(partnersSuit, 2) == kTen);
    if (IsPassedHand() && !RhoHasPassed() && ContractLevelChar() == '2' && ContractStrain() < v.OwnFirst.Strain && v.FirstSuitLen == 3 &&
        goodThree && AdjPts >= 7) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        return;
    }
    if (IsPassedHand() && !RhoHasPassed()) {
        PreferenceAfterTheirBid(c);
        return;
    }
    if (HCP >= 9 && IsPassedHand() && v.OwnFirst.Level == '2' && v.AgreedStrain == 'b' && v.LastSuitLen < 4 &&
        v.FirstSuitLen < 4 && v.OwnFirst.Strain < 'h' && v.LongLen < 5 && IsBalanced() && ContractLevelChar() <= '3' &&
        RhoIsPassedHand() && RhoHasPassed() && StopperForNotrump(v)) {
        c.BidNoLevel('t');
        LevelFixedF = true;
        return;
    }
    if (IsPassedHand() && RhoHasPassed()) PreferenceAfterTheirPass(c);
}

// ---- Notrump and suit rebids after partner's response or their overcall.
void NotrumpAndSuitRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar own = v.OwnLast.Strain;
    if (!c.Decided && HCP >= 14 && v.LastSuitLen < 3 && v.OppFirst.By == ' ' && PartnerHoldsContract() &&
        v.AgreedStrain == 'b' && PartnerIsPassedHand() &&
        ((IsBalanced() && SpadeLen <= 3 && HeartLen <= 3) || (!IsNot5422() && SpadeLen <= 2 && HeartLen <= 2)) &&
        ContractLevelChar() == '1' && ContractStrain() != 't' && CountStoppedSuits(true) >= 2)
        c.BidNoLevel('t');
    const bool partnerOvercallRebid = v.OppFirst.By != ' ' && RhoHasPassed() && own != v.OppLastStrain &&
                                      v.AgreedStrain == 'b' && SideOvercaller() != ' ';
    if (!c.Decided && HCP >= 13 && partnerOvercallRebid && own == 't' && ContractLevelChar() == '1' && PartnerIsPassedHand() &&
        v.LongLen < 5 && IsBalanced() && HasFirmStopper(true))
        c.BidNoLevel('t');
    if (!c.Decided && HCP <= 14 && partnerOvercallRebid &&
        !(v.LastSuitLen >= 4 && own >= 'h' && ContractLevelChar() == '1') && PartnerIsPassedHand() && v.LongLen < 6)
        c.ChoosePass();
    if (!c.Decided && v.LastSuitLen < 4 && v.OwnFirst.Strain <= 'd' && v.AgreedStrain == 'b' && c.SuitsToStop == 2 &&
        c.StoppersHeld == 2 && v.OppFirst.By != ' ' && !PartnerHoldsContract() && ContractLevelChar() == '1' &&
        StopsOppSuit(true) && own != v.OppLastStrain && !MadeByBidder(v.OwnLast) && LhoIsPassedHand() && IsBalanced())
        c.BidNoLevel('t');
    const WideChar other = OtherFiveCardSuit();
    if (!c.Decided && v.LastSuitLen < 4 && TotalPts >= 13 && other != 'b' && !MadeByBidder(v.OwnLast) &&
        own != v.OppLastStrain && (v.AgreedStrain == 'b' || !PartnerHoldsContract()) && TwoSuiterLongSuit() != '0' &&
        (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && other > ContractStrain())))
        c.BidNoLevel(other);
    const bool belowOwn = ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < own);
    if (!c.Decided && v.AgreedStrain == 'b' &&
        !(v.OwnLast.By == 'D' && PartnerPenaltyDoubled() && MadeByBidder(v.OwnFirst) && v.OwnFirst.Strain == ' ') &&
        belowOwn && AdjPts >= 12 && !MadeByBidder(v.OwnLast) && own != v.OppLastStrain && v.LastSuitLen >= 4 &&
        own > v.OwnFirst.Strain &&
        !(PartnerIsPassedHand() && ContractLevelChar() >= '3' && v.LastSuitLen < 5 && AdjPts < 19)) {
        c.BidNoLevel(own);
        SetSideAgreedSuit(c.Strain);
        const i32 theirSuit = LetterToSuit(OppAgreedSuit());
        if (AdjPts >= 19 && HCP >= 16 && belowOwn && OppAgreedSuit() != 'b' && !HoldsCard(theirSuit, 2)) {
            c.Strain = v.OppLastStrain;
            SetSideCallFlag();
            SetSideFlag(true);
        } else if (AdjPts >= 16 && HCP > 12 && ContractLevelChar() == '2' && ContractStrain() < own) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    }
    if (!c.Decided && v.OppLastStrain != ' ' && v.OppLastStrain != 't' && v.OppLastStrain != v.OwnFirst.Strain &&
        own == 'b' && MadeByPartner(v.OwnFirst) && HCP >= 13 && ContractLevelChar() <= '2' &&
        !HoldsCard(LetterToSuit(v.OwnFirst.Strain), 3)) {
        c.Strain = v.OppLastStrain;
        if (ContractLevelChar() == '1') {
            Auction.NewLevel = '2';
            MarkJumpShift(c.Strain);
            JumpShiftAlert = false;
        }
        c.Decided = true;
        c.CallFlagWanted = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideFlag(true);
    }
    TCallRec ownSecond;
    SideSecondBid(ownSecond);
    const WideChar fourCard = NewFourCardSuit();
    if (!c.Decided && v.AgreedStrain != 'b' && AdjPts < 18 && !IsGameReached() && !RhoHasPassed() && ContractLevelChar() > '2' &&
        !MadeByBidder(v.OwnLast) && IsConvOn("LmtRF") && ownSecond.Strain == v.OppFirst.Strain &&
        v.OppLastStrain != ' ' && v.OppLastStrain != v.OppFirst.Strain && fourCard != 'b' &&
        fourCard < v.OppLastStrain && (AdjPts >= 15 || (ContractLevelChar() == '3' && v.AgreedStrain > ContractStrain()))) {
        if (AdjPts >= 15 && RankIn(v.AgreedStrain, 2) >= kTen) Auction.NewLevel = '4';
        c.BidNoLevel(v.AgreedStrain);
    }
    if (!c.Decided && AdjPts >= 15 && v.OppFirst.Level >= '3' && v.OwnLast.Level == '3' && v.AgreedStrain != 'b' &&
        !RhoHasPassed() && v.AgreedStrain > ContractStrain())
        c.BidNoLevel(v.AgreedStrain);
    if (!c.Decided && (ContractLevelChar() == '3' || ContractLevelChar() == '4') && MadeByBidder(v.OwnFirst) && AdjPts >= 14 &&
        MadeByPartner(v.OwnLast) && own != v.OppLastStrain && own != v.OwnFirst.Strain && own != 't' &&
        v.AgreedStrain == 'b' && !PartnerHoldsContract() && SideOvercaller() == BidLetter && v.LastSuitLen >= 4 &&
        !(ContractDoubled() && OppPenaltyDoubled()) &&
        !(v.OwnFirst.Level == '1' && v.OwnFirst.Strain == 't' && PartnerIsPassedHand())) {
        c.Strain = own;
        if (AdjPts >= 17) {
            if (v.LastSuitLen >= 5 || AdjPts >= 20) {
                Auction.NewLevel = '5';
            } else {
                Auction.NewLevel = '4';
                if (v.OwnLast.Level == '2' && ContractStrain() < own) MarkSideJumpBid();
            }
        }
        SetSideAgreedSuit(c.Strain);
        c.Decided = true;
    }
    if (!c.Decided && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && MadeByBidder(v.OwnFirst) && !MadeByBidder(v.OwnLast) &&
        own != v.OppLastStrain && own > v.OppLastStrain && !PartnerHoldsContract() && AdjPts >= 13 &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(v.LastSuitNum, 2) >= kQueen)) && !PartnerIsPassedHand()) {
        c.BidNoLevel(own);
        SetSideAgreedSuit(c.Strain);
    }
}

} // namespace

void CompletionCompetitiveSections(RebidState& c)
{
    AfterWeakJumpOvercall(c);
    OvercallingSideRules(c);
    PartnersSecondSuitAfterOvercall(c);
    NotrumpAndSuitRebids(c);
}

void NonTwoOverOneCompletion(i32 suitsToStop, i32 stoppersHeld, bool& callFlagWanted, bool& decided, WideChar& strain)
{
    bool callMade = false;
    RebidState c(suitsToStop, stoppersHeld, decided, callMade, strain);
    c.CallFlagWanted = callFlagWanted;
    c.MinPassF = false;
    LoadRebidValues(c.V);
    using Section = void (*)(RebidState&);
    static constexpr Section kSections[] = {
        CompletionCompetitiveSections,         CompletionCompetitiveRebids,     CompletionMinimumHandBlock,
        CompletionMajorsAndSlamMoves,          CompletionCueBidsNotrumpAndLongSuits,
        CompletionAgreedSuitsAndRaises,        CompletionPreferencesAndRaises,  CompletionAfterTheirOvercall,
        CompletionLastCompetitiveRules,
    };
    for (Section section : kSections) {
        section(c);
        if (c.Ended || c.CallMadeF) {
            callFlagWanted = c.CallFlagWanted;
            return;
        }
    }
    callFlagWanted = c.CallFlagWanted;
    CompletionClosingCall(c);
}

} // namespace kestrix
