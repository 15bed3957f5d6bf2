// The third lead chain of the declaring side in a suit contract: its entry
// values and first rules (a slam run of partner's suit, the long suit with
// the ace out, a trump before dummy's long suit, the leader's very long
// suit, a trump plan with four dealt trumps). The chain only chooses.
#include "play/lead_chains/lead_rules_c.h"

#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool SlamRunOfPartnersSuit(const TChainCValues& v, bool& Done)
{
    if (!Prefs.Advanced || ContractLevelLetter() != '6' || v.N >= 5 || !IsDeclarer() || SideTrumpLen != 8 || !SolidTrumps ||
        !FindSuitPartnerCanRun())
        return false;
    const i32 s = ChosenSuit;
    if (!TwoTopWinnersWithLength(true) || Top(v.P, s, 2) != kKing || Top(v.P, s, 3) >= kJack ||
        Top(v.P, s, 5) == 0 || Top(CurSeat, s, 1) != 0 || !FindMasterSuitPartnerSingleton())
        return false;
    const i32 t = ChosenSuit;
    if (Top(CurSeat, t, 4) == 0) return false;
    LeadTop(t, Done);
    FollowUpLead.Suit = t;
    FollowUpLead.Seat = CurSeat;
    return true;
}

bool BelowSlamAndSafe() { return ContractLevelLetter() < '6' && !OppsDefeatWith(1, false); }

bool LongSideSuitWithTheAceOut(bool& Done)
{
    if (!BelowSlamAndSafe() || !OppsHoldTrumpCount(1) || !LongSideSuitMissingAce() || !FindLongSuitAceKingOut())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

bool TrumpBeforeDummysLongSuit(const TChainCValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit, d = DummyShape.LongSuit;
    if (ContractLevelLetter() >= '6') return false;
    if (!HoldsTopTrump(false) && !(Top(CurSeat, v.T, 1) != 0 && HoldsTopTrump(true))) return false;
    if (OppsDefeatWith(1, false) || !OppsHoldTrumpCount(1) || !IsTrumpSideLongSuit() || !IsSuit(w) ||
        Top(v.P, w, 1) != 0 || Top(CurSeat, w, 1) != 0 || !IsSuit(d) || !LongSideSuitMissingAce() ||
        ChosenSuit != d || Played(d, 1) != 0)
        return false;
    ChosenSuit = v.T;
    if (HoldsTopTrump(false)) LeadTop(v.T, Done);
    else LeadLow(v.T, Done);
    return true;
}

// The opponents' opener on the left, no overcall, and the leader's bare
// K-x of the weak suit under their ace: the long suit waits.
bool KingDoubletonUnderTheOpenersAce()
{
    const i32 w = ShortWeakSuit;
    return OppsHoldTrumpCount(1) && OppFirstBidByLHO() && OppOvercaller() == ' ' && IsSuit(w) &&
           Top(CurSeat, w, 1) == kKing && Top(CurSeat, w, 2) != 0 && Top(CurSeat, w, 3) == 0 &&
           !RankAccountedForInSuit(w, kAce);
}

bool PlayInTheLongSuitWithTheAceOut(const TChainCValues& v, bool& Done)
{
    if (!BelowSlamAndSafe() || !(v.TrumpsDrawn || OppsHoldTrumpCount(1)) || !LongSideSuitMissingAce() ||
        KingDoubletonUnderTheOpenersAce())
        return false;
    ChooseCardInChosenSuit(Done);
    return true;
}

bool EstablishTheVeryLongSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!BelowSlamAndSafe() || SideTrumpLen >= 9 || SolidTrumps || Played(t, 1) != 0 || Top(CurSeat, t, 2) != 0 ||
        !AceOppPartnerSingleton() || IsChosenSuitSideLong() || v.TrumpsDrawn || Played(ChosenSuit, 4) != 0 ||
        LongestSuitLen() < 7)
        return false;
    const i32 m = LongestSuit();
    if (!OppOutOfSuitOf(m) || !SideDealtTopHonours(m, false) || Top(v.P, m, 1) != 0) return false;
    PlanHoldF = false;
    LeadTop(m, Done);
    RecordPlan(m);
    SetLeadPlan(CurSeat, m, false);
    return true;
}

bool TrumpPlanWithFourDealtTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (ContractLevelLetter() >= '6' || SideTrumpLen != 8 || Dealt(t, 4) == 0 || Dealt(t, 5) != 0 || SideTrumpHonourCount() != 4 ||
        Played(t, 1) <= kNine || Played(t, 2) != 0 || !RankAccountedForInSuit(t, kNine) ||
        (Dealt(t, 4) != kEight && Top(v.P, t, 4) != kEight) || !AceOppPartnerSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (Played(s, 2) != 0 || Top(CurSeat, s, 2) == 0 || HasTwoTopWinnersInChosenSuit() || !FindVoidSideSuit() ||
        Top(v.P, ChosenSuit, 1) == 0 || Top(v.P, ChosenSuit, 2) != 0 || !FindOtherSideAKQSuit() ||
        !IsChosenSuitSideLong())
        return false;
    RuffPlanF = false;
    RecordPlan(t);
    RuffPlanSuit = t;
    TrumpLeadRules(Done);
    return true;
}

} // namespace

void LeadRulesC(bool& Done)
{
    TChainCValues v;
    v.TrumpsDrawn = TrumpsAllAccounted();
    v.P = PartnerSeat();
    v.N = CardsPlayedByCurSeat();
    v.T = DealState.TrumpSuit;

    if (SlamRunOfPartnersSuit(v, Done) || LongSideSuitWithTheAceOut(Done) || TrumpBeforeDummysLongSuit(v, Done) ||
        PlayInTheLongSuitWithTheAceOut(v, Done) || EstablishTheVeryLongSuit(v, Done) ||
        TrumpPlanWithFourDealtTrumps(v, Done))
        return;
    ChainCLaterRules(v, Done);
}

bool ChainCLaterRules(const TChainCValues& v, bool& Done)
{
    return ChainCAceBlock(v, Done) || ChainCPartnerEntriesAndShortHonours(v, Done) ||
           ChainCSolidTrumpLeads(v, Done) || ChainCPlanBlockAndMasterLeads(v, Done) ||
           ChainCLongHonourSuitAndLater(v, Done);
}

} // namespace kestrix
