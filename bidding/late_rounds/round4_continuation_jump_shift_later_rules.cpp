// The round-four continuation after this seat's jump shift, second half:
// the strain after the seat's 2NT rebid and partner's new major, notrump
// with a strong hand, the placements once partner rebid the second-bid
// suit, the passes and sign-offs of two-suited hands, the balanced hands
// after a notrump rebid, the slam over partner's 4NT, the preference
// between partner's suits; then the seat that has not jump-shifted, and
// the raise of partner's higher major.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/bid_evaluators.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool AcolOn() { return IsConvOn("ACOLF"); }

bool AgreeAndAskForAces(F& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.DecidingAceAsk();
}

// The preference between the side's suits and notrump. When it settles
// nothing the seat passes, so that the turn still ends in one call.
bool PreferenceOrPass(F& f)
{
    ChoosePreferenceOrNT(false, f.Decided, f.Strain);
    if (!f.Decided) return f.Pass();
    return f.BidKept(f.Strain);
}

// ---- After the seat's 2NT rebid, partner in a new suit ----

bool NewSuitOverJumpNotrump(const F& f)
{
    return f.JumpShifted && NothingAgreed(f) && !PartnerIsPassedHand() && IsTwoNotrump(f.Third) &&
           f.First.Strain <= 'd' && IsMajorStrain(f.Second.Strain) && f.Second.Strain != f.Last.Strain &&
           f.Last.Strain != 't';
}

// The raise is made first; a raise that stands at the three level is
// then marked as a jump and leaves five as the level in hand.
bool RaiseOfPartnersMinorShortInResponse(F& f)
{
    if (!NewSuitOverJumpNotrump(f) || HCP > 18 || AdjPts < 18 || f.Last.Strain > 'd') return false;
    if (f.Second.Level != '1' || f.LastLen < 4 || LengthOfStrain(f.Second.Strain) > 1) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.DecideKept(f.Last.Strain);
    if (ContractAt('3')) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    return true;
}

bool FourCardMajorOverNewSuit(F& f)
{
    if (!NewSuitOverJumpNotrump(f) || !ContractBelow('6') || HCP > 22) return false;
    const bool spades = SpadeLen >= 4 && f.OppFirst.Strain != 's';
    const bool hearts = HeartLen >= 4 && f.OppFirst.Strain != 'h';
    if (!spades && !hearts) return false;
    WideChar strain = 's';
    if (SpadeLen < 4) strain = 'h';
    else if (!f.StaymanUsed && f.Second.Strain == 'h' && f.Last.Strain < 'h' && f.Last.Level == '3' && f.SecondLen >= 3)
        strain = 'h';
    f.DecideAt('1', strain);
    if (strain == f.Last.Strain || strain == f.Second.Strain) SetSideAgreedSuit(strain);
    return true;
}

// ---- Notrump with a strong hand ----

bool NotrumpWithStrongTwoValues(F& f)
{
    if (!IsConvOn("TwoStrongBidF") || !NothingAgreed(f) || !ContractAtMost('3') || HCP < 19) return false;
    if (f.First.Strain == f.Third.Strain || f.Second.Strain != f.Last.Strain || f.Last.Strain > 'd') return false;
    if (f.First.Strain > 'd' || f.LongLen > 6) return false;
    if (OppsHaveBid(f) && !FirstUnshownSuitStopped()) return false;
    return f.DecideAt('1', 't');
}

// ---- Partner rebid the second-bid suit ----

bool PartnerRebidSecondSuit(const F& f)
{
    return f.JumpShifted && f.Second.Strain == f.Last.Strain && NothingAgreed(f) && !PartnerIsPassedHand();
}

bool AceAskWithMajorSupportAndSingleton(F& f)
{
    if (!PartnerRebidSecondSuit(f) || !ContractAtMost('4') || !IsMajorStrain(f.Second.Strain)) return false;
    if (AdjPts < 22 || f.LastLen < 2 || !HasSingleton()) return false;
    return AgreeAndAskForAces(f, f.Last.Strain);
}

bool AceAskWithMinorSupport(F& f)
{
    if (!PartnerRebidSecondSuit(f) || !ContractAt('3') || f.First.Strain > 'd' || f.First.Strain == f.Third.Strain)
        return false;
    if (!IsTwoNotrump(f.Third) || f.Second.Level != '1' || f.Last.Strain > 'd') return false;
    if (f.LastLen < 3 || (f.LastLen == 3 && CurSuitRank(1) < kKing)) return false;
    const i32 aces = CountAces();
    if (aces < 2 || (aces == 2 && f.Last.Strain == 'c') || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f, f.Last.Strain);
}

bool NotrumpShortInPartnersMinor(F& f)
{
    if (!PartnerRebidSecondSuit(f) || !ContractAtMost('3') || f.First.Strain == f.Third.Strain) return false;
    if (TotalPts >= 22 || f.LongLen >= 6 || HasVoid() || f.LastLen > 3 || f.Last.Strain > 'd') return false;
    if (!FirstUnshownSuitStopped()) return false;
    const bool clubsDiamondsMinimum = !OppsHaveBid(f) && f.First.Strain == 'c' && CallIs(f.Second, '1', 'd') &&
                                      HCP < 19 && IsTwoNotrump(f.Third);
    if (clubsDiamondsMinimum) return false;
    return f.DecideAt('1', 't');
}

// Balanced, short in partner's suit after the notrump rebid: partner's
// major with a doubleton honour, a pass of a minimum, the ace ask with
// more, or notrump.
bool BalancedAfterNotrumpRebid(F& f)
{
    if (!PartnerRebidSecondSuit(f) || OppsHaveBid(f) || !ContractAtMost('3') || f.Third.Strain != 't') return false;
    if (HCP >= 26 || f.Second.Level != '1' || !IsBalanced() || f.LastLen >= 3 || !FirstUnshownSuitStopped())
        return false;
    const bool major = IsMajorStrain(f.Last.Strain);
    const i32 stopped = CountStoppedUnshownSuits();
    if (AdjPts >= 16 && f.LastLen == 2 && CurSuitRank(2) >= kJack && major && ContractBelow('4') && stopped < 2)
        return f.DecideAndAgreeKept(f.Last.Strain);
    if (TotalPts < 19 && !(HCP >= 16 && ContractAt('3') && stopped >= 1)) return f.Pass();
    const i32 aces = CountAces();
    const bool acesEnough = aces >= 3 || (aces == 2 && CurSuitRank(1) == kKing);
    if (AdjPts >= 18 && f.LastLen == 2 && CurSuitRank(1) >= kQueen && major && stopped < 2 && acesEnough &&
        !AceAskUnsuitable())
        return AgreeAndAskForAces(f, f.Last.Strain);
    return f.DecideAt('1', 't');
}

bool NotrumpWithLongMinorAndStoppers(F& f)
{
    if (!PartnerRebidSecondSuit(f) || !IsTwoNotrump(f.Third) || f.LongLen >= 7 || !LongSuitIsMinor(f)) return false;
    if (OppsHaveBid(f) || HCP < 16 || TotalPts >= 21 || f.LastLen >= 3 || !ContractBelow('4')) return false;
    if (!NoShortSuit() || CountStoppedSuits(true) < 3) return false;
    return f.DecideKept('t');
}

bool AceAskWithSupportAfterJumpNotrump(F& f)
{
    if (!PartnerRebidSecondSuit(f) || !IsTwoNotrump(f.Third) || f.Agreed == f.First.Strain || OppsHaveBid(f))
        return false;
    if (CountAces() < 3 || AdjPts < 18 || !BelowGame() || AceAskUnsuitable()) return false;
    const bool support =
        f.LastLen >= 4 || (!AcolOn() && (f.LastLen == 3 || (f.LastLen == 2 && CurSuitRank(2) >= kJack)));
    if (!support) return false;
    return AgreeAndAskForAces(f, f.Last.Strain);
}

bool RaiseOfPartnersRebidSuit(F& f)
{
    if (!PartnerRebidSecondSuit(f) || TotalPts >= 21 || !BelowGame()) return false;
    const bool doubletonFit = f.LastLen == 2 && (f.Last.Strain >= 'h' || CurSuitRank(1) >= kJack);
    if (f.LastLen < 4 && !(!AcolOn() && (f.LastLen == 3 || doubletonFit))) return false;
    f.BidAt('1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

// ---- Passes and sign-offs with distributional hands ----

bool ShapedNothingAgreed(const F& f) { return f.JumpShifted && NothingAgreed(f); }

bool PassOfThreeNotrumpWithEqualSuits(F& f)
{
    if (!ShapedNothingAgreed(f) || f.LongSuit != 0 || !CallIs(f.Last, '3', 't')) return false;
    if (FourthSuitStrain(true) == 'b') return false;
    return f.Pass();
}

// Partner's five-level contract in the second-bid suit, above the first:
// passed when the two-suiter's suit ranks below the contract's.
bool PassOfPartnersFiveLevelRebid(F& f)
{
    if (!ShapedNothingAgreed(f) || !PartnerHoldsContract() || !ContractAt('5') || f.LastLen < 1) return false;
    if (f.Last.Strain != f.Second.Strain || f.Last.Strain <= f.First.Strain || !HasTwoLongSuits() || TotalPts >= 21)
        return false;
    const WideChar equal = TopOfEqualLongSuits();
    const WideChar twoSuiter = TwoSuiterLongSuit();
    const bool below = (equal != '0' && equal < ContractStrain()) || (twoSuiter != '0' && twoSuiter < ContractStrain());
    if (!below) return false;
    return f.Pass();
}

bool PassOverPartnersJumpShiftWithTwoSuiter(F& f)
{
    if (!ShapedNothingAgreed(f) || !HasTwoLongSuits() || TotalPts >= 21 || PartnerIsPassedHand()) return false;
    if (f.Second.Level != '1' || f.Second.Strain != f.Last.Strain || !PartnerJumpShifted()) return false;
    return f.Pass();
}

bool PassOfNotrumpWithBothMinors(F& f)
{
    if (!ShapedNothingAgreed(f) || ClubLen < 5 || DiamondLen < 5 || f.LongLen >= 7 || TotalPts >= 21) return false;
    if (PartnerIsPassedHand() || !IsMajorStrain(f.Second.Strain)) return false;
    if (f.Last.Strain != 't' || f.Last.Level > '3' || OppAgreedSuit() < 'h') return false;
    return f.Pass();
}

// A suit of at most two cards headed by the ace or king, in the one suit
// the side has not shown.
bool ControlledDoubletonInUnshownSuit()
{
    const i32 suit = UnshownSuitNum();
    return IsSuit(suit) && LengthOf(suit) <= 2 && RankAt(suit, 1) >= kKing;
}

bool PassOfFiveLevelRebidWithVoid(F& f)
{
    if (!ShapedNothingAgreed(f) || !Prefs.Advanced || OppsHaveBid(f) || f.Third.Level >= '4') return false;
    if (f.Last.Level != '5' || f.Last.Strain == 't' || f.LongLen < 6 || MinorHandPartnerMajorRebid()) return false;
    if (f.Last.Strain != f.Second.Strain || !HasVoid() || SecondSuitChar() >= 'h') return false;
    if (!ControlledDoubletonInUnshownSuit()) return f.Pass();
    f.BidKept(f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool PassOfThreeNotrumpWithTwoSuiter(F& f)
{
    if (!ShapedNothingAgreed(f) || f.LastLen >= 2 || !HasTwoLongSuits() || TotalPts >= 21 || PartnerIsPassedHand())
        return false;
    if (f.Second.Strain == 't' || f.Second.Level != '1' || f.Third.Level != '3') return false;
    if (!ContractAt('3') || ContractStrain() != 't' || HasVoid()) return false;
    return f.Pass();
}

bool RebidOfThirdSuitWithTwoSuiter(F& f)
{
    if (!ShapedNothingAgreed(f) || !HasTwoLongSuits() || TotalPts >= 21 || PartnerIsPassedHand()) return false;
    if (f.Third.Strain == 'c' && f.Last.Strain == 't' && f.Last.Level <= '3') return false;
    return f.DecideAt('1', f.Third.Strain);
}

bool PassOfThreeNotrumpWithLongMinor(F& f)
{
    if (!ShapedNothingAgreed(f) || AdjPts >= 22 || !CallIs(f.Last, '3', 't') || !LongSuitIsMinor(f)) return false;
    if (f.LongLen > 6 || f.Second.Level != '1') return false;
    return f.Pass();
}

// ---- Balanced hands after the seat's notrump rebid ----

bool BalancedNothingAgreed(const F& f) { return f.JumpShifted && IsBalanced() && NothingAgreed(f); }

// Three to the jack in responder's major: game with a minimum over a low
// contract, else the major where the contract leaves it.
bool ResponderMajorWithJackThird(F& f)
{
    if (!BalancedNothingAgreed(f) || f.LastLen >= 4 || !BelowGame() || TotalPts >= 21 || f.Third.Strain != 't')
        return false;
    const WideChar major = f.Second.Strain;
    if (major == f.Last.Strain || !IsMajorStrain(major) || f.SecondLen != 3 || CardOfStrain(major, 3) != kJack)
        return false;
    const bool lowContract = ContractAt('2') || (ContractAt('3') && ContractStrain() < major);
    if (f.Second.Level == '1' && HCP <= 18 && lowContract) return f.DecideAndAgreeAt('4', major);
    return f.DecideAndAgreeKept(major);
}

bool SpadesAfterHeartsAndSpades(F& f)
{
    if (!BalancedNothingAgreed(f) || !ContractAt('3') || f.Third.Strain != 't') return false;
    if (f.First.Strain != 'h' || f.Second.Strain != 's' || OppsHaveBid(f) || HeartLen >= 6) return false;
    if (SpadeLen < 3 && !(SpadeLen == 2 && RankAt(kSpades, 2) >= kQueen)) return false;
    return f.DecideAndAgreeKept('s');
}

bool AcolNotrumpWithStoppers(F& f)
{
    if (!BalancedNothingAgreed(f) || f.LastLen >= 4 || !ContractAtMost('3') || TotalPts < 17) return false;
    if (f.Third.Strain != 't' || f.Second.Strain == f.Last.Strain || !FirstUnshownSuitStopped() || !AcolOn())
        return false;
    return f.DecideAt('1', 't');
}

// ---- Partner's 4NT after the seat's 2NT rebid ----

bool SixNotrumpOverPartnersFourNotrump(F& f)
{
    if (!f.JumpShifted || !NothingAgreed(f) || !IsTwoNotrump(f.Third) || f.Second.By == f.First.By) return false;
    if (f.Second.Strain == f.Last.Strain || !CallIs(f.Last, '4', 't') || !SideJumpBid()) return false;
    const bool values = (NoShortSuit() && TotalPts >= 19) || (HCP >= 18 && IsBalanced());
    if (!values) return false;
    return f.DecideAt('6', 't');
}

// ---- Preference between partner's suits ----

bool PreferenceBetweenPartnersSuits(F& f)
{
    if (!f.JumpShifted || TotalPts >= 21 || !NothingAgreed(f) || f.Third.Strain != 't') return false;
    if (f.Second.By == f.First.By || f.Second.Strain == f.Last.Strain) return false;
    if (f.LastLen < 2 && f.SecondLen < 2) return false;
    return PreferenceOrPass(f);
}

// ---- Without a jump shift by this seat ----

bool PassOfThreeNotrumpOverWeakTwoDiamonds(F& f)
{
    if (!CallIs(CurrentContract(), '3', 't')) return false;
    if (!PartnerHoldsContract() || !SideOpenedWeakTwo() || SideFirstBidStrongTwo()) return false;
    if (f.First.Strain != 'd' || f.SecondLen >= 3) return false;
    return f.Pass();
}

// Partner opened, this seat answered in a new suit twice: the minimum
// passes partner's new suit.
bool ResponderMinimumFacingOpenersNewSuit(const F& f)
{
    return !f.JumpShifted && HCP < 12 && NothingAgreed(f) && f.Third.Strain == f.First.Strain &&
           !IsBlankLetter(f.Second.By) && f.Second.By != f.First.By && f.Second.Strain != f.Last.Strain;
}

bool PassOfOpenersNewSuitWithMinimum(F& f)
{
    if (!ResponderMinimumFacingOpenersNewSuit(f) || LetterIsNone(f.Last.Strain) || f.Last.By != f.First.By) return false;
    if (ContractDoubled()) return false;
    return f.Pass();
}

bool PartnersPenaltyDoubleStands(const F& f) { return f.Last.By == 'D' && PartnerPenaltyDoubled(); }

// A long suit of its own quality over partner's contract.
bool OwnLongSuitOverPartner(F& f)
{
    if (f.LongLen < 7 || !PartnerHoldsContract()) return false;
    const i32 score = LongSuitScore(f.LongLen);
    const WideChar own = f.LongLetter;
    const bool threeBelow = ContractAt('3') && ContractStrain() < own;
    if (score >= 10 && (ContractBelow('3') || threeBelow) && f.LastLen < 3 && f.SecondLen < 3) return f.DecideKept(own);
    if (score >= 11 && ContractAt('4') && ContractStrain() < own && f.LastLen < 3 && f.SecondLen <= 3)
        return f.DecideKept(own);
    if (score >= 11 && threeBelow && f.LastLen < 2 && f.Second.By == 'Z') return f.DecideKept(own);
    const bool secondApart = f.Second.Strain != f.Last.Strain && f.Second.Strain != 't';
    if (IsMajorSuit(f.LongSuit) && score >= 10 && threeBelow && secondApart && f.LastLen < 3 && f.SecondLen <= 3)
        return f.DecideKept(own);
    return false;
}

// Once its guard holds the rule always ends the routine: notrump with a
// firm stopper, the own long suit, or the preference.
bool MinimumFacingOpenersNewSuit(F& f)
{
    if (f.JumpShifted || !IsSuitStrain(f.Last.Strain)) return false;
    if (ContractDoubled() && PartnersPenaltyDoubleStands(f)) return false;
    if (!ResponderMinimumFacingOpenersNewSuit(f) || f.LastLen >= 4) return false;
    if (ContractLevelChar() > '4' && !ContractDoubled() && ContractStrain() != f.Last.Strain &&
        PartnersPenaltyDoubleStands(f))
        return false;
    if (ContractBelow('3') && HCP >= 10 && f.LastLen < 3 && OppsOvercalled() && HasFirmStopper(true) && f.SecondLen < 3)
        return f.DecideKept('t');
    if (OwnLongSuitOverPartner(f)) return true;
    return PreferenceOrPass(f);
}

// ---- Raise of partner's higher major ----

bool RaiseOfPartnersHigherMajor(F& f)
{
    if (!f.JumpShifted || TotalPts >= 21 || !NothingAgreed(f) || f.Last.Strain <= f.Second.Strain) return false;
    if (!IsMajorStrain(f.Last.Strain) || f.LastLen < 3) return false;
    return f.DecideAndAgreeAt('1', f.Last.Strain);
}

} // namespace

void Round4ContinuationJumpShiftLaterRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        RaiseOfPartnersMinorShortInResponse,
        FourCardMajorOverNewSuit,
        NotrumpWithStrongTwoValues,
        AceAskWithMajorSupportAndSingleton,
        AceAskWithMinorSupport,
        NotrumpShortInPartnersMinor,
        BalancedAfterNotrumpRebid,
        NotrumpWithLongMinorAndStoppers,
        AceAskWithSupportAfterJumpNotrump,
        RaiseOfPartnersRebidSuit,
        PassOfThreeNotrumpWithEqualSuits,
        PassOfPartnersFiveLevelRebid,
        PassOverPartnersJumpShiftWithTwoSuiter,
        PassOfNotrumpWithBothMinors,
        PassOfFiveLevelRebidWithVoid,
        PassOfThreeNotrumpWithTwoSuiter,
        RebidOfThirdSuitWithTwoSuiter,
        PassOfThreeNotrumpWithLongMinor,
        ResponderMajorWithJackThird,
        SpadesAfterHeartsAndSpades,
        AcolNotrumpWithStoppers,
        SixNotrumpOverPartnersFourNotrump,
        PreferenceBetweenPartnersSuits,
        PassOfThreeNotrumpOverWeakTwoDiamonds,
        PassOfOpenersNewSuitWithMinimum,
        MinimumFacingOpenersNewSuit,
        RaiseOfPartnersHigherMajor,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
