// The notes every stage shares (the note effects, the suit-preference note)
// and the first stage: a defending user's card before the trick winner is
// updated. A following card may be a signal; a lead may show a suit the
// defender wants back (a singleton for a ruff, a suit partner asked for).
#include "bidding/common/auction_suits.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/sides.h"
#include "flow/user_card_note_terms.h"
#include "flow/user_card_turn.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

namespace card_notes {

void NoteOwn(i32 suit)
{
    SuitToNote = suit;
    NoteOwnSuitSlot();
}

void NotePartners(i32 suit)
{
    SuitToNote = suit;
    NotePartnerSuitSlot();
}

void SignalCard() { RecordSignalCard(); }

const TCardRec& LastTrickCard(i32 pos) { return LastTrick[pos]; }

void NoteSuitPreference(Terms& t)
{
    CursorScope keep(CurSuit, CurCardIdx);
    const i32 avoid = AvoidSuit;
    AvoidSuit = OpeningLd.Suit;
    bool done = false, signalled = false;
    const bool found = SuitPreferenceSignal(t.c.Signal, done, signalled);
    const i32 s = ChosenSuit;
    if (found && IsSuit(s)) {
        const bool dummyVoidNoUse = !t.dummyHolds(s) && (t.notrump() || t.dummyHoldsTrump());
        if (!dummyVoidNoUse) NoteOwn(s);
    }
    AvoidSuit = avoid;
    t.c.Remembered = t.S;
}

void NoteAceSuitPreference(Terms& t)
{
    TCallRec second;
    OppSecondBid(second);
    const bool high = t.R >= kSeven;
    auto dealtAce = [&](i32 s) { return t.dealt(s, 1) == kAce; };
    switch (second.Strain) {
    case 'c':
        if (dealtAce(kSpades) && high) NoteOwn(kSpades);
        else if (dealtAce(kHearts) && !high) NoteOwn(kHearts);
        break;
    case 'd':
        if (dealtAce(kSpades) && high) NoteOwn(kSpades);
        else if (dealtAce(kClubs) && !high) NoteOwn(kClubs);
        break;
    case 'h':
        if (dealtAce(kDiamonds) && high) NoteOwn(kDiamonds);
        else if (dealtAce(kClubs) && !high) NoteOwn(kClubs);
        break;
    default: break;
    }
}

bool SignalMatchesFirstPlays(const Terms& t, bool lowerAsked)
{
    const i32 led = t.L();
    if (!IsSuit(led)) return false;
    const auto& fp = FirstPlays[CurSeat][led];
    const i32 a = fp[1].Rank, b = fp[2].Rank;
    // The table keeps three cards a seat and suit; past the third slot the
    // card being played is the one compared with.
    const i32 cmp = t.k >= 1 && t.k <= 3 ? fp[t.k].Rank : t.R;
    if (lowerAsked) return b < a && a < cmp && b < cmp;
    return b > a && a > cmp && b > cmp;
}

} // namespace card_notes

using namespace card_notes;

namespace {

// ---- Group A: a card that follows suit ----

bool DeclarerLedTrick(const Terms& t) { return t.first().Seat == t.declarer(); }

void SignalUnderDeclarersLongSuit(Terms& t)
{
    if (t.belowSlam() && t.n() < 6 && t.played(t.S, 4) == 0 && t.S == WinningCard.Suit && DeclarerLedTrick(t) &&
        t.R < WinningCard.Rank && !t.winnerIsPartner() && (t.pos() == 2 || t.pos() == 4) && t.R < kQueen) {
        const i32 longest = LongestCountedSuit();
        if (IsSuit(longest) && longest == t.L() && t.dum(t.S, 1) != kAce && t.dum(t.S, 2) > kTen) SignalCard();
    }
}

bool SignalUnderPartnersAce(Terms& t)
{
    const i32 top = t.own(t.S, 1);
    return t.n() < 6 && t.pos() == 3 && !t.basic() && t.winnerIsPartner() && top > 0 && top < kJack &&
           t.played(t.S, 3) == 0 && WinningCard.Rank == kAce;
}

bool SignalOnOwnHonourLead(Terms& t)
{
    return t.belowSlam() && t.n() == 1 && t.pos() == 3 && OpeningLd.Rank > kTen && OpeningLd.Suit == t.S &&
           t.userLedFirst() && t.winnerIsPartner() && t.R < WinningCard.Rank && DummyTopBelowWinner();
}

bool SignalLastWhileAceOut(Terms& t)
{
    return t.belowSlam() && t.n() < 6 && t.played(t.S, 4) == 0 && t.pos() == 4 &&
           t.own(t.S, 1) < WinningCard.Rank && !t.winnerIsPartner() && t.R < kQueen && !IsRankPlayed(kAce);
}

bool SignalSecondWithMaster(Terms& t)
{
    return t.belowSlam() && t.n() < 6 && t.played(t.S, 4) == 0 && t.pos() == 2 && HasMasterCard() &&
           WinningCard.Rank < t.own(t.S, 1) && t.dum(t.S, 1) > kJack;
}

bool SignalSecondOverDummysLength(Terms& t)
{
    return t.advanced() && t.pos() == 2 && t.first().Seat != t.D() && t.S != t.T() && !BeatsWinnerF &&
           t.played(t.S, 2) == 0 && t.dum(t.S, 1) <= kKing && t.dum(t.S, 4) == kTen && t.own(t.S, 2) != 0 &&
           t.played(t.S, 4) == 0 && t.dealt(t.S, 1) <= kKing && t.dealt(t.S, 2) <= kNine &&
           WinningCard.Rank <= kKing;
}

bool SignalUnderDeclarersSideSuit(Terms& t)
{
    if (!t.suitContract() || t.n() >= 6 || t.pos() != 2 || !t.belowSlam() || t.S == t.T() || !t.holds(t.S) ||
        t.played(t.S, 4) != 0 || !DeclarerLedTrick(t))
        return false;
    const i32 longest = LongestCountedSuit();
    return IsSuit(longest) && longest != t.L() && t.dum(t.S, 1) != kAce && t.dum(t.S, 3) > kTen;
}

void FollowingSignals(Terms& t)
{
    if (t.S != t.L()) return;
    SignalUnderDeclarersLongSuit(t);
    for (auto rule : {SignalUnderPartnersAce, SignalOnOwnHonourLead, SignalLastWhileAceOut, SignalSecondWithMaster,
                      SignalSecondOverDummysLength, SignalUnderDeclarersSideSuit})
        if (rule(t)) {
            SignalCard();
            return;
        }
}

// ---- Leads and later cards ----

// A doubled slam where partner's lead-directing double named another suit
// than the one led: the planned suit goes on.
void LeadPlannedSuitAgainstDoubledSlam(Terms& t)
{
    if (t.suitContract() && t.n() < 5 && t.slam() && t.pos() == 1 && LeadPlan.DefSuit == t.S && !LeadPlan.DefMark &&
        IsSuit(LeadDirDblBid.Suit) && PlanSuits[1] != 0 && t.doubled() && OpeningLd.Suit != PlanSuits[1] &&
        t.userLedFirst() && t.dealt(t.T(), 1) == kAce)
        NoteOwn(t.S);
}

// Against a small slam, with no ace: an unbid singleton led for a ruff.
void SingletonLeadAgainstSmallSlam(Terms& t)
{
    if (t.level() != '6' || !t.suitContract() || t.pos() != 1 || t.n() != 0 || CountAces() != 0) return;
    if (!FindSideSingleton()) return;
    const i32 s = ChosenSuit;
    if (!IsAuctionSuit(s) && BlackwoodAsker == 'b' && GerberAsker == 'b' && t.holdsTrump() && t.S == s &&
        SideFirstBidSuit() != t.S)
        NoteOwn(s);
}

// The side's opener leads a singleton in another suit, trumps in hand.
void OpenersSingletonLead(Terms& t)
{
    if (!t.suitContract() || t.pos() != 1 || t.n() != 0 || t.f.SideFirst.By != BidLetter) return;
    if (FindSideSingleton() && ChosenSuit == t.S && SideFirstBidSuit() != t.S && t.holdsTrump()) {
        NoteOwn(t.S);
        RecordLeadCdRank();
    }
}

// The opponents' second suit, rebid over their agreed strain, led through
// a short trump holding.
void LeadTheirRebidSecondSuit(Terms& t)
{
    if (t.basic() || !t.suitContract() || t.pos() != 1 || t.n() != 0) return;
    TCallRec first, second, third;
    OppSecondBid(second);
    OppThirdBid(third);
    first = t.f.OppFirst;
    const i32 s = Terms::StrainSuit(second.Strain);
    if (s == 0 || s != t.S || t.own(t.T(), 3) != 0 || t.own(t.T(), 1) >= kAce || t.level() > '4') return;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b') return;
    if (agreed != second.Strain && (second.Strain == first.Strain || second.Strain == third.Strain) &&
        t.own(s, 4) != 0)
        NoteOwn(s);
}

// The same suit led twice: partner's echo (or slot) asks for a switch to
// the dummy's void-side suit for a ruff.
void SwitchAfterPartnersEcho(Terms& t)
{
    if (t.basic() || !t.suitContract() || LeadCard.Suit == t.T() || t.n() != 2) return;
    if (AllTricks.Tricks[1][1].Suit != AllTricks.Tricks[2][1].Suit || t.pos() != 1) return;
    const auto& pp = FirstPlays[t.P()][t.S];
    const bool partnerAsked =
        PartnerSuitSlot() == t.S || (t.dealt(t.S, 5) != 0 && pp[2].Rank < pp[1].Rank && pp[2].Rank != 0);
    if (!partnerAsked || t.R >= kQueen || !t.holdsTrump() || !FindVoidSideSuit()) return;
    const i32 s = ChosenSuit;
    if (t.dummyHolds(s) && t.played(s, 1) == 0 && !PartnerShowedOutOfTrumps()) NoteOwn(s);
}

// Partner's suit led back, a low card: a suit to show goes on record.
void ShowSuitLeadingPartnersSuit(Terms& t)
{
    if (t.basic() || t.pos() != 1 || PartnerSuitSlot() != t.S || WinningCard.Suit == t.S || t.R >= kQueen) return;
    const i32 s = FindSuitToShow();
    if (IsSuit(s)) NoteOwn(s);
}

// Under partner's king, holding the ace: a singleton whose ace was dealt
// asks for the ruff.
void RuffAskUnderPartnersKing(Terms& t)
{
    if (!t.suitContract() || t.pos() != 3 || t.n() != 0 || !t.holds(t.L()) || !t.winnerIsPartner() ||
        WinningCard.Rank != kKing || t.own(t.S, 1) != kAce || t.own(t.S, 2) == 0 || !t.dummyHolds(t.S))
        return;
    if (!FindSideSingleton()) return;
    const i32 s = ChosenSuit;
    if (s != t.S && t.dealt(s, 1) == kAce && t.dumCount(s) >= 2) NoteOwn(s);
}

// A discard of a long suit headed by the ace beside the dummy's singleton.
void DiscardFromAceLongSuit(Terms& t)
{
    if (!t.suitContract() || t.pos() != 3 || t.n() >= 5 || t.dealt(t.T(), 3) == 0 || t.dealt(t.T(), 2) <= kNine)
        return;
    if (t.playedCount(t.T()) != 0 || t.holds(t.L()) || WinningCard.Rank <= kJack || !t.winnerIsPartner() ||
        WinningCard.Suit == t.T())
        return;
    if (t.R <= kSix || t.R >= kQueen || t.own(t.S, 5) == 0 || t.played(t.S, 1) != 0 || t.own(t.S, 1) != kAce ||
        t.dumCount(t.S) != 1)
        return;
    const i32 ls = DummyShape.LongSuit;
    if (IsSuit(ls) && ls != t.T() && DummyStartSuitLenOf(ls) > 4) NoteOwn(t.S);
}

// Partner's king holds and the dummy is void: the king under the dummy's
// ace-jack is the suit to come to.
void KingUnderDummyAceJack(Terms& t)
{
    const i32 top = t.own(t.S, 1);
    if (t.suitContract() && t.advanced() && t.pos() == 3 && t.S != t.T() && t.n() == 0 && t.winnerIsPartner() &&
        WinningCard.Rank == kKing && top > 0 && top < kQueen && !t.dummyHolds(t.S) && FindKingUnderDummyAceJack())
        NoteOwn(ChosenSuit);
}

// A low card (or one the dummy's tops make as good) at trick one: a
// suit-preference card for the suit to cash.
void PreferenceOnFirstTrick(Terms& t)
{
    if (!t.suitContract() || t.basic() || t.pos() != 3 || t.S == t.T() || t.n() != 0) return;
    const bool lowLead = t.first().Rank == kTwo;
    const bool dummyLow = t.dum(t.S, 1) == kTwo && !HasMasterCard() &&
                          AreRanksEquivalentWithDummy(t.first().Rank, t.own(t.S, 1));
    const i32 top = t.own(t.S, 1);
    if (!(lowLead || dummyLow) || top == 0 || top >= kQueen) return;
    const i32 s = FindSuitToCash(t.S);
    if (IsSuit(s) && (t.dummyHolds(s) || !t.dummyHoldsTrump())) NoteSuitPreference(t);
}

// Second hand with the master in partner's suit: the void side suit of the
// opening lead asks for the ruff.
void RuffAskSecondWithMaster(Terms& t)
{
    if (!t.suitContract() || t.pos() != 2 || t.n() != 1) return;
    const i32 needTrumps = t.S == t.T() ? 2 : 1;
    if (!IsSuit(t.T()) || t.ownCount(t.T()) < needTrumps) return;
    const i32 slot = PartnerSuitSlot();
    if (!IsSuit(slot) || !t.holds(slot) || !HasMasterCard() || t.dum(t.S, 1) >= t.own(t.S, 1)) return;
    if (FindVoidSideSuit() && ChosenSuit == OpeningLd.Suit && t.userLedFirst()) NoteOwn(ChosenSuit);
}

} // namespace

void TakeUserCardFacts(UserCardFacts& f)
{
    f.Partner = PartnerSeat();
    f.Defender = BidSeatIsDefender();
    f.Played = CardsPlayedByCurSeat();
    f.Led = CurrentTrick[1].Rank != 0 && TrickPos > 1 ? CurrentTrick[1].Suit : 0;
    f.Dummy = DummySeat();
    OppFirstBid(f.OppFirst);
    SideFirstBid(f.SideFirst);
    f.Suit = CurSuit;
    f.Slot = CurCardIdx;
    f.Rank = IsSeat(CurSeat) && IsSuit(CurSuit) && CurCardIdx >= 1 && CurCardIdx <= 13
                 ? Hands[CurSeat][CurSuit][CurCardIdx].Rank
                 : 0;
}

void NoteUserCardFirstStage(const UserCardFacts& f, UserCardClick& c)
{
    if (!f.Defender || f.Rank == 0) return;
    Terms t{f, c, f.Suit, f.Rank, f.Slot};
    CursorScope keep(CurSuit, CurCardIdx);
    FollowingSignals(t);
    LeadPlannedSuitAgainstDoubledSlam(t);
    SingletonLeadAgainstSmallSlam(t);
    OpenersSingletonLead(t);
    LeadTheirRebidSecondSuit(t);
    SwitchAfterPartnersEcho(t);
    ShowSuitLeadingPartnersSuit(t);
    RuffAskUnderPartnersKing(t);
    DiscardFromAceLongSuit(t);
    KingUnderDummyAceJack(t);
    PreferenceOnFirstTrick(t);
    RuffAskSecondWithMaster(t);
}

} // namespace kestrix
