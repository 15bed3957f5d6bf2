#include "bidding/common/response_choices.h"

#include <algorithm>

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

i32 GoodThreeCardSuit()
{
    const i32 longSuit = LongestSuit();
    const i32 lastSuit = SideLastCallSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == longSuit || s == lastSuit) continue;
        if (HandSuitLen(s) == 3 && HandRank(s, 2) >= kJack) return s;
    }
    return 0;
}

WideChar HeartsOrOtherMinor()
{
    TCallRec first;
    OppFirstBid(first);
    i32 minor = 0;
    if (first.Strain == 'c') minor = kDiamonds;
    else if (first.Strain == 'd') minor = kClubs;
    else return 'b';
    const i32 minorLen = HandSuitLen(minor);
    if (HeartLen > minorLen) return 'h';
    if (minorLen > HeartLen) return SuitToLetter(minor);
    CurSuit = minor;
    const i32 minorPts = CurSuitHCP();
    CurSuit = kHearts;
    const i32 heartPts = CurSuitHCP();
    if (minorPts <= heartPts) return 'h';
    return HandRank(kHearts, 1) == kAce ? 'h' : SuitToLetter(minor);
}

bool OthersPassedNoIntervener()
{
    return LhoIsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand() && Intervener == '0';
}

void TrySplinterBid(bool& done, WideChar& strain)
{
    const WideChar oppLast = OppLastSuit();
    TCallRec last;
    SideLastCall(last);
    // With no opponents' suit there is nothing to match the short suit against.
    const bool oppSuit = oppLast != 0 && oppLast != ' ';
    if (oppSuit && (SuitOfLength(1) == oppLast || SuitOfLength(0) == oppLast)) {
        strain = oppLast;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (HasVoid()) {
        strain = SuitOfLength(0);
    } else {
        strain = SuitOfLength(1);
        const i32 first = LetterToSuit(strain);
        const i32 second = SecondSingletonNum();
        if (IsSuit(first) && HandRank(first, 1) == kAce && TwoOrMoreSingletons() && IsSuit(second) &&
            HandRank(second, 1) != kAce)
            strain = SuitToLetter(second);
    }
    const WideChar p = last.Strain;
    const bool three = (p == 'h' && strain == 's') || (p < 'h' && !(strain == 'c' && p == 'd'));
    Auction.NewLevel = three ? '3' : '4';
    const WideChar cl = Auction.Contract.Level;
    const bool stands =
        last.Level < '3' && WeakJumpOvercaller != PartnerLetter() && WeakJumpOvercaller != BidLetter &&
        (cl == '3' || Auction.NewLevel >= cl + 2 ||
         (cl == '2' && strain > Auction.Contract.Strain && Auction.NewLevel >= cl + 1));
    if (stands) {
        SplinterBid = TSplinterRec{BidLetter, strain};
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
        WideChar agreed = p;
        if (Auction.Contract.By == last.By && p == 't' && TransferDoneF) agreed = Auction.Contract.Strain;
        SetSideAgreedSuit(agreed);
        done = true;
        return;
    }
    if (strain == oppLast && Prefs.AConsultMF) ConsultManualAlert = false;
    Auction.NewLevel = '1';
    strain = 'b';
    done = false;
}

WideChar NextHigherSideSuit()
{
    TCallRec sideFirst;
    SideFirstBid(sideFirst);
    // With no strictly longest suit that bound falls away.
    const i32 longest = LongestSuit();
    const WideChar longLetter = longest > 0 ? SuitToLetter(longest) : ' ';
    const WideChar floor = std::max({longLetter, sideFirst.Strain, Auction.Contract.Strain});
    const i32 theirs = OppFirstBidSuit();
    // Four cards make a suit worth naming as a new suit.
    for (const i32 suit : {kClubs, kDiamonds, kHearts, kSpades}) {
        const WideChar letter = SuitToLetter(suit);
        if (letter > floor && suit != theirs && HandSuitLen(suit) >= 4) return letter;
    }
    return 'b';
}

} // namespace kestrix
