// The discard choice's later vetting rules: which cards a seat keeps (a
// defender's guarded honours, the cards that keep partner's winners or
// ruffs alive, a master still to make its trick, a few slam plans) and the
// card taken instead.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/discard_choice.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace discard {

namespace {

i32 Par(i32 k) { return PartnerRankOf(CurSuit, k); }
bool PartnerHoldsTrump(const TWork& w) { return w.T != 0 && PartnerRankOf(w.T, 1) != 0; }
bool Declaring(const TWork& w) { return !w.IsDef; }
// The cards of CurSuit played plus the side's cards of it.
i32 PlayedPlusSide() { return PlayedCountOf(CurSuit) + SideSuitLen(); }
bool CandidatePresent() { return IsSuit(CurSuit) && CurCardIdx >= 1 && OwnRankInCurSuit(CurCardIdx) != 0; }
// Two ranks of CurSuit are equivalent, whichever is the higher.
bool Equivalent(i32 a, i32 b) { return a >= b ? AreRanksEquivalent(a, b) : AreRanksEquivalent(b, a); }

Step AcceptLowestOfChosen(TWork& w)
{
    LowestOfChosen();
    return Accept(w);
}

// ---- A defender's guarded honours ----

Step DefendersGuardedDoubleton(TWork& w)
{
    if (!w.IsDef || CurCardIdx != 2 || w.Pass >= 5 || !HoldsExactly(CurSeat, CurSuit, 2) || HoldsOnlyOneSuit())
        return Step::Next;
    if ((OwnRankInCurSuit(1) == kKing && PlayedRankInCurSuit(1) != kAce) || (OwnRankInCurSuit(1) == kQueen && PlayedRankInCurSuit(2) != kKing)) return MarkAndReject(w);
    return Step::Next;
}

Step DefendersGuardedQueen(TWork& w)
{
    if (w.IsDef && CurCardIdx == 3 && OwnRankInCurSuit(1) == kQueen && !DummyLedThisTrick() &&
        (DummyRank(CurSuit, 2) == kKing || PlayedRankInCurSuit(2) != kKing) && DummyRank(CurSuit, 3) != 0 && !HoldsOnlyOneSuit()) {
        w.Result = false;
        w.Done = false;
    }
    return Step::Next;
}

Step DefenderDummyRuffs(TWork& w)
{
    if (w.IsDef && !DummyLedThisTrick() && SuitContract && DummyRank(CurSuit, 1) == 0 && DummyRank(w.T, 1) != 0 && !HoldsOnlyOneSuit() &&
        !HasMasterTrump())
        return MarkAndReject(w);
    return Step::Next;
}

// ---- The declaring side's short weak suit ----

Step ReChooseOnDeclaringSide(TWork& w)
{
    const i32 s0 = ChosenSuit;
    if (Declaring(w) && SideHoldsAKQ(true, w.Done) && Par(1) >= kQueen && OwnRankInCurSuit(1) >= kQueen &&
        !HoldsAtLeast(CurSeat, CurSuit, 4) && ShortWeakSuit != 0 && LongSuitMissingHonour() && ChosenSuit != w.T)
        ChooseLowestCd();
    if (ChosenSuit == w.T) ChosenSuit = s0;
    return Step::Next;
}

Step ShortWeakSuitsTop(TWork& w)
{
    const i32 s = ShortWeakSuit;
    if (Declaring(w) && Par(1) >= kKing && OwnRankInCurSuit(1) >= kKing && !HoldsAtLeast(CurSeat, CurSuit, 3) && s != 0 &&
        OwnRank(s, 1) != 0 && PartnerRankOf(s, 1) == 0 && LongSuitMissingHonour()) {
        ChosenSuit = s;
        ChosenCardIdx = 1;
        return Accept(w);
    }
    return Step::Next;
}

// ---- Partner's void suit and the suits to keep ----

// Reached from the first keep rule: partner's void suit, or a suit to keep.
Step PartnersVoidSuit(TWork& w)
{
    const i32 savedSuit = w.SavedSuit, savedSlot = w.SavedSlot;
    auto back = [&] {
        ChosenSuit = CurSuit = savedSuit;
        ChosenCardIdx = CurCardIdx = savedSlot;
        if (OwnRank(savedSuit, 1) == 0) w.Result = false;
    };
    if (FindSideSuitPartnerVoid()) {
        const i32 x = ChosenSuit;
        CurSuit = x;
        if (!HasMasterCard() && ChooseLowestCd()) return Accept(w);
        if (!HoldsAtLeast(CurSeat, x, 2) || !FindVoidSideSuit() || !HoldsTrumpIn(w) || !FindSingletonWinnerSuit() ||
            !FindSideSuitPartnerVoid()) {
            back();
        } else {
            CurSuit = x;
            SetCardIdxToSuitLen();
            ChosenCardIdx = CurCardIdx;
            w.Result = true;
        }
        return Accept(w);
    }
    const i32 shown = w.OppShownSuit;
    if (w.TrumpsSeen && shown != 0 && PartnerSuitWeAreVoidNoMaster() && ChosenSuit != shown && OwnRank(shown, 1) != 0 &&
        OwnRank(shown, 1) <= kTen) {
        w.OppShownSuit = 0;
        w.FirstRejected = CurSuit;
        return Step::Rescan;
    }
    if (FindPartnerKingSecondSuit() && ChooseLowestCd()) return Accept(w);
    const i32 d = DummyShape.LongSuit;
    if (w.TrumpsSeen && LongestSideLongSuit(true) == CurSuit && w.IsDecl && d != 0 && PlayedRankOf(d, 1) == 0 &&
        HoldsAtLeast(CurSeat, d, 2) && PartnerRankOf(d, 1) == kAce && PartnerRankOf(d, 2) <= kJack && OwnRank(d, 1) <= kJack) {
        CurSuit = ChosenSuit = d;
        SetCardIdxToSuitLen();
        ChosenCardIdx = CurCardIdx;
        w.Result = true;
        return Accept(w);
    }
    const i32 r = w.FirstRejected;
    if (ContractLevel() == 6 && w.Played < 2 && r != 0 && r != w.T && !SolidTrumps && SideTrumpLen >= 8 &&
        SideTrumpHonourCount() >= 3 && !OppOutOfCurSuit() && PlayedCount(true) == 0 && CombinedSuitLen() >= 11 &&
        CurSuit == d && PlayedRankOf(d, 1) == 0 && HoldsAtLeast(CurSeat, d, 2) && SideDealtTopHonours(CurSuit, false)) {
        CurSuit = ChosenSuit = r;
        SetCardIdxToSuitLen();
        ChosenCardIdx = CurCardIdx;
        w.Result = true;
        return Accept(w);
    }
    back();
    return Accept(w);
}

Step FirstOfTheKeepRules(TWork& w)
{
    if (!Declaring(w)) return Step::Next;
    const i32 t = w.T, s = CurSuit, chosen = ChosenSuit;
    if (s != t && PartnerRankOf(s, 1) == 0 && w.TrumpsSeen && PartnerHoldsTrump(w)) {
        w.LongMarked = s;
        return Step::Rescan;
    }
    if (OwnRank(chosen, 1) >= kKing && PartnerRankOf(chosen, 1) >= kKing && HoldsAtLeast(w.Partner, chosen, 2) &&
        !HoldsAtLeast(CurSeat, chosen, 3) && ChosenCardIdx == 2)
        return Reject(w);
    if (w.Played <= 5 && SideTrumpLen >= 10 && PartnerRankOf(s, 1) == 0 && HoldsAtLeast(w.Partner, t, 3)) return Reject(w);
    if (SuitLed() != StrongSideSuit && s == StrongSideSuit) return Reject(w);
    if (IsCurSuitSideLong() && !LongSuitMissingHonour() && !NoSuitBlocksPartner()) {
        w.SavedSuit = ChosenSuit;
        w.SavedSlot = ChosenCardIdx;
        return PartnersVoidSuit(w);
    }
    const bool suitStillSafe = w.TrumpsSeen || !OppOutOfCurSuit();
    if (IsCurSuitSideLong() && SideDealtTopHonours(s, false) && RankAccountedFor(kJack) && (suitStillSafe || PlayedCountOf(s) < 4))
        return Reject(w);
    if (CurCardIdx == 1 && HoldsExactly(CurSeat, s, 1) && (PartnerTopIsWinner(false) || HasMasterCard()) &&
        (suitStillSafe || PlayedCountOf(s) < 8))
        return Reject(w);
    return Step::Next;
}

// ---- Dummy's long suit, partner's singleton winner, matching lengths ----

Step DummysLongSuit(TWork& w)
{
    const i32 s = CurSuit;
    if (!Declaring(w) || s == w.T || s != DummyShape.LongSuit || !HoldsAtLeast(w.Dummy, s, 4)) return Step::Next;
    if ((OwnRankInCurSuit(1) < kJack && Par(1) < kJack) || !w.TrumpsSeen || SideHasMasterCard() || !PartnerMatchesLength())
        return Step::Next;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == w.T || OwnRank(ChosenSuit, 1) == 0) return Step::Next;
    if (!HoldsExactly(CurSeat, ChosenSuit, 1) && !PartnerHoldsTrump(w)) return Step::Next;
    CurSuit = ChosenSuit;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    return Accept(w);
}

Step PartnersSingletonWinner(TWork& w)
{
    if (Declaring(w) && CurSuit != w.T && CurCardIdx > 1 && w.TrumpsSeen && PartnerTopIsWinner(false) &&
        HoldsExactly(w.Partner, CurSuit, 1) && PartnerHoldsTrump(w))
        return Reject(w);
    return Step::Next;
}

Step MatchingLengthUnderPartnersRun(TWork& w)
{
    const i32 k = CurCardIdx;
    if (!Declaring(w) || ContractLevel() > 5 || CurSuit == w.T || !(TrickPos == 1 || CurSuit != w.E)) return Step::Next;
    if (OwnRankInCurSuit(1) == 0 || OwnRankInCurSuit(1) >= kTen || k <= 0 || !PartnerSameLenInSuit()) return Step::Next;
    if (!(PartnerTopIsWinner(false) || IsOneOfTopFiveOut(0)) || Par(k) == 0 || Par(k) != Par(1) - (k - 1)) return Step::Next;
    const Step s = Reject(w);
    ShortWeakSuit = 0;
    return s;
}

// ---- The declaring side's suit finders ----

Step AceWithLowCards(TWork& w)
{
    if (!Declaring(w) || TrickPos < 2 || OwnRank(SuitLed(), 1) != 0) return Step::Next;
    const bool keepHonour = OwnRankInCurSuit(1) <= kTen && HoldsExactly(CurSeat, CurSuit, 2) && Par(1) >= kQueen &&
                            HoldsExactly(w.Partner, CurSuit, 1) && OwnRankInCurSuit(2) <= kJack &&
                            (PlayedRankInCurSuit(1) == kQueen || PlayedRankInCurSuit(1) == kKing);
    if (keepHonour || !FindAceWithLowCardsSuit()) return Step::Next;
    CurSuit = ChosenSuit;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    return Accept(w);
}

Step SingletonWithoutMaster(TWork& w)
{
    if (!Declaring(w) || !HoldsTrumpIn(w) || TrickPos < 2 || CurSuit == w.T || !FindSingletonLacksMaster()) return Step::Next;
    if (PartnerTopIsWinner(true) && PartnerLacksMasterOutside(ChosenSuit, false)) return Step::Next;
    const i32 c = ChosenSuit;
    TCallRec first;
    OppFirstBid(first);
    const bool keep = Prefs.Advanced && CurSuit != c && ContractLevel() <= 3 && OwnRank(w.E, 1) == 0 &&
                      !OppsDefeatWith(1, false) && w.Played <= 4 && SideTrumpLen <= 8 && ShortWeakSuit != 0 && w.IsDecl &&
                      DealtCountOf(c) == 1 && DealtRankOf(c, 1) >= kQueen && PlayedRankOf(c, 1) == 0 && PartnerRankOf(c, 1) >= kTen &&
                      c == DummyShape.LongSuit && LevelOf(first) >= 2 && first.By != 'D' && OppFirstBidByRHO();
    if (keep) {
        ChosenSuit = CurSuit;
        RestoreDiscardState(w);
        return Step::End;
    }
    CurSuit = ChosenSuit;
    ChosenCardIdx = 1;
    return Accept(w);
}

Step LongBidSuitPartnerVoid(TWork& w)
{
    if (!Declaring(w) || w.TrumpsSeen || TrickPos < 2) return Step::Next;
    const i32 s = CurSuit;
    if (!(ContractLevel() <= 5 || !SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false) ||
          !HoldsAtLeast(w.Partner, s, 3) || !HoldsAtLeast(CurSeat, s, 3)))
        return Step::Next;
    if (BidSeatTrumpLen() > PartnerTrumpCount() || !FindLongBidSuitPartnerVoid()) return Step::Next;
    return AcceptLowestOfChosen(w);
}

Step AceLongSuitWithHonoursOut(TWork& w)
{
    if (Declaring(w) && w.TrumpsSeen && TrickPos >= 2 && AceLongSuitKingQueenOut()) return Reject(w);
    return Step::Next;
}

Step DeclaringSuitFinder(TWork& w, bool (*finder)(), bool needsTrumpsSeen, bool extra)
{
    if (!Declaring(w) || !SuitContract || TrickPos < 2 || (needsTrumpsSeen && !w.TrumpsSeen) || !extra || !finder())
        return Step::Next;
    return AcceptLowestOfChosen(w);
}

Step WeakSuitOutnumbersTheRuffs(TWork& w) { return DeclaringSuitFinder(w, WeakSuitOutnumbersRuffs, false, true); }

Step AceDoubletonBesidePartnersFive(TWork& w)
{
    return DeclaringSuitFinder(w, FindAceDoubletonPartnerFive, false, IsTrumpSideLongSuit() && SolidTrumps);
}

Step AceDoubletonBesidePartnersLength(TWork& w)
{
    return DeclaringSuitFinder(w, FindAceDoubletonPartnerLong, true, HoldsTrumpIn(w) && !PartnerHoldsTrump(w));
}

Step ShortSuitBesidePartnersLength(TWork& w)
{
    return DeclaringSuitFinder(w, FindShortSuitPartnerLongNoMaster, false, Par(1) == 0 && PartnerHoldsTrump(w));
}

// ---- Masters and partner's winners kept ----

Step SingletonMaster(TWork& w)
{
    if (!Declaring(w) || CurSuit == w.T || TrickPos < 2 || !HoldsExactly(CurSeat, CurSuit, 1)) return Step::Next;
    if (SuitContract && (Par(1) != 0 || !PartnerHoldsTrump(w)) && PlayedPlusSide() != 13) return Step::Next;
    if (!HasMasterCard()) return Step::Next;
    const Step s = Reject(w);
    ShortWeakSuit = 0;
    return s;
}

Step SuitLackingMaster(TWork& w)
{
    if (!Declaring(w) || CurSuit == w.T || TrickPos < 2 || !SuitContract) return Step::Next;
    if (!((OwnRankInCurSuit(2) >= kJack && PartnerShorterInSuit()) || (Par(2) >= kJack && PartnerMatchesLength()))) return Step::Next;
    return FindSuitLackingMaster() ? AcceptLowestOfChosen(w) : Step::Next;
}

Step NoMasterSuitNoted(TWork& w)
{
    const i32 s = NoMasterSuit;
    if (!Declaring(w) || s == 0 || OwnRank(s, 1) == 0) return Step::Next;
    CurSuit = s;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    ChosenSuit = CurSuit;
    return Accept(w);
}

Step BothDoubletonsWithoutMaster(TWork& w)
{
    if (w.TrumpsSeen && PartnerHoldsTrump(w) && Declaring(w) && FindBothDoubletonsNoMaster()) return AcceptLowestOfChosen(w);
    return Step::Next;
}

Step HonourSecondAfterTheTopsFell(TWork& w)
{
    if (TrickPos >= 2 && Declaring(w) && OwnRankInCurSuit(2) >= kTen && HoldsAtLeast(CurSeat, CurSuit, 3) && PlayedCountOf(CurSuit) >= 4 &&
        PlayedRankInCurSuit(2) >= kJack && CurSuit != SuitLed() && PlayedPlusSide() > 8)
        return Reject(w);
    return Step::Next;
}

Step SmallCardsToPartnersWinners(TWork& w)
{
    if (TrickPos < 2 || !Declaring(w)) return Step::Next;
    if ((CurCardIdx == 2 && HoldsExactly(CurSeat, CurSuit, 2) && PartnerTopIsWinner(false) && PartnerTopTwoAreWinners()) ||
        (CurCardIdx == 1 && HoldsExactly(CurSeat, CurSuit, 1) && PartnerTopIsWinner(false)))
        return Reject(w);
    return Step::Next;
}

Step LongSuitPlanWhilePartnerWins(TWork& w)
{
    if (!Declaring(w) || TrickPos < 3 || !w.TrumpsSeen || !PartnerWinning(w) || OwnRank(w.E, 1) != 0 || !HoldsTrumpIn(w) ||
        !PartnerWinsTrick() || !FindLongSuitSideAKNoQ() || DealtRankOf(ChosenSuit, 2) != kKing)
        return Step::Next;
    if (PartnerSuitLenCounted(true) != BidSeatChosenSuitLen() || !ChooseLowestCd()) return Step::Next;
    PlanSuits[0] = ChosenSuit;
    return Accept(w);
}

// ---- The short weak suit ----

bool KeepShortWeakSuitForPartner(const TWork& w)
{
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 p = ChosenSuit, l = BidSeatChosenSuitLen();
    if (l < 2 || !HoldsExactly(w.Partner, p, l) || SideDealtTopHonours(p, false)) return false;
    if (PlayedRankOf(p, 1) >= kQueen || !w.TrumpsSeen || ShortWeakSuit == p || OwnRank(ShortWeakSuit, 1) == 0) return false;
    if (l == PartnerTrumpCount()) return true;
    if (!PartnerHasMasterIn(p)) return false;
    const i32 trumps = BidSeatTrumpLen();
    if (trumps - 1 <= l) return true;
    if (trumps - 2 > l) return false;
    return !OppsDefeatWith(1, false);
}

Step ShortWeakSuitGoes(TWork& w)
{
    const i32 s = ShortWeakSuit;
    if (!Declaring(w) || TrickPos < 2 || s == 0) return Step::Next;
    const bool missing = CurSuit == 0 || CurCardIdx == 0 || CurSuit == s || !CandidatePresent();
    if (!(missing || PartnerRankOf(s, 1) != 0 || !w.TrumpsSeen || !PartnerHoldsTrump(w))) return Step::Next;
    if (HasMasterIn(s)) return Step::Next;
    const i32 n = HeldCount(CurSeat, s);
    const bool early = PlayedRankOf(s, 1) == 0 && n >= 1 && n <= 2 && PartnerRankOf(s, 1) != 0 && HoldsTrumpIn(w);
    const bool late = PartnerHoldsTrump(w) && w.TrumpsSeen && n > 0;
    if (!(early || late)) return Step::Next;
    if (!(n >= 2 || PartnerRankOf(s, 1) != kAce || PlayedCountOf(s) >= 4)) return Step::Next;
    if (KeepShortWeakSuitForPartner(w) || CurSuitNoTopsPartnerTrumpsEnough() || PartnerMasterOnlyInShortWeakSuit())
        return Step::Next;
    CurSuit = ChosenSuit = s;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    return Accept(w);
}

// ---- Trumps and two suits, early masters, slam guards, the jack third ----

Step TrumpsAndTwoSuits(TWork& w)
{
    if (!Declaring(w) || !w.TrumpsSeen || TrickPos < 2 || w.T == SuitLed() || !HasTrumpsAndOneSideSuit(true))
        return Step::Next;
    const i32 ps = ChosenSuit;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (HasMasterIn(a) && HasMasterIn(b))) return Step::Next;
    if (!HoldsAtLeast(CurSeat, ps, 2) || !HoldsAtLeast(w.Partner, ps, 2)) return Step::Next;
    ChosenSuit = ps;
    const bool ownMaster = HasMasterIn(ps) && (AreRanksEquivalent(OwnRank(ps, 1), PartnerRankOf(ps, 1)) || AreRanksEquivalent(OwnRank(ps, 1), OwnRank(ps, 2)));
    const bool partnerWinner =
        PartnerTopIsWinner(true) && (AreRanksEquivalent(PartnerRankOf(ps, 1), PartnerRankOf(ps, 2)) || AreRanksEquivalent(PartnerRankOf(ps, 1), OwnRank(ps, 1)));
    if (!ownMaster && !partnerWinner) return Step::Next;
    CurSuit = ps == a ? b : a;
    ChosenSuit = CurSuit;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    return Accept(w);
}

Step EarlyMasterOfTheDeclaringSide(TWork& w)
{
    if (TrickPos >= 2 && Declaring(w) && OwnRankInCurSuit(1) != 0 && OwnRank(w.E, 1) == 0 && w.Played <= 4 && HasMasterCard() &&
        CandidatePresent() && AreRanksEquivalent(OwnRankInCurSuit(1), OwnRankInCurSuit(CurCardIdx)) &&
        (w.TrumpsSeen || (SuitContract && PlayedCountOf(CurSuit) < 8 && !OppOutOfCurSuit())))
        return Reject(w);
    return Step::Next;
}

Step SlamWeakDoubletonBesideVoid(TWork& w)
{
    const i32 s = CurSuit;
    if (TrickPos < 2 || ContractLevel() != 6 || SideTrumpHonourCount() != 5 || SideTrumpLen != 9 || PartnerRankOf(w.T, 3) < kNine ||
        !Declaring(w) || !CandidatePresent())
        return Step::Next;
    if (!SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false) || CombinedSuitLen() < 7 || w.Played != 0 ||
        PlayedCountOf(s) >= 4 || PlayedCount(true) != 0 || OppOutOfCurSuit() || !FindWeakDoubletonBesideVoid())
        return Step::Next;
    return AcceptLowestOfChosen(w);
}

Step LongTrumpsThreeCardSuit(TWork& w)
{
    if (TrickPos >= 2 && SideTrumpLen >= 10 && Declaring(w) && CandidatePresent() && SideSuitLen() == 3 &&
        !OppOutOfCurSuit() && PartnerTopIsWinner(false) &&
        (HasMasterCard() || (Par(1) != 0 && Equivalent(Par(1), OwnRankInCurSuit(1)))))
        return Reject(w);
    return Step::Next;
}

Step JackThirdAndTheLastChecks(TWork& w)
{
    if (TrickPos >= 2 && w.Pass <= 3 && Declaring(w) && CurCardIdx == 4 && OwnRankInCurSuit(4) <= kNine && OwnRankInCurSuit(3) == kJack &&
        !RankAccountedFor(kAce) && !OppOutOfCurSuit() && !PartnerTopIsWinner(false))
        return Reject(w);
    if (CurCardIdx == 1 && OwnRankInCurSuit(1) == 0) return Reject(w);
    if (TrickPos >= 2 && Declaring(w) && Par(1) == 0 && PartnerHoldsTrump(w) && PlayedCountOf(CurSuit) < 5 &&
        PlayedCount(true) == 0 && !OppOutOfCurSuit()) {
        ClearExclusionsButKeepSuit(w.Excluded[kSpades], w.Excluded[kHearts], w.Excluded[kClubs], w.Excluded[kDiamonds]);
        DiscardSuit = CurSuit;
        ExcludeDiscardSuitFlag(w.Excluded[kSpades], w.Excluded[kHearts], w.Excluded[kClubs], w.Excluded[kDiamonds]);
        ResetDiscardScan(w);
        return Step::Rescan;
    }
    return Step::Next;
}

// ---- The last rules ----

Step GameSharedSuitNoMaster(TWork& w)
{
    if (TrickPos < 2 || !Declaring(w) || !IsGameReached()) return Step::Next;
    if (!(HoldsExactly(CurSeat, CurSuit, 1) || !HoldsAtLeast(w.Partner, CurSuit, 2) || OwnRankInCurSuit(1) >= kTen || Par(1) >= kTen))
        return Step::Next;
    const i32 s = CurSuit;
    if (!FindSharedSuitNoMaster() || ChosenSuit == s || w.Played > 4 || ContractLevel() > 5 || SideTrumpLen > 9 ||
        PlayedCount(true) != 0 || SideTrumpHonourCount() != 4 || !OppsHoldTopTrump() || !ChooseLowestCd())
        return Step::Next;
    return AcceptLowestOfChosen(w);
}

Step DefendersSingletonAgainstDummy(TWork& w)
{
    if (TrickPos < 2 || !w.IsDef || DummyRank(w.T, 1) == 0 || !HoldsAtLeast(w.Dummy, CurSuit, 3) ||
        !HoldsAtLeast(CurSeat, CurSuit, 3) || !HoldsTrumpIn(w) || OwnRank(w.E, CurCardIdx) != 0)
        return Step::Next;
    if (!FindSideSingleton() || DummyRank(ChosenSuit, 1) != 0 || w.Played < 6) return Step::Next;
    CurSuit = ChosenSuit;
    ChosenCardIdx = 1;
    return Accept(w);
}

Step SlamEntryPlan(TWork& w)
{
    const i32 s = CurSuit, weak = ShortWeakSuit;
    if (!Prefs.Advanced || !w.IsDecl || TrickPos < 2 || !Declaring(w) || w.Played > 2 || ContractLevel() > 5 ||
        SideTrumpHonourCount() != 5 || !HoldsAtLeast(CurSeat, s, 3))
        return Step::Next;
    const i32 played = PlayedCountOf(s);
    if (played < 1 || played > 2 || PlayedRankInCurSuit(1) >= kQueen || (OwnRankInCurSuit(1) != kJack && OwnRankInCurSuit(1) != kQueen) ||
        (Par(1) != kJack && Par(1) != kQueen) || CombinedSuitLen() < 7 || !PartnerShorterInSuit() || SideTrumpLen != 8 ||
        !HasVoid())
        return Step::Next;
    if (!FindVoidSideSuit() || ChosenSuit == w.T || ChosenSuit != DummyShape.LongSuit || CombinedSuitLenOf(ChosenSuit) != 7 ||
        !SideDealtTopHonours(ChosenSuit, true) || ChosenSuit != OpeningLd.Suit)
        return Step::Next;
    if (weak == 0 || OwnRank(weak, 3) == 0 || OwnRank(weak, 3) >= kTen || OwnRank(weak, 1) < kQueen || PartnerRankOf(weak, 1) < kQueen ||
        PlayedRankOf(weak, 1) != 0 || RankAccountedForInSuit(weak, kAce))
        return Step::Next;
    ChosenSuit = weak;
    ChosenCardIdx = 3;
    return Accept(w);
}

Step HonoursBothSides(TWork& w)
{
    if (TrickPos >= 2 && w.Pass <= 3 && Declaring(w) && CandidatePresent() && OwnRankInCurSuit(CurCardIdx) <= kNine &&
        HoldsAtLeast(CurSeat, CurSuit, 2) && HoldsAtLeast(w.Partner, CurSuit, 2) && OwnRankInCurSuit(1) >= kJack && Par(1) >= kJack &&
        PlayedRankInCurSuit(2) >= kKing && PlayedCountOf(CurSuit) < 5 && !OppOutOfCurSuit() && PartnerTopIsWinner(false))
        return Reject(w);
    return Step::Next;
}

Step AceOfTheShortWeakSuit(TWork& w)
{
    const i32 weak = ShortWeakSuit;
    if (TrickPos < 2 || !Declaring(w) || w.Played > 2 || ContractLevel() > 5 || Par(1) < kQueen || OwnRankInCurSuit(1) < kQueen ||
        CombinedSuitLen() < 7 || !HoldsAtLeast(CurSeat, CurSuit, 3) || weak == 0 || weak == CurSuit)
        return Step::Next;
    if (OwnRank(weak, 1) != kAce || !HoldsAtLeast(CurSeat, weak, 3) || OwnRank(weak, 2) > kQueen || PartnerRankOf(weak, 1) > kQueen ||
        HoldsAtLeast(w.Partner, weak, 2) || PlayedRankOf(weak, 1) != 0)
        return Step::Next;
    const i32 lowTrump = PartnerRankOf(w.T, PartnerTrumpCount());
    if (lowTrump > kTen) return Step::Next;
    ChosenSuit = weak;
    ChosenCardIdx = 3;
    return Accept(w);
}

Step SmallSlamLoneMaster(TWork& w)
{
    if (ContractLevel() != 6 || w.Played > 2 || SolidTrumps || SideTrumpLen > 8 || !FindLoneMasterSuit()) return Step::Next;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || HoldsAtLeast(CurSeat, s, 3) || !PartnerLacksMasterOutside(s, false) || !ChooseLowestCd())
        return Step::Next;
    return Accept(w);
}

Step DefaultCandidate(TWork& w)
{
    ChosenSuit = CurSuit;
    if (CurSuit != 0 && CurCardIdx != 0 && !CandidatePresent()) SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx;
    return Accept(w);
}

} // namespace

Step LaterVettingRules(TWork& w)
{
    using Rule = Step (*)(TWork&);
    static constexpr Rule first[] = {DefendersGuardedDoubleton, DefendersGuardedQueen, DefenderDummyRuffs,
                                     ReChooseOnDeclaringSide, ShortWeakSuitsTop, FirstOfTheKeepRules};
    for (Rule rule : first) {
        const Step s = rule(w);
        if (s != Step::Next) return s;
    }
    // Dummy's long suit, partner's singleton winner and the matching length
    // are alternatives; the first that ends the pass ends them.
    for (Rule rule : {DummysLongSuit, PartnersSingletonWinner, MatchingLengthUnderPartnersRun}) {
        const Step s = rule(w);
        if (s != Step::Next) return s;
    }
    static constexpr Rule rest[] = {
        AceWithLowCards, SingletonWithoutMaster, LongBidSuitPartnerVoid, AceLongSuitWithHonoursOut,
        WeakSuitOutnumbersTheRuffs, AceDoubletonBesidePartnersFive, AceDoubletonBesidePartnersLength,
        ShortSuitBesidePartnersLength, SingletonMaster, SuitLackingMaster, NoMasterSuitNoted, BothDoubletonsWithoutMaster,
        HonourSecondAfterTheTopsFell, SmallCardsToPartnersWinners, LongSuitPlanWhilePartnerWins, ShortWeakSuitGoes,
        TrumpsAndTwoSuits, EarlyMasterOfTheDeclaringSide, SlamWeakDoubletonBesideVoid, LongTrumpsThreeCardSuit,
        JackThirdAndTheLastChecks, GameSharedSuitNoMaster, DefendersSingletonAgainstDummy, SlamEntryPlan,
        HonoursBothSides, AceOfTheShortWeakSuit, SmallSlamLoneMaster};
    for (Rule rule : rest) {
        const Step s = rule(w);
        if (s != Step::Next) return s;
    }
    return DefaultCandidate(w);
}

} // namespace discard

} // namespace kestrix
