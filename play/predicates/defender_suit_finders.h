// The defender's suit finders against the dummy: each scans the side suits
// (or all four where it says so) in the order spades, hearts, clubs,
// diamonds for a holding of the defender on lead (CurSeat) set against the
// dummy's, and leaves the first suit that matches in ChosenSuit (true).
// ChosenSuit is left as it was when none matches, and CurSuit comes back as
// the caller left it.
#pragma once

#include "core/state.h"

namespace kestrix {

// Three cards headed by the ten or lower against the dummy's king third
// (its second card the ten or lower), in a suit neither CurSuit nor bid.
bool FindUnbidSuitVsDummyKxx();
// A dealt doubleton headed by the jack or lower, AvoidSuit passed over.
bool FindSmallDoubletonSideSuit();
// The dummy's ace with a second card nine or lower, outside AvoidSuit and the
// dummy's long suit, in a suit the defender holds.
bool FindDummyAceSmallSuit();
// Four cards headed by an honour (jack up), the second below the jack, the
// fourth the two, against three or more of the dummy's headed by the ten or
// lower; CurSuit and the bid suits passed over.
bool FindHonourFourWithDeuceSuit();
// The king or ace with another card over the dummy's queen third.
bool FindHonourSuitOverDummyQxx();
// The dummy's ace doubleton.
bool FindDummyAceDoubletonSuit();
// A suit held only by the defender and the dummy: its cards played, the
// defender's and the dummy's counted ones make thirteen.
bool FindSuitOnlyDummyAndSelfHold();
// Five or more headed by the ten or better against the dummy's four or more
// with the third below the ten, when the dummy holds trumps and its counted
// hand has a void.
bool FindLongSuitVsDummyWithVoid();
// An untouched suit where the dummy's second card is the jack or higher and
// its third below the ten (at most four cards), and the defender holds three
// headed by the queen or lower, the top the ten up or the third the seven.
bool FindThreeCardSuitVsDummyTwoHonours();
// The defender's cards headed below the jack against the dummy's three
// headed by `rank` with the second below the jack; AvoidSuit passed over.
bool FindSuitUnderDummyTopRank(i32 rank);
// The defender's top card the king against the dummy's three cards.
bool FindKingSuitVsDummyThree();
// With fewer than two aces dealt: the queen second of three or more against
// the dummy's ace-jack of three or more, neither holding the ten third.
bool FindQueenSecondVsDummyAJ();
// Ace-queen of three or more, trumps included, where the king has not been
// the highest card played and the dummy holds cards (or no trumps either).
bool FindAQSuitKingUnplayed();
// Three or more headed by the nine or lower on both sides.
bool FindSpotSuitVsDummySpots();
// Any suit, trumps included, whose top card the defender holds is the
// master; CurSuit passed over when `skipCurSuit`.
bool FindAnyMasterSuit(bool skipCurSuit);
// The king with a second card the ten or lower over the dummy's queen, when
// the dummy is weak in some other side suit; CurSuit passed over.
bool FindKingOverDummyQueenSuit();
// Some side suit other than `suit` and `savedCurSuit` where the dummy's top
// card is below the ace, or it holds five or more headed by the ace with the
// second below the queen while the defender holds two or more headed by the
// queen or better.
bool OtherSuitWeakInDummy(i32 suit, i32 savedCurSuit);
// An untouched suit of one or two cards headed below the jack against the
// dummy's four or more with the second below the jack.
bool FindShortUnplayedSuitVsDummyLength();
// Three cards in sequence headed by the ten or higher while the dummy's
// second card is below the ten.
bool FindTopSequenceSuitVsDummy();
// Two touching cards headed by the queen or higher while the dummy's second
// card is below the ten.
bool FindTouchingHonoursSuitVsDummy();
// An unbid, untouched suit headed below the ten against the dummy's two or
// more headed below the king, the dummy dealt fewer than five.
bool FindUnbidLowSuitVsDummyShort();
// Fewer than six cards played, two or more on each side, the defender's
// second card the ten or higher over the dummy's second while its top is
// below the dummy's top.
bool FindSecondOverDummySecondSuit();
// A suit the defender holds that the dummy cannot ruff.
bool FindHeldSuitDummyCannotRuff();
// Four or more headed by the queen or better with the ten or higher second,
// the opening lead's suit passed over.
bool FindStrongFourCardSideSuit();
// A dealt doubleton of which one card is left.
bool FindDoubletonNowSingleton();
// With the dummy out of trumps: a suit it is void in that the defender holds.
bool FindSuitDummyVoidNoTrumps();
// The defender's top card beats the dummy's, CurSuit passed over, where trumps
// are all accounted or no opponent has shown out of the suit.
bool FindSuitTopOverDummyTop();

// K-Q and one more against the dummy's two or more headed below the jack:
// the suit becomes the defenders' plan suit (PlanSuits[1], LeadPlan) and
// ChosenSuit, the defender the plan's seat.
bool PlanKQxSuitVsDummyLow();

} // namespace kestrix
