// The call over the opponents' 3NT opening while it stands (the Advanced
// level): a double with a strong major or both minors' tops, the minor
// transfers to a good major, a long major, or the longest suit of a
// shapely hand; otherwise a pass is asked for. The doubles are made here.
#include "bidding/notrump/entries.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Headed by the queen or better with the ten or better second.
bool Headed(i32 suit, i32 minLen)
{
    return HandSuitLen(suit) >= minLen && HandRank(suit, 1) >= kQueen && HandRank(suit, 2) >= kTen;
}
bool AKQ(i32 suit) { return HandRank(suit, 1) == kAce && HandRank(suit, 2) == kKing && HandRank(suit, 3) == kQueen; }
bool AKQJ(i32 suit) { return AKQ(suit) && HandRank(suit, 4) == kJack; }
bool ShortMinors() { return ClubLen < 4 && DiamondLen < 4; }

// The first-call decider enters the bid chosen here.
void Bid(bool& done, WideChar& strain, WideChar s, bool alert)
{
    Auction.NewLevel = '1';
    strain = s;
    if (alert) ConsultManualIfOn();
    RecordSideOvercaller();
    done = true;
}

void Double(bool& done)
{
    ConsultManualIfOn();
    MakeDoubleCall();
    done = true;
}

} // namespace

void ActOverOpposing3NT(bool& done, WideChar& strain)
{
    const i32 level = ContractLevel();
    bool sevenCard = false;
    for (i32 s = 1; s <= 4; ++s) sevenCard = sevenCard || HandSuitLen(s) >= 7;
    const bool minorTops = HandRank(kClubs, 1) == kAce && HandRank(kClubs, 2) == kKing &&
                           HandRank(kDiamonds, 1) == kAce && HandRank(kDiamonds, 2) == kKing;
    if ((TotalPts >= 19 && ShortMinors() && (Headed(kSpades, 4) || Headed(kHearts, 4))) || (minorTops && !sevenCard)) {
        Double(done);
        return;
    }
    if (HCP >= 16 && (ClubLen <= 1 || DiamondLen <= 1) && (AKQ(kSpades) || AKQ(kHearts)) && CountAces() >= 2) {
        Double(done);
        return;
    }
    if (level == 3 && ShortMinors() && Headed(kSpades, 5) && TotalPts >= 16) {
        Bid(done, strain, 'd', true);
        return;
    }
    if (level == 3 && ShortMinors() && TotalPts >= 16 && Headed(kHearts, 5) && HeartLen > SpadeLen) {
        Bid(done, strain, 'c', true);
        return;
    }
    if (level < 5 && ShortMinors() && ((Headed(kSpades, 6) && TotalPts >= 16) || SpadeLen >= 8)) {
        Bid(done, strain, 's', true);
        return;
    }
    if (level < 5 && ShortMinors() && ((Headed(kHearts, 6) && TotalPts >= 16) || HeartLen >= 8)) {
        Bid(done, strain, 'h', true);
        return;
    }
    const WideChar firstVoid = SuitOfLength(0);
    if (level < 5 && (firstVoid == 'c' || firstVoid == 'd') && TotalPts >= 15) {
        if (SpadeLen >= 5 && AKQJ(kSpades)) {
            Bid(done, strain, 's', true);
            return;
        }
        if (HeartLen >= 5 && AKQJ(kHearts)) {
            Bid(done, strain, 'h', true);
            return;
        }
    }
    const i32 longest = LongestSuit();
    const bool shape = (HasVoid() && HasSingleton()) || TwoOrMoreVoids() || TwoOrMoreSingletons();
    if ((level == 3 || (level < 5 && Auction.Contract.Strain < 's')) && LongestSuitLen() >= 6 &&
        LongSuitQuality() >= 4 && IsMajorSuit(longest) && shape && LosingTricksX2() <= 8) {
        Bid(done, strain, SuitToLetter(longest), false);
        return;
    }
    PassChosenF = true;
    done = true;
}

} // namespace kestrix
