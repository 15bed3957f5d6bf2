// The fourth call after the side's 2NT second bid: passes at a high or
// competitive contract, support for partner's major, notrump games and
// partials, raises of partner's second suit, a Gerber ask over 3NT. Then two
// rules for any auction: a weak notrump rebid after our strong two and a new
// major after partner's two-level diamonds. The first rule that applies
// decides.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "bidding/responder_rebid/force2_repeat_and_game_force.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using NotrumpRule = bool (*)(Force2Frame&);

bool ContractBelowFour() { return ContractLevelChar() < '4'; }
bool OppsMadeSecondBid(const TCallRec& oppSecond) { return !StrainIsBlank(oppSecond); }

bool PassIt(Force2Frame& f)
{
    DecidePass(f.Done);
    return true;
}

bool ThreeNotrump(Force2Frame& f)
{
    Decide(f, '3', 't');
    return true;
}

bool CheapestNotrump(Force2Frame& f)
{
    Decide(f, '1', 't');
    return true;
}

bool CheapestAgreed(Force2Frame& f, WideChar strain)
{
    DecideAgreed(f, '1', strain);
    return true;
}

// The same opponent bid twice and we are already at the four level.
bool PassOverTheirRepeatedCompetition(Force2Frame& f)
{
    const TCallRec oppSecond = OppSecondBidNow();
    if (!(f.OppLastSuit != ' ' && oppSecond.By == f.OppFirst.By && f.Last.Level > oppSecond.Level &&
          ContractLevelChar() >= '4' && AdjPts <= 14))
        return false;
    return PassIt(f);
}

bool PassAtSlamOrAfterTheirTakeout(Force2Frame& f)
{
    const bool takeout = OppMadeTakeoutDbl() && (IsGameReached() || (Prefs.Advanced && IsConvOn("LmtRF")));
    if (!(ContractLevelChar() >= '6' || takeout)) return false;
    return PassIt(f);
}

bool SupportForPartnersMajor(Force2Frame& f)
{
    const bool support = f.FirstLen >= 4 || (f.FirstLen == 3 && FirstSuitRank(f, 1) >= kJack);
    if (!(IsMajorStrain(f.First.Strain) && !IsGameReached() && support)) return false;
    return CheapestAgreed(f, f.First.Strain);
}

// Partner's major then a minor: the minor's rebid shape with its suit stopped.
bool MinorAfterMajor(const Force2Frame& f)
{
    return ContractBelowFour() && f.Agreed == 'b' && f.Last.Strain != f.First.Strain && f.First.Strain >= 'h' &&
           f.Last.Strain < 'h' && HasFirmStopper(false);
}

bool ThreeNotrumpWithValuesOverMinor(Force2Frame& f)
{
    if (!(MinorAfterMajor(f) && HCP >= 15)) return false;
    return ThreeNotrump(f);
}

bool ThreeNotrumpAsPassedHandFacingOvercaller(Force2Frame& f)
{
    if (!(ContractBelowFour() && f.Agreed == 'b' && IsPassedHand() && PartnerOvercalled() &&
          f.Second.By == BidLetter && f.Last.Strain <= 'd' && IsBalanced()))
        return false;
    return ThreeNotrump(f);
}

bool ThreeNotrumpWithEverySuitStopped(Force2Frame& f)
{
    const bool shortFirst = f.FirstLen <= 2 || (f.FirstLen == 3 && f.First.Strain < 'h');
    if (!(f.Agreed == 'b' && f.Last.Level < '4' && OppsHaveNoLastSuit(f) && shortFirst && f.LastLen <= 4 &&
          f.Last.Strain <= 'd' && IsBalanced() && CountStoppedSuits(true) == 4))
        return false;
    return ThreeNotrump(f);
}

bool ThreeNotrumpAfterOwnJumpShift(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && HasJumpShifted() && ContractBelowFour() && f.LastLen <= 3 && f.Last.Strain <= 'd' &&
          f.Last.Strain == f.First.Strain && IsBalanced() && CountStoppedSuits(false) == 3))
        return false;
    return ThreeNotrump(f);
}

// A minimum facing partner's major and minor: the major back, the minor
// raised with length and values, else a pass.
bool MinimumOverMajorAndMinor(Force2Frame& f)
{
    if (!(MinorAfterMajor(f) && HCP <= 14)) return false;
    if (f.FirstLen >= 2 && f.FirstLen >= f.LastLen - 1) return CheapestAgreed(f, f.First.Strain);
    if (f.LastLen >= 4 && AdjPts >= 16) {
        DecideAgreed(f, kLevelKept, f.Last.Strain);
        return true;
    }
    return PassIt(f);
}

bool CheapestNotrumpAsPassedHand(Force2Frame& f)
{
    if (!(f.FirstLen <= 2 && f.LastLen == 4 && OppsHaveNoLastSuit(f) && f.Last.Strain < 'h' &&
          f.Last.Strain < f.First.Strain && f.First.Strain >= 'h' && ContractBelowFour() && IsBalanced() &&
          IsPassedHand()))
        return false;
    return CheapestNotrump(f);
}

bool CheapestNotrumpWithUnshownSuitsStopped(Force2Frame& f)
{
    if (!(f.FirstLen <= 3 && f.LastLen <= 4 && (IsConvOn("ACOLF") || !IsConvOn("Jacoby2NT")) &&
          f.Last.Strain <= 'd' && f.LastSuit != 0 && ContractBelowFour() && NoShortSuit() &&
          CountStoppedUnshownSuits() >= 2))
        return false;
    return CheapestNotrump(f);
}

bool PassRepeatedMinorAsPassedHand(Force2Frame& f)
{
    if (!(f.LastLen <= 3 && f.Last.Strain <= 'd' && f.First.Strain == f.Last.Strain && IsPassedHand() &&
          HCP <= 11 && CountStoppedSuits(false) <= 2 && !IsGameReached()))
        return false;
    return PassIt(f);
}

bool SpadesBackFacingOvercaller(Force2Frame& f)
{
    if (!(f.LastLen == 3 && f.Last.Strain == 'h' && f.First.Strain == 's' && f.First.Level == '1' &&
          f.FirstLen == 2 && FirstSuitRank(f, 2) >= kTen && !IsGameReached() && PartnerOvercalled()))
        return false;
    return CheapestAgreed(f, f.First.Strain);
}

bool HonourDoubletonBackAsPassedHand(Force2Frame& f)
{
    if (!(f.FirstLen == 2 && f.LastLen <= 3 && OppsHaveNoLastSuit(f) && f.First.Strain >= 'h' &&
          f.First.Level == '1' && FirstSuitRank(f, 1) >= kQueen && f.Last.Strain < 'h' && ContractLevelChar() == '3' &&
          IsPassedHand()))
        return false;
    return CheapestAgreed(f, f.First.Strain);
}

bool CheapestNotrumpOverTwoMinors(Force2Frame& f)
{
    if (!(f.FirstLen <= 3 && f.First.Strain < 'h' && OppsHaveNoLastSuit(f) && f.Last.Strain != f.First.Strain &&
          f.LastLen <= 4 && f.Last.Strain < 'h' && ContractBelowFour() && HCP >= 12 && IsBalanced() &&
          FirstUnshownSuitStopped()))
        return false;
    return CheapestNotrump(f);
}

bool PassOvercallersLongSecondSuit(Force2Frame& f)
{
    if (!(AdjPts <= 18 && f.LastLen > f.FirstLen + 1 && f.Last.Strain != 't' && PartnerHoldsContract() &&
          f.Last.Strain != f.First.Strain && !IsConvOn("ACOLF") && PartnerOvercalled()))
        return false;
    return PassIt(f);
}

bool PassOvercallersMinorAtThree(Force2Frame& f)
{
    const bool noFirstFit = f.First.Strain < 'h' || f.FirstLen <= 2 || f.LastLen > f.FirstLen + 1;
    if (!(f.LastLen <= 4 && f.Last.Strain <= 'd' && f.LastSuit != 0 && f.First.Strain != f.Last.Strain &&
          noFirstFit && ContractLevelChar() == '3' && PartnerOvercalled() && AdjPts <= 18))
        return false;
    return PassIt(f);
}

// Game in partner's last suit: a major at four; a minor at five, or at four
// with our own jump shift, values and four cards of partner's repeated minor.
bool GameInPartnersLastSuit(Force2Frame& f)
{
    const bool four = f.LastLen >= 4;
    const bool threeMajor = f.LastLen == 3 && !IsConvOn("ACOLF") && f.Last.Strain >= 'h' &&
                            f.First.Strain >= f.Last.Strain && f.FirstLen <= 2;
    const bool threeMinor = f.LastLen == 3 && f.Last.Strain <= 'd' && f.LastSuit != 0 && CursorSuitRank(1) >= kJack &&
                            f.First.Strain != f.Last.Strain;
    const bool majorFitInstead = f.Last.Strain <= 'd' && f.First.Strain >= 'h' && f.FirstLen >= 3 &&
                                 f.LastLen <= f.FirstLen + 1;
    if (!(!IsGameReached() && (four || threeMajor || threeMinor) && !majorFitInstead)) return false;
    WideChar level = '4';
    if (f.Last.Strain < 'h') {
        const bool fourInMinor = f.First.Strain < 'h' && f.First.Strain == f.Last.Strain && HasJumpShifted() &&
                                 AdjPts >= 12 && f.LastLen >= 4;
        if (!fourInMinor) level = '5';
    }
    DecideAgreed(f, level, f.Last.Strain);
    SetSideFlag(false);
    return true;
}

bool GerberOverThreeNotrump(Force2Frame& f)
{
    if (!(LastIsThreeNotrump(f) && TotalPts >= 19 && ContractBelowFour())) return false;
    SwitchSideToGerber();
    ClearSideNTAuction();
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool PassPartnersGame(Force2Frame& f)
{
    const TCallRec& last = f.Last;
    const bool game = LastIsThreeNotrump(f) || (last.Level == '4' && last.Strain >= 'h') ||
                      (last.Level == '5' && last.Strain < 'h');
    if (!game) return false;
    return PassIt(f);
}

bool PreferenceForPartnersLastSuit(Force2Frame& f)
{
    const bool length = f.LastLen >= 3 || (f.LastLen == 2 && IsMajorStrain(f.Last.Strain));
    if (!(TotalPts >= 10 && !HasJumpShifted() && length)) return false;
    return CheapestAgreed(f, f.Last.Strain);
}

bool PassAtGameFacingIntervener(Force2Frame& f)
{
    if (!(Prefs.Advanced && Intervener == PartnerLetter() && IsGameReached())) return false;
    return PassIt(f);
}

// They bid again over the overcaller's two suits: back to the first with
// no more than a minimum, else a pass.
bool OvercallersFirstSuitAfterTheirSecondBid(Force2Frame& f)
{
    const TCallRec oppSecond = OppSecondBidNow();
    if (!(ContractLevelChar() > '2' && f.Last.Strain != f.First.Strain && PartnerOvercalled() &&
          OppsMadeSecondBid(oppSecond)))
        return false;
    if (f.Last.Strain != 't' && f.FirstLen >= f.LastLen && HCP <= 15) {
        DecideAgreed(f, kLevelKept, f.First.Strain);
        return true;
    }
    return PassIt(f);
}

bool PassOvercallersRepeatAfterTheirSecondBid(Force2Frame& f)
{
    if (!(OppsMadeSecondBid(OppSecondBidNow()) && ContractLevelChar() == '3' && PartnerHoldsContract() &&
          HCP <= 14 && f.Last.Strain == f.First.Strain && PartnerOvercalled()))
        return false;
    return PassIt(f);
}

bool ThreeNotrumpAfterTheirSecondBid(Force2Frame& f)
{
    if (!(ContractBelowFour() && OppsMadeSecondBid(OppSecondBidNow()))) return false;
    return ThreeNotrump(f);
}

bool ThreeNotrumpOverPartnersMajorAfterMinor(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && Prefs.Advanced && ContractBelowFour() && f.First.Strain <= 'd' && f.Last.Level < '4' &&
          OppsHaveNoLastSuit(f) && f.LastLen <= 3 && IsMajorStrain(f.Last.Strain) && BalancedOr5422() &&
          FirstUnshownSuitStopped()))
        return false;
    return ThreeNotrump(f);
}

constexpr NotrumpRule kAfterTwoNotrump[] = {
    PassOverTheirRepeatedCompetition,
    PassAtSlamOrAfterTheirTakeout,
    SupportForPartnersMajor,
    ThreeNotrumpWithValuesOverMinor,
    ThreeNotrumpAsPassedHandFacingOvercaller,
    ThreeNotrumpWithEverySuitStopped,
    ThreeNotrumpAfterOwnJumpShift,
    MinimumOverMajorAndMinor,
    CheapestNotrumpAsPassedHand,
    CheapestNotrumpWithUnshownSuitsStopped,
    PassRepeatedMinorAsPassedHand,
    SpadesBackFacingOvercaller,
    HonourDoubletonBackAsPassedHand,
    CheapestNotrumpOverTwoMinors,
    PassOvercallersLongSecondSuit,
    PassOvercallersMinorAtThree,
    GameInPartnersLastSuit,
    GerberOverThreeNotrump,
    PassPartnersGame,
    PreferenceForPartnersLastSuit,
    PassAtGameFacingIntervener,
    OvercallersFirstSuitAfterTheirSecondBid,
    PassOvercallersRepeatAfterTheirSecondBid,
    ThreeNotrumpAfterTheirSecondBid,
    ThreeNotrumpOverPartnersMajorAfterMinor,
};

// Our strong two, partner's rebid and a short holding in it: the weak
// notrump with a 5-3-3-2 or 5-4-2-2 hand.
bool WeakNotrumpAfterStrongTwo(Force2Frame& f)
{
    const bool shortLast = (f.LastLen == 2 && CursorSuitRank(1) <= kTen) || f.LastLen <= 1;
    if (!(IsConvOn("TwoStrongBidF") && shortLast && ContractBelowFour() && AdjPts <= 12 && f.First.Level == '2' &&
          (Shape5332() || !IsNot5422())))
        return false;
    return CheapestNotrump(f);
}

bool NewMajorAfterTwoOverOneDiamonds(Force2Frame& f)
{
    const WideChar major = NewBiddableSuit();
    if (!(f.First.Strain == f.Last.Strain && ContractLevelChar() == '2' && f.First.Strain == 'd' && f.TwoOverOne &&
          IsMajorStrain(major) && HCP >= 13))
        return false;
    Decide(f, '1', major);
    return true;
}

} // namespace

Force2End Force2AfterTwoNotrumpGroups(Force2Frame& f)
{
    if (!f.Done && IsTwoNotrump(f.Second)) {
        for (NotrumpRule rule : kAfterTwoNotrump)
            if (rule(f)) break;
    }
    if (!f.Done) WeakNotrumpAfterStrongTwo(f);
    if (!f.Done) NewMajorAfterTwoOverOneDiamonds(f);
    return Force2End::GoOn;
}

} // namespace kestrix::force2
