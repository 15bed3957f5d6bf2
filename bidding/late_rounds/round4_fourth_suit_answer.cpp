// The round-four answer to partner's fourth-suit-forcing call: a choice of
// strain (and sometimes level) by the first rule that holds, a jump over
// partner's contract with a strong hand, fallbacks when nothing was chosen,
// and the one bid made at the end.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

// Where a fired choice goes next.
enum class FourthSuitNext { None, Make, Jump, Pass };

WideChar FirstStrain(const Round4Frame& f) { return f.First.Strain; }
WideChar SecondStrain(const Round4Frame& f) { return f.Second.Strain; }
WideChar ThirdStrain(const Round4Frame& f) { return f.Third.Strain; }
WideChar PartnerStrain(const Round4Frame& f) { return f.Last.Strain; }
bool ContractInSuitBelow(WideChar level) { return ContractBelow(level) && ContractStrain() != 't'; }
// The level that puts the strain one step above the contract: one more when
// the contract's strain ranks below it, else two more.
WideChar NextLevelFor(WideChar strain) { return ContractStrain() < strain ? ContractLevelPlus(1) : ContractLevelPlus(2); }

void Choose(Round4Frame& f, WideChar strain)
{
    f.Strain = strain;
    f.Decided = true;
}
void ChooseAgreed(Round4Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    Choose(f, strain);
}
void ChooseAt(Round4Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    Choose(f, strain);
}

bool SequenceDiamondsHeartsClubs(const Round4Frame& f)
{
    return FirstStrain(f) == 'd' && SecondStrain(f) == 'h' && ThirdStrain(f) == 'c';
}

// ---- The notrump block: partner's suit is stopped below 3NT.

void NotrumpSeven(Round4Frame& f)
{
    const bool raise = HCP >= 16 || f.SecondSuitLen >= 3 || CardOfStrain(SecondStrain(f), 2) >= kQueen;
    if (raise) {
        MarkJumpShift('t');
        ChooseAt(f, ContractLevelPlus(1), 't');
        return;
    }
    const bool minorInstead = AdjPts >= 18 && OppsHaveNotBid(f) && !f.SuitAgreed() && IsMinorStrain(f.LongLetter) &&
                              !f.TwoOverOne && !ReverseMade && PartnerJumpShifted() && f.LongLen <= 6 &&
                              FirstStrain(f) < ThirdStrain(f) && PartnerStrain(f) != SecondStrain(f) && !HasVoid() &&
                              IsFiveFour();
    Choose(f, minorInstead ? f.LongLetter : 't');
}

bool PartnerSuitAceAskBlocked(const Round4Frame& f)
{
    const bool weakReverse = ReverseMade && HCP < 19 && IsMinorStrain(f.LongLetter) && PartnerStrain(f) == 'd' &&
                             f.PartnerSuitLen < 5 && OppsHaveNotBid(f);
    const bool weakMinors = HCP < 18 && !HasVoid() && FirstStrain(f) == 'd' && SecondStrain(f) == 'c' &&
                            f.LongSuit == 0 && f.PartnerSuitLen < 5 && OppsHaveNotBid(f);
    return weakReverse || weakMinors;
}

void NotrumpBlock(Round4Frame& f)
{
    Auction.NewLevel = '1';
    const bool noOpp = OppsHaveNotBid(f);
    const WideChar third = ThirdStrain(f);
    const WideChar longS = f.LongLetter;
    if (AdjPts >= 17 && HasShortSuit() && noOpp && TwoSuiterLongSuit() != '0') return Choose(f, third);
    if (ContractAt('3') && !HasVoid() && f.LongSuit == 0 && !f.SuitAgreed() && noOpp && f.PartnerSuitLen < 4 &&
        SuitOfLength(1) == SecondStrain(f))
        return Choose(f, 't');
    const bool shortness = HasVoid() || (HasSingleton() && !(AdjPts < 19 && HasSingletonKQJ()));
    if (AdjPts >= 16 && shortness && noOpp && TopOfEqualLongSuits() != '0') return Choose(f, third);
    if (AdjPts >= 20 && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 11 && IsSixFour()) return Choose(f, FirstStrain(f));
    if (HCP >= 16 && ContractBelow('3') && f.TwoOverOne && !ReverseMade && !HasVoid() && f.LongLen < 6 &&
        f.PartnerSuitLen < 4) {
        MarkJumpShift('t');
        return ChooseAt(f, '3', 't');
    }
    if (AdjPts >= 20 && ContractInSuitBelow('3') && noOpp && !f.SuitAgreed() && f.LongLen < 6 && f.PartnerSuitLen < 4 &&
        TotalPts >= 18 && IsFiveFour() && HasSingleton() && SuitOfLength(1) == SecondStrain(f))
        return Choose(f, third);
    if ((TotalPts >= 15 || (TotalPts == 14 && Shape4333())) && ContractInSuitBelow('3') && f.LongLen < 6 &&
        f.PartnerSuitLen < 4)
        return NotrumpSeven(f);
    if (ReverseMade && f.LongLen >= 6 && (f.TwoOverOne || TotalPts >= 18)) return Choose(f, longS);
    if (!IsConvOn("ACOLF") && PartnerStrain(f) > 'c' && AdjPts >= 19 && f.PartnerSuitLen >= 4 && f.LongLen < 6 &&
        !PartnerSuitAceAskBlocked(f)) {
        SetSideAgreedSuit(PartnerStrain(f));
        if (HasVoid()) return Choose(f, PartnerStrain(f));
        StartAceAsk(f.Decided, f.Strain);
        f.Decided = true;
        return;
    }
    if (AdjPts >= 17 && !f.SuitAgreed() && f.PartnerSuitLen < 3 && HasTwoLongSuits()) return Choose(f, third);
    if (TotalPts >= 16 && ContractInSuitBelow('3') && IsMajorStrain(longS) && f.LongLen >= 6) return Choose(f, longS);
    if (f.LongLen >= 5 && !f.TwoOverOne && !ReverseMade && !f.SuitAgreed() && f.PartnerSuitLen < 4 &&
        ContractInSuitBelow('3') && ContractStrain() < longS && noOpp)
        return Choose(f, longS);
    const bool strongTwoOverOne = f.TwoOverOne && HCP >= 16 && AdjPts >= 19 && !ReverseMade && !f.SuitAgreed() &&
                                  ContractAtMost('3') && ContractStrain() != 't' && ContractStrain() < longS && noOpp &&
                                  HasVoid() && SecondSuitChar() == third;
    if (strongTwoOverOne && IsMajorStrain(longS) && f.LongLen >= 6 && f.PartnerSuitLen < 4) return Choose(f, longS);
    if (strongTwoOverOne && f.LongLen >= 5 && f.PartnerSuitLen < 5) return Choose(f, third);
    if (SecondStrain(f) == 's' && (Shape4441() || (!IsFiveFour() && LengthOf(kSpades) == 0)) && !HasStopper(kSpades))
        return Choose(f, PartnerStrain(f));
    if (HCP >= 16 && ContractBelow('3')) {
        MarkJumpShift('t');
        return ChooseAt(f, '3', 't');
    }
    ChooseAt(f, '1', 't');
}

// ---- The spade block: partner's spades after clubs, diamonds, hearts.

void SpadeBlock(Round4Frame& f)
{
    const i32 spades = LengthOf(kSpades);
    if (CallIs(f.Last, '2', 's')) {
        if (spades < 4 && HasStopper(kSpades)) return Choose(f, 't');
        if (spades < 4 && PartnerJumpShifted() && IsFiveFour()) return Choose(f, ThirdStrain(f));
        if (!f.JumpShifted && !HasStopper(kSpades) && f.LongLen >= 6) Choose(f, FirstStrain(f));
        return;
    }
    if (CallIs(f.Last, '3', 's')) {
        if (spades < 3 && LengthOf(kDiamonds) >= 3) return Choose(f, 'd');
        if (spades >= 3) Choose(f, 's');
    }
}

// ---- The choice rules, with the second-bid suit current.

FourthSuitNext SingletonSpadeAfterThreeSuits(Round4Frame& f)
{
    if (!ContractAt('1') || PartnerStrain(f) != 's' || !IsClubDiamondHeartSequence()) return FourthSuitNext::None;
    if (TotalPts >= 16 || f.LongLen != 5 || LengthOf(kSpades) != 1) return FourthSuitNext::None;
    if (CardOfStrain(SecondStrain(f), 3) < kJack)
        Choose(f, RankAt(f.LongSuit, 2) >= kQueen ? f.LongLetter : 't');
    else
        ChooseAgreed(f, SecondStrain(f));
    return FourthSuitNext::Make;
}

FourthSuitNext PreferenceAfterJumpShift(Round4Frame& f)
{
    if (!PartnerJumpShifted() || IsClubDiamondHeartSequence()) return FourthSuitNext::None;
    ChoosePreferenceOrNT(false, f.Decided, f.Strain);
    return FourthSuitNext::Make;
}

FourthSuitNext ReverseAceAsk(Round4Frame& f)
{
    if (!ReverseMade || ThirdStrain(f) < 'h' || TotalPts < 22) return FourthSuitNext::None;
    if (!IsMinorStrain(f.LongLetter) || f.LongLen < 7 || RankAt(f.LongSuit, 3) != kQueen) return FourthSuitNext::None;
    if (!HasVoid() || CountAces() < 2 || CardOfStrain(PartnerStrain(f), 1) == kAce) return FourthSuitNext::None;
    SetSideAgreedSuit(PartnerStrain(f));
    StartAceAsk(f.Decided, f.Strain);
    return FourthSuitNext::Make;
}

FourthSuitNext ReverseLongSuit(Round4Frame& f)
{
    if (!ReverseMade || f.LongLen < 6) return FourthSuitNext::None;
    const i32 thirdLen = LengthOfStrain(ThirdStrain(f));
    if (thirdLen == 4) {
        Choose(f, f.LongLetter);
        return FourthSuitNext::Make;
    }
    if (thirdLen >= 5) {
        Choose(f, ThirdStrain(f));
        return FourthSuitNext::Make;
    }
    return FourthSuitNext::None;
}

FourthSuitNext StrongOwnSuitJump(Round4Frame& f)
{
    if (f.TwoOverOne || StopsPartnerLastSuit() || f.SecondSuitLen != 3 || !IsMajorStrain(SecondStrain(f)))
        return FourthSuitNext::None;
    if (CardOfStrain(SecondStrain(f), 1) > kTen || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9) return FourthSuitNext::None;
    if (AdjPts < 21 || !HasVoid()) return FourthSuitNext::None;
    if (ContractStrain() < FirstStrain(f)) MarkSideJumpBid();
    ChooseAt(f, '3', FirstStrain(f));
    return FourthSuitNext::Make;
}

FourthSuitNext StrongFiveFourThirdSuit(Round4Frame& f)
{
    if (f.TwoOverOne || FirstStrain(f) == ThirdStrain(f) || PartnerStrain(f) == SecondStrain(f)) return FourthSuitNext::None;
    if (StopsPartnerLastSuit() || f.PartnerSuitLen >= 3 || HCP < 16 || f.SecondSuitLen >= 4 || HasVoid() || !IsFiveFour())
        return FourthSuitNext::None;
    Choose(f, ThirdStrain(f));
    return FourthSuitNext::Make;
}

FourthSuitNext SupportSecondMajor(Round4Frame& f)
{
    if (!IsMajorStrain(SecondStrain(f)) || f.SecondSuitLen < 3) return FourthSuitNext::None;
    ChooseAgreed(f, SecondStrain(f));
    if (TotalPts >= 16 && !f.JumpShifted) {
        Auction.NewLevel = NextLevelFor(f.Strain);
        if (f.Second.Level == '2')
            MarkSideJumpBid();
        else if (f.Second.Level == '1')
            MarkJumpShift(f.Strain);
    }
    return FourthSuitNext::Make;
}

FourthSuitNext TwoOverOneEqualSuits(Round4Frame& f)
{
    if (!f.TwoOverOne || !ContractAtMost('3') || ContractStrain() >= 's' || PartnerStrain(f) < 'h') return FourthSuitNext::None;
    if (StopsPartnerLastSuit() || TopOfEqualLongSuits() == '0' || f.PartnerSuitLen < 3) return FourthSuitNext::None;
    Choose(f, ThirdStrain(f));
    return FourthSuitNext::Make;
}

FourthSuitNext StoppedPartnerSuit(Round4Frame& f)
{
    const bool room = ContractBelow('3') || (ContractAt('3') && IsSuitStrain(ContractStrain()));
    if (!room || !StopsPartnerLastSuit()) return FourthSuitNext::None;
    NotrumpBlock(f);
    return FourthSuitNext::Make;
}

FourthSuitNext SpadesAfterThreeSuits(Round4Frame& f)
{
    const bool twoSpadesOrHigher = f.Last.Level > '2' || (f.Last.Level == '2' && f.Last.Strain >= 's');
    if (!twoSpadesOrHigher || !IsClubDiamondHeartSequence()) return FourthSuitNext::None;
    SpadeBlock(f);
    return FourthSuitNext::Make;
}

FourthSuitNext GameReachedPass(Round4Frame& f)
{
    if (!f.PartnerCallIsContract() || f.First.By != f.Second.By || !IsGameReached()) return FourthSuitNext::None;
    return FourthSuitNext::Pass;
}

FourthSuitNext MinorSupportNotrump(Round4Frame& f)
{
    if (!IsMinorStrain(SecondStrain(f)) || f.SecondSuitLen < 3 || (!Shape4333() && IsNot4432())) return FourthSuitNext::None;
    ChooseAt(f, '1', 't');
    return FourthSuitNext::Make;
}

FourthSuitNext MinorSupport(Round4Frame& f)
{
    if (!IsMinorStrain(SecondStrain(f)) || f.SecondSuitLen < 3) return FourthSuitNext::None;
    ChooseAgreed(f, SecondStrain(f));
    return FourthSuitNext::Make;
}

FourthSuitNext RaisePartnerSuit(Round4Frame& f)
{
    if (!ContractAtMost('2') || f.PartnerSuitLen < 4) return FourthSuitNext::None;
    ChooseAgreed(f, PartnerStrain(f));
    if (ContractAt('1') && AdjPts >= 16) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
    }
    return FourthSuitNext::Make;
}

// ---- The choice rules, with the third-bid suit current.

bool WeakOverTheirContract(const Round4Frame& f)
{
    return !f.PartnerCallIsContract() && !ContractBelow('3') && HCP < 15;
}

FourthSuitNext WeakPassWish(Round4Frame& f)
{
    if (!WeakOverTheirContract(f)) return FourthSuitNext::None;
    PassChosenF = true;
    ClearSideCallFlag();
    return FourthSuitNext::Jump;
}

bool SpadesUnstoppedAfterDiamondsHeartsClubs(const Round4Frame& f)
{
    return SequenceDiamondsHeartsClubs(f) && !f.SuitAgreed() && PartnerStrain(f) == 's' && ContractAt('2') && HCP >= 15 &&
           !HasStopper(kSpades);
}

FourthSuitNext HeartPreference(Round4Frame& f)
{
    if (!SpadesUnstoppedAfterDiamondsHeartsClubs(f) || TopOfEqualLongSuits() != '0') return FourthSuitNext::None;
    if (LengthOf(kHearts) <= 2 && RankAt(kHearts, 2) < kJack) return FourthSuitNext::None;
    ChooseAgreed(f, 'h');
    return FourthSuitNext::Jump;
}

FourthSuitNext SpadeRaise(Round4Frame& f)
{
    if (!SpadesUnstoppedAfterDiamondsHeartsClubs(f)) return FourthSuitNext::None;
    Choose(f, 's');
    return FourthSuitNext::Jump;
}

FourthSuitNext LongThirdSuit(Round4Frame& f)
{
    if (WeakOverTheirContract(f) || LengthOfStrain(ThirdStrain(f)) < 5) return FourthSuitNext::None;
    const WideChar first = FirstStrain(f);
    const WideChar third = ThirdStrain(f);
    const i32 firstLen = LengthOfStrain(first);
    const i32 thirdLen = LengthOfStrain(third);
    const bool firstMuchLonger = firstLen >= 7 && firstLen >= thirdLen + 2;
    const bool longFirstMajor = firstLen >= 6 && PartnerStrain(f) != SecondStrain(f) && third < PartnerStrain(f) &&
                                IsMajorStrain(first);
    const bool preferFirst = first != third && (firstMuchLonger || longFirstMajor || IsMinorStrain(third));
    Choose(f, preferFirst ? first : third);
    return FourthSuitNext::Jump;
}

FourthSuitNext MinorOpeningNotrump(Round4Frame& f)
{
    if (!IsMinorStrain(FirstStrain(f)) || f.SuitAgreed() || !ContractAt('3')) return FourthSuitNext::None;
    if (HCP >= 16 || LengthOfStrain(FirstStrain(f)) < 5 || HasVoid()) return FourthSuitNext::None;
    Choose(f, 't');
    return FourthSuitNext::Jump;
}

FourthSuitNext ReverseGrandSlamTry(Round4Frame& f)
{
    if (!AdvancedLevel() || StrainIsBlank(f.First) || !ReverseMade) return FourthSuitNext::None;
    if (LengthOfStrain(FirstStrain(f)) >= 6 || CountAces() < 2 || AdjPts < 18) return FourthSuitNext::None;
    if (f.PartnerSuitLen >= 3 || f.SecondSuitLen >= 3 || AceAskUnsuitable()) return FourthSuitNext::None;
    ConsultManualIfOn();
    ChooseAt(f, '5', 't');
    return FourthSuitNext::Jump;
}

FourthSuitNext TwoOverOneGoodMajor(Round4Frame& f)
{
    const WideChar third = ThirdStrain(f);
    if (!f.TwoOverOne || !IsMinorStrain(FirstStrain(f)) || FirstStrain(f) == third || !ContractAtMost('3'))
        return FourthSuitNext::None;
    if (StopsPartnerLastSuit() || TotalPts >= 16 || !IsMajorStrain(third) || LengthOfStrain(third) < 4 ||
        CardOfStrain(third, 1) < kQueen)
        return FourthSuitNext::None;
    Choose(f, third);
    return FourthSuitNext::Jump;
}

using FourthSuitChoice = FourthSuitNext (*)(Round4Frame&);

template <std::size_t N>
FourthSuitNext FirstChoice(Round4Frame& f, const FourthSuitChoice (&rules)[N])
{
    for (const FourthSuitChoice rule : rules) {
        const FourthSuitNext next = rule(f);
        if (next != FourthSuitNext::None) return next;
    }
    return FourthSuitNext::None;
}

// ---- The jump over partner's contract with a strong hand.

void JumpStep(Round4Frame& f)
{
    if (!f.PartnerCallIsContract() || TotalPts < 16) return;
    const WideChar strain = f.Strain;
    if (ContractAtMost('2') && strain == ThirdStrain(f)) {
        MarkSideJumpBid();
        Auction.NewLevel = ContractLevelPlus(2);
    } else if (ContractAtMost('2') && strain == FirstStrain(f) && PartnerStrain(f) < strain) {
        MarkSideJumpBid();
        Auction.NewLevel = ContractLevelPlus(1);
    } else if (strain == FirstStrain(f) && !f.SideFlag) {
        if (ContractAtMost('2') && ContractStrain() > strain) {
            MarkJumpShift(strain);
            Auction.NewLevel = ContractLevelPlus(2);
        } else if (ContractAtMost('3') && ContractStrain() < strain) {
            MarkJumpShift(strain);
            Auction.NewLevel = ContractLevelPlus(1);
        }
    }
}

// ---- The fallbacks when nothing was decided.

void Fallbacks(Round4Frame& f)
{
    if (f.Decided) return;
    const bool stops = StopsPartnerLastSuit();
    if (TotalPts >= 16 && !f.JumpShifted && f.Strain != 'b') {
        Auction.NewLevel = NextLevelFor(f.Strain);
        MarkSideJumpBid();
        f.Decided = true;
        return;
    }
    if (!f.JumpShifted && stops && IsBalanced()) return ChooseAt(f, '1', 't');
    if (ContractBelow('3') && ThirdStrain(f) > PartnerStrain(f) && HCP <= 13 && IsMinorStrain(FirstStrain(f)) &&
        f.LongSuit == 0 && !f.JumpShifted && !stops && IsBalanced())
        return ChooseAt(f, '1', 't');
    if (!f.JumpShifted && IsMinorStrain(SecondStrain(f)) && FirstStrain(f) >= 'h' && stops && !HasVoid())
        return ChooseAt(f, '1', 't');
    if (!f.JumpShifted && IsSixFour() && f.Strain == 'b') {
        Choose(f, f.LongLetter);
        if (TotalPts >= 16 && ContractStrain() < f.LongLetter) {
            Auction.NewLevel = ContractLevelPlus(1);
            MarkSideJumpBid();
        }
    }
}

} // namespace

void Round4FourthSuitAnswer(Round4Frame& f)
{
    if (!f.Open() || FourthSuitBidder != PartnerLetter()) return;
    CurSuit = f.SecondSuit;
    static constexpr FourthSuitChoice kSecondSuitChoices[] = {
        SingletonSpadeAfterThreeSuits,
        PreferenceAfterJumpShift,
        ReverseAceAsk,
        ReverseLongSuit,
        StrongOwnSuitJump,
        StrongFiveFourThirdSuit,
        SupportSecondMajor,
        TwoOverOneEqualSuits,
        StoppedPartnerSuit,
        SpadesAfterThreeSuits,
        GameReachedPass,
        MinorSupportNotrump,
        MinorSupport,
        RaisePartnerSuit,
    };
    static constexpr FourthSuitChoice kThirdSuitChoices[] = {
        WeakPassWish,
        HeartPreference,
        SpadeRaise,
        LongThirdSuit,
        MinorOpeningNotrump,
        ReverseGrandSlamTry,
        TwoOverOneGoodMajor,
    };
    FourthSuitNext next = FirstChoice(f, kSecondSuitChoices);
    if (next == FourthSuitNext::Pass) {
        f.Pass();
        return;
    }
    if (next == FourthSuitNext::None) {
        CurSuit = ThirdStrain(f) == 't' ? 0 : LetterToSuit(ThirdStrain(f));
        next = FirstChoice(f, kThirdSuitChoices);
        if (next == FourthSuitNext::Jump) JumpStep(f);
    }
    Fallbacks(f);
    if (!f.Decided) return;
    // A decision that left no strain to bid is no call: the later groups
    // go on instead of entering a bid without a strain.
    if (!NamesABidStrain(f.Strain)) {
        f.Decided = false;
        return;
    }
    f.BidKept(f.Strain);
}

} // namespace kestrix::late_rounds
