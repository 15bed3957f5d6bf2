// Suit finders of the declaring side by a fixed honour pattern; most of
// them, when they find their suit, record the plan later tricks follow
// (the plan suit, the lead plan, the finesse suit). Suits are tried spades,
// hearts, clubs, diamonds; CurSuit comes back as it was.
#pragma once

namespace kestrix {

// CurSuit: CurSeat's A-K doubleton opposite partner's longer queen in the
// side's long suit, partner with exactly one entry: PlanSuits[0] := CurSuit,
// ChosenSuit left at partner's entry.
bool AKDoubletonOverPartnerQueen();
// ChosenSuit: a tenace of CurSeat's (its top two cards a card apart, the
// card between out) that leading would give away while one more trick
// beats the contract.
bool TenaceAtRiskInChosenSuit();
// The declaring lead plan's suit, seven or more together, with only one of
// the ace and king out and three cards of the nine or higher at the top:
// ChosenSuit.
bool FindPlanSuitOneTopOut();
// A fit of seven or more missing the ace and king, with four cards of the
// nine or higher at the top: ChosenSuit and the lead plan from CurSeat.
bool FindLongSuitAKOut();
// CurSeat's doubleton of the ten or better over partner's longer holding,
// four cards gone, partner reachable: ChosenSuit and the active plan suit.
bool FindDoubletonOverPartnerLength();
// Partner's K-x five or longer under CurSeat's dealt 10 doubleton, the
// suit untouched and not the side's long suit: ChosenSuit, the plan suit
// and a lead plan from partner.
bool FindPartnerKingFiveSuit();
// The side's long suit with the queen out, CurSeat's bare honour doubleton
// and partner's top honour, partner holding a winner elsewhere:
// ChosenSuit, FinesseSuit and a lead plan from partner.
bool FindFinesseForQueen();

} // namespace kestrix
