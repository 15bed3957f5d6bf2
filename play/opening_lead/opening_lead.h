// The computer's opening lead against suit and notrump contracts and slams,
// by partner's bidding and honour sequences.
#pragma once

namespace kestrix {

void OpeningLdVsDoubledSlam(bool& Done);
void OpeningLdSlamSuit(bool& Done);
void OpeningLdSlamNT(bool& Done);
void OpeningLdVsNT(bool& Done);
void OpeningLdNTGeneral(bool& Done);
// The notrump cascade's later rule groups on their own, as the cascade
// runs them after its start: the sequences, the long suit and the majors;
// then the short majors, small cards and last adjustments.
void OpeningLdNTSequenceRules(bool& Done);
void OpeningLdNTLastRules(bool& Done);
void OpeningLdVsSuit(bool& Done);
void OpeningLdPartnerNotBid(bool& Done);
void LeadFirstAce(bool& Done);
void LeadTopOfLongSequence(bool& Done);
// The shortest suit beside partner's that the leader holds: CurSuit and
// ChosenCardIdx (its lowest card); false when none.
bool ShortestOtherSuitLowLead();

} // namespace kestrix
