// Small tests, finders and sub-chains the development-suit rules of the
// declaring side's notrump leads use. Each finder restores CurSuit unless it
// says otherwise.
#pragma once

#include "core/state.h"
// The cash beside a split-honour suit and the finders by the side's
// honour pattern that the development-suit rules read.
#include "play/notrump/cash_master_beside_honour_suit.h"
#include "play/notrump/nt_declarer_suit_finders.h"
#include "play/predicates/honour_pattern_finders.h"

namespace kestrix {

// The suit of the last lead is the opening-lead suit; ChosenSuit := CurSuit then.
bool CurSuitIsOpeningLdSuit();
// Dummy's long suit at the start of play: ace out, six cards between the
// hands, CurSeat five or more topped by the king with the nine fourth,
// partner's top above the nine and a partner winner elsewhere; ChosenSuit := it.
bool DummyLongSuitAceOutEntry();
// The side's marked long suit with two top honours dealt, and dummy's other
// long suit of five or more with nine or more between the hands.
bool DummyLongSuitBesideSideLong();
// Every suit is void for CurSeat or leads to a winner of partner's.
bool EverySuitLeadsToPartner();
// A-x-x dealt here facing partner's Q-x-x, fewer than four cards gone; ChosenSuit := it.
bool FindAceThirdOppQueenThird();
// A suit of nine or more for the side with two top honours dealt; ChosenSuit := it.
bool FindNineCardSuitWithTops();
// Partner's A-x or longer, CurSeat four or more with the ten third, the
// king out and six cards between the hands (not LongFitSuit); ChosenSuit := it.
bool FindPartnerAceTenThirdSuit();
// Partner holds no ace: the first suit headed by partner's king where
// CurSeat's top card is not the ace; ChosenSuit := it.
bool FindPartnerKingSuitNoAces();
// NTLdSuitNote is marked long for the side and held here, the left-hand
// opponent has shown out of it and the right-hand one not. Leaves CurSuit on it.
bool NTLdSuitNoteOneOppOut();
// One of the side's suits marked long with CurSeat as their long seat, when
// every suit CurSeat holds is such a suit; 0 when the holding does not qualify.
i32 PickLongSuitBySeatMarks();
// The side's marked long suit with two top honours dealt, fewer than four
// cards gone: the plan in it, top card when CurSeat's honour is short.
void RunSideLongSuitRules(bool& Done);
// The lead chain for the development suit and the side's long suits.
void DevSuitLeadRules(bool& Done);

} // namespace kestrix
