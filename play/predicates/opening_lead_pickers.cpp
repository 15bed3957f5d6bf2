// Opening-lead card and suit pickers: top of a sequence, fourth best,
// second from four small, the trump to lead, a club lead, the lead of a
// two-suiter, and the suits picked by the shape of their top cards.
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool ChooseFourthBestLead(bool& Done)
{
    const i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 1 || n == 2) {
        Done = true;
        ChosenCardIdx = 1;
        CurCardIdx = 1;
        RecordLeadCdRank();
        return true;
    }
    if (n == 3 && RankOf(CurSeat, CurSuit, 1) < kJack) {
        Done = true;
        ChosenCardIdx = 3;
        return true;
    }
    const bool doneOnEntry = Done;
    for (i32 k = 4; k >= 1; --k) {
        CurCardIdx = k;
        if (RankOf(CurSeat, CurSuit, k) != 0 && !doneOnEntry) {
            Done = true;
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

void LeadTrumpFromTouchingDoubleton()
{
    const i32 t = DealState.TrumpSuit;
    ChosenSuit = t;
    const i32 r1 = RankOf(CurSeat, t, 1), r2 = RankOf(CurSeat, t, 2);
    const bool touching = HeldCount(CurSeat, t) == 2 && ((r1 == kTen && r2 == kNine) || (r1 == kJack && r2 == kTen));
    CurCardIdx = touching ? 1 : 2;
}

bool OtherSuitTenHighShort()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && DealtRankOf(s, 1) == kTen && DealtRankOf(s, 4) == 0) return true;
    return false;
}

namespace {

// The ranks of the leader's top five cards of CurSuit and its length.
struct THolding {
    i32 r1, r2, r3, r4, r5, n;
};

THolding HoldingOfCurSuit()
{
    return {RankOf(CurSeat, CurSuit, 1), RankOf(CurSeat, CurSuit, 2), RankOf(CurSeat, CurSuit, 3),
            RankOf(CurSeat, CurSuit, 4), RankOf(CurSeat, CurSuit, 5), HeldCount(CurSeat, CurSuit)};
}

bool TopIs(const THolding& h, i32 a, i32 b, i32 c) { return h.r1 == a && h.r2 == b && h.r3 == c; }

// The slot the honour table leads from CurSuit; 0 when no row matches.
i32 HonourTableSlot(const THolding& h)
{
    const bool three = h.n == 3, four = h.n == 4, threeOrFour = h.n >= 3 && h.r5 == 0;
    const i32 aceRow = SuitContract ? 1 : 2;
    if (three && h.r1 >= kTen && h.r2 == h.r1 - 1) return 1;
    if (three && h.r1 == kKing && h.r2 == kJack) return 3;
    if (three && h.r1 == kKing && h.r2 == kSeven) return 3;
    if (three && h.r1 == kQueen && h.r2 == kTen) return 3;
    if (three && h.r2 <= kEight && (h.r1 == kTen || (h.r1 == kJack && !OtherSuitTenHighShort()))) return 3;
    if (threeOrFour && TopIs(h, kKing, kQueen, kJack)) return 1;
    if (threeOrFour && TopIs(h, kQueen, kJack, kTen)) return 1;
    if (threeOrFour && TopIs(h, kAce, kQueen, kJack)) return aceRow;
    if (threeOrFour && TopIs(h, kAce, kJack, kTen)) return aceRow;
    if (four && TopIs(h, kAce, kTen, kNine)) return aceRow;
    if (four && TopIs(h, kKing, kJack, kTen)) return 2;
    if (four && TopIs(h, kKing, kTen, kNine)) return 2;
    if (four && TopIs(h, kQueen, kTen, kNine)) return 2;
    if (h.r1 == kTen && h.n >= 5) return 4;
    return 0;
}

// Three cards headed by a high card other than the queen with nothing
// beside it: the top in a suit contract from the ace, else the bottom.
// Against a suit, a high honour is kept when the leader's trumps are three
// or more small ones.
void LeadFromBareHonourThree(const THolding& h, bool& Done)
{
    if (!(h.n == 3 && h.r1 >= kTen && h.r1 != kQueen && h.r2 < kTen && !OtherSuitTenHighShort())) return;
    Done = true;
    const i32 t = DealState.TrumpSuit;
    if (SuitContract && h.r1 >= kQueen && HeldCount(CurSeat, t) >= 3 && RankOf(CurSeat, t, 1) < kJack) {
        Done = false;
        return;
    }
    CurCardIdx = SuitContract && h.r1 == kAce ? 1 : 3;
}

} // namespace

void LeadCardFromHonourHolding(bool& Done)
{
    const THolding h = HoldingOfCurSuit();
    const i32 slot = HonourTableSlot(h);
    if (slot != 0) {
        Done = true;
        CurCardIdx = slot;
        return;
    }
    LeadFromBareHonourThree(h, Done);
}

void LeadFromFourSmall(bool& Done)
{
    const THolding h = HoldingOfCurSuit();
    if (h.r1 >= kTen || h.n != 4) return;
    TCallRec first;
    SideFirstBid(first);
    if (first.By == PartnerLetter() && first.Strain == 'c' && !IsConvOn("ACOLF")) return;
    Done = true;
    CurCardIdx = h.r3 == h.r1 - 2 ? 1 : 2;
}

// With a single trump the rules' second card does not exist: the trump
// itself is led; with none, no slot is named.
void TrumpLeadCardIdx()
{
    const i32 t = DealState.TrumpSuit;
    ChosenSuit = t;
    const i32 r1 = RankOf(CurSeat, t, 1), r2 = RankOf(CurSeat, t, 2);
    const i32 n = HeldCount(CurSeat, t);
    const bool tenNine = (r1 == kTen && r2 == kNine) || (r1 == kJack && r2 == kTen);
    if (tenNine) CurCardIdx = n == 2 ? 1 : 2;
    else CurCardIdx = 2;
    if (n < 2) CurCardIdx = n;
}

void TrumpLeadFromShortHonours(bool& Done)
{
    const i32 saved = CurSuit;
    const i32 t = DealState.TrumpSuit;
    CurSuit = t;
    const THolding h = HoldingOfCurSuit();
    if (h.n == 2 && h.r1 == kAce && h.r2 < kJack) {
        if (CountAces() >= 2) {
            const i32 longest = LongestSuit();
            if (IsSuit(longest) && LongestIsOnlyUnshownSuit() && RankOf(CurSeat, longest, 1) == kAce) {
                CurSuit = longest;
                Done = true;
                CurCardIdx = 1;
            }
        } else {
            Done = true;
            CurCardIdx = 1;
        }
    } else if (h.n == 3 && (h.r1 == kKing || h.r1 == kAce) && h.r2 < kJack) {
        Done = true;
        CurCardIdx = 3;
    } else if (h.n == 3 && h.r2 == kKing) {
        Done = true;
        CurCardIdx = 2;
        LeadPlan.DefSuit = CurSuit;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
    }
    if (!Done) CurSuit = saved;
}

void LeadClubCard(bool& Done)
{
    Done = false;
    const i32 r1 = RankOf(CurSeat, kClubs, 1), r2 = RankOf(CurSeat, kClubs, 2), r3 = RankOf(CurSeat, kClubs, 3);
    const i32 n = HeldCount(CurSeat, kClubs);
    i32 slot = 0;
    if (r1 == r2 + 1) slot = 1;
    else if (r2 == r3 + 1) slot = 2;
    else if (n >= 4) slot = 4;
    else if (n >= 1) slot = n == 3 ? 2 : 1;
    if (slot == 0) return;
    ChosenSuit = kClubs;
    CurSuit = ChosenSuit;
    CurCardIdx = slot;
    Done = true;
}

namespace {

// The first pair of suits whose held lengths are equal and five or more:
// S1 the lower-numbered suit.
bool EqualLongPair(i32& s1, i32& s2)
{
    static const i32 pairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (const auto& p : pairs) {
        const i32 a = HeldLenRef(p[0]), b = HeldLenRef(p[1]);
        if (a == b && a >= 5) {
            s1 = p[0];
            s2 = p[1];
            return true;
        }
    }
    return false;
}

// An honour on top of a suit without the king second: jack to king.
bool HonourTopWithoutKingSecond(i32 suit)
{
    const i32 r1 = RankOf(CurSeat, suit, 1);
    return r1 >= kJack && r1 <= kKing && RankOf(CurSeat, suit, 2) != kKing;
}

bool AceTopWithoutKingSecond(i32 suit)
{
    return RankOf(CurSeat, suit, 1) == kAce && RankOf(CurSeat, suit, 2) != kKing;
}

} // namespace

void TwoSuiterLead(bool& Done)
{
    i32 s1 = 0, s2 = 0;
    if (!EqualLongPair(s1, s2)) return;
    TCallRec third;
    OppThirdBid(third);
    const bool stayman = OppUsedStayman();
    const bool majorMinor = IsMajorSuit(s1) && IsMinorSuit(s2);
    auto decide = [&Done](i32 suit, i32 slot) {
        Done = true;
        ChosenSuit = suit;
        CurCardIdx = slot;
    };
    const i32 a1 = RankOf(CurSeat, s2, 1), a2 = RankOf(CurSeat, s2, 2), a3 = RankOf(CurSeat, s2, 3);
    if (stayman && (s1 == AuctionSuit1 || s1 == AuctionSuit2) && majorMinor &&
        ((a2 >= kTen && (a3 == a2 - 1 || a2 == kKing) && a1 == kAce) || (a2 < kTen && a1 != kAce)))
        decide(s2, 4);
    else if (stayman && third.Strain == 'd' && majorMinor)
        decide(s1, 4);
    else if (AceTopWithoutKingSecond(s1) && HonourTopWithoutKingSecond(s2))
        decide(s2, TopTwoTouch(CurSeat, s2) ? 1 : 4);
    else if (AceTopWithoutKingSecond(s2) && HonourTopWithoutKingSecond(s1))
        decide(s1, TopTwoTouch(CurSeat, s1) ? 1 : 4);
    if (Done && DealtRankOf(ChosenSuit, 1) >= kTen && DealtRankOf(ChosenSuit, 3) == DealtRankOf(ChosenSuit, 1) - 2 &&
        DealtCountOf(ChosenSuit) >= 4)
        CurCardIdx = 1;
}

namespace {

bool UnbidSuitTouchingFrom(i32 lowestTop)
{
    const i32 saved = CurSuit;
    bool found = false;
    for (CurSuit = 1; CurSuit <= 4 && !found; ++CurSuit) {
        if (IsAuctionSuit(CurSuit)) continue;
        const i32 r1 = RankOf(CurSeat, CurSuit, 1);
        found = r1 >= lowestTop && TopTwoTouch(CurSeat, CurSuit);
    }
    CurSuit = saved;
    return found;
}

} // namespace

bool UnbidSuitTouchingHonours() { return UnbidSuitTouchingFrom(kQueen); }

bool UnbidSuitTouchingTop() { return UnbidSuitTouchingFrom(kTen); }

bool FindUnbidInteriorSequence()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s)) continue;
        const i32 r1 = RankOf(CurSeat, s, 1), r2 = RankOf(CurSeat, s, 2), r3 = RankOf(CurSeat, s, 3);
        if (r1 >= kQueen && r3 != 0 && r2 == r3 + 1 && r2 == r1 - 2 && HeldCount(CurSeat, s) >= 4) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool LeadFourthInSideSuit()
{
    TCallRec second, third;
    OppSecondBid(second);
    OppThirdBid(third);
    if (!IsSuitStrain(second.Strain) || second.Strain != third.Strain || second.Strain == Auction.Contract.Strain)
        return false;
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(CurSeat, s) < 4 || RankOf(CurSeat, s, 1) > kTen) continue;
        CurSuit = s;
        CurCardIdx = 4;
        LeadPlan.DefSuit = CurSuit;
        LeadPlan.DefSeat = CurSeat;
        PlanSuits[1] = CurSuit;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
