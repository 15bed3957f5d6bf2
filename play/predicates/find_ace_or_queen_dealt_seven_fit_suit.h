// A seven-card fit split ace-queen between the hands.
#pragma once

namespace kestrix {

// The first untouched suit, seven cards together, where CurSeat was dealt
// the ace (at most three cards, partner's top the queen) or the queen
// (partner's top the ace, at most three cards), both second cards below the
// eight: ChosenSuit := it, PlanLeadF set and LeadPlan := (partner when
// CurSeat was dealt the ace with two small cards, else CurSeat; the suit;
// marked). CurSuit restored.
bool FindAceOrQueenDealtSevenFitSuit();

} // namespace kestrix
