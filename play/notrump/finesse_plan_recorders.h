// Suit choosers of the declaring side that also write the plan later tricks
// read: the suit to keep leading (PlanSuits[0], PlanActiveF), the suit of a
// finesse (FinesseSuit), the seat to lead it (LeadPlan's declaring half) and
// the flags telling the following play a plan runs (PlanLeadF,
// LdToPartnerF). Finders try spades, hearts, clubs, diamonds and take the
// first suit that qualifies unless said otherwise; CurSuit and CurSeat come
// back as they were. "Out" means with the opponents: neither in the side's
// hands nor played. Four more of the family stand where they were first
// written: FindUnblockSuitNoEntry (the finesse plan when partner has no
// entry), FindKingSecondFiveCardSuit (the A-K five-card suit with an entry),
// PlanAceQueenPlayedFinesse (the ace's suit after the queen fell) and
// AceJackSuitPlan (the ace opposite the jack in a short fit).
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// In `suit`: partner's top is a winner with its second two ranks below and
// the card between out, CurSeat's top below the ten, and CurSeat's right-hand
// opponent shown out. Writes FinesseSuit (no ChosenSuit).
bool PartnerTenaceFinesseOnside(i32 suit);
// Dealt A with a second card of the ten or higher and 4+ cards, partner's
// top the ten or higher, K and Q out, partner as long as CurSeat: ChosenSuit
// and a marked lead plan from CurSeat.
bool DealtAceTenSuitKingQueenOut();
// An untouched suit where CurSeat holds A and a nine or higher second,
// partner's second the nine or higher, K and Q out, seven or more together:
// ChosenSuit, the active plan suit, the side's suit mark, a lead plan from
// CurSeat.
bool FreshAceSuitSevenFitPlan();
// The dummy's long suit is cut off (CurSeat void, no dummy master elsewhere,
// every other card of it accounted): an untouched suit CurSeat was dealt
// three of (second the nine or higher) opposite the dummy's three (second the
// nine or higher), the master out: the second card, PlanLeadF.
bool StrandedDummySuitSecondCard();
// At most one card gone; CurSeat's four or more topped by the ten or higher
// with the second the nine or lower, seven or more together, A and K out,
// exactly three cards of the nine or higher at the side's tops: ChosenSuit
// and a lead plan from CurSeat.
bool TenHighFourCardSuitAceKingOut();
// Seven or more together, CurSeat dealt at most two and still holding one,
// partner's K-J at the top, A and Q out: ChosenSuit, FinesseSuit and a lead
// to partner.
bool PartnerKingJackFinesseSuit();
// Partner's master suit plans a lead from partner (PlanPartnerMasterSuit),
// then CurSeat's A-K or A-Q suit with partner's jack on top: ChosenSuit.
// Failing, LeadPlan's declaring seat and suit are put back.
bool AceHonourSuitOverPartnerJack();
// A dealt A-K-Q six or longer with the fourth the nine or higher that
// CurSeat still holds: the active plan suit and an unmarked lead plan
// (ChosenSuit untouched).
bool PlanSolidSixCardSuit();
// An untouched seven-card fit with both second cards the seven or lower,
// the dealt ace (three or fewer) opposite partner's queen, or the dealt queen
// opposite partner's ace (three or fewer): ChosenSuit, PlanLeadF and a marked
// lead plan from the hand holding the queen.
bool AceQueenSevenFitPlan();
// Partner's K on top of four or more, CurSeat's doubleton with the ten,
// at most one card gone, A and Q out, and the right-hand opponent's first
// card there a discouraging spot: ChosenSuit, PlanLeadF.
bool PartnerKingSuitAfterRhoSignal();
// An untouched suit: partner's A-K-J-x (x the eight or higher) exactly,
// CurSeat's doubleton topped by the eight or higher, Q and T out:
// ChosenSuit, PlanLeadF and a lead plan from CurSeat.
bool PartnerAceKingJackFinesse();
// Every untouched suit with CurSeat's Q-or-better and a nine or higher
// second (three or more) opposite partner's five or more (second the queen or
// higher, third the nine or higher), the jack out and CurSeat holding a
// master elsewhere: ChosenSuit and the active plan suit; the last such suit
// is the one left.
bool TwoHonourFiveCardSuitPlan();
// An untouched suit of nine together: CurSeat's six headed by the queen or
// higher with the seven fifth opposite partner's three (second the queen or
// higher), the jack out, ten and nine accounted, an entry outside: the
// fifth card, the plan suit active, PlanLeadF.
bool LeadFifthFromSixCardSuit();
// CurSuit: partner's A-K-Q five or longer whose fourth card lies between
// CurSeat's top and fourth cards, the jack out: notes CurSeat and CurSuit in
// SeatSuitMemo for the unblock.
bool PartnerAceKingQueenLongUnblock();
// Partner's ace on top of three or more (third the nine or higher), CurSeat's
// top the nine or higher, K and Q out, seven or more together, partner
// longer: ChosenSuit, the active plan suit and the lead plan's suit.
bool PartnerAceSuitKingQueenOutPlan();

} // namespace kestrix
