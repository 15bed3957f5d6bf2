// The responder's new-suit rebid: reads the auction once, takes two early
// calls (notrump over a suit other than the agreed one, a pass over a
// preempt raised to game), looks for an unbid four-card suit to show and
// hands the choice to one of its three rule groups. It makes no call: the
// caller sees the decision in Done, Strain and Auction.NewLevel.
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_suit_frame.h"
#include "core/bid_memory.h"

namespace kestrix {

namespace responder_rebid {

WideChar NewSuitFrame::FourthSuit() const { return FourthSuitStrain(JumpShifted); }

void LoadNewSuitValues(NewSuitFrame& f)
{
    f.LongSuit = LongestSuit();
    SideSecondBid(f.Second);
    SideLastCall(f.Last);
    SideFirstBid(f.First);
    f.Agreed = SideAgreedSuit();
    SideThirdBid(f.Third);
    f.OppLastSuit = OppLastSuit();
    LenInSideLastCallSuit(f.LastLen);
    f.LastSuit = SideLastCallSuit();
    f.SevenCardStrain = SevenCardSuit();
    f.LongLen = LongestSuitLen();
    f.LongStrain = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
    f.FirstLen = LenInSideFirstBidSuit();
    f.JumpShifted = HasJumpShifted();
    GetSideFlag(f.SideFlag);
    f.TwoOverOne = SideTwoOverOne();
}

bool ForceWithFourthSuit(NewSuitFrame& f)
{
    const WideChar fourth = FourthSuitStrain(false);
    if (fourth == 'b') return false;
    f.Done = true;
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    SetSideAgreedSuit('b');
    f.Strain = fourth;
    if (f.Strain == 's' && f.Last.Strain == 'h' && f.Last.Level == '1' && SpadeLen < 4) {
        Auction.NewLevel = '2';
        MarkJumpShift('s');
        SetSideFlag(true);
    } else if (f.First.Strain == 'c' && f.Strain == 's' && f.Last.Strain == 'h' && SpadeLen >= 4) {
        // Four spades of our own after a club opening and a heart rebid: a
        // natural spade bid, not the fourth suit.
        Auction.NewLevel = '1';
        FourthSuitBidder = 'b';
        FourthSuitForcingAlert = false;
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

// An unbid suit of four cards or more that neither the opponents nor our
// second bid named; the pick is skipped when our second bid was in the
// suit of their opening and the side has an overcaller.
bool PickNewSuit(NewSuitFrame& f)
{
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    if (f.Second.Strain == oppFirst.Strain && !SideHasNoOvercaller()) return false;
    if (!PickUnbidSuit(f.Second.Strain, f.Strain)) return false;
    f.Done = true;
    return true;
}

namespace {

// Notrump at the cheapest level: partner overcalled and we answered a minor
// with notrump, or the side has agreed a strain other than partner's last.
bool CheapestNotrump(NewSuitFrame& f)
{
    const bool afterOvercall = SideOvercaller() == PartnerLetter() && f.Last.Strain <= 'd' && f.First.Strain <= 'd' &&
                               f.Second.Strain == 't';
    const bool otherAgreed = ContractLevelChar() <= '3' && IsCallStrainLetter(f.Agreed) && f.Agreed != f.Last.Strain;
    if (!afterOvercall && !otherAgreed) return false;
    f.Bid('1', 't');
    return true;
}

// Partner's preempt (or a three-level opening) repeated at game: a pass
// when our own long suit and second bid were elsewhere.
bool PassOverRepeatedPreempt(NewSuitFrame& f)
{
    if (f.Done || ContractLevelChar() < '4') return false;
    const bool preempted = PreemptBidder == PartnerLetter() || (f.First.Level >= '3' && SideHasNoOvercaller());
    if (!preempted || f.LongStrain == f.First.Strain || f.Second.Strain == f.First.Strain ||
        f.Last.Strain != f.First.Strain)
        return false;
    DecidePass(f.Done);
    return true;
}

// The opponents are silent, we are not a passed hand and the side has a
// fourth suit to name (or bid clubs, diamonds, hearts in turn).
bool TakesUncontestedRules(const NewSuitFrame& f)
{
    return f.OppLastSuit == ' ' && !IsPassedHand() && (IsClubDiamondHeartSequence() || f.FourthSuit() != 'b');
}

// The picked suit stands unless it repeats our third bid or, at the
// Advanced level, is the fourth suit.
bool PickedSuitStands(const NewSuitFrame& f)
{
    return f.Done && f.Strain != f.Third.Strain && IsCallStrainLetter(f.Strain) &&
           (!AdvancedLevel() || f.FourthSuit() != f.Strain);
}

// A new call of ours that moves the auction on sets the side's call flag;
// a 2NT jump under the Acol card with the opponents silent does not.
void MarkTheSidesCall(const NewSuitFrame& f)
{
    if (f.Done && f.SideFlag) SetSideCallFlag();
    const bool acolTwoNotrump =
        f.OppLastSuit == ' ' && f.Strain == 't' && Auction.NewLevel == '2' && IsConvOn("ACOLF");
    if (f.Done && f.Strain != 'b' && f.Agreed == 'b' && f.Strain != f.Second.Strain && NoAceAskUnderWay() &&
        !SideCueBid() && !acolTwoNotrump)
        SetSideCallFlag();
}

} // namespace

void NewSuitEarlyCalls(NewSuitFrame& f)
{
    CheapestNotrump(f);
    PassOverRepeatedPreempt(f);
}

NewSuitGroup ChooseNewSuitGroup(const NewSuitFrame& f, bool picked)
{
    if (picked && TakesUncontestedRules(f)) return NewSuitGroup::Uncontested;
    return PickedSuitStands(f) ? NewSuitGroup::PickedSuit : NewSuitGroup::NoUsableSuit;
}

} // namespace responder_rebid

void RespondNewSuitDecider(bool& done, WideChar& strain)
{
    using namespace responder_rebid;
    NewSuitFrame f{done, strain};
    LoadNewSuitValues(f);

    NewSuitEarlyCalls(f);
    if (!f.Done) {
        const bool picked = PickNewSuit(f);
        switch (ChooseNewSuitGroup(f, picked)) {
        case NewSuitGroup::Uncontested:
            // Its rules end the decider without the side's call flag.
            NewSuitUncontestedRules(f);
            return;
        case NewSuitGroup::PickedSuit: NewSuitPickedSuitRules(f); break;
        case NewSuitGroup::NoUsableSuit: NewSuitNoUsableSuitRules(f); break;
        }
    }
    MarkTheSidesCall(f);
}

} // namespace kestrix
