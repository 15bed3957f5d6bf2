// The defenders' last notrump lead rules: cash or underlead the unplayed
// aces and set up the long suit, then dummy's voids, a scan of continuation
// leads, exclusive suits, leads through dummy's weak holdings, a lead
// towards dummy's weak top card and back to the previous suit.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/find_suit_under_dummy_ace_x.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_defence_weak_top_rules.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;
using namespace ntdef;

i32 OwnHeldIn(i32 s) { return OwnHeldCount(s); }
// The side's strength by its notrump range: CurSeat's and dummy's points
// plus what partner's range shows, against the whole pack's 40.
bool SidePointsFitRange(i32 lowest)
{
    const i32 both = HCP + DummyShape.HCP;
    auto fits = [&](i32 partner) { const i32 t = both + partner; return t >= lowest && t <= lowest + 1; };
    return (IsConvOn("T15_17") && fits(15)) || (IsConvOn("T16_18") && fits(16)) || (IsConvOn("T12_14") && fits(12));
}

// ---- Aces and the long suit, the first that applies ----

// CurSeat's opening suit still headed by its ace under dummy's honour:
// low in an unbid suit headed by the queen or king over dummy's jack.
bool LowInUnbidHonourSuitOverDummysJack(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (!FindUnledAceSuit() || ChosenSuit != os || !LedFirst() || Dum(f, os) < kQueen) return false;
    return UnbidFreshHonourSuit() && DecideLowestOf(ChosenSuit, Done);
}

// Early in the hand: the top of a short unbid suit through a weak dummy.
bool TopOfShortUnbidSuitEarly(bool& Done, F& f)
{
    if (!Below('6') || f.CardsPlayed >= 5 || !UnbidThreeCardIntermediateSuit()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// An ace kept aside and a five-card suit with the ten second: when the
// side's points leave partner little, low in the long suit as the plan.
// The rule ends the ace rules whether the low card is found or not.
bool LowInFiveCardSuitBesideAce(bool& Done, F& f)
{
    if (f.CardsPlayed >= 5 || !FindUnledAceSuit() || ChosenSuit == AvoidSuit || DummyTwoTensUpInChosen()) return false;
    const i32 a = ChosenSuit;
    const i32 l = StrictlyLongestDealtSuit();
    if (!IsSuit(l) || DealtCountOf(l) != 5 || l == a || !NothingPlayedInSuit(l)) return false;
    if (DealtRankOf(l, 2) < kTen || DealtRankOf(l, 3) >= kTen || Dum(f, l) < kKing || Dum(f, l, 2) >= kTen) return false;
    if (!SidePointsFitRange(38)) return false;
    if (DecideLowestOf(l, Done)) {
        PlanSuits[1] = l;
        LeadPlan.DefSuit = l;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

// Early: low in the suit whose second-best card is nearly all that is out.
bool LowInSecondBestSuitNearlyOut(bool& Done, F& f)
{
    if (f.CardsPlayed >= 5 || !FindSecondBestSuitNearlyOut()) return false;
    return DecideLowestOf(ChosenSuit, Done);
}

// Ace-king-jack over dummy's untouched queen-ten: the king, noted as
// CurSeat's own defence suit.
bool KingFromAceKingJackOverDummysQueenTen(bool& Done, F& f)
{
    if (!FindUnledAceSuit()) return false;
    const i32 a = ChosenSuit;
    if (!DummyHolds(f, a, 3) || Dum(f, a) != kQueen || Dum(f, a, 2) != kTen || !NothingPlayedInSuit(a)) return false;
    if (OwnHeldIn(a) != 3 || OwnRank(a, 2) != kKing || OwnRank(a, 3) != kJack || !DecideHeldSlot(a, 2, Done)) return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    return true;
}

// Trick 2, CurSeat's ace over dummy's fresh long suit: the king of a
// suit under dummy's ace-small.
bool KingUnderDummysAceBesideLongSuit(bool& Done, F& f)
{
    const i32 l = DummyLongSuit();
    if (!AtTrick(f, 2) || !Below('6') || !IsSuit(l) || !NothingPlayedInSuit(l) || OwnRank(l, 1) != kAce || OwnRank(l, 2) >= kEight) return false;
    if (Dum(f, l, 4) < kEight || DummyStartSuitLenOf(l) < 5 || !FindDummyLowSuitNotBid()) return false;
    if (!FindSuitUnderDummyAceX() || OwnRank(ChosenSuit, 1) != kKing) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Low from the ace under dummy's queen, the king not yet shown.
bool UnderleadAceBelowDummysQueen(bool& Done, F& f)
{
    if (!FindUnledAceSuit()) return false;
    const i32 a = ChosenSuit;
    if (!DummyHolds(f, a, 2) || Dum(f, a) != kQueen || PlayedRankOf(a, 1) == kKing) return false;
    i32 x = 0, y = 0;
    if (!(f.CardsPlayed < 8 || Played(a) < 4 || !FindTwoSuitsHeld(x, y))) return false;
    ChosenSuit = a;
    return DecideLowestOf(a, Done);
}

// A master where dummy is short while its long suit still waits: cash it.
bool CashMasterBeforeDummysLongSuit(bool& Done, F& f)
{
    const i32 l = DummyLongSuit();
    if (f.CardsPlayed >= 6 || !FindMasterCardSuit()) return false;
    const i32 m = ChosenSuit;
    if (m == AvoidSuit || m == l || DummyHolds(f, m, 2) || !IsSuit(l) || !DummyHolds(f, l, 6) || Played(l) >= 5) return false;
    return DecideHeldSlot(m, 1, Done);
}

// An ace or master aside and CurSeat's long suit nearly run, dummy void
// there: the top of the long suit.
bool TopOfLongSuitDummyVoid(bool& Done, F& f)
{
    if (!FindUnledAceSuit() && !FindMasterCardSuit()) return false;
    const i32 a = ChosenSuit;
    const i32 l = StrictlyLongestDealtSuit();
    if (a == AvoidSuit || a == DummyLongSuit() || !IsSuit(l) || DealtCountOf(l) < 5 || l == a) return false;
    if (DummyHolds(f, l, 1) || !OwnHoldsAtLeast(l, 3) || Played(l) < 8) return false;
    return DecideHeldSlot(l, 1, Done);
}

// Cash an unled ace unless dummy's king would be set up or dummy's
// holding outranks an ace-ten.
bool CashUnledAce(bool& Done, F& f)
{
    if (!FindUnledAceSuit()) return false;
    const i32 a = ChosenSuit;
    if (a == AvoidSuit || a == DummyLongSuit()) return false;
    if (Dum(f, a) == kKing && DummyHolds(f, a, 2)) return false;
    if (AceTenDoubletonUnderDummy() == a || DummyTwoTensUpInChosen()) return false;
    return DecideHeldSlot(a, 1, Done);
}

// Ace-queen-jack-ten with the king placed: the top card.
bool TopOfAceQueenJackTenKingPlaced(bool& Done, F&)
{
    CursorScope keep(CurSuit);
    return FindAQJTenSuitKingPlaced() && DecideHeldSlot(ChosenSuit, 1, Done);
}

// King-queen-jack: the top card.
bool TopOfKingQueenJack(bool& Done, F&) { return FindKQJSuit(false) && DecideHeldSlot(ChosenSuit, 1, Done); }

// Trick 2 after partner's low lead: the top of CurSeat's short holding in
// the previous suit above dummy's bare card.
bool TopOfPrevSuitOverDummysSingleton(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (!AtTrick(f, 2) || !IsSuit(p) || p == AvoidSuit || !PartnerLedFirst() || OpeningLd.Rank >= kSix) return false;
    if (DealtCountOf(p) > 3 || OwnRank(p, 1) <= Dum(f, p) || DummyHolds(f, p, 2)) return false;
    return DecideHeldSlot(p, 1, Done);
}

void AceAndLongSuitRules(bool& Done, F& f)
{
    if (Done) return;
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {
        LowInUnbidHonourSuitOverDummysJack,
        TopOfShortUnbidSuitEarly,
        LowInFiveCardSuitBesideAce,
        LowInSecondBestSuitNearlyOut,
        KingFromAceKingJackOverDummysQueenTen,
        KingUnderDummysAceBesideLongSuit,
        UnderleadAceBelowDummysQueen,
        CashMasterBeforeDummysLongSuit,
        TopOfLongSuitDummyVoid,
        CashUnledAce,
        TopOfAceQueenJackTenKingPlaced,
        TopOfKingQueenJack,
        TopOfPrevSuitOverDummysSingleton,
    };
    for (Rule r : kRules)
        if (r(Done, f)) return;
    CurSuit = f.PrevSuit;
}

// ---- Dummy's voids and the continuation scan ----

// Dummy void in CurSuit and one more suit: lead it while dummy cannot win.
void IntoDummysVoid(bool& Done, F& f)
{
    if (Done || f.CardsPlayed >= 6 || !DummyHasTwoVoids() || DummyHolds(f, CurSuit, 1)) return;
    LowOrTopInCurSuit(Done);
}

// Partner's first card of s outranks its second (with reverse signals the
// other way round): partner asks for the suit no more.
bool PartnerPlayedHighLow(const F& f, i32 s)
{
    if (!IsSeat(f.Partner) || !IsSuit(s)) return false;
    const i32 a = FirstPlays[f.Partner][s][1].Rank, b = FirstPlays[f.Partner][s][2].Rank;
    return ReverseSignalsOn() ? b > a : a > b;
}

// After the scan chose a suit: the second card from a holding partner
// signalled out of, or from a master equal to dummy's, or the top of
// CurSeat's long opening suit as the plan when another suit cashes.
void AfterTheScan(bool& Done, F& f)
{
    if (!Done) return;
    const i32 c = ChosenSuit;
    const i32 os = OpeningLd.Suit;
    if (OwnHoldsAtLeast(c, 2) && f.CardsPlayed >= 7 && PartnerPlayedHighLow(f, c)) {
        CurSuit = c;
        if (PartnerLedFirst() && !OwnHoldsAtLeast(os, 1) && !SecondBecomesMasterAfterTop() && !DefeatsContractWith(1) &&
            Dum(f, c) < OwnRank(c, 1) && !PartnerShownOutOfCurSuit() && OpeningSuitRestDefeats())
            ChosenCardIdx = 2;
        return;
    }
    if (c == os && DummyHeld(f, os) == 2 && OwnHoldsAtLeast(os, 2) && Master(os) &&
        AreRanksEquivalentWithDummy(OwnRank(os, 1), Dum(f, os)) && AreRanksEquivalentWithDummy(Dum(f, os), OwnRank(os, 3))) {
        ChosenCardIdx = 2;
        return;
    }
    TCallRec first;
    OppFirstBid(first);
    if (first.Strain != 't' && OppAgreedSuit() != 'b' && AtTrick(f, 2) && StrictlyLongestDealtSuit() == os && DealtCountOf(os) >= 5 &&
        LedFirst() && IsUnbidSuit(os) && Below('5') && PlayedRankOf(os, 1) >= kTen && OwnRank(os, 1) >= kJack && !Master(os) &&
        !DummyHolds(f, os, 1) && IsSuit(FindSuitToCash(os)) && DecideHeldSlot(os, 1, Done)) {
        PlanSuits[1] = os;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = os;
        LeadPlan.DefMark = false;
    }
}

// Dummy's ten over CurSeat's jack in its long suit after the queen fell:
// keep off the previous suit and lead a short unbid honour. Otherwise
// scan the suits for a continuation lead, spades to diamonds, each from
// the ace down to the jack.
void ContinuationScan(bool& Done, F& f)
{
    if (Done) return;
    if (f.CardsPlayed < 5 && JackOverDummyTenInLongSuit()) {
        AvoidSuit = f.PrevSuit;
        if (FindUnbidShortHonourSuit()) DecideHeldSlot(ChosenSuit, 1, Done);
        return;
    }
    for (i32 s = 1; s <= 4 && !Done; ++s)
        for (i32 r = kAce; r >= kJack && !Done; --r) {
            // Dummy's long suit or its king would win over the ace.
            if (r == kAce && (s == DummyLongSuit() || Dum(f, s) == kKing)) continue;
            ContinueSuitRules(false, s, r, Done);
        }
    CurSeat = SavedSeat;
    AfterTheScan(Done, f);
}

// ---- Exclusive suits, counted voids and leads through dummy ----

void ExclusiveSuit(bool& Done, F&)
{
    if (!Done && FindExclusiveSuit()) Done = true;
}

bool PlanAllowsLeader(const F& f) { return LeadPlan.DefSeat != f.Partner || !OwnHoldsAtLeast(LeadPlan.DefSuit, 1); }

// A suit the counted hand is void in that partner is out of too: its top;
// else the last unknown card of a spent major, or partner's counted void.
void CountedVoidSuits(bool& Done, F& f)
{
    if (Done) return;
    if (FindSuitCountedHandVoid() && PartnerShownOutOfCurSuit() && PlanAllowsLeader(f) && ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    const i32 p = f.PrevSuit;
    if (IsMajorSuit(p) && Played(p) >= 8 && OwnHoldsAtLeast(p, 1) && Dum(f, p) >= kJack &&
        13 - Played(p) - OwnHeldIn(p) - DummyHeld(f, p) == 1 && !DummyMaster(p) && DefeatsContractWith(1) && !IsSuit(FindSuitToCash(p))) {
        DecideHeldSlot(p, Master(p) ? 1 : OwnHeldIn(p), Done);
        return;
    }
    if (PartnerLedFirst() && FindSuitCountedHandVoid() && !PartnerSwitchedFromLowLead() && CurSuit != AvoidSuit && PlanAllowsLeader(f))
        LowOrTopInCurSuit(Done);
}

// The side's points make a long holding in a dummy doubleton suit worth
// marking for CurSeat; otherwise partner is to lead it.
bool MarkLongSuitForLeader(const F& f, i32 c)
{
    if (!AtTrick(f, 2) || DummyHeld(f, c) != 2 || !OwnHoldsAtLeast(c, 5) || c == OpeningLd.Suit) return false;
    if (OpeningLd.Rank < kSeven || OpeningLd.Rank > kTen) return false;
    const i32 both = HCP + DummyShape.HCP;
    return IsConvOn("T12_14") ? both + 12 >= 37 : both + 15 >= 37;
}

// CurSeat's long suit with its honour under dummy's: low, or the second
// card from touching cards around dummy's second.
void LowInLongSuitUnderDummysHonour(bool& Done, F& f)
{
    if (Done || !AdvancedLevel() || f.CardsPlayed >= 6 || !LongSuitUnderDummyHonour()) return;
    const i32 c = ChosenSuit;
    if (!DecideLowestOf(c, Done)) return;
    const i32 d2 = Dum(f, c, 2);
    if (DummyHolds(f, c, 2) && OwnRank(c, 3) == d2 - 1 && OwnRank(c, 2) == d2 + 1 && d2 != 0) {
        ChosenSuit = c;
        ChosenCardIdx = 2;
        LeadPlan.DefSuit = c;
        if (MarkLongSuitForLeader(f, c)) {
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefMark = true;
        } else {
            LeadPlan.DefSeat = f.Partner;
        }
    }
}

// A short queen- or king-headed holding where dummy is nine-high: low.
void LowInShortHonourOverNineHighDummy(bool& Done, F&)
{
    if (Done || !FindDummyLowSuit(0)) return;
    const i32 c = ChosenSuit;
    const bool queen = OwnHoldsAtLeast(c, 3) && OwnRank(c, 1) == kQueen && DealtCountOf(c) <= 3;
    const bool king = OwnHoldsAtLeast(c, 2) && OwnRank(c, 1) == kKing && DealtCountOf(c) <= 2;
    if ((queen || king) && c != DummyLongSuit()) DecideLowestOf(c, Done);
}

// Their notrump opened on CurSeat's left: low in a major under dummy's
// singleton, the top of touching honours below it.
void LowUnderDummysSingletonMajor(bool& Done, F& f)
{
    if (Done) return;
    TCallRec first;
    OppFirstBid(first);
    if (first.By != SeatToLetter(LhoOf(CurSeat)) || !FindDummySingletonOverUsInMajor()) return;
    const i32 c = ChosenSuit;
    if (c == LetterToSuit(f.OppSecond.Strain) || first.Strain != 't' || !DecideLowestOf(c, Done)) return;
    if (OwnRank(c, 1) >= kTen && OwnRank(c, 2) == OwnRank(c, 1) - 1 && OwnRank(c, 1) < Dum(f, c) && Dum(f, c) >= kTen) ChosenCardIdx = 1;
}

// Partner's bid suit led from CurSeat's short holding, dummy low there:
// the top card again.
void TopOfPartnersBidSuitAgain(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !LedFirst() || !IsSuit(os) || LetterToSuit(f.SideFirst.Strain) != os || f.SideFirst.By != PartnerLetter()) return;
    if (DealtRankOf(os, 1) >= kQueen || DealtCountOf(os) > 2 || !DummyHolds(f, os, 1) || Dum(f, os) >= kTen) return;
    if (DummyStartSuitLenOf(os) > 3) return;
    DecideHeldSlot(os, 1, Done);
}

// After their transfer: low in a fresh honour suit where dummy is ten-high.
void LowInFreshHonourSuitAfterTransfer(bool& Done, F& f)
{
    if (Done || !TransferDoneF || f.OppSecond.Strain == 't') return;
    if (FindLongSuitOverDummyLow(LetterToSuit(f.OppSecond.Strain))) DecideLowestOf(ChosenSuit, Done);
}

// Trick 4 of three notrump after CurSeat's nine was covered: the top of
// its short previous suit through dummy's low length, as the plan.
void TopOfPrevSuitAfterNineCovered(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    const i32 p = f.PrevSuit;
    if (Done || !AdvancedLevel() || ContractLevelChar() != '3' || !AtTrick(f, 4) || !IsSuit(p)) return;
    if (!FindSuitTopAboveDummy()) return;
    if (!LedFirst() || OpeningLd.Rank != kNine || Dum(f, os) >= kQueen || PlayedRankOf(os, 1) < kQueen || OwnRank(os, 1) >= kQueen) return;
    if (os == CurSuit || DummyHolds(f, os, 2) || AuctionSuit1 != 0 || AuctionSuit2 != 0 || AuctionSuit3 != 0) return;
    if (!OwnHoldsAtLeast(p, 2) || DealtCountOf(p) > 3 || !DummyHolds(f, p, 3) || Dum(f, p) >= kTen || ChooseTopCard(true) == 0) return;
    Done = true;
    LeadPlan.DefSuit = p;
    LeadPlan.DefSeat = CurSeat;
}

// Partner out of the previous suit: from the seat before dummy, the top of
// it through dummy's card just above CurSeat's, or when CurSuit is all but
// known; otherwise CurSuit goes back to the previous suit.
void BackToPrevSuitThroughDeclarer(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(p) || !PartnerVoidIn(p) || p == AvoidSuit) return;
    const i32 c = CurSuit;
    if (SeatIsDummyRho() && IsSuit(c) && !DummyMaster(c)) {
        const bool underDummy = OwnRank(p, 1) == Dum(f, p) - 1 && OwnHoldsAtLeast(p, 2);
        const bool curKnown = !OwnHoldsAtLeast(c, 2) && DummyHolds(f, c, 2) && Played(c) + OwnHeldIn(c) + CountedLenRef(c) == 13;
        if ((underDummy || curKnown) && ChooseTopCard(false) != 0) {
            Done = true;
            return;
        }
    }
    CurSuit = p;
}

} // namespace

void NTDefenceClosingRules(bool& Done, TNTLeadFrame& f)
{
    AceAndLongSuitRules(Done, f);
    IntoDummysVoid(Done, f);
    ContinuationScan(Done, f);
    ExclusiveSuit(Done, f);
    CountedVoidSuits(Done, f);
    LowInLongSuitUnderDummysHonour(Done, f);
    LowInShortHonourOverNineHighDummy(Done, f);
    LowUnderDummysSingletonMajor(Done, f);
    TopOfPartnersBidSuitAgain(Done, f);
    LowInFreshHonourSuitAfterTransfer(Done, f);
    TopOfPrevSuitAfterNineCovered(Done, f);
    NTDefenceWeakDummyTopRules(Done, f);
    BackToPrevSuitThroughDeclarer(Done, f);
}

} // namespace kestrix
