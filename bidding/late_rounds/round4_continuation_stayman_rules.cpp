// The round-four continuation in the side's notrump auction after Stayman:
// the notrump opener shows or denies a major, takes or declines partner's
// invitations by where its points lie in the side's range, and answers
// partner's quantitative notrump raises.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/doubler.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool Stayman(const F& f) { return f.StaymanUsed; }
bool PartnerAtTwoInMajor(const F& f) { return f.Last.Level == '2' && IsMajorStrain(f.Last.Strain); }
bool PartnerAtThreeInMajor(const F& f) { return f.Last.Level == '3' && IsMajorStrain(f.Last.Strain); }
bool PartnerAtThreeInMinor(const F& f) { return f.Last.Level == '3' && IsMinorStrain(f.Last.Strain); }
// The long suit headed by the queen or higher, the ten or higher second.
bool LongSuitHeadedByQueenTen(const F& f)
{
    return RankAt(f.LongSuit, 1) >= kQueen && RankAt(f.LongSuit, 2) >= kTen;
}

// ---- Partner's double, the slam answers and the four-level sign-offs ----

bool PartnersDoubleAfterStayman(F& f)
{
    if (Doubler != PartnerLetter() || !Stayman(f)) return false;
    PickMajorOrNTCall(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool SixNotrumpOverFive(F& f)
{
    if (!Stayman(f) || !CallIs(f.Last, '5', 't') || TotalPts < 23) return false;
    return f.DecideAt('6', 't');
}

bool AceAskWithEveryAce(F& f)
{
    if (!Stayman(f) || f.First.Level != '2' || f.Last.Level != '4' || f.Agreed < 'h' || CountAces() != 4)
        return false;
    if (HCP < 21 || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool PassOfMajorGameOverTwoLevelOpening(F& f)
{
    if (!Stayman(f) || f.First.Level != '2' || f.Last.Level != '4' || !IsMajorStrain(f.Last.Strain)) return false;
    return f.Pass();
}

bool GrandSlamOverSixNotrump(F& f)
{
    if (Stayman(f) || !CallIs(f.Last, '6', 't') || HCP < 18) return false;
    return f.DecideAt('7', 't');
}

// ---- Partner's two-level major ----

bool PassOfMajorWithWeakNotrumpMinimum(F& f)
{
    if (!Stayman(f) || !PartnerAtTwoInMajor(f) || f.LastLen < 2 || f.LastLen > 3 || HCP >= 13 || !RangeIs12To14())
        return false;
    return f.Pass();
}

// North shows the other major's length no greater than the one it bid:
// notrump, a jump (marked) at the top of the range.
bool NotrumpWithoutTransfersAfterMajorShown(F& f)
{
    if (!Stayman(f) || IsConvOn("JTBF") || f.Last.Level != '2' || f.Last.Strain < 'h') return false;
    const WideChar shown = f.Third.Strain;
    if (shown == 'd' || shown == f.Last.Strain) return false;
    if (!(shown == 'h' && SpadeLen <= HeartLen) && !(shown == 's' && HeartLen <= SpadeLen)) return false;
    if (HCP >= 19 || (HCP >= 16 && RangeIs15To17()) || (HCP >= 15 && RangeIs16To18())) {
        MarkJumpShift('t');
        return f.DecideAt('3', 't');
    }
    return f.DecideAt('1', 't');
}

bool RaiseOfPartnersMajor(F& f)
{
    if (!Stayman(f) || f.Last.Level != '2' || f.Last.Strain < 'h' || f.LastLen < 3) return false;
    return f.DecideAndAgreeAt('3', f.Last.Strain);
}

bool HeartGameOverPartnersSpades(F& f)
{
    if (!Stayman(f) || !CallIs(f.Last, '2', 's') || f.Third.Strain != 'h' || f.LastLen >= 4 || HeartLen < 4)
        return false;
    f.DecideAndAgreeAt('4', 'h');
    MarkSideJumpBid();
    return true;
}

bool NotrumpOverTheOtherMajor(F& f)
{
    if (!Stayman(f) || f.Last.Level != '2' || f.LastLen >= 3) return false;
    if (!(f.Last.Strain == 'h' && f.Third.Strain == 's') && !(f.Last.Strain == 's' && f.Third.Strain == 'h'))
        return false;
    return f.DecideKept('t');
}

bool PassOfMajorWithoutFit(F& f)
{
    if (!Stayman(f) || !PartnerAtTwoInMajor(f) || f.LastLen >= 3) return false;
    return f.Pass();
}

// ---- Partner's 2NT invitation: the steps, the last one always ends ----

bool SpadesOverTheInvitationAfterHearts(F& f)
{
    if (!Prefs.Advanced || f.Third.Strain != 'h' || SpadeLen < 4) return false;
    return f.DecideAt('3', 's');
}

bool PassBelowTheTopOfTheRange(F& f)
{
    if (AtLeastForTheRange(HCP, 13, 16, 17)) return false;
    return f.Pass();
}

// The second card the jack or higher, or Q-x-x, or K-x.
bool GoodHoldingIn(i32 suit)
{
    const i32 len = LengthOf(suit);
    return RankAt(suit, 2) >= kJack || (RankAt(suit, 1) >= kQueen && len >= 3) || (RankAt(suit, 1) >= kKing && len >= 2);
}

bool GameWithTheOtherMajorHeld(F& f)
{
    if (!OppsSilent(f)) return false;
    const bool held = (f.Third.Strain == 'h' && GoodHoldingIn(kSpades)) || (f.Third.Strain == 's' && GoodHoldingIn(kHearts));
    if (!held) return false;
    return f.DecideAt('3', 't');
}

bool NotrumpWithFlatOrMinorHand(F& f)
{
    if (!OppsSilent(f) || !ContractAtMost('3') || !AtLeastForTheRange(HCP, 14, 17, 18)) return false;
    if (!Shape4333() && !LongMinor(f, 5)) return false;
    return f.DecideAt('1', 't');
}

bool NotrumpOverTheirDoubleWithClubKing(F& f)
{
    if (f.OppFirst.By != 'D' || !ContractBelow('3') || LengthOf(kClubs) >= 4 || RankAt(kClubs, 2) != kKing) return false;
    if (!AtLeastForTheRange(HCP, 14, 17, 18)) return false;
    return f.DecideAt('1', 't');
}

bool GameWithGoodFiveCardMinor(F& f)
{
    if (!ContractAtMost('3') || !IsMinorSuit(f.LongSuit) || f.LongLen != 5 || !LongSuitHeadedByQueenTen(f)) return false;
    return f.DecideAt('3', 't');
}

bool NotrumpWithoutLongSuitOrShortness(F& f)
{
    if (!OppsSilent(f) || f.LongSuit != 0 || !NoShortSuit() || !AtLeastForTheRange(HCP, 14, 17, 17)) return false;
    return f.DecideKept('t');
}

bool NotrumpWithBalancedFiveCardMinor(F& f)
{
    if (!ContractAt('2') || !OppsSilent(f) || !IsMinorSuit(f.LongSuit) || f.LongLen != 5 || !IsBalanced()) return false;
    if (!AtLeastForTheRange(TotalPts, 14, 17, 18)) return false;
    return f.DecideKept('t');
}

bool NotrumpAsTheOvercaller(F& f)
{
    if (!IsOvercaller() || !CallIsBlank(OppSecondBidNow()) || !AtLeastForTheRange(HCP, 14, 17, 18)) return false;
    if (!Shape4333() && !(LongMinor(f, 5) && IsSideVul())) return false;
    if (!StopsOppSuit(true)) return false;
    return f.DecideKept('t');
}

bool PassUnlessLongGoodMinor(F& f)
{
    if (OppsSilent(f) && LongMinor(f, 6) && LongSuitHeadedByQueenTen(f) && AboveForTheRange(TotalPts, 14, 17, 18))
        return f.DecideKept('t');
    return f.Pass();
}

bool AnswerToTheInvitation(F& f)
{
    if (!Stayman(f) || !IsTwoNotrump(f.Last)) return false;
    static constexpr RuleOf<F> kSteps[] = {
        SpadesOverTheInvitationAfterHearts, PassBelowTheTopOfTheRange,   GameWithTheOtherMajorHeld,
        NotrumpWithFlatOrMinorHand,         NotrumpOverTheirDoubleWithClubKing, GameWithGoodFiveCardMinor,
        NotrumpWithoutLongSuitOrShortness,  NotrumpWithBalancedFiveCardMinor,   NotrumpAsTheOvercaller,
        PassUnlessLongGoodMinor,
    };
    RunWhileOpen(f, ContinuationOpen, kSteps);
    return true;
}

// ---- Partner's three-level suit ----

bool SpadesOverPartnersMinorAfterHearts(F& f)
{
    if (!Stayman(f) || !NothingAgreed(f) || !PartnerAtThreeInMinor(f) || f.Third.Strain != 'h' || SpadeLen < 4)
        return false;
    return f.DecideAndAgreeAt('1', 's');
}

// Every range key that is on reaches its threshold.
bool AtLeastForEveryRangeKey(i32 x, i32 a, i32 b, i32 c)
{
    return (!RangeIs12To14() || x >= a) && (!RangeIs15To17() || x >= b) && (!RangeIs16To18() || x >= c);
}

bool NotrumpOverPartnersDiamonds(F& f)
{
    if (!Stayman(f) || f.Third.Strain == 'd' || !CallIs(f.Last, '3', 'd')) return false;
    if (AtLeastForEveryRangeKey(AdjPts, 14, 17, 18) && f.LastLen >= 4) return false;
    return f.DecideAt('1', 't');
}

bool OwnSuitOverPartnersMinor(F& f)
{
    if (!Stayman(f) || !PartnerAtThreeInMinor(f) || f.Third.Strain <= f.Last.Strain) return false;
    if (StrainLength(f.Third.Strain, 0) < f.LastLen || !AtLeastForTheRange(AdjPts, 16, 13, 12)) return false;
    return f.DecideKept(f.Third.Strain);
}

bool MinorGameWithFit(F& f)
{
    if (!Stayman(f) || !PartnerAtThreeInMinor(f) || f.LastLen < 3 || !AtLeastForTheRange(AdjPts, 16, 13, 12))
        return false;
    return f.DecideAndAgreeAt('5', f.Last.Strain);
}

bool NotrumpOverJumpShiftInMajor(F& f)
{
    if (!Stayman(f) || !CallIs(f.Third, '2', 'd') || !ContractAt('3') || !PartnerAtThreeInMajor(f)) return false;
    if (!PartnerJumpShifted() || f.LastLen >= 3) return false;
    return f.DecideAt('1', 't');
}

bool NotrumpOverMajorAfterThreeDiamonds(F& f)
{
    if (!Stayman(f) || f.First.Level != '2' || !CallIs(f.Third, '3', 'd') || !ContractAt('3')) return false;
    if (!PartnerAtThreeInMajor(f) || f.LastLen >= 3) return false;
    return f.DecideAt('1', 't');
}

// Spades rather than partner's hearts: fewer than four but longer than the
// hearts, against Cappelletti with nothing agreed.
bool MajorGameOverThreeLevelMajor(F& f)
{
    if (!Stayman(f) || !AtLeastForTheRange(AdjPts, 13, 16, 17)) return false;
    if (!IsNot4432() && ExactlyForTheRange(HCP, 12, 15, 16)) return false;
    if (!ContractAtMost('3') || !PartnerAtThreeInMajor(f)) return false;
    WideChar strain = f.Last.Strain;
    if (strain == 'h' && SpadeLen > HeartLen && SpadeLen < 4 && NothingAgreed(f) && IsEnemyConvOn("CappellettiF"))
        strain = 's';
    return f.DecideAndAgreeAt('4', strain);
}

bool GameOverPartnersClubs(F& f)
{
    if (Prefs.Basic || !Stayman(f) || !CallIs(f.Last, '3', 'c') || !AtLeastForTheRange(HCP, 13, 10, 9)) return false;
    return f.DecideAt('3', 't');
}

} // namespace

void Round4ContinuationStaymanRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        PartnersDoubleAfterStayman,
        SixNotrumpOverFive,
        AceAskWithEveryAce,
        PassOfMajorGameOverTwoLevelOpening,
        GrandSlamOverSixNotrump,
        PassOfMajorWithWeakNotrumpMinimum,
        NotrumpWithoutTransfersAfterMajorShown,
        RaiseOfPartnersMajor,
        HeartGameOverPartnersSpades,
        NotrumpOverTheOtherMajor,
        PassOfMajorWithoutFit,
        AnswerToTheInvitation,
        SpadesOverPartnersMinorAfterHearts,
        NotrumpOverPartnersDiamonds,
        OwnSuitOverPartnersMinor,
        MinorGameWithFit,
        NotrumpOverJumpShiftInMajor,
        NotrumpOverMajorAfterThreeDiamonds,
        MajorGameOverThreeLevelMajor,
        GameOverPartnersClubs,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
