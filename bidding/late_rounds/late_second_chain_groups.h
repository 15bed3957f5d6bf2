// The rule groups of the late-auction decider's second chain, in the order
// it tries them, and the small reads they share. Each group returns true
// when the turn is settled: a call chosen (the frame decided) or the turn
// ended without the decider's closing steps (ReturnNow).
#pragma once

#include "bidding/late_rounds/late_auction_frame.h"

namespace kestrix::late_rounds {

inline bool TurnSettled(const LateAuctionFrame& f) { return f.Decided || f.ReturnNow; }
// The late rules read a minor as a strain letter of 'd' or lower, so a
// blank strain or none ('b') passes that test too.
inline bool MinorOrBelow(WideChar strain) { return strain <= 'd'; }

// Lebensohl after Stayman and the continuations of a defence to their 1NT.
bool NotrumpDefenceRules(LateAuctionFrame& f);
// Passes of the help-suit game try that stops below game.
bool HelpSuitTryRules(LateAuctionFrame& f);
// The seat that bid Drury.
bool DruryRules(LateAuctionFrame& f);
// Game in opener's major after the 1NT rebid, the ace ask after a jump shift.
bool GameAndSlamTries(LateAuctionFrame& f);
// Responder's third call after new minor forcing.
bool NewMinorForcingRules(LateAuctionFrame& f);
// DOPI, the forcing 1NT, Michaels and the grand slam force: hand-offs to
// their own deciders.
bool ConventionHandOffs(LateAuctionFrame& f);
// Ace asks and sign-offs with a major agreed, the penalty-double pull.
bool AgreedMajorRules(LateAuctionFrame& f);
// The side of the takeout doubler: once it applies the turn ends here.
bool TakeoutDoublerRules(LateAuctionFrame& f);
// The replies to partner's Blackwood and Gerber asks.
bool AceAskReplies(LateAuctionFrame& f);

} // namespace kestrix::late_rounds
