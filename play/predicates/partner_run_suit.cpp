#include "play/predicates/partner_run_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

i32 Top(i32 seat, i32 suit, i32 k) { return IsSeat(seat) && IsSuit(suit) ? RankOf(seat, suit, k) : 0; }

// The rank is gone or is the top card of CurSeat in CurSuit.
bool GoneOrOnTop(i32 rank) { return IsRankPlayed(rank) || Top(CurSeat, CurSuit, 1) == rank; }

// CurSeat is the other hand; the entry seat holds the lead. Some other side
// suit would block the run of `run`: its honours stand so that the other
// hand has to win it or the entry seat cannot give it up cheaply. CurSuit
// is left on the last suit examined.
bool OtherSuitBlocksRun(i32 entrySeat, i32 run)
{
    const i32 dummy = DummySeat();
    for (i32 t = 1; t <= 4; ++t) {
        if (t == run || t == DealState.TrumpSuit) continue;
        CurSuit = t;
        const i32 d1 = Top(dummy, t, 1);
        const bool holds = Top(CurSeat, t, 1) != 0;
        if (d1 == kQueen && Top(CurSeat, t, 2) == kKing) return true;
        if (d1 == kAce && holds) return true;
        if (d1 == kKing && holds && GoneOrOnTop(kAce)) return true;
        if (d1 == kQueen && holds && GoneOrOnTop(kKing) && GoneOrOnTop(kAce)) return true;
        if (d1 == kJack && holds && GoneOrOnTop(kKing) && GoneOrOnTop(kAce) && GoneOrOnTop(kQueen)) return true;
        if (d1 == kTen && holds && GoneOrOnTop(kKing) && GoneOrOnTop(kAce) && GoneOrOnTop(kQueen) &&
            GoneOrOnTop(kJack))
            return true;
        if (Top(entrySeat, t, 3) != 0 && Top(entrySeat, t, 1) == kAce && !IsRankPlayed(kKing) &&
            Top(dummy, t, 4) != 0 && Top(dummy, t, 3) == kTen && IsCurSuitSideLong())
            return true;
        if (Top(entrySeat, t, 3) != 0 && Top(entrySeat, t, 2) == kKing && Top(entrySeat, t, 3) < kJack &&
            Top(dummy, t, 3) != 0 && Top(dummy, t, 1) == kQueen)
            return true;
        if (Top(entrySeat, t, 2) != 0 && Top(entrySeat, t, 1) == kAce && Top(entrySeat, t, 2) < kJack &&
            Top(dummy, t, 2) != 0 && Top(dummy, t, 1) == kKing)
            return true;
        const WideChar level = Auction.Contract.Level;
        if ((level == '6' || level == '7') && PartnerTopIsWinner(false) && IsSolidMidFitSuit() &&
            t == PlanSuits[0] && PlanActiveF && !OppOutOfCurSuit() && PlayedRankOf(t, 9) == 0 &&
            Top(CurSeat, DealState.TrumpSuit, 1) != 0 && FindSingletonLacksMaster())
            return true;
    }
    return false;
}

// The entry seat's second card of `run` is a low honour below the other
// hand's top: the entry seat would block. In the side's long suit with
// trumps still out the plan is held as well; the long-suit mark is read on
// the suit the blocking scan stopped at.
bool ShortHonourBelowPartner(i32 entrySeat, i32 run)
{
    const i32 c = Top(entrySeat, run, 2);
    if (c == 0 || c >= kJack || c >= Top(CurSeat, run, 1)) return false;
    if (IsCurSuitSideLong() && !TrumpsAllAccounted()) PlanHoldF = true;
    return true;
}

} // namespace

bool FindSuitPartnerCanRun()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    const i32 entrySeat = CurSeat;
    const i32 dummy = DummySeat();
    const bool isDecl = IsDeclarer();
    if (!DummyTopTrumpOverLowTrump()) return false;
    const i32 other = PartnerOf(entrySeat);
    CurSeat = other;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!HasMasterCard()) {
            const i32 entryTop = Top(entrySeat, s, 1), otherTop = Top(other, s, 1);
            if (!FindPartnerEntry(false)) continue;
            CurSuit = s;
            if (!AreRanksEquivalent(entryTop, otherTop)) continue;
        }
        // Lengths are weighed for the declaring side only: the dummy must be
        // the longer hand; declarer must be the shorter, or the dummy void.
        const i32 entryLen = HeldCount(entrySeat, s), otherLen = HeldCount(other, s);
        if (entryLen > 0) {
            if (entrySeat == dummy && entryLen <= otherLen) continue;
            if (isDecl && entryLen >= otherLen && otherLen != 0) continue;
        }
        CurSuit = s;
        if (OtherSuitBlocksRun(entrySeat, s) || ShortHonourBelowPartner(entrySeat, s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

void ChooseCardInChosenSuit(bool& Done)
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || PlayedRankOf(s, 4) != 0) return;
    CursorScope keep(CurSuit);
    const i32 top = Top(CurSeat, s, 1);
    const i32 partnerTop = Top(PartnerOf(CurSeat), s, 1);
    bool chose = false;
    if (!IsDeclarer() && HeldCount(CurSeat, s) <= 2 && top >= kTen) {  // a singleton honour too
        ChooseTopCd(Done);
        chose = true;
    } else if (top != 0 && top < kTen) {
        chose = ChooseLowestCd();
        if (chose) Done = true;
    } else if (top >= kTen && partnerTop < kTen) {
        ChooseTopCd(Done);
        chose = true;
    }
    if (chose) PlanSuits[0] = s;
}

bool VoidPartnerSingletonWithEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    bool found = false;
    for (i32 s = 1; s <= 4 && !found; ++s)
        found = s != DealState.TrumpSuit && HeldCount(CurSeat, s) == 0 && HeldCount(partner, s) == 1;
    return found && PartnerWinnerWhereVoid() && FindPartnerEntry(false);
}

bool SingletonToPartnerWinners()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat), entry = ChosenSuit;
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (HeldCount(CurSeat, s) != 1 || HeldCount(partner, s) < 2) continue;
        CurSuit = s;
        // In notrump, or with trumps still out, a suit an opponent has shown
        // out of is no safe way to partner.
        if (!TrumpsAllAccounted() && OppOutOfCurSuit()) continue;
        const i32 mine = Top(CurSeat, s, 1), his = Top(partner, s, 1);
        const bool runs = HasMasterCard() ||
                          (PartnerTopIsWinner(false) && (RanksTouch(mine, his) || AreRanksEquivalentIn(his, mine, s))) ||
                          (mine >= kQueen && Top(partner, s, 2) >= kQueen && HeldCount(partner, s) >= 3);
        if (runs && FindPartnerEntry(false)) last = s;
    }
    // The entry search moves ChosenSuit: the last suit found is kept, or
    // ChosenSuit as it was.
    ChosenSuit = last != 0 ? last : entry;
    return last != 0;
}

void SafePlayLowToPartner(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 s = SafePlayPlan.Suit;
    if (SafePlayPlan.Seat != PartnerOf(CurSeat) || !IsSuit(s) || HeldCount(CurSeat, s) == 0 ||
        SafePlayPlan.CardA != 'L')
        return;
    CurSuit = s;
    ChosenSuit = s;
    ChosenCardIdx = HeldCount(CurSeat, s);
    Done = true;
}

bool FindLongSuitPartnerHighShort()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat), entry = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || s == entry) continue;
        CurSuit = s;
        const i32 pn = HeldCount(partner, s);
        if (!IsCurSuitSideLong() || HeldCount(CurSeat, s) == 0 || pn == 0) continue;
        if (Top(CurSeat, s, 1) < Top(partner, s, pn) && PartnerShorterInSuit() && SideDealtTopHonours(s, false)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindQueenSecondSuitKingOut(i32 minLen)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (Top(CurSeat, s, 2) != kQueen || Top(CurSeat, s, 3) >= kTen || Top(partner, s, 1) >= kTen ||
            RankAccountedForInSuit(s, kKing) || CombinedSuitLen() < minLen || CombinedSuitLen() >= 11 ||
            OppsDefeatWith(1, false) || MakesContractWith(0))
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

i32 PartnerDealtLongestSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    Arr<i32, 1, 4> len{};
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& c = DealtHands[partner][k];
        if (IsSuit(c.Suit) && c.Rank != 0) ++len[c.Suit];
    }
    i32 best = 0;
    for (i32 s = 1; s <= 4; ++s) {
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && len[o] >= len[s]) longest = false;
        if (longest) best = s;
    }
    return best;
}

namespace {

// The crossruff case: below the slam with the opponents' trumps gone, the
// plan suit we hold one card of (partner at most one) waits while both hands
// hold trumps beside a side suit both are void in. ChosenSuit is kept.
bool CrossruffPassesOver(i32 s)
{
    if (Auction.Contract.Level >= '6' || !TrumpsAllAccounted() || !PlanActiveF) return false;
    const i32 ds = LeadPlan.DeclSuit, t = DealState.TrumpSuit, partner = PartnerOf(CurSeat);
    if (!IsSuit(ds) || ds == s || HeldCount(CurSeat, ds) != 1 || HeldCount(partner, ds) > 1) return false;
    CursorScope keep(ChosenSuit);
    return FindVoidSideSuit() && HeldCount(partner, ChosenSuit) == 0 && HeldCount(partner, t) > 0 && HeldCount(CurSeat, t) > 0;
}

} // namespace

bool FindSuitToSetUp()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == t) || HeldCount(CurSeat, s) == 0) continue;
        CurSuit = s;
        // A suit an opponent has shown out of is open to a ruff while trumps are out.
        if (SuitContract && !TrumpsAllAccounted() && OppOutOfCurSuit()) continue;
        if (SideHasMasterCard()) continue;
        const bool honours = (Top(partner, s, 2) >= kJack && Top(partner, s, 3) != 0) ||
                             (Top(CurSeat, s, 2) >= kJack && Top(CurSeat, s, 3) != 0) ||
                             (Top(partner, s, 1) >= kJack && Top(CurSeat, s, 1) >= kJack && Top(partner, s, 2) != 0);
        if (!honours || IsCurSuitSideLong() || CrossruffPassesOver(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAKDoubletonPartnerQJ()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (HeldCount(CurSeat, s) == 2 && Top(CurSeat, s, 1) == kAce && Top(CurSeat, s, 2) == kKing &&
            HeldCount(partner, s) >= 3 && Top(partner, s, 2) == kJack) {
            PlanSuits[0] = s;
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindShortHonourSuitNoAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6 || IsRankPlayed(kAce) || Top(CurSeat, s, 1) == kAce || Top(partner, s, 1) == kAce)
            continue;
        // Slot by slot, both hands' cards of the slot counted before the test.
        for (i32 k = 1; k <= 2; ++k) {
            for (i32 seat : {CurSeat, partner})
                if (Top(seat, s, k) >= kJack) ++count;
            if (count == 3 && Top(CurSeat, s, 1) >= kJack && Top(CurSeat, s, 2) < kJack) {
                ChosenSuit = s;
                PlanSuits[0] = s;
                return true;
            }
        }
    }
    return false;
}

bool FindFreshSuitPartnerKQJ()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (PlayedRankOf(s, 1) != 0 || HeldCount(CurSeat, s) == 0 || RankAccountedFor(kAce) ||
            Top(PartnerOf(CurSeat), s, 3) != kJack)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSecondFreshHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 entry = ChosenSuit, partner = PartnerOf(CurSeat);
    if (!FindWeakSideSuit()) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || s == entry || PlayedRankOf(s, 1) != 0) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6 || !SideDealtTopHonours(s, false)) continue;
        if (Top(CurSeat, s, 3) != kQueen && Top(partner, s, 3) != kQueen && PartnerSameLenInSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindMasterSingletonNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || HeldCount(CurSeat, s) != 1) continue;
        CurSuit = s;
        if (HasMasterCard() && HeldCount(partner, s) == 0 && !HasEntrySuitOutside(false)) {
            ChosenSuit = s;
            return true;
        }
    }
    for (i32 s = 1; s <= 4; ++s) {
        if ((SuitContract && s == DealState.TrumpSuit) || HeldCount(CurSeat, s) != 1) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false) || HasEntrySuitOutside(false)) continue;
        if (!SuitContract && FindSuitToCash(s) != 0) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindHonourDoubletonPlanSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideDealtTopHonours(s, false) || DealtRankOf(s, 2) < kQueen || DealtRankOf(s, 3) != 0 ||
            CombinedSuitLen() < 5 || IsCurSuitSideLong())
            continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
