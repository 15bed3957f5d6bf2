// The small tests and finders of the defender's lead routine that the rest
// of the play does not need. Those that take the routine's facts read its
// working values (the dummy, partner, trumps, the cards played, partner's
// noted suit). A finder writes its suit into ChosenSuit; CurSuit is put
// back where a test moves it.
#pragma once

#include "core/state.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/entries.h"

namespace kestrix {

// The leader's lowest card of ChosenSuit above the dummy's top card there
// (any card when the dummy is void): ChosenCardIdx; false when none beats it.
bool LowestCardOverDummyTop();
// A suit (not the last trick's) where the dummy holds a singleton below the
// nine under the leader's master, the leader holding five or more with the
// second card below the jack: ChosenSuit.
bool LongMasterSuitDummySingleton();
// The leader was dealt at most three trumps headed by the ace, the dummy's
// trumps are below the eight, and the opponents, starting with the leader's
// right-hand opponent in a lower suit, came back to their agreed strain at
// their third and fifth bids; the leader and the dummy started with six or
// more of that first suit between them.
bool OppsLeftFirstSuitAceTrumps();
// The leader's queen opening lead under the dummy's king-fourth at trick 2:
// the jack left on top of five or more dealt, two or fewer trumps, the ace
// not yet seen, and a suit to cash elsewhere.
bool QueenLeadKingInDummyTest(const DefenderLeadFacts& f);

// An untouched unbid side suit where the dummy holds at most three cards
// headed by the queen or better with no second honour from the jack up:
// ChosenSuit.
bool FindUnbidSuitDummyHonourShort();
// A side suit, neither the dummy's long suit nor CurSuit, where the dummy
// does not hold both the ace and the king on top (a void counts): ChosenSuit.
bool FindSuitDummyLacksAK();
// An untouched side suit the leader was dealt as A-Q-x opposite a dummy
// that started with a doubleton there.
bool HasUnplayedAQxDummyDoubleton();
// An untouched unbid suit where the leader holds three or more headed by
// the king over the dummy's two or more.
bool HasUnbidKxxOverDummy();
// Partner discarded a seven to jack at the last trick, read as a request:
// ChosenSuit, changed only when found.
bool PartnerMiddleDiscardSuit();
// A side suit, not CurSuit, the leader was dealt headed by ace and queen
// over the dummy's two or three headed below the jack: ChosenSuit when asked.
bool FindAQSuitOverDummyShort(bool setChosen);
// After partner's queen lead and the leader's ace, the defence's marked plan
// in that suit: partner's noted suit now holds a tenace over the dummy.
bool PartnerSuitTenaceAfterQueenLead(const DefenderLeadFacts& f);
// The dummy's weak suit (ChosenSuit, set whatever the answer) where the
// leader was dealt A-x-x with the second below the jack, untouched, the
// dummy holding two or more.
bool AxxUnderDummyWeakSuit(const DefenderLeadFacts& f);
// Partner's signal and a strong opposing auction, or the leader's own low
// trump lead on the defence's unmarked trump plan at the four or five
// level: keep on with the opening suit.
bool KeepOnOpeningSuitTest(const DefenderLeadFacts& f);

} // namespace kestrix
