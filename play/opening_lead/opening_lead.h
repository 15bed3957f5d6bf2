// The computer's opening lead against suit and notrump contracts and slams,
// by partner's bidding and honour sequences.
#pragma once

namespace kestrix {

void OpeningLdSlamDouble(bool& Done);
void OpeningLdSlamSuit(bool& Done);
void OpeningLdSlamNT(bool& Done);
void OpeningLdVsNT(bool& Done);
void OpeningLdNTGeneral(bool& Done);
// The notrump cascade's sequence, long-suit and major rules on their own;
// the cascade asks them once its last rules are in place.
void OpeningLdNTSequenceRules(bool& Done);
void OpeningLdVsSuit(bool& Done);
void OpeningLdPartnerNotBid(bool& Done);
void LeadFirstAce(bool& Done);
void LeadTopOfSequence(bool& Done);
// The short suit to lead (CurSuit and ChosenCardIdx); false when none.
bool ShortSuitLeadChoice();

} // namespace kestrix
