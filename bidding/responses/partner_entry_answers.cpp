// The raise of partner's overcall after their two-level bid, and the answer
// to partner's entry when everyone else is a passed hand: a splinter, raises
// by length, reverse Drury, and otherwise the new-suit rules.
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/responses/new_suit_response_rules.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/bid_memory.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// True when it decided.
bool RaisePartnersOvercall(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !IsPartnerLetter(SideOvercaller()) || !RhoHasPassed() || c.By == BidLetter || TotalPts < 6) return false;
    if (c.Level != '2' || c.Strain >= f.SideFirst.Strain || f.SideLast.Strain != 'b' || f.SideFirst.Strain == 't')
        return false;
    if (!Holds(SideFirstBidSuit(), 3)) return false;
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    Auction.NewLevel = '1';
    Intervener = BidLetter;
    f.Done = true;
    return true;
}

// True when it fired (the raises and Drury are then skipped).
bool SplinterOverPartnersEntry(SecondCallFrame& f)
{
    if (OppMadeMichaels() || !IsConvOn("SplinterF") || IsConvOn("GerberF") || SideOpenedWeakTwo()) return false;
    if (f.SideLast.Strain < 'h' || f.SideLast.By == 'D' || AdjPts < 14) return false;
    const WideChar single = SuitOfLength(1);
    const bool shortness = HasVoid() || (single != 'b' && HandRank(LetterToSuit(single), 1) < kKing);
    if (!shortness || f.LenInSideLastSuit < 4 || PartnerIsPassedHand() || OppAgreedSuit() != 'b') return false;
    TrySplinterBid(f.Done, f.Strain);
    return true;
}

// True when it fired.
bool RaiseByLength(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const i32 len = f.LenInSideLastSuit;
    if (IsPartnerLetter(c.By) || (f.SideLast.Level == '1' && f.SideLast.Strain == 'c' && len < 5)) return false;
    const bool fits = (len >= 4 && c.Level == '3') || (len >= 4 && c.Level < '3' && !IsConvOn("DruryF")) ||
                      (len >= 5 && c.Level == '4');
    if (!fits) return false;
    if (len < 6 && SpadeLen >= 4 && HandRank(kSpades, 1) >= kQueen && HandRank(kClubs, 2) < kTen) return false;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    if (c.Level < '4' && len >= 5) {
        if (c.Level == '1') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '4';
        }
        if (c.Strain < f.Strain) MarkJumpShift(f.Strain);
    } else {
        Auction.NewLevel = '1';
    }
    f.OwnLevelF = true;
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

void DruryOverPartnersEntry(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '1') return;
    if (f.OppLastSuitCh != ' ' && IsConvOn("DruryF") && !IsPartnerLetter(SideOvercaller())) {
        DruryResponse(f.Done, f.Strain);
        return;
    }
    const bool values = HCP >= 10 || (HCP == 9 && f.LenInSideLastSuit >= 4);
    if (f.SideLast.Strain < 'h' || f.LenInSideLastSuit < 3 || !values || HCP > 12 || f.OppLastSuitCh != ' ') return;
    if (!IsPartnerLetter(c.By) || !IsConvOn("DruryF") || !RhoIsPassedHand() || !LhoIsPassedHand() || PartnerIsPassedHand())
        return;
    f.Strain = 'c';
    Auction.NewLevel = '1';
    SetSideAgreedSuit(f.SideLast.Strain);
    DruryBidder = BidLetter;
    f.Done = true;
    if (Prefs.ADrury) ReverseDruryAlert = true;
}

bool UseNewSuitRules(const SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (IsPartnerLetter(c.By) || c.By == 'D') return true;
    if (c.Level == '1' && (f.LongSuitNo <= 0 || c.Strain <= f.LongSuitCh || HCP >= 6)) return true;
    if (AdjPts >= 10) return true;
    const bool supportInMajor =
        (f.LenInSideLastSuit >= 4 || (f.LenInSideLastSuit == 3 && !IsConvOn("ACOLF"))) && f.SideLast.Strain >= 'h';
    const bool longMajorAbove =
        f.LongSuitLen >= 6 && (f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) && f.LongSuitCh > c.Strain;
    return c.Level == '2' && (supportInMajor || longMajorAbove);
}

void NewSuitOrPass(SecondCallFrame& f)
{
    if (f.Done) return;
    if (!UseNewSuitRules(f)) {
        DecidePass(f);
        return;
    }
    NewSuitResponseRules(f.Done, f.PassWantedF, f.OwnLevelF, f.Strain);
    if (f.PassWantedF) DecidePass(f);
}

} // namespace

OwnCallNext PartnerEntryAnswers(SecondCallFrame& f)
{
    if (RaisePartnersOvercall(f)) return OwnCallNext::LastGroups;
    const bool allButPartnerPassed = LhoIsPassedHand() && RhoIsPassedHand() && IsPassedHand();
    if (f.Done || !IsPartnerLetter(Intervener) || !allButPartnerPassed || (OppOpenedWeakTwo() && f.OppFirst.Strain != 'c'))
        return OwnCallNext::EntryAnswers;
    if (!SplinterOverPartnersEntry(f) && !RaiseByLength(f)) DruryOverPartnersEntry(f);
    if (CallAlreadyMade()) {
        f.Ended = true;
        return OwnCallNext::Ended;
    }
    NewSuitOrPass(f);
    if (CallAlreadyMade()) {
        f.Ended = true;
        return OwnCallNext::Ended;
    }
    return OwnCallNext::LastGroups;
}

} // namespace kestrix
