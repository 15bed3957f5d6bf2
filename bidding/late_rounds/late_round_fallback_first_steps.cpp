// The later rounds' fallback, first steps: the weak club Stayman rule, the
// first run (game in the agreed major, notrump or the long suits below
// game, the hand-over to the sub-decider) and, once game is reached, the
// chain of slam tries, ace asks and hand-backs.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateRoundFallbackFrame>;

bool OwnJS() { return HasJumpShifted(); }
bool SideJB() { return SideJumpBid(); }
bool FifthMatchesFourth(const LateRoundFallbackFrame& f) { return f.Fifth.Strain == f.FourthStrain; }
// Runs the sub-decider; a hand-back ends the routine without a call.
void SubDecide(LateRoundFallbackFrame& f)
{
    LateRoundFallbackSubDecider(f);
}

// ---- The weak Stayman answer in clubs.

void WeakClubStayman(LateRoundFallbackFrame& f)
{
    if (!StaymanClubsF) return;
    if (TotalPts >= 13) Auction.NewLevel = '5';
    f.Strain = f.Last.Strain;
    f.Decided = true;
}

// ---- The first run, each rule while nothing is decided.

bool GameInAgreedMajor(LateRoundFallbackFrame& f)
{
    if (IsGameReached() || ContractLevelChar() > '4' || !FifthMatchesFourth(f) || TotalPts < 9) return false;
    if (f.Agreed != f.Second.Strain || f.Agreed != f.FourthStrain || f.Third.Strain >= f.First.Strain) return false;
    if (f.Third.Strain >= 'h' || f.Agreed < 'h') return false;
    Choose(f, '4', f.Agreed);
    LevelFixedF = true;
    return true;
}

bool NotrumpWithTheirSuitAsLong(LateRoundFallbackFrame& f)
{
    if (IsGameReached() || f.OppFirst.Strain != TopOfEqualLongSuits() || !IsMinorStrain(f.Agreed)) return false;
    Choose(f, '3', 't');
    LevelFixedF = true;
    return true;
}

bool GameInThirdBidMajor(LateRoundFallbackFrame& f)
{
    if (IsGameReached() || AdjPts < 16 || TopOfEqualLongSuits() != 's' || f.First.Strain != 'c' || f.Agreed != 'c') return false;
    if (f.Third.Strain == 'c' || f.Last.Strain != 'c' || f.LastLen >= 6 || f.Third.Strain != f.Fifth.Strain) return false;
    const i32 third = LetterToSuit(f.Third.Strain);
    if (!IsMajorStrain(f.Third.Strain) || RankAt(third, 3) < kFour || RankAt(third, 1) < kQueen || !IsConvOn("ACOLF")) return false;
    Choose(f, '4', f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    if (f.Fifth.Level == '2') MarkSideJumpBid();
    return true;
}

bool AgreedSuitWithTwoLongSuits(LateRoundFallbackFrame& f)
{
    const WideChar topEqual = TopOfEqualLongSuits();
    if (IsGameReached() || AdjPts < 13 || topEqual == '0' || f.Agreed == 'b') return false;
    if (f.Agreed >= 'h' && !(topEqual >= 'h' || HCP >= 6 || HasVoid())) return false;
    if (f.Third.Strain == f.First.Strain && f.Third.Strain != f.Last.Strain && f.LastLen < 6 && HCP < 6 &&
        LenInSideFirstBidSuit() < 2 && f.Agreed == f.Last.Strain && !HasVoid())
        return false;
    if (AdjPts >= 18 && f.Agreed < 'h' && ContractLevelChar() < '4') {
        Choose(f, '5', f.Agreed);
        if (f.Agreed == f.Last.Strain) MarkSideJumpBid();
    } else {
        f.Strain = f.Agreed;
        f.Decided = true;
    }
    LevelFixedF = true;
    return true;
}

bool LongMinorAfterFourLevelRaise(LateRoundFallbackFrame& f)
{
    if (!FifthMatchesFourth(f) || !IsMinorStrain(f.Agreed) || f.LongLen < 7 || CurSuit != f.LongSuit) return false;
    if (f.Last.Strain != f.Agreed || f.Last.Level != '4' || f.Second.Strain == f.Agreed || f.Third.Strain != f.Agreed) return false;
    if (f.First.Strain == f.Agreed || f.First.Level != '1' || AdjPts < 15 || OwnJS() || SideJB()) return false;
    Choose(f, '1', f.Agreed);
    LevelFixedF = true;
    return true;
}

bool SubDeciderBelowFourthBid(LateRoundFallbackFrame& f)
{
    if (!FifthMatchesFourth(f) || OwnJS() || SideJB()) return false;
    SubDecide(f);
    return f.Decided || f.HandBack;
}

// A cue bid after the seat's own jump shift. Without a suit to cue-bid
// the rule does not apply.
bool CueBidAfterOwnJumpShift(LateRoundFallbackFrame& f)
{
    if (!OwnJS() || SideRound() > 4 || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    SetSideCallFlag();
    Choose(f, IsMajorStrain(f.Agreed) && cue == f.Agreed ? '5' : '1', cue);
    MarkSideCueBid();
    return true;
}

constexpr Rule kFirstRun[] = {
    GameInAgreedMajor,      NotrumpWithTheirSuitAsLong,   GameInThirdBidMajor,     AgreedSuitWithTwoLongSuits,
    LongMinorAfterFourLevelRaise, SubDeciderBelowFourthBid, CueBidAfterOwnJumpShift,
};

// ---- The game-reached chain; the first rule whose conditions hold
// acts and the chain ends.

bool GrandSlamJumpHand(const LateRoundFallbackFrame& f)
{
    return MadeByPartner(f.First) && f.Agreed != 'b' && AdjPts >= 23 && HasVoid() &&
           ((HasSingleton() && !HasSingletonKQJ()) || TwoOrMoreVoids()) && CountAces() >= 2 &&
           RankAt(SideAgreedSuitNum(), 3) == kQueen;
}

bool EightCardSuitSlamTry(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '6' || f.FourthStrain != f.Second.Strain || f.First.Strain == f.Third.Strain) return false;
    if (f.LongLen < 8 || HasWeakDoubletonInUnbidSuit() || CountAces() < 1 || (SideTwoOverOne() && AdjPts < 18)) return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, GrandSlamJumpHand(f) ? '7' : '1', f.FourthStrain);
    return true;
}

bool JumpShifterWithVoid(LateRoundFallbackFrame& f)
{
    if (!FifthMatchesFourth(f) || f.Third.Strain != 't' || !OwnJS() || !HasVoid()) return false;
    if (ContractLevelChar() >= '6' && ContractStrain() == f.Agreed) return false;
    if (ContractStrain() == f.Agreed && PartnerIsPassedHand() && OppsOvercalled() && f.OppFirst.Level == '2' &&
        IsEnemyConvOn("int_OvercallF"))
        return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, '1', f.FourthStrain);
    return true;
}

bool RepeatedLongSuit(LateRoundFallbackFrame& f)
{
    if (FifthMatchesFourth(f) || f.LongLen < 7 || f.Fifth.Strain != f.First.Strain || f.First.Strain != f.Third.Strain) return false;
    if (f.FourthStrain != f.Second.Strain || NegDoubler == PartnerLetter()) return false;
    if (SideJB() || OwnJS()) {
        SubDecide(f);
    } else if (f.LongSuit != 0 && RankAt(f.LongSuit, 2) >= kJack) {
        bool preempted = false;
        PreemptiveBid(false, f.Strain, f.Decided, preempted);
    }
    return true;
}

bool HandBackAfterThreeNotrump(LateRoundFallbackFrame& f)
{
    if (!CallIs(f.Fifth, '3', 't') || f.LongLen > 6 || HCP >= 13 || f.Agreed != 'b' || f.First.Strain > 'd') return false;
    if (f.Third.Strain != f.First.Strain || LenInSideFirstBidSuit() >= 3) return false;
    f.Decided = true;
    f.HandBack = true;
    return true;
}

bool MajorAfterJumpShiftAndThreeNotrump(LateRoundFallbackFrame& f)
{
    if (!CallIs(f.Fifth, '3', 't') || ContractLevelChar() >= '6' || f.LongLen < 6 || !IsMajorSuit(f.LongSuit)) return false;
    if (TotalPts < 12 || f.Agreed != 'b' || !OwnJS() || f.Second.Level != '1' || IsSixFour()) return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, '1', f.FourthStrain);
    return true;
}

bool PartnersMajorAtFive(LateRoundFallbackFrame& f)
{
    if (Prefs.Basic || !IsMajorStrain(f.Last.Strain) || TotalPts < 12 || !OwnJS()) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (!CallIs(fourth, '3', 't') || f.Last.Level != '5' || f.Agreed != 'b' || SideSlamStage() != ' ') return false;
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool SlamTryAfterJumpAgreement(const LateRoundFallbackFrame& f)
{
    return !Prefs.Basic && f.First.Strain != f.Third.Strain && f.First.Strain != f.Agreed && f.Second.Strain == f.Agreed &&
           SideJB() && AdjPts >= 19 && MadeByPartner(f.First) && PartnerHoldsContract() && SideRound() == 5;
}

bool AceAskWithThreeAces(LateRoundFallbackFrame& f)
{
    if (f.Agreed < 'h' || !SlamTryAfterJumpAgreement(f) || CountAces() < 3 || AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool AceAskOrCueBidWithTwoAces(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || !SlamTryAfterJumpAgreement(f) || CountAces() < 2 || ContractLevelChar() > '4') return false;
    if (f.Agreed >= 'h') {
        StartAceAsk(f.Decided, f.Strain);
        return true;
    }
    // Without a suit to cue-bid the rule does not apply.
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    SetSideCallFlag();
    Choose(f, '1', cue);
    MarkSideCueBid();
    return true;
}

bool GerberOverPartnersThreeNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || !PartnerHoldsContract() || f.Last.Strain != 't' || !PartnerJumpShifted()) return false;
    if (f.Third.Strain != 't' || f.Second.Strain == f.First.Strain || TotalPts < 13 || f.Agreed != 'b') return false;
    if (f.First.Strain > 'd' || !MadeByPartner(f.First) || f.LongLen > 6 || IsMajorSuit(f.LongSuit)) return false;
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

bool GameReachedSubDecider(LateRoundFallbackFrame& f)
{
    SubDecide(f);
    return true;
}

constexpr Rule kGameReachedChain[] = {
    EightCardSuitSlamTry, JumpShifterWithVoid,        RepeatedLongSuit,          HandBackAfterThreeNotrump,
    MajorAfterJumpShiftAndThreeNotrump, PartnersMajorAtFive, AceAskWithThreeAces, AceAskOrCueBidWithTwoAces,
    GerberOverPartnersThreeNotrump, GameReachedSubDecider,
};

} // namespace

void LateRoundFallbackFirstSteps(LateRoundFallbackFrame& f)
{
    OppFirstBid(f.OppFirst);
    WeakClubStayman(f);
    for (const Rule rule : kFirstRun) {
        if (f.Decided) break;
        rule(f);
        if (f.HandBack || f.Ended) return;
    }
    if (f.Decided || !IsGameReached()) return;
    for (const Rule rule : kGameReachedChain)
        if (rule(f)) break;
}

} // namespace kestrix::late_rounds
