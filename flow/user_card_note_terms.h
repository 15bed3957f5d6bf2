// The short reads the notes on the user's card share: the card, the trick,
// the holdings (own, the dummy's, the cards played, the hand as dealt), the
// contract and the opening lead, and the note effects.
#pragma once

#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/user_card_notes.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix::card_notes {

struct Terms {
    const UserCardFacts& f;
    UserCardClick& c;
    i32 S = 0, R = 0, k = 0;  // the card: suit, rank, slot

    i32 n() const { return f.Played; }
    i32 pos() const { return TrickPos; }
    i32 L() const { return f.Led; }
    i32 T() const { return DealState.TrumpSuit; }
    i32 P() const { return f.Partner; }
    i32 D() const { return f.Dummy; }
    bool suitContract() const { return SuitContract; }
    bool notrump() const { return !SuitContract; }
    WideChar level() const { return Auction.Contract.Level; }
    bool belowSlam() const { return level() < '6'; }
    bool slam() const { return level() == '6' || level() == '7'; }
    bool doubled() const { return Auction.Contract.By == 'D'; }
    i32 contractSuit() const { return StrainSuit(Auction.Contract.Strain); }
    i32 declarer() const { return Auction.DeclarerSeat; }

    i32 own(i32 s, i32 j) const { return RankOf(CurSeat, s, j); }
    i32 dum(i32 s, i32 j) const { return RankOf(f.Dummy, s, j); }
    i32 played(i32 s, i32 j) const { return PlayedRankOf(s, j); }
    i32 dealt(i32 s, i32 j) const { return DealtRankOf(s, j); }
    bool holds(i32 s) const { return own(s, 1) != 0; }
    bool dummyHolds(i32 s) const { return dum(s, 1) != 0; }
    i32 ownCount(i32 s) const { return HeldCount(CurSeat, s); }
    i32 dumCount(i32 s) const { return HeldCount(f.Dummy, s); }
    i32 dealtCount(i32 s) const { return DealtCountOf(s); }
    i32 playedCount(i32 s) const { return IsSuit(s) ? PlayedCountOf(s) : 0; }
    i32 counted(i32 s) const { return IsSuit(s) ? CountedLenRef(s) : 0; }
    bool holdsTrump() const { return IsSuit(T()) && holds(T()); }
    bool dummyHoldsTrump() const { return IsSuit(T()) && dummyHolds(T()); }

    const TCardRec& first() const { return CurrentTrick[1]; }
    bool userLedFirst() const { return OpeningLd.Leader == BidLetter; }
    bool partnerLedFirst() const { return OpeningLd.Leader == PartnerLetter(); }
    bool winnerIsPartner() const { return WinningCard.Seat == f.Partner; }
    bool basic() const { return Prefs.Basic != 0; }
    bool advanced() const { return Prefs.Advanced != 0; }

    static i32 StrainSuit(WideChar strain)
    {
        const i32 s = LetterToSuit(strain);
        return IsSuit(s) ? s : 0;
    }
};

// CurSeat's own slot gets `suit` (as the defenders' suit slots allow).
void NoteOwn(i32 suit);
// Partner's slot gets `suit` while CurSeat's own is empty.
void NotePartners(i32 suit);
// The card as a signal: high for a six to a jack, low otherwise.
void SignalCard();
// The suit-preference note, the cursors put back.
void NoteSuitPreference(Terms& t);
// The opponents' second bid read as showing an ace-asking suit.
void NoteAceSuitPreference(Terms& t);
// CurSeat's first two cards of the suit led step down (after a suit-
// preference question that asked for the lower suit) or up.
bool SignalMatchesFirstPlays(const Terms& t, bool lowerAsked);
// The last trick's cards (empty before the first trick is done).
const TCardRec& LastTrickCard(i32 pos);

} // namespace kestrix::card_notes
