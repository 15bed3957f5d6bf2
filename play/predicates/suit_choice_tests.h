// The declaring side's suit-choice tests: small questions about the
// holdings of the seat on lead (CurSeat) and its partner in each suit, the
// cards played, trumps and the last trick, that the lead chains ask as the
// guards of their rules. A scan tries spades, hearts, clubs, diamonds
// (skipping trumps where it says so), stops at the first suit that passes
// (the last where it says so), sets ChosenSuit := that suit and answers
// true; it leaves ChosenSuit alone when none passes (except what a called
// finder wrote, as stated) and CurSuit and CurSeat as they were.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Suit scans by honour pattern ----
bool FindPartnerAKQSuit();              // partner A-K-Q, lengths match
bool FindAceDoubletonPartnerQT();       // A-x opposite Q-10-x-x
bool FindLongSuitSplitHonours();        // honours split, seven or more
bool FindPartnerAceSixFitSuit();        // partner's ace in a fresh six-card fit, K and Q out
bool FindShortHonourSuitAceOut();       // honours both sides, short fit, ace out
bool FindPartnerAceDoubletonSuit();     // partner's A-x, the king out
bool FindAKxPartnerThreeSuit();         // A-K-x opposite three small
bool FindAceWithPartnerKQ();            // A-x-x opposite K-Q, fresh five-card fit
bool FindLowToPartnerAKQ();             // low to partner's A-K-Q, fresh five-card fit
bool FindLongSuitAceKingOut();          // length both sides, A and K out
bool FindKingSuitAceQueenOut();         // K-9 and more opposite x-9, A and Q out
bool FindDealtJTxPartnerHonour();       // J-10-x opposite a singleton honour
bool FindSplitKQLongSuit();             // K and Q split, A and J out; trumps too
bool FindLongAKSuitPartnerShorter();    // dealt A-K, seven or more, partner shorter
bool FindShortTopSuitPartnerVoid();     // tops left after the suit ran; trumps too
bool FindSuitEightPlayedPartnerEntry(); // eight played, partner has an entry
bool FindDealtAKFourPartnerDoubleton(); // dealt A-K-x-x opposite x-x; trumps too
bool FindHonourSingletonPartnerLong();  // singleton honour opposite five to two honours
bool FindBareAceLongSuit();             // the bare ace of the side's long suit
bool FindKQJTSuitAceOut();              // K-Q-J-10 between the hands; the last such suit
bool FindSuitRhoOutPartnerVoid();       // the opponents hold two; ChosenSuit restored on no
bool FindSingletonPartnerAJLong();      // a singleton opposite A-J and five
bool FindMirrorLongSuits();             // two long suits, each opposite a singleton
bool FindLongSuitToEstablish();         // the side's long suit, partner void
bool FindSingletonToPartnerKQ();        // a singleton to partner's K-Q in dummy's long suit

// ---- Tests with arguments, and yes-or-no tests ----
// The second card of CurSeat (partner with `usePartner`) in `suit` beats
// both opponents' second cards, one of whom holds two or more.
bool SecondCardBeatsOpps(bool usePartner, i32 suit);
// A low card of CurSeat to partner's winner in `suit`, partner keeping a
// second card of its own value.
bool PartnerWinsLowSuit(i32 suit);
bool FindSuitPartnerTopWins(i32 exceptSuit);
// The opponents hold exactly `n` cards of `suit`.
bool OppsHoldExactly(i32 n, i32 suit);
// The right-hand opponent has shown out of suitA (suitB when suitA is
// trumps) and partner is void in a suit much played: ChosenSuit := that.
bool PartnerVoidSuitRhoOut(i32 suitA, i32 suitB);
bool ChosenSuitHonoursDivided();
bool TwoTopHonourSuitsJTOut();
bool PartnerVoidInSideSuit();
bool NoSecondTouchSuit();

// The first non-trump suit CurSeat holds, dealt exactly three with fewer
// than two cards played, six together, where the ace is still out and the
// king, queen and jack are all accounted for: ChosenSuit and the declaring
// side's plan suit, the plan on and not held.
bool FindKQJThreeAceOut();

} // namespace kestrix
