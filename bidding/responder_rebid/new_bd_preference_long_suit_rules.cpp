// Stage 1's middle rules after opener's new suit: passes with a misfit,
// rebids of a long suit of one's own, preference for partner's suits,
// notrump rebids, and the answers after a strong two, after the opponents'
// 1NT and after their weak two.
#include "bidding/common/rule_module.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

namespace {

bool IsMajorLong(const NewBdFrame& f) { return f.LongSuit == kSpades || f.LongSuit == kHearts; }
bool GivesSuit(WideChar s) { return IsSuitStrain(s); }

// A rule's chosen strain at a level, fixed and decided; a finder that
// found no strain leaves the rule deciding nothing.
void Decide(NewBdFrame& f, WideChar strain, WideChar level, bool fixLevel)
{
    if (!NamesABidStrain(strain)) return;
    f.Strain = strain;
    if (level != 0) Auction.NewLevel = level;
    if (fixLevel) LevelFixedF = true;
    f.Done = true;
}

void PassWithLongMajorOverRepeatedSuit(NewBdFrame& f)
{
    if (f.LastLen >= 1 && AdjPts >= 13 && ContractLevelChar() <= '4' && f.First.Strain == f.Last.Strain &&
        f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Strain != 't' && f.First.Level >= '3' && IsMajorLong(f) && f.LongLen <= 7)
        DecidePass(f.Done);
}

void PassWithWeakMajorAfterJump(NewBdFrame& f)
{
    if (AdjPts <= 13 && f.LastLen == 0 && ContractLevelChar() == '3' && f.Agreed == 'b' && f.Last.Strain != 't' &&
        f.First.Strain == f.Last.Strain && IsMajorLong(f) && IsBetween(f.LongLen, 5, 6) && SideJumpBid() &&
        LongSuitSecondCard(f) < kJack)
        DecidePass(f.Done);
}

void ClubsOverDiamondsWithFour(NewBdFrame& f)
{
    if (f.OppLastSuit == ' ' && PartnerHoldsContract() && f.Agreed == 'b' && AdjPts >= 13 &&
        ContractLevelChar() == '2' && f.Last.Strain == 'c' && f.First.Strain == 'd' && IsMajorLong(f) &&
        f.LongLen <= 6 && f.LastLen >= 4) {
        SetSideAgreedSuit('c');
        Decide(f, 'c', 0, false);
    }
}

// A six-card major of one's own with opening values: rebid it, with a jump
// when the auction is still low and unopposed; over partner's higher suit
// only a raise of a three-level contract to game, which decides nothing
// yet.
void RebidLongMajor(NewBdFrame& f)
{
    if (!(AdjPts >= 13 && ContractLevelChar() <= '4' && f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Strain != 't' && IsMajorLong(f) &&
          f.LongLen >= 6))
        return;
    f.Strain = f.LongStrain;
    Auction.NewLevel = '1';
    if (f.Last.Strain < f.LongStrain || (f.Last.Strain == 's' && f.LongStrain == 'h')) {
        const bool lowOpposition = f.OppFirst.By == ' ' || f.OppFirst.Level < '2';
        if (lowOpposition && f.Second.Level == '1' && TotalPts >= 10 && !IsGameReached() && !SideJumpBid()) {
            Auction.NewLevel = JumpLevelIn(f.LongStrain);
            MarkSideJumpBid();
        }
        LevelFixedF = true;
        f.Done = true;
        return;
    }
    if (ContractLevelChar() == '3' && ContractStrain() < f.LongStrain) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else {
        f.Strain = 'b';
    }
}

void PassWeakMinorMisfit(NewBdFrame& f)
{
    if (f.Agreed == 'b' && ContractLevelChar() >= '2' && IsMinorStrain(f.First.Strain) && IsMinorStrain(f.Last.Strain) &&
        !RhoHasPassed() && AdjPts <= 9)
        DecidePass(f.Done);
}

void MajorPreferenceAfterTwoOverOne(NewBdFrame& f)
{
    if (AdvancedLevel() || !f.TwoOverOne || f.Agreed != 'b' || !IsBetween(TotalPts, 10, 12) ||
        FirstUnshownSuitStopped() || f.Last.Strain < 'h' || f.First.Strain < 'h')
        return;
    Auction.NewLevel = '1';
    WideChar strain = 'b';
    if (f.First.Strain == 's' && f.FirstLen >= 2 && HeartLen <= 3)
        strain = 's';
    else if (f.First.Strain == 'h' && f.FirstLen >= 2 && SpadeLen <= 3)
        strain = 'h';
    if (strain == 'b') return;
    f.Strain = strain;
    SetSideAgreedSuit(strain);
    f.Done = true;
}

void NotrumpOverRepeatedMinorAfterStrongTwo(NewBdFrame& f)
{
    if (f.OppLastSuit == ' ' && SideOpenedStrongTwo() && f.Agreed == 'b' && f.First.Strain == f.Last.Strain &&
        IsMinorStrain(f.First.Strain) && f.LongLen <= 6 && ContractLevelChar() < '4' && f.LastLen >= 2 &&
        f.Second.Strain != 't')
        Decide(f, 't', '1', true);
}

void NotrumpOverTheirAgreedSuit(NewBdFrame& f)
{
    if (AdvancedLevel() && TotalPts >= 9 && OppAgreedSuit() != 'b' && f.Second.Strain == 't' && f.LastLen <= 4 &&
        f.First.Strain != f.Last.Strain && (IsMinorStrain(f.First.Strain) || IsMinorStrain(f.Last.Strain)) &&
        HasFirmStopper(false) && f.Agreed == 'b' && f.Last.Strain != 't')
        Decide(f, 't', ContractLevelChar() < '3' ? '3' : '1', true);
}

bool SecondFiveIsOtherMinor(const NewBdFrame& f)
{
    const WideChar s = SecondFiveCardSuit();
    return GivesSuit(s) && s < 'h' && s != f.Second.Strain;
}

void NotrumpWithTwoMinorsAfterStrongTwo(NewBdFrame& f)
{
    if (f.Agreed == 'b' && f.Second.Strain < 'h' && f.LastLen <= 2 && f.Last.Strain >= 'h' && f.OppLastSuit == ' ' &&
        f.First.Strain != f.Last.Strain && !IsGameReached() && FirstUnshownSuitStopped() && SideOpenedStrongTwo() &&
        SecondFiveIsOtherMinor(f) && (f.LongLen >= 6 || TopOfEqualLongSuits() != '0') && f.FirstLen <= 2)
        Decide(f, 't', 0, false);
}

void SecondSuitOfTwoSuiter(NewBdFrame& f)
{
    const bool overMichaels = TotalPts >= 12 && OppMadeMichaels();
    const bool afterStrongTwo = f.OppLastSuit == ' ' && SideOpenedStrongTwo() && f.LastLen <= 2 &&
                                f.Second.Strain != 't' && GivesSuit(SecondFiveCardSuit());
    if (IsGameReached() || f.Agreed != 'b' || f.Last.Strain == 't' || !(overMichaels || afterStrongTwo) ||
        !(f.LongLen >= 6 || TopOfEqualLongSuits() != '0'))
        return;
    WideChar strain;
    if (f.LongLen >= 6 && GivesSuit(SecondFiveCardSuit()))
        strain = SecondFiveCardSuit();
    else if (TopOfEqualLongSuits() == '0')
        strain = f.LongStrain;
    else
        strain = SecondSuitChar();
    if (!NamesABidStrain(strain)) return;
    SetSideCallFlag();
    Decide(f, strain, '1', false);
}

void RaisePartnersLastSuit(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 't' || f.LastLen < 4 || f.First.Strain == f.Third.Strain ||
        ContractLevelChar() != '1' || AdjPts < 10)
        return;
    f.Strain = f.Last.Strain;
    if (PartnerHoldsContract() && TotalPts >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
}

void SecondFiveAfterRepeatedMinorJump(NewBdFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    const bool twoSuits = TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0' ||
                          (f.LongLen >= 6 && GivesSuit(second));
    if (f.Agreed == 'b' && SideJumpBid() && f.LastLen <= 1 && f.First.Strain == f.Third.Strain &&
        IsMinorStrain(f.First.Strain) && TotalPts >= 13 && twoSuits && second != f.OppLastSuit)
        Decide(f, second, '1', false);
}

void PassPartnersThreeNotrump(NewBdFrame& f)
{
    if (f.Agreed == 'b' && f.LastLen <= 3 && CallIs(CurrentContract(), '3', 't') && PartnerHoldsContract() &&
        HasJumpShifted() && IsPassedHand() && f.OppLastSuit == ' ' && IsBetween(TotalPts, 10, 12) && f.LongLen <= 6)
        PassChosenF = true;
}

void LongSuitOverPartnersMajor(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.LastLen > 3 || ContractLevelChar() >= '4' || f.First.Strain < 'h' || f.FirstLen > 2 ||
        f.First.Strain == f.Last.Strain || !IsBetween(TotalPts, 10, 12) || f.LongLen < 6)
        return;
    const bool lastIs3NT = CallIs(f.Last, '3', 't');
    if (lastIs3NT && f.LongLen == 6 && f.LongSuit == kClubs && AdjPts <= 14 && !HasVoid()) return;
    WideChar level = '1';
    if (lastIs3NT && ContractLevelChar() == '3' && f.LongSuit == kClubs) {
        level = '5';
        MarkSideJumpBid();
    }
    Decide(f, f.LongStrain, level, false);
}

void BackToFirstSpadesOverFourHearts(NewBdFrame& f)
{
    if (f.Agreed == 'b' && CallIs(f.Last, '4', 'h') && f.LastLen <= 3 && f.FirstLen >= 2 && f.First.Strain > 'h' &&
        IsOneNotrump(f.Second) && PartnerHoldsContract()) {
        SetSideAgreedSuit(f.First.Strain);
        Decide(f, f.First.Strain, '1', true);
    }
}

// Preference for partner's first suit, or a pass when the last is longer
// or the first holds no card.
void PreferenceOrPass(NewBdFrame& f)
{
    if (f.FirstLen < f.LastLen || f.FirstLen == 0) {
        DecidePass(f.Done);
        return;
    }
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, f.First.Strain, 0, true);
}

// A long suit of one's own in a weak hand facing partner's two suits.
void WeakHandWithLongSuit(NewBdFrame& f)
{
    if (f.Agreed != 'b' || !PartnerHoldsContract() || f.First.Strain == f.Last.Strain || f.LongLen < 6 ||
        f.Last.Strain == 't' || !IsBetween(HCP, 5, 8) || IsGameReached())
        return;
    if (f.LastLen >= 4) {
        DecidePass(f.Done);
        return;
    }
    if (!Prefs.Basic) {
        const WideChar fourth = FourthSuitStrain(f.JumpShifted);
        if (fourth != 'b' && fourth == f.LongStrain && f.FirstLen <= 2 && f.LastLen == 0 && f.Second.Strain != 't' &&
            f.Second.By == BidLetter && LengthOfStrain(f.Second.Strain) >= 5 &&
            RankAt(LetterToSuit(f.Second.Strain), 4) >= kNine) {
            Decide(f, f.Second.Strain, 0, true);
            return;
        }
    }
    if (!Prefs.Basic) {
        const WideChar fourth = FourthSuitStrain(f.JumpShifted);
        if (fourth != 'b' && fourth == f.LongStrain) {
            PreferenceOrPass(f);
            return;
        }
    }
    if (f.LongStrain < 'h' && f.First.Strain >= 'h' && f.Last.Strain >= 'h' && IsPassedHand() && f.LongLen == 6) {
        PreferenceOrPass(f);
        return;
    }
    Decide(f, f.LongStrain, '1', true);
}

bool ShortInPartnersSuits(const NewBdFrame& f)
{
    const bool firstShort = (f.First.Strain >= 'h' && f.FirstLen <= 2) || (IsMinorStrain(f.First.Strain) && f.FirstLen <= 3);
    const bool lastShort = (f.Last.Strain < 'h' && f.LastLen <= 3) || (f.Last.Strain >= 'h' && f.LastLen <= 2);
    return firstShort && lastShort;
}

void NotrumpOverTheirSuit(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.OppLastSuit == ' ' || !PartnerHoldsContract() || f.First.Strain == f.Last.Strain ||
        f.LongLen > 6 || f.Last.Strain == 't' || !ShortInPartnersSuits(f) || !StopsOppSuit(true) ||
        ContractLevelChar() >= '4')
        return;
    const TCallRec oppSecond = OppSecondBidNow();
    if (HCP >= 9 || oppSecond.Strain != 't' || oppSecond.Level < '2' || !OppsOvercalled()) Decide(f, 't', '1', true);
}

void RaiseAfterPartnersOneNotrump(NewBdFrame& f)
{
    if (f.LastLen >= 4 && f.FirstLen <= 2 && f.Agreed == 'b' && f.Last.Strain != 't' && IsOneNotrump(f.Second) &&
        f.OppLastSuit == ' ' && HCP >= 9 && IsBetween(AdjPts, 9, 11)) {
        SetSideAgreedSuit(f.Last.Strain);
        Decide(f, f.Last.Strain, '1', true);
    }
}

void PassAfterDoublingTheirNotrump(NewBdFrame& f)
{
    const bool longSuitOk = f.LongLen <= 6 || (f.LongLen >= 7 && LongSuitSecondCard(f) < kJack);
    if (f.Agreed == 'b' && f.Last.Strain != 't' && f.Last.Strain != 'b' && IsOneNotrump(f.OppFirst) &&
        f.First.By == 'D' && Doubler != ' ' && f.LastLen >= 2 && f.Last.Strain >= 'h' && longSuitOk &&
        !IsConvOn("BrozelF") && !IsConvOn("D_O_N_TF"))
        PassChosenF = true;
}

// Partner's first suit was the opponents' opening suit.
void AnswerCueOfTheirOpening(NewBdFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain == 't' || IsGameReached() || f.OppFirst.Strain != f.First.Strain) return;
    WideChar strain;
    if (f.LastLen >= 3) {
        strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
    } else if (f.LongSuit != 0 && f.LongStrain != f.First.Strain && (f.Second.Strain == 't' || f.LongLen >= 6)) {
        strain = f.LongStrain;
    } else {
        bool found = false;
        strain = PickThreeCardSuit(found);
        f.Done = found;
    }
    f.Strain = strain;
    if (NamesABidStrain(strain)) Decide(f, strain, '1', true);
}

void ThreeNotrumpOverTwoMinors(NewBdFrame& f)
{
    if (HCP >= 12 && !AdvancedLevel() && f.Agreed == 'b' && (f.Last.Strain == 'h' || f.Last.Strain == 's') &&
        f.OppLastSuit == ' ' && IsMinorStrain(f.First.Strain) && IsMinorStrain(f.Second.Strain) && f.LastLen <= 3 &&
        BalancedOr5422() && FirstUnshownSuitStopped())
        Decide(f, 't', '3', false);
}

void NotrumpAfterJumpShiftOverMinor(NewBdFrame& f)
{
    if (ContractLevelChar() < '4' && f.LastLen <= 3 && AdvancedLevel() && f.Agreed == 'b' && f.Last.Strain != 't' &&
        f.OppLastSuit == ' ' && f.FirstLen <= 4 && HasJumpShifted() && f.First.Strain != f.Last.Strain &&
        IsMinorStrain(f.First.Strain) && f.Second.Strain == 't' && CountStoppedUnshownSuits() >= 1 && f.LongLen <= 5 &&
        (f.LongSuit == 0 || f.LongSuit == kClubs || f.LongSuit == kDiamonds))
        Decide(f, 't', '1', true);
}

void NotrumpOverRepeatedDiamonds(NewBdFrame& f)
{
    if (f.Agreed == 'b' && f.Last.Level < '4' && f.LongLen <= 6 && f.TwoOverOne && f.OppLastSuit == ' ' &&
        f.Last.Strain != 't' && f.First.Strain == 'd' && SideJumpBid() && f.LastLen <= 2 &&
        f.First.Strain == f.Last.Strain && !HasVoid() && CountStoppedUnshownSuits() >= 1)
        Decide(f, 't', '1', false);
}

void FiveOfRepeatedMinorWithShortness(NewBdFrame& f)
{
    const bool shortness = HasVoid() || HasSingletonNotHonour() || (HasSingleton() && AdjPts >= 16);
    if (AdjPts >= 13 && f.Second.Level == '1' && f.Agreed == 'b' && f.Last.Level == '3' && f.LongLen <= 6 &&
        f.OppLastSuit == ' ' && f.Last.Strain != 't' && IsMinorStrain(f.First.Strain) && SideJumpBid() && f.LastLen >= 2 &&
        f.First.Strain == f.Last.Strain && shortness) {
        SetSideAgreedSuit(f.Last.Strain);
        MarkSideJumpBid();
        Decide(f, f.Last.Strain, '5', false);
    }
}

// Partner repeated a suit with a jump; the seat has a good major and
// another biddable suit lower than the contract.
bool JumpRepeatFacingShortness(const NewBdFrame& f, i32 maxLastLen)
{
    return f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Strain == f.Last.Strain && f.Second.Level == '1' &&
           f.OppLastSuit == ' ' && f.LastLen <= maxLastLen && SideJumpBid() && IsMajorLong(f) && f.LongLen >= 5;
}

void LongMajorBelowTheJump(NewBdFrame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (JumpRepeatFacingShortness(f, 1) && LongSuitSecondCard(f) >= kJack && TotalPts >= 9 &&
        ContractLevelChar() == '3' && GivesSuit(unbid) && unbid < ContractStrain() && f.LongStrain < ContractStrain())
        Decide(f, f.LongStrain, '1', true);
}

void JumpInSecondSuitWithStrength(NewBdFrame& f)
{
    if (ContractLevelChar() == '2' && PartnerHoldsContract() && ContractStrain() < f.Second.Strain &&
        f.Agreed == 'b' && f.First.Strain == f.Last.Strain && f.Second.Level == '1' && f.OppLastSuit != ' ' &&
        f.LastLen <= 1 && AdjPts >= 19 && TopOfEqualLongSuits() != '0' && UnbidBiddableSuit() == 'b') {
        MarkSideJumpBid();
        Decide(f, f.Second.Strain, '3', false);
    }
}

void NewSuitOverMinorJump(NewBdFrame& f)
{
    if (ContractLevelChar() == '3' && f.First.Strain < 'h' && PartnerHoldsContract() &&
        JumpRepeatFacingShortness(f, 2) && LongSuitSecondCard(f) >= kTen && HCP >= 10) {
        const WideChar unbid = UnbidBiddableSuit();
        Decide(f, unbid < 'h' ? f.Second.Strain : unbid, '1', false);
    }
}

void PartnersSuitOverTheirWeakTwo(NewBdFrame& f)
{
    if (f.LastLen >= 4 && AdjPts >= 9 && f.Agreed == 'b' && f.OppLastSuit != f.Last.Strain &&
        CallIs(f.First, '2', 't') && f.Second.Strain == f.OppFirst.Strain && OppOpenedWeakNotStrongTwo() &&
        PartnerOvercalled()) {
        SetSideAgreedSuit(f.Last.Strain);
        Decide(f, f.Last.Strain, 0, true);
    }
}

void WeakBalancedNotrumpAfterStrongTwo(NewBdFrame& f)
{
    if (f.LastLen <= 3 && HCP <= 9 && f.Last.Strain != 't' && f.SideFlag != 0 && f.Agreed == 'b' &&
        f.OppLastSuit == ' ' && f.Second.Strain != 't' && ContractLevelChar() < '4' && f.LongLen <= 4 &&
        IsBalanced() && SideOpenedStrongTwo() && IsConvOn("ACOLF"))
        Decide(f, 't', 0, true);
}

void NewSuitJumpShiftOverThreeMinor(NewBdFrame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (f.Agreed == 'b' && OppsOvercalled() && (!f.TwoOverOne || !ForcingNotrumpOn()) && ContractStrain() < 'h' &&
        PartnerHoldsContract() && f.LastLen <= 2 && f.First.Strain == f.Last.Strain && ContractLevelChar() == '3' &&
        f.Second.Level == '1' && HCP >= 10 && GivesSuit(unbid) && unbid > ContractStrain() &&
        unbid != f.OppFirst.Strain) {
        MarkJumpShift(unbid);
        SetSideCallFlag();
        Decide(f, unbid, 0, false);
    }
}

using Rule = void (*)(NewBdFrame&);

constexpr Rule kRules[] = {
    PassWithLongMajorOverRepeatedSuit,
    PassWithWeakMajorAfterJump,
    ClubsOverDiamondsWithFour,
    RebidLongMajor,
    PassWeakMinorMisfit,
    MajorPreferenceAfterTwoOverOne,
    NotrumpOverRepeatedMinorAfterStrongTwo,
    NotrumpOverTheirAgreedSuit,
    NotrumpWithTwoMinorsAfterStrongTwo,
    SecondSuitOfTwoSuiter,
    RaisePartnersLastSuit,
    SecondFiveAfterRepeatedMinorJump,
    PassPartnersThreeNotrump,
    LongSuitOverPartnersMajor,
    BackToFirstSpadesOverFourHearts,
    WeakHandWithLongSuit,
    NotrumpOverTheirSuit,
    RaiseAfterPartnersOneNotrump,
    PassAfterDoublingTheirNotrump,
    AnswerCueOfTheirOpening,
    ThreeNotrumpOverTwoMinors,
    NotrumpAfterJumpShiftOverMinor,
    NotrumpOverRepeatedDiamonds,
    FiveOfRepeatedMinorWithShortness,
    LongMajorBelowTheJump,
    JumpInSecondSuitWithStrength,
    NewSuitOverMinorJump,
    PartnersSuitOverTheirWeakTwo,
    WeakBalancedNotrumpAfterStrongTwo,
    NewSuitJumpShiftOverThreeMinor,
};

} // namespace

void NewBdPreferenceLongSuitRules(NewBdFrame& f)
{
    RunWhileOpen(f, NewBdOpen, kRules);
}

} // namespace kestrix::responder_rebid
