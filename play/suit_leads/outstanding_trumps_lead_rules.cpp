// The declaring side's leads while the opponents still hold trumps. With
// the long fit suit passed over: trumps, or the plan suit through the later
// lead rules, or a lead toward partner's singleton or entry. Then, when only
// one opponent has shown out of trumps: the last outstanding card, leads
// toward partner's void, singletons, a trump honour position, a finesse and
// the suit partner ruffs.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/suit_leads/singleton_ruff_rules.h"

namespace kestrix {

namespace {

using namespace lead_terms;

struct Facts {
    bool TrumpsAccounted = false;
    i32 Played = 0;
    i32 LedSuit = 0;   // the previous trick's suit
    i32 Trumps = 0;
    i32 RuffSuit = 0;  // a suit partner ruffs, 0 = none
    bool Decl = false;
};

// With no plan suit, the first of these that applies leads.
bool AceOppositePartnersSingleton(bool& Done, Facts& f)
{
    if (Done || Level() >= '6' || TrumpFitHoldBackTest() || f.Decl || !AceOppPartnerSingleton()) return false;
    if (His(ChosenSuit, 1) == kKing || !Top(ChosenSuit, Done)) return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool TowardPartnersEntryOverTheQueen(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!f.Decl || His(t, 1) != kQueen || Mine(t, 1) != kAce || Mine(t, 2) == kKing || PlayedRankOf(t, 1) == kKing) return false;
    if (!FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    LowOrTopInCurSuit(Done);
    return true;
}

bool QueenUnderPartnersAceNine(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.Decl || Mine(t, 1) != kQueen || His(t, 1) != kAce || His(t, 2) == kKing || His(t, 4) != kNine) return false;
    if (PlayedRankOf(t, 1) == kKing || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LongMarkedSuitPartnerShort(bool& Done, Facts&)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || !FindLongMarkSuitPartnerShort()) return false;
    return DecideHeldTop(Done);
}

bool TrumpLead(bool& Done, Facts&)
{
    ChooseTrumpLeadCard(Done);
    return true;
}

constexpr RuleFn<Facts> kNoPlanSuit[] = {AceOppositePartnersSingleton, TowardPartnersEntryOverTheQueen,
                                         QueenUnderPartnersAceNine, LongMarkedSuitPartnerShort, TrumpLead};

// Part of the leads with the long fit suit passed over.
void LongFitPassedOver(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    CurSuit = t;
    if (!OppOutOfSuitOf(t) && !f.TrumpsAccounted) {
        if (PlanSuits[0] > 0) {
            LaterLeadRules(Done);
            // Whatever the later rules chose, a plan suit partner is void in
            // is dropped.
            if (PlanSuits[0] > 0 && HeIsVoid(PlanSuits[0])) PlanSuits[0] = 0;
            return;
        }
        FirstThatFires(kNoPlanSuit, Done, f);
        if (!Done) CurSuit = f.LedSuit;
        return;
    }
    if (!f.Decl && f.Played == 9 && HeHolds(t, 4) && IHold(t, 1) && OnlyRhoOutOfTrumps() && LowestOfCurSuit(Done)) return;
    CurSuit = f.LedSuit;
}

// The leads once one opponent (and only one) has shown out of trumps.
void OneOpponentOutOfTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.Played >= 10 && FindLastOutstandingCardSuit()) DecideHeldTop(Done);
    else SingletonRuffRules(Done);
    // A call's strain letter beside the letter of partner's first void suit
    // ('t' when partner has none).
    const i32 voidSuit = FirstPartnerVoidSuit();
    const WideChar voidLetter = IsSuit(voidSuit) ? SuitToLetter(voidSuit) : 't';
    CurSuit = f.LedSuit;

    if (!Done && Prefs.Advanced && SkipLongFitF && f.Decl && IHold(t, 1) && CanReachPartnerWhileVoid()) {
        CurSuit = ChosenSuit;
        if (HasMasterCard() && OwnHoldsExactly(CurSuit, 2) && Mine(CurSuit, 1) == His(CurSuit, 1) + 1 && IsCurSuitSideLong() &&
            PartnerMatchesLength())
            Top(CurSuit, Done);
        else
            LowestOfCurSuit(Done);
    }
    if (!Done && SkipLongFitF && HasMasterCard()) {
        const i32 other = OtherSingletonSuit(false);
        if (other != 0) {
            CurSuit = other;
            if (other == t || !LowestOfCurSuit(Done)) CurSuit = f.LedSuit;
        }
    }
    // Against a slam that one more trick defeats, without a master: the top
    // trump when an opponent is out, else over to partner's void suit.
    if (!Done && Prefs.Advanced && IHold(CurSuit, 1) && OppsDefeatWith(1, false) && !SideHasMasterCard() && SlamContract()) {
        CurSuit = t;
        if (OppOutOfCurSuit()) Top(t, Done);
        else CurSuit = FirstPartnerVoidSuit();
    } else if (!Done && Prefs.Advanced && TwoTopTrumpsF && TwoTopTrumpsJackPlus() && f.Played < 3) {
        ChosenSuit = CurSuit = t;
        if (His(t, 2) >= kJack) LowestOfCurSuit(Done);
    }
    if (!Done && HasMasterCard() && !OppOutOfCurSuit() && SlamContract() && OwnHoldsExactly(t, 3) && Mine(t, 3) == kTen &&
        His(t, 1) <= kNine && LowestOfCurSuit(Done)) {
        PlanHoldF = true;
    }
    if (!Done && Prefs.Advanced && TrickMargin > 0) {
        TCallRec bid;
        FindSideBidSuitWithHonour(bid);
        if (bid.Strain == voidLetter && !IHold(CurSuit, 4) && ChooseTopCard(true) != 0) {
            Done = true;
            PlanLeadF = true;
            return;
        }
    }
    if (!Done && Prefs.Advanced && TrickMargin > 0 && Level() <= '5' && FindKingFinesseLd()) {
        Done = true;
        return;
    }
    if (!Done && f.RuffSuit != 0) {
        ChosenSuit = CurSuit = f.RuffSuit;
        if (!OppOutOfCurSuit() || PartnerTopTrumpIsWinner()) LowestOfCurSuit(Done);
    }
    if (!Done) CurSuit = f.LedSuit;
}

} // namespace

void OutstandingTrumpsLeadRules(bool& Done)
{
    Facts f;
    f.TrumpsAccounted = TrumpsAllAccounted();
    f.Played = CardsPlayedByCurSeat();
    f.LedSuit = LeadCard.Suit;
    f.Trumps = DealState.TrumpSuit;
    f.RuffSuit = FindSuitPartnerRuffs();
    f.Decl = IsDeclarer();
    if (SkipLongFitF) LongFitPassedOver(Done, f);
    const bool oneOut = f.Decl ? OnlyLhoOutOfTrumps() : OnlyRhoOutOfTrumps();
    if (!f.TrumpsAccounted && oneOut) OneOpponentOutOfTrumps(Done, f);
}

} // namespace kestrix
