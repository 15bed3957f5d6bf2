// The cascade's last rules: void cue bids with a fit, six-level notrump and
// club bids over partner's notrump, cue bids and ace asks of the seventh
// call, and the closing raises, passes and notrump bids. When none fires the
// cascade ends with no call and neither flag set.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using F = LateResponseCascadeFrame;

bool SecondIsNotFourth(const F& f) { return f.OwnSecondBid.Strain != f.OwnFourthBid.Strain; }
bool SecondIsFourth(const F& f) { return f.OwnSecondBid.Strain == f.OwnFourthBid.Strain; }
bool LongSuitCard(const F& f, i32 slot, i32 rank) { return CardOfStrain(f.LongSuitLetter, slot) == rank; }
// A singleton not a bare honour, any singleton with the points, or failing
// a singleton, a void.
bool ShortnessFor(i32 pts) { return HasSingleton() ? (!HasSingletonKQJ() || AdjPts >= pts) : HasVoid(); }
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
// A call at the level the rule wrote (or the cheapest), the strain set.
void MakeTheBid(F& f, WideChar strain)
{
    f.BidStrain = strain;
    MakeBid(f.BidStrain);
    f.Decided = true;
}
void CueTheVoid(F& f)
{
    f.BidStrain = SuitOfLength(0);
    MarkSideCueBid();
    MakeBid(f.BidStrain);
    f.Decided = true;
}

// Partner's jump shift and 2NT, our two-suiter with its long suit agreed and
// a void: cue the void.
bool VoidCueWithTwoSuiter(F& f)
{
    if (!SixthCall(f) || !PartnerMadeFirstBid(f) || !OpponentsSilent(f) || !SecondIsNotFourth(f)) return false;
    if (f.AgreedSuit < 'h' || f.AgreedSuit <= f.OwnFirstBid.Strain || AdjPts < 15 || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (!PartnerJumpShifted() || TwoSuiterLongSuit() != f.AgreedSuit || !HasVoid()) return false;
    CueTheVoid(f);
    return true;
}

// Our suit bid three times and agreed, the aces and a void: cue the void.
bool VoidCueWithOurSuitAgreed(F& f)
{
    if (!SixthCall(f) || ContractLevelChar() >= '6' || !PartnerMadeFirstBid(f) || !AgreedIsLast(f) || !OpponentsSilent(f))
        return false;
    if (NoAgreedSuit(f) || f.AgreedSuit == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain == 't') return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnFourthBid.Strain || AdjPts < 18) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) || !HasVoid()) return false;
    CueTheVoid(f);
    return true;
}

// A minor agreed at four and a long, headed suit of our own: bid it.
bool OwnLongSuitOverAgreedMinor(F& f)
{
    if (f.LastCallSuitLen < 6 || f.LongSuitLen < 6 || !SixthCall(f) || !PartnerMadeFirstBid(f)) return false;
    if (!IsMinorStrain(f.AgreedSuit) || ContractStrain() >= 'h' || !ContractAt('4') || AdjPts < 16) return false;
    if (f.OwnThirdBid.Strain == 't' || LastSuitCard(1) < kQueen || !HasShortSuit()) return false;
    AgreeAndBid(f, f.OwnLastCall.Strain);
    return true;
}

// Partner's 2NT and 3NT in a two-over-one auction, our long minor and two
// aces: the shared conditions of the two six-level bids.
bool SlamOverPartnersNotrump(const F& f)
{
    return SixthCall(f) && f.TwoOverOneF && OpponentsSilent(f) && CallIs(f.OwnLastCall, '3', 't') && LongSuitIsMinor(f) &&
           !HasVoid() && TotalPts >= 19 && NoAgreedSuit(f) && IsTwoNotrump(f.OwnThirdBid) && SecondIsNotFourth(f) &&
           CountAces() >= 2;
}
// Six cards of the minor, a weak third card and a singleton in the suit no
// one bid.
bool SixMinorWithSingletonInUnbidSuit(const F& f)
{
    return HasSingleton() && f.LongSuitLen == 6 && CardOfStrain(f.LongSuitLetter, 3) < kQueen &&
           FirstSingletonStrain() == UnbidSuitOfFirstThree();
}

// That singleton the ace: six clubs.
bool SixClubsWithSingletonAce(F& f)
{
    if (!SlamOverPartnersNotrump(f) || !SixMinorWithSingletonInUnbidSuit(f)) return false;
    if (CardOfStrain(FirstSingletonStrain(), 1) != kAce) return false;
    f.BidAt('6', 'c');
    return true;
}

// Otherwise, unless that pattern goes with fewer than three aces: six
// notrump.
bool SixNotrumpWithLongMinor(F& f)
{
    if (!SlamOverPartnersNotrump(f) || f.LongSuitLen >= 7) return false;
    if (SixMinorWithSingletonInUnbidSuit(f) && CountAces() < 3) return false;
    f.BidAt('6', 't');
    return true;
}

// Partner's negative double, our suit agreed with a void: cue an ace. With
// no ace to cue the agreed suit is bid (below game outside the contract's
// strain as the rule has it; in it too, where a cue of nothing would make
// no call at all).
bool AceCueAfterPartnersNegativeDouble(F& f)
{
    if (!SeventhCall(f) || !f.SideFlag || !BelowGame() || AdjPts < 17 || TopOfEqualLongSuits() == '0') return false;
    if (NoAgreedSuit(f) || !HasVoid() || !AgreedIsLast(f) || CountAces() < 1 || NegDoubler != PartnerLetter()) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        MakeTheBid(f, f.AgreedSuit);
        return true;
    }
    MarkSideCueBid();
    MakeTheBid(f, cue);
    return true;
}

// Our major over their overcall, partner's new suit raised at four: back
// to our major.
bool BackToOurMajorAtFour(F& f)
{
    if (!SeventhCall(f) || !NoAgreedSuit(f) || !BelowGame() || AdjPts < 19) return false;
    if (f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain != f.OwnFourthBid.Strain || f.OwnLastCall.Strain >= f.OwnSecondBid.Strain)
        return false;
    if (f.OwnSecondBid.Level != '1' || !OppsOvercalled() || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    const i32 secondLen = LenInSideSecondBidSuit();
    if (secondLen < f.LastCallSuitLen || f.LastCallSuitLen <= 0 || f.LongSuitLen < 5 || LongSuitQualityScore(f) >= 10)
        return false;
    f.Bid(f.OwnSecondBid.Strain);
    return true;
}

// Partner's 3NT, our suit bid twice, three aces and shortness: five
// notrump, a jump the manual explains.
bool FiveNotrumpWithThreeAces(F& f)
{
    if (!Prefs.Advanced || !f.SideFlag || !SixthCall(f) || !OpponentsSilent(f) || !NoAgreedSuit(f)) return false;
    if (f.OwnLastCall.Strain != 't' || !ContractAt('3') || AdjPts < 18 || !SecondIsFourth(f) || f.OwnSecondBid.Level != '1')
        return false;
    if (CountAces() < 3 || f.OwnFourthBid.Level < '3' || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !ShortnessFor(20))
        return false;
    MarkSideJumpBid();
    ConsultManualAlert = true;
    f.BidAt('5', 't');
    return true;
}

// Partner's reverse and 2NT over our suit bid twice: an unbid major of
// our own.
bool UnbidMajorOverReverse(F& f)
{
    if (!ReverseMade || !SixthCall(f) || !OpponentsSilent(f) || !NoAgreedSuit(f) || !SecondIsFourth(f)) return false;
    if (!IsTwoNotrump(f.OwnLastCall) || AdjPts < 12) return false;
    const WideChar unbid = UnbidBiddableSuit();
    if (unbid < 'h' || f.OwnFirstBid.Strain >= 'h' || f.OwnThirdBid.Strain >= 'h' || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain)
        return false;
    f.Bid(unbid);
    SetSideCallFlag();
    return true;
}

// Our suit agreed and raised, a small singleton and two aces: ace ask.
bool AceAskWithAgreedSecondSuit(F& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || !AgreedIsLast(f) || !OpponentsSilent(f) || AdjPts < 20) return false;
    if (f.OwnLastCall.Strain != f.OwnFourthBid.Strain || !HasSingletonNotHonour() || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Partner's fourth suit, our minor agreed at three: the minor, at five or
// six with a two-suiter, a void and the doubleton in the fourth suit.
bool AgreedMinorAfterFourthSuit(F& f)
{
    if (!SeventhCall(f) || !IsMinorStrain(f.AgreedSuit) || !OpponentsSilent(f) || CallFlags[1]) return false;
    if (f.AgreedSuit != ContractStrain() || !ContractAt('3') || !PartnerBidFourthSuit() || AdjPts < 18 || f.TwoOverOneF) return false;
    if (!PartnerHoldsContract()) return false;
    if (!ReverseMade && TwoSuiterLongSuit() != '0' && HasVoid() && LongSuitQualityScore(f) >= 10 && f.OwnSecondBid.Level == '1' &&
        FirstDoubletonSuit() == f.OwnFourthBid.Strain) {
        if (AdjPts >= 20 && CountAces() >= 2) {
            Auction.NewLevel = '6';
        } else {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
    }
    MakeTheBid(f, f.AgreedSuit);
    return true;
}

// Partner's suit repeated, headed by our king or ace, three aces: agree it
// and ask.
bool AceAskInPartnersRepeatedSuit(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || ContractLevelChar() > '3' || !OpponentsSilent(f) || AdjPts < 19) return false;
    if (!SecondIsNotFourth(f) || f.LastCallSuitLen < 2 || LastSuitCard(1) < kKing) return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || CountAces() < 3 || f.TwoOverOneF || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

// Two over one, partner's long suit agreed at four, a void: ace ask.
bool AceAskWithVoidInPartnersLongSuit(F& f)
{
    if (!SeventhCall(f) || NoAgreedSuit(f) || !f.TwoOverOneF || ContractLevelChar() > '4') return false;
    if (!AgreedIsLast(f) || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.LongSuitLetter) return false;
    if (!OpponentsSilent(f) || AdjPts < 22 || !HasVoid() || f.LongSuitLen < 6) return false;
    const bool oneAce = CountAces() == 1 && LongSuitCard(f, 2, kQueen) && !LongSuitCard(f, 1, kAce);
    if (!(CountAces() >= 2 || oneAce) || f.OwnFourthBid.Level != '4' || !SecondIsFourth(f)) return false;
    f.AskForAces();
    return true;
}

// Their overcall, our long suit agreed and a small singleton in theirs:
// ace ask.
bool AceAskWithSingletonInTheirSuit(F& f)
{
    if (!SixthCall(f) || NoAgreedSuit(f) || ContractLevelChar() > '4' || !AgreedIsLast(f) || !OppsOvercalled()) return false;
    if (AdjPts < 18 || f.OwnLastCall.Strain == f.OwnFirstBid.Strain || !HasSingleton()) return false;
    if (f.LongSuitLen < 5 || f.AgreedSuit != f.LongSuitLetter || !LongSuitCard(f, 3, kQueen)) return false;
    if (f.OwnFourthBid.Level != '3' || !SecondIsFourth(f) || FirstSingletonStrain() != f.EnemyFirstBid.Strain) return false;
    if (HasSingletonKQJ() || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Two over one, partner's long minor agreed at three: cue an ace. With none
// to cue the cascade ends without a call; it does so too where the rule
// would cue nothing at game or in the contract's strain.
bool AceCueInPartnersLongMinor(F& f)
{
    if (!SeventhCall(f) || !IsMinorStrain(f.AgreedSuit) || !f.TwoOverOneF || !ContractAt('3')) return false;
    if (!AgreedIsLast(f) || f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.LongSuitLetter) return false;
    if (!OpponentsSilent(f) || AdjPts < 16 || !f.SideFlag || f.LongSuitLen < 6 || CountAces() < 2) return false;
    if (!LongSuitCard(f, 2, kKing) || !SecondIsNotFourth(f) || f.OwnSecondBid.Strain >= 't' || f.OwnFourthBid.Strain >= 't')
        return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return true;
    f.BidStrain = cue;
    MarkSideCueBid();
    f.Decided = true;
    MakeBid(f.BidStrain);
    return true;
}

// Partner's 2NT, its major agreed and raised at four: six with the values
// and shortness.
bool SixOfPartnersMajor(F& f)
{
    if (!SixthCall(f) || f.AgreedSuit < 'h' || !f.TwoOverOneF || !f.SideFlag || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (!ContractAt('4') || !AgreedIsLast(f) || f.AgreedSuit != f.OwnFirstBid.Strain || !OpponentsSilent(f)) return false;
    if (!SecondIsNotFourth(f) || AdjPts < 20 || !ShortnessFor(22) || f.LongSuitLen >= 8 || f.AgreedSuit == f.LongSuitLetter)
        return false;
    MarkSideJumpBid();
    f.BidAt('6', f.AgreedSuit);
    return true;
}

// Partner's fourth suit and 2NT, our suit agreed, a singleton and the
// aces: ace ask.
bool AceAskAfterFourthSuitAndTwoNotrump(F& f)
{
    if (!SeventhCall(f) || NoAgreedSuit(f) || HasVoid() || !HasSingleton() || !AgreedIsLast(f) || !ContractAt('3')) return false;
    if (!OpponentsSilent(f) || !PartnerBidFourthSuit() || f.OwnFourthBid.Strain >= 'h' || AdjPts < 16) return false;
    SideFifthBid(f.OwnFifthBid);
    if (!IsTwoNotrump(f.OwnFifthBid)) return false;
    if (!(CountAces() >= 2 || LastSuitCard(1) == kAce) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// A passed hand after partner's reverse and its first minor again: raise
// it, to five with the values.
bool RaiseFirstMinorAsPassedHand(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !ReverseMade || HasVoid() || HasSingleton()) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !OpponentsSilent(f) || !SecondIsFourth(f)) return false;
    if (f.OwnLastCall.Strain >= 'h' || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || !ContractAt('3')) return false;
    if (f.LastCallSuitLen < 4 || !IsPassedHand()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    if (AdjPts >= 12) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Partner's 3NT with its suit repeated, two long suits of ours, one well
// held: Gerber.
bool GerberWithTwoLongSuits(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.TwoOverOneF || !ForcingNotrumpOn()) return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || !OpponentsSilent(f) || !SecondIsNotFourth(f)) return false;
    if (f.OwnLastCall.Strain != 't' || !ContractAt('3') || TopOfEqualLongSuits() == '0' || AdjPts < 21) return false;
    if (CardOfStrain(f.OwnSecondBid.Strain, 3) < kJack && CardOfStrain(f.OwnFourthBid.Strain, 3) < kJack) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// Partner's notrump game after its 1NT, our six-card long suit and little
// strength: our long suit.
bool LongSuitOverNotrumpGame(F& f)
{
    if (!SixthCall(f) || !IsGameReached() || HCP >= 13 || AdjPts < 10 || !NoAgreedSuit(f)) return false;
    if (!IsOneNotrump(f.OwnThirdBid) || f.OwnLastCall.Strain != 't' || f.LongSuitLen != 6 || !IsMajorStrain(f.OwnSecondBid.Strain))
        return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Our long suit agreed and raised to four by partner's fifth bid, its ace
// in partner's suit: ace ask.
bool AceAskAfterPartnersRaiseToFour(F& f)
{
    if (!SixthCall(f) || f.AgreedSuit <= 'c' || !HasSingleton() || !AgreedIsLast(f) || f.AgreedSuit != f.LongSuitLetter) return false;
    if (f.LongSuitLen < 6 || !ContractAt('4') || !OpponentsSilent(f) || AdjPts < 19) return false;
    SideFifthBid(f.OwnFifthBid);
    if (!CallIs(f.OwnFifthBid, '4', f.AgreedSuit) || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (CardOfStrain(f.OwnFirstBid.Strain, 1) != kAce) return false;
    if (!(CountAces() >= 2 || LastSuitCard(1) == kAce) || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Clubs, diamonds, 3NT and a flat twenty with four clubs: six notrump.
bool SixNotrumpFlatWithClubs(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.OwnSecondBid.Strain != 'd' || !Shape4333() || f.LongSuitLetter != 'c') return false;
    if (f.OwnLastCall.Strain != 't' || !ContractAt('3') || !OpponentsSilent(f) || HCP < 20 || f.OwnFirstBid.Strain != 'c') return false;
    if (IsConvOn("VelInvMinorR")) return false;
    f.BidAt('6', 't');
    return true;
}

// Acol: partner's 3NT after our jump shift, nineteen: six notrump.
bool AcolSixNotrumpAfterJumpShift(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain >= 't' || HasVoid()) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || f.LongSuitLen >= 6 || !ContractAt('3') || !OpponentsSilent(f) || HCP < 19) return false;
    if (f.OwnFirstBid.Strain >= 'h' || !IsConvOn("ACOLF") || !HasJumpShifted()) return false;
    f.BidAt('6', 't');
    return true;
}

// Partner's reverse and 2NT, a weak hand with a long major and shortness:
// the major.
bool LongMajorOverReverseTwoNotrump(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !CallIs(CurrentContract(), '2', 't') || !OpponentsSilent(f)) return false;
    if (!SecondIsFourth(f) || HCP >= 5 || f.OwnThirdBid.Strain >= 't' || !ReverseMade) return false;
    if (f.LongSuitLen < 7 || !LongSuitIsMajor(f) || !HasShortSuit() || AdjPts < 10) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's 3NT after its 1NT, nineteen and a good suit: Gerber.
bool GerberOverPartnersNotrumpGame(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !CallIs(CurrentContract(), '3', 't') || !OpponentsSilent(f)) return false;
    if (!SecondIsNotFourth(f) || HCP < 19 || f.LongSuitLen >= 6 || f.LongSuit <= 0 || LongSuitQualityScore(f) < 10) return false;
    if (!IsOneNotrump(f.OwnThirdBid) || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    f.AskForAces();
    return true;
}

// After a strong two, partner's suit at five, two aces: raise it.
bool RaiseStrongTwoSuitAtFive(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !SideOpenedStrongTwo() || !ContractAt('5') || CountAces() < 2) return false;
    if (ContractStrain() >= 't' || !OpponentsSilent(f) || !SecondIsNotFourth(f) || AdjPts < 14) return false;
    if (!FirstThirdLastAlike(f) || f.LastCallSuitLen <= 0) return false;
    AgreeAndBid(f, f.OwnLastCall.Strain);
    return true;
}

// The shared conditions of the two rules over partner's three-level suit
// after its fourth suit, our second suit agreed.
bool AfterPartnersFourthSuitAtThree(const F& f)
{
    return SeventhCall(f) && !NoAgreedSuit(f) && f.AgreedSuit != f.OwnFirstBid.Strain && ContractAt('3') &&
           OpponentsSilent(f) && PartnerBidFourthSuit() && f.AgreedSuit != f.OwnFourthBid.Strain &&
           f.LastCallSuitLen < 5 && f.FirstSuitLen < 5;
}

// A balanced hand with the fourth suit stopped: notrump.
bool NotrumpWithFourthSuitStopped(F& f)
{
    if (!AfterPartnersFourthSuitAtThree(f) || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || LastSuitCard(1) == kAce) return false;
    if (HCP >= 15 || f.OwnThirdBid.Strain == f.OwnLastCall.Strain || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || !IsBalanced()) return false;
    if (!IsSuitStrain(f.OwnFourthBid.Strain) || !HasStopper(LetterToSuit(f.OwnFourthBid.Strain))) return false;
    f.Bid('t');
    return true;
}

// Partner's agreed suit repeated, weak support: the agreed suit again.
bool AgreedSuitAfterFourthSuit(F& f)
{
    if (!AfterPartnersFourthSuitAtThree(f) || f.OwnFirstBid.Strain == f.OwnLastCall.Strain || LastSuitCard(2) >= kJack) return false;
    if (HCP >= 14 || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain != f.AgreedSuit) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Two over one, our major agreed at five with no cue bid yet and the aces
// (four, or three without the ace of our second suit): the agreed suit.
bool AgreedMajorAtFiveWithTheAces(F& f)
{
    if (!SeventhCall(f) || f.AgreedSuit < 'h' || !f.TwoOverOneF || f.OwnFirstBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnFirstBid.Strain == f.AgreedSuit || LastSuitCard(2) < kTen || !ContractAt('5') || BlackwoodAsker != 'b') return false;
    if (!OpponentsSilent(f) || SideCueBid() || FourthSuitBidder != 'b' || f.AgreedSuit != f.OwnFourthBid.Strain) return false;
    if (AdjPts < 18 || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain != f.AgreedSuit) return false;
    if (f.LastCallSuitLen < 4) return false;
    if (!(CountAces() == 4 || (CountAces() == 3 && CardOfStrain(f.OwnSecondBid.Strain, 1) != kAce))) return false;
    f.Bid(f.AgreedSuit);
    return true;
}

// Two over one, partner's third suit over our 3NT, weak: pass.
bool PassPartnersThirdSuitOverOurNotrump(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.TwoOverOneF || f.SideFlag || ContractLevelChar() < '3') return false;
    if (ContractStrain() >= 't' || !OpponentsSilent(f) || !SecondIsNotFourth(f) || f.OwnFourthBid.Strain != 't') return false;
    if (AdjPts > 14 || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.LastCallSuitLen < 4) return false;
    f.WantPass();
    return true;
}

// Two over one, partner's suit at four over our 3NT, its ace and two
// aces: agree it and ask.
bool AceAskOverPartnersSuitAtFour(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.TwoOverOneF || !f.SideFlag || !ContractAt('4')) return false;
    if (ContractStrain() >= 't' || !OpponentsSilent(f) || !SecondIsNotFourth(f) || f.OwnFourthBid.Strain != 't') return false;
    if (AdjPts < 18 || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen < 3 || LastSuitCard(1) != kAce) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    AgreeAndAsk(f, f.OwnLastCall.Strain);
    return true;
}

// Two over one, our suit agreed at four after partner's suit repeated at
// two: ace ask.
bool AceAskWithOurSuitAgreedAtFour(F& f)
{
    if (!SeventhCall(f) || f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != ContractStrain()) return false;
    if (!f.TwoOverOneF || !f.SideFlag || !ContractAt('4') || !OpponentsSilent(f) || !SecondIsNotFourth(f)) return false;
    if (f.OwnFourthBid.Strain == 't' || AdjPts < 19 || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    if (f.OwnThirdBid.Level != '2' || f.LastCallSuitLen >= 4 || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (CountAces() < 2 || AceAskUnsuitable()) return false;
    f.AskForAces();
    return true;
}

// Partner's fourth suit, our minor agreed: cue the ace of our major.
bool CueOurMajorAceAfterFourthSuit(F& f)
{
    if (!SeventhCall(f) || !IsMinorStrain(f.AgreedSuit) || f.AgreedSuit != ContractStrain() || !OpponentsSilent(f)) return false;
    if (ContractLevelChar() >= '4' || !PartnerBidFourthSuit() || !IsMajorStrain(f.OwnSecondBid.Strain) || AdjPts < 14) return false;
    if (CardOfStrain(f.OwnSecondBid.Strain, 1) != kAce || CardOfStrain(f.OwnSecondBid.Strain, 2) == 0) return false;
    f.BidStrain = f.OwnSecondBid.Strain;
    MarkSideCueBid();
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Partner's suit at three, an ace of one of our suits the cue would show:
// agree partner's suit and cue.
bool CueAceOfOurSuit(F& f)
{
    if (!SixthCall(f) || f.TwoOverOneF || f.SideFlag || !ContractAt('3')) return false;
    if (ContractStrain() != f.OwnFirstBid.Strain || ContractStrain() != f.OwnThirdBid.Strain || !OpponentsSilent(f)) return false;
    if (!SecondIsNotFourth(f) || f.OwnFourthBid.Strain == 't' || f.LastCallSuitLen < 2 || AdjPts < 16) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar fourth = f.OwnFourthBid.Strain;
    const bool secondAce = CardOfStrain(second, 1) == kAce && AceControlCueBid() == second;
    const bool fourthAce = CardOfStrain(fourth, 1) == kAce && AceControlCueBid() == fourth;
    if (!secondAce && !fourthAce) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    MarkSuitCueBid(AceControlCueBid());
    MarkSideCueBid();
    f.BidStrain = ChooseCueBid(true, true);
    MakeBid(f.BidStrain);
    f.Decided = true;
    return true;
}

// Our long suit agreed at game, a weak doubleton and nothing in partner's
// suit: ace ask.
bool AceAskWithWeakDoubleton(F& f)
{
    if (!SixthCall(f) || f.OwnSecondBid.Strain != f.AgreedSuit || f.TwoOverOneF || f.SideFlag || !IsGameReached()) return false;
    if (!ContractAt('4') || ContractStrain() != f.AgreedSuit || !OpponentsSilent(f) || !SecondIsFourth(f)) return false;
    if (f.OwnSecondBid.Strain == 't' || AdjPts < 18 || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '2')
        return false;
    if (f.LastCallSuitLen < 6 || f.AgreedSuit == f.OwnFirstBid.Strain || CountAces() < 2 || HasVoid()) return false;
    if (!HasWeakDoubletonSideSuit() || LengthOfStrain(f.OwnFirstBid.Strain) > 2 || CardOfStrain(f.OwnFirstBid.Strain, 1) >= kQueen)
        return false;
    f.AskForAces();
    return true;
}

// Partner's 3NT, three aces and a void in its suit: six notrump.
bool SixNotrumpWithVoidInPartnersSuit(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.TwoOverOneF || f.SideFlag || !CallIs(CurrentContract(), '3', 't')) return false;
    if (!OpponentsSilent(f) || !SecondIsNotFourth(f) || f.OwnFourthBid.Strain >= 'h' || HCP < 20) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '2' || CountAces() != 3 || !HasVoid()) return false;
    if (HasWeakDoubletonSideSuit() || SuitOfLength(0) != f.OwnFirstBid.Strain || HasSingleton()) return false;
    f.BidAt('6', 't');
    return true;
}

// Partner's game in our third suit after its 1NT: our first suit with
// enough of it.
bool OurSuitOverPartnersGame(F& f)
{
    if (!SeventhCall(f) || !NoAgreedSuit(f) || f.TwoOverOneF || !f.SideFlag || !IsGameReached()) return false;
    if (!ContractAt('4') || !PartnerHoldsContract() || !OpponentsSilent(f) || f.OwnSecondBid.Strain <= f.OwnFourthBid.Strain) return false;
    if (f.OwnFourthBid.Strain != f.OwnLastCall.Strain || f.OwnFourthBid.Strain == 't' || AdjPts < 14 || !IsOneNotrump(f.OwnThirdBid))
        return false;
    const i32 secondLen = LenInSideSecondBidSuit();
    if (secondLen <= 0 || f.LastCallSuitLen >= 4 || secondLen < f.LastCallSuitLen - 1) return false;
    f.Bid(f.OwnSecondBid.Strain);
    return true;
}

// Partner's 3NT after its jump shift and our 2NT, balanced: notrump again.
bool NotrumpAfterPartnersJumpShift(F& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || f.TwoOverOneF || !IsGameReached() || !ContractAt('3')) return false;
    if (!PartnerHoldsContract() || !OpponentsSilent(f) || !SecondIsFourth(f) || f.OwnSecondBid.Strain == 't') return false;
    if (!f.PartnerJumpShiftF || TotalPts < 13 || !IsBalanced() || !IsTwoNotrump(f.OwnThirdBid)) return false;
    f.Bid('t');
    return true;
}

const CascadeRule kLastRules[] = {
    VoidCueWithTwoSuiter,
    VoidCueWithOurSuitAgreed,
    OwnLongSuitOverAgreedMinor,
    SixClubsWithSingletonAce,
    SixNotrumpWithLongMinor,
    AceCueAfterPartnersNegativeDouble,
    BackToOurMajorAtFour,
    FiveNotrumpWithThreeAces,
    UnbidMajorOverReverse,
    AceAskWithAgreedSecondSuit,
    AgreedMinorAfterFourthSuit,
    AceAskInPartnersRepeatedSuit,
    AceAskWithVoidInPartnersLongSuit,
    AceAskWithSingletonInTheirSuit,
    AceCueInPartnersLongMinor,
    SixOfPartnersMajor,
    AceAskAfterFourthSuitAndTwoNotrump,
    RaiseFirstMinorAsPassedHand,
    GerberWithTwoLongSuits,
    LongSuitOverNotrumpGame,
    AceAskAfterPartnersRaiseToFour,
    SixNotrumpFlatWithClubs,
    AcolSixNotrumpAfterJumpShift,
    LongMajorOverReverseTwoNotrump,
    GerberOverPartnersNotrumpGame,
    RaiseStrongTwoSuitAtFive,
    NotrumpWithFourthSuitStopped,
    AgreedSuitAfterFourthSuit,
    AgreedMajorAtFiveWithTheAces,
    PassPartnersThirdSuitOverOurNotrump,
    AceAskOverPartnersSuitAtFour,
    AceAskWithOurSuitAgreedAtFour,
    CueOurMajorAceAfterFourthSuit,
    CueAceOfOurSuit,
    AceAskWithWeakDoubleton,
    SixNotrumpWithVoidInPartnersSuit,
    OurSuitOverPartnersGame,
    NotrumpAfterPartnersJumpShift,
};

} // namespace

bool LateResponseLastRules(LateResponseCascadeFrame& f)
{
    if (RunCascadeRules(f, kLastRules)) return true;
    return f.Done();
}

} // namespace kestrix::late_rounds
