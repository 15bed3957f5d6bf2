#include "play/notrump/nt_defence_weak_top_rules.h"

#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;
using namespace ntdef;

i32 Own(i32 s) { return OwnHeldCount(s); }
// The low card of s, when CurSeat holds one, as the choice; the decided
// flag is left as it stands otherwise.
bool LowIn(i32 s, bool& Done) { return DecideLowestOf(s, Done); }

// The top card, from touching cards below dummy's higher honour.
bool TopOfTouchingUnderDummy(i32 s, const F& f)
{
    const i32 t = OwnRank(s, 1);
    return t >= kTen && OwnRank(s, 2) == t - 1 && Dum(f, s) > t && Dum(f, s) >= kTen;
}

// ---- Without an opponent's three notrump bid ----

// Dummy's long suit runs and it keeps a master elsewhere: the top card to
// cash what CurSeat can. Ends the rule.
bool TopBeforeDummysLongSuitRuns(const F& f, i32 s, i32 z)
{
    const i32 l = DummyLongSuit();
    if (!NothingPlayedInSuit(s) || !IsSuit(l) || !IsSuit(z) || z == s || z != AvoidSuit || Master(s)) return false;
    if (OwnHoldsAtLeast(l, 1) || !DummyHolds(f, l, 1) || Played(l) + DummyHeld(f, l) != 13 || FindDummyMasterSuit(s) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    return true;
}

// CurSeat's queen lead in dummy's short suit held up by declarer: keep
// the low card in the king-headed length and avoid the queen's suit.
bool AvoidQueenSuitAfterHoldUp(const F& f, i32 s, i32 z)
{
    const i32 os = OpeningLd.Suit;
    if (f.CardsPlayed >= 5 || s == f.PrevSuit || z != os || !LedFirst() || OpeningLd.Rank >= kEight || DefendersWonTrickOne(f)) return false;
    if (DealtRankOf(z, 1) != kQueen || DealtRankOf(s, 1) != kKing || DealtCountOf(s) < 4 || !NothingPlayedInSuit(s)) return false;
    AvoidSuit = z;
    return true;
}

// King-ten after the suit's first round, the ace still out: the king, as
// the plan suit.
bool KingFromKingTenAceOut(i32 s)
{
    if (PlayedRankOf(s, 2) < kJack || PlayedRankOf(s, 3) > kNine || Played(s) >= 5) return false;
    if (OwnRank(s, 1) != kKing || OwnRank(s, 2) != kTen || !RankStillOutIn(s, kAce) || DealtRankOf(s, 4) < kSeven) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    PlanSuits[1] = s;
    return true;
}

// The previous suit where dummy is short and partner out: its length
// alone defeats the contract, the master of S noted for later.
bool PrevSuitLengthDefeats(bool& Done, const F& f, i32 s, i32 z)
{
    const i32 p = f.PrevSuit;
    if (f.CardsPlayed >= 4 || !IsSuit(p) || OwnRank(p, 1) >= Dum(f, p) || z != p || DummyHolds(f, p, 2) || !PartnerVoidIn(p)) return false;
    // No card is named from a suit CurSeat no longer holds.
    if (p == AvoidSuit || !Master(s) || LongestSuit() != z || !OwnHoldsAtLeast(p, 1) || !DefeatsContractWith(Own(p))) return false;
    SuitToNote = s;
    NoteOwnSuitSlot();
    ChosenSuit = p;
    if (IsMajorSuit(p)) DecideHeldSlot(p, 1, Done);
    else Done = LowIn(p, Done);
    return true;
}

// Dummy's bare master in a long previous suit beside its long suit: lead
// CurSeat's lowest card there.
bool LowestToDummysMasterInPrevSuit(bool& Done, const F& f)
{
    const i32 p = f.PrevSuit;
    const i32 l = DummyLongSuit();
    if (f.CardsPlayed >= 4 || !IsSuit(p) || Played(p) < 4 || !IsSuit(l) || l == p || !OwnHoldsAtLeast(l, 1)) return false;
    if (DealtCountOf(l) > 2 || DealtRankOf(l, 2) != kKing || DummyHolds(f, p, 3) || !OwnHoldsAtLeast(p, 3)) return false;
    if (!DummyMaster(p) || FindDummyMasterSuit(p) != 0) return false;
    return DecideHeldSlot(p, Own(p), Done);
}

// Dummy's short suit Z where CurSeat holds length: switch to it (lowest
// card), or to the top of a short unbid honour doubleton after CurSeat's
// honour lead was won by declarer; partner's two in S asks to avoid S.
bool SwitchToDummysShortSuit(bool& Done, const F& f, i32 s, i32 z)
{
    const i32 p = f.PrevSuit;
    const i32 c = CurSuit;
    if (f.CardsPlayed >= 4 || !IsSuit(z) || DummyHolds(f, z, 2) || !OwnHoldsAtLeast(z, 3) || Played(z) >= 5 || z == p || z == AvoidSuit) return false;
    if (Master(s)) return false;  // ChosenSuit is still S here
    if (!(Played(c) < 8 || PlayedRankOf(c, 4) < kTen || !OwnHoldsAtLeast(c, 1) || DummyHolds(f, c, 1) || PartnerShownOutOfCurSuit() || DummyMaster(c)))
        return false;
    if (z == s && Played(z) == 4 && IsSeat(f.Partner) && FirstPlays[f.Partner][c][1].Rank == kTwo && DealtRankOf(c, 1) < kQueen &&
        PlayedRankOf(c, 2) < kQueen && !ReverseSignalsOn()) {
        Done = false;
        AvoidSuit = ChosenSuit;
        return true;
    }
    const i32 os = OpeningLd.Suit;
    const TCardRec third = AllTricks.Tricks[1][3];
    bool honourDoubleton = false;
    if (AdvancedLevel() && Below('6') && z == os && LedFirst() && (OpeningLd.Rank == kJack || OpeningLd.Rank == kQueen) &&
        OpeningLd.Seat == LetterToSeat(f.DeclLetter) && Dum(f, os) <= kSix && third.Rank != 0 && third.Rank <= kFive && RankStillOutIn(os, kAce) &&
        !IsSuit(FindSuitToCash(0)) && FindUnbidShortHonourSuit()) {
        const i32 d = ChosenSuit;
        honourDoubleton = Dum(f, d) < kAce && Dum(f, d) > OwnRank(d, 1) && NothingPlayedInSuit(d) && !FindDummyLowSuit(os);
        if (honourDoubleton) ChosenSuit = d;
    }
    if (honourDoubleton) {
        DecideHeldSlot(ChosenSuit, 1, Done);
        return true;
    }
    DecideHeldSlot(z, Own(z), Done);
    return true;
}

// The last refinements: the top of S over dummy's singleton when the suit
// runs, the previous suit with an honour suit noted, CurSeat's long major,
// the top of a doubleton, or the lead taken back.
void LastRefinements(bool& Done, const F& f, i32 s, i32 z)
{
    const i32 p = f.PrevSuit;
    if (DummyHeld(f, s) == 1 && Dum(f, s) < OwnRank(s, 1)) {
        if (Played(s) + Own(s) >= 12) {
            ChosenCardIdx = 1;
            return;
        }
        if (OwnRank(s, 2) >= kTen && OwnRank(s, 2) < Dum(f, s) &&
            (Played(s) + Own(s) >= 11 || (f.CardsPlayed >= 11 && PlayedRankOf(s, 2) >= kTen))) {
            ChosenCardIdx = 1;
            return;
        }
    }
    if (f.CardsPlayed < 4 && IsSuit(p) && Played(p) >= 8 && z == p && !DummyHolds(f, p, 2) && PartnerVoidIn(p) && p != AvoidSuit && !Master(s) &&
        LongestSuit() == z && OwnHoldsAtLeast(p, 1)) {
        i32 noted = 0;
        {
            CursorScope keep(ChosenSuit);
            if ((FindAKQSuit() || FindAKSuit()) && DummyHolds(f, ChosenSuit, 2)) noted = ChosenSuit;
            else if (UnmarkedSideAceSuit() && DummyHolds(f, ChosenSuit, 1)) noted = ChosenSuit;
        }
        if (IsSuit(noted)) {
            SuitToNote = noted;
            NoteOwnSuitSlot();
            ChosenSuit = p;
            if (IsSuit(f.LongSuit) && SuitToLetter(p) > SuitToLetter(f.LongSuit)) {
                DecideHeldSlot(p, 1, Done);
                if ((OwnRank(p, 1) == kQueen || OwnRank(p, 1) == kKing) && OwnRank(p, 2) >= kSix) ChosenCardIdx = 2;
            } else {
                Done = LowIn(p, Done);
            }
            return;
        }
    }
    const i32 l = StrictlyLongestDealtSuit();
    if (f.CardsPlayed < 4 && IsSuit(l) && DealtCountOf(l) >= 5 && IsMajorSuit(l) && OwnRank(l, 1) >= kQueen && OwnRank(l, 1) < Dum(f, l)) {
        const i32 oppSuit = OppFirstBidSuit();
        if (IsSuit(oppSuit) && FindLengthOverDummyLowSuit(oppSuit) && ChosenSuit != AvoidSuit && LowIn(ChosenSuit, Done)) return;
        DecideHeldSlot(l, Own(l), Done);
        return;
    }
    if (Own(s) == 2 && !DummyHolds(f, s, 1) && Played(s) >= 8) {
        ChosenSuit = s;
        ChosenCardIdx = 1;
        return;
    }
    const i32 c = CurSuit;
    const i32 dl = DummyLongSuit();
    if (Master(c) && AreRanksEquivalentWithDummy(OwnRank(c, 1), Dum(f, c)) && IsSuit(dl) && dl == AvoidSuit && OwnHoldsAtLeast(dl, 1)) {
        Done = false;
        CurSuit = p;
    }
}

void WithoutThreeNTBid(bool& Done, const F& f, i32 s)
{
    const i32 z = CountedShortestSideSuit();
    if (TopBeforeDummysLongSuitRuns(f, s, z) || AvoidQueenSuitAfterHoldUp(f, s, z) || KingFromKingTenAceOut(s)) return;
    if (PrevSuitLengthDefeats(Done, f, s, z) || LowestToDummysMasterInPrevSuit(Done, f) || SwitchToDummysShortSuit(Done, f, s, z)) return;
    LastRefinements(Done, f, s, z);
}

// ---- After an opponent's three notrump bid ----

// Partner led the previous suit at trick 2 with an honour and it is nearly
// spent: CurSeat's top card there.
bool TopOfPartnersTrickTwoSuit(bool& Done, const F& f, i32 cs)
{
    const i32 p = f.PrevSuit;
    const TCardRec lead2 = AllTricks.Tricks[2][1];
    if (f.CardsPlayed >= 5 || cs == p || !IsSuit(p) || !OwnHoldsAtLeast(p, 1) || lead2.Seat != f.Partner || lead2.Suit != p || lead2.Rank < kJack) return false;
    if (!(Own(p) <= 2 || Master(p)) || DummyHolds(f, p, 1) || Played(p) < 8 || OpeningLd.Suit == p || !LedFirst() || PartnerShownOutOfCurSuit()) return false;
    return DecideHeldSlot(p, 1, Done);
}

// The card of ChosenSuit by CurSeat's honours against dummy's.
void RefineCardAfterThreeNT(bool& Done, const F& f)
{
    const i32 cs = ChosenSuit;
    const i32 os = OpeningLd.Suit;
    if (OwnRank(cs, 2) == kKing) {
        ChosenCardIdx = 1;
        return;
    }
    const bool splitHonours = !Master(cs) && OwnRank(cs, 1) >= kJack && OwnRank(cs, 2) >= kTen && !DummyHolds(f, cs, 2) && cs == f.LongSuit;
    if (splitHonours && OwnRank(cs, 2) > Dum(f, cs)) {
        // A shorter dummy suit under CurSeat's top card: that low card stands.
        if (FindShorterDummySuitTopAbove() && LowIn(ChosenSuit, Done)) return;
        ChosenSuit = cs;
    }
    if (splitHonours && Dum(f, cs) < OwnRank(cs, 2)) {
        ChosenCardIdx = 2;
        return;
    }
    if (NothingPlayedInSuit(cs) && DealtCountOf(cs) >= 4 && DealtRankOf(cs, 3) == kNine && !DummyHolds(f, cs, 3) && AcesHeld() >= 2) {
        ChosenCardIdx = 1;
        return;
    }
    if (TopOfPartnersTrickTwoSuit(Done, f, cs)) return;
    if (f.CardsPlayed < 5 && cs != f.PrevSuit && DealtCountOf(cs) == 4 && DealtRankOf(cs, 1) == kKing && DealtRankOf(cs, 2) == kJack &&
        DealtRankOf(cs, 3) >= kNine && DummyHolds(f, cs, 3) && Dum(f, cs) == kQueen && NothingPlayedInSuit(cs) && cs != os && LedFirst() &&
        IsUnbidSuit(cs) && !TransferDoneF && f.SideFirst.Level == ' ') {
        ChosenCardIdx = 2;
        return;
    }
    const i32 d = Dum(f, cs);
    if (NothingPlayedInSuit(cs) && d >= kJack && OwnRank(cs, 1) == d + 1 && OwnRank(cs, 2) == d - 1 && DealtCountOf(cs) == 4 && cs != os &&
        LedFirst() && DummyStartSuitLenOf(cs) <= 3) {
        ChosenCardIdx = 2;
        return;
    }
    if (NothingPlayedInSuit(cs) && d >= kJack && DealtCountOf(cs) == 3 && cs != os && LedFirst() && DummyStartSuitLenOf(cs) <= 4 &&
        Dum(f, cs, 2) < OwnRank(cs, 2) && OwnRank(cs, 1) == kKing && OwnRank(cs, 2) >= kTen) {
        ChosenCardIdx = 2;
        PlanSuits[1] = cs;
        AvoidSuit = os;
        return;
    }
    if (Played(cs) == 4 && d >= kJack && DealtCountOf(cs) == 3 && OwnHoldsAtLeast(cs, 2) && cs != os && LedFirst() &&
        DummyStartSuitLenOf(cs) <= 4 && OwnRank(cs, 1) == kKing && PlayedRankOf(cs, 1) >= kTen && PlayedRankOf(cs, 1) <= kKing) {
        ChosenCardIdx = 1;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = cs;
        LeadPlan.DefMark = true;
        return;
    }
    // Back to CurSeat's minor opening suit only while it still holds a card
    // there: no card is named from an empty suit.
    if (AtTrick(f, 2) && !DummyHolds(f, cs, 1) && (os == kClubs || os == kDiamonds) && Dum(f, os) < kJack && LedFirst() && OwnHoldsAtLeast(os, 1)) {
        PlanSuits[1] = os;
        AvoidSuit = cs;
        ChosenSuit = os;
        if (Master(os)) DecideHeldSlot(os, 1, Done);
        else LowIn(os, Done);
        return;
    }
    LowIn(ChosenSuit, Done);
}

void AfterThreeNTBid(bool& Done, const F& f, i32 s)
{
    const i32 other = s == kClubs ? kDiamonds : s == kDiamonds ? kClubs : 0;
    if (IsSuit(other) && !DummyHolds(f, s, 2) && Own(s) == 1 && OwnRank(s, 1) < kJack && Dum(f, s) < kQueen && OwnHoldsAtLeast(other, 1)) {
        PlanSuits[1] = other;
        ChosenSuit = other;
    }
    RefineCardAfterThreeNT(Done, f);
}

} // namespace

void NTDefenceWeakDummyTopRules(bool& Done, TNTLeadFrame& f)
{
    if (Done || !FindSuitTopAboveDummy()) return;
    const i32 s = ChosenSuit;
    if (s == AvoidSuit || !ChooseLowestCd() || !CurSuitUnmarkedForSide()) return;
    Done = true;
    if (TopOfTouchingUnderDummy(s, f)) {
        ChosenCardIdx = 1;
        return;
    }
    if (OwnHoldsAtLeast(s, 3) && Played(s) >= 8 && Master(s) && SecondBecomesMasterAfterTop()) {
        ChosenCardIdx = 1;
        return;
    }
    if (OppThreeNTBidder() == 'b') WithoutThreeNTBid(Done, f, s);
    else AfterThreeNTBid(Done, f, s);
}

} // namespace kestrix
