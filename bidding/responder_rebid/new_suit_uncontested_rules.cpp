// The new-suit rebid with the opponents silent, the seat not a passed hand
// and a new suit picked: raises and jump raises of partner's suits, jumps
// in a long suit, notrump, splinters, the fourth suit forcing, or the picked
// suit itself. The first rule that applies decides and ends the decider;
// the last one applies when no other does. Conditions are read in the
// order written, so that the fourth suit (whose reading may set the two
// level and a spade jump-shift mark) is read only when the ones before it
// hold.
#include <array>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/new_suit_frame.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

bool NoSevenCardSuit(const NewSuitFrame& f) { return f.SevenCardStrain == '0'; }
// Partner's rebid (our third bid) was a new suit, not notrump.
bool ThirdBidNewSuit(const NewSuitFrame& f) { return f.Third.Strain != f.First.Strain && f.Third.Strain != 't'; }
// A void, or a singleton that is not an honour (or is, with 19 or more).
bool ShortSuitToShow() { return HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 19)); }


// The fourth suit forcing; without a fourth suit the picked suit stands.
bool Force(NewSuitFrame& f)
{
    ForceWithFourthSuit(f);
    return true;
}

bool Notrump3WithJumpShift(NewSuitFrame& f)
{
    f.Bid('3', 't');
    MarkJumpShift('t');
    return true;
}

// Partner's last suit raised: to game with 13, a jump at the one level
// with 10, else the cheapest raise.
bool RaisePartnersLastSuit(NewSuitFrame& f)
{
    if (f.Strain != f.Last.Strain || !(f.LastLen >= 5 || (f.LastLen == 4 && f.Last.Strain >= 'h'))) return false;
    WideChar level = '1';
    if (AdjPts >= 13 && !(f.TwoOverOne && f.SideFlag && AdjPts >= 15))
        level = '4';
    else if (ContractLevelChar() == '1' && AdjPts >= 10)
        level = '3';
    f.Bid(level, f.Strain);
    if (level == '3') MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool JumpInSevenCardSuit(NewSuitFrame& f)
{
    if (f.SevenCardStrain == '0' || !IsBetween(HCP, 11, 12) || TopOfEqualLongSuits() != '0') return false;
    const WideChar level = ContractLevelChar() <= '2' && f.Second.Level == '1' ? '3' : '1';
    f.Bid(level, f.SevenCardStrain);
    if (level == '3') MarkSideJumpBid();
    return true;
}

// Partner's two minors (or a minor and a new suit) at the two level.
bool BalancedThreeNotrumpOverMinors(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && IsBetween(HCP, 13, 15) && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain < 'h' && f.First.Strain < 'h' && f.FirstLen <= 4 &&
          f.Strain != f.Last.Strain && IsBalanced() && FirstUnshownSuitStopped()))
        return false;
    return Notrump3WithJumpShift(f);
}

bool FourthSuitWithFourOfFirstMinor(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '2' && HCP >= 13 && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain < 'h' && f.First.Strain < 'h' && f.FirstLen == 4 &&
          f.Strain == f.First.Strain && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

bool ThreeNotrumpWithPartnersLastMinor(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && IsBetween(HCP, 13, 15) && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain < 'h' && f.FirstLen <= 3 && f.Strain == f.Last.Strain &&
          f.First.Strain < 'h' && !HasVoid() && !HasSingleton()))
        return false;
    return Notrump3WithJumpShift(f);
}

bool ThreeNotrumpWithLongSuit(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && !HasVoid() && ContractLevelChar() < '3' && HCP >= 12 && f.LongLen >= 5 &&
          ThirdBidNewSuit(f) && f.Agreed == 'b' && f.Last.Strain < 'h' && f.FirstLen <= 2 &&
          f.Strain == f.Last.Strain && FirstUnshownSuitStopped()))
        return false;
    return Notrump3WithJumpShift(f);
}

bool FourthSuitWithPartnersLastMinor(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '2' && AdjPts >= 15 &&
          ThirdBidNewSuit(f) && f.Agreed == 'b' && f.Last.Strain < 'h' && f.FirstLen <= 3 &&
          f.Strain == f.Last.Strain && f.FourthSuit() != 'b' &&
          (f.First.Strain >= 'h' || f.First.Strain == f.Last.Strain)))
        return false;
    return Force(f);
}

bool FourthSuitShortInPartnersMajor(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '2' && HCP >= 13 && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain < 'h' && f.First.Strain >= 'h' && f.FirstLen <= 2 &&
          f.Strain != f.First.Strain && f.LastLen <= 4 && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

bool BalancedThreeNotrumpAtOneLevel(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && IsBalanced() && ContractLevelChar() == '1' && HCP <= 15 && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Strain < 'h' && f.FirstLen == 4 &&
          f.Strain == f.First.Strain && FirstUnshownSuitStopped()))
        return false;
    return Notrump3WithJumpShift(f);
}

bool GameInPartnersMajorRebid(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '1' && IsBetween(HCP, 13, 15) &&
          ThirdBidNewSuit(f) && f.Agreed == 'b' && (f.Last.Strain == 'h' || f.Last.Strain == 's') &&
          f.First.Strain < 'h' && f.LastLen >= 4 && f.Strain == f.First.Strain))
        return false;
    f.Bid('4', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool FourthSuitAtOneLevel(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '1' && HCP >= 13 && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Last.Strain != 't' && f.First.Strain < 'h' && f.FirstLen == 4 &&
          f.Strain == f.First.Strain && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

// Partner's first suit with four cards after a lower rebid: game in a
// six-card minor, else a jump raise.
bool RaiseFirstSuitAfterLowerRebid(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && AdjPts >= 13 && f.Last.Strain != 't' &&
          f.Last.Strain < f.First.Strain && (f.First.Strain != 'c' || IsConvOn("ACOLF")) && f.FirstLen >= 4 &&
          f.Strain == f.First.Strain))
        return false;
    SetSideAgreedSuit(f.Strain);
    if (AdjPts >= 15 && f.FirstLen >= 6 && f.First.Strain < 'h' && f.LongStrain == f.First.Strain) {
        f.Bid(AdjPts >= 17 && LongSuitScore(f.LongLen) >= 10 ? '5' : '4', f.Strain);
        return true;
    }
    f.Bid('3', f.Strain);
    MarkSideJumpBid();
    if (HCP >= 10 && f.Second.Level == '1' && f.First.Strain < 'h' && TopOfEqualLongSuits() == f.Second.Strain &&
        OppMadeTakeoutDbl())
        SetSideFlag(true);
    return true;
}

bool JumpInSixCardSuit(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && f.Last.Strain < f.LongStrain && f.Last.Strain != 't' &&
          f.Last.Strain != f.First.Strain && IsBetween(HCP, 11, 12) && TopOfEqualLongSuits() == '0' && f.LongLen >= 6 &&
          RankAt(f.LongSuit, 3) >= kTen))
        return false;
    f.Bid('3', f.LongStrain);
    if (ContractLevelChar() == '2') MarkSideJumpBid();
    return true;
}

bool NotrumpWithShortnessAndFiveCardSuit(NewSuitFrame& f)
{
    if (!(ContractLevelChar() == '1' && ShortSuitToShow() && f.FourthSuit() == f.Strain && f.Second.Level == '1' &&
          UnbidFiveCardSuit() != 'b' && HCP <= 12))
        return false;
    f.Bid('1', 't');
    return true;
}

bool JumpInFiveCardSuitOverFourthMinor(NewSuitFrame& f)
{
    if (!(HCP >= 13 && f.FourthSuit() == f.Strain && f.Second.Level == '1' && f.LongLen <= 5 &&
          IsMinorStrain(f.Strain) && HCP <= 15 && !HasVoid() && FirstUnshownSuitStopped() &&
          UnbidFiveCardSuit() != 'b'))
        return false;
    f.Bid('3', UnbidFiveCardSuit());
    if (ContractLevelChar() == '1' && f.Strain < f.Last.Strain) MarkJumpShift(f.Strain);
    return true;
}

bool ThreeNotrumpOverFourthMinor(NewSuitFrame& f)
{
    if (!(f.FourthSuit() == f.Strain && f.Second.Level == '1' && f.LongLen <= 5 && IsMinorStrain(f.Strain) &&
          IsBetween(HCP, 13, 15) && !HasVoid() && FirstUnshownSuitStopped()))
        return false;
    f.Bid('3', 't');
    return true;
}

bool FourthSuitShortInPartnersRebidMajor(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '1' && HCP >= 16 && ThirdBidNewSuit(f) && f.Agreed == 'b' &&
          f.Last.Strain >= 'h' && f.First.Strain < 'h' && f.FirstLen <= 2 && f.Strain != f.First.Strain &&
          f.LastLen <= 3 && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

bool StrongJumpInFiveCardSuit(NewSuitFrame& f)
{
    if (!(AdjPts >= 16 && !(AdjPts >= 23 && HasVoid() && CountAces() == 3) && ContractLevelChar() == '1' &&
          ShortSuitToShow() && f.FourthSuit() == f.Strain && f.Second.Level == '1' && UnbidFiveCardSuit() != 'b'))
        return false;
    f.Bid('3', UnbidFiveCardSuit());
    if (f.Strain < f.Last.Strain) MarkJumpShift(f.Strain);
    return true;
}

bool JumpShiftInGoodFifthSuit(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && f.LongLen >= 6 && f.Strain != 't' &&
          f.Strain != f.LongStrain && UnbidFiveCardSuit() == f.Strain && RankAt(LetterToSuit(f.Strain), 2) >= kJack &&
          TotalPts >= 16 && f.Last.Strain != 't' && f.Last.Strain < f.First.Strain && f.FirstLen <= 2 &&
          f.LastLen <= 2))
        return false;
    f.Bid('3', f.Strain);
    MarkJumpShift(f.Strain);
    return true;
}

bool StrongJumpShiftInFourthSuit(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && TotalPts >= 19 && f.Strain > ContractStrain() &&
          ShortSuitToShow() && f.FourthSuit() == f.Strain))
        return false;
    f.Bid('3', f.Strain);
    MarkJumpShift(f.Strain);
    SetSideFlag(true);
    return true;
}

bool TwoOverOneFourthSuitWithThreeOfFirst(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && f.TwoOverOne && ContractLevelChar() == '2' && HCP >= 13 &&
          f.Third.Strain != f.First.Strain && f.Strain < ContractStrain() && f.SideFlag && f.Third.Strain != 't' &&
          f.Agreed == 'b' && f.FirstLen == 3 && f.Strain != f.First.Strain && f.LastLen <= 3 && AdjPts >= 17 &&
          !IsBalanced() && f.FourthSuit() == f.Strain))
        return false;
    return Force(f);
}

bool TwoOverOneBackToFirstMajor(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && f.TwoOverOne && !f.SideFlag && f.Agreed == 'b' && ContractLevelChar() == '2' &&
          f.Strain < ContractStrain() && AdjPts >= 12 && HCP <= 18 && f.Strain < 'h' && f.First.Strain >= 'h' &&
          f.Last.Strain != 't' && f.FirstLen >= 4))
        return false;
    f.Bid('1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool TwoOverOneThreeNotrump(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && f.TwoOverOne && f.Agreed == 'b' && ContractLevelChar() == '2' &&
          f.Strain < ContractStrain() && IsBetween(HCP, 12, 18) && f.FourthSuit() == f.Strain && f.Strain < 'h' &&
          !HasVoid() && f.First.Strain >= 'h' && (f.Last.Strain == 'h' || f.Last.Strain == 's') &&
          f.First.Strain != f.Last.Strain))
        return false;
    return Notrump3WithJumpShift(f);
}

bool TwoOverOneFourthSuitShortInFirst(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && f.TwoOverOne && ContractLevelChar() == '2' && HCP >= 13 &&
          f.Third.Strain != f.First.Strain && f.Strain < ContractStrain() && !f.SideFlag && f.Third.Strain != 't' &&
          f.Agreed == 'b' && f.FirstLen <= 2 && f.Strain != f.First.Strain && f.LastLen <= 3 &&
          f.FourthSuit() == f.Strain))
        return false;
    return Force(f);
}

bool DoubleJumpInFourthSuitWithTwoSuiter(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && f.Strain < ContractStrain() && HCP >= 13 &&
          f.FourthSuit() == f.Strain && (IsFiveFour() || TwoSuiterLongSuit() != '0')))
        return false;
    f.Bid('4', f.Strain);
    MarkJumpShift(f.Strain);
    SetSideFlag(true);
    return true;
}

bool TwoOverOneNotrumpAtThreeLevel(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && f.TwoOverOne && f.FourthSuit() == f.Strain && ContractLevelChar() == '3' &&
          PartnerHoldsContract() && ContractStrain() != 't'))
        return false;
    const bool shortInLast = HCP >= 13 && f.LastLen <= 2;
    const bool minorHandShortInFirst = f.LastLen <= 3 && TotalPts >= 13 && IsMinorSuit(f.LongSuit) &&
        f.LongStrain != f.Last.Strain && SuitOfLength(1) == f.First.Strain;
    if (!((shortInLast || minorHandShortInFirst) && f.Last.Strain < 'h' && HCP <= 15 && !HasVoid())) return false;
    f.Bid('1', 't');
    return true;
}

bool TwoOverOneFirstMajorWithDoubleton(NewSuitFrame& f)
{
    if (!(f.Agreed == 'b' && NoSevenCardSuit(f) && AdjPts >= 13 && f.LastLen == 0 && f.First.Strain >= 'h' &&
          f.First.Strain > f.Last.Strain && PartnerHoldsContract() && ContractStrain() != 't' && f.TwoOverOne &&
          !f.SideFlag && f.FirstLen <= 2 && f.FirstLen > f.LastLen))
        return false;
    f.Bid('1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool StrongFourthSuitWithShortness(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && AdjPts >= 16 && ShortSuitToShow() && f.FourthSuit() == f.Strain)) return false;
    if (AdvancedLevel()) return Force(f);
    SetSideCallFlag();
    return true;
}

bool FourthSuitOverOneLevelRebid(NewSuitFrame& f)
{
    if (!(!BasicPlayerLevel() && NoSevenCardSuit(f) && ContractLevelChar() == '1' && HCP >= 10 && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Strain > f.Last.Strain && f.First.Strain < 'h' && f.FirstLen <= 3 &&
          f.Strain != f.First.Strain && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

bool TwoOverOneFirstMajorWithThree(NewSuitFrame& f)
{
    if (!(f.Agreed == 'b' && NoSevenCardSuit(f) && AdjPts >= 13 && TopOfEqualLongSuits() == '0' &&
          TwoSuiterLongSuit() == '0' && f.First.Strain >= 'h' && f.First.Strain > f.Last.Strain &&
          PartnerHoldsContract() && ContractStrain() != 't' && f.TwoOverOne && f.FirstLen >= 3 &&
          f.FirstLen > f.LastLen))
        return false;
    f.Bid('1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool NotrumpWithElevenOrTwelve(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && IsBetween(HCP, 11, 12) && FirstUnshownSuitStopped() && !HasVoid() &&
          TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0'))
        return false;
    const WideChar level = ContractLevelChar() == '1' ? '2' : '1';
    f.Bid(level, 't');
    if (level == '2') MarkJumpShift('t');
    return true;
}

bool FourthSuitWithShortnessAtOneLevel(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && f.Agreed == 'b' && f.First.Strain != f.Last.Strain && f.Last.Strain != 't' &&
          f.Second.Strain != 't' && IsBetween(HCP, 11, 15) && ContractLevelChar() == '1' && HasShortSuit() &&
          !IsClubDiamondHeartSequence() && f.LastLen <= 3 && f.LongLen <= 5))
        return false;
    if (!BasicPlayerLevel()) return Force(f);
    f.Bid('2', 't');
    MarkJumpShift('t');
    return true;
}

// The splinter in our short suit (the void when there is one) as a raise
// of partner's major.
void SplinterForPartnersMajor(NewSuitFrame& f)
{
    f.Strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    MarkJumpShift(f.Strain);
    Auction.NewLevel = f.Strain < ContractStrain() ? '4' : '3';
    SplinterBid = TSplinterRec{BidLetter, f.Strain};
    if (Prefs.ASplintB) SplinterAlert = true;
    SetSideFlag(true);
}

// Opening values with the unshown suit stopped: 3NT, a raise of partner's
// major (a splinter with shortness), the fourth suit, or the picked suit.
bool OpeningValuesChoice(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && IsBetween(HCP, 13, 15) && !HasVoid() && FirstUnshownSuitStopped() &&
          !IsClubDiamondHeartSequence() && (f.First.Strain < 'h' || f.FirstLen <= 2 || IsConvOn("ACOLF")) &&
          (SecondFiveCardSuit() != f.Strain || RankAt(LetterToSuit(f.Strain), 3) < kTen)))
        return false;
    const bool newStrain = f.Strain != f.First.Strain && f.Strain != f.Last.Strain && f.Strain != f.Second.Strain;
    if (ContractLevelChar() == '1' && !HasSingleton() && newStrain) {
        f.Bid('3', 't');
        return true;
    }
    if (ContractLevelChar() == '1' && f.LastLen >= 4 && f.Last.Strain >= 'h' && newStrain) {
        const bool voidElsewhere = HasVoid() && SuitOfLength(0) != f.First.Strain;
        const bool singletonElsewhere = !voidElsewhere && HasSingleton() && SuitOfLength(1) != f.First.Strain;
        if (IsConvOn("SplinterF") && (voidElsewhere || singletonElsewhere)) {
            SplinterForPartnersMajor(f);
        } else {
            f.Bid('3', f.Last.Strain);
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(f.Last.Strain);
        return true;
    }
    if (!BasicPlayerLevel() && ContractLevelChar() == '2' && ThirdBidNewSuit(f) && f.Agreed == 'b' &&
        f.Last.Strain < 'h' && f.First.Strain < 'h' && f.FirstLen <= 4 && f.Strain != f.First.Strain &&
        f.Strain != f.Second.Strain && f.FourthSuit() != 'b')
        return Force(f);
    if (f.Strain == f.First.Strain) SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool TwoOverOneBackToFirstMinor(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() == '2' && AdjPts >= 16 && f.TwoOverOne && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Strain < f.Last.Strain && f.First.Strain < 'h' && f.FirstLen >= 4 &&
          f.Strain == f.First.Strain))
        return false;
    f.Bid('1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool TwoOverOneFourthSuitWithFirstMinor(NewSuitFrame& f)
{
    if (!(NoSevenCardSuit(f) && ContractLevelChar() <= '2' && HCP >= 13 && f.TwoOverOne && ThirdBidNewSuit(f) &&
          f.Agreed == 'b' && f.Strain < f.Last.Strain && f.First.Strain < 'h' && f.FirstLen <= 4 &&
          f.Strain == f.First.Strain && f.FourthSuit() != 'b'))
        return false;
    return Force(f);
}

// Short in partner's first suit (or four of its minor with a balanced
// hand): the picked suit after a reverse, game in partner's rebid minor,
// the fourth suit at the Advanced level, else the picked suit.
bool ShortInPartnersFirstSuit(NewSuitFrame& f)
{
    const bool shortInFirst = f.FirstLen <= 3 && (f.First.Strain < 'h' || f.FirstLen <= 2 || IsConvOn("ACOLF"));
    if (!shortInFirst &&
        !(HCP >= 13 && f.Strain < 'h' && f.FirstLen == 4 && f.Strain == f.First.Strain && BalancedOr5422() &&
          f.FourthSuit() != 'b'))
        return false;
    if (ReverseMade && f.Second.Level > '1') return true;
    if (NoSevenCardSuit(f) && ContractLevelChar() == '2' && AdjPts >= 15 && ThirdBidNewSuit(f) && f.Agreed == 'b' &&
        f.Last.Strain < 'h' && f.FirstLen <= 3 && f.Strain == f.Last.Strain && f.First.Strain < 'h' && f.LastLen >= 4) {
        f.Bid('4', f.Last.Strain);
        MarkSideJumpBid();
        return true;
    }
    if (AdvancedLevel()) return Force(f);
    SetSideCallFlag();
    return true;
}

// Otherwise partner's first suit: a jump with values, game or slam in a
// long minor with 16, else the cheapest level.
bool BackToPartnersFirstSuit(NewSuitFrame& f)
{
    SetSideAgreedSuit(f.First.Strain);
    f.Strain = f.First.Strain;
    const WideChar level = ContractLevelChar();
    const bool jump = f.Strain != ContractStrain() &&
        ((level == '2' && AdjPts >= 16) || (level == '1' && HCP >= 10) || (level <= '2' && HCP >= 13 && f.TwoOverOne) ||
         (f.Second.Level == '1' && HCP >= 10 && f.Strain > ContractStrain()));
    if (jump) {
        f.Bid('3', f.Strain);
        MarkSideJumpBid();
        SetSideCallFlag();
        // A jump-shift mark set during this decision goes; one made before
        // it stays.
        if (!f.JumpShifted) ClearJumpShift();
        return true;
    }
    if (f.First.Strain < 'h' && f.FirstLen >= 5 && f.Strain != ContractStrain() && level == '1' && AdjPts >= 16) {
        const bool slam =
            CountAces() >= 3 && RankAt(LetterToSuit(f.First.Strain), 2) >= kJack && VoidOrSmallSingleton();
        f.Bid(slam ? '6' : '5', f.Strain);
        return true;
    }
    f.Bid('1', f.Strain);
    return true;
}

constexpr std::array<NewSuitRule, 37> kRules = {
    RaisePartnersLastSuit,
    JumpInSevenCardSuit,
    BalancedThreeNotrumpOverMinors,
    FourthSuitWithFourOfFirstMinor,
    ThreeNotrumpWithPartnersLastMinor,
    ThreeNotrumpWithLongSuit,
    FourthSuitWithPartnersLastMinor,
    FourthSuitShortInPartnersMajor,
    BalancedThreeNotrumpAtOneLevel,
    GameInPartnersMajorRebid,
    FourthSuitAtOneLevel,
    RaiseFirstSuitAfterLowerRebid,
    JumpInSixCardSuit,
    NotrumpWithShortnessAndFiveCardSuit,
    JumpInFiveCardSuitOverFourthMinor,
    ThreeNotrumpOverFourthMinor,
    FourthSuitShortInPartnersRebidMajor,
    StrongJumpInFiveCardSuit,
    JumpShiftInGoodFifthSuit,
    StrongJumpShiftInFourthSuit,
    TwoOverOneFourthSuitWithThreeOfFirst,
    TwoOverOneBackToFirstMajor,
    TwoOverOneThreeNotrump,
    TwoOverOneFourthSuitShortInFirst,
    DoubleJumpInFourthSuitWithTwoSuiter,
    TwoOverOneNotrumpAtThreeLevel,
    TwoOverOneFirstMajorWithDoubleton,
    StrongFourthSuitWithShortness,
    FourthSuitOverOneLevelRebid,
    TwoOverOneFirstMajorWithThree,
    NotrumpWithElevenOrTwelve,
    FourthSuitWithShortnessAtOneLevel,
    OpeningValuesChoice,
    TwoOverOneBackToFirstMinor,
    TwoOverOneFourthSuitWithFirstMinor,
    ShortInPartnersFirstSuit,
    BackToPartnersFirstSuit,
};

}  // namespace

void NewSuitUncontestedRules(NewSuitFrame& f) { FirstNewSuitRuleThatApplies(kRules, f); }

}  // namespace kestrix::responder_rebid
