// The new-suit rebid with no usable new suit (none found, or the picked
// suit repeats partner's third bid or is the fourth suit): notrump raises,
// support for partner's suits, our own long suit, the fourth suit, cue bids
// of their suit, ace asks and passes; with too little support the decision
// goes back undecided. The rules are tried whatever Done holds, so a rule
// that applies also replaces a picked suit; a row that needs Done clear or
// set says so. Conditions are read in the order written, so that the
// fourth suit (whose reading may set the two level and a spade jump-shift
// mark) is read only when the ones before it hold.
#include <array>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/responder_rebid/new_suit_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::responder_rebid {

namespace {

bool LongSuitMajor(const NewSuitFrame& f) { return f.LongSuit == kSpades || f.LongSuit == kHearts; }
bool NoStrictlyLongestOrMinor(const NewSuitFrame& f) { return f.LongSuit == 0 || IsMinorSuit(f.LongSuit); }
i32 FirstSuit(const NewSuitFrame& f) { return LetterToSuit(f.First.Strain); }

bool Decide(NewSuitFrame& f, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool AskForAces(NewSuitFrame& f)
{
    StartAceAsk(f.Done, f.Strain);
    return true;
}

// A cue bid of their last suit, with the side's call flag.
bool CueBidTheirSuit(NewSuitFrame& f)
{
    Decide(f, 0, f.OppLastSuit);
    SetSideCallFlag();
    ConsultManualIfOn();
    return true;
}

// ---- The first rules.

bool QuantitativeFourNotrump(NewSuitFrame& f)
{
    if (!(f.OppLastSuit == ' ' && f.First.Strain >= 'c' && f.First.Strain != 't' && CallIs(f.Last, '1', 't') &&
          IsBetween(HCP, 18, 19) && NoShortSuit()))
        return false;
    return Decide(f, '4', 't');
}

bool GameOverNotrumpWithEighteen(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 't' && TotalPts >= 18 && !(LhoHasPassed() && RhoHasPassed()))) return false;
    return Decide(f, '3', 't');
}

bool GameOverPassedOutNotrumpWithSixteen(NewSuitFrame& f)
{
    if (!(f.Last.Strain == 't' && TotalPts >= 16 && LhoHasPassed() && RhoHasPassed())) return false;
    return Decide(f, '3', 't');
}

bool FourSpadesAfterClubsDiamondsHearts(NewSuitFrame& f)
{
    if (!(f.OppLastSuit != 's' && f.First.Strain == 'c' && f.Second.Strain == 'd' && f.Third.Strain == 'h' &&
          f.Agreed == 'b' && SpadeLen == 4))
        return false;
    return Decide(f, '1', 's');
}

constexpr std::array<NewSuitRule, 4> kFirstRules = {
    QuantitativeFourNotrump,
    GameOverNotrumpWithEighteen,
    GameOverPassedOutNotrumpWithSixteen,
    FourSpadesAfterClubsDiamondsHearts,
};

// ---- Support for partner: every rule that applies decides.

bool PassWithWeakAgreedSuit(NewSuitFrame& f)
{
    if (!(IsCallStrainLetter(f.Agreed) && f.First.Strain <= 'd' && f.LastLen == 4 &&
          RankAt(SideAgreedSuitNum(), 2) < kJack))
        return false;
    DecidePass(f.Done);
    return true;
}

bool OwnMajorAfterPartnersMinorOvercall(NewSuitFrame& f)
{
    if (!(SideOvercaller() == PartnerLetter() && f.Last.Strain <= 'd' && LongSuitMajor(f) && f.First.Strain >= 'h'))
        return false;
    return Decide(f, '1', f.LongStrain);
}

bool RaiseWithTwoEqualSuits(NewSuitFrame& f)
{
    if (!(TopOfEqualLongSuits() != '0' && OtherFourCardSuitOrNT() == f.Last.Strain && ContractLevelChar() < '4'))
        return false;
    const WideChar level = IsMajorStrain(f.Last.Strain) ? '4' : '1';
    Decide(f, level, f.Last.Strain);
    if (level == '4') MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool GameInLongSuitAfterTwoOverOne(NewSuitFrame& f)
{
    if (!(AdvancedLevel() && TotalPts >= 13 && f.Agreed == 'b' && f.First.Strain <= 'd' &&
          f.First.Strain < f.Last.Strain && f.LongLen >= 6 && f.TwoOverOne && ContractLevelChar() == '2'))
        return false;
    Decide(f, '4', f.LongStrain);
    MarkSideJumpBid();
    SetSideFlag(true);
    return true;
}

bool FirstMajorWithSixCardMinor(NewSuitFrame& f)
{
    if (!(!ReverseMade && f.LongLen == 6 && IsMinorSuit(f.LongSuit) && f.TwoOverOne && ContractLevelChar() == '2' &&
          IsMajorStrain(f.First.Strain) && f.FirstLen >= 3 && f.FirstLen >= f.LastLen))
        return false;
    Decide(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool NotrumpOrLongSuitAfterTwoOverOne(NewSuitFrame& f)
{
    if (!(AdvancedLevel() && !ReverseMade && f.LongLen >= 6 && f.TwoOverOne &&
          (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() != 't')) &&
          f.FourthSuit() != 'b'))
        return false;
    const bool minorShortInFirst = ContractLevelChar() == '3' && f.LongLen == 6 && IsMinorSuit(f.LongSuit) &&
        f.Last.Strain < 'h' && f.Agreed == 'b' && !HasVoid() && FirstSingletonStrain() == f.First.Strain &&
        NoOppSecondBid();
    const bool notrump = f.First.Strain > f.Last.Strain && (!ForcingNotrumpOn() || minorShortInFirst);
    return Decide(f, 0, notrump ? 't' : f.LongStrain);
}

bool JumpShiftInOtherFourCardSuit(NewSuitFrame& f)
{
    if (!(AdvancedLevel() && TotalPts >= 16 && f.Agreed == 'b' && TopOfEqualLongSuits() != '0' &&
          f.FourthSuit() == OtherFourCardSuitOrNT()))
        return false;
    const WideChar other = OtherFourCardSuitOrNT();
    Decide(f, ContractLevelPlus(ContractStrain() > other ? 2 : 1), other);
    MarkJumpShift(f.Strain);
    return true;
}

bool GameInPartnersOneLevelMajor(NewSuitFrame& f)
{
    if (!(f.Last.Level == '1' && f.Last.Strain >= 'h' && f.LastLen >= 4 && f.Agreed == 'b' &&
          f.First.Strain != f.Last.Strain && IsBetween(AdjPts, 13, 18) && f.OppLastSuit == ' '))
        return false;
    Decide(f, '4', f.Last.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

// Partner's lower two-level rebid after our major response.
bool SecondMajorResponseCommon(const NewSuitFrame& f)
{
    return f.Second.Strain >= 'h' && f.Second.Level >= '1' && f.Last.Level == '2' && f.Last.Strain < f.First.Strain;
}

bool JumpInPartnersFirstSuit(NewSuitFrame& f)
{
    if (!(SecondMajorResponseCommon(f) && f.LongLen <= 6 && f.Agreed == 'b' && f.FirstLen >= 3 && TotalPts >= 10 &&
          f.OppLastSuit == ' ' && !f.Done))
        return false;
    Decide(f, '3', f.First.Strain);
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool JumpInOwnLongMajor(NewSuitFrame& f)
{
    if (!(SecondMajorResponseCommon(f) && f.LongLen >= 6 && f.Agreed == 'b' && f.LastLen <= 3 && TotalPts >= 10 &&
          f.OppLastSuit == ' '))
        return false;
    Decide(f, '3', f.Second.Strain);
    MarkSideJumpBid();
    return true;
}

bool PartnersFirstMajor(NewSuitFrame& f)
{
    if (!(f.OppLastSuit == ' ' && ContractLevelChar() <= '3' && f.Agreed == 'b' && f.LongLen <= 5 && f.FirstLen >= 3 &&
          f.First.Strain >= 'h'))
        return false;
    Decide(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    if (AdjPts >= 16 && ContractStrain() < f.Strain) {
        const WideChar level = ContractLevelChar();
        Auction.NewLevel = ContractLevelPlus(1);
        if (level == '2') MarkSideJumpBid();
        if (level == '3') MarkJumpShift(f.Strain);
    }
    return true;
}

bool SevenCardSuitAfterReverse(NewSuitFrame& f)
{
    if (!(ReverseMade && ContractStrain() != 't' && ContractLevelChar() <= '3' && f.SevenCardStrain != '0'))
        return false;
    const WideChar level = ContractLevelChar() == '2' ? '4' : '1';
    Decide(f, level, f.SevenCardStrain);
    if (level == '4') MarkSideJumpBid();
    return true;
}

// Their opening bid at the two level or higher: an ace ask with their ace
// and shortness there, else partner's last suit. Their notrump opening has
// no suit to hold the ace: partner's suit.
bool AceAskOverTheirTwoLevelOpening(NewSuitFrame& f)
{
    if (!(f.FirstLen >= 3 && f.LastLen <= 3 && f.First.Strain >= 'h' && AdjPts >= 16 && !SideJumpBid() &&
          OppFirstBidNow().Level >= '2'))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    const i32 theirs = OppFirstBidSuit();
    if (IsSuit(theirs) && RankAt(theirs, 1) == kAce && LengthOf(theirs) <= 2) return AskForAces(f);
    return Decide(f, 0, f.Last.Strain);
}

bool BalancedThreeNotrump(NewSuitFrame& f)
{
    if (!(IsBalanced() && IsBetween(HCP, 13, 15) && NoStrictlyLongestOrMinor(f))) return false;
    const bool theirSuitsHeld = f.OppLastSuit == ' ' || (NoOppSecondBid() && StopsOppSuit(false)) ||
        (OppAgreedSuit() != 'b' && HasFirmStopper(true)) || f.FourthSuit() == f.Strain;
    if (!theirSuitsHeld) return false;
    return Decide(f, '3', 't');
}

bool NotrumpWithElevenOrTwelve(NewSuitFrame& f)
{
    if (!(f.LastLen <= 3 && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() != 't')) &&
          IsBalanced() && IsBetween(HCP, 11, 12) && FirstUnshownSuitStopped() && f.FourthSuit() != 'b'))
        return false;
    const WideChar level = ContractLevelChar() == '1' ? '2' : '1';
    Decide(f, level, 't');
    if (level == '2') MarkJumpShift('t');
    JumpShiftAlert = false;
    return true;
}

bool LongMinorWithoutStopper(NewSuitFrame& f)
{
    if (!(f.LastLen <= 3 && ContractLevelChar() == '1' && f.First.Strain < 'h' && f.LongLen >= 5 &&
          IsMinorSuit(f.LongSuit) && f.Agreed == 'b' && f.SevenCardStrain == '0' && IsBetween(HCP, 10, 12) &&
          !FirstUnshownSuitStopped()))
        return false;
    return Decide(f, 0, f.LongStrain);
}

bool FourthSuitForcing(NewSuitFrame& f)
{
    if (!(AdvancedLevel() && f.FourthSuit() != 'b' && !SideOpenedStrongTwo())) return false;
    if (!HasJumpShifted()) return ForceWithFourthSuit(f);
    // The fourth suit's reading has set the two-spade jump shift.
    Decide(f, 0, 's');
    JumpShiftAlert = false;
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    return true;
}

bool SevenCardSuit(NewSuitFrame& f)
{
    if (!(ContractStrain() != 't' && ContractLevelChar() <= '3' && f.SevenCardStrain != '0')) return false;
    return Decide(f, '1', f.SevenCardStrain);
}

bool AceAskWithPartnersRepeatedMinor(NewSuitFrame& f)
{
    if (!(ContractLevelChar() <= '4' && f.Agreed == 'b' && f.First.Strain <= 'd' && f.First.Strain == f.Last.Strain &&
          AdjPts >= 16 && f.LastLen >= 4 && CountAces() >= 2 && (!IsConvOn("RKCF") || CountAces() >= 3) &&
          HasShortSuit()))
        return false;
    AskForAces(f);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool ThreeNotrumpOverRepeatedMinor(NewSuitFrame& f)
{
    if (!(ContractLevelChar() <= '3' && f.Agreed == 'b' && f.First.Strain <= 'd' && f.First.Strain == f.Last.Strain &&
          TotalPts >= 13 && f.LongLen <= 5 && f.LastLen <= 4))
        return false;
    Decide(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool RaisePartnersNewMajor(NewSuitFrame& f)
{
    if (!(f.Done && ContractLevelChar() <= '3' && f.Strain >= 'h' && f.Strain == f.Last.Strain &&
          f.First.Strain != f.Last.Strain && f.Agreed == 'b' && f.First.Strain <= 'd' && f.LastLen >= 4 &&
          AdjPts >= 13 && f.LongLen <= 7))
        return false;
    WideChar level = 0;
    if (PartnerHoldsContract() && f.Last.Level == '2')
        level = '4';
    else if (PartnerHoldsContract() && f.Last.Level == '1')
        level = '3';
    Decide(f, level, f.Strain);
    if (level != 0) MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool OwnLongSuit(NewSuitFrame& f)
{
    if (!(ContractLevelChar() <= '3' && f.Agreed == 'b' && f.First.Strain <= 'd' && TotalPts >= 13 && f.LongLen >= 6))
        return false;
    return Decide(f, '1', f.LongStrain);
}

// Partner has cue-bid their suit at game: our long suit, a void, a first-
// round control, or partner's suit.
bool AnswerPartnersCueBidAtGame(NewSuitFrame& f)
{
    if (!(IsGameReached() && f.OppLastSuit == f.Last.Strain)) return false;
    Auction.NewLevel = '1';
    if (f.LongLen >= 6 && RankAt(f.LongSuit, 1) >= kQueen && RankAt(f.LongSuit, 2) >= kTen)
        return Decide(f, 0, f.LongStrain);
    for (i32 suit : {kSpades, kHearts, kClubs, kDiamonds})
        if (LengthOf(suit) == 0 && SuitToLetter(suit) != f.OppLastSuit) return Decide(f, 0, SuitToLetter(suit));
    const WideChar control = AceControlCueBid();
    if (control != '0') {
        Decide(f, 0, control);
        if (f.Strain == f.First.Strain) SetSideAgreedSuit(f.Strain);
        return true;
    }
    Decide(f, 0, f.Last.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool PartnersMajorOverHisMinor(NewSuitFrame& f)
{
    if (!(f.FirstLen >= f.LastLen && f.Last.Strain < 'h' && f.First.Strain >= 'h')) return false;
    Decide(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool PassOverPartnersGame(NewSuitFrame& f)
{
    const bool game = (f.Last.Level == '4' && f.Last.Strain >= 'h') || (f.Last.Level == '5' && f.Last.Strain < 'h');
    if (!(game && PartnerHoldsContract())) return false;
    DecidePass(f.Done);
    return true;
}

bool ThreeNotrumpWithTheirSuitStopped(NewSuitFrame& f)
{
    if (!(f.OppLastSuit != ' ' && HCP >= 14 && f.LastLen <= 4 && f.Last.Strain < 'h' && ContractLevelChar() <= '3' &&
          NoShortSuit() && StopsOppSuit(true)))
        return false;
    const WideChar level = ContractLevelChar();
    Decide(f, '3', 't');
    if (level == '2') MarkJumpShift('t');
    return true;
}

bool LongMajorWithShortness(NewSuitFrame& f)
{
    if (!(f.LastLen <= 3 && f.Last.Strain < 'h' && ContractLevelChar() <= '3' && f.OppLastSuit != ' ' &&
          IsBetween(HCP, 11, 12) && f.LongLen >= 6 && LongSuitMajor(f) && RankAt(f.LongSuit, 3) >= kJack &&
          VoidOrSmallSingleton()))
        return false;
    const WideChar level = f.Second.Level == '2' && LongSuitScore(f.LongLen) >= 10 ? '4' : '1';
    Decide(f, level, f.LongStrain);
    if (level == '4') MarkSideJumpBid();
    return true;
}

bool CueBidWithGoodMajor(NewSuitFrame& f)
{
    if (!(f.First.Level == '1' && f.OppLastSuit != ' ' && LongSuitMajor(f) && LengthOf(f.LongSuit) >= 5 &&
          RankAt(f.LongSuit, 2) >= kJack && TotalPts >= 12 && f.LastLen <= 3 && f.Last.Strain != f.First.Strain &&
          ContractLevelChar() < '3' && OppFirstBidNow().Strain != f.Last.Strain))
        return false;
    return CueBidTheirSuit(f);
}

bool CueBidBalancedWithoutStopper(NewSuitFrame& f)
{
    if (!(ContractLevelChar() == '1' && f.LastLen <= 3 && IsBalanced() && IsBetween(HCP, 13, 15) &&
          NoStrictlyLongestOrMinor(f) && f.OppLastSuit != ' ' && NoOppSecondBid() && !StopsOppSuit(true)))
        return false;
    Auction.NewLevel = '1';
    CueBidTheirSuit(f);
    SetSideFlag(true);
    return true;
}

bool NotrumpForPickedMinorWithStopper(NewSuitFrame& f)
{
    if (!(f.Done && ContractLevelChar() <= '3' && f.LongLen <= 5 && f.First.Strain != f.Last.Strain &&
          !SideOpenedStrongTwo() && f.Strain < 'h' && StopsOppSuit(true) && HCP >= 13 && !HasVoid() &&
          NoOppSecondBid()))
        return false;
    return Decide(f, 0, 't');
}

bool CueBidWithFiveCardMajorNoStopper(NewSuitFrame& f)
{
    if (!(f.Done && ContractLevelChar() < '3' && f.LongLen == 5 && IsMajorStrain(f.LongStrain) &&
          f.First.Level == '1' && f.OppLastSuit != ' ' && HCP >= 12 && f.LastLen <= 4 &&
          f.Last.Strain != f.First.Strain && !SideOpenedStrongTwo() && f.Strain < 'h' && !StopsOppSuit(true) &&
          NoOppSecondBid() && NoShortSuit()))
        return false;
    return CueBidTheirSuit(f);
}

bool NotrumpAfterTwoOverOneInMinor(NewSuitFrame& f)
{
    if (!(!f.Done && ContractLevelChar() <= '3' && f.Last.Strain <= 'd' && f.First.Level == '1' &&
          f.OppLastSuit == ' ' && IsBetween(HCP, 12, 15) && f.LastLen <= 3 && f.Last.Strain != f.First.Strain &&
          f.TwoOverOne && !SideOpenedStrongTwo() && NoShortSuit() && FirstUnshownSuitStopped()))
        return false;
    return Decide(f, 0, 't');
}

bool LongMajorAtThreeLevelWithShortness(NewSuitFrame& f)
{
    if (!(f.Done && f.LongLen >= 5 && LongSuitMajor(f) && ContractLevelChar() == '3' && f.Last.Strain <= 'd' &&
          f.Last.Level == '3' && f.First.Level == '1' && f.OppLastSuit != ' ' && f.OppLastSuit != f.LongStrain &&
          f.LastLen <= 4 && f.Last.Strain != f.First.Strain && f.First.Strain < 'h' && f.Second.Level == '2' &&
          HasShortSuit()))
        return false;
    return Decide(f, 0, f.LongStrain);
}

bool PartnersFirstSuitAfterHisOvercall(NewSuitFrame& f)
{
    if (!(!f.Done && ContractLevelChar() < '3' && OppFirstBidNow().Strain == f.Second.Strain &&
          SideOvercaller() == PartnerLetter() && f.First.Strain != f.Last.Strain && f.FirstLen > f.LastLen))
        return false;
    Decide(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool CueBidWithGoodFirstSuit(NewSuitFrame& f)
{
    const WideChar theirs = OppAgreedSuit();
    if (!(!f.Done && f.Agreed == 'b' && f.FirstLen >= 2 && f.LongLen <= 6 && f.First.Strain < f.Last.Strain &&
          f.Last.Strain != 't' && RankAt(FirstSuit(f), 2) >= kQueen && ContractLevelChar() <= '3' && f.LastLen <= 3 &&
          AdjPts >= 14 && !SideJumpBid() && OppOvercaller() != ' ' && theirs != 'b' && theirs != f.Last.Strain &&
          !StopsOppSuit(true)))
        return false;
    CueBidTheirSuit(f);
    SetSideFlag(true);
    return true;
}

// The last support rule: partner's last suit, with an ace ask, notrump
// over their bid of our suit, a jump or the cheapest level. Nothing after a
// strong two of ours or when partner's last suit was their opening suit.
bool PartnersLastSuit(NewSuitFrame& f)
{
    const TCallRec oppFirst = OppFirstBidNow();
    if (SideOpenedStrongTwo() || oppFirst.Strain == f.Last.Strain) return true;
    f.Strain = f.Last.Strain;
    SetSideAgreedSuit(f.Strain);
    if (HCP >= 21 && IsBalanced() && CountAces() >= 1 && f.Strain > 'c' && !AceAskUnsuitable()) {
        AskForAces(f);
    } else if (!BasicPlayerLevel() && ContractLevelChar() <= '3' && RankAt(SideAgreedSuitNum(), 3) == kQueen &&
               f.Second.Level == '2' && f.First.Strain < 'h' && f.LastLen <= 5 && TotalPts >= 14 &&
               f.Second.Strain >= 'h' && oppFirst.Strain == f.Second.Strain && OppOvercaller() != ' ' && !HasVoid() &&
               StopsOppSuit(true) && NoOppSecondBid()) {
        f.Strain = 't';
        SetSideAgreedSuit('b');
    } else if (ContractLevelChar() <= '3' && f.Second.Level == '1' && TotalPts >= 13) {
        if (f.Strain >= 'h') {
            Auction.NewLevel = '4';
        } else {
            Auction.NewLevel = ContractLevelPlus(2);
            MarkSideJumpBid();
        }
    } else {
        Auction.NewLevel = '1';
    }
    f.Done = true;
    return true;
}

constexpr std::array<NewSuitRule, 36> kSupportRules = {
    PassWithWeakAgreedSuit,
    OwnMajorAfterPartnersMinorOvercall,
    RaiseWithTwoEqualSuits,
    GameInLongSuitAfterTwoOverOne,
    FirstMajorWithSixCardMinor,
    NotrumpOrLongSuitAfterTwoOverOne,
    JumpShiftInOtherFourCardSuit,
    GameInPartnersOneLevelMajor,
    JumpInPartnersFirstSuit,
    JumpInOwnLongMajor,
    PartnersFirstMajor,
    SevenCardSuitAfterReverse,
    AceAskOverTheirTwoLevelOpening,
    BalancedThreeNotrump,
    NotrumpWithElevenOrTwelve,
    LongMinorWithoutStopper,
    FourthSuitForcing,
    SevenCardSuit,
    AceAskWithPartnersRepeatedMinor,
    ThreeNotrumpOverRepeatedMinor,
    RaisePartnersNewMajor,
    OwnLongSuit,
    AnswerPartnersCueBidAtGame,
    PartnersMajorOverHisMinor,
    PassOverPartnersGame,
    ThreeNotrumpWithTheirSuitStopped,
    LongMajorWithShortness,
    CueBidWithGoodMajor,
    CueBidBalancedWithoutStopper,
    NotrumpForPickedMinorWithStopper,
    CueBidWithFiveCardMajorNoStopper,
    NotrumpAfterTwoOverOneInMinor,
    LongMajorAtThreeLevelWithShortness,
    PartnersFirstSuitAfterHisOvercall,
    CueBidWithGoodFirstSuit,
    PartnersLastSuit,
};

// ---- Three cards of partner's last suit.

bool LongMajorHand(const NewSuitFrame& f)
{
    return f.LongLen >= 6 && f.Agreed == 'b' && PartnerHoldsContract() && ContractLevelChar() <= '3' &&
        TotalPts >= 11 && f.Last.Strain <= 'd' && LongSuitMajor(f);
}

bool MinorRepeatedWithOtherSuitsStopped(const NewSuitFrame& f)
{
    return f.OppLastSuit == ' ' && ContractLevelChar() < '3' && f.First.Strain < 'h' &&
        f.First.Strain == f.Last.Strain && f.Agreed == 'b' && OtherTwoSuitsStopped();
}

// With a long major: partner's major, a jump shift, notrump or an ace ask
// over his repeated minor, or a level for the major that follows.
void LongMajorChoices(NewSuitFrame& f)
{
    if (f.LongLen <= 7 && f.First.Strain >= 'h' && f.FirstLen >= 3 && f.LastLen <= 2) {
        f.Strain = f.First.Strain;
        if (AdjPts >= 11) {
            Auction.NewLevel = ContractLevelPlus(1);
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(f.Strain);
        f.Done = true;
    } else if (TotalPts >= 16 && f.Second.Level == '1' && f.Strain != 'b' && f.Strain != f.Second.Strain) {
        Auction.NewLevel = ContractLevelPlus(ContractStrain() < f.Strain ? 1 : 2);
        MarkJumpShift(f.Strain);
    } else if (IsBetween(HCP, 11, 12) && f.LastLen <= 3 && MinorRepeatedWithOtherSuitsStopped(f)) {
        f.Strain = 't';
        f.Done = true;
    } else if (TotalPts >= 12 && HCP <= 14 && f.LastLen <= 3 && MinorRepeatedWithOtherSuitsStopped(f)) {
        const WideChar level = ContractLevelChar();
        Auction.NewLevel = '3';
        f.Strain = 't';
        if (level == '2') MarkJumpShift('t');
        f.Done = true;
    } else if (HCP >= 18 && f.OppLastSuit == ' ' && ContractLevelChar() < '3' && f.First.Strain < 'h' &&
               RankAt(f.LastSuit, 1) == kAce && f.LastLen >= 2 && f.First.Strain == f.Last.Strain &&
               f.LongStrain != f.Last.Strain && f.Agreed == 'b' && OtherTwoSuitsStopped() && CountAces() >= 3 &&
               !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.Last.Strain);
        AskForAces(f);
    } else if (HCP >= 15 && f.LastLen <= 3 && MinorRepeatedWithOtherSuitsStopped(f) && PickJumpShiftSuit() != 'b') {
        f.Strain = PickJumpShiftSuit();
        Auction.NewLevel = '1';
        ClearJumpShift();
        SetSideCallFlag();
        f.Done = true;
    } else if (TotalPts >= 16 && ContractLevelChar() < '3') {
        Auction.NewLevel = ContractLevelPlus(1);
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    if (f.Done) return;
    // The major itself: game with a strong suit, a raise with 10, else the
    // level chosen above.
    f.Strain = f.Second.Strain;
    if (AdvancedLevel() && f.OppLastSuit == ' ' && f.Second.Level == '1' && !SideJumpBid() && !f.SideFlag &&
        f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 10) {
        Auction.NewLevel = '4';
    } else if (AdjPts >= 10 && f.Second.Level == '1' && ContractLevelChar() < '3') {
        Auction.NewLevel = ContractLevelPlus(1);
        MarkSideJumpBid();
    }
    f.Done = true;
}

void ThreeCardSupport(NewSuitFrame& f)
{
    if (f.Agreed == 'b' && IsCallStrainLetter(f.Strain)) SetSideCallFlag();
    if (LongMajorHand(f)) {
        LongMajorChoices(f);
        return;
    }
    if (f.Agreed == 'b' && ContractLevelChar() < '4' && AdvancedLevel() && IsCallStrainLetter(f.Strain) &&
        f.FourthSuit() == f.Strain) {
        FourthSuitBidder = BidLetter;
        if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    }
}

// ---- Weak support.

void WeakSupport(NewSuitFrame& f)
{
    const bool weakLongSuit = f.LongSuit != 0 && RankAt(f.LongSuit, 1) < kQueen && RankAt(f.LongSuit, 2) < kTen;
    if (f.FirstLen >= 2 && f.LongLen <= 6 && weakLongSuit && RankAt(FirstSuit(f), 2) == kKing && AdjPts >= 14 &&
        f.SideFlag && SideOpenedStrongTwo() && CallIsBlank(OppFirstBidNow())) {
        Decide(f, 0, f.First.Strain);
        SetSideAgreedSuit(f.Strain);
        return;
    }
    // Undecided: the contract record is set back to the last undoubled bid.
    // A doubled or redoubled contract keeps its mark, so that no double of a
    // doubled contract (or a lost double) follows from it.
    if (ContractUndoubled()) Auction.Contract = Auction.LastBid;
    f.Done = false;
}

bool TakesSupportRules(const NewSuitFrame& f)
{
    if (AdjPts < 13) return false;
    const i32 top = RankAt(f.LastSuit, 1);
    return f.LastLen >= 4 || (f.LastLen == 3 && IsMajorStrain(f.Last.Strain) && (!IsConvOn("ACOLF") || top >= kJack)) ||
        (f.LastLen == 3 && f.Last.Strain <= 'd' && top >= kJack);
}

bool TakesThreeCardRules(const NewSuitFrame& f)
{
    return f.LastLen == 3 || (f.LastLen == 2 && RankAt(f.LastSuit, 1) >= kJack);
}

}  // namespace

void NewSuitNoUsableSuitRules(NewSuitFrame& f)
{
    if (FirstNewSuitRuleThatApplies(kFirstRules, f)) return;
    if (TakesSupportRules(f))
        FirstNewSuitRuleThatApplies(kSupportRules, f);
    else if (TakesThreeCardRules(f))
        ThreeCardSupport(f);
    else
        WeakSupport(f);
}

}  // namespace kestrix::responder_rebid
