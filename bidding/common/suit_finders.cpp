#include "bidding/common/suit_finders.h"

#include "bidding/common/hand_tests.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool IsBidStrainLetter(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's'; }

} // namespace

WideChar UnbidSuitOfFirstThree()
{
    TCallRec first, second, third;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    for (const WideChar s : {'s', 'h', 'd', 'c'})
        if (first.Strain != s && second.Strain != s && third.Strain != s) return s;
    return 'b';
}

bool ThreeSuitsBidAround()
{
    TCallRec first, second, third, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const WideChar s1 = first.Strain, s2 = second.Strain, s3 = third.Strain;
    if (!(IsBidStrainLetter(s1) && IsBidStrainLetter(s2) && IsBidStrainLetter(s3) && s1 != s2 && s1 != s3 &&
          s2 != s3))
        return false;
    const i32 round = SideRound();
    const bool newNotrumpBelowGame = Auction.NewStrain == 't' && Auction.NewLevel < '4';
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const WideChar by = Auction.NewBy;
    if (s3 == oppFirst.Strain && fourth.Level == '2' && fourth.Strain == 't' && round == 4 &&
        Auction.NewStrain < 't' && Auction.NewLevel < '4' && by != PartnerLetter() && by != 'D' && by != BidLetter)
        return false;
    if (fourth.Strain == 't' && round == 4 && newNotrumpBelowGame) return false;
    if (fourth.Strain == 't' && fourth.Level < '4') return true;
    return round == 4 && newNotrumpBelowGame;
}

WideChar FindNewSuitToBid()
{
    const i32 oppLast = LetterToSuit(OppLastSuit());
    const i32 oppFirst = OppFirstBidSuit();
    i32 main = LetterToSuit(TopOfEqualLongSuits());
    if (!IsSuit(main)) {
        TCallRec third;
        SideThirdBid(third);
        main = LetterToSuit(third.Strain);
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (s == oppLast || s == oppFirst || s == main) continue;
        const i32 len = HandSuitLen(s);
        if (len >= 5 || (len >= 4 && HandRank(s, 1) >= kJack) || (len >= 4 && IsMajorSuit(s)))
            return SuitToLetter(s);
    }
    return 'b';
}

WideChar FindOtherSuitToBid()
{
    TCallRec second;
    SideSecondBid(second);
    const i32 skip = LetterToSuit(second.Strain);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == skip || s == CurSuit) continue;
        const i32 len = HandSuitLen(s);
        if (len >= 5 || (len >= 4 && HandRank(s, 2) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

// A fit first: three cards in the side's third-bid suit (the suit partner
// showed five of by transfer), then four in partner's last suit; with
// neither, notrump below game when every other suit is stopped; then three
// cards in partner's last suit. Cue bids and jumps are left to the callers,
// which make the jump themselves where they want one.
WideChar ChooseStrainAfterThirdBid()
{
    CursorScope keep(CurSuit);
    TCallRec third, last;
    SideThirdBid(third);
    SideLastCall(last);
    const i32 thirdSuit = LetterToSuit(third.Strain);
    const i32 lastSuit = last.By == 'D' || last.By == 'Z' ? 0 : LetterToSuit(last.Strain);
    WideChar pick = 'b';
    if (IsSuit(thirdSuit) && HandSuitLen(thirdSuit) >= 3) {
        pick = third.Strain;
    } else if (IsSuit(lastSuit) && HandSuitLen(lastSuit) >= 4) {
        pick = last.Strain;
    } else if (IsSuit(lastSuit) && Auction.Contract.Level < '4') {
        bool allStopped = true;
        for (i32 s = 1; s <= 4; ++s)
            if (s != thirdSuit && s != lastSuit && !HasStopper(s)) allStopped = false;
        if (allStopped) return 't';
    }
    if (pick == 'b' && IsSuit(lastSuit) && HandSuitLen(lastSuit) >= 3) pick = last.Strain;
    if (pick != 'b') {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(pick);
    }
    return pick;
}

bool FindKingQueenSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        if (HandRank(s, 1) == kKing && HandRank(s, 2) == kQueen && HandRank(s, 3) != 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 OtherMajorOf(WideChar strain) { return strain == 's' ? 2 : 1; }

WideChar StrongSuitOutsideOppSuits()
{
    const i32 ol = LetterToSuit(OppLastSuit());
    const i32 of = OppFirstBidSuit();
    for (i32 s : {4, 3, 2, 1}) {
        if (s == ol || s == of) continue;
        if (HandSuitLen(s) >= 4 && HandRank(s, 1) >= kKing) return SuitToLetter(s);
    }
    return 'b';
}

WideChar LowestUnbidFourCardSuit()
{
    const i32 own = SideFirstBidSuit();
    const i32 theirs = OppFirstBidSuit();
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades})
        if (HandRank(s, 4) != 0 && s != own && s != theirs) return SuitToLetter(s);
    return 'b';
}

} // namespace kestrix
