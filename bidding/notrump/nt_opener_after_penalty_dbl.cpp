#include "bidding/notrump/entries.h"

#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Partner's two-level transfer (diamonds for hearts, hearts for spades)
// stands as the contract, doubled or not: the suit it shows, else 'b'.
WideChar StandingTransferSuit()
{
    if (!IsConvOn("JTBF")) return 'b';
    const TCallRec last = SideLastCallNow();
    if (!MadeByPartner(last) || last.Level != '2' || (last.Strain != 'd' && last.Strain != 'h')) return 'b';
    if (!ContractAt('2') || ContractStrain() != last.Strain) return 'b';
    return last.Strain == 'd' ? 'h' : 's';
}

} // namespace

// The 1NT opener speaks again after an opponent's penalty double. Partner
// has had his say over the double (a rescue, a pass or a redouble), so the
// opener keeps to it and passes, except:
// - with transfers played, partner's two-level transfer still standing is
//   completed at the cheapest level;
// - the 1NT itself standing doubled with the opener in the lower half of
//   the range and a five-card suit: the suit at the cheapest level plays better
//   than a minimum notrump doubled.
// A double of the opponents' rescue is partner's to make, not the opener's.
void NTOpenerAfterPenaltyDbl(bool& decided, bool& passWanted, WideChar& strain)
{
    const WideChar shown = StandingTransferSuit();
    const bool oneNotrumpDoubled = ContractAt('1') && ContractStrain() == 't' && ContractDoubled();
    // The lower half of the range: total points count the long suit's length.
    const bool minimum = BelowForTheRange(TotalPts, 14, 17, 18);
    WideChar bid = 'b';
    if (shown != 'b')
        bid = shown;
    else if (oneNotrumpDoubled && minimum && LongestSuitLen() >= 5)
        bid = SuitToLetter(LongestSuit());
    if (bid == 'b') {
        passWanted = true;
        return;
    }
    Auction.NewLevel = '1';
    strain = bid;
    decided = true;
}

} // namespace kestrix
