// The mid-play cascade's first-group rules after the cashing test found
// nothing: more leads into partner's void suits for the ruff, trumps from
// fixed honour positions at a slam or against few trumps out, and the
// block of the side's strong suit when neither hand holds its ace.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/counting.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_void_strong_suit_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/finesse_and_cashing_finders.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_partner_reads.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;

i32 OwnLowestTrump(Fact& f) { return OwnRank(f.Trumps, BidSeatTrumpLen()); }
i32 DealtTrumpCount(Fact& f) { return DealtCountOf(f.Trumps); }

// ---- Ruffs in partner's voids, the first that fires ----

// A small slam after trick one, nine trumps with partner's fourth the jack
// and dummy's long suit the strong one: the top card of partner's void
// suit, the strong suit noted for partner.
bool SlamTopInVoidStrongSuitNoted(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (f.CardsPlayed != 1 || ContractLevelChar() != '6') return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == CurSuit || HasMasterIn(ChosenSuit) || OwnRank(ChosenSuit, 1) == 0)
        return false;
    if (!f.MoreTrumps || WeakSuitMasterPartnerVoid() || !PlayedAtLeast(t, 4) || SideTrumpLen != 9) return false;
    if (DealtTrumpCount(f) != 3 || DealtRankOf(t, 2) != kNine || PartnerRankIn(f, t, 4) != kJack || f.DeclarerF) return false;
    if (s == t || s != DummyShape.LongSuit || !HoldsExactly(f.Partner, s, 3) || PartnerRankIn(f, s, 3) != kQueen) return false;
    if (OwnRank(s, 2) != kTen || !DecideHeldTop(Done)) return false;
    SeatSuitMemo = TSeatSuitMemoRec{f.Partner, s};
    return true;
}

// The long fit passed over, early: a low card of partner's void suit.
bool LowInVoidLongFitSkipped(bool& Done, Fact& f)
{
    if (!SkipLongFitF || f.CardsPlayed >= 4 || !MidRoomToRuffInPartnersVoid(f)) return false;
    return DecideLowestCard(Done);
}

// The long fit passed over, late, partner down to trumps and one suit and
// the left-hand opponent out of the void suit after a transfer: a low card
// of it.
bool LateLowInVoidAfterTransfer(bool& Done, Fact& f)
{
    i32 partnerSuit = 0;
    if (!SkipLongFitF || f.CardsPlayed <= 7 || !f.MoreTrumps || !PartnerTrumpsAndOneSuit(partnerSuit)) return false;
    if (!MidRoomToRuffInPartnersVoid(f) || !LhoOutOfChosenSuit() || !TransferDoneF) return false;
    return DecideLowestCard(Done);
}

// Eight untouched trumps with the dealt queen third and partner's two: a
// low card of the void suit where the leader holds a master but not two
// winners, both hands long enough in the strong suit.
bool LowInVoidBesideLoneMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!f.MoreTrumps || WeakSuitMasterPartnerVoid() || !MidNoTrumpPlayed(f) || SideTrumpLen != 8) return false;
    if (DealtRankOf(t, 3) != kQueen || SideTrumpHonourCount() != 3 || !HoldsExactly(f.Partner, t, 2)) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == CurSuit || !HasMasterIn(ChosenSuit)) return false;
    if (HasTwoTopWinnersInChosenSuit() || !OwnHoldsAtLeast(ChosenSuit, 3)) return false;
    if (s <= 0 || s == t || !PartnerHoldsAtLeast(s, 2) || !OwnHoldsAtLeast(s, 2)) return false;
    return DecideLowestCard(Done);
}

// Both hands down to trumps and one suit, partner's A-K-Q there over the
// leader's short holding: the suit becomes the plan, led by trumps first
// unless the leader can cash a lone master there.
bool PlanPartnersSuitFromTrumpsAndOneSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen <= 8 || !HasTrumpsAndOneSideSuit(false) || OwnRank(ChosenSuit, 3) >= kQueen) return false;
    if (OwnLowestTrump(f) >= PartnerRankIn(f, t, 1)) return false;
    i32 partnerSuit = 0;
    if (!PartnerTrumpsAndOneSuit(partnerSuit) || PartnerRankIn(f, partnerSuit, 3) != kQueen || OneMoreTrickDefeats())
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    const bool trumpsFirst =
        !HasMasterIn(ChosenSuit) || HoldsExactly(CurSeat, ChosenSuit, 1) || HasTwoTopWinnersInChosenSuit();
    CurSuit = trumpsFirst ? t : ChosenSuit;
    LowOrTopInCurSuit(Done);
    return true;
}

constexpr RuleFn<Fact> kVoidRuffs[] = {
    SlamTopInVoidStrongSuitNoted, LowInVoidLongFitSkipped,           LateLowInVoidAfterTransfer,
    LowInVoidBesideLoneMaster,    PlanPartnersSuitFromTrumpsAndOneSuit,
};

// Ten or more long, unsolid trumps, two opponents' trumps left, the left
// opponent out of partner's void suit: cash the leader's master there.
bool CashMasterLhoShowedOut(bool& Done, Fact& f)
{
    if (!FindSideSuitPartnerVoid() || ChosenSuit == CurSuit || !HasMasterIn(ChosenSuit)) return false;
    if (BidSeatChosenSuitLen() + PlayedCountChosen() >= 13 || !LhoOutOfChosenSuit()) return false;
    if (!f.MoreTrumps || WeakSuitMasterPartnerVoid() || SideTrumpLen <= 9 || SolidTrumps || !IsTrumpSideLongSuit()) return false;
    if (PartnerRankIn(f, f.Trumps, 2) < kQueen || !OppsHoldTrumpCount(2)) return false;
    return DecideHeldTop(Done);
}

// ---- The trump positions and the strong suit, the first that fires ----

// After the opponents' 1NT, partner's side singleton where the leader is
// void and partner's top is no sure winner: the singleton becomes
// partner's plan, and the strong suit (A-K dealt, untouched) is led.
bool StrongSuitAfterOppNotrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (f.OppBid.Level != '1' || f.OppBid.Strain != 't' || s == 0 || !PlayedAtLeast(t, 3) || f.CardsPlayed >= 5) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || !OwnHoldsAtLeast(ChosenSuit, 2)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || OwnRank(ChosenSuit, 1) != 0) return false;
    if (OwnRank(t, 1) == 0 || OwnLowestTrump(f) >= kTen || PartnerTopIsWinner(true)) return false;
    if (SideTrumpLen <= 8 || SolidTrumps || !IsTrumpSideLongSuit() || PartnerRankIn(f, s, 1) < kKing || s == t) return false;
    if (!SideDealtTopHonours(s, true) || PlayedAtLeast(s, 1)) return false;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanSuits[0] = ChosenSuit;
    CurSuit = s;
    LowOrTopInCurSuit(Done);
    return true;
}

// A void suit of partner's with the trumps in a state where the trump-lead
// rules should choose.
bool TrumpLeadsBesidePartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!MidRoomToRuffInPartnersVoid(f)) return false;
    const i32 dealt = DealtTrumpCount(f);
    if (!(PlayedAtLeast(t, 4) || SideTrumpLen > 8 || dealt <= 3 || dealt >= 5 || !LhoOutOfTrumps())) return false;
    if (!(f.CardsPlayed > 2 || SideTrumpLen < 9 || SolidTrumps || IsTrumpSideLongSuit() ||
          PartnerRankIn(f, t, 1) >= kTen || !MidPartnerHoldsTrump(f)))
        return false;
    TrumpLeadRules(Done);
    return true;
}

// Nine trumps, the dealt king second, the leader's K-10 against the top
// honours gone, partner's six-card strong suit: the ten of trumps.
bool TrumpTenBesidePartnersLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (s == 0 || f.CardsPlayed >= 5 || !PartnerHoldsAtLeast(s, 6) || PartnerRankIn(f, s, 4) != kJack) return false;
    if (!HoldsExactly(CurSeat, s, 1) || PlayedAtLeast(s, 1) || SolidTrumps || DealtRankOf(t, 2) != kKing) return false;
    if (CurSuit != t || OwnRank(t, 2) != kTen || PartnerRankIn(f, t, 1) > kSeven || PlayedRankOf(t, 1) < kKing) return false;
    if (SideTrumpLen != 9 || !AreRanksEquivalent(kTen, kEight) || ChooseTopCard(true) == 0) return false;
    // The test took the top trump; the lead is the second, the ten.
    Done = true;
    ChosenCardIdx = 2;
    return true;
}

// Eight trumps with one honour, the strong suit's ace out, the opening
// lead in the weak suit: a low card of partner's short A-K-Q suit, which
// becomes partner's plan.
bool LowToPartnersShortAKQSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (s == 0 || f.CardsPlayed != 2 || PartnerHoldsAtLeast(s, 4)) return false;
    if (PartnerRankIn(f, s, 1) < kSeven || OwnRank(s, 1) < kSeven || RankAccountedForInSuit(s, kAce) || PlayedAtLeast(s, 1))
        return false;
    if (SolidTrumps || DealtRankOf(t, 2) != kKing || CurSuit != t || OwnRank(t, 2) > kNine || PartnerRankIn(f, t, 1) > kNine)
        return false;
    if (PlayedRankOf(t, 1) < kKing || SideTrumpLen != 8 || SideTrumpHonourCount() != 1) return false;
    const i32 opening = OpeningLd.Suit;
    if (!FindWeakSideSuit() || ChosenSuit != opening || !FindSideAKQSuitUnder(7) || ChosenSuit == opening) return false;
    if (PlayedAtLeast(ChosenSuit, 1) || DealtRankOf(ChosenSuit, 3) != 0 || DealtRankOf(ChosenSuit, 1) >= kJack) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// ---- The strong-suit block ----

// Partner as long as the leader in the strong suit, partner void in the
// short weak suit with a low trump: the low card there for the ruff.
bool LowInShortWeakSuitSameLength(bool& Done, Fact& f)
{
    if (!PartnerSameLenInSuit() || !FindSideSuitPartnerVoid() || ChosenSuit != ShortWeakSuit) return false;
    return MidPartnerHoldsTrump(f) && MidPartnerLowestTrump(f) <= kNine && DecideLowestCard(Done);
}

// Few trumps beyond the long hand's, a part score, partner's short honour
// trumps, solid trumps: a low trump, trumps planned for the ruffs.
bool LowTrumpRuffPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SideTrumpsLessHandUnderThree() || IsGameReached() || SideTrumpLen <= 7) return false;
    if (PartnerHoldsAtLeast(t, 3) || PartnerRankIn(f, t, 1) < kQueen || PlayedAtLeast(t, 2) || !SolidTrumps) return false;
    PlanSuits[0] = t;
    RuffPlanF = PlanHoldF = PlanActiveF = true;
    ChosenSuit = t;
    DecideLowestCard(Done);
    return true;
}

// The leader's J-x under partner's x-Q-10: low toward partner.
bool LowJackTowardPartnersQueenTen(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (PartnerRankIn(f, s, 2) != kQueen || PartnerRankIn(f, s, 3) != kTen) return false;
    if (OwnRank(s, 1) != kJack || OwnRank(s, 2) >= kJack || !StrongSuitPartnerMatches()) return false;
    return DecideLowestCard(Done);
}

// The leader's lone honour under partner's higher top: the honour.
bool HonourUnderPartnersTop(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (OwnRank(s, 1) >= PartnerRankIn(f, s, 1) || OwnRank(s, 1) < kJack || OwnRank(s, 2) >= kJack) return false;
    if (!StrongSuitPartnerMatches()) return false;
    DecideHeldTop(Done);
    return true;
}

// Nine trumps at a slam, the leader's high second trump after a trump won
// by the leader, the side's K-Q in a suit missing the ace: the top trump.
bool SlamTopTrumpAfterTrumpWin(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SideTrumpsLessHandUnderThree() || !SlamContract() || SideTrumpLen != 9) return false;
    if (OwnRank(t, 2) < kQueen || OwnRank(t, 1) == kJack || PlayedAtLeast(t, 8) || !FindKQSuitMissingAce()) return false;
    if (PlayedRankOf(t, 1) < kQueen || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != t) return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Partner's top card higher: the leader's low card.
bool LowUnderPartnersTop(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    return OwnRank(s, 1) < PartnerRankIn(f, s, 1) && DecideLowestCard(Done);
}

// Nine trumps at a slam, partner's third trump the queen: the trumps,
// the ten on top from the leader's hand.
bool SlamTrumpsPartnersQueenThird(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 9 || SideTrumpsLessHandUnderThree() || !SlamContract()) return false;
    if (PartnerRankIn(f, t, 3) != kQueen || PartnerRankIn(f, t, 4) == kJack) return false;
    if (OwnRank(t, 1) == 0 || OwnRank(t, 1) == kJack || PlayedAtLeast(t, 4) || PlayedRankOf(t, 1) == kJack) return false;
    if (!FindKQSuitMissingAce()) return false;
    CurSuit = t;
    if (OwnRank(t, 1) == kTen) {
        ChosenSuit = t;
        ChooseTopCd(Done);
        return true;
    }
    LowOrTopInCurSuit(Done);
    return true;
}

// Nine trumps at a slam, partner's second trump high: the low or top trump.
bool SlamTrumpsPartnersHighSecond(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpsLessHandUnderThree() || !SlamContract() || SideTrumpLen != 9) return false;
    if (PartnerRankIn(f, t, 2) < kQueen || PartnerRankIn(f, t, 3) == kJack) return false;
    if (OwnRank(t, 1) == 0 || OwnRank(t, 1) == kJack || PlayedAtLeast(t, 5) || PlayedRankOf(t, 2) == kJack) return false;
    if (!FindKQSuitMissingAce() || PlayedRankOf(t, 1) < kQueen) return false;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

// The short weak suit low in both hands, the opponents' top trump out: the
// trump-lead rules choose.
bool TrumpLeadsShortWeakSuitLow(bool& Done, Fact& f)
{
    const i32 w = ShortWeakSuit;
    if (CurSuit == f.Trumps || !f.MoreTrumps || !IsSuit(w)) return false;
    if (OwnRank(w, 1) == 0 || PartnerRankIn(f, w, 1) == 0 || OwnRank(w, 1) >= kJack || PartnerRankIn(f, w, 1) >= kJack)
        return false;
    if (!IsTrumpSideLongSuit() || LongestSideLongSuit(true) <= 0 || !OppsHoldTopTrump()) return false;
    TrumpLeadRules(Done);
    return true;
}

// Trumps spread over both hands: the top card of the suit as the rules
// left it (none when the leader holds no card there).
bool TopCardTrumpsSpread(bool& Done, Fact&)
{
    if (SideTrumpsLessHandUnderThree()) return false;
    DecideHeldTop(Done);
    return true;
}

constexpr RuleFn<Fact> kStrongSuitLines[] = {
    LowTrumpRuffPlan,          LowJackTowardPartnersQueenTen, HonourUnderPartnersTop,
    SlamTopTrumpAfterTrumpWin, LowUnderPartnersTop,
};
constexpr RuleFn<Fact> kStrongSuitLastLines[] = {
    SlamTrumpsPartnersQueenThird, SlamTrumpsPartnersHighSecond, TrumpLeadsShortWeakSuitLow, TopCardTrumpsSpread,
};

// The leader holds the master of the strong suit with a one-card gap below
// it that the opponents hold, no danger of defeat and trumps spread: the
// block leaves the lead alone.
bool MasterWithGapKept(Fact& f)
{
    const i32 s = f.StrongSuit, top = OwnRank(s, 1);
    if (SideTrumpsLessHandUnderThree() || OneMoreTrickDefeats() || !HasMasterIn(s)) return false;
    return OwnRank(s, 2) == top - 2 && !RankAccountedForInSuit(s, top - 1);
}

// Early, the strong suit's ace out of both hands and unplayed, the leader
// holding a card of it: the block of strong-suit lines (entered, it ends
// the chain whatever it decides).
bool StrongSuitBlock(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (s == 0 || f.CardsPlayed >= 5 || OwnRank(s, 1) == kAce || PartnerRankIn(f, s, 1) == kAce) return false;
    if (RankPlayedIn(s, kAce) || OwnRank(s, 1) == 0) return false;
    CurSuit = s;
    if (LowInShortWeakSuitSameLength(Done, f)) return true;
    ChosenSuit = s;
    if (FirstThatFires(kStrongSuitLines, Done, f) || MasterWithGapKept(f)) return true;
    FirstThatFires(kStrongSuitLastLines, Done, f);
    return true;
}

// Early, the leader's K-J of long trumps with the queen out and a trick to
// spare, no finesse toward partner or touching tops elsewhere: a low card
// to partner's entry, to lead trumps through.
bool LowToPartnersEntryKingJackTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || CurSuit != t || RankAccountedForInSuit(t, kQueen) || DealtRankOf(t, 2) != kKing) return false;
    if (OwnRank(t, 1) != kKing || OwnRank(t, 2) != kJack || TrickMargin <= 0 || SideTrumpLen >= 10) return false;
    if (OppOutOfSuitOf(t) || !IsTrumpSideLongSuit() || FindFinesseTowardPartner(false) || FindTouchingTopsSuit()) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kTrumpPositions[] = {
    StrongSuitAfterOppNotrump, TrumpLeadsBesidePartnersVoid, TrumpTenBesidePartnersLongSuit,
    LowToPartnersShortAKQSuit, StrongSuitBlock,              LowToPartnersEntryKingJackTrumps,
};

} // namespace

MidStep MidPartnerRuffTrumpRules(bool& Done, Fact& f)
{
    if (Done || FirstThatFires(kVoidRuffs, Done, f)) return MidStep::Next;
    // The master cashed here hands on to the long-suit block, which follows
    // this group anyway.
    if (CashMasterLhoShowedOut(Done, f)) return MidStep::ToLongSuitBlock;
    FirstThatFires(kTrumpPositions, Done, f);
    return MidStep::Next;
}

} // namespace kestrix
