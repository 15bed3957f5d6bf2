#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/honour_pattern_finders.h"

namespace kestrix {

namespace {

i32 Dum(i32 s, i32 k) { return IsSuit(s) ? RankOf(DummySeat(), s, k) : 0; }
bool DummyVoidWithNoTrumps(i32 s) { return Dum(s, 1) == 0 && Dum(DealState.TrumpSuit, 1) == 0; }
bool OpenSuit(i32 s) { return s != ChosenSuit && !IsSuitLedMarked(); }

} // namespace

i32 FindAceOrKingLeadSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 ace = FirstSuitPassing(
        [](i32 s) { return OpenSuit(s) && OwnTop(s, 1) == kAce && (Dum(s, 1) != 0 || DummyVoidWithNoTrumps(s)); },
        ScanSuits::SideOnly);
    if (ace != 0) return ace;
    return FirstSuitPassing(
        [](i32 s) {
            return OpenSuit(s) && OwnTop(s, 1) == kKing && OwnTop(s, 2) != 0 && (Dum(s, 2) != 0 || DummyVoidWithNoTrumps(s));
        },
        ScanSuits::SideOnly);
}

bool AceKingSuitFitsStrain()
{
    if (!IsSuit(ChosenSuit)) return false;
    // The pairs (contract's trump suit, the suit found), by ChosenSuit.
    struct Pair {
        i32 Strain, Found;
    };
    static constexpr Pair fits[5][3] = {
        {},
        {{kHearts, kClubs}, {kDiamonds, kClubs}, {kClubs, kDiamonds}},      // spades
        {{kSpades, kClubs}, {kDiamonds, kClubs}, {kClubs, kDiamonds}},      // hearts
        {{kSpades, kDiamonds}, {kDiamonds, kDiamonds}, {kHearts, kDiamonds}}, // clubs
        {{kSpades, kClubs}, {kHearts, kClubs}, {kClubs, kHearts}},          // diamonds
    };
    if (!SuitContract) return false;
    const i32 strain = DealState.TrumpSuit, found = FindAceOrKingLeadSuit();
    for (const Pair& p : fits[ChosenSuit])
        if (p.Strain == strain && p.Found == found) return true;
    return false;
}

bool FindLowSideSuitBesideMaster()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || !HasMasterCard() || ChosenSuit != ShortWeakSuit ||
        OwnTop(CurSuit, 3) == kQueen)
        return false;
    const bool trumpsOut = SuitContract && !TrumpsAllAccounted();
    return ChooseFirstSuit(
        [trumpsOut](i32 s) {
            if (s == ChosenSuit || OwnTop(s, 1) >= kJack || PartnerTop(s, 1) >= kJack) return false;
            const i32 gone = PlayedCountOf(s);
            const bool fresh = gone < 8 || (gone == 8 && (OwnHeld(s) <= 1 || HeldCountChecked(PartnerOf(CurSeat), s) <= 1));
            return fresh && !(trumpsOut && OppOutOfCurSuit());
        },
        ScanSuits::SideOnly);
}

bool FindMasterWherePartnerVoid()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || PartnerTop(CurSuit, 3) != 0) return false;
    return ChooseFirstSuit([](i32 s) { return HasMasterCard() && PartnerTop(s, 1) == 0; });
}

bool FindKingSuitPartnerSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLen() >= 7 && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) && OwnTop(s, 1) == kKing &&
               OwnTop(s, 2) >= kNine && PartnerTop(s, 1) != 0 && PartnerTop(s, 2) == 0 && PartnerTop(DealState.TrumpSuit, 1) != 0;
    });
}

bool FindKingJackFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 except = CurSuit;
    if (!ChooseFirstSuit(
            [except](i32 s) {
                return s != except && OwnTop(s, 1) != 0 && PartnerTop(s, 3) != 0 && PartnerTop(s, 1) == kKing && PartnerTop(s, 2) == kJack &&
                       !RankAccountedFor(kAce) && !RankAccountedFor(kQueen);
            },
            ScanSuits::SideOnly))
        return false;
    FinesseSuit = ChosenSuit;
    return true;
}

bool HasMasterOrEntrySuit()
{
    const i32 saved = ChosenSuit;
    if (!FindMasterCardSuit() && !HasEntrySuitOutside(true)) return false;
    ChosenSuit = saved;
    return true;
}

} // namespace kestrix
