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

// Short reads of the suit led that the dummy's third-hand rule files share:
// dummy's k-th card, the declarer's, the k-th highest card played, the cards
// seen, and whether trumps were led.
namespace dummy_third {
inline bool LedIsTrump(const DummyThirdFacts& f) { return f.Trump != 0 && f.LedSuit == f.Trump; }
inline i32 D(const DummyThirdFacts& f, i32 k) { return f.Led(k); }
inline i32 P(const DummyThirdFacts& f, i32 k) { return f.Decl(f.LedSuit, k); }
inline i32 Pl(const DummyThirdFacts& f, i32 k) { return DummyThirdFacts::Played(f.LedSuit, k); }
inline i32 SeenN(const DummyThirdFacts& f) { return DummyThirdFacts::SeenOf(f.LedSuit); }
} // namespace dummy_third

// The ways a rule commits dummy's card; each returns true (the rule fired).
bool DecideCard(bool& Done, i32 slot);
bool DecideAndUpdate(bool& Done, i32 slot);
bool DecideAsWinner(bool& Done, i32 slot);

bool DummyThirdFirstRules(bool& Done, const DummyThirdFacts& f);
// Follow-ups of recorded plans, notrump ducks, and the discards and ruffs
// of a dummy void in the suit led.
bool DummyThirdPlanRules(bool& Done, const DummyThirdFacts& f);
// An ace winning the trick, and dummy's master or a card close to the
// winner; the only group that may hand the card to the closing fallback.
bool DummyThirdMasterRules(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// The master with a gap below it, dummy's running suit under the
// declarer's winner, and the finesse positions of long suits.
bool DummyThirdRunningRules(bool& Done, const DummyThirdFacts& f);
// At a slam with the second hand's card below the queen winning and dummy
// able to beat it: always chooses once entered; false when not entered.
bool DummyThirdSlamBlock(bool& Done, const DummyThirdFacts& f);
// A second trump toward a planned ruff, the run of a notrump long suit and
// the tenace group; true when one of them chose.
bool DummyThirdTenaceRules(bool& Done, const DummyThirdFacts& f);
// King-jack holdings in long suits, the side's marked long suit, the ruff
// of a void dummy and the ace-queen over a missing king.
bool DummyThirdLongSuitRules(bool& Done, const DummyThirdFacts& f);
// Dummy's ace-queen (or ace-jack under the declarer's queen) over a missing
// king, beating the card now winning: the main block stands aside for it.
bool AceQueenOverMissingKing(const DummyThirdFacts& f);
// The main block: queen-high holdings over a missing king and the Advanced
// finesse group, which always chooses once open.
bool DummyThirdMainBlock(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
bool DummyThirdFinesseSecondHalf(const DummyThirdFacts& f);
bool DummyThirdMainBlockRest(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// The main block's rules from the trump finesse on, then the inner block:
// the master-and-finesse position, or the rules tried when it fails.
bool DummyThirdMainBlockLater(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// Dummy's master with a finesse card beside it over the winning card: which
// of them to play. Always chooses once entered.
bool DummyThirdMasterAndFinesse(bool& Done, const DummyThirdFacts& f);
// The rules after the main block, reached only with the ace-queen over a
// missing king; they always choose.
bool DummyThirdAfterMainBlock(bool& Done, const DummyThirdFacts& f);
// Late in the inner block: dummy's discards and ruffs while the declarer's
// card is winning, and dummy's notrump long suit once the declarer is out of
// it. True when the chain ends here, with or without a card (dummy's
// discard may be left to the caller's fallbacks).
bool DummyThirdUnderDeclarersWinner(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// The guarded long-suit group that follows them, first half.
bool DummyThirdLongSuitGroup(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// The long-suit group's second half; when none of its rules fires it hands
// the card to the extra third-hand rules. Ends the chain.
bool DummyThirdLongSuitSecondHalf(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);
// The two closing rules tried instead of the long-suit group when dummy
// holds the run-out position. Ends the chain.
bool DummyThirdRunOutClose(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f);

} // namespace kestrix
