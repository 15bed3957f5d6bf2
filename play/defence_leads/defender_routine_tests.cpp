#include "play/defence_leads/defender_routine_tests.h"

#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool LowestCardOverDummyTop()
{
    const i32 s = ChosenSuit;
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    const i32 dummyTop = DummyRank(s, 1);
    for (i32 k = 13; k >= 1; --k) {
        if (OwnRank(s, k) > dummyTop) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool LongMasterSuitDummySingleton()
{
    CursorScope keep(CurSuit);
    if (!FindDummySingletonMaster()) return false;
    const i32 s = CurSuit;
    if (s == LeadCard.Suit || DummyRank(s, 1) >= kNine || OwnRank(s, 2) >= kJack || !OwnHoldsAtLeast(s, 5))
        return false;
    ChosenSuit = s;
    return true;
}

bool OppsLeftFirstSuitAceTrumps()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t) || DealtCountOf(t) > 3 || DealtRankOf(t, 1) != kAce || DummyRank(t, 1) >= kEight) return false;
    if (!OppFirstBidByRHO()) return false;
    TCallRec first, third, fifth;
    OppFirstBid(first);
    const i32 s = SuitOfStrainLetter(first.Strain);
    const WideChar agreed = OppAgreedSuit();
    // Notrump never sorts below a suit strain: a first bid in notrump fails here.
    if (s == 0 || !IsSuitStrain(agreed) || first.Strain >= agreed) return false;
    OppThirdBid(third);
    OppFifthBid(fifth);
    if (third.Strain != agreed || fifth.Strain != agreed || DealtCountOf(s) == 0) return false;
    return CurSeatSuitLenOf(s) + DummyStartSuitLenOf(s) >= 6;
}

bool QueenLeadKingInDummyTest(const DefenderLeadFacts& f)
{
    const i32 s = CurSuit;
    return AdvancedLevel() && f.Played == 1 && f.PartnerNotedSuit == 0 && DealtCountOf(f.Trump) <= 2 && LedFirst() &&
           OpeningLd.Suit == s && OpeningLd.Rank == kQueen && HoldsAtLeast(f.Dummy, s, 2) &&
           RankOf(f.Dummy, s, 1) == kKing && PlayedRankOf(s, 1) != kAce && OwnRankChecked(s, 1) == kJack &&
           DealtCountOf(s) >= 5 && FindSuitToCash(s) != 0;
}

bool FindUnbidSuitDummyHonourShort()
{
    const i32 d = DummySeat();
    return ChooseFirstSuit(
        [&](i32 s) {
            return !IsAuctionSuit(s) && RankOf(d, s, 1) >= kQueen && !HoldsAtLeast(d, s, 4) && RankOf(d, s, 2) < kJack &&
                   NothingPlayedInSuit(s);
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
}

bool FindSuitDummyLacksAK()
{
    const i32 d = DummySeat(), cur = CurSuit;
    return ChooseFirstSuit(
        [&](i32 s) {
            return s != DummyShape.LongSuit && s != cur && !(RankOf(d, s, 1) == kAce && RankOf(d, s, 2) == kKing);
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
}

bool HasUnplayedAQxDummyDoubleton()
{
    return AnySuitPasses(
        [](i32 s) {
            return NothingPlayedInSuit(s) && DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kAce &&
                   DealtRankOf(s, 2) == kQueen && DummyStartSuitLenOf(s) == 2;
        },
        ScanSuits::SideOnly);
}

bool HasUnbidKxxOverDummy()
{
    const i32 d = DummySeat();
    return AnySuitPasses([&](i32 s) {
        return NothingPlayedInSuit(s) && !IsAuctionSuit(s) && OwnRank(s, 1) == kKing && RankOf(d, s, 1) < kKing &&
               OwnHoldsAtLeast(s, 3) && HoldsAtLeast(d, s, 2);
    });
}

bool PartnerMiddleDiscardSuit()
{
    const i32 partner = PartnerSeat();
    const i32 led = LastTrick[1].Suit;
    for (i32 k = 1; k <= 4; ++k) {
        const TCardRec& c = LastTrick[k];
        // A discard in the suit now in hand asks for nothing new.
        if (c.Seat != partner || c.Suit == led || !IsSuit(c.Suit) || c.Suit == CurSuit) continue;
        if (c.Rank >= kSeven && c.Rank <= kJack) {
            ChosenSuit = c.Suit;
            return true;
        }
    }
    return false;
}

bool DummyHoldsFourTopControls()
{
    const i32 d = DummySeat();
    i32 controls = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(d, s, 1) != kAce) continue;
        ++controls;
        if (RankOf(d, s, 2) == kKing) ++controls;
    }
    return controls == 4;
}

bool FindAQSuitOverDummyShort(bool setChosen)
{
    const i32 d = DummySeat(), cur = CurSuit;
    const i32 s = FirstSuitPassing(
        [&](i32 x) {
            return x != cur && HoldsAtLeast(d, x, 2) && !HoldsAtLeast(d, x, 4) && RankOf(d, x, 1) < kJack &&
                   DealtRankOf(x, 1) == kAce && DealtRankOf(x, 2) == kQueen;
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
    if (s == 0) return false;
    if (setChosen) ChosenSuit = s;
    return true;
}

bool PartnerSuitTenaceAfterQueenLead(const DefenderLeadFacts& f)
{
    const i32 o = OpeningLd.Suit, p = f.PartnerNotedSuit;
    if (!PartnerLedFirst() || OpeningLd.Rank != kQueen || !IsSuit(o) || !IsSuit(p) || o == p) return false;
    if (DealtRankOf(o, 1) != kAce || DealtCountOf(o) > 2 || OwnHoldsAtLeast(o, 1) || PlayedRankOf(o, 3) != kQueen)
        return false;
    if (LeadPlan.DefSeat != f.Partner || LeadPlan.DefSuit != o || !LeadPlan.DefMark) return false;
    const i32 own = OwnRank(p, 1);
    return OwnHoldsAtLeast(p, 2) && own >= kJack && HoldsAtLeast(f.Dummy, p, 2) && RankOf(f.Dummy, p, 1) > own &&
           RankOf(f.Dummy, p, 2) < own && PlayedCountOf(p) < 5;
}

bool AxxUnderDummyWeakSuit(const DefenderLeadFacts& f)
{
    ChosenSuit = FindDummyWeakSuit();
    const i32 s = ChosenSuit;
    return IsSuit(s) && HoldsAtLeast(f.Dummy, s, 2) && DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kAce &&
           DealtRankOf(s, 2) < kJack && NothingPlayedInSuit(s);
}

bool KeepOnOpeningSuitTest(const DefenderLeadFacts& f)
{
    const i32 o = OpeningLd.Suit;
    if (IsSuit(o) && HoldsAtLeast(f.Dummy, o, 1) && OwnHoldsAtLeast(o, 1) && IsSeat(f.Partner)) {
        const i32 first = FirstPlays[f.Partner][o][1].Rank, second = FirstPlays[f.Partner][o][2].Rank;
        if (second > first && second < kTen && !ReverseSignalsOn() && HCP + DummyShape.HCP >= 29 &&
            OppMadeTakeoutDbl() && OppJumpShifted())
            return true;
    }
    return LeadPlan.DefSeat == CurSeat && LeadPlan.DefSuit == f.Trump && !LeadPlan.DefMark && LedFirst() &&
           o == f.Trump && OpeningLd.Rank < kTen && (ContractLevelIs('4') || ContractLevelIs('5')) &&
           PlanSuits[1] == f.Trump;
}

} // namespace kestrix
