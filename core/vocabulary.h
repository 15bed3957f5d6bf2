// The game's shared vocabulary: seats, suits, ranks, cards and calls, and
// the arithmetic every subsystem does on them. Nothing here reads or writes
// the game state; the helpers over the state (the seat to act, the contract
// in play) are in core/state.h and core/seats.h.
//
// Encodings used everywhere:
//   seat  1..4 = North, East, South, West (clockwise); 0 = none
//   suit  1..4 = spades, hearts, clubs, diamonds; 0 = notrump or none
//   rank  1..13 = two..ace (ten 9, jack 10, queen 11, king 12, ace 13);
//         0 = an empty slot
//   letters: seats 'N' 'E' 'S' 'W'; strains 's' 'h' 'c' 'd', 't' for
//         notrump and 'b' for no suit (a pass)
#pragma once

#include <cstdint>

namespace kestrix {

using i32 = std::int32_t;
using u8 = std::uint8_t;
using WideChar = char;

// ---- Seats ----
inline constexpr i32 kNorth = 1, kEast = 2, kSouth = 3, kWest = 4;

constexpr bool IsSeat(i32 seat) { return seat >= 1 && seat <= 4; }
// The seat opposite, the next seat clockwise (left-hand opponent, the next
// to call or play) and the one before it (right-hand opponent).
constexpr i32 PartnerOf(i32 seat) { return (seat + 1) % 4 + 1; }
constexpr i32 LhoOf(i32 seat) { return seat % 4 + 1; }
constexpr i32 RhoOf(i32 seat) { return (seat + 2) % 4 + 1; }
// Partnership of a seat: 0 North-South, 1 East-West.
constexpr int SideOf(i32 seat) { return (seat == kNorth || seat == kSouth) ? 0 : 1; }
constexpr bool IsNorthSouth(i32 seat) { return seat == kNorth || seat == kSouth; }
constexpr bool IsEastWest(i32 seat) { return seat == kEast || seat == kWest; }
constexpr bool SameSide(i32 a, i32 b) { return IsSeat(a) && IsSeat(b) && SideOf(a) == SideOf(b); }

// Letters. Bad input gives the error value: LetterToSeat 0, SeatToLetter '0'.
constexpr i32 LetterToSeat(WideChar letter)
{
    switch (letter) {
    case 'N': return kNorth;
    case 'E': return kEast;
    case 'S': return kSouth;
    case 'W': return kWest;
    default: return 0;
    }
}
constexpr WideChar SeatToLetter(i32 seat) { return IsSeat(seat) ? "NESW"[seat - 1] : '0'; }

// ---- Suits and strains ----
inline constexpr i32 kNoTrumps = 0, kSpades = 1, kHearts = 2, kClubs = 3, kDiamonds = 4;

constexpr bool IsSuit(i32 suit) { return suit >= 1 && suit <= 4; }
constexpr bool IsMajorSuit(i32 suit) { return suit == kSpades || suit == kHearts; }
constexpr bool IsMinorSuit(i32 suit) { return suit == kClubs || suit == kDiamonds; }
// Strain letters.
constexpr bool IsSuitStrain(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's'; }
constexpr bool IsMajorStrain(WideChar s) { return s == 'h' || s == 's'; }
constexpr bool IsMinorStrain(WideChar s) { return s == 'c' || s == 'd'; }

// Bad input gives the error value: SuitToLetter 'b', LetterToSuit -1.
constexpr WideChar SuitToLetter(i32 suit)
{
    switch (suit) {
    case kSpades: return 's';
    case kHearts: return 'h';
    case kClubs: return 'c';
    case kDiamonds: return 'd';
    case kNoTrumps: return 't';
    default: return 'b';
    }
}
constexpr i32 LetterToSuit(WideChar strain)
{
    switch (strain) {
    case 's': return kSpades;
    case 'h': return kHearts;
    case 'c': return kClubs;
    case 'd': return kDiamonds;
    case 't': return kNoTrumps;
    default: return -1;
    }
}

// ---- Ranks ----
inline constexpr i32 kTwo = 1, kThree = 2, kFour = 3, kFive = 4, kSix = 5, kSeven = 6, kEight = 7,
                     kNine = 8, kTen = 9, kJack = 10, kQueen = 11, kKing = 12, kAce = 13;

// Ace, king, queen, jack or ten: the honours of the scoring table.
constexpr bool IsHonourRank(i32 rank) { return rank >= kTen && rank <= kAce; }
// High-card points of a rank: ace 4, king 3, queen 2, jack 1.
constexpr i32 RankPoints(i32 rank) { return rank >= kJack ? rank - kTen : 0; }

// ---- Cards ----
struct TCardRec {
    i32 Rank = 0;   // 1..13; 0 = empty slot
    i32 Suit = 0;   // 1..4
    bool DrawnF = false;
    i32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    i32 Spare = 0;
    i32 Seat = 0;
    friend bool operator==(const TCardRec&, const TCardRec&) = default;
};

constexpr bool IsEmptyCard(const TCardRec& c) { return c.Rank == 0; }
constexpr bool SameCard(const TCardRec& a, const TCardRec& b) { return a.Rank == b.Rank && a.Suit == b.Suit; }

// ---- Calls ----
// One call: level '1'..'7' ('0' pass, ' ' empty), strain letter ('b' pass),
// and the seat letter of its maker (' ' for a pass; 'D'/'Z' in a doubled or
// redoubled contract cell).
struct TCallRec {
    WideChar Level = ' ';
    WideChar Strain = ' ';
    WideChar By = ' ';
    friend bool operator==(const TCallRec&, const TCallRec&) = default;
};

inline constexpr TCallRec kEmptyCall{' ', ' ', ' '};
inline constexpr TCallRec kPassCall{'0', 'b', ' '};

// The level of a bid, 1..7; 0 for a pass, an empty cell or anything else.
constexpr i32 LevelNum(WideChar level) { return (level >= '1' && level <= '7') ? level - '0' : 0; }
constexpr i32 LevelOf(const TCallRec& call) { return LevelNum(call.Level); }

// Bridge order of two bids: level first, then strain ('c'<'d'<'h'<'s'<'t').
constexpr int CompareCalls(const TCallRec& a, const TCallRec& b)
{
    if (a.Level != b.Level) return a.Level < b.Level ? -1 : 1;
    if (a.Strain != b.Strain) return a.Strain < b.Strain ? -1 : 1;
    return 0;
}

} // namespace kestrix
