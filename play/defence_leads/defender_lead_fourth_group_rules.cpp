// The fourth group of the defender's lead: partner's opening lead answered
// at trick 2 (duck or win under the dummy's honours, go back to partner's
// suit, switch to the side's agreed suit), then the block that cashes a
// master suit and the rules that keep a planned suit going. Each rule skips
// once the lead is decided; one rule jumps straight to the planned suit's
// lead, past the master-suit block.
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// Partner made the opening lead with the jack or better.
bool PartnersHonourLead() { return PartnerLedFirst() && OpeningLd.Rank >= kJack; }
// Partner's opening lead was not a trump, the trumps are not all counted and
// partner has not shown out of them.
bool PartnerSideLeadTrumpsOut(const Facts& f)
{
    return PartnerLedFirst() && OpeningLd.Suit != f.Trump && !f.TrumpsAccounted && !PartnerShowedOutOfTrumps();
}
// The leader won the last trick with an ace.
bool WonWithAce() { return LeadCard.Rank == kAce; }

// Partner's honour lead won cheaply over the dummy's low second card: keep
// out of partner's suit, and with trumps equal in length to the dummy's but
// higher, lead one against its short side suit.
void TrumpAfterWinningCheaply(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit, t = f.Trump, w = LeadCard.Rank;
    if (Done || f.Played != 1 || !PartnersHonourLead() || RankOf(f.Dummy, s, 2) >= kQueen ||
        (w != LastTrick[4].Rank + 1 && w != LastTrick[2].Rank + 1))
        return;
    AvoidSuit = o;
    if (!BelowSixLevel() || o == t || o != CountedShortestSideSuit() || BidSeatTrumpLen() != DummyTrumpLen() ||
        OwnRank(t, 1) <= RankOf(f.Dummy, t, 1))
        return;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    PlanSuits[1] = t;
}

// Partner's honour lead under the dummy's queen or better second: the
// leader's own plan suit handed to partner, else a low card back, else the
// top of the suit won.
void AnswerUnderDummyHonours(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || f.Played != 1 || !PartnersHonourLead() || RankOf(f.Dummy, s, 2) < kQueen) return;
    ChosenSuit = f.EntryCurSuit;
    const i32 plan = LeadPlan.DefSuit;
    // The planned suit is led only while the leader still holds it; without
    // a card there the other answers are tried.
    if (IsSuit(plan) && plan != s && LeadPlan.DefSeat == CurSeat && DecideHeldSlot(plan, 1, Done)) {
        PlanSuits[1] = plan;
        LeadPlan.DefSeat = f.Partner;
        return;
    }
    ChosenSuit = f.EntryCurSuit;
    if (OwnRank(s, 1) < kJack && DecideLowestCard(Done)) return;
    DecideHeldTop(Done);
}

// The master of partner's side suit, the opponents having opened in it and
// partner low-led another suit: cash an ace or go back to partner.
void CashOrReturnOverOppsSuit(bool& Done, Facts& f)
{
    if (Done || f.Played != 1 || !PartnerSideLeadTrumpsOut(f) || !HasMasterCard() ||
        OppFirstBidSuit() != OpeningLd.Suit || !FindPartnerLowLeadSuit())
        return;
    DefCashAceOrReturnLead(Done);
}

// Partner's queen lead into the leader's own first bid suit, the king or ace
// gone and the leader still holding the other top honour.
void CashOrReturnInOwnBidSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || f.Played >= 5 || OpeningLd.Rank != kQueen || !PartnerSideLeadTrumpsOut(f) || OwnRank(o, 1) < kKing ||
        !DummyHoldsSuit(o) || PlayedRankOf(o, 1) < kKing || PlayedCountOf(o) >= 5 || OppOutOfSuitOf(o) ||
        SideFirstBidSuit() != o || f.OwnFirst.By != BidLetter)
        return;
    DefCashAceOrReturnLead(Done);
}

// A-Q dealt over the dummy's singleton, the ace won and the king fallen: the
// queen, or, the king having come from the last seat, an A-Q over the
// dummy's short suit elsewhere with the queen left as a provisional lead.
void QueenAfterAceOverSingleton(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || f.Played != 1 || !PartnerLedFirst() || !HoldsExactly(f.Dummy, o, 1) || DealtRankOf(o, 1) != kAce ||
        DealtRankOf(o, 2) != kQueen || OwnRank(o, 1) != kQueen || LeadCard.Suit != o || !WonWithAce() ||
        PlayedRankOf(o, 2) != kKing || !DecideOwnTopOfCurSuit(Done))
        return;
    if (LastTrick[4].Rank != kKing) return;
    // The king came from the last seat: the queen stays only as a provisional lead.
    Done = false;
    AvoidSuit = o;
    f.Avoided = o;
    if (CurSuit != f.Trump && f.PartnerNotedSuit == 0 && FindAQSuitOverDummyShort(true)) DecideHeldTop(Done);
}

// A-x dealt in partner's honour-led suit and an ace elsewhere: the ace
// suit's lead by how it sits against the dummy, else a cash or a return.
void AceSuitAfterPartnersHonour(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, s = CurSuit, d = f.Dummy;
    if (Done || f.Played != 1 || !PartnersHonourLead() || !DummyHoldsSuit(o) || DealtRankOf(o, 1) != kAce ||
        DealtRankOf(o, 2) == 0 || DealtRankOf(o, 2) >= kKing)
        return;
    const i32 a = CopyHandAceSuit();
    if (!IsSuit(a)) return;
    if (WonWithAce() && s != f.Trump && OwnHoldsAtLeast(s, 1) && DealtCountOf(s) <= 2 && OpeningLd.Rank == kKing &&
        LowOrTopInCurSuit(Done))
        return;
    ChosenSuit = a;
    if (BelowSixLevel() && OwnHoldsAtLeast(a, 3) && OwnRank(a, 2) == kKing && HoldsAtLeast(d, a, 3) &&
        RankOf(d, a, 1) < kTen && DecideLowestCard(Done))
        return;
    const i32 dummyTop = RankOf(d, a, 1), second = OwnRank(a, 2);
    if (dummyTop >= kTen && !TopTwoTouch(CurSeat, a) && second == dummyTop + 1 && OwnRank(a, 3) == second - 2 &&
        OwnHoldsAtLeast(a, 4) && HoldsAtLeast(d, a, 3)) {
        ChosenCardIdx = 2;
        Done = true;
        return;
    }
    if (BelowSixLevel() && FindDummyAceSideSuit() && DecideHeldTop(Done)) return;
    if (!OwnHoldsAtLeast(a, 2) && FindSuitToCash(a) == 0 && DecideHeldSlot(a, 1, Done)) return;
    DefCashAceOrReturnLead(Done);
}

// Partner's ace lead over the dummy's king in its long suit, the leader's
// queen on top: a low card back through the king.
void LowUnderPartnersAceToDummysKing(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || OpeningLd.Rank != kAce || DealtRankOf(o, 1) != kQueen ||
        RankOf(f.Dummy, o, 1) != kKing || o != DummyShape.LongSuit || f.TrumpsAccounted || PartnerShowedOutOfTrumps())
        return;
    ChosenSuit = o;
    DecideLowestCard(Done);
}

// Partner's ace lead, the leader's Q-x-x having discouraged: the queen.
void QueenAfterDiscouragingPartnersAce(bool& Done, Facts&)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || OpeningLd.Rank != kAce || DealtCountOf(o) != 3 || DealtRankOf(o, 1) != kQueen ||
        !DummyHoldsSuit(o) || !OwnHoldsAtLeast(o, 1) || !OwnSignalDiscouragedOpeningLd())
        return;
    DecideHeldSlot(o, 1, Done);
}

// The ace won over a high card from the last seat: switch to the king of
// the side's agreed suit, planned on when the dummy can follow or not ruff.
void KingOfAgreedSuitAfterAce(bool& Done, Facts& f)
{
    const i32 g = f.AgreedSuit;
    if (Done || f.Played != 1 || !PartnerLedFirst() || !IsSuit(g) || g == OpeningLd.Suit || !DummyHoldsSuit(g) ||
        RankOf(f.Dummy, g, 1) >= kAce || OwnRank(g, 1) != kKing || !WonWithAce() || LastTrick[4].Rank < kQueen ||
        DealtCountOf(f.EntryCurSuit) < 2)
        return;
    ChosenSuit = g;
    if (HoldsAtLeast(f.Dummy, g, 2) || !DummyHoldsSuit(f.Trump)) LeadPlan.DefSuit = g;
    DecideHeldSlot(g, 1, Done);
}

// Partner preempted or jumped weakly and led a two or three: a low card of
// partner's noted side suit, untouched so far.
void LowInPreemptersNotedSuit(bool& Done, Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    const WideChar p = PartnerLetter();
    if (Done || f.Played > 5 || !PartnerLedFirst() || OpeningLd.Rank > kThree || OpeningLd.Suit == f.Trump ||
        (p != PreemptBidder && p != WeakJumpOvercaller) || !IsSuit(n) || n == f.Trump || !OwnHoldsAtLeast(n, 1) ||
        !NothingPlayedInSuit(n) || PartnerShowedOutOfTrumps())
        return;
    ChosenSuit = n;
    DecideLowestCard(Done);
}

// At trick 3 after partner's lead, with an agreed suit the dummy holds
// without its ace: the planned suit's lead, past the master-suit block.
bool StraightToPlannedSuit(const bool& Done, const Facts& f)
{
    const i32 g = f.AgreedSuit;
    return !Done && f.Played == 2 && PartnerLedFirst() && IsSuit(g) && g != OpeningLd.Suit && DummyHoldsSuit(g) &&
           RankOf(f.Dummy, g, 1) < kAce;
}

} // namespace

void DefenderLeadFourthGroup(DefenderLeadFacts& f, bool& Done)
{
    TrumpAfterWinningCheaply(Done, f);
    AnswerUnderDummyHonours(Done, f);
    CashOrReturnOverOppsSuit(Done, f);
    CashOrReturnInOwnBidSuit(Done, f);
    QueenAfterAceOverSingleton(Done, f);
    AceSuitAfterPartnersHonour(Done, f);
    LowUnderPartnersAceToDummysKing(Done, f);
    QueenAfterDiscouragingPartnersAce(Done, f);
    KingOfAgreedSuitAfterAce(Done, f);
    LowInPreemptersNotedSuit(Done, f);
    if (StraightToPlannedSuit(Done, f)) {
        DefenderLeadPlanSuitTail(f, Done);
        return;
    }
    DefenderLeadMasterSuitBlock(f, Done);
    DefenderLeadPlannedSuitRules(f, Done);
}

} // namespace kestrix
