// The defender's lead after the touching-honour group: a singleton switch
// while partner can ruff, the partner-ruff rules, partner's suit returned
// or led again, the queen of the long suit cashed, partner's discard after
// the leader's high-low, trump leads against the dummy's ruffs, and
// partner's suit after partner's honours held. Each rule is skipped once
// the lead is decided, except the long suit's queen, which may replace it.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_led_noted_suit_once.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// Partner can ruff the last trick's suit and discarded a middle card: the
// leader's singleton under the dummy's top, noted as the leader's suit.
void SingletonSwitchWhilePartnerRuffs(bool& Done, Facts& f)
{
    const i32 r = f.RuffLedSuit, n = f.PartnerNotedSuit;
    if (Done || f.Played != 2 || !IsSuit(r) || PartnerShowedOutOfTrumps() || DealtCountOf(f.Trump) < 3 ||
        !PartnerMiddleDiscardSuit() || !FindSideSingleton())
        return;
    const i32 c = ChosenSuit;
    if (c == r || c == f.Trump || HasMasterIn(c) || DealtRankOf(c, 1) < kJack ||
        RankOf(f.Dummy, c, 1) <= OwnRank(c, 1) || !IsSuit(n) || n == c || OwnSuitSlot() != 0 || !DecideHeldTop(Done))
        return;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
}

// Partner can ruff the last trick's suit: the partner-ruff rules, held back
// when partner's noted suit is one the dummy can neither follow nor ruff
// early on, unless the leader's side-suit lead was just ruffed.
void PartnerRuffRules(bool& Done, Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (Done || !IsSuit(f.RuffLedSuit) || f.Played <= 2 || PartnerShowedOutOfTrumps()) return;
    const bool heldBack = IsSuit(n) && OwnHoldsAtLeast(n, 1) && !HoldsAtLeast(f.Dummy, n, 1) && !DummyHasTrumps() &&
                          PlayedCountOf(n) <= 4;
    if (heldBack && !TrumpTrickAfterOwnOpeningLead()) return;
    PartnerRuffLeadRules(Done);
}

// Partner out of CurSuit early, the trumps untouched: partner's noted suit
// where the leader's top beats the dummy's singleton, CurSuit planned.
void ReturnPartnersSuitWhileVoid(bool& Done, Facts& f)
{
    if (Done || f.Played >= 5 || f.TrumpsAccounted || DealtCountOf(f.Trump) > 2 || !NothingPlayedInSuit(f.Trump) ||
        !PartnerOutOfCurSuit() || !FindSuitTopOverDummyNotMaster())
        return;
    const i32 c = ChosenSuit;
    if (c == f.Trump || c == CurSuit || !HoldsExactly(f.Dummy, c, 1) || c != f.PartnerNotedSuit ||
        !DecideHeldTop(Done))
        return;
    RecordDefenderPlan(f.EntryCurSuit, true);
}

// The low card of partner's noted suit, led by partner once, raised to the
// top in two cases.
void BackToSuitPartnerLedOnce(bool& Done, Facts& f)
{
    if (Done || !AdvancedLevel() || f.TrumpsAccounted || !PartnerLedNotedSuitOnce()) return;
    const i32 c = ChosenSuit;
    if (c == AvoidSuit || (DummyHasTrumps() && !HoldsAtLeast(f.Dummy, c, 1)) || !DecideLowestCard(Done)) return;
    // ChooseLowestCd has moved CurSuit onto the suit.
    const bool dummyShortHonour = HoldsAtLeast(f.Dummy, c, 1) && !HoldsAtLeast(f.Dummy, c, 3) &&
                                  RankOf(f.Dummy, c, 1) >= kQueen;
    if (BelowSixLevel() && c == OpeningLd.Suit && PartnerLedFirst() && f.Played == 1 && c != f.Avoided &&
        OpeningLd.Rank <= kFive && dummyShortHonour && LastTrick[4].Rank <= kFive &&
        CountedSuitLen(true) + CombinedSuitLen() + 4 >= 12 && HasMasterCard() && DealtCountOf(f.Trump) <= 3) {
        ChosenCardIdx = 1;
        return;
    }
    if (HasMasterCard() && !OppOutOfSuitOf(c) && !OppsOutOfSuit(true)) {
        ChosenCardIdx = 1;
        PlanSuits[1] = c;
    }
}

// The leader's queen of a long suit over the dummy's top two, the suit led
// nearly counted: cash it and plan the long suit. Tried even when decided.
void CashLongSuitQueen(bool& Done, Facts& f)
{
    const i32 s = CurSuit, l = f.LongSuit, r = LastTrick[3].Rank;
    if (f.Played != 1 || s == f.Trump || r < kSix || r > kJack || !HoldsAtLeast(f.Dummy, s, 2) || !HasMasterCard() ||
        DummyStartSuitLenOf(s) + 2 + OwnHeld(s) != 11 || !IsSuit(l) || l == s || l == f.Trump ||
        OwnRank(l, 1) <= RankOf(f.Dummy, l, 1) || OwnRank(l, 2) <= RankOf(f.Dummy, l, 2) ||
        !HoldsAtLeast(f.Dummy, l, 2) || OwnRank(l, 1) != kQueen)
        return;
    ChosenSuit = l;
    if (!DecideHeldTop(Done)) return;
    PlanSuits[1] = l;
    RecordDefenderPlan(l, false);
}

// The leader's high-low in CurSuit and partner's middle discard: the low
// card of the suit partner asked for.
void PartnersDiscardAfterHighLow(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || f.Played > 5 || s == f.Trump || !IsSuit(s) || SecondLeadLowerInSuit() != s ||
        !PartnerMiddleDiscardSuit())
        return;
    const i32 c = ChosenSuit;
    if ((!f.TrumpsAccounted && OppOutOfSuitOf(c)) || (!HoldsAtLeast(f.Dummy, c, 1) && DummyHasTrumps())) return;
    DecideLowestCard(Done);
}

// After a trump opening lead, a long strong suit the dummy is void in: a
// trump to cut its ruffs, or the master of the last trick's suit when the
// dummy holds all the trumps left. CurSuit ends on the suit led or back on
// the entry suit.
void TrumpAgainstDummysRuffs(bool& Done, Facts& f)
{
    const i32 t = f.Trump, e = f.EntryCurSuit;
    if (!Done && AdvancedLevel() && OpeningLd.Suit == t && OwnHoldsAtLeast(t, 1) && FindSuitCountedHandVoid()) {
        const i32 v = CurSuit;
        if (v != t && DealtCountOf(v) >= 4 && OwnHeld(v) > CountedLenRef(t) && OwnRank(v, 1) >= kKing &&
            OwnRank(v, 2) >= kJack) {
            CurSuit = t;
            if (13 - PlayedCountOf(t) - OwnHeld(t) == CountedLenRef(t) && HasMasterIn(e)) {
                ChosenSuit = e;
                if (DecideHeldTop(Done)) {
                    CurSuit = e;
                    return;
                }
            } else if (LowOrTopInCurSuit(Done)) {
                return;
            }
        }
    }
    CurSuit = e;
}

// Partner's trump opening lead against a doubled contract after a
// pre-empt, the dummy void in a side suit: another trump.
void TrumpOnInDoubledContract(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (!Done && AdvancedLevel() && f.Played < 5 && PartnerLedFirst() && OpeningLd.Suit == t &&
        OwnHoldsAtLeast(t, 1) && f.OppFirst.Level >= '3' && f.OppFirst.Level <= '7' &&
        Auction.Contract.By == 'D') {
        bool sideVoid = false;
        {
            CursorScope keep(CurSuit);
            sideVoid = FindSuitCountedHandVoid() && CurSuit != t;
        }
        if (sideVoid) {
            CurSuit = t;
            if (LowOrTopInCurSuit(Done)) return;
        }
    }
    CurSuit = f.EntryCurSuit;
}

// Partner's bid suit led and won by the side's honours, the leader down to
// one card of it: an unled ace over the dummy's singleton, else the last
// card of partner's suit for a ruff later.
void PartnersSuitAfterHonoursHeld(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    const auto side = [&](i32 seat) { return seat == f.Partner || seat == CurSeat; };
    if (Done || !IsSuit(o) || o != f.PartnerSuit || f.Played >= 6 || OwnRank(t, 1) <= RankOf(f.Dummy, t, 1) ||
        !OwnHoldsExactly(o, 1) || !side(PlayedCards[o][1].Seat) || !side(PlayedCards[o][2].Seat) ||
        PlayedRankOf(o, 2) < kKing || !HoldsAtLeast(f.Dummy, o, 1) || RankOf(f.Dummy, o, 1) >= kTen)
        return;
    if (f.Played <= 3 && FindUnledAceSuit() && ChosenSuit != t && ChosenSuit != OppFirstBidSuit() &&
        DummyHasTrumps() && CountedSingletonInChosen() && DecideHeldTop(Done))
        return;
    ChosenSuit = o;
    DecideHeldTop(Done);
}

} // namespace

void DefenderLeadRuffAndTrumpRules(DefenderLeadFacts& f, bool& Done)
{
    SingletonSwitchWhilePartnerRuffs(Done, f);
    PartnerRuffRules(Done, f);
    ReturnPartnersSuitWhileVoid(Done, f);
    BackToSuitPartnerLedOnce(Done, f);
    CashLongSuitQueen(Done, f);
    PartnersDiscardAfterHighLow(Done, f);
    TrumpAgainstDummysRuffs(Done, f);
    TrumpOnInDoubledContract(Done, f);
    PartnersSuitAfterHonoursHeld(Done, f);
}

} // namespace kestrix
