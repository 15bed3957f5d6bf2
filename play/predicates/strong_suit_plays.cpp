#include "play/predicates/rule_table.h"
#include "play/predicates/strong_suit_plays.h"

#include <cstdlib>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 OwnLen(i32 s) { return OwnHeld(s); }

// The seat's honours of the strong suit are blocked: a bare ace or king, the
// A-K doubleton, or the K-Q doubleton with the ace accounted for.
bool BlockedHonours(i32 seat, i32 s)
{
    const i32 a = RankOf(seat, s, 1), b = RankOf(seat, s, 2), c = RankOf(seat, s, 3);
    if (b == 0) return a >= kKing;
    if (c != 0) return false;
    if (a == kAce && b == kKing) return true;
    return a == kKing && b == kQueen && RankAccountedForInSuit(s, kAce);
}

i32 SuitsWithSideMaster()
{
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        n += SideHasMasterCard();
    }
    return n;
}

// CurSeat's top card of CurSuit; nothing is decided when it holds none.
bool LeadOwnTop(bool& Done)
{
    if (OwnTop(CurSuit, 1) == 0) return false;
    ChosenSuit = CurSuit;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool Adjacent(i32 a, i32 b) { return a != 0 && b != 0 && std::abs(a - b) == 1; }

// The two top cards of the hands, the higher first, are equivalent.
bool TopsEquivalent()
{
    const i32 p = PartnerTop(CurSuit, 1), c = OwnTop(CurSuit, 1);
    if (p == 0 || c == 0) return false;
    return p > c ? AreRanksEquivalent(p, c) : AreRanksEquivalent(c, p);
}

// Dummy opposite the declarer: the suit is dummy's longest and untouched,
// dummy's K/A-Q-x-8-x over the declarer's K/A-10-x with the trumps solid
// and drawn; the declarer's ten goes first to keep the suit flowing.
bool CashSecondFromTenUnderDummy(bool& Done)
{
    const i32 s = CurSuit;
    if (!PartnerIsTheDummy() || !DummyTopTrumpOverLowTrump() || !TrumpsAllAccounted()) return false;
    if (BidSeatTrumpLen() <= DummyTrumpLen() || !SolidTrumps || DummyShape.LongSuit != s || PlayedCountOf(s) != 0)
        return false;
    if (PartnerHeldCount(s) < 5 || PartnerTop(s, 1) < kKing || PartnerTop(s, 2) != kQueen || PartnerTop(s, 4) != kEight) return false;
    if (OwnTop(s, 1) < kKing || OwnTop(s, 2) != kTen || OwnTop(s, 3) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

bool TopBesidePartnersWinner(bool& Done)
{
    if (!PartnerTopIsWinner(false) || !Adjacent(PartnerTop(CurSuit, 1), OwnTop(CurSuit, 1)) || PartnerShorterInSuit())
        return false;
    return LeadOwnTop(Done);
}

bool TopBesidePartnersSecond(bool& Done)
{
    const i32 s = CurSuit;
    if (!PartnerTopIsWinner(false) || !Adjacent(PartnerTop(s, 1), PartnerTop(s, 2)) || !Adjacent(PartnerTop(s, 2), OwnTop(s, 1)) ||
        PartnerShorterInSuit())
        return false;
    return LeadOwnTop(Done);
}

bool ShortMasterBesideLongWinner(bool& Done)
{
    if (!PartnerTopIsWinner(false) || !HasMasterCard() || OwnLen(CurSuit) > 2 || PartnerHeldCount(CurSuit) < 3) return false;
    return LeadOwnTop(Done);
}

bool ShortTopEquivalentToPartners(bool& Done)
{
    if (!PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners() || !TopsEquivalent() || PartnerHeldCount(CurSuit) < 3 ||
        OwnLen(CurSuit) > 2)
        return false;
    return LeadOwnTop(Done);
}

bool ShortTopInMarkedSuit(bool& Done)
{
    if (!PartnerTopIsWinner(false) || HasTwoTopWinners() || !PartnerMatchesLength() || !IsCurSuitSideLong() ||
        !TopsEquivalent() || OwnLen(CurSuit) > 2)
        return false;
    return LeadOwnTop(Done);
}

bool LowTowardPartnersWinner(bool& Done)
{
    if (!PartnerTopIsWinner(false)) return false;
    if (HasMasterCard() && HasTwoTopWinners() && PartnerMatchesLength() && IsCurSuitSideLong()) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// A slam's nine-card suit after four rounds, the queen still out: over to
// partner's entry first, so the suit is cashed from the right side.
bool SlamCrossToPartnersEntry(bool& Done)
{
    const i32 s = CurSuit;
    if (ContractLevelChar() != '6' || PlayedCountOf(s) != 4 || PlayedRankOf(s, 1) < kKing) return false;
    if (BidHand[s][4].Rank < kEight || PartnerTop(s, 2) < kEight || !HasMasterCard() || CombinedSuitLen() != 9) return false;
    if (RankAccountedFor(kQueen) || !TrumpsAllAccounted() || !FindPartnerEntry(false)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool CashOwnMaster(bool& Done) { return HasMasterCard() && LeadOwnTop(Done); }

// Among the three top cards of each hand and the three highest the side has
// played, fewer than three are the queen or higher.
bool SideLacksQKA(i32 s)
{
    i32 n = 0;
    for (i32 k = 1; k <= 3; ++k) n += (OwnTop(s, k) >= kQueen) + (PartnerTop(s, k) >= kQueen);
    const i32 p = PartnerOf(CurSeat);
    i32 seen = 0;
    for (i32 k = 1; k <= 13 && seen < 3; ++k) {
        const TCardRec& c = PlayedCards[s][k];
        if (c.Rank == 0) break;
        if (c.Seat != CurSeat && c.Seat != p) continue;
        ++seen;
        n += c.Rank >= kQueen;
    }
    return n < 3;
}

// The exception that keeps a suit back: tricks to spare, the queen second
// in the longer hand over the shorter hand's low doubleton or more, the king
// out and one more trick not making the contract.
bool KeepForQueen(i32 longHand, i32 shortHand, i32 s)
{
    return TrickMargin > 0 && RankOf(longHand, s, 2) == kQueen && HeldCount(shortHand, s) >= 2 &&
           RankOf(shortHand, s, 1) < kTen && !RankAccountedForInSuit(s, kKing) && !MakesContractWith(1);
}

} // namespace

bool StrongSuitShortHonours()
{
    const i32 saved = StrongSideSuit;
    const i32 s = FindStrongSideSuit();
    if (IsSuit(s) && IsSeat(CurSeat) && (BlockedHonours(CurSeat, s) || BlockedHonours(PartnerOf(CurSeat), s)))
        return true;
    StrongSideSuit = saved;
    return false;
}

bool SideMastersInThreeSuits() { return IsSeat(CurSeat) && SuitsWithSideMaster() == 3; }

bool SideMastersInAllSuits()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 n = SuitsWithSideMaster();
    return n == 4 || (NotrumpPlay() && n == 3 && FindMarkedSuitAceOut());
}

bool DummyTwoLongSuits()
{
    const TDummyShapeRec& d = DummyShape;
    return (d.SpadeLen >= 5) + (d.HeartLen >= 5) + (d.ClubLen >= 5) + (d.DiamondLen >= 5) >= 2;
}

void CashSideLongSuitRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 s = LongestSideLongSuit(true);
    if (!IsSuit(s)) return;
    CursorScope keep(CurSuit);
    CurSuit = s;
    using Rule = RuleFn<>;
    static constexpr Rule rules[] = {CashSecondFromTenUnderDummy, TopBesidePartnersWinner, TopBesidePartnersSecond,
                                     ShortMasterBesideLongWinner, ShortTopEquivalentToPartners, ShortTopInMarkedSuit,
                                     LowTowardPartnersWinner,     SlamCrossToPartnersEntry,  CashOwnMaster};
    for (Rule r : rules) {
        CurSuit = s;
        if (r(Done)) return;
    }
}

bool CashLongSuitWithTopHonours(bool& Done)
{
    CashSideLongSuitRules(Done);
    if (Done && !SideDealtTopHonours(ChosenSuit, false)) {
        Done = false;
        return false;
    }
    return Done;
}

bool SideLongSuitCashFirstTest()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || !IsCurSuitSideLong()) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kTen)) return false;
    if (PartnerTop(s, 1) > kJack || PartnerTop(s, 2) < kEight || OwnTop(s, 1) < kKing || OwnTop(s, 2) < kEight) return false;
    if (PlayedCountOf(s) < 4 || !PartnerMatchesLength()) return false;
    bool decided = false;
    {
        CursorScope keep(CurSuit);
        if (!CashLongSuitWithTopHonours(decided)) return false;
    }
    return ChosenSuit != s && PartnerTopIsWinner(true);
}

bool PartnerLongSuitLacksEntry()
{
    if (!IsSeat(CurSeat) || OneMoreTrickDefeats() || !FindLongSuitWithTopHonours()) return false;
    const i32 c = ChosenSuit;
    if (c != DummyShape.LongSuit || OwnLen(c) != 0 || PartnerHeldCount(c) == 0) return false;
    const i32 s = CurSuit;
    if (!IsSuit(s) || (PartnerTop(s, 1) != kJack && OwnTop(s, 2) != kJack && OwnTop(s, 3) != kJack)) return false;
    return !FindPartnerEntry(false);
}

bool PartnerSingleWinnerIsChosen()
{
    if (!IsSeat(CurSeat)) return false;
    return AnySuitPasses(
        [](i32 s) {
            if (PartnerHeldCount(s) == 0 || !IsCurSuitSideLong() || !SideDealtTopHonours(s, false) || !PartnerMatchesLength())
                return false;
            i32 winners = 0, where = 0;
            for (i32 x = 1; x <= 4; ++x) {
                if (x == s || TrumpSuitIs(x)) continue;
                CurSuit = x;
                if (PartnerTopIsWinner(false)) {
                    ++winners;
                    where = x;
                }
            }
            CurSuit = s;
            return winners == 1 && where == ChosenSuit;
        },
        ScanSuits::SideOnly);
}

bool FindTwoSixCardFits()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 first = 0, n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (PlayedCountOf(s) >= 3 || !SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false)) continue;
        if (CombinedSuitLen() != 6 || PartnerSameLenInSuit()) continue;
        if (first == 0) first = s;
        ++n;
    }
    if (n < 2) return false;
    PlanSuits[0] = first;
    PlanHoldF = false;
    return true;
}

bool ChosenSuitFitUnder8OrFresh()
{
    return CombinedSuitLenOf(ChosenSuit) < 8 || PlayedCountChecked(ChosenSuit) < 4;
}

bool ChooseDevSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(CurSeat), dummy = DummySeat(), t = DealState.TrumpSuit;
    const bool bidSeatIsDummy = BidLetter == DummyLetter;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        const i32 h = OwnLen(s), pl = PartnerSuitLenCounted(false);
        if (CombinedSuitLen() >= 7 || !SideHasMasterCard() || IsCurSuitSideLong() || !SideLacksQKA(s)) continue;
        if (h != 0 && OwnTop(s, h) > kTen) continue;
        if (pl != 0 && PartnerTop(s, pl) > kTen) continue;
        const bool dummyTrumps = IsSuit(t) && HeldCount(dummy, t) > 0;
        const bool partnerTrumps = IsSuit(t) && HeldCount(p, t) > 0;
        bool take = false;
        if (!bidSeatIsDummy && pl < h && dummyTrumps) take = !KeepForQueen(p, me, s);
        if (bidSeatIsDummy && DummySuitLenOf(s) > pl && partnerTrumps) take = !KeepForQueen(me, p, s);
        if (take && (DevSuit == 0 || DevSuit == s)) {
            ChosenSuit = s;
            DevSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
