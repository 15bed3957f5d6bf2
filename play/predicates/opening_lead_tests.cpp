// Auction tests the opening lead asks: which suits declarer and dummy bid
// naturally, whether the leader's partner bid, whether the opponents' first
// call was a strong opening from the right, and the edits of the
// opponents' bid suits that some lead rules make.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// A recorded bid made naturally by `maker` in `suit`: its bidder is the
// seat, its strain is the suit's and differs from the contract's strain.
bool NaturalBidBy(const TCallRec& bid, WideChar maker, i32 suit)
{
    return IsSuit(suit) && bid.By == maker && bid.Strain != Auction.Contract.Strain && bid.Strain == SuitToLetter(suit);
}

// The opponents' first four recorded bids, the one that `skip` names (1..4)
// left out, tested for a natural bid of `suit` by `maker`. While the
// opponents play weak twos a 2C opening and a diamond answer to it are
// artificial.
bool OppsBidSuitBy(WideChar maker, i32 suit, i32 skip)
{
    TCallRec bids[4];
    OppFirstBid(bids[0]);
    OppSecondBid(bids[1]);
    OppThirdBid(bids[2]);
    OppFourthBid(bids[3]);
    const bool weakTwos = IsEnemyConvOn("TwoWeakBidF");
    const bool twoClubs = bids[0].Level == '2' && bids[0].Strain == 'c';
    for (int k = 0; k < 4; ++k) {
        if (k + 1 == skip) continue;
        if (weakTwos && k == 0 && twoClubs) continue;
        if (weakTwos && k == 1 && twoClubs && bids[1].Strain == 'd') continue;
        if (NaturalBidBy(bids[k], maker, suit)) return true;
    }
    return false;
}

} // namespace

bool DeclarerBidSideSuit(i32 suit) { return OppsBidSuitBy(DeclarerLetter(), suit, 0); }

bool DummyBidSideSuit(i32 suit) { return OppsBidSuitBy(DummyLetter, suit, TransferDoneF ? 2 : 0); }

bool SideBrozelClubsArtificial()
{
    TCallRec second, fourth;
    SideSecondBid(second);
    SideFourthBid(fourth);
    return second.Level == '2' && second.Strain == 'c' && IsConvOn("BrozelF") && fourth.By != BidLetter &&
           fourth.By != PartnerLetter();
}

// The side's first action was partner's take-out double, or partner made
// one of its first two bids after it.
static bool PartnerBidAfterTakeoutDouble(const TCallRec& first, const TCallRec& second, WideChar partner)
{
    return IsBlankCallLetter(first.Strain) && SideMadeTakeoutDbl() && (second.By == partner || first.By == partner);
}

bool PartnerHasBid()
{
    const WideChar partner = PartnerLetter();
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    bool result = false;
    if (PartnerBidAfterTakeoutDouble(first, second, partner)) {
        result = true;
    } else if (LastDoubler != '0' && LastDoubler != 0) {
        if (first.By == partner || first.By == BidLetter) result = PartnerBidSuit() != 0;
    } else if (PartnerBidSuit() != 0 && first.By == partner) {
        result = true;
    } else {
        result = !IsBlankCallLetter(second.Strain) && second.Strain != first.Strain && second.By == partner &&
                 !SideBrozelClubsArtificial();
    }
    if (DbledCall.By == partner) result = true;
    return result;
}

bool OppStrongOpeningByRho()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const bool strongTwos = IsEnemyConvOn("TwoStrongBidF");
    const bool twoLevel = first.Level == '2';
    if (!strongTwos && twoLevel && first.Strain == 'c') return OppFirstBidByRHO();
    if (strongTwos && twoLevel) return OppFirstBidByRHO();
    if (!strongTwos && first.Strain != 'c' && LevelOf(second) >= 6) return false;
    if (!twoLevel || !OppOpenedWeakTwo()) return OppFirstBidByRHO();
    if (first.Strain == 'd') return OppFirstBidByRHO();
    if ((first.Strain == 'h' || first.Strain == 's' || first.Strain == 't') && !IsEnemyConvOn("ACOLF")) return false;
    if (IsEnemyConvOn("BenjF") && !IsOppVul()) return false;
    return OppFirstBidByRHO();
}

bool OppsMinorThenRepeatedSuit()
{
    const bool minorFirst = AuctionSuit1 == kDiamonds || (AuctionSuit1 == kClubs && IsConvOn("ACOLF"));
    const bool majorOrNone = AuctionSuit2 == 0 || IsMajorSuit(AuctionSuit2);
    return minorFirst && majorOrNone && IsSuit(AuctionSuit3) && AuctionSuit3 != AuctionSuit2 &&
           AuctionSuit4 == AuctionSuit3;
}

void DropClubsFromAuctionSuits()
{
    for (i32* slot : {&AuctionSuit1, &AuctionSuit4, &AuctionSuit2, &AuctionSuit3})
        if (*slot == kClubs) *slot = 0;
}

void AddOtherMajorOfThirdBid()
{
    TCallRec third;
    OppThirdBid(third);
    const i32 other = third.Strain == 's' ? kHearts : third.Strain == 'h' ? kSpades : 0;
    if (other == 0) return;
    if (AuctionSuit1 == 0) AuctionSuit1 = other;
    else AuctionSuit2 = other;
}

// Without a splinter on record the splinter strain names no suit and
// nothing changes: the callers ask only after a splinter.
void DropSplinterSuitIfHonoured()
{
    const i32 suit = LetterToSuit(SplinterBid.Strain);
    if (!IsSuit(suit) || DealtRankOf(suit, 2) < kQueen) return;
    for (i32* slot : {&AuctionSuit1, &AuctionSuit2, &AuctionSuit3, &AuctionSuit4})
        if (*slot == suit) {
            *slot = 0;
            return;
        }
}

bool LongestIsOnlyUnshownSuit()
{
    const i32 longest = LongestSuit();
    if (!IsSuit(longest) || SideShownSuit(longest)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != longest && !SideShownSuit(s)) return false;
    return true;
}

i32 FirstUnshownSuitHeld()
{
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (!SideShownSuit(s) && HeldCount(CurSeat, s) > 0) return s;
    return 0;
}

bool HoldsTrumpAceOrKing()
{
    const i32 t = DealState.TrumpSuit;
    return (DealtRankOf(t, 1) == kAce && DealtRankOf(t, 2) != 0) || DealtRankOf(t, 1) == kKing;
}

i32 KingSecondSideSuit()
{
    i32 agreed = LetterToSuit(OppAgreedSuit());
    if (agreed < 1 || CurSeat < 1 || CurSeat > 4) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed) continue;
        if (HeldCount(CurSeat, s) >= 5 && Hands[CurSeat][s][2].Rank == kKing) return s;
    }
    return 0;
}

} // namespace kestrix
