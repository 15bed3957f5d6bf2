// The fourth-suit bidder's rule groups and the short reads and call steps
// they share. The groups run in this order while nothing is decided; the
// last one always ends the call.
#pragma once

#include <cstddef>

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_auction_frame.h"

namespace kestrix::late_rounds {

// An agreed suit below game, or partner's notrump with none agreed.
void FourthSuitAgreedAndNotrumpRules(LateAuctionFrame& f);
// No agreed suit: raises of partner's suits, notrump, ace asks, passes.
void FourthSuitPartnerSuitRules(LateAuctionFrame& f);
// Long suits, the preference between partner's suits, the side-flag rules.
void FourthSuitPreferenceRules(LateAuctionFrame& f);
// Slam tries over partner's repeated suit or 3NT; a pass when nothing fits.
void FourthSuitSlamTriesAndClose(LateAuctionFrame& f);

using FourthSuitRule = RuleOf<LateAuctionFrame>;

// Tries the rules in order until one decides; true when one did.
template <std::size_t N>
bool TryFourthSuitRules(LateAuctionFrame& f, const FourthSuitRule (&rules)[N])
{
    for (const FourthSuitRule rule : rules)
        if (!f.Decided && rule(f)) return true;
    return f.Decided;
}

// ---- Reads.

inline bool IsThreeNotrump(const TCallRec& c) { return CallIs(c, '3', 't'); }
inline bool NoSlamStage(const LateAuctionFrame& f) { return f.SlamStage == ' ' || f.SlamStage == 0; }
inline bool PartnerMadeFirstBid(const LateAuctionFrame& f) { return MadeByPartner(f.OwnFirstBid); }
inline bool ContractAtOrBelow(WideChar level) { return ContractLevelChar() <= level; }
inline i32 LongSuitCard(const LateAuctionFrame& f, i32 slot) { return RankAt(f.LongSuit, slot); }
inline bool KingFirstOrSecondOf(WideChar strain) { return IsSuitStrain(strain) && KingFirstOrSecond(LetterToSuit(strain)); }
// Two long suits of equal length, or a two-suiter's longer suit.
inline bool IsTwoSuiter() { return TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0'; }
// A strain that is a suit the hand stops.
inline bool StopsStrain(WideChar strain) { return IsSuitStrain(strain) && HasStopper(LetterToSuit(strain)); }
inline bool FirstFourOrMajorFour(const LateAuctionFrame& f)
{
    return f.FirstSuitLen >= 5 || (f.FirstSuitLen == 4 && f.OwnFirstBid.Strain > 'c');
}
// Strength: a points, or b to a - 1 with a singleton below the jack's
// company (not a king, queen or jack).
inline bool StrengthAtLeast(i32 a, i32 b) { return AdjPts >= a || (AdjPts >= b && AdjPts < a && HasSingletonNotHonour()); }
// Aces for a slam try in the agreed suit: three, or in a suit above clubs
// two, or one with the trump king.
inline bool AcesForAgreedSlam(const LateAuctionFrame& f)
{
    const i32 aces = CountAces();
    return aces >= 3 || (f.AgreedSuit > 'c' && (aces == 2 || (aces == 1 && HasTrumpKing())));
}
// Three aces, or two with the agreed suit above clubs or the trump king.
inline bool AcesForSlamAskTwo(const LateAuctionFrame& f)
{
    const i32 aces = CountAces();
    return aces >= 3 || (aces == 2 && (f.AgreedSuit > 'c' || HasTrumpKing()));
}
// Two aces or more, or exactly one with the king first or second in `strain`.
inline bool TwoAcesOrAceAndKingIn(WideChar strain)
{
    return CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecondOf(strain));
}

// ---- Call steps. A level above seven or a strain that names no bid has no
// legal bid: the seat passes in its place, as the call maker does when no
// level is left.

inline void FourthSuitBidAt(LateAuctionFrame& f, WideChar level, WideChar strain)
{
    if (level > '7' || !NamesABidStrain(strain)) {
        f.ChoosePass();
        return;
    }
    f.BidAt(level, strain);
}
inline void FourthSuitBidCheapest(LateAuctionFrame& f, WideChar strain) { FourthSuitBidAt(f, '1', strain); }
// The level the call under construction already holds.
inline void FourthSuitBidKept(LateAuctionFrame& f, WideChar strain)
{
    FourthSuitBidAt(f, Auction.NewLevel, strain);
}
// The cheapest bid in the strain, which then becomes the agreed suit.
inline void BidAndAgree(LateAuctionFrame& f, WideChar strain)
{
    FourthSuitBidCheapest(f, strain);
    SetSideAgreedSuit(strain);
}
// The agreed suit made `strain` whatever it was.
inline void ReplaceAgreedSuit(WideChar strain)
{
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(strain);
}
// Blackwood or Gerber as the ask service chooses, at four.
inline void FourthSuitAceAsk(LateAuctionFrame& f)
{
    StartAceAsk(f.Decided, f.BidStrain);
    MakeBid(f.BidStrain);
}
// The strain becomes the agreed suit, then the ace ask.
inline void AgreeAndAsk(LateAuctionFrame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    FourthSuitAceAsk(f);
}
// Gerber from here on, and 4C.
inline void GerberFourClubs(LateAuctionFrame& f)
{
    SwitchSideToGerber();
    FourthSuitBidAt(f, '4', 'c');
}

} // namespace kestrix::late_rounds
