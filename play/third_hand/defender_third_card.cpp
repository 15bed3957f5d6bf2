// The card of a defender third to its partner's lead: a suit-preference
// card under partner's ace, a master once the trumps are all out, then the
// rules after the dummy's card or the defender's own chain, and last two
// adjustments of the card chosen.
#include "core/auction_position.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/third_hand/defence_after_dummy.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/entries.h"

namespace kestrix {

i32 MyRank(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 DumRank(const TDefThirdFacts& f, i32 suit, i32 k) { return RankOf(f.Dummy, suit, k); }

void ComputeDefThirdFacts(TDefThirdFacts& f)
{
    f.PlayedByMe = CardsPlayedByCurSeat();
    f.TrumpsCounted = TrumpsAllAccounted();
    f.LedSuit = CurrentTrick[1].Suit;
    CurSuit = f.LedSuit;
    f.Trump = DealState.TrumpSuit;
    f.Dummy = DummySeat();
    f.Partner = PartnerSeat();
    SideFirstBid(f.OwnFirstBid);
    LoadBidderHCP();
    OppFirstBid(f.OppFirst);
}

// Partner's ace wins early and the dummy guards its king: a card that asks
// for another suit.
static void SignalUnderPartnersAce(bool& Decided, TDefThirdFacts& f)
{
    if (Prefs.Basic != 0 || f.Trump == f.LedSuit || f.PlayedByMe >= 6) return;
    if (WinningCard.Rank != kAce || WinningCard.Seat != f.Partner) return;
    if (!DummyGuardedKingOrRuff() || OppThreeNTBidder() != 'b') return;
    AvoidSuit = WinningCard.Suit;
    bool scratch = false;
    if (!SuitPreferenceSignal(false, Decided, scratch)) {
        CurSuit = f.LedSuit;
        return;
    }
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    ChosenSuit = f.LedSuit;
    if (f.PlayedByMe == 1 && OpeningLd.Leader == BidLetter && DumRank(f, CurSuit, 1) == kKing &&
        DumRank(f, CurSuit, 3) != 0 && LeadCard.Rank == kQueen && LeadCard.Suit == CurSuit)
        AvoidSuit = 0;
    CurCardIdx = ChosenCardIdx;
}

// With every trump out, a master card takes a trick the dummy has joined.
static void MasterWithTrumpsOut(bool& Decided, const TDefThirdFacts& f)
{
    if (f.TrumpsCounted && CurrentTrick[1].Rank < kTen && LowWinnerFoundF && HasMasterCard() &&
        DummyPlayedToTrick()) {
        CurCardIdx = 1;
        UpdateTrickWinner();
        Decided = true;
    }
}

static void DefThirdClosingAdjustments(const TDefThirdFacts& f)
{
    // An honour played under partner's winning ace at the first trick.
    if (f.PlayedByMe == 0 && WinningCard.Seat == f.Partner && WinningCard.Rank == kAce && CurCardIdx >= 1 &&
        CurCardIdx <= 13 && RankOf(CurSeat, WinningCard.Suit, CurCardIdx) > kJack && OppThreeNTBidder() == 'b')
        MarkShowedOutLedSuit();
    // The lower of two touching masters.
    const i32 top = MyRank(CurSuit, 1);
    if (CurCardIdx == 1 && HasMasterCard() && top >= kJack && MyRank(CurSuit, 2) == top - 1) CurCardIdx = 2;
}

void DefThirdCd(bool& Decided)
{
    TDefThirdFacts f;
    ComputeDefThirdFacts(f);
    SignalUnderPartnersAce(Decided, f);
    if (!Decided) MasterWithTrumpsOut(Decided, f);
    if (!Decided) {
        const bool declarer = IsDeclarer();
        const bool dummyLed = DummyLedThisTrick();
        const bool dummyIn = DummyPlayedToTrick();
        if (declarer || dummyLed || dummyIn) {
            if (!declarer && !dummyLed && dummyIn) DefThirdCdAfterDummy(Decided);
        } else if (!DefThirdFirstRules(Decided, f) && !DefThirdHonourRules(Decided, f) &&
                   !DefThirdOvertakeRules(Decided, f)) {
            DefThirdClosingTree(Decided, f);
        }
    }
    if (f.EndAtOnce) return;
    DefThirdClosingAdjustments(f);
}

} // namespace kestrix
