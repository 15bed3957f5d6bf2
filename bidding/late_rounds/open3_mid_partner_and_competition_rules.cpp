// The middle decider for the seat that did not open (slam and game raises,
// the defence to their notrump, a pass by default), then for the opener in
// competition and after a reverse: sacrifices, penalty doubles, ace asks
// and game raises.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

bool AgreedIsLastNotFirst(const Open3MidFrame& f)
{
    return f.AgreedSuit == f.OwnLastCall.Strain && f.AgreedSuit != f.OwnFirstBid.Strain;
}
// The bidder holds at most one card in a suit, or a king doubleton.
bool ShortOrKingDoubleton(WideChar strain)
{
    const i32 len = LengthOfStrain(strain);
    return len <= 1 || (len == 2 && CardOfStrain(strain, 1) == kKing);
}

// ---- The seat that did not open.

bool SlamInPartnersLongSuit(Open3MidFrame& f)
{
    if (BidderOpened(f) || AdjPts < 19 || !AgreedIsLastNotFirst(f) || LenInSideFirstBidSuit() < 5) return false;
    if (CardOfStrain(f.OwnFirstBid.Strain, 1) < kJack) return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.BidAt('6', f.OwnFirstBid.Strain);
    return true;
}

bool PassAfterDoublingTheirNotrump(Open3MidFrame& f)
{
    if (BidderOpened(f) || f.AgreedSuit != f.OwnLastCall.Strain || f.OwnFirstBid.By != 'D') return false;
    if (f.EnemyFirstBid.Strain != 't' || f.EnemyFirstBid.Level > '2' || OppsOvercalled()) return false;
    if (!(f.LongSuitLen < 6 || AdjPts < 10) || !IsConvOn("D_O_N_TF")) return false;
    return f.WantPass();
}

bool RaiseBelowFiveLevel(Open3MidFrame& f)
{
    if (BidderOpened(f) || ContractLevelChar() >= '5' || !AgreedIsLastNotFirst(f)) return false;
    const i32 aces = CountAces();
    const bool acesForAsk = aces >= 2 || (aces == 1 && f.AgreedSuit != 'c' && HasTrumpKing());
    const WideChar theirs = OppAgreedSuit();
    if (AdjPts >= 18 && acesForAsk && theirs != 'b' && ShortOrKingDoubleton(theirs) && !AceAskUnsuitable())
        return AceAsk(f);
    const bool minorOpened = IsMinorStrain(f.OwnFirstBid.Strain);
    if (minorOpened && ContractAt('3') && MajorIsAgreed(f) && LenInSideFirstBidSuit() < 6 &&
        CallIsBlank(OppSecondBidNow()) && AdjPts >= 13) {
        f.BidKept(f.AgreedSuit);
        return true;
    }
    if (minorOpened && LenInSideFirstBidSuit() >= 5) {
        SetSideAgreedSuit(f.OwnFirstBid.Strain);
        f.BidAt('5', f.OwnFirstBid.Strain);
        return true;
    }
    return f.WantPass();
}

bool LongSuitOverTheirFourLevel(Open3MidFrame& f)
{
    if (BidderOpened(f) || f.OwnLastCall.Strain != 'b' || !ContractAt('4')) return false;
    if (ContractDoubledOrRedoubled() || BidderHoldsContract() || !LongSuitGood(f, 7)) return false;
    if (!OppsOvercalled() || SuitOfLength(0) != f.EnemyFirstBid.Strain) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool FirstMinorAfterSupportDouble(Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (BidderOpened(f) || f.AgreedSuit == first || f.OwnThirdBid.By != 'D' || f.OwnLastCall.Strain != 'b') return false;
    if (!ContractAt('4') || LenInSideFirstBidSuit() < 5 || !IsMinorStrain(first)) return false;
    if ((first == 'c' && !IsConvOn("ACOLF")) || AdjPts < 16 || !OppsOvercalled()) return false;
    const i32 oppLen = LenInOppFirstBidSuit(f);
    if (oppLen < 0 || oppLen > 1 || !IsConvOn("SupportDbF")) return false;
    SetSideAgreedSuit(first);
    f.BidKept(first);
    return true;
}

bool DoubleTheirAgreedSuit(Open3MidFrame& f)
{
    if (BidderOpened(f) || ContractLevelChar() < '4' || BlackwoodAsker != 'b') return false;
    if (ContractStrain() != OppAgreedSuit() || f.AgreedSuit >= ContractStrain() || HCP < 11) return false;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    return PenaltyDouble(f);
}

bool LongSuitOverTheirFiveLevel(Open3MidFrame& f)
{
    if (!ContractAt('5') || AdjPts < 16 || !PartnerOpened(f) || f.AgreedSuit <= ContractStrain()) return false;
    if (f.LongSuitLen < 7 || !OppsOvercalled() || BlackwoodAsker != 'b' || !OpponentsHoldUndoubledOrRedoubled())
        return false;
    const i32 oppLen = LenInOppFirstBidSuit(f);
    if (!((oppLen >= 0 && oppLen <= 1) || IsTwoNotrump(f.EnemyFirstBid))) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool RaiseAgreedSuitBelowGame(Open3MidFrame& f)
{
    if (BidderOpened(f) || AdjPts < 13 || ContractStrain() != f.AgreedSuit || IsGameReached()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool ResponderPasses(Open3MidFrame& f)
{
    if (BidderOpened(f)) return false;
    if (f.OwnLastCall.Strain == f.EnemyFirstBid.Strain && PartnerHoldsContract()) return false;
    return f.WantPass();
}

// ---- The opener in competition and after a reverse.

bool AceAskAfterJumpRebid(Open3MidFrame& f)
{
    if (!SideJumpBid() || f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnThirdBid.Level != '1') return false;
    const bool values = (HCP >= 16 && f.OwnSecondBid.Level > '1') || (HCP >= 19 && f.OwnSecondBid.Level == '1');
    if (!values || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AceAskAfterReverse(Open3MidFrame& f)
{
    if (!SideJumpBid() || !ReverseMade || ContractLevelChar() > '4' || AdjPts < 16) return false;
    const WideChar last = f.OwnLastCall.Strain;
    const bool sameAsThird = last == f.OwnThirdBid.Strain && f.TwoOverOneF;
    const bool backToFirst =
        last != f.OwnThirdBid.Strain && last == f.OwnFirstBid.Strain && last == f.AgreedSuit && !AceAskUnsuitable();
    if (!sameAsThird && !backToFirst) return false;
    return AceAsk(f);
}

bool LongSuitSacrifice(Open3MidFrame& f)
{
    if (ContractLevelChar() >= '6' || f.OwnLastCall.Strain == 't' || CallFlags[1]) return false;
    if (BidderHoldsContract() || PartnerHoldsContract() || f.OwnLastCall.Level != '4') return false;
    if (f.AgreedSuit >= OppAgreedSuit() || f.AgreedSuit >= ContractStrain()) return false;
    if (f.LongSuitLen < 7 || f.AgreedSuit != f.LongSuitLetter || f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain)
        return false;
    if (!OppsOvercalled() || IsOppVul()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool DoubleTheirHighContract(Open3MidFrame& f)
{
    if (TotalPts >= 16 || ContractLevelChar() >= '6' || f.OwnLastCall.Strain == 't' || CallFlags[1]) return false;
    if (BidderHoldsContract() || PartnerHoldsContract() || f.OwnLastCall.Level < '4') return false;
    if (OppAgreedSuit() == 'b' || f.AgreedSuit > ContractStrain()) return false;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    return PenaltyDouble(f);
}

bool MajorGameAfterReverse(Open3MidFrame& f)
{
    if (!ReverseMade || AdjPts < 19 || !MajorIsAgreed(f) || IsGameReached()) return false;
    f.BidAt('4', f.AgreedSuit);
    return true;
}

bool MajorGameWithLongGoodSuit(Open3MidFrame& f)
{
    if (!AdvancedLevel() || f.OwnSecondBid.Strain != 't' || f.OwnSecondBid.Level != '1') return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.LongSuitLen < 7) return false;
    if (RankAt(f.LongSuit, 1) < kQueen || RankAt(f.LongSuit, 3) < kNine || AdjPts < 15) return false;
    if (!MajorIsAgreed(f) || f.AgreedSuit != f.OwnLastCall.Strain || !ContractAt('3') || f.OwnLastCall.Level != '3')
        return false;
    const TCallRec theirSecond = OppSecondBidNow();
    if (theirSecond.Level != '3' || theirSecond.Strain >= f.AgreedSuit) return false;
    f.BidAt('4', f.AgreedSuit);
    return true;
}

bool MinimumAfterOneNotrump(Open3MidFrame& f)
{
    if (!IsOneNotrump(f.OwnSecondBid) || AdjPts >= 16 || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    return f.WantPass();
}

bool AceAskWithFourAces(Open3MidFrame& f)
{
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain != f.AgreedSuit || !MajorIsAgreed(f)) return false;
    if (!(AdjPts >= 27 || (AdjPts >= 22 && HasSingleton())) || CountAces() != 4 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

constexpr Row kPartnerAndCompetition[] = {
    SlamInPartnersLongSuit,     PassAfterDoublingTheirNotrump, RaiseBelowFiveLevel,
    LongSuitOverTheirFourLevel, FirstMinorAfterSupportDouble,  DoubleTheirAgreedSuit,
    LongSuitOverTheirFiveLevel, RaiseAgreedSuitBelowGame,      ResponderPasses,
    AceAskAfterJumpRebid,       AceAskAfterReverse,            LongSuitSacrifice,
    DoubleTheirHighContract,    MajorGameAfterReverse,         MajorGameWithLongGoodSuit,
    MinimumAfterOneNotrump,     AceAskWithFourAces,
};
static_assert(std::size(kPartnerAndCompetition) == 17);

// ---- After a reverse, below game.

bool GameOrSlamTryAfterReverse(Open3MidFrame& f)
{
    if (!ReverseMade || IsGameReached() || f.CallFlag || !(TotalPts >= 19 || AdjPts >= 19)) return false;
    if (AdjPts >= 24 && !AceAskUnsuitable()) return AceAsk(f);
    if (AdjPts >= 24 && CountAces() >= 1) {
        const WideChar cue = AceControlCueBid();
        if (cue != '0') {
            MarkSideCueBid();
            f.BidKept(cue);
            return true;
        }
    }
    f.BidAt(MinorIsAgreed(f) ? '5' : '4', f.AgreedSuit);
    return true;
}

bool LastSuitAfterSupportDouble(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!f.CallFlag || f.OwnLastCall.Level != '3' || !ContractAt('3') || f.AgreedSuit >= last) return false;
    if (f.LastCallSuitLen < 4 || AdjPts < 12 || f.OwnFirstBid.Strain >= 'h' || f.OwnSecondBid.Strain >= last) return false;
    if (f.OwnThirdBid.By != 'D' || StrainIsBlank(f.EnemyFirstBid) || !RhoIsPassedHand() || !IsConvOn("SupportDbF"))
        return false;
    SetSideAgreedSuit(last);
    f.BidKept(last);
    return true;
}

bool BalancedNotrumpWithCallFlag(Open3MidFrame& f)
{
    if (!f.CallFlag || AdjPts > 15 || f.OwnLastCall.Level != '3' || !IsBalanced()) return false;
    f.BidAt('1', 't');
    return true;
}

bool MinorMinimumPasses(Open3MidFrame& f)
{
    if (f.CallFlag || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || !MinorIsAgreed(f)) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain || AdjPts >= 16 || SideJumpBid())
        return false;
    return f.WantPass();
}

constexpr Row kReverseFollowUps[] = {GameOrSlamTryAfterReverse, LastSuitAfterSupportDouble, BalancedNotrumpWithCallFlag,
                                     MinorMinimumPasses};

} // namespace

bool Open3MidPartnerAndCompetitionRules(Open3MidFrame& f)
{
    for (const Row row : kPartnerAndCompetition)
        if (row(f)) return true;
    return false;
}

bool Open3MidThreeLevelInRange(const Open3MidFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    const bool lastInRange = last.Strain == 't' ? last.Level != '3' : IsSuitStrain(last.Strain) && last.Level == '3';
    const bool minorGame = ContractAt('5') && IsMinorStrain(ContractStrain());
    const bool fourLevelGame = ContractAt('4') && ContractStrain() >= 'h';
    return lastInRange && !minorGame && !fourLevelGame;
}

bool Open3MidReverseFollowUpRules(Open3MidFrame& f)
{
    for (const Row row : kReverseFollowUps)
        if (row(f)) return true;
    return false;
}

bool Open3MidSlamSequenceGoesOn(Open3MidFrame& f)
{
    if (IsBlankLetter(SideSlamStage())) return false;
    ContinueSlamConvEx(false, f.Decided);
    return true;
}

} // namespace kestrix::late_rounds
