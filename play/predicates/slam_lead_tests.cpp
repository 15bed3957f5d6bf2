// The auction and holding tests the lead against a suit slam asks: who
// opened naturally, an unbid touching holding, and the unbid suit to lead
// by the contract's strain.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

bool RhoMadeNaturalFirstBid()
{
    if (!OppFirstBidByRHO()) return false;
    TCallRec o1 = kEmptyCall, o2 = kEmptyCall;
    OppFirstBid(o1);
    OppSecondBid(o2);
    const bool twoClubs = o1.Level == '2' && o1.Strain == 'c';
    if (IsEnemyConvOn("TwoStrongBidF") || twoClubs) return true;
    const bool clubOtherThanTwo = o1.Strain == 'c' && o1.Level != '2';
    if (o2.Level >= '6' && o2.Level <= '7') return clubOtherThanTwo;
    if (o1.Level == '2' && OppOpenedWeakTwo() &&
        (!IsEnemyConvOn("ACOLF") || (o1.Strain != 'd' && IsEnemyConvOn("BenjF") && !IsOppVul())))
        return false;
    return true;
}

bool HasUnbidTouchingFromTen()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsAuctionSuit(s) && RankOf(CurSeat, s, 1) >= kTen && TopTwoTouch(CurSeat, s)) return true;
    return false;
}

bool FindUnbidSuitForContract()
{
    const WideChar k = Auction.Contract.Strain;
    TCallRec o1 = kEmptyCall;
    OppFirstBid(o1);
    auto open = [](i32 s) { return !IsAuctionSuit(s) && HeldCount(CurSeat, s) > 0; };
    auto pick = [](i32 s) {
        ChosenSuit = s;
        return true;
    };
    const bool clubOpening = o1.Strain == 'c';
    if ((k == 'c' || k == 'd' || k == 'h') && open(kSpades)) return pick(kSpades);
    if ((k == 'c' || k == 'd' || k == 's') && open(kHearts)) return pick(kHearts);
    const bool weakTwoClubs = o1.Level == '2' && clubOpening && IsEnemyConvOn("TwoWeakBidF");
    if (k >= 'd' && open(kClubs) && (!clubOpening || weakTwoClubs)) return pick(kClubs);
    if ((clubOpening || k >= 'h') && o1.Strain != 'd' && open(kDiamonds)) return pick(kDiamonds);
    return false;
}

} // namespace kestrix
