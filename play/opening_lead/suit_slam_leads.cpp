// The opening lead against a suit slam: partner's suit first, then the
// grand-slam list or the small-slam list. The rules only choose: the card
// goes to ChosenSuit and ChosenCardIdx, and on the way out to CurSuit and
// CurCardIdx with Done set; the opening-lead turn plays it.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/opening_lead.h"
#include "play/opening_lead/partner_not_bid_terms.h"
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

namespace {

using namespace notbid;

struct TSlamLead {
    bool& Done;
    bool Taken = false;  // a scan took its suit: the later steps of a rule end
    i32 Longest = 0;
    i32 Trump = 0;
    TCallRec F = kEmptyCall, O1 = kEmptyCall, O2 = kEmptyCall;
};

void Take(TSlamLead& c, i32 suit, i32 slot = 1)
{
    c.Done = true;
    c.Taken = true;
    ChosenSuit = suit;
    ChosenCardIdx = slot;
}

void Choose(TSlamLead& c, i32 suit, i32 slot)
{
    c.Done = true;
    ChosenSuit = suit;
    ChosenCardIdx = slot;
}

void LowestTrump(TSlamLead& c) { Choose(c, c.Trump, Held(c.Trump)); }

// The first suit (S, H, C, D) that passes is taken with its top card.
template <typename Pred>
void ScanAndTake(TSlamLead& c, Pred passes)
{
    if (c.Done) return;
    for (i32 s = 1; s <= 4; ++s)
        if (passes(s)) {
            Take(c, s);
            return;
        }
}

bool TopIs(i32 s, i32 a, i32 b, i32 d) { return X(s, 1) == a && X(s, 2) == b && X(s, 3) == d; }

// ---- Tests of this lead ----

bool AllSideSuitsJackHeaded(const TSlamLead& c)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != c.Trump && X(s, 1) < kJack) return false;
    return true;
}

bool HasSideAKOrTopSequence(const TSlamLead& c)
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != c.Trump && ((X(s, 1) == kAce && X(s, 2) == kKing) || (X(s, 1) >= kTen && Touch3(s)))) return true;
    return false;
}

bool OppsBidThreeSuits(const TSlamLead& c)
{
    TCallRec o3 = kEmptyCall;
    OppThirdBid(o3);
    const WideChar a = c.O1.Strain, b = c.O2.Strain, d = o3.Strain;
    if (IsBlankCallLetter(o3.By) || d == SplinterBid.Strain) return false;
    if (a == 't' || b == 't' || d == 't' || !IsSuit(SuitOfStrain(a)) || !IsSuit(SuitOfStrain(b))) return false;
    return a != b && a != d && b != d && IsSuit(SuitOfStrain(d));
}

// ---- Grand slam ----

void GrandSlamRules(TSlamLead& c)
{
    const i32 t = c.Trump;
    if (Held(t) > 0 && c.O1.Strain >= 'h' && c.O1.Strain <= 't' && c.O1.Level == '5' &&
        IsBlankCallLetter(OppOvercaller()))
        LowestTrump(c);
    ScanAndTake(c, [](i32 s) { return X(s, 1) == kAce && X(s, 2) == kKing && Held(s) >= 3; });
    ScanAndTake(c, [](i32 s) { return TopIs(s, kKing, kQueen, kJack); });
    const i32 l = c.Longest;
    if (!c.Done && IsSuit(l) && l != t && X(l, 1) >= kQueen && Touch3(l)) Take(c, l);
    ScanAndTake(c, [](i32 s) { return TopIs(s, kQueen, kJack, kTen); });
    // Three touching cards, a doubleton three-two counting as one.
    ScanAndTake(c, [t](i32 s) { return s != t && X(s, 1) == X(s, 2) + 1 && X(s, 2) == X(s, 3) + 1; });
    ScanAndTake(c, [](i32 s) { return X(s, 1) == kAce && Held(s) >= 2 && IsSuitUncued(SuitToLetter(s)); });
    if (!c.Done && Held(t) >= 2 && Held(t) <= 3 && X(t, 1) != kAce) Choose(c, t, Touch2(t) ? 1 : Held(t));
    for (i32 s = 1; s <= 4 && !c.Done; ++s) {
        if (s != t && X(s, 1) <= kNine && Held(s) >= 5) {
            Choose(c, s, 4);
        } else if (Held(t) >= 3 && Held(t) <= 4 && X(t, 1) <= kNine) {
            Choose(c, t, 2);
        } else if (s != t) {
            for (i32 i = 1; i <= 4; ++i)
                if (X(i, 1) <= kNine && Held(i) >= 3) {
                    Choose(c, i, 2);
                    break;
                }
        }
    }
}

// ---- Small slam ----

void AceInUnbidSuit(TSlamLead& c)
{
    if (c.Done) return;
    const i32 t = c.Trump;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s) || X(s, 1) != kAce) continue;
        if (X(s, 2) == kQueen && Held(s) >= 3 && Held(t) > 0 && X(t, 1) <= kJack) {
            if (HasSideAKOrTopSequence(c)) return;
            if (Held(t) >= 2) {
                LowestTrump(c);
                return;
            }
            continue;
        }
        for (i32 i = 1; i <= 4; ++i)
            if (!IsAuctionSuit(i) && X(i, 1) == kKing && X(i, 2) == kQueen) {
                Take(c, i);
                return;
            }
        Take(c, s);
        return;
    }
}

void PreempterWithVoid(TSlamLead& c)
{
    if (c.Done || !Prefs.Advanced) return;
    const bool preempted = PreemptBidder == BidLetter || WeakJumpOvercaller == BidLetter ||
                           (OppOpenedWeakTwo() && c.F.Level >= '4' && c.F.Level <= '7');
    const i32 l = c.Longest;
    if (!preempted || !FindVoidSideSuit() || DealtCountOf(c.Trump) == 0 || !IsSuit(l)) return;
    ChosenSuit = l;
    const i32 low = Held(l);
    if (X(l, low) > kThree) return;
    const i32 v = PreferredVoidSuit();
    if (v == 0) return;
    Choose(c, l, low);
    SuitToNote = v;
    NoteOwnSuitSlot();
}

void SingletonTwoAfterOwnBid(TSlamLead& c)
{
    if (c.F.By != BidLetter || c.F.Level < '3' || c.F.Level > '7' || CountAces() != 0 || OppRound() >= 2) return;
    ScanAndTake(c, [](i32 s) { return Held(s) == 1 && X(s, 1) == kTwo; });
}

void TwoTouchingHonours(TSlamLead& c, i32 excluded)
{
    const i32 lhoSplinter = SplinterBid.Bidder == LhoLetter() ? SuitOfStrain(SplinterBid.Strain) : 0;
    for (const i32 r : {kKing, kQueen})
        ScanAndTake(c, [&](i32 s) {
            if (s == excluded || IsAuctionSuit(s) || (r == kKing && s == lhoSplinter)) return false;
            return X(s, 1) == r && X(s, 2) == r - 1;
        });
}

void SingletonWithoutAces(TSlamLead& c)
{
    if (c.Done || CountAces() != 0 || !FindSideSingleton() || IsAuctionSuit(ChosenSuit)) return;
    if (BlackwoodAsker != 'b' || GerberAsker != 'b' || Held(c.Trump) == 0) return;
    Choose(c, ChosenSuit, 1);
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
}

void TrumpFrom4333(TSlamLead& c)
{
    const i32 t = c.Trump;
    if (c.Done || Held(t) != 4 || X(t, 1) > kNine || IsNot4333() || !AllSideSuitsJackHeaded(c)) return;
    Choose(c, t, X(t, 3) == X(t, 1) - 2 ? 1 : 2);
}

// After a forcing two clubs, a singleton in the suit the opponents bid next.
void SingletonInTheirSecondSuit(TSlamLead& c)
{
    if (c.Done || !OppOpenedWeakTwo() || c.O1.Strain != 'c') return;
    const WideChar b = c.O2.Strain;
    if (!(c.O2.Level > '2' || b != 'd') || b == 't' || IsBlankCallLetter(b) || b == Auction.Contract.Strain) return;
    const i32 s = SuitOfStrain(b);
    if (DealtCountOf(s) == 1 && DealtRankOf(s, 1) != kAce) Choose(c, s, 1);
}

bool NoSuitUncued()
{
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s)) return false;
    return true;
}

bool LeadThroughOpener(const TSlamLead& c)
{
    return !c.Done && c.O1.Strain != 't' && RhoMadeNaturalFirstBid() && !HasUnbidTouchingFromTen();
}

void KingThroughOpener(TSlamLead& c)
{
    if (!LeadThroughOpener(c)) return;
    const i32 t = c.Trump;
    for (i32 s = 1; s <= 4; ++s) {
        if (Held(s) < 3 || Held(s) > 4 || IsAuctionSuit(s) || X(s, 1) != kKing) continue;
        CurCardIdx = 1;
        if (Held(t) >= 2 && (X(s, 2) == kTen || X(s, 2) == kJack) && X(t, 1) <= kNine) LowestTrump(c);
        else if (X(s, 2) <= kNine && Held(s) == 4 && Held(t) >= 1 && Held(t) <= 2 && X(t, 1) <= kNine && NoSuitUncued())
            LowestTrump(c);
        else Take(c, s, CurCardIdx);
        return;
    }
}

void QueenThroughOpener(TSlamLead& c)
{
    if (!LeadThroughOpener(c)) return;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = Held(s);
        if (n < 2 || n > 4 || IsAuctionSuit(s) || X(s, 1) != kQueen) continue;
        const bool interior = X(s, 2) >= kTen && X(s, 3) == X(s, 2) - 1;
        if (interior && n == 3) continue;
        CurCardIdx = interior && n == 4 ? 2 : n == 4 ? 4 : 1;
        Take(c, s, CurCardIdx);
        return;
    }
}

// Four-card lead of a hand without a longest suit.
void FourCardHonourLead(bool& Done)
{
    TCallRec o1 = kEmptyCall;
    OppFirstBid(o1);
    const WideChar ag = OppAgreedSuit();
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (IsAuctionSuit(s) || X(s, 1) < kJack || Held(s) < 4) continue;
        if (o1.Strain == ag && (o1.By == DummyLetter || o1.Strain <= 'd')) continue;
        ChosenSuit = s;
        const i32 top = X(s, 1);
        if (Held(s) == 4 && (top == kKing || top == kQueen) && X(s, 2) == top - 2 && X(s, 3) == X(s, 2) - 1) {
            CurCardIdx = 2;
            Done = true;
            return;
        }
        if (top == kAce || X(s, 2) != top - 2) continue;
        for (i32 i = 1; i <= 4; ++i)
            if (!IsAuctionSuit(i) && X(i, 1) <= kTen && Held(i) >= 4) {
                ChosenSuit = i;
                Done = true;
                CurCardIdx = X(i, 1) == kTen ? (X(i, 2) == kNine ? 1 : 4) : 2;
                break;
            }
        for (i32 i = 1; i <= 4; ++i)
            if (!IsAuctionSuit(i) && X(i, 1) != kAce && X(i, 2) >= kTen && Held(i) >= 4) {
                ChosenSuit = i;
                Done = true;
                if (X(i, 1) >= kTen && Touch2(i)) CurCardIdx = 1;
                else if (FindOppSuitJackTen()) CurCardIdx = 1;
                else CurCardIdx = 4;
                break;
            }
    }
}

// The long-suit step after a card was found: a better suit of the hand.
void LongSuitAlternatives(TSlamLead& c)
{
    const i32 l = c.Longest, t = c.Trump;
    for (i32 i = 1; i <= 4; ++i) {
        if (i != t && ((X(i, 1) == kAce && X(i, 2) == kKing) || (X(i, 1) >= kTen && Touch3(i)))) {
            Choose(c, i, 1);
            c.Taken = true;
            return;
        }
        if (i != t && !Touch2(i) && X(i, 2) >= kTen && X(i, 3) == X(i, 2) - 1 && Held(i) == 3) {
            Choose(c, i, 2);
            c.Taken = true;
            return;
        }
        if (i != t && Held(i) >= 4 && X(i, 1) >= kTen && X(i, 2) <= kNine && Held(t) >= 2 && X(t, 1) <= kNine &&
            !HasSingleton()) {
            Choose(c, t, Held(t) == 2 || Held(t) == 4 ? Held(t) : 1);
            c.Taken = true;
            return;
        }
        if (Held(i) >= 4) {
            Take(c, i);
            const bool top = (X(l, 1) >= kQueen && !IsAuctionSuit(l)) || (LevelChar() == '6' && X(l, 1) == kAce);
            Choose(c, l, top ? 1 : 4);
            return;
        }
    }
}

// The weak-two exception: a good long suit of the leader's own instead.
bool LongSuitInsteadOfFourSmall(const TSlamLead& c)
{
    if (!OppOpenedWeakTwo()) return false;
    const bool acolMajor = c.O1.Strain > 'c' && !IsEnemyConvOn("ACOLF");
    const bool benjamin = c.O1.Strain != 'd' && IsEnemyConvOn("BenjF") && !IsOppVul();
    return (acolMajor || benjamin) && LongestSuitLen() >= 5 && DealtRankOf(c.Longest, 2) >= kTen &&
           !IsAuctionSuit(c.Longest);
}

void CardInUnbidSuit(TSlamLead& c)
{
    const i32 l = c.Longest, t = c.Trump;
    for (i32 s = 1; s <= 4 && !c.Done; ++s) {
        if (IsAuctionSuit(s)) continue;
        CurSuit = s;
        ChooseLeadCardInSuit(c.Done);
        if (c.Done) {
            Take(c, s, CurCardIdx);
            return;
        }
        LeadFromFourSmall(c.Done);
        if (!c.Taken && c.Done) {
            if (LongSuitInsteadOfFourSmall(c)) {
                ChosenSuit = l;
                ChosenCardIdx = 4;
            } else {
                Take(c, s, CurCardIdx);
                return;
            }
        }
        if (!c.Done) {
            LeadCardFromHonourHolding(c.Done);
            const i32 v = ChosenSuit;
            if (c.Done && l == 0 && Held(s) <= 3) {
                CurSuit = s;
                if (HasOtherFourCardSuit()) {
                    c.Done = false;
                    FourCardHonourLead(c.Done);
                    if (c.Done) {
                        ChosenCardIdx = CurCardIdx;
                        return;
                    }
                }
            }
            if (c.Done) {
                const bool betterLongSuit = v > 0 && Held(v) <= 3 && FindUnbidSuitForContract() &&
                                            X(ChosenSuit, 1) >= kQueen && Held(ChosenSuit) >= 5;
                if (!betterLongSuit) {
                    Take(c, s, CurCardIdx);
                    if (s != t && Held(s) >= 5 && X(s, 1) <= kTen && Held(t) >= 2 && X(t, 1) <= kNine &&
                        HasSingleton()) {
                        ChosenSuit = SuitOfStrain(SuitOfLength(1));
                        ChosenCardIdx = 1;
                    }
                    return;
                }
            }
        }
        if (!c.Taken && c.Done && IsSuit(l) && Held(l) >= 5) {
            LongSuitAlternatives(c);
            if (c.Taken) return;
        }
        if (!c.Taken && c.Done && Held(s) >= 3) {
            ChosenSuit = s;
            ChosenCardIdx = Held(s) >= 4 ? 4 : 3;
            return;
        }
    }
}

void TrumpAfterMinorSplinter(TSlamLead& c)
{
    const i32 t = c.Trump;
    if (c.Done || !IsBlankCallLetter(c.F.By) || c.O1.Strain > 'd' || IsEnemyConvOn("ACOLF")) return;
    if ((SplinterBid.Strain != 'c' && SplinterBid.Strain != 'd') || Held(t) < 4 || X(t, 1) > kTen) return;
    Choose(c, t, Touch3(t) ? 1 : 4);
}

void SolidFourCardSuit(TSlamLead& c)
{
    if (c.Done || !IsBlankCallLetter(c.F.By)) return;
    for (i32 s = 1; s <= 4; ++s)
        if (Held(s) == 4 && X(s, 1) >= kJack && X(s, 4) == X(s, 1) - 3) {
            Choose(c, s, 1);
            return;
        }
}

void UnbidSuitAfterThreeSuits(TSlamLead& c)
{
    if (c.Done || !IsBlankCallLetter(c.F.By) || c.O1.Level != '1' || !OppsBidThreeSuits(c)) return;
    if (DealtCountOf(c.Trump) < 2 && OppsAskedOrAllSuitsCued()) return;
    if (!FindUnbidSuitForContract()) return;
    const i32 s = ChosenSuit, n = Held(s);
    i32 slot = 2;
    if (X(s, 1) >= kQueen) slot = 1;
    else if (X(s, 1) <= kNine && n >= 4) slot = 1;
    else if (n >= 4) slot = 4;
    else if (n <= 2) slot = 1;
    Choose(c, s, slot);
}

void SmallSlamRules(TSlamLead& c)
{
    ScanAndTake(c, [](i32 s) { return X(s, 1) == kAce && X(s, 2) == kKing; });
    AceInUnbidSuit(c);
    PreempterWithVoid(c);
    if (!c.Done) SingletonTwoAfterOwnBid(c);
    ScanAndTake(c, [](i32 s) { return TopIs(s, kKing, kQueen, kJack); });
    if (!c.Done) {
        if (c.O1.Strain == 'c' && c.O1.Level != '2' && Auction.Contract.Strain != 'c' && Held(kClubs) >= 3 &&
            X(kClubs, 1) >= kQueen)
            DropClubsFromAuctionSuits();
        TwoTouchingHonours(c, c.F.By == BidLetter ? SideFirstBidSuit() : 0);
        TwoTouchingHonours(c, 0);
    }
    ScanAndTake(c, [](i32 s) { return TopIs(s, kQueen, kJack, kTen); });
    ScanAndTake(c, [](i32 s) { return !IsAuctionSuit(s) && X(s, 1) == kTen && X(s, 3) == kEight; });
    SingletonWithoutAces(c);
    TrumpFrom4333(c);
    SingletonInTheirSecondSuit(c);
    KingThroughOpener(c);
    QueenThroughOpener(c);
    for (const i32 r : {kJack, kTen})
        ScanAndTake(c, [r](i32 s) { return !IsAuctionSuit(s) && X(s, 1) == r && X(s, 2) == r - 1; });
    if (!c.Done) CardInUnbidSuit(c);
    TrumpAfterMinorSplinter(c);
    SolidFourCardSuit(c);
    UnbidSuitAfterThreeSuits(c);
}

} // namespace

void OpeningLdSlamSuit(bool& Done)
{
    Done = false;
    ChosenSuit = 0;
    TSlamLead c{Done};
    c.Longest = LongestSuit();
    c.Trump = DealState.TrumpSuit;
    SideFirstBid(c.F);
    OppFirstBid(c.O1);
    OppSecondBid(c.O2);
    if (PartnerHasBid() || SideAgreedSuit() != 'b') {
        LeadPartnersSuit(Done);
        // Partner's-suit lead names its card by the cursors, also when it
        // switched away from partner's suit: that card is the one led.
        if (Done) {
            ChosenSuit = CurSuit;
            ChosenCardIdx = CurCardIdx;
        }
    }
    if (!IsBlankCallLetter(SplinterBid.Strain) && SplinterBid.Bidder != BidLetter &&
        SplinterBid.Bidder != PartnerLetter())
        DropSplinterSuitIfHonoured();
    if (!Done) {
        if (LevelChar() == '7') GrandSlamRules(c);
        else if (LevelChar() == '6') SmallSlamRules(c);
    }
    if (!Done) return;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
}

} // namespace kestrix
