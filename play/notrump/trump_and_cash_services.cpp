#include "play/notrump/trump_and_cash_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

bool AQTrumpsPartnerEntry()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (OwnRank(t, 1) != kAce || OwnRank(t, 2) != kQueen || RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kJack)) return false;
    return FindPartnerEntry(false);
}

// Only the first suit that fits is played; the top card where the leader's
// honours stand so that the low card would block, else the low-or-top card.
bool ChooseCardKJTenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!OwnHoldsAtLeast(s, 1) || CombinedSuitLen() < 7 || !PartnerMatchesLength()) continue;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen)) continue;
        if (!RankAccountedFor(kKing) || !RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !RankAccountedFor(kNine)) continue;
        const i32 lowOrTop = ChooseLowOrTopCd();
        const bool top = (OwnRank(s, 2) >= kNine && OwnRank(s, 3) < kEight) ||
                         (OwnRank(s, 1) >= kJack && OwnRank(s, 2) < kNine && lowOrTop != 0);
        if (top) ChosenCardIdx = 1;
        else if (lowOrTop == 0) return false;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSuitBesideSingleton()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 single = FirstSingletonSuit();
    const i32 p = CurPartner();
    if (!IsSuit(single) || HoldsAtLeast(p, single, 2) || SideTrumpLen < 9 || !TrumpsAllAccounted()) return false;
    if (!OwnHoldsAtLeast(t, 2) || !HoldsAtLeast(p, t, 2)) return false;
    CursorScope keep(CurSuit);
    const i32 current = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == single || s == current) continue;
        CurSuit = s;
        const bool bothLong = OwnHoldsAtLeast(s, 2) && HoldsAtLeast(p, s, 2);
        if (bothLong && !SideHasMasterCard()) continue;
        const bool shortHand = !OwnHoldsAtLeast(s, 2) || !HoldsAtLeast(p, s, 2);
        const bool slamSecond = ContractLevelChar() == '6' && (OwnRank(s, 2) >= kKing || CurPartnerRank(s, 2) >= kKing);
        const bool bothTops = OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing;
        if (!shortHand && !slamSecond && !bothTops) continue;
        ChosenSuit = s;
        NotedSuit = single;
        return true;
    }
    return false;
}

bool LeadLowToPartnerOrTopTen()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 t = TrumpSuitNow();
    const bool partnerVoidWithTrumps = CurPartnerRank(CurSuit, 1) == 0 && SuitContract && IsSuit(t) && CurPartnerRank(t, 1) != 0;
    if (CurPartnerRank(CurSuit, 1) >= kTen || partnerVoidWithTrumps) return ChooseLowestCd();
    if (OwnRank(CurSuit, 2) >= kTen) {
        ChosenCardIdx = 1;
        return true;
    }
    return false;
}

bool OpeningLdSuitCovered()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    const i32 t = TrumpSuitNow();
    const bool ruffing = CurPartnerRank(s, 1) == 0 && SuitContract && IsSuit(t) && CurPartnerRank(t, 1) != 0 && OwnRank(s, 1) != 0;
    return (HasMasterCard() && !PartnerHoldsAtLeast(s, 2)) || ruffing;
}

bool PartnerLengthUnderLeaderTop()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 lead = CurSeatSuitLenOf(CurSuit);
    const i32 p = CurPartner(), held = HeldCount(p, CurSuit);
    return lead > 0 && held >= lead && RankOf(p, CurSuit, held) < OwnRank(CurSuit, 1);
}

// "Outranks partner's trump" is read as partner's top trump.
// The seat's top trump is weighed against partner's trump in the slot of
// the declaring side's counted trump length (partner's lowest when partner
// is the dummy), not against partner's top trump.
bool PlanSideSuitJackThird()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 n = DeclSideTrumpLen();
    if (n == 0 || OwnRank(t, 1) <= CurPartnerRank(t, n)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || OwnRank(s, 3) != kJack || PlayedRankOf(s, 1) == kAce || CurPartnerRank(s, 1) == kAce || PartnerHoldsAtLeast(s, 3)) continue;
        if (!NoJackInOtherSideSuits(s)) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    return false;
}

// With the trumps drawn and the contract safe the leader cashes: first the
// top card of a side suit it holds the master of, then the low-or-top card
// of a side suit toward partner's sure winner (drawn trumps win whenever
// led, so they are kept). The third kind its callers name,
// partner's winner in a suit the leader is void in, is not a lead the leader
// can make, so it is left out. CurSuit is left on the suit chosen, and is
// put back when nothing is chosen.
void TrumpsDrawnCashRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (TrumpSuitIs(s) || OwnRank(s, 1) == 0 || !HasMasterCard()) continue;
        ChosenSuit = s;
        ChooseTopCd(Done);
        return;
    }
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (TrumpSuitIs(s) || OwnRank(s, 1) == 0 || !PartnerTopIsWinner(false)) continue;
        if (ChooseLowOrTopCd() != 0) {
            Done = true;
            return;
        }
    }
    CurSuit = entry;
}

} // namespace kestrix
