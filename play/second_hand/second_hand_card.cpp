// The card of a computer seat that plays second to a trick: the seat's
// facts, the rules for every seat, then the dummy, a defender or the
// declarer by its own rules. Nothing decided leaves the closing steps of
// the following play to choose.
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "play/second_hand/defender_second.h"
#include "play/second_hand/pending_following_rules.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

bool HoldsRestOfSuitPartnerVoid(const TSecondFacts& f)
{
    const i32 keep = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == f.Trump) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) && !HoldsAtLeast(f.Partner, s, 1) &&
            PlayedCount(false) + BidSeatCurSuitLen() == 13) {
            ChosenSuit = s;
            CurSuit = keep;
            return true;
        }
    }
    CurSuit = keep;
    return false;
}

bool PartnerTopTouchesMine(const TSecondFacts& f)
{
    const i32 mine = RankOf(CurSeat, CurSuit, 1);
    const i32 his = RankOf(f.Partner, CurSuit, 1);
    if (f.PlayedByMe < 5 && mine >= kQueen && his == mine - 2) return true;
    return PartnerShorterInSuit() && his != 0 && (his == mine + 1 || his == mine - 1);
}

bool TrumpsAndDoubletonToPartner(const TSecondFacts&)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    if (HoldsAtLeast(CurSeat, ChosenSuit, 3)) return false;
    const i32 keep = CurSuit;
    CurSuit = ChosenSuit;
    const bool master = PartnerTopIsUnruffedMaster();
    CurSuit = keep;
    return master && 13 - CardsPlayedByCurSeat() == BidSeatTrumpLen() + 2;
}

bool PlanFinesseInPartnerAceSuit(const TSecondFacts& f)
{
    const bool savedLead = LdToPartnerF;
    if (PartnerAceOppKingInLongSuit() && RankOf(CurSeat, ChosenSuit, 1) >= kTen &&
        RankOf(f.Partner, ChosenSuit, 2) >= kTen) {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclMark = false;
        FinesseSuit = ChosenSuit;
        return true;
    }
    LdToPartnerF = savedLead;
    return false;
}

bool LhoEchoedInSuit(const TSecondFacts& f)
{
    if (!OppsDefeatWith(1, false)) {
        const i32 lho = LhoOf(CurSeat);
        const i32 l1 = IsSuit(CurSuit) ? FirstPlays[lho][CurSuit][1].Rank : 0;
        const i32 l2 = IsSuit(CurSuit) ? FirstPlays[lho][CurSuit][2].Rank : 0;
        if (IsEnemyConvOn("RevSignF")) {
            // Reverse signals: a low card first, then a higher one.
            if (!(l1 < kSeven && l1 < l2)) return false;
        } else if (!(l1 >= kSeven && l1 <= kJack && l1 > l2)) {
            return false;
        }
    }
    return !(SuitContract && !HoldsAtLeast(f.Partner, CurSuit, 2) && HoldsAtLeast(f.Partner, f.Trump, 1) &&
             HasMasterCard() && !OppOutOfCurSuit());
}

// The two later seats' tables refreshed at the first trick. Reloading them
// from their dealt hands cleared the cards' places on the table (a card the
// user had raised was lost and the deal could not go on) and left another
// seat's hand loaded for the rules: the cards, the loaded hand and the held
// lengths are put back, and only the side's combined lengths are new.
static void RefreshLaterSeatsKeepingOwnHand()
{
    const SeatTable hands = Hands;
    const auto table = TableCards;
    const SuitHand loaded = BidHand;
    const i32 eval = EvalSeat;
    i32 held[5] = {};
    for (i32 s = 1; s <= 4; ++s) held[s] = HeldLenRef(s);
    RefreshFollowingSeatsTables();
    Hands = hands;
    TableCards = table;
    BidHand = loaded;
    EvalSeat = eval;
    for (i32 s = 1; s <= 4; ++s) HeldLenRef(s) = held[s];
}

// The locals every second-hand rule reads.
static void ComputeSecondFacts(TSecondFacts& f)
{
    f.Partner = PartnerSeat();
    f.Dummy = DummySeat();
    SideFirstBid(f.SideBid);
    CurSuit = CurrentTrick[1].Suit;
    f.LedSuit = CurSuit;
    // The side's first bid suit with a jack-or-better holder.
    TCallRec call{'0', '0', '0'};
    FindSideBidSuitWithHonour(call);
    f.SideBidder = call.By;
    f.SideBidSuit = LetterToSuit(call.Strain);
    f.TrumpsCounted = TrumpsAllAccounted();
    f.PlayedByMe = CardsPlayedByCurSeat();
    f.Trump = DealState.TrumpSuit;
    f.LongSuit = LongestSuit();
    if (f.PlayedByMe == 0 && CurrentTrick[2].Rank == 0) RefreshLaterSeatsKeepingOwnHand();
}

void SecondHandCd(bool& Decided)
{
    TSecondFacts f;
    Decided = false;
    ComputeSecondFacts(f);
    SecondHandOpeningRules(Decided, f);
    if (!Decided) SecondHandMasterReview(Decided, f);
    if (Decided) return;
    if (BidLetter == DummyLetter) {
        DeclSideSecondCd(Decided);
        return;
    }
    if (!IsDeclarer()) {
        DefSecondCdRules(Decided);
        return;
    }
    if (DummyLedThisTrick()) return;
    if (DeclarerSecondFirstRules(Decided, f) || Decided) return;
    if (DeclarerSecondWinningRules(Decided, f) || Decided) return;
    if (DeclarerSecondHonourRules(Decided, f) || Decided) return;
    DeclarerSecondClosingRules(Decided, f);
}

} // namespace kestrix
