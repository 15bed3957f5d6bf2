#include "bidding/common/late_round_picks.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "core/cue_bids.h"
#include "core/cursor_scope.h"

namespace kestrix {

namespace {

// The suit of the side's last call when partner made it in a suit; 0
// otherwise.
i32 PartnerLastCallSuitOrNone()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    if (!MadeByPartner(last) || !IsSuitStrain(last.Strain)) return 0;
    return LetterToSuit(last.Strain);
}

} // namespace

bool OtherMajorHasFour()
{
    return (CurSuit == kSpades && HeartLen >= 4) || (CurSuit == kHearts && SpadeLen >= 4);
}

bool RedoubledByOwnNESeat()
{
    return (Doubler == 'N' && IsNorthSouth(BidSeat)) || (Doubler == 'E' && IsEastWest(BidSeat));
}

bool RedoubledByOppNESeat()
{
    return (Doubler == 'E' && IsNorthSouth(BidSeat)) || (Doubler == 'N' && IsEastWest(BidSeat));
}

bool PartnerSuitStoppedFewAces()
{
    const i32 suit = PartnerLastCallSuitOrNone();
    if (suit == 0 || !HasStopperOrJxxx(suit)) return false;
    return !(HandRank(suit, 1) == kAce && CountAces() >= 2);
}

bool ShortInUnshownSuit()
{
    MarkSuitsShownBySide();
    for (const i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (!SideShownSuit(s) && HandSuitLen(s) <= 1) return true;
    return false;
}

bool PartnerSuitStopped()
{
    const i32 suit = PartnerLastCallSuitOrNone();
    return suit != 0 && HasStopperOrJxxx(suit);
}

bool StopsSkippedStrain()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    if (!MadeByPartner(last)) return false;
    switch (SideAgreedSuit()) {
    case 'c': return last.Strain == 'd' || (last.Strain == 'h' && HasStopperOrJxxx(kDiamonds));
    case 'd': return last.Strain == 'h' || (last.Strain == 's' && HasStopperOrJxxx(kHearts));
    default: return false;
    }
}

bool OppFirstBidAboveSecondBid()
{
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    const TCallRec second = SideSecondBidNow();
    return opp.Level > second.Level || (opp.Level == second.Level && opp.Strain > second.Strain);
}

bool CueControlsAllSuits()
{
    const WideChar secondStrain = SideSecondBidNow().Strain;
    for (i32 s = 1; s <= 4; ++s) {
        const WideChar letter = SuitToLetter(s);
        const bool ace = HandRank(s, 1) == kAce;
        const bool counts = IsSuitUncued(letter) ? (ace || HandSuitLen(s) == 0 || letter == secondStrain) : !ace;
        if (!counts) return false;
    }
    return true;
}

bool MajorFitWithLongMinor()
{
    const bool longMinor = IsMinorSuit(LongestSuit()) || TopOfEqualLongSuits() == 'd';
    if (!longMinor) return false;
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    return IsMajorStrain(last.Strain) && last.Strain == SideSecondBidNow().Strain && LengthOfStrain(last.Strain) >= 2;
}

i32 LenInSecondBidSuit() { return LengthOfStrain(SideSecondBidNow().Strain); }

WideChar FirstOtherFourCardSuit()
{
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    for (const i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (SuitToLetter(s) != first.Strain && HandSuitLen(s) >= 4) return SuitToLetter(s);
    return 'b';
}

WideChar LastUncuedAce()
{
    i32 uncued = 0;
    i32 sole = 0;
    for (const i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (!IsSuitUncued(SuitToLetter(s))) continue;
        ++uncued;
        sole = s;
    }
    if (uncued != 1 || HandRank(sole, 1) != kAce) return 'b';
    return SuitToLetter(sole);
}

void ThirdOrLastCallStrain(WideChar& strain)
{
    CursorScope keep(CurSuit);
    strain = 'b';
    TCallRec third = kEmptyCall, last = kEmptyCall;
    SideThirdBid(third);
    SideLastCall(last);
    const i32 thirdLen = LenInSideThirdBidSuit();
    i32 lastLen = 0;
    LenInSideLastCallSuit(lastLen);
    if (lastLen > thirdLen) {
        strain = last.Strain;
    } else if (thirdLen > lastLen) {
        strain = third.Strain;
    } else {
        CurSuit = LetterToSuit(last.Strain);
        const i32 lastPts = CurSuitHCP();
        CurSuit = LetterToSuit(third.Strain);
        const i32 thirdPts = CurSuitHCP();
        strain = lastPts > thirdPts ? last.Strain : third.Strain;
    }
    LevelFixedF = true;
}

void AceCueBidChoice(bool& decided, bool& passF, bool& cueF, WideChar& strain)
{
    strain = AceControlCueBid();
    const WideChar agreed = SideAgreedSuit();
    // No cue found ('0') ranks below every strain: over a bid by the next
    // hand the seat then passes.
    if (!RhoHasPassed() && strain < Auction.Contract.Strain) {
        passF = true;
        decided = true;
        PassChosenF = true;
    } else {
        const bool sameMajor = (agreed == 'h' && strain == 'h') || (agreed == 's' && strain == 's');
        Auction.NewLevel = sameMajor ? '5' : '1';
    }
    if (!passF && strain != '0') {
        cueF = true;
        MarkSideCueBid();
    }
    // Only a suit is raised to four: four notrump would ask for aces.
    if (IsSuitStrain(agreed) && !PassChosenF && strain == '0') {
        Auction.NewLevel = '4';
        strain = agreed;
    }
    decided = true;
}

namespace late_rounds {

WideChar UnbidSuitNotShort()
{
    TCallRec first = kEmptyCall, second = kEmptyCall, fourth = kEmptyCall;
    SideFirstBid(first);
    SideSecondBid(second);
    SideFourthBid(fourth);
    const WideChar firstVoid = SuitOfLength(0), firstSingleton = SuitOfLength(1);
    for (const WideChar l : {'s', 'h', 'c', 'd'}) {
        if (l == first.Strain || l == second.Strain || l == fourth.Strain) continue;
        if (l == firstVoid || l == firstSingleton) continue;
        return l;
    }
    return 'b';
}

} // namespace late_rounds

} // namespace kestrix
