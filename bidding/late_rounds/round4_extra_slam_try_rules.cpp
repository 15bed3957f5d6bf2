// The round-four extra decider's slam tries: ace asks and cue bids after a
// splinter or a jump, the Michaels bidder's next call, the follow-ups of a
// strong two (Acol) and of a Benjamin two, and the ace ask or sign-off with
// a raised major.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

// A side suit of three or more cards without a top control: its top card
// below the queen, or (queenOpen) the queen or lower. The agreed suit is
// never looked at.
bool HasOpenSideSuit(bool queenOpen)
{
    const i32 agreed = SideAgreedSuitNum();
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == agreed || LengthOf(suit) < 3) continue;
        const i32 top = RankAt(suit, 1);
        if (queenOpen ? top <= kQueen : top < kQueen) return true;
    }
    return false;
}

bool HeadedByAceKingQueenJack(i32 suit) { return LengthOf(suit) >= 4 && RankAt(suit, 4) == kJack; }

// The call a slam rule made ends the turn.
bool SlamCallMade(Round4ExtraFrame& f)
{
    MakeBid(f.BidStrain);
    StoreSideFifthBid();
    f.Decided = true;
    f.TurnDone = true;
    return true;
}

// ---- Ace asks and cue bids after a splinter or a jump.

// Gerber asked over Stayman with a major agreed: the first two rules stand
// aside for the answer.
bool GerberOverStaymanMajor(const Round4ExtraFrame& f)
{
    return IsConvOn("GerberF") && !SideCueBid() && SideHasNoOvercaller() && IsMajorStrain(f.AgreedSuit) &&
           CallIs(f.OwnLastCall, '4', 'c') && SideUsedStayman();
}

bool AceAskOverFourOfOurSuit(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (GerberOverStaymanMajor(f) || AdjPts < 16 || !f.CallFlag || SideCueBid() || f.SlamStage != ' ') return false;
    if (!SideHasNoOvercaller() || !IsMajorStrain(f.AgreedSuit) || !SideJumpBid() || f.AgreedSuit <= last.Strain) return false;
    if (last.Level != '4' || last.Strain != f.OwnFirstBid.Strain || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

bool MichaelsBidderContinues(Round4ExtraFrame& f)
{
    if (GerberOverStaymanMajor(f) || !AdvancedLevel() || !IsConvOn("MichaelsCueBF") || MichaelsBidder != BidLetter)
        return false;
    if (CallIs(f.OwnThirdBid, '4', 't')) {
        SlamConvStep0Rules(f.Decided);
    } else {
        RebidAfterOwnMichaels(f.Decided, f.PassWanted, f.BidStrain);
        if (f.Decided && !NamesABidStrain(f.BidStrain)) f.Decided = false;
        if (f.Decided) MakeBid(f.BidStrain);
    }
    if (!f.Decided) return f.Pass();
    StoreSideFifthBid();
    f.TurnDone = true;
    return true;
}

bool OverPartnersSplinter(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (IsGameReached() || f.AgreedSuit == 'b' || !f.PartnerIsSplinterBidder()) return false;
    if (last.Level < '3' || last.Strain != f.OwnFirstBid.Strain || f.EnemyFirstBid.Level > '1') return false;
    const i32 aces = CountAces();
    const WideChar cue = AdjPts >= 16 && aces >= 2 ? AceControlCueBid() : '0';
    if (cue != '0' && (cue > last.Strain || AdjPts >= 20)) {
        const WideChar again = AceControlCueBid();
        MarkSideCueBid();
        f.BidStrain = again != '0' ? again : cue;
    } else if (AdjPts >= 24 && f.LongSuitLen >= 6 && HeadedByAceKingQueenJack(LetterToSuit(f.AgreedSuit)) &&
               (aces >= 2 || (aces == 1 && HasTrumpKing())) && CallIsBlank(f.EnemyFirstBid) && HasVoid() &&
               !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.BidStrain);
    } else {
        f.BidStrain = f.AgreedSuit;
    }
    return SlamCallMade(f);
}

// What follows a sub-decider's choice at this point: its pass, its own
// double, its bid, or a pass when it chose nothing.
bool AfterSlamChooser(Round4ExtraFrame& f, i32 callsBefore)
{
    if (f.PassWanted) return true;
    if (RecordedCallCount() != callsBefore) {
        f.TurnDone = true;
        return true;
    }
    if (f.Decided && NamesABidStrain(f.BidStrain)) return SlamCallMade(f);
    f.Decided = false;
    return f.Pass();
}

bool ReplyToPartnersSplinter(Round4ExtraFrame& f)
{
    if (!f.PartnerIsSplinterBidder()) return false;
    const bool sameSuitAtFour = f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && f.OwnLastCall.Level == '4';
    const bool afterStayman = IsOneNotrump(f.OwnFirstBid) && f.SideFlag && SideUsedStayman() && PartnerJumpShifted();
    if (!sameSuitAtFour && !afterStayman) return false;
    const i32 callsBefore = RecordedCallCount();
    SplinterReply(f.Decided, f.PassWanted, f.BidStrain);
    return AfterSlamChooser(f, callsBefore);
}

bool SlamCallOverSplinterOfOurSuit(Round4ExtraFrame& f)
{
    const TCallRec& third = f.OwnThirdBid;
    if (!IsBlankLetter(f.EnemyLastSuit) || !f.PartnerIsSplinterBidder()) return false;
    if (third.Level != '1' || third.Strain == f.OwnFirstBid.Strain || third.Strain == f.OwnSecondBid.Strain) return false;
    if (third.Strain != f.AgreedSuit || f.OwnLastCall.Level < '3' || f.OwnFirstBid.Level != '1') return false;
    if (!f.SideFlag || !PartnerJumpShifted()) return false;
    const i32 callsBefore = RecordedCallCount();
    ChooseSlamCall(f.Decided, f.PassWanted, f.BidStrain);
    return AfterSlamChooser(f, callsBefore);
}

bool AfterOurGrandSlamForce(Round4ExtraFrame& f)
{
    if (Prefs.Basic || LetterIsNone(GrandSlamForceBidder) || f.SlamStage != ' ' || TransferDoneF) return false;
    if (!CallIs(f.OwnThirdBid, '5', 't')) return false;
    const i32 callsBefore = RecordedCallCount();
    ContinueAfterSixLevel();
    f.Decided = true;
    // Its own conditions may fail with no call made: the seat passes.
    f.PassWhenNoCallMade(callsBefore);
    return true;
}

bool AceAskWithPartnersMajorRaised(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!AdvancedLevel() || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit == f.OwnThirdBid.Strain || last.Level != '4' || last.Strain != f.AgreedSuit || DevSuit == 0) return false;
    if (!(AdjPts >= 19 || (f.LosersX2 <= 10 && HasShortSuit())) || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

// ---- After our strong two (Acol), game reached.

bool StrongTwoFollowUp(const Round4ExtraFrame& f)
{
    return f.SlamStage == ' ' && !SideCueBid() && IsConvOn("ACOLF") && SideOpenedStrongTwo() && IsGameReached();
}

bool SolidSuitAfterStrongTwo(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f) || ContractLevelChar() >= '5' || f.LastCallSuitLen >= 4 || f.LongSuitLen < 6) return false;
    if (!HeadedByAceKingQueenJack(f.LongSuit)) return false;
    if (f.OwnLastCall.Strain != 't') return f.BidKept(f.LongSuitLetter);
    // Over partner's notrump the suit goes to the five level; it is a jump
    // after our own 3NT.
    if (CallIs(f.OwnThirdBid, '3', 't')) MarkSideJumpBid();
    return f.BidAt('5', f.LongSuitLetter);
}

bool SingletonsInTheirTwoSuits(const Round4ExtraFrame& f)
{
    const i32 first = LetterToSuit(SuitOfLength(1));
    const i32 second = SecondSingletonNum();
    const i32 a = LetterToSuit(f.OwnSecondBid.Strain);
    const i32 b = f.LastCallSuit();
    return (first == a && second == b) || (first == b && second == a);
}

bool SixOfTheLongSuitWithTwoSingletons(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f) || ContractStrain() == 't' || SideStrongTwoAuction() || f.AgreedSuit != 'b') return false;
    if (StrainIsBlank(f.OwnSecondBid) || f.OwnSecondBid.Strain == 'b') return false;
    if (f.LosersX2 > 8 || f.LongSuitLen < 7 || RankAt(f.LongSuit, 2) != kKing || LongSuitScore(f.LongSuitLen) < 10) return false;
    if (!TwoOrMoreSingletons() || CountAces() != 2 || !SingletonsInTheirTwoSuits(f)) return false;
    return f.BidAt('6', f.LongSuitLetter);
}

bool EightCardSuitAfterStrongTwo(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f) || ContractLevelChar() > '5' || f.AgreedSuit != 'b' || f.LongSuitLen < 8) return false;
    if (f.OwnLastCall.Strain >= f.LongSuitLetter || LongSuitScore(f.LongSuitLen) < 11) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool AceAskAfterPartnersJumpShift(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f) || f.OwnSecondBid.Strain == 't' || !PartnerJumpShifted()) return false;
    if (f.AgreedSuit == 'b' || f.AgreedSuit != f.OwnLastCall.Strain || AdjPts < 22) return false;
    if (!AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

// Without a suit of the second bid no ace is held there.
bool HoldsAceOfSecondBidSuit(const Round4ExtraFrame& f)
{
    const i32 suit = LetterToSuit(f.OwnSecondBid.Strain);
    return IsSuit(suit) && RankAt(suit, 1) == kAce;
}

bool StrongTwoSlamHandGoesOn(const Round4ExtraFrame& f)
{
    const bool agreedLast = f.AgreedSuit != 'b' && f.AgreedSuit == f.OwnLastCall.Strain;
    const i32 aces = CountAces();
    if (agreedLast && AdjPts >= 21 && HasSingletonNotHonour() && aces >= 2 && !AceAskUnsuitable()) return true;
    if (agreedLast && f.OwnSecondBid.Strain != 't' && aces == 3 && !HoldsAceOfSecondBidSuit(f)) return true;
    return f.AgreedSuit == 'b' && f.OwnSecondBid.Strain != 't' && aces >= 2 && f.LongSuitLen >= 7 &&
           LongSuitScore(f.LongSuitLen) >= 10 && AdjPts >= 21 && HasSingletonNotHonour() &&
           RankAt(f.LongSuit, 2) >= kQueen;
}

bool PassOnceGameIsReachedAfterStrongTwo(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f) || StrongTwoSlamHandGoesOn(f)) return false;
    return f.Pass();
}

bool PassAfterNegativeAnswer(Round4ExtraFrame& f)
{
    if (!StrongTwoFollowUp(f)) return false;
    const bool herbert = IsConvOn("HerbF") ? IsNextSuitUpResponse() : IsTwoNotrump(f.OwnSecondBid);
    if (!herbert) return false;
    return f.Pass();
}

// ---- After our Benjamin 2C and partner's 2D.

bool BenjaminFollowUp(const Round4ExtraFrame& f)
{
    return f.SlamStage == ' ' && !SideCueBid() && IsConvOn("BenjF") && SideOpenedWeakTwo() &&
           f.OwnFirstBid.Strain == 'c' && CallIs(f.OwnSecondBid, '2', 'd');
}

bool BenjaminGrandSlamValues()
{
    return AdjPts >= 25 && TwoOrMoreSingletons() && CountAces() >= 3 && !HasSingletonKQJ();
}

bool BenjaminSlamInTheAgreedSuit(Round4ExtraFrame& f)
{
    if (!BenjaminFollowUp(f) || f.OwnLastCall.Level != '5' || f.OwnLastCall.Strain != f.AgreedSuit) return false;
    if (!BenjaminGrandSlamValues() || f.OwnThirdBid.Level != '4' || f.OwnThirdBid.Strain != f.AgreedSuit) return false;
    return f.BidKept(f.AgreedSuit);
}

bool BenjaminPassAtGame(Round4ExtraFrame& f)
{
    if (!BenjaminFollowUp(f) || f.AgreedSuit == 'b' || !IsGameReached() || BenjaminGrandSlamValues()) return false;
    return f.Pass();
}

// ---- The ace ask, or a sign-off, with a raised major.

bool NotAForcingTwo(const Round4ExtraFrame& f)
{
    const bool forcingTwo = CallIs(f.OwnFirstBid, '2', 'c') || (IsConvOn("BenjF") && CallIs(f.OwnFirstBid, '2', 'd'));
    return !SideOpenedWeakTwo() || (IsConvOn("TwoWeakBidF") && !forcingTwo);
}

bool RaisedMajorSlamZone(const Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    const WideChar theirSecond = OppSecondBidNow().Strain;
    if (!LetterIsNone(SplinterBid.Strain) || SideTwoOverOne() || !AdvancedLevel()) return false;
    if (theirSecond == 'c' || theirSecond == 'd' || theirSecond == 'h' || theirSecond == 's' || theirSecond == 't') return false;
    if (!IsMajorStrain(f.AgreedSuit) || last.Level != '4' || last.Strain != f.AgreedSuit || SideMadeTakeoutDbl()) return false;
    if (AdjPts < 21 || f.LosersX2 > 10) return false;
    if (!((HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 22)) || HasVoid())) return false;
    if (!NotAForcingTwo(f) || AceAskUnsuitable() || IsOneNotrump(f.OwnSecondBid)) return false;
    if (PartnerIsPassedHand() && AdjPts < 23) return false;
    return HCP >= 13 || AdjPts >= 22 || RankAt(f.LastCallSuit(), 1) == kAce;
}

// One-level answer, our three-level jump rebid, partner's four of the
// answered suit.
bool JumpRebidThenPartnersGame(const Round4ExtraFrame& f)
{
    return f.OwnSecondBid.Level == '1' && f.OwnThirdBid.Level == '3' && f.OwnLastCall.Level == '4' &&
           f.OwnLastCall.Strain == f.OwnSecondBid.Strain && IsBlankLetter(f.EnemyLastSuit) &&
           f.AgreedSuit != f.OwnFirstBid.Strain && SideJumpBid();
}

bool StrongSlamTryCoveredByTheyOvercalled(const Round4ExtraFrame& f)
{
    const i32 aces = CountAces();
    return HasVoid() && AdjPts >= 21 && ContractStrain() == f.AgreedSuit && (aces > 2 || (aces == 2 && HasTrumpKing())) &&
           OppsOvercalled() && f.EnemyFirstBid.Level == '2' && CallIsBlank(OppSecondBidNow());
}

// The group always ends the decision, except where it leaves the hand to
// the later rules (false).
bool RaisedMajorAceAsk(Round4ExtraFrame& f)
{
    if (!RaisedMajorSlamZone(f)) return false;
    const TCallRec& first = f.OwnFirstBid;
    const TCallRec& second = f.OwnSecondBid;
    const TCallRec& third = f.OwnThirdBid;
    const TCallRec& last = f.OwnLastCall;
    const bool quiet = IsBlankLetter(f.EnemyLastSuit);
    const i32 aces = CountAces();
    if (JumpRebidThenPartnersGame(f)) {
        if (AdjPts < 26 && ContractStrain() == f.AgreedSuit && aces < 4 && HasOpenSideSuit(false)) return f.Pass();
        if (AdjPts < 22) return false;
    }
    if (second.Level == '2' && second.Strain == first.Strain && third.Strain != first.Strain && last.Level == '4' &&
        quiet && f.AgreedSuit == first.Strain && SideJumpBid() && f.LosersX2 > 8 && !IsConvOn("HelpSuitGF"))
        return f.Pass();
    if (AdjPts < 26 && second.Level == '2' && second.Strain == f.AgreedSuit && last.Strain == f.AgreedSuit && quiet &&
        third.Level == '4' && third.Strain != f.AgreedSuit && f.AgreedSuit == first.Strain && HasJumpShifted() &&
        HasOpenSideSuit(true))
        return f.Pass();
    if (HCP >= 17 && AdjPts >= 21 && RankAt(f.LastCallSuit(), 1) == kKing && second.Level == '1' && third.Level == '1' &&
        !HasVoid() && quiet && f.LastCallSuitLen <= 6 && aces >= 2 && ContractLevelChar() == '4')
        return f.BidAt('6', f.AgreedSuit);
    if (HCP < 18 && second.Level == '1' && !HasVoid() && f.LastCallSuitLen <= 6 && aces < 3 && IsGameReached())
        return f.Pass();
    if (HCP < 16 && second.Level == '1' && LhoIsPassedHand() && IsConvOn("SupportDbF") && OppFirstBidAboveSecondBid() &&
        IsGameReached() && !StrongSlamTryCoveredByTheyOvercalled(f))
        return f.Pass();
    const bool strongTwoRebid = SideOpenedStrongTwo() && IsConvOn("ACOLF") && second.Strain == last.Strain &&
                                second.Strain == first.Strain;
    if ((IsTwoNotrump(first) || strongTwoRebid) && IsGameReached()) return f.Pass();
    return f.AskForAces();
}

constexpr Rule kSlamTryRules[] = {
    AceAskOverFourOfOurSuit,
    MichaelsBidderContinues,
    OverPartnersSplinter,
    ReplyToPartnersSplinter,
    SlamCallOverSplinterOfOurSuit,
    AfterOurGrandSlamForce,
    AceAskWithPartnersMajorRaised,
    SolidSuitAfterStrongTwo,
    SixOfTheLongSuitWithTwoSingletons,
    EightCardSuitAfterStrongTwo,
    AceAskAfterPartnersJumpShift,
    PassOnceGameIsReachedAfterStrongTwo,
    PassAfterNegativeAnswer,
    BenjaminSlamInTheAgreedSuit,
    BenjaminPassAtGame,
    RaisedMajorAceAsk,
};

} // namespace

void Round4ExtraSlamTryRules(Round4ExtraFrame& f)
{
    for (Rule rule : kSlamTryRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
