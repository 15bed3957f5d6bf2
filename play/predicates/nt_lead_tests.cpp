#include "play/predicates/nt_lead_tests.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/dummy_is_cur_seat_lho.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"

namespace kestrix {

namespace {

i32 Dum() { return DummySeat(); }
i32 DumTop(i32 s, i32 k = 1) { return IsSeat(Dum()) && IsSuit(s) ? RankOf(Dum(), s, k) : 0; }
i32 DumCount(i32 s) { return IsSeat(Dum()) ? HeldCountChecked(Dum(), s) : 0; }
i32 Own(i32 s) { return OwnHeld(s); }

Arr<i32, 1, 4> CountedDummyLengths()
{
    Arr<i32, 1, 4> len{};
    len[1] = CountedSpadeLen;
    len[2] = CountedHeartLen;
    len[3] = CountedClubLen;
    len[4] = CountedDiamondLen;
    return len;
}

// The seat that played `rank` of `suit` in a finished trick, 0 when none.
i32 SeatThatPlayed(i32 suit, i32 rank)
{
    for (i32 t = 1; t <= 13; ++t)
        for (i32 i = 1; i <= 4; ++i) {
            const TCardRec& c = AllTricks.Tricks[t][i];
            if (c.Suit == suit && c.Rank == rank) return c.Seat;
        }
    return 0;
}

bool AmongMarks(i32 suit, const Arr<i32, 1, 4>& marks)
{
    for (i32 i = 1; i <= 4; ++i)
        if (marks[i] != 0 && marks[i] == suit) return true;
    return false;
}

Arr<i32, 1, 4> MarksOf(i32 seat)
{
    CursorScope keep(CurSeat);
    CurSeat = seat;
    Arr<i32, 1, 4> m{};
    GetSeatMarkedSuits(m[1], m[2], m[3], m[4]);
    return m;
}

} // namespace

i32 LastWinnerPartnerSeat() { return IsSeat(LeadCard.Seat) ? PartnerOf(LeadCard.Seat) : 0; }

bool PartnerTopInLastTrick()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    for (i32 i = 1; i <= 4; ++i) {
        if (LastTrick[i].Seat != p) continue;
        const i32 before = i == 1 ? 4 : i - 1;
        const i32 after = i == 4 ? 1 : i + 1;
        const i32 r = LastTrick[i].Rank;
        return r > LastTrick[before].Rank && r > LastTrick[after].Rank;
    }
    return false;
}

bool PartnerSwitchedFromLowLead()
{
    const i32 o = OpeningLd.Suit;
    if (CurSuit != ChosenSuit || CardsPlayedByCurSeat() >= 5 || !IsSuit(o)) return false;
    return OpeningLd.Rank < kSeven && PlayedAtLeast(o, 8) && OwnRank(o, 1) != kAce && PlayedRankOf(o, 1) != kAce &&
           LastTrick[1].Seat == CurPartner() && LastTrick[1].Suit != o;
}

bool LowLeadSuitShortAround()
{
    if (OpeningLd.Rank >= kSeven || !IsSuit(CurSuit)) return false;
    const i32 around = Own(CurSuit) + DummyStartSuitLenOf(CurSuit) + 5;
    bool allFour = true;
    for (i32 i = 1; i <= 4; ++i) allFour = allFour && LastTrick[i].Suit == CurSuit;
    if (allFour && around < 9) return true;
    return ContractLevel() < 6 && CardsPlayedByCurSeat() == 1 && OwnRank(CurSuit, 1) < kTen && PlayedAtLeast(CurSuit, 4) &&
           around <= 9;
}

bool PartnerEncouragedSuit(i32 suit)
{
    const i32 p = CurPartner();
    const bool reverse = ReverseSignalsOn();
    if (!IsSuit(suit) || !IsSeat(p)) return false;
    const i32 first = FirstPlays[p][suit][1].Rank;
    const i32 second = FirstPlays[p][suit][2].Rank;
    if (first > second && second != 0 && !reverse) return true;
    if (first >= second && (first >= kSix || second != 0 || !PlayedAtLeast(suit, 5))) return false;
    return reverse;
}

bool CurSuitUnmarkedForSide()
{
    if (!IsSeat(CurSeat)) return false;
    return !AmongMarks(CurSuit, MarksOf(CurSeat)) && !AmongMarks(CurSuit, MarksOf(PartnerOf(CurSeat)));
}

i32 DummySingletonSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (IsSeat(Dum()) && HoldsExactly(Dum(), s, 1)) return s;
    return 0;
}

i32 JackUpOverDummyShortSuit()
{
    const i32 one = DummySingletonSuit();
    if (IsSuit(one) && HoldsExactly(CurSeat, one, 2) && OwnRank(one, 1) >= kJack) return one;
    const i32 two = DummyDoubletonSuit();
    if (IsSuit(two) && HoldsExactly(CurSeat, two, 3) && OwnRank(two, 1) >= kJack) return two;
    return 0;
}

i32 DummyLongSuitStartLen() { return IsSuit(DummyShape.LongSuit) ? DummyStartSuitLenOf(DummyShape.LongSuit) : 0; }

bool DummyTwoWeakSideSuits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DummyShape.LongSuit && DumTop(s) < kJack) ++n;
    return n >= 2;
}

bool DummyHasTwoVoids()
{
    const Arr<i32, 1, 4> len = CountedDummyLengths();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) n += len[s] == 0;
    return n >= 2;
}

i32 DummyShortestSuitPastVoid()
{
    Arr<i32, 1, 4> len = CountedDummyLengths();
    for (i32 s = 1; s <= 4; ++s)
        if (len[s] == 0) {
            len[s] = 13;
            break;
        }
    for (i32 s = 1; s <= 4; ++s) {
        bool strict = true;
        for (i32 t = 1; t <= 4; ++t)
            if (t != s && len[t] <= len[s]) strict = false;
        if (strict) return s;
    }
    return 0;
}

bool DummyTwoTensUpInChosen()
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k) n += DumTop(ChosenSuit, k) >= kTen;
    return n >= 2;
}

bool DummyLongSuitHeldByUs()
{
    const i32 ls = DummyShape.LongSuit;
    if (!IsSuit(ls)) return false;
    return DumCount(ls) + Own(ls) + PlayedCountChecked(ls) == 13 && FindDummyMasterSuit(ls) == 0;
}

bool DummyWinnerOutside(i32 exceptSuit)
{
    if (FindDummyMasterSuit(exceptSuit) != 0) return true;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || DumTop(s) == 0 || DumTop(s) <= OwnRank(s, 1)) continue;
        if (AreRanksEquivalentIn(PlayedRankOf(s, 1), DumTop(s) + 1, s)) return true;
    }
    return false;
}

bool OtherSuitMasterDummyTwo()
{
    const i32 from = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == from) continue;
        CurSuit = s;
        if (HasMasterCard() && OwnRank(s, 1) >= kQueen && IsSeat(Dum()) && HoldsAtLeast(Dum(), s, 2)) return true;
    }
    CurSuit = 4;
    return false;
}

bool OpeningSuitRestDefeats()
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(o)) return false;
    return DefeatsContractWith(13 - PlayedCountChecked(o) - DumCount(o) - Own(o));
}

bool PrevSuitWinnersDefeat()
{
    CurSuit = LeadCard.Suit;
    if (!IsSuit(CurSuit)) return false;
    const i32 n = Own(CurSuit);
    const i32 sum = PlayedCountChecked(CurSuit) + n;
    if (sum == 11 && HasMasterCard() && SecondBecomesMasterAfterTop() && DefeatsContractWith(n)) return true;
    return sum >= 12 && HasMasterCard() && DefeatsContractWith(n);
}

bool OwnSuitHasMaster()
{
    const i32 s = OwnSuitSlot();
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (!HasMasterCard()) return false;
    ChosenSuit = s;
    return true;
}

bool LongSuitTopSecondBest()
{
    const i32 s = LongestSuitOfHand();
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (OwnRank(s, 1) < kTen || HasMasterCard() || !TopIsSecondBest()) return false;
    ChosenSuit = s;
    return true;
}

bool LongSuitUnderDummyHonour()
{
    const i32 s = LongestSuit();
    if (!IsSuit(s) || s == OpeningLd.Suit) return false;
    const i32 dealtTop = DealtRankOf(s, 1);
    if (dealtTop < kJack || DumTop(s) <= dealtTop || DumCount(s) > 2 || !NothingPlayedInSuit(s)) return false;
    ChosenSuit = s;
    return true;
}

bool OpeningSuitReturnRuns(WideChar bidder, i32 partner, i32 dummy)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(o) || !IsSeat(partner) || !IsSeat(dummy)) return false;
    if (bidder != BidLetter || PartnerLetter() != OpeningLd.Leader || SideFirstBidSuit() != o) return false;
    CursorScope keep(CurSuit);
    CurSuit = o;
    const i32 first = FirstPlays[partner][o][1].Rank;
    const i32 second = FirstPlays[partner][o][2].Rank;
    if (second == 0 && SecondLeadLowerInSuit() != o) return false;
    if (first <= second || !HasMasterCard() || !HoldsExactly(dummy, o, 1) || PlayedCountChecked(o) + Own(o) + 1 < 12) return false;
    ChosenSuit = o;
    return true;
}

bool FindKxSuitDummyLow()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) != kKing || OwnRank(s, 2) > kTen) continue;
        if (DumTop(s) > kTen || PlayedAtLeast(s, 2)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAQxSuitVsDummyJx()
{
    const i32 ls = DummyShape.LongSuit;
    if ((ls != kClubs && ls != kDiamonds) || DumCount(ls) < 6) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || IsAuctionSuit(s) || DumTop(s) != kJack) continue;
        const i32 second = OwnRank(s, 2);
        if (OwnRank(s, 1) != kAce || (second != kQueen && second != kKing) || OwnRank(s, 3) >= kJack) continue;
        if (Own(s) != 3 || DumCount(s) != 2) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindMasterPairSuitAfterFour()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlayedAtLeast(s, 4)) continue;
        CurSuit = s;
        if (!HasMasterCard() || !SecondBecomesMasterAfterTop() || DumCount(s) > 1 || FindSuitToCash(s) != 0) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindKQ9xMajorVsDummyJxx()
{
    for (i32 s = 1; s <= 2; ++s) {
        if (!HoldsExactly(CurSeat, s, 4) || OwnRank(s, 1) != kKing || OwnRank(s, 2) != kQueen || OwnRank(s, 3) < kNine) continue;
        if (!IsSeat(Dum()) || !HoldsExactly(Dum(), s, 3) || DumTop(s) != kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSecondBestSuitNearlyOut()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!OwnHoldsAtLeast(s, 2)) continue;
        CurSuit = s;
        if (!TopIsSecondBest()) continue;
        const i32 sum = PlayedCountChecked(s) + Own(s);
        if (!(sum >= 12 || (sum == 11 && DumCount(s) == 0))) continue;
        if (!OtherSuitMasterDummyTwo()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindDummyAceSideSuit()
{
    const i32 lead = CurSeat;
    const i32 d = Dum();
    if (!IsSeat(lead) || !IsSeat(d)) return false;
    CursorScope keep(CurSeat);
    CurSeat = d;
    const bool slam = ContractLevel() >= 6;
    i32 strong = 0;
    for (i32 s = 1; s <= 4 && strong == 0; ++s) {
        const bool q = slam ? HoldsAtLeast(d, s, 4) && RankOf(d, s, 2) >= kJack
                            : (HoldsAtLeast(d, s, 5) && RankOf(d, s, 2) >= kQueen) ||
                                  (s == DummyShape.LongSuit && HoldsAtLeast(d, s, 4) && RankOf(d, s, 4) >= kTen);
        if (q) strong = s;
    }
    if (strong == 0) return false;
    i32 ace = 0, n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == strong) continue;
        if (RankOf(d, s, 1) == kAce && RankOf(d, s, 2) < kTen && RankOf(lead, s, 1) == kKing) {
            ace = s;
            ++n;
        }
    }
    if (n != 1) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != strong && s != ace && RankOf(d, s, 1) >= kQueen) return false;
    ChosenSuit = ace;
    return true;
}

bool FindSuitRestAllMine()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (Own(s) == 0 || PlayedCountChecked(s) + Own(s) != 13) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAxSuitVsLhoDummy()
{
    if (!DummyIsCurSeatLho()) return false;
    const i32 d = Dum();
    for (i32 s = 1; s <= 4; ++s) {
        if (DummyStartSuitLenOf(s) > 3 || !HoldsAtLeast(d, s, 3) || RankOf(d, s, 3) < kTen) continue;
        const i32 d1 = RankOf(d, s, 1), d2 = RankOf(d, s, 2), d3 = RankOf(d, s, 3);
        if (d1 == d2 + 1 && d2 == d3 + 1) continue;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) == 0 || OwnRank(s, 2) >= kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSuitJustUnderDummyTop()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DummyShape.LongSuit || DumTop(s) < kQueen || DumTop(s) != OwnRank(s, 1) + 1) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindShortSuitJustUnderDummyTop()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DummyShape.LongSuit || IsAuctionSuit(s)) continue;
        if (DumTop(s) < kJack || DumTop(s) != OwnRank(s, 1) + 1 || DealtCountOf(s) > 3) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSuitRestMineDummyVoid()
{
    CursorScope keep(CurSuit);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (Own(s) == 0 || DumCount(s) != 0) continue;
        CurSuit = s;
        const i32 sum = PlayedCountChecked(s) + Own(s);
        if (sum == 13 || (sum == 12 && (!PartnerOutOfCurSuit() || HasMasterCard()))) found = s;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

bool FindShortMajorVsWeakDummy()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 2; ++s) {
        const i32 dealt = DealtCountOf(s);
        if (dealt < 1 || dealt > 2 || DealtRankOf(s, 1) >= kQueen) continue;
        if (HonourDoubletonInFreshSuit(s) || DummyTopIsMasterInSuit(s)) continue;
        const i32 played = PlayedCountChecked(s);
        bool ok = DumCount(s) <= 2 && played < 4;
        if (!ok && DumCount(s) <= 1 && played >= 4 && played <= 7 && PlayedRankOf(s, 1) == kAce) {
            const i32 by = SeatThatPlayed(s, kAce);
            ok = by != CurSeat && by != p;
        }
        if (!ok) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindKQxSuitVsWeakDummy()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (DumCount(s) < 2 || DumTop(s) == kAce || DummyTopIsMasterInSuit(s) || DumTop(s, 2) > kNine) continue;
        if (!OwnHoldsAtLeast(s, 3) || OwnRank(s, 2) != kQueen || OwnRank(s, 1) == kAce || OwnRank(s, 3) == kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

namespace {

// Two passes over the suits, the first also keeping clear of dummy's
// masters; reads the cards of CurSeat (partner when the caller moved it).
void FindUnmarkedSuitToSwitch(const Arr<i32, 1, 4>& marks)
{
    const i32 dummyLong = CountedHandLongestSuit();
    for (i32 pass = 1; pass <= 2 && ChosenSuit == 0; ++pass) {
        for (i32 s = 1; s <= 4; ++s) {
            if (AmongMarks(s, marks)) continue;
            if (s == dummyLong && DummyStartSuitLenOf(s) >= 4) continue;
            if (HonourDoubletonInFreshSuit(s)) continue;
            if (pass == 1 && DummyTopIsMasterInSuit(s)) continue;
            if (s == AvoidSuit) continue;
            ChosenSuit = s;
            break;
        }
    }
}

void FindUnplayedShortSuitToSwitch(const Arr<i32, 1, 4>& marks)
{
    const bool voidFound = FindVoidSideSuit() && NothingPlayedInSuit(ChosenSuit);
    if (!voidFound && (!FindSideSingleton() || !NothingPlayedInSuit(ChosenSuit))) {
        ChosenSuit = 0;
        return;
    }
    if (AmongMarks(ChosenSuit, marks) || DummyStartSuitLenOf(ChosenSuit) >= 4 || DummyTopIsMasterInSuit(ChosenSuit))
        ChosenSuit = 0;
}

} // namespace

bool ChooseSwitchSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat);
    const i32 p = PartnerOf(CurSeat);
    Arr<i32, 1, 4> marks{};
    const i32 prev = LeadCard.Suit;
    if (IsSuit(prev) && HoldsAtLeast(p, prev, 1)) {
        ChosenSuit = 0;
        marks = MarksOf(CurSeat);
        FindUnmarkedSuitToSwitch(marks);
    } else if (IsSuit(prev)) {
        CurSeat = p;
        ChosenSuit = prev;
        MarkChosenSuitForSeat();
        CurSeat = keep.Saved<0>();
        ChosenSuit = 0;
    }
    if (ChosenSuit == 0) FindUnplayedShortSuitToSwitch(marks);
    if (ChosenSuit == 0) {
        CurSeat = p;
        marks = MarksOf(p);
        FindUnmarkedSuitToSwitch(marks);
    }
    return ChosenSuit > 0;
}

} // namespace kestrix
