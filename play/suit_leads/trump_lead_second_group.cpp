// The trump leads for the defenders and the dummy's side when the first
// group decided nothing: slam leads, low trumps toward partner, the top
// trump against the opponents' last trumps; and the closing rule that may
// replace any trump lead with a singleton under partner's winner.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_chance_finders.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/side_suit_lead_finders.h"
#include "play/suit_leads/singleton_ruff_rules.h"
#include "play/suit_leads/trump_lead_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace trump_lead_terms;
using F = TTrumpLeadFacts;

// Neither a trump over the dummy's nor a cover of the last trick's winner.
bool NoOverOrCover(const F& f) { return !OverDummyTop() && !CoverInTrumps(f); }
bool PartnersTopWins(const F& f)
{
    OnTrumps(f);
    return PartnerTopIsWinner(false);
}
bool MasterTrump(const F& f) { return HasMasterIn(f.Trumps); }

// ---- Slam leads and the hand-overs ----

// A slam at the second trick, the leader with the high trump over
// partner's void side suit: the top trump.
bool SlamSecondTrickTopTrump(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || ContractLevelChar() < '6' || f.Played != 1 || f.IsDecl || DummyTrumpLen() > DeclSideTrumpLen())
        return false;
    if (!IsTrumpSideLongSuit() || Mine(t, 1) < kQueen || Mine(t, 2) >= kQueen || SideTrumpLen != 9) return false;
    OnTrumps(f);
    if (DummyStartSuitLen() != 4 || f.TrumpsAccounted || !NothingPlayedInSuit(t) || SideTrumpHonourCount() != 3) return false;
    if (!FindSideSuitPartnerVoid() || !IHold(ChosenSuit, 1)) return false;
    return TopTrump(f, Done);
}

// A small slam with the leader's two good trumps: the lead toward partner's
// void decides, whatever it finds.
bool SlamTowardPartnersVoid(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (ContractLevelChar() != '6' || f.IsDecl || DummyTrumpLen() > DeclSideTrumpLen() || !IsTrumpSideLongSuit()) return false;
    if (!IHold(t, 2) || Mine(t, 1) < kTen || SideTrumpLen < 9 || f.TrumpsAccounted) return false;
    OnTrumps(f);
    if (DummyStartSuitLen() < 4) return false;
    LeadTowardPartnerVoidRule(Done);
    return true;
}

// A lone low trump with a ruff to come: the card picked in partner's entry
// suit, whether or not one is picked.
bool TowardEntryForLowTrumpRuff(bool& Done, F& f)
{
    if (!AdvancedLevel() || f.Played >= 5 || !SingletonLowTrumpRuffChance() || !FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    LowOrTopInCurSuit(Done);
    return true;
}

// Ten trumps and a long suit partner can ruff: its top when the master,
// else its lowest, planned.
bool LongSuitForPartnersRuffs(bool& Done, F& f)
{
    OnTrumps(f);
    if (!AdvancedLevel() || f.Played >= 5 || SideTrumpLen < 10 || !IsTrumpSideLongSuit() || !FindLongSuitForPartnerRuffs())
        return false;
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (HasMasterCard())
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
    PlanSuits[0] = s;
    return true;
}

// ---- Low and top trumps by the two hands' trumps ----

// Solid trumps under partner's sure winner, a singleton ruff ready: the
// lowest trump.
bool LowUnderPartnersMaster(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || f.TrumpsAccounted || SideTrumpLen < 10 || !SolidTrumps || !SingletonRuffLeadReady()) return false;
    if (!PartnersTopWins(f) || His(t, PartnerHeldCount(t)) >= Mine(t, 1)) return false;
    return LowestTrump(f, Done);
}

// A small slam, both hands headed by the king or ace, partner's jack
// second, a weak side suit: the top trump.
bool SlamBothHeadedHigh(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (ContractLevelChar() != '6' || !NothingPlayedInSuit(t) || f.IsDecl || Mine(t, 1) < kKing || His(t, 1) < kKing) return false;
    if (His(t, 2) != kJack || SolidTrumps || !FindWeakSideSuit()) return false;
    return TopTrump(f, Done);
}

// The leader's top just over partner's, a gap below it: the lowest trump.
bool LowOverPartnersTop(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || His(t, 1) == 0 || Mine(t, 1) != His(t, 1) + 1 || !IHold(t, 2)) return false;
    if (!(IHold(t, 3) || PartnerHeldCount(t) <= 2) || Mine(t, 2) >= Mine(t, 1) - 2) return false;
    return LowestTrump(f, Done);
}

// Partner's lone trump touching the leader's top: the lowest trump.
bool LowTouchingPartnersLoneTrump(bool& Done, F& f)
{
    OnTrumps(f);
    if (f.IsDecl || !NoOverOrCover(f) || f.TrumpsAccounted || PartnerHeldCount(f.Trumps) != 1 || !TopsTouchOrGapPlayed())
        return false;
    return LowestTrump(f, Done);
}

// The trump ace and ten held, fewer than ten trumps: a low card to
// partner's entry.
bool ToPartnersEntryOverAceTen(bool& Done, F& f)
{
    OnTrumps(f);
    if (f.IsDecl || SideTrumpLen >= 10 || !TrumpAceTenHolding() || !FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Ten trumps with partner's queen third: the lowest trump.
bool LowUnderPartnersQueenThird(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || SideTrumpLen < 10 || His(t, 3) != kQueen || !NoOverOrCover(f) || f.TrumpsAccounted) return false;
    return LowestTrump(f, Done);
}

// A small slam after partner ruffed nothing: partner's A over the leader's
// Q with the king and jack out, partner void in the suit that won: a low
// card of that suit, partner planned to lead trumps.
bool SlamUnderleadForPartnersRuff(bool& Done, F& f)
{
    const i32 t = OnTrumps(f), w = LeadCard.Suit;
    if (ContractLevelChar() != '6' || f.IsDecl || SideTrumpLen != 9 || !IsSuit(w) || !PartnerVoidIn(w) || !IHold(w, 2)) return false;
    if (HasMasterIn(w) || w == t || f.Played != 1) return false;
    if (!NoOverOrCover(f) || f.TrumpsAccounted || !NothingPlayedInSuit(t)) return false;
    if (PartnersTopWins(f) && PartnerMatchesLength()) return false;
    if (His(t, 1) != kAce || Mine(t, 1) != kQueen || !RankStillOutIn(t, kKing) || !RankStillOutIn(t, kJack)) return false;
    ChosenSuit = w;
    ChosenCardIdx = OwnHeldCount(w);
    SetDeclarerLeadPlan(f.Partner, t, true);
    Done = true;
    return true;
}

// A defender's top trump, except the ten over partner's winning queen
// second with the king and jack out and partner shorter.
bool DefendersTopTrump(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || !NoOverOrCover(f) || f.TrumpsAccounted) return false;
    const bool partnerSure = PartnersTopWins(f) && PartnerMatchesLength();
    if (NothingPlayedInSuit(t) && partnerSure) return false;
    if (!PlayedAtLeast(t, 2) && f.Played < 4 && PartnersTopWins(f) && Mine(t, 1) == kTen && His(t, 2) == kQueen &&
        RankStillOutIn(t, kKing) && RankStillOutIn(t, kJack) && PartnerHeldCount(t) < OwnHeldCount(t))
        return false;
    return TopTrump(f, Done);
}

// The master against the opponents' last trump: the top trump.
bool TopAgainstLastTrump(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || !MasterTrump(f) || PlayedCountOf(t) + SideTrumpLen != 12) return false;
    return Top(t, Done);
}

// The queen second, no ruffing plan, the king out: a low card to
// partner's entry.
bool QueenSecondToPartnersEntry(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (Mine(t, 2) != kQueen || RuffPlanSuit != 0 || !PartnerHoldsAtLeast(t, 1) || !RankStillOutIn(t, kKing)) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 s = ChosenSuit;
    if (!(IHold(s, 3) || Mine(s, 1) < kQueen || His(s, 2) < kQueen) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The king second with nine trumps and the queen out: the top trump.
bool KingSecondNineTrumps(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || SideTrumpLen < 9 || !RankStillOutIn(t, kQueen) || Mine(t, 2) != kKing) return false;
    return TopTrump(f, Done);
}

// The master with two top winners against two trumps, or three top winners
// late: the top trump.
bool TwoTopWinners(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!MasterTrump(f) || !HasTwoTopWinners()) return false;
    OnTrumps(f);
    if (!OppsHoldTrumpCount(2) && !(HasThreeTopWinners() && PlayedAtLeast(t, 4))) return false;
    return TopTrump(f, Done);
}

// The master against two trumps, neither opponent out, a trick to spare:
// the top trump.
bool MasterAgainstTwoTrumps(bool& Done, F& f)
{
    OnTrumps(f);
    if (!MasterTrump(f) || !OppsHoldTrumpCount(2) || OppsDefeatWith(1, false) || OppOutOfTrumps()) return false;
    return TopTrump(f, Done);
}

// A defender's lone high master trump, partner's top no sure winner: the
// picked trump.
bool LoneHighMaster(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || PlayedAtLeast(t, 2) || !MasterTrump(f) || OwnHeldCount(t) != 1 || Mine(t, 1) < kJack) return false;
    if (PartnersTopWins(f) || OppsDefeatWith(1, false)) return false;
    return LowOrTopTrump(f, Done);
}

// The last cards, the leader with only trumps and the master against three
// more: the third trump.
bool ThirdTrumpAtTheEnd(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.IsDecl || SolidTrumps || f.Played != 10 || !HoldsOnlyOneSuit() || ChosenSuit != t) return false;
    if (!ShowedOutOf(RhoOf(CurSeat), t) || !MasterTrump(f) || WinnerMemo.Suit != t || WinnerMemo.Flag) return false;
    OnTrumps(f);
    if (!OppsHoldTrumpCount(3) || HasTwoTopWinners() || MakesContractWith(1)) return false;
    // Only a third trump the leader still holds can be named.
    if (!IHold(t, 3)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 3;
    Done = true;
    return true;
}

// A defender's master with a trick to spare: the top trump.
bool DefendersMasterTrump(bool& Done, F& f)
{
    OnTrumps(f);
    if (f.IsDecl || !MasterTrump(f) || OppsDefeatWith(1, false)) return false;
    return TopTrump(f, Done);
}

// The master with two top winners, three trumps out and none shown out,
// no trick to spare: the top trump.
bool MasterWithThreeOut(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!MasterTrump(f) || !IHold(t, 3) || !HasTwoTopWinners() || !OppsDefeatWith(1, false)) return false;
    if (!OppsHoldTrumpCount(3) || OppOutOfTrumps()) return false;
    return TopTrump(f, Done);
}

// Ten trumps not solid, none played, no trick to spare, partner's top no
// sure winner: the top trump.
bool MasterTenTrumpsNotSolid(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!MasterTrump(f) || SideTrumpLen < 10 || SolidTrumps || !OppsDefeatWith(1, false) || !NothingPlayedInSuit(t)) return false;
    if (PartnersTopWins(f)) return false;
    return TopTrump(f, Done);
}

// A defender's lone master against two trumps, no trick to spare: the top
// trump.
bool DefendersMasterAgainstTwo(bool& Done, F& f)
{
    OnTrumps(f);
    if (!MasterTrump(f) || !OppsHoldTrumpCount(2) || f.IsDecl || HasTwoTopWinners() || PartnersTopWins(f)) return false;
    if (CoverInTrumps(f) || !OppsDefeatWith(1, false) || OppOutOfTrumps()) return false;
    return TopTrump(f, Done);
}

// Slam-try trumps after a transfer and an overcall: both hands headed high,
// partner long, a void both hands share: the top trump.
bool SlamTryTrumps(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (Mine(t, 1) < kKing || His(t, 1) < kKing || !PartnerHoldsAtLeast(t, 7) || His(t, 2) < kJack || f.Played >= 5) return false;
    if (SideTrumpLen != 10 || SolidTrumps || !NothingPlayedInSuit(t) || IsGameReached()) return false;
    if (!FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit) || SideTrumpHonourCount() != 4) return false;
    if (!TransferPendingF || IsBlankCallLetter(OppOvercaller())) return false;
    return Top(t, Done);
}

// A defender without a cover: the lowest trump.
bool DefendersLowTrump(bool& Done, F& f)
{
    if (f.IsDecl || CoverInTrumps(f)) return false;
    return LowestTrump(f, Done);
}

constexpr RuleFn<F> kSecondGroup[] = {
    SlamSecondTrickTopTrump,      SlamTowardPartnersVoid,     TowardEntryForLowTrumpRuff, LongSuitForPartnersRuffs,
    LowUnderPartnersMaster,       SlamBothHeadedHigh,         LowOverPartnersTop,         LowTouchingPartnersLoneTrump,
    ToPartnersEntryOverAceTen,    LowUnderPartnersQueenThird, SlamUnderleadForPartnersRuff, DefendersTopTrump,
    TopAgainstLastTrump,          QueenSecondToPartnersEntry, KingSecondNineTrumps,       TwoTopWinners,
    MasterAgainstTwoTrumps,       LoneHighMaster,             ThirdTrumpAtTheEnd,         DefendersMasterTrump,
    MasterWithThreeOut,           MasterTenTrumpsNotSolid,    DefendersMasterAgainstTwo,  SlamTryTrumps,
    DefendersLowTrump};

} // namespace

void TrumpLeadSecondGroup(bool& Done, TTrumpLeadFacts& f)
{
    OnTrumps(f);
    FirstThatFires(kSecondGroup, Done, f);
}

// A singleton under partner's winner, with trumps drawn far enough and a
// strong side suit, replaces whatever trump lead was chosen; otherwise a
// decided trump lead keeps the ruffing plan.
void TrumpLeadClosingRule(bool& Done, TTrumpLeadFacts& f)
{
    if (AdvancedLevel() && ContractLevelChar() < '6' && PlayedAtLeast(f.Trumps, 4) && OppOutOfTrumps() && SideTrumpLen <= 8 &&
        FindStrongSideSuit() != 0 && f.Played < 5 && FindSingletonUnderPartnerWinner()) {
        ChooseTopCd(Done);
        RuffPlanF = false;
        return;
    }
    if (Done) RuffPlanF = true;
}

} // namespace kestrix
