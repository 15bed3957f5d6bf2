// The middle decider's game-level group, its last rules: the pass at an
// existing game, raises of partner's second suit, the short-suit flow that
// chooses between slam, game and part-score, reverse follow-ups, the answer
// to partner's Gerber ask, and the raises, cue bids and ace asks after
// partner's game bid or a five-level contest. The four-level asks and cue
// bids run first.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/holdings.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;
using F = Open3MidFrame;

bool OppsCalled(const F& f) { return HasCall(f.EnemyFirstBid); }
// The opponents have named no suit in the auction.
bool OppsNamedNoSuit() { return LetterIsNone(OppLastSuit()); }
WideChar TheirSuit(const F& f) { return f.EnemyFirstBid.Strain; }
// Partner's first suit repeated last, our second suit apart.
bool FirstIsLastNotSecond(const F& f)
{
    return f.OwnFirstBid.Strain == f.OwnLastCall.Strain && f.OwnFirstBid.Strain != f.OwnSecondBid.Strain;
}
// A minor agreed in the first and last calls' strain, not the second's.
bool MinorAgreedFirstAndLast(const F& f) { return MinorIsAgreed(f) && AgreedIsLast(f) && FirstIsLastNotSecond(f) && f.AgreedSuit == f.OwnFirstBid.Strain; }
bool StopsTheirSuitShort(const F& f)
{
    return IsSuitStrain(TheirSuit(f)) && HasStopper(LetterToSuit(TheirSuit(f))) && LengthOfStrain(TheirSuit(f)) <= 2;
}

bool PassAtGame(F& f)
{
    const bool minorGame = ContractAt('5') && IsMinorStrain(ContractStrain());
    const bool majorOrNotrumpGame = ContractAt('4') && ContractStrain() >= 'h';
    if (!minorGame && !majorOrNotrumpGame) return false;
    return f.WantPass();
}

bool AgreedMajorOverNotrumpWithSecondSuit(F& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || !MajorIsAgreed(f) || f.SecondSuitLen < 4 || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.SecondSuitLen == 4 && Shape4333() && AdjPts < 15) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

bool RaisePartnersSecondSuit(F& f)
{
    if (f.SecondSuitLen < 4 || IsGameReached() || !(PartnerJumpShifted() || SideJumpBid())) return false;
    if (LengthOfStrain(f.AgreedSuit) > 3 || !AgreedIsLast(f)) return false;
    f.BidAt('1', f.OwnSecondBid.Strain);
    return true;
}

bool NotrumpOrSuitAfterOurJumpShift(F& f)
{
    if (!f.JumpShiftF || f.LastCallSuitLen >= 4 || !AgreedIsLast(f) || IsGameReached()) return false;
    WideChar strain = f.OwnFirstBid.Strain;
    if (ContractLevelChar() <= '3' && FirstUnshownSuitStopped())
        strain = 't';
    else if (f.LongSuitLen >= 6)
        strain = f.LongSuitLetter;
    f.BidKept(strain);
    return true;
}

bool AcolPassWithMinorAtFour(F& f)
{
    if (!ContractAt('4') || !PartnerHoldsContract() || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !MinorIsAgreed(f)) return false;
    if (AdjPts >= 22 || !HasJumpShifted() || !IsConvOn("ACOLF")) return false;
    return f.WantPass();
}

// The short-suit flow's cases, tried in order; each returns true when it
// chose (the call is made by the flow unless the case asked for a pass or
// made an ace ask).
bool ShortSuitAceAskAfterJump(F& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (first != f.OwnThirdBid.Strain || first != f.OwnLastCall.Strain || first >= 'h') return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == f.AgreedSuit || !SideJumpBid()) return false;
    const bool kingSecondOverOvercall = f.OwnLastCall.Strain != 'c' && CardOfStrain(f.OwnLastCall.Strain, 2) == kKing &&
                                        AdjPts >= 21 && OppsOvercalled() && LengthOfStrain(TheirSuit(f)) <= 1;
    if (!(CountAces() == 2 || kingSecondOverOvercall) || !HasTrumpKing()) return false;
    if (f.AgreedSuit == 'c' && CountAces() < 3 && HCP < 18) return false;
    if (AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool ShortSuitMinorAceAskWithJumpShift(F& f)
{
    if (!OppsNamedNoSuit() || !MinorIsAgreed(f) || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !f.JumpShiftF) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == f.AgreedSuit || !SideJumpBid()) return false;
    if (CountAces() < 3 || AdjPts < 20 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool ShortSuitMinorAceAskWithLongSuit(F& f)
{
    if (!OppsNamedNoSuit() || !MinorIsAgreed(f) || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (f.OwnFirstBid.Strain == f.OwnLastCall.Strain || f.OwnFirstBid.Strain < 'h' || !f.JumpShiftF) return false;
    if (f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == f.AgreedSuit || SideJumpBid()) return false;
    if (CountAces() < 3 || AdjPts < 25 || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 11 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

// The short-suit flow: slam, game or the cheapest bid in the agreed suit
// with a void or a singleton, below game.
bool ShortSuitFlow(F& f)
{
    if (IsGameReached() || TotalPts < 16 || !HasShortSuit()) return false;
    f.BidStrain = SideAgreedSuit();
    if (ShortSuitAceAskAfterJump(f)) return true;
    if ((f.TwoOverOneF && TotalPts >= 19) || (SideJumpBid() && TotalPts >= 22)) {
        Auction.NewLevel = '6';
    } else if (f.TwoOverOneF) {
        Auction.NewLevel = '5';
    } else if (OppsNamedNoSuit() && MinorIsAgreed(f) && f.OwnSecondBid.Strain >= 'h' && f.SecondSuitLen >= 3 &&
               FirstIsLastNotSecond(f)) {
        // Partner's second suit is recorded as agreed; the minor is bid.
        SetSideAgreedSuit(f.OwnSecondBid.Strain);
    } else if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && FirstIsLastNotSecond(f) && !OppsCalled(f) && ContractAt('4') &&
               f.OwnThirdBid.Level == '2' && MinorIsAgreed(f) && AdjPts >= 18 && AdjPts <= 21 && !HasVoid() &&
               HasSingletonKQJ() && f.LastCallSuitLen >= 7 && SideJumpBid()) {
        Auction.NewLevel = '5';
    } else if (!OppsCalled(f) && AdjPts < 19 && FirstIsLastNotSecond(f) &&
               (AdjPts < 18 || (AdjPts == 18 && !HasVoid() && HasSingletonKQJ()))) {
        return f.WantPass();
    } else if (ShortSuitMinorAceAskWithJumpShift(f) || ShortSuitMinorAceAskWithLongSuit(f)) {
        return true;
    } else if (!OppsCalled(f) && AdjPts >= 22 && HasVoid() && CountAces() >= 2 && SideJumpBid() && AceControlCueBid() != '0') {
        f.BidStrain = AceControlCueBid();
        MarkSideCueBid();
    } else if (AgreedIsLast(f) && !OppsCalled(f) && AdjPts >= 22 && TopOfEqualLongSuits() != '0' && HasSingleton() &&
               CountAces() >= 2 && f.JumpShiftF && AceControlCueBid() == '0' && KingDoubletonSuit() != '0' &&
               KingDoubletonSuit() > f.OwnLastCall.Strain) {
        f.BidStrain = KingDoubletonSuit();
        MarkSideCueBid();
    } else {
        Auction.NewLevel = '1';
    }
    f.BidKept(f.BidStrain);
    return true;
}

bool AdvancedAskAfterReverse(F& f)
{
    if (!Prefs.Advanced || AdjPts < 19 || !SideJumpBid() || !FirstIsLastNotSecond(f) || !ReverseMade) return false;
    if (f.LongSuitLen >= 7 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AdvancedFiveOfMinorAfterReverse(F& f)
{
    if (!Prefs.Advanced || !SideJumpBid() || AdjPts >= 19 || !ReverseMade || !MinorIsAgreed(f)) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool AnswerPartnersGerber(F& f)
{
    if (!IsConvOn("GerberF") || !CallIs(f.OwnLastCall, '4', 'c')) return false;
    f.Decided = true;
    AnswerAceAsk();
    return true;
}

bool AgreedSuitWithFourAces(F& f)
{
    if (CountAces() != 4 || OppsOvercalled() || !SideHasNoOvercaller() || AdjPts < 19) return false;
    if (f.OwnThirdBid.Level != '4' || f.OwnThirdBid.Strain != f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Level != '5') return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

bool AgreedMajorOverTheirPreempt(F& f)
{
    if (!MajorIsAgreed(f) || f.EnemyFirstBid.Level < '3' || f.OwnLastCall.Level != '5' || !PartnerHoldsContract()) return false;
    if (f.OwnSecondBid.Strain != f.OwnThirdBid.Strain || f.OwnSecondBid.Strain >= f.AgreedSuit || AdjPts < 16) return false;
    if (LengthOfStrain(TheirSuit(f)) > 1 && CardOfStrain(TheirSuit(f), 1) != kAce) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

// The two rules with our minor agreed in a new suit after our jump.
bool MinorAgreedInNewSuitAfterJump(const F& f)
{
    return ContractLevelChar() < '5' && MinorIsAgreed(f) && f.LastCallSuitLen >= 4 && SideJumpBid() &&
           f.AgreedSuit != f.OwnFirstBid.Strain && f.AgreedSuit != f.OwnSecondBid.Strain && f.OwnSecondBid.Level == '1';
}

bool CueWithThreeAcesAndMinorAgreed(F& f)
{
    if (!MinorAgreedInNewSuitAfterJump(f) || OppsCalled(f) || AdjPts < 18 || CountAces() < 3) return false;
    if (f.LongSuitLen < 5 || f.LongSuitLetter == f.AgreedSuit) return false;
    return CueOrAgreedWithMarks(f);
}

bool FiveOfMinorAgreedAfterJump(F& f)
{
    if (!MinorAgreedInNewSuitAfterJump(f) || !IsBlankLetter(f.EnemyFirstBid.Level) || AdjPts < 18) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool AskAfterOurSplinter(F& f)
{
    if (SplinterBid.Bidder != BidLetter || f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (!f.TwoOverOneF || AdjPts < 18) return false;
    const bool clubAskWithoutKing = CallIs(f.OwnLastCall, '4', 'c') && f.AgreedSuit == 'c' && !HasTrumpKing() && IsConvOn("RKCF");
    const bool aces = (CountAces() >= 3 && !clubAskWithoutKing) || (CountAces() == 2 && f.AgreedSuit != 'c');
    if (!aces || !HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool TwoOverOneAskBelowGame(F& f)
{
    if (!f.TwoOverOneF || AdjPts < 18 || IsGameReached() || !PartnerHoldsContract()) return false;
    const bool twoWithClubs = CountAces() == 2 && f.AgreedSuit == 'c' && HasTrumpKing() && (AdjPts >= 19 || f.SideFlag) &&
                              HasSingletonNotHonour();
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.AgreedSuit != 'c') || twoWithClubs)) return false;
    return AceAsk(f);
}

bool GameInAgreedSuit(F& f)
{
    const bool twoOverOneValues =
        f.TwoOverOneF && (AdjPts >= 18 || (AdjPts >= 15 && AdjPts <= 17 && MajorIsAgreed(f)) ||
                          (AdjPts == 17 && MinorIsAgreed(f) && OppsCalled(f) && LengthOfStrain(TheirSuit(f)) <= 1));
    if (!(f.SideFlag || twoOverOneValues) || IsGameReached() || !PartnerHoldsContract()) return false;
    f.BidAt(MinorIsAgreed(f) ? '5' : '4', f.AgreedSuit);
    return true;
}

bool FiveOfMinorOverNotrump(F& f)
{
    if (IsGameReached() || !MinorIsAgreed(f) || !PartnerHoldsContract() || f.OwnSecondBid.Strain != 't') return false;
    if (!(AdjPts >= 22 || (AdjPts >= 19 && AdjPts <= 21 && f.StoppedSuits == 4))) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool ClubCueWithSixClubs(F& f)
{
    if (!ContractAt('4') || f.AgreedSuit != 'c' || !AgreedIsLast(f) || !FirstIsLastNotSecond(f) || f.OwnFirstBid.Strain != 'c')
        return false;
    if (OppsCalled(f) || !SideJumpBid() || AdjPts < 18 || f.LongSuitLetter != 'c' || f.LongSuitLen < 6) return false;
    if (CardOfStrain('c', 3) != kQueen || CountAces() < 2 || HasSingleton() || HasVoid() || PartnerIsPassedHand()) return false;
    return CueOrAgreedWithMarks(f);
}

bool FiveOfMinorAfterFirstSuitAgain(F& f)
{
    if (ContractLevelChar() >= '5' || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || !MinorIsAgreed(f)) return false;
    if (!PartnerHoldsContract() || AdjPts < 18 || !SideJumpBid() || PartnerIsPassedHand()) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool AskWithLongMinorAndTrumpKing(F& f)
{
    if (!MinorAgreedFirstAndLast(f) || !SideJumpBid() || !ContractAt('4') || AdjPts < 16 || !HasSingletonNotHonour()) return false;
    if (CountAces() < 2 || !HasTrumpKing() || f.AgreedSuit != f.LongSuitLetter || f.LastCallSuitLen < 7) return false;
    if (PartnerIsPassedHand()) return false;
    return AceAsk(f);
}

bool AskWithFiveCardMinorAtFour(F& f)
{
    if (!MinorAgreedFirstAndLast(f) || OppsCalled(f) || !SideJumpBid() || !CallIs(CurrentContract(), '4', f.AgreedSuit)) return false;
    if (AdjPts < 17 || f.AgreedSuit != f.LongSuitLetter || f.LongSuitLen != 5) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && CardOfStrain(f.OwnLastCall.Strain, 1) == kKing))) return false;
    if (HasSingleton() || HasVoid() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool FiveOfMinorAfterOurJump(F& f)
{
    if (!MinorIsAgreed(f) || !AgreedIsLast(f) || f.AgreedSuit == f.OwnSecondBid.Strain || !SideJumpBid()) return false;
    if (!(f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain)) return false;
    if (ContractLevelChar() >= '5' || PartnerIsPassedHand()) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool AgreedMajorOverTheirGameAfterDouble(F& f)
{
    if (!MajorIsAgreed(f) || !AgreedIsLast(f) || AdjPts < 19 || f.LongSuitLen < 6 || CardOfStrain(f.LongSuitLetter, 2) < kJack)
        return false;
    if (!AcesForSlamWithTrumpKing() || f.OwnLastCall.Level != '5' || f.EnemyFirstBid.Level < '4' || f.OwnThirdBid.By != 'D')
        return false;
    if (!StopsTheirSuitShort(f) || !HasShortSuit()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AgreedMinorOverTheirTwoLevel(F& f)
{
    if (!MinorIsAgreed(f) || !AgreedIsLast(f) || f.AgreedSuit != f.OwnThirdBid.Strain || AdjPts < 18) return false;
    if (f.LongSuitLen < 6 || CardOfStrain(f.LongSuitLetter, 2) < kJack || f.OwnLastCall.Level != '4') return false;
    if (f.EnemyFirstBid.Level != '2' || f.OwnThirdBid.Level != '3' || !StopsTheirSuitShort(f)) return false;
    if (HasCall(OppSecondBidNow())) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AskWithMinorAgreedAtFour(F& f)
{
    if (!MinorIsAgreed(f) || !AgreedIsLast(f) || f.AgreedSuit != f.OwnThirdBid.Strain || AdjPts < 18 || f.LongSuitLen < 5) return false;
    if (f.OwnLastCall.Level != '4' || OppsCalled(f) || f.OwnThirdBid.Level != '3') return false;
    const bool diamondAces = f.OwnLastCall.Strain == 'd' && AcesForSlamWithTrumpKing();
    if (!(CountAces() >= 3 || diamondAces) || !HasSingleton() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AgreedSuitAfterTheirPassedBalance(F& f)
{
    const WideChar by = ContractByLetter();
    if (f.CallFlag || AdjPts < 13 || f.OwnLastCall.Level != '0' || !ContractAt('2')) return false;
    if (by == BidLetter || by == 'D' || by == 'Z' || by == f.EnemyFirstBid.By || f.OwnThirdBid.Level != '1') return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnSecondBid.Strain || !LhoIsPassedHand() || OppRound() < 2)
        return false;
    if (CardOfStrain(f.OwnFirstBid.Strain, 4) == 0 || CardOfStrain(f.OwnFirstBid.Strain, 3) < kJack || IsSideVul()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AgreedMinorOverTheirFit(F& f)
{
    if (f.CallFlag || f.LongSuitLen < 6 || !CallIs(CurrentContract(), '4', f.AgreedSuit) || !MinorIsAgreed(f)) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.OwnSecondBid.Level < '2' || AdjPts < 16) return false;
    const WideChar theirs = OppAgreedSuit();
    if (CardOfStrain(f.LongSuitLetter, 2) != kKing || theirs == 'b') return false;
    if (SuitOfLength(0) != theirs && !(LengthOfStrain(theirs) <= 2 && StopsOppSuit(false))) return false;
    f.Decided = true;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AgreedMinorWithStoppers(F& f)
{
    if (f.CallFlag || f.LongSuitLen < 5 || !CallIs(CurrentContract(), '4', f.AgreedSuit)) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnFirstBid.Strain == f.AgreedSuit || !MinorIsAgreed(f)) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.OwnSecondBid.Level < '1' || f.AgreedSuit != f.LongSuitLetter) return false;
    if (AdjPts < 15 || OppsCalled(f) || !HasShortSuit() || !SideJumpBid() || CountStoppedSuits(false) < 2) return false;
    f.Decided = true;
    f.BidKept(f.AgreedSuit);
    return true;
}

constexpr Row kLastRows[] = {
    PassAtGame,
    AgreedMajorOverNotrumpWithSecondSuit,
    RaisePartnersSecondSuit,
    NotrumpOrSuitAfterOurJumpShift,
    AcolPassWithMinorAtFour,
    ShortSuitFlow,
    AdvancedAskAfterReverse,
    AdvancedFiveOfMinorAfterReverse,
    AnswerPartnersGerber,
    AgreedSuitWithFourAces,
    AgreedMajorOverTheirPreempt,
    CueWithThreeAcesAndMinorAgreed,
    FiveOfMinorAgreedAfterJump,
    AskAfterOurSplinter,
    TwoOverOneAskBelowGame,
    GameInAgreedSuit,
    FiveOfMinorOverNotrump,
    ClubCueWithSixClubs,
    FiveOfMinorAfterFirstSuitAgain,
    AskWithLongMinorAndTrumpKing,
    AskWithFiveCardMinorAtFour,
    FiveOfMinorAfterOurJump,
    AgreedMajorOverTheirGameAfterDouble,
    AgreedMinorOverTheirTwoLevel,
    AskWithMinorAgreedAtFour,
    AgreedSuitAfterTheirPassedBalance,
    AgreedMinorOverTheirFit,
    AgreedMinorWithStoppers,
};
static_assert(std::size(kLastRows) == 28);

} // namespace

bool Open3MidGameLevelLastRules(Open3MidFrame& f)
{
    if (Open3MidFourLevelAskRules(f)) return true;
    for (const Row row : kLastRows)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
