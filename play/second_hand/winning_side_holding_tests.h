// Will the card now winning the trick hold? Tests on the holdings, in the
// winning card's suit, of the seat that played it (the winner) and of its
// partner, measured against the cards already played. Each is false when
// the winning card is not of the suit led (a ruff). None changes the game
// state; the last moves CurSeat for its tests and puts it back.
#pragma once

namespace kestrix {

// The winner's side holds the king second in one hand while the queen is
// out, and the card winning is the jack or lower.
bool WinnerSideAKQueenOut();

// The jack wins with partner's king on top and the queen out.
bool WinnerJackPartnerKingQueenOut();

// The eight wins under the ace, with partner's jack guarded and the king
// already played.
bool WinnerEightUnderAKPlayed();

// The winner's side holds the ace but not the king, and the card winning
// is not high enough to hold anyway.
bool WinnerSideAceKingOut();

// The winner holds the king back over a smaller winning card while the ace
// and the queen of CurSuit are still out.
bool WinnerKingHeldBack();

} // namespace kestrix
