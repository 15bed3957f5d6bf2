// After partner's jump shift, every auction other than partner's notrump
// rebid of a minor opening over our one-level answer: 6NT facing a jump
// shift of our own, partner's suits agreed, a long major at a level by
// strength, Gerber with a solid major, the weak hands' pass and hand-offs to
// the general rebid. The last rows move the suit cursor for the subgroups
// after this one when they choose nothing.
#include <array>

#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::force2 {

namespace {

bool LastIsTwoNotrump(const Force2Frame& f) { return IsTwoNotrump(f.Last); }

void GerberAtFour(Force2Frame& f)
{
    Decide(f, '4', 'c');
    SwitchSideToGerber();
}

// We have jump-shifted too and nothing stands in the way: 6NT.
bool SixNotrumpAfterBothJumpShifts(Force2Frame& f)
{
    if (!(f.JumpShifted && !IsPassedHand() && f.Agreed == 'b' && SideHasNoOvercaller() && !OppMadeTakeoutDbl()))
        return false;
    Decide(f, '6', 't');
    return true;
}

// A weak hand with a poor long major after our 1NT, short in partner's suits.
bool WeakLongMajorToTheGeneralRebid(Force2Frame& f)
{
    if (!((f.LongLen == 6 || f.LongLen == 7) && HCP <= 5 && LongMajor(f) && IsOneNotrump(f.Second) &&
          LongCard(f, 2) < kTen && f.LastLen <= 2 && f.FirstLen <= 2 && !IsGameReached()))
        return false;
    RespondNewBdGeneral(f.Done, f.Strain);
    return true;
}

bool LongSuitValuesShortInPartnersLast(const Force2Frame& f)
{
    return f.LastLen < 4 && f.Agreed == 'b' && NoOpponentSuit(f) && f.LongLen >= 6;
}

bool UnbidFiveCardSuitShown(Force2Frame& f)
{
    if (!LongSuitValuesShortInPartnersLast(f)) return false;
    const WideChar other = UnbidFiveCardSuit();
    if (!(IsSuitStrain(other) && HCP >= 10 && f.Second.Level == '1')) return false;
    Decide(f, kLevelKept, other == f.Second.Strain ? f.LongStrain : other);
    SetSideCallFlag();
    return true;
}

bool PartnersFirstSuitAgreedWithFive(Force2Frame& f)
{
    if (!(LongSuitValuesShortInPartnersLast(f) && f.FirstLen >= 5 && HCP >= 10 && f.Second.Level == '1')) return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

// A seven-card major headed by the jack fourth, few top cards, over
// partner's three-level bid in a lower strain: game in the major.
bool SevenCardMajorGameOverThreeLevel(Force2Frame& f)
{
    if (!(f.LongLen >= 7 && ContractLevelChar() == '3' && PartnerHoldsContract() && f.LongStrain > ContractStrain() &&
          LongMajor(f) && LongCard(f, 4) == kJack && NoShortSuit() && CountAces() <= 1 && CountKings() <= 1))
        return false;
    Decide(f, '4', f.LongStrain);
    MarkJumpShift(f.LongStrain);
    return true;
}

bool PartnersFirstSuitWithSupport(Force2Frame& f)
{
    if (!(f.LongLen < 7 && !IsGameReached() && LongMajor(f) && f.LastLen < 4 &&
          (IsMajorStrain(f.First.Strain) || f.First.Strain == 't') && f.First.Strain != f.Last.Strain &&
          f.Last.Strain != 't' && LongCard(f, 1) < kKing && f.FirstLen >= 3))
        return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

bool GerberWithSevenCardMajorAndShortness(Force2Frame& f)
{
    if (!(f.LongLen >= 7 && !IsGameReached() && LongMajor(f) && LastIsTwoNotrump(f) && f.Second.Level == '1' &&
          NoOpponentSuit(f) && AdjPts >= 14 && LongSuitQualityAndLength(f) >= 10 && !AcolOn() &&
          HasSingletonNotHonour() && CountAces() >= 2))
        return false;
    GerberAtFour(f);
    return true;
}

// A strong hand with a poor major facing partner's two minors: the longer
// of them, by two cards, else the first.
bool PartnersMinorWithStrongHand(Force2Frame& f)
{
    if (!(f.LongLen >= 6 && !IsGameReached() && LongMajor(f) && f.First.Strain < 'h' && f.Last.Strain < 'h' &&
          f.First.Strain != f.Last.Strain && NoOpponentSuit(f) && AdjPts >= 19 && LongSuitQualityAndLength(f) <= 9))
        return false;
    DecideAgreed(f, kLevelKept, f.LastLen > f.FirstLen + 1 ? f.Last.Strain : f.First.Strain);
    return true;
}

bool GerberWithSolidSevenCardMajor(Force2Frame& f)
{
    if (!(LastIsTwoNotrump(f) && ContractLevelChar() < '4' && NoOpponentSuit(f) && HCP >= 10 && f.First.Strain < 'h' &&
          f.LongLen >= 7 && LongMajor(f) && LongSuitQualityAndLength(f) >= 12))
        return false;
    GerberAtFour(f);
    return true;
}

bool SpadeGameOverPartnersSpades(Force2Frame& f)
{
    if (!(f.LongLen < 7 && !IsGameReached() && f.LongSuit == kHearts && f.Last.Strain == 's' && f.LastLen >= 4 &&
          f.Last.Level == '2' && NoOpponentSuit(f) && HCP >= 10))
        return false;
    Decide(f, '4', 's');
    MarkSideJumpBid();
    SetSideAgreedSuit('s');
    return true;
}

bool WeakPassOverPartnersMinors(Force2Frame& f)
{
    if (!(!IsGameReached() && f.LongSuit <= kHearts && f.Last.Level >= '3' && f.LongLen < 7 && f.Last.By != 'D' &&
          HCP < 6 && !HasVoid() && f.Last.Strain < 'h' && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
          f.First.Strain < 'h' && AcolOn()))
        return false;
    DecidePass(f.Done);
    return true;
}

// ---- Without a long major below game. ----

// No ace, or one without the king beside it in the suit under the cursor
// (no suit there: no king is found).
bool NoAceOrAceWithoutCursorKing() { return CountAces() == 0 || (CountAces() == 1 && !KingFirstOrSecond(CurSuit)); }

bool NotrumpWithFourFourFourOne(Force2Frame& f)
{
    if (!(IsOneNotrump(f.Second) && f.FirstLen == 1 && ContractLevelChar() < '4' && Shape4441() &&
          f.Last.Strain < 'h' && TotalPts >= 6 && NoAceOrAceWithoutCursorKing() && CountStoppedSuits(true) >= 3 &&
          FirstUnshownSuitStopped()))
        return false;
    Decide(f, '1', 't');
    return true;
}

bool PartnersLastSuitWithShortness(Force2Frame& f)
{
    if (!(IsOneNotrump(f.Second) && (f.LastLen >= 4 || (f.LastLen == 3 && IsMajorStrain(f.Last.Strain))) &&
          AdjPts >= 9 && HasShortSuit()))
        return false;
    Decide(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool AfterOurNotrumpToTheGeneralRebid(Force2Frame& f)
{
    if (!IsOneNotrump(f.Second)) return false;
    RespondNewBdGeneral(f.Done, f.Strain);
    return true;
}

// No call here: the cursor goes to the suit the later subgroups read, or a
// pass after our takeout double at game.
bool CursorForTheLaterRules(Force2Frame& f)
{
    if (!SideMadeTakeoutDbl())
        CurSuit = FirstSuit(f);
    else if (!IsGameReached())
        CurSuit = LetterToSuit(f.Third.Strain);
    else
        DecidePass(f.Done);
    return true;
}

constexpr std::array<JumpShiftRow, 4> kNoLongMajorRows = {NotrumpWithFourFourFourOne, PartnersLastSuitWithShortness,
                                                          AfterOurNotrumpToTheGeneralRebid, CursorForTheLaterRules};

bool WithoutLongMajorBelowGame(Force2Frame& f)
{
    if (!(f.LongLen < 6 || IsGameReached() || f.LongSuit >= kClubs)) return false;
    FirstJumpShiftRowThatApplies(kNoLongMajorRows, f);
    return true;
}

// ---- The long major again, the level by strength. ----

bool ShortnessForSlam()
{
    return (HasVoid() && HasSingletonNotHonour()) || TwoOrMoreVoids() ||
           (TwoOrMoreSingletons() && !HasTwoSingletonKQJ());
}

// The level of the long major; `jumpShift` is set when the level chosen is
// the jump shift to four over partner's 2NT after our one-level answer.
WideChar LongMajorLevel(const Force2Frame& f, bool& jumpShift)
{
    const bool overTwoNotrump = LastIsTwoNotrump(f) && NoOpponentSuit(f);
    if (overTwoNotrump && AdjPts >= 15 && f.LongLen >= 7 && LongSuitQualityAndLength(f) >= 11 &&
        (f.First.Strain < 'h' || !AcolOn()) && ShortnessForSlam())
        return '6';
    if (overTwoNotrump && f.Second.Level == '1' && (AdjPts >= 17 || (AdjPts == 16 && !AcolOn()))) return '3';
    if (overTwoNotrump && f.Second.Level == '1' && AtLeastByRange(AdjPts, 16, 13, 12) && !AcolOn()) {
        jumpShift = true;
        return '4';
    }
    if (LastIsTwoNotrump(f) && f.First.Strain < 'h' && IsMajorStrain(f.Second.Strain) && NoOpponentSuit(f) &&
        IsBetween(AdjPts, 7, 14) && !AcolOn())
        return '4';
    if (overTwoNotrump && NoShortSuit() && AtLeastByRange(AdjPts, 8, 7, 6) && !AcolOn()) return '3';
    if (overTwoNotrump && IsBetween(AdjPts, 7, 14) && (f.First.Strain < 'h' || !AcolOn())) return '4';
    const bool weakJump = f.Last.Strain != 't' && f.Last.Level == '3' && NoOpponentSuit(f) && AdjPts <= 15 &&
                          HCP <= 9 && LongCard(f, 2) <= kTen && HasWeakUnbidSuit() && AcolOn();
    return weakJump ? '4' : '1';
}

bool LongMajorAgain(Force2Frame& f)
{
    bool jumpShift = false;
    Decide(f, LongMajorLevel(f, jumpShift), f.LongStrain);
    if (jumpShift) MarkJumpShift(f.LongStrain);
    if (AdjPts >= 7) LevelFixedF = true;
    return true;
}

constexpr std::array<JumpShiftRow, 13> kOtherSequenceRows = {
    SixNotrumpAfterBothJumpShifts,
    WeakLongMajorToTheGeneralRebid,
    UnbidFiveCardSuitShown,
    PartnersFirstSuitAgreedWithFive,
    SevenCardMajorGameOverThreeLevel,
    PartnersFirstSuitWithSupport,
    GerberWithSevenCardMajorAndShortness,
    PartnersMinorWithStrongHand,
    GerberWithSolidSevenCardMajor,
    SpadeGameOverPartnersSpades,
    WeakPassOverPartnersMinors,
    WithoutLongMajorBelowGame,
    LongMajorAgain,
};

} // namespace

void OtherJumpShiftSequences(Force2Frame& f) { FirstJumpShiftRowThatApplies(kOtherSequenceRows, f); }

} // namespace kestrix::force2
