#include "play/fourth_hand/fourth_hand_tests.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {


bool NoteDoubletonUnderPartnerAce()
{
    const i32 entry = CurSuit;
    i32 found = 0;
    AnySuitPasses([&](i32 s) {
        if (s != entry && HoldsExactly(CurSeat, s, 2) && PlayedCountOf(s) == 0 && CurPartnerRank(s, 1) == kAce &&
            CombinedSuitLen() == 6 && !SideDealtTopHonours(s, true))
            found = s;
        return found != 0;
    });
    if (found == 0) return false;
    SuitMemo = found;
    return true;
}

bool PlanSingletonHonourSuit()
{
    i32 found = 0;
    AnySuitPasses([&](i32 s) {
        if (s != TrumpSuitNow() && PlayedCountOf(s) == 0 && DealtCountOf(s) == 1 && DealtRankOf(s, 1) >= kQueen &&
            CurPartnerRank(s, 2) >= kQueen && CombinedSuitLen() < 7 && HasMasterInOtherSideSuit(true, false))
            found = s;
        return found != 0;
    });
    if (found == 0) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = found;
    return true;
}

bool OtherSuitLacksHonours()
{
    const i32 entry = CurSuit;
    return AnySuitPasses([entry](i32 s) {
        return s != entry && CombinedSuitLen() < 6 && DealtRankOf(s, 1) < kQueen && CurPartnerRank(s, 1) < kQueen;
    });
}

bool FindPartnerShorterJackSuit()
{
    i32 found = 0;
    AnySuitPasses([&](i32 s) {
        if (s != TrumpSuitNow() && IsCurSuitSideLong() && !RankAccountedFor(kQueen) && RankAccountedFor(kNine) &&
            PartnerShorterInSuit() && CurPartnerRank(s, 1) >= kNine && OwnRank(s, 3) == kJack)
            found = s;
        return found != 0;
    });
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

bool FindHonourFitSuitToPlan()
{
    const i32 entry = CurSuit;
    i32 found = 0;
    AnySuitPasses([&](i32 s) {
        const i32 n = CombinedSuitLen();
        if (s != TrumpSuitNow() && s != entry && HoldsAtLeast(CurSeat, s, 3) && HoldsAtLeast(CurPartner(), s, 2) && (n == 5 || n == 6) &&
            !SideDealtTopHonours(s, false) && SideDealtTopHonours(s, true) && CountSideNinesUp(s) < 5)
            found = s;
        return found != 0;
    });
    if (found == 0) {
        PlanLeadF = false;
        return false;
    }
    ChosenSuit = found;
    return true;
}

bool FindLongFitSuitSixPlus()
{
    i32 found = 0;
    AnySuitPasses([&](i32 s) {
        if (CombinedSuitLen() >= 10 && IsCurSuitSideLong() && (HoldsAtLeast(CurSeat, s, 6) || HoldsAtLeast(CurPartner(), s, 6)))
            found = s;
        return found != 0;
    });
    if (found == 0) return false;
    ChosenSuit = found;
    PlanSuits[0] = found;
    return true;
}

bool FindAceHonourDoubletonSuit()
{
    const i32 entry = CurSuit;
    return AnySuitPasses([entry](i32 s) {
        return s != entry && SideDealtTopHonours(s, false) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce &&
               OwnRank(s, 2) >= kQueen && PlayedCountOf(s) == 0 && CurPartnerRank(s, 1) >= kQueen && PartnerMatchesLength();
    });
}

bool PartnerAceInSeatVoidSuit()
{
    const i32 l = CurrentTrick[1].Suit;
    if (!IsSuit(l) || CurPartnerRank(l, 1) < kTen || !HoldsExactly(CurSeat, l, 3) || OwnRank(l, 2) < kTen || !HoldsExactly(CurPartner(), l, 2) ||
        ContractLevel() >= 6 || WinningRank() < kQueen || WinningCard.Seat == CurPartner())
        return false;
    return FindVoidSideSuit() && CurPartnerRank(ChosenSuit, 1) == kAce;
}

i32 DummyQueenThirdSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != TrumpSuitNow() && DummyRank(s, 1) == kQueen && HoldsAtLeast(DummySeat(), s, 3) && HoldsAtLeast(CurSeat, s, 1) &&
            OwnRank(s, 1) <= kJack)
            return s;
    return 0;
}

bool PlanSecondSideSuit()
{
    const i32 x = LongestSideLongSuit(true);
    if (!IsSuit(x) || !(HoldsAtLeast(CurSeat, x, 4) || HoldsAtLeast(CurPartner(), x, 4)) || !SideDealtTopHonours(x, false) ||
        !RankAccountedForInSuit(x, kJack) || !RankAccountedForInSuit(x, kTen))
        return false;
    CursorScope keep(CurSuit);
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == x || !(HoldsAtLeast(CurSeat, s, 4) || HoldsAtLeast(CurPartner(), s, 4))) continue;
        CurSuit = s;
        const bool six = CombinedSuitLen() == 6 && CountSideNinesUp(s) >= 5;
        if (six || (SideDealtTopHonours(s, false) && (IsCurSuitSideLong() || IsSolidMidFitSuit()))) {
            PlanSuits[0] = s;
            PlanActiveF = true;
            any = true;
        }
    }
    return any;
}

bool TwoAceSuitsShort()
{
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() < 6 && OwnRank(s, 1) == kAce && OwnRank(s, 2) < kQueen && CurPartnerRank(s, 1) < kQueen) ++n;
    }
    return n == 2;
}

bool AceWithMidCards()
{
    const i32 s = CurSuit;
    return OwnRank(s, 1) == kAce && CombinedSuitLen() >= 5 && CurrentTrick[3].Rank >= kJack &&
           (OwnRank(s, 4) == kEight || (OwnRank(s, 3) >= kEight && CurrentTrick[2].Rank >= kEight));
}

bool StrongDealtHonours(i32 suit)
{
    const i32 a = DealtRankOf(suit, 1), b = DealtRankOf(suit, 2), c = DealtRankOf(suit, 3), n = DealtCountOf(suit);
    return (a == kAce && b == kKing) || (a == kAce && b == kQueen && n >= 3) || (a == kAce && b == kJack && n >= 4) ||
           (a == kKing && b == kQueen && n >= 3) || (a == kKing && b == kJack && n >= 4 && (c == kTen || n >= 5)) ||
           (a == kQueen && b == kJack && n >= 4) || (a == kJack && b == kTen && n >= 5) ||
           (a >= kQueen && b == kTen && n >= 4);
}

bool MarkDummyLongSuitNoEntry()
{
    const i32 ls = DummyShape.LongSuit;
    if (WinningRank() < kTen || CurPartnerRank(CurSuit, 2) < kTen || !IsSuit(ls) || DealtCountOf(ls) != 3 || DealtRankOf(ls, 3) != kQueen ||
        CurPartnerRank(ls, 1) != kJack || FindPartnerEntry(false))
        return false;
    MarkSuitForSide();
    return true;
}

bool KingThirdPartnerDiscouraged()
{
    const i32 s = CurSuit;
    if (WinningRank() < kTen || !HoldsExactly(CurSeat, s, 3) || OwnRank(s, 1) != kKing || DummyRank(s, 1) == kAce || DummyRank(s, 2) != kTen ||
        DummyStartSuitLenOf(s) != 4 || WinningCard.Seat != LhoOf(CurSeat) || RankPlayedIn(s, kAce) ||
        OppOutOfCurSuit() || PartnerShowedOutOfCurSuit())
        return false;
    const i32 first = SignalMemo.Cards[CurPartner() - 1][s][1].Rank;
    return IsConvOn("RevSignF") ? first >= kSeven && first <= kJack : first <= kSix;
}

bool SecondWinsAfterTopPlayed()
{
    const i32 s = CurSuit, second = OwnRank(s, 2);
    if (!IsSeat(CurSeat) || !IsSuit(s) || OwnRank(s, 1) == 0) return false;
    TCardRec trial = Hands[CurSeat][s][1];
    i32 k = 1;
    while (k <= 13 && PlayedRankOf(s, k) != 0) ++k;
    if (k > 13) return false;
    // The top card stands in the played cards for the trial, sorted high first.
    i32 at = 1;
    while (at < k && PlayedRankOf(s, at) > trial.Rank) ++at;
    for (i32 j = k; j > at; --j) PlayedCards[s][j] = PlayedCards[s][j - 1];
    PlayedCards[s][at] = trial;
    i32 r = PlayedRankOf(s, 1);
    for (i32 step = 1, j = 1; step <= second - 1 && j < 13 && PlayedRankOf(s, j + 1) != 0 &&
                              PlayedRankOf(s, j) - PlayedRankOf(s, j + 1) == 1;
         ++step, ++j)
        r = PlayedRankOf(s, j + 1);
    const i32 seen = PlayedCountOf(s) - 1 + HeldCount(CurSeat, s);
    RemoveFromPlayed(trial);
    return (second != 0 && r == second + 1) || (r == trial.Rank && seen >= 12);
}

bool PartnerOnlySideSuitLacksWinner()
{
    const i32 saved = CurSuit;
    if (!OnlySideSuitLeft(true)) return false;
    CurSuit = ChosenSuit;
    if (!HasMasterCardWithTrick(true)) return true;
    CurSuit = saved;
    return false;
}

i32 UnseenAboveLedCd()
{
    const TCardRec& led = CurrentTrick[1];
    if (!IsSuit(led.Suit)) return 0;
    i32 held = 0;
    for (i32 r = led.Rank + 1; r <= kAce; ++r)
        if (SeatHoldsRank(CurSeat, led.Suit, r) || SeatHoldsRank(CurPartner(), led.Suit, r) || RankPlayedIn(led.Suit, r)) ++held;
    return 11 - led.Rank - held;
}

void FourthHandRuffRules(bool& Done)
{
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(t) || !HoldsAtLeast(CurSeat, t, 1)) return;
    const i32 savedAvoid = AvoidSuit;
    AvoidSuit = OpeningLd.Suit;
    bool found = false;
    const bool suitFound = SuitPreferenceSignal(true, Done, found);
    const auto& plays = FirstPlays[CurSeat][t];
    const i32 low = HeldCount(CurSeat, t);
    const bool covered = OwnRank(t, 1) < WinningRank() && AreRanksEquivalentWithDummy(WinningRank(), OwnRank(t, 1));
    auto noteOwn = [&]() {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
    };
    CurSuit = t;
    if (!suitFound) {
        if (plays[1].Rank == 0) CurCardIdx = 1;
        else if (plays[2].Rank == 0) CurCardIdx = low;
        else if (plays[3].Rank == 0) CurCardIdx = 1;
    } else if (!found) {
        if (plays[2].Rank == 0) {
            CurCardIdx = low;
        } else if (plays[3].Rank == 0) {
            noteOwn();
            CurCardIdx = low;
        }
    } else if (plays[2].Rank == 0 && !covered) {
        CurCardIdx = 1;
    } else if (plays[3].Rank == 0 && !covered) {
        noteOwn();
        CurCardIdx = 1;
    } else if (covered) {
        CurCardIdx = low;
    }
    AvoidSuit = savedAvoid;
    CurSuit = t;
    UpdateTrickWinner();
}

} // namespace kestrix
