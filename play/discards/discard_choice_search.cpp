// The discard choice's candidate search: the scan of the suits for the
// lowest card that may go, the guard of honours, the comparison of the
// candidates, the pass check and the first vetting rules (an opponent's
// ruff, winners kept, the search relaxed and widened).
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/discards/discard_choice.h"
#include "play/predicates/discard_tests.h"
#include "play/discards/guarded_honours.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace discard {

namespace {

bool NoCandidates(const TWork& w)
{
    return w.Rank[1] == 14 && w.Rank[2] == 14 && w.Rank[3] == 14 && w.Rank[4] == 14;
}
bool OnlyThisSuitLeft() { return OnlyChosenSuitLeft() || OnlyTrumpsAndChosenSuitLeft(); }

} // namespace

bool ScanAllowsSuit(const TWork& w, i32 suit)
{
    if (suit != ShortWeakSuit) return true;
    const i32 mine = OwnRank(suit, 1), his = PartnerRankOf(suit, 1);
    if (!w.IsDef && mine != 0 && his != 0 && (AreRanksEquivalent(mine, his) || AreRanksEquivalent(his, mine)) &&
        HoldsAtLeast(w.Partner, suit, 2))
        return true;
    if (w.IsDef) return false;
    if (TrickPos >= 2 && suit == SuitLed()) return false;
    if (!HoldsAtLeast(CurSeat, suit, 2)) return false;
    if (!HasMasterIn(suit)) {
        const i32 played = PlayedRankOf(suit, 1);
        if (!(played != 0 && AreRanksEquivalent(played, mine)) || AreRanksEquivalent(mine, OwnRank(suit, 2))) return false;
    }
    if (HoldsAtLeast(w.Partner, suit, 2)) return false;
    return true;
}

namespace {

// One more suit, diamonds first, yields its lowest card.
void Scan(TWork& w)
{
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (s == w.T || w.Found[s] || w.Excluded[s] != 0) continue;
        if (!(w.Played >= 5 || ScanAllowsSuit(w, s) || w.LongMarked != 0)) continue;
        if (s == w.FirstRejected || s == w.OppShownSuit || w.Kept[s] != 0 || SuitLedMark(s)) continue;
        CurSuit = s;
        for (i32 k = 13; k >= 1; --k) {
            CurCardIdx = k;
            if (OwnRank(s, k) == 0) continue;
            w.Found[s] = true;
            w.Rank[s] = OwnRank(s, k);
            w.Slot[s] = k;
            return;
        }
    }
}

// The guard of honours; true when it ended the routine.
bool Guard(TWork& w)
{
    if (w.Relaxed || w.Played >= 10) return false;
    w.GuardAsk = false;
    ProtectGuardedHonourSuits(w.Found[kDiamonds], w.Found[kClubs], w.Found[kHearts], w.Found[kSpades], w.Guard1,
                              w.Guard2, w.Rank[kDiamonds], w.Rank[kClubs], w.Rank[kHearts], w.Rank[kSpades], w.GuardAsk);
    if (w.GuardAsk) {
        CurCardIdx = 2;
        FinishDiscardWithSecondCard(w.Done);
        // The guard settled the card (the second of the suit it cashes):
        // the call answers with it.
        w.Result = IsSuit(ChosenSuit) && OwnRank(ChosenSuit, ChosenCardIdx) != 0;
        return true;
    }
    if ((!SuitContract || !HoldsTrumpIn(w)) && (w.Guard1 != 0 || w.Guard2 != 0)) {
        w.Result = false;
        CurSuit = w.E;
        return true;
    }
    return false;
}

// The lowest candidate wins; ties go to clubs, diamonds, hearts, spades.
void Compare(TWork& w)
{
    for (i32 s = 1; s <= 4; ++s)
        if (w.Rank[s] == 0) w.Rank[s] = 14;
    if (NoCandidates(w)) {
        CurSuit = 0;
        CurCardIdx = 0;
    } else {
        const i32 sp = w.Rank[kSpades], he = w.Rank[kHearts], cl = w.Rank[kClubs], di = w.Rank[kDiamonds];
        i32 win = kSpades;
        if (cl <= sp && cl <= he && cl <= di) win = kClubs;
        else if (di < cl && di <= he && di <= sp) win = kDiamonds;
        else if (he < di && he < cl && he <= sp) win = kHearts;
        CurSuit = win;
        CurCardIdx = w.Slot[win];
        w.Result = true;
    }
    ChosenSuit = CurSuit;
    ChosenCardIdx = CurCardIdx;
}

// ---- The first vetting rules ----

Step OpponentRuffs(TWork& w)
{
    const TCardRec& win = WinningCard;
    if (w.Relaxed || win.Seat == w.Partner || w.T == 0 || win.Suit != w.T || !CardLed() || win.Suit == SuitLed() ||
        OnlyTrumpsAndChosenSuitLeft())
        return Step::Next;
    if (CurSuit > 0 && CurSuit != w.T && OwnRank(w.T, 1) < win.Rank &&
        (!w.IsDef || !HasMasterCard() || RankOf(w.Dummy, CurSuit, 1) == 0 || (!w.TrumpsSeen && OppOutOfCurSuit()))) {
        RestoreDiscardState(w);
        return Step::End;
    }
    w.Relaxed = true;
    ResetDiscardScan(w);
    ClearSuitLedMarks();
    return Step::Rescan;
}

Step DoubletonBesidePartnersVoid(TWork& w)
{
    if (!w.Relaxed || w.Pass <= 3 || !NoCandidates(w) || !FindDoubletonPartnerVoid()) return Step::Next;
    CurCardIdx = ChosenCardIdx = 2;
    CurSuit = ChosenSuit;
    w.Result = true;
    RestoreDiscardState(w);
    return Step::End;
}

Step Widen(TWork& w)
{
    if (!w.Relaxed || !NoCandidates(w)) return Step::Next;
    ClearSuitLedMarks();
    if (DefLeadMarkF) {
        CurSuit = LeadCard.Suit;
        MarkCurSuitLed();
        ChosenSuit = CurSuit;
        if (OnlyTrumpsAndChosenSuitLeft() || w.Widened) ClearSuitLedMarks();
    }
    w.OppShownSuit = 0;
    w.Widened = true;
    if (TrickPos >= 2 && !w.IsDef && w.Pass >= 5 && ShortWeakSuit != 0 && ShortWeakSuit != w.FirstRejected &&
        w.FirstRejected != 0)
        ShortWeakSuit = 0;
    return Step::Rescan;
}

void RuffInstead(TWork& w)
{
    const i32 k = CurCardIdx, led = SuitLed();
    if (!SuitContract || k <= 0 || w.IsDef || !IsSuit(CurSuit)) return;
    if (OwnRank(CurSuit, k) != OwnRank(CurSuit, 1) - 1 || PlayedRankOf(CurSuit, 1) != kAce || OwnRank(CurSuit, 2) != kQueen) return;
    if (!HoldsTrumpIn(w) || PartnerWinsWithRuff()) return;
    const bool partnerMayLose = TrickPos <= 2 || !PartnerWinning(w) || !PartnerWinsTrick() ||
                                (TrickPos != 4 && !w.TrumpsSeen && LhoShowedOutOfSuit() && !LhoShowedOutOfTrumps());
    const bool ledSuitNotSafe = TrickPos >= 3 || !PartnerHoldsMasterIn(led) || (!w.TrumpsSeen && OppOutOfSuitOf(led));
    if (!(TrickPos == 1 || w.T == led || (partnerMayLose && ledSuitNotSafe))) return;
    CurSuit = ChosenSuit = w.T;
    CurCardIdx = w.IsDecl ? BidSeatTrumpLen() : DummyTrumpLen();
    ChosenCardIdx = CurCardIdx;
    UpdateTrickWinner();
}

Step KeepASideWinner(TWork& w)
{
    if (w.Relaxed || w.IsDef || !DiscardWouldLoseWinner(false) || HoldsAtLeast(CurSeat, CurSuit, 2) || OnlyThisSuitLeft())
        return Step::Next;
    if (!FindVoidSideSuit() || ChosenSuit == w.T || !HoldsTrumpIn(w) || !FindSideAKQSuitUnder(8)) return Step::Next;
    ChosenSuit = CurSuit;
    w.Result = true;
    return Step::End;
}

Step DoNotThrowAWinner(TWork& w)
{
    if (w.Relaxed || !DiscardWouldLoseWinner(false) || OnlyThisSuitLeft()) return Step::Next;
    w.Relaxed = true;
    ResetDiscardScan(w);
    w.Done = true;
    if (w.FirstRejected == 0) w.FirstRejected = CurSuit;
    else if (w.SecondRejected == 0) w.SecondRejected = CurSuit;
    return Step::Rescan;
}

i32 HandLength(i32 suit)
{
    if (BidLetter == DummyLetter) return IsSuit(suit) ? CountedLenRef(suit) : 0;
    return IsSuit(suit) ? HeldLenRef(suit) : 0;
}

void TwoWinnersLongerGoes(TWork& w)
{
    if (!w.Done || !w.Relaxed || w.FirstRejected == 0 || w.FirstRejected == CurSuit || !DiscardWouldLoseWinner(false) ||
        OnlyThisSuitLeft())
        return;
    w.SecondRejected = CurSuit;
    const i32 a = w.FirstRejected, b = w.SecondRejected;
    // The two lengths stand in the diamond and club candidates, so the
    // later rules see candidates.
    w.Rank[kDiamonds] = HandLength(a);
    w.Rank[kClubs] = HandLength(b);
    i32 win = b;
    if (HandLength(a) > HandLength(b)) win = a;
    else if (HandLength(a) == HandLength(b) && OwnRank(a, 1) < OwnRank(b, 1)) win = a;
    CurSuit = ChosenSuit = win;
    CurCardIdx = ChosenCardIdx = HandLength(win);
}

Step NothingFoundYet(TWork& w)
{
    if (w.Relaxed || !NoCandidates(w)) return Step::Next;
    w.Relaxed = true;
    ResetDiscardScan(w);
    w.Done = true;
    return Step::Rescan;
}

void ResultCheck(TWork& w)
{
    const bool noCard = ChosenSuit == 0 || ChosenCardIdx == 0 || OwnRank(ChosenSuit, ChosenCardIdx) == kAce;
    if (noCard || (!w.Relaxed && DiscardWouldLoseWinner(false) && !OnlyThisSuitLeft())) {
        w.Result = false;
        w.Done = false;
    }
}

Step Vet(TWork& w)
{
    for (auto rule : {OpponentRuffs, DoubletonBesidePartnersVoid, Widen}) {
        const Step s = rule(w);
        if (s != Step::Next) return s;
    }
    RuffInstead(w);
    for (auto rule : {KeepASideWinner, DoNotThrowAWinner}) {
        const Step s = rule(w);
        if (s != Step::Next) return s;
    }
    TwoWinnersLongerGoes(w);
    const Step s = NothingFoundYet(w);
    if (s != Step::Next) return s;
    ResultCheck(w);
    return LaterVettingRules(w);
}

} // namespace

Step Reject(TWork& w)
{
    w.FirstRejected = CurSuit;
    ResetDiscardScan(w);
    return Step::Rescan;
}

Step MarkAndReject(TWork& w)
{
    w.Result = false;
    w.Done = false;
    ResetDiscardScan(w);
    MarkCurSuitLed();
    return Step::Rescan;
}

Step Accept(TWork& w)
{
    if (IsSeat(CurSeat) && ChosenSuit > 0 && ChosenCardIdx > 0 && OwnRank(ChosenSuit, ChosenCardIdx) == 0) w.Result = false;
    RestoreDiscardState(w);
    return Step::End;
}

void LowestOfChosen()
{
    CurSuit = ChosenSuit;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
}

bool CandidateSearch(TWork& w, bool atPassCheck)
{
    for (;;) {
        if (!atPassCheck) {
            Scan(w);
            if (Guard(w)) return w.Result;
            Compare(w);
        }
        atPassCheck = false;
        if (w.Pass > 5) {
            RestoreDiscardState(w);
            w.Result = false;
            if (TrickPos >= 2) CurSuit = SuitLed();
            return false;
        }
        ++w.Pass;
        if (Vet(w) == Step::End) return w.Result;
    }
}

} // namespace discard

} // namespace kestrix
