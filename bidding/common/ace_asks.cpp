#include "bidding/common/ace_asks.h"

#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool HoldsAce(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return IsSuit(s) && HandRank(s, 1) == kAce;
}

void BlackwoodAsk(WideChar& strain)
{
    if (Prefs.ABlackwF) BlackwoodAlert = true;
    strain = 't';
    BlackwoodAsker = BidLetter;
}

} // namespace

void StartAceAsk(bool& done, WideChar& strain)
{
    done = true;
    Auction.NewLevel = '4';
    TCallRec last;
    SideLastCall(last);
    const WideChar agreed = SideAgreedSuit();
    const WideChar partner = PartnerLetter();
    const TCallRec& c = Auction.Contract;
    if (!IsConvOn("BlackWoodF") && IsConvOn("GerberF")) {
        if (Prefs.AGerbF) GerberAlert = true;
        GerberAsker = BidLetter;
        strain = 'c';
    } else {
        if (c.By == partner && TransferDoneF && agreed != 'b' && SideRound() == 1) {
            BlackwoodAsk(strain);
        } else {
            const bool jacobyException = IsConvOn("Jacoby2NT") && agreed >= 'h' && agreed != 'b' &&
                                         last.Level == '2' && last.By == partner && PartnerJumpShifted();
            const bool transferException = TransferDoneF && !IsConvOn("MajOnly") && c.Level == '3' && c.Strain == 'd';
            if (!Prefs.Basic && c.By == partner && last.Strain == 't' && c.Level < '4' && !jacobyException &&
                !transferException) {
                SwitchSideToGerber();
                strain = 'c';
            } else {
                if (c.By == partner && TransferDoneF && agreed == 'b' && SideRound() == 1) SetSideAgreedSuit(c.Strain);
                BlackwoodAsk(strain);
            }
        }
        // A side with neither ask on its card asks by Blackwood for the rest
        // of the deal (the deal's working card, not the user's options).
        if (!IsConvOn("BlackWoodF") && !IsConvOn("GerberF")) {
            if (BidLetter == 'E' || BidLetter == 'W') ConvCards.EnemyBlackWoodF = 1;
            else ConvCards.BlackWoodF = 1;
        }
    }
    if (SideCueBid()) {
        ClearSideCueBid();
        if (Prefs.ACueBF) CueBidAlert = false;
    }
    SetSideCallFlag();
    SetSideFlag(true);
    ClearSideNTAuction();
}

WideChar AceControlCueBid()
{
    TCallRec first, second, last;
    SideFirstBid(first);
    SideSecondBid(second);
    SideLastCall(last);
    const WideChar agreed = SideAgreedSuit();
    const WideChar partner = PartnerLetter();
    if (SideTwoOverOne() && second.By == BidLetter && IsSuitStrain(second.Strain) && HoldsAce(second.Strain))
        MarkSuitCueBid(second.Strain);
    // The cheapest ace from the last call up.
    if (last.Strain != 't') {
        for (WideChar x : {'c', 'd', 'h', 's'}) {
            if (x < last.Strain) continue;
            if (x == agreed || (first.By == BidLetter && first.Strain == x) ||
                (first.By == partner && first.Strain == x && x > agreed))
                continue;
            if (!HoldsAce(x)) continue;
            MarkSuitCueBid(x);
            if (x != last.Strain) return x;
        }
    }
    // The first ace, or void, from clubs.
    bool voids = false;
    for (WideChar x : {'c', 'd', 'h', 's'}) {
        if (x == agreed) continue;
        if (!voids && CountAces() == 1 && agreed != 'b' && HoldsAce(agreed) && HasVoid()) voids = true;
        const bool qualifies = voids ? HandSuitLen(LetterToSuit(x)) == 0 : HoldsAce(x);
        if (!qualifies) continue;
        MarkSuitCueBid(x);
        if (x == last.Strain) return x;
        const bool shownByOpening =
            HoldsAce(x) && first.Strain == x && first.By == BidLetter && !SideOpenedWeakTwo();
        if (shownByOpening) continue;
        return x;
    }
    return '0';
}

bool HasSlamControls()
{
    const i32 n = CountAces();
    if (!(n >= 2 || (n == 1 && HasTrumpKing()))) return false;
    switch (SideAgreedSuit()) {
    case 'c': return (n >= 2 && (HasVoid() || HasSingleton())) || n == 4;
    case 'd': return HasVoid() || HasSingleton() || n >= 2;
    case 'h':
    case 's': return true;
    default: return false;
    }
}

bool TwoUncuedAces()
{
    if (CountAces() != 3) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kAce && UncuedSuit(s)) ++n;
    return n >= 2;
}

WideChar StrainBelowUncontrolledSuit()
{
    TCallRec last;
    SideLastCall(last);
    const WideChar agreed = SideAgreedSuit();
    auto uncontrolled = [](WideChar x) {
        const i32 s = LetterToSuit(x);
        return HandRank(s, 1) != kAce && HandSuitLen(s) >= 2 && IsSuitUncued(x);
    };
    switch (last.Strain) {
    case 'c':
        if (uncontrolled('d')) return 'c';
        if (uncontrolled('h') && agreed != 'd') return 'd';
        if (uncontrolled('s') && agreed != 'h') return 'h';
        return '0';
    case 'd':
        if (uncontrolled('h')) return 'd';
        if (uncontrolled('s') && agreed != 'h') return 'h';
        return '0';
    case 's': return uncontrolled('s') && agreed != 'h' ? 'h' : '0';
    default: return '0';
    }
}

// Two aces, or one with the trump king; then enough by the agreed strain:
// a major always, diamonds with shortness or two aces, clubs with two aces
// and shortness or all four.
bool AceAskValues()
{
    const i32 aces = CountAces();
    if (aces < 2 && !(aces == 1 && HasTrumpKing())) return false;
    const bool shortness = HasVoid() || HasSingleton();
    switch (SideAgreedSuit()) {
    case 'h':
    case 's': return true;
    case 'd': return shortness || aces >= 2;
    case 'c': return (aces >= 2 && shortness) || aces == 4;
    default: return false;
    }
}

} // namespace kestrix
