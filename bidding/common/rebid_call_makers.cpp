#include "bidding/common/rebid_tools.h"

#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "core/alert_flags.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

void BidHigherLongSuit(bool& done, WideChar& strain)
{
    Auction.NewLevel = '1';
    strain = TopOfEqualLongSuits();
    LevelFixedF = true;
    done = true;
}

void DecidePass(bool& done)
{
    done = true;
    PassChosenF = true;
}

void BidFourthSuitForcing(WideChar& strain)
{
    Auction.NewLevel = '1';
    // Over clubs, diamonds, hearts with fewer than four spades the finder
    // itself sets the two level and the jump-shift mark; that level stands.
    strain = FourthSuitStrain(false);
    const bool spades = strain == 's';
    const bool forcing = strain < 's' ||
                         (spades && Auction.Contract.Level == '2' && Auction.Contract.Strain <= 'h') ||
                         (spades && Auction.Contract.Strain == 'h' && HasJumpShifted());
    if (forcing) {
        SetSideCallFlag();
        FourthSuitBidder = BidLetter;
        if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    } else {
        SetSideFlag(false);
    }
}

WideChar PickJumpShiftSuit()
{
    const i32 firstSuit = SideFirstBidSuit();
    TCallRec first, second, opp;
    SideFirstBid(first);
    SideSecondBid(second);
    OppFirstBid(opp);
    const i32 secondSuit = LetterToSuit(second.Strain);
    i32 lastLen = -1;
    LenInSideLastCallSuit(lastLen);  // leaves CurSuit on that suit
    for (i32 s = 1; s <= 4; ++s) {
        if (s == firstSuit || s == secondSuit || HandSuitLen(s) < 3) continue;
        const WideChar x = SuitToLetter(s);
        bool taken = false;
        if (x < first.Strain) taken = lastLen >= 4 || (lastLen == 3 && first.Strain >= 'h');
        else if (x > first.Strain) taken = x != opp.Strain;
        if (!taken) continue;
        MarkJumpShift(x);
        SetJumpShiftLevel(x);
        SetSideCallFlag();
        SetSideFlag(true);
        return x;
    }
    return 'b';
}

} // namespace kestrix
