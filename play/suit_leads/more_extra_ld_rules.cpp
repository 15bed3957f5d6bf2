// The common last step of the declaring side's lead chains: the caller has
// put the suit it wants into CurSuit. A few rules may lead another suit
// first (a singleton, a suit toward partner's winners, a master in
// partner's void, the strong side suit); then the card in CurSuit: the top,
// a low card toward partner's tenace (noting the finesse), or the second of
// two equal cards.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

namespace {

using namespace lead_terms;

struct Facts {
    bool AllTrumpsKnown = false;
    i32 Strong = 0;         // the strong side suit
    i32 Trumps = 0;         // 0 in notrump
    i32 CallersChosen = 0;  // ChosenSuit as the caller left it
    i32 Suit = 0;           // the caller's CurSuit
};

// ---- Another suit first ----

bool SingletonWhenOneTrickMakes(bool& Done, Facts&)
{
    return MakesContractWith(1) && FindSideSuitTwoHonours() && SingletonRuffPairTest() && FindSideSingleton() &&
           DecideHeldTop(Done);
}

bool SingletonTowardPartnersWinners(bool& Done, Facts& f)
{
    return Prefs.Advanced && f.AllTrumpsKnown && SingletonToPartnerWinners() && DecideHeldTop(Done);
}

bool LowToPartnersVoidWithEntry(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !f.AllTrumpsKnown || !VoidPartnerSingletonWithEntry() || !IHold(ChosenSuit, 1)) return false;
    if (ChosenSuit == f.Trumps && FindPartnerEntry(true)) return false;
    if (TrickMargin > 0 && SureTricksShortOfContract() && !LhoOutOfSuit()) return false;
    return DecideLowestCard(Done);
}

bool MasterWherePartnerVoid(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || (f.AllTrumpsKnown && f.CallersChosen == f.Trumps) || !FindMasterWherePartnerVoid()) return false;
    if (ChosenSuit == f.Trumps && f.AllTrumpsKnown) return false;
    return DecideHeldTop(Done);
}

bool StrongSideSuitBothSingleton(bool& Done, Facts& f)
{
    const i32 g = f.Strong;
    if (!Prefs.Advanced || !IsSuit(g) || !FindSideSuitBothSingleton() || !IHold(g, 1)) return false;
    ChosenSuit = g;
    if (Mine(g, OwnLowestSlot(g)) < His(g, 1) && DecideLowestCard(Done)) return true;
    return Top(g, Done);
}

constexpr RuleFn<Facts> kOtherSuitFirst[] = {SingletonWhenOneTrickMakes, SingletonTowardPartnersWinners,
                                             LowToPartnersVoidWithEntry, MasterWherePartnerVoid,
                                             StrongSideSuitBothSingleton};

// ---- The card in the caller's suit ----

enum class Card { None, Final, End };

Card TopOfShortLongSuit(bool&, Facts& f)
{
    const i32 c = f.Suit;
    if (!IsCurSuitSideLong() || IHold(c, 3) || Mine(c, 1) < kQueen || ChooseTopCard(true) == 0) return Card::None;
    return Card::Final;
}

Card SlamFinesseTowardAceTen(bool&, Facts& f)
{
    const i32 c = f.Suit;
    if (!SlamContract() || CombinedSuitLen() < 7 || IsCurSuitSideLong() || Mine(c, 1) != kQueen || His(c, 1) != kAce) return Card::None;
    if (His(c, 2) != kTen || PlayedRankOf(c, 1) > kNine || ChooseLowOrTopCd() == 0) return Card::None;
    FinesseSuit = c;
    return Card::Final;
}

void NoteFinesse(i32 c, bool top)
{
    FinesseSuit = c;
    if (top) ChosenCardIdx = 1;
}

// Partner's master and a short honour over which the shared suit is run:
// the master goes, and the opponents' agreed suit waits.
bool SlamEntryBesideOppsSuit(bool& Done, Facts& f)
{
    const i32 c = f.Suit, w = ShortWeakSuit;
    if (!f.AllTrumpsKnown || Level() != '6' || !OwnHoldsExactly(c, 2) || !PartnerTopIsWinner(false)) return false;
    if (!AreRanksEquivalent(Mine(c, 1), His(c, 3)) || PartnerLacksMasterOutside(c, true)) return false;
    if (!PartnerHasTwoTopWinnersInChosenSuit() || IHold(ChosenSuit, 3) || !OppFirstBidByRHO()) return false;
    const WideChar agreed = IsNorthSouth(CurSeat) ? AgreedStrainEW : AgreedStrainNS;
    if (!IsSuit(w) || LetterToSuit(agreed) != w || !IHold(w, 1) || !HeHolds(w, 1) || HasMasterIn(w) || PartnerHasMasterIn(w))
        return false;
    const i32 entry = ChosenSuit;
    if (!Top(entry, Done)) return false;
    PlanSuits[0] = entry;
    PlanActiveF = true;
    SuitMemo = c;
    LeadPlan.DeclSuit = w;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

Card TowardPartnersTenace(bool& Done, Facts& f)
{
    const i32 c = f.Suit;
    if (HasMasterCard() || !PartnerTopIsWinner(false) || His(c, 2) == 0 || His(c, 2) != His(c, 1) - 2) return Card::None;
    if (!PartnerMatchesLength() || ChooseLowOrTopCd() == 0) return Card::None;
    if (Mine(c, 1) == His(c, 2) - 1 && OwnHoldsExactly(c, 2)) {
        NoteFinesse(c, true);
    } else if (SlamContract() && His(c, 1) == kAce && His(c, 2) == kQueen && HeHolds(c, 3) && Mine(c, 2) == kNine &&
               !RankAccountedFor(kKing) && !RankAccountedFor(kJack) && !LhoOutOfSuit()) {
        NoteFinesse(c, true);
        PlanLeadF = PlanActiveF = true;
        PlanSuits[0] = c;
    } else if (SlamEntryBesideOppsSuit(Done, f)) {
        return Card::End;
    } else if (IHold(c, 2) && PartnerTopIsWinner(false) && AreRanksEquivalent(Mine(c, 1), His(c, 3))) {
        NoteFinesse(c, true);
    } else if (IHold(c, 2) && HeHolds(c, 3) && PartnerTopIsWinner(false) &&
               (AreRanksEquivalent(Mine(c, 1), His(c, 2)) || AreRanksEquivalent(His(c, 2), Mine(c, 1)))) {
        NoteFinesse(c, true);
    } else {
        NoteFinesse(c, false);
    }
    // The entry rule above may have moved ChosenSuit; the card stays in the
    // caller's suit.
    ChosenSuit = c;
    return Card::Final;
}

Card AceTowardPartnersTenAtTrickTwo(bool& Done, Facts& f)
{
    const i32 c = f.Suit;
    if (CardsPlayedByCurSeat() != 1 || c == f.Trumps || Mine(c, 1) != kAce || His(c, 1) != kTen) return Card::None;
    if (!IsOneTopHonourOut(true, false) || !FindPartnerEntry(true) || !DecideLowestCard(Done)) return Card::None;
    return Card::End;
}

// A suit to cash where the leader's top card lies over partner's lowest.
bool CashSuitOverPartnersLowest(i32 c)
{
    const i32 k = FindSuitToCash(c);
    return IsSuit(k) && HeHolds(k, 1) && Mine(k, 1) > His(k, CountedLenRef(k));
}

Card DeclarerAheadLowFirst(bool& Done, Facts& f)
{
    const i32 c = f.Suit;
    if (TrickMargin <= 0 || !PartnerIsTheDummy() || (SuitContract && !f.AllTrumpsKnown) || !IHold(c, 2)) return Card::None;
    if (PlayedCountOf(c) >= 2 || !PartnerTopIsWinner(false) || !AreRanksEquivalent(Mine(c, 1), His(c, 3))) return Card::None;
    if (!CashSuitOverPartnersLowest(c) || !LowestOfCurSuit(Done)) return Card::None;
    return Card::End;
}

Card DummyAheadRunsItsLongSuit(bool& Done, Facts& f)
{
    const i32 c = f.Suit, l = LongFitSuit;
    if (TrickMargin <= 0 || CurSeat != DummySeat() || SuitContract || !IHold(c, 2) || !IsOneTopHonourOut(true, false)) return Card::None;
    if (!HasMasterCard() || !LhoOutOfSuit() || !CashSuitOverPartnersLowest(c)) return Card::None;
    if (!IsSuit(l) || l != DummyShape.LongSuit || HeHolds(l, 2) || !IHold(l, 6) || His(l, 1) < kQueen) return Card::None;
    if (!SideDealtTopHonours(l, false)) return Card::None;
    const i32 slot = CurSeatSuitLenOf(l);
    if (Mine(l, slot) == 0) return Card::None;
    ChosenSuit = l;
    ChosenCardIdx = slot;
    Done = true;
    return Card::End;
}

using CardRule = Card (*)(bool&, Facts&);
constexpr CardRule kCardInSuit[] = {TopOfShortLongSuit,       SlamFinesseTowardAceTen,   TowardPartnersTenace,
                                    AceTowardPartnersTenAtTrickTwo, DeclarerAheadLowFirst, DummyAheadRunsItsLongSuit};

} // namespace

void MoreExtraLdRules(bool& Done)
{
    Facts f;
    f.AllTrumpsKnown = TrumpsAllAccounted();
    f.Strong = FindStrongSideSuit();
    f.Trumps = SuitContract ? DealState.TrumpSuit : 0;
    f.CallersChosen = ChosenSuit;
    f.Suit = CurSuit;
    if (FirstThatFires(kOtherSuitFirst, Done, f)) return;

    // The card is chosen in the caller's suit.
    CurSuit = f.Suit;
    Card step = Card::None;
    for (CardRule rule : kCardInSuit)
        if ((step = rule(Done, f)) != Card::None) break;
    if (step == Card::End) return;
    if (step == Card::None && ChooseTopCard(true) == 0) return;  // the leader holds no card of the suit: nothing led
    CurSuit = f.Suit;
    RecordSharedSuit();
    const i32 c = f.Suit;
    if (IHold(c, 2) && AreRanksEquivalent(Mine(c, 1), Mine(c, 2))) {
        ChosenCardIdx = 2;
        FinesseSuit = c;
    }
    Done = true;
}

} // namespace kestrix
