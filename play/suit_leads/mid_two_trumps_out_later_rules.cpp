// The later alternatives of the mid-play block for the opponents' last two
// trumps: low trumps toward partner's entries and winners, the lead plan
// kept, the master trump, an ace-king suit partner is void in, finesses in
// trumps against the bidding, dummy's long suit at the third trick, and the
// low-or-top trump as the last word. CurSuit is normally the trump suit
// here, unless an earlier test moved it.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/second_partner_singleton_suit.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace lead_terms;

bool LeaderWonLastWithTrump(Fact& f)
{
    return WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == f.Trumps && !WinnerMemo.Flag;
}
bool LowestTrump(bool& Done, Fact& f) { return IHold(f.Trumps, 1) && DecideLowestOf(f.Trumps, Done); }
bool LowestToPartnersEntry(bool& Done) { return FindPartnerEntry(false) && DecideLowestCard(Done); }
// Partner's top card in CurSuit wins while CurSeat holds two or more there
// and partner at most one.
bool PartnerWinsShortInCurSuit()
{
    return PartnerTopIsWinner(false) && IHold(CurSuit, 2) && !HeHolds(CurSuit, 2);
}

// Nine or more trumps, CurSeat's master in CurSuit and partner's winner with
// no other way in: a low trump.
bool LowTrumpToPartnersLoneEntry(bool& Done, Fact& f)
{
    if (!HasMasterCard() || !BelowSlamContract() || SideTrumpLen < 9 || !HoldsTopTrump(true)) return false;
    if (!PartnerWinnerNoOtherEntry()) return false;
    return LowestTrump(Done, f);
}

// CurSeat won the last trick with a trump (the memo not flagged) and holds
// the one master in CurSuit, partner without a high trump: a low card to
// partner's entry.
bool PartnersEntryAfterTrumpWin(bool& Done, Fact& f)
{
    if (!HasMasterCard() || !BelowSlamContract() || SideTrumpLen < 9 || HoldsTopTrump(true)) return false;
    if (HasTwoTopWinners() || !LeaderWonLastWithTrump(f)) return false;
    return LowestToPartnersEntry(Done);
}

// After the opponents' takeout double from the left, CurSeat's top trump
// over theirs with a gap below it that they may fill: a low card to
// partner's entry, for the finesse from there.
bool TowardPartnerAfterTakeoutDouble(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen < 9 || TrickMargin < 2 || PlayedAtLeast(t, 5) || !HoldsTopTrump(false)) return false;
    const i32 top = Mine(t, 1);
    if (Mine(t, 2) != top - 2 || !HeHolds(t, 1) || RankAccountedFor(top - 1)) return false;
    if (!OppMadeTakeoutDbl() || !OppBidderIsLho()) return false;
    return LowestToPartnersEntry(Done);
}

// Nine solid trumps with no trick to spare, both hands high, partner short
// in a side suit it cannot win and CurSeat void there: a low trump.
bool LowTrumpWithSolidTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 9 || TrickMargin != 0 || !BelowSlamContract() || PlayedRankOf(t, 2) > kTen) return false;
    if (!HoldsTopTrump(true) || !HoldsTopTrump(false) || !SolidTrumps || His(t, 2) < kJack || !HeHolds(t, 3))
        return false;
    if (!IHold(t, 2) || !FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit) || !f.MoreTrumps) return false;
    if (!LastPartnerSideSingleton(CurSeat) || PartnerTopIsWinner(true) || !IAmVoid(ChosenSuit)) return false;
    return LowestTrump(Done, f);
}

// One hand down to trumps and the untouched short weak suit partner is void
// in: when CurSeat's cards there make the contract, its lowest card.
bool LowInShortWeakSuitToMake(bool& Done, Fact& f)
{
    if (!HasMasterCard() || !EitherHandTrumpsAndOneSideSuit() || !f.MoreTrumps || !HeIsVoid(ChosenSuit)) return false;
    if (HasTwoTopWinnersInChosenSuit() || His(f.Trumps, 1) < kQueen || ShortWeakSuit != ChosenSuit) return false;
    if (OppsHoldTopTrump() || PlayedAtLeast(ChosenSuit, 1)) return false;
    return MakesContractWith(BidSeatChosenSuitLen()) && DecideLowestCard(Done);
}

// The second trick led with CurSeat's ace under the opponents' overcall,
// the trump king gone second: with partner's two side singletons, a low
// card of the first, and the second is kept as the lead plan.
bool PartnersSecondSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    const auto& second = AllTricks.Tricks[2];
    if (CurSuit != t || f.CardsPlayed != 2 || Mine(t, 1) != kQueen) return false;
    if (second[1].Seat != CurSeat || second[1].Rank != kAce || second[2].Rank != kKing) return false;
    if (PlayedRankOf(t, 2) != kKing || OppOvercaller() == ' ' || IsGameReached()) return false;
    if (!IsTrumpSideLongSuit() || SolidTrumpsAKQ() || !f.MoreTrumps || SideTrumpLen <= 8) return false;
    if (!LastPartnerSideSingleton(CurSeat) || PartnerTopIsWinner(true)) return false;
    if (PlayedAtLeast(ChosenSuit, 1) || HasMasterIn(ChosenSuit) || CombinedChosenSuitLen() >= 6) return false;
    const i32 other = SecondPartnerSingletonSuit();
    if (other == 0 || !IHold(other, 1)) return false;
    if (HasMasterIn(other) || PartnerHoldsMasterIn(other) || !DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, other, true);
    return true;
}

// CurSeat's lead plan marked in a suit partner is void in, partner down to
// trumps and a suit CurSeat is void in: the plan suit's lowest card.
bool ContinueTheLeadPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!HasMasterCard() || !f.MoreTrumps) return false;
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    if (!IAmVoid(ChosenSuit) || !HeHolds(t, 2) || !IHold(t, 2) || LeadPlan.DeclSeat != CurSeat) return false;
    const i32 s = LeadPlan.DeclSuit;
    if (!HeIsVoid(s) || !LeadPlan.DeclMark) return false;
    // CurSeat may have no card of the plan suit left: then its count names
    // no card and the lead is left to the next rules.
    if (!IHold(s, 1)) return false;
    ChosenSuit = s;
    ChosenCardIdx = OwnHeld(s);
    Done = true;
    return true;
}

// CurSeat's master in CurSuit: the top trump, unless partner's winner there
// is short beside CurSeat's length.
bool MasterTrump(bool& Done, Fact& f)
{
    if (!HasMasterCard() || PartnerWinsShortInCurSuit()) return false;
    return Top(f.Trumps, Done);
}

// An untouched side suit partner is void in that the side was dealt the ace
// and king of, and nothing else to cash: its top card, and it is the plan.
bool AceKingInPartnersVoid(bool& Done, Fact&)
{
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || !SideDealtTopHonours(s, true) || FindSuitToCash(s) != 0) return false;
    if (!Top(s, Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    return true;
}

// CurSeat won the last trick with a trump, few trumps gone and only low ones
// second: its top trump, below partner's, goes first.
bool TopTrumpBelowPartners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!LeaderWonLastWithTrump(f) || PlayedAtLeast(t, 5) || PlayedRankOf(t, 2) > kNine) return false;
    if (!PartnerTopIsWinner(false) || Mine(t, 1) < kTen || Mine(t, 1) >= His(t, 1) || LhoOutOfTrumps()) return false;
    return DecideTopOfCurSuit(Done);
}

// The right-hand opponent dropped the trump queen second under a weak jump
// overcall from the left, the jack still out: the top card, and the finesse
// is noted in CurSuit.
bool AgainstWeakJumpOvercall(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopIsWinner(false) || DealtRankOf(t, 1) < kKing || !PlayedAtLeast(t, 4)) return false;
    if (PlayedRankOf(t, 2) != kQueen || SeatToLetter(PlayedCards[t][2].Seat) != RhoLetter()) return false;
    if (SideTrumpLen != 9 || SolidTrumps || RankAccountedFor(kJack) || His(t, 2) < kNine || !HeHolds(t, 3)) return false;
    if (Mine(t, 2) < kEight || WeakJumpOvercaller != LhoLetter() || !DecideTopOfCurSuit(Done)) return false;
    FinesseSuit = CurSuit;
    return true;
}

// Nine trumps, not solid, the jack seen and a high one gone, and a finesse
// toward partner elsewhere: the top trump, the plan lead pending.
bool TopTrumpBeforeFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !HoldsTopTrump(false) || SideTrumpLen != 9 || SolidTrumps) return false;
    if (!RankAccountedFor(kJack) || PlayedRankOf(t, 1) < kQueen || !HeHolds(t, 2) || Mine(t, 2) < kEight) return false;
    if (OppsHoldTopTrump() || !FindFinesseTowardPartner(true)) return false;
    if (!Top(t, Done)) return false;
    PlanLeadF = true;
    return true;
}

// Partner's queen third in trumps, high trumps gone, and side voids on both
// sides: the top card of CurSuit.
bool TopTrumpOverPartnersQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || SideTrumpLen <= 8 || His(t, 3) != kQueen || PlayedRankOf(t, 1) < kTen || Mine(t, 1) < kTen)
        return false;
    if (!FindVoidSideSuit() || !HeHolds(ChosenSuit, 1) || !FindSideSuitPartnerVoid()) return false;
    return DecideTopOfCurSuit(Done);
}

// Declarer at the third trick of a game, dealt K-10 of nine trumps with the
// ten left, dummy's long suit of five headed K-9 opposite CurSeat's three
// with the ten second, the queen and jack out: its top card, and that suit
// becomes the plan and the lead plan.
bool DummysLongSuitAtThirdTrick(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (WinnerMemo.Suit != 0 || CurSuit != t || OppOutOfCurSuit() || f.CardsPlayed != 2 || !f.DeclarerF) return false;
    if (SideTrumpLen != 9 || !BelowSlamContract() || !IsGameReached() || HeHolds(t, 3)) return false;
    if (PlayedRankOf(t, 1) < kKing || Mine(t, 1) != kTen || TrickMargin != 0 || !AdvancedLevel()) return false;
    if (DummyTrumpLen() >= BidSeatTrumpLen() || His(t, 2) < kJack || SolidTrumps || d == 0) return false;
    if (Mine(d, 1) < kKing || !HeHolds(d, 5) || His(d, 2) != kNine || !OwnHoldsExactly(d, 3) || Mine(d, 2) != kTen)
        return false;
    if (RankAccountedForInSuit(d, kQueen) || RankAccountedForInSuit(d, kJack)) return false;
    if (DealtRankOf(t, 2) != kTen || DealtRankOf(t, 1) < kKing || His(t, 1) < kKing) return false;
    Top(d, Done);
    PlanSuits[0] = d;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, d, false);
    return true;
}

// A defender with nine solid trumps over the opponents', dummy's long side
// suit where partner is void under CurSeat's master and nothing else to
// cash: the top card of CurSuit.
bool TopWithDummysSuitCovered(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!BelowSlamContract() || !HoldsTopTrump(false) || HasTwoTopWinners() || SideTrumpLen != 9) return false;
    if (!SolidTrumps || f.DeclarerF || d == 0 || d == t || !HeIsVoid(d) || !HasMasterIn(d)) return false;
    if (FindSideSuitToCash(d) != 0) return false;
    return DecideTopOfCurSuit(Done);
}

bool LowOrTopInCurSuitLast(bool& Done, Fact&) { return LowOrTopInCurSuit(Done); }

} // namespace

MidStep MidTwoTrumpsOutLaterRules(bool& Done, Fact& f)
{
    static constexpr RuleFn<Fact> kRules[] = {
        LowTrumpToPartnersLoneEntry, PartnersEntryAfterTrumpWin, TowardPartnerAfterTakeoutDouble,
        LowTrumpWithSolidTrumps,     LowInShortWeakSuitToMake,   PartnersSecondSingleton,
        ContinueTheLeadPlan,         MasterTrump,                AceKingInPartnersVoid,
        TopTrumpBelowPartners,       AgainstWeakJumpOvercall,    TopTrumpBeforeFinesse,
        TopTrumpOverPartnersQueen,   DummysLongSuitAtThirdTrick, TopWithDummysSuitCovered,
        LowOrTopInCurSuitLast,
    };
    if (!Done) FirstThatFires(kRules, Done, f);
    // Decided or not, the block ends here and the closing rules follow.
    return MidStep::ToClosing;
}

} // namespace kestrix
