// The weak-hand run's partner's-suit group: partner, the side's first
// bidder, has rebid the side's first suit and the hand supports it. The
// first rule that fires ends the group; its end fixes the level of a call
// in a named strain. Three single rules follow.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/fourth_call/run_d_rules.h"

namespace kestrix::fourth_call::run_d {

namespace {

bool LastIsMinor(const Frame& f) { return IsMinorStrain(f.Last.Strain); }
bool LastIsMajor(const Frame& f) { return IsMajorStrain(f.Last.Strain); }
// The opponents hold the contract undoubled and have bid game: a double.
bool CanDoubleTheirGame() { return OpponentsHoldUndoubled() && IsGameReached(); }

Step WeakPassAfterTheirNotrump(Frame& f)
{
    if (OppMadeTakeoutDbl() && f.OppSecond.Strain == 't' && f.OppSecond.Level >= '2' && TotalPts <= 9) return FirePass(f);
    return Step::NotApplied;
}

Step PreferenceAfterOwnNotrump(Frame& f)
{
    if (f.Second.Strain == 't' && f.OppFirst.By == ' ' && f.LastLen >= 3 && IsConvOn("ACOLF"))
        return FireAgreedKept(f, f.Last.Strain);
    return Step::NotApplied;
}

Step PreferenceInCompetition(Frame& f)
{
    if (f.Second.Strain == 't' && AdjPts >= 10 && RankAt(f.LastSuit, 2) >= kJack &&
        (IsConvOn("ACOLF") || f.Last.Strain > 'c' || (f.Last.Strain == 'c' && ClubLen >= 5)) &&
        (f.OppSecond.Level == '3' || ContractStrain() < f.Last.Strain) && !PartnerHoldsContract() && !ContractDoubled())
        return FireAgreedKept(f, f.Last.Strain);
    return Step::NotApplied;
}

Step PassMinimumAfterNotrump(Frame& f)
{
    if ((f.Second.Strain == 't' || f.OppSecond.Strain == 't') && TotalPts <= 10) return FirePass(f);
    return Step::NotApplied;
}

Step HigherFiveCardSuit(Frame& f)
{
    if (f.LongLen >= 5 && f.LongLetter > f.Last.Strain && RankAt(f.LongSuit, 1) >= kQueen && f.LastLen < 3 &&
        IsConvOn("ACOLF"))
        return FireKept(f, f.LongLetter);
    return Step::NotApplied;
}

Step PassPartnersTwoLevelRebid(Frame& f)
{
    if (f.LongLen < 6 && ContractLevelChar() == '2' && PartnerHoldsContract() && f.LastLen < 3 && AdjPts < 10)
        return FirePass(f);
    return Step::NotApplied;
}

Step RaiseMajor(Frame& f)
{
    if (!LastIsMajor(f)) return Step::NotApplied;
    const auto implies = [](bool when, bool then) { return !when || then; };
    const bool ok =
        implies(f.OppFirst.Level >= '3', AdjPts >= 11) &&
        implies(f.OppSecond.Level >= '3' && PartnerHoldsContract() && f.OppSecond.Strain == f.OppFirst.Strain,
                AdjPts >= 10) &&
        implies(f.OppFirst.Level == '2' && f.OppFirst.Strain > f.Last.Strain && AdjPts < 13, f.LastLen >= 4) &&
        implies(AdjPts < 12 && f.Agreed == f.Second.Strain, SideJumpBid()) &&
        implies(f.OppSecond.Level >= '3' && f.OppFirst.Strain > f.Last.Strain && AdjPts < 15 && f.LastLen < 3 &&
                    !StopsOppSuit(false),
                HasVoid()) &&
        implies(f.OppFirst.Level >= '2' && OppOvercaller() != ' ' && HCP < 10 && f.LongLen < 6 && f.LastLen < 3,
                LenIn(f.OppFirst.Strain) >= 3 && CardOfStrain(f.OppFirst.Strain, 2) >= kJack) &&
        implies(f.OppFirst.By == ' ' && ContractLevelChar() == '2' && f.Second.Level == '1' && f.LastLen < 3 && HCP < 10,
                ContractStrain() != f.First.Strain);
    if (!ok) return Step::NotApplied;
    return FireAgreed(f, '1', f.Last.Strain);
}

Step MinorAfterSideJump(Frame& f)
{
    if (!(SideJumpBid() && LastIsMinor(f))) return Step::NotApplied;
    Auction.NewLevel = '1';
    if (AdjPts >= 10 && ContractLevelChar() < '5') {
        if (!PartnerHoldsContract() && IsMinorStrain(f.Agreed) && !BidderHoldsContract() && IsGameReached() &&
            AdjPts >= 12 && f.LastLen >= 5)
            return FireKept(f, f.Last.Strain);
        // Only an undoubled contract of theirs can be doubled.
        if (!PartnerHoldsContract() && !BidderHoldsContract() && CanDoubleTheirGame()) {
            PenaltyDoubleNow();
            return Step::Made;
        }
        return FireAgreedKept(f, f.Last.Strain);
    }
    if (TotalPts >= 9 && ContractLevelChar() <= '3') return FireKept(f, 't');
    return FirePass(f);
}

Step PassAfterOwnNotrumpInCompetition(Frame& f)
{
    if (IsOneNotrump(f.Second) && f.OppSuit != ' ' && !SideJumpBid() && RhoHasPassed()) return FirePass(f);
    return Step::NotApplied;
}

Step PassMinorWithoutStopper(Frame& f)
{
    if (LastIsMinor(f) && AdjPts < 13 && f.Agreed != 'b' && ContractLevelChar() >= '3' && f.OppSuit != ' ' &&
        !StopsOppSuit(false))
        return FirePass(f);
    return Step::NotApplied;
}

bool BalancedMinorThreeCardBase(const Frame& f)
{
    return LastIsMinor(f) && RankAt(f.LastSuit, 1) >= kKing && IsMajorStrain(f.Second.Strain) && f.LastLen == 3 &&
           f.OppSuit == ' ' && f.LongLen < 5 && IsBalanced();
}

Step BalancedThreeCardMinor(Frame& f)
{
    if (!(BalancedMinorThreeCardBase(f) && HCP < 13)) return Step::NotApplied;
    const bool unbidMinorOpen = (f.First.Strain == 'c' && !HasStopper(kDiamonds)) ||
                                (f.First.Strain == 'd' && !HasStopper(kClubs));
    if (ContractLevelChar() == '2' && HCP == 12 && SpadeLen == 4 && HeartLen == 4 && CallIs(f.Second, '1', 'h') &&
        unbidMinorOpen) {
        MarkJumpShift('s');
        SetSideCallFlag();
        return Fire(f, '3', 's');
    }
    if (AdjPts >= 13) return FireAgreedKept(f, f.Last.Strain);
    return FirePass(f);
}

Step ThreeNotrump(Frame& f)
{
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    return Fire(f, '3', 't');
}

Step ThreeNotrumpWithControls(Frame& f)
{
    if (Prefs.Advanced && BalancedMinorThreeCardBase(f) && IsBetween(HCP, 10, 12) &&
        (CountAces() >= 2 || (CountAces() == 1 && CountKings() == 2)) && FirstUnshownSuitStopped())
        return ThreeNotrump(f);
    return Step::NotApplied;
}

Step ThreeNotrumpWithStoppers(Frame& f)
{
    if (LastIsMinor(f) && IsMajorStrain(f.Second.Strain) && f.LastLen <= 3 && f.OppSuit == ' ' && HCP >= 12 &&
        OtherTwoSuitsStopped() && IsBalanced())
        return ThreeNotrump(f);
    return Step::NotApplied;
}

Step NewFourCardMajorOverMinor(Frame& f)
{
    if (!(LastIsMinor(f) && IsMajorStrain(f.Second.Strain) && f.LastLen <= 3 && f.OppSuit == ' ' && HCP >= 10))
        return Step::NotApplied;
    const WideChar major = NewSuitMajorFour();
    if (major == 'b') return Step::NotApplied;
    return Fire(f, '1', major);
}

Step PassMinorAfterTheirRebid(Frame& f)
{
    if (LastIsMinor(f) && f.OppSecond.By != ' ' && f.OppSecond.By == f.OppFirst.By && AdjPts < 16 && !SideJumpBid() &&
        (ContractLevelChar() > '3' || f.LastLen < 5))
        return FirePass(f);
    return Step::NotApplied;
}

Step PassAgreedMinor(Frame& f)
{
    if (LastIsMinor(f) && f.Agreed == f.Last.Strain && PartnerHoldsContract() && AdjPts < 13 && !SideJumpBid())
        return FirePass(f);
    return Step::NotApplied;
}

Step NotrumpOverDiamondRebid(Frame& f)
{
    if (f.Agreed == 'b' && f.OppFirst.By == ' ' && f.First.Strain == 'd' && PartnerHoldsContract() && f.LastLen < 4 &&
        AdjPts >= 10 && AdjPts < 16 && !SideJumpBid() && IsBalanced())
        return FireKept(f, 't');
    return Step::NotApplied;
}

Step PassedHandsPassInCompetition(Frame& f)
{
    if (f.Agreed == 'b' && AdjPts < 12 && f.OppSuit != ' ' && IsPassedHand() && LhoIsPassedHand() && LastIsMinor(f) &&
        ContractLevelChar() >= '2' && f.LastLen < 4)
        return FirePass(f);
    return Step::NotApplied;
}

// The raises of partner's minor. Where a case sets only the level, it
// bids partner's minor there: each of them raises it.
Step RaiseMinor(Frame& f)
{
    if (!LastIsMinor(f)) return Step::NotApplied;
    const bool theirs = !PartnerHoldsContract() && !BidderHoldsContract();
    if (Prefs.Advanced && f.LastLen >= 4 && AdjPts >= 13 && f.Third.Strain == f.First.Strain && f.Third.Level >= '3' &&
        ContractLevelChar() < '5' && theirs && IsGameReached()) {
        Auction.NewLevel = '5';
        if (AdjPts >= 16 && !AceAskUnsuitable()) {
            StartAceAsk(f.Decided, f.Strain);
            if (f.Decided) {
                SetSideAgreedSuit(f.Last.Strain);
                f.MakeFourthCall();
                return Step::Made;
            }
        }
        return FireKept(f, f.Last.Strain);
    }
    // Only an undoubled contract of theirs can be doubled.
    if (Prefs.Advanced && theirs && CanDoubleTheirGame()) {
        PenaltyDoubleNow();
        return Step::Made;
    }
    if (AdjPts >= 16 && ContractLevelChar() < '5') return Fire(f, '5', f.Last.Strain);
    if (AdjPts >= 13 && ContractLevelChar() < '4' && f.OppSuit == ' ' && f.Second.Level == '1' &&
        (HCP >= 10 || f.LastLen >= 4)) {
        MarkSideJumpBid();
        return Fire(f, ContractLevelPlus(2), f.Last.Strain);
    }
    if (AdjPts < 15 && IsMinorStrain(f.Agreed) && PartnerHoldsContract() && ContractLevelChar() == '4' &&
        f.OppFirst.Strain == f.OppSecond.Strain) {
        Frame::PassAndClearJumpShift();
        return Step::Made;
    }
    if (f.Agreed == 'b' && ContractLevelChar() <= '3' && Doubler == BidLetter && f.LastLen >= 3 &&
        !StopsOppSuit(false) && IsConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl()) {
        if (RhoHasPassed() && IsSuitStrain(f.OppSuit)) {
            ConsultManualIfOn();
            SetSideFlag(true);
            SetSideCallFlag();
            f.Strain = f.OppSuit;
            f.Decided = true;
            f.MakeFourthCall();
            return Step::Made;
        }
        return FireAgreed(f, '1', f.Last.Strain);
    }
    return Step::NotApplied;
}

Step MajorAtThreeLevel(Frame& f)
{
    if (!LastIsMajor(f)) return Step::NotApplied;
    if (ContractLevelChar() == '3' && f.Agreed == f.Last.Strain && AdjPts >= 9 &&
        (OppMadeTakeoutDbl() || f.OppFirst.By == ' ' || (f.OppFirst.Level == '3' && f.Second.Level < '3')))
        return FireKept(f, f.Agreed);
    return FirePass(f);
}

bool GroupApplies(const Frame& f)
{
    if (f.Decided || !SideHasNoOvercaller() || f.Last.Strain != f.First.Strain || AdjPts < 9) return false;
    return f.LastLen >= 3 ||
           (f.LastLen == 2 && (LastIsMajor(f) || (LastIsMinor(f) && RankAt(f.LastSuit, 2) >= kJack)));
}

GroupEnd PartnerSuitGroup(Frame& f)
{
    static const GroupRule kGroup[] = {
        WeakPassAfterTheirNotrump, PreferenceAfterOwnNotrump,   PreferenceInCompetition,  PassMinimumAfterNotrump,
        HigherFiveCardSuit,        PassPartnersTwoLevelRebid,   RaiseMajor,               MinorAfterSideJump,
        PassAfterOwnNotrumpInCompetition, PassMinorWithoutStopper, BalancedThreeCardMinor, ThreeNotrumpWithControls,
        ThreeNotrumpWithStoppers,  NewFourCardMajorOverMinor,   PassMinorAfterTheirRebid, PassAgreedMinor,
        NotrumpOverDiamondRebid,   PassedHandsPassInCompetition, RaiseMinor,              MajorAtThreeLevel};
    for (GroupRule r : kGroup) {
        const Step s = r(f);
        if (s == Step::Made) return GroupEnd::Made;
        if (s == Step::Fired) break;
    }
    if (IsCallStrainLetter(f.Strain)) {
        f.Decided = true;
        LevelFixedF = true;
    }
    return GroupEnd::GoOn;
}

bool SevenCardSuitAfterReverse(Frame& f)
{
    if (ReverseMade && f.SevenSuit != '0') return ChooseFixed(f, '1', f.SevenSuit);
    return false;
}

bool RaiseAfterSideDouble(Frame& f)
{
    if (!(SideDblF && f.OppSecond.Strain != ' ' && f.Second.Strain == 't' &&
          (f.LastLen >= 4 || (f.LastLen == 3 && f.Last.Strain >= 'h' && !IsConvOn("ACOLF")))))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return Choose(f, '1', f.Last.Strain);
}

bool PassWithFitAfterOwnNotrump(Frame& f)
{
    if ((IsGameReached() || !f.GameForce) && f.Second.Strain == 't' && AdjPts >= 9 &&
        (f.LastLen >= 4 || (f.LastLen == 3 && LastIsMajor(f) && !IsConvOn("ACOLF"))))
        return WishPass(f);
    return false;
}

} // namespace

GroupEnd PartnerSuitRules(Frame& f)
{
    if (GroupApplies(f) && PartnerSuitGroup(f) == GroupEnd::Made) return GroupEnd::Made;
    static const Rule kAfter[] = {SevenCardSuitAfterReverse, RaiseAfterSideDouble, PassWithFitAfterOwnNotrump};
    TryInOrder(f, kAfter);
    return GroupEnd::GoOn;
}

} // namespace kestrix::fourth_call::run_d
