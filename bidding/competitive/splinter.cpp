// The splinter bid: a jump in a short suit that shows support for the suit
// of the side's last call.
#include "bidding/competitive/later_deciders.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The short suit: the opponents' suit when the hand is short there, else
// the void, else the singleton (a second singleton in place of an ace).
WideChar SplinterSuit(WideChar oppLast)
{
    if (oppLast != ' ' && (oppLast == SuitOfLength(1) || oppLast == SuitOfLength(0))) {
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return oppLast;
    }
    if (HasVoid()) return SuitOfLength(0);
    WideChar strain = SuitOfLength(1);
    const i32 second = SecondSingletonNum();
    if (HandRank(LetterToSuit(strain), 1) == kAce && TwoOrMoreSingletons() && IsSuit(second) &&
        HandRank(second, 1) != kAce)
        strain = SuitToLetter(second);
    return strain;
}

WideChar SplinterLevel(WideChar supported, WideChar strain)
{
    if (supported == 'h' && strain == 's') return '3';
    if (supported < 'h' && !(strain == 'c' && supported == 'd')) return '3';
    return '4';
}

} // namespace

void TrySplinterBid(bool& done, WideChar& strain)
{
    WideChar oppLast = OppLastSuit();
    if (oppLast == 0) oppLast = ' ';
    TCallRec last;
    SideLastCall(last);
    strain = SplinterSuit(oppLast);
    Auction.NewLevel = SplinterLevel(last.Strain, strain);

    const WideChar partner = PartnerLetter();
    const i32 contractLevel = LevelNum(Auction.Contract.Level), newLevel = LevelNum(Auction.NewLevel);
    const bool jump = contractLevel == 3 || newLevel >= contractLevel + 2 ||
                      (contractLevel == 2 && strain > Auction.Contract.Strain && newLevel >= contractLevel + 1);
    if (last.Level < '3' && WeakJumpOvercaller != partner && WeakJumpOvercaller != BidLetter && jump) {
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = strain;
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
        WideChar agreed = last.Strain;
        if (Auction.Contract.By == last.By && last.Strain == 't' && TransferDoneF) agreed = Auction.Contract.Strain;
        SetSideAgreedSuit(agreed);
        done = true;
        return;
    }
    if (strain == oppLast && Prefs.AConsultMF) ConsultManualAlert = false;
    Auction.NewLevel = '1';
    strain = 'b';
    done = false;
}

} // namespace kestrix
