// The round-four continuation after this seat's jump shift, first half:
// the slam moves with a minor agreed over partner's notrump response, the
// major and notrump placements with a minor agreed, the ace ask and the
// placements once partner returned to the first suit, the passes over
// partner's notrump with nothing agreed, and the control bid with support
// for partner's major.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool BackToFirstSuit(const F& f) { return f.Last.Strain == f.First.Strain; }
// Three aces, or two with diamonds the agreed suit (or the first suit).
bool AcesForMinorSlam(WideChar strain) { return CountAces() >= 3 || (CountAces() == 2 && strain == 'd'); }
// Three aces, or two unless the first suit is clubs.
bool AcesUnlessClubs(const F& f) { return CountAces() >= 3 || (CountAces() == 2 && f.First.Strain != 'c'); }
// The cue bid that shows an ace; with none to show, the fallback strain.
WideChar AceCueOr(WideChar fallback)
{
    const WideChar cue = AceControlCueBid();
    return IsSuitStrain(cue) ? cue : fallback;
}

// ---- Slam moves with a minor agreed over partner's notrump response ----

bool MinorSlamMoveGuard(const F& f)
{
    return f.JumpShifted && f.Second.Strain == 't' && AdjPts >= 22 && BelowGame() && NoSlamStep();
}

bool MinorSlamWithVoid(F& f)
{
    if (!MinorSlamMoveGuard(f) || !IsMinorStrain(f.Agreed) || !CallIs(f.Last, '4', f.Agreed)) return false;
    if (!HasVoid() || !IsConvOn("ACOLF")) return false;
    return f.BidAt('6', f.Agreed);
}

bool MinorAceAskWithSingleton(F& f)
{
    if (!MinorSlamMoveGuard(f) || !IsMinorStrain(f.Agreed) || !AcesForMinorSlam(f.Agreed)) return false;
    if (!HasSingleton() || AceAskUnsuitable()) return false;
    return f.ScratchAceAsk();
}

// An ace cue bid with a void; the agreed suit when there is no ace to show.
bool MinorCueWithVoid(F& f)
{
    if (!MinorSlamMoveGuard(f) || !Prefs.Advanced || f.Agreed != f.Last.Strain || f.Agreed > 'd') return false;
    if (!IsOneNotrump(f.Second) || !HasVoid() || CountAces() < 2) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return IsSuitStrain(f.Agreed) && f.BidKept(f.Agreed);
    MarkSideCueBid();
    return f.BidKept(cue);
}

bool MinorGameAdvanced(F& f)
{
    if (!MinorSlamMoveGuard(f) || !Prefs.Advanced || !IsMinorStrain(f.Agreed)) return false;
    return f.BidAt('5', f.Agreed);
}

// ---- Major and notrump placements with a minor agreed ----

bool MinorAgreedBackToFirst(const F& f)
{
    return f.JumpShifted && IsMinorStrain(f.Agreed) && BackToFirstSuit(f);
}

bool SpadesAfterHeartsResponse(F& f)
{
    if (!MinorAgreedBackToFirst(f) || !ContractAtMost('3') || f.First.Strain == 's' || f.Third.Strain == 's') return false;
    if (TotalPts < 19 || f.Second.Strain != 'h' || f.SecondLen != 3 || !IsMinorStrain(f.Last.Strain)) return false;
    if (SpadeLen < 4 || RankAt(kSpades, 1) < kQueen) return false;
    return f.BidAt('1', 's');
}

bool GameInResponderMajor(F& f)
{
    if (!MinorAgreedBackToFirst(f) || !BelowGame() || TotalPts >= 21 || f.Third.Strain != 't') return false;
    if (!IsMajorStrain(f.Second.Strain) || f.SecondLen != 3 || !IsMinorStrain(f.Last.Strain)) return false;
    if (IsConvOn("NwMinorF")) return false;
    f.DecideAt('4', f.Second.Strain);
    SetSideAgreedSuit(f.Second.Strain);
    return true;
}

bool PreferenceToResponderMajor(F& f)
{
    if (!MinorAgreedBackToFirst(f) || !ContractAt('3') || f.LastLen >= 5 || f.Third.Strain != 't') return false;
    if (AdjPts < 18 || OppsHaveBid(f) || !FirstUnshownSuitStopped()) return false;
    if (!IsMajorStrain(f.Second.Strain) || f.Second.Level != '1' || f.First.Strain > 'd' || !IsBalanced()) return false;
    if (f.SecondLen < 3 || CardOfStrain(f.Second.Strain, 2) < kJack) return false;
    f.BidKept(f.Second.Strain);
    SetSideAgreedSuit(f.Second.Strain);
    return true;
}

bool NotrumpWithBalancedHand(F& f)
{
    if (!MinorAgreedBackToFirst(f) || !ContractAtMost('3')) return false;
    const bool afterNotrumpRebid = f.Third.Strain == 't' && TotalPts < 21;
    const bool unopposedStopped = !OppsHaveBid(f) && TotalPts < 26 && FirstUnshownSuitStopped();
    if (!afterNotrumpRebid && !unopposedStopped) return false;
    const bool minorOneLevelResponse = f.Second.Strain <= 'd' && f.First.Strain <= 'd' && f.Second.Level == '1';
    if (minorOneLevelResponse && !IsConvOn("VelInvMinorR")) return false;
    if (!IsBalanced()) return false;
    return f.DecideAt('1', 't');
}

// Left open: two aces are held, so the cue bid is expected to find one;
// when it finds none the agreed suit is bid at the cheapest level, as the
// cue-bid rules with a void do.
bool AceCueWithVoid(F& f)
{
    if (!f.JumpShifted || !ContractAtMost('3') || !HasVoid() || CountAces() != 2 || NothingAgreed(f)) return false;
    if (!BackToFirstSuit(f) || AceControlCueBid() == f.Third.Strain) return false;
    SetSideCallFlag();
    MarkSideCueBid();
    return f.DecideAt('1', AceCueOr(f.Agreed));
}

bool AgreedWithSingletonAndWeakSideSuit(F& f)
{
    if (!f.JumpShifted || f.SideCue || AdjPts >= 26 || !IsOneNotrump(f.Second) || f.First.Level != '1') return false;
    if (!ContractBelow('4') || NothingAgreed(f) || f.LongLen != 0 || !BackToFirstSuit(f)) return false;
    if (HasVoid() || !HasSingleton()) return false;
    const WideChar other = OtherFiveCardSuit();
    if (!IsSuitStrain(other) || CardOfStrain(other, 1) >= kKing) return false;
    return f.BidKept(f.Agreed);
}

// ---- The ace ask after partner returned to the first suit ----

bool AceAskAfterReturn(F& f)
{
    if (!f.JumpShifted || f.SideCue || NothingAgreed(f) || !BackToFirstSuit(f)) return false;
    const bool values = AdjPts >= 22 || (IsBetween(AdjPts, 19, 21) && f.Second.Level == '2' && f.First.Level == '1');
    if (!values) return false;
    const bool blackwood = IsConvOn("BlackWoodF");
    if (!ContractBelow('4') && !(ContractAt('4') && blackwood && !HasVoid())) return false;
    if (CardOfStrain(f.First.Strain, 3) != kQueen && f.LongLen < 6) return false;
    if (!HasSingleton() && !(HasVoid() && !blackwood)) return false;
    if (CallIs(f.Second, '2', f.First.Strain)) return false;
    return f.DecidingAceAsk();
}

// ---- Partner back in the first suit, game values short ----

bool ShortOfGameBackInFirst(const F& f)
{
    return f.JumpShifted && !f.SideCue && TotalPts < 21 && !NothingAgreed(f) && BackToFirstSuit(f);
}

bool PassOverTheirNotrumpRunout(F& f)
{
    if (!ShortOfGameBackInFirst(f) || !OppsOvercalled() || ContractBelow('4') || !IsOneNotrump(f.OppFirst)) return false;
    if (!LhoIsPassedHand() || OppSecondBidNow().Level < '3') return false;
    return f.Pass();
}

// The placement's first steps, up to the cue bid below the agreed minor.
bool PlaceInFirstSuitEarlySteps(F& f)
{
    const bool minorRaisedTwice = f.Agreed == f.Second.Strain && f.Second.Strain == f.First.Strain;
    const WideChar ag = f.Agreed;
    if (minorRaisedTwice && IsMinorStrain(ag) && f.Second.Level == '2' && CallIs(f.Third, '3', 't') &&
        IsConvOn("VelInvMinorR")) {
        const i32 aces = CountAces();
        if (aces >= 3 || (aces == 2 && ag == 'd') || (aces == 2 && ag == 'c' && CurSuitRank(1) != kAce)) {
            const WideChar cue = AceCueOr(ag);
            MarkSideCueBid();
            return f.DecideKept(cue);
        }
    }
    if (minorRaisedTwice && AdjPts < 26 && !(BelowGame() && IsMinorStrain(ag))) {
        const bool theirSuitBelow = f.OppFirst.Level != '2' && ag >= f.OppFirst.Strain;
        if (AdjPts < 22 || !OppsOvercalled() || theirSuitBelow) return f.Pass();
    }
    if (NoShortSuit() && !BelowGame()) return f.Pass();
    if (AdjPts < 22 && ContractAt('5') && PartnerHoldsContract()) return f.Pass();
    if (ag >= 'h' && f.First.Strain <= 'd' && BelowGame()) return f.BidKept(ag);
    if (ag == f.Last.Strain && ContractAtMost('3') && IsMinorStrain(ag) && AceControlCueBid() > ag) {
        const WideChar cue = AceCueOr(ag);
        MarkSideCueBid();
        return f.DecideKept(cue);
    }
    return false;
}

// The first suit at the cheapest level, or a pass of partner's game with
// a minimum.
bool FirstSuitOrPassOfGame(F& f)
{
    if (f.Agreed == f.Last.Strain && !ContractBelow('4') && TotalPts < 16 && !BelowGame()) return f.Pass();
    return f.DecideAt('1', f.First.Strain);
}

// Over the opponents' bidding, with partner's response in another suit:
// the grand or small slam in the first suit by the adjusted points.
bool SlamInFirstSuitOverThem(F& f)
{
    if (AdjPts >= 25) return f.DecideAt('7', f.First.Strain);
    if (AdjPts < 22) return FirstSuitOrPassOfGame(f);
    const WideChar rebid = f.Third.Strain;
    const bool rebidSuitApart = rebid != 't' && rebid != f.Agreed && rebid != f.First.Strain;
    const bool weakRebidSuit = CardOfStrain(rebid, 2) < kJack || HasSingletonKQJ();
    if (AdjPts == 22 && rebidSuitApart && IsOneNotrump(f.Second) && weakRebidSuit) return FirstSuitOrPassOfGame(f);
    return f.DecideAt('6', f.First.Strain);
}

bool SingletonAceAsk(const F& f)
{
    if (!HasSingleton() || !(AdjPts >= 20 || (AdjPts >= 18 && !HasSingletonKQJ()))) return false;
    return AcesUnlessClubs(f) && !PartnerIsPassedHand() && !AceAskUnsuitable();
}

bool TwoSingletonsAceAsk(const F& f)
{
    if (!IsMinorStrain(f.Agreed) || !TwoOrMoreSingletons() || AdjPts < 21 || HasSingletonKQJ()) return false;
    return AcesUnlessClubs(f) && f.LongLen >= 7 && !AceAskUnsuitable();
}

// A control cue bid with a void over partner's 1NT response; without one to
// show the first suit follows at the cheapest level.
bool VoidCueOverNotrumpResponse(F& f)
{
    if (AdjPts < 22 || f.Agreed != f.Last.Strain || !IsOneNotrump(f.Second) || !ContractAtMost('3')) return false;
    if (!HasVoid() || CountAces() < 2 || ChooseCueBid(false, false) == '0') return false;
    const WideChar cue = ChooseCueBid(true, true);
    if (!IsSuitStrain(cue)) return false;
    MarkSideCueBid();
    return f.DecideKept(cue);
}

// Always ends in a call or a pass.
bool PlaceInFirstSuit(F& f)
{
    if (!ShortOfGameBackInFirst(f)) return false;
    if (PlaceInFirstSuitEarlySteps(f)) return true;
    if (f.First.Strain != f.Second.Strain && OppsHaveBid(f)) return SlamInFirstSuitOverThem(f);
    if (SingletonAceAsk(f) || TwoSingletonsAceAsk(f)) return f.DecidingAceAsk();
    if (VoidCueOverNotrumpResponse(f)) return true;
    return f.DecideAt('1', f.First.Strain);
}

bool PreferenceToResponderSuit(F& f)
{
    if (!f.JumpShifted || IsConvOn("Jacoby2NT") || f.SideCue || f.Last.Strain == 't' || TotalPts >= 21) return false;
    const WideChar second = f.Second.Strain;
    // A second bid that names no strain (the opponents' cell) gives nothing
    // to bid.
    if (!NamesABidStrain(second) || f.First.Strain == second || f.Third.Strain == second) return false;
    if (NothingAgreed(f) || f.LastLen > f.SecondLen) return false;
    if (second == 't' && !ContractAtMost('3') && ContractDoubled() && OppPenaltyDoubled()) return false;
    f.DecideAt('1', second);
    SetSideAgreedSuit(second);
    return true;
}

// Partner's jump shift and a game doubled by the opponents: pass it.
bool PassOfDoubledGameAfterPartnersJumpShift(F& f)
{
    if (!PartnerJumpShifted() || BelowGame() || LastDoubler == '0' || IsPartnerLetter(LastDoubler)) return false;
    return f.Pass();
}

// ---- No agreed suit, partner in notrump ----

bool NothingAgreedShortOfGame(const F& f) { return f.JumpShifted && TotalPts < 21 && NothingAgreed(f); }

bool PassOfPartnersNotrump(F& f)
{
    if (!NothingAgreedShortOfGame(f) || f.Last.Strain != 't') return false;
    if (f.Last.Level < '6' && !(IsBalanced() && IsNot5422())) return false;
    if (CallIs(f.Last, '4', 't') && BlackwoodAsker == 'b' && f.Third.Strain == 't' && IsBalanced()) return false;
    return f.Pass();
}

bool PassOfThreeNotrumpAfterMinors(F& f)
{
    if (!NothingAgreedShortOfGame(f) || PartnerIsPassedHand() || f.First.Strain > 'd' || f.Second.Strain > 'd') return false;
    if (!CallIs(f.Last, '3', 't')) return false;
    return f.Pass();
}

// The first singleton is in partner's suit: notrump. With no singleton
// there is no such suit (the picker's 'b' is not partner's pass).
bool NotrumpWithSingletonInPartnersSuit(F& f)
{
    if (!NothingAgreedShortOfGame(f) || f.SideCue) return false;
    if (!ContractBelow('3') && !(ContractAt('3') && ContractStrain() != 't')) return false;
    if (f.First.Strain > 'd' || f.Third.Strain > 'd' || PartnerIsPassedHand()) return false;
    const WideChar singleton = FirstSingletonStrain();
    if (!IsSuitStrain(singleton) || singleton != f.Last.Strain) return false;
    return f.DecideAt('1', 't');
}

// ---- Support for partner's major with controls ----

// Left open: three aces are held, so the cue bid is expected to find one;
// when it finds none partner's major is bid at the cheapest level.
bool ControlBidWithMajorSupport(F& f)
{
    if (!f.JumpShifted || f.LastLen < 4 || !ContractAtMost('3') || f.Second.Strain == f.Last.Strain) return false;
    if (CountAces() < 3 || CountKings() < 2 || f.Last.Strain < 'h' || !NothingAgreed(f) || PartnerIsPassedHand()) return false;
    if (!IsTwoNotrump(f.Third) || f.First.Strain > 'd' || !IsMajorStrain(f.Second.Strain)) return false;
    if (RankAt(kClubs, 1) != kAce && RankAt(kDiamonds, 1) != kAce) return false;
    SetSideAgreedSuit(f.Last.Strain);
    const WideChar cue = AceCueOr(f.Last.Strain);
    MarkSideCueBid();
    return f.DecideAt('1', cue);
}

} // namespace

void Round4ContinuationJumpShiftRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        MinorSlamWithVoid,
        MinorAceAskWithSingleton,
        MinorCueWithVoid,
        MinorGameAdvanced,
        SpadesAfterHeartsResponse,
        GameInResponderMajor,
        PreferenceToResponderMajor,
        NotrumpWithBalancedHand,
        AceCueWithVoid,
        AgreedWithSingletonAndWeakSideSuit,
        AceAskAfterReturn,
        PassOverTheirNotrumpRunout,
        PlaceInFirstSuit,
        PreferenceToResponderSuit,
        PassOfDoubledGameAfterPartnersJumpShift,
        PassOfPartnersNotrump,
        PassOfThreeNotrumpAfterMinors,
        NotrumpWithSingletonInPartnersSuit,
        ControlBidWithMajorSupport,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
