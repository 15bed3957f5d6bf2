// What the rules of drawing trumps and the lead rules for suit contracts
// offer the other rule families and the dispatchers: the entries they call
// and the tests and notes they share.
#pragma once

#include "core/play_state.h"  // PlanSuits
#include "core/state.h"
// Services the declaring side's lead chains call as well.
#include "play/suit_leads/declarer_lead_services.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/partner_king_aq_out.h"
#include "play/suit_leads/partner_trump_services.h"
#include "play/suit_leads/side_suit_lead_finders.h"
#include "play/suit_leads/trump_leads.h"
#include "play/suit_leads/singleton_ruff_rules.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/mid_play_small_finders.h"
#include "play/predicates/all_honours_ours_or_played.h"
#include "play/predicates/suit_contract_lead_services.h"
// The trump-drawing chain, which these chains and their callers hand the
// lead to.
#include "play/draw_trumps/entries.h"

namespace kestrix {

// Clears the declaring half of LeadPlan (1), the defenders' half (2) or
// both (5).
void ClearPlanRec(i32 which);

// CurSeat holds a singleton of the first shared side suit without a master;
// dummy's long suit is K-x or A-x (or the bare honour) opposite five or more
// headed by the king or ace with the jack or better second, and another
// side suit was dealt A-K-Q between the hands, three cards to CurSeat,
// partner's second the queen or better, six together. Then the long suit
// becomes ChosenSuit and the plan (the plan held no more), and with two
// cards of it CurSeat is to lead it. CurSuit restored.
bool PlanDummyLongSuitEntry();

// CurSeat holds a singleton of the first shared side suit without a
// master, and partner has an entry (ChosenSuit) whose top two cards are
// winners. CurSuit restored.
bool SingletonLackingMasterPartnerEntry();

// The side's longest marked suit, where the opponents still hold the card
// of `rank`, partner's top card is the jack or better and CurSeat's top is
// above it: ChosenSuit := that suit. CurSuit restored.
bool LongestMarkedSuitOppsHoldRank(i32 rank);

// With the opponents out of trumps, or down to one, CurSeat's last side
// singleton where partner is void (ChosenSuit) is not the master. CurSuit
// restored.
bool LosingSingletonPartnerVoid();

// CurSeat's first card of CurSuit, from the top, below the ten and below
// partner's top card there: ChosenCardIdx := its slot. ChosenSuit is left.
bool LowCardUnderPartnerTop();

// After a trump lead: a suit with touching tops and under five cards
// together, and a seven-card suit of K-8 and more opposite three to the
// ten with the queen and jack out (ChosenSuit), which becomes the plan
// with trumps led on by CurSeat. CurSuit restored on no.
bool PlanSuitAfterTrumpLead();

// The side's long fit suit is ChosenSuit and its long suit with the ace
// out, and in each other suit the side holds the master or, in a side
// suit, one hand is void there with trumps: ChosenSuit := LongFitSuit.
// CurSuit restored.
bool LongFitMissingAceOthersSafe();

// CurSeat's Q-x-10 of ChosenSuit after the ace or king has gone and the
// other of the two is still out.
bool ChosenQueenTenAfterHonours();

// The first fresh side suit dealt A-K to the side where CurSeat holds a
// singleton, passed over when it is CurSeat's only other singleton as well:
// ChosenSuit. CurSuit restored.
bool FindSingletonInAKSuit();

// In the hand with two side singletons (CurSeat's, else partner's): one of
// them below the jack under the other hand's top below the king, while the
// other hand holds the ace over a card below the king in exactly one of the
// two suits: ChosenSuit := that suit. CurSeat and CurSuit restored.
bool FindSingletonOppositeAce();

// CurSuit holds the suit to lead. With `done` set, ChosenSuit and
// ChosenCardIdx name the card; `done` stays false only when CurSeat holds
// no card of the suit.
void LeadCdInSuitRules(bool& done);
// When CurSeat holds CurSuit and partner has not shown out of it, the
// card to lead there (LeadCdInSuitRules); otherwise nothing.
void CurSuitLeadRules(bool& Done);

// True exactly when it chose the card (Done set).
bool LongAKSuitLeadRule(bool& Done);

// The early suit-lead rules; their three out-flags tell the lead dispatcher
// where to go on.
void EarlySuitLeadRules(bool& Decided, bool& SkipToClosing, bool& OwnPlanResume, bool& SkipLongFitResume);

// The later-trick lead cascade shared by all seats, and the declaring
// side's trump-lead rules: ChosenSuit, ChosenCardIdx and Done when a rule
// fires.
void LaterLeadRules(bool& Done);

// The declaring side's trump leads.
void TrumpLeadRules(bool& Done);

// The first suit where partner's top card lies just below CurSeat's second
// card, or CurSeat holds the ace: true with CurSuit left on that suit.
bool FindTouchingTopsSuit();

// The later suit-contract lead chains and their tests, each an empty
// function in its own file until its rules are built: the chains decide
// nothing, the tests say no or find no suit.
// The mid-play lead cascade; ToOwnPlan sends the lead dispatcher to its own-plan block.
void MidLeadRules(bool& Done, bool& ToOwnPlan);
// Whether the side can ruff in both hands, the two side suits but CurSuit (ChosenSuit with useChosen) safe.
bool CrossruffPlan(bool useChosen);
// The trump tricks of the hand whose length counts, less one with the top
// trump out, and the side's top winners make the contract. CurSuit restored.
bool TrumpAndTopTricksMakeContract();
// The side's top winners outside trumps as the trick-count test counts them.
// CurSuit restored.
i32 CountSideTopWinners();
// Fewer than three suits where both hands are short, or both long with a king on top.
bool FewShortOrKingSuits();
// A side suit of CurSeat's A-K, the queen out, partner short with trumps: ChosenSuit.
bool FindAKSuitPartnerShortWithTrumps();
// A side suit of the leader's A-x opposite partner's Q-J-x: ChosenSuit.
bool FindAxOppositeQJx();
// A side suit of the leader's jack under partner's king, the queen out, to
// finesse: ChosenSuit and FinesseSuit.
bool FindJackFinesseUnderPartnerKing();
// The first suit of the side's A-K-Q-J carrying the start-of-play mark: ChosenSuit.
bool FindMarkedTopFourSuit();
// A second side singleton of CurSeat (of partner with usePartner), 0 for none.
i32 SecondSingletonSuit(bool usePartner);
// The declaring side's middle and late leads: cash side winners or draw
// trumps first, a suit for partner to ruff, a trump from the short hand, a
// finesse toward partner.
void CashAndRuffLeadRules(bool& Done);
// The common last step of the declaring side's chains: the lead in CurSuit or a better suit.
void MoreExtraLdRules(bool& Done);
// The leads around the suit the side bid with an honour.
void BidSuitLeadRules(bool& Done);
// The leads in the side's strong side suit and the later-play rules after it.
void StrongSuitLeadRules(bool& Done);
// The leads in the suit of partner's singleton.
void PartnerSingletonLeadRules(bool& Done);
// The top or a low card in ChosenSuit by the honours of both hands.
void ChosenSuitHonourLeadRules(bool& Done);
// The leads at tricks 2 and 3 with nine or more trumps and a short weak suit.
void EarlyNineTrumpLeadRules(bool& Done);
// The trump leads while the opponents hold trumps and the long fit suit is left alone.
void OutstandingTrumpsLeadRules(bool& Done);
// Which trump the declaring side leads, top or low, by the two hands' trump
// lengths and the lead plan. Clears Done on entry; CurSuit is left on trumps
// (on partner's first void suit when CurSeat holds no trump).
void ChooseTrumpLeadCard(bool& Done);
// Early: a low lead toward partner's entry that starts a ruffing plan in
// trumps, a strong suit or a singleton; later the singleton, the plan suit,
// partner's entry and high cards.
void SingletonRuffLeadRules(bool& Done);
// CurSuit when CurSeat holds the king or better there with a second card
// (not trumps), else the first suit but LongFitSuit and trumps where it
// holds the ace and a second card: ChosenSuit.
bool FindStrongSuitToLead();
// The first side suit whose ace the opponents hold, where CurSeat holds
// cards and partner at most one, marked long for the side, no opponent out
// of it (or the trumps all accounted for): ChosenSuit. CurSuit restored.
bool FindLongMarkSuitPartnerShort();
// A trump lead that keeps the plan (CurSuit left on trumps); true when it chose.
bool LeadTrumpForPlanKeep();
// The leads around the side's long fit suit.
void LongFitSuitRules(bool& Done);
// The trump-plan leads of tricks 2 to 6 and their slam group.
void TrumpPlanLeadRules(bool& Done);
// Continues, drops or replaces the suit the declaring side's plan names.
void DeclPlanSuitRules(bool& Done);
// Late set-up and ruffing leads.
void SetUpOrRuffLeadRules(bool& Done);
// The leads from the suit that won the previous trick.
void PrevSuitLeadRules(bool& Done);
// CurSeat's ace in a suit partner is void in, led with the caller's CurSuit
// recorded as the plan suit.
void CashAcePartnerVoid(bool& Done);
// The opponents hold exactly two trumps and the side the master trump.
bool OppsTwoTrumpsSideMaster();
// The dummy's leads in the Advanced setting while the opponents hold trumps
// and the long fit suit is passed, around partner's void suit and the
// dummy's singletons.
void DummyVoidSuitLeadRules(bool& Done);
// The first side suit CurSeat holds other than ChosenSuit (with notChosen)
// or CurSuit: ChosenSuit.
bool FindOtherHeldSideSuit(bool notChosen);

// Leading again in Suit from the leader's card just below Rank, the ace, or
// holding back where the other side would ruff; Flag picks the rule set.
void ContinueSuitRules(bool Flag, i32 Suit, i32 Rank, bool& Decided);

// The first suit the leader holds that both opponents have shown out of:
// cash it, lead its top, lead trumps late, or continue to partner's winner.
void OppsVoidSuitRules(bool& Decided);

// A defender continuing CurSuit: the top card through the dummy, the count
// card, the top card after partner's king and the ace, a long suit the
// dummy is void in, else the lowest card.
void ContinueSuitSignalRules(bool& Done);
// ContinueSuitSignalRules, while CurSeat holds CurSuit and partner has not
// shown out of it.
void ContinueSuitSignalIfHeld(bool& Done);
// In the suit led (CurSuit), the card that asks for the honour suit to
// lead: the signal card when it is the higher of the two other side suits,
// the lowest card when the lower. Decides nothing in notrump.
void SignalSuitByStrainRule(bool& Done);
// With no strictly longest suit in the dummy's counted hand and no two
// five-card suits there, a trump (CurSuit left on trumps): the master, else
// the low or top trump unless the top is the king with at most one more.
bool LeadTrumpNoLongSuit();
// CurSeat's king or ace won the last trick third in hand over a lead of
// the queen or better outside the dummy's long suit, which the dummy bid,
// the opponents bid first and is not the strain; CurSeat holds at most
// two cards of it.
bool HonourWonOverOppSuitTest();

} // namespace kestrix
