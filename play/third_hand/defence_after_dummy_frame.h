// What the rule groups of the defender's third card after the dummy's card
// share: the working values fixed once on entry, in the order they are
// computed, the groups in the order the routine runs them, and the holding
// tests the later groups ask.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix {

struct DefAfterDummyFacts {
    i32 CardsPlayed = 0;        // cards CurSeat has played: the trick is trick CardsPlayed + 1
    bool TrumpsCounted = false;  // all thirteen trumps placed
    i32 LedSuit = 0;
    i32 Trumps = 0;             // 0 in notrump
    i32 Dummy = 0;
    i32 Partner = 0;            // partner led to this trick
    TCallRec OwnFirstBid = kEmptyCall;
    bool SignalFound = false;   // the two flags handed to the suit-preference signal
    bool SignalFlag2 = false;
    i32 LongSuit = 0;           // CurSeat's strictly longest dealt suit, 0 on a tie
    TCallRec Scratch = kEmptyCall;  // an opponent's bid copied in by a single rule
    bool ReturnAtOnce = false;  // set by the one rule that ends the routine without its closing note
};

// How a group ends the routine: not at all (the next group tries), through
// the closing note, or at once without it.
enum class AfterDummyEnd { GoOn, ClosingNote, AtOnce };

// The working values; CurSuit is set to the suit led.
void ComputeDefAfterDummyFacts(DefAfterDummyFacts& f);

// The opening group: the first trick against a Stayman auction, the ace on
// partner's return at trick 3, a count signal under the dummy in notrump,
// the trump lead into a doubled part score and the suit-preference signal
// while partner wins.
AfterDummyEnd DefAfterDummyOpeningGroup(bool& Done, DefAfterDummyFacts& f);

// The groups after the opening group, from the trick-one honour plays to
// the last rules before the closing fallback; true when one of their rules
// fired (the cascade then ends, whether or not a card was chosen).
bool DefThirdAfterDummyLaterGroups(bool& Done, DefAfterDummyFacts& f);

// The later groups, in the order the routine runs them. Each answers true
// when one of its rules fired, which ends the cascade and leads to the
// closing note; the trick-one honour group answers whether Done is set,
// as two of its rules stop it without choosing and the cascade goes on.
bool AfterDummyTrickOneHonourRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyNotrumpAndDummyKingRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyNotedSuitRuffDiscardRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummySignalUnderPartnerAceRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyCountSignalUnderAceRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyPartnerHonourWinsRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyAceHeadedHoldingRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummySequenceOverPartnerRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyRuffAndDiscardRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyHonoursAroundDummyRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyAdvancedLevelRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyPartnerLowCardRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyMasterOverDummyHonourRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyDiscardAndSequenceRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyPartnerWinningRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyDummyWinsAndRuffRules(bool& Done, DefAfterDummyFacts& f);
bool AfterDummyBeatDummyWinnerRules(bool& Done, DefAfterDummyFacts& f);
// The last rules; its closing fallback hands the choice to the defender's
// last third-hand rules and answers true.
bool AfterDummyLastRulesAndFallback(bool& Done, DefAfterDummyFacts& f);

// At trick 2 of a suit contract: the master just played in place of a
// switch to CurSeat's own defence suit keeps that suit out of the next lead.
void DefAfterDummyClosingNote(const DefAfterDummyFacts& f);

// ---- Holding tests of the later groups ----

// The first suit other than CurSuit where CurSeat's dealt top card is below
// the ace and over the dummy's top card, the dummy holding two or more:
// ChosenSuit. CurSeat and CurSuit are left as they were.
bool FindSwitchSuitOverDummy();
// In some suit CurSeat was dealt exactly A-Q-10 and the dummy now holds
// exactly K-J-9.
bool AQTenOverDummyKJNine();
// The first side suit untouched so far where CurSeat holds a queen
// doubleton under the dummy's ace-king, the dummy holding the master of no
// other suit: CurSuit is left on it.
bool FindDoubletonQueenUnderDummyAK();
// Trick 1 of a suit contract, an ace winning a side suit: CurSeat has
// fewer than 6 points, was dealt no ace and no king, and at most three
// cards of the suit led, none above the nine.
bool WeakHandUnderAceAtTrickOne(const DefAfterDummyFacts& f);

// The cards the later groups hand over, always in the suit led (an earlier
// signal may have left CurSuit elsewhere); each answers true, as the rule
// that calls it has fired. The top card, the cheapest card, the signal and
// the follow rules' choice are handed over through the shared reads of
// these groups.
bool AfterDummySecondCard(bool& Done, const DefAfterDummyFacts& f);
// CurSeat's k-th card of the suit led as the trick's winner.
bool AfterDummyCardAsWinner(bool& Done, const DefAfterDummyFacts& f, i32 k);
// CurSeat's k-th card of the suit led, the winning-card record kept.
bool AfterDummyCardQuietly(bool& Done, const DefAfterDummyFacts& f, i32 k);
// With the side singleton found (ChosenSuit) and CurSeat's own defence suit
// slot empty or naming a suit it is out of: the top card of the suit led
// wins, and the singleton is noted and planned for a ruff. False when the
// slot names a suit CurSeat still holds.
bool OvertakeForSingletonRuff(bool& Done, const DefAfterDummyFacts& f);

} // namespace kestrix
