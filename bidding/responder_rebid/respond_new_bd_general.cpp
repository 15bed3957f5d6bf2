#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/hand_tests.h"
#include "core/cursor_scope.h"

namespace kestrix {

namespace responder_rebid {

void LoadGeneralRebidValues(GeneralRebidFrame& f)
{
    GetSideFlag(f.SideFlag);
    f.LongSuit = LongestSuit();
    LenInSideLastCallSuit(f.LastLen);  // leaves CurSuit on the last call's suit
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    OppFirstBid(f.OppFirst);
    f.Strain = 'b';
    Auction.NewLevel = '1';
    f.OppLast = OppLastSuit();
    f.LongLen = LongestSuitLen();
    f.JumpShifted = HasJumpShifted();
    f.FirstLen = LenInSideFirstBidSuit();
    GetBidderQuickTricks(QuickTricks);
    f.LongStrain = IsSuit(f.LongSuit) ? SuitToLetter(f.LongSuit) : 'b';
    // The combined length the side may hold: a minor opening promises less.
    switch (f.First.Strain) {
    case ' ': f.FirstFit = 0; break;
    case 'd': f.FirstFit = DiamondLen + 4; break;
    case 'c': f.FirstFit = ClubLen + 3; break;
    default: f.FirstFit = LengthOfStrain(f.First.Strain) + 5; break;
    }
    f.LastFit = LengthOfStrain(f.Last.Strain) + 4;
}

bool FirstRowThatApplies(std::span<const GeneralRebidRule> rows, GeneralRebidFrame& f)
{
    for (const GeneralRebidRule row : rows)
        if (row(f)) return true;
    return false;
}

bool BidFourthSuitInSpades(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || SideAgreedSuit() != 'b' || SpadeLen < 4 || ContractLevelChar() != '1' ||
        ContractStrain() != 'h' || FourthSuitStrain(f.JumpShifted) != 's')
        return false;
    BidFourthSuitForcing(f.Strain);
    return true;
}

void ChooseWeakHandStrain(GeneralRebidFrame& f)
{
    FirstRowThatApplies(WeakHandFirstChoiceRows(), f);
    if (f.Strain == 'b') FirstRowThatApplies(WeakHandSecondChoiceRows(), f);
}

void ChooseStrainAnyStrength(GeneralRebidFrame& f)
{
    if (FirstRowThatApplies(UnchosenStrainRows(), f)) return;
    // One suit for the side (or none bid): the fit rows; two: the preference.
    if (f.FirstFit == 0 || f.First.Strain == f.Last.Strain) FirstRowThatApplies(OneSuitFitRows(), f);
    else ChoosePreferenceSuit(f);
}

} // namespace responder_rebid

// The general rebid after opener's new suit: most rows choose a strain that
// the later groups refine, some decide at once. The caller makes the call
// from the strain, Auction.NewLevel and the pass wish.
void RespondNewBdGeneral(bool& done, WideChar& strain)
{
    using namespace responder_rebid;
    CursorScope keep(CurSuit);
    GeneralRebidFrame f{done, strain};
    LoadGeneralRebidValues(f);

    if (TotalPts <= 9) ChooseWeakHandStrain(f);
    if (f.Strain == 'b') ChooseStrainAnyStrength(f);
    if (f.Returned) return;

    if (!WeakPassesSkipped(f)) FirstRowThatApplies(WeakPassRows(), f);
    if (f.Returned) return;
    if (FirstRowThatApplies(EndingRows(), f)) return;
    if (PassChosenF) return;

    LevelFixedF = true;
    FirstRowThatApplies(NotrumpChoiceRows(), f);
    GeneralRebidAdjustments(f);
    if (GeneralRebidClosingDecisions(f)) return;
    // No strain, or a pass already chosen: the caller acts on what is set.
    if (f.Strain == 'b' || PassChosenF) return;
    GeneralRebidRefinements(f);
    if (f.Returned) return;
    f.Done = true;
}

} // namespace kestrix
