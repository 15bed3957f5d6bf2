// Support for partner's repeated first suit, first stage: ace asks, direct
// slams and game jumps, cue bids, a notrump or a new suit where the hand
// calls for it. The first row that applies ends the stage, with or without
// a call.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/support_holdings.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "bidding/responder_rebid/force2_repeated_suit.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using StageRule = bool (*)(Force2Frame&);

bool BothSidesJumped() { return JumpBidMade[0] && JumpBidMade[1]; }
// A long major of five or more after a one-level answer with opening values:
// the notrump and game rows leave it to the later rows.
bool LongMajorToShow(const Force2Frame& f)
{
    return f.LongLen >= 5 && LongSuitIsMajor(f) && f.Second.Level == '1' && AdjPts >= 13;
}

// A cue bid of the control found, marked for the side; the agreed strain
// when the control is that strain or none.
void CueOrAgreed(Force2Frame& f, WideChar cue)
{
    if (cue != '0' && cue != f.Agreed) {
        Decide(f, kLevelKept, cue);
        MarkSideCueBid();
        SetSideCallFlag();
        SetSideFlag(true);
    } else {
        Decide(f, kLevelKept, f.Agreed);
    }
}

bool AceAskWithSolidLongSuit(Force2Frame& f)
{
    const bool solid = RankAt(f.LongSuit, 1) == kAce && RankAt(f.LongSuit, 2) == kKing &&
                       RankAt(f.LongSuit, 3) == kQueen && RankAt(f.LongSuit, 4) == kJack;
    if (!(AdjPts >= 19 && f.SevenCardStrain != '0' && solid && !AceAskUnsuitable())) return false;
    AgreeThenAskForAces(f, f.First.Strain);
    return true;
}

// Nineteen points and the aces to look for slam: a direct slam, a jump to
// four, a new suit, a raise with a void in their suit, else the ace ask.
bool SlamValues(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(!Prefs.Basic && AdjPts >= 19 && (f.Last.Strain >= 'h' || aces >= 3 || (aces == 2 && f.Last.Strain == 'd')) &&
          !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    if (AdjPts >= 22 && f.TwoOverOne && !f.JumpShifted && NoShortSuit() && aces == 4 && !EnoughKingsForAgreed() &&
        !SideJumpBid() && !PartnerJumpShifted()) {
        Decide(f, '6', f.First.Strain);
        return true;
    }
    if (AdjPts == 19 && f.LastLen <= 2 && aces <= 2 && HCP <= 16) {
        Decide(f, '4', f.First.Strain);
        MarkSideJumpBid();
        return true;
    }
    const WideChar newSuit = UnbidBiddableSuit();
    const bool balancedSlam = f.SideFlag && HCP >= 19 && IsBalanced() && aces >= 2 && f.LastLen == 2 &&
                              LastSuitRank(f, 1) == kAce &&
                              (LastSuitRank(f, 2) == kKing || LastSuitRank(f, 2) == kQueen) && f.LongSuit == 0;
    if (f.TwoOverOne && AdjPts >= 20 && f.LastLen <= 3 && ContractLevelChar() == '2' && newSuit != 'b' &&
        !balancedSlam) {
        Decide(f, kLevelKept, newSuit);
        SetSideAgreedSuit('b');
        return true;
    }
    if (f.TwoOverOne && AdjPts <= 21 && HCP <= 16 && f.Last.Level == '3' && HasVoid() &&
        SuitOfLength(0) == f.OppFirst.Strain && OppsOvercalled() && ContractLevelChar() == '3' && aces <= 2 &&
        LastSuitRank(f, 1) <= kTen && HasAceSmallSideSuit()) {
        DecideAgreed(f, kLevelKept, f.Last.Strain);
        return true;
    }
    // Facing an overcaller after our own splinter, a modest hand leaves the
    // call to the second stage, the strain already agreed.
    const bool holdBack =
        PartnerOvercalled() && SplinterBid.Bidder == BidLetter && HCP <= 13 && f.LastLen <= 4;
    if (!holdBack) StartAceAsk(f.Done, f.Strain);
    return true;
}

bool AceAskAfterTwoOverOneJump(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(SideJumpBid() && f.TwoOverOne && AdjPts >= 16 &&
          (aces >= 2 || (aces == 1 && KingFirstOrSecond(f.LastSuit))) && f.LongLen <= 6 &&
          ContractLevelChar() <= '4' && f.LastLen >= 2 && OppsHaveNoLastSuit(f) && !AceAskUnsuitable()))
        return false;
    AgreeThenAskForAces(f, f.Last.Strain);
    return true;
}

bool CueBidInAgreedMajor(Force2Frame& f)
{
    if (!(SideJumpBid() && f.TwoOverOne && IsMajorStrain(f.Agreed) && f.First.Strain >= 'h' && CountAces() >= 2 &&
          ContractLevelChar() == '3' && f.LastLen >= 2 && OppsHaveNoLastSuit(f) && ForcingNotrumpOn()))
        return false;
    CueOrAgreed(f, ChooseCueBid(true, true));
    return true;
}

// Their suit unstopped over partner's three of our minor: a cue bid of it,
// taken back as a pass with a minimum against opponents who play no
// Michaels cue bid.
bool CueTheirUnstoppedSuit(Force2Frame& f)
{
    if (!(f.First.Strain <= 'd' && IsSuitStrain(f.OppLastSuit) && f.OppLastSuit != f.Second.Strain && TotalPts >= 9 &&
          f.Agreed == 'b' && ContractLevelChar() == '3' && PartnerHoldsContract() && !StopsOppSuit(false) &&
          IsBalanced()))
        return false;
    if (f.LastLen <= 3 && AdjPts <= 11 && !IsEnemyConvOn("MichaelsCueBF")) {
        DecidePass(f.Done);
        ClearSideCallFlag();
        SetSideFlag(false);
        if (Prefs.AConsultMF) ConsultManualAlert = false;
        return true;
    }
    Decide(f, '1', f.OppLastSuit);
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    return true;
}

bool PassShortAfterTwoOverOne(Force2Frame& f)
{
    if (!(f.TwoOverOne && !SideJumpBid() && f.LastLen <= 2 && TotalPts <= 10 && f.Last.Strain != 't')) return false;
    DecidePass(f.Done);
    return true;
}

bool AceAskInRaisedMinor(Force2Frame& f)
{
    const i32 aces = CountAces();
    const bool enough = aces >= 3 || (aces >= 2 && f.LastSuit != kClubs) ||
                        (aces == 1 && f.LastSuit == kDiamonds && KingFirstOrSecond(f.LastSuit));
    if (!(SideJumpBid() && AdjPts >= 16 && f.Last.Strain < 'h' && enough && f.LongLen <= 6 && f.LastLen >= 3 &&
          OppsHaveNoLastSuit(f) && !AceAskUnsuitable()))
        return false;
    AgreeThenAskForAces(f, f.Last.Strain);
    return true;
}

// Three cards of the raised minor, balanced: an ace ask with three aces, a
// raise with 16 to 18 facing partner's contract, else five of the minor.
bool BalancedMinorRaise(Force2Frame& f)
{
    if (!(!IsGameReached() && SideJumpBid() && AdjPts >= 12 && ContractLevelChar() == '3' && f.LastLen == 3 &&
          f.First.Strain <= 'd' && OppsHaveNoLastSuit(f) && !LongMajorToShow(f) && IsBalanced()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (AdjPts >= 13 && CountAces() >= 3 && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
    } else if (IsBetween(AdjPts, 16, 18) && f.Agreed == 'b' && PartnerHoldsContract()) {
        Decide(f, kLevelKept, f.Last.Strain);
    } else {
        Decide(f, '5', f.Last.Strain);
        MarkSideJumpBid();
    }
    return true;
}

bool MinorRaiseWithFewStoppers(Force2Frame& f)
{
    if (!(f.Second.Level == '1' && !IsGameReached() && SideJumpBid() && AdjPts >= 11 && ContractLevelChar() == '3' &&
          f.LastLen >= 3 && f.First.Strain <= 'd' && OppsHaveNoLastSuit(f) && NoShortSuit() && CountStoppedSuits(false) <= 2))
        return false;
    if (f.LongLen >= 6 && LongSuitIsMajor(f) && LongSuitScore(f.LongLen) >= 10 && AdjPts >= 13 && f.LastLen <= 3)
        Decide(f, kLevelKept, f.LongStrain);
    else
        DecideAgreed(f, kLevelKept, f.Last.Strain);
    return true;
}

bool CheapestNotrumpOverRaisedMinor(Force2Frame& f)
{
    if (!(!IsGameReached() && SideJumpBid() && TotalPts >= 10 && ContractLevelChar() < '4' && f.LastLen <= 3 &&
          f.First.Strain <= 'd' && OppsHaveNoLastSuit(f) && !LongMajorToShow(f) && IsBalanced()))
        return false;
    Decide(f, '1', 't');
    return true;
}

bool JumpShiftWithTwoLongSuits(Force2Frame& f)
{
    const WideChar equal = TopOfEqualLongSuits();
    if (!(ContractLevelChar() < '3' && f.First.Strain <= 'd' && f.Second.Level == '1' && f.LastLen >= 5 && HCP >= 19 &&
          OppsHaveNoLastSuit(f) && equal != '0' && equal != f.First.Strain && PickJumpShiftSuit() != 'b'))
        return false;
    // The picker sets the jump level and its marks; asked again it gives the
    // same suit and the same marks.
    Decide(f, kLevelKept, PickJumpShiftSuit());
    return true;
}

bool AceAskWithLongSupportAfterJump(Force2Frame& f)
{
    const i32 aces = CountAces();
    const bool enough = aces >= 3 || (aces == 2 && (f.LastSuit != kClubs || HasSingletonNotHonour() ||
                                                    (HasSingleton() && AdjPts >= 21)));
    if (!(AdjPts >= 19 && SideJumpBid() && f.Last.Strain != f.Second.Strain && enough && f.LongLen <= 6 &&
          f.LastLen >= 4 && OppsHaveNoLastSuit(f) && !AceAskUnsuitable()))
        return false;
    AgreeThenAskForAces(f, f.Last.Strain);
    return true;
}

bool AceAskWithSingletonAce(Force2Frame& f)
{
    const i32 aces = CountAces();
    const WideChar single = SuitOfLength(1);
    const bool aceSingleton = IsSuitStrain(single) && RankAt(LetterToSuit(single), 1) == kAce;
    if (!(!IsGameReached() && ContractLevelChar() == '3' && f.First.Strain <= 'd' && f.Second.Level == '1' &&
          f.LastLen >= 5 && AdjPts >= 17 && aceSingleton &&
          (aces >= 3 || (aces >= 2 && LastSuitRank(f, 1) == kKing)) && OppsHaveNoLastSuit(f) && !HasVoid()))
        return false;
    AgreeThenAskForAces(f, f.Last.Strain);
    return true;
}

bool MinorGameWithFourCardSupport(Force2Frame& f)
{
    if (!(!IsGameReached() && ContractLevelChar() < '4' && f.First.Strain <= 'd' && f.Second.Level == '1' &&
          f.LastLen >= 4 && AdjPts >= 12))
        return false;
    const bool jump = ContractLevelChar() == '3';
    DecideAgreed(f, '5', f.Last.Strain);
    if (jump) MarkSideJumpBid();
    LevelFixedF = true;
    return true;
}

// Fifteen points and a short suit: the rows below choose by the void, the
// long suit and the values; with a singleton and none of them, no call.
bool ShortnessRows(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && AdjPts >= 15 && HasShortSuit())) return false;
    const i32 aces = CountAces();
    const bool slamAces = aces >= 3 || (f.LastSuit != kClubs && (aces >= 2 || (aces == 1 && KingFirstOrSecond(f.LastSuit))));
    if (!HasVoid() && AdjPts >= 20 && slamAces && !(f.TwoOverOne && HCP <= 11 && f.LastLen <= 2) &&
        !HasUnguardedOppSuit()) {
        AgreeThenAskForAces(f, f.Last.Strain);
    } else if (f.TwoOverOne && HCP <= 10 && f.LastLen >= 2) {
        const bool jump = ContractLevelChar() == '2';
        DecideAgreed(f, jump ? '4' : '1', f.Last.Strain);
        if (jump) MarkSideJumpBid();
    } else if (f.Agreed != 'b' && SideJumpBid() && f.Second.Strain == f.OppFirst.Strain && PartnerOvercalled() &&
               aces >= 1) {
        CueOrAgreed(f, AceControlCueBid());
    } else if (f.LongLen <= 6 && LongSuitIsMinor(f) && f.First.Strain >= 'h' && f.LastLen >= 3 && AdjPts >= 13 &&
               HCP <= 17) {
        const bool jump = f.Last.Level == '2';
        DecideAgreed(f, jump ? '4' : kLevelKept, f.Last.Strain);
        if (jump) MarkSideJumpBid();
    } else if (SideJumpBid() && f.TwoOverOne && IsBetween(AdjPts, 13, 16) && f.Last.Strain >= 'h' && f.LastLen >= 2) {
        DecideAgreed(f, kLevelKept, f.Last.Strain);
    } else if (f.LongLen >= 6 && f.LastLen <= 2 && HCP >= 10 && UnbidBiddableSuit() != 'b') {
        Decide(f, '1', UnbidBiddableSuit());
        SetSideCallFlag();
    } else if (f.Last.Level == '3' && f.Second.Level == '1' && f.LastLen >= 3 && SideJumpBid() && f.Last.Strain < 'h' &&
               CallIsBlank(f.OppFirst) && AdjPts >= 13 && HCP <= 9) {
        DecideAgreed(f, '5', f.Last.Strain);
        MarkSideJumpBid();
    } else if (PartnerHoldsContract() && OppsOvercalled() && f.Last.Level == '3' && f.TwoOverOne && f.LastLen >= 3 &&
               f.Last.Strain >= 'h' && IsBetween(AdjPts, 13, 17) && !StopsOppSuit(false)) {
        DecideAgreed(f, kLevelKept, f.Last.Strain);
    } else if (f.LongLen >= 6 && RankAt(f.LongSuit, 1) == kAce) {
        Decide(f, '1', f.LongStrain);
    } else if (HasVoid() && f.LastLen >= 4 && f.LongLen <= 5 && HasJumpShifted() && !IsConvOn("SplinterF")) {
        DecideAgreed(f, aces == 3 && AdjPts >= 20 ? '6' : kLevelKept, f.Last.Strain);
    } else if (HasVoid() && f.LastLen <= 3 && f.LongLen >= 6 && f.LongStrain > f.Last.Strain && HCP >= 10) {
        Decide(f, '1', f.LongStrain);
    } else if (HasVoid()) {
        const WideChar cue = AceControlCueBid();
        Decide(f, '1', cue == '0' ? f.Last.Strain : cue);
        if (f.Agreed == 'b') CueBidAlert = false;
    }
    return true;
}

// A control above our suit after the two-over-one jump: an ace ask with a
// good long suit, else the cue bid is withdrawn and our suit bid below game.
bool ControlAfterTwoOverOneJump(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && f.TwoOverOne && SideJumpBid() && AdjPts >= 13)) return false;
    const WideChar control = AceControlCueBid();
    if (!(control > f.First.Strain && control != f.Second.Strain)) return false;
    const bool trumps = f.LastLen >= 3 || (f.LastLen == 2 && LastSuitRank(f, 1) >= kQueen);
    if (AdjPts >= 17 && f.LongLen >= 6 && trumps && f.LongStrain != f.Last.Strain && RankAt(f.LongSuit, 3) >= kJack &&
        RankAt(LetterToSuit(control), 2) == kKing && !HasVoid()) {
        AgreeThenAskForAces(f, f.Last.Strain);
        return true;
    }
    ClearSideCueBid();
    if (!IsGameReached()) {
        DecideAgreed(f, '1', f.First.Strain);
        LevelFixedF = true;
    } else if (BothSidesJumped()) {
        DecidePass(f.Done);
    }
    return true;
}

constexpr StageRule kFirstStage[] = {
    AceAskWithSolidLongSuit,
    SlamValues,
    AceAskAfterTwoOverOneJump,
    CueBidInAgreedMajor,
    CueTheirUnstoppedSuit,
    PassShortAfterTwoOverOne,
    AceAskInRaisedMinor,
    BalancedMinorRaise,
    MinorRaiseWithFewStoppers,
    CheapestNotrumpOverRaisedMinor,
    JumpShiftWithTwoLongSuits,
    AceAskWithLongSupportAfterJump,
    AceAskWithSingletonAce,
    MinorGameWithFourCardSupport,
    ShortnessRows,
    ControlAfterTwoOverOneJump,
};

} // namespace

bool RepeatedSuitFirstStage(Force2Frame& f)
{
    for (StageRule rule : kFirstStage)
        if (rule(f)) return true;
    CueBidAlert = false;
    return false;
}

} // namespace kestrix::force2
