// The fifth-call fallback's short runs: support of partner's second major,
// continuations when partner repeats one of the side's strains, the weak
// club Stayman raise, partner's spades after all four suits, and the pass
// over partner's notrump response with no unbid four-card suit above it.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "bidding/late_rounds/unbid_four_card_suit.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::late_rounds {

namespace {

using Row = FallbackRow;

bool FirstIsLast(const Round4FallbackFrame& f) { return f.First.Strain == f.Last.Strain; }
bool OpenedBySelf(const Round4FallbackFrame& f) { return f.First.By == BidLetter; }
bool PartnersSecondBid(const Round4FallbackFrame& f) { return f.Second.By != f.First.By; }
bool MinorAgreed(const Round4FallbackFrame& f) { return IsMinorStrain(f.Agreed); }

// Run 9: the agreed first suit repeated by partner, and a second major
// held three times.
bool SupportSecondMajor(Round4FallbackFrame& f)
{
    if (SideDblF || f.First.Level == ' ' || f.Agreed != f.First.Strain || f.Agreed != f.Last.Strain) return false;
    if (f.Agreed == f.Second.Strain || !IsMajorStrain(f.Second.Strain) || !SideJB() || LenInSideSecondBidSuit() < 3) return false;
    return BidAt(f, '1', f.Second.Strain);
}

// Run 10.
bool SlamWithVoidOppositeJumpShifter(Round4FallbackFrame& f)
{
    if (!PJS() || AdjPts < 13 || f.PartnerLen < 2 || !HasVoid()) return false;
    return BidAt(f, '6', f.Last.Strain);
}

bool PassWithNothingInFirstSuit(Round4FallbackFrame& f)
{
    if (!FirstIsLast(f) || AdjPts >= 6 || f.Second.By != f.First.By) return false;
    return ChoosePass(f);
}

bool PassPassedPartnersMajorPreference(Round4FallbackFrame& f)
{
    if (!IsMajorStrain(f.Last.Strain) || f.Agreed < 'h' || f.SideFlag || ContractLevelChar() >= '4') return false;
    if (f.Agreed == f.Second.Strain || f.Last.Strain != f.Third.Strain || !PartnerIsPassedHand() || !OpenedBySelf(f)) return false;
    if (AdjPts >= 15 || PJS() || SideJB()) return false;
    return ChoosePass(f);
}

bool NotrumpWithSingletonAllStopped(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || !IsMajorStrain(f.Last.Strain) || f.PartnerLen != 1 || HasVoid() || f.Last.Strain != f.Second.Strain) return false;
    if (!SideJB() || HCP >= 13 || !OpenedBySelf(f) || !StopsOppSuit(true) || CountStoppedSuits(true) != 3) return false;
    return BidStrain(f, 't');
}

bool PassPartnersSpadesAtTwo(Round4FallbackFrame& f)
{
    if (!ContractAt('2') || f.Last.Strain != 's' || f.Third.Strain != 's' || f.PartnerLen >= 5 || HCP >= 13) return false;
    if (f.Second.Level != '1') return false;
    return ChoosePass(f);
}

bool ThreeOfPartnersMajorOrNotrump(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || f.PartnerLen < 1 || !(IsMajorStrain(f.Last.Strain) || f.Last.Strain == 't')) return false;
    if (ContractLevelChar() >= '2' && f.PartnerLen < 6 && AdjPts < 19 && CallIs(f.Second, '1', 't')) return false;
    return BidAt(f, '3', f.Last.Strain);
}

bool NotrumpOverTheirSecondSuit(Round4FallbackFrame& f)
{
    const WideChar theirLast = OppLastSuit();
    if (theirLast == ' ' || theirLast == f.OppFirst.Strain || !IsEnemyConvOn("int_OvercallF") || !ContractAt('3')) return false;
    if (!IsMajorStrain(f.OppFirst.Strain) || !Unagreed(f) || HCP <= 13 || !FirstIsLast(f) || f.First.Strain >= 'h') return false;
    if (f.LongLen >= 5 || f.Second.Strain >= 'h' || !OpenedBySelf(f) || f.Last.Level != '3' || !IsBalanced()) return false;
    if (!StopsOppSuit(true) || !(HasFirmStopper(true) || HasFirmStopper(false))) return false;
    return BidStrain(f, 't');
}

bool PassInCompetitionWithMinimum(Round4FallbackFrame& f)
{
    if (OppLastSuit() == ' ' || TotalPts >= 16 || !FirstIsLast(f)) return false;
    return ChoosePass(f);
}

// The weak jump rebidder's two calls share their conditions up to the long
// suit; three notrump needs an opponent's bid stopped.
bool WeakJumpRebidderInCompetition(Round4FallbackFrame& f)
{
    if (HCP >= 12 || f.PartnerLen >= 2 || !Unagreed(f) || f.SideFlag || ContractLevelChar() >= '4') return false;
    if (f.FourthStrain != f.Second.Strain || !OpenedBySelf(f) || !SideJB() || f.Last.Strain >= 'h' || f.LongLen >= 6) return false;
    if (!CallIsBlank(f.OppFirst) && StopsOppSuit(true)) return BidAt(f, '3', 't');
    return ChoosePass(f);
}

bool LongFirstSuitVoidInPartners(Round4FallbackFrame& f)
{
    if (!IsSuit(f.PSuit) || f.PartnerLen != 0 || f.LongLen < 6 || ContractLevelChar() >= '4') return false;
    if (f.First.Strain == f.Second.Strain || f.Second.Strain == 't' || f.FourthStrain != f.Last.Strain) return false;
    if (f.LongLen < 8 && f.LongSuit >= 3 && f.Last.Strain >= 'h' && f.Last.Level == '3' && f.Last.Strain == f.Second.Strain &&
        AdjPts < 16)
        return false;
    return BidStrain(f, f.First.Strain);
}

// What the rules after partner's repeat of our minor at two share.
bool MinorRepeatAtTwoShared(const Round4FallbackFrame& f)
{
    return FirstIsLast(f) && AdjPts < 19 && f.First.Strain != f.Second.Strain && f.Second.Strain != 't' &&
           f.Last.Strain == f.FourthStrain && !CallIs(f.Third, '1', 't') && OppsSilent(f) && ContractAt('2') && MinorAgreed(f) &&
           !f.SideFlag && PartnersSecondBid(f);
}

bool PassPassedPartnersMinorPreference(Round4FallbackFrame& f)
{
    if (!MinorRepeatAtTwoShared(f) || !PartnerIsPassedHand()) return false;
    return ChoosePass(f);
}

bool NotrumpOverTheirLaterSuit(Round4FallbackFrame& f)
{
    if (HCP < 9 || !ContractAt('3') || OpenedBySelf(f) || f.LongLen >= 6 || !PartnerHoldsContract()) return false;
    if (f.FourthStrain == f.Second.Strain || f.First.Strain == f.Second.Strain || f.OppFirst.Level != '2') return false;
    OppSecondBid(f.OppSecond);
    if (!CallIsBlank(f.OppSecond) || f.Last.Strain >= 'h' || HasVoid()) return false;
    const WideChar theirLast = OppLastSuit();
    if (theirLast == ' ' || theirLast <= f.Last.Strain || !Unagreed(f) || !PartnersSecondBid(f) || !HasFirmStopper(true)) return false;
    return BidStrain(f, 't');
}

bool NotrumpBalancedAfterTwoLevelResponse(Round4FallbackFrame& f)
{
    if (!ContractAt('3') || f.Second.Level != '2' || !OppsSilent(f) || f.Last.Strain != f.Second.Strain) return false;
    if (!IsBetween(HCP, 12, 18) || !IsBalanced() || f.Last.Strain >= 'h' || !FirstUnshownSuitStopped()) return false;
    return BidStrain(f, 't');
}

bool PassMinorPreferenceWithoutStopper(Round4FallbackFrame& f)
{
    if (!MinorRepeatAtTwoShared(f) || f.Second.Level != '1' || HCP >= 14 || FirstUnshownSuitStopped()) return false;
    return ChoosePass(f);
}

bool NotrumpAfterClubStayman(Round4FallbackFrame& f)
{
    if (!ContractAt('2') || !CallIs(f.Last, '2', 't') || !OppsSilent(f) || f.First.Strain != 't' || !OpenedBySelf(f)) return false;
    if (!StaymanClubsF || HasVoid()) return false;
    return BidStrain(f, 't');
}

// Partner's preference to our minor at two.
bool MinorPreferenceAtTwo(Round4FallbackFrame& f)
{
    if (!ContractAt('2') || f.Agreed != f.Last.Strain || f.Last.Strain >= 'h' || f.Last.Level != '2' || !OppsSilent(f)) return false;
    if (!FirstIsLast(f) || !OpenedBySelf(f) || f.PartnerLen >= 6 || AdjPts >= 19) return false;
    if (IsMajorStrain(f.Second.Strain)) return ChoosePass(f);
    if (f.Second.Strain != 't') return false;
    if (AdjPts < 16) return ChoosePass(f);
    return BidStrain(f, f.Last.Strain);
}

bool PassPreferenceOverOneNotrump(Round4FallbackFrame& f)
{
    if (ContractLevelChar() >= '4' || !CallIs(f.Second, '1', 't') || f.SideFlag || !OppsSilent(f) || !FirstIsLast(f)) return false;
    if (!OpenedBySelf(f) || f.PartnerLen >= 6 || AdjPts >= 19) return false;
    return ChoosePass(f);
}

bool GameInPartnersRepeat(Round4FallbackFrame& f)
{
    if (ContractLevelChar() >= '4') return false;
    return BidAt(f, '4', f.Last.Strain);
}

constexpr Row kOwnStrainRows[] = {
    SlamWithVoidOppositeJumpShifter,     PassWithNothingInFirstSuit,       PassPassedPartnersMajorPreference,
    NotrumpWithSingletonAllStopped,      PassPartnersSpadesAtTwo,          ThreeOfPartnersMajorOrNotrump,
    NotrumpOverTheirSecondSuit,          PassInCompetitionWithMinimum,     WeakJumpRebidderInCompetition,
    LongFirstSuitVoidInPartners,         PassPassedPartnersMinorPreference, NotrumpOverTheirLaterSuit,
    NotrumpBalancedAfterTwoLevelResponse, PassMinorPreferenceWithoutStopper, NotrumpAfterClubStayman,
    MinorPreferenceAtTwo,                PassPreferenceOverOneNotrump,     GameInPartnersRepeat,
};
static_assert(std::size(kOwnStrainRows) == 18);

void OwnStrainRun(Round4FallbackFrame& f)
{
    if (f.Decided || IsGameReached() || SideDblF || f.First.Level == ' ') return;
    if (f.Last.Strain != f.Third.Strain && f.Last.Strain != f.Second.Strain && !FirstIsLast(f)) return;
    TryFallbackRows(f, kOwnStrainRows);
    if (f.Strain == f.Last.Strain) SetSideAgreedSuit(f.Strain);
}

// Run 11: partner's suit after the weak club Stayman.
bool RaiseAfterWeakClubStayman(Round4FallbackFrame& f)
{
    if (!StaymanClubsF || !(f.PartnerLen >= 4 || (f.PartnerLen == 3 && RankAt(f.PSuit, 1) >= kJack))) return false;
    return BidAt(f, '1', f.Last.Strain);
}

// Run 12: partner's spades once the side has shown all four suits.
bool AllFourSuitsShown() { return SideShownSuits[0] && SideShownSuits[1] && SideShownSuits[2] && SideShownSuits[3]; }

void SpadesAfterFourSuits(Round4FallbackFrame& f)
{
    if (f.Decided || !Unagreed(f) || !ContractUpTo('4') || f.First.Strain == f.Third.Strain || !StrainIsBlank(f.OppFirst)) return;
    if (f.Last.Strain != 's' || AdjPts < 13 || !AllFourSuitsShown()) return;
    const bool quiet = OppsSilent(f);
    const bool shortInSecond = f.Last.Strain != f.Second.Strain && f.Second.Strain != 't';
    if (!Prefs.Advanced && ContractAt('1') && f.PartnerLen < 4 && IsClubDiamondHeartSequence()) {
        BidStrain(f, f.LongLen >= 5 ? 'c' : 't');
    } else if (AdjPts >= 16 && SideTwoOverOne() && f.PartnerLen < 4 && f.First.Strain >= 'h' && f.Last.Strain > f.Third.Strain &&
               quiet && !OwnJS() && !SideJB() && ContractUpTo('3') && TopOfEqualLongSuits() != '0' && !IsConvOn("Forcing1NTF")) {
        BidStrain(f, f.Third.Strain);
    } else if (ContractAt('2') && f.PartnerLen < 3 && quiet && shortInSecond && !HasVoid() && HCP >= 16 &&
               LenInSideSecondBidSuit() < 3) {
        MarkJumpShift('t');
        BidAt(f, '3', 't');
    } else if (ContractAt('1') && f.PartnerLen < 3 && quiet && shortInSecond && !HasVoid() && HCP < 15 &&
               LenInSideSecondBidSuit() < 3 && f.LongLen >= 6) {
        BidStrain(f, f.LongLetter);
    } else if (TotalPts >= 19 && ContractAt('1') && quiet && f.PartnerLen < 4 && f.Last.Strain != f.Second.Strain &&
               LenInSideSecondBidSuit() < 3 && IsSixFour()) {
        MarkSideJumpBid();
        BidAt(f, '3', f.First.Strain);
    } else if (ContractAt('3') && f.PartnerLen < 3 && quiet && shortInSecond && !HasVoid() && HCP >= 16 &&
               LenInSideSecondBidSuit() < 4) {
        BidStrain(f, 't');
    } else if (TotalPts >= 16 && ContractUpTo('2')) {
        MarkSideJumpBid();
        SetSideAgreedSuit('s');
        BidAt(f, CallIs(CurrentContract(), '2', 's') ? '4' : '3', 's');
    } else {
        SetSideAgreedSuit('s');
        BidAt(f, '1', 's');
    }
}

// Run 13: a minimum over partner's 1NT response passes when its unbid
// four-card suit ranks below partner's last strain (no such suit counts as
// below).
bool PassWithoutHigherUnbidSuit(Round4FallbackFrame& f)
{
    if (TotalPts >= 16 || !CallIs(f.Second, '1', 't') || !Unagreed(f) || UnbidFourCardSuit() >= f.Last.Strain) return false;
    return ChoosePass(f);
}

} // namespace

void Round4FallbackShortRuns(Round4FallbackFrame& f)
{
    if (!f.Decided) SupportSecondMajor(f);
    OwnStrainRun(f);
    if (!f.Decided) RaiseAfterWeakClubStayman(f);
    SpadesAfterFourSuits(f);
    if (!f.Decided) PassWithoutHigherUnbidSuit(f);
}

} // namespace kestrix::late_rounds
