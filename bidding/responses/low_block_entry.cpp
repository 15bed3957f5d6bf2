// The first bidder's rebid at a low level (partner passed, the contract at
// the two level or lower): the block's entry rules, the two-suiter guard,
// the long suits and balancing doubles with the take-out double gate, and
// the order of the block's parts.
#include "bidding/common/entry_calls.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

void DecideAtCheapest(SecondCallFrame& f, WideChar strain)
{
    f.Done = true;
    f.Strain = strain;
    Auction.NewLevel = '1';
}

// The level of a jump in the strain: the contract's level plus two when the
// contract's strain ranks at or above it, plus one otherwise.
void JumpLevelFor(WideChar strain) { SetLevelAboveContract(Auction.Contract.Strain >= strain ? 2 : 1); }

bool RebidAfterUnusualNT(SecondCallFrame& f)
{
    if (SideOvercaller() != BidLetter || OppOpenedWeakTwo() || f.SideFirst.Level != '2' || f.SideFirst.Strain != 't')
        return false;
    if (OppFirstBidSuit() > 2 || Auction.Contract.By == BidLetter) return false;
    WideChar strain = 'c';
    const i32 d1 = HandRank(kDiamonds, 1), c1 = HandRank(kClubs, 1);
    if (f.LongSuitNo > 0) strain = f.LongSuitCh;
    else if ((d1 == kAce && c1 != kAce) || (d1 == kAce && c1 == kAce && HandRank(kDiamonds, 2) >= HandRank(kClubs, 2)))
        strain = 'd';
    DecideAtCheapest(f, strain);
    return true;
}

// The opponents have named three strains after the side's take-out double.
void AfterThreeEnemyStrains(SecondCallFrame& f, const TCallRec& third, const TCallRec& fourth)
{
    const WideChar ls = f.LongSuitCh;
    const TCallRec& c = Auction.Contract;
    if (f.LongSuitLen >= 5 && ls != f.OppSecond.Strain && ls != f.OppFirst.Strain && HCP >= 16 && fourth.Strain != ls) {
        DecideAtCheapest(f, ls);
        return;
    }
    if (HCP >= 19) {
        const WideChar top = TopOfEqualLongSuits();
        const bool topFree = top != '0' && top != f.OppFirst.Strain && top != f.OppSecond.Strain;
        const bool longFree = f.LongSuitLen >= 5 && f.OppLast.Strain != ls && third.Strain != ls &&
                              ls != f.OppSecond.Strain && ls != f.OppFirst.Strain;
        if (longFree || topFree || OtherFiveCardSuit() != 'b') {
            f.Done = true;
            if (f.LongSuitLen >= 5) f.Strain = ls;
            else f.Strain = topFree ? top : OtherFiveCardSuit();
            JumpLevelFor(f.Strain);
            MarkJumpShift(f.Strain);
            return;
        }
    }
    const bool theyBidOn = f.OppSecond.By != ' ' && f.OppSecond.By != 'Z';
    if (HCP >= 19 && c.Level == '1' && c.Strain != 't' && theyBidOn && IsBalanced() &&
        (StopsOppSuit(true) || f.OppFirst.Strain == 'c') && StopsOppSuit(false)) {
        TakeoutDoubleAndEnd(f);
        return;
    }
    if (f.LongSuitLen >= 6 && LongSuitQL(f) >= 9 && c.Level == '1' && c.Strain != 't' && theyBidOn &&
        StopsOppSuit(false)) {
        DecideAtCheapest(f, ls);
        return;
    }
    DecidePass(f);
}

void AfterSidesTakeoutDouble(SecondCallFrame& f)
{
    TCallRec third, fourth;
    OppThirdBid(third);
    OppFourthBid(fourth);
    const bool lastDiffers = f.OppLast.Level > f.OppSecond.Level ||
                             (f.OppLast.Level == f.OppSecond.Level && f.OppLast.Strain != f.OppSecond.Strain);
    if (f.StopperCount < 4 && f.OppSecond.Strain != ' ' && IsBidLevel(f.OppLast.Level) && lastDiffers &&
        fourth.Strain != ' ') {
        DecidePass(f);
        return;
    }
    if (f.OppSecond.Strain != ' ' && IsBidLevel(f.OppFirst.Level) && f.OppLast.Strain != f.OppSecond.Strain &&
        third.Strain != ' ' && f.OppFirst.Strain != f.OppSecond.Strain && f.OppFirst.Strain != f.OppLast.Strain) {
        AfterThreeEnemyStrains(f, third, fourth);
        return;
    }
    if (DruryBidder != ' ' && f.SideLast.Strain == 'b' && TotalPts >= 19 && f.LongSuitNo == kClubs) {
        DecideAtCheapest(f, f.LongSuitCh);
        return;
    }
    const WideChar cheapest = CheapestNewSuit();
    if (OpenedBySelf(f) && f.SideLast.Strain == 'b' && SideMadeTakeoutDbl() && RhoHasPassed() && TotalPts >= 13 &&
        Auction.Contract.Level == '1' && Auction.Contract.By == 'Z' && Is4432() && cheapest != 'b') {
        DecideAtCheapest(f, cheapest);
        return;
    }
    CompetitiveTkOutDblCall();
    if (Auction.Contract.By == BidLetter) StoreSideSecondBid(Auction.Contract);
    f.Ended = true;
}

bool SidesTakeoutDouble(SecondCallFrame& f)
{
    if (!OpenedBySelf(f) || f.SideLast.Strain != 'b' || PartnerPenaltyDoubled() || HasPenaltyDoubled() ||
        Doubler == PartnerLetter() || !SideMadeTakeoutDbl())
        return false;
    AfterSidesTakeoutDouble(f);
    return true;
}

bool WeakJumpOvercallerDoubled(SecondCallFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || OppOpenedWeakTwo() || TotalPts > 16 || WeakJumpOvercaller != BidLetter ||
        !OppPenaltyDoubled())
        return false;
    DecidePass(f);
    return true;
}

bool WeakTwoOpenerPasses(SecondCallFrame& f)
{
    if (!SideOpenedWeakTwo() || !OpenedBySelf(f)) return false;
    DecidePass(f);
    return true;
}

bool MajorAfterTheirTakeoutDouble(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || Auction.Contract.Level != '1' || f.LongSuitNo < 3 || IsGameReached()) return false;
    if (f.OppFirst.Level == ' ' || !OppMadeTakeoutDbl()) return false;
    const bool spades = SpadeLen >= 4 && HandRank(kSpades, 1) >= kQueen;
    const bool hearts = HeartLen >= 4 && HandRank(kHearts, 1) >= kQueen;
    if (!spades && !hearts) return false;
    DecideAtCheapest(f, SpadeLen >= 4 ? 's' : 'h');
    return true;
}

bool NoSideBidYet(SecondCallFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (f.SideFirst.Strain != ' ' || TotalPts < 16 || !(f.LongSuitNo > 0 || top != '0')) return false;
    f.Strain = top != '0' ? top : f.LongSuitCh;
    f.Done = true;
    const WideChar cs = Auction.Contract.Strain;
    if (TotalPts >= 19 && cs < f.Strain) {
        SetLevelAboveContract(1);
        MarkJumpShift(f.Strain);
    } else if (TotalPts >= 19 && cs > f.Strain) {
        SetLevelAboveContract(2);
        MarkJumpShift(f.Strain);
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool TwoSuiterGuard(const SecondCallFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    return !f.Done && !TransferDoneF && TotalPts >= 12 && SplinterBid.Bidder == ' ' && top == f.SideFirst.Strain &&
           top != '0' && !SideShownThreeSuits() && IsCallStrainLetter(f.OppLastSuitCh) &&
           OtherFourCardSuitOrNT() != f.OppLastSuitCh && f.SideLast.Strain == 'b' && Auction.Contract.Level <= '3' &&
           !HasPassed();
}

// ---- The long suits and balancing doubles.

void TakeoutDoubleWithIntervener(SecondCallFrame& f)
{
    MakeTakeoutDoubleAsSecondBid();
    Intervener = BidLetter;
    f.Ended = true;
}

bool SevenCardMajor(SecondCallFrame& f)
{
    const i32 ofs = OppFirstBidSuit();
    if (f.OppFirst.Strain == ' ' || f.OppSecond.By != ' ' || f.LongSuitLen < 7 || !IsMajorSuit(f.LongSuitNo)) return false;
    if (HandRank(f.LongSuitNo, 2) < kJack || SplinterBid.Bidder != ' ' || SideShownThreeSuits() || f.OppFirst.Strain == 't')
        return false;
    if (!OpenedBySelf(f) || Auction.Contract.Level > '3') return false;
    if (!(AtMost(ofs, 1) || (HandSuitLen(ofs) == 2 && HandRank(ofs, 1) == kAce))) return false;
    f.Strain = f.LongSuitCh;
    const TCallRec& c = Auction.Contract;
    SetLevelAboveContract(c.Strain <= f.LongSuitCh || (c.Level == '2' && c.Strain == 't') ? 1 : 2);
    f.Done = true;
    MarkSideJumpBid();
    return true;
}

// The bidder opened, sits in the balancing seat against the opponents'
// first bid, and holds at most `cards` of their last suit.
bool BalancingAgainstOpening(const SecondCallFrame& f, i32 cards)
{
    return OpenedBySelf(f) && IsBalancingSeat() && Auction.Contract.By == f.OppFirst.By && AtMost(f.OppLastSuitNo, cards);
}

bool BalancingJumpInNewSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar nb = NewBiddableSuit();
    if (OppOvercaller() == ' ' || (c.Level == '2' && c.Strain == 't') || c.Level != '2') return false;
    if (!BalancingAgainstOpening(f, 1) || HCP < 16 || f.LongSuitLen < 6 || LongSuitQL(f) < 8 || nb == 'b') return false;
    f.Done = true;
    f.Strain = nb;
    if (c.Strain <= f.Strain) SetLevelAboveContract(1);
    else Auction.NewLevel = '1';
    MarkJumpShift(f.Strain);
    return true;
}

bool BalancingDoubleWithOtherMajor(SecondCallFrame& f)
{
    if (f.OppLastSuitCh == ' ' || Auction.Contract.Level > '2' || !BalancingAgainstOpening(f, 1) || HCP < 16) return false;
    if (StrainLen(OtherMajor()) < 4) return false;
    if (f.LongSuitLen >= 6 && IsMajorSuit(f.LongSuitNo) && LongSuitQL(f) >= 8) return false;
    TakeoutDoubleWithIntervener(f);
    return true;
}

bool ShapeForBalancingDouble() { return IsFiveFour() || !IsNot4441(); }

bool BalancingNegativeStyleDouble(SecondCallFrame& f)
{
    if (f.OppLastSuitCh == ' ' || Auction.Contract.Level > '2' || !BalancingAgainstOpening(f, 1)) return false;
    if (!(Auction.Contract.Strain < 'h' || HCP >= 16) || f.OppSecond.By != ' ' || !ShapeForBalancingDouble()) return false;
    if (!IsConvOn("NegDblF")) return false;
    TakeoutDoubleWithIntervener(f);
    return true;
}

bool BalancingDoubleWith19(SecondCallFrame& f)
{
    if (f.OppLastSuitCh == ' ' || Auction.Contract.Level > '2' || !BalancingAgainstOpening(f, 2) || HCP < 19) return false;
    if (f.OppSecond.By != ' ' || !ShapeForBalancingDouble()) return false;
    TakeoutDoubleWithIntervener(f);
    return true;
}

void FinishWithOwnLevel(SecondCallFrame& f)
{
    f.OwnLevelF = true;
    f.Done = true;
}

void CueBidTheirSuit(SecondCallFrame& f)
{
    f.Strain = f.OppLastSuitCh;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    FinishWithOwnLevel(f);
}

void StrongBalancingNewSuit(SecondCallFrame& f, WideChar nb)
{
    const TCallRec& c = Auction.Contract;
    // The cheapest new suit may find none where a biddable suit exists: the
    // biddable suit is named then, rather than no strain at all.
    f.Strain = CheapestNewSuit();
    if (f.Strain == 'b') f.Strain = nb;
    if (f.Strain > f.SideFirst.Strain && OpenedBySelf(f) && c.Level == '1' && c.Strain < 's' && c.Strain < f.Strain) {
        FinishWithOwnLevel(f);
    } else if (f.Strain > f.SideFirst.Strain && OpenedBySelf(f)) {
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
        SetSideCallFlag();
        FinishWithOwnLevel(f);
    } else if (HCP < 19 && OpenedBySelf(f) && nb > c.Strain && c.By != PartnerLetter() && c.By != 'D') {
        FinishWithOwnLevel(f);
    } else if (HCP < 19 && OpenedBySelf(f) && nb < c.Strain && f.LongSuitLen < 6 && c.By != PartnerLetter() && c.By != 'D') {
        DecidePass(f);
        FinishWithOwnLevel(f);
    } else {
        CueBidTheirSuit(f);
    }
}

bool StrongBalancingHandWithoutStopper(SecondCallFrame& f)
{
    if (f.OppLastSuitCh == ' ' || StopsOppSuit(true) || Auction.Contract.Level >= '3' || !IsBalancingSeat()) return false;
    if (f.LongSuitLen >= 7 || TotalPts < 19 || (TotalPts < 22 && HasSingletonKQJ())) return false;
    Auction.NewLevel = '1';
    const WideChar nb = NewBiddableSuit();
    if (f.LongSuitLen >= 6 && HCP >= 16 &&
        (PartnerIsPassedHand() || (IsMajorStrain(f.LongSuitCh) && !IsMajorStrain(nb)))) {
        f.Strain = f.LongSuitCh;
        Auction.NewLevel = '3';
        if (!(Auction.Contract.Level != '1' && f.OppLastSuitCh >= f.Strain)) MarkSideJumpBid();
        FinishWithOwnLevel(f);
    } else if (nb != 'b') {
        StrongBalancingNewSuit(f, nb);
    } else {
        CueBidTheirSuit(f);
    }
    return true;
}

bool TakeoutDoubleGate(const SecondCallFrame& f)
{
    return !f.Done && TotalPts >= 16 && SplinterBid.Bidder == ' ' && !SideShownThreeSuits() && f.SideLast.Level == '0' &&
           IsCallStrainLetter(f.OppLastSuitCh) && f.SideLast.Strain == 'b' && Auction.Contract.Level <= '3' && !HasPassed() &&
           (HCPWithShortPts() >= 16 || HasThreeSuitSupport()) && HasTakeoutDblPoints() && CanDoubleForTakeout();
}

} // namespace

bool LowBlockEntryRules(SecondCallFrame& f)
{
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        RebidAfterUnusualNT, SidesTakeoutDouble, WeakJumpOvercallerDoubled, WeakTwoOpenerPasses,
        MajorAfterTheirTakeoutDouble, NoSideBidYet,
    };
    for (Rule rule : kRules)
        if (rule(f)) return false;
    if (TwoSuiterGuard(f)) {
        LowBlockTwoSuiterRebid(f);
        return false;
    }
    return true;
}

bool LowBlockBalancingRules(SecondCallFrame& f)
{
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        SevenCardMajor, BalancingJumpInNewSuit, BalancingDoubleWithOtherMajor, BalancingNegativeStyleDouble,
        BalancingDoubleWith19, StrongBalancingHandWithoutStopper,
    };
    for (Rule rule : kRules)
        if (rule(f)) return false;
    return TakeoutDoubleGate(f);
}

bool LowContractBlock(SecondCallFrame& f)
{
    const bool ownSecondCall = f.SideLast.By == BidLetter || (OpenedBySelf(f) && f.SideLast.Strain == 'b');
    if (f.Done || Auction.Contract.Level > '2' || !ownSecondCall) return f.Ended;
    if (!LowBlockEntryRules(f) || f.Ended) return f.Ended;
    if (LowBlockBalancingRules(f)) {
        LowBlockStrongHandsOne(f);
        if (f.Ended) return f.Ended;
        if (!f.Done) LowBlockStrongHandsTwo(f);
    }
    if (f.Ended) return f.Ended;
    if (!f.Done) LowBlockBalancingSeat(f);
    if (f.Ended || f.Done) return f.Ended;
    if (LowBlockSecondSuits(f) && !f.Ended && !f.Done) LowBlockFinalRules(f);
    return f.Ended;
}

} // namespace kestrix
