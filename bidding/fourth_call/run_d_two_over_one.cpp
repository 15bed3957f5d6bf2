// The weak-hand run's two-over-one continuations, raises of partner's last
// suit and the new-suit hand-over, after the notrump group.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/run_d_rules.h"
#include "core/alert_flags.h"
#include "core/holdings.h"

namespace kestrix::fourth_call::run_d {

namespace {

bool MidRange(i32 pts) { return pts > 12 && pts < 16; }
// Four cards in partner's last suit, or three headed by the jack or better.
bool FitForLastSuit(const Frame& f) { return f.LastLen == 4 || (f.LastLen == 3 && RankAt(f.LastSuit, 1) >= kJack); }

bool PreferFirstSuitAfterTwoOverOne(Frame& f)
{
    if (!(f.TwoOverOne && f.First.Strain != f.Last.Strain && MidRange(TotalPts) && f.FirstLen >= 4)) return false;
    SetSideAgreedSuit(f.First.Strain);
    return Choose(f, '1', f.First.Strain);
}

bool AgreedMinorBalancedBase(const Frame& f)
{
    return Prefs.Advanced && f.First.Strain >= 'h' && IsMinorStrain(f.Agreed) && f.Agreed == f.Last.Strain &&
           ContractLevelChar() <= '3' && f.TwoOverOne && MidRange(TotalPts) && IsBalanced() &&
           StopperShowStrain() != '0';
}

bool FirstMajorOverAgreedMinor(Frame& f)
{
    if (!(AgreedMinorBalancedBase(f) && f.FirstLen >= 3)) return false;
    SetSideAgreedSuit(f.First.Strain);
    return Choose(f, '1', f.First.Strain);
}

bool StopperOverAgreedMinor(Frame& f)
{
    if (!AgreedMinorBalancedBase(f)) return false;
    SetSideCallFlag();
    return Choose(f, '1', StopperShowStrain());
}

bool NotrumpWithMajorStoppers(Frame& f)
{
    if (f.OppSuit == ' ' && IsMinorStrain(f.Agreed) && f.Agreed == f.Last.Strain && ContractLevelChar() <= '3' &&
        f.TwoOverOne && HCP >= 15 && IsBalanced() && HasStopper(kSpades) && HasStopper(kHearts))
        return ChooseKept(f, 't');
    return false;
}

bool RaiseAfterTwoOverOne(Frame& f)
{
    if (!(f.TwoOverOne && MidRange(TotalPts) && FitForLastSuit(f))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (IsMinorStrain(f.Last.Strain)) {
        SetJumpLevel();
        return ChooseKept(f, f.Last.Strain);
    }
    return Choose(f, '1', f.Last.Strain);
}

bool NewSuitWithStrongHand(Frame& f)
{
    if (!(f.First.Strain == f.Third.Strain && f.TwoOverOne && f.Last.Strain != 't' && AdjPts >= 19 &&
          !IsGameReached() && f.LastLen < 4 && ContractLevelChar() == '2' &&
          (PartnerHoldsContract() || ContractStrain() < f.Last.Strain)))
        return false;
    if (TopOfEqualLongSuits() != '0') return Choose(f, '1', OtherFourCardSuitOrNT());
    if (!PickUnbidSuit(f.Second.Strain, f.Strain)) return false;
    return Choose(f, '1', f.Strain);
}

bool SupportAfterRebidFirstSuit(Frame& f)
{
    if (!(f.First.Strain == f.Third.Strain && f.TwoOverOne && f.Last.Strain != 't')) return false;
    const bool strong = AdjPts >= 15 && !IsGameReached() && f.LastLen >= 2 && !(f.LastLen == 2 && IsConvOn("ACOLF"));
    if (!(strong || FitForLastSuit(f))) return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (AdjPts >= 13 && ContractLevelChar() <= '2' && f.OppSuit == ' ' && f.Last.Strain >= 'h') {
        MarkSideJumpBid();
        return Choose(f, '4', f.Last.Strain);
    }
    return Choose(f, '1', f.Last.Strain);
}

bool PassWeakFitUnderTheirSuit(Frame& f)
{
    if (f.TwoOverOne && f.OppFirst.Strain > f.First.Strain && TotalPts < 10 && FitForLastSuit(f)) return WishPass(f);
    return false;
}

bool PassAfterDoubleOfPassedPartner(Frame& f)
{
    if (f.First.Strain == ' ' && SideDblF && PartnerIsPassedHand()) return WishPass(f);
    return false;
}

bool FirstMajorGameOrCueBid(Frame& f)
{
    if (!(ContractLevelChar() <= '3' && f.Agreed <= 'd' && TotalPts >= 13 && f.TwoOverOne && f.First.Strain >= 'h' &&
          f.FirstLen >= 4))
        return false;
    if (TotalPts >= 16) {
        const WideChar cue = AceControlCueBid();
        if (cue != '0') {
            CueBidAlert = false;
            return Choose(f, '1', cue);
        }
    }
    SetSideAgreedSuit(f.First.Strain);
    return Choose(f, '4', f.First.Strain);
}

bool ThreeNotrumpBalanced(Frame& f)
{
    if (!(ContractLevelChar() <= '3' && TotalPts >= 13 &&
          ((f.TwoOverOne && f.Agreed < 'h') || IsOneNotrump(f.Last)) && IsBalanced() &&
          (f.OppFirst.Strain == ' ' || StopsOppSuit(true))))
        return false;
    return Choose(f, '3', 't');
}

bool PassWithoutStopperForNotrump(Frame& f)
{
    if (IsBetween(TotalPts, 13, 15) && f.TwoOverOne && IsBalanced() && f.OppFirst.Strain != ' ' && !StopsOppSuit(true))
        return WishPass(f);
    return false;
}

bool FiveOfMajorWithSolidSideSuit(Frame& f)
{
    if (!(Prefs.Advanced && ContractLevelChar() < '4' && f.LastSuit < 3 && f.First.Strain != f.Last.Strain &&
          HasShortSuit() && HasAKQJOtherSuit() && f.LastLen >= 4 && RankAt(f.LastSuit, 3) >= kTen &&
          !FirstUnshownSuitStopped() && AdjPts >= 17 && f.Agreed == 'b' && f.Second.Strain != 't' && !IsPassedHand()))
        return false;
    MarkSideJumpBid();
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '5', f.Last.Strain);
}

bool PreferenceAtThreeLevel(Frame& f)
{
    if (!(ContractLevelChar() == '3' && IsBetween(HCP, 11, 12) && f.Agreed == 'b' && f.Second.Strain != 't' &&
          !IsPassedHand() && f.Second.Level == '3' && f.Third.Strain == f.First.Strain && f.LongLen < 6 &&
          f.LastLen >= 2 && f.OppFirst.By == ' '))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '1', f.Last.Strain);
}

bool GameAfterPenaltyDouble(Frame& f)
{
    if (!(f.OppFirst.Level < '3' && f.Agreed == 'b' && f.Second.Strain != 't' && !IsPassedHand() &&
          HasPenaltyDoubled() && f.First.Strain == f.Last.Strain && !IsGameReached()))
        return false;
    if (!(AdjPts >= 13 && f.LastLen >= 2)) return WishPass(f);
    if (f.Last.Level == '2') MarkSideJumpBid();
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '4', f.Last.Strain);
}

bool PassAfterDoubleOfTheirNotrump(Frame& f)
{
    if (IsOneNotrump(f.OppFirst) && OppOvercaller() == ' ' && HCP < 20 && f.Agreed == 'b' && f.First.By == ' ' &&
        f.Second.By == 'D' && HasPenaltyDoubled() && PartnerIsPassedHand() && IsEnemyConvOn("ACOLF"))
        return WishPass(f);
    return false;
}

bool GameInPartnersMajor(Frame& f)
{
    if (!(f.First.Strain < 'h' && f.Last.Strain >= 'h' && f.OppFirst.By == ' ' && f.FirstLen < 4 && HCP > 12 &&
          AdjPts < 16 && f.Agreed == 'b' && f.Second.Strain != 't' && f.LastLen >= 4 && !IsPassedHand()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '4', f.Last.Strain);
}

bool NewSuitRulesHandOver(Frame& f)
{
    if (!(f.OppFirst.Level < '3' && TotalPts > 12 && f.Agreed == 'b' && f.Second.Strain != 't' && !IsPassedHand()))
        return false;
    RespondNewSuitDecider(f.Decided, f.Strain);
    return f.Decided;
}

bool SixCardMajorAgain(Frame& f)
{
    if (ContractLevelChar() < '3' && !RhoHasPassed() && TotalPts >= 9 && f.Third.Strain < f.First.Strain &&
        f.Agreed == 'b' && LongInMajor(f) && f.LongLen >= 6)
        return ChooseFixed(f, '1', f.LongLetter);
    return false;
}

} // namespace

void TwoOverOneAndRaiseRules(Frame& f)
{
    static const Rule kRules[] = {PreferFirstSuitAfterTwoOverOne, FirstMajorOverAgreedMinor,  StopperOverAgreedMinor,
                                  NotrumpWithMajorStoppers,       RaiseAfterTwoOverOne,       NewSuitWithStrongHand,
                                  SupportAfterRebidFirstSuit,     PassWeakFitUnderTheirSuit,  PassAfterDoubleOfPassedPartner,
                                  FirstMajorGameOrCueBid,         ThreeNotrumpBalanced,       PassWithoutStopperForNotrump,
                                  FiveOfMajorWithSolidSideSuit,   PreferenceAtThreeLevel,     GameAfterPenaltyDouble,
                                  PassAfterDoubleOfTheirNotrump,  GameInPartnersMajor,        NewSuitRulesHandOver,
                                  SixCardMajorAgain};
    TryInOrder(f, kRules);
}

} // namespace kestrix::fourth_call::run_d
