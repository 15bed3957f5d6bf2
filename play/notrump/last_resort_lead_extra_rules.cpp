// The declaring side's last leads in a suit contract when nothing else has
// chosen one: the long fit, the long suit over partner's small cards,
// partner's winners and entries, trump leads to partner, partner's
// singleton, the way to partner's long suit, and in the end the card the
// discard choice would give.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/discards/entries.h"
#include "play/notrump/entries.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/find_partner_master_suit_for_entry.h"
#include "play/predicates/find_partner_master_suit_not_bid.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"

namespace kestrix {

namespace {

struct Facts {
    i32 Long = 0;  // the strictly longest suit of the dealt hand
    bool IsDecl = false;
    i32 Partner = 0;
    bool AllTrumpsKnown = false;
};

// CurSeat's lowest trump by the length counters of its hand.
i32 LowestTrumpRank(const Facts& f)
{
    const i32 t = DealState.TrumpSuit;
    const i32 slot = f.IsDecl ? BidSeatTrumpLen() : DummyTrumpLen();
    return slot >= 1 && slot <= 13 ? RankOf(CurSeat, t, slot) : 0;
}

bool TrumpUnderPartnersTop(const Facts& f)
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && IsSuit(t) && LowestTrumpRank(f) < RankOf(f.Partner, t, 1);
}

bool LowestOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// ---- The opening choices: the first that fires passes to the later leads ----

bool TopOfLongFit(bool& Done, const Facts&)
{
    if (ChooseTopOfLongFitSuit() == 0 || DealState.TrumpSuit == LongSuitNT) return false;
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
    return true;
}

bool TopOfLongSuitOverPartner(bool& Done, const Facts& f)
{
    const i32 l = f.Long;
    if (!IsSuit(l) || !NotTheTrumpSuit(l)) return false;
    const i32 his = RankOf(f.Partner, l, 1), mine = OwnRank(l, 1);
    if (his >= kJack || his >= mine) return false;
    ChosenSuit = l;
    ChooseTopCd(Done);
    return true;
}

bool TowardPartnersMaster(bool& Done, const Facts& f)
{
    if (!f.IsDecl || !FindPartnerMasterSuitNotBid() || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The suit with CurSeat's highest top card over the dummy's: kept only when
// it is the master and the contract is at risk or a slam.
bool HighestTopOverDummy(bool& Done, const Facts&)
{
    const i32 self = CurSeat;
    // The chooser plays for SavedSeat; a choice made for any other seat is
    // not this seat's card.
    if (SavedSeat != self || !ChooseHighestTopSuit()) {
        CurSeat = self;
        return false;
    }
    CurSeat = self;
    CurSuit = ChosenSuit;
    if ((OppsDefeatWith(1, false) || ContractLevelChar() >= '6') && HasMasterCard()) Done = true;
    return true;
}

// ---- The later leads, while nothing is decided ----

bool UnderPartnersQueen(bool& Done, const Facts& f)
{
    if (OppsDefeatWith(1, false)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(f.Partner, s, 2) != kQueen || PlayedRankOf(s, 1) == kAce || !OwnHoldsAtLeast(s, 1) ||
            OwnRank(s, 1) == kAce)
            continue;
        CurSuit = s;
        if (LowOrTopInCurSuit(Done)) return true;
    }
    return false;
}

bool TrumpToPartnersWinner(bool& Done, const Facts& f)
{
    if (!f.AllTrumpsKnown || !PartnerWinnerWhereVoid() || !TrumpUnderPartnersTop(f)) return false;
    return LowestOf(DealState.TrumpSuit, Done);
}

bool PartnersSingleton(bool& Done, const Facts& f)
{
    const i32 p = FindPartnerSingleton();
    if (!IsSuit(p) || !NotTheTrumpSuit(p)) return false;
    CurSuit = p;
    ChosenSuit = p;
    if (HasMasterIn(p) && SuitContract && HoldsAtLeast(f.Partner, DealState.TrumpSuit, 1)) {
        ChooseTopCd(Done);
        return Done;
    }
    if (!ChooseLowestCd()) return false;
    if (!OppsDefeatWith(1, false) || SideHasMasterCard()) Done = true;
    return Done;
}

enum class Next { On, ToDiscard };

Next TrumpToPartnersEntry(bool& Done, const Facts& f)
{
    if (!FindPartnerMasterSuitForEntry() || !f.AllTrumpsKnown || !SuitContract ||
        !OwnHoldsAtLeast(DealState.TrumpSuit, 1) || !TrumpUnderPartnersTop(f))
        return Next::On;
    LowestOf(DealState.TrumpSuit, Done);
    return Next::ToDiscard;
}

Next TowardPartnersLongSuit(bool& Done, const Facts&)
{
    if (!FindSuitToReachPartnerLongSuit()) return Next::On;
    if (FewTopHonoursInChosen())
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
    return Next::ToDiscard;
}

void SideSingleton(bool& Done, const Facts&)
{
    if (FindSideSingleton() && !HasMasterCard()) ChooseTopCd(Done);
}

void TheDiscardCard(bool& Done)
{
    if (!ChooseDiscard()) return;
    // Only a card the seat holds is led.
    if (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13 || OwnRank(ChosenSuit, ChosenCardIdx) == 0)
        return;
    UpdateTrickWinner();
    Done = true;
}

} // namespace

void LastResortLeadExtraRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    Facts f;
    f.Long = LongestSuit();
    f.IsDecl = IsDeclarer();
    f.Partner = PartnerOf(CurSeat);
    f.AllTrumpsKnown = TrumpsAllAccounted();
    const i32 entrySuit = CurSuit;

    if (!TopOfLongFit(Done, f) && !TopOfLongSuitOverPartner(Done, f) && !TowardPartnersMaster(Done, f))
        HighestTopOverDummy(Done, f);

    bool toDiscard = false;
    if (!Done) UnderPartnersQueen(Done, f);
    if (!Done) TrumpToPartnersWinner(Done, f);
    if (!Done) PartnersSingleton(Done, f);
    if (!Done) toDiscard = TrumpToPartnersEntry(Done, f) == Next::ToDiscard;
    if (!Done && !toDiscard) toDiscard = TowardPartnersLongSuit(Done, f) == Next::ToDiscard;
    if (!Done && !toDiscard) SideSingleton(Done, f);
    if (!Done) TheDiscardCard(Done);

    CurSuit = entrySuit;
}

} // namespace kestrix
