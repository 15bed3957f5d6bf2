// The round-four continuation's last suit-contract rules: the replies to
// partner's ace ask, partner's major after the seat's jump rebid in its
// minor, the notrump rebids (with the Stayman-with-clubs sequences), the
// cue-bidding auction that ended in notrump, and stopping after game.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/opps_bid_twice.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool LongSuitIsMajor(const F& f) { return IsMajorSuit(f.LongSuit); }
bool NoTransferDone() { return !TransferDoneF; }

// ---- Answering partner's ace ask ----

// The replies are given only after this seat's jump shift with nothing
// agreed, or after the side's two-over-one.
bool AnswersAceAsks(const F& f) { return (f.JumpShifted && NothingAgreed(f)) || f.TwoOverOne; }

// The reply makes the call itself; a turn it leaves without one passes.
bool Reply(F& f)
{
    f.Decided = true;
    const i32 before = RecordedCallCount();
    AnswerAceAsk();
    return f.EndAfterHandOver(before);
}

bool BlackwoodReplyToPartner(F& f)
{
    if (!AnswersAceAsks(f) || !IsConvOn("BlackWoodF") || BlackwoodAsker != PartnerLetter()) return false;
    if (!CallIs(f.Last, '4', 't') || OppsBidTwice()) return false;
    return Reply(f);
}

bool GerberReplyToPartner(F& f)
{
    if (!AnswersAceAsks(f) || !IsConvOn("GerberF") || GerberAsker != PartnerLetter()) return false;
    if (!CallIs(f.Last, '4', 'c') || f.Second.Strain == 'c') return false;
    return Reply(f);
}

// ---- Partner's major after the seat's jump rebid in its minor ----

bool AcesOrAceWithKingIn(i32 suit)
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && KingFirstOrSecond(suit));
}

// Once the fit is agreed the rule always ends the routine.
bool PartnersMajorOverJumpInMinor(F& f)
{
    if (!NothingAgreed(f) || !OppsSilent(f) || !IsMinorStrain(f.Third.Strain) || f.First.Strain != f.Third.Strain ||
        f.Third.Level != '4')
        return false;
    if (!IsMajorStrain(f.Second.Strain) || f.Second.Level != '1' || f.Last.Strain != f.Second.Strain)
        return false;
    if (AdjPts < 17 || f.LastLen < 4 || CurSuitRank(2) < kJack) return false;
    const WideChar major = f.Last.Strain;
    const i32 suit = LetterToSuit(major);
    SetSideAgreedSuit(major);
    f.Decided = true;
    const i32 aces = CountAces();
    if (AcesOrAceWithKingIn(suit) && !AceAskUnsuitable()) return f.DecidingAceAsk();
    if (aces == 4 || (aces >= 2 && HasVoid() && AdjPts >= 20)) return f.DecideAt('6', major);
    if (AcesOrAceWithKingIn(LetterToSuit(SideAgreedSuit())) && HasVoid() && AdjPts >= 22)
        return f.DecideAt('6', major);
    return f.Pass();
}

// ---- After the seat's 1NT rebid and partner's 2NT ----

bool MajorResponseOverNotrumpRebid(const F& f)
{
    return IsOneNotrump(f.Third) && IsTwoNotrump(f.Last) && IsMajorStrain(f.Second.Strain) &&
           f.Second.Strain != f.First.Strain;
}

bool PassOfBalancedMinimumWithoutFit(F& f)
{
    if (!MajorResponseOverNotrumpRebid(f) || HCP >= 15 || f.SecondLen > 3 || !IsMinorStrain(f.First.Strain) ||
        !IsBalanced())
        return false;
    return f.Pass();
}

bool ResponsesMajorWithThreeCards(F& f)
{
    if (!MajorResponseOverNotrumpRebid(f) || TotalPts < 15 || f.SecondLen < 3 || !IsBalanced()) return false;
    return f.DecideAndAgreeKept(f.Second.Strain);
}

// ---- Other notrump placements ----

bool NotrumpOverPassedPartnersTwoNotrump(F& f)
{
    if (!NothingAgreed(f) || SideJumpBid() || f.JumpShifted || f.Second.Strain == f.Last.Strain) return false;
    if (PartnerJumpShifted() || !OppsSilent(f) || !IsMinorStrain(f.First.Strain) || HCP < 14) return false;
    if (!ContractAt('2') || f.Last.Strain != 't' || !PartnerIsPassedHand()) return false;
    return f.DecideKept('t');
}

bool NewSuitThenNotrumpRaise(const F& f)
{
    return IsTwoNotrump(f.Last) && f.Second.Strain != f.First.Strain && IsBalanced();
}

// A minimum passes partner's invitation, except a five-card minor that
// stops the overcall at the one level; those and the long suits go on.
bool PassOfInvitationWithMinimum(F& f)
{
    if (TotalPts >= 16 || !IsOneNotrump(f.Third) || f.Second.Strain == 't' || !NewSuitThenNotrumpRaise(f))
        return false;
    if (TotalPts >= 15 && f.LongLen >= 5) return false;
    if (TotalPts >= 14 && f.LongLen == 5 && LongSuitIsMinor(f) && OppsOvercalled() && f.Second.Level == '1' &&
        StopsOppSuit(true) && StrainIsBlank(OppSecondBidNow()))
        return false;
    return f.Pass();
}

// The steps of the answer to partner's 2NT; the last one always calls.
bool SupportDoubleRaise(F& f)
{
    if (f.Second.Level != '1' || f.Agreed < 'h' || !PartnerJumpShifted() || AdjPts < 10 || f.Third.By != 'D')
        return false;
    if (!OppsHaveBid(f) || CardOfStrain(f.Agreed, 3) < kJack || !LhoIsPassedHand() || !IsConvOn("SupportDbF"))
        return false;
    return f.DecideAt('4', f.Agreed);
}

bool PassOverJumpShiftWithMinimum(F& f)
{
    if (f.Second.Level != '1' || !PartnerJumpShifted() || TotalPts >= 15) return false;
    const bool shortStrong = f.LongLen < 5 && HCP >= 14 && !IsSideVul();
    const bool supportDouble =
        f.Third.By == 'D' && OppsHaveBid(f) && LhoIsPassedHand() && IsConvOn("SupportDbF");
    if (shortStrong || supportDouble || PartnerHoldsContract()) return false;
    return f.Pass();
}

bool StaymanClubsAcol(F& f)
{
    if (!StaymanClubsF || !CallIs(f.Third, '2', 'd') || !OppsSilent(f)) return false;
    if (!RangeIs12To14() || !IsConvOn("ACOLF") || !IsConvOn("JTBF") || IsConvOn("MajOnly")) return false;
    if (f.LongLen == 5 && TotalPts >= 14) return f.DecideKept('t');
    return f.Pass();
}

// The two-level Stayman-with-clubs auction still at the two level, quiet.
bool QuietStaymanClubsAtTwo(const F& f)
{
    return StaymanClubsF && f.Third.Level == '2' && OppsSilent(f) && NoTransferDone() && ContractAt('2');
}

bool StaymanClubsPassWithoutStoppers(F& f)
{
    if (Prefs.Basic || !QuietStaymanClubsAtTwo(f) || f.LongLen >= 5 || f.Third.Strain != 'd') return false;
    if (!BelowForTheRange(HCP, 14, 17, 18) || CountStoppedSuits(true) >= 4 || CountNinesAndTens() != 0) return false;
    return f.Pass();
}

bool StaymanClubsSuitWithoutStopper(F& f)
{
    if (!StaymanClubsF || f.LongLen >= 5 || f.Third.Level != '2' || f.OppFirst.Level < '2') return false;
    if (!LhoIsPassedHand() || TransferDoneF || !ContractBelow('4') || StopsOppSuit(true)) return false;
    if (CardOfStrain(f.Third.Strain, 3) == kQueen) return f.DecideAt('4', f.Third.Strain);
    return f.DecideKept(f.Third.Strain);
}

bool StaymanClubsPassAtTheBottom(F& f)
{
    if (Prefs.Basic || !QuietStaymanClubsAtTwo(f) || (f.LongLen >= 5 && LongSuitIsMajor(f))) return false;
    if (!ExactlyForTheRange(HCP, 12, 15, 16) || CountStoppedSuits(true) >= 4) return false;
    return f.Pass();
}

bool StaymanClubsPassWithFiveCardMajor(F& f)
{
    if (!QuietStaymanClubsAtTwo(f) || f.LongLen != 5 || !LongSuitIsMajor(f) || f.Third.Strain < 'h') return false;
    if (IsConvOn("MajOnly") || !BelowForTheRange(HCP, 13, 16, 17)) return false;
    return f.Pass();
}

bool NotrumpAtTheCheapestLevel(F& f) { return f.DecideAt('1', 't'); }

// Once its guard holds the rule always ends the routine.
bool AnswerToPartnersTwoNotrump(F& f)
{
    if (f.Second.Strain == f.Third.Strain || PartnerIsPassedHand() || !NewSuitThenNotrumpRaise(f)) return false;
    static constexpr RuleOf<F> kSteps[] = {
        SupportDoubleRaise,          PassOverJumpShiftWithMinimum,   StaymanClubsAcol,
        StaymanClubsPassWithoutStoppers, StaymanClubsSuitWithoutStopper, StaymanClubsPassAtTheBottom,
        StaymanClubsPassWithFiveCardMajor, NotrumpAtTheCheapestLevel,
    };
    RunWhileOpen(f, ContinuationOpen, kSteps);
    return true;
}

// ---- A cue-bidding auction that reached notrump ----

bool PassOfMinorGameAfterCueBids(F& f)
{
    if (!f.SideCue || SideRound() != 4 || !CallIs(f.Last, '3', 't') || !IsMinorStrain(f.First.Strain)) return false;
    if (!IsMinorStrain(f.Agreed) || !SideJumpBid() || HCP >= 16 || !IsBalanced() || IsConvOn("VelInvMinorR"))
        return false;
    return f.Pass();
}

// Always ends the routine: the slam with every control, else the next cue
// bid, the ace ask, or the agreed strain once the cue bid would go past
// the five level.
bool CueBiddingGoesOn(F& f)
{
    if (!f.SideCue || SideRound() < 4) return false;
    if (ControlsUncuedSuits() && HasKingControls()) return f.DecideAt('6', f.Agreed);
    const WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' && AdjPts >= 19 && !AceAskUnsuitable()) return f.DecidingAceAsk();
    const bool cueFits = ContractBelow('5') || (ContractAt('5') && ContractStrain() <= cue);
    return f.DecideKept(cueFits ? cue : f.Agreed);
}

// ---- Stopping after game ----

bool GameReachedAfterJump(const F& f)
{
    return !NothingAgreed(f) && f.Second.Strain != f.First.Strain && NoSlamStep() && IsGameReached() &&
           TotalPts < 16 && !OppsOvercalled() && SideJumpBid();
}

bool AgreedSuitAboveTheGame(F& f)
{
    if (!GameReachedAfterJump(f) || f.Agreed <= ContractStrain()) return false;
    return f.DecideKept(f.Agreed);
}

bool PassOfGameAfterJump(F& f)
{
    if (!GameReachedAfterJump(f)) return false;
    return f.Pass();
}

} // namespace

void Round4ContinuationAceReplyAndNotrumpRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        BlackwoodReplyToPartner,
        GerberReplyToPartner,
        PartnersMajorOverJumpInMinor,
        PassOfBalancedMinimumWithoutFit,
        ResponsesMajorWithThreeCards,
        NotrumpOverPassedPartnersTwoNotrump,
        PassOfInvitationWithMinimum,
        AnswerToPartnersTwoNotrump,
        PassOfMinorGameAfterCueBids,
        CueBiddingGoesOn,
        AgreedSuitAboveTheGame,
        PassOfGameAfterJump,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
