// The early-trick rules of the defender's lead, first of the cascade's
// second half: trump leads when the leader out-trumps the dummy, a
// suit-preference card after winning partner's two with the ace, the attack
// on the dummy's long suit, partner's jack lead continued, partner's
// suit-preference after a ruff, forcing the dummy with long trumps, and the
// leads against two-bids, a weak jump overcall, a preempt and a suit partner
// can ruff. Each rule skips once the lead is decided.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_preference_signal.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The leader holds at least as many trumps as the dummy, which has some.
bool TrumpsMatchDummys(const Facts& f) { return DummyHoldsSuit(f.Trump) && BidSeatTrumpLen() >= DummyTrumpLen(); }

// A card of AvoidSuit (the suit of the last trick) asking partner for
// ChosenSuit; when one is chosen, ChosenSuit is noted as the leader's own
// suit and the lead is that card. AvoidSuit is clear again afterwards.
// True when the card was chosen.
bool AskForSuitWithLastTricksSuit(bool& Done, const Facts& f)
{
    AvoidSuit = f.EntryCurSuit;
    bool found = false;
    const bool decided = PlaySuitPreferenceCard(false, Done, found);
    if (decided) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
    }
    return decided;
}

// The leader's honour lead ruffed back by the leader: its top trump over
// the dummy's while the dummy's long suit is still six strong.
void TopTrumpOverDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trump, l = DummyShape.LongSuit, d = f.Dummy;
    if (Done || CurSuit != t || !LedFirst() || OpeningLd.Rank < kQueen || OpeningLd.Suit == t || f.Played >= 3 ||
        !OwnHoldsAtLeast(t, 1) || !DummyHoldsSuit(t) || OwnRank(t, 1) <= RankOf(d, t, 1) || !IsSuit(l) ||
        RankOf(d, l, 2) < kTen || !HoldsAtLeast(d, l, 6))
        return;
    DecideHeldSlot(t, 1, Done);
}

// Partner's two won with the ace from five, a side singleton and trumps to
// ruff with: a suit-preference card of the suit won asking for the
// singleton suit.
void SuitPreferenceForSingleton(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, e = f.EntryCurSuit;
    // The signal is a card of the suit won, so the leader must still hold one.
    if (Done || !AdvancedLevel() || f.Played != 1 || OpeningLd.Rank != kTwo || DealtCountOf(o) < 5 ||
        DealtRankOf(o, 1) != kAce || OwnRank(o, 1) > kJack || RankOf(f.Dummy, o, 2) < kTen ||
        !OwnHoldsAtLeast(f.Trump, 2) || !OwnHoldsAtLeast(e, 1) || !FindSideSingleton())
        return;
    CurSuit = ChosenSuit;
    if (AskForSuitWithLastTricksSuit(Done, f)) ChosenSuit = e;
    AvoidSuit = 0;
}

// Declarer's long suit in the dummy, jack third without the ace, the
// dummy's trumps low and a void in the dummy: attack it, noted as the
// leader's suit.
void AttackDummysBidLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyShape.LongSuit, d = f.Dummy, t = f.Trump;
    if (Done || f.Played < 1 || f.Played > 4 || !IsSuit(l) || l == t || RankOf(d, l, 3) != kJack ||
        RankOf(d, l, 1) == kAce || RankPlayedIn(l, kAce) || !DummyHoldsSuit(t) || RankOf(d, t, 1) >= kTen ||
        !IsSuit(CountedHandVoidSuit()) || !DummyLongSuitOppsOpening())
        return;
    SuitToNote = l;
    NoteOwnSuitSlot();
    if (!ReverseSignalsOn()) {
        DecideHeldSlot(l, 1, Done);
        return;
    }
    ChosenSuit = l;
    DecideLowestCard(Done);
}

// Partner's jack lead has drawn the ace, king and queen: a low card of it.
void LowAfterPartnersJackDrewTheHonours(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, d = f.Dummy;
    if (Done || !PartnerLedFirst() || OpeningLd.Rank != kJack || !PlayedExactly(o, 4) || PlayedRankOf(o, 1) != kAce ||
        PlayedRankOf(o, 2) != kKing || PlayedRankOf(o, 3) != kQueen || PlayedRankOf(o, 4) != kJack ||
        OppOutOfSuitOf(o) || !OwnHoldsAtLeast(o, 1) || OwnRank(o, 1) == kTen ||
        !(DummyHoldsSuit(o) || !OwnHoldsAtLeast(f.Trump, 1)) || RankOf(d, o, 1) >= kTen)
        return;
    ChosenSuit = o;
    DecideLowestCard(Done);
}

// The opponents ruffed a side suit led to the last trick: the suit
// partner's card there asks for, withdrawn when the dummy's master sits
// over a touching second card, and the low card of a doubleton when the
// top would only fall under the dummy's.
void PartnersPreferenceAfterRuff(bool& Done, Facts& f)
{
    const i32 n = f.PartnerNotedSuit, t = f.Trump;
    if (Done || !AdvancedLevel()) return;
    const bool goesOn = f.Played == 2 ? n == 0 && !TrumpTrickAfterOwnOpeningLead() : n == 0 || !OwnHoldsAtLeast(n, 1);
    if (!goesOn || f.Played >= 10 || LastTrick[1].Suit == t || LastTrick[2].Suit != t || LastTrick[3].Suit != t)
        return;
    FollowPartnerSuitPreferenceLead(Done);
    const i32 s = CurSuit, d = f.Dummy;
    const i32 dummySecond = RankOf(d, s, 2);
    if (Done && n == 0 && DummyTopIsMasterInSuit(ChosenSuit) && dummySecond != 0 &&
        dummySecond == RankOf(d, ChosenSuit, 1) - 1)
        Done = false;
    if (Done && ChosenCardIdx == 1 && OwnHoldsExactly(s, 2) && OwnRank(s, 1) < RankOf(d, s, 1) &&
        DefeatsContractWith(1) && s == WinnerMemo.Suit)
        ChosenCardIdx = 2;
}

// The master won next to the card that won the last trick, the dummy short
// there, the leader long in trumps with the jack dealt third in the suit:
// a trump to force.
void ForceWithTrumpsAfterMasterWon(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump, w = LeadCard.Rank;
    const i32 top = OwnRank(s, 1);
    if (Done || !TrumpsMatchDummys(f) || !HasMasterCard() || (top != w + 1 && top != w - 1) || s == t ||
        s != LeadCard.Suit || HoldsAtLeast(f.Dummy, s, 2) || (OppOutOfCurSuit() && !f.TrumpsAccounted) ||
        !OwnHoldsAtLeast(t, 1) || DealtRankOf(s, 3) != kJack || PlayedRankOf(s, 2) < kQueen ||
        TrumpAceAndPartnerWeak())
        return;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
}

// Against a weak two opening with a strong three-suited dummy, its long
// suit and master suit: a trump while the dummy is void in the suit won.
void TrumpAgainstWeakTwoDummy(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump, l = DummyShape.LongSuit, d = f.Dummy;
    if (Done || f.Played != 1 || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || !TrumpsMatchDummys(f) ||
        !OwnHoldsAtLeast(s, 1) || s == t || !IsSuit(l) || l == t || !HoldsAtLeast(d, l, 6) || DummyShape.HCP < 14 ||
        !DummyHoldsNSuits(3) || DummyTopTrumpOverLowTrump() || !FindSuitTopAboveDummy() || !FindDummyLowSuitNotBid())
        return;
    const i32 m = FindDummyMasterSuit(l);
    if (!IsSuit(m) || (RankOf(d, l, 4) != kJack && RankOf(d, m, 4) != kJack) || s != LeadCard.Suit ||
        DummyHoldsSuit(s) || !TrumpAceAndPartnerWeak())
        return;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
}

// The suit won again, the dummy void there with trumps: force it to ruff.
void ForceDummyToRuff(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || !TrumpsMatchDummys(f) || !OwnHoldsAtLeast(s, 1) || s == f.Trump || s != LeadCard.Suit ||
        DummyHoldsSuit(s) || !TrumpAceAndPartnerWeak())
        return;
    LowOrTopInCurSuit(Done);
}

// Partner's penalty double of a game the side competed to at the four
// level, a void in the counted hands: the top of the leader's long suit
// over the dummy's.
void LongSuitOverPartnersDouble(bool& Done, Facts& f)
{
    const i32 l = f.LongSuit;
    if (Done || !AdvancedLevel() || f.Played != 1 || LastDoubler != PartnerLetter() || !CallFlags[3] ||
        !IsGameReached())
        return;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (second.Level < '4' || SideAgreedSuit() == 'b' || !IsSuit(l) || l == CurSuit || !HasVoidInCountedHands() ||
        OwnRank(l, 1) <= RankOf(f.Dummy, l, 1))
        return;
    DecideHeldSlot(l, 1, Done);
}

// Partner's honour lead against a strong or artificial two-bid opening
// without an overcall: a low card from a king over the dummy's queen.
void UnderleadKingAgainstStrongOpening(bool& Done, Facts& f)
{
    const TCallRec& opp = f.OppFirst;
    if (Done || f.Played != 1 || CurSuit == f.Trump || HasMasterCard() || OpeningLd.Rank < kJack ||
        !PartnerLedFirst() || DummyLetter == opp.By || OppOvercaller() != ' ')
        return;
    const bool strongTwo = IsEnemyConvOn("TwoStrongBidF") && opp.Level == '2';
    const bool twoClubs =
        IsEnemyConvOn("TwoWeakBidF") && OppOpenedWeakTwo() && opp.Level == '2' && opp.Strain == 'c';
    if ((!strongTwo && !twoClubs) || !FindKingOverDummyQueenSuit()) return;
    DecideLowestCard(Done);
}

// Partner's weak jump overcall as a passed hand, three tricks to cash and
// two aces at four: a card of the suit won asking for the ace suit, the
// defenders' marked plan left on the suit won.
void AceAskAfterWeakJumpOvercall(bool& Done, Facts& f)
{
    const i32 s = CurSuit, e = f.EntryCurSuit;
    if (Done || f.Played != 1 || f.PartnerNotedSuit != 0 || !HasMasterCard() || LongestSuitLen() < 6 ||
        WeakJumpOvercaller != PartnerLetter() || !PartnerIsPassedHand() || !HoldsAtLeast(f.Dummy, s, 3) ||
        CountDefCashableTricks() != 3 || !ContractLevelIs('4') || CountAces() < 2)
        return;
    const i32 a = CopyHandAceSuit();
    if (!IsSuit(a)) return;
    ChosenSuit = a;
    if (AskForSuitWithLastTricksSuit(Done, f)) {
        LeadPlan.DefSuit = CurSuit;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = true;
        ChosenSuit = e;
    }
    AvoidSuit = 0;
}

// Partner preempted over the opponents' high opening; the leader's
// singleton in partner's suit, the dummy with two or more and trumps to
// ruff with: the singleton.
void SingletonInPartnersPreempt(bool& Done, Facts& f)
{
    const i32 p = f.PartnerSuit;
    if (Done || f.Played != 1 || !IsSuit(p) || p == CurSuit || f.OppFirst.Level < '3' ||
        f.OwnFirst.By != PartnerLetter() || f.OwnFirst.Level < '3' || !OwnHoldsExactly(p, 1) ||
        !HoldsAtLeast(f.Dummy, p, 2) || !OwnHoldsAtLeast(f.Trump, 1))
        return;
    DecideHeldSlot(p, 1, Done);
}

// Short in trumps, no takeout double, the opponents' opening suit one
// partner can ruff: a low card of it, the master planned instead opposite
// the dummy's singleton.
void OppsSuitForPartnersRuff(bool& Done, Facts& f)
{
    if (Done || f.Played != 1 || DealtCountOf(f.Trump) > 2 || DbledCall.Strain != '0' || DummyLetter == f.OppFirst.By ||
        !FindOppSuitPartnerCanRuff() || !DecideLowestCard(Done))
        return;
    const i32 c = ChosenSuit;
    if (!HasMasterIn(c) || !HoldsExactly(f.Dummy, c, 1)) return;
    ChosenCardIdx = 1;
    LeadPlan.DefSuit = c;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
}

} // namespace

void DefenderLeadEarlyTrickRules(DefenderLeadFacts& f, bool& Done)
{
    TopTrumpOverDummysLongSuit(Done, f);
    SuitPreferenceForSingleton(Done, f);
    AttackDummysBidLongSuit(Done, f);
    LowAfterPartnersJackDrewTheHonours(Done, f);
    PartnersPreferenceAfterRuff(Done, f);
    ForceWithTrumpsAfterMasterWon(Done, f);
    TrumpAgainstWeakTwoDummy(Done, f);
    ForceDummyToRuff(Done, f);
    LongSuitOverPartnersDouble(Done, f);
    UnderleadKingAgainstStrongOpening(Done, f);
    AceAskAfterWeakJumpOvercall(Done, f);
    SingletonInPartnersPreempt(Done, f);
    OppsSuitForPartnersRuff(Done, f);
}

} // namespace kestrix
