// The late-round fallback when partner's last call repeats the side's
// third-bid strain: slam moves, the return to a first or second suit,
// notrump games and the hand-backs of weak hands; then the round-6 rule,
// tried whatever was decided before it.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "bidding/late_rounds/late_round_fallback_steps.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateRoundFallbackFrame>;

i32 Stoppers() { return CountStoppedSuits(false); }
bool KingInCurSuitTopTwo() { return RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 2) == kKing; }
// Three or more cards in partner's last suit.
bool ThreeInPartnersLastSuit() { return RankAt(PartnerLastCallSuit(), 3) != 0; }

void AceAskAgreeingLast(LateRoundFallbackFrame& f)
{
    AceAsk(f);
    SetSideAgreedSuit(f.Last.Strain);
}

bool SubDeciderOverSevenLevel(LateRoundFallbackFrame& f)
{
    if (f.Last.Level != '7') return false;
    LateRoundFallbackSubDecider(f);
    return true;
}

bool AceAskOverPartnersJumpShift(LateRoundFallbackFrame& f)
{
    if (f.Last.Strain == f.First.Strain || ContractLevelChar() > '4' || !PartnerJumpShifted() || AdjPts < 13) return false;
    if (f.Last.Strain == 't' || !ThreeInPartnersLastSuit()) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && KingInCurSuitTopTwo()))) return false;
    if (f.First.Strain != f.Second.Strain && f.LastLen < 4 && f.Last.Strain < 'h' && f.Agreed == 'b' && OppsOvercalled() &&
        f.Second.By == 'D' && NegDoubler == ' ' && f.SideFlag)
        return false;
    AceAskAgreeingLast(f);
    return true;
}

// Partner's first-bid suit again in a two-over-one auction with 20 or more.
bool StrongTwoOverOneRepeat(const LateRoundFallbackFrame& f)
{
    return f.Last.Strain == f.First.Strain && ContractLevelChar() <= '4' && f.Agreed == 'b' && AdjPts >= 20 &&
           SideTwoOverOne() && !AceAskUnsuitable();
}

bool SecondSuitWithLongMinor(LateRoundFallbackFrame& f)
{
    if (!StrongTwoOverOneRepeat(f) || f.First.Strain > 'd' || f.LongLen < 7 || !NamesABidStrain(f.Second.Strain)) return false;
    Choose(f, '1', f.Second.Strain);
    return true;
}

bool AceAskInTwoOverOne(LateRoundFallbackFrame& f)
{
    if (!StrongTwoOverOneRepeat(f)) return false;
    AceAskAgreeingLast(f);
    return true;
}

bool SecondSuitWithLongMajor(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || ContractLevelChar() > '4' || !Prefs.Advanced || f.First.Strain == f.Third.Strain) return false;
    if (f.First.Strain > 'd' || f.LongLen < 6 || f.LongSuit >= 3 || RankAt(f.LongSuit, 2) < kJack) return false;
    if (!NamesABidStrain(f.Second.Strain)) return false;
    Choose(f, '1', f.Second.Strain);
    return true;
}

bool AceAskWithMajorFitInTwoOverOne(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || !SideTwoOverOne() || !f.SideFlag || HCP < 17 || f.Last.Strain == f.Agreed) return false;
    if ((f.Last.Strain != 's' && f.Last.Strain != 'h') || f.Agreed < 'h' || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool NotrumpWithUnshownSuitStopped(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() > '3' || HCP < 12 || HCP >= 16 || f.LongLen >= 6 || f.Agreed != 'b') return false;
    if (f.First.Strain != f.Third.Strain || f.Second.Strain == f.Last.Strain || f.Second.Strain <= f.Third.Strain) return false;
    if (f.Second.Strain == 't' || f.LastLen != 0 || !FirstUnshownSuitStopped()) return false;
    ChooseStrain(f, 't');
    return true;
}

bool GameInPartnersMajor(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || TotalPts < 13 || (f.Last.Strain != 's' && f.Last.Strain != 'h')) return false;
    Choose(f, '4', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool AceAskAfterStrongTwo(LateRoundFallbackFrame& f)
{
    if (!SideOpenedStrongTwo() || AdjPts < 10 || ContractLevelChar() > '4' || AceAskUnsuitable()) return false;
    if (!(f.LastLen >= 3 || (f.LastLen == 2 && RankAt(CurSuit, 1) >= kJack))) return false;
    AceAskAgreeingLast(f);
    return true;
}

// Partner's first suit again opposite a minimum: 3NT with the suits
// stopped, five of a minor over their bidding, else the sub-decider.
bool MinimumOverFirstSuitRepeat(LateRoundFallbackFrame& f)
{
    if (f.Last.Strain != f.First.Strain || SideJumpBid() || TotalPts > 13) return false;
    if (TotalPts >= 12 && Stoppers() >= 3 && ContractLevelChar() <= '3' && f.LongLen <= 6 && f.Last.Strain <= 'd') {
        Choose(f, '3', 't');
    } else if (AdjPts >= 15 && Stoppers() >= 2 && !CallIsBlank(f.OppFirst) && ContractLevelChar() == '3' && f.LongLen <= 6 &&
               f.Last.Strain <= 'd' && f.LastLen > 0) {
        Choose(f, '5', f.Last.Strain);
        SetSideAgreedSuit(f.Last.Strain);
        MarkSideJumpBid();
    } else {
        LateRoundFallbackSubDecider(f);
    }
    return true;
}

bool GameInFirstMajor(LateRoundFallbackFrame& f)
{
    if (!Prefs.Advanced || f.Agreed != 'b' || f.First.Strain < 'h' || CardOfCall(f.First, 2) < kTen) return false;
    if (CountAces() < 1 && RankAt(CurSuit, 3) != 0) return false;
    if (f.Last.Strain >= 'h' && f.LastLen >= 2 && f.Third.Strain == f.First.Strain && f.Third.Level == '3' &&
        PartnerHoldsContract())
        return false;
    Choose(f, '4', f.First.Strain);
    if (BidLetter != f.First.By) SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool FourthSuitWithTwoSuiter(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() > '3' || TwoSuiterLongSuit() == '0' || f.Agreed != 'b' || f.Second.Strain == f.Last.Strain) return false;
    if (f.FourthStrain == f.Last.Strain) return false;
    // A blank fourth-bid cell names no call: the rule acts only on a strain.
    if (!NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, '1', f.FourthStrain);
    return true;
}

bool AceAskOverPartnersNotrump(LateRoundFallbackFrame& f)
{
    if (f.Last.Strain != 't' || AdjPts < 19 || f.LongLen < 6 || RankAt(f.LongSuit, 1) < kKing) return false;
    if (RankAt(f.LongSuit, 2) < kJack || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool AgreedSuitWithoutStopper(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || f.Agreed == 'b' || f.Last.Strain == f.Agreed || f.First.Strain == f.Last.Strain) return false;
    if (OppLastSuit() == ' ' || HasFirmStopper(false)) return false;
    Choose(f, '1', f.Agreed);
    return true;
}

bool FourthSuitOverTwoNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || !CallIs(f.Last, '2', 't') || f.Agreed != 'b' || AdjPts < 10) return false;
    if (TopOfEqualLongSuits() != f.Second.Strain || f.FourthStrain == f.Second.Strain || f.FourthStrain < 'h') return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, '1', f.FourthStrain);
    return true;
}

bool WeakHandWithPartnersMinor(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || f.Last.Strain >= 'h' || TotalPts >= 13 || f.Second.Strain == f.Last.Strain) return false;
    if (f.FourthStrain == f.Last.Strain || !(HCP >= 6 || f.Agreed == 'b') || f.First.Strain == f.Third.Strain) return false;
    if (f.First.Strain == 't' || f.LastLen < 3 || CardOfCall(f.First, 2) != 0) return false;
    NoCall(f);
    return true;
}

bool WeakHandOverTwoNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || f.Agreed != 'b' || !CallIs(f.Last, '2', 't') || HCP >= 12) return false;
    if (f.Second.Strain == f.FourthStrain || f.First.Strain == 't' || HasVoid()) return false;
    NoCall(f);
    return true;
}

bool AceAskInPartnersMinor(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || f.LastLen < 3 || f.Last.Strain != f.First.Strain || f.Last.Strain >= 'h') return false;
    if (AdjPts < 19 || f.Agreed != 'b' || HasVoid()) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && KingInCurSuitTopTwo()))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    AceAsk(f);
    return true;
}

bool RaisePartnersMajorWithMinor(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || f.Last.Strain < 'h' || f.LastLen < 3 || f.Last.Strain == f.First.Strain) return false;
    if (f.Agreed != 'b' || HCP < 10 || f.Second.Strain == f.FourthStrain || f.Second.Strain == 't') return false;
    if (f.FourthStrain == 't' || f.LongSuit < 3 || f.LongLen >= 7) return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (ContractLevelChar() == '2') {
        Choose(f, '4', f.Last.Strain);
        MarkSideJumpBid();
    } else {
        ChooseStrain(f, f.Last.Strain);
    }
    return true;
}

// The two stopper tests of the notrump game, each only where it applies.
bool NotrumpStoppersHold(const LateRoundFallbackFrame& f)
{
    if (f.Last.Strain == f.First.Strain && f.First.Strain != 't' && f.Agreed == 'b' && f.LastLen > 0 &&
        SideSecondBidNow().Strain != SideFourthBidNow().Strain && !FirstUnshownSuitStopped())
        return false;
    if (f.Last.Strain == 't' && f.Last.Strain != f.First.Strain && f.Agreed == 'b' && HCP < 10 && !OtherTwoSuitsStopped())
        return false;
    return true;
}

bool NotrumpGame(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '4') return false;
    if (!(f.Last.Strain == 't' || (f.Second.Strain != f.Last.Strain && f.FourthStrain != f.Last.Strain))) return false;
    if (!(HCP >= 6 || f.Agreed == 'b') || CallIs(CurrentContract(), '3', 't') || !NotrumpStoppersHold(f)) return false;
    Choose(f, ContractLevelChar() <= '2' ? '3' : '1', 't');
    return true;
}

bool SlamInPartnersSuitOverJumpShift(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '5' || f.LastLen < 3 || f.Last.Strain == f.First.Strain || f.Agreed != 'b' || HCP < 13) return false;
    if (f.Second.Strain == f.FourthStrain || f.Second.Strain == 't' || f.FourthStrain == 't' || !PartnerJumpShifted()) return false;
    if (CountAces() < 1) return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (!HasVoid()) {
        AceAsk(f);
    } else {
        Choose(f, '6', f.Last.Strain);
        MarkSideJumpBid();
    }
    return true;
}

bool LongMajorOverPartnersMinor(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || ContractLevelChar() >= '5' || TotalPts < 13 || f.LongLen < 7 || f.LongSuit >= 3) return false;
    if (f.LastLen >= 3 || f.Last.Strain >= 'h' || LongSuitScore(f.LongLen) < 10) return false;
    ChooseStrain(f, f.LongLetter);
    SetSideAgreedSuit(f.LongLetter);
    return true;
}

bool FiveInPartnersSuit(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() >= '5' || f.Last.Strain == 't' || TotalPts < 13) return false;
    if (ContractStrain() == f.Agreed && IsGameReached()) return false;
    if (f.LastLen > 0 && LenInSideFirstBidSuit() >= f.LastLen && f.Last.Strain < 'h' && f.First.Strain >= 'h') return false;
    if (f.Last.Strain >= 'h' && f.LastLen >= 2 && f.Third.Strain == f.First.Strain && f.Third.Level == '3' &&
        PartnerHoldsContract())
        return false;
    if (!NamesABidStrain(f.Last.Strain)) return false;
    Choose(f, '5', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

constexpr Rule kRepeatChain[] = {
    SubDeciderOverSevenLevel,   AceAskOverPartnersJumpShift,  SecondSuitWithLongMinor,
    AceAskInTwoOverOne,         SecondSuitWithLongMajor,      AceAskWithMajorFitInTwoOverOne,
    NotrumpWithUnshownSuitStopped, GameInPartnersMajor,       AceAskAfterStrongTwo,
    MinimumOverFirstSuitRepeat, GameInFirstMajor,             FourthSuitWithTwoSuiter,
    AceAskOverPartnersNotrump,  AgreedSuitWithoutStopper,     FourthSuitOverTwoNotrump,
    WeakHandWithPartnersMinor,  WeakHandOverTwoNotrump,       AceAskInPartnersMinor,
    RaisePartnersMajorWithMinor, NotrumpGame,                 SlamInPartnersSuitOverJumpShift,
    LongMajorOverPartnersMinor, FiveInPartnersSuit,
};
static_assert(std::size(kRepeatChain) == 23);

} // namespace

void LateRoundFallbackRepeatChain(LateRoundFallbackFrame& f)
{
    for (const Rule rule : kRepeatChain)
        if (rule(f)) return;
}

// At round six, opposite partner's fourth-suit repeat with a fit: game or
// slam in partner's strain, overwriting what an earlier rule chose.
void LateRoundFallbackRoundSixRule(LateRoundFallbackFrame& f)
{
    if (!Prefs.Advanced || AdjPts < 16 || f.Agreed != 'b' || f.Last.Strain == 't' || f.Last.Strain != f.FourthStrain) return;
    if (f.Second.Strain == f.FourthStrain || SideRound() != 6 || RankAt(PartnerLastCallSuit(), 3) == 0) return;
    if (!NamesABidStrain(f.Last.Strain)) return;
    const WideChar strain = f.Last.Strain;
    f.Decided = true;
    if (AdjPts >= 22) {
        Choose(f, '6', strain);
    } else if (ContractLevelChar() == '3' && AdjPts >= 18 && FourthSuitBidder == PartnerLetter() &&
               (HasVoid() || (HasSingleton() && (AdjPts >= 21 || !HasSingletonKQJ())))) {
        Choose(f, '1', strain);
    } else if (AdjPts >= 19 && strain <= 'd') {
        Choose(f, '5', strain);
    } else if (ContractLevelChar() >= '4' && f.First.Strain == 't' && OppsOvercalled()) {
        NoCall(f);
        return;
    } else {
        Choose(f, '4', strain);
    }
    SetSideAgreedSuit(strain);
}

} // namespace kestrix::late_rounds
