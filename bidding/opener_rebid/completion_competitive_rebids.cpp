// The completion's rules for the opener who rebids after the opponents bid
// over partner, when a strain is agreed and they compete, after partner's
// three-level bid over their overcall, the minimum or special rebids, and
// partner's new suit at the three level, doubles and redoubles.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/not_two_over_one.h"

namespace kestrix {

using namespace completion_terms;

// The penalty double: the side's second bid then records the doubled
// contract, and the rule set returns at once.
void PenaltyDoubleSequence(RebidState& c)
{
    MarkPenaltyDbl();
    c.Decided = true;
    MakeDoubleCall();
    if (CallFlags[0]) {
        FinishCall();
        SaveLastBid();
        TCallRec contract = Auction.Contract;
        StoreSideSecondBid(contract);
    }
    c.CallMadeF = true;
    c.Ended = true;
}

namespace {

bool OpenedButNotLast(const RebidValues& v) { return MadeByBidder(v.OwnFirst) && !MadeByBidder(v.OwnLast); }

void Agree(RebidState& c, WideChar s)
{
    c.BidNoLevel(s);
    SetSideAgreedSuit(s);
}

bool LongSixAtThree(const RebidValues& v) { return v.OwnLast.Level == '3' && ContractLevelChar() == '3' && AdjPts >= 13 && v.LongLen >= 6; }

// ---- The opener rebids after the opponents bid over partner.
void OpenerOverTheirBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool base = OpenedButNotLast(v) && v.OwnLast.Strain != v.OppLastStrain && v.AgreedStrain == 'b' && !PartnerHoldsContract();
    if (StillUndecided(c) && base && ContractLevelChar() == '3' && AdjPts >= 16 && v.OwnLast.Strain == v.OppFirst.Strain && v.LongLen >= 6 &&
        RankAt(v.LongSuit, 2) >= kJack && IsOvercaller() && ContractStrain() < v.LongLetter)
        c.BidNoLevel(v.LongLetter);
    if (StillUndecided(c) && base && ContractLevelChar() == '3' && v.LastSuitLen < 3 && v.OwnLast.Level == '1' && v.OppFirst.Level == '3' &&
        AdjPts >= 16 && v.LongLen >= 6)
        c.BidNoLevel(v.LongLetter);
    if (StillUndecided(c) && base && v.OppFirst.Level == '1' && ContractLevelChar() >= '3' && HCP >= 11 && v.OwnLast.Strain != 'b' &&
        v.LastSuitLen < 3 && !LongSixAtThree(v) && (ContractLevelChar() <= '3' || OppAgreedSuit() == 'b' || HasFirmStopper(true)) &&
        HasLengthInContractStrain() && HasGoodHoldingInBidSuit()) {
        PenaltyDoubleSequence(c);
        return;
    }
    const i32 theirSuit = OppFirstBidSuit();
    const bool shortThere = HandSuitLen(theirSuit) == 0 || (HandSuitLen(theirSuit) == 1 && !HasSingletonKQJ());
    if (StillUndecided(c) && base && ContractLevelChar() <= '3' && v.OwnLast.Level == '2' && TotalPts >= 14 && v.LastSuitLen < 3 &&
        v.LongLen >= 6 && LongScore(v) >= 9 && OppsOvercalled() && OppAgreedSuit() != 'b' && IsSuit(theirSuit) && shortThere)
        c.BidNoLevel(v.OwnFirst.Strain);
    const WideChar newFour = NewFourCardSuit();
    if (StillUndecided(c) && ContractLevelChar() <= '3' && MadeByBidder(v.OwnFirst) && AdjPts > 15 && v.OwnLast.By == 'Z' && v.AgreedStrain == 'b' &&
        !PartnerHoldsContract() && v.LongLen < 6 && v.OppLastStrain != ' ' && v.OppLastStrain != v.OppFirst.Strain &&
        !HoldsCard(LetterToSuit(v.OppLastStrain), 2) && newFour != 'b' && newFour > v.OppLastStrain &&
        (!IsSideVul() || IsOppVul()))
        c.BidNoLevel(newFour);
    if (StillUndecided(c) && base && ContractLevelChar() >= '3' && TotalPts <= 15 && v.LastSuitLen < 3 && !LongSixAtThree(v)) c.ChoosePass();
    if (StillUndecided(c) && OpenedButNotLast(v) && v.LastSuitLen >= 4 && AdjPts >= 13 && v.OwnLast.Strain != v.OppLastStrain &&
        v.AgreedStrain == 'b' && PartnerHoldsContract() && ContractLevelChar() == '3' && v.OppFirst.Level == '3' &&
        v.OppFirst.Strain < v.OwnLast.Strain && OppsOvercalled())
        Agree(c, v.OwnLast.Strain);
}

// ---- A strain is agreed and the opponents compete.
void AgreedStrainInCompetition(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!StillUndecided(c) || !OpenedButNotLast(v) || TotalPts > 15 || AdjPts < 16 || v.OwnLast.Strain == v.OppLastStrain) return;
    if (v.AgreedStrain == 'b' || PartnerHoldsContract() || SideOvercaller() != ' ') return;
    if (!(ContractLevelChar() == '2' || (ContractLevelChar() == '3' && v.AgreedStrain > ContractStrain()))) return;
    const bool theyBid = v.OppLastStrain != ' ';
    if (theyBid && v.OppFirst.Level >= '3' && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
        PenaltyDoubleSequence(c);
        return;
    }
    if (theyBid && ContractLevelChar() == '3' && v.OppFirst.Level == '3' && AdjPts < 17 && !StopsOppSuit(true)) {
        c.ChoosePass();
        return;
    }
    if (theyBid && v.OppFirst.Level == '1' && AdjPts < 17 && OppAgreedSuit() != 'b' && !HasFirmStopper(true)) {
        c.ChoosePass();
        return;
    }
    if (OppsOvercalled() && ContractLevelChar() == '3' && v.OppFirst.Level == '3' && AdjPts >= 18 && OppAgreedSuit() == 'b' &&
        !HoldsCard(OppFirstBidSuit(), 2) && AceControlCueBid() > v.OppLastStrain) {
        c.BidNoLevel(AceControlCueBid());
        MarkSideCueBid();
        return;
    }
    TCallRec second;
    SideSecondBid(second);
    if (theyBid && ContractLevelChar() == '3' && v.OwnLast.By == ' ' && OppMadeTakeoutDbl() && HCP < 14 && second.Level == '2' &&
        second.Strain == v.AgreedStrain) {
        c.ChoosePass();
        return;
    }
    c.BidNoLevel(v.AgreedStrain);
    if (ContractLevelChar() < '3' && AdjPts >= 18 && OppAgreedSuit() != 'b' && HoldsCard(OppFirstBidSuit(), 4) &&
        !(v.AgreedStrain < 'h' && AdjPts == 18 && PartnerIsPassedHand())) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
}

// ---- Partner bid at the three level over the opponents' overcall.
void PartnersThreeLevelBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool base = OpenedButNotLast(v) && v.OwnLast.Strain != v.OppLastStrain && v.AgreedStrain == 'b' && PartnerHoldsContract() &&
                      ContractLevelChar() == '3' && v.OppFirst.Level == '3';
    if (StillUndecided(c) && base && v.LastSuitLen >= 3 && v.OwnFirst.Strain < 'h' && AdjPts >= 13 && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Level == '3' && OppJumpShifted() && OppsOvercalled() && IsEnemyConvOn("int_OvercallF"))
        Agree(c, v.OwnLast.Strain);
    if (StillUndecided(c) && base && v.LastSuitLen >= 3 && AdjPts >= 14 && v.OwnLast.Strain >= 'h' && v.OwnLast.Level == '3' &&
        SideOvercaller() == ' ')
        Agree(c, v.OwnLast.Strain);
    const bool partnersCall = (v.OwnLast.Level >= '3' && PartnerHoldsContract()) ||
                              (v.OwnFirst.By == PartnerLetter() && v.OwnLast.Strain == 'b');
    if (StillUndecided(c) && v.LongLen >= 6 && LongScore(v) >= 10 && AdjPts >= 14 && !MadeByBidder(v.OwnLast) &&
        v.OwnLast.Strain != v.OppLastStrain && partnersCall && v.AgreedStrain == 'b' &&
        (ContractLevelChar() == '3' || (ContractLevelChar() == '4' && ContractStrain() < v.LongLetter)) && v.OppFirst.Level >= '2' &&
        SideOvercaller() == ' ') {
        if (HCP >= 13 && ContractLevelChar() == '3' && ContractStrain() < v.LongLetter && (HCP >= 15 || v.LongLetter >= 'h'))
            Auction.NewLevel = '4';
        c.BidNoLevel(v.LongLetter);
    }
    if (StillUndecided(c) && OpenedButNotLast(v) && AdjPts < 16 && v.OwnLast.Strain != v.OppLastStrain && v.OwnLast.Level >= '3' &&
        v.AgreedStrain == 'b' && PartnerHoldsContract() && ContractLevelChar() >= '3' && v.OppFirst.Level == '3')
        c.ChoosePass();
    if (StillUndecided(c) && v.LastSuitLen >= 3 && v.LongLen < 6 && v.AgreedStrain == 'b' && v.OwnLast.Strain >= 'h' &&
        PartnerHoldsContract() && v.OwnLast.Level < '4' && OpenedButNotLast(v) && OppsOvercalled() && v.OppFirst.Strain == 't' &&
        PartnerIsPassedHand() && RhoIsPassedHand())
        Agree(c, v.OwnLast.Strain);
}

// ---- The opener's minimum or special rebids.
void MinimumOrSpecialRebids(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool opened = MadeByBidder(v.OwnFirst);
    const bool notLast = !MadeByBidder(v.OwnLast);
    const bool quiet = v.OppFirst.By == ' ';
    if (StillUndecided(c) && opened && ContractLevelChar() == '1' && TotalPts <= 15 && notLast && v.OwnLast.Strain != v.OppLastStrain &&
        v.AgreedStrain == 'b' && PartnerHoldsContract() && !IsNot4441() && v.OwnFirst.Strain == 'd' && ClubLen == 4)
        c.BidNoLevel(v.OwnLast.Strain == 'h' && HeartLen <= 1 ? 's' : 'c');
    TCallRec second;
    SideSecondBid(second);
    if (StillUndecided(c) && opened && TotalPts <= 15 && notLast && LhoIsPassedHand() && v.OwnLast.Strain == 'b' &&
        OppRound() >= 2 && second.Level == '1' && ContractLevelChar() >= '2' && !ContractDoubled())
        c.ChoosePass();
    const WideChar second2 = SecondSuitChar();
    if (StillUndecided(c) && opened && ContractLevelChar() == '1' && TotalPts <= 15 && notLast && quiet &&
        (v.AgreedStrain == 'b' || !PartnerHoldsContract()) && v.LongLen >= 6 && second2 != 'b' && second2 < v.OwnFirst.Strain)
        c.BidNoLevel(second2);
    if (StillUndecided(c) && opened && HCP >= 12 && HCP <= 15 && notLast && v.OwnLast.Strain != v.OppLastStrain &&
        v.OwnLast.Strain == 't' && v.OwnLast.Level < '3' && IsOvercaller() && c.SuitsToStop == 3 && c.StoppersHeld == 3 &&
        PartnerHoldsContract() && IsBalanced())
        c.BidNoLevel('t');
    if (StillUndecided(c) && opened && Prefs.Advanced && v.LongLen < 6 && HCP >= 13 && HCP <= 15 && notLast &&
        v.OppLastStrain == ' ' && v.OwnLast.Strain != 't' && v.OwnLast.Strain >= 'h' && v.OwnLast.Level < '3' &&
        c.SuitsToStop == 2 && c.StoppersHeld == 0 && PartnerHoldsContract() && v.LastSuitLen == 3 && CurSuitHCP() >= 3) {
        Agree(c, v.OwnLast.Strain);
        if (AdjPts >= 15 && ContractLevelChar() == '2') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
    }
    const i32 last = v.LastSuitNum;
    if (StillUndecided(c) && opened && v.AgreedStrain == 'b' && PartnerHoldsContract() && v.OwnLast.Level >= '4' &&
        v.OwnLast.Strain < 'h' && v.OwnLast.Strain != v.OppFirst.Strain &&
        (v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankAt(last, 1) >= kJack)) && v.OppFirst.Level >= '1' &&
        v.OppFirst.Level != ' ')
        Agree(c, v.OwnLast.Strain);
    if (StillUndecided(c) && opened && AdjPts >= 15 && !PartnerHoldsContract() && v.OwnLast.Level == '2' && v.OwnLast.Strain >= 'h' &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(last, 1) >= kJack)) && v.OppFirst.Level == '1' &&
        ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain &&
        !(v.OwnLast.Strain == v.OppFirst.Strain && v.OwnLast.Level > v.OppFirst.Level))
        Agree(c, v.OwnLast.Strain);
    if (StillUndecided(c) && opened && TotalPts <= 15 && notLast && quiet && ContractLevelChar() == '1' && second2 > ContractStrain() &&
        second2 != 'b') {
        const WideChar cheapest = CheapestNewSuit();
        c.BidNoLevel(v.OppLastStrain == ' ' && cheapest != 'b' ? cheapest : second2);
    }
    const bool hearts = v.OwnLast.Strain == 'h' && v.OppFirst.Strain == 's' && v.AgreedStrain == 'b' &&
                        PartnerHoldsContract() && notLast && opened && v.OwnFirst.Strain < 'h';
    if (StillUndecided(c) && opened && !Prefs.Basic && c.SuitsToStop == 2 && c.StoppersHeld < 2 && HCP >= 10 && HCP <= 12 && notLast &&
        quiet && v.AgreedStrain == 'b' && v.OwnLast.Strain >= 'h' && v.LastSuitLen == 3 && RankAt(last, 2) >= kTen &&
        v.OwnFirst.Strain < 'h' && IsBalanced())
        Agree(c, v.OwnLast.Strain);
    if (StillUndecided(c) && hearts && ContractLevelChar() <= '2' && TotalPts <= 13 && HCP >= 13 && v.OwnLast.By != 'D' && v.LastSuitLen <= 3 &&
        StopsOppSuit(true) && IsBalanced())
        c.BidNoLevel('t');
    if (StillUndecided(c) && hearts && TotalPts <= 12 && (v.LastSuitLen == 3 || v.LastSuitLen == 4) && PartnerIsPassedHand())
        c.ChoosePass();
    if (StillUndecided(c) && hearts && !PartnerIsPassedHand() && TotalPts <= 15 && v.LastSuitLen >= 3 && IsConvOn("NegDblF"))
        Agree(c, 'h');
    const bool theirNotOverSuit = !(IsMajorStrain(OppAgreedSuit()) && ContractLevelChar() == '2' && v.AgreedStrain < OppAgreedSuit() &&
                                    PartnerIsPassedHand() && HCP < 13);
    if (StillUndecided(c) && opened && ContractLevelChar() <= '2' && TotalPts <= 15 && notLast && v.OwnLast.Strain != v.OppLastStrain &&
        v.OwnLast.Strain != v.OppFirst.Strain && !PartnerHoldsContract() && !ContractDoubled() &&
        IsMinorStrain(v.AgreedStrain) && IsConvOn("VelInvMinorR") && StopsOppSuit(true) && !HasVoid() &&
        RhoIsPassedHand() && LhoIsPassedHand() && theirNotOverSuit)
        c.BidNoLevel('t');
    if (StillUndecided(c) && opened && ContractLevelChar() == '3' && TotalPts >= 15 && notLast && v.OwnLast.Strain != v.OppLastStrain &&
        v.OwnLast.Strain != v.OppFirst.Strain && v.OwnLast.Strain < 'h' && PartnerHoldsContract() && v.AgreedStrain == 'b' &&
        StopsOppSuit(true) && !HasVoid() && !HasSingleton() && v.OppSecond.By == ' ' && IsOvercaller())
        c.BidNoLevel('t');
    if (StillUndecided(c) && opened && (ContractLevelChar() == '1' || (ContractLevelChar() <= '2' && ContractStrain() < v.OwnFirst.Strain)) &&
        v.OwnLast.By == 'Z' && v.LongLen >= 6 && LongScore(v) >= 8)
        c.BidNoLevel(v.OwnFirst.Strain);
    if (StillUndecided(c) && opened && ContractLevelChar() == '1' && v.OwnLast.By == 'Z' && v.OwnFirst.Strain == 'd' && ClubLen >= 4 &&
        RankAt(kClubs, 2) >= kJack)
        c.BidNoLevel('c');
}

// ---- Partner's new suit at the three level over their two-level
// overcall, doubles and redoubles.
void NewSuitOverOvercallAndDoubles(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool threeOverTwo = v.LastSuitLen >= 3 && v.OwnLast.Level == '3' && !MadeByBidder(v.OwnLast) &&
                              v.OwnLast.Strain != v.OppLastStrain && v.OwnLast.Strain != v.OppFirst.Strain &&
                              v.AgreedStrain == 'b' && PartnerHoldsContract() && v.OppFirst.Level == '2' && OppsOvercalled();
    if (StillUndecided(c) && threeOverTwo && AdjPts >= 9 && v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain < 'h' &&
        v.FirstSuitLen >= v.LastSuitLen && !IsConvOn("ACOLF"))
        Agree(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && threeOverTwo && HCP <= 14 && IsPassedHand() &&
        (PartnerJumpShifted() || v.OwnLast.Strain < v.OppLastStrain) && v.OwnFirst.Strain >= 'h' &&
        v.OwnLast.Strain < 'h' && v.FirstSuitLen + 1 >= v.LastSuitLen)
        Agree(c, v.OwnFirst.Strain);
    if (StillUndecided(c) && threeOverTwo && HCP <= 14) c.ChoosePass();
    const bool noNeg = NegDoubler == ' ';
    if (StillUndecided(c) && noNeg && AdjPts >= 13 && IsMinorStrain(v.AgreedStrain) && v.OwnLast.Level == '2' && ContractDoubled() &&
        ContractLevelChar() == '2' && v.LastSuitLen >= 4 && LhoIsPassedHand() && v.OppLastStrain == ' ' && IsConvOn("VelInvMinorR"))
        c.BidNoLevel(v.AgreedStrain);
    const WideChar by = Auction.Contract.By;
    if (StillUndecided(c) && noNeg && AdjPts >= 16 && v.AgreedStrain == 'b' && v.OwnLast.By == PartnerLetter() &&
        v.OwnLast.Level == '1' && v.OwnLast.Strain == 't' && ContractLevelChar() == '2' && by != 'D' && by != PartnerLetter() &&
        by != BidLetter && IsOvercaller() && v.LongLen >= 6 && LongScore(v) >= 9 && ContractStrain() < v.LongLetter)
        c.BidNoLevel(v.LongLetter);
    if (StillUndecided(c) && noNeg && HCP >= 12 && v.AgreedStrain == 'b' && v.OwnLast.By == 'D' && v.OwnLast.Level > '2' &&
        ContractLevelChar() > '2' && by != PartnerLetter() && by != BidLetter && v.LongLen < 6 && PartnerPenaltyDoubled() &&
        OppMadeMichaels())
        c.ChoosePass();
    if (StillUndecided(c) && MadeByBidder(v.OwnFirst) && TotalPts >= 14 && v.OwnLast.Strain != v.OppLastStrain &&
        v.OwnLast.Strain != v.OppFirst.Strain && v.OppLastStrain >= 'h' && v.AgreedStrain == 'b' && PartnerHoldsContract() &&
        IsOvercaller() && v.OppSecond.By == ' ' && IsBalanced() && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() &&
        ContractLevelChar() <= '3' && ContractStrain() != 't' && HCP >= 13 && StopsOppSuit(true))
        c.BidNoLevel('t');
    if (StillUndecided(c) && IsMinorStrain(v.AgreedStrain) && AdjPts >= 13 && v.OwnLast.Level == '2' &&
        v.OwnLast.By == PartnerLetter() && IsConvOn("VelInvMinorR") && OppsOvercalled() && StopsOppSuit(true) &&
        IsBalanced() && v.OppSecond.Strain != 't' &&
        !(IsMajorStrain(OppAgreedSuit()) && ContractLevelChar() == '2' && v.AgreedStrain < OppAgreedSuit() &&
          PartnerIsPassedHand() && HCP < 13))
        c.BidNoLevel('t');
}

} // namespace

void CompletionCompetitiveRebids(RebidState& c)
{
    OpenerOverTheirBid(c);
    if (c.Ended) return;
    AgreedStrainInCompetition(c);
    if (c.Ended) return;
    PartnersThreeLevelBid(c);
    MinimumOrSpecialRebids(c);
    NewSuitOverOvercallAndDoubles(c);
}

} // namespace kestrix
