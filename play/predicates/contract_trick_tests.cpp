#include "play/predicates/contract_trick_tests.h"

#include <utility>

#include "core/play_state.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

// X holds the leader's master to cash; Y is the suit whose tricks, with
// partner's trumps, carry the contract. CurSuit is left on the suit tested last.
bool CashingSuitCarries(i32 x, i32 y)
{
    const i32 partner = CurPartner();
    CurSuit = x;
    if (!HasMasterCard() || HasTwoTopWinners() || !OwnHoldsAtLeast(x, 2) || !HoldsAtLeast(partner, x, 1)) return false;
    CurSuit = y;
    if (PlayedCount(false) + SideSuitLen() != 12 || !OwnHoldsAtLeast(y, 2) || !HoldsAtLeast(partner, y, 1)) return false;
    if (HasMasterCard()) return MakesContractWith(OwnHeldCount(y) + PartnerTrumpCount());
    return !SideHasMasterCard() && MakesContractWith(1);
}

// The sure winners of `suit` in CurSeat's hand: its top honours down from
// the ace while each is held or already played, four at most.
i32 TopHonourWinners(i32 suit)
{
    i32 n = 0;
    for (i32 r = kAce; r >= kJack; --r) {
        if (SeatHoldsRank(CurSeat, suit, r)) ++n;
        else if (!RankPlayedIn(suit, r)) break;
    }
    return n;
}

} // namespace

bool TwoSuitsMakeContract()
{
    i32 a = 0, b = 0;
    if (!IsSeat(CurSeat) || !FindTwoSuitsHeld(a, b)) return false;
    const i32 saved = CurSuit;
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (CashingSuitCarries(x, y)) {
            CurSuit = x;
            CurCardIdx = 2;
            return true;
        }
    }
    CurSuit = saved;
    return false;
}

// In the trump suit, once the trumps are drawn or the seat's top trump is a
// master, every trump it holds counts: the counted trump length (dummy's when
// the dummy is on play), never fewer than the top honours already counted.
bool WinnersExactlyMakeContract()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = TrumpSuitNow();
    i32 winners = 0;
    for (i32 s = 1; s <= 4; ++s) {
        i32 n = TopHonourWinners(s);
        if (SuitContract && s == t && (TrumpsAllAccounted() || HasMasterIn(t))) {
            const i32 len = DummyIsToPlay() ? DummyTrumpLen() : BidSeatTrumpLen();
            if (len > n) n = len;
        }
        winners += n;
    }
    return SideTricksWon(true) + winners == ContractLevel() + 6;
}

} // namespace kestrix
