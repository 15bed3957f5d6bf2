// The fifth-call fallback's answers to partner's suit: after a jump shift
// or a two-over-one, and when partner's last call is in the strain of the
// side's second bid (or its third under a game force). From here on the
// examined suit is partner's last-call suit.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::late_rounds {

namespace {

using Row = FallbackRow;

bool FourthRepeatsSecond(const Round4FallbackFrame& f) { return f.FourthStrain == f.Second.Strain; }
bool SecondIsOneNotrump(const Round4FallbackFrame& f) { return CallIs(f.Second, '1', 't'); }

bool AgreeLast(Round4FallbackFrame& f)
{
    SetSideAgreedSuit(f.Last.Strain);
    return BidStrain(f, f.Last.Strain);
}

bool PassTwoOverOneMinimum(Round4FallbackFrame& f)
{
    if (!SideTwoOverOne() || !LastRepeatsSecond(f) || TotalPts > 15 || !(!f.SideFlag || IsGameReached())) return false;
    return ChoosePass(f);
}

bool LongFirstSuitUnderForce(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || f.LongLen < 6 || f.Third.Strain == 't' || !LastRepeatsSecond(f) || FirstRebid(f) || !f.SideFlag) return false;
    if (!(ContractLevelChar() < '4' || (ContractAt('4') && f.First.Strain < f.Last.Strain)) || TotalPts < 16) return false;
    // With no third bid there is no suit to count: none held.
    if (LengthOfStrain(f.Third.Strain) > 4) return false;
    return BidStrain(f, f.First.Strain);
}

bool SupportJumpShifterOverOneNotrump(Round4FallbackFrame& f)
{
    if (!PJS() || !Unagreed(f) || TotalPts < 16 || !SecondIsOneNotrump(f)) return false;
    if (!(f.PartnerLen >= 3 || (f.PartnerLen == 2 && f.Last.Strain >= 'h'))) return false;
    return AgreeLast(f);
}

// The unbid suit it picks stays chosen (strain and level) when a later
// condition fails.
bool NotrumpOppositePassedJumpShifter(Round4FallbackFrame& f)
{
    if (f.PartnerLen >= 3 || !PJS() || !Unagreed(f) || TotalPts < 16 || HCP >= 18 || !ContractAt('3')) return false;
    if (ContractStrain() == 't' || f.Third.Strain == f.First.Strain || !SecondIsOneNotrump(f) || !PartnerIsPassedHand()) return false;
    if (!PickUnbidSuit(f.First.Strain, f.Strain) || f.Strain >= 'h' || HasVoid() || f.LongLen >= 6) return false;
    return BidStrain(f, 't');
}

bool NotrumpShortInJumpShiftersSuit(Round4FallbackFrame& f)
{
    if (!PJS() || !Unagreed(f) || f.Third.Strain == 't' || LastRepeatsSecond(f) || FirstRebid(f) || f.FourthStrain == 't') return false;
    if (FourthRepeatsSecond(f) || !ContractUpTo('3') || ContractStrain() == 't' || HCP < 13 || !OppsSilent(f)) return false;
    if (HasVoid() || f.PartnerLen >= 3) return false;
    return BidStrain(f, 't');
}

bool HonourDoubletonForJumpShiftersMajor(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || f.Last.Strain < 'h' || TotalPts >= 19 || f.Second.Level != '1') return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || !ContractAt('3') || ContractStrain() == 't') return false;
    if (f.PartnerLen != 2 || PartnerCard(f, 2) < kQueen || !PJS()) return false;
    return AgreeLast(f);
}

bool NewSuitOppositeJumpShifter(Round4FallbackFrame& f)
{
    if (!PJS() || !Unagreed(f) || TotalPts < 16) return false;
    if (!PickUnbidSuit(f.First.Strain, f.Strain)) return false;
    f.Decided = true;
    return true;
}

bool SupportMajorAfterFourthSuit(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || f.FirstLen >= 7 || !NoSideJumps() || !FourthRepeatsSecond(f) || f.Second.Level < '2') return false;
    if (f.Last.Level < '3' || (f.Last.Strain != 'h' && f.Last.Strain != 's') || !FirstRebid(f) || f.PartnerLen < 2) return false;
    if (AdjPts < 15) return false;
    return AgreeLast(f);
}

bool AcolSupportAtFourLevel(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !NoSideJumps() || !FourthRepeatsSecond(f) || f.Second.Strain >= 'h') return false;
    SideFourthBid(f.Fourth);
    if (f.Fourth.Level != '4' || !FirstRebid(f) || f.First.Strain >= 'h' || f.First.By != BidLetter || AdjPts >= 16) return false;
    if (f.PartnerLen < 2 || !IsConvOn("ACOLF")) return false;
    return AgreeLast(f);
}

bool PassMinimumRebidder(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !NoSideJumps() || !FourthRepeatsSecond(f) || !FirstRebid(f) || TotalPts >= 16) return false;
    const bool gameWorthySuit = f.FirstLen >= 7 &&
                                (ContractLevelChar() < '4' || (ContractAt('4') && f.LongLetter > ContractStrain())) &&
                                LongScore(f) >= 10 && AdjPts >= 18;
    const bool forcedDiamondFit = SideTwoOverOne() && f.SideFlag && f.Last.Strain == 'd' && f.PartnerLen >= 3 &&
                                  LastRepeatsSecond(f) && HCP < 16;
    if (gameWorthySuit || forcedDiamondFit) return false;
    return ChoosePass(f);
}

constexpr Row kJumpShiftRows[] = {
    PassTwoOverOneMinimum,          LongFirstSuitUnderForce,          SupportJumpShifterOverOneNotrump,
    NotrumpOppositePassedJumpShifter, NotrumpShortInJumpShiftersSuit, HonourDoubletonForJumpShiftersMajor,
    NewSuitOppositeJumpShifter,     SupportMajorAfterFourthSuit,      AcolSupportAtFourLevel,
    PassMinimumRebidder,
};
static_assert(std::size(kJumpShiftRows) == 10);

// Run 8: partner's second strain (or third under a force).
bool PassedPartnerShared(const Round4FallbackFrame& f)
{
    return f.FirstLen <= 7 && PartnerIsPassedHand() && Unagreed(f) && NoSideJumps() && FourthRepeatsSecond(f) && FirstRebid(f) &&
           f.PartnerLen < 2;
}

bool NotrumpOppositePassedPartner(Round4FallbackFrame& f)
{
    if (!PassedPartnerShared(f) || !ContractUpTo('3') || HCP < 16 || !OppsOvercalled() || HasVoid()) return false;
    if (f.OppFirst.Level > '2' || OppAgreedSuit() != 'b' || !StopsOppSuit(true)) return false;
    return BidStrain(f, 't');
}

bool PassOppositePassedPartner(Round4FallbackFrame& f)
{
    if (!PassedPartnerShared(f) || TotalPts >= 19) return false;
    return ChoosePass(f);
}

// Seven or more cards in the first suit: an ace ask, a pass or the suit.
bool SevenCardFirstSuit(Round4FallbackFrame& f)
{
    if (f.FirstLen < 7) return false;
    Auction.NewLevel = '1';
    if (LongScore(f) >= 10 && f.Second.Level == '3' && AdjPts >= 18 && OppsOvercalled() && CardsInSuit(OppFirstBidSuit()) <= 1 &&
        !HasSingletonKQJ() && TwoOrMoreSingletons() && !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.Last.Strain);
        StartAceAsk(f.Decided, f.Strain);
        return true;
    }
    if (LongScore(f) < 11 && FourthRepeatsSecond(f) && OppsSilent(f) && f.Second.Level == '1' && f.First.Strain < 'h' &&
        f.Last.Strain >= 'h' && f.Third.Level < '3' && SideJB() && TotalPts <= 16)
        return ChoosePass(f);
    return BidAt(f, '1', f.First.Strain);
}

bool PassAtGameInPartnersMajor(Round4FallbackFrame& f)
{
    if (!IsGameReached()) return false;
    return ChoosePass(f);
}

bool JumpToThreeNotrumpWithMinorSuit(Round4FallbackFrame& f)
{
    if (f.PartnerLen != 2 || PartnerCard(f, 1) >= kJack || ContractLevelChar() >= '3' || !LastRepeatsSecond(f)) return false;
    if (HasShortSuit() || !OppsSilent(f) || !IsBetween(HCP, 13, 15) || f.LongSuit < 3 || RankAt(f.LongSuit, 4) != kJack) return false;
    if (f.LongLen >= 7 || !FirstUnshownSuitStopped() || !FirstRebid(f)) return false;
    MarkJumpShift('t');
    return BidAt(f, '3', 't');
}

bool GameInPartnersMajorWithSupport(Round4FallbackFrame& f)
{
    if (!(f.PartnerLen >= 3 || (f.PartnerLen == 2 && (PartnerCard(f, 1) >= kJack || LastRepeatsSecond(f))))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return BidAt(f, '4', f.Last.Strain);
}

bool GameInMajorWithVoidAndStoppers(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SideJB() || !ContractAt('3') || !LastRepeatsSecond(f) || f.LongLen >= 6 || f.PartnerLen >= 2) return false;
    if (!(f.LongSuit == 0 || f.LongSuit >= 3) || f.Stoppers < 3 || !FirstUnshownSuitStopped() || !HasVoid()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return BidAt(f, '4', f.Last.Strain);
}

bool NotrumpShortWithStoppers(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SideJB() || !ContractUpTo('3') || f.LongLen >= 6 || f.PartnerLen >= 2 || f.Stoppers < 3) return false;
    if (!FirstUnshownSuitStopped()) return false;
    return BidAt(f, '1', 't');
}

bool NotrumpWithLongSuitStopped(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !SideJB() || !ContractUpTo('3') || f.LongLen > 6 || !LastRepeatsSecond(f) || !FirstRebid(f)) return false;
    if (f.PartnerLen >= 2 || f.LongSuit <= 0 || !HasStopper(f.LongSuit) || !OtherTwoSuitsStopped() || HasVoid()) return false;
    return BidAt(f, '1', 't');
}

bool AdvancedPassWithMinorMinimum(Round4FallbackFrame& f)
{
    if (!Prefs.Advanced || !Unagreed(f) || HCP >= 14 || !SideJB() || !ContractAt('3') || f.LongLen > 6) return false;
    if (!LastRepeatsSecond(f) || !FirstRebid(f) || f.PartnerLen > 1 || f.LongSuit < 3) return false;
    return ChoosePass(f);
}

bool NotrumpWithVoidInPartnersMajor(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !OwnJS() || HCP < 19 || !ContractAt('3') || f.LongLen >= 6 || f.PartnerLen != 0 || f.Stoppers != 3) return false;
    if (!LastRepeatsSecond(f) || !FirstUnshownSuitStopped() || SuitOfLength(0) != f.Last.Strain) return false;
    return BidStrain(f, 't');
}

bool PassLowWithMinorAfterFourthSuit(Round4FallbackFrame& f)
{
    if (!ContractUpTo('2') || HCP >= 15 || HasVoid() || !OppsSilent(f) || f.LongSuit < 3 || !FourthRepeatsSecond(f)) return false;
    f.Strain = f.First.Strain;
    return ChoosePass(f);
}

bool FirstMinorAgain(Round4FallbackFrame& f)
{
    if (f.First.Strain >= 'h') return false;
    return BidStrain(f, f.First.Strain);
}

bool MajorSlamTryUnderForce(Round4FallbackFrame& f)
{
    if (f.First.Strain < 'h' || !f.SideFlag || !SideTwoOverOne()) return false;
    const bool values = AdjPts >= 19 || (AdjPts >= 16 && HasVoid()) || (AdjPts >= 16 && HasSingleton() && !HasSingletonKQJ());
    if (!values || !ContractAt('3') || ContractStrain() >= f.First.Strain) return false;
    SetGameLevel(true);
    return BidAt(f, '1', f.First.Strain);
}

bool GameInFirstMajor(Round4FallbackFrame& f)
{
    if (f.First.Strain < 'h') return false;
    SetGameLevel(true);
    if (ContractAt('3') && ContractStrain() < f.First.Strain) MarkJumpShift(f.First.Strain);
    return BidStrain(f, f.First.Strain);
}

constexpr Row kPartnersMajorRows[] = {
    PassAtGameInPartnersMajor,       JumpToThreeNotrumpWithMinorSuit, GameInPartnersMajorWithSupport,
    GameInMajorWithVoidAndStoppers,  NotrumpShortWithStoppers,        NotrumpWithLongSuitStopped,
    AdvancedPassWithMinorMinimum,    NotrumpWithVoidInPartnersMajor,
};
static_assert(std::size(kPartnersMajorRows) == 8);

// The closing rows over partner's major: the side's own suit, agreed when
// partner's major is the first suit.
constexpr Row kOwnSuitRows[] = {PassLowWithMinorAfterFourthSuit, FirstMinorAgain, MajorSlamTryUnderForce, GameInFirstMajor};
static_assert(std::size(kOwnSuitRows) == 4);

bool ThreeNotrumpOverPartnersNotrump(Round4FallbackFrame& f)
{
    if (f.Last.Strain != 't') return false;
    return BidAt(f, '3', 't');
}

bool NotrumpWithOtherSuitsStopped(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || f.First.Strain >= 'h' || !ContractAt('3') || !LastRepeatsSecond(f) || HCP < 13) return false;
    if (HasShortSuit() || !OtherTwoSuitsStopped() || !SideJB()) return false;
    return BidStrain(f, 't');
}

bool RaisePartnersMinorInCompetition(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !ContractAt('4') || !OppsOvercalled() || f.Second.Level != '2' || !LastRepeatsSecond(f)) return false;
    if (AdjPts < 15 || f.PartnerLen < 2 || PartnerCard(f, 2) < kJack || !SideJB()) return false;
    return AgreeLast(f);
}

bool NotrumpWithMajorStopped(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || ContractLevelChar() >= '4' || !LastRepeatsSecond(f) || HCP < 16) return false;
    if (f.First.Strain >= 'h' || f.LongSuit < 3 || f.PartnerLen > 2 || !SideJB()) return false;
    if (!(HasStopper(kSpades) || HasStopper(kHearts)) || HasVoid()) return false;
    return BidStrain(f, 't');
}

bool PassWithoutForceOverMinor(Round4FallbackFrame& f)
{
    if (f.SideFlag) return false;
    return ChoosePass(f);
}

constexpr Row kPartnersOtherStrainRows[] = {
    ThreeNotrumpOverPartnersNotrump, NotrumpWithOtherSuitsStopped, RaisePartnersMinorInCompetition,
    NotrumpWithMajorStopped,         PassWithoutForceOverMinor,
};
static_assert(std::size(kPartnersOtherStrainRows) == 5);

void PartnersSecondStrainRun(Round4FallbackFrame& f)
{
    if (f.Decided || StaymanClubsF || !ContractUpTo('4')) return;
    if (!((f.Last.Strain == f.Third.Strain && f.SideFlag) || (LastRepeatsSecond(f) && TotalPts >= 13))) return;
    if (NotrumpOppositePassedPartner(f) || PassOppositePassedPartner(f) || SevenCardFirstSuit(f)) return;
    if (f.Last.Strain == 's' || f.Last.Strain == 'h') {
        if (TryFallbackRows(f, kPartnersMajorRows)) return;
        if (TryFallbackRows(f, kOwnSuitRows) && f.Last.Strain == f.First.Strain) SetSideAgreedSuit(f.Strain);
        return;
    }
    TryFallbackRows(f, kPartnersOtherStrainRows);
}

} // namespace

void Round4FallbackPartnerSuitRuns(Round4FallbackFrame& f)
{
    // Partner's last-call suit becomes the examined suit, whatever is decided.
    f.PSuit = PartnerLastCallSuit();
    CurSuit = f.PSuit;
    f.PartnerLen = IsSuit(f.PSuit) ? BidHandCurSuitLen() : 0;
    if (!f.Decided) TryFallbackRows(f, kJumpShiftRows);
    PartnersSecondStrainRun(f);
}

} // namespace kestrix::late_rounds
