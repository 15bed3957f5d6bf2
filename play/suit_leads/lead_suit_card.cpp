#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

namespace {

// What the card rules of the lead suit read once on entry; S is CurSuit.
struct LeadSuitFacts {
    i32 S = 0, Partner = 0;
    bool TrumpsAccounted = false, OnDefence = false;
};

// CurSeat's top card of CurSuit; only a card it holds is named.
bool LeadTopOfCurSuit(bool& Done)
{
    if (OwnRankInCurSuit(1) == 0) return false;
    ChosenSuit = CurSuit;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool PartnerTouchesTop(const LeadSuitFacts& f)
{
    const i32 mine = OwnRank(f.S, 1), theirs = RankOf(f.Partner, f.S, 1);
    return theirs != 0 && mine != 0 && (theirs == mine + 1 || theirs == mine - 1);
}

// The leader's length of S: dummy's counted length when dummy is to play,
// otherwise the held length.
i32 LeaderLength() { return DummyIsToPlay() ? CountedSuitLen(true) : BidSeatCurSuitLen(); }

// The leader holds more cards of S than its partner (compared through the
// counted and held lengths the two hands keep).
bool LeaderLongerThanPartner()
{
    if (DummyIsToPlay()) return CountedSuitLen(true) > BidSeatCurSuitLen();
    if (PartnerLetter() == DummyLetter) return BidSeatCurSuitLen() > CountedSuitLen(true);
    return false;
}

bool IsTrumps(const LeadSuitFacts& f) { return TrumpSuitIs(f.S); }

} // namespace

void ChooseCardInLeadSuit(bool& Done)
{
    LeadSuitFacts f;
    f.S = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(f.S)) return;
    f.Partner = PartnerSeat();
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.OnDefence = BidSeatIsDefender();
    const i32 s = f.S, p = f.Partner;
    const i32 mine = OwnRank(s, 1), theirs = RankOf(p, s, 1), playedTop = PlayedRankOf(s, 1);

    // Toward partner's entry while both hands hold honours below the ace.
    if (AdvancedLevel() && theirs != kAce && mine != kAce && !RankPlayedIn(s, kAce) && theirs >= kTen &&
        HoldsAtLeast(p, s, 2) && RankOf(p, s, 2) <= kNine && OwnRank(s, 2) >= kTen && FindPartnerEntry(false)) {
        CurSuit = ChosenSuit;
        DecideLowOrTop(Done);
        return;
    }
    if (FindLoserSuitNoAce() == s && !SideHasMasterCard() && !OwnHoldsAtLeast(s, 3) && PartnerMatchesLength() &&
        PartnerTouchesTop(f) && mine > playedTop && LeadTopOfCurSuit(Done))
        return;
    if (!f.OnDefence && FindLoserSuitNoAce() == s && mine >= kQueen && mine > theirs && PlayedCountOf(s) < 4 &&
        OwnRank(s, 3) == mine - 2 && !HoldsAtLeast(p, s, 3) && OwnHoldsAtLeast(s, 5) && LeadTopOfCurSuit(Done))
        return;
    if (!f.OnDefence && FindLoserSuitNoAce() == s && OwnRank(s, 3) == kJack && !RankAccountedFor(kAce) &&
        LeadTopOfCurSuit(Done))
        return;
    if (FindLoserSuitNoAce() == s && mine > playedTop && (OwnRank(s, 3) != kJack || RankAccountedFor(kAce)) &&
        DecideLowOrTop(Done))
        return;
    if (!f.OnDefence && PartnerTouchesTop(f) && LeaderLongerThanPartner() && DecideLowOrTop(Done)) return;
    if (!f.OnDefence && OwnHoldsAtLeast(s, 1) && (!HoldsAtLeast(p, s, 1) || LeaderLength() <= 2) &&
        !PartnerCanBeatLedCd(true) && LeadTopOfCurSuit(Done))
        return;
    // A singleton for partner to ruff back.
    if (AdvancedLevel() && IsTrumps(f) && HoldsExactly(p, s, 1) && CardsPlayedByCurSeat() <= 5 &&
        FirstSingletonPartnerVoid() && !MakesContractWith(0) &&
        (f.TrumpsAccounted || !OppOutOfSuitOf(ChosenSuit))) {
        ChooseTopCd(Done);
        if (!f.TrumpsAccounted && OppsDefeatWith(1, false)) PlanHoldF = true;
        return;
    }
    // The master trump with the queen out and a jack to finesse: hold back,
    // the caller's next rule leads.
    if (IsTrumps(f) && HasMasterCard() && !RankAccountedFor(kQueen) && HoldsAtLeast(p, s, 1) &&
        (theirs == kJack || OwnRank(s, 3) == kJack || OwnRank(s, 2) == kJack))
        return;
    if (!f.OnDefence && SlamContract() && IsTrumps(f) && !f.TrumpsAccounted && SolidTrumps && HoldsExactly(p, s, 1) &&
        theirs >= kJack && OwnRank(s, 4) != 0 && OwnRank(s, 4) <= kNine && DecideLowOrTop(Done))
        return;
    if (!f.OnDefence && IsTrumps(f) && theirs <= kNine && OwnRank(s, 2) >= kTen && !OppOutOfSuitOf(s) &&
        OppsHoldTrumpCount(2) && IsOneOfTopFiveOut(s) && !HasMasterInOtherSideSuit(true, false) &&
        LeadTopOfCurSuit(Done))
        return;
    if (HasMasterCard()) {
        LeadTopOfCurSuit(Done);
        return;
    }
    const i32 found = ChooseLowOrTopCd();
    if (found > 0) Done = true;
    else if (found < 0) ChooseTopCd(Done);
}

i32 ChooseOwnLongSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    i32 held = 0;
    bool allOwn = true;
    for (i32 s = 1; s <= 4; ++s) {
        if (!OwnHoldsAtLeast(s, 1)) continue;
        CurSuit = s;
        held |= 1 << (s - 1);
        allOwn = allOwn && IsCurSuitSideLong() && LongSeatOfCurSuit() == CurSeat;
    }
    if (held == 0 || !allOwn) return 0;
    // The master test is made once, on the last suit the pass looked at.
    const bool master = HasMasterCard();
    const i32 p = PartnerOf(CurSeat);
    auto topAbovePartner = [&](i32 s) { return OwnRank(s, 1) > RankOf(p, s, 1); };
    auto beats = [&](i32 s) { return master && topAbovePartner(s); };
    // The held sets that have a long suit to run, each with its suits in
    // the order they are tried; the first suit is the answer when none beats.
    constexpr i32 kS = 1, kH = 2, kC = 4, kD = 8;
    switch (held) {
    case kS: return kSpades;
    case kH: return kHearts;
    case kC: return kClubs;
    case kD: return kDiamonds;
    case kS | kH: return beats(kSpades) ? kSpades : beats(kHearts) ? kHearts : kSpades;
    case kS | kC: return beats(kSpades) ? kSpades : beats(kClubs) ? kClubs : kSpades;
    case kH | kC: return beats(kHearts) ? kHearts : beats(kClubs) ? kClubs : kHearts;
    case kH | kD: return beats(kHearts) ? kHearts : beats(kDiamonds) ? kDiamonds : kHearts;
    case kC | kD: return beats(kClubs) ? kClubs : beats(kDiamonds) ? kDiamonds : kClubs;
    // Clubs here need only the higher top card, not the master.
    case kS | kH | kC:
        return beats(kSpades) ? kSpades : beats(kHearts) ? kHearts : topAbovePartner(kClubs) ? kClubs : kSpades;
    case kH | kC | kD:
        return beats(kHearts) ? kHearts : beats(kClubs) ? kClubs : beats(kDiamonds) ? kDiamonds : kHearts;
    case kS | kH | kC | kD:
        return beats(kSpades)   ? kSpades
               : beats(kHearts) ? kHearts
               : beats(kClubs)  ? kClubs
               : beats(kDiamonds) ? kDiamonds
                                  : kSpades;
    default: return 0;
    }
}

} // namespace kestrix
