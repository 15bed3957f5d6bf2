// The late calls after partner's 3NT with a strain agreed (a group that
// always decides), after a jump shift and a 1NT or 3NT rebid, in reverse
// auctions and the fallback round six, and the slam tries with a suit
// agreed that follow them.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/late_call_rules.h"
#include "bidding/responses/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = void (*)(LateAuctionFrame&);

bool MinorAgreed(const LateAuctionFrame& f) { return IsMinorStrain(f.AgreedSuit); }
bool OneLevelByPartner(const TCallRec& c) { return c.Level == '1' && MadeByPartner(c); }
bool NoSideOvercaller() { return IsBlankLetter(SideOvercaller()); }
// The side's first bid names a suit, and the hand holds two or more of it.
bool TwoOfFirstSuit(const LateAuctionFrame& f) { return IsSuitStrain(f.OwnFirstBid.Strain) && f.FirstSuitLen >= 2; }
bool SameStrain(const TCallRec& a, const TCallRec& b, const TCallRec& c)
{
    return a.Strain == b.Strain && b.Strain == c.Strain;
}

// ---- Partner's 3NT with a strain agreed ----

void ThreeNotrumpWithStrainAgreed(LateAuctionFrame& f)
{
    if (f.Round != 5 || !Agreed(f) || !CallIs(f.OwnLastCall, '3', 't') || ContractLevelChar() >= '4') return;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain;
    const i32 agreedLen = LengthOf(f.AgreedSuitNum);

    if (f.AgreedSuit == first && MinorAgreed(f) && AdjPts < 16 && IsOneNotrump(f.OwnThirdBid) && !HasVoid() &&
        SideJumpBid()) {
        f.ChoosePass();
        return;
    }
    if (f.AgreedSuit == first && agreedLen >= (first == 'c' ? 6 : 5) && AdjPts >= 13) {
        const WideChar level = MinorAgreed(f) ? '5' : '1';
        const i32 aces = CountAces();
        const bool acolLength = f.FirstSuitLen >= 5 && RankAt(f.AgreedSuitNum, 2) >= kTen && IsConvOn("ACOLF");
        if (first != 'c' && first != third && AdjPts >= 19 && AcesForSlamWithTrumpKing() &&
            (HasSingletonNotHonour() || acolLength) && !AceAskUnsuitable()) {
            AskForAces(f);
            return;
        }
        // With no strictly longest suit there is no third card to read: the
        // test fails.
        if (first != third && AdjPts >= 20 && agreedLen >= 6 && aces >= 2 && RankAt(f.LongSuit, 3) >= kJack &&
            VoidOrSmallSingleton()) {
            SwitchSideToGerber();
            AskForAces(f);
            return;
        }
        f.BidAt(level, f.AgreedSuit);
        return;
    }
    if (IsMinorStrain(first) && first == f.OwnSecondBid.Strain && AdjPts >= 11 && third == 't' &&
        f.LongSuitLen >= 7 && f.AgreedSuit > f.LongSuitLetter && HasVoid() && LongSuitScore(f.LongSuitLen) >= 10) {
        f.BidKept(f.LongSuitLetter);
        return;
    }
    if (IsMinorStrain(first) && third == 't' && agreedLen < 6) {
        f.ChoosePass();
        return;
    }
    if (f.TwoOverOneF && MinorAgreed(f) && IsMajorStrain(first) && LengthOfStrain(first) >= 4) {
        f.Decided = true;
        f.BidAt('1', first);
        SetSideAgreedSuit(first);
        return;
    }
    const bool supportDoubles = IsConvOn("SupportDbF");
    if (IsMajorStrain(f.AgreedSuit) && agreedLen < 5 && supportDoubles && StrainIsBlank(f.OwnThirdBid) && NoSideOvercaller() &&
        IsMinorStrain(first) && OneLevelByPartner(f.OwnFirstBid)) {
        f.ChoosePass();
        return;
    }
    if (agreedLen < 5 && supportDoubles && f.OwnThirdBid.By == 'D' && NoSideOvercaller() &&
        OneLevelByPartner(f.OwnFirstBid)) {
        f.ChoosePass();
        return;
    }
    const bool raisedOurSecondSuit = IsTwoNotrump(f.OwnFourthBid) && agreedLen < 5 && AdjPts <= 12 &&
                                     f.OwnSecondBid.Strain != first && f.OwnSecondBid.Strain == f.AgreedSuit &&
                                     OneLevelByPartner(f.OwnFirstBid);
    if (raisedOurSecondSuit && !LetterIsNone(f.EnemyLastSuit) && !supportDoubles && NoSideOvercaller()) {
        f.ChoosePass();
        return;
    }
    if (f.TwoOverOneF && IsMajorStrain(f.AgreedSuit) && agreedLen < 4 && IsBalanced() && IsBetween(HCP, 15, 18) &&
        !IsConvOn("ACOLF")) {
        f.ChoosePass();
        return;
    }
    if (raisedOurSecondSuit && !IsBlankLetter(OppOvercaller()) && IsOneNotrump(f.EnemyFirstBid) &&
        RhoIsPassedHand()) {
        f.ChoosePass();
        return;
    }
    if (IsMajorStrain(f.AgreedSuit) && (agreedLen >= 4 || AdjPts >= 16)) {
        f.Decided = true;
        f.BidAt('1', f.AgreedSuit);
        return;
    }
    const bool invertedMinorGame = IsConvOn("VelInvMinorR") && IsBlankLetter(f.EnemyFirstBid.By) &&
                                   IsMinorStrain(first) && f.OwnSecondBid.Strain == first &&
                                   f.OwnSecondBid.Level == '2' && PartnerHoldsContract() && agreedLen >= 7;
    if (invertedMinorGame) f.BidAt('5', f.AgreedSuit);
    else f.ChoosePass();
}

// ---- Partner's jump shift and a 1NT or 3NT rebid by partner ----

bool AfterPartnersJumpShift(const LateAuctionFrame& f)
{
    return f.Round == 5 && f.PartnerJumpShiftF && !Agreed(f);
}

void PassOfNotrumpGameOverDiamondJumpShift(LateAuctionFrame& f)
{
    if (f.LongSuitLen > 6 || TotalPts >= 10 || SideFirstBidSuit() != kDiamonds || !AfterPartnersJumpShift(f)) return;
    if (f.OwnLastCall.Strain != 't' || !IsGameReached() || f.OwnThirdBid.Strain != 't') return;
    if (ContractLevelChar() > '3') return;
    f.ChoosePass();
}

bool NotrumpRebidsOverJumpShift(const LateAuctionFrame& f)
{
    return TotalPts < 13 && TwoOfFirstSuit(f) && AfterPartnersJumpShift(f) && f.OwnLastCall.Strain == 't' &&
           f.OwnThirdBid.Strain == 't' && f.OwnFirstBid.Strain != 't' && ContractAt('3') && PartnerHoldsContract();
}

void LongMajorOverThreeNotrump(LateAuctionFrame& f)
{
    if (!NotrumpRebidsOverJumpShift(f) || AdjPts < 6 || f.LongSuitLen < 6 || !IsMajorSuit(f.LongSuit)) return;
    f.BidAt('1', f.LongSuitLetter);
}

void PassOfThreeNotrump(LateAuctionFrame& f)
{
    if (NotrumpRebidsOverJumpShift(f)) f.ChoosePass();
}

void PassOfHeartGameWithoutSpades(LateAuctionFrame& f)
{
    if (!IsBetween(AdjPts, 6, 9) || f.OwnFirstBid.Strain != 's' || SpadeLen >= 3 || !AfterPartnersJumpShift(f)) return;
    if (f.OwnLastCall.Strain != 'h' || f.OwnThirdBid.Strain != 'h' || !ContractAt('4') || !NoAceAskUnderWay()) return;
    if (f.LastCallSuitLen < 3 || RankAt(kHearts, 1) < kJack || RankAt(kSpades, 1) >= kTen) return;
    if (ForcingNotrumpOn()) return;
    f.ChoosePass();
}

void PassOfPartnersRepeatAtFour(LateAuctionFrame& f)
{
    if (!MadeByBidder(f.OwnFirstBid) || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain || !AfterPartnersJumpShift(f))
        return;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.By != f.OwnThirdBid.By) return;
    if (!ContractAt('4') || !NoAceAskUnderWay()) return;
    if (f.OwnSecondBid.Strain != f.OwnLastCall.Strain || !MajorOrNotrumpStrain(f.OwnSecondBid.Strain)) return;
    f.ChoosePass();
}

void PreferenceToFirstSuit(LateAuctionFrame& f)
{
    if (TotalPts >= 13 || !TwoOfFirstSuit(f) || !AfterPartnersJumpShift(f)) return;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.Strain == f.OwnFirstBid.Strain) return;
    if (ContractLevelChar() > '4' || !NoAceAskUnderWay()) return;
    f.BidAt('1', f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
}

bool GoodFiveCardMajor(i32 suit)
{
    return HandSuitLen(suit) >= 5 && HandRank(suit, 2) >= kTen && HandRank(suit, 1) >= kQueen;
}

void MajorsOverOneNotrumpRebid(LateAuctionFrame& f)
{
    if (f.Round != 5 || !LetterIsNone(f.EnemyLastSuit) || !IsBetween(TotalPts, 12, 18) || Agreed(f)) return;
    if (!IsOneNotrump(f.OwnThirdBid) || f.OwnLastCall.Strain != 't' || IsBalanced()) return;
    if (!GoodFiveCardMajor(kSpades) || !GoodFiveCardMajor(kHearts)) return;
    // A fourth bid that names no strain leaves nothing to repeat.
    if (!NamesABidStrain(f.OwnFourthBid.Strain)) return;
    f.BidAt('1', f.OwnFourthBid.Strain);
}

// ---- This seat's jump shift and partner's 1NT rebid ----

bool AfterOwnJumpShiftAndOneNotrump(const LateAuctionFrame& f)
{
    return IsOneNotrump(f.OwnThirdBid) && HasJumpShifted();
}

void RaiseOfMajorWithoutShortness(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsBetween(AdjPts, 13, 18) || !IsMajorStrain(f.AgreedSuit) || IsGameReached() || !NoShortSuit()) return;
    f.BidAt('1', f.AgreedSuit);
}

bool MinorAgreedAtFourOutsideOurSuits(const LateAuctionFrame& f, i32 points)
{
    return LetterIsNone(f.EnemyLastSuit) && AdjPts >= points && MinorAgreed(f) && CallIs(f.OwnLastCall, '4', f.AgreedSuit) &&
           f.AgreedSuit != f.OwnFirstBid.Strain && f.AgreedSuit != f.OwnSecondBid.Strain;
}

void MinorSlamWithAceQueen(LateAuctionFrame& f)
{
    if (!MinorAgreedAtFourOutsideOurSuits(f, 20) || CountAces() < 2) return;
    if (RankAt(CurSuit, 1) != kAce || RankAt(CurSuit, 2) != kQueen || !VoidOrSmallSingleton()) return;
    f.BidAt('6', f.AgreedSuit);
}

void MinorGameOverFour(LateAuctionFrame& f)
{
    if (!MinorAgreedAtFourOutsideOurSuits(f, 15)) return;
    f.BidKept(f.OwnLastCall.Strain);
}

void NotrumpWithoutStopper(LateAuctionFrame& f)
{
    if (f.Round != 5 || !ContractAt('3') || !f.SideFlag || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return;
    if (Agreed(f) || !IsMajorStrain(f.OwnLastCall.Strain) || f.OwnLastCall.Strain == f.OwnFirstBid.Strain) return;
    if (FirstUnshownSuitStopped() || TotalPts >= 16 || !BalancedOr5422() || IsConvOn("NwMinorF")) return;
    f.BidKept('t');
}

void RepeatFourthBidWithTwoSuiter(LateAuctionFrame& f)
{
    if (f.Round != 5 || ContractLevelChar() >= '4' || AdjPts < 14 || f.LongSuitLen < 5) return;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || Agreed(f) || f.OwnLastCall.Strain == 't') return;
    if (FirstUnshownSuitStopped() || !(IsFiveFour() || TwoSuiterLongSuit() != '0')) return;
    if (!NamesABidStrain(f.OwnFourthBid.Strain)) return;
    f.BidKept(f.OwnFourthBid.Strain);
}

void NotrumpWithMinorLongSuit(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsMinorSuit(f.LongSuit)) return;
    const WideChar first = f.OwnFirstBid.Strain, fourth = f.OwnFourthBid.Strain;
    if (first >= 'h' || fourth >= 'h' || first == fourth || !f.SideFlag || HCP < 13 || AdjPts >= 19) return;
    if (!IsMajorStrain(f.AgreedSuit) || IsGameReached() || HasVoid()) return;
    if (f.LastCallSuitLen > 4 || RankAt(CurSuit, 1) >= kJack || !IsBlankLetter(f.EnemyFirstBid.By)) return;
    f.BidKept('t');
}

void AgreedMajorWithSideFlag(LateAuctionFrame& f)
{
    if (!f.SideFlag || AdjPts >= 19 || !IsMajorStrain(f.AgreedSuit) || IsGameReached()) return;
    f.BidKept(f.AgreedSuit);
}

void AcolMajorAtFiveWithVoid(LateAuctionFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (first >= 'h' || first != f.OwnFourthBid.Strain || f.LastCallSuitLen < 5 || AdjPts < 16) return;
    if (!IsConvOn("ACOLF") || !RangeIs12To14() || !IsMajorStrain(f.AgreedSuit) || !HasVoid() || CountAces() < 1) return;
    f.BidAt('5', f.AgreedSuit);
}

void PassWithoutSlamValues(LateAuctionFrame& f)
{
    if (AdjPts < 19) f.ChoosePass();
}

void OwnJumpShiftOverOneNotrump(LateAuctionFrame& f)
{
    if (!AfterOwnJumpShiftAndOneNotrump(f)) return;
    static constexpr Rule kRules[] = {
        RaiseOfMajorWithoutShortness, MinorSlamWithAceQueen,   MinorGameOverFour,
        NotrumpWithoutStopper,        RepeatFourthBidWithTwoSuiter, NotrumpWithMinorLongSuit,
        AgreedMajorWithSideFlag,      AcolMajorAtFiveWithVoid, PassWithoutSlamValues,
    };
    RunWhileOpen(f, FrameOpen, kRules);
}

// ---- Reverse auctions and the fallback round six ----

void PassOfReturnAfterReverse(LateAuctionFrame& f)
{
    if (!ReverseMade || f.Round != 5 || Agreed(f) || TotalPts >= 9) return;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || f.OwnFirstBid.Strain == f.OwnSecondBid.Strain) return;
    if (f.LastCallSuitLen >= 2 || RankAt(CurSuit, 1) >= kJack) f.ChoosePass();
}

void RaiseOfRepeatedFirstSuit(LateAuctionFrame& f)
{
    if (!StageBlank(f) || f.Round != 5 || AdvancedLevel() || !f.TwoOverOneF || IsGameReached() || Agreed(f)) return;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.OwnFirstBid.Strain != last) return;
    if (!((f.LastCallSuitLen >= 2 && MajorOrNotrumpStrain(last)) || (f.LastCallSuitLen >= 3 && IsMinorStrain(last)))) return;
    f.BidAt('1', last);
    SetSideAgreedSuit(last);
}

bool SecondSuitRepeatedTwice(const LateAuctionFrame& f)
{
    return SameStrain(f.OwnSecondBid, f.OwnFourthBid, f.OwnLastCall);
}

void AceAskOverTwiceRepeatedSuit(LateAuctionFrame& f)
{
    if (Agreed(f) || f.Round != 6 || !f.TwoOverOneF || !SecondSuitRepeatedTwice(f) || f.OwnSecondBid.Strain <= 'c')
        return;
    if (f.LastCallSuitLen < 1 || AdjPts < 20 || CountAces() < 2 || AceAskUnsuitable()) return;
    SetSideAgreedSuit(f.OwnSecondBid.Strain);
    AskForAces(f);
}

void PassOfTwiceRepeatedSuitWhenShort(LateAuctionFrame& f)
{
    if (Agreed(f) || f.Round != 6 || !SecondSuitRepeatedTwice(f)) return;
    if (f.LastCallSuitLen == 0 || (f.LastCallSuitLen == 1 && RankAt(CurSuit, 1) < kJack)) f.ChoosePass();
}

void FirstSuitOverMinorAgreed(LateAuctionFrame& f)
{
    if (IsGameReached() || !MinorAgreed(f) || f.Round != 5 || f.AgreedSuit == f.OwnLastCall.Strain) return;
    if (AdjPts < 10 || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen < 2) return;
    f.BidAt('1', f.OwnLastCall.Strain);
    SetSideAgreedSuit(f.OwnLastCall.Strain);
}

void AfterTwoNotrumpOverReverse(LateAuctionFrame& f)
{
    if (!ReverseMade || !IsTwoNotrump(f.OwnFourthBid) || !Agreed(f) || f.AgreedSuit != f.OwnLastCall.Strain) return;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain) return;
    if (f.LongSuitLen >= 6 && AdjPts >= 9) f.BidAt('1', f.AgreedSuit);
    else if (TotalPts >= 9 && f.LongSuitLen < 6 && ContractLevelChar() <= '3') f.BidAt('1', 't');
    else f.ChoosePass();
}

void FirstSuitAfterStrongTwoJumpShift(LateAuctionFrame& f)
{
    if (!IsConvOn("TwoStrongBidF") || Agreed(f) || f.OwnFourthBid.Strain != 't') return;
    if (f.OwnFirstBid.Level != '2' || f.OwnFirstBid.Strain == f.OwnLastCall.Strain || !HasJumpShifted()) return;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.FirstSuitLen < f.LastCallSuitLen) return;
    f.BidAt('1', f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
}

void NotrumpOrMinorAfterReverse(LateAuctionFrame& f)
{
    if (f.Round != 5 || !MinorAgreed(f) || !ReverseMade || ContractLevelChar() > '3') return;
    if (f.OwnLastCall.Level > '3' || f.OwnLastCall.Strain == f.AgreedSuit || f.OwnLastCall.Strain == f.OwnFirstBid.Strain)
        return;
    BidAgreedSuitOrNT();
    f.Decided = true;
}

void PassOfAgreedSuitInRoundSix(LateAuctionFrame& f)
{
    if (f.Round != 6 || !Agreed(f) || f.AgreedSuit == f.OwnThirdBid.Strain) return;
    // The side's fifth bid is read into the second bid's cell; the later
    // rules of this turn read that cell as it now stands.
    SideFifthBid(f.OwnSecondBid);
    if (f.OwnSecondBid.Strain != f.OwnThirdBid.Strain) return;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnFourthBid.Strain) return;
    if (f.AgreedSuit != f.OwnLastCall.Strain) return;
    f.ChoosePass();
}

// ---- Slam tries with an agreed suit ----

void SixOfMajorOverFive(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsMajorStrain(f.AgreedSuit) || !PartnerHoldsContract() || !CallIs(f.OwnLastCall, '5', f.AgreedSuit)) return;
    if (!f.TwoOverOneF || !f.PartnerJumpShiftF || AdjPts < 12 || f.LastCallSuitLen < 3) return;
    // The stopper search leaves the cursor where it stopped.
    if (FirstUnbidStoppedSuit() == '0') return;
    f.BidAt('1', f.AgreedSuit);
}

void AfterOwnSplinter(LateAuctionFrame& f)
{
    if (f.Round != 5 || !StageBlank(f) || !Agreed(f)) return;
    if (f.OwnFourthBid.Strain != f.OwnFirstBid.Strain || f.OwnFourthBid.Level < '3') return;
    if (SplinterBid.Bidder != BidLetter) return;
    if (CountAces() == 2 && HasVoid() && ContractLevelChar() <= '4' && RankAt(CurSuit, 1) < kAce && HCP >= 19 &&
        AdjPts >= 25) {
        AskForAces(f);
        return;
    }
    if (f.AgreedSuit == f.OwnLastCall.Strain) {
        f.ChoosePass();
        return;
    }
    if (AceAskUnsuitable()) {
        // No call here: the common exit passes. The turn counts as decided,
        // so that a later-round decider that called this one as its
        // fallback makes no second call.
        f.Decided = true;
        return;
    }
    AskForAces(f);
}

void FirstMajorOverNotrumpGame(LateAuctionFrame& f)
{
    if (f.Round != 5 || Agreed(f) || f.OwnThirdBid.Strain != 't' || f.OwnLastCall.Strain != 't') return;
    if (!IsGameReached() || !IsMajorStrain(f.OwnFirstBid.Strain) || f.FirstSuitLen < 3 || IsConvOn("ACOLF")) return;
    f.BidAt('1', f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
}

bool MajorRaisedAfterJumpOverMinor(const LateAuctionFrame& f)
{
    return IsMajorStrain(f.AgreedSuit) && f.AgreedSuit != f.OwnThirdBid.Strain && f.AgreedSuit == f.OwnLastCall.Strain &&
           f.JumpBidF && f.OwnFourthBid.Strain == 't' && IsMinorStrain(f.OwnFirstBid.Strain);
}

void RaiseOfMajorAfterJump(LateAuctionFrame& f)
{
    if (f.Round != 5 || !MajorRaisedAfterJumpOverMinor(f) || AdjPts < 9 || IsGameReached()) return;
    f.BidAt('1', f.AgreedSuit);
}

void PassOfMajorGameAfterJump(LateAuctionFrame& f)
{
    if (f.Round != 6 || !MajorRaisedAfterJumpOverMinor(f) || AdjPts >= 24 || !IsGameReached()) return;
    f.ChoosePass();
}

void SuitOverOpponentsGameInRoundSix(LateAuctionFrame& f)
{
    if (f.Round != 6 || Agreed(f) || AdjPts < 16 || !SecondSuitRepeatedTwice(f)) return;
    const WideChar last = f.OwnLastCall.Strain;
    if (!MajorOrNotrumpStrain(last)) return;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && RankAt(CurSuit, 1) >= kJack))) return;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || f.OwnFirstBid.Strain >= f.OwnThirdBid.Strain) return;
    if (!IsGameReached() || ContractLevelChar() > '5' || BidderHoldsContract() || PartnerHoldsContract()) return;
    f.Decided = true;
    f.BidAt('1', last);
    SetSideAgreedSuit(last);
}

constexpr Rule kRules[] = {
    ThreeNotrumpWithStrainAgreed,
    PassOfNotrumpGameOverDiamondJumpShift,
    LongMajorOverThreeNotrump,
    PassOfThreeNotrump,
    PassOfHeartGameWithoutSpades,
    PassOfPartnersRepeatAtFour,
    PreferenceToFirstSuit,
    MajorsOverOneNotrumpRebid,
    OwnJumpShiftOverOneNotrump,
    PassOfReturnAfterReverse,
    RaiseOfRepeatedFirstSuit,
    AceAskOverTwiceRepeatedSuit,
    PassOfTwiceRepeatedSuitWhenShort,
    FirstSuitOverMinorAgreed,
    AfterTwoNotrumpOverReverse,
    FirstSuitAfterStrongTwoJumpShift,
    NotrumpOrMinorAfterReverse,
    PassOfAgreedSuitInRoundSix,
    SixOfMajorOverFive,
    AfterOwnSplinter,
    FirstMajorOverNotrumpGame,
    RaiseOfMajorAfterJump,
    PassOfMajorGameAfterJump,
    SuitOverOpponentsGameInRoundSix,
};

} // namespace

void LateThreeNotrumpAndReverseRules(LateAuctionFrame& f)
{
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::late_rounds
