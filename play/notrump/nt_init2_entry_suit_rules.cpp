// The honour-suit branch of the declaring side's first notrump lead cascade
// when no suit is left all the side's own: a last safe finesse or a long fit
// to plan, then partner's entry suit (CashSuit) and whether to cash its top,
// unblock, finesse toward partner or lead low to partner. A rule that acts
// ends the main block; the last one always does.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/notrump/find_partner_run_makes_contract.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_branch_a_terms.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/partner_queen_third_long_suit.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/find_dealt_honour_doubleton_suit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace init2;

// The opponents hold exactly n cards of s.
bool OppsHoldExactly(i32 s, i32 n) { return IsSuit(s) && PlayedCountOf(s) + SideSuitLenOf(s) == 13 - n; }
// CurSuit and ChosenSuit are both still partner's entry suit.
bool StillCashSuit(const F& f) { return CurSuit == f.CashSuit && ChosenSuit == f.CashSuit; }

// CurSeat's own long suit of five or more that partner is void in, one card
// of the last trick's suit out and masters in three suits: low in the last
// trick's suit.
bool LowWithOneCardOut(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit;
    if (LongestSuitLen() < 5 || PartHolds(f, h) || !OwnHolds(h) || !OppsHoldExactly(CurSuit, 1)) return false;
    if (OppsDefeatWith(1, false) || CountSideMasterSuits(true) != 3 || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// Early, seven of the last trick's suit gone, CurSeat's honour spent and
// partner's queen or better over the nine guarding it, the right-hand
// opponent out of it: CurSeat's card there, to unblock.
bool UnblockLastLedSuit(bool& Done, F& f)
{
    const i32 l = f.LastLedSuit;
    if (Level() >= '6' || f.Played >= 5 || !IsSuit(l)) return false;
    if (!FindThreeThreeSuitWithWinner(false) || ChosenSuit == l || !PlayedExactly(l, 7)) return false;
    if (Dealt(l, 1) < kQueen || Dealt(l, 2) == 0 || Dealt(l, 2) >= kQueen || Own(l, 1) >= kQueen) return false;
    if (Part(f, l, 1) < kQueen || Part(f, l, 2) < kNine || !SideDealtTopHonours(l, false)) return false;
    if (FindSuitToCash(l) != 0 || HoldsAtLeast(LetterToSeat(RhoLetter()), l, 1)) return false;
    return LeadTopOf(l, Done);
}

// A dealt honour doubleton of the side's top honours with a way to
// partner's winners elsewhere: its top card.
bool HonourDoubletonTop(bool& Done, F&)
{
    if (!FindDealtHonourDoubletonSuit()) return false;
    return LeadTopCd(Done);
}

// Early, a long fit of nine or more with the side's top honours: planned,
// and the later lead rules carry it.
bool PlanNineCardFit(bool& Done, F& f)
{
    const i32 lf = LongFitSuit;
    if (f.Played >= 3 || lf <= 0 || !SideDealtTopHonours(lf, false) || CombinedSuitLenOf(lf) < 9) return false;
    PlanSuits[0] = lf;
    LaterLeadRules(Done);
    return true;
}

// Early, an untouched marked suit with the jack out and partner's nine
// fifth: low from CurSeat's short holding, the finesse planned.
bool FinesseTowardNineFifth(bool& Done, F& f)
{
    if (f.Played >= 3 || !FindMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 c = ChosenSuit;
    if (!NothingPlayedInSuit(c) || OwnHolds(c, 3) || Part(f, c, 5) != kNine || !ChooseLowestCd()) return false;
    PlanSuits[0] = c;
    Done = true;
    FinesseSuit = c;
    return true;
}

// Late at the Advanced level, no winner noted and CurSeat out of the last
// trick's suit, the rest of the tricks make the contract: dummy's long suit
// toward partner's two suits, its top card as the finesse.
bool LateFinesseThroughDummysSuit(bool& Done, F& f)
{
    if (!AdvancedLevel() || f.Played <= 8 || TrickMargin <= 0 || Level() >= '6') return false;
    if (PrevWinnerMemo.Suit != 0 || WinnerMemo.Suit != 0 || OwnHolds(f.LastLedSuit)) return false;
    if (FindSuitToCash(f.LastLedSuit) != 0 || !PartnerHoldsTwoSuits(f.SuitA, f.SuitB)) return false;
    if (!OwnHolds(f.SuitA) || !OwnHolds(f.SuitB) || !MakesContractWith(13 - f.Played)) return false;
    if (!FindDummyLongSuitToPartner() || !OwnHolds(ChosenSuit)) return false;
    Done = true;
    ChosenCardIdx = 1;
    FinesseSuit = ChosenSuit;
    return true;
}

// Partner's entry suit (ChosenSuit); with none, the main block ends here.
bool NoEntryToPartner(bool&, F&) { return !FindPartnerEntry(false); }

// Early in a part score, the entry suit is a short fit: no card here.
bool ShortEntryFitEarly(bool&, F& f) { return f.Played < 3 && CombinedChosenSuitLen() < 6 && Level() < '3'; }

// Dummy early at three notrump, out to one card of the last trick's suit,
// with partner's bare K-J over the opening lead and nothing to cash: the
// closing rules decide.
bool LeaveToClosingRules(bool&, F& f)
{
    if (f.Played >= 3 || CombinedSuitLen() < 7 || !OwnExactly(f.LastLedSuit, 1) || f.IsDecl) return false;
    if (FindSuitToCash(0) != 0 || !SideDealtTopHonours(CurSuit, false) || TopCardScore >= 9) return false;
    return PartnerKJInOpeningLdSuit() && Level() == '3';
}

// The entry suit becomes CurSuit and CashSuit; no card yet.
bool TakeEntrySuit(bool&, F& f)
{
    CurSuit = ChosenSuit;
    f.CashSuit = CurSuit;
    return false;
}

// CurSeat's short honour in the last trick's suit under partner's higher
// honour over four or more: the top card to unblock, CurSeat's jack or
// better second marking the suit as its lead plan.
bool UnblockUnderPartnersHonour(bool& Done, F& f)
{
    const i32 l = f.LastLedSuit;
    if (Own(l, 1) < kQueen || Part(f, l, 1) <= Own(l, 1) || Part(f, l, 2) == 0 || Part(f, l, 2) >= kTen) return false;
    if (!SideDealtTopHonours(l, false) || PartnerLacksMasterOutside(l, false)) return false;
    if (DealtLen(l) > 3 || !PartHolds(f, l, 4)) return false;
    LeadTopOf(l, Done);
    if (Own(l, 2) >= kJack) {
        LeadPlan.DeclSuit = l;
        LeadPlan.DeclSeat = CurSeat;
    }
    return true;
}

// The side's notrump long suit, partner longer with the winner and CurSeat's
// second card over partner's: the top card.
bool TopOverPartnersSecond(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (c != LongSuitNT || !PartnerTopIsWinner(false) || !PartnerLongerInSuit()) return false;
    if (Own(c, 2) <= Part(f, c, 2) || !IsCurSuitSideLong()) return false;
    return LeadTopCd(Done);
}

// CurSeat's king or ace doubleton beside partner's queen second of three or
// more: the top card.
bool HonourDoubletonOverPartnersQueen(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (Own(c, 1) < kKing || OwnHolds(c, 3) || Part(f, c, 2) != kQueen || !PartHolds(f, c, 3)) return false;
    return LeadTopCd(Done);
}

// Partner's long suit with the queen third: the top card, noted.
bool PartnersQueenThirdSuit(bool& Done, F&)
{
    if (!PartnerQueenThirdLongSuit()) return false;
    return LeadTopCd(Done);
}

// CurSeat's doubleton top just below partner's top (or two below with the
// card between accounted for) and partner longer: the top card.
bool TopBelowPartnersTop(bool& Done, F& f)
{
    const i32 c = CurSuit, p1 = Part(f, c, 1), o1 = Own(c, 1);
    if (!OwnHolds(c) || OwnHolds(c, 3)) return false;
    if (!(o1 == p1 - 1 || (o1 == p1 - 2 && RankAccountedFor(p1 - 1))) || !PartnerLongerInSuit()) return false;
    return LeadTopCd(Done);
}

// The same lengths, CurSeat's top just below partner's and partner's suit
// running to the contract: the top card.
bool TopBelowPartnersRunningTop(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!OwnHolds(c) || OwnHolds(c, 3) || Own(c, 1) != Part(f, c, 1) - 1 || !PartnerSameLenInSuit()) return false;
    if (!FindPartnerRunMakesContract()) return false;
    return LeadTopOf(c, Done);
}

// Partner's only suit with at most one card out, its length making the
// contract: the top card.
bool TopOfPartnersOnlySuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (PartnerOnlySuit() != c || !OwnHolds(c) || !IsSuit(c) || PlayedCountOf(c) + SideSuitLenOf(c) < 12) return false;
    if (!MakesContractWith(f.IsDecl ? CountedSuitLen(true) : BidSeatCurSuitLen())) return false;
    return LeadTopCd(Done);
}

// The side's notrump long suit, partner longer with the winner and CurSeat's
// ten or better doubleton: the top card.
bool TenDoubletonInLongSuit(bool& Done, F&)
{
    const i32 c = CurSuit;
    if (c != LongSuitNT || !PartnerTopIsWinner(false) || !PartnerLongerInSuit()) return false;
    if (OwnHolds(c, 3) || Own(c, 1) < kTen || !IsCurSuitSideLong()) return false;
    return LeadTopCd(Done);
}

// Dummy early in its long suit where partner's singleton wins: low toward
// partner's six-card suit with the jack fourth in which dummy has a
// singleton.
bool DummyLowToPartnersLongSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (f.IsDecl || f.Played >= 3 || c != DummyLongSuit() || !IsSuit(c) || PartHolds(f, c, 2)) return false;
    if (!PartnerTopIsWinner(false) || FindSuitToCash(c) != 0 || !FindSideSingleton()) return false;
    if (!PartHolds(f, ChosenSuit, 6) || Part(f, ChosenSuit, 4) != kJack || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// CurSeat's J-x or better doubleton beside partner's longer holding with
// the jack or better third and a low card: the top card to unblock.
bool UnblockDoubletonInEntrySuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!StillCashSuit(f) || Own(c, 1) < kJack || Part(f, c, 3) < kJack || !PartnerLongerInSuit()) return false;
    if (!OwnExactly(c, 2) || Own(c, 2) >= kJack || Part(f, c, PartnerSuitLen(false)) >= kJack) return false;
    return LeadTopCd(Done);
}

// Dummy down to two of its five-card long suit, partner void, ten gone and
// that suit the one to cash: its top card.
bool DummyCashesLongSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (!StillCashSuit(f) || f.IsDecl || d <= 0 || DealtLen(d) < 5 || !OwnExactly(d, 2) || PartHolds(f, d)) return false;
    if (PlayedCountOf(d) != 10 || FindSuitToCash(d) != CurSuit || OppsDefeatWith(1, false)) return false;
    return LeadTopOf(d, Done);
}

// Dummy's untouched five-card suit under partner's ace, a void both hands
// share and partner's queen third in the side's long suit: the top card of
// the finesse suit toward partner.
bool DummyTopOfFinesseSuit(bool& Done, F& f)
{
    const i32 d = DummyLongSuit();
    if (Level() >= '6' || !StillCashSuit(f) || f.IsDecl || d <= 0 || DealtLen(d) < 5) return false;
    if (Part(f, d, 1) != kAce || !NothingPlayedInSuit(d) || !FindVoidSideSuit() || PartHolds(f, ChosenSuit)) return false;
    const i32 s = LongestSideLongSuit(false);
    if (s <= 0 || !PartHolds(f, s, 4) || Part(f, s, 3) != kQueen || PlanSuits[0] != 0) return false;
    if (OppsDefeatWith(1, false) || !FindFinesseTowardPartner(false)) return false;
    return LeadTopOf(CurSuit, Done);
}

// Outside the side's notrump long suit with a loser to spare: the top card
// of the finesse suit toward partner, when that is the entry suit itself.
bool TopOfEntryFinesseSuit(bool& Done, F& f)
{
    if (CurSuit == LongSuitNT || Level() >= '6' || !StillCashSuit(f) || OppsDefeatWith(1, false)) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit != f.CashSuit) return false;
    return LeadTopOf(CurSuit, Done);
}

// Otherwise low in partner's entry suit; without a card there, CurSuit goes
// back to the last trick's suit and the main block ends.
bool LowToPartnersEntry(bool& Done, F& f)
{
    ChosenSuit = f.CashSuit;
    if (ChooseLowestCd()) Done = true;
    else CurSuit = f.LastLedSuit;
    return true;
}

constexpr Rule kRules[] = {
    LowWithOneCardOut,           UnblockLastLedSuit,         HonourDoubletonTop,
    PlanNineCardFit,             FinesseTowardNineFifth,     LateFinesseThroughDummysSuit,
    NoEntryToPartner,            ShortEntryFitEarly,         LeaveToClosingRules,
    TakeEntrySuit,               UnblockUnderPartnersHonour, TopOverPartnersSecond,
    HonourDoubletonOverPartnersQueen, PartnersQueenThirdSuit, TopBelowPartnersTop,
    TopBelowPartnersRunningTop,  TopOfPartnersOnlySuit,      TenDoubletonInLongSuit,
    DummyLowToPartnersLongSuit,  UnblockDoubletonInEntrySuit, DummyCashesLongSuit,
    DummyTopOfFinesseSuit,       TopOfEntryFinesseSuit,      LowToPartnersEntry,
};

} // namespace

void NTInit2EntrySuitRules(bool& Done, TNTInit2Frame& f)
{
    RunBranchRules(kRules, Done, f);
}

} // namespace kestrix
