// The closing notes on the user's card, each with its own conditions: count
// signals read from partner, suits to cash shown, the suit to avoid after
// the jack lead, and the declaring side's solid-suit plan.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "flow/user_card_note_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/honour_suits.h"
#include "play/second_hand/defence_suit_tests.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/suit_plans.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

using namespace card_notes;

namespace {

bool ReverseSignals() { return IsConvOn("RevSignF"); }
bool Declarer(const Terms& t) { return !t.f.Defender && PartnerLetter() == DummyLetter; }

void PlanFromRuleOfEleven(Terms& t)
{
    if (t.advanced() && t.f.Defender && t.notrump() && t.n() == 1 && RuleOfElevenPlacesCards()) {
        LeadPlan.DefSuit = LeadCard.Suit;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
    }
}

void RecordSecondCardOfReturn(Terms& t)
{
    const i32 len = t.dealtCount(t.S);
    if (t.pos() == 3 && t.f.Defender && t.notrump() && LastTrickCard(3).Seat == CurSeat && LeadCard.Suit == t.S &&
        ((len == 3 && t.dealt(t.S, 2) < kQueen) || len == 5) && t.played(t.S, 4) != 0 && t.played(t.S, 5) == 0 &&
        t.dumCount(t.S) <= 1)
        RecordSuitCardPlayed();
}

void RecordCardUnderDummysWinner(Terms& t)
{
    const i32 fr = t.first().Rank;
    if (t.advanced() && t.pos() == 3 && t.f.Defender && t.notrump() && t.n() == 0 && t.dealt(t.S, 1) < kNine &&
        t.dum(t.S, 1) < kJack && WinningCard.Seat == t.D() && WinningCard.Rank < kJack && fr >= kFour &&
        fr <= kEight)
        RecordSuitCardPlayed();
}

void CountFromPartnersSignal(Terms& t)
{
    if (!t.advanced() || t.pos() != 4 || !t.f.Defender || !PartnerSignalledHigh()) return;
    const i32 c = SignalValue();
    if (!IsSeat(t.P())) return;
    const auto& cards = SignalMemo.Cards[t.P() - 1][t.S];  // seat blocks in seat order
    if (c == 0 && cards[2].Rank < cards[1].Rank) {
        NoteSignalValue(0);
    } else if ((c > 1 && (t.notrump() || TrumpsAllAccounted())) || (c > 2 && t.suitContract())) {
        NoteSignalValue(1);
    }
}

// The first suit to cash beside S that the dummy follows to; ChosenSuit.
bool FindCashingSuitToShow(Terms& t, bool skipTrumps)
{
    auto fits = [&](i32 s, i32 need) {
        return IsSuit(s) && s != t.S && !(skipTrumps && s == t.T()) && t.dumCount(s) >= need;
    };
    if (FindAKQSuit() && fits(ChosenSuit, 2)) return true;
    if (FindAKSuit() && fits(ChosenSuit, 2)) return true;
    return UnmarkedSideAceSuit() && fits(ChosenSuit, 1);
}

void ShowCashingSuitUnderPartnersWinner(Terms& t)
{
    if (t.advanced() && t.pos() == 4 && t.f.Defender && t.n() < 3 && t.suitContract() && t.S != t.T() &&
        t.winnerIsPartner() && t.played(t.S, 7) != 0 && t.own(t.S, 1) < WinningCard.Rank && t.own(t.S, 2) != 0 &&
        FindCashingSuitToShow(t, true))
        NoteOwn(ChosenSuit);
}

void ShowCashingSuitOnLead(Terms& t)
{
    if (t.advanced() && t.pos() == 1 && t.f.Defender && t.n() < 3 && t.notrump() && t.played(t.S, 8) != 0 &&
        t.own(t.S, 2) != 0 && FindCashingSuitToShow(t, false))
        NoteOwn(ChosenSuit);
}

// After a jack lead the king is shown to lie with the declarer: the suit is
// not one to come back to.
void AvoidAfterJackLead(Terms& t)
{
    if (!t.notrump()) return;
    const bool declarer = Declarer(t);
    if (t.n() == 0 && t.pos() == 4 && OpeningLd.Rank == kJack && WinningCard.Seat != t.D() &&
        t.played(t.S, 2) != kKing && t.dum(t.S, 1) != kKing && WinningCard.Rank == kAce && BidLetter != DummyLetter &&
        !t.winnerIsPartner() && ((t.f.Defender && t.own(t.S, 1) != kKing) || declarer)) {
        AvoidSuit = t.S;
        return;
    }
    const i32 ol = OpeningLd.Suit;
    if (t.n() == 1 && OpeningLd.Rank == kJack && LeadCard.Seat != t.D() && t.played(ol, 2) != kKing &&
        t.dum(ol, 1) != kKing && LeadCard.Rank == kAce && BidLetter != DummyLetter && LeadCard.Seat != t.P() &&
        ((t.f.Defender && t.own(ol, 1) != kKing) || declarer))
        AvoidSuit = ol;
}

void SuitBesideNotrumpLeadToCash(Terms& t)
{
    if (t.n() == 0 && t.f.Defender && t.notrump() && t.pos() == 3 && WinningCard.Rank < kTen &&
        t.dealt(t.S, 1) < kAce && t.dealt(t.S, 2) > kTen && t.dealt(t.S, 3) == kTen && t.dealt(t.S, 5) != 0 &&
        t.dumCount(t.S) >= 2 && t.dum(t.S, 2) < kTen && t.f.SideFirst.By == BidLetter && SideFirstBidSuit() == t.S &&
        FindSuitToCash(t.S) != 0)
        NoteOwn(t.S);
}

void VoidAfterThreeLevelOpening(Terms& t)
{
    if (!t.suitContract() || t.pos() != 1 || t.k != 2 || t.level() > '5' || t.n() != 1 || t.S == t.T() ||
        t.dealt(t.T(), 1) == 0 || t.dealt(t.S, 1) < kKing || t.own(t.S, 2) > kJack || t.played(t.S, 1) < kKing ||
        t.played(t.S, 2) > kJack || t.f.SideFirst.Level != '3' || t.f.SideFirst.By != BidLetter)
        return;
    const TCardRec& third = LastTrickCard(3);
    const i32 low = t.own(t.S, t.ownCount(t.S));
    if (!(third.Rank == kTwo || (low == kTwo && AreRanksEquivalent(third.Rank, low)))) return;
    if (SideOvercaller() != ' ' || t.dum(t.S, 1) >= t.own(t.S, 2) || !HasVoid()) return;
    const WideChar v = SuitOfLength(0);
    const i32 vs = Terms::StrainSuit(v);
    if (vs != 0 && v > SuitToLetter(t.c.Remembered)) NoteOwn(vs);
}

void AgainstTheirThreeNotrump(Terms& t)
{
    if (!t.notrump() || !t.f.Defender || OppThreeNTBidder() == 'b' || t.pos() != 1) return;
    const bool common = t.dum(t.S, 1) > kTen && t.dealtCount(t.S) == 3 && t.S != OpeningLd.Suit && t.userLedFirst() &&
                        DummyStartSuitLenOf(t.S) < 5;
    if (t.k == 2 && common && t.played(t.S, 1) == 0 && t.dum(t.S, 2) < t.own(t.S, 2) && t.own(t.S, 1) == kKing &&
        t.own(t.S, 2) > kNine) {
        PlanSuits[1] = ChosenSuit;
        AvoidSuit = OpeningLd.Suit;
        return;
    }
    if (t.k == 1 && common && t.played(t.S, 4) != 0 && t.played(t.S, 5) == 0 && t.ownCount(t.S) >= 2 &&
        t.own(t.S, 1) == kKing && t.played(t.S, 1) > kNine && t.played(t.S, 1) < kAce) {
        LeadPlan.DefSuit = ChosenSuit;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = true;
    }
}

void SingletonInDummysLongSuit(Terms& t)
{
    if (t.f.Defender && t.suitContract() && t.pos() == 1 && t.k == 1 && t.belowSlam() && t.n() == 1 &&
        t.dealtCount(t.S) == 1 && t.S != t.T() && !HasMasterCard() && DummyShape.LongSuit == t.S &&
        t.dealt(t.T(), 1) != 0 && t.partnerLedFirst() && t.S != OpeningLd.Suit && OpeningLd.Rank < kSeven) {
        LeadPlan.DefSuit = t.S;
        LeadPlan.DefSeat = t.P();
        LeadPlan.DefMark = true;
    }
}

void SingletonAfterLowLeadFromAce(Terms& t)
{
    const i32 ol = OpeningLd.Suit;
    if (t.f.Defender && t.suitContract() && t.pos() == 1 && t.k == 1 && t.advanced() && t.n() == 1 &&
        OpeningLd.Rank == kTwo && t.dealtCount(ol) >= 5 && t.dealt(ol, 1) == kAce && t.own(ol, 1) < kQueen &&
        t.dum(ol, 2) > kNine && t.ownCount(t.T()) >= 2 && t.ownCount(t.S) == 1 && t.S != t.T())
        NoteOwn(t.S);
}

void LowCardUnderAceQueenLead(Terms& t)
{
    const i32 ol = OpeningLd.Suit;
    if (!t.f.Defender || !t.notrump() || t.pos() != 3 || t.n() != 0 || OpeningLd.Rank != kTen ||
        t.dealtCount(ol) < 5 || t.dealt(ol, 1) != kAce || t.dealt(ol, 2) != kQueen || t.dumCount(ol) > 2 ||
        t.dum(ol, 1) != kKing || FindSuitToCash(t.S) != 0)
        return;
    const bool slot = ReverseSignals() ? t.k == 5 : (t.k == 3 && t.dealt(t.S, 3) > kFive);
    if (slot) NoteOwn(t.S);
}

void DeclarersSolidSuit(Terms& t)
{
    if (!t.advanced() || t.pos() != 4 || WinningCard.Seat != CurSeat || t.f.Defender || !t.notrump() ||
        t.level() <= '2')
        return;
    const bool early = t.n() == 1 && !IsCurSuitSideLong();
    if (early || (t.n() == 0 && t.slam())) MarkAKQSuitPlan();
}

} // namespace

void NoteUserCardClosing(const UserCardFacts& f, UserCardClick& c)
{
    if (f.Rank == 0) return;
    Terms t{f, c, f.Suit, f.Rank, f.Slot};
    CursorScope keep(CurSuit, CurCardIdx);
    CurSuit = t.S;
    CurCardIdx = t.k;
    PlanFromRuleOfEleven(t);
    RecordSecondCardOfReturn(t);
    RecordCardUnderDummysWinner(t);
    CountFromPartnersSignal(t);
    ShowCashingSuitUnderPartnersWinner(t);
    ShowCashingSuitOnLead(t);
    AvoidAfterJackLead(t);
    SuitBesideNotrumpLeadToCash(t);
    VoidAfterThreeLevelOpening(t);
    AgainstTheirThreeNotrump(t);
    SingletonInDummysLongSuit(t);
    SingletonAfterLowLeadFromAce(t);
    LowCardUnderAceQueenLead(t);
    DeclarersSolidSuit(t);
}

} // namespace kestrix
