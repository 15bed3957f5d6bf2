// The later call of a player whose partner made a negative double and has
// since cue-bid the opponents' suit. Partner's raises and notrump
// invitations are left to the caller's next rules, which already answer
// them.
#include "bidding/competitive/entries.h"

#include "bidding/common/reads.h"
#include "core/calls.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// Partner's bid after the double still stands as the contract. The side's
// last call is partner's at this turn; its bidder letter is not read, since
// the contract's bidder is not rewritten for the negative doubler's own
// later bids.
bool PartnersBidStands(const TCallRec& last)
{
    return last.Level >= '1' && NamesABidStrain(last.Strain) && !IsDoubledMark(last) && ContractAt(last.Level) &&
           ContractStrain() == last.Strain && ContractUndoubled();
}

} // namespace

// Partner's cue bid of their suit forces: notrump with their suit stopped,
// else the side's first suit again, both at the cheapest level. Above the
// three level the caller's rules judge the game or slam.
void NegDoubleRebidCall(bool& decided)
{
    decided = false;
    const TCallRec last = SideLastCallNow();
    const TCallRec theirs = OppFirstBidNow();
    if (!PartnersBidStands(last) || !IsSuitStrain(theirs.Strain) || last.Strain != theirs.Strain) return;
    if (!ContractAtMost('3')) return;
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    WideChar strain = StopsOppSuit(true) ? 't' : first.Strain;
    if (!NamesABidStrain(strain) || strain == theirs.Strain) return;
    MakeBidAt('1', strain);
    decided = true;
}

} // namespace kestrix
