// Slam bidding: the ace and key-card asks, their answers and the slam
// conventions' dispatch.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "bidding/slam/slam_hand_tests.h"  // the slam hand tests the later rounds read too
#include "core/state.h"

namespace kestrix {

// ---- Deciders of the slam rules.
void AnswerAceAsk();

// Five of a strain by the aces held: none or four 'c', one 'd', two 'h',
// three 's'.
void BlackwoodReply(WideChar& strain);

// Four of a strain by the aces held: none or four 'd', one 'h', two 's',
// three 't'.
void GerberReply(WideChar& strain);

// The hand stops partner's last-call suit (the opener's third call reads
// it too).
bool StopsPartnerLastSuit();

// Stage '0': the asker's call after partner answered the ace ask.
void SlamConvStep0Rules(bool& done);

// The slam conventions' dispatch (Ex: with the later rounds' fallbacks;
// done is set when a call was made) and the side's answer cells.
void ContinueSlamConv(bool& done);
void ContinueSlamConvEx(bool tryCompetitive, bool& done);
void SideAcesShown(i32& count);
void SideKingsShown(i32& count);

// The slam conventions' tests and reply used by the later rounds.
// Neither four cards nor three headed by the jack or better in the strain
// of the side's second bid (also when that bid named no suit).
bool LacksSupportForSecondBid();
void MinorKeyCardReply(WideChar& strain);
// The answer to the king ask after the minor key-card answer: the strain;
// the side's stage moves to '2'.
void MinorKingReply(WideChar& strain);
// The asker's call after partner's answer to the minor-suit key-card ask:
// passWanted := false at entry; on return done is set with the level cell
// and strain, or passWanted is set (the caller passes).
void MinorKeyCardAskerDecision(bool& done, bool& passWanted, WideChar& strain);

// The cue-bid record against the hand's controls. "King": the king first
// or second in its suit.
// Every suit holds the king or is void.
bool KingOrVoidInEverySuit();
// Clears the no-cue mark of every suit headed by the ace or void; then true
// when no suit is left without a first-round cue bid.
bool ClearControlledUncuedSuits();
// The one suit (1..4) still without a first-round cue bid; 0 with more or
// fewer.
i32 SoleUncuedSuit();
// That one suit exists and is not the agreed suit.
bool OneUncuedSuitLeft();
// Some suit has had its first-round cue bid and the hand holds the king of
// each of the other three.
bool KingsInOtherThreeSuits();
// Hearts agreed with king cues made in both minors, or spades agreed with
// king cues in hearts and both minors.
bool KingCuesBelowTrumps();
// A second-round control has been cue-bid in the suit (1..4).
bool KingCueBidInSuit(i32 suit);
// The hand lacks the ace of partner's last suit, and that suit's
// second-round control has been cue-bid.
bool PartnerKingCuedSuitWithoutAce();
// A suit other than the agreed one is headed by ace-king.
bool HasSideAceKing();
// The first suit not headed by the ace (0 with a void or four aces).
i32 FirstSuitWithoutAce();
// Exactly three suits void or with the queen second or third, and the
// agreed suit's third card below the queen.
bool QueenOrVoidInThreeSuits();

// The asker's call after the answer to the second ask; done when it made it.
void SlamConvStep2Rules(bool& done);

// The suit under CurSuit has the king or queen on top, or the jack or
// better second; with no strain agreed the cursor first moves (and stays)
// on the first suit the side has not named. 0 suit: false.
bool UnbidSuitHasHonour();

// Partner made the side's first bid; the side's third and fifth bids share
// a strain that differs from the first, second and fourth bids' strains;
// and the first bid's strain differs from the second's and the fourth's.
bool PartnerTwoSuitsUnsupported();
// A suit other than the deal's trump suit holds four cards or more with its
// second card below the jack.
bool WeakLongSideSuit();

} // namespace kestrix
