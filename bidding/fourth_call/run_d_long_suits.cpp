// The weak-hand run's long suits and new-suit rebids: long clubs after a
// weak Stayman, the calls after partner's redouble, the partner of an
// overcaller, the responder's rebid over partner's second suit with the
// corrections to its choice, and the passed hand's last rules.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/run_d_rules.h"

namespace kestrix::fourth_call::run_d {

namespace {

// A doubleton with neither the ace nor the king in it.
bool HasDoubletonBelowKing()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && HandRank(s, 1) <= kQueen) return true;
    return false;
}

bool LongClubsAfterWeakStayman(Frame& f)
{
    if (StaymanClubsF && ContractLevelChar() < '3' && PartnerHoldsContract() && f.Last.Strain > 'd' &&
        f.LongSuit == kClubs && f.LongLen >= 6 && f.OppSuit >= 'h' && f.OppSuit != f.Last.Strain && IsConvOn("MajOnly"))
        return ChooseFixed(f, '1', 'c');
    return false;
}

bool AfterPartnersRedouble(Frame& f)
{
    if (!(f.Agreed == 'b' && f.Last.By == 'Z' && OppMadeTakeoutDbl())) return false;
    const bool longSuit = (f.LongLen >= 6 && f.FirstLen < 3) ||
                          (f.LongLen >= 5 && HCP >= 5 && f.LongLetter >= 'h' && RankAt(f.LongSuit, 3) >= kTen);
    if (longSuit && (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() <= f.LongLetter)))
        return ChooseKeptFixed(f, f.LongLetter);
    if (ContractLevelChar() <= '2' && f.FirstLen >= 4 && (f.First.Strain > 'c' || IsConvOn("ACOLF"))) {
        SetSideAgreedSuit(f.First.Strain);
        if (!ContractRedoubled() && AdjPts >= 10) {
            MarkJumpShift(f.First.Strain);
            return ChooseFixed(f, ContractStrain() < f.First.Strain ? '3' : '4', f.First.Strain);
        }
        return ChooseKeptFixed(f, f.First.Strain);
    }
    return WishPass(f);
}

bool PassedHandsSixCardMajor(Frame& f)
{
    if (f.FirstLen < 2 && f.LastLen < 4 && PartnerOvercalled() && f.Last.Strain != 't' && f.Agreed == 'b' &&
        f.First.Strain != f.Last.Strain && AdjPts >= 10 && f.LongLen >= 6 && LongInMajor(f) &&
        RankAt(f.LongSuit, 3) >= kTen &&
        (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < f.LongLetter)) && IsPassedHand())
        return ChooseKeptFixed(f, f.LongLetter);
    return false;
}

bool NotrumpWithFirmStopper(Frame& f)
{
    const bool threeSuits = f.First.Strain != f.Second.Strain && f.First.Strain != f.Last.Strain &&
                            f.Second.Strain != f.Last.Strain && f.Second.Strain != 't' && f.Last.Strain != 't';
    if (threeSuits && f.OppFirst.By != ' ' && f.OppSuit == f.OppFirst.Strain && f.FirstLen < 3 && f.LastLen < 4 &&
        SideHasNoOvercaller() && f.Agreed == 'b' && (HCP >= 13 || (HCP == 12 && f.LongLen >= 5)) &&
        (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() != 't')) && NoShortSuit() &&
        HasFirmStopper(true))
        return ChooseKept(f, 't');
    return false;
}

bool PassOvercallersGameLevelSuit(Frame& f)
{
    if (f.Last.Strain != 't' && f.Agreed == 'b' && f.First.Strain != f.Last.Strain && ContractLevelChar() >= '4' &&
        f.Last.Strain != f.OppFirst.Strain && f.Last.Strain != f.OppSuit && PartnerOvercalled() &&
        f.Second.By == 'D' && !HasPenaltyDoubled() && !PartnerPenaltyDoubled())
        return WishPass(f);
    return false;
}

bool PassedHandsUnbidSuit(Frame& f)
{
    if (!(f.Last.Strain != 't' && f.Second.Strain != 't' && f.Agreed == 'b' && f.First.Strain != f.Last.Strain &&
          ContractLevelChar() == '2' && f.OppFirst.By == ' ' && IsBetween(HCP, 7, 8) && IsPassedHand() &&
          (TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0')))
        return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit > ContractStrain()) return ChooseKeptFixed(f, suit);
    return false;
}

bool PartnersSuitOrNotrumpOverOneLevel(Frame& f)
{
    if (!(f.LongLen < 5 && f.Last.Strain != 't' && f.Agreed == 'b' && ContractAtOneLevel() && f.OppFirst.By == ' ' &&
          f.Second.Strain != 't' && TotalPts >= 9 && HCP <= 12 && FirstUnshownSuitStopped() && NoShortSuit() &&
          (f.Last.Strain < 'h' || f.LastLen < 4)))
        return false;
    // Partner's major with three cards and a good heart honour, else notrump.
    if (IsMajorStrain(f.Last.Strain) && f.LastLen == 3 && CardOfStrain('h', 1) >= kQueen) {
        SetSideAgreedSuit(f.Last.Strain);
        f.Strain = f.Last.Strain;
    } else {
        f.Strain = 't';
    }
    f.Decided = true;
    if (f.First.Strain >= 'h' || f.First.Strain == f.Last.Strain || CountStoppedSuits(false) >= 3) {
        Auction.NewLevel = '2';
        MarkJumpShift(f.Strain);
        if (IsConvOn("ACOLF") && (HCP >= 11 || (HCP == 10 && !HasDoubletonBelowKing()))) LevelFixedF = true;
    } else if (f.Strain == 't' && IsBalanced()) {
        LevelFixedF = true;
    }
    return true;
}

bool PassOvercallersSuitAfterOwnDouble(Frame& f)
{
    if (f.Agreed == 'b' && ContractLevelChar() <= '3' && Doubler == BidLetter && !f.SideCue && f.Last.Strain != 'b' &&
        PartnerOvercalled())
        return WishPass(f);
    return false;
}

bool ForcingNotrumpRebidApplies(const Frame& f)
{
    return !ReverseMade && ForcingNotrumpOn() && MadeByPartner(f.First) && IsMajorStrain(f.First.Strain) &&
           f.OppFirst.Level == '2' && !OppMadeTakeoutDbl() && IsOneNotrump(f.Second) && MadeByBidder(f.Second) &&
           !PartnerIsPassedHand() && !IsPassedHand();
}

bool NewBidRulesApply(const Frame& f)
{
    if (f.Decided || f.Last.Strain == 't' || f.Agreed != 'b') return false;
    if (f.TwoOverOne && TotalPts < 13) return true;
    if (f.First.Strain == f.Last.Strain) return false;
    const bool longOverTheirSuit =
        AdjPts >= 9 &&
        (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.LongLetter)) &&
        f.LongLen >= 6 && f.Last.Strain == f.OppFirst.Strain && OppSecondBidNow().Level >= '3';
    return !longOverTheirSuit;
}

// The corrections to the new-bid rules' choice.
bool NotrumpOverThreeOfMinor(Frame& f)
{
    if (ContractLevelChar() == '3' && f.Strain == f.Last.Strain && IsMinorStrain(f.Strain) && f.OppSuit != ' ' &&
        TotalPts >= 10 &&
        (SideJumpBid() || (f.Last.Level == '3' && !(OppMadeMichaels() && SideAgreedSuit() == f.Last.Strain))) &&
        SideHasNoOvercaller() && StopsOppSuit(true))
        return ChooseFixed(f, '1', 't');
    return false;
}

bool MinorFourthSuitBase(const Frame& f)
{
    return ContractAtOneLevel() && LongInMinor(f) && f.LongLen < 7 && HCP < 11 && f.Agreed == 'b' &&
           f.Last.Strain != 't' && f.Last.Strain != f.First.Strain && f.OppSuit == ' ' && IsMinorStrain(f.Strain) &&
           SideHasNoOvercaller();
}

bool NotrumpForWeakFourthSuit(Frame& f)
{
    if (!(MinorFourthSuitBase(f) && FourthSuitStrain(false) == f.Strain)) return false;
    ClearSideCallFlag();
    return Choose(f, '1', 't');
}

bool MinorStandsBelowSpadeFourthSuit(Frame& f)
{
    if (!(MinorFourthSuitBase(f) && ForcingNotrumpOn() && FourthSuitStrain(false) == 's')) return false;
    SetSideFlag(false);
    ClearJumpShift();
    return true;
}

bool NotrumpForBalancedMinorPreference(Frame& f)
{
    if (!(ContractLevelChar() == '2' && f.Strain == f.Last.Strain && f.OppFirst.By == ' ' && IsBetween(HCP, 11, 12) &&
          IsBalanced()))
        return false;
    const bool diamonds = f.Strain == 'd' && f.LastLen < 4;
    const bool clubs = f.Strain == 'c' && (f.First.Strain != 'd' || f.LastLen <= f.FirstLen) && f.LastLen < 5 &&
                       !IsConvOn("ACOLF");
    if (diamonds || clubs) return ChooseKept(f, 't');
    return false;
}

bool PenaltyDoubleInsteadOfPass()
{
    return PassChosenF && OpponentsHoldUndoubled() && OppOvercaller() != ' ' && HasLengthInContractStrain() &&
           HasGoodHoldingInBidSuit() && HCP >= 7;
}

bool OtherFiveCardMajor(Frame& f)
{
    if (PassChosenF || ContractLevelChar() != '2' || f.Strain != f.Last.Strain || !IsMinorStrain(f.Strain) ||
        f.First.Strain == f.Last.Strain || f.FirstLen >= 2 || f.OppFirst.By != ' ' || HCP < 9 || f.LastLen > 4 ||
        IsBalanced())
        return false;
    const WideChar other = OtherFiveCardSuit();
    if (other >= 'h') return ChooseKept(f, other);
    return false;
}

GroupEnd CorrectNewBidChoice(Frame& f)
{
    if (!f.Decided) return GroupEnd::GoOn;
    if (NotrumpOverThreeOfMinor(f) || NotrumpForWeakFourthSuit(f) || MinorStandsBelowSpadeFourthSuit(f) ||
        NotrumpForBalancedMinorPreference(f))
        return GroupEnd::GoOn;
    if (PenaltyDoubleInsteadOfPass()) {
        PenaltyDoubleNow();
        return GroupEnd::Made;
    }
    OtherFiveCardMajor(f);
    return GroupEnd::GoOn;
}

bool FirstSuitForPassedHand(Frame& f)
{
    if (!(f.Agreed != 'b' && f.Agreed == f.Second.Strain && ContractLevelChar() < '4' && f.OppSuit == ' ' &&
          f.Agreed < f.First.Strain && f.FirstLen >= 3 && RankAt(SideAgreedSuitNum(), 5) == 0 && f.TwoOverOne &&
          IsPassedHand() && !IsConvOn("DruryF")))
        return false;
    SetSideAgreedSuit(f.First.Strain);
    return ChooseKept(f, f.First.Strain);
}

bool PassedHandPassesTwoOverOne(Frame& f)
{
    if (f.TwoOverOne && IsPassedHand()) return WishPass(f);
    return false;
}

} // namespace

GroupEnd LongSuitRules(Frame& f)
{
    static const Rule kRules[] = {LongClubsAfterWeakStayman, AfterPartnersRedouble,  PassedHandsSixCardMajor,
                                  NotrumpWithFirmStopper,    PassOvercallersGameLevelSuit, PassedHandsUnbidSuit,
                                  PartnersSuitOrNotrumpOverOneLevel};
    TryInOrder(f, kRules);
    if (!(!f.Decided && PassOvercallersSuitAfterOwnDouble(f))) {
        if (ForcingNotrumpRebidApplies(f)) {
            // The forcing-notrump rebid rules run whatever was decided before.
            Forcing1NTRebidDecider(f.Decided, f.PassWanted, f.Strain);
            if (f.PassWanted) f.MarkPassChosen();
        } else if (NewBidRulesApply(f)) {
            RespondNewBdGeneral(f.Decided, f.Strain);
            if (CorrectNewBidChoice(f) == GroupEnd::Made) return GroupEnd::Made;
        }
    }
    // A weak hand whose side has not bid keeps the level of a later choice.
    if (!SideDblF && f.First.Level == ' ' && TotalPts < 10 && !PassChosenF) LevelFixedF = true;
    static const Rule kPassedHand[] = {FirstSuitForPassedHand, PassedHandPassesTwoOverOne};
    TryInOrder(f, kPassedHand);
    return GroupEnd::GoOn;
}

} // namespace kestrix::fourth_call::run_d
