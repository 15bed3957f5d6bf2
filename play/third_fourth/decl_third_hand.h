// The declarer's third-hand chain after dummy's lead: its working values and
// its groups. The first group ends at its first rule that fires, whether or
// not that rule found a card; the later groups run while nothing is decided.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

struct DeclThirdFacts {
    i32 LedSuit = 0;
    i32 Trump = 0;
    bool TrumpsCounted = false;
    i32 Partner = 0;  // dummy
    i32 TricksDone = 0;
    i32 Dummy = 0;

    i32 Own(i32 suit, i32 k) const { return RankOf(CurSeat, suit, k); }
    i32 Dum(i32 suit, i32 k) const { return RankOf(Dummy, suit, k); }
    static i32 Dealt(i32 suit, i32 k);
    static i32 Played(i32 suit, i32 k) { return PlayedRankOf(suit, k); }
    bool VoidIn(i32 suit) const { return Own(suit, 1) == 0; }
    bool VoidInLed() const { return VoidIn(LedSuit); }
    bool HoldsTrump() const { return Trump != 0 && Own(Trump, 1) != 0; }
    bool DummyHoldsTrump() const { return Trump != 0 && Dum(Trump, 1) != 0; }
    bool DummyWinning() const { return WinningCard.Seat == Partner; }
    bool CurSuitNotTrump() const { return CurSuit != Trump; }
    // The slot of the declarer's lowest card of a suit, by its held counts.
    static i32 LowSlot(i32 suit);
    // The cards of a suit played plus those the declarer and dummy hold.
    static i32 SeenOf(i32 suit);
};

// Play the declarer's lowest card of `suit`; the rule has fired either way.
bool PlayLowestOfSuit(i32 suit, bool& Done);

// The first group's opening rules; true when one fired.
bool DeclThirdOpeningRules(bool& Done, const DeclThirdFacts& f);
// The rest of the first group, the overtaking of dummy's winner among them;
// true when one fired.
bool DeclThirdLaterFirstRules(bool& Done, const DeclThirdFacts& f);
// The second group; true when it ended (a card chosen or not).
bool DeclThirdSecondGroup(bool& Done, const DeclThirdFacts& f);

} // namespace kestrix
