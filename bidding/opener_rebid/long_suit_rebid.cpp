// The rebid after a response that is not two-over-one with a long suit of
// seven or more cards and fewer than 19 points: the calls made at once, the
// level of the rebid and its strain.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool PartnerDoubled() { return Doubler == PartnerLetter(); }
bool PlayingStrengthLow() { return HalfPlayingTricks(true) <= (IsSideVul() ? 7 : 6); }
bool TheirContract()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != 'D' && by != 'Z';
}

// The call chosen in the first stage is made at once.
void ImmediateCall(RebidState& r)
{
    EnterBidStrain(r.Strain);
    if (PassChosenF) {
        r.PassAtOnce();
        return;
    }
    // A decision without a strain enters no bid and books nothing.
    if (IsSuitStrain(r.Strain) || r.Strain == 't') {
        FinishCall();
        SaveLastBid();
        StoreSideThirdBid();
    }
    r.CallMadeF = true;
    r.Ended = true;
}

// ---- Stage 1: rules whose call is made at once. True: the section ends
// (the call is made or the rebid passed), false: stage 2 follows.
bool FirstStage(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OwnFirst.Strain >= 'h' && TheirContract() && PartnerDoubled() && OppMadeTakeoutDbl() &&
        IsConvOn("ModernTkOutResponseF")) {
        const bool keepGoing = v.LongLetter == v.OwnFirst.Strain && v.OwnFirst.By == BidLetter && LongScore(v) >= 10 &&
                               v.OwnLast.By == 'Z';
        if (!keepGoing) {
            r.PassAtOnce();
            return true;
        }
    }
    const WideChar newFour = NewFourCardSuit();
    const WideChar longTwo = TwoSuiterLongSuit();
    if (!r.Decided && (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && newFour > ContractStrain())) && (longTwo == 'c' || longTwo == 'd') &&
        RankAt(v.LongSuit, 2) >= kTen && RankAt(v.LongSuit, 1) >= kKing && IsMajorStrain(newFour) &&
        PlayingStrengthLow()) {
        r.Bid(newFour, '3');
        if (ContractLevelChar() == '2' && ContractStrain() > newFour)
            SetSideCallFlag();
        else
            MarkJumpShift(newFour);
    }
    if (!r.Decided && v.OwnFirst.Level == '1' && v.LongLen <= 7 && v.OwnLast.Strain < 'h' && v.LosersX2 <= 10 &&
        TotalPts >= 13 && TotalPts <= 16 && ContractLevelChar() == '1' && LongScore(v) >= 10 && newFour > ContractStrain() &&
        newFour != 'b')
        r.BidNoLevel(newFour);
    if (!r.Decided && v.OwnFirst.Level == '1' && v.LosersX2 <= 10 && TotalPts >= 13 && TotalPts <= 16 &&
        ContractLevelChar() == '1' && LongScore(v) >= 10 && !PartnerDoubled())
        r.BidNoLevel(v.LongLetter);
    if (!r.Decided && v.OppFirst.By == ' ' && QuickTricks > 2 && CountNinesAndTens() > 2 &&
        IsMajorStrain(v.OwnLast.Strain) && v.OwnFirst.Level == '1' && IsMinorSuit(v.LongSuit) && v.LosersX2 <= 8 &&
        AdjPts >= 20 && v.LastSuitLen < 2 && ContractLevelChar() == '1' && LongScore(v) >= 10 && newFour > ContractStrain() &&
        newFour != 'b') {
        r.Bid(newFour, '2');
        MarkJumpShift(newFour);
        SetSideCallFlag();
        SetSideFlag(true);
    }
    if (!r.Decided && v.OwnFirst.Level == '1' &&
        (TotalPts >= 17 || (v.LongLen >= 6 && v.LosersX2 <= 10 && TotalPts >= 13) || (v.LosersX2 <= 8 && TotalPts >= 12)) &&
        ContractLevelChar() <= '2' && !(HCP <= 10 && LongScore(v) >= 10)) {
        bool found = false;
        ChooseFourCardSuitRebid(found, r.Decided, r.Strain);
        if (!r.Decided) return false;
    }
    if (!r.Decided && v.OppFirst.Level >= '3' && ContractLevelChar() < '5' && v.LastSuitLen >= 4 &&
        ((ContractLevelChar() == '3' && AdjPts >= 16 && v.OwnLast.Strain > v.OppLastStrain) || AdjPts >= 19)) {
        r.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
    }
    if (!r.Decided) return false;
    ImmediateCall(r);
    return true;
}

// ---- Stage 2: the level. True: the section ends here.
bool JumpTo3(RebidState& r, bool wanted)
{
    Auction.NewLevel = '3';
    MarkSideJumpBid();
    if (wanted) r.CallFlagWanted = true;
    return false;
}

bool SecondStage(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool theirAction = OppOvercaller() != ' ' || OppMadeTakeoutDbl();
    if (v.LongLen >= 8 && RankAt(v.LongSuit, 3) == kQueen && ContractLevelChar() < '4' && theirAction) {
        Auction.NewLevel = v.LongSuit == kDiamonds ? '5' : '4';
        return false;
    }
    if (ContractLevelChar() == '1' && v.LastSuitLen < 3 && AdjPts >= 16 && AdjPts <= 19 && v.OwnFirst.Strain <= 'd' && theirAction) {
        if (PartnerDoubled() && v.OwnLast.By == 'Z' && IsConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl()) {
            SetSideCallFlag();
            r.PassAtOnce();
            return true;
        }
        return JumpTo3(r, true);
    }
    if (ContractLevelChar() == '1' && v.LastSuitLen < 4 && AdjPts >= 22 && (HasVoid() || HasSingleton()) &&
        v.OwnFirst.Strain <= 'd' && v.OppLastStrain == ' ' && !OppMadeTakeoutDbl())
        return JumpTo3(r, true);
    if (ContractLevelChar() == '1' && v.OwnFirst.Strain >= 'h' && v.LastSuitLen < 4 && AdjPts >= 20 && OppOvercaller() == ' ' &&
        !OppMadeTakeoutDbl()) {
        bool preempted = false;
        PreemptiveBid(true, r.Strain, r.Decided, preempted);
        r.Decided = false;
        PreemptBidder = ' ';
        PreemptAlert = false;
        return false;
    }
    if (ContractLevelChar() == '1' && HCP == 14 && !HasVoid() && CountAces() == 2 && v.LongLen == 7 && IsMajorSuit(v.LongSuit) &&
        LongScore(v) == 11 && v.LastSuitLen < 4 && AdjPts == 19 && v.OppFirst.By == ' ') {
        Auction.NewLevel = '4';
        return false;
    }
    if (Prefs.Advanced && ContractLevelChar() <= '2' && v.LastSuitLen < 4 && AdjPts >= 18 && v.OppFirst.By == ' ' &&
        RankAt(v.LongSuit, 3) == kQueen && IsMinorSuit(v.LongSuit) && IsMajorStrain(v.OwnLast.Strain) &&
        LongScore(v) > 11 && HasSingleton() && !HasSingletonKQJ() && !HasVoid()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        StartAceAsk(r.Decided, r.Strain);
        MakeBid(r.Strain);
        SaveLastBid();
        StoreSideThirdBid();
        r.CallMadeF = true;
        r.Ended = true;
        return true;
    }
    // A weak minor-suit hand keeps the level the call under construction holds.
    if (ContractLevelChar() == '1' && v.LastSuitLen < 3 && HCP < 15 && v.OppFirst.By == ' ' && IsMinorSuit(v.LongSuit) &&
        v.LongLen <= 7 && !HasVoid())
        return false;
    if (ContractLevelChar() <= '2' && v.LastSuitLen < 4 && AdjPts >= 18 && !OppMadeTakeoutDbl()) {
        Auction.NewLevel = '3';
        if (ContractStrain() < v.LongLetter || ContractLevelChar() == '1') {
            MarkSideJumpBid();
            r.CallFlagWanted = true;
        }
        return false;
    }
    if (v.OppLastStrain != ' ' && ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain && v.LongLetter < 'h' &&
        v.OwnLast.Strain >= 'h' && !PartnerHoldsContract() && AdjPts >= 10 && v.OwnFirst.By == PartnerLetter() &&
        v.LastSuitLen >= 1 && v.LongLen <= 7 && v.OwnFirst.Strain == v.OwnLast.Strain) {
        r.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        EnterBidStrain(r.Strain);
        if (!PassChosenF) {
            FinishCall();
            SaveLastBid();
            StoreSideThirdBid();
        } else {
            // The bid the call maker refused leaves the seat to pass.
            PassBid();
            CountPass();
        }
        r.CallMadeF = true;
        r.Ended = true;
        return true;
    }
    if (v.OppLastStrain != ' ' && v.LongLen < 8 && v.OwnLast.Strain == 'b' && v.OwnLast.By != 'Z' &&
        !PartnerHoldsContract() && LongScore(v) < 11 && SideOpenedWeakTwo() && v.OwnFirst.By == PartnerLetter() &&
        ContractLevelChar() >= '3' && !SideFirstBidStrongTwo()) {
        r.PassAtOnce();
        return true;
    }
    if (v.OppLastStrain != ' ' && IsMajorStrain(v.LongLetter) && v.OwnLast.Strain < 'h' && v.OwnLast.By != 'Z' &&
        !PartnerHoldsContract() && LongScore(v) >= 10) {
        Auction.NewLevel = '4';
        return false;
    }
    const TCallRec second = SideSecondBidNow();
    if (ContractDoubled() && v.OwnLast.Strain == 'b' && ContractLevelChar() > '3' && Doubler == ' ' && OppPenaltyDoubled() &&
        SideOvercaller() == PartnerLetter() && second.Strain == DoubledContract.Strain &&
        DoubledContract.By == BidLetter) {
        r.PassAtOnce();
        return true;
    }
    if (ContractDoubled() && v.OwnLast.By == 'D' && HCP < 6 && Doubler == ' ' && PartnerPenaltyDoubled() &&
        second.Strain == DoubledContract.Strain) {
        r.PassAtOnce();
        return true;
    }
    Auction.NewLevel = '1';
    return false;
}

// ---- Stage 3: the strain. True: the section ends without the default.
bool ThirdStageFirstRules(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractDoubled() && v.OwnLast == DoubledContract && ContractLevelChar() > '2' && Doubler == ' ' && OppPenaltyDoubled() &&
        SideOvercaller() == ' ' && DoubledContract.By == PartnerLetter() && v.OwnFirst.Strain != v.OwnLast.Strain &&
        v.FirstSuitLen >= v.LastSuitLen) {
        r.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(v.OwnFirst.Strain);
        return true;
    }
    if (v.LongLen <= 7 && IsMinorSuit(v.LongSuit) && RankAt(v.LongSuit, 1) >= kJack && v.LastSuitLen >= 4 &&
        IsMajorStrain(v.OwnLast.Strain) && !ContractDoubled() && v.OwnLast.By != 'D' && AdjPts >= 13) {
        if (ContractLevelChar() >= '2') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        r.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        return true;
    }
    if (ContractStrain() == v.LongLetter && ContractLevelChar() > '2' && OpponentsHoldUndoubledOrRedoubled() && HCP < 6) {
        r.PassAtOnce();
        return true;
    }
    return false;
}

bool FirstShortIn(WideChar strain)
{
    if (HasSingleton()) return SuitOfLength(1) == strain;
    return HasVoid() && SuitOfLength(0) == strain;
}

void JumpTo(WideChar level)
{
    Auction.NewLevel = level;
    MarkSideJumpBid();
}

// The default strain and the rules that may change its level or strain.
void ThirdStageRefinements(RebidState& r)
{
    const RebidValues& v = r.V;
    r.Strain = v.LongLetter;
    const TCallRec& os = v.OppSecond;
    const bool noSecond = os.By == ' ';
    const bool undoubled = !ContractDoubled() && v.OwnLast.By != 'D';
    const i32 q = LongScore(v);
    const WideChar newFour = NewFourCardSuit();
    const WideChar by = Auction.Contract.By;
    const bool theirUndoubled = by != PartnerLetter() && by != 'D' && by != 'Z';
    if (OppMadeTakeoutDbl() && v.OwnLast.Strain == 't' && v.OwnFirst.Level == '1' && q >= 10 && TotalPts >= 15 &&
        !IsSideVul() && (noSecond || !HoldsCard(LetterToSuit(os.Strain), 2))) {
        if (ContractStrain() < v.LongLetter && ContractLevelChar() < '3') JumpTo('3');
        return;
    }
    if (v.LongLen >= 6 && ContractLevelChar() < '3' && IsMajorSuit(v.LongSuit) && q >= 9 && v.LastSuitLen < 3 &&
        v.OwnLast.Strain == 't' && undoubled && AdjPts >= 16 && OppMadeTakeoutDbl() && FirstShortIn(os.Strain)) {
        JumpTo('3');
        return;
    }
    if (v.LongLen < 8 && OpponentsHoldUndoubledOrRedoubled() && ContractLevelChar() == '3' && newFour > ContractStrain() && IsMajorStrain(newFour) &&
        RankAt(v.LongSuit, 2) >= kTen && RankAt(v.LongSuit, 1) >= kKing && PlayingStrengthLow()) {
        r.Strain = newFour;
        SetSideCallFlag();
        return;
    }
    if (v.LongLen < 8 && v.OwnFirst.Strain < 'h' && PartnerHoldsContract() && ContractLevelChar() == '2' && v.OppFirst.Strain == 's' &&
        v.OwnLast.Strain == 'h' && v.LastSuitLen >= 3 && AdjPts < 18 && IsConvOn("NegDblF")) {
        r.Strain = 'h';
        SetSideAgreedSuit('h');
        return;
    }
    if (ContractDoubled() && ContractLevelChar() >= '3' && v.OwnFirst.By == PartnerLetter() && v.OwnLast.Strain == 'b' &&
        OppPenaltyDoubled()) {
        r.PassAtOnce();
        return;
    }
    if (ContractLevelChar() == '1' && IsMajorSuit(v.LongSuit) && q >= 9 && v.LastSuitLen < 3 && v.OwnLast.Strain != 't' &&
        undoubled && AdjPts >= 16 && SideOvercaller() == PartnerLetter() && noSecond && FirstShortIn(v.OppFirst.Strain)) {
        JumpTo('3');
        return;
    }
    if (ContractLevelChar() == '2' && IsMajorSuit(v.LongSuit) && q >= 10 && v.LastSuitLen < 3 && v.OwnLast.Strain != 't' &&
        undoubled && AdjPts >= 16 && SideOvercaller() == BidLetter && noSecond && (HasSingleton() || HasVoid()) &&
        StopsOppSuit(true) && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo()) {
        JumpTo('4');
        return;
    }
    if (ContractLevelChar() == '1' && q >= 11 && v.LastSuitLen <= 3 && v.OwnLast.Strain != 't' && undoubled && AdjPts >= 16 &&
        OppOvercaller() != ' ' && noSecond && HasVoid()) {
        JumpTo('3');
        return;
    }
    if (ContractLevelChar() == '1' && q >= 11 && v.LastSuitLen <= 2 && v.OwnLast.By == 'Z' && AdjPts >= 16 &&
        OppMadeTakeoutDbl() && !noSecond) {
        JumpTo('3');
        return;
    }
    if ((ContractLevelChar() == '1' || (ContractLevelChar() == '2' && theirUndoubled && ContractStrain() < v.LongLetter)) && q >= 10 &&
        AdjPts >= 16 && OppOvercaller() != ' ' && noSecond && !HoldsCard(OppFirstBidSuit(), 2) &&
        !IsConvOn("Forcing1NTF")) {
        JumpTo('3');
        return;
    }
    if (ContractLevelChar() >= '3' && theirUndoubled && ContractStrain() > v.LongLetter && q < 11 && AdjPts < 19 &&
        OppOvercaller() != ' ' && OppAgreedSuit() != 'b' && v.OwnLast.Level == '1' && v.OwnLast.Strain == 't') {
        r.PassAtOnce();
        return;
    }
    const WideChar sb = SplinterBid.Bidder;
    if (sb != ' ' && sb != BidLetter && sb != PartnerLetter() && SplinterBid.Strain == v.LongLetter) {
        r.PassAtOnce();
        return;
    }
    if ((ContractLevelChar() == '4' || (ContractLevelChar() == '5' && ContractStrain() < v.LongLetter)) && theirUndoubled && q >= 10 &&
        AdjPts >= 18 && OppOvercaller() != ' ' && OppAgreedSuit() != 'b' && v.OwnLast.Strain < 't' &&
        v.OwnLast.Level > '1') {
        Auction.NewLevel = '5';
        return;
    }
    const bool shape = (HasSingleton() && TwoOrMoreSingletons()) || HasVoid() || TwoOrMoreVoids();
    if (OppAgreedSuit() != 'b' && v.LongLen >= 8 && by != PartnerLetter() && by != 'D' && ContractLevelChar() < '3' && q >= 12 &&
        AdjPts > 19 && OppOvercaller() != ' ' && v.OwnLast.Strain != 't' && shape) {
        Auction.NewLevel = '1';
        r.Strain = OppAgreedSuit();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
    }
}

} // namespace

void LongSuitOfSevenOrMore(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts >= 19 || v.AgreedStrain != 'b' || v.LongLen < 7 || v.OwnLast.Strain == v.LongLetter) return;
    if (RankAt(v.LongSuit, 2) < kTen) return;
    if (FirstStage(r)) return;
    if (SecondStage(r)) return;
    if (ThirdStageFirstRules(r)) return;
    ThirdStageRefinements(r);
    if (r.Ended) return;
    r.Decided = true;
}

} // namespace kestrix
