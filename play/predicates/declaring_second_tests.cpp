// The declaring side's second-hand tests: suits the opponents are out of,
// honour doubletons and tripletons, the plans that note a suit for the
// side's next lead, and the opponents' notrump defence read for the suit
// led.
#include <string_view>

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_winner_tests.h"

namespace kestrix {

namespace {

void NoteDeclaringPlan(i32 suit, bool mark)
{
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = suit;
    LeadPlan.DeclMark = mark;
}

} // namespace

bool OtherTwoSuitsOut(i32 a, i32 b)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == a || s == b) continue;
        if (PlayedCountOf(s) + SideSuitLenOf(s) != 13) return false;
    }
    return true;
}

bool FindAceDoubletonSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && !RankAccountedFor(kKing) && CountTopHonours() == 4) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 CountedLongestSuitForSeat()
{
    const bool dummyCounted = PartnerLetter() == DummyLetter;
    auto len = [&](i32 s) { return dummyCounted ? CountedLenRef(s) : HeldLenRef(s); };
    for (i32 s = 1; s <= 4; ++s) {
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && len(o) >= len(s)) longest = false;
        if (longest) return s;
    }
    return 0;
}

bool PartnerAKOppositeQJx()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0) continue;
        if (HoldsExactly(CurPartner(), s, 2) && CurPartnerRank(s, 2) == kKing && OwnRank(s, 2) == kJack && HoldsAtLeast(CurSeat, s, 3))
            return true;
    }
    return false;
}

bool PlanAKQTripletonSuit()
{
    if (!FindFreshAKQTripletonSuit()) return false;
    if (HoldsAtLeast(CurSeat, ChosenSuit, 4) || !HoldsAtLeast(CurPartner(), ChosenSuit, 1)) return false;
    PlanActiveF = true;
    return true;
}

bool TwoSuitsKQAndMaster()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    i32 x = 0, y = 0;
    if (HoldsAtLeast(CurPartner(), a, 1)) {
        x = a;
        y = b;
    } else if (HoldsAtLeast(CurPartner(), b, 1)) {
        x = b;
        y = a;
    } else {
        return false;
    }
    CursorScope keep(CurSuit);
    CurSuit = x;
    if (RankAccountedFor(kAce) || OwnRank(x, 2) != kQueen || OwnRank(x, 3) == 0 || RankAccountedFor(kJack) ||
        !HoldsExactly(CurPartner(), x, 3))
        return false;
    CurSuit = y;
    return HasMasterCard();
}

bool PlanLongSuitMissingAce()
{
    if (!LongSideSuitMissingAce()) return false;
    const i32 s = ChosenSuit;
    if (!HoldsAtLeast(CurPartner(), s, 5) || DealtCountOf(s) < 2) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (PartnerEntryOutsideSuit(false)) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool PlanKxxOppositeJx()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) == kKing && OwnRank(s, 2) < kJack && HoldsExactly(CurPartner(), s, 2) &&
            CurPartnerRank(s, 1) == kJack) {
            NoteDeclaringPlan(s, true);
            return true;
        }
    }
    return false;
}

namespace {

// The suit led S against the letter o of the opponents' last suit, by the
// defence to notrump each convention shows at the two level.
bool TwoLevelDefenceShows(i32 s, WideChar o)
{
    const bool sp = s == kSpades, he = s == kHearts, major = sp || he;
    struct Defence {
        ConvName key;
        bool shows;
    };
    const Defence defences[] = {
        {"CappellettiF", (sp && (o == 'd' || o == 's')) || (he && (o == 'd' || o == 'h'))},
        {"D_O_N_TF", major && (o == 's' || o == 'h')},
        {"LandyF", o == 'c' || (o == 's' && sp) || (o == 'h' && he)},
        {"RpstraF", major || o == 'd' || o == 'c'},
        {"BeckerF", (sp && (o == 'd' || o == 's')) || (he && (o == 'd' || o == 'h'))},
        {"AstroF", (o == 's' && sp) || (o == 'h' && !sp)},
        {"BrozelF", (o == 's' && sp) || (o == 'h' && !sp)},
        {"Transf_overF", (sp && o == 'h') || (he && o == 'd') || (major && o == 'h')},
        {"NaturalF", (he && o == 'h') || (sp && o == 's')},
    };
    for (const Defence& d : defences)
        if (IsEnemyConvOn(d.key) && d.shows) return true;
    return false;
}

} // namespace

bool OppNTDefenceShowedSuit()
{
    const i32 s = CurSuit;
    if (!HoldsExactly(CurSeat, s, 3) || OwnRank(s, 1) != kAce || OwnRank(s, 2) < kJack || CurPartnerRank(s, 1) < kJack ||
        RankAccountedFor(kKing))
        return false;
    const WideChar o = OppLastSuit();
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    const i32 level = LevelOf(first);
    if (level == 2) return TwoLevelDefenceShows(s, o);
    if (level >= 3) {
        const bool major = s == kSpades || s == kHearts;
        if ((IsEnemyConvOn("Transf_overF") || IsEnemyConvOn("BrozelF")) && o < 'h' && major) return true;
        return IsEnemyConvOn("NaturalF") && ((s == kHearts && o == 'h') || (s == kSpades && o == 's'));
    }
    return false;
}

bool HoldsKQxAboveLead()
{
    const i32 s = CurSuit;
    const i32 w = WinningCard.Rank;
    return HoldsExactly(CurSeat, s, 3) && OwnRank(s, 2) == kQueen && OwnRank(s, 3) < kJack && !RankAccountedFor(kAce) &&
           !IsCurSuitSideLong() && !OppsDefeatWith(1, false) && CurPartnerRank(s, 1) != kJack && HoldsAtLeast(CurPartner(), s, 2) &&
           w >= kSix && OwnRank(s, 1) > w;
}

bool PlanSuitAfterKingFell()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == entry) continue;
        CurSuit = s;
        if (!OppOutOfCurSuit() && !HoldsAtLeast(CurSeat, s, 2) && HoldsExactly(CurPartner(), s, 2) &&
            RankAccountedFor(kQueen) && RankAccountedFor(kAce) && PlayedRankOf(s, 1) == kKing) {
            NoteDeclaringPlan(s, false);
            return true;
        }
    }
    return false;
}

bool SlamLedSuitOnlyTrumps()
{
    CurSuit = CurrentTrick[1].Suit;
    const bool r = ContractLevel() >= 6 && CombinedSuitLen() < 6 && !HasMasterCardWithTrick(false) &&
                   !OppOutOfCurSuit() && HoldsOnlyTrumps(false);
    CurSuit = DealState.TrumpSuit;
    return r;
}

} // namespace kestrix
