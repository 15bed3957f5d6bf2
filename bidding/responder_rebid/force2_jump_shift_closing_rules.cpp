// The closing rules of the continuations after partner's jump shift: the
// higher long suit or 4NT over partner's 2NT, preference to the first suit,
// the fourth suit and 3NT, new suits, ace asks, slam in notrump with a
// 4-4-4-1 hand, the long suit or first suit at the cheapest level, and the
// weak hands. Each rule needs the call undecided except the 4-4-4-1 slam;
// a few end the continuations at once, the others let the chain run on.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

// What a rule did: nothing, chose (the chain runs on), or ended the
// continuations.
enum class Closing { No, Chose, Ended };

struct ClosingRule {
    Closing (*Try)(Force2Frame&);
    bool WhateverDone;
};

bool FourthSuitFound(const Force2Frame& f) { return IsSuitStrain(FourthSuitStrain(f.JumpShifted)); }
bool CursorOnASuit() { return IsSuit(CurSuit); }

Closing HigherLongSuitOverTwoNotrump(Force2Frame& f)
{
    if (!(!PassChosenF && !PartnerHoldsContract() && TotalPts <= 9 && IsSuitStrain(TopOfEqualLongSuits()) &&
          IsTwoNotrump(f.Last)))
        return Closing::No;
    BidHigherLongSuit(f.Done, f.Strain);
    return Closing::Chose;
}

Closing FourNotrumpOverTwoNotrump(Force2Frame& f)
{
    if (!(IsTwoNotrump(f.Last) && (CurSuit == kClubs || CurSuit == kDiamonds) && CallIsBlank(f.OppFirst) &&
          FifteenOrFourteenNonAcol() && IsBalanced()))
        return Closing::No;
    Decide(f, '4', 't');
    return Closing::Chose;
}

Closing PassPartnersGameAfterOvercall(Force2Frame& f)
{
    if (!(PartnerHoldsContract() && f.LastLen == 3 && IsGameReached() && CursorOnASuit() && !IsConvOn("ACOLF") &&
          PartnerOvercalled()))
        return Closing::No;
    DecidePass(f.Done);
    return Closing::Ended;
}

// Support in the suit the cursor holds: five clubs, four of another suit,
// or three of a major without the Acol card.
bool SupportInCursorSuit()
{
    const i32 len = LengthOf(CurSuit);
    return len >= (CurSuit == kClubs ? 5 : 4) || (IsMajorSuit(CurSuit) && !IsConvOn("ACOLF") && len >= 3);
}

// After the raise: a jump with values for it, or the fourth suit in its
// place at the Advanced level.
void JumpOrFourthSuitAfterRaise(Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    const bool anyOf = !CallIsBlank(f.OppFirst) || (level > '2' && !(level == '3' && f.Strain >= ContractStrain())) ||
                       f.Second.Level != '1' || AdjPts <= 13 || !f.SideFlag;
    if (!anyOf) return;
    const bool noTakeout = !SideMadeTakeoutDbl();
    if ((f.Strain >= 'h' || HCP >= 13) && level <= '3' && f.Second.Level == '1' && AdjPts >= 13 && noTakeout) {
        MarkJumpShift(f.Strain);
        Auction.NewLevel = ContractLevelPlus(f.Strain > ContractStrain() ? 1 : 2);
    } else if (AdvancedLevel() && f.Strain < 'h' && f.LongLen < 7 && level < '4' && f.Second.Level == '1' &&
               (TotalPts >= 11 || AdjPts >= 13) && noTakeout && f.OppLastSuit == ' ' && FourthSuitFound(f)) {
        WideChar fourth = 'b';
        BidFourthSuitForcing(fourth);
        if (IsCallStrainLetter(fourth)) f.Strain = fourth;
    }
}

Closing RaiseWithSupport(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() < '5' && CursorOnASuit() && SupportInCursorSuit()))
        return Closing::No;
    const WideChar strain = SideMadeTakeoutDbl() ? f.Third.Strain : f.First.Strain;
    DecideAgreed(f, '1', strain);
    LevelFixedF = true;
    JumpOrFourthSuitAfterRaise(f);
    return Closing::Chose;
}

Closing AceAskWithFourthSuitStopped(Force2Frame& f)
{
    if (!(IsBalanced() && !f.TwoOverOne && ContractLevelChar() < '3' && f.Agreed == 'b' && FourthSuitFound(f) &&
          FirstUnshownSuitStopped() && TotalPts >= 15 && !AceAskUnsuitable()))
        return Closing::No;
    StartAceAsk(f.Done, f.Strain);
    return Closing::Chose;
}

Closing ThreeNotrumpWithFourthSuitStopped(Force2Frame& f)
{
    if (!(f.LongLen < 7 && !f.TwoOverOne && ContractBelowThreeNotrump() && f.Agreed == 'b' && !HasVoid() &&
          FourthSuitFound(f) && FirstUnshownSuitStopped() && f.LastLen <= 4))
        return Closing::No;
    Decide(f, '3', 't');
    JumpShiftAlert = false;
    LevelFixedF = true;
    return Closing::Chose;
}

Closing NotrumpWithUnbidMinor(Force2Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!(f.OppLastSuit == ' ' && ContractLevelChar() == '3' && f.First.Strain != f.Last.Strain && HCP <= 15 &&
          f.Agreed == 'b' && f.LastLen <= 3 && IsMinorStrain(unbid) && ContractStrain() < 'h' && NoShortSuit()))
        return Closing::No;
    Decide(f, kLevelKept, 't');
    return Closing::Chose;
}

Closing NewSuitAboveThreeLevelContract(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && f.First.Strain != f.Last.Strain && ContractStrain() != 't' &&
          f.Agreed == 'b' && f.LastLen <= 3 && !IsBalanced()))
        return Closing::No;
    const WideChar suit = UnbidBiddableSuit();
    if (!(IsSuitStrain(suit) && suit > ContractStrain())) return Closing::No;
    const bool jump = f.Second.Level == '1' && HCP >= 10 && UnbidFiveCardSuit() == suit;
    if (jump) MarkJumpShift(suit);
    Decide(f, jump ? '4' : kLevelKept, suit);
    LevelFixedF = true;
    return Closing::Chose;
}

// With no second five-card suit to name the rule decides nothing, so that
// no call goes out without a strain.
Closing SecondFiveCardSuitOverTwoNotrump(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && f.OppLastSuit == ' ' && f.Agreed == 'b' && f.LastLen <= 3 && HCP >= 10 &&
          HasShortSuit() && IsSuitStrain(TopOfEqualLongSuits())))
        return Closing::No;
    const WideChar suit = SecondFiveCardSuit();
    if (!IsSuitStrain(suit)) return Closing::No;
    Decide(f, kLevelKept, suit);
    return Closing::Chose;
}

Closing FirstSuitWithThreeHonoured(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && AdjPts >= 13 && f.Agreed == 'b' && f.OppLastSuit == ' ' &&
          f.First.Strain != f.Last.Strain && f.Last.Strain != 't' && f.Second.Level == '1' && f.FirstLen == 3 &&
          FirstSuitRank(f, 1) >= kQueen))
        return Closing::No;
    const bool jump = f.Last.Strain < f.First.Strain;
    if (jump) MarkJumpShift(f.First.Strain);
    DecideAgreed(f, jump ? '4' : kLevelKept, f.First.Strain);
    return Closing::Ended;
}

Closing AceAskAgreeingPartnersSuit(Force2Frame& f)
{
    if (!(HCP >= 16 && ContractStrain() != 't' && f.LongLen <= 5 && IsSuitStrain(UnbidBiddableSuit()) &&
          f.OppLastSuit == ' ' && f.Agreed == 'b' && f.First.Strain != f.Last.Strain && f.First.Strain < 'h' &&
          f.FirstLen <= 2 && !AceAskUnsuitable()))
        return Closing::No;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
    return Closing::Chose;
}

Closing GerberOverTwoNotrumpWithMajor(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && f.OppLastSuit == ' ' && f.Agreed == 'b' && f.SideFlag &&
          IsMinorStrain(f.First.Strain) && IsMajorStrain(f.Second.Strain) && !IsBalanced() && f.FirstLen <= 2 &&
          AdjPts >= 14 && CountAces() >= 2 && !HasVoid()))
        return Closing::No;
    GerberAceAsk(f);
    return Closing::Chose;
}

// A good five-card suit short of partner's first suit (with the unbid suit
// test only when `needUnbid`).
bool GoodFiveCardSuitShortOfFirst(const Force2Frame& f, bool needUnbid)
{
    const WideChar level = ContractLevelChar();
    return AdjPts >= 11 && f.LongLen == 5 && RankAt(f.LongSuit, 1) >= kJack &&
           (!needUnbid || IsSuitStrain(UnbidBiddableSuit())) &&
           (level < '3' || (level == '3' && ContractStrain() < f.LongStrain)) && f.OppLastSuit == ' ' &&
           f.Agreed == 'b' && f.LastLen <= 3 && f.First.Strain != f.Last.Strain && f.First.Strain < 'h' &&
           f.FirstLen <= 2;
}

Closing UnbidSuitWithGoodFiveCards(Force2Frame& f)
{
    if (!GoodFiveCardSuitShortOfFirst(f, true)) return Closing::No;
    Decide(f, kLevelKept, UnbidBiddableSuit());
    SetSideCallFlag();
    return Closing::Chose;
}

Closing LongSuitWithGoodFiveCards(Force2Frame& f)
{
    if (!GoodFiveCardSuitShortOfFirst(f, false)) return Closing::No;
    Decide(f, kLevelKept, f.LongStrain);
    return Closing::Chose;
}

Closing FirstSuitWithFourAfterGameForce(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && ContractStrain() != 't' && f.OppLastSuit == ' ' &&
          FirstUnshownSuitStopped() && f.Agreed == 'b' && f.LastLen <= 3 && f.Last.Strain != 't' && f.SideFlag &&
          NoShortSuit() && f.FirstLen >= 4 && AdjPts >= 13))
        return Closing::No;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return Closing::Chose;
}

Closing SecondMajorAgainOverTwoNotrump(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && f.OppLastSuit == ' ' && f.Agreed == 'b' && f.SideFlag &&
          IsMinorStrain(f.First.Strain) && IsMajorStrain(f.Second.Strain) && LengthOf(f.SecondSuit) >= 5 &&
          RankAt(f.SecondSuit, 4) >= kTen && IsBalanced()))
        return Closing::No;
    Decide(f, kLevelKept, f.Second.Strain);
    return Closing::Ended;
}

Closing FirstSuitWithThreeAfterGameForce(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && ContractStrain() != 't' && f.OppLastSuit == ' ' && f.SideFlag &&
          FirstUnshownSuitStopped() && f.Second.Level == '1' && f.Second.Strain != 't' && f.Agreed == 'b' &&
          f.First.Strain != f.Last.Strain && f.LastLen <= 3 && f.FirstLen >= 3))
        return Closing::No;
    DecideAgreed(f, HCP >= 10 ? '4' : kLevelKept, f.First.Strain);
    return Closing::Chose;
}

// Chooses a strain and leaves the call undecided: the last rules may still
// replace it. With no unbid five-card suit it chooses nothing.
Closing UnbidFiveCardSuitAfterMajors(Force2Frame& f)
{
    if (!(ContractIsTwoNotrumpNow() && f.First.Strain == 'h' && f.Second.Strain == 's' && f.Second.Level == '1' &&
          f.OppLastSuit == ' ' && f.Agreed == 'b' && f.LastLen <= 3 && IsSuitStrain(TopOfEqualLongSuits()) &&
          AdjPts >= 12))
        return Closing::No;
    const WideChar suit = UnbidFiveCardSuit();
    if (!IsSuitStrain(suit)) return Closing::No;
    f.Strain = suit;
    LevelFixedF = true;
    SetSideCallFlag();
    return Closing::Chose;
}

Closing FirstMinorWithStrongHand(Force2Frame& f)
{
    if (!(ContractBelowThreeNotrump() && f.OppLastSuit == ' ' && f.Agreed == 'b' && f.LastLen <= 3 && AdjPts >= 14 &&
          f.First.Strain < 'h' && (f.FirstLen >= 4 || (f.FirstLen == 3 && FirstSuitRank(f, 1) >= kQueen))))
        return Closing::No;
    const bool jump = ContractLevelChar() < '3';
    if (jump) MarkSideJumpBid();
    DecideAgreed(f, jump ? '4' : kLevelKept, f.First.Strain);
    return Closing::Ended;
}

bool SixCardSecondSuitWithTenFifth(const Force2Frame& f)
{
    return LengthOf(f.SecondSuit) >= 6 && RankAt(f.SecondSuit, 5) == kTen;
}

bool WeakFiveCardSideSuit(const Force2Frame& f)
{
    const WideChar suit = UnbidFiveCardSuit();
    if (!IsSuitStrain(suit) || suit == f.Second.Strain) return false;
    const i32 n = LetterToSuit(suit);
    return RankAt(n, 1) <= kQueen && RankAt(n, 5) >= kEight;
}

Closing FiveOfSecondSuitOverPartnersVoid(Force2Frame& f)
{
    if (!(AdvancedLevel() && f.First.Strain != f.Third.Strain && f.Third.Level < '4' && f.SideFlag &&
          f.Last.Strain != 't' && CallIsBlank(f.OppFirst) && f.Last.By == f.First.By && f.LastSuit >= 1 &&
          LengthOf(f.LastSuit) == 0 && f.Agreed == 'b' && NoAceAskUnderWay() && !SideCueBid() &&
          SixCardSecondSuitWithTenFifth(f) && IsSuitStrain(TopOfEqualLongSuits()) && WeakFiveCardSideSuit(f)))
        return Closing::No;
    Decide(f, '5', f.Second.Strain);
    return Closing::Ended;
}

Closing UnbidFiveCardSuitFourthSuitAlert(Force2Frame& f)
{
    if (!(IsConvOn("Forcing1NTF") && ContractBelowThreeNotrump() && f.OppLastSuit == ' ' && f.Agreed == 'b' &&
          f.LastLen <= 3 && IsSuitStrain(TopOfEqualLongSuits())))
        return Closing::No;
    const WideChar suit = UnbidFiveCardSuit();
    if (!IsSuitStrain(suit)) return Closing::No;
    Decide(f, kLevelKept, suit);
    if (FourthSuitStrain(f.JumpShifted) == suit && Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    SetSideCallFlag();
    return Closing::Chose;
}

bool FirstMinorPreferenceSkeleton(const Force2Frame& f)
{
    return f.LongLen <= 5 && f.LastLen <= 3 && f.LongSuit <= 2 && f.Last.Strain != 't' && f.First.Strain < 'h' &&
           f.First.Strain != f.Last.Strain && f.OppLastSuit == ' ';
}

Closing FirstMinorPreferenceWeak(Force2Frame& f)
{
    if (!(FirstMinorPreferenceSkeleton(f) && ContractLevelChar() == '2' && AdjPts <= 11 && f.LastLen <= f.FirstLen &&
          FirstSuitRank(f, 1) >= kJack))
        return Closing::No;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return Closing::Ended;
}

Closing FirstMinorPreferenceStrong(Force2Frame& f)
{
    if (!(FirstMinorPreferenceSkeleton(f) && ContractLevelChar() == '2' && AdjPts >= 12 && f.LastLen <= f.FirstLen &&
          FirstSuitRank(f, 1) >= kJack && f.FirstLen >= 3))
        return Closing::No;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return Closing::Ended;
}

// Tried whatever an earlier rule chose.
Closing SixNotrumpWithFourFourFourOne(Force2Frame& f)
{
    if (!(f.First.Level == '1' && f.Last.Strain == 't' && f.Third.Strain == 't' && HCP >= 19 &&
          ContractLevelChar() == '2' && f.Agreed == 'b' && !PartnerIsPassedHand() && Shape4441() &&
          FirstSingletonStrain() == f.First.Strain && IsConvOn("ACOLF")))
        return Closing::No;
    Decide(f, '6', 't');
    return Closing::Chose;
}

Closing ThreeNotrumpWithStoppers(Force2Frame& f)
{
    const bool stopped = (f.OppLastSuit != ' ' && StopsOppSuit(true)) ||
                         (f.OppLastSuit == ' ' && FirstUnshownSuitStopped());
    if (!(ContractBelowThreeNotrump() && stopped && ContractLevelChar() < '4' && f.Agreed == 'b' && f.LastLen <= 3 &&
          !HasVoid()))
        return Closing::No;
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    if (ContractLevelChar() == '3' && HCP >= 9) LevelFixedF = true;
    Decide(f, '3', 't');
    return Closing::Chose;
}

bool WeakUnstoppedSkeleton(const Force2Frame& f)
{
    return !IsGameReached() && f.Agreed == 'b' && f.LastLen <= 3 && f.OppLastSuit == ' ' &&
           !FirstUnshownSuitStopped() &&
           ((f.Second.Level == '1' && HCP <= 9) || (f.Second.Level == '2' && HCP <= 12)) && !IsTwoNotrump(f.Last);
}

Closing LongSuitShortOfFirst(Force2Frame& f)
{
    if (!(f.LongLen == 5 && f.FirstLen <= 1 && WeakUnstoppedSkeleton(f))) return Closing::No;
    Decide(f, '1', f.LongStrain);
    LevelFixedF = true;
    return Closing::Chose;
}

Closing LongSuitOrFirstSuitWeak(Force2Frame& f)
{
    if (!(f.LongLen <= 5 && WeakUnstoppedSkeleton(f))) return Closing::No;
    if (f.LongLen <= 4)
        DecideAgreed(f, '1', f.First.Strain);
    else
        Decide(f, '1', f.LongStrain);
    LevelFixedF = true;
    return Closing::Chose;
}

Closing NotrumpOverPartnersClubs(Force2Frame& f)
{
    if (!(!IsGameReached() && f.Agreed == 'b' && f.LastLen <= 4 && f.Last.Strain == 'c' && f.First.Strain == 'd' &&
          f.OppLastSuit == ' ' && FirstUnshownSuitStopped() &&
          (f.LastLen <= 3 || RankAt(kClubs, 1) <= kTen || AdjPts <= 7 || f.FirstLen >= 3)))
        return Closing::No;
    Decide(f, kLevelKept, 't');
    return Closing::Chose;
}

Closing NotrumpBalancedAfterMinors(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && f.Agreed == 'b' && f.LastLen <= 4 && f.OppLastSuit == ' ' &&
          f.Last.Strain < 'e' && f.First.Strain < 'h' && CurSuit >= 1 && IsBalanced() && HCP >= 7 &&
          f.First.Strain != f.Last.Strain && f.Second.Strain != 't' && FirstUnshownSuitStopped()))
        return Closing::No;
    Decide(f, kLevelKept, 't');
    LevelFixedF = true;
    return Closing::Chose;
}

Closing PreferenceWithValues(Force2Frame& f)
{
    if (!(f.LongLen <= 5 && ContractLevelChar() < '3' && f.LastLen <= 3 && f.LongSuit <= 2 &&
          f.Last.Strain != 't' && f.First.Strain < 'h' && f.First.Strain != f.Last.Strain && f.OppLastSuit == ' ' &&
          AdjPts >= 12))
        return Closing::No;
    const bool first = f.FirstLen >= f.LastLen && FirstSuitRank(f, 1) >= kJack;
    DecideAgreed(f, kLevelKept, first ? f.First.Strain : f.Last.Strain);
    return Closing::Chose;
}

// The cursor's top card is read only when it holds a suit: with none the
// test fails.
Closing RaisePartnersLastSuit(Force2Frame& f)
{
    const bool major = IsMajorStrain(f.Last.Strain);
    const bool minor = IsMinorStrain(f.Last.Strain);
    const bool support = f.LastLen >= 4 ||
                         (f.LastLen == 3 && major && (!IsConvOn("ACOLF") || CursorSuitRank(1) >= kJack)) ||
                         (f.LastLen == 3 && minor && CurSuit >= 1 && CursorSuitRank(1) >= kJack);
    if (!(!IsGameReached() && f.Agreed == 'b' && support)) return Closing::No;
    DecideAgreed(f, '1', f.Last.Strain);
    return Closing::Chose;
}

Closing FourthSuitAtAdvancedLevel(Force2Frame& f)
{
    if (!(AdvancedLevel() && !IsGameReached() && f.Agreed == 'b' && FourthSuitFound(f))) return Closing::No;
    FourthSuitForcing(f);
    return Closing::Chose;
}

// ---- The weak hands (eight points or fewer): the first that applies.

bool ThreeNotrumpWeakBalanced() { return ContractIsThreeNotrump() && HCP <= 5 && IsBalanced(); }

bool PassThreeNotrumpAfterMajors(Force2Frame& f)
{
    if (!(ContractIsThreeNotrump() && f.First.Strain == 'h' && f.Second.Strain == 's' && HCP <= 8 && IsBalanced() &&
          f.Agreed == 'b'))
        return false;
    DecidePass(f.Done);
    return true;
}

bool NotrumpWithFlatHand(Force2Frame& f)
{
    const bool flat = (Shape5332() && !AdvancedLevel()) || (Shape5332() && IsMinorSuit(f.LongSuit)) || Shape4333() ||
                      !IsNot4432();
    if (!(ContractLevelChar() < '4' && !ThreeNotrumpWeakBalanced() && flat)) return false;
    Decide(f, kLevelKept, 't');
    LevelFixedF = true;
    return true;
}

bool PassTwoNotrumpWithSecondSuitLong(Force2Frame& f)
{
    if (!(f.LongLen == 5 && HCP <= 5 && f.LongStrain == f.Second.Strain && f.Agreed == 'b' &&
          ContractIsTwoNotrumpNow() && !HasVoid()))
        return false;
    DecidePass(f.Done);
    return true;
}

bool SecondSuitAgainWeak(Force2Frame& f)
{
    if (!(f.LongLen >= 5 && f.LongStrain == f.Second.Strain && f.Agreed == 'b' && !IsGameReached())) return false;
    Decide(f, '1', f.Second.Strain);
    LevelFixedF = true;
    return true;
}

bool NotrumpOverTwoNotrumpWithMinor(Force2Frame& f)
{
    if (!(f.LongLen >= 5 && ContractLevelChar() <= '3' && f.First.Strain < 'h' && f.LongStrain != f.Second.Strain &&
          f.LongStrain < 'h' && IsTwoNotrump(f.Last) && f.Agreed == 'b' && HCP >= 6 && !IsGameReached()))
        return false;
    Decide(f, '1', 't');
    LevelFixedF = true;
    return true;
}

bool PartnersRepeatedSuitAtGame(Force2Frame& f)
{
    if (!(IsGameReached() && f.First.Strain == f.Last.Strain && f.Second.Strain == f.First.Strain &&
          f.Second.By == f.First.By && AdjPts <= 9))
        return false;
    const WideChar by = ContractByLetter();
    const bool save = f.LastLen >= 2 && AdjPts >= 8 && ContractLevelChar() <= '4' && by != PartnerLetter() &&
                      by != BidLetter && by != 'D' && SideHasNoOvercaller() && !IsSideVul();
    if (save) {
        DecideAgreed(f, kLevelKept, f.Last.Strain);
        LevelFixedF = true;
    } else {
        DecidePass(f.Done);
    }
    return true;
}

bool GeneralRebidForVeryWeakHand(Force2Frame& f)
{
    if (!(!IsGameReached() && ContractLevelChar() > '2' && f.First.Strain != f.Last.Strain && f.Agreed == 'b' &&
          f.Second.By != f.First.By && f.LastLen <= 3 && HCP <= 5))
        return false;
    RespondNewBdGeneral(f.Done, f.Strain);
    const WideChar top = TopOfEqualLongSuits();
    const bool majorLength = (f.LongLen >= 5 && IsMajorSuit(f.LongSuit)) || IsMajorStrain(top);
    if (ContractLevelChar() == '3' && f.Done && majorLength && f.Strain < 'h')
        f.Strain = IsMajorStrain(top) ? top : f.LongStrain;
    return true;
}

// The suit found is written even when the rule then does not apply.
bool UnbidSuitWeak(Force2Frame& f)
{
    if (!(ContractLevelChar() < '6' && f.Agreed == 'b' && PickUnbidSuit(f.Second.Strain, f.Strain) &&
          !ThreeNotrumpWeakBalanced() && !(ContractIsThreeNotrump() && f.Strain < 'h')))
        return false;
    Decide(f, '1', f.Strain);
    LevelFixedF = true;
    return true;
}

bool PassAtSlamLevel(Force2Frame& f)
{
    if (!(f.Last.Level >= '6' && NoAceAskUnderWay())) return false;
    DecidePass(f.Done);
    return true;
}

using WeakRule = bool (*)(Force2Frame&);

constexpr WeakRule kWeakRules[] = {
    PassThreeNotrumpAfterMajors,    NotrumpWithFlatHand,        PassTwoNotrumpWithSecondSuitLong,
    SecondSuitAgainWeak,            NotrumpOverTwoNotrumpWithMinor, PartnersRepeatedSuitAtGame,
    GeneralRebidForVeryWeakHand,    UnbidSuitWeak,              PassAtSlamLevel,
};

Closing WeakHands(Force2Frame& f)
{
    if (TotalPts > 8) return Closing::No;
    for (WeakRule rule : kWeakRules)
        if (rule(f)) return Closing::Chose;
    return Closing::Chose;
}

constexpr ClosingRule kClosingRules[] = {
    {HigherLongSuitOverTwoNotrump, false},
    {FourNotrumpOverTwoNotrump, false},
    {PassPartnersGameAfterOvercall, false},
    {RaiseWithSupport, false},
    {AceAskWithFourthSuitStopped, false},
    {ThreeNotrumpWithFourthSuitStopped, false},
    {NotrumpWithUnbidMinor, false},
    {NewSuitAboveThreeLevelContract, false},
    {SecondFiveCardSuitOverTwoNotrump, false},
    {FirstSuitWithThreeHonoured, false},
    {AceAskAgreeingPartnersSuit, false},
    {GerberOverTwoNotrumpWithMajor, false},
    {UnbidSuitWithGoodFiveCards, false},
    {LongSuitWithGoodFiveCards, false},
    {FirstSuitWithFourAfterGameForce, false},
    {SecondMajorAgainOverTwoNotrump, false},
    {FirstSuitWithThreeAfterGameForce, false},
    {UnbidFiveCardSuitAfterMajors, false},
    {FirstMinorWithStrongHand, false},
    {FiveOfSecondSuitOverPartnersVoid, false},
    {UnbidFiveCardSuitFourthSuitAlert, false},
    {FirstMinorPreferenceWeak, false},
    {FirstMinorPreferenceStrong, false},
    {SixNotrumpWithFourFourFourOne, true},
    {ThreeNotrumpWithStoppers, false},
    {LongSuitShortOfFirst, false},
    {LongSuitOrFirstSuitWeak, false},
    {NotrumpOverPartnersClubs, false},
    {NotrumpBalancedAfterMinors, false},
    {PreferenceWithValues, false},
    {RaisePartnersLastSuit, false},
    {FourthSuitAtAdvancedLevel, false},
    {WeakHands, false},
};

} // namespace

void JumpShiftClosingRules(Force2Frame& f)
{
    for (const ClosingRule& rule : kClosingRules) {
        if (!rule.WhateverDone && f.Done) continue;
        if (rule.Try(f) == Closing::Ended) return;
    }
}

} // namespace kestrix::force2
