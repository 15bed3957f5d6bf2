#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

namespace {

bool SpadesThenHeartsAfterJumpShift(const GeneralRebidFrame& f)
{
    return f.First.Strain == 's' && f.Last.Strain == 'h' && PartnerJumpShifted();
}

// Their suit stopped, a minimum with no fit: notrump in place of the raise.
bool NotrumpForMinimumRaise(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.Strain != f.Last.Strain || f.First.Strain == f.Last.Strain ||
        f.OppLast == ' ' || !StopsOppSuit(true) || f.LongLen > 6 || !SideHasNoAgreedStrain() || PartnerJumpShifted() ||
        HCP < 10 || TotalPts > 12 || f.LastLen > 3)
        return false;
    f.Strain = 't';
    return true;
}

// A minor preference with 12 to 18 stands at the two level: notrump is
// not tried for it.
bool MinorPreferenceStands(GeneralRebidFrame& f)
{
    return ContractLevelChar() <= '2' && f.OppLast != ' ' && StopsOppSuit(true) &&
           (f.Strain == 'c' || f.Strain == 'd') && f.Strain == f.First.Strain && f.LongLen <= 6 &&
           SideHasNoAgreedStrain() && !PartnerJumpShifted() && TotalPts >= 12 && AdjPts <= 18 && f.LastLen <= 3;
}

bool NotrumpOverMinorOrNothing(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.OppLast == ' ' || !StopsOppSuit(true) || f.Strain > 'd' || f.LongLen > 6 ||
        !SideHasNoAgreedStrain() || PartnerJumpShifted() || TotalPts < 12 || f.LastLen > 3)
        return false;
    f.Strain = 't';
    return true;
}

// Partner's jump shift in hearts over our spades: game in the chosen strain
// with three spades.
bool GameAfterJumpShiftWithThreeSpades(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '3' || IsGameReached() || f.LongLen > 6 || !SideHasNoAgreedStrain() ||
        !SpadesThenHeartsAfterJumpShift(f) || TotalPts > 9 || f.FirstLen != 3)
        return false;
    Auction.NewLevel = '4';
    return true;
}

bool NotrumpAfterJumpShiftWeak(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || IsGameReached() || f.LongLen > 6 || !SideHasNoAgreedStrain() ||
        !SpadesThenHeartsAfterJumpShift(f) || TotalPts > 9 || f.LastLen > 3)
        return false;
    f.Strain = 't';
    return true;
}

bool NotrumpAfterSideJump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.OppLast != ' ' || OppMadeTakeoutDbl() || f.LongLen > 6 ||
        !SideHasNoAgreedStrain() || !SideJumpBid() || HCP < 10 || f.LastLen > 2 || CountStoppedUnshownSuits() < 2)
        return false;
    f.Strain = 't';
    return true;
}

bool NotrumpAfterJumpShiftStrong(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '3' || f.OppLast != ' ' || OppMadeTakeoutDbl() || IsGameReached() || f.LongLen > 6 ||
        !SideHasNoAgreedStrain() || !SpadesThenHeartsAfterJumpShift(f) || HCP < 10 || f.LastLen > 2 ||
        CountStoppedUnshownSuits() < 2 || HasVoid() || HasSingleton())
        return false;
    f.Strain = 't';
    return true;
}

// Over partner's 1NT: notrump with 10 to 12, a jump with 12 and the other
// suits held.
bool RaisePartnersOneNotrump(GeneralRebidFrame& f)
{
    if (!IsOneNotrump(f.Last) || f.OppLast != ' ' || OppMadeTakeoutDbl()) return false;
    if (!(IsBalanced() || (Shape4441() && SuitOfLength(1) == f.First.Strain))) return false;
    if (!SideHasNoAgreedStrain() || !IsBetween(HCP, 10, 12) || !FirstUnshownSuitStopped()) return false;
    f.Strain = 't';
    if (HCP == 12 && CountStoppedUnshownSuits() >= 2 &&
        (!Shape4441() || f.First.Strain == 'h' || f.First.Strain == 's')) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

// A suit of the side chosen with room or values to bid it: the level tree.
bool ChosenSuitGoesOn(GeneralRebidFrame& f)
{
    const bool oneNotrumpException = IsOneNotrump(f.Second) && f.SideFlag && PartnerJumpShifted() && AdjPts >= 6 &&
                                     f.FirstLen >= 2;
    if (!(ContractLevelChar() <= '2' || f.Strain != f.Last.Strain || (!f.LastIsDouble() && AdjPts >= 10) ||
          oneNotrumpException))
        return false;
    if (f.Strain == f.Last.Strain || (f.Strain == f.First.Strain && f.Strain != f.OppLast)) GeneralRebidLevelTree(f);
    return true;
}

constexpr std::array<GeneralRebidRule, 10> kNotrumpChoiceRows = {
    NotrumpForMinimumRaise,       MinorPreferenceStands,
    NotrumpOverMinorOrNothing,    GameAfterJumpShiftWithThreeSpades,
    NotrumpAfterJumpShiftWeak,    NotrumpAfterSideJump,
    NotrumpAfterJumpShiftStrong,  RaisePartnersOneNotrump,
    ChosenSuitGoesOn,             PassAndFreeTheLevel,
};

} // namespace

std::span<const GeneralRebidRule> NotrumpChoiceRows() { return kNotrumpChoiceRows; }

} // namespace kestrix::responder_rebid
