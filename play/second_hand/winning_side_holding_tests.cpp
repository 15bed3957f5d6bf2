#include "play/second_hand/winning_side_holding_tests.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The two holdings in the winning card's suit, with the winning rank and
// the suit's highest played cards.
struct WinnerSide {
    i32 Seat = 0, Partner = 0, Suit = 0, W = 0;
    i32 S(i32 k) const { return RankOf(Seat, Suit, k); }     // the winner's k-th card
    i32 P(i32 k) const { return RankOf(Partner, Suit, k); }  // its partner's k-th card
    i32 Played(i32 k) const { return PlayedRankOf(Suit, k); }
    bool TopAce() const { return S(1) == kAce || P(1) == kAce; }
    bool AnyTopTwo(i32 rank) const { return S(1) == rank || P(1) == rank || S(2) == rank || P(2) == rank; }
};

// False when the winning card is not of the suit led.
bool TakeWinnerSide(WinnerSide& w)
{
    if (WinningCard.Rank == 0 || !IsSuit(WinningCard.Suit) || WinningCard.Suit != CurrentTrick[1].Suit) return false;
    if (!IsSeat(WinningCard.Seat)) return false;
    w.Seat = WinningCard.Seat;
    w.Partner = PartnerOfTrickWinner();
    w.Suit = WinningCard.Suit;
    w.W = WinningCard.Rank;
    return IsSeat(w.Partner);
}

// The ace heads one hand with the king beside it, and the queen is with
// the side too.
bool AceKingWithQueen(const WinnerSide& w) { return w.TopAce() && w.AnyTopTwo(kKing) && w.AnyTopTwo(kQueen); }

} // namespace

bool WinnerSideAceKingOut()
{
    WinnerSide w;
    if (!TakeWinnerSide(w) || !w.TopAce()) return false;
    if (w.S(2) == kKing || w.P(2) == kKing) return false;
    if (w.W > kQueen || w.Played(1) == kKing) return false;
    if (w.W == kJack && AceKingWithQueen(w)) return false;
    if (w.W >= kQueen && w.S(1) >= kKing && w.P(1) >= kKing) return false;
    return true;
}

bool WinnerSideAKQueenOut()
{
    WinnerSide w;
    if (!TakeWinnerSide(w)) return false;
    return (w.S(2) == kKing || w.P(2) == kKing) && w.P(3) != kQueen && w.P(1) != kQueen && w.S(1) != kQueen &&
           w.W <= kJack && w.Played(1) != kQueen;
}

bool WinnerJackPartnerKingQueenOut()
{
    WinnerSide w;
    if (!TakeWinnerSide(w)) return false;
    return w.P(1) == kKing && w.P(2) != kQueen && w.S(1) != kQueen && w.W == kJack && w.Played(1) != kQueen &&
           !AceKingWithQueen(w);
}

bool WinnerEightUnderAKPlayed()
{
    WinnerSide w;
    if (!TakeWinnerSide(w)) return false;
    return w.P(1) == kJack && w.P(2) != 0 && w.S(1) == kAce && w.W == kEight && w.Played(2) != kQueen &&
           w.Played(1) == kKing;
}

bool WinnerKingHeldBack()
{
    WinnerSide w;
    if (!TakeWinnerSide(w)) return false;
    // The ace and the queen are looked for in the caller's suit, seen from
    // the winner's side.
    CursorScope keep(CurSeat);
    CurSeat = w.Seat;
    if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || w.S(1) != kKing) return false;
    return (w.S(2) >= kSeven && w.W < kJack) || (w.S(3) == kTen && w.W == kNine) || (w.S(2) == kJack && w.W == kTen);
}

} // namespace kestrix
