#include "bidding/competitive/penalty_doubles.h"
#include "bidding/competitive/entries.h"

#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// The contract's bidder: the last undoubled bid's maker once it is doubled.
WideChar ContractBidder()
{
    const WideChar by = Auction.Contract.By;
    return (by == 'D' || by == 'Z') ? Auction.LastBid.By : by;
}

bool BidByOpponent()
{
    const WideChar by = ContractBidder();
    return by != BidLetter && by != PartnerLetter();
}

// The part of the part-score test the redouble case repeats.
bool LengthAndHolding()
{
    return NegDoubler != PartnerLetter() && !SideOpenedWeakTwo() && HasLengthInContractStrain() &&
           LastDoubler != PartnerLetter();
}

} // namespace

WideChar SideUnbidMajor()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    if ((first.Strain == 's' && second.Strain != 'h') || (IsMinorStrain(first.Strain) && second.Strain == 's')) return 'h';
    if ((first.Strain == 'h' && second.Strain != 's') || (IsMinorStrain(first.Strain) && second.Strain == 'h')) return 's';
    return 'b';
}

void DoubleOrTrapPass(bool& made)
{
    TCallRec first, oppFirst;
    SideFirstBid(first);
    OppFirstBid(oppFirst);
    made = true;
    if (first.Level >= '3' && first.Level <= '7' && first.Level <= oppFirst.Level && OppOvercaller() != ' ' &&
        AdjPts < 14) {
        PassBid();
        CountPass();
        return;
    }
    MarkPenaltyDbl();
    MakeDoubleCall();
}

void ConsiderPenaltyDouble(bool& made)
{
    const WideChar by = Auction.Contract.By;
    if (by == PartnerLetter() || by == BidLetter) return;
    TCallRec first, second, last;
    SideFirstBid(first);
    SideSecondBid(second);
    SideLastCall(last);
    const WideChar cs = Auction.Contract.Strain;
    const i32 level = ContractLevel();
    const bool doubled = by == 'D' || by == 'Z';

    const bool lowEnough = ((cs == 'h' || cs == 's' || cs == 't') && level < 4) || (IsMinorStrain(cs) && level < 6);
    if (Doubler == ' ' && lowEnough && LengthAndHolding()) {
        const bool overcallerRuns = Prefs.Advanced && level >= 3 && CountAces() >= 1 && SideOvercaller() == first.By &&
                                    HasCall(second) && second.Strain < first.Strain && !doubled;
        const bool values = SideOvercaller() == ' ' && TotalPts >= 8 && HasGoodHoldingInBidSuit();
        if (overcallerRuns || values) {
            DoubleOrTrapPass(made);
            return;
        }
    }
    if (Auction.DblFactor >= 2 && BidByOpponent() && PartnerPenaltyDoubled()) return;
    if (level < 6 && BidByOpponent() && first.By == BidLetter && IsGameReached() && LevelNum(last.Level) >= 1 &&
        (second.Strain != last.Strain || SideJumpBid()) && (last.By == PartnerLetter() || TotalPts >= 19)) {
        DoubleOrTrapPass(made);
        return;
    }
    const WideChar major = SideUnbidMajor();
    if (SideOvercaller() == ' ' && last.By == 'Z' && LhoIsPassedHand() && RhoIsPassedHand() && OppMadeTakeoutDbl() &&
        major != 'b') {
        // The tests read the contract in the unbid major; it is put back
        // right after them.
        const TCallRec saved = Auction.Contract;
        Auction.Contract.Strain = major;
        const bool holds = LengthAndHolding() && TotalPts >= 8 && HasGoodHoldingInBidSuit();
        Auction.Contract = saved;
        if (holds) DoubleOrTrapPass(made);
    }
}

bool PenaltyTricksEnough(i32 caseNum)
{
    GetBidderQuickTricks(QuickTricks);
    const i32 needed = 7 - ContractLevel();
    // The point table keeps quick tricks as whole tricks: the count the
    // test halves from half tricks is that value itself.
    const i32 tricks = QuickTricks;
    if (caseNum == 3) return tricks + 3 >= needed;
    if (caseNum == 2) return tricks + 1 >= needed;
    return false;
}

void DoublePenaltyIfEnough(i32& caseNum, bool& done)
{
    if (!PenaltyTricksEnough(caseNum) || done) return;
    done = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

void PenaltyDoubleDecision(i32& caseNum, bool& done)
{
    done = false;
    if (CallFlags[2]) return;
    TCallRec first;
    SideFirstBid(first);
    const bool partnerFirst = PartnerMadeSideFirstBid();
    if (partnerFirst && first.Level == '1' && !IsNot4333() && IsConvOn("T12_14")) {
        done = true;
        MakeDoubleCall();
        return;
    }
    if (partnerFirst && first.Level < '3') {
        caseNum = 3;
        DoublePenaltyIfEnough(caseNum, done);
        return;
    }
    if (first.By == BidLetter && SideRound() >= 2) {
        caseNum = 2;
        DoublePenaltyIfEnough(caseNum, done);
        return;
    }
    if (first.By == BidLetter || OppRound() >= 2) caseNum = 0;
}

} // namespace kestrix
