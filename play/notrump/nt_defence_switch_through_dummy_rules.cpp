// The defenders' last notrump lead rules, tried when the main cascade has
// decided nothing: a J-10-9 suit, a switch to dummy's shortest or weakest
// suits, the opening king's switch with its plan for partner, a lead behind
// dummy's master or through its short suit, and the choice between a
// two-suited leader's last suits. Nothing decided leaves CurSuit on the
// last trick's suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_strict_short_suit.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// What the rules read once at entry.
struct SwitchFacts {
    i32 Played = 0;     // cards the leader has played (1: its first lead after trick 1)
    i32 DummyShort = 0; // dummy's strictly shortest suit by its counted lengths, 0 when shared
    i32 Last = 0;       // the suit of the card that won the last trick
};

using F = SwitchFacts;

i32 Dummy() { return DummySeat(); }
i32 DummyLen(i32 s) { return HeldCount(Dummy(), s); }

// The leader's lowest card of s by its counted length; decides at once.
bool LeadLowestByCount(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    return true;
}

// Low in s through the lowest-card picker: decides only when the leader
// holds a card there.
bool LeadLowIn(i32 s, bool& Done) { return DecideLowestOf(s, Done); }

// The first suit where dummy holds only the nine or lower, unless it is the
// suit to avoid: ChosenSuit, else 0.
i32 DummyLowSuitNotAvoided()
{
    if (!FindDummyLowSuit(0) || ChosenSuit == AvoidSuit) return 0;
    return ChosenSuit;
}

bool JackTenNineSuit(bool& Done, F&)
{
    if (!FindJackTenNineLongSuit()) return false;
    ChooseTopCd(Done);
    return Done;
}

// Partner's low opening lead from a short suit of dummy's three or four is
// left alone on the first switch.
bool KeepsToShortOpeningSuit(const F& f)
{
    const i32 os = OpeningLd.Suit;
    if (f.Played != 1 || !IsSuit(os) || OpeningLd.Rank > kSix) return false;
    if (DealtCountOf(os) > 2 || OwnRank(os, 1) >= kJack || DummyRank(os, 1) >= kJack) return false;
    const i32 start = DummyStartSuitLenOf(os);
    return start == 3 || start == 4;
}

bool DummyShortestSuitSwitch(bool& Done, F& f)
{
    const i32 x = f.DummyShort;
    if (x == 0 || x == AvoidSuit || KeepsToShortOpeningSuit(f)) return false;
    const i32 c = kClubs;
    if (ContractLevel() <= 3 && f.Last == c && c != x && OwnHoldsAtLeast(c, 1) && DummyShape.LongSuit != c &&
        !DummyTopIsMasterInSuit(c) && !HasMasterIn(c) && !PartnerShowedOut(c) && PlayedRankOf(c, 2) == kKing)
        return LeadLowestByCount(c, Done);
    CurSuit = x;
    CurSuitLeadRules(Done);
    return Done;
}

bool ShortUnbidHonour(bool& Done, F&)
{
    if (!FindUnbidShortHonourSuit()) return false;
    ChooseTopCd(Done);
    return Done;
}

bool LastSuitMasterOverLowDummy(bool& Done, F&)
{
    const i32 c = DummyLowSuitNotAvoided();
    if (c == 0 || !HasMasterIn(c) || OwnRank(c, 2) <= DummyRank(c, 1) || !HoldsOnlyOneSuit()) return false;
    ChooseTopCd(Done);
    return Done;
}

bool HonourOverLowDummy(bool& Done, F&)
{
    const i32 c = DummyLowSuitNotAvoided();
    return c != 0 && OwnRank(c, 1) >= kTen && LeadLowIn(c, Done);
}

// Dummy's A-Q doubleton sits under the leader's dealt K-J on its left.
bool KingJackUnderDummyAceQueen(i32 d)
{
    if (!IsSuit(d) || DealtRankOf(d, 1) != kKing || DealtRankOf(d, 2) != kJack || DealtRankOf(d, 3) != 0) return false;
    return DummyRank(d, 2) == kQueen && PlayedRankOf(d, 1) < kJack && DummyStartSuitLenOf(d) == 2 &&
           Dummy() == LhoOf(CurSeat) && DefeatsContractWith(1);
}

bool KingJackDoubletonUnderDummy(bool& Done, F&)
{
    if (ContractLevel() != 3) return false;
    const i32 c = DummyLowSuitNotAvoided();
    if (c == 0 || c != OppFirstBidSuit()) return false;
    const i32 d = DummyDoubletonSuit();
    if (!KingJackUnderDummyAceQueen(d)) return false;
    // The group ends here even when no card of the suit is left to lead.
    LeadLowIn(d, Done);
    return true;
}

bool LowIntoLowDummy(bool& Done, F&)
{
    const i32 c = DummyLowSuitNotAvoided();
    if (c == 0) return false;
    const i32 own = OwnHeldCount(c);
    if (own == 1 && !HasMasterIn(c) && DummyLen(c) >= 2 && own + DummyLen(c) + PlayedCountOf(c) == 13) return false;
    return LeadLowIn(c, Done);
}

bool SwitchAfterOpeningKing(bool& Done, F& f)
{
    if (f.Played != 1) return false;
    const i32 avoid = AvoidSuit;
    if (!FindDummyLowSuit(avoid)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || !IsSuit(avoid) || avoid != OpeningLd.Suit || !OwnHoldsAtLeast(avoid, 1)) return false;
    if (OpeningLd.Rank != kKing || OpeningLd.Leader != BidLetter) return false;
    if (!LeadLowIn(c, Done)) return false;
    // Partner is to return the opening suit when in.
    LeadPlan.DefSuit = avoid;
    LeadPlan.DefSeat = PartnerOf(CurSeat);
    LeadPlan.DefMark = true;
    PlanSuits[1] = avoid;
    AvoidSuit = 0;
    return true;
}

bool SecondMasterBehindDummy(bool& Done, F&)
{
    // Guards against naming the second card of a suit held single.
    if (!FindSecondMasterBehindDummy() || !OwnHoldsAtLeast(ChosenSuit, 2)) return false;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

bool ReturnPartnerHonourWhereDummyVoid(bool& Done, F&)
{
    if (!FindSuitCountedHandVoid()) return false;
    const i32 v = CurSuit;
    if (v != OpeningLd.Suit || OpeningLd.Leader != PartnerLetter()) return false;
    if (OpeningLd.Rank != kQueen && OpeningLd.Rank != kKing) return false;
    if (PlayedRankOf(v, 2) < kQueen || PlayedRankOf(v, 3) >= kQueen) return false;
    if (!OwnHoldsAtLeast(v, 3) || HasMasterIn(v) || PlayedCountOf(v) + OwnHeldCount(v) >= 12) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool MajorKingJackOverDummy(bool& Done, F&) { return MajorKingJackOverDummyQueenTen() && LeadLowIn(ChosenSuit, Done); }

bool UnbidSuitBehindAce(bool& Done, F&)
{
    if (!UnbidSuitBehindDummyAce() || !LeadLowIn(ChosenSuit, Done)) return false;
    PlanSuits[1] = ChosenSuit;
    return true;
}

bool ThroughDummyShortSuit(bool& Done, F&)
{
    const i32 d = DummyShortestSuit();
    if (!IsSuit(d)) return false;
    const i32 own = OwnHeldCount(d), start = DummyStartSuitLenOf(d);
    if (own < 1 || own > 2 || OwnRank(d, 1) > kNine) return false;
    if (start < 1 || start > 2 || DummyLen(d) < 1 || PlayedRankOf(d, 1) != 0 || DummyRank(d, 2) >= kJack) return false;
    return LeadLowestByCount(d, Done);
}

bool ThroughDummyKingJack(bool& Done, F& f)
{
    const i32 l = f.Last;
    if (f.Played != 1 || SuitContract || !IsSuit(l) || OpeningLd.Leader != PartnerLetter() || OpeningLd.Rank > kSix)
        return false;
    if (RankPlayedIn(l, kAce) || OwnRank(l, 1) != kQueen || !OwnHoldsAtLeast(l, 3)) return false;
    if (DummyRank(l, 1) != kKing || DummyRank(l, 2) != kJack || !LhoOutOfSuitOf(l)) return false;
    return LeadLowestByCount(l, Done);
}

// The leader holds at least as many of y as dummy, its lowest above
// dummy's card at the same depth (none there beats nothing).
bool LeaderWinsLow(i32 y)
{
    const i32 own = OwnHeldCount(y);
    return own >= DummyLen(y) && OwnRank(y, own) > DummyRank(y, own);
}

bool DummyTops(i32 z) { return OwnRank(z, 1) < DummyRank(z, 1); }

bool TwoSuitedLeader(bool& Done, F&)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || DummyLen(a) == 0 || DummyLen(b) == 0) return false;
    if (LeaderWinsLow(a) && DummyTops(b)) {
        const bool leadB = HasMasterIn(b) || OwnHeldCount(b) >= 2 || DummyLen(b) == 1 ||
                           OwnHeldCount(b) + PlayedCountOf(b) + DummyLen(b) != 13;
        return LeadLowestByCount(leadB ? b : a, Done);
    }
    if (LeaderWinsLow(b) && DummyTops(a)) return LeadLowestByCount(a, Done);
    return false;
}

constexpr RuleFn<F> kSwitchRules[] = {
    JackTenNineSuit,
    DummyShortestSuitSwitch,
    ShortUnbidHonour,
    LastSuitMasterOverLowDummy,
    HonourOverLowDummy,
    KingJackDoubletonUnderDummy,
    LowIntoLowDummy,
    SwitchAfterOpeningKing,
    SecondMasterBehindDummy,
    ReturnPartnerHonourWhereDummyVoid,
    MajorKingJackOverDummy,
    UnbidSuitBehindAce,
    ThroughDummyShortSuit,
    ThroughDummyKingJack,
    TwoSuitedLeader,
};

} // namespace

void DefNTLeadExtraRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat) || !IsSeat(DummySeat())) return;
    F f;
    f.Played = CardsPlayedByCurSeat();
    f.DummyShort = DummyStrictShortSuit();
    f.Last = LeadCard.Suit;
    FirstThatFires(kSwitchRules, Done, f);
    if (!Done) CurSuit = f.Last;
}

} // namespace kestrix
