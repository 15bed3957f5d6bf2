// The first rules of every second-hand card: the second card at the first
// trick of a notrump play, and for the declaring side the rules that
// follow when partner, fourth to play, holds a singleton winner of the
// suit led.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/trick_one_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

// Trick one in notrump: the second card proposed as the winner of a long
// fit when the opponents' defence to notrump showed the suit. True when
// the conditions hold, whatever the length (the declaring side's rules are
// then skipped).
bool NotrumpFirstTrickSecondCard(const F& f)
{
    if (f.PlayedByMe != 0 || CurrentTrick[2].Rank != 0 || SuitContract) return false;
    if (OwnRank(f.LedSuit, 2) <= WinningCard.Rank || !HasMasterInOtherSideSuit(false, false)) return false;
    if (!FindPartnerEntry(false) || !OppNTDefenceShowedSuit()) return false;
    if (CombinedSuitLen() >= 5) {
        CurCardIdx = 2;
        SetWinningCard();
    }
    return true;
}

// Partner, fourth to play, holds a singleton winner of the suit led.
bool PartnerHasSingletonWinner(const F& f)
{
    if (BidSeatIsDefender() || FactsPartnerRank(f, f.LedSuit, 1) <= WinningCard.Rank || HoldsAtLeast(f.Partner, f.LedSuit, 2))
        return false;
    return PartnerTopIsWinner(false) && !ChooseCashingSuit(false);
}

bool FollowWithPlanForLedSuit(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || HasMasterInOtherSideSuit(false, false) || !HasTwoTopWinners()) return false;
    if (!(f.TrumpsCounted || !SuitContract || PlayedRankOf(f.LedSuit, 2) == 0)) return false;
    if (CombinedSuitLen() >= 6 || PartnerTenaceUnderAceOut()) return false;
    if (SuitContract && HoldsAtLeast(CurSeat, f.LedSuit, 2) && HoldsAtLeast(f.Partner, f.Trump, 2) &&
        OwnRank(f.Trump, 1) >= kQueen && FactsPartnerRank(f, f.Trump, 1) >= kQueen && SideTrumpLen >= 11)
        return false;
    if (!SuitContract && SideDealtTopHonours(CurSuit, false) && FactsPartnerRank(f, f.LedSuit, 1) >= kQueen) return false;
    FollowCardRules(D);
    // The plan is for the suit led, whatever suit the card came from.
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    if (SuitContract) PlanHoldF = false;
    return true;
}

bool FollowWithTrumpRuffPlan(bool& D, F& f)
{
    if (!SuitContract || ContractLevelChar() >= '6' || f.PlayedByMe != 3 || !OppsDefeatWith(1, false)) return false;
    if (PlayedRankOf(f.Trump, 1) != 0 || DealtRankOf(f.Trump, 1) > kNine || DealtRankOf(f.Trump, 2) == 0 ||
        DealtRankOf(f.Trump, 3) != 0)
        return false;
    if (FactsPartnerRank(f, f.Trump, 6) < kEight || FactsPartnerRank(f, f.Trump, 2) != kKing || FactsPartnerRank(f, f.Trump, 3) == kQueen) return false;
    FollowCardRules(D);
    PlanSuits[0] = f.Trump;
    RuffPlanF = true;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = f.Trump;
    LeadPlan.DeclMark = true;
    return true;
}

bool SlamAcePlanWithFollowUp(bool& D, F& f)
{
    if (!SuitContract || SideTrumpLen < 10 || ContractLevelChar() != '6' || f.PlayedByMe != 0 || f.LedSuit == f.Trump)
        return false;
    if (FactsPartnerRank(f, f.Trump, 5) != kTen || OwnRank(f.Trump, 1) > kEight || HoldsAtLeast(CurSeat, f.LedSuit, 4)) return false;
    if (OwnRank(f.LedSuit, 1) != kAce || !SideDealtTopHonours(CurSuit, false) || !RankAccountedFor(kJack)) return false;
    if (!FindSuitLackingMaster() || !FindFreshQJTSuit(false)) return false;
    if (FactsPartnerRank(f, ChosenSuit, 2) != kKing || HoldsAtLeast(f.Partner, ChosenSuit, 3)) return false;
    D = true;
    CurCardIdx = 1;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclMark = false;
    FollowUpLead = {ChosenSuit, f.Partner};
    SeatSuitMemo = {CurSeat, CurSuit};
    return true;
}

bool SlamTopOverPartner(bool& D, F& f)
{
    if (!SuitContract || SideTrumpLen < 9 || ContractLevelChar() != '6' || f.PlayedByMe != 0 || f.LedSuit == f.Trump)
        return false;
    if (OwnRank(f.LedSuit, 1) <= FactsPartnerRank(f, f.LedSuit, 1) || FactsPartnerRank(f, f.Trump, 5) != kNine || OwnRank(f.Trump, 1) > kEight)
        return false;
    if (HoldsAtLeast(CurSeat, f.LedSuit, 4) || OwnRank(f.LedSuit, 3) < kJack) return false;
    if (!SideDealtTopHonours(CurSuit, false) || FactsPartnerRank(f, f.LedSuit, 1) < kJack) return false;
    D = true;
    CurCardIdx = 1;
    SetWinningCard();
    return true;
}

bool RuffWithSolidTrumps(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !HasMasterIn(f.Trump) || SideTrumpLen < 11 || ContractLevelChar() >= '6') return false;
    if (f.LedSuit == f.Trump || !SolidTrumps) return false;
    if (PlayedRankOf(f.LedSuit, 8) == 0 && OppOutOfCurSuit()) return false;
    if (HoldsAtLeast(CurSeat, f.LedSuit, 1)) return false;
    CurSuit = f.Trump;
    CurCardIdx = 1;
    D = true;
    SetWinningCard();
    return true;
}

void CheapCardOrDiscardUnderPartner(bool& D, F& f)
{
    PlayLowInLedSuit(D);
    if (D || !SuitContract || f.PlayedByMe >= 3 || SolidTrumps || SideTrumpLen != 9 || ContractLevelChar() >= '6') return;
    if (f.LedSuit == f.Trump || HoldsAtLeast(CurSeat, f.LedSuit, 1) || f.TrumpsCounted) return;
    if (CombinedSuitLen() >= 6 || PlayedRankOf(f.LedSuit, 10) != 0 || LhoShowedOutOfSuit()) return;
    if (PartnerHoldsMasterIn(f.LedSuit) && ChooseDiscard()) PlayChosenCard(D);
}

} // namespace

void SecondHandOpeningRules(bool& Decided, TSecondFacts& f)
{
    if (Decided || NotrumpFirstTrickSecondCard(f) || !PartnerHasSingletonWinner(f)) return;
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {FollowWithPlanForLedSuit, FollowWithTrumpRuffPlan, SlamAcePlanWithFollowUp,
                                      SlamTopOverPartner, RuffWithSolidTrumps};
    for (Rule r : kRules)
        if (r(Decided, f)) return;
    CheapCardOrDiscardUnderPartner(Decided, f);
}

} // namespace kestrix
