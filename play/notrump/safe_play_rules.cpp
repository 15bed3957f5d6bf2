// The declaring side's safety plays: a suit whose exact holding between the
// two hands calls for a set way of playing it (low toward the honours, an
// honour for a finesse, one top card first, a crossing to partner's entry
// before the suit), in notrump and in suit contracts. Several rules record
// the safety-play plan so that the next lead in the suit, or dummy's
// third-hand card in it, carries the plan on. The rules only choose the
// card (ChosenSuit, ChosenCardIdx, Done); the lead routine plays it.
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/find_ace_suit_for_long_fit.h"
#include "play/predicates/find_jack_suit_for_partner_ruff.h"
#include "play/predicates/find_singleton_king_after_lho_bid.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_ruff_suit_for_partner.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_holds_all_top_five.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/two_suits_with_jack_no_queen.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// What the rules read once on entry.
struct TSafePlayFrame {
    i32 PrevSuit = 0;        // the suit led to the last trick
    i32 Partner = 0;
    i32 Trump = 0;           // 0 in notrump
    bool AllTrumpsKnown = false;
    bool IsDecl = false;
    i32 LoopSuit = 0;        // the suit the current rule examines
    bool SkipClosing = false;  // the rule chose its suit itself
};

using F = TSafePlayFrame;

bool HisExactly(const F& f, i32 s, i32 n) { return HoldsExactly(f.Partner, s, n); }
bool Notrump() { return !SuitContract; }
bool IsTrump(const F& f, i32 s) { return SuitContract && s == f.Trump; }
bool TenOrNine(i32 r) { return r == kTen || r == kNine; }
bool NothingPlayed(i32 s) { return PlayedRankOf(s, 1) == 0; }
// No card ten or higher of the suit has been played.
bool NoHighCardPlayed(i32 s) { return PlayedRankOf(s, 1) < kTen; }
bool Restore(const F& f) { CurSuit = f.PrevSuit; return false; }
// The contract is not a game contract; asked only where a rule needs it.
bool NotGame() { return !IsGameReached(); }

// No plan in hand: none recorded, or CurSeat is out of its suit.
bool PlanFree()
{
    return SafePlayPlan.Suit == 0 || !IsSuit(SafePlayPlan.Suit) || !HoldsAtLeast(CurSeat, SafePlayPlan.Suit, 1);
}
bool GateOne(const F& f, i32 s) { return Notrump() || s == f.Trump || f.AllTrumpsKnown; }
bool GateTwo(const F& f, i32 s) { return Notrump() || (s != f.Trump && f.AllTrumpsKnown); }
bool GateThree(const F& f, i32 s)
{
    return Notrump() || (s != f.Trump && (f.AllTrumpsKnown || OppsHoldTrumpCount(1)));
}

void SetPlan(i32 seat, i32 suit, WideChar first, i32 rounds, WideChar next)
{
    SafePlayPlan.Seat = seat;
    SafePlayPlan.Suit = suit;
    SafePlayPlan.CardA = first;
    SafePlayPlan.Rounds = rounds;
    SafePlayPlan.CardB = next;
}

// The slot of CurSeat's lowest card of a suit by the length counter the
// rule names; a counter that no longer matches the hand gives way to the
// cards held, so no card is named from an empty slot.
i32 LowestBy(i32 suit, i32 counted)
{
    const i32 held = HeldCount(CurSeat, suit);
    return counted >= 1 && counted <= held ? counted : held;
}
// CurSeat's lowest card of CurSuit: the dummy's counted length when the
// dummy is to play, else the held length of the seat to play.
i32 LowestOfCurSuit()
{
    return LowestBy(CurSuit, BidLetter == DummyLetter ? CountedSuitLen(true) : BidSeatCurSuitLen());
}
i32 LowestTrump(const F& f) { return LowestBy(f.Trump, BidSeatTrumpLen()); }

// The slot of the lowest card of the unbroken run from CurSeat's top card
// of CurSuit (K-Q-J-5 gives the jack); the run stops at CurSeat's last card.
void ChooseTopOfSequence()
{
    i32 k = 1;
    while (k < 13 && OwnRank(CurSuit, k + 1) != 0 && OwnRank(CurSuit, k) == OwnRank(CurSuit, k + 1) + 1) ++k;
    ChosenCardIdx = OwnRank(CurSuit, 1) != 0 ? k : 1;
}

// The plan's suit and seat: trumps, or the suit the rule examines.
void SetSafePlayTarget(const F& f, bool useTrumps)
{
    CurSuit = useTrumps ? f.Trump : f.LoopSuit;
    SafePlayPlan.Seat = CurSeat;
    SafePlayPlan.Suit = CurSuit;
}

// CurSeat's lowest card of the examined suit, with a plan to lead low in
// the next round too.
void StartLowSafetyPlan(bool& Done, const F& f)
{
    SetSafePlayTarget(f, false);
    Done = true;
    ChosenCardIdx = LowestOfCurSuit();
    SafePlayPlan.CardA = 'L';
    SafePlayPlan.Rounds = 2;
    SafePlayPlan.CardB = 'L';
}

// CurSeat's third trump the nine, or partner's second trump the nine with
// CurSeat's third the eight.
bool TrumpNineOrEightSpots(const F& f)
{
    const i32 t = f.Trump;
    return OwnRank(t, 3) == kNine || (RankOf(f.Partner, t, 2) == kNine && OwnRank(t, 3) == kEight);
}

// CurSeat holds cards in exactly two suits.
bool HoldsTwoSuits()
{
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b);
}

// The dealt hand's trumps are the king or ace, then the ten, the eight and
// the seven.
bool DealtTrumpsHighTenEightSeven(const F& f)
{
    const i32 t = f.Trump;
    return IsAceOrKing(DealtRankOf(t, 1)) && DealtRankOf(t, 2) == kTen && DealtRankOf(t, 3) == kEight &&
           DealtRankOf(t, 4) == kSeven;
}

// ---- The rules, in order ----

// At a slam (or five of a major) with the trumps not all seen: a side suit
// partner runs once trumps are drawn, CurSeat void in it, calls for the
// top trump first.
bool SlamTopTrumpBeforePartnersSuit(bool& Done, F& f)
{
    const WideChar lv = Auction.Contract.Level, st = Auction.Contract.Strain;
    if (!SuitContract || !(lv == '6' || lv == '7' || (lv == '5' && (st == 'h' || st == 's')))) return false;
    const i32 t = f.Trump;
    const bool trumpsFit = OwnRank(t, 1) >= kJack && RankOf(f.Partner, t, 1) >= kJack && HoldsAtLeast(f.Partner, t, 2);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        f.LoopSuit = s;
        if (s == t || !trumpsFit) continue;
        if (!f.AllTrumpsKnown && IsTrumpSideLongSuit() && IsCurSuitSideLong() && SideHoldsAllTopFive() &&
            !HoldsAtLeast(CurSeat, s, 1) && !PlayedAtLeast(s, 4) && HoldsAtLeast(f.Partner, s, 1) &&
            HoldsAtLeast(CurSeat, t, 1)) {
            ChosenSuit = t;
            CurSuit = t;
            ChooseTopCd(Done);
            PlanSuits[0] = t;
            f.SkipClosing = true;
            return true;
        }
        Restore(f);
    }
    return false;
}

// Suit contract: K/A-J opposite K/A-9 in a 5-4, 6-3 or 4-4 fit: lead low.
bool LowTowardKingJack(bool& Done, F& f)
{
    if (!SuitContract) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlanFree() || !IsAceOrKing(RankOf(f.Partner, s, 1)) || RankOf(f.Partner, s, 2) != kJack) continue;
        if (!IsAceOrKing(OwnRank(s, 1)) || OwnRank(s, 2) != kNine) continue;
        if (!((HisExactly(f, s, 5) && OwnHoldsExactly(s, 4)) || (HisExactly(f, s, 6) && OwnHoldsExactly(s, 3)) ||
              (HisExactly(f, s, 4) && OwnHoldsExactly(s, 4))))
            continue;
        f.LoopSuit = s;
        StartLowSafetyPlan(Done, f);
        return true;
    }
    return false;
}

// X1: the trumps seen, a fresh long suit of partner's that partner could
// run, partner without trumps but with a master in a suit CurSeat is out of.
bool PartnerRunsSuitWithOutsideMaster(const F& f, i32 s)
{
    if (!f.AllTrumpsKnown || !NothingPlayed(s) || DealtRankOf(s, 4) == 0 || !HoldsAtLeast(f.Partner, s, 5)) return false;
    if (IsSuit(f.Trump) && HoldsAtLeast(f.Partner, f.Trump, 1)) return false;
    if (SideSuitLenOf(s) < 9 || PartnerLacksMasterOutside(s, true)) return false;
    return IsSuit(ChosenSuit) && !HoldsAtLeast(CurSeat, ChosenSuit, 1);
}

// X2: fresh trumps below the slam with partner long, the queen out, and
// partner holding no master outside.
bool FreshTrumpsQueenOut(const F& f, i32 s)
{
    const i32 t = f.Trump;
    if (!IsTrump(f, s) || !NothingPlayed(s) || DealtRankOf(s, 4) == 0 || !HoldsAtLeast(f.Partner, s, 5)) return false;
    if (RankAccountedForInSuit(t, kQueen) || RankOf(f.Partner, t, 2) < kJack || !IsAceOrKing(OwnRank(t, 1)) || !HoldsAtLeast(CurSeat, t, 2))
        return false;
    return PartnerTrumpCount() > BidSeatTrumpLen() && PartnerLacksMasterOutside(s, false) && BelowSixLevel();
}

// Partner's K/A-J-9 opposite CurSeat's king or ace: lead low in a 5-4 or 6-3
// fit (in notrump 6-3 only with partner's master outside), else in a 4-4.
bool LowTowardKingJackNine(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlanFree() || !IsAceOrKing(RankOf(f.Partner, s, 1)) || RankOf(f.Partner, s, 2) != kJack || RankOf(f.Partner, s, 3) != kNine) continue;
        if (!IsAceOrKing(OwnRank(s, 1))) continue;
        const bool fiveFour = HisExactly(f, s, 5) && OwnHoldsExactly(s, 4);
        const bool sixThree = HisExactly(f, s, 6) && OwnHoldsExactly(s, 3);
        const bool first = fiveFour || (sixThree && SuitContract) || (sixThree && Notrump() && !PartnerLacksMasterOutside(s, false));
        bool fires = first && !PartnerRunsSuitWithOutsideMaster(f, s) && !FreshTrumpsQueenOut(f, s);
        if (!fires) fires = HisExactly(f, s, 4) && OwnHoldsExactly(s, 4);
        if (!fires) continue;
        f.LoopSuit = s;
        StartLowSafetyPlan(Done, f);
        return true;
    }
    return false;
}

// CurSeat's jack doubleton or longer opposite partner's A-T-9-x: lead the
// jack for a finesse.
bool JackTowardAceTenNine(bool& Done, F& f)
{
    if (!(Notrump() || f.AllTrumpsKnown || NotGame())) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlanFree() || !NoHighCardPlayed(s)) continue;
        if (RankOf(f.Partner, s, 1) != kAce || RankOf(f.Partner, s, 2) != kTen || RankOf(f.Partner, s, 3) != kNine || !HisExactly(f, s, 4)) continue;
        if (OwnRank(s, 1) != kJack || !HoldsAtLeast(CurSeat, s, 2)) continue;
        Done = true;
        ChosenCardIdx = 1;
        FinesseSuit = s;
        CurSuit = s;
        return true;
    }
    return false;
}

// The other suit of a two-suited CurSeat whose top card is the master while
// it is not in this one, with its top and third cards equivalent: the
// finesse is better left for a cash there.
bool OtherSuitCashesInstead(const F& f)
{
    i32 a = 0, b = 0;
    if (!f.AllTrumpsKnown || !FindTwoSuitsHeld(a, b)) return false;
    auto cashes = [](i32 lost, i32 good) {
        return !HasMasterIn(lost) && HasMasterIn(good) && AreRanksEquivalentIn(OwnRank(good, 1), OwnRank(good, 3), good);
    };
    return cashes(a, b) || cashes(b, a);
}

// The suit led last is still live while partner can ruff it: leave the
// finesse elsewhere for now.
bool PrevSuitStillLive(const F& f, i32 s)
{
    const i32 p = f.PrevSuit;
    if (!IsSuit(p) || s == p || IsTrump(f, p) || HoldsAtLeast(f.Partner, p, 1)) return false;
    return IsSuit(f.Trump) && HoldsAtLeast(f.Partner, f.Trump, 1) && !PlayedAtLeast(p, 5) && !OppOutOfSuitOf(p);
}

// Suit contract: a king over partner's ten or nine (or the reverse) with the
// ten or nine third: lead the top card for a finesse.
bool KingFinesseWithTenNine(bool& Done, F& f)
{
    if (!SuitContract || !(f.AllTrumpsKnown || NotGame())) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlanFree() || !NoHighCardPlayed(s)) continue;
        const bool h1 = OwnRank(s, 1) == kKing && TenOrNine(RankOf(f.Partner, s, 1)) && TenOrNine(OwnRank(s, 3));
        const bool h2 = RankOf(f.Partner, s, 1) == kKing && TenOrNine(OwnRank(s, 1)) && TenOrNine(RankOf(f.Partner, s, 3));
        if (!h1 && !h2) continue;
        if (OtherSuitCashesInstead(f) || PrevSuitStillLive(f, s)) continue;
        if (!(SafePlayPlan.Suit != 0 || s == f.PrevSuit || PlayedAtLeast(s, 1) || HasMasterIn(s) || PartnerHoldsMasterIn(s)))
            continue;
        Done = true;
        ChosenCardIdx = 1;
        FinesseSuit = s;
        CurSuit = s;
        return true;
    }
    return false;
}

// King doubleton opposite partner's A-x-x-x-8, the queen out: lead the low
// card toward the ace while partner keeps an entry elsewhere.
bool LowFromKingDoubleton(bool& Done, F& f)
{
    if (!(Notrump() || f.AllTrumpsKnown) || SafePlayPlan.Suit != 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NothingPlayed(s) || !OwnHoldsExactly(s, 2) || OwnRank(s, 1) != kKing || RankOf(f.Partner, s, 1) != kAce ||
            RankOf(f.Partner, s, 5) != kEight || CombinedSuitLen() != 8 || !RankStillOutIn(s, kQueen)) {
            Restore(f);
            continue;
        }
        ChosenCardIdx = 2;
        ChosenSuit = s;
        if (FindPartnerEntry(true)) {
            Done = true;
            FinesseSuit = s;
            return true;
        }
        // No entry: the next suit, CurSuit left on this one.
    }
    return false;
}

// Nine trumps missing the jack with the ten seen and the spot cards to
// pick it up: low toward partner's sure top trump.
bool LowTrumpTowardPartnersWinner(bool& Done, F& f)
{
    if (!SuitContract || CurSuit != f.Trump || !IsTrumpSideLongSuit() || SafePlayPlan.Suit != 0) return false;
    if (SideTrumpLen != 9 || !RankStillOutIn(f.Trump, kJack) || !RankAccountedFor(kTen) || !TrumpNineOrEightSpots(f)) return false;
    SetSafePlayTarget(f, true);
    if (PartnerTopIsWinner(false) && HoldsAtLeast(CurSeat, f.Trump, 1)) {
        Done = true;
        ChosenCardIdx = LowestBy(f.Trump, BidLetter != DummyLetter ? BidSeatCurSuitLen() : CountedSuitLen(true));
        SafePlayPlan.CardA = 'L';
        SafePlayPlan.Rounds = 2;
        SafePlayPlan.CardB = 'L';
        return true;
    }
    return Restore(f);
}

// The Advanced-level doubleton plan in the side's long suit. Its suit test
// admits suit contracts only while the rule is asked only in notrump, so
// as the rule stands it never fires; the two gates are kept as they are,
// for the plan it would record is read by dummy's third-hand rules, and
// opening the gate would change suit-contract play the rest of the chain
// was tuned without.
bool FindSideLongDoubletonPlan(const F& f)
{
    if (!SuitContract) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(f, s) && ContractLevel() >= 6) continue;
        CursorScope keep(CurSuit);
        CurSuit = s;
        if (!IsCurSuitSideLong() || OwnRank(s, 1) < kQueen || OwnRank(s, 3) != 0) continue;
        if (RankAccountedFor(kJack) && RankAccountedFor(kTen)) continue;
        if (!(OwnRank(s, 2) == kNine || (OwnRank(s, 2) == kTen && RankOf(f.Partner, s, 5) == kNine))) continue;
        SetPlan(CurSeat, s, 'L', 2, SafePlayPlan.CardB);
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

bool DoubletonPlanThroughPartnersEntry(bool& Done, F& f)
{
    if (!AdvancedLevel() || !Notrump() || !BelowSixLevel() || !FindSideLongDoubletonPlan(f)) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (e == SafePlayPlan.Suit) return false;
    const bool keepForLater = CardsPlayedByCurSeat() < 5 && SideSuitLenOf(e) <= 7 && !PlayedAtLeast(e, 2) &&
                              PlayedRankOf(e, 1) < kQueen && OwnRank(e, 1) < kQueen && HisExactly(f, e, 1);
    if (keepForLater) return false;
    CurSuit = e;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// Dummy's Q-x (or better) under declarer's Q-T or Q-9 in an eight-card fit:
// lead the top card.
bool DummyTopUnderDeclarersQueen(bool& Done, F& f)
{
    if (!(Notrump() || f.AllTrumpsKnown)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!PlanFree() || !NoHighCardPlayed(s) || OwnRank(s, 1) < kQueen || OwnRank(s, 2) >= kTen || f.IsDecl) continue;
        if (RankOf(f.Partner, s, 2) < kQueen || !TenOrNine(RankOf(f.Partner, s, 3))) continue;
        CurSuit = s;
        if (CombinedSuitLen() == 8) {
            Done = true;
            ChosenCardIdx = 1;
            PlanSuits[0] = s;
            return true;
        }
        Restore(f);
    }
    return false;
}

// Nine trumps headed by a short ace, the king and ten out: cash the ace
// while a shared side suit lacks its master.
bool CashShortTrumpAce(bool& Done, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || CardsPlayedByCurSeat() >= 3 || SideTrumpLen != 9) return false;
    if (DealtRankOf(t, 1) != kAce || DealtRankOf(t, 4) != 0 || DealtRankOf(t, 2) >= kTen) return false;
    if (!RankStillOutIn(t, kKing) || !RankStillOutIn(t, kTen) || PlayedRankOf(t, 1) != 0 || !FindSharedSuitNoMaster()) return false;
    CurSuit = t;
    CursorScope keepSaved(SavedSeat);
    SavedSeat = CurSeat;  // the top-card picker takes its seat from here
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// CurSeat's ace opposite partner's jack second, the king out, nine to
// eleven together: cross to partner's entry first to lead toward the jack.
bool CrossToPartnerForJack(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        f.LoopSuit = s;
        const i32 len = CombinedSuitLen();
        if (!GateOne(f, s) || !RankStillOutIn(s, kKing) || !NoHighCardPlayed(s) || len < 9 || len > 11 || OwnRank(s, 1) != kAce ||
            !HoldsAtLeast(CurSeat, s, 2) || RankOf(f.Partner, s, 2) != kJack || (SuitContract && !BelowSixLevel())) {
            Restore(f);
            continue;
        }
        if (!FindPartnerEntry(false) || ChosenSuit == SuitMemo) {
            Restore(f);
            continue;
        }
        CurSuit = ChosenSuit;
        if (ChooseLowOrTopCd() != 0) Done = true;
        SafePlayPlan.Seat = CurSeat;
        SafePlayPlan.Suit = s;
        SafePlayPlan.CardA = 'H';
        SafePlayPlan.Rounds = 2;
        return true;
    }
    return false;
}

// The common ground of the jack-second rule's first, second and fifth
// cases: the king out, nothing from the ten up played, eight to eleven
// together, partner's ace with a second card, CurSeat's jack second.
bool JackSecondUnderAce(const F& f, i32 s)
{
    const i32 len = CombinedSuitLen();
    return RankStillOutIn(s, kKing) && NoHighCardPlayed(s) && len >= 8 && len <= 11 && RankOf(f.Partner, s, 1) == kAce &&
           HoldsAtLeast(f.Partner, s, 2) && OwnRank(s, 2) == kJack;
}

// The top of CurSeat's sequence in CurSuit.
void LeadTopOfSequence(bool& Done)
{
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
    ChooseTopOfSequence();
}

bool TrumpJackSecondSingletonKing(bool& Done, F& f, i32 s)
{
    if (!IsTrump(f, s) || !JackSecondUnderAce(f, s) || !FindSingletonKingAfterLhoBid()) return false;
    ChooseTopCd(Done);
    ChooseTopOfSequence();
    return true;
}

bool TrumpJackSecondRuffingJack(bool& Done, F& f, i32 s)
{
    if (!IsTrump(f, s) || !JackSecondUnderAce(f, s) || !FindJackSuitForPartnerRuff()) return false;
    ChooseTopCd(Done);
    ChooseTopOfSequence();
    return true;
}

bool FourCardJackSecondAfterHighLead(bool& Done, F& f, i32 s)
{
    if (OpeningLd.Rank < kJack || !RankStillOutIn(s, kKing) || !NothingPlayed(s) || CombinedSuitLen() != 8) return false;
    if (RankOf(f.Partner, s, 1) != kAce || OwnRank(s, 2) != kJack || !(Notrump() || (s != f.Trump && f.AllTrumpsKnown))) return false;
    if (DealtRankOf(s, 4) == 0 || DealtRankOf(s, 5) != 0 || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool TrumpJackSecondOppositeAceDoubleton(bool& Done, F& f, i32 s)
{
    if (!IsTrump(f, s) || !RankStillOutIn(s, kKing) || PlayedRankOf(s, 1) >= kEight || PlayedAtLeast(s, 2)) return false;
    if (CombinedSuitLen() != 8 || !HisExactly(f, s, 2) || RankOf(f.Partner, s, 1) != kAce || RankOf(f.Partner, s, 2) >= kEight) return false;
    if (OwnRank(s, 2) != kJack || OwnRank(s, 3) >= kEight || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool JackSecondTopOfSequence(bool& Done, F& f, i32 s)
{
    if (!SuitContract || !JackSecondUnderAce(f, s)) return false;
    bool fits = false;
    if (IsTrump(f, s))
        fits = !FindSingletonKingAfterLhoBid() &&
               (SideTrumpLen < 9 || PlayedAtLeast(s, 1) || IsGameReached() || !HoldsTwoSuits());
    else
        fits = f.AllTrumpsKnown;
    if (!fits) return false;
    LeadTopOfSequence(Done);
    // CurCardIdx is the cursor the play loop last left, as the plan's own
    // test reads it.
    if (f.AllTrumpsKnown && OwnRank(s, 1) == kQueen && RankOf(f.Partner, s, 1) == kAce && CurCardIdx > 1) {
        FinesseSuit = s;
        PlanSuits[0] = s;
    }
    return true;
}

// CurSeat's jack second under partner's ace, the king out: five ways of
// starting the suit, tried in order for each suit.
bool JackSecondUnderPartnersAce(bool& Done, F& f)
{
    using Sub = bool (*)(bool&, F&, i32);
    static constexpr Sub subs[] = {TrumpJackSecondSingletonKing, TrumpJackSecondRuffingJack,
                                   FourCardJackSecondAfterHighLead, TrumpJackSecondOppositeAceDoubleton,
                                   JackSecondTopOfSequence};
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        for (Sub sub : subs)
            if (sub(Done, f, s)) return true;
        Restore(f);
    }
    return false;
}

// A long Q-T-9 suit of CurSeat's, the ace and jack out: lead the queen.
bool QueenFromLongQueenTenNine(bool& Done, F& f)
{
    if (Prefs.Basic || !(Notrump() || f.AllTrumpsKnown || BelowSixLevel()) || SafePlayPlan.Suit != 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!RankStillOutIn(s, kAce) || !RankStillOutIn(s, kJack) || OwnRank(s, 2) != kQueen || OwnRank(s, 3) != kTen || OwnRank(s, 4) != kNine ||
            !HoldsAtLeast(CurSeat, s, 6) || CombinedSuitLen() < 8)
            continue;
        Done = true;
        ChosenCardIdx = 1;
        PlanSuits[0] = s;
        return true;
    }
    return Restore(f);
}

// CurSeat's queen opposite partner's A-T or better, ten cards or more, the
// king out: cross to partner (a ruff or an entry) to lead toward the queen.
bool CrossToPartnerForQueen(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!GateOne(f, s) || !RankStillOutIn(s, kKing) || !NoHighCardPlayed(s) || CombinedSuitLen() < 10 ||
            RankOf(f.Partner, s, 1) != kAce || RankOf(f.Partner, s, 2) < kTen || OwnRank(s, 1) != kQueen) {
            Restore(f);
            continue;
        }
        bool found = false;
        if (SuitContract && FindSideSuitPartnerVoid() && DealtRankOf(ChosenSuit, 1) == kAce) {
            const i32 low = LowestBy(ChosenSuit, f.IsDecl ? BidSeatChosenSuitLen() : DummyChosenSuitLen());
            found = OwnRank(ChosenSuit, low) < kJack;
        }
        if (!found) found = FindPartnerEntry(false);
        if (!found) {
            Restore(f);
            continue;
        }
        CurSuit = ChosenSuit;
        if (ChooseLowestCard(true) != 0) Done = true;
        SetPlan(CurSeat, s, 'L', 2, 'L');
        return true;
    }
    return false;
}

// Partner's long suit headed by x-x-Q-T, the jack out, CurSeat's doubleton
// and partner without another entry: lead low and plan the high cards.
bool LowDoubletonTowardPartnersQueenTen(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = ChosenSuit = s;
        if (!GateTwo(f, s) || !RankStillOutIn(s, kJack) || !NoHighCardPlayed(s) || !IsCurSuitSideLong() ||
            RankOf(f.Partner, s, 3) != kQueen || RankOf(f.Partner, s, 4) != kTen || !HoldsAtLeast(f.Partner, s, 5) || !OwnHoldsExactly(s, 2) ||
            FindPartnerEntry(true) || ChooseLowestCard(true) == 0) {
            Restore(f);
            continue;
        }
        Done = true;
        SetPlan(CurSeat, s, 'H', 4, 'H');
        return true;
    }
    return false;
}

// A-Q in one hand of a fresh 4-4 fit, the king, jack and ten out: the low
// card toward the A-Q, or the top card when partner has them, for one round.
bool OneRoundTowardAceQueen(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = ChosenSuit = s;
        const bool aq = (RankOf(f.Partner, s, 1) == kAce && RankOf(f.Partner, s, 2) == kQueen) || (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen);
        if (!GateThree(f, s) || !RankStillOutIn(s, kJack) || !RankStillOutIn(s, kKing) || !RankStillOutIn(s, kTen) || !NothingPlayed(s) ||
            !aq || CombinedSuitLen() != 8 || !HoldsAtLeast(CurSeat, s, 4) || !HoldsAtLeast(f.Partner, s, 4)) {
            Restore(f);
            continue;
        }
        Done = true;
        if (RankOf(f.Partner, s, 1) != kAce) {
            if (ChooseLowestCard(true) != 0) SafePlayPlan.Seat = f.Partner;
        } else {
            ChooseTopCd(Done);
            SafePlayPlan.Seat = CurSeat;
        }
        SafePlayPlan.Suit = s;
        SafePlayPlan.CardA = 'L';
        SafePlayPlan.Rounds = 1;
        SafePlayPlan.CardB = 'L';
        return true;
    }
    return false;
}

// K/A-T-8-7 of trumps opposite partner's honour and a low one: lead the ten
// first and plan the low card after.
bool TrumpTenFromTenEightSeven(bool& Done, F& f)
{
    const i32 t = f.Trump;
    if (!AdvancedLevel() || !SuitContract || SideTrumpLen < 8 || SideTrumpLen > 10) return false;
    if (!DealtTrumpsHighTenEightSeven(f) || !IsAceOrKing(RankOf(f.Partner, t, 1)) || !HoldsAtLeast(f.Partner, t, 2)) return false;
    if (RankOf(f.Partner, t, 2) >= kSix || PlayedRankOf(t, 1) != 0 || !HoldsAtLeast(CurSeat, t, 2)) return false;
    SetSafePlayTarget(f, true);
    Done = true;
    ChosenCardIdx = 2;
    SafePlayPlan.CardA = 'L';
    SafePlayPlan.Rounds = 1;
    SafePlayPlan.CardB = 'L';
    return true;
}

// At five or six with ten solid trumps drawn: the top card of a side suit
// partner will ruff, the plan on the ace suit of the long fit.
bool RuffingPlanBesideLongFit(bool& Done, F& f)
{
    const i32 t = f.Trump;
    const i32 lv = ContractLevel();
    if (!SuitContract || !f.AllTrumpsKnown || lv < 5 || lv > 6 || SideTrumpLen < 10 || !SolidTrumps) return false;
    if (!HoldsAtLeast(CurSeat, t, 1) || !HoldsAtLeast(f.Partner, t, 1)) return false;
    if (SafePlayPlan.Suit != 0 || SafePlayPlan.Seat != 0) return false;
    if (!FindVoidSideSuit() || !FindAceSuitForLongFit() || !PlanRuffSuitForPartner()) return false;
    if (!HoldsAtLeast(CurSeat, PlanSuits[0], 1)) return false;
    SafePlayPlan.Suit = ChosenSuit;
    SafePlayPlan.Seat = CurSeat;
    ChosenCardIdx = 1;
    Done = true;
    ChosenSuit = PlanSuits[0];
    f.SkipClosing = true;
    return true;
}

// A fresh 4-4 fit under partner's A-9, the queen and ten out, the king and
// nine with the side: lead the top card, low in the next round.
bool TopCardTowardAceNine(bool& Done, F& f)
{
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = ChosenSuit = s;
        if (!GateTwo(f, s) || !RankStillOutIn(s, kQueen) || !RankStillOutIn(s, kTen) || !RankAccountedFor(kKing) ||
            !RankAccountedFor(kNine) || !NothingPlayed(s) || RankOf(f.Partner, s, 1) != kAce || RankOf(f.Partner, s, 2) != kNine ||
            CombinedSuitLen() != 8 || !HoldsAtLeast(CurSeat, s, 4) || !HoldsAtLeast(f.Partner, s, 4) ||
            TwoSuitsWithJackNoQueen()) {
            Restore(f);
            continue;
        }
        ChooseTopCd(Done);
        SetPlan(CurSeat, s, 'L', 2, 'L');
        return true;
    }
    return false;
}

// Eight trumps, the dealt x-K-8 five long, partner's ten left: after the
// king, ace and queen have fallen, the lowest trump.
bool LowTrumpAfterKingQueenFell(bool& Done, F& f)
{
    const i32 t = f.Trump;
    if (!AdvancedLevel() || !SuitContract || SideTrumpLen != 8) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 3) != kEight || DealtRankOf(t, 5) == 0 || RankOf(f.Partner, t, 1) != kTen) return false;
    if (!IsAceOrKing(PlayedRankOf(t, 1)) || PlayedRankOf(t, 2) != kQueen || !PlayedExactly(t, 4)) return false;
    if (!HoldsAtLeast(CurSeat, t, 1)) return false;
    SetSafePlayTarget(f, true);
    Done = true;
    ChosenCardIdx = LowestTrump(f);
    return true;
}

// Eight trumps, the left-hand opponent out after seven have gone: cross to
// partner's entry.
bool CrossAfterLhoShowsOutOfTrumps(bool& Done, F& f)
{
    const i32 t = f.Trump;
    if (f.AllTrumpsKnown || !AdvancedLevel() || !SuitContract || SideTrumpLen != 8) return false;
    if (DealtRankOf(t, 2) != kKing || OwnRank(t, 2) != kEight || !IsAceOrKing(OwnRank(t, 1))) return false;
    if (DealtRankOf(t, 3) != kEight || DealtRankOf(t, 5) == 0 || !HoldsAtLeast(f.Partner, t, 1)) return false;
    if (PlayedRankOf(t, 4) != kTen || !PlayedExactly(t, 7) || !LhoOutOfTrumps() || !FindPartnerEntry(false)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The second step of the K/A-T-8-7 trump plan: partner is down to its
// single honour, so the lowest trump goes toward it.
bool FinishTrumpTenPlan(bool& Done, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || !HoldsAtLeast(CurSeat, t, 1)) return false;
    if (SafePlayPlan.Suit != t || SafePlayPlan.Seat != CurSeat || SafePlayPlan.CardA != 'L' || SafePlayPlan.CardB != 'L')
        return false;
    if (!DealtTrumpsHighTenEightSeven(f) || !HisExactly(f, t, 1) || !IsAceOrKing(RankOf(f.Partner, t, 1))) return false;
    Done = true;
    ChosenCardIdx = LowestTrump(f);
    CurSuit = t;
    PlanSuits[0] = t;
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    SlamTopTrumpBeforePartnersSuit,   LowTowardKingJack,
    LowTowardKingJackNine,            JackTowardAceTenNine,
    KingFinesseWithTenNine,           LowFromKingDoubleton,
    LowTrumpTowardPartnersWinner,     DoubletonPlanThroughPartnersEntry,
    DummyTopUnderDeclarersQueen,      CashShortTrumpAce,
    CrossToPartnerForJack,            JackSecondUnderPartnersAce,
    QueenFromLongQueenTenNine,        CrossToPartnerForQueen,
    LowDoubletonTowardPartnersQueenTen, OneRoundTowardAceQueen,
    TrumpTenFromTenEightSeven,        RuffingPlanBesideLongFit,
    TopCardTowardAceNine,             LowTrumpAfterKingQueenFell,
    CrossAfterLhoShowsOutOfTrumps,    FinishTrumpTenPlan,
};

} // namespace

void SafePlayRules(bool& Done)
{
    if (Done || !IsSeat(CurSeat)) return;
    F f;
    f.PrevSuit = LeadCard.Suit;
    f.Partner = PartnerOf(CurSeat);
    f.AllTrumpsKnown = TrumpsAllAccounted();
    f.Trump = DealState.TrumpSuit;
    f.IsDecl = IsDeclarer();
    for (Rule rule : kRules) {
        rule(Done, f);
        if (Done) break;
    }
    if (Done && !f.SkipClosing) ChosenSuit = CurSuit;
}

} // namespace kestrix
