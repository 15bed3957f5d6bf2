// The opening lead against a suit contract when the leader's partner has
// not bid, second stage: an honour sequence in a side suit (or a trump at
// once instead), then the switches to a king-queen suit, a broken
// sequence, a short suit or an ace, and the undoing of a poor choice. The
// rules only choose; a rule that plays at once sets v.Stopped with the card
// in CurSuit and CurCardIdx, and no later rule runs.
#include "core/conventions.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/partner_not_bid_tests.h"
#include "play/opening_lead/shared_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool Touch3(i32 suit) { return IsSuit(suit) && TopThreeTouch(CurSeat, suit); }

bool SideSilent(const TNotBidValues& v) { return IsBlankCallLetter(v.F.By); }

// The card is played at once: the later rules are not tried.
void PlayAndStop(TNotBidValues& v, bool& Done, i32 suit, i32 slot)
{
    Done = true;
    v.Stopped = true;
    CurSuit = suit;
    CurCardIdx = slot;
}

// The lead-card table records the card chosen, not whatever the cursors
// held before: the chosen card is the one partner will see.
void RecordChosenLead()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    RecordLeadCdRank();
}

// A suit qualifies for the sequence lead when it is A-K on top with no
// solid top elsewhere, or three touching cards from the ten up that are
// not an unagreed opponents' suit topped below the king.
bool IsSequenceLeadSuit(const TNotBidValues& v, i32 s)
{
    if (OwnRankChecked(s, 2) == kKing && !SolidTopElsewhere(s)) return true;
    return OwnRankChecked(s, 1) >= kTen && Touch3(s) && !UnagreedOppSuitBelowKing(v, s);
}

// K-Q-J in an unbid suit, two good trumps, a quiet auction to four: the
// higher trump first.
bool HigherTrumpAtFour(const TNotBidValues& v, i32 s)
{
    if (v.TopRank != kKing || !SuitUnbid(s) || !SideSilent(v) || ContractLevelLetter() != '4') return false;
    if (OwnHeldCount(v.Trump) != 2 || OwnRankChecked(v.Trump, 1) < kJack) return false;
    if (v.Agreed == 'b' || v.B0 == 't' || v.B.Level != '1') return false;
    if (v.C.Strain == 't' || v.C.Strain == v.A.Strain || v.C.Strain == v.Agreed) return false;
    return !OppJumpShifted();
}

// A strong hand with K-Q-J in an unbid suit against a part score after a
// raise: the lowest trump to cut the ruffs.
bool LowTrumpAgainstPartScore(const TNotBidValues& v, i32 s)
{
    if (HCP < 13 || v.TopRank != kKing || OwnRankChecked(v.Trump, 2) >= kJack) return false;
    if (!SuitUnbid(s) || !SideSilent(v) || ContractLevelLetter() >= '4') return false;
    const i32 n = OwnHeldCount(v.Trump), top = OwnRankChecked(v.Trump, 1);
    const bool trumps = (n == 2 && top == kAce) || (n == 3 && top >= kKing) ||
                        (n >= 4 && ((top <= kNine && v.Longest == 0) || top < kQueen));
    if (!trumps) return false;
    if (v.Agreed == 'b' || v.B0 == 't' || v.B.Level != '2' || v.C.Strain != v.Agreed) return false;
    return !OppJumpShifted();
}

void LeadHonourSequence(TNotBidValues& v, bool& Done)
{
    if (Done) return;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == v.Trump || !IsSequenceLeadSuit(v, s)) continue;
        const bool bareAK = OwnHeldCount(s) == 2 && OwnRankChecked(s, 1) == kAce && OwnRankChecked(s, 2) == kKing;
        ChooseCardAt(Done, s, Prefs.Advanced && bareAK ? 2 : 1);
        v.TopRank = OwnRankChecked(s, 1);
        if (HigherTrumpAtFour(v, s)) {
            PlanSuits[1] = v.Trump;
            PlayAndStop(v, Done, v.Trump, 1);
        } else if (LowTrumpAgainstPartScore(v, s)) {
            PlanSuits[1] = v.Trump;
            PlayAndStop(v, Done, v.Trump, OwnHeldCount(v.Trump));
        }
        return;
    }
}

// After the opponents' forcing two clubs, 2D negative and 2NT, the suit
// chosen is the one they bid next: a trump instead.
void TrumpAfterForcingTwoClubs(TNotBidValues& v, bool& Done)
{
    if (!Done || v.TopRank != kKing || !OppOpenedWeakTwo() || v.A.Strain != 'c') return;
    if (IsEnemyConvOn("ACOLF") || v.B0 != 'd' || v.B.Level != '2') return;
    TCallRec fourth, fifth;
    OppFourthBid(fourth);
    OppFifthBid(fifth);
    if (fourth.Level != '2' || fourth.Strain != 't') return;
    if (!IsSuit(ChosenSuit) || SuitToLetter(ChosenSuit) != fifth.Strain || ChosenSuit == v.Trump) return;
    if (DealtCountOf(v.Trump) < 3 || DealtRankOf(v.Trump, 1) >= kJack) return;
    LeadTrumpSecondOrFourth(v, Done);
    PlanSuits[1] = v.Trump;
    PlayAndStop(v, Done, v.Trump, CurCardIdx);
}

// Four good cards in the opponents' unagreed third suit and four small
// trumps: a trump. True when it fired.
bool TrumpAgainstThirdSuit(const TNotBidValues& v, bool& Done)
{
    if (v.TopRank == kAce || !Prefs.Advanced || ContractLevelLetter() >= '4' || !SideSilent(v)) return false;
    if (IsBlankCallLetter(v.C.By) || v.Agreed == 'b' || v.C.Strain == v.Agreed) return false;
    const i32 c = SuitOfStrainLetter(v.C.Strain);
    if (OwnHeldCount(c) < 4 || OwnRankChecked(c, 3) < kTen) return false;
    if (OwnHeldCount(v.Trump) < 4 || OwnRankChecked(v.Trump, 1) >= kJack) return false;
    LeadTrumpSecondOrFourth(v, Done);
    return true;
}

// The auction-suit test of the king-queen switch: one of the first three
// auction suits (not trumps), or any suit but the fourth auction suit
// while that one is not trumps.
bool KingQueenAuctionTest(i32 s, i32 trump)
{
    for (const i32 a : {AuctionSuit1, AuctionSuit2, AuctionSuit3})
        if (s == a && a != trump) return true;
    return s != AuctionSuit4 && AuctionSuit4 != trump;
}

void SwitchToKingQueenSuit(TNotBidValues& v, bool& Done)
{
    if (v.TopRank == kAce) return;
    const i32 cs = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == cs || OwnHeldCount(s) < 4) continue;
        const bool kq = KingQueenAuctionTest(s, v.Trump) && OwnRankChecked(s, 1) == kKing && OwnRankChecked(s, 2) == kQueen &&
                        (cs == 0 || OwnRankChecked(cs, 1) < kKing);
        const bool secondKing = SuitUnbid(s) && OwnRankChecked(s, 2) == kKing && cs != 0;
        if (!kq && !secondKing) continue;
        ChooseCardAt(Done, s, 1);
        v.Switched = true;
        return;
    }
}

// The leader's trumps may ruff the singleton's return: three or fewer,
// small, or the ace with another, or the king with two more.
bool TrumpsForSingletonLead(i32 trump)
{
    const i32 n = OwnHeldCount(trump), top = OwnRankChecked(trump, 1);
    if (n > 3) return false;
    return top <= kNine || (top == kAce && n >= 2) || (top == kKing && n >= 3);
}

void SingletonAgainstPreempt(TNotBidValues& v, bool& Done)
{
    if (v.Switched || v.TopRank == kAce || ContractLevelLetter() < '4' || HCP >= 10) return;
    if (PreemptBidder == PartnerLetter() || PreemptBidder == BidLetter || !HasSingleton()) return;
    if (v.F.By != BidLetter || !FindSideSingleton() || ChosenSuit == SideFirstBidSuit()) return;
    const i32 single = ChosenSuit;
    const i32 agreed = SideAgreedSuitNum();
    if (SideAgreedSuit() != 'b' && IsSuit(agreed) && OwnRankChecked(agreed, 1) == kAce) {
        ChooseCardAt(Done, agreed, 1);
        return;
    }
    if (!TrumpsForSingletonLead(v.Trump)) return;
    SuitToNote = single;
    NoteOwnSuitSlot();
    PlayAndStop(v, Done, single, 1);
}

void KingDoubletonWithTrumpAce(const TNotBidValues& v, bool& Done)
{
    if (v.Switched || !Prefs.Advanced || v.TopRank == kAce || TotalPts < 10) return;
    if (OwnHeldCount(v.Trump) != 2 || OwnRankChecked(v.Trump, 1) != kAce || !FindUnbidKingDoubleton()) return;
    CurCardIdx = 1;
    RecordChosenLead();
    Done = true;
}

// A-K-J, K-Q-10, Q-J-9 or J-10-8: the top two touch and the third is two
// below the second.
bool IsBrokenSequence(i32 s)
{
    return OwnRankChecked(s, 1) >= kJack && OwnRankChecked(s, 1) == OwnRankChecked(s, 2) + 1 && OwnRankChecked(s, 3) == OwnRankChecked(s, 2) - 2;
}

void SwitchToBrokenSequence(TNotBidValues& v, bool& Done)
{
    if (v.Switched || v.TopRank == kAce) return;
    const WideChar level = ContractLevelLetter();
    const bool negDouble = !IsBlankCallLetter(NegDoubler) && NegDoubler != BidLetter && NegDoubler != PartnerLetter();
    if (level < '3' || (level == '3' && !negDouble)) return;
    const bool single = HasSingleton();
    if (TotalPts < 7 && single) return;
    if (single && !IsAuctionSuit(ChosenSuit)) return;
    const i32 cs = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == cs || s == v.Trump) continue;
        if (v.A.Strain > 'd' && s == OppFirstBidSuit()) continue;
        if (!IsBrokenSequence(s)) continue;
        if (cs != 0 && (OwnRankChecked(cs, 1) >= kKing || OwnRankChecked(cs, 1) >= OwnRankChecked(s, 1))) continue;
        ChooseCardAt(Done, s, 1);
        v.Switched = true;
        SwitchToKingQueenOrDoubleton(v);
        return;
    }
}

// From a short chosen suit with weak trumps, the singleton of another
// unbid suit. A void gives no card to lead, so the suit must be held as
// exactly one card.
void SingletonForShortChoice(const TNotBidValues& v, const bool& Done)
{
    if (!Done || CurCardIdx != 1 || OwnHeldCount(ChosenSuit) != 2 || OwnRankChecked(v.Trump, 1) > kQueen) return;
    const i32 cs = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == cs || s == v.Trump || OwnHeldCount(s) != 1 || !SuitUnbid(s) || cs == 0 || OppsAskedOrAllSuitsCued()) continue;
        ChosenSuit = s;
        RecordChosenLead();
        return;
    }
}

void TopHonoursAtFourLevel(const TNotBidValues& v, bool& Done)
{
    if (v.Switched || v.TopRank == kAce || ContractLevelLetter() < '4') return;
    const i32 cs = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == cs || s == v.Trump || OwnRankChecked(s, 1) < kKing || !TopTwoTouch(CurSeat, s)) continue;
        if (cs != 0 && (OwnRankChecked(cs, 1) >= kKing || OwnRankChecked(cs, 1) >= OwnRankChecked(s, 1))) continue;
        // The first such suit ends the scan whether or not it is taken.
        const bool better = !Done || !Touch3(cs) || Touch3(s);
        const bool solidOrLong = OwnHeldCount(s) >= 4 || Touch3(s) || SuitUnbid(s);
        if (better && solidOrLong) ChooseCardAt(Done, s, 1);
        break;
    }
    SingletonForShortChoice(v, Done);
}

void SingletonWithWeakHand(TNotBidValues& v, bool& Done)
{
    if (v.Switched || v.TopRank >= kQueen || HCP >= 6) return;
    if (OwnHeldCount(v.Trump) > 2 || OwnRankChecked(v.Trump, 1) >= kQueen) return;
    const i32 cs = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == cs || s == v.Trump || OwnHeldCount(s) != 1 || !SuitUnbid(s) || cs == 0 || OppsAskedOrAllSuitsCued()) continue;
        ChooseCardAt(Done, s, 1);
        RecordChosenLead();
        return;
    }
}

// Only the slot: the lead stays undecided unless an earlier rule decided.
void SingletonAceWithWeakHand(const TNotBidValues& v)
{
    if (v.Switched || v.TopRank >= kQueen || HCP >= 10 || ContractLevelLetter() >= '4') return;
    if (OwnHeldCount(v.Trump) > 2 || OwnRankChecked(v.Trump, 1) >= kQueen || !FindSingletonAce(false)) return;
    CurCardIdx = 1;
}

void UndoBidSuitAtSlam(const TNotBidValues& v, bool& Done)
{
    if (v.Switched || !Done || v.TopRank == kAce || ContractLevelLetter() < '6') return;
    if (IsAuctionSuit(ChosenSuit)) Done = false;
}

// The opponents' rebid suit held four times: lead through it, noting the
// suit the leader can cash.
void LeadThroughRebidSuit(const TNotBidValues& v, bool& Done)
{
    if (v.Switched || !Done || v.TopRank >= kQueen || HCP >= 10) return;
    const i32 b0 = SuitOfStrainLetter(v.B0);
    if (b0 == 0 || b0 == ChosenSuit || ContractLevelLetter() > '4') return;
    if (OwnHeldCount(v.Trump) > 2 || OwnRankChecked(v.Trump, 1) >= kAce || v.Agreed == 'b') return;
    if (OwnHeldCount(b0) < 4) return;
    const bool openerRebid = v.A.Strain == v.B0 && v.Agreed != v.A.Strain;
    const bool thirdBid = v.C.Strain == v.B0 && v.Agreed != v.B0;
    if (!openerRebid && !thirdBid) return;
    const i32 cash = FindSuitToCash(ChosenSuit);
    if (!IsSuit(cash)) return;
    SuitToNote = cash;
    NoteOwnSuitSlot();
    CurSuit = b0;
    CurCardIdx = IsSuit(ChosenSuit) && v.B0 > SuitToLetter(ChosenSuit) ? 1 : OwnHeldCount(b0);
    ChosenSuit = b0;
}

} // namespace

void PartnerNotBidSequenceLeads(TNotBidValues& v, bool& Done)
{
    LeadHonourSequence(v, Done);
    if (v.Stopped) return;
    TrumpAfterForcingTwoClubs(v, Done);
    if (v.Stopped) return;
    if (!TrumpAgainstThirdSuit(v, Done)) SwitchToKingQueenSuit(v, Done);
    SingletonAgainstPreempt(v, Done);
    if (v.Stopped) return;
    KingDoubletonWithTrumpAce(v, Done);
    SwitchToBrokenSequence(v, Done);
    TopHonoursAtFourLevel(v, Done);
    SingletonWithWeakHand(v, Done);
    SingletonAceWithWeakHand(v);
    UndoBidSuitAtSlam(v, Done);
    LeadThroughRebidSuit(v, Done);
}

} // namespace kestrix
