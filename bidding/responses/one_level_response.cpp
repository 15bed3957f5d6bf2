// The answer to partner's one-level opening with constructive hands (10 to
// 18 points at the one level): notrump, new suits, jump shifts, the cue bid
// and the first raises.
#include "bidding/responses/one_level_response.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/one_level_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/new_suit_choosers.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

void ClearDoneAndSpecial(OneLevelFrame& f)
{
    SpecialCallF = false;
    f.Done = false;
}

namespace {


bool DecideAt(OneLevelFrame& f, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

void UpTheLineMajor(OneLevelFrame& f)
{
    if (!f.Done || ContractLevelChar() != '1' || HCP >= 16 || (f.Strain != 'd' && f.Strain != 'c')) return;
    const i32 minorLen = StrainLen(f.Strain);
    if ((SpadeLen >= 4 && minorLen <= SpadeLen) || (HeartLen >= 4 && minorLen <= HeartLen)) {
        f.Strain = HeartLen >= 4 ? 'h' : 's';
        if (!(f.SideFirst.Strain == 's' && f.Strain == 'h')) ClearSideTwoOverOne();
    }
}

bool NewSuitAction(OneLevelFrame& f)
{
    PickNewSuitResponse(f.StopperCount, f.ContF9, f.Done, f.Strain);
    UpTheLineMajor(f);
    return true;
}

bool JumpOrNewSuit(OneLevelFrame& f)
{
    TryTwoOverOneSuit(f.StopperCount, f.ContF9, f.Done, f.Strain);
    return true;
}

bool NotrumpWithoutForcing(OneLevelFrame& f)
{
    if (f.Done || ContractLevelChar() != '1' || ForcingNotrumpOn() || TotalPts < 10 || HCP >= 10 || f.SideFirst.Strain != 's' || f.Len >= 3 ||
        TopOfEqualLongSuits() == '0')
        return false;
    return DecideAt(f, 't', '1');
}

// ---- The main group; each rule is tried in order and the first that
// fires ends the group.

bool LongSuitIsTheirs(const OneLevelFrame& f) { return f.OppLastSuitNo == f.LongSuitNo; }
bool NotPartnersSuit(const OneLevelFrame& f) { return f.SideFirstSuitNo != f.LongSuitNo; }
bool SupportForCue(const OneLevelFrame& f) { return f.Len >= 4 || (f.Len == 3 && SideFirstBidStrain(f) >= 'h' && !IsConvOn("ACOLF")); }

bool NotrumpWithVoid(OneLevelFrame& f)
{
    const bool forcingRange = ForcingNotrumpOn() && SideFirstBidStrain(f) >= 'h' && (TotalPts <= 11 || (TotalPts == 12 && Shape4333())) &&
                              ContractLevelChar() <= '1' && !IsPassedHand();
    if (!(TotalPts == 10 || forcingRange) || SideFirstBidStrain(f) < 'h' || f.Len >= 3 || HeartLen >= 4 || SpadeLen >= 4 || !HasVoid() ||
        !OppsQuiet(f))
        return false;
    DecideAt(f, 't', '1');
    if (ForcingNotrumpOn()) MarkForcing1NT();
    return true;
}

bool PassOverTheirMajor(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || SideFirstBidStrain(f) >= 'h' || !IsMajorSuit(f.LongSuitNo) || !HasFourInCurSuit() || !LongSuitIsTheirs(f))
        return false;
    if (SideLastCallStrain(f) > 'd' || f.Len >= 4 || TotalPts >= 15 || !IsBalanced() || !HasLengthInContractStrain()) return false;
    f.ResponsePass = true;
    return true;
}

bool NotrumpOverTheirMinor(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || SideFirstBidStrain(f) >= 'h' || f.LongSuitNo < 3 || !HasFourInCurSuit() || !LongSuitIsTheirs(f)) return false;
    if (SideLastCallStrain(f) > 'd' || f.Len < 3 || TotalPts < 13 || !IsBalanced()) return false;
    DecideAt(f, 't', HasFirmStopper(true) ? '3' : '2');
    MarkJumpShift('t');
    return true;
}

bool LimitRaiseCueBid(OneLevelFrame& f)
{
    if (!IsConvOn("LmtRF") || !NotPartnersSuit(f) || !HasFourInCurSuit() || !LongSuitIsTheirs(f) || !SupportForCue(f) ||
        HCP < 13)
        return false;
    DecideAt(f, f.OppLastSuitCh, '1');
    SetSideCallFlag();
    f.OwnLevel = true;
    SetSideAgreedSuit(SideLastCallStrain(f));
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    return true;
}

bool RaiseOverTheirSuit(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || !HasFourInCurSuit() || !LongSuitIsTheirs(f) || !SupportForCue(f)) return false;
    DecideAt(f, SideLastCallStrain(f), '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool TwoNotrumpOverTheirSuit(OneLevelFrame& f)
{
    const bool values = HCP >= 13 || (!(IsConvOn("TwoStrongBidF") && OppsQuiet(f)) && (HCP == 12 || (HCP == 11 && Shape4333())));
    if (!NotPartnersSuit(f) || !values || !HasFourInCurSuit() || !LongSuitIsTheirs(f)) return false;
    const bool shortSupport = (f.Len <= 3 && (SideFirstBidStrain(f) == 'd' || IsConvOn("ACOLF"))) || (f.Len <= 4 && SideFirstBidStrain(f) == 'c');
    if (!shortSupport || !IsBalanced() || !StopsOppSuit(true)) return false;
    DecideAt(f, 't', '2');
    MarkJumpShift('t');
    return true;
}

bool LongMinorBelowPartnersMajor(const OneLevelFrame& f)
{
    return OppsQuiet(f) && f.LongSuitCh < SideLastCallStrain(f) && NotPartnersSuit(f) && f.LongSuitLen >= 5 && f.LongSuitNo >= 3 &&
           SideFirstBidStrain(f) >= 'h' && f.Len <= 3;
}

bool UnbidSuitAboveMajor(OneLevelFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (!LongMinorBelowPartnersMajor(f) || HCP < 9 || IsPassedHand() || ForcingNotrumpOn() || IsConvOn("ACOLF") || ubs <= SideLastCallStrain(f))
        return false;
    DecideAt(f, ubs, '1');
    SetSideCallFlag();
    return true;
}

bool NewSuitWithLongMinor(OneLevelFrame& f)
{
    if (!LongMinorBelowPartnersMajor(f)) return false;
    const bool forcingOk = !ForcingNotrumpOn() || (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 2) == kKing && f.Len == 3 &&
                                       (HasSingleton() || HasVoid()));
    if (!forcingOk || IsConvOn("ACOLF") || !(TotalPts > 13 || SuitOfLength(0) != SideLastCallStrain(f))) return false;
    return NewSuitAction(f);
}

bool GoodThreeCardSuitOverPoorFour(OneLevelFrame& f, bool forcingPoints)
{
    if (!forcingPoints || !OppsQuiet(f) || f.LongSuitCh >= SideLastCallStrain(f) || ContractLevelChar() != '1' || !NotPartnersSuit(f)) return false;
    const i32 three = GoodThreeCardSuit();
    if (!HasFourInCurSuit() || f.LongSuitLen != 4 || HandRank(f.LongSuitNo, 1) >= kTen || three == 0) return false;
    DecideAt(f, SuitToLetter(three), '1');
    MarkSideTwoOverOne();
    return true;
}

bool TwoOverOneInThreeCardSuit(OneLevelFrame& f)
{
    return GoodThreeCardSuitOverPoorFour(f, (HCP >= 12 && ForcingNotrumpOn()) || (HCP >= 10 && !ForcingNotrumpOn()));
}

bool MinorFourBelowMajor(const OneLevelFrame& f)
{
    return f.LongSuitCh < SideLastCallStrain(f) && NotPartnersSuit(f) && HasFourInCurSuit() && f.LongSuitNo >= 3 && SideFirstBidStrain(f) >= 'h' &&
           f.Len == 3 && !IsConvOn("ACOLF");
}

bool FlatThirteenNewSuit(OneLevelFrame& f)
{
    if (HCP != 13 || !Shape4333() || !MinorFourBelowMajor(f)) return false;
    return NewSuitAction(f);
}

bool SimpleRaiseWithThreeCards(OneLevelFrame& f)
{
    if (AdjPts < 10 || !MinorFourBelowMajor(f) || TotalPts >= 13) return false;
    DecideAt(f, SideLastCallStrain(f), '1');
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool BalancedOverMinor(const OneLevelFrame& f)
{
    return NotPartnersSuit(f) && SideFirstBidStrain(f) < 'h' && f.SideFirst.Level == '1' && OppsQuiet(f) && IsBalanced() &&
           SpadeLen < 4 && HeartLen < 4;
}

bool MinorSuitWith16(OneLevelFrame& f)
{
    if (!BalancedOverMinor(f) || f.LongSuitNo < 3 || HCP < 16 || CountStoppedSuits(true) < 3 || IsConvOn("ACOLF")) return false;
    DecideAt(f, f.LongSuitCh, '1');
    SetSideCallFlag();
    return true;
}

bool ThreeNotrumpWith13To15(OneLevelFrame& f)
{
    if (!BalancedOverMinor(f) || f.LongSuitNo < 3 || HCP < 13 || CountStoppedSuits(true) < 3 || IsConvOn("ACOLF")) return false;
    return DecideAt(f, 't', '3');
}

bool MinorWithFewStoppers(OneLevelFrame& f)
{
    if (!BalancedOverMinor(f) || HCP < 13 || HCP > 15 || CountStoppedSuits(false) >= 3 || IsConvOn("ACOLF")) return false;
    if (SideFirstBidStrain(f) == 'c') {
        f.Strain = 'd';
        f.Done = true;
    } else if (Prefs.Advanced && SideFirstBidStrain(f) == 'd' && ContractLevelChar() == '1' && TotalPts > 12 && IsBalanced() &&
               (f.LongSuitLen < 5 || (f.LongSuitLen == 5 && CountNinesAndTens() > 0))) {
        DecideAt(f, 't', '3');
    } else {
        f.Strain = 'c';
        f.Done = true;
        MarkSideTwoOverOne();
        if (ForcingNotrumpOn()) SetSideFlag(true);
    }
    return true;
}

bool NotrumpWith13To15(OneLevelFrame& f)
{
    if (!BalancedOverMinor(f) || HCP < 13 || HCP > 15 || IsConvOn("ACOLF")) return false;
    if (Prefs.Basic && IsConvOn("TwoStrongBidF")) {
        DecideAt(f, 't', '2');
        MarkJumpShift('t');
    } else {
        DecideAt(f, 't', '3');
    }
    return true;
}

bool AcolFlatThreeNotrump(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || SideFirstBidStrain(f) >= 'h' || f.SideFirst.Level != '1' || HCP < 13 || HCP > 14 || !OppsQuiet(f)) return false;
    if (!Shape4333() || SpadeLen >= 4 || HeartLen >= 4 || !IsConvOn("ACOLF")) return false;
    return DecideAt(f, 't', '3');
}

bool ForcingNotrumpWith12(OneLevelFrame& f)
{
    const WideChar ubs = UnbidBiddableSuit();
    if (HCP != 12 || f.LongSuitNo < 3 || SideLastCallStrain(f) < 'h' || !OppsQuiet(f) || !HasFourInCurSuit() || f.LongSuitLen >= 5)
        return false;
    if (!ForcingNotrumpOn() || ubs == 'b' || ubs >= 'h' || (SideFirstBidStrain(f) == 'h' && SpadeLen >= 4)) return false;
    DecideAt(f, 't', '1');
    MarkForcing1NT();
    return true;
}

bool TwoNotrumpWithStoppers(OneLevelFrame& f)
{
    if (HCP < 12 || HCP > 15 || !OppsQuiet(f) || ContractLevelChar() != '1' || f.LongSuitNo < 3 || f.LongSuitCh >= SideLastCallStrain(f)) return false;
    if (!NotPartnersSuit(f) || f.LongSuitLen >= 6 || HasVoid() || HasSingleton() || CountStoppedSuits(false) != 3) return false;
    if (!(SideFirstBidStrain(f) < 'h' || !IsConvOn("Jacoby2NT"))) return false;
    DecideAt(f, 't', '2');
    MarkJumpShift('t');
    return true;
}

bool TwoOverOneInThreeCardSuitAnyPoints(OneLevelFrame& f) { return GoodThreeCardSuitOverPoorFour(f, true); }

bool LowerLongSuit(OneLevelFrame& f)
{
    if (f.LongSuitCh == SideLastCallStrain(f) || !NotPartnersSuit(f) || !HasFourInCurSuit() || f.LongSuitCh >= SideLastCallStrain(f)) return false;
    if (f.SideFirst.Level == '1' && SideFirstBidStrain(f) == 's' && f.LongSuitNo == kHearts && HeartLen < 5) return false;
    if (HCP < 12) return false;
    if (!OppsQuiet(f)) return DecideAt(f, f.LongSuitCh, '1');
    if (UnbidBiddableSuit() <= SideLastCallStrain(f)) {
        DecideAt(f, f.LongSuitCh, '1');
        MarkSideTwoOverOne();
        return true;
    }
    return false;
}

bool PassedHandNotrumpOverOvercall(OneLevelFrame& f)
{
    if (ContractLevelChar() != '1' || !NotPartnersSuit(f) || f.LongSuitNo < 3 || !HasFourInCurSuit() || f.LongSuitLen >= 6) return false;
    if (f.LongSuitCh <= SideLastCallStrain(f) || OppsQuiet(f) || f.OppLastSuitCh <= f.LongSuitCh || HCP > 12 || TotalPts < 9) return false;
    if (!StopsOppSuit(true) || !IsBalanced() || !IsPassedHand()) return false;
    return DecideAt(f, 't', '1');
}

bool HigherLongSuitBelowTheirs(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || !HasFourInCurSuit() || f.LongSuitLen < 5 || f.LongSuitCh <= SideLastCallStrain(f) || OppsQuiet(f)) return false;
    if (f.OppLastSuitCh <= f.LongSuitCh || HCP > 12) return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool LimitRaiseOfHearts(OneLevelFrame& f)
{
    if (!IsConvOn("LmtRF") || HCP > 12 || !NotPartnersSuit(f) || f.LongSuitLen >= 8 || ContractStrain() >= f.LongSuitCh) return false;
    if (f.LongSuitCh == SideLastCallStrain(f) || f.Len < 4 || SideLastCallStrain(f) != 'h' || !OppsQuiet(f)) return false;
    DecideAt(f, 'h', '3');
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    return true;
}

bool MajorAtCheapest(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || f.LongSuitLen < 4 || ContractStrain() >= f.LongSuitCh || f.LongSuitNo >= 3 || f.LongSuitCh == SideLastCallStrain(f) ||
        !OppsQuiet(f))
        return false;
    return DecideAt(f, f.LongSuitCh, '1');
}

bool HigherFourCardSuit(OneLevelFrame& f)
{
    if (!NotPartnersSuit(f) || !HasFourInCurSuit() || f.LongSuitCh <= SideLastCallStrain(f)) return false;
    return JumpOrNewSuit(f);
}

bool GameInSevenCardMinor(OneLevelFrame& f)
{
    if (f.LongSuitLen != 7 || f.LongSuitNo < 3 || LongSuitQuality() + f.LongSuitLen < 11 || AdjPts != 15) return false;
    if (SuitOfLength(1) != SideFirstBidStrain(f) || HasSingletonKQJ()) return false;
    return DecideAt(f, f.LongSuitCh, '5');
}

bool HeartsOverSpadesOpening(const OneLevelFrame& f)
{
    return OppsQuiet(f) && MadeByPartner(f.SideFirst) && SideFirstBidStrain(f) == 's' && HeartLen >= 5 && ContractLevelChar() == '1';
}

bool HeartsOverSpades(OneLevelFrame& f)
{
    if (!HeartsOverSpadesOpening(f)) return false;
    const bool natural = HCP >= 10 && !ForcingNotrumpOn();
    const bool forcing = TotalPts >= 12 && HCP <= 15 && SpadeLen < 4 && f.LongSuitLen >= 5 && ForcingNotrumpOn();
    if (!natural && !forcing) return false;
    DecideAt(f, 'h', '1');
    MarkSideTwoOverOne();
    return true;
}

bool ForcingNotrumpWithHearts(OneLevelFrame& f)
{
    if (!HeartsOverSpadesOpening(f) || HCP >= 12 || !ForcingNotrumpOn()) return false;
    DecideAt(f, 't', '1');
    MarkForcing1NT();
    return true;
}

bool OverPartnersMajorQuiet(const OneLevelFrame& f)
{
    return OppsQuiet(f) && MadeByPartner(f.SideFirst) && SideFirstBidStrain(f) >= 'h' && ContractLevelChar() == '1';
}

bool JumpWithSevenCardMinorAndVoid(OneLevelFrame& f)
{
    if (!OverPartnersMajorQuiet(f) || TotalPts < 13 || f.LongSuitNo < 3 || !NotPartnersSuit(f) || f.LongSuitCh >= SideLastCallStrain(f))
        return false;
    if (f.LongSuitLen < 7 || LongSuitQuality() + f.LongSuitLen < 10 || !HasVoid()) return false;
    return JumpOrNewSuit(f);
}

bool LongMinorForTheJump(const OneLevelFrame& f)
{
    return f.LongSuitLen >= 7 && LongSuitQuality() + f.LongSuitLen >= 9 && f.LongSuitCh < SideFirstBidStrain(f) && f.Len < 2 &&
           (HCP == 10 || HCP == 11);
}

bool ForcingNotrumpWeak(OneLevelFrame& f)
{
    if (!OverPartnersMajorQuiet(f) || HCP >= 12 || f.LongSuitNo < 3 || UnbidBiddableSuit() >= SideLastCallStrain(f)) return false;
    if (LongMinorForTheJump(f) || !ForcingNotrumpOn()) return false;
    DecideAt(f, 't', '1');
    MarkForcing1NT();
    return true;
}

bool ForcingNotrumpWithLongMinor(OneLevelFrame& f)
{
    if (!OverPartnersMajorQuiet(f) || !LongMinorForTheJump(f) || (f.LongSuitNo == kDiamonds && ClubLen >= 4) || !ForcingNotrumpOn())
        return false;
    DecideAt(f, 't', '1');
    MarkForcing1NT();
    return true;
}

bool NewSuitBelowPartner(OneLevelFrame& f)
{
    if (!OppsQuiet(f) || UnbidBiddableSuit() >= SideLastCallStrain(f)) return false;
    return NewSuitAction(f);
}

void MainGroup(OneLevelFrame& f)
{
    if (f.Done || HCP < 10 || TotalPts > 18 || ContractLevelChar() >= '2') return;
    if (f.LongSuitNo == 0) {
        if (OppsQuiet(f)) NewSuitAction(f);
        return;
    }
    CurSuit = f.LongSuitNo;
    using Rule = RuleOf<OneLevelFrame>;
    static const Rule kRules[] = {
        NotrumpWithVoid, PassOverTheirMajor, NotrumpOverTheirMinor, LimitRaiseCueBid, RaiseOverTheirSuit,
        TwoNotrumpOverTheirSuit, UnbidSuitAboveMajor, NewSuitWithLongMinor, TwoOverOneInThreeCardSuit,
        FlatThirteenNewSuit, SimpleRaiseWithThreeCards, MinorSuitWith16, ThreeNotrumpWith13To15, MinorWithFewStoppers,
        NotrumpWith13To15, AcolFlatThreeNotrump, ForcingNotrumpWith12, TwoNotrumpWithStoppers,
        TwoOverOneInThreeCardSuitAnyPoints, LowerLongSuit, PassedHandNotrumpOverOvercall, HigherLongSuitBelowTheirs,
        LimitRaiseOfHearts, MajorAtCheapest, HigherFourCardSuit, GameInSevenCardMinor, HeartsOverSpades,
        ForcingNotrumpWithHearts, JumpWithSevenCardMinorAndVoid, ForcingNotrumpWeak, ForcingNotrumpWithLongMinor,
        NewSuitBelowPartner,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
}

} // namespace

void OneLevelOpeningResponse(i32 stopperCount, i32 lenInSideLastSuit, bool& contF9, bool& done, bool& responsePass,
                             bool& ownLevel, WideChar& strain)
{
    responsePass = false;
    OneLevelFrame f{stopperCount, lenInSideLastSuit, contF9, done, responsePass, ownLevel, strain};
    SideFirstBid(f.SideFirst);
    OppLastCall(f.OppLast);
    f.OppLastSuitCh = OppLastSuit();
    f.OppLastSuitNo = LetterToSuit(f.OppLastSuitCh);
    f.LongSuitNo = LongestSuit();
    f.LongSuitLen = LongestSuitLen();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    f.SideFirstSuitNo = SideFirstBidSuit();
    SideLastCall(f.SideLast);
    OppFirstBid(f.OppFirst);

    if (!NotrumpWithoutForcing(f)) MainGroup(f);
    if (f.ResponsePass && !f.Done) return;
    OneLevelRaisesAndCorrections(f);
    if (f.Returned) return;
    OneLevelAnswersBySuit(f);
}

} // namespace kestrix
