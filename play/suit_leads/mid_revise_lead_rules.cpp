// The mid-play cascade's revision of a chosen lead, its first two groups:
// with the lead decided (mostly by the cash-and-ruff leads), each group's
// first alternative that applies replaces the suit or the card, cancels the
// decision or hands the lead to another chain; otherwise the suit chosen
// when the revision began is put back.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_play_small_finders.h"

namespace kestrix {

namespace {

using lead_terms::HeHolds;
using lead_terms::HeHoldsExactly;
using lead_terms::HeIsVoid;
using lead_terms::His;

// The facts of the phase: the cascade's entry values and the suit chosen
// when the revision began.
struct TRevise {
    const TMidLeadFacts& F;
    i32 First = 0;
};

bool HeHoldsTrumps(const TRevise& r) { return HeHolds(r.F.Trumps, 1); }
i32 OwnLowest(i32 s) { return IsSuit(s) ? OwnRank(s, HeldCount(CurSeat, s)) : 0; }
i32 HisLowest(i32 s) { return IsSuit(s) ? His(s, HeldCount(CurPartner(), s)) : 0; }
// The side's cards of a suit and the cards of it played make up nearly the
// whole suit.
bool SuitNearlyAllSeen(i32 s, i32 over) { return SideSuitLenOf(s) + PlayedCountOf(s) > over; }

// ---- The first group ----

// The queen dealt second in the suit just won and now on top, the side's
// unmarked plan: the queen.
bool QueenOfThePlanSuit(bool& Done, TRevise& r)
{
    const i32 p = r.F.PrevWinSuit;
    if (!Done || !r.F.TrumpsKnown || ChosenSuit != p || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p) return false;
    if (LeadPlan.DeclMark || DealtRankOf(p, 2) != kQueen || OwnRank(p, 1) != kQueen) return false;
    ChooseTopCd(Done);
    return true;
}

// The side's noted suit is another: the decision is cancelled.
bool CancelForTheNotedSuit(bool& Done, TRevise& r)
{
    if (!Done || !r.F.TrumpsKnown || NotedSuitForSide() == 0 || NotedSuitForSide() == ChosenSuit) return false;
    Done = false;
    CurSuit = r.F.PrevWinSuit;
    return true;
}

// Out of trumps and masters, the opponents' first call on the left: the
// finesse toward partner, its card from the suit-card rules.
bool FinesseWithoutMasters(bool& Done, TRevise& r)
{
    if (!Done || OwnRank(r.F.Trumps, 1) != 0 || !r.F.TrumpsKnown || HasMasterInAnySuit(false)) return false;
    if (!OppFirstBidByLHO() || !FindFinesseTowardPartner(false)) return false;
    LeadCdInSuitRules(Done);
    return true;
}

// Partner's K-J over the chosen suit's length, a suit short of masters
// beside it: the finesse suit noted, and the decision left open over the
// low card picked for it.
bool KingJackFinesseNoted(bool& Done, TRevise& r)
{
    if (!Done || !r.F.TrumpsKnown || !BelowSlamContract() || !HeHolds(r.F.Trumps, 2) || !FindKingJackFinesseSuit())
        return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 2) || !HeHolds(ChosenSuit, 4) || !FindSuitLackingMaster()) return false;
    if (FindKingJackFinesseSuit() && ChooseLowestCd()) Done = false;
    FinesseSuit = ChosenSuit;
    NoMasterSuit = 0;
    return true;
}

// A trump chosen first while one hand is down to trumps and a side suit
// nearly all seen: that suit's top card, and on to the second group.
bool TopOfTheLastSideSuit(bool& Done, TRevise& r)
{
    if (!Done || !r.F.TrumpsKnown || r.First != r.F.Trumps || !BelowSlamContract()) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || OneMoreTrickDefeats() || !SuitNearlyAllSeen(ChosenSuit, 11)) return false;
    // The hand down to one side suit may be partner's: no card is named from
    // a suit the leader lacks.
    return DecideHeldTop(Done);
}

// Partner's five trumps to the queen third opposite the leader's four: the
// trumps planned and handed to the trump-lead rules.
bool LongTrumpsToTheTrumpLeads(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps;
    if (!Done || r.F.TrumpsKnown || !BelowSlamContract() || ChosenSuit != r.First || His(t, 3) != kQueen) return false;
    if (!HeHolds(t, 5) || !OwnHoldsAtLeast(t, 4)) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    RuffPlanSuit = t;
    TrumpLeadRules(Done);
    return true;
}

// At a small slam, the leader's singleton in the suit the right-hand
// opponent overcalled: its top card, the plan given up.
bool SlamSingletonInTheOvercallSuit(bool& Done, TRevise& r)
{
    if (!Done || !r.F.TrumpsKnown || !SmallSlamContract() || ChosenSuit != r.First) return false;
    if (!SlamSingletonOvercallSuit() || !FindSideSingleton()) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = 0;
    PlanActiveF = false;
    FinesseSuit = ChosenSuit;
    return true;
}

constexpr RuleFn<TRevise> kFirstGroup[] = {
    QueenOfThePlanSuit,
    CancelForTheNotedSuit,
    FinesseWithoutMasters,
    KingJackFinesseNoted,
    TopOfTheLastSideSuit,
    LongTrumpsToTheTrumpLeads,
    SlamSingletonInTheOvercallSuit,
};

// ---- The second group ----

// All the leader's trumps above partner's: partner's one side suit led low
// when the suit is nearly all seen, or the top trump for a ruff when the
// leader's side suit is short and headed by an honour. The alternative
// applies whenever the leader's trumps all beat partner's.
bool TrumpsAllAbovePartners(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps;
    if (!Done || !r.F.TrumpsKnown || OwnRank(t, 1) == 0 || OwnLowest(t) <= His(t, 1) || OneMoreTrickDefeats()) return false;
    const i32 saved = ChosenSuit;
    i32 s = 0;
    if (PartnerTrumpsAndOneSuit(s)) {
        ChosenSuit = s;
        if (PartnerLacksMasterOutside(ChosenSuit, false) && HasTrumpsAndOneSideSuit(false) &&
            OwnHoldsAtLeast(ChosenSuit, 2) && SuitNearlyAllSeen(ChosenSuit, 11) && ChooseLowestCd()) {
            PlanSuits[0] = ChosenSuit;
            return true;
        }
    }
    // Here only the suit the test leaves in ChosenSuit counts (the leader's
    // last side suit), not its answer.
    bool leftOnSaved = false;
    if (CurSuit != t) {
        HasTrumpsAndOneSideSuit(false);
        leftOnSaved = ChosenSuit == saved;
    }
    if (leftOnSaved && HeIsVoid(saved) && HeIsVoid(t) && !OwnHoldsAtLeast(saved, 4) && OwnRank(saved, 1) >= kQueen &&
        !OneMoreTrickDefeats()) {
        ChosenSuit = t;
        ChosenCardIdx = 1;
        Done = true;
        RuffPlanSuit = t;
        return true;
    }
    ChosenSuit = saved;
    return true;
}

// Nine trumps headed by the leader's dealt ace and ten, the queen out and
// partner short: a low trump.
bool LowTrumpFromAceTen(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps;
    if (!Done || !BelowSlamContract() || SideTrumpLen < 9 || DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) < kTen)
        return false;
    if (!NothingPlayedInSuit(t) || His(t, 1) < kTen || HeHolds(t, 3) || SideDealtTopHonours(t, true)) return false;
    if (RankAccountedForInSuit(t, kQueen)) return false;
    ChosenSuit = t;
    if (ChooseLowestCd()) Done = true;
    return true;
}

// Nine trumps with the leader's dealt K-J second and third, the ten out,
// the leader's low singleton under partner's master of the suit just won
// and another marked suit missing the queen: the top trump.
bool TopTrumpFromKingJack(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps, p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || p == t || SolidTrumps || SideTrumpLen < 9) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 3) != kJack || !NothingPlayedInSuit(t) || !HeHoldsExactly(t, 4))
        return false;
    if (RankAccountedForInSuit(t, kTen) || !OwnHoldsExactly(p, 1) || OwnRank(p, 1) > kNine) return false;
    if (!PartnerHasMasterIn(p) || !FindOtherMarkedSuitOppsHoldRank(kQueen)) return false;
    return DecideTopOf(t, Done);
}

// The suit just won is the one chosen and partner is void there: the
// leader's jack-second suit topped while the short weak suit stays with
// partner's single card.
bool TopOfTheSuitJustWon(bool& Done, TRevise& r)
{
    const i32 p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || p == r.F.Trumps || p != r.First || !HeHoldsTrumps(r) || !HeIsVoid(p)) return false;
    if (OwnRank(p, 2) != kJack || PlayedAtLeast(p, 5) || OppOutOfSuitOf(p) || HasMasterIn(p)) return false;
    const i32 w = ShortWeakSuit;
    if (!IsSuit(w) || !HeHoldsExactly(w, 1) || OwnRank(w, 1) == 0 || HasMasterIn(w)) return false;
    return DecideHeldTop(Done);
}

// The same suit with partner's low trumps: a low card for the ruff.
bool LowForPartnersLowRuff(bool& Done, TRevise& r)
{
    const i32 p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || p == r.F.Trumps || p != r.First || !HeHoldsTrumps(r) || !HeIsVoid(p)) return false;
    if (OwnRank(p, 1) == 0 || PlayedAtLeast(p, 5) || OppOutOfSuitOf(p) || HasMasterIn(p)) return false;
    if (HisLowest(r.F.Trumps) > kEight || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A switch from the suit just won, the opponents' first call on the right:
// the top of the leader's jack-second under partner's king.
bool FinesseUnderPartnersKing(bool& Done, TRevise& r)
{
    if (!Done || !BelowSlamContract() || r.F.PrevWinSuit == r.First || !r.F.TrumpsKnown || !OppFirstBidByRHO()) return false;
    if (!FindFinesseTowardPartner(false) || FindSuitToCash(CurSuit) != 0) return false;
    if (CurPartnerRankInCurSuit(1) != kKing || OwnRankInCurSuit(2) != kJack || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Ten trumps not solid and the last trump over ours, the left-hand
// opponent out of trumps: the leader's A-K doubleton opposite partner's
// shortness, planned as the side's suit. Applies only when it leads.
bool AceKingDoubletonUnderTheLastTrump(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps;
    if (!Done || !BelowSlamContract() || SideTrumpLen != 10 || SolidTrumps || !OppLastTrumpBeatsOurs()) return false;
    if (r.F.PrevWinSuit == r.First || !HeHolds(t, 2) || !LhoOutOfTrumps() || !FindSideSuitBothVoid(false)) return false;
    const i32 s = FindAceKingDoubletonSuit();
    if (!IsSuit(s) || HeHolds(s, 3) || SuitNearlyAllSeen(s, 12)) return false;
    if (OppOutOfSuitOf(s) && !LhoOutOfSuitOf(s)) return false;
    DecideTopOf(s, Done);
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, s, false);
    return true;
}

// Eight trumps untouched, partner's four headed by the king second, both
// hands short of honours in the suit just won: the leader's fourth trump.
// With fewer than four trumps the leader has no such card and the
// alternative does not apply.
bool FourthTrumpUnderPartnersKing(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps, p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || !NothingPlayedInSuit(t) || p == t || SolidTrumps || SideTrumpLen != 8) return false;
    if (His(t, 2) != kKing || !HeHoldsExactly(t, 4) || !OwnHoldsAtLeast(p, 2) || !HeHolds(p, 2)) return false;
    if (OwnRank(p, 1) > kJack || His(p, 1) > kJack || PlayedAtLeast(p, 5) || !OwnHoldsAtLeast(t, 4)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 4;
    Done = true;
    PlanRecFlag = true;
    PlanHoldF = true;
    return true;
}

// Trumps untouched, the suit just won partner's void and the short weak
// suit: a low card.
bool LowInPartnersVoidWeakSuit(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps, p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || !NothingPlayedInSuit(t) || p == t || !SuitIsPartnerVoidShortWeak(p)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Nine trumps untouched, the chosen suit fresh and partner void there, the
// leader dealt a fifth card of the eight up: its top card.
bool TopOfAFreshLongSuit(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps, c = ChosenSuit;
    if (!Done || !BelowSlamContract() || !NothingPlayedInSuit(t) || SolidTrumps || SideTrumpLen < 9) return false;
    if (!IsSuit(c) || !NothingPlayedInSuit(c) || !HeHoldsTrumps(r) || r.F.CardsPlayed > 4 || !HeIsVoid(c) || c == t)
        return false;
    if (DealtRankOf(c, 5) < kEight) return false;
    return DecideHeldTop(Done);
}

// Out of trumps, the suit just won dealt three honours deep and the ace
// out, no entry to partner elsewhere: the top of that suit.
bool TopOfTheSuitJustWonNoEntry(bool& Done, TRevise& r)
{
    const i32 t = r.F.Trumps, p = r.F.PrevWinSuit;
    if (!Done || !BelowSlamContract() || !r.F.TrumpsKnown || OwnRank(t, 1) != 0 || !HeHoldsTrumps(r) || p == t) return false;
    if (DealtRankOf(p, 3) < kJack || OwnRank(p, 1) < kJack || RankAccountedForInSuit(p, kAce)) return false;
    if (OneMoreTrickDefeats() || FindPartnerEntry(true)) return false;
    ChosenSuit = p;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

constexpr RuleFn<TRevise> kSecondGroup[] = {
    TrumpsAllAbovePartners,
    LowTrumpFromAceTen,
    TopTrumpFromKingJack,
    TopOfTheSuitJustWon,
    LowForPartnersLowRuff,
    FinesseUnderPartnersKing,
    AceKingDoubletonUnderTheLastTrump,
    FourthTrumpUnderPartnersKing,
    LowInPartnersVoidWeakSuit,
    TopOfAFreshLongSuit,
    TopOfTheSuitJustWonNoEntry,
};

} // namespace

MidStep MidReviseLeadRules(bool& Done, const TMidLeadFacts& f)
{
    TRevise r{f, ChosenSuit};
    // Each group ends at its first alternative that applies; when none
    // does, the suit chosen at the start comes back.
    if (!FirstThatFires(kFirstGroup, Done, r)) ChosenSuit = r.First;
    if (!FirstThatFires(kSecondGroup, Done, r)) ChosenSuit = r.First;
    return MidStep::Next;
}

} // namespace kestrix
