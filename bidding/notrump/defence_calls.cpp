#include "bidding/notrump/entries.h"

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

// Over the opponents' splinter raise they are bound for game or more in
// their first suit, so the side only shows a good long suit of its own:
// six or more cards with length plus quality 10 or more, outside their
// first and agreed suits, at the four level at most (higher is a blind
// sacrifice). Vulnerable it also takes 10 HCP. The suit is bid at the
// cheapest level and the seat becomes the side's overcaller; otherwise the
// first-call rules go on.
void ActionOverSplinter(bool& decided, WideChar& strain)
{
    if (NoSplinterBid() || BidderSplintered() || PartnerSplintered()) return;
    const i32 suit = LongestSuit();
    if (suit == 0 || LongestSuitLen() < 6 || LongSuitScore(LongestSuitLen()) < 10) return;
    const WideChar s = SuitToLetter(suit);
    const i32 cheapest = ContractLevel() + (s > ContractStrain() ? 0 : 1);
    if (s == OppFirstStrain() || s == OppAgreedSuit() || cheapest > 4) return;
    if (IsSideVul() && HCP < 10) return;
    Auction.NewLevel = '1';
    strain = s;
    RecordSideOvercaller();
    decided = true;
}

// The rules after an enemy Jacoby 2NT come later; with none applying the
// seat is asked to pass.
void AfterEnemyJacoby2NT(bool&, bool& passF, WideChar&) { passF = true; }

} // namespace kestrix
