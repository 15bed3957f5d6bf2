// The discard choice: its working record, its set-up and the opening rules
// that may decide before the candidate search (a doubleton king beside
// partner's winner, a held-back doubleton, the defenders' signals, one suit
// left, trumps and one side suit, a long suit without the master, the
// short weak suit).
#include "play/discards/discard_choice.h"

#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/counting.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/suit_lead_services.h"
#include "play/discards/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

bool DefLeadMarkF = false;

namespace discard {

i32 SuitLed() { return CurrentTrick[1].Rank != 0 ? CurrentTrick[1].Suit : 0; }
bool CardLed() { return CurrentTrick[1].Rank != 0; }
bool PartnerWinning(const TWork& w) { return WinningCard.Seat == w.Partner; }

void ClearKeptLengths(TWork& w) { w.Kept = {}; }

void ResetDiscardScan(TWork& w)
{
    w.Result = false;
    w.Found = {};
    w.Rank = {};
    w.Slot = {};
    ClearKeptLengths(w);
}

void RestoreDiscardState(TWork& w)
{
    CurSuit = w.E;
    SuitLedMarks = w.SavedLedMarks;
    ShortWeakSuit = w.SavedShortWeak;
    DefLeadMarkF = false;
}

void LoadKeptLongSuitLengths(TWork& w)
{
    const TLongSuitMarkRec& marks = IsNorthSouth(CurSeat) ? LongSuitMarksNS : LongSuitMarksEW;
    for (i32 s = 1; s <= 4; ++s)
        if (marks.Suits[s].Marked) w.Kept[s] = HeldLenRef(s);
}

void DropKeptSuits(TWork& w)
{
    for (i32 s = 1; s <= 4; ++s)
        if (w.Kept[s] != 0 && OnlyTrumpsAndSuitLeft(s)) w.Kept[s] = 0;
    if (CardsPlayedByCurSeat() < 10) return;
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && w.Kept[o] != 0 && w.Kept[s] < w.Kept[o]) {
                w.Kept[s] = 0;
                return;
            }
}

namespace {

// Ends the routine: `result` with the card in ChosenSuit and ChosenCardIdx.
bool End(TWork& w, bool result)
{
    w.Result = result;
    return true;
}

// The lowest card of `suit` becomes the choice and the state is put back.
bool ChooseLowestAndRestore(TWork& w, i32 suit)
{
    CurSuit = suit;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    ChosenSuit = CurSuit;
    RestoreDiscardState(w);
    return End(w, true);
}

// ---- Before the suit of entry is saved ----

bool KingDoubletonBesidePartnersWinner(TWork& w)
{
    if (TrickPos < 2 || w.Played < 6 || !FindKingDoubletonSuit() || ChosenSuit == w.T) return false;
    if (!HasTrumpsAndOneSideSuit(true) || OwnRank(SuitLed(), 1) != 0 || !PartnerWinning(w) || !PartnerWinsTrick()) return false;
    if (!HoldsTrumpIn(w) || !ChooseLowestCd() || !FindKingDoubletonSuit()) return false;
    CurSuit = ChosenSuit;
    if (!SideHasMasterCard()) {
        ChosenCardIdx = 2;
        return End(w, true);
    }
    CurSuit = SuitLed();
    return false;
}

bool DeclarerKingDoubletonPartnerWins(TWork& w)
{
    if (TrickPos < 2 || ContractLevel() > 5 || w.IsDef || !FindMasterSuitToDevelop() || !FindKingSecondSuit() ||
        !FindLongSuitSideAKNoQ() || !FindKingDoubletonSuit() || ChosenSuit == w.T || PartnerSecondTouchesWinner() ||
        !SuitContract || !w.TrumpsSeen || !PartnerWinning(w))
        return false;
    const i32 s = ChosenSuit;
    if (!HoldsExactly(w.Partner, s, 2) || !HoldsAtLeast(w.Partner, w.T, 2) || OppsDefeatWith(1, false)) return false;
    return ChooseLowestCd() && End(w, true);
}

bool DeclarerHoldsBack(TWork& w)
{
    if (w.IsDef || !FindKingDoubletonSuit() || ChosenSuit == w.T || PartnerSecondTouchesWinner()) return false;
    if (SuitContract && w.TrumpsSeen && PartnerWinning(w) && OppsOutOfLedSuit() && HasTrumpsAndOneSideSuit(false) &&
        !OppsDefeatWith(1, false))
        return false;
    const bool partnerNotWinning = !PartnerWinning(w) || !PartnerWinsTrick();
    if (!partnerNotWinning && !(TrickPos != 4 && LhoShowedOutOfSuit() && !w.TrumpsSeen && SuitContract)) return false;
    if (CardLed()) CurSuit = SuitLed();
    return End(w, false);
}

bool LateTopCard(TWork& w)
{
    return w.Played >= 11 && w.T != 0 && HoldsTrumpIn(w) && TopCardInSuitOppShowedOut() && End(w, true);
}

// ---- A defender's echo and signals ----

bool EchoWithDoubleton(TWork& w)
{
    const i32 e = w.E;
    if (e == w.T || e == 0 || Prefs.Basic || IsConvOn("RevSignF") || !SuitContract || !w.IsDef) return false;
    if (CurrentTrick[2].Rank == 0 || !HoldsTrumpIn(w) || PlayedCountOf(e) >= 4 || !HoldsExactly(CurSeat, e, 2)) return false;
    if (DealtCountOf(e) != 2 || !PartnerWinning(w)) return false;
    ChosenCardIdx = 1;
    SuitToNote = e;
    NoteOwnSuitSlot();
    ChosenSuit = e;
    return End(w, true);
}

// A defender ruffing partner's trick: true when it applies (then it may also have ended the routine:
// `ended`).
bool DefenderRuffsPartnersTrick(TWork& w, bool& ended)
{
    if (!w.IsDef || !SuitContract || w.E != w.T || !PartnerWinning(w) || CurrentTrick[2].Rank == 0 || !HoldsTrumpIn(w) ||
        !PartnerWinsTrick() || !(TrickPos == 4 || !LhoShowedOutOfSuit()))
        return false;
    const i32 s = CountedShortestSideSuit();
    if (s != 0 && s != w.T && s == LongestSuit() && OwnRank(s, 2) != 0 && OwnRank(s, 2) < kJack) {
        ended = ChooseLowestAndRestore(w, s);
        return true;
    }
    const i32 v = DummyVoidSuitHeld();
    if (v != 0 && OwnRank(v, 1) != 0 && OwnRank(v, 2) < kJack) ended = ChooseLowestAndRestore(w, v);
    return true;
}

// The length test of a second-honour signal suit.
bool SignalSuitLongEnough()
{
    const i32 s = ChosenSuit;
    return (OwnRank(s, 3) < kTen && ChosenSuitLongForLevel()) || (OwnRank(s, 3) >= kTen && HoldsAtLeast(CurSeat, s, 5));
}

// Partner wins the trick, the dummy holds at most one of the suit of entry
// and its queen third in a side suit: the low card of the signal suit.
bool LowCardToPartnersTrick(const TWork& w, i32 signal)
{
    return TrickPos >= 2 && w.E != w.T && OwnRank(signal, 1) != 0 && PartnerWinning(w) && signal != w.E &&
           !HoldsAtLeast(w.Dummy, w.E, 2) && PartnerWinsTrick() && DummyQueenThirdInSideSuit();
}

bool SignalConditions(const TWork& w)
{
    return w.Played <= 5 && w.IsDef && CardLed() && w.E != 0 && OwnRank(w.E, 1) == 0;
}

// Normal signals; true when their conditions held (the reverse signals
// are then not tried).
bool NormalSignal(TWork& w, bool& ended)
{
    if (Prefs.Basic || IsConvOn("RevSignF") || !SignalConditions(w)) return false;
    const bool found = (FindUnledAceSuit() && ChosenSuit != w.T) || FindGuardedKingSuit() ||
                       (FindUnmarkedSuitSecondHonour() && ChosenSuit != w.T && SignalSuitLongEnough());
    if (!found) return false;
    const i32 signal = ChosenSuit;
    if (signal == DummyShape.LongSuit) {
        w.FirstRejected = signal;
        return true;
    }
    CurSuit = signal;
    if (LowCardToPartnersTrick(w, signal)) {
        CurCardIdx = BidSeatCurSuitLen();
        w.Done = true;
    } else {
        ChooseSignalCard(w.Done);
    }
    if (w.Done) {
        ChosenCardIdx = CurCardIdx;
        SuitToNote = CurSuit;
        NoteOwnSuitSlot();
        ended = End(w, true);
    } else {
        CurSuit = w.E;
    }
    return true;
}

bool ReverseSignal(TWork& w)
{
    if (!IsConvOn("RevSignF") || !SignalConditions(w)) return false;
    const bool found = (FindUnledAceSuit() && !ChosenSuitTrumpOrSingle()) ||
                       (FindGuardedKingSuit() && DummyRank(ChosenSuit, 1) != kAce) ||
                       (FindUnmarkedSuitSecondHonour() && SignalSuitLongEnough());
    if (!found) return false;
    const i32 signal = ChosenSuit;
    if (signal == DummyShape.LongSuit) {
        w.FirstRejected = signal;
        return false;
    }
    CurSuit = signal;
    if (LowCardToPartnersTrick(w, signal)) {
        SuitToNote = w.E;
        ChooseSignalCard(w.Done);
        ChosenCardIdx = CurCardIdx;
    } else {
        SuitToNote = signal;
        ChosenCardIdx = BidSeatCurSuitLen();
    }
    NoteOwnSuitSlot();
    return End(w, true);
}

// ---- One suit left, two suits, trumps and a side suit ----

bool OneSuitLeft(TWork& w)
{
    if (!HoldsOnlyOneSuit()) return false;
    if (SuitContract && ChosenSuit == w.T) return End(w, false);
    ChosenCardIdx = BidSeatChosenSuitLen();
    RestoreDiscardState(w);
    return End(w, true);
}

bool DefenderDummyVoidSuit(TWork& w)
{
    return w.IsDef && PickDummyVoidSuitLowCard() && ChosenSuit != w.T && End(w, true);
}

bool PartnersKingSecond(TWork& w)
{
    return !w.IsDef && SuitContract && HoldsTrumpIn(w) && PartnerRankOf(w.T, 1) != 0 && !HasTrumpsAndOneSideSuit(false) &&
           FindVoidSideSuit() && FindSideSingleton() && PartnerRankOf(ChosenSuit, 1) == 0 && FindPartnerKingSecondSuit() &&
           ChooseLowestCd() && End(w, true);
}

bool DefenderKeepsAMaster(TWork& w)
{
    if (TrickPos < 2 || w.Played < 10 || !w.IsDef || !SuitContract || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    return s != SuitLed() && HasMasterIn(s) && !LhoOutOfChosenSuit() && DummyRank(s, 1) == 0 && End(w, false);
}

bool TrumpsAndOneSideSuit(TWork& w)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    CurSuit = ChosenSuit;
    ChosenCardIdx = w.IsDecl ? BidSeatCurSuitLen() : BidLetter == DummyLetter ? CountedSuitLen(true) : BidSeatCurSuitLen();
    return End(w, true);
}

bool LongSuitWithoutMaster(TWork& w)
{
    if (w.IsDef || TrickPos < 2) return false;
    if (!(w.TrumpsSeen || CurSuit == w.T || (PlayedCountOf(CurSuit) < 8 && !OppOutOfCurSuit()))) return false;
    if (OppsHoldTopTrump() || !LongSuitLacksMasterBesideWinners() || !ChooseLowestCd()) return false;
    CurSuit = ChosenSuit;
    return End(w, true);
}

bool PartnersDoubletonBesideLongRun(TWork& w)
{
    if (w.IsDef || w.TrumpsSeen || OppsHoldTopTrump() || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 p = ChosenSuit;
    if (w.T == SuitLed() || TrickPos < 2 || PlayedCountOf(p) >= 4 || !HoldsExactly(CurSeat, p, 2) || !HoldsTrumpIn(w))
        return false;
    CurSuit = p;
    if (!HasMasterCard() && PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners() && !HasTwoTopWinners() &&
        PartnerRankOf(p, 3) != 0 && PartnerRankOf(p, 3) == PartnerRankOf(p, 1) - 3) {
        ChosenCardIdx = w.IsDecl ? BidSeatCurSuitLen() : CountedSuitLen(true);
        LeadPlan.DeclSuit = p;
        LeadPlan.DeclSeat = w.Partner;
        LeadPlan.DeclMark = false;
        return End(w, true);
    }
    CurSuit = w.E;
    return false;
}

void SetKeptLengths(TWork& w)
{
    LoadKeptLongSuitLengths(w);
    if (SuitContract) DropKeptSuits(w);
    if (!w.IsDef) return;
    for (i32 s = 1; s <= 4; ++s)
        if (w.Kept[s] != 0 && CountedLenRef(s) == 0 && DummyHasTrumps()) w.Kept[s] = 0;
}

// ---- Long suits kept, the late defender, the suit named for the search ----

bool DefenderTwoSuiter(TWork& w)
{
    if (!w.IsDef || !ChooseTwoSuiterDiscardSuit() || ChosenSuit == w.T) return false;
    ChosenCardIdx = BidSeatCurSuitLen();
    if (IsSuit(CurSuit) && CurCardIdx > 0 && OwnRank(CurSuit, CurCardIdx) != 0) RestoreDiscardState(w);
    return End(w, w.Result);
}

void DefenderLateLength(TWork& w)
{
    if (!w.IsDef || w.Played < 9) return;
    if (FindSuitBidSeatHoldsRest() && ChosenSuit != w.T) {
        w.LengthChoice = true;
        return;
    }
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (s == w.T || OwnRank(s, 1) == 0) continue;
        if (DummyRank(s, 1) == 0 || DummyRank(s, 1) > OwnRank(s, 1)) {
            ChosenSuit = s;
            w.LengthChoice = true;
            return;
        }
    }
}

bool LowInOpponentsHighSuit(TWork& w)
{
    if (w.IsDef) return false;
    TCallRec first;
    OppFirstBid(first);
    if (LevelOf(first) < 4 || first.By == 'D' || !DiscardLowInOppBidSuit()) return false;
    RestoreDiscardState(w);
    return End(w, true);
}

bool EarlyShortWeakSuit(TWork& w)
{
    const i32 s = ShortWeakSuit;
    if (w.Played > 4 || w.IsDef || s == 0 || OwnRank(s, 1) == 0 || PartnerRankOf(s, 1) == 0 || OwnRank(s, 1) >= kTen || PartnerRankOf(s, 1) >= kTen)
        return false;
    return ChooseLowestAndRestore(w, s);
}

bool LaterShortWeakSuit(TWork& w)
{
    const i32 s = ShortWeakSuit;
    if (w.Played < 5 || w.IsDef || s == 0 || s == w.T || !HoldsAtLeast(w.Partner, s, 4) || PartnerRankOf(s, 1) > kQueen) return false;
    const i32 n = HeldCount(CurSeat, s);
    if (n < 1 || n > 2 || OwnRank(s, 1) > kTen || RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kKing))
        return false;
    return ChooseLowestAndRestore(w, s);
}

bool TwoSuitsLongWithoutMaster(TWork& w)
{
    if (w.IsDef || TrickPos < 2) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !LongSuitLacksMasterBesideWinners()) return false;
    if (!ChooseLowestCd()) {
        PlanLeadF = false;
        return false;
    }
    RestoreDiscardState(w);
    return End(w, true);
}

void TakeEntryValues(TWork& w)
{
    w.Dummy = DummySeat();
    w.Partner = PartnerSeat();
    w.Played = CardsPlayedByCurSeat();
    w.OppShownSuit = OppOutOfSideSuit();
    w.IsDef = BidSeatIsDefender();
    w.LongMarked = LongestMarkedSuit();
    w.IsDecl = IsDeclarer();
    w.TrumpsSeen = TrumpsAllAccounted();
    w.T = DealState.TrumpSuit;
    w.SavedShortWeak = ShortWeakSuit;
}

// The opening rules; true when one of them ended the routine. `atPassCheck`
// tells where the candidate search starts otherwise.
bool OpeningRules(TWork& w, bool& atPassCheck)
{
    if (KingDoubletonBesidePartnersWinner(w) || DeclarerKingDoubletonPartnerWins(w) || DeclarerHoldsBack(w) ||
        LateTopCard(w))
        return true;

    w.E = CurSuit;
    w.SavedLedMarks = SuitLedMarks;
    DiscardSuit = 0;
    if (!w.IsDef) GetSideMarkedSuits(w.Excluded[kSpades], w.Excluded[kHearts], w.Excluded[kDiamonds], w.Excluded[kClubs]);

    if (EchoWithDoubleton(w)) return true;
    bool ended = false;
    if (DefenderRuffsPartnersTrick(w, ended)) {
        if (ended) return true;
    } else if (NormalSignal(w, ended)) {
        if (ended) return true;
    } else if (ReverseSignal(w)) {
        return true;
    }

    ResetDiscardScan(w);
    if (OneSuitLeft(w) || DefenderDummyVoidSuit(w)) return true;
    CurSuit = w.E;
    if (PartnersKingSecond(w) || DefenderKeepsAMaster(w) || TrumpsAndOneSideSuit(w) || LongSuitWithoutMaster(w) ||
        PartnersDoubletonBesideLongRun(w))
        return true;

    SetKeptLengths(w);
    if (DefenderTwoSuiter(w)) return true;
    DefenderLateLength(w);
    if (Prefs.Advanced && !w.IsDef && w.LongMarked != 0) w.FirstRejected = w.LongMarked;
    if (LowInOpponentsHighSuit(w) || EarlyShortWeakSuit(w) || LaterShortWeakSuit(w) || TwoSuitsLongWithoutMaster(w))
        return true;

    atPassCheck = false;
    if (w.LengthChoice) {
        for (i32 k = 4; k >= 1; --k)
            if (OwnRank(ChosenSuit, k) != 0) {
                CurCardIdx = ChosenCardIdx = k;
                w.Result = true;
                break;
            }
        atPassCheck = true;
    } else if ((BidLetter == DummyLetter || PartnerLetter() == DummyLetter) && NoteMarkedShortSuit()) {
        w.Result = true;
        atPassCheck = true;
    }
    // The vetting reads the candidate in CurSuit; a candidate an opening rule
    // names in ChosenSuit goes there too.
    if (atPassCheck) {
        CurSuit = ChosenSuit;
        CurCardIdx = ChosenCardIdx;
    }
    return false;
}

} // namespace

} // namespace discard

bool ChooseDiscard()
{
    using namespace discard;
    TWork w;
    TakeEntryValues(w);
    bool atPassCheck = false;
    bool result = OpeningRules(w, atPassCheck) ? w.Result : CandidateSearch(w, atPassCheck);
    // A decision must name a card the seat holds: a rule that leaves an
    // empty slot chose nothing, and the caller goes on with its own rules.
    if (result && (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13 || OwnRank(ChosenSuit, ChosenCardIdx) == 0))
        result = false;
    return result;
}

} // namespace kestrix
