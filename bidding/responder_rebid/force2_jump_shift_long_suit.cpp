// After partner's jump shift, a hand with a suit of six cards or more: back
// to the first suit at game, slam tries with a long minor, notrump with the
// opponents' suit stopped, control cue bids and ace asks with a suit agreed,
// the first-bid suit with support, notrump with a long minor, a new suit with
// shortness, and last the side's second suit again. The first rule that
// applies decides; the last always does.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using LongSuitRule = bool (*)(Force2Frame&);

i32 Quality(const Force2Frame& f) { return LongSuitScore(f.LongLen); }

bool FirstSuitAtGame(Force2Frame& f)
{
    if (!(ContractLevelChar() < '6' && f.LastLen <= f.FirstLen && f.Last.Strain != 't' && IsGameReached())) return false;
    DecideAgreed(f, '1', f.First.Strain);
    return true;
}

bool FiveOfAgreedMinorWithVoid(Force2Frame& f)
{
    if (!(IsMinorSuit(f.LongSuit) && f.Agreed == f.LongStrain && LastIsThreeNotrump(f) && f.LongLen >= 7 &&
          HasVoid() && AdjPts >= 13 && Quality(f) >= 9))
        return false;
    MarkJumpShift(f.Agreed);
    Decide(f, '5', f.Agreed);
    return true;
}

bool GerberOverThreeNotrumpWithLongMinor(Force2Frame& f)
{
    if (!(ContractStrain() == 't' && CallIsBlank(f.OppFirst) && IsMinorSuit(f.LongSuit) && IsGameReached() &&
          LastIsThreeNotrump(f) && AdjPts >= 19 && Quality(f) >= 10))
        return false;
    GerberAceAsk(f);
    return true;
}

bool LongMinorSlamWithVoid(Force2Frame& f)
{
    if (!(IsMinorSuit(f.LongSuit) && f.Agreed == 'b' && LastIsThreeNotrump(f) && f.LongLen >= 7 && HasVoid() &&
          AdjPts >= 18 && Quality(f) >= 10 && f.TwoOverOne && IsConvOn("Forcing1NTF")))
        return false;
    const bool slam = CountAces() >= 1;
    if (!slam) MarkJumpShift(f.LongStrain);
    Decide(f, slam ? '6' : '5', f.LongStrain);
    return true;
}

bool PassAtGameWithLongMinorOrSlam(Force2Frame& f)
{
    const bool slamValues = LastIsThreeNotrump(f) && f.LongLen >= 6 && AdjPts >= 19 && Quality(f) >= 10;
    if (!((IsMinorSuit(f.LongSuit) || ContractLevelChar() >= '6') && IsGameReached() && !slamValues)) return false;
    DecidePass(f.Done);
    return true;
}

bool NotrumpWithTheirSuitStopped(Force2Frame& f)
{
    if (!(ContractLevelChar() == '3' && OppAgreedSuit() == 'b' && OppFirstBidSuit() == f.LongSuit &&
          RankAt(f.LongSuit, 2) < kQueen && IsBetween(HCP, 6, 9) && f.First.Strain != f.Last.Strain && !HasVoid() &&
          StopsOppSuit(true)))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

// Their first suit is our long suit: named at the cheapest level, forcing
// to game.
bool TheirSuitIsOurLongSuit(Force2Frame& f)
{
    if (OppFirstBidSuit() != f.LongSuit) return false;
    Decide(f, '1', f.LongStrain);
    ConsultManualIfOn();
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

// The cheapest ace cue bid. With no ace to show outside the agreed strain
// the rule decides nothing, so that no call goes out without a strain.
bool AceCueBidWithSuitAgreed(Force2Frame& f)
{
    if (!(AdvancedLevel() && f.Agreed != 'b' && !f.TwoOverOne && CountAces() >= 1)) return false;
    const WideChar cue = AceControlCueBid();
    if (!IsSuitStrain(cue)) return false;
    MarkSideCueBid();
    Decide(f, '1', cue);
    return true;
}

bool FirstSuitOverNotrumpWithSupport(Force2Frame& f)
{
    const i32 firstLen = LengthOf(FirstSuit(f));
    if (!(f.Last.Strain == 't' && f.Agreed == 'b' && firstLen >= 4 && TotalPts >= 10)) return false;
    if (f.First.Strain < 'h' && f.Second.Level == '1' && firstLen < 7 && IsBetween(HCP, 8, 13) && !HasVoid())
        Decide(f, kLevelKept, 't');
    else
        DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

bool AceAskWithSuitAgreed(Force2Frame& f)
{
    if (!(AdvancedLevel() && f.Agreed != 'b' && !f.TwoOverOne && !AceAskUnsuitable())) return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool VeryLongSuitFacingOvercaller(Force2Frame& f)
{
    if (!(f.FirstLen <= 3 && f.Agreed == 'b' && f.First.Strain >= 'h' && f.LongLen >= 8 && !SideHasNoOvercaller() &&
          f.Last.Strain == 't'))
        return false;
    Decide(f, '4', f.LongStrain);
    return true;
}

bool GerberWithThreeOfTheMajor(Force2Frame& f)
{
    if (!(f.FirstLen == 3 && f.Agreed == 'b' && f.First.Strain >= 'h' && AdjPts >= 19 && f.OppLastSuit != ' ' &&
          LastIsThreeNotrump(f) && ContractLevelChar() == '3'))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    GerberAceAsk(f);
    return true;
}

bool FirstMajorWithSupport(Force2Frame& f)
{
    if (!((f.FirstLen >= 4 || (f.FirstLen == 3 && !IsConvOn("ACOLF"))) && f.Agreed == 'b' &&
          f.First.Strain >= 'h' && AdjPts >= 10))
        return false;
    DecideAgreed(f, '1', f.First.Strain);
    return true;
}

bool NotrumpWithSixCardMinor(Force2Frame& f)
{
    if (!(f.FirstLen <= 3 && f.Agreed == 'b' && f.First.Strain < 'h' && HCP >= 6 && ContractLevelChar() < '4' &&
          IsTwoNotrump(f.Last) && f.OppLastSuit == ' ' && IsMinorSuit(f.LongSuit) && f.LongLen == 6 && NoShortSuit()))
        return false;
    Decide(f, RankAt(f.LongSuit, 3) == kQueen ? '6' : '1', 't');
    return true;
}

bool FirstMinorWithSixCards(Force2Frame& f)
{
    if (!(f.FirstLen >= 6 && f.Agreed == 'b' && f.First.Strain < 'h' && AdjPts >= 6 && ContractLevelChar() <= '3' &&
          f.Last.Strain != 't' && f.OppLastSuit == ' '))
        return false;
    DecideAgreed(f, '1', f.First.Strain);
    return true;
}

bool NotrumpWithSixCardMinorAndStoppers(Force2Frame& f)
{
    if (!(f.LongLen == 6 && f.Agreed == 'b' && f.First.Strain != f.Last.Strain && f.Last.Strain != 't' &&
          ContractLevelChar() < '4' && HCP >= 10 && f.OppLastSuit == ' ' && f.Second.Strain != 't' &&
          IsMinorSuit(f.LongSuit) && NoShortSuit() && FirstUnshownSuitStopped() &&
          (f.LastLen >= 3 || !f.TwoOverOne || AdjPts <= 12 || RankAt(f.LongSuit, 2) <= kTen)))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool NotrumpAtThreeAfterOneLevelAnswer(Force2Frame& f)
{
    if (!(IsBetween(f.LongLen, 6, 7) && ContractLevelChar() == '3' && f.Second.Level == '1' && f.Agreed == 'b' &&
          f.SecondSuit != f.LongSuit && f.OppLastSuit == ' ' && f.LongStrain < f.Last.Strain && !HasVoid() &&
          FirstUnshownSuitStopped()))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool ShortnessSkeleton(const Force2Frame& f)
{
    return IsBetween(f.LongLen, 6, 7) && f.LastLen <= 3 && ContractLevelChar() <= '3' && f.Second.Level == '1' &&
           f.Agreed == 'b' && f.OppLastSuit == ' ';
}

bool NewSuitWithShortness(Force2Frame& f)
{
    if (!(ShortnessSkeleton(f) && (HasVoid() || TwoOrMoreSingletons()) && f.FirstLen <= 2)) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsSuitStrain(suit)) return false;
    Decide(f, kLevelKept, suit);
    return true;
}

bool NewMajorWithShortnessOverNotrump(Force2Frame& f)
{
    if (!(IsBetween(f.LongLen, 6, 7) && f.Last.Strain == 't' && f.LastLen <= 3 && ContractLevelChar() <= '3' &&
          f.Second.Level == '1' && f.Agreed == 'b' && HCP >= 10 && f.OppLastSuit == ' ' &&
          (HasVoid() || TwoOrMoreSingletons()) && f.FirstLen <= 3 && f.First.Strain < 'h'))
        return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsMajorStrain(suit)) return false;
    Decide(f, kLevelKept, suit);
    return true;
}

bool NotrumpOverTwoNotrumpWithSixCardMinor(Force2Frame& f)
{
    if (!(f.LongLen == 6 && ContractIsTwoNotrumpNow() && f.Second.Level == '1' && f.Agreed == 'b' &&
          f.SecondSuit != f.LongSuit && f.OppLastSuit == ' ' && IsMinorSuit(f.LongSuit) && !HasVoid() &&
          f.FirstLen <= 2 && f.First.Strain >= 'h' && FirstUnshownSuitStopped()))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

// The cursor's top card is read only when it holds a suit: with none the
// test fails.
bool FirstMajorAfterTwoOverOne(Force2Frame& f)
{
    if (!(f.FirstLen + 1 >= f.LastLen && ContractLevelChar() <= '3' && f.TwoOverOne && !f.SideFlag &&
          f.Agreed == 'b' && f.OppLastSuit == ' ' && f.Last.Strain != 't' && IsMinorSuit(f.LongSuit) &&
          f.First.Strain >= 'h' && f.LongLen == 6 &&
          (f.LastLen >= 3 || (f.LastLen == 2 && CursorSuitRank(1) >= kQueen))))
        return false;
    DecideAgreed(f, '1', f.First.Strain);
    return true;
}

// The side's second suit again; with no second bid the long suit when the
// opponents have not named it, else a pass.
bool SecondSuitAgain(Force2Frame& f)
{
    LevelFixedF = true;
    const WideChar second = f.Second.Strain;
    if (second != 'b' && second != ' ' && second != 0) {
        Decide(f, '1', second);
    } else if (f.LongStrain != f.OppFirst.Strain && f.LongStrain != f.OppLastSuit) {
        Decide(f, '1', f.LongStrain);
    } else {
        DecidePass(f.Done);
    }
    return true;
}

constexpr LongSuitRule kLongSuitRules[] = {
    FirstSuitAtGame,
    FiveOfAgreedMinorWithVoid,
    GerberOverThreeNotrumpWithLongMinor,
    LongMinorSlamWithVoid,
    PassAtGameWithLongMinorOrSlam,
    NotrumpWithTheirSuitStopped,
    TheirSuitIsOurLongSuit,
    AceCueBidWithSuitAgreed,
    FirstSuitOverNotrumpWithSupport,
    AceAskWithSuitAgreed,
    VeryLongSuitFacingOvercaller,
    GerberWithThreeOfTheMajor,
    FirstMajorWithSupport,
    NotrumpWithSixCardMinor,
    FirstMinorWithSixCards,
    NotrumpWithSixCardMinorAndStoppers,
    NotrumpAtThreeAfterOneLevelAnswer,
    NewSuitWithShortness,
    NewMajorWithShortnessOverNotrump,
    NotrumpOverTwoNotrumpWithSixCardMinor,
    FirstMajorAfterTwoOverOne,
    SecondSuitAgain,
};

} // namespace

void JumpShiftLongSuitRules(Force2Frame& f)
{
    for (LongSuitRule rule : kLongSuitRules)
        if (rule(f)) return;
}

} // namespace kestrix::force2
