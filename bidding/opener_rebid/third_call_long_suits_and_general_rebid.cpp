// The third call's sub-decider, last run: weak hands opposite a passed
// partner, rebids and jumps in long suits, new suits, notrump over
// partner's minor, splinters, and the general rebid that closes the run.
#include "bidding/common/other_four_card_suit.h"
#include "bidding/opener_rebid/third_call_sub_frame.h"
#include "bidding/common/auction_predicates.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::third_call_sub {

namespace {

i32 LongScore(const SubDecider& d) { return LongSuitQuality() + d.LongLen; }
bool LastIsSuit(const SubDecider& d) { return d.LastSuit >= kSpades && d.LastSuit <= kDiamonds; }
// A short suit's letter ('b' none) that ranks above `floor`.
bool ShortSuitAbove(WideChar s, WideChar floor) { return s != 'b' && s > floor; }

bool PassOppositePassedPartner(SubDecider& d)
{
    const WideChar newSuit = NewBiddableSuit();
    if (PartnerIsPassedHand() && ContractLevelChar() == '2' && TotalPts <= 15 && d.LongLen < 6 &&
        (d.LastLen >= 3 || (d.LastLen == 2 && d.Last.Strain == 'c')) &&
        (newSuit == 'b' || newSuit >= d.First.Strain))
        d.ChoosePass();
    return d.Decided;
}

bool MinimumShowsUnbidSuitOrNotrump(SubDecider& d)
{
    if (!(d.First.Strain != 't' && d.First.Strain != 'd' && ContractLevelChar() <= '2' && TotalPts >= 12 && TotalPts <= 14 &&
          RankAt(d.FirstSuit, 5) != 0))
        return d.Decided;
    if (!PickUnbidSuit(d.First.Strain, d.Strain)) return d.Decided;
    if (!(d.Strain > d.Last.Strain && !IsConvOn("ACOLF"))) return d.Decided;
    if (!IsConvOn("Forcing1NTF") && d.LongLen < 6 && !HasVoid() && (!HasSingleton() || SuitOfLength(1) == d.Last.Strain))
        d.Strain = 't';
    d.Decided = true;
    return d.Decided;
}

bool RaiseWhenTheyBidOurSuit(SubDecider& d)
{
    if (d.First.Strain == d.OppFirst.Strain &&
        (d.LastLen >= 4 || (d.LastLen == 3 && RankAt(d.LastSuit, 1) >= kJack))) {
        d.Bid(d.Last.Strain, '1');
        SetSideAgreedSuit(d.Last.Strain);
    }
    return d.Decided;
}

bool ThirteenToFifteenSecondSuitOrRebid(SubDecider& d)
{
    if (!(TotalPts >= 13 && TotalPts <= 15)) return d.Decided;
    const WideChar other = OtherFourCardSuit();
    if (d.Longest != 0 && other != 'b' && other < d.First.Strain &&
        (other > d.Last.Strain || (other < d.Last.Strain && IsConvOn("Forcing1NTF"))) && ContractLevelChar() <= '2' &&
        other != d.OppFirst.Strain) {
        d.Bid(other, '1');
        return d.Decided;
    }
    if (d.Longest == d.FirstSuit && ((d.FirstLen >= 5 && d.Longest >= kClubs) || d.FirstLen >= 6))
        d.Bid(d.First.Strain, '1');
    return d.Decided;
}

bool GameRaiseWithTopSupport(SubDecider& d)
{
    if (AdjPts >= 15 && PartnerHoldsContract() && d.LongLen < 7 &&
        (d.Longest == 0 || RankAt(d.Longest, 1) < kKing) &&
        (d.LastLen >= 4 || (d.LastLen == 3 && d.Last.Strain >= 'h' && !IsConvOn("ACOLF"))) &&
        RankAt(d.LastSuit, 2) == kKing) {
        d.Bid(d.Last.Strain, '4');
        MarkSideJumpBid();
        SetSideAgreedSuit(d.Last.Strain);
    }
    return d.Decided;
}

bool EightCardSuitOverTheirOvercall(SubDecider& d)
{
    if ((ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < d.First.Strain)) && OppOvercaller() != ' ' &&
        !PartnerHoldsContract() && d.LastLen < 3 && d.FirstLen >= 8 && LongScore(d) >= 12 &&
        RankIn(d.OppFirst.Strain, 2) == 0) {
        if (AdjPts >= 19 && ContractLevelChar() < '3') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        d.BidKeptLevel(d.First.Strain);
    }
    return d.Decided;
}

bool GameInLongMajorOverInterference(SubDecider& d)
{
    if (d.OppFirst.By != ' ' && d.LastLen < 3 && d.FirstLen >= 7 && d.Last.Strain < 'h' && d.Longest < kClubs &&
        LongScore(d) >= 11)
        d.Bid(d.First.Strain, '4');
    return d.Decided;
}

bool WeakHandPassesPartnersSuit(SubDecider& d)
{
    if (d.FirstLen <= 6 && d.LastLen >= 3 && d.Last.Strain <= 'h' && AdjPts < 13 && LongScore(d) < 9 &&
        (PartnerIsPassedHand() || !IsConvOn("Forcing1NTF")))
        d.ChoosePass();
    return d.Decided;
}

void PrepareSplinterWhenShortAbove(SubDecider& d)
{
    if (d.Decided && ContractLevelChar() == '2' && d.LastLen >= 4 && (AdjPts >= 18 || (AdjPts >= 15 && d.Last.Strain > 'd')) &&
        (ShortSuitAbove(SuitOfLength(1), d.First.Strain) || ShortSuitAbove(SuitOfLength(0), d.First.Strain)) &&
        IsConvOn("SplinterF"))
        PrepareSplinter(d);
}

bool LongFirstSuitRebids(SubDecider& d)
{
    if (d.FirstLen < 6) return d.Decided;
    const i32 aces = CountAces();
    if (d.FirstLen >= 7 && d.LastLen == 0 && d.Last.Strain <= 'h' && aces == 3 && AdjPts >= 22 && LongScore(d) >= 10) {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
        if (d.First.Strain > 'd' && IsConvOn("Forcing1NTF")) SetSideAgreedSuit(d.First.Strain);
    } else if (d.FirstLen >= 7 && d.LastLen == 0 && aces < 3 && AdjPts >= 22 && LongScore(d) >= 11) {
        d.Bid(d.First.Strain, '4');
    } else if (PickUnbidSuit(d.First.Strain, d.Strain)) {
        d.Decided = true;
    }
    PrepareSplinterWhenShortAbove(d);
    if (d.Decided) return d.Decided;

    d.Strain = d.First.Strain;
    const WideChar single = SuitOfLength(1);
    const bool lastMajor = IsMajorStrain(d.Last.Strain);
    if (ContractLevelChar() == '2' && d.LongLen >= 7 && LongScore(d) >= 11 &&
        (HasVoid() || (single != 'b' && RankIn(single, 1) == kAce && aces >= 3))) {
        if (IsConvOn("Forcing1NTF")) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '4';
        }
        d.Decided = true;
    } else if (ContractLevelChar() == '2' &&
               (d.LastLen >= 6 || (d.LastLen >= 3 && lastMajor) || (d.LastLen >= 4 && d.Last.Strain == 'd')) &&
               (AdjPts >= 18 || (AdjPts >= 15 && d.Last.Strain > 'd')) && HasShortSuit() && IsConvOn("SplinterF")) {
        PrepareSplinter(d);
        d.Decided = true;
    } else if (d.LastLen >= 3 && lastMajor && AdjPts >= 15) {
        d.BidKeptLevel(d.Last.Strain);
        SetSideAgreedSuit(d.Last.Strain);
    } else if (TotalPts >= 17 && LongScore(d) >= 10) {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
    } else if (d.LongLen >= 6 && d.SideFlag && d.First.Strain == 'd' && d.Last.Strain == 'c') {
        d.Bid('d', '3');
        MarkSideJumpBid();
    } else {
        d.Bid(d.First.Strain, '1');
    }
    return d.Decided;
}

bool NotrumpOverPartnersMinor(SubDecider& d)
{
    if (!(LastIsSuit(d) && d.OppFirst.By == ' ' && HCP >= 15 && d.First.Strain < 'h' && IsMinorStrain(d.Last.Strain) &&
          SpadeLen < 4 && HeartLen < 4))
        return d.Decided;
    const i32 unshown = CountStoppedUnshownSuits();
    const bool acol = IsConvOn("ACOLF");
    if (!((unshown >= 3 && !acol) || (unshown >= 2 && acol && d.Last.Strain == 'c') ||
          (unshown >= 2 && d.Last.Strain == 'd')))
        return d.Decided;
    if (!(d.LastLen < 4 && !HasShortSuit())) return d.Decided;
    if (!acol || (Shape4333() && HCP >= 18 && HCP <= 19)) {
        d.Bid('t', '3');
        MarkJumpShift('t');
    } else {
        d.Bid('t', '1');
    }
    return d.Decided;
}

bool NotrumpOverTheirTwoLevelSuit(SubDecider& d)
{
    if ((d.LastSuit == kClubs || d.LastSuit == kDiamonds) && ContractLevelChar() == '2' && ContractLevelChar() == d.OppFirst.Level &&
        d.OppFirst.By != ' ' && d.OppFirst.Strain > d.Last.Strain && HCP >= 12 && HCP <= 15 && d.LongLen <= 5 &&
        d.First.Strain >= 'h' && d.LastLen < 3 && !HasVoid() && StopsOppSuit(true))
        d.BidKeptLevel('t');
    return d.Decided;
}

bool MajorRebidWithMediumValues(SubDecider& d)
{
    if (!(LastIsSuit(d) && AdjPts >= 13 && AdjPts <= 16 && d.LongLen >= 5 && d.First.Strain >= 'h')) return d.Decided;
    const bool acolShape =
        IsConvOn("ACOLF") || (d.LastLen <= 3 && IsMinorStrain(d.Last.Strain) &&
                          (d.LastLen != 3 || AdjPts >= 15 || d.SideFlag || d.LongLen >= 6 ||
                           RankAt(d.LastSuit, 2) < kJack));
    if (acolShape) d.BidKeptLevel(d.First.Strain);
    return d.Decided;
}

bool SupportOrSecondSuitWithMediumValues(SubDecider& d)
{
    if (!(LastIsSuit(d) && AdjPts >= 13 && AdjPts <= 16)) return d.Decided;
    const bool lastMajor = IsMajorStrain(d.Last.Strain);
    const bool support =
        d.LastLen >= 4 ||
        (d.LastLen == 3 && lastMajor && (!IsConvOn("ACOLF") || RankAt(d.LastSuit, 1) >= kJack)) ||
        (d.LastLen == 3 && IsMinorStrain(d.Last.Strain) && RankAt(d.LastSuit, 1) >= kJack);
    if (!support) return d.Decided;
    const WideChar second = SecondSuitChar();
    const bool fourHold = second >= 'h' && d.Last.Strain < 'h' && d.OppFirst.By == ' ' && d.LastLen < 4;
    if (fourHold && HCP <= 15 && IsBalanced()) {
        d.BidKeptLevel('t');
    } else if (fourHold) {
        d.BidKeptLevel(second);
    } else {
        d.BidKeptLevel(d.Last.Strain);
        SetSideAgreedSuit(d.Last.Strain);
    }
    return d.Decided;
}

bool WeakFlatHandPasses(SubDecider& d)
{
    if (!IsGameReached() && HCP < 13 && d.Longest == 0 && !PartnerHoldsContract()) d.ChoosePass();
    return d.Decided;
}

bool NotrumpWithFourFourFourOne(SubDecider& d)
{
    if (d.LastLen < 4 && ContractLevelChar() < '3' && HCP < 14 && d.First.Strain == 'd' && d.Last.Strain == 'c' &&
        d.OppFirst.By == ' ' && !IsConvOn("ACOLF") && !IsNot4441())
        d.Bid('t', '1');
    return d.Decided;
}

bool NewSuitAboveResponse(SubDecider& d)
{
    if (IsGameReached()) return d.Decided;
    if (!PickUnbidSuit(d.First.Strain, d.Strain)) return d.Decided;
    if (!(d.Strain > d.Last.Strain)) return d.Decided;
    d.Decided = true;
    if (HCP >= 14 && d.OppFirst.By == ' ' && RankIn(d.Strain, 5) != 0 && d.LastLen < 4 && HasVoid() &&
        !IsConvOn("Forcing1NTF")) {
        SetJumpShiftLevel(d.Strain);
        SetSideFlag(true);
        SetSideCallFlag();
    } else if (HCP >= 15 && ContractLevelChar() < '3' && d.OppFirst.By == ' ' && d.LastLen < 4 && IsBalanced() &&
               IsConvOn("ACOLF")) {
        d.Strain = 't';
        SetSideCallFlag();
    } else if (d.Last.Strain == 'b' && d.Longest > 0 && LongestLetter(d) == d.Strain && d.OppFirst.By != ' ' &&
               d.OppFirst.Level == '3' && d.FirstLen < 3 && LongScore(d) >= 10 && HCP >= 13) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    return d.Decided;
}

bool RaisePartnersClubsOverDiamonds(SubDecider& d)
{
    if (PartnerHoldsContract() && d.First.Strain == 'd' && d.LastLen >= 4 && d.Last.Strain == 'c') {
        d.Bid('c', '1');
        SetSideAgreedSuit('c');
    }
    return d.Decided;
}

bool SplinterWithStrongSupport(SubDecider& d)
{
    if (ContractLevelChar() == '2' && ((d.LastLen >= 3 && IsMajorStrain(d.Last.Strain)) || (d.LastLen >= 4 && d.Last.Strain == 'd')) &&
        AdjPts >= 19 && HasShortSuit() && IsConvOn("SplinterF")) {
        PrepareSplinter(d);
        d.Decided = true;
    }
    return d.Decided;
}

bool SplinterBetweenTheTwoSuits(SubDecider& d)
{
    const WideChar shortSuit = HasSingleton() ? SuitOfLength(1) : (HasVoid() ? SuitOfLength(0) : 'b');
    if (ContractLevelChar() == '2' && d.LastLen >= 4 && (AdjPts >= 18 || (AdjPts >= 15 && d.Last.Strain > 'd')) &&
        shortSuit != 'b' && shortSuit < d.First.Strain && shortSuit > d.Last.Strain && IsConvOn("SplinterF")) {
        PrepareSplinter(d);
        d.Decided = true;
    }
    return d.Decided;
}

WideChar GeneralRebidStrain(const SubDecider& d)
{
    const WideChar second = SecondSuitChar();
    if (second != 'b' && (TotalPts >= 16 || second >= d.Last.Strain)) return second;
    if (PartnerHoldsContract() && HCP < 15 && d.First.Strain == 'd' && d.Last.Strain == 'c' && IsBalanced())
        return 't';
    const WideChar five = SecondFiveCardSuit();
    if (d.OppFirst.By == ' ' && five != '0' && (AdjPts >= 16 || RankIn(five, 2) >= kQueen) && HCP >= 12) return five;
    return d.First.Strain;
}

bool GeneralRebid(SubDecider& d)
{
    if (!(PartnerHoldsContract() || TotalPts >= 16)) return d.Decided;
    d.Bid(GeneralRebidStrain(d), '1');
    if (d.Strain == d.Last.Strain) SetSideAgreedSuit(d.Strain);
    return d.Decided;
}

} // namespace

void PassedPartnerAndClosingRules(SubDecider& d)
{
    using Rule = RuleOf<SubDecider>;
    static constexpr Rule kRules[] = {
        PassOppositePassedPartner,
        MinimumShowsUnbidSuitOrNotrump,
        RaiseWhenTheyBidOurSuit,
        ThirteenToFifteenSecondSuitOrRebid,
        GameRaiseWithTopSupport,
        EightCardSuitOverTheirOvercall,
        GameInLongMajorOverInterference,
        WeakHandPassesPartnersSuit,
        LongFirstSuitRebids,
        NotrumpOverPartnersMinor,
        NotrumpOverTheirTwoLevelSuit,
        MajorRebidWithMediumValues,
        SupportOrSecondSuitWithMediumValues,
        WeakFlatHandPasses,
        NotrumpWithFourFourFourOne,
        NewSuitAboveResponse,
        RaisePartnersClubsOverDiamonds,
        SplinterWithStrongSupport,
        SplinterBetweenTheTwoSuits,
        GeneralRebid,
    };
    if (!d.Decided)
        for (Rule rule : kRules)
            if (rule(d)) break;
}

} // namespace kestrix::third_call_sub
