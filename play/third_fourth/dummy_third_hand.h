// Dummy's third-hand chain after the declarer's lead: its working values and
// its rule groups. Each group returns true when one of its rules fired; the
// chain ends there.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

struct DummyThirdFacts {
    i32 RuffedSuit = 0;
    i32 LedSuit = 0;
    i32 TricksDone = 0;
    i32 Trump = 0;
    i32 Partner = 0;  // the declarer
    bool TrumpsCounted = false;
    bool LedSuitSideLong = false;
    TCallRec OppsFirstBid{' ', ' ', ' '};

    // Dummy's and the declarer's k-th card of a suit, and dummy's dealt k-th.
    i32 Own(i32 suit, i32 k) const { return RankOf(CurSeat, suit, k); }
    i32 Decl(i32 suit, i32 k) const { return RankOf(Partner, suit, k); }
    static i32 Dealt(i32 suit, i32 k);
    static i32 Played(i32 suit, i32 k) { return PlayedRankOf(suit, k); }
    i32 Led(i32 k) const { return Own(LedSuit, k); }
    bool DeclWinning() const { return WinningCard.Seat == Partner; }
    bool OppWinning() const { return WinningCard.Seat != Partner; }
    bool HoldsTrump() const { return Trump != 0 && Own(Trump, 1) != 0; }
    // A card of the suit led of this rank beats the card now winning.
    bool Beats(i32 rank) const { return WinningCard.Suit == LedSuit && rank > WinningCard.Rank; }
    // The slot of dummy's lowest card of a suit, by its counted lengths.
    static i32 LowSlot(i32 suit);
    // The cards of a suit played plus those dummy and declarer hold.
    static i32 SeenOf(i32 suit);
};

// The ways a rule commits dummy's card; each returns true (the rule fired).
bool DecideCard(bool& Done, i32 slot);
bool DecideAndUpdate(bool& Done, i32 slot);
bool DecideAsWinner(bool& Done, i32 slot);

bool DummyThirdFirstRules(bool& Done, const DummyThirdFacts& f);

} // namespace kestrix
