#include "play/predicates/suit_runs_to_contract.h"

#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SuitRunsToContract()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    for (i32 r = kTen; r <= kAce; ++r)
        if (!RankAccountedFor(r)) return MakesContractWith(0);
    i32 n = 0;
    if (PartnerLongerInSuit()) n = HeldCount(PartnerOf(CurSeat), CurSuit);
    else n = CurSeat == DummySeat() ? CountedSuitLen(true) : BidSeatCurSuitLen();
    return MakesContractWith(n);
}

} // namespace kestrix
