// Small tests and finders of the declaring side's notrump leads. Each looks
// at CurSeat's and partner's cards in one suit or in the four suits in
// order and answers; a finder writes ChosenSuit (and the plan fields its
// comment names) when it succeeds and leaves it alone when it does not.
// CurSuit and CurSeat are put back. "The opponents hold" a rank when it is
// not accounted for; "combined" is the side's combined suit length.
#pragma once

#include "core/state.h"

namespace kestrix {

// Untouched A-K or K-K tops in both hands over nines, partner two cards,
// seven together, the queen and jack out.
bool FindAKSevenCardSuitOppsQJ();
// The ace out; CurSeat four or more to the queen, partner three or more to
// the queen, seven or more together.
bool FindAceOutLongHonourSuit();
// Untouched; both hands three or more with the nine second and a low third;
// the ace and queen out.
bool FindAQOutSuitBothThree();
// As FindAQOutSuitBothThree with CurSeat holding exactly two, nine or
// higher second.
bool FindAQOutSuitDoubletonHere();
// The ace out and the longer hand holds the queen (or king) second over a
// ten; the declaring side's lead plan names that hand.
bool FindQueenSecondLongSuitAceOut();
// In ChosenSuit CurSeat's top sits two below partner's over a gap in
// partner's tops, or partner's second is two below its top.
bool PartnerTopOverGap(i32 partner);
// The opening suit is stopped once and short together, and ChosenSuit is
// an untouched K-J suit of partner's beside CurSeat's king or ace.
bool ChosenSuitThroughStoppedLead(i32 partner);
// Kings (or better) over nines in both hands, the queen out, fewer than two
// cards played, the suit not marked long: FinesseSuit, and the lead goes to
// partner.
bool FindKingsNineFinesseSuit();
// Untouched; the dealt hand holds the queen second under a king (not the
// ace) and partner three or more headed by the jack.
bool FindQueenSecondOverPartnerJack();
// A doubleton of two honours queen or higher opposite partner's jack
// second, in a long or solid suit of the side: the declaring side's plan.
bool FindHonourDoubletonToUnblock();
// `suit` := a seven-card suit the side was dealt the ace and king of, short
// in the dealt hand; then another such suit of six or more in the dealt
// hand, eight or more together: ChosenSuit.
bool FindLongSuitBesideShortAK(i32& suit);
// Untouched A-K-Q-x-x opposite a shorter holding, nine together, the jack
// out and no entry outside: the plan suit, noted for partner.
bool FindAKQFiveCardNineFitSuit();
// Only the ace is out (king, queen and jack accounted for), fewer than
// seven together.
bool FindAceOnlyOutShortSuit();
// Some short, little-played suit has no master on the side and only low
// cards under the jack.
bool HasWeakUnplayedShortSuit();
// The ace out, six or more together, a queen doubleton opposite the ten
// second in the longer hand: the declaring side's plan names the queen's
// hand.
bool FindQueenTenDoubletonSuit();

} // namespace kestrix
