// The completion decider's rules for preferences, notrump rebids and reverse
// sequences: passes over weak or contested three-level contracts, support
// for partner with a six-card minor, the rules after partner's new suit over
// the side's notrump rebid (which always call), the way back after a
// reverse, and the raises and ace asks over partner's jump raise of the
// second suit.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_rebid_steps.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// ---- Weak and contested three-level contracts, a six-card minor.

bool PassWeakAfterPartnersOvercall(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || !f.StaymanUsedF || !NothingAgreed(f) || TotalPts >= 10) return false;
    if (SideOvercaller() != PartnerLetter() || !OpponentMadeContract()) return false;
    return f.DoPassBid();
}

// A six-card minor rebid, partner's new major: the side's second suit.
bool SixCardMinorRaiseOfSecondSuit(CompleteOpen3Frame& f)
{
    if (f.LongSuitLen != 6 || !NothingAgreed(f) || f.OwnFirstBid.Strain > 'd' || AdjPts < 16) return false;
    if (f.LastCallSuitLen != 3 || f.OwnLastCall.Strain < 'h' || IsGameReached() || !ThirdInFirstStrain(f)) return false;
    if (LastInSecondStrain(f) || f.SecondSuitLen < 3) return false;
    return RaiseCheapest(f, f.OwnSecondBid.Strain);
}

bool SixCardMinorNotrump(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.LongSuitLen != 6 || !NothingAgreed(f) || f.OwnFirstBid.Strain > 'd' || AdjPts < 19 || HCP < 16) return false;
    if (f.LastCallSuitLen > 3 || last < 'h' || ContractLevelChar() > '3' || !ThirdInFirstStrain(f)) return false;
    if (second == last || second == 't' || last == 't' || HasVoid() || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool SixCardMinorRaiseOfPartnersMajor(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.LongSuitLen != 6 || !NothingAgreed(f) || f.OwnFirstBid.Strain > 'd' || AdjPts < 16) return false;
    if (f.LastCallSuitLen < 3 || last < 'h' || IsGameReached() || !ThirdInFirstStrain(f)) return false;
    if (!IsMajorStrain(f.OwnSecondBid.Strain) || LastInSecondStrain(f)) return false;
    if (last == f.EnemyFirstBid.Strain || last == f.EnemyLastSuit) return false;
    return RaiseCheapest(f, last);
}

// The opponents' third bid at the three level after their takeout double.
bool OppsCompeteAtThreeAfterDouble()
{
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    return OppMadeTakeoutDbl() && third.Level == '3';
}

bool PassMinimumOverTheirThreeLevel(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || AdjPts > 15 || NothingAgreed(f) || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Level != '3' || !OppsCompeteAtThreeAfterDouble()) return false;
    return f.DoPassBid();
}

bool PassMinimumAfterPartnersPass(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || AdjPts > 15 || NothingAgreed(f) || !SeatOpened(f)) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.OwnLastCall.Strain != 'b' || !OppsCompeteAtThreeAfterDouble())
        return false;
    return f.DoPassBid();
}

// Their takeout double, then notrump by the doubler: a long strong suit
// is bid, anything else passes.
bool LongSuitOverDoublersNotrump(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || !NothingAgreed(f) || !f.SideFlag || !OppMadeTakeoutDbl()) return false;
    TCallRec second = kEmptyCall;
    OppSecondBid(second);
    if (second.By != f.EnemyFirstBid.By || second.Strain != 't') return false;
    const i32 card1 = RankAt(f.LongSuit, 1);
    const i32 card2 = RankAt(f.LongSuit, 2);
    const bool strongSuit = (f.LongSuitLen >= 6 && card2 == kKing) || (f.LongSuitLen >= 7 && card2 >= kTen && card1 >= kQueen);
    if (f.LastCallSuitLen < 2 && f.LongSuitLetter > f.OwnLastCall.Strain && strongSuit)
        return f.BidAt('1', f.LongSuitLetter);
    return f.DoPassBid();
}

bool NotrumpOverMinorPreference(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!ContractAt('3') || !NothingAgreed(f) || !OppsSilent(f) || !f.SideFlag) return false;
    if (last > 'd' || !LastInSecondStrain(f) || ThirdInFirstStrain(f) || f.LastCallSuitLen >= 2) return false;
    if (f.LongSuitLen > 6) return false;
    if (!NoEnemyLastSuit(f) && !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool AceAskOverPartnersGameInTheirSuit(CompleteOpen3Frame& f)
{
    if (!PartnerHoldsContract() || NothingAgreed(f) || LastInSecondStrain(f) || f.OwnThirdBid.Strain != 't') return false;
    if (!IsGameReached() || f.EnemyLastSuit != f.OwnSecondBid.Strain || !f.SideFlag) return false;
    return f.AceAsk();
}

// ---- Partner's new suit over the side's notrump rebid, short of game:
// the group always calls, last of all through the preference choice.

bool NewSuitOverNotrumpRebid(const CompleteOpen3Frame& f)
{
    return PartnerHoldsContract() && NothingAgreed(f) && !LastInSecondStrain(f) && f.OwnThirdBid.Strain == 't' &&
           !IsGameReached();
}
bool ContractNotNotrumpNorSecond(const CompleteOpen3Frame& f)
{
    return ContractStrain() != 't' && ContractStrain() != f.OwnSecondBid.Strain;
}
bool NotrumpCheapest(CompleteOpen3Frame& f)
{
    f.BidStrain = 't';
    Auction.NewLevel = '1';
    return CallOrPass(f);
}

bool NotrumpAfterPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || f.LastCallSuitLen >= 4 || TotalPts < 16 || ContractStrain() == 't') return false;
    if (!PartnerJumpShifted() || !FirstUnshownSuitStopped() || !IsBalanced()) return false;
    return NotrumpCheapest(f);
}

bool NotrumpAfterMinorOpening(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '2' || f.LastCallSuitLen >= 4 || TotalPts < 15 || f.OwnFirstBid.Strain >= 'h') return false;
    if (ContractStrain() == 't' || !FirstUnshownSuitStopped() || !IsBalanced() || IsConvOn("NwMinorF")) return false;
    return NotrumpCheapest(f);
}

// Notrump after a two-over-one; the jump to 4NT shows the top of the range.
bool NotrumpAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || !f.TwoOverOneF || f.LastCallSuitLen >= 4 || HCP < 13) return false;
    if (!ContractNotNotrumpNorSecond(f) || !FirstUnshownSuitStopped() || !IsBalanced()) return false;
    f.BidStrain = 't';
    const bool acol = IsConvOn("ACOLF");
    const bool topOfRange = (HCP == 17 && acol && !IsNot4333()) || HCP == 18 || (HCP == 19 && !acol);
    if (topOfRange) {
        Auction.NewLevel = '4';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    return CallOrPass(f);
}

bool NotrumpOverTheirOneLevelBid(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || NoEnemyLastSuit(f) || f.EnemyFirstBid.Level != '1' || f.OwnThirdBid.Level != '2') return false;
    if (f.LastCallSuitLen >= 4 || HCP < 13 || !ContractNotNotrumpNorSecond(f) || !IsBalanced()) return false;
    return NotrumpCheapest(f);
}

// Partner's suit doubled for penalty after the side's 2NT.
bool AfterPartnersSuitDoubled(CompleteOpen3Frame& f)
{
    if (!ContractAt('3') || NoEnemyLastSuit(f) || f.EnemyFirstBid.Level != '1' || !IsTwoNotrump(f.OwnThirdBid))
        return false;
    if (HCP < 13 || !ContractNotNotrumpNorSecond(f) || !OppPenaltyDoubled()) return false;
    if (f.LastCallSuitLen >= 4 && f.LastCallSuitLen > f.SecondSuitLen && f.SecondSuitLen < 4 &&
        f.OwnLastCall.Strain < 'h' && f.OwnSecondBid.Level >= '2' && AdjPts < 18)
        return f.DoPassBid();
    if (f.LastCallSuitLen >= 4 && AdjPts >= 18) {
        f.BidStrain = f.OwnLastCall.Strain;
        SetSideAgreedSuit(f.BidStrain);
        return CallOrPass(f);
    }
    ChoosePreferenceOrNT(false, f.Decided, f.BidStrain);
    return CallOrPass(f);
}

bool NotrumpAfterSpadesAndHearts(CompleteOpen3Frame& f)
{
    if (f.OwnFirstBid.Strain != 's' || f.LongSuitLen >= 6 || !f.TwoOverOneF || SideJumpBid() || f.JumpShiftF) return false;
    if (f.OwnSecondBid.Strain != 'h' || PartnerJumpShifted() || f.SecondSuitLen != 2 || f.LastCallSuitLen >= 3) return false;
    if (!NoEnemyLastSuit(f) || IsGameReached() || HasVoid() || !FirstUnshownSuitStopped()) return false;
    f.BidStrain = 't';
    return CallOrPass(f);
}

bool VeryLongSuitAfterTheirOvercall(CompleteOpen3Frame& f)
{
    if (f.LongSuitLen < 8 || SideJumpBid() || f.JumpShiftF || PartnerJumpShifted()) return false;
    if (f.SecondSuitLen >= 4 || f.LastCallSuitLen >= 4 || !OppsOvercalled() || IsGameReached()) return false;
    if (!StopsOppSuit(true) || LongSuitScore(f.LongSuitLen) < 11) return false;
    f.BidStrain = f.LongSuitLetter;
    return CallOrPass(f);
}

bool PassMinimumWithPartnersSuit(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (!ContractAt('2') || f.CallFlag || second <= f.OwnFirstBid.Strain || last >= second) return false;
    if (f.LastCallSuitLen < f.SecondSuitLen || f.LastCallSuitLen <= 2 || HCP >= 14) return false;
    const bool acolReverseValues = AdjPts >= 15 && second >= 'h' && last < 'h' && OppsSilent(f) &&
                                   IsOneNotrump(f.OwnThirdBid) && NothingAgreed(f) && IsConvOn("ACOLF");
    if (acolReverseValues) return false;
    return f.DoPassBid();
}

bool PassAfterPartnersNegativeDouble(CompleteOpen3Frame& f)
{
    if (!ContractAt('2') || f.OwnSecondBid.By != 'D' || NegDoubler != PartnerLetter()) return false;
    if (f.OwnLastCall.Strain >= f.OwnSecondBid.Strain || f.LastCallSuitLen >= 4 || HCP >= 14) return false;
    if (!IsOneNotrump(f.OwnThirdBid)) return false;
    return f.DoPassBid();
}

bool NotrumpAfterMinorTwoOverOne(CompleteOpen3Frame& f)
{
    if (f.OwnFirstBid.Strain >= 'h' || !ContractAt('3') || !f.TwoOverOneF || f.LastCallSuitLen >= 3) return false;
    if (f.SecondSuitLen >= 3 || f.OwnSecondBid.Strain >= 'h' || !OppsSilent(f) || !NoShortSuit()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    f.BidStrain = 't';
    return CallOrPass(f);
}

bool PreferenceOrNotrump(CompleteOpen3Frame& f)
{
    ChoosePreferenceOrNT(false, f.Decided, f.BidStrain);
    return CallOrPass(f);
}

constexpr Row kNewSuitOverNotrumpRebid[] = {
    NotrumpAfterPartnersJumpShift, NotrumpAfterMinorOpening,       NotrumpAfterTwoOverOne,
    NotrumpOverTheirOneLevelBid,   AfterPartnersSuitDoubled,       NotrumpAfterSpadesAndHearts,
    VeryLongSuitAfterTheirOvercall, PassMinimumWithPartnersSuit,   PassAfterPartnersNegativeDouble,
    NotrumpAfterMinorTwoOverOne,   PreferenceOrNotrump,
};
static_assert(std::size(kNewSuitOverNotrumpRebid) == 11);

bool NewSuitOverNotrumpRebidGroup(CompleteOpen3Frame& f)
{
    if (!NewSuitOverNotrumpRebid(f)) return false;
    for (const Row row : kNewSuitOverNotrumpRebid)
        if (row(f)) return true;
    return false;
}

// ---- Partner back to the second suit after the side's notrump rebid; the
// way back after a reverse.

bool PassPreferenceAfterNotrumpRebid(CompleteOpen3Frame& f)
{
    if (!PartnerHoldsContract()) return false;
    if (f.SideFlag && !IsGameReached()) return false;
    const bool jumpRaiseValues = AdjPts >= 13 && f.OwnSecondBid.Level == '1' && NoEnemyLastSuit(f) &&
                                 IsMajorStrain(f.OwnLastCall.Strain) && SideJumpBid() && f.OwnLastCall.Level == '3' &&
                                 f.OwnThirdBid.Level == '1' && f.LastCallSuitLen >= 2;
    if (jumpRaiseValues || !NothingAgreed(f) || !LastInSecondStrain(f) || f.OwnThirdBid.Strain != 't') return false;
    if (AdjPts >= 16 || f.LongSuitLen >= 6 || f.LastCallSuitLen > 2) return false;
    return f.DoPassBid();
}

bool BackToFirstSuitAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || IsGameReached() || TotalPts >= 19 || f.OwnThirdBid.Strain < 'h') return false;
    if (f.OwnSecondBid.Level != '1' || ContractLevelChar() < '3') return false;
    if (NoEnemyLastSuit(f) && !OppMadeTakeoutDbl()) return false;
    if (!NothingAgreed(f) || !LastInSecondStrain(f) || f.LastCallSuitLen >= 2 || TwoSuiterLongSuit() > 'd') return false;
    return f.BidAt('1', f.OwnFirstBid.Strain);
}

bool ThirdSuitAgainAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || IsGameReached() || !NothingAgreed(f) || !LastInSecondStrain(f)) return false;
    if (f.LastCallSuitLen >= 2 || TwoSuiterLongSuit() == '0') return false;
    return f.BidAt('1', f.OwnThirdBid.Strain);
}

bool AceAskAfterJumpInFirstSuit(CompleteOpen3Frame& f)
{
    if (NothingAgreed(f) || f.OwnSecondBid.Strain != f.OwnFirstBid.Strain || f.AgreedSuit == f.OwnThirdBid.Strain)
        return false;
    if (f.LosersX2 > 10 && IsConvOn("HelpSuitGF")) return false;
    if (!SideJumpBid() || !ContractAt('4') || !NoEnemyLastSuit(f) || AdjPts < 18 || !HasShortSuit()) return false;
    if (AceAskUnsuitable()) return false;
    return f.AceAsk();
}

// ---- Partner's simple preference after a reverse: the group always calls.

bool SimplePreferenceAfterReverse(const CompleteOpen3Frame& f)
{
    return ReverseMade && f.LastCallSuitLen < 3 && f.OwnSecondBid.Level == '1' && LastInSecondStrain(f) &&
           NothingAgreed(f) && AdjPts < 20;
}

bool NotrumpWithFiveFourTwoTwo(CompleteOpen3Frame& f)
{
    if (IsNot5422() || !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool RaiseWithDoubleton(CompleteOpen3Frame& f)
{
    if (f.LastCallSuitLen != 2 || !(f.SideFlag || AdjPts >= 19)) return false;
    return RaiseCheapest(f, f.OwnLastCall.Strain);
}

bool NotrumpWithSideFlag(CompleteOpen3Frame& f)
{
    if (!f.SideFlag || f.LongSuitLen >= 6 || IsGameReached()) return false;
    return f.BidAt('1', 't');
}

constexpr Row kPreferenceAfterReverse[] = {
    NotrumpWithFiveFourTwoTwo, RaiseWithDoubleton, NotrumpWithSideFlag, PassToEndTheGroup,
};
static_assert(std::size(kPreferenceAfterReverse) == 4);

bool PreferenceAfterReverseGroup(CompleteOpen3Frame& f)
{
    if (!SimplePreferenceAfterReverse(f)) return false;
    for (const Row row : kPreferenceAfterReverse)
        if (row(f)) return true;
    return false;
}

// ---- After the groups: jump shifts, notrump slam tries, the way on.

bool NotrumpAfterPartnersJumpShiftWithMinor(CompleteOpen3Frame& f)
{
    if (!PartnerJumpShifted() || ContractLevelChar() > '3' || !f.SideFlag || !LastInSecondStrain(f)) return false;
    if (f.LastCallSuitLen <= 0 || f.LongSuitLen > 6 || f.LongSuit < kClubs || f.OwnThirdBid.Strain == 't') return false;
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool PassOverTheirSlamMoves(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() < '5' || IsBlankLetter(OppSlamStage())) return false;
    return f.DoPassBid();
}

bool NewSuitAfterOwnJumpShift(CompleteOpen3Frame& f)
{
    if (!f.JumpShiftF || ContractLevelChar() > '3' || !NothingAgreed(f) || !f.SideFlag || f.OwnLastCall.Strain != 't')
        return false;
    const WideChar top = TopOfEqualLongSuits();
    const bool twoSuiter = TwoSuiterLongSuit() >= 'h' || (top >= 'h' && CardOfStrain(top, 6) != 0);
    if (!twoSuiter) return false;
    const WideChar suit = NewBiddableSuit();
    if (suit == 'b') return false;
    return f.BidAt('1', suit);
}

bool AceAskOverPartnersNotrump(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Strain != 't') return false;
    const bool afterReverse = ReverseMade && (HCP >= 22 || f.LongSuitLen >= 6) && PartnerJumpShifted() &&
                              (HCP >= 22 || f.LongSuitLen >= 8 || f.OwnLastCall.Level != '3');
    const bool afterClubJump = f.OwnFirstBid.Strain == 'c' && SideJumpBid() && f.OwnThirdBid.Level == '3' &&
                               ThirdInFirstStrain(f) && (!PartnerIsPassedHand() || AdjPts >= 20);
    if (!afterReverse && !afterClubJump) return false;
    if (AdjPts < 19 || !ShortInStrain(f.OwnSecondBid.Strain)) return false;
    if (CallIs(f.OwnLastCall, '3', 't') && f.LongSuit >= kClubs && AdjPts < 22) return false;
    return f.AceAsk();
}

// Partner's negative double, then the side's cue bid: notrump with the
// suits stopped, 3NT once the contract stands at the three level.
bool NotrumpAfterNegativeDoubleAndCue(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || f.LastCallSuitLen >= 4 || NegDoubler != PartnerLetter()) return false;
    if (f.OwnFirstBid.Strain > 'd' || f.OwnLastCall.Strain > 'd' || !NothingAgreed(f)) return false;
    if (f.OwnThirdBid.Strain != f.EnemyFirstBid.Strain || !IsBalanced() || f.StoppedSuits < 3) return false;
    return f.BidAt(ContractLevelChar() < '3' ? '1' : '3', 't');
}

bool ThirdSuitAfterPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (ReverseMade || IsGameReached() || ContractLevelChar() < '4' || f.LastCallSuitLen >= 4) return false;
    if (!NothingAgreed(f) || LastInSecondStrain(f) || !PartnerJumpShifted()) return false;
    if (NewBiddableSuit() != f.OwnThirdBid.Strain) return false;
    if (f.OwnThirdBid.Strain > f.OwnLastCall.Strain) return f.BidKept(f.OwnThirdBid.Strain);
    return f.BidKept(f.OwnFirstBid.Strain);
}

bool RaiseMajorAfterTwoNotrumpRebid(CompleteOpen3Frame& f)
{
    if (IsGameReached() || !f.TwoOverOneF || AdjPts < 13 || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && LastSuitCard(f, 1) >= kJack))) return false;
    if (!NothingAgreed(f) || !LastInSecondStrain(f) || f.OwnSecondBid.Strain < 'h') return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool RaiseJumpPreferenceWithFourteen(CompleteOpen3Frame& f)
{
    if (IsGameReached() || f.TwoOverOneF || ThirdInFirstStrain(f) || AdjPts != 14 || !NoEnemyLastSuit(f)) return false;
    if (f.LastCallSuitLen != 2 || LastSuitCard(f, 2) < kQueen || !NothingAgreed(f)) return false;
    if (!LastInSecondStrain(f) || f.OwnSecondBid.Strain < 'h' || !SideJumpBid() || f.OwnLastCall.Level != '3')
        return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

// ---- Partner's jump raise of the second suit, at the Advanced level.

bool AdvancedJumpRaise(const CompleteOpen3Frame& f)
{
    return Prefs.Advanced && !f.TwoOverOneF && f.OwnSecondBid.Level == '1' && NothingAgreed(f) && NoEnemyLastSuit(f) &&
           LastInSecondStrain(f) && f.OwnLastCall.Level == '3' && SideJumpBid();
}

bool JumpRaiseWithKingSecond(CompleteOpen3Frame& f)
{
    if (!AdvancedJumpRaise(f) || CurSuit <= 0 || AdjPts < 14 || LastSuitCard(f, 2) != kKing) return false;
    if (IsGameReached() || LastSuitCard(f, 3) == 0) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool JumpRaiseOfMajor(CompleteOpen3Frame& f)
{
    if (!AdvancedJumpRaise(f) || AdjPts < 13 || !IsMajorStrain(f.OwnLastCall.Strain)) return false;
    if (f.OwnThirdBid.Level != '1' || f.LastCallSuitLen < 2) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool JumpRaiseOfMajorAfterMinorRebid(CompleteOpen3Frame& f)
{
    if (!AdvancedJumpRaise(f) || AdjPts >= 15 || !ThirdInFirstStrain(f) || f.OwnFirstBid.Strain >= 'h') return false;
    if (!IsMajorStrain(f.OwnLastCall.Strain)) return false;
    if (!(f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && LastSuitCard(f, 1) >= kQueen))) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool PassJumpRaiseWithMinimum(CompleteOpen3Frame& f)
{
    if (!AdvancedJumpRaise(f) || AdjPts >= 15) return false;
    return f.DoPassBid();
}

// ---- A reverse with partner's suit raised.

bool HonourSingletonAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || HCP >= 17 || AdjPts < 19 || !SideJumpBid()) return false;
    if (!(IsGameReached() || f.LastCallSuitLen >= 3) || !NothingAgreed(f) || !LastInSecondStrain(f)) return false;
    if (!NoEnemyLastSuit(f) || !HasSingleton()) return false;
    const i32 singleton = CardOfStrain(SuitOfLength(1), 1);
    if (singleton < kJack || singleton > kKing) return false;
    if (IsGameReached()) return f.DoPassBid();
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool MajorGameAfterReverseRaised(CompleteOpen3Frame& f)
{
    if (!ReverseMade || !NoEnemyLastSuit(f) || HCP >= 19 || f.LastCallSuitLen < 3 || !NothingAgreed(f)) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnLastCall.Level != '2' || !LastInSecondStrain(f) || !IsFiveFour())
        return false;
    const WideChar strain = f.OwnLastCall.Strain;
    if (AdjPts >= 19 && strain >= 'h') {
        SetSideAgreedSuit(strain);
        MarkSideJumpBid();
        return f.BidAt('4', strain);
    }
    return f.DoPassBid();
}

bool AcesForSlamInLastSuit(const CompleteOpen3Frame& f)
{
    return CountAces() >= 2 || (CountAces() == 1 && KingTopTwoOfLastSuit(f));
}

bool AceAskAfterReverseRaised(CompleteOpen3Frame& f)
{
    if (!ReverseMade) return false;
    const bool jumpValues = AdjPts >= 19 && SideJumpBid() && (NoEnemyLastSuit(f) || HCP >= 18 || StopsOppSuit(true));
    if (!(jumpValues || AdjPts >= 22) || f.LastCallSuitLen < 3 || !NothingAgreed(f) || !LastInSecondStrain(f)) return false;
    if (!HasShortSuit() || !AcesForSlamInLastSuit(f) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool AceAskWithTwentyTwoOverJumpRaise(CompleteOpen3Frame& f)
{
    if (AdjPts < 22 || !NothingAgreed(f) || !SideJumpBid() || f.LastCallSuitLen < 2 || f.OwnSecondBid.Level != '1')
        return false;
    if (!NoEnemyLastSuit(f) || f.OwnLastCall.Level != '3' || !LastInSecondStrain(f)) return false;
    const bool suitable = AcesForSlamInLastSuit(f) && !AceAskUnsuitable();
    const bool twoAcesDoubleton = CountAces() >= 2 && LastSuitCard(f, 3) == 0;
    if (!suitable && !twoAcesDoubleton) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool AceAskWithThreeAcesOverJumpRaise(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || f.OwnThirdBid.Level != '3' || CurSuit <= 0 || LastSuitCard(f, 1) < kQueen) return false;
    if (!SideJumpBid() || f.LastCallSuitLen < 2 || f.OwnFirstBid.Strain > 'd' || f.OwnSecondBid.Level != '1') return false;
    if (!NoEnemyLastSuit(f) || f.OwnLastCall.Level != '3' || !LastInSecondStrain(f) || f.OwnSecondBid.Strain < 'h')
        return false;
    if (!ContractAt('3') || !NoShortSuit() || CountAces() < 3 || AdjPts < 19) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

constexpr Row kPreferenceNotrumpRules[] = {
    PassWeakAfterPartnersOvercall,
    SixCardMinorRaiseOfSecondSuit,
    SixCardMinorNotrump,
    SixCardMinorRaiseOfPartnersMajor,
    PassMinimumOverTheirThreeLevel,
    PassMinimumAfterPartnersPass,
    LongSuitOverDoublersNotrump,
    NotrumpOverMinorPreference,
    AceAskOverPartnersGameInTheirSuit,
    NewSuitOverNotrumpRebidGroup,
    PassPreferenceAfterNotrumpRebid,
    BackToFirstSuitAfterReverse,
    ThirdSuitAgainAfterReverse,
    AceAskAfterJumpInFirstSuit,
    PreferenceAfterReverseGroup,
    NotrumpAfterPartnersJumpShiftWithMinor,
    PassOverTheirSlamMoves,
    NewSuitAfterOwnJumpShift,
    AceAskOverPartnersNotrump,
    NotrumpAfterNegativeDoubleAndCue,
    ThirdSuitAfterPartnersJumpShift,
    RaiseMajorAfterTwoNotrumpRebid,
    RaiseJumpPreferenceWithFourteen,
    JumpRaiseWithKingSecond,
    JumpRaiseOfMajor,
    JumpRaiseOfMajorAfterMinorRebid,
    PassJumpRaiseWithMinimum,
    HonourSingletonAfterReverse,
    MajorGameAfterReverseRaised,
    AceAskAfterReverseRaised,
    AceAskWithTwentyTwoOverJumpRaise,
    AceAskWithThreeAcesOverJumpRaise,
};
static_assert(std::size(kPreferenceNotrumpRules) == 32);

} // namespace

bool CompleteOpen3PreferenceNotrumpRules(CompleteOpen3Frame& f)
{
    for (const Row row : kPreferenceNotrumpRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
