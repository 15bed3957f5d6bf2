// The weak-hand run after partner's 2NT over the opponents' take-out
// double, then the group for a side whose third bid rebid its first suit
// (a major or notrump): notrump, passes of weak hands, the raise and the
// preference.
#include "bidding/fourth_call/run_d_rules.h"
#include "core/alert_flags.h"

namespace kestrix::fourth_call::run_d {

i32 SideThirdBidSuitLen()
{
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    CurSuit = LetterToSuit(third.Strain);
    return IsSuit(CurSuit) ? HandSuitLen(CurSuit) : 0;
}

namespace {

bool AgreedIsLast(const Frame& f) { return f.Agreed != 'b' && f.Agreed == f.Last.Strain; }
bool RebidOfFirstSuit(const Frame& f) { return f.Last.Strain == f.First.Strain; }

// Partner's 2NT after their take-out double: the game try answered.
void AnswerTwoNotrumpAfterTakeoutDouble(Frame& f)
{
    if (!(Prefs.Advanced && !IsEnemyConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl() &&
          CallIs(f.Second, '2', 't')))
        return;
    if (TotalPts >= 12 || (TotalPts == 11 && f.Losers <= 14)) {
        if (ContractLevelChar() >= '4' && f.Agreed >= 'h' && PartnerHoldsContract() && ContractStrain() == f.Agreed &&
            BlackwoodAsker == BidLetter) {
            BlackwoodAsker = 'b';
            BlackwoodAlert = false;
            WishPass(f);
        } else if (f.Last.Strain == 'h' || f.Last.Strain == 's' || f.Last.Strain == 't') {
            Choose(f, '1', f.Last.Strain);
        } else if (IsMinorStrain(f.Last.Strain)) {
            Choose(f, '5', f.Last.Strain);
        }
        // After partner's pass there is no strain to bid: the rule chooses nothing.
        return;
    }
    if (f.Last.Strain < 'h' && f.Agreed > f.Last.Strain && PartnerHoldsContract())
        ChooseKept(f, f.Agreed);
    else
        WishPass(f);
}

bool Pass4333WithoutStopper(Frame& f)
{
    if (Shape4333() && HCP <= 10 && OppOvercaller() != ' ' && OppAgreedSuit() != 'b' && !HasFirmStopper(true))
        return WishPass(f);
    return false;
}

bool NotrumpWithStoppers(Frame& f)
{
    if (f.Agreed == 'b' && f.LastLen < 3 && IsBalanced() && ContractLevelChar() <= '3' && TotalPts >= 12 &&
        f.OppFirst.By != ' ' && f.OppFirst.By != 'D' && StopsOppSuit(true) && FirstUnshownSuitStopped() &&
        (ContractLevelChar() < '3' || !PartnerOvercalled() || HCP >= 16))
        return ChooseKept(f, 't');
    return false;
}

bool PassedHandPassesAfterTheirRaise(Frame& f)
{
    if (AgreedIsLast(f) && AdjPts < 12 && f.Last.Level == '3' &&
        (f.OppSecond.Level > '2' || (f.OppSecond.Level == '2' && f.OppSecond.Strain == f.OppFirst.Strain)) &&
        IsPassedHand())
        return WishPass(f);
    return false;
}

bool PassAfterTheirDoubleAndThreeBid(Frame& f)
{
    if (!(AgreedIsLast(f) && AdjPts <= 10 && f.Last.Level == '3' && f.OppSecond.Level == '2' && f.OppSecond.By == 'D' &&
          DoubledContract.Strain == f.Last.Strain && DoubledContract.By == BidLetter))
        return false;
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (oppThird.Level == '3' && Intervener != '0') return WishPass(f);
    return false;
}

bool PassedHandPassesThreeOfFirstSuit(Frame& f)
{
    if (AgreedIsLast(f) && AdjPts < 10 && RebidOfFirstSuit(f) && f.Last.Level == '3' && f.OppSecond.By == ' ' &&
        f.LongLen < 6 && IsPassedHand())
        return WishPass(f);
    return false;
}

bool PassOvercallersGameTry(Frame& f)
{
    if (AgreedIsLast(f) && ContractLevelChar() == '4' && f.First.Level == '1' && AdjPts < 15 && RebidOfFirstSuit(f) &&
        f.Last.Level == '3' && f.OppSecond.By != ' ' && PartnerOvercalled())
        return WishPass(f);
    return false;
}

bool PassWhenAllOthersPassed(Frame& f)
{
    if (AgreedIsLast(f) && PartnerHoldsContract() && AdjPts < 12 && RebidOfFirstSuit(f) && f.Last.Level == '3' &&
        f.OppSecond.By == ' ' && OppMadeTakeoutDbl() && f.LongLen < 6 && IsPassedHand() && RhoIsPassedHand() &&
        LhoIsPassedHand() && !IsConvOn("DruryF"))
        return WishPass(f);
    return false;
}

bool PassOvercallersTwoLevelRebid(Frame& f)
{
    if (AgreedIsLast(f) && PartnerHoldsContract() && AdjPts < 15 && RebidOfFirstSuit(f) && f.Last.Level == '2' &&
        f.OppSecond.By == ' ' && PartnerOvercalled() && f.LongLen < 6)
        return WishPass(f);
    return false;
}

bool OwnLongSuitOverTwoLevelRebid(Frame& f)
{
    if (f.Agreed == 'b' && PartnerHoldsContract() && AdjPts >= 13 && RebidOfFirstSuit(f) && f.Last.Level == '2' &&
        f.OppSecond.By == ' ' && IsOneNotrump(f.Second) && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 9 &&
        IsConvOn("ACOLF"))
        return ChooseKept(f, f.LongLetter);
    return false;
}

bool PassLimitRaiseOverTheirNotrump(Frame& f)
{
    if (!(CurSuitRank(1) < kJack && AdjPts < 14 && f.LastLen <= 3 && PartnerHoldsContract() && OppOvercaller() != ' ' &&
          f.Last.Level == '3' && f.Agreed == f.Last.Strain && IsConvOn("LmtRF") && f.OppFirst.Strain == 't' &&
          f.OppFirst.Level <= '2'))
        return false;
    if ((f.First.Strain >= 'h' && !IsEnemyConvOn("Michaels2HigherF")) || f.First.Strain == 's') return WishPass(f);
    return false;
}

// The preference after the raise fails: the first suit in competition, or
// partner's suit at the three level.
bool FirstSuitInCompetition(Frame& f)
{
    if (!(f.First.Strain >= 'h' && LenIn(f.First.Strain) >= 3 && AdjPts >= 12 && f.Agreed == 'b' &&
          !PartnerHoldsContract() && !ContractDoubled() &&
          (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.First.Strain)) &&
          OppOvercaller() != ' ' && !IsConvOn("ACOLF")))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    return ChooseKeptFixed(f, f.First.Strain);
}

bool PartnersSuitInCompetition(Frame& f)
{
    if (!(f.First.Strain >= 'h' && LenIn(f.First.Strain) >= 3 && AdjPts >= 10 && f.Agreed != 'b' &&
          PartnerHoldsContract() && ContractLevelChar() == '3' && OppOvercaller() != ' ' && f.OppFirst.Level == '2' &&
          !IsConvOn("ACOLF")))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return ChooseKept(f, f.Last.Strain);
}

// The raise of the rebid suit; false when it does not apply.
bool RaiseRebidSuit(Frame& f)
{
    const bool jumpBid = SideJumpBid();
    bool applies = TotalPts > 9 || (TotalPts == 9 && jumpBid);
    if (!applies && TotalPts == 9 && !jumpBid && !IsGameReached() && f.Agreed == f.First.Strain &&
        f.First.Strain == f.Second.Strain && f.Second.Strain == f.Last.Strain) {
        const bool weakOvercallSide = AdjPts < 12 && PartnerHoldsContract() && PartnerOvercalled();
        const bool weakAfterDouble = AdjPts < 12 && PartnerHoldsContract() && IsPassedHand() &&
                                     f.OppSecond.By == 'D' && OppMadeTakeoutDbl() && f.OppFirst.Strain == ' ';
        applies = !weakOvercallSide && !weakAfterDouble && (f.Last.Level != '3' || AdjPts >= 11 || f.LastLen >= 4);
    }
    if (!applies) return false;
    SetSideAgreedSuit(f.Third.Strain);
    const bool support = f.LastLen >= 3 || (f.LastLen == 2 && RankAt(f.LastSuit, 1) >= kQueen);
    if (RebidOfFirstSuit(f) && IsMajorStrain(f.First.Strain) && ContractLevelChar() == '2' && f.OppFirst.By == ' ' &&
        ((AdjPts > 13 && support) || (AdjPts > 10 && IsConvOn("ACOLF")))) {
        MarkSideJumpBid();
        return Choose(f, '4', f.Third.Strain);
    }
    return Choose(f, '1', f.Third.Strain);
}

void RebidSuitGroup(Frame& f)
{
    static const Rule kBeforeCursor[] = {Pass4333WithoutStopper, NotrumpWithStoppers};
    if (TryInOrder(f, kBeforeCursor)) return;
    // The group's later rules read the side's first suit through the cursor.
    CurSuit = SideFirstBidSuit();
    static const Rule kPasses[] = {PassedHandPassesAfterTheirRaise, PassAfterTheirDoubleAndThreeBid,
                                   PassedHandPassesThreeOfFirstSuit, PassOvercallersGameTry,
                                   PassWhenAllOthersPassed,          PassOvercallersTwoLevelRebid,
                                   OwnLongSuitOverTwoLevelRebid,     PassLimitRaiseOverTheirNotrump};
    if (TryInOrder(f, kPasses)) return;
    // Without support for partner or a fair holding in the first suit the
    // group decides nothing.
    const bool fairFirstSuit = LenIn(f.First.Strain) >= 2 && CardOfStrain(f.First.Strain, 1) >= kJack;
    if (!(f.LastLen >= 3 || fairFirstSuit)) return;
    static const Rule kRaiseAndPreference[] = {RaiseRebidSuit, FirstSuitInCompetition, PartnersSuitInCompetition};
    if (TryInOrder(f, kRaiseAndPreference)) return;
    WishPass(f);
}

} // namespace

void RebidSuitRules(Frame& f)
{
    AnswerTwoNotrumpAfterTakeoutDouble(f);
    const WideChar rebid = f.Third.Strain;
    if (!f.Decided && !f.TwoOverOne && rebid == f.First.Strain && TotalPts >= 9 &&
        (rebid == 'h' || rebid == 's' || rebid == 't'))
        RebidSuitGroup(f);
}

} // namespace kestrix::fourth_call::run_d
