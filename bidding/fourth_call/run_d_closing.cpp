// The weak-hand run's closing rules: the agreed strain or the side's first
// suit once more, the late sub-decider's turn, and a six-card major over
// partner's 1NT, before the exit block makes the call.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "bidding/fourth_call/run_d_rules.h"

namespace kestrix::fourth_call::run_d {

namespace {

bool AgreedMinorNotLast(const Frame& f) { return IsMinorStrain(f.Agreed) && f.Agreed != f.Last.Strain; }

bool AgreedMajorOverTheirDouble(Frame& f)
{
    if (f.Agreed >= 'h' && f.Agreed != f.Last.Strain && IsMinorStrain(f.Last.Strain) && f.Last.Level == '3' &&
        f.FirstLen >= 4 && HCP >= 10 && OppMadeTakeoutDbl() && PartnerHoldsContract() && CallIs(f.Second, '2', 't') &&
        IsConvOn("HelpSuitGF") && OppRound() == 1 && !HasStopper(LetterToSuit(f.Last.Strain)) &&
        IsConvOn("ModernTkOutResponseF"))
        return ChooseKept(f, f.Agreed);
    return false;
}

bool AgreedMinorBalancedTen(Frame& f)
{
    if (f.OppFirst.By == ' ' && AgreedMinorNotLast(f) && f.Last.Strain != 't' && f.LongLen == 5 && TotalPts == 10 &&
        IsBalanced() && f.First.Strain != f.Last.Strain && f.Last.Level <= '3' && !SideJumpBid() &&
        FirstUnshownSuitStopped() && !IsConvOn("VelInvMinorR"))
        return ChooseKept(f, f.Agreed);
    return false;
}

bool FiveOfAgreedMinor(Frame& f)
{
    if (AgreedMinorNotLast(f) && f.OppSuit != ' ' && Prefs.Advanced && f.Last.Strain != 't' &&
        (f.FirstLen >= 6 || (f.FirstLen == 5 && (f.Agreed == 'd' || IsConvOn("ACOLF")))) && AdjPts >= 15 &&
        SideHasNoOvercaller() && !IsPassedHand() && StopsOppSuit(true))
        return Choose(f, '5', f.Agreed);
    return false;
}

bool PassedHandsFirstSuit(Frame& f)
{
    if (AgreedMinorNotLast(f) && f.Last.Strain != 't' && f.FirstLen >= 4 && f.FirstLen < 6 && HCP < 9 &&
        IsPassedHand() && OppRound() >= 2)
        return ChooseKeptFixed(f, f.First.Strain);
    return false;
}

bool AgreedAfterPartnersSupportDouble(Frame& f)
{
    if (IsConvOn("SupportDbF") && f.Agreed >= 'h' && f.Agreed == f.LongLetter && f.LongLen >= 5 && f.Last.By == 'D' &&
        AdjPts >= 10 && OppOvercaller() != ' ' && ContractLevelChar() < '3' && IsMinorStrain(f.First.Strain))
        return ChooseKept(f, f.Agreed);
    return false;
}

bool FirstSuitOnceMore(Frame& f)
{
    if (!(f.Agreed != 'b' && f.Agreed != f.Last.Strain && Prefs.Advanced && f.Last.Strain != 't' && f.FirstLen >= 4 &&
          TotalPts >= 7 && (OppRound() < 3 || (SideHasNoOvercaller() && !IsPassedHand()))))
        return false;
    if (OppRound() >= 2 && AdjPts < 13 && ContractStrain() > f.First.Strain && f.OppSecond.Level == '2' &&
        f.OppSecond.Strain < f.Last.Strain && f.OppSecond.Strain != f.OppFirst.Strain && f.LastLen >= 3 &&
        CardOfStrain(f.Last.Strain, 1) >= kJack)
        return WishPass(f);
    if (IsConvOn("ACOLF") && AdjPts < 12 && f.Last.Level == '3' && f.OppSecond.Level == '2' && f.Agreed < 'h' &&
        StopsOppSuit(false) && LhoIsPassedHand() && RhoIsPassedHand() && OppMadeTakeoutDbl())
        return WishPass(f);
    if (AdjPts < 9 && ContractStrain() > f.First.Strain && f.OppSecond.Level == ' ' && f.LastLen <= 3 && f.FirstLen < 6)
        return ChooseFixed(f, '1', f.First.Strain);
    if (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.First.Strain))
        MarkSideJumpBid();
    return ChooseFixed(f, '4', f.First.Strain);
}

bool FirstMajorOverOneNotrump(Frame& f)
{
    if (!(f.Agreed == 'b' && IsOneNotrump(f.Last) && f.First.Strain >= 'h' && f.FirstLen >= 4 && AdjPts >= 10 &&
          HCP >= 9 && f.OppSuit == ' '))
        return false;
    if (AdjPts >= 12) {
        MarkSideJumpBid();
        return ChooseFixed(f, '3', f.First.Strain);
    }
    return ChooseKeptFixed(f, f.First.Strain);
}

// A weak six-card major over partner's 1NT, made at once.
bool SixCardMajorOverPartnersNotrump(Frame& f)
{
    if (f.Decided || CallFlags[0] || f.First.Strain >= 'h' || TotalPts < 6 || TotalPts >= 10 || LevelFixedF ||
        !(LongInMajor(f) && f.LongLen >= 6) || !PartnerHoldsContract() || !IsOneNotrump(CurrentContract()) ||
        f.OppFirst.By != ' ' || !(LongSuitScore(f.LongLen) >= 8 || RankAt(f.LongSuit, 2) >= kTen) ||
        !IsConvOn("ACOLF"))
        return false;
    f.Strain = f.LongLetter;
    f.Decided = true;
    f.MakeFourthCall();
    return true;
}

} // namespace

GroupEnd ClosingRules(Frame& f)
{
    static const Rule kRules[] = {AgreedMajorOverTheirDouble, AgreedMinorBalancedTen,           FiveOfAgreedMinor,
                                  PassedHandsFirstSuit,       AgreedAfterPartnersSupportDouble, FirstSuitOnceMore,
                                  FirstMajorOverOneNotrump};
    TryInOrder(f, kRules);
    if (!f.Decided) {
        FourthCallLateSubDecider(f.Decided, f.StopNow, f.Strain);
        if (f.StopNow) return GroupEnd::Made;
    }
    GetSideFlag(f.GameForce);
    return SixCardMajorOverPartnersNotrump(f) ? GroupEnd::Made : GroupEnd::GoOn;
}

} // namespace kestrix::fourth_call::run_d
