#include "play/suit_leads/declarer_lead_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

bool OnDeclaringSide() { return IsSeat(CurSeat) && (CurSeat == Auction.DeclarerSeat || PartnerOf(CurSeat) == Auction.DeclarerSeat); }

} // namespace

bool FindAQOppositeTenSuit()
{
    return FirstSuitWhere([](i32 s) {
        return CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && OwnRank(s, 1) == kTen && OwnHoldsAtLeast(s, 2) &&
               HeldCount(CurPartner(), s) + BidSeatCurSuitLen() >= 7 && (!SuitContract || TrumpsAllAccounted() || IsTheTrumpSuit(s));
    });
}

bool FindKJ9SuitOppositePartnerHonour()
{
    return FirstSuitWhere([](i32 s) {
        return NothingPlayedInSuit(s) && BidHand[s][4].Rank != 0 && BidHand[s][1].Rank >= kKing && BidHand[s][2].Rank == kJack && BidHand[s][3].Rank == kNine &&
               PartnerHoldsAtLeast(s, 3) && CurPartnerRank(s, 1) >= kKing && CurPartnerRank(s, 2) < kNine;
    });
}

// Not built yet: the further finesse test it names is not drawn up.
bool FindKTxOppositeJxFinesse() { return false; }

bool FindMasterSuitToRun()
{
    return FirstSuitWhere([](i32 s) {
        const i32 top = OwnRank(s, 1), second = OwnRank(s, 2);
        const bool run = second != 0 && (second == top - 1 || (second == top - 2 && RankPlayedIn(s, top - 1)));
        return !IsTheTrumpSuit(s) && HasMasterCard() && run && PlayedCountOf(s) + SideSuitLenOf(s) >= 11;
    });
}

void LeadSingletonToPartnerSuit(bool& Done)
{
    i32 s = 0;
    if (!SuitContract || !IsSeat(CurSeat) || !PartnerTrumpsAndOneSuit(s) || !IsSuit(s)) return;
    CurSuit = s;
    if (HoldsExactly(CurSeat, s, 1) && PartnerTopIsWinner(false) && CurPartnerRank(s, 2) == CurPartnerRank(s, 1) - 1 &&
        (!PartnerHoldsAtLeast(s, 3) || IsCurSuitSideLong() || IsSolidMidFitSuit())) {
        DecideTopOf(s, Done);
        return;
    }
    CurSuit = LastLeadSuit();
}

bool MasterTrumpOneShort()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 own = BidSeatTrumpLen();
    const i32 elsewhere = 13 - own - PlayedCountOf(t);
    return HasMasterCard() && elsewhere == own + 1 && elsewhere <= 3;
}

// ChosenSuit names the long suit itself: it is the suit this test finds.
bool PartnerShortBesideLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || !SideDealtTopHonours(l, false) || !PartnerHoldsAtLeast(l, 1)) return false;
    i32 voids = 0;
    bool sideSingleton = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == l) continue;
        if (!PartnerHoldsAtLeast(s, 1)) ++voids;
        if (!IsTheTrumpSuit(s) && HoldsExactly(CurPartner(), s, 1)) sideSingleton = true;
    }
    if (!(voids == 3 || (voids == 2 && sideSingleton))) return false;
    ChosenSuit = l;
    return true;
}

bool ChosenSuitPartnersOnlyOtherWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    for (i32 l = 1; l <= 4; ++l) {
        if (IsTheTrumpSuit(l) || !PartnerHoldsAtLeast(l, 1)) continue;
        CurSuit = l;
        if (!IsCurSuitSideLong() || !SideDealtTopHonours(l, false) || !PartnerMatchesLength()) continue;
        i32 winners = 0, where = 0;
        for (i32 s = 1; s <= 4; ++s) {
            if (s == l || IsTheTrumpSuit(s)) continue;
            CurSuit = s;
            if (PartnerTopIsWinner(false)) {
                ++winners;
                where = s;
            }
        }
        if (winners == 1 && where == ChosenSuit) return true;
    }
    return false;
}

// The trump suit is not taken as the long-suit plan suit: the plan is a
// side suit to set up while the trumps ruff.
bool LongFitRuffTest()
{
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !SuitContract || !IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LongFitSuit;
    const i32 last = DummyIsToPlay() ? DummyTrumpLen() : BidSeatTrumpLen();
    if (last < 1 || OwnRank(t, last) == 0 || OwnRank(t, last) >= CurPartnerRank(t, 1)) return false;
    if (OppsDefeatWith(2, false)) return true;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PlayedCountOf(s) > 1 || !OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) < kTen || OwnRank(s, 2) >= kTen) continue;
        CurSuit = s;
        if (CombinedSuitLen() < 7 || RankAccountedFor(kAce) || RankAccountedFor(kKing)) continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        ChosenSuit = s;
        LeadPlan.DeclMark = true;
        return false;
    }
    return true;
}

// Not built yet: the unblocking rules on the side's long suit decide nothing.
void LongSuitUnblockRules(bool&) {}

void LongTrumpHandLeadRules(bool& Decided)
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return;
    CurSuit = t;
    // Only a leader who holds a trump can lead its top one.
    if (LongSeatOfCurSuit() == CurPartner() && OwnRank(t, 1) != 0) {
        ChosenSuit = t;
        ChosenCardIdx = 1;
        Decided = true;
    }
    // Otherwise the extra lead rules on the trump suit would choose; they
    // are not built yet, so nothing more is decided here.
}

void RunSuitRulesWithPlan(bool& Done)
{
    LongSuitUnblockRules(Done);
    if (!Done || !IsSeat(CurSeat)) return;
    if (OnDeclaringSide()) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    } else {
        LeadPlan.DefSuit = ChosenSuit;
        LeadPlan.DefSeat = CurSeat;
    }
}

} // namespace kestrix
