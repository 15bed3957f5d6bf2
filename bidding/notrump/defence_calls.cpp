#include "bidding/notrump/entries.h"

#include "bidding/common/entry_calls.h"
#include "bidding/common/preemptive_bid.h"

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

// Over the opponents' Jacoby 2NT they hold a game-forcing fit in their
// major, so the side acts only to find a sacrifice or a lead, and only
// straight over the 2NT (later rounds are left to the penalty double and
// the pass). In order: a preempt with a seven-card suit; a natural bid of a
// good six-card suit with some values; a take-out double with shortness in
// their major and four cards in each other suit. The suit shown is never
// their major. With none of these the seat is asked to pass.
void AfterEnemyJacoby2NT(bool& decided, bool& passF, WideChar& strain)
{
    TCallRec first;
    OppFirstBid(first);
    const i32 theirs = LetterToSuit(first.Strain);
    const i32 suit = LongestSuit();
    const i32 len = LongestSuitLen();
    const bool overTheirTwoNT = ContractAt('2') && ContractStrain() == 't' && OpponentsHoldUndoubled();
    const bool ownSuit = IsSuit(suit) && suit != theirs;
    if (overTheirTwoNT && ownSuit && len >= 7) {
        bool preempted = false;
        PreemptiveBid(false, strain, decided, preempted);
    }
    if (!decided && overTheirTwoNT && ownSuit && len == 6 && HCP >= 8 && LongSuitScore(len) >= 9) {
        Auction.NewLevel = '1';
        strain = SuitToLetter(suit);
        RecordSideOvercaller();
        decided = true;
    }
    if (!decided && overTheirTwoNT && IsSuit(theirs) && HandSuitLen(theirs) <= 1 && HCP >= 8) {
        bool fourInEachOther = true;
        for (i32 s = 1; s <= 4; ++s)
            if (s != theirs && HandSuitLen(s) < 4) fourInEachOther = false;
        if (fourInEachOther) MakeTakeoutDouble(decided);
    }
    if (decided) ConsultManualIfOn();
    else passF = true;
}

} // namespace kestrix
