// The fourth-hand chain's working values and its rule groups. The values
// are taken once when the chain starts; each group tries its rules in order
// and returns true when the chain ends there, with the card chosen (Done
// set) or, where a rule says so, undecided.
#pragma once

#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/fourth_hand/entries.h"

namespace kestrix {

struct FourthHandFacts {
    i32 LedSuit = 0;
    bool LedSuitSideLong = false;
    WideChar HonourBidder = '0';  // the bidder of the side's bid suit with an honour
    i32 HonourBidSuit = -1;
    i32 EvalLongSuit = 0;
    bool TrumpsCounted = false;
    i32 Trump = 0;
    i32 SideMemoSuit = 0;
    bool Defending = false;
    i32 TricksDone = 0;
    i32 Partner = 0;
    bool Declaring = false;
    i32 LedCombinedLen = 0;
    i32 Dummy = 0;

    // The seat's, partner's and dummy's k-th card of a suit, and the k-th
    // card of the dealt (evaluated) hand.
    i32 Own(i32 suit, i32 k) const { return RankOf(CurSeat, suit, k); }
    i32 Part(i32 suit, i32 k) const { return RankOf(Partner, suit, k); }
    i32 Dum(i32 suit, i32 k) const { return RankOf(Dummy, suit, k); }
    static i32 Eval(i32 suit, i32 k);
    i32 Led(i32 k) const { return Own(LedSuit, k); }
    i32 PartLed(i32 k) const { return Part(LedSuit, k); }
    i32 PlayedLed(i32 k) const { return PlayedRankOf(LedSuit, k); }
    i32 PlayedTrump(i32 k) const { return PlayedRankOf(Trump, k); }

    bool VoidInLed() const { return Led(1) == 0; }
    bool OppWinning() const { return WinningCard.Seat != Partner; }
    bool PartnerWinning() const { return WinningCard.Seat == Partner; }
    bool TrumpWinning() const { return Trump != 0 && WinningCard.Suit == Trump; }
    bool HoldsTrump() const { return Trump != 0 && Own(Trump, 1) != 0; }
    bool LedIsTrump() const { return Trump != 0 && LedSuit == Trump; }
    bool WinnerOfLed() const { return WinningCard.Suit == LedSuit; }
    bool WinnerBelowOwnTop() const { return WinningCard.Rank < Led(1); }
    // Dummy's strictly longest suit at the start of play; 0 on a tie.
    static i32 DummyLong() { return IsSuit(DummyShape.LongSuit) ? DummyShape.LongSuit : 0; }

    // An opponent wins, fewer than eight cards of the led suit are out, the
    // seat's top card of CurSuit beats the winner, partner's top there is
    // the jack or higher and the dealt hand held at most two of CurSuit.
    bool TopBeatsWinnerPartnerHonour() const;
};

// The common action of many rules: the seat's lowest card of ChosenSuit.
// True when a card was found (Done set and the trick's winner updated);
// false leaves Done clear, and the rule then ends the chain undecided.
bool PlayLowestOfChosenSuit(bool& Done);

bool HandToLowestWinner(bool& Done);
bool HandToTopCard(bool& Done);
// The same routines on the suit led, whatever suit a test left under the
// cursor.
bool TopOfLed(bool& Done, const FourthHandFacts& f);
bool LowestWinnerOfLed(bool& Done, const FourthHandFacts& f);
bool CheapestOfLed(bool& Done, const FourthHandFacts& f);

// Tries a group's rules in order, each with the suit led under the cursor;
// true when one of them fired.
using FourthRule = bool (*)(bool&, const FourthHandFacts&);
template <int N>
bool TryFourthRules(bool& Done, const FourthHandFacts& f, const FourthRule (&rules)[N])
{
    for (FourthRule r : rules) {
        CurSuit = f.LedSuit;
        if (r(Done, f)) return true;
    }
    return false;
}

// The rule groups in the order the chain tries them.
bool FourthVoidRuffRules(bool& Done, const FourthHandFacts& f);
bool FourthVoidWhileOppWins(bool& Done, const FourthHandFacts& f);
bool FourthFirstNotrumpTricks(bool& Done, const FourthHandFacts& f);
bool FourthWeakSuitAndFirstTricks(bool& Done, const FourthHandFacts& f);
bool FourthTrumpLeadAndDummySuit(bool& Done, const FourthHandFacts& f);
bool FourthDeclaringSideMaster(bool& Done, const FourthHandFacts& f);
bool FourthCheapWinsOverOpponents(bool& Done, const FourthHandFacts& f);
bool FourthOvertakePartnerFirst(bool& Done, const FourthHandFacts& f);
bool FourthOvertakePartnerLater(bool& Done, const FourthHandFacts& f);
bool FourthDiscardWhilePartnerWins(bool& Done, const FourthHandFacts& f);
bool FourthRuffDiscardAndSignals(bool& Done, const FourthHandFacts& f);
bool FourthBeatOrDuckFirst(bool& Done, const FourthHandFacts& f);
bool FourthBeatOrDuckLater(bool& Done, const FourthHandFacts& f);
bool FourthLastRules(bool& Done, const FourthHandFacts& f);

} // namespace kestrix
