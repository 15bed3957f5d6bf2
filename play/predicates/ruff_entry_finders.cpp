// Ruff and entry finders, signals and void marks of the lead, discard and
// defence rules.
#include "play/predicates/ruff_entry_finders.h"

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void RecordPlanSuit(i32 suit)
{
    ChosenSuit = suit;
    PlanSuits[0] = suit;
    PlanActiveF = true;
}

} // namespace

bool PlanEstablishLongAceSuit()
{
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || !(NothingPlayedInSuit(s) || CardsPlayedByCurSeat() == 0)) continue;
        if (HeldCount(CurSeat, s) < 5 || OwnRank(s, 1) != kAce) continue;
        if (PartnerRankOf(s, 1) == 0 || PartnerRankOf(s, 1) >= kQueen) continue;
        const i32 pn = HeldCount(partner, s);
        if ((pn == 2 && OwnRank(s, 2) == kKing) || (pn == 1 && OwnRank(s, 2) < kQueen)) {
            RecordPlanSuit(s);
            return true;
        }
    }
    return false;
}

bool PlanPartnerLongAceSuit()
{
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || !NothingPlayedInSuit(s)) continue;
        if (HeldCount(partner, s) < 5 || PartnerRankOf(s, 1) != kAce) continue;
        if (OwnRank(s, 1) == 0 || OwnRank(s, 1) >= kQueen) continue;
        const i32 n = HeldCount(CurSeat, s);
        if ((n == 2 && PartnerRankOf(s, 2) == kKing && PartnerRankOf(s, 3) < kQueen) || (n == 1 && PartnerRankOf(s, 2) < kQueen)) {
            RecordPlanSuit(s);
            return true;
        }
    }
    return false;
}

i32 FindDummyWeakSuit()
{
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades})
        if (s != TrumpSuitNow() && DummyRank(s, 1) != 0 && DummyRank(s, 1) <= kTen && OwnRank(s, 1) != 0) return s;
    return 0;
}

i32 FindPartnerEchoSuit()
{
    const i32 partner = PartnerOf(CurSeat);
    if (!IsSeat(partner)) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        const auto& plays = FirstPlays[partner][s];
        if (plays[2].Rank != 0 && plays[3].Rank == 0 && plays[1].Rank > plays[2].Rank && OwnRank(s, 1) != 0) return s;
    }
    return 0;
}

i32 LastSuitPartnerEntry()
{
    i32 last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        const bool holds = OwnRank(s, 1) != 0, noTopAce = OwnRank(s, 1) != kAce && PartnerRankOf(s, 1) != kAce;
        const bool acePlayed = PlayedRankOf(s, 1) == kAce;
        if ((PartnerRankOf(s, 1) == kAce && holds) || (PartnerRankOf(s, 1) == kKing && OwnRank(s, 1) == kAce && OwnRank(s, 3) != 0) ||
            (noTopAce && acePlayed && PartnerRankOf(s, 1) == kKing && PartnerRankOf(s, 2) != 0 && holds) ||
            (noTopAce && acePlayed && PartnerRankOf(s, 1) == OwnRank(s, 1) - 1 && PartnerRankOf(s, 1) >= kQueen && PartnerRankOf(s, 2) != 0))
            last = s;
    }
    return last;
}

bool AceOppPartnerSingleton()
{
    if (!SuitContract) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        if (HeldCount(partner, s) == 1 && PartnerRankOf(s, 1) != kKing && HeldCount(partner, TrumpSuitNow()) > 0 && OwnRank(s, 1) == kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 LedSuitForPartnerRuff()
{
    if (TrumpsAllAccounted()) return 0;
    if (PlayedCount(true) + BidSeatTrumpLen() + DummyTrumpLen() >= 13) return 0;
    const i32 led = LeadCard.Suit;
    if (!IsSuit(led) || !ShowedOutOf(PartnerOf(CurSeat), led) || OwnRank(led, 1) == 0) return 0;
    return led;
}

bool LdForPartnerRuff()
{
    if (!SuitContract) return false;
    const bool allTrumps = TrumpsAllAccounted();
    const i32 partner = PartnerOf(CurSeat);
    const i32 saved = CurSuit;
    i32 found = 0;
    for (CurSuit = 1; CurSuit <= 4 && found == 0; ++CurSuit) {
        const i32 s = CurSuit;
        if (HeldCount(partner, s) != 0 || OwnRank(s, 1) == 0 || HeldCount(partner, TrumpSuitNow()) == 0) continue;
        const bool cash = HasMasterCard() && !(PlayedCount(false) >= 8 && (allTrumps || !OppsDefeatWith(1, true)));
        if (!cash) found = s;
    }
    CurSuit = saved;
    if (found != 0) {
        ChosenSuit = found;
        for (i32 k = 13; k >= 1; --k) {
            const i32 r = OwnRank(found, k);
            if (r == 0) continue;
            if (r == kAce && !allTrumps) break;
            ChosenCardIdx = k;
            return true;
        }
    }
    ChosenSuit = CurSuit;
    return false;
}

i32 FindSuitPartnerRuffs()
{
    if (!SuitContract) return 0;
    const i32 partner = PartnerOf(CurSeat);
    const i32 saved = CurSuit;
    i32 found = 0;
    for (CurSuit = 1; CurSuit <= 4 && found == 0; ++CurSuit)
        if (OwnRank(CurSuit, 1) != 0 && !HasGuardedTopHonour() && HeldCount(partner, CurSuit) == 0 &&
            HeldCount(partner, TrumpSuitNow()) > 0)
            found = CurSuit;
    CurSuit = saved;
    return found;
}

bool FindPromotedTopCdSuit()
{
    const bool ruffGuard = SuitContract && !TrumpsAllAccounted();
    const i32 saved = CurSuit;
    bool found = false;
    for (CurSuit = 1; CurSuit <= 4 && !found; ++CurSuit) {
        if (CurSuit == TrumpSuitNow()) continue;
        const i32 top = OwnRank(CurSuit, 1);
        bool promoted = false;
        if (top >= kTen && top <= kKing) {
            promoted = true;
            for (i32 r = top + 1; r <= kAce; ++r) promoted = promoted && IsRankPlayed(r);
        }
        if (!promoted || (ruffGuard && BothOppsOutOfSuit())) continue;
        ChosenSuit = CurSuit;
        found = true;
    }
    CurSuit = saved;
    return found;
}

bool KingPlacedInCurSuit()
{
    return PlayedRankOf(CurSuit, 1) == kKing || PartnerRankOf(CurSuit, 1) == kKing || OwnRank(CurSuit, 1) == kKing;
}

namespace {

bool TopFourAreAQJTen(i32 seat, i32 suit)
{
    return RankOf(seat, suit, 1) == kAce && RankOf(seat, suit, 2) == kQueen && RankOf(seat, suit, 3) == kJack &&
           RankOf(seat, suit, 4) == kTen;
}

} // namespace

bool FindAQJTenSuitKingPlaced()
{
    const i32 partner = PartnerOf(CurSeat);
    for (int pass = 1; pass <= 2; ++pass)
        for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
            if (!KingPlacedInCurSuit()) continue;
            const bool hit = pass == 1 ? TopFourAreAQJTen(CurSeat, CurSuit)
                                       : OwnRank(CurSuit, 1) != 0 && TopFourAreAQJTen(partner, CurSuit);
            if (!hit) continue;
            ChosenSuit = CurSuit;
            MarkLongSuit(CurSuit);
            return true;
        }
    CurSuit = 4;
    return false;
}

bool FindUnmarkedSuitSecondHonour()
{
    const i32 saved = CurSuit;
    bool found = false;
    for (CurSuit = 1; CurSuit <= 4 && !found; ++CurSuit)
        if (OwnRank(CurSuit, 1) != kAce && OwnRank(CurSuit, 2) >= kJack && !IsSuitLedMarked()) {
            ChosenSuit = CurSuit;
            found = true;
        }
    CurSuit = saved;
    return found;
}

bool NoteMarkedShortSuit()
{
    if (!IsSeat(CurSeat)) return false;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || OwnRank(s, 1) == 0 || !ShortSuitMarkOf(CurSeat, s)) continue;
        ChosenSuit = s;
        ChosenCardIdx = OwnRank(s, 2) != 0 ? 2 : 1;
        found = true;
    }
    return found;
}

i32 AceHonourDoubletonOverDummy()
{
    const i32 s = ChosenSuit;
    if (!Prefs.Advanced || !IsSuit(s)) return 0;
    if (HeldCount(CurSeat, s) == 2 && OwnRank(s, 1) == kAce && OwnRank(s, 2) >= kTen && DummyRank(s, 1) > OwnRank(s, 2) && DummyRank(s, 2) < OwnRank(s, 2) &&
        DummyRank(s, 3) != 0)
        return s;
    return 0;
}

i32 OppLedSuitHeld()
{
    if (LedCdCopy.Rank == 0 || LedCdCopy.Seat == CurSeat || LedCdCopy.Seat == PartnerOf(CurSeat)) return 0;
    return OwnRank(LedCdCopy.Suit, 1) != 0 ? LedCdCopy.Suit : 0;
}

i32 SavedSeatLowestNonTrump()
{
    CurSeat = SavedSeat;
    if (!IsSuit(CurSuit) || CurSuit == TrumpSuitNow()) return 0;
    for (i32 k = 13; k >= 1; --k)
        if (OwnRank(CurSuit, k) != 0) {
            ChosenCardIdx = CurCardIdx = k;
            return k;
        }
    return 0;
}

bool LedTrumpTouchesTop() { return LeadCard.Suit != TrumpSuitNow() || OwnRank(TrumpSuitNow(), 1) == LeadCard.Rank - 1; }

bool PartnerShowedOutOfCurSuit() { return IsSuit(CurSuit) && ShowedOutOf(PartnerOf(CurSeat), CurSuit); }

bool OppSignalledHigh(i32 which, i32 suit)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    const i32 savedSeat = CurSeat, savedSuit = CurSuit;
    CurSuit = suit;
    CurSeat = which == 2 ? LhoOf(CurSeat) : RhoOf(CurSeat);
    const auto& plays = FirstPlays[CurSeat][suit];
    const bool high = (plays[2].Rank != 0 && plays[2].Rank < plays[1].Rank) ||
                      (plays[1].Rank != 0 && plays[2].Rank == 0 && plays[1].Rank >= kEight);
    CurSeat = savedSeat;
    CurSuit = savedSuit;
    return high;
}

bool DummyTopBelowPlayed()
{
    const i32 d1 = DummyRank(CurSuit, 1);
    return d1 != 0 && d1 == PlayedRankOf(CurSuit, 1) - 1;
}

bool DummyHasTrumps() { return SuitContract && DummyRank(TrumpSuitNow(), 1) != 0; }

bool PartnerCardJustBelowChosen()
{
    const i32 k = ChosenCardIdx;
    if (k < 1 || k > 13) return false;
    const i32 mine = OwnRank(ChosenSuit, k), his = PartnerRankOf(ChosenSuit, k);
    return mine != 0 && his != 0 && his == mine - 1;
}

bool SomeSeatPlayedEight()
{
    return PlayCounts.PlayedN >= 8 || PlayCounts.PlayedE >= 8 || PlayCounts.PlayedS >= 8 || PlayCounts.PlayedW >= 8;
}

bool PartnerVoidInChosen() { return PartnerRankOf(ChosenSuit, 1) == 0; }

bool SeatIsDummyRho()
{
    return (DummyLetter == 'E' && BidLetter == 'N') || (DummyLetter == 'N' && BidLetter == 'W') ||
           (DummyLetter == 'S' && BidLetter == 'E') || (DummyLetter == 'W' && BidLetter == 'S');
}

void NoteWinnerDiscardSuit(bool& found)
{
    if (IsSuit(CurSuit) && CurCardIdx > 0 && IsSeat(CurSeat) && IsCurCardWinner()) {
        found = true;
        DiscardSuit = CurSuit;
    } else if (DiscardSuit == CurSuit) {
        DiscardSuit = 0;
    }
}

bool DiscardWouldLoseWinner(bool useCurSuit)
{
    if (!useCurSuit) CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit)) return false;
    if (BidSeatIsDefender() && DummyRank(CurSuit, 1) == 0 && SuitContract && !TrumpsAllAccounted()) return false;
    bool found = false;
    NoteWinnerDiscardSuit(found);
    return found;
}

void MarkKnownVoid(i32 suit)
{
    if (IsSeat(CurSeat) && IsSuit(suit)) KnownVoidsOf(CurSeat)[suit] = true;
}

void MarkOppsKnownVoids()
{
    if (!IsSeat(CurSeat)) return;
    const i32 seat = CurSeat;
    for (i32 opp : {LhoOf(seat), RhoOf(seat)})
        for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
            if (RankOf(seat, CurSuit, 1) != 0 && ShowedOutOf(opp, CurSuit)) {
                CurSeat = opp;
                MarkKnownVoid(CurSuit);
                CurSeat = seat;
            }
    CurSuit = 4;
}

} // namespace kestrix
