// The fifth-call fallback's last run: continuations under a game force,
// two-over-one auctions with a repeated second strain, raises of the
// agreed strain, answers to partner's 1NT and 2NT rebids, and as the very
// last rule a competitive double.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "core/auction_position.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::late_rounds {

namespace {

using Row = FallbackRow;

bool Last2NT(const Round4FallbackFrame& f) { return CallIs(f.Last, '2', 't'); }

bool FirstMajorAgainUnderForce(Round4FallbackFrame& f)
{
    if (!f.SideFlag || !SideJB() || f.Last.Strain < 'h' || f.Last.Strain != f.First.Strain) return false;
    return BidAt(f, '1', f.First.Strain);
}

bool NotrumpUnderForce(Round4FallbackFrame& f)
{
    if (!f.SideFlag || IsGameReached() || !ContractUpTo('3') || !(StrainIsBlank(f.OppFirst) || StopsOppSuit(true))) return false;
    return BidAt(f, '1', 't');
}

bool RepeatedSecondStrainAfterTwoOverOne(Round4FallbackFrame& f)
{
    if (!SideTwoOverOne() || f.Third.Strain != f.Second.Strain || FirstRebid(f) || f.Last.Strain == f.Third.Strain) return false;
    if (TotalPts >= 13 && f.Last.Strain >= 'h') return BidAt(f, '4', f.Third.Strain);
    if (TotalPts >= 16 && f.Last.Strain <= 'd') return BidAt(f, '5', f.Third.Strain);
    return BidAt(f, '1', f.Third.Strain);
}

// Once entered, exactly one answer applies. Notrump over partner's 2NT in
// competition is made at once and ends the routine.
bool AgreedStrainWithValues(Round4FallbackFrame& f)
{
    if (TotalPts < 16 || Unagreed(f) || f.Second.Strain == 't') return false;
    if (ContractLevelChar() < '4') {
        if (HCP >= 20 && f.Agreed < 'h' && f.LongLen < 6 && Last2NT(f) && !HasVoid() && FirstUnshownSuitStopped() && OppsOvercalled()) {
            f.Strain = 't';
            f.Decided = true;
            MakeBid(f.Strain);
            f.Ended = true;
            return true;
        }
        if (AdjPts < 19 && Last2NT(f) && f.First.Strain < 'h' && f.First.Strain == f.Second.Strain && !SideJB() && IsConvOn("ACOLF"))
            return BidAt(f, '1', f.Agreed);
        return BidAt(f, '4', f.Agreed);
    }
    if (f.Agreed < 'h' && ContractAt('4') && PartnerHoldsContract() && f.Agreed == f.First.Strain && SideJB() && AdjPts >= 19)
        return BidAt(f, '1', f.Agreed);
    return ChoosePass(f);
}

bool RaiseWithFourBelowGame(Round4FallbackFrame& f)
{
    if (IsGameReached() || !Unagreed(f) || f.PartnerLen < 4) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return BidAt(f, '1', f.Last.Strain);
}

bool NotrumpAfterTwoOverOneWithShape(Round4FallbackFrame& f)
{
    if (IsGameReached() || !Unagreed(f) || !SideTwoOverOne() || f.Last.Strain != 't') return false;
    if (IsNot5422() && !(f.LongLen == 5 && SuitOfLength(1) == f.Second.Strain)) return false;
    return BidAt(f, '1', 't');
}

bool SecondMajorWithSupportForPartner(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || FirstRebid(f) || !Last2NT(f) || !IsMajorStrain(f.Second.Strain)) return false;
    const i32 partners = PartnerBidSuit();
    if (partners <= 0 || LengthOf(partners) < 3) return false;
    SetSideAgreedSuit(f.Second.Strain);
    return BidAt(f, '1', f.Second.Strain);
}

constexpr Row kForcingRows[] = {FirstMajorAgainUnderForce, NotrumpUnderForce, RepeatedSecondStrainAfterTwoOverOne,
                                AgreedStrainWithValues,    RaiseWithFourBelowGame, NotrumpAfterTwoOverOneWithShape,
                                SecondMajorWithSupportForPartner};
static_assert(std::size(kForcingRows) == 7);

// The side's forcing call is pending: one of these, then the cheapest level.
bool NotrumpOverTheirBid(Round4FallbackFrame& f)
{
    if (!Last2NT(f) || f.LongLen > 6 || StrainIsBlank(f.OppFirst) || !ContractUpTo('3')) return false;
    return BidAt(f, '1', 't');
}

bool NotrumpWithModestLongSuit(Round4FallbackFrame& f)
{
    if (!Last2NT(f) || f.LongLen < 5 || !FirstRebid(f) || HCP < 15 || !OppsSilent(f) || LongScore(f) >= 10 || HasVoid()) return false;
    return BidAt(f, '1', 't');
}

bool NotrumpWithMinorAfterTwoOverOne(Round4FallbackFrame& f)
{
    if (!Last2NT(f) || f.First.Strain >= 'h' || f.LongLen < 5 || f.LongLen >= 7 || f.LongSuit < 3 || FirstRebid(f)) return false;
    if (HCP < 14 || !OppsSilent(f) || HasVoid() || !SideTwoOverOne()) return false;
    return BidAt(f, '1', 't');
}

bool FirstSuitWithSixCards(Round4FallbackFrame& f)
{
    if (f.LongLen <= 5) return false;
    return BidAt(f, '1', f.First.Strain);
}

bool NotrumpBelowFour(Round4FallbackFrame& f)
{
    if (ContractLevelChar() >= '4') return false;
    return BidAt(f, '1', 't');
}

bool SecondSuitOverPartnersGame(Round4FallbackFrame& f)
{
    if (!ContractAt('4') || !PartnerHoldsContract() || ContractStrain() >= f.Second.Strain || f.Last.Level != '4') return false;
    if (f.Second.Strain == 't' || f.Second.Strain == f.Last.Strain) return false;
    const i32 held = LenInSideSecondBidSuit();
    if (held < 4 || held < f.PartnerLen) return false;
    SetSideAgreedSuit(f.Second.Strain);
    return BidAt(f, '1', f.Second.Strain);
}

constexpr Row kSideCallRows[] = {NotrumpOverTheirBid, NotrumpWithModestLongSuit, NotrumpWithMinorAfterTwoOverOne,
                                 FirstSuitWithSixCards, NotrumpBelowFour,       SecondSuitOverPartnersGame};
static_assert(std::size(kSideCallRows) == 6);

bool NotrumpWithLongMinor(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !Last2NT(f) || TotalPts < 15 || HasVoid() || f.LongLen < 5 || f.LongSuit < 3) return false;
    return BidStrain(f, 't');
}

bool NotrumpBalancedOverTwoNotrump(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !Last2NT(f)) return false;
    if (!((HCP >= 16 && !HasVoid() && f.LongLen == 0) || (HCP >= 14 && !IsNot4333() && PJS()))) return false;
    return BidStrain(f, 't');
}

bool FirstSuitWithVoidOverOneNotrump(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !CallIs(f.Last, '1', 't') || !HasVoid() || TopOfEqualLongSuits() == '0') return false;
    // With no first bid there is no suit: none held.
    if (f.First.Strain == 't' || LengthOf(SideFirstBidSuit()) < 6) return false;
    return BidStrain(f, f.First.Strain);
}

bool LongSuitWithVoidOverTwoNotrump(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !FirstRebid(f) || !Last2NT(f) || !HasVoid() || TopOfEqualLongSuits() != '0') return false;
    if (f.First.Strain == 't' || f.LongLen < 6 || LongScore(f) < 9 || !ContractUpTo('2') || PJS()) return false;
    return BidStrain(f, f.LongLetter);
}

bool NotrumpOverTakeoutDoubleWithStopper(Round4FallbackFrame& f)
{
    if (!OppMadeTakeoutDbl() || !Unagreed(f) || !LastRepeatsSecond(f) || f.Last.Level != '3' || HCP < 10 || HasVoid()) return false;
    if (f.LongLen >= 7 || f.Last.Strain >= 'h' || f.LongSuit < 3) return false;
    OppSecondBid(f.OppSecond);
    if (CallIsBlank(f.OppSecond) || !StopsOppSuit(true)) return false;
    return BidStrain(f, 't');
}

bool SecondSuitOppositeJumpShifter(Round4FallbackFrame& f)
{
    if (!(!Prefs.Advanced || !IsConvOn("Forcing1NTF")) || !OppsSilent(f) || f.PartnerLen >= 3 || !Unagreed(f)) return false;
    if (!LastRepeatsSecond(f) || f.Last.Level != '4' || HCP < 10 || HasVoid() || f.LongLen >= 7 || f.Last.Strain >= 'h') return false;
    if (f.First.By != BidLetter || f.Second.By != PartnerLetter() || !PJS() || IsGameReached()) return false;
    const WideChar second = SecondSuitChar();
    if (second == 'b' || second >= f.Last.Strain) return false;
    return BidStrain(f, second);
}

bool NotrumpOverTwoNotrumpWithoutIntervention(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || HCP < 14 || PartnerIsPassedHand() || Intervener != '0' || FirstRebid(f)) return false;
    if (!Last2NT(f) || HasVoid() || TopOfEqualLongSuits() >= 'h' || f.First.Strain == 't' || !ContractUpTo('2') || PJS()) return false;
    return BidStrain(f, 't');
}

bool SecondFiveCardMajorWithVoid(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || AdjPts < 19 || f.LongLen < 6 || f.LongSuit < 3 || RankAt(f.LongSuit, 3) < kTen) return false;
    if (!HasVoid() || SecondFiveCardSuit() < 'h' || PartnerIsPassedHand() || !CallIs(f.Last, '1', 't')) return false;
    return BidStrain(f, SecondFiveCardSuit());
}

constexpr Row kNotrumpRebidRows[] = {
    NotrumpWithLongMinor,             NotrumpBalancedOverTwoNotrump,    FirstSuitWithVoidOverOneNotrump,
    LongSuitWithVoidOverTwoNotrump,   NotrumpOverTakeoutDoubleWithStopper, SecondSuitOppositeJumpShifter,
    NotrumpOverTwoNotrumpWithoutIntervention, SecondFiveCardMajorWithVoid,
};
static_assert(std::size(kNotrumpRebidRows) == 8);

void TryCompetitiveDouble(Round4FallbackFrame& f)
{
    if (f.Decided) return;
    if (ContractDoubled() && ContractLevelChar() >= '4') {
        OppSecondBid(f.OppSecond);
        if (TotalPts < 16 || !CallIsBlank(f.OppSecond)) return;
    }
    if (f.First.By != BidLetter && ContractDoubled()) return;
    i32 result = 0;
    ConsiderCompetitiveDouble(result, f.Decided);
    if (!f.Decided) return;
    FinishCall();
    f.Ended = true;
}

} // namespace

void Round4FallbackClosingRun(Round4FallbackFrame& f)
{
    if (!f.Decided && TryFallbackRows(f, kForcingRows)) return;
    if (!f.Decided && Unagreed(f) && SideCallFlag() && !IsGameReached()) {
        TryFallbackRows(f, kSideCallRows);
        Auction.NewLevel = '1';
    }
    if (!f.Decided) TryFallbackRows(f, kNotrumpRebidRows);
    TryCompetitiveDouble(f);
}

} // namespace kestrix::late_rounds
