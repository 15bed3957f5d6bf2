#include "play/predicates/notrump_services.h"

#include <initializer_list>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suit_and_ace_out_elsewhere.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/played_run_value.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_long_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

i32 CountSideNinesUp(i32 suit)
{
    const i32 s = suit > 0 ? suit : CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return 0;
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 6; ++k)
            if (RankOf(seat, s, k) >= kNine) ++n;
    return n;
}

// The highest rank of a suit neither played nor among `extra` (cards tried
// as played); 0 when every rank is gone.
static i32 HighestOut(i32 suit, std::initializer_list<i32> extra)
{
    for (i32 r = kAce; r >= kTwo; --r) {
        bool gone = RankPlayedIn(suit, r);
        for (i32 e : extra) gone = gone || e == r;
        if (!gone) return r;
    }
    return 0;
}

// The top card is tried as played on a copy of the suit's played cards; the
// second card is master when the run of played cards from the ace then ends
// just above it. The run must start at the ace: with the ace still out, a
// highest played card just above the second (K-Q after the king) would
// otherwise make the queen master, which it is not.
bool SecondBecomesMasterAfterTop()
{
    const i32 top = RankOf(CurSeat, CurSuit, 1), second = RankOf(CurSeat, CurSuit, 2);
    if (second == 0 || WinningCard.Rank == kAce) return false;
    const bool aceGone = top == kAce || RankPlayedIn(CurSuit, kAce);
    PlayedRanks played;
    CopyPlayedRanks(CurSuit, played);
    AddPlayedRank(played, top);
    bool master = aceGone && PlayedRunValue(played, second - 1) == second + 1;
    // A card of any suit winning the trick above the second card, unless
    // partner played it, spoils it.
    if (CurrentTrick[1].Rank > 0 && WinningCard.Seat != PartnerOf(CurSeat) && second < WinningCard.Rank)
        master = false;
    return master;
}

bool MasterAfterTwoTopsAndDummy()
{
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2), c3 = RankOf(CurSeat, CurSuit, 3);
    if (c2 == 0 || c3 == 0) return false;
    const i32 dummyTop = RankOf(DummySeat(), CurSuit, 1);
    return c3 == HighestOut(CurSuit, {c1, c2, dummyTop});
}

namespace {

// The card of `rank` in `suit` has been played.
bool Gone(i32 suit, i32 rank) { return RankPlayedIn(suit, rank); }

// An honour of partner's lower top card stands once each higher honour in
// `above` has gone, or CurSeat tops the suit with it (with `ownTwo`, two or
// more cards) while partner holds 2+ and every other honour in `above` has
// gone.
bool HonoursAboveClear(i32 suit, std::initializer_list<i32> above, bool (*ownTwo)(i32 honour))
{
    const i32 p = PartnerOf(CurSeat);
    for (i32 h : above) {
        if (Gone(suit, h)) continue;
        if (RankOf(CurSeat, suit, 1) != h || !HoldsAtLeast(p, suit, 2)) return false;
        if (ownTwo(h) && !HoldsAtLeast(CurSeat, suit, 2)) return false;
        for (i32 o : above)
            if (o != h && !Gone(suit, o)) return false;
    }
    return true;
}

// Suit s leads from CurSeat to partner's hand, the tests tried in order.
bool EntryToPartnerIn(i32 s)
{
    const i32 p = PartnerOf(CurSeat);
    const i32 own = RankOf(CurSeat, s, 1), ptop = RankOf(p, s, 1);
    const bool holds = own != 0;
    // Every card of the suit is seen: partner's top above CurSeat's, or a
    // ruff for partner in a suit contract.
    if (CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCountOf(s) == 13 && holds &&
        (ptop > own || (SuitContract && ptop == 0 && HoldsAtLeast(p, DealState.TrumpSuit, 1))))
        return true;
    if (ptop == kQueen && HoldsAtLeast(p, s, 3) && RankOf(CurSeat, s, 2) == kKing && HoldsAtLeast(CurSeat, s, 3))
        return true;
    if (!holds) return false;
    const bool ownTopTwo = HoldsAtLeast(CurSeat, s, 2);
    switch (ptop) {
    case kAce: return true;
    case kKing: return Gone(s, kAce) || (own == kAce && ownTopTwo);
    case kQueen: return (Gone(s, kKing) || (own == kKing && ownTopTwo)) && Gone(s, kAce);
    case kJack: return HonoursAboveClear(s, {kKing, kAce, kQueen}, [](i32) { return true; });
    case kTen:
        return HonoursAboveClear(s, {kKing, kAce, kQueen, kJack}, [](i32 h) { return h == kQueen || h == kJack; });
    default: return false;
    }
}

} // namespace

bool PartnerEntryOutsideSuit(bool setChosen)
{
    if (!IsSeat(CurSeat)) return false;
    // With trumps still out in a suit contract no suit is a sure way across.
    if (SuitContract && !TrumpsAllAccounted()) return false;
    i32 skip = 0;
    if (TrickPos == 1) skip = ChosenSuit;
    else if (TrickPos >= 2 && TrickPos <= 4) skip = CurrentTrick[1].Suit;
    else return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == skip) continue;
        CurSuit = s;
        if (EntryToPartnerIn(s)) {
            if (setChosen) ChosenSuit = s;
            return true;
        }
    }
    return false;
}

namespace {

// CurSeat and partner hold the ace, king and queen of the suit.
bool SideHoldsTopThree(i32 suit)
{
    for (i32 r : {kAce, kKing, kQueen})
        if (!SeatHoldsRank(CurSeat, suit, r) && !SeatHoldsRank(PartnerOf(CurSeat), suit, r)) return false;
    return true;
}

// The suits a seat holds: their number, the first and the second.
i32 SuitsHeld(i32 seat, i32& first, i32& second)
{
    i32 n = 0;
    first = second = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(seat, s, 1)) {
            if (++n == 1) first = s;
            else if (n == 2) second = s;
        }
    return n;
}

} // namespace

bool FindLongSideAKQSuit()
{
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && CombinedSuitLenOf(s) >= 8 && SideHoldsTopThree(s)) last = s;
    if (last == 0) return false;
    ChosenSuit = last;
    return true;
}

bool FindLongSuitPartnerVoidOneOut()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HoldsAtLeast(CurSeat, s, 5) && PartnerRankOf(s, 1) == 0 &&
            PlayedCountOf(s) + SideSuitLenOf(s) >= 12) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindMasterSingletonSideSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsExactly(CurSeat, s, 1) || OwnRank(s, 1) == kAce) continue;
        CurSuit = s;
        if (HasMasterCard()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSideAKQSuitUnder(i32 maxLen)
{
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && CombinedSuitLenOf(s) < maxLen && SideHoldsTopThree(s)) {
            last = s;
            if (SuitContract) SideAKQSuitF = true;
        }
    if (last == 0) return false;
    ChosenSuit = last;
    return true;
}

bool FindSuitTowardPartnerKing()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && PartnerRankOf(s, 1) == kKing && OwnRank(s, 1) != 0 && OwnRank(s, 1) < kKing && !RankPlayedIn(s, kAce)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

// The opponent's top card of CurSuit over CurSeat's top card: for North or
// South East's, else West's; for East or West North's, else South's. The
// card found has its Seat field written with its seat; an empty card
// (rank 0) when neither opponent covers.
static void OppTopOverCurSeatTop(TCardRec& card)
{
    card = TCardRec{};
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    const bool northSouth = CurSeat == 1 || CurSeat == 3;
    for (i32 opp : {northSouth ? 2 : 1, northSouth ? 4 : 3}) {
        if (RankOf(opp, CurSuit, 1) > top) {
            Hands[opp][CurSuit][1].Seat = opp;
            card = Hands[opp][CurSuit][1];
            return;
        }
    }
}

bool MasterAfterTopCovered(bool useChosen)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    if (useChosen) CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit)) return false;
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    TCardRec cover;
    OppTopOverCurSeatTop(cover);
    // Without both cards there is nothing to cover: no master is made.
    if (top == 0 || cover.Rank == 0) return false;
    // With the top card and its cover counted as played, CurSeat's next
    // card must be the highest card still out.
    const i32 next = RankOf(CurSeat, CurSuit, 2);
    return next != 0 && next == HighestOut(CurSuit, {top, cover.Rank});
}

bool PartnerHasTwoSuitsNoTrump()
{
    i32 a = 0, b = 0;
    if (!PartnerHoldsTwoSuits(a, b)) return false;
    return a != DealState.TrumpSuit && b != DealState.TrumpSuit;
}

bool PartnerHoldsTwoSuits(i32& a, i32& b)
{
    a = 0;
    b = 0;
    if (!IsSeat(CurSeat)) return false;
    i32 first = 0, second = 0;
    if (SuitsHeld(PartnerOf(CurSeat), first, second) != 2) return false;
    a = first;
    b = second;
    return true;
}

i32 PartnerOnlySuit()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 first = 0, second = 0;
    return SuitsHeld(PartnerOf(CurSeat), first, second) == 1 ? first : 0;
}

bool PartnerWinnersOutsideAtLeast(i32 n)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(CurSeat);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit) continue;
        CurSuit = s;
        // A master counts once, two top winners once more.
        if (HasMasterCard()) ++count;
        if (HasTwoTopWinners()) ++count;
    }
    return count >= n;
}

bool PlanAceQueenPlayedFinesse()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        // The trump suit only once every trump is accounted for.
        if (SuitContract && s == DealState.TrumpSuit && !TrumpsAllAccounted()) continue;
        CurSuit = s;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) == 0 || PartnerRankOf(s, 1) < kNine) continue;
        if (PlayedRankOf(s, 2) != kQueen || PlayedCountOf(s) < 7 || CombinedSuitLenOf(s) < 8 || RankAccountedFor(kJack))
            continue;
        PlanSuits[0] = s;
        FinesseSuit = s;
        PlanActiveF = true;
        LeadPlan.DeclSuit = s;
        return true;
    }
    return false;
}

bool TopIsSecondBest()
{
    const i32 c1 = OwnRank(CurSuit, 1);
    if (c1 < kTen || c1 > kKing) return false;
    i32 out = 0;
    for (i32 r = c1 + 1; r <= kAce; ++r) out += !RankPlayedIn(CurSuit, r);
    return out == 1;
}

bool TrumpDrawCountReachesThree()
{
    CurSuit = DealState.TrumpSuit;
    return false;
}

bool FindSolidMidFitSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!IsSolidMidFitSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool SafePlayPlanCard()
{
    const i32 slot = SafePlayPlan.Rounds, suit = SafePlayPlan.Suit;
    if (slot < 1 || !IsSuit(suit) || CurrentTrick[1].Suit != suit || WinningCard.Suit != suit) return false;
    if (RankOf(CurSeat, suit, slot) <= WinningCard.Rank) return false;
    if (WinningCard.Seat == PartnerOf(CurSeat)) {
        const i32 before = TrickPos - 1;
        if (before >= 1 && CurrentTrick[before].Suit == suit) return false;
        CurCardIdx = 1;
    } else {
        CurCardIdx = slot;
    }
    return true;
}

void RememberSuitForSide()
{
    if (IsSeat(CurSeat)) SideSuitMemo[SideOf(CurSeat)] = CurSuit;
}

bool FindMajorSwitchForDefence()
{
    for (i32 s : {kSpades, kHearts}) {
        const i32 other = s == kSpades ? kHearts : kSpades;
        if (s == CurSuit) continue;
        const bool auctionSuit = s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4;
        if (auctionSuit && AvoidSuit != other) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top != kJack && top != kQueen) continue;
        if (BidHand[s][3].Rank != 0 || BidHand[s][1].Rank < kJack || BidHand[s][2].Rank == kJack) continue;
        ChosenSuit = s;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

bool FindQxxMajorVsDummyKxx()
{
    const i32 d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(d)) return false;
    for (i32 s : {kSpades, kHearts}) {
        if (PlayedRankOf(s, 1) != 0) continue;
        const bool dummyKxx = HoldsExactly(d, s, 3) && RankOf(d, s, 1) == kKing && RankOf(d, s, 2) <= kNine;
        const bool ownQxx = DealtRankOf(s, 1) == kQueen && DealtRankOf(s, 2) <= kNine && DealtRankOf(s, 3) != 0 &&
                            DealtRankOf(s, 4) == 0;
        if (dummyKxx && ownQxx) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindFreshQJTSuit(bool usePartner)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 seat = usePartner ? PartnerOf(CurSeat) : CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(seat, s, 1) != kQueen || RankOf(seat, s, 2) != kJack || RankOf(seat, s, 3) != kTen) continue;
        if (PlayedRankOf(s, 1) >= kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAKTenEightCardSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) < kKing || RankOf(p, s, 1) < kKing || !HoldsExactly(p, s, 2)) continue;
        if (RankOf(p, s, 2) > kNine || RankOf(CurSeat, s, 2) != kTen || RankOf(CurSeat, s, 5) != kSix) continue;
        if (CombinedSuitLen() != 8) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

// A suit passes the set-up test in CurSuit: one of its top three out and
// fewer than four cards of it played.
static bool SetUpCandidate(i32 suit)
{
    CurSuit = suit;
    return OneOfTopThreeOut() && PlayedRankOf(suit, 4) == 0;
}

bool ChooseLongSuitToSetUp()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 memo = RememberedSuitForSide();
    bool found = false;
    i32 first = 0;
    for (i32 s = 1; s <= 4 && !found; ++s)
        if (s != memo && CombinedSuitLenOf(s) >= 7 && SetUpCandidate(s)) {
            ChosenSuit = first = s;
            found = true;
        }
    if (found) {
        // A longer suit, or one as long whose ten is with the side or gone,
        // is the better one to set up; diamonds are looked at first.
        const i32 L = CombinedSuitLenOf(first);
        for (i32 s = 4; s >= 1; --s) {
            if (s == first || s == memo) continue;
            const i32 len = CombinedSuitLenOf(s);
            CurSuit = s;
            if ((len > L || (len == L && RankAccountedFor(kTen))) && SetUpCandidate(s)) {
                ChosenSuit = s;
                break;
            }
        }
    } else {
        // Cards already played do not matter here; an honour suit whose
        // ace is out elsewhere is left alone.
        for (i32 s = 1; s <= 4 && !found; ++s) {
            if (s == memo || CombinedSuitLenOf(s) < 7) continue;
            CurSuit = s;
            if (OneOfTopThreeOut() && !HonourSuitAndAceOutElsewhere()) {
                ChosenSuit = s;
                found = true;
            }
        }
    }
    if (!found) {
        const i32 partner = PartnerOf(CurSeat);
        for (i32 s = 1; s <= 4 && !found; ++s) {
            CurSuit = s;
            if (CombinedSuitLenOf(s) != 6 || RankAccountedFor(kAce)) continue;
            if (DealtRankOf(s, 4) != kTen && RankOf(partner, s, 4) != kTen) continue;
            ChosenSuit = s;
            found = true;
            if (IsSuit(memo) && memo != s) {
                PlanSuits[0] = s;
                PlanActiveF = true;
            }
        }
    }
    return found;
}

bool FindDoubletonHonourFitSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 3) != 0 || DealtRankOf(s, 2) < kJack || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (!SideDealtTopHonours(s, false) || CombinedSuitLenOf(s) < 7) continue;
        for (i32 o = 1; o <= 4; ++o) {
            if (o == s) continue;
            CurSuit = o;
            if ((IsCurSuitSideLong() || IsSolidMidFitSuit()) && PartnerTopIsWinner(false)) {
                ChosenSuit = s;
                return true;
            }
        }
    }
    return false;
}

// Also asked as FindSecondLongSuitMidOut.
bool PlanSevenCardFitSuit(i32& firstSuit)
{
    firstSuit = 0;
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4 && firstSuit == 0; ++s) {
        CurSuit = s;
        if (CombinedSuitLenOf(s) == 7 && DealtRankOf(s, 3) != 0 && DealtRankOf(s, 4) == 0 &&
            DealtRankOf(s, 3) < kJack && !IsCurSuitSideLong() && SideDealtTopHonours(s, true))
            firstSuit = s;
    }
    if (firstSuit == 0) return false;
    CurSuit = firstSuit;
    MarkSuitForSide();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == firstSuit) continue;
        CurSuit = s;
        if (DealtRankOf(s, 2) == 0 || DealtRankOf(s, 3) != 0 || DealtRankOf(s, 2) > kNine) continue;
        if (CombinedSuitLenOf(s) < 8 || !IsCurSuitSideLong() || !SideDealtTopHonours(s, false)) continue;
        if (RankAccountedForInSuit(s, kJack) || RankAccountedForInSuit(s, kTen) || RankAccountedForInSuit(s, kNine))
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

namespace {

// The frame of the entry scan: set when a suit's touching tops would block
// the way to partner's entry.
struct EntryScan {
    bool Stop = false;
};

// Partner's top card of CurSuit is one rank above CurSeat's, both hands
// holding two or more: the scan stops. Never itself true.
bool TouchingTopsBlockEntry(EntryScan& f)
{
    const i32 p = PartnerSeat(), s = CurSuit;
    if (RankOf(p, s, 1) == RankOf(CurSeat, s, 1) + 1 && HoldsAtLeast(p, s, 2) && HoldsAtLeast(CurSeat, s, 2))
        f.Stop = true;
    return false;
}

} // namespace

bool OtherSuitsClearForEntry()
{
    const i32 keep = CurSuit;
    const i32 p = PartnerSeat();
    const i32 entry = FindPartnerEntry(false) ? ChosenSuit : 0;
    EntryScan f;
    i32 counted = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry) continue;
        if (entry == 0 || HoldsAtLeast(CurSeat, entry, 1)) continue;
        if (!HoldsAtLeast(CurSeat, s, 1)) {
            ++counted;
            continue;
        }
        if (!HoldsAtLeast(p, s, 1)) continue;
        CurSuit = s;
        // The blocked suit ends the scan with CurSuit left on it.
        if (TouchingTopsBlockEntry(f) || f.Stop) return false;
        if (!PartnerTopIsWinner(false) && !(SuitContract && HoldsAtLeast(p, DealState.TrumpSuit, 1))) ++counted;
    }
    CurSuit = keep;
    return counted == 3;
}

} // namespace kestrix
