// After the strong-hand stage: raises and notrump slam tries facing
// partner's suits, passes in competition and the two-over-one responder's
// notrump; then slams and games after particular sequences (a transfer and a
// splinter, the seat's own second bid), Advanced-level ace asks, and the
// hand-offs to the general rules and the new-suit rules, with the
// corrections that follow the latter.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/queen_third_suits.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_closing_groups.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using SlamRow = bool (*)(Force2Frame&);

bool PartnerMadeFirstBid(const Force2Frame& f) { return f.First.By == PartnerLetter(); }
bool SeatMadeSecondBid(const Force2Frame& f) { return f.Second.By == BidLetter; }
bool TopOfFirstIs(const Force2Frame& f, i32 rank) { return RankAt(FirstSuit(f), 1) == rank; }
// A bid at `level` in `strain` outranks the contract.
bool Outranks(WideChar level, WideChar strain)
{
    return level > ContractLevelChar() || (level == ContractLevelChar() && strain > ContractStrain());
}

void AgreeAndAsk(Force2Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    StartAceAsk(f.Done, f.Strain);
}
void GerberAsk(Force2Frame& f)
{
    SwitchSideToGerber();
    StartAceAsk(f.Done, f.Strain);
}

// Partner's first suit held four times facing a new suit, without jumps
// and with the opponents silent.
bool FourCardsForPartnersFirst(const Force2Frame& f)
{
    return f.OppLastSuit == ' ' && f.Agreed == 'b' && f.TwoOverOne && !HasJumpShifted() &&
           ContractLevelChar() <= '4' && f.FirstLen >= 4 && f.LastLen <= 3;
}

bool AceAskWithFitAndShortness(Force2Frame& f)
{
    if (!(!IsConvOn("SplinterF") && HCP >= 15 && FourCardsForPartnersFirst(f) && HasShortSuit() &&
          !AceAskUnsuitable()))
        return false;
    AgreeAndAsk(f, f.First.Strain);
    return true;
}

// A game raise of partner's major, or the fourth suit with the alert
// always raised; the row may apply and choose nothing.
bool GameRaiseOrFourthSuit(Force2Frame& f)
{
    if (!((TotalPts >= 16 || AdjPts >= 17) && HCP <= 15 && FourCardsForPartnersFirst(f) &&
          (f.First.Strain < f.Last.Strain || f.Last.Level == '3')))
        return false;
    const WideChar level = ContractLevelChar();
    const bool raise = (level <= '2' && f.First.Strain >= 'h') ||
                       (level == '3' && f.First.Strain == 's' && f.SideFlag && AdjPts >= 13);
    const WideChar raiseLevel = level == '3' ? '3' : '4';
    // A raise that would not outrank the contract is no call.
    if (raise && Outranks(raiseLevel, f.First.Strain)) {
        SetSideAgreedSuit(f.First.Strain);
        Decide(f, raiseLevel, f.First.Strain);
    } else if (FourthSuitStrain(f.JumpShifted) != 'b') {
        const WideChar fourth = FourthSuitStrain(false);
        if (IsCallStrainLetter(fourth)) {
            SetSideCallFlag();
            FourthSuitBidder = BidLetter;
            FourthSuitForcingAlert = true;
            Decide(f, '1', fourth);
        }
    }
    return true;
}

bool GerberWithMinorsAndStoppers(Force2Frame& f)
{
    const i32 stopped = CountStoppedSuits(false);
    if (!(TotalPts >= 19 && f.Agreed == 'b' && IsOneNotrump(f.Last) && f.First.Strain == 'c' &&
          f.Second.Strain == 'd' && f.OppLastSuit == ' ' && CountQueenThirdSuits() >= 1 &&
          (stopped == 4 || (stopped == 3 && !HasStopper(kClubs)))))
        return false;
    GerberAsk(f);
    return true;
}

bool NotrumpSlamOverThreeNotrump(Force2Frame& f)
{
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && !TopOfFirstIs(f, kAce) && RankAt(FirstSuit(f), 3) == 0);
    if (!(TotalPts >= 20 && HasJumpShifted() && f.Agreed == 'b' && CallIs(f.Last, '3', 't') && f.First.Strain < 'e' &&
          f.Second.Strain < 'e' && f.OppLastSuit == ' ' && aces && IsBalanced()))
        return false;
    const bool grand = TotalPts >= 25 && HoldsQueen() &&
                       (CountKings() == 4 || (CountKings() == 3 && !TopOfFirstIs(f, kKing)));
    Decide(f, grand ? '7' : '6', 't');
    return true;
}

bool RaisePartnersLastSuit(Force2Frame& f)
{
    if (!(AdjPts >= 19 && f.Agreed == 'b' && f.TwoOverOne && f.LastLen >= 4 &&
          (f.FirstLen != 3 || IsConvOn("ACOLF") || f.First.Strain < 'h' || f.Last.Strain >= 'h' || f.LastLen >= 6)))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    Decide(f, '1', f.Last.Strain);
    return true;
}

bool GerberFacingNotrump(Force2Frame& f)
{
    if (!(TotalPts >= 19 && f.Agreed == 'b' && f.TwoOverOne && f.Last.Strain == 't' && !IsGameReached() &&
          f.Second.Strain < 'e' && f.LongLen >= 5 && NoShortSuit() && CountAces() >= 3))
        return false;
    GerberAsk(f);
    return true;
}

bool AceAskAfterJumpWithFit(Force2Frame& f)
{
    if (!(AdjPts >= 18 && f.Agreed == 'b' && f.Last.Strain == f.First.Strain && !IsGameReached() && f.LastLen >= 2 &&
          f.Second.Level == '1' && SideJumpBid() && CountAces() >= 2))
        return false;
    AgreeAndAsk(f, f.Last.Strain);
    return true;
}

bool NotrumpFacingNotrump(Force2Frame& f)
{
    if (!(HCP >= 13 && HCP <= 19 && f.Agreed == 'b' && f.TwoOverOne && f.Last.Strain == 't' && !IsGameReached() &&
          f.Second.Strain < 'e' && BalancedOr5422()))
        return false;
    if (f.Last.Level == '2' && HCP >= 17 && IsNot5422() && IsConvOn("ACOLF") && IsConvOn("T12_14")) {
        MarkSideJumpBid();
        Decide(f, '4', 't');
    } else {
        Decide(f, '1', 't');
    }
    return true;
}

bool PassWithOvercallAtFourLevel(Force2Frame& f)
{
    if (!(TotalPts >= 13 && f.Agreed == 'b' && ContractLevelChar() >= '4' && !SideHasNoOvercaller() &&
          f.Last.Strain != f.OppLastSuit && (!f.SideFlag || IsGameReached())))
        return false;
    DecidePass(f.Done);
    return true;
}

bool TwoOverOneFacingTwoNotrump(const Force2Frame& f)
{
    return !f.SideFlag && f.Agreed == 'b' && f.TwoOverOne && IsTwoNotrump(f.Last);
}

bool NotrumpWithOtherSuitsHeld(Force2Frame& f)
{
    if (!(TwoOverOneFacingTwoNotrump(f) && TheyHaveNotBid(f) && OtherTwoSuitsStopped() && HCP <= 19)) return false;
    if (IsConvOn("ACOLF") && HCP >= 18 && !HasVoid() && SuitOfLength(1) == f.First.Strain && CountAces() == 3 &&
        !TopOfFirstIs(f, kAce)) {
        MarkSideJumpBid();
        Decide(f, '4', 't');
    } else {
        Decide(f, '1', 't');
    }
    return true;
}

bool PassTwoNotrumpWithMinimum(Force2Frame& f)
{
    const bool shape = f.LongLen <= 5 || (f.LongLen == 6 && IsMinorSuit(f.LongSuit) && RankAt(f.LongSuit, 4) <= kEight);
    if (!(TwoOverOneFacingTwoNotrump(f) && HCP <= 11 && shape && FirstUnshownSuitStopped() && !IsConvOn("ACOLF")))
        return false;
    DecidePass(f.Done);
    return true;
}

// Partner repeats the first suit after the side's jump: agree it, then a
// cue bid or an ace ask with the controls; without them no call.
bool SlamTryInRepeatedSuit(Force2Frame& f)
{
    if (!(f.TwoOverOne && f.SideFlag && AdjPts >= 16 && f.Agreed == 'b' && SideJumpBid() &&
          f.First.Strain == f.Last.Strain && CountAces() >= 1 && f.LastLen >= 1))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    const bool controls = CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(CurSuit));
    if (!(controls && ContractLevelChar() <= '4')) return true;
    if (ContractLevelChar() == '3' || HasVoid())
        ControlCueBid(f, kLevelKept);
    else
        StartAceAsk(f.Done, f.Strain);
    return true;
}

bool SixNotrumpBalancedWithAces(Force2Frame& f)
{
    const bool aces = CountAces() == 4 ||
                      (CountAces() == 3 && (!TopOfFirstIs(f, kAce) || RankAt(f.LastSuit, 1) != kAce));
    if (!(f.TwoOverOne && f.Agreed == 'b' && HCP >= 21 && IsBalanced() && f.First.Strain != f.Last.Strain &&
          f.Last.Strain != 't' && aces))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool SixNotrumpWithMinorAndNotrump(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && PartnerMadeFirstBid(f) && f.Agreed == 'b' && TotalPts >= 20 && HCP >= 19 &&
          IsMinorSuit(f.LongSuit) && f.Last.Strain == 't' && f.FirstLen <= 2 && CountAces() >= 2 && NoShortSuit()))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool SlamInFirstSuitWithVoidInLast(Force2Frame& f)
{
    if (!(ContractAtOneLevel() && f.OppLastSuit == ' ' && PartnerMadeFirstBid(f) && f.Agreed == 'b' &&
          TotalPts >= 16 && f.Last.Strain != f.First.Strain && f.FirstLen >= 5 && CountAces() >= 2 &&
          RankAt(FirstSuit(f), 2) >= kJack && HasVoid() && SuitOfLength(0) == f.Last.Strain))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, '6', f.First.Strain);
    return true;
}

bool MajorOverThreeNotrumpAfterTheirBid(Force2Frame& f)
{
    if (!(f.SideFlag && f.OppLastSuit != ' ' && PartnerMadeFirstBid(f) && IsMajorStrain(f.First.Strain) &&
          f.Agreed == 'b' && f.Second.Strain == f.OppLastSuit && f.FirstLen == 3 && RankAt(FirstSuit(f), 1) >= kJack &&
          RankAt(FirstSuit(f), 2) >= kTen && CallIs(f.Last, '3', 't') && AdjPts >= 13))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    Decide(f, '1', f.First.Strain);
    return true;
}

bool ThreeNotrumpWithBothMinors(Force2Frame& f)
{
    if (!(HCP >= 13 && HCP <= 15 && f.First.Strain == f.Last.Strain && f.Agreed == 'b' && f.Last.Strain >= 'h' &&
          IsFiveFour() && f.Second.Strain < 'e' && LengthOf(kClubs) >= 4 && LengthOf(kDiamonds) >= 4 &&
          LengthOf(kSpades) <= 3 && LengthOf(kHearts) <= 3 && SuitOfLength(1) == f.Last.Strain &&
          CountStoppedSuits(false) >= 3 && !IsConvOn("T12_14")))
        return false;
    if (ContractLevelChar() == '2') {
        MarkJumpShift('t');
        Decide(f, '3', 't');
    } else {
        Decide(f, kLevelKept, 't');
    }
    return true;
}

// ---- Particular sequences, ace asks and the hand-offs ----

bool SlamAfterTransferAndSplinter(Force2Frame& f)
{
    if (!(f.First.Strain == 't' && TransferDoneF && SplinterBid.Bidder == BidLetter &&
          (HCP >= 21 || (HCP >= 18 && RangeIs15To17()) || (HCP >= 17 && RangeIs16To18()))))
        return false;
    Auction.NewLevel = '6';
    f.Done = true;
    if (f.LongLen >= 6)
        f.Strain = f.LongStrain;
    else if (HasSingleton() && RankAt(LetterToSuit(SplinterBid.Strain), 1) == kAce && !HasVoid())
        f.Strain = 't';
    else
        DecidePass(f.Done);
    return true;
}

bool PassPartnersRepeatAfterHighOpening(Force2Frame& f)
{
    if (!(SeatMadeSecondBid(f) && f.Agreed == 'b' && f.First.Level >= '4' && f.First.Level <= '7' && f.LongLen <= 6 &&
          f.FirstLen >= 1 && f.Last.Strain == f.First.Strain))
        return false;
    DecidePass(f.Done);
    return true;
}

bool AceAskWithClubFit(Force2Frame& f)
{
    if (!(SeatMadeSecondBid(f) && f.Agreed == 'b' && f.First.Level == '1' && f.LongLen <= 6 && f.FirstLen <= 1 &&
          f.Last.Strain != f.First.Strain && f.Last.Strain == 'c' && f.Last.Level == '3' && f.LastLen >= 4 &&
          HCP >= 19 && HasJumpShifted() && !HasVoid() &&
          (CountAces() >= 3 || (CountAces() == 2 && RankAt(kClubs, 2) == kKing)) && !AceAskUnsuitable()))
        return false;
    AgreeAndAsk(f, f.Last.Strain);
    return true;
}

bool FiveOfLongMinorWithVoid(Force2Frame& f)
{
    if (!(HCP <= 9 && IsOneNotrump(f.Second) && CurSuit >= 1 && f.LongLen >= 7 && IsMinorSuit(f.LongSuit) &&
          !f.SideFlag && LengthOf(CurSuit) == 0 && f.Agreed == 'b' && CountAces() == 0 &&
          LongSuitScore(f.LongLen) >= 11 && !IsConvOn("Forcing1NTF")))
        return false;
    if (ContractLevelChar() == '3' && f.LongStrain < ContractStrain()) MarkJumpShift(f.LongStrain);
    Decide(f, '5', f.LongStrain);
    return true;
}

bool AceAskWithSingletonInFirst(Force2Frame& f)
{
    if (!(Prefs.Advanced && f.Agreed == 'b' && HCP >= 18 && AdjPts >= 20 && f.TwoOverOne && f.LastLen <= 2 &&
          f.First.Strain != f.Last.Strain && CountAces() >= 2 && SuitOfLength(1) == f.First.Strain &&
          f.LastLen >= 1 && !AceAskUnsuitable()))
        return false;
    AgreeAndAsk(f, f.Last.Strain);
    return true;
}

bool AceAskAfterJumpWithSupport(Force2Frame& f)
{
    if (!(Prefs.Advanced && f.Agreed == 'b' && HCP >= 15 && SideJumpBid() && CountAces() >= 2 &&
          (f.LastLen >= 3 || (f.LastLen == 2 && RankAt(CurSuit, 1) >= kQueen)) && f.First.Strain == f.Last.Strain &&
          !HasVoid() && !AceAskUnsuitable()))
        return false;
    AgreeAndAsk(f, f.Last.Strain);
    return true;
}

bool SixNotrumpWith4441(Force2Frame& f)
{
    if (!(Prefs.Advanced && IsMinorSuit(CurSuit) && f.Agreed == 'b' && ContractLevelChar() == '2' &&
          TheyHaveNotBid(f) && HCP >= 20 && CountAces() >= 3 && Shape4441() && RankAt(CurSuit, 1) == kAce &&
          f.First.Strain == f.Last.Strain && !HasVoid() && OtherTwoSuitsStopped() && !AceAskUnsuitable()))
        return false;
    Decide(f, '6', 't');
    return true;
}

bool AceAskWithHeartsAfterSpades(Force2Frame& f)
{
    if (!(f.OppLastSuit == ' ' && f.TwoOverOne && f.Last.Strain != f.Second.Strain && f.LastLen >= 4 &&
          f.Last.Strain == 'h' && f.First.Strain == 's' && f.Agreed == 'b' && HasSingleton() && AdjPts >= 16 &&
          (!HasSingletonKQJ() || AdjPts >= 17) && CountAces() >= 2 && !AceAskUnsuitable()))
        return false;
    AgreeAndAsk(f, f.Last.Strain);
    return true;
}

bool UnbidSuitWithStrongOneSuiter(Force2Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!(TwoOverOneFacingMinor(f) && f.FirstLen <= 2 && ContractLevelChar() <= '2' && f.LongLen == 6 &&
          f.LastLen <= 1 && AdjPts >= 19 && unbid != 'b'))
        return false;
    SetSideCallFlag();
    Decide(f, kLevelKept, unbid);
    return true;
}

bool GoodLongSuitAgain(Force2Frame& f)
{
    if (!(TwoOverOneFacingMinor(f) && f.FirstLen <= 3 && ContractLevelChar() <= '3' && f.LongLen >= 6 &&
          f.LastLen <= 5 && LongSuitScore(f.LongLen) >= 10))
        return false;
    if (f.SideFlag) {
        MarkSideJumpBid();
        Decide(f, '4', f.LongStrain);
    } else {
        Decide(f, kLevelKept, f.LongStrain);
    }
    return true;
}

bool GeneralRulesAfterStrongTwo(Force2Frame& f)
{
    if (!(f.Agreed == 'b' && ContractLevelChar() == '4' && !IsGameReached() && SideOpenedStrongTwo())) return false;
    RespondNewBdGeneral(f.Done, f.Strain);
    return true;
}

bool PassAfterOwnJumpShiftOverTheirOvercall(Force2Frame& f)
{
    if (!(f.LastLen <= 1 && f.Last.Strain > 'd' && f.Agreed == 'b' && f.Second.Strain == 't' && OppsOvercalled() &&
          !HasCall(OppSecondBidNow()) && f.First.Strain == f.Last.Strain && HCP <= 12 && HasJumpShifted() &&
          ContractLevelChar() <= '3' && f.LongLen <= 6 && IsMinorSuit(f.LongSuit) && LongSuitScore(f.LongLen) <= 9))
        return false;
    DecidePass(f.Done);
    return true;
}

// The corrections after the new-suit rules decided: the first that applies.
void CorrectNewSuitChoice(Force2Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (PartnerHoldsContract() && TotalPts >= 16 && IsOneNotrump(f.Last) && f.Strain == 't' && f.LongLen >= 6 &&
        IsMajorSuit(f.LongSuit)) {
        MarkSideJumpBid();
        Decide(f, '3', f.Second.Strain);
        return;
    }
    const WideChar wjo = WeakJumpOvercaller;
    if (level <= '4' && f.Strain != f.Last.Strain && f.LongLen <= 6 && f.LongStrain < f.Last.Strain &&
        f.First.Strain == f.Last.Strain && f.OppFirst.Level == '3' && f.Last.Level == '3' && f.LastLen >= 2 &&
        wjo != ' ' && wjo != PartnerLetter() && wjo != BidLetter) {
        SetSideAgreedSuit(f.Last.Strain);
        Decide(f, kLevelKept, f.Last.Strain);
        return;
    }
    if (level == '1' && !IsConvOn("NwMinorF") && f.LongLen <= 5 && f.Strain == f.Last.Strain && f.Strain == 't' &&
        CountAces() >= 3 && HCP >= 20) {
        GerberAsk(f);
        return;
    }
    const bool slamFirst = f.TwoOverOne && level <= '4' && HCP >= 13 && f.Strain != f.Last.Strain && f.LastLen >= 5 &&
                           f.First.Strain != f.Last.Strain && f.First.Strain >= 'h';
    if (slamFirst && RankAt(LetterToSuit(OtherMajor()), 3) == 0 && f.FirstLen <= 2 && OppMadeTakeoutDbl() &&
        f.Last.Level == '3' && (PartnerHoldsContract() || ContractRedoubled())) {
        SetSideAgreedSuit(f.Last.Strain);
        Decide(f, '6', f.Last.Strain);
        return;
    }
    if (!f.TwoOverOne && level <= '3' && HCP >= 16 && f.Strain != f.Last.Strain && f.LastLen == 0 &&
        f.First.Strain == f.Last.Strain && f.First.Strain < 'h' && OppsOvercalled() && f.Last.Level == '3' &&
        PartnerHoldsContract() && f.LongLen >= 7 && IsMajorSuit(f.LongSuit) && LongSuitScore(f.LongLen) >= 11) {
        MarkJumpShift(f.LongStrain);
        Decide(f, '5', f.LongStrain);
    }
}

bool NewSuitRules(Force2Frame& f)
{
    if (!(TotalPts >= 13 && f.Agreed == 'b' &&
          (f.First.Level <= '2' || HasCall(f.OppFirst) || f.First.Strain != f.Last.Strain || f.LastLen <= 0 ||
           (f.LongSuit != 0 && f.Last.Strain <= f.LongStrain))))
        return false;
    RespondNewSuitDecider(f.Done, f.Strain);
    if (f.Done) CorrectNewSuitChoice(f);
    return true;
}

constexpr SlamRow kSlamTryAndHandOffRows[] = {
    AceAskWithFitAndShortness,     GameRaiseOrFourthSuit,          GerberWithMinorsAndStoppers,
    NotrumpSlamOverThreeNotrump,   RaisePartnersLastSuit,          GerberFacingNotrump,
    AceAskAfterJumpWithFit,        NotrumpFacingNotrump,           PassWithOvercallAtFourLevel,
    NotrumpWithOtherSuitsHeld,     PassTwoNotrumpWithMinimum,      SlamTryInRepeatedSuit,
    SixNotrumpBalancedWithAces,    SixNotrumpWithMinorAndNotrump,  SlamInFirstSuitWithVoidInLast,
    MajorOverThreeNotrumpAfterTheirBid, ThreeNotrumpWithBothMinors, SlamAfterTransferAndSplinter,
    PassPartnersRepeatAfterHighOpening, AceAskWithClubFit,         FiveOfLongMinorWithVoid,
    AceAskWithSingletonInFirst,    AceAskAfterJumpWithSupport,     SixNotrumpWith4441,
    AceAskWithHeartsAfterSpades,   UnbidSuitWithStrongOneSuiter,   GoodLongSuitAgain,
    GeneralRulesAfterStrongTwo,    PassAfterOwnJumpShiftOverTheirOvercall, NewSuitRules,
};

} // namespace

void Force2SlamTriesAndHandOffs(Force2Frame& f)
{
    for (SlamRow row : kSlamTryAndHandOffRows) {
        if (f.Done) break;
        row(f);
    }
}

} // namespace kestrix::force2
