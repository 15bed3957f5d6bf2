// What the rules of the computer's leads in notrump contracts offer the
// other rule families and the dispatchers: the entries they call and the
// tests and notes they share.
#pragma once

#include "core/state.h"
// Services the declaring side's lead chains call as well.
#include "play/notrump/trump_and_cash_services.h"
#include "play/notrump/last_resort_honour_finders.h"
#include "play/notrump/partner_plan_services.h"
// The declaring side's small lead routines and plan recorders.
#include "play/notrump/declarer_plan_recorders.h"
#include "play/notrump/declarer_small_leads.h"

namespace kestrix {

// The declaring side's ruffing and trump-control leads in suit contracts,
// for a kept plan among others: decides through the card choosers or the
// later lead rules, or returns with Done false (ChosenSuit is then trumps
// unless a test named another suit).
void DummyRevRules(bool& Done);

// The computer's lead at tricks 2 to 12 of a notrump contract.
void NTLeadDispatch(bool& Decided);

// The leader's second five-card suit as dealt: low or top toward partner's
// winner there, or low or top when the suit is the side's long suit and the
// leader, void in the plan suit partner holds, keeps a trump; then, while
// nothing is decided, a singleton that is the only way to partner, a low
// card toward partner's singleton winner, and a long fit headed by the
// side's ace made the plan. Each lead sets ChosenSuit, ChosenCardIdx and
// Done. CurSuit restored.
void SecondFiveCardSuitRules(bool& Done);

// The declaring side's last leads in a suit contract, tried when the
// last-resort chain has chosen nothing. When Done comes back set,
// ChosenSuit and ChosenCardIdx name the card. CurSuit as on entry.
void LastResortLeadExtraRules(bool& Done);

// The first side suit of seven or more together (dummy at the start of play
// and the dealt hand), both hands three or more headed by the jack or higher,
// the ace and king both with the opponents: ChosenSuit.
bool FindLongSuitMissingAK();

// The declaring side's safety plays (notrump and suit contracts), with
// CurSeat on lead: a suit whose holding between the two hands calls for a
// set way of starting it. Sets ChosenSuit, ChosenCardIdx and Done when a
// rule fires, and may record SafePlayPlan, PlanSuits[0], FinesseSuit and
// LeadPlan. Partner carries a low-lead plan on through
// SafePlayLowToPartner (play/predicates/partner_run_suit.h) and dummy's
// third-hand card follows it through SafePlayPlanCard
// (play/predicates/notrump_services.h).
void SafePlayRules(bool& Done);

// Rules and tests still to be built, each an empty function in its own
// file until then: the chain decides nothing, the tests say no or find no
// suit.
// The first suit marked among the side's four-honour suits, 0 for none.
i32 FirstSolidMidFitSuit();
// Partner's last side singleton is a sure winner in a suit CurSeat is void in (ChosenSuit).
bool PartnerStrandedSingletonWinner();
// With CurSeat's top trump over both opponents', the first side suit with
// eight or more cards played, marked long for the side and dealt three of
// its ace, king and queen, in which CurSeat holds the master, partner is
// void and no opponent has shown out: ChosenSuit := it, true.
bool FindMasterLongSuitPartnerVoid();
// The declaring side's lead once a suit is in ChosenSuit: its top or lowest
// card, a plan that starts another suit, or a hand-over to another rule
// chain; a few rules end with no lead at all (Done left clear).
void ChosenSuitLeadCardRules(bool& Done);
// The declaring side's play of its notrump long suit (LongSuitNT): cash or
// unblock it, cross to partner, set it up, or lead another suit first; a few
// endings leave no decision (Done clear, CurSuit possibly the last trick's
// suit).
void NTLongSuitRules(bool& Done);

// The declaring side's second notrump lead cascade: the plan suit's master,
// the winner memo's suit and the revision of the extra rules' choice, then
// the lead-plan, planned-suit and closing rules. StopF and SkipF are only
// handed to the extra rules; the cascade ends when either comes back set.
void FurtherOffNTLeadRules(bool& Done, bool& StopF, bool& SkipF);

// The declaring side's notrump lead cascades.
// The first cascade: opening rules, main block, closing rules.
void NTInit2Rules(bool& Done);
// The extra rules of the declaring side, with their stop and skip hand-overs.
void OffNTExtraRules(bool& Done, bool& StopF, bool& SkipF);
// The further card rules of the declaring side (notrump and suit contracts).
void FurtherOffNTCdRules(bool& Done);
// Keeps, drops or starts the declaring side's suit plan; true when it set
// the side's plan suit without choosing a card.
bool NTPlanSuitRules(bool& Done);

// The first suit where CurSeat holds the bare ace, exactly four cards have
// gone with the king the highest and the jack or higher the second, and
// partner holds two cards headed by the jack or higher: ChosenSuit := it.
bool FindSingletonAceToUnblock();
// Two suits marked long for the side, one missing the king and the other
// the queen (either way round), with the preferred of them in ChosenSuit;
// otherwise ChosenSuit is put back and the answer is false.
bool MarkedSuitHonourPairOut();
// The declaring side's notrump lead when its long suit lacks the ace, below
// the six level.
void LongSuitMissingAceRules(bool& Done);
// The declaring side's notrump long suit (LongSuitNT) against the
// opponents' defence: top card, duck, low to partner's entry, or the later
// lead rules. CurSuit ends on the suit of the last trick when nothing is
// decided.
void OppsNTDefenceRules(bool& Done);

// Picks the card the declaring side leads in a suit already in ChosenSuit:
// the top, the lowest, the third card, or a switch to a suit to unblock.
// Sets Done when it chooses a card.
void NTChosenSuitCdRules(bool& Done);
// The first suit (spades, hearts, clubs, diamonds) headed by partner's ace:
// ChosenSuit := it; ChosenSuit := 0 and false when partner holds no ace.
bool FindPartnerAceSuit();

} // namespace kestrix
