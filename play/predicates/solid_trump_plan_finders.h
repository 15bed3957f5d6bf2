// Finders for the declaring side's plans when its trumps are long: a long
// ace suit of partner's to establish, the top trumps all in or out with a
// gap, two solid side suits besides the chosen one, and a king-ten toward
// partner's jack. Each leaves CurSuit as it found it.
#pragma once

namespace kestrix {

// The first untouched side suit headed by partner's ace with five or more
// cards, the leader short below the queen there; ChosenSuit and the plan.
bool PlanEstablishPartnerAceSuit();
// Ace to ten of trumps all with the side or played, a two-rank gap under one
// hand's top trump, the leader dealt four trumps and fewer than ten between
// the hands.
bool TopTrumpsAccountedWithGap();
// Exactly two other long, solid side suits, and a side suit whose jack and
// ten are in, with equal lengths and one card missing between the leader's top two.
bool TwoSolidSuitsBesideChosen();
// A side suit with the leader's K-10 and partner's J-x-8, the queen out:
// partner leads it (LeadPlan and LdToPartnerF); ChosenSuit untouched.
bool PlanKingTenToPartnerJack();

} // namespace kestrix
