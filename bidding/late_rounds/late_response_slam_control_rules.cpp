// The cascade's rules on long suits, key honours and slam controls: the
// agreed minor over the opponents' suit, the side's second suit raised to
// slam, ace asks with a fit and shortness, long minors at the five to seven
// level, raises after partner's splinter or jump shift, and the answers to a
// four-level contract partner made with the first bid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using F = LateResponseCascadeFrame;

bool OppsBid(const F& f) { return !OpponentsSilent(f); }
bool NoNegativeDouble() { return IsBlankLetter(NegDoubler); }
// Two aces, or one with the trump king in a suit above clubs.
bool AcesAsUsual(const F& f)
{
    return CountAces() >= 2 || (CountAces() == 1 && f.AgreedSuit > 'c' && HasTrumpKing());
}
// A singleton to show: not a bare honour, or any singleton with the points.
bool SingletonFor(i32 pts) { return HasSingleton() && (AdjPts >= pts || !HasSingletonKQJ()); }
bool LongSuitKingOnTop(const F& f) { return CardOfStrain(f.LongSuitLetter, 1) == kKing || CardOfStrain(f.LongSuitLetter, 2) == kKing; }
bool SecondIsNotFourth(const F& f) { return f.OwnSecondBid.Strain != f.OwnFourthBid.Strain; }
bool SecondIsFourth(const F& f) { return f.OwnSecondBid.Strain == f.OwnFourthBid.Strain; }
// The agreed suit is the one partner bid last.
void AgreeAndBid(F& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    f.Bid(strain);
}
void AgreeAndAsk(F& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    f.AskForAces();
}

// Our agreed minor at five over their suit, which we bid: with three aces
// and no loser there, go on.
bool AgreedMinorOverTheirSuit(F& f)
{
    const TCallRec& e = f.EnemyFirstBid;
    if (!SixthCall(f) || IsBlankLetter(e.By) || e.By == 'D' || e.Strain == 't') return false;
    if (f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain == f.OwnFirstBid.Strain || !ContractAt('5') || !IsMinorStrain(f.AgreedSuit)) return false;
    if (AdjPts < 19 || !f.SideFlag || f.OwnSecondBid.Strain != e.Strain) return false;
    const i32 len = LengthOfStrain(e.Strain);
    if (!(len == 0 || (len == 1 && CardOfStrain(e.Strain, 1) == kAce)) || CountAces() < 3) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Our jump shift, partner's suit raised back: our second suit, at six with
// the values and shortness.
bool SecondSuitAfterOurJumpShift(F& f)
{
    if (f.Round != 6 || ContractLevelChar() >= '5' || !OpponentsSilent(f) || !NoAgreedSuit(f)) return false;
    if (f.OwnThirdBid.Strain == 't' || f.OwnFourthBid.Strain != f.OwnLastCall.Strain ||
        f.OwnLastCall.Strain == f.OwnFirstBid.Strain)
        return false;
    if (AdjPts < 19 || f.FirstSuitLen < f.LastCallSuitLen || f.OwnFirstBid.Strain >= 'h' || !SecondIsNotFourth(f)) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (second == 't' || f.OwnFourthBid.Strain == 't' || !HasJumpShifted() || CardOfStrain(second, 2) == 0) return false;
    if (AdjPts >= 20 && CountAces() >= 3 && HasShortSuit() && f.FirstSuitLen >= 2 && CardOfStrain(second, 2) >= kJack)
        Auction.NewLevel = '6';
    AgreeAndBid(f, second);
    return true;
}

// Our jump shift in a long major, partner's 3NT: Gerber.
bool GerberWithLongMajorAfterJumpShift(F& f)
{
    if (!SixthCall(f) || !ContractAt('3') || !OpponentsSilent(f) || !NoAgreedSuit(f) || f.OwnThirdBid.Strain == 't') return false;
    if (!SecondIsFourth(f) || f.OwnSecondBid.Strain == 't' || f.OwnLastCall.Strain != 't' || AdjPts < 19) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.LongSuitLen < 7 || !LongSuitIsMajor(f) || LongSuitQualityScore(f) < 10) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && LongSuitKingOnTop(f)))) return false;
    if (!HasJumpShifted() || !HasSingletonNotHonour()) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Partner's 3NT twice after our jump shift, two equal long suits and a
// king doubleton outside the side's first suits: six notrump.
bool SixNotrumpAfterJumpShift(F& f)
{
    if (!SixthCall(f) || !CallIs(CurrentContract(), '3', 't') || !OpponentsSilent(f) || !NoAgreedSuit(f)) return false;
    if (f.OwnThirdBid.Strain != 't' || !SecondIsNotFourth(f) || f.OwnLastCall.Strain != 't' || HCP < 19) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't') return false;
    if (CountAces() < 2 || !HasJumpShifted() || HasVoid() || TopOfEqualLongSuits() == '0') return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || doubleton == f.OwnFirstBid.Strain || doubleton == f.OwnThirdBid.Strain) return false;
    if (CardOfStrain(doubleton, 2) != kKing) return false;
    f.BidAt('6', 't');
    return true;
}

// Partner's first suit raised to three, our suit bid twice: choose a fit.
bool FitAfterPartnersSuitAtThree(F& f)
{
    if (!SixthCall(f) || !ContractAt('3') || ContractStrain() != f.OwnFirstBid.Strain || !OpponentsSilent(f)) return false;
    if (!NoAgreedSuit(f) || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || !SecondIsFourth(f)) return false;
    if (f.OwnSecondBid.Strain >= 'h' || AdjPts < 13 || HasVoid()) return false;
    WideChar strain = f.OwnLastCall.Strain;
    if (f.LastCallSuitLen < 2 && CardOfStrain(f.OwnThirdBid.Strain, 3) != 0) strain = f.OwnThirdBid.Strain;
    AgreeAndBid(f, strain);
    return true;
}

// Our long suit agreed after partner's reverse: ace ask with shortness.
bool AceAskWithAgreedLongSuitAfterReverse(F& f)
{
    if (!SixthCall(f) || f.LongSuitLen < 6 || f.AgreedSuit != f.LongSuitLetter || !AgreedIsLast(f)) return false;
    if (ContractStrain() == f.OwnFirstBid.Strain || !OpponentsSilent(f) || NoAgreedSuit(f) || !ReverseMade) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || !SecondIsFourth(f) || AdjPts < 18 || !AcesAsUsual(f)) return false;
    if (!SingletonFor(20) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// The same over partner's notrump after our jump, playing Acol.
bool AceAskWithAgreedLongSuitAfterJump(F& f)
{
    if (!SixthCall(f) || f.LongSuitLen < 6 || f.AgreedSuit != f.LongSuitLetter || !AgreedIsLast(f)) return false;
    if (!OpponentsSilent(f) || NoAgreedSuit(f) || f.OwnThirdBid.Strain != 't' || !SecondIsFourth(f)) return false;
    if (AdjPts < 18 || !AcesAsUsual(f) || !SingletonFor(20) || !SideJumpBid() || !IsConvOn("ACOLF")) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A major agreed after partner's jump shift: ace ask.
bool AceAskAfterPartnersJumpShift(F& f)
{
    if (!SixthCall(f) || f.AgreedSuit <= 'd' || !AgreedIsLast(f) || !OpponentsSilent(f) || !SecondIsFourth(f)) return false;
    if (AdjPts < 15 || !AcesAsUsual(f) || !PartnerJumpShifted() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A long, good minor bid twice: show it again below game.
bool LongMinorAgain(F& f)
{
    if (!SixthCall(f) || f.LongSuitLen < 8 || !LongSuitIsMinor(f) || !NoAgreedSuit(f) || !OpponentsSilent(f)) return false;
    if (!SecondIsFourth(f) || f.OwnSecondBid.Strain >= 'h' || AdjPts < 15 || LongSuitQualityScore(f) < 11) return false;
    if (!BelowGame()) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// The shared conditions of the two rules over partner's four-level bid
// after our jump shift, with six of partner's minor and both short suits.
bool JumpShiftOverPartnersFourLevel(const F& f)
{
    return f.Round == 6 && OpponentsSilent(f) && NoAgreedSuit(f) && AdjPts >= 22 && f.OwnThirdBid.Strain < 'h' &&
           f.OwnFirstBid.Strain < 'h' && f.FirstSuitLen == 6 && PartnerContractAt('4') && HasVoid() &&
           HasSingleton() && HasJumpShifted();
}

// Partner's hearts raised to four: pass.
bool PassPartnersHeartsAtFour(F& f)
{
    if (!JumpShiftOverPartnersFourLevel(f) || f.OwnSecondBid.Strain != 'h' || !SecondIsNotFourth(f)) return false;
    if (f.OwnSecondBid.Strain != f.OwnLastCall.Strain || f.LastCallSuitLen < 1) return false;
    f.WantPass();
    return true;
}

// Otherwise back to partner's minor with the more honours. Reading the
// points moves the suit cursor; it stays on partner's first suit, as the
// cascade ends here.
bool PartnersBetterMinor(F& f)
{
    if (!JumpShiftOverPartnersFourLevel(f) || !SecondIsNotFourth(f)) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't') return false;
    i32 thirdPoints = 0;
    if (IsSuitStrain(f.OwnThirdBid.Strain)) {
        CurSuit = LetterToSuit(f.OwnThirdBid.Strain);
        thirdPoints = CurSuitHCP();
    }
    CurSuit = LetterToSuit(f.OwnFirstBid.Strain);
    const i32 firstPoints = CurSuitHCP();
    f.Bid(thirdPoints > firstPoints ? f.OwnThirdBid.Strain : f.OwnFirstBid.Strain);
    return true;
}

// Two over one, partner's major twice and our suits below game: back to
// our first suit.
bool BackToOurSuitAfterPartnersMajor(F& f)
{
    if (f.Round != 6 || !f.TwoOverOneF || !NoAgreedSuit(f) || f.OwnSecondBid.Strain >= f.OwnFourthBid.Strain) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't' || AdjPts < 19) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain < 'h') return false;
    if (ContractLevelChar() >= '4' || !PartnerHoldsContract() || f.OwnLastCall.Strain != f.OwnFourthBid.Strain) return false;
    if (HasJumpShifted() || f.JumpBidF || f.PartnerJumpShiftF) return false;
    if (LenInSideSecondBidSuit() < f.LastCallSuitLen || !ForcingNotrumpOn()) return false;
    AgreeAndBid(f, f.OwnSecondBid.Strain);
    return true;
}

// The shared conditions of the raises after partner's jump shift, our
// notrump or our suits shown.
bool AfterPartnersJumpShiftBelowFour(const F& f, WideChar level)
{
    return SixthCall(f) && OpponentsSilent(f) && f.OwnThirdBid.Strain != f.OwnFirstBid.Strain &&
           (level == '4' ? ContractLevelChar() <= '4' : ContractLevelChar() < '4') && PartnerHoldsContract() && f.SideFlag;
}

// Our notrump twice over partner's jump shift, few aces: raise partner's
// longer suit.
bool RaiseAfterNotrumpTwice(F& f)
{
    if (!AfterPartnersJumpShiftBelowFour(f, '4') || !NoAgreedSuit(f) || f.OwnSecondBid.Strain != 't') return false;
    if (f.OwnFourthBid.Strain != 't' || HCP < 6 || HasJumpShifted() || f.JumpBidF || !f.PartnerJumpShiftF) return false;
    if (f.FirstSuitLen >= f.LastCallSuitLen || CountAces() >= 2) return false;
    AgreeAndBid(f, f.OwnLastCall.Strain);
    return true;
}

// Our agreed major after partner's jump shift, few aces: bid it.
bool AgreedMajorAfterJumpShift(F& f)
{
    if (!AfterPartnersJumpShiftBelowFour(f, '3') || f.AgreedSuit < 'h' || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    if (!SecondIsNotFourth(f) || f.OwnFourthBid.Strain == 't' || AdjPts < 9 || !f.PartnerJumpShiftF) return false;
    if (f.FirstSuitLen >= f.LastCallSuitLen || CountAces() >= 2) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// After partner's reverse, five of its second suit: raise it.
bool RaiseReverseSuit(F& f)
{
    if (!AfterPartnersJumpShiftBelowFour(f, '3') || !ReverseMade || !NoAgreedSuit(f) || AdjPts < 9) return false;
    if (f.PartnerJumpShiftF || LenInSideThirdBidSuit() < 5) return false;
    AgreeAndBid(f, f.OwnThirdBid.Strain);
    return true;
}

// Partner's 1NT jump-shift sequence ending at four in our second suit:
// back to our first suit when new minor forcing is off.
bool FirstSuitOverPartnersFourLevel(F& f)
{
    if (f.Round != 6 || !OpponentsSilent(f) || !NoAgreedSuit(f) || AdjPts < 13) return false;
    if (!SecondIsNotFourth(f) || f.OwnSecondBid.Strain == 't' || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (!PartnerContractAt('4') || !f.PartnerJumpShiftF || f.OwnLastCall.Strain != f.OwnFourthBid.Strain) return false;
    if (LenInSideSecondBidSuit() < f.LastCallSuitLen || f.OwnSecondBid.Strain <= f.OwnFourthBid.Strain) return false;
    if (IsConvOn("NwMinorF")) return false;
    SideFifthBid(f.OwnFifthBid);
    if (f.OwnFifthBid.Strain != 't') return false;
    AgreeAndBid(f, f.OwnSecondBid.Strain);
    return true;
}

// Our suit bid twice, their suit ours to show at five: our suit, at six
// with a void in theirs.
bool OurSuitOverTheirSuitAtFive(F& f)
{
    if (f.Round != 6 || !f.SideFlag) return false;
    SideFifthBid(f.OwnFifthBid);
    if (f.OwnFifthBid.Strain != f.EnemyFirstBid.Strain || !NoAgreedSuit(f) || !SecondIsFourth(f)) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Level != '3') return false;
    if (!PartnerContractAt('5') || f.PartnerJumpShiftF || f.OwnLastCall.Strain == f.OwnFourthBid.Strain) return false;
    const i32 secondLen = LenInSideSecondBidSuit();
    if (secondLen < 1 || BlackwoodAsker != 'b') return false;
    if (AdjPts >= 20 && secondLen >= 3 && CountAces() >= 1 && LastSuitCard(1) != kAce &&
        SuitOfLength(0) == f.EnemyFirstBid.Strain)
        Auction.NewLevel = '6';
    AgreeAndBid(f, f.OwnSecondBid.Strain);
    return true;
}

// The shared conditions of the two rules over partner's 3NT after our
// jump shift with a long suit.
bool LongSuitOverThreeNotrump(const F& f, WideChar thirdLevel)
{
    return SixthCall(f) && f.SideFlag && NoAgreedSuit(f) && SecondIsNotFourth(f) && f.OwnSecondBid.Strain != 't' &&
           f.OwnThirdBid.Strain != 't' && f.OwnThirdBid.Level == thirdLevel && CallIs(CurrentContract(), '3', 't') &&
           !f.PartnerJumpShiftF;
}

// A good long major after our jump shift: Gerber.
bool GerberWithLongMajor(F& f)
{
    if (!LongSuitOverThreeNotrump(f, '2') || !OpponentsSilent(f) || f.OwnLastCall.Strain == f.OwnFourthBid.Strain) return false;
    if (f.LongSuitLen < 6 || !LongSuitIsMajor(f) || LongSuitQualityScore(f) < 10 || BlackwoodAsker != 'b') return false;
    if (AdjPts < 19 || !HasJumpShifted() || CountAces() < 2) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// A solid long minor with a void after our jump, two over one: the minor,
// its level by the points.
bool LongMinorSlamByPoints(F& f)
{
    if (!LongSuitOverThreeNotrump(f, '3') || !f.TwoOverOneF) return false;
    if (f.LongSuitLen < 7 || !LongSuitIsMinor(f) || LongSuitQualityScore(f) < 11 || BlackwoodAsker != 'b') return false;
    if (AdjPts < 13 || !SideJumpBid() || !(CountAces() >= 2 || (CountAces() == 1 && LongSuitKingOnTop(f)))) return false;
    if (ForcingNotrumpOn() || !HasVoid()) return false;
    f.BidAt(AdjPts >= 21 ? '7' : AdjPts >= 16 ? '6' : '5', f.LongSuitLetter);
    return true;
}

// Our long suit agreed after partner's 2NT and jump shift: ace ask.
bool AceAskWithLongAgreedSuit(F& f)
{
    if (!SixthCall(f) || f.SideFlag || f.AgreedSuit != ContractStrain() || f.AgreedSuit != f.OwnSecondBid.Strain) return false;
    if (!SecondIsFourth(f) || f.AgreedSuit == 't' || !IsTwoNotrump(f.OwnThirdBid) || ContractStrain() >= 't') return false;
    if (!f.PartnerJumpShiftF || f.LongSuitLen < 7 || f.AgreedSuit != f.LongSuitLetter || BlackwoodAsker != 'b') return false;
    // The one-ace case wants a king on top of the suit, or its queen first.
    const bool oneAceEnough = f.AgreedSuit > 'c' && CountAces() == 1 &&
                              (LastSuitCard(1) == kKing || LastSuitCard(2) == kKing || LastSuitCard(1) == kQueen);
    if (AdjPts < 14 || !(CountAces() >= 2 || oneAceEnough) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Partner's six after our cue bid of their suit: back to partner's first
// suit, higher than its second.
bool FirstSuitOverPartnersSix(F& f)
{
    if (!SixthCall(f) || !f.SideFlag || !ContractAt('6') || f.OwnFourthBid.Strain != f.EnemyFirstBid.Strain) return false;
    if (!NoAceAskUnderWay() || !NoAgreedSuit(f) || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (!SecondIsNotFourth(f) || f.OwnSecondBid.Strain == 't' || f.OwnThirdBid.Level != '2' || f.OwnThirdBid.Strain == 't')
        return false;
    if (ContractStrain() >= 't' || AdjPts < 16 || CountAces() < 1 || f.FirstSuitLen < f.LastCallSuitLen) return false;
    if (f.OwnFirstBid.Strain <= f.OwnLastCall.Strain) return false;
    AgreeAndBid(f, f.OwnFirstBid.Strain);
    return true;
}

// Our 2NT over partner's new suit, a minor agreed, a weak hand: pass.
bool PassAfterOurTwoNotrump(F& f)
{
    if (f.Round != 6 || f.SideFlag || !IsTwoNotrump(f.OwnFourthBid) || !IsMinorStrain(f.AgreedSuit)) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || f.OwnThirdBid.Level != '2' || f.OwnThirdBid.Strain == 't') return false;
    if (AdjPts >= 19 || CountAces() > 1) return false;
    f.WantPass();
    return true;
}

// Partner's splinter after its jump shift, our major agreed: six, or seven
// with a void and without the trump ace.
bool SlamOverPartnersSplinter(F& f)
{
    if (!SixthCall(f) || !f.SideFlag || SplinterBid.Bidder != PartnerLetter() || SplinterBid.Strain != ContractStrain()) return false;
    if (!ContractAt('4') || !OpponentsSilent(f) || !f.PartnerJumpShiftF || !NoAceAskUnderWay() || NoAgreedSuit(f)) return false;
    if (f.OwnFirstBid.Strain < 'h' || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (AgreedIsLast(f) || f.AgreedSuit != f.OwnFourthBid.Strain || !SecondIsNotFourth(f) || f.OwnSecondBid.Strain == 't') return false;
    if (f.OwnThirdBid.Level != '2' || f.OwnThirdBid.Strain == 't' || ContractStrain() >= 't') return false;
    if (AdjPts < 21 || CountAces() < 2 || f.LastCallSuitLen < 4) return false;
    if (!HasVoid() && !SingletonFor(24)) return false;
    const bool grand = CardOfStrain(f.AgreedSuit, 1) != kAce && AdjPts >= 24 && HasVoid();
    f.BidAt(grand ? '7' : '6', f.AgreedSuit);
    return true;
}

// Two over one with a suit agreed, two singletons and the aces: ace ask.
bool AceAskWithTwoSingletons(F& f)
{
    if (f.Round != 6 || !f.SideFlag || NoAgreedSuit(f) || !f.TwoOverOneF) return false;
    if (!(AdjPts >= 22 || (AdjPts >= 19 && !HasSingletonKQJ() && HCP > 13))) return false;
    if (!HasTwoSingletons() || CountAces() < 2 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A suit agreed after partner's 2NT and jump shift: ace ask.
bool AceAskAfterPartnersTwoNotrump(F& f)
{
    if (!SixthCall(f) || !IsTwoNotrump(f.OwnThirdBid) || !f.SideFlag || NoAgreedSuit(f) || AdjPts < 11) return false;
    if (!AcesAsUsual(f) || f.OwnSecondBid.Level != '1' || !f.PartnerJumpShiftF || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// The opponents' suit: no ace of it, and at most a guarded honour.
bool TheirSuitCovered(WideChar strain)
{
    const i32 len = LengthOfStrain(strain);
    const i32 top = CardOfStrain(strain, 1);
    return top != kAce && (len <= 2 || (len == 3 && (top == kQueen || top == kKing)));
}

// Our negative double, four of partner's new suit, no shortness: ace ask,
// then that suit agreed.
bool AceAskAfterOurNegativeDouble(F& f)
{
    if (!SixthCall(f) || f.OwnThirdBid.Strain == 't' || ContractLevelChar() > '4' || !OppsBid(f)) return false;
    if (f.EnemyFirstBid.Strain == 't' || OppMadeTakeoutDbl() || OppPenaltyDoubled()) return false;
    if (!TheirSuitCovered(f.EnemyFirstBid.Strain) || !f.SideFlag || !NoAgreedSuit(f) || NegDoubler != BidLetter) return false;
    if (AdjPts < 20 || CardOfStrain(f.OwnThirdBid.Strain, 4) == 0 || HasSingleton() || HasVoid()) return false;
    if (CountAces() < 2 || f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain || !IsConvOn("BlackWoodF")) return false;
    f.AskForAces();
    SetSideAgreedSuit(f.OwnThirdBid.Strain);
    return true;
}

// Our major agreed after partner's raise of their suit, their suit held
// and a singleton in partner's first suit: ace ask.
bool AceAskAfterPartnersCueOfTheirSuit(F& f)
{
    if (!f.SideFlag || !SixthCall(f) || f.AgreedSuit < 'h' || !AgreedIsLast(f) || !NoNegativeDouble()) return false;
    const TCallRec& e = f.EnemyFirstBid;
    if (AdjPts < 14 || f.OwnThirdBid.Strain != e.Strain || f.OwnThirdBid.Level <= e.Level || !ContractAt('4')) return false;
    if (!OppsBid(f) || OppMadeTakeoutDbl() || !StopsOppSuit(true)) return false;
    const i32 len = LengthOfStrain(e.Strain);
    if (!(len <= 2 || (len == 3 && CardOfStrain(e.Strain, 1) >= kQueen))) return false;
    if (!HasSingleton() || FirstSingletonStrain() != f.OwnFirstBid.Strain || HasVoid()) return false;
    if (!(CountAces() >= 1 || HasTrumpKing()) || !IsConvOn("BlackWoodF")) return false;
    f.AskForAces();
    return true;
}

// Partner's redoubled small slam in our fit over their take-out double,
// every trump honour and a void outside their suit: the grand.
bool GrandOverRedoubledSlam(F& f)
{
    if (!SixthCall(f) || !ContractAt('6') || ContractStrain() != f.AgreedSuit || !NoNegativeDouble()) return false;
    if (f.OwnThirdBid.By != 'Z' || CardOfStrain(f.AgreedSuit, 5) == 0 || AdjPts < 16 || !HasVoid()) return false;
    if (!OppMadeTakeoutDbl() || SuitOfLength(0) == OppLastSuit() || !IsConvOn("SplinterF") || !IsConvOn("SupportDbF"))
        return false;
    if (!HasTrumpKing() || !HasTrumpQueen() || CountKings() < 2 || CountQueens() < 2) return false;
    if (CardOfStrain(f.OwnFirstBid.Strain, 1) == kAce) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// The shared start of the rules over a four-level contract after partner
// opened: our sixth call, partner's first bid.
bool AfterPartnersOpening(const F& f) { return SixthCall(f) && PartnerMadeFirstBid(f); }

// Partner's suit agreed at four, three aces and a singleton: ace ask.
bool AceAskWithThreeAces(F& f)
{
    if (!AfterPartnersOpening(f) || !AgreedIsLast(f) || !NoNegativeDouble() || AdjPts < 20 || !OpponentsSilent(f)) return false;
    if (!ContractAt('4') || !SingletonFor(22) || HasVoid() || CountAces() < 3 || !IsConvOn("BlackWoodF")) return false;
    f.AskForAces();
    return true;
}

// Our suit bid three times at four in a two-over-one auction, partner not
// the opener: agree it and ask.
bool AceAskInOurThriceBidSuit(F& f)
{
    if (f.Round != 6 || PartnerMadeFirstBid(f) || !NoAgreedSuit(f) || !SecondIsFourth(f)) return false;
    if (f.OwnSecondBid.Strain != f.OwnLastCall.Strain || !f.TwoOverOneF || AdjPts < 19 || !OpponentsSilent(f)) return false;
    if (!ContractAt('4') || !SingletonFor(22) || HasVoid() || f.LastCallSuitLen < 2 || !IsConvOn("BlackWoodF")) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.OwnLastCall.Strain > 'c'))) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

// Clubs agreed at four after partner's diamonds, one ace outside: cue it,
// else clubs.
bool CueOrClubsAtFour(F& f)
{
    if (!AfterPartnersOpening(f) || f.AgreedSuit != 'c' || !OpponentsSilent(f) || AdjPts < 13 || !ContractAt('4')) return false;
    if (f.OwnFirstBid.Strain != 'd' || f.LastCallSuitLen < 4 || ContractStrain() != f.AgreedSuit) return false;
    if (CountAces() != 1 || LastSuitCard(1) == kAce) return false;
    if (f.TwoOverOneF && !f.SideFlag && HasVoid() && AdjPts < 19 && !SideJumpBid()) return false;
    f.BidStrain = AceControlCueBid();
    if (f.BidStrain == '0')
        f.BidStrain = f.AgreedSuit;
    else
        MarkSideCueBid();
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Our long suit agreed at four with the aces: ace ask.
bool AceAskWithLongAgreedSuitAtFour(F& f)
{
    if (!AfterPartnersOpening(f) || f.AgreedSuit <= 'c' || !AgreedIsLast(f) || !NoNegativeDouble() || AdjPts < 21) return false;
    if (!OpponentsSilent(f) || !ContractAt('4') || f.LongSuitLen < 7 || f.AgreedSuit != f.LongSuitLetter) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A minor agreed at four after partner's suit bid twice: ace ask.
bool AceAskWithMinorAgreedAtFour(F& f)
{
    if (!AfterPartnersOpening(f) || NoAgreedSuit(f) || !AgreedIsLast(f) || !NoNegativeDouble() || AdjPts < 19) return false;
    if (!OpponentsSilent(f) || !ContractAt('4') || !IsMinorStrain(f.AgreedSuit) || !SecondIsNotFourth(f)) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    const bool oneAce = CountAces() == 1 && HasTrumpKing() && FirstSingletonStrain() == f.OwnThirdBid.Strain;
    if (!(CountAces() >= 2 || oneAce) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Diamonds agreed at four, two over one, a long suit and two aces: ace ask.
bool AceAskWithDiamondsAgreed(F& f)
{
    if (!AfterPartnersOpening(f) || f.AgreedSuit != 'd' || !AgreedIsLast(f) || !f.TwoOverOneF || !f.SideFlag) return false;
    if (AdjPts < 17 || !OpponentsSilent(f) || !ContractAt('4') || f.LongSuitLen < 7 || CountAces() < 2) return false;
    if (AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A minor agreed at four: five of it, unless all passed at first with
// little to spare.
bool FiveOfAgreedMinor(F& f)
{
    if (!AfterPartnersOpening(f) || NoAgreedSuit(f) || !AgreedIsLast(f) || !NoNegativeDouble() || AdjPts < 12) return false;
    if (!OpponentsSilent(f) || !ContractAt('4') || !IsMinorStrain(f.AgreedSuit)) return false;
    if (AdjPts < 18 && IsPassedHand() && LhoIsPassedHand()) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Partner's minor at four, repeated, little of it and a weak hand: pass.
bool PassPartnersMinorAtFour(F& f)
{
    if (!AfterPartnersOpening(f) || !NoAgreedSuit(f) || f.OwnLastCall.Strain >= 'h' || !NoNegativeDouble()) return false;
    if (AdjPts >= 16 || !ContractAt('4') || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || HCP >= 9) return false;
    if (f.LastCallSuitLen >= 2) return false;
    f.WantPass();
    return true;
}

// Partner's suit repeated at four with a fit and a small singleton,
// playing Acol: ace ask.
bool AcolAceAskWithFit(F& f)
{
    if (!AfterPartnersOpening(f) || NoAgreedSuit(f) || !NoNegativeDouble() || AdjPts < 18 || !ContractAt('4')) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || HCP < 13 || f.LastCallSuitLen < 4 || CountAces() < 2) return false;
    if (!HasSingletonNotHonour() || !IsConvOn("ACOLF") || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Clubs, diamonds, hearts, one spade, and our long hearts with a club void
// after our jump: six hearts.
bool SixHeartsWithClubVoid(F& f)
{
    if (!Prefs.Advanced || !SixthCall(f) || !OpponentsSilent(f) || !PartnerMadeFirstBid(f) || NoAgreedSuit(f)) return false;
    if (AdjPts < 17 || !ContractAt('3') || f.OwnFirstBid.Strain != 'c' || f.OwnSecondBid.Strain != 'd' || HCP < 10) return false;
    if (f.OwnThirdBid.Strain != 'h' || !CallIs(f.OwnFourthBid, '1', 's') || f.LastCallSuitLen < 7) return false;
    if (LongSuitQualityScore(f) < 11 || !AgreedIsLast(f) || !SideJumpBid() || LastSuitCard(2) != kKing) return false;
    if (!HasVoid() || SuitOfLength(0) != f.OwnFirstBid.Strain || LengthOfStrain(f.OwnThirdBid.Strain) > 2) return false;
    f.BidAt('6', f.AgreedSuit);
    return true;
}

// Partner's minor at four after its cue bid of the overcaller's suit:
// agree it; ask with shortness in their suit, else raise.
bool PartnersMinorAfterTheirOvercall(F& f)
{
    if (!Prefs.Advanced || !AfterPartnersOpening(f) || !NoAgreedSuit(f) || AdjPts < 13 || !ContractAt('4')) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnSecondBid.Strain >= 'h' || HCP < 10 || !OppsOvercalled()) return false;
    if (f.OwnThirdBid.Strain != f.EnemyFirstBid.Strain || !SecondIsNotFourth(f)) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnFourthBid.Strain == 't' || f.OwnFourthBid.Level != '3') return false;
    if (f.LastCallSuitLen < 2 || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.OwnLastCall.Level != '4' ||
        f.OwnLastCall.Strain >= 'h')
        return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    const WideChar shortSuit = SuitOfLength(0) != 'b' ? SuitOfLength(0) : SuitOfLength(1);
    if (shortSuit == f.EnemyFirstBid.Strain && CountAces() >= 1 && AdjPts >= 16) {
        f.AskForAces();
    } else {
        f.BidStrain = f.OwnLastCall.Strain;
        MakeBid(f.BidStrain);
        f.Decided = true;
    }
    return true;
}

// Partner's jump shift, our suit agreed with three kings: ace ask.
bool AceAskWithKingsAfterJumpShift(F& f)
{
    if (!AfterPartnersOpening(f) || !AgreedIsLast(f) || !f.PartnerJumpShiftF || !OpponentsSilent(f) || NoAgreedSuit(f)) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain == 't' || !SecondIsNotFourth(f)) return false;
    if (AdjPts < 14 || CountAces() < 1 || f.AgreedSuit <= 'c' || CountKings() < 3 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Their penalty double of our agreed suit: run to partner's second suit.
bool RunFromPenaltyDouble(F& f)
{
    if (!AfterPartnersOpening(f) || NoAgreedSuit(f) || !AgreedIsLast(f) || AdjPts < 14) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || f.OwnSecondBid.Strain != f.OwnThirdBid.Strain) return false;
    if (!ContractDoubled() || !OppPenaltyDoubled() || LenInSideSecondBidSuit() < 5) return false;
    SetSideAgreedSuit('b');
    AgreeAndBid(f, f.OwnSecondBid.Strain);
    return true;
}

// Partner's minor at five, our long suit with a fit and two aces: our
// last call's suit.
bool LastSuitOverFiveOfMinor(F& f)
{
    if ((Prefs.Advanced && ForcingNotrumpOn()) || f.FirstSuitLen >= 2 || f.LongSuitLen < 6) return false;
    if (!AfterPartnersOpening(f) || !OpponentsSilent(f) || !NoAgreedSuit(f) || ContractStrain() >= 'h' || !ContractAt('5'))
        return false;
    if (HCP < 19 || AdjPts < 22 || f.OwnThirdBid.Strain == 't') return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && LastSuitCard(1) >= kQueen))) return false;
    if (!HasShortSuit() || CountAces() < 2) return false;
    AgreeAndBid(f, f.OwnLastCall.Strain);
    return true;
}

const CascadeRule kSlamControlRules[] = {
    AgreedMinorOverTheirSuit,
    SecondSuitAfterOurJumpShift,
    GerberWithLongMajorAfterJumpShift,
    SixNotrumpAfterJumpShift,
    FitAfterPartnersSuitAtThree,
    AceAskWithAgreedLongSuitAfterReverse,
    AceAskWithAgreedLongSuitAfterJump,
    AceAskAfterPartnersJumpShift,
    LongMinorAgain,
    PassPartnersHeartsAtFour,
    PartnersBetterMinor,
    BackToOurSuitAfterPartnersMajor,
    RaiseAfterNotrumpTwice,
    AgreedMajorAfterJumpShift,
    RaiseReverseSuit,
    FirstSuitOverPartnersFourLevel,
    OurSuitOverTheirSuitAtFive,
    GerberWithLongMajor,
    LongMinorSlamByPoints,
    AceAskWithLongAgreedSuit,
    FirstSuitOverPartnersSix,
    PassAfterOurTwoNotrump,
    SlamOverPartnersSplinter,
    AceAskWithTwoSingletons,
    AceAskAfterPartnersTwoNotrump,
    AceAskAfterOurNegativeDouble,
    AceAskAfterPartnersCueOfTheirSuit,
    GrandOverRedoubledSlam,
    AceAskWithThreeAces,
    AceAskInOurThriceBidSuit,
    CueOrClubsAtFour,
    AceAskWithLongAgreedSuitAtFour,
    AceAskWithMinorAgreedAtFour,
    AceAskWithDiamondsAgreed,
    FiveOfAgreedMinor,
    PassPartnersMinorAtFour,
    AcolAceAskWithFit,
    SixHeartsWithClubVoid,
    PartnersMinorAfterTheirOvercall,
    AceAskWithKingsAfterJumpShift,
    RunFromPenaltyDouble,
    LastSuitOverFiveOfMinor,
};

} // namespace

bool LateResponseSlamControlRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kSlamControlRules); }

} // namespace kestrix::late_rounds
