// The second stage of the notes on a defending user's card, after the
// trick winner is updated: suit-preference cards, count and attitude
// discards, and the defenders' lead plans the card implies.
#include "core/auction_position.h"
#include "bidding/common/auction_suits.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "flow/user_card_note_terms.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/pending_following_rules.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

using namespace card_notes;

namespace {

TCallRec OppSecond()
{
    TCallRec b;
    OppSecondBid(b);
    return b;
}

TCallRec OppThird()
{
    TCallRec b;
    OppThirdBid(b);
    return b;
}

bool ReverseSignals() { return IsConvOn("RevSignF"); }
bool PartnersAceWins(const Terms& t) { return t.winnerIsPartner() && WinningCard.Rank == kAce; }
i32 AuctionSuitCount(i32 s)
{
    return (AuctionSuit1 == s) + (AuctionSuit2 == s) + (AuctionSuit3 == s) + (AuctionSuit4 == s);
}
bool IsLetterAbove(i32 a, i32 b) { return SuitToLetter(a) > SuitToLetter(b); }
bool SeatOutsideDefence(const Terms& t, i32 seat) { return seat != CurSeat && seat != t.P() && seat != t.D(); }

void SetDefenceLeadPlan(i32 suit, i32 seat, bool mark)
{
    LeadPlan.DefSuit = suit;
    LeadPlan.DefSeat = seat;
    LeadPlan.DefMark = mark;
}

// Asks which suit the card should point to; the cursors are put back
// whatever the answer. True with the suit in ChosenSuit.
bool AskSuitPreference(Terms& t, bool* lowerAsked = nullptr)
{
    CursorScope keep(CurSuit, CurCardIdx);
    bool done = false, signalled = false;
    const bool found = SuitPreferenceSignal(t.c.Signal, done, signalled);
    // The comparison of the first plays turns on the third flag: set when
    // the signal asks with a high card.
    if (lowerAsked) *lowerAsked = signalled;
    return found && IsSuit(ChosenSuit);
}

// ---- The lower of two touching tops led ----

void TouchingTopsShowOtherSuit(Terms& t)
{
    if (!t.suitContract() || t.pos() != 1 || t.k != 2 || t.own(t.S, 1) - 1 != t.own(t.S, 2)) return;
    if ((t.dumCount(t.S) >= 2 || !t.dummyHoldsTrump()) && HasMasterCard()) {
        ChosenSuit = t.S;
        NoteOwn(FindAceOrKingSuitToShow());
    }
}

// ---- The first rules ----

void AceShowingLeadAgainstTwoSuiter(Terms& t)
{
    const TCallRec second = OppSecond(), third = OppThird();
    if (t.n() == 0 && t.pos() == 1 && t.suitContract() && t.S != t.T() && t.f.OppFirst.Level == '1' &&
        second.Strain != t.f.OppFirst.Strain && second.Strain != Auction.Contract.Strain &&
        third.Strain == second.Strain && CountAces() >= 1 && BidSeatCurSuitLen() >= 4)
        NoteAceSuitPreference(t);
}

void TrumpUnderPartnersDoubledPartScore(Terms& t)
{
    if (t.n() == 0 && t.suitContract() && t.pos() == 3 && t.L() == t.T() && t.S == t.T() &&
        t.f.SideFirst.By == PartnerLetter() && t.doubled() && (t.level() == '1' || t.level() == '2')) {
        LeadPlan.DefSuit = t.S;
        LeadPlan.DefSeat = CurSeat;
        PlanSuits[1] = t.S;
    }
}

void LeadAgainstTheirRebidSuitGame(Terms& t)
{
    const TCallRec second = OppSecond(), third = OppThird();
    const i32 thirdSuit = Terms::StrainSuit(third.Strain);
    if (t.pos() == 1 && t.n() == 0 && t.suitContract() && second.Strain != Auction.Contract.Strain &&
        third.Strain == second.Strain && (t.level() == '4' || t.level() == '5') &&
        t.dealt(t.contractSuit(), 1) == kAce && third.Strain != ' ' && third.Strain != 0 &&
        t.dealtCount(thirdSuit) >= 4 && Auction.Contract.Strain == t.f.OppFirst.Strain && OppFirstBidByRHO() &&
        CountAces() >= 2)
        NoteSuitPreference(t);
}

void JackUnderDummysKingAfterQueenLead(Terms& t)
{
    if (t.pos() != 1 || t.n() != 1 || !t.suitContract() || PartnerSuitSlot() != 0 || t.dealt(t.T(), 3) != 0 ||
        !t.userLedFirst() || OpeningLd.Rank != kQueen || OpeningLd.Suit != t.S || t.dumCount(t.S) < 2 ||
        t.played(t.S, 1) == kAce || t.dum(t.S, 1) != kKing || t.own(t.S, 1) != kJack || t.dealt(t.S, 5) == 0)
        return;
    if (FindSuitToCash(t.c.Remembered) == 0) return;
    NoteSuitPreference(t);
    SetDefenceLeadPlan(t.S, CurSeat, true);
}

void DropOwnSuitOverDummysLead(Terms& t)
{
    const i32 own = OwnSuitSlot();
    if (t.n() == 1 && t.pos() == 3 && t.suitContract() && t.partnerLedFirst() && t.dummyHolds(OpeningLd.Suit) &&
        OpeningLd.Suit != t.c.Remembered && IsSuit(own) && HasMasterCard()) {
        AvoidSuit = own;
        NoteOwn(0);
    }
}

void WeakSideSuitDiscard(Terms& t)
{
    if (t.pos() != 2 && t.pos() != 4) return;
    if (!(t.notrump() || !t.holdsTrump()) || t.winnerIsPartner()) return;
    if (!FindWeakDealtSuit()) return;
    const i32 s = ChosenSuit;
    if ((!t.holds(t.L()) || (t.L() == s && t.played(t.L(), 8) == 0)) && t.S == s) {
        if (t.playedCount(t.S) == 0) {
            AvoidSuit = t.S;
        } else {
            CursorScope keep(CurSuit, CurCardIdx);
            bool done = false;
            CountSignalInChosenSuit(done);
        }
    }
}

// ---- The chain: the first rule that notes ends it ----

bool AceJackAgainstDummysTen(Terms& t)
{
    if (t.notrump() && t.pos() == 3 && t.n() == 0 && t.S != t.T() && !t.winnerIsPartner() &&
        WinningCard.Rank > kJack && AceJackLongVsDummyTen()) {
        SetDefenceLeadPlan(t.S, t.P(), true);
        return true;
    }
    return false;
}

bool PreferenceUnderPartnersEleven(Terms& t)
{
    const i32 fr = t.first().Rank;
    if (!t.suitContract() || t.pos() != 3 || t.n() != 0 || t.S == t.T() || !t.winnerIsPartner() ||
        WinningCard.Rank <= t.dealt(t.S, 1) || fr < kSix || fr > kTen || !RuleOfElevenOneUnseen() ||
        HasMasterInAnySuit(false))
        return false;
    AvoidSuit = t.S;
    t.c.Signal = false;
    if (AskSuitPreference(t)) NoteOwn(ChosenSuit);
    AvoidSuit = 0;
    return true;
}

bool RuffAskUnderPartnersAce(Terms& t)
{
    if (!t.suitContract() || t.n() > 4 || t.pos() != 3 || t.played(t.S, 4) != 0 || t.ownCount(t.T()) < 2 ||
        !t.advanced() || t.S == t.T())
        return false;
    if (!(FindVoidSideSuit() || (FindSideSingleton() && t.dealt(ChosenSuit, 1) <= kQueen))) return false;
    const i32 x = ChosenSuit;
    if (x == t.S || x == t.T() || t.dumCount(x) < 2 || t.dum(x, 1) > kKing || t.dummyHolds(t.S) ||
        !PartnersAceWins(t) || IsAuctionSuit(t.S))
        return false;
    t.c.Remembered = AvoidSuit;
    AvoidSuit = OpeningLd.Suit;
    t.c.Signal = true;
    if (AskSuitPreference(t)) NoteOwn(ChosenSuit);
    AvoidSuit = t.c.Remembered;
    return true;
}

bool LongWeakLeadInTheirSuits(Terms& t)
{
    if (!t.suitContract() || t.pos() != 1 || t.n() != 0 || t.S == t.T() || t.ownCount(t.S) < 4 ||
        t.own(t.S, 1) > kNine || AuctionSuitCount(t.S) < 2 || t.k < 4)
        return false;
    CursorScope keep(CurSuit);
    CurSuit = t.S;
    const i32 a = CopyHandAceSuit();
    if (!IsSuit(a) || a >= t.S) return false;
    NoteOwn(a);
    return true;
}

bool LongLeadWithShortTrumps(Terms& t)
{
    if (!t.suitContract() || t.pos() != 1 || t.n() != 0 || t.own(t.T(), 4) != 0 || t.own(t.S, 5) == 0) return false;
    const TCallRec second = OppSecond(), third = OppThird();
    if (third.Strain == second.Strain && third.Strain != OppAgreedSuit()) {
        CursorScope keep(CurSuit);
        CurSuit = t.S;
        NoteOwn(CopyHandAceSuit());
        return true;
    }
    return false;
}

bool TrumpEchoAsksForSuit(Terms& t)
{
    const i32 L = t.L();
    if (!t.suitContract() || !IsSuit(L) || !t.partnerLedFirst() || t.dealt(L, 3) == 0 || !t.holds(L) ||
        t.dealt(L, 1) > kTen || L != t.T() || FirstPlays[CurSeat][L][2].Rank == 0 || FirstPlays[CurSeat][L][3].Rank != 0)
        return false;
    t.c.Remembered = AvoidSuit;
    AvoidSuit = OpeningLd.Suit;
    t.c.Signal = true;
    bool lowerAsked = false;
    if (AskSuitPreference(t, &lowerAsked) && SignalMatchesFirstPlays(t, lowerAsked)) NoteOwn(ChosenSuit);
    AvoidSuit = t.c.Remembered;
    return true;
}

bool SolidSequenceDiscard(Terms& t)
{
    if (!t.notrump() || t.pos() != 2 || t.k != 1 || t.S == t.L() || t.level() != '3') return false;
    const bool kqjt9 = t.own(t.S, 1) == kKing && t.own(t.S, 5) == kNine;
    const bool aceToNine = t.own(t.S, 1) == kAce && t.own(t.S, 6) == kNine;
    if (!kqjt9 && !aceToNine) return false;
    NoteOwn(t.S);
    NotePartners(t.S);
    return true;
}

bool LeadAfterOwnHonourWon(Terms& t)
{
    const TCardRec& third = LastTrickCard(3);
    if (!t.suitContract() || t.pos() != 1 || t.k != 1 || !t.advanced() || t.n() < 1 || t.n() > 4) return false;
    if (third.Seat != CurSeat || (third.Rank != kKing && third.Rank != kAce) || third.Suit == t.S ||
        LastTrickCard(1).Rank < kQueen)
        return false;
    NoteOwn(t.S);
    return true;
}

bool LeadBetweenDummysCard(Terms& t)
{
    if (!t.notrump() || t.pos() != 1 || t.k != 2) return false;
    const i32 d = t.dum(t.S, 1);
    if (t.R - 1 != d || d != t.own(t.S, 3) + 1) return false;
    NoteOwn(t.S);
    return true;
}

bool PreferenceUnderPartnersWinner(Terms& t)
{
    if (!t.suitContract() || t.pos() != 3 || !t.winnerIsPartner()) return false;
    const bool renewed = t.n() == 1 && PartnerRenewedHonourLead() && t.dealt(t.S, 3) != 0;
    const bool counted = t.n() == 0 && SuitFullyCountedOrJTUnderQ();
    const bool aceOverVoid = t.n() == 0 && WinningCard.Rank == kAce && !t.dummyHolds(t.S) && t.dummyHolds(t.L());
    if (!renewed && !counted && !aceOverVoid) return false;
    AvoidSuit = WinningCard.Suit;
    if (AskSuitPreference(t)) NoteOwn(ChosenSuit);
    if (!(t.n() == 1 && IsSuit(AvoidSuit) && t.ownCount(AvoidSuit) >= 2)) AvoidSuit = 0;
    return true;
}

bool PartnersSuitAgainAsked(Terms& t)
{
    if (t.pos() != 3 || t.S != OpeningLd.Suit || t.n() != 1 || AvoidSuit != OpeningLd.Suit || !t.partnerLedFirst())
        return false;
    if (!AskSuitPreference(t)) return false;
    NotePartners(ChosenSuit);
    return true;
}

bool LeadUnderPassedJumpOvercaller(Terms& t)
{
    if (t.n() != 1 || t.pos() != 1 || !PartnerIsPassedHand() || WeakJumpOvercaller != PartnerLetter() ||
        t.own(t.S, 2) >= kQueen || t.own(t.S, 5) == 0 || t.k == 1 || !HasMasterCard())
        return false;
    CursorScope keep(CurSuit);
    CurSuit = t.S;
    NoteOwn(CopyHandAceSuit());
    return true;
}

bool AttitudeUnderPartnersAce(Terms& t)
{
    if (t.pos() < 3 || t.n() < 1 || t.n() > 5 || !PartnersAceWins(t)) return false;
    const bool fits = ReverseSignals() ? t.R <= kFive : (t.R >= kSix && t.R <= kJack);
    if (!fits) return false;
    NoteOwn(t.S);
    return true;
}

bool HighFromDoubleton(Terms& t)
{
    if (t.pos() < 3 || t.n() < 1 || t.k != 1 || !t.winnerIsPartner() || t.ownCount(t.S) != 2 ||
        t.played(t.S, 4) != 0 || t.own(t.S, 1) > kJack)
        return false;
    NoteOwn(t.S);
    return true;
}

bool DiscardUnderPartnersRuff(Terms& t)
{
    const i32 T = t.T(), L = t.L();
    if (!t.suitContract() || t.pos() != 3 || t.S == L || t.holds(L) || L == T || WinningCard.Suit != T) return false;
    const bool trumpTop = t.own(T, 1) == kAce || (t.own(T, 1) == kKing && t.ownCount(T) >= 3);
    const i32 n = t.ownCount(t.S);
    if (!trumpTop || PartnerSuitSlot() != t.S || t.dum(t.S, 1) != kKing || t.dum(t.S, t.counted(t.S)) > kNine ||
        n < 1 || n > 2 || t.played(t.S, 1) != 0)
        return false;
    LeadPlan.DefSuit = t.S;
    LeadPlan.DefSeat = t.P();
    return true;
}

bool AceDiscardToDefeat(Terms& t)
{
    const i32 T = t.T(), L = t.L();
    if (!t.suitContract() || t.n() <= 0 || t.n() >= 5 || t.playedCount(T) != 0 || t.pos() != 3 || t.S == L ||
        OpeningLd.Suit != L || L == T || t.S == T || t.dealt(L, 3) != 0)
        return false;
    const i32 top = t.dealt(T, 1);
    if (top <= kJack || top >= kAce || t.dealt(T, 2) == 0 || t.dum(T, 1) >= t.own(T, 1)) return false;
    if (OppAgreedSuit() != t.f.OppFirst.Strain || SideFirstBidSuit() == OpeningLd.Suit) return false;
    TCallRec second;
    SideSecondBid(second);
    if (SuitToLetter(L) == second.Strain && OppFirstBidByRHO() && FindSuitToCash(L) == t.S &&
        t.own(t.S, 1) == kAce && DefeatsContractWith(2) && !OppOutOfSuitOf(L)) {
        AvoidSuit = t.S;
        return true;
    }
    return false;
}

bool HighDiscardShowsSuit(Terms& t)
{
    if (ReverseSignals()) return false;
    if (t.pos() < 3 || t.n() >= 6 || t.S == t.L() || t.k == 13 || t.R <= kFive || WinningCard.Seat == CurSeat)
        return false;
    NoteOwn(t.S);
    if (t.notrump() && t.level() == '3' && FindSuitToCash(t.S) == 0 && t.played(t.S, 1) == 0 &&
        t.dealt(t.S, 1) == kQueen && t.dealt(t.S, 3) == kTen && t.own(t.S, 5) > kSix && t.dum(t.S, 1) < kTen) {
        SetDefenceLeadPlan(t.S, t.P(), false);
        PlanSuits[1] = t.S;
        AvoidSuit = t.S;
    }
    return true;
}

bool LowDiscardShowsSuit(Terms& t)
{
    if (!ReverseSignals()) return false;
    if (t.pos() < 3 || t.n() > 5 || t.S == t.L() || t.k == 13 || t.R > kFive || WinningCard.Seat == CurSeat)
        return false;
    NoteOwn(t.S);
    return true;
}

// The side has a strain or a first-bid suit other than S, and S was never
// bid by the opponents.
bool UnbidSideSuit(const Terms& t)
{
    const i32 agreed = SideAgreedSuitNum(), first = SideFirstBidSuit();
    return ((IsSuit(agreed) && agreed != t.S) || (IsSuit(first) && first != t.S)) && !IsAuctionSuit(t.S);
}

bool UnbidLeadUnderPartnersOpening(Terms& t)
{
    if (t.pos() != 1 || !t.suitContract() || !t.holdsTrump() || t.n() != 0 || t.f.SideFirst.By != PartnerLetter() ||
        t.S == t.T() || !UnbidSideSuit(t))
        return false;
    NoteOwn(t.S);
    return true;
}

bool OpenersCardOnFirstTrick(Terms& t)
{
    if (!t.suitContract() || t.pos() != 3 || t.n() != 0 || t.f.SideFirst.By != BidLetter || t.S == t.T() ||
        !UnbidSideSuit(t))
        return false;
    NoteSuitPreference(t);
    return true;
}

bool WeakTwoUnderPartnersAce(Terms& t)
{
    const TCallRec& first = t.f.SideFirst;
    if (!t.suitContract() || t.k == 4 || first.Level != '2' || first.Strain == 'c' || SideOvercaller() != ' ' ||
        t.pos() != 3 || t.n() != 0 || !PartnersAceWins(t) || !SideOpenedWeakTwo())
        return false;
    NoteSuitPreference(t);
    return true;
}

bool PreferenceOverDummysMasters(Terms& t)
{
    if (!t.advanced() || !t.suitContract() || t.first().Rank < kKing || t.S == t.T() || t.n() != 0) return false;
    const i32 m = FindDummyMasterSuit(t.T());
    if (!IsSuit(m) || t.dum(m, 3) < kJack) return false;
    if (!FindSideSingleton() || ChosenSuit == t.S || t.dummyHolds(t.S) || !t.winnerIsPartner() ||
        t.ownCount(t.T()) < 2 || IsAuctionSuit(t.S))
        return false;
    NoteSuitPreference(t);
    return true;
}

bool CountedLeadInPartnersSuit(Terms& t)
{
    const i32 ol = OpeningLd.Suit;
    if (PartnerSuitSlot() != t.S || !t.suitContract() || t.pos() != 1 || !HasMasterCard() || !t.dummyHolds(t.S) ||
        DummyHasMasterCard() || !DummyHoldsOtherThreeSuits() || t.n() >= 5 || !t.partnerLedFirst() ||
        ol == t.T() || PartnerShowedOutOfTrumps() || t.own(ol, 1) <= kSix || !t.dummyHolds(ol) ||
        t.playedCount(ol) != 8 || OppOutOfSuitOf(ol))
        return false;
    if (t.dumCount(LeadCard.Suit) + t.counted(t.S) + t.playedCount(t.S) == 13) NoteSuitPreference(t);
    return true;
}

void SignalChain(Terms& t)
{
    for (auto step : {AceJackAgainstDummysTen, PreferenceUnderPartnersEleven, RuffAskUnderPartnersAce,
                      LongWeakLeadInTheirSuits, LongLeadWithShortTrumps, TrumpEchoAsksForSuit, SolidSequenceDiscard,
                      LeadAfterOwnHonourWon, LeadBetweenDummysCard, PreferenceUnderPartnersWinner,
                      PartnersSuitAgainAsked, LeadUnderPassedJumpOvercaller, AttitudeUnderPartnersAce,
                      HighFromDoubleton, DiscardUnderPartnersRuff, AceDiscardToDefeat, HighDiscardShowsSuit,
                      LowDiscardShowsSuit, UnbidLeadUnderPartnersOpening, OpenersCardOnFirstTrick,
                      WeakTwoUnderPartnersAce, PreferenceOverDummysMasters, CountedLeadInPartnersSuit})
        if (step(t)) return;
}

// ---- The later rules: discards, signals and leads ----

void NotrumpDiscards(Terms& t)
{
    const bool rev = ReverseSignals();
    if (t.n() >= 2 && t.notrump() && OpeningLd.Suit == t.S && t.pos() == 4 && !t.holds(t.L()) && t.userLedFirst() &&
        t.played(t.S, 5) == 0 && t.dealt(t.S, 5) != 0 && t.dealt(t.S, 1) <= kJack && FindSuitToCash(t.S) != 0) {
        AvoidSuit = t.S;
        return;
    }
    const bool lowOrReverse = rev ? (t.R >= kSix && t.R <= kJack) : t.R <= kFive;
    if (t.pos() >= 2 && t.n() <= 4 && t.notrump() && t.S != t.L() && lowOrReverse) {
        ChosenSuit = t.S;
        MarkChosenSuitForSeat();
        const i32 ls = DummyShape.LongSuit;
        if (!IsSuit(ls) || ls == t.S || t.dumCount(t.S) > 1 || t.dumCount(ls) < 2 || t.played(ls, 8) == 0) return;
        const i32 c = CountedShortestSideSuit();
        if (IsSuit(c) && t.played(c, 5) == 0 && t.played(c, 4) != 0 && c == LongestSuit() &&
            t.own(c, t.ownCount(t.S)) < kSix && IsSuit(FindDummyMasterSuit(ls)))
            AvoidSuit = t.S;
        return;
    }
    if (t.pos() >= 3 && rev && t.n() < 6 && t.R > kFive && t.R < kQueen && t.S != t.L() && !t.winnerIsPartner()) {
        ChosenSuit = t.S;
        MarkChosenSuitForSeat();
    }
}

void WinnerKeepsOwnSuitPlan(Terms& t)
{
    if (t.pos() >= 3 && WinningCard.Seat == CurSeat && t.S == t.L() && t.dum(t.S, 1) < t.own(t.S, 1) &&
        (t.notrump() || TrumpsAllAccounted()) && OwnSuitSlot() == t.S) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = t.S;
    }
}

void SingletonUnderDummysAce(Terms& t)
{
    const TCardRec& third = LastTrickCard(3);
    if (t.pos() == 1 && t.suitContract() && t.n() == 1 && LastTrickAceThenQueen() && t.own(t.T(), 1) == kAce &&
        t.ownCount(t.S) == 1 && t.dum(t.S, 3) > kTen && t.dum(t.S, 1) == kAce && t.S != t.T() && t.S != third.Suit &&
        t.T() != third.Suit)
        SetDefenceLeadPlan(t.S, t.P(), true);
}

void KingSingletonFirstPlays(Terms& t)
{
    if (t.pos() == 1 && t.n() == 1 && OpeningLd.Suit == t.S && t.dealt(t.S, 2) == kKing && t.ownCount(t.S) == 1 &&
        t.partnerLedFirst() && t.dumCount(t.S) >= 2) {
        const TCardRec& third = LastTrickCard(3);
        auto& fp = FirstPlays[CurSeat][t.S];
        fp[1] = TCardRec{};
        fp[1].Rank = third.Rank;
        fp[1].Suit = third.Suit;
        fp[1].Seat = CurSeat;
        fp[2] = TCardRec{};
        fp[2].Rank = t.own(t.S, 1);
        fp[2].Suit = t.S;
        fp[2].Seat = CurSeat;
    }
}

void ReturnAfterOwnAce(Terms& t)
{
    const TCardRec& first = LastTrickCard(1);
    if (t.advanced() && t.n() == 2 && first.Seat == CurSeat && first.Rank == kAce && first.Suit != OpeningLd.Suit &&
        OpeningLd.Rank == kKing) {
        LeadPlan.DefSuit = first.Suit;
        LeadPlan.DefSeat = t.P();
    }
}

void PlanAgainstDummysSpots(Terms& t)
{
    const TCardRec& third = LastTrickCard(3);
    if (t.n() == 1 && t.pos() == 1 && t.notrump() && OppFirstBidByRHO() && third.Seat == CurSeat &&
        third.Rank == kAce && OpeningLd.Suit != t.S && t.R < kEight && t.own(t.S, 1) > kQueen &&
        FindDummyLongSuitToRun())
        PlanSuitAgainstDummyDoubleton();
}

void PlanAfterPartnersLowLead(Terms& t)
{
    const TCardRec& first = LastTrickCard(1);
    const i32 ol = OpeningLd.Suit;
    if (t.n() == 2 && first.Seat == CurSeat && first.Rank == kAce && t.R < kJack && OpeningLd.Rank == kTwo &&
        t.dealt(ol, 3) > kTen && t.dealt(ol, 4) != 0 && t.dealt(ol, 4) < kJack && t.dumCount(ol) == 1 &&
        t.dum(ol, 1) < kJack && t.partnerLedFirst() && t.holdsTrump() && ol != first.Suit)
        SetDefenceLeadPlan(first.Suit, t.P(), true);
}

void DummysLongSuitDiscard(Terms& t)
{
    const bool rev = ReverseSignals();
    if (t.S == t.L() || t.own(t.S, 1) != kAce || t.R >= kQueen || t.pos() <= 1) return;
    if (DummyShape.LongSuit != t.S || t.played(t.S, 1) != 0 || t.dum(t.S, DummyStartSuitLenOf(t.S)) == 0) return;
    if ((rev && t.R < kSeven) || (!rev && t.R > kSeven && t.R < kQueen)) NoteOwn(t.S);
}

void PreferenceUnderPartnersAce(Terms& t)
{
    if (t.pos() != 3 || !t.suitContract() || !PartnersAceWins(t)) return;
    if (!(DummyGuardedKingOrRuff() || (t.n() == 0 && t.S == t.T()))) return;
    const i32 a = AvoidSuit;
    if (!(a == 0 || t.n() < 1 || t.n() > 4 || a == t.L() || a == t.T() || t.own(a, 1) != kAce)) return;
    AvoidSuit = WinningCard.Suit;
    if (AskSuitPreference(t)) NoteOwn(ChosenSuit);
}

void PreempterShowsOtherSuit(Terms& t)
{
    if (!t.advanced() || t.pos() != 1 || t.n() != 0 || !t.suitContract()) return;
    if (WeakJumpOvercaller != BidLetter && PreemptBidder != BidLetter) return;
    if (t.dealt(t.contractSuit(), 1) == 0 || t.R >= kFour || SideFirstBidSuit() != t.S) return;
    const i32 s = OtherSuitAfterPreempt();
    if (IsSuit(s)) NoteOwn(s);
}

void PreferenceAfterMiddleLead(Terms& t)
{
    if (t.advanced() && t.suitContract() && t.n() == 1 && OpeningLd.Rank > kEight && OpeningLd.Rank < kQueen &&
        t.own(t.S, 1) < kQueen && t.dum(t.S, 2) > kNine)
        NoteSuitPreference(t);
}

void CountedMasterLead(Terms& t)
{
    if (t.pos() != 1 || !t.suitContract() || t.n() != 1 || !t.partnerLedFirst() || TrumpsAllAccounted() ||
        PartnerShowedOutOfTrumps() || t.dum(t.S, 2) <= kNine || t.dum(t.S, 3) == 0 || !HasMasterCard())
        return;
    if (t.playedCount(t.S) + t.counted(t.S) + t.dumCount(LeadCard.Suit) > 11) {
        NoteSuitPreference(t);
        SetDefenceLeadPlan(t.S, CurSeat, true);
    }
}

void AfterOwnAceLeadTheirTwoSuiter(Terms& t)
{
    const TCallRec second = OppSecond(), third = OppThird();
    if (t.suitContract() && t.n() == 1 && t.dumCount(OpeningLd.Suit) >= 2 && OpeningLd.Rank == kAce &&
        t.userLedFirst() && t.dealt(t.S, 3) != 0 && third.Strain != 't' && third.Strain == second.Strain &&
        second.Strain != Auction.Contract.Strain)
        NoteSuitPreference(t);
}

void PartnersLowLeadAnswered(Terms& t)
{
    if (t.suitContract() && t.n() == 1 && t.partnerLedFirst() && OpeningLd.Suit != t.T() && HasMasterCard() &&
        !PartnerShowedOutOfTrumps() && FindPartnerLowLeadSuit())
        NoteSuitPreference(t);
}

void WeakDoubletonBesideLead(Terms& t)
{
    if (t.pos() != 1 || t.k != 2 || !t.suitContract() || t.n() != 1 || PartnerSuitSlot() != 0 ||
        !t.partnerLedFirst() || OpeningLd.Rank >= kSix || t.S == t.T() || OpeningLd.Suit != t.S ||
        !t.dummyHolds(t.S) || t.dealt(t.T(), 4) != 0 || !LowerCardsOfLeadAccounted())
        return;
    const i32 w = DummyWeakDoubletonSideSuit();
    if (!IsSuit(w) || !IsLetterAbove(w, t.S)) return;
    if (t.dum(w, 1) < t.own(w, 1) && t.own(w, 4) != 0 && t.dealt(w, 5) == 0 && t.dealt(w, 1) > kJack &&
        t.own(w, 2) < kQueen && t.dealt(t.S, 3) > kSix)
        NoteOwn(w);
}

void CountedLongSuitReturn(Terms& t)
{
    if (!t.suitContract() || t.n() != 1 || !t.partnerLedFirst() || t.dealt(t.S, 6) == 0 || t.own(t.S, 1) >= kQueen ||
        !t.dummyHolds(t.S))
        return;
    const i32 m = t.playedCount(t.S) + t.counted(t.S);
    if (m >= 12 || (m >= 10 && m < 12 && OpeningLd.Rank <= kFive)) NoteSuitPreference(t);
}

void KingAfterPartnersAceQueen(Terms& t)
{
    if (t.suitContract() && t.n() == 2 && t.partnerLedFirst() && t.dealt(t.S, 2) == kKing && OpeningLd.Suit == t.S &&
        t.played(t.S, 2) == kKing && t.holdsTrump() && t.dummyHolds(t.S))
        NoteSuitPreference(t);
}

void NotrumpSuitCounted(Terms& t)
{
    if (!t.notrump() || t.pos() != 3 || !t.winnerIsPartner() || t.own(t.S, 2) == 0 || t.S != t.L() ||
        !DummyTopBelowWinner())
        return;
    if (t.playedCount(t.S) + t.counted(t.S) == 13 && FindAceSuitToCash(t.S)) NoteSuitPreference(t);
}

void LowestAfterKingLead(Terms& t)
{
    if (t.suitContract() && t.n() == 1 && t.pos() == 1 && t.dealt(t.S, 2) == kKing && t.dealt(t.S, 3) < kQueen &&
        t.k == t.ownCount(t.S) && t.dealt(t.S, 6) != 0 && t.userLedFirst() && t.S != t.T() &&
        LastTrickCard(3).Rank == kTwo && t.dealt(t.T(), 1) != 0 && t.dumCount(t.S) >= 2 && t.dum(t.S, 1) < kQueen &&
        t.played(t.S, 2) < kQueen && FindVoidSideSuit())
        NoteSuitPreference(t);
}

void DiscardOfJackUnderTen(Terms& t)
{
    if (!t.advanced() || t.pos() <= 1 || !t.notrump() || t.holds(t.L()) || t.n() >= 5 || t.own(t.S, 1) != kJack)
        return;
    const TCardRec& p1 = PlayedCards[t.S][1];
    const TCardRec& p2 = PlayedCards[t.S][2];
    const bool tenOut = p1.Rank == kTen || (p1.Rank == kAce && p2.Rank == kTen && SeatOutsideDefence(t, p2.Seat));
    if (tenOut && SeatOutsideDefence(t, p1.Seat)) NoteSuitPreference(t);
}

// The lead rules after partner's lead: the first of the two opening-trick
// rules that notes ends the group; the last rule is tried only when the one
// before it does not note.
void LeadRuleGroupAfterPartnersLead(Terms& t)
{
    const i32 T = t.T(), ol = OpeningLd.Suit;
    const bool openingWindow = t.pos() == 1 && t.n() == 1 && t.suitContract() && PartnerSuitSlot() == 0 &&
                               t.dealt(T, 3) == 0 && t.partnerLedFirst();
    // Over the opponents' higher notrump, the void beside the led suit.
    if (openingWindow && t.dealt(T, 1) != 0 && FindVoidSideSuit() && ChosenSuit != T && t.level() == '4' &&
        (Auction.Contract.Strain == 'h' || Auction.Contract.Strain == 's') && t.advanced() &&
        t.f.OppFirst.Strain == 't' && t.f.SideFirst.Strain == 't' && t.f.OppFirst.Level < t.f.SideFirst.Level &&
        ol != T && !PartnerShowedOutOfTrumps()) {
        const WideChar v = SuitOfLength(0);
        const i32 vs = Terms::StrainSuit(v);
        if (vs != 0 && v > SuitToLetter(t.S) && t.dummyHolds(vs)) {
            NoteOwn(ChosenSuit);
            return;
        }
    }
    if (openingWindow) {
        const i32 low = t.own(t.S, t.ownCount(t.S));
        const bool lowLead =
            OpeningLd.Rank == kTwo ||
            (OpeningLd.Rank < kSix && AreRanksEquivalentWithDummy(OpeningLd.Rank, low) &&
             t.playedCount(t.S) + t.counted(t.S) + t.dumCount(t.S) > 10);
        if (lowLead && ol == t.S && t.S != T && t.dumCount(t.S) >= 2 && t.played(t.S, 1) == kAce &&
            FindSuitToCash(t.c.Remembered) != 0) {
            NoteSuitPreference(t);
            return;
        }
    }
    if (t.pos() == 3 && t.suitContract() && PartnerSuitSlot() == 0 && FindSuitToCash(t.c.Remembered) != 0 &&
        t.winnerIsPartner() && WinningCard.Rank == kKing && LeadCard.Rank == kAce && LeadCard.Suit == t.S &&
        t.played(t.S, 7) == 0 && DummyTopBelowWinner() && FindAceSuitToCash(t.S)) {
        NoteSuitPreference(t);
        return;
    }
    if (!t.basic() && t.pos() == 3 && t.n() < 5 && t.notrump() && FindSuitToCash(t.c.Remembered) != 0 &&
        WinningCard.Rank == kAce && !t.winnerIsPartner() && LeadCard.Suit == t.S && t.played(t.S, 7) == 0 &&
        FindAceSuitToCash(t.S) && IsLetterAbove(ChosenSuit, t.S)) {
        NoteSuitPreference(t);
        AvoidSuit = t.S;
    }
}

void ShowSuitForPartnersRuff(Terms& t)
{
    const i32 r = LedSuitForPartnerRuff();
    const TCardRec& lead2 = AllTricks.Tricks[2][1];
    const TCardRec& third2 = AllTricks.Tricks[2][3];
    const i32 slot = PartnerSuitSlot();
    if (t.suitContract() && t.pos() == 1 && t.n() == 2 && IsSuit(r) && r != t.S && !PartnerShowedOutOfTrumps() &&
        t.dealt(t.T(), 3) != 0 && third2.Seat == t.P() && third2.Rank != 0 && third2.Suit != lead2.Suit &&
        t.dealt(t.S, 2) == 0 && t.S != t.T() && !HasMasterCard() && t.dealt(t.S, 1) > kTen &&
        t.own(t.S, 1) < t.dum(t.S, 1) && IsSuit(slot) && slot != t.S && OwnSuitSlot() == 0)
        NoteOwn(t.S);
}

void AvoidPartnersLowLeadSuit(Terms& t)
{
    const i32 ol = OpeningLd.Suit;
    if (t.notrump() && t.pos() == 1 && t.S != ol && t.partnerLedFirst() && OpeningLd.Rank == kFive && t.n() == 1 &&
        t.dumCount(ol) <= 1 && t.dum(ol, 1) < kFive && t.dealt(ol, 3) == 0 && t.own(ol, 1) < kFive)
        AvoidSuit = ol;
}

void PlanUnderDummysVoid(Terms& t)
{
    if (t.n() == 0 && t.pos() == 3 && t.k == 1 && t.notrump() && WinningCard.Rank == kAce &&
        t.own(t.S, 1) == kKing && t.own(t.S, 3) == kJack && t.ownCount(t.S) == 4 && !t.dummyHolds(t.S) &&
        t.first().Rank == kTen) {
        PlanSuits[1] = t.S;
        ChosenSuit = t.S;
        MarkChosenSuitForSeat();
    }
}

} // namespace

void NoteUserCardSecondStage(const UserCardFacts& f, UserCardClick& c)
{
    if (!f.Defender || f.Rank == 0) return;
    Terms t{f, c, f.Suit, f.Rank, f.Slot};
    CursorScope keep(CurSuit, CurCardIdx);
    CurSuit = t.S;
    CurCardIdx = t.k;
    // The touching-tops lead is read at every level; the rest of the stage
    // waits for the higher levels.
    TouchingTopsShowOtherSuit(t);
    if (t.basic()) return;
    CollectOppBidSuits();
    AceShowingLeadAgainstTwoSuiter(t);
    TrumpUnderPartnersDoubledPartScore(t);
    LeadAgainstTheirRebidSuitGame(t);
    JackUnderDummysKingAfterQueenLead(t);
    DropOwnSuitOverDummysLead(t);
    WeakSideSuitDiscard(t);
    SignalChain(t);
    NotrumpDiscards(t);
    WinnerKeepsOwnSuitPlan(t);
    SingletonUnderDummysAce(t);
    KingSingletonFirstPlays(t);
    ReturnAfterOwnAce(t);
    PlanAgainstDummysSpots(t);
    PlanAfterPartnersLowLead(t);
    DummysLongSuitDiscard(t);
    PreferenceUnderPartnersAce(t);
    PreempterShowsOtherSuit(t);
    PreferenceAfterMiddleLead(t);
    CountedMasterLead(t);
    AfterOwnAceLeadTheirTwoSuiter(t);
    PartnersLowLeadAnswered(t);
    WeakDoubletonBesideLead(t);
    CountedLongSuitReturn(t);
    KingAfterPartnersAceQueen(t);
    NotrumpSuitCounted(t);
    LowestAfterKingLead(t);
    DiscardOfJackUnderTen(t);
    LeadRuleGroupAfterPartnersLead(t);
    ShowSuitForPartnersRuff(t);
    AvoidPartnersLowLeadSuit(t);
    PlanUnderDummysVoid(t);
}

} // namespace kestrix
