#include "play/predicates/honour_suits.h"

#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/double_predicates.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool FindAKSuit()
{
    return ChooseFirstSuit([](i32 s) { return RankOf(CurSeat, s, 2) == kKing && !(SkipLongFitF && s == LongFitSuit); });
}

bool FindAKQSuit()
{
    if (!ChooseFirstSuit([](i32 s) { return RankOf(CurSeat, s, 3) == kQueen; })) return false;
    MarkLongSuit(ChosenSuit);
    return true;
}

bool FindUnledAceSuit()
{
    return ChooseFirstSuit([](i32 s) { return RankOf(CurSeat, s, 1) == kAce && !SuitLedMark(s); });
}

bool FindKQJSuit(bool usePartner)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 seat = usePartner ? PartnerOf(CurSeat) : CurSeat;
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(seat, s, 1) == kKing && RankOf(seat, s, 3) == kJack) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindGuardedKingSuit()
{
    const i32 d = DummySeat();
    return ChooseFirstSuit([d](i32 s) {
        if (s == DealState.TrumpSuit || RankOf(d, s, 1) == kAce || RankOf(CurSeat, s, 1) != kKing) return false;
        const bool guarded = HoldsAtLeast(CurSeat, s, 3) ||
                             (HoldsExactly(CurSeat, s, 2) && RankPlayedIn(s, kAce) && WinningCard.Rank != kAce);
        if (!guarded) return false;
        if (!TrumpsAllAccounted() && !HoldsAtLeast(d, s, 2)) return false;
        return !SuitLedMark(s);
    });
}

bool FindAxSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && HoldsExactly(CurSeat, s, 2) && RankOf(CurSeat, s, 1) == kAce &&
            RankOf(CurSeat, s, 2) < kQueen) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindAKOrAQSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return RankOf(CurSeat, s, 1) == kAce && (RankOf(CurSeat, s, 2) == kKing || RankOf(CurSeat, s, 2) == kQueen);
    });
}

// The suit played in that asks with its high card for the suit shown, by
// the suit shown and the trump suit (suits 1..4 = S, H, C, D).
static bool HighCardShows(i32 shown, i32 trumps, i32 playedIn)
{
    struct Row {
        i32 Shown, Trumps, PlayedIn;
    };
    static const Row rows[] = {
        {1, 2, 4}, {1, 3, 2}, {1, 4, 2}, {2, 1, 4}, {2, 3, 1}, {2, 4, 1}, {3, 1, 2},
        {3, 2, 1}, {3, 4, 1}, {4, 1, 2}, {4, 2, 1}, {4, 3, 2},
    };
    for (const Row& r : rows)
        if (r.Shown == shown && r.Trumps == trumps && r.PlayedIn == playedIn) return true;
    return false;
}

void SignalSuitPreference(bool& Done)
{
    Done = false;
    const i32 c = CurSuit, t = DealState.TrumpSuit;
    auto usable = [c, t](bool found) { return found && ChosenSuit != c && ChosenSuit != t; };
    i32 shown = 0;
    if (usable(FindAKQSuit()) || usable(FindAKSuit()) || usable(FindUnledAceSuit()) || usable(FindKQJSuit(false)) ||
        usable(FindGuardedKingSuit()))
        shown = ChosenSuit;
    else if (HoldsAtLeast(CurSeat, t, 1) && FindVoidSideSuit())
        shown = ChosenSuit;
    if (shown == 0) {
        CurSuit = c;
        return;
    }
    SuitToNote = shown;
    NoteOwnSuitSlot();
    if (HighCardShows(shown, t, CurSuit)) ChooseSignalCard(Done);
    if (!Done && IsSuit(CurSuit) && ChooseLowOrTopCd() != 0) Done = true;
}

bool OppsRepeatedSuitLongHeld()
{
    TCallRec second = kEmptyCall, third = kEmptyCall;
    OppSecondBid(second);
    OppThirdBid(third);
    const i32 s = LetterToSuit(third.Strain);
    if (!IsSuit(s) || second.Strain != third.Strain || third.Strain == OppAgreedSuit() || BidHand[s][5].Rank == 0)
        return false;
    bool done = false;
    SignalSuitPreference(done);
    if (!done) return false;
    ChosenSuit = s;
    return true;
}

bool FindUnbidLeadSuit()
{
    TCallRec o = kEmptyCall;
    OppFirstBid(o);
    const WideChar k = Auction.Contract.Strain;
    auto open = [](i32 s) {
        return s != AuctionSuit1 && s != AuctionSuit2 && s != AuctionSuit3 && s != AuctionSuit4 &&
               HoldsAtLeast(CurSeat, s, 1);
    };
    auto pick = [](i32 s) {
        ChosenSuit = s;
        return true;
    };
    if (open(kSpades) && (k == 'c' || k == 'd' || k == 'h')) return pick(kSpades);
    if (open(kHearts) && (k == 'c' || k == 'd' || k == 's')) return pick(kHearts);
    const bool strongTwoClubs = o.Level == '2' && o.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF");
    if (open(kClubs) && (k == 'd' || k == 'h' || k == 's' || k == 't') && (o.Strain != 'c' || strongTwoClubs))
        return pick(kClubs);
    if (open(kDiamonds) && (o.Strain == 'c' || k == 'h' || k == 's' || k == 't') && o.Strain != 'd')
        return pick(kDiamonds);
    return false;
}

void PartnerBidLeadSuit()
{
    TCallRec f = kEmptyCall, e = kEmptyCall, third = kEmptyCall;
    SideFirstBid(f);
    SideSecondBid(e);
    SideThirdBid(third);
    const WideChar partner = PartnerLetter();
    auto blank = [](const TCallRec& c) { return c.Strain == ' ' || c.Strain == 0; };
    auto isStrain = [](WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't'; };
    const bool takeout = SideMadeTakeoutDbl();
    if (blank(e) && isStrain(f.Strain) && takeout) e = third;
    const bool noMichaels = MichaelsBidder == ' ' || MichaelsBidder == 0;
    const bool notMyMichaels = MichaelsBidder != BidLetter;
    const bool bothBids = !blank(e) && !blank(f);

    bool decided = true;
    if (blank(f) && takeout && e.By == partner) {
        CurSuit = LetterToSuit(e.Strain);
    } else if (blank(f) && takeout && f.By == partner && OppAgreedSuit() >= 'h') {
        CurSuit = OppAgreedSuit() == 's' ? kHearts : kSpades;
    } else if (noMichaels && f.Strain == 't' && e.By == partner && e.By != f.By && SideUsedStayman() &&
               (third.By == ' ' || third.By == 0 || third.By == 'D')) {
        // The side's notrump with Stayman and no later bid: nothing to show.
    } else {
        decided = false;
    }
    if (!decided) {
        if (notMyMichaels && bothBids && e.Strain != f.Strain && e.By == partner && f.By != partner)
            CurSuit = LetterToSuit(e.Strain);
        else if (DbledCall.By == partner)
            CurSuit = LetterToSuit(DbledCall.Strain);
        else if (bothBids && e.Strain != f.Strain && e.By == f.By && f.Strain != 't' &&
                 !HoldsAtLeast(CurSeat, SideFirstBidSuit(), 1))
            CurSuit = LetterToSuit(e.Strain);
        else if (notMyMichaels)
            CurSuit = PartnerBidSuit();
        else if (!blank(e))
            CurSuit = LetterToSuit(e.Strain);
    }
    if (CurSuit == 0 && SideAgreedSuit() != 'b') CurSuit = SideAgreedSuitNum();
}

} // namespace kestrix
