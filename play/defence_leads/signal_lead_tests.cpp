// The defender's lead tests on partner's signals and the opening lead.
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_echo_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

bool OwnOpeningLead() { return OpeningLd.Leader == BidLetter && IsSuit(OpeningLd.Suit); }

// A spot card that encourages or discourages, as the defenders' card reads
// it: seven to jack is high and six or lower is low with the reverse
// signals off, and the other way round with them on.
bool InRange(i32 rank, i32 lo, i32 hi) { return rank >= lo && rank <= hi; }
bool EncouragingRank(i32 rank) { return ReverseSignalsOn() ? InRange(rank, kTwo, kSix) : InRange(rank, kSeven, kJack); }
bool DiscouragingRank(i32 rank) { return ReverseSignalsOn() ? InRange(rank, kSeven, kJack) : InRange(rank, kTwo, kSix); }

} // namespace

bool PartnerAceSwitchAfterKingLead()
{
    const i32 p = CurPartner();
    if (!IsSeat(p) || !OwnOpeningLead() || OpeningLd.Rank != kKing) return false;
    const i32 s = OpeningLd.Suit;
    if (PlayedAtLeast(s, 9)) return false;
    const TCardRec& third = AllTricks.Tricks[1][3];
    if (AllTricks.Winner[1] != p || third.Seat != p || third.Suit != s || third.Rank != kAce) return false;
    const TCardRec& lead2 = AllTricks.Tricks[2][1];
    if (lead2.Seat != p || lead2.Rank != kAce || !IsSuit(lead2.Suit) || lead2.Suit == s) return false;
    ChosenSuit = lead2.Suit;
    return true;
}

bool PartnerQueenUnderOwnHonourLead()
{
    const i32 p = CurPartner(), s = OpeningLd.Suit;
    if (!IsSeat(p) || !IsSuit(s) || OpeningLd.Rank < kKing) return false;
    if (FirstPlays[p][s][1].Rank != kQueen) return false;
    if (OwnRank(s, 1) < kKing || OwnRank(s, 2) != kJack || !HasSingleton()) return false;
    ChosenSuit = s;
    return true;
}

bool PartnerEncouragedOpeningLd()
{
    const i32 p = CurPartner(), s = OpeningLd.Suit;
    if (!IsSeat(p) || !IsSuit(s)) return false;
    if (PartnerEchoSuit() == s) return true;
    if (!OwnOpeningLead()) return false;
    const auto& f = FirstPlays[p][s];
    if (f[3].Rank != 0 || f[1].Rank < kSix) return false;
    const i32 r = OpeningLd.Rank;
    if (r >= kJack && r <= kKing) return f[2].Rank == 0;
    return SuitContract && r == kAce && f[2].Rank < f[1].Rank;
}

bool OwnSignalDiscouragedOpeningLd()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const auto& f = FirstPlays[CurSeat][s];
    if (f[2].Rank != 0) return false;
    // Having played no card to the suit reads as no encouragement.
    return ReverseSignalsOn() ? InRange(f[1].Rank, kSeven, kJack) : f[1].Rank <= kSix;
}

bool OpeningLdShortSuitDummyMaster()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSuit(s)) return false;
    bool master;
    {
        CursorScope keep(CurSuit);
        CurSuit = s;
        master = DummyHasMasterCard();
    }
    const i32 r = OpeningLd.Rank;
    const bool short_ = ReverseSignalsOn() ? InRange(r, kTwo, kSix) : InRange(r, kSeven, kJack);
    if (!master || !short_) return false;
    ChosenSuit = s;
    return true;
}

bool FindPartnerLowLeadSuit()
{
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    return ChooseFirstSuit(
        [&](i32 s) {
            if (DeclBidSideSuit(s)) return false;
            const auto& led = LeadRanksOf(p, s);
            return led[0] > 0 && led[1] == 0 && DiscouragingRank(led[0]);
        },
        ScanSuits::SideOnly);
}

bool FindSuitLedHighThenLow()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 d = DummySeat();
    return ChooseFirstSuit(
        [&](i32 s) {
            if (SecondLeadLowerInSuit() == 0) return false;
            if (!HoldsAtLeast(d, s, 1) && DummyHasTrumps()) return false;
            if (OppRuffedSuit() != 0 && !TrumpsAllAccounted()) return false;
            return !FindSuitDummyVoidNoTrumps();
        },
        ScanSuits::SideOnly);
}

i32 CountDummySequenceSuits()
{
    const i32 t = TrumpSuitNow();
    if (!OwnHoldsAtLeast(t, 3) || OwnRank(t, 1) < kJack) return 0;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        const i32 top = DummyRank(s, 1);
        if ((top != kKing && top != kQueen) || DummyRank(s, 4) != top - 3) continue;
        for (i32 u = 1; u <= 4; ++u)
            if (u != s && NotTheTrumpSuit(u) && DummyRank(u, 1) < kQueen) ++n;
    }
    return n;
}

bool PartnerSignalDummySequenceTest()
{
    const i32 p = CurPartner();
    if (!IsSeat(p) || !IsSuit(CurSuit)) return false;
    // A partner who has not played to the suit has given no signal.
    const i32 f = SignalMemo.Cards[p - 1][CurSuit][1].Rank;
    if (f == 0 || !HoldsExactly(DummySeat(), TrumpSuitNow(), 4)) return false;
    const i32 seen = PlayedCountOf(CurSuit) + BidSeatCurSuitLen();
    if (DiscouragingRank(f) && seen + 1 == 12) return CountDummySequenceSuits() == 2;
    if (EncouragingRank(f) && seen + 2 == 12) return CountDummySequenceSuits() == 2;
    return false;
}

bool LastTrickAceThenQueen() { return LastTrick[1].Rank == kAce && LastTrick[3].Rank == kQueen; }

bool ContinueVsDummySingletonTest()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 d = DummySeat();
    return OwnRank(CurSuit, 3) < kJack && OwnRank(CurSuit, 2) >= kJack && LastTrick[2].Rank < kJack &&
           LastTrick[4].Rank < kJack && HoldsExactly(d, CurSuit, 1) && DummyRank(CurSuit, 1) < kJack &&
           DummyHasTrumps() && OwnHoldsAtLeast(TrumpSuitNow(), 1) && OpeningLd.Rank == kTwo;
}

} // namespace kestrix
