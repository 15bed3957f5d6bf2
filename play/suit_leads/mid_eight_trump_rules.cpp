// The mid-play cascade's rules for the declaring side's eight-card trump fit
// in the first tricks: a low card of partner's void suit, and with the
// trump queen out the top trump, a low trump toward partner's honours or
// entries, and the lines of a small slam after a notrump start.
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;

// The trumps carry the side's long-suit mark, or partner's or the leader's
// second trump is the king.
bool TrumpsMarkedOrKingSecond(Fact& f)
{
    return IsTrumpSideLongSuit() || PartnerRankIn(f, f.Trumps, 2) == kKing || OwnRank(f.Trumps, 2) == kKing;
}

// Early, before a trump is led, with partner short in trumps: the leader's
// low card of a suit partner is void in, for the ruff.
bool LowInPartnersVoidSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.CardsPlayed >= 3 || !AdvancedLevel() || OwnRank(t, 1) == 0 || !NothingPlayedInSuit(f.Trumps)) return false;
    if (!TrumpsMarkedOrKingSecond(f) || SideTrumpLen != 8 || PartnerHoldsAtLeast(t, 2)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// Partner longer in trumps over A-K, the right-hand opponent not threatening:
// the top trump, the strong suit planned next.
bool TopTrumpStrongSuitPlanned(bool& Done, Fact& f)
{
    if (f.StrongSuit == 0 || !PartnerLongerAceKingTrumps(f.StrongSuit) || RhoWinsDefeatThreat()) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = f.StrongSuit;
    PlanActiveF = true;
    return true;
}

// The left-hand opponent's double of partner's slam after a 1NT-level
// start: a low trump toward partner's top trump.
bool LowTrumpAfterDoubledSlam(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.OppBid.Strain != 't' || ContractLevelChar() != '6' || f.CardsPlayed >= 3) return false;
    if (f.OppBid.By != 'D' || IsEnemyConvOn("NaturalF")) return false;
    if (PartnerRankIn(f, t, 1) <= kQueen || OwnRank(t, 1) <= kQueen || !OwnHoldsAtLeast(t, 3) || OwnRank(t, 2) != kJack)
        return false;
    if (PartnerRankIn(f, t, 2) < kNine || SideTrumpLen != 8 || SolidTrumps || PartnerLetter() != DoubledContract.By)
        return false;
    return DecideLowestOf(t, Done);
}

// K-J or A-J to three opposite partner's top honour over the nine: a low card
// to partner's entry, to lead trumps from there.
bool LowToPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PartnerRankIn(f, t, 1) < kKing || OwnRank(t, 1) < kKing || !OwnHoldsAtLeast(t, 3) || OwnRank(t, 2) != kJack)
        return false;
    if (PartnerRankIn(f, t, 2) < kNine || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

// Dummy's long suit exists beside the trumps and the leader holds a card of
// it under partner's ace.
bool DummyLongSuitUnderPartnersAce(Fact& f, i32 l)
{
    return l != 0 && l != f.Trumps && PartnerRankIn(f, l, 1) == kAce && OwnRank(l, 1) != 0;
}

// K-x second with partner's small trumps, the queen, jack and ten out, and
// dummy's five-card suit under partner's A and ten fourth: a low trump, the
// trumps planned from the leader's hand.
bool LowTrumpBesideDummysLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!BelowSlamContract() || PartnerRankIn(f, t, 1) == 0 || PartnerRankIn(f, t, 1) > kNine) return false;
    if (SideTrumpLen != 8 || OwnRank(t, 2) != kKing || !NothingPlayedInSuit(f.Trumps)) return false;
    if (RankAccountedForInSuit(t, kQueen) || RankAccountedForInSuit(t, kJack) || RankAccountedForInSuit(t, kTen))
        return false;
    if (!DummyLongSuitUnderPartnersAce(f, l) || DummyStartSuitLenOf(l) < 5 || PartnerRankIn(f, l, 4) < kTen) return false;
    if (SideSuitLenOf(l) < 8 || !DecideLowestOf(t, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, t, true);
    return true;
}

// Partner's K-J-x or A-J-x of trumps over the leader's top honour and nine,
// the queen and ten out, dummy's eight-card suit solid at the top: a low
// trump to finesse.
bool LowTrumpToFinesseJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!BelowSlamContract() || !HoldsExactly(f.Partner, t, 3) || PartnerRankIn(f, t, 1) < kKing) return false;
    if (PartnerRankIn(f, t, 2) != kJack || OwnRank(t, 2) != kNine || OwnRank(t, 1) <= kQueen) return false;
    if (SideTrumpLen != 8 || !NothingPlayedInSuit(f.Trumps) || RankAccountedForInSuit(t, kQueen) || RankAccountedForInSuit(t, kTen))
        return false;
    if (!DummyLongSuitUnderPartnersAce(f, l) || SideSuitLenOf(l) != 8 || !SideDealtTopHonours(l, false)) return false;
    if (!RankAccountedForInSuit(l, kJack) || !DecideLowestOf(t, Done)) return false;
    FinesseSuit = t;
    return true;
}

// Partner's single trump is a sure winner: the leader's low trump toward it.
bool LowTrumpToPartnersWinner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    CurSuit = t;
    if (PartnerHoldsAtLeast(t, 2) || !OwnHoldsAtLeast(t, 2) || !PartnerTopIsWinner(false)) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The small slam after the side's notrump start, the opponents' three-level
// overcall on the left: dummy's low card to partner's side master.
bool SlamLowToPartnersMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || f.DeclarerF || SideFirstBidSuit() != 0 || ContractLevelChar() != '6') return false;
    if (f.CardsPlayed != 1 || OppOvercaller() != SeatToLetter(LhoOf(CurSeat)) || f.OppBid.Level != '3') return false;
    if (SideTrumpLen != 8 || OwnRank(t, 1) != kAce || PartnerRankIn(f, t, 2) != kJack || SolidTrumps) return false;
    if (!NothingPlayedInSuit(f.Trumps) || PartnerLacksMasterOutside(t, true)) return false;
    return DecideLowestCard(Done);
}

// The same slam with the overcall on the right: declarer's jack of trumps
// to finesse, under partner's ace.
bool SlamTrumpJackFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !f.DeclarerF || SideFirstBidSuit() != 0 || ContractLevelChar() != '6') return false;
    if (f.CardsPlayed != 2 || OppOvercaller() != SeatToLetter(RhoOf(CurSeat)) || f.OppBid.Level != '3') return false;
    if (SideTrumpLen != 8 || PartnerRankIn(f, t, 1) != kAce || OwnRank(t, 2) != kJack || SolidTrumps) return false;
    if (!NothingPlayedInSuit(f.Trumps)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    Done = true;
    FinesseSuit = t;
    return true;
}

// With the trump queen out, the first of these that fires; the top trump
// when none does.
constexpr RuleFn<Fact> kQueenOutRules[] = {
    TopTrumpStrongSuitPlanned, LowTrumpAfterDoubledSlam, LowToPartnersEntry,      LowTrumpBesideDummysLongSuit,
    LowTrumpToFinesseJack,     LowTrumpToPartnersWinner, SlamLowToPartnersMaster, SlamTrumpJackFinesse,
};

} // namespace

void MidEightTrumpRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    LowInPartnersVoidSuit(Done, f);
    if (Done || !AdvancedLevel() || OwnRank(t, 1) == 0 || PlayedAtLeast(t, 3) || !TrumpsMarkedOrKingSecond(f)) return;
    if (SideTrumpLen != 8) return;
    CurSuit = t;
    if (RankAccountedFor(kQueen)) {
        CurSuit = f.PrevWinSuit;
        return;
    }
    ChosenSuit = t;
    if (FirstThatFires(kQueenOutRules, Done, f)) return;
    // The finders of the rules above may have moved ChosenSuit to a suit the
    // leader does not hold: the lead is the top trump.
    ChosenSuit = CurSuit = t;
    ChooseTopCd(Done);
}

} // namespace kestrix
