// The defenders' notrump leads around the side's long suit: set up, run or
// give up the suit the side marked for the leader, a few trick-2
// continuations, late cash-outs, and the hand-over to the rules for a suit
// both opponents are out of.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/notrump/nt_cur_suit_lead_rules.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/cur_suit_jack_second_three_plus.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_defence_tests.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

bool LedFirst() { return OpeningLd.Leader == BidLetter; }
i32 Dum(const F& f, i32 s, i32 k = 1) { return IsSuit(s) && IsSeat(f.Dummy) ? RankOf(f.Dummy, s, k) : 0; }
bool DummyHolds(const F& f, i32 s, i32 n) { return IsSuit(s) && IsSeat(f.Dummy) && HoldsAtLeast(f.Dummy, s, n); }
bool DummyVoid(const F& f, i32 s) { return IsSuit(s) && !DummyHolds(f, s, 1); }
bool Master(i32 s) { return IsSuit(s) && OwnHoldsAtLeast(s, 1) && HasMasterIn(s); }
// An empty call cell: blank bidder or level.
bool NoCall(const TCallRec& c) { return c.By == ' ' || c.By == 0 || c.Level == ' ' || c.Level == 0; }
void SetDefPlan(i32 s, bool mark)
{
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    LeadPlan.DefMark = mark;
}
// A card of partner's that encourages: high with standard signals, low
// with reverse ones (`hiFrom` the lowest encouraging rank without them,
// `loTo` the highest with them).
bool Encourages(i32 rank, i32 hiFrom, i32 loTo) { return ReverseSignalsOn() ? rank != 0 && rank <= loTo : rank >= hiFrom; }
using ntdef::PartnerFirstCardOf;

// ---- The long-suit block, step by step ----

// A low card of an untouched K-Q-10 side suit, the ace of which may still
// be out, when the long suit runs into dummy's ace over the leader's jack.
bool LowInKQxSideSuit(bool& Done, F& f, i32 ls)
{
    if (!ContractLevelBelow('3') || LongSeatOfCurSuit() != CurSeat || FindDummyMasterSuit(ls) != 0) return false;
    if (Dum(f, ls) != kAce || Dum(f, ls, 2) >= kTen || OwnRank(ls, 2) != kJack) return false;
    if (!FindKQxSuit()) return false;
    const i32 k = ChosenSuit;
    if (!NothingPlayedInSuit(k) || DealtCountOf(k) < 4 || DealtRankOf(k, 3) < kTen || RankAccountedForInSuit(k, kAce)) return false;
    return DecideLowestIn(k, Done);
}

// The long suit under dummy's ace with the leader's jack second: the jack
// from K-J-x, else the top. True when it applies (it may replace the step
// before).
bool LongSuitUnderDummyAce(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || LongSeatOfCurSuit() != CurSeat || Dum(f, s) != kAce || Dum(f, s, 2) > kQueen || DefeatsContractWith(1) ||
        !CurSuitJackSecondThreePlus())
        return false;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) == kKing && Dum(f, s, 2) < kJack && OwnHoldsAtLeast(c, 3) && OwnRank(c, 2) == kJack) {
        if (DecideHeldSlot(c, 2, Done)) return true;
    }
    DecideHeldSlot(c, 1, Done);
    return true;
}

// Advanced, at trick 2 in the last trick's suit without its master: run a
// five-card suit, or set it up over dummy's void after partner's signal, or
// switch past dummy's void. Does not look at Done.
void TrickTwoLastSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || s != LeadCard.Suit || !IsSuit(s) || !AtTrick(f, 2) || Master(s)) return;
    if (OwnHoldsAtLeast(s, 5) && ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    const bool dummyShortVoid = IsSuit(f.DummyShortSuit) && DummyVoid(f, f.DummyShortSuit);
    if (dummyShortVoid && DealtRankOf(s, 1) == kQueen && DealtRankOf(s, 2) == kJack && DealtCountOf(s) >= 5 &&
        PlayedRankOf(s, 2) == kTen && Encourages(LastTrick[3].Rank, kSix, kFive) && ChooseLowOrTopCd() != 0) {
        Done = true;
        PlanSuits[1] = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        return;
    }
    if (dummyShortVoid) {
        const i32 past = DummyShortestSuitPastVoid();
        if (IsSuit(past)) {
            CurSuit = past;
            if (ChooseLowOrTopCd() != 0) Done = true;
        }
    }
}

// Three of a minor with a two-notrump rebid, the values short and the
// right-hand opponent a passed hand: the queen-third major over dummy's
// king-third.
void QxxMajorVsDummyKxx(bool& Done, F& f)
{
    if (Done || ContractLevelChar() != '3') return;
    const TCallRec first = OppBid(OppFirstBid);
    if (!IsMinorSuit(LetterToSuit(first.Strain)) || f.OppSecond.Level != '2' || f.OppSecond.Strain != 't') return;
    if (HCP + DummyShape.HCP >= 28 || !RhoIsPassedHand() || !FindQxxMajorVsDummyKxx()) return;
    const i32 s = ChosenSuit;
    if (DecideHeldSlot(s, 1, Done)) SetDefPlan(s, true);
}

// Advanced, below game: a major singleton under dummy's queen after partner
// discarded on the last trick.
void MajorSingletonAfterDiscard(bool& Done, F& f)
{
    if (Done || !ContractLevelBelow('4') || !AdvancedLevel() || !FindSideSingleton()) return;
    const i32 s = ChosenSuit;
    if (!IsMajorSuit(s) || !NothingPlayedInSuit(s) || Dum(f, s) != kQueen || Dum(f, s, 3) < kNine) return;
    if (LastTrick[4].Seat != f.Partner || LastTrick[4].Suit == f.PrevSuit) return;
    const i32 os = OpeningLd.Suit;
    if (os == f.PrevSuit || s == f.PrevSuit || os == s) return;
    DecideHeldSlot(s, 1, Done);
}

// Trick 3: back to partner's low major lead, unbid, with the leader's short
// honour, after the left-hand opponent won trick 1.
void BackToPartnersLowMajor(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !ContractLevelBelow('4') || !AtTrick(f, 3) || !IsSuit(os)) return;
    if (DummyHolds(f, os, 3) || Dum(f, os) >= kTen || !PartnerLedFirst() || OpeningLd.Rank >= kSix) return;
    if (DealtCountOf(os) > 3 || DealtRankOf(os, 1) < kJack || PlayedRankOf(os, 2) < kJack) return;
    if (!IsSeat(OpeningLd.Seat) || SeatToLetter(OpeningLd.Seat) != LhoLetter() || DealtRankOf(os, 1) >= kAce) return;
    if (!IsMajorSuit(os) || IsAuctionSuit(os)) return;
    DecideHeldSlot(os, OwnHeld(os), Done);
}

// The long suit cannot be set up by one more lead: its first answer that
// applies.
void LongSuitNotEstablished(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 p = f.PrevSuit;
    const i32 dls = DummyShape.LongSuit;
    if (AceJackFourUnderDummyKing() && DecideLowestCard(Done)) return;
    if (AtTrick(f, 2) && s == p && DealtRankOf(s, 3) == kQueen && IsSuit(dls) && dls != s) {
        ChosenSuit = s;
        PlanSuits[1] = s;
        PlanActiveF = true;
        DecideHeldSlot(s, 1, Done);
        return;
    }
    if (AtTrick(f, 2) && s == p && DealtRankOf(s, 2) >= kKing && DealtRankOf(s, 3) == kJack &&
        ((Dum(f, s) == kQueen && HoldsExactly(f.Dummy, s, 1)) || PlayedRankOf(s, 2) == kQueen) && PartnerLedFirst() &&
        OpeningLd.Rank < kSeven) {
        DecideHeldSlot(s, 1, Done);
        return;
    }
    const TCallRec first = OppBid(OppFirstBid);
    const i32 pf = PartnerFirstCardOf(f, s);
    if (AtTrick(f, 2) && first.Level == '1' && s == p && pf != 0 && (ReverseSignalsOn() ? pf >= kSeven && pf <= kJack : pf < kSeven)) {
        AvoidSuit = s;
        if (FindDummyShortWeakSuit()) {
            const i32 g = ChosenSuit;
            if (ChosenSuitBidWithTenPlusCards()) {
                DecideHeldSlot(g, 1, Done);
                return;
            }
            const TCallRec sideFirst = f.SideFirst;
            if (IsMinorSuit(dls) && DummyHolds(f, dls, 6) && Dum(f, dls, 3) == kQueen && sideFirst.By == BidLetter && PartnerLedFirst() &&
                OpeningLd.Suit == LetterToSuit(sideFirst.Strain) && Master(g) && IsMajorSuit(g) && !DummyHolds(f, g, 3) &&
                DealtCountOf(g) == 3 && DealtRankOf(g, 2) <= kEight && DecideLowestIn(g, Done))
                return;
            if (IsSuit(dls) && DummyHolds(f, dls, 5) && Dum(f, dls, 4) >= kNine && OwnRank(dls, 1) == kKing && OwnRank(dls, 2) <= kEight &&
                !OwnHoldsAtLeast(dls, 4) && Dum(f, dls, 2) <= kQueen && FindSuitToCash(dls) == 0) {
                DecideHeldSlot(dls, 1, Done);
                return;
            }
            // The suit found is the short dummy suit: the cash test only
            // tells whether another suit stands ready beside it.
            if (!OwnHoldsAtLeast(p, 4) || IsSuit(FindSuitToCash(g))) {
                DecideLowestIn(g, Done);
                return;
            }
            DecideLowestIn(p, Done);
        }
        return;
    }
    if (s != AvoidSuit && NothingPlayedInSuit(s) && DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) == kJack && DealtRankOf(s, 5) == kEight &&
        Dum(f, s) >= kQueen && Dum(f, s, 2) <= kNine && DummyHolds(f, s, 3) && RhoLetter() == DummyLetter && IsSuit(FindSuitToCash(s))) {
        if (DecideHeldSlot(s, 2, Done)) {
            PlanSuits[1] = s;
            SetDefPlan(s, true);
        }
        return;
    }
    if (!Master(s) && PlayedCountChecked(s) >= 8 && DummyVoid(f, s) && DealtCountOf(s) == 5 && OwnRank(s, 1) >= kQueen && FindSuitToCash(s) == 0 &&
        first.Strain != 't' && FindShortSuitJustUnderDummyTop()) {
        DecideHeldSlot(ChosenSuit, 1, Done);
        return;
    }
    const TCallRec oppSecond = f.OppSecond;
    if (AtTrick(f, 2) && !Master(s) && NoCall(f.SideFirst) && first.Level == '3' && NoCall(oppSecond) &&
        IsMajorSuit(LeadCard.Suit) && DummyTopIsMasterInSuit(LeadCard.Suit) && MajorHonourVsDummyThree()) {
        DecideHeldSlot(ChosenSuit, 1, Done);
        return;
    }
    if (s != AvoidSuit) NTCurSuitLeadRules(Done);
}

// The last of the set-up answers: a run of a five-card sequence led at
// trick 1, a low card under dummy's long suit, a return of partner's
// encouraged suit, or a master over dummy's void.
void SetUpLastAnswers(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 p = f.PrevSuit;
    const i32 os = OpeningLd.Suit;
    // (a) The leader's own five-card sequence led at trick 1.
    const bool kqtn = DealtRankOf(s, 1) == kKing && DealtRankOf(s, 2) == kQueen && DealtRankOf(s, 3) == kTen &&
                      DealtRankOf(s, 4) == kNine && OpeningLd.Rank == kQueen;
    const bool qj98 = DealtRankOf(s, 1) == kQueen && DealtRankOf(s, 2) == kJack && DealtRankOf(s, 3) == kNine &&
                      DealtRankOf(s, 4) == kEight && OpeningLd.Rank == kJack;
    if (!Prefs.Basic && f.CardsPlayed <= 4 && PlayedCountChecked(s) >= 4 && s == os && LedFirst() && DealtCountOf(s) == 5 && (kqtn || qj98)) {
        if (AllTricks.Tricks[1][3].Rank < kTen) {
            AvoidSuit = s;
            if (FindDummyLowSuit(s) && !PartnerOutOfCurSuit()) DecideLowestIn(ChosenSuit, Done);
        } else if (ChooseTopCard(true) != 0) {
            PlanSuits[1] = s;
            Done = true;
        }
        return;
    }
    // (b) Trick 3: under dummy's king-headed long suit after the queen lead.
    const i32 dls = DummyShape.LongSuit;
    if (AtTrick(f, 3) && PlayedCountChecked(s) < 5 && s == os && ContractLevelBelow('4') && OwnRank(s, 1) == kJack && Dum(f, s) < kJack && LedFirst() &&
        OpeningLd.Rank == kQueen && IsSeat(OpeningLd.Seat) && SeatToLetter(OpeningLd.Seat) == f.DeclLetter && dls == p && Dum(f, p) == kKing && Dum(f, p, 5) == kNine &&
        FindDummyMasterSuit(p) != 0 && FindDummyLowSuit(s) && OwnRank(ChosenSuit, 1) == kAce && OwnRank(ChosenSuit, 2) < kQueen &&
        DecideLowestIn(ChosenSuit, Done))
        return;
    // (c) Trick 3: the opening suit again after partner encouraged it.
    if (PlayedCountChecked(p) >= 8 && os == p && AtTrick(f, 3) && ContractLevelChar() <= '3' && DummyVoid(f, os) && OwnHoldsAtLeast(os, 1) &&
        (ReverseSignalsOn() ? PlayedRankOf(p, 4) <= kEight : PlayedRankOf(p, 4) == kJack) && PartnerEncouragedSuit(p)) {
        DecideHeldSlot(p, OwnHeld(p), Done);
        return;
    }
    // (d) A major dummy is void in, most of it played and the opponents not out.
    if (f.CardsPlayed <= 4 && FindSuitCountedHandVoid()) {
        CurSuit = ChosenSuit;
        const i32 v = CurSuit;
        if (IsMajorSuit(v) && PlayedCountChecked(v) >= 8 && !OppsOutOfSuit(false)) {
            if (DealtRankOf(v, 3) >= kTen && OwnRank(v, 2) >= kTen && FindSideSingleton() && IsMinorSuit(ChosenSuit) &&
                PlayedCountChecked(ChosenSuit) < 5 && Master(ChosenSuit)) {
                CurSuit = ChosenSuit;
                if (ChooseTopCard(true) != 0) {
                    Done = true;
                    return;
                }
                CurSuit = v;
            }
            if (!Master(v) && ChooseLowOrTopCd() != 0) {
                Done = true;
                return;
            }
            DecideHeldSlot(v, 1, Done);
            return;
        }
    }
    // (e)
    CurSuit = p;
}

// The long suit can be set up by one more lead: its answers in order.
void LongSuitEstablished(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 os = OpeningLd.Suit;
    const i32 dls = DummyShape.LongSuit;
    if (os == ChosenSuit && PartnerLedFirst() && OpeningLd.Rank >= kTen && OwnHoldsAtLeast(os, 2)) {
        DecideHeldSlot(os, 2, Done);
    } else if (IsSuit(dls) && Dum(f, dls, 4) == kJack && FindUnbidSuitHeadedBy(kAce) && DecideLowestIn(ChosenSuit, Done)) {
    } else if (ContractLevelBelow('4') && f.CardsPlayed <= 4 && PlayedCountChecked(s) < 5 && Dum(f, s) == kQueen && HoldsExactly(f.Dummy, s, 1) &&
               OwnRank(s, 1) == kKing && !RankPlayedIn(s, kAce) && IsMajorSuit(s) && s == LeadCard.Suit && LastTrick[3].Seat == CurSeat &&
               FirstPlays[CurSeat][s][1].Rank <= kFive && !IsAuctionSuit(s) &&
               s == f.LongSuit && DecideLowestIn(s, Done)) {
    } else if (ContractLevelBelow('4') && f.CardsPlayed <= 2 && FindAQxSuitVsDummyJx()) {
        const i32 g = ChosenSuit;
        if (DecideHeldSlot(g, 1, Done)) {
            PlanSuits[1] = g;
            SetDefPlan(g, false);
        }
    } else if (IsSuit(dls) && HasMasterIn(dls) && FindSuitToCash(dls) == 0 && DummyLongSuitHeldByUs()) {
        DecideHeldSlot(dls, 1, Done);
    } else {
        SetUpLastAnswers(Done, f);
    }

    // The queen lead not won by the side: low under a short suit of dummy's.
    if (!Done && f.CardsPlayed <= 4 && OpeningLd.Rank == kQueen && IsSuit(os) && !DummyHolds(f, os, 2) && Dum(f, os) < OwnRank(os, 1) &&
        OpeningLd.Seat != CurSeat && OpeningLd.Seat != f.Partner && DealtRankOf(os, 1) == kQueen && DummyOtherShortSuitOfLead()) {
        const i32 g = ChosenSuit;
        if (NothingPlayedInSuit(g) && Master(g) && !HasTwoTopWinnersInChosenSuit() && DecideLowestIn(g, Done)) return;
    }
    // Late, or with dummy's master to come: the side's long suit from the top.
    const i32 c = CurSuit;
    if (!Done && IsSuit(c) && PlayedCountChecked(c) < 8) {
        const i32 dm = FindDummyMasterSuit(c);
        const bool dummyMasterSuit = IsSuit(dm) && DummyHolds(f, dm, 2) && OwnHeld(dm) + HeldCount(f.Dummy, dm) + PlayedCountChecked(dm) >= 12;
        const bool lowAndOut = ContractLevelBelow('4') && !Master(c) && (f.CardsPlayed >= 8 || dummyMasterSuit);
        if (!lowAndOut && (DealtRankOf(c, 3) >= kQueen || NoCall(f.SideFirst) || f.SideFirst.Level < '3' || SideOvercaller() != ' ')) {
            const i32 l = LongestSideLongSuit(false);
            if (DecideHeldSlot(l, 1, Done)) return;
        }
    }
    if (!Done && PlayedCountChecked(c) >= 8 && f.CardsPlayed <= 4 && DummyVoid(f, c) && OwnHoldsAtLeast(c, 3) && PlayedCountChecked(c) + OwnHeld(c) >= 11 &&
        MasterAfterTopCovered(false) && ChooseTopCard(true) != 0 && OwnHoldsAtLeast(ChosenSuit, 2)) {
        ChosenCardIdx = 2;
        Done = true;
    }
}

// Dummy's long suit headed by the leader's ace-queen, dummy's top below the
// ten, late in the play: the ace and the plan.
void AceQueenOverDummyLongSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s) || s == AvoidSuit || !NothingPlayedInSuit(s) || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) < kQueen) return;
    if (Dum(f, s) >= kTen || s != DummyShape.LongSuit || f.CardsPlayed < 5) return;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || FindSuitToCash(s) != 0 || OppBid(OppFirstBid).Strain == 't') return;
    if (DecideHeldSlot(s, 1, Done)) {
        PlanSuits[1] = s;
        SetDefPlan(s, false);
    }
}

// The side's marked long suit: set it up, run it or give it up.
bool SideLongSuitBlock(bool& Done, F& f)
{
    if (Done || !CurSeatLongSuitMarked()) return false;
    const i32 os = OpeningLd.Suit;
    const bool applies = IsSuit(os) && (PlayedCountChecked(os) >= 5 || DummyHolds(f, os, 3) || DealtCountOf(os) >= 5 || DealtCountOf(os) <= 3 ||
                                        OwnRank(os, 1) < kJack || Dum(f, os) >= kTen || OpeningLd.Rank >= kEight);
    if (!applies) return false;
    const i32 ls = LongestSideLongSuit(false);
    CurSuit = ls;
    ChosenSuit = ls;
    if (IsSuit(ls) && LowInKQxSideSuit(Done, f, ls)) {
        // decided
    } else {
        ChosenSuit = CurSuit;
    }
    if (!LongSuitUnderDummyAce(Done, f)) TrickTwoLastSuit(Done, f);
    QxxMajorVsDummyKxx(Done, f);
    MajorSingletonAfterDiscard(Done, f);
    BackToPartnersLowMajor(Done, f);
    if (!Done && IsSuit(CurSuit) && LongSeatOfCurSuit() == CurSeat) {
        const i32 s = CurSuit;
        if (Master(s) && PlayedCountChecked(s) >= 8 && !OppOutOfCurSuit() && !(!OwnHoldsAtLeast(s, 3) && PartnerOutOfCurSuit()) && ChooseTopCard(true) != 0) {
            Done = true;
        } else if (AdvancedLevel() && f.CardsPlayed <= 4 && IsSuit(f.JackUpSuit) && FindMasterCardSuit() &&
                   ChosenSuit != f.JackUpSuit) {
            const i32 j = f.JackUpSuit;
            if (Dum(f, j) < OwnRank(j, 1)) {
                NTCurSuitLeadRules(Done);
            } else {
                ChosenSuit = j;
                MarkChosenSuitForSeat();
                DecideLowestCard(Done);
            }
        } else if (!CanEstablishSuit()) {
            LongSuitNotEstablished(Done, f);
        } else {
            LongSuitEstablished(Done, f);
        }
    }
    AceQueenOverDummyLongSuit(Done, f);
    if (!Done) {
        CurSuit = f.PrevSuit;
        AvoidSuit = 0;
    }
    return Done;
}

// ---- The rules after the block ----

// Trick 2 after partner's low lead: the card touching the third hand's
// honour, or low from the jack over dummy's split honours.
bool TouchingThirdHandHonour(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AtTrick(f, 2) || !IsSuit(s) || OpeningLd.Suit != s || !PartnerLedFirst() || OpeningLd.Rank >= kSeven || Master(s)) return false;
    const i32 third = LastTrick[3].Rank;
    const i32 top = OwnRank(s, 1);
    if (third < kJack || top == 0 || (top != third + 1 && top != third - 1)) return false;
    ChosenSuit = s;
    if (top == kJack && Dum(f, s, 2) < top && Dum(f, s) > top && PlayedRankOf(s, 1) >= kQueen && DecideLowestIn(s, Done)) return true;
    return DecideHeldSlot(s, 1, Done);
}

// A six-card suit still five long, its top second best with a suit to cash
// beside it: run it.
bool RunLongSuitSecondBest(bool& Done, F& f)
{
    const i32 l = f.LongSuit;
    if (Done || !IsSuit(l) || l == AvoidSuit || PlayedCountChecked(l) < 4 || DealtCountOf(l) < 6 || !OwnHoldsAtLeast(l, 5)) return false;
    CurSuit = l;
    const i32 c = TopIsSecondBest() ? FindSuitToCash(CurSuit) : 0;
    const bool clubsIntoBid = c == kClubs && LetterToSuit(OppBid(OppFirstBid).Strain) == kClubs && Dum(f, kClubs) < kQueen &&
                              DummyShape.LongSuit != kClubs;
    if (IsSuit(c) && !clubsIntoBid && DecideHeldSlot(l, 1, Done)) return true;
    CurSuit = f.PrevSuit;
    return false;
}

// Late, short of game: partner's low major lead, the leader's singleton.
bool SingletonInPartnersMajor(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || f.CardsPlayed < 6 || IsGameReached() || !PartnerLedFirst() || OpeningLd.Rank >= kSeven) return false;
    if (!IsMajorSuit(os) || os == AvoidSuit || PlayedCountChecked(os) >= 6 || !HoldsExactly(CurSeat, os, 1) || Dum(f, os, 2) >= kJack) return false;
    return DecideHeldSlot(os, 1, Done);
}

// Trick 2 after the side's takeout double of a minor: the other major over
// dummy's queen, keeping off the opponents' agreed suit.
bool MajorOverDummyQueenAfterDouble(bool& Done, F& f)
{
    if (Done || !AtTrick(f, 2) || ContractLevelChar() != '3' || f.SideFirst.Strain >= 'h' || !SideMadeTakeoutDbl()) return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b') return false;
    const i32 s = LetterToSuit(agreed);
    if (!IsSuit(s) || DummyHolds(f, s, 4) || OwnRank(s, 1) != kAce || !OwnHoldsAtLeast(s, 3)) return false;
    const TCallRec first = OppBid(OppFirstBid);
    const TCallRec third = OppBid(OppThirdBid);
    if (first.Strain == agreed || third.Strain != agreed || third.By != RhoLetter() || !MajorTopOverDummyQueen()) return false;
    const i32 g = ChosenSuit;
    if (!DecideHeldSlot(g, 1, Done)) return false;
    SetDefPlan(g, true);
    SuitSeatNote.Suit = s;
    SuitSeatNote.Seat = CurSeat;
    AvoidSuit = s;
    return true;
}

// Dummy's singleton is the master: cash the leader's top there.
bool CashOverDummySingletonMaster(bool& Done, F& f)
{
    if (Done) return false;
    if (FindDummySingletonMaster() && CurSuit != AvoidSuit && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = f.PrevSuit;
    return false;
}

// Advanced: against dummy's six-card suit with two weak side suits, the
// suit just under dummy's top.
bool UnderDummyTopBesideLongSuit(bool& Done, F& f)
{
    const i32 dls = DummyShape.LongSuit;
    if (Done || f.CardsPlayed >= 10 || !AdvancedLevel() || !IsSuit(dls) || DummyLongSuitStartLen() < 6 || !DummyTwoWeakSideSuits() ||
        !FindSuitJustUnderDummyTop())
        return false;
    const i32 g = ChosenSuit;
    if (!OwnHoldsAtLeast(dls, 1) && HeldCount(f.Dummy, dls) + PlayedCountChecked(dls) == 13) return false;
    const i32 l = f.LongSuit;
    if (!(DummyHolds(f, l, 2) || IsMajorSuit(g) || LongestSuitLen() < 5 || IsMinorSuit(l))) return false;
    if (NothingPlayedInSuit(g) && f.CardsPlayed >= 5 && OwnRank(dls, 1) == kAce && DealtRankOf(dls, 2) == kQueen && Dum(f, dls) == kKing &&
        DecideLowestIn(g, Done))
        return true;
    if (!OwnHoldsAtLeast(g, 1)) return false;
    DefLdDoneF = true;
    return DecideHeldSlot(g, 1, Done);
}

// At a slam: the king of a suit whose ace is gone.
bool SlamKingAfterAce(bool& Done, F&)
{
    if (Done || !SlamContract() || !FindKQSuitAcePlayed()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Both opponents are out of a suit the leader holds.
bool SuitBothOppsOut(bool& Done, F& f)
{
    if (Done || !IsSuit(f.OppsOutSuit)) return false;
    OppsVoidSuitRules(Done);
    return Done;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    SideLongSuitBlock,    TouchingThirdHandHonour,      RunLongSuitSecondBest,        SingletonInPartnersMajor,
    MajorOverDummyQueenAfterDouble, CashOverDummySingletonMaster, UnderDummyTopBesideLongSuit, SlamKingAfterAce,
    SuitBothOppsOut,
};

} // namespace

void NTDefenceLongSuitRules(bool& Done, TNTLeadFrame& f)
{
    for (Rule rule : kRules) rule(Done, f);
}

} // namespace kestrix
