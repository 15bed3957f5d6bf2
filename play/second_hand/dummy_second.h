// The dummy's card when it plays second to a defender's lead, the declarer
// playing last: aces and masters early in the play, covering or ducking,
// unblocking opposite the declarer's honours, keeping entries, and ruffing
// or discarding when void. A rule that decides leaves the card in CurSuit /
// CurCardIdx with Done set.
#pragma once

#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The dummy's second-hand card (CurSeat = BidSeat = SavedSeat = the dummy,
// CurSuit = the suit led). Undecided when a rule ends without a card or a
// rule set it hands over to leaves the card open.
void CompleteSecondCdRules(bool& Done);

namespace dummy_second {

// What every rule reads, taken once on entry.
struct Facts {
    i32 N = 0;            // cards the dummy has played this deal
    i32 Decl = 0;         // the declarer's seat
    bool TAA = false;
    i32 T = 0;            // trumps, 0 in notrump
    WideChar Bidder = '0';  // who bid the side's suit with an honour ('0' none)
    i32 BidSuit = -1;     // that suit, -1 when none
    TCallRec FirstBid;    // the side's first bid
    i32 S = 0;            // the suit led

    i32 d(i32 k) const;   // the dummy's k-th card of S
    i32 d(i32 suit, i32 k) const;
    i32 p(i32 k) const;   // the declarer's k-th card of S
    i32 p(i32 suit, i32 k) const;
    i32 b2() const;       // the dummy's dealt second card of S
    i32 b(i32 suit, i32 k) const;  // the dummy's dealt k-th card of a suit
    i32 l(i32 k) const;   // the k-th highest card of S played
    i32 W() const { return WinningCard.Rank; }
    bool NoRuff() const;
    bool NotDummysBidSuit() const;
    i32 LS() const { return DummyShape.LongSuit; }
    i32 Led() const { return CurrentTrick[1].Rank; }  // the card led
    bool DummyTrump() const { return d(T, 1) != 0; }
    bool DeclTrump() const { return p(T, 1) != 0; }
};

extern Facts F;

// The actions and short tests the rules share.
void Top(bool& Done);                 // the top card, recorded as winning
void Low(bool& Done);                 // low in the suit led
void Follow(bool& Done);              // the following rules decide
void Second(bool& Done);              // the second card, recorded as winning
void SecondTopRecorded(bool& Done);   // the second card, the top recorded
void NoteSuitForDummy();
bool PTW();                           // partner's top card is a sure winner
bool Adjacent();                      // the two tops touch
bool TrumpsLed();
i32 Csl();                            // the side's combined length of the suit
bool LevelBelow(char c);

// The later rules, from the dummy's ruffs and discards to the master
// cards, the entries and the plans for the next leads.
void CompleteSecondCdLaterRules(bool& Done);

// The final rules, ending with the low card in the suit led.
void CompleteSecondCdFinalRules(bool& Done);

} // namespace dummy_second

} // namespace kestrix
