// The answer to partner's help-suit game try: with a major agreed, game,
// three of the agreed major, or its cheapest level, by the holding in
// partner's try suit and the hand's strength. The caller makes the bid.
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"

namespace kestrix {

namespace {

// Exactly three cards headed by two of the ace, king and queen.
bool HasThreeCardTwoHonours(i32 len, i32 top, i32 second) { return len == 3 && top >= kKing && second >= kQueen; }

WideChar GameTryLevel(i32 trySuit, const TCallRec& firstBid, WideChar agreed)
{
    const i32 len = HandSuitLen(trySuit);
    const i32 top = HandRank(trySuit, 1), second = HandRank(trySuit, 2), third = HandRank(trySuit, 3);
    // Shortness or top honours in the try suit: game whatever the points.
    if (len == 0) return '4';
    if ((len == 1 && top == kAce) || (len == 2 && top == kAce && second == kKing) ||
        (len >= 3 && top == kAce && second == kKing && third == kQueen))
        return '4';
    if (len == 1) return '4';
    if (len == 2 && top >= kKing) return '4';
    if (HasThreeCardTwoHonours(len, top, second)) return '4';

    if ((len == 2 && top <= kQueen) || (len >= 3 && top >= kQueen)) {
        if (top == kQueen && len >= 4 && second < kTen) return '3';
        if (MadeByBidder(firstBid) && agreed != firstBid.Strain && AdjPts >= 15) return '4';
        if (MadeByPartner(firstBid) && agreed == firstBid.Strain &&
            ((AdjPts >= 9 && top == kAce) || (AdjPts >= 7 && top >= kKing && second == kJack)))
            return '4';
        if (top >= kQueen && len >= 3 && AdjPts >= 9) return '4';
        return '3';
    }
    // Three or more cards headed by the jack or lower: three of the major
    // while it can still be bid, else the cheapest level.
    const WideChar level = ContractLevelChar();
    if (level <= '2' || (level == '3' && agreed > ContractStrain())) return '3';
    return '1';
}

} // namespace

WideChar HelpSuitTryAnswer()
{
    const i32 trySuit = PartnerLastCallSuit();
    TCallRec firstBid = kEmptyCall;
    SideFirstBid(firstBid);
    const WideChar agreed = SideAgreedSuit();
    // Partner's last call names no suit (a pass, notrump, or not partner's):
    // there is no try to answer, no level is written and no strain comes
    // back, and the caller makes no call here.
    if (!IsSuit(trySuit)) return 'b';
    const WideChar level = GameTryLevel(trySuit, firstBid, agreed);
    Auction.NewLevel = level;
    LevelFixedF = true;
    if (level == '4') MarkSideJumpBid();
    return agreed;
}

} // namespace kestrix
