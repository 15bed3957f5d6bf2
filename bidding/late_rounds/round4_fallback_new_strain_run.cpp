// The fifth-call fallback's answers to partner's new strain: raises,
// preferences, notrump games, new suits and slam jumps, with a few passes
// made at once.
#include <iterator>

#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/late_rounds/round4_fallback_rules.h"
#include "bidding/late_rounds/unbid_four_card_suit.h"
#include "core/alert_flags.h"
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

bool PartnerNegDoubled() { return IsPartnerLetter(NegDoubler); }
bool FirstMinorRebid(const Round4FallbackFrame& f) { return FirstRebid(f) && f.First.Strain <= 'd'; }
// Six or more cards in the top of two equal long suits.
bool SixInTopEqualSuit() { return TopOfEqualLongSuits() != '0' && LengthOfStrain(TopOfEqualLongSuits()) >= 6; }

bool AgreeAndBid(Round4FallbackFrame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return BidAt(f, level, strain);
}
bool AgreeAndKeepLevel(Round4FallbackFrame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return BidStrain(f, strain);
}

// A pass made at once: the routine ends without its exit.
bool PassNow(Round4FallbackFrame& f)
{
    PassBid();
    CountPass();
    f.Decided = true;
    f.Ended = true;
    return true;
}

// Partner's suit as the examined suit: stopped only when it is a suit.
bool PartnersSuitStopped(const Round4FallbackFrame& f)
{
    if (!IsSuit(f.PSuit)) return false;
    CurSuit = f.PSuit;
    return CurSuitStopped();
}

bool RaiseOverOneNotrumpWithFour(Round4FallbackFrame& f)
{
    if (f.Second.Strain != 't' || f.PartnerLen < 4) return false;
    return AgreeAndBid(f, '1', f.Last.Strain);
}

bool NotrumpWithTheirSuitStopped(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !ContractUpTo('3') || OppRound() < 2 || !StopsOppSuit(false) || IsGameReached()) return false;
    return BidAt(f, '1', 't');
}

bool PreferenceToSecondMajorAtFour(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || OppRound() != 2 || !PartnerHoldsContract() || !ContractAt('4') || f.Second.Strain < 'h') return false;
    if (f.Last.Strain >= f.Second.Strain || f.First.Strain >= 'h' || !FirstRebid(f) || LenInSideSecondBidSuit() + 1 < f.PartnerLen)
        return false;
    return AgreeAndBid(f, '1', f.Second.Strain);
}

bool PassWithFitAndTheirSuitOpen(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || OppRound() < 2) return false;
    if (!(f.PartnerLen >= 4 || (f.PartnerLen == 3 && PartnerCard(f, 1) >= kJack)) || StopsOppSuit(false)) return false;
    return ChoosePass(f);
}

bool StrongPreferenceToSecondMajor(Round4FallbackFrame& f)
{
    if (Prefs.Basic || !Unagreed(f) || !FirstMinorRebid(f) || !IsMajorStrain(f.Second.Strain) || f.FourthStrain >= 'h') return false;
    if (TotalPts < 16 || f.PartnerLen >= 4 || LenInSideSecondBidSuit() < 3) return false;
    return AgreeAndBid(f, '1', f.Second.Strain);
}

bool NotrumpShortInBothOfPartners(Round4FallbackFrame& f)
{
    if (Prefs.Basic || !ContractUpTo('3') || f.LongLen > 6 || !FirstUnshownSuitStopped() || !Unagreed(f) || !FirstMinorRebid(f)) return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain <= f.Third.Strain || f.Second.Strain == 't' || f.FourthStrain == 't')
        return false;
    if (f.PartnerLen >= 4 || LenInSideSecondBidSuit() >= 3) return false;
    return BidAt(f, '1', 't');
}

bool JumpShifterSupportsFourthSuitMajor(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || AdjPts < 19 || !CallIs(f.Second, '1', 't') || !IsMajorStrain(f.FourthStrain) || !OwnJS() || f.PartnerLen < 2)
        return false;
    return AgreeAndBid(f, '1', f.Last.Strain);
}

bool RaisePartnersMajorOverOneNotrump(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || TotalPts < 16 || !CallIs(f.Second, '1', 't') || f.Third.Strain >= 'h' || !ContractAt('2')) return false;
    if (!IsMajorStrain(f.Last.Strain) || f.PartnerLen < 3) return false;
    if (AdjPts >= 19) {
        MarkSideJumpBid();
        return AgreeAndBid(f, '4', f.Last.Strain);
    }
    return AgreeAndKeepLevel(f, f.Last.Strain);
}

bool RaiseWithHonoursInPartnersSuit(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || TotalPts < 16 || f.Last.Strain < 'h' || f.PartnerLen < 3 || f.LongSuit < 3 || f.LongLen >= 8) return false;
    if (PartnerCard(f, 2) < kQueen || IsGameReached()) return false;
    return AgreeAndKeepLevel(f, f.Last.Strain);
}

bool NotrumpWithMinorRebid(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || ContractLevelChar() >= '3' || TotalPts < 16 || f.LongSuit < 3 || !FirstRebid(f) || f.LongLen >= 8) return false;
    if (f.Last.Strain == f.Second.Strain || f.Last.Strain == 't' || f.Second.Strain == 't') return false;
    if ((f.LongLen == 7 && RankAt(f.LongSuit, 4) == kJack) || HasVoid() || !FirstUnshownSuitStopped()) return false;
    return BidStrain(f, 't');
}

bool JumpToThreeNotrumpOverNegativeDouble(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || ContractLevelChar() >= '3' || HCP < 19 || f.LongSuit < 3 || FirstRebid(f) || f.Third.Strain >= 'h') return false;
    if (f.LongLen >= 6 || !PartnerNegDoubled() || f.Last.Strain == 't' || f.Second.Strain == 't' || HasVoid()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    MarkJumpShift('t');
    return BidAt(f, '3', 't');
}

bool SlamInOtherFiveCardSuit(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || TotalPts < 16 || UnbidFourCardSuit() == ' ' || IsGameReached() || AdjPts < 20) return false;
    if (f.Last.Strain != f.OppFirst.Strain || !f.SideFlag) return false;
    if (!(TwoSuiterLongSuit() != '0' || (SixInTopEqualSuit() && CountAces() >= 2))) return false;
    if (CountAces() < 2 || !HasVoid() || OtherFiveCardSuit() == 'b') return false;
    return BidAt(f, '6', OtherFiveCardSuit());
}

bool NotrumpWithUnbidFourCardSuit(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !Unagreed(f) || !ContractAt('3') || !IsBetween(HCP, 16, 21) || UnbidFourCardSuit() == ' ') return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || f.Last.Strain == 't' || f.Strain >= 'h') return false;
    if (!FirstRebid(f) || HasShortSuit() || !FirstUnshownSuitStopped()) return false;
    return BidStrain(f, 't');
}

bool NotrumpOppositeNegativeDoubler(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !ContractUpTo('3') || ContractStrain() == 't' || HCP < 19 || !PartnerNegDoubled()) return false;
    if (f.LongLen >= 6 || HasVoid() || !StopsOppSuit(true)) return false;
    if (Auction.NewLevel < '3') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
    return BidStrain(f, 't');
}

bool RebidMajorShared(const Round4FallbackFrame& f, i32 minHcp)
{
    return OppsSilent(f) && Unagreed(f) && HCP >= minHcp && ContractStrain() < 'h' && f.First.Strain >= 'h' && FirstRebid(f) &&
           f.LongLen >= 6 && LongScore(f) >= 10 && ContractUpTo('4');
}

bool RebidGoodMajor(Round4FallbackFrame& f)
{
    if (!RebidMajorShared(f, 16)) return false;
    return BidStrain(f, f.First.Strain);
}

bool SlamInMajorWithShortness(Round4FallbackFrame& f)
{
    if (!RebidMajorShared(f, 15) || f.PartnerLen >= 2 || f.Last.Strain == f.Second.Strain || AdjPts < 19) return false;
    if (f.Last.Strain >= 'h' || f.Second.Strain >= 't' || !HasWeakDoubletonSideSuit()) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if ((doubleton != f.Second.Strain && doubleton != f.Last.Strain) || CountAces() < 2) return false;
    const WideChar singleton = SuitOfLength(1);
    if (!(HasVoid() || (HasSingleton() && (singleton == f.Last.Strain || singleton == f.Second.Strain)))) return false;
    return BidAt(f, '6', f.First.Strain);
}

bool ShowUnbidFourCardSuit(Round4FallbackFrame& f)
{
    const WideChar unbid = UnbidFourCardSuit();
    if (!Unagreed(f) || TotalPts < 16 || unbid == ' ' || IsGameReached()) return false;
    if (unbid == f.OppFirst.Strain) {
        ConsultManualIfOn();
        SetSideCallFlag();
    }
    return BidAt(f, '1', unbid);
}

bool PreferenceBelowSixteenShared(const Round4FallbackFrame& f)
{
    return !Prefs.Basic && Unagreed(f) && FirstMinorRebid(f) && IsMajorStrain(f.FourthStrain);
}

bool PreferenceToSecondMajor(Round4FallbackFrame& f)
{
    if (!PreferenceBelowSixteenShared(f) || !OppsSilent(f) || !IsMajorStrain(f.Second.Strain) || TotalPts >= 16) return false;
    const i32 held = LenInSideSecondBidSuit();
    if (!(held >= 3 || (held == 2 && f.Second.Strain != f.FourthStrain && held + 1 >= f.PartnerLen))) return false;
    return AgreeAndKeepLevel(f, f.Second.Strain);
}

// A minimum over the fourth suit in a major: once entered, a raise, notrump or the first suit.
bool MinimumOverFourthSuitMajor(Round4FallbackFrame& f)
{
    if (!PreferenceBelowSixteenShared(f) || !(OppsSilent(f) || StopsOppSuit(true)) || TotalPts >= 16) return false;
    if (f.PartnerLen >= 4) return AgreeAndKeepLevel(f, f.Last.Strain);
    if (FirstUnshownSuitStopped() && (f.LongLen < 7 || LongScore(f) < 11) && !HasVoid()) return BidStrain(f, 't');
    return BidStrain(f, f.First.Strain);
}

bool ThirdSuitWithEqualLongSuits(Round4FallbackFrame& f)
{
    if (Prefs.Basic || TotalPts < 16 || TopOfEqualLongSuits() == '0' || IsGameReached()) return false;
    return BidAt(f, '1', f.Third.Strain);
}

bool NotrumpUnderForceAfterRebid(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !(OppsSilent(f) || StopsOppSuit(true)) || !f.SideFlag || !FirstRebid(f) || !ContractUpTo('3')) return false;
    if (IsGameReached() || HasVoid() || f.LongSuit < 3 || f.Second.Strain == f.Last.Strain || !FirstUnshownSuitStopped()) return false;
    return BidAt(f, '1', 't');
}

bool RaisePartnersMinorGameTry(Round4FallbackFrame& f)
{
    if (!ContractAt('4') || f.Last.Level != '4' || f.Last.Strain >= 'h' || f.Second.Strain == f.Last.Strain || !Unagreed(f)) return false;
    if (!FirstRebid(f) || SideCallFlag() || f.PartnerLen != 3 || PartnerCard(f, 1) < kQueen || HCP < 16) return false;
    return AgreeAndKeepLevel(f, f.Last.Strain);
}

bool ThirdSuitShortInPartners(Round4FallbackFrame& f)
{
    if (!OppsSilent(f) || !PartnerHoldsContract() || !Unagreed(f) || SideCallFlag() || f.Last.Strain == 't') return false;
    if (f.Last.By != f.Second.By || f.Last.Strain == f.Second.Strain || FirstRebid(f) || f.Third.Strain == 't') return false;
    if (IsGameReached() || f.PartnerLen >= 2 || TopOfEqualLongSuits() == '0') return false;
    return BidStrain(f, f.Third.Strain);
}

bool NotrumpOppositeNegativeDoublerInCompetition(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3') || !PartnerHoldsContract() || !Unagreed(f) || SideCallFlag() || f.Last.Strain == 't') return false;
    if (!PartnerNegDoubled() || TotalPts < 19 || HasShortSuit() || CallIsBlank(f.OppFirst) || !HasFirmStopper(true)) return false;
    return BidStrain(f, 't');
}

bool NotrumpOppositeJumpShifterWithTwoSuits(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !ContractUpTo('3') || TotalPts < 13 || !(TwoSuiterLongSuit() != '0' || SixInTopEqualSuit())) return false;
    if (f.Last.Strain == 't' || f.Third.Strain == 't' || FirstRebid(f) || f.Last.Strain == f.Second.Strain) return false;
    if (f.PartnerLen >= 3 || IsGameReached() || !PJS()) return false;
    return BidStrain(f, 't');
}

bool NotrumpAfterJumpRebid(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || !ContractAt('3') || TotalPts < 19 || f.Last.Strain == 't' || f.Third.Strain == 't' || !FirstRebid(f)) return false;
    if (f.Last.Strain == f.Second.Strain || f.PartnerLen > 3 || IsGameReached() || !SideJB() || !OppsSilent(f)) return false;
    if (f.LongSuit < 3 || f.LongLen >= 8 || HasVoid()) return false;
    return BidStrain(f, 't');
}

bool PreferenceToSecondMajorBelowThree(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || ContractLevelChar() >= '3' || f.Last.Strain >= 'h' || f.Second.Strain < 'h' || f.Third.Strain == 't') return false;
    if (LenInSideSecondBidSuit() < 3 || f.First.Strain >= 'h' || !OppsSilent(f) || AdjPts < 13) return false;
    return AgreeAndKeepLevel(f, f.Second.Strain);
}

bool SixFourOverOneNotrump(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || SideCallFlag() || f.SideFlag || ContractLevelChar() >= '3' || f.Last.Strain >= 'h') return false;
    if (!CallIs(f.Second, '1', 't') || f.Third.Strain == 't' || !OppsSilent(f) || HCP < 16 || !IsSixFour()) return false;
    return BidStrain(f, f.First.Strain);
}

// A long suit with shortness: the third suit again.
bool ThirdSuitWithLongSuitAndShortness(Round4FallbackFrame& f)
{
    if (!Unagreed(f) || SideCallFlag() || f.SideFlag || ContractLevelChar() >= '4' || f.LongLen < 7 || LongScore(f) < 10) return false;
    if (f.Last.Strain == f.Second.Strain || f.Second.Level != '1' || f.Third.Strain == 't' || !OppsSilent(f)) return false;
    if (AdjPts < 16 || !HasShortSuit()) return false;
    if (f.Last.Level == '3') {
        MarkSideJumpBid();
        return BidAt(f, '4', f.Third.Strain);
    }
    return BidStrain(f, f.Third.Strain);
}

bool PassHighOrUnforced(Round4FallbackFrame& f)
{
    const bool advancedPass = Prefs.Advanced && Unagreed(f) && !SideCallFlag() && (!f.SideFlag || IsGameReached());
    if (ContractLevelChar() < '6' && !advancedPass) return false;
    return ChoosePass(f);
}

bool PassWeakNotrumpStayman(Round4FallbackFrame& f)
{
    if (!ContractAt('2') || !Unagreed(f) || f.First.Strain != 't' || !SideUsedStayman() || f.PartnerLen != 3) return false;
    if (!OppsSilent(f) || HCP >= 14 || !IsConvOn("T12_14")) return false;
    return PassNow(f);
}

bool GameInMajorOppositeTakeoutDoubler(Round4FallbackFrame& f)
{
    if (f.Agreed >= 'h' || !ContractAt('3') || f.SideFlag || TotalPts < 16 || HCP >= 19 || f.Agreed != f.Last.Strain) return false;
    if (f.Third.Strain == 't' || !FirstRebid(f) || f.Last.Strain == f.Second.Strain || f.Last.Strain == f.Third.Strain) return false;
    if (IsGameReached() || !OppMadeTakeoutDbl() || !TkOutDblMade || !IsPartnerLetter(Doubler) || IsConvOn("ModernTkOutResponseF"))
        return false;
    if (f.LongSuit >= 3 || f.LongLen < 6 || LongScore(f) < 10) return false;
    MarkSideJumpBid();
    return BidAt(f, '4', f.First.Strain);
}

bool NotrumpWithSingletonInSecondSuit(Round4FallbackFrame& f)
{
    if (f.Last.Strain == f.Third.Strain || f.Last.Strain == f.Second.Strain || f.Last.Strain == f.First.Strain) return false;
    if (!ContractUpTo('3') || ContractStrain() > 'd' || !Unagreed(f) || f.PartnerLen >= 4 || LenInSideSecondBidSuit() != 1) return false;
    if (HasVoid()) return false;
    return BidStrain(f, 't');
}

constexpr Row kNewStrainRows[] = {
    RaiseOverOneNotrumpWithFour,        NotrumpWithTheirSuitStopped,      PreferenceToSecondMajorAtFour,
    PassWithFitAndTheirSuitOpen,        StrongPreferenceToSecondMajor,    NotrumpShortInBothOfPartners,
    JumpShifterSupportsFourthSuitMajor, RaisePartnersMajorOverOneNotrump, RaiseWithHonoursInPartnersSuit,
    NotrumpWithMinorRebid,              JumpToThreeNotrumpOverNegativeDouble, SlamInOtherFiveCardSuit,
    NotrumpWithUnbidFourCardSuit,       NotrumpOppositeNegativeDoubler,   RebidGoodMajor,
    SlamInMajorWithShortness,           ShowUnbidFourCardSuit,            PreferenceToSecondMajor,
    MinimumOverFourthSuitMajor,         ThirdSuitWithEqualLongSuits,      NotrumpUnderForceAfterRebid,
    RaisePartnersMinorGameTry,          ThirdSuitShortInPartners,         NotrumpOppositeNegativeDoublerInCompetition,
    NotrumpOppositeJumpShifterWithTwoSuits, NotrumpAfterJumpRebid,        PreferenceToSecondMajorBelowThree,
    SixFourOverOneNotrump,              ThirdSuitWithLongSuitAndShortness, PassHighOrUnforced,
    PassWeakNotrumpStayman,             GameInMajorOppositeTakeoutDoubler, NotrumpWithSingletonInSecondSuit,
};
static_assert(std::size(kNewStrainRows) == 33);

// After the level is fixed: rows that name no level bid at it.
bool NotrumpWithSevenCardFirstSuit(Round4FallbackFrame& f)
{
    if (f.FirstLen != 7 || f.LongSuit < 3 || !IsBetween(HCP, 16, 18) || f.Last.Strain == f.Second.Strain) return false;
    if (f.Second.Level != '1' || f.Last.Strain == 't' || f.Second.Strain == 't' || f.PartnerLen < 1) return false;
    if (LenInSideSecondBidSuit() < 1 || HasVoid()) return false;
    return BidStrain(f, 't');
}

bool RebidLongFirstSuit(Round4FallbackFrame& f)
{
    if (!(f.FirstLen >= 7 || (f.FirstLen == 6 && f.PartnerLen < 4 && Unagreed(f) && SecondSuitChar() == 'b'))) return false;
    return BidStrain(f, f.First.Strain);
}

bool PassAgreedMinorGame(Round4FallbackFrame& f)
{
    if (f.Second.Strain != f.Third.Strain || Unagreed(f) || f.Agreed != f.Second.Strain || !IsGameReached()) return false;
    if (f.Agreed != ContractStrain() || AdjPts >= 18 || f.Agreed >= 'h' || !SideJB() || IsConvOn("VelInvMinorR")) return false;
    return PassNow(f);
}

bool NotrumpAfterInvertedMinorUnstopped(Round4FallbackFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.Second.Strain == f.Third.Strain || f.Agreed != f.Second.Strain || f.Second.Level != '2') return false;
    if (f.Agreed == ContractStrain() || !PartnerHoldsContract() || !IsBetween(HCP, 15, 21) || IsGameReached()) return false;
    if (!ContractUpTo('3') || CountStoppedSuits(false) != 3 || PartnersSuitStopped(f) || !IsBalanced()) return false;
    if (!IsConvOn("VelInvMinorR")) return false;
    return BidStrain(f, 't');
}

bool NotrumpAfterMinorRaiseStopped(Round4FallbackFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.First.Strain != f.Second.Strain || !CallIs(f.Third, '2', 't')) return false;
    if (f.Agreed == ContractStrain() || !PartnerHoldsContract() || !IsBetween(HCP, 18, 21) || f.PartnerLen >= 4) return false;
    if (IsGameReached() || !ContractAt('3') || CountStoppedSuits(false) != 3 || f.Agreed <= f.Last.Strain) return false;
    if (!PartnersSuitStopped(f) || !IsBalanced() || OppAgreedSuit() == 'b' || !StopsOppSuit(true)) return false;
    return BidStrain(f, 't');
}

bool BackToAgreedStrain(Round4FallbackFrame& f)
{
    if (Unagreed(f)) return false;
    const bool invertedMinorNotrump = ContractLevelChar() < '4' && f.Agreed <= 'd' && f.Second.Strain == f.First.Strain &&
                                      f.Second.Level == '2' && IsConvOn("VelInvMinorR") && HCP >= 16 && !HasShortSuit() &&
                                      OppsSilent(f) && f.Agreed != f.Third.Strain && f.Agreed != f.FourthStrain &&
                                      FirstUnshownSuitStopped();
    if (invertedMinorNotrump || (IsGameReached() && f.Agreed == ContractStrain())) return false;
    return BidStrain(f, f.Agreed);
}

bool RebidMajorWithSixCards(Round4FallbackFrame& f)
{
    if (ContractLevelChar() >= '3' || FirstRebid(f) || !Unagreed(f) || f.Second.Strain == 't' || ContractStrain() == 't') return false;
    if (HCP < 16 || f.LongLen < 6 || !OppsSilent(f) || f.PartnerLen >= 3 || f.First.Strain < 'h' || f.Third.Strain >= 'h') return false;
    return BidStrain(f, f.First.Strain);
}

bool CueWithAcesOppositeNegativeDoubler(Round4FallbackFrame& f)
{
    if (!ContractAt('4') || !PartnerHoldsContract() || ContractStrain() >= 'h' || FirstRebid(f) || !Unagreed(f)) return false;
    if (f.Second.By != 'D' || !PartnerNegDoubled() || f.PartnerLen < 3 || HCP < 18 || f.LongLen < 5) return false;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || theirs == ContractStrain() || CountAces() < 3) return false;
    // Their first bid in notrump names no suit: no ace is held there.
    if (RankAt(OppFirstBidSuit(), 1) != kAce) return false;
    return AgreeAndKeepLevel(f, f.Last.Strain);
}

bool PassAtFiveOrMore(Round4FallbackFrame& f)
{
    if (ContractLevelChar() < '5') return false;
    return PassNow(f);
}

bool PassOppositePassedPartnerAtTwo(Round4FallbackFrame& f)
{
    if (!ContractAt('2') || !Unagreed(f) || FirstRebid(f) || f.Third.Strain == 't' || f.Last.Strain == f.Second.Strain) return false;
    if (f.Last.Strain == 't' || f.Second.Strain == 't' || f.PartnerLen >= 4 || !OppsSilent(f) || HCP >= 18) return false;
    if (!PartnerIsPassedHand()) return false;
    return PassNow(f);
}

bool NotrumpBelowGame(Round4FallbackFrame& f)
{
    if (!ContractUpTo('3')) return false;
    return BidStrain(f, 't');
}

constexpr Row kFixedLevelRows[] = {
    NotrumpWithSevenCardFirstSuit, RebidLongFirstSuit,     PassAgreedMinorGame,
    NotrumpAfterInvertedMinorUnstopped, NotrumpAfterMinorRaiseStopped, BackToAgreedStrain,
    RebidMajorWithSixCards,        CueWithAcesOppositeNegativeDoubler, PassAtFiveOrMore,
    PassOppositePassedPartnerAtTwo, NotrumpBelowGame,
};
static_assert(std::size(kFixedLevelRows) == 11);

} // namespace

void Round4FallbackNewStrainRun(Round4FallbackFrame& f)
{
    if (f.Decided || f.Last.Strain == 'b' || TotalPts < 13) return;
    const bool newStrain = f.Last.Strain != f.Third.Strain && f.Last.Strain != f.Second.Strain && f.Last.Strain != f.First.Strain;
    if (!newStrain && f.Third.Strain != f.Second.Strain) return;
    if (f.Last.Strain == 't') {
        if (f.FirstLen >= 7) BidAt(f, '1', f.First.Strain);
        return;
    }
    if (TryFallbackRows(f, kNewStrainRows)) return;
    // Three below game in a suit up to spades, unless a passed partner
    // faces a minimum; otherwise the cheapest level.
    const bool threeLevel = ContractUpTo('3') && ContractStrain() <= 's' && (!PartnerIsPassedHand() || TotalPts > 14);
    Auction.NewLevel = threeLevel ? '3' : '1';
    TryFallbackRows(f, kFixedLevelRows);
}

} // namespace kestrix::late_rounds
