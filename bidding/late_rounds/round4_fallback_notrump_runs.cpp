// The fifth-call fallback's answers to partner's notrump: Gerber, a long
// suit or a pass over partner's 3NT, the pass at game when no game force is
// on, and the continuations over partner's notrump under a game force.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "bidding/slam/entries.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Row = FallbackRow;

bool Last3NT(const Round4FallbackFrame& f) { return CallIs(f.Last, '3', 't'); }
bool LongSuitKingAt(i32 slot, const Round4FallbackFrame& f) { return RankAt(f.LongSuit, slot) == kKing; }

bool NineThird(const Round4FallbackFrame& f) { return RankAt(f.LongSuit, 3) == kNine; }

bool GerberWithAcesAndLongSuit(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || !Last3NT(f) || f.Second.Level != '1' || f.Second.Strain >= 'h') return false;
    if (f.Third.Strain == 't' || f.Third.Level != '1' || AdjPts < 19 || f.LongLen < 6) return false;
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && (LongSuitKingAt(1, f) || LongSuitKingAt(2, f)));
    if (!aces || (HasVoid() && HCP < 19)) return false;
    SwitchSideToGerber();
    return BidAt(f, '4', 'c');
}

bool AcolMinimumPassesThreeNotrump(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || !Last3NT(f) || !FirstRebid(f) || AdjPts > 15 || f.LongLen >= 7) return false;
    if (f.LongSuit < 3 || !PJS() || HasVoid() || HasSingleton() || !IsConvOn("ACOLF")) return false;
    return ChoosePass(f);
}

bool LongSuitOverPartnersJumpShift(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || !Last3NT(f) || !FirstRebid(f) || AdjPts < 13 || f.LongLen < 6) return false;
    if (f.LongSuit == 3 || !PJS()) return false;
    if (f.LongSuit == 4 && !(HCP >= 15 || (HasVoid() && HCP >= 12))) return false;
    const bool acolOrNotrumpSecond = IsConvOn("ACOLF") != (f.Second.Strain == 't');
    if (!(acolOrNotrumpSecond || f.LongSuit < 3 || f.LongLen >= 7 || HasVoid() || HasSingleton())) return false;
    return BidStrain(f, f.First.Strain);
}

bool SolidMajorAfterJump(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || !Last3NT(f) || !FirstRebid(f) || AdjPts < 19 || f.LongLen < 7) return false;
    if (!LongSuitScoresTen(f, NineThird(f)) || f.LongSuit >= 3 || CountAces() < 2 || !SideJB() || SideTwoOverOne()) return false;
    return BidStrain(f, f.First.Strain);
}

bool AceAskInPartnersMajor(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || f.LastLen < 3 || RankAt(CurSuit, 1) < kQueen) return false;
    if (f.Last.Strain != f.Second.Strain || f.Last.Strain < 'h' || !OwnJS() || f.Last.Level != '4') return false;
    if (!CallIs(f.Third, '2', 't') || AdjPts < 19 || CountAces() < 2 || SideTwoOverOne() || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool FiveOfMinorOverTheirOvercall(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsOvercalled() || !Last3NT(f) || !FirstRebid(f) || AdjPts < 17 || f.LongLen < 7) return false;
    if (!LongSuitScoresTen(f, RankAt(f.LongSuit, 3) >= 7) || f.LongSuit < 3 || !SideJB() || SideTwoOverOne()) return false;
    // Their first bid in notrump names no suit: the hand holds none of it.
    if (CardsInSuit(OppFirstBidSuit()) > 1) return false;
    return BidAt(f, '5', f.First.Strain);
}

bool GerberOverPartnersJumpShift(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OppsSilent(f) || !PJS() || !Last3NT(f) || !FirstRebid(f) || AdjPts < 18 || f.LongLen < 6) return false;
    if (LongScore(f) < 10 || f.LongSuit < 3 || SideJB() || SideTwoOverOne() || CountAces() < 2) return false;
    if (!LongSuitKingAt(2, f)) return false;
    SwitchSideToGerber();
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool PassAtGameWithoutForce(Round4FallbackFrame& f)
{
    if (!IsGameReached() || f.SideFlag) return false;
    return ChoosePass(f);
}

constexpr Row kThreeNotrumpRows[] = {
    GerberWithAcesAndLongSuit,   AcolMinimumPassesThreeNotrump, LongSuitOverPartnersJumpShift,
    SolidMajorAfterJump,         AceAskInPartnersMajor,         FiveOfMinorOverTheirOvercall,
    GerberOverPartnersJumpShift, PassAtGameWithoutForce,
};
static_assert(std::size(kThreeNotrumpRows) == 8);

bool MajorTwoSuiterShowsThirdSuit(Round4FallbackFrame& f)
{
    if (!Last3NT(f) || !Unagreed(f) || !ContractUpTo('4') || !PJS() || !f.SideFlag || TwoSuiterLongSuit() < 'h') return false;
    return BidAt(f, '1', f.Third.Strain);
}

bool FourCardSupportForSecondMajor(Round4FallbackFrame& f)
{
    if (IsConvOn("SupportDbF") || !Unagreed(f) || !Last3NT(f) || f.Second.Strain < 'h' || LenInSideSecondBidSuit() < 4) return false;
    SetSideAgreedSuit(f.Second.Strain);
    return BidStrain(f, f.Second.Strain);
}

bool FiveOfMinorOverTakeoutDouble(Round4FallbackFrame& f)
{
    if (Unagreed(f) || !OppMadeTakeoutDbl() || !Last3NT(f) || FirstRebid(f) || AdjPts < 23 || f.LongLen < 6) return false;
    if (!LongSuitScoresTen(f, NineThird(f)) || f.LongSuit < 3 || SideAgreedSuitNum() != f.LongSuit || CountAces() < 2) return false;
    if (!OwnJS() || SideTwoOverOne()) return false;
    return BidAt(f, '5', f.First.Strain);
}

bool PassThreeNotrumpUnderForce(Round4FallbackFrame& f)
{
    if (!Last3NT(f) || !f.SideFlag) return false;
    return ChoosePass(f);
}

// Partner's notrump under a game force: exactly one answer applies. Over
// 4NT the hand answers the ace ask itself and the routine ends.
bool AnswerNotrumpUnderForce(Round4FallbackFrame& f)
{
    if (f.Last.Strain != 't' || !f.SideFlag || ContractLevelChar() >= '6') return false;
    if (OwnJS()) return ChoosePass(f);
    if (f.Last.Level == '4') {
        if (PartnerHoldsContract() && IsConvOn("ACOLF") && CallIs(f.Third, '2', 't') && IsBalanced())
            return HCP >= 17 ? BidAt(f, '6', 't') : ChoosePass(f);
        AnswerAceAsk();
        f.Strain = ContractStrain();
        f.Decided = true;
        f.Ended = true;
        return true;
    }
    if (ReverseMade && f.Agreed >= 'h' && ContractAt('2')) {
        MarkSideJumpBid();
        return BidAt(f, '4', f.Agreed);
    }
    if (ReverseMade && Unagreed(f) && ContractAt('2') && f.LongLen >= 6) return BidAt(f, '1', f.First.Strain);
    return BidAt(f, '1', 't');
}

constexpr Row kForcedNotrumpRows[] = {
    MajorTwoSuiterShowsThirdSuit, FourCardSupportForSecondMajor, FiveOfMinorOverTakeoutDouble,
    PassThreeNotrumpUnderForce,   AnswerNotrumpUnderForce,
};
static_assert(std::size(kForcedNotrumpRows) == 5);

} // namespace

void Round4FallbackNotrumpRuns(Round4FallbackFrame& f)
{
    if (!f.Decided) TryFallbackRows(f, kThreeNotrumpRows);
    if (!f.Decided) TryFallbackRows(f, kForcedNotrumpRows);
}

} // namespace kestrix::late_rounds
