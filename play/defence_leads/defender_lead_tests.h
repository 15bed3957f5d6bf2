// The defender's lead tests: what partner has signalled, what the opening
// lead and its follow-up showed, which suits an opponent can ruff, how many
// cards of a suit are still out and how many tricks are ready to cash. Each
// reads the state through CurSeat (the defender on lead) and CurSuit and puts
// back any cursor it moves; a finder leaves its suit in ChosenSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Signals and the opening lead ----
// CurSeat led the king, partner won with the ace and switched to the ace of
// another suit: that suit.
bool PartnerAceSwitchAfterKingLead();
// Partner dropped the queen under CurSeat's king or ace lead, CurSeat holds
// the other top honour with the jack second and has a singleton: the
// opening lead's suit.
bool PartnerQueenUnderOwnHonourLead();
bool PartnerEncouragedOpeningLd();
bool OwnSignalDiscouragedOpeningLd();
// The dummy holds the master of the opening lead's suit and the opening
// lead looked short: that suit.
bool OpeningLdShortSuitDummyMaster();
// A side suit where CurSeat's side led high then low, and the dummy cannot
// ruff it.
bool FindSuitLedHighThenLow();
bool PartnerSignalDummySequenceTest();
// For each untouched side suit headed K-Q-J-10 or Q-J-10-9 in the dummy,
// while CurSeat holds three trumps headed by the jack or better: the other
// side suits where the dummy's top card is below the queen.
i32 CountDummySequenceSuits();
bool ContinueVsDummySingletonTest();

// ---- The auction ----
// The strain letter of the opponents' call that `read` gives (OppFirstBid,
// OppSecondBid, ...); blank when they made no such call.
WideChar OppCallStrain(void (*read)(TCallRec&));

// ---- Ruffing danger and cashing ----
bool OppHasRuffedCurSuit();
bool PartnerBidSuitDeclarerShort();
bool FindSafeMasterSuitToCash();
bool CurSuitCardsOutstanding();
bool FindOppSuitPartnerCanRuff();
bool PlanOppThirdBidSuitRuff();
bool VoidMajorVsDummyStaymanSuit();
bool AceSuitWithoutOutsideEntry();
bool TrumpAceAndPartnerWeak();
i32 CountDefCashableTricks();
// The dummy holds a cashable winner in exactly one suit other than the suit
// led to this trick; CurSuit is left on the suit led.
bool DummyHasOneSideWinner();

} // namespace kestrix
