// The opening lead's last rule set: when the opening-lead rule sets leave
// the lead open, these rules always settle it from the leader's hand and
// the opponents' auction. The middle rules run twice at most,
// the second time without the excluded suit and allowing slam-level suit
// leads. The card is left in CurSuit and CurCardIdx for the deal flow.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "play/opening_lead/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// What every rule reads, taken once at the start.
struct TLastLead {
    bool& Done;
    i32 T = 0;                 // the trump suit, 0 in notrump
    WideChar Level = ' ', Strain = ' ';
    i32 L = 0, Len = 0;        // the strictly longest suit and its length
    TCallRec F = kEmptyCall, O2 = kEmptyCall, O3 = kEmptyCall, O4 = kEmptyCall, O5 = kEmptyCall;
    i32 X = 0;                 // the suit the middle rules leave out
    bool SecondPass = false;
};

i32 N(i32 suit) { return HeldCount(CurSeat, suit); }
bool Touches(i32 suit) { return TopTwoTouch(CurSeat, suit); }
bool IsNTBid(const TCallRec& c) { return c.Strain == 't'; }

void Lead(TLastLead& c, i32 suit, i32 slot)
{
    CurSuit = suit;
    CurCardIdx = slot;
    c.Done = true;
}

void LeadBottom(TLastLead& c, i32 suit) { Lead(c, suit, N(suit)); }

// The trump lead of several rules: the ace from ace-doubleton, else the
// lowest trump.
void LeadTrumpAceOrLowest(TLastLead& c)
{
    if (N(c.T) == 2 && OwnRank(c.T, 1) == kAce) Lead(c, c.T, 1);
    else LeadBottom(c, c.T);
}

// ---- The first pass ----

void LongMajorAgainstNotrump(TLastLead& c)
{
    if (SuitContract || c.F.Strain >= 'h' || !IsMajorSuit(c.L) || !SuitUnbid(c.L)) return;
    if (c.Len < 6 || c.Len + LongSuitQuality() < 9) return;
    const bool aqj = OwnRank(c.L, 1) == kAce && OwnRank(c.L, 2) == kQueen && OwnRank(c.L, 3) == kJack;
    Lead(c, c.L, aqj ? 2 : 4);
}

void MajorSequenceAfterStayman(TLastLead& c)
{
    if (!SuitContract || !OppUsedStayman()) return;
    for (i32 s : {kSpades, kHearts})
        if (SuitUnbid(s) && N(s) >= 3 && OwnRank(s, 1) >= kJack && Touches(s)) Lead(c, s, 1);
}

// Four cards headed by a lone honour: a trump when the trumps allow it and
// the opponents did not find a side fit, else fourth best from K-10 or
// A later suit replaces an earlier choice.
void LoneHonourFourCards(TLastLead& c)
{
    const i32 t = c.T, nt = N(t), t1 = OwnRank(t, 1);
    const bool trumpsAllow = nt >= 2 && (t1 == kAce || (t1 == kKing && nt >= 3) || t1 < kTen);
    const bool sideFit = c.O2.Strain == c.F.Strain || (c.O3.Strain != c.F.Strain && c.O3.Strain != c.O2.Strain &&
                                                        c.O4.Strain == c.O2.Strain && c.O2.Strain == c.Strain);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 r1 = OwnRank(s, 1), r2 = OwnRank(s, 2), r3 = OwnRank(s, 3);
        if (!SuitUnbid(s) || r1 < kJack || r1 > kKing || r2 > kTen || r3 + 1 == r2 || N(s) != 4 || Touches(s)) continue;
        if (c.Strain == c.F.Strain && OppAgreedSuit() == 'b') continue;
        if (SuitContract && !OppTwoOverOne() && !OppJumpShifted() && trumpsAllow && !sideFit) {
            if (nt == 2 && t1 == kAce) Lead(c, t, 1);
            else Lead(c, t, nt == 3 || nt == 5 ? 2 : nt);
        } else if (r2 == kTen) {
            Lead(c, s, 4);
        }
    }
}

void SideSingleton(TLastLead& c)
{
    if (!SuitContract) return;
    for (i32 s = 1; s <= 4; ++s)
        if (s != c.T && N(s) == 1 && OwnRank(s, 1) != kKing) {
            Lead(c, s, 1);
            RecordLeadCdRank();
            return;
        }
}

i32 TimesBid(i32 suit)
{
    i32 n = 0;
    for (i32 a : {AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4})
        if (a == suit) ++n;
    return n;
}

// Through the opponents' twice-bid suit from four small; the bottom card
// when an ace in a lower-numbered suit can take the return.
void ThroughTwiceBidSuit(TLastLead& c)
{
    if (!SuitContract) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == c.T || N(s) < 4 || OwnRank(s, 1) >= kTen || TimesBid(s) < 2) continue;
        CurSuit = s;
        CurCardIdx = 1;
        for (i32 t = 1; t < s; ++t)
            if (OwnRank(t, 1) == kAce) {
                CurCardIdx = N(s);
                SuitToNote = t;
                NoteOwnSuitSlot();
                break;
            }
        c.Done = true;
        return;
    }
}

// From three small against a suit contract, a trump instead when the
// opponents found a fit and the trumps are short and safe to lead.
void ThreeSmallOrTrump(TLastLead& c, i32 s)
{
    Lead(c, s, TopThreeTouch(CurSeat, s) ? 1 : 2);
    if (!SuitContract) return;
    const i32 nt = N(c.T), t1 = OwnRank(c.T, 1);
    const bool safe = (t1 == kAce && nt >= 2) || (t1 == kKing && nt >= 3) || (nt >= 2 && t1 < kJack);
    const bool fit = OppAgreedSuit() == c.F.Strain && c.O2.Level == '2' && c.O2.Strain == c.F.Strain &&
                     BlackwoodAsker == 'b' && GerberAsker == 'b' && !OppCueBid();
    if (safe && nt <= 3 && fit) LeadTrumpAceOrLowest(c);
}

void UnbidQueenTenOrSmallCards(TLastLead& c)
{
    for (i32 s = 1; s <= 4 && !c.Done; ++s) {
        if (!SuitUnbid(s)) continue;
        const i32 n = N(s);
        if (OwnRank(s, 1) == kQueen && OwnRank(s, 2) == kTen && n >= 4) Lead(c, s, OwnRank(s, 3) >= kEight && n >= 5 ? 2 : 4);
        else if (OwnRank(s, 1) < kTen && n == 3) ThreeSmallOrTrump(c, s);
        else if (OwnRank(s, 1) < kTen && n == 4) Lead(c, s, 2);
    }
}

void ThreeSmallTrumps(TLastLead& c)
{
    if (!SuitContract) return;
    c.X = c.T;
    if (N(c.T) == 3 && OwnRank(c.T, 1) <= kNine) Lead(c, c.T, Touches(c.T) ? 1 : 2);
}

void FourthBestOfLongUnbid(TLastLead& c)
{
    if (c.Level >= '6') return;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && N(s) >= 5 && OwnRank(s, 1) >= kTen && OwnRank(s, 1) <= kKing) {
            Lead(c, s, 4);
            return;
        }
}

void SideSuitBesideBareTrumpAce(TLastLead& c)
{
    if (c.Level != '4' || !SuitContract || OwnRank(c.T, 1) != kAce || N(c.T) > 2) return;
    if (LeadFourthInSideSuit()) c.Done = true;
}

void TrumpFromShortHonoursAtGame(TLastLead& c)
{
    if (!SuitContract || !IsGameReached() || (OppOpenedWeakTwo() && OppsFirstBidStrongTwo())) return;
    TrumpLeadFromShortHonours(c.Done);
    if (!c.Done || c.Level >= '6') return;
    if (OwnRank(CurSuit, 2) == kKing && N(CurSuit) >= 3) return;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && N(s) >= 4) {
            Lead(c, s, 4);
            return;
        }
}

void SingletonTrumpAgainstPreempt(TLastLead& c)
{
    if (c.F.Level >= '3' && c.F.Level <= '7' && c.Strain == c.F.Strain && N(c.T) == 1 && OwnRank(c.T, 1) != kAce)
        Lead(c, c.T, 1);
}

// ---- The middle rules, run in both passes ----

void FourCardUnbidSuit(TLastLead& c)
{
    for (i32 s = 1; s <= 4; ++s) {
        const i32 r1 = OwnRank(s, 1), r2 = OwnRank(s, 2), r3 = OwnRank(s, 3), n = N(s);
        if (!SuitUnbid(s) || s == c.X || n < 4 || (r1 >= kJack && r2 < kTen)) continue;
        if (SuitContract && (r1 == kAce || (!c.SecondPass && c.Level >= '6'))) continue;
        i32 slot = 4;
        if (Touches(s)) slot = 1;
        else if (n == 4 && r1 < kTen) slot = 2;
        else if (SuitContract && n == 4 && r1 >= kJack && r1 <= kKing && r2 >= kTen && r3 + 1 == r2) slot = 2;
        Lead(c, s, slot);
        return;
    }
}

void ShortSuitAfterNotrumpTry(TLastLead& c)
{
    const i32 x = c.X;
    if (!SuitContract || OwnRank(CurSuit, 2) != kKing || c.Strain == 't' || !IsSuit(x) || N(x) < 2 || N(x) > 3) return;
    if (c.Strain == c.F.Strain || c.O4.Strain != c.Strain || c.O2.Strain == c.Strain || c.O4.Strain == c.F.Strain) return;
    if (!IsNTBid(c.O2) && !IsNTBid(c.O3)) return;
    if (OwnRank(x, 2) == kKing) {
        Lead(c, x, 1);
        PlanSuits[1] = x;
        LeadPlan.DefSuit = x;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
    } else {
        Lead(c, x, N(x) == 3 ? 2 : 1);
    }
}

bool TenToKingTopThree(i32 s) { return OwnRank(s, 1) >= kTen && OwnRank(s, 1) <= kKing && N(s) >= 3; }

// The better of the two suits the opponents did not bid when they settled
// in their first suit after trying a second.
void BetterOfUnbidPair(TLastLead& c)
{
    if (!SuitContract || c.O2.Strain == c.F.Strain || IsNTBid(c.O3) || c.Strain != c.F.Strain) return;
    const i32 fs = LetterToSuit(c.F.Strain), ss = LetterToSuit(c.O2.Strain);
    if (!IsSuit(fs) || !IsSuit(ss) || fs == ss || c.F.By == c.O2.By) return;
    i32 p = 0, q = 0;  // the two other suits, smaller first
    for (i32 s = 1; s <= 4; ++s)
        if (s != fs && s != ss) (p == 0 ? p : q) = s;
    if (!SuitUnbid(p) || !SuitUnbid(q)) return;
    const i32 lp = CurSeatSuitLenOf(p), lq = CurSeatSuitLenOf(q);
    i32 pick = 0;
    if (lp > lq && TenToKingTopThree(p)) pick = p;
    else if (lq > lp && TenToKingTopThree(q)) pick = q;
    else if (TenToKingTopThree(p) && OwnRank(p, 1) > OwnRank(q, 1)) pick = p;
    else if (TenToKingTopThree(q) && OwnRank(q, 1) > OwnRank(p, 1)) pick = q;
    else if (OwnRank(p, 1) == kAce && TenToKingTopThree(q)) pick = q;
    else if (OwnRank(q, 1) == kAce && TenToKingTopThree(p)) pick = p;
    if (pick != 0 && N(pick) > 0) LeadBottom(c, pick);
}

void HonourHoldingOfUnbidSuit(TLastLead& c)
{
    for (i32 s = 1; s <= 4 && !c.Done; ++s) {
        if (!SuitUnbid(s)) continue;
        CurSuit = s;
        LeadCardFromHonourHolding(c.Done);
        if (c.Done) {
            if (OwnRank(s, 1) >= kJack && OwnRank(s, 2) < kJack && OppsMinorThenRepeatedSuit() && N(c.T) == 1 && OwnRank(c.T, 1) <= kNine)
                Lead(c, c.T, 1);
            return;
        }
        if (SuitContract && c.Level < '6' && OppAgreedSuit() != 'b' && !IsNTBid(c.O2) && !FindSideSingleton() &&
            N(c.T) == 2 && OwnRank(c.T, 1) <= kTen)
            Lead(c, c.T, 1);
    }
}

void TrumpThroughNotrumpTry(TLastLead& c)
{
    if (SuitContract && c.Level < '3' && OwnRank(c.T, 4) >= kNine && !IsNTBid(c.F) && IsNTBid(c.O2) && c.Strain == c.F.Strain &&
        !OppMadeTakeoutDbl())
        Lead(c, c.T, 1);
}

void ShortSuit(TLastLead& c)
{
    if (!SuitContract) return;
    const i32 nt = N(c.T);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = N(s);
        if (s == c.X || n < 1 || n > 2) continue;
        if (s == c.T && OwnRank(s, 1) >= kTen && OwnRank(s, 1) <= kKing) continue;
        if (s != c.T && c.Level == '6' && OwnRank(s, 1) <= kTen && nt >= 4 && OwnRank(c.T, 1) <= kTen) continue;
        if (s == c.T && n == 1) continue;
        Lead(c, s, s == c.T && n == 2 ? 2 : 1);
        RecordLeadCdRank();
        return;
    }
}

void AceOfLongSuit(TLastLead& c)
{
    if (!SuitContract || (!IsGameReached() && FirstUnshownSuitHeld() != 0)) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == c.X || OwnRank(s, 1) != kAce || N(s) < 4) continue;
        if (OwnRank(s, 2) >= kJack && N(c.T) == 2 && OwnRank(c.T, 1) < kTen) Lead(c, c.T, 2);
        else Lead(c, s, 1);
        return;
    }
}

void AceOfThreeCardSuit(TLastLead& c)
{
    if (SuitContract && !IsGameReached() && FirstUnshownSuitHeld() != 0) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == c.X || OwnRank(s, 1) != kAce || N(s) < 3) continue;
        Lead(c, s, SuitContract ? 1 : N(s) == 3 ? 3 : 4);
        return;
    }
}

void AceDoubleton(TLastLead& c)
{
    if (!SuitContract) return;
    for (i32 s = 1; s <= 4; ++s)
        if (N(s) == 2 && OwnRank(s, 1) == kAce) {
            Lead(c, s, 1);
            RecordLeadCdRank();
            return;
        }
}

// Against a suit slam, from small cards of an unbid suit; the scan leaves
// CurSuit at the suit found, or at diamonds.
void SmallCardsAgainstSlam(TLastLead& c, i32 least)
{
    if (c.SecondPass || !SuitContract || c.Level < '6') return;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        if (SuitUnbid(s) && N(s) >= least && OwnRank(s, 1) < kTen) {
            Lead(c, s, Touches(s) ? 1 : 4);
            return;
        }
    }
    CurSuit = 4;
}

// The middle rules in their order; the short-suit step of the first pass
// starts them at the short suit after a notrump try.
void MiddleRules(TLastLead& c, bool fromShortSuitRule)
{
    if (!fromShortSuitRule && !c.Done) FourCardUnbidSuit(c);
    if (!c.Done) ShortSuitAfterNotrumpTry(c);
    if (!c.Done) BetterOfUnbidPair(c);
    if (!c.Done) HonourHoldingOfUnbidSuit(c);
    if (!c.Done) TrumpThroughNotrumpTry(c);
    if (!c.Done) ShortSuit(c);
    if (!c.Done) AceOfLongSuit(c);
    if (!c.Done) AceOfThreeCardSuit(c);
    if (!c.Done) AceDoubleton(c);
    if (!c.Done) SmallCardsAgainstSlam(c, 4);
    if (!c.Done) SmallCardsAgainstSlam(c, 3);
}

// ---- The final rules ----

void UnbidDoubleton(TLastLead& c)
{
    for (i32 s = 1; s <= 4; ++s)
        if (SuitUnbid(s) && N(s) == 2 && OwnRank(s, 1) <= kQueen) {
            Lead(c, s, 1);
            RecordLeadCdRank();
            return;
        }
}

void ThreeCardUnbidBesideTheirSuit(TLastLead& c)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitUnbid(s) || N(s) < 3 || N(s) > 4 || OwnRank(s, 1) > kTen) continue;
        for (i32 t = 1; t <= 4; ++t)
            if (t != s && SuitUnbid(t) && N(t) == 3 && OwnRank(t, 2) >= kTen) {
                Lead(c, t, 3);
                return;
            }
    }
}

void InteriorSequenceAgainstNotrumpSlam(TLastLead& c)
{
    if (SuitContract || !((c.Level == '6' && HCP < 7) || (c.Level == '7' && HCP < 5))) return;
    for (i32 s = 1; s <= 4; ++s)
        if ((OwnRank(s, 1) == kQueen || OwnRank(s, 1) == kKing) && N(s) >= 4 && OwnRank(s, 2) >= kTen && OwnRank(s, 3) + 1 == OwnRank(s, 2)) {
            Lead(c, s, 2);
            return;
        }
}

void LongestBesideSmallMajor(TLastLead& c)
{
    if (SuitContract) return;
    const bool smallSpades = N(kSpades) == 3 && OwnRank(kSpades, 1) < kTen;
    const bool smallHearts = N(kHearts) == 3 && OwnRank(kHearts, 1) < kTen;
    if ((smallSpades || smallHearts) && IsSuit(c.L) && SuitUnbid(c.L))
        Lead(c, c.L, OwnRank(c.L, 1) >= kJack && Touches(c.L) ? 1 : 4);
}

void ThreeOrFourSmall(TLastLead& c)
{
    if (!(SuitContract || !IsMajorSuit(c.L) || N(c.L) <= 4)) return;
    for (i32 s = 1; s <= 4; ++s)
        if ((N(s) == 3 || N(s) == 4) && OwnRank(s, 1) <= kTen) {
            Lead(c, s, N(s) == 4 ? 4 : 2);
            return;
        }
}

void LongestOfFlatHand(TLastLead& c)
{
    if (IsNot4333() || !IsSuit(c.L)) return;
    const i32 s = c.L, r1 = OwnRank(s, 1), r2 = OwnRank(s, 2), r3 = OwnRank(s, 3);
    i32 slot = 4;
    if (r2 >= kTen && Touches(s) && r1 < kAce) slot = 1;
    else if (r1 < kTen && Touches(s)) slot = 1;
    else if (r1 < kTen) slot = 2;
    else if (r1 == kAce && r2 == kQueen && r3 == kJack) slot = SuitContract ? 1 : 2;
    else if ((r1 == kKing && r2 == kJack && r3 == kTen) || (r1 == kQueen && r2 == kTen && r3 == kNine) ||
             (r1 == kJack && r2 == kNine && r3 == kEight))
        slot = 2;
    Lead(c, s, slot);
}

void LeadLongest(TLastLead& c) { Lead(c, c.L, TopThreeTouch(CurSeat, c.L) ? 1 : 4); }

void LongMajorAgainstNotrumpLate(TLastLead& c)
{
    if (c.Len >= 5 && IsMajorSuit(c.L) && c.Strain == 't') LeadLongest(c);
}

void LengthBesideShortTrump(TLastLead& c)
{
    std::string key;
    FourFourFourOneSuits(key);
    const bool doubleton = !IsNot4432() && FirstDoubletonSuit() == c.Strain;
    const bool singleton = key != "  " && SuitOfLength(1) == c.Strain;
    if (!doubleton && !singleton) return;
    for (i32 s = 1; s <= 4; ++s)
        if (N(s) >= 4 && OwnRank(s, 1) <= kQueen) {
            Lead(c, s, 4);
            return;
        }
    for (i32 s = 1; s <= 4; ++s)
        if (N(s) >= 3) {
            Lead(c, s, 3);
            return;
        }
}

void LongestAfterAllSuitsShown(TLastLead& c)
{
    if (c.Len <= 0 || c.L == c.T || c.O4.Strain == c.F.Strain || c.Strain == 't') return;
    for (i32 s = 1; s <= 4; ++s)
        if (!SideShownSuit(s)) return;
    Lead(c, c.L, OwnRank(c.L, 1) == kTen ? 1 : 4);
}

void SuitTheSideDidNotShow(TLastLead& c)
{
    const i32 s = FirstUnshownSuitHeld();
    if (s == 0) return;
    if (N(s) == 2 && OwnRank(s, 1) < kQueen) Lead(c, s, 1);
    else if (Touches(s)) Lead(c, s, 1);
    else LeadBottom(c, s);
}

void FourthSuitOfTheirSlamTry(TLastLead& c)
{
    const WideChar fsb = FourthSuitBidder;
    if (fsb == 'b' || IsBlankCallLetter(fsb) || fsb == BidLetter || fsb == PartnerLetter()) return;
    if (Auction.Contract.Level != '3' || c.Strain != 't' || OppRound() != 6 || IsNTBid(c.O5)) return;
    const i32 s = LetterToSuit(c.O4.Strain);
    if (!IsSuit(s) || N(s) == 0) return;
    CurSuit = s;
    if (HasMasterCard()) Lead(c, s, 1);
    else LeadBottom(c, s);
}

void LongSuitAgainstNotrump(TLastLead& c)
{
    if (c.Len >= 5 && c.Strain == 't') LeadLongest(c);
}

void LongSuitOfWildHand(TLastLead& c)
{
    if (c.Len >= 6 && TwoOrMoreVoids()) LeadLongest(c);
}

void FourCardsBesideTheirFit(TLastLead& c)
{
    if (SuitContract || c.L != 0) return;
    const i32 agreed = LetterToSuit(OppAgreedSuit());
    if (!IsSuit(agreed)) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed || N(s) < 4) continue;
        Lead(c, s, 4);
        if (c.Level >= '6' && OwnRank(s, 1) >= kQueen && OwnRank(s, 2) < kQueen) {
            bool found = false;
            if (LeadFromThreeOrFourSmall(true, found)) CurSuit = ChosenSuit;
        }
        return;
    }
}

// The card of the equal-length suit chosen against notrump.
i32 EqualSuitCard(const TLastLead& c, i32 s)
{
    const i32 r1 = OwnRank(s, 1), r2 = OwnRank(s, 2), r3 = OwnRank(s, 3), r4 = OwnRank(s, 4), n = N(s);
    if (r1 >= kTen && TopThreeTouch(CurSeat, s)) return 1;
    if (r1 == kAce && (r2 == kKing || r2 == kQueen) && r3 == kTen && r4 == kNine && n >= 5) return 3;
    if (r1 == kAce && r2 != kKing && r3 != 0 && r2 == r3 + 1 && r3 >= kNine) {
        const bool overcalled = OppOvercaller() != ' ' && OppOvercaller() != 0;
        const i32 fs = LetterToSuit(c.F.Strain);
        return c.Level == '3' && n >= 5 && overcalled && HasTwoFiveOrSixCardSuits() && !IsNTBid(c.F) &&
                       (!IsSuit(fs) || N(fs) <= 4)
                   ? 1
                   : 2;
    }
    if (Touches(s) && r3 >= kJack) return 1;
    if (r2 == kKing && SuitUnbid(s) && c.Level < '3' && CountAces() < 2) return 1;
    if ((r2 == kKing || (r1 == kKing && r2 == kQueen)) && r3 < kTen) return 4;
    if (Touches(s) && r3 >= kEight && r3 == r2 - 2) return 1;
    if (r1 >= kQueen && !Touches(s) && r2 == r3 + 1 && (r3 == 0 || r4 == r3 - 1)) return 2;
    if (r1 >= kJack && r1 <= kKing && r2 == r1 - 2 && r3 == r2 - 1) return 2;
    if (SuitUnbid(s) && ((r1 == kKing && r2 == kQueen && r3 == kTen) || (r1 == kAce && r2 == kKing && r3 == kTen && r4 == kNine) ||
                     (r1 == kAce && r2 == kKing && r3 == kJack)))
        return r2 == kKing ? 2 : 1;
    if (!SuitUnbid(s) || r1 >= kTen || n != 4) return 4;
    return TopThreeTouch(CurSeat, s) ? 1 : 2;
}

void EqualLongSuitsAgainstNotrump(TLastLead& c)
{
    if (SuitContract || c.Level >= '6' || c.L != 0) return;
    std::string pair;
    EqualLongSuitPair(pair);
    if (pair == "xx") return;
    const i32 s = ChooseBetweenEqualSuits();
    if (!IsSuit(s) || N(s) == 0) return;
    Lead(c, s, EqualSuitCard(c, s));
    if (CurCardIdx != 4) return;
    const i32 r1 = OwnRank(s, 1);
    if (IsMinorSuit(s) && (r1 == kKing || r1 == kQueen) && OwnRank(s, 2) == r1 - 2 && !OppUsedStayman() && !TransferDoneF) {
        const i32 saved = ChosenSuit;
        ChosenSuit = s;
        if (FindMajorTouchingTop()) {
            Lead(c, ChosenSuit, 1);
            return;
        }
        ChosenSuit = saved;
    }
    const i32 major = pair[0] == 's' ? kSpades : pair[0] == 'h' ? kHearts : 0;
    const i32 minor = pair[1] == 'c' ? kClubs : pair[1] == 'd' ? kDiamonds : 0;
    if (!OppUsedStayman() || major == 0 || minor == 0 || c.O2.Strain == SuitToLetter(major)) return;
    if (OwnRank(s, 1) >= kJack && OwnRank(major, 1) < kJack) return;
    if (!OppJumpShifted()) Lead(c, major, 4);
}

// Nothing in the rules fits: fourth best of the longest suit (the first of
// the longest on a tie), or the top of a sequence in it, so that the lead
// is still one the hand can stand behind.
void LongestSuitWhenNothingFits(TLastLead& c)
{
    i32 best = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (N(s) > N(best)) best = s;
    if (best == 0) return;
    Lead(c, best, TopThreeTouch(CurSeat, best) || N(best) < 4 ? 1 : 4);
}

} // namespace

void OpeningLeadLastRules(bool& Done)
{
    TLastLead c{Done};
    c.T = DealState.TrumpSuit;
    c.Level = Auction.Contract.Level;
    c.Strain = Auction.Contract.Strain;
    c.L = LongestSuit();
    c.Len = LongestSuitLen();
    OppFirstBid(c.F);
    OppSecondBid(c.O2);
    OppThirdBid(c.O3);
    OppFourthBid(c.O4);
    OppFifthBid(c.O5);

    // The first pass; its honour-fourth and short-suit steps jump into the
    // middle rules.
    bool fromShortSuitRule = false;
    if (!Done) LongMajorAgainstNotrump(c);
    if (!Done) MajorSequenceAfterStayman(c);
    if (!Done) LoneHonourFourCards(c);
    if (!Done) SideSingleton(c);
    if (!Done) ThroughTwiceBidSuit(c);
    if (!Done) UnbidQueenTenOrSmallCards(c);
    if (!Done) ThreeSmallTrumps(c);
    if (!Done) FourthBestOfLongUnbid(c);
    if (!Done) SideSuitBesideBareTrumpAce(c);
    if (!Done) TrumpFromShortHonoursAtGame(c);
    bool jumped = false;
    if (!Done && c.Len == 4 && OwnRank(c.L, 1) >= kTen && OwnRank(c.L, 2) < kTen) {
        fromShortSuitRule = true;
        jumped = true;
    }
    if (!Done && !jumped && OppOpenedWeakTwo() && c.F.Level == '2' && c.F.Strain == 'c' && c.X == 0) {
        c.X = AuctionSuit3;
        jumped = true;
    }
    if (!Done && !jumped) SingletonTrumpAgainstPreempt(c);

    if (!Done) MiddleRules(c, fromShortSuitRule);
    if (!Done) {
        c.X = 0;
        c.SecondPass = true;
        MiddleRules(c, false);
    }

    if (!Done) UnbidDoubleton(c);
    if (!Done) ThreeCardUnbidBesideTheirSuit(c);
    if (!Done) InteriorSequenceAgainstNotrumpSlam(c);
    if (!Done) LongestBesideSmallMajor(c);
    if (!Done) ThreeOrFourSmall(c);
    if (!Done) LongestOfFlatHand(c);
    if (!Done) LongMajorAgainstNotrumpLate(c);
    if (!Done) LengthBesideShortTrump(c);
    if (!Done) LongestAfterAllSuitsShown(c);
    if (!Done) SuitTheSideDidNotShow(c);
    if (!Done) FourthSuitOfTheirSlamTry(c);
    if (!Done) LongSuitAgainstNotrump(c);
    if (!Done) LongSuitOfWildHand(c);
    if (!Done) FourCardsBesideTheirFit(c);
    if (!Done) EqualLongSuitsAgainstNotrump(c);
    // The rules can leave a hand without a lead (no pair of equal long suits
    // against notrump, say); the opening lead must still be made, so the
    // last step leads from the longest suit instead of abandoning the deal.
    if (!Done) LongestSuitWhenNothingFits(c);
}

} // namespace kestrix
