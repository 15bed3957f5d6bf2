// The middle decider's game-level group, its four-level rules: small slams
// with a void in the opponents' suit, ace asks when the hand controls their
// suit or holds the aces and shortness, ace cue bids, and the agreed suit
// bid over an opposing contract or a penalty double.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/holdings.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;
using F = Open3MidFrame;

bool OppsCalled(const F& f) { return HasCall(f.EnemyFirstBid); }
WideChar TheirSuit(const F& f) { return f.EnemyFirstBid.Strain; }
// The ace on top of the opponents' first-bid suit, and at most two cards.
bool ControlsTheirSuit(const F& f)
{
    return CardOfStrain(TheirSuit(f), 1) == kAce && CardOfStrain(TheirSuit(f), 3) == 0;
}
bool SingletonFor(i32 pts) { return HasSingleton() && (AdjPts >= pts || !HasSingletonKQJ()); }
// A one-level second bid below notrump in the agreed suit.
bool AgreedSecondAtOne(const F& f)
{
    return f.OwnSecondBid.Level == '1' && f.OwnSecondBid.Strain < 't' && f.OwnSecondBid.Strain == f.AgreedSuit;
}

bool SixWithVoidInTheirSuit(F& f)
{
    if (!Prefs.Advanced || f.AgreedSuit == f.OwnSecondBid.Strain || !AgreedIsLast(f) || AdjPts < 20) return false;
    if (f.LastCallSuitLen < 5 || CardOfStrain(f.AgreedSuit, 2) != kKing || f.OwnSecondBid.Level != '3') return false;
    if (SuitOfLength(0) != TheirSuit(f)) return false;
    // Three aces (or all four), or two without the ace of the second suit.
    if (!(CountAces() >= 3 || (CountAces() == 2 && CardOfStrain(f.OwnSecondBid.Strain, 1) != kAce))) return false;
    f.BidAt('6', f.AgreedSuit);
    return true;
}

bool AskAfterCueOfTheirSuit(F& f)
{
    if (!ContractAt('4') || !IsSuitStrain(f.OwnLastCall.Strain) || !f.SideFlag || !OppsCalled(f)) return false;
    if (!BidderOpened(f) || !IsMajorStrain(f.OwnFirstBid.Strain) || f.OwnSecondBid.Strain != TheirSuit(f)) return false;
    if (CardOfStrain(f.OwnLastCall.Strain, 2) < kTen || f.LastCallSuitLen < 5 || !CallIs(f.OwnThirdBid, '3', 't')) return false;
    if (!AgreedIsLast(f) || AdjPts < 20) return false;
    return AceAsk(f);
}

bool AskWithSingletonInTheirSuit(F& f)
{
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.OwnSecondBid.Level < '2' || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain)
        return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && f.AgreedSuit != 'c' && HasTrumpKing()))) return false;
    if (ContractLevelChar() > '4' || AdjPts < 19 || FirstSingletonStrain() != TheirSuit(f)) return false;
    if (AdjPts < 22 && HasSingletonKQJ()) return false;
    return AceAsk(f);
}

bool CueWithVoidInTheirSuit(F& f)
{
    if (AdjPts < 16 || !OppsCalled(f) || f.OwnSecondBid.Level < '3' || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Strain == f.AgreedSuit || CountAces() < 1 || !MajorIsAgreed(f) || SuitOfLength(0) != TheirSuit(f)) return false;
    return AceCue(f);
}

// The conditions the two asks over partner's four of the agreed major share.
bool AgreedMajorAtFourAfterJump(const F& f)
{
    return PartnerContractAt('4') && MajorIsAgreed(f) && AgreedIsLast(f) && f.OwnLastCall.Level == '4' && SideJumpBid() &&
           f.OwnSecondBid.Level == '1' && OppsCalled(f) && ControlsTheirSuit(f);
}

bool AskWithTheirSuitControlled(F& f)
{
    if (!AgreedMajorAtFourAfterJump(f) || AdjPts < 19 || (AdjPts == 19 && HCP < 18) || CountAces() < 2) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool CueWithVoidOverPartnersGame(F& f)
{
    if (!PartnerContractAt('4') || ContractStrain() < 'h' || f.LongSuit == 0 || HCP < 15 || !AgreedIsLast(f)) return false;
    if (OppsCalled(f) || AdjPts < 19 || CountAces() < 2 || !f.TwoOverOneF || !HasVoid() || AceControlCueBid() == '0') return false;
    MarkSideCueBid();
    f.BidKept(AceControlCueBid());
    return true;
}

bool AskWithThreeAcesTheirSuitControlled(F& f)
{
    if (!AgreedMajorAtFourAfterJump(f) || AdjPts < 18 || CountAces() < 3 || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (PartnerIsPassedHand() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AskWithSingletonAceInTheirSuit(F& f)
{
    if (!PartnerContractAt('4') || ContractStrain() < 'h' || !AgreedIsLast(f) || f.OwnSecondBid.Level != '1') return false;
    if (f.OwnLastCall.Level != '4' || AdjPts < 19 || !OppsCalled(f) || CountAces() < 3) return false;
    if (LengthOfStrain(TheirSuit(f)) != 1 || CardOfStrain(TheirSuit(f), 1) != kAce || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AcolAskAfterPartnersJumpShift(F& f)
{
    if (AdjPts < 13 || !MajorIsAgreed(f) || !AgreedIsLast(f) || f.OwnLastCall.Level != '4' || !PartnerHoldsContract()) return false;
    if (!AcesForSlamWithTrumpKing() || !PartnerJumpShifted() || !IsConvOn("ACOLF") || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AgreedSuitOverTheirFourLevel(F& f)
{
    const WideChar by = ContractByLetter();
    if (f.AgreedSuit <= ContractStrain() || !ContractAt('4') || by == PartnerLetter() || by == 'D' || by == BidLetter) return false;
    if (AdjPts < 19 || !OppsCalled(f) || !IsOneNotrump(f.OwnSecondBid) || LengthOfStrain(TheirSuit(f)) > 1) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool SecondSuitOverPenaltyDouble(F& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (!f.TwoOverOneF || !BidderOpened(f) || AdjPts < 19 || second != f.OwnThirdBid.Strain || second == f.AgreedSuit) return false;
    if (!ContractDoubled() || !OppPenaltyDoubled() || f.SecondSuitLen < 4) return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(second);
    f.BidKept(second);
    return true;
}

bool AskWithLongAgreedSuit(F& f)
{
    if (!PartnerContractAt('4') || f.LongSuitLen < 6 || f.AgreedSuit != f.LongSuitLetter) return false;
    if (CardOfStrain(f.AgreedSuit, 3) < kJack || AdjPts < 22 || OppsCalled(f)) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.AgreedSuit != 'c'))) return false;
    if (AceAskUnsuitable() && (HasVoid() || FirstDoubletonSuit() != f.OwnSecondBid.Strain)) return false;
    return AceAsk(f);
}

bool AskOverTheirOvercallOfOurSuit(F& f)
{
    const TCallRec& e = f.EnemyFirstBid;
    if (AdjPts < 19 || !MajorIsAgreed(f) || !AgreedIsLast(f) || f.OwnLastCall.Level != '4' || !OppsOvercalled()) return false;
    if (!IsSuitStrain(e.Strain) || e.Strain != f.OwnSecondBid.Strain || e.Level >= f.OwnSecondBid.Level) return false;
    if (!ControlsTheirSuit(f) || f.LongSuitLen < 5 || f.AgreedSuit != f.LongSuitLetter || !PartnerHoldsContract()) return false;
    if (!AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AskWithTwoSuitsAndAceDoubleton(F& f)
{
    if (!ContractAt('4') || !AgreedIsLast(f) || f.AgreedSuit == f.OwnFirstBid.Strain || OppsCalled(f)) return false;
    if (CountAces() < 2 || AdjPts < 22 || !HasSingleton() || !IsOneNotrump(f.OwnSecondBid) || !f.JumpShiftF) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (TopOfEqualLongSuits() == '0' || doubleton == '0' || CardOfStrain(doubleton, 1) != kAce) return false;
    if (CardOfStrain(f.OwnLastCall.Strain, 1) >= kAce || CardOfStrain(f.OwnLastCall.Strain, 3) != kJack) return false;
    return AceAsk(f);
}

bool ClubCueWithLongClubs(F& f)
{
    if (!ContractAt('4') || f.AgreedSuit != 'c' || !AgreedIsLast(f) || f.OwnFirstBid.Strain != 'c') return false;
    if (f.OwnSecondBid.Strain == 'c' || OppsCalled(f) || AdjPts < 20 || f.LongSuitLetter != 'c' || f.LongSuitLen < 7) return false;
    if (LongSuitScore(f.LongSuitLen) < 11 || CountAces() < 2 || !HasShortSuit() || PartnerIsPassedHand()) return false;
    return CueOrAgreedWithMarks(f);
}

bool AskWithSingletonAce(F& f)
{
    if (AdjPts < 19 || !AgreedIsLast(f) || f.AgreedSuit != f.OwnFirstBid.Strain || OppsCalled(f) || CountAces() < 2) return false;
    if (!HasSingleton() || f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain >= 't' || f.LongSuitLen < 6) return false;
    if (CardOfStrain(FirstSingletonStrain(), 1) != kAce) return false;
    if (CardOfStrain(f.OwnLastCall.Strain, 1) != kAce || CardOfStrain(f.OwnLastCall.Strain, 3) < kTen) return false;
    if (AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AskWithSingletonInTheirOvercall(F& f)
{
    if (AdjPts < 19 || !AgreedIsLast(f) || f.AgreedSuit == f.OwnFirstBid.Strain || !OppsOvercalled() || CountAces() < 2) return false;
    if (!SingletonFor(21) || !AgreedSecondAtOne(f) || FirstSingletonStrain() != TheirSuit(f) || !NoSplinterBid()) return false;
    if (AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AskAtGameAfterOurJump(F& f)
{
    if (AdjPts < 21 || !AgreedIsLast(f) || f.AgreedSuit == f.OwnFirstBid.Strain || OppsCalled(f) || !IsGameReached()) return false;
    if (CountAces() < 2 || !SingletonFor(23) || !AgreedSecondAtOne(f) || !SideJumpBid() || IsConvOn("SplinterF")) return false;
    if (AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AgreedMinorOverFive(F& f)
{
    if (!ContractAt('5') || !IsMinorStrain(ContractStrain()) || OppsCalled(f) || f.OwnThirdBid.Level != '3' || AdjPts < 23) return false;
    if (!IsMinorStrain(f.AgreedSuit) || !AgreedIsLast(f) || f.AgreedSuit != f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.OwnSecondBid.Level != '1' || !SideJumpBid() || CountAces() < 2) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

const Row kFourLevelAskRows[] = {
    SixWithVoidInTheirSuit,
    AskAfterCueOfTheirSuit,
    AskWithSingletonInTheirSuit,
    CueWithVoidInTheirSuit,
    AskWithTheirSuitControlled,
    CueWithVoidOverPartnersGame,
    AskWithThreeAcesTheirSuitControlled,
    AskWithSingletonAceInTheirSuit,
    AcolAskAfterPartnersJumpShift,
    AgreedSuitOverTheirFourLevel,
    SecondSuitOverPenaltyDouble,
    AskWithLongAgreedSuit,
    AskOverTheirOvercallOfOurSuit,
    AskWithTwoSuitsAndAceDoubleton,
    ClubCueWithLongClubs,
    AskWithSingletonAce,
    AskWithSingletonInTheirOvercall,
    AskAtGameAfterOurJump,
    AgreedMinorOverFive,
};

} // namespace

bool Open3MidFourLevelAskRules(Open3MidFrame& f)
{
    for (Row rule : kFourLevelAskRows)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
