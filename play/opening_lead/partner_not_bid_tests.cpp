// The partner-not-bid opening lead's questions about the hand and the
// auction.
#include "play/opening_lead/partner_not_bid_tests.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "play/predicates/signal_card.h"

#include <string>
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

struct TOppBids {
    TCallRec A, B, C, D, E;
};

TOppBids ReadOppBids()
{
    TOppBids o;
    OppFirstBid(o.A);
    OppSecondBid(o.B);
    OppThirdBid(o.C);
    OppFourthBid(o.D);
    OppFifthBid(o.E);
    return o;
}

bool ByDummy(const TCallRec& c) { return c.By == DummyLetter; }

} // namespace

void FixNotBidValues(TNotBidValues& v)
{
    v = TNotBidValues{};
    v.Trump = DealState.TrumpSuit;
    v.Longest = LongestSuit();
    v.LongestLen = LongestSuitLen();
    v.Agreed = OppAgreedSuit();
    OppFirstBid(v.A);
    OppSecondBid(v.B);
    OppThirdBid(v.C);
    SideFirstBid(v.F);
    v.B0 = v.B.Strain;
}

bool FindUnbidKingDoubleton()
{
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && OwnHeldCount(s) == 2 && OwnRank(s, 1) == kKing) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool SolidTopElsewhere(i32 suit)
{
    if (OwnHeldCount(suit) < 3) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != suit && SuitUnbid(s) && OwnRank(s, 1) >= kQueen && TopThreeTouch(CurSeat, s)) return true;
    return false;
}

bool HasUnbidThreeToJack()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && SuitUnbid(s) && OwnHeldCount(s) == 3 && OwnRank(s, 1) <= kJack) return true;
    return false;
}

bool SwitchToWeakerEqualSuit()
{
    struct TRow {
        const char* Pair;
        i32 From, To;
    };
    static constexpr TRow kRows[] = {{"sc", kSpades, kClubs},   {"sd", kSpades, kDiamonds}, {"sh", kSpades, kHearts},
                                     {"sh", kHearts, kSpades},  {"hd", kHearts, kDiamonds}, {"hc", kHearts, kClubs},
                                     {"cd", kClubs, kDiamonds}};
    std::string pair;
    EqualLongSuitPair(pair);
    for (const TRow& r : kRows) {
        if (pair != r.Pair || ChosenSuit != r.From) continue;
        if (OwnRank(r.To, 1) < kJack && SuitUnbid(r.To)) {
            ChosenSuit = r.To;
            return true;
        }
    }
    return false;
}

bool FindOppSuitJackTen()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !IsAuctionSuit(s) || DummyBidSideSuit(s)) continue;
        if (OwnHeldCount(s) == 2 && OwnRank(s, 1) == kJack && OwnRank(s, 2) == kTen) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool DummyNeverBidTrumps()
{
    if (!IsSeat(LetterToSeat(DummyLetter))) return false;
    const TOppBids o = ReadOppBids();
    const WideChar trumps = DealState.FinalContract.Strain;
    for (const TCallRec* c : {&o.A, &o.B, &o.C, &o.D, &o.E})
        if (ByDummy(*c) && c->Strain == trumps) return false;
    return true;
}

bool LeadOppSecondBidSuit()
{
    TCallRec b;
    OppSecondBid(b);
    CurSuit = SuitOfStrainLetter(b.Strain);
    // By the suit bid: the ace that earns the signal card, the ace noted
    // with a low card.
    i32 signalAce = 0, lowAce = 0;
    switch (CurSuit) {
    case kHearts: signalAce = kDiamonds, lowAce = kClubs; break;
    case kClubs: signalAce = kSpades, lowAce = kHearts; break;
    case kDiamonds: signalAce = kSpades, lowAce = kClubs; break;
    default: return false;
    }
    if (DealtCountOf(CurSuit) < 4) return false;
    if (DealtRankOf(signalAce, 1) == kAce) {
        bool found = false;
        ChooseSignalCard(found);
        SuitToNote = signalAce;
        NoteOwnSuitSlot();
        return true;
    }
    CurCardIdx = LowestSlotOf(CurSeat, CurSuit);
    if (DealtRankOf(lowAce, 1) == kAce) {
        SuitToNote = lowAce;
        NoteOwnSuitSlot();
    }
    return true;
}

bool FindUnbidFourToTen()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != ChosenSuit && SuitUnbid(s) && OwnHeldCount(s) == 4 && OwnRank(s, 1) <= kTen) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool HasOtherFourCardSuit()
{
    if (!IsSuit(CurSuit)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && HeldLenRef(s) == 4) return true;
    return false;
}

i32 LongestSuitBidByLho()
{
    const i32 l = LongestSuit();
    if (!IsSuit(l) || !IsSeat(BidSeat)) return 0;
    const WideChar lho = SeatToLetter(LhoOf(BidSeat));
    const TOppBids o = ReadOppBids();
    for (const TCallRec* c : {&o.A, &o.B, &o.C})
        if (c->Strain == SuitToLetter(l) && c->By == lho) return l;
    return 0;
}

bool AllSuitsBid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s)) return false;
    return true;
}

bool TopHonoursInDummySuit()
{
    if (OppAgreedSuit() != 'b') return false;
    const TOppBids o = ReadOppBids();
    const i32 s = SuitOfStrainLetter(o.A.By == Auction.Contract.By ? o.B.Strain : o.A.Strain);
    if (s == 0) return false;
    return OwnHeldCount(s) >= 4 && OwnRank(s, 1) == kAce && (OwnRank(s, 2) == kKing || OwnRank(s, 2) == kQueen) && OwnRank(s, 3) >= kTen;
}

bool AgreedOnSecondBiddersSuit()
{
    const TOppBids o = ReadOppBids();
    const WideChar ag = OppAgreedSuit();
    if (!ByDummy(o.A))
        return o.A.Strain != 't' && o.C.Strain != ' ' && o.C.Strain != 't' && o.A.Strain != o.C.Strain &&
               (ag == o.B.Strain || ag == o.D.Strain);
    return o.B.Strain != 't' && o.D.Strain != ' ' && o.B.Strain != o.D.Strain && (ag == o.A.Strain || ag == o.C.Strain);
}

bool DummyShowedSideSuit()
{
    const TOppBids o = ReadOppBids();
    const WideChar ag = OppAgreedSuit();
    const bool dummyFirst = ByDummy(o.A);
    const bool repeats = o.B.Strain == o.D.Strain && o.A.Strain == o.C.Strain;
    if (dummyFirst && o.A.Strain == 's' && o.C.Level == '3' && o.A.Strain != o.C.Strain && ag != o.C.Strain &&
        OppTwoOverOne() && o.B.Strain == 'h' && o.D.Strain == 'h')
        return false;
    if (dummyFirst && o.A.Strain != 't' && o.C.Strain != 't' && o.C.Strain != ' ' && !repeats && ag != o.C.Strain)
        return true;
    return !dummyFirst && o.B.Strain != 't' && o.D.Strain != 't' && o.D.Strain != ' ' && !repeats && ag != o.D.Strain;
}

void LeadCardInChosenSuit()
{
    if (!IsSuit(ChosenSuit)) return;
    CurSuit = ChosenSuit;
    const i32 n = OwnHeldCount(CurSuit);
    if ((SuitContract && OwnRank(CurSuit, 1) == kAce) || TopTwoTouch(CurSeat, CurSuit)) CurCardIdx = 1;
    else if (n == 2 && OwnRank(CurSuit, 1) < kQueen) CurCardIdx = 1;
    else if (n >= 5) CurCardIdx = 4;
    else CurCardIdx = n;
}

bool IsDeclarerSuit(WideChar strain)
{
    const TOppBids o = ReadOppBids();
    if (!ByDummy(o.A)) {
        if (strain == o.C.Strain && strain != o.A.Strain && strain != o.B.Strain) return true;
        if (strain == o.A.Strain) return true;
    }
    if (!ByDummy(o.B) && strain == o.B.Strain) {
        if (strain != o.C.Strain && strain != o.D.Strain && o.C.Strain == o.A.Strain) return true;
        if (strain != o.A.Strain) return true;
    }
    return false;
}

void LeadUncuedOrDummySuit(bool& Done)
{
    bool toDummySuit = false;
    if (Done && IsSuit(ChosenSuit) && ChosenSuit != DealState.TrumpSuit)
        toDummySuit = !UncuedSuit(ChosenSuit) || (OwnRank(ChosenSuit, 2) == kKing && SuitUnbid(ChosenSuit));
    if (!toDummySuit) {
        // The scan goes on past a hit: the last suit that qualifies wins.
        for (WideChar letter : {'c', 'd', 'h', 's'}) {
            if (letter == Auction.Contract.Strain) continue;
            const i32 s = SuitOfStrainLetter(letter);
            if (IsDeclarerSuit(letter) || OwnHeldCount(s) == 0 || !UncuedSuit(s)) continue;
            ChosenSuit = s;
            Done = true;
            LeadCardInChosenSuit();
        }
    }
    if (Done) return;
    const TOppBids o = ReadOppBids();
    // A notrump bid of the dummy names no suit to lead.
    for (const TCallRec* c : {&o.A, &o.C, &o.B, &o.D})
        if (ByDummy(*c) && c->Strain != Auction.Contract.Strain && SuitOfStrainLetter(c->Strain) != 0) {
            ChosenSuit = SuitOfStrainLetter(c->Strain);
            break;
        }
    LeadCardInChosenSuit();
}

void LeadUnbidTopSequence(bool& Done)
{
    TCallRec last;
    SideLastCall(last);
    for (i32 s = 1; s <= 4; ++s) {
        if (!SuitUnbid(s) || s == DealState.TrumpSuit) continue;
        const i32 top = OwnRank(s, 1);
        if (top < kTen || (OwnHeldCount(s) < 5 && top < kQueen) || !TopTwoTouch(CurSeat, s)) continue;
        if (top == kAce && ContractLevel() < 6 && !OppUsedStayman() && s != SuitOfStrainLetter(last.Strain) &&
            CurSeatSuitLenOf(s) < 4)
            continue;
        Done = true;
        ChosenSuit = s;
        if (top >= kJack) CurCardIdx = 1;
        else CurCardIdx = (OwnRank(s, 4) >= kSix || OwnRank(s, 3) == kSeven) ? 1 : 4;
        return;
    }
}

i32 PreferredVoidSuit()
{
    const i32 l = LongestSuit();
    const WideChar ag = OppAgreedSuit();
    TCallRec b;
    OppSecondBid(b);
    auto voidIn = [](i32 s) { return DealtCountOf(s) == 0; };
    auto firstChoice = [&](i32 s) { return voidIn(s) && ag != SuitToLetter(s) && b.Strain != SuitToLetter(s); };
    switch (l) {
    case kSpades:
    case kHearts:
        if (firstChoice(kClubs)) return kClubs;
        if (voidIn(kDiamonds) && ag == 'c') return kDiamonds;
        return 0;
    case kClubs:
        if (firstChoice(kDiamonds)) return kDiamonds;
        if (voidIn(kHearts) && ag == 'd') return kHearts;
        return 0;
    case kDiamonds:
        if (firstChoice(kClubs)) return kClubs;
        if (voidIn(kHearts) && ag == 'c') return kHearts;
        return 0;
    default: return 0;
    }
}

bool UnagreedOppSuitBelowKing(const TNotBidValues& v, i32 suit)
{
    return v.A.Strain != v.B0 && v.A.Strain != v.Agreed && v.B0 != v.Agreed && IsAuctionSuit(suit) &&
           suit != v.Trump && OwnRank(suit, 1) < kKing;
}

// A lone trump has no second card: it is led as it is. Without a trump
// nothing is led from the suit and the caller's choice stands.
void LeadTrumpSecondOrFourth(const TNotBidValues& v, bool& Done)
{
    const i32 n = OwnHeldCount(v.Trump);
    if (n == 0) return;
    ChosenSuit = v.Trump;
    CurCardIdx = n == 1 ? 1 : n <= 3 ? 2 : 4;
    Done = true;
}

bool FindUnbidKingThird(const TNotBidValues& v)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != v.Trump && SuitUnbid(s) && OwnHeldCount(s) == 3 && OwnRank(s, 1) == kKing && OwnRank(s, 2) <= kJack) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindUnbidThreeToTen(const TNotBidValues& v, bool& Done)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != v.Trump && SuitUnbid(s) && OwnHeldCount(s) == 3 && OwnRank(s, 1) <= kTen) {
            ChosenSuit = s;
            Done = true;
            return true;
        }
    return false;
}

bool FindUnbidShortSuit(const TNotBidValues& v, bool allowQueen, i32 mode, bool& Done)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == v.Trump || !SuitUnbid(s)) continue;
        const i32 n = OwnHeldCount(s), top = OwnRank(s, 1);
        const bool fits = mode == 1 ? n == 1 && top <= kJack
                                    : n == 2 && (top <= kTen || (allowQueen && top <= kQueen));
        if (!fits) continue;
        Done = true;
        ChosenSuit = s;
        // The lead-card table gets the card the callers lead from the short
        // suit, its top card.
        CursorScope keep(CurSuit, CurCardIdx);
        CurSuit = s;
        CurCardIdx = 1;
        RecordLeadCdRank();
        return true;
    }
    return false;
}

void LeadSingletonInDummySuit(const TNotBidValues& v, bool& Done)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (Done || s == v.Trump || OwnHeldCount(s) != 1 || OwnRank(s, 1) == kAce || TotalPts > 10 || OwnHeldCount(v.Trump) < 3) continue;
        if (!DummyBidSideSuit(s) || OppsHoldAllAces()) continue;
        ChosenSuit = s;
        Done = true;
        CurCardIdx = 1;
        RecordLeadCdRank();
    }
}

bool FindUnbidShortAce()
{
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = OwnHeldCount(s);
        if (!SuitUnbid(s) || OwnRank(s, 1) != kAce || n < 1 || n > 2 || OwnRank(s, 2) > kJack) continue;
        ChosenSuit = CurSuit = s;
        CurCardIdx = 1;
        RecordLeadCdRank();
        return true;
    }
    return false;
}

void SwitchToKingQueenOrDoubleton(const TNotBidValues& v)
{
    if (v.TopRank != kAce) {
        if (IsSuit(ChosenSuit) && OwnRank(ChosenSuit, 1) >= kKing) return;
        for (i32 s = 1; s <= 4; ++s)
            if (s != ChosenSuit && SuitUnbid(s) && OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen) {
                ChosenSuit = s;
                return;
            }
        return;
    }
    const i32 l = v.Longest, fSuit = SuitOfStrainLetter(v.F.Strain);
    if (v.F.By != BidLetter || fSuit == 0 || fSuit != l) return;
    const bool keepLong = OppUsedStayman() && IsMajorSuit(l) && OwnHeldCount(v.Trump) >= 4 && TopTwoTouch(CurSeat, l) &&
                          OwnRank(l, 2) >= kJack && OwnHeldCount(l) >= 6;
    if (keepLong) return;
    for (i32 s = 1; s <= 4; ++s)
        if (s != fSuit && SuitUnbid(s) && OwnHeldCount(s) == 2 && OwnRank(s, 1) <= kNine && s != ChosenSuit) {
            ChosenSuit = s;
            return;
        }
}

bool LeadFourCardSuitAfterTwoBidSuits(const TNotBidValues& v)
{
    CurCardIdx = 4;
    i32 distinct = 0;
    const i32 bid[4] = {AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4};
    for (i32 s = 1; s <= 4; ++s)
        for (i32 b : bid)
            if (b == s) {
                ++distinct;
                break;
            }
    if (distinct != 2) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && s != v.Longest && OwnHeldCount(s) >= 4 && OwnRank(s, 1) != kAce) {
            ChosenSuit = s;
            CurCardIdx = TopTwoTouch(CurSeat, s) ? 1 : 4;
            return true;
        }
    return false;
}

bool PickUnbidFourSmall(const TNotBidValues& v)
{
    CurCardIdx = 4;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && s != v.Longest && OwnHeldCount(s) >= 4 && OwnRank(s, 1) <= kNine) {
            CurSuit = s;
            CurCardIdx = TopTwoTouch(CurSeat, s) ? 1 : 4;
            return true;
        }
    return false;
}

bool PickUnbidThreeSmall(const TNotBidValues& v)
{
    CurCardIdx = 2;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && s != v.Longest && OwnHeldCount(s) == 3 && OwnRank(s, 1) <= kNine) {
            ChosenSuit = s;
            CurCardIdx = TopTwoTouch(CurSeat, s) ? 1 : 2;
            return true;
        }
    return false;
}

void LeadTrumpTopOrLow(const TNotBidValues& v, bool& Done)
{
    ChosenSuit = v.Trump;
    i32 slot = TopTwoTouch(CurSeat, v.Trump) ? 1 : OwnHeldCount(v.Trump);
    // From an odd number of trumps the card above the lowest: the middle
    // of three, the fourth of five.
    if (slot > 1 && slot % 2 == 1) --slot;
    CurCardIdx = slot;
    Done = true;
}

} // namespace kestrix
