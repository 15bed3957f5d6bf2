// The defender's lead in the suit partner has shown out of (the suit that
// won the last trick): cash it, give partner the ruff, or hold off. The
// rules are tried in order and the first that acts ends the set; one that
// decides leaves CurSuit on the ruff suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/auction_position.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/dummy_strong_for_enemy_nt_range.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

struct RuffFacts {
    i32 Ruff = 0;          // the suit partner can ruff
    i32 Trumps = 0;
    i32 Dummy = 0;
    i32 Played = 0;        // cards the leader has played
    TCallRec OppFirst = kEmptyCall;
    TCallRec OwnFirst = kEmptyCall;
    i32 LastWin = 0;       // the suit of the card that won the last trick

    bool DummyHolds(i32 s) const { return HoldsAtLeast(Dummy, s, 1); }
    bool DummyHasTrumps() const { return IsSuit(Trumps) && DummyHolds(Trumps); }
    bool SideSuit() const { return Ruff != Trumps; }
    bool TrickTwo() const { return Played == 1; }
};

// Picks the top card of CurSuit; decided when there is one.
bool LeadTopOfCurSuit(bool& Done)
{
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

// Picks the leader's card of CurSuit; decided when there is one.
bool LeadLowOrTop(bool& Done)
{
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// Out of trumps, cash the master while neither opponent can ruff it.
bool CashMasterWithoutTrumps(bool& Done, RuffFacts& f)
{
    if (OwnHoldsAtLeast(f.Trumps, 1) || !HasMasterIn(f.Ruff) || OppOutOfSuitOf(f.Ruff) ||
        !(f.DummyHolds(f.Ruff) || !f.DummyHasTrumps()))
        return false;
    return LeadTopOfCurSuit(Done);
}

// The dummy can neither follow nor ruff and partner is out: cash the master
// while cards of the suit are still out.
bool CashMasterDummyBare(bool& Done, RuffFacts& f)
{
    if (!f.SideSuit() || f.DummyHolds(f.Ruff) || f.DummyHasTrumps() || !HasMasterIn(f.Ruff) ||
        PlayedCountOf(f.Ruff) + CurSeatSuitLenOf(f.Ruff) >= 13 || !PartnerOutOfCurSuit())
        return false;
    return DecideTopOf(f.Ruff, Done);
}

// At trick 2 against a strong dummy after their notrump opening, with the
// trumps headed by the ace (three at most), lead a side singleton to ruff.
bool SingletonAgainstNotrumpDummy(bool& Done, RuffFacts& f)
{
    if (!f.SideSuit() || !f.TrickTwo() || f.OppFirst.Strain != 'n' || !DummyStrongForEnemyNTRange() ||
        !FindSideSingleton())
        return false;
    if (OwnRank(f.Trumps, 1) != kAce || OwnHoldsAtLeast(f.Trumps, 4)) return false;
    return DecideTopOf(ChosenSuit, Done);
}

// At trick 2 after partner's opening lead, the leader's top card over the
// dummy's honour: keep the suit back for now.
bool HoldOffOverDummyHonour(bool& Done, RuffFacts& f)
{
    (void)Done;
    const i32 dTop = DummyRank(f.Ruff, 1);
    if (!f.SideSuit() || !f.TrickTwo() || OpeningLd.Leader != PartnerLetter() || dTop < kQueen ||
        OwnRank(f.Ruff, 1) <= dTop || PlayedAtLeast(f.Ruff, 8))
        return false;
    AvoidSuit = f.Ruff;
    return true;
}

// The suit held off, the opponents pre-empted from the right and partner
// bid another suit, with A-honour-x-x dealt: leave the choice to later rules.
bool KeepAceHoldingAfterPreempt(bool& Done, RuffFacts& f)
{
    (void)Done;
    const i32 s = f.Ruff;
    if (AvoidSuit != s || f.OppFirst.Level < '3' || f.OppFirst.Level > '7' || f.OwnFirst.By != PartnerLetter() ||
        SideFirstBidSuit() == s || DealtCountOf(s) < 4 || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) < kJack ||
        DealtRankOf(s, 3) >= kJack || !OppFirstBidByRHO())
        return false;
    CurSuit = f.LastWin;
    return true;
}

// The king over the dummy's queen once the ace is gone.
bool KingOverDummyQueen(bool& Done, RuffFacts& f)
{
    const i32 s = f.Ruff;
    if (!f.SideSuit() || OwnRank(s, 1) != kKing || DummyRank(s, 1) != kQueen || !RankPlayedIn(s, kAce) ||
        PlayedAtLeast(s, 9))
        return false;
    return DecideTopOf(s, Done);
}

// Short of trumps below the ten, partner's ace won the last trick in the
// suit with ten cards of it gone and no trump played: go on with it.
bool ContinueAfterPartnerAce(bool& Done, RuffFacts& f)
{
    const i32 s = f.Ruff, t = f.Trumps;
    const i32 partner = CurPartner();
    if (!BelowSixLevel() || DealtCountOf(t) > 1 || DealtRankOf(t, 1) >= kTen || !f.SideSuit() || f.DummyHolds(s) ||
        !PlayedExactly(s, 10) || !NothingPlayedInSuit(t) || f.LastWin != s || LastTrick[3].Seat != partner ||
        LastTrick[3].Rank != kAce || DummyStartSuitLenOf(t) > 2 || !PartnerOutOfCurSuit())
        return false;
    return LeadLowOrTop(Done);
}

// The dummy follows, partner is out and cards of the suit are still out
// beyond the leader's and the dummy's: cash the master.
bool CashMasterDummyFollows(bool& Done, RuffFacts& f)
{
    const i32 s = f.Ruff;
    if (!f.SideSuit() || !f.DummyHolds(s) || !HasMasterIn(s) ||
        PlayedCountOf(s) + CurSeatSuitLenOf(s) + DummySuitLenOf(s) >= 13 || !PartnerOutOfCurSuit())
        return false;
    return LeadTopOfCurSuit(Done);
}

// Give partner the ruff: the dummy can neither follow nor ruff, or it
// follows with fewer than nine cards of the suit gone.
bool GivePartnerTheRuff(bool& Done, RuffFacts& f)
{
    const i32 s = f.Ruff;
    if (!f.SideSuit()) return false;
    const bool dummyBare = !f.DummyHolds(s) && !f.DummyHasTrumps();
    const bool dummyFollows = f.DummyHolds(s) && !PlayedAtLeast(s, 9);
    if (!dummyBare && !dummyFollows) return false;
    return LeadLowOrTop(Done);
}

constexpr RuleFn<RuffFacts> kRuffRules[] = {
    CashMasterWithoutTrumps, CashMasterDummyBare,     SingletonAgainstNotrumpDummy,
    HoldOffOverDummyHonour,  KeepAceHoldingAfterPreempt, KingOverDummyQueen,
    ContinueAfterPartnerAce, CashMasterDummyFollows,  GivePartnerTheRuff,
};

} // namespace

void PartnerRuffLeadRules(bool& Done)
{
    RuffFacts f;
    f.Ruff = LedSuitForPartnerRuff();
    f.Trumps = TrumpSuitNow();
    f.Dummy = DummySeat();
    f.Played = CardsPlayedByCurSeat();
    OppFirstBid(f.OppFirst);
    SideFirstBid(f.OwnFirst);
    f.LastWin = LeadCard.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(f.Ruff) || !IsSuit(f.Trumps)) {
        CurSuit = f.LastWin;
        return;
    }
    CurSuit = f.Ruff;
    if (FirstThatFires(kRuffRules, Done, f)) return;
    CurSuit = f.LastWin;
}

} // namespace kestrix
