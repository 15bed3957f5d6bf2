// The defender's third card after the dummy's card when partner's low card
// wins and CurSeat holds the master over the dummy's honour with its second
// card between the dummy's top card and partner's: the top card (to cash
// or to keep a ruff or a plan going), the lowest card (partner's card is as
// good) or the second card.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;

bool Top(bool& Done, Facts& f)
{
    PlaySlot(Done, f, 1);
    return true;
}

bool Lowest(bool& Done, Facts& f)
{
    PlaySlot(Done, f, LowestSlot());
    return true;
}

// Partner ruffed the opening suit and CurSeat still holds it: win and give
// the next ruff.
bool TopToGivePartnerRuff(bool& Done, Facts& f)
{
    const i32 opening = OpeningLd.Suit;
    if (!SuitContract || f.CardsPlayed > 4 || !PartnerLedFirst() || !IsSuit(opening) ||
        PartnerRuffedSuit() != opening || !OwnHoldsAtLeast(opening, 1) || OppOutOfSuitOf(opening) ||
        PartnerShowedOutOfTrumps())
        return false;
    return Top(Done, f);
}

// Reverse signals, CurSeat's own suit led and at most two cards: cash.
bool TopOfOwnShortSuit(bool& Done, Facts& f)
{
    if (!SuitContract || WinningCard.Suit == f.Trumps || PlayedAtLeast(f.LedSuit, 7) ||
        OwnHoldsAtLeast(f.LedSuit, 3) || !ReverseSignalsOn() || OwnSuitSlot() != f.LedSuit)
        return false;
    return Top(Done, f);
}

// The second card touches partner's winning card: nothing to gain.
bool LowestBesidePartnersCard(bool& Done, Facts& f)
{
    if (!RanksTouch(Mine(f, 2), WinningCard.Rank)) return false;
    return Lowest(Done, f);
}

// Notrump, trick 1, partner's low lead and the rule of eleven leaves one
// card unseen: the lowest card, the suit kept off the next lead.
bool LowestByRuleOfEleven(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 0 || LedCardRank() > kFive || Mine(f, 2) < kTen ||
        !OwnHoldsAtLeast(f.LedSuit, 3) || Mine(f, 3) >= kTen || Mine(f, 2) <= Dum(f, 2) ||
        !HoldsAtLeast(f.Dummy, f.LedSuit, 2) || !RuleOfElevenOneUnseen())
        return false;
    Lowest(Done, f);
    AvoidSuit = f.LedSuit;
    return true;
}

// Spades led against hearts bid first by the opponents, partner's honour
// opening lead: the spades are short round the table, so cash and plan
// the suit.
bool TopWhenSpadesRunShort(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed < 2 || !PartnerLedFirst() ||
        (OpeningLd.Rank != kJack && OpeningLd.Rank != kQueen) || PlayedAtLeast(f.LedSuit, 8) ||
        f.Trumps != kHearts || f.LedSuit != kSpades)
        return false;
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    if (opp.Strain != SuitToLetter(kHearts)) return false;
    // CurSeat's dealt spades, read from the dealt hand loaded for it.
    const i32 together = DummyStartSuitLenOf(f.LedSuit) + DealtCountOf(kSpades);
    if (together < 7 || (together == 7 && IsConvOn("ACOLF"))) return false;
    if (CountAces() >= 2 || PartnerShowedOutOfTrumps()) return false;
    Top(Done, f);
    RecordDefenderPlan(f.LedSuit, true);
    return true;
}

// Notrump at trick 3 after partner's opening ace: the dummy's honour just
// over partner's card in a short suit, against a 3NT bidder: cash and plan.
bool TopAfterPartnersAceInNotrump(bool& Done, Facts& f)
{
    if (SuitContract || f.CardsPlayed != 2 || !OwnHoldsAtLeast(f.LedSuit, 2) || !PartnerLedFirst() ||
        OpeningLd.Rank != kAce || PlayedAtLeast(f.LedSuit, 8) || f.LedSuit == OpeningLd.Suit ||
        Dum(f, 1) < kJack || Dum(f, 1) != LedCardRank() + 1 || DummyStartSuitLenOf(f.LedSuit) >= 4 ||
        OppThreeNTBidder() == 'b')
        return false;
    Top(Done, f);
    RecordDefenderPlan(f.LedSuit, true);
    return true;
}

// Suit contract after partner's opening ace, a short fresh suit led and the
// dummy's master suit headed down to the queen: cash.
bool TopAfterPartnersAceInSuit(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed > 2 || !OwnHoldsAtLeast(f.LedSuit, 2) || !PartnerLedFirst() ||
        OpeningLd.Rank != kAce || PlayedAtLeast(f.LedSuit, 3) || f.LedSuit == OpeningLd.Suit || Dum(f, 1) < kJack ||
        DummyStartSuitLenOf(f.LedSuit) >= 4)
        return false;
    const i32 master = FindDummyMasterSuit(f.LedSuit);
    if (!IsSuit(master) || RankOf(f.Dummy, master, 3) != kQueen || FindDummyAceSuit(master, false)) return false;
    return Top(Done, f);
}

// Partner's opening two promised length: cash and go back to that suit.
bool TopAfterPartnersLowOpeningLead(bool& Done, Facts& f)
{
    const i32 opening = OpeningLd.Suit;
    if (!SuitContract || PartnerShowedOutOfTrumps() || !PartnerLedFirst() || OpeningLd.Rank != kTwo ||
        !IsSuit(opening) || PlayedAtLeast(opening, 5) || OppOutOfSuitOf(opening))
        return false;
    Top(Done, f);
    RecordDefenderPlan(opening, true);
    return true;
}

// Late in the hand, trumps still out and the dummy able to ruff a suit the
// counted hand is void in: cash now.
bool TopBeforeDummyRuffs(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed < 6 || f.TrumpsCounted || !HoldsAtLeast(f.Dummy, f.Trumps, 1) ||
        PartnerShowedOutOfTrumps() || !FindSuitCountedHandVoid())
        return false;
    return Top(Done, f);
}

// Reverse signals in notrump, CurSeat's own suit led, and partner's queen
// lead run into the dummy's ace: cash the master.
bool TopOfOwnSuitAfterQueenLead(bool& Done, Facts& f)
{
    const i32 opening = OpeningLd.Suit;
    if (!ReverseSignalsOn() || OwnSuitSlot() != f.LedSuit || SuitContract || !HasMasterCard() || !PartnerLedFirst() ||
        OpeningLd.Rank != kQueen || !IsSuit(opening) || PlayedAtLeast(opening, 5) ||
        PlayedRankOf(opening, 2) != kQueen || RankOf(f.Dummy, opening, 1) != kAce ||
        !OwnHoldsAtLeast(opening, 1) || OwnHoldsAtLeast(opening, 3) || OwnRank(opening, 1) >= kJack)
        return false;
    return Top(Done, f);
}

// Trick 1 of a suit contract, the dummy short and low, partner's low lead
// and trumps still out: take the trick before it is ruffed.
bool TopBeforeShortDummyRuffs(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed != 0 || f.TrumpsCounted || f.LedSuit == f.Trumps ||
        HoldsAtLeast(f.Dummy, f.LedSuit, 2) || Dum(f, 1) >= kQueen || OpeningLd.Rank > kSix)
        return false;
    return Top(Done, f);
}

bool SecondCardOtherwise(bool& Done, Facts& f)
{
    SecondCard(Done, f);
    return true;
}

constexpr RuleFn<Facts> kMasterOverDummyRules[] = {
    TopToGivePartnerRuff,         TopOfOwnShortSuit,          LowestBesidePartnersCard,
    LowestByRuleOfEleven,         TopWhenSpadesRunShort,      TopAfterPartnersAceInNotrump,
    TopAfterPartnersAceInSuit,    TopAfterPartnersLowOpeningLead, TopBeforeDummyRuffs,
    TopOfOwnSuitAfterQueenLead,   TopBeforeShortDummyRuffs,   SecondCardOtherwise,
};

// Partner's low card wins below a six-level contract, and CurSeat's master
// sits over the dummy's ten or better with its second card between the
// dummy's top and partner's card.
bool MasterOverDummyHonour(const Facts& f)
{
    const i32 top = Mine(f, 1), second = Mine(f, 2), dummyTop = Dum(f, 1);
    if (!BelowSixLevel() || !PartnerWinning(f) || WinningCard.Rank >= kJack) return false;
    if (top <= dummyTop || second == 0 || second >= dummyTop || second <= WinningCard.Rank || dummyTop < kTen)
        return false;
    if (SuitContract && !f.TrumpsCounted && OppOutOfSuitOf(f.LedSuit)) return false;
    return HasMasterCard();
}

} // namespace

bool AfterDummyMasterOverDummyHonourRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    if (!MasterOverDummyHonour(f)) return false;
    FirstThatFires(kMasterOverDummyRules, Done, f);
    Done = true;
    return true;
}

} // namespace kestrix
