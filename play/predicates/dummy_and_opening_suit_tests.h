// The defenders' tests on the dummy's suits, the auction and the opening
// lead's suit, read for the seat on lead (CurSeat) and CurSuit. A finder
// takes the first suit that qualifies (spades, hearts, clubs, diamonds) into
// ChosenSuit and leaves it alone when none does; CurSeat and CurSuit are put
// back unless a line says otherwise.
#pragma once

#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// CurSeat's left-hand opponent made the opening lead.
bool LhoMadeOpeningLead();
// CurSuit is the opening lead's suit and CurSeat's left-hand opponent led it.
bool LhoOpenedInCurSuit();
// In the opening lead's suit CurSeat keeps Q-10 on top, the ace and the jack
// are the highest cards played, the cards played and the side's come to nine
// or more, and dummy started with a singleton: ChosenSuit := that suit.
bool OpeningSuitQueenTenAfterAceJack();

// ChosenSuit is dummy's long suit and dummy's second card there is the queen
// or better.
bool DummyLongSuitHasQueenSecond();
// The suit of the opponents' first bid, when dummy bid it: untouched, dummy's
// top below the ace, CurSeat's below the jack, and not dummy's long suit of
// five or more headed by the ten or better.
bool FindDummyBidSuitToAttack();
// The first suit but AvoidSuit and dummy's long suit where dummy's top card
// is below the queen (or dummy is void) and dummy started with at most three.
bool FindDummyShortWeakSuit();
// The first major where dummy's single card is neither the ace nor the
// master, fewer than four cards have gone, and it beats CurSeat's top card
// there.
bool FindDummySingletonOverUsInMajor();
// CurSuit is dummy's long suit, its third highest played card the queen,
// dummy's top card there the ten and CurSeat's the jack.
bool JackOverDummyTenInLongSuit();
// The first side suit where dummy holds A-J on top and CurSeat three or more
// headed by Q-10.
bool FindQueenTenOverDummyAceJack();
// CurSeat's second card and dummy's top card of ChosenSuit are both the ten or
// better, and the auction named ChosenSuit.
bool ChosenSuitBidWithTenPlusCards();
// The first suit where dummy's top card is the master, CurSeat's top is the
// next card below it, and every card between CurSeat's top and second has
// been played: ChosenSuit, and CurSuit left on it.
bool FindSecondMasterBehindDummy();
// A suit over dummy's holding where CurSeat holds a tenace around dummy's top
// card (the nine or better) with fewer than three cards played.
bool FindTenaceOverDummySuit();

// In CurSuit the leader holds the ace, the queen second and a third card.
inline bool HoldsAceQueenThird()
{
    return OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 2) == kQueen && OwnHoldsAtLeast(CurSuit, 3);
}
// The first suit but CurSuit the auction never named where CurSeat's top card
// is the jack or queen and the dealt hand held at most two there, headed by
// the jack or better, with no jack second.
bool FindUnbidShortHonourSuit();
// The same holding in the majors only; a major the auction named is passed
// over unless the other major is AvoidSuit. Also the defenders' planned suit.
bool FindMajorShortHonourSuit();
// After refreshing the suits shown in the bidding: the first unbid suit, at
// most one card played, where CurSeat's top card is `rank` over a second
// below the jack and dummy holds two or more headed below the jack.
bool FindUnbidSuitHeadedBy(i32 rank);
// The first suit, at most two cards played, where CurSeat holds five or more
// headed by J-10-9 and dummy three or more headed by the eight or lower; the
// defenders' lead plan names CurSeat there, unmarked.
bool FindJackTenNineLongSuit();
// The first major where CurSeat's four or more, headed by the queen or better
// with a gap below the top, sit around dummy's ten-or-better top card of three
// or more (second card one above it, third one below): ChosenSuit, and
// ChosenCardIdx := 2. A tenace suit over dummy, when one is found, becomes
// CurSeat's noted and marked defence suit and the defenders' lead plan.
bool LeadFromTenaceOverDummyMajor();
// CurSuit is partner's marked plan suit, not the opening lead's: CurSeat holds
// two or more there headed by the jack or better, partner led the last trick
// with the six or lower, dummy holds at most one card there below the ten and
// CurSeat's top, and fewer than six have been played.
bool ReturnPartnersPlanSuit();

} // namespace kestrix
