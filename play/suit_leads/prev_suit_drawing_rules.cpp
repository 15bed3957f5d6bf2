// The leads from the previous trick's suit, second rules: the suit
// continued under partner's single card or toward partner's honours, the
// trump finesse over the right-hand opponent, the block that draws trumps
// or cashes the side's long suit and its hand-overs to the ruffing plans,
// and the trumps led toward partner's winners. With nothing of these,
// CurSuit goes to the side's longest long suit.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_chains/entries.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/opps_one_card_partner_void.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/prev_suit_lead_frame.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = const TPrevSuitFacts;

bool SideLacksTrumpAKQ()
{
    bool found = false;
    return !SideHoldsAKQ(false, found);
}

bool UnderPartnersSingleCard(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || (s == f.Trumps && f.TrumpsKnown) || !HeHoldsExactly(s, 1)) return false;
    if (Mine(s, 1) != His(s, 1) + 1 || !(f.MoreTrumps || !OppsHoldTopTrump())) return false;
    return LowOrTopInCurSuit(Done);
}

bool TowardPartnersAceKingSuit(bool& Done, F&)
{
    const i32 s = CurSuit;
    if (!Prefs.Advanced || !IsSuit(s) || TrickMargin <= 0 || !OppsHoldTopTrump()) return false;
    if (!HeHolds(s, 1) || !HasMasterCard() || Mine(s, 1) != His(s, 1) + 2 || FindPartnerHonourSuit() == 0) return false;
    LeadToPartnerAceKingSuit(Done);
    return true;
}

// The touching-tops finder leaves CurSuit on the suit it found; the rule
// goes on with that suit.
bool StrongSuitToPartnersWinner(bool& Done, F& f)
{
    if (!IsSuit(CurSuit) || !f.TrumpsKnown || !FindTouchingTopsSuit()) return false;
    if (CurSuit == f.Trumps || CurSuit != f.StrongSuit || !FindLeadToPartnerWinner()) return false;
    return DecideLowestCard(Done);
}

bool TrumpFinesseOverRho(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || f.TrumpsKnown || PlayedCountOf(t) != 8 || PlayedRankOf(t, 2) != kQueen || SolidTrumps) return false;
    if (WinnerMemo.Suit != 0 || !SideLacksTrumpAKQ() || OneMoreTrickDefeats()) return false;
    if (His(t, 1) < kKing || His(t, 2) != kNine || Mine(t, 1) >= kNine || !RhoOutOfSuit()) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    FinesseSuit = t;
    return true;
}

// The drawing block's first line: eight trumps headed by the dealt K-x
// opposite partner's J-x, the top trumps gone, in a game below six.
bool GameTrumpsKingOverPartnersJack(F& f)
{
    const i32 t = f.Trumps;
    if (!Prefs.Advanced || Level() > '5' || !IsGameReached() || f.PrevWinSuit != t) return false;
    if (CardsPlayedByCurSeat() > 3 || SideTrumpLen != 8 || !IsTrumpSideLongSuit() || SolidTrumps) return false;
    if (!SideDealtTopHonours(t, true) || Mine(t, 1) < kKing || BidHand[t][2].Rank != kKing) return false;
    if (His(t, 1) != kJack || HeHolds(t, 3) || f.StrongSuit == f.PrevWinSuit || f.StrongSuit == t) return false;
    if (PlayedRankOf(t, 1) < kKing || PlayedCountOf(t) < 4 || OppOutOfSuitOf(t) || LongestSideLongSuit(true) <= 0) return false;
    return ChooseLowOrTopCd() != 0;
}

// After the long suit's cash, when it decided.
bool ToPartnersWinnerLongSuitGone(bool& Done, F&)
{
    if (!Done || PlayedCountChecked(ChosenSuit) < 8 || !FindTouchingTopsSuit()) return false;
    if (!FindLeadToPartnerWinner() && !LdForPartnerRuff()) return false;
    return DecideLowestCard(Done);
}

bool RuffingPlanThroughOnlyEntry(bool& Done, F& f)
{
    if (!Done || ChosenSuit == f.Trumps || !FindOnlyEntryToPartnerWinners()) return false;
    RuffPlanF = true;
    Done = false;
    MidLeadRules(Done, Done);
    if (!Done) CashSideLongSuitRules(Done);
    return true;
}

bool RuffingPlanOppsOneCard(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!Done || CardsPlayedByCurSeat() < 6 || !IHold(t, 1) || OppsHoldTopTrump() || ChosenSuit == t) return false;
    if (!OppsOneCardPartnerVoidInChosen()) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanSuits[0] = t;
    Done = false;
    LeadRulesC(Done);
    return true;
}

// The card of the trump rule below replaces the cash; the lead stays decided.
bool LowTrumpTowardPartnersLength(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!Done || CurSuit != t || !SolidTrumps || Level() > '5' || SideTrumpLen < 8 || !HeHolds(t, 5)) return false;
    if (!IHold(t, 1) || Mine(t, 1) > kTen || PlayedCountOf(t) != 4 || ChooseLowOrTopCd() == 0) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    return true;
}

// A part score with short solid trumps and the opponents' agreed suit the
// short weak suit: that suit becomes the plan and a trump is led first, the
// lowest when partner's top trump beats both opponents'.
bool TrumpFirstForWeakSuitPlan(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || !BelowSlamContract() || !IsGameReached() || SideTrumpLen >= 8 || !SolidTrumps) return false;
    const i32 played = PlayedCountOf(t);
    if (played < 4 || played > 5 || OppOutOfSuitOf(t) || CardsPlayedByCurSeat() >= 5 || !IHold(t, 1)) return false;
    if (OppsHoldTopTrump() || ChosenSuit == t) return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b') return false;
    const i32 weak = ShortWeakSuit;
    if (!IsSuit(weak) || LetterToSuit(agreed) != weak || PlayedCountOf(weak) >= 8) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    PlanActiveF = true;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = HoldsTopTrump(true) ? BidSeatTrumpLen() : 1;
    // The counted length may run past the trumps CurSeat still holds: the
    // lowest trump it holds is led then.
    if (!IHold(t, ChosenCardIdx)) ChosenCardIdx = OwnHeld(t);
    return true;
}

// A game with the short weak suit untouched and nothing to cash beside
// the long suit: the block leaves the lead open.
bool WeakSuitUntouchedInGame(bool Done, F& f)
{
    const i32 t = f.Trumps, weak = ShortWeakSuit;
    if (Done || CardsPlayedByCurSeat() > 2 || Level() > '5' || !IsGameReached() || SideTrumpLen > 7 || !SolidTrumps) return false;
    if (PlayedCountOf(t) != 4 || OppOutOfSuitOf(t) || !IsSuit(weak) || PlayedCountOf(weak) != 0) return false;
    return !HeHolds(weak, 2) && FindSuitToCash(ChosenSuit) == 0;
}

bool PlanTrumpsForBidLongSuit(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || !SolidTrumps) return false;
    const i32 l = LongestSuit();
    if (!IsSuit(l) || LongestSuitLen() < 6 || l == t || HeHolds(l, 3) || His(l, 2) < kQueen || Mine(l, 1) < kQueen) return false;
    Done = false;
    CurSuit = t;
    PlanHoldF = true;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// The block that draws trumps or cashes the side's long suit.
bool DrawingBlock(bool& Done, F& f)
{
    if (!f.TrumpsLed() || f.TrumpsKnown || !SideLacksTrumpAKQ() || OneMoreTrickDefeats()) return false;
    if (LongestSideLongSuit(true) == 0) return false;
    if (Level() <= '3' && PlanSuits[0] == f.Trumps && PlanActiveF) return false;
    if (GameTrumpsKingOverPartnersJack(f)) {
        Done = true;
        return true;
    }
    CashSideLongSuitRules(Done);
    ChosenSuit = LongestSideLongSuit(true);
    static constexpr RuleFn<F> kAfterCash[] = {ToPartnersWinnerLongSuitGone, RuffingPlanThroughOnlyEntry,
                                               RuffingPlanOppsOneCard, LowTrumpTowardPartnersLength,
                                               TrumpFirstForWeakSuitPlan};
    if (FirstThatFires(kAfterCash, Done, f)) return true;
    if (WeakSuitUntouchedInGame(Done, f)) return true;
    if (!Done && CardsPlayedByCurSeat() < 6 && DecideLowestCard(Done)) return true;
    if (PlanTrumpsForBidLongSuit(Done, f)) return true;
    CurSuit = LongestSideLongSuit(false);
    return true;
}

bool MasterTrumpWithPartnersWinners(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || f.TrumpsKnown || !IHold(t, 2) || !HeHolds(t, 2) || !HasMasterCard()) return false;
    if (!PartnerTopTrumpIsWinner() || OppOutOfSuitOf(t) || !SideLacksTrumpAKQ() || OneMoreTrickDefeats()) return false;
    if (!PartnerWinsVoidSuitAndAnother() || !OppsHoldTrumpCount(3) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool TrumpTowardPartnersWinner(bool& Done, F& f)
{
    if (!f.TrumpsLed() || f.TrumpsKnown || !SideLacksTrumpAKQ() || OneMoreTrickDefeats() || !FindTouchingTopsSuit()) return false;
    if (!FindLeadToPartnerWinner() && !LdForPartnerRuff()) return false;
    return DecideLowestCard(Done);
}

} // namespace

void PrevSuitDrawingRules(bool& Done, const TPrevSuitFacts& f)
{
    if (Done) return;
    static constexpr RuleFn<F> kRules[] = {UnderPartnersSingleCard, TowardPartnersAceKingSuit, StrongSuitToPartnersWinner,
                                           TrumpFinesseOverRho,     DrawingBlock,              MasterTrumpWithPartnersWinners,
                                           TrumpTowardPartnersWinner};
    if (!FirstThatFires(kRules, Done, f)) CurSuit = LongestSideLongSuit(false);
}

} // namespace kestrix
