// The first two stages of the first-call decider: the doubler's next call
// (and its partner's) while the side's round counter is still 0 after a
// take-out double, and the direct slam openings with very long or solid
// suits.
#include "bidding/competitive/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/other_suits.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

i32 FirstSuitLen()
{
    const i32 s = SideFirstBidSuit();
    return IsSuit(s) ? HandSuitLen(s) : 0;
}

WideChar LevelAbove(WideChar level) { return static_cast<WideChar>(level + 1); }

// A penalty double when game is reached and partner does not hold the
// contract; otherwise the competitive rebid decision, then a pass.
void DoubleOrBidStep()
{
    if (IsGameReached() && Auction.Contract.By != PartnerLetter()) {
        FC.Decided = true;
        MarkPenaltyDbl();
        MakeDoubleCall();
        return;
    }
    CompetitiveRebidDecision(FC.Decided, FC.CallMadeF, FC.Strain);
    if (FC.CallMadeF) return;
    if (!FC.Decided) PassFirstCall();
}

bool SideDoubledForTakeout() { return TkOutDblMade && SideRound() == 0 && OppMadeTakeoutDbl(); }

// The doubler's call after the right-hand opponent has bid.
void DoublerAfterRhoBid()
{
    const WideChar fs = FC.MyFirst.Strain, ls = FC.MyLast.Strain;
    const i32 cl = ContractLevel();
    const WideChar cs = Auction.Contract.Strain;
    if (fs != 'b' && IsCallStrainLetter(ls)) {
        DoubleOrBidStep();
        return;
    }
    const bool minorFirst = fs == 'c' || fs == 'd';
    const i32 firstSuit = SideFirstBidSuit();
    if (minorFirst && FirstSuitLen() <= 3 && ls == 'b' && cl <= 2 && AdjPts >= 13 && FC.L >= 5 &&
        HandRank(FC.LS, 2) >= kQueen && FC.LS != firstSuit && !IsGameReached()) {
        DecideFirstCall('1', FC.LSL);
        return;
    }
    if (minorFirst && ls == 'b' && FirstSuitLen() <= 4 && cl <= 2 && AdjPts >= 16 && FC.L >= 6 &&
        IsMajorSuit(FC.LS) && FC.LSL != FC.OppFirst.Strain && FC.LSL != FC.OppSecond.Strain &&
        FC.OppFirst.Strain != FC.OppSecond.Strain && HandRank(FC.LS, 2) >= kJack) {
        DecideFirstCall(cs < FC.LSL ? LevelAbove(Auction.Contract.Level) : '1', FC.LSL);
        MarkJumpShift(FC.LSL);
        SetSideCallFlag();
        SetSideFlag(true);
        return;
    }
    const bool support = FirstSuitLen() >= 4 ||
                         (FirstSuitLen() >= 3 && (((ls == 'h' || ls == 's' || ls == 't') && !IsConvOn("ACOLF")) || ls == 'b'));
    const bool levelOk = cl < 3 || (cl == 3 && cs < ls) ||
                         (cl == 3 && ls == 'b' && (IsMajorStrain(fs) || fs == 't') && cs < fs) ||
                         (AdjPts >= 13 && !IsGameReached());
    if (fs != 'b' && support && levelOk) {
        DecideFirstCall('1', fs);
        SetSideAgreedSuit(fs);
    }
}

// The doubler's partner after its own pass.
void AdvancerAfterOwnPass()
{
    const i32 cl = ContractLevel();
    const bool tooHigh = cl > 2 && !(cl == 3 && FC.LSL > Auction.Contract.Strain);
    if (tooHigh || AdjPts <= 14 || FC.L <= 5 || IsMinorSuit(FC.LS) || HandRank(FC.LS, 2) < kJack) {
        PassFirstCall();
        return;
    }
    DecideFirstCall('1', FC.LSL);
}

// ---- Direct slam openings ----

bool HeadedAK(i32 s) { return HandRank(s, 1) == kAce && HandRank(s, 2) == kKing; }
bool HeadedAKQ(i32 s) { return HeadedAK(s) && HandRank(s, 3) == kQueen; }

void LongSuitSlams()
{
    const i32 n = FC.Long8, run = FC.SideRun, aces = FC.Aces;
    const i32 ls = FC.LS;
    if (n <= 0) return;
    if (HeadedAK(ls) && (n == 13 || n + run == 13 || (n == 12 && aces == 2) || (n == 11 && aces == 3) ||
                         (n == 10 && aces == 4 && HandRank(ls, 3) == kQueen))) {
        DecideFirstCall('7', FC.WorkStrain);
        return;
    }
    if (HandRank(ls, 1) == kAce && (n == 12 || n + run == 13 || (n == 11 && aces == 2) ||
                                   (n == 10 && aces == 3 && HandRank(ls, 2) == kQueen))) {
        DecideFirstCall('6', FC.WorkStrain);
        return;
    }
    if (IsMajorStrain(FC.WorkStrain) && HandRank(ls, 1) == kQueen && n + run == 13) {
        DecideFirstCall('5', FC.WorkStrain);
        return;
    }
    if (FC.LTC == 0 && FC.OLS != ' ') {
        DecideFirstCall(HandRank(ls, 3) == kQueen ? '7' : '6', FC.WorkStrain);
        return;
    }
    if (FC.L >= 7 && HeadedAKQ(ls) && HandRank(ls, 4) == kJack && FC.LTC <= 2) DecideFirstCall(FC.LTC == 0 ? '7' : '6', FC.LSL);
}

bool AKQStrain(WideChar strain) { return IsSuitStrain(strain) && HeadedAKQ(LetterToSuit(strain)); }

void SolidSuitSlams()
{
    if (FC.AKQSuits == 4) {
        DecideFirstCall('7', 't');
        SetSideNTAuction();
        return;
    }
    if (FC.AKQSuits == 3 && FC.Aces == 4 && CountKings() == 4 && FC.L <= 5 && TotalPts >= 32) {
        DecideFirstCall('6', 't');
        SetSideNTAuction();
        return;
    }
    if (FC.AKQSuits == 3 && (HasVoid() || HasSingleton()) && FC.L >= 7 && HCP >= 28) {
        const i32 single = LetterToSuit(SuitOfLength(1));
        const bool singleAce = IsSuit(single) && HandRank(single, 1) == kAce;
        DecideFirstCall(HasVoid() || singleAce ? '7' : '6', FC.LSL);
        return;
    }
    if (FC.LTC > 2 || !HasVoid() || FC.Aces != 3) return;
    const WideChar other = OtherBiddableSuitChar();
    const WideChar two = TwoSuiterLongSuit();
    const bool longAKQ = FC.L >= 7 && HeadedAKQ(FC.LS);
    const bool topEqAKQ = IsSuitStrain(FC.TopEq) && (AKQStrain(FC.TopEq) || AKQStrain(other));
    const bool twoAKQ = IsSuitStrain(two) && (AKQStrain(two) || AKQStrain(other));
    if (longAKQ) DecideFirstCall('6', FC.LSL);
    else if (topEqAKQ) DecideFirstCall('6', FC.TopEq);
    else if (twoAKQ) DecideFirstCall('6', two);
}

} // namespace

void DoublerNextCallStage()
{
    if (!FCActive()) return;
    const bool d = SideDoubledForTakeout() && Doubler == BidLetter;
    if (d && !RhoHasPassed()) {
        DoublerAfterRhoBid();
    } else if (SideDoubledForTakeout() && FC.MyLast.Strain == 'b' && Doubler == PartnerLetter()) {
        AdvancerAfterOwnPass();
    } else if (d && RhoHasPassed()) {
        DoubleOrBidStep();
    }
}

void DirectSlamOpeningsStage()
{
    if (!FCActive() || FC.CallMadeF) return;
    LongSuitSlams();
    if (FCActive()) SolidSuitSlams();
}

} // namespace kestrix
