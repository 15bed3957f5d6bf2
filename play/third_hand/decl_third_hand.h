// The declarer's third-hand chain after dummy's lead: its working values and
// its groups. The first group ends at its first rule that fires, whether or
// not that rule found a card; the later groups run while nothing is decided.
#pragma once

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/third_hand/entries.h"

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
    bool WinIsTrump() const { return Trump != 0 && WinningCard.Suit == Trump; }
    bool HoldsTrumps(i32 n) const { return Trump != 0 && Own(Trump, n) != 0; }
    // The declarer's lowest trump, 0 without one.
    i32 LowTrump() const { return Trump != 0 ? Own(Trump, LowSlot(Trump)) : 0; }
    // The plan suit when it is a side suit dummy holds and the declarer is
    // void in, else 0.
    i32 PlanSuitToRuff() const
    {
        const i32 p = PlanSuits[0];
        return IsSuit(p) && p != Trump && Dum(p, 1) != 0 && VoidIn(p) ? p : 0;
    }
    // The slot of the declarer's lowest card of a suit, by its held counts.
    static i32 LowSlot(i32 suit);
    // The cards of a suit played plus those the declarer and dummy hold.
    static i32 SeenOf(i32 suit);
};

// Play the declarer's lowest card of `suit`; the rule has fired either way.
bool PlayLowestOfSuit(i32 suit, bool& Done);
// The card at `slot` of `suit` is chosen; the second form also enters it
// as the trick's winner when it wins. Both return true (the rule fired).
bool Decide(bool& Done, i32 suit, i32 slot);
bool DecideAndEnter(bool& Done, i32 suit, i32 slot);

// The first group's opening rules; true when one fired.
bool DeclThirdOpeningRules(bool& Done, const DeclThirdFacts& f);
// The rest of the first group, the overtaking of dummy's winner among them;
// true when one fired.
bool DeclThirdLaterFirstRules(bool& Done, const DeclThirdFacts& f);
// The second group; true when it ended (a card chosen or not).
bool DeclThirdSecondGroup(bool& Done, const DeclThirdFacts& f);
// The third group: most of its rules answer a trick dummy is winning;
// true when it ended (a card chosen or not).
bool DeclThirdThirdGroup(bool& Done, const DeclThirdFacts& f);
// The fourth group and the ruffing section; they end the chain.
void DeclThirdFourthGroup(bool& Done, const DeclThirdFacts& f);
// The choice of the ruffing trump, with CurSuit on the trump suit.
void DeclThirdChooseRuff(bool& Done, const DeclThirdFacts& f);

} // namespace kestrix
